#pragma once
// The map-sheet tab of the protocol editing window without its widgets: the
// protocol's list of map sheets (number, abbreviation, shrinkage) in the
// grid MSFlexGrid1, its additions and deletions, and the assignment of
// sheets to the calculation lines of one set (KN state, parts, legal state)
// in the grid FG2: by click in one of three modes, to all lines, or taken
// from all lines. The window mirrors its fields and options here.

#include "platform/grid.h"
#include "protocol/protocol_lines.h"

#include <QString>
#include <optional>

struct AppContext;

namespace vp {

// The most sheets the list holds.
inline constexpr int kNajviacMapovychListov = 40;

// A shrinkage as typed ("1,5" or "1.5", blanks, a trailing text) as it is
// stored: its numeric value written with "." ("1.5"; "0" for none).
QString zrazka_na_ulozenie(const QString& text);
// A stored shrinkage as the list shows it: "##0.00" ("1.50", "0.00").
QString zrazka_na_zobrazenie(const QString& ulozena);

// What a click in FG2 does with the sheet in Text13.
enum class RezimPriradenia { Ziadny, Pridat, Prepisat, Vymazat };

// Where the window puts the focus after an action.
enum class FokusListov { Nic, Cislo, Skratka };

class MapoveListy {
public:
    explicit MapoveListy(AppContext& ctx);

    // The list of sheets (MSFlexGrid1) and the assignment grid (FG2).
    Grid MSFlexGrid1;
    Grid FG2;

    // The sheet last clicked in the list (0 none).
    int vybrany_list = 0;
    // The set shown in FG2 (the options " KN stav", " Diely", " Právny
    // stav"); none before the first choice.
    std::optional<Zoznam> sada;
    // The highlighted row of FG2 and the row being assigned.
    int zvyrazneny = 0;
    int priradovany = 0;
    RezimPriradenia rezim = RezimPriradenia::Ziadny;
    // The abbreviation to assign (Text13).
    QString skratka;

    // Refills the list from the statement's sheets; the selected sheet's row
    // is highlighted and its abbreviation becomes the one to assign.
    void zoznam_ML();
    // FG2 laid out empty: two columns, a header and 24 empty rows.
    void Hlavicka_maplisty();
    void Vyfarbenie_riadkuML(int stary, int novy);

    // A click on a row of the list (0 is the header).
    void klik_zoznamu(int riadok);
    // "Pridať do zoznamu" with the three entry fields, which it rewrites as
    // the window shows them afterwards (the shrinkage as stored, all three
    // empty after an addition). Returns where the focus goes.
    FokusListov pridaj(QString& cislo, QString& skratka_listu, QString& zrazka);
    // Deletes the selected sheet after the question; true when deleted.
    bool zrus();

    // Shows a set in FG2: its lines brought in step with the statement's
    // rows, one row per line.
    void zobraz_sadu(Zoznam z);
    // The caption of the assignment frame for the set shown.
    QString nazov_sady() const;
    // A click on row `riadok` of FG2: assigns by the mode. True when the
    // focus should go to Text13.
    bool klik(int riadok);
    // "K všetkým": adds the sheet to every line of the set (after the
    // question). True when the focus should go to Text13.
    bool k_vsetkym();
    // "Vymazať všetky": takes the sheets from every line of the set (after
    // the question).
    void vymaz_vsetky();

private:
    AppContext& ctx_;
    int pocet_riadkov() const;
};

}  // namespace vp
