/*
 * Runs the register of cadastral territories. Choosing a region fills the district list, and
 * choosing a district fills the territory table fg1_. In that table, a click on a data row
 * highlights it, and a click on the header row sorts by that column. Command2 shows a search panel
 * (Frame3 over its black shadow Frame2); a click on a result in fg2_ moves both lists and
 * highlights the matching row of fg1_. zvyrazneny_ holds the highlighted row, which Vyfarb_Riadok
 * clears before the next one is coloured. The chosen region and district rows are stored under the
 * "RKU" section and read back in Form_Load.
 */
#include "registers/windows/form09.h"

#include "platform/colors.h"
#include "platform/runtime.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"
#include "program/app_context.h"
#include "registers/territory_register.h"
#include "shell/windows/form01.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace {

// Title of this window's warning and information boxes.
const QString kSprava = QStringLiteral("Správa");
// Settings section under which the region and district rows are stored and read back.
const QString kSekcia = QStringLiteral("RKU");
// Colours are in BGR order, as farba_bgr and nastav_pozadie take them: the search panel and its
// input box.
constexpr uint32_t kOranzova = 0x0080FF;
constexpr uint32_t kSvetloOranzova = 0x80C0FF;

using okno::tw;

// The background of a panel (its window colour, not the colour of the boxes on it).
void pozadie_panelu(QWidget* w, uint32_t bgr) {
    // Sets the palette's Window role and turns on auto-fill; without auto-fill a plain QFrame
    // would not paint that colour.
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farba_bgr(bgr));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

using okno::fokus;

}  // namespace

Form09::Form09(AppContext& c, FormRegistry& f) : Form(c, f) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral(" Tarvix : Register katastrálnych území "));
    setWindowIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    QFont f9(QStringLiteral("Tahoma"));
    f9.setPointSize(9);
    setFont(f9);
    vytvor_ovladacie_prvky();
}

void Form09::vytvor_ovladacie_prvky() {
    FG1 = new GridView(this);
    FG1->setToolTip(QStringLiteral(" Zoznam katastrálnych území "));
    // Geometry is given in twips and converted to pixels by tw.
    FG1->setGeometry(tw(120, 120, 8400, 8520));
    FG1->setGrid(&fg1_);
    // Prepares the empty territory table before any district is chosen.
    rku::priprav_zoznam(fg1_);

    Frame1 = new QGroupBox(QStringLiteral(" Výber "), this);
    Frame1->setGeometry(tw(8640, 120, 3015, 7080));
    auto* l1 = new QLabel(QStringLiteral("Kraje : "), Frame1);
    l1->setGeometry(tw(120, 300, 2700, 285));
    List1 = new QListWidget(Frame1);
    List1->setToolTip(QStringLiteral(" Zoznam krajov - vyberte požadovaný kraj "));
    List1->setGeometry(tw(120, 600, 2775, 2700));
    QFont fk(QStringLiteral("Tahoma"));
    fk.setPointSizeF(11.25);
    fk.setBold(true);
    List1->setFont(fk);
    QPalette pk = List1->palette();
    pk.setColor(QPalette::Text, QColor(0, 0, 128));
    List1->setPalette(pk);
    auto* l2 = new QLabel(QStringLiteral("Okresy :"), Frame1);
    l2->setGeometry(tw(120, 3420, 2700, 285));
    List2 = new QListWidget(Frame1);
    List2->setToolTip(QStringLiteral(" Zoznam okresov zvoleného kraja "));
    List2->setGeometry(tw(120, 3720, 2775, 3240));
    QFont fo(QStringLiteral("Tahoma"));
    fo.setPointSizeF(9.75);
    fo.setBold(true);
    List2->setFont(fo);

    Command2 = new QPushButton(QStringLiteral("Nájdi"), this);
    Command2->setToolTip(QStringLiteral(" Vyhľadanie katastrálneho územia bez ohľadu na kraj "));
    Command2->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Command2->setGeometry(tw(8640, 7320, 3015, 600));
    Command1 = new QPushButton(QStringLiteral("Návrat"), this);
    Command1->setToolTip(QStringLiteral(" Návrat do hlavného okna "));
    Command1->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    Command1->setGeometry(tw(8640, 8040, 3015, 600));

    // The search panel over the lower part of the table, with its shadow.
    const QRect panel = tw(480, 3600, 7680, 4800);
    Frame2 = new QFrame(this);
    // The shadow is the panel shifted 60 twips left and 80 twips down. Frame3 is created after it,
    // so the orange panel lies on top.
    Frame2->setGeometry(panel.translated(-twips_na_pixely(60), twips_na_pixely(80)));
    pozadie_panelu(Frame2, 0x000000);
    Frame3 = new QFrame(this);
    Frame3->setGeometry(panel);
    pozadie_panelu(Frame3, kOranzova);
    auto* l3 = new QLabel(QStringLiteral("Zadajte počiatočné písmená hľadaného k.ú. :"), Frame3);
    l3->setGeometry(tw(240, 180, 4200, 285));
    Text1 = new QLineEdit(Frame3);
    Text1->setToolTip(QStringLiteral(" Zadajte počiatočné písmená hľadaného k.ú.  "));
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setGeometry(tw(240, 480, 4200, 345));
    nastav_pozadie(Text1, kSvetloOranzova);
    Command3 = new QPushButton(Frame3);
    Command3->setToolTip(QStringLiteral(" Vyhľadať  k.ú. začínajúce na zadané písmená "));
    Command3->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Command3->setGeometry(tw(4560, 420, 600, 450));
    Image1 = new QToolButton(Frame3);
    Image1->setToolTip(QStringLiteral(" Zatvoriť "));
    Image1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    Image1->setAutoRaise(true);
    Image1->setGeometry(tw(7200, 120, 360, 360));
    ProgressBar1 = new QProgressBar(Frame3);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(tw(240, 960, 7200, 240));
    ProgressBar1->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: red; }"));
    FG2 = new GridView(Frame3);
    FG2->setToolTip(QStringLiteral(" Zoznam nájdených k.ú."));
    FG2->setGeometry(tw(240, 1320, 7200, 3300));
    FG2->setGrid(&fg2_);
    rku::priprav_hladanie(fg2_);

    StatusBar1 = new StavovyRiadok(ctx.datum(), this);
    StatusBar1->pridaj_cas(QStringLiteral("Čas"));
    StatusBar1->pridaj_datum(QStringLiteral("Dátum"));
    StatusBar1->pridaj_caps(QStringLiteral("CAPS"));
    StatusBar1->pridaj_num(QStringLiteral("NUM"));
    StatusBar1->pridaj_text(QStringLiteral("Register katastrálnych území"));
    StatusBar1->pridaj_text(QString(), QString(), true);
    // The fixed size must be set before the status bar is placed, because the bar's row is
    // computed from height().
    setFixedSize(twips_na_pixely(11775), twips_na_pixely(9390));
    StatusBar1->setGeometry(0, height() - twips_na_pixely(360), width(), twips_na_pixely(360));

    udalosti::Click(List1, [this] { List1_Click(); });
    udalosti::Click(List2, [this] { List2_Click(); });
    // Only left-button releases act on the tables; for the found table the column is ignored.
    connect(FG1, &GridView::MouseUp, this, udalosti::chranene(this, [this](Qt::MouseButton b, int r, int c) {
        if (b == Qt::LeftButton) FG1_Click(r, c);
    }));
    connect(FG2, &GridView::MouseUp, this, udalosti::chranene(this, [this](Qt::MouseButton b, int r, int) {
        if (b == Qt::LeftButton) FG2_Click(r);
    }));
    udalosti::Click(Command1, [this] { Command1_Click(); });
    udalosti::Click(Command2, [this] { Command2_Click(); });
    udalosti::Click(Command3, [this] { Command3_Click(); });
    udalosti::Click(Image1, [this] { Image1_Click(); });
    // Enter in the search box only moves the focus to the search button and is consumed; it does
    // not start the search.
    udalosti::KeyPress(Text1, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
        fokus(Command3);
        return true;
    });
}

void Form09::Form_Load() {
    vycentruj();
    // The search panel stays hidden until Command2 shows it.
    Frame2->hide();
    Frame3->hide();
    zvyrazneny_ = 1;
    {
        // The blocker keeps clearing, refilling and deselecting from reaching List1's handlers, so
        // nothing is stored while the regions load.
        const QSignalBlocker b(List1);
        List1->clear();
        // Regions come from ku_kraje entries 1 to 8 and land in rows 0 to 7.
        for (int i = 1; i <= 8; ++i) List1->addItem(ctx.ku.ku_kraje[static_cast<size_t>(i)]);
        List1->setCurrentRow(-1);
    }
    // Unstored positions read 1: the second region and its second district.
    const int kraj = static_cast<int>(rt::Val(ctx.store().citaj(kSekcia, QStringLiteral("Kraj"), QStringLiteral("1"))));
    // The district row is checked against List2's count after the region row is set, so it is
    // applied only if that selection has already filled List2.
    if (kraj >= 0 && kraj < List1->count()) List1->setCurrentRow(kraj);
    const int okres = static_cast<int>(rt::Val(ctx.store().citaj(kSekcia, QStringLiteral("Okres"), QStringLiteral("1"))));
    if (okres >= 0 && okres < List2->count()) List2->setCurrentRow(okres);
}

void Form09::uloz(const QString& kluc, int hodnota) {
    ctx.nastavenia.nastav(ctx.store(), kSekcia, kluc, QString::number(hodnota));
}

QString Form09::Okress(const QString& zaznam) {
    // Val of the record text gives its number. Column 4 of that record is kept in kod_okresu_, and
    // column 5 is returned.
    const int n = static_cast<int>(rt::Val(zaznam));
    kod_okresu_ = ctx.ku.pole(n, 4);
    return ctx.ku.pole(n, 5);
}

void Form09::Vyfarb_Riadok(int stary, int novy) {
    // Rows outside 1 to Rows()-1 are skipped, so 0 acts as "no row": (x, 0) only clears x, and (0,
    // y) only colours y. Back colour -1 returns the old row to its default.
    for (int c = 0; c < rku::kStlpcovZoznamu; ++c) {
        if (stary >= 1 && stary < fg1_.Rows()) fg1_.setCellBackColor(stary, c, -1);
        if (novy >= 1 && novy < fg1_.Rows()) fg1_.setCellBackColor(novy, c, ctx.nastavenia.nast_farba_tabulka);
    }
}

void Form09::Vyhladaj_Okresy(int kraj) {
    // Blocked so that clearing and refilling List2 does not run List2_Click.
    const QSignalBlocker b(List2);
    List2->clear();
    List2->addItems(rku::okresy_kraja(ctx.ku, kraj));
    List2->setCurrentRow(-1);
}

void Form09::Zoznam_KU(const QString& okres) {
    FG1->hide();
    // The old highlight is cleared before the refill, while its index still refers to the old
    // contents.
    Vyfarb_Riadok(zvyrazneny_, 0);
    rku::zoznam_ku(fg1_, ctx.ku, okres);
    // Scrolls to the first data row only when the district has at least one territory.
    if (fg1_.Rows() > 1) fg1_.setTopRow(1);
    FG1->show();
}

void Form09::List1_Click() {
    const int pozicia = List1->currentRow();
    if (pozicia < 0) return;
    // List rows count from 0 and region numbers from 1, so row 2 asks for the districts of region
    // 3. The stored value is the row itself.
    Vyhladaj_Okresy(pozicia + 1);
    uloz(QStringLiteral("Kraj"), pozicia);
}

void Form09::List2_Click() {
    const int pozicia = List2->currentRow();
    if (pozicia < 0) return;
    Zoznam_KU(List2->currentItem()->text());
    // Row 1 is taken as highlighted. If the district has no territories, Vyfarb_Riadok simply
    // skips it.
    zvyrazneny_ = 1;
    Vyfarb_Riadok(0, 1);
    uloz(QStringLiteral("Okres"), pozicia);
}

void Form09::FG1_Click(int riadok, int stlpec) {
    if (riadok < 0 || riadok >= fg1_.Rows()) return;
    // A data row replaces the highlighted one.
    if (riadok >= 1) {
        Vyfarb_Riadok(zvyrazneny_, riadok);
        zvyrazneny_ = riadok;
        return;
    }
    // Row 0 is the header: the highlight is removed before sorting moves the rows.
    Vyfarb_Riadok(zvyrazneny_, 0);
    rku::zorad_podla_hlavicky(fg1_, stlpec);
}

void Form09::Command2_Click() {
    Frame2->show();
    Frame3->show();
    Frame2->raise();
    Frame3->raise();
    // Each opening empties the previous result list.
    rku::priprav_hladanie(fg2_);
    fokus(Text1);
}

void Form09::Image1_Click() {
    Frame2->hide();
    Frame3->hide();
}

void Form09::Command3_Click() {
    // Only the header row is kept, so a search stopped by empty input shows no old results.
    fg2_.setRows(1);
    Text1->setText(rt::Trim(Text1->text()));
    if (Text1->text().isEmpty()) {
        ctx.spravy().msgbox(QStringLiteral("Zadajte niekoľko počiatočných písmen z hľadaného k.ú."), Ikona::Informacia,
                            kSprava);
        fokus(Text1);
        return;
    }
    int pocet = 0;
    {
        // The busy cursor lasts until this block ends, before the result message appears.
        BusyCursor kurzor;
        const KuRozsah rozsah{ctx.nastavenia.ku_rozsah_od, ctx.nastavenia.ku_rozsah_do};
        // The maximum is never below the minimum: a stored range of 500 to 300 gives a bar range
        // of 500 to 500.
        ProgressBar1->setRange(rozsah.od, std::max(rozsah.od, rozsah.po));
        FG2->hide();
        // hladaj reports each step through the callback, which moves the bar, and returns the
        // number of territories found.
        pocet = rku::hladaj(fg2_, ctx.ku, Text1->text(), rozsah, [this](int i) { ProgressBar1->setValue(i); });
        FG2->show();
    }
    ctx.spravy().msgbox(rku::sprava_najdenych(pocet), Ikona::Ziadna, kTitulokProgramu);
}

void Form09::FG2_Click(int riadok) {
    if (riadok < 1 || riadok >= fg2_.Rows()) return;
    // Columns 3 and 1 of the found row locate its region and district rows. A negative position
    // leaves that list unchanged.
    const rku::Poloha p = rku::poloha_okresu(ctx.ku, fg2_.TextMatrix(riadok, 3), fg2_.TextMatrix(riadok, 1));
    if (p.kraj >= 0 && p.kraj != List1->currentRow()) List1->setCurrentRow(p.kraj);
    if (p.okres >= 0 && p.okres != List2->currentRow()) List2->setCurrentRow(p.okres);
    // Looks the territory up in fg1_ by its column 0 name; a result of 0 means no row matched.
    int r = rku::riadok_nazvu(fg1_, fg2_.TextMatrix(riadok, 0));
    if (r == 0) {
        ctx.spravy().msgbox(QStringLiteral("Nebola nájdená zhoda !"), Ikona::Kriticka, kSprava);
        // Without a match, the last row of the table is used instead.
        r = fg1_.Rows() - 1;
    }
    // A row below 1 here means fg1_ holds only its header, so there is nothing to show.
    if (r < 1) return;
    fg1_.setTopRow(r);
    Vyfarb_Riadok(zvyrazneny_, r);
    zvyrazneny_ = r;
}

void Form09::Command1_Click() { Unload(); }

void Form09::Form_QueryUnload(bool&, int) {
    // Shows the main window again as this window unloads.
    if (Form01* f = forms.find<Form01>()) f->Show();
}
