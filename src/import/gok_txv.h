#pragma once
// The import of GOK 2.5 statements (TXV files), without a window: reading
// the file into a list of at most 1000 lines, the statement's path formed
// from the file's, and the conversion of the kept lines into the open
// statement (KN rows, owner texts, notes, parts, legal state and remaining
// parcels). The import window only asks for the file, shows the statistics
// and passes its two settings in.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

struct AppContext;
class Statement;

namespace gok_txv {

// Lines kept of a TXV file; one more is the failure 9 of the reading.
inline constexpr int kMaxRiadkov = 1000;
// Entries of the notes the conversion writes: the heading and 19 lines.
inline constexpr int kMaxPoznamok = 20;

// The lines of a TXV file in code page 1250, without their line ends
// (CR LF, CR or LF) and otherwise as they stand; empty lines count. A file
// of more than kMaxRiadkov lines, or one that cannot be opened or read,
// gives its error number and no lines.
struct CitanieTxv {
    QStringList riadky;
    int chyba = 0;
};
CitanieTxv citaj_txv(const QString& cesta);
// The same from the bytes of a file.
CitanieTxv citaj_txv(const QByteArray& obsah);

// The reading button: asks for the file (home folder, *.TXV and *.txv) and
// reads it. Only a file read whole clears the statement and gives it its
// new path (vykaz_cesta, vykaz_subor, vykaz_adresar); a cancelled dialog or
// a failed read leaves both as they were. `riadky` receives the lines kept,
// none after a cancel or a failure. Reports the outcome in a message box;
// true when a file was read.
bool nacitaj_subor_txv(AppContext& ctx, QStringList& riadky);

// The first line that begins with the section marker (exact, upper case);
// -1 when none. Lines are numbered from 0.
int najdi_sekciu(const QStringList& riadky, QLatin1StringView znacka);
// The body of the section whose marker stands on line `znacka`: the lines
// after it up to the next line that begins with "##" (end not included).
int koniec_sekcie(const QStringList& riadky, int znacka);

// GOK's short land-type names as the statement holds them; the legal-state
// lines keep "lesné poz." as it stands.
QString preloz_druh(const QString& druh, bool riadok_ps = false);
// The use text of a row: the use code, with "+s.č. " and the house number
// (or "s.č. " and the number alone when the code is blank), in brackets.
QString text_vyuzitia(const QString& vyuzitie, const QString& supisne);

// The window's statistics boxes Text1 (KN rows), Text2 (parts), Text3
// (legal-state rows) and Text4 (note lines); empty when not set.
struct Statistika {
    QString Text1, Text2, Text3, Text4;
};

// One conversion: the kept lines, the two settings of the window (Combo1's
// index for "KN+": 0 "THM", 1 "ZMVM", 2 "OKO", 3 "LV-NZL"; Text5, the
// territory of origin for "PK+") and what the steps show.
struct Konverzia {
    AppContext& ctx;
    const QStringList& riadky;
    int combo1 = 1;
    QString text5;
    Statistika stat;
    // The hourglass pointer on (true) and off (false).
    std::function<void(bool)> kurzor;
};

// The conversion button: the run over the steps by GOK type. Each step
// reports its own failure and the run goes on with the next one.
void konverzia(Konverzia& k);

// The steps of the run, in the order the run calls them by type.
void nacitaj_diely(Konverzia& k);   // parts from "##PS"
void gok_poznamky(Konverzia& k);    // notes from "##PO"
void pravny_stav(Konverzia& k);     // former KN rows from "##PS" (type 2)
void pravny_stav2(Konverzia& k);    // legal-state rows from "##PS" (type 3)
void kn_stav(Konverzia& k);         // KN rows from "##KN", then dopln_texty
void dopln_texty(Konverzia& k);     // filler owner texts of the KN rows
void novy_stav(Konverzia& k);       // remaining parcels of the KN rows (type 2)
void novy_stav_ps(Konverzia& k);    // remaining legal parcels (type 3)

// The kind of a "##PS" line by its field 0 ("PK", "KN", "KNE", "KN+",
// "PK+"); -1 for a text not among them.
int druh_ps(const QString& pole0, int combo1);

}  // namespace gok_txv
