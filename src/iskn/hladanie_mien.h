#pragma once
// The name lists of the ISKN viewer (owners of the Vl table, users of the Uz
// table) and the steps of its sheet-number fields. A name table is kept
// sorted by one key, the name upper-cased without diacritics (equal keys by
// the name itself); the search jumps and stops by that key, so it never
// misses a name the table holds, whatever letter the name begins with,
// while a name matches the typed start as the user asked: case ignored, and
// diacritics too when the option says so.

#include "iskn/iskn_tabulka.h"

#include <QString>
#include <cstdint>
#include <vector>

// The sorting key of a name: each character lower-cased, stripped of its
// diacritics and upper-cased ("Šťastný" → "STASTNY", "Ôsvald" → "OSVALD").
QString kluc_mena(const QString& meno);
// Sorts the records by the key of the name in column `stlpec`.
void zorad_podla_mena(IsknTabulka& t, int stlpec);

enum class DruhZoznamu { Vlastnici, Pouzivatelia };
// The rows of a table sorted by zorad_podla_mena whose name in column
// `stlpec` begins with `zaciatok` (case ignored; with `bez_diakritiky`
// diacritics too), in table order. An empty start finds nothing.
std::vector<int> hladaj_mena(const IsknTabulka& t, int stlpec, const QString& zaciatok, bool bez_diakritiky,
                             DruhZoznamu druh);

// The number in a field: the value of its leading number, halves to even.
int64_t cislo_v_poli(const QString& text);
// The LV field one step down (never below 1) or up, as the field shows it.
QString krok_lv(const QString& text, bool hore);
// The EL field one step down (never below 1) or up.
int64_t krok_el(const QString& text, bool hore);
