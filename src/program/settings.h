#pragma once
// The persisted settings: every setting with its section, key, stored form
// and default in one catalogue, read at start into one Settings object. A
// window that changes a setting calls nastav(), which writes the store and
// the variable together, so the change takes effect at once.

#include <QString>
#include <cstdint>
#include <variant>
#include <vector>

class SettingsStore;

class Settings {
public:
    // Forms of the stored text.
    // Volba: a number 1 to 3 where any other value gives the default.
    enum class Forma { Flag, Pravda, Cislo, Volba, Farba, Text };

    struct Polozka {
        const char* sekcia;
        const char* kluc;
        Forma forma;
        const char* predvolene;
        // The variable that holds the value; monostate for keys read where used.
        std::variant<std::monostate, int16_t Settings::*, bool Settings::*, int32_t Settings::*, QString Settings::*> premenna;
    };

    // The whole catalogue, in the order of the settings window.
    static const std::vector<Polozka>& katalog();
    static const Polozka* najdi(const QString& sekcia, const QString& kluc);

    // Reads every key of the catalogue into its variable; a missing key gives
    // its default. A stored text that cannot be converted raises the run
    // time's error (13 or 6): a start-up failure.
    void nacitaj(const SettingsStore& store);
    // Reads one key of the catalogue into its variable (start-up reads them in
    // its own order, with its stage numbers).
    void nacitaj_kluc(const SettingsStore& store, const QString& sekcia, const QString& kluc);
    // Writes `text` under the key and converts it into its variable. A key
    // outside the catalogue is only written.
    void nastav(SettingsStore& store, const QString& sekcia, const QString& kluc, const QString& text);
    // The stored text of a catalogue key, or its default.
    static QString citaj_text(const SettingsStore& store, const QString& sekcia, const QString& kluc);

    // Statement compilation.
    int16_t nast_bez_vymery = 0;
    QString nast_bez_vymery_text;
    int16_t nast_oddelenie = 0;
    int16_t nast_oddelenie_kn = 0;
    int16_t nast_oddelenie_ps = 0;
    int16_t nast_zostavenie_kodydp = 1;
    int16_t nast_kn_stav_tlac = 0;
    // Printing.
    int16_t nast_tlac_ukoncenie = 2;
    bool nast_tlac_napisy = true;
    bool nast_tlac_poznamky = true;
    int16_t nast_tlac_pismo = 4;
    bool nast_povodne_tlacivo = false;
    bool nast_bez_uradneho_overenia = true;
    int16_t nast_tlac_cisla_strany = 1;
    int16_t nast_tlac_cisla_format = 1;
    int16_t nast_tlac_cisla_tlaciva = 1;
    int16_t nast_vecne_bremeno = 1;
    int16_t nast_posun_e = 12;
    // Calculation protocol.
    int32_t nast_vp_farba = 16711680;
    QString nast_vp_autor;
    int16_t nast_vp_polozka = 2;
    // Colours.
    int32_t nast_farba_tabulka = 65535;
    int32_t nast_farba_podklad = 65535;
    // Saving.
    int16_t nast_ukladanie_povolenie = 0;
    bool nast_ukladanie_klavesa = false;
    bool nast_ukladanie_sposob = false;
    int16_t nast_ukladanie_prepisanie = 0;
    // Land-type conversion and code lists.
    int16_t nast_dp_povolenie = 0;
    int16_t nast_dp_pk = 1;
    int16_t nast_dp_zk = 1;
    bool nast_kodydp_kody = true;
    // Territories.
    int16_t nast_diakritika = 0;
    int16_t nast_ku_vypis = 1;
    int32_t ku_rozsah_od = 0;  // set from the register's regions at start
    int32_t ku_rozsah_do = 0;
    // Working folder, with a trailing separator.
    QString nast_pracadresar;
    // GP and ZPMZ tables.
    int16_t nast_tabulka_gp_1 = 1;
    int16_t nast_tabulka_gp_2 = 1;
    int16_t nast_tabulka_gp_3 = 1;
    int16_t nast_tabulka_gp_4 = 1;
    int16_t nast_tabulka_zpmz_1 = 1;
    int16_t nast_tabulka_zpmz_2 = 1;
    int16_t nast_tabulka_zpmz_3 = 1;
    int16_t nast_tabulka_zpmz_4 = 1;
    int16_t nast_tabulka_zpmz_5 = 1;
    int16_t nast_tabulka_zpmz_6 = 1;
    int16_t nast_datum_pridelenia = 1;
    QString nast_logo;
    // New statements are never scrambled; not stored.
    int16_t nast_sifrovanie = 0;

private:
    void prevedi(const Polozka& p, const QString& text);
};
