#include "platform/ui/grid_view.h"

#include "platform/colors.h"
#include "platform/ui/form.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextLayout>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Beside its text a cell holds the grid line and the text's margins.
constexpr int kOkrajBunky = 8;

// How much of a cell's text it shows in its own column: its length without
// the blanks at its end, 0 for a blank text or one that runs across the row
// (a heading or note line is no column's own). Reads the texts in place, as
// it runs for every cell of a grid: the cell's text between the texts of its
// neighbours in the row (none at the row's ends), or the cell r, c of `g`.
qsizetype vlastny_text(const QString& text, const QString* vlavo, const QString* vpravo) {
    qsizetype n = text.size();
    while (n > 0 && text[n - 1].isSpace()) --n;
    if (n == 0) return 0;
    if ((vlavo && *vlavo == text) || (vpravo && *vpravo == text)) return 0;
    return n;
}

qsizetype vlastny_text(const Grid& g, int r, int c) {
    return vlastny_text(g.text_bunky(r, c), c > 0 ? &g.text_bunky(r, c - 1) : nullptr,
                        c + 1 < g.Cols() ? &g.text_bunky(r, c + 1) : nullptr);
}

// The width one cell's text needs in its own font (the view's, bold or
// sized as the cell is), with the cell's margins, or 0 for a blank text or
// one that runs across the row.
int sirka_bunky(const Grid& g, const QFont& pismo, int r, int c) {
    const qsizetype n = vlastny_text(g, r, c);
    if (n == 0) return 0;
    QFont f = pismo;
    f.setBold(g.tucna_bunka(r, c));
    if (g.velkost_bunky(r, c) > 0) f.setPointSizeF(g.velkost_bunky(r, c));
    return okno::sirka_textu(QFontMetrics(f), g.text_bunky(r, c).left(n)) + kOkrajBunky;
}

// The characters of numbers whose widths add up (scita_znaky), each with its
// advance and, as a text's last character, the part of it that reaches out
// past its advance (its overhang), both in 64ths of a pixel; 0 for another
// character.
struct Scitatelne {
    std::array<int, 0x80> sirka{};
    std::array<int, 0x80> presah{};
};

// A number's width in whole pixels, as measuring it whole gives it: the sum of
// its characters' advances and its last character's overhang, rounded up;
// -1 for a text with another character.
int sirka_cisla(const Scitatelne& s, QStringView text) {
    int w = 0;
    char16_t posledny = 0;
    for (const QChar z : text) {
        posledny = z.unicode();
        if (posledny >= s.sirka.size() || s.sirka[posledny] == 0) return -1;
        w += s.sirka[posledny];
    }
    return (w + s.presah[posledny] + 63) / 64;
}

// Whether the font `f` sets the characters `znaky` side by side with no
// kerning among them, so that a text made only of them is as wide, measured
// whole, as sirka_cisla adds up: the layout counts only the advances and the
// last character's overhang (no first character's bearing); their advances
// and overhangs in `s` if so.
bool scita_znaky(const QFont& f, const QString& znaky, Scitatelne& s) {
    const QFontMetrics miera(f);
    const QFontMetricsF presna(f);
    s = {};
    // Widths in whole 64ths (as the layout adds them up).
    auto v_64 = [](qreal sirka, int& w) {
        const qreal x = sirka * 64;
        w = static_cast<int>(std::lround(x));
        return x == w;
    };
    // Advances, none of them 0.
    for (const QChar z : znaky) {
        int& w = s.sirka[z.unicode()];
        if (!v_64(presna.horizontalAdvance(z), w) || w <= 0) return false;
    }
    QTextOption moznosti;
    moznosti.setWrapMode(QTextOption::NoWrap);
    // Each pair side by side in one line, laid out once: every character
    // stands its own advance after the one before it (one glyph each, in
    // order, none moved by its neighbour).
    QString pary;
    for (const QChar a : znaky)
        for (const QChar b : znaky) pary += QString(a) + b;
    pary += u'0';
    QTextLayout rozlozenie(pary, f);
    rozlozenie.setTextOption(moznosti);
    rozlozenie.beginLayout();
    rozlozenie.createLine();
    rozlozenie.endLayout();
    const QList<QGlyphRun> behy = rozlozenie.glyphRuns();
    if (behy.size() != 1 || behy[0].glyphIndexes().size() != pary.size()) return false;
    const QList<QPointF> miesta = behy[0].positions();
    if (miesta.size() != pary.size()) return false;
    for (qsizetype i = 0; i + 1 < pary.size(); ++i) {
        int w = 0;
        if (!v_64(miesta[i + 1].x() - miesta[i].x(), w) || w != s.sirka[pary[i].unicode()]) return false;
    }
    // A text's ends: each character after a 0, then each before a 0, laid
    // out in lines of two. A line is wider than its advances by its last
    // character's overhang, whatever its first character. (A blank does not
    // end a number and reaches out nowhere at its start.)
    QString konce;
    for (const QChar z : znaky)
        if (z != u' ') konce += QString(u'0') + z;
    for (const QChar z : znaky)
        if (z != u' ') konce += QString(z) + u'0';
    QTextLayout riadky(konce, f);
    moznosti.setWrapMode(QTextOption::WrapAnywhere);
    riadky.setTextOption(moznosti);
    riadky.beginLayout();
    for (qsizetype i = 0; i < konce.size(); i += 2) {
        QTextLine riadok = riadky.createLine();
        if (!riadok.isValid()) break;
        riadok.setNumColumns(2);
    }
    riadky.endLayout();
    if (riadky.lineCount() * 2 != konce.size()) return false;
    for (int i = 0; i < riadky.lineCount(); ++i) {
        const QTextLine riadok = riadky.lineAt(i);
        int presah = 0;
        if (riadok.textStart() != 2 * i || riadok.textLength() != 2 ||
            !v_64(riadok.naturalTextWidth() - riadok.horizontalAdvance(), presah) || presah < 0)
            return false;
        if (i < riadky.lineCount() / 2) s.presah[konce[2 * i + 1].unicode()] = presah;
        else if (presah != s.presah[u'0']) return false;
    }
    // The whole measuring rounds the sum up.
    for (const QString& t : {znaky + u'0', QStringLiteral(" 1"), QStringLiteral("10 000,25"), QStringLiteral("-7/1."),
                             QStringLiteral("12/")})
        if (okno::sirka_textu(miera, t) != sirka_cisla(s, t)) return false;
    return true;
}

// The characters of numbers and of lists of them that the font `f` sets so
// (scita_znaky): digits, blank, point, comma, dash, slash, and where the font
// sets them so too, semicolon and plus ("1 234,56", "12/3", "101;102",
// "18+15"); none for a font that sets numbers otherwise. Checked once per font.
const Scitatelne& scitatelne_znaky(const QFont& f) {
    static QHash<QString, Scitatelne> overene;
    const QString kluc = f.key();
    auto je = overene.constFind(kluc);
    if (je != overene.constEnd()) return *je;
    Scitatelne s{};
    if (!scita_znaky(f, QStringLiteral("0123456789 .,-/;+"), s) && !scita_znaky(f, QStringLiteral("0123456789 .,-/"), s))
        s = {};
    return *overene.insert(kluc, s);
}

// Only the left button moves the current cell; another one is taken and
// goes no further.
bool iny_ako_lavy(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) return false;
    e->accept();
    return true;
}

}  // namespace

// A view of the same grid laid over the top or the left of a GridView: it
// shows the fixed rows or columns in place while the grid under it scrolls.
// It scrolls only with the grid and never takes the focus; its clicks are the
// grid's clicks on fixed cells.
class GridViewPevne : public QTableView {
public:
    GridViewPevne(GridView* zaklad, bool vodorovne, bool zvisle)
        : QTableView(zaklad), zaklad_(zaklad), vodorovne_(vodorovne), zvisle_(zvisle) {
        horizontalHeader()->hide();
        verticalHeader()->hide();
        horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        setHorizontalScrollMode(zaklad->horizontalScrollMode());
        setVerticalScrollMode(zaklad->verticalScrollMode());
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFrameShape(QFrame::NoFrame);
        setSelectionMode(QAbstractItemView::NoSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setWordWrap(false);
        setAutoScroll(false);
        setFocusPolicy(Qt::NoFocus);
        viewport()->setMouseTracking(true);
        hide();
        connect(this, &QTableView::clicked, zaklad,
                udalosti::chranene(zaklad, [zaklad](const QModelIndex& i) { zaklad->klik(i); }));
        connect(this, &QTableView::doubleClicked, zaklad,
                udalosti::chranene(zaklad, [zaklad] { Q_EMIT zaklad->DblClick(); }));
    }

    // Scrolled only with the grid under it.
    void scrollTo(const QModelIndex&, ScrollHint) override {}

    void posun() {
        auto nastav = [](QScrollBar* moj, const QScrollBar* jeho, bool nasleduje) {
            if (nasleduje) {
                moj->setRange(jeho->minimum(), jeho->maximum());
                moj->setValue(jeho->value());
            } else {
                moj->setValue(0);
            }
        };
        nastav(horizontalScrollBar(), zaklad_->horizontalScrollBar(), vodorovne_);
        nastav(verticalScrollBar(), zaklad_->verticalScrollBar(), zvisle_);
    }

protected:
    void updateGeometries() override {
        QTableView::updateGeometries();
        posun();
    }

    void mousePressEvent(QMouseEvent* e) override {
        if (!iny_ako_lavy(e)) QTableView::mousePressEvent(e);
        zaklad_->mys(e->type(), e, indexAt(e->position().toPoint()));
    }

    void mouseReleaseEvent(QMouseEvent* e) override {
        QTableView::mouseReleaseEvent(e);
        zaklad_->mys(e->type(), e, indexAt(e->position().toPoint()));
    }

    void mouseMoveEvent(QMouseEvent* e) override {
        QTableView::mouseMoveEvent(e);
        zaklad_->mys(e->type(), e, indexAt(e->position().toPoint()));
    }

    void wheelEvent(QWheelEvent* e) override { QCoreApplication::sendEvent(zaklad_->viewport(), e); }

private:
    GridView* zaklad_;
    bool vodorovne_;
    bool zvisle_;
};

GridView::GridView(QWidget* parent) : QTableView(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Rows scroll by whole rows (the top row is a row); sideways by pixels, so
    // a column brought into view stands right next to the fixed columns.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A single current cell shows only its focus frame, so the background a
    // window gives the current row stays visible.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    // Tab leaves the grid; the arrows move within it.
    setTabKeyNavigation(false);
    viewport()->setMouseTracking(true);
    hore_ = new GridViewPevne(this, true, false);
    vlavo_ = new GridViewPevne(this, false, true);
    roh_ = new GridViewPevne(this, false, false);
    connect(this, &QTableView::clicked, this, udalosti::chranene(this, [this](const QModelIndex& i) { klik(i); }));
    // The user's scrolling moves the model's top row: the first row below
    // the fixed rows' lines (see pouzi_aktualnu).
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, udalosti::chranene(this, [this] {
        // A hidden view's scroll range catches up later: that is no scrolling.
        if (!grid_ || synchronizujem_ || !isVisible()) return;
        int r = rowAt(0);
        if (r < 0 || grid_->FixedRows() >= grid_->Rows()) return;
        r = std::clamp(r + grid_->FixedRows(), 0, grid_->Rows() - 1);
        if (r == grid_->TopRow()) return;
        synchronizujem_ = true;
        grid_->setTopRow(r);
        synchronizujem_ = false;
        Q_EMIT Scroll();
    }));
    for (QScrollBar* s : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(s, &QScrollBar::valueChanged, this, udalosti::chranene(this, [this] { posun_pevne(); }));
        connect(s, &QScrollBar::rangeChanged, this, udalosti::chranene(this, [this] { posun_pevne(); }));
    }
    // Widths set on this view (by the grid or by a window) hold for the fixed parts too.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            udalosti::chranene(this, [this](int c, int, int sirka) {
        for (GridViewPevne* p : {hore_, vlavo_, roh_}) p->setColumnWidth(c, sirka);
        umiestni_pevne();
    }));
}

void GridView::mousePressEvent(QMouseEvent* e) {
    if (!iny_ako_lavy(e)) QTableView::mousePressEvent(e);
    mys(e->type(), e, indexAt(e->position().toPoint()));
}

// A double click over a cell is a double click even when a handler of its
// first click refilled the grid (the view would take it for a new press).
void GridView::mouseDoubleClickEvent(QMouseEvent* e) {
    const QModelIndex i = indexAt(e->position().toPoint());
    QTableView::mouseDoubleClickEvent(e);
    if (i.isValid() && e->button() == Qt::LeftButton) Q_EMIT DblClick();
}

void GridView::mouseReleaseEvent(QMouseEvent* e) {
    QTableView::mouseReleaseEvent(e);
    mys(e->type(), e, indexAt(e->position().toPoint()));
}

void GridView::mouseMoveEvent(QMouseEvent* e) {
    QTableView::mouseMoveEvent(e);
    mys(e->type(), e, indexAt(e->position().toPoint()));
}

void GridView::keyPressEvent(QKeyEvent* e) {
    const QModelIndex i = currentIndex();
    const bool bez_modifikatorov = !(e->modifiers() & ~Qt::KeypadModifier);
    // Home and End: the first and the last row of the grid.
    if (grid_ && bez_modifikatorov && (e->key() == Qt::Key_Home || e->key() == Qt::Key_End)) {
        e->accept();
        na_bunku_mimo_pevnych(e->key() == Qt::Key_Home ? 0 : grid_->Rows() - 1, i.isValid() ? i.column() : grid_->Col());
        return;
    }
    // Enter chooses the current cell as a click on it does.
    if (!okno::je_enter(e) || !grid_ || !i.isValid() || !bez_modifikatorov) {
        QTableView::keyPressEvent(e);
        // A move that ended on a fixed cell (a page up to the headings)
        // stops at the nearest cell below or beside them.
        const QModelIndex j = currentIndex();
        if (grid_ && j.isValid() && j != i && je_pevna(j)) na_bunku_mimo_pevnych(j.row(), j.column());
        return;
    }
    e->accept();
    klik(i);
}

void GridView::focusInEvent(QFocusEvent* e) {
    // Entered by the keys: the current cell shows at once, where the arrows
    // then move from.
    const Qt::FocusReason d = e->reason();
    if (grid_ && (d == Qt::TabFocusReason || d == Qt::BacktabFocusReason || d == Qt::ShortcutFocusReason ||
                  d == Qt::OtherFocusReason))
        na_bunku_mimo_pevnych(grid_->Row(), grid_->Col());
    QTableView::focusInEvent(e);
}

void GridView::na_bunku_mimo_pevnych(int riadok, int stlpec) {
    if (!grid_) return;
    const int pr = pevne_riadky();
    const int ps = pevne_stlpce();
    if (grid_->Rows() <= pr || grid_->Cols() <= ps) return;
    const int r = std::clamp(riadok, pr, grid_->Rows() - 1);
    int c = std::clamp(stlpec, ps, grid_->Cols() - 1);
    if (columnWidth(c) <= 0 || isColumnHidden(c)) {
        c = ps;
        while (c + 1 < grid_->Cols() && (columnWidth(c) <= 0 || isColumnHidden(c))) ++c;
    }
    // The grid follows the view's current cell (and the view scrolls to it)
    // as it does after the arrows.
    const QModelIndex i = grid_->index(r, c);
    if (currentIndex() != i) setCurrentIndex(i);
    if (r != grid_->Row() || c != grid_->Col()) {
        synchronizujem_ = true;
        grid_->setRow(r);
        grid_->setCol(c);
        synchronizujem_ = false;
    }
}

void GridView::mys(QEvent::Type typ, QMouseEvent* e, const QModelIndex& i) {
    if (!grid_) return;
    const int r = i.isValid() ? i.row() : -1;
    const int c = i.isValid() ? i.column() : -1;
    if (typ == QEvent::MouseButtonPress) Q_EMIT MouseDown(e->button(), r, c);
    else if (typ == QEvent::MouseButtonRelease) Q_EMIT MouseUp(e->button(), r, c);
    else if (typ == QEvent::MouseMove) Q_EMIT MouseMove(e->buttons(), r, c);
}

bool GridView::event(QEvent* e) {
    if (e->type() != QEvent::Show) return QTableView::event(e);
    // Showing scrolls the view to its current cell on its own; the model's
    // top row stays, and the view takes it up once it is on screen, as it
    // takes up the current column sideways (below).
    synchronizujem_ = true;
    const int vodorovne = horizontalScrollBar()->value();
    const bool vysledok = QTableView::event(e);
    horizontalScrollBar()->setValue(vodorovne);
    synchronizujem_ = false;
    pouzi_aktualnu();
    return vysledok;
}

// A fixed (heading) cell never becomes the grid's current cell: a click on
// it leaves the current row and column as they were.
bool GridView::je_pevna(const QModelIndex& i) const {
    return i.row() < grid_->FixedRows() || i.column() < grid_->FixedCols();
}

void GridView::klik(const QModelIndex& i) {
    if (!grid_) return;
    mouse_row_ = i.row();
    mouse_col_ = i.column();
    if (!je_pevna(i)) {
        synchronizujem_ = true;
        grid_->setRow(i.row());
        grid_->setCol(i.column());
        synchronizujem_ = false;
    }
    Q_EMIT Click();
}

void GridView::setGrid(Grid* grid) {
    if (grid_) disconnect(grid_, nullptr, this, nullptr);
    grid_ = grid;
    citanie_ = {};
    // The fixed parts take the grid first, so a reset has reached them when
    // this view lays them out again.
    for (GridViewPevne* p : {hore_, vlavo_, roh_}) p->setModel(grid);
    setModel(grid);
    pevne_riadky_ = pevne_stlpce_ = -1;
    if (!grid) {
        umiestni_pevne();
        return;
    }
    connect(grid, &Grid::rozlozenie_zmenene, this, udalosti::chranene(this, [this] { pouzi_rozlozenie(); }));
    connect(grid, &QAbstractItemModel::modelReset, this, udalosti::chranene(this, [this] { pouzi_rozlozenie(); }));
    connect(grid, &Grid::aktualna_zmenena, this, udalosti::chranene(this, [this] { pouzi_aktualnu(); }));
    // The number of fixed rows or columns changes with the cells' colours only.
    // A text written while the grid is shown widens its column where it is cut.
    connect(grid, &QAbstractItemModel::dataChanged, this,
            udalosti::chranene(this, [this](const QModelIndex& od, const QModelIndex& po) {
        if (grid_->FixedRows() != pevne_riadky_ || grid_->FixedCols() != pevne_stlpce_) {
            pouzi_rozlozenie();
            return;
        }
        if (!od.isValid() || !po.isValid()) return;
        for (int c = od.column(); c <= po.column(); ++c) {
            if (twips_na_pixely(grid_->ColWidth(c)) <= 0) continue;
            int treba = 0;
            for (int r = od.row(); r <= po.row(); ++r)
                if (columnSpan(r, c) == 1) treba = std::max(treba, sirka_bunky(*grid_, font(), r, c));
            if (treba > columnWidth(c)) setColumnWidth(c, treba);
        }
    }));
    // Moving with the keys moves the model's current cell.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            udalosti::chranene(this, [this](const QModelIndex& i) {
        if (!grid_ || synchronizujem_ || !i.isValid() || je_pevna(i)) return;
        synchronizujem_ = true;
        if (i.row() != grid_->Row()) grid_->setRow(i.row());
        if (i.column() != grid_->Col()) grid_->setCol(i.column());
        synchronizujem_ = false;
    }));
    pouzi_rozlozenie();
}

void GridView::pouzi_rozlozenie() {
    if (!grid_) return;
    clearSpans();
    const std::vector<Grid::Spojenie> bloky = zlucene_bloky();
    // The grid's widths, each widened where it would cut a text of its column.
    const std::vector<int> texty = sirky_textov(bloky);
    for (int c = 0; c < grid_->Cols(); ++c)
        setColumnWidth(c, std::max(twips_na_pixely(grid_->ColWidth(c)), texty[static_cast<size_t>(c)]));
    // Row heights: one default for the whole grid keeps large grids fast.
    verticalHeader()->setDefaultSectionSize(twips_na_pixely(grid_->Rows() > 0 ? grid_->RowHeight(0) : 240) + 2);
    for (const auto& z : bloky) setSpan(z.riadok, z.stlpec, z.riadkov, z.stlpcov);

    // The fixed parts: the same widths, heights and those merges that start
    // in the fixed rows or columns.
    pevne_riadky_ = grid_->FixedRows();
    pevne_stlpce_ = grid_->FixedCols();
    for (GridViewPevne* p : {hore_, vlavo_, roh_}) {
        p->clearSpans();
        p->horizontalHeader()->setMinimumSectionSize(horizontalHeader()->minimumSectionSize());
        p->verticalHeader()->setMinimumSectionSize(verticalHeader()->minimumSectionSize());
        p->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
        for (int c = 0; c < grid_->Cols(); ++c) p->setColumnWidth(c, columnWidth(c));
    }
    for (const auto& z : bloky) {
        const bool v_riadkoch = z.riadok < pevne_riadky_;
        const bool v_stlpcoch = z.stlpec < pevne_stlpce_;
        if (v_riadkoch) hore_->setSpan(z.riadok, z.stlpec, z.riadkov, z.stlpcov);
        if (v_stlpcoch) vlavo_->setSpan(z.riadok, z.stlpec, z.riadkov, z.stlpcov);
        if (v_riadkoch && v_stlpcoch) roh_->setSpan(z.riadok, z.stlpec, z.riadkov, z.stlpcov);
    }
    umiestni_pevne();
    // A refill resets the view: the current cell and the top row set while
    // redraw was off come back.
    pouzi_aktualnu();
}

// The blocks of the grid and, where none of them lies, the runs that its free
// merging shows; cells of one run show as the run's first cell.
std::vector<Grid::Spojenie> GridView::zlucene_bloky() const {
    std::vector<Grid::Spojenie> v;
    for (const auto& z : grid_->zlucenia())
        if (z.riadkov > 1 || z.stlpcov > 1) v.push_back(z);
    const size_t bloky = v.size();
    for (const auto& z : grid_->volne_zlucenia()) {
        const bool prekryva = std::any_of(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(bloky), [&](const Grid::Spojenie& b) {
            return z.riadok < b.riadok + b.riadkov && b.riadok < z.riadok + z.riadkov &&
                   z.stlpec < b.stlpec + b.stlpcov && b.stlpec < z.stlpec + z.stlpcov;
        });
        if (!prekryva) v.push_back(z);
    }
    return v;
}

// The width in pixels each column needs to show every text of its own whole
// (headings and cells, bold or sized as the cell is). A hidden column (no
// width) and blank texts need none; a text shown across several columns (a
// block or a run of equal texts) is left to the columns together.
// A large grid has many cells and is refilled often: a cell's text in the
// view's font is reckoned from its letters' widths, and only the texts that
// come near the widest so reckoned in their column are measured whole (each
// text once); a number's width is added up from its characters' advances
// where the font sets numbers so (scitatelne_znaky), without measuring. What
// was read is kept: a refill reads again only the rows that changed since,
// and looks for the widest again only in the blocks of rows that hold them.
std::vector<int> GridView::sirky_textov(const std::vector<Grid::Spojenie>& bloky) {
    const int riadkov = grid_->Rows();
    const int stlpcov = grid_->Cols();
    const size_t n_stlpcov = static_cast<size_t>(std::max(stlpcov, 0));
    std::vector<int> treba(n_stlpcov, 0);
    const QFontMetrics zakladna(font());
    Citanie& m = citanie_;
    if (m.stlpcov != stlpcov || m.pismo != font() || m.pismena.empty()) {
        m = Citanie{};
        m.stlpcov = stlpcov;
        m.pismo = font();
        m.pismena.assign(0x300, -1);
    }
    // The cells shown across several columns (none kept where no such block
    // lies), up to the last row such a block reaches.
    std::vector<Grid::Spojenie> sirsie;
    for (const auto& z : bloky)
        if (z.stlpcov >= 2) sirsie.push_back(z);
    int riadkov_spolocnych = 0;
    for (const auto& z : sirsie) riadkov_spolocnych = std::max(riadkov_spolocnych, std::min(z.riadok + z.riadkov, riadkov));
    std::vector<char> spolocne(static_cast<size_t>(riadkov_spolocnych) * n_stlpcov, 0);
    for (const auto& z : sirsie)
        for (int r = std::max(z.riadok, 0); r < std::min(z.riadok + z.riadkov, riadkov); ++r)
            for (int c = std::max(z.stlpec, 0); c < std::min(z.stlpec + z.stlpcov, stlpcov); ++c)
                spolocne[static_cast<size_t>(r) * n_stlpcov + static_cast<size_t>(c)] = true;
    auto spolocna = [&](int r, size_t c) {
        return r < riadkov_spolocnych && spolocne[static_cast<size_t>(r) * n_stlpcov + c];
    };
    // The blocks of rows: those whose rows are read again, or whose cells
    // are shown otherwise across the columns, are gone through again.
    constexpr int kRiadkovBloku = 256;
    const int n_blokov = (std::max(riadkov, 0) + kRiadkovBloku - 1) / kRiadkovBloku;
    if (sirsie != m.spolocne) {
        m.platne.assign(m.platne.size(), 0);
        m.spolocne = std::move(sirsie);
    }
    // The block that held the last row may have gained or lost rows.
    m.platne.resize(static_cast<size_t>(n_blokov), 0);
    if (m.riadkov != riadkov)
        for (int b = std::min(m.riadkov, riadkov) / kRiadkovBloku; b < n_blokov; ++b) m.platne[static_cast<size_t>(b)] = 0;
    m.bloky.resize(static_cast<size_t>(n_blokov) * n_stlpcov);

    // The letters whose widths add up exactly (a number's).
    const Scitatelne& scitatelne = scitatelne_znaky(font());
    // Texts measured whole are kept across refills, but not without end.
    if (m.presne.size() > 65536) m.presne.clear();
    // Another text's width reckoned from its letters' widths.
    auto odhad = [&](QStringView text) {
        int w = 0;
        for (const QChar z : text) {
            const char16_t u = z.unicode();
            if (u >= m.pismena.size()) {
                w += zakladna.horizontalAdvance(z);
                continue;
            }
            int& p = m.pismena[u];
            if (p < 0) p = zakladna.horizontalAdvance(z);
            w += p;
        }
        return w;
    };
    // The rows changed since the last reading (or new to it) are read again.
    const int uz_citanych = std::min(m.riadkov, riadkov);
    m.bunky.resize(static_cast<size_t>(std::max(riadkov, 0)) * n_stlpcov);
    std::vector<const QString*> texty(n_stlpcov + 2, nullptr);  // a row's, between two none
    for (int r = 0; r < riadkov; ++r) {
        if (r < uz_citanych && grid_->zmena_riadku(r) <= m.pri_zmene) continue;
        m.platne[static_cast<size_t>(r / kRiadkovBloku)] = 0;
        int* riadok = m.bunky.data() + static_cast<size_t>(r) * n_stlpcov;
        for (int c = 0; c < stlpcov; ++c) texty[static_cast<size_t>(c) + 1] = &grid_->text_bunky(r, c);
        for (int c = 0; c < stlpcov; ++c) {
            const size_t i = static_cast<size_t>(c) + 1;
            const qsizetype n = vlastny_text(*texty[i], texty[i - 1], texty[i + 1]);
            if (n == 0) riadok[c] = 0;
            else if (grid_->tucna_bunka(r, c) || grid_->velkost_bunky(r, c) > 0)
                riadok[c] = -(sirka_bunky(*grid_, font(), r, c) - kOkrajBunky) - 1;
            else {
                // A number's width is kept as measured.
                const QStringView text = QStringView(*texty[i]).left(n);
                const int presna = sirka_cisla(scitatelne, text);
                riadok[c] = presna >= 0 ? -presna - 1 : odhad(text) + 1;
            }
        }
    }
    m.riadkov = riadkov;
    m.pri_zmene = grid_->pocet_zmien();

    // Each shown column's widest text: the bold and sized ones as measured,
    // the others measured whole where their reckoning comes near the widest.
    constexpr int kRozptyl = 4;  // pixels the reckoning may miss by
    // The widest of each block gone through again, and of the whole column.
    std::vector<int> najviac(n_stlpcov, 0);
    std::vector<int> najviac_odhad(n_stlpcov, -1);
    for (int b = 0; b < n_blokov; ++b) {
        Citanie::Blok* blok = m.bloky.data() + static_cast<size_t>(b) * n_stlpcov;
        if (!m.platne[static_cast<size_t>(b)]) {
            std::fill(blok, blok + n_stlpcov, Citanie::Blok{});
            for (int r = b * kRiadkovBloku; r < std::min((b + 1) * kRiadkovBloku, riadkov); ++r) {
                const int* riadok = m.bunky.data() + static_cast<size_t>(r) * n_stlpcov;
                for (size_t c = 0; c < n_stlpcov; ++c) {
                    const int w = riadok[c];
                    if (w == 0 || spolocna(r, c)) continue;
                    if (w < 0) blok[c].presne = std::max(blok[c].presne, -w - 1);
                    else blok[c].odhad = std::max(blok[c].odhad, w - 1);
                }
            }
            m.platne[static_cast<size_t>(b)] = 1;
        }
        for (size_t c = 0; c < n_stlpcov; ++c) {
            najviac[c] = std::max(najviac[c], blok[c].presne);
            najviac_odhad[c] = std::max(najviac_odhad[c], blok[c].odhad);
        }
    }
    // The reckoned texts near the widest, measured whole, in the blocks that
    // hold any (gone through again where the widest reckoned width changed).
    for (int c = 0; c < stlpcov; ++c) {
        const size_t sc = static_cast<size_t>(c);
        if (twips_na_pixely(grid_->ColWidth(c)) <= 0 || najviac_odhad[sc] < 0) continue;
        const int prah = najviac_odhad[sc] - kRozptyl;
        for (int b = 0; b < n_blokov; ++b) {
            Citanie::Blok& blok = m.bloky[static_cast<size_t>(b) * n_stlpcov + sc];
            if (blok.odhad < prah) continue;
            if (blok.prah != prah) {
                blok.kandidati = 0;
                for (int r = b * kRiadkovBloku; r < std::min((b + 1) * kRiadkovBloku, riadkov); ++r) {
                    const int w = m.bunky[static_cast<size_t>(r) * n_stlpcov + sc];
                    if (w <= 0 || w - 1 < prah || spolocna(r, sc)) continue;
                    const QString text = grid_->text_bunky(r, c).left(vlastny_text(*grid_, r, c));
                    auto je = m.presne.constFind(text);
                    if (je == m.presne.constEnd()) je = m.presne.insert(text, okno::sirka_textu(zakladna, text));
                    blok.kandidati = std::max(blok.kandidati, *je);
                }
                blok.prah = prah;
            }
            najviac[sc] = std::max(najviac[sc], blok.kandidati);
        }
    }
    // A hidden column needs none.
    for (int c = 0; c < stlpcov; ++c)
        if (twips_na_pixely(grid_->ColWidth(c)) <= 0) najviac[static_cast<size_t>(c)] = 0;
    for (size_t c = 0; c < n_stlpcov; ++c)
        if (najviac[c] > 0) treba[c] = najviac[c] + kOkrajBunky;
    return treba;
}

int GridView::pevne_riadky() const { return grid_ ? std::clamp(grid_->FixedRows(), 0, grid_->Rows()) : 0; }
int GridView::pevne_stlpce() const { return grid_ ? std::clamp(grid_->FixedCols(), 0, grid_->Cols()) : 0; }

int GridView::vyska_pevnych() const {
    int h = 0;
    for (int r = 0; r < pevne_riadky(); ++r) h += rowHeight(r);
    return std::min(h, viewport()->height());
}

int GridView::sirka_pevnych() const {
    int w = 0;
    for (int c = 0; c < pevne_stlpce(); ++c) w += columnWidth(c);
    return std::min(w, viewport()->width());
}

// The fixed rows lie over the top lines of the viewport, the fixed columns
// over its left side, the corner over both; each as large as the viewport
// along the side it scrolls with, so its scroll range is this view's.
void GridView::umiestni_pevne() {
    if (!roh_) return;  // still being built
    const QRect p = viewport()->geometry();
    const int h = vyska_pevnych();
    const int w = sirka_pevnych();
    hore_->setGeometry(p.x(), p.y(), p.width(), h);
    vlavo_->setGeometry(p.x(), p.y(), w, p.height());
    roh_->setGeometry(p.x(), p.y(), w, h);
    hore_->setVisible(h > 0);
    vlavo_->setVisible(w > 0);
    roh_->setVisible(h > 0 && w > 0);
    posun_pevne();
}

void GridView::posun_pevne() {
    if (!roh_) return;
    for (GridViewPevne* p : {hore_, vlavo_, roh_}) p->posun();
}

void GridView::updateGeometries() {
    QTableView::updateGeometries();
    umiestni_pevne();
}

int GridView::chybajuca_sirka() const {
    int stlpce = 0;
    for (int c = 0; c < horizontalHeader()->count(); ++c) stlpce += columnWidth(c);
    const int ram = 2 * frameWidth();
    const bool posuvnik = verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && verticalHeader()->length() > height() - ram;
    return std::max(0, stlpce + ram + (posuvnik ? verticalScrollBar()->sizeHint().width() : 0) - width());
}

// A cell brought into view by the keys or by the code is not left under the
// fixed rows or columns: it comes to stand right below or beside them.
void GridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTableView::scrollTo(index, hint);
    if (!grid_ || !index.isValid()) return;
    const int pr = pevne_riadky();
    if (hint == EnsureVisible && index.row() >= pr && pr > 0 && rowViewportPosition(index.row()) < vyska_pevnych())
        verticalScrollBar()->setValue(verticalHeader()->visualIndex(index.row()) - pr);
    const int ps = pevne_stlpce();
    if (hint != PositionAtCenter && index.column() >= ps && ps > 0) {
        const int x = columnViewportPosition(index.column());
        const int w = sirka_pevnych();
        if (x < w) horizontalScrollBar()->setValue(horizontalScrollBar()->value() + x - w);
    }
}

void GridView::pouzi_aktualnu() {
    if (!grid_ || synchronizujem_) return;
    synchronizujem_ = true;
    // Scroll range and row positions first, so they are not brought up to
    // date (and the scrolling cut) only after the scrolling below.
    executeDelayedItemsLayout();
    const QModelIndex i = grid_->index(grid_->Row(), grid_->Col());
    // Where the view stands sideways before the current cell moves (the
    // view itself brings a new current cell into view).
    const int vodorovne = horizontalScrollBar()->value();
    if (i.isValid()) setCurrentIndex(i);
    // The fixed rows drawn over the top lines hide as many rows of the grid
    // under them: the top row stands that many lines down, right below the
    // headings, and at the start (top row = the first row after the fixed
    // rows) the grid's own heading rows lie under their copies. The current
    // column stays in view sideways: a column out of view is brought in, but
    // one that begins in view stays where it is (a column wider than the
    // view, or one the view, not yet laid out, is too narrow to show whole,
    // would otherwise leave the grid scrolled past its first columns).
    const int stlpec = grid_->Col() >= grid_->FixedCols() ? grid_->Col() : 0;
    const QModelIndex horny = grid_->index(std::max(0, grid_->TopRow() - grid_->FixedRows()), std::max(0, stlpec));
    if (horny.isValid()) {
        scrollTo(horny, QAbstractItemView::PositionAtTop);
        horizontalScrollBar()->setValue(vodorovne);
        // A column under the fixed columns counts as out of view.
        const int x = columnViewportPosition(horny.column());
        const int od = horny.column() >= pevne_stlpce() ? sirka_pevnych() : 0;
        if (x < od || x >= viewport()->width()) scrollTo(horny, QAbstractItemView::PositionAtTop);
    }
    synchronizujem_ = false;
}

