#pragma once
// The calculation protocol laid out as one table: 17 columns, five header
// rows, then pairs of an upper (odd) and a lower (even) row per parcel or
// part. The blocks are chosen by the statement type: the KN block alone
// (types 1 and 5), the KN block with parts (type 2), the legal-state block
// and then the KN block (types 3, 4, 6, 7). The table is what the window
// shows and what the printed protocol draws cell by cell; building it reads
// the statement, its calculation lines and header and the sums the editing
// window handed over, and changes none of them. Data findings are told in
// message boxes titled "Správa" and the build goes on.

#include "platform/grid.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

struct AppContext;
class Statement;

namespace vp {

// Columns and rows of the table.
inline constexpr int kStlpcovTabulky = 17;
inline constexpr int kHlavickaTabulky = 5;
// Text colours and the shading of every other row pair (&HBBGGRR).
inline constexpr int64_t kCervena = 255;
inline constexpr int64_t kSedaTabulky = 0xE0E0E0;

// The hectares of an area in whole square metres ("" for 0 hectares) and its
// last four digits ("" for 0): 12345 gives "1" and "2345".
QString vymera_ha(int32_t vym);
QString vymera_m2(int32_t vym);

// A heading due on the last lower row of a printed page (50, 96, 142, ...)
// moves to the first lower row of the next page; rows beyond `pocet_riadkov`
// stay where they are.
int Posun_napisov(int aktual_riadok, int pocet_riadkov);

// The fields of one calculation line; a missing line or field reads empty.
class RiadokVypoctu {
public:
    RiadokVypoctu() = default;
    explicit RiadokVypoctu(const QString& riadok);
    bool prazdny() const { return prazdny_; }
    QString pole(int i) const { return i < polia_.size() ? polia_[i] : QString(); }
    // The field rounded to whole square metres (half to even), or its value.
    int32_t cele(int i) const;
    double hodnota(int i) const;

private:
    QStringList polia_;
    bool prazdny_ = true;
};

class TabulkaProtokolu {
public:
    explicit TabulkaProtokolu(AppContext& ctx);

    // The table: what the window shows and the preview prints.
    Grid MSFlexGrid1;

    // Builds the whole table anew. False for a statement type without
    // blocks: the message is shown and the table stays unfinished (and its
    // grid hidden, redraw off).
    bool zostavenie_VP();

    // The steps of the build, for the tests.
    void hlavicka_tabulky();
    void Vypis_mapovych_listov();
    void vyfarbenie_tab();
    void Stav_KN();
    void Stav_KN_Diely();
    void Stav_Pravny();
    void vypln_diel(int rdi, int arii);
    void vypln_diel_od(int rdi, int arii);
    void vyhladaj_ZP(const QString& hparc);
    void Doplnenie_ZPar(int od_r, int po_r);
    void Doplnenie_ZPar2(int od_r, int po_r);
    // One remainder parcel of either block: a parcel handed over whole on
    // several rows is written once, with the sum of its rows.
    void zbytkova_parcela(QHash<QString, bool>& zapisane, const QString& diel, const QString& parcela,
                          const QString& vymera, const QHash<QString, double>& sucty);

    // The state of one build: the row the blocks with parts write next, the
    // running sums of the parcel being listed and the loop counters (KN or
    // legal row, part or line, inner search).
    int vp_aktual_riadok = 0;
    double vp_sucet_priemer = 0;
    double vp_sucet_oprava = 0;
    double vp_sucet_vymera = 0;
    int cyklus_i = 0;
    int cyklus_j = 0;
    int cyklus_k = 0;

    // The item number taken when the window was activated.
    int16_t polozka = 0;

private:
    AppContext& ctx_;
    const Statement& v() const;

    // Indexes of one build, made before the blocks run.
    void priprav_indexy();
    // The first line of a list with the designation and the statement area
    // (0 none); the first line with the designation alone.
    int riadok_kn(const QString& cislo, double vymera) const;
    int riadok_ps(const QString& cislo, double vymera) const;
    int prvy_riadok_kn(const QString& cislo) const;
    RiadokVypoctu kn_riadok(int i) const;
    RiadokVypoctu ps_riadok(int i) const;
    RiadokVypoctu diel_riadok(int i) const;

    // Cell helpers.
    void text(int r, int c, const QString& t);
    void stred(int r, int c, const QString& t);
    void cervena(int r, int c);
    void plocha(int r, int c, double vymera);  // ha and m2 cells of a rounded area
    void nadpis(int r, const QString& t, int po_stlpec = 5);
    void plna_ciara(int r);
    void kratka_ciara(int r);
    void polozka_vp(int r);
    // The map-sheet cell rule in column 4 of row r and the row above it.
    void mapove_listy(int r, const QString& listy, bool stred_delenych, const QString& sprava);
    // Method cells 6 to 14 of a parcel row from its line (first method
    // spelled out for "Odp."), adding average and correction to the sums
    // when `do_suctov`.
    void vypocet_parcely(int r, const RiadokVypoctu& l, bool do_suctov);
    void sprava(const QString& text, int ikona);

    // Indexes: KN and legal lines by designation, parts by target and
    // source parcel, new-number area sums.
    QHash<QString, std::vector<int>> kn_linky_;
    QHash<QString, std::vector<int>> ps_linky_;
    QHash<QString, std::vector<int>> diely_k_;
    QHash<QString, std::vector<int>> diely_od_;
    QHash<QString, double> kn_dot_zaokr_;   // rounded after each addition
    QHash<QString, double> kn_nov_zaokr_;
    QHash<QString, double> kn_nov_sucet_;   // plain sums
    QHash<QString, double> kn_dot_sucet_;
    QHash<QString, double> ps_dot_sucet_;
    QHash<QString, double> ps_nov_sucet_;
    QHash<QString, int> kn_nove_cisla_;     // new number -> first KN row
    QHash<QString, int> ps_nove_cisla_;
};

}  // namespace vp
