#include "platform/ui/grid_view.h"

#include "platform/colors.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

GridView::GridView(QWidget* parent) : QTableView(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // A single current cell shows only its focus frame, so the background a
    // window gives the current row stays visible.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (!grid_) return;
        if (!je_pevna(i)) {
            synchronizujem_ = true;
            grid_->setRow(i.row());
            grid_->setCol(i.column());
            synchronizujem_ = false;
        }
        Q_EMIT Click();
    });
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex&) { Q_EMIT DblClick(); });
    // The user's scrolling moves the model's top row: the first row below
    // the fixed rows' lines (see pouzi_aktualnu).
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        // A hidden view's scroll range catches up later: that is no scrolling.
        if (!grid_ || synchronizujem_ || !isVisible()) return;
        int r = rowAt(0);
        if (r < 0 || grid_->FixedRows() >= grid_->Rows()) return;
        r = std::clamp(r + grid_->FixedRows(), 0, grid_->Rows() - 1);
        if (r == grid_->TopRow()) return;
        synchronizujem_ = true;
        grid_->setTopRow(r);
        synchronizujem_ = false;
    });
}

void GridView::mousePressEvent(QMouseEvent* e) {
    // Only the left button moves the current cell.
    if (e->button() != Qt::LeftButton) {
        e->accept();
        return;
    }
    QTableView::mousePressEvent(e);
}

bool GridView::event(QEvent* e) {
    if (e->type() != QEvent::Show) return QTableView::event(e);
    // Showing scrolls the view to its current cell on its own; the model's
    // top row stays, and the view takes it up once it is on screen.
    synchronizujem_ = true;
    const bool vysledok = QTableView::event(e);
    synchronizujem_ = false;
    pouzi_aktualnu();
    return vysledok;
}

// A fixed (heading) cell never becomes the grid's current cell: a click on
// it leaves the current row and column as they were.
bool GridView::je_pevna(const QModelIndex& i) const {
    return i.row() < grid_->FixedRows() || i.column() < grid_->FixedCols();
}

void GridView::setGrid(Grid* grid) {
    if (grid_) disconnect(grid_, nullptr, this, nullptr);
    grid_ = grid;
    setModel(grid);
    if (!grid) return;
    connect(grid, &Grid::rozlozenie_zmenene, this, &GridView::pouzi_rozlozenie);
    connect(grid, &QAbstractItemModel::modelReset, this, &GridView::pouzi_rozlozenie);
    connect(grid, &Grid::aktualna_zmenena, this, &GridView::pouzi_aktualnu);
    // Moving with the keys moves the model's current cell.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
        if (!grid_ || synchronizujem_ || !i.isValid() || je_pevna(i)) return;
        synchronizujem_ = true;
        if (i.row() != grid_->Row()) grid_->setRow(i.row());
        if (i.column() != grid_->Col()) grid_->setCol(i.column());
        synchronizujem_ = false;
    });
    pouzi_rozlozenie();
}

void GridView::pouzi_rozlozenie() {
    if (!grid_) return;
    clearSpans();
    for (int c = 0; c < grid_->Cols(); ++c) setColumnWidth(c, twips_na_pixely(grid_->ColWidth(c)));
    // Row heights: one default for the whole grid keeps large grids fast.
    verticalHeader()->setDefaultSectionSize(twips_na_pixely(grid_->Rows() > 0 ? grid_->RowHeight(0) : 240) + 2);
    for (const auto& z : grid_->zlucenia())
        if (z.riadkov > 1 || z.stlpcov > 1) setSpan(z.riadok, z.stlpec, z.riadkov, z.stlpcov);
    // A refill resets the view: the current cell and the top row set while
    // redraw was off come back.
    pouzi_aktualnu();
}

void GridView::pouzi_aktualnu() {
    if (!grid_ || synchronizujem_) return;
    synchronizujem_ = true;
    // Scroll range and row positions first, so they are not brought up to
    // date (and the scrolling cut) only after the scrolling below.
    executeDelayedItemsLayout();
    const QModelIndex i = grid_->index(grid_->Row(), grid_->Col());
    if (i.isValid()) setCurrentIndex(i);
    // The fixed rows scroll with the others here, so the top row stands
    // below as many lines as there are fixed rows: on screen where the
    // original grid shows it under its frozen headings, and at the start
    // (top row = the first row after the fixed rows) the headings show.
    const QModelIndex horny = grid_->index(std::max(0, grid_->TopRow() - grid_->FixedRows()), 0);
    if (horny.isValid()) scrollTo(horny, QAbstractItemView::PositionAtTop);
    synchronizujem_ = false;
}
