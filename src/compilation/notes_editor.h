#pragma once
// The notes editor without its window: the statement's notes (pozn_zoznam,
// at most 200) shown one a row, chosen, stored, deleted and moved; the
// predefined notes of Poznamky.zqv; the list of former KN parcels made of
// several parts and the note that describes one of them. The window shows
// the three grids of EditorPoznamok and asks; every change of the notes and
// every message happens here.

#include "document/note_entry.h"
#include "platform/grid.h"

#include <QString>
#include <QStringList>
#include <optional>

struct AppContext;
class Statement;

// The predefined notes, one a line, in the program folder.
inline const QString kSuborPoznamok = QStringLiteral("Poznamky.zqv");
// Widths (twips) of the grids' columns.
inline constexpr int kSirkaTextuPoznamky = 13300;
inline constexpr int kSirkaSkrytehoStlpca = 5;
inline constexpr int kSirkaPreddefinovanej = 11100;
inline constexpr int kSirkaDielciaParcela = 1400;
inline constexpr int kSirkaPoctuDielov = 400;

// The state of one opening of the editor.
struct EditorPoznamok {
    EditorPoznamok();

    // The notes: column 0 the text, 1 the kind, 2 the parcel (the last two
    // too narrow to be seen); rows 1 to the count, then the row of a new note.
    Grid MSFlexGrid1;
    // The row being edited: a note, or the count + 1 for a new one. A store
    // replaces the note of this row, so it is a note only while Text1 holds
    // that note's text (or what the user made of it): an opening starts on
    // the row of a new note, and a store or a deletion that brings another
    // note under it hands that note's text to Text1.
    int pozn_aktualna = 0;
    // The kind the option buttons chose.
    int pozn_typ_vybrany = pozn_typ_cely_vykaz;

    // The predefined notes in file order (no limit: the file is read whole).
    Grid MSFlexGrid2;
    QStringList pozn_preddef;
    int pozn_preddef_aktualna = 0;
    // The file was read in this opening (later activations keep the list).
    bool preddef_nacitane = false;
    // The file was read, or was missing: only then is it replaced at leaving
    // (a file that could not be read is kept).
    bool preddef_zapisat = false;

    // Former KN parcels made of several parts: column 0 the parcel, 1 "PD".
    Grid MSFlexGrid3;
    int dielcia_aktualna = 0;
};

// Items of the parcel list for a kind: an empty item first, then the parcel
// of every row of the kind's table that has one, in table order (kind 5: the
// empty item alone).
QStringList zoznam_parciel(const Statement& v, int druh);
// The row number as the editor shows it: at least two digits ("01", "200").
QString cislo_riadku(int riadok);

// Refills the notes grid; a current row outside 1 to the count + 1 becomes 1.
void obnova_tabulky1(AppContext& ctx, EditorPoznamok& e);

// What choosing a note puts into the editor's fields.
struct VybranaPoznamka {
    QString text;     // Text1
    int druh = 0;     // the kind to select, 0: the option stays as it was
    int polozka = 0;  // the item of the parcel list (of the kind in effect)
};
// A note chosen in the grid (the row under the pointer): it becomes the
// current row; its kind and parcel are looked up, with their messages.
VybranaPoznamka vyber_poznamku(AppContext& ctx, EditorPoznamok& e, int riadok);
// The fields of the current row as choosing it gives them (the grid refilled
// before): its text, its kind (which becomes the kind chosen) and the item of
// its parcel, with the messages of a kind or parcel not found.
VybranaPoznamka aktualna_poznamka(AppContext& ctx, EditorPoznamok& e);

// The result of a store.
struct UlozenaPoznamka {
    bool ulozena = false;
    // The current row moved on. Onto a note, the fields get `poznamka`, that
    // note as choosing it gives it. Onto the row of a new note there is none:
    // the text empties, while the kind chosen and the parcel shown stay as
    // they were, for the next new note stored.
    bool dalsia = false;
    std::optional<VybranaPoznamka> poznamka;
};
// Stores the note typed (text, the kind chosen, the parcel shown) into the
// current row. Every entry is then held in its full form.
UlozenaPoznamka uloz_poznamku(AppContext& ctx, EditorPoznamok& e, const QString& text, const QString& parcela);
// The text of the current row for Text1: its note's, or nothing in the row
// of a new note.
QString text_aktualnej(const Statement& v, const EditorPoznamok& e);
// Deletes the current note after a question. When it was deleted, the note
// that followed (or the row of a new note) is current and returned as
// choosing it gives it, for all the fields: text, kind and parcel.
std::optional<VybranaPoznamka> zmaz_poznamku(AppContext& ctx, EditorPoznamok& e);
// Moves the current note one place up or down.
void posun_poznamku(AppContext& ctx, EditorPoznamok& e, bool hore);

// Reads the predefined notes (every line, with its blanks); a missing file
// is reported and leaves the list empty. Errors of reading are raised.
void nacitaj_preddefinovane(AppContext& ctx, EditorPoznamok& e);
// Refills the predefined grid.
void obnova_tabulky2(AppContext& ctx, EditorPoznamok& e);
// Adds the trimmed text (written back into `text`) at the end of the list;
// an empty one is refused with its message.
bool pridaj_preddefinovanu(AppContext& ctx, EditorPoznamok& e, QString& text);
void zmaz_preddefinovanu(AppContext& ctx, EditorPoznamok& e);
// A predefined note taken by a double click on its row: it becomes current,
// and its text is returned for Text1.
QString vyber_preddefinovanu(AppContext& ctx, EditorPoznamok& e, int riadok);
void posun_preddefinovanu(AppContext& ctx, EditorPoznamok& e, bool hore);

// Builds the list of parcels made of several parts: every KN row of part
// digit 1 with the number of rows from it to the end of the table that name
// the same former parcel.
void obnova_tabulky3(AppContext& ctx, EditorPoznamok& e);
// "z dvoch dielov" and the like for 1 to 9 parts; empty for any other count.
QString fraza_poctu_dielov(int pocet);
// The note describing a parcel made of `pocet` parts: every KN row of that
// former parcel with its area and land type.
QString poznamka_dielcej_parcely(const Statement& v, const QString& parcela, int pocet);
// A double click on a row of the parts list: it becomes current, the list is
// rebuilt, and the note of its parcel is returned for Text1.
QString vyber_dielciu_parcelu(AppContext& ctx, EditorPoznamok& e, int riadok);

// The activation of the editor: the notes grid and the parts list refilled;
// at the first activation of an opening the row of a new note is current
// (Text1 is empty, so whatever is typed or taken into it is a new note), the
// two lists start at the top and the predefined notes are read; at the
// others the rows chosen stay and the predefined list is only refilled.
// Failures are reported.
void aktivuj_editor(AppContext& ctx, EditorPoznamok& e);
// The closing steps: the notes analysis, then the predefined notes file
// written anew (unless it could not be read). Failures are reported.
void zatvor_poznamky(AppContext& ctx, EditorPoznamok& e);
