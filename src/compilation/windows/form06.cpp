/*
 * Window for compiling a statement. It shows the compiled grid (zostava_), the options of the
 * compilation, the page-start frame, and an editor for the owner lines of the parcel picked in the
 * grid. Each option box or radio button stores its value among the statement's parameters and,
 * except the GP-table box, rebuilds the grid through obnova_tabulky. After each build or page
 * count, po_pocte_stran updates the page panel and the GP-table box. Form_Activate aligns the
 * controls with the statement and builds the grid once. A mouse-up on the grid counts pages and
 * loads a parcel into the editor, and Command5 stores the lines and rebuilds.
 */
#include "compilation/windows/form06.h"

#include "compilation/legend.h"
#include "compilation/windows/form17.h"
#include "export/excel_xml.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"
#include "printing/windows/form32.h"
#include "program/app_context.h"
#include "shell/windows/form01.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

namespace {

using okno::tw;

using okno::fokus;

// The legend banner stays at least this long on screen.
constexpr int kBannerMs = 1300;

// nastav_podla_typu puts either the KN pair or the legal pair of these texts on Command9,
// depending on the statement type.
const QString kCommand9Kn = QStringLiteral("KN stav : ' Doterajší '");
const QString kCommand9KnTip = QStringLiteral("Doplní poznámku ' Doterajší ' k zbytkovým parcelám KN stavu.");
const QString kCommand9Ps = QStringLiteral("Právny stav : Doterajší + Detto");
const QString kCommand9PsTip = QStringLiteral("Doplní poznámku ' Doterajší ' a ' Detto ' k parcelám právneho stavu.");
const QString kSchrankaPrazdna = QStringLiteral(" Nie sú uložené žiadne údaje ");

}  // namespace

// prepoj_udalosti must run after both builders, because it connects every Check, Option, Command
// and Text widget that they create.
Form06::Form06(AppContext& c, FormRegistry& f) : Form(c, f) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral(" Tarvix : Zostavenie výkazu výmer "));
    QFont f9(QStringLiteral("Tahoma"));
    f9.setPointSize(9);
    setFont(f9);
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    vytvor_ovladacie_prvky();
    vytvor_editor_vlastnikov();
    prepoj_udalosti();
    povol_rychle_ulozenie(true);
    // While the window is loaded the preview and the export read its compiled statement.
    ctx.program.zdroje_tlace.zostava = [this] { return zostava_na_tlac(zostava_); };
    ctx.program.zdroje_tlace.tabulka_gp_s_vykazom = [this]() -> int16_t { return Check[4]->isChecked() ? 1 : 0; };
}

Form06::~Form06() {
    ctx.program.zdroje_tlace.zostava = nullptr;
    ctx.program.zdroje_tlace.tabulka_gp_s_vykazom = nullptr;
}

void Form06::vytvor_ovladacie_prvky() {
    MSFlexGrid1 = new GridView(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setToolTip(QStringLiteral(" Tarvix "));
    // The view shows zostava_.grid itself, so each build into zostava_ appears in this view.
    MSFlexGrid1->setGrid(&zostava_.grid);
    MSFlexGrid1->setGeometry(tw(60, 60, 14250, 5640));
    // The form's narrow columns (450 twips for four digits) take a smaller
    // face; a text wider than its cell is cut, as on the printed form.
    QFont f8(QStringLiteral("Tahoma"));
    f8.setPointSize(8);
    MSFlexGrid1->setFont(f8);
    // The elide mode is set on the inner table views as well as on the grid widget.
    for (QTableView* v : MSFlexGrid1->findChildren<QTableView*>()) v->setTextElideMode(Qt::ElideNone);
    MSFlexGrid1->setTextElideMode(Qt::ElideNone);

    auto ikona = [this](QStyle::StandardPixmap o) { return style()->standardIcon(o); };
    auto obrazkove = [](QWidget* rodic, const QString& tip, const QIcon& i, QRect g) {
        auto* b = new QToolButton(rodic);
        b->setToolTip(tip);
        b->setIcon(i);
        b->setIconSize(QSize(24, 24));
        b->setGeometry(g);
        return b;
    };
    auto velke = [this](const QString& s, const QString& tip, const QIcon& i, QRect g) {
        auto* b = new QToolButton(this);
        b->setText(s);
        b->setToolTip(tip);
        b->setIcon(i);
        b->setIconSize(QSize(24, 24));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setGeometry(g);
        return b;
    };
    auto popis = [](QWidget* rodic, const QString& s, QRect g) {
        auto* l = new QLabel(s, rodic);
        l->setGeometry(g);
        return l;
    };

    // The options of the compiled statement.
    Frame2 = new QGroupBox(QStringLiteral(" Označenie KN stavu "), this);
    Frame2->setGeometry(tw(5460, 5760, 2820, 1500));
    // The radio buttons are numbered from 1. An option's number is the value that Option_MouseUp
    // stores in vykaz_par_oznacenie_kn.
    const char* const moznosti[] = {"&Stav podľa registra C KN", "Sta&v právny =  reg.C KN", "Pozemkové úpravy",
                                    "Vyčíslenie rozsahu VB"};
    const char* const tipy[] = {" Stav podľa registra \"C\"  KN ", " Stav právny je totožný s registrom \"C\" KN ",
                                " Stav podľa schváleného rozdeľovacieho plánu PPÚ a registra C KN ",
                                " Stav právny je totožný s registrom C KN + Vyčíslenie rozsahu vecného bremena "};
    // Each button sits 285 twips below the one before: Option[3] is at 270 + 2·285 = 840.
    for (int i = 1; i <= 4; ++i) {
        Option[i] = new QRadioButton(QString::fromUtf8(moznosti[i - 1]), Frame2);
        Option[i]->setToolTip(QString::fromUtf8(tipy[i - 1]));
        Option[i]->setGeometry(tw(120, 270 + (i - 1) * 285, 2520, 270));
    }
    struct Zaskrtnutie {
        int cislo;
        const char* popis;
        const char* tip;
    };
    // Screen order is table order, not box number: Check[2] at y 7320, then Check[1] at 7620,
    // Check[5] at 7920, Check[3] at 8220 and Check[4] at 8520.
    const Zaskrtnutie zaskrtnutia[] = {
        {2, "  Zriadenie vecného bremena k pozemkom pod bytovým domom.", " Príloha č. 13 smernice S 74.20.73.43.00 "},
        {1, "   Nezobraziť koncové súčty      ( GP iba na vecné bremeno. )", " Príloha 12,  14 smernice S 74.20.73.43.00 "},
        {5, " Automaticky doplniť text              \"len dom\" ", " Ako v prílohe č. 13 (bez pozn. \"len dom\")  "},
        {3, "    Použiť vždy  tlačivo           výkazu výmer typu  \" E \". ", nullptr},
        {4, "Tlačiť tabuľku GP spolu      s výkazom výmer", " Tlačiť tabuľku GP pod výkaz výmer  "},
    };
    // The long captions in a smaller face, so they fit beside the commands.
    QFont male(QStringLiteral("Tahoma"));
    male.setPointSize(8);
    int y = 7320;
    for (const Zaskrtnutie& z : zaskrtnutia) {
        Check[z.cislo] = new QCheckBox(QString::fromUtf8(z.popis), this);
        Check[z.cislo]->setFont(male);
        // The box with a null tip (Check[3]) gets no tooltip.
        if (z.tip) Check[z.cislo]->setToolTip(QString::fromUtf8(z.tip));
        Check[z.cislo]->setGeometry(tw(5460, y, 5820, 270));
        y += 300;
    }

    // The page-start frame.
    Frame1 = new QGroupBox(QStringLiteral(" Zmena počtu riadkov "), this);
    Frame1->setGeometry(tw(8340, 5760, 2880, 1500));
    Command[8] = obrazkove(Frame1, QStringLiteral(" Posun začiatku strany o jeden riadok hore "),
                           ikona(QStyle::SP_ArrowUp), tw(120, 300, 480, 480));
    Command[12] = obrazkove(Frame1, QStringLiteral(" Posun začiatku strany o jeden riadok dole  "),
                            ikona(QStyle::SP_ArrowDown), tw(120, 870, 480, 480));
    Label[2] = popis(Frame1, QStringLiteral("Strana :"), tw(660, 345, 660, 270));
    Label[3] = popis(Frame1, QStringLiteral("Strana :"), tw(660, 915, 660, 270));
    Text[12] = new QLineEdit(Frame1);
    Text[12]->setToolTip(QStringLiteral(" Číslo predchádzajúcej strany "));
    Text[12]->setGeometry(tw(1320, 315, 420, 300));
    Text[13] = new QLineEdit(Frame1);
    Text[13]->setToolTip(QStringLiteral(" Číslo aktuálnej strany "));
    Text[13]->setGeometry(tw(1320, 885, 420, 300));
    // Both page boxes are read-only; only zobraz_ramik writes to them.
    for (int i : {12, 13}) {
        Text[i]->setReadOnly(true);
        Text[i]->setAlignment(Qt::AlignCenter);
    }
    // These captions are placeholders until a page count fills the frame.
    Label[4] = popis(Frame1, QStringLiteral("50 riadkov"), tw(1800, 345, 1020, 270));
    Label[5] = popis(Frame1, QStringLiteral("50 riadkov"), tw(1800, 915, 1020, 270));

    // Commands.
    Command[4] = velke(QStringLiteral("Náhľad pred &tlačou"), QStringLiteral(" Tlač výkazu výmer "),
                       ikona(QStyle::SP_FileDialogContentsView), tw(11280, 5790, 3000, 540));
    Command[7] = velke(QStringLiteral("&Poznámky k výkazu výmer"), QStringLiteral(" Zadávanie poznámok k výkazu výmer "),
                       ikona(QStyle::SP_FileDialogDetailedView), tw(11280, 6390, 3000, 540));
    Command[17] = obrazkove(this, QStringLiteral(" Uloženie údajov do súboru "), ikona(QStyle::SP_DialogSaveButton),
                            tw(11280, 6990, 1470, 540));
    Command[13] = obrazkove(this, QStringLiteral(" Export údajov do formátu XML pre program Microsoft Excel 2003"),
                            ikona(QStyle::SP_ArrowForward), tw(12810, 6990, 1470, 540));
    Command[6] = velke(QStringLiteral("&Návrat"), QStringLiteral(" Návrat do hlavného okna "), ikona(QStyle::SP_ArrowBack),
                       tw(11280, 7590, 3000, 540));

    // The legend banner, shown while the legend is built.
    Frame3 = new QFrame(this);
    Frame3->setFrameShape(QFrame::NoFrame);
    Frame3->setAutoFillBackground(true);
    QPalette cierna = Frame3->palette();
    cierna.setColor(QPalette::Window, Qt::black);
    Frame3->setPalette(cierna);
    Frame3->setGeometry(tw(4000, 3500, 6600, 660));
    Label[6] = new QLabel(QStringLiteral("    Vytváram legendu z kódov druhov pozemkov a stavieb..."), Frame3);
    QFont banner(QStringLiteral("Tahoma"));
    banner.setPointSizeF(11.25);
    banner.setBold(true);
    Label[6]->setFont(banner);
    Label[6]->setAutoFillBackground(true);
    QPalette oranzova = Label[6]->palette();
    oranzova.setColor(QPalette::Window, farba_bgr(0x0080FF));
    Label[6]->setPalette(oranzova);
    Label[6]->setGeometry(tw(60, 60, 6480, 540));
    // The banner stays hidden except while Legenda_Kodov runs.
    Frame3->hide();

    StatusBar1 = new StavovyRiadok(ctx.datum(), this);
    Panel[1] = StatusBar1->pridaj_datum(QStringLiteral(" Dátum "));
    Panel[2] = StatusBar1->pridaj_cas(QStringLiteral(" Čas "));
    Panel[3] = StatusBar1->pridaj_caps(QStringLiteral("Stav klávesy CAPS LOCK"));
    Panel[4] = StatusBar1->pridaj_num(QStringLiteral("Stav klávesy NUM LOCK"));
    Panel[5] = StatusBar1->pridaj_text(QString(), QStringLiteral("Počet znakov ktorý možno ešte napísať"));
    Panel[6] = StatusBar1->pridaj_text(QString(), QStringLiteral("Aktuálna strana / Celkový počet strán"));
    // Panel[7] carries a fixed caption; Panel[5] and Panel[6] are filled by zobraz_zostavajuce and
    // po_pocte_stran.
    Panel[7] = StatusBar1->pridaj_text(QStringLiteral("Zostavenie výkazu výmer"), QString(), true);
    Panel[5]->setMinimumWidth(60);
    Panel[6]->setMinimumWidth(90);
    for (int i : {5, 6}) Panel[i]->setAlignment(Qt::AlignCenter);

    // The window's size is fixed. obnova_tabulky may widen it afterwards to fit the grid.
    setFixedSize(twips_na_pixely(14400), twips_na_pixely(10245));
}

void Form06::vytvor_editor_vlastnikov() {
    Label[1] = new QLabel(QStringLiteral("Užívateľ vlastník  pre parcelu č. :"), this);
    Label[1]->setGeometry(tw(120, 5820, 3300, 270));
    Text[1] = new QLineEdit(this);
    Text[1]->setToolTip(QStringLiteral(" Parcela ku ktorej sa dopĺňajú údaje vlastníka - užívateľa "));
    Text[1]->setGeometry(tw(3480, 5775, 1920, 330));
    Text[1]->setAlignment(Qt::AlignCenter);
    Text[1]->setReadOnly(true);
    QFont tucne = Text[1]->font();
    tucne.setBold(true);
    Text[1]->setFont(tucne);
    QPalette p = Text[1]->palette();
    p.setColor(QPalette::Base, farba_bgr(0xC0C0C0));
    p.setColor(QPalette::Text, farba_bgr(0x004000));
    Text[1]->setPalette(p);

    // The ten owner lines are Text[2] to Text[11], in two columns of five. For k = 7 the column is
    // 1 and the row is 1, so the box sits at x 2820, y 6525.
    for (int k = 1; k <= 10; ++k) {
        QLineEdit* t = new QLineEdit(this);
        Text[k + 1] = t;
        t->setToolTip(QStringLiteral(" riadok č. %1 ").arg(k));
        const int stlpec = (k - 1) / 5;
        const int riadok = (k - 1) % 5;
        t->setGeometry(tw(120 + stlpec * 2700, 6180 + riadok * 345, 2580, 330));
    }

    auto tlacidlo = [this](const QString& s, const QString& tip, QRect g) {
        auto* b = new QPushButton(s, this);
        b->setToolTip(tip);
        b->setGeometry(g);
        return b;
    };
    Command[5] = tlacidlo(QStringLiteral(" &Uložiť  údaje"),
                          QStringLiteral(" Uložiť údaje užívateľa alebo vlastníka k  parcele "), tw(120, 7980, 1620, 375));
    Command[11] = tlacidlo(QStringLiteral("Vy&maž užívateľa vlast."),
                           QStringLiteral(" Vymaže obsah riadkov pre zadanie užívateľov a vlastníkov "),
                           tw(1800, 7980, 2220, 375));
    Command[1] = tlacidlo(QStringLiteral("&Doterajší"), QStringLiteral(" Doplní ' doterajší ' do prvého riadku "),
                          tw(120, 8415, 1320, 375));
    Command[2] = tlacidlo(QStringLiteral("D&etto"), QStringLiteral(" Doplní ' detto ' do prvého riadku "),
                          tw(1500, 8415, 960, 375));
    Command[3] = tlacidlo(QStringLiteral("&Ako v právnom stave"),
                          QStringLiteral(" Doplní ' ako v právnom stave ' do prvého riadku "), tw(2520, 8415, 2880, 375));
    Command[9] = tlacidlo(kCommand9Kn, kCommand9KnTip, tw(120, 8850, 5280, 420));
    Command[10] = tlacidlo(QStringLiteral(" &KN stav :  Doterajší + Ako v stave právnom "),
                           QStringLiteral("Doplní poznámku ' Doterajší ' a ' Ako v právnom stave ' k parcelám KN stavu."),
                           tw(120, 9315, 5280, 420));

    auto sipka = [this](const QString& tip, QStyle::StandardPixmap o, QRect g) {
        auto* b = new QToolButton(this);
        b->setToolTip(tip);
        b->setIcon(style()->standardIcon(o));
        b->setGeometry(g);
        return b;
    };
    // The clipboard: paste to the left of its picture, copy to the right.
    Command[15] = sipka(QStringLiteral(" Vybrať údaje zo schránky "), QStyle::SP_ArrowRight, tw(4080, 7980, 480, 375));
    Image1 = new QLabel(this);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setGeometry(tw(4560, 7980, 360, 375));
    Command[14] = sipka(QStringLiteral(" Uložiť údaje do schránky  "), QStyle::SP_ArrowLeft, tw(4920, 7980, 480, 375));
}

void Form06::prepoj_udalosti() {
    connect(MSFlexGrid1, &GridView::MouseDown, this,
            udalosti::chranene(this, [this](Qt::MouseButton b, int r, int c) { MSFlexGrid1_MouseDown(b, r, c); }));
    connect(MSFlexGrid1, &GridView::MouseUp, this,
            udalosti::chranene(this, [this](Qt::MouseButton b, int r, int c) { MSFlexGrid1_MouseUp(b, r, c); }));
    connect(MSFlexGrid1, &GridView::MouseMove, this,
            udalosti::chranene(this, [this](Qt::MouseButtons, int r, int c) { MSFlexGrid1_MouseMove(r, c); }));
    connect(MSFlexGrid1, &GridView::DblClick, this, udalosti::chranene(this, [this] { MSFlexGrid1_DblClick(); }));
    // The scroll position is remembered so that Form_Activate can restore it.
    connect(MSFlexGrid1, &GridView::Scroll, this,
            udalosti::chranene(this, [this] { zostava_.zostava_horny_riadok = zostava_.grid.TopRow(); }));

    for (int i = 1; i <= 5; ++i) udalosti::Click(Check[i], [this, i] { Check_Click(i); });
    for (int i = 1; i <= 4; ++i) {
        // Any selection resets the scroll and marks the statement changed. Only a mouse click on
        // an enabled option stores it and rebuilds.
        udalosti::Click(Option[i], [this] { Option_Selected(); });
        udalosti::KlikMysou(Option[i], [this, i] { Option_MouseUp(i); });
    }
    udalosti::Click(Command[4], [this] { Command4_Click(); });
    udalosti::Click(Command[5], [this] { Command5_Click(); });
    udalosti::Click(Command[6], [this] { Command6_Click(); });
    udalosti::Click(Command[7], [this] { Command7_Click(); });
    // Command8 moves the page start up and Command12 moves it down.
    udalosti::Click(Command[8], [this] { posun_strany(true); });
    udalosti::Click(Command[12], [this] { posun_strany(false); });
    udalosti::Click(Command[9], [this] { Command9_Click(); });
    udalosti::Click(Command[10], [this] { Command10_Click(); });
    udalosti::Click(Command[13], [this] { Command13_Click(); });
    udalosti::Click(Command[17], [this] { Command17_Click(); });
    // These three write a single word into the first line, and only while storing is possible (see
    // jedno_slovo).
    udalosti::Click(Command[1], [this] { jedno_slovo(kDoterajsi); });
    udalosti::Click(Command[2], [this] { jedno_slovo(kDetto); });
    udalosti::Click(Command[3], [this] { jedno_slovo(kAkoVPravnomStave); });
    udalosti::Click(Command[11], [this] {
        for (int k = 2; k <= 11; ++k) Text[k]->clear();
    });
    // The copy keeps the ten lines in schranka_vlast, enables paste and shows the full clipboard
    // picture with its contents as tooltip.
    udalosti::Click(Command[14], [this] {
        for (int k = 0; k < 10; ++k) schranka_vlast[static_cast<size_t>(k)] = Text[k + 2]->text();
        Command[15]->setEnabled(true);
        fokus(Command[14]);
        obrazok_schranky(true);
    });
    udalosti::Click(Command[15], [this] {
        for (int k = 0; k < 10; ++k) Text[k + 2]->setText(schranka_vlast[static_cast<size_t>(k)]);
    });

    // Display-only boxes pass the focus on to the return button.
    for (int i : {1, 12, 13}) udalosti::GotFocus(Text[i], [this] { fokus(Command[6]); });

    // Each owner line has a length limit, a set of forbidden characters and a highlight while
    // edited, and it shows its remaining room in Panel[5]. Enter moves to the next line, and the
    // last line moves to the store button. Escape moves to the previous line, and the first line
    // moves to the store button.
    for (int k = 2; k <= 11; ++k) {
        QLineEdit* t = Text[k];
        udalosti::MaxLength(t, kDlzkaRiadkuVlastnika);
        udalosti::ZakazaneZnaky(t, udalosti::kZnakyZaznamu, ctx.spravy());
        udalosti::PodkladPriUprave(t, ctx.nastavenia.nast_farba_podklad);
        udalosti::GotFocus(t, [this, t] { zobraz_zostavajuce(t); });
        udalosti::Change(t, [this, t] { zobraz_zostavajuce(t); });
        udalosti::KeyPress(t, [this, k](QKeyEvent* e) {
            if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
                fokus(k < 11 ? static_cast<QWidget*>(Text[k + 1]) : Command[5]);
                return true;
            }
            if (e->key() == Qt::Key_Escape) {
                fokus(k > 2 ? static_cast<QWidget*>(Text[k - 1]) : Command[5]);
                return true;
            }
            return false;
        });
    }
    // Escape on the store button goes back to the last owner line.
    udalosti::KeyPress(Command[5], [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Escape) return false;
        fokus(Text[11]);
        return true;
    });
}

// The program-wide value is -1 for form E; Check_Click case 3 sets it to -1 or 0.
bool Form06::tlacivo_e() const { return ctx.program.vykaz_tlacivo_e == -1; }

// legenda_hotova is reset, so the legend is built again after each load. The clipboard shows empty
// with paste disabled. vymaz_editor also disables copy, so copy is enabled again after it.
void Form06::Form_Load() {
    vycentruj();
    Frame3->move(twips_na_pixely(4000), twips_na_pixely(3500));
    legenda_hotova = false;
    obrazok_schranky(false);
    Command[15]->setEnabled(false);
    vymaz_editor();
    Command[14]->setEnabled(true);
}

void Form06::obrazok_schranky(bool plna) {
    Image1->setPixmap(style()->standardIcon(plna ? QStyle::SP_FileIcon : QStyle::SP_DirClosedIcon).pixmap(20, 20));
    Image1->setProperty("plna", plna);
    Image1->setToolTip(plna ? popis_schranky_vlastnikov(schranka_vlast) : kSchrankaPrazdna);
}

void Form06::Form_Activate() {
    ZostavenyVykaz& z = zostava_;
    const Statement& v = ctx.vykaz;
    // A saved top row outside the grid, for example after a rebuild with fewer rows, falls back to
    // kPrvyRiadokStrany.
    if (z.zostava_horny_riadok < kPrvyRiadokStrany || z.zostava_horny_riadok > z.grid.Rows())
        z.zostava_horny_riadok = kPrvyRiadokStrany;
    // Each option that differs from its box runs the box's click.
    nastav_check(2, v.vykaz_parametre[vykaz_par_vb_pod_domom] != 0);
    nastav_check(1, v.vykaz_parametre[vykaz_par_bez_suctov] != 0);
    nastav_check(3, v.vykaz_parametre[vykaz_par_tlacivo_e] != 0);
    nastav_check(5, v.vykaz_parametre[vykaz_par_len_dom] != 0);
    nastav_check(4, v.vykaz_parametre[vykaz_par_tlac_gp] != 0);
    // Both are disabled first; nastav_podla_typu then enables the ones that suit the statement
    // type.
    Command[9]->setEnabled(false);
    Command[10]->setEnabled(false);
    repaint();
    // The type's default selection comes first, so the stored option parameter, applied next,
    // takes precedence over it.
    nastav_podla_typu();
    vyber_option_podla_parametra();
    // The owner lines stay disabled until a parcel is picked in the grid.
    povol_polia(false);
    Command[5]->setEnabled(false);
    if (z.zostava_horny_riadok < z.grid.Rows()) z.grid.setTopRow(z.zostava_horny_riadok);
    // With setting 1 the legend is built here. When it builds the statement, zostavena_ is set and
    // the build below is skipped.
    if (ctx.nastavenia.nast_zostavenie_kodydp == 1) Legenda_Kodov();
    // Nothing above built the statement: it is built once, so the window never shows an empty grid.
    if (!zostavena_) obnova_tabulky();
}

// State is set only when it differs, so a box that already matches runs no click and causes no
// rebuild.
void Form06::nastav_check(int i, bool hodnota) {
    if (Check[i]->isChecked() != hodnota) Check[i]->setChecked(hodnota);
}

void Form06::nastav_podla_typu() {
    const int typ = ctx.vykaz.vykaz_typ;
    auto options = [this](bool o2, bool o3, bool o4) {
        Option[2]->setEnabled(o2);
        Option[3]->setEnabled(o3);
        Option[4]->setEnabled(o4);
    };
    auto vyber_prvu = [this] {
        Option[1]->setEnabled(true);
        Option[1]->setChecked(true);
    };
    auto check2_5 = [this](bool povol) {
        Check[2]->setEnabled(povol);
        Check[5]->setEnabled(povol);
    };
    auto command9 = [this](bool kn) {
        Command[9]->setText(kn ? kCommand9Kn : kCommand9Ps);
        Command[9]->setToolTip(kn ? kCommand9KnTip : kCommand9PsTip);
        Command[9]->setEnabled(true);
    };
    // Each type decides which options and boxes can be used and which caption Command9 shows.
    // Command10 is enabled only for the non-identical and simplified types.
    switch (typ) {
    case vykaz_typ_totozny_nedielovat:
        vyber_prvu();
        options(true, true, false);
        check2_5(false);
        Check[1]->setEnabled(true);
        command9(true);
        break;
    // Here Option[1] is enabled but not selected, so the current selection stays.
    case vykaz_typ_totozny_dielovat:
    case vykaz_typ_vyrovnanie_hranice:
        Option[1]->setEnabled(true);
        options(true, true, true);
        check2_5(false);
        command9(true);
        break;
    case vykaz_typ_netotozny_dielovat:
        vyber_prvu();
        options(false, false, true);
        check2_5(true);
        command9(false);
        Command[10]->setEnabled(true);
        break;
    case vykaz_typ_netotozny_aj_kn:
        vyber_prvu();
        options(false, false, false);
        check2_5(false);
        command9(false);
        Command[10]->setEnabled(true);
        break;
    case vykaz_typ_zjednoduseny:
    case vykaz_typ_zjednodusene_diely:
        vyber_prvu();
        options(false, false, false);
        check2_5(true);
        command9(false);
        Command[10]->setEnabled(true);
        break;
    // An unknown type only gets a message; the controls keep their previous state.
    default:
        ctx.spravy().msgbox(QStringLiteral("Neznámy typ výkazu výmer."), Ikona::Vykricnik, kTitulokSprava);
        break;
    }
}

void Form06::vyber_option_podla_parametra() {
    // A parameter of 1 to 4 selects the option with that number; any other value leaves the
    // selection as it is.
    switch (ctx.vykaz.vykaz_parametre[vykaz_par_oznacenie_kn]) {
    case 4: Option[4]->setChecked(true); break;
    case 2: Option[2]->setChecked(true); break;
    case 3: Option[3]->setChecked(true); break;
    case 1: Option[1]->setChecked(true); break;
    default: break;
    }
}

void Form06::obnova_tabulky() {
    BusyCursor kurzor;
    ::obnova_tabulky(ctx, tlacivo_e(), zostava_);
    zostavena_ = true;
    po_zostaveni();
    // The window grows, as far as the screen leaves room, so that the grid
    // shows all its columns: the room goes in left of the buttons, which move.
    okno::rozsir(this, twips_na_pixely(11280), MSFlexGrid1->chybajuca_sirka());
}

void Form06::po_zostaveni() {
    po_pocte_stran();
}

// This shows the panel text and the GP-table rule from the last count. When the rule forbids the
// table, the box is also cleared through nastav_check.
void Form06::po_pocte_stran() {
    Panel[6]->setText(text_panela_stran(zostava_));
    if (tabulka_gp_povolena(zostava_)) {
        Check[4]->setEnabled(true);
    } else {
        Check[4]->setEnabled(false);
        nastav_check(4, false);
    }
}

// A field left empty keeps what its widget shows.
void Form06::zobraz_ramik(const RamikStran& r) {
    if (r.text12) Text[12]->setText(*r.text12);
    if (r.text13) Text[13]->setText(*r.text13);
    if (r.label4) Label[4]->setText(*r.label4);
    if (r.label5) Label[5]->setText(*r.label5);
}

void Form06::Legenda_Kodov() {
    // The legend is built at most once per load of the window.
    if (legenda_hotova) return;
    QElapsedTimer cas;
    cas.start();
    Frame3->show();
    Frame3->raise();
    Frame3->repaint();
    const bool zostavena = ::Legenda_Kodov(ctx, tlacivo_e(), zostava_);
    // If the build took 400 ms, the banner waits another 900 ms. If it took 1300 ms or more, there
    // is no pause.
    const qint64 zvysok = kBannerMs - cas.elapsed();
    if (zvysok > 0) ctx.pauza(static_cast<int>(zvysok));
    Frame3->hide();
    legenda_hotova = true;
    // Only a legend that built the statement updates the page panel and counts as the window's
    // build.
    if (zostavena) {
        zostavena_ = true;
        po_zostaveni();
    }
}

void Form06::Check_Click(int i) {
    Statement& v = ctx.vykaz;
    const int16_t hodnota = Check[i]->isChecked() ? 1 : 0;
    switch (i) {
    case 1:
        v.vykaz_parametre[vykaz_par_bez_suctov] = hodnota;
        v.vykaz_zmeneny = true;
        obnova_tabulky();
        break;
    case 2:
        v.vykaz_parametre[vykaz_par_vb_pod_domom] = hodnota;
        v.vykaz_zmeneny = true;
        obnova_tabulky();
        break;
    case 3:
        // The program-wide form flag changes before the rebuild, because tlacivo_e() reads it and
        // the build uses it.
        ctx.program.vykaz_tlacivo_e = hodnota ? -1 : 0;
        v.vykaz_parametre[vykaz_par_tlacivo_e] = hodnota;
        v.vykaz_zmeneny = true;
        if (Form01* h = forms.find<Form01>()) h->zmena_okna(*this, *MSFlexGrid1);
        obnova_tabulky();
        break;
    case 4:
        // The option is kept with the statement: a change must be saved.
        if (v.vykaz_parametre[vykaz_par_tlac_gp] != hodnota) v.vykaz_zmeneny = true;
        v.vykaz_parametre[vykaz_par_tlac_gp] = hodnota;
        break;
    case 5:
        // The compilation reads the option, so it is stored before the build.
        v.vykaz_parametre[vykaz_par_len_dom] = hodnota;
        v.vykaz_zmeneny = true;
        obnova_tabulky();
        break;
    default: break;
    }
}

void Form06::Option_Selected() {
    // The grid scrolls to the first page row only when it has rows past it, but the saved top row
    // is reset in every case.
    if (zostava_.grid.Rows() > kPrvyRiadokStrany) zostava_.grid.setTopRow(kPrvyRiadokStrany);
    zostava_.zostava_horny_riadok = kPrvyRiadokStrany;
    ctx.vykaz.vykaz_zmeneny = true;
}

void Form06::Option_MouseUp(int i) {
    // A click on a disabled option changes nothing.
    if (!Option[i]->isEnabled()) return;
    ctx.vykaz.vykaz_parametre[vykaz_par_oznacenie_kn] = static_cast<int16_t>(i);
    obnova_tabulky();
}

void Form06::Command4_Click() {
    // The preview name depends on the form: form E and form C have different reports.
    zobraz_nahlad(ctx, forms, tlacivo_e() ? QStringLiteral("ZQ2") : QStringLiteral("ZQ1"));
}

void Form06::Command6_Click() {
    // Unloading runs Form_Unload, which shows the main window again.
    Hide();
    Unload();
}

void Form06::Command7_Click() {
    // The notes editor shows this window again when it is left.
    Hide();
    forms.get<Form17>().Show();
}

void Form06::resizeEvent(QResizeEvent* e) {
    // The status bar is kept along the bottom edge, 360 twips high, at every size.
    Form::resizeEvent(e);
    const int h = twips_na_pixely(360);
    StatusBar1->setGeometry(0, height() - h, width(), h);
}

void Form06::Form_Unload(bool&) {
    if (Form01* h = forms.find<Form01>()) h->Show();
}

void Form06::Command17_Click() {
    if (Form01* h = forms.find<Form01>()) h->uloz_subor();
    fokus(Command[6]);
}

void Form06::Command13_Click() {
    fokus(Command[6]);
    bool caka = false;
    // The callback puts up or takes down the wait cursor only when the requested state differs
    // from caka, and only when the application is a QApplication. This keeps one override on the
    // cursor stack.
    export_excel(ctx, zostava_, xml_excel_subor, [&caka](bool zacni) {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || zacni == caka) return;
        caka = zacni;
        if (zacni) QApplication::setOverrideCursor(Qt::WaitCursor);
        else QApplication::restoreOverrideCursor();
    });
    // If the export ended while still waiting, the wait cursor is removed here.
    if (caka) QApplication::restoreOverrideCursor();
}

void Form06::Command9_Click() {
    // The notes are filled in first, then the grid is rebuilt so that it shows them.
    dopln_doterajsi(ctx);
    obnova_tabulky();
}

void Form06::Command10_Click() {
    dopln_ako_v_pravnom_stave(ctx);
    obnova_tabulky();
}

void Form06::posun_strany(bool hore) {
    // Both buttons are off while the start moves and the grid is rebuilt. Afterwards both are
    // enabled again, whatever row is current.
    Command[8]->setEnabled(false);
    Command[12]->setEnabled(false);
    zobraz_ramik(posun_zaciatku_strany(ctx, zostava_, hore));
    // The move rebuilds the grid, so the page panel and the GP-table box are updated.
    po_zostaveni();
    Command[8]->setEnabled(true);
    Command[12]->setEnabled(true);
}

void Form06::MSFlexGrid1_MouseDown(Qt::MouseButton tlacidlo, int riadok, int) {
    if (tlacidlo != Qt::LeftButton) return;
    const Grid& g = zostava_.grid;
    // The decision uses the grid's current cell, not the pressed row. The pressed row is only
    // remembered in zostava_kliknuty_riadok.
    const int r = g.Row();
    const int c = g.Col();
    // An automatic start past the table cannot move.
    const bool zaciatok = r >= 0 && r < g.Rows() && c >= 0 && c < g.Cols() &&
                          g.CellBackColor(r, c) == ctx.nastavenia.nast_farba_podklad &&
                          zaciatok_v_tabulke(ctx.vykaz, zostava_.tlacivo_e, strana_riadku(ctx.vykaz, zostava_.tlacivo_e, r));
    // The move buttons are enabled only on a page-start cell whose page lies in the table.
    Command[8]->setEnabled(zaciatok);
    Command[12]->setEnabled(zaciatok);
    zostava_.zostava_kliknuty_riadok = riadok;
}

void Form06::MSFlexGrid1_MouseUp(Qt::MouseButton tlacidlo, int, int) {
    if (tlacidlo != Qt::LeftButton) return;
    Grid& g = zostava_.grid;
    // The scroll position is saved before the count, which reads it.
    zostava_.zostava_horny_riadok = g.TopRow();
    const PocetStran pocet = urci_pocet_stran(ctx, zostava_);
    zobraz_ramik(pocet.ramik);
    po_pocte_stran();

    const int r = g.Row();
    const int c = g.Col();
    // If the current cell is outside the grid, an empty text is passed.
    const QString text = r >= 0 && r < g.Rows() && c >= 0 && c < g.Cols() ? g.TextMatrix(r, c) : QString();
    const VolbaParcely volba = vyber_parcelu(ctx, zostava_, r, text);
    switch (volba.akcia) {
    case VolbaParcely::Akcia::Vymazat: vymaz_editor(); break;
    case VolbaParcely::Akcia::Nacitat:
        // Loading moves the current column to the parcel-number column.
        g.setCol(zostava_.stlpec(11));
        nacitaj_do_editora(volba);
        break;
    case VolbaParcely::Akcia::Ponechat: break;
    }
}

void Form06::nacitaj_do_editora(const VolbaParcely& volba) {
    Text[1]->setText(volba.parcela);
    vyber_vlastnika = volba.vyber;
    // The lines are filled only when the pick has a record. Otherwise the editor keeps its text.
    if (volba.vyber.zaznam != 0)
        for (int k = 0; k < 10; ++k) Text[k + 2]->setText(volba.riadky[static_cast<size_t>(k)]);
    // If the pick does not allow editing, the lines and clipboard buttons stay as they were.
    if (volba.povolit) {
        povol_polia(true);
        Command[14]->setEnabled(true);
        Command[15]->setEnabled(true);
    }
    // Without a record a store would have nowhere to go.
    Command[5]->setEnabled(volba.povolit && volba.vyber.zaznam != 0);
    // Focus goes to the first line only if the lines are enabled.
    if (Text[2]->isEnabled()) fokus(Text[2]);
}

void Form06::vymaz_editor() {
    // Clearing the editor also disables store, copy and paste, and empties the parcel box.
    for (int k = 2; k <= 11; ++k) Text[k]->clear();
    povol_polia(false);
    Command[5]->setEnabled(false);
    Command[14]->setEnabled(false);
    Command[15]->setEnabled(false);
    Text[1]->clear();
}

void Form06::povol_polia(bool povol) {
    for (int k = 2; k <= 11; ++k) Text[k]->setEnabled(povol);
}

RiadkyVlastnika Form06::riadky_poli() const {
    RiadkyVlastnika r;
    for (int k = 0; k < 10; ++k) r[static_cast<size_t>(k)] = Text[k + 2]->text();
    return r;
}

void Form06::Command5_Click() {
    // The lines go to the record chosen at the last load, and the rebuild shows them in the grid.
    // The editor is then cleared, but the clipboard buttons keep their state.
    uloz_vlastnikov(ctx, vyber_vlastnika, riadky_poli());
    obnova_tabulky();
    for (int k = 2; k <= 11; ++k) Text[k]->clear();
    povol_polia(false);
    Text[1]->clear();
    Command[5]->setEnabled(false);
}

void Form06::jedno_slovo(const QString& slovo) {
    // Store is enabled only when a record was loaded, so without one the word is not written.
    if (!Command[5]->isEnabled()) return;
    Text[2]->setText(slovo);
    for (int k = 3; k <= 11; ++k) Text[k]->clear();
    fokus(Command[5]);
}

void Form06::zobraz_zostavajuce(QLineEdit* t) {
    // The remaining room of the line being edited is shown in Panel[5].
    Panel[5]->setText(QString::number(kDlzkaRiadkuVlastnika - t->text().size()));
}

void Form06::MSFlexGrid1_MouseMove(int riadok, int stlpec) {
    const Grid& g = zostava_.grid;
    QWidget* plocha = MSFlexGrid1->viewport();
    // The hand cursor is used only over the parcel-number column; anywhere else the cursor is
    // reset.
    if (stlpec != zostava_.stlpec(11) || riadok < 0) {
        plocha->unsetCursor();
        return;
    }
    // For a row past the grid, the cursor is left as it is.
    if (riadok >= g.Rows()) return;
    // A new parcel number is written bold: its owner lines can be edited.
    if (!g.TextMatrix(riadok, stlpec).isEmpty() && g.CellFontBold(riadok, stlpec))
        plocha->setCursor(Qt::PointingHandCursor);
    else
        plocha->unsetCursor();
}

void Form06::MSFlexGrid1_DblClick() {
    // A double click reports the grid's total row count.
    ctx.spravy().msgbox(QStringLiteral("Počet riadkov : ") + QString::number(zostava_.grid.Rows()), Ikona::Informacia,
                        kTitulokSprava);
}
