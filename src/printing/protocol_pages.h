#pragma once
// The calculation protocol on its official form "ÚGKK SR č. 6.55/1999":
// the ruled blank form (always black) and the protocol's pages, which print
// the laid-out protocol grid 23 records a page (a record is two grid rows:
// the upper line on the odd row, the lower on the even row below it). The
// pages read the grid's texts and the colour of its last column; they change
// nothing in it.

struct AppContext;
struct StavStrany;
class Grid;

// Records a page and their height in sheet units.
inline constexpr int kZaznamovProtokoluNaStranu = 23;
inline constexpr int kVyskaZaznamuProtokolu = 117;

// The blank form on ctx.tlac.tlac_hdc. On return the alignment is left/top,
// the background transparent and the text colour black.
void tlac_ZQPD_tlacivo(AppContext& ctx, StavStrany& s);

// Page s.aktualna_strana of the protocol in `protokol` (17 columns; rows 0
// to 4 are its heading) on the blank form, in the protocol's colour with the
// values the grid shows red in red. A failure while drawing ends the page
// with a message; what was drawn stays.
void tlac_ZQPD(AppContext& ctx, StavStrany& s, const Grid& protokol);
