#pragma once
// The statement file (*.ZQ): code page 1250 lines, a scrambled header of 18
// ";" fields (type, version, scramble flag, five carried values), the sections
// of the statement's type and the common tail. Reading and writing work on a
// path and the context without any window; the opening procedure adds the
// dialog and the progress window. Every failure is reported through the
// context's message service.

#include "document/progress.h"
#include "document/statement_output.h"

#include <QString>
#include <QStringList>

struct AppContext;

// ---- Section markers -----------------------------------------------------

// True for a text that the readers take as the start or end of a section: a
// text equal to a section marker ("#Poznamky", "#Diely", "#Tabulka GP
// koniec", "#RstavbyXML#", ...) or one beginning with "#VP-Start" or
// "#VP-Ciel". No such text is ever stored in a table: the entry fields refuse
// it, and a record of the file that is one is damaged (error 9, as a record
// of too few fields), so that nothing the program writes reads back as a
// marker.
bool je_znacka_suboru(const QString& text);

// A text from outside (an import) as the statement keeps it: "|" as "¦" (as
// the statement reader keeps one of an old file), so that the record it goes
// into saves whole; a text that begins a record or a line of the statement
// file and would read there as a section marker gets a blank in front.
QString text_do_vykazu(QString text, bool zaciatok_riadku = false);

// ---- Opening -------------------------------------------------------------

enum class VysledokOtvorenia {
    Nacitany,           // the whole file was read; the file variables name it
    NacitanyCiastocne,  // a section reader reported a damaged section; the statement
                        // counts as loaded, but the file variables are emptied so
                        // that no save is aimed at the damaged file unasked
    NeznamyTyp,         // type not 1 to 7: the statement is empty
    NovsiaVerzia,       // the file is of a newer version: the statement is empty
    NeznamySubor,       // header of fewer than 18 fields: the statement is empty
    Chyba,              // a failure was reported; the statement is empty or partly read
    Zruseny,            // the open dialog was cancelled; nothing changed
};

// True when the statement counts as loaded (the main window enables its
// statement buttons and clears the changed flag).
inline bool je_nacitany(VysledokOtvorenia v) {
    return v == VysledokOtvorenia::Nacitany || v == VysledokOtvorenia::NacitanyCiastocne;
}
// True when the main window disables its "V&stupné údaje" button.
inline bool zakaz_vstupne_udaje(VysledokOtvorenia v) {
    return v == VysledokOtvorenia::NeznamyTyp || v == VysledokOtvorenia::NovsiaVerzia;
}

// Reads the statement file at `cesta` into ctx.vykaz: clears the statement,
// reads every line (any number of them), the header, descrambles lines 2 to
// "#END-Strany" when the flag is 1, tests the version, reads the sections of
// the type and the common tail, analyses the notes. Reports every failure with
// its message. The file variables (vykaz_cesta, vykaz_subor, vykaz_adresar)
// name the file only after a complete read; after any failure past the
// clearing they are empty. The changed flag is cleared when the statement
// counts as loaded. Before anything is read, a complete copy that a save
// written in place left when it was broken off is offered back (Yes/No).
VysledokOtvorenia otvor_vykaz(const QString& cesta, AppContext& ctx, Priebeh& priebeh);
// The same; true only when the whole file was read.
bool nacitaj_vykaz_zo_suboru(const QString& cesta, AppContext& ctx, Priebeh* priebeh = nullptr);

// The message of an opening that found the file locked by a save (of this
// program or another) for longer than a save waits: nothing was read.
void hlas_ukladanie(AppContext& ctx, const QString& cesta);

// The main window's opening: the open dialog (working folder, "*.ZQ"), the
// progress window and otvor_vykaz. The caller enables or disables its buttons
// and shows the path by the result, and hides the progress window afterwards.
// `zvolena`, when given, receives the chosen path (empty when cancelled): the
// file variables do not name a file of an unknown type, but the main window
// shows its path.
VysledokOtvorenia nacitaj_subor(AppContext& ctx, Priebeh& priebeh, QString* zvolena = nullptr);

// Header of the file: ctx.vykaz.vykaz_riadky[0] (a legacy "#" header, or a
// scrambled one). Sets type, version and flag and the carried values ("0" for
// each of a legacy header). False when the header has fewer than 18 fields.
bool nacitaj_hlavicku(AppContext& ctx);
// Descrambles lines 2 up to and including "#END-Strany" of the line buffer.
void odsifruj_riadky(AppContext& ctx);
// Sections of the statement's type and the common tail from the line buffer
// (header read, lines descrambled); false when a reader reported a damaged
// section (the other readers still run). A type not 1 to 7 reads nothing and
// gives false with `neznamy` set.
bool citaj_sekcie(AppContext& ctx, Priebeh& priebeh, bool& neznamy);
// The header line as written (before scrambling).
QString hlavicka_vykazu(const AppContext& ctx);

// Section readers. They read ctx.vykaz.vykaz_riadky (plain lines, line 1 the
// header) by ctx.vykaz.vykaz_verzia_suboru into a cleared statement, add 1 to
// the progress per record and pause. A damaged section they report
// themselves and return false; run-time failures (rt::RuntimeError) pass to
// the caller.
bool nacitaj_typ1(AppContext& ctx, Priebeh& priebeh);  // type 1
bool nacitaj_typ2(AppContext& ctx, Priebeh& priebeh);  // types 2 and 5
bool nacitaj_typ3(AppContext& ctx, Priebeh& priebeh);  // types 3, 6 and 7
bool nacitaj_typ4(AppContext& ctx, Priebeh& priebeh);  // type 4
bool nacitaj_tabulku_GP(AppContext& ctx, Priebeh& priebeh);  // GP/ZPMZ items and ZPMZ text
bool nacitaj_strany(AppContext& ctx);
bool Nacitaj_VP(AppContext& ctx);
bool Nacitaj_kody1(AppContext& ctx);
bool Nacitaj_kody2(AppContext& ctx);
bool Nacitaj_Rstavby(AppContext& ctx);
bool Nacitaj_Stavby(AppContext& ctx);
// A file of the version this program writes holds every section of the
// common tail, each with its end marker (the last line is "#StavbyXML#");
// one that lacks any, as a file broken off does, is reported as damaged,
// naming what was not read, and gives false (the GP reader, which reports a
// missing end marker of its own, names the same sections in its message). Files of older versions give
// true: they may lack sections that came later.
bool uplny_koniec(AppContext& ctx);

// ---- Writing -------------------------------------------------------------

// Writes ctx.vykaz to `cesta` with the writer of its type (uloz_typ1 to
// uloz_typ4). The file is written through a temporary file renamed over the
// target after a complete write, so a failure leaves the old file as it was
// (a file with a second name, another user's or in a closed folder is
// written in place from that complete copy: subory::zapis_riadky).
// Every failure (and an unknown type, "Neznámy typ výkazu výmer.") is
// reported here; true when the file was written. Changes no table, no file
// variable and not the changed flag. The caller sets the progress maximum
// (kn + ps + parts + notes + 84 covers every step).
bool zapis_vykaz_do_suboru(AppContext& ctx, const QString& cesta, Priebeh* priebeh = nullptr);

// The type writers. Types 1 and 3 report a failure as the saving does
// ("Windows ERROR" for 75, "Nastala chyba č. : " otherwise), types 2 and 4
// through chyba_ulozenia.
bool uloz_typ1(AppContext& ctx, const QString& cesta, Priebeh& priebeh);  // type 1
bool uloz_typ2(AppContext& ctx, const QString& cesta, Priebeh& priebeh);  // types 2 and 5
bool uloz_typ3(AppContext& ctx, const QString& cesta, Priebeh& priebeh);  // types 3, 6 and 7
bool uloz_typ4(AppContext& ctx, const QString& cesta, Priebeh& priebeh);  // type 4
// Report of a failed write of types 2, 4 and 5.
void chyba_ulozenia(AppContext& ctx, int cislo_chyby);
// True for the types whose writer reports through chyba_ulozenia.
inline bool hlasi_cez_chybu_ulozenia(int typ) { return typ == 2 || typ == 4 || typ == 5; }

// The lines of the whole file of the statement's type (header scrambled, the
// sections up to "#END-Strany" scrambled when the flag is 1). Unknown type:
// rt::RuntimeError 5.
QStringList riadky_vykazu(AppContext& ctx, Priebeh& priebeh);
// The same lines given to `vystup`.
void pis_vykaz(AppContext& ctx, VystupVykazu& vystup, Priebeh& priebeh);

// Common-tail writers; each gives its sections to `vystup`.
void uloz_tabulku_GP(AppContext& ctx, VystupVykazu& vystup, Priebeh& priebeh);
void uloz_strany(AppContext& ctx, VystupVykazu& vystup);
void Uloz_VP(const AppContext& ctx, VystupVykazu& vystup);
void Uloz_Kody1(const AppContext& ctx, VystupVykazu& vystup);
void Uloz_Kody2(const AppContext& ctx, VystupVykazu& vystup);
void Uloz_Rstavby(const AppContext& ctx, VystupVykazu& vystup);
void Uloz_Stavby(const AppContext& ctx, VystupVykazu& vystup);
