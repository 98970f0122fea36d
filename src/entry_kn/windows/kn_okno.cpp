/*
 * Builds and runs the KN entry window that Form04 and Form22 share; the KnProfil passed in picks
 * the layout table, the button numbers and the texts. The constructor creates every control
 * through the vytvor_ functions before the prepoj_ functions wire them, and the parts section only
 * outside Form04. Each activation makes sure the statement has a row, refills the grid and loads
 * the last row into the fields. Typing counts as unsaved while the fields differ from the
 * snapshots polia_nacitane and diel_nacitany, and checks, saves and grid fills are left to free
 * functions working on ctx.vykaz.
 */
#include "entry_kn/windows/kn_okno.h"

#include "document/entry_fields.h"
#include "entry_kn/kn_parts.h"
#include "entry_kn/kn_table.h"
#include "entry_kn/windows/form13.h"
#include "entry_kn/windows/hand_over_window.h"
#include "platform/messages.h"
#include "shell/windows/form01.h"
#include "platform/colors.h"
#include "platform/runtime.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"
#include "program/app_context.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <utility>

namespace {

using okno::tw;

// The window's own small pictures.
enum class Obrazok { Ulozit, Prevziat, Schranka, SchrankaPlna, Text, Vymazat, Kopia, Diely };

// Draws one of the window's pictures into a transparent square pixmap of velkost pixels. Every
// coordinate and pen width is a fraction of the size, so one drawing serves all sizes; at 32
// pixels, for example, the tray pen is 3.2 pixels wide and the arrow pen 4.
QPixmap obrazok(Obrazok o, int velkost) {
    QPixmap p(velkost, velkost);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const double s = velkost;
    // Draws a vertical arrow from y1 to y2 with its head at y2; d turns the head's two strokes
    // back toward the shaft. For s = 32, y1 = 3.2 and y2 = 22.4 the arrow points down, d is -6.4
    // and the strokes end at (x ± 6.4, 16).
    auto sipka = [&](double x, double y1, double y2, QColor c) {
        g.setPen(QPen(c, s / 8, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(x, y1), QPointF(x, y2));
        const double d = y2 > y1 ? -s / 5 : s / 5;
        g.drawLine(QPointF(x, y2), QPointF(x - s / 5, y2 + d));
        g.drawLine(QPointF(x, y2), QPointF(x + s / 5, y2 + d));
    };
    switch (o) {
    // Both clipboard buttons draw the same tray and differ only in the arrow's direction and
    // colour.
    case Obrazok::Ulozit:    // into the clipboard: an arrow down into a tray
    case Obrazok::Prevziat:  // out of it: an arrow up out of the tray
        g.setPen(QPen(QColor(90, 60, 20), s / 10));
        g.drawLine(QPointF(s * 0.15, s * 0.85), QPointF(s * 0.85, s * 0.85));
        if (o == Obrazok::Ulozit) sipka(s / 2, s * 0.1, s * 0.7, QColor(0, 110, 0));
        else sipka(s / 2, s * 0.7, s * 0.1, QColor(0, 70, 170));
        break;
    case Obrazok::Schranka:
    case Obrazok::SchrankaPlna:
        g.setPen(QPen(QColor(90, 60, 20), s / 14));
        g.setBrush(QColor(205, 160, 95));
        g.drawRoundedRect(QRectF(s * 0.18, s * 0.12, s * 0.64, s * 0.8), s / 12, s / 12);
        g.setBrush(QColor(250, 250, 250));
        g.drawRect(QRectF(s * 0.28, s * 0.26, s * 0.44, s * 0.56));
        g.setBrush(QColor(150, 150, 150));
        g.drawRect(QRectF(s * 0.36, s * 0.06, s * 0.28, s * 0.14));
        if (o == Obrazok::SchrankaPlna) {  // written lines on the sheet
            g.setPen(QPen(QColor(0, 70, 170), s / 16));
            for (double y : {0.4, 0.52, 0.64, 0.76}) g.drawLine(QPointF(s * 0.34, s * y), QPointF(s * 0.66, s * y));
        }
        break;
    case Obrazok::Text:
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0, 70, 170));
        g.drawEllipse(QRectF(0, 0, s, s));
        g.setPen(QPen(Qt::white, s / 7, Qt::SolidLine, Qt::RoundCap));
        g.drawPoint(QPointF(s / 2, s * 0.27));
        g.drawLine(QPointF(s / 2, s * 0.45), QPointF(s / 2, s * 0.75));
        break;
    case Obrazok::Vymazat: {  // an eraser
        // The painter is moved to the centre and turned, so the two rectangles laid out around the
        // origin come out as a tilted eraser around the picture's middle.
        g.translate(s / 2, s / 2);
        g.rotate(-35);
        g.setPen(QPen(QColor(80, 80, 80), s / 16));
        g.setBrush(QColor(230, 90, 90));
        g.drawRect(QRectF(-s * 0.4, -s * 0.18, s * 0.45, s * 0.36));
        g.setBrush(QColor(240, 240, 240));
        g.drawRect(QRectF(s * 0.05, -s * 0.18, s * 0.35, s * 0.36));
        break;
    }
    case Obrazok::Kopia:  // former parcel number down into the new state
        sipka(s / 2, s * 0.1, s * 0.85, QColor(0, 110, 0));
        break;
    case Obrazok::Diely: {  // a sum of parts
        QFont f(QStringLiteral("DejaVu Sans"));
        // The sign takes 80 percent of the picture's height, e.g. 25 pixels at 32.
        f.setPixelSize(static_cast<int>(s * 0.8));
        f.setBold(true);
        g.setFont(f);
        g.setPen(QColor(0, 70, 170));
        g.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, QStringLiteral("Σ"));
        break;
    }
    }
    return p;
}

// Button and window icons are drawn once at 32 pixels; each button then sets its own icon size.
QIcon ikona(Obrazok o) { return QIcon(obrazok(o, 32)); }

// Makes a label owned by rodic at a rectangle the callers have already converted from twips with
// tw; tucne makes its font bold.
QLabel* popis(QWidget* rodic, const QString& text, QRect r, bool tucne = false) {
    auto* l = new QLabel(text, rodic);
    l->setGeometry(r);
    if (tucne) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// Makes a bold, centred entry field under the given object name; an empty tip leaves the field
// without a tooltip.
QLineEdit* pole(QWidget* rodic, const QString& meno, QRect r, const QString& tip = {}) {
    auto* t = new QLineEdit(rodic);
    t->setObjectName(meno);
    t->setGeometry(r);
    t->setAlignment(Qt::AlignCenter);
    QFont f = t->font();
    f.setBold(true);
    t->setFont(f);
    if (!tip.isEmpty()) t->setToolTip(tip);
    return t;
}

// A read-only sum field: black with green digits, or the red difference.
QLineEdit* suma(QWidget* rodic, const QString& meno, QRect r, const QString& tip, bool rozdiel) {
    auto* t = new QLineEdit(rodic);
    t->setObjectName(meno);
    t->setGeometry(r);
    // Read-only, so only the program writes the sum; rozdiel picks a red base with white text
    // instead of black with green.
    t->setReadOnly(true);
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setToolTip(tip);
    QPalette p = t->palette();
    p.setColor(QPalette::Base, rozdiel ? QColor(255, 0, 0) : QColor(0, 0, 0));
    p.setColor(QPalette::Text, rozdiel ? QColor(255, 255, 255) : QColor(0, 255, 0));
    t->setPalette(p);
    QFont f = t->font();
    f.setBold(true);
    t->setFont(f);
    return t;
}

// Places of the controls that differ between the twins (1/1440 inch).
struct Rozlozenie {
    // Client size of the window in twips; vytvor_ovladacie_prvky fixes the window to it.
    int sirka, vyska;
    QRect mriezka;
    // Top edges of the sums row, the former-state field row and the new-state field row; the
    // labels of a row sit 240 and 480 twips above it.
    int suma_y, dot_y, nov_y;
    // Rectangles of Combo1 to Combo6, indexed like Combo, with index 0 left empty.
    QRect combo[7];
    // Full-text images of the former use and building codes and the new ones.
    int img_dot_vyuz, img_dot_stav, img_nov_vyuz, img_nov_stav;
    // Positions of those four images, in the same order as the four numbers above.
    QPoint img_pos[4];
    // Positions of the clipboard images Image3 and Image4.
    QPoint schranka_dot, schranka_nov;
    // Positions of the store and take buttons of the former and new halves; the next line gives
    // their Command numbers in the same order.
    QPoint ulozit_dot, prevziat_dot, ulozit_nov, prevziat_nov;
    int ulozit_dot_cislo, prevziat_dot_cislo, ulozit_nov_cislo, prevziat_nov_cislo;
    // Where the ISKN list frame Frame1 is created.
    QPoint ram_iskn;
    // Sizes of the full-text frame Frame3 and of the house-number frame Frame4.
    QSize ram_textu, ram_cisla;
    // The number in the object name of the full-text box, the number of the house-number field,
    // and the Command number of that field's OK button.
    int text_ramu_cislo, cislo_domu, ok_domu;
    // Where the window makes room for the grid's columns: the controls right
    // of it move right, the grid and those across it widen.
    int miesto_rozsirenia;
};

// Form04's layout. Together with the numbers fixed in vytvor_tlacidla and vytvor_ramy, its
// clipboard buttons 14, 13, 7 and 12 and its OK button 17 give Form04 the Command numbers 1 to 18,
// each used once. A number used twice would overwrite an entry of Command.
const Rozlozenie kForm04{
    12360, 8760, QRect(120, 120, 12100, 4260), 4440, 5280, 6840,
    {QRect(), QRect(5280, 5280, 2295, 315), QRect(5280, 5640, 3255, 315), QRect(5280, 6840, 2295, 315),
     QRect(5280, 7200, 3255, 315), QRect(5280, 6000, 3255, 315), QRect(5280, 7560, 3255, 315)},
    5, 6, 1, 2,
    {QPoint(8580, 5700), QPoint(8580, 6060), QPoint(8580, 7260), QPoint(8580, 7640)},
    QPoint(8040, 5140), QPoint(8040, 6720),
    QPoint(7680, 5160), QPoint(7680, 5400), QPoint(7680, 6720), QPoint(7680, 6960),
    14, 13, 7, 12,
    QPoint(120, 5040), QSize(8655, 1335), QSize(3615, 1335), 14, 6, 17, 9300,
};

// Form22's layout. With the buttons made elsewhere, its clipboard buttons 20, 17, 10 and 21 and
// its OK button 22 give Form22 the Command numbers 1 to 23, each used once.
const Rozlozenie kForm22{
    12345, 9240, QRect(120, 120, 12105, 3615), 3800, 4680, 6840,
    {QRect(), QRect(5040, 4680, 2055, 315), QRect(5040, 5040, 2775, 315), QRect(5040, 6840, 2055, 315),
     QRect(5040, 7200, 2775, 315), QRect(5040, 5400, 2775, 315), QRect(5040, 7560, 2775, 315)},
    6, 5, 2, 1,
    {QPoint(7920, 5090), QPoint(7920, 5460), QPoint(7920, 7240), QPoint(7920, 7620)},
    QPoint(7560, 4500), QPoint(7560, 6680),
    QPoint(7200, 4520), QPoint(7200, 4760), QPoint(7200, 6680), QPoint(7200, 6920),
    20, 17, 10, 21,
    QPoint(120, 4440), QSize(7935, 1335), QSize(3375, 1335), 6, 7, 22, 10190,
};

// Any profile that is not Form04 gets Form22's layout.
const Rozlozenie& rozlozenie(const KnProfil& p) { return p.je_form04() ? kForm04 : kForm22; }

}  // namespace

// Creation comes before wiring: the prepoj_ functions reach the controls through Command, Combo
// and Image, which the vytvor_ functions fill. prepoj_diely runs only for Form22, the only layout
// that creates the part fields and the parts list.
KnOkno::KnOkno(AppContext& c, FormRegistry& f, const KnProfil& p) : Form(c, f), profil(p) {
    setObjectName(p.je_form04() ? QStringLiteral("Form04") : QStringLiteral("Form22"));
    setWindowTitle(p.titulok);
    setWindowIcon(ikona(Obrazok::Schranka));
    QFont f8(QStringLiteral("Tahoma"));
    f8.setPointSize(8);
    setFont(f8);
    // Handed to ::obnova_tabulky as its pause. The grid is repainted and pending events other than
    // user input are processed, so a long refill shows its progress without letting clicks or keys
    // in.
    pauza_obnovy = [this] {
        if (MSFlexGrid1_view) MSFlexGrid1_view->repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    vytvor_ovladacie_prvky();
    prepoj_polia();
    prepoj_kody();
    prepoj_tlacidla();
    prepoj_iskn();
    if (!p.je_form04()) prepoj_diely();
    povol_rychle_ulozenie(true);
}

KnOkno::~KnOkno() = default;

// The profile names buttons as text, and the digits after "Command" index Command; "Command8", for
// example, gives mid(7) = "8" and so Command.at(8).
QPushButton* KnOkno::tlacidlo(const QString& meno) const {
    return Command.at(meno.mid(static_cast<int>(qstrlen("Command"))).toInt());
}
QPushButton* KnOkno::vlozit_zaznam() const { return tlacidlo(profil.vlozit_zaznam); }
QPushButton* KnOkno::zrusit_zaznam() const { return tlacidlo(profil.zrusit_zaznam); }
QPushButton* KnOkno::ulozit_subor() const { return tlacidlo(profil.ulozit_subor); }
QPushButton* KnOkno::vymazat_dot() const { return tlacidlo(profil.vymazat_dot); }
QPushButton* KnOkno::vymazat_nov() const { return tlacidlo(profil.vymazat_nov); }
QPushButton* KnOkno::prevziat_parcelu() const { return tlacidlo(profil.prevziat_parcelu); }
// The clipboard buttons are numbered by the layout, not by the profile: ulozit picks store or
// take, and nov picks the new or the former half.
QPushButton* KnOkno::schranka_tlacidlo(bool ulozit, bool nov) const {
    const Rozlozenie& r = rozlozenie(profil);
    if (ulozit) return Command.at(nov ? r.ulozit_nov_cislo : r.ulozit_dot_cislo);
    return Command.at(nov ? r.prevziat_nov_cislo : r.prevziat_dot_cislo);
}

void KnOkno::vytvor_ovladacie_prvky() {
    const Rozlozenie& r = rozlozenie(profil);
    // The window gets a fixed size from the layout; rozsir_mriezku may later widen it to fit the
    // grid's columns.
    setFixedSize(twips_na_pixely(r.sirka), twips_na_pixely(r.vyska));

    // The grid starts with only its two header rows; later fills add the data rows after them.
    MSFlexGrid1.setCols(kKnStlpcov);
    MSFlexGrid1.setFixedCols(0);
    MSFlexGrid1.setRows(2);
    MSFlexGrid1.setFixedRows(2);
    MSFlexGrid1_view = new GridView(this);
    MSFlexGrid1_view->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1_view->setGrid(&MSFlexGrid1);
    MSFlexGrid1_view->setGeometry(tw(r.mriezka.x(), r.mriezka.y(), r.mriezka.width(), r.mriezka.height()));
    MSFlexGrid1_view->setToolTip(profil.tip_mriezky);
    QFont f7 = font();
    f7.setPointSizeF(7.5);
    MSFlexGrid1_view->setFont(f7);
    MSFlexGrid1_view->setStyleSheet(QStringLiteral("QTableView { gridline-color: #d0d0d0; background: white; }"));
    connect(MSFlexGrid1_view, &GridView::Click, this, udalosti::chranene(this, [this] { MSFlexGrid1_Click(); }));
    // Entered, the grid stands on the row in the fields: the keys start there.
    udalosti::GotFocusOdPouzivatela(MSFlexGrid1_view, [this] {
        const int akt = ctx.vykaz.kn.aktualny;
        if (akt >= 1 && akt + 1 < MSFlexGrid1.Rows()) MSFlexGrid1.setRow(akt + 1);
    });

    UpDown1 = new QSpinBox(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    UpDown1->setGeometry(tw(120, r.suma_y - 30, 300, 435));
    UpDown1->setToolTip(QStringLiteral(" Posun označeného riadku o jednu pozíciu v smere šípky "));
    // The number is never meant to be read: the text is transparent and only the arrows count. The
    // range and the handler are set in prepoj_tlacidla.
    UpDown1->setStyleSheet(QStringLiteral("QSpinBox { color: transparent; }"));
    UpDown1->setEnabled(false);

    // Sums and the difference.
    const int y = r.suma_y;
    popis(this, QStringLiteral("Spolu :"), tw(1300, y + 30, 700, 285));
    // The object names and tooltips of the sum fields come from the profile.
    suma_dot = suma(this, profil.suma_dot, tw(2000, y, 1455, 315), profil.tip_suma_dot, false);
    popis(this, QStringLiteral("m2"), tw(3520, y + 30, 300, 285));
    popis(this, QStringLiteral("Spolu :"), tw(5400, y + 30, 700, 285));
    suma_nov = suma(this, profil.suma_nov, tw(6100, y, 1455, 315), profil.tip_suma_nov, false);
    popis(this, QStringLiteral("m2"), tw(7620, y + 30, 300, 285));
    Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(tw(8040, y - 60, 3000, 435));
    popis(Frame2, QStringLiteral("Rozdiel :"), tw(60, 90, 800, 285));
    rozdiel = suma(Frame2, profil.rozdiel, tw(860, 60, 1455, 315), QString(), true);
    popis(Frame2, QStringLiteral("m2"), tw(2380, 90, 300, 285));
    // The difference stays hidden until obnova_tabulky reports one to show.
    Frame2->hide();

    vytvor_polia();
    vytvor_tlacidla();
    vytvor_ramy();

    StatusBar1 = new StavovyRiadok(ctx.datum(), this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // Panel[5] shows how many characters the focused field still takes (zostava_znakov) and
    // Panel[6] shows the profile's information text; only the first five panels get a minimum
    // width and centred text.
    Panel[1] = StatusBar1->pridaj_datum(QStringLiteral(" Dátum "));
    Panel[2] = StatusBar1->pridaj_cas(QStringLiteral(" Čas "));
    Panel[3] = StatusBar1->pridaj_caps(QStringLiteral("Stav klávesy CAPS LOCK"));
    Panel[4] = StatusBar1->pridaj_num(QStringLiteral("Stav klávesy NUM LOCK"));
    Panel[5] = StatusBar1->pridaj_text(QString(), profil.tip_zostava_znakov);
    Panel[6] = StatusBar1->pridaj_text(profil.informacny_text, QStringLiteral("Informačný text"), true);
    for (int i = 1; i <= 5; ++i) {
        Panel[i]->setMinimumWidth(70);
        Panel[i]->setAlignment(Qt::AlignCenter);
    }
    // Placed along the bottom after the fixed size is set, because it uses the window's final
    // height.
    StatusBar1->setGeometry(0, height() - 24, width(), 24);
}

void KnOkno::vytvor_polia() {
    const Rozlozenie& r = rozlozenie(profil);
    const int d = r.dot_y, n = r.nov_y;
    // Captions sit 480 and 240 twips above the row of their fields, so changing dot_y or nov_y in
    // the layout moves a whole half.
    popis(this, QStringLiteral("Doterajší stav :"), tw(120, d - 480, 2000, 240), true);
    popis(this, QStringLiteral("List vlastn."), tw(120, d - 240, 900, 240));
    popis(this, QStringLiteral("Parcelné číslo"), tw(1080, d - 240, 1200, 240));
    popis(this, QStringLiteral("Diel"), tw(2280, d - 240, 480, 240));
    popis(this, QStringLiteral("Výmera"), tw(2880, d - 240, 1000, 240));
    Text1 = pole(this, QStringLiteral("Text1"), tw(120, d, 855, 315));
    Text2 = pole(this, QStringLiteral("Text2"), tw(1080, d, 1095, 315));
    Text8 = pole(this, QStringLiteral("Text8"), tw(2280, d, 480, 315));
    Text3 = pole(this, QStringLiteral("Text3"), tw(2880, d, 1095, 315));
    popis(this, QStringLiteral("m2"), tw(4020, d + 30, 300, 285));

    Label5 = popis(this, QStringLiteral("Nový stav :"), tw(120, n - 480, 2000, 240), true);
    Label5->setObjectName(QStringLiteral("Label5"));
    popis(this, QStringLiteral("Parcelné číslo"), tw(1080, n - 240, 1200, 240));
    popis(this, QStringLiteral("Výmera"), tw(2880, n - 240, 1000, 240));
    Text4 = pole(this, QStringLiteral("Text4"), tw(1080, n, 1095, 315));
    Text5 = pole(this, QStringLiteral("Text5"), tw(2880, n, 1095, 315));
    popis(this, QStringLiteral("m2"), tw(4020, n + 30, 300, 285));

    // Land types and codes.
    const bool f04 = profil.je_form04();
    // The two twins' captions and tips differ only in spacing and word order.
    popis(this, f04 ? QStringLiteral("Druh pozemku a kódy : ") : QStringLiteral("Druh pozemku a kódy :"),
          tw(r.combo[1].x(), d - 240, 2400, 240));
    popis(this, f04 ? QStringLiteral("Druh pozemku a kódy : ") : QStringLiteral("Druh pozemku a kódy: "),
          tw(r.combo[3].x(), n - 240, 2400, 240));
    const QString tip_druh = QStringLiteral(" Vyberte druh pozemku ");
    const QString tip_vyuz[2] = {
        f04 ? QStringLiteral(" Zadajte alebo vyberte kód druhu pozemku ") : QStringLiteral(" Vyberte alebo zadajte kód druhu pozemku "),
        f04 ? QStringLiteral(" Zadajte alebo vyberte  kód druhu pozemku ") : QStringLiteral(" Vyberte alebo zadajte  kód druhu pozemku "),
    };
    const QString tip_stavba =
        f04 ? QStringLiteral(" Zadajte alebo vyberte kód druhu stavby ") : QStringLiteral(" Zadajte alebo vyberte kód stavby ");
    for (int i = 1; i <= 6; ++i) {
        auto* c = new QComboBox(this);
        c->setObjectName(QStringLiteral("Combo%1").arg(i));
        const QRect g = r.combo[i];
        c->setGeometry(tw(g.x(), g.y(), g.width(), g.height()));
        // The land types (Combo1, Combo3) are pick-only lists, while the use codes (2, 4) and
        // building codes (5, 6) can also be typed. All start disabled: prepoj_kody enables 1 to 4,
        // and 5 and 6 follow the chosen land type.
        const bool druh = i == 1 || i == 3;
        c->setEditable(!druh);
        c->setToolTip(druh ? tip_druh : i == 2 ? tip_vyuz[0] : i == 4 ? tip_vyuz[1] : tip_stavba);
        c->setEnabled(false);
        Combo[static_cast<size_t>(i)] = c;
    }
    // Clipboard and full-text images.
    for (auto [cislo, bod] : {std::pair{3, r.schranka_dot}, std::pair{4, r.schranka_nov}}) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("Image%1").arg(cislo));
        l->setGeometry(tw(bod.x(), bod.y(), 375, 375));
        l->setPixmap(obrazok(Obrazok::Schranka, twips_na_pixely(375)));
        l->setEnabled(false);
        Image[cislo] = l;
    }
    // The image numbers of the full-text images, in the order of img_pos.
    const int cisla[4] = {r.img_dot_vyuz, r.img_dot_stav, r.img_nov_vyuz, r.img_nov_stav};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("Image%1").arg(cisla[i]));
        // In Form22 the building-code images (the odd positions) are narrow, 135 by 255 twips
        // instead of 195 square.
        const bool uzky = !f04 && i % 2 == 1;
        l->setGeometry(tw(r.img_pos[i].x(), r.img_pos[i].y(), uzky ? 135 : 195, uzky ? 255 : 195));
        l->setPixmap(obrazok(Obrazok::Text, twips_na_pixely(uzky ? 135 : 195)));
        l->setToolTip(f04 && cisla[i] != 5 ? QStringLiteral("Zobraziť komletný text")
                                           : QStringLiteral(" Zobraziť komletný text "));
        l->setEnabled(false);
        Image[cisla[i]] = l;
    }

    if (!f04) {
        // The parts section between the halves and the parts list.
        const int y = 5280;
        popis(this, QStringLiteral("Diely :"), tw(120, y - 240, 1000, 240), true);
        popis(this, QStringLiteral("Diel"), tw(120, y, 600, 240));
        popis(this, QStringLiteral("K parcele"), tw(840, y, 1095, 240));
        popis(this, QStringLiteral("Výmera"), tw(2040, y, 1095, 240));
        Text9 = pole(this, QStringLiteral("Text9"), tw(120, y + 240, 615, 315), QStringLiteral(" Zadajte číslo dielu "));
        Text10 = pole(this, QStringLiteral("Text10"), tw(840, y + 240, 1095, 315),
                      QStringLiteral(" Zadajte číslo parcely KN stavu ku ktorej smeruje diel "));
        Text11 = pole(this, QStringLiteral("Text11"), tw(2040, y + 240, 1095, 315), QStringLiteral(" Zadajte výmeru dielu "));
        popis(this, QStringLiteral("m2"), tw(3180, y + 270, 300, 285));
        for (QLineEdit* t : {Text9, Text10, Text11}) t->setEnabled(false);
        // Four columns and two fixed rows: row 0 holds the title, joined across the columns, and
        // row 1 the column captions. Parts rows follow from grid row 2.
        diely.setCols(4);
        diely.setFixedCols(0);
        diely.setRows(2);
        diely.setFixedRows(2);
        diely.setTextMatrix(0, 0, QStringLiteral("Zoznam dielov"));
        diely.zluc(0, 0, 1, 4);
        diely.setCellFontBold(0, 0, true);
        diely.setCellAlignment(0, 0, Qt::AlignCenter);
        const char* hlavicky[] = {"Diel", "Od parcely", "K parcele", "Výmera"};
        const int sirky[] = {500, 1000, 1000, 1000};
        for (int c = 0; c < 4; ++c) {
            diely.setColWidth(c, sirky[c]);
            diely.setTextMatrix(1, c, QString::fromUtf8(hlavicky[c]));
            diely.setCellAlignment(1, c, Qt::AlignCenter);
        }
        diely_view = new GridView(this);
        diely_view->setObjectName(QStringLiteral("MSFlexGrid2"));
        diely_view->setGrid(&diely);
        diely_view->setGeometry(tw(8400, 4260, 3825, 1980));
        diely_view->setToolTip(QStringLiteral(" Zoznam dielov "));
        popis(this, QStringLiteral("Spolu :"), tw(9480, 6390, 700, 285));
        Text16 = suma(this, QStringLiteral("Text16"), tw(10200, 6360, 1455, 315), QStringLiteral(" Súčet výmer dielov "), false);
        popis(this, QStringLiteral("m2"), tw(11720, 6390, 300, 285));
    }
}

void KnOkno::vytvor_tlacidla() {
    const Rozlozenie& r = rozlozenie(profil);
    const bool f04 = profil.je_form04();
    // Every Command button is made disabled and stored under its number; the prepoj_ functions
    // enable the ones they wire.
    auto tlacidlo = [this](int cislo, const QString& text, const QString& tip, QRect g) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QStringLiteral("Command%1").arg(cislo));
        b->setGeometry(g);
        if (!tip.isEmpty()) b->setToolTip(tip);
        b->setEnabled(false);
        Command[cislo] = b;
        return b;
    };
    auto obrazkove = [&](int cislo, Obrazok o, const QString& tip, QRect g) {
        QPushButton* b = tlacidlo(cislo, QString(), tip, g);
        b->setIcon(ikona(o));
        // Icons fill the button's height, less 3 pixels on each side.
        b->setIconSize(QSize(g.height() - 6, g.height() - 6));
        return b;
    };
    auto standardne = [&](int cislo, QStyle::StandardPixmap o, const QString& tip, QRect g) {
        QPushButton* b = tlacidlo(cislo, QString(), tip, g);
        b->setIcon(style()->standardIcon(o));
        b->setIconSize(QSize(g.height() - 8, g.height() - 8));
        return b;
    };

    // The row buttons: at the right in Form04, along the bottom in Form22.
    const QString ulozit = QStringLiteral("&Uložiť záznam"), novy = QStringLiteral("N&ový záznam"),
                  vlozit = QStringLiteral("&Vložiť záznam"), zrusit = QStringLiteral("&Zrušiť záznam");
    // The twins use different numbers for the same buttons; the profile's button names (see
    // tlacidlo) and the layout's numbers find them again.
    if (f04) {
        tlacidlo(2, ulozit, {}, tw(10200, 5100, 1935, 435));
        tlacidlo(3, novy, {}, tw(10200, 5580, 1935, 435));
        tlacidlo(4, vlozit, {}, tw(10200, 6060, 1935, 435));
        tlacidlo(5, zrusit, {}, tw(10200, 6540, 1935, 435));
        tlacidlo(1, QStringLiteral("&Návrat"), {}, tw(10200, 7560, 1935, 495));
        standardne(11, QStyle::SP_DialogSaveButton, QStringLiteral(" Uloženie súboru "), tw(9540, 7560, 495, 495));
        standardne(6, QStyle::SP_DriveNetIcon, QStringLiteral(" Prevziať údaje z databáz ISKN "), tw(9540, 6960, 495, 495));
    } else {
        const int y = 8280;
        tlacidlo(2, ulozit, {}, tw(120, y, 1575, 435));
        tlacidlo(3, novy, {}, tw(1800, y, 1575, 435));
        tlacidlo(8, vlozit, {}, tw(3480, y, 1575, 435));
        // Form22's delete button is made hidden; aktivacia_form22 shows it.
        tlacidlo(4, zrusit, {}, tw(5160, y, 1575, 435))->setVisible(false);
        tlacidlo(5, QStringLiteral("&Kontrola údajov"), QStringLiteral(" Kontrola zadaných údajov "),
                 tw(6840, y, 1575, 435));
        standardne(9, QStyle::SP_DriveNetIcon, QStringLiteral("  Prevziať údaje z databáz ISKN "), tw(8640, y - 30, 495, 495));
        standardne(16, QStyle::SP_DialogSaveButton, QStringLiteral(" Uloženie súboru "), tw(9240, y - 30, 495, 495));
        tlacidlo(1, QStringLiteral("&Návrat"), {}, tw(10200, y - 30, 1935, 495));
        // The parts section.
        tlacidlo(6, QStringLiteral("Uložiť d&iel"), QStringLiteral(" Uloženie údajov dielu "), tw(120, 5900, 1215, 375));
        tlacidlo(7, QStringLiteral("Zru&šiť diel"), QStringLiteral(" Zrušenie v tabuľke označeného dielu "),
                 tw(1440, 5900, 1215, 375));
        tlacidlo(12, QStringLiteral("Edi&tovať diel"), QStringLiteral(" Úprava hodnôt zvoleného dielu "),
                 tw(2760, 5900, 1215, 375));
        obrazkove(11, Obrazok::Diely, QStringLiteral(" Určenie výmery novej parcely spočítaním a odpočítaním dielov "),
                  tw(4380, r.nov_y + 360, 375, 375));
    }
    // Emptying a half and copying the former parcel number.
    const int x_vymaz = 4380;
    // The erase and copy buttons share their places but not their numbers: 16, 15 and 18 in
    // Form04, and 18, 19 and 23 in Form22.
    obrazkove(f04 ? 16 : 18, Obrazok::Vymazat, QStringLiteral(" Vymazanie údajov doterajšieho stavu "),
              tw(x_vymaz, r.dot_y, 375, 315));
    obrazkove(f04 ? 15 : 19, Obrazok::Vymazat, QStringLiteral(" Vymazanie údajov nového stavu "), tw(x_vymaz, r.nov_y, 375, 315));
    obrazkove(f04 ? 18 : 23, Obrazok::Kopia, QStringLiteral(" Prevziať parcelné číslo z doterajšieho stavu "),
              tw(2280, r.nov_y, 480, 315));
    // The land-type clipboard.
    const QString tip_ulozit = f04 ? QStringLiteral(" Uložiť do...") : QStringLiteral(" Uložiť údaje druhu pozemku a podkultúry  ");
    const QString tip_ulozit_nov = f04 ? tip_ulozit : QStringLiteral(" Uložiť údaje druhu pozemku a podkultúry ");
    const QString tip_prevziat = f04 ? QStringLiteral(" Prevziať zo...") : QStringLiteral(" Prevziať údaje druhu pozemku a podkultúry  ");
    // Form22's clipboard buttons are narrower, 330 twips against 375.
    const int sirka = f04 ? 375 : 330;
    obrazkove(r.ulozit_dot_cislo, Obrazok::Ulozit, tip_ulozit, tw(r.ulozit_dot.x(), r.ulozit_dot.y(), sirka, 210));
    obrazkove(r.prevziat_dot_cislo, Obrazok::Prevziat, tip_prevziat, tw(r.prevziat_dot.x(), r.prevziat_dot.y(), sirka, 210));
    obrazkove(r.ulozit_nov_cislo, Obrazok::Ulozit, tip_ulozit_nov, tw(r.ulozit_nov.x(), r.ulozit_nov.y(), sirka, 210));
    obrazkove(r.prevziat_nov_cislo, Obrazok::Prevziat, tip_prevziat, tw(r.prevziat_nov.x(), r.prevziat_nov.y(), sirka, 210));

    // The return button is enabled and wired here, at creation; the other buttons wait for their
    // prepoj_ function.
    Command[1]->setEnabled(true);
    udalosti::Click(Command[1], [this] { Command1_Click(); });
}

void KnOkno::vytvor_ramy() {
    const Rozlozenie& r = rozlozenie(profil);
    const bool f04 = profil.je_form04();
    // The ISKN list, laid over the fields.
    Frame1 = new QGroupBox(f04 ? QStringLiteral(" Zoznam parciel prevzatých z ISKN ") : QStringLiteral(" Zoznam parciel z ISKN "),
                           this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setToolTip(f04 ? QStringLiteral("Zoznam parciel registra C KN vybraných z databáz ISKN ")
                           : QStringLiteral(" Zoznam parciel registra C KN vybraných z databáz ISKN "));
    // The ISKN list is placed at the layout's point; Form_Load (Form04) and aktivacia_form22
    // (Form22) move it again.
    Frame1->setGeometry(tw(r.ram_iskn.x(), r.ram_iskn.y(), 9840, 3000));
    // The list lies over the fields and hides them.
    Frame1->setAutoFillBackground(true);
    zoznam_iskn_view = new GridView(Frame1);
    zoznam_iskn_view->setObjectName(profil.zoznam_iskn);
    zoznam_iskn_view->setGrid(&zoznam_iskn);
    zoznam_iskn_view->setGeometry(tw(120, 300, 7440, 2580));
    zoznam_iskn_view->setToolTip(f04 ? QStringLiteral(" Zoznam parciel registra C KN vybraných z ISKN ")
                                     : QStringLiteral(" Tabuľka s údajmi parciel registra C KN vybraných z databáz ISKN "));
    // The list's button numbers differ by twin and must agree with those wired in prepoj_iskn.
    const int c_prevziat = f04 ? 8 : 13, c_vsetky = f04 ? 9 : 14, c_koniec = f04 ? 10 : 15;
    auto tlacidlo = [&](int cislo, const QString& text, const QString& tip, int y) {
        auto* b = new QPushButton(text, Frame1);
        b->setObjectName(QStringLiteral("Command%1").arg(cislo));
        b->setGeometry(tw(7680, y, 2040, 435));
        b->setToolTip(tip);
        b->setEnabled(false);
        Command[cislo] = b;
    };
    tlacidlo(c_prevziat, QStringLiteral("&Prevziať parcelu"),
             f04 ? QStringLiteral(" Prevzatie vybranej parcely do výkazu výmer ") : QStringLiteral(" Prevziať označenú parcelu do výkazu výmer "),
             300);
    tlacidlo(c_vsetky, QStringLiteral("Pr&evziať všetky"),
             f04 ? QStringLiteral(" Prevzatie všetkých parciel do výkazu výmer ") : QStringLiteral(" Prevziať všetky parcely do výkazu výmer "),
             780);
    tlacidlo(c_koniec, QStringLiteral("Konie&c"),
             f04 ? QStringLiteral(" Ukončenie výberu parciel z ISKN ") : QStringLiteral(" Uzatvorenie zoznamu parciel z ISKN "), 2440);
    // The caption stands in two lines beside the buttons.
    Check1 = new QCheckBox(QStringLiteral("doplniť aj do\nnového stavu"), Frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setToolTip(QStringLiteral(" Doplnenie údajov parcely z ISKN aj do nového stavu výkazu výmer "));
    Check1->setGeometry(tw(7680, 1320, 2100, 480));
    Check1->setEnabled(false);
    // Hidden until otvor_iskn_Click shows it.
    Frame1->hide();

    // The full text of a code: a black frame with a yellow box.
    Frame3 = new QFrame(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    // The full-text frame starts at the former row; Plny_kod_1 and Plny_kod_2 move it to the half
    // whose code is shown.
    Frame3->setGeometry(tw(120, r.dot_y, r.ram_textu.width(), r.ram_textu.height()));
    Frame3->setStyleSheet(QStringLiteral("QFrame#Frame3 { background: black; }"));
    plny_text = new QPlainTextEdit(Frame3);
    plny_text->setObjectName(QStringLiteral("Text%1").arg(r.text_ramu_cislo));
    // The yellow box leaves 600 twips of the frame's width for the close picture at the right.
    plny_text->setGeometry(tw(120, 120, r.ram_textu.width() - 600, 1095));
    plny_text->setReadOnly(true);
    plny_text->setStyleSheet(QStringLiteral("background: yellow; font-weight: bold;"));
    if (f04) plny_text->setToolTip(QStringLiteral(" Informačný text "));
    auto* zavri = new QLabel(Frame3);
    // prepoj_kody finds this picture by its name Image7 and closes the frame on a click.
    zavri->setObjectName(QStringLiteral("Image7"));
    zavri->setGeometry(tw(r.ram_textu.width() - 475, 120, 480, 480));
    zavri->setPixmap(style()->standardIcon(QStyle::SP_TitleBarCloseButton).pixmap(twips_na_pixely(480)));
    if (f04) zavri->setToolTip(QStringLiteral(" Uzatvorenie okna "));
    Frame3->hide();

    // The house number of the former use field.
    Frame4 = new QFrame(this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Frame4->setGeometry(tw(1080, r.dot_y + 360, r.ram_cisla.width(), r.ram_cisla.height()));
    Frame4->setStyleSheet(QStringLiteral("QFrame#Frame4 { background: #c0e0ff; }"));
    popis(Frame4, QStringLiteral("Zadajte súpisné číslo stavby"), tw(120, 240, r.ram_cisla.width() - 240, 285), true);
    // supisne_cislo_pole and supisne_cislo_ok keep the field and its button for prepoj_kody; the
    // field takes at most six characters.
    auto* cislo = supisne_cislo_pole = pole(Frame4, QStringLiteral("Text%1").arg(r.cislo_domu), tw(720, 720, 1575, f04 ? 315 : 285),
                       f04 ? QStringLiteral(" Zadajte súpisné číslo stavby ") : QStringLiteral("Zadajte súpisné číslo stavby"));
    cislo->setMaxLength(6);
    auto* ok = supisne_cislo_ok = new QPushButton(QStringLiteral("OK"), Frame4);
    ok->setObjectName(QStringLiteral("Command%1").arg(r.ok_domu));
    ok->setGeometry(tw(2520, f04 ? 690 : 680, f04 ? 615 : 495, 375));
    if (f04) ok->setToolTip(QStringLiteral(" Uložiť súp. číslo "));
    // The OK button also goes into Command, under the layout's number.
    Command[r.ok_domu] = ok;
    Frame4->hide();
}

void KnOkno::prepoj_polia() {
    // Each field of a row gets a typing limit, a character rule, the edit background colour and
    // the remaining-characters count in panel 5. The limits are 6 for Text1, 9 for the two parcel
    // numbers, 1 for the part and 8 for the two areas.
    struct Pole {
        QLineEdit* t;
        int limit;
        const CiselnePole* cislo;  // a number field: digits only
    };
    const Pole polia[] = {{Text1, 6, nullptr},         {Text2, 9, nullptr}, {Text8, 1, &kPoleDielu},
                          {Text3, 8, &kPoleVymeryDot}, {Text4, 9, nullptr}, {Text5, 8, &kPoleVymeryNov}};
    for (const Pole& p : polia) {
        QLineEdit* t = p.t;
        const int limit = p.limit;
        udalosti::MaxLength(t, limit);
        ciselne_alebo_textove(t, p.cislo);
        udalosti::PodkladPriUprave(t, ctx.nastavenia.nast_farba_podklad);
        // On focus the cursor moves to the end on the next turn of the event loop, once the focus
        // change has finished. Panel 5 then shows what is left; limit 9 with "1234" gives 5.
        udalosti::GotFocus(t, [this, t, limit] {
            QTimer::singleShot(0, t, [t] { t->setCursorPosition(static_cast<int>(t->text().size())); });
            zostava_znakov(t, limit);
        });
        udalosti::Change(t, [this, t, limit] {
            // Only typing in the focused field recounts, so program fills of other fields leave
            // panel 5 alone.
            if (t->hasFocus()) zostava_znakov(t, limit);
        });
    }
    // Returning true marks the key as handled; a null target just swallows it.
    auto presun = [](QWidget* w) {
        if (w) w->setFocus();
        return true;
    };
    const bool f04 = profil.je_form04();

    // Enter and Esc.
    udalosti::KeyPress(Text1, [=, this](QKeyEvent* e) {
        return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter ? presun(Text2) : false;
    });
    udalosti::KeyPress(Text2, [=, this](QKeyEvent* e) {
        if (e->key() == Qt::Key_Escape) return presun(Text1);
        if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
        // In Form04, Enter on the former parcel also copies it, trimmed, into the new parcel when
        // that field is empty.
        if (f04 && Text4->text().isEmpty()) Text4->setText(rt::Trim(Text2->text()));
        return presun(Text8);
    });
    udalosti::KeyPress(Text8, [=, this](QKeyEvent* e) {
        if (e->key() == Qt::Key_Escape) return presun(Text2);
        if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
        // With no former parcel, the former area is skipped and the new parcel comes next.
        return presun(Text2->text().isEmpty() ? Text4 : Text3);
    });
    udalosti::KeyPress(Text3, [=, this](QKeyEvent* e) {
        if (e->key() == Qt::Key_Escape) return presun(Text8);
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return presun(Combo[1]);
        return false;
    });
    udalosti::KeyPress(Text4, [=, this](QKeyEvent* e) {
        if (e->key() == Qt::Key_Escape) {
            // Esc goes back to the field before the new parcel: the building code in Form04 or the
            // part number in Form22 when that is enabled, and otherwise the former use code.
            QWidget* pred = f04 ? Combo[5] : static_cast<QWidget*>(Text9);
            return presun(pred && pred->isEnabled() ? pred : Combo[2]);
        }
        if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
        // Enter on an empty new parcel clears its area, land type and use code and jumps to the
        // save button; the building code is left as it is, unlike in vymaz_novu_polovicu.
        if (rt::Trim(Text4->text()).isEmpty()) {
            // No new parcel: its area, land type and use code go too.
            Text5->clear();
            Combo[3]->setCurrentIndex(-1);
            Combo[4]->setEditText(QString());
            Command[2]->setFocus();
            return true;
        }
        return presun(Text5);
    });
    udalosti::KeyPress(Text5, [=, this](QKeyEvent* e) {
        if (e->key() == Qt::Key_Escape) return presun(Text4);
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return presun(Combo[3]);
        return false;
    });
    if (!f04)
        udalosti::GotFocus(Text4, [this] {
            bezpecne(QStringLiteral("Text4"), [this] {
                vypln([this] {
                    if (rt::Val(Text5->text()) != 0 && Text4->text().isEmpty()) Text4->setText(Text2->text());
                });
            });
        });

    // Leaving the fields.
    udalosti::LostFocus(Text1, [this] {
        Text1->setText(rt::Trim(Text1->text()));
        return true;
    });
    udalosti::LostFocus(Text2, [this] {
        Text2->setText(rt::Trim(Text2->text()));
        return true;
    });
    udalosti::LostFocus(Text3, [this] {
        // The former area is rewritten by pravidlo_vymery_dot inside bezpecne, so a runtime error
        // becomes a message instead of escaping the focus event.
        bezpecne(QStringLiteral("Text3"),
                 [this] { vypln([this] { Text3->setText(pravidlo_vymery_dot(Text3->text())); }); });
        return true;
    });
    udalosti::LostFocus(Text5, [this] {
        // The new area's rule may also decide that the whole new half goes; vymaz_novu_polovicu
        // then empties it and moves the focus to the save button.
        bezpecne(QStringLiteral("Text5"), [this] {
            vypln([this] {
                const PravidloVymeryNov p = pravidlo_vymery_nov(profil, Text5->text());
                Text5->setText(p.text);
                if (p.vymaz_nove) vymaz_novu_polovicu();
            });
        });
        return true;
    });
    udalosti::LostFocus(Text8, [this] {
        bool ostan = false;
        // pravidlo_dielu normalises the part and may clear Text1 and the new parcel. Then, if a
        // former parcel with this part is already in the statement, a message is shown and the
        // focus is sent back to the parcel field.
        bezpecne(QStringLiteral("Text8"), [&] {
            vypln([this] {
                const PravidloDielu p = pravidlo_dielu(profil, Text8->text());
                Text8->setText(p.text);
                if (p.vymaz_lv) Text1->clear();
                if (p.vymaz_parcelu_nov) Text4->clear();
            });
            const QString parcela = rt::Trim(Text2->text());
            if (!parcela.isEmpty() && duplicita_dot(ctx.vykaz, parcela, Text8->text()) > 0) {
                ctx.spravy().msgbox(profil.duplicita_dot, Ikona::Vykricnik, kTitulokSprava);
                ostan = true;
            }
        });
        // The handler itself lets Text8 lose the focus; vrat_fokus then moves the focus to Text2
        // once bezpecne has finished.
        if (ostan) okno::vrat_fokus(Text2, true);
        return true;
    });
    udalosti::LostFocus(Text4, [this] {
        bool ostan = false;
        bezpecne(QStringLiteral("Text4"), [&] {
            Text4->setText(rt::Trim(Text4->text()));
            // A new parcel already used with the same part in the statement keeps the focus in
            // Text4 after the message.
            if (!Text4->text().isEmpty() && duplicita_nov(ctx.vykaz, profil, Text4->text(), Text8->text()) > 0) {
                ctx.spravy().msgbox(profil.duplicita_nov, Ikona::Vykricnik, kTitulokSprava);
                ostan = true;
            }
        });
        return !ostan;
    });

    // The sum fields never keep the focus.
    for (QLineEdit* s : {suma_dot, suma_nov, rozdiel})
        udalosti::GotFocus(s, [this] {
            QPushButton* b = Command[1];
            QTimer::singleShot(0, b, [b] { b->setFocus(); });
        });
}

void KnOkno::ciselne_alebo_textove(QLineEdit* t, const CiselnePole* cislo) {
    // Text fields refuse the record's forbidden characters. Number fields instead get
    // odmietnutie_cisla, which judges the whole text against a copy of their CiselnePole.
    if (!cislo) {
        udalosti::ZakazaneZnaky(t, udalosti::kZnakyZaznamu, ctx.spravy());
        return;
    }
    // Wired after the typing limit, so that a digit past it is told the
    // largest value rather than silently dropped.
    udalosti::ZakazaneZnaky(t, ctx.spravy(), [c = *cislo](const QString& text) { return odmietnutie_cisla(c, text); });
}

void KnOkno::zostava_znakov(QLineEdit* t, int limit) {
    // Remaining characters: limit 8 with "125" typed gives 5.
    Panel[5]->setText(rt::CStr(limit - static_cast<int>(t->text().size())));
}

void KnOkno::vymaz_novu_polovicu() {
    // Empties the new half and puts the focus on the save button.
    Text4->clear();
    Text5->clear();
    Combo[3]->setCurrentIndex(-1);
    Combo[4]->setEditText(QString());
    Combo[6]->setEditText(QString());
    Command[2]->setFocus();
}

void KnOkno::bezpecne(const QString& krok, const std::function<void()>& f) {
    // Runs a handler step and turns an rt::RuntimeError into a critical message naming the step
    // and the error number; the rest of the step is skipped, and other exceptions are not caught
    // here.
    try {
        f();
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral(" KN stav (") + krok + QStringLiteral("), vznikla chyba č.: ") +
                                rt::Str(e.cislo()) + QStringLiteral(" !!!"),
                            Ikona::Kriticka, kTitulokSprava);
    }
}

void KnOkno::napln_druhy_pozemkov() {
    // Both land-type lists are refilled with items 1 to 11 of kod_nazvy_druhov_pozemkov; clearing
    // also drops the selection, which edituj_udaje sets again.
    for (int c : {1, 3}) {
        QComboBox* b = Combo[static_cast<size_t>(c)];
        b->clear();
        for (int i = 1; i <= 11; ++i) b->addItem(ctx.kody.kod_nazvy_druhov_pozemkov[static_cast<size_t>(i)]);
    }
}

void KnOkno::definicia_tabulky() { ::definicia_tabulky(MSFlexGrid1, profil); }

void KnOkno::obnova_tabulky() {
    std::optional<BusyCursor> kurzor;
    // Only profiles that ask for it show the busy pointer, with a repaint first so the window is
    // drawn before the wait.
    if (profil.obnova_s_priebehom) {
        kurzor.emplace();
        repaint();
    }
    // The grid is refilled from the statement with kn_horny_riadok as the top row, and the sums,
    // the difference and the grid tip come back in the result. The difference is written only when
    // given, while Frame2 shows or hides by its own flag.
    const VysledokObnovy o =
        ::obnova_tabulky(MSFlexGrid1, ctx.vykaz, profil, kn_horny_riadok, ctx.nastavenia.nast_farba_tabulka, pauza_obnovy);
    suma_dot->setText(o.suma_dot);
    suma_nov->setText(o.suma_nov);
    if (o.rozdiel) rozdiel->setText(*o.rozdiel);
    Frame2->setVisible(o.rozdiel_zobrazeny);
    if (o.tip_mriezky) MSFlexGrid1_view->setToolTip(*o.tip_mriezky);
    // After the refill the window may need widening for the grid's columns.
    rozsir_mriezku();
}

void KnOkno::rozsir_mriezku() {
    // Controls right of the layout's widening point (9300 twips in Form04, 10190 in Form22) move
    // right by the width the grid view lacks.
    okno::rozsir(this, twips_na_pixely(rozlozenie(profil).miesto_rozsirenia), MSFlexGrid1_view->chybajuca_sirka());
}

void KnOkno::edituj_udaje() {
    const int r = ctx.vykaz.kn.aktualny;
    // Row 0 means there is no current row, so the fields keep what they hold.
    if (r == 0) return;
    // The land-type names in Combo1 let polia_riadku return list positions for the two land types.
    QStringList druhy;
    for (int i = 0; i < Combo[1]->count(); ++i) druhy << Combo[1]->itemText(i);
    const PoliaRiadku f = polia_riadku(ctx.vykaz, r, druhy);
    Text1->setText(f.text1);
    Text2->setText(f.text2);
    Text3->setText(f.text3);
    Text4->setText(f.text4);
    Text5->setText(f.text5);
    Text8->setText(f.text8);
    Combo[1]->setCurrentIndex(f.druh_dot);
    Combo[3]->setCurrentIndex(f.druh_nov);
    Combo[2]->setEditText(f.combo2);
    Combo[5]->setEditText(f.combo5);
    Combo[4]->setEditText(f.combo4);
    Combo[6]->setEditText(f.combo6);
    for (int c : {2, 4})
        if (QLineEdit* e = Combo[static_cast<size_t>(c)]->lineEdit()) e->deselect();
    // The loaded row becomes the snapshot, so only later typing counts as unsaved.
    polia_nacitane = stav_poli();
}

QStringList KnOkno::stav_poli() const {
    // The order of the fields is the snapshot's layout; polia_nacitane is compared only with lists
    // made here.
    return okno::texty_poli({Text1, Text2, Text8, Text3, Combo[1], Combo[2], Combo[5], Text4, Text5, Combo[3],
                             Combo[4], Combo[6]});
}


void KnOkno::vypln(const std::function<void()>& f) {
    // Program changes to the fields are handed to okno::vypln_programom together with the snapshot
    // polia_nacitane and this window's field reader.
    okno::vypln_programom(polia_nacitane, [this] { return stav_poli(); }, f);
}

// Used only for Form22, since Form04 has no part fields; opustenie_poli and Form_Load check the
// profile before calling it.
QStringList KnOkno::stav_dielu() const { return okno::texty_poli({Text9, Text10, Text11}); }

bool KnOkno::opustenie_poli(bool vyber, bool riadok, bool diel) {
    const Statement& v = ctx.vykaz;
    // A row question is asked only when the current row lies within the statement (1 to pocet) and
    // the fields differ from the snapshot. With 5 rows and aktualny 0 or 6, nothing is asked.
    const bool je_riadok = v.kn.aktualny >= 1 && v.kn.aktualny <= v.kn.pocet();
    // An answer may save through Command2_Click; a false result (cancel, or a save that was
    // refused) keeps the caller where it is. vyber picks the question asked when another row or
    // part is being taken rather than the window left.
    if (riadok && !okno::odchod_s_otazkou(ctx.spravy(), je_riadok && stav_poli() != polia_nacitane,
                                          vyber ? kOtazkaNeulozenehoZaznamuPriVybere : kOtazkaNeulozenehoZaznamu,
                                          [this] { return Command2_Click(); }))
        return false;
    // The part question comes second, only in Form22, and saves through Command6_Click.
    return !diel || profil.je_form04() ||
           okno::odchod_s_otazkou(ctx.spravy(), stav_dielu() != diel_nacitany,
                                  vyber ? kOtazkaNeulozenehoDieluPriVybere : kOtazkaNeulozenehoDielu,
                                  [this] { return Command6_Click(); });
}

void KnOkno::Form_Load() {
    const bool f04 = profil.je_form04();
    // The ISKN list is raised above the fields it covers.
    Frame1->raise();
    // Form04's ISKN list is placed when the window is loaded, Form22's at
    // every activation.
    if (f04) Frame1->move(twips_na_pixely(120), twips_na_pixely(5040));
    Frame3->hide();
    Frame3->move(twips_na_pixely(120), Frame3->y());
    Frame4->move(twips_na_pixely(f04 ? 5160 : 4560), twips_na_pixely(f04 ? 5040 : 4440));
    // Lists wide enough to read whole lines.
    for (int c : {2, 4, 5, 6}) Combo[static_cast<size_t>(c)]->view()->setMinimumWidth(250);
    // The code tables are read once per load. The building lists are filled with their signals
    // blocked, so no change handler runs during the fill.
    kody = nacitaj_kody(ctx, profil);
    for (int c : {5, 6}) {
        const QSignalBlocker ticho(Combo[static_cast<size_t>(c)]);
        Combo[static_cast<size_t>(c)]->addItems(kody.stavby);
    }
    // The part fields start empty, before any activation.
    if (!f04) diel_nacitany = stav_dielu();
}

void KnOkno::Form_Activate() {
    // An rt::RuntimeError during either activation becomes a message.
    bezpecne(QStringLiteral("activate"), [this] {
        if (profil.je_form04()) aktivacia_form04();
        else aktivacia_form22();
    });
}

void KnOkno::aktivacia_form04() {
    Statement& v = ctx.vykaz;
    // The building codes start disabled, on the first item; leaving the land type enables them
    // again when it is the built-up one.
    for (int c : {5, 6}) {
        Combo[static_cast<size_t>(c)]->setEnabled(false);
        Combo[static_cast<size_t>(c)]->setCurrentIndex(0);
    }
    // The return button's caption follows the statement type: type 1 leads back to the main
    // window, and types 3, 6 and 7 go on to the legal state. Any other type keeps the caption it
    // had.
    if (v.vykaz_typ == 1) {
        Command[1]->setText(QStringLiteral(" &Návrat "));
        Command[1]->setToolTip(QStringLiteral(" Návrat do hlavného okna "));
        Label5->setText(QStringLiteral("Nový stav :"));
    } else if (v.vykaz_typ == 3 || v.vykaz_typ == 6 || v.vykaz_typ == 7) {
        Command[1]->setText(QStringLiteral("P&rávny stav"));
        Command[1]->setToolTip(QStringLiteral(" Pokračovať údajmi právneho stavu "));
        Label5->setText(QStringLiteral("Nový stav :"));
    }
    // A statement with no row gets one, and the last row becomes current and is loaded into the
    // fields. The insert button is enabled elsewhere only when the current row is not the last,
    // and here it is the last.
    if (v.kn.pocet() < 1) v.kn.nastav_pocet(1);
    napln_druhy_pozemkov();
    definicia_tabulky();
    v.kn.aktualny = v.kn.pocet();
    obnova_tabulky();
    edituj_udaje();
    vlozit_zaznam()->setEnabled(false);
    Text1->setFocus();
}

void KnOkno::aktivacia_form22() {
    Statement& v = ctx.vykaz;
    // The clipboard's description goes, its values stay for a take.
    schranka_popis.clear();
    for (int i : {3, 4}) {
        Image[i]->setToolTip(QString());
        Image[i]->setPixmap(obrazok(Obrazok::Schranka, twips_na_pixely(375)));
    }
    // Form22 places its ISKN list at each activation and starts with it hidden.
    Frame1->move(twips_na_pixely(120), twips_na_pixely(4440));
    Frame1->hide();
    Text9->clear();
    Text10->clear();
    Text11->clear();
    // The emptied part fields become the part snapshot, so they count as unchanged.
    diel_nacitany = stav_dielu();
    // The grid's present scroll position is kept for the refill.
    kn_horny_riadok = MSFlexGrid1.TopRow();
    if (v.vykaz_typ == 4) {
        Command[1]->setText(QStringLiteral("Stav p&rávny"));
        Command[1]->setToolTip(QStringLiteral(" Zobrazenie údajov právneho stavu "));
    } else {
        Command[1]->setText(QStringLiteral("&Návrat"));
        Command[1]->setToolTip(QStringLiteral(" Návrat do hlavného okna programu "));
    }
    MSFlexGrid1.setCols(kKnStlpcov);
    MSFlexGrid1.setRows(2);
    diely.setCols(4);
    // The parts grid gets its two header rows plus one row per part, with a negative count taken
    // as zero; 3 parts give 5 rows.
    diely.setRows(std::max(v.diely.pocet(), 0) + 2);
    Command[4]->setVisible(true);
    // Order matters: land types come first, because edituj_udaje looks up their names; the grid's
    // definition comes before its refill; and there is at least one row before the last row
    // becomes current.
    napln_druhy_pozemkov();
    definicia_tabulky();
    if (v.kn.pocet() <= 0) v.kn.nastav_pocet(1);
    v.kn.aktualny = v.kn.pocet();
    obnova_tabulky();
    edituj_udaje();
    // The parts list and its sum in Text16 follow the row refill.
    obnova_tab();
    vlozit_zaznam()->setEnabled(false);
    Text1->setFocus();
}

void KnOkno::MSFlexGrid1_Click() {
    bezpecne(QStringLiteral("click"), [this] {
        Statement& v = ctx.vykaz;
        // A click that takes a row (another or the same again) first asks
        // about what is typed in the fields and not saved; "Zrušiť" or a
        // refused save keep the current row and the fields as they are.
        const int klik = MSFlexGrid1.Row();
        const int horny = MSFlexGrid1.TopRow();
        // Form04 asks on any row but 1; Form22 asks only on grid rows up to pocet + 1, which is up
        // to row 6 with 5 rows.
        if (profil.je_form04() ? klik != 1 : klik <= v.kn.pocet() + 1) {
            if (!opustenie_poli(true)) {
                // On refusal the grid goes back to the current row's grid row, aktualny + 1.
                if (v.kn.aktualny >= 1 && v.kn.aktualny + 1 < MSFlexGrid1.Rows()) MSFlexGrid1.setRow(v.kn.aktualny + 1);
                return;
            }
            // A save in between refilled the grid.
            MSFlexGrid1.setRow(klik);
            // The old top row is set back only when it still exists after that refill.
            if (horny < MSFlexGrid1.Rows()) MSFlexGrid1.setTopRow(horny);
        }
        if (profil.je_form04()) {
            // Form04 shows the busy pointer and lets pending events other than user input run
            // before the row is taken.
            BusyCursor kurzor;
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            // Grid row r + 1 is statement row r. A click on grid row 1 gives row 0, and Form04
            // stops there without loading anything.
            v.kn.aktualny = MSFlexGrid1.Row() - 1;
            kn_horny_riadok = MSFlexGrid1.TopRow();
            if (v.kn.aktualny == 0) return;
        } else {
            // Form22 ignores clicks below the last statement row and opens the part number field
            // for the row taken.
            if (MSFlexGrid1.Row() > v.kn.pocet() + 1) return;
            Text9->setEnabled(true);
            v.kn.aktualny = MSFlexGrid1.Row() - 1;
            kn_horny_riadok = MSFlexGrid1.TopRow();
        }
        obnova_tabulky();
        // A row past the last one, possible in Form04, becomes current but is not loaded into the
        // fields.
        if (v.kn.aktualny <= v.kn.pocet()) {
            edituj_udaje();
            Command[2]->setFocus();
        }
        // Form22 empties the part fields for the new row and takes them as the part snapshot.
        if (!profil.je_form04()) {
            Text9->clear();
            Text10->clear();
            Text11->clear();
            diel_nacitany = stav_dielu();
        }
        // Insert stays possible only while the current row is not the last. The focus ends on
        // Text1, after the save button had it briefly.
        vlozit_zaznam()->setEnabled(v.kn.aktualny != v.kn.pocet());
        Text1->setFocus();
    });
}

void KnOkno::Command1_Click() { Unload(); }

void KnOkno::Form_QueryUnload(bool& cancel, int) {
    // The return button and the close box alike: a row or a part typed but
    // not saved is saved, dropped or kept with the window as the user answers.
    cancel = !opustenie_poli(false);
}

void KnOkno::Form_Unload(bool&) {
    // Form04's ISKN list is hidden as the window closes; Form22 hides its own at every activation.
    if (profil.je_form04()) Frame1->hide();
    // Empty rows at the end go, and the pending row's flag, which is shared
    // with the legal-state window, is lowered whichever way the window closes.
    navrat_z_okna(ctx.vykaz);
    // The next window by statement type; the window is then released, so
    // that the next opening loads it afresh.
    zobraz_dalsie_okno(forms, dalsie_okno_po_kn(profil, ctx.vykaz.vykaz_typ));
}

// ---- Land-type and code fields ----

void KnOkno::prepoj_kody() {
    // Wires the land-type, use-code and building-code fields of both halves the same way: the
    // former half uses Combo1, 2 and 5 with Text2 and Text3, the new half Combo3, 4 and 6 with
    // Text4 and Text5. Land types and use codes are enabled here, while the building codes follow
    // the chosen land type.
    const bool f04 = profil.je_form04();
    const QString titulok = kTitulokSprava;
    auto presun = [](QWidget* w) {
        if (w) w->setFocus();
        return true;
    };
    auto enter = [](QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; };
    // Panel 5's count for a code field: the limit minus the text's length.
    auto zostava = [this](int limit, const QString& text) {
        Panel[5]->setText(rt::CStr(limit - static_cast<int>(text.size())));
    };

    for (bool nov : {false, true}) {
        QComboBox* druh = Combo[nov ? 3 : 1];
        QComboBox* vyuz = Combo[nov ? 4 : 2];
        QComboBox* stavba = Combo[nov ? 6 : 5];
        QLineEdit* parcela = nov ? Text4 : Text2;
        QLineEdit* vymera = nov ? Text5 : Text3;
        druh->setEnabled(true);
        vyuz->setEnabled(true);

        // Land type.
        udalosti::GotFocus(druh, [this, druh, parcela] {
            vypln([druh, parcela] {
                // Entering an empty land type while the half has a parcel preselects the first
                // type through vypln. Panel 5 shows 0, as the list takes no typing.
                if (druh->currentText().isEmpty() && !parcela->text().isEmpty()) druh->setCurrentIndex(0);
            });
            Panel[5]->setText(QStringLiteral("0"));
        });
        udalosti::KeyPress(druh, [=](QKeyEvent* e) {
            if (e->key() == Qt::Key_Escape) return presun(vymera);
            return enter(e) ? presun(vyuz) : false;
        });
        const QString bez_druhu = !nov ? QStringLiteral(" Vyberte druh pozemku ! ")
                                  : f04 ? QStringLiteral(" Zadajte druh pozemku k parcele nového stavu.")
                                        : QStringLiteral(" Vyberte druh pozemku.");
        // Leaving the land type drops the use list but keeps its text, with signals blocked during
        // the clear; the list depends on the land type and is rebuilt when the use field is
        // entered. A half with a parcel but no land type keeps the focus after a message, and the
        // building code is enabled only at kPoziciaZastavanejPlochy.
        udalosti::LostFocus(druh, [=, this] {
            bool ok = true;
            bezpecne(QStringLiteral("Combo"), [&] {
                // The use list is built again when its field is entered.
                const QString text = rt::Trim(vyuz->currentText());
                {
                    const QSignalBlocker ticho(vyuz);
                    vyuz->clear();
                }
                vyuz->setEditText(text);
                if (!parcela->text().isEmpty() && druh->currentText().isEmpty()) {
                    ctx.spravy().msgbox(bez_druhu, Ikona::Vykricnik, titulok);
                    ok = false;
                }
                stavba->setEnabled(druh->currentIndex() == kPoziciaZastavanejPlochy);
            });
            return ok;
        });

        // Use and building codes: typing limits, the refused "+", keys and panel 5.
        udalosti::MaxLength(vyuz, kZnakovVyuzitia);
        udalosti::MaxLength(stavba, kZnakovStavby);
        const PoleKodu pv = nov ? PoleKodu::VyuzitieNov : PoleKodu::VyuzitieDot;
        // '+' is refused in the code fields with a message for that field kind, on top of the
        // record's forbidden characters.
        udalosti::ZakazaneZnaky(vyuz, udalosti::kZnakyZaznamu + u'+', ctx.spravy(), [this, pv](QChar z) {
            return z == u'+' ? sprava_plus(profil, pv) : udalosti::sprava_zakazany_znak(z);
        });
        udalosti::ZakazaneZnaky(stavba, udalosti::kZnakyZaznamu + u'+', ctx.spravy(), [this](QChar z) {
            return z == u'+' ? sprava_plus(profil, PoleKodu::Stavba) : udalosti::sprava_zakazany_znak(z);
        });
        // Entering a use field rebuilds its list for the land type through vstup_do_vyuzitia.
        udalosti::GotFocus(vyuz, [this, nov] { bezpecne(QStringLiteral("Combo"), [&] { vstup_do_vyuzitia(nov); }); });
        udalosti::GotFocus(stavba, [stavba, zostava] { zostava(kZnakovStavby, stavba->currentText()); });
        udalosti::LostFocus(vyuz, [vyuz] {
            vyuz->setEditText(rt::Trim(vyuz->currentText()));
            if (vyuz->lineEdit()) vyuz->lineEdit()->deselect();
            return true;
        });
        for (auto [c, limit] : {std::pair{vyuz, kZnakovVyuzitia}, std::pair{stavba, kZnakovStavby}}) {
            QComboBox* pole = c;
            const int l = limit;
            // textEdited fires only on typing, not on setEditText, so panel 5 follows the user's
            // keystrokes.
            QObject::connect(c->lineEdit(), &QLineEdit::textEdited, c, udalosti::chranene(c, [pole, l, zostava] {
                zostava(l, pole->currentText());
            }));
            // Form22's new use field has no click handling.
            if (!f04 && pole == Combo[4]) continue;
            // A click recounts panel 5. When the former use field holds the house-number item, the
            // house-number frame opens with the focus in its field.
            udalosti::Click(c, [this, pole, l, zostava] {
                zostava(l, pole->currentText());
                if (pole->lineEdit()) pole->lineEdit()->deselect();
                if (pole == Combo[2] && pole->currentText() == kPolozkaSupisneCislo) {
                    Frame4->show();
                    Frame4->raise();
                    supisne_cislo_pole->setFocus();
                }
            });
        }
    }

    // Enter and Esc in the code fields.
    auto pred_parcelou = [this, f04]() -> QWidget* {
        // The target after the former codes: Form22's part number when it is enabled, and
        // otherwise the new parcel.
        return !f04 && Text9 && Text9->isEnabled() ? static_cast<QWidget*>(Text9) : Text4;
    };
    udalosti::KeyPress(Combo[2], [=, this](QKeyEvent* e) {
        if (e->key() == Qt::Key_Escape) return presun(Combo[1]);
        if (!enter(e)) return false;
        // Enter in the former use code goes to the building code when that is enabled, and
        // otherwise on to the part number or the new parcel.
        return presun(Combo[5]->isEnabled() ? Combo[5] : pred_parcelou());
    });
    udalosti::KeyPress(Combo[5], [=, this](QKeyEvent* e) {
        if (e->key() == Qt::Key_Escape) return presun(Combo[2]);
        return enter(e) ? presun(pred_parcelou()) : false;
    });
    udalosti::KeyPress(Combo[4], [=, this](QKeyEvent* e) {
        if (e->key() == Qt::Key_Escape) return presun(Combo[3]);
        if (!enter(e)) return false;
        // Enter in the new use code goes to the building code when that is enabled, and otherwise
        // straight to the save button.
        return presun(Combo[6]->isEnabled() ? static_cast<QWidget*>(Combo[6]) : Command[2]);
    });
    udalosti::KeyPress(Combo[6], [=, this](QKeyEvent* e) {
        if (e->key() == Qt::Key_Escape) return presun(Combo[4]);
        return enter(e) ? presun(Command[2]) : false;
    });

    // Full texts, the clipboard and the house number.
    const Rozlozenie& r = rozlozenie(profil);
    // The four full-text images and the two clipboard images are enabled here. The clipboard
    // images report the stored contents; the others open the full text of their code.
    for (int i : {r.img_dot_vyuz, r.img_dot_stav, r.img_nov_vyuz, r.img_nov_stav, 3, 4}) {
        Image[i]->setEnabled(true);
        if (i == 3 || i == 4) udalosti::KlikMysou(Image[i], [this, i] { schranka_Click(i); });
        else udalosti::KlikMysou(Image[i], [this, i] { plny_kod_Click(i); });
    }
    if (auto* zavri = Frame3->findChild<QLabel*>(QStringLiteral("Image7")))
        udalosti::KlikMysou(zavri, [this] { Frame3->hide(); });
    // The house-number field refuses '+' the same way the code fields do.
    udalosti::ZakazaneZnaky(supisne_cislo_pole, udalosti::kZnakyZaznamu + u'+', ctx.spravy(), [this](QChar z) {
        return z == u'+' ? sprava_plus(profil, PoleKodu::SupisneCislo) : udalosti::sprava_zakazany_znak(z);
    });
    udalosti::Click(supisne_cislo_ok, [this] { supisne_cislo_Click(); });
    // Each half has its own store and take button, found by the layout's numbers.
    for (bool nov : {false, true}) {
        QPushButton* u = schranka_tlacidlo(true, nov);
        QPushButton* p = schranka_tlacidlo(false, nov);
        u->setEnabled(true);
        p->setEnabled(true);
        udalosti::Click(u, [this, nov] { uloz_do_schranky(nov); });
        udalosti::Click(p, [this, nov] { prevezmi_zo_schranky(nov); });
    }
}

void KnOkno::vstup_do_vyuzitia(bool nov) {
    QComboBox* vyuz = Combo[nov ? 4 : 2];
    QComboBox* druh = Combo[nov ? 3 : 1];
    QComboBox* stavba = Combo[nov ? 6 : 5];
    // On entry the use list is rebuilt for the half's land type, and the typed code is kept.
    Panel[5]->setText(rt::CStr(kZnakovVyuzitia - static_cast<int>(vyuz->currentText().size())));
    const QString text = vyuz->currentText();
    // Without a land type there is no list: a message is shown and the focus goes back to the land
    // type.
    if (druh->currentText().isEmpty()) {
        ctx.spravy().msgbox(QStringLiteral("Vyberte druh pozemku."), Ikona::Informacia, kTitulokSprava);
        okno::vrat_fokus(druh);
        return;
    }
    // The building code is disabled first. It is enabled only when the land type's list allows a
    // building, and otherwise its text is cleared. An unknown land type leaves it disabled after
    // the message, with the old use list still in place.
    stavba->setEnabled(false);
    const auto z = zoznam_vyuzitia(kody.kod_zoznam_dp, druh->currentText(), ctx.nastavenia.nast_kodydp_kody, !nov);
    if (!z) {
        ctx.spravy().msgbox(QStringLiteral("Neznámy druh pozemku !"), Ikona::Kriticka, kTitulokSprava);
        return;
    }
    if (z->stavba_povolena) stavba->setEnabled(true);
    else stavba->setEditText(QString());
    // The list is refilled with signals blocked, so the change handlers stay quiet; index -1 and
    // the saved text keep the typed code instead of the list's first item.
    const QSignalBlocker ticho(vyuz);
    vyuz->clear();
    vyuz->addItems(z->polozky);
    vyuz->setCurrentIndex(-1);
    vyuz->setEditText(text);
}

void KnOkno::plny_kod_Click(int image) {
    bezpecne(QStringLiteral("Image"), [&] {
        const Rozlozenie& r = rozlozenie(profil);
        // The clicked image's number, compared with the layout's numbers, picks the code field;
        // Image2 in Form04 is img_nov_stav, so Combo6 is shown. Only the first kZnakovStavby or
        // kZnakovVyuzitia characters of the trimmed text are looked up. The frame opens at 6600
        // twips for the new half, and otherwise at 5040 in Form04 or 4440 in Form22.
        const bool nov = image == r.img_nov_vyuz || image == r.img_nov_stav;
        const bool stavba = image == r.img_dot_stav || image == r.img_nov_stav;
        QComboBox* c = Combo[stavba ? (nov ? 6 : 5) : (nov ? 4 : 2)];
        c->setEditText(rt::Trim(c->currentText()));
        const int topp = nov ? 6600 : profil.je_form04() ? 5040 : 4440;
        if (stavba) Plny_kod_2(topp, rt::Left(c->currentText(), kZnakovStavby));
        else Plny_kod_1(topp, rt::Left(c->currentText(), kZnakovVyuzitia));
    });
}

void KnOkno::Plny_kod_1(int topp, const QString& hlkod) {
    // The box is emptied and the frame shown above the other controls before the use code's full
    // text is looked up in kod_plne_dp.
    plny_text->clear();
    Frame3->move(twips_na_pixely(120), twips_na_pixely(topp));
    Frame3->show();
    Frame3->raise();
    plny_text->setPlainText(plny_text_vyuzitia(kody.kod_plne_dp, hlkod));
}

void KnOkno::Plny_kod_2(int topp, const QString& hlkod) {
    // Works as Plny_kod_1 does, but with the building-code texts of kod_plne_stavby.
    plny_text->clear();
    Frame3->move(twips_na_pixely(120), twips_na_pixely(topp));
    Frame3->show();
    Frame3->raise();
    plny_text->setPlainText(plny_text_stavby(kody.kod_plne_stavby, hlkod));
}

void KnOkno::uloz_do_schranky(bool nov) {
    QComboBox* druh = Combo[nov ? 3 : 1];
    QComboBox* vyuz = Combo[nov ? 4 : 2];
    QComboBox* stavba = Combo[nov ? 6 : 5];
    // The clipboard keeps the land type's list position and the two codes. Both clipboard images
    // then carry its description as a tooltip and show the filled picture.
    schranka_dp_druh = druh->currentIndex();
    // Form22 stores the new row's codes as they stand.
    const bool orezat = profil.je_form04() || !nov;
    schranka_dp_vyuzitie = orezat ? rt::Trim(vyuz->currentText()) : vyuz->currentText();
    schranka_dp_stavba = orezat ? rt::Trim(stavba->currentText()) : stavba->currentText();
    schranka_popis = popis_schranky(druh->currentText(), schranka_dp_vyuzitie, schranka_dp_stavba);
    for (int i : {3, 4}) {
        Image[i]->setToolTip(schranka_popis);
        Image[i]->setPixmap(obrazok(Obrazok::SchrankaPlna, twips_na_pixely(375)));
    }
    vyuz->setFocus();
}

void KnOkno::prevezmi_zo_schranky(bool nov) {
    QComboBox* vyuz = Combo[nov ? 4 : 2];
    // The stored list position, use code and building code are written back into the chosen half.
    Combo[nov ? 3 : 1]->setCurrentIndex(schranka_dp_druh);
    vyuz->setEditText(schranka_dp_vyuzitie);
    Combo[nov ? 6 : 5]->setEditText(schranka_dp_stavba);
    // Form22's new half takes the codes as they are and moves on to the save button.
    if (nov && !profil.je_form04()) {
        Command[2]->setFocus();
        return;
    }
    // Entering the use field applies the land type's rules to the taken
    // codes; a window that is not active gets no focus event, so they are
    // applied here.
    vyuz->setFocus();
    if (QApplication::focusWidget() != vyuz)
        bezpecne(QStringLiteral("Combo"), [&] { vstup_do_vyuzitia(nov); });
}

void KnOkno::schranka_Click(int image) {
    // Only Form04's former-half image uses the texts with spaces.
    const bool medzery = profil.je_form04() && image == 3;
    QString text;
    if (schranka_popis.isEmpty())
        text = medzery ? QStringLiteral(" Nie je uložený žiadny druh pozemku. ")
                       : QStringLiteral("Nie je uložený žiadny druh pozemku.");
    else
        text = text_schranky(medzery ? QStringLiteral(" Uložený druh pozemku : ") : QStringLiteral("Uložený druh pozemku :"),
                             schranka_popis);
    ctx.spravy().msgbox(text, Ikona::Informacia, QStringLiteral("Poznámkový blok"));
}

void KnOkno::supisne_cislo_Click() {
    // OK hides the frame and puts the house number, formatted by supisne_cislo, into the former
    // use code.
    Frame4->hide();
    Combo[2]->setEditText(supisne_cislo(supisne_cislo_pole->text()));
}

// ---- Row buttons ----

void KnOkno::prepoj_tlacidla() {
    // Enables and wires the row buttons; the insert, delete, save-file, erase and copy buttons are
    // found through the profile's names.
    for (QPushButton* b : {Command[2], Command[3], vlozit_zaznam(), zrusit_zaznam(), ulozit_subor(), vymazat_dot(),
                           vymazat_nov(), prevziat_parcelu()})
        b->setEnabled(true);
    udalosti::Click(Command[2], [this] { Command2_Click(); });
    udalosti::Click(Command[3], [this] { Command3_Click(); });
    udalosti::Click(vlozit_zaznam(), [this] { vlozit_Click(); });
    udalosti::Click(zrusit_zaznam(), [this] { zrusit_Click(); });
    udalosti::Click(vymazat_dot(), [this] { vymazat_dot_Click(); });
    udalosti::Click(vymazat_nov(), [this] { vymazat_nov_Click(); });
    udalosti::Click(prevziat_parcelu(), [this] { prevziat_parcelu_Click(); });
    udalosti::Click(ulozit_subor(), [this] { ulozit_subor_Click(); });
    udalosti::KeyPress(Command[2], [this](QKeyEvent* e) {
        // Esc on the save button goes back to the new half's last code field: its building code
        // when that is enabled, and otherwise its use code.
        if (e->key() != Qt::Key_Escape) return false;
        (Combo[6]->isEnabled() ? Combo[6] : Combo[4])->setFocus();
        return true;
    });
    udalosti::KeyPress(Command[3], [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Escape) return false;
        Command[1]->setFocus();
        return true;
    });
    // The arrows of UpDown1: up raises the value, down lowers it; the value
    // goes back to 0 after every click.
    UpDown1->setRange(-1, 1);
    UpDown1->setValue(0);
    UpDown1->setEnabled(true);
    // A click moves the value to 1 or -1, and it is set back to 0 with signals blocked so the
    // reset raises no second call. The down arrow, for example, gives -1, so UpDown1_Click(true)
    // runs.
    connect(UpDown1, &QSpinBox::valueChanged, this, udalosti::chranene(this, [this](int h) {
        if (h == 0) return;
        {
            const QSignalBlocker ticho(UpDown1);
            UpDown1->setValue(0);
        }
        UpDown1_Click(h < 0);
    }));
}

PoliaZaznamu KnOkno::polia_zaznamu() const {
    // A copy of every field of the row, handed to uloz_zaznam.
    PoliaZaznamu f;
    f.text1 = Text1->text();
    f.text2 = Text2->text();
    f.text3 = Text3->text();
    f.text8 = Text8->text();
    f.combo1 = Combo[1]->currentText();
    f.combo2 = Combo[2]->currentText();
    f.combo5 = Combo[5]->currentText();
    f.text4 = Text4->text();
    f.text5 = Text5->text();
    f.combo3 = Combo[3]->currentText();
    f.combo4 = Combo[4]->currentText();
    f.combo6 = Combo[6]->currentText();
    return f;
}

void KnOkno::zobraz_kody(const PoliaZaznamu& f) {
    // After a save attempt the new area and the four codes are shown as the record now holds them;
    // a code field is rewritten only when its text differs.
    Text5->setText(f.text5);
    const std::pair<int, const QString*> kody_poli[] = {{2, &f.combo2}, {4, &f.combo4}, {5, &f.combo5}, {6, &f.combo6}};
    for (auto [c, text] : kody_poli)
        if (Combo[static_cast<size_t>(c)]->currentText() != *text) Combo[static_cast<size_t>(c)]->setEditText(*text);
}

QWidget* KnOkno::pole_fokusu(KnPole p) const {
    // Maps a field named by the saving code to its control; a value not listed gives nullptr.
    switch (p) {
    case KnPole::Text2: return Text2;
    case KnPole::Text3: return Text3;
    case KnPole::Text4: return Text4;
    case KnPole::Text5: return Text5;
    case KnPole::Combo1: return Combo[1];
    case KnPole::Combo2: return Combo[2];
    case KnPole::Combo3: return Combo[3];
    case KnPole::Combo4: return Combo[4];
    case KnPole::Combo5: return Combo[5];
    case KnPole::Combo6: return Combo[6];
    }
    return nullptr;
}

void KnOkno::vyprazdni_polia() {
    // Empties both halves: the texts and code fields are cleared and both land types left
    // unselected.
    for (QLineEdit* t : {Text1, Text2, Text3, Text4, Text5, Text8}) t->clear();
    for (int c : {2, 4, 5, 6}) Combo[static_cast<size_t>(c)]->setEditText(QString());
    Combo[1]->setCurrentIndex(-1);
    Combo[3]->setCurrentIndex(-1);
}

bool KnOkno::Command2_Click() {
    // Returns whether the row was written, which opustenie_poli relies on when an answer asks for
    // a save.
    bool zapisane = false;
    bezpecne(QStringLiteral("Command2"), [&] {
        // Form22 shows the busy pointer while it checks and writes.
        std::optional<BusyCursor> kurzor;
        // The optional pointer ends with the step, whether or not the row was written.
        if (!profil.je_form04()) kurzor.emplace();
        PoliaZaznamu f = polia_zaznamu();
        const VysledokZaznamu r = uloz_zaznam(ctx.vykaz, profil, f, ctx.spravy());
        zobraz_kody(f);
        zapisane = r.zapisane;
        // A written row becomes the new snapshot before the grid refill, and the focus goes to the
        // new-row button. A refused row sends the focus to the field uloz_zaznam names.
        if (r.zapisane) {
            polia_nacitane = stav_poli();
            obnova_tabulky();
            Command[3]->setFocus();
        } else if (r.fokus) {
            okno::vrat_fokus(pole_fokusu(*r.fokus));
        }
    });
    return zapisane;
}

void KnOkno::Command3_Click() {
    bezpecne(QStringLiteral("Command3"), [this] {
        Statement& v = ctx.vykaz;
        // The fields empty for the new row: a row typed and not saved is
        // asked about first (Form22 ignores the button while an appended
        // row waits, and then empties nothing).
        if ((profil.je_form04() || !v.vykaz_novy_zaznam) && !opustenie_poli(true, true, false)) return;
        // A false result from pridaj_zaznam leaves the fields and the grid untouched.
        if (!pridaj_zaznam(v, profil, ctx.spravy())) return;
        // Form04 empties the fields before the refill and scrolls the new row to the top; Form22
        // refills first. Either way, the emptied fields become the snapshot.
        if (profil.je_form04()) {
            vyprazdni_polia();
            obnova_tabulky();
            MSFlexGrid1.setTopRow(v.kn.aktualny + 1);
        } else {
            obnova_tabulky();
            vyprazdni_polia();
        }
        polia_nacitane = stav_poli();
        Text1->setFocus();
    });
}

void KnOkno::vlozit_Click() {
    bezpecne(QStringLiteral("insert"), [this] {
        // The inserted empty row is loaded into the fields.
        if (!opustenie_poli(true, true, false)) return;
        if (!vloz_zaznam(ctx.vykaz, profil, ctx.spravy())) return;
        obnova_tabulky();
        edituj_udaje();
        Text1->setFocus();
    });
}

void KnOkno::zrusit_Click() {
    bezpecne(QStringLiteral("delete"), [this] {
        const Zrusenie z = zrus_zaznam(ctx.vykaz, profil, ctx.spravy());
        // Zrusenie::Ziadne means nothing was deleted. After a delete the grid is refilled and the
        // row now current is loaded, and only Zrusenie::Iny also moves the focus.
        if (z == Zrusenie::Ziadne) return;
        obnova_tabulky();
        edituj_udaje();
        if (z == Zrusenie::Iny) (profil.je_form04() ? static_cast<QWidget*>(Command[3]) : Text1)->setFocus();
    });
}

void KnOkno::UpDown1_Click(bool dole) {
    bezpecne(QStringLiteral("UpDown1"), [&] {
        Statement& v = ctx.vykaz;
        // The scroll position is kept for the refill; a current row outside 1 to pocet moves
        // nothing.
        kn_horny_riadok = MSFlexGrid1.TopRow();
        if (v.kn.aktualny <= 0 || v.kn.aktualny > v.kn.pocet()) return;
        if (posun_zaznam(v, dole, ctx.spravy())) {
            obnova_tabulky();
            // After a move down, the insert button follows whether the row is now the last.
            if (dole) vlozit_zaznam()->setEnabled(v.kn.aktualny != v.kn.pocet());
        }
        // The focus leaves the arrows for the return button, whether or not the row moved.
        Command[1]->setFocus();
    });
}

void KnOkno::vymazat_dot_Click() {
    // Only the former half's fields change; the statement row keeps its values until a save.
    for (QLineEdit* t : {Text1, Text2, Text3, Text8}) t->clear();
    Combo[1]->setCurrentIndex(-1);
    Combo[2]->setEditText(QString());
    Combo[5]->setEditText(QString());
    Command[2]->setFocus();
}

void KnOkno::vymazat_nov_Click() {
    Text4->clear();
    Text5->clear();
    Combo[3]->setCurrentIndex(-1);
    Combo[4]->setEditText(QString());
    Combo[6]->setEditText(QString());
    Command[2]->setFocus();
}

void KnOkno::prevziat_parcelu_Click() {
    // Copies the former parcel number into the new half and moves on to the new area.
    Text4->setText(Text2->text());
    Text5->setFocus();
}

void KnOkno::ulozit_subor_Click() {
    // Saving the file is left to the main window when one exists; the focus then goes to the
    // return button.
    if (Form01* h = forms.find<Form01>()) h->uloz_subor();
    Command[1]->setFocus();
}

// ---- Parts (Form22) ----

void KnOkno::prepoj_diely() {
    // Wires Form22's part fields: the part number takes 4 characters, the target parcel 9 and the
    // area 8. The part area has no change handler, so panel 5 updates for it only on entry.
    auto presun = [](QWidget* w) {
        if (w) w->setFocus();
        return true;
    };
    auto enter = [](QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; };
    struct Pole {
        QLineEdit* t;
        int limit;
        bool zmena;
        const CiselnePole* cislo;  // a number field: digits only
    };
    for (const Pole& p : {Pole{Text9, 4, true, &kPoleCislaDielu}, Pole{Text10, 9, true, nullptr},
                          Pole{Text11, 8, false, &kPoleVymeryDielu}}) {
        QLineEdit* t = p.t;
        const int limit = p.limit;
        t->setEnabled(true);
        udalosti::MaxLength(t, limit);
        ciselne_alebo_textove(t, p.cislo);
        udalosti::PodkladPriUprave(t, ctx.nastavenia.nast_farba_podklad);
        udalosti::GotFocus(t, [this, t, limit] {
            QTimer::singleShot(0, t, [t] { t->setCursorPosition(static_cast<int>(t->text().size())); });
            zostava_znakov(t, limit);
        });
        if (p.zmena)
            udalosti::Change(t, [this, t, limit] {
                if (t->hasFocus()) zostava_znakov(t, limit);
            });
    }
    udalosti::KeyPress(Text9, [=, this](QKeyEvent* e) {
        if (e->key() == Qt::Key_Escape) return presun(Combo[2]);
        // Enter on an empty part number skips the part and goes to the new parcel.
        return enter(e) ? presun(Text9->text().isEmpty() ? Text4 : Text10) : false;
    });
    udalosti::KeyPress(Text10, [=, this](QKeyEvent* e) {
        // Esc from the target parcel goes to the part number, or to the save-part button while
        // editing keeps the number disabled.
        if (e->key() == Qt::Key_Escape) return presun(Text9->isEnabled() ? static_cast<QWidget*>(Text9) : Command[6]);
        return enter(e) ? presun(Text11) : false;
    });
    udalosti::KeyPress(Text11, [=, this](QKeyEvent* e) {
        if (e->key() == Qt::Key_Escape) return presun(Text10);
        return enter(e) ? presun(Command[6]) : false;
    });
    udalosti::KeyPress(Command[6], [=, this](QKeyEvent* e) {
        return e->key() == Qt::Key_Escape ? presun(Text11) : false;
    });
    udalosti::LostFocus(Text9, [this] {
        bool ostan = false;
        bezpecne(QStringLiteral("Text9"), [&] {
            Text9->setText(rt::Trim(Text9->text()));
            // A part number already present keeps the focus in Text9; duplicita_dielu reports it.
            ostan = duplicita_dielu(ctx.vykaz, Text9->text(), ctx.spravy());
        });
        return !ostan;
    });
    // The parts sum passes its focus to the return button, as the row sums do.
    udalosti::GotFocus(Text16, [this] {
        QPushButton* b = Command[1];
        QTimer::singleShot(0, b, [b] { b->setFocus(); });
    });
    // The check, part and area-from-parts buttons are enabled and wired.
    for (int c : {5, 6, 7, 11, 12}) Command[c]->setEnabled(true);
    udalosti::Click(Command[5], [this] { Command5_Click(); });
    udalosti::Click(Command[6], [this] { Command6_Click(); });
    udalosti::Click(Command[7], [this] { Command7_Click(); });
    udalosti::Click(Command[11], [this] { Command11_Click(); });
    udalosti::Click(Command[12], [this] { Command12_Click(); });
    connect(diely_view, &GridView::Click, this, udalosti::chranene(this, [this] { MSFlexGrid2_Click(); }));
}

void KnOkno::obnova_tab() {
    // Form04 has no parts. Refills the parts list around the selected part and writes the parts
    // sum into Text16.
    if (profil.je_form04()) return;
    Text16->setText(::obnova_tab(diely, ctx.vykaz, diel_vybrany, diel_vybrany_riadok, ctx.nastavenia.nast_farba_tabulka));
}

namespace {
PoliaDielu polia_dielu(const KnOkno& f) {
    // Gathers the former parcel, its area, the part and the three part fields for the part
    // functions.
    return PoliaDielu{f.Text2->text(), f.Text3->text(), f.Text8->text(), f.Text9->text(), f.Text10->text(), f.Text11->text()};
}
}  // namespace

bool KnOkno::Command6_Click() {
    bool zapisany = false;
    bezpecne(QStringLiteral("Command6"), [&] {
        // The part number field is opened again before saving, since editing closes it.
        Text9->setEnabled(true);
        PoliaDielu f = polia_dielu(*this);
        const VysledokDielu r = uloz_diel(ctx.vykaz, f, diel_vybrany, ctx.spravy());
        // uloz_diel may change the fields, so they are written back, the former parcel through
        // vypln.
        vypln([&] { Text2->setText(f.text2); });
        Text9->setText(f.text9);
        Text10->setText(f.text10);
        Text11->setText(f.text11);
        if (!r.hotovo) {
            if (r.fokus == DielPole::Text9) okno::vrat_fokus(Text9);
            else if (r.fokus == DielPole::Text10) okno::vrat_fokus(Text10);
            else if (r.fokus == DielPole::Text11) okno::vrat_fokus(Text11);
            return;
        }
        obnova_tab();
        // The list scrolls to the selected part's row when it lies beyond row 13, and otherwise to
        // row 2, the first parts row; row 20 becomes the top, while row 5 leaves the top at 2.
        const int horny = diel_vybrany_riadok > 13 ? diel_vybrany_riadok : 2;
        if (horny < diely.Rows()) diely.setTopRow(horny);
        Text9->clear();
        Text10->clear();
        Text11->clear();
        // The emptied fields become the part snapshot.
        diel_nacitany = stav_dielu();
        zapisany = true;
        Text9->setFocus();
        // When the save changed the new area, the new value is shown through vypln.
        if (r.text5) vypln([&] { Text5->setText(*r.text5); });
    });
    return zapisany;
}

void KnOkno::Command7_Click() {
    bezpecne(QStringLiteral("Command7"), [this] {
        // The part fields empty after the delete: another part typed there
        // and not saved is asked about first (typing of the part deleted
        // goes with it), and the part chosen in the list stays the one
        // deleted after an "Áno" saved the typed one.
        const int vybrany = diel_vybrany;
        // vybrany 0 means no part is chosen. Otherwise, typing of a different part in the part
        // fields is asked about first.
        if (vybrany != 0 && rt::Val(Text9->text()) != vybrany && !opustenie_poli(true, false, true)) return;
        diel_vybrany = vybrany;
        const VysledokDielu r = zrus_diel(ctx.vykaz, polia_dielu(*this), diel_vybrany, ctx.spravy());
        if (!r.hotovo) return;
        // A delete that changed the new area shows the new value through vypln before the list is
        // refilled.
        if (r.text5) vypln([&] { Text5->setText(*r.text5); });
        obnova_tab();
        Text9->clear();
        Text10->clear();
        Text11->clear();
        diel_nacitany = stav_dielu();
        Text9->setEnabled(true);
        Text9->setFocus();
    });
}

void KnOkno::Command12_Click() {
    bezpecne(QStringLiteral("Command12"), [this] {
        Statement& v = ctx.vykaz;
        const int akt = v.kn.aktualny;
        const int vybrany = diel_vybrany;
        // edituj_diel reports the chosen part and may set v.kn.aktualny to the row the part
        // belongs to.
        EditaciaDielu e = edituj_diel(v, diel_vybrany, ctx.spravy());
        if (!e.vybrany) {
            // With no part chosen, the part number stays closed and nothing is loaded.
            Text9->setEnabled(false);
            return;
        }
        // The part goes into the part fields and its row (when found) into
        // the row's fields: typing not saved there is asked about first,
        // with the row that was current until now.
        const int riadok = std::exchange(v.kn.aktualny, akt);
        if (!opustenie_poli(true, e.kn_riadok, true)) return;
        // A part saved by "Áno" became the selected one, and may have been
        // this part: the chosen part is taken again as it now stands.
        diel_vybrany = vybrany;
        if (const int i = najdi_diel(v, diel_vybrany)) {
            e.text9 = v.diely[i].diel_cislo;
            e.text10 = v.diely[i].diel_k_parcele;
            e.text11 = v.diely[i].diel_vymera;
        }
        v.kn.aktualny = riadok;
        // The part number is disabled while the part is edited, so the part keeps its number;
        // Command6_Click opens it again.
        Text9->setEnabled(false);
        Text9->setText(e.text9);
        Text10->setText(e.text10);
        Text11->setText(e.text11);
        // The loaded part becomes the part snapshot.
        diel_nacitany = stav_dielu();
        if (e.kn_riadok) edituj_udaje();
        obnova_tabulky();
        const int a = ctx.vykaz.kn.aktualny;
        // The current row, in grid row aktualny + 1, is scrolled to the grid's top.
        if (a > 0 && a + 1 < MSFlexGrid1.Rows()) MSFlexGrid1.setTopRow(a + 1);
    });
}

void KnOkno::Command11_Click() {
    bezpecne(QStringLiteral("Command11"), [this] {
        // vymera_z_dielov computes the new area from the parts and the two parcels, or gives
        // nothing, in which case the focus returns to the new parcel.
        const auto t = vymera_z_dielov(ctx.vykaz, Text2->text(), Text3->text(), Text4->text(), ctx.spravy());
        if (!t) {
            okno::vrat_fokus(Text4);
            return;
        }
        Text5->setText(*t);
        Text5->setFocus();
    });
}

void KnOkno::MSFlexGrid2_Click() {
    bezpecne(QStringLiteral("MSFlexGrid2"), [this] {
        // diel_z_riadku gives the part in the clicked row, or 0 for a row without one, which
        // leaves everything as it was.
        diel_vybrany = diel_z_riadku(diely, diely.Row());
        if (diel_vybrany == 0) return;
        const int horny = diely.TopRow();
        Text9->setEnabled(true);
        obnova_tab();
        // After the refill the scroll position is kept when that row still exists.
        if (horny < diely.Rows()) diely.setTopRow(horny);
    });
}

void KnOkno::Command5_Click() {
    // Back from the check the window is activated afresh, which loads the
    // last row and empties the part fields: typing not saved in either is
    // asked about before the check opens.
    if (!opustenie_poli(true)) return;
    // The check window Form13 opens modally.
    forms.get<Form13>().Show(true);
}

// ---- ISKN list ----

void KnOkno::prepoj_iskn() {
    const bool f04 = profil.je_form04();
    // The ISKN buttons' numbers for each twin, matching those given in vytvor_tlacidla and
    // vytvor_ramy.
    const int otvor = f04 ? 6 : 9, prevziat = f04 ? 8 : 13, vsetky = f04 ? 9 : 14, koniec = f04 ? 10 : 15;
    for (int c : {otvor, prevziat, vsetky, koniec}) Command[c]->setEnabled(true);
    Check1->setEnabled(true);
    udalosti::Click(Command[otvor], [this] { otvor_iskn_Click(); });
    udalosti::Click(Command[prevziat], [this] { prevziat_iskn_Click(); });
    udalosti::Click(Command[vsetky], [this] { prevziat_vsetky_Click(); });
    udalosti::Click(Command[koniec], [this] { koniec_iskn_Click(); });
    connect(zoznam_iskn_view, &GridView::Click, this, udalosti::chranene(this, [this] { zoznam_iskn_Click(); }));
}

void KnOkno::otvor_iskn_Click() {
    // The list is filled from the selection in ctx.iskn_vyber and shown above the fields.
    vypln_tabulku_ISKN(zoznam_iskn, ctx.iskn_vyber, profil);
    Frame1->show();
    Frame1->raise();
    // Form22 keeps the earlier selection until the window is unloaded.
    if (profil.je_form04()) vyber_iskn.zoznam_vybrany_riadok = 0;
}

void KnOkno::zoznam_iskn_Click() {
    try {
        // The view is hidden during the refill and shown again even when that fails; an
        // rt::RuntimeError here brings no message.
        zoznam_iskn_view->hide();
        klik_zoznamu_ISKN(zoznam_iskn, ctx.iskn_vyber, profil, zoznam_iskn.Row(), ctx.nastavenia.nast_farba_tabulka,
                          vyber_iskn);
        Frame1->show();
    } catch (const rt::RuntimeError&) {
    }
    zoznam_iskn_view->show();
}

void KnOkno::prevziat_iskn_Click() {
    bezpecne(QStringLiteral("ISKN"), [this] {
        // The grid is refilled only when the marked parcel was taken; Check1 asks for the parcel
        // in the new state too.
        if (prevezmi_parcelu(ctx.vykaz, vyber_iskn, Check1->isChecked(), ctx.spravy())) obnova_tabulky();
    });
}

void KnOkno::prevziat_vsetky_Click() {
    bezpecne(QStringLiteral("ISKN"), [this] {
        // All listed parcels are taken, and the grid is refilled whatever the outcome.
        prevezmi_vsetky(ctx.vykaz, ctx.iskn_vyber, profil, Check1->isChecked(), ctx.spravy());
        obnova_tabulky();
    });
}

void KnOkno::koniec_iskn_Click() {
    // Closing the list leaves the focus on the save button.
    Frame1->hide();
    Command[2]->setFocus();
}
