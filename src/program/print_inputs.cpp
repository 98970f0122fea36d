/*
 * Builds an empty fallback grid and, on each zober call, takes one snapshot of every registered
 * source, so the renderers read fixed values for one showing.
 */
#include "program/print_inputs.h"

PodkladyTlace::PodkladyTlace() {
    // The fallback grid has no rows and no columns, so a renderer that walks its rows draws
    // nothing.
    prazdna_.setFixedRows(0);
    prazdna_.setFixedCols(0);
    prazdna_.setRows(0);
    prazdna_.setCols(0);
}

void PodkladyTlace::zober(const ZdrojeTlace& zdroje) {
    // An unset std::function gives the default; each set one is called once, at this moment.
    zostava = zdroje.zostava ? zdroje.zostava() : ZostavaNaTlac{};
    protokol = zdroje.protokol ? zdroje.protokol() : nullptr;
    tabulka_gp_s_vykazom = zdroje.tabulka_gp_s_vykazom ? zdroje.tabulka_gp_s_vykazom() : 0;
    preskrtnut_overenie = zdroje.preskrtnut_overenie ? zdroje.preskrtnut_overenie() : 0;
}
