#pragma once
// The calculation tab of the protocol editing window without its widgets:
// the grid of calculation lines of one view (KN state, parts, legal state),
// the row the surveyor clicked, the permitted deviation by map scale and
// method, the two proposed determinations, their store into the row and its
// line, and the subtraction method for a parcel whose former area is known.
// The window shows the grid, mirrors the fields and options here and moves
// the focus as the results ask.

#include "platform/grid.h"
#include "protocol/protocol_lines.h"

#include <QString>
#include <cstdint>
#include <optional>

struct AppContext;
class RandomSource;

namespace vp {

// Methods of a determination. The first determination may use any of them
// (or the subtraction, "Odp."), the second only P, Gs and G.
enum class Metoda { Os, O, P, Gs, G };
QString kod_metody(Metoda m);
// "Os" and "O" compute from coordinates or measures, the rest graphically.
bool je_ciselna(Metoda m);

// The code of the subtraction method.
inline const QString kOdpocet = QStringLiteral("Odp.");

// The permitted deviation D = Int(b * sqrt(P) + a) in whole square metres,
// b and a by the map-scale option (1 "1 : 5000", 2 "1 : 1250", 3 "1 : 2500",
// 4 "1 : 2000", 5 "1 : 1000") and the first method; none for a scale outside
// 1 to 5. Computed in double precision, kept in 32 bits.
std::optional<int32_t> povolena_odchylka(double vymera, int mierka, Metoda prva);
// The deviation as the window shows it: "± 25 m2".
QString text_odchylky(int32_t d);

// A whole number from `dolna` to `horna`, both included, each equally likely.
int32_t generovanie_odchylky(RandomSource& nahoda, int32_t horna, int32_t dolna);

// Columns of the calculation grid; column c shows field c + 1 of a line.
enum StlpecVypoctu {
    kStlpecOznacenie = 0,
    kStlpecMetoda1 = 1,
    kStlpecVymera1 = 2,
    kStlpecMetoda2 = 3,
    kStlpecVymera2 = 4,
    kStlpecPriemer = 5,
    kStlpecOprava = 6,
    kStlpecZrazka = 7,
    kStlpecVymera = 8,
    kStlpecListy = 9,
    kStlpcovVypoctu = 10,
};

// Where the window puts the focus after an action.
enum class Fokus { Nic, Vymera1, Ulozit };

class Vypocty {
public:
    explicit Vypocty(AppContext& ctx);

    // The grid FG3: a header row and one row per line of the view, or four
    // empty rows before the first fill or for a view without rows.
    Grid FG3;

    // The view shown (the options "KN stav", "Diely", "Právny stav"); none
    // before the first refill.
    std::optional<Zoznam> pohlad;
    // The options of the two determinations and of the sign of the proposed
    // differences, and the check box that turns P into Gs below 100 m2.
    Metoda metoda1 = Metoda::Os;
    Metoda metoda2 = Metoda::P;
    bool minus = false;
    bool male_plochy_gs = false;
    // The two area fields and the deviation field, as the window shows them.
    QString vymera1;
    QString vymera2;
    QString odchylka_text;

    // The selection: the row clicked last (0 none), the one before it, the
    // row's statement area P and designation, the deviation computed for it
    // and whether the next store uses the subtraction method.
    int vybrany = 0;
    int predosly = 0;
    // The highlighted row (a refill highlights the first, selecting none).
    int zvyrazneny = 0;
    double vymera = 0;
    QString oznacenie;
    int32_t odchylka = 0;
    bool odpocet = false;

    // The header and the four empty rows.
    void Hlavicka_vypocet();
    // Moves the highlight of a row: the old row back to the grid's colour,
    // the new one in the settings' table colour.
    void Vyfarbenie_riadku(int stary, int novy);
    // Shows a view: its list brought in step with the statement's rows and
    // one grid row per line, the first row highlighted. The selection and
    // the subtraction mode are cleared.
    void obnov(Zoznam z);
    // Whether " Odp." applies to the view shown (not to parts).
    bool odpocet_mozny() const { return pohlad && *pohlad != Zoznam::Diely; }

    // Computes the deviation for an area by the view's scale and the first
    // method, keeps it for the selected row and in the program's state and
    // shows it; without a view it reports that nothing was computed.
    void Povolena_odchylka(double p);
    // A click on a grid row: selects it and proposes the two areas.
    void klik(int riadok);
    // "Uložiť": checks and stores the two determinations of the selected
    // row, its average and correction, and rebuilds its line.
    Fokus uloz();
    // " Odp.": switches the next store to the subtraction method when the
    // former area allows it.
    Fokus odpocitanim();
    // "Zostavenie VP": shows the KN view and sums its averages, corrections
    // and reductions into the program's state for the protocol table.
    void zostavenie();

private:
    AppContext& ctx_;
    // The number of data rows: the lines of the view shown.
    int pocet_riadkov() const;
};

}  // namespace vp
