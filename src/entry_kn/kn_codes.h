#pragma once
// Land types and codes of the KN entry windows, without a window: the code
// lists a window reads when it is loaded, the use-code list offered for a
// land type, the full text of a code, the land-type clipboard's description,
// the house-number form and the refusal of "+", which joins the codes.

#include "document/code_lists.h"
#include "entry_kn/kn_profile.h"

#include <QString>
#include <QStringList>
#include <optional>

struct AppContext;

// Lines a window keeps of the use-code list and of the full texts of
// building codes (Form04 80, Form22 90); the full texts of use codes: 90.
int limit_kodov(const KnProfil& p);
inline constexpr int kLimitPlnychKodovDp = 90;
// Characters that can be typed into a use-code and a building-code field.
inline constexpr int kZnakovVyuzitia = 5;
inline constexpr int kZnakovStavby = 3;
// Position of "zastav. plocha" in the land-type lists: the only land type
// with a building code.
inline constexpr int kPoziciaZastavanejPlochy = 8;

// The code lists of one window, each in file order.
struct KnKody {
    QStringList stavby;           // items of both building fields, as read
    QStringList kod_zoznam_dp;    // use codes, trimmed
    QStringList kod_plne_dp;      // full texts of use codes, trimmed
    QStringList kod_plne_stavby;  // full texts of building codes, trimmed
};
// Reads the four lists in their order (building codes, use codes, full texts
// of use codes, of building codes; the short lists by the setting
// nast_kodydp_kody). A missing or longer list is reported and the next one
// read; any other failure is reported as " KN stav (load), vznikla chyba č.: "
// with the number and ends the reading with what was read.
KnKody nacitaj_kody(const AppContext& ctx, const KnProfil& p);

// Two-digit code of a land-type name of the lists ("vinica" -> "04"); empty
// for any other name.
QString kod_druhu(const QString& nazov);

// What entering a use field makes of its list.
struct ZoznamVyuzitia {
    QStringList polozky;
    bool stavba_povolena;  // "zastav. plocha": the building field is enabled,
                           // else it is emptied and disabled
};
// The use list for the row's land type: every line with `vsetky` (setting
// nast_kodydp_kody), else the lines beginning with the two-digit code; the
// former row of "zastav. plocha" ends with "s.č.". Empty optional for a name
// that is no land type of the lists.
std::optional<ZoznamVyuzitia> zoznam_vyuzitia(const QStringList& kod_zoznam_dp, const QString& druh, bool vsetky,
                                              bool riadok_dot);

// The full texts of codes, the clipboard's description and the house-number
// form are shared with the legal-state window: document/code_lists.h.

// Which field refuses "+".
enum class PoleKodu { VyuzitieDot, VyuzitieNov, Stavba, SupisneCislo };
// The message a field shows when "+" is typed into it.
QString sprava_plus(const KnProfil& p, PoleKodu pole);
