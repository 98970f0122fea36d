#pragma once
// Paging and searching the register views of the ISKN viewer: the page
// starts of a 22-row page over a hidden register table, the key of a typed
// parcel number and the searches for a parcel (registers C and E) and for a
// house number (register C in house-number order). The tables are sorted by
// the caller; the results say where the page starts and which message the
// window shows after its refill. Rows, keys and house numbers are 64-bit
// wide, so a register of any size pages and searches to its end.

#include "iskn/iskn_tabulka.h"

#include <QString>
#include <cstdint>

// Rows shared by two consecutive pages: a page move goes on by 21 rows.
inline constexpr int kPosunStrany = 21;

// The start of the last full page of a table of `riadkov` rows (heading row
// included); never below the first record.
int posledny_zaciatok(int riadkov);

struct PosunStrany {
    int zaciatok = 1;
    bool na_hranici = false;  // the move stopped at an end of the list
};
// On by `o` rows; past the last full page it stops there.
PosunStrany posun_dalej(int zaciatok, int o, int riadkov);
// Back by `o` rows; before `prvy` (at least 1) it stops there.
PosunStrany posun_spat(int zaciatok, int o, int prvy);

// The key of a typed parcel number, stem × 1000 + sub-number: "123/4" 123004,
// "123/4567" 123456 (three characters after the "/" count), "5.5" 5500, a
// text without a number 0. Blanks around the text do not count.
int64_t kluc_parcely(const QString& text);
// The key of a record: its parcel code without the part digit.
int64_t kluc_zaznamu(const IsknTabulka& t, int riadok);
// A typed house number as a whole number (0 for a text without a number).
int64_t supisne_cislo_textu(const QString& text);
// The house number of a record (column 7 of register C).
int64_t supisne_cislo(const IsknTabulka& t, int riadok);

enum class SpravaHladania { Ziadna, Najblizsia, Posledna };
struct VysledokHladania {
    int zaciatok = 1;
    SpravaHladania sprava = SpravaHladania::Ziadna;
};

// The page of a parcel in a register table sorted by column 0: starting at
// the parcel's first part; a parcel not in the table puts the nearest lower
// one first (Najblizsia) or shows the last page (Posledna). A start past the
// last full page becomes that page's start.
VysledokHladania vyhladaj_parcelu(const IsknTabulka& t, int64_t kluc);

// The first row of a table sorted by house number whose house number is above
// 0; 0 when there is none.
int prvy_so_supisnym(const IsknTabulka& t);
// The page of house number `cislo` (above 0) in a table sorted by column 7;
// `zaciatok_sc` is the first row with a house number.
VysledokHladania vyhladaj_supisne(const IsknTabulka& t, int64_t cislo, int zaciatok_sc);

// The messages of the register views.
QString sprava_hladania_parcely(SpravaHladania s);
QString sprava_hladania_supisneho(SpravaHladania s);
