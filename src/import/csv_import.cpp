/*
 * Handles the CSV import in two parts. The first is the profiles file, read and normalised to ten
 * lines, with texty_profilu_csv and riadok_profilu_csv translating between a profile line and its
 * thirteen texts. The second is the take-overs: each checks the positions typed in the window and
 * splits every line at the trimmed separator. The former-state take-over appends KN and legal rows
 * to ctx.vykaz; the parts take-over clears the parts table and refills it. Both end with count
 * messages and by enabling main-window buttons when a window is given.
 */
#include "import/csv_import.h"

#include "document/statement_file.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "program/app_context.h"
#include "shell/main_window.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// The largest tables a take-over fills.
constexpr int kMaxKn = 11000;
// These caps are checked before each row is added, so a table never grows past them during a
// take-over.
constexpr int kMaxPs = 1500;
constexpr int kMaxDiely = 3000;
constexpr int kMaxRiadkovCsv = 32767;

// The main window's buttons a take-over enables.
constexpr std::initializer_list<int> kTlacidlaPoPrevzati = {6, 3, 4, 7, 9, 13};

const QString kNacitajteCsv = QStringLiteral("Načítajte prosím súbor CSV !");
const QString kZadajteOddelovac = QStringLiteral("Zadajte oddeľovač pozícii v súbore CSV !!!");

void chyba(AppContext& ctx, const QString& text) { ctx.spravy().msgbox(text, Ikona::Kriticka, kTitulokSprava); }

// The number is converted to int; 0 means the position is not used, and the take-overs refuse
// negative positions where required.
int pozicia(const QString& text) { return rt::CInt(rt::Val(text)); }

// The field at a position counted from 1, as the statement keeps a text;
// position 0 (not used) gives nothing.
QString pole(const QStringList& polia, int poz) { return poz > 0 ? text_do_vykazu(polia[poz - 1]) : QString(); }

// Name of the land type whose code is `kod`, or the name found last after
// telling the user the code is unknown.
QString nazov_druhu(AppContext& ctx, const QString& kod, const QString& parcela, const QString& titulok,
                    QString& posledny) {
    // The code at index i names the land type at entry i + 1 of the context's table; for example,
    // code "10" is index 6 and takes entry 7.
    static const char* const kKody[] = {"2", "3", "4", "5", "6", "7", "10", "11", "13", "14"};
    for (int i = 0; i < 10; ++i) {
        if (kod == QLatin1String(kKody[i])) {
            // The found name is remembered so that an unknown code later falls back to it; before
            // any match the fallback is empty.
            posledny = ctx.kody.kod_nazvy_druhov_pozemkov[static_cast<size_t>(i + 1)];
            return posledny;
        }
    }
    ctx.spravy().msgbox(QStringLiteral("Neznámy druh pozemku u p.č.  ") + parcela + QStringLiteral(" . ( ") + kod +
                            QStringLiteral(" )"),
                        Ikona::Kriticka, titulok);
    return posledny;
}

}  // namespace

// For n = 3 this gives "3" followed by 30 bars, which is 31 fields.
QString predvoleny_profil_csv(int n) { return QString::number(n) + QString(30, u'|'); }

int vybrany_profil_csv(const QStringList& profily) {
    const double n = profily.isEmpty() ? 0 : rt::Val(profily[0]);
    // Only a whole number from 1 to 9 is kept, so "0", "2.5" or an empty list give profile 1.
    return n >= 1 && n <= kPocetProfilovCsv && n == std::floor(n) ? static_cast<int>(n) : 1;
}

QStringList nacitaj_profily_csv(AppContext& ctx) {
    const QString cesta = ctx.priecinok().subor(kSuborProfilovCsv);
    // A missing file is first written with "1" and the nine default lines, then read like any
    // other file.
    if (!ctx.priecinok().existuje(kSuborProfilovCsv)) {
        QStringList predvolene{QStringLiteral("1")};
        for (int n = 1; n <= kPocetProfilovCsv; ++n) predvolene << predvoleny_profil_csv(n);
        subory::zapis_riadky(cesta, predvolene);
    }
    // At most the selector line and nine profiles are read; extra lines are dropped.
    QStringList p = subory::citaj_riadky(cesta).mid(0, kPocetProfilovCsv + 1);
    if (p.isEmpty()) p << QStringLiteral("1");
    // The selector line is rewritten in normalised form, so a damaged selector becomes "1".
    p[0] = QString::number(vybrany_profil_csv(p));
    while (p.size() < kPocetProfilovCsv + 1) p << predvoleny_profil_csv(static_cast<int>(p.size()));
    return p;
}

void zapis_profily_csv(AppContext& ctx, const QStringList& profily) {
    subory::zapis_riadky(ctx.priecinok().subor(kSuborProfilovCsv), profily);
}

std::optional<TextyProfiluCsv> texty_profilu_csv(const QString& riadok) {
    const QStringList p = riadok.split(u'|');
    if (p.size() < kMinPoliProfiluCsv) return std::nullopt;
    // Field 0 holds the profile number and fields 6 and 11 are skipped. The line must still have
    // 23 fields, although field 15 is the last one read.
    static constexpr int kPolia[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 15};
    TextyProfiluCsv t;
    for (size_t i = 0; i < t.size(); ++i) t[i] = p[kPolia[i]];
    return t;
}

QString riadok_profilu_csv(int n, const TextyProfiluCsv& t) {
    QString r = QString::number(n) + u'|';
    for (size_t i = 0; i < t.size(); ++i) {
        r += t[i] + u'|';
        // The fields 6 and 11 are not used.
        if (i == 4 || i == 8) r += u'|';
    }
    // The count is 1 + 13 + 2 + 14 = 30 bars, giving the same 31 fields as a default line.
    return r + QString(14, u'|');
}

QStringList citaj_csv(const QString& cesta) {
    QStringList r = subory::citaj_riadky(cesta);
    // An empty file and a file with too many lines both surface as runtime errors with their
    // numbers, for the caller's error handling.
    if (r.isEmpty()) throw rt::RuntimeError(rt::kChybaIndex);
    if (r.size() > kMaxRiadkovCsv) throw rt::RuntimeError(rt::kChybaPretecenie);
    return r;
}

bool prevezmi_doterajsi_stav(AppContext& ctx, HlavneOkno* hlavne, const QStringList& riadky, const QString& oddelovac,
                             const PozicieDoterajsiehoStavu& pozicie) {
    if (riadky.isEmpty()) {
        chyba(ctx, kNacitajteCsv);
        return false;
    }
    // Only the parcel position must be positive; the other positions may be 0, meaning not used.
    const int p_parcela = pozicia(pozicie.parcela);
    // Without a parcel position a line would have no row to go to.
    if (p_parcela <= 0) {
        chyba(ctx, QStringLiteral("Zadajte pozíciu parcelného čísla v súbore CSV !"));
        return false;
    }
    const int p_vymera = pozicia(pozicie.vymera);
    if (p_vymera < 0) {
        chyba(ctx, QStringLiteral("Zadajte pozíciu výmery v súbore CSV !"));
        return false;
    }
    const int p_druh = pozicia(pozicie.druh);
    if (p_druh < 0) {
        chyba(ctx, QStringLiteral("Zadajte pozíciu druhu pozemku v súbore CSV !"));
        return false;
    }
    const int p_lv = pozicia(pozicie.lv);
    if (p_lv < 0) {
        chyba(ctx, QStringLiteral("Zadajte pozíciu čísla LV v súbore CSV !"));
        return false;
    }
    // The separator is trimmed, so one made only of blanks, such as a single space, is refused.
    const QString sep = rt::Trim(oddelovac);
    if (sep.isEmpty()) {
        chyba(ctx, kZadajteOddelovac);
        return false;
    }
    // The largest position is the minimum field count every line must reach.
    const int najvacsia = std::max({p_parcela, p_vymera, p_druh, p_lv});

    Statement& v = ctx.vykaz;
    bool pridane = false;
    QString posledny;
    // The changed flag rises only when a row went in. This runs on the short-line exit and at the
    // normal end, before their messages.
    const auto koniec = [&] {
        if (pridane) v.zmena();
    };
    for (const QString& riadok : riadky) {
        const QStringList polia = riadok.split(sep);
        // A short line stops the whole take-over, and the rows already added stay in the
        // statement.
        if (najvacsia > polia.size()) {
            koniec();
            chyba(ctx, QStringLiteral("Počet položiek v riadku je menší ako zadané pozície parcely"));
            return pridane;
        }
        const QString parcela = pole(polia, p_parcela);
        // The count is clamped at 0 before it is compared with the cap.
        const int kn_pocet = std::max(v.kn.pocet(), 0);
        if (kn_pocet >= kMaxKn) {
            ctx.spravy().msgbox(QStringLiteral("Ľutujem ale program umožňuje použiť maximálne 11000 parciel KN stavu"),
                                Ikona::Vykricnik, kTitulokSprava);
            break;
        }
        // Each non-empty parcel adds three legal rows, so the check leaves room for all three. For
        // example, 1498 rows plus 3 is 1501, which stops the loop.
        if (!parcela.isEmpty() && v.ps.pocet() + 3 > kMaxPs) {
            ctx.spravy().msgbox(QStringLiteral("Ľutujem ale maximálny počet parciel právneho stavu je 1500  !!!"),
                                Ikona::Vykricnik, kTitulokSprava);
            break;
        }
        KnRiadok kn;
        kn.kn_parcela_dot = parcela;
        // The flag is set before the empty-parcel branch, so a line without a parcel still counts
        // as an added row.
        pridane = true;
        // A line without a parcel gives a KN row with an empty parcel only: no area, land type, LV
        // or legal rows.
        if (parcela.isEmpty()) {
            v.kn.pridaj(kn);
            continue;
        }
        const QString vymera = pole(polia, p_vymera);
        const QString kod = pole(polia, p_druh);
        const QString lv = pole(polia, p_lv);
        // The land type is looked up only when its position is set. Each call can raise its own
        // message titled for its table, so one unknown code may be reported up to four times per
        // line.
        const auto druh = [&](const QString& titulok) {
            return p_druh > 0 ? nazov_druhu(ctx, kod, parcela, titulok, posledny) : QString();
        };
        kn.kn_vymera_dot = vymera;
        kn.kn_druh_dot = druh(QStringLiteral("KN stav"));
        kn.kn_lv = text_do_vykazu(lv, true);
        v.kn.pridaj(kn);
        for (int i = 0; i < 3; ++i) {
            PsRiadok ps;
            ps.ps_parcela_dot = parcela;
            ps.ps_vymera_dot = vymera;
            ps.ps_druh_dot = druh(i == 0 ? QStringLiteral("Právny stav reg. E KN.") : QStringLiteral("Právny stav  LV pred... "));
            ps.ps_vlozka_lv = kn.kn_lv;
            // The first legal row takes the E-register kind and the other two take kind 0; all
            // three copy the KN row's LV text.
            ps.ps_typ = i == 0 ? ps_typ_lv_e : 0;
            v.ps.pridaj(ps);
        }
    }
    koniec();
    // The counts are the tables' totals, so they include rows that were there before the
    // take-over.
    ctx.spravy().msgbox(QStringLiteral("Prevzatých ") + QString::number(v.kn.pocet()) +
                            QStringLiteral("  parciel registra C KN."),
                        Ikona::Informacia, kTitulokSprava);
    ctx.spravy().msgbox(QStringLiteral("Prevzatých ") + QString::number(v.ps.pocet()) +
                            QStringLiteral("  parciel do právneho stavu."),
                        Ikona::Informacia, kTitulokSprava);
    // A null window skips enabling the buttons, so the take-over also runs without the main
    // window.
    if (hlavne) povol_tlacidla(*hlavne, kTlacidlaPoPrevzati);
    return pridane;
}

bool prevezmi_diely(AppContext& ctx, HlavneOkno* hlavne, const QStringList& riadky, const QString& oddelovac,
                    const PozicieDielov& pozicie) {
    if (riadky.isEmpty()) {
        chyba(ctx, kNacitajteCsv);
        return false;
    }
    const QString sep = rt::Trim(oddelovac);
    if (sep.isEmpty()) {
        chyba(ctx, kZadajteOddelovac);
        return false;
    }
    const int p_cislo = pozicia(pozicie.cislo);
    const int p_od = pozicia(pozicie.od_parcely);
    const int p_k = pozicia(pozicie.k_parcele);
    const int p_vymera = pozicia(pozicie.vymera);
    const int najvacsia = std::max({p_cislo, p_od, p_k, p_vymera});

    Statement& v = ctx.vykaz;
    // The parts table is emptied before any line is read, even if no line then yields a part.
    v.diely.vymaz();
    const QLocale miestne;
    for (const QString& riadok : riadky) {
        const QStringList polia = riadok.split(sep);
        // Unlike the former-state take-over, a short line is skipped here and reading goes on.
        if (polia.size() < najvacsia) continue;
        const QString cislo = p_cislo >= 0 ? pole(polia, p_cislo) : QString();
        // Position 0 makes pole return nothing, so without a part-number position every line is
        // skipped and no part is taken.
        if (cislo.isEmpty()) continue;
        if (v.diely.pocet() >= kMaxDiely) {
            ctx.spravy().msgbox(QStringLiteral("Program umožňuje použiť maximálne 3000 dielov."), Ikona::Vykricnik,
                                kTitulokSprava);
            break;
        }
        DielRiadok d;
        d.diel_cislo = text_do_vykazu(cislo, true);
        d.diel_od_parcely = p_od >= 0 ? pole(polia, p_od) : QString();
        d.diel_k_parcele = p_k >= 0 ? pole(polia, p_k) : QString();
        bool ok = false;
        // The area is read from the raw trimmed field with the default QLocale, so the system's
        // decimal separator applies. Position 0 leaves ok false, and then the area stays empty.
        const double x = p_vymera > 0 ? miestne.toDouble(polia[p_vymera - 1].trimmed(), &ok) : 0;
        if (ok && std::isfinite(x)) {
            // floor(x + 0.5) rounds halves upward: 12.5 gives 13 and 12.49 gives 12.
            const double cele = std::floor(x + 0.5);
            // A zero result is written as a plain 0 with no sign and no decimals.
            d.diel_vymera = QString::number(cele == 0 ? 0.0 : cele, 'f', 0);
        }
        d.diel_stav = 1;
        v.diely.pridaj(d);
    }
    // The flag rises on every completed run, even when no part was taken.
    v.zmena();
    ctx.spravy().msgbox(QStringLiteral("Prevzatých ") + QString::number(v.diely.pocet()) + QStringLiteral("  dielov."),
                        Ikona::Informacia, kTitulokSprava);
    if (hlavne) povol_tlacidla(*hlavne, kTlacidlaPoPrevzati);
    return true;
}
