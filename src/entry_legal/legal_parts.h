#pragma once
// The legal parts of the legal-state window without a window: saving,
// editing and deleting a part, the grid of the legal parts with the selected
// one highlighted, their totals, and the two pick lists (new KN parcels, free
// part numbers). The order of the parts table is the one sort of
// entry_kn/kn_parts.h; legal and KN parts share one numbering. The window
// shows the fields and puts the focus where a result says.

#include "document/statement.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class Grid;
class MessageService;

// The highest part number, and the most parts a statement file holds.
inline constexpr int kMaxCisloDieluPs = 3000;

// The part selected in the parts grid, as the window keeps it.
struct VyberDielu {
    int vybrany_diel = 1;            // its number, rounded; 0 for a part without a positive number
    int vybrany_diel_riadok = 1;     // grid row last clicked (finds a part without a number)
    int diel_riadok_oznaceny = 1;    // grid row the last refill highlighted
    int diely_horny_riadok = 2;      // top row of the grid when the part was chosen
    bool editacia_dielu = false;     // a part loaded by "Edi&tovať diel" is being edited
};

// The table row of the legal part shown on grid row `riadok` (the grid lists
// legal parts only, from row 2); 0 when the row shows none.
int diel_na_riadku(const Statement& v, int riadok);
// The table row of the selected part: by its number when that is above 0,
// else by the grid row clicked; 0 when none.
int vybrany_diel_tabulky(const Statement& v, const VyberDielu& s);

// Total of the legal parts' areas: whole square metres, half to even after
// each addition (64-bit).
int64_t sucet_dielov_ps(const Statement& v);
struct SuctyDielov {
    QString text12;  // the parts total, "#### ## #0 m2"
    QString text23;  // the remaining total `text8` plus the parts, plain
};
SuctyDielov spocitaj_diely(const Statement& v, const QString& text8);

// Refills the parts grid: title, headings, one row per legal part in table
// order, its number in the colour of its kind; the selected part's row in
// `farba` (&HBBGGRR) becomes `diel_riadok_oznaceny`; then scrolled as kept.
// A part of no kind is reported (its number uncoloured).
void obnova_tab_ps(Grid& g, const Statement& v, VyberDielu& s, int64_t farba, MessageService& spravy);

// The fields a part save reads.
struct PoliaDieluPs {
    QString text2;   // the legal parcel of the row in the fields
    QString text9;   // part number
    QString text10;  // target parcel
    QString text11;  // area
};
enum class DielPsPole { Text9, Text10, Text11 };
struct UlozenieDieluPs {
    bool ulozene = false;
    std::optional<DielPsPole> fokus;  // where a refusal puts the focus
};

// The kind a part takes from the kind options: Option5 0, Option1 1, Option2
// 2, Option3 3, Option4 the current kind when it is 40 to 43; none keeps the
// column.
std::optional<int16_t> typ_dielu_z_moznosti(int moznost, int16_t ps_typ_aktualny);

// "Uložiť d&iel": trims the fields, makes the area its numeric value's text
// (below 1: empty), checks them in order and writes the part into the row of
// its number, back into its own row in the edit state, or a new row; sorts
// the table and raises the changed flag. "celá" counts as a number only in
// statement type 6. The save ends the edit state and selects the part.
UlozenieDieluPs uloz_diel_ps(Statement& v, PoliaDieluPs& f, VyberDielu& s, std::optional<int16_t> typ,
                             MessageService& spravy);

// "Zru&šiť diel": after the question the selected part is removed, the table
// sorted and the changed flag raised; nothing stays selected. False when
// nothing was selected or the answer was No.
bool zrus_diel_ps(Statement& v, VyberDielu& s, MessageService& spravy);

// "Edi&tovať diel": the selected part's fields and kind, and the first
// legal-state row of its parcel and kind (0 when none). None when no part
// is selected.
struct EditaciaDieluPs {
    QString text9, text10, text11;
    int16_t typ = 0;
    int ps_riadok = 0;
};
std::optional<EditaciaDieluPs> edituj_diel_ps(const Statement& v, const VyberDielu& s);

// The new KN parcels for the target field: every non-empty one in KN table
// order (a parcel on several rows is listed for each).
QStringList nove_parcely_kn(const Statement& v);
// The part numbers 1 to the number of parts + 50 no part of the table uses.
QStringList volne_cisla_dielov(const Statement& v);
// The keypad of the area: a digit or "/" is appended, "C" takes the last
// character away.
QString klavesnica_vymery(const QString& text11, const QString& klaves);
