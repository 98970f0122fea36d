/*
 * Builds the Kokeš import window and forwards its buttons to an ImportKokes member, which does the
 * reading, conversion and table work; the window only lays out widgets and shows results.
 * Form_Load has import_.nacitaj() fill the stored definition and conversion table before the boxes
 * and grid show them. A run goes Command1 (pick a file, enable conversion), then Command3 (convert
 * with the ten one-character definition boxes), then po_behu, which shows any land type left
 * unmapped so Command4 can pair it with a Combo1 choice and refresh. Progress reaches PB1 through
 * import_.priebeh, and leaving runs navrat or shows Form01.
 */
#include "import/windows/form43.h"

#include "platform/colors.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"
#include "program/app_context.h"
#include "shell/windows/form01.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

namespace {

using okno::fokus;
using okno::tw;

// Each widget is created with r as its Qt parent, so the parent deletes it; with no tip given, the
// tooltip is set to an empty string.
template <class W>
W* prvok(QWidget* r, QRect g, const QString& tip = {}) {
    auto* w = new W(r);
    w->setGeometry(g);
    w->setToolTip(tip);
    return w;
}

QLabel* popis(QWidget* r, const QString& s, QRect g) {
    auto* l = new QLabel(s, r);
    l->setGeometry(g);
    return l;
}

struct PoleDefinicie {
    const char* popis;
    const char* tip;
};
// Entry i captions box Definicia[i], and that box is read from and written to
// DefiniciaKokes::pole[i]. Reordering entries therefore relabels boxes without moving the stored
// values.
const PoleDefinicie kPolia[10] = {
    {"Prázdny riadok :", "Zadajte označenie prázdneho riadku"},
    {"Totožný stav :", "Zadajte označenie riadku s textom \"Stav právny je torožný s reg. C KN\""},
    {"Parcely (1) :", "Zadajte označenie riadku s parcelami (1)"},
    {"Parcely (2) :", "Zadajte označenie riadku s parcelami (2)"},
    {"Súčty :", "Zadajte označenie riadku obsahujúceho súčty výmer (\"Spolu:\")"},
    {"Poznámky :", "Zadajte označenie riadku s poznámkami"},
    {"Legenda :", "Zadajte označenie riadku s legendou"},
    {"Register C :", "Zadajte označenie riadku s nápisom \"Stav podľa registra C KN\""},
    {"Stav právny :", "Zadajte označenie riadku  s textom \"Stav právny\""},
    {"Oddeľovač :", "Zadajte oddeľovač jednotlivých položiek"},
};

}  // namespace

Form43::Form43(AppContext& c, FormRegistry& f) : Form(c, f), import_(c) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral(" Import výkazu výmer programu Kokeš"));
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    QFont pismo(QStringLiteral("Tahoma"));
    pismo.setPointSizeF(8.25);
    setFont(pismo);

    Command1 = prvok<QPushButton>(this, tw(120, 120, 3780, 540), QStringLiteral(" Načítanie súboru s výkazom výmer Kokeš "));
    Command1->setText(QStringLiteral("Načítať súbor Kokeš"));
    Command1->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    popis(this, QStringLiteral("Načítaných "), tw(120, 810, 1080, 285));
    Text1 = prvok<QLineEdit>(this, tw(1200, 780, 900, 345), QStringLiteral(" Počet načítaných riadkov "));
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setReadOnly(true);
    popis(this, QStringLiteral("riadkov súboru"), tw(2160, 810, 1700, 285));
    PB1 = prvok<QProgressBar>(this, tw(120, 1260, 3780, 240));
    PB1->setTextVisible(false);
    // QProgressBar leaves its value unchanged when given a value outside 0 to 10, so
    // import_.priebeh must report within that range.
    PB1->setRange(0, 10);
    Command3 = prvok<QPushButton>(this, tw(120, 1620, 3780, 480),
                                  QStringLiteral("Spustenie prevodu údajov z Kokeša  do  Tarvix "));
    Command3->setText(QStringLiteral("Spustiť konverziu"));
    // Stays disabled until Command1_Click or po_behu finds import_.konverzia_povolena() true.
    Command3->setEnabled(false);

    popis(this, QStringLiteral("Druh pozemku Kokeš :"), tw(120, 2220, 1830, 285));
    Text2 = prvok<QLineEdit>(this, tw(120, 2505, 1830, 345), QStringLiteral(" Druh pozemku z programu KOKEŠ "));
    Text2->setReadOnly(true);
    popis(this, QStringLiteral("Druh pozemku Tarvix :"), tw(2070, 2220, 1830, 285));
    Combo1 = prvok<QComboBox>(this, tw(2070, 2505, 1830, 345), QStringLiteral(" Vyberte druh pozemku pre program Tarvix"));
    Command4 = prvok<QPushButton>(this, tw(120, 2940, 3780, 420),
                                  QStringLiteral(" Uloženie druhov pozemkov do konverznej tabuľky "));
    Command4->setText(QStringLiteral("Uložiť"));

    Frame2 = new QGroupBox(QStringLiteral(" Identifikácia údajov výkazu výmer Kokeš "), this);
    Frame2->setGeometry(tw(120, 3480, 3780, 2640));
    // Two columns of five: i / 5 picks the column and i % 5 the row. For example, i = 7 gives
    // column 1, shifted 1830 across, at y = 300 + 2 * 390 = 1080.
    for (int i = 0; i < 10; ++i) {
        const int stlpec = i / 5;
        const int y = 300 + (i % 5) * 390;
        popis(Frame2, QString::fromUtf8(kPolia[i].popis), tw(120 + stlpec * 1830, y + 30, 1320, 285));
        QLineEdit* t = prvok<QLineEdit>(Frame2, tw(1440 + stlpec * 1830, y, 330, 345), QString::fromUtf8(kPolia[i].tip));
        // Each box holds a single marker character.
        t->setMaxLength(1);
        t->setAlignment(Qt::AlignCenter);
        udalosti::ZakazaneZnaky(t, udalosti::kZnakyZaznamu, ctx.spravy());
        Definicia[static_cast<size_t>(i)] = t;
    }
    Command5 = prvok<QPushButton>(Frame2, tw(120, 2220, 3540, 330));
    Command5->setText(QStringLiteral("Uložiť definíciu"));

    popis(this, QStringLiteral("Konverzná tabuľka druhov pozemkov KOKEŠ  -  Tarvix"), tw(4020, 60, 4380, 480))
        ->setWordWrap(true);
    FG1 = prvok<GridView>(this, tw(4020, 600, 4380, 5520), QStringLiteral(" Konverzná tabuľka druhov pozemkov "));
    FG1->setGrid(&grid_);
    Command2 = prvok<QPushButton>(this, tw(120, 6240, 3780, 480), QStringLiteral(" Návrat do predchádzajúceho okna "));
    Command2->setText(QStringLiteral("Návrat"));
    Command2->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));

    StatusBar1 = new StavovyRiadok(ctx.datum(), this);
    StatusBar1->pridaj_cas();
    StatusBar1->pridaj_datum();
    StatusBar1->pridaj_caps(QStringLiteral("Stav klávesy CAPS LOCK"));
    StatusBar1->pridaj_num(QStringLiteral("Stav klávesy NUM LOCK"));
    StatusBar1->pridaj_text(QStringLiteral("Poznámka"), QString(), true);
    setFixedSize(twips_na_pixely(8520), twips_na_pixely(7245));
    // Must follow setFixedSize, because it reads height() to pin the status bar to the bottom
    // edge.
    StatusBar1->setGeometry(0, height() - twips_na_pixely(360), width(), twips_na_pixely(360));

    // The lambda captures this, so import_ (a member) cannot call it after the window is gone.
    import_.priebeh = [this](int h) { PB1->setValue(h); };

    udalosti::Click(Command1, [this] { Command1_Click(); });
    udalosti::Click(Command2, [this] { Command2_Click(); });
    udalosti::Click(Command3, [this] { Command3_Click(); });
    udalosti::Click(Command4, [this] { Command4_Click(); });
    udalosti::Click(Command5, [this] { Command5_Click(); });
    // The two boxes only show values.
    udalosti::GotFocus(Text1, [this] { fokus(Command2); });
    udalosti::GotFocus(Text2, [this] { fokus(Command2); });
}

Form43::~Form43() = default;

void Form43::Form_Load() {
    vycentruj();
    // Without a registered Form01, hlavne_okno keeps the value import_ was constructed with.
    if (Form01* f = forms.find<Form01>()) import_.hlavne_okno = f;
    // Only the fixed heading row exists until napln_tabulku adds one row per pair.
    grid_.setCols(2);
    grid_.setRows(1);
    grid_.setFixedRows(1);
    grid_.setFixedCols(0);
    grid_.setTextMatrix(0, 0, QStringLiteral("Druh pozemku Tarvix"));
    grid_.setTextMatrix(0, 1, QStringLiteral("Druh pozemku Kokeš"));
    grid_.setColWidth(0, 2150);
    grid_.setColWidth(1, 2150);
    grid_.setColAlignment(0, Qt::AlignCenter);
    grid_.setColAlignment(1, Qt::AlignCenter);
    // Must come before the next two steps, which read import_.definicia and import_.tabulka().
    import_.nacitaj();
    for (int i = 0; i < 10; ++i) Definicia[static_cast<size_t>(i)]->setText(import_.definicia.pole[static_cast<size_t>(i)]);
    napln_tabulku();
    // Names 1 to 10 are offered and index 0 is skipped. The index of -1 below leaves no selection,
    // so currentText() is empty until the user picks one.
    for (int i = 1; i <= 10; ++i) Combo1->addItem(ctx.kody.kod_nazvy_druhov_pozemkov[static_cast<size_t>(i)]);
    Combo1->setCurrentIndex(-1);
}

// Reads the boxes on every call, so a conversion or a save uses unsaved edits as they stand.
DefiniciaKokes Form43::definicia() const {
    DefiniciaKokes d;
    for (size_t i = 0; i < 10; ++i) d.pole[i] = Definicia[i]->text();
    return d;
}

// Sets the rows to pairs + 1, with data from row 1; for example, 3 pairs give 4 rows. A smaller
// table also shrinks the grid.
void Form43::napln_tabulku() {
    const auto& t = import_.tabulka();
    grid_.setRows(static_cast<int>(t.size()) + 1);
    for (size_t i = 0; i < t.size(); ++i) {
        grid_.setTextMatrix(static_cast<int>(i) + 1, 0, t[i].program);
        grid_.setTextMatrix(static_cast<int>(i) + 1, 1, t[i].kokes);
    }
}

// Run after a conversion and after a pair is added. A non-empty chybajuci_dp() is shown in Text2,
// and focus moves to Combo1 so the user can choose its Tarvix type.
void Form43::po_behu() {
    Command3->setEnabled(import_.konverzia_povolena());
    Text2->setText(import_.chybajuci_dp());
    if (!import_.chybajuci_dp().isEmpty()) fokus(Combo1);
}

void Form43::Command1_Click() {
    import_.vyber_subor();
    Text1->setText(QString::number(import_.riadky().size()));
    Command3->setEnabled(import_.konverzia_povolena());
}

void Form43::Command3_Click() {
    // Held until the function returns, covering both the conversion and po_behu.
    BusyCursor kurzor;
    import_.konverzia(definicia());
    po_behu();
}

void Form43::Command4_Click() {
    // When pridaj_par refuses the pair, the grid is left as it was; focus moves to Combo1 only
    // when there is a Kokeš type waiting to be paired.
    if (!import_.pridaj_par(Text2->text(), Combo1->currentText())) {
        if (!Text2->text().isEmpty()) fokus(Combo1);
        return;
    }
    napln_tabulku();
    po_behu();
}

void Form43::Command5_Click() { import_.uloz_definiciu(definicia()); }

void Form43::Command2_Click() { Unload(); }

// cancel is never set, so leaving always proceeds; navrat takes precedence over showing Form01.
void Form43::Form_QueryUnload(bool&, int) {
    if (navrat) {
        navrat();
    } else if (Form01* f = forms.find<Form01>()) {
        f->Show();
    }
}
