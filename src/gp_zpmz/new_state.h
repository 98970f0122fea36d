#pragma once
// The new parcels of the statement grouped by their owners: the new-state
// text the ZPMZ text pages put on the clipboard, the parcel list of the
// purpose editor, and the shortening of a list of parcel numbers that share
// a trunk number into runs of sub-numbers (12/1, 12/2, 12/3 give 12/1-3).

#include "document/statement.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace gp {

// Which owner lines of a KN row name the owner of its new parcel.
enum class SadaVlastnikov {
    kn,     // vlast_kn, the lines beside the new parcel in the KN block
    pravna  // vlast_lvc, the lines of the legal-state block
};

// The owner set of the statement's type: KN for types 1, 2, 5 and for 3 with
// the easement under an apartment house, legal for 3 otherwise and 4, 6, 7;
// none for any other type (the caller shows kNeznamyTypVykazu).
std::optional<SadaVlastnikov> sada_vlastnikov(const Statement& v);
inline const char16_t kNeznamyTypVykazu[] = u"Neznámy typ výkazu výmer !";

// The ten owner lines of the set joined with one blank, stripped of leading
// and trailing blanks (an empty line inside leaves its blanks).
QString text_vlastnika(const KnRiadok& r, SadaVlastnikov sada);

struct SkupinaNovehoStavu {
    QString vlastnik;    // the owner text of the opening row
    QStringList parcely; // kn_parcela_nov, the opening row first, then row order
};

// The groups in the order of their opening rows. A row opens a group when its
// owner line 1 is neither "doterajší", "detto" nor empty and no earlier group
// took it; later rows of the same owner text join it, and so do "detto" rows
// while the run of the group is unbroken (empty owner texts, and with the
// legal set "doterajší", do not break it). No rows, no groups.
std::vector<SkupinaNovehoStavu> zoskup_novy_stav(const Statement& v, SadaVlastnikov sada);

// "Nový stav : ", then for each group CR LF, three blanks, its parcels joined
// with ", " (shortened when `skracovat`), "  :  " and the owner text.
QString text_noveho_stavu(const std::vector<SkupinaNovehoStavu>& skupiny, bool skracovat);
// The message shown once the text is on the clipboard.
QString sprava_novy_stav_v_schranke();

// Every parcel of every group, one entry each, in the sorted list's order
// (text order, so 10/1 comes before 2).
QStringList parcely_noveho_stavu(const std::vector<SkupinaNovehoStavu>& skupiny);

// Shortens a list of parcel numbers separated by `oddelovac` (", " or ","):
// sorted by trunk and sub-number, runs of three or more sub-numbers of one
// trunk written as a range ("12/1-3"), further sub-numbers of the trunk after
// a comma ("12/1,5"), a new trunk after ", ". Parts are trimmed, empty parts
// left out, a number standing twice written once, and a lone trunk number
// stands by itself before its sub-numbers ("5, 5/1,2"). A text of one part,
// an empty text, or one with a part that is not a number (or does not fit 32
// bits) is returned unchanged.
QString skrateny_text(const QString& text, const QString& oddelovac);

}  // namespace gp
