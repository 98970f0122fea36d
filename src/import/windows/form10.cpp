/*
 * Builds the GOK for DOS import window and passes its buttons to ImportGokDos, which does the
 * reading and the converting. Loading sets up the two-column conversion grid and links the import
 * to the main window. Each activation first lets the import check itself, and unloads the window
 * when the check fails. Otherwise it fills the grid and keeps step 2 disabled until step 1 chooses
 * a table set. When a run meets a GOK land type the table lacks, that type is put into Text1, so
 * the user can pair it with a program value in Text2 and save; the grid is then refilled.
 */
#include "import/windows/form10.h"

#include "platform/colors.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"
#include "program/app_context.h"
#include "shell/windows/form01.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace {

using okno::fokus;
using okno::tw;

// The most characters Text2 accepts. It is also the base of the count of characters left that
// Panel5 shows.
constexpr int kDlzkaText2 = 15;

// Creates the widget as a child of r, so Qt deletes it together with its parent. An empty tip
// leaves it with no tooltip.
template <class W>
W* prvok(QWidget* r, QRect g, const QString& tip = {}) {
    auto* w = new W(r);
    w->setGeometry(g);
    w->setToolTip(tip);
    return w;
}

QLabel* popis(QWidget* r, const QString& s, QRect g, const QString& tip = {}) {
    auto* l = new QLabel(s, r);
    l->setGeometry(g);
    l->setToolTip(tip);
    return l;
}

}  // namespace

Form10::Form10(AppContext& c, FormRegistry& f) : Form(c, f), import_(c) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral(" Tarvix : Konverzia údajov výkazu výmer GOK pre DOS ( *.DBF)"));
    setWindowIcon(style()->standardIcon(QStyle::SP_DriveHDIcon));
    QFont pismo(QStringLiteral("Tahoma"));
    pismo.setPointSizeF(9);
    setFont(pismo);
    QFont tucne = pismo;
    tucne.setBold(true);

    Frame1 = new QGroupBox(QStringLiteral(" Typ výkazu výmer GOK "), this);
    Frame1->setGeometry(tw(120, 60, 4380, 1560));
    const char* const popisy[] = {"   Stav právny  <>  Stavom  KN  dielovať", "   Stav právny  <>  Stavom KN nedielovať",
                                  "   Stav právny  =  Stav KN  dielovať", "   Stav právny  =  Stav KN  nedielovať"};
    // Slots 1 to 4 are used and slot 0 stays empty. Each button sits 300 units below the previous
    // one: i = 1 at 270, i = 4 at 1170. The buttons are disabled because they only show the kind
    // the import found.
    for (int i = 1; i <= 4; ++i) {
        Option[static_cast<size_t>(i)] = prvok<QRadioButton>(Frame1, tw(90, 300 * i - 30, 4260, 300));
        Option[static_cast<size_t>(i)]->setText(QString::fromUtf8(popisy[i - 1]));
        Option[static_cast<size_t>(i)]->setEnabled(false);
    }

    auto* l1 = popis(this, QStringLiteral("1."), tw(120, 1800, 360, 345), QStringLiteral("Krok  1"));
    l1->setFont(tucne);
    Command2 = prvok<QPushButton>(this, tw(480, 1740, 4020, 480), QStringLiteral("Výber databázového súboru z výkazu výmer GOK"));
    Command2->setText(QStringLiteral("&Výber databázy"));
    auto* l2 = popis(this, QStringLiteral("2."), tw(120, 2400, 360, 345), QStringLiteral("Krok  2"));
    l2->setFont(tucne);
    Command3 = prvok<QPushButton>(this, tw(480, 2340, 4020, 480), QStringLiteral("Spustenie konverzie údajov."));
    Command3->setText(QStringLiteral("&Konverzia údajov"));
    ProgressBar1 = prvok<QProgressBar>(this, tw(120, 2940, 4380, 240));
    ProgressBar1->setTextVisible(false);

    auto* frame2 = new QGroupBox(QStringLiteral("Pridanie druhu pozemku"), this);
    frame2->setGeometry(tw(120, 3300, 4380, 1500));
    popis(frame2, QStringLiteral("DP z výkazu výmer GOK"), tw(120, 270, 3960, 285));
    Text1 = prvok<QLineEdit>(frame2, tw(120, 540, 4140, 345), QStringLiteral("Druh pozemku z výkazu výmer GOK"));
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setFont(tucne);
    Text1->setReadOnly(true);
    Text1->setStyleSheet(QStringLiteral("QLineEdit { background-color: rgb(255, 224, 192); }"));
    popis(frame2, QStringLiteral("DP pre vyk.výmer :"), tw(120, 1020, 1800, 285));
    Text2 = prvok<QLineEdit>(frame2, tw(1920, 990, 1380, 345), QStringLiteral("Zadaj druh pozemku pre výkaz výmer"));
    Text2->setAlignment(Qt::AlignCenter);
    Text2->setFont(tucne);
    Text2->setMaxLength(kDlzkaText2);
    Command4 = prvok<QPushButton>(frame2, tw(3360, 960, 900, 405), QStringLiteral("Uloženie nového druhu pozemku"));
    Command4->setText(QStringLiteral("&Uložiť"));

    Command1 = prvok<QPushButton>(this, tw(120, 4980, 4380, 480), QStringLiteral("Návrat do hlavného okna"));
    Command1->setText(QStringLiteral("&Návrat "));
    Command1->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));

    popis(this, QStringLiteral("Konverzná tabuľka druhov pozemkov"), tw(4560, 60, 3360, 285));
    MSFlexGrid1 = prvok<GridView>(this, tw(4560, 360, 3360, 5100), QStringLiteral("Konverzná tabuľka  druhov pozemkov."));
    MSFlexGrid1->setGrid(&grid_);

    StatusBar1 = new StavovyRiadok(ctx.datum(), this);
    StatusBar1->pridaj_datum(QStringLiteral(" Dátum "));
    StatusBar1->pridaj_cas(QStringLiteral(" Čas "));
    StatusBar1->pridaj_caps(QStringLiteral("Stav klávesy CAPS LOCK"));
    StatusBar1->pridaj_num(QStringLiteral("Stav klávesy NUM LOCK"));
    // This panel shows how many characters Text2 still takes.
    Panel5 = StatusBar1->pridaj_text(QString(), QString(), true);
    setFixedSize(twips_na_pixely(8010), twips_na_pixely(6000));
    // The status bar is placed after the fixed size is set, because its position depends on the
    // final height.
    StatusBar1->setGeometry(0, height() - twips_na_pixely(360), width(), twips_na_pixely(360));

    // A maximum of 0 or less is replaced by 1, and the value is clamped to the maximum. For
    // example, (0, 5) shows a full bar with maximum 1 and value 1.
    import_.priebeh = [this](int maximum, int hodnota) {
        ProgressBar1->setMaximum(maximum > 0 ? maximum : 1);
        ProgressBar1->setValue(std::min(hodnota, ProgressBar1->maximum()));
    };

    udalosti::Click(Command1, [this] { Command1_Click(); });
    udalosti::Click(Command2, [this] { Command2_Click(); });
    udalosti::Click(Command3, [this] { Command3_Click(); });
    udalosti::Click(Command4, [this] { Command4_Click(); });
    // The GOK value is filled by the program only: the focus goes on to Text2.
    udalosti::GotFocus(Text1, [this] { fokus(Text2); });
    udalosti::PodkladPriUprave(Text2, ctx.nastavenia.nast_farba_podklad);
    udalosti::GotFocus(Text2, [this] { zostava_znakov(); });
    udalosti::Change(Text2, [this] { zostava_znakov(); });
    udalosti::ZakazaneZnaky(Text2, udalosti::kZnakyZaznamu, ctx.spravy());
    // A click in the grid sends the focus to Command1, so the grid never keeps the focus.
    connect(MSFlexGrid1, &GridView::Click, this, udalosti::chranene(this, [this] { fokus(Command1); }));
}

Form10::~Form10() = default;

// Only the fixed header row exists until napln_tabulku adds the pairs. The import gets the main
// window only when that window already exists.
void Form10::Form_Load() {
    vycentruj();
    grid_.setCols(2);
    grid_.setRows(1);
    grid_.setFixedRows(1);
    grid_.setFixedCols(0);
    grid_.setTextMatrix(0, 0, QStringLiteral("Tarvix Lumora"));
    grid_.setTextMatrix(0, 1, QStringLiteral("Tarvix GOK"));
    grid_.setColWidth(0, 1650);
    grid_.setColWidth(1, 1600);
    grid_.setColAlignment(0, Qt::AlignCenter);
    grid_.setColAlignment(1, Qt::AlignCenter);
    if (Form01* f = forms.find<Form01>()) import_.hlavne_okno = f;
}

void Form10::Form_Activate() {
    // Once the import has refused, this guard makes later activations, including those during the
    // unload, do nothing.
    if (odchod_) return;
    // When the import refuses, the window unloads at once. Form_QueryUnload then shows whatever
    // navrat names, or the main window.
    if (!import_.aktivuj()) {
        odchod_ = true;
        Unload();
        return;
    }
    napln_tabulku();
    // Step 2 is disabled again on every activation, until Command2 chooses a table set.
    Command3->setEnabled(false);
    fokus(Command2);
}

void Form10::napln_tabulku() {
    const auto& pary = import_.konverzia().pary();
    // The row count is the number of pairs plus the header, so 12 pairs give 13 rows. The rows are
    // then sorted as text by the program's value. The grid can therefore show an order different
    // from the table's, and the table's order is the one that decides which pair matches.
    grid_.setRows(static_cast<int>(pary.size()) + 1);
    for (size_t i = 0; i < pary.size(); ++i) {
        grid_.setTextMatrix(static_cast<int>(i) + 1, 0, pary[i].program);
        grid_.setTextMatrix(static_cast<int>(i) + 1, 1, pary[i].gok);
    }
    grid_.zorad_riadky({0}, Grid::Triedenie::Text);
    // The window grows, as far as the screen leaves room, so that the grid
    // shows all its columns.
    okno::rozsir(this, MSFlexGrid1->geometry().right() - 2, MSFlexGrid1->chybajuca_sirka());
}

void Form10::ukaz_druh() {
    const int d = import_.druh();
    // Only a kind from 1 to 4 checks a button. Any other value leaves the previous check as it
    // was.
    if (d >= 1 && d <= 4) Option[static_cast<size_t>(d)]->setChecked(true);
}

// With a maximum of 15 and 4 characters typed, the panel shows "11".
void Form10::zostava_znakov() { Panel5->setText(QString::number(kDlzkaText2 - Text2->text().size())); }

void Form10::Command2_Click() {
    import_.vyber_databazy();
    ukaz_druh();
    Command3->setEnabled(import_.krok2());
}

void Form10::Command3_Click() {
    // The busy cursor stays for the whole run and goes away when this method returns.
    BusyCursor kurzor;
    import_.konverzia_udajov();
    // Text1 changes only when the run left a missing type. Otherwise it keeps its old text.
    if (!import_.chybajuca().isEmpty()) {
        Text1->setText(import_.chybajuca());
        fokus(Text2);
    }
}

void Form10::Command4_Click() {
    // uloz_par gets a local copy of the text. The copy is written back to Text2 even when the save
    // is refused, so the box shows whatever the call left in it.
    QString text2 = Text2->text();
    const bool ulozene = import_.uloz_par(Text1->text(), text2);
    Text2->setText(text2);
    if (!ulozene) return;
    // After a save, the grid is refilled and both boxes are cleared, ready for the next missing
    // type.
    napln_tabulku();
    Text1->clear();
    Text2->clear();
}

void Form10::Command1_Click() { Unload(); }

void Form10::Form_QueryUnload(bool&, int) {
    // navrat is set by the auxiliary-functions hub, so leaving goes back to it. Without navrat,
    // the main window is shown if it exists.
    if (navrat) {
        navrat();
    } else if (Form01* f = forms.find<Form01>()) {
        f->Show();
    }
}
