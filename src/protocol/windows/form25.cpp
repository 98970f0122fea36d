/*
 * The editing window of the calculation protocol: header fields (item number and year, plan
 * number, ZPMZ number, author, date), two map-scale groups, a calculation tab and a map-sheet tab.
 * The constructor builds the widgets, then registers the field rules, then wires the events, and
 * each step needs the widgets of the one before. Header edits and scale clicks are written
 * straight into `ctx.vykaz`, and the two print flags go both to the settings and to `ctx.program`.
 * The calculation tab passes every action to `vypocty_` and the map-sheet tab to `listy_`, and the
 * window only copies their state back into its controls. `Form_Activate` enables the lists the
 * statement type has and fills the header, and `Command1` builds the protocol and hands over to
 * `Form26`.
 */
#include "protocol/windows/form25.h"

#include "gp_zpmz/calendar_date.h"
#include "platform/colors.h"
#include "platform/runtime.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"
#include "protocol/protocol_header.h"
#include "protocol/windows/form26.h"
#include "shell/windows/form01.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QValidator>
#include <memory>
#include <vector>

namespace {

// The settings section and keys that hold the two print flags; `Form_Load` reads them and the
// `Check1` and `Check2` clicks write them.
const QString kSekciaVp = QStringLiteral("VP");
const QString kTlacZpmz = QStringLiteral("TlacZPMZ");
const QString kTlacMl = QStringLiteral("TlacML");

using okno::tw;

using okno::fokus;

// The item number and year: digits only, and no more than a 16-bit number
// holds; a keystroke that would make anything else is refused.
class CisloPolozky : public QValidator {
public:
    using QValidator::QValidator;
    // Every character must be an ASCII digit (`isDigit` alone would also let other scripts' digits
    // through), and the whole number must be at most 32767: "32767" passes and "32768" is refused.
    // An empty text is acceptable, so the field can be cleared, and no text is ever reported as
    // intermediate.
    State validate(QString& text, int&) const override {
        for (QChar c : text)
            if (!c.isDigit() || c.unicode() > 127) return Invalid;
        if (!text.isEmpty() && text.toInt() > 32767) return Invalid;
        return Acceptable;
    }
};

// Scale labels indexed by the radio-button id, which is also the scale number stored in the
// statement; entry 0 is never read because the `mierky` loop starts at 1.
const char* const kMierky[6] = {
    nullptr, "1 : 5000", "1 : 1250, 1:1440", "1: 2500, 1 : 2880", "1 : 2000", "1 : 1000",
};
const char* const kMierkyPs[6] = {
    nullptr, "1 : 5000", "1 : 1250, 1 : 1440", "1 : 2500, 1 : 2880", "1 : 2000", "1 : 1000",
};

}  // namespace

// `vypocty_` and `listy_` hold the grids and state of the two tabs and are built before the
// widgets that show them.
Form25::Form25(AppContext& c, FormRegistry& f) : Form(c, f), vypocty_(c), listy_(c) {
    // A custom hint with only the title hint gives a title bar without close, minimise or maximise
    // buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral(" Tarvix : Výpočtový protokol editácia údajov"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    setFont(tahoma);
    vytvor_ovladacie_prvky();
    nastav_pravidla_poli();
    prepoj_udalosti();
}

Form25::~Form25() = default;

void Form25::vytvor_ovladacie_prvky() {
    auto ram = [](QWidget* r, const QString& titul, QRect g) {
        auto* f = new QGroupBox(titul, r);
        f->setGeometry(g);
        return f;
    };
    // A maximum length is set only when `dlzka` is positive, so a call without it keeps the
    // widget's default.
    auto text = [](QWidget* r, const QString& tip, QRect g, int dlzka = 0) {
        auto* t = new QLineEdit(r);
        t->setToolTip(tip);
        t->setGeometry(g);
        if (dlzka > 0) t->setMaxLength(dlzka);
        return t;
    };
    // A button with empty text shows its icon only (`Command14`); otherwise the text stands under
    // the icon.
    auto velke = [this](const QString& s, const QString& tip, QStyle::StandardPixmap o, QRect g) {
        auto* b = new QToolButton(this);
        b->setText(s);
        b->setToolTip(tip);
        b->setIcon(style()->standardIcon(o));
        b->setIconSize(QSize(24, 24));
        b->setToolButtonStyle(s.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
        b->setGeometry(g);
        return b;
    };

    // The header.
    QGroupBox* f = ram(this, QStringLiteral(" Položka VP "), tw(120, 60, 2520, 660));
    // Text1 takes at most 5 characters and Text2 at most 4, and the validator keeps both within a
    // 16-bit number.
    Text1 = text(f, QStringLiteral(" Zadaj číslo položky VP "), tw(120, 250, 1020, 330), 5);
    auto* lomka = new QLabel(QStringLiteral("/"), f);
    lomka->setAlignment(Qt::AlignCenter);
    lomka->setGeometry(tw(1140, 280, 240, 270));
    Text2 = text(f, QStringLiteral(" Zadajte rok čísla položky VP "), tw(1380, 250, 1020, 330), 4);
    // Each field gets its own validator, parented to the field.
    for (QLineEdit* t : {Text1, Text2}) t->setValidator(new CisloPolozky(t));
    f = ram(this, QStringLiteral(" Číslo geometrického plánu "), tw(120, 780, 2520, 660));
    Text3 = text(f, QStringLiteral(" Zadajte číslo geometrického plánu "), tw(120, 250, 2280, 330), 30);
    f = ram(this, QStringLiteral(" Číslo ZPMZ "), tw(120, 1500, 2520, 660));
    Text8 = text(f, QStringLiteral(" Zadajte číslo ZPMZ "), tw(120, 250, 1140, 330), 6);
    // Check1 switches the printing of the ZPMZ number; its click stores the flag in the settings.
    Check1 = new QCheckBox(QStringLiteral("Tlačiť"), f);
    Check1->setToolTip(QStringLiteral(" Povolenie - zakázanie tlače čísla ZPMZ "));
    Check1->setGeometry(tw(1380, 280, 1020, 270));
    f = ram(this, QStringLiteral(" Vypočítal "), tw(120, 2220, 2520, 660));
    Text4 = text(f, QStringLiteral(" Zadajte meno a priezvisko vyhotoviteľa VP "), tw(120, 250, 2280, 330), 40);

    f = ram(this, QStringLiteral(" Dátum vyhotovenia VP "), tw(2760, 60, 3960, 2820));
    MonthView1 = okno::kalendar(f, QStringLiteral(" Vyberte dátum vyhotovenia VP "), tw(120, 250, 3720, 2040));
    // Read-only: Text5 is filled only from the calendar (click, or Enter on its days), and its
    // change handler writes `vp_datum`.
    Text5 = text(f, QStringLiteral(" Dátum vyhotovenia VP "), tw(120, 2370, 3720, 330));
    Text5->setReadOnly(true);

    // Builds one scale group of five exclusive radio buttons with ids 1 to 5, stored in `o[1]` to
    // `o[5]`; `o[0]` stays unset, and the other code indexes these arrays only from 1.
    auto mierky = [&](const QString& titul, const QString& tip, int x, std::array<QRadioButton*, 6>& o,
                      const char* const* texty) {
        QGroupBox* m = ram(this, titul, tw(x, 60, 2760, 2820));
        m->setToolTip(tip);
        auto* skupina = new QButtonGroup(m);
        for (int i = 1; i <= 5; ++i) {
            o[static_cast<size_t>(i)] = new QRadioButton(QString::fromUtf8(texty[i]), m);
            o[static_cast<size_t>(i)]->setGeometry(tw(180, 300 + (i - 1) * 480, 2460, 300));
            skupina->addButton(o[static_cast<size_t>(i)], i);
        }
    };
    mierky(QStringLiteral(" Mierka - KN stav "), QStringLiteral(" Vyberte mierku pre parcely KN stavu "), 6840, Option1,
           kMierky);
    mierky(QStringLiteral(" Mierka - Právny stav "), QStringLiteral(" Vyber mierku mapy pre parcely právneho stavu "),
           9720, Option2, kMierkyPs);

    Command1 = velke(QStringLiteral("Zostavenie VP"), QStringLiteral(" Zostavenie výpočtového protokolu "),
                     QStyle::SP_FileDialogDetailedView, tw(12600, 120, 2040, 900));
    Command4 = velke(QStringLiteral(" Návrat "), QStringLiteral(" Návrat do hlavného okna programu "),
                     QStyle::SP_ArrowBack, tw(12600, 1080, 2040, 900));
    Command14 = velke(QString(), QStringLiteral(" Uloženie súboru "), QStyle::SP_DialogSaveButton,
                      tw(12600, 2040, 2040, 780));

    // Tab 0 is the map sheets and tab 1 the calculations; `SSTab1_Click` and `Form_Load` rely on
    // this order.
    SSTab1 = new QTabWidget(this);
    SSTab1->setGeometry(tw(120, 2970, 14520, 7200));
    SSTab1->addTab(vytvor_mapove_listy(), QStringLiteral("   Mapové listy   "));
    SSTab1->addTab(vytvor_vypocty(), QStringLiteral("   Výpočty   "));

    // The status bar is placed after `setFixedSize`, because its position is worked out from the
    // final `height()` and `width()`.
    StatusBar1 = new StavovyRiadok(ctx.datum(), this);
    StatusBar1->pridaj_datum(QStringLiteral("Dátum"));
    StatusBar1->pridaj_caps(QStringLiteral("CAPS"));
    StatusBar1->pridaj_num(QStringLiteral("NUM"));
    StatusBar1->pridaj_text(QStringLiteral("Výpočtový protokol - základné údaje"));
    StatusBar1->pridaj_text(QStringLiteral("Výpočtový protokol - vstupné údaje"), QString(), true);
    setFixedSize(twips_na_pixely(14760), twips_na_pixely(10635));
    StatusBar1->setGeometry(0, height() - twips_na_pixely(360), width(), twips_na_pixely(360));
}

QWidget* Form25::vytvor_vypocty() {
    auto* tab = new QWidget;
    auto* ram = new QGroupBox(QStringLiteral(" Výpočet výmer parciel a dielov "), tab);
    ram->setGeometry(tw(60, 60, 14280, 6660));

    auto* vyber = new QGroupBox(QStringLiteral(" Výber "), ram);
    vyber->setGeometry(tw(120, 240, 10200, 600));
    auto moznost = [](QWidget* r, const QString& s, const QString& tip, QRect g) {
        auto* o = new QRadioButton(s, r);
        o->setToolTip(tip);
        o->setGeometry(g);
        return o;
    };
    Option3 = moznost(vyber, QStringLiteral("KN stav"), QStringLiteral(" Zobrazenie parciel KN stavu "),
                      tw(240, 240, 2000, 300));
    Option4 = moznost(vyber, QStringLiteral("Diely"), QStringLiteral(" Zobrazenie dielov "), tw(2520, 240, 2000, 300));
    Option5 = moznost(vyber, QStringLiteral("Právny stav"), QStringLiteral(" Zobrazenie parciel právneho stavu "),
                      tw(4800, 240, 2000, 300));

    // The view draws `vypocty_.FG3`, so the grid data lives in `vypocty_` and only its display
    // lives here.
    FG3 = new GridView(ram);
    FG3->setToolTip(QStringLiteral(" Editácia údajov "));
    FG3->setGrid(&vypocty_.FG3);
    FG3->setGeometry(tw(120, 960, 10200, 5580));

    // Tooltips for methods 1 to 5; entry 0 is empty and unused.
    const QString tipy1[6] = {{},
                              QStringLiteral(" Originálne súradnice "),
                              QStringLiteral(" Originálne miery "),
                              QStringLiteral(" Planimetricky "),
                              QStringLiteral(" Grafické súradnice "),
                              QStringLiteral(" Grafické miery ")};
    auto* prvy = new QGroupBox(QStringLiteral(" 1. výpočet "), ram);
    prvy->setGeometry(tw(10440, 240, 1800, 1860));
    auto* skupina1 = new QButtonGroup(prvy);
    // Option6[i] stands for method i-1: i = 1 gives method 0 and i = 5 gives method 4, and each
    // label comes from `kod_metody`.
    for (int i = 1; i <= 5; ++i) {
        const auto m = static_cast<vp::Metoda>(i - 1);
        Option6[static_cast<size_t>(i)] = moznost(prvy, vp::kod_metody(m), tipy1[i], tw(240, 270 + (i - 1) * 300, 1440, 270));
        skupina1->addButton(Option6[static_cast<size_t>(i)], i);
    }
    auto* druhy = new QGroupBox(QStringLiteral(" 2. výpočet "), ram);
    druhy->setGeometry(tw(12360, 240, 1800, 1860));
    auto* skupina2 = new QButtonGroup(druhy);
    // Option7[i] stands for method i+1, so the second calculation offers only methods 2 to 4 (i =
    // 1 gives 2, i = 3 gives 4), with tooltips 3 to 5.
    for (int i = 1; i <= 3; ++i) {
        Option7[static_cast<size_t>(i)] = moznost(druhy, vp::kod_metody(static_cast<vp::Metoda>(i + 1)), tipy1[i + 2],
                                                  tw(240, 270 + (i - 1) * 300, 1440, 270));
        skupina2->addButton(Option7[static_cast<size_t>(i)], i);
    }
    auto popis = [](QWidget* r, const QString& s, QRect g) {
        auto* l = new QLabel(s, r);
        l->setGeometry(g);
        return l;
    };
    popis(ram, QStringLiteral("Výmera (m2) :"), tw(10440, 2160, 1800, 270));
    Text10 = new QLineEdit(ram);
    Text10->setGeometry(tw(10440, 2430, 1800, 330));
    popis(ram, QStringLiteral("Výmera (m2) :"), tw(12360, 2160, 1800, 270));
    Text11 = new QLineEdit(ram);
    Text11->setGeometry(tw(12360, 2430, 1800, 330));

    auto* znamienko = new QGroupBox(ram);
    znamienko->setGeometry(tw(10440, 2880, 1800, 900));
    auto* skupina10 = new QButtonGroup(znamienko);
    // Ids 0 and 1 of this group match `Option10[0]` (plus) and `Option10[1]` (minus), whose clicks
    // set `vypocty_.minus`.
    Option10[0] = moznost(znamienko, QStringLiteral("+"), QStringLiteral(" Generovať plusové výpočty "),
                          tw(240, 150, 1440, 300));
    Option10[1] = moznost(znamienko, QStringLiteral("-"), QStringLiteral(" Generovať  mínusové výpočty  "),
                          tw(240, 480, 1440, 300));
    skupina10->addButton(Option10[0], 0);
    skupina10->addButton(Option10[1], 1);
    popis(ram, QStringLiteral("Povolená odchýlka :"), tw(12360, 2940, 1800, 270));
    // Text9 only shows `vypocty_.odchylka_text`, set by `zobraz_vypocty`.
    Text9 = new QLineEdit(ram);
    Text9->setReadOnly(true);
    Text9->setAlignment(Qt::AlignCenter);
    Text9->setGeometry(tw(12360, 3210, 1800, 330));

    Check3 = new QCheckBox(QStringLiteral("Pri výmerách menších ako 100 m2\npoužívať automaticky namiesto\n"
                                          "súčiniteľa \"P\" súčiniteľ  \"Gs\""),
                           ram);
    Check3->setGeometry(tw(10440, 3900, 3720, 780));
    Command13 = new QPushButton(QStringLiteral("Uložiť"), ram);
    Command13->setToolTip(QStringLiteral(" Uložiť údaje do tabuľky "));
    Command13->setGeometry(tw(10440, 4860, 1800, 480));
    // Enabled or disabled by `vyber_pohlad` from `vypocty_.odpocet_mozny()` for the list being
    // shown.
    Command15 = new QPushButton(QStringLiteral(" Odp."), ram);
    Command15->setToolTip(QStringLiteral(" Odpočítaním "));
    Command15->setGeometry(tw(12360, 4860, 1800, 480));
    return tab;
}

QWidget* Form25::vytvor_mapove_listy() {
    auto* tab = new QWidget;
    auto popis = [](QWidget* r, const QString& s, QRect g) {
        auto* l = new QLabel(s, r);
        l->setGeometry(g);
        return l;
    };
    auto tlacidlo = [](QWidget* r, const QString& s, const QString& tip, QRect g) {
        auto* b = new QPushButton(s, r);
        b->setToolTip(tip);
        b->setGeometry(g);
        return b;
    };

    Frame5 = new QGroupBox(QStringLiteral(" Zoznam mapových listov  "), tab);
    Frame5->setGeometry(tw(60, 60, 5040, 6660));
    // The sheet list shows `listy_.MSFlexGrid1`, and `FG2` below shows `listy_.FG2`, the parcels
    // of the chosen set.
    MSFlexGrid1 = new GridView(Frame5);
    MSFlexGrid1->setToolTip(QStringLiteral(" Zoznam mapových listov, skratiek a zrážky "));
    MSFlexGrid1->setGrid(&listy_.MSFlexGrid1);
    MSFlexGrid1->setGeometry(tw(120, 270, 4800, 3540));
    Check2 = new QCheckBox(QStringLiteral(" Tlačiť zoznam mapových listov na začiatku VP"), Frame5);
    Check2->setToolTip(QStringLiteral(" Povolenie alebo zakázanie tlače zoznamu ML "));
    Check2->setGeometry(tw(120, 3900, 4800, 300));
    popis(Frame5, QStringLiteral("Mapový list :"), tw(120, 4410, 1440, 270));
    // The sheet number, abbreviation and deduction fields (15, 5 and 5 characters) are passed by
    // `Command2_Click` to `listy_.pridaj`.
    Text6 = new QLineEdit(Frame5);
    Text6->setToolTip(QStringLiteral(" Zadajte číslo mapového listu "));
    Text6->setMaxLength(15);
    Text6->setGeometry(tw(1620, 4380, 3300, 330));
    popis(Frame5, QStringLiteral("Skratka:"), tw(120, 4830, 1440, 270));
    Text12 = new QLineEdit(Frame5);
    Text12->setToolTip(QStringLiteral(" Zadajte skratku mapového listu "));
    Text12->setMaxLength(5);
    Text12->setGeometry(tw(1620, 4800, 1200, 330));
    popis(Frame5, QStringLiteral("Plošná zrážka :"), tw(120, 5250, 1440, 270));
    Text7 = new QLineEdit(Frame5);
    Text7->setToolTip(QStringLiteral(" Zadajte plošnú zrážku mapového listu "));
    Text7->setMaxLength(5);
    Text7->setGeometry(tw(1620, 5220, 1200, 330));
    Command2 = tlacidlo(Frame5, QStringLiteral("Pridať do zoznamu"),
                        QStringLiteral(" Pridanie nového mapového listu do zoznamu  "), tw(120, 5820, 2700, 480));
    Command3 = tlacidlo(Frame5, QString(), QStringLiteral(" Zrušiť označený mapový list "), tw(2940, 5820, 720, 480));
    Command3->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));

    Frame9 = new QGroupBox(QStringLiteral(" Výber "), tab);
    Frame9->setGeometry(tw(5220, 60, 2160, 1320));
    Option11 = new QRadioButton(QStringLiteral(" KN stav"), Frame9);
    Option11->setGeometry(tw(180, 270, 1860, 300));
    Option12 = new QRadioButton(QStringLiteral(" Diely"), Frame9);
    Option12->setGeometry(tw(180, 600, 1860, 300));
    Option13 = new QRadioButton(QStringLiteral(" Právny stav"), Frame9);
    Option13->setGeometry(tw(180, 930, 1860, 300));

    // Text13 holds the abbreviation of the sheet to assign; its change handler writes
    // `listy_.skratka`, and the list and add or remove clicks set it back.
    Text13 = new QLineEdit(tab);
    Text13->setToolTip(QStringLiteral(" Skratka názvu mapového listu "));
    Text13->setMaxLength(12);
    Text13->setAlignment(Qt::AlignCenter);
    QFont tucne = Text13->font();
    tucne.setBold(true);
    tucne.setPointSize(11);
    Text13->setFont(tucne);
    {
        QPalette p = Text13->palette();
        p.setColor(QPalette::Base, QColor(0, 128, 128));
        p.setColor(QPalette::Text, Qt::white);
        Text13->setPalette(p);
    }
    Text13->setGeometry(tw(7500, 150, 1860, 480));

    Frame10 = new QGroupBox(QStringLiteral(" >>>>>>> "), tab);
    Frame10->setGeometry(tw(9480, 60, 4860, 720));
    // The three checkable buttons sit in one exclusive group, so exactly one assignment mode stays
    // pressed once one is chosen; each click sets `listy_.rezim`.
    auto* rezimy = new QButtonGroup(Frame10);
    auto rezim = [&](const QString& s, const QString& tip, int x) {
        auto* b = tlacidlo(Frame10, s, tip, tw(x, 270, 1500, 360));
        b->setCheckable(true);
        rezimy->addButton(b);
        return b;
    };
    Option14 = rezim(QStringLiteral("Pridať"), QStringLiteral(" Režim pridávania zvoleného ML k parcelám a dielom "), 120);
    Option15 = rezim(QStringLiteral("Prepísať"), QStringLiteral(" Režim prepisovania ML parciel a dielov "), 1680);
    Option16 = rezim(QStringLiteral("Vymazať"), QStringLiteral(" Vymazať ML u zvolených parciel "), 3240);

    Command8 = tlacidlo(tab, QStringLiteral("K všetkým"), QString(), tw(7500, 840, 1860, 450));
    Command9 = tlacidlo(tab, QStringLiteral("Vymazať všetky"), QString(), tw(9480, 840, 1860, 450));

    // The frame title names the set shown in `FG2` and is refreshed from `listy_.nazov_sady()`
    // each time `vyber_sadu` switches sets.
    Frame8 = new QGroupBox(listy_.nazov_sady(), tab);
    Frame8->setGeometry(tw(5220, 1440, 9120, 5280));
    FG2 = new GridView(Frame8);
    FG2->setGrid(&listy_.FG2);
    FG2->setGeometry(tw(120, 270, 6840, 4860));
    return tab;
}

// Every field is registered with the widgets passed as its next and previous and with trimming on.
// The header fields form a ring, Text1 → Text2 → Text3 → Text8 → Text4 → Text1, and the area
// fields Text10 and Text11 have no neighbours.
void Form25::nastav_pravidla_poli() {
    spravanie_ = new gp::SpravaniePoli(ctx, nullptr, {}, this);
    auto pole = [this](QWidget* p, QWidget* dalsi, QWidget* predosly, const QString& navyse = {}) {
        gp::RiadokPola r;
        r.pole = p;
        r.dalsi = dalsi;
        r.predosly = predosly;
        r.orezat = true;
        r.zakazane_navyse = navyse;
        spravanie_->pridaj(r);
    };
    pole(Text1, Text2, Command1);
    pole(Text2, Text3, Text1);
    pole(Text3, Text8, Text2);
    pole(Text8, Text4, Text3);
    pole(Text4, Text1, Text8);
    pole(Text10, nullptr, nullptr);
    pole(Text11, nullptr, nullptr);
    pole(Text6, Text12, Text4);
    // An abbreviation stands in a list joined by ",".
    pole(Text12, Text7, Text6, QStringLiteral(","));
    pole(Text7, Command2, Text12);
    // The sheet to assign keeps its own colours: only the refusal.
    udalosti::ZakazaneZnaky(Text13, udalosti::kZnakyZaznamu + QStringLiteral(","), ctx.spravy());
    // Text5 and Text9 are registered as display-only, each with the button passed along with it
    // (Command1 and Command13).
    spravanie_->len_zobrazenie(Text5, Command1);
    spravanie_->len_zobrazenie(Text9, Command13);
}

void Form25::prepoj_udalosti() {
    // The header fields write their values as they change.
    udalosti::Change(Text1, [this] { vp::zmen_cislo(ctx.vykaz, &Statement::vp_polozka, vp::cislo_polozky(Text1->text())); });
    udalosti::Change(Text2, [this] { vp::zmen_cislo(ctx.vykaz, &Statement::vp_rok, vp::cislo_polozky(Text2->text())); });
    udalosti::Change(Text3, [this] { vp::zmen_text(ctx.vykaz, &Statement::vp_cislo_gp, Text3->text()); });
    udalosti::Change(Text8, [this] { vp::zmen_text(ctx.vykaz, &Statement::vp_cislo_zpmz, Text8->text()); });
    udalosti::Change(Text4, [this] { vp::zmen_text(ctx.vykaz, &Statement::vp_vypocital, Text4->text()); });
    udalosti::Change(Text5, [this] { vp::zmen_text(ctx.vykaz, &Statement::vp_datum, Text5->text()); });
    // A click on a day writes it as text into Text5, and Text5's change handler then stores it in
    // the statement.
    connect(MonthView1, &QCalendarWidget::clicked, this,
            udalosti::chranene(this, [this] { Text5->setText(gp::text_datumu(MonthView1->selectedDate())); }));
    {
        // Keys go to the calendar's focus proxy when it has one. Enter takes the selected date and
        // moves to Command1, and Escape returns to Text4; every other key is left to the calendar
        // (false).
        QWidget* dni = MonthView1->focusProxy() ? MonthView1->focusProxy() : MonthView1;
        udalosti::KeyPress(dni, [this](QKeyEvent* e) {
            if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
                Text5->setText(gp::text_datumu(MonthView1->selectedDate()));
                fokus(Command1);
                return true;
            }
            if (e->key() == Qt::Key_Escape) {
                fokus(Text4);
                return true;
            }
            return false;
        });
        udalosti::PodkladPriUprave(dni, ctx.nastavenia.nast_farba_podklad);
    }
    // The flag is written both to the stored settings and to `ctx.program`, so the saved value and
    // the running one agree.
    udalosti::Click(Check1, [this] {
        const int16_t n = Check1->isChecked() ? 1 : 0;
        ctx.nastavenia.nastav(ctx.store(), kSekciaVp, kTlacZpmz, QString::number(n));
        ctx.program.vp_tlac_zpmz = n;
    });
    // Button i of either scale group writes scale number i into the statement.
    for (int i = 1; i <= 5; ++i) {
        udalosti::Click(Option1[static_cast<size_t>(i)],
                        [this, i] { vp::zmen_cislo(ctx.vykaz, &Statement::vp_mierka_kn, static_cast<int16_t>(i)); });
        udalosti::Click(Option2[static_cast<size_t>(i)],
                        [this, i] { vp::zmen_cislo(ctx.vykaz, &Statement::vp_mierka_ps, static_cast<int16_t>(i)); });
    }
    udalosti::Click(Command1, [this] { Command1_Click(); });
    udalosti::Click(Command4, [this] { Command4_Click(); });
    udalosti::Click(Command14, [this] { Command14_Click(); });
    // `currentChanged` gives only the new index, so the lambda keeps the previous one in a shared
    // int, starting from the index current at connection. Moving from map sheets (0) to
    // calculations (1) calls `SSTab1_Click(0)`.
    connect(SSTab1, &QTabWidget::currentChanged, this,
            udalosti::chranene(this, [this, predosla = std::make_shared<int>(SSTab1->currentIndex())](int i) {
        const int bola = *predosla;
        *predosla = i;
        SSTab1_Click(bola);
    }));

    // The calculation tab.
    udalosti::Click(Option3, [this] { vyber_pohlad(vp::Zoznam::Kn); });
    udalosti::Click(Option4, [this] { vyber_pohlad(vp::Zoznam::Diely); });
    udalosti::Click(Option5, [this] { vyber_pohlad(vp::Zoznam::Ps); });
    connect(FG3, &GridView::Click, this, udalosti::chranene(this, [this] { FG3_Click(); }));
    // A method click stores method i-1, and moves focus to the area field only when the user
    // clicked; `plnim_` is set while the window checks buttons itself.
    for (int i = 1; i <= 5; ++i)
        udalosti::Click(Option6[static_cast<size_t>(i)], [this, i] {
            vypocty_.metoda1 = static_cast<vp::Metoda>(i - 1);
            if (!plnim_) fokus(Text10);
        });
    for (int i = 1; i <= 3; ++i)
        udalosti::Click(Option7[static_cast<size_t>(i)], [this, i] {
            vypocty_.metoda2 = static_cast<vp::Metoda>(i + 1);
            if (!plnim_) fokus(Text11);
        });
    udalosti::Click(Option10[1], [this] { vypocty_.minus = true; });
    udalosti::Click(Option10[0], [this] { vypocty_.minus = false; });
    udalosti::Click(Check3, [this] { vypocty_.male_plochy_gs = Check3->isChecked(); });
    udalosti::Change(Text10, [this] { vypocty_.vymera1 = Text10->text(); });
    udalosti::Change(Text11, [this] { vypocty_.vymera2 = Text11->text(); });
    udalosti::Click(Command13, [this] { Command13_Click(); });
    udalosti::Click(Command15, [this] { Command15_Click(); });

    // The map-sheet tab.
    connect(MSFlexGrid1, &GridView::Click, this, udalosti::chranene(this, [this] { MSFlexGrid1_Click(); }));
    udalosti::Click(Command2, [this] { Command2_Click(); });
    // Escape on the add button goes back to the deduction field; other keys take their normal
    // course.
    udalosti::KeyPress(Command2, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Escape) return false;
        fokus(Text7);
        return true;
    });
    udalosti::Click(Command3, [this] { Command3_Click(); });
    udalosti::Click(Check2, [this] {
        const int16_t n = Check2->isChecked() ? 1 : 0;
        ctx.nastavenia.nastav(ctx.store(), kSekciaVp, kTlacMl, QString::number(n));
        ctx.program.vp_tlac_ml = n;
    });
    udalosti::Click(Option11, [this] { vyber_sadu(vp::Zoznam::Kn); });
    udalosti::Click(Option12, [this] { vyber_sadu(vp::Zoznam::Diely); });
    udalosti::Click(Option13, [this] { vyber_sadu(vp::Zoznam::Ps); });
    connect(FG2, &GridView::Click, this, udalosti::chranene(this, [this] { FG2_Click(); }));
    udalosti::Change(Text13, [this] { listy_.skratka = Text13->text(); });
    udalosti::Click(Option14, [this] { listy_.rezim = vp::RezimPriradenia::Pridat; });
    udalosti::Click(Option15, [this] { listy_.rezim = vp::RezimPriradenia::Prepisat; });
    udalosti::Click(Option16, [this] { listy_.rezim = vp::RezimPriradenia::Vymazat; });
    udalosti::Click(Command8, [this] { Command8_Click(); });
    udalosti::Click(Command9, [this] { Command9_Click(); });
}

// A stored flag counts as on when its value is anything but 0. The checkboxes are set with their
// signals blocked, so loading does not write the settings back. After that the defaults (first
// method of each calculation and plus) are checked under `plnim_`, the KN list is shown and the
// calculation tab is opened.
void Form25::Form_Load() {
    vycentruj();
    auto citaj = [this](const QString& kluc) -> int16_t {
        return rt::Val(Settings::citaj_text(ctx.store(), kSekciaVp, kluc)) != 0 ? 1 : 0;
    };
    ctx.program.vp_tlac_zpmz = citaj(kTlacZpmz);
    ctx.program.vp_tlac_ml = citaj(kTlacMl);
    {
        const QSignalBlocker b1(Check1);
        const QSignalBlocker b2(Check2);
        Check1->setChecked(ctx.program.vp_tlac_zpmz != 0);
        Check2->setChecked(ctx.program.vp_tlac_ml != 0);
    }
    plnim_ = true;
    Option6[1]->setChecked(true);
    Option7[1]->setChecked(true);
    Option10[0]->setChecked(true);
    plnim_ = false;
    vyber_pohlad(vp::Zoznam::Kn);
    SSTab1->setCurrentIndex(1);
}

void Form25::Form_Activate() {
    using vp::Zoznam;
    // Set by `Command1_Click` and `zatvor`; an activation while the window is leaving does
    // nothing.
    if (odchadza_) return;
    BusyCursor kurzor;
    try {
        // All six list choices start disabled, and only the lists of the statement type are
        // enabled below.
        for (QRadioButton* o : {Option3, Option4, Option5, Option11, Option12, Option13}) o->setEnabled(false);
        std::vector<Zoznam> poradie;
        // The statement type decides the lists: KN alone, parts then KN, or legal state, parts and
        // KN. Any other type shows a message and leaves the window as " Návrat " does.
        switch (ctx.vykaz.vykaz_typ) {
            case vykaz_typ_totozny_nedielovat: poradie = {Zoznam::Kn}; break;
            case vykaz_typ_totozny_dielovat: poradie = {Zoznam::Diely, Zoznam::Kn}; break;
            case vykaz_typ_netotozny_dielovat:
            case vykaz_typ_zjednoduseny: poradie = {Zoznam::Ps, Zoznam::Diely, Zoznam::Kn}; break;
            default:
                ctx.spravy().msgbox(
                    QStringLiteral("Tento typ výkazu výmer nie je podporovaný vo výpočtovom protokole !"),
                    Ikona::Vykricnik, kTitulokSprava);
                Command4_Click();
                return;
        }
        QRadioButton* vypocet[] = {Option3, Option4, Option5};
        QRadioButton* listy[] = {Option11, Option12, Option13};
        // Each pass switches both tabs to that list, so the last entry, which is KN in every case
        // above, is the one left shown.
        for (Zoznam z : poradie) {
            vypocet[static_cast<int>(z)]->setEnabled(true);
            listy[static_cast<int>(z)]->setEnabled(true);
            vyber_pohlad(z);
            vyber_sadu(z);
        }

        // The header values come from the statement, the current Text1 text and today's date; the
        // fields are then set one by one.
        const vp::PoliaHlavicky h = vp::polia_hlavicky(ctx.vykaz, Text1->text(), ctx.datum().dnes());
        Text3->setText(h.cislo_gp);
        Text4->setText(h.vypocital);
        Text8->setText(h.cislo_zpmz);
        Text1->setText(h.polozka);
        Text2->setText(h.rok);
        // Scales are indexes 1 to 5 into the button arrays; writing them back also stores any
        // default that `polia_hlavicky` chose.
        Option1[static_cast<size_t>(h.mierka_kn)]->setChecked(true);
        Option2[static_cast<size_t>(h.mierka_ps)]->setChecked(true);
        vp::zmen_cislo(ctx.vykaz, &Statement::vp_mierka_kn, h.mierka_kn);
        vp::zmen_cislo(ctx.vykaz, &Statement::vp_mierka_ps, h.mierka_ps);

        // Rebuilds the sheet list before Text13 shows the abbreviation it leaves current.
        listy_.zoznam_ML();
        Text13->setText(listy_.skratka);

        // The calendar opens on today, while Text5 shows `h.datum`, which need not be today.
        MonthView1->setSelectedDate(ctx.datum().dnes());
        Text5->setText(h.datum);
        fokus(Text1);
    } catch (const rt::RuntimeError& e) {
        if (e.cislo() == gp::kChybaDatum)
            ctx.spravy().msgbox(QStringLiteral("Chyba - aktuálny dátum odmietnutý"), Ikona::Kriticka, kTitulokSprava);
        else
            ctx.spravy().msgbox(QStringLiteral("Vznikla chyba č.: ") + rt::Str(e.cislo()) + QStringLiteral(" !"),
                                Ikona::Kriticka, kTitulokSprava);
    }
}

// The radio button is checked with its signals blocked, so its click handler does not run
// `vyber_pohlad` again. The grid is hidden while `vypocty_` rebuilds it.
void Form25::vyber_pohlad(vp::Zoznam z) {
    BusyCursor kurzor;
    QRadioButton* o = z == vp::Zoznam::Kn ? Option3 : z == vp::Zoznam::Diely ? Option4 : Option5;
    {
        const QSignalBlocker b(o);
        o->setChecked(true);
    }
    FG3->hide();
    vypocty_.obnov(z);
    Command15->setEnabled(vypocty_.odpocet_mozny());
    FG3->show();
}

void Form25::vyber_sadu(vp::Zoznam z) {
    QRadioButton* o = z == vp::Zoznam::Kn ? Option11 : z == vp::Zoznam::Diely ? Option12 : Option13;
    {
        const QSignalBlocker b(o);
        o->setChecked(true);
    }
    FG2->hide();
    listy_.zobraz_sadu(z);
    Frame8->setTitle(listy_.nazov_sady());
    FG2->show();
}

// The buttons are found from the stored methods by the same offsets as in `vytvor_vypocty`: method
// 0 is `Option6[1]` and method 3 is `Option7[2]`. `plnim_` keeps these checks from moving the
// focus.
void Form25::zobraz_vypocty() {
    plnim_ = true;
    Option6[static_cast<size_t>(vypocty_.metoda1) + 1]->setChecked(true);
    Option7[static_cast<size_t>(vypocty_.metoda2) - 1]->setChecked(true);
    plnim_ = false;
    Text9->setText(vypocty_.odchylka_text);
    Text10->setText(vypocty_.vymera1);
    Text11->setText(vypocty_.vymera2);
}

void Form25::FG3_Click() {
    // Clicks on the fixed header rows are ignored.
    if (FG3->MouseRow() < vypocty_.FG3.FixedRows()) return;
    vypocty_.klik(FG3->MouseRow());
    zobraz_vypocty();
}

// `uloz` reports where the focus belongs; only `Vymera1` moves it, to the first area field.
void Form25::Command13_Click() {
    const vp::Fokus f = vypocty_.uloz();
    zobraz_vypocty();
    if (f == vp::Fokus::Vymera1) fokus(Text10);
}

void Form25::Command15_Click() {
    // Focus goes to the save button first, so the computed values are ready to be saved with one
    // press.
    fokus(Command13);
    vypocty_.odpocitanim();
    zobraz_vypocty();
}

void Form25::SSTab1_Click(int predosla) {
    // Sheets assigned on the map-sheet tab show in the calculation grid.
    if (predosla == 0 && vypocty_.pohlad) vyber_pohlad(*vypocty_.pohlad);
}

void Form25::MSFlexGrid1_Click() {
    listy_.klik_zoznamu(MSFlexGrid1->MouseRow());
    Text13->setText(listy_.skratka);
}

void Form25::Command2_Click() {
    // `pridaj` takes the three texts by reference and may change them, so they are written back
    // into the fields afterwards.
    QString cislo = Text6->text(), skratka = Text12->text(), zrazka = Text7->text();
    const vp::FokusListov f = listy_.pridaj(cislo, skratka, zrazka);
    Text6->setText(cislo);
    Text12->setText(skratka);
    Text7->setText(zrazka);
    Text13->setText(listy_.skratka);
    if (f == vp::FokusListov::Cislo) fokus(Text6);
}

void Form25::Command3_Click() {
    listy_.zrus();
    Text13->setText(listy_.skratka);
}

void Form25::FG2_Click() {
    // Focus moves to Text13 only when `listy_.klik` returns true.
    if (listy_.klik(FG2->MouseRow())) fokus(Text13);
}

void Form25::Command8_Click() {
    if (listy_.k_vsetkym()) fokus(Text13);
}

void Form25::Command9_Click() { listy_.vymaz_vsetky(); }

void Form25::Command1_Click() {
    // The build starts from the KN view, so the calculation grid is switched to it first when
    // another list is shown.
    if (vypocty_.pohlad != vp::Zoznam::Kn) vyber_pohlad(vp::Zoznam::Kn);
    vypocty_.zostavenie();
    // The protocol table takes this window's place.
    odchadza_ = true;
    // The registry is held in a local, so the next window is reached after Unload without going
    // through this window's members.
    FormRegistry& okna = forms;
    Hide();
    Unload();
    okna.get<Form26>().Show();
}

void Form25::Command14_Click() {
    // The file is saved through the main window when it exists; otherwise nothing is saved and
    // only the focus moves.
    if (Form01* f = forms.find<Form01>()) f->uloz_subor();
    fokus(Command1);
}

void Form25::Command4_Click() { zatvor(); }

void Form25::zatvor() {
    odchadza_ = true;
    Hide();
    // The main window is looked up before Unload and shown only after this window is gone.
    Form01* hlavne = forms.find<Form01>();
    Unload();
    if (hlavne) hlavne->Show();
}

void Form25::Form_QueryUnload(bool&, int rezim) {
    // The window has no close box; closed by the window system all the same,
    // it leaves as " Návrat " does.
    if (rezim != 0) return;
    if (Form01* f = forms.find<Form01>()) f->Show();
}
