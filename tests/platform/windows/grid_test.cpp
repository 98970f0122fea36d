// The grid model and its view: what the windows read back from a grid after
// the user or the code moved it.

#include "platform/colors.h"
#include "platform/grid.h"
#include "platform/runtime.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_view.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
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

// Free merging: in a marked row equal neighbours (empty ones too) show as one
// cell, an unmarked row or merging off shows none, the marks belong to the
// rows (kept by Clear, gone with the rows or with zrus_zlucenia). The view
// follows a text change at once, and a block wins over a run it crosses.
TEST(GridModel, FreeMergingOfMergeRows) {
    using S = Grid::Spojenie;
    Grid g;
    g.setFixedRows(0);
    g.setFixedCols(0);
    g.setCols(7);
    g.setRows(4);
    const char* texty[] = {"A", "A", "B", "B", "B", "", ""};
    for (int r : {1, 2})
        for (int c = 0; c < 7; ++c) g.setTextMatrix(r, c, QString::fromUtf8(texty[c]));
    g.setMergeRow(1, true);
    EXPECT_TRUE(g.volne_zlucenia().empty());  // merging still off
    g.setVolneZlucovanie(true);
    EXPECT_EQ(g.volne_zlucenia(), (std::vector<S>{{1, 0, 1, 2}, {1, 2, 1, 3}, {1, 5, 1, 2}}));

    GridView v;
    v.setGrid(&g);
    EXPECT_EQ(v.columnSpan(1, 2), 3);
    EXPECT_EQ(v.columnSpan(2, 2), 1);
    g.setTextMatrix(1, 3, QStringLiteral("x"));
    EXPECT_EQ(v.columnSpan(1, 2), 1);
    EXPECT_EQ(v.columnSpan(1, 0), 2);
    g.zluc(1, 1, 1, 2);
    EXPECT_EQ(v.columnSpan(1, 1), 2);
    EXPECT_EQ(v.columnSpan(1, 0), 1);
    EXPECT_EQ(v.columnSpan(1, 5), 2);

    g.Clear();
    EXPECT_TRUE(g.MergeRow(1));
    g.setRows(1);
    g.setRows(4);
    EXPECT_FALSE(g.MergeRow(1));
    g.setMergeRow(3, true);
    g.zrus_zlucenia();
    EXPECT_FALSE(g.MergeRow(3));
    EXPECT_EQ(v.columnSpan(1, 1), 1);
}

// A cell's font size shows in the view with its bold; 0 is the default font.
TEST(GridModel, CellFontSize) {
    Grid g;
    g.setRows(3);
    g.setCols(3);
    g.setCellFontSize(1, 1, 9);
    g.setCellFontSize(1, 2, 11);
    g.setCellFontBold(1, 2, true);
    EXPECT_EQ(g.CellFontSize(1, 1), 9.0f);
    EXPECT_EQ(g.CellFontSize(2, 2), 0.0f);
    EXPECT_EQ(g.data(g.index(1, 1), Qt::FontRole).value<QFont>().pointSizeF(), 9.0);
    const QFont f = g.data(g.index(1, 2), Qt::FontRole).value<QFont>();
    EXPECT_EQ(f.pointSizeF(), 11.0);
    EXPECT_TRUE(f.bold());
    EXPECT_FALSE(g.data(g.index(2, 2), Qt::FontRole).isValid());
    g.Clear();
    EXPECT_EQ(g.CellFontSize(1, 1), 0.0f);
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

namespace {

// A grid of 300 rows and 20 columns shown in a small view, with the fixed
// rows and columns asked for.
struct Posuvana {
    Grid g;
    GridView v;
    Posuvana(int pevne_riadky, int pevne_stlpce, int riadkov = 300) {
        g.setCols(20);
        g.setRows(riadkov);
        g.setFixedRows(pevne_riadky);
        g.setFixedCols(pevne_stlpce);
        v.setGrid(&g);
        v.resize(400, 300);
        v.show();
        QApplication::processEvents();
    }
    // The colour the user sees at a point of the view.
    QColor farba(QPoint p) { return v.grab().toImage().pixelColor(p); }
    // Points in the view's own coordinates: the middle of a cell as the grid
    // under the fixed parts shows it, and the same column (row) on a line of
    // the fixed rows (columns).
    QPoint bunka(int r, int c) const { return v.visualRect(g.index(r, c)).center() + v.viewport()->pos(); }
    QPoint nad(int r, int c, int riadok_hlavicky) const {
        const int h = v.rowHeight(0);
        return {bunka(r, c).x(), v.viewport()->y() + riadok_hlavicky * h + h / 2};
    }
    QPoint vedla(int r, int c, int stlpec) const {
        int x = v.viewport()->x();
        for (int i = 0; i < stlpec; ++i) x += v.columnWidth(i);
        return {x + v.columnWidth(stlpec) / 2, bunka(r, c).y()};
    }
    // A click lands on whichever widget the user sees at the point.
    void klikni(QPoint p, bool dvakrat = false) {
        QWidget* w = v.childAt(p);
        if (!w) w = &v;
        if (dvakrat) QTest::mouseDClick(w, Qt::LeftButton, {}, w->mapFrom(&v, p));
        else QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(&v, p));
    }
};

const QColor kSeda(0xC0, 0xC0, 0xC0);
const QColor kCervena(255, 0, 0);
const QColor kModra(0, 0, 255);
constexpr int64_t kCervenaBgr = 0x0000FF;
constexpr int64_t kModraBgr = 0xFF0000;

}  // namespace

// Scrolled to the last row and the last column, the heading rows still stand
// at the top over the columns they head, the fixed columns at the left beside
// the rows they belong to; the cells under them are the grid's. A click on
// them is a click on a heading cell.
TEST(GridView, FixedRowsAndColumnsStayInPlaceWhileScrolled) {
    struct Pripad {
        int pevne_riadky, pevne_stlpce;
    };
    const Pripad pripady[] = {{1, 0}, {2, 1}, {0, 2}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.pevne_riadky << " fixed rows, " << p.pevne_stlpce << " fixed columns");
        Posuvana m(p.pevne_riadky, p.pevne_stlpce);
        // The last heading line over the last column, the last fixed column of the last row.
        if (p.pevne_riadky > 0) m.g.setCellBackColor(p.pevne_riadky - 1, 19, kCervenaBgr);
        if (p.pevne_stlpce > 0) m.g.setCellBackColor(299, p.pevne_stlpce - 1, kModraBgr);
        int kliky = 0, dvojkliky = 0;
        QObject::connect(&m.v, &GridView::Click, [&] { ++kliky; });
        QObject::connect(&m.v, &GridView::DblClick, [&] { ++dvojkliky; });
        m.v.verticalScrollBar()->setValue(m.v.verticalScrollBar()->maximum());
        m.v.horizontalScrollBar()->setValue(m.v.horizontalScrollBar()->maximum());
        QApplication::processEvents();
        ASSERT_GT(m.v.rowAt(0), 250);
        ASSERT_GT(m.v.columnAt(0), 10);
        EXPECT_EQ(m.g.TopRow(), m.v.rowAt(0) + p.pevne_riadky);

        EXPECT_EQ(m.farba(m.bunka(299, 19)), QColor(Qt::white));
        for (int h = 0; h < p.pevne_riadky; ++h) {
            EXPECT_EQ(m.farba(m.nad(299, 18, h)), kSeda) << "heading line " << h;
            EXPECT_EQ(m.farba(m.nad(299, 19, h)), h == p.pevne_riadky - 1 ? kCervena : kSeda) << "heading line " << h;
        }
        for (int s = 0; s < p.pevne_stlpce; ++s) {
            EXPECT_EQ(m.farba(m.vedla(298, 19, s)), kSeda) << "fixed column " << s;
            EXPECT_EQ(m.farba(m.vedla(299, 19, s)), s == p.pevne_stlpce - 1 ? kModra : kSeda) << "fixed column " << s;
        }

        // A data cell next to the fixed parts is the user's to choose; the
        // fixed cells are clicks that leave it.
        m.klikni(m.bunka(299, 19));
        EXPECT_EQ(m.g.Row(), 299);
        EXPECT_EQ(m.g.Col(), 19);
        if (p.pevne_riadky > 0) m.klikni(m.nad(298, 18, 0));
        if (p.pevne_stlpce > 0) m.klikni(m.vedla(298, 18, 0));
        EXPECT_EQ(kliky, 1 + (p.pevne_riadky > 0 ? 1 : 0) + (p.pevne_stlpce > 0 ? 1 : 0));
        if (p.pevne_riadky > 0) m.klikni(m.nad(298, 18, 0), true);
        if (p.pevne_stlpce > 0) m.klikni(m.vedla(298, 18, 0), true);
        EXPECT_EQ(m.g.Row(), 299);
        EXPECT_EQ(m.g.Col(), 19);
        EXPECT_EQ(dvojkliky, (p.pevne_riadky > 0 ? 1 : 0) + (p.pevne_stlpce > 0 ? 1 : 0));
    }
}

// What a window changes after the user scrolled shows in the fixed parts
// too: the marked heading cell stays over its column, merged heading cells
// span their columns, a further fixed row joins the heading.
TEST(GridView, FixedPartsFollowChangesOfTheGrid) {
    struct Pripad {
        const char* co;
        std::function<void(Posuvana&)> zmen;
        int stlpec, riadok_hlavicky;
        QColor farba;
    };
    const Pripad pripady[] = {
        {"nothing changed", [](Posuvana&) {}, 12, 0, kCervena},
        {"nothing changed, next column", [](Posuvana&) {}, 13, 0, kSeda},
        {"width in twips", [](Posuvana& m) { m.g.setColWidth(11, 3000); }, 12, 0, kCervena},
        {"width in twips, next column", [](Posuvana& m) { m.g.setColWidth(11, 3000); }, 13, 0, kSeda},
        {"width set on the view", [](Posuvana& m) { m.v.setColumnWidth(11, 150); }, 12, 0, kCervena},
        {"width of a fixed column", [](Posuvana& m) { m.g.setColWidth(0, 2000); }, 12, 0, kCervena},
        {"merged heading", [](Posuvana& m) { m.g.zluc(0, 12, 1, 3); }, 14, 0, kCervena},
        {"freely merged heading", [](Posuvana& m) {
             m.g.setVolneZlucovanie(true);
             m.g.setMergeRow(0, true);
             for (int c = 12; c <= 14; ++c) m.g.setTextMatrix(0, c, QStringLiteral("Zmeny"));
         }, 14, 0, kCervena},
        {"one more fixed row", [](Posuvana& m) { m.g.setFixedRows(2); }, 13, 1, kSeda},
        {"one more fixed row, merged", [](Posuvana& m) {
             m.g.setCellBackColor(1, 12, kCervenaBgr);
             m.g.zluc(1, 12, 1, 3);
             m.g.setFixedRows(2);
         }, 14, 1, kCervena},
        {"refill with redraw off", [](Posuvana& m) {
             m.g.setRedraw(false);
             m.g.setRows(1);
             m.g.setRows(400);
             m.g.setTopRow(350);
             m.g.setRedraw(true);
         }, 12, 0, kCervena},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        Posuvana m(1, 1);
        m.g.setCellBackColor(0, 12, kCervenaBgr);
        m.v.verticalScrollBar()->setValue(150);
        m.v.scrollTo(m.g.index(m.g.TopRow(), 19));
        QApplication::processEvents();
        p.zmen(m);
        QApplication::processEvents();
        m.v.scrollTo(m.g.index(m.g.TopRow(), p.stlpec));
        QApplication::processEvents();
        ASSERT_GT(m.v.rowAt(0), 100);
        EXPECT_EQ(m.farba(m.nad(m.g.TopRow(), p.stlpec, p.riadok_hlavicky)), p.farba);
        EXPECT_EQ(m.farba(m.bunka(m.g.TopRow(), p.stlpec)), QColor(Qt::white));
    }
}

// The keys never leave the current cell under the fixed rows or columns: it
// comes to stand right below or beside them, and the top row follows.
TEST(GridView, KeysBringTheCurrentCellOutFromUnderTheFixedParts) {
    Posuvana m(2, 1);
    m.g.setTopRow(100);
    m.g.setRow(100);
    m.g.setCol(10);
    QApplication::processEvents();
    const int x = m.v.columnViewportPosition(10);
    m.v.horizontalScrollBar()->setValue(m.v.horizontalScrollBar()->value() + x - m.v.columnWidth(0));
    ASSERT_EQ(m.v.columnViewportPosition(10), m.v.columnWidth(0));
    // A click on a heading keeps the keys with the grid.
    m.v.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m.v));
    m.v.clearFocus();
    m.klikni(m.nad(100, 12, 0));
    ASSERT_EQ(QApplication::focusWidget(), &m.v);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(m.g.Row(), 99);
    EXPECT_EQ(m.g.Col(), 9);
    EXPECT_EQ(m.g.TopRow(), 99);
    EXPECT_EQ(m.v.rowViewportPosition(99), 2 * m.v.rowHeight(0));
    EXPECT_EQ(m.v.columnViewportPosition(9), m.v.columnWidth(0));
}

// The wheel over the fixed rows or columns scrolls the grid, and the fixed
// parts with it.
TEST(GridView, WheelOverTheFixedPartsScrollsTheGrid) {
    Posuvana m(1, 1);
    m.g.setCellBackColor(60, 0, kModraBgr);
    for (const QPoint p : {m.nad(1, 5, 0), m.vedla(5, 5, 0)}) {
        QWidget* w = m.v.childAt(p);
        ASSERT_NE(w, nullptr);
        const int pred = m.v.verticalScrollBar()->value();
        const QPointF bod = w->mapFrom(&m.v, p);
        QWheelEvent koliesko(bod, w->mapToGlobal(bod), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &koliesko);
        EXPECT_GT(m.v.verticalScrollBar()->value(), pred);
    }
    m.v.scrollTo(m.g.index(60, 5));
    QApplication::processEvents();
    EXPECT_EQ(m.farba(m.vedla(60, 5, 0)), kModra);
}

// The mouse over the grid and over its fixed parts reaches the window with
// the button and the cell under the pointer; a press has already moved the
// current cell (not on a fixed cell, not with the right button), a move
// never does. The user's scrolling is reported once the top row followed.
TEST(GridView, MouseAndScrollSignalsNameTheCell) {
    Posuvana m(2, 1);
    struct Udalost {
        char druh;
        int tlacidlo, riadok, stlpec;
        int row;  // the current row when it was reported
        bool operator==(const Udalost&) const = default;
    };
    std::vector<Udalost> u;
    QObject::connect(&m.v, &GridView::MouseDown, [&](Qt::MouseButton b, int r, int c) {
        u.push_back({'D', static_cast<int>(b), r, c, m.g.Row()});
    });
    QObject::connect(&m.v, &GridView::MouseUp, [&](Qt::MouseButton b, int r, int c) {
        u.push_back({'U', static_cast<int>(b), r, c, m.g.Row()});
    });
    QObject::connect(&m.v, &GridView::MouseMove, [&](Qt::MouseButtons b, int r, int c) {
        u.push_back({'M', static_cast<int>(b.toInt()), r, c, m.g.Row()});
    });
    int posuny = 0;
    QObject::connect(&m.v, &GridView::Scroll, [&] { ++posuny; });
    m.g.setRow(2);
    m.g.setCol(1);
    QApplication::processEvents();

    m.klikni(m.bunka(5, 3));
    auto pohyb = [&](QPoint p) {
        QWidget* w = m.v.childAt(p);
        const QPoint bod = w->mapFrom(&m.v, p);
        QMouseEvent e(QEvent::MouseMove, bod, w->mapToGlobal(bod), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(w, &e);
    };
    pohyb(m.bunka(6, 4));
    m.klikni(m.nad(5, 3, 0));
    QWidget* w = m.v.childAt(m.bunka(7, 2));
    QTest::mouseClick(w, Qt::RightButton, {}, w->mapFrom(&m.v, m.bunka(7, 2)));
    const int L = Qt::LeftButton, R = Qt::RightButton;
    const std::vector<Udalost> ocakavane = {{'D', L, 5, 3, 5}, {'U', L, 5, 3, 5}, {'M', 0, 6, 4, 5},
                                            {'D', L, 0, 3, 5}, {'U', L, 0, 3, 5}, {'D', R, 7, 2, 5},
                                            {'U', R, 7, 2, 5}};
    ASSERT_EQ(u.size(), ocakavane.size());
    for (size_t i = 0; i < u.size(); ++i) EXPECT_TRUE(u[i] == ocakavane[i]) << i << " " << u[i].druh;

    EXPECT_EQ(posuny, 0);
    m.v.verticalScrollBar()->setValue(40);
    EXPECT_EQ(posuny, 1);
    EXPECT_EQ(m.g.TopRow(), m.v.rowAt(0) + 2);
    // The code's own top row is no scrolling.
    m.g.setTopRow(10);
    QApplication::processEvents();
    EXPECT_EQ(posuny, 1);
}

// The code moving the top row or the current cell scrolls sideways only to a
// column out of view: a grid filled before its view is laid out, or whose
// current column is wider than the view, opens at its first column; a
// current column past the right edge is still brought into view.
TEST(GridView, TheCodeScrollsSidewaysOnlyToAColumnOutOfView) {
    struct Pripad {
        const char* nazov;
        int sirka_stlpca_1;  // twips
        int stlpec;          // the current column set by the code
        bool pred_zobrazenim;
        bool posunuty;       // the view ends scrolled sideways
    };
    const Pripad pripady[] = {
        {"filled before it is shown", 1500, 1, true, false},
        {"current column wider than the view", 30000, 1, false, false},
        {"current column wider than the view, filled before it is shown", 30000, 1, true, false},
        {"current column past the right edge", 1500, 19, false, true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazov);
        Grid g;
        g.setCols(20);
        g.setRows(200);
        g.setFixedRows(1);
        g.setFixedCols(0);
        g.setColWidth(0, 900);
        for (int c = 1; c < 20; ++c) g.setColWidth(c, p.sirka_stlpca_1);
        GridView v;
        // Before it is laid out in its window, a view is narrow.
        v.resize(100, 300);
        v.setGrid(&g);
        auto nastav = [&] {
            g.setCol(p.stlpec);
            g.setTopRow(50);
        };
        if (p.pred_zobrazenim) nastav();
        v.resize(500, 300);
        v.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
        if (!p.pred_zobrazenim) nastav();
        QApplication::processEvents();
        EXPECT_EQ(v.horizontalScrollBar()->value() > 0, p.posunuty);
        EXPECT_EQ(v.rowAt(v.rowViewportPosition(50)), 50);
        if (p.posunuty) {
            EXPECT_GE(v.columnViewportPosition(19), 0);
            EXPECT_LE(v.columnViewportPosition(19) + v.columnWidth(19), v.viewport()->width());
        }
    }
}

// The view shows a column at least as wide as its own texts need (headings
// and cells, bold where the cell is), while the grid keeps the width it was
// given, which also stays wherever the texts fit. A hidden column, a blank
// separator and a text shown across several columns widen nothing.
TEST(GridView, AColumnIsShownAsWideAsItsTextsNeed) {
    struct Pripad {
        const char* nazov;
        std::function<void(Grid&)> napln;
        int sirka;      // twips of every column
        bool sirsi;     // column 0 is shown wider than the grid's width makes it
    };
    const QString dlhy = QStringLiteral("Od parcely");
    const Pripad pripady[] = {
        {"heading cut", [&](Grid& g) { g.setTextMatrix(0, 0, dlhy); }, 500, true},
        {"bold heading", [&](Grid& g) {
             g.setTextMatrix(0, 0, QStringLiteral("Diel"));
             g.setCellFontBold(0, 0, true);
         }, 500, true},
        {"cell of a data row", [](Grid& g) { g.setTextMatrix(3, 0, QStringLiteral("10000 00 00")); }, 900, true},
        {"larger font of a cell", [](Grid& g) {
             g.setTextMatrix(2, 0, QStringLiteral("0123"));
             g.setCellFontSize(2, 0, 14);
         }, 500, true},
        {"text that fits", [](Grid& g) { g.setTextMatrix(0, 0, QStringLiteral("LV")); }, 500, false},
        {"blanks after a text that fits", [](Grid& g) { g.setTextMatrix(0, 0, QStringLiteral("LV            ")); }, 500, false},
        {"hidden column", [&](Grid& g) { g.setTextMatrix(1, 0, dlhy); }, 0, false},
        {"blank separator", [](Grid& g) { g.setTextMatrix(1, 0, QStringLiteral("  ")); }, 50, false},
        {"text run across the row", [&](Grid& g) {
             for (int c = 0; c < 3; ++c) g.setTextMatrix(2, c, dlhy + dlhy);
         }, 500, false},
        {"block over two columns", [&](Grid& g) {
             g.setTextMatrix(0, 0, dlhy + dlhy);
             g.zluc(0, 0, 1, 2);
         }, 500, false},
        // The row is written again after the grid was emptied, but not the
        // cell: its old text is gone.
        {"cell emptied by Clear", [&](Grid& g) {
             g.setTextMatrix(1, 0, dlhy);
             g.Clear();
             g.setTextMatrix(1, 1, QStringLiteral("x"));
         }, 500, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazov);
        Grid g;
        g.setCols(3);
        g.setRows(4);
        g.setFixedRows(1);
        g.setFixedCols(0);
        for (int c = 0; c < 3; ++c) g.setColWidth(c, p.sirka);
        GridView v;
        v.setGrid(&g);
        g.setRedraw(false);
        p.napln(g);
        g.setRedraw(true);
        EXPECT_EQ(g.ColWidth(0), p.sirka);
        // Column 2 holds no text of its own (or one across the row).
        EXPECT_EQ(v.columnWidth(0) > v.columnWidth(2), p.sirsi) << v.columnWidth(0);
        // Whole: the text and the cell's margins and line lie within the column.
        for (int r = 0; r < g.Rows() && p.sirsi; ++r) {
            QFont f = v.font();
            f.setBold(g.CellFontBold(r, 0));
            if (g.CellFontSize(r, 0) > 0) f.setPointSizeF(g.CellFontSize(r, 0));
            EXPECT_LE(okno::sirka_textu(QFontMetrics(f), g.TextMatrix(r, 0)) + 7, v.columnWidth(0)) << r;
        }
        // The fixed rows, drawn over the view, take the same width.
        EXPECT_EQ(v.findChildren<QTableView*>().front()->columnWidth(0), v.columnWidth(0));
    }
}

namespace {

// The widths of the four columns of a view.
std::vector<int> sirky_stlpcov(const GridView& v) {
    std::vector<int> s;
    for (int c = 0; c < 4; ++c) s.push_back(v.columnWidth(c));
    return s;
}

// A view that kept what it read shows the widths a new view of the same
// grid measures, and the columns `siroke` wider than the 900 twips the
// grid gives each.
void over_sirky(const GridView& v, Grid& g, const std::vector<int>& siroke) {
    GridView novy;
    novy.setGrid(&g);
    EXPECT_EQ(sirky_stlpcov(v), sirky_stlpcov(novy));
    std::vector<int> siroke_v;
    for (int c = 0; c < 4; ++c)
        if (v.columnWidth(c) > twips_na_pixely(900)) siroke_v.push_back(c);
    EXPECT_EQ(siroke_v, siroke);
}

}  // namespace

// A view keeps what it read of the cells and reads again only the rows that
// changed: after every kind of change the widths are those a new view of the
// same grid measures, a column narrowing again when its widest text goes.
TEST(GridView, ColumnWidthsFollowEveryRefill) {
    const QString dlhy = QStringLiteral("Vlastník Ľubomír Dlhé Meno");
    Grid g;
    g.setCols(4);
    g.setRows(40);
    g.setFixedRows(1);
    g.setFixedCols(0);
    for (int c = 0; c < 4; ++c) g.setColWidth(c, 900);
    // Short texts, with the long one where the case puts it.
    auto naplnenie = [&](int riadok, int stlpec, int pauza = -1) {
        g.setRedraw(false);
        g.Clear();
        for (int r = 0; r < g.Rows(); ++r) {
            for (int c = 0; c < 4; ++c)
                g.setTextMatrix(r, c, r == riadok && c == stlpec ? dlhy : QString::number(r * 4 + c));
            if (r == pauza) {
                g.setRedraw(true);
                g.setRedraw(false);
            }
        }
        g.setRedraw(true);
    };
    GridView v;
    v.setGrid(&g);
    struct Pripad {
        const char* nazov;
        std::function<void()> zmena;
        std::vector<int> siroke;  // the columns shown wider than the grid makes them
    };
    const Pripad pripady[] = {
        {"long text in column 1", [&] { naplnenie(30, 1); }, {1}},
        {"refilled without it", [&] { naplnenie(-1, -1); }, {}},
        {"refilled in pauses, long text after the pause", [&] { naplnenie(35, 2, 20); }, {2}},
        {"refilled in pauses, long text before the pause", [&] { naplnenie(5, 3, 20); }, {3}},
        {"rows taken away with it", [&] { g.setRows(3); }, {}},
        {"rows added again", [&] { g.setRows(40); }, {}},
        {"long text in a new row", [&] {
             g.setRows(41);
             g.setTextMatrix(40, 0, dlhy);
         }, {0}},
        {"text written while shown", [&] { g.setTextMatrix(7, 2, dlhy); }, {0, 2}},
        {"neighbours made equal: the texts run across", [&] {
             g.setTextMatrix(40, 1, dlhy);
             g.setTextMatrix(7, 1, dlhy);
             g.setRedraw(false);
             g.setColWidth(0, 900);
             g.setRedraw(true);
         }, {}},
        {"bold cell", [&] {
             g.setRedraw(false);
             g.setTextMatrix(12, 3, dlhy);
             g.setCellFontBold(12, 3, true);
             g.setRedraw(true);
         }, {3}},
        {"rows sorted", [&] { g.zorad_riadky({0}, Grid::Triedenie::Ciselne, true); }, {3}},
        {"columns taken away", [&] {
             g.setCols(3);
             g.setCols(4);
             g.setColWidth(3, 900);  // the new column comes with the default width
         }, {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazov);
        p.zmena();
        over_sirky(v, g, p.siroke);
    }
    // Another font is read anew.
    QFont f = v.font();
    f.setPointSizeF(f.pointSizeF() * 2);
    v.setFont(f);
    naplnenie(3, 1);
    GridView novy;
    novy.setFont(f);
    novy.setGrid(&g);
    EXPECT_EQ(sirky_stlpcov(v), sirky_stlpcov(novy));
}

// A large grid keeps the widest texts of each block of rows it read: after
// changes in one block, rows cut inside the last one, a block of cells
// merged across the columns and taken away, a column's widest reckoned text
// coming and going and a column hidden, the widths are those a new view of
// the same grid measures.
TEST(GridView, ColumnWidthsOfALargeGridFollowChangesInEachBlockOfRows) {
    const QString dlhy = QStringLiteral("Vlastník Ľubomír Dlhé Meno");
    Grid g;
    g.setCols(4);
    g.setRows(700);
    g.setFixedRows(1);
    g.setFixedCols(0);
    for (int c = 0; c < 4; ++c) g.setColWidth(c, 900);
    // Column 1 holds names that tie near its widest, in every block.
    g.setRedraw(false);
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < 4; ++c)
            g.setTextMatrix(r, c, c == 1 ? QStringLiteral("Meno %1").arg(r) : QString::number(r * 4 + c));
    g.setRedraw(true);
    GridView v;
    v.setGrid(&g);
    // Changes made with redraw off, as a refill makes them.
    auto zmen = [&](const std::function<void()>& f) {
        g.setRedraw(false);
        f();
        g.setRedraw(true);
    };
    struct Pripad {
        const char* nazov;
        std::function<void()> zmena;
        std::vector<int> siroke;  // the columns shown wider than the grid makes them
    };
    const Pripad pripady[] = {
        {"names only", [] {}, {1}},
        {"long text in the third block", [&] { zmen([&] { g.setTextMatrix(600, 2, dlhy); }); }, {1, 2}},
        {"long text in the first block of the names", [&] { zmen([&] { g.setTextMatrix(10, 1, dlhy); }); }, {1, 2}},
        {"it goes again", [&] { zmen([&] { g.setTextMatrix(10, 1, QStringLiteral("1")); }); }, {1, 2}},
        {"the third block's long text overwritten", [&] { zmen([&] { g.setTextMatrix(600, 2, QStringLiteral("2")); }); }, {1}},
        {"long text near the end", [&] { zmen([&] { g.setTextMatrix(650, 3, dlhy); }); }, {1, 3}},
        {"rows cut inside the last block", [&] { g.setRows(620); }, {1}},
        {"rows added again", [&] { g.setRows(700); }, {1}},
        {"long text shown across two columns", [&] {
             zmen([&] {
                 g.setTextMatrix(300, 3, dlhy);
                 g.zluc(300, 2, 1, 2);
             });
         }, {1}},
        {"the merge taken away", [&] { zmen([&] { g.zrus_zlucenia(); }); }, {1, 3}},
        {"the names' column hidden", [&] { zmen([&] { g.setColWidth(1, 0); }); }, {3}},
        {"and shown again", [&] { zmen([&] { g.setColWidth(1, 900); }); }, {1, 3}},
        {"every name short", [&] {
             zmen([&] {
                 for (int r = 0; r < g.Rows(); ++r) g.setTextMatrix(r, 1, QStringLiteral("M"));
             });
         }, {3}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazov);
        p.zmena();
        over_sirky(v, g, p.siroke);
    }
}

namespace {

// A view, in the font `pismo` makes of the view's, of a grid with a column for
// each list of texts and a last one holding a word: each column is as much
// wider than the word's as its widest text is wider than the word, both
// measured whole.
void over_stlpce_proti_slovu(const std::vector<QStringList>& stlpce, const std::function<void(QFont&)>& pismo) {
    const QString slovo = QStringLiteral("Výmera");
    const int n = static_cast<int>(stlpce.size());
    qsizetype riadkov = 1;
    for (const QStringList& s : stlpce) riadkov = std::max(riadkov, s.size());
    Grid g;
    g.setCols(n + 1);
    g.setRows(static_cast<int>(riadkov));
    g.setFixedRows(0);
    g.setFixedCols(0);
    for (int c = 0; c <= n; ++c) g.setColWidth(c, 30);
    GridView v;
    QFont f = v.font();
    pismo(f);
    v.setFont(f);
    v.setGrid(&g);
    g.setRedraw(false);
    g.setTextMatrix(0, n, slovo);
    for (int c = 0; c < n; ++c)
        for (qsizetype r = 0; r < stlpce[static_cast<size_t>(c)].size(); ++r)
            g.setTextMatrix(static_cast<int>(r), c, stlpce[static_cast<size_t>(c)][r]);
    g.setRedraw(true);
    const QFontMetrics fm(v.font());
    for (int c = 0; c < n; ++c) {
        int najsirsie = 0;
        for (const QString& t : stlpce[static_cast<size_t>(c)]) najsirsie = std::max(najsirsie, okno::sirka_textu(fm, t));
        EXPECT_EQ(v.columnWidth(c) - v.columnWidth(n), najsirsie - okno::sirka_textu(fm, slovo))
            << stlpce[static_cast<size_t>(c)].join(QStringLiteral(" | ")).toStdString();
    }
}

}  // namespace

// Numbers are shown whole to the pixel: a column of numbers is as much wider
// than a column of words as its widest number is wider than the widest word,
// measured whole. The numbers of a column tie in their digits' widths, with
// blanks, points, commas, dashes and slashes among them, at the start too, in
// the view's font and in a larger one.
TEST(GridView, AColumnOfNumbersIsAsWideAsItsWidestNumberMeasuredWhole) {
    const std::vector<QStringList> cisla = {
        {QStringLiteral("1111"), QStringLiteral("4711"), QStringLiteral("9999"), QStringLiteral("1004")},
        {QStringLiteral("12 345,67"), QStringLiteral("1.5"), QStringLiteral("-0,25")},
        {QStringLiteral("1234/56"), QStringLiteral("77/1"), QStringLiteral("  480")},
        {QStringLiteral("1001;1002"), QStringLiteral("18+15"), QStringLiteral("7;+1")},
    };
    for (const double velkost : {0.0, 17.0}) {
        SCOPED_TRACE(velkost);
        over_stlpce_proti_slovu(cisla, [&](QFont& f) {
            if (velkost > 0) f.setPointSizeF(velkost);
        });
    }
}

// A number's width counts what its last character reaches out past its
// advance, as measuring the text whole does: texts ending in each character
// of numbers (and starting with each), in the faces the program's fonts come
// to at the grids' sizes, are as wide as measured whole, to the pixel. A face
// not installed is left out.
TEST(GridView, ANumberIsAsWideAsMeasuredWholeWhateverItsLastCharacter) {
    struct Pismo {
        const char* tvar;
        double body;   // point size, or 0 for the pixel size
        int pixely;
    };
    const Pismo pisma[] = {
        {"DejaVu Sans", 8, 0}, {"DejaVu Sans", 8.25, 0}, {"DejaVu Sans", 9, 0}, {"DejaVu Sans", 0, 7},
        {"Liberation Sans", 8, 0}, {"Liberation Sans", 9, 0},
        {"DejaVu Sans Mono", 0, 9}, {"DejaVu Sans Mono", 9, 0},
        {"Liberation Mono", 0, 9}, {"Liberation Mono", 9, 0},
        {"Nimbus Sans Narrow", 8, 0}, {"Nimbus Sans Narrow", 9, 0},
        {"Nimbus Mono PS", 0, 9},
    };
    // A column for each text, each wider than the narrowest column a view
    // shows.
    const QString znaky = QStringLiteral("0123456789.,-/;+");
    std::vector<QStringList> texty;
    for (const QChar z : znaky)
        for (const QString& pred : {QStringLiteral("1 234 567 8"), QStringLiteral("12 345,678 9"),
                                    QStringLiteral("-7/100 000 0"), QStringLiteral("4 711;4 712+")})
            texty.push_back({pred + z});
    for (const QChar z : znaky + u' ') texty.push_back({z + QStringLiteral("10 000 000,5")});
    for (const Pismo& p : pisma) {
        QFont tvar(QString::fromUtf8(p.tvar));
        if (p.body > 0) tvar.setPointSizeF(p.body);
        else tvar.setPixelSize(p.pixely);
        if (QFontInfo(tvar).family() != tvar.family()) continue;
        SCOPED_TRACE(testing::Message() << p.tvar << " " << (p.body > 0 ? p.body : p.pixely) << (p.body > 0 ? " pt" : " px"));
        over_stlpce_proti_slovu(texty, [&](QFont& f) { f = tvar; });
    }
}

// The keys inside a window: the arrows move the current cell within the grid,
// Tab and Shift+Tab leave it for the next and the previous control (from any
// cell, whatever its fixed rows and columns), and Enter chooses the current
// cell as a click on it does.
TEST(GridView, TabLeavesTheGridArrowsMoveWithinItEnterChooses) {
    struct Pripad {
        int pevne_riadky, pevne_stlpce;
    };
    const Pripad pripady[] = {{0, 0}, {1, 0}, {2, 1}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.pevne_riadky << " fixed rows, " << p.pevne_stlpce << " fixed columns");
        QWidget okno;
        auto* pred = new QLineEdit(&okno);
        Grid g;
        g.setCols(4);
        g.setRows(8);
        g.setFixedRows(p.pevne_riadky);
        g.setFixedCols(p.pevne_stlpce);
        auto* v = new GridView(&okno);
        v->setGrid(&g);
        auto* za = new QLineEdit(&okno);
        pred->setGeometry(0, 0, 100, 20);
        v->setGeometry(0, 30, 400, 200);
        za->setGeometry(0, 240, 100, 20);
        okno.show();
        QApplication::setActiveWindow(&okno);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
        std::vector<std::pair<int, int>> kliky;
        QObject::connect(v, &GridView::Click, [&] { kliky.push_back({g.Row(), g.Col()}); });
        g.setRow(p.pevne_riadky + 1);
        g.setCol(p.pevne_stlpce);
        QApplication::processEvents();

        v->setFocus();
        QTest::keyClick(v, Qt::Key_Down);
        QTest::keyClick(v, Qt::Key_Right);
        EXPECT_EQ(g.Row(), p.pevne_riadky + 2);
        EXPECT_EQ(g.Col(), p.pevne_stlpce + 1);
        EXPECT_TRUE(kliky.empty());  // moving chooses nothing
        QTest::keyClick(v, Qt::Key_Return);
        QTest::keyClick(v, Qt::Key_Enter, Qt::KeypadModifier);
        const std::vector<std::pair<int, int>> ocakavane(2, {p.pevne_riadky + 2, p.pevne_stlpce + 1});
        EXPECT_EQ(kliky, ocakavane);
        EXPECT_EQ(v->MouseRow(), p.pevne_riadky + 2);
        EXPECT_EQ(v->MouseCol(), p.pevne_stlpce + 1);

        QTest::keyClick(v, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), za);
        v->setFocus();
        QTest::keyClick(v, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), pred);
        // The current cell stayed where the arrows left it.
        EXPECT_EQ(g.Row(), p.pevne_riadky + 2);
        EXPECT_EQ(g.Col(), p.pevne_stlpce + 1);
    }
}

// A grid entered by Tab shows its current cell at once: on the grid's current
// row (the first row below the headings when that is a heading) and on a
// column of its own, not a fixed one. The keys move from there, never onto a
// heading; Home and End go to the first and the last row; Enter chooses the
// row shown.
TEST(GridView, EnteredByTabItShowsItsCurrentRowAndTheKeysMoveFromThere) {
    struct Krok {
        int klaves;
        int riadok;
    };
    struct Pripad {
        int riadok;  // the grid's current row when the grid is entered
        std::vector<Krok> kroky;
    };
    const Pripad pripady[] = {
        {4, {{Qt::Key_Up, 3}, {Qt::Key_End, 9}, {Qt::Key_PageDown, 9}, {Qt::Key_Home, 1}, {Qt::Key_PageUp, 1},
             {Qt::Key_Down, 2}}},
        {0, {{Qt::Key_Up, 1}, {Qt::Key_Down, 2}}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.riadok);
        QWidget okno;
        auto* pred = new QLineEdit(&okno);
        Grid g;
        g.setCols(4);
        g.setRows(10);
        g.setFixedRows(1);
        g.setFixedCols(1);
        auto* v = new GridView(&okno);
        v->setGrid(&g);
        pred->setGeometry(0, 0, 100, 20);
        v->setGeometry(0, 30, 400, 120);
        okno.show();
        QApplication::setActiveWindow(&okno);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
        g.setRow(p.riadok);
        g.setCol(0);
        QApplication::processEvents();
        std::vector<int> kliky;
        QObject::connect(v, &GridView::Click, [&] { kliky.push_back(g.Row()); });
        pred->setFocus();
        QTest::keyClick(pred, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), v);
        const int od = std::max(p.riadok, 1);
        EXPECT_EQ(g.Row(), od);
        EXPECT_EQ(g.Col(), 1);
        EXPECT_EQ(v->currentIndex(), g.index(od, 1));
        for (const Krok& k : p.kroky) {
            QTest::keyClick(v, static_cast<Qt::Key>(k.klaves));
            EXPECT_EQ(g.Row(), k.riadok) << k.klaves;
            EXPECT_EQ(v->currentIndex(), g.index(k.riadok, 1)) << k.klaves;
        }
        QTest::keyClick(v, Qt::Key_Return);
        EXPECT_EQ(kliky, std::vector<int>{p.kroky.back().riadok});
    }
}
