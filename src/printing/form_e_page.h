#pragma once
// A page of the compiled statement on form E (landscape, 18 columns): the
// header and rulings of the form, the page number, one table line for each
// grid row of the page at sheet y 450 + 49 x line, and the vertical list of
// the parcels of the legal arrangement on a type-7 statement. Every x is
// measured from the form's left edge s.posun_x (device x = rnd(x x mierka +
// posun_x)); no y is shifted.

struct AppContext;
struct StavStrany;
class PodkladyTlace;
struct ZostavaNaTlac;

// Sheet y of the top of table line n (from 1).
inline constexpr int kPrvyRiadokE = 450;
inline constexpr int kKrokRiadkovE = 49;

// Draws the rows s.riadok_od to s.riadok_do of the compiled statement as
// page s.aktualna_strana of s.pocet_stran on ctx.tlac.tlac_hdc. A failure
// ends the page with a message ("Tlačiareň nereaguje !", or "Stav KN (LV E)
// - Chyba č. :" and the error number); the result is then false. It neither
// starts nor ends a page of the device.
bool tlac_E_LV_tlacivo(AppContext& ctx, StavStrany& s, const PodkladyTlace& p);

// The list of the parcels of the legal arrangement (s.zvisly_retazec),
// running down the page beside the legal-state block: on page 1 from y 660,
// on a later page from y 560 while the block reaches into it; in one column
// at x 1430 or, when it is longer than the block, split at a blank into two
// at x 1460 and 1400. Raises the list's errors (6, 9) before it draws.
void zvisly_text_tlac_E(AppContext& ctx, StavStrany& s, const ZostavaNaTlac& z);
