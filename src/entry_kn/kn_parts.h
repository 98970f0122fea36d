#pragma once
// The parts ("diely") of the KN window with parts, without a window: the
// one sort of the parts table (the legal-state parts and the imports sort
// with it too), finding, saving, editing and removing a part by its key, the
// list of KN parts with its total, the new area of a parcel from its parts
// and the duplicate warning of the part-number field. The window shows the
// fields and the list and puts the focus where a result says.

#include "document/statement.h"

#include <QString>
#include <cstdint>
#include <optional>

class Grid;
class MessageService;

// Part numbers the window accepts.
inline constexpr int kMaxCisloDielu = 1500;

// Key of a part: the numeric value of its number (0 for a text that is no number).
double kluc_dielu(const DielRiadok& d);

// Sorts the parts table ascending by key. Rows of equal key keep their order
// (legal parts and KN parts sort together).
void utriedenie_dielov(Statement& v);
// Exchanges parts j and j + 1 in all six columns.
void vymena_dielov(Statement& v, int j);
// Removes part i: the last part takes its place and the table shrinks by one.
void zamena_dielov(Statement& v, int i);

// The first part (legal parts included) whose key equals `cislo`; 0 when none.
int najdi_diel(const Statement& v, double cislo);

// The new area of the current KN row after its former parcel gained or lost
// parts: the former area `text3`, or, when the part digit `text8` is above 0,
// the former areas of every KN row of the parcel `text2`; less every KN part
// leaving `text2`. Whole square metres, half to even at the start and after
// each subtraction; as decimal text (it may be 0 or negative).
QString nova_vymera_po_dieloch(const Statement& v, const QString& text2, const QString& text3, const QString& text8);

// The fields of the parts section and of the current row that a save reads.
struct PoliaDielu {
    QString text2, text3, text8;     // former parcel, area, part digit
    QString text9, text10, text11;   // part number, target parcel, area
};

enum class DielPole { Text4, Text9, Text10, Text11 };

struct VysledokDielu {
    bool hotovo = false;
    // Where a refusal puts the focus; none: it stays.
    std::optional<DielPole> fokus;
    // The new area of the current row (Text5) after the change.
    std::optional<QString> text5;
};

// Saves the part of the fields: the checks in their order (each refusal
// shown by `spravy`), then the row of that number is replaced or a new one
// appended, the table sorted and the changed flag raised. `diel_vybrany`
// becomes the part's number (also on the refusals of its value, when it fits).
// The fields are trimmed and the area made its numeric value's text.
VysledokDielu uloz_diel(Statement& v, PoliaDielu& f, int& diel_vybrany, MessageService& spravy);

// Deletes part `diel_vybrany` after the question; the table is sorted again
// and the changed flag raised whatever was found; the selection moves to
// the lowest part.
VysledokDielu zrus_diel(Statement& v, const PoliaDielu& f, int& diel_vybrany, MessageService& spravy);

// Editing part `diel_vybrany`: its number, target and area for the fields;
// its source parcel's first KN row becomes current (`kn_riadok`).
struct EditaciaDielu {
    bool vybrany = false;
    QString text9, text10, text11;
    bool kn_riadok = false;
};
EditaciaDielu edituj_diel(Statement& v, int diel_vybrany, MessageService& spravy);

// The new parcel's area from the parts: the former area plus the KN parts
// coming to `text4` less those leaving `text2`, fractions kept; "0" gives
// the empty text. None (and the message) without a new parcel number.
std::optional<QString> vymera_z_dielov(const Statement& v, const QString& text2, const QString& text3,
                                       const QString& text4, MessageService& spravy);

// The duplicate warning of the part-number field: true (after the message)
// when a part of the same key exists.
bool duplicita_dielu(const Statement& v, const QString& text9, MessageService& spravy);

// The list of KN parts: title row, headings, one row per KN part with the
// selected one highlighted in `farba` (&HBBGGRR); `diel_vybrany_riadok`
// becomes its list row when it is listed. Returns the total of the KN
// parts' areas as "#### ## #0".
QString obnova_tab(Grid& g, const Statement& v, int diel_vybrany, int& diel_vybrany_riadok, int64_t farba);
// The part number a click on list row `riadok` selects (0: a heading or an empty row).
int diel_z_riadku(const Grid& g, int riadok);
