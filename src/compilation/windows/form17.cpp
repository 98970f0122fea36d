/*
 * The notes editor for the statement. It shows a grid of the statement's notes, a line where one
 * note is edited, five kinds that attach a note to a parcel or to the whole statement (each kind
 * with its own parcel list), a list of predefined notes and a list of parcels made of several
 * parts. The editor state lives in e_, and the free functions that take ctx and e_ (choose, save,
 * delete, move) change it. After such a change po_obnove updates the row number and the window
 * width. The state of the edit fields is recorded in pole_nacitane_, and leaving the editor
 * compares against it to ask about an unsaved note. Closing runs zatvor_poznamky, which hides this
 * window and shows the statement window again.
 */
#include "compilation/windows/form17.h"

#include "compilation/windows/form06.h"
#include "document/entry_fields.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"
#include "platform/ui/up_down.h"
#include "program/app_context.h"
#include "shell/windows/form01.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <limits>

namespace {

using okno::tw;

using okno::fokus;

// Client area of the window (twips).
constexpr int kSirkaOkna = 14400;
constexpr int kVyskaOkna = 9150;
// Height of the status bar; resizeEvent uses it to pin the bar to the bottom edge.
constexpr int kVyskaStavovehoRiadku = 360;
// Characters a new predefined note may have.
constexpr int kDlzkaPreddefinovanej = 500;

// Caption and tooltip of one kind option; entry i-1 of kDruhy goes to Option[i].
struct Druh {
    const char* popis;
    const char* tip;
};
// The order fixes the kind numbers: Option[i] reports i to Option_Click, and Form_Load treats the
// fifth entry, the whole statement, as the kind pozn_typ_cely_vykaz.
const Druh kDruhy[] = {
    {"doterajšieho KN stavu", " poznámka patrí k parcele doterajšieho KN stavu "},
    {"  nového KN stavu", " poznámka patrí k parcele nového  KN stavu "},
    {"doterajšieho právnemu stavu", " poznámka patrí k parcele doterajšieho právneho stavu "},
    {"   nového právneho stavu", " poznámka patrí k parcele nového právneho stavu "},
    {"Poznámka platí pre celý výkaz výmer", " poznámka platí pre celý výkaz výmer "},
};

}  // namespace

// The controls are built before prepoj_udalosti, which connects to the widgets they create; the
// other way round it would connect null pointers.
Form17::Form17(AppContext& c, FormRegistry& f) : Form(c, f) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral(" Tarvix : Editor poznámok "));
    QFont f9(QStringLiteral("Tahoma"));
    f9.setPointSize(9);
    setFont(f9);
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    vytvor_ovladacie_prvky();
    prepoj_udalosti();
    povol_rychle_ulozenie(true);
}

Form17::~Form17() = default;

void Form17::vytvor_ovladacie_prvky() {
    setFixedSize(twips_na_pixely(kSirkaOkna), twips_na_pixely(kVyskaOkna));
    // Each helper makes one widget and places it at a rectangle given in twips, which tw converts.
    auto mriezka = [this](Grid* g, const QString& meno, const QString& tip, QRect r) {
        auto* v = new GridView(this);
        v->setObjectName(meno);
        v->setGrid(g);
        v->setToolTip(tip);
        v->setGeometry(r);
        return v;
    };
    auto popis = [](QWidget* rodic, const QString& s, QRect g) {
        auto* l = new QLabel(s, rodic);
        l->setGeometry(g);
        return l;
    };
    auto obrazkove = [this](const QString& tip, QStyle::StandardPixmap i, QRect g) {
        auto* b = new QToolButton(this);
        b->setToolTip(tip);
        b->setIcon(style()->standardIcon(i));
        b->setIconSize(QSize(20, 20));
        b->setGeometry(g);
        return b;
    };
    auto tlacidlo = [](QWidget* rodic, const QString& s, const QString& tip, QRect g) {
        auto* b = new QPushButton(s, rodic);
        b->setToolTip(tip);
        b->setGeometry(g);
        return b;
    };

    // The notes.
    MSFlexGrid1 = mriezka(&e_.MSFlexGrid1, QStringLiteral("MSFlexGrid1"), QStringLiteral(" Poznámky k výkazu výmer "),
                          tw(120, 120, 13500, 2520));
    UpDown2 = new UpDown(this);
    UpDown2->setToolTip(QStringLiteral(" Posun označenej položky v smere šípky "));
    UpDown2->setGeometry(tw(13740, 120, 480, 960));
    // The Command indices are the button numbers: 8 deletes the marked note, 9 the marked
    // predefined note.
    Command[8] = obrazkove(QStringLiteral(" Odstránenie označeného záznamu "), QStyle::SP_TrashIcon,
                           tw(13740, 1140, 480, 480));

    // The note being edited.
    Frame1 = new QGroupBox(QStringLiteral(" Editácia a vstup poznámok "), this);
    Frame1->setGeometry(tw(120, 2700, 14130, 2220));
    // Read-only display of the current note's row number, filled by po_obnove; it never keeps the
    // focus.
    Text[3] = new QLineEdit(Frame1);
    Text[3]->setToolTip(QStringLiteral(" Číslo riadku "));
    Text[3]->setGeometry(tw(120, 300, 600, 315));
    Text[3]->setReadOnly(true);
    Text[3]->setAlignment(Qt::AlignCenter);
    Text[3]->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: #00ff00; }"));
    Text[1] = new QLineEdit(Frame1);
    Text[1]->setToolTip(QStringLiteral(" Zadajte novú alebo editujte jestvujúcu poznámku "));
    Text[1]->setGeometry(tw(780, 300, 13200, 315));
    // A note is one line of any length.
    Text[1]->setMaxLength(std::numeric_limits<int>::max());
    Label[1] = popis(Frame1, QStringLiteral("Celú poznámku zadajte do jedného riadku bez ohľadu na jej dĺžku"),
                     tw(780, 660, 9000, 240));
    Label[3] = popis(Frame1, QStringLiteral("Poznámku pre XML priradiť k parcele :"), tw(120, 990, 4200, 240));
    // Positions in the order of kDruhy: the two cadastre-state options on the left, the two
    // legal-state options beside them, the whole-statement option below.
    const QRect miesta[] = {tw(120, 1260, 2880, 270), tw(120, 1530, 2880, 270), tw(3060, 1260, 3000, 270),
                            tw(3060, 1530, 3000, 270), tw(120, 1830, 4200, 270)};
    // Counting from 1 leaves Option[0] unused, so an index is the kind number itself.
    for (int i = 1; i <= 5; ++i) {
        Option[i] = new QRadioButton(QString::fromUtf8(kDruhy[i - 1].popis), Frame1);
        Option[i]->setToolTip(QString::fromUtf8(kDruhy[i - 1].tip));
        Option[i]->setGeometry(miesta[i - 1]);
    }
    Label[4] = popis(Frame1, QStringLiteral("Vyberte parcelné číslo :"), tw(6900, 990, 2600, 240));
    Combo1 = new QComboBox(Frame1);
    Combo1->setToolTip(QStringLiteral(" Vyberte parcelné číslo "));
    Combo1->setGeometry(tw(6900, 1245, 2400, 330));
    Command[3] = tlacidlo(Frame1, QStringLiteral("&Odstrániť text"), QStringLiteral(" Vymazať vstupný riadok "),
                          tw(9600, 1200, 2100, 450));
    Command[1] = tlacidlo(Frame1, QStringLiteral("&Uložiť poznámku"),
                          QStringLiteral(" Uloženie editovanej alebo novej poznámky do tabuľky  "),
                          tw(11820, 1200, 2160, 450));

    // The predefined notes.
    Label[2] = popis(this, QStringLiteral("Zadajte novú preddefinovanú poznámku :"), tw(120, 5040, 5000, 240));
    Text[2] = new QLineEdit(this);
    Text[2]->setToolTip(QStringLiteral(" Novú poznámku zadajte do jedného riadku "));
    Text[2]->setGeometry(tw(120, 5300, 7860, 315));
    // A new predefined note is limited to kDlzkaPreddefinovanej characters, unlike the unlimited
    // edit line.
    Text[2]->setMaxLength(kDlzkaPreddefinovanej);
    Command[6] = tlacidlo(this, QStringLiteral("&Pridať preddefinovanú poznámku"),
                          QStringLiteral(" Uloženie novej poznámky do zoznamu preddefinovaných poznámok  "),
                          tw(8100, 5240, 3480, 420));
    MSFlexGrid2 = mriezka(&e_.MSFlexGrid2, QStringLiteral("MSFlexGrid2"),
                          QStringLiteral(" Zoznam preddefinovaných poznámok "), tw(120, 5760, 11460, 2940));
    UpDown1 = new UpDown(this);
    UpDown1->setToolTip(QStringLiteral(" Posun označenej položky v smere šípky "));
    UpDown1->setGeometry(tw(11640, 5760, 480, 960));
    Command[9] = obrazkove(QStringLiteral(" Odstránenie označeného záznamu "), QStyle::SP_TrashIcon,
                           tw(11640, 6780, 480, 480));

    // The parcels made of several parts.
    MSFlexGrid3 = mriezka(&e_.MSFlexGrid3, QStringLiteral("MSFlexGrid3"),
                          QStringLiteral(" Zoznam dielčích parciel registra C KN - automatické vytvorenie poznámky   "),
                          tw(12240, 5040, 2010, 2580));

    Command[7] = obrazkove(QStringLiteral(" Uloženie údajov do súboru "), QStyle::SP_DialogSaveButton,
                           tw(12240, 7740, 540, 540));
    // The return button is a tool button with text beside the icon; it is kept as Command[2] so
    // the event wiring reaches Command2_Click.
    auto* navrat = new QToolButton(this);
    navrat->setText(QStringLiteral("Návrat"));
    navrat->setToolTip(QStringLiteral(" Uzatvorenie editoru poznámok "));
    navrat->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    navrat->setIconSize(QSize(20, 20));
    navrat->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QFont tucne = navrat->font();
    tucne.setBold(true);
    navrat->setFont(tucne);
    navrat->setGeometry(tw(12840, 7740, 1410, 540));
    Command[2] = navrat;

    QFont f8 = font();
    f8.setPointSize(8);
    for (GridView* g : {MSFlexGrid1, MSFlexGrid2, MSFlexGrid3}) g->setFont(f8);

    // Panel 5 shows the length of whichever of Text1 and Text2 changed last (zobraz_dlzku); panel
    // 6 holds a fixed caption.
    StatusBar1 = new StavovyRiadok(ctx.datum(), this);
    Panel[1] = StatusBar1->pridaj_datum(QStringLiteral(" Dátum "));
    Panel[2] = StatusBar1->pridaj_cas(QStringLiteral(" Čas "));
    Panel[3] = StatusBar1->pridaj_caps(QStringLiteral("CAPS"));
    Panel[4] = StatusBar1->pridaj_num(QStringLiteral("NUM"));
    Panel[5] = StatusBar1->pridaj_text(QString(), QStringLiteral("Dĺžka textu v znakoch"));
    Panel[6] = StatusBar1->pridaj_text(QStringLiteral(" Poznámky k výkazu výmer "), QString(), true);
    Panel[5]->setMinimumWidth(60);
    Panel[5]->setAlignment(Qt::AlignCenter);
}

void Form17::prepoj_udalosti() {
    connect(MSFlexGrid1, &GridView::MouseUp, this,
            udalosti::chranene(this, [this](Qt::MouseButton, int r, int) { MSFlexGrid1_MouseUp(r); }));
    // Enter chooses the current note as the mouse does.
    udalosti::KeyPress(MSFlexGrid1, [this](QKeyEvent* e) {
        if (!okno::je_enter(e)) return false;
        const Grid& g = e_.MSFlexGrid1;
        if (g.Row() >= g.FixedRows() && g.Row() < g.Rows()) MSFlexGrid1_MouseUp(g.Row());
        return true;
    });
    // A click only marks the predefined note as current and redraws the list; it does not touch
    // the edit line.
    connect(MSFlexGrid2, &GridView::Click, this, udalosti::chranene(this, [this] {
        e_.pozn_preddef_aktualna = e_.MSFlexGrid2.Row();
        obnova_tabulky2(ctx, e_);
    }));
    connect(MSFlexGrid2, &GridView::DblClick, this, udalosti::chranene(this, [this] {
        const int r = e_.MSFlexGrid2.Row();
        // Row 0 is the heading. Any other row puts the chosen text into the edit line without
        // saving it.
        if (r < 1) return;
        do_textu1(vyber_preddefinovanu(ctx, e_, r));
    }));
    connect(MSFlexGrid3, &GridView::Click, this, udalosti::chranene(this, [this] {
        e_.dielcia_aktualna = e_.MSFlexGrid3.Row();
        obnova_tabulky3(ctx, e_);
    }));
    connect(MSFlexGrid3, &GridView::DblClick, this, udalosti::chranene(this, [this] {
        const int r = e_.MSFlexGrid3.Row();
        if (r < 1) return;
        do_textu1(vyber_dielciu_parcelu(ctx, e_, r));
    }));

    for (int i = 1; i <= 5; ++i) udalosti::Click(Option[i], [this, i] { Option_Click(i); });
    udalosti::Click(Command[1], [this] { Command1_Click(); });
    udalosti::Click(Command[2], [this] { Command2_Click(); });
    // Only the edit line is cleared. The record in pole_nacitane_ stays, so clearing a loaded note
    // counts as an unsaved change when leaving.
    udalosti::Click(Command[3], [this] {
        Text[1]->clear();
        fokus(Text[1]);
    });
    udalosti::Click(Command[6], [this] { Command6_Click(); });
    udalosti::Click(Command[7], [this] { Command7_Click(); });
    udalosti::Click(Command[8], [this] {
        // When the delete leaves another note current, it comes back here and is shown; otherwise
        // the fields keep their contents.
        const std::optional<VybranaPoznamka> dalsia = zmaz_poznamku(ctx, e_);
        po_obnove();
        // Another note is current now: every field shows it.
        if (dalsia) zobraz_poznamku(*dalsia);
    });
    udalosti::Click(Command[9], [this] { zmaz_preddefinovanu(ctx, e_); });
    // Moving a note changes its row, so po_obnove follows to show the new row number.
    connect(UpDown2, &UpDown::UpClick, this, udalosti::chranene(this, [this] {
        posun_poznamku(ctx, e_, true);
        po_obnove();
    }));
    connect(UpDown2, &UpDown::DownClick, this, udalosti::chranene(this, [this] {
        posun_poznamku(ctx, e_, false);
        po_obnove();
    }));
    // These moves touch only the predefined list, so no row-number or width update follows them.
    connect(UpDown1, &UpDown::UpClick, this, udalosti::chranene(this, [this] { posun_preddefinovanu(ctx, e_, true); }));
    connect(UpDown1, &UpDown::DownClick, this,
            udalosti::chranene(this, [this] { posun_preddefinovanu(ctx, e_, false); }));

    // The note and a new predefined note are stored in "|"-separated lines.
    for (int i : {1, 2}) {
        QLineEdit* t = Text[i];
        udalosti::ZakazaneZnaky(t, udalosti::kZnakyZaznamu, ctx.spravy());
        udalosti::PodkladPriUprave(t, ctx.nastavenia.nast_farba_podklad);
        udalosti::Change(t, [this, t] { zobraz_dlzku(t); });
    }
    // end(false) moves the cursor to the end without selecting, so typing appends instead of
    // replacing the note.
    udalosti::GotFocus(Text[1], [this] { Text[1]->end(false); });
    // The row number is only shown: the focus goes on to the return button.
    udalosti::GotFocus(Text[3], [this] { fokus(Command[2]); });
}

// setChecked on an option already checked would fire no click, so Option_Click is called directly
// to fill the parcel list. The notes grid is then filled and refreshed, and the empty fields are
// recorded as unchanged.
void Form17::Form_Load() {
    vycentruj();
    if (Option[5]->isChecked()) Option_Click(pozn_typ_cely_vykaz);
    else Option[5]->setChecked(true);
    obnova_tabulky1(ctx, e_);
    po_obnove();
    pole_nacitane_ = stav_pola();
}

// The texts of the edit line, the five options and the parcel combo; any difference from
// pole_nacitane_ counts as an unsaved note.
QStringList Form17::stav_pola() const {
    return okno::texty_poli({Text[1], Option[1], Option[2], Option[3], Option[4], Option[5], Combo1});
}

// The question appears only when the fields differ from their record; Command1_Click is the save
// step offered with it.
bool Form17::odchod_z_poznamky() {
    return okno::odchod_s_otazkou(ctx.spravy(), stav_pola() != pole_nacitane_, kOtazkaNeulozenejPoznamky,
                                  [this] { return Command1_Click(); });
}

// The close box is refused when odchod_z_poznamky returns false.
void Form17::Form_QueryUnload(bool& cancel, int unloadMode) {
    // "Návrat" asks before it closes; the close box asks here.
    if (unloadMode == 0) cancel = !odchod_z_poznamky();
}

// The editor state is brought up to date on each activation, then the row number and width follow
// it.
void Form17::Form_Activate() {
    aktivuj_editor(ctx, e_);
    po_obnove();
}

void Form17::po_obnove() {
    Text[3]->setText(cislo_riadku(e_.pozn_aktualna));
    // The window grows, as far as the screen leaves room, so that the notes
    // grid shows all its columns; the controls beside it move. A note longer
    // than the text column widens the column, not the window: the grid
    // scrolls sideways to it.
    const int dlhsi_text = std::max(0, MSFlexGrid1->columnWidth(0) - twips_na_pixely(kSirkaTextuPoznamky));
    okno::rozsir(this, MSFlexGrid1->geometry().right() - 2, MSFlexGrid1->chybajuca_sirka() - dlhsi_text);
    // The heading then stands at the column's left end, over the part shown,
    // not in the middle of the column.
    if (dlhsi_text > 0 && MSFlexGrid1->chybajuca_sirka() > 0)
        e_.MSFlexGrid1.setCellAlignment(0, 0, Qt::AlignLeft | Qt::AlignVCenter);
}

// The length counts UTF-16 units of QString, not the characters a reader sees.
void Form17::zobraz_dlzku(const QLineEdit* t) { Panel[5]->setText(QString::number(t->text().size())); }

// The chosen kind is stored and the combo is refilled with that kind's parcels from ctx.vykaz. On
// an empty list the index stays -1 and currentText is empty.
void Form17::Option_Click(int druh) {
    e_.pozn_typ_vybrany = druh;
    Combo1->clear();
    Combo1->addItems(zoznam_parciel(ctx.vykaz, druh));
    Combo1->setCurrentIndex(0);
}

void Form17::vyber_druh(int druh) {
    // An option already selected runs no click: its list is filled anew all the same.
    if (Option[druh]->isChecked()) Option_Click(druh);
    else Option[druh]->setChecked(true);
}

// A negative row means the pointer was not over any row.
void Form17::MSFlexGrid1_MouseUp(int riadok) {
    // Nowhere near a row: nothing is chosen.
    if (riadok < 0) return;
    // Choosing changes the current row, so po_obnove runs before the note is shown.
    const VybranaPoznamka v = vyber_poznamku(ctx, e_, riadok);
    po_obnove();
    zobraz_poznamku(v);
    fokus(Text[1]);
}

// Kind 0 leaves the options as they are. vyber_druh refills the combo first, so polozka indexes
// the new list, and an index past its end falls back to the first parcel. Recording the state
// afterwards makes the shown note count as unchanged.
void Form17::zobraz_poznamku(const VybranaPoznamka& v) {
    Text[1]->setText(v.text);
    if (v.druh != 0) vyber_druh(v.druh);
    Combo1->setCurrentIndex(v.polozka < Combo1->count() ? v.polozka : 0);
    pole_nacitane_ = stav_pola();
}

// Returns whether the note was saved; odchod_z_poznamky uses this when leaving.
bool Form17::Command1_Click() {
    const QString text = Text[1]->text();
    // A text put in by code (a predefined note) has not passed the refusal of typing.
    for (QChar z : udalosti::kZnakyZaznamu) {
        if (text.contains(z)) {
            ctx.spravy().msgbox(udalosti::sprava_zakazany_znak(z), Ikona::Informacia, kTitulokSprava);
            return false;
        }
    }
    // The parcel is passed as the combo's text, not as its index.
    const UlozenaPoznamka u = uloz_poznamku(ctx, e_, text, Combo1->currentText());
    if (!u.ulozena) return false;
    po_obnove();
    // Onto a note: every field shows it. Onto the row of a new note: the
    // text empties, the kind and the parcel carry over to the next note.
    if (u.poznamka)
        zobraz_poznamku(*u.poznamka);
    else if (u.dalsia)
        Text[1]->setText(QString());
    // Both after showing a note and after emptying the text, the fields are recorded as saved.
    pole_nacitane_ = stav_pola();
    fokus(Text[1]);
    return true;
}

void Form17::do_textu1(const QString& text) {
    Text[1]->setText(text);
    fokus(Text[1]);
}

// The field is set from the variable after the call, so any change the call makes to the text
// shows in the field.
void Form17::Command6_Click() {
    QString text = Text[2]->text();
    pridaj_preddefinovanu(ctx, e_, text);
    Text[2]->setText(text);
    fokus(Text[2]);
}

// The file is saved through the main window only when that window is registered; otherwise the
// button does nothing but move the focus.
void Form17::Command7_Click() {
    if (Form01* h = forms.find<Form01>()) h->uloz_subor();
    fokus(Command[2]);
}

// Command2_Click reaches here and then Unload reaches it again through Form_Unload; zatvorene_
// makes ::zatvor_poznamky run only once.
void Form17::zatvor_poznamky() {
    if (!zatvorene_) ::zatvor_poznamky(ctx, e_);
    zatvorene_ = true;
    Hide();
    if (Form06* f = forms.find<Form06>()) f->Show();
}

// If leaving is refused, nothing closes. Otherwise the statement window is looked up before Unload
// and rebuilds its grid after it, so the notes take effect there.
void Form17::Command2_Click() {
    if (!odchod_z_poznamky()) return;
    zatvor_poznamky();
    Form06* f = forms.find<Form06>();
    Unload();
    if (f) f->obnova_tabulky();
}

void Form17::Form_Unload(bool&) { zatvor_poznamky(); }

// The status bar is kept across the full width at the bottom after every resize.
void Form17::resizeEvent(QResizeEvent* e) {
    Form::resizeEvent(e);
    const int h = twips_na_pixely(kVyskaStavovehoRiadku);
    StatusBar1->setGeometry(0, height() - h, width(), h);
}
