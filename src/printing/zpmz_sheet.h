#pragma once
// The ZPMZ printout: page 1 is the sheet "ÚGKK SR č. 6.54a/1999" (the ruled
// table of the ZPMZ items, the first 40 lines of the ZPMZ text, the north
// arrow, the scale caption and the acknowledgement box); the rest of the text
// follows on continuation pages of 60 lines, ten pages at most. With the
// print kind "tlacivo" the sheet is the blank form: rulings and captions only.

#include <cstdint>

struct AppContext;
struct StavStrany;

// Lines of the ZPMZ text on the sheet and on each continuation page.
inline constexpr int kZpmzRiadkovPrvaStrana = 40;
inline constexpr int kZpmzRiadkovNaStranu = 60;

// Page 1 on ctx.tlac.tlac_hdc at ctx.tlac.tlac_mierka. On return the
// alignment is left/top and the text colour black.
void tlac_ZPMZ(AppContext& ctx, StavStrany& s);
// The north arrow of gp_severka_zpmz in `farba` (&HBBGGRR) when its print
// flag is 1. A failing step is skipped and the next one runs.
void severka_ZPMZ(AppContext& ctx, StavStrany& s, uint32_t farba);
// The scale caption of gp_mierka_zpmz in `farba` when its print flag is 1.
void mierka_ZPMZ(AppContext& ctx, StavStrany& s, uint32_t farba);
// Continuation page s.aktualna_strana (2 or more): its 60 lines of the ZPMZ
// text, nothing else. A page past the text stays empty.
void tlac_ZPMZ_2(AppContext& ctx, StavStrany& s);
