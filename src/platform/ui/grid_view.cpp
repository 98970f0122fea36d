#include "platform/ui/grid_view.h"

#include "platform/colors.h"

#include <QHeaderView>
#include <QScrollBar>

GridView::GridView(QWidget* parent) : QTableView(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (!grid_) return;
        synchronizujem_ = true;
        grid_->setRow(i.row());
        grid_->setCol(i.column());
        synchronizujem_ = false;
        Q_EMIT Click();
    });
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex&) { Q_EMIT DblClick(); });
}

void GridView::setGrid(Grid* grid) {
    if (grid_) disconnect(grid_, nullptr, this, nullptr);
    grid_ = grid;
    setModel(grid);
    if (!grid) return;
    connect(grid, &Grid::rozlozenie_zmenene, this, &GridView::pouzi_rozlozenie);
    connect(grid, &QAbstractItemModel::modelReset, this, &GridView::pouzi_rozlozenie);
    connect(grid, &Grid::aktualna_zmenena, this, &GridView::pouzi_aktualnu);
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
}

void GridView::pouzi_aktualnu() {
    if (!grid_ || synchronizujem_) return;
    const QModelIndex i = grid_->index(grid_->Row(), grid_->Col());
    if (i.isValid()) setCurrentIndex(i);
    const QModelIndex horny = grid_->index(grid_->TopRow(), 0);
    if (horny.isValid()) scrollTo(horny, QAbstractItemView::PositionAtTop);
}
