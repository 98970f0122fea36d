/*
 * Builds the job-order register window and wires its events: a book table, a panel of display
 * filters, the orderer, supplier and subject boxes, and a hidden panel for the book's location. On
 * load it reads the stored location, sets the year filters from today's date and reads the book
 * into fg2_, but only when zakazky::kniha_existuje finds a book there. Command2_Click lets the
 * user choose a new folder and saves it as the setting. It then loads the book found there or
 * offers to create an empty one. The window title shows whether a book was found, and closing the
 * window shows the main window again.
 */
#include "registers/windows/form23.h"

#include "platform/colors.h"
#include "platform/runtime.h"
#include "platform/ui/stavovy_riadok.h"
#include "program/app_context.h"
#include "registers/job_orders.h"
#include "shell/windows/form01.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

namespace {

// kSprava is the caption of every message box here; the two titles below are swapped in by
// Form_Load and Command2_Click depending on whether the book was found.
const QString kSprava = QStringLiteral("Správa");
const QString kNajdena = QStringLiteral("Tarvix : Register zákaziek");
const QString kNenajdena = QStringLiteral("Tarvix : Register zákaziek - !!! Databáza nenájdená !!! ");

using okno::tw;

using okno::fokus;

// Creates a W as a child of r, so r's Qt parent chain owns and deletes it; an empty tip leaves the
// widget without a tooltip.
template <class W>
W* prvok(QWidget* r, QRect g, const QString& tip = {}) {
    auto* w = new W(r);
    w->setGeometry(g);
    w->setToolTip(tip);
    return w;
}

// Labels are not kept in members; they are only reached through their parent.
QLabel* popis(QWidget* r, const QString& s, QRect g) {
    auto* l = new QLabel(s, r);
    l->setGeometry(g);
    return l;
}

}  // namespace

// With CustomizeWindowHint only the listed hints apply, so the window gets a title bar, system
// menu and close button but no minimise or maximise buttons.
Form23::Form23(AppContext& c, FormRegistry& f) : Form(c, f) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral(" Tarvix : Register zákaziek"));
    setWindowIcon(style()->standardIcon(QStyle::SP_DirLinkIcon));
    QFont pismo(QStringLiteral("Tahoma"));
    pismo.setPointSizeF(9.75);
    setFont(pismo);
    // The controls must exist before anything below or in Form_Load touches the members, which
    // start as null.
    vytvor_ovladacie_prvky();
    zakazky::napln_tabulku(fg2_, {});
}

void Form23::vytvor_ovladacie_prvky() {
    // The model starts with zero rows and columns and is parented to FG1, so it is deleted with
    // the table.
    FG1 = prvok<QTableView>(this, tw(120, 120, 8760, 8760), QStringLiteral("Zákazková kniha"));
    auto* model = new QStandardItemModel(0, 0, FG1);
    FG1->setModel(model);
    // Tab leaves the book for the controls beside it.
    FG1->setTabKeyNavigation(false);

    Frame1 = new QGroupBox(QStringLiteral(" Zobrazenie údajov "), this);
    Frame1->setGeometry(tw(9000, 120, 5160, 2760));
    Option1 = prvok<QRadioButton>(Frame1, tw(120, 300, 2400, 300), QStringLiteral("Zobrazovať všetky zákazky"));
    Option1->setText(QStringLiteral("Všetky zákazky"));
    Option2 = prvok<QRadioButton>(Frame1, tw(120, 660, 1500, 300), QStringLiteral("Zobrazovať zákazky od zvoleného roku"));
    Option2->setText(QStringLiteral("Od roku :"));
    Option3 = prvok<QRadioButton>(Frame1, tw(2640, 660, 1500, 300), QStringLiteral("Zobrazovať zákazky zo zvoleného roku "));
    Option3->setText(QStringLiteral("Z roku :"));
    QFont tucne = font();
    tucne.setBold(true);
    // Each year is a bold, centred, read-only line edit with a spin box beside it; the stylesheet
    // hides the spin box's own text, so only its arrows show, and the year reaches the line edit
    // through the valueChanged handlers below.
    auto rok = [&](QLineEdit*& t, QSpinBox*& u, int x, const QString& tip) {
        t = prvok<QLineEdit>(Frame1, tw(x, 1020, 900, 345), QStringLiteral("Vyberte rok"));
        t->setFont(tucne);
        t->setAlignment(Qt::AlignCenter);
        t->setReadOnly(true);
        u = prvok<QSpinBox>(Frame1, tw(x + 900, 1020, 300, 345), tip);
        // Raising the minimum to 1900 also clamps the spin box's initial value up to 1900.
        u->setRange(1900, 9999);
        u->setButtonSymbols(QSpinBox::UpDownArrows);
        u->setStyleSheet(QStringLiteral("QSpinBox { color: transparent; }"));
    };
    rok(Text1, UpDown1, 360, QStringLiteral("Zmena roku o  ± jeden"));
    rok(Text2, UpDown2, 2880, QStringLiteral("Zmena roku o ± jeden"));
    Check1 = prvok<QCheckBox>(Frame1, tw(120, 1560, 2400, 300),
                              QStringLiteral("Zobrazovať zákazky iba zo zvoleného katastrálneho  územia"));
    Check1->setText(QStringLiteral("Iba z kat. územia :"));
    Combo1 = prvok<QComboBox>(Frame1, tw(2520, 1530, 2520, 345), QStringLiteral("Vyberte katastrálne územie "));
    Check2 = prvok<QCheckBox>(Frame1, tw(120, 2040, 2400, 300), QStringLiteral("Zobrazovať iba zákazky vybraného vyhotoviteľa"));
    Check2->setText(QStringLiteral("Vyhotovil :"));
    Combo2 = prvok<QComboBox>(Frame1, tw(2520, 2010, 2520, 345), QStringLiteral("Vyberte vyhotoviteľa"));

    auto* frame2 = new QGroupBox(QStringLiteral(" Objednávateľ "), this);
    frame2->setGeometry(tw(9000, 3000, 5160, 1200));
    popis(frame2, QStringLiteral("Číslo:"), tw(120, 360, 700, 285));
    Text4 = prvok<QLineEdit>(frame2, tw(840, 330, 700, 345));
    Text4->setMaxLength(4);
    popis(frame2, QStringLiteral("/"), tw(1580, 360, 120, 285));
    Text5 = prvok<QLineEdit>(frame2, tw(1740, 330, 700, 345));
    Text5->setMaxLength(4);
    Text5->setText(QStringLiteral("2010"));
    popis(frame2, QStringLiteral("Dátum :"), tw(2640, 360, 800, 285));
    DTPicker1 = prvok<QDateEdit>(frame2, tw(3480, 330, 1560, 345));
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    // Both parts of the order number get the same forbidden-character filter as the subject text
    // below.
    for (QLineEdit* t : {Text4, Text5}) udalosti::ZakazaneZnaky(t, udalosti::kZnakyZaznamu, ctx.spravy());

    auto* frame3 = new QGroupBox(QStringLiteral(" Dodávateľ "), this);
    frame3->setGeometry(tw(9000, 4320, 5160, 1320));
    popis(frame3, QStringLiteral("Vyhotoviteľ :"), tw(120, 360, 1300, 285));
    Combo3 = prvok<QComboBox>(frame3, tw(1440, 330, 3600, 345));
    popis(frame3, QStringLiteral("Vyhotovil :"), tw(120, 800, 1300, 285));
    Combo4 = prvok<QComboBox>(frame3, tw(1440, 770, 3600, 345));

    auto* frame4 = new QGroupBox(QStringLiteral(" Predmet objednávky "), this);
    frame4->setGeometry(tw(9000, 5760, 5160, 1800));
    Text3 = prvok<QTextEdit>(frame4, tw(120, 300, 4920, 1380));
    Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves the focus on instead of inserting a tab character into the subject.
    Text3->setTabChangesFocus(true);
    udalosti::ZakazaneZnaky(Text3, udalosti::kZnakyZaznamu, ctx.spravy());

    Command4 = prvok<QPushButton>(this, tw(9000, 7680, 5160, 480),
                                  QStringLiteral(" Zmena uloženia databázy (adresára) zákazkovej knihy "));
    Command4->setText(QStringLiteral("Umiestnenie databázy"));
    Command1 = prvok<QPushButton>(this, tw(9000, 8280, 5160, 600), QStringLiteral(" Návrat do hlavného okna "));
    Command1->setText(QStringLiteral("&Návrat"));
    Command1->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));

    // The location panel, over the middle of the window.
    Frame5 = new QFrame(this);
    Frame5->setGeometry(tw(2400, 2880, 9480, 2880));
    // Filling the background keeps the controls under the panel from showing through while it is
    // open; Form_Load hides it, Command4 shows it and Command3 hides it again.
    Frame5->setAutoFillBackground(true);
    auto* frame6 = new QGroupBox(QStringLiteral(" Umiestnenie databázy zákaziek "), Frame5);
    frame6->setGeometry(tw(0, 0, 9480, 2880));
    popis(frame6, QStringLiteral("Aktuálne umiestnenie :"), tw(240, 420, 2400, 285));
    Text6 = prvok<QLineEdit>(frame6, tw(2640, 390, 6600, 345));
    Text6->setReadOnly(true);
    popis(frame6, QStringLiteral("(Adresár v ktorom je, alebo bude uložená databáza zákazkovej knihy)"),
          tw(240, 900, 9000, 285));
    Command2 = prvok<QPushButton>(frame6, tw(240, 1800, 3600, 600));
    Command2->setText(QStringLiteral("Zadať nové umiestnenie"));
    Command3 = prvok<QPushButton>(frame6, tw(6840, 1800, 2400, 600));
    Command3->setText(QStringLiteral("OK"));

    StatusBar1 = new StavovyRiadok(ctx.datum(), this);
    StatusBar1->pridaj_datum(QStringLiteral("Dátum"));
    StatusBar1->pridaj_cas(QStringLiteral("Čas"));
    StatusBar1->pridaj_caps(QStringLiteral("CAPS"));
    StatusBar1->pridaj_num(QStringLiteral("NUM"));
    StatusBar1->pridaj_text(QStringLiteral(" Register zákaziek "));
    StatusBar1->pridaj_text(QString(), QString(), true);
    // The size is fixed first because the status bar's geometry is computed from height() and
    // width(); the bar spans the full width along the bottom edge, 360 twips tall after
    // conversion.
    setFixedSize(twips_na_pixely(14310), twips_na_pixely(9750));
    StatusBar1->setGeometry(0, height() - twips_na_pixely(360), width(), twips_na_pixely(360));

    // Any of the three radio buttons re-runs volba_rokov, so the enabled year controls always
    // follow the current choice.
    for (QRadioButton* o : {Option1, Option2, Option3}) udalosti::Click(o, [this] { volba_rokov(); });
    connect(UpDown1, &QSpinBox::valueChanged, this,
            udalosti::chranene(this, [this](int r) { Text1->setText(QString::number(r)); }));
    connect(UpDown2, &QSpinBox::valueChanged, this,
            udalosti::chranene(this, [this](int r) { Text2->setText(QString::number(r)); }));
    // The year boxes and the location box do not keep the focus.
    for (QLineEdit* t : {Text1, Text2}) udalosti::GotFocus(t, [this] { fokus(Command1); });
    udalosti::GotFocus(Text6, [this] { fokus(Command3); });
    udalosti::Click(Command1, [this] { Command1_Click(); });
    udalosti::Click(Command2, [this] { Command2_Click(); });
    udalosti::Click(Command3, [this] { Command3_Click(); });
    udalosti::Click(Command4, [this] { Command4_Click(); });
}

// The stored location defaults to the program folder with a trailing slash when no setting exists.
// Option1 is checked before volba_rokov runs, so both year pairs start disabled.
void Form23::Form_Load() {
    vycentruj();
    Frame5->hide();
    umiestnenie_ =
        ctx.store().citaj(zakazky::kSekcia, zakazky::kKluc, ctx.priecinok().cesta() + QStringLiteral("/"));
    Text6->setText(umiestnenie_);
    Option1->setChecked(true);
    volba_rokov();
    const QDate dnes = ctx.datum().dnes();
    // For a current year Y the "from" year starts at Y-2 and the "in" year at Y. The texts are
    // also set directly, because setValue emits no valueChanged when the value is already Y-2 or
    // Y.
    UpDown1->setValue(dnes.year() - 2);
    Text1->setText(QString::number(dnes.year() - 2));
    UpDown2->setValue(dnes.year());
    Text2->setText(QString::number(dnes.year()));
    DTPicker1->setDate(dnes);
    // Without a book the title says so and loading stops; the filters are already set up at that
    // point.
    if (!zakazky::kniha_existuje(umiestnenie_)) {
        setWindowTitle(kNenajdena);
        return;
    }
    setWindowTitle(kNajdena);
    try {
        Nacitaj_knihu();
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Vznikla chyba č. ") + rt::Str(e.cislo()) + QStringLiteral(" !"),
                            Ikona::Kriticka, kSprava);
    }
}

// Option1 leaves both year pairs disabled; Option2 enables only the "from" pair and Option3 only
// the "in" pair.
void Form23::volba_rokov() {
    const bool od = Option2->isChecked();
    const bool z = Option3->isChecked();
    Text1->setEnabled(od);
    UpDown1->setEnabled(od);
    Text2->setEnabled(z);
    UpDown2->setEnabled(z);
}

// The book's path is derived from the current location by zakazky::cesta_knihy, so umiestnenie_
// must be set first.
void Form23::Nacitaj_knihu() { zakazky::nacitaj_knihu(fg2_, zakazky::cesta_knihy(umiestnenie_)); }

// The owner argument is not used; when no folder is picked the user is told so and an empty string
// is returned.
QString Form23::vyber_adresar(QWidget*, const QString& vyzva) {
    const QString p = ctx.dialogy().vyber_priecinok(vyzva, QString());
    if (p.isEmpty()) {
        ctx.spravy().msgbox(QStringLiteral("Nebol vybraný žiadny adresár"), Ikona::Informacia, kSprava);
        return QString();
    }
    return p;
}

// Nothing changes unless the user confirms with Yes.
void Form23::Command2_Click() {
    if (ctx.spravy().msgbox(QStringLiteral("Chcete naozaj zmeniť uloženie údajov Zákazkovej knihy ?"), Tlacidla::YesNo,
                            Ikona::Vykricnik, kSprava) != Odpoved::Yes)
        return;
    try {
        Text6->setText(vyber_adresar(this, QStringLiteral("Vyberte adresár kde je(bude) uložená databáza Zákazkovej knihy.")));
        // The picked folder goes through zakazky::uprav_umiestnenie before it is shown and stored.
        // The setting is written even when the result is empty, and in that case only the title
        // changes.
        umiestnenie_ = zakazky::uprav_umiestnenie(Text6->text());
        Text6->setText(umiestnenie_);
        ctx.nastavenia.nastav(ctx.store(), zakazky::kSekcia, zakazky::kKluc, umiestnenie_);
        if (umiestnenie_.isEmpty()) {
            setWindowTitle(kNenajdena);
            return;
        }
        // An existing book is reported and read at once. Otherwise the user may create an empty
        // one with zakazky::zaloz_knihu; declining leaves the "not found" title.
        if (zakazky::kniha_existuje(umiestnenie_)) {
            ctx.spravy().msgbox(QStringLiteral(" Databáza zákazkovej knihy bola vo zvolenom umiestnení nájdená !"),
                                Ikona::Informacia, kSprava);
            setWindowTitle(kNajdena);
            Nacitaj_knihu();
            return;
        }
        if (ctx.spravy().msgbox(QStringLiteral(" Databáza zákazkovej knihy nebola vo zvolenom umiestnení nájdená ! \n"
                                               " Chcete vytvoriť novú databázu ? "),
                                Tlacidla::YesNo, Ikona::Informacia, kSprava) == Odpoved::Yes) {
            zakazky::zaloz_knihu(umiestnenie_);
            ctx.spravy().msgbox(QStringLiteral(" Databáza zákazkovej knihy bola vytvorená vo zvolenom umiestnení. "),
                                Ikona::Informacia, kSprava);
            setWindowTitle(kNajdena);
        } else {
            setWindowTitle(kNenajdena);
        }
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Vznikla chyba č. ") + rt::Str(e.cislo()) + QStringLiteral(" !"),
                            Ikona::Kriticka, kSprava);
    }
}

void Form23::Command3_Click() { Frame5->hide(); }

// raise lifts the panel above its siblings, so the table and frames it overlaps do not cover it.
void Form23::Command4_Click() {
    Frame5->show();
    Frame5->raise();
}

// The Return button leaves through Unload.
void Form23::Command1_Click() { Unload(); }

// The cancel flag is left untouched, so closing goes ahead; the main window is shown again if the
// registry holds one.
void Form23::Form_QueryUnload(bool&, int) {
    if (Form01* f = forms.find<Form01>()) f->Show();
}
