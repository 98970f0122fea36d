#pragma once
// The blank measurement notebook "ÚGKK č. 6.54b/1999": one portrait sheet
// with two identical halves side by side, 40 rows each. It reads nothing of
// the statement.

struct AppContext;
struct StavStrany;

void tlac_zapisnik_tlacivo(AppContext& ctx, StavStrany& s);
