/*
 * Shows two read-only code lists, use codes and building codes, on two tabs; each tab has a text
 * box that shows the full text of the clicked row. Form_Activate fills both grids through napln
 * each time the window is activated and stops at the first list that fails. When both lists fill,
 * it widens the window through rozsir_pre_texty and turns to the first tab. vypln_stlpec makes
 * each text column fill its view, and eventFilter calls it again when a view's inside reports a
 * resize. Only the grid clicks and the two return buttons are connected; the save and delete
 * buttons stay disabled.
 */
#include "document/windows/form37.h"

#include <QApplication>

#include "document/code_lists.h"
#include "platform/colors.h"
#include "platform/runtime.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"
#include "shell/windows/logo.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {

// Characters of the text shown in the grid.
constexpr int kDlzkaTextu = 550;

// Colour of a use code's cell by the two digits of its land type; -1 the
// grid's own colour. Only five-digit codes begin with a land type; shorter
// ones (the codes valid from 1.12.2009) stay uncoloured.
int64_t farba_kodu(const QString& kod) {
    // The length check comes first, so left(2) only sees five-character codes. For example,
    // "02110" is red, while "0211" gives -1 even though it begins with "02".
    if (kod.size() != 5) return -1;
    const QString druh = kod.left(2);
    if (druh == QStringLiteral("02") || druh == QStringLiteral("06")) return 0x0000FF;  // red
    if (druh == QStringLiteral("04") || druh == QStringLiteral("10")) return 0xFF00FF;  // magenta
    if (druh == QStringLiteral("13")) return 0xFF0000;                                   // blue
    return -1;
}

// Builds one tab page: the grid takes all spare height (stretch 1), the text box sits under it,
// and the leading stretch pushes the buttons to the right. The page is created without a parent;
// addTab later takes it into the tab widget.
QWidget* stranka(GridView* mriezka, QTextEdit* text, const QList<QPushButton*>& tlacidla) {
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->addWidget(mriezka, 1);
    l->addWidget(text);
    auto* riadok = new QHBoxLayout;
    riadok->addStretch();
    for (QPushButton* b : tlacidla) riadok->addWidget(b);
    l->addLayout(riadok);
    return w;
}

}  // namespace

Form37::Form37(AppContext& c, FormRegistry& f) : Form(c, f) {
    setWindowTitle(QStringLiteral("Kódy druhov pozemkov"));
    // A fixed-size dialog with only a title bar and a close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    FG1_view = new GridView;
    FG1_view->setGrid(&FG1);
    FG3_view = new GridView;
    FG3_view->setGrid(&FG3);
    // Both views start from the same minimum size; rozsir_pre_texty later raises this minimum for
    // both together.
    for (GridView* v : {FG1_view, FG3_view}) v->setMinimumSize(720, 330);
    Text1 = new QTextEdit;
    Text2 = new QTextEdit;
    for (QTextEdit* t : {Text1, Text2}) {
        t->setAcceptRichText(false);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        t->setFixedHeight(70);
        // Tab goes on to the next control.
        t->setTabChangesFocus(true);
    }
    Command7 = new QPushButton(QStringLiteral("&Uložiť"));
    Command10 = new QPushButton;
    Command1 = new QPushButton(QStringLiteral("&Návrat"));
    Command8 = new QPushButton(QStringLiteral("Ul&ožiť"));
    Command9 = new QPushButton;
    Command5 = new QPushButton(QStringLiteral("&Návrat"));
    for (QPushButton* b : {Command7, Command10, Command8, Command9}) b->setEnabled(false);
    // With autoDefault off, none of these buttons becomes the dialog's default button pressed by
    // Enter.
    for (QPushButton* b : {Command7, Command10, Command1, Command8, Command9, Command5}) b->setAutoDefault(false);

    SSTab1 = new QTabWidget;
    SSTab1->addTab(stranka(FG1_view, Text1, {Command7, Command10, Command1}), QStringLiteral("     Druhy pozemkov     "));
    SSTab1->addTab(stranka(FG3_view, Text2, {Command8, Command9, Command5}), QStringLiteral("     Stavby     "));
    // The second tab is current while the window is built. Form_Activate turns to the first tab
    // only after both lists have filled.
    SSTab1->setCurrentIndex(1);

    StatusBar1 = new StavovyRiadok(ctx.datum(), nullptr, StavovyRiadok::Ramy::Ziadne);
    StatusBar1->pridaj_datum();
    StatusBar1->pridaj_cas();
    StatusBar1->pridaj_caps();
    StatusBar1->pridaj_num();
    StatusBar1->pridaj_text(QStringLiteral("Kódy druhov pozemkov"), {}, true);
    StatusBar1->pridaj_text(QStringLiteral("Plné znenie"));

    auto* hlavny = new QVBoxLayout(this);
    hlavny->addWidget(SSTab1);
    hlavny->addWidget(StatusBar1);
    hlavny->setSizeConstraint(QLayout::SetFixedSize);

    connect(FG1_view, &GridView::Click, this, udalosti::chranene(this, [this] { FG1_Click(); }));
    connect(FG3_view, &GridView::Click, this, udalosti::chranene(this, [this] { FG3_Click(); }));
    udalosti::Click(Command1, [this] { Command1_Click(); });
    udalosti::Click(Command5, [this] { Command5_Click(); });
}

void Form37::Form_Load() {
    setWindowIcon(ikona_programu());
    for (QPushButton* b : {Command1, Command5}) b->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    for (QPushButton* b : {Command7, Command8}) b->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    for (QPushButton* b : {Command10, Command9}) b->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    // adjustSize runs before vycentruj, so the centring uses the laid-out size.
    adjustSize();
    vycentruj();
}

bool Form37::napln(Grid& g, const QString& subor, int stlpce_kodu, const QString& nadpis, bool farby) {
    const QString cesta = ctx.priecinok().subor(subor);
    // A missing file is reported with its full path, and the grid is left as it was.
    if (!ctx.priecinok().existuje(subor)) {
        ctx.spravy().msgbox(QStringLiteral(" Súbor  ''") + cesta + QStringLiteral("''  nebol nájdený !"),
                            Ikona::Kriticka, kTitulokSprava);
        return false;
    }
    QStringList riadky;
    // A read error is reported by its error number only, and the grid is not touched.
    try {
        riadky = citaj_zoznam(ctx, subor);
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Vznikla chyba č.:  %1 !").arg(e.cislo()), Ikona::Kriticka, kTitulokSprava);
        return false;
    }
    struct Riadok {
        QString kod, text;
        int64_t farba;
    };
    std::vector<Riadok> r;
    r.reserve(static_cast<size_t>(riadky.size()));
    for (const QString& z : riadky) {
        // With stlpce_kodu 5, the line "02110 Orná pôda" gives the code "02110" from characters 1
        // to 5. The text starts at character 6, is at most kDlzkaTextu characters long, and is
        // trimmed to "Orná pôda".
        const QString kod = rt::Trim(rt::Mid(z, 1, stlpce_kodu));
        r.push_back({kod, rt::Trim(rt::Mid(z, stlpce_kodu + 1, kDlzkaTextu)), farby ? farba_kodu(kod) : -1});
    }
    // The sort is by numeric value, so "9" comes before "10", unlike text order. Being stable, it
    // keeps file order among codes of equal value.
    std::stable_sort(r.begin(), r.end(), [](const Riadok& a, const Riadok& b) { return rt::Val(a.kod) < rt::Val(b.kod); });

    // Redraw is off while the cells are set and is turned back on at the end, so the grid repaints
    // once.
    g.setRedraw(false);
    g.Clear();
    g.setCols(2);
    // There is one heading row plus one row per file line; an empty file leaves only the heading.
    g.setRows(static_cast<int>(r.size()) + 1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setTextMatrix(0, 0, QStringLiteral("Kód"));
    g.setTextMatrix(0, 1, nadpis);
    g.setColAlignment(0, Qt::AlignCenter);
    g.setCellAlignment(0, 1, Qt::AlignCenter);
    g.setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    // Only the code column gets a fixed width here; vypln_stlpec sets the text column from the
    // view's size.
    g.setColWidth(0, 900);
    for (size_t i = 0; i < r.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        g.setTextMatrix(row, 0, r[i].kod);
        g.setTextMatrix(row, 1, r[i].text);
        g.setCellForeColor(row, 0, r[i].farba);
    }
    g.setRedraw(true);
    // The view is chosen by comparing the grid's address with FG1, so napln is meant for FG1 and
    // FG3 only.
    vypln_stlpec(g, &g == &FG1 ? FG1_view : FG3_view);
    return true;
}

void Form37::vypln_stlpec(Grid& g, GridView* v) {
    // A grid that does not yet have its two columns is left alone.
    if (g.Cols() < 2) return;
    // The view's inside is known only once its page has been laid out; it
    // tells its size again when it is. A longer text widens the column in
    // the view, which then scrolls sideways.
    const int sirka = std::max(0, v->viewport()->width() - v->columnWidth(0));
    // Example: an inside 700 px wide with a 60 px code column gives 640 px, stored as 9600 (15 per
    // pixel). The width is set only when it differs, so repeated resizes with no change do
    // nothing.
    if (twips_na_pixely(g.ColWidth(1)) != sirka) g.setColWidth(1, sirka * 15);
}

// Only resizes of the two viewports are acted on. Every event still goes on to Form::eventFilter,
// so none is consumed here.
bool Form37::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Resize) {
        if (o == FG1_view->viewport()) vypln_stlpec(FG1, FG1_view);
        else if (o == FG3_view->viewport()) vypln_stlpec(FG3, FG3_view);
    }
    return Form::eventFilter(o, e);
}

void Form37::rozsir_pre_texty() {
    // The width each view needs to show its columns whole (a view on the
    // hidden page may not have its size yet: its columns tell).
    const auto treba = [](const GridView* v) { return v->width() + v->chybajuca_sirka(); };
    // Both views are as wide as their least width, one wider the other too.
    const int teraz = FG3_view->minimumWidth();
    // Example: FG1 needs 900, FG3 needs 800, the current minimum is 720, the window is 760 wide
    // and the desktop's inside is 1000. The limit is 720 + 1000 − 760 = 960, so sirka = min(900,
    // 960) = 900, and the window grows by 180.
    const int sirka = std::min(std::max(treba(FG1_view), treba(FG3_view)),
                               teraz + okno::vnutro_plochy(this).width() - width());
    // The views only ever widen here; a smaller need leaves the present minimum.
    if (sirka > teraz) {
        for (GridView* v : {FG1_view, FG3_view}) v->setMinimumWidth(sirka);
        layout()->activate();
        okno::na_obrazovku(this, true);
    }
    // A text longer still scrolls sideways; the heading then stands at the
    // column's left end, over the part shown, not in the middle of the column.
    for (auto [g, v] : {std::pair<Grid*, GridView*>{&FG1, FG1_view}, {&FG3, FG3_view}})
        if (treba(v) > sirka) g->setCellAlignment(0, 1, Qt::AlignLeft | Qt::AlignVCenter);
}

void Form37::Form_Activate() {
    // The colour comes from the settings each time, so a change in the settings shows at the next
    // activation.
    const auto podklad = static_cast<uint32_t>(ctx.nastavenia.nast_farba_podklad);
    Text1->clear();
    nastav_pozadie(Text1, podklad);
    // A failed first list returns before the second is read, so FG3 keeps whatever it showed last
    // time. The window is then not widened and the tab is not switched.
    if (!napln(FG1, kSuborKodyIskn1, kStlpceKodyIskn1, QStringLiteral("Kódy spôsobu využívania - zoznam preddefinovaných"), true))
        return;
    Text2->clear();
    nastav_pozadie(Text2, podklad);
    if (!napln(FG3, kSuborKodyIskn4, kStlpceKodyIskn4 + 1, QStringLiteral("Kódy druhu stavby - zoznam preddefinovaných"), false))
        return;
    rozsir_pre_texty();
    SSTab1->setCurrentIndex(0);
}

void Form37::FG1_Click() {
    const int r = FG1.Row();
    // Row 0 is the heading; a click on it, or on no row, leaves the text box as it was.
    if (r < 1 || r >= FG1.Rows()) return;
    // The code and its text are joined by a single blank.
    Text1->setPlainText(FG1.TextMatrix(r, 0) + u' ' + FG1.TextMatrix(r, 1));
}

void Form37::FG3_Click() {
    const int r = FG3.Row();
    if (r < 1 || r >= FG3.Rows()) return;
    Text2->setPlainText(FG3.TextMatrix(r, 0) + u' ' + FG3.TextMatrix(r, 1));
}

// Both return buttons just unload the window.
void Form37::Command1_Click() { Unload(); }
void Form37::Command5_Click() { Unload(); }
