#pragma once
// The legal-state rows without a window: the grid refill with its totals,
// saving the fields into the current row with its checks and the change of
// kind that carries the parts along, the duplicate check of the former
// parcel, new, insert, delete, the moves of a row and the return. Also the
// rules of the row fields (document numbers, numbers written back, the
// counter of Text1), the fathom conversion and the land-type conversion.
// The window shows the fields, asks the questions through the message
// service and puts the focus where a result says.

#include "document/statement.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

class Grid;
class MessageService;

// Most rows of the legal-state table.
inline constexpr int kMaxRiadkovPs = 1500;

// What a refill leaves for the total fields.
struct SuctyPs {
    bool bez_vymery = false;   // ps_bez_vymery: some row has a parcel without area
    QString text22;            // former total or "-"
    QString text8;             // remaining total with " m2"
    QString text23;            // remaining total plus the parts, or "-"
    bool frame5 = false;       // the difference is shown
    QString text24;            // the difference, "+" in front when positive
};

// Refills the legal-state grid from the table: ps_pocet + 2 rows, row i in
// grid row i + 1, the parcel in its kind's column and colour, the land-book
// cells of LV rows from ps_lv_pk; grid row ps_aktualny + 1 in
// `farba_tabulka`. `text12` is the parts total as its field shows it. Area
// totals are 64-bit whole numbers rounded half to even after each addition;
// a value past that raises the overflow error 6.
SuctyPs obnova_tabulky_ps(Grid& g, const Statement& v, const QString& text12, int64_t farba_tabulka);

// The fields of the row being edited as the save reads them (the code fields
// are cut in place). `moznost` is the checked kind option (1 to 5, 0 none),
// `combo5` the chosen mapping (-1 none).
struct PoliaPs {
    QString text1, text2, text3, text4, text5, text6, text14, text26;
    QString combo1, combo2, combo6;  // former land type, use code, building code
    QString combo3, combo4, combo7;  // the same of the new parcel
    int moznost = 0;
    int combo5 = -1;
};

enum class PsPole { Text1, Text2, Text4, Text5, Text6 };

struct VysledokUlozenia {
    bool zapisane = false;
    std::optional<PsPole> fokus;  // where a refusal puts the focus
};

// The kind the kind options and the mapping list select (0 when Option4 has
// no mapping chosen or no option is checked).
int16_t druh_z_moznosti(int moznost, int combo5);

// Saves the fields into row ps_aktualny (nothing without one). The pending
// mark is lowered first; the area checks (digits only, each area and the
// total of its column at most kNajvacsiaVymera, then the missing areas) stop
// the save, the code fields are
// cut as the kind allows. The kind of the row follows the option only when
// the change of kind is accepted (zmena_dielov) or the row has no former
// parcel.
VysledokUlozenia uloz_zaznam_ps(Statement& v, int16_t ps_typ_aktualny, PoliaPs& f, MessageService& spravy);

// The change of the current row's kind to `novy`: refused (message, false)
// when another row holds the same former parcel under that kind; else true,
// and when the row held this same former parcel before the save
// (`parcela_predtym`), the parts leaving it under the old kind take the new.
bool zmena_dielov(Statement& v, int16_t novy, const QString& parcela_predtym, MessageService& spravy);

// A second row (other than the current one) with the same former parcel,
// part digit and kind: warned about, true. Nothing is changed.
bool kontrola_duplicity_ds(const Statement& v, const QString& text2, const QString& text3, int16_t typ,
                           MessageService& spravy);

// "N&ový záznam": appends an empty row with the kind of the last one, makes
// it current and pending; a table of one empty row keeps that row as the new
// one. False at the limit (message).
bool pridaj_zaznam_ps(Statement& v, MessageService& spravy);
// "&Vložiť záznam": an empty row of the current row's kind after it becomes
// current. False without a current row or at the limit.
bool vloz_zaznam_ps(Statement& v, MessageService& spravy);
enum class ZruseniePs { Ziadne, Posledny, Iny };
// "&Zrušiť záznam" after the question; the only row stays as an empty row.
ZruseniePs zrus_zaznam_ps(Statement& v, MessageService& spravy);
// The current row changes places with the next (`dole`) or the previous one;
// the last row down and the first up are refused ("Tarvix"). A move raises
// the changed flag.
bool posun_zaznam_ps(Statement& v, bool dole, MessageService& spravy);
// Leaving the window ("&Návrat" or the close box): the pending mark is
// lowered and the rows at the end whose texts are all empty are dropped, so
// no empty row is written into the statement file.
void navrat_ps(Statement& v);

// Rules of the row fields.
// Text1: the maximum length for the kind and text (0: none).
int max_dlzka_text1(int16_t typ, const QString& text);
// Text1 left: a ";" list whose item is longer than 6 characters (7 with a
// leading "+") is refused with the message; true when the text passes.
bool kontrola_text1(const QString& text, MessageService& spravy);
// The message asking for the document number when Text2 is entered first.
QString sprava_doklad(int16_t typ);
// Text3 left: the shortest decimal text of its value, "0" empty.
QString cislo_dielu(const QString& text);

// Fathoms to square metres: (yokes x 1600 + fathoms) x 3.59663639 + 0.5,
// truncated; past 32 bits the overflow error 6.
QString siahy_na_m2(const QString& jutra, const QString& siahy);

// The land-type conversion of a land-book land type into a KN one.
struct KonverziaDp {
    enum class Stav { Ziadna, Nazov, Chyba } stav = Stav::Ziadna;
    QString text;  // the KN name, or the message
};
// Looks `nazov` up in the conversion table (entries "name|code"; entries
// without "|" are skipped); the code must be one of the ten conversion codes.
KonverziaDp konverzia_dp(const Tabulka<QString>& kod_konverzia_dp, const std::array<QString, 12>& nazvy,
                         const QString& nazov);
