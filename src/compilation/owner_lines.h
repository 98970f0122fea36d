#pragma once
// Owner lines of the new parcels, edited beside the compiled statement: which
// set of ten lines a click on the grid chooses and loads (the KN set of a KN
// row, the LV "C" set of a KN row, the legal set of a legal-state row), the
// store of the edited lines, and the bulk fills that write the standard words
// into the first line of every parcel that qualifies.

#include <QString>
#include <array>

struct AppContext;
class Statement;
class ZostavenyVykaz;

// The standard words of an owner line, stored in lower case.
inline const QString kDoterajsi = QStringLiteral("doterajší");
inline const QString kDetto = QStringLiteral("detto");
inline const QString kAkoVPravnomStave = QStringLiteral("ako v právnom stave");

// The characters an owner line field takes when typed into.
inline constexpr int kDlzkaRiadkuVlastnika = 26;

// Ten owner lines, line 1 at index 0.
using RiadkyVlastnika = std::array<QString, 10>;

// The three sets: vlast_kn and vlast_lvc of a KN row, vlast_ps of a legal-state row.
enum class SadaVlastnikov { Kn, Lvc, Ps };

// The set and record the editor works on, kept from a click to the store;
// `zaznam` 0 when the last search found no record.
struct VyberVlastnika {
    SadaVlastnikov sada = SadaVlastnikov::Kn;
    int zaznam = 0;
};

// What a left-button release over the grid does to the editor.
struct VolbaParcely {
    enum class Akcia {
        Vymazat,   // empty and disable the fields, the parcel and the store, copy and paste buttons
        Nacitat,   // show `parcela`; `riadky` when a record was found
        Ponechat,  // the statement type is unknown: the editor stays as it was
    };
    Akcia akcia = Akcia::Vymazat;
    QString parcela;
    VyberVlastnika vyber;
    RiadkyVlastnika riadky;
    // The parcel holds more than blanks: the fields and the copy and paste
    // buttons are enabled; the store only when a record was found as well.
    bool povolit = false;
};

// Chooses the parcel of grid row `riadok` of the compiled statement, whose
// current cell reads `text_bunky`: a dashed line, the rows from the one above
// the KN block's closing line down, a ceasing parcel (with its message) and a
// row without a new parcel clear the editor; otherwise the first record of
// the set that belongs to the place whose new parcel equals the parcel is
// loaded (an LV "C" parcel of the legal records without a KN row gets its
// message). The editor's record `vyber` is replaced only by a load.
VolbaParcely vyber_parcelu(AppContext& ctx, const ZostavenyVykaz& z, int riadok, const QString& text_bunky);

// The ten lines of a set at a record (empty lines past its table).
RiadkyVlastnika riadky_vlastnika(const Statement& v, const VyberVlastnika& vyber);

// Stores the lines, each without blanks at its ends, into the chosen set at
// the editor's record, by the statement type; raises the changed flag in any
// case. A record of 0 or past its table stores nothing. Returns whether the
// lines were stored.
bool uloz_vlastnikov(AppContext& ctx, const VyberVlastnika& vyber, const RiadkyVlastnika& riadky);

// Bulk fill of the first owner lines. Types 1, 2 and 5: "doterajší" to every
// KN row with a new parcel and an empty first line, "detto" to the following
// ones of a run filled together. Types 3, 4, 6 and 7: "doterajší" to the
// first legal rows with a remaining area, to the LV "C" set of the KN row of
// each LV "C" parcel (a parcel without a KN row is reported and skipped), and
// "detto" to the LV "C" set of the KN rows taken into the legal state. Any
// other type is reported and fills nothing. Only empty lines are filled.
void dopln_doterajsi(AppContext& ctx);

// A KN row counts as taken into the legal state when the statement has parts
// and the row is marked so or some part goes to its new parcel.
//
// Bulk fill of the KN set for the types with a legal state: "ako v právnom
// stave" to the KN rows taken into the legal state ("detto" after such a row
// or a "detto"), then "doterajší" to the other KN rows with a new parcel and
// an empty first line ("detto" to the following ones of a run).
void dopln_ako_v_pravnom_stave(AppContext& ctx);

// The tooltip of the owner-line clipboard after a copy: the first three lines,
// each after a blank, then "...... ".
QString popis_schranky_vlastnikov(const RiadkyVlastnika& riadky);
