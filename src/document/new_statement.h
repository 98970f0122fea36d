#pragma once
// Creating a new, empty statement of one of the seven types.

#include <QString>

struct AppContext;

// Empties the statement and gives it the type `typ` (1 to 7): the KN-block
// caption option (4) is 1 for types 3 and 4 and 2 for the others; options 1,
// 2, 3 and 5 become 0 (option 6 stays); the scramble flag follows the setting
// for new statements; the changed flag is cleared; the GP/ZPMZ items are empty
// but for the default north arrows (items 20 and 59) and the ZPMZ scale
// caption (item 60), with their parsed records; both page-start tables get
// their defaults. With `typ` 0 (no type chosen) the type and option 4 stay.
// The legend lists, the protocol lines and the carried header values stay.
void zaloz_vykaz(AppContext& ctx, int typ);

// The file variables of a new statement named `meno`: the file is meno.ZQ in
// the working folder (setting nast_pracadresar).
void nastav_subor_noveho_vykazu(AppContext& ctx, const QString& meno);
