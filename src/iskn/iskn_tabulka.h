#pragma once
// One hidden table of the ISKN viewer: a grid of texts without a widget. Row 0
// holds the field names after a DBF load, the records follow from row 1; an
// FPU load writes its records from row 0. The views read cells by row and
// column and sort the records in place before they search them.
//
// A territory's tables hold millions of cells, so the texts are kept side by
// side in one block per table and a cell is its place in that block; cells of
// the same text may share it. TextMatrix hands out a copy.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <initializer_list>
#include <vector>

class IsknTabulka {
public:
    // A cell, row or column out of range raises this run-time error, as the
    // program's grids do.
    static constexpr int kChybaBunka = 381;

    IsknTabulka() = default;

    int Rows() const { return riadkov_; }
    int Cols() const { return stlpcov_; }
    // New rows and columns are empty; cells cut away are lost.
    void setRows(int n);
    void setCols(int n);
    QString TextMatrix(int r, int c) const;
    void setTextMatrix(int r, int c, QStringView text);
    // Empties every cell; the dimensions stay.
    void Clear();

    // Stable sorts of rows 1 on (row 0 stays where it is).
    // Ascending by the numeric value (rt::Val) of the columns, the first column
    // first, the next deciding among equal values, and so on. A table not
    // changed since a sort by the same columns (or by these followed by
    // others) is left as it is, which is what a stable sort would give.
    void zorad_ciselne(std::initializer_list<int> stlpce);
    void zorad_ciselne(const std::vector<int>& stlpce);
    void zorad_ciselne(int stlpec) { zorad_ciselne({stlpec}); }
    // Ascending by text: character by character by the code-page-1250 code,
    // upper and lower case apart, a shorter text before a longer one it begins.
    void zorad_textovo(int stlpec);

    // In a table sorted ascending by the numeric value of `stlpec`: the first
    // row from row 1 whose value is not below `hodnota`, or Rows() when there
    // is none.
    int prvy_riadok_od(int stlpec, double hodnota) const;

    // For readers that fill a whole table at once.
    // Room for about `znakov` characters of text.
    void rezervuj(qsizetype znakov);
    // Cell (r, c) takes the text of cell (r0, c0) without a copy.
    void zdielaj(int r, int c, int r0, int c0);
    // Rows 1 on take the order given: poradie[i] is the row (from 1) that
    // becomes row i + 1; every row from 1 exactly once.
    void usporiadaj(const std::vector<int>& poradie);

private:
    struct Bunka {
        uint32_t od = 0;
        uint32_t dlzka = 0;
    };
    void over_bunku(int r, int c) const;
    void over_stlpec(int c) const;
    Bunka& bunka(int r, int c) { return bunky_[static_cast<size_t>(r) * static_cast<size_t>(stlpcov_) + static_cast<size_t>(c)]; }
    const Bunka& bunka(int r, int c) const {
        return bunky_[static_cast<size_t>(r) * static_cast<size_t>(stlpcov_) + static_cast<size_t>(c)];
    }
    QStringView pohlad(int r, int c) const;
    template <typename Kluc>
    void zorad_podla(const std::vector<Kluc>& kluce);
    // Drops the texts no cell uses any more.
    void zhustni();

    std::vector<char16_t> texty_;
    std::vector<Bunka> bunky_;  // row by row, Cols() cells each
    int riadkov_ = 0;
    int stlpcov_ = 0;
    size_t odpad_ = 0;  // characters of texts that were overwritten
    // Columns of the last numeric sort while no cell or row has changed since.
    std::vector<int> zoradene_podla_;
};
