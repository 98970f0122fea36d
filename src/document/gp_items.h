#pragma once
// The GP/ZPMZ items as the windows, editors and the print preview change
// them: the packed forms of the two north arrows (items 20 and 59) and of the
// ZPMZ scale caption (item 60), their unpacking with the defaults of each
// table, the repair of positions off the sheet, the one setter of an item,
// and the refusal of a text that would read as a section marker of the file.
//
// Packed numbers have one leading blank when not negative and "." as the
// decimal point: " 0; 200; 160; 2150;;" for an arrow, "500; 2150; 1470; 0;;"
// for the scale caption (scale text, x, y, print flag). Items written as
// "0;200;160;2150;;" read back the same.

#include "document/statement.h"

#include <QString>

struct AppContext;

// The records a new statement starts with.
inline constexpr Severka kSeverkaGpNova{0, 200, 160, 2150};
inline constexpr Severka kSeverkaZpmzNova{0, 200, 2150, 1250};
MierkaZpmz mierka_zpmz_nova();

// Defaults of an item that holds fewer than six ";" parts (an empty item
// among them). The ZPMZ arrow points to 399 and the caption stands at x 2200.
inline constexpr Severka kSeverkaGpPredvolena{0, 200, 160, 2150};
inline constexpr Severka kSeverkaZpmzPredvolena{0, 399, 2150, 1250};
MierkaZpmz mierka_zpmz_predvolena();

// One number of a packing: " 200", "-5", " 150.5".
QString cislo_balenia(double hodnota);
// Flag, angle, x and y, each followed by ";", then one more ";".
QString zbal_severku(const Severka& s);
// Scale text as held, x, y and flag, each followed by ";", then one more ";".
QString zbal_mierku(const MierkaZpmz& m);

// The GP arrow of item 20: flag, x and y are the nearest whole numbers to the
// leading number of their part, the angle its leading number; a part with no
// usable number (none, or one outside the field's range) reads as 0.
Severka rozbal_severku_gp(const QString& polozka);
// The ZPMZ arrow of item 59 over `s`: a part that does not convert as a
// whole (or does not fit) leaves its field as `s` held it.
Severka rozbal_severku_zpmz(const QString& polozka, Severka s);
// The ZPMZ scale caption of item 60 over `m`: the scale text is part 0 as
// held; x, y and the flag convert as those of the ZPMZ arrow.
MierkaZpmz rozbal_mierku_zpmz(const QString& polozka, MierkaZpmz m);

// Positions below 100 on either axis lie off the printable sheet: an arrow
// goes to 2150, 1250 and the caption to 2150, 1400; angle, flag and scale
// text stay.
Severka oprav_polohu(Severka s);
MierkaZpmz oprav_polohu(MierkaZpmz m);

// The one way an item of a statement is changed: sets item `polozka` (1 to
// 65, else run-time error 9) and raises the changed flag only when the text
// differs from what the item held. True when it changed.
bool nastav_polozku(Statement& v, int polozka, const QString& text);

// A record stored with its item, through nastav_polozku: the GP arrow into
// item 20, the ZPMZ arrow into 59, the scale caption into 60. The windows,
// the editors and the preview's dragging store the records only so.
void uloz_severku_gp(Statement& v, const Severka& s);
void uloz_severku_zpmz(Statement& v, const Severka& s);
void uloz_mierku_zpmz(Statement& v, const MierkaZpmz& m);
// The store of the ZPMZ text pages: both ZPMZ records repaired, then stored.
void uloz_zaznamy_zpmz_s_opravou(Statement& v);

// The records from their items: the GP arrow when the GP table fills its
// fields, the ZPMZ arrow and caption when the ZPMZ table does, all three
// after a statement file has been opened.
void rozbal_severku_gp(Statement& v);
void rozbal_zaznamy_zpmz(Statement& v);
void rozbal_zaznamy(Statement& v);

// The refusal of an entry field of the GP/ZPMZ tables and the calculation
// protocol: when a line of `text` would read as a section marker of the
// statement file, shows "Text nemôže byť značkou súboru výkazu výmer !"
// (warning, "Tarvix") and returns true.
bool odmietni_znacku(AppContext& ctx, const QString& text);
