#pragma once
// A benchmark statement compiled for printing on form C or E, with the
// print fonts of the forms set as a user sets them.

#include "compilation/compiled_statement.h"
#include "document/routines.h"
#include "program/app_context.h"

inline void zostav_na_tlac(AppContext& ctx, bool tlacivo_e, ZostavenyVykaz& z) {
    ctx.vykaz.nastav_predvolene_strany();
    rozbor_poznamok(ctx);
    obnova_tabulky(ctx, tlacivo_e, z);
    ctx.pismo.tlac_pismo_nazov = QStringLiteral("Courier New");
    ctx.pismo.tlac_pismo_kod = 238;
    ctx.pismo.tlac_pismo_sirka_c = 66;
    ctx.pismo.tlac_pismo_vyska_c = 10;
    ctx.pismo.tlac_pismo_hrubka_c = 550;
    ctx.pismo.tlac_pismo_sirka_e = 60;
    ctx.pismo.tlac_pismo_vyska_e = 9;
    ctx.pismo.tlac_pismo_hrubka_e = 500;
    ctx.program.vykaz_tlacivo_e = tlacivo_e ? -1 : 0;
    ctx.program.nahlad_typ = tlacivo_e ? QStringLiteral("ZQ2") : QStringLiteral("ZQ1");
}
