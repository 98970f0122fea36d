// The grid model and its view: what the windows read back from a grid after
// the user or the code moved it.

#include "platform/grid.h"
#include "platform/runtime.h"
#include "platform/ui/grid_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

int chyba(const std::function<void()>& f) {
    try {
        f();
    } catch (const rt::RuntimeError& e) {
        return e.cislo();
    }
    return 0;
}

}  // namespace

// Out of range: a cell raises "subscript out of range", the current row or the
// top row "invalid row value" (the refills catch that one by its number), the
// current column "invalid column value". Column settings do not depend on the
// number of rows, row settings not on the number of columns.
TEST(GridModel, OutOfRangeErrors) {
    Grid g;
    g.setRows(5);
    g.setCols(3);
    struct Pripad {
        const char* co;
        std::function<void()> f;
        int cislo;
    };
    const Pripad pripady[] = {
        {"TextMatrix row", [&] { g.TextMatrix(5, 0); }, 381},
        {"TextMatrix col", [&] { g.setTextMatrix(0, 3, QStringLiteral("x")); }, 381},
        {"Row past the end", [&] { g.setRow(5); }, 30009},
        {"Row negative", [&] { g.setRow(-1); }, 30009},
        {"TopRow past the end", [&] { g.setTopRow(5); }, 30009},
        {"Col past the end", [&] { g.setCol(3); }, 30010},
        {"Row last", [&] { g.setRow(4); }, 0},
        {"TopRow last", [&] { g.setTopRow(4); }, 0},
        {"Col last", [&] { g.setCol(2); }, 0},
        {"ColWidth with no rows", [&] { g.setRows(0); g.setColWidth(2, 500); g.setColAlignment(2, Qt::AlignRight); EXPECT_EQ(g.ColWidth(2), 500); }, 0},
        {"ColWidth past the end", [&] { g.setColWidth(3, 500); }, 381},
        {"RowHeight with no columns", [&] { g.setRows(5); g.setCols(0); g.setRowHeight(4, 300); g.setRow(4); g.setTopRow(4); }, 0},
    };
    for (const Pripad& p : pripady) EXPECT_EQ(chyba(p.f), p.cislo) << p.co;
    EXPECT_EQ(g.RowHeight(4), 300);
}

// A list emptied to no rows and given rows again has a current cell again,
// which a window may read without a click.
TEST(GridModel, CurrentCellComesBackWhenAnEmptiedGridGrows) {
    struct Pripad {
        int pevne_riadky, pevne_stlpce, riadky, row, col;
    };
    const Pripad pripady[] = {{0, 0, 3, 0, 0}, {1, 0, 3, 1, 0}, {1, 1, 1, 0, 1}};
    for (const Pripad& p : pripady) {
        Grid g;
        g.setFixedRows(p.pevne_riadky);
        g.setFixedCols(p.pevne_stlpce);
        g.setRows(0);
        g.setCols(0);
        g.setCols(2);
        g.setRows(p.riadky);
        EXPECT_EQ(g.Row(), p.row) << p.pevne_riadky << p.pevne_stlpce;
        EXPECT_EQ(g.Col(), p.col) << p.pevne_riadky << p.pevne_stlpce;
        EXPECT_NO_THROW(g.TextMatrix(g.Row(), g.Col()));
    }
}

// A refill clears the grid and merges its heading again: the merge of a block
// replaces the one at the same cell, and rows or columns taken away take
// their merges with them (the view never gets a block outside the grid).
TEST(GridModel, MergesOfRefillsDoNotPileUpOrOutliveTheirCells) {
    Grid g;
    g.setCols(11);
    g.setRows(10);
    for (int i = 0; i < 3; ++i) {
        g.Clear();
        g.zluc(0, 0, 1, 6);
        g.zluc(0, 7, 1, 4);
    }
    EXPECT_EQ(g.zlucenia().size(), 2u);
    g.zluc(0, 0, 1, 5);
    ASSERT_EQ(g.zlucenia().size(), 2u);
    EXPECT_EQ(g.zlucenia()[0].stlpcov, 5);

    g.setCols(9);  // the block from column 7 now reaches two columns past the end
    g.zluc(3, 0, 7, 1);
    g.setRows(5);  // the block from row 3 now reaches five rows past the end
    GridView v;
    v.setGrid(&g);
    EXPECT_EQ(v.columnSpan(0, 0), 5);
    EXPECT_EQ(v.columnSpan(0, 7), 2);
    EXPECT_EQ(v.rowSpan(3, 0), 2);
    g.setRows(2);  // the block from row 3 is gone
    EXPECT_EQ(g.zlucenia().size(), 2u);
    EXPECT_EQ(v.rowSpan(3, 0), 1);
}

// The windows read the top row and the current cell after the user scrolled
// or moved with the keys, and set them while the grid is refilled with
// redraw off.
TEST(GridView, TopRowAndCurrentCellFollowTheUserAndSurviveARefill) {
    Grid g;
    g.setCols(4);
    g.setRows(500);
    g.setFixedRows(2);
    g.setFixedCols(0);
    GridView v;
    v.setGrid(&g);
    v.resize(400, 300);
    v.show();
    QApplication::processEvents();

    // Unscrolled, the headings show and the top row is the first row below them.
    EXPECT_EQ(v.rowAt(0), 0);
    v.verticalScrollBar()->setValue(120);
    QApplication::processEvents();
    EXPECT_EQ(v.rowAt(0), 120);
    EXPECT_EQ(g.TopRow(), 122);  // the row on the third line, below two lines of fixed rows

    g.setRow(130);
    g.setCol(1);
    QApplication::processEvents();
    v.setFocus();
    QKeyEvent dole(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&v, &dole);
    QKeyEvent vpravo(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(&v, &vpravo);
    EXPECT_EQ(g.Row(), 131);
    EXPECT_EQ(g.Col(), 2);

    // A refill: redraw off, rows rebuilt, top row and current row set, redraw on.
    g.setRedraw(false);
    g.setRows(2);
    g.setRows(600);
    g.setTopRow(300);
    g.setRow(310);
    g.setRedraw(true);
    QApplication::processEvents();
    EXPECT_EQ(v.rowAt(0), 298);
    EXPECT_EQ(g.TopRow(), 300);
    EXPECT_EQ(v.currentIndex().row(), 310);

    // The same with the grid hidden while it is refilled.
    v.hide();
    g.setRows(2);
    g.setRows(600);
    g.setTopRow(200);
    v.show();
    QApplication::processEvents();
    EXPECT_EQ(v.rowAt(0), 198);
    EXPECT_EQ(g.TopRow(), 200);

    // Scrolled back to the top, the top row is the first row under the headings.
    v.verticalScrollBar()->setValue(0);
    EXPECT_EQ(g.TopRow(), 2);
    g.setTopRow(1);
    EXPECT_EQ(v.rowAt(0), 0);
}

// A grid whose code never sets the top row shows its heading row.
TEST(GridView, HeadingsShowUntilScrolled) {
    Grid g;
    g.setRows(50);
    GridView v;
    v.setGrid(&g);
    v.resize(300, 200);
    v.show();
    QApplication::processEvents();
    g.setRow(3);
    g.setRows(60);
    EXPECT_EQ(g.TopRow(), 1);
    EXPECT_EQ(v.rowAt(0), 0);
}

// The current row shows the background the window gave its cells, as the
// original grid shows a single current cell only by its focus frame.
TEST(GridView, ClickedCellKeepsItsOwnBackground) {
    Grid g;
    g.setRows(3);
    GridView v;
    v.setGrid(&g);
    v.show();
    g.setRow(1);
    g.setCol(1);
    EXPECT_EQ(v.currentIndex(), g.index(1, 1));
    EXPECT_FALSE(v.selectionModel()->isSelected(g.index(1, 1)));
}

// A click on a heading cell is a click, but the current cell stays a data
// cell: the windows take the current row minus the heading rows as a table
// row. A right-button click leaves the current cell too.
TEST(GridView, ClickOnAHeadingCellLeavesTheCurrentCell) {
    Grid g;
    g.setCols(4);
    g.setRows(6);
    g.setFixedRows(2);
    g.setFixedCols(0);
    GridView v;
    v.setGrid(&g);
    v.resize(400, 300);
    v.show();
    QApplication::processEvents();
    int kliky = 0;
    QObject::connect(&v, &GridView::Click, [&] { ++kliky; });
    struct Pripad {
        int riadok, stlpec, row, col;
    };
    const Pripad pripady[] = {{3, 2, 3, 2}, {0, 1, 3, 2}, {1, 3, 3, 2}, {5, 0, 5, 0}};
    for (const Pripad& p : pripady) {
        QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, v.visualRect(g.index(p.riadok, p.stlpec)).center());
        EXPECT_EQ(g.Row(), p.row) << p.riadok << "," << p.stlpec;
        EXPECT_EQ(g.Col(), p.col) << p.riadok << "," << p.stlpec;
    }
    EXPECT_EQ(kliky, 4);

    // The right button moves nothing and is no click.
    QTest::mouseClick(v.viewport(), Qt::RightButton, {}, v.visualRect(g.index(3, 3)).center());
    EXPECT_EQ(g.Row(), 5);
    EXPECT_EQ(g.Col(), 0);
    EXPECT_EQ(kliky, 4);
}
