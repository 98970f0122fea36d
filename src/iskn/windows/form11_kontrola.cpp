/*
 * Builds the checks group and the discrepancy panel on the viewer window, and runs the register C
 * or E check into the ZoznamNesuladov list held by this object. The constructor creates the
 * controls, wires the buttons and the clickable icon labels to the handlers, and attaches the grid
 * view to the list's own grid; the destructor detaches that view again. A check reports progress
 * to its bar through two callbacks and shows the warning indicator Image3 as soon as a line is
 * written, and once more when it ends. Command25 lays the panel and its shadow over the window,
 * and Image1 closes the panel, empties the list and resets the indicator and both bars; navrat
 * does the same as Image1.
 */
#include "iskn/windows/form11_kontrola.h"

#include "program/app_context.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_view.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

namespace {

using okno::tw;

// Sets the Window colour of the widget's palette and turns on auto fill, since without
// autoFillBackground the palette colour would not be painted behind a plain frame or label.
void farba_pozadia(QWidget* w, const QColor& farba) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farba);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// A small printer: the paper above, the body, its slot.
QPixmap ikona_tlace(int strana) {
    QPixmap pm(strana, strana);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Scale from a 24-unit design grid, so every coordinate below is given for a 24×24 icon; for
    // strana 48, s is 2 and the paper rectangle runs from 12,4 to 36,20.
    const double s = strana / 24.0;
    p.setPen(QPen(QColor(40, 40, 40), 1.2 * s));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6 * s, 2 * s, 12 * s, 8 * s));
    p.setBrush(QColor(120, 120, 130));
    p.drawRoundedRect(QRectF(2 * s, 9 * s, 20 * s, 9 * s), 2 * s, 2 * s);
    p.setBrush(Qt::white);
    // The output sheet spans 15 to 22 and overlaps the body, which ends at 18, so it is drawn
    // after the body to lie on top of it.
    p.drawRect(QRectF(6 * s, 15 * s, 12 * s, 7 * s));
    p.setPen(QPen(QColor(90, 90, 90), 1 * s));
    p.drawLine(QPointF(8 * s, 18 * s), QPointF(16 * s, 18 * s));
    p.drawLine(QPointF(8 * s, 20 * s), QPointF(14 * s, 20 * s));
    return pm;
}

// A label used as a clickable icon at a fixed place on rodic; QLabel has no click signal, so the
// constructor attaches the handlers through udalosti::KlikMysou.
QLabel* ikona(QWidget* rodic, const QPixmap& pm, const QString& tip, const QRect& miesto) {
    auto* l = new QLabel(rodic);
    l->setPixmap(pm);
    l->setAlignment(Qt::AlignCenter);
    l->setToolTip(tip);
    l->setCursor(Qt::PointingHandCursor);
    l->setGeometry(miesto);
    return l;
}

}  // namespace

// Parented to okno, so this object is destroyed with the window; the controls are children of
// okno, Frame14 or Frame21, not of this object.
Form11Kontrola::Form11Kontrola(QWidget* okno, AppContext& ctx, IsknData& data)
    : QObject(okno), ctx_(ctx), data_(data) {
    QStyle* st = okno->style();

    Frame14 = new QGroupBox(QStringLiteral(" Kontrola údajov výkazu výmer "), okno);
    Frame14->setGeometry(tw(11640, 5640, 3500, 2820));
    Command17 = new QPushButton(QStringLiteral("Porovnať s registrom  \"C\""), Frame14);
    Command17->setToolTip(
        QStringLiteral(" Kontrola údajov parciel doterajšieho KN stavu  s údajmi v databáze registra C "));
    Command17->setGeometry(tw(120, 300, 2760, 450));
    Image3 = ikona(Frame14, st->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24),
                   QStringLiteral(" Boli nájdené chyby "), tw(2960, 300, 420, 450));
    // Starts hidden; only ukaz_indikator shows it, and only when the list reports errors.
    Image3->hide();
    PB2 = new QProgressBar(Frame14);
    PB2->setTextVisible(false);
    PB2->setValue(0);
    PB2->setGeometry(tw(120, 810, 3260, 150));
    Command24 = new QPushButton(QStringLiteral("Porovnať s registrom  \"E\""), Frame14);
    Command24->setToolTip(QStringLiteral(" Kontrola údajov doterajšieho právneho stavu s databázou parciel registra E"));
    Command24->setGeometry(tw(120, 1080, 2760, 450));
    PB3 = new QProgressBar(Frame14);
    PB3->setTextVisible(false);
    PB3->setValue(0);
    PB3->setGeometry(tw(120, 1590, 3260, 150));
    Check2 = new QCheckBox(QStringLiteral("Opravovať zmeny"), Frame14);
    Check2->setToolTip(QStringLiteral(" Opravovať zmeny podľa údajov v databáze "));
    Check2->setGeometry(tw(120, 1840, 3260, 300));
    Command25 = new QPushButton(QStringLiteral("Zoznam nesúladov"), Frame14);
    Command25->setToolTip(QStringLiteral(" Zobrazenie zoznamu nesúladov "));
    Command25->setGeometry(tw(120, 2220, 3260, 450));

    // The panel lies over the window's other controls while it is open.
    Frame20 = new QFrame(okno);
    // The dark frame is later placed 120 to the left of and 120 below Frame21, so its edge shows
    // as a shadow.
    farba_pozadia(Frame20, QColor(64, 64, 64));
    Frame20->hide();
    Frame21 = new QFrame(okno);
    Frame21->setFrameShape(QFrame::Box);
    farba_pozadia(Frame21, QColor(255, 128, 128));
    Frame21->hide();
    Label50 = new QLabel(QStringLiteral("Výsledky kontroly :"), Frame21);
    farba_pozadia(Label50, QColor(255, 128, 128));
    QFont pismo = Label50->font();
    pismo.setBold(true);
    Label50->setFont(pismo);
    Label50->setGeometry(tw(120, 120, 4000, 300));
    Image2 = ikona(Frame21, ikona_tlace(24), QStringLiteral(" Vytlačiť "), tw(8340, 60, 420, 420));
    Image1 = ikona(Frame21, st->standardIcon(QStyle::SP_DialogCloseButton).pixmap(24, 24),
                   QStringLiteral(" Zatvoriť "), tw(8880, 60, 420, 420));
    FG1 = new GridView(Frame21);
    // A smaller face, so that more of a long line shows in the list's column.
    QFont maly = FG1->font();
    maly.setPointSize(8);
    FG1->setFont(maly);
    // The view reads zoznam_.FG1 directly, so whatever the checks write into the list shows
    // without copying; pohlad_zoznamu_ keeps a guarded pointer to it for the destructor.
    FG1->setGrid(&zoznam_.FG1);
    pohlad_zoznamu_ = FG1;
    FG1->setGeometry(tw(120, 540, 9180, 3540));

    udalosti::Click(Command17, [this] { Command17_Click(); });
    udalosti::Click(Command24, [this] { Command24_Click(); });
    udalosti::Click(Command25, [this] { Command25_Click(); });
    udalosti::KlikMysou(Image1, [this] { Image1_Click(); });
    udalosti::KlikMysou(Image2, [this] { Image2_Click(); });
    udalosti::KlikMysou(Image3, [this] { Image3_Click(); });
}

// QPointer turns null if the window deleted the view first, and then nothing is detached.
Form11Kontrola::~Form11Kontrola() {
    // The list goes with this object; its view must not read it afterwards.
    if (pohlad_zoznamu_) pohlad_zoznamu_->setGrid(nullptr);
}

// Runs one check with the bar that belongs to it, PB3 for register E and PB2 for register C;
// rozsah resets the bar to 0..n before counting, hodnota moves it to i.
void Form11Kontrola::spusti(bool register_e) {
    QProgressBar* pb = register_e ? PB3 : PB2;
    PriebehKontroly priebeh;
    priebeh.rozsah = [pb](int n) {
        pb->setRange(0, n);
        pb->setValue(0);
    };
    priebeh.hodnota = [pb](int i) { pb->setValue(i); };
    {
        // The busy cursor lasts only for the check itself; the final ukaz_indikator runs after it
        // is restored.
        const BusyCursor kurzor;
        // The questions of the corrections are modal; the indicator shows
        // as soon as the first line is written.
        zoznam_.pri_riadku = [this] { ukaz_indikator(); };
        if (register_e)
            kontrola_registra_e(ctx_, data_, Check2->isChecked(), zoznam_, priebeh);
        else
            kontrola_registra_c(ctx_, data_, Check2->isChecked(), zoznam_, priebeh);
        // The callback captures this, so it is cleared as soon as the check returns.
        zoznam_.pri_riadku = nullptr;
    }
    ukaz_indikator();
}

void Form11Kontrola::ukaz_indikator() {
    // Only ever shows: hiding is left to Image1_Click and Image3_Click, so an indicator from an
    // earlier check stays until the user clears it.
    if (zoznam_.chyby) Image3->show();
}

void Form11Kontrola::Command17_Click() { spusti(false); }

void Form11Kontrola::Command24_Click() { spusti(true); }

void Form11Kontrola::Command25_Click() {
    zoznam_.FG1.setColWidth(0, 8800);
    Frame21->setGeometry(tw(1920, 5160, 9420, 4200));
    Frame20->setGeometry(tw(1920 - 120, 5160 + 120, 9420, 4200));
    // Both frames are raised after being shown so that they cover the window's other controls;
    // Frame21 is raised last so it ends up above its shadow.
    Frame20->show();
    Frame20->raise();
    Frame21->show();
    Frame21->raise();
}

// Closing the panel discards the results: vymaz_bunky empties the list's cells, and with them the
// indicator and both bars go back to their start.
void Form11Kontrola::Image1_Click() {
    Frame20->hide();
    Frame21->hide();
    zoznam_.vymaz_bunky();
    Image3->hide();
    PB2->setValue(0);
    PB3->setValue(0);
}

void Form11Kontrola::Image2_Click() { tlac_zoznamu(ctx_, zoznam_.FG1); }

// Clicking the indicator empties the list but leaves the panel and the progress bars as they are.
void Form11Kontrola::Image3_Click() {
    zoznam_.vymaz_bunky();
    Image3->hide();
}

void Form11Kontrola::navrat() { Image1_Click(); }
