/*
 * Serves the buildings view. Each search mode has a sort column and its own texts. kluc_stavby
 * turns typed text into a whole-number key on the table column's scale, and vyhladaj_udaj_SNP
 * finds where that key stands in a table sorted by the column. klik_stavby turns a click into a
 * selected EL or LV number or a building-kind message, and napln_povodne_ku copies the territories
 * table into a grid.
 */
#include "iskn/stavby_pohlad.h"

#include "iskn/iskn_pohlad.h"
#include "iskn/vyber_parciel.h"
#include "platform/runtime.h"

#include <algorithm>

namespace {

// Rounds through rt::zaokruhli_parne, gives 0 for NaN, and holds the result within ±9e18 so the
// cast cannot overflow.
int64_t cele(double h) {
    const double r = rt::zaokruhli_parne(h);
    if (r != r) return 0;
    return static_cast<int64_t>(std::clamp(r, -9.0e18, 9.0e18));
}

}  // namespace

// Parcela, and any value outside the listed ones, uses column 3.
int stlpec_rezimu(RezimStavieb r) {
    switch (r) {
        case RezimStavieb::Lv: return 1;
        case RezimStavieb::Supisne: return 4;
        case RezimStavieb::Parcela: break;
    }
    return 3;
}

QString popis_rezimu(RezimStavieb r) {
    switch (r) {
        case RezimStavieb::Lv: return QStringLiteral("Vyhľadaj číslo LV :");
        case RezimStavieb::Supisne: return QStringLiteral("Vyhľadaj súp. číslo :");
        case RezimStavieb::Parcela: break;
    }
    return QStringLiteral("Vyhľadaj parcelu :");
}

QString tip_rezimu(RezimStavieb r) {
    switch (r) {
        case RezimStavieb::Lv: return QStringLiteral("Zadajte číslo listu vlastníctva");
        case RezimStavieb::Supisne: return QStringLiteral("Zadajte súpisné číslo");
        case RezimStavieb::Parcela: break;
    }
    return QStringLiteral("Zadajte parcelné číslo");
}

QString sprava_rezimu(RezimStavieb r) {
    switch (r) {
        case RezimStavieb::Lv: return QStringLiteral("List vlastníctva nebol nájdený.");
        case RezimStavieb::Supisne: return QStringLiteral("Súpisné číslo nebolo nájdené.");
        case RezimStavieb::Parcela: break;
    }
    return QStringLiteral("Parcelné číslo nebolo nájdené.");
}

// A parcel key is ten times stem × 1000 + sub-number, leaving a last digit of 0. "123/4" gives
// (123000 + 4) × 10 = 1230040. "12/34567" reads only "345" and gives 123450. A text whose "/" is
// first or missing gives Val × 10000.
int64_t kluc_stavby(const QString& vstup, RezimStavieb r) {
    const QString text = rt::Trim(vstup);
    if (r != RezimStavieb::Parcela) return cele(rt::Val(text));
    const qsizetype lomka = text.indexOf(u'/');
    if (lomka >= 1) return cele((rt::Val(text.left(lomka)) * 1000.0 + rt::Val(text.mid(lomka + 1, 3))) * 10.0);
    return cele(rt::Val(text) * 10000.0);
}

VysledokStavby vyhladaj_udaj_SNP(const IsknTabulka& t, int stlpec, int64_t kluc) {
    // Each row's value in the sort column, rounded and limited by cele.
    const auto hodnota = [&](int r) { return cele(rt::Val(t.TextMatrix(r, stlpec))); };
    const int posledny = t.Rows() - 1;
    if (posledny < 0) return {};
    // Every 50th row from the heading row on, until one not below the key.
    int od = 0;
    // Example: with 230 rows, if row 150 is the first sampled row not below the key, the scan
    // starts at row 100. If no sampled row reaches the key, the scan starts at the last sampled
    // row, 200.
    for (int r = 0; r <= posledny; r += 50) {
        od = r;
        if (hodnota(r) >= kluc) {
            od = std::max(0, r - 50);
            break;
        }
    }
    for (int r = od; r <= posledny; ++r) {
        const int64_t v = hodnota(r);
        // Grid row r + 1 shows table row r, so a hit heads the grid with the found row. A greater
        // value heads it with row r, the last smaller entry, and never above grid row 1.
        if (v == kluc) return {r + 1, true};
        if (v > kluc) return {std::max(r, 1), false};
    }
    // A key above every entry, or an empty table, gives -1, which keeps the grid where it is.
    return {};
}

KlikStavby klik_stavby(AppContext& ctx, IsknPohlad& p, const Grid& g, int r, int c, bool na_liste) {
    const int64_t cislo = hodnota_bunky(g, r, c);
    // Cell values are held within 32 bits before they are stored in the view.
    const auto na_int32 = [](int64_t h) { return static_cast<int32_t>(std::clamp<int64_t>(h, INT32_MIN, INT32_MAX)); };
    if (c == 6) {
        p.vybrany_el = na_int32(cislo);
        return KlikStavby::EvidencnyList;
    }
    if (c == 7 && !na_liste) {
        p.vybrany_lv = na_int32(cislo);
        return KlikStavby::ListVlastnictva;
    }
    // Column 5 shows the building kind's text through vyhladaj_kod_stavby; every other column asks
    // nothing of the window.
    if (c == 5) vyhladaj_kod_stavby(ctx, cislo);
    return KlikStavby::Nic;
}

void napln_povodne_ku(const IsknTabulka& t, Grid& g) {
    // Drawing is switched off while the grid is rebuilt and switched on again at the end.
    g.setRedraw(false);
    g.Clear();
    g.setCols(3);
    g.setFixedCols(0);
    // Table row 0 is its heading, so 4 table rows give 3 records and a grid of 5 rows: the
    // heading, three records and an empty last line.
    const int zaznamov = std::max(t.Rows() - 1, 0);
    g.setRows(zaznamov + 2);
    g.setFixedRows(1);
    const struct {
        const char* hlavicka;
        int sirka;
    } stlpce[] = {{"Por. číslo", 1000}, {"Číslo k.ú.", 1300}, {"Názov k.ú.", 4500}};
    for (int c = 0; c < 3; ++c) {
        g.setTextMatrix(0, c, QString::fromUtf8(stlpce[c].hlavicka));
        g.setColWidth(c, stlpce[c].sirka);
        g.setCellAlignment(0, c, Qt::AlignCenter);
    }
    for (int r = 1; r <= zaznamov; ++r) {
        // Copies only as many columns as the table has, up to three.
        for (int c = 0; c < 3 && c < t.Cols(); ++c) g.setTextMatrix(r, c, t.TextMatrix(r, c));
        g.setCellAlignment(r, 0, Qt::AlignCenter);
        g.setCellAlignment(r, 1, Qt::AlignCenter);
    }
    g.setRedraw(true);
}
