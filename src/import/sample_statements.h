#pragma once
// The sample statements shipped in the folder "vzory" of the program folder
// (Vzor01.zq to Vzor25.zq) and their loading into the open statement, and the
// question before an import or a sample load replaces the open statement.
// Runs without a window: the main window is reached through HlavneOkno, the
// progress through Priebeh, every message through the context's service.

#include <QString>
#include <QStringList>
#include <functional>

struct AppContext;
class HlavneOkno;
class Priebeh;

inline constexpr int kPocetVzorov = 25;

// The entries of the sample list: "Vzor01" to "Vzor25".
QStringList zoznam_vzorov();
// Full path of the sample named by a list entry.
QString cesta_vzoru(const AppContext& ctx, const QString& meno);

// The question whether to save a changed statement before it is replaced
// (title "Správa ", Yes/No). True when the action goes on: the statement is
// unchanged, No was answered, or Yes saved it through `uloz`. A save that was
// cancelled or failed (the statement is still changed) stops the action.
bool otazka_ulozenia_pomocnych(AppContext& ctx, const QString& otazka, const std::function<void()>& uloz);
// The two texts of the question.
extern const QString kOtazkaJestvujuci;  // the GOK for DOS and Kokeš imports
extern const QString kOtazkaVykaz;       // the GOK 2.5 import and the samples

enum class VysledokVzoru {
    Nacitany,      // the sample is the open statement, untitled
    Nevybrany,     // no entry chosen: nothing read
    Nenajdeny,     // the file or its folder is missing: the statement as it was
    NeznamySubor,  // header of fewer than 18 fields: the statement cleared
    NovsiaVerzia,  // a newer file version: the statement cleared
    NeznamyTyp,    // a type not 1 to 7: the statement cleared
    Chyba,         // another failure, reported with its number
};

// Loads the sample `meno` (a list entry; empty when none is chosen) into the
// open statement: reads the whole file (any number of lines; a missing file
// leaves the statement as it was), clears the statement, reads the header,
// descrambles lines 2 to "#END-Strany" when the file is scrambled, tests the
// version and reads the sections of the type with the common tail. A loaded
// sample is untitled: no path, the main window's box empty, vykaz_subor the
// sample's file name, so the first save asks for a file and never writes into
// the sample; the changed flag is cleared and the main window's statement
// buttons enabled. A refusal after the clearing leaves the statement without
// a file and "V&stupné údaje" disabled for a newer version or unknown type.
VysledokVzoru nacitaj_vzor(AppContext& ctx, HlavneOkno& hlavne, Priebeh& priebeh, const QString& meno);
