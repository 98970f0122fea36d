#pragma once
// A page of the compiled statement on form C (portrait, 16 columns): the
// header and rulings of the form, the page number, one table line for each
// grid row of the page at sheet y 469 + 50 x line, the vertical list of the
// parcels of the legal arrangement on a type-7 statement, and the GP table
// under a statement of one page when the statement window asks for it.

struct AppContext;
struct StavStrany;
class PodkladyTlace;
struct ZostavaNaTlac;

// Sheet y of the top of table line n (from 1).
inline constexpr int kPrvyRiadokC = 469;
inline constexpr int kKrokRiadkovC = 50;
// The GP table fits under rulings that end above this y.
inline constexpr int kTabulkaGpPodC = 2292;

// Draws the rows s.riadok_od to s.riadok_do of the compiled statement as
// page s.aktualna_strana of s.pocet_stran on ctx.tlac.tlac_hdc. A failure
// ends the page with a message ("Tlačiareň nereaguje !", or "KN stav (LV C )
// - Chyba č. :" and the error number); the result is then false. It neither
// starts nor ends a page of the device.
bool tlac_C_LV_tlacivo(AppContext& ctx, StavStrany& s, const PodkladyTlace& p);

// Whether the page just drawn carried the GP table: a statement of one page
// whose rulings ended above the table, with the table asked for.
bool strana_s_tabulkou_gp(const StavStrany& s, const PodkladyTlace& p);

// The list of the parcels of the legal arrangement (s.zvisly_retazec),
// running down the page beside the legal-state block: on page 1 from y 700,
// on a later page from y 500 while the block reaches into it; in one column
// at x 955 or, when it is longer than the block, split at a blank into two
// at x 985 and 925. Raises the list's errors (6, 9) before it draws.
void zvisly_text_tlac_C(AppContext& ctx, StavStrany& s, const ZostavaNaTlac& z);
