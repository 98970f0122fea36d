#pragma once
// One note of the statement as the notes table and the statement file hold
// it: the note's text, "|", its kind, "|", its parcel. Only the text is
// printed; the kind and the parcel tie the note to a parcel of the cadastral
// XML export (kind 5: the whole statement). Entries written by the importers
// are plain texts without "|".

#include <QString>

// Kinds of a note.
enum PoznamkaTyp : int {
    pozn_typ_kn_doterajsi = 1,  // a former parcel of the KN table
    pozn_typ_kn_novy = 2,       // a new parcel of the KN table
    pozn_typ_ps_doterajsi = 3,  // a former legal-state parcel (not of an LV of register C)
    pozn_typ_ps_novy = 4,       // a new (remaining) legal-state parcel
    pozn_typ_cely_vykaz = 5,    // the whole statement
};

// Characters of the parcel an entry keeps.
inline constexpr int kDlzkaParcelyPoznamky = 500;

struct ZaznamPoznamky {
    QString text;
    QString druh;     // the kind as written (decimal digits in a sound entry)
    QString parcela;  // empty for kind 5
    bool operator==(const ZaznamPoznamky&) const = default;
};

// Splits an entry: the text before the first "|", the kind between the first
// and the second, the parcel after the second (its first 500 characters).
// Without "|" the whole entry is the text of a note of kind 5; with exactly
// one "|" the kind is what follows it and the parcel is empty.
ZaznamPoznamky rozdel_poznamku(const QString& zaznam);
// The text of an entry alone (what the statement prints).
QString text_poznamky(const QString& zaznam);
// The entry in its full form: text, "|", kind, "|", parcel.
QString zaznam_poznamky(const ZaznamPoznamky& z);
