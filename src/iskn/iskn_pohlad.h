#pragma once
// The views of the ISKN viewer window as grid models: the register pages of
// parcels C and E, the parcel lists of the evidence sheet, the buildings of an
// LV and of the whole territory, the flats of an LV and the name-search grid,
// with the texts of the evidence sheet and the state the views share. The
// window shows these models and calls the procedures from its buttons,
// searches and clicks; they read the hidden tables of IsknData and never
// change the statement.

#include "iskn/iskn_data.h"
#include "platform/grid.h"

#include <QString>
#include <array>
#include <cstdint>

struct AppContext;

// Rows of a register page below its heading row.
inline constexpr int kRiadkovStrany = 22;
// Columns of the page grids.
inline constexpr int kStlpcovStrany = 16;

class IsknPohlad {
public:
    IsknPohlad(AppContext& ctx, IsknData& data);
    IsknPohlad(const IsknPohlad&) = delete;
    IsknPohlad& operator=(const IsknPohlad&) = delete;

    // The window's load step: the seven page grids get 16 columns and their
    // widths (element 1 the register page of 22 parcel rows under its heading,
    // 4 to 6 heading strips with their headings, 2, 3 and 7 lists without a
    // heading row), the buildings grids their widths and captions and the
    // name-search grid the owners' captions.
    void nastav();

    // Page grids, elements 1 to 7 (element 0 is not used): 1 register page,
    // 2 parcels of the evidence sheet, 3 and 7 register C and E parcels of an
    // LV, 4 to 6 the heading strips above 2, 3 and 7.
    std::array<Grid, 8> MSFlexGrid3;
    // Element `i` of the page grids; error 9 outside 1 to 7.
    Grid& stranka(int i);
    Grid MSFlexGrid7;   // name search: users or owners
    Grid MSFlexGrid8;   // buildings of the territory
    Grid MSFlexGrid11;  // buildings of an LV
    Grid MSFlexGrid17;  // flats and non-residential premises of an LV

    // Evidence sheet: user, IČO or birth number, item of the change record,
    // number of parcels.
    QString Text12, Text13, Text14, Text15;
    // The LV number that the ownership-sheet view shows; its buildings and
    // flats are listed for it.
    QString Text16;

    int aktivna_tabulka = 1;    // element of MSFlexGrid3 the row fillers write
    int riadok_databazy = 0;    // hidden-table row the row fillers read
    int zaciatok_strany_c = 0;  // HFG1 row shown in page row 1 (views C and S)
    int zaciatok_strany_e = 0;  // HFG2 row shown in page row 1
    // Areas of the rows filled, whole square metres (each addition rounded
    // half to even).
    int64_t vymera_spolu_c = 0;
    int64_t vymera_spolu_e = 0;
    int pocet_stavieb = 0;      // buildings of the last LV listed
    double podiel_spolu = 0;    // sum of the flats' shares of the last LV
    int32_t vybrany_el = 0;     // evidence sheet to show, 0 none

    // Register pages.
    void hlavicka_tabulky();
    // Fill the current row of element aktivna_tabulka from row
    // riadok_databazy of HFG1 (HFG2); a row past the last record leaves it
    // unchanged. A failure is reported and ends the row.
    void udaje_tab();
    void udaje_tab_E();
    void obnova_tabulky();
    void obnova_tabulky_E();
    // "code  -  full text" of a land-use code from Kody_ISKN_1.zqv (read at
    // each call), or "" (code 0, missing list, code not in the list).
    QString Podkult_ISKN(int32_t kod);

    // Buildings, flats, name search, evidence sheet.
    void Stavby_LV();
    void Byty_LV();
    void obnova_tabulky_SNP();
    void hlavicka_stavby();
    void hlavicka_uzivatel();
    void hlavicka_vlastnik();
    void evidencny_list();

private:
    void napis(Grid& g, int r, int c, const QString& text, int64_t farba = -1,
               Qt::Alignment zarovnanie = Qt::Alignment());
    // Page rows 1 to 22 of element aktivna_tabulka from the page start.
    template <typename Riadok>
    void obnova(int zaciatok, Riadok udaje);
    void riadok_stavby(Grid& g, int r, int riadok, bool pre_lv);

    AppContext& ctx_;
    IsknData& data_;
};

// Parts of an ISKN parcel code (stem × 10000 + sub-number × 10 + part as
// digits): the stem (all but the last four characters), the sub-number (the
// up to three characters before the last, as a number) and the part (the
// last character). A short code gives what its characters give.
struct CastiKodu {
    QString kmen, podlomenie, diel;
};
CastiKodu rozdel_kod_parcely(const QString& kod);
// An item of the change record with "/" before its last two characters
// (4507 → "45/07"); two characters or fewer stand as they are.
QString polozka_vykazu_zmien(const QString& text);
