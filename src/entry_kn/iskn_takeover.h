#pragma once
// Taking parcels over from the ISKN selection (ctx.iskn_vyber) into the KN
// table, without a window: the list of the selection's register-C parcels,
// the selection a click on it makes, taking over the selected parcel into
// the current row and taking over all listed parcels from the current row
// on. The buffer is only read.

#include "document/statement.h"
#include "entry_kn/kn_profile.h"
#include "program/iskn_selection.h"

#include <QString>
#include <array>
#include <cstdint>

class Grid;
class MessageService;

// Columns of a selection entry (1 to 8).
enum IsknStlpec {
    iskn_register = 1, iskn_kmen, iskn_podlomenie, iskn_diel, iskn_vymera, iskn_lv, iskn_druh_pozemku,
    iskn_kod_vyuzitia,
};

// The parcel number of an entry: the stem, and "/" with the sub-number when
// that is above 0.
QString parcela_iskn(const IsknVyberRiadok& e);
// The LV of an entry: empty unless its numeric value is above 0.
QString lv_iskn(const IsknVyberRiadok& e);

// The list: six columns with their headings and the twin's widths, one row
// per register-C entry in buffer order.
void vypln_tabulku_ISKN(Grid& g, const IsknVyber& vyber, const KnProfil& p);

// The list row last clicked (0: none) and a copy of its six cells.
struct VyberZoznamu {
    int zoznam_vybrany_riadok = 0;
    std::array<QString, 6> zoznam_vybrana_parcela;
};
// A click on list row `riadok`: the list is filled again, the row
// highlighted in `farba` (&HBBGGRR) and copied into the selection. A row
// outside the list selects nothing and changes nothing.
void klik_zoznamu_ISKN(Grid& g, const IsknVyber& vyber, const KnProfil& p, int riadok, int64_t farba,
                       VyberZoznamu& vyber_zoznamu);

// Takes the selected parcel over into row kn_aktualny (also into its new
// state when `aj_nove`). True when the KN grid is to be refilled (the
// pending-row flag is then lowered).
bool prevezmi_parcelu(Statement& v, const VyberZoznamu& vyber, bool aj_nove, MessageService& spravy);

// Takes every register-C entry over into consecutive rows from kn_aktualny
// on, asking before a filled row is overwritten (No: the next row, Cancel:
// the end). The table never grows past the twin's append limit: the walk
// stops there with the twin's refusal. The pending-row flag is lowered.
void prevezmi_vsetky(Statement& v, const IsknVyber& vyber, const KnProfil& p, bool aj_nove, MessageService& spravy);
