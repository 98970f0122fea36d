#pragma once
// What the XML export window does besides showing: its fields filled from
// the GP items and the author and verifier profiles, the change of the
// selected profile, the check of the fields, the predefined notes, the
// cancelled buildings it keeps on the statement, the found-building dialog's
// proposals and answers, and the land type added to KDP.zqv.
//
// Everything here runs without a window; the windows (Form24, Form41) only
// show these values and wire their controls to these routines.

#include "export/cadastral_xml.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

struct AppContext;
class Statement;

namespace xml_export {

// ---- Fields from the GP items -------------------------------------------

// A date item "d.m.yyyy" as "dd.mm.yyyy"; an empty item stays empty and an
// item that is not such a date shows as it stands.
QString datum_polozky(const QString& polozka);
// The ZPMZ number of the item: its numeric value written as a number; for a
// value 0 of an item beginning with "E" up to ten characters after the "E";
// "0" gives the empty text.
QString cislo_zpmz(const QString& polozka);
// Map sheets: the first, then two blanks and the second when it is not blank.
QString mapove_listy(const QString& list1, const QString& list2);
// Purpose: the first line, then a blank and each further line that is not blank.
QString ucel(const QString& u1, const QString& u2, const QString& u3, const QString& u4);
// Fills the fields that come from the statement's GP items (territory,
// district, ZPMZ, map sheets, GP number, purpose, boundaries, both dates and
// who made the GP); the author and verifier fields stay as they are.
void napln_z_gp(const Statement& vykaz, PoliaXml& polia);

// ---- Profiles -------------------------------------------------------------

// Lines a profile file may have; one more is error 9.
inline constexpr int kRiadkovProfilu = 10;
// The lines of a profile file of the program folder (element 0 = line 1),
// creating the file from its template when it is missing.
QStringList nacitaj_profil(const AppContext& ctx, const QString& meno);
// Shows author record n: fields 1 to 8 into the author's boxes and field 9 as
// the logo path (returned); a record of fewer than ten fields is error 9.
QString zobraz_autora(const QStringList& riadky, int n, PoliaXml& polia);
// Shows verifier record n: fields 1 to 6; fewer than seven fields is error 9.
void zobraz_overovatela(const QStringList& riadky, int n, PoliaXml& polia);

// The window's profile state: the lines of both files as read and the
// numbers of the records shown (0 until a file was read).
struct ProfilyOkna {
    QStringList riadky_vyhotovitel;
    QStringList riadky_overovatel;
    int UpDown1 = 0;
    int UpDown2 = 0;
};

// The load of the window: the GP fields, then the author file and record,
// the verification date, then the verifier file and record (the GP table's
// verifier when one was chosen there). A failure shows "Vznikla chyba č.: N !"
// and skips the steps after it; false then. The shown author's logo path
// replaces nast_logo in memory.
bool nacitaj_okno(AppContext& ctx, PoliaXml& polia, ProfilyOkna& profily);

// The fields as the window shows them when it opens, so that the document
// can be built from the statement and the profile files alone.
PoliaXml polia_z_vykazu(AppContext& ctx);

// The up-down of the author (`autor`) or verifier moved to `cislo`: rewrites
// line 1 of the file, the records as read, and shows the record. A failure
// shows "Vznikla chyba č.: N !" titled "Uloženie údajov vyhotoviteľa" or
// "Uloženie údajov overovateľa"; false then.
bool zmen_profil(AppContext& ctx, bool autor, int cislo, ProfilyOkna& profily, PoliaXml& polia);

// ---- Address group and notes -----------------------------------------------

enum class FarbaAdresy { Bez, Povinna, Nepovinna };
// The colour that house number, town and postcode take after a change of
// any address field (`zmenene` its new text; `adresa` street, number, town,
// postcode as they now stand): required when the changed field is not
// empty, optional when all four are empty, no change otherwise.
FarbaAdresy farba_adresy(const QString& zmenene, const std::array<QString, 4>& adresa);

// The four predefined notes.
QStringList preddefinovane_poznamky();
// A predefined note added to the note: the note itself when the note is
// blank, else the note, a blank and the entry.
QString pridaj_poznamku(const QString& Text27, const QString& polozka);

// ---- Check ------------------------------------------------------------------

// Tests the fields in their order and reports each failed test, then the
// summary. Text29 becomes its numeric value. True when nothing failed.
bool kontrola(PoliaXml& polia, MessageService& spravy);

// ---- Cancelled buildings ------------------------------------------------------

// Most cancelled buildings the window stores.
inline constexpr int kNajviacRusenych = 50;

// The grid of cancelled buildings: one row of four cells per entry (empty
// cells for an entry of four fields or fewer).
std::vector<std::array<QString, 4>> riadky_rusenych(const Statement& vykaz);
// The grid of found buildings: five cells per entry of more than four fields.
std::vector<std::array<QString, 5>> riadky_najdenych(const Statement& vykaz);

// Where the window puts the focus after a refused add.
enum class PridanieRusenej { Pridana, Combo1, Text31, Combo2, Odmietnuta };
// Adds a cancelled building: trims `Text31` and `Text33` in place, tests in
// order (parcel, súpisné číslo, code, quote in the description, 50 entries)
// and stores "parcel|number|code|description||||", the code being the
// first three characters of the code line trimmed. A success empties both
// boxes and raises the changed flag.
PridanieRusenej pridaj_rusenu(Statement& vykaz, const QString& Combo1, QString& Text31, const QString& Combo2,
                              QString& Text33, MessageService& spravy);
// Removes the entry `oznaceny` (1-based; 0 none): the last entry takes its
// place. Without a chosen row or with an empty list it reports and changes
// nothing. `oznaceny` returns to 0 after a removal; true then.
bool odober_rusenu(Statement& vykaz, int& oznaceny, MessageService& spravy);

// ---- Found-building dialog ---------------------------------------------------------

// Field `pole` of found building `n` when the entry has exactly five fields;
// otherwise "Chybný riadok" and the empty text.
QString Udajj(const Statement& vykaz, int n, int pole, MessageService& spravy);
// The text before the first "|"; empty when there is none.
QString Vyber_parcelu(const QString& text);

// The predefined descriptions of the dialog's list.
QStringList predvolene_popisy();
// What the dialog's boxes of the súpisné číslo and the description hold.
inline constexpr int kDlzkaSupisnehoCisla = 6;
inline constexpr int kDlzkaPopisuStavby = 50;
// The dialog's list of former parcels: every KN row's former parcel that is
// not blank and whose part field has fewer than two characters, sorted as
// text for the user's language. One build makes it once for all its dialogs.
QStringList parcely_najdenej_stavby(const Statement& vykaz);
// The dialog as it opens for a building.
struct NajdenaStavbaOkno {
    QString caption;
    QString Label1;   // caption of the use code
    QString Label6;   // "Kód stavby : " and the code
    QString Label11;  // the new parcel
    QString Text1;    // former parcel
    QString Text2;    // súpisné číslo
    QString Text3;    // full text of the building code
    QString Text4;    // description
    QStringList List1;  // former parcels, sorted
};
// The list of former parcels is `parcely` when given (as the build made it
// for its dialogs), else made here. The parcel's stored answers replace the
// proposals, cut to what the boxes hold.
NajdenaStavbaOkno otvor_najdenu_stavbu(const AppContext& ctx, const OtazkaStavby& otazka,
                                       const QStringList* parcely = nullptr);
// "Pokračovať": the answers from the boxes (blank parcel and number "0",
// description trimmed; súpisné číslo and description cut to the lengths of
// their boxes), stored as the parcel's entry of stavba_najdene (in
// place when it has one, else appended; the changed flag raised). A new
// 201st entry is refused with "Vznikla chyba č.: 9 !!!" and nothing stored;
// the answers are handed back all the same.
OdpovedStavby pokracuj(Statement& vykaz, const OtazkaStavby& otazka, const QString& Text1, const QString& Text2,
                       const QString& Text4, MessageService& spravy);
// The answers of the dialog as it opened, without storing: what the close
// box hands back.
OdpovedStavby odpoved_bez_ulozenia(const OtazkaStavby& otazka, const NajdenaStavbaOkno& okno);

// ---- Unknown land type ---------------------------------------------------------------

// "OK" of the land-type frame: appends "name|code" to KDP.zqv and the table
// in memory and reports it; true when the frame may close. An empty code
// and a failure (a full table, a file that cannot be written) are reported.
bool dopln_druh_pozemku(AppContext& ctx, const QString& Label40, const QString& Combo3);

}  // namespace xml_export
