/*
 * Tests Grid::zorad_riadky, which reorders the rows below the fixed rows by a list of key columns,
 * optionally with a way of comparing and a descending flag. The helper napln fills a grid from
 * texts of '|'-separated cells, and riadky reads it back in the same form, so each test compares
 * the whole grid as one list of strings. The cases cover numeric keys, text with and without
 * regard to case, formats that travel with their row, and a column outside the grid.
 */
#include "platform/grid.h"
#include "platform/runtime.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A grid of one fixed row and the rows given, "a|b|c" a row.
void napln(Grid& g, const QStringList& riadky, int pevne = 1) {
    // The first row's cell count sets the column count for every row, and every given row, the
    // heading included, becomes a grid row.
    g.setCols(static_cast<int>(riadky.first().split(u'|').size()));
    g.setRows(static_cast<int>(riadky.size()));
    g.setFixedRows(pevne);
    for (int r = 0; r < riadky.size(); ++r) {
        const QStringList bunky = riadky[r].split(u'|');
        for (int c = 0; c < bunky.size(); ++c) g.setTextMatrix(r, c, bunky[c]);
    }
}

QStringList riadky(const Grid& g) {
    QStringList v;
    for (int r = 0; r < g.Rows(); ++r) {
        QStringList b;
        for (int c = 0; c < g.Cols(); ++c) b << g.TextMatrix(r, c);
        v << b.join(u'|');
    }
    return v;
}

}  // namespace

TEST(GridSort, NumericByColumnsKeepsTheHeadingAndTheOrderOfEqualRows) {
    Grid g;
    napln(g, {"K|P|id", "10|2|a", "9|x|b", "10|1|c", "10|1|d", "abc|0|e"});
    // The keys are column 0, then column 1: column 1 splits the three rows keyed 10, which leaves
    // 10|2|a last.
    g.zorad_riadky({0, 1});
    // "abc" and "x" read as 0; equal keys keep their order; 9 before 10 as numbers.
    EXPECT_EQ(riadky(g), QStringList({"K|P|id", "abc|0|e", "9|x|b", "10|1|c", "10|1|d", "10|2|a"}));
}

TEST(GridSort, TextWithAndWithoutRegardToCase) {
    struct Pripad {
        Grid::Triedenie sposob;
        bool zostupne;
        QStringList ocakavane;
    };
    const Pripad pripady[] = {
        // Code page 1250: upper case before lower case, "Č" (0xC8) after both.
        {Grid::Triedenie::Text, false, {"meno", "Bača", "adam", "bob", "Čierny"}},
        {Grid::Triedenie::TextBezVelkosti, false, {"meno", "adam", "Bača", "bob", "Čierny"}},
        // Descending turns the order round but not the header row.
        {Grid::Triedenie::Text, true, {"meno", "Čierny", "bob", "adam", "Bača"}},
    };
    // Each case gets a fresh grid, because the sort reorders the rows in place.
    for (const Pripad& p : pripady) {
        Grid g;
        napln(g, {"meno", "bob", "Čierny", "Bača", "adam"});
        g.zorad_riadky({0}, p.sposob, p.zostupne);
        EXPECT_EQ(riadky(g), p.ocakavane);
    }
}

TEST(GridSort, ARowMovesWithItsFormatsAndAGridWithoutFixedRowsSortsWhole) {
    Grid g;
    // With no fixed row, the first row is sorted along with the others.
    napln(g, {"3|c", "1|a", "2|b"}, 0);
    g.setCellForeColor(0, 1, 0x0000FF);
    g.setCellAlignment(0, 1, Qt::AlignCenter);
    g.setRowHeight(0, 500);
    g.zorad_riadky({0});
    EXPECT_EQ(riadky(g), QStringList({"1|a", "2|b", "3|c"}));
    EXPECT_EQ(g.CellForeColor(2, 1), 0x0000FF);
    EXPECT_EQ(g.CellAlignment(2, 1), Qt::AlignCenter);
    EXPECT_EQ(g.RowHeight(2), 500);
    // Row 0 now holds the former row 1, which had no formats set.
    EXPECT_EQ(g.CellForeColor(0, 1), -1);
    EXPECT_EQ(g.RowHeight(0), 240);
}

TEST(GridSort, AColumnOutsideTheGridIsError381) {
    Grid g;
    napln(g, {"a|b", "1|2", "0|1"});
    try {
        g.zorad_riadky({0, 2});
        FAIL();
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.cislo(), 381);
    }
    // The failed sort leaves every row where it was.
    EXPECT_EQ(riadky(g), QStringList({"a|b", "1|2", "0|1"}));
}
