/*
 * Shows the print preview window: a tool strip, a page picture inside a grey frame with two scroll
 * bars, a page-selection frame and a status bar. The print functions draw pages into the ImageDc
 * obrazok_, which ObrazokStrany paints on each repaint. They also fill nahlad_.ovladace, which
 * zobraz_ovladace copies onto the buttons, the scroll bars and the page box after every step.
 * Form_Load takes the print sources. Form_Activate then sizes the window in twips, creates the
 * image and draws the first page. Scrolling only moves the picture inside its frame, keeping its
 * place in poloha_tw_.
 */
#include "printing/windows/form32.h"

#include "platform/colors.h"
#include "printing/page_picture.h"
#include "printing/print_jobs.h"
#include "platform/print_fonts.h"
#include "platform/ui/stavovy_riadok.h"
#include "program/print_font.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <iterator>
#include <limits>
#include <utility>

namespace {

// The page picture: shows the image the renderers draw into.
class ObrazokStrany : public QWidget {
public:
    explicit ObrazokStrany(QWidget* rodic) : QWidget(rodic) {}
    // Called on every repaint; a null image leaves the widget white.
    std::function<QImage()> obrazok;
    std::function<void(QPoint)> stlacenie;

protected:
    // Any button acts alike.
    void mousePressEvent(QMouseEvent* e) override {
        // The point is in the picture's own coordinates, as Picture2_MouseDown expects.
        if (stlacenie) stlacenie(e->position().toPoint());
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // White first, so any part the image does not cover and a missing image show white.
        p.fillRect(rect(), Qt::white);
        if (obrazok) p.drawImage(0, 0, obrazok());
    }
};

// Places are kept in twips and turned into pixels only where a widget is placed.
int px(int twips) { return twips_na_pixely(twips); }

QToolButton* tlacidlo_s_obrazkom(QWidget* rodic, const QString& text, const QString& tip, QStyle::StandardPixmap ikona) {
    auto* b = new QToolButton(rodic);
    b->setText(text);
    b->setToolTip(tip);
    b->setIcon(rodic->style()->standardIcon(ikona));
    b->setIconSize(QSize(24, 24));
    // An empty caption gives an icon-only button, as for the arrows and the save buttons.
    b->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    return b;
}

// The orientation picture: a sheet upright or on its side.
QPixmap obrazok_orientacie(bool na_sirku) {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    // The same 27 × 19 rectangle, swapped for portrait.
    const QRect list = na_sirku ? QRect(2, 7, 27, 19) : QRect(7, 2, 19, 27);
    p.drawRect(list);
    p.setPen(QPen(Qt::gray, 1));
    // Grey lines every 3 px, 3 px in from each side.
    for (int y = list.top() + 4; y < list.bottom() - 2; y += 3) p.drawLine(list.left() + 3, y, list.right() - 3, y);
    return pm;
}

}  // namespace

void zobraz_nahlad(AppContext& ctx, FormRegistry& forms, const QString& nahlad_typ, int16_t tlacivo_typ) {
    ctx.program.nahlad_typ = nahlad_typ;
    // Other preview types keep the form type set before.
    if (nahlad_typ == QLatin1String("tlacivo")) ctx.program.tlacivo_typ = tlacivo_typ;
    // A new window for each showing.
    if (Form32* stary = forms.find<Form32>()) stary->Unload();
    forms.get<Form32>().Show(true);
}

Form32::Form32(AppContext& c, FormRegistry& f) : Form(c, f) {
    // Title and close button only: the window cannot be minimised or maximised.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral(" Tarvix : Náhľad pred tlačou"));
    QFont pismo(rodina_pisma(QStringLiteral("Tahoma")));
    pismo.setPointSizeF(8.25);
    setFont(pismo);

    // The tool strip along the top (placed by rozloz_nastroje).
    Command1 = tlacidlo_s_obrazkom(this, QStringLiteral("&Tlač aktuál. stranu"),
                                   QStringLiteral(" Tlač aktuálne zobrazenú stranu "), QStyle::SP_FileIcon);
    Command2 = tlacidlo_s_obrazkom(this, QStringLiteral("Tlač &všetky strany"), QStringLiteral(" Tlačiť všetky strany "),
                                   QStyle::SP_FileDialogListView);
    Command9 = tlacidlo_s_obrazkom(this, QStringLiteral("Tlač výber &strán"), QStringLiteral(" Tlačiť vybrané strany "),
                                   QStyle::SP_FileDialogDetailedView);

    // The page box between the arrows, the five-page steps under them.
    Command3 = tlacidlo_s_obrazkom(this, QString(), QStringLiteral(" Predchádzajúca strana  (-1) "), QStyle::SP_ArrowLeft);
    // Shows "page/pages" from nahlad_.ovladace.text1; it never takes focus.
    Text1 = new QLineEdit(QStringLiteral("1/1"), this);
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setToolTip(QStringLiteral("Aktuálna strana / Celkový počet strán"));
    QFont velke(rodina_pisma(QStringLiteral("Arial")));
    velke.setPointSizeF(14.25);
    velke.setBold(true);
    Text1->setFont(velke);
    nastav_pozadie(Text1, 0xC0C0C0);
    Command4 = tlacidlo_s_obrazkom(this, QString(), QStringLiteral(" Nasledujúca strana  (+1) "), QStyle::SP_ArrowRight);
    Command11 = new QPushButton(QStringLiteral("-5"), this);
    Command11->setToolTip(QStringLiteral("Posun o 5 strán vzad"));
    Command12 = new QPushButton(QStringLiteral("+5"), this);
    Command12->setToolTip(QStringLiteral("Posun o 5 strán vpred"));

    // "Tlač výber &strán" has the S.
    Command5 = tlacidlo_s_obrazkom(this, QStringLiteral("Nastav&enia tlačiarne"),
                                   QStringLiteral("Zmena tlačiarne, formátu papiera, orientácie ......"),
                                   QStyle::SP_ComputerIcon);

    Frame1 = new QGroupBox(QStringLiteral(" Info "), this);
    Frame1->setToolTip(QStringLiteral("Základné informácie o nastavení tlačiarne"));
    Label1 = new QLabel(QStringLiteral("Orientácia"), Frame1);
    Label1->setGeometry(8, 18, 60, 16);
    // Holds the orientation picture set by orientacia_stranky.
    Image1 = new QLabel(Frame1);
    Image1->setGeometry(16, 36, 32, 32);
    Label2 = new QLabel(QStringLiteral("Tlačiť sa bude :"), Frame1);
    Label2->setGeometry(80, 18, 100, 16);
    // Label4 and Label5 get their widths in rozloz_nastroje, from the Info frame's width.
    Label4 = new QLabel(Frame1);
    Label3 = new QLabel(QStringLiteral("Formát stránky :"), Frame1);
    Label3->setGeometry(80, 40, 100, 16);
    Label5 = new QLabel(Frame1);

    Command7 = tlacidlo_s_obrazkom(this, QString(), QStringLiteral(" Uložiť stranu ako obrázok BMP "),
                                   QStyle::SP_DialogSaveButton);
    Command8 = tlacidlo_s_obrazkom(this, QString(), QStringLiteral(" Uložiť stranu ako obrázok JPG "),
                                   QStyle::SP_DriveFDIcon);
    Command6 = tlacidlo_s_obrazkom(this, QStringLiteral("&Návrat"), QStringLiteral("Ukončenie náhľadu"),
                                   QStyle::SP_DialogCloseButton);
    // With no width limit nothing narrows; the window's real width is applied in Form_Activate.
    rozloz_nastroje(std::numeric_limits<int>::max());

    // The page selection, over the paging controls while it is shown.
    Frame2 = new QGroupBox(QStringLiteral(" Výber strán "), this);
    // Option2 is odd pages and Option1 even, as Command10_Click reads them.
    Option2 = new QRadioButton(QStringLiteral("Iba nepárne strany"), Frame2);
    Option1 = new QRadioButton(QStringLiteral("Iba párne strany"), Frame2);
    Option3 = new QRadioButton(QStringLiteral("Od - Do"), Frame2);
    Option3->setChecked(true);
    Text2 = new QLineEdit(Frame2);
    Text2->setToolTip(QStringLiteral(" Zadajte výber strán (napr. 2-10, 8-14 a.p.) "));
    Command10 = new QPushButton(QStringLiteral("Tl&ač"), Frame2);
    Option2->setGeometry(8, 16, 130, 18);
    Option1->setGeometry(8, 34, 130, 18);
    Option3->setGeometry(8, 52, 70, 18);
    Text2->setGeometry(80, 51, 90, 20);
    Command10->setGeometry(180, 40, 60, 30);
    // Fills its background, so the controls under it do not show through.
    Frame2->setAutoFillBackground(true);
    Frame2->hide();

    // The grey frame; Picture2 moves inside it, and the parts outside the frame are clipped.
    Picture1 = new QWidget(this);
    Picture1->setAutoFillBackground(true);
    QPalette sive = Picture1->palette();
    sive.setColor(QPalette::Window, QColor(128, 128, 128));
    Picture1->setPalette(sive);
    auto* obr = new ObrazokStrany(Picture1);
    obr->setToolTip(QStringLiteral("Orientačný náhľad dokumentu"));
    obr->obrazok = [this] { return obrazok(); };
    obr->stlacenie = [this](QPoint bod) { Picture2_MouseDown(bod); };
    Picture2 = obr;

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    // The values go to lavy_okraj_obrazka and vrch_obrazka, which turn them into the picture's
    // place.
    HScroll1->setRange(0, kHScrollMax);
    HScroll1->setPageStep(2);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setRange(0, kVScrollMax);
    VScroll1->setSingleStep(5);
    VScroll1->setPageStep(20);

    StatusBar1 = new StavovyRiadok(ctx.datum(), this);
    StatusBar1->pridaj_datum();
    StatusBar1->pridaj_caps();
    StatusBar1->pridaj_num();
    StatusBar1->pridaj_text(QStringLiteral("Náhľad pred tlačou"), QString(), true);

    connect(Command3, &QToolButton::clicked, this, udalosti::chranene(this, [this] { Command3_Click(); }));
    connect(Command4, &QToolButton::clicked, this, udalosti::chranene(this, [this] { Command4_Click(); }));
    connect(Command11, &QPushButton::clicked, this, udalosti::chranene(this, [this] { Command11_Click(); }));
    connect(Command12, &QPushButton::clicked, this, udalosti::chranene(this, [this] { Command12_Click(); }));
    connect(Command9, &QToolButton::clicked, this, udalosti::chranene(this, [this] { Command9_Click(); }));
    connect(Command6, &QToolButton::clicked, this, udalosti::chranene(this, [this] { Command6_Click(); }));
    connect(Command1, &QToolButton::clicked, this, udalosti::chranene(this, [this] { Command1_Click(); }));
    connect(Command2, &QToolButton::clicked, this, udalosti::chranene(this, [this] { Command2_Click(); }));
    connect(Command10, &QPushButton::clicked, this, udalosti::chranene(this, [this] { Command10_Click(); }));
    connect(Command5, &QToolButton::clicked, this, udalosti::chranene(this, [this] { Command5_Click(); }));
    connect(Command7, &QToolButton::clicked, this, udalosti::chranene(this, [this] { Command7_Click(); }));
    connect(Command8, &QToolButton::clicked, this, udalosti::chranene(this, [this] { Command8_Click(); }));
    // valueChanged also fires for triggerAction from the keys, so arrows move the picture too;
    // zobraz_ovladace blocks it while it sets values.
    connect(HScroll1, &QScrollBar::valueChanged, this, udalosti::chranene(this, [this] { HScroll1_Change(); }));
    connect(VScroll1, &QScrollBar::valueChanged, this, udalosti::chranene(this, [this] { VScroll1_Change(); }));
    // A click into the page box hands the focus on to Návrat.
    udalosti::GotFocus(Text1, [this] { Command6->setFocus(); });
    nastav_navrat(Command6);
}

Form32::~Form32() = default;

void Form32::rozloz_nastroje(int sirka_okna) {
    // Each in its row from the left, a few pixels apart; a caption is never cut.
    const auto sirka = [](const QWidget* w, int najmenej) {
        // A tool button never gets narrower than its caption needs; other widgets take the width
        // given.
        return qobject_cast<const QToolButton*>(w) ? std::max(najmenej, w->sizeHint().width()) : najmenej;
    };
    constexpr int kInfo = 300;
    // The Info frame narrower than this would cut its texts.
    constexpr int kNajuzsieInfo = 240;
    constexpr int kObrazky = 44;
    constexpr int kStrana = 80;
    constexpr int kNajuzsiaStrana = 64;
    // Parallel to najmenej. The −5/+5 buttons stand under the arrows and take no width; the Info
    // frame is counted through info.
    const QWidget* rad[] = {Command1, Command2, Command9, Command3, Text1, Command4, Command5, Command7, Command8, Command6};
    const int najmenej[] = {100, 100, 100, 40, kStrana, 40, 110, kObrazky, kObrazky, 80};
    int tlacidla = 0;
    for (size_t i = 0; i < std::size(rad); ++i) tlacidla += sirka(rad[i], najmenej[i]);
    // One gap after each of the 10 widgets.
    const int medzier = static_cast<int>(std::size(rad));
    // On a narrow screen, one step after another until the strip fits: the
    // two picture buttons stand one above the other, the gaps narrow, the
    // Info frame narrows, the page box narrows; so "Návrat" and every other
    // button stay inside the window.
    const int koniec = sirka_okna == std::numeric_limits<int>::max() ? sirka_okna : sirka_okna - 6;
    int medzera = 4;
    int info = kInfo;
    int strana = kStrana;
    bool pod_sebou = false;
    const auto dlzka = [&] {
        // At 1000 px (koniec 994) with buttons of 760 px: 6 + 760 + 40 + 300 = 1106. Stacking
        // takes it to 1062 and gaps of 2 to 1042. Then info becomes max(240, 300 − 48) = 252,
        // which gives 994.
        return 6 + tlacidla + medzier * medzera + info - (pod_sebou ? kObrazky : 0) - (kStrana - strana);
    };
    if (dlzka() > koniec) pod_sebou = true;
    if (dlzka() > koniec) medzera = 2;
    if (dlzka() > koniec) info = std::max(kNajuzsieInfo, info - (dlzka() - koniec));
    if (dlzka() > koniec) strana = std::max(kNajuzsiaStrana, strana - (dlzka() - koniec));

    int x = 6;
    // The full strip is 78 px high; x moves on by the width and a gap.
    const auto umiestni = [&](QWidget* w, int s, int y = 2, int h = 78) {
        s = sirka(w, s);
        w->setGeometry(x, y, s, h);
        x += s + medzera;
    };
    umiestni(Command1, 100);
    umiestni(Command2, 100);
    umiestni(Command9, 100);
    const int strankovanie = x;
    umiestni(Command3, 40, 2, 44);
    umiestni(Text1, strana, 2, 44);
    umiestni(Command4, 40, 2, 44);
    const int za_strankovanim = x;
    // −5 goes under the left arrow and +5 under the right, 50 px down; x then goes back past the
    // arrows.
    x = strankovanie;
    umiestni(Command11, 40, 50, 30);
    x = Command4->x();
    umiestni(Command12, 40, 50, 30);
    x = za_strankovanim;
    umiestni(Command5, 110);
    umiestni(Frame1, info);
    // Label4 stands right of Label2 and Label5 under Label3; both shrink with the frame.
    Label4->setGeometry(184, 18, info - 6 - 184, 16);
    Label5->setGeometry(80, 56, info - 6 - 80, 16);
    if (pod_sebou) {
        umiestni(Command7, kObrazky, 2, 37);
        // Command8 goes under Command7 at the same x; placing it moves x past both.
        x = Command7->x();
        umiestni(Command8, kObrazky, 43, 37);
    } else {
        umiestni(Command7, kObrazky);
        umiestni(Command8, kObrazky);
    }
    umiestni(Command6, 80);
}

// Before Form_Activate creates the image, this gives a null image.
QImage Form32::obrazok() const { return obrazok_ ? obrazok_->obrazok() : QImage(); }

QAbstractButton* Form32::tlacidlo(int cislo) const {
    switch (cislo) {
    case 1: return Command1;
    case 2: return Command2;
    case 3: return Command3;
    case 4: return Command4;
    case 5: return Command5;
    case 6: return Command6;
    case 7: return Command7;
    case 8: return Command8;
    case 9: return Command9;
    case 10: return Command10;
    case 11: return Command11;
    case 12: return Command12;
    default: return nullptr;
    }
}

void Form32::Form_Load() {
    // Frame2 stands at (4080, 0) in front of the other controls.
    Frame2->setGeometry(px(4080), 0, 250, 80);
    Frame2->raise();
    // The print-font row as the settings choose it.
    pouzi_pismo(ctx);
    // Takes the print sources the previews are drawn from.
    nahlad_.podklady.zober(ctx.program.zdroje_tlace);
}

void Form32::Form_Activate() {
    BusyCursor kurzor;
    // Cleared on every activation.
    nahlad_.stav.presun_aktivny = 0;

    // The window takes the screen's width and its height less 650.
    QSize obrazovka(ctx.program.obrazovka_sirka, ctx.program.obrazovka_vyska);
    QPoint roh;
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        roh = s->availableGeometry().topLeft();
        // When the program's screen size is unset, the primary screen's size is used; with no
        // screen the corner stays at 0,0.
        if (obrazovka.isEmpty()) obrazovka = s->size();
    }
    // The window and its frame stay on the screen's free area, from the
    // place the window takes on it.
    obrazovka = obrazovka.boundedTo(okno::vnutro_plochy(this) - QSize(px(10), px(10)));
    const int sirka = obrazovka.width() * kTwipsNaBod;
    // The window is 650 twips shorter; the frame is 580 twips narrower than the window and 2500
    // twips lower.
    const int vyska = obrazovka.height() * kTwipsNaBod - 650;
    const int hore = 1300;
    ram_tw_ = QSize(sirka - 580, vyska - 2500);
    Picture1->setGeometry(px(90), px(hore), px(ram_tw_.width()), px(ram_tw_.height()));
    // The vertical bar stands 400 twips from the right edge and is 17 px wide.
    VScroll1->setGeometry(px(sirka - 400), px(hore), 17, px(ram_tw_.height()));

    obrazok_tw_ = rozmer_obrazka(ctx);
    // 1440 twips to the inch divided by twips per pixel gives the image's pixels per inch.
    obrazok_ = std::make_unique<ImageDc>(QSize(px(obrazok_tw_.width()), px(obrazok_tw_.height())), 1440 / kTwipsNaBod);
    Picture2->resize(px(obrazok_tw_.width()), px(obrazok_tw_.height()));
    // Centred across the frame: a 12000-twip frame and an 11000-twip page start at 500.
    umiestni_obrazok((ram_tw_.width() - obrazok_tw_.width()) / 2, 100);

    HScroll1->setGeometry(px(90), px(vyska - 1100), px(ram_tw_.width()), 17);
    // Placed 10 px in from the corner of the free area.
    okno::umiestni(this, roh + QPoint(px(10), px(10)));
    // The height above counts the window's frame, the controls' places count
    // from the inside: the inside ends with the status bar right under the
    // horizontal scroll bar, no empty band between them.
    setFixedSize(px(sirka), HScroll1->geometry().bottom() + 1 + 24);
    // The status bar fills the 24 px left at the bottom.
    StatusBar1->setGeometry(0, height() - 24, width(), 24);
    rozloz_nastroje(width());

    Frame1->setTitle(nadpis_info(ctx));
    obrazok_->vymaz();
    // On a failure the controls still take whatever nahlad_.ovladace holds.
    try {
        aktivuj_nahlad(ctx, nahlad_, *obrazok_);
    } catch (...) {
        // A step that fails is skipped; the window stays open.
    }
    zobraz_ovladace();
    // Places the picture by the stored vertical value, replacing the 100 twips set above.
    VScroll1_Change();
    // A landscape page starts 80 twips from the frame's left.
    if (je_na_sirku(ctx)) umiestni_obrazok(80, poloha_tw_.y());
    obnov_obrazok();
    orientacia_stranky();
    format_papiera();
    nastav_kopie();
    Command6->setFocus();
}

void Form32::zobraz_ovladace() {
    const OvladaceNahladu& o = nahlad_.ovladace;
    // A button the number does not match is skipped.
    for (int c = 1; c <= 12; ++c)
        if (QAbstractButton* b = tlacidlo(c)) b->setEnabled(o.povolene[c]);
    HScroll1->setEnabled(o.hscroll_povoleny);
    {
        // Blocked so that setting the values does not run the change handlers and write them back.
        const QSignalBlocker v(VScroll1), h(HScroll1);
        VScroll1->setValue(o.vscroll);
        HScroll1->setValue(o.hscroll);
    }
    Text1->setText(o.text1);
}

void Form32::umiestni_obrazok(int lavy, int vrch) {
    // Kept in twips, so a scroll of one axis reuses the other.
    poloha_tw_ = QPoint(lavy, vrch);
    Picture2->move(px(lavy), px(vrch));
}

void Form32::obnov_obrazok() { Picture2->update(); }

void Form32::listuj_na(int cislo) {
    BusyCursor kurzor;
    obrazok_->vymaz();
    listuj(ctx, nahlad_, *obrazok_, cislo);
    zobraz_ovladace();
    obnov_obrazok();
    // A focus number that matches no button leaves the focus where it is.
    if (QAbstractButton* b = tlacidlo(nahlad_.ovladace.fokus)) b->setFocus();
}

bool Form32::Form_KeyDown(QKeyEvent* e) {
    // Any modifier but the keypad's passes the key on, so Shift+PageDown is not handled here.
    if (e->modifiers() & ~Qt::KeypadModifier) return false;
    auto stlac = [](QAbstractButton* b) {
        // A disabled button still takes the key.
        if (b->isEnabled()) b->click();
        return true;
    };
    // Checked before the selection frame, so PageUp and PageDown page even while typing a range.
    if (e->key() == Qt::Key_PageUp) return stlac(Command3);
    if (e->key() == Qt::Key_PageDown) return stlac(Command4);
    // The page selection's field and options keep their arrows, Home and End.
    if (QWidget* f = focusWidget(); f && Frame2->isAncestorOf(f)) return false;
    auto posun = [](QScrollBar* s, QAbstractSlider::SliderAction a) {
        // triggerAction changes the value, so the change handler moves the picture; a disabled bar
        // still takes the key.
        if (s->isEnabled()) s->triggerAction(a);
        return true;
    };
    switch (e->key()) {
    case Qt::Key_Up: return posun(VScroll1, QAbstractSlider::SliderSingleStepSub);
    case Qt::Key_Down: return posun(VScroll1, QAbstractSlider::SliderSingleStepAdd);
    case Qt::Key_Home: return posun(VScroll1, QAbstractSlider::SliderToMinimum);
    case Qt::Key_End: return posun(VScroll1, QAbstractSlider::SliderToMaximum);
    case Qt::Key_Left: return posun(HScroll1, QAbstractSlider::SliderSingleStepSub);
    case Qt::Key_Right: return posun(HScroll1, QAbstractSlider::SliderSingleStepAdd);
    default: return false;
    }
}

void Form32::Command9_Click() {
    if (Frame2->isVisible()) {
        Frame2->hide();
    } else {
        Frame2->show();
        // Focus goes to the range field so it can be typed at once.
        Text2->setFocus();
    }
}

void Form32::Command6_Click() {
    Hide();
    Unload();
}

void Form32::HScroll1_Change() {
    // Stored, so later calls to zobraz_ovladace keep the scroll place.
    nahlad_.ovladace.hscroll = HScroll1->value();
    umiestni_obrazok(lavy_okraj_obrazka(je_na_sirku(ctx), ram_tw_.width(), obrazok_tw_.width(), HScroll1->value()),
                     poloha_tw_.y());
    // The focus leaves the scroll bar for Návrat.
    Command6->setFocus();
}

void Form32::VScroll1_Change() {
    nahlad_.ovladace.vscroll = VScroll1->value();
    umiestni_obrazok(poloha_tw_.x(), vrch_obrazka(obrazok_tw_.height(), ram_tw_.height(), VScroll1->value()));
    Command6->setFocus();
}

void Form32::orientacia_stranky() {
    // The orientation the next job takes.
    switch (orientacia_ulohy(ctx)) {
    case 1:
        Image1->setPixmap(obrazok_orientacie(false));
        Image1->setToolTip(QStringLiteral("Stránka je orientovaná na výšku"));
        break;
    case 2:
        Image1->setPixmap(obrazok_orientacie(true));
        Image1->setToolTip(QStringLiteral("Stránka je orientovaná na šírku"));
        break;
    default:
        ctx.spravy().msgbox(QStringLiteral("Nepodarilo sa zistiť nastavenie orientácie stránky !"), Ikona::Kriticka,
                            kTitulokProgramu);
        break;
    }
}

void Form32::format_papiera() { Label5->setText(nazov_papiera(ctx.tlac.nastavenie.papier)); }

void Form32::nastav_kopie() {
    // With no text the labels keep what they showed.
    if (const std::optional<TextKopii> t = text_kopii(ctx.tlac.nastavenie.kopie)) {
        Label2->setText(t->nadpis);
        Label4->setText(t->pocet);
    }
}

// Run after printing or a printer change, since either may change the settings shown.
void Form32::obnov_info() {
    Frame1->setTitle(nadpis_info(ctx));
    format_papiera();
    nastav_kopie();
    orientacia_stranky();
}

void Form32::Command1_Click() {
    {
        BusyCursor kurzor;
        format_papiera();
        tlac_aktualnu_stranu(ctx, nahlad_);
    }
    obnov_info();
}

void Form32::Command2_Click() {
    {
        BusyCursor kurzor;
        format_papiera();
        tlac_vsetky_strany(ctx, nahlad_);
    }
    obnov_info();
}

void Form32::Command10_Click() {
    const QString text = Text2->text().trimmed();
    // Written back trimmed, so the field shows the text that was used.
    Text2->setText(text);
    // Option1 is even pages, Option2 odd, else the range in Text2.
    const VyberStran vyber =
        Option1->isChecked() ? VyberStran::Parne : Option2->isChecked() ? VyberStran::Neparne : VyberStran::OdDo;
    bool hotovo;
    {
        BusyCursor kurzor;
        format_papiera();
        hotovo = tlac_vyber(ctx, nahlad_, vyber, text);
    }
    // A refused range keeps the frame open for another try.
    if (!hotovo) return;
    Frame2->hide();
    Command6->setFocus();
    obnov_info();
}

void Form32::Command5_Click() {
    // A cancelled printer choice changes nothing.
    if (!nastav_tlaciaren(ctx)) return;
    // Before Form_Activate there is no image to redraw.
    if (obrazok_) {
        // The page as the printer now chosen places it.
        BusyCursor kurzor;
        obrazok_->vymaz();
        prekresli_stranu(ctx, nahlad_, *obrazok_);
        obnov_obrazok();
    }
    obnov_info();
}

void Form32::Command7_Click() { uloz_obrazok_strany(ctx, nahlad_, obrazok(), QStringLiteral("BMP")); }

void Form32::Command8_Click() { uloz_obrazok_jpeg(ctx, nahlad_, obrazok()); }

void Form32::Picture2_MouseDown(QPoint bod) {
    if (!obrazok_) return;
    // Clearing is passed in, so the image is cleared only if stlacenie_na_obrazku redraws; it is
    // repainted only when that returns true.
    if (stlacenie_na_obrazku(ctx, nahlad_, *obrazok_, [this] { obrazok_->vymaz(); }, bod)) obnov_obrazok();
}
