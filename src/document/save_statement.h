#pragma once
// Saving the open statement to its file: whether to ask for the file in the
// save dialog, the overwrite question, the progress window, the writer of the
// statement's type and the changed flag.

#include <QString>

struct AppContext;
class Priebeh;

enum class VysledokUlozenia {
    Ulozeny,      // the whole file was written; the changed flag is cleared
    Zruseny,      // the save dialog was cancelled; nothing changed
    Neprepisany,  // the overwrite question was answered No; nothing written
    Chyba,        // a failure was reported; the old file and the changed flag stay
};

// Saves ctx.vykaz. `uloz_s_dialogom` is the main window's flag that the next
// save asks for the file (its save button sets it to -1; any value but 0
// asks; the save sets it back to 0); `zobrazena_cesta` is the path the main
// window shows (its Text1), set to the file saved.
//
// The save dialog is shown when the setting asks for it at every save, when
// the flag is set, or when the shown path or vykaz_cesta is not absolute (a
// new statement has no folder yet). Cancelling it changes nothing and keeps
// the flag. A name the file cannot have (no file name, a folder, too long),
// as chosen or with the default extension, is reported and the save ends as
// failed, the flag and the file variables kept. Otherwise the file
// variables take the chosen file (with ".zq" when it has no extension), the
// shown path becomes vykaz_cesta and the flag is cleared.
//
// The file is written through a temporary file renamed over the target only
// after a complete write; a failure (reported by the writer) leaves the old
// file as it was and the changed flag raised. `priebeh` is the progress
// window: its maximum is kn + ps + parts + notes + 84.
VysledokUlozenia uloz_subor(AppContext& ctx, Priebeh& priebeh, int& uloz_s_dialogom, QString& zobrazena_cesta);
