#pragma once
// A grid of cells in the manner of the program's flex grids: rows and columns
// numbered from 0, fixed rows and columns at the top and left, cell text,
// alignment, bold, font size, colours, merged cells (blocks, or free merging
// of equal neighbours in marked rows), column widths in twips and a top row. It is a QAbstractTableModel, shown by a GridView; the print preview
// and the exports read the model, never a widget.

#include <QAbstractTableModel>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <vector>

class Grid : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit Grid(QObject* parent = nullptr);

    // Errors of the grid: a cell, column or row setting out of range raises
    // 381; the current row or the top row out of range kChybaRiadok, the
    // current column kChybaStlpec.
    static constexpr int kChybaRiadok = 30009;
    static constexpr int kChybaStlpec = 30010;

    // Dimensions.
    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    void setRows(int n);
    void setCols(int n);
    int FixedRows() const { return fixed_rows_; }
    int FixedCols() const { return fixed_cols_; }
    void setFixedRows(int n);
    void setFixedCols(int n);

    // Cells.
    QString TextMatrix(int r, int c) const;
    // A cell's text (not copied), bold and font size, without the range
    // checks: for a view that reads every cell of a large grid. r and c must
    // lie in the grid.
    const QString& text_bunky(int r, int c) const { return bunka_v(r, c).text; }
    bool tucna_bunka(int r, int c) const { return bunka_v(r, c).tucne; }
    float velkost_bunky(int r, int c) const { return bunka_v(r, c).velkost; }
    void setTextMatrix(int r, int c, const QString& text);
    // Alignment of a whole column (Qt flags); a cell's own alignment wins.
    void setColAlignment(int c, Qt::Alignment a);
    Qt::Alignment ColAlignment(int c) const;
    void setCellAlignment(int r, int c, Qt::Alignment a);
    Qt::Alignment CellAlignment(int r, int c) const;
    void setCellFontBold(int r, int c, bool bold);
    bool CellFontBold(int r, int c) const;
    // Font size in points; 0 is the grid's default.
    void setCellFontSize(int r, int c, float body);
    float CellFontSize(int r, int c) const;
    // Colours as &HBBGGRR numbers; -1 is the grid's default.
    void setCellBackColor(int r, int c, int64_t bgr);
    int64_t CellBackColor(int r, int c) const;
    void setCellForeColor(int r, int c, int64_t bgr);
    int64_t CellForeColor(int r, int c) const;
    // Merged cells: a block that shows as one cell. A block merged again at
    // the same cell replaces the earlier one; blocks are cut to the grid.
    struct Spojenie {
        int riadok, stlpec, riadkov, stlpcov;
        bool operator==(const Spojenie&) const = default;
    };
    void zluc(int r, int c, int riadkov, int stlpcov);
    // Takes away every block and every merge-row mark.
    void zrus_zlucenia();
    const std::vector<Spojenie>& zlucenia() const { return zlucenia_; }
    // Free merging: while it is on, neighbouring cells of a marked merge row
    // whose texts are equal (empty ones too) show as one cell; nothing merges
    // across rows. The marks belong to the rows: they stay when the cells are
    // cleared and go with rows taken away; new rows come unmarked.
    void setVolneZlucovanie(bool on);
    bool VolneZlucovanie() const { return volne_zlucovanie_; }
    void setMergeRow(int r, bool on);
    bool MergeRow(int r) const;
    // The runs of equal texts (two cells or more) that free merging shows,
    // row by row from the top; none while it is off.
    std::vector<Spojenie> volne_zlucenia() const;

    // Changes counted for a view that keeps what it read of the cells: a
    // count that every change of a cell raises (its text, format or colour,
    // or the cell emptied), and the count at the last change of row r (the
    // whole grid cleared, sorted or made wider or narrower changes every
    // row; a row added changes too).
    uint64_t pocet_zmien() const { return pocet_zmien_; }
    uint64_t zmena_riadku(int r) const {
        return std::max(zmena_vsetkych_, zmeny_riadkov_[static_cast<size_t>(r)]);
    }

    // Sizes in twips (1/1440 inch).
    void setColWidth(int c, int twips);
    int ColWidth(int c) const;
    void setRowHeight(int r, int twips);
    int RowHeight(int r) const;

    // Current cell and the first row shown; the view keeps them as the user
    // scrolls or moves with the keys.
    int Row() const { return row_; }
    int Col() const { return col_; }
    void setRow(int r);
    void setCol(int c);
    int TopRow() const { return top_row_; }
    void setTopRow(int r);

    // Redraw off: changes are gathered and shown at once when it is turned on
    // again (refills of large grids).
    void setRedraw(bool on);
    bool Redraw() const { return redraw_; }
    // Empties every cell (dimensions stay).
    void Clear();

    // Stable sort of the rows below the fixed rows by the columns given, the
    // first deciding, the next among equal values, and so on. A row moves
    // whole: its cells with their formats, its height and its merge mark;
    // blocks of merged cells stay where they are. `zostupne` turns the order
    // round (equal rows still keep theirs).
    enum class Triedenie {
        Ciselne,         // by the numeric value of the text (rt::Val)
        Text,            // by the code-page-1250 codes, upper and lower case apart
        TextBezVelkosti  // the same with upper and lower case alike
    };
    void zorad_riadky(const std::vector<int>& stlpce, Triedenie sposob = Triedenie::Ciselne, bool zostupne = false);

    // QAbstractTableModel.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

Q_SIGNALS:
    // Widths, heights or merges changed; a reset of the model (modelReset)
    // may change them too and is not followed by this as well.
    void rozlozenie_zmenene();
    void aktualna_zmenena();     // current cell or top row changed

private:
    struct Bunka {
        QString text;
        int64_t pozadie = -1;
        int64_t popredie = -1;
        int16_t zarovnanie = -1;
        bool tucne = false;
        // The values are this cell's; otherwise it was emptied and reads as
        // a default cell, its old text kept until the cell is written.
        bool platna = true;
        float velkost = 0;
    };
    static const Bunka kPrazdna;
    // The cell to write: an emptied one gets its default values first. With
    // `vyprazdnena` it keeps its old text, for the caller to replace, and
    // says whether it was emptied.
    Bunka& bunka(int r, int c, bool* vyprazdnena = nullptr);
    const Bunka* bunka_c(int r, int c) const;
    // The cell as it reads (an emptied or never written one as a default
    // cell); r and c must lie in the grid.
    const Bunka& bunka_v(int r, int c) const {
        const Riadok& riadok = riadky_[static_cast<size_t>(r)];
        if (riadok.drzi) {
            const Bunka& b = riadok.bunky[static_cast<size_t>(c)];
            if (b.platna) return b;
        }
        return kPrazdna;
    }
    void over(int r, int c) const;
    void over_riadok(int r) const;
    void over_stlpec(int c) const;
    void over_aktualny_riadok(int r) const;  // the current or the top row
    // A change shown at once, or gathered while redraw is off.
    void zmena(int r, int c);
    void zmena_rozlozenia();
    void zmena_vsetkeho();
    void zmen_rozmery(int rows, int cols);

    int rows_ = 2;
    int cols_ = 2;
    int fixed_rows_ = 1;
    int fixed_cols_ = 1;
    int row_ = 1;
    int col_ = 1;
    int top_row_ = 1;
    bool redraw_ = true;
    bool spinave_ = false;
    bool volne_zlucovanie_ = false;
    // Cells row by row. A row that holds no cells of its own reads as
    // default cells: one nobody wrote to keeps none, so a grid given a large
    // row budget and trimmed afterwards costs only for the rows it used. A
    // row emptied (Clear, or taken away past the row count) keeps its cells,
    // marked as not held, until it is written again; then all its cells are
    // marked emptied in one pass along the row, and each old text goes when
    // its cell is written. A grid built anew again and again so gives up
    // each old text just as the new one comes (often the same shared text),
    // instead of sweeping the whole grid's texts before the build.
    struct Riadok {
        std::vector<Bunka> bunky;
        bool drzi = false;  // the cells are this row's; otherwise it is empty
    };
    std::vector<Riadok> riadky_;
    uint64_t pocet_zmien_ = 0;
    uint64_t zmena_vsetkych_ = 0;
    std::vector<uint64_t> zmeny_riadkov_;
    std::vector<int> sirky_;
    std::vector<int> vysky_;
    std::vector<char> zlucovane_riadky_;
    std::vector<int16_t> zarovnanie_stlpcov_;
    std::vector<Spojenie> zlucenia_;
};

inline const Grid::Bunka Grid::kPrazdna{};
