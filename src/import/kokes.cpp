/*
 * Imports a Kokeš area statement, a text file of separated cells, into the open statement.
 * citaj_subor keeps the lines worth converting and gives the statement a path of its own.
 * konverzia then takes the notes and finds the KN block by the marker letters of the saved
 * definition, and KonverziaKN turns that block into parts and KN rows. Land types are translated
 * through a table of program/Kokeš pairs kept in a file of the program folder; nacitaj reads that
 * file and pridaj_par rewrites it. An unknown land type stops the block and is held in chybajuci_
 * until pridaj_par adds a pair for it, after which the conversion is run again.
 */
#include "import/kokes.h"
#include "import/import_path.h"

#include "document/routines.h"
#include "document/statement_file.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/program_folder.h"
#include "platform/runtime.h"
#include "program/app_context.h"
#include "shell/main_window.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

constexpr int kDlzkaVlastnika = 26;

// Cell k of a line split at the separator, as the statement keeps a text
// ("|" as "¦"); cells past the line's end are empty.
class Bunky {
public:
    // An empty separator leaves the whole line as cell 0. Cells count from 0, so with ";" the line
    // "a;D;x" gives "D" as cell 1 and an empty cell 5.
    Bunky(const QString& riadok, const QString& oddelovac)
        : b_(oddelovac.isEmpty() ? QStringList{riadok} : riadok.split(oddelovac)) {
        for (QString& b : b_) b = text_do_vykazu(b);
    }
    QString operator[](int k) const { return k < b_.size() ? b_[k] : QString(); }

private:
    QStringList b_;
};

// Owner texts are cut to kDlzkaVlastnika characters, so longer names lose their end.
QString vlastnik(const QString& s) { return s.left(kDlzkaVlastnika); }

// Texts that are numbers by their value, before other texts, which go
// alphabetically.
bool pred(const QString& a, const QString& b) {
    bool ca = false, cb = false;
    const double va = a.toDouble(&ca);
    const double vb = b.toDouble(&cb);
    // Example: "9" comes before "10" by value, "10" comes before "a", and "B" comes after "a"
    // because case is ignored.
    if (ca && cb) return va < vb;
    if (ca != cb) return ca;
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

}  // namespace

QString DefiniciaKokes::text() const {
    QString t;
    // Each field is followed by "|", and "|||" closes the text, so z_textu finds enough pieces
    // when it reads the text back.
    for (const QString& p : pole) t += p + u'|';
    return t + QStringLiteral("|||");
}

DefiniciaKokes DefiniciaKokes::z_textu(const QString& text) {
    DefiniciaKokes d;
    // An empty text, or one of fewer than 12 pieces (11 bars), gives a default-constructed
    // definition; otherwise pieces 0 to 9 are taken and the rest are ignored.
    if (text.isEmpty()) return d;
    const QStringList p = text.split(u'|');
    if (p.size() < 12) return d;
    for (int i = 0; i < 10; ++i) d.pole[static_cast<size_t>(i)] = p[i];
    return d;
}

DefiniciaKokes DefiniciaKokes::nacitaj(const AppContext& ctx) {
    return z_textu(Settings::citaj_text(ctx.store(), kSekciaKokes, kKlucDefiniciaKokes));
}

void DefiniciaKokes::uloz(AppContext& ctx) const {
    ctx.nastavenia.nastav(ctx.store(), kSekciaKokes, kKlucDefiniciaKokes, text());
}

// Drops lines without a ";" and lines whose cell 1 is "V"; the kept lines stay in file order.
// Going over kMaxRiadkovKokes kept lines throws the index error, so the caller gets no list at all
// rather than a cut one.
QStringList riadky_kokes(const QByteArray& bajty) {
    QStringList kept;
    for (const QString& r : subory::rozdel_riadky(bajty)) {
        if (!r.contains(u';')) continue;
        if (Bunky(r, QStringLiteral(";"))[1] == u"V") continue;
        if (kept.size() >= kMaxRiadkovKokes) throw rt::RuntimeError(rt::kChybaIndex);
        kept.append(r);
    }
    return kept;
}

// Each pair lists the program text first and the Kokeš text second. nacitaj writes this set to the
// table file when that file is missing.
std::vector<ParKokes> predvolena_konverzia_kokes() {
    return {
        {QStringLiteral("orná pôda"), QStringLiteral("orná p.")},
        {QStringLiteral("chmeľnica"), QStringLiteral("chmelnica")},
        {QStringLiteral("vinica"), QStringLiteral("vinica")},
        {QStringLiteral("záhrada"), QStringLiteral("záhrada")},
        {QStringLiteral("ovocný sad"), QStringLiteral("ovoc.sad")},
        {QStringLiteral("trv.tráv.porast"), QStringLiteral("t.t.p.")},
        {QStringLiteral("lesný pozemok"), QStringLiteral("lesný poz.")},
        {QStringLiteral("vodná plocha"), QStringLiteral("vodná pl.")},
        {QStringLiteral("zastav. plocha"), QStringLiteral("zast.pl.")},
        {QStringLiteral("ostatná plocha"), QStringLiteral("ost.pl.")},
    };
}

std::vector<ParKokes> konverzia_kokes_z_riadkov(const QStringList& riadky) {
    std::vector<ParKokes> t;
    for (const QString& r : riadky) {
        // Each line is split at its first "|": the text before it is the program's and the rest is
        // the Kokeš text. Lines without a bar, empty ones included, add nothing.
        const qsizetype i = r.indexOf(u'|');
        if (i < 0) continue;
        // A second "|" stays with the Kokeš land type, as the line was written.
        t.push_back({r.left(i), r.mid(i + 1)});
    }
    return t;
}

ImportKokes::ImportKokes(AppContext& ctx) : ctx_(ctx) {}

void ImportKokes::nacitaj() {
    definicia = DefiniciaKokes::nacitaj(ctx_);
    if (priebeh) priebeh(0);
    const QString cesta = ctx_.priecinok().subor(kSuborKokesDp);
    // Cleared first, so after a failed read the table stays empty, and every non-empty Kokeš text
    // other than "zaniká"/"zanika" is then reported as a new land type.
    tabulka_.clear();
    if (!QFileInfo(cesta).exists()) {
        tabulka_ = predvolena_konverzia_kokes();
        try {
            zapis_tabulku();
        } catch (const rt::RuntimeError& e) {
            ctx_.spravy().msgbox(QStringLiteral("Nastala chyba č. : ") + rt::CStr(e.cislo()) + u'.', Ikona::Kriticka,
                                 kTitulokSprava);
        }
    } else {
        try {
            tabulka_ = konverzia_kokes_z_riadkov(subory::citaj_riadky(cesta));
        } catch (const rt::RuntimeError& e) {
            ctx_.spravy().msgbox(QStringLiteral("Nastala chyba č. : ") + rt::CStr(e.cislo()) + u'.', Ikona::Kriticka,
                                 kTitulokSprava);
        }
    }
    // The sort is stable, so pairs with equal Kokeš texts keep their file order. Vyhladaj_DP takes
    // the first match, which is then the earlier of them.
    std::stable_sort(tabulka_.begin(), tabulka_.end(), [](const ParKokes& a, const ParKokes& b) { return pred(a.kokes, b.kokes); });
}

void ImportKokes::zapis_tabulku() {
    QStringList r;
    // Writes one "program|kokes" line per pair, in table order, which is the form
    // konverzia_kokes_z_riadkov reads back.
    for (const ParKokes& p : tabulka_) r.append(p.program + u'|' + p.kokes);
    subory::zapis_riadky(ctx_.priecinok().subor(kSuborKokesDp), r);
}

void ImportKokes::vyber_subor() {
    SuborovyDialog d;
    d.priecinok = QDir::homePath();
    d.filter = QStringLiteral("Súbor výkazu výmer Kokeš (*.TXT)|*.txt|");
    const QString cesta = ctx_.dialogy().otvor_subor(d);
    // A cancelled dialog returns an empty path and changes nothing.
    if (cesta.isEmpty()) return;
    citaj_subor(cesta);
}

bool ImportKokes::citaj_subor(const QString& cesta) {
    QStringList riadky;
    try {
        QFile f(cesta);
        // A path that is not a regular file gives the file-not-found error before any open. An
        // open failure is turned into an error number by subory::cislo_chyby.
        if (!QFileInfo(cesta).isFile()) throw rt::RuntimeError(rt::kChybaSuborNenajdeny);
        if (!f.open(QIODevice::ReadOnly)) throw rt::RuntimeError(subory::cislo_chyby(f.error(), cesta));
        riadky = riadky_kokes(f.readAll());
    } catch (const rt::RuntimeError& e) {
        // A failure also drops the lines kept from an earlier file, so konverzia has nothing left
        // to convert.
        riadky_.clear();
        ctx_.spravy().msgbox(QStringLiteral("Pri načítaní súboru KOKEŠ vznikla chyba č.: ") + rt::CStr(e.cislo()) +
                                 QStringLiteral(" !"),
                             Ikona::Kriticka, kTitulokProgramu);
        return false;
    }
    riadky_ = riadky;
    // Only a successful read sets the new path and enables the conversion.
    ctx_.vykaz.nastav_subor(cesta_importovaneho_vykazu(cesta));
    if (hlavne_okno) hlavne_okno->nastav_text1(ctx_.vykaz.vykaz_cesta);
    ctx_.spravy().msgbox(QStringLiteral("Zvolený súbor bol načítaný."), Ikona::Informacia, kTitulokProgramu);
    povolena_ = true;
    return true;
}

void ImportKokes::uloz_definiciu(const DefiniciaKokes& d) {
    definicia = d;
    d.uloz(ctx_);
    ctx_.spravy().msgbox(QStringLiteral("Definícia uložená."), Ikona::Informacia, kTitulokSprava);
}

// Both texts must be non-empty. The pair is appended without a check for duplicates, the table is
// sorted by its program texts and written out. A write failure is shown, but the pair stays in
// memory and the method still reports success. Clearing chybajuci_ and enabling the conversion let
// the user run konverzia again.
bool ImportKokes::pridaj_par(const QString& kokes, const QString& program) {
    if (kokes.isEmpty()) {
        ctx_.spravy().msgbox(QStringLiteral("Chýba DP z programu KOKEŠ !"), Ikona::Vykricnik, kTitulokSprava);
        return false;
    }
    if (program.isEmpty()) {
        ctx_.spravy().msgbox(QStringLiteral("Vyberte druh pozemku pre program Tarvix !"), Ikona::Vykricnik,
                             kTitulokSprava);
        return false;
    }
    tabulka_.push_back({program, kokes});
    std::stable_sort(tabulka_.begin(), tabulka_.end(), [](const ParKokes& a, const ParKokes& b) { return pred(a.program, b.program); });
    try {
        zapis_tabulku();
    } catch (const rt::RuntimeError& e) {
        ctx_.spravy().msgbox(QStringLiteral("Nastala chyba č. : ") + rt::CStr(e.cislo()) + u'.', Ikona::Kriticka,
                             kTitulokSprava);
    }
    ctx_.spravy().msgbox(QStringLiteral("Nový druh pozemku bol uložený do konverznej tabuľky.\r\nSpustite prosím znovu konverziu údajov."),
                         Ikona::Informacia, kTitulokSprava);
    povolena_ = true;
    if (priebeh) priebeh(0);
    chybajuci_.clear();
    return true;
}

// Returns the program text of the first pair with exactly this Kokeš text. An empty text maps to
// empty without a message. "zaniká" and "zanika" are checked only after the table, so a pair for
// them wins; otherwise they give "zanika", which KonverziaKN reads as a ceasing parcel. Any other
// text is kept in chybajuci_ and answered with "***", the mark that stops KonverziaKN.
QString ImportKokes::Vyhladaj_DP(const QString& kokes) {
    if (kokes.isEmpty()) return {};
    for (const ParKokes& p : tabulka_)
        if (p.kokes == kokes) return p.program;
    if (kokes == u"zaniká" || kokes == u"zanika") return QStringLiteral("zanika");
    ctx_.spravy().msgbox(QStringLiteral("Vo výkaze výmer KOKEŠ bol nájdený nový druh pozemku.\r\n"
                                        "Vyberte DP pre program Tarvix a stlačte tlačítko ''Uložiť ''."),
                         Ikona::Vykricnik, kTitulokSprava);
    chybajuci_ = kokes;
    return QStringLiteral("***");
}

// The definition's separator splits every kept line, and its marker letters are compared with cell
// 1. Progress goes out through priebeh in steps 1 to 10. Every exit, success included, disables
// the conversion. The success message appears only when no unknown land type stopped KonverziaKN.
void ImportKokes::konverzia(const DefiniciaKokes& d) {
    definicia = d;
    const QString oddelovac = d.pole[DefiniciaKokes::oddelovac];
    auto pismeno = [&](int i) { return d.pole[static_cast<size_t>(i)]; };
    std::vector<Bunky> bunky;
    bunky.reserve(static_cast<size_t>(riadky_.size()));
    for (const QString& r : riadky_) bunky.emplace_back(r, oddelovac);
    // Lines are numbered from 1 here: bunka(1, k) is cell k of riadky_[0].
    auto bunka = [&](int riadok, int k) { return bunky[static_cast<size_t>(riadok - 1)][k]; };
    auto ukaz = [&](int h) {
        if (priebeh) priebeh(h);
    };
    Statement& v = ctx_.vykaz;
    prerusena_ = false;
    v.zmena();
    ukaz(1);
    const int n = static_cast<int>(riadky_.size());
    auto nekompletny = [&](const QString& text, Ikona ikona) {
        ctx_.spravy().msgbox(text, ikona, kTitulokSprava);
        povolena_ = false;
    };
    const QString bez_suctov = QStringLiteral("Nekompletný súbor - súčty KN stavu neboli nájdené !");
    // The last totals line from the start line on, or 0.
    auto koniec_bloku = [&](int start) {
        // Example: with totals lines at 40 and 95 and a start at 30, the block ends at 95.
        int koniec = 0;
        for (int i = start; i <= n; ++i)
            if (bunka(i, 1) == pismeno(DefiniciaKokes::sucty)) koniec = i;
        return koniec;
    };

    try {
        // Notes, in file order; the count is the notes taken.
        v.pozn_zoznam.vymaz();
        bool prebytok = false;
        for (int i = 1; i <= n; ++i) {
            if (bunka(i, 1) != pismeno(DefiniciaKokes::poznamka)) continue;
            // The flag only collects the refusals of pridaj into one message after the loop; the
            // notes that fitted are kept.
            if (!v.pozn_zoznam.pridaj(text_do_vykazu(bunka(i, 2), true))) prebytok = true;
        }
        rozbor_poznamok(ctx_);
        if (prebytok)
            ctx_.spravy().msgbox(QStringLiteral("Poznámok je viac ako 200, ďalšie neboli prevzaté."), Ikona::Vykricnik,
                                 kTitulokSprava);
        ukaz(2);

        int start = 0;
        // The last heading line of the identical statement wins. A cell 2 that begins with "Stav
        // podľa" (its first 10 characters) sets the KN marking to 1, and any other text sets it to
        // 2.
        for (int i = 1; i <= n; ++i) {
            if (bunka(i, 1) != pismeno(DefiniciaKokes::nadpis_totozny)) continue;
            start = i;
            v.vykaz_parametre[vykaz_par_oznacenie_kn] = bunka(i, 2).left(10) == u"Stav podľa" ? 1 : 2;
        }
        ukaz(3);

        if (start > 0) {
            const int koniec = koniec_bloku(start);
            if (koniec == 0) {
                nekompletny(bez_suctov, Ikona::Kriticka);
                return;
            }
            ukaz(4);
            ukaz(5);
            KonverziaKN(start, koniec);
            if (hlavne_okno) povol_tlacidla(*hlavne_okno, {3, 6, 9, 11, 12, 13});
            v.gp_tabulka[gp_typ_tabulky] = QStringLiteral("True");
            ukaz(6);
        } else {
            ukaz(6);
            ukaz(7);
            int pravny = 0;
            for (int i = 1; i <= n; ++i) {
                const QString c = bunka(i, 1);
                if (c == pismeno(DefiniciaKokes::nadpis_kn)) start = i;
                if (c == pismeno(DefiniciaKokes::nadpis_pravny)) pravny = i;
            }
            if (start == 0) {
                nekompletny(QStringLiteral("Nekompletný súbor, nebol načítaný KN stav !"), Ikona::Vykricnik);
                return;
            }
            const int koniec = koniec_bloku(start);
            if (koniec == 0) {
                nekompletny(bez_suctov, Ikona::Kriticka);
                return;
            }
            ukaz(8);
            KonverziaKN(start, koniec);
            ukaz(9);
            if (pravny == 0) {
                nekompletny(QStringLiteral("Nekompletný súbor, nebol načítaný právny stav !"), Ikona::Vykricnik);
                return;
            }
        }
    } catch (const rt::RuntimeError& e) {
        // Errors from the notes or from KonverziaKN (a full parts or rows table) end here. The
        // rows and parts written up to the error stay in the statement.
        ctx_.spravy().msgbox(QStringLiteral("Nastala chyba č. : ") + rt::CStr(e.cislo()) + u'.', Ikona::Kriticka,
                             kTitulokSprava);
        povolena_ = false;
        return;
    }
    ukaz(10);
    if (!prerusena_) ctx_.spravy().msgbox(QStringLiteral("Konverzia údajov prebehla bez závad"), Ikona::Informacia, kTitulokSprava);
    povolena_ = false;
}

// Reads lines start to ciel, counted from 1 and both included. It splits them at ";" whatever
// separator the definition names, and rebuilds the parts and KN rows from the lines whose cell 1
// is "D" or "E".
void ImportKokes::KonverziaKN(int start, int ciel) {
    Statement& v = ctx_.vykaz;
    const QString bodkociarka = QStringLiteral(";");
    std::vector<Bunky> b;
    b.reserve(static_cast<size_t>(ciel - start + 1));
    for (int i = start; i <= ciel; ++i) b.emplace_back(riadky_[i - 1], bodkociarka);
    auto riadok = [&](int i) -> const Bunky& { return b[static_cast<size_t>(i - start)]; };
    auto je_parcelny = [&](int i) {
        const QString c = riadok(i)[1];
        return c == u"D" || c == u"E";
    };

    // Parts, in file order.
    v.diely.vymaz();
    QString zdroj;
    // The source parcel carries down: a parcel line with a non-blank cell 6 sets it, and each
    // later part line uses the last one set, which is empty before the first. A part needs both
    // its number (cell 10) and its target parcel (cell 11).
    for (int i = start; i <= ciel; ++i) {
        if (!je_parcelny(i)) continue;
        const Bunky& r = riadok(i);
        if (!rt::Trim(r[6]).isEmpty()) zdroj = rt::Trim(r[6]);
        if (rt::Trim(r[10]).isEmpty() || rt::Trim(r[11]).isEmpty()) continue;
        DielRiadok d;
        d.diel_cislo = text_do_vykazu(rt::Trim(r[10]), true);
        d.diel_od_parcely = zdroj;
        d.diel_k_parcele = rt::Trim(r[11]);
        d.diel_vymera = rt::Trim(r[12]);
        d.diel_stav = 2;
        if (!v.diely.pridaj(d)) throw rt::RuntimeError(rt::kChybaIndex);
    }

    // Record lines start a parcel (a cell of blanks counts).
    std::vector<bool> zaznam(static_cast<size_t>(ciel - start + 1));
    // These flags tell the row loop where the next parcel begins, which also ends the continuation
    // lines of the one before it.
    for (int i = start; i <= ciel; ++i)
        zaznam[static_cast<size_t>(i - start)] = je_parcelny(i) && (!riadok(i)[6].isEmpty() || !riadok(i)[15].isEmpty());

    v.kn.vymaz();
    for (int i = start; i <= ciel; ++i) {
        if (!zaznam[static_cast<size_t>(i - start)]) continue;
        KnRiadok r;
        const Bunky& c = riadok(i);
        r.kn_lv = text_do_vykazu(c[3], true);
        r.kn_parcela_dot = c[6];
        // Cells 7 and 8 are joined before trimming, so "1" and "250" give "1250".
        r.kn_vymera_dot = rt::Trim(c[7] + c[8]);
        auto pridaj = [&] {
            if (!v.kn.pridaj(r)) throw rt::RuntimeError(rt::kChybaIndex);
        };
        r.kn_druh_dot = Vyhladaj_DP(c[9]);
        // An unknown land type stops the whole block: the row goes in as filled so far, and no
        // later line is read. The next konverzia clears the parts and rows and starts over.
        if (r.kn_druh_dot == u"***") {
            prerusena_ = true;
            pridaj();
            return;
        }
        r.vlast_kn[1] = vlastnik(rt::Trim(c[19]));
        r.kn_parcela_nov = c[15];
        r.kn_vymera_nov = rt::Trim(c[16] + c[17]);
        r.kn_druh_nov = Vyhladaj_DP(c[18]);
        if (r.kn_druh_nov == u"***") {
            prerusena_ = true;
            pridaj();
            return;
        }
        // A ceasing parcel keeps its new area but loses its new number and land type.
        if (r.kn_druh_nov == u"zanika") {
            r.kn_parcela_nov.clear();
            r.kn_druh_nov.clear();
        }
        for (int k = 1; k <= 6; ++k) {
            const int j = i + k;
            if (j > ciel || zaznam[static_cast<size_t>(j - start)]) break;
            const Bunky& d = riadok(j);
            switch (k) {
            case 1:
                r.kn_vyuzitie_dot = d[9];
                r.kn_vyuzitie_nov = d[18];
                r.vlast_kn[2] = vlastnik(rt::Trim(d[19]));
                break;
            case 2:
                if (!d[9].isEmpty()) r.kn_vyuzitie_dot += u'+' + d[9];
                if (!d[18].isEmpty()) r.kn_vyuzitie_nov += u'+' + d[18];
                r.vlast_kn[3] = vlastnik(rt::Trim(d[19]));
                break;
            // Cell 19 is taken untrimmed here, unlike on the other owner lines.
            case 3: r.vlast_kn[4] = vlastnik(d[19]); break;
            default: r.vlast_kn[static_cast<size_t>(k + 1)] = vlastnik(rt::Trim(d[19])); break;
            }
        }
        pridaj();
    }
}
