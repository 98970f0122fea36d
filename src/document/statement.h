#pragma once
// The one open statement of areas: every table with its count and current
// row, the options, the page starts, the GP/ZPMZ items, the notes, the
// calculation-protocol lines, the legend and building lists, the file
// variables and the changed flag. The application owns one; windows receive it.

#include "document/table.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// Statement types (vykaz_typ).
enum VykazTyp : int16_t {
    vykaz_typ_totozny_nedielovat = 1,
    vykaz_typ_totozny_dielovat = 2,
    vykaz_typ_netotozny_dielovat = 3,
    vykaz_typ_netotozny_aj_kn = 4,
    vykaz_typ_vyrovnanie_hranice = 5,
    vykaz_typ_zjednoduseny = 6,
    vykaz_typ_zjednodusene_diely = 7,
};

// Capacities of the tables.
inline constexpr int kKapacitaKn = 11001;
inline constexpr int kKapacitaPs = 1501;
inline constexpr int kKapacitaDiely = 3001;
inline constexpr int kMaxDielovZoSuboru = 3000;
inline constexpr int kKapacitaPoznamky = 200;
inline constexpr int kPocetStranC = 600;
inline constexpr int kPocetStranE = 800;
// Rows of a page at the default page starts: 50 on form C, 35 on form E.
inline constexpr int kRiadkovStranyC = 50;
inline constexpr int kRiadkovStranyE = 35;
inline constexpr int kPocetPoloziekGp = 65;  // items 0 to 65
// The calculation lists hold a line for every row their table can hold.
inline constexpr int kKapacitaVpKn = kKapacitaKn;
inline constexpr int kKapacitaVpPs = kKapacitaPs;
inline constexpr int kKapacitaVpDiely = kKapacitaDiely;
inline constexpr int kKapacitaVpMl = 40;
inline constexpr int kKapacitaStavbyRusene = 70;
inline constexpr int kKapacitaStavbyNajdene = 200;
inline constexpr int kKapacitaLegenda = 32767;
inline constexpr int kVerziaProgramu = 45;

// One row of the KN table: a former parcel of register C and the new parcel
// that comes out of it. vlast_kn and vlast_lvc are numbered 1 to 10 (0 unused).
struct KnRiadok {
    QString kn_lv;            // field 0
    QString kn_parcela_dot;   // 1
    QString kn_vymera_dot;    // 2
    QString kn_druh_dot;      // 3
    QString kn_vyuzitie_dot;  // 4
    QString kn_parcela_nov;   // 5
    QString kn_vymera_nov;    // 6
    QString kn_druh_nov;      // 7
    QString kn_vyuzitie_nov;  // 8
    std::array<QString, 11> vlast_kn;   // 9 to 18
    QString kn_diel;                    // 19
    std::array<QString, 11> vlast_lvc;  // 20 to 29
    bool kn_v_pravnom_stave = false;    // 30, "True"/"False"
    bool operator==(const KnRiadok&) const = default;
};

// One row of the legal-state table. vlast_ps is numbered 1 to 10.
struct PsRiadok {
    QString ps_vlozka_lv;     // 0
    QString ps_parcela_dot;   // 1
    QString ps_vymera_dot;    // 2
    QString ps_druh_dot;      // 3
    QString ps_vyuzitie_dot;  // 4
    QString ps_parcela_nov;   // 5
    QString ps_vymera_nov;    // 6
    QString ps_druh_nov;      // 7
    QString ps_vyuzitie_nov;  // 8
    std::array<QString, 11> vlast_ps;  // 9 to 18
    QString ps_diel;          // 19
    int16_t ps_typ = 0;       // 20: 0, 1, 2, 3, 40 to 43
    QString ps_povodne_ku;    // 21
    QString ps_lv_pk;         // 22
    bool operator==(const PsRiadok&) const = default;
};

// Kinds of legal state (ps_typ, diel_typ_ps).
enum PsTyp : int16_t {
    ps_typ_zeleznicna_vlozka = 0,
    ps_typ_pk_vlozka = 1,
    ps_typ_lv_e = 2,
    ps_typ_lv_c = 3,
    ps_typ_lv_thm = 40,
    ps_typ_lv_zmvm = 41,
    ps_typ_lv_oko = 42,
    ps_typ_lv_nzl = 43,
};

// One part ("diel") passing from a parcel to a new KN parcel.
struct DielRiadok {
    QString diel_cislo;
    QString diel_od_parcely;
    QString diel_k_parcele;
    QString diel_vymera;
    int16_t diel_typ_ps = 0;
    int16_t diel_stav = 0;  // 1 part of a legal-state parcel, 2 of a KN parcel
    bool operator==(const DielRiadok&) const = default;
};

// Parsed north arrow of items 20 and 59.
struct Severka {
    int16_t tlac = 0;
    double uhol = 0;
    int16_t x = 0;
    int16_t y = 0;
    bool operator==(const Severka&) const = default;
};

// Parsed ZPMZ scale caption of item 60.
struct MierkaZpmz {
    int16_t tlac = 0;
    int16_t x = 0;
    int16_t y = 0;
    QString mierka;
    bool operator==(const MierkaZpmz&) const = default;
};

// Indices of the statement options (vykaz_parametre).
enum VykazParameter {
    vykaz_par_vb_pod_domom = 1,
    vykaz_par_bez_suctov = 2,
    vykaz_par_tlacivo_e = 3,
    vykaz_par_oznacenie_kn = 4,
    vykaz_par_len_dom = 5,
    vykaz_par_tlac_gp = 6,
};

// Names of the GP/ZPMZ items (indices of gp_tabulka).
enum GpPolozka {
    gp_kraj = 1, gp_okres, gp_obec, gp_nazov_ku, gp_mapovy_list1, gp_mapovy_list2,
    gp_ucel1, gp_ucel2, gp_ucel3, gp_ucel4, gp_vyhotovil_datum, gp_vyhotovil,
    gp_aut_overil_datum, gp_aut_overil, gp_oznacenie_hranic, gp_cislo_planu, gp_cislo_zpmz,
    gp_typ_tabulky, gp_urad_overil, gp_severka_text,
    gp_cislo_ku = 22, gp_kod_okresu, gp_skratka_ku, gp_cislo_opravnenia, gp_tlac_dolozky, gp_cislo_profilu,
    gp_zpmz_kraj = 31, gp_zpmz_okres, gp_zpmz_obec, gp_zpmz_nazov_ku, gp_zpmz_oznacenie_hranic,
    gp_zpmz_meral_datum, gp_zpmz_meral, gp_zpmz_cislo, gp_zpmz_cislo_gp, gp_zpmz_aut_overil_datum,
    gp_zpmz_aut_overil, gp_zpmz_vyhotovitel1, gp_zpmz_vyhotovitel2, gp_zpmz_ico, gp_zpmz_pristroj,
    gp_zpmz_polozka_vp, gp_zpmz_mapovy_list1, gp_zpmz_mapovy_list2, gp_zpmz_pocet_pbpp, gp_zpmz_pocet_podr,
    gp_zpmz_cisla_parciel, gp_zpmz_cisla_pbpp, gp_zpmz_datum_pridelenia, gp_zpmz_urad_overil,
    gp_zpmz_tlac_datumu, gp_zpmz_tlac_podpisu, gp_zpmz_datum, gp_zpmz_podpis, gp_zpmz_severka_text,
    gp_zpmz_mierka_text,
};

class Statement {
public:
    Statement();

    // Empties the KN, legal-state and parts tables, the notes, the GP/ZPMZ
    // items, the ZPMZ text and the building lists, and sets their counts to 0.
    // Options, page starts, legends, protocol lines, current rows, file
    // variables and the changed flag stay.
    void vymaz_vykaz();
    // Page starts of forms C and E at their defaults (4, then +50 or +35).
    void nastav_predvolene_strany();
    // Raises the changed flag; every edit of the statement calls it.
    void zmena() { vykaz_zmeneny = true; }
    // The statement's file: vykaz_cesta, and from it vykaz_subor (the name)
    // and vykaz_adresar (the folder with its trailing separator).
    void nastav_subor(const QString& cesta);
    // True while a statement with rows is open.
    bool ma_riadky() const { return kn.pocet() > 0; }

    // Statement type and file.
    int16_t vykaz_typ = 0;
    int16_t vykaz_verzia_programu = kVerziaProgramu;
    int16_t vykaz_verzia_zapisu = kVerziaProgramu;
    int16_t vykaz_verzia_suboru = 0;
    int16_t vykaz_sifrovany = 0;
    std::array<QString, 8> vykaz_hlavicka;  // header fields 3 to 7
    QString vykaz_cesta;
    QString vykaz_adresar;
    QString vykaz_subor;
    QStringList vykaz_riadky;  // line buffer of the file being read
    int vykaz_pocet_riadkov() const { return static_cast<int>(vykaz_riadky.size()); }
    bool vykaz_maly_subor = false;
    bool vykaz_zmeneny = false;
    bool vykaz_novy_zaznam = false;

    // KN table (kn_pocet is kn.pocet(), kn_aktualny kn.aktualny).
    Tabulka<KnRiadok> kn{kKapacitaKn, -1};
    // Legal-state table.
    Tabulka<PsRiadok> ps{kKapacitaPs};
    int ps_pocet_nacitanych = 0;
    // Parts table, sorted by the numeric value of the part number.
    Tabulka<DielRiadok> diely{kKapacitaDiely};

    // Notes: text|kind|parcel.
    Tabulka<QString> pozn_zoznam{kKapacitaPoznamky};
    int pozn_posledna = 0;
    int pozn_riadky_c = 0;
    int pozn_riadky_e = 0;

    // Page starts, entries 1 to 600 and 1 to 800 (entry 0 unused). The pages
    // a longer statement needs have the automatic starts of zaciatok_strany.
    std::array<int16_t, kPocetStranC + 1> strana_zac_c{};
    std::array<int16_t, kPocetStranE + 1> strana_zac_e{};

    // Statement options, entries 1 to 6.
    std::array<int16_t, 7> vykaz_parametre{};

    // GP/ZPMZ items 0 to 65.
    std::array<QString, kPocetPoloziekGp + 1> gp_tabulka;
    Severka gp_severka;
    Severka gp_severka_zpmz;
    MierkaZpmz gp_mierka_zpmz;

    // ZPMZ text lines (zpmz_pocet_riadkov is the size).
    QStringList zpmz_riadky;
    int zpmz_pocet_riadkov() const { return static_cast<int>(zpmz_riadky.size()); }

    // Calculation protocol.
    Tabulka<QString> vp_riadky_kn{kKapacitaVpKn};
    Tabulka<QString> vp_riadky_ps{kKapacitaVpPs};
    Tabulka<QString> vp_riadky_diely{kKapacitaVpDiely};
    Tabulka<QString> vp_mapove_listy{kKapacitaVpMl};
    QString vp_cislo_gp;
    QString vp_datum;
    int16_t vp_mierka_kn = 0;
    int16_t vp_mierka_ps = 0;
    int16_t vp_polozka = 0;
    int16_t vp_rok = 0;
    bool vp_priznak = false;
    QString vp_vypocital;
    QString vp_cislo_zpmz;

    // Legend lines of the use codes and of the building codes.
    Tabulka<QString> kod_legenda_dp{kKapacitaLegenda};
    Tabulka<QString> kod_legenda_stavby{kKapacitaLegenda};

    // Building lists of the cadastral XML export.
    Tabulka<QString> stavba_rusene{kKapacitaStavbyRusene};
    Tabulka<QString> stavba_najdene{kKapacitaStavbyNajdene};
};

// Printed pages of the compiled statement on form C or E. Page p covers the
// grid rows from its start to the next page's start less one. The starts are
// the form's table while they ascend from start 1 (a damaged file may hold
// one that does not); past that run every page starts the default page
// length (kRiadkovStranyC or kRiadkovStranyE) after the previous one, so a
// statement of any length has all its pages and the table's file layout stays.
// Entries in the table: 600 on form C, 800 on form E.
int pocet_zaciatkov(bool tlacivo_e);
// Start of page p (from 1); 0 for p below 1.
int zaciatok_strany(const Statement& v, bool tlacivo_e, int p);
// Page of grid row `riadok`: a row before start 1 is on page 1.
int strana_riadku(const Statement& v, bool tlacivo_e, int riadok);
// Whether the start of page p is one the table holds, so that it can move.
bool zaciatok_v_tabulke(const Statement& v, bool tlacivo_e, int p);
// How many pages, from page 1, start where the table says (at least 1); the
// pages after them start automatically.
int zaciatkov_v_tabulke(const Statement& v, bool tlacivo_e);
