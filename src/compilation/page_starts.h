#pragma once
// Printed pages of the compiled statement. Each form has a table of page
// starts kept with the statement (Statement::strana_zac_c / strana_zac_e);
// the pages, with the automatic starts of a statement longer than the table,
// are those of document/statement.h (zaciatok_strany, strana_riadku). Here:
// the row after the next page start, the colouring of the page-start rows,
// the page count with what the statement window shows of it, and the moves
// of a start by one row.

#include "document/statement.h"

#include <QString>
#include <optional>

struct AppContext;
class ZostavenyVykaz;

// The row after the first page start of the build's form that is greater
// than `od_riadku`, in table order, or after the next automatic start past
// the table.
int Najdi_zaciatok_strany(const AppContext& ctx, const ZostavenyVykaz& z, int od_riadku);

// Gives every cell of each page-start row, from row 4 to the last row, the
// page-start colour (the setting nast_farba_podklad): the table's starts and
// the automatic ones past it.
void oddel_strany(const AppContext& ctx, ZostavenyVykaz& z);

// What the frame " Zmena počtu riadkov " shows: the page above a start
// (Text12) and the current page (Text13) and their rows ("50 riadkov",
// Label4 and Label5). A field left empty (nullopt) keeps what it shows.
struct RamikStran {
    std::optional<QString> text12;
    std::optional<QString> text13;
    std::optional<QString> label4;
    std::optional<QString> label5;
};

// Result of a count: panel 6 of the status bar ("2 / 5"), the frame, and
// whether the check box "print the GP table with the statement" may stay
// enabled (form C and at most 38 rows); otherwise the window clears it.
struct PocetStran {
    QString panel;
    RamikStran ramik;
    bool tabulka_gp_povolena = false;
};

// Counts the pages: the pressed row is at least 4, the current page is its
// page, the page count (strana_pocet and strana_pocet_tlac) the page of the
// last row. When the grid's current cell is a page-start cell the frame gets
// the rows of the page above and of the current page; on page 1 it says
// " Nemožno meniť začiatok prvej strany ! ".
PocetStran urci_pocet_stran(AppContext& ctx, ZostavenyVykaz& z);
// The end of every build: the last row, the count, then the colouring. A
// build clears the grid first, so its count never finds a page-start cell.
void koniec_zostavy(AppContext& ctx, ZostavenyVykaz& z);

// The panel text and the check box rule of the last count.
QString text_panela_stran(const ZostavenyVykaz& z);
bool tabulka_gp_povolena(const ZostavenyVykaz& z);

// The page-start buttons: the start of the current page, and every later
// start with it, one row up (`hore`) or down, within 40 to 52 rows for the
// page above on form C (25 to 37 on form E); then the grid is built again.
// Page 1 and the limits only tell so; an automatic start (past the table)
// does not move. A start moved marks the statement changed (the starts are
// saved with it).
RamikStran posun_zaciatku_strany(AppContext& ctx, ZostavenyVykaz& z, bool hore);
