#pragma once
// Shows a Grid: column widths and row heights in twips (a column shown at
// least as wide as its texts need), merged cells (blocks
// and free merging), bold and sized fonts, fixed rows and columns in grey, the
// current cell and the top row follow the model and the model follows the
// user's scrolling and keys. The fixed rows and columns stay in place while
// the rest scrolls.
// The keys: the arrows (and the page keys, Home and End to the first and
// the last row) move the current cell within the grid, never onto a fixed
// cell; Tab and Shift+Tab leave it for the next or the previous control;
// Enter chooses the current cell as a click on it does. Entered by the keys,
// the grid shows its current cell at once: on the grid's current row (the
// first row below the fixed rows when that is a fixed one) and column (the
// first shown column right of the fixed ones when that is fixed or hidden).

#include "platform/grid.h"

#include <QEvent>
#include <QFont>
#include <QHash>
#include <QTableView>
#include <climits>
#include <functional>

class GridViewPevne;

class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);
    void setGrid(Grid* grid);
    Grid* grid() const { return grid_; }
    // The row and column of the cell last clicked (or chosen with Enter), a
    // fixed one too (-1 before any click).
    int MouseRow() const { return mouse_row_; }
    int MouseCol() const { return mouse_col_; }
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    // The width the view lacks to show all its columns without scrolling
    // sideways, beside its vertical scroll bar where its rows need one (0
    // when they fit): its window may make that room (okno::rozsir).
    int chybajuca_sirka() const;

Q_SIGNALS:
    // Click on a cell (Row and Col of the model are already set; a click on a
    // fixed cell leaves them as they were), or Enter on the current cell.
    void Click();
    // A double click over a cell, also when a handler of its first click
    // refilled the grid.
    void DblClick();
    // The mouse over the grid, its fixed rows and columns included: a button
    // pressed or released, or the pointer moved (with the buttons held), and
    // the cell under the pointer (-1, -1 where there is none). A press or
    // release has already moved the current cell as a click does; a move
    // makes no cell current.
    void MouseDown(Qt::MouseButton tlacidlo, int riadok, int stlpec);
    void MouseUp(Qt::MouseButton tlacidlo, int riadok, int stlpec);
    void MouseMove(Qt::MouseButtons tlacidla, int riadok, int stlpec);
    // The user scrolled the rows: the grid's TopRow has followed the view.
    void Scroll();

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void updateGeometries() override;

private:
    friend class GridViewPevne;
    bool je_pevna(const QModelIndex& i) const;
    // The current cell of the grid, or the nearest cell that is not fixed
    // (first row below the fixed rows, first shown column right of the
    // fixed columns); made the current cell of the grid and of the view.
    void na_bunku_mimo_pevnych(int riadok, int stlpec);
    void klik(const QModelIndex& i);
    // Reports a mouse event of this view or of a fixed part at index i.
    void mys(QEvent::Type typ, QMouseEvent* e, const QModelIndex& i);
    void pouzi_rozlozenie();
    std::vector<Grid::Spojenie> zlucene_bloky() const;
    std::vector<int> sirky_textov(const std::vector<Grid::Spojenie>& bloky);
    void pouzi_aktualnu();
    // The fixed rows and columns are drawn by views laid over the top and the
    // left of this one: their place, sizes and scrolling follow this view.
    int pevne_riadky() const;
    int pevne_stlpce() const;
    int vyska_pevnych() const;
    int sirka_pevnych() const;
    void umiestni_pevne();
    void posun_pevne();
    Grid* grid_ = nullptr;
    bool synchronizujem_ = false;
    int mouse_row_ = -1;
    int mouse_col_ = -1;
    int pevne_riadky_ = -1;
    int pevne_stlpce_ = -1;
    GridViewPevne* hore_ = nullptr;    // the fixed rows, scrolled sideways with this view
    GridViewPevne* vlavo_ = nullptr;   // the fixed columns, scrolled up and down with it
    GridViewPevne* roh_ = nullptr;     // where both meet, never scrolled
    // What the measuring of the columns read of the cells (sirky_textov),
    // kept for the next refill, which reads again only the rows changed
    // since: for each cell, row by row, the reckoned width of its own text in
    // the view's font plus 1, the measured width of a bold or sized one plus 1
    // taken negative, or 0 for none; the grid's count of changes then, and the font.
    // What was found in each block of rows is kept as well: a refill goes
    // again only through the blocks that changed.
    struct Citanie {
        std::vector<int> bunky;
        int riadkov = 0;
        int stlpcov = 0;
        uint64_t pri_zmene = 0;
        QFont pismo;
        std::vector<int> pismena;       // reckoned widths of letters, -1 until measured
        QHash<QString, int> presne;     // texts measured whole
        // For each block of rows and column: the widest measured width and
        // the widest reckoned one (-1 for none) of its cells, and the widest
        // width measured whole of those reckoned at least `prah` wide.
        struct Blok {
            int presne = 0;
            int odhad = -1;
            int prah = INT_MIN;  // none yet
            int kandidati = 0;
        };
        std::vector<Blok> bloky;
        std::vector<char> platne;       // for each block of rows: its Blok up to date
        std::vector<Grid::Spojenie> spolocne;  // the blocks shown across columns then
    };
    Citanie citanie_;
};

