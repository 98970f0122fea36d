#include "platform/grid.h"
#include "platform/runtime.h"

#include <gtest/gtest.h>

// Rows nobody wrote to keep no cells; these cases make sure such rows read,
// sort, merge and resize exactly as rows of written empty cells.

namespace {

std::vector<Grid::Spojenie> zlucenia_riadku(const Grid& g, int r) {
    std::vector<Grid::Spojenie> v;
    for (const Grid::Spojenie& z : g.volne_zlucenia())
        if (z.riadok == r) v.push_back(z);
    return v;
}

}  // namespace

TEST(GridRows, UnwrittenRowsReadAsDefaultCells) {
    Grid g;
    g.setCols(3);
    g.setRows(1000);
    EXPECT_EQ(g.TextMatrix(999, 2), "");
    EXPECT_EQ(g.CellBackColor(500, 1), -1);
    EXPECT_EQ(g.CellForeColor(500, 1), -1);
    EXPECT_FALSE(g.CellFontBold(500, 1));
    EXPECT_EQ(g.CellFontSize(500, 1), 0.0f);
    EXPECT_THROW(g.TextMatrix(1000, 0), rt::RuntimeError);
}

TEST(GridRows, ABudgetTrimmedAndGrownAgainKeepsWhatWasWrittenAndNothingElse) {
    Grid g;
    g.setCols(4);
    g.setRows(50'000);
    g.setTextMatrix(10, 3, "a");
    g.setCellFontBold(10, 0, true);
    g.setTextMatrix(40'000, 1, "past the cut");
    g.setCellFontBold(40'000, 1, true);
    g.setCellAlignment(40'000, 1, Qt::AlignCenter);
    g.setCellFontSize(40'000, 2, 9);
    g.setCellBackColor(40'000, 3, 255);
    g.setCellForeColor(40'000, 3, 255);
    g.setRows(20);
    g.setRows(50'000);
    EXPECT_EQ(g.TextMatrix(10, 3), "a");
    EXPECT_TRUE(g.CellFontBold(10, 0));
    // A row cut away comes back empty, its formats too.
    EXPECT_EQ(g.TextMatrix(40'000, 1), "");
    EXPECT_FALSE(g.CellFontBold(40'000, 1));
    EXPECT_EQ(g.CellAlignment(40'000, 1), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(g.CellFontSize(40'000, 2), 0.0f);
    EXPECT_EQ(g.CellBackColor(40'000, 3), -1);
    EXPECT_EQ(g.CellForeColor(40'000, 3), -1);
    // Columns added and taken keep the written cells of the rows.
    g.setCols(6);
    g.setTextMatrix(11, 5, "b");
    EXPECT_EQ(g.TextMatrix(10, 3), "a");
    g.setCols(4);
    EXPECT_EQ(g.TextMatrix(10, 3), "a");
    g.setCols(6);
    EXPECT_EQ(g.TextMatrix(11, 5), "");
    g.Clear();
    EXPECT_EQ(g.TextMatrix(10, 3), "");
    EXPECT_FALSE(g.CellFontBold(10, 0));
    EXPECT_EQ(g.Rows(), 50'000);
    // Cut, sorted, grown again: the rows past the cut read empty.
    g.setTextMatrix(30, 0, "2");
    g.setTextMatrix(31, 0, "1");
    g.setTextMatrix(60, 0, "cut");
    g.setRows(40);
    g.zorad_riadky({0});
    g.setRows(100);
    EXPECT_EQ(g.TextMatrix(38, 0), "1");
    EXPECT_EQ(g.TextMatrix(39, 0), "2");
    EXPECT_EQ(g.TextMatrix(60, 0), "");
}

TEST(GridRows, UnwrittenMergeRowMergesAsAWrittenEmptyRow) {
    Grid g;
    g.setCols(4);
    g.setRows(3);
    g.setVolneZlucovanie(true);
    g.setMergeRow(1, true);
    g.setMergeRow(2, true);
    for (int c = 0; c < 4; ++c) g.setTextMatrix(2, c, "");
    const auto prazdny = zlucenia_riadku(g, 2);
    ASSERT_EQ(prazdny.size(), 1u);
    const auto nezapisany = zlucenia_riadku(g, 1);
    ASSERT_EQ(nezapisany.size(), 1u);
    EXPECT_EQ(nezapisany[0].stlpec, prazdny[0].stlpec);
    EXPECT_EQ(nezapisany[0].stlpcov, prazdny[0].stlpcov);
    EXPECT_EQ(nezapisany[0].stlpcov, 4);
}

TEST(GridRows, UnwrittenRowsSortAsEmptyTexts) {
    Grid g;
    g.setCols(2);
    g.setRows(5);
    g.setFixedRows(1);
    g.setTextMatrix(1, 0, "b");
    g.setTextMatrix(3, 0, "a");
    g.setTextMatrix(3, 1, "x");
    g.zorad_riadky({0}, Grid::Triedenie::Text);
    EXPECT_EQ(g.TextMatrix(1, 0), "");
    EXPECT_EQ(g.TextMatrix(2, 0), "");
    EXPECT_EQ(g.TextMatrix(3, 0), "a");
    EXPECT_EQ(g.TextMatrix(3, 1), "x");
    EXPECT_EQ(g.TextMatrix(4, 0), "b");
}

// A row emptied (cleared, or cut and grown again) and then written in some
// of its cells shows those cells only: its other cells read empty with
// default formats, a format written first empties the old text, the same
// text written again shows as a change, and merging sees only the new texts.
TEST(GridRows, ARowEmptiedAndWrittenAgainShowsOnlyItsNewCells) {
    for (const bool cez_riadky : {false, true}) {
        SCOPED_TRACE(cez_riadky ? "cut and grown" : "cleared");
        Grid g;
        g.setCols(4);
        g.setRows(3);
        g.setVolneZlucovanie(true);
        g.setMergeRow(2, true);
        for (int c = 0; c < 4; ++c) {
            g.setTextMatrix(2, c, "old");
            g.setCellFontBold(2, c, true);
            g.setCellAlignment(2, c, Qt::AlignRight);
            g.setCellBackColor(2, c, 255);
        }
        if (cez_riadky) {
            g.setRows(1);
            g.setRows(3);
            g.setMergeRow(2, true);
        } else {
            g.Clear();
        }
        int zmeny = 0;
        QObject::connect(&g, &QAbstractItemModel::dataChanged, [&] { ++zmeny; });
        g.setTextMatrix(2, 0, "old");
        EXPECT_EQ(zmeny, 1);
        g.setCellAlignment(2, 1, Qt::AlignCenter);
        g.setTextMatrix(2, 3, "new");
        EXPECT_EQ(g.TextMatrix(2, 0), "old");
        EXPECT_FALSE(g.CellFontBold(2, 0));
        EXPECT_EQ(g.CellBackColor(2, 0), -1);
        EXPECT_EQ(g.TextMatrix(2, 1), "");
        EXPECT_EQ(g.CellAlignment(2, 1), Qt::AlignCenter);
        EXPECT_EQ(g.TextMatrix(2, 2), "");
        EXPECT_FALSE(g.CellFontBold(2, 2));
        EXPECT_EQ(g.CellAlignment(2, 2), Qt::AlignLeft | Qt::AlignVCenter);
        EXPECT_EQ(g.TextMatrix(2, 3), "new");
        // "old", then two empty cells merged, then "new".
        const auto z = zlucenia_riadku(g, 2);
        ASSERT_EQ(z.size(), 1u);
        EXPECT_EQ(z[0].stlpec, 1);
        EXPECT_EQ(z[0].stlpcov, 2);
        // The very text a cell held, shared with its writer, and a text over
        // the same characters but shorter: each reads as written.
        const QString cislo = QString::number(12345);
        g.setTextMatrix(1, 0, cislo);
        g.setTextMatrix(1, 1, cislo);
        g.Clear();
        zmeny = 0;
        g.setTextMatrix(1, 0, cislo);
        g.setTextMatrix(1, 1, QString::fromRawData(cislo.constData(), 2));
        EXPECT_EQ(zmeny, 2);
        EXPECT_EQ(g.TextMatrix(1, 0), "12345");
        EXPECT_EQ(g.TextMatrix(1, 1), "12");
        // Emptied once more, the row reads empty again.
        g.Clear();
        EXPECT_EQ(g.TextMatrix(2, 0), "");
        EXPECT_EQ(g.CellAlignment(2, 1), Qt::AlignLeft | Qt::AlignVCenter);
    }
}
