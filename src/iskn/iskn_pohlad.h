#pragma once
// The views of the ISKN viewer window as grid models: the register pages of
// parcels C and E, the parcel lists of the evidence sheet, the ownership sheet
// (owners, parcels, buildings, flats, legal relations and statistics of an
// LV), the buildings of the whole territory and the name-search grid, with
// the texts of the evidence sheet and the state the views share. The
// window shows these models and calls the procedures from its buttons,
// searches and clicks; they read the hidden tables of IsknData and never
// change the statement.

#include "iskn/iskn_data.h"
#include "platform/grid.h"

#include <QString>
#include <QStringList>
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
    // heading row), the buildings grids their widths and captions, the
    // name-search grid the owners' captions and the owners grid its heading.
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
    Grid MSFlexGrid5;   // owners of an LV, two rows each
    Grid MSFlexGrid14;  // legal relations of an LV
    Grid MSFlexGrid15;  // statistics of an LV
    // False while the relations grid is hidden: during its fill, and when the
    // relations table is not loaded.
    bool vztahy_viditelne = true;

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
    int32_t vybrany_lv = 0;     // ownership sheet to show, 0 none
    int pocet_vlastnikov = 0;   // owners of the last LV listed
    double podiel_vlastnikov = 0;  // sum of their shares (1 is 100 %)
    int pocet_parciel_c = 0;    // register C parcels of the last LV listed
    int pocet_parciel_e = 0;    // register E parcels of the last LV listed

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

    // Ownership sheet. Shows the LV vybrany_lv on every tab: owners, register
    // E and C parcels, buildings, flats, legal relations and, last, the
    // statistics of what the others counted. With 0 it only clears the owners
    // (heading and one empty row), the statistics and the register C rows.
    void List_vlastnictva();
    // The owners grid: 5 columns, the heading row and one empty row.
    void hlavicka_vlastnici();
    // Register C (E) parcels of the LV into element 3 (7), sorted by parcel
    // number, sub-number, part and area; count and area sum.
    void parcely_lvc();
    void parcely_lve();
    // Legal relations of the LV in Text16 by kind (encumbrances, other data,
    // titles of acquisition, notes), texts wrapped into lines of at most 91
    // characters; a relation of another kind is reported, not listed.
    void Pravne_vztahy_LV();
    // The statistics grid from the counts and sums the other tabs left.
    void Statistika_LV();

private:
    void napis(Grid& g, int r, int c, const QString& text, int64_t farba = -1,
               Qt::Alignment zarovnanie = Qt::Alignment());
    // Page rows 1 to 22 of element aktivna_tabulka from the page start.
    template <typename Riadok>
    void obnova(int zaciatok, Riadok udaje);
    void riadok_stavby(Grid& g, int r, int riadok, bool pre_lv);
    void vlastnik(int n, int riadok);
    void parcely_lv(bool register_e);
    void priprav_statistiku();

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
// (4507 → "45/07", 12 → "/12", 5 → "/5"); an empty item stays empty.
QString polozka_vykazu_zmien(const QString& text);

// A date stored as YYYYMMDD (blanks around it ignored) as DD.MM.YYYY; any
// text that is not exactly eight characters gives "".
QString Datum_narodenia(const QString& rcislo);
// Each CR LF of the text replaced by two blanks (a lone CR or LF stays).
QString Odstran_VBCRLF(const QString& text);
// Position (from 1) of the last blank at or before position `delic` of the
// text, positions past its end counting as no blank; 1 when there is none.
int TheEndRiadok(int delic, const QString& text);
// A relation text as the lines of the relations grid: with a blank appended
// and CR LF as two blanks; shorter than 91 characters it is one line as it
// is, longer it breaks at blanks into trimmed lines of at most 91 characters
// (90 after the first), and a stretch of more than 91 without a blank is cut
// after 91 characters.
QStringList zalom_text_vztahu(const QString& text);
