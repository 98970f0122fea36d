#pragma once
// The compiled statement of areas: one grid laid out as form C (16 columns)
// or form E (18 columns), with the row markers that tell the print preview,
// the page logic and the spreadsheet export where its regions lie, the page
// count and the working rows that the block builders share. The statement
// window shows the grid; the preview and the export read the same object.
// obnova_tabulky throws the grid away and builds it again from the open
// statement.

#include "compilation/statement_index.h"
#include "platform/grid.h"
#include "program/print_inputs.h"

#include <QString>
#include <cstdint>

struct AppContext;

// Columns of the two forms, the header rows (rows 0 to 3, kept in view) and
// the row on which page 1 begins.
inline constexpr int kStlpceC = 16;
inline constexpr int kStlpceE = 18;
inline constexpr int kRiadkyHlavicky = 4;
inline constexpr int kPrvyRiadokStrany = 4;
// Rows of a grid that holds the header alone.
inline constexpr int kRiadkyDefinicie = 25;

// How a written cell looks: bold, its alignment (left unless told) and its
// font size in points (0 the grid's default).
struct FormatBunky {
    bool tucne = false;
    Qt::Alignment zarovnanie = Qt::AlignLeft | Qt::AlignVCenter;
    float velkost = 0;
};
inline const FormatBunky kStred{false, Qt::AlignCenter, 0};
inline const FormatBunky kStredTucne{true, Qt::AlignCenter, 0};
// Notes and legend lines: left, 9 points.
inline const FormatBunky kDrobne{false, Qt::AlignLeft | Qt::AlignVCenter, 9};
// Dashes of the line that closes a block: 149 on form C, 172 on form E.
inline constexpr int kCiaraC = 149;
inline constexpr int kCiaraE = 172;

class ZostavenyVykaz {
public:
    ZostavenyVykaz();
    ZostavenyVykaz(const ZostavenyVykaz&) = delete;
    ZostavenyVykaz& operator=(const ZostavenyVykaz&) = delete;

    // The statement as laid out: 4 fixed rows, no fixed column, free merging
    // of the rows marked as merge rows.
    Grid grid;
    // The form of the last build (true form E) and whether that build came to
    // its end without a block reporting a failure.
    bool tlacivo_e = false;
    bool dokoncene = false;

    // Row markers; every build starts them at 0.
    int zostava_riadok_ciary = 0;     // last row of the KN block (totals, or its closing line)
    int zostava_posledny_riadok = 0;  // last row of the grid
    int vykaz_legenda_riadok = 0;     // the "Legenda: " row
    int vykaz_legenda_pocet = 0;      // rows from it to the last legend row, 0 without it
    int zostava_legenda_riadok = 0;   // copy of vykaz_legenda_riadok for the export
    int ps_blok_zaciatok = 0;         // legal-state block: its base row (4)
    int ps_blok_koniec = 0;           // row after its last record, less 3
    int ps_blok_sucet = 0;            // its closing line, less 3
    int vykaz_riadok_ps_koniec = 0;   // row after its last record
    int vykaz_riadok_ps_ciara = 0;    // its closing line
    bool ps_bez_vymery = false;       // some legal row has a parcel and no area

    // Pages of the current form as last counted; every build starts them at 0.
    int strana_pocet = 0;
    int strana_pocet_tlac = 0;
    int strana_aktualna = 0;
    // The top row to show after a build, and the row of the last button press
    // in the grid (the page that the page-start buttons act on). Kept by the
    // window between builds.
    int zostava_horny_riadok = 0;
    int zostava_kliknuty_riadok = 0;

    // Working rows of the block builders: the cursor, the five column-group
    // end rows of the current record, and the notes' caption and extra rows.
    int zostava_riadok = 0;
    int zostava_koniec_lv = 0;
    int zostava_koniec_dot = 0;
    int zostava_koniec_diely = 0;
    int zostava_koniec_nov = 0;
    int zostava_koniec_vlast = 0;
    QString pozn_nadpis;
    int pozn_riadky_navyse = 0;
    // What the blocks look up by parcel number; each block makes it fit the
    // statement first, so it is made again only after a change of the parcel
    // numbers, marks or part states. While obnova_tabulky builds
    // (`v_zostave`), the first block that makes it fit marks it so
    // (`index_overeny`) and the next one relies on that: no block changes
    // the statement.
    IndexVykazu index;
    bool v_zostave = false;
    bool index_overeny = false;
    void over_index(const Statement& v) {
        if (index_overeny) return;
        index.aktualizuj(v);
        index_overeny = v_zostave;
    }

    // The last column: 15 on form C, 17 on form E.
    int posledny_stlpec() const { return tlacivo_e ? kStlpceE - 1 : kStlpceC - 1; }
    // Column C n on the form of the build: form E puts its own columns 0 and
    // 3 before and between them (C 0 is E 1, C 1 E 2, C 2 and on are E n + 2).
    int stlpec(int c) const { return !tlacivo_e ? c : (c < 2 ? c + 1 : c + 2); }
    // The grid grows (never shrinks) so that row r is in it: the builders write
    // as far as a statement needs, and set the row count where they trim it.
    void zabezpec_riadok(int r);
    // Writes a cell of row r, growing the grid to it.
    void napis(int r, int c, const QString& text, const FormatBunky& format = {});
    // Writes the text alone: the cell keeps the format it has.
    void napis_text(int r, int c, const QString& text);
    // Writes the same text into every column of row r (a row that spans the
    // form: the closing line, notes, legend).
    void napis_cez_riadok(int r, const QString& text, const FormatBunky& format);
    // Use codes under a land type on row r of column c: the use code on
    // r + 1 and, after a "+", the building code (maybe empty) on r + 2, both
    // centred. Returns the row below the last one written, or `koniec` when
    // there is no code.
    int napis_kody(int r, int c, const QString& vyuzitie, int koniec);
    // The dashed line that closes a block on row r: a merge row, the dashes
    // in every column, bold, 11 points, centred.
    void napis_ciaru(int r);

    // Sets the markers, the page values and the working rows to 0 (a build
    // starts so); the remembered top row and pressed row stay.
    void vynuluj_znacky();
};

// What the printed pages read of a build: the grid, its markers and page
// counts.
ZostavaNaTlac zostava_na_tlac(const ZostavenyVykaz& z);

// Clear the grid and lay out the columns and the four header rows of form C
// or form E; 25 rows.
void definicia_tabulky_C(ZostavenyVykaz& z);
void definicia_tabulky_E(ZostavenyVykaz& z);

// Builds the compiled statement again, whole, from the open statement, as
// form E when `tlacivo_e` is true and form C otherwise: the header, then the
// blocks of the statement type. An unknown type gets "Neznámy typ výkazu
// výmer." and the header alone. The grid is not redrawn while it is built;
// afterwards it shows from the remembered top row (row 4 when that lies in
// the header or past the grid).
void obnova_tabulky(AppContext& ctx, bool tlacivo_e, ZostavenyVykaz& z);

// The two cells of an area in the grid: hectares only above 9999 (the whole
// part of the value divided by 10000), square metres the last four characters
// of the area as written. 12345 gives "1" and "2345", 9999 "" and "9999".
struct ParVymery {
    QString ha;
    QString m2;
    bool operator==(const ParVymery&) const = default;
};
ParVymery par_vymery(const QString& vymera);
// A total, written in decimal digits; a total wider than its cells is still
// written whole.
ParVymery par_vymery(int64_t sucet);
