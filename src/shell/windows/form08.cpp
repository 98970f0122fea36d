/*
 * Builds and runs the settings window: seventeen tabs of controls on a ViacriadkoveZalozky panel,
 * whose tab headers sit in a grid above a stack of pages. The controls write their settings
 * through ctx.nastavenia.nastav when clicked, text fields when they lose focus, and Text3 only
 * through its Uložiť button. The tables kBoxy and kDvojice pair check boxes and option pairs with
 * a section and key. One loop in nacitaj_ovladace loads them from the Settings catalogue and
 * another in zapoj_udalosti wires their writes. Form_Load fills the controls, the font list and
 * the change-list grid; Form_Activate rebuilds the colour samples on every activation and opens
 * the change-list tab only the first time. The colour buttons keep the previous value under
 * Farba_old and the new one under Farba_new, and Form_Unload shows the main window Form01 again.
 */
#include "shell/windows/form08.h"

#include "document/ku_register.h"
#include "platform/colors.h"
#include "platform/runtime.h"
#include "platform/settings_store.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"
#include "shell/change_log.h"
#include "shell/file_scrambling.h"
#include "shell/folder_choice.h"
#include "program/print_font.h"
#include "shell/windows/form01.h"
#include "shell/windows/form34.h"
#include "shell/windows/form40.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The change-list file looked up in ctx.priecinok(); when it is absent, nacitaj_zmeny reports it
// and shows a grid with only its heading row.
const QString kZmeny = QStringLiteral("zmeny.zqv");
// Column widths in twips, wide enough for the heading "Verzia" and the sample
// text in the window's font.
constexpr int kSirkaVerzie = 900;
// Width of the one column of the colour sample grid. The constructor converts it to pixels for the
// fixed view size, and Form_Activate sets it as that column's width.
constexpr int kSirkaVzorky = 4200;

// Every caption in this file goes through here, so the accented letters of the literals are read
// as UTF-8.
QString s(const char* text) { return QString::fromUtf8(text); }

// Adds a titled group box with a vertical layout to the given layout and returns the box, so its
// contents can be added with pridaj or vnutro.
QGroupBox* ramik(QBoxLayout* kam, const QString& nadpis) {
    auto* g = new QGroupBox(nadpis);
    g->setLayout(new QVBoxLayout);
    kam->addWidget(g);
    return g;
}

// The static_cast holds only for boxes given a QVBoxLayout: each box passed here got one from
// ramik or from an explicit setLayout before anything was added to it.
QVBoxLayout* vnutro(QGroupBox* g) { return static_cast<QVBoxLayout*>(g->layout()); }

// Adds one page to the tab panel and gives it the vertical layout its group boxes are stacked in;
// the page belongs to the panel's stack.
QVBoxLayout* stranka(ViacriadkoveZalozky* panel, const QString& nadpis) {
    QWidget* w = panel->pridaj(nadpis);
    auto* l = new QVBoxLayout(w);
    return l;
}

// Returns the widget with its own type, so a line can add a control and keep it in a typed member
// at once.
template <class W>
W* pridaj(QGroupBox* g, W* w) {
    vnutro(g)->addWidget(w);
    return w;
}

// With the default id of -1, QButtonGroup assigns an id of its own. The option arrays pass 1, 2, 3
// … so that a button's id equals its index in the array.
QRadioButton* moznost(QGroupBox* g, const QString& text, QButtonGroup* skupina, int id = -1) {
    auto* b = pridaj(g, new QRadioButton(text));
    skupina->addButton(b, id);
    return b;
}

// The indent sets the note under the text of the option above it rather than under its round
// button.
QLabel* poznamka(QGroupBox* g, const QString& text) {
    auto* l = pridaj(g, new QLabel(text));
    l->setIndent(24);
    return l;
}

// A flat 32×32 tool button used as a clickable picture; an empty tip leaves it without a tool tip.
QToolButton* obrazok(const QIcon& ikona, const QString& tip) {
    auto* b = new QToolButton;
    b->setIcon(ikona);
    b->setIconSize(QSize(32, 32));
    b->setAutoRaise(true);
    if (!tip.isEmpty()) b->setToolTip(tip);
    return b;
}

// The check boxes and option pairs that write a setting of the catalogue, in
// the order the window loads them; the catalogue gives each key's variable.
// Check boxes: the state as "0" or "1".
struct Zaskrtavacie {
    // Member pointer, so the same table serves any Form08 object; the section and key name the
    // setting in the Settings catalogue.
    QCheckBox* Form08::*box;
    const char* sekcia;
    const char* kluc;
};
// Check2 is not listed: it is loaded from nast_sifrovanie directly and clicking it never writes a
// setting. Check14 is listed, and its click also enables or disables the quick-save key frame.
const Zaskrtavacie kBoxy[] = {
    {&Form08::Check5, "Zostavenie", "Bez_Vymery"},
    {&Form08::Check19, "Zostavenie", "Oddelenie"},
    {&Form08::Check20, "Zostavenie", "KodyDP"},
    {&Form08::Check23, "Zostavenie", "OddeleniePS"},
    {&Form08::Check24, "Zostavenie", "OddelenieKN"},
    {&Form08::Check22, "TlacCislaTlacivaX", "Nastavenie"},
    {&Form08::Check21, "KnStavTlac", "Nastavenie"},
    {&Form08::Check1, "Diakritika", "Nastavenie"},
    {&Form08::Check3, "Tabulka_GP", "Nastavenie_1"},
    {&Form08::Check4, "Tabulka_GP", "Nastavenie_2"},
    {&Form08::Check6, "Tabulka_GP", "Nastavenie_3"},
    {&Form08::Check7, "Tabulka_GP", "Nastavenie_4"},
    {&Form08::Check8, "Tabulka_ZPMZ", "Nastavenie_1"},
    {&Form08::Check9, "Tabulka_ZPMZ", "Nastavenie_2"},
    {&Form08::Check10, "Tabulka_ZPMZ", "Nastavenie_3"},
    {&Form08::Check11, "Tabulka_ZPMZ", "Nastavenie_4"},
    {&Form08::Check12, "Tabulka_ZPMZ", "Nastavenie_5"},
    {&Form08::Check13, "Tabulka_ZPMZ", "Nastavenie_6"},
    {&Form08::Check14, "Ukladanie údajov", "Povolenie"},
    {&Form08::Check15, "Ukladanie údajov", "Prepisanie"},
    {&Form08::Check16, "DP", "Povolenie"},
    {&Form08::Check17, "DP", "PK"},
    {&Form08::Check18, "DP", "ZK"},
    {&Form08::Check25, "Vecne bremeno1", "Nastavenie"},
};

// Option pairs: whether the first option is the selected one.
struct Dvojica {
    // The first option stands for true; the stored value is whether it is checked.
    QRadioButton* Form08::*prva;
    QRadioButton* Form08::*druha;
    const char* sekcia;
    const char* kluc;
};
// The constructor checks the second option of every pair. Because nacitaj_ovladace only checks the
// first option when the value is true, a false value leaves that default selected.
const Dvojica kDvojice[] = {
    {&Form08::Option10, &Form08::Option13, "TlacivoZQ", "ZQ"},
    {&Form08::Option22, &Form08::Option21, "TlacivoZQ", "VN"},
    {&Form08::Option11, &Form08::Option12, "Tlač", "Napisy"},
    {&Form08::Option3, &Form08::Option5, "Tlač", "Poznamky"},
    {&Form08::Option20, &Form08::Option19, "KodyDP", "Kody"},
    {&Form08::Option6, &Form08::Option7, "Ukladanie udajov", "Klavesa"},
    {&Form08::Option8, &Form08::Option9, "Ukladanie udajov", "Sposob"},
};

}  // namespace

// ---------------------------------------------------------------------------

ViacriadkoveZalozky::ViacriadkoveZalozky(int zaloziek_v_riadku, QWidget* rodic)
    : QWidget(rodic), v_riadku_(zaloziek_v_riadku) {
    // Headers above, the stack of pages below taking all spare height; no margins or spacing, so
    // the headers touch the page frame.
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    hlavicky_ = new QGridLayout;
    hlavicky_->setSpacing(0);
    l->addLayout(hlavicky_);
    strany_ = new QStackedWidget;
    strany_->setFrameShape(QFrame::StyledPanel);
    l->addWidget(strany_, 1);
    // Exclusive, so exactly one header stays down; a header's id is also the index of its page,
    // which lets idClicked switch the page directly.
    skupina_ = new QButtonGroup(this);
    skupina_->setExclusive(true);
    QObject::connect(skupina_, &QButtonGroup::idClicked, strany_, &QStackedWidget::setCurrentIndex);
}

QWidget* ViacriadkoveZalozky::pridaj(const QString& nadpis) {
    // The current page count is the new page's index. With 6 headers per row, tab 13 goes to row
    // 13 / 6 = 2, column 13 % 6 = 1.
    const int i = strany_->count();
    auto* b = new QPushButton(nadpis);
    b->setCheckable(true);
    // The blanks that pad a caption may be cut off when the window is no
    // wider than a small screen; the words themselves always stay whole.
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(nadpis.trimmed()) +
                       2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) + 4);
    // TabFocus: a header takes the focus from the Tab key but not from a mouse click.
    b->setFocusPolicy(Qt::TabFocus);
    hlavicky_->addWidget(b, i / v_riadku_, i % v_riadku_);
    skupina_->addButton(b, i);
    auto* w = new QWidget;
    strany_->addWidget(w);
    // The stack shows its first page from the start, so the first header starts checked to match.
    if (i == 0) b->setChecked(true);
    return w;
}

int ViacriadkoveZalozky::Tab() const { return strany_->currentIndex(); }

// An index outside 0 … Tabs()-1 throws rt::RuntimeError(380) before anything changes. Checking a
// header from code does not emit clicked, so the page index is set here as well.
void ViacriadkoveZalozky::setTab(int tab) {
    if (tab < 0 || tab >= strany_->count()) throw rt::RuntimeError(380);
    skupina_->button(tab)->setChecked(true);
    strany_->setCurrentIndex(tab);
}

int ViacriadkoveZalozky::Tabs() const { return strany_->count(); }

// The caption as given to pridaj, padding blanks included.
QString ViacriadkoveZalozky::TabCaption(int tab) const { return skupina_->button(tab)->text(); }

// Every button of the group was made as a QPushButton in pridaj, so the static_cast matches.
QPushButton* ViacriadkoveZalozky::tlacidlo(int tab) const { return static_cast<QPushButton*>(skupina_->button(tab)); }

// ---------------------------------------------------------------------------

Form08::Form08(AppContext& c, FormRegistry& f) : Form(c, f) {
    // Widgets are created in tab order, and each stranka call appends the next page, so the "Tab
    // n" blocks below must stay in this order for setTab indices to match.
    setWindowTitle(s(" Tarvix : Nastavenia  "));
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    // The status bar lies along the bottom edge, the rest within the margins
    // the style gives a window's layout.
    auto* cele = new QVBoxLayout(this);
    cele->setContentsMargins(0, 0, 0, 0);
    cele->setSpacing(0);
    auto* hlavny = new QVBoxLayout;
    // The option is initialised from this window so the layout margins are asked for in this
    // widget's own style state.
    QStyleOption okno;
    okno.initFrom(this);
    const auto okraj = [&](QStyle::PixelMetric m) { return style()->pixelMetric(m, &okno, this); };
    hlavny->setContentsMargins(okraj(QStyle::PM_LayoutLeftMargin), okraj(QStyle::PM_LayoutTopMargin),
                               okraj(QStyle::PM_LayoutRightMargin), okraj(QStyle::PM_LayoutBottomMargin));
    cele->addLayout(hlavny, 1);
    // Six headers per row: the 17 tabs below stand in rows of 6, 6 and 5.
    SSTab1 = new ViacriadkoveZalozky(6);
    hlavny->addWidget(SSTab1, 1);

    // Tab 0.
    {
        auto* l = stranka(SSTab1, s("   Výpočtový protokol    "));
        // The numbering options and the colour options are in separate button groups, so one of
        // each can be checked inside the same box.
        auto* g = ramik(l, s(" Výpočtový protokol "));
        auto* polozky = new QButtonGroup(this);
        Option1 = moznost(g, s("Štandardné číslovanie položiek"), polozky);
        Option2 = moznost(g, s("Použiť iba jednu položku"), polozky);
        auto* farby = new QButtonGroup(this);
        Option15 = moznost(g, s("Čierna farba"), farby);
        Option16 = moznost(g, s("Modrá farba"), farby);
        pridaj(g, new QLabel(s("Autor výpočtového protokolu :")));
        Text1 = pridaj(g, new QLineEdit);
        l->addStretch();
    }
    // Tab 1.
    {
        auto* l = stranka(SSTab1, s("     Zmeny v programe     "));
        auto* g = ramik(l, s(" Zmeny v programe "));
        // The grid model MSFlexGrid1 is shown through MSFlexGrid1_view; one row and two columns
        // until nacitaj_zmeny fills it in Form_Load.
        MSFlexGrid1_view = pridaj(g, new GridView);
        MSFlexGrid1_view->setGrid(&MSFlexGrid1);
        MSFlexGrid1.setRows(1);
        MSFlexGrid1.setCols(2);
    }
    // Tab 2.
    {
        auto* l = stranka(SSTab1, s("           Tlačivá           "));
        auto* g = ramik(l, s(" Tlačivo \"Tarvix\" "));
        auto* tlacivo = new QButtonGroup(this);
        Option10 = moznost(g, s(" Tlačiť pôvodné tlačivo"), tlacivo);
        poznamka(g, s("( Výkazy výmer do 15.8.2008 )"));
        Option13 = moznost(g, s(" Tlačiť nové tlačivo"), tlacivo);
        poznamka(g, s("( Výkazy výmer s číselnými kódmi druhov pozemkov )"));
        // Defaults for a fresh window; nacitaj_ovladace changes them only when the stored value
        // selects the first option.
        Option13->setChecked(true);

        auto* ine = ramik(l, s(" Iné nastavenia "));
        auto* riadok = new QHBoxLayout;
        // Check5 and its replacement text share one row. The text is saved from Text4_LostFocus,
        // the box state through kBoxy.
        Check5 = new QCheckBox(s("U parciel bez zadanej výmery doplniť namiesto výmery text : "));
        Text4 = new QLineEdit;
        Text4->setMaximumWidth(80);
        riadok->addWidget(Check5);
        riadok->addWidget(Text4);
        riadok->addStretch();
        vnutro(ine)->addLayout(riadok);
        Check19 = pridaj(ine, new QCheckBox(s("Oddeliť zostavované parcely  v právnom stave prázdnym riadkom")));
        Check20 = pridaj(ine, new QCheckBox(s("Automaticky vytvárať legendu z kódov druhov pozemkov a stavieb")));
        Check23 = pridaj(ine, new QCheckBox(s("Oddeliť parcely právneho stavu prázdnym riadkom")));
        Check24 = pridaj(ine, new QCheckBox(s("Oddeliť parcely KN stavu prázdnym riadkom")));

        auto* nacrt = ramik(l, s(" Tlačivo \"Vytyčovací náčrt\" "));
        auto* overenie = new QButtonGroup(this);
        Option22 = moznost(nacrt, s(" Tlačiť tlačivo bez úradného overenia"), overenie);
        Option21 = moznost(nacrt, s(" Tlačiť tlačivo s úradným overením"), overenie);
        Option21->setChecked(true);
        l->addStretch();
    }
    // Tab 3.
    {
        auto* l = stranka(SSTab1, s("    Pracovný adresár     "));
        auto* g = ramik(l, s(" Pracovný adresár "));
        // Shows the working directory only: it is read-only, and getting the focus passes it on to
        // Command4, which changes it.
        Text2 = pridaj(g, new QLineEdit);
        Text2->setReadOnly(true);
        Command4 = pridaj(g, new QPushButton(style()->standardIcon(QStyle::SP_DirOpenIcon), s("&Zvoliť nový pracovný adresár")));
        l->addStretch();
    }
    // Tab 4.
    {
        auto* l = stranka(SSTab1, s("      Nastavenie tlače (2)       "));
        auto* g = ramik(l, s(" Číslovanie strán výkazu výmer "));
        auto* strany = new QButtonGroup(this);
        // Index 0 of each option array is never filled; every loop over these arrays starts at
        // index 1.
        Option14[1] = moznost(g, s("Vždy tlačiť čísla strán u výkazu výmer"), strany, 1);
        Option14[2] = moznost(g, s("Tlačiť čísla strán len pri viacstranových výkazoch výmer"), strany, 2);
        Option14[3] = moznost(g, s("Netlačiť čísla strán u výkazu výmer"), strany, 3);
        // A box nested inside the page-numbering box, with its own button group, so a format and a
        // numbering choice can both be checked.
        Frame_format = new QGroupBox(s(" Formát číslovania "));
        Frame_format->setLayout(new QVBoxLayout);
        vnutro(g)->addWidget(Frame_format);
        auto* format = new QButtonGroup(this);
        Option18[1] = moznost(Frame_format, s("Klasické číslovanie (  1 - 2 - 3 - 4 - 5 ....  )"), format, 1);
        Option18[2] = moznost(Frame_format, s("Číslo strany / celkový počet strán (  napr. 1/8 - 2/8 - 3/8  .....)"), format, 2);
        auto* cisla = ramik(l, s(" Čísla tlačív "));
        Check22 = pridaj(cisla, new QCheckBox(s(" Tlačiť číslo tlačiva do ľavého dolného rohu")));
        l->addStretch();
    }
    // Tab 5.
    {
        auto* l = stranka(SSTab1, s("   Nastavenie tlače (3)   "));
        auto* g = ramik(l, s(" Tlač KN stavu "));
        Check21 = pridaj(g, new QCheckBox(s("Tlačiť KN stav po právnom stave vždy na novú stranu")));
        l->addStretch();
    }
    // Tab 6.
    {
        auto* l = stranka(SSTab1, s("      Nastavenie farieb      "));
        auto* g = ramik(l, s(" Zvýraznený riadok v tabuľkách "));
        auto* r1 = new QHBoxLayout;
        MSFlexGrid2_view = new GridView;
        MSFlexGrid2_view->setGrid(&MSFlexGrid2);
        MSFlexGrid2_view->setSelectionMode(QAbstractItemView::NoSelection);
        // Width is the sample column in pixels plus 8, height three rows of 26 px plus 8 = 86 px,
        // so all three sample rows fit without scrolling.
        MSFlexGrid2_view->setFixedSize(twips_na_pixely(kSirkaVzorky) + 8, 3 * 26 + 8);
        // No fixed rows or columns: all three rows are sample rows, and Form_Activate colours only
        // the middle one.
        MSFlexGrid2.setFixedRows(0);
        MSFlexGrid2.setFixedCols(0);
        MSFlexGrid2.setCols(1);
        MSFlexGrid2.setRows(3);
        r1->addWidget(MSFlexGrid2_view);
        auto* t1 = new QVBoxLayout;
        Command6 = new QPushButton(s("&Zvoliť novú farbu"));
        Command11 = new QPushButton(s("Na&staviť pôvodnú"));
        t1->addWidget(Command6);
        t1->addWidget(Command11);
        r1->addLayout(t1);
        r1->addStretch();
        vnutro(g)->addLayout(r1);

        auto* p = ramik(l, s(" Zvýraznenie podkladu editovanej položky "));
        auto* r2 = new QGridLayout;
        // Read-only samples: Form_Activate and the colour handlers paint Text10's background with
        // the editing colour, Text9 keeps the normal look.
        Text9 = new QLineEdit(s("1245/785"));
        Text10 = new QLineEdit(s("1245/786"));
        for (QLineEdit* t : {Text9, Text10}) {
            t->setReadOnly(true);
            t->setMaximumWidth(100);
            t->setAlignment(Qt::AlignCenter);
        }
        Command12 = new QPushButton(s("Zvoliť n&ovú farbu"));
        Command13 = new QPushButton(s("Nast&aviť pôvodnú"));
        r2->addWidget(new QLabel(s("Bežný vzhľad :")), 0, 0);
        r2->addWidget(Text9, 0, 1);
        r2->addWidget(Command12, 0, 2);
        r2->addWidget(new QLabel(s("Editovaná položka :")), 1, 0);
        r2->addWidget(Text10, 1, 1);
        r2->addWidget(Command13, 1, 2);
        r2->setColumnStretch(3, 1);
        vnutro(p)->addLayout(r2);
        auto* n = new QLabel(s("Poznámka : Veľmi tmavé odtiene alebo odtiene blížiace sa bielej farbe sa neodporúčajú."));
        n->setWordWrap(true);
        l->addWidget(n);
        l->addStretch();
    }
    // Tab 7.
    {
        auto* l = stranka(SSTab1, s("      Nastavenia tlače (1)     "));
        auto* g = ramik(l, s(" Tlač tlačiva výkazu výmer "));
        auto* r = new QHBoxLayout;
        auto* moznosti = new QVBoxLayout;
        auto* ukoncenie = new QButtonGroup(this);
        const char* texty[] = {"Tlačiť tlačivo výkazu výmer vždy na celú stranu",
                               "Ukončiť tlač tlačiva za koncovými súčtami KN stavu",
                               "Ukončiť tlač tlačiva za posledným riadkom výkazu výmer"};
        // Option4[i] gets button id i; the texts array is read from 0, hence i - 1.
        for (int i = 1; i <= 3; ++i) {
            Option4[i] = new QRadioButton(s(texty[i - 1]));
            ukoncenie->addButton(Option4[i], i);
            moznosti->addWidget(Option4[i]);
        }
        r->addLayout(moznosti, 1);
        // The theme's printer icon when the desktop theme has one, else the style's computer icon.
        Image2 = obrazok(QIcon::fromTheme(QStringLiteral("printer"), style()->standardIcon(QStyle::SP_ComputerIcon)),
                         s(" Tlačiareň "));
        r->addWidget(Image2);
        vnutro(g)->addLayout(r);

        auto* napisy = ramik(l, s(" Tlač nápisov   \"Stav ...\""));
        auto* skupina_napisy = new QButtonGroup(this);
        Option11 = moznost(napisy, s("   Nápisy  tlačiť  v ľavej časti tlačiva v  stĺpci  \"Doterajší stav\""), skupina_napisy);
        Option12 = moznost(napisy, s("   Nápisy tlačiť do stredu tlačiva v stĺpci    \"Zmeny\""), skupina_napisy);
        Option12->setChecked(true);

        auto* pozn = ramik(l, s(" Tlač poznámok "));
        auto* skupina_pozn = new QButtonGroup(this);
        Option3 = moznost(pozn, s(" Poznámky tlačiť od ľavého okraja príslušného tlačiva"), skupina_pozn);
        Option5 = moznost(pozn, s(" Odsadiť poznámky od okraja tlačiva o šírku nápisu \"Poznámka(y):\""), skupina_pozn);
        Option5->setChecked(true);

        auto* font = ramik(l, s(" Výber fontu "));
        auto* rf = new QHBoxLayout;
        rf->addWidget(new QLabel(s("Vyberte font pre tlač údajov : ")));
        Combo1 = new QComboBox;
        Combo1->setToolTip(s(" Vyberte font "));
        Combo1->setMinimumWidth(180);
        rf->addWidget(Combo1);
        Image5 = obrazok(style()->standardIcon(QStyle::SP_MessageBoxInformation), s(" Podporované fonty "));
        rf->addWidget(Image5);
        // Opens the font table window Form40.
        Image8 = obrazok(QIcon::fromTheme(QStringLiteral("preferences-desktop-font"),
                                          style()->standardIcon(QStyle::SP_FileDialogContentsView)),
                         QString());
        rf->addWidget(Image8);
        rf->addStretch();
        vnutro(font)->addLayout(rf);
        l->addStretch();
    }
    // Tab 8.
    {
        auto* l = stranka(SSTab1, s("   Katastrálne územia     "));
        auto* g = ramik(l, s(" Výpis katastrálnych území "));
        auto* r = new QHBoxLayout;
        auto* moznosti = new QVBoxLayout;
        auto* kraje = new QButtonGroup(this);
        const char* texty[] = {"Katastrálne územia z celého Slovenska", "Bratislavský kraj", "Trnavský kraj",
                               "Trenčiansky kraj", "Nitriansky kraj", "Žilinský kraj", "Banskobystrický kraj",
                               "Prešovský kraj", "Košický kraj"};
        // Option17[1] is the whole country, Option17[2] … Option17[9] the regions in the order of
        // the texts array.
        for (int i = 1; i <= 9; ++i) {
            Option17[i] = new QRadioButton(s(texty[i - 1]));
            kraje->addButton(Option17[i], i);
            moznosti->addWidget(Option17[i]);
        }
        r->addLayout(moznosti, 1);
        // A click runs zasifruj_textovy_subor, see Image4_Click.
        Image4 = obrazok(style()->standardIcon(QStyle::SP_FileIcon), QString());
        r->addWidget(Image4, 0, Qt::AlignBottom);
        vnutro(g)->addLayout(r);
        Check1 = pridaj(g, new QCheckBox(s("Pri vyhľadávaní nepoužívať diakritiku")));
        l->addStretch();
    }
    // Tab 9.
    {
        auto* l = stranka(SSTab1, s("   Číselné kódy pozemkov  "));
        auto* g = ramik(l, s(" Číselné kódy druhov pozemkov a stavieb "));
        auto* kody = new QButtonGroup(this);
        Option20 = moznost(g, s("Používať kódy platné od 1.12.2009"), kody);
        Option19 = moznost(g, s("Používať kódy platné do 1.12.2009"), kody);
        Option19->setChecked(true);
        l->addStretch();
    }
    // Tab 10.
    {
        auto* l = stranka(SSTab1, s("        Ochrana údajov        "));
        auto* g = ramik(l, s(" Ochrana údajov "));
        auto* r = new QHBoxLayout;
        Image1 = new QLabel;
        Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
        r->addWidget(Image1);
        // Never stays checked: its click handler clears it and getting the focus from the user
        // shows a message.
        Check2 = new QCheckBox(s(" Šifrovať údaje ukladané do dátového   súboru programu Tarvix"));
        r->addWidget(Check2, 1);
        vnutro(g)->addLayout(r);
        l->addStretch();
    }
    // Tab 11.
    {
        auto* l = stranka(SSTab1, s(" Zástupca - Priradiť k...   "));
        auto* g = ramik(l, s(" Vytvorenie zástupcu na ploche "));
        auto* t = pridaj(g, new QLabel(s("Na Vašej ploche bude vytvorený zástupca, ktorý umožní spúšťať Tarvix priamo "
                                        "z  prac. plochy.")));
        t->setWordWrap(true);
        Command9 = pridaj(g, new QPushButton(s("&Zástupca na ploche")));
        Command9->setToolTip(s("Vytvorenie zástupcu na Vašej ploche"));
        auto* p = ramik(l, s(" Priradenie prípony k programu "));
        auto* t2 = pridaj(p, new QLabel(s("Zaregistrovaním prípony dátových súborov ( *.ZQ ) získate možnosť spúšťať "
                                         "program výberom dátového súboru spolu s jeho automatickým načítaním.")));
        t2->setWordWrap(true);
        Command10 = pridaj(p, new QPushButton(s("&Registrácia prípony \"ZQ\"")));
        Command10->setToolTip(s("Registrácia prípony \"ZQ\" do systému Windows"));
        l->addStretch();
    }
    // Tab 12.
    {
        auto* l = stranka(SSTab1, s(" Popisové pole GP a ZPMZ  "));
        auto* g = ramik(l, s(" Popisové pole GP"));
        Check3 = pridaj(g, new QCheckBox(s(" Doplniť naposledy použité meno vyhotoviteľa geometrického plánu")));
        Check4 = pridaj(g, new QCheckBox(s(" Doplniť naposledy použité meno autorizačného overovateľa GP")));
        Check6 = pridaj(g, new QCheckBox(s(" Doplniť aktuálny dátum ako dátum vyhotovenia geometrického plánu ")));
        Check7 = pridaj(g, new QCheckBox(s(" Doplniť aktuálny dátum ako dátum autorizač. overenia geom. plánu")));
        auto* z = ramik(l, s(" Popisové pole ZPMZ "));
        Check8 = pridaj(z, new QCheckBox(s(" Doplniť naposledy použité meno merača geometrického plánu")));
        Check9 = pridaj(z, new QCheckBox(s(" Doplniť naposledy použité meno autorizačného overovateľa ZPMZ")));
        Check10 = pridaj(z, new QCheckBox(s(" Doplniť aktuálny dátum ako dátum zamerania geometrického plánu ")));
        Check11 = pridaj(z, new QCheckBox(s(" Doplniť aktuálny dátum ako dátum autorizačného overenia ZPMZ")));
        Check12 = pridaj(z, new QCheckBox(s(" Doplniť naposledy použité údaje vyhotoviteľa ZPMZ")));
        Check13 = pridaj(z, new QCheckBox(s(" Doplniť naposledy použitý názov meracieho prístroja")));
        // All ten automatic-fill boxes of the two description fields share one tool tip.
        for (QCheckBox* b : {Check3, Check4, Check6, Check7, Check8, Check9, Check10, Check11, Check12, Check13})
            b->setToolTip(s(" Automatické doplňovanie údajov "));
        l->addStretch();
    }
    // Tab 13.
    {
        auto* l = stranka(SSTab1, s("       Ukladanie údajov        "));
        auto* g = ramik(l, s(" Rýchle ukladanie údajov výkazu výmer "));
        Check14 = pridaj(g, new QCheckBox(s("  Povoliť rýchle ukladanie údajov výkazu výmer do súboru ")));
        // Enabled only while Check14 is checked, both in Form_Load and on each click of Check14.
        Frame_klavesy = pridaj(g, new QGroupBox(s(" Použitie funkčných  kláves ")));
        Frame_klavesy->setLayout(new QVBoxLayout);
        auto* klavesy = new QButtonGroup(this);
        Option6 = moznost(Frame_klavesy, s("používať klávesovú skratku  \"CTRL + S\"  ( štandard Windows )  "), klavesy);
        Option7 = moznost(Frame_klavesy, s("používať klávesu  F2  ( štandard v programe Kelvanta ) "), klavesy);
        Option7->setChecked(true);
        auto* sposob = pridaj(g, new QGroupBox(s(" Spôsob ukladania ")));
        sposob->setLayout(new QVBoxLayout);
        auto* skupina_sposob = new QButtonGroup(this);
        Option8 = moznost(sposob, s("Vždy zobraziť systémové dialógové okno \"Uložiť ako ...\""), skupina_sposob);
        Option9 = moznost(sposob, s("Dialóg \"Uložiť ako...\" zobraziť iba pri nových výkazoch výmer"), skupina_sposob);
        Option9->setChecked(true);
        Check15 = pridaj(g, new QCheckBox(s("Žiadať potvrdenie pred prepísaním jestvujúceho súboru")));
        l->addStretch();
    }
    // Tab 14.
    {
        auto* l = stranka(SSTab1, s("         Konverzia DP        "));
        auto* g = ramik(l, s(" Konverzia druhov pozemkov "));
        // The long caption stands in two lines, so that it fits the window.
        Check16 = pridaj(g, new QCheckBox(s(" Povoliť automatickú konverziu druhov pozemkov zbytkových  parciel\n právneho "
                                           "stavu ( napr. roľa na orná pôda )")));
        auto* typ = pridaj(g, new QGroupBox(s(" Typ právneho stavu ")));
        typ->setLayout(new QVBoxLayout);
        Check17 = pridaj(typ, new QCheckBox(s(" Parcely s typom právneho stavu \"pozemnoknižná vložka\"")));
        Check18 = pridaj(typ, new QCheckBox(s(" Parcely s typom právneho stavu   \"železničná vložka\"")));
        l->addStretch();
    }
    // Tab 15.
    {
        auto* l = stranka(SSTab1, s("       Znalecká doložka       "));
        auto* g = ramik(l, s(" Znalecká doložka "));
        auto* r = new QHBoxLayout;
        r->addWidget(new QLabel(s("Zadajte číslo oprávnenia znalca :")));
        // Unlike Text1 and Text4, this field is not saved on leaving it, only by Command2.
        Text3 = new QLineEdit;
        Text3->setToolTip(s(" Zadajte číslo znaleckého osvedčenia o osobitnej odbornej spôsobilosti "));
        r->addWidget(Text3, 1);
        Command2 = new QPushButton(s("Uložiť"));
        r->addWidget(Command2);
        vnutro(g)->addLayout(r);
        l->addStretch();
    }
    // Tab 16.
    {
        auto* l = stranka(SSTab1, s("Vyčíslenie rozsahu bremena"));
        auto* g = ramik(l, s("Vyčíslenie rozsahu vecného bremena"));
        Check25 = pridaj(g, new QCheckBox(s("Tlačiť text \"Vyčíslenie rozsahu vecného bremena\"")));
        poznamka(g, s("( Iba pri GP na vecné bremeno)"));
        l->addStretch();
    }

    auto* spodok = new QHBoxLayout;
    spodok->addStretch();
    Command1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), s("Návrat"));
    Command1->setToolTip(s(" Návrat do hlavného okna programu "));
    spodok->addWidget(Command1);
    hlavny->addLayout(spodok);
    // The status bar takes its date from ctx.datum() and shows the date, Caps Lock and Num Lock
    // panels.
    StatusBar1 = new StavovyRiadok(ctx.datum());
    StatusBar1->pridaj_datum();
    StatusBar1->pridaj_caps();
    StatusBar1->pridaj_num();
    cele->addWidget(StatusBar1);
    setFixedSize(1000, 640);

    // Wiring comes last: the loops read each control through member pointers, so every control
    // must already exist.
    zapoj_udalosti();
}

void Form08::zapoj_udalosti() {
    // Every write passes the section, the key and the text to ctx.nastavenia.nastav together with
    // ctx.store().
    auto zapis = [this](const char* sekcia, const char* kluc, const QString& text) {
        ctx.nastavenia.nastav(ctx.store(), s(sekcia), s(kluc), text);
    };

    for (const auto& b : kBoxy) {
        QCheckBox* box = this->*b.box;
        // b is captured by value, so each handler keeps its own section and key after the loop
        // moves on.
        udalosti::Click(box, [this, box, b, zapis] {
            // The quick-save keys can be chosen only while the quick save is allowed.
            if (box == Check14) Frame_klavesy->setEnabled(Check14->isChecked());
            zapis(b.sekcia, b.kluc, box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        });
    }

    for (const auto& d : kDvojice) {
        QRadioButton* prva = this->*d.prva;
        // Both options of a pair share this handler, and clicking either writes the same key with
        // the first option's state as text, so the value follows whichever option is now checked.
        auto klik = [prva, d, zapis] { zapis(d.sekcia, d.kluc, rt::CStr(prva->isChecked())); };
        udalosti::Click(prva, klik);
        udalosti::Click(this->*d.druha, klik);
    }

    // Option arrays: the index of the clicked option.
    auto pole = [this, zapis](auto& moznosti, const char* sekcia, const char* kluc, bool uzemia) {
        // i is captured by value, so each option writes its own index. Clicking Option17[3]
        // (Trnavský kraj) writes "3" to Katastralne uzemie/Vypis and then calls nastav_rozsah_ku.
        for (size_t i = 1; i < moznosti.size(); ++i) {
            udalosti::Click(moznosti[i], [this, i, sekcia, kluc, zapis, uzemia] {
                zapis(sekcia, kluc, QString::number(i));
                // The territory searches scan the block of the chosen region.
                if (uzemia) nastav_rozsah_ku(ctx);
            });
        }
    };
    pole(Option4, "Tlač", "ZQ", false);
    pole(Option14, "TlacCislaStranyX", "Nastavenie", false);
    pole(Option18, "TlacCislaStranyX", "Format", false);
    pole(Option17, "Katastralne uzemie", "Vypis", true);

    // Each choice of options is one stop of Tab, at the option chosen.
    for (const auto& d : kDvojice) okno::jedna_zastavka({this->*d.prva, this->*d.druha});
    okno::jedna_zastavka({Option1, Option2});
    okno::jedna_zastavka({Option15, Option16});
    // Drops the unused element 0 of an option array before building its Tab stop.
    auto volby = [](const auto& moznosti) { return std::vector<QRadioButton*>(moznosti.begin() + 1, moznosti.end()); };
    for (const std::vector<QRadioButton*>& v : {volby(Option4), volby(Option14), volby(Option18), volby(Option17)})
        okno::jedna_zastavka(v);

    // Calculation protocol.
    auto polozka = [this, zapis] {
        // Writes "1" or "2" after the click, whichever of the two options is now checked.
        if (Option1->isChecked()) zapis("Vypoctovy protokol", "Polozka VP", QStringLiteral("1"));
        else if (Option2->isChecked()) zapis("Vypoctovy protokol", "Polozka VP", QStringLiteral("2"));
    };
    udalosti::Click(Option1, polozka);
    udalosti::Click(Option2, polozka);
    // The two colours are stored as numbers; nacitaj_ovladace checks Option16 for exactly 16711680
    // and Option15 for any other value.
    udalosti::Click(Option15, [zapis] { zapis("Vypoctovy protokol", "Farba", QStringLiteral("0")); });
    udalosti::Click(Option16, [zapis] { zapis("Vypoctovy protokol", "Farba", QStringLiteral("16711680")); });
    // Text1 gets the editing background from ctx.nastavenia.nast_farba_podklad, the colour chosen
    // with Command12.
    udalosti::PodkladPriUprave(Text1, ctx.nastavenia.nast_farba_podklad);
    udalosti::GotFocus(Text1, [this] { Text1_GotFocus(); });
    // Text1 is trimmed and saved each time it loses focus, see Text1_LostFocus.
    udalosti::LostFocus(Text1, [this] {
        Text1_LostFocus();
        return true;
    });
    udalosti::LostFocus(Text4, [this] {
        Text4_LostFocus();
        return true;
    });

    // Fields that only show a value hand the focus on.
    udalosti::GotFocus(Text2, [this] { Command4->setFocus(); });
    udalosti::GotFocus(Text9, [this] { Command12->setFocus(); });
    udalosti::GotFocus(Text10, [this] { Command12->setFocus(); });

    // The buttons, the font list and the pictures each run the handler of their own name below.
    udalosti::Click(Command1, [this] { Command1_Click(); });
    udalosti::Click(Command2, [this] { Command2_Click(); });
    udalosti::Click(Command4, [this] { Command4_Click(); });
    udalosti::Click(Command6, [this] { Command6_Click(); });
    udalosti::Click(Command9, [this] { Command9_Click(); });
    udalosti::Click(Command10, [this] { Command10_Click(); });
    udalosti::Click(Command11, [this] { Command11_Click(); });
    udalosti::Click(Command12, [this] { Command12_Click(); });
    udalosti::Click(Command13, [this] { Command13_Click(); });
    udalosti::Click(Combo1, [this] { Combo1_Click(); });
    udalosti::Click(Image2, [this] { Image2_Click(); });
    udalosti::Click(Image4, [this] { Image4_Click(); });
    udalosti::Click(Image5, [this] { Image5_Click(); });
    udalosti::Click(Image8, [this] { Image8_Click(); });

    // Scrambled statements cannot be chosen any more: the box stays clear.
    // (Its own message would otherwise bring the focus back and show again.)
    udalosti::GotFocusOdPouzivatela(Check2, [this] {
        ctx.spravy().msgbox(s("Vzhľadom k budúcemu vývoju programu už nemožno používať túto funkciu"), Ikona::Informacia,
                            kTitulokSprava);
    });
    // A click that checks the box is undone at once, so the box never stays checked and no setting
    // is written.
    udalosti::Click(Check2, [this] {
        if (Check2->isChecked()) Check2->setChecked(false);
    });
}

// ---------------------------------------------------------------------------
// Lifecycle.

void Form08::hlasenie_chyby(int cislo) {
    // Used by Form_Load and Form_Activate for any rt::RuntimeError. File-not-found gets a message
    // naming the change file; other errors show their number.
    if (cislo == rt::kChybaSuborNenajdeny)
        ctx.spravy().msgbox(s("Nebol nájdený súbor '' zmeny.zqv '' ! "), Ikona::Kriticka, QStringLiteral("ERROR"));
    else
        ctx.spravy().msgbox(s("Systém Windows hlási chybu č. : ") + QString::number(cislo), Ikona::Kriticka,
                            QStringLiteral("ERROR"));
}

void Form08::Form_Load() {
    // Nearly as wide as the smallest screen the program supports: placed in
    // the middle, it lies whole on such a screen whatever the window manager.
    vycentruj();
    // Order matters: the frame is enabled only after nacitaj_ovladace has set Check14. An error
    // stops the remaining steps and is reported by hlasenie_chyby.
    try {
        Text3->setText(Settings::citaj_text(ctx.store(), QStringLiteral("Tabulka_GP"), QStringLiteral("ZD_text")));
        nacitaj_ovladace();
        napln_pisma();
        Frame_klavesy->setEnabled(Check14->isChecked());
        nacitaj_zmeny();
    } catch (const rt::RuntimeError& e) {
        hlasenie_chyby(e.cislo());
    }
}

void Form08::nacitaj_ovladace() {
    // Values are read from ctx.nastavenia, which the writes in zapoj_udalosti update through
    // nastav.
    const Settings& n = ctx.nastavenia;
    // Each control shows the variable that the catalogue gives its key.
    for (const auto& b : kBoxy) {
        const auto* p = Settings::najdi(QString::fromUtf8(b.sekcia), QString::fromUtf8(b.kluc));
        // The catalogue entry holds a member pointer in a variant; std::get expects a 16-bit
        // integer for check boxes and throws std::bad_variant_access for any other alternative.
        // Only 1 checks a box; any other value leaves it unchecked, as constructed.
        if (n.*std::get<int16_t Settings::*>(p->premenna) == 1) (this->*b.box)->setChecked(true);
    }
    Text4->setText(n.nast_bez_vymery_text);
    // Check2 is loaded here rather than through kBoxy, because its clicks never write a value
    // back.
    Check2->setChecked(n.nast_sifrovanie == 1);

    // The partner of each pair is the one selected in the layout.
    for (const auto& d : kDvojice) {
        const auto* p = Settings::najdi(QString::fromUtf8(d.sekcia), QString::fromUtf8(d.kluc));
        // Pairs expect a bool member; true checks the first option, false keeps the constructor's
        // default second option.
        if (n.*std::get<bool Settings::*>(p->premenna)) (this->*d.prva)->setChecked(true);
    }

    if (n.nast_vp_farba == 16711680) Option16->setChecked(true);
    else Option15->setChecked(true);
    // A stored item other than 1 or 2 leaves both options unchecked.
    if (n.nast_vp_polozka == 1) Option1->setChecked(true);
    else if (n.nast_vp_polozka == 2) Option2->setChecked(true);
    Text1->setText(n.nast_vp_autor);
    Text2->setText(n.nast_pracadresar);

    // An index outside an array selects none of its options.
    auto vyber = [](auto& moznosti, int index) {
        // Example: a stored 0, or an index at or beyond the array's size, checks nothing and
        // leaves every option of that array as constructed.
        if (index >= 1 && index < static_cast<int>(moznosti.size())) moznosti[static_cast<size_t>(index)]->setChecked(true);
    };
    vyber(Option4, n.nast_tlac_ukoncenie);
    vyber(Option14, n.nast_tlac_cisla_strany);
    vyber(Option18, n.nast_tlac_cisla_format);
    vyber(Option17, n.nast_ku_vypis);
}

void Form08::napln_pisma() {
    // Filling the list is no choice; selecting the stored row is.
    {
        const QSignalBlocker ticho(Combo1);
        Combo1->clear();
        // Font r of the list is entry r + 8 of tlac_pismo_zoznam, so combo row r - 1 stands for
        // font r, the same numbering Combo1_Click writes.
        for (int r = 1; r <= kPocetPisiem; ++r) Combo1->addItem(ctx.pismo.tlac_pismo_zoznam[static_cast<size_t>(r + 8)]);
        Combo1->setCurrentIndex(-1);
    }
    // A stored row outside the list selects none.
    const int riadok = ctx.nastavenia.nast_tlac_pismo;
    // Example: a stored 2 selects combo row 1, the name taken from list entry 10.
    if (riadok >= 1 && riadok <= Combo1->count()) Combo1->setCurrentIndex(riadok - 1);
}

void Form08::nacitaj_zmeny() {
    // A missing file is reported and the grid still gets its heading row, so the tab never shows
    // stale rows.
    if (!ctx.priecinok().existuje(kZmeny)) {
        ctx.spravy().msgbox(s("Súbor  ") + ctx.priecinok().subor(kZmeny) + s("  nebol nájdený !"), Ikona::Vykricnik,
                            kTitulokSprava);
        zobraz_zmeny({});
        return;
    }
    // A read error thrown here reaches the catch in Form_Load.
    zobraz_zmeny(citaj_zmeny(ctx.priecinok().subor(kZmeny)));
}

void Form08::zobraz_zmeny(const std::vector<ZmenaVPrograme>& zmeny) {
    // The view is hidden and redraw stopped while the grid is rebuilt, so the rows are drawn once
    // when done.
    MSFlexGrid1_view->setVisible(false);
    MSFlexGrid1.setRedraw(false);
    MSFlexGrid1.Clear();
    MSFlexGrid1.setCols(2);
    // One heading row plus one row per change: 12 changes give 13 rows, heading in row 0 and
    // changes in rows 1 to 12.
    MSFlexGrid1.setRows(static_cast<int>(zmeny.size()) + 1);
    MSFlexGrid1.setFixedRows(1);
    // Widths are in twips: 900 for the version column, 6000 for the description.
    MSFlexGrid1.setColWidth(0, kSirkaVerzie);
    MSFlexGrid1.setColWidth(1, 6000);
    MSFlexGrid1.setTextMatrix(0, 0, s("Verzia"));
    MSFlexGrid1.setTextMatrix(0, 1, s("Zmeny v programe"));
    MSFlexGrid1.setCellAlignment(0, 0, Qt::AlignCenter);
    MSFlexGrid1.setCellAlignment(0, 1, Qt::AlignCenter);
    for (size_t i = 0; i < zmeny.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        MSFlexGrid1.setTextMatrix(r, 0, zmeny[i].verzia);
        MSFlexGrid1.setCellAlignment(r, 0, Qt::AlignCenter);
        MSFlexGrid1.setTextMatrix(r, 1, zmeny[i].popis);
        MSFlexGrid1.setCellAlignment(r, 1, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Makes the last row, the file's last change, the top row shown; with no changes only the
    // heading row exists and nothing scrolls.
    if (!zmeny.empty()) MSFlexGrid1.setTopRow(MSFlexGrid1.Rows() - 1);
    MSFlexGrid1.setRedraw(true);
    MSFlexGrid1_view->setVisible(true);
}

void Form08::Form_Activate() {
    // Runs on every activation: the sample grid is rebuilt each time, so it always shows the
    // current table colour.
    try {
        MSFlexGrid2.Clear();
        MSFlexGrid2.setRows(3);
        MSFlexGrid2.setColWidth(0, kSirkaVzorky);
        for (int r = 0; r < 3; ++r) MSFlexGrid2.setTextMatrix(r, 0, s("Skúšobný text pre výber novej farby"));
        // Row 1 and column 0 become the current cell; povodna_farba colours the current cell, so
        // it relies on this.
        MSFlexGrid2.setRow(1);
        MSFlexGrid2.setCol(0);
        // Only the middle row gets the table colour, so it is seen between two rows in the normal
        // look.
        MSFlexGrid2.setCellBackColor(1, 0, ctx.nastavenia.nast_farba_tabulka);
        // Only the first activation switches to tab 1, the change list; later activations keep the
        // tab the user chose.
        if (!otvorene_) SSTab1->setTab(1);
        otvorene_ = true;
        nastav_pozadie(Text10, static_cast<uint32_t>(ctx.nastavenia.nast_farba_podklad));
        Text10->setFocus();
        // The colour samples lie on a tab that is not shown: the focus goes
        // to the shown tab's header, not to a control the user cannot see
        // (a key pressed at once would act on another tab).
        if (!Command12->isVisibleTo(this)) SSTab1->tlacidlo(SSTab1->Tab())->setFocus();
    } catch (const rt::RuntimeError& e) {
        hlasenie_chyby(e.cislo());
    }
}

void Form08::Form_Unload(bool&) {
    // Shows the main window again when it exists; nothing else is done on unload.
    if (Form01* hlavne = forms.find<Form01>()) hlavne->Show();
}

// ---------------------------------------------------------------------------
// Handlers.

void Form08::Command1_Click() {
    // Return to the main window: Form_Unload shows Form01.
    Hide();
    Unload();
}

void Form08::Command2_Click() {
    // The stored text is trimmed, the field keeps what was typed.
    ctx.nastavenia.nastav(ctx.store(), QStringLiteral("Tabulka_GP"), QStringLiteral("ZD_text"), rt::Trim(Text3->text()));
}

void Form08::Command4_Click() {
    const QString vybrany = vyber_adresar(ctx, s("Výber pracovného adresára :"));
    // A cancelled choice (empty result) keeps the field's current directory, trimmed, and writes
    // it again. A chosen one is passed through s_oddelovacom first.
    const QString adresar = vybrany.isEmpty() ? rt::Trim(Text2->text()) : s_oddelovacom(vybrany);
    Text2->setText(adresar);
    ctx.nastavenia.nastav(ctx.store(), QStringLiteral("Pracadresar"), QStringLiteral("1"), adresar);
}

void Form08::nova_farba(const QString& kluc, int32_t Settings::*premenna, bool tabulka) {
    // The dialog starts from posledna_farba_, the last colour chosen in this window, either
    // sample.
    const std::optional<uint32_t> farba = ctx.dialogy().vyber_farbu(posledna_farba_);
    // A cancelled dialog shows a message and changes neither the samples nor the store.
    if (!farba) {
        ctx.spravy().msgbox(s("Výber novej farby bol zrušený."), Ikona::Informacia, kTitulokSprava);
        return;
    }
    posledna_farba_ = *farba;
    if (tabulka) {
        // Cell (1, 0) is the middle sample row Form_Activate coloured.
        MSFlexGrid2.setCellBackColor(1, 0, *farba);
    } else {
        nastav_pozadie(Text10, *farba);
        Text10->setFocus();
    }
    // The current value is saved under Farba_old before the new one goes to Farba_new, so
    // povodna_farba can go back one step.
    ctx.store().zapis(QStringLiteral("Farba_old"), kluc, QString::number(ctx.nastavenia.*premenna));
    ctx.nastavenia.nastav(ctx.store(), QStringLiteral("Farba_new"), kluc, QString::number(*farba));
}

void Form08::povodna_farba(const QString& kluc, int32_t Settings::*premenna, bool tabulka) {
    // The stored old value and the current variable trade places: with the variable at A and
    // Farba_old holding B, Farba_old becomes A and B is written to Farba_new and shown.
    const int32_t stara = rt::CLng(Settings::citaj_text(ctx.store(), QStringLiteral("Farba_old"), kluc));
    ctx.store().zapis(QStringLiteral("Farba_old"), kluc, QString::number(ctx.nastavenia.*premenna));
    ctx.nastavenia.nastav(ctx.store(), QStringLiteral("Farba_new"), kluc, QString::number(stara));
    if (tabulka) {
        // Colours the current cell, which Form_Activate set to row 1, column 0, the same cell
        // nova_farba colours.
        MSFlexGrid2.setCellBackColor(MSFlexGrid2.Row(), MSFlexGrid2.Col(), stara);
    } else {
        nastav_pozadie(Text10, static_cast<uint32_t>(stara));
        Text10->setFocus();
    }
}

// The key Tabulka pairs the table buttons with nast_farba_tabulka, Podklad pairs the editing
// buttons with nast_farba_podklad, in both Farba_old and Farba_new.
void Form08::Command6_Click() { nova_farba(QStringLiteral("Tabulka"), &Settings::nast_farba_tabulka, true); }
void Form08::Command11_Click() { povodna_farba(QStringLiteral("Tabulka"), &Settings::nast_farba_tabulka, true); }
void Form08::Command12_Click() { nova_farba(QStringLiteral("Podklad"), &Settings::nast_farba_podklad, false); }
void Form08::Command13_Click() { povodna_farba(QStringLiteral("Podklad"), &Settings::nast_farba_podklad, false); }

// Both are given this program's executable path and ciesty_plochy.
void Form08::Command9_Click() { vytvor_zastupcu(ctx, QCoreApplication::applicationFilePath(), ciesty_plochy); }
void Form08::Command10_Click() { registruj_priponu(ctx, QCoreApplication::applicationFilePath(), ciesty_plochy); }

void Form08::Combo1_Click() {
    // No selected row gives -1 + 1 = 0, and nothing is done. Otherwise the third row gives 3, the
    // numbering napln_pisma reads back.
    const int poradie = Combo1->currentIndex() + 1;
    if (poradie < 1) return;
    const QString nazov = Combo1->currentText();
    const auto& zoznam = ctx.pismo.tlac_pismo_zoznam;
    for (int r = 1; r <= kPocetPisiem; ++r) {
        // The font is found by its name among entries 9 … 8 + kPocetPisiem; the first match
        // decides, and a name not in the list does nothing.
        if (zoznam[static_cast<size_t>(r + 8)] != nazov) continue;
        // Entry r + 16 marks whether the font is installed; only a row not marked "Nie" is stored.
        if (zoznam[static_cast<size_t>(r + 16)] != QStringLiteral("Nie")) {
            ctx.nastavenia.nastav(ctx.store(), s("Tlač"), s("Písmo"), QString::number(poradie));
            // The font table window shows the new row when it is open.
            if (Form40* pisma = forms.find<Form40>()) pisma->start_pismo();
            else pouzi_pismo(ctx);
        } else {
            ctx.spravy().msgbox(s("Ľutujeme ale font ktorý ste vybrali nie je v systéme nainštalovaný !\n"
                                  "Fonty nie sú súčasťou programu Tarvix. "),
                                Ikona::Kriticka, kTitulokSprava);
            // The stored selection comes back with Combo1's signals blocked; a stored row outside
            // the list selects none.
            const QSignalBlocker ticho(Combo1);
            const int riadok = ctx.nastavenia.nast_tlac_pismo;
            Combo1->setCurrentIndex(riadok >= 1 && riadok <= Combo1->count() ? riadok - 1 : -1);
        }
        return;
    }
}

void Form08::Image2_Click() { forms.get<Form34>().Show(true); }

void Form08::Image8_Click() { forms.get<Form40>().Show(true); }

void Form08::Image4_Click() {
    try {
        zasifruj_textovy_subor(ctx.priecinok(), ctx.nahoda());
    } catch (const rt::RuntimeError& e) {
        if (e.cislo() == rt::kChybaSuborNenajdeny)
            ctx.spravy().msgbox(s("Súbor  ") + ctx.priecinok().subor(QStringLiteral("SEX.TXT")) + s("  nebol nájdený !"),
                                Ikona::Vykricnik, kTitulokSprava);
        else
            ctx.spravy().msgbox(s("Vznikla chyba č. : ") + QString::number(e.cislo()), Ikona::Kriticka, kTitulokSprava);
    }
}

void Form08::Image5_Click() {
    // The empty strings make blank lines between the heading, the font names and the closing note.
    const QStringList riadky = {s("Podporované fonty pre zobrazenie údajov:"),
                                QString(),
                                s("Lucida Console"),
                                s("Letter Gothic"),
                                s("Orator15 BTCE"),
                                s("Courier New CE"),
                                s("Andale Mono"),
                                QString(),
                                s("Výber je možný iba z fontov ktoré máte nainštalované"),
                                s("v systéme Windows. Fonty nie sú súčasťou programu.")};
    ctx.spravy().msgbox(riadky.join(u'\n'), Ikona::Informacia, kTitulokSprava);
}

void Form08::Text1_GotFocus() {
    // The cursor goes to the end of the text when the field gets the focus.
    Text1->setCursorPosition(static_cast<int>(Text1->text().size()));
}

void Form08::Text1_LostFocus() {
    // The field itself is trimmed as well, so what it shows matches the stored author.
    Text1->setText(rt::Trim(Text1->text()));
    ctx.nastavenia.nastav(ctx.store(), QStringLiteral("Vypoctovy protokol"), QStringLiteral("Autor"), Text1->text());
}

void Form08::Text4_LostFocus() {
    // Only the stored text is trimmed; the field keeps what was typed.
    ctx.nastavenia.nastav(ctx.store(), QStringLiteral("Zostavenie"), QStringLiteral("Text"), rt::Trim(Text4->text()));
}
