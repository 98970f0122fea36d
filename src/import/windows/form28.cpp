/*
 * Builds the auxiliary-functions hub with three tabs (imports, printing of blank forms, sample
 * statements) and a back button. Each import button opens its window through a stored function and
 * is enabled only when that function is set. spusti_import runs the steps in a fixed order: it
 * asks about saving the open statement, checks that a statement exists where needed, hides the hub
 * and opens the window. If the opening throws, it shows the hub again. Choosing a blank form
 * stores its index in ctx.program.tlacivo_typ, and printing previews the checked form. Closing the
 * hub brings the main window back.
 */
#include "import/windows/form28.h"

#include "document/windows/form42.h"
#include "import/sample_statements.h"
#include "import/windows/form10.h"
#include "import/windows/form29.h"
#include "import/windows/form33.h"
#include "import/windows/form43.h"
#include "platform/colors.h"
#include "platform/runtime.h"
#include "platform/ui/stavovy_riadok.h"
#include "printing/windows/form32.h"
#include "shell/windows/form01.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// index is both the form's slot in Option1 and the value that is stored and previewed. popis is
// the radio button's text, with "&" marking its shortcut. cislo is the form's number, shown under
// the button.
struct Tlacivo {
    int index;
    const char* popis;
    const char* cislo;
};
// The blank forms in the order of the frame: left column, then right column.
constexpr Tlacivo kVlavo[] = {{1, "&Geometrický plán", "ÚGKK SR č. 6.50/1997"},
                              {8, "Geom.plán+výkaz výmer C", "ÚGKK SR č. 6.49/1997"},
                              {3, "Výpočet vý&mer parciel a dielov", "ÚGKK SR č. 6.55/1999"},
                              {4, "&Záznam podrobného merania zmien", "ÚGKK SR č. 6.54a/1999"},
                              {2, "&Vytyčovací náčrt", "ÚGKK SR č. 6.87/1997"}};
// The indexes 1 to 8 each appear once across the two arrays, so every Option1 slot from 1 to 8
// gets a button.
constexpr Tlacivo kVpravo[] = {{6, "Tarvix  -  tlačivo &C", "ÚGKK SR č. 6.76/1997"},
                               {5, "Tarvix  -  tlačivo &E", "ÚGKK SR č. 6.77/1997"},
                               {7, "Zápi&sník merania", "ÚGKK SR č. 6.54b/1999"}};

// The button is created with no parent. The layout that receives it makes it the hub's child. An
// empty tip sets no tooltip.
QPushButton* tlacidlo(const QString& text, const QString& tip = {}) {
    auto* b = new QPushButton(text);
    if (!tip.isEmpty()) b->setToolTip(tip);
    b->setMinimumHeight(36);
    return b;
}

}  // namespace

void zobraz_pomocne_funkcie(FormRegistry& forms) { forms.get<Form28>().Show(); }

Form28::Form28(AppContext& c, FormRegistry& f) : Form(c, f) {
    setWindowTitle(QStringLiteral(" Tarvix : Pomocné funkcie"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));

    // The import windows. To add one, give its button the window to open here.
    okno_gok_dos_ = [this] {  // GOK for DOS tables
        Form10& f = forms.get<Form10>();
        f.navrat = [this] { Show(); };
        f.Show();
    };
    okno_gok_win_ = [this] { forms.get<Form33>().Show(); };  // GOK 2.5 TXV files, back to the main window
    okno_kokes_ = [this] {  // Kokeš TXT files
        Form43& f = forms.get<Form43>();
        f.navrat = [this] { Show(); };
        f.Show();
    };
    okno_csv_ = [this] { forms.get<Form29>().Show(); };

    // Imports.
    Command5 = tlacidlo(QStringLiteral("IMPORT CSV"));
    Command2 = tlacidlo(QStringLiteral("Import údajov výkazu výmer Kokeš"));
    Command1 = tlacidlo(QStringLiteral("    Import údajov z výkazu výmer GOK    ( verzia &DOS - súbory DBF )"),
                        QStringLiteral("Načítanie údajov z výkazu výmer GOK - DOS verzia"));
    Command6 = tlacidlo(QStringLiteral("     Import údajov z výkazu výmer GOK      ( verzia &WIN - súbory TXV ver. 2.5  )"),
                        QStringLiteral("Načítanie údajov z výkazu výmer GOK - WIN verzia"));
    auto* Frame4 = new QGroupBox(QStringLiteral(" Import údajov z iných výkazov výmer "));
    auto* l4 = new QVBoxLayout(Frame4);
    l4->addWidget(Command5);
    for (int i = 0; i < 2; ++i) {
        auto* ciara = new QFrame;
        ciara->setFrameShape(QFrame::HLine);
        ciara->setFrameShadow(QFrame::Sunken);
        l4->addWidget(ciara);
    }
    l4->addWidget(Command2);
    l4->addWidget(Command1);
    l4->addWidget(Command6);
    l4->addStretch();
    // A button whose window function is empty stays disabled. All four functions are set above.
    Command1->setEnabled(static_cast<bool>(okno_gok_dos_));
    Command6->setEnabled(static_cast<bool>(okno_gok_win_));
    Command2->setEnabled(static_cast<bool>(okno_kokes_));
    Command5->setEnabled(static_cast<bool>(okno_csv_));

    // Blank forms.
    auto* Frame5 = new QGroupBox(QStringLiteral(" Tlač nevyplnených tlačív "));
    Frame5->setToolTip(QStringLiteral("Vyber ľubovoľné tlačivo"));
    Frame5->setStyleSheet(QStringLiteral("QGroupBox { color: blue; }"));
    auto* l5 = new QGridLayout(Frame5);
    // Each form takes two grid rows, its button and then its number. The left column of five forms
    // fills rows 0 to 9, and the right column of three fills rows 0 to 5.
    const auto stlpec = [&](const auto& tlaciva, int s) {
        int r = 0;
        for (const Tlacivo& t : tlaciva) {
            auto* o = new QRadioButton(QString::fromUtf8(t.popis));
            o->setStyleSheet(QStringLiteral("color: black;"));
            Option1[static_cast<size_t>(t.index)] = o;
            auto* cislo = new QLabel(QString::fromUtf8(t.cislo));
            cislo->setStyleSheet(QStringLiteral("color: gray;"));
            cislo->setIndent(22);
            l5->addWidget(o, r++, s);
            l5->addWidget(cislo, r++, s);
        }
    };
    stlpec(kVlavo, 0);
    stlpec(kVpravo, 1);
    Option1[1]->setToolTip(QStringLiteral(" Popisové pole (tabuľka) geometrického plánu"));
    Command10 = tlacidlo(QStringLiteral("Vy&tlač tlačivo"), QStringLiteral("Vytlač zvolené tlačivo"));
    Command10->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    // The print button spans rows 8 and 9 of the right column, below the right column's forms. Row
    // 10 takes the spare height.
    l5->addWidget(Command10, 8, 1, 2, 1, Qt::AlignBottom);
    l5->setRowStretch(10, 1);

    // Samples.
    auto* Frame2 = new QGroupBox(QStringLiteral(" Vzory "));
    auto* l2 = new QGridLayout(Frame2);
    List2 = new QListWidget;
    List2->setToolTip(QStringLiteral("Zoznam vzorov"));
    Command3 = tlacidlo(QStringLiteral("   &Načítaj   vzor ZQ"), QStringLiteral(" Načítanie vzoru ZQ"));
    Command3->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    Label19 = new QLabel(QStringLiteral(
        "Program Tarvix umožňuje zostaviť všetky typy výkazov obsiahnuté v smernici S74.20.73.43.00. Vzory uvedené "
        "v  smernici môžete načítať, prezrieť si zadané údaje a nastavenia aby ste mohli zostaviť vlastný ZQ podľa "
        "uvedeného vzoru."));
    Label19->setWordWrap(true);
    l2->addWidget(List2, 0, 0, 3, 1);
    l2->addWidget(Command3, 0, 1);
    l2->addWidget(Label19, 1, 1);
    l2->setRowStretch(2, 1);
    l2->setColumnStretch(0, 1);
    l2->setColumnStretch(1, 2);

    SSTab1 = new QTabWidget;
    const auto karta = [&](QGroupBox* ram, const QString& titul) {
        auto* k = new QWidget;
        auto* l = new QVBoxLayout(k);
        l->addWidget(ram);
        SSTab1->addTab(k, titul);
    };
    karta(Frame4, QStringLiteral(" Import údajov ZQ "));
    karta(Frame5, QStringLiteral("        Tlačivá        "));
    karta(Frame2, QStringLiteral("        Vzory        "));
    // Index 1, the blank-forms tab, is the page shown first.
    SSTab1->setCurrentIndex(1);

    Command4 = tlacidlo(QStringLiteral("Návrat"), QStringLiteral("Návrat do hlavného okna"));
    Command4->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    // Esc goes back to the main window from every page.
    nastav_navrat(Command4);
    StatusBar1 = new StavovyRiadok(ctx.datum());
    StatusBar1->pridaj_datum();
    StatusBar1->pridaj_caps();
    StatusBar1->pridaj_num();
    StatusBar1->pridaj_text(QStringLiteral("Funkcie programu"), {}, true);

    auto* hlavny = new QVBoxLayout(this);
    hlavny->addWidget(SSTab1, 1);
    hlavny->addWidget(Command4, 0, Qt::AlignRight);
    hlavny->addWidget(StatusBar1);
    setFixedSize(twips_na_pixely(9375), twips_na_pixely(7740));

    udalosti::Click(Command1, [this] { Command1_Click(); });
    udalosti::Click(Command2, [this] { Command2_Click(); });
    udalosti::Click(Command3, [this] { Command3_Click(); });
    udalosti::Click(Command4, [this] { Command4_Click(); });
    udalosti::Click(Command5, [this] { Command5_Click(); });
    udalosti::Click(Command6, [this] { Command6_Click(); });
    udalosti::Click(Command10, [this] { Command10_Click(); });
    for (int i = 1; i <= 8; ++i)
        connect(Option1[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                udalosti::chranene(this, [this, i] { Option1_Click(i); }));
    vycentruj();
}

void Form28::Form_Activate() {
    // The list is rebuilt on each activation, so any earlier selection is lost.
    List2->clear();
    List2->addItems(zoznam_vzorov());
}

void Form28::Form_Unload(bool&) {
    // The main window is shown only when it already exists.
    if (Form01* f = forms.find<Form01>()) f->Show();
}

void Form28::uloz_vykaz() { forms.get<Form01>().uloz_subor(); }

void Form28::spusti_import(const std::function<void()>& otvor, const QString& otazka, const QString& chyba,
                           const QString& bez_vykazu) {
    // Without a window function nothing happens. An empty otazka skips the question, and an empty
    // bez_vykazu skips the test for a statement.
    if (!otvor) return;
    try {
        if (!otazka.isEmpty() && !otazka_ulozenia_pomocnych(ctx, otazka, [this] { uloz_vykaz(); })) return;
        // A statement of type 0 stops the import with the bez_vykazu message.
        if (!bez_vykazu.isEmpty() && ctx.vykaz.vykaz_typ == 0) {
            ctx.spravy().msgbox(bez_vykazu, Ikona::Kriticka, kTitulokSprava);
            return;
        }
        // The hub goes first: a window that gives up at once (its table
        // missing) returns to the hub while it opens.
        Hide();
        otvor();
    } catch (const rt::RuntimeError& e) {
        Show();  // the window did not open: the hub stays
        if (chyba.isEmpty()) throw;
        ctx.spravy().msgbox(chyba + QString::number(e.cislo()) + QStringLiteral(". "), Ikona::Kriticka,
                            kTitulokProgramu);
    }
}

void Form28::Command1_Click() {
    spusti_import(okno_gok_dos_, kOtazkaJestvujuci,
                  QStringLiteral("Spustenie konverzie údajov DOS - GOK, nastala chyba č.: "), {});
}

void Form28::Command6_Click() {
    spusti_import(okno_gok_win_, kOtazkaVykaz, QStringLiteral("Spustenie konverzie údajov WIN - GOK, nastala chyba č.: "),
                  {});
}

void Form28::Command2_Click() {
    spusti_import(okno_kokes_, kOtazkaJestvujuci, QStringLiteral("Spustenie konverzie údajov Kokeš, nastala chyba č.: "),
                  QStringLiteral("Založte nový výkaz výmer !"));
}

void Form28::Command5_Click() {
    // The CSV import asks nothing and has no error text, so its errors are thrown on to the
    // caller.
    spusti_import(okno_csv_, {}, {}, QStringLiteral("Založte nový alebo načítajte jestvujúci výkaz výmer !"));
}

void Form28::Command3_Click() {
    // The open statement may be saved before the sample replaces it. A current item that is not
    // selected gives an empty name, and nacitaj_vzor then asks for a choice.
    if (!otazka_ulozenia_pomocnych(ctx, kOtazkaVykaz, [this] { uloz_vykaz(); })) return;
    const QListWidgetItem* vybrany = List2->currentItem();
    const QString meno = vybrany && vybrany->isSelected() ? vybrany->text() : QString();
    Form01& hlavne = forms.get<Form01>();
    // Form42 serves as the progress window. It is hidden and unloaded afterwards, whatever the
    // result.
    nacitaj_vzor(ctx, hlavne, forms.get<Form42>(), meno);
    if (Form42* p = forms.find<Form42>()) {
        p->Hide();
        p->Unload();
    }
}

// The index of the clicked form is stored. Printing itself goes by the checked button.
void Form28::Option1_Click(int index) { ctx.program.tlacivo_typ = static_cast<int16_t>(index); }

void Form28::Command10_Click() {
    // The first checked button of slots 1 to 8 is previewed. With none checked, the user is asked
    // to choose one.
    for (int i = 1; i <= 8; ++i) {
        if (Option1[static_cast<size_t>(i)]->isChecked()) {
            zobraz_nahlad(ctx, forms, QStringLiteral("tlacivo"), static_cast<int16_t>(i));
            return;
        }
    }
    ctx.spravy().msgbox(QStringLiteral("Vyberte tlačivo ktoré chcete vytlačiť."), Ikona::Informacia,
                        kTitulokProgramu);
}

void Form28::Command4_Click() {
    // The hub is hidden before it unloads, and Form_Unload then shows the main window.
    Hide();
    Unload();
}
