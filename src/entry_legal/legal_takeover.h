#pragma once
// Taking parcels over into the legal-state table, without a window: the list
// of the ISKN selection's entries of the register the current kind takes, the
// list of KN rows carrying an LV, the row a click in the list selects, taking
// over the selected parcel into the current row and taking over every listed
// parcel from the current row on. The selection buffer and the KN table are
// only read.

#include "document/statement.h"
#include "program/iskn_selection.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class Grid;
class MessageService;

// The list the window shows and the row last clicked in it.
struct ZoznamPrevzatia {
    QString zdroj;                   // "ISKN" or "KN"
    QString register_;               // register of the ISKN list
    int prevzatie_riadok = 0;        // list row last clicked; 0: none
    std::array<QString, 6> prevzatie_udaje;  // its cells: LV, parcel, part, area, land type, use code
    // Opening a list forgets the row clicked in the one shown before.
    void zabudni() {
        prevzatie_riadok = 0;
        prevzatie_udaje = {};
    }
};

// The list's heading row and widths, no parcel rows.
void hlavicka_tabulky_ISKN(Grid& g);
// The entries of the selection whose register the kind `typ` takes, in
// buffer order; `z.register_` is set.
void vypln_tabulku_ISKN_ps(Grid& g, const IsknVyber& vyber, int16_t typ, ZoznamPrevzatia& z);
// The KN rows carrying an LV, in table order.
void vypln_tabulku_KN_ps(Grid& g, const Statement& v);
// A click on list row `riadok` (already refilled): the row is highlighted in
// `farba` and copied into the selection. Outside the list nothing changes.
void oznac_riadok_zoznamu(Grid& g, int riadok, int64_t farba, ZoznamPrevzatia& z);

// One parcel offered by a list.
struct PolozkaPrevzatia {
    std::array<QString, 6> bunky;
    bool posledna = false;  // the last of the walk: the current row stays after it
};
// The walk of "Pr&evziať všetky": ISKN entries of the list's register (the
// last counts as such only when it is the buffer's last entry), or every row
// of the KN list with an LV of value 0 emptied.
std::vector<PolozkaPrevzatia> polozky_ISKN(const IsknVyber& vyber, const QString& register_);
std::vector<PolozkaPrevzatia> polozky_KN(const Grid& zoznam);

// What a take-over writes besides the cells: the kind, and for the ISKN list
// whether the remaining parcel is filled too.
struct PravidlaPrevzatia {
    bool z_kn = false;
    int16_t typ_zapisu = 0;        // kind of the rows written
    int16_t ps_typ_aktualny = 0;   // kind of the duplicate test
    bool aj_nove = false;          // Check1 (ISKN only)
};

// "&Prevziať parcelu": the selected list row into row ps_aktualny. True when
// the grid is to be refilled (the pending mark is then lowered).
bool prevezmi_parcelu_ps(Statement& v, const ZoznamPrevzatia& z, const PravidlaPrevzatia& p, MessageService& spravy);
// "Pr&evziať všetky": the items into consecutive rows from ps_aktualny on,
// asking before a filled row is overwritten (No: the next row, Cancel: the
// end). The table stops at its 1500 rows with the refusal, keeping what was
// written. The pending mark is lowered; the grid is always refilled.
void prevezmi_vsetky_ps(Statement& v, const std::vector<PolozkaPrevzatia>& polozky, const PravidlaPrevzatia& p,
                        MessageService& spravy);
