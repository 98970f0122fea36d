#pragma once
// The choice of the new KN parcels subject to the legal arrangement (statement
// type 7) without a window: the list of the new parcels with their marks, and
// switching the mark of a listed parcel.

#include "document/statement.h"

#include <cstdint>

class Grid;

// Refills the list: "Parcela" and "Právny stav", one row per first row of a
// new parcel (its place within the former parcel below 2) in KN table order,
// "Áno" rows in `farba` (&HBBGGRR).
void obnova_vyberu_parciel(Grid& g, const Statement& v, int64_t farba);

// Switches the mark of the parcel on list row `riadok` for every KN row of
// that parcel, raises the changed flag and refills the list. False for a row
// outside the list.
bool prepni_parcelu_ps(Grid& g, Statement& v, int riadok, int64_t farba);
