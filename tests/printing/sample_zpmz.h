#pragma once
// ZPMZ items and text for the sheet tests, filled directly.

#include "program/app_context.h"

#include <QString>

// Every item of the sheet filled with a value that fits its box, the date and
// signature printed, the north arrow and the scale caption on.
inline void vyplnene_polozky_zpmz(AppContext& ctx) {
    auto& g = ctx.vykaz.gp_tabulka;
    g[gp_zpmz_kraj] = QStringLiteral("Nitriansky");
    g[gp_zpmz_okres] = QStringLiteral("Nitra");
    g[gp_zpmz_obec] = QStringLiteral("Lužianky");
    g[gp_zpmz_nazov_ku] = QStringLiteral("Lužianky");
    g[gp_zpmz_oznacenie_hranic] = QStringLiteral("drevenými kolíkmi");
    g[gp_zpmz_meral_datum] = QStringLiteral("3.12.2026");
    g[gp_zpmz_meral] = QStringLiteral("Ing. Peter Novák");
    g[gp_zpmz_cislo] = QStringLiteral(" 1234");
    g[gp_zpmz_cislo_gp] = QStringLiteral("45/2026");
    g[gp_zpmz_aut_overil_datum] = QStringLiteral("9.12.2026");
    g[gp_zpmz_aut_overil] = QStringLiteral("Ing. Eva Malá");
    g[gp_zpmz_vyhotovitel1] = QStringLiteral("GEO-MER s.r.o.");
    g[gp_zpmz_vyhotovitel2] = QStringLiteral("Štúrova 12, Nitra");
    g[gp_zpmz_ico] = QStringLiteral("12345678");
    g[gp_zpmz_pristroj] = QStringLiteral("TS 16");
    g[gp_zpmz_polozka_vp] = QStringLiteral("1-4");
    g[gp_zpmz_mapovy_list1] = QStringLiteral("Nitra 9-4/12");
    g[gp_zpmz_mapovy_list2] = QStringLiteral("Nitra 9-4/13");
    g[gp_zpmz_pocet_pbpp] = QStringLiteral("3");
    g[gp_zpmz_pocet_podr] = QStringLiteral("12");
    g[gp_zpmz_cisla_parciel] = QStringLiteral("123/4, 123/5, 124");
    g[gp_zpmz_cisla_pbpp] = QStringLiteral("501, 502, 503");
    g[gp_zpmz_datum_pridelenia] = QStringLiteral("1.12.2026");
    g[gp_zpmz_urad_overil] = QStringLiteral("Ing. Jana Veľká");
    g[gp_tlac_dolozky] = QStringLiteral("1");
    g[gp_cislo_opravnenia] = QStringLiteral("987");
    g[gp_zpmz_tlac_datumu] = QStringLiteral("1");
    g[gp_zpmz_datum] = QStringLiteral("10.12.2026");
    g[gp_zpmz_tlac_podpisu] = QStringLiteral("1");
    g[gp_zpmz_podpis] = QStringLiteral("Ján Mrkvička");
    ctx.vykaz.gp_severka_zpmz = {1, 200, 2150, 1250};
    ctx.vykaz.gp_mierka_zpmz = {1, 2150, 1470, QStringLiteral("500")};
}

// A ZPMZ text of n lines "Riadok 1" .. "Riadok n".
inline void text_zpmz(AppContext& ctx, int n) {
    ctx.vykaz.zpmz_riadky.clear();
    for (int i = 1; i <= n; ++i) ctx.vykaz.zpmz_riadky.append(QStringLiteral("Riadok ") + QString::number(i));
}
