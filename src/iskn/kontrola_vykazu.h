#pragma once
// The checks of the statement's former state against the loaded ISKN
// registers: the KN rows against the parcels of register C (HFG1) and the
// legal-state rows of an ownership sheet "E" against register E (HFG2). Each
// former parcel is looked up by its parcel code; area, LV number and land type
// are compared, every discrepancy goes as a line into the result list, and
// with corrections on the user is asked whether to take the ISKN value into
// the statement. Questions and messages go through the message service; the
// window shows the list, the indicator and the progress.

#include "iskn/iskn_data.h"
#include "platform/grid.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct AppContext;

// The result list of the checks and its indicator.
class ZoznamNesuladov {
public:
    // Rows a check prepares; the list grows past them when more lines come.
    static constexpr int kPripravenychRiadkov = 500;

    ZoznamNesuladov();

    // The lines in column 0: the start line in row 0, one line per
    // discrepancy from row 1, then one empty row.
    Grid FG1;
    // True while the indicator "Boli nájdené chyby" is shown: a line was
    // written since the list was last emptied.
    bool chyby = false;
    // Called after each line written (the window shows the indicator).
    std::function<void()> pri_riadku;

    // Empties every cell; the rows stay.
    void vymaz_bunky();
    // A check's start: the list cleared to the prepared rows with the start line.
    void zacni(const QString& uvodny_riadok);
    // The next row gets the line; the indicator is raised.
    void pis(const QString& riadok);
    // A check's end: the used rows and one empty row.
    void skonci();
    // Row of the last line written (0 the start line).
    int riadok() const { return riadok_; }

private:
    int riadok_ = 0;
};

// Progress of a check: the range 0 to the row count at the start, then the
// row under comparison.
struct PriebehKontroly {
    std::function<void(int maximum)> rozsah;
    std::function<void(int hodnota)> hodnota;
};

// The parcel code a statement row is looked up by: (stem x 1000 + sub-number)
// x 10 + part, where only the first three digits of the sub-number count and
// a part above 0 is added. Empty when the value does not fit a whole 64-bit
// number.
std::optional<int64_t> kluc_parcely(const QString& parcela, const QString& diel);

// Parcel codes of a register's rows (row 0 included), each the numeric value
// of column 0 to the nearest whole number.
std::vector<int64_t> kody_parciel(const IsknTabulka& t);

// The row of `kody` (sorted ascending from row 1) that holds `kluc`, or -1.
// Every hundredth row is probed first and the scan starts 101 rows behind the
// probe that overshot, or 101 rows before the end; a scan from row 0 reads the
// heading row like a parcel.
int najdi_parcelu(const std::vector<int64_t>& kody, int64_t kluc);

// The start line of a check: the text, the date (d.M.yyyy), " o " and the time
// (H:mm), the short formats of the program.
QString uvodny_riadok(const QString& text, const QDateTime& cas);

// The check of the KN rows against register C (HFG1 is sorted by its parcel
// codes for it). `opravovat` offers the corrections. kn_aktualny is left at
// kn_pocet + 1 after a full run. Gives false when the check could not start
// (register not loaded, no KN rows) or stopped on a register table without
// the columns it compares, after its message.
bool kontrola_registra_c(AppContext& ctx, IsknData& data, bool opravovat, ZoznamNesuladov& zoznam,
                         const PriebehKontroly& priebeh = {});
// The same for the legal-state rows of kind 2 against register E (HFG2).
// After an FPU load an LV difference is reported but not corrected.
bool kontrola_registra_e(AppContext& ctx, IsknData& data, bool opravovat, ZoznamNesuladov& zoznam,
                         const PriebehKontroly& priebeh = {});

// Prints the list after asking, one line under the other from the top of the
// printable area of the default printer, a new page when one is full. A
// failure of the printer is reported. Gives true when the document was sent.
bool tlac_zoznamu(AppContext& ctx, const Grid& FG1);
