#pragma once
// What a printed page of the compiled statement does alike on forms C and E:
// the kind of a grid row told by its first column, the block headings, the
// depth of the body rulings on the last page, the page number, the list of
// the parcels of the legal arrangement (statement type 7) and the page
// itself: header, page number, one table line for each grid row of the page
// with the rulings drawn before the first, then what follows the rows. A
// form gives its positions by deriving from StranaVykazu.
//
// The page reads the compiled grid, its markers and the KN table; it changes
// none of them.

#include "printing/drawing.h"

#include <QString>
#include <cstdint>

struct AppContext;
class Grid;
class PodkladyTlace;
class Statement;
struct ZostavaNaTlac;

// How a grid row is printed, by its column-0 text t and its row i (the first
// that applies, in this order).
enum class DruhRiadku {
    Nadpis,     // t begins "Stav ": a block heading
    Spolu,      // t begins "Spolu": totals
    Legenda,    // from the "Legenda: " row on, when the legend follows the records
    Poznamka,   // any row after the line that closes the records
    Lv,         // t begins "LV"
    LenDom,     // t begins "len dom"
    Povod,      // t begins "Pôvod": the cadastral territory of origin
    Oddelovac,  // t begins "--------"
    Zaznam,     // anything else: a record
};
DruhRiadku druh_riadku(const QString& t, int riadok, const ZostavaNaTlac& z);

// The block headings the compilation writes. The two easement headings are
// printed without their suffix and leave the part columns of the rows below
// them empty.
enum class Nadpis {
    RegistraC,    // "Stav podľa registra C KN"
    PlanPpu,      // "Stav podľa schváleného rozdeľovacieho plánu PPÚ a registra C KN"
    Totozny,      // "Stav právny je totožný s registrom C KN"
    TotoznyVb,    // the same with " - VB"
    Pravny,       // "Stav právny"
    PravnyVb,     // "Stav právny VB"
    Iny,          // any other text beginning "Stav "
};
struct NadpisBloku {
    Nadpis druh = Nadpis::Iny;
    QString text;            // as printed
    bool vecne_bremeno = false;
};
NadpisBloku nadpis_bloku(const QString& t);

// Depth of the body rulings on the last page (sheet y) with the page's grid
// rows, by the setting nast_tlac_ukoncenie: 2 stops above the notes and the
// legend, 3 (or any value but 2) rules through them. A form gives the y at
// which it would end under one row past the page's first line (`zaklad`),
// its line pitch and what a legend takes besides its lines. Never above 490
// with setting 2.
struct KoniecCiar {
    int zaklad;
    int krok;
    int legenda_navyse;
};
int koniec_ciar_poslednej(const AppContext& ctx, const ZostavaNaTlac& z, int riadkov, int pozn_riadky,
                          const KoniecCiar& k);

// The page number as printed by the settings ("3" or "3 / 7"); empty when
// the page gets none.
QString cislo_strany(const AppContext& ctx, int strana, int pocet);

// Most parcels the list of the legal arrangement holds.
inline constexpr int kNajviacParciel = 500;

// The new parcels of the KN rows marked as subject of the legal arrangement,
// sorted by trunk number and sub-number and compressed: runs of sub-numbers
// as "100/1-4", further sub-numbers of a trunk after "," ("107/2,5,6"),
// trunks after ", ". "0" when no row is marked. A trunk past 16 bits raises
// the overflow error 6, more than 500 parcels error 9.
QString zvisly_text(const Statement& v);

// The print font of the statement turned to run down the page (the tops of
// the letters to the right), with the height, width and weight of form C or
// form E. A refused font is reported ("Prístup k zvolenému fontu bol OS
// zamietnutý.") and leaves tlac_font null.
void zvisly_font(AppContext& ctx, bool tlacivo_e);

// Where a form puts the list of the parcels of the legal arrangement: the
// rows of the legal-state block a page holds (a block reaching past them
// counts one row less), the sheet y under which the list never starts on
// page 1 and on later pages, the x of the list in one column and of its two
// halves when it is longer than the block, and the device x of the form's
// left edge.
struct ZvislyZoznam {
    bool tlacivo_e;
    int riadkov_bloku;
    int hore_prva;
    int hore_dalsie;
    int x;
    int x_prva_polovica;
    int x_druha_polovica;
    int posun_x = 0;
};

// Builds the list (s.zvisly_retazec; its errors 6 and 9 are raised before
// anything is drawn) and draws it running down the page beside the
// legal-state block: its middle at the block's middle on this page, never
// above the top; on a later page only while the block reaches into it.
// Measured in 50 sheet units a block row and 50 rows a page.
void zvisly_zoznam(AppContext& ctx, StavStrany& s, const ZostavaNaTlac& z, const ZvislyZoznam& r);

// One page of the compiled statement: the rows s.riadok_od to s.riadok_do of
// the compiled grid on page s.aktualna_strana of s.pocet_stran.
class StranaVykazu {
public:
    StranaVykazu(AppContext& ctx, StavStrany& s, const PodkladyTlace& p);
    virtual ~StranaVykazu() = default;
    StranaVykazu(const StranaVykazu&) = delete;
    StranaVykazu& operator=(const StranaVykazu&) = delete;

    // Draws the page. A failure ends it with a message ("Tlačiareň nereaguje !"
    // for the printer's 482, else the form's text and the error number), the
    // row's font released; the result is then false, so that a print job can
    // give up its document. What was drawn stays.
    bool kresli();

protected:
    // The form's header band.
    virtual void hlavicka() = 0;
    // The page number, when the settings print one.
    virtual void cislo() = 0;
    // Sets s.tlac_ciary_dole for the page's `riadkov` grid rows and draws the
    // body rulings (before the first row's texts).
    virtual void ciary(int riadkov) = 0;
    // Draws grid row i, whose column-0 text is t, on table line s.tlac_riadok
    // with the print font selected.
    virtual void riadok(int i, const QString& t) = 0;
    // What follows the rows (the parcel list of type 7, ...).
    virtual void po_riadkoch() {}
    // The failure message before the error number.
    virtual QString text_chyby() const = 0;

    // Replaces the row's font by Arial of the size (points) and weight: the
    // font before it is selected back and it is deleted first.
    void vymen_za_arial(double velkost, int16_t hrubka);

    AppContext& ctx;
    StavStrany& s;
    const PodkladyTlace& p;
    const ZostavaNaTlac& z;
    const Grid& g;
    // Raised by an easement heading, cleared by every other heading; it
    // lives for one page.
    bool bremeno = false;
};
