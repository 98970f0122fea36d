#pragma once
// The eight kinds of legal state and what each switches in the legal-state
// window: typing limits, field lengths, the buttons it enables, the caption
// of the document field, the land types offered, the register code of ISKN
// entries offered for take-over, and the grid column and colour of its
// parcels. Also the lists the code fields offer and the splits of a row's
// columns into fields. No widgets: the window only applies the results.

#include "document/code_lists.h"
#include "document/statement.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <utility>

struct AppContext;
class Grid;

// Which land types a kind offers in Combo1 and Combo3.
enum class PonukaDruhov {
    Kdp,         // the names of KDP.zqv (text before the first "|"), in file order
    KnSPrazdnym, // the ten KN names and an empty entry
    Kn,          // the ten KN names
};

struct VlastnostiDruhu {
    int moznost;            // the option button: 1 to 5 (Option1 ... Option5)
    int limit_vyuzitie;     // typing limit of Combo2 and Combo4
    int limit_stavby;       // typing limit of Combo6 and Combo7
    int dlzka_parcely;      // maximum length of Text2 and Text5
    bool zmena_textu;       // the part field gets its one-character layout
    bool combo5;            // the mapping list is enabled
    bool command10;         // take-over from the ISKN selection
    bool command11;         // take-over from the KN state
    bool command13;         // land-book data of LV "E"
    bool command41;         // "hluché" LV numbers
    bool command44;         // land-book data of LV "C"
    const char* label2;     // caption of the document field's label (UTF-8)
    PonukaDruhov druhy;
    bool kody_stavieb;      // Combo6/Combo7 are refilled from the building codes (their enabled state stays)
    int stlpec_parcely;     // legal-state grid column of the legal parcel
    uint32_t farba;         // text colour of its parcel and its parts (&HBBGGRR)
};

// The properties of a kind; nullptr for a code that is no kind.
const VlastnostiDruhu* vlastnosti_druhu(int typ);
// The kind an option button selects (Option4 gives 40, its first mapping).
int16_t druh_moznosti(int moznost);
// Register code of the ISKN selection entries a kind is offered: "E", "C",
// "40" to "43"; empty for kinds 0 and 1.
QString register_druhu(int typ);

// The mapping list of the kinds 40 to 43, in order.
QStringList polozky_mapovania();

// The land types a kind offers. Kinds 0 and 1 read KDP.zqv: when it is
// missing the user is told ("Súbor so zoznamom druhov pozemkov PK stavu
// nebol nájdený ! ( kdp.zqv )", error icon, "Správa") and nothing is
// returned. Empty lines of the file are not offered.
std::optional<QStringList> druhy_pozemkov_druhu(const AppContext& ctx, int typ);

// List position (0 to 9) of a KN land-type name, -1 for any other text.
int pozicia_druhu_kn(const QString& nazov);
// The two-digit code of list position 0 to 9 ("02" ... "14").
QString dvojmiestny_kod(int pozicia);
// The building-code field of a half stays open (with its text) only for
// "zastav. plocha".
bool otvara_kod_stavby(int pozicia);
// The use codes offered for kind 3: every line of `kody_dp` when `vsetky`
// (setting KodyDP/Kody), else those beginning with the land type's two-digit
// code; the former half (`s_cislom`) also offers "s.č." last for "zastav.
// plocha". The filter is `zoznam_vyuzitia` of entry_kn/kn_codes.h; a
// position that is no land type gives nothing.
QStringList kody_vyuzitia_c(const QStringList& kody_dp, int pozicia, bool vsetky, bool s_cislom);

// The sub-culture file of list position 0 to 9 for the kinds 40 to 43;
// empty for any other position.
QString subor_podkultur(int pozicia);
// Lines of a sub-culture file, unchanged; nothing when the file is missing.
std::optional<QStringList> nacitaj_podkultury(const AppContext& ctx, const QString& subor);

// The building codes of kind 3 (Kody_stavby.zqv with the setting KodyDP/Kody,
// else Kody_ISKN_8.zqv), every line unchanged. A missing file is reported
// with its path (error icon, "Správa") and gives an empty list.
QStringList nacitaj_kody_stavby(const AppContext& ctx);

// The three lists the window loads: the full texts of use and building
// codes and the short use-code list chosen by the setting, each at most 90
// trimmed lines (a missing file is reported and its list stays empty).
struct ZoznamyOkna {
    QStringList plne_kody_dp;
    QStringList plne_kody_stavieb;
    QStringList kody_dp;
};
ZoznamyOkna nacitaj_zoznamy_okna(const AppContext& ctx);

// A code column split at its first "+": the use code and at most 20
// characters of the building code.
std::pair<QString, QString> rozdel_kody(const QString& stlpec);
// The former cadastral territory split at its first "+": its name and at
// most 2 characters of its number.
std::pair<QString, QString> rozdel_povodne_ku(const QString& stlpec);

// Columns of the legal-state grid.
inline constexpr int kPsStlpcov = 14;
// Clears the legal-state grid and writes its two heading rows.
void definicia_tabulky_ps(Grid& g);
