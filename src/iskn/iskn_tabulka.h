#pragma once
// One hidden table of the ISKN viewer: a grid of texts without a widget. Row 0
// holds the field names after a DBF load, the records follow from row 1; an
// FPU load writes its records from row 0. The views read cells by row and
// column and sort the records in place before they search them.

#include <QString>
#include <initializer_list>
#include <vector>

class IsknTabulka {
public:
    // A cell, row or column out of range raises this run-time error, as the
    // program's grids do.
    static constexpr int kChybaBunka = 381;

    IsknTabulka() = default;
    // A table from whole rows; every row is cut or filled to `stlpcov` cells.
    IsknTabulka(std::vector<std::vector<QString>> riadky, int stlpcov);

    int Rows() const { return static_cast<int>(riadky_.size()); }
    int Cols() const { return stlpcov_; }
    // New rows and columns are empty; cells cut away are lost.
    void setRows(int n);
    void setCols(int n);
    QString TextMatrix(int r, int c) const;
    void setTextMatrix(int r, int c, const QString& text);
    // Empties every cell; the dimensions stay.
    void Clear();

    // Stable sorts of rows 1 on (row 0 stays where it is).
    // Ascending by the numeric value (rt::Val) of the columns, the first column
    // first, the next deciding among equal values, and so on.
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

private:
    void over_bunku(int r, int c) const;
    void over_stlpec(int c) const;
    template <typename Kluc>
    void preusporiadaj(std::vector<Kluc>& kluce);

    std::vector<std::vector<QString>> riadky_;
    int stlpcov_ = 0;
};
