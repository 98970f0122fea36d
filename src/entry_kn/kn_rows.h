#pragma once
// Row operations of the KN entry windows, without a window: saving the
// fields into the current row (with its checks and the joining of use and
// building codes), appending, inserting, deleting and moving rows and the
// pending row dropped on return. The window shows the fields, puts the focus
// where a result says and refills the grid.

#include "document/entry_fields.h"
#include "document/statement.h"
#include "entry_kn/kn_profile.h"

#include <QString>
#include <optional>

class MessageService;

// The fields of one row as the save reads them (and, where the twin says so,
// changes them). Land-type fields hold the chosen name or the empty text.
struct PoliaZaznamu {
    QString text1, text2, text3, text8;   // LV, former parcel, area, part digit
    QString combo1, combo2, combo5;       // former land type, use, building
    QString text4, text5;                 // new parcel, area
    QString combo3, combo4, combo6;       // new land type, use, building
};

// Fields a refusal puts the focus on.
enum class KnPole { Text2, Text3, Text4, Text5, Combo1, Combo2, Combo3, Combo4, Combo5, Combo6 };

struct VysledokZaznamu {
    bool zapisane = false;
    // Where the failed check puts the focus; none: the focus stays.
    std::optional<KnPole> fokus;
};

// A use text joined with a building code as the twin stores it.
QString spoj_kody(const KnProfil& p, const QString& vyuzitie, const QString& stavba);

// Saves the fields into row kn_aktualny (nothing without a current row).
// The pending-row flag is lowered first; the two areas are checked next
// (digits only, each and the total of its column at most kNajvacsiaVymera),
// then both parcels and the codes in the twin's order, each refusal shown by `spravy`; Form04's
// building-code checks only warn. The ten columns of the fields are written,
// the owner lines and the legal-state mark stay.
VysledokZaznamu uloz_zaznam(Statement& v, const KnProfil& p, PoliaZaznamu& f, MessageService& spravy);

// Appends an empty row and makes it current and pending; a table of one
// empty row keeps that row as the new one. Form22 ignores it while a row is
// pending; at the twin's limit it is refused. True when a row was appended.
bool pridaj_zaznam(Statement& v, const KnProfil& p, MessageService& spravy);
// The twin's refusal of a row past its append limit.
void odmietni_pridanie(const KnProfil& p, MessageService& spravy);
// Inserts an empty row after the current one and makes it current. True when
// a row was inserted.
bool vloz_zaznam(Statement& v, const KnProfil& p, MessageService& spravy);

// Empties row kn_pocet in all its columns.
void prazdna_premenna(Statement& v);
enum class Zrusenie { Ziadne, Posledny, Iny };
// Deletes the current row after the question; the rows after it move up.
Zrusenie zrus_zaznam(Statement& v, const KnProfil& p, MessageService& spravy);
// Moves the current row one place down or up, exchanging all its columns.
// True when it moved; the last row down and the first up are refused.
bool posun_zaznam(Statement& v, bool dole, MessageService& spravy);
// Leaving the window, by its return button or its close box: the empty rows
// at the end of the table (appended or inserted, never filled) are dropped,
// so no empty row is written into the statement file; the flag is lowered.
void navrat_z_okna(Statement& v);
