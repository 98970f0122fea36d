/*
 * Picks the per-record pause from the statement's small-file flag.
 */
#include "document/progress.h"

#include "program/app_context.h"

void pauza_priebehu(const AppContext& ctx) {
    ctx.pauza(ctx.vykaz.vykaz_maly_subor ? 1 : 0);
}
