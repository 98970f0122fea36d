/*
 * Fills a grid from a fixed table of six fonts, marks each as found or missing in the current
 * printer's font list, and copies the chosen row's numbers into ctx.pismo. definicia_pisma reads
 * its values back out of the grid, not out of kPisma, so napln_tabulku_pisiem must fill the grid
 * first; start_pismo and pouzi_pismo do the two steps in that order. The chosen row is the stored
 * setting "Tlač"/"Písmo", and vyber_pismo changes that setting before it copies the row.
 */
#include "program/print_font.h"

#include "program/app_context.h"
#include "platform/grid.h"
#include "platform/runtime.h"

namespace {

struct RiadokPisma {
    const char* nazov;
    // hodnoty[i] goes to grid column i + 1 as text; definicia_pisma converts it back to a number
    // when the row is chosen.
    const char* hodnoty[7];  // Kód, Šírka C, Šírka E, Výška C, Výška E, Hrúbka C, Hrúbka E
};

constexpr RiadokPisma kPisma[kPocetPisiem] = {
    {"Lucida Console", {"238", "66", "82", "10", "10", "300", "300"}},
    {"Letter Gothic", {"238", "66", "82", "9", "10", "550", "550"}},
    {"Orator15 BTCE", {"2", "66", "80", "9", "10", "500", "500"}},
    {"Courier New", {"238", "66", "80", "10", "11", "550", "650"}},
    {"Andale Mono", {"238", "68", "80", "10", "11", "500", "500"}},
    {"Consolas", {"238", "68", "80", "10", "11", "500", "500"}},
};

constexpr const char* kHlavicka[kStlpcePisiem] = {"Písmo",    "Kód",      "Šírka C", "Šírka E", "Výška C",
                                                  "Výška E", "Hrúbka C", "Hrúbka E", "Nájdené", "Index"};

// The row used when the stored setting is outside 1 to kPocetPisiem.
constexpr int kPredvolenyRiadok = 4;
constexpr int kStlpecNajdene = 8;
constexpr int kStlpecIndex = 9;

// Converts a cell's text with rt::Val and then rt::CInt into an int16_t.
int16_t cislo(const Grid& g, int r, int c) { return rt::CInt(rt::Val(g.TextMatrix(r, c))); }

// Paints all kStlpcePisiem cells of the row; vyber_pismo passes -1 for every font row before it
// paints the clicked one.
void zafarbi_riadok(Grid& g, int r, int64_t farba) {
    for (int c = 0; c < kStlpcePisiem; ++c) g.setCellBackColor(r, c, farba);
}

}  // namespace

void napln_tabulku_pisiem(AppContext& ctx, Grid& fg1) {
    fg1.Clear();
    fg1.setCols(kStlpcePisiem);
    // Row 0 is the fixed heading and rows 1 to 6 hold the fonts, so font row r takes kPisma[r -
    // 1].
    fg1.setRows(kPocetPisiem + 1);
    fg1.setFixedRows(1);
    fg1.setFixedCols(0);
    for (int c = 0; c < kStlpcePisiem; ++c) {
        fg1.setColAlignment(c, Qt::AlignCenter);
        fg1.setTextMatrix(0, c, QString::fromUtf8(kHlavicka[c]));
    }

    QStringList fonty;
    // With no current printer the list stays empty, so every row gets "Nie" and the index 0.
    if (const auto t = ctx.tlac.aktualna_tlaciaren()) fonty = t->fonty();
    for (int r = 1; r <= kPocetPisiem; ++r) {
        const RiadokPisma& p = kPisma[r - 1];
        const QString nazov = QString::fromUtf8(p.nazov);
        fg1.setTextMatrix(r, 0, nazov);
        for (int c = 1; c <= 7; ++c) fg1.setTextMatrix(r, c, QString::fromLatin1(p.hodnoty[c - 1]));
        const auto index = fonty.indexOf(nazov);  // exact, case-sensitive
        const bool najdene = index >= 0;
        const QString flag = najdene ? QStringLiteral("Ano") : QStringLiteral("Nie");
        fg1.setTextMatrix(r, kStlpecNajdene, flag);
        fg1.setCellFontBold(r, kStlpecNajdene, true);
        if (!najdene) fg1.setCellForeColor(r, kStlpecNajdene, 255);
        // For a missing font the index is the list's length, so with a list of 25 faces the cell
        // reads "25".
        fg1.setTextMatrix(r, kStlpecIndex, QString::number(najdene ? index : fonty.size()));
        // Rows 1 to 6 fill slots 9 to 14 with names and 17 to 22 with flags; 22 is the top index
        // of the 23-slot array.
        ctx.pismo.tlac_pismo_zoznam[static_cast<size_t>(r + 8)] = nazov;
        ctx.pismo.tlac_pismo_zoznam[static_cast<size_t>(r + 16)] = flag;
    }
}

int zvoleny_riadok_pisma(const AppContext& ctx) {
    const int r = ctx.nastavenia.nast_tlac_pismo;
    return r >= 1 && r <= kPocetPisiem ? r : kPredvolenyRiadok;
}

// Reads the stored row, not the row last clicked, so vyber_pismo has to store the click before it
// calls this.
void definicia_pisma(AppContext& ctx, const Grid& fg1) {
    const int r = zvoleny_riadok_pisma(ctx);
    TlacPismo& p = ctx.pismo;
    p.tlac_pismo_nazov = fg1.TextMatrix(r, 0);
    p.tlac_pismo_kod = cislo(fg1, r, 1);
    p.tlac_pismo_sirka_c = cislo(fg1, r, 2);
    p.tlac_pismo_sirka_e = cislo(fg1, r, 3);
    p.tlac_pismo_vyska_c = cislo(fg1, r, 4);
    p.tlac_pismo_vyska_e = cislo(fg1, r, 5);
    p.tlac_pismo_hrubka_c = cislo(fg1, r, 6);
    p.tlac_pismo_hrubka_e = cislo(fg1, r, 7);
    p.tlac_pismo_index = cislo(fg1, r, kStlpecIndex);
}

void start_pismo(AppContext& ctx, Grid& fg1) {
    definicia_pisma(ctx, fg1);
    zafarbi_riadok(fg1, zvoleny_riadok_pisma(ctx), ctx.nastavenia.nast_farba_podklad);
}

void pouzi_pismo(AppContext& ctx) {
    Grid tabulka;
    napln_tabulku_pisiem(ctx, tabulka);
    start_pismo(ctx, tabulka);
}

void vyber_pismo(AppContext& ctx, Grid& fg1, int riadok) {
    if (riadok < 1 || riadok > kPocetPisiem) return;
    // The check reads the flag text that napln_tabulku_pisiem wrote, so the grid must have been
    // filled for the current printer.
    if (fg1.TextMatrix(riadok, kStlpecNajdene) != QLatin1String("Ano")) {
        ctx.spravy().msgbox(QStringLiteral("Môžete vybrať iba písmo ktoré je nainštalované v systéme Windows"),
                            Ikona::Informacia, kTitulokSprava);
        return;
    }
    // nastav writes the store and nast_tlac_pismo together, so the definicia_pisma call below
    // already reads the new row.
    ctx.nastavenia.nastav(ctx.store(), QStringLiteral("Tlač"), QStringLiteral("Písmo"), QString::number(riadok));
    for (int r = 1; r <= kPocetPisiem; ++r) zafarbi_riadok(fg1, r, -1);
    zafarbi_riadok(fg1, riadok, ctx.nastavenia.nast_farba_podklad);
    definicia_pisma(ctx, fg1);
}
