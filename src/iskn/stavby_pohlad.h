#pragma once
// The buildings view and the territories of origin of the ISKN viewer: the
// search of the buildings list by parcel, LV or house number, what a click in
// a buildings grid asks for, and the list of territories of origin.

#include "iskn/iskn_tabulka.h"
#include "platform/grid.h"

#include <QString>
#include <cstdint>

struct AppContext;
class IsknPohlad;

// Search modes of the buildings view, with the column of the buildings table
// each sorts and searches by.
enum class RezimStavieb { Parcela, Lv, Supisne };
int stlpec_rezimu(RezimStavieb r);
QString popis_rezimu(RezimStavieb r);   // "Vyhľadaj parcelu :" and the others
QString tip_rezimu(RezimStavieb r);     // the search field's tooltip
QString sprava_rezimu(RezimStavieb r);  // "Parcelné číslo nebolo nájdené." and the others

// The key of a typed search: a parcel number as its code of part 0
// ("123/4" 1230040, "123" 1230000, "/5" 0, "12/34567" 1203450), a sheet or
// house number as the number.
int64_t kluc_stavby(const QString& text, RezimStavieb r);

struct VysledokStavby {
    int horny_riadok = -1;  // the grid's new top row; -1 leaves it where it is
    bool najdena = false;
};
// The building of key `kluc` in a buildings table sorted by `stlpec` (grid
// row r + 1 shows table row r): found, its line heads the grid; not found,
// the last smaller line heads it and the first greater one follows; beyond
// every entry the grid stays.
VysledokStavby vyhladaj_udaj_SNP(const IsknTabulka& t, int stlpec, int64_t kluc);

// What a click in a buildings grid asks of the window.
enum class KlikStavby { Nic, EvidencnyList, ListVlastnictva };
// Cell (r, c) of the buildings view's grid (or, `na_liste`, of the ownership
// sheet's tab) was clicked: EL (column 6) sets vybrany_el, LV (column 7, the
// view's grid only) vybrany_lv, the building kind (column 5) is explained.
KlikStavby klik_stavby(AppContext& ctx, IsknPohlad& p, const Grid& g, int r, int c, bool na_liste);

// The territories list: heads and widths, one line per territory of origin
// (the records of the table, never its heading row) and an empty last line.
void napln_povodne_ku(const IsknTabulka& t, Grid& g);
