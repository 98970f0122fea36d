#pragma once
// Logic of the main window that needs no widget: the activation step with
// the opening of the statement named on the command line, the question
// whether to save before loading, creating or leaving, the choice of form C
// or E, the widths of the statement window and the exit sequence. The window
// answers through HlavneOkno, so all of it runs without a display.

#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>

struct AppContext;
class Priebeh;

// What the logic needs of the main window.
class HlavneOkno {
public:
    virtual ~HlavneOkno() = default;
    // Enables or disables the button CommandN.
    virtual void povol_tlacidlo(int cislo, bool povol) = 0;
    virtual bool je_povolene(int cislo) const = 0;
    // The text box Text1 (the current statement's file as shown).
    virtual void nastav_text1(const QString& text) = 0;
    // The progress window while the command-line file is read.
    virtual void zobraz_priebeh(const QString& cesta) {}
    virtual void skry_priebeh() {}
};

void povol_tlacidla(HlavneOkno& okno, std::initializer_list<int> cisla);

// The buttons enabled by an opened statement (by the button or from the
// command line) and by a new statement.
inline constexpr std::initializer_list<int> kTlacidlaOtvorenehoVykazu = {3, 4, 6, 7, 9, 11, 12, 13, 14, 18};
inline constexpr std::initializer_list<int> kTlacidlaNovehoVykazu = {3, 6, 9, 11, 12, 13};

// Reads a statement file into ctx.vykaz; true when the statement counts as
// loaded. Names the file in the statement's file variables after a complete
// read and leaves them empty after a damaged section. Reports its own failures.
using CitacVykazu = std::function<bool(const QString& cesta, AppContext& ctx)>;
// The statement reader showing its progress in the window `priebeh` gives;
// the window is asked for only when a file is read.
CitacVykazu citac_vykazu(std::function<Priebeh&()> priebeh);
// Saves the statement (the saving procedure with the button flag not set).
using UkladanieVykazu = std::function<void(AppContext& ctx)>;

// The path named on the command line: the arguments after the program's
// name joined by blanks, one leading and one trailing double quote removed.
QString cesta_z_prikazoveho_riadku(const QStringList& argumenty);

// The main window's activation step: Text1 in capitals, the screen-size
// warning, the statement buttons of a statement with rows, and, the first
// time only, the opening of the file named on the command line.
void aktivacia_hlavneho_okna(AppContext& ctx, HlavneOkno& okno, const CitacVykazu& citac);

// The question before loading or creating a statement; true when the
// action follows. Yes saves and ends the click (the action does not follow).
bool otazka_ulozenia(AppContext& ctx, const QString& titulok, const UkladanieVykazu& uloz);

// The exit sequence; true when the program ends. A cancelled question, and
// a save that left the statement unsaved (its dialog cancelled or a
// failure), keep the program running.
bool ukoncenie_programu(AppContext& ctx, const UkladanieVykazu& uloz);

// A button that shows another window: `ukaz` loads and shows it, and true
// follows. A failure is reported (critical icon, "Správa"): 339 (a component
// missing) as `sprava_339`, any other as "Vznikla chyba č.: " and its number;
// false then, and the main window stays shown.
bool ukaz_okno_tlacidla(AppContext& ctx, const std::function<void()>& ukaz, const QString& sprava_339);

// Chooses form C or form E before the statement window opens: sets
// ctx.program.vykaz_tlacivo_e (and statement option 3 when form E is
// forced). Returns whether the statement window's form-E check box is
// enabled afterwards (nullopt: left as it was).
std::optional<bool> volba_tlaciva(AppContext& ctx);

// Widths of the statement window and of its grid in layout units, or
// nullopt when they stay as they are (a screen narrower than 1024 pixels).
struct SirkyOknaVykazu {
    int okno;
    int mriezka;
};
std::optional<SirkyOknaVykazu> sirky_okna_vykazu(int obrazovka_sirka, int vykaz_tlacivo_e);
