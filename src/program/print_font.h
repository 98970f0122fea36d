#pragma once
// The print font of the statement's data: the table of the six fonts with
// their character set, widths, heights and weights on forms C and E, whether
// the current printer offers each, and the variables copied from the chosen
// row (setting "Tlač"/"Písmo") that the statement printing makes its font from.

#include <QString>
#include <array>
#include <cstdint>

class Grid;
struct AppContext;

struct TlacPismo {
    QString tlac_pismo_nazov;
    int16_t tlac_pismo_kod = 0;
    int16_t tlac_pismo_sirka_c = 0;   // average character width, 1/1440 inch
    int16_t tlac_pismo_sirka_e = 0;
    int16_t tlac_pismo_vyska_c = 0;   // points
    int16_t tlac_pismo_vyska_e = 0;
    int16_t tlac_pismo_hrubka_c = 0;  // weight
    int16_t tlac_pismo_hrubka_e = 0;
    // Position of the face in the current printer's font list (the list's
    // length when the printer does not offer it).
    int16_t tlac_pismo_index = 0;
    // For the settings window: the name of font row r at index r + 8, its
    // "Ano"/"Nie" flag at index r + 16.
    std::array<QString, 23> tlac_pismo_zoznam;
};

// Number of font rows of the table and the columns of its grid.
inline constexpr int kPocetPisiem = 6;
inline constexpr int kStlpcePisiem = 10;

// Fills the grid: the heading row and the six font rows, each looked up in
// the current printer's font list ("Ano" in bold with its position, or "Nie"
// in bold red with the list's length), and `tlac_pismo_zoznam`.
void napln_tabulku_pisiem(AppContext& ctx, Grid& fg1);

// The chosen row of the grid (a stored row outside 1 to 6 counts as row 4).
int zvoleny_riadok_pisma(const AppContext& ctx);

// Copies the chosen row of the grid into the print-font variables.
void definicia_pisma(AppContext& ctx, const Grid& fg1);

// definicia_pisma and the chosen row coloured with the edited-field colour.
void start_pismo(AppContext& ctx, Grid& fg1);

// Applies the font of the stored row without a window: the table is filled
// for the current printer and the row copied into the print-font variables.
void pouzi_pismo(AppContext& ctx);

// A click on row r: refused with a message unless its font was found;
// otherwise stores the choice, recolours the rows and copies the row.
void vyber_pismo(AppContext& ctx, Grid& fg1, int riadok);
