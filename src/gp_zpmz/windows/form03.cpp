/*
 * Builds and runs the window for the GP descriptive table. The constructor lays out three columns
 * of controls and wires their events, then gives each field's measuring rule and focus neighbours
 * to the field conduct object. Form_Load reads the author profile file. Each activation fills the
 * controls from GP items 1 to 27 of the statement. A non-repeated key release, the preview, the
 * two editors and closing write the controls back to those items. profily_ holds the profiles for
 * the author spin box, and updown_z_programu_ keeps values set by code from being written back to
 * the profile file.
 */
#include "gp_zpmz/windows/form03.h"

#include "gp_zpmz/north_arrow.h"

#include "document/gp_items.h"
#include "gp_zpmz/calendar_date.h"
#include "gp_zpmz/windows/form36.h"
#include "gp_zpmz/windows/name_list_fields.h"
#include "gp_zpmz/windows/form39.h"
#include "platform/colors.h"
#include "platform/runtime.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"
#include "printing/windows/form32.h"
#include "shell/windows/form01.h"

#include <QCalendarWidget>
#include <QLocale>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTextCharFormat>
#include <QTimer>
#include <QToolButton>

namespace {

// Settings section where the window keeps these values between sessions: the last author and
// verifier names, the strike-through choice and the fallback expert text.
const QString kSekcia = QStringLiteral("Tabulka_GP");
// Title of the messages shown when one step of filling the table fails.
const QString kTitulTabulky = QStringLiteral("Tabuľka GP");
// The first year the calendars pass through before a stored date is set.
constexpr int kRokKalendara = 1993;

using okno::tw;

// Returns GP item i of the open statement; the callers in this file pass 1 to 27.
QString polozka(const AppContext& ctx, int i) { return ctx.vykaz.gp_tabulka[i]; }

using okno::fokus;

}  // namespace

// The controls are built before the field rules because nastav_pravidla_poli refers to those
// widgets and to Panel5.
Form03::Form03(AppContext& c, FormRegistry& f) : Form(c, f) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral(" Tarvix : Popisové pole GP "));
    QFont f9(QStringLiteral("Tahoma"));
    f9.setPointSize(9);
    setFont(f9);
    vytvor_ovladacie_prvky();
    nastav_pravidla_poli();
    // While the window is loaded the preview reads its check box.
    ctx.program.zdroje_tlace.preskrtnut_overenie = [this]() -> int16_t { return Check2->isChecked() ? 1 : 0; };
}

// Clears the callback set in the constructor, so the print resources never call into a destroyed
// window.
Form03::~Form03() { ctx.program.zdroje_tlace.preskrtnut_overenie = nullptr; }

// Creates every control, then the status bar, then connects the events. The small lambdas only
// create a widget with its parent, text, tip and geometry, and return it.
void Form03::vytvor_ovladacie_prvky() {
    // Also keeps the box in Frame[i]. Indices 0 to 11 come from here; 12 and 13 are filled at the
    // end of the right column.
    auto ram = [this](int i, const QString& titul, QRect g) {
        Frame[i] = new QGroupBox(titul, this);
        Frame[i]->setGeometry(g);
        return Frame[i];
    };
    auto text = [](QWidget* r, const QString& tip, QRect g) {
        auto* t = new QLineEdit(r);
        t->setToolTip(tip);
        t->setGeometry(g);
        return t;
    };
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

    // Left column: where the parcel lies, the purpose, the map sheets.
    auto* f = ram(0, QStringLiteral(" Katastrálne územie "), tw(120, 60, 3960, 2460));
    Text15 = text(f, QStringLiteral("Zadajte počiatočnú časť názvu alebo celý názov katastrálneho územia"),
                  tw(120, 300, 2520, 330));
    Command9 = tlacidlo(f, QStringLiteral("&Vyhľadaj"),
                        QStringLiteral(" Vyhľadanie všetkých k.ú. začínajúcich na horeuvedený text "),
                        tw(2760, 270, 1080, 390));
    ProgressBar1 = new QProgressBar(f);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(tw(120, 720, 3720, 150));
    MSFlexGrid1 = new GridView(f);
    MSFlexGrid1->setToolTip(QStringLiteral(" Zoznam nájdených k.ú. "));
    MSFlexGrid1->setGeometry(tw(120, 930, 3720, 1410));
    f = ram(1, QStringLiteral(" Obec "), tw(120, 2580, 3960, 660));
    Text12 = text(f, QStringLiteral(" Zadajte názov obce "), tw(120, 270, 3720, 330));
    f = ram(2, QStringLiteral(" Okres "), tw(120, 3300, 3960, 660));
    Text13 = text(f, QStringLiteral(" Zadajte názov okresu "), tw(120, 270, 3720, 330));
    f = ram(3, QStringLiteral(" Kraj "), tw(120, 4020, 3960, 660));
    Text14 = text(f, QStringLiteral(" Zadajte názov kraja "), tw(120, 270, 3720, 330));
    f = ram(4, QStringLiteral(" Geometrický plán"), tw(120, 4740, 3960, 2100));
    // The four purpose rows get the same tip with their row number and stand 390 apart; for
    // example row 3 sits at 270 + 2 * 390 = 1050.
    QLineEdit** ucel[] = {&Text8, &Text9, &Text10, &Text11};
    for (int i = 0; i < 4; ++i)
        *ucel[i] = text(f, QStringLiteral(" Zadajte účel geometrického plánu -  riadok č.%1 ").arg(i + 1),
                        tw(120, 270 + i * 390, 3720, 330));
    Command7 = tlacidlo(f, QStringLiteral("&Editor"), QStringLiteral(" Editor účelu GP "), tw(2760, 1800, 1080, 270));
    f = ram(5, QStringLiteral(" Mapové listy "), tw(120, 6900, 3960, 1080));
    Text2 = text(f, QString(), tw(120, 270, 3720, 330));
    Text3 = text(f, QString(), tw(120, 660, 3720, 330));

    // Middle column: who made and who verified the plan, and when.
    f = ram(6, QStringLiteral(" Vyhotovil "), tw(4200, 60, 3840, 3300));
    MonthView1 = okno::kalendar(f, QStringLiteral(" Vyberte dátum "), tw(120, 270, 3600, 2280));
    popis(f, QStringLiteral("Dňa :"), tw(120, 2610, 660, 300));
    // Read-only; its text comes from the calendar above (datum_1) or from item 11.
    Text4 = text(f, QStringLiteral(" Dátum vyhotovenia GP "), tw(840, 2580, 2880, 330));
    Text4->setReadOnly(true);
    popis(f, QStringLiteral("Meno :"), tw(120, 2940, 660, 300));
    Combo5 = new QComboBox(f);
    Combo5->setToolTip(QStringLiteral(" Vyberte  meno vyhotoviteľa "));
    Combo5->setGeometry(tw(840, 2910, 2880, 330));
    f = ram(7, QStringLiteral(" Autorizačne overil "), tw(4200, 3420, 3840, 3300));
    MonthView2 = okno::kalendar(f, QStringLiteral(" Vyberte dátum "), tw(120, 270, 3600, 2280));
    popis(f, QStringLiteral("Dňa :"), tw(120, 2610, 660, 300));
    Text5 = text(f, QStringLiteral(" Dátum autorizačného overenia GP "), tw(840, 2580, 2880, 330));
    Text5->setReadOnly(true);
    popis(f, QStringLiteral("Meno :"), tw(120, 2940, 660, 300));
    Combo6 = new QComboBox(f);
    Combo6->setToolTip(QStringLiteral(" Vyberte meno autorizačného overovateľa "));
    Combo6->setGeometry(tw(840, 2910, 2880, 330));
    f = ram(8, QStringLiteral(" Číslo plánu "), tw(4200, 6780, 1860, 660));
    Text1 = text(f, QString(), tw(120, 270, 1620, 330));
    // Both number fields take at most 20 characters; the field conduct also counts their
    // characters (see nastav_pravidla_poli).
    Text1->setMaxLength(20);
    f = ram(9, QStringLiteral(" ZPMZ č. "), tw(6180, 6780, 1860, 660));
    Text7 = text(f, QString(), tw(120, 270, 1620, 330));
    Text7->setMaxLength(20);
    f = ram(10, QStringLiteral(" Úradne overil "), tw(4200, 7500, 3840, 660));
    Combo1 = new QComboBox(f);
    Combo1->setEditable(true);
    Combo1->setToolTip(QStringLiteral("Zadajte meno úradného overovateľa GP "));
    Combo1->setGeometry(tw(120, 270, 2640, 330));
    Command11 = tlacidlo(f, QStringLiteral("Odstrániť"), QStringLiteral(" Zrušiť vybraný záznam "), tw(2820, 255, 900, 360));

    // Right column: kind of table, boundary marking, arrow, author, expert.
    f = ram(11, QStringLiteral(" Typ tabuľky "), tw(8160, 60, 3720, 1140));
    Option1 = new QRadioButton(QStringLiteral(" &Geometrický plán"), f);
    Option1->setGeometry(tw(120, 270, 3480, 270));
    Option2 = new QRadioButton(QStringLiteral(" V&ytyčovací náčrt"), f);
    Option2->setGeometry(tw(120, 540, 3480, 270));
    // Vytyčovací náčrt is checked until nacitaj_tabulku decides from item 18. Check2 starts
    // enabled to match this default.
    Option2->setChecked(true);
    Check2 = new QCheckBox(QStringLiteral("Preškrtnúť \"Úradne overil\""), f);
    Check2->setGeometry(tw(120, 810, 3480, 270));
    auto* hranice = new QGroupBox(QStringLiteral(" Nové hranice boli v prírode označené "), this);
    hranice->setGeometry(tw(8160, 1260, 3720, 1380));
    Text6 = text(hranice, QStringLiteral(" Zadajte spôsob stabilizácie novourčených hraníc "), tw(120, 270, 3480, 330));
    Command1 = tlacidlo(hranice, QStringLiteral("pl&otom"), QString(), tw(120, 660, 840, 330));
    Command2 = tlacidlo(hranice, QStringLiteral("&múrmi"), QString(), tw(990, 660, 840, 330));
    Command3 = tlacidlo(hranice, QStringLiteral("&kov.rúrkami"), QString(), tw(1860, 660, 1740, 330));
    Command4 = tlacidlo(hranice, QStringLiteral("&drev.kolíkmi"), QString(), tw(120, 1005, 1740, 330));
    Command5 = tlacidlo(hranice, QStringLiteral("&Inak"), QStringLiteral(" Zostavenie stabilizácie hraníc výberom "),
                        tw(1890, 1005, 1710, 330));
    auto* severka = new QGroupBox(QStringLiteral(" Severka "), this);
    severka->setGeometry(tw(8160, 2680, 3720, 1800));
    Check1 = new QCheckBox(QStringLiteral("Tlačiť severku"), severka);
    Check1->setGeometry(tw(1740, 270, 1900, 270));
    Check1->setToolTip(QStringLiteral(" Povolenie alebo zákaz tlače severky "));
    Image1 = new QLabel(severka);
    Image1->setGeometry(tw(1740, 600, 480, 480));
    Picture1 = new gp::ObrazokSeverky(gp::kRozmerSeverkyGp, Image1, severka);
    Picture1->move(tw(120, 240, 0, 0).topLeft());
    Picture1->setToolTip(QStringLiteral(" Natočte severku "));
    // Dragging the arrow shows the displayed angle, writes the new angle straight into the
    // statement and redraws. Text16 is created a few lines below, but the callback reads it only
    // when it runs.
    Picture1->pri_pohybe = [this](float x, float y) {
        Text16->setText(QString::number(gp::zobrazeny_uhol_gp(x, y)));
        ctx.vykaz.gp_severka.uhol = gp::uhol_severky_gp(x, y);
        severka_GP();
    };
    // The print flag goes into the statement at each click, not only at the next store.
    connect(Check1, &QCheckBox::clicked, this,
            udalosti::chranene(this, [this](bool z) { ctx.vykaz.gp_severka.tlac = z ? 1 : 0; }));
    popis(severka, QStringLiteral("Uhol (g) :"), tw(1740, 1290, 840, 270));
    Text16 = text(severka, QString(), tw(2640, 1260, 960, 330));
    Text16->setReadOnly(true);
    Text16->setAlignment(Qt::AlignCenter);
    Text16->setToolTip(QStringLiteral(" Uhol natočenia severky (0=Sever)"));
    auto* autor = new QGroupBox(QStringLiteral("Vyhotoviteľ GP"), this);
    autor->setGeometry(tw(8160, 4500, 3720, 1320));
    Text17 = text(autor, QString(), tw(120, 270, 480, 330));
    Text17->setReadOnly(true);
    Text17->setToolTip(QStringLiteral("Číslo profilu"));
    Text17->setText(QStringLiteral("1"));
    UpDown1 = new QSpinBox(autor);
    // Range 1 to 9 matches the checks on profile numbers in nacitaj_XML_vyhot and nacitaj_tabulku.
    UpDown1->setRange(1, 9);
    UpDown1->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    UpDown1->setGeometry(tw(600, 270, 360, 330));
    UpDown1->setToolTip(QStringLiteral("Vyberte vyhotoviteľa"));
    Text18 = text(autor, QString(), tw(1080, 270, 2520, 330));
    Text18->setReadOnly(true);
    Text18->setToolTip(QStringLiteral("Vyhotoviteľ geometrického plánu"));
    Picture2 = new QLabel(autor);
    Picture2->setFrameShape(QFrame::Box);
    Picture2->setAlignment(Qt::AlignCenter);
    Picture2->setGeometry(tw(120, 660, 3480, 570));
    Picture2->setToolTip(QStringLiteral("Náhľad loga vyhotoviteľa"));
    auto* dolozka = new QGroupBox(QStringLiteral(" Znalecká doložka "), this);
    dolozka->setGeometry(tw(8160, 5820, 3720, 1020));
    popis(dolozka, QStringLiteral("Číslo oprávnenia :"), tw(120, 300, 1500, 270));
    Text19 = text(dolozka, QString(), tw(1680, 270, 1920, 330));
    Text19->setMaxLength(16);
    Check3 = new QCheckBox(QStringLiteral("Tlačiť znaleckú doložku"), dolozka);
    Check3->setGeometry(tw(120, 660, 3480, 270));
    Frame[12] = hranice;
    Frame[13] = autor;

    auto velke = [this](const QString& s, const QString& tip, QStyle::StandardPixmap o, QRect g) {
        auto* b = new QToolButton(this);
        b->setText(s);
        b->setToolTip(tip);
        b->setIcon(style()->standardIcon(o));
        b->setIconSize(QSize(24, 24));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setGeometry(g);
        return b;
    };
    Command12 = velke(QStringLiteral("Náhľ&ad pred tlačou"), QStringLiteral(" Náhľad pred tlačou tabuľky GP "),
                      QStyle::SP_FileDialogContentsView, tw(8160, 6960, 1800, 900));
    Command6 = velke(QStringLiteral("&Návrat"), QStringLiteral(" Návrat do hlavného okna "), QStyle::SP_ArrowBack,
                     tw(10080, 6960, 1800, 900));

    StatusBar1 = new StavovyRiadok(ctx.datum(), this);
    StatusBar1->pridaj_datum(QStringLiteral("Dátum"));
    StatusBar1->pridaj_cas(QStringLiteral("Čas"));
    StatusBar1->pridaj_caps(QStringLiteral("CAPS"));
    StatusBar1->pridaj_num(QStringLiteral("NUM"));
    Panel5 = StatusBar1->pridaj_text(QString(), QStringLiteral("Dĺžka textu v % vzhľadom k povolenej dĺžke"));
    Panel5->setMinimumWidth(90);
    StatusBar1->pridaj_text(QStringLiteral("Tabuľka GP a VN"), QString(), true);
    // The size is fixed first, so height() is final when the status bar is placed along the bottom
    // edge.
    setFixedSize(twips_na_pixely(12000), twips_na_pixely(8580));
    StatusBar1->setGeometry(0, height() - twips_na_pixely(360), width(), twips_na_pixely(360));

    // Events of this window's own controls.
    udalosti::Click(Command1, [this] { slovo_stabilizacie(QStringLiteral("plotom")); });
    udalosti::Click(Command2, [this] { slovo_stabilizacie(QStringLiteral("múrmi")); });
    udalosti::Click(Command3, [this] { slovo_stabilizacie(QStringLiteral("kov.rúrkami")); });
    udalosti::Click(Command4, [this] { slovo_stabilizacie(QStringLiteral("drev.kolíkmi")); });
    // The strike-through applies only to the vytyčovací náčrt: choosing Option1 disables Check2
    // and choosing Option2 enables it again.
    udalosti::Click(Option1, [this] {
        if (Option1->isChecked()) Check2->setEnabled(false);
    });
    udalosti::Click(Option2, [this] {
        if (Option2->isChecked()) Check2->setEnabled(true);
    });
    // The strike-through choice is written to the settings when Check2 loses focus; Form_Activate
    // reads it back.
    udalosti::LostFocus(Check2, [this] {
        ctx.nastavenia.nastav(ctx.store(), kSekcia, QStringLiteral("Preškrtnutie"),
                              rt::Trim(QString::number(Check2->isChecked() ? 1 : 0)));
        return true;
    });
    connect(MonthView1, &QCalendarWidget::clicked, this, udalosti::chranene(this, [this] { datum_1(); }));
    connect(MonthView2, &QCalendarWidget::clicked, this, udalosti::chranene(this, [this] { datum_2(); }));
    // Enter and Escape on a calendar both copy its date into the text field. Enter then moves to
    // the next field and Escape to the previous one; for MonthView1 that is Combo5 or Text11. This
    // continues the focus chain that nastav_pravidla_poli leaves to the calendars. Other keys
    // return false and reach the calendar.
    auto klavesy_kalendara = [this](QCalendarWidget* k, std::function<void()> datum, QWidget* dalsi,
                                    QWidget* predosly) {
        // The calendar's day table has the focus and takes the keys.
        QWidget* v = k->focusProxy() ? k->focusProxy() : k;
        udalosti::KeyPress(v, [=](QKeyEvent* e) {
            const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
            if (!enter && e->key() != Qt::Key_Escape) return false;
            datum();
            fokus(enter ? dalsi : predosly);
            return true;
        });
        udalosti::PodkladPriUprave(v, ctx.nastavenia.nast_farba_podklad);
    };
    klavesy_kalendara(MonthView1, [this] { datum_1(); }, Combo5, Text11);
    klavesy_kalendara(MonthView2, [this] { datum_2(); }, Combo6, Combo5);
    // Text17 always shows the spin box value. A change by the user saves the choice to the profile
    // file through UpDown1_Click. A value set by code only shows that profile.
    connect(UpDown1, &QSpinBox::valueChanged, this, udalosti::chranene(this, [this](int n) {
        Text17->setText(QString::number(n));
        if (!updown_z_programu_) UpDown1_Click();
        else zobraz_udaj_vyhotovitel(n);
    }));
    udalosti::Click(Command12, [this] { Command12_Click(); });
    // The name lists.
    gp::zoznam_na_vyber(ctx, Combo5, profily::kZoznamOsob, [this](const QString& t, int) {
        ctx.nastavenia.nastav(ctx.store(), kSekcia, QStringLiteral("Vyhotovil"), t);
    });
    gp::zoznam_na_vyber(ctx, Combo6, profily::kZoznamOverovatelov, [this](const QString& t, int i) {
        ctx.nastavenia.nastav(ctx.store(), kSekcia, QStringLiteral("Overil"), t);
        ctx.program.gp_overovatel_cislo = static_cast<int16_t>(i + 1);
    });
    // Combo1's entries live in uoverovatelia_. Command11 removes the selected entry from that list
    // and gives the focus back to Combo1.
    gp::upravitelny_zoznam(ctx, Combo1, uoverovatelia_, true);
    udalosti::Click(Command11, [this] {
        gp::odstran_z_zoznamu(ctx, Combo1, uoverovatelia_);
        fokus(Combo1);
    });
    // Both editors follow the same pattern: the fields are stored before the other window opens,
    // so it works on the current items, and the controls are refilled from the items afterwards.
    udalosti::Click(Command5, [this] {
        uloz_tabulku_GP();
        Form39::otvor(ctx, forms, QStringLiteral("G"), Text6->text());
        nacitaj_tabulku();
    });
    udalosti::Click(Command7, [this] {
        uloz_tabulku_GP();
        Form36& f = forms.get<Form36>();
        f.vycentruj();
        f.Show(true);
        nacitaj_tabulku();
    });

    // The search gets its own controls; its callback below fills the territory fields when one is
    // chosen.
    gp::HladanieKu::Ovladace o;
    o.nazov = Text15;
    o.hladaj = Command9;
    o.pokrok = ProgressBar1;
    o.zoznam = MSFlexGrid1;
    o.obec = Text12;
    o.sirka_nazvu = 2300;
    hladanie_ = new gp::HladanieKu(ctx, o, [this](const UdajeKu& u) {
        // The territory's number, district code and abbreviation go into
        // their items at once; the other fields when the table is stored.
        nastav_polozku(ctx.vykaz, gp_cislo_ku, u.cislo);
        Text15->setText(u.nazov);
        Text12->setText(u.obec);
        nastav_polozku(ctx.vykaz, gp_kod_okresu, u.kod_okresu);
        nastav_polozku(ctx.vykaz, gp_skratka_ku, u.skratka);
        Text13->setText(u.okres);
        Text14->setText(u.kraj);
    }, this);
    // Return button: closes the table by the path that Form_QueryUnload recognises through
    // ukoncena_.
    udalosti::Click(Command6, [this] { Command6_Click(); });
}

// Registers each field with the field conduct. Rows added by sirka are measured by width against a
// limit and all have drzat set; rows added by ine use another measure or none. The neighbour pairs
// form the chain Text15 → Command9, Text12 → Text13 → Text14 → Text8 … Text11 → MonthView1. The
// calendars go on through their own key handler. Then Combo5 → MonthView2, Combo6 → Text6 → Text1
// → Text7 → Text2 → Text3 → Combo1 → Command12.
void Form03::nastav_pravidla_poli() {
    spravanie_ = new gp::SpravaniePoli(ctx, Panel5, gp::merac_tlace(), this);
    using gp::Meradlo;
    auto sirka = [this](QWidget* p, double body, double delitel, int limit, QWidget* dalsi, QWidget* predosly,
                        bool orezat = false, bool velke = false, double delitel_zmena = 0) {
        gp::RiadokPola r;
        r.pole = p;
        r.meradlo = Meradlo::Sirka;
        r.body = body;
        r.delitel = delitel;
        r.delitel_zmena = delitel_zmena;
        r.limit = limit;
        r.dalsi = dalsi;
        r.predosly = predosly;
        r.orezat = orezat;
        r.velke_prve = velke;
        r.drzat = true;
        spravanie_->pridaj(r);
    };
    auto ine = [this](QWidget* p, Meradlo m, int na_znak, QWidget* dalsi, QWidget* predosly) {
        gp::RiadokPola r;
        r.pole = p;
        r.meradlo = m;
        r.na_znak = na_znak;
        r.dalsi = dalsi;
        r.predosly = predosly;
        spravanie_->pridaj(r);
    };
    sirka(Text15, 9, 38, 3800, Command9, Command12, true, true);
    sirka(Text12, 9, 38, 3800, Text13, MSFlexGrid1, true);
    sirka(Text13, 9, 20, 2000, Text14, Text12, true);
    sirka(Text14, 9, 23, 2260, Text8, Text13, true);
    // Only Text8 passes a delitel_zmena (33.5); the other width rows keep 0.
    sirka(Text8, 9, 33, 3350, Text9, Text14, false, false, 33.5);
    sirka(Text9, 9, 33, 3350, Text10, Text8);
    sirka(Text10, 9, 33, 3350, Text11, Text9);
    sirka(Text11, 9, 33, 3350, MonthView1, Text10);
    ine(Combo5, Meradlo::Ziadne, 0, MonthView2, MonthView1);
    ine(Combo6, Meradlo::Ziadne, 0, Text6, MonthView2);
    // The only width row with 8.5 instead of 9.
    sirka(Text6, 8.5, 66, 6600, Text1, Combo6);
    // Text1 and Text7 are counted in characters with their own per-character values, 5 and 10.
    ine(Text1, Meradlo::Znaky, 5, Text7, Text6);
    ine(Text7, Meradlo::Znaky, 10, Text2, Text1);
    sirka(Text2, 9, 20.2, 2020, Text3, Text7);
    sirka(Text3, 9, 20.2, 2020, Combo1, Text2);
    ine(Combo1, Meradlo::Ziadne, 0, Command12, Text3);
    // Text19 is added with no neighbours, so it is not part of the focus chain.
    ine(Text19, Meradlo::Ziadne, 0, nullptr, nullptr);
    // Read-only fields are registered for display only, each paired with a widget.
    spravanie_->len_zobrazenie(Text4, Command12);
    spravanie_->len_zobrazenie(Text5, Command12);
    spravanie_->len_zobrazenie(Text16, Check1);
    spravanie_->len_zobrazenie(Text17, Command6);
    spravanie_->len_zobrazenie(Text18, Command6);
}

// Centres the window, builds the profile file path, creates the file if needed and reads it. One
// try covers both calls, so either failure gives a single message, and the path is added when the
// error is a file-name or file-not-found error.
void Form03::Form_Load() {
    vycentruj();
    cesta_profilov_ = ctx.priecinok().subor(profily::kSuborAutorov);
    try {
        profily::zaloz_profily(cesta_profilov_);
        nacitaj_XML_vyhot(cesta_profilov_);
    } catch (const rt::RuntimeError& e) {
        QString s = QStringLiteral("Vznikla chyba č. : ") + rt::Str(e.cislo()) + QStringLiteral(" !");
        if (e.cislo() == rt::kChybaMenoSuboru || e.cislo() == rt::kChybaSuborNenajdeny)
            s += QStringLiteral("\nChýba súbor - ") + cesta_profilov_;
        ctx.spravy().msgbox(s, Ikona::Ziadna, QStringLiteral("Správa - Load"));
    }
}

// Reads all profiles and takes the selected one from vybrany. A number outside 1 to 9 falls back
// to 1; for example "12" selects profile 1.
void Form03::nacitaj_XML_vyhot(const QString& cesta) {
    try {
        profily_ = profily::citaj_profily(cesta);
        int n = rt::CInt(rt::Val(profily_.vybrany));
        if (n < 1 || n > 9) n = 1;
        // The flag keeps the valueChanged handler from writing the profile back.
        // zobraz_udaj_vyhotovitel is still called below, because setValue with the current value
        // emits no signal.
        updown_z_programu_ = true;
        UpDown1->setValue(n);
        updown_z_programu_ = false;
        Text17->setText(QString::number(n));
        zobraz_udaj_vyhotovitel(n);
    } catch (const rt::RuntimeError& e) {
        // The flag is reset on failure; if it stayed set, later changes by the user would only be
        // shown and never saved.
        updown_z_programu_ = false;
        QString s = QStringLiteral("Vznikla chyba č. : ") + rt::Str(e.cislo()) + QStringLiteral(" !");
        if (e.cislo() == rt::kChybaSuborNenajdeny) s += QStringLiteral("\nChýba súbor - ") + cesta;
        ctx.spravy().msgbox(s, Ikona::Kriticka, QStringLiteral("Správa - NaXML"));
    }
}

// Shows the name (field 1) and the logo (field 9) of profile n. The trimmed logo path is stored in
// nast_logo before any check, even when it is empty or the file is missing.
void Form03::zobraz_udaj_vyhotovitel(int n) {
    QString logo;
    try {
        const QStringList polia = profily::polia_profilu(profily::profil(profily_, n), profily::kPoliAutoraTabulka);
        Text18->setText(polia[1]);
        logo = rt::Trim(polia[9]);
        ctx.nastavenia.nast_logo = logo;
        Picture2->clear();
        // A path shorter than 3 characters counts as no logo: the box stays empty and no message
        // is shown.
        if (logo.size() < 3) return;
        if (!QFileInfo(logo).isFile()) {
            ctx.spravy().msgbox(QStringLiteral("Súbor s logom nebol nájdený !\n") + logo, Ikona::Kriticka, kTitulokSprava);
            return;
        }
        QPixmap obr;
        // A file that exists but cannot be loaded throws an error that the catch below reports
        // with its number, like the other failures.
        if (!obr.load(logo)) throw rt::RuntimeError(481);
        // The logo is stretched to fill the box; its aspect ratio is not kept.
        Picture2->setPixmap(obr.scaled(Picture2->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    } catch (const rt::RuntimeError& e) {
        QString s = QStringLiteral("Vznikla chyba č. : ") + rt::Str(e.cislo()) + QStringLiteral(" !");
        if (e.cislo() == rt::kChybaMenoSuboru) s += QStringLiteral("\nChýba súbor - ") + logo;
        ctx.spravy().msgbox(s, Ikona::Kriticka, QStringLiteral("Správa - ZUV"));
    }
}

// Writes the chosen profile number to the file. vybrany changes only if the write succeeded, and
// the profile is shown in either case.
void Form03::UpDown1_Click() {
    try {
        profily::zapis_profily(cesta_profilov_, UpDown1->value(), profily_.profily);
        profily_.vybrany = QString::number(UpDown1->value());
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Vznikla chyba č.: ") + rt::Str(e.cislo()) + QStringLiteral(" !"),
                            Ikona::Kriticka, QStringLiteral("Uloženie údajov vyhotoviteľa"));
    }
    zobraz_udaj_vyhotovitel(UpDown1->value());
}

// At each activation: positions the calendars, loads the stored names and the strike-through
// choice, fills the table, sets defaults for empty fields, draws the arrow and focuses the
// territory search.
void Form03::Form_Activate() {
    try {
        repaint();
        hladanie_->nastav_sirky();
        const QDate dnes = ctx.datum().dnes();
        MonthView1->setSelectedDate(gp::nastav_kalendar(MonthView1->selectedDate(), 1999, dnes));
        MonthView2->setSelectedDate(gp::nastav_kalendar(MonthView2->selectedDate(), 1999, dnes));
        const auto& s = ctx.nastavenia;
        // When setting 1 is on, the list holds only the last author name from the settings.
        // nacitaj_tabulku then puts the statement's item 12 above it.
        if (s.nast_tabulka_gp_1 == 1) {
            Combo5->clear();
            Combo5->addItem(Settings::citaj_text(ctx.store(), kSekcia, QStringLiteral("Vyhotovil")));
            Combo5->setCurrentIndex(0);
        }
        if (s.nast_tabulka_gp_2 == 1) {
            Combo6->clear();
            Combo6->addItem(Settings::citaj_text(ctx.store(), kSekcia, QStringLiteral("Overil")));
            Combo6->setCurrentIndex(0);
        }
        Check2->setChecked(rt::Val(Settings::citaj_text(ctx.store(), kSekcia, QStringLiteral("Preškrtnutie"))) != 0);
        nacitaj_tabulku();
        // A date gets its calendar's date only when the table left it empty and setting 3 or 4 is
        // on.
        if (Text4->text().isEmpty() && s.nast_tabulka_gp_3 == 1) Text4->setText(gp::text_datumu(MonthView1->selectedDate()));
        if (Text5->text().isEmpty() && s.nast_tabulka_gp_4 == 1) Text5->setText(gp::text_datumu(MonthView2->selectedDate()));
        // An empty first purpose row starts with "na".
        if (Text8->text().isEmpty()) Text8->setText(QStringLiteral("na"));
        severka_GP();
        fokus(Text15);
    } catch (const rt::RuntimeError& e) {
        unsetCursor();
        if (e.cislo() == gp::kChybaDatum)
            ctx.spravy().msgbox(QStringLiteral("Chyba - aktuálny dátum odmietnutý"), Ikona::Ziadna, kTitulokSprava);
        else
            ctx.spravy().msgbox(QStringLiteral("Vznikla chyba č.: ") + rt::Str(e.cislo()) + QStringLiteral(" !"),
                                Ikona::Ziadna, kTitulokSprava);
    }
}

// For example, with the list [A, B, C] and meno "C" the list becomes [C, A, B] with C selected.
// "c" would be added as a new entry, because the match is case-sensitive.
void Form03::pridaj_meno(QComboBox* c, const QString& meno) {
    // A name already in the list moves to the top instead of standing twice.
    const int i = c->findText(meno, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) c->removeItem(i);
    c->insertItem(0, meno);
    c->setCurrentIndex(0);
}

// Copies the items into the controls. Items 1 to 11 go to the text fields in polia order: item 1 →
// Text14, item 4 → Text15, item 11 → Text4.
void Form03::nacitaj_tabulku() {
    // Each step reports its own failure and the fill goes on, so a later
    // store does not empty items whose fields were simply not filled.
    auto krok = [this](const std::function<void()>& f) {
        try {
            f();
        } catch (const rt::RuntimeError& e) {
            ctx.spravy().msgbox(QStringLiteral("Vyplnenie tabuľky GP. Nastala chyba č. : ") + rt::Str(e.cislo()) +
                                    QStringLiteral(". "),
                                Ikona::Kriticka, kTitulTabulky);
        }
    };
    QLineEdit* polia[] = {Text14, Text13, Text12, Text15, Text2, Text3, Text8, Text9, Text10, Text11, Text4};
    krok([&] {
        for (int i = 0; i < 11; ++i) polia[i]->setText(polozka(ctx, i + 1));
    });
    // The calendar moves to the date of item 11 only when that item is not blank; otherwise it
    // keeps its position from activation.
    krok([this] {
        if (!rt::Trim(polozka(ctx, 11)).isEmpty())
            MonthView1->setSelectedDate(gp::nastav_kalendar(MonthView1->selectedDate(), kRokKalendara, polozka(ctx, 11)));
    });
    krok([this] {
        if (!polozka(ctx, 12).isEmpty()) pridaj_meno(Combo5, polozka(ctx, 12));
    });
    krok([this] {
        Text5->setText(polozka(ctx, 13));
        if (!rt::Trim(polozka(ctx, 13)).isEmpty())
            MonthView2->setSelectedDate(gp::nastav_kalendar(MonthView2->selectedDate(), kRokKalendara, polozka(ctx, 13)));
    });
    krok([this] {
        if (!polozka(ctx, 14).isEmpty()) pridaj_meno(Combo6, polozka(ctx, 14));
    });
    krok([this] {
        Text6->setText(polozka(ctx, 15));
        Text1->setText(polozka(ctx, 16));
        Text7->setText(polozka(ctx, 17));
    });
    // An empty or true item 18 selects Option1 and disables Check2; any other value selects
    // Option2 and enables it. This is set here directly because setChecked does not emit clicked,
    // so the Option handlers do not run.
    krok([this] {
        const bool gp = polozka(ctx, 18).isEmpty() || rt::CBool(polozka(ctx, 18));
        (gp ? Option1 : Option2)->setChecked(true);
        Check2->setEnabled(!gp);
    });
    krok([this] { Combo1->setEditText(polozka(ctx, 19)); });
    krok([this] {
        rozbal_severku_gp(ctx.vykaz);
        Check1->setChecked(ctx.vykaz.gp_severka.tlac != 0);
    });
    // An empty expert number falls back to the ZD_text setting.
    krok([this] {
        Text19->setText(polozka(ctx, 25));
        if (rt::Trim(Text19->text()).isEmpty())
            Text19->setText(Settings::citaj_text(ctx.store(), kSekcia, QStringLiteral("ZD_text")));
    });
    krok([this] { Check3->setChecked(rt::Val(polozka(ctx, 26)) != 0); });
    // Item 27 is applied only in the range 1 to 9: "4" selects profile 4, while "0" or "" keeps
    // the profile read from the file.
    krok([this] {
        const double n = rt::Val(polozka(ctx, 27));
        if (n >= 1 && n <= 9) {
            updown_z_programu_ = true;
            UpDown1->setValue(static_cast<int>(n));
            updown_z_programu_ = false;
            Text17->setText(QString::number(UpDown1->value()));
            zobraz_udaj_vyhotovitel(UpDown1->value());
        }
    });
}

// Does the reverse of nacitaj_tabulku. Items 1 to 17 come from polia in order (Combo5 → 12, Text7
// → 17), item 18 is "True" or "False" from Option1, and item 19 is the official verifier. Then
// come the arrow and items 25 to 27.
void Form03::uloz_tabulku_GP() {
    Statement& v = ctx.vykaz;
    const QString polia[] = {Text14->text(), Text13->text(),      Text12->text(), Text15->text(),
                             Text2->text(),  Text3->text(),       Text8->text(),  Text9->text(),
                             Text10->text(), Text11->text(),      Text4->text(),  Combo5->currentText(),
                             Text5->text(),  Combo6->currentText(), Text6->text(), Text1->text(),
                             Text7->text()};
    for (int i = 0; i < 17; ++i) nastav_polozku(v, i + 1, polia[i]);
    nastav_polozku(v, 18, Option1->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    nastav_polozku(v, 19, Combo1->currentText());
    // The copy keeps the angle set by dragging; only the print flag changes.
    Severka s = v.gp_severka;
    s.tlac = Check1->isChecked() ? 1 : 0;
    uloz_severku_gp(v, s);
    nastav_polozku(v, 25, rt::Trim(Text19->text()));
    nastav_polozku(v, 26, QString::number(Check3->isChecked() ? 1 : 0));
    nastav_polozku(v, 27, rt::Trim(Text17->text()));
}

// Redraws Picture1 with the angle stored in the statement.
void Form03::severka_GP() {
    Picture1->kresli([this](Dc& dc) { gp::kresli_severku_gp(dc, ctx.vykaz.gp_severka.uhol); });
}

void Form03::datum_1() { Text4->setText(gp::text_datumu(MonthView1->selectedDate())); }
void Form03::datum_2() { Text5->setText(gp::text_datumu(MonthView2->selectedDate())); }

void Form03::sprava_textu() { ctx.spravy().msgbox(gp::kSpravaDlzky, Ikona::Kriticka, gp::kTitulDlzky); }

// Marks the statement as changed, then stores the fields.
void Form03::ukoncenie_tabulky() {
    ctx.vykaz.vykaz_zmeneny = true;
    uloz_tabulku_GP();
}

// Appends the word, separated by a comma: an empty field becomes "plotom", and then "múrmi" makes
// it "plotom, múrmi". Nothing changes while the field conduct reports Text6 red.
void Form03::slovo_stabilizacie(const QString& slovo) {
    if (spravanie_->je_cervene(Text6)) return;
    Text6->setText(Text6->text().isEmpty() ? slovo : Text6->text() + QStringLiteral(", ") + slovo);
    fokus(Text6);
}

// Stores the fields before the preview, so the "GP" preview shows the current controls.
void Form03::Command12_Click() {
    uloz_tabulku_GP();
    zobraz_nahlad(ctx, forms, QStringLiteral("GP"));
}

// ukoncena_ is set before Unload, so Form_QueryUnload does not store a second time.
void Form03::Command6_Click() {
    ukoncenie_tabulky();
    ukoncena_ = true;
    Unload();
}

// Closing by any path other than the return button stores the table here. The main window is shown
// again if it exists.
void Form03::Form_QueryUnload(bool&, int) {
    if (!ukoncena_) ukoncenie_tabulky();
    if (Form01* f = forms.find<Form01>()) f->Show();
}

// Marks the statement as changed once more when the window is unloaded.
void Form03::Form_Unload(bool&) { ctx.vykaz.vykaz_zmeneny = true; }

bool Form03::eventFilter(QObject* o, QEvent* e) {
    // Every key released in the window stores the fields, then the quick
    // save may save the statement.
    if (e->type() == QEvent::KeyRelease && o->isWidgetType() && static_cast<QWidget*>(o)->window() == this &&
        isVisible()) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Auto-repeated keys are skipped, so holding a key down does not store at every repeat.
        // Events always pass on to Form, so no key is consumed here.
        if (!k->isAutoRepeat()) {
            uloz_tabulku_GP();
            if (forms.rychle_ulozenie) forms.rychle_ulozenie(k->key(), k->modifiers());
        }
    }
    return Form::eventFilter(o, e);
}
