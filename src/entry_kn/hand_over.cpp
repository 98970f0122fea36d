/*
 * Maps the profile of a closing KN window and the statement type to the next window: form04
 * profiles hand over for types 1, 3, 6 and 7, the others for 2, 4 and 5, and any other type gives
 * Ziadne.
 */
#include "entry_kn/hand_over.h"

DalsieOkno dalsie_okno_po_kn(const KnProfil& p, int vykaz_typ) {
    if (p.je_form04()) {
        switch (vykaz_typ) {
        case 1: return DalsieOkno::Hlavne;
        case 3: case 6: return DalsieOkno::PravnyStav;
        case 7: return DalsieOkno::VyberParciel;
        default: return DalsieOkno::Ziadne;
        }
    }
    switch (vykaz_typ) {
    case 2: case 5: return DalsieOkno::Hlavne;
    case 4: return DalsieOkno::PravnyStav;
    default: return DalsieOkno::Ziadne;
    }
}
