#pragma once
// Where the entry windows hand over when they close: the KN windows by
// statement type to the main window, the legal-state window or (type 7) the
// selection of the parcels subject to the legal arrangement. One table for
// every entry window; the window that shows the next one is
// entry_kn/windows/hand_over_window.h.

#include "entry_kn/kn_profile.h"

enum class DalsieOkno {
    Ziadne,        // nothing is shown
    Hlavne,        // the main window
    PravnyStav,    // the legal-state window
    VyberParciel,  // the selection of parcels of the legal arrangement (type 7)
};

// The window shown after a KN window of profile `p` closes.
DalsieOkno dalsie_okno_po_kn(const KnProfil& p, int vykaz_typ);
