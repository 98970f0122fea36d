#pragma once
// The two KN entry windows are one window with a profile: Form04 enters the
// KN state of statement types 1, 3, 6 and 7 (no KN parts), Form22 that of
// types 2, 4 and 5 (with KN parts). The profile holds every difference
// between them: texts, limits, rules of the fields, the refill and the names
// of controls whose roles cross between the two.

#include <QString>

enum class KnDvojca { Form04, Form22 };

struct KnProfil {
    KnDvojca okno;
    // Window caption and the status bar's information text and panel-5 tooltip.
    QString titulok;
    QString informacny_text;
    QString tip_zostava_znakov;
    // Heading of grid column 9 (the new land type).
    QString hlavicka_druh_nov;
    // Tooltip of the grid as laid out (Form04 replaces it with the row count
    // at every refill).
    QString tip_mriezky;
    // Rows the append and the insert buttons accept.
    int max_riadkov_pridanie;
    int max_riadkov_vlozenie;
    // The refill shows its progress (busy pointer, the grid shown and the
    // window system let in every 1000 rows) and writes the row count into
    // the grid's tooltip.
    bool obnova_s_priebehom;
    // Duplicate messages.
    QString duplicita_dot;
    QString duplicita_nov;
    // Names of the controls whose number differs between the twins.
    QString suma_dot, suma_nov, rozdiel;       // Text11/12/13 or Text14/15/17
    QString vlozit_zaznam, zrusit_zaznam;     // Command4/5 or Command8/4
    QString ulozit_subor;                     // Command11 or Command16
    QString vymazat_dot, vymazat_nov;         // Command16/15 or Command18/19
    QString prevziat_parcelu;                 // Command18 or Command23
    QString zoznam_iskn;                      // MSFlexGrid2 or MSFlexGrid3
    QString otvor_iskn;                       // Command6 or Command9
    // Tooltips of the sum fields.
    QString tip_suma_dot, tip_suma_nov;

    bool je_form04() const { return okno == KnDvojca::Form04; }
};

const KnProfil& profil_form04();
const KnProfil& profil_form22();
// The twin that enters the KN state of a statement type (1 to 7); nullptr
// for any other type.
const KnProfil* profil_pre_typ(int vykaz_typ);
