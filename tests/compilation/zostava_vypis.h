#pragma once
// The text form of a compiled statement for the expected dumps of
// tests/fixtures/compilation: the grid line by line (support/golden.h), its
// top row, then the markers and page values under their names.

#include "compilation/compiled_statement.h"
#include "support/golden.h"

inline QString vypis_zostavy(const ZostavenyVykaz& z, int64_t farba_zaciatku) {
    QString s = vypis_mriezky(z.grid, farba_zaciatku);
    auto hodnota = [&](const char* meno, int h) { s += QString::fromUtf8(meno) + u' ' + QString::number(h) + u'\n'; };
    hodnota("TopRow", z.grid.TopRow());
    hodnota("tlacivo_e", z.tlacivo_e);
    hodnota("dokoncene", z.dokoncene);
    hodnota("zostava_riadok_ciary", z.zostava_riadok_ciary);
    hodnota("zostava_posledny_riadok", z.zostava_posledny_riadok);
    hodnota("vykaz_legenda_riadok", z.vykaz_legenda_riadok);
    hodnota("vykaz_legenda_pocet", z.vykaz_legenda_pocet);
    hodnota("zostava_legenda_riadok", z.zostava_legenda_riadok);
    hodnota("ps_blok_zaciatok", z.ps_blok_zaciatok);
    hodnota("ps_blok_koniec", z.ps_blok_koniec);
    hodnota("ps_blok_sucet", z.ps_blok_sucet);
    hodnota("vykaz_riadok_ps_koniec", z.vykaz_riadok_ps_koniec);
    hodnota("vykaz_riadok_ps_ciara", z.vykaz_riadok_ps_ciara);
    hodnota("ps_bez_vymery", z.ps_bez_vymery);
    hodnota("strana_pocet", z.strana_pocet);
    hodnota("strana_pocet_tlac", z.strana_pocet_tlac);
    hodnota("strana_aktualna", z.strana_aktualna);
    hodnota("zostava_horny_riadok", z.zostava_horny_riadok);
    hodnota("zostava_kliknuty_riadok", z.zostava_kliknuty_riadok);
    return s;
}
