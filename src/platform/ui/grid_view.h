#pragma once
// Shows a Grid: column widths and row heights in twips, merged cells, fixed
// rows and columns in grey, the current cell and the top row follow the model
// and the model follows the user's scrolling and keys.

#include "platform/grid.h"

#include <QTableView>

class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);
    void setGrid(Grid* grid);
    Grid* grid() const { return grid_; }

Q_SIGNALS:
    // Click on a cell (Row and Col of the model are already set; a click on a
    // fixed cell leaves them as they were).
    void Click();
    void DblClick();

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    bool je_pevna(const QModelIndex& i) const;
    void pouzi_rozlozenie();
    void pouzi_aktualnu();
    Grid* grid_ = nullptr;
    bool synchronizujem_ = false;
};
