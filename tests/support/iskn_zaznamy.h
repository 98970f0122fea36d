#pragma once
// Hidden ISKN tables filled in memory for the tests of the views: a table
// gets a row of field names and the records given, each a map of column to
// text; the register records carry a parcel with every column the row
// fillers read.

#include "iskn/iskn_tabulka.h"
#include "platform/grid.h"

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace iskn_test {

using Zaznam = std::map<int, QString>;

// The table gets `stlpcov` columns, field names in row 0 and the records from
// row 1 (cells not given stay empty).
inline void napln(IsknTabulka& t, int stlpcov, const std::vector<Zaznam>& zaznamy) {
    t.setRows(0);
    t.setCols(stlpcov);
    t.setRows(static_cast<int>(zaznamy.size()) + 1);
    for (int c = 0; c < stlpcov; ++c) t.setTextMatrix(0, c, QStringLiteral("POLE%1").arg(c));
    for (size_t r = 0; r < zaznamy.size(); ++r)
        for (const auto& [c, text] : zaznamy[r]) t.setTextMatrix(static_cast<int>(r) + 1, c, text);
}

// A register C record (HFG1 columns), with the columns given replaced.
inline Zaznam parcela_c(const Zaznam& zmeny = {}) {
    Zaznam z{{0, "1230050"}, {1, "500"}, {3, "2"},  {5, "5"},  {7, "12"},
             {8, "3"},       {9, "4"},   {11, "2"}, {12, "x"}, {14, "y"}, {15, "7"}};
    for (const auto& [c, t] : zmeny) z[c] = t;
    return z;
}
// The same record in the register E columns (HFG2).
inline Zaznam parcela_e(const Zaznam& zmeny = {}) {
    Zaznam z{{0, "1230050"}, {1, "0"},   {2, "500"}, {4, "2"},   {6, "5"},  {8, "12"},
             {9, "3"},       {10, "4"},  {12, "2"},  {13, "x"},  {15, "y"}, {16, "7"}};
    for (const auto& [c, t] : zmeny) z[c] = t;
    return z;
}

// The texts of a grid row.
inline QStringList riadok(const Grid& g, int r) {
    QStringList v;
    for (int c = 0; c < g.Cols(); ++c) v << g.TextMatrix(r, c);
    return v;
}

}  // namespace iskn_test
