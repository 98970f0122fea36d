#pragma once
// Compiled statements written row by row for the tests of the printed pages:
// a grid of form C (16 columns) or form E (18 columns) below the four header
// rows, with the row markers the compilation would set and the page starts
// of the default pages. `vzorova_zostava` holds every kind of row the
// statement pages tell apart; `velka_zostava` is as long as the largest
// statement.

#include "platform/grid.h"
#include "program/print_inputs.h"

#include <QString>
#include <QStringList>

struct AppContext;

class RucnaZostava {
public:
    explicit RucnaZostava(bool tlacivo_e = false);
    RucnaZostava(const RucnaZostava&) = delete;
    RucnaZostava& operator=(const RucnaZostava&) = delete;

    bool tlacivo_e() const { return tlacivo_e_; }
    int posledny() const { return grid.Rows() - 1; }

    // A row of cells from column 0; gives its row.
    int riadok(const QStringList& bunky = {});
    // A record given in the columns of form C (0 ownership sheet, 1 and 2
    // parcels PK and KN, ..., 15 owner line). On form E the cells move to
    // their columns there (C 0 to E 1, C 1 to E 2, C n to E n + 2) and
    // `vlozka` and `parcela_e` fill columns 0 and 3 (land-register entry,
    // KN-E parcel).
    int zaznam(const QStringList& bunky_c, const QString& vlozka = QString(), const QString& parcela_e = QString());
    // A block heading and the empty row under it; gives the heading's row.
    int nadpis(const QString& text);
    // A "LV" or "len dom" row: the text, then values from column 3 of form C.
    int riadok_lv(const QString& text, const QStringList& hodnoty_od_3);
    // The dashed line that closes the records and the totals under it (the
    // last row of the records' part: zostava_riadok_ciary).
    void koniec_zaznamov(const QStringList& sucty_od_3);
    // A note line, written into every column as the compilation does.
    int poznamka(const QString& text);
    // The legend: "Legenda: " and its lines (vykaz_legenda_riadok, _pocet).
    void legenda(const QStringList& riadky);

    // Page starts of the form in `strany` (4, then 50 or 35 rows a page) and
    // the page counts for the grid's last row.
    void strany_po(int riadkov_na_stranu);
    void zapis_strany(AppContext& ctx) const;
    // What the pages read; the statement window's source in the context.
    ZostavaNaTlac na_tlac() const;
    void zaregistruj(AppContext& ctx) const;

    Grid grid;
    ZostavaNaTlac znacky;
    int na_stranu = 50;

private:
    int stlpec(int c) const { return !tlacivo_e_ ? c : (c < 2 ? c + 1 : c + 2); }
    bool tlacivo_e_;
};

// Every kind of row of a compiled statement, on one page of form C or E:
// the legal state with the territory of origin, "LV" document rows, records
// with ownership-sheet numbers of 6 and 7 characters and a 16-character land
// type, the easement heading with part columns that must stay empty, every
// block heading, "len dom", the separator, totals, notes with a continuation
// line of an indented note, and the legend with both code captions.
void vzorova_zostava(RucnaZostava& z);

// The largest statement: `zaznamov` KN records under their heading, the
// closing line and totals, 200 notes and a legend of 12 lines, with page
// starts of 50 rows (35 on form E).
void velka_zostava(RucnaZostava& z, int zaznamov = 11000);
