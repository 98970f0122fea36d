/*
 * Keeps a table of cells and serves it to Qt views as a table model. Cells are stored row by row,
 * and a row or cell never written or emptied reads as the shared default cell. Each setter gets a
 * writable cell from bunka(), then reports through zmena(), zmena_rozlozenia() or
 * zmena_vsetkeho(). These signal the view at once, or while redraw is off only set spinave_, so
 * setRedraw(true) later does one model reset. zmen_rozmery keeps every per-row and per-column
 * vector at the grid's size, and the change counters let a view reread only the rows that changed.
 */
#include "platform/grid.h"

#include "platform/colors.h"
#include "platform/cp1250.h"
#include "platform/runtime.h"

#include <QBrush>
#include <QFont>
#include <QByteArray>
#include <algorithm>
#include <iterator>
#include <numeric>

// Passing the current 2 by 2 size gives every per-row and per-column vector its length. Since
// neither count changes, no row gets a change count and zmena_vsetkych_ stays 0.
Grid::Grid(QObject* parent) : QAbstractTableModel(parent) { zmen_rozmery(rows_, cols_); }

void Grid::over(int r, int c) const {
    over_riadok(r);
    over_stlpec(c);
}

void Grid::over_riadok(int r) const {
    if (r < 0 || r >= rows_) throw rt::RuntimeError(381, QStringLiteral("Subscript out of range"));
}

void Grid::over_stlpec(int c) const {
    if (c < 0 || c >= cols_) throw rt::RuntimeError(381, QStringLiteral("Subscript out of range"));
}

// Range checked first, so every writer raises 381 before anything is touched. An unheld row may
// have a cells vector of another width, because a column change resizes only held rows. Such a row
// is refilled with defaults, while one of the right width is only marked emptied.
Grid::Bunka& Grid::bunka(int r, int c, bool* vyprazdnena) {
    over(r, c);
    Riadok& riadok = riadky_[static_cast<size_t>(r)];
    if (!riadok.drzi) {
        // An emptied row is written again: its cells read as emptied.
        if (riadok.bunky.size() == static_cast<size_t>(cols_))
            for (Bunka& b : riadok.bunky) b.platna = false;
        else
            riadok.bunky.assign(static_cast<size_t>(cols_), Bunka{});
        riadok.drzi = true;
    }
    Bunka& b = riadok.bunky[static_cast<size_t>(c)];
    // Reports whether the cell was emptied before it is reset below. Without the pointer the old
    // text is dropped with the rest. With it the text is moved out and back, so setTextMatrix can
    // compare it with the new one.
    if (vyprazdnena) *vyprazdnena = !b.platna;
    if (!b.platna) {
        if (vyprazdnena) {
            QString text = std::move(b.text);
            b = Bunka{};
            b.text = std::move(text);
        } else {
            b = Bunka{};
        }
    }
    return b;
}

// Out of range gives null instead of raising; data() relies on this for indexes the view asks
// about. The other callers have already checked the range.
const Grid::Bunka* Grid::bunka_c(int r, int c) const {
    if (r < 0 || r >= rows_ || c < 0 || c >= cols_) return nullptr;
    return &bunka_v(r, c);
}

void Grid::zmen_rozmery(int rows, int cols) {
    // Rows added or taken at the end: the rows kept stay where they are and
    // new ones hold no cells until written. A row taken away keeps its
    // storage, emptied, for when the grid grows again, so a grid built anew
    // again and again allocates its rows once.
    if (static_cast<size_t>(rows) > riadky_.size()) riadky_.resize(static_cast<size_t>(rows));
    // Rows past the new count keep their storage in riadky_, which never shrinks, but read as
    // empty.
    for (int r = rows; r < rows_; ++r) riadky_[static_cast<size_t>(r)].drzi = false;
    // Unheld rows are brought to the new width only when next written, in bunka. Every row counts
    // as changed, since each column may have moved in or out.
    if (cols != cols_) {
        for (Riadok& riadok : riadky_)
            if (riadok.drzi) riadok.bunky.resize(static_cast<size_t>(cols));
        zmena_vsetkych_ = ++pocet_zmien_;
    }
    zmeny_riadkov_.resize(static_cast<size_t>(rows), 0);
    // Each new row gets its own fresh count. For example, growing from 3 to 5 rows with
    // pocet_zmien_ at 10 gives rows 3 and 4 the counts 11 and 12.
    for (int r = rows_; r < rows; ++r) zmeny_riadkov_[static_cast<size_t>(r)] = ++pocet_zmien_;
    rows_ = rows;
    cols_ = cols;
    sirky_.resize(static_cast<size_t>(cols), -1);
    zarovnanie_stlpcov_.resize(static_cast<size_t>(cols), -1);
    vysky_.resize(static_cast<size_t>(rows), -1);
    zlucovane_riadky_.resize(static_cast<size_t>(rows), 0);
    // Shrinking to no rows or columns leaves the current cell at -1.
    if (row_ >= rows_) row_ = rows_ - 1;
    if (col_ >= cols_) col_ = cols_ - 1;
    // A grid that had no rows or columns and has them again has a current
    // cell again: the first one after the fixed rows and columns.
    if (row_ < 0 && rows_ > 0) row_ = std::min(fixed_rows_, rows_ - 1);
    if (col_ < 0 && cols_ > 0) col_ = std::min(fixed_cols_, cols_ - 1);
    if (top_row_ >= rows_) top_row_ = std::max(fixed_rows_, rows_ - 1);
    // Merges keep only what still lies in the grid.
    std::vector<Spojenie> zostava;
    // A block starting outside the grid is dropped, and one crossing the edge is cut. For example,
    // a block at row 3 spanning 4 rows in a grid cut to 5 rows keeps min(4, 5 - 3) = 2 rows.
    for (Spojenie z : zlucenia_) {
        if (z.riadok >= rows_ || z.stlpec >= cols_) continue;
        z.riadkov = std::min(z.riadkov, rows_ - z.riadok);
        z.stlpcov = std::min(z.stlpcov, cols_ - z.stlpec);
        zostava.push_back(z);
    }
    zlucenia_ = std::move(zostava);
}

void Grid::setRows(int n) {
    // A negative count raises the argument error. The same count returns without any reset or
    // signal.
    if (n < 0) throw rt::RuntimeError(rt::kChybaArgument);
    if (n == rows_) return;
    if (redraw_) beginResetModel();
    zmen_rozmery(n, cols_);
    if (redraw_) endResetModel();
    else spinave_ = true;
}

void Grid::setCols(int n) {
    if (n < 0) throw rt::RuntimeError(rt::kChybaArgument);
    if (n == cols_) return;
    if (redraw_) beginResetModel();
    zmen_rozmery(rows_, n);
    if (redraw_) endResetModel();
    else spinave_ = true;
}

void Grid::setFixedRows(int n) {
    // Not range checked. All cells are reported because data() greys the fixed rows and columns.
    fixed_rows_ = n;
    zmena_vsetkeho();
}

void Grid::setFixedCols(int n) {
    fixed_cols_ = n;
    zmena_vsetkeho();
}

void Grid::zmena_rozlozenia() {
    if (redraw_) Q_EMIT rozlozenie_zmenene();
    else spinave_ = true;
}

void Grid::zmena_vsetkeho() {
    if (redraw_) Q_EMIT dataChanged(index(0, 0), index(std::max(0, rows_ - 1), std::max(0, cols_ - 1)));
    else spinave_ = true;
}

void Grid::zmena(int r, int c) {
    // Callers have range checked r. The row's stamp lets a view tell that this row must be read
    // again.
    zmeny_riadkov_[static_cast<size_t>(r)] = ++pocet_zmien_;
    if (redraw_) Q_EMIT dataChanged(index(r, c), index(r, c));
    else spinave_ = true;
}

QString Grid::TextMatrix(int r, int c) const {
    over(r, c);
    return bunka_c(r, c)->text;
}

void Grid::setTextMatrix(int r, int c, const QString& text) {
    // An emptied cell gives up its old text only as the new one replaces it.
    // A grid built again mostly gets the very texts it held, shared with the
    // statement: the cell then keeps its own and neither count is touched.
    // Each count is an atomic step that makes the processor wait for the
    // memory before it goes on; the characters are only asked for, as the
    // texts near them are read soon after.
    bool vyprazdnena = false;
    Bunka& b = bunka(r, c, &vyprazdnena);
    if (vyprazdnena) {
        // The very same shared text (same characters, same length) stays as it is.
        if (b.text.constData() == text.constData() && b.text.size() == text.size())
            __builtin_prefetch(text.constData());
        else
            b.text = text;
        // An emptied cell already read as empty with default formats, so writing an empty text
        // changes nothing a view shows and no change is counted.
        if (text.isEmpty()) return;
    } else {
        // A live cell given an equal text reports nothing.
        if (b.text == text) return;
        b.text = text;
    }
    zmena(r, c);
    // In a merge row the text decides which cells show as one.
    if (volne_zlucovanie_ && zlucovane_riadky_[static_cast<size_t>(r)]) zmena_rozlozenia();
}

void Grid::setColAlignment(int c, Qt::Alignment a) {
    over_stlpec(c);
    // Stored as the flags' integer; -1 means the column has none of its own.
    zarovnanie_stlpcov_[static_cast<size_t>(c)] = static_cast<int16_t>(a.toInt());
    if (!redraw_) spinave_ = true;
    else if (rows_ > 0) Q_EMIT dataChanged(index(0, c), index(rows_ - 1, c));
}

Qt::Alignment Grid::ColAlignment(int c) const {
    over_stlpec(c);
    const int16_t a = zarovnanie_stlpcov_[static_cast<size_t>(c)];
    // A column never set reads as left and vertically centred.
    return a < 0 ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::Alignment::fromInt(a);
}

void Grid::setCellAlignment(int r, int c, Qt::Alignment a) {
    bunka(r, c).zarovnanie = static_cast<int16_t>(a.toInt());
    zmena(r, c);
}

Qt::Alignment Grid::CellAlignment(int r, int c) const {
    over(r, c);
    const int16_t a = bunka_c(r, c)->zarovnanie;
    // A cell's -1 falls back to its column's alignment, and that in turn to the default.
    return a < 0 ? ColAlignment(c) : Qt::Alignment::fromInt(a);
}

void Grid::setCellFontBold(int r, int c, bool bold) {
    bunka(r, c).tucne = bold;
    zmena(r, c);
}

bool Grid::CellFontBold(int r, int c) const {
    over(r, c);
    return bunka_c(r, c)->tucne;
}

void Grid::setCellBackColor(int r, int c, int64_t bgr) {
    bunka(r, c).pozadie = bgr;
    zmena(r, c);
}

void Grid::setCellFontSize(int r, int c, float body) {
    bunka(r, c).velkost = body;
    zmena(r, c);
}

float Grid::CellFontSize(int r, int c) const {
    over(r, c);
    return bunka_c(r, c)->velkost;
}

int64_t Grid::CellBackColor(int r, int c) const {
    over(r, c);
    return bunka_c(r, c)->pozadie;
}

void Grid::setCellForeColor(int r, int c, int64_t bgr) {
    bunka(r, c).popredie = bgr;
    zmena(r, c);
}

int64_t Grid::CellForeColor(int r, int c) const {
    over(r, c);
    return bunka_c(r, c)->popredie;
}

void Grid::zluc(int r, int c, int riadkov, int stlpcov) {
    over(r, c);
    // A block merged again at the same cell replaces the earlier one (every
    // refill merges its headings anew).
    const Spojenie nove{r, c, std::min(riadkov, rows_ - r), std::min(stlpcov, cols_ - c)};
    auto je = std::find_if(zlucenia_.begin(), zlucenia_.end(),
                           [&](const Spojenie& z) { return z.riadok == r && z.stlpec == c; });
    if (je != zlucenia_.end()) *je = nove;
    else zlucenia_.push_back(nove);
    zmena_rozlozenia();
}

void Grid::zrus_zlucenia() {
    zlucenia_.clear();
    // The merge-row marks go as well as the blocks.
    std::fill(zlucovane_riadky_.begin(), zlucovane_riadky_.end(), 0);
    zmena_rozlozenia();
}

void Grid::setVolneZlucovanie(bool on) {
    if (on == volne_zlucovanie_) return;
    volne_zlucovanie_ = on;
    zmena_rozlozenia();
}

void Grid::setMergeRow(int r, bool on) {
    over_riadok(r);
    char& z = zlucovane_riadky_[static_cast<size_t>(r)];
    if ((z != 0) == on) return;
    z = on ? 1 : 0;
    // The marks only shape the layout while free merging is on, so otherwise no signal is sent.
    if (volne_zlucovanie_) zmena_rozlozenia();
}

bool Grid::MergeRow(int r) const {
    over_riadok(r);
    return zlucovane_riadky_[static_cast<size_t>(r)] != 0;
}

std::vector<Grid::Spojenie> Grid::volne_zlucenia() const {
    std::vector<Spojenie> v;
    if (!volne_zlucovanie_) return v;
    for (int r = 0; r < rows_; ++r) {
        if (!zlucovane_riadky_[static_cast<size_t>(r)]) continue;
        const Riadok& bunky = riadky_[static_cast<size_t>(r)];
        if (!bunky.drzi) {
            // Cells never written: all empty, one run across the row.
            if (cols_ > 1) v.push_back(Spojenie{r, 0, 1, cols_});
            continue;
        }
        const Bunka* riadok = bunky.bunky.data();
        // Emptied cells compare as this empty text, not as the old text they still hold.
        static const QString prazdny;
        const auto text = [&](int c) -> const QString& { return riadok[c].platna ? riadok[c].text : prazdny; };
        for (int c = 0; c < cols_;) {
            int k = c + 1;
            while (k < cols_ && text(k) == text(c)) ++k;
            if (k - c > 1) v.push_back(Spojenie{r, c, 1, k - c});
            c = k;
        }
    }
    return v;
}

void Grid::setColWidth(int c, int twips) {
    over_stlpec(c);
    sirky_[static_cast<size_t>(c)] = twips;
    zmena_rozlozenia();
}

int Grid::ColWidth(int c) const {
    over_stlpec(c);
    const int w = sirky_[static_cast<size_t>(c)];
    // A column never given a width reads as 960 twips.
    return w < 0 ? 960 : w;
}

void Grid::setRowHeight(int r, int twips) {
    over_riadok(r);
    vysky_[static_cast<size_t>(r)] = twips;
    zmena_rozlozenia();
}

int Grid::RowHeight(int r) const {
    over_riadok(r);
    const int h = vysky_[static_cast<size_t>(r)];
    // A row never given a height reads as 240 twips.
    return h < 0 ? 240 : h;
}

// The current row and the top row out of range raise "Invalid Row value",
// the current column "Invalid Col value", as the original grid does.
void Grid::over_aktualny_riadok(int r) const {
    if (r < 0 || r >= rows_) throw rt::RuntimeError(kChybaRiadok, QStringLiteral("Invalid Row value"));
}

void Grid::setRow(int r) {
    over_aktualny_riadok(r);
    row_ = r;
    // Emitted on every call, even when the row does not change.
    Q_EMIT aktualna_zmenena();
}

void Grid::setCol(int c) {
    if (c < 0 || c >= cols_) throw rt::RuntimeError(kChybaStlpec, QStringLiteral("Invalid Col value"));
    col_ = c;
    Q_EMIT aktualna_zmenena();
}

void Grid::setTopRow(int r) {
    over_aktualny_riadok(r);
    top_row_ = r;
    Q_EMIT aktualna_zmenena();
}

void Grid::setRedraw(bool on) {
    if (on == redraw_) return;
    // Turning redraw off only stops the signals; the changes made meanwhile are not listed, just
    // marked by spinave_.
    if (!on) {
        redraw_ = false;
        return;
    }
    redraw_ = true;
    if (spinave_) {
        spinave_ = false;
        // One reset makes the view read everything again, layout included, in place of all the
        // gathered signals.
        beginResetModel();
        endResetModel();
    }
}

void Grid::Clear() {
    // Only the rows' cells are emptied. Widths, heights, alignments of columns, merges and merge
    // marks stay; the cells' own formats are reset when each cell is next written.
    for (Riadok& riadok : riadky_) riadok.drzi = false;
    zmena_vsetkych_ = ++pocet_zmien_;
    if (redraw_) {
        beginResetModel();
        endResetModel();
    } else {
        spinave_ = true;
    }
}

namespace {
// Positions from `od` to `od + poradie.size() - 1` take, in order, the
// elements found at the positions listed.
template <typename T>
void presun_riadky(std::vector<T>& v, size_t na_riadok, int od, const std::vector<int>& poradie) {
    // The block is moved out whole first, so a row is never overwritten before it is read. For
    // example, with od 1 and poradie {3, 1, 2}, position 1 gets old row 3, position 2 old row 1
    // and position 3 old row 2. Every entry of poradie must lie between od and od + poradie.size()
    // - 1.
    const auto zaciatok = v.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(od) * na_riadok);
    std::vector<T> stare(std::make_move_iterator(zaciatok),
                         std::make_move_iterator(zaciatok + static_cast<ptrdiff_t>(poradie.size() * na_riadok)));
    for (size_t i = 0; i < poradie.size(); ++i) {
        const size_t z = static_cast<size_t>(poradie[i] - od) * na_riadok;
        std::move(stare.begin() + static_cast<ptrdiff_t>(z), stare.begin() + static_cast<ptrdiff_t>(z + na_riadok),
                  v.begin() + static_cast<ptrdiff_t>((static_cast<size_t>(od) + i) * na_riadok));
    }
}
}  // namespace

void Grid::zorad_riadky(const std::vector<int>& stlpce, Triedenie sposob, bool zostupne) {
    // Every column is checked before anything moves, so a bad column leaves the grid unsorted.
    for (int c : stlpce) over_stlpec(c);
    const int od = std::max(0, fixed_rows_);
    // Fewer than two rows below the fixed ones, or no columns, leave the order as it is.
    if (rows_ - od < 2 || stlpce.empty()) return;
    std::vector<int> poradie(static_cast<size_t>(rows_ - od));
    std::iota(poradie.begin(), poradie.end(), od);
    const auto text = [&](int r, int c) -> const QString& { return bunka_c(r, c)->text; };
    if (sposob == Triedenie::Ciselne) {
        // Keys are built once per row and indexed by the row's own number. The rows above od stay
        // unused.
        std::vector<std::vector<double>> kluce(static_cast<size_t>(rows_));
        for (int r = od; r < rows_; ++r)
            for (int c : stlpce) kluce[static_cast<size_t>(r)].push_back(rt::Val(text(r, c)));
        std::stable_sort(poradie.begin(), poradie.end(),
                         [&](int a, int b) {
                             const auto& ka = kluce[static_cast<size_t>(a)];
                             const auto& kb = kluce[static_cast<size_t>(b)];
                             // Vectors compare column by column, so the first column decides and
                             // the next ones only break ties. Swapping the arguments for
                             // descending order keeps equal rows in their former order under
                             // stable_sort.
                             return zostupne ? kb < ka : ka < kb;
                         });
    } else {
        // Byte arrays compare as unsigned bytes: the order of the code page.
        std::vector<std::vector<QByteArray>> kluce(static_cast<size_t>(rows_));
        for (int r = od; r < rows_; ++r)
            for (int c : stlpce)
                kluce[static_cast<size_t>(r)].push_back(
                    cp1250::koduj(sposob == Triedenie::Text ? text(r, c) : rt::UCase(text(r, c))));
        std::stable_sort(poradie.begin(), poradie.end(),
                         [&](int a, int b) {
                             const auto& ka = kluce[static_cast<size_t>(a)];
                             const auto& kb = kluce[static_cast<size_t>(b)];
                             return zostupne ? kb < ka : ka < kb;
                         });
    }
    presun_riadky(riadky_, 1, od, poradie);
    // Rows' own change stamps are not moved; counting every row as changed covers the move. Column
    // widths, column alignments and merge blocks stay in place.
    zmena_vsetkych_ = ++pocet_zmien_;
    presun_riadky(vysky_, 1, od, poradie);
    presun_riadky(zlucovane_riadky_, 1, od, poradie);
    if (redraw_) {
        beginResetModel();
        endResetModel();
    } else {
        spinave_ = true;
    }
}

int Grid::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int Grid::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant Grid::data(const QModelIndex& index, int role) const {
    const Bunka* b = bunka_c(index.row(), index.column());
    if (!b) return {};
    // Cells in the fixed rows or columns get a grey background unless they have their own colour.
    const bool pevna = index.row() < fixed_rows_ || index.column() < fixed_cols_;
    switch (role) {
        case Qt::DisplayRole:
            return b->text;
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(CellAlignment(index.row(), index.column()));
        case Qt::FontRole:
            // A cell with neither bold nor a size gives no font, so the view uses its own.
            if (b->tucne || b->velkost > 0) {
                QFont f;
                if (b->tucne) f.setBold(true);
                if (b->velkost > 0) f.setPointSizeF(b->velkost);
                return f;
            }
            return {};
        case Qt::BackgroundRole:
            // A colour below 0, the default -1 included, gives no brush.
            if (b->pozadie >= 0) return QBrush(farba_bgr(static_cast<uint32_t>(b->pozadie)));
            if (pevna) return QBrush(QColor(0xC0, 0xC0, 0xC0));
            return {};
        case Qt::ForegroundRole:
            if (b->popredie >= 0) return QBrush(farba_bgr(static_cast<uint32_t>(b->popredie)));
            return {};
        default:
            return {};
    }
}
