/*
 * Runs the XML export window, where a maker, an authorised verifier and the GP description are
 * entered and the statement's XML document is built, previewed and saved. Form_Load reads the
 * saved fields and profile numbers through xml_export::nacitaj_okno into a PoliaXml and shows them
 * with ukaz_polia; polia() collects them back for each profile switch, check, build and save.
 * Building calls vytvor_xml with opytaj_stavbu as its callback, which hands each question to
 * Form41 through ctx.program fields. Hidden frames laid over the window hold the
 * cancelled-building list, the found-building list, an unknown land type prompt and the predefined
 * notes. The flag updown_z_programu_ keeps spin box changes made by code from switching profiles.
 */
#include "export/windows/form24.h"

#include "document/code_lists.h"
#include "export/windows/form41.h"
#include "platform/colors.h"
#include "platform/runtime.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"
#include "program/app_context.h"
#include "shell/windows/form01.h"
#include "shell/windows/logo.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

namespace {

// Colours are written with red in the low byte: 0xC0E0FF splits into red 0xFF, green 0xE0 and blue
// 0xC0. This one marks required boxes and the "Povinné položky" legend.
constexpr uint32_t kPovinne = 0xC0E0FF;    // RGB 255, 224, 192
constexpr uint32_t kNepovinne = 0xC0FFFF;  // RGB 255, 255, 192
// By the same byte order, red 255 only; it backs the read-only profile-number boxes Text2 and
// Text18.
constexpr uint32_t kCervene = 0x0000FF;    // the record-number boxes
// The background FG1_Click gives every cancelled-building row except the one clicked.
constexpr uint32_t kRuzove = 0xC0C0FF;     // RGB 255, 192, 192: rows not chosen
// Sizes are in twips, turned into pixels by twips_na_pixely; the width stays fixed and only the
// height changes.
constexpr int kSirka = 11520;
// Height before a build: the button row ends at 4710 + 420 = 5130, and the status bar takes the
// last 360.
constexpr int kVyska = 6000;
// Height once the preview tabs show: SSTab1 starts at 5280 and is 5220 high, so it ends at 10500,
// and the 360 status bar fits below it.
constexpr int kVyskaSNahladom = 11010;

using okno::tw;

using okno::fokus;

// Creates a label owned by `r`, so it is deleted along with its parent.
QLabel* popis(QWidget* r, const QString& text, QRect g) {
    auto* l = new QLabel(text, r);
    l->setGeometry(g);
    return l;
}

// Turns autoDefault off, so a button never becomes the default button when it takes focus.
QPushButton* tlacidlo(QWidget* r, const QString& text, const QString& tip, QRect g) {
    auto* b = new QPushButton(text, r);
    b->setToolTip(tip);
    b->setGeometry(g);
    b->setAutoDefault(false);
    return b;
}

// Shows the style's title-bar close icon scaled to `g`; the constructor makes a click on it close
// its frame.
QLabel* obrazok_zatvorenia(QWidget* r, QRect g) {
    auto* l = new QLabel(r);
    l->setGeometry(g);
    l->setPixmap(r->style()->standardIcon(QStyle::SP_TitleBarCloseButton).pixmap(g.size()));
    l->setToolTip(QStringLiteral(" Uzatvorenie zoznamu "));
    return l;
}

// Has no parent; addTab in vytvor_ovladacie_prvky takes ownership. A read-only, unwrapped
// plain-text box, so long XML lines scroll sideways.
QTextEdit* nahlad(const QString& tip) {
    auto* t = new QTextEdit;
    t->setReadOnly(true);
    t->setAcceptRichText(false);
    t->setLineWrapMode(QTextEdit::NoWrap);
    t->setToolTip(tip);
    return t;
}

}  // namespace

// The window hints give only a title, a system menu and a close button, so there is no minimise or
// maximise. The 8-point font is set before the controls are made, so they all inherit it.
Form24::Form24(AppContext& c, FormRegistry& f) : Form(c, f) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Tarvix - XML Export"));
    QFont f9(QStringLiteral("Tahoma"));
    f9.setPointSize(8);
    setFont(f9);
    vytvor_ovladacie_prvky();
}

// Lays out every control in twips and wires all events; the overlay frames are made here but
// Form_Load hides them.
void Form24::vytvor_ovladacie_prvky() {
    // The height follows the views of the document (nastav_vysku).
    setFixedWidth(twips_na_pixely(kSirka));
    // A labelled box of a frame, row `r`; `farba` 0 keeps the style's colour.
    auto box = [this](QWidget* ram, const QString& text, int r, int x_boxu, int sirka, int dlzka, uint32_t farba) {
        // Row `r` puts the label at y 330 + r·375 and the box 30 higher. For r = 2 the label is at
        // 1080 and the box at 1050. The label width x_boxu − 150 ends 30 twips before the box.
        popis(ram, text, tw(120, 330 + r * 375, x_boxu - 150, 300));
        auto* t = new QLineEdit(ram);
        t->setGeometry(tw(x_boxu, 300 + r * 375, sirka, 330));
        // A length of 0 leaves the box unlimited, as for the date Text9.
        if (dlzka) udalosti::MaxLength(t, dlzka);
        if (farba) nastav_pozadie(t, farba);
        udalosti::PodkladPriUprave(t, ctx.nastavenia.nast_farba_podklad);
        return t;
    };
    // The read-only number box at x 120 and the spin box beside it, limited to profiles 1 to 9.
    auto cislo = [](QWidget* ram, QLineEdit*& t, QSpinBox*& u) {
        t = new QLineEdit(ram);
        t->setGeometry(tw(120, 300, 480, 330));
        t->setReadOnly(true);
        t->setAlignment(Qt::AlignCenter);
        nastav_pozadie(t, kCervene);
        u = new QSpinBox(ram);
        u->setRange(1, 9);
        u->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        u->setToolTip(QStringLiteral("Zmena profilu"));
        u->setGeometry(tw(600, 300, 420, 330));
    };

    auto* vyh = new QGroupBox(QStringLiteral(" Vyhotoviteľ "), this);
    vyh->setGeometry(tw(120, 60, 3960, 4560));
    // Row 0 of the maker frame holds the profile number; fields use rows 1 to 10.
    cislo(vyh, Text2, UpDown1);
    Text1 = box(vyh, QStringLiteral("Názov/Meno :"), 1, 1680, 2160, 150, kPovinne);
    Text3 = box(vyh, QStringLiteral("IČO:"), 2, 1680, 1500, 16, kPovinne);
    Text4 = box(vyh, QStringLiteral("Telefón :"), 3, 1680, 2160, 25, kNepovinne);
    Text30 = box(vyh, QStringLiteral("email:"), 4, 1680, 2160, 50, kNepovinne);
    Text5 = box(vyh, QStringLiteral("Ulica :"), 5, 1680, 2160, 50, kNepovinne);
    Text6 = box(vyh, QStringLiteral("Číslo :"), 6, 1680, 1500, 30, kNepovinne);
    Text7 = box(vyh, QStringLiteral("Mesto :"), 7, 1680, 2160, 50, kNepovinne);
    Text8 = box(vyh, QStringLiteral("PSČ :"), 8, 1680, 1000, 6, kNepovinne);
    Text9 = box(vyh, QStringLiteral("Dátum :"), 9, 1680, 1500, 0, kPovinne);
    Text10 = box(vyh, QStringLiteral("Vyhotovil - meno :"), 10, 1680, 2160, 32, kPovinne);

    auto* ove = new QGroupBox(QStringLiteral(" Autorizačný overovateľ "), this);
    ove->setGeometry(tw(4200, 60, 3480, 4560));
    // The verifier's profile number; its fields take rows 1 to 7, and rows 9 and 10 of this frame
    // hold the colour legend.
    cislo(ove, Text18, UpDown2);
    Text11 = box(ove, QStringLiteral("Dátum :"), 1, 1800, 1500, 40, kPovinne);
    Text12 = box(ove, QStringLiteral("IČO :"), 2, 1800, 1500, 16, kNepovinne);
    Text13 = box(ove, QStringLiteral("Meno :"), 3, 1800, 1560, 30, kPovinne);
    Text14 = box(ove, QStringLiteral("Priezvisko :"), 4, 1800, 1560, 150, kPovinne);
    Text15 = box(ove, QStringLiteral("Titul :"), 5, 1800, 1500, 30, kNepovinne);
    Text16 = box(ove, QStringLiteral("Titul :"), 6, 1800, 1500, 30, kNepovinne);
    Text17 = box(ove, QStringLiteral("Číslo oprávnenia :"), 7, 1800, 1500, 16, kPovinne);
    Text15->setToolTip(QStringLiteral("Titul pred menom"));
    Text16->setToolTip(QStringLiteral("Titul za menom"));

    auto* gp = new QGroupBox(QStringLiteral(" Popis GP "), this);
    gp->setGeometry(tw(7800, 60, 3600, 4560));
    // The GP frame has no profile box, so its fields start at row 0.
    Text19 = box(gp, QStringLiteral("Číslo kat. územia :"), 0, 1860, 1200, 10, kPovinne);
    Text20 = box(gp, QStringLiteral("Číslo okresu :"), 1, 1860, 600, 3, kPovinne);
    Text21 = box(gp, QStringLiteral("Názov kat. územia :"), 2, 1860, 1620, 30, kPovinne);
    Text22 = box(gp, QStringLiteral("Názov okresu :"), 3, 1860, 1620, 30, kPovinne);
    Text23 = box(gp, QStringLiteral("Číslo listu mapy :"), 4, 1860, 1620, 30, kNepovinne);
    Text24 = box(gp, QStringLiteral("Číslo GP :"), 5, 1860, 1620, 20, kPovinne);
    Text25 = box(gp, QStringLiteral("Účel :"), 6, 1860, 1620, 255, kPovinne);
    Text26 = box(gp, QStringLiteral("Označenie hraníc :"), 7, 1860, 1620, 100, kNepovinne);
    Text29 = box(gp, QStringLiteral("Číslo ZPMZ :"), 8, 1860, 1200, 10, kPovinne);
    Text27 = box(gp, QStringLiteral("Poznámka :"), 9, 1860, 1200, 500, kNepovinne);
    Text36 = box(gp, QStringLiteral("Skratka :"), 10, 1860, 480, 2, 0);
    // y 3675 is row 9 (300 + 9·375), so the button sits right of the note box Text27: that box
    // ends at 1860 + 1200 = 3060, and the button starts at 3120.
    Command13 = tlacidlo(gp, QStringLiteral("P"), QStringLiteral("Preddefinované poznámky"), tw(3120, 3675, 360, 330));

    // Lies over the lower half of the GP frame; Command13 shows and hides it.
    Frame7 = new QGroupBox(this);
    Frame7->setGeometry(tw(7800, 2160, 3600, 1560));
    popis(Frame7, QStringLiteral("Preddefinované poznámky :"), tw(120, 60, 3000, 285));
    List1 = new QListWidget(Frame7);
    List1->setGeometry(tw(120, 360, 3360, 1080));
    List1->addItems(xml_export::preddefinovane_poznamky());

    // The legend boxes are read-only and take no focus, so they act only as colour samples.
    auto* leg1 = new QLineEdit(QStringLiteral(" Povinné položky "), ove);
    auto* leg2 = new QLineEdit(QStringLiteral(" Nepovinné položky "), ove);
    leg1->setGeometry(tw(120, 3660, 1800, 330));
    leg2->setGeometry(tw(120, 4035, 1800, 330));
    nastav_pozadie(leg1, kPovinne);
    nastav_pozadie(leg2, kNepovinne);
    for (QLineEdit* l : {leg1, leg2}) {
        l->setReadOnly(true);
        l->setFocusPolicy(Qt::NoFocus);
    }
    Command5 = tlacidlo(this, QStringLiteral("Vytvoriť "), QStringLiteral(" Vytvorenie súboru XML "),
                        tw(120, 4710, 1500, 420));
    Command6 = tlacidlo(this, QStringLiteral("Uložiť "), QStringLiteral(" Uloženie súboru XML "),
                        tw(1740, 4710, 1500, 420));
    Command7 = tlacidlo(this, QStringLiteral("Kontrola"), QStringLiteral(" Kontrola zadaných údajov "),
                        tw(3360, 4710, 1500, 420));
    Command2 = tlacidlo(this, QStringLiteral("Zoznam rušených stavieb"),
                        QStringLiteral(" Zoznam rušených stavieb v geometrickom pláne "), tw(4980, 4710, 2700, 420));
    Command4 = tlacidlo(this, QStringLiteral("Zoznam stavieb"),
                        QStringLiteral(" Zoznam stavieb ktoré sú predmetom geometrického plánu "),
                        tw(7800, 4710, 1980, 420));
    Command8 = tlacidlo(this, QStringLiteral("Návrat"), QStringLiteral(" Návrat do hlavného okna programu "),
                        tw(9900, 4710, 1500, 420));

    // Sits below the button row; Form_Load hides it, and Command5 shows it.
    SSTab1 = new QTabWidget(this);
    SSTab1->setGeometry(tw(120, 5280, 11280, 5220));
    Text28 = nahlad(QStringLiteral(" Hlavička súboru XML "));
    Text32 = nahlad(QStringLiteral(" Doterajší stav výkazu výmer vo formáte XML "));
    Text34 = nahlad(QStringLiteral(" Časť zmeny výkazu výmer vo formáte XML "));
    Text35 = nahlad(QStringLiteral(" Nový stav výkazu výmer vo formáte XML "));
    SSTab1->addTab(Text28, QStringLiteral("Hlavička"));
    SSTab1->addTab(Text32, QStringLiteral("Doterajší stav"));
    SSTab1->addTab(Text34, QStringLiteral("Zmeny"));
    SSTab1->addTab(Text35, QStringLiteral("Nový stav"));

    // Cancelled buildings.
    Frame4 = new QGroupBox(this);
    // Filling its background keeps the frames underneath from showing through this overlay.
    Frame4->setAutoFillBackground(true);
    Frame4->setGeometry(tw(120, 60, 7800, 4560));
    auto* l30 = popis(Frame4, QStringLiteral("Zoznam rušených stavieb"), tw(120, 120, 4000, 300));
    l30->setStyleSheet(QStringLiteral("font-weight: bold;"));
    Image1 = obrazok_zatvorenia(Frame4, tw(7380, 90, 300, 300));
    FG1_view = new GridView(Frame4);
    FG1_view->setGrid(&FG1);
    FG1_view->setGeometry(tw(120, 480, 7080, 1920));
    // An icon-only delete button; FG1_Click enables it once a row is chosen.
    Command12 = tlacidlo(Frame4, QString(), QStringLiteral("Odstrániť rušenú stavbu zo zoznamu"),
                         tw(7260, 480, 420, 420));
    Command12->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    auto* f6 = new QGroupBox(QStringLiteral(" Pridať rušenú stavbu "), Frame4);
    f6->setGeometry(tw(120, 2460, 7560, 1440));
    popis(f6, QStringLiteral("Parcelné číslo :"), tw(120, 330, 1260, 300));
    Combo1 = new QComboBox(f6);
    Combo1->setEditable(true);
    Combo1->setGeometry(tw(1380, 300, 1440, 330));
    popis(f6, QStringLiteral("Súp.číslo:"), tw(2940, 330, 780, 300));
    Text31 = new QLineEdit(f6);
    Text31->setGeometry(tw(3720, 300, 900, 330));
    udalosti::MaxLength(Text31, 6);
    popis(f6, QStringLiteral("Kód:"), tw(4740, 330, 420, 300));
    Combo2 = new QComboBox(f6);
    Combo2->setGeometry(tw(5160, 300, 2280, 330));
    popis(f6, QStringLiteral("Popis stavby :"), tw(120, 810, 1260, 300));
    Text33 = new QLineEdit(f6);
    Text33->setGeometry(tw(1380, 780, 3300, 330));
    udalosti::MaxLength(Text33, 50);
    Command11 = tlacidlo(f6, QStringLiteral("Pridať do zoznamu"), QString(), tw(4860, 750, 2580, 420));
    nastav_pozadie(Combo1, kPovinne);
    nastav_pozadie(Text31, kPovinne);
    nastav_pozadie(Combo2, kPovinne);
    nastav_pozadie(Text33, kNepovinne);
    Command9 = tlacidlo(Frame4, QStringLiteral("Zatvoriť"), QStringLiteral(" Uzatvorenie zoznamu "),
                        tw(6360, 4020, 1320, 420));
    // These three are stored "|"-joined in the statement file.
    udalosti::ZakazaneZnaky(Combo1, udalosti::kZnakyZaznamu, ctx.spravy());
    udalosti::ZakazaneZnaky(Text31, udalosti::kZnakyZaznamu, ctx.spravy());
    udalosti::ZakazaneZnaky(Text33, udalosti::kZnakyZaznamu, ctx.spravy());

    // Found buildings.
    Frame5 = new QGroupBox(this);
    Frame5->setAutoFillBackground(true);
    Frame5->setGeometry(tw(120, 120, 8400, 4320));
    auto* l31 = popis(Frame5, QStringLiteral("Zoznam stavieb v novom stave"), tw(120, 120, 4000, 300));
    l31->setStyleSheet(QStringLiteral("font-weight: bold;"));
    Image2 = obrazok_zatvorenia(Frame5, tw(7980, 90, 300, 300));
    FG2_view = new GridView(Frame5);
    FG2_view->setGrid(&FG2);
    FG2_view->setGeometry(tw(120, 480, 8160, 3240));
    Command10 = tlacidlo(Frame5, QStringLiteral("Zatvoriť"), QStringLiteral(" Uzatvorenie zoznamu "),
                         tw(6960, 3810, 1320, 420));

    // Unknown land type.
    Frame8 = new QGroupBox(this);
    Frame8->setAutoFillBackground(true);
    Frame8->setGeometry(tw(7320, 3480, 4080, 2280));
    auto* l38 = popis(Frame8, QStringLiteral("Nájdený nový druh pozemku"), tw(120, 120, 3840, 300));
    l38->setStyleSheet(QStringLiteral("font-weight: bold; color: rgb(255,0,0);"));
    auto* l39 = popis(Frame8, QStringLiteral("Vyberte číselný kód druhu pozemku pre druh pozemku :"),
                      tw(120, 450, 3840, 480));
    l39->setWordWrap(true);
    Label40 = popis(Frame8, QString(), tw(120, 960, 3840, 300));
    Label40->setStyleSheet(QStringLiteral("font-weight: bold;"));
    Combo3 = new QComboBox(Frame8);
    // The fixed land type codes; index −1 leaves nothing chosen until the user picks one.
    Combo3->addItems({"2", "3", "4", "5", "6", "7", "10", "11", "13", "14"});
    Combo3->setCurrentIndex(-1);
    Combo3->setGeometry(tw(120, 1380, 1200, 330));
    Command14 = tlacidlo(Frame8, QStringLiteral("OK"), QString(), tw(2640, 1320, 1320, 420));

    StatusBar1 = new StavovyRiadok(ctx.datum(), this);
    StatusBar1->pridaj_datum(QStringLiteral("Dátum"));
    StatusBar1->pridaj_cas(QStringLiteral("Čas"));
    StatusBar1->pridaj_num(QStringLiteral("NUM"));
    StatusBar1->pridaj_caps(QStringLiteral("CAPS"));
    StatusBar1->pridaj_text(QStringLiteral("XML Export"), QString(), true);

    // Wiring.
    udalosti::GotFocus(Text2, [this] { fokus(Text1); });
    udalosti::GotFocus(Text18, [this] { fokus(Text15); });
    // Each time the field loses focus, the abbreviation is upper-cased.
    udalosti::LostFocus(Text36, [this] {
        Text36->setText(Text36->text().toUpper());
        return true;
    });
    // Any change in the four address boxes recolours the number, town and postcode boxes.
    for (QLineEdit* t : {Text5, Text6, Text7, Text8}) udalosti::Change(t, [this, t] { farba_adresy(t); });
    // Form_Load sets the spin values with the flag raised, so those valueChanged signals fill only
    // the boxes and do not switch the profile.
    connect(UpDown1, &QSpinBox::valueChanged, this, udalosti::chranene(this, [this] {
        if (!updown_z_programu_) UpDown1_Click();
    }));
    connect(UpDown2, &QSpinBox::valueChanged, this, udalosti::chranene(this, [this] {
        if (!updown_z_programu_) UpDown2_Click();
    }));
    connect(List1, &QListWidget::itemClicked, this,
            udalosti::chranene(this, [this](QListWidgetItem* i) { List1_Click(List1->row(i)); }));
    // Only the row is used; the column and button are ignored.
    connect(FG1_view, &GridView::MouseUp, this,
            udalosti::chranene(this, [this](Qt::MouseButton, int riadok, int) { FG1_Click(riadok); }));
    udalosti::KlikMysou(Image1, [this] { Command9_Click(); });
    udalosti::KlikMysou(Image2, [this] { Command10_Click(); });
    // Each button paired with the member it calls on click.
    const std::pair<QPushButton*, void (Form24::*)()> kliky[] = {
        {Command2, &Form24::Command2_Click},   {Command4, &Form24::Command4_Click},
        {Command5, &Form24::Command5_Click},   {Command6, &Form24::Command6_Click},
        {Command7, &Form24::Command7_Click},   {Command8, &Form24::Command8_Click},
        {Command9, &Form24::Command9_Click},   {Command10, &Form24::Command10_Click},
        {Command11, &Form24::Command11_Click}, {Command12, &Form24::Command12_Click},
        {Command13, &Form24::Command13_Click}, {Command14, &Form24::Command14_Click},
    };
    // `f = f` copies the binding, because C++17 lambdas cannot capture a structured binding
    // directly.
    for (const auto& [b, f] : kliky) udalosti::Click(b, [this, f = f] { (this->*f)(); });
    nastav_navrat(Command8);
}

// Keeps the status bar 360 twips high at the bottom edge for either height.
void Form24::nastav_vysku(int twips) {
    setFixedHeight(twips_na_pixely(twips));
    StatusBar1->setGeometry(0, height() - twips_na_pixely(360), width(), twips_na_pixely(360));
}

// The frames are hidden first and the height set before the fields are filled. rozsir_ucel then
// widens the window to fit the loaded purpose, and vycentruj runs only after the final size is
// known.
void Form24::Form_Load() {
    Frame4->hide();
    Frame5->hide();
    Frame8->hide();
    Frame7->hide();
    setWindowIcon(ikona_programu());
    Command5->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    Command6->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    Command7->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    Command8->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    nastav_vysku(kVyska);
    // The views of the document show with the window grown by a build.
    SSTab1->hide();
    Text28->hide();
    // Fills the cancelled-building grid from the statement even while its frame stays hidden.
    Obnova_RS();
    PoliaXml p;
    xml_export::nacitaj_okno(ctx, p, profily_);
    ukaz_polia(p);
    // Raised so the setValue calls below do not trigger a profile switch; a stored profile of 0
    // leaves both boxes at their defaults.
    updown_z_programu_ = true;
    if (profily_.UpDown1 > 0) {
        UpDown1->setValue(profily_.UpDown1);
        Text2->setText(QString::number(profily_.UpDown1));
    }
    if (profily_.UpDown2 > 0) {
        UpDown2->setValue(profily_.UpDown2);
        Text18->setText(QString::number(profily_.UpDown2));
    }
    updown_z_programu_ = false;
    // Must follow ukaz_polia, because the needed width comes from Text25's loaded text.
    rozsir_ucel();
    vycentruj();
}

void Form24::rozsir_ucel() {
    // The purpose's column, its fields and the window grow through the
    // field's middle until it shows its text whole, as far as the screen
    // leaves room; a longer text scrolls in the field.
    const QRect navrat = Command8->geometry();
    // The window grows by the needed width minus the current one, inserted at the x of the field's
    // middle. A field 200 pixels wide whose text needs 300 adds 100 pixels there.
    okno::rozsir(this, Text25->mapTo(this, QPoint(Text25->width() / 2, 0)).x(),
                 okno::potrebna_sirka(Text25) - Text25->width());
    // The row of buttons keeps its buttons' widths; the last stays at the right edge.
    Command8->setGeometry(navrat.translated(Command8->geometry().right() - navrat.right(), 0));
}

// Shows the 28 data fields. The profile-number boxes and the preview tabs are not part of
// PoliaXml.
void Form24::ukaz_polia(const PoliaXml& p) {
    const std::pair<QLineEdit*, const QString*> polia[] = {
        {Text1, &p.Text1},   {Text3, &p.Text3},   {Text4, &p.Text4},   {Text5, &p.Text5},   {Text6, &p.Text6},
        {Text7, &p.Text7},   {Text8, &p.Text8},   {Text9, &p.Text9},   {Text10, &p.Text10}, {Text11, &p.Text11},
        {Text12, &p.Text12}, {Text13, &p.Text13}, {Text14, &p.Text14}, {Text15, &p.Text15}, {Text16, &p.Text16},
        {Text17, &p.Text17}, {Text19, &p.Text19}, {Text20, &p.Text20}, {Text21, &p.Text21}, {Text22, &p.Text22},
        {Text23, &p.Text23}, {Text24, &p.Text24}, {Text25, &p.Text25}, {Text26, &p.Text26}, {Text27, &p.Text27},
        {Text29, &p.Text29}, {Text30, &p.Text30}, {Text36, &p.Text36},
    };
    // A value longer than its field shows from its start.
    for (const auto& [t, s] : polia) {
        t->setText(*s);
        t->setCursorPosition(0);
    }
}

// Reads back the same 28 fields that ukaz_polia writes.
PoliaXml Form24::polia() const {
    PoliaXml p;
    p.Text1 = Text1->text();
    p.Text3 = Text3->text();
    p.Text4 = Text4->text();
    p.Text5 = Text5->text();
    p.Text6 = Text6->text();
    p.Text7 = Text7->text();
    p.Text8 = Text8->text();
    p.Text9 = Text9->text();
    p.Text10 = Text10->text();
    p.Text11 = Text11->text();
    p.Text12 = Text12->text();
    p.Text13 = Text13->text();
    p.Text14 = Text14->text();
    p.Text15 = Text15->text();
    p.Text16 = Text16->text();
    p.Text17 = Text17->text();
    p.Text19 = Text19->text();
    p.Text20 = Text20->text();
    p.Text21 = Text21->text();
    p.Text22 = Text22->text();
    p.Text23 = Text23->text();
    p.Text24 = Text24->text();
    p.Text25 = Text25->text();
    p.Text26 = Text26->text();
    p.Text27 = Text27->text();
    p.Text29 = Text29->text();
    p.Text30 = Text30->text();
    p.Text36 = Text36->text();
    return p;
}

// Bez leaves the colours as they are. Otherwise number, town and postcode all turn required or all
// turn optional; the street box keeps its colour.
void Form24::farba_adresy(QLineEdit* zmenene) {
    const auto f = xml_export::farba_adresy(zmenene->text(),
                                            {Text5->text(), Text6->text(), Text7->text(), Text8->text()});
    if (f == xml_export::FarbaAdresy::Bez) return;
    for (QLineEdit* t : {Text6, Text7, Text8})
        nastav_pozadie(t, f == xml_export::FarbaAdresy::Povinna ? kPovinne : kNepovinne);
}

// `true` selects the maker's profiles. The current fields go to zmen_profil in p, and the boxes
// are refilled only when it returns true.
void Form24::UpDown1_Click() {
    const int n = UpDown1->value();
    Text2->setText(QString::number(n));
    PoliaXml p = polia();
    if (xml_export::zmen_profil(ctx, true, n, profily_, p)) ukaz_polia(p);
}

// The same as UpDown1_Click for the verifier, with `false`.
void Form24::UpDown2_Click() {
    const int n = UpDown2->value();
    Text18->setText(QString::number(n));
    PoliaXml p = polia();
    if (xml_export::zmen_profil(ctx, false, n, profily_, p)) ukaz_polia(p);
}

// Toggles the notes list; closing it moves focus to the Return button.
void Form24::Command13_Click() {
    if (Frame7->isHidden()) {
        Frame7->show();
        Frame7->raise();
        fokus(List1);
    } else {
        Frame7->hide();
        fokus(Command8);
    }
}

// Ignores clicks outside the list. The chosen note is combined with the existing note text by
// pridaj_poznamku, and then the list closes.
void Form24::List1_Click(int i) {
    if (i < 0 || i >= List1->count()) return;
    Text27->setText(xml_export::pridaj_poznamku(Text27->text(), List1->item(i)->text()));
    Frame7->hide();
    fokus(Command8);
}

// kontrola reports through the message service; of its changes to p, only the ZPMZ number is
// written back to its box.
void Form24::Command7_Click() {
    PoliaXml p = polia();
    xml_export::kontrola(p, ctx.spravy());
    Text29->setText(p.Text29);
}

// Unload leads to Form_QueryUnload, which shows the main window again.
void Form24::Command8_Click() {
    SSTab1->hide();
    ctx.vykaz.zmena();
    Hide();
    Unload();
}

void Form24::Form_QueryUnload(bool&, int) {
    if (Form01* f = forms.find<Form01>()) f->Show();
}

// ---- Build and save ----------------------------------------------------------

OdpovedStavby Form24::opytaj_stavbu(const OtazkaStavby& o) {
    // The question goes to Form41 through ctx.program. The DS parcels are computed only when none
    // are stored, so within one build they are worked out once; Command5 clears them before and
    // after. After Form41 is shown, the answer is read back from the same fields.
    ctx.program.stavba_parcela_ns = o.stavba_parcela_ns;
    ctx.program.stavba_kod_vyuzitia = o.stavba_kod_vyuzitia;
    ctx.program.stavba_kod_stavby = o.stavba_kod_stavby;
    if (!ctx.program.stavba_parcely_ds) ctx.program.stavba_parcely_ds = xml_export::parcely_najdenej_stavby(ctx.vykaz);
    forms.get<Form41>().Show(true);
    return {ctx.program.stavba_ds_cpa, ctx.program.stavba_pec, ctx.program.stavba_drs, ctx.program.stavba_popis};
}

void Form24::Command5_Click() {
    // Grows the window for the preview and empties all four tabs before the new document fills
    // them.
    SSTab1->show();
    nastav_vysku(kVyskaSNahladom);
    Text28->show();
    for (QTextEdit* t : {Text28, Text32, Text34, Text35}) t->clear();
    // Cleared before the build so old parcels are not reused, and cleared again below so none
    // outlive it.
    ctx.program.stavba_parcely_ds.reset();
    dokument_ = vytvor_xml(ctx.vykaz, polia(), ctx.priecinok(), ctx.spravy(),
                           [this](const OtazkaStavby& o) { return opytaj_stavbu(o); });
    ctx.program.stavba_parcely_ds.reset();
    Text28->setPlainText(dokument_->Text28);
    Text32->setPlainText(dokument_->Text32);
    Text34->setPlainText(dokument_->Text34);
    Text35->setPlainText(dokument_->Text35);
    // A returned Label40 names a land type with no code; the prompt opens with no code chosen, and
    // Command14 handles the choice.
    if (dokument_->Label40) {
        Label40->setText(*dokument_->Label40);
        Combo3->setCurrentIndex(-1);
        Frame8->show();
        Frame8->raise();
    }
}

// Before any build an empty document is passed. uloz_xml can change the abbreviation and the ZPMZ
// number in p, so both are written back.
void Form24::Command6_Click() {
    PoliaXml p = polia();
    const XmlDokument ziadny;
    uloz_xml(dokument_ ? *dokument_ : ziadny, p, ctx.vykaz.vykaz_adresar, ctx.spravy(), ctx.dialogy());
    Text36->setText(p.Text36);
    Text29->setText(p.Text29);
}

// ---- Building lists ----------------------------------------------------------

void Form24::Obnova_RS() {
    // Rebuilds the grid from its header row. An all-empty entry sets no cells, but once any entry
    // has text the grid gets one row per entry, so row r always shows entry r − 1. For entries A,
    // empty, B there are 4 rows, and row 2 is blank. The row FG1_Click stores is passed unchanged
    // to odober_rusenu.
    FG1.setRedraw(false);
    FG1.Clear();
    FG1.setCols(4);
    FG1.setRows(1);
    FG1.setFixedRows(1);
    FG1.setFixedCols(0);
    const char* nadpisy[] = {"Parcelné číslo", "Súpisné číslo", "Kód stavby", "Popis stavby"};
    const int sirky[] = {1500, 1500, 1500, 2300};
    for (int c = 0; c < 4; ++c) {
        FG1.setTextMatrix(0, c, QString::fromUtf8(nadpisy[c]));
        FG1.setColWidth(c, sirky[c]);
        FG1.setColAlignment(c, Qt::AlignCenter);
    }
    const auto riadky = xml_export::riadky_rusenych(ctx.vykaz);
    for (size_t i = 0; i < riadky.size(); ++i) {
        if (riadky[i] == std::array<QString, 4>{}) continue;
        FG1.setRows(static_cast<int>(riadky.size()) + 1);
        for (int c = 0; c < 4; ++c) FG1.setTextMatrix(static_cast<int>(i) + 1, c, riadky[i][static_cast<size_t>(c)]);
    }
    FG1.setRedraw(true);
}

// Offers each KN row with a non-empty parcel number, in row order. A missing code-list file and a
// read error give the same message and both leave Combo2 empty.
void Form24::Command2_Click() {
    Combo1->clear();
    for (int r = 1; r <= ctx.vykaz.kn.pocet(); ++r)
        if (!ctx.vykaz.kn[r].kn_parcela_dot.isEmpty()) Combo1->addItem(ctx.vykaz.kn[r].kn_parcela_dot);
    Combo1->setCurrentIndex(-1);
    Combo2->clear();
    Combo2->view()->setMinimumWidth(270);
    const QString subor = kratky_zoznam(KratkyZoznam::Stavby, ctx.nastavenia.nast_kodydp_kody).subor;
    if (!ctx.priecinok().existuje(subor)) {
        ctx.spravy().msgbox(sprava_zoznam_nenajdeny(ctx.priecinok().subor(subor)), Ikona::Kriticka, kTitulokSprava);
    } else {
        try {
            Combo2->addItems(citaj_zoznam(ctx, subor));
        } catch (const rt::RuntimeError&) {
            ctx.spravy().msgbox(sprava_zoznam_nenajdeny(ctx.priecinok().subor(subor)), Ikona::Kriticka,
                                kTitulokSprava);
        }
    }
    Combo2->setCurrentIndex(-1);
    Frame4->show();
    Frame4->raise();
    Obnova_RS();
}

// pridaj_rusenu can rewrite the house-number and description texts, so both are shown again. A
// rejected field gets focus, and only an added building redraws the grid.
void Form24::Command11_Click() {
    QString t31 = Text31->text(), t33 = Text33->text();
    const auto v =
        xml_export::pridaj_rusenu(ctx.vykaz, Combo1->currentText(), t31, Combo2->currentText(), t33, ctx.spravy());
    Text31->setText(t31);
    Text33->setText(t33);
    switch (v) {
    case xml_export::PridanieRusenej::Pridana: Obnova_RS(); break;
    case xml_export::PridanieRusenej::Combo1: fokus(Combo1); break;
    case xml_export::PridanieRusenej::Text31: fokus(Text31); break;
    case xml_export::PridanieRusenej::Combo2: fokus(Combo2); break;
    case xml_export::PridanieRusenej::Odmietnuta: break;
    }
}

// Row 0 is the header and is ignored. The chosen row takes the edit background and every other row
// turns pink.
void Form24::FG1_Click(int riadok) {
    if (riadok <= 0) return;
    oznaceny_riadok_rs_ = riadok;
    for (int r = 1; r < FG1.Rows(); ++r)
        for (int c = 0; c < 4; ++c)
            FG1.setCellBackColor(r, c, r == riadok ? ctx.nastavenia.nast_farba_podklad : kRuzove);
    Command12->setEnabled(true);
}

// The delete button stays enabled when removal fails, and the grid is rebuilt in both cases.
void Form24::Command12_Click() {
    if (xml_export::odober_rusenu(ctx.vykaz, oznaceny_riadok_rs_, ctx.spravy())) Command12->setEnabled(false);
    Obnova_RS();
}

void Form24::Command9_Click() { Frame4->hide(); }

// Fills one row per found building under the header; the frame shows before the grid is filled.
void Form24::Command4_Click() {
    Frame5->show();
    Frame5->raise();
    FG2.setRedraw(false);
    FG2.Clear();
    FG2.setCols(5);
    FG2.setFixedRows(0);
    FG2.setRows(ctx.vykaz.stavba_najdene.pocet() + 1);
    FG2.setFixedRows(1);
    FG2.setFixedCols(0);
    const char* nadpisy[] = {"Parcela NS", "Parcela DS", "Kód stavby", "Súpisné číslo", "Popis"};
    const int sirky[] = {1500, 1500, 1050, 1150, 2700};
    for (int c = 0; c < 5; ++c) {
        FG2.setTextMatrix(0, c, QString::fromUtf8(nadpisy[c]));
        FG2.setColWidth(c, sirky[c]);
        FG2.setColAlignment(c, Qt::AlignCenter);
    }
    const auto riadky = xml_export::riadky_najdenych(ctx.vykaz);
    for (size_t i = 0; i < riadky.size(); ++i)
        for (int c = 0; c < 5; ++c) FG2.setTextMatrix(static_cast<int>(i) + 1, c, riadky[i][static_cast<size_t>(c)]);
    FG2.setRedraw(true);
}

void Form24::Command10_Click() { Frame5->hide(); }

// The prompt stays open until dopln_druh_pozemku accepts the chosen code.
void Form24::Command14_Click() {
    if (xml_export::dopln_druh_pozemku(ctx, Label40->text(), Combo3->currentText())) Frame8->hide();
}
