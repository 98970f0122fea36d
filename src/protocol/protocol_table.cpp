/*
 * Fills the calculation-protocol grid from the statement held in the application context.
 * zostavenie_VP drives it: it writes the header, sizes the grid, rebuilds the lookup indexes and
 * writes the captions. It then calls the KN, part or legal-state blocks for the statement type and
 * adds the closing caption and the row colouring. The blocks place rows through vp_aktual_riadok
 * and the grid's current row. The row writers add averages, corrections and areas to the shared
 * vp_sucet_* sums, which each sum row prints and then resets. priprav_indexy must run before any
 * block, because every lookup reads the hashes it builds.
 */
#include "protocol/protocol_table.h"

#include "platform/messages.h"
#include "platform/runtime.h"
#include "program/app_context.h"
#include "protocol/protocol_lines.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vp {

namespace {

// Message mapove_listy shows when map-sheet text longer than 12 characters has no comma to split
// at; vypln_diel_od passes it with a trailing space.
const QString kDlhyList = QStringLiteral("Veľmi dlhý názov mapového listu ! (max.11 znakov)");

// An area rounded half to even to whole square metres, kept inside 32 bits
// (a nonsense number in a loaded line cannot overflow the cell writers).
int32_t cele_m2(double x) {
    // NaN and infinities become 0, so they print as empty cells.
    if (!std::isfinite(x)) return 0;
    const double r = rt::zaokruhli_parne(x);
    // The int32 limits are exact in a double, so the clamp comparisons are exact.
    if (r >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (r <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

// The correction of one row: "" for 0, "+" before a positive value.
QString text_opravy(double hodnota) {
    if (hodnota == 0) return {};
    // Only a positive value gets a "+"; a negative value is returned as converted.
    const QString t = rt::CStr(hodnota);
    return hodnota > 0 ? QStringLiteral("+") + t : t;
}

// The correction of a part row: the field as it is stored, "" for 0 or an
// empty field, "+" before a positive value that has no sign of its own.
QString text_opravy_dielu(const QString& pole) {
    // Keeps the stored text: "3" gives "+3", "+3" stays "+3", "-2" stays "-2", and "0.0" or ""
    // gives "".
    const double hodnota = rt::Val(pole);
    if (hodnota == 0) return {};
    if (hodnota > 0 && !pole.startsWith(u'+')) return QStringLiteral("+") + pole;
    return pole;
}

// The mark of the second method: in brackets when the first one comes from
// the survey's own coordinates or measures.
QString znacka_metody2(const QString& metoda1, const QString& metoda2) {
    // Only P, Gs and G get a mark. With method 1 "O" and method 2 "G" the mark is "(G";
    // vypocet_parcely and vypln_diel close the bracket after the second area's m2 text.
    if (metoda2 != u"P" && metoda2 != u"Gs" && metoda2 != u"G") return {};
    const bool ciselna = metoda1 == u"O" || metoda1 == u"Os";
    return ciselna ? QStringLiteral("(") + metoda2 : metoda2;
}

// Same test as in znacka_metody2; it decides whether the ")" closing that mark is appended.
bool ciselna_metoda(const QString& metoda1) { return metoda1 == u"O" || metoda1 == u"Os"; }

// Read for every column index below kStlpcovTabulky, so it needs one width per column.
const char* const kSirky[] = {"900", "900", "500", "500", "1100", "900", "1200", "500", "500",
                              "1120", "500", "530", "500", "500", "670", "500", "500"};

// Texts of grid rows 1 to 4; hlavicka_tabulky writes row 0 itself. Each area takes an ha column
// and an m2 column, which is why numbers such as "3" and "7" appear twice.
const char* const kHlavicka[4][kStlpcovTabulky] = {
    {"", "", "   ", "   ", "Číslo", "Číslo", "1.výpočet", "1.výpočet", "1.výpočet", "2.výpočet", "2.výpočet",
     "2.výpočet", "   ", "   ", "", "Konečná", "Konečná"},
    {"Číslo ", "Číslo", "Výmera", "Výmera", "listu", "", "", "Výmera", "Výmera", "", "Výmera", "Výmera", "Priemer",
     "Priemer", "Oprava", "výmera", "výmera"},
    {"položky", "parcelné", "ha", "m2", "mapy", "parcelné", "Súčinitele", "ha", "m2", "Súčinitele", "ha", "m2", "ha",
     "m2", "m2", "ha", "m2"},
    {"1", "2", "3", "3", "4", "5", "6", "7", "7", "8", "9", "9", "10", "10", "11", "12", "12"},
};

}  // namespace

// Whole hectares by integer division: 123456 gives "12", and anything under 10000 gives "".
QString vymera_ha(int32_t vym) {
    const QString t = QString::number(vym / 10000);
    return t == u"0" ? QString() : t;
}

// Last four digits of the full number with no zero padding: 123456 gives "3456", 45 gives "45",
// 120000 gives "0000" and 0 gives "".
QString vymera_m2(int32_t vym) {
    if (vym == 0) return {};
    return QString::number(vym).right(4);
}

// Moves the row two down when it is 50, 96, 142 and so on (50 plus a multiple of 46) and not past
// the row count: 96 gives 98, 60 stays 60.
int Posun_napisov(int aktual_riadok, int pocet_riadkov) {
    if (aktual_riadok >= 50 && aktual_riadok <= pocet_riadkov && (aktual_riadok - 50) % 46 == 0) return aktual_riadok + 2;
    return aktual_riadok;
}

// An empty line is marked prazdny_, so cele and hodnota return 0 for every field of a missing
// calculation line.
RiadokVypoctu::RiadokVypoctu(const QString& riadok) : polia_(riadok.split(u'|')), prazdny_(riadok.isEmpty()) {}

// Parses the field, then rounds it half to even and clamps it through cele_m2.
int32_t RiadokVypoctu::cele(int i) const { return prazdny_ ? 0 : cele_m2(rt::Val(pole(i))); }

double RiadokVypoctu::hodnota(int i) const { return prazdny_ ? 0 : rt::Val(pole(i)); }

TabulkaProtokolu::TabulkaProtokolu(AppContext& ctx) : ctx_(ctx) {}

// Reads the statement from the context on each call, so the blocks always see the context's
// current statement.
const Statement& TabulkaProtokolu::v() const { return ctx_.vykaz; }

void TabulkaProtokolu::sprava(const QString& text, int ikona) {
    ctx_.spravy().msgbox(text, static_cast<Ikona>(ikona), kTitulokSprava);
}

// ---- indexes -------------------------------------------------------------

void TabulkaProtokolu::priprav_indexy() {
    // Every hash is cleared first, because zostavenie_VP rebuilds them on each run and stale
    // entries would add to the sums.
    const Statement& s = v();
    kn_linky_.clear();
    ps_linky_.clear();
    diely_k_.clear();
    diely_od_.clear();
    kn_dot_zaokr_.clear();
    kn_nov_zaokr_.clear();
    kn_nov_sucet_.clear();
    kn_dot_sucet_.clear();
    ps_dot_sucet_.clear();
    ps_nov_sucet_.clear();
    kn_nove_cisla_.clear();
    ps_nove_cisla_.clear();
    // Maps the number in field 1 to the 1-based indexes of its lines, in list order; riadok_kn and
    // prvy_riadok_kn search these.
    for (int i = 1; i <= s.vp_riadky_kn.pocet(); ++i) kn_linky_[pole(s.vp_riadky_kn[i], 1)].push_back(i);
    for (int i = 1; i <= s.vp_riadky_ps.pocet(); ++i) ps_linky_[pole(s.vp_riadky_ps[i], 1)].push_back(i);
    for (int k = 1; k <= s.diely.pocet(); ++k) {
        // Parts grouped by target parcel (diely_k_) and by source parcel (diely_od_), each in part
        // order.
        diely_k_[s.diely[k].diel_k_parcele].push_back(k);
        diely_od_[s.diely[k].diel_od_parcely].push_back(k);
    }
    for (int k = 1; k <= s.kn.pocet(); ++k) {
        const KnRiadok& r = s.kn[k];
        const double dot = rt::Val(r.kn_vymera_dot), nov = rt::Val(r.kn_vymera_nov);
        double& dz = kn_dot_zaokr_[r.kn_parcela_dot];
        // Rounds after each addition, so two rows of 100.4 give 100 and then 200, while
        // kn_dot_sucet_ holds the plain 200.8. Stav_KN prints the rounded sums and Stav_KN_Diely
        // prints the plain ones.
        dz = rt::zaokruhli_parne(dz + dot);
        double& nz = kn_nov_zaokr_[r.kn_parcela_nov];
        nz = rt::zaokruhli_parne(nz + nov);
        kn_dot_sucet_[r.kn_parcela_dot] += dot;
        kn_nov_sucet_[r.kn_parcela_nov] += nov;
        // Keeps the first KN row of each new number. The part blocks use it to list a new parcel
        // only once, and the "zaniká" tests use it to ask whether a former number lives on as a
        // new one.
        if (!r.kn_parcela_nov.isEmpty() && !kn_nove_cisla_.contains(r.kn_parcela_nov)) kn_nove_cisla_.insert(r.kn_parcela_nov, k);
    }
    for (int k = 1; k <= s.ps.pocet(); ++k) {
        const PsRiadok& r = s.ps[k];
        ps_dot_sucet_[r.ps_parcela_dot] += rt::Val(r.ps_vymera_dot);
        ps_nov_sucet_[r.ps_parcela_nov] += rt::Val(r.ps_vymera_nov);
        if (!r.ps_parcela_nov.isEmpty() && !ps_nove_cisla_.contains(r.ps_parcela_nov)) ps_nove_cisla_.insert(r.ps_parcela_nov, k);
    }
}

// Returns the first line with this number whose field 9 parses to exactly vymera, or 0 when none
// does; kn_riadok(0) then gives an empty line.
int TabulkaProtokolu::riadok_kn(const QString& cislo, double vymera) const {
    const auto it = kn_linky_.constFind(cislo);
    if (it == kn_linky_.cend()) return 0;
    for (int i : *it)
        if (rt::Val(pole(v().vp_riadky_kn[i], 9)) == vymera) return i;
    return 0;
}

int TabulkaProtokolu::riadok_ps(const QString& cislo, double vymera) const {
    const auto it = ps_linky_.constFind(cislo);
    if (it == ps_linky_.cend()) return 0;
    for (int i : *it)
        if (rt::Val(pole(v().vp_riadky_ps[i], 9)) == vymera) return i;
    return 0;
}

// Matches on the number alone and ignores the area.
int TabulkaProtokolu::prvy_riadok_kn(const QString& cislo) const {
    const auto it = kn_linky_.constFind(cislo);
    return it == kn_linky_.cend() || it->empty() ? 0 : it->front();
}

RiadokVypoctu TabulkaProtokolu::kn_riadok(int i) const {
    // Index 0 or an index out of range gives an empty line, whose cells print as blanks.
    return i >= 1 && i <= v().vp_riadky_kn.pocet() ? RiadokVypoctu(v().vp_riadky_kn[i]) : RiadokVypoctu();
}
RiadokVypoctu TabulkaProtokolu::ps_riadok(int i) const {
    return i >= 1 && i <= v().vp_riadky_ps.pocet() ? RiadokVypoctu(v().vp_riadky_ps[i]) : RiadokVypoctu();
}
RiadokVypoctu TabulkaProtokolu::diel_riadok(int i) const {
    return i >= 1 && i <= v().vp_riadky_diely.pocet() ? RiadokVypoctu(v().vp_riadky_diely[i]) : RiadokVypoctu();
}

// ---- cells ---------------------------------------------------------------

void TabulkaProtokolu::text(int r, int c, const QString& t) {
    // The budget covers every row the blocks write; a row beyond it (a
    // statement the budget did not foresee) grows the table rather than fail.
    if (r >= MSFlexGrid1.Rows()) MSFlexGrid1.setRows(r + 50);
    MSFlexGrid1.setTextMatrix(r, c, t);
}

// The text is written first, because text() may grow the grid and create row r.
void TabulkaProtokolu::stred(int r, int c, const QString& t) {
    text(r, c, t);
    MSFlexGrid1.setCellAlignment(r, c, Qt::AlignCenter);
}

void TabulkaProtokolu::cervena(int r, int c) { MSFlexGrid1.setCellForeColor(r, c, kCervena); }

// An area fills two columns, ha at c and m2 at c + 1: 4567.6 rounds to 4568, giving "" and "4568".
void TabulkaProtokolu::plocha(int r, int c, double vymera) {
    const int32_t m2 = cele_m2(vymera);
    text(r, c, vymera_ha(m2));
    text(r, c + 1, vymera_m2(m2));
}

void TabulkaProtokolu::nadpis(int r, const QString& t, int po_stlpec) {
    // The caption goes into each column up to po_stlpec of a merged row.
    text(r, 1, t);
    MSFlexGrid1.setMergeRow(r, true);
    for (int c = 1; c <= po_stlpec; ++c) text(r, c, t);
}

void TabulkaProtokolu::plna_ciara(int r) {
    // 150 dashes, centred in every column at size 12; kratka_ciara does the same from column 12
    // with 50 dashes under the part sums.
    const QString ciara(150, u'-');
    text(r, 0, ciara);
    MSFlexGrid1.setMergeRow(r, true);
    for (int c = 0; c < kStlpcovTabulky; ++c) {
        stred(r, c, ciara);
        MSFlexGrid1.setCellFontSize(r, c, 12);
    }
}

void TabulkaProtokolu::kratka_ciara(int r) {
    const QString ciara(50, u'-');
    text(r, 12, ciara);
    MSFlexGrid1.setMergeRow(r, true);
    for (int c = 12; c < kStlpcovTabulky; ++c) {
        stred(r, c, ciara);
        MSFlexGrid1.setCellFontSize(r, c, 12);
    }
}

void TabulkaProtokolu::polozka_vp(int r) {
    const QString rok = QString::number(v().vp_rok);
    // polozka below 1 prints " /" before the year.
    text(r, 0, polozka >= 1 ? QString::number(polozka) + u'/' + rok : QStringLiteral(" /") + rok);
    MSFlexGrid1.setCellAlignment(r, 0, Qt::AlignRight | Qt::AlignVCenter);
}

// Text of up to 12 characters goes in row r. Longer text is split after its last comma:
// "aaaa,bbbb,cccc,dddd" puts "aaaa,bbbb,cccc," in row r - 1 and "dddd" in row r, and the tail is
// cut to 12 characters. Without a comma only the message is shown.
void TabulkaProtokolu::mapove_listy(int r, const QString& listy, bool stred_delenych, const QString& hlaska) {
    if (listy.size() <= 12) {
        text(r, 4, listy);
        return;
    }
    const int ciarka = listy.lastIndexOf(u',');
    if (ciarka < 0) {
        sprava(hlaska, static_cast<int>(Ikona::Vykricnik));
        return;
    }
    text(r - 1, 4, listy.left(ciarka + 1));
    text(r, 4, listy.mid(ciarka + 1, 12));
    if (stred_delenych) {
        MSFlexGrid1.setCellAlignment(r - 1, 4, Qt::AlignCenter);
        MSFlexGrid1.setCellAlignment(r, 4, Qt::AlignCenter);
    }
}

// Fields go to columns as follows: 2 method to 6, 3 area to 7-8, 4 mark to 9, 5 area to 10-11.
// Reduction 8 goes to 12-13 of the row above in red, average 6 to 12-13, and correction 7 to 14.
// With do_suctov the rounded average and the raw correction are added to the block's running sums.
void TabulkaProtokolu::vypocet_parcely(int r, const RiadokVypoctu& l, bool do_suctov) {
    const QString m1 = l.pole(2);
    if (!l.prazdny()) stred(r, 6, m1 == u"Odp." ? QStringLiteral("Odpočítaním") : m1);
    plocha(r, 7, l.cele(3));
    if (!l.prazdny()) {
        const QString znacka = znacka_metody2(m1, l.pole(4));
        if (!znacka.isEmpty()) stred(r, 9, znacka);
    }
    plocha(r, 10, l.cele(5));
    // The ")" is added only when the second area printed something in column 11, so a blank second
    // area gets no bracket.
    if (ciselna_metoda(m1) && !MSFlexGrid1.TextMatrix(r, 11).trimmed().isEmpty())
        text(r, 11, MSFlexGrid1.TextMatrix(r, 11) + u')');
    plocha(r - 1, 12, l.cele(8));
    cervena(r - 1, 12);
    cervena(r - 1, 13);
    plocha(r, 12, l.cele(6));
    text(r, 14, text_opravy(l.hodnota(7)));
    if (do_suctov) {
        vp_sucet_priemer += l.cele(6);
        vp_sucet_oprava += l.hodnota(7);
    }
}

// ---- driver --------------------------------------------------------------

void TabulkaProtokolu::hlavicka_tabulky() {
    Grid& g = MSFlexGrid1;
    g.setCols(kStlpcovTabulky);
    g.zrus_zlucenia();
    // 25 rows are enough for the header and the caption rows; zostavenie_VP sets the full count
    // afterwards.
    g.setRows(25);
    g.Clear();
    g.setFixedRows(kHlavickaTabulky);
    g.setFixedCols(0);
    for (int c = 0; c < kStlpcovTabulky; ++c) g.setColWidth(c, QString::fromLatin1(kSirky[c]).toInt());
    g.setVolneZlucovanie(true);
    for (int c = 0; c < kStlpcovTabulky; ++c) {
        const QString r0 = c >= 1 && c <= 3 ? QStringLiteral("Doterajší stav") : c >= 4 ? QStringLiteral("Nový stav") : QString();
        g.setTextMatrix(0, c, r0);
        g.setCellFontBold(0, c, true);
        for (int r = 1; r <= 4; ++r) g.setTextMatrix(r, c, QString::fromUtf8(kHlavicka[r - 1][c]));
        for (int r = 0; r <= 4; ++r) g.setCellAlignment(r, c, Qt::AlignCenter);
    }
    // Row 3, the units row, stays unmerged.
    for (int r : {0, 1, 2, 4}) g.setMergeRow(r, true);
    g.setMergeRow(3, false);
}

bool TabulkaProtokolu::zostavenie_VP() {
    Grid& g = MSFlexGrid1;
    const Statement& s = v();
    // Redraw is off while the cells are written and is switched back on at the end of a successful
    // run.
    g.setRedraw(false);
    hlavicka_tabulky();
    // Every row the blocks may write exists before the first one is written.
    const int64_t rozpocet = 4LL * std::max(0, s.kn.pocet()) + 6LL * s.diely.pocet() + 6LL * s.ps.pocet() + 400;
    g.setRows(static_cast<int>(rozpocet));
    vp_aktual_riadok = 0;
    vp_sucet_priemer = vp_sucet_oprava = vp_sucet_vymera = 0;
    // Must come after the row count and before any block, since every lookup reads these indexes.
    priprav_indexy();

    const bool zpmz = ctx_.program.vp_tlac_zpmz != 0;
    // Any nonzero vp_tlac_zpmz moves the caption to row 5, but only the value 1 writes the ZPMZ
    // caption in row 6.
    nadpis(zpmz ? 5 : 6, QStringLiteral("Geometrický plán  číslo : ") + s.vp_cislo_gp);
    g.setRow(zpmz ? 5 : 6);
    if (ctx_.program.vp_tlac_zpmz == 1) {
        nadpis(6, QStringLiteral("ZPMZ číslo : ") + s.vp_cislo_zpmz);
        g.setRow(6);
    }
    Vypis_mapovych_listov();
    // An even row moves down 2 and an odd row moves down 1, so the first block always starts on an
    // even row: row 6 gives 8 and row 7 gives 8.
    g.setRow(g.Row() + (g.Row() % 2 == 0 ? 2 : 1));

    switch (s.vykaz_typ) {
    case vykaz_typ_totozny_nedielovat:
    case vykaz_typ_vyrovnanie_hranice:
        Stav_KN();
        break;
    case vykaz_typ_totozny_dielovat:
        Stav_KN_Diely();
        break;
    case vykaz_typ_netotozny_dielovat:
    case vykaz_typ_netotozny_aj_kn:
    case vykaz_typ_zjednoduseny:
    case vykaz_typ_zjednodusene_diely:
        Stav_Pravny();
        Stav_KN();
        break;
    default:
        sprava(QStringLiteral("Neznámy typ výkazu výmer."), static_cast<int>(Ikona::Vykricnik));
        return false;
    }

    // The closing caption goes two rows below the row the last block left current, and the grid is
    // cut off right after it.
    const int zaver = g.Row() + 2;
    nadpis(zaver,
           QStringLiteral("Vypočítal dňa   ") + s.vp_datum + QStringLiteral("    ") + s.vp_vypocital, 6);
    g.setRows(zaver + 1);
    vyfarbenie_tab();
    g.setRow(kHlavickaTabulky);
    g.setTopRow(kHlavickaTabulky);
    g.setRedraw(true);
    return true;
}

void TabulkaProtokolu::Vypis_mapovych_listov() {
    // Map sheets are listed only when vp_tlac_ml is 1 and at least one sheet line exists;
    // otherwise the current row is left as it was.
    if (ctx_.program.vp_tlac_ml != 1) return;
    const Statement& s = v();
    const int n = s.vp_mapove_listy.pocet();
    if (n <= 0) return;
    for (int i = 1; i <= n; ++i) {
        const QString& l = s.vp_mapove_listy[i];
        // Field 3 of an "M|number|abbreviation|reduction||" line, printed with two decimals.
        const QString zrazka = rt::Format(rt::Val(pole(l, 3)), QStringLiteral("#0.00"));
        nadpis(6 + i, QStringLiteral("List mapy číslo    ") + pole(l, 1) + QStringLiteral("   p = ") + zrazka +
                          QStringLiteral(" %"));
    }
    // Rows 7 to 6 + n hold the sheets. The current row becomes 6 + n, or 7 + n when n is odd: 3
    // sheets give row 10 and 2 sheets give row 8.
    MSFlexGrid1.setRow(6 + n + (n % 2 == 1 ? 1 : 0));
}

void TabulkaProtokolu::vyfarbenie_tab() {
    Grid& g = MSFlexGrid1;
    // Shades rows 7-8, 11-12, 15-16 and so on, down to the last row.
    for (int k = 7; k < g.Rows(); k += 4)
        for (int r = k; r <= k + 1 && r < g.Rows(); ++r)
            for (int c = 0; c < kStlpcovTabulky; ++c) g.setCellBackColor(r, c, kSedaTabulky);
}

// ---- KN block ------------------------------------------------------------

void TabulkaProtokolu::Stav_KN() {
    Grid& g = MSFlexGrid1;
    const Statement& s = v();
    const bool typ1 = s.vykaz_typ == vykaz_typ_totozny_nedielovat;
    // The block caption goes at the current row, moved by Posun_napisov, and the first parcel row
    // is two rows below it.
    int r = Posun_napisov(g.Row(), g.Rows());
    nadpis(r, typ1 ? QStringLiteral("Stav právny je totožný s registrom C KN ") : QStringLiteral("Stav podľa registra C KN "));
    r += 2;
    if (typ1) polozka_vp(r);

    bool prvy = true;
    double sucet_dot = 0, sucet_nov = 0;
    for (cyklus_i = 1; cyklus_i <= s.kn.pocet(); ++cyklus_i) {
        const KnRiadok& k = s.kn[cyklus_i];
        // The totals add every KN row, rounded row by row, including continuation rows that are
        // not shown.
        sucet_dot += rt::zaokruhli_parne(rt::Val(k.kn_vymera_dot));
        sucet_nov += rt::zaokruhli_parne(rt::Val(k.kn_vymera_nov));
        const double diel = rt::Val(k.kn_diel);
        // A continuation row (kn_diel 2 or more) is not shown; its area is already in the rounded
        // sum shown at the parcel's first row.
        if (diel >= 2) continue;
        if (!prvy) r += 2;
        prvy = false;
        text(r, 1, k.kn_parcela_dot);
        // A row with kn_diel above 0 shows the rounded sum of all rows of its former parcel; a row
        // with 0 shows its own rounded area.
        const double f = diel > 0 ? kn_dot_zaokr_.value(k.kn_parcela_dot) : rt::zaokruhli_parne(rt::Val(k.kn_vymera_dot));
        plocha(r, 2, f);
        text(r, 5, k.kn_parcela_nov);
        const double n = diel > 0 ? kn_nov_zaokr_.value(k.kn_parcela_nov) : rt::zaokruhli_parne(rt::Val(k.kn_vymera_nov));
        const int linka = riadok_kn(k.kn_parcela_nov, n);
        const RiadokVypoctu l = kn_riadok(linka);
        if (linka > 0) mapove_listy(r, l.pole(10), false, kDlhyList);
        // A former parcel with no new number and no calculation line, whose number is not a new
        // number anywhere in the KN table, is marked as ceasing.
        if (!k.kn_parcela_dot.isEmpty() && k.kn_parcela_nov.isEmpty() && linka == 0 &&
            !kn_nove_cisla_.contains(k.kn_parcela_dot)) {
            text(r, 5, k.kn_parcela_dot);
            text(r, 6, QStringLiteral("zaniká"));
        }
        // do_suctov is false here, because the totals row prints the program-wide averages and
        // corrections from ctx_.program instead.
        vypocet_parcely(r, l, false);
        plocha(r, 15, n);
        cervena(r, 15);
        cervena(r, 16);
    }
    plna_ciara(r + 1);
    r += 2;
    text(r, 1, QStringLiteral("Spolu:"));
    plocha(r, 2, sucet_dot);
    plocha(r, 15, sucet_nov);
    plocha(r, 12, ctx_.program.vp_celkom_priemerov);
    text(r, 14, text_opravy(rt::zaokruhli_parne(ctx_.program.vp_celkom_oprav)));
    // The totals row becomes current, so zostavenie_VP writes its closing caption two rows below
    // it.
    g.setRow(r);
}

// ---- part rows -----------------------------------------------------------

void TabulkaProtokolu::vypln_diel(int rdi, int arii) {
    const DielRiadok& d = v().diely[rdi];
    text(arii, 1, d.diel_od_parcely);
    // The part number goes in the row above the target parcel, prefixed "d" unless it is "celá".
    text(arii - 1, 5, d.diel_cislo == u"celá" ? d.diel_cislo : QStringLiteral("d") + d.diel_cislo);
    text(arii, 5, d.diel_k_parcele);
    // The part's line is taken by the same index as the part; zosynchronizuj keeps one line per
    // part, in part order.
    const RiadokVypoctu l = diel_riadok(rdi);
    if (rdi <= v().vp_riadky_diely.pocet()) mapove_listy(arii, l.pole(10), true, kDlhyList);
    const QString m1 = l.pole(2);
    stred(arii, 6, m1);
    plocha(arii, 7, l.cele(3));
    if (!l.pole(4).isEmpty()) {
        const QString znacka = znacka_metody2(m1, l.pole(4));
        if (!znacka.isEmpty()) stred(arii, 9, znacka);
    }
    plocha(arii, 10, l.cele(5));
    if (ciselna_metoda(m1) && !MSFlexGrid1.TextMatrix(arii, 11).trimmed().isEmpty())
        text(arii, 11, MSFlexGrid1.TextMatrix(arii, 11) + u')');
    plocha(arii - 1, 12, l.cele(8));
    cervena(arii - 1, 12);
    cervena(arii - 1, 13);
    plocha(arii, 12, l.cele(6));
    // Unlike vypocet_parcely, this adds the unrounded average; the area added is field 9, the
    // statement's area of the part.
    vp_sucet_priemer += l.hodnota(6);
    text(arii, 14, text_opravy_dielu(l.pole(7)));
    vp_sucet_oprava += l.hodnota(7);
    plocha(arii, 15, l.hodnota(9));
    vp_sucet_vymera += l.hodnota(9);
}

void TabulkaProtokolu::vypln_diel_od(int rdi, int arii) {
    const DielRiadok& d = v().diely[rdi];
    text(arii - 1, 5, d.diel_cislo == u"celá" ? d.diel_cislo : QStringLiteral("d") + d.diel_cislo);
    text(arii, 5, d.diel_k_parcele);
    const RiadokVypoctu l = diel_riadok(rdi);
    if (rdi <= v().vp_riadky_diely.pocet()) mapove_listy(arii, l.pole(10), true, kDlhyList + u' ');
    // An outgoing part shows no determinations, only this note in column 6, but it still adds its
    // average, correction and area to the remainder's sums.
    stred(arii, 6, QStringLiteral("z vyrovnania"));
    plocha(arii - 1, 12, l.cele(8));
    cervena(arii - 1, 12);
    cervena(arii - 1, 13);
    plocha(arii, 12, l.cele(6));
    vp_sucet_priemer += l.hodnota(6);
    text(arii, 14, text_opravy_dielu(l.pole(7)));
    vp_sucet_oprava += l.hodnota(7);
    plocha(arii, 15, l.hodnota(9));
    vp_sucet_vymera += l.hodnota(9);
}

// ---- remainder parcels ---------------------------------------------------

void TabulkaProtokolu::vyhladaj_ZP(const QString& hparc) {
    // Writes to the grid's current row, so callers must call setRow first. It also sets the member
    // cyklus_k, which the caller shares.
    const int r = MSFlexGrid1.Row();
    cyklus_k = prvy_riadok_kn(hparc);
    if (cyklus_k == 0) return;
    const RiadokVypoctu l = kn_riadok(cyklus_k);
    stred(r, 6, l.pole(2));
    plocha(r, 7, l.cele(3));
    mapove_listy(r, l.pole(10), false, kDlhyList);
}

void TabulkaProtokolu::Doplnenie_ZPar(int od_r, int po_r) {
    const Statement& s = v();
    QHash<QString, bool> zapisane;
    // Each call starts a fresh set of written parcels, so a parcel is written only once within one
    // call.
    for (cyklus_j = od_r; cyklus_j <= po_r; ++cyklus_j) {
        const PsRiadok& p = s.ps[cyklus_j];
        zbytkova_parcela(zapisane, p.ps_diel, p.ps_parcela_nov, p.ps_vymera_nov, ps_nov_sucet_);
    }
}

void TabulkaProtokolu::Doplnenie_ZPar2(int od_r, int po_r) {
    const Statement& s = v();
    QHash<QString, bool> zapisane;
    for (cyklus_j = od_r; cyklus_j <= po_r; ++cyklus_j) {
        const KnRiadok& k = s.kn[cyklus_j];
        zbytkova_parcela(zapisane, k.kn_diel, k.kn_parcela_nov, k.kn_vymera_nov, kn_nov_sucet_);
    }
}

void TabulkaProtokolu::zbytkova_parcela(QHash<QString, bool>& zapisane, const QString& diel, const QString& parcela,
                                        const QString& vymera, const QHash<QString, double>& sucty) {
    // A row with a part mark above 0 stands for its whole parcel and is written with the parcel's
    // summed area from sucty; any other row is written with its own area.
    const bool cely = rt::Val(diel) > 0;
    // A parcel on several rows handed over together is written once with
    // the sum of its rows; writing each row would count the area twice.
    if (cely && zapisane.contains(parcela)) return;
    if (cely) zapisane.insert(parcela, true);
    // Each row goes two rows lower, and its area is added to vp_sucet_vymera, so it joins the sum
    // row of the remainder being checked.
    vp_aktual_riadok += 2;
    const int g = vp_aktual_riadok;
    MSFlexGrid1.setRow(g);
    text(g, 5, parcela);
    const double b = cely ? sucty.value(parcela) : rt::Val(vymera);
    const RiadokVypoctu l = kn_riadok(riadok_kn(parcela, b));
    vypocet_parcely(g, l, true);
    plocha(g, 15, b);
    cervena(g, 15);
    cervena(g, 16);
    vp_sucet_vymera += b;
}

// ---- KN block with parts -------------------------------------------------

void TabulkaProtokolu::Stav_KN_Diely() {
    Grid& g = MSFlexGrid1;
    const Statement& s = v();
    // The sums are reset here as well, because the part rows below add to them before any sum row
    // resets them.
    vp_sucet_priemer = vp_sucet_oprava = vp_sucet_vymera = 0;
    double spolu_dot = 0, spolu_nov = 0;
    const int r0 = g.Row();
    vp_aktual_riadok = r0 + 2;
    nadpis(r0, QStringLiteral("Výpočet a vyrovnanie dielov"));
    polozka_vp(r0 + 2);

    bool suctovy = false;
    for (cyklus_i = 1; cyklus_i <= s.kn.pocet(); ++cyklus_i) {
        const QString& nova = s.kn[cyklus_i].kn_parcela_nov;
        // A new parcel on several rows is listed with its parts once, at its
        // first row; listing it again would count its parts twice.
        if (nova.isEmpty() || kn_nove_cisla_.value(nova) != cyklus_i) continue;
        const auto it = diely_k_.constFind(nova);
        // A new parcel with no incoming parts writes nothing in this section.
        if (it == diely_k_.cend()) continue;
        for (int k : *it) {
            cyklus_j = k;
            vypln_diel(cyklus_j, vp_aktual_riadok);
            vp_aktual_riadok += 2;
        }
        // The full line goes one row above the sum row: with parts at rows 22 and 24, the line is
        // at 25, the sum row at 26 and the next parcel starts at 30.
        vp_aktual_riadok -= 1;
        plna_ciara(vp_aktual_riadok);
        vp_aktual_riadok += 1;
        const int r = vp_aktual_riadok;
        text(r, 5, nova);
        g.setRow(r);
        vyhladaj_ZP(nova);
        plocha(r, 12, vp_sucet_priemer);
        const double opr = rt::zaokruhli_parne(vp_sucet_oprava);
        // A correction sum that rounds to 0 is left blank here, while Stav_Pravny prints it.
        text(r, 14, opr == 0 ? QString() : rt::CStr(opr));
        plocha(r, 15, vp_sucet_vymera);
        cervena(r, 15);
        cervena(r, 16);
        vp_aktual_riadok += 4;
        vp_sucet_priemer = vp_sucet_oprava = vp_sucet_vymera = 0;
        suctovy = true;
    }

    // A remainder row has a former number, is not a continuation row and has outgoing parts; its
    // new number is either empty or has no incoming parts.
    auto zbytkovy = [&](const KnRiadok& k) {
        if (k.kn_parcela_dot.isEmpty() || rt::Val(k.kn_diel) >= 2) return false;
        if (!diely_od_.contains(k.kn_parcela_dot)) return false;
        return k.kn_parcela_nov.isEmpty() || !diely_k_.contains(k.kn_parcela_nov);
    };
    bool ma_zbytok = false;
    for (int k = 1; k <= s.kn.pocet() && !ma_zbytok; ++k) ma_zbytok = zbytkovy(s.kn[k]);
    if (!ma_zbytok) {
        // Without any sum row the block stays on its caption row, so the
        // closing line below it overwrites nothing.
        g.setRow(suctovy ? vp_aktual_riadok - 4 : r0);
        return;
    }

    // Posun_napisov may move the section caption two rows lower at the fixed rows it checks.
    vp_aktual_riadok = Posun_napisov(vp_aktual_riadok, g.Rows());
    nadpis(vp_aktual_riadok, QStringLiteral("Výpočet zbytkových parciel"));
    vp_aktual_riadok += 2;

    for (cyklus_i = 1; cyklus_i <= s.kn.pocet(); ++cyklus_i) {
        const KnRiadok& k = s.kn[cyklus_i];
        if (!zbytkovy(k)) continue;
        const int p = vp_aktual_riadok;
        const bool cely = rt::Val(k.kn_diel) > 0;
        text(p, 1, k.kn_parcela_dot);
        // A row with a part mark above 0 uses the plain sums of all rows of the parcel; otherwise
        // it uses the row's own area.
        const double f = cely ? kn_dot_sucet_.value(k.kn_parcela_dot) : rt::Val(k.kn_vymera_dot);
        plocha(p, 2, f);
        spolu_dot += f;
        text(p, 5, k.kn_parcela_nov);
        const double n = cely ? kn_nov_sucet_.value(k.kn_parcela_nov) : rt::Val(k.kn_vymera_nov);
        const int linka = riadok_kn(k.kn_parcela_nov, n);
        const RiadokVypoctu l = kn_riadok(linka);
        if (k.kn_parcela_nov.isEmpty() && linka == 0 && !kn_nove_cisla_.contains(k.kn_parcela_dot)) {
            text(p, 5, k.kn_parcela_dot);
            text(p, 6, QStringLiteral("zaniká"));
        }
        if (linka > 0) mapove_listy(p, l.pole(10), true, kDlhyList);
        vypocet_parcely(p, l, true);
        plocha(p, 15, n);
        cervena(p, 15);
        cervena(p, 16);
        vp_sucet_vymera += n;

        double d = 0;
        const std::vector<int>& odchadzajuce = diely_od_[k.kn_parcela_dot];
        for (int x : odchadzajuce) d += rt::Val(s.diely[x].diel_vymera);
        const double a = rt::Val(k.kn_vymera_dot);
        // Compared with the row's own former area a, not f. When a differs from parts plus
        // remainder, the following KN rows' new areas are added in order until they match exactly
        // or overshoot. Example: a = 1000, parts d = 300, own new area 500, next row 200: 500 +
        // 300 + 200 = 1000, so row i + 1 is appended as a further remainder.
        if (a != d + vp_sucet_vymera) {
            double t = vp_sucet_vymera;
            for (cyklus_k = cyklus_i + 1; cyklus_k <= s.kn.pocet(); ++cyklus_k) {
                const double nova = rt::Val(s.kn[cyklus_k].kn_vymera_nov);
                const double x = t + d + nova;
                if (x == a) {
                    // Appends rows i + 1 to k and adds their areas to vp_sucet_vymera; if the rows
                    // run out with no match or overshoot, nothing happens.
                    Doplnenie_ZPar2(cyklus_i + 1, cyklus_k);
                    break;
                }
                if (x > a) {
                    sprava(QStringLiteral("Nemožno zostaviť výpočet parcely  ") + k.kn_parcela_dot +
                               QStringLiteral("  !!! (chybne zadané údaje alebo nesúlad vo výmerách) "),
                           static_cast<int>(Ikona::Informacia));
                    break;
                }
                t += nova;
            }
        }
        vp_aktual_riadok += 2;
        for (int x : odchadzajuce) {
            cyklus_j = x;
            vypln_diel_od(cyklus_j, vp_aktual_riadok);
            vp_aktual_riadok += 2;
        }
        kratka_ciara(vp_aktual_riadok - 1);
        const int sr = vp_aktual_riadok;
        plocha(sr, 12, vp_sucet_priemer);
        const double opr = rt::zaokruhli_parne(vp_sucet_oprava);
        text(sr, 14, opr == 0 ? QString() : rt::CStr(opr));
        plocha(sr, 15, vp_sucet_vymera);
        spolu_nov += vp_sucet_vymera;
        // vp_sucet_vymera now holds the remainder areas plus the outgoing part areas added by
        // vypln_diel_od, so the former area must equal all of them.
        if (a != vp_sucet_vymera)
            sprava(QStringLiteral("Chyba u zbytkovej parcely p.č.  ") + k.kn_parcela_dot +
                       QStringLiteral(" . Výmera doterajšieho stavu parcely nie je totožná so súčtom výmer dielov a "
                                      "prípadne zbytkových parciel !"),
                   static_cast<int>(Ikona::Vykricnik));
        vp_aktual_riadok += 4;
        vp_sucet_priemer = vp_sucet_oprava = vp_sucet_vymera = 0;
    }
    // Last sum row + 4 - 3 puts the full line one row under the last sum row, with "Spolu" below
    // it.
    vp_aktual_riadok -= 3;
    plna_ciara(vp_aktual_riadok);
    vp_aktual_riadok += 1;
    stred(vp_aktual_riadok, 1, QStringLiteral("Spolu:"));
    plocha(vp_aktual_riadok, 15, spolu_nov);
    plocha(vp_aktual_riadok, 2, spolu_dot);
    g.setRow(vp_aktual_riadok);
    if (spolu_dot != spolu_nov)
        sprava(QStringLiteral("Chyba v koncových súčtoch u zbytkových parciel ! \nDoterajší stav : ") + rt::Str(spolu_dot) +
                   QStringLiteral(" m2\nNový stav : ") + rt::Str(spolu_nov) + QStringLiteral(" m2"),
               static_cast<int>(Ikona::Informacia));
}

// ---- legal-state block ---------------------------------------------------

void TabulkaProtokolu::Stav_Pravny() {
    Grid& g = MSFlexGrid1;
    const Statement& s = v();
    vp_sucet_priemer = vp_sucet_oprava = vp_sucet_vymera = 0;
    double spolu_dot = 0, spolu_nov = 0;
    const int r0 = g.Row();
    vp_aktual_riadok = r0 + 2;
    nadpis(r0, QStringLiteral("Výpočet a vyrovnanie dielov"));
    polozka_vp(r0 + 2);

    for (cyklus_i = 1; cyklus_i <= s.kn.pocet(); ++cyklus_i) {
        const QString& nova = s.kn[cyklus_i].kn_parcela_nov;
        if (nova.isEmpty() || kn_nove_cisla_.value(nova) != cyklus_i) continue;
        const auto it = diely_k_.constFind(nova);
        if (it == diely_k_.cend()) continue;
        for (int k : *it) {
            cyklus_j = k;
            vypln_diel(cyklus_j, vp_aktual_riadok);
            vp_aktual_riadok += 2;
        }
        vp_aktual_riadok -= 1;
        plna_ciara(vp_aktual_riadok);
        vp_aktual_riadok += 1;
        const int r = vp_aktual_riadok;
        text(r, 5, nova);
        g.setRow(r);
        vyhladaj_ZP(nova);
        plocha(r, 12, vp_sucet_priemer);
        // Here the correction is printed even when it rounds to 0.
        text(r, 14, rt::CStr(rt::zaokruhli_parne(vp_sucet_oprava)));
        plocha(r, 15, vp_sucet_vymera);
        cervena(r, 15);
        cervena(r, 16);
        vp_aktual_riadok += 4;
        vp_sucet_priemer = vp_sucet_oprava = vp_sucet_vymera = 0;
    }
    // With no parcel written, aktual - 2 is r0, the caption row.
    g.setRow(vp_aktual_riadok - 2);

    // Parts of a legal row: from its former parcel, of its kind of legal
    // state; continuation rows have none of their own.
    bool diel_bez_ciela = false;
    // True when any part has an empty target parcel; vylucena uses it.
    for (int k = 1; k <= s.diely.pocet(); ++k) diel_bez_ciela = diel_bez_ciela || s.diely[k].diel_k_parcele.isEmpty();
    auto odchadzajuce = [&](const PsRiadok& p) {
        std::vector<int> vysledok;
        // Continuation rows (ps_diel 2 or more) have no outgoing parts; the rest take only parts
        // from their former parcel whose diel_typ_ps equals the row's ps_typ.
        if (rt::Val(p.ps_diel) >= 2) return vysledok;
        const auto it = diely_od_.constFind(p.ps_parcela_dot);
        if (it == diely_od_.cend()) return vysledok;
        for (int k : *it)
            if (s.diely[k].diel_typ_ps == p.ps_typ) vysledok.push_back(k);
        return vysledok;
    };
    // An LV "C" row with a former number, no remainder number while parts
    // without a target parcel exist is left out, both when deciding whether
    // the section is written and row by row.
    auto vylucena = [&](const PsRiadok& p) {
        return p.ps_typ == ps_typ_lv_c && !p.ps_parcela_dot.isEmpty() && p.ps_parcela_nov.isEmpty() && diel_bez_ciela;
    };
    auto kvalifikuje = [&](const PsRiadok& p) { return !vylucena(p) && !odchadzajuce(p).empty(); };
    bool ma_zbytok = false;
    for (int j = 1; j <= s.ps.pocet() && !ma_zbytok; ++j) ma_zbytok = kvalifikuje(s.ps[j]);
    // With no qualifying row the method returns here and the section caption is not written.
    if (!ma_zbytok) return;

    vp_aktual_riadok = Posun_napisov(vp_aktual_riadok, g.Rows());
    nadpis(vp_aktual_riadok, QStringLiteral("Výpočet zbytkových parciel"));
    vp_aktual_riadok += 2;

    for (cyklus_i = 1; cyklus_i <= s.ps.pocet(); ++cyklus_i) {
        const PsRiadok& p = s.ps[cyklus_i];
        if (vylucena(p)) continue;
        const std::vector<int> diely = odchadzajuce(p);
        if (diely.empty()) continue;
        const int gr = vp_aktual_riadok;
        const bool cely = rt::Val(p.ps_diel) > 0;
        text(gr, 1, p.ps_parcela_dot);
        // A row with a part mark above 0 uses the sums of all rows of the parcel, for both the
        // former and the new area.
        const double f = cely ? ps_dot_sucet_.value(p.ps_parcela_dot) : rt::Val(p.ps_vymera_dot);
        plocha(gr, 2, f);
        spolu_dot += f;
        text(gr, 5, p.ps_parcela_nov);
        const double n = cely ? ps_nov_sucet_.value(p.ps_parcela_nov) : rt::Val(p.ps_vymera_nov);
        const int linka = riadok_ps(p.ps_parcela_nov, n);
        const RiadokVypoctu l = ps_riadok(linka);
        if (linka > 0) mapove_listy(gr, l.pole(10), false, kDlhyList);
        if (p.ps_parcela_nov.isEmpty() && !p.ps_parcela_dot.isEmpty() && linka == 0 &&
            !ps_nove_cisla_.contains(p.ps_parcela_dot)) {
            text(gr, 5, p.ps_parcela_dot);
            text(gr, 6, QStringLiteral("zaniká"));
        }
        vypocet_parcely(gr, l, true);
        plocha(gr, 15, n);
        cervena(gr, 15);
        cervena(gr, 16);
        vp_sucet_vymera += n;

        double d = 0;
        for (int k : diely) d += rt::Val(s.diely[k].diel_vymera);
        // Compared with f, which may be a summed former area. An excess is reported at once. A
        // shortfall walks the following legal-state rows, adding their new areas until they match
        // exactly (the rows are appended as remainders) or overshoot (reported).
        if (d + vp_sucet_vymera != f) {
            const QString m1 = QStringLiteral("Nemožno zostaviť výpočet parcely  ") + p.ps_parcela_dot +
                               QStringLiteral("  !!! (chybne zadané údaje alebo nesúlad vo výmerách) ");
            if (d + vp_sucet_vymera > f) {
                sprava(m1, static_cast<int>(Ikona::Informacia));
            } else {
                double a = vp_sucet_vymera;
                for (cyklus_k = cyklus_i + 1; cyklus_k <= s.ps.pocet(); ++cyklus_k) {
                    const double nova = rt::Val(s.ps[cyklus_k].ps_vymera_nov);
                    const double t = a + d + nova;
                    if (t == f) {
                        Doplnenie_ZPar(cyklus_i + 1, cyklus_k);
                        break;
                    }
                    if (t > f) {
                        sprava(m1, static_cast<int>(Ikona::Informacia));
                        break;
                    }
                    a += nova;
                }
            }
        }
        vp_aktual_riadok += 2;
        for (int k : diely) {
            cyklus_j = k;
            vypln_diel_od(cyklus_j, vp_aktual_riadok);
            vp_aktual_riadok += 2;
        }
        kratka_ciara(vp_aktual_riadok - 1);
        const int sr = vp_aktual_riadok;
        plocha(sr, 12, vp_sucet_priemer);
        text(sr, 14, rt::CStr(rt::zaokruhli_parne(vp_sucet_oprava)));
        plocha(sr, 15, vp_sucet_vymera);
        spolu_nov += vp_sucet_vymera;
        vp_sucet_priemer = vp_sucet_oprava = vp_sucet_vymera = 0;
        vp_aktual_riadok += 4;
    }
    // The full line goes one row under the last sum row, and "Spolu" goes on the row after it.
    vp_aktual_riadok -= 3;
    plna_ciara(vp_aktual_riadok);
    vp_aktual_riadok += 1;
    stred(vp_aktual_riadok, 1, QStringLiteral("Spolu:"));
    plocha(vp_aktual_riadok, 15, spolu_nov);
    plocha(vp_aktual_riadok, 2, spolu_dot);
    if (spolu_dot != spolu_nov)
        sprava(QStringLiteral("Chyba v koncových súčtoch u zbytkových parciel ! \nDoterajší stav : ") + rt::Str(spolu_dot) +
                   QStringLiteral(" m2\nNový stav : ") + rt::Str(spolu_nov) + QStringLiteral(" m2"),
               static_cast<int>(Ikona::Informacia));
    // Leaves the current row four below "Spolu", and the next block or closing caption starts from
    // there.
    vp_aktual_riadok += 4;
    g.setRow(vp_aktual_riadok);
}

}  // namespace vp
