/*
 * Fills the grids of the ISKN viewer from the hidden tables of IsknData. Seven page grids show
 * register C and E parcels a page at a time. obnova walks riadok_databazy over kRiadkovStrany
 * records and calls udaje_tab or udaje_tab_E for the grid's current row; these split the parcel
 * code and turn land-kind and subculture codes into names. Buildings, flats and the evidence sheet
 * come from HFG5, HFG8, HFG3 and HFG1, whose rows for one LV or EL number are found with
 * prvy_riadok_od. aktivna_tabulka chooses the page grid that every page routine writes to, so it
 * must be set before they are called.
 */
#include "iskn/iskn_pohlad.h"

#include "document/code_lists.h"
#include "document/routines.h"
#include "iskn/nacitanie_dbf.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/program_folder.h"
#include "platform/runtime.h"
#include "program/app_context.h"

#include <QStringList>
#include <algorithm>
#include <functional>

namespace {

const Qt::Alignment kStred = Qt::AlignCenter;
const Qt::Alignment kVlavo = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment kVpravo = Qt::AlignRight | Qt::AlignVCenter;

// Headings and widths (twips) of the page grids.
const std::array<const char*, kStlpcovStrany> kHlavickyStrany = {
    "Parcelné č.", "Podl.", "D",     "Výmera",      "Dp",         "Pk",          "S.č.", "EL",
    "LV",          "Umiestn.", "Pvz", "L.m.", "Prv", "Druh pozem.", "Podkultúra", "Pôvodné k.ú."};
const std::array<int, kStlpcovStrany> kSirkyStrany = {1050, 550, 280, 950, 400, 670, 600, 700,
                                                      700,  1000, 750, 800, 400, 1400, 1400, 2000};

// Captions and widths of the two buildings grids (the last column of the LV
// view's grid is wider).
const std::array<const char*, 10> kHlavickyStavieb = {"Číslo parcely", "Podl.", "Diel", "Výmera", "Súp.č.",
                                                      "Pk",            "EL",    "LV",   "Pvz",    "Druh stavby"};
const std::array<int, 10> kSirkyStavieb = {1200, 550, 400, 1050, 700, 700, 700, 700, 800, 5800};

// Captions, widths and hidden columns of the flats grid.
struct StlpecBytov {
    const char* hlavicka;
    int sirka;
};
const std::array<StlpecBytov, 8> kStlpceBytov = {{{"Por.číslo", 1200},
                                                  {"Číslo vchodu", 2000},
                                                  {"Číslo poschodia", 2000},
                                                  {"Číslo bytu", 2000},
                                                  {"Spoluvlastnícky podiel", 2300},
                                                  {"VYM", 1500},
                                                  {"Číslo LV", 1200},
                                                  {"PVZ", 1400}}};

// Hidden-table columns of the register C and E rows.
struct StlpceRegistra {
    int vymera, druh, podkultura, supisne, el, lv, umiestnenie, pvz, lm, prv;
};
// Register E keeps each of these fields one column to the right of register C, because its column
// 1 holds the order number of the territory of origin.
constexpr StlpceRegistra kStlpceC{1, 3, 5, 7, 8, 9, 11, 12, 14, 15};
constexpr StlpceRegistra kStlpceE{2, 4, 6, 8, 9, 10, 12, 13, 15, 16};

// Only the exact text "0" is blanked; "0.0" or " 0" stay as they are.
QString prazdne_ak_nula(const QString& text) { return text == QStringLiteral("0") ? QString() : text; }

// A number typed or shown as text, taken as a whole number.
double cele_cislo(const QString& text) { return rt::zaokruhli_parne(rt::Val(text)); }

}  // namespace

// Splits the code by position from the right: the last character is the part, the three before it
// are the sub-number, and the rest is the stem. "1234005" gives stem "123", sub-number
// CStr(Val("400")) = "400" and part "5"; "00012" gives "0", "1" and "2".
CastiKodu rozdel_kod_parcely(const QString& kod) {
    const int n = static_cast<int>(kod.size());
    CastiKodu c;
    c.kmen = kod.left(std::max(0, n - 4));
    const int od = std::max(0, n - 4);
    c.podlomenie = rt::CStr(rt::Val(kod.mid(od, std::max(0, n - 1 - od))));
    c.diel = n > 0 ? kod.right(1) : QString();
    return c;
}

QString polozka_vykazu_zmien(const QString& text) {
    if (text.isEmpty()) return text;
    // Puts a slash before the last two characters: "12345" becomes "123/45". A text of one or two
    // characters gets a leading slash, so "45" becomes "/45".
    return text.left(std::max<qsizetype>(0, text.size() - 2)) + u'/' + text.right(2);
}

IsknPohlad::IsknPohlad(AppContext& ctx, IsknData& data) : ctx_(ctx), data_(data) {}

Grid& IsknPohlad::stranka(int i) {
    // Page numbers 1 to 7 index MSFlexGrid3 as they are; any other number raises kChybaIndex.
    if (i < 1 || i > 7) throw rt::RuntimeError(rt::kChybaIndex);
    return MSFlexGrid3[static_cast<size_t>(i)];
}

void IsknPohlad::napis(Grid& g, int r, int c, const QString& text, int64_t farba, Qt::Alignment zarovnanie) {
    g.setTextMatrix(r, c, text);
    // A negative colour or an empty alignment leaves the cell's current setting unchanged.
    if (farba >= 0) g.setCellForeColor(r, c, farba);
    if (zarovnanie != Qt::Alignment()) g.setCellAlignment(r, c, zarovnanie);
}

void IsknPohlad::nastav() {
    for (int i = 1; i <= 7; ++i) {
        Grid& g = stranka(i);
        g.Clear();
        g.setCols(kStlpcovStrany);
        g.setFixedCols(0);
        // Page 1 gets a header row and kRiadkovStrany rows for paging, pages 4 to 6 only a header
        // row, and the other pages start with no rows at all.
        if (i == 1) {
            g.setRows(kRiadkovStrany + 1);
            g.setFixedRows(1);
        } else if (i >= 4 && i <= 6) {
            g.setRows(1);
            g.setFixedRows(1);
        } else {
            g.setRows(0);
            g.setFixedRows(0);
        }
        for (int c = 0; c < kStlpcovStrany; ++c) g.setColWidth(c, kSirkyStrany[static_cast<size_t>(c)]);
    }
    for (Grid* g : {&MSFlexGrid8, &MSFlexGrid11}) {
        g->setCols(static_cast<int>(kHlavickyStavieb.size()));
        g->setRows(1);
        g->setFixedRows(1);
        g->setFixedCols(0);
        for (int c = 0; c < g->Cols(); ++c) g->setColWidth(c, kSirkyStavieb[static_cast<size_t>(c)]);
    }
    // The LV view's grid gets a wider last column than the 5800 twips set in the loop.
    MSFlexGrid11.setColWidth(9, 6800);
    MSFlexGrid7.setRows(1);
    MSFlexGrid7.setFixedRows(1);
    MSFlexGrid7.setFixedCols(0);
    MSFlexGrid17.setRows(1);
    MSFlexGrid17.setFixedRows(1);
    MSFlexGrid17.setFixedCols(0);
    // hlavicka_tabulky writes to the page chosen by aktivna_tabulka and needs row 0, so headings
    // are written here only on pages 4 to 6, which have that row; the page is then set back to 1.
    for (int i = 4; i <= 6; ++i) {
        aktivna_tabulka = i;
        hlavicka_tabulky();
    }
    aktivna_tabulka = 1;
    hlavicka_vlastnik();
    hlavicka_stavby();
    hlavicka_vlastnici();
}

// ---------------------------------------------------------------------------
// Register pages

void IsknPohlad::hlavicka_tabulky() {
    Grid& g = stranka(aktivna_tabulka);
    g.Clear();
    // Column 0 keeps its default alignment, and the other headings are centred.
    napis(g, 0, 0, QString::fromUtf8(kHlavickyStrany[0]));
    for (int c = 1; c < kStlpcovStrany; ++c) napis(g, 0, c, QString::fromUtf8(kHlavickyStrany[static_cast<size_t>(c)]), -1, kStred);
}

namespace {

// The cells of one register row common to C and E, from the area on; the
// cells are written in this order, so a failure leaves those before it.
void napis_udaje_registra(const IsknTabulka& t, int riadok, const StlpceRegistra& s, int64_t& vymera,
                          const AppContext& ctx, const QStringList& podkultury,
                          const std::function<void(int, const QString&, int64_t, Qt::Alignment)>& napis) {
    const QString plocha = t.TextMatrix(riadok, s.vymera);
    napis(3, plocha, -1, {});
    // The running total comes in by reference: udaje_tab adds to vymera_spolu_c and udaje_tab_E
    // adds to vymera_spolu_e.
    vymera = pripocitaj_vymeru(vymera, plocha);

    const QString druh = t.TextMatrix(riadok, s.druh);
    napis(4, druh, farby::kTmavoZelena, {});
    QString nazov = QStringLiteral("???????");
    // Codes are compared as text against QString::number, so "03" does not match code 3. A later
    // match overwrites an earlier one, and the name is taken from index i + 1 of the name list.
    for (size_t i = 0; i < kDruhyPozemkov.size(); ++i)
        if (druh == QString::number(kDruhyPozemkov[i].kod)) nazov = ctx.kody.kod_nazvy_druhov_pozemkov[i + 1];
    napis(13, nazov, -1, kStred);

    const QString podkultura = t.TextMatrix(riadok, s.podkultura);
    napis(5, podkultura, farby::kTmavoZelena, {});
    QString text = QStringLiteral("???????");
    // With no list the code is not looked at at all.
    if (!podkultury.isEmpty()) {
        const double kod = rt::CDbl(podkultura);
        for (const QString& l : podkultury) {
            // With 1-based Mid, a list line holds the code in characters 1 to 5 and the name in
            // characters 7 to 36; the first line whose code equals the cell's value wins.
            if (rt::Val(rt::Mid(l, 1, 5)) == kod) {
                text = rt::Trim(rt::Mid(l, 7, 30));
                break;
            }
        }
    }
    napis(14, text, -1, kStred);

    const QString supisne = t.TextMatrix(riadok, s.supisne);
    // The house number is blanked when its numeric value is 0.
    napis(6, rt::CDbl(supisne) == 0 ? QString() : supisne, -1, {});
    napis(7, t.TextMatrix(riadok, s.el), farby::kModra, {});
    napis(8, t.TextMatrix(riadok, s.lv), farby::kCervena, {});
    const QString umiestnenie = t.TextMatrix(riadok, s.umiestnenie);
    napis(9,
          umiestnenie == QStringLiteral("1")   ? QStringLiteral("Intravilán")
          : umiestnenie == QStringLiteral("2") ? QStringLiteral("Extravilán")
                                               : QStringLiteral("????"),
          -1, kStred);
    napis(10, t.TextMatrix(riadok, s.pvz), -1, {});
    napis(11, t.TextMatrix(riadok, s.lm), -1, {});
    napis(12, prazdne_ak_nula(t.TextMatrix(riadok, s.prv)), farby::kPurpurova, kStred);
}

// The parcel number of a register C or E row in the first three columns:
// stem, sub-number and part of its code (empty when 0). A code has at least
// the four digits of sub-number and part.
template <typename Pis>
void napis_cislo_parcely(const QString& kod, const Pis& pis) {
    // A code shorter than four characters raises kChybaArgument before any cell of the row is
    // written.
    if (kod.size() < 4) throw rt::RuntimeError(rt::kChybaArgument);
    const CastiKodu k = rozdel_kod_parcely(kod);
    pis(0, k.kmen, -1, {});
    pis(1, prazdne_ak_nula(k.podlomenie), -1, {});
    pis(2, prazdne_ak_nula(k.diel), -1, {});
}

}  // namespace

void IsknPohlad::udaje_tab() {
    Grid& g = stranka(aktivna_tabulka);
    const IsknTabulka& t = data_.HFG1;
    try {
        // A page may run past the last record; grid rows beyond it are left untouched.
        if (riadok_databazy > t.Rows() - 1) return;
        // Writes to the grid's current row, which obnova or evidencny_list sets beforehand.
        const int r = g.Row();
        const auto pis = [&](int c, const QString& text, int64_t farba, Qt::Alignment z) { napis(g, r, c, text, farba, z); };
        napis_cislo_parcely(t.TextMatrix(riadok_databazy, 0), pis);
        napis_udaje_registra(t, riadok_databazy, kStlpceC, vymera_spolu_c, ctx_, data_.podkultury, pis);
    } catch (const rt::RuntimeError& e) {
        ctx_.spravy().msgbox(QStringLiteral("Vznikla chyba č.: ") + QString::number(e.cislo()) +
                                 QStringLiteral(" . Údaje databázy neobsahujú predpokladaný typ údajov ! "),
                             Ikona::Kriticka, QStringLiteral("Obnova údajov tabuľky"));
    }
}

void IsknPohlad::udaje_tab_E() {
    Grid& g = stranka(aktivna_tabulka);
    const IsknTabulka& t = data_.HFG2;
    try {
        if (riadok_databazy > t.Rows() - 1) return;
        const int r = g.Row();
        const auto pis = [&](int c, const QString& text, int64_t farba, Qt::Alignment z) { napis(g, r, c, text, farba, z); };
        napis_cislo_parcely(t.TextMatrix(riadok_databazy, 0), pis);
        // The territory of origin by its order number; the last match stands.
        // Only a DBF table of register E holds that number in column 1.
        const int poradie = rt::CInt(rt::Val(t.TextMatrix(riadok_databazy, 1)));
        if (poradie >= 1 && data_.zdroj_ep == IsknZdroj::Dbf) {
            // The count is bounded by both lists' sizes as well as povodne_ku_pocet, so the index
            // stays inside both lists whatever povodne_ku_pocet says.
            const int n = std::min<int>(data_.povodne_ku_pocet,
                                        static_cast<int>(std::min(data_.povodne_ku_poradie.size(), data_.povodne_ku_nazvy.size())));
            for (int i = 0; i < n; ++i)
                if (rt::Val(data_.povodne_ku_poradie[i]) == poradie) pis(15, data_.povodne_ku_nazvy[i], -1, {});
        }
        napis_udaje_registra(t, riadok_databazy, kStlpceE, vymera_spolu_e, ctx_, data_.podkultury, pis);
    } catch (const rt::RuntimeError& e) {
        ctx_.spravy().msgbox(QStringLiteral("Vznikla chyba č. : ") + QString::number(e.cislo()), Ikona::Kriticka,
                             QStringLiteral("Udaje tabulky ''E''"));
    }
}

template <typename Riadok>
void IsknPohlad::obnova(int zaciatok, Riadok udaje) {
    Grid& g = stranka(aktivna_tabulka);
    g.setRedraw(false);
    hlavicka_tabulky();
    // A page never begins before the first record: row 0 holds the field names.
    riadok_databazy = std::max(zaciatok, 1) - 1;
    for (int r = 1; r <= kRiadkovStrany; ++r) {
        ++riadok_databazy;
        g.setRow(r);
        (this->*udaje)();
    }
    g.setRedraw(true);
    g.setRow(0);
}

void IsknPohlad::obnova_tabulky() {
    Grid& g = stranka(aktivna_tabulka);
    try {
        obnova(zaciatok_strany_c, &IsknPohlad::udaje_tab);
    } catch (...) {
        // obnova leaves redraw off when an exception escapes, so it is turned back on before
        // rethrowing.
        g.setRedraw(true);
        throw;
    }
}

void IsknPohlad::obnova_tabulky_E() {
    Grid& g = stranka(aktivna_tabulka);
    try {
        obnova(zaciatok_strany_e, &IsknPohlad::udaje_tab_E);
    } catch (const rt::RuntimeError& e) {
        g.setRedraw(true);
        ctx_.spravy().msgbox(QStringLiteral("Vznikla chyba č. : ") + QString::number(e.cislo()), Ikona::Kriticka,
                             QStringLiteral("Obnova tabulky ''E''"));
    }
}

// Reads the code list file on every call. A missing or unreadable file, or an unknown code, is
// reported in a message box and gives an empty string; code 0 gives an empty string with no
// message.
QString IsknPohlad::Podkult_ISKN(int32_t kod) {
    if (kod == 0) return {};
    const ProgramFolder& p = ctx_.priecinok();
    QStringList riadky;
    bool precitany = p.existuje(kSuborKodyIskn1);
    if (precitany) {
        try {
            riadky = citaj_zoznam(ctx_, kSuborKodyIskn1);
        } catch (const rt::RuntimeError&) {
            precitany = false;
        }
    }
    if (!precitany) {
        ctx_.spravy().msgbox(QStringLiteral(" Súbor  ''") + p.subor(kSuborKodyIskn1) + QStringLiteral("''  nebol nájdený !"),
                             Ikona::Kriticka, kTitulokSprava);
        return {};
    }
    for (const QString& l : riadky)
        if (rt::Val(rt::Mid(l, 1, 5)) == kod) return rt::CStr(kod) + QStringLiteral("  -  ") + rt::Trim(rt::Mid(l, 6, 550));
    ctx_.spravy().msgbox(QStringLiteral("V zozname podkultúr nebol nájdený druh pozemku s kódom  ") + rt::CStr(kod) +
                             QStringLiteral("  !!"),
                         Ikona::Kriticka, kTitulokSprava);
    return {};
}

// ---------------------------------------------------------------------------
// Buildings, flats, name search, evidence sheet

void IsknPohlad::riadok_stavby(Grid& g, int r, int riadok, bool pre_lv) {
    const IsknTabulka& t = data_.HFG5;
    // Column 3 of HFG5 holds the parcel code; unlike the register pages, a code shorter than four
    // characters is not rejected here.
    const CastiKodu k = rozdel_kod_parcely(t.TextMatrix(riadok, 3));
    napis(g, r, 0, k.kmen);
    napis(g, r, 1, prazdne_ak_nula(k.podlomenie));
    napis(g, r, 2, prazdne_ak_nula(k.diel));
    // The LV grid takes the area from column 5 and the full list from column 6; in the same way,
    // column 8 shows hidden column 8 or the change-record item of column 10.
    napis(g, r, 3, prazdne_ak_nula(t.TextMatrix(riadok, pre_lv ? 5 : 6)), -1, kVpravo);
    napis(g, r, 4, prazdne_ak_nula(t.TextMatrix(riadok, 4)), -1, kStred);
    napis(g, r, 5, prazdne_ak_nula(t.TextMatrix(riadok, 9)), farby::kTmavoZelena, kStred);
    napis(g, r, 6, prazdne_ak_nula(t.TextMatrix(riadok, 2)), farby::kModra, kStred);
    napis(g, r, 7, t.TextMatrix(riadok, 1), farby::kCervena, kStred);
    napis(g, r, 8,
          pre_lv ? rt::Trim(t.TextMatrix(riadok, 8)) : polozka_vykazu_zmien(rt::Trim(t.TextMatrix(riadok, 10))), -1,
          kVpravo);
    napis(g, r, 9, rt::LCase(t.TextMatrix(riadok, 7)), -1, kVlavo);
}

void IsknPohlad::Stavby_LV() {
    pocet_stavieb = 0;
    if (!je_nacitana(data_, IsknDbf::Cs)) return;
    IsknTabulka& t = data_.HFG5;
    // Sorting by LV makes the rows of one LV consecutive, so the loop can stop at the first row
    // with another number. The sort reorders HFG5 in place, which also changes the order
    // obnova_tabulky_SNP shows.
    t.zorad_ciselne(1);
    const double lv = cele_cislo(Text16);
    Grid& g = MSFlexGrid11;
    g.setRedraw(false);
    g.setRows(1);
    for (int r = t.prvy_riadok_od(1, lv); r < t.Rows() && rt::Val(t.TextMatrix(r, 1)) == lv; ++r) {
        ++pocet_stavieb;
        // Grows the grid one row per building; row 0 is the heading.
        g.setRows(pocet_stavieb + 1);
        riadok_stavby(g, pocet_stavieb, r, true);
    }
    g.setRedraw(true);
}

void IsknPohlad::obnova_tabulky_SNP() {
    hlavicka_stavby();
    const IsknTabulka& t = data_.HFG5;
    Grid& g = MSFlexGrid8;
    g.setRedraw(false);
    // Hidden row r is shown in grid row r + 1: row 1 stays empty.
    g.setRows(std::max(t.Rows() + 1, 1));
    for (int r = 1; r < t.Rows(); ++r) riadok_stavby(g, r + 1, r, false);
    g.setRedraw(true);
}

void IsknPohlad::hlavicka_stavby() {
    for (Grid* g : {&MSFlexGrid8, &MSFlexGrid11}) {
        g->Clear();
        napis(*g, 0, 0, QString::fromUtf8(kHlavickyStavieb[0]));
        for (int c = 1; c < static_cast<int>(kHlavickyStavieb.size()); ++c)
            napis(*g, 0, c, QString::fromUtf8(kHlavickyStavieb[static_cast<size_t>(c)]), -1, kStred);
    }
}

void IsknPohlad::Byty_LV() {
    podiel_spolu = 0;
    Grid& g = MSFlexGrid17;
    g.setRedraw(false);
    g.Clear();
    g.setCols(static_cast<int>(kStlpceBytov.size()));
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    for (int c = 0; c < g.Cols(); ++c) {
        g.setColWidth(c, kStlpceBytov[static_cast<size_t>(c)].sirka);
        g.setColAlignment(c, kStred);
        g.setTextMatrix(0, c, QString::fromUtf8(kStlpceBytov[static_cast<size_t>(c)].hlavicka));
    }
    const IsknTabulka& t = data_.HFG8;
    const double lv = cele_cislo(Text16);
    // The flats table keeps the order of its load, ascending by LV.
    if (je_nacitana(data_, IsknDbf::Bp) && t.Rows() > 0 && lv != 0) {
        int n = 0;
        for (int r = t.prvy_riadok_od(1, lv); r < t.Rows() && rt::Val(t.TextMatrix(r, 1)) == lv; ++r) {
            ++n;
            g.setRows(n + 1);
            const QString citatel = t.TextMatrix(r, 10);
            const QString menovatel = t.TextMatrix(r, 11);
            g.setTextMatrix(n, 0, t.TextMatrix(r, 2));
            g.setTextMatrix(n, 1, t.TextMatrix(r, 7));
            g.setTextMatrix(n, 2, t.TextMatrix(r, 4));
            g.setTextMatrix(n, 3, t.TextMatrix(r, 5));
            g.setTextMatrix(n, 4, citatel + QStringLiteral(" / ") + menovatel);
            g.setTextMatrix(n, 5, t.TextMatrix(r, 8));
            napis(g, n, 6, t.TextMatrix(r, 1), farby::kCervena);
            g.setTextMatrix(n, 7, t.TextMatrix(r, 12));
            const double a = rt::Val(citatel);
            const double b = rt::Val(menovatel);
            // Only shares whose two parts are both positive are added: 1/2 and 1/4 give a
            // podiel_spolu of 0.75.
            if (a > 0 && b > 0) podiel_spolu += a / b;
        }
        // Rows are reordered by the order number in column 0 only after all of them are written.
        g.zorad_riadky({0});
    }
    g.setRedraw(true);
}

void IsknPohlad::hlavicka_uzivatel() {
    Grid& g = MSFlexGrid7;
    g.setCols(2);
    // Existing rows are kept, and only row 0 is made sure to exist for the heading.
    // hlavicka_vlastnik writes the same grid, so whichever runs last decides which heading it
    // shows.
    if (g.Rows() < 1) g.setRows(1);
    g.setColWidth(0, 1000);
    g.setColWidth(1, 12500);
    napis(g, 0, 0, QStringLiteral("Číslo EL"), -1, kStred);
    napis(g, 0, 1, QStringLiteral("Užívateľ"), -1, kStred);
}

void IsknPohlad::hlavicka_vlastnik() {
    Grid& g = MSFlexGrid7;
    g.setCols(2);
    if (g.Rows() < 1) g.setRows(1);
    g.setColWidth(0, 1000);
    g.setColWidth(1, 12500);
    napis(g, 0, 0, QStringLiteral("Číslo LV"), -1, kStred);
    napis(g, 0, 1, QStringLiteral("Vlastník"), -1, kStred);
}

void IsknPohlad::evidencny_list() {
    Text12.clear();
    Text13.clear();
    Text14.clear();
    Text15.clear();
    Grid& g = stranka(aktivna_tabulka);
    g.Clear();
    // With no EL chosen, the four fields and the page stay cleared.
    if (vybrany_el == 0) return;
    const double el = vybrany_el;

    if (je_nacitana(data_, IsknDbf::Uz)) {
        IsknTabulka& u = data_.HFG3;
        u.zorad_ciselne(0);
        const int r = u.prvy_riadok_od(0, el);
        // The row found is checked, since it may lie past the end or hold another number; either
        // case means the sheet does not exist.
        if (r >= u.Rows() || rt::Val(u.TextMatrix(r, 0)) != el) {
            ctx_.spravy().msgbox(QStringLiteral("Evidenčný list nebol nájdený !"), Ikona::Informacia,
                                 QStringLiteral("ISKN - Evidenčné listy"));
            g.Clear();
            return;
        }
        Text14 = polozka_vykazu_zmien(u.TextMatrix(r, 4));
        Text15 = u.TextMatrix(r, 7);
        Text13 = u.TextMatrix(r, 8);
        Text12 = u.TextMatrix(r, 9);
    }

    if (je_nacitana(data_, IsknDbf::Pa)) {
        IsknTabulka& t = data_.HFG1;
        // Column 8 is the EL column of register C (kStlpceC.el), so the sort brings one EL's
        // parcels together.
        t.zorad_ciselne(8);
        g.setRedraw(false);
        int n = 0;
        g.setRows(0);
        for (int r = t.prvy_riadok_od(8, el); r < t.Rows() && rt::Val(t.TextMatrix(r, 8)) == el; ++r) {
            ++n;
            // The grid grows one row at a time, and udaje_tab writes into the row just added
            // through riadok_databazy; each parcel also adds its area to vymera_spolu_c.
            g.setRows(n);
            g.setRow(n - 1);
            riadok_databazy = r;
            udaje_tab();
        }
        // The grid rows are reordered by columns 0 to 3, that is stem, sub-number, part and area.
        g.zorad_riadky({0, 1, 2, 3});
        g.setRedraw(true);
        // This replaces the value taken from the Uz table's column 7 above with the number of
        // parcels found.
        Text15 = QString::number(n);
        if (n == 0)
            ctx_.spravy().msgbox(QStringLiteral("Parcely na zvolenom EL nenájdené."), Ikona::Informacia, kTitulokSprava);
    }
}
