/*
 * Builds the two fixed window profiles and maps statement types to them. Each profile is a
 * function-local static, created on the first call and returned by reference for the rest of the
 * program, so callers may keep the reference or pointer. The two profiles differ in their texts,
 * in the row limits (11000 and 6000 against 1500 and 1000), in whether the refill shows progress,
 * and in the names of the controls whose roles are swapped between the twins. profil_pre_typ only
 * selects one of the two and builds nothing itself.
 */
#include "entry_kn/kn_profile.h"

const KnProfil& profil_form04() {
    // A local static is initialised once, and C++ makes that initialisation thread-safe; the
    // designated initialisers must follow the member order of KnProfil.
    static const KnProfil p{
        .okno = KnDvojca::Form04,
        .titulok = QStringLiteral(" Tarvix : Stav KN vstup údajov "),
        .informacny_text = QStringLiteral("Vstup údajov KN bez dielovania - max.11000 parciel"),
        .tip_zostava_znakov = QStringLiteral("Počet znakov ktorý možno ešte zadať"),
        .hlavicka_druh_nov = QStringLiteral("Druh.pozemku"),
        .tip_mriezky = QStringLiteral(" Údaje parciel  KN stavu "),
        .max_riadkov_pridanie = 11000,
        .max_riadkov_vlozenie = 6000,
        .obnova_s_priebehom = true,
        .duplicita_dot = QStringLiteral(" Duplicitná parcela doterajšieho stavu ! "),
        .duplicita_nov = QStringLiteral("Duplicitná parcela nového stavu !"),
        .suma_dot = QStringLiteral("Text11"),
        .suma_nov = QStringLiteral("Text12"),
        .rozdiel = QStringLiteral("Text13"),
        .vlozit_zaznam = QStringLiteral("Command4"),
        .zrusit_zaznam = QStringLiteral("Command5"),
        .ulozit_subor = QStringLiteral("Command11"),
        .vymazat_dot = QStringLiteral("Command16"),
        .vymazat_nov = QStringLiteral("Command15"),
        .prevziat_parcelu = QStringLiteral("Command18"),
        .zoznam_iskn = QStringLiteral("MSFlexGrid2"),
        .otvor_iskn = QStringLiteral("Command6"),
        .tip_suma_dot = QStringLiteral(" Súčet výmer parciel doterajšieho stavu "),
        .tip_suma_nov = QStringLiteral(" Súčet výmer parciel nového stavu  "),
    };
    return p;
}

const KnProfil& profil_form22() {
    static const KnProfil p{
        .okno = KnDvojca::Form22,
        .titulok = QStringLiteral(" Tarvix : Stav KN  + dielovanie"),
        .informacny_text = QStringLiteral("Vstup údajov KN s dielovaním"),
        .tip_zostava_znakov = QStringLiteral("Počet znakov ktoré možno ešte zadať"),
        .hlavicka_druh_nov = QStringLiteral("Druh pozemku"),
        .tip_mriezky = QStringLiteral(" Tabuľka s údajmi parciel KN stavu "),
        .max_riadkov_pridanie = 1500,
        .max_riadkov_vlozenie = 1000,
        .obnova_s_priebehom = false,
        .duplicita_dot = QStringLiteral("Duplicitná parcela doterajšieho stavu KN !"),
        .duplicita_nov = QStringLiteral(" Duplicitná parcela nového stavu !  "),
        .suma_dot = QStringLiteral("Text14"),
        .suma_nov = QStringLiteral("Text15"),
        .rozdiel = QStringLiteral("Text17"),
        .vlozit_zaznam = QStringLiteral("Command8"),
        .zrusit_zaznam = QStringLiteral("Command4"),
        .ulozit_subor = QStringLiteral("Command16"),
        .vymazat_dot = QStringLiteral("Command18"),
        .vymazat_nov = QStringLiteral("Command19"),
        .prevziat_parcelu = QStringLiteral("Command23"),
        .zoznam_iskn = QStringLiteral("MSFlexGrid3"),
        .otvor_iskn = QStringLiteral("Command9"),
        .tip_suma_dot = QStringLiteral(" Súčet výmer parciel "),
        .tip_suma_nov = QStringLiteral(" Súčet výmer parciel "),
    };
    return p;
}

// Example: type 5 gives Form22 and type 3 gives Form04, while 0 or 8 gives nullptr, which callers
// must test before use.
const KnProfil* profil_pre_typ(int vykaz_typ) {
    switch (vykaz_typ) {
    case 1: case 3: case 6: case 7: return &profil_form04();
    case 2: case 4: case 5: return &profil_form22();
    default: return nullptr;
    }
}
