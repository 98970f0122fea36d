/*
 * Builds and parses the lines of the program folder's code lists, and keeps the land-type
 * conversion table in memory in step with KDP.zqv. The constructor fills the land-type names from
 * kDruhyPozemkov. nacitaj_konverziu_dp loads KDP.zqv at start-up, or creates it with the defaults.
 * The save functions rewrite the file from a table, and the append extends both the file and the
 * table. nacitaj_zoznam_okna reads a list for an entry window and reports a missing or overlong
 * file itself; the full-text lookups then search such lines by the numeric value of a code.
 */
#include "document/code_lists.h"

#include "program/app_context.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/runtime.h"

#include <QDir>

// The order here fixes the name indices, because entry i goes to kod_nazvy_druhov_pozemkov[i + 1]:
// "orná pôda" is name 1 and "ostatná plocha" is name 10.
const std::array<DruhPozemku, 10> kDruhyPozemkov = {{
    {2, "orná pôda"},
    {3, "chmeľnica"},
    {4, "vinica"},
    {5, "záhrada"},
    {6, "ovocný sad"},
    {7, "trv.tráv.porast"},
    {10, "lesný pozemok"},
    {11, "vodná plocha"},
    {13, "zastav. plocha"},
    {14, "ostatná plocha"},
}};

// A linear search over the ten entries, so codes such as 1, 8, 9 or 12 give false.
bool je_kod_druhu_pozemku(int kod) {
    for (const DruhPozemku& d : kDruhyPozemkov)
        if (d.kod == kod) return true;
    return false;
}

// Only indices 1 to 10 are filled; index 0 and index 11 stay empty strings.
KodoveZoznamy::KodoveZoznamy() {
    for (size_t i = 0; i < kDruhyPozemkov.size(); ++i)
        kod_nazvy_druhov_pozemkov[i + 1] = QString::fromUtf8(kDruhyPozemkov[i].nazov);
}

// Four outcomes: the use list is Kody_DP.zqv (width 6) from 2009 and Kody_ISKN_9.zqv (width 6)
// before; the building list is Kody_stavby.zqv (width 3) from 2009 and Kody_ISKN_8.zqv (width 4)
// before.
ZoznamKodov kratky_zoznam(KratkyZoznam druh, bool od_2009) {
    if (druh == KratkyZoznam::Vyuzitie) return od_2009 ? ZoznamKodov{kSuborKodyDp, 6} : ZoznamKodov{kSuborKodyIskn9, 6};
    return od_2009 ? ZoznamKodov{kSuborKodyStavby, 3} : ZoznamKodov{kSuborKodyIskn8, 4};
}

// Example: code " 12 ", width 4 and text "les" give "12  * les". A code longer than the width is
// not cut, so "* " follows it directly.
QString riadok_kodu(const QString& kod, int sirka, const QString& text) {
    QString r = rt::Trim(kod);
    if (r.size() < sirka) r += QString(sirka - r.size(), u' ');
    return r + QStringLiteral("* ") + rt::Trim(text);
}

// Unlike riadok_kodu, this removes every blank inside the code, not only those at its ends.
// Example: "1 2" in 5 columns with vpravo gives "   12 text".
QString riadok_plneho_kodu(const QString& kod, int stlpce, const QString& text, bool vpravo) {
    QString r = kod;
    r.remove(u' ');
    if (r.size() < stlpce) r = vpravo ? r.rightJustified(stlpce, u' ') : r.leftJustified(stlpce, u' ');
    return r + u' ' + rt::Trim(text);
}

// Mid counts from 1, so the code is characters 1 to stlpce and the text starts at stlpce + 2, past
// the separating blank. With 3 columns, "  7 orná" gives code "7" and text "orná".
PlnyKod rozober_plny_riadok(const QString& riadok, int stlpce) {
    return {rt::Trim(rt::Mid(riadok, 1, stlpce)), rt::Trim(rt::Mid(riadok, stlpce + 2))};
}

QStringList citaj_zoznam(const AppContext& ctx, const QString& meno) {
    return subory::citaj_riadky(ctx.priecinok().subor(meno));
}

void zapis_zoznam(const AppContext& ctx, const QString& meno, const QStringList& riadky) {
    subory::zapis_riadky(ctx.priecinok().subor(meno), riadky);
}

QStringList predvolene_riadky_kdp() {
    return {
        QStringLiteral("roľa|2"),           QStringLiteral("orná pôda|2"),      QStringLiteral("lúka|7"),
        QStringLiteral("pasienok|7"),       QStringLiteral("dvor|13"),          QStringLiteral("les|10"),
        QStringLiteral("chmeľnica|3"),      QStringLiteral("vinica|4"),         QStringLiteral("záhrada|5"),
        QStringLiteral("ovocný sad|6"),     QStringLiteral("trv.tráv.porast|7"), QStringLiteral("lesný pozemok|10"),
        QStringLiteral("vodná plocha|11"),  QStringLiteral("zastav. plocha|13"), QStringLiteral("ostatná plocha|14"),
    };
}

void nacitaj_konverziu_dp(AppContext& ctx) {
    Tabulka<QString>& t = ctx.kody.kod_konverzia_dp;
    // The table is emptied and marked whole before reading, so a reload after an earlier truncated
    // read starts clean.
    t.vymaz();
    ctx.kody.kod_konverzia_dp_cela = true;
    // An existing file is only read here, never rewritten, even when it is truncated into the
    // table.
    if (ctx.priecinok().existuje(kSuborKdp)) {
        for (const QString& r : citaj_zoznam(ctx, kSuborKdp)) {
            if (!t.pridaj(r)) {  // lines past the 100th are left out
                ctx.kody.kod_konverzia_dp_cela = false;
                break;
            }
        }
        return;
    }
    // With no file, the fifteen defaults go into the table (well within its hundred entries) and
    // into a new file, so the next start reads them from disk.
    const QStringList predvolene = predvolene_riadky_kdp();
    for (const QString& r : predvolene) t.pridaj(r);
    zapis_zoznam(ctx, kSuborKdp, predvolene);
}

void uloz_konverziu_dp(const AppContext& ctx) { uloz_konverziu_dp(ctx, ctx.kody.kod_konverzia_dp); }

void uloz_konverziu_dp(const AppContext& ctx, const Tabulka<QString>& t) {
    QStringList riadky;
    // Tabulka counts from 1, so entries 1 to pocet() are written, in order.
    for (int i = 1; i <= t.pocet(); ++i) riadky << t[i];
    zapis_zoznam(ctx, kSuborKdp, riadky);
}

void pripoj_konverziu_dp(AppContext& ctx, const QString& nazov, const QString& kod) {
    Tabulka<QString>& t = ctx.kody.kod_konverzia_dp;
    if (t.plna()) throw rt::RuntimeError(rt::kChybaIndex);
    const QString riadok = rt::Trim(nazov) + u'|' + rt::Trim(kod);
    QStringList riadky;
    // The file is re-read rather than rebuilt from the table, so lines that a truncated read left
    // out of the table survive the append.
    if (ctx.priecinok().existuje(kSuborKdp)) riadky = citaj_zoznam(ctx, kSuborKdp);
    riadky << riadok;
    zapis_zoznam(ctx, kSuborKdp, riadky);
    // The table is updated after the file is written, so a failed write leaves the table as it
    // was.
    t.pridaj(riadok);
}

QString sprava_zoznam_nenajdeny(const QString& cesta) {
    return QStringLiteral("Súbor  '' ") + cesta + QStringLiteral(" ''  nebol nájdený !!!");
}

QString sprava_zoznam_orezany(const QString& cesta, int limit) {
    const QString n = QString::number(limit);
    return QStringLiteral("Súbor  '' ") + cesta + QStringLiteral(" ''  má viac ako ") + n +
           QStringLiteral(" riadkov, načítaných bolo prvých ") + n + u'.';
}

ZoznamOkna nacitaj_zoznam_okna(const AppContext& ctx, const QString& meno, int limit, bool orezat) {
    ZoznamOkna z;
    const QString cesta = QDir::toNativeSeparators(ctx.priecinok().subor(meno));
    if (!ctx.priecinok().existuje(meno)) {
        ctx.spravy().msgbox(sprava_zoznam_nenajdeny(cesta), Ikona::Kriticka, QStringLiteral("Správa"));
        return z;
    }
    z.najdeny = true;
    const QStringList riadky = citaj_zoznam(ctx, meno);
    for (const QString& r : riadky) {
        // The limit is tested before a line is added, so truncation is flagged only when a line
        // past the limit exists. With limit 90, a file of 90 lines is kept whole, while 91 lines
        // keep 90 and set orezany.
        if (limit > 0 && z.riadky.size() >= limit) {
            z.orezany = true;
            break;
        }
        z.riadky << (orezat ? rt::Trim(r) : r);
    }
    if (z.orezany)
        ctx.spravy().msgbox(sprava_zoznam_orezany(cesta, limit), Ikona::Vykricnik, QStringLiteral("Správa"));
    return z;
}

namespace {
// The lists are kept trimmed, so a line's code is its first word, however
// many of the code columns it filled.
QString plny_text(const QStringList& zoznam, const QString& hlkod, const QString& nezadany) {
    // Val reads the leading number, so "007" and "7" match the same line. An empty, zero or
    // negative code gives the "not given" text.
    const double hodnota = rt::Val(hlkod);
    if (!(hodnota > 0)) return nezadany;
    for (const QString& r : zoznam) {
        const QString t = rt::Trim(r);
        // For a line with no blank, indexOf gives -1 and left(-1) returns the whole line, so a
        // bare code still compares.
        if (rt::Val(t.left(t.indexOf(u' '))) == hodnota) return r;
    }
    return QStringLiteral(
        "Zadaný kód nebol nájdený ! Opravte kód, alebo doplňte definíciu do zoznamu kódov ( Druhy pozemkov ).");
}
}  // namespace

QString plny_text_vyuzitia(const QStringList& kod_plne_dp, const QString& hlkod) {
    return plny_text(kod_plne_dp, hlkod, QStringLiteral("Kód druhu pozemku nebol zadaný !"));
}

QString plny_text_stavby(const QStringList& kod_plne_stavby, const QString& hlkod) {
    return plny_text(kod_plne_stavby, hlkod, QStringLiteral("Kód druhu stavby nebol zadaný !"));
}

// Example: "orná pôda", an empty use code and building "20" give "orná pôda  -    -  20".
QString popis_schranky(const QString& druh, const QString& vyuzitie, const QString& stavba) {
    const QString oddel = QStringLiteral("  -  ");
    if (!stavba.isEmpty()) return druh + oddel + vyuzitie + oddel + stavba;
    if (vyuzitie.isEmpty()) return druh;
    return druh + oddel + vyuzitie;
}

QString text_schranky(const QString& hlavicka, const QString& popis) {
    return hlavicka + QStringLiteral("\r\n") + popis;
}

// Example: " 12 " gives "(s.č.12)".
QString supisne_cislo(const QString& cislo) { return kZaciatokSupisnehoCisla + rt::Trim(cislo) + u')'; }

