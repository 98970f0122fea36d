#pragma once
// The CSV import: the column profiles of "CSV_Kelvanta.zqv" in the program
// folder (line 1 the shown profile 1 to 9, lines 2 to 10 the profiles, fields
// separated by "|"), the reading of a CSV file and the two take-overs into
// the open statement. A CSV line is split at every separator, without
// quoting; a position counts the fields from 1 and 0 means "not used". Runs
// without a window: messages go through the context's service, the main
// window's buttons through HlavneOkno.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

struct AppContext;
class HlavneOkno;

inline const QString kSuborProfilovCsv = QStringLiteral("CSV_Kelvanta.zqv");
inline constexpr int kPocetProfilovCsv = 9;
// A profile line is shown only with at least this many fields.
inline constexpr int kMinPoliProfiluCsv = 23;

// The default line of profile n: the number and 30 "|".
QString predvoleny_profil_csv(int n);

// The profiles file: created with its default lines when it does not exist,
// then read (at most ten lines). A first line that is no profile number 1 to 9
// becomes "1"; a missing profile line gets its default line; the result
// always has ten lines. Failures raise rt::RuntimeError.
QStringList nacitaj_profily_csv(AppContext& ctx);
// Writes the ten lines to the profiles file (rt::RuntimeError on a failure).
void zapis_profily_csv(AppContext& ctx, const QStringList& profily);
// The number of the shown profile (line 1), 1 to 9.
int vybrany_profil_csv(const QStringList& profily);

// The thirteen texts a profile keeps, in the order of its fields 1, 2, 3, 4,
// 5, 7, 8, 9, 10, 12, 13, 14, 15: name; former parcel, area, land type, LV;
// part number, from parcel, to parcel, part area; new parcel, area, land
// type, use.
using TextyProfiluCsv = std::array<QString, 13>;
// The texts of a profile line, or nothing for a line of fewer than 23 fields.
std::optional<TextyProfiluCsv> texty_profilu_csv(const QString& riadok);
// The line of profile n built from the texts (31 fields).
QString riadok_profilu_csv(int n, const TextyProfiluCsv& texty);

// The lines of a CSV file (code page 1250), each ended by CR LF, LF or a CR
// alone, so that no CR stays in a line. An empty file is error 9, more
// than 32767 lines the overflow error 6; other failures raise the file's
// rt::RuntimeError.
QStringList citaj_csv(const QString& cesta);

// Field positions as typed in the window's boxes.
struct PozicieDoterajsiehoStavu {
    QString parcela, vymera, druh, lv;
};
struct PozicieDielov {
    QString cislo, od_parcely, k_parcele, vymera;
};

// Former-state take-over: for each line a KN row with the former parcel,
// area, land type (by its code) and LV number, and, when the parcel is not
// empty, three legal-state rows (the first of kind 2, the others of kind 0).
// Refusals, a short line and full tables as messages; the closing counts and
// the main window's buttons after the last line. True when any row was added
// (the changed flag is then raised).
bool prevezmi_doterajsi_stav(AppContext& ctx, HlavneOkno* hlavne, const QStringList& riadky, const QString& oddelovac,
                             const PozicieDoterajsiehoStavu& pozicie);
// Parts take-over: replaces the parts table by one part per line with a part
// number; the area is read in the system's number format and rounded half up
// to a whole number (no number: empty). True when it ran (the changed flag is
// then raised).
bool prevezmi_diely(AppContext& ctx, HlavneOkno* hlavne, const QStringList& riadky, const QString& oddelovac,
                    const PozicieDielov& pozicie);
