#pragma once
// Statement form C "t.č. 6.76-1997" (portrait): the header band with the
// title, the group and column headings and their rulings, the form number,
// and the vertical rulings of the table body. The rows of a statement are
// drawn between these rulings by the page body.

#include <array>

struct AppContext;
struct StavStrany;
class PodkladyTlace;

// The 17 vertical lines of the column grid (x in sheet units); those at 50,
// 794, 1390 and 2317 are thick (frame and group borders).
inline constexpr std::array<int, 17> kStlpceC = {50,   150,  288,  426,  495,  565,  794,  860, 998,
                                                 1124, 1261, 1390, 1546, 1614, 1681, 1922, 2317};
// The table body starts under the header band.
inline constexpr int kZaciatokTelaC = 475;

// Rulings of the header band, title, group and column headings (the new form
// with the code sub-heading of the land type unless the old form is set) and
// the form number in the lower left corner, when form numbers are printed
// and no GP table shares the sheet.
void hlavicka_tabulky_C(AppContext& ctx, StavStrany& s, const PodkladyTlace& p);

// Settles s.tlac_ciary_dole (3250 on a page before the last, on every page
// when the form is always ruled to the bottom, and on the blank form; 2200
// on the blank form shared with the GP table) and draws the 17 vertical
// rulings of the body from y 475 down to it.
void def_zvisle_ciary_C(AppContext& ctx, StavStrany& s, const PodkladyTlace& p);
