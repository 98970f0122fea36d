/*
 * Keeps one static catalogue that maps each section and key to its stored form, its default text
 * and, optionally, a member pointer. nacitaj, nacitaj_kluc and nastav all find the entry and pass
 * the text to prevedi, which picks the conversion by the pointer's type. Entries without a pointer
 * only supply the default that citaj_text hands to the store. Lookup is a linear search on exact
 * section and key text, so the first matching entry wins.
 */
#include "program/settings.h"

#include "platform/runtime.h"
#include "platform/settings_store.h"

#include <QDir>

namespace {

// The working folder's default: the user's home folder (the program's
// original default was the root of the system drive).
const QByteArray& predvoleny_pracadresar() {
    // The catalogue keeps the pointer from constData, so this buffer has to live as long as the
    // catalogue; the function-local static is built once and lives until the program ends.
    static const QByteArray cesta = (QDir::homePath() + QLatin1Char('/')).toUtf8();
    return cesta;
}

}  // namespace

const std::vector<Settings::Polozka>& Settings::katalog() {
    using F = Forma;
    // Built once on the first call; the default texts are pointers into string literals or into
    // the static buffer above, never into temporaries.
    static const std::vector<Polozka> k = {
        {"Zostavenie", "Bez_Vymery", F::Flag, "0", &Settings::nast_bez_vymery},
        {"Zostavenie", "Text", F::Text, "b.v.", &Settings::nast_bez_vymery_text},
        {"Zostavenie", "Oddelenie", F::Flag, "0", &Settings::nast_oddelenie},
        {"Zostavenie", "OddelenieKN", F::Flag, "0", &Settings::nast_oddelenie_kn},
        {"Zostavenie", "OddeleniePS", F::Flag, "0", &Settings::nast_oddelenie_ps},
        {"Zostavenie", "KodyDP", F::Flag, "1", &Settings::nast_zostavenie_kodydp},
        {"KnStavTlac", "Nastavenie", F::Flag, "0", &Settings::nast_kn_stav_tlac},
        {"Tlač", "ZQ", F::Volba, "2", &Settings::nast_tlac_ukoncenie},
        {"Tlač", "Napisy", F::Pravda, "True", &Settings::nast_tlac_napisy},
        {"Tlač", "Poznamky", F::Pravda, "True", &Settings::nast_tlac_poznamky},
        {"Tlač", "Písmo", F::Cislo, "4", &Settings::nast_tlac_pismo},
        {"TlacivoZQ", "ZQ", F::Pravda, "False", &Settings::nast_povodne_tlacivo},
        {"TlacivoZQ", "VN", F::Pravda, "True", &Settings::nast_bez_uradneho_overenia},
        {"TlacCislaStranyX", "Nastavenie", F::Cislo, "1", &Settings::nast_tlac_cisla_strany},
        {"TlacCislaStranyX", "Format", F::Cislo, "1", &Settings::nast_tlac_cisla_format},
        {"TlacCislaTlacivaX", "Nastavenie", F::Flag, "1", &Settings::nast_tlac_cisla_tlaciva},
        {"Vecne bremeno1", "Nastavenie", F::Flag, "1", &Settings::nast_vecne_bremeno},
        {"PosunE", "Posun", F::Cislo, "12", &Settings::nast_posun_e},
        {"Vypoctovy protokol", "Farba", F::Farba, "16711680", &Settings::nast_vp_farba},
        {"Vypoctovy protokol", "Autor", F::Text, "Neznámy geodet", &Settings::nast_vp_autor},
        {"Vypoctovy protokol", "Polozka VP", F::Cislo, "2", &Settings::nast_vp_polozka},
        {"Farba_new", "Tabulka", F::Farba, "65535", &Settings::nast_farba_tabulka},
        {"Farba_new", "Podklad", F::Farba, "65535", &Settings::nast_farba_podklad},
        {"Ukladanie údajov", "Povolenie", F::Flag, "0", &Settings::nast_ukladanie_povolenie},
        {"Ukladanie udajov", "Klavesa", F::Pravda, "False", &Settings::nast_ukladanie_klavesa},
        {"Ukladanie udajov", "Sposob", F::Pravda, "0", &Settings::nast_ukladanie_sposob},
        {"Ukladanie údajov", "Prepisanie", F::Flag, "0", &Settings::nast_ukladanie_prepisanie},
        {"DP", "Povolenie", F::Flag, "0", &Settings::nast_dp_povolenie},
        {"DP", "PK", F::Flag, "1", &Settings::nast_dp_pk},
        {"DP", "ZK", F::Flag, "1", &Settings::nast_dp_zk},
        {"KodyDP", "Kody", F::Pravda, "True", &Settings::nast_kodydp_kody},
        {"Diakritika", "Nastavenie", F::Flag, "0", &Settings::nast_diakritika},
        {"Katastralne uzemie", "Vypis", F::Cislo, "1", &Settings::nast_ku_vypis},
        {"Pracadresar", "1", F::Text, predvoleny_pracadresar().constData(), &Settings::nast_pracadresar},
        {"Tabulka_GP", "Nastavenie_1", F::Flag, "1", &Settings::nast_tabulka_gp_1},
        {"Tabulka_GP", "Nastavenie_2", F::Flag, "1", &Settings::nast_tabulka_gp_2},
        {"Tabulka_GP", "Nastavenie_3", F::Flag, "1", &Settings::nast_tabulka_gp_3},
        {"Tabulka_GP", "Nastavenie_4", F::Flag, "1", &Settings::nast_tabulka_gp_4},
        {"Tabulka_ZPMZ", "Nastavenie_1", F::Flag, "1", &Settings::nast_tabulka_zpmz_1},
        {"Tabulka_ZPMZ", "Nastavenie_2", F::Flag, "1", &Settings::nast_tabulka_zpmz_2},
        {"Tabulka_ZPMZ", "Nastavenie_3", F::Flag, "1", &Settings::nast_tabulka_zpmz_3},
        {"Tabulka_ZPMZ", "Nastavenie_4", F::Flag, "1", &Settings::nast_tabulka_zpmz_4},
        {"Tabulka_ZPMZ", "Nastavenie_5", F::Flag, "1", &Settings::nast_tabulka_zpmz_5},
        {"Tabulka_ZPMZ", "Nastavenie_6", F::Flag, "1", &Settings::nast_tabulka_zpmz_6},
        {"Datum_pridelenia", "Tlac", F::Flag, "1", &Settings::nast_datum_pridelenia},
        {"Logo", "Logo", F::Text, "", &Settings::nast_logo},
        // Keys without a variable, read where they are used.
        {"Tabulka_GP", "ZD_text", F::Text, "", std::monostate{}},
        {"Tabulka_GP", "Vyhotovil", F::Text, "Neznámy geodet", std::monostate{}},
        {"Tabulka_GP", "Overil", F::Text, "Neznámy overovateľ", std::monostate{}},
        {"Tabulka_GP", "Preškrtnutie", F::Flag, "0", std::monostate{}},
        {"Tabulka_ZPMZ", "Zameral", F::Text, "Neznámy geodet", std::monostate{}},
        {"Tabulka_ZPMZ", "Overil", F::Text, "Neznámy overovateľ", std::monostate{}},
        {"Tabulka_ZPMZ", "Vyhotovitel_1", F::Text, "", std::monostate{}},
        {"Tabulka_ZPMZ", "Vyhotovitel_2", F::Text, "", std::monostate{}},
        {"Tabulka_ZPMZ", "Vyhotovitel_3", F::Text, "", std::monostate{}},
        {"Tabulka_ZPMZ", "Prístroj", F::Text, "", std::monostate{}},
        {"VP", "TlacZPMZ", F::Flag, "1", std::monostate{}},
        {"VP", "TlacML", F::Flag, "1", std::monostate{}},
        {"Farba_old", "Tabulka", F::Farba, "65535", std::monostate{}},
        {"Farba_old", "Podklad", F::Farba, "65535", std::monostate{}},
        {"ISKN", "Diakritika", F::Flag, "0", std::monostate{}},
        {"ISKN", "LV", F::Flag, "1", std::monostate{}},
        {"Dbfadresar", "1", F::Text, predvoleny_pracadresar().constData(), std::monostate{}},
        {"Kokeš", "Definicia", F::Text, "", std::monostate{}},
    };
    return k;
}

// The comparison is exact and case-sensitive, so "Tlac" does not find "Tlač". An unknown pair
// gives nullptr.
const Settings::Polozka* Settings::najdi(const QString& sekcia, const QString& kluc) {
    for (const Polozka& p : katalog())
        if (sekcia == QString::fromUtf8(p.sekcia) && kluc == QString::fromUtf8(p.kluc)) return &p;
    return nullptr;
}

QString Settings::citaj_text(const SettingsStore& store, const QString& sekcia, const QString& kluc) {
    const Polozka* p = najdi(sekcia, kluc);
    // For a key outside the catalogue the store gets an empty default.
    return store.citaj(sekcia, kluc, p ? QString::fromUtf8(p->predvolene) : QString());
}

// Volba is the only form handled by value. For example, "5" or "2.5" is not 1, 2 or 3 and gives
// CInt of the default text. std::get requires an int16_t member, which the one Volba entry
// ("Tlač"/"ZQ") has.
void Settings::prevedi(const Polozka& p, const QString& text) {
    if (p.forma == Forma::Volba) {
        const double v = rt::Val(text);
        this->*std::get<int16_t Settings::*>(p.premenna) =
            (v == 1 || v == 2 || v == 3) ? static_cast<int16_t>(v) : rt::CInt(QString::fromUtf8(p.predvolene));
        return;
    }
    // Every other form is converted by the member's type and not by forma: int16_t members take
    // CInt (flags and numbers), bool takes CBool, int32_t takes CLng (colours), QString is copied.
    // A monostate entry matches no branch and changes nothing.
    std::visit(
        [&](auto m) {
            using M = decltype(m);
            if constexpr (std::is_same_v<M, int16_t Settings::*>) {
                this->*m = rt::CInt(text);
            } else if constexpr (std::is_same_v<M, bool Settings::*>) {
                this->*m = rt::CBool(text);
            } else if constexpr (std::is_same_v<M, int32_t Settings::*>) {
                this->*m = rt::CLng(text);
            } else if constexpr (std::is_same_v<M, QString Settings::*>) {
                this->*m = text;
            }
        },
        p.premenna);
}

void Settings::nacitaj(const SettingsStore& store) {
    for (const Polozka& p : katalog()) {
        // Keys without a variable are not read here; their users read them where needed.
        if (std::holds_alternative<std::monostate>(p.premenna)) continue;
        // The stored text, or the entry's default when the store lacks the key, goes through the
        // same conversion that nastav uses.
        prevedi(p, store.citaj(QString::fromUtf8(p.sekcia), QString::fromUtf8(p.kluc), QString::fromUtf8(p.predvolene)));
    }
    // Reset after the loop, since it is not in the catalogue and has no stored value.
    nast_sifrovanie = 0;
}

void Settings::nastav(SettingsStore& store, const QString& sekcia, const QString& kluc, const QString& text) {
    store.zapis(sekcia, kluc, text);
    // The store is written before the conversion; a key outside the catalogue, or one without a
    // variable, changes no member.
    if (const Polozka* p = najdi(sekcia, kluc)) prevedi(*p, text);
}

void Settings::nacitaj_kluc(const SettingsStore& store, const QString& sekcia, const QString& kluc) {
    const Polozka* p = najdi(sekcia, kluc);
    // An unknown key or a key without a variable reads nothing.
    if (!p || std::holds_alternative<std::monostate>(p->premenna)) return;
    prevedi(*p, store.citaj(sekcia, kluc, QString::fromUtf8(p->predvolene)));
}
