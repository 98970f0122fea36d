#pragma once
// A laid-out calculation protocol for the page tests, filled directly: the
// GP line with or without the ZPMZ line, a heading, map-sheet lines, data
// records with a red final area, both kinds of separator rows, the totals
// and the closing line.

#include "platform/grid.h"
#include "program/app_context.h"

#include <QString>
#include <initializer_list>
#include <utility>

inline constexpr uint32_t kModra = 16711680;  // the protocol's colour in these tests
inline constexpr uint32_t kCervena = 255;

// A laid-out protocol: five heading rows, then records of two rows (upper
// line odd, lower line even). Each record is given as {row, column, text}.
struct Protokol {
    Protokol() {
        g.setCols(17);
        g.setRows(5);
        g.setTextMatrix(0, 1, QStringLiteral("Výpočet výmer parciel"));
    }
    // Adds a record and gives the record's lower row.
    int zaznam(std::initializer_list<std::pair<int, const char*>> hore,
               std::initializer_list<std::pair<int, const char*>> dole) {
        const int r = g.Rows() + 1;
        g.setRows(r + 1);
        for (const auto& [c, t] : hore) g.setTextMatrix(r - 1, c, QString::fromUtf8(t));
        for (const auto& [c, t] : dole) g.setTextMatrix(r, c, QString::fromUtf8(t));
        return r;
    }
    Grid g;
};

// The protocol of the tests: a GP line with or without the ZPMZ line, a
// heading, two map-sheet lines, a map sheet alone on an upper line, data
// records, both separators, the totals and the closing line.
inline void vzorovy(Protokol& p, bool so_zpmz, const char* parcela = "123/4") {
    if (so_zpmz)
        p.zaznam({{1, "Geometrický plán  číslo : 12/2026"}}, {{1, "ZPMZ  číslo : 345"}});
    else
        p.zaznam({}, {{1, "Geometrický plán  číslo : 12/2026"}});
    p.zaznam({}, {{1, "Stav podľa registra C KN"}});
    p.zaznam({{1, "List mapy : Nitra 9-4"}}, {{1, "List mapy : Nitra 9-5"}});
    // Record 4: the map sheet alone on the upper line, an empty lower line.
    p.zaznam({{1, "List mapy : Nitra 9-6"}}, {});
    // Record 5: two-line map sheet, new parcel and average; final area red.
    const int r5 = p.zaznam({{4, "Nitra 9-4/12"}, {5, "123/5"}, {12, "1"}, {13, "12"}},
                            {{0, "1"},
                             {1, parcela},
                             {2, "1"},
                             {3, "520"},
                             {4, "Nitra 9-4"},
                             {5, "123/6"},
                             {6, "Gs"},
                             {7, "1"},
                             {8, "518"},
                             {9, "Gs"},
                             {10, "1"},
                             {11, "522"},
                             {12, "1"},
                             {13, "520"},
                             {14, "+2"},
                             {15, "1"},
                             {16, "522"}});
    p.g.setCellForeColor(r5, 16, kCervena);
    // Record 6: an upper map sheet of 13 characters is ignored; "Odp." is no code.
    p.zaznam({{4, "Nitra 9-4/123"}}, {{0, "2"}, {1, "124"}, {4, "Nitra 9-4"}, {6, "Odp."}, {15, ""}, {16, "80"}});
    // Record 7: a separator over every column, then the totals.
    std::initializer_list<std::pair<int, const char*>> pomlcky = {
        {0, "---------"},  {1, "---------"},  {2, "--------"},  {3, "--------"},  {4, "------------"},
        {5, "---------"},  {6, "--------"},   {7, "--------"},  {8, "--------"},  {9, "--------"},
        {10, "--------"},  {11, "--------"},  {12, "--------"}, {13, "--------"}, {14, "--------"},
        {15, "--------"},  {16, "--------"}};
    p.zaznam(pomlcky, {{1, "Spolu:"}, {3, "600"}, {16, "602"}});
    // Record 8: a separator of the last columns only.
    p.zaznam({{12, "--------"}, {13, "--------"}, {14, "--------"}, {15, "--------"}, {16, "--------"}},
             {{1, "125"}, {6, "zaniká"}});
    p.zaznam({}, {{1, "Vypočítal dňa   12.12.2026   Ing. Ján Mrkvička"}});
}

// The statement's print font, a fixed-pitch face.
inline void pismo_tlace(AppContext& ctx) {
    ctx.pismo.tlac_pismo_nazov = QStringLiteral("Courier New");
    ctx.pismo.tlac_pismo_vyska_c = 8;
    ctx.pismo.tlac_pismo_sirka_c = 72;
    ctx.pismo.tlac_pismo_hrubka_c = 400;
}

