#pragma once
// Statement form E "t.č. 6.77-1997" (landscape, 18 columns): the header band
// with the title, the group and column headings and their rulings, the form
// number, and the vertical rulings of the table body. Every x is measured
// from the form's left edge, the device x s.posun_x; no y is shifted. The
// rows of a statement are drawn between these rulings by the page body.

#include <array>

struct AppContext;
struct StavStrany;

// The 19 vertical lines of the column grid (x in sheet units); those at 0,
// 1250, 2035 and 3175 are thick (frame and group borders).
inline constexpr std::array<int, 19> kStlpceE = {0,    120,  240,  410,  635,  805,  890,  975,  1250, 1330,
                                                 1500, 1655, 1880, 2035, 2270, 2350, 2430, 2715, 3175};
// The table body starts under the header band; the form ends at 2310.
inline constexpr int kZaciatokTelaE = 475;
inline constexpr int kKoniecTlacivaE = 2310;

// Rulings of the header band, title, group and column headings (the new form
// with the code box under the land type of the new state unless the old
// form is set) and, when form numbers are printed, the form number.
void hlavicka_tabulky_E(AppContext& ctx, StavStrany& s);

// Draws the 19 vertical rulings of the body from y 475 down to
// s.tlac_ciary_dole, which it first sets to 2310 when the form is always
// ruled to the bottom and on the blank form E.
void def_zvisle_ciary_E(AppContext& ctx, StavStrany& s);
