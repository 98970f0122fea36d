/*
 * Builds and runs the legal-state entry window. It holds a grid of the statement's legal-state
 * rows (ctx.vykaz.ps), fields for the former state, the remaining parcel of the new state, the
 * parts, the original cadastral territory and the totals, and hidden panels that some actions
 * raise over the fields. The constructor makes the controls, then the pripoj_ methods wire their
 * events by control number. The current row v.ps.aktualny ties the grid to the fields:
 * edituj_udaje loads it and snapshots the fields in polia_nacitane, opustenie_poli compares
 * stav_poli with that snapshot before any step that leaves the row, and Command2_Click saves
 * through uloz_zaznam_ps. The kind in ctx.program.ps_typ_aktualny, set by the options and Combo5,
 * decides the typing limits, the code lists and which checks run, and the event lambdas read it
 * when their event comes.
 */
#include "entry_legal/windows/form14.h"

#include "document/code_lists.h"
#include "document/entry_fields.h"
#include "document/routines.h"
#include "entry_legal/legal_rows.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/runtime.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"
#include "program/app_context.h"
#include "shell/windows/form01.h"

#include <QAbstractItemView>
#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <functional>

namespace {

using okno::tw;

// The window's own small pictures: a coloured tile with a sign.
QIcon obrazok(const QString& znak, QColor farba) {
    // A 32-pixel transparent square with a rounded 28-pixel tile inset by 2, outlined in the
    // colour darkened by darker(150), with the sign in white bold 18-pixel type centred over the
    // whole square.
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(farba.darker(150), 2));
    g.setBrush(farba);
    g.drawRoundedRect(QRectF(2, 2, 28, 28), 5, 5);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(18);
    f.setBold(true);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, znak);
    return QIcon(p);
}

// A plain caption at r; with tucne, a bold copy of its own font is set.
QLabel* popis(QWidget* rodic, const QString& text, QRect r, bool tucne = false) {
    auto* l = new QLabel(text, rodic);
    l->setGeometry(r);
    if (tucne) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// The typing limit of a field or an editable list, read by one key filter
// on the control that receives the keys; text put in by the program is
// never cut.
void nastav_limit(QWidget* w, int limit) { w->setProperty("limit_pisania", limit); }
// Installs on prijemca a key filter that swallows a printable key without Ctrl or Alt once the
// text, less its selection (which the key would replace), already holds limit characters. Example:
// limit 9 and nine characters of which two are selected gives 7 < 9, so the key passes. The limit
// is read from nositel's property at each key, so nastav_limit takes effect at once. A limit of 0
// or an unset property means no limit, and keys without printable text (arrows, Backspace) pass.
void filter_limitu(QWidget* prijemca, QLineEdit* t, QWidget* nositel) {
    udalosti::KeyPress(prijemca, [t, nositel](QKeyEvent* k) {
        const int limit = nositel->property("limit_pisania").toInt();
        if (limit <= 0 || k->text().isEmpty() || !k->text().at(0).isPrint()) return false;
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        return t->text().size() - t->selectedText().size() >= limit;
    });
}

// A line edit; with a positive limit, the field carries the limit and filters its own keys.
QLineEdit* pole(QWidget* rodic, const QString& meno, QRect r, const QString& tip, int limit = 0) {
    auto* t = new QLineEdit(rodic);
    t->setObjectName(meno);
    t->setGeometry(r);
    if (!tip.isEmpty()) t->setToolTip(tip);
    if (limit > 0) {
        nastav_limit(t, limit);
        filter_limitu(t, t, t);
    }
    return t;
}

// A total the user cannot type in, right-aligned.
QLineEdit* suma(QWidget* rodic, const QString& meno, QRect r, const QString& tip) {
    auto* t = new QLineEdit(rodic);
    t->setObjectName(meno);
    t->setGeometry(r);
    t->setReadOnly(true);
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setToolTip(tip);
    return t;
}

// A list; an editable one never adds typed text as an entry, and its limit is kept as a property
// of the combo itself.
QComboBox* zoznam(QWidget* rodic, const QString& meno, QRect r, const QString& tip, bool editovatelny) {
    auto* c = new QComboBox(rodic);
    c->setObjectName(meno);
    c->setGeometry(r);
    c->setToolTip(tip);
    c->setEditable(editovatelny);
    if (editovatelny) {
        c->setInsertPolicy(QComboBox::NoInsert);
        // The combo hands the keys it receives to its line edit directly,
        // past the line edit's filters.
        filter_limitu(c, c->lineEdit(), c);
    }
    return c;
}

QPushButton* tlacidlo(QWidget* rodic, const QString& meno, const QString& text, const QString& tip, QRect r) {
    auto* b = new QPushButton(text, rodic);
    b->setObjectName(meno);
    b->setGeometry(r);
    b->setToolTip(tip);
    return b;
}

// The icon fills the button less 6 pixels in width and in height.
QPushButton* obrazkove(QWidget* rodic, const QString& meno, const QIcon& ikona, const QString& tip, QRect r) {
    auto* b = tlacidlo(rodic, meno, QString(), tip, r);
    b->setIcon(ikona);
    b->setIconSize(QSize(r.width() - 6, r.height() - 6));
    return b;
}

// The picture is rendered at the label's own size.
QLabel* obrazok_label(QWidget* rodic, const QString& meno, const QIcon& ikona, const QString& tip, QRect r) {
    auto* l = new QLabel(rodic);
    l->setObjectName(meno);
    l->setGeometry(r);
    l->setPixmap(ikona.pixmap(r.size()));
    l->setToolTip(tip);
    return l;
}

// Without a title this is a boxed frame, with one a group box; both paint their background, so a
// panel raised over other controls covers them.
QWidget* ram(QWidget* rodic, const QString& meno, const QString& titulok, QRect r) {
    QWidget* f;
    if (titulok.isEmpty()) {
        auto* box = new QFrame(rodic);
        box->setFrameShape(QFrame::Box);
        f = box;
    } else {
        f = new QGroupBox(titulok, rodic);
    }
    f->setObjectName(meno);
    f->setGeometry(r);
    f->setAutoFillBackground(true);
    return f;
}

// Replaces a list's entries; no entry is chosen afterwards.
void napln(QComboBox* c, const QStringList& polozky) {
    // An editable list keeps its typed text across the refill (put back after the index is
    // cleared); a fixed list is left with no text.
    const QString text = c->isEditable() ? c->currentText() : QString();
    c->clear();
    c->addItems(polozky);
    c->setCurrentIndex(-1);
    if (c->isEditable()) c->setEditText(text);
}

// The message shown when the subculture file is missing as the former-state code list is entered.
const QString kSpravaPodkultury = QStringLiteral(" Súbor s podkultúrami nebol nájdený ");

}  // namespace

// The controls are made first, because the pripoj_ methods look them up by number in Text, Combo,
// Command, Option, Image and Frame.
Form14::Form14(AppContext& c, FormRegistry& f) : Form(c, f) {
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QStringLiteral(" Tarvix :  Právny stav vstup údajov"));
    setWindowIcon(obrazok(QStringLiteral("§"), QColor(150, 30, 30)));
    QFont f8(QStringLiteral("Tahoma"));
    f8.setPointSize(8);
    setFont(f8);
    vytvor_ovladacie_prvky();
    pripoj_riadky();
    pripoj_polia();
    pripoj_kody();
    pripoj_diely();
    povol_rychle_ulozenie(true);
}

Form14::~Form14() = default;

void Form14::vytvor_ovladacie_prvky() {
    setFixedSize(twips_na_pixely(14835), twips_na_pixely(10110));

    // Two fixed heading rows: statement row r stands in grid row r + 1, which obnova_tabulky and
    // MSFlexGrid1_Click rely on (grid row 3 is row 2).
    MSFlexGrid1.setCols(kPsStlpcov);
    MSFlexGrid1.setFixedCols(0);
    MSFlexGrid1.setRows(2);
    MSFlexGrid1.setFixedRows(2);
    MSFlexGrid1_view = new GridView(this);
    MSFlexGrid1_view->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1_view->setGrid(&MSFlexGrid1);
    MSFlexGrid1_view->setGeometry(tw(120, 75, 14580, 3900));
    MSFlexGrid1_view->setToolTip(QStringLiteral(" Údaje parciel právneho stavu "));

    // The arrows of this box move the current row; its range and handler are set in pripoj_riadky.
    UpDown1 = new QSpinBox(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setGeometry(tw(120, 4080, 600, 435));
    UpDown1->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    UpDown1->setToolTip(QStringLiteral(" Posun záznamu o jedno miesto v smere šípky "));

    Frame1 = new QGroupBox(QStringLiteral(" Typ právneho stavu "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(tw(120, 4620, 10575, 670));
    Frame1->setToolTip(QStringLiteral(" Vyberte typ právneho stavu parcely "));
    // The frame's caption is red; each option sets its own text back to black.
    Frame1->setStyleSheet(QStringLiteral("QGroupBox { color: #ff0000; }"));
    // The five captions, the mapping list and Text17 share the frame's width.
    QFont f7 = font();
    f7.setPointSize(7);
    struct Moznost {
        int cislo;
        const char* text;
        const char* tip;
        int x, w;
    };
    // cislo is the option's number in Option and the number passed to Option_Click; x and w place
    // the option only until the packing loop below moves it.
    const Moznost moznosti[] = {
        // Access keys on letters no other control of the window uses (E and C
        // belong to the take-over panel's buttons, which cover the options).
        {5, "Že&lezničná vložka", " Železničná vložka ", 120, 1750},
        {1, "Poze&mnoknižná vložka", " Pozemnoknižná vložka ", 1900, 2000},
        {2, "Li&st vlastn. \" E \"", " List vlastníctva register  \" E \" KN ", 3950, 1500},
        {3, "List vl&astn. \" C \"", " List vlastníctva register  \" C \" KN ", 5500, 1500},
        {4, "List vlastn. p&red...", " List vlastníctva pred THM, ZMVM, OKO ", 7050, 1800},
    };
    for (const Moznost& m : moznosti) {
        auto* o = new QRadioButton(QString::fromUtf8(m.text), Frame1);
        o->setObjectName(QStringLiteral("Option%1").arg(m.cislo));
        o->setStyleSheet(QStringLiteral("color: black;"));
        o->setFont(f7);
        o->setGeometry(tw(m.x, 270, m.w, 300));
        // The captions set the widths: each option as wide as its text.
        o->resize(o->sizeHint().width(), o->height());
        o->setToolTip(QString::fromUtf8(m.tip));
        Option[m.cislo] = o;
        // A click on the option already chosen switches its kind again.
        connect(o, &QRadioButton::clicked, this, udalosti::chranene(this, [this, n = m.cislo] { Option_Click(n); }));
    }
    // Option 3 starts chosen; Form_Activate may switch to the kind used last.
    Option[3]->setChecked(true);
    // Tab and Shift+Tab stop at the chosen option; the arrows walk the others.
    okno::jedna_zastavka({Option[1], Option[2], Option[3], Option[4], Option[5]});
    // A fixed list of mappings; entry i stands for kind 40 + i (see Combo5_Click and prepni_druh).
    Combo5 = zoznam(Frame1, QStringLiteral("Combo5"), tw(8900, 240, 1000, 315), QStringLiteral(" Vyberte typ mapovania "),
                    false);
    Combo5->setStyleSheet(QStringLiteral("color: black;"));
    Combo[5] = Combo5;
    connect(Combo5, qOverload<int>(&QComboBox::activated), this,
            udalosti::chranene(this, [this](int) { Combo5_Click(); }));
    // Reaching option 4 enables the mapping list; prepni_druh later sets its state from the kind.
    udalosti::GotFocus(Option[4], [this] { Combo5->setEnabled(true); });
    Text17 = pole(Frame1, QStringLiteral("Text17"), tw(10000, 240, 450, 315), QString());
    Text[17] = Text17;
    // A click still lands in it (and hands the focus on); Tab and Shift+Tab
    // pass it, so that the options lie next to the document field.
    Text17->setFocusPolicy(Qt::ClickFocus);
    // Packs the options from left to right in the order 5, 1, 2, 3, 4, starting 100 twips in, with
    // 4 pixels between them. The mapping list follows them. Text17 comes 6 pixels after the list,
    // but never nearer than 4 pixels to the frame's right edge.
    int x = twips_na_pixely(100);
    for (int i : {5, 1, 2, 3, 4}) {
        Option[i]->move(x, Option[i]->y());
        x += Option[i]->width() + 4;
    }
    Combo5->move(x, Combo5->y());
    Text17->move(std::min(x + Combo5->width() + 6, Frame1->width() - Text17->width() - 4), Text17->y());

    vytvor_polia();
    vytvor_tlacidla();
    vytvor_ramy();

    StatusBar1 = new StavovyRiadok(ctx.datum(), this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // Panel[5] counts the characters still allowed; pocitadlo and the code and land-type handlers
    // write it.
    Panel[1] = StatusBar1->pridaj_datum(QStringLiteral(" Dátum "));
    Panel[2] = StatusBar1->pridaj_cas(QStringLiteral(" Čas "));
    Panel[3] = StatusBar1->pridaj_caps(QStringLiteral("Stav klávesy CAPS LOCK"));
    Panel[4] = StatusBar1->pridaj_num(QStringLiteral("Stav klávesy NUM LOCK"));
    Panel[5] = StatusBar1->pridaj_text(QString(), QStringLiteral("Počet znakov ktoré možno ešte zadať"));
    Panel[6] = StatusBar1->pridaj_text(QStringLiteral("Vstup údajov právneho stavu"), QStringLiteral("Informačný text"),
                                       true);
    // The date, time, key and counter panels are at least 70 pixels wide and centred; the
    // information panel keeps its own width.
    for (int i = 1; i <= 5; ++i) {
        Panel[i]->setMinimumWidth(70);
        Panel[i]->setAlignment(Qt::AlignCenter);
    }
    // Placed along the bottom 24 pixels, using the fixed height set at the start.
    StatusBar1->setGeometry(0, height() - 24, width(), 24);
}

// Each block is laid out from its own row in twips (d, n, p, k, s): captions sit 250 above their
// fields and block headings 500 above.
void Form14::vytvor_polia() {
    const QString tip_druh = QStringLiteral(" Vyberte druh pozemku ");
    const QString tip_kod = QStringLiteral(" Vyberte alebo zadajte podkultúru alebo kód  ");
    const QString tip_plny = QStringLiteral(" Zobraziť kompletný text ");
    const QIcon plny = obrazok(QStringLiteral("i"), QColor(0, 70, 170));
    const QIcon schranka = obrazok(QStringLiteral("▤"), QColor(160, 110, 40));

    // Former state.
    const int d = 5840;
    popis(this, QStringLiteral("Doterajší stav :"), tw(120, d - 500, 2000, 240), true);
    // Its text names the document of the current kind and is set by prepni_druh.
    Label2 = popis(this, QString(), tw(120, d - 250, 1100, 240));
    Label2->setObjectName(QStringLiteral("Label2"));
    Text[1] = pole(this, QStringLiteral("Text1"), tw(120, d, 900, 315),
                   QStringLiteral(" Zadajte číslo právneho dokladu (viac položiek oddeľte \";\" ) "));
    popis(this, QStringLiteral("Parcela :"), tw(1300, d - 250, 1100, 240));
    // The limit of 9 on both parcel fields is replaced by prepni_druh with the kind's parcel
    // length.
    Text[2] = pole(this, QStringLiteral("Text2"), tw(1300, d, 1200, 315), QStringLiteral(" Zadajte  parcelné číslo "), 9);
    Label4 = popis(this, QStringLiteral("Diel :"), tw(3000, d - 250, 600, 240));
    Label4->setObjectName(QStringLiteral("Label4"));
    Text[3] = pole(this, QStringLiteral("Text3"), tw(3000, d, 495, 315),
                   QStringLiteral(" Zadajte číslo dielu u dielčích parciel s LV "), 1);
    popis(this, QStringLiteral("Výmera : (m2)"), tw(3600, d - 250, 1200, 240));
    Text[4] = pole(this, QStringLiteral("Text4"), tw(3600, d, 1000, 315),
                   QStringLiteral(" Zadajte výmeru parcely v m2 (pri výmere v siahach stlačte \"S\")"), 8);
    popis(this, QStringLiteral("Druh pozemku, kódy :"), tw(4800, d - 250, 2400, 240));
    Combo[1] = zoznam(this, QStringLiteral("Combo1"), tw(4800, d, 1700, 315), tip_druh, false);
    Combo[2] = zoznam(this, QStringLiteral("Combo2"), tw(6550, d, 1500, 315), tip_kod, true);
    Image[1] = obrazok_label(this, QStringLiteral("Image1"), plny, tip_plny, tw(8080, d + 30, 240, 240));
    Combo[6] = zoznam(this, QStringLiteral("Combo6"), tw(8350, d, 1000, 315), tip_kod, true);
    Image[2] = obrazok_label(this, QStringLiteral("Image2"), plny, tip_plny, tw(9380, d + 30, 240, 240));
    Image[3] = obrazok_label(this, QStringLiteral("Image3"), schranka, QStringLiteral(" Schránka DP "),
                             tw(9660, d + 15, 285, 285));

    // New state.
    const int n = 6740;
    popis(this, QStringLiteral("Nový stav  :"), tw(120, n - 500, 2000, 240), true);
    popis(this, QStringLiteral("Parcela :"), tw(1300, n - 250, 1100, 240));
    Text[5] = pole(this, QStringLiteral("Text5"), tw(1300, n, 1200, 315),
                   QStringLiteral(" Zadajte parcelné číslo nového stavu "), 9);
    popis(this, QStringLiteral("Výmera : (m2)"), tw(3600, n - 250, 1200, 240));
    Text[6] = pole(this, QStringLiteral("Text6"), tw(3600, n, 1000, 315),
                   QStringLiteral(" Zadajte výmeru zbytkovej parcely "), 8);
    Combo[3] = zoznam(this, QStringLiteral("Combo3"), tw(4800, n, 1700, 315), tip_druh, false);
    Combo[4] = zoznam(this, QStringLiteral("Combo4"), tw(6550, n, 1500, 315), tip_kod, true);
    Image[5] = obrazok_label(this, QStringLiteral("Image5"), plny, tip_plny, tw(8080, n + 30, 240, 240));
    Combo[7] = zoznam(this, QStringLiteral("Combo7"), tw(8350, n, 1000, 315), tip_kod, true);
    Image[6] = obrazok_label(this, QStringLiteral("Image6"), plny, tip_plny, tw(9380, n + 30, 240, 240));
    Image[4] = obrazok_label(this, QStringLiteral("Image4"), schranka, QStringLiteral(" Schránka DP "),
                             tw(9660, n + 15, 285, 285));
    // The dropped-down lists of the four code fields are at least 250 pixels wide, wider than the
    // fields themselves.
    for (int i : {2, 4, 6, 7}) Combo[i]->view()->setMinimumWidth(250);

    // Parts.
    const int p = 7690;
    popis(this, QStringLiteral("Diely :"), tw(120, p - 500, 2000, 240), true);
    popis(this, QStringLiteral("Diel :"), tw(1300, p - 250, 700, 240));
    Text[9] = pole(this, QStringLiteral("Text9"), tw(1300, p, 700, 315), QStringLiteral(" Zadajte číslo dielu "), 4);
    popis(this, QStringLiteral("k parc. č. :"), tw(2600, p - 250, 1100, 240));
    Text[10] = pole(this, QStringLiteral("Text10"), tw(2600, p, 1100, 315),
                    QStringLiteral(" Zadajte parcelné číslo  ku ktorému odchádza diel "), 9);
    Text[11] = pole(this, QStringLiteral("Text11"), tw(4300, p, 1000, 315), QStringLiteral(" Zadajte výmeru dielu "), 8);
    popis(this, QStringLiteral("m2"), tw(5330, p + 30, 300, 240));

    // Cadastral territory of origin.
    const int k = 8300;
    popis(this, QStringLiteral("Pôvodné katastrálne územie : "), tw(120, k + 30, 2400, 240));
    Text[14] = pole(this, QStringLiteral("Text14"), tw(2550, k, 3000, 315),
                    QStringLiteral(" Zadajte názov pôvodného katastrálneho územia "), 30);
    Text[26] = pole(this, QStringLiteral("Text26"), tw(5600, k, 400, 315),
                    QStringLiteral(" Zadajte číslo pôvodného katastrálneho územia pre XML "), 2);

    // Totals.
    const int s = 8850;
    popis(this, QStringLiteral("Spolu :"), tw(120, s + 30, 1100, 240), true);
    Text[22] = suma(this, QStringLiteral("Text22"), tw(1300, s, 1300, 315), QStringLiteral(" Súčet výmer "));
    Text[8] = suma(this, QStringLiteral("Text8"), tw(2700, s, 1500, 315),
                   QStringLiteral(" Súčet výmer zbytkových parciel v novom stave "));
    Text[12] = suma(this, QStringLiteral("Text12"), tw(4300, s, 1500, 315), QStringLiteral(" Súčet výmer dielov "));
    Text[23] = suma(this, QStringLiteral("Text23"), tw(5900, s, 1300, 315),
                    QStringLiteral(" Súčet výmer dielov a parciel nového stavu "));
    // The difference box starts hidden; obnova_tabulky shows it when the totals call for it.
    Frame[5] = ram(this, QStringLiteral("Frame5"), QString(), tw(7300, s - 60, 3300, 435));
    Frame[5]->setToolTip(QStringLiteral("Rozdiel medzi súčtom výmer parciel doterajšieho a nového stavu"));
    popis(Frame[5], QStringLiteral("Rozdiel :"), tw(60, 90, 800, 240));
    Text[24] = suma(Frame[5], QStringLiteral("Text24"), tw(900, 60, 1700, 315), QString());
    popis(Frame[5], QStringLiteral("m2"), tw(2700, 90, 300, 240));
    Frame[5]->hide();

    // The parts grid.
    MSFlexGrid2.setCols(4);
    MSFlexGrid2.setFixedCols(0);
    MSFlexGrid2.setRows(5);
    MSFlexGrid2.setFixedRows(2);
    MSFlexGrid2_view = new GridView(this);
    MSFlexGrid2_view->setObjectName(QStringLiteral("MSFlexGrid2"));
    MSFlexGrid2_view->setGrid(&MSFlexGrid2);
    MSFlexGrid2_view->setGeometry(tw(10800, 4080, 3915, 4095));
    MSFlexGrid2_view->setToolTip(QStringLiteral(" Zoznam dielov "));

    // The editable fields take the edit background colour from the settings.
    for (int i : {1, 2, 3, 4, 5, 6, 9, 10, 11, 14, 26})
        udalosti::PodkladPriUprave(Text[i], ctx.nastavenia.nast_farba_podklad);
    // The document, parcel and territory fields refuse the characters listed in kZnakyZaznamu.
    for (int i : {1, 2, 5, 10, 14}) udalosti::ZakazaneZnaky(Text[i], udalosti::kZnakyZaznamu, ctx.spravy());
    // Number fields take digits only (wired after the typing limits, so a
    // digit past an area's limit is told the largest area). The key S of the
    // former area, which opens the fathoms, is taken before this refusal.
    static const CiselnePole kPoleKu{QStringLiteral("Číslo pôvodného k.ú."), false};
    // Each field number is paired with its number rule; each check copies its rule, so the lambda
    // holds it by value.
    const std::pair<int, const CiselnePole*> ciselne[] = {{3, &kPoleDielu},       {4, &kPoleVymeryDot},
                                                          {6, &kPoleVymeryNov},   {9, &kPoleCislaDielu},
                                                          {11, &kPoleVymeryDielu}, {26, &kPoleKu}};
    for (const auto& [i, cislo] : ciselne)
        udalosti::ZakazaneZnaky(Text[i], ctx.spravy(),
                                [c = *cislo](const QString& t) { return odmietnutie_cisla(c, t); });
    // The code lists refuse the same characters as the row's text fields and take the edit
    // background too.
    for (int i : {2, 4, 6, 7}) {
        udalosti::ZakazaneZnaky(Combo[i], udalosti::kZnakyZaznamu, ctx.spravy());
        udalosti::PodkladPriUprave(Combo[i], ctx.nastavenia.nast_farba_podklad);
    }
    // Entering a code list reloads its entries for the land type chosen (see vstup_do_kodu).
    udalosti::GotFocusOdPouzivatela(Combo[2], [this] { Combo2_GotFocus(); });
    udalosti::GotFocusOdPouzivatela(Combo[4], [this] { Combo4_GotFocus(); });
}

void Form14::vytvor_tlacidla() {
    struct Tlacidlo {
        int cislo;
        const char* text;
        const char* tip;
        int x, y, w, h;
    };
    // cislo is the button's number in Command; x, y, w and h are in twips.
    const Tlacidlo tlacidla[] = {
        {2, "&Uložiť záznam", " Uloženie údajov právneho stavu ", 120, 9300, 1450, 420},
        {3, "N&ový záznam", " Založenie nového záznamu ", 1650, 9300, 1450, 420},
        {8, "&Vložiť záznam", " Vloženie čistého záznamu za označený záznam tabuľky ", 3180, 9300, 1450, 420},
        {6, "&Zrušiť záznam", " Zrušenie v tabuľke označeného záznamu ", 4710, 9300, 1450, 420},
        {1, "Uložiť d&iel", " Uloženie údajov dielu ", 6150, 7640, 1350, 400},
        {12, "Edi&tovať diel", " Úprava hodnôt zvoleného dielu ", 7580, 7640, 1400, 400},
        {7, "Zru&šiť diel", " Zrušenie označeného dielu", 9060, 7640, 1350, 400},
        {5, "&Kontrola údajov", " Kontrola zadaných údajov ", 10800, 9300, 1900, 420},
        {4, "&Návrat", " Návrat do hlavného okna ", 12800, 9300, 1900, 420},
    };
    for (const Tlacidlo& t : tlacidla)
        Command[t.cislo] = tlacidlo(this, QStringLiteral("Command%1").arg(t.cislo), QString::fromUtf8(t.text),
                                    QString::fromUtf8(t.tip), tw(t.x, t.y, t.w, t.h));
    Command[5]->setIcon(obrazok(QStringLiteral("✓"), QColor(0, 120, 0)));
    Command[4]->setIcon(obrazok(QStringLiteral("←"), QColor(0, 70, 170)));

    struct Obrazkove {
        int cislo;
        const char* znak;
        QColor farba;
        const char* tip;
        int x, y;
    };
    const QColor zelena(0, 120, 0), modra(0, 70, 170), hneda(160, 110, 40), cervena(190, 40, 40), siva(90, 90, 90);
    // Picture buttons: a sign on a coloured tile with a tooltip, and no text.
    const Obrazkove obrazkove_tlacidla[] = {
        {9, "▼", modra, " Uloženie súboru ", 6400, 9300},
        {10, "I", modra, " Prevziať údaje z databáz ISKN ", 7600, 8270},
        {11, "K", zelena, " Prevziať  údaje parciel na LV z KN stavu ", 8000, 8270},
        {13, "E", siva, " Parcela na LV \"E\" + Pkn. parcela  ", 6200, 8270},
        {44, "C", siva, " Parcela na LV \"C\" + Pkn. parcela ", 6600, 8270},
        {41, "H", siva, "Pozemnoknižná parcela + parcela na \"hluchom LV\" ", 7000, 8270},
        {46, "↓", zelena, " Prevziať parcelné číslo z doterajšieho stavu ", 900, 6710},
        {22, "×", cervena, " Vymazanie údajov doterajšieho stavu ", 2550, 5810},
        {23, "×", cervena, " Vymazanie údajov nového stavu ", 2550, 6710},
        {24, "↓", hneda, " Uloženie druhu pozemku (kódov) do schránky  ", 10000, 5810},
        {20, "↑", hneda, " Prevzatie údajov zo schránky ", 10400, 5810},
        {25, "↓", hneda, " Uloženie druhu pozemku (kódov) do schránky ", 10000, 6710},
        {19, "↑", hneda, " Prevzatie údajov zo schránky ", 10400, 6710},
        {21, "≡", modra, " Zoznam parciel nového stavu KN ", 3750, 7660},
        {26, "≡", modra, " Zoznam nepoužitých dielov ", 2050, 7660},
        {27, "≡", modra, " Predvolené texty ", 1030, 5840},
        {40, "#", modra, "", 5700, 7660},
    };
    for (const Obrazkove& o : obrazkove_tlacidla) {
        // Command27 (default texts) is smaller, 255 by 315 twips, and sits beside Text1 at its
        // height; the rest are 360-twip squares.
        const bool male = o.cislo == 27;
        Command[o.cislo] = obrazkove(this, QStringLiteral("Command%1").arg(o.cislo),
                                     obrazok(QString::fromUtf8(o.znak), o.farba), QString::fromUtf8(o.tip),
                                     tw(o.x, o.y, male ? 255 : 360, male ? 315 : 360));
    }
    udalosti::Click(Command[5], [this] { Command5_Click(); });
    // Back unloads the window; Form_QueryUnload may cancel that by asking about unsaved fields.
    connect(Command[4], &QPushButton::clicked, this, udalosti::chranene(this, [this] { Unload(); }));
    // An access key gives the button the focus first, so the field left
    // checks itself before.
    for (auto& [cislo, b] : Command) b->installEventFilter(this);
}

void Form14::vytvor_ramy() {
    // The take-over list.
    Frame[4] = ram(this, QStringLiteral("Frame4"), QStringLiteral(" Zoznam parciel prevzatých z ISKN a KN"),
                   tw(120, 4670, 10575, 3500));
    // The take-over list has six columns, one per cell of a take-over, and one heading row.
    MSFlexGrid3.setCols(6);
    MSFlexGrid3.setRows(1);
    MSFlexGrid3.setFixedRows(1);
    MSFlexGrid3.setFixedCols(0);
    MSFlexGrid3_view = new GridView(Frame[4]);
    MSFlexGrid3_view->setObjectName(QStringLiteral("MSFlexGrid3"));
    MSFlexGrid3_view->setGrid(&MSFlexGrid3);
    MSFlexGrid3_view->setGeometry(tw(120, 300, 10335, 2600));
    // Check1 decides whether a take-over from ISKN fills the remaining parcel too.
    Check1 = new QCheckBox(QStringLiteral(" doplniť aj do nového stavu "), Frame[4]);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(tw(120, 3000, 3000, 315));
    Command[16] = tlacidlo(Frame[4], QStringLiteral("Command16"), QStringLiteral("&Prevziať parcelu"), QString(),
                           tw(4000, 2960, 1900, 400));
    Command[17] = tlacidlo(Frame[4], QStringLiteral("Command17"), QStringLiteral("Pr&evziať všetky"), QString(),
                           tw(6000, 2960, 1900, 400));
    Command[18] = tlacidlo(Frame[4], QStringLiteral("Command18"), QStringLiteral("Konie&c"), QString(),
                           tw(8000, 2960, 1900, 400));
    // Konie&c only hides the panel.
    connect(Command[18], &QPushButton::clicked, Frame[4], &QWidget::hide);

    // Land-book data of LV "E".
    Frame[2] = ram(this, QStringLiteral("Frame2"), QStringLiteral(" Pozemnoknižné údaje "), tw(4080, 5520, 3300, 1300));
    popis(Frame[2], QStringLiteral("Zadajte pozemnoknižné údaje"), tw(120, 250, 3000, 240));
    popis(Frame[2], QStringLiteral("Pk.vložka :"), tw(120, 560, 1200, 240));
    Text[7] = pole(Frame[2], QStringLiteral("Text7"), tw(120, 820, 900, 315), QString(), 6);
    popis(Frame[2], QStringLiteral("Parcelné číslo :"), tw(1100, 560, 1300, 240));
    Text[13] = pole(Frame[2], QStringLiteral("Text13"), tw(1100, 820, 1200, 315), QString(), 9);
    Command[14] = tlacidlo(Frame[2], QStringLiteral("Command14"), QStringLiteral("Ok"), QString(), tw(2400, 800, 700, 360));

    // Fathoms into square metres.
    Frame[3] = ram(this, QStringLiteral("Frame3"), QStringLiteral(" Prevod  siahy - m2 "), tw(3840, 5500, 3600, 1100));
    popis(Frame[3], QStringLiteral("Zadajte výmeru v jutrách a siahach :"), tw(120, 260, 3300, 240));
    Text[15] = pole(Frame[3], QStringLiteral("Text15"), tw(120, 580, 700, 315), QStringLiteral(" Zadajte výmeru v k.j. "), 5);
    popis(Frame[3], QStringLiteral("k.j."), tw(850, 610, 350, 240));
    Text[16] = pole(Frame[3], QStringLiteral("Text16"), tw(1250, 580, 700, 315), QStringLiteral(" Zadajte výmeru v  š.s. "), 4);
    // The fathom fields take digits only, each field under its own rule.
    static const CiselnePole kPoleJutier{QStringLiteral("Výmera v k.j."), false};
    static const CiselnePole kPoleSiah{QStringLiteral("Výmera v š.s."), false};
    for (const auto& [i, cislo] : {std::pair{15, &kPoleJutier}, std::pair{16, &kPoleSiah}})
        udalosti::ZakazaneZnaky(Text[i], ctx.spravy(),
                                [c = *cislo](const QString& t) { return odmietnutie_cisla(c, t); });
    popis(Frame[3], QStringLiteral("š.s."), tw(1980, 610, 350, 240));
    Command[15] = tlacidlo(Frame[3], QStringLiteral("Command15"), QStringLiteral("Ok"), QStringLiteral(" Prevod na m2 "),
                           tw(2700, 560, 700, 360));

    // The full text of a code.
    Frame[6] = ram(this, QStringLiteral("Frame6"), QString(), tw(120, 5400, 10575, 900));
    // Shows the full text of a use code or building code, read-only; Image7 closes the panel.
    Text[18] = pole(Frame[6], QStringLiteral("Text18"), tw(60, 60, 10100, 780), QString());
    Text[18]->setReadOnly(true);
    Image[7] = obrazok_label(Frame[6], QStringLiteral("Image7"), obrazok(QStringLiteral("×"), QColor(190, 40, 40)),
                             QString(), tw(10220, 60, 285, 285));

    // Pick lists.
    const auto zoznam_ram = [this](int cislo, QListWidget*& l, const QString& meno, QRect r) {
        Frame[cislo] = ram(this, QStringLiteral("Frame%1").arg(cislo), QString(), r);
        l = new QListWidget(Frame[cislo]);
        l->setObjectName(meno);
        l->setGeometry(3, 3, r.width() - 6, r.height() - 6);
    };
    zoznam_ram(7, List1, QStringLiteral("List1"), tw(3840, 5280, 1500, 2000));
    zoznam_ram(8, List2, QStringLiteral("List2"), tw(2280, 4680, 1200, 2000));
    zoznam_ram(9, List3, QStringLiteral("List3"), tw(1440, 5880, 1500, 900));
    List3->addItems({QStringLiteral("Prídel"), QStringLiteral("Neknih.")});

    // The digit pad writing into the part's area.
    Frame[10] = ram(this, QStringLiteral("Frame10"), QString(), tw(5520, 5340, 1500, 2000));
    // Twelve keys, three to a row: key i stands in column i % 3 and row i / 3, so "0" (i = 9) is
    // at the left of the fourth row. They are Command28 to Command39.
    const char* const klavesy[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "/", "C"};
    for (int i = 0; i < 12; ++i)
        Command[28 + i] = tlacidlo(Frame[10], QStringLiteral("Command%1").arg(28 + i), QString::fromLatin1(klavesy[i]),
                                   QString(), tw(60 + (i % 3) * 460, 60 + (i / 3) * 470, 440, 450));

    // "Hluché" LV numbers.
    Frame[11] = ram(this, QStringLiteral("Frame11"), QStringLiteral("Číslo LV "), tw(3480, 5520, 3300, 1200));
    popis(Frame[11], QStringLiteral("Zadajte číslo LV :"), tw(120, 300, 1500, 240));
    Text[19] = pole(Frame[11], QStringLiteral("Text19"), tw(1650, 270, 900, 315),
                    QStringLiteral("Zadajte číslo LV (položky oddeľte \";\")"), 6);
    popis(Frame[11], QStringLiteral("( tzv. \"hluché\"  LV )"), tw(120, 700, 2000, 240));
    Command[42] = tlacidlo(Frame[11], QStringLiteral("Command42"), QStringLiteral("OK"), QString(), tw(2650, 660, 550, 360));

    // House number.
    Frame[12] = ram(this, QStringLiteral("Frame12"), QString(), tw(4680, 5280, 3000, 900));
    popis(Frame[12], QStringLiteral("Zadajte súpisné číslo stavby"), tw(120, 90, 2700, 240));
    Text[20] = pole(Frame[12], QStringLiteral("Text20"), tw(120, 420, 1200, 315), QString(), 6);
    Command[43] = tlacidlo(Frame[12], QStringLiteral("Command43"), QStringLiteral("OK"), QString(), tw(1500, 400, 600, 360));

    // Land-book data of LV "C".
    Frame[13] = ram(this, QStringLiteral("Frame13"), QString(), tw(1680, 5400, 3600, 1300));
    popis(Frame[13], QStringLiteral("Zadajte pozemnoknižné údaje"), tw(120, 90, 3000, 240));
    popis(Frame[13], QStringLiteral("Pkn. vložka :"), tw(120, 420, 1400, 240));
    Text[21] = pole(Frame[13], QStringLiteral("Text21"), tw(1600, 390, 900, 315), QString(), 6);
    popis(Frame[13], QStringLiteral("Parcelné číslo :"), tw(120, 820, 1400, 240));
    Text[25] = pole(Frame[13], QStringLiteral("Text25"), tw(1600, 790, 1200, 315), QString(), 9);
    Command[45] = tlacidlo(Frame[13], QStringLiteral("Command45"), QStringLiteral("Ok"), QString(), tw(2900, 770, 600, 360));

    // Every panel starts hidden; Frame5 was already hidden with the totals.
    for (int i : {2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13}) Frame[i]->hide();
}

void Form14::Form_Load() {
    // Steps 1 and 2 (list widths, pictures) are done as the controls are made.
    for (int i : {4, 2, 6, 7, 3}) Frame[i]->raise();
    Frame[4]->hide();
    Combo5->clear();
    Combo5->addItems(polozky_mapovania());
    QStringList druhy;
    // The eleven land-type names from index 1 feed both land-type lists.
    for (int i = 1; i <= 11; ++i) druhy << ctx.kody.kod_nazvy_druhov_pozemkov[i];
    napln(Combo[1], druhy);
    napln(Combo[3], druhy);
    // The full code texts and the code lists are loaded once for each load.
    const ZoznamyOkna z = nacitaj_zoznamy_okna(ctx);
    plne_kody_dp = z.plne_kody_dp;
    plne_kody_stavieb = z.plne_kody_stavieb;
    kody_dp = z.kody_dp;
    // The land-type clipboard starts empty.
    schranka_dp_druh = 0;
    schranka_dp_vyuzitie.clear();
    schranka_dp_stavba.clear();
    schranka_ulozena = false;
    // The part fields start empty, before any activation.
    diel_nacitany = stav_dielu();
}

void Form14::Form_Activate() {
    // 1. The kind used last.
    const int16_t posledny = ctx.program.ps_typ_aktualny;
    // A kind with properties switches to its own option; any other kind from 40 up is a mapping
    // kind and takes option 4.
    if (const VlastnostiDruhu* d = vlastnosti_druhu(posledny)) prepni_druh(d->moznost);
    else if (posledny >= 40) prepni_druh(4);
    // 2 to 4.
    ps_horny_riadok = 2;
    diely.diely_horny_riadok = 2;
    diely.vybrany_diel = 1;
    diely.vybrany_diel_riadok = 1;
    diely.diel_riadok_oznaceny = 1;
    // edituj_udaje below sets the kind from the current row when that row's kind is 0 to 3 or 40
    // to 43.
    ctx.program.ps_typ_aktualny = ps_typ_lv_c;
    Statement& v = ctx.vykaz;
    // The table holds at least one row, and the last row becomes current.
    if (v.ps.pocet() <= 0) v.ps.nastav_pocet(1);
    v.ps.aktualny = v.ps.pocet();
    // 5. The grids and the totals.
    MSFlexGrid2.setRows(5);
    definicia_tabulky();
    spocitaj_diely();
    obnova_tabulky();
    // 6 to 8.
    edituj_udaje();
    // These override the buttons that prepni_druh set: option 3 allows only the KN take-over, and
    // option 2 allows the ISKN one too.
    if (Option[3]->isChecked()) {
        Command[10]->setEnabled(false);
        Command[11]->setEnabled(true);
    }
    if (Option[2]->isChecked()) Command[10]->setEnabled(true);
    // Insert starts disabled because the last row is current; MSFlexGrid1_Click enables it on any
    // other row.
    Command[8]->setEnabled(false);
    Text[1]->setFocus();
    // 9.
    for (int i : {22, 23, 24, 19, 20}) Command[i]->setVisible(true);
    // 10 and 11.
    if (v.vykaz_typ == 6) {
        Text[9]->setEnabled(false);
        Text[9]->setText(QStringLiteral("celá"));
    } else {
        Text[9]->setEnabled(true);
        Text[9]->clear();
    }
    if (v.vykaz_typ == 7) {
        Text[10]->setEnabled(false);
        Text[10]->clear();
    } else {
        Text[10]->setEnabled(true);
    }
    // The snapshot is taken after these changes, so "celá" or the cleared texts do not count as
    // typed.
    diel_nacitany = stav_dielu();
}

void Form14::Form_Unload(bool&) {
    // "&Návrat" and the close box alike: a pending row still empty is dropped.
    Frame[2]->hide();
    navrat_ps(ctx.vykaz);
    // The main window is shown again when it is registered.
    if (Form01* f = forms.find<Form01>()) f->Show();
}

void Form14::definicia_tabulky() { definicia_tabulky_ps(MSFlexGrid1); }

// For kinds with zmena_textu, the part field narrows, moves right and takes one character; its
// label moves with it.
void Form14::zmena_textu() {
    Text[3]->setGeometry(tw(3120, 5840, 375, 315));
    nastav_limit(Text[3], 1);
    Label4->setText(QStringLiteral("Diel :"));
    Label4->move(twips_na_pixely(3120), Label4->y());
}

void Form14::Option_Click(int moznost) {
    // A switch empties the land types and codes. Typed ones are asked about
    // first, with the row as it stood before the click (its kind too), so
    // that "Áno" saves that row; "Zrušiť" and a refused save keep the kind.
    // An access key gave the option the focus before its click.
    const QPointer<QWidget> pred_klavesou =
        volba_klavesou_ == Option[static_cast<size_t>(moznost)] ? fokus_pred_klavesou_ : nullptr;
    volba_klavesou_ = nullptr;
    fokus_pred_klavesou_ = nullptr;
    if (kody_napisane()) {
        // Command2_Click reads the checked option into the saved row, so the former option is
        // checked again before the question. na_volbe is taken first, while the focus is still
        // where the click left it.
        QRadioButton* predtym = Option[static_cast<size_t>(zvolena_moznost)];
        const bool na_volbe = std::find(Option.begin() + 1, Option.end(), QApplication::focusWidget()) != Option.end();
        predtym->setChecked(true);
        if (!opustenie_poli(true, true, false)) {
            // The focus goes back, once the key is done, to the field the
            // access key was pressed in (its text selected, so that typing
            // replaces it, as after a refusal), or to the option the arrows
            // left (they move the focus after the click).
            if (pred_klavesou) okno::vrat_fokus(pred_klavesou, true);
            else if (na_volbe) okno::fokus(predtym);
            return;
        }
    }
    // No typed codes, or the row was saved or dropped: the kind switches.
    prepni_druh(moznost);
}

// A number whose kind has no properties changes nothing.
void Form14::prepni_druh(int moznost) {
    const int16_t typ = druh_moznosti(moznost);
    const VlastnostiDruhu* d = vlastnosti_druhu(typ);
    if (!d) return;
    Option[moznost]->setChecked(true);
    zvolena_moznost = moznost;
    // 1 to 7.
    for (int i : {2, 4}) nastav_limit(Combo[i], d->limit_vyuzitie);
    for (int i : {6, 7}) nastav_limit(Combo[i], d->limit_stavby);
    Frame[4]->hide();
    if (d->zmena_textu) zmena_textu();
    nastav_limit(Text[2], d->dlzka_parcely);
    nastav_limit(Text[5], d->dlzka_parcely);
    int16_t novy = typ;
    Combo5->setEnabled(d->combo5);
    // Kinds with a mapping list start at its first entry, which is kind 40.
    if (d->combo5) {
        Combo5->setCurrentIndex(0);
        novy = static_cast<int16_t>(40 + Combo5->currentIndex());
    }
    ctx.program.ps_typ_aktualny = novy;
    Command[11]->setEnabled(d->command11);
    Command[13]->setEnabled(d->command13);
    Command[41]->setEnabled(d->command41);
    Command[44]->setEnabled(d->command44);
    Label2->setText(QString::fromUtf8(d->label2));
    // 8. The code lists and their typed texts, then the land types.
    for (int i : {2, 4, 6, 7}) {
        Combo[i]->clear();
        Combo[i]->clearEditText();
    }
    // Kinds without building codes leave both building lists open for typing; kinds with them
    // reload them below.
    if (!d->kody_stavieb) {
        Combo[6]->setEnabled(true);
        Combo[7]->setEnabled(true);
    }
    Combo[1]->clear();
    Combo[3]->clear();
    // Without the land types of the kind, both land-type lists stay empty and Command10 keeps its
    // state.
    const std::optional<QStringList> druhy = druhy_pozemkov_druhu(ctx, typ);
    if (!druhy) return;  // reported; the focus stays
    napln(Combo[1], *druhy);
    napln(Combo[3], *druhy);
    if (d->kody_stavieb) Nacitaj_kody_stavby();
    // 9.
    Command[10]->setEnabled(d->command10);
    Text[1]->setFocus();
}

void Form14::Nacitaj_kody_stavby() {
    Combo[6]->clear();
    Combo[7]->clear();
    const QStringList kody = nacitaj_kody_stavby(ctx);
    Combo[7]->addItems(kody);
    Combo[6]->addItems(kody);
    Combo[6]->setCurrentIndex(-1);
    Combo[7]->setCurrentIndex(-1);
    Combo[6]->clearEditText();
    Combo[7]->clearEditText();
}

void Form14::Combo5_Click() {
    const int i = Combo5->currentIndex();
    if (i >= 0 && i <= 3) ctx.program.ps_typ_aktualny = static_cast<int16_t>(40 + i);
    Text[1]->setFocus();
}

void Form14::vyber_druh(QComboBox* c, const QString& text) {
    // The item equal to the text, none without one.
    c->setCurrentIndex(c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void Form14::edituj_udaje() {
    Statement& v = ctx.vykaz;
    const int r = v.ps.aktualny;
    // With no current row, or one past the table, the fields and their snapshot stay as they are.
    if (r <= 0 || r > v.ps.pocet()) return;
    const PsRiadok& z = v.ps[r];
    if (z.ps_typ >= 0 && z.ps_typ <= 3) {
        // prepni_druh empties the lists and sets its own kind, so the row's kind is set again
        // after it and the codes are written only below.
        prepni_druh(vlastnosti_druhu(z.ps_typ)->moznost);
        ctx.program.ps_typ_aktualny = z.ps_typ;
    }
    Text[1]->setText(z.ps_vlozka_lv);
    Text[2]->setText(z.ps_parcela_dot);
    Text[4]->setText(z.ps_vymera_dot);
    Text[5]->setText(z.ps_parcela_nov);
    Text[6]->setText(z.ps_vymera_nov);
    Text[3]->setText(z.ps_diel);
    // The stored territory holds the name and the number together; they go to Text14 and Text26.
    const auto [ku, ku_cislo] = rozdel_povodne_ku(z.ps_povodne_ku);
    Text[14]->setText(ku);
    Text[26]->setText(ku_cislo);
    // Mapping kinds 40 to 43 switch to option 4 and choose mapping entry kind − 40; kind 42
    // chooses entry 2.
    if (z.ps_typ >= 40 && z.ps_typ <= 43) {
        prepni_druh(4);
        ctx.program.ps_typ_aktualny = z.ps_typ;
        Combo5->setCurrentIndex(z.ps_typ - 40);
    }
    vyber_druh(Combo[1], z.ps_druh_dot);
    // A stored code holds the use code and the building code, which go to the two lists of each
    // state.
    const auto [vyuz_dot, stavba_dot] = rozdel_kody(z.ps_vyuzitie_dot);
    Combo[2]->setEditText(vyuz_dot);
    Combo[6]->setEditText(stavba_dot);
    vyber_druh(Combo[3], z.ps_druh_nov);
    const auto [vyuz_nov, stavba_nov] = rozdel_kody(z.ps_vyuzitie_nov);
    Combo[4]->setEditText(vyuz_nov);
    Combo[7]->setEditText(stavba_nov);
    // A snapshot of the row as loaded, the base of the unsaved-change questions.
    polia_nacitane = stav_poli();
}

namespace {
// The land types and codes stand in the row's field texts after the eight
// fields before them.
constexpr int kPrvyKod = 8;
}  // namespace

QStringList Form14::texty_kodov() const {
    // Land type, use code and building code of the former state, then of the new state; they fill
    // positions kPrvyKod to kPrvyKod + 5 of stav_poli.
    return okno::texty_poli({Combo.at(1), Combo.at(2), Combo.at(6), Combo.at(3), Combo.at(4), Combo.at(7)});
}

QStringList Form14::stav_poli() const {
    // Eight field texts, the six code texts, then the mapping list and the five options, so a kind
    // switch counts as a change too.
    return okno::texty_poli({Text.at(1), Text.at(2), Text.at(3), Text.at(4), Text.at(5), Text.at(6), Text.at(14),
                             Text.at(26)}) +
           texty_kodov() + okno::texty_poli({Combo5, Option[1], Option[2], Option[3], Option[4], Option[5]});
}

// Only texts typed into a land-type or code list count: they must be non-empty and unlike the
// loaded value at the same place. Example: a loaded use code "5" now reading "7" counts; one now
// empty does not.
bool Form14::kody_napisane() const {
    const QStringList kody = texty_kodov();
    for (int i = 0; i < kody.size(); ++i)
        if (!kody[i].isEmpty() && kody[i] != polia_nacitane.value(kPrvyKod + i)) return true;
    return false;
}


void Form14::vypln(const std::function<void()>& f) {
    okno::vypln_programom(polia_nacitane, [this] { return stav_poli(); }, f);
}

// The three fields of the part being entered; diel_nacitany holds their state as last loaded.
QStringList Form14::stav_dielu() const { return okno::texty_poli({Text.at(9), Text.at(10), Text.at(11)}); }

bool Form14::opustenie_poli(bool vyber, bool riadok, bool diel) {
    const Statement& v = ctx.vykaz;
    // The row question comes only when a current row exists and its fields differ from the
    // snapshot; its save is Command2_Click, whose false stops the leave. With diel set, the part
    // fields are compared with diel_nacitany too and saved through Command1_Click; vyber only
    // picks the wording.
    const bool je_riadok = v.ps.aktualny >= 1 && v.ps.aktualny <= v.ps.pocet();
    if (riadok && !okno::odchod_s_otazkou(ctx.spravy(), je_riadok && stav_poli() != polia_nacitane,
                                          vyber ? kOtazkaNeulozenehoZaznamuPriVybere : kOtazkaNeulozenehoZaznamu,
                                          [this] { return Command2_Click(); }))
        return false;
    return !diel ||
           okno::odchod_s_otazkou(ctx.spravy(), stav_dielu() != diel_nacitany,
                                  vyber ? kOtazkaNeulozenehoDieluPriVybere : kOtazkaNeulozenehoDielu,
                                  [this] { return Command1_Click(); });
}

void Form14::Form_QueryUnload(bool& cancel, int) {
    // "&Návrat" and the close box alike.
    cancel = !opustenie_poli(false);
}

void Form14::Combo2_GotFocus() { vstup_do_kodu(true); }
void Form14::Combo4_GotFocus() { vstup_do_kodu(false); }

// Reloads the use-code list of one state as the list is entered, keeping the text typed. Kind 3
// takes its codes from kody_dp by the land type's KN position and needs a land type chosen. Kinds
// 40 to 43 read a subculture file by land-type index. Other kinds only update the counter.
void Form14::vstup_do_kodu(bool dot) {
    QComboBox* kod = Combo[dot ? 2 : 4];
    QComboBox* druh = Combo[dot ? 1 : 3];
    QComboBox* stavba = Combo[dot ? 6 : 7];
    const int typ = ctx.program.ps_typ_aktualny;
    // Taken before any refill clears the list's text.
    const QString kept_trim = rt::Trim(kod->currentText());
    if (dot) kod->lineEdit()->setCursorPosition(0);
    else kod->lineEdit()->deselect();
    // Characters left: 5 for kind 3, 15 otherwise; kind 3 with "12" shows 3.
    Panel[5]->setText(rt::CStr((typ == 3 ? 5 : 15) - static_cast<int>(kod->currentText().size())));
    if (typ == 3) {
        const QString text = kod->currentText();
        if (druh->currentText().isEmpty()) {
            if (dot)
                ctx.spravy().msgbox(QStringLiteral("Vyberte druh pozemku pre doterajší stav."), Ikona::Informacia,
                                    kTitulokSprava);
            else
                ctx.spravy().msgbox(QStringLiteral("Vyberte druh pozemku."), Ikona::Kriticka, kTitulokSprava);
            // Once this arrival is done, so that the field loses its colour.
            okno::vrat_fokus(druh, true);
            return;
        }
        // The building code opens only for a land type that allows one; otherwise its text is
        // dropped.
        stavba->setEnabled(false);
        const int poz = pozicia_druhu_kn(druh->currentText());
        if (poz < 0) {
            ctx.spravy().msgbox(QStringLiteral("Neznámy druh pozemku !"), Ikona::Kriticka, kTitulokSprava);
            return;
        }
        if (otvara_kod_stavby(poz)) stavba->setEnabled(true);
        else stavba->clearEditText();
        kod->clear();
        kod->addItems(kody_vyuzitia_c(kody_dp, poz, ctx.nastavenia.nast_kodydp_kody, dot));
        kod->setCurrentIndex(-1);
        kod->setEditText(text);
        return;
    }
    if (typ < 40 || typ > 43) return;
    kod->clear();
    const int poz = druh->currentIndex();
    QString subor;
    if (dot) {
        // The former state with no land type uses file 0; an index above 9 leaves the list empty.
        if (poz > 9) return;
        subor = subor_podkultur(poz < 0 ? 0 : poz);
    } else {
        // The new state needs one of the first ten land types.
        if (poz < 0 || poz > 9) {
            ctx.spravy().msgbox(QStringLiteral(" Vyberte druh pozemku pre nový stav. "), Ikona::Informacia,
                                QStringLiteral("Správa:"));
            return;
        }
        subor = subor_podkultur(poz);
    }
    try {
        const std::optional<QStringList> riadky = nacitaj_podkultury(ctx, subor);
        if (!riadky) {
            ctx.spravy().msgbox(dot ? kSpravaPodkultury : QStringLiteral("Súbor s podkultúrami nebol nájdený !"),
                                Ikona::Kriticka, kTitulokSprava);
            return;
        }
        kod->addItems(*riadky);
        kod->setCurrentIndex(-1);
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(dot ? QStringLiteral(" Neznáma chyba č. : ") + rt::Str(e.cislo()) +
                                      QStringLiteral(" - kontaktujte prosím autora programu ")
                                : QStringLiteral("Neznáma chyba č. : ") + rt::Str(e.cislo()) +
                                      QStringLiteral(" - kontaktujte prosím autora programu."),
                            Ikona::Kriticka, kTitulokSprava);
        return;
    }
    // The trimmed text from before the refill is put back; for the former state, the cursor goes
    // to its end.
    kod->setEditText(QString());
    if (!kept_trim.isEmpty()) {
        kod->setEditText(kept_trim);
        if (dot) kod->lineEdit()->setCursorPosition(static_cast<int>(kept_trim.size()));
    }
}

// ---------------------------------------------------------------------------
// Rows, fields and codes.

namespace {
using okno::je_enter;
bool je_esc(const QKeyEvent* k) { return k->key() == Qt::Key_Escape; }

// Enter and Esc of a field move the focus; a target function may answer
// nullptr, and the focus stays (also when the target is disabled or hidden).
void klavesy(QWidget* w, std::function<QWidget*()> enter, std::function<QWidget*()> esc) {
    udalosti::KeyPress(w, [enter, esc](QKeyEvent* k) {
        const std::function<QWidget*()>* ciel = je_enter(k) ? &enter : je_esc(k) ? &esc : nullptr;
        // A key without a move of its own keeps its usual meaning (Enter
        // presses a focused button).
        if (!ciel || !*ciel) return false;
        if (QWidget* c = (*ciel)(); c && c->isEnabled() && c->isVisible()) c->setFocus();
        return true;
    });
}

// The line edit of an editable list; null for a fixed one.
QLineEdit* editor(QComboBox* c) { return c->isEditable() ? c->lineEdit() : nullptr; }
}  // namespace

bool Form14::siahy_klavesou(QObject* o, QEvent* e) {
    // S in the former area of a railway or land-book entry opens the fathoms,
    // with Shift, Ctrl or Alt too: before an access key or the quick save.
    const QEvent::Type t = e->type();
    // Acts only in Text4 and only for kinds below 2.
    if ((t != QEvent::KeyPress && t != QEvent::ShortcutOverride) || o != Text[4] ||
        static_cast<QKeyEvent*>(e)->key() != Qt::Key_S || ctx.program.ps_typ_aktualny >= 2)
        return false;
    // The ShortcutOverride is accepted and taken, so no shortcut fires; the panel opens on the key
    // press that follows.
    e->accept();
    if (t == QEvent::ShortcutOverride) return true;
    Frame[3]->show();
    Frame[3]->raise();
    Text[15]->clear();
    Text[16]->clear();
    // The clipboard buttons hide while the panel is open; Command15_Click shows them again.
    Command[20]->hide();
    Command[24]->hide();
    Text[15]->setFocus();
    return true;
}

bool Form14::eventFilter(QObject* o, QEvent* e) {
    bool vzate = false;
    // Runs through udalosti::spusti; an S that was taken ends the event here.
    udalosti::spusti(this, [&] { vzate = siahy_klavesou(o, e); });
    if (vzate) return true;
    if (e->type() == QEvent::Shortcut) {
        if (auto* b = qobject_cast<QPushButton*>(o); b && b->isEnabled()) b->setFocus(Qt::ShortcutFocusReason);
        // An option's access key takes the focus from where the user was.
        if (std::find(Option.begin() + 1, Option.end(), o) != Option.end()) {
            QWidget* f = QApplication::focusWidget();
            const bool na_volbe = std::find(Option.begin() + 1, Option.end(), f) != Option.end();
            volba_klavesou_ = static_cast<QRadioButton*>(o);
            // The focus is kept only when it lies in this window and not on an option;
            // Option_Click hands it back if the switch is refused.
            fokus_pred_klavesou_ = f && f->window() == this && !na_volbe ? f : nullptr;
        }
    }
    return Form::eventFilter(o, e);
}

void Form14::chyba(const rt::RuntimeError& e, const QString& titulok, const QString& koniec) {
    // The error number and koniec follow the fixed text; titulok is the box's title.
    ctx.spravy().msgbox(QStringLiteral("Vznikla chyba č. : ") + rt::Str(e.cislo()) + koniec, Ikona::Kriticka, titulok);
}

// Characters left are pocet minus the text's length: 9 with "123" shows 6, and a longer text set
// by the program shows a negative count.
void Form14::pocitadlo(QLineEdit* t, int pocet) { Panel[5]->setText(rt::CStr(pocet - static_cast<int>(t->text().size()))); }

void Form14::obnova_tabulky() {
    try {
        // The table is refilled with the parts total from Text12; the totals and the no-area flag
        // come back together.
        const SuctyPs s = obnova_tabulky_ps(MSFlexGrid1, ctx.vykaz, Text[12]->text(), ctx.nastavenia.nast_farba_tabulka);
        ps_bez_vymery = s.bez_vymery;
        Text[22]->setText(s.text22);
        Text[8]->setText(s.text8);
        Text[23]->setText(s.text23);
        Text[24]->setText(s.text24);
        Frame[5]->setVisible(s.frame5);
    } catch (const rt::RuntimeError& e) {
        // Drawing is turned back on after a failed refill.
        MSFlexGrid1.setRedraw(true);
        chyba(e, kTitulokSprava);
    }
    obnova_tab();
    const int akt = ctx.vykaz.ps.aktualny;
    // The grid marks the current row's line, aktualny + 1, when the grid has it.
    if (akt >= 1 && akt + 1 < MSFlexGrid1.Rows()) MSFlexGrid1.setRow(akt + 1);
    // The window grows, as far as the screen leaves room, so that the grid
    // shows all its columns: the room goes in left of the parts list, which
    // moves with the controls right of it.
    okno::rozsir(this, twips_na_pixely(10770), MSFlexGrid1_view->chybajuca_sirka());
}

void Form14::pripoj_riadky() {
    udalosti::Click(Command[2], [this] { Command2_Click(); });
    udalosti::Click(Command[3], [this] { Command3_Click(); });
    udalosti::Click(Command[8], [this] { Command8_Click(); });
    udalosti::Click(Command[6], [this] { Command6_Click(); });
    udalosti::Click(Command[9], [this] { Command9_Click(); });
    udalosti::Click(Command[22], [this] { Command22_Click(); });
    udalosti::Click(Command[23], [this] { Command23_Click(); });
    udalosti::Click(Command[46], [this] { Command46_Click(); });
    // Esc from Save goes to the territory field, and from New to Back; Enter keeps pressing the
    // button.
    klavesy(Command[2], nullptr, [this] { return Text[14]; });
    klavesy(Command[3], nullptr, [this] { return Command[4]; });
    connect(MSFlexGrid1_view, &GridView::Click, this, udalosti::chranene(this, [this] { MSFlexGrid1_Click(); }));
    connect(MSFlexGrid1_view, &GridView::DblClick, this, udalosti::chranene(this, [this] { MSFlexGrid1_DblClick(); }));
    // The arrows only: the box shows no number and always returns to 0.
    UpDown1->setRange(-1, 1);
    UpDown1->setValue(0);
    UpDown1->setStyleSheet(QStringLiteral("QSpinBox { color: transparent; }"));
    // Each arrow press moves the value to 1 or −1. It is set back to 0 with signals blocked, so
    // the reset fires nothing; 1 moves the row up and −1 down.
    connect(UpDown1, &QSpinBox::valueChanged, this, udalosti::chranene(this, [this](int h) {
        if (h == 0) return;
        {
            const QSignalBlocker b(UpDown1);
            UpDown1->setValue(0);
        }
        if (h > 0) UpDown1_UpClick();
        else UpDown1_DownClick();
    }));
}

bool Form14::Command2_Click() {
    Statement& v = ctx.vykaz;
    // Without a current row, nothing is saved.
    if (v.ps.aktualny == 0) return false;
    PoliaPs f;
    f.text1 = Text[1]->text();
    f.text2 = Text[2]->text();
    f.text3 = Text[3]->text();
    f.text4 = Text[4]->text();
    f.text5 = Text[5]->text();
    f.text6 = Text[6]->text();
    f.text14 = Text[14]->text();
    f.text26 = Text[26]->text();
    f.combo1 = Combo[1]->currentText();
    f.combo2 = Combo[2]->currentText();
    f.combo6 = Combo[6]->currentText();
    f.combo3 = Combo[3]->currentText();
    f.combo4 = Combo[4]->currentText();
    f.combo7 = Combo[7]->currentText();
    // The checked option is stored; only one option is checked at a time.
    for (int i = 1; i <= 5; ++i)
        if (Option[i]->isChecked()) f.moznost = i;
    f.combo5 = Combo5->currentIndex();
    // uloz_zaznam_ps may rewrite the texts in f; the four code texts go back into the lists
    // whether or not the row was written.
    const VysledokUlozenia r = uloz_zaznam_ps(v, ctx.program.ps_typ_aktualny, f, ctx.spravy());
    Combo[2]->setEditText(f.combo2);
    Combo[6]->setEditText(f.combo6);
    Combo[4]->setEditText(f.combo4);
    Combo[7]->setEditText(f.combo7);
    if (!r.zapisane) {
        if (r.fokus) {
            // The field to correct: fokus 0 to 4 stand for Text1, Text2, Text4, Text5 and Text6,
            // so fokus 2 is the former area.
            const int pole[] = {1, 2, 4, 5, 6};
            okno::vrat_fokus(Text[pole[static_cast<int>(*r.fokus)]]);
        }
        return false;
    }
    // The territory name and number are shown as the save left them before the snapshot, so the
    // saved row counts as unchanged.
    Text[14]->setText(f.text14);
    Text[26]->setText(f.text26);
    polia_nacitane = stav_poli();
    obnova_tabulky();
    Command[3]->setFocus();
    // The saved row's line goes to the top when the grid has it.
    if (v.ps.aktualny + 1 < MSFlexGrid1.Rows()) MSFlexGrid1.setTopRow(v.ps.aktualny + 1);
    return true;
}

void Form14::Command3_Click() {
    Statement& v = ctx.vykaz;
    // The new row is loaded into the fields: a row typed and not saved is
    // asked about first.
    if (!opustenie_poli(true, true, false)) return;
    // A refused add keeps the fields and the grid as they are.
    if (!pridaj_zaznam_ps(v, ctx.spravy())) return;
    obnova_tabulky();
    edituj_udaje();
    // The grid scrolls so that the line just before the new row's line is the top one.
    if (v.ps.aktualny < MSFlexGrid1.Rows() && v.ps.aktualny >= 2) MSFlexGrid1.setTopRow(v.ps.aktualny);
    Text[1]->setFocus();
}

void Form14::Command8_Click() {
    // The inserted empty row is loaded into the fields.
    if (!opustenie_poli(true, true, false)) return;
    if (!vloz_zaznam_ps(ctx.vykaz, ctx.spravy())) return;
    obnova_tabulky();
    edituj_udaje();
    Text[1]->setFocus();
}

void Form14::Command6_Click() {
    const ZruseniePs z = zrus_zaznam_ps(ctx.vykaz, ctx.spravy());
    // Ziadne means nothing was deleted and nothing is refreshed; Iny moves the focus to New.
    if (z == ZruseniePs::Ziadne) return;
    obnova_tabulky();
    edituj_udaje();
    if (z == ZruseniePs::Iny) Command[3]->setFocus();
}

void Form14::Command9_Click() {
    // Saves the file through the main window.
    forms.get<Form01>().uloz_subor();
    Command[4]->setFocus();
}

void Form14::Command22_Click() {
    // Clears the former state's document, parcel, part and area, with its codes and land type.
    for (int i : {1, 2, 3, 4}) Text[i]->clear();
    Combo[2]->setEditText(QString());
    Combo[6]->setEditText(QString());
    Combo[1]->setCurrentIndex(-1);
    Command[2]->setFocus();
}

void Form14::Command23_Click() {
    // Clears the new state's parcel and area, with its codes and land type.
    for (int i : {5, 6}) Text[i]->clear();
    Combo[4]->setEditText(QString());
    Combo[7]->setEditText(QString());
    Combo[3]->setCurrentIndex(-1);
    Command[2]->setFocus();
}

void Form14::Command46_Click() {
    // Copies the former parcel number into the new state and moves on to its area.
    Text[5]->setText(Text[2]->text());
    Text[6]->setFocus();
}

void Form14::MSFlexGrid1_Click() {
    Statement& v = ctx.vykaz;
    // A click that takes a row (another or the same again) first asks about
    // what is typed in the fields and not saved; "Zrušiť" or a refused save
    // keep the current row and the fields as they are.
    const int klik = MSFlexGrid1.Row();
    const int horny = MSFlexGrid1.TopRow();
    if (!opustenie_poli(true)) {
        // When the leave is refused, the grid marks the current row again.
        if (v.ps.aktualny >= 1 && v.ps.aktualny + 1 < MSFlexGrid1.Rows()) MSFlexGrid1.setRow(v.ps.aktualny + 1);
        return;
    }
    // A save in between refilled the grid.
    MSFlexGrid1.setRow(klik);
    if (horny < MSFlexGrid1.Rows()) MSFlexGrid1.setTopRow(horny);
    diely.editacia_dielu = false;
    // The statement row is the grid row − 1: a click on grid row 2 makes row 1 current.
    v.ps.aktualny = MSFlexGrid1.Row() - 1;
    ps_horny_riadok = static_cast<int16_t>(MSFlexGrid1.TopRow());
    // A row past the table's count leaves the fields as they are.
    if (v.ps.aktualny <= v.ps.pocet()) {
        edituj_udaje();
        obnova_tabulky();
        Text[1]->setFocus();
    }
    // The part fields start empty for the new row; their snapshot follows below.
    for (int i : {9, 10, 11}) Text[i]->clear();
    // Insert works on any row but the last.
    Command[8]->setEnabled(v.ps.aktualny != v.ps.pocet());
    if (v.vykaz_typ == 6) {
        Text[9]->setEnabled(false);
        Text[9]->setText(QStringLiteral("celá"));
    } else {
        Text[9]->setEnabled(true);
    }
    diel_nacitany = stav_dielu();
    // The remembered top row is restored after the refills.
    if (ps_horny_riadok >= 0 && ps_horny_riadok < MSFlexGrid1.Rows()) MSFlexGrid1.setTopRow(ps_horny_riadok);
}

void Form14::MSFlexGrid1_DblClick() {
    // The row count leaves out the two heading rows.
    ctx.spravy().msgbox(QStringLiteral("Počet riadkov :") + rt::Str(static_cast<double>(MSFlexGrid1.Rows() - 2)) +
                            QStringLiteral(" ."),
                        Ikona::Informacia, kTitulokSprava);
}

void Form14::UpDown1_DownClick() {
    // The grid is refilled only when the row moved; the focus goes to Back either way.
    if (posun_zaznam_ps(ctx.vykaz, true, ctx.spravy())) obnova_tabulky();
    Command[4]->setFocus();
}

void Form14::UpDown1_UpClick() {
    if (posun_zaznam_ps(ctx.vykaz, false, ctx.spravy())) obnova_tabulky();
    Command[4]->setFocus();
}

void Form14::pripoj_polia() {
    // These are references, so every lambda below reads the kind and the statement type when its
    // event comes, not when it was wired.
    const int16_t& typ = ctx.program.ps_typ_aktualny;
    const int16_t& vykaz_typ = ctx.vykaz.vykaz_typ;
    // Focus colour and counter of the row fields.
    const std::pair<int, int> pocty[] = {{3, 1}, {4, 8}, {6, 8}, {9, 4}, {10, 9}, {11, 8}, {14, 30}, {26, 2}};
    for (auto [i, n] : pocty) {
        QLineEdit* t = Text[i];
        udalosti::GotFocus(t, [this, t, n = n] { pocitadlo(t, n); });
        udalosti::Change(t, [this, t, n = n] {
            if (t->hasFocus()) pocitadlo(t, n);
        });
    }

    // Text1: the document number; its limit follows the kind and the text.
    filter_limitu(Text[1], Text[1], Text[1]);
    auto limit_text1 = [this, &typ](bool pri_vstupe) {
        const int m = max_dlzka_text1(typ, Text[1]->text());
        nastav_limit(Text[1], m);
        if (m > 0) pocitadlo(Text[1], m);
        else if (!pri_vstupe) Panel[5]->clear();
    };
    udalosti::Change(Text[1], [limit_text1] { limit_text1(false); });
    udalosti::GotFocus(Text[1], [limit_text1] { limit_text1(true); });
    udalosti::LostFocus(Text[1], [this] {
        Text[1]->setText(rt::Trim(Text[1]->text()));
        return kontrola_text1(Text[1]->text(), ctx.spravy());
    });
    klavesy(Text[1], [this] { return Text[2]; }, nullptr);

    // Text2: the former parcel.
    auto pocitadlo2 = [this] { pocitadlo(Text[2], Text[2]->text().contains(u'-') ? 12 : 9); };
    udalosti::Change(Text[2], [this, pocitadlo2] {
        if (Text[2]->hasFocus()) pocitadlo2();
    });
    udalosti::GotFocus(Text[2], [this] { pocitadlo(Text[2], 9); });
    udalosti::GotFocusOdPouzivatela(Text[2], [this, &typ] {
        // A user arriving with no document number is sent back to Text1 with the kind's message.
        if (!Text[1]->text().isEmpty()) return;
        ctx.spravy().msgbox(sprava_doklad(typ), Ikona::Vykricnik, kTitulokSprava);
        // Once this arrival is done: the field then loses the focus (and its
        // colour) as any field left does.
        okno::vrat_fokus(Text[1], true);
    });
    udalosti::LostFocus(Text[2], [this, &typ] {
        Text[2]->setText(rt::Trim(Text[2]->text()));
        // Kinds above 2 check for duplicates when Text3 is left, together with the part.
        if (typ > 2) return true;
        return !kontrola_duplicity_ds(ctx.vykaz, Text[2]->text(), Text[3]->text(), typ, ctx.spravy());
    });
    klavesy(Text[2], [this] { return Text[3]; }, [this] { return Text[1]; });

    // Text3: the part digit, kept only for the kinds 3 and 40 to 43.
    udalosti::KeyPress(Text[3], [this, &typ](QKeyEvent* k) {
        // Each key trims the text, and kinds up to 2 clear it, so they keep no part digit.
        Text[3]->setText(rt::Trim(Text[3]->text()));
        if (typ <= 2) Text[3]->clear();
        if (je_enter(k)) {
            // Enter goes to the parts field when there is no parcel and the kind is above 2;
            // otherwise it goes to the area.
            QWidget* c = Text[2]->text().isEmpty() && typ > 2 ? static_cast<QWidget*>(Text[9]) : Text[4];
            if (c->isEnabled()) c->setFocus();
            return true;
        }
        if (je_esc(k)) {
            Text[2]->setFocus();
            return true;
        }
        return false;
    });
    udalosti::LostFocus(Text[3], [this, &typ] {
        // Normalised by cislo_dielu before the checks.
        Text[3]->setText(cislo_dielu(Text[3]->text()));
        if (Text[2]->text().isEmpty() && !Text[1]->text().isEmpty()) {
            ctx.spravy().msgbox(QStringLiteral(" Zadajte parcelné číslo "), Ikona::Vykricnik, kTitulokSprava);
            okno::vrat_fokus(Text[2]);
            return true;
        }
        if (typ <= 2) {
            Text[3]->clear();
        } else if (kontrola_duplicity_ds(ctx.vykaz, Text[2]->text(), Text[3]->text(), typ, ctx.spravy())) {
            okno::vrat_fokus(Text[2]);
            return true;
        }
        // A part number above 1 clears the document number: part "2" leaves Text1 empty.
        if (rt::Val(Text[3]->text()) > 1) Text[1]->clear();
        return true;
    });

    // Text4: the former area; S opens the fathoms for railway and PK entries
    // (siahy_klavesou).
    udalosti::LostFocus(Text[4], [this] {
        // The former area passes through pravidlo_vymery_dot when the field is left.
        Text[4]->setText(pravidlo_vymery_dot(Text[4]->text()));
        return true;
    });
    klavesy(Text[4], [this] { return Combo[1]; }, [this] { return Text[3]; });

    // Text5 and Text6: the remaining parcel.
    udalosti::Change(Text[5], [this] {
        if (Text[5]->hasFocus()) pocitadlo(Text[5], 9);
    });
    udalosti::GotFocusOdPouzivatela(Text[5], [this] { Text5_GotFocus(); });
    udalosti::LostFocus(Text[5], [this] {
        Text[5]->setText(rt::Trim(Text[5]->text()));
        // An empty new parcel drops the whole new state and moves the focus to Save.
        if (Text[5]->text().isEmpty()) {
            Text[6]->clear();
            Combo[3]->setCurrentIndex(-1);
            Combo[4]->setEditText(QString());
            Command[2]->setFocus();
        }
        return true;
    });
    klavesy(
        Text[5], [this] { return Text[6]; },
        [this, &vykaz_typ]() -> QWidget* {
            // Esc goes back to the part number when it is open, to the target parcel for statement
            // type 6, and otherwise to the former use code.
            if (Text[9]->isEnabled()) return Text[9];
            if (vykaz_typ == 6) return Text[10];
            return Combo[2];
        });
    udalosti::LostFocus(Text[6], [this] {
        // Whole metres only: "12.7" becomes "12", and "0.4" becomes "0", which is shown empty.
        const QString t = rt::CStr(rt::Fix(rt::Val(Text[6]->text())));
        Text[6]->setText(t == QStringLiteral("0") ? QString() : t);
        // An area without a new parcel is reported, not refused.
        if (rt::Val(t) > 0 && Text[5]->text().isEmpty())
            ctx.spravy().msgbox(QStringLiteral("Zadajte parcelné číslo."), Ikona::Vykricnik, kTitulokSprava);
        return true;
    });
    klavesy(Text[6], [this] { return Combo[3]; }, [this] { return Text[5]; });

    // Text9 to Text11: the part being entered.
    udalosti::LostFocus(Text[9], [this] {
        // A locked part ("celá") passes unchecked.
        if (!Text[9]->isEnabled()) return true;
        const double h = rt::Fix(rt::Val(Text[9]->text()));
        // A value of 0 leaves the field empty and passes.
        Text[9]->setText(h == 0 ? QString() : rt::CStr(h));
        if (h == 0) return true;
        // Zero has passed above, so only negative numbers such as "-2" reach this refusal.
        if (h < 0) {
            ctx.spravy().msgbox(QStringLiteral("Číslo dielu nemôže mať nulovú alebo zápornú hodnotu."), Ikona::Kriticka,
                                kTitulokSprava);
            return false;
        }
        // Numbers compare by value, as the part save does: "05" is part 5.
        const Statement& v = ctx.vykaz;
        for (int i = 1; i <= v.diely.pocet(); ++i) {
            if (rt::Val(v.diely[i].diel_cislo) == h) {
                ctx.spravy().msgbox(QStringLiteral("Duplicitné číslo dielu !"), Ikona::Vykricnik, kTitulokSprava);
                return false;
            }
        }
        return true;
    });
    klavesy(
        Text[9],
        [this, &vykaz_typ]() -> QWidget* {
            // Enter without a part goes back to the new parcel; statement type 7 skips the locked
            // target parcel.
            if (rt::Val(Text[9]->text()) == 0) return Text[5];
            return vykaz_typ == 7 ? Text[11] : Text[10];
        },
        [this]() -> QWidget* { return Combo[6]->isEnabled() ? Combo[6] : Combo[2]; });
    udalosti::LostFocus(Text[10], [this, &vykaz_typ] {
        // For statement type 6, a target parcel copies the former area into the part's area.
        if (!Text[10]->text().isEmpty() && vykaz_typ == 6) Text[11]->setText(Text[4]->text());
        return true;
    });
    klavesy(
        Text[10], [this] { return Text[11]; },
        [this, &vykaz_typ]() -> QWidget* {
            if (vykaz_typ == 6) return Combo[2];
            return Text[9]->isEnabled() ? static_cast<QWidget*>(Text[9]) : Command[1];
        });
    // Enter in the part's area goes to "Uložiť d&iel"; it does not press it.
    klavesy(
        Text[11], [this] { return Command[1]; },
        [this]() -> QWidget* {
            // Esc stays put when both fields before it are locked.
            if (!Text[9]->isEnabled() && !Text[10]->isEnabled()) return nullptr;
            if (!Text[10]->isEnabled()) return Text[9];
            return Text[10];
        });
    // Enter in the territory field goes to Save; Esc goes to the new building code.
    klavesy(Text[14], [this] { return Command[2]; }, [this]() -> QWidget* { return Combo[7]; });

    // Fathoms.
    klavesy(Text[15], [this] { return Text[16]; }, nullptr);
    // Enter walks from the first fathom field to the second and on to OK; Esc walks back.
    klavesy(Text[16], [this] { return Command[15]; }, [this] { return Text[15]; });
    klavesy(Command[15], nullptr, [this] { return Text[16]; });
    udalosti::Click(Command[15], [this] { Command15_Click(); });

    // Display fields hand the focus to "&Návrat".
    for (int i : {17, 22, 23, 24}) udalosti::GotFocus(Text[i], [this] { Command[4]->setFocus(); });
    // Text8 and Text12 do the same on a mouse click.
    for (int i : {8, 12}) udalosti::KlikMysou(Text[i], [this] { Command[4]->setFocus(); });
    for (int i : {20}) udalosti::ZakazaneZnaky(Text[i], udalosti::kZnakyZaznamu, ctx.spravy());
}

// The proposal of the new state runs through vypln when the user arrives in the field.
void Form14::Text5_GotFocus() { vypln([this] { navrh_noveho_stavu(); }); }

void Form14::navrh_noveho_stavu() {
    // The new parcel takes the former one; the code texts and the land type are copied only where
    // empty.
    Text[5]->setText(Text[2]->text());
    pocitadlo(Text[5], 9);
    if (Combo[4]->currentText().isEmpty()) Combo[4]->setEditText(Combo[2]->currentText());
    if (Combo[7]->currentText().isEmpty()) Combo[7]->setEditText(Combo[6]->currentText());
    const int16_t typ = ctx.program.ps_typ_aktualny;
    const Settings& n = ctx.nastavenia;
    if (Combo[3]->currentText().isEmpty()) {
        vyber_druh(Combo[3], Combo[1]->currentText());
        // Land-type conversion runs only when nast_dp_povolenie is 1 and either nast_dp_pk is set
        // with kind 1 or nast_dp_zk with kind 0.
        if (n.nast_dp_povolenie == 1 && ((n.nast_dp_pk == 1 && typ == 1) || (n.nast_dp_zk == 1 && typ == 0)))
            Konverzia_DP();
    }
    odpocitaj_vymeru();
    // No remaining area after odpocitaj_vymeru withdraws the whole proposal.
    if (rt::Val(Text[6]->text()) == 0) {
        Text[5]->clear();
        Text[6]->clear();
        Combo[4]->setEditText(QString());
        Combo[3]->setCurrentIndex(-1);
    }
}

void Form14::Konverzia_DP() {
    const KonverziaDp k = konverzia_dp(ctx.kody.kod_konverzia_dp, ctx.kody.kod_nazvy_druhov_pozemkov,
                                       Combo[3]->currentText());
    // An error is shown; only a Nazov result changes the land type.
    if (k.stav == KonverziaDp::Stav::Chyba) {
        ctx.spravy().msgbox(k.text, Ikona::Kriticka, kTitulokSprava);
        return;
    }
    if (k.stav != KonverziaDp::Stav::Nazov) return;
    // A converted name missing from the list is appended and chosen.
    int i = Combo[3]->findText(k.text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0) {
        Combo[3]->addItem(k.text);
        i = Combo[3]->count() - 1;
    }
    Combo[3]->setCurrentIndex(i);
}

void Form14::Command15_Click() {
    try {
        // A failed conversion is reported; the panel closes and the clipboard buttons return
        // either way.
        Text[4]->setText(siahy_na_m2(Text[15]->text(), Text[16]->text()));
    } catch (const rt::RuntimeError& e) {
        chyba(e, kTitulokSprava);
    }
    Frame[3]->hide();
    Text[4]->setFocus();
    Command[20]->show();
    Command[24]->show();
}

void Form14::Plny_kod_1(int topp, const QString& hlkod) {
    Text[18]->clear();
    // The panel moves to the given height in twips: 5400 for the former state, 7560 for the new
    // one.
    Frame[6]->move(twips_na_pixely(120), twips_na_pixely(topp));
    Frame[6]->show();
    Frame[6]->raise();
    Text[18]->setText(plny_text_vyuzitia(plne_kody_dp, hlkod));
    Text[18]->setCursorPosition(0);
}

void Form14::Plny_kod_2(int topp, const QString& hlkod) {
    Text[18]->clear();
    Frame[6]->move(twips_na_pixely(120), twips_na_pixely(topp));
    Frame[6]->show();
    Frame[6]->raise();
    Text[18]->setText(plny_text_stavby(plne_kody_stavieb, hlkod));
    Text[18]->setCursorPosition(0);
}

void Form14::plny_kod(QComboBox* c, int znakov, int topp, bool stavba) {
    c->setEditText(rt::Trim(c->currentText()));
    // Takes the first znakov characters of the trimmed text: 5 for a use code, 3 for a building
    // code; "12345 text" gives "12345".
    const QString kod = rt::Left(c->currentText(), znakov);
    if (stavba) Plny_kod_2(topp, kod);
    else Plny_kod_1(topp, kod);
}

void Form14::uloz_schranku(bool dot) {
    QComboBox* druh = Combo[dot ? 1 : 3];
    QComboBox* kod = Combo[dot ? 2 : 4];
    QComboBox* stavba = Combo[dot ? 6 : 7];
    // The land type is kept as its index, −1 when none is chosen.
    schranka_dp_druh = static_cast<int16_t>(druh->currentIndex());
    schranka_dp_vyuzitie = kod->currentText();
    schranka_dp_stavba = stavba->currentText();
    schranka_ulozena = true;
    const QString popis = popis_schranky(druh->currentText(), schranka_dp_vyuzitie, schranka_dp_stavba);
    // Both clipboard pictures show the filled icon and the description, whichever state stored it.
    const QPixmap plna = obrazok(QStringLiteral("▣"), QColor(0, 120, 0)).pixmap(Image[3]->size());
    for (int i : {3, 4}) {
        Image[i]->setToolTip(popis);
        Image[i]->setPixmap(plna);
    }
    kod->setFocus();
}

void Form14::vloz_schranku(bool dot) {
    QComboBox* druh = Combo[dot ? 1 : 3];
    QComboBox* kod = Combo[dot ? 2 : 4];
    QComboBox* stavba = Combo[dot ? 6 : 7];
    // A position outside the current list leaves the land type as it is.
    if (schranka_dp_druh >= -1 && schranka_dp_druh < druh->count()) druh->setCurrentIndex(schranka_dp_druh);
    kod->setEditText(schranka_dp_vyuzitie);
    stavba->setEditText(schranka_dp_stavba);
    kod->setFocus();
    kod->lineEdit()->setCursorPosition(static_cast<int>(kod->currentText().size()));
}

void Form14::ukaz_schranku() {
    const QString popis = Image[3]->toolTip();
    const QString titulok = QStringLiteral("Poznámkový blok");
    // The description is read back from Image3's tooltip.
    if (!schranka_ulozena || popis.isEmpty())
        ctx.spravy().msgbox(QStringLiteral("Nie je uložený žiadny druh pozemku."), Ikona::Informacia, titulok);
    else
        ctx.spravy().msgbox(text_schranky(QStringLiteral("Uložený druh pozemku :"), popis), Ikona::Informacia, titulok);
}

void Form14::Command43_Click() {
    // The house number from supisne_cislo goes in as the former use code.
    Combo[2]->setEditText(supisne_cislo(Text[20]->text()));
    Frame[12]->hide();
}

void Form14::pripoj_kody() {
    const int16_t& typ = ctx.program.ps_typ_aktualny;
    // Land types: a parcel number brings the first land type along.
    auto druh_vstup = [this](int druh, int parcela) {
        udalosti::GotFocus(Combo[druh], [this, druh, parcela] {
            vypln([this, druh, parcela] {
                QComboBox* c = Combo[druh];
                if (c->currentText().isEmpty() && !Text[parcela]->text().isEmpty() && c->count() > 0)
                    c->setCurrentIndex(0);
            });
            Panel[5]->setText(QStringLiteral("0"));
        });
    };
    druh_vstup(1, 2);
    druh_vstup(3, 5);
    udalosti::LostFocus(Combo[1], [this, &typ] {
        // A land type is required only when a parcel is given and the kind is above 1.
        if (!Combo[1]->currentText().isEmpty() || Text[2]->text().isEmpty() || typ <= 1) return true;
        ctx.spravy().msgbox(QStringLiteral("Chyba druhu pozemku."), Ikona::Vykricnik, kTitulokSprava);
        return false;
    });
    udalosti::LostFocus(Combo[3], [this, &typ] {
        if (!Combo[3]->currentText().isEmpty() || Text[5]->text().isEmpty() || typ <= 1) return true;
        ctx.spravy().msgbox(QStringLiteral("Zadajte druh pozemku !!"), Ikona::Vykricnik, kTitulokSprava);
        return false;
    });
    klavesy(Combo[1], [this] { return Combo[2]; }, [this] { return Text[4]; });
    klavesy(Combo[3], [this] { return Combo[4]; }, [this] { return Text[6]; });

    // Code fields: counter, "+" refused (it joins the two codes of a column),
    // Enter and Esc.
    const std::pair<int, int> limity[] = {{2, 0}, {4, 0}, {6, 1}, {7, 1}};
    for (auto [i, stavba] : limity) {
        QComboBox* c = Combo[i];
        auto panel = [this, c, stavba = stavba, &typ] {
            const int limit = typ == 3 ? (stavba ? 3 : 5) : 15;
            Panel[5]->setText(rt::CStr(limit - static_cast<int>(c->currentText().size())));
        };
        // A choice of the user's; the refills of the list leave the panel alone.
        connect(c, &QComboBox::activated, this, udalosti::chranene(this, panel));
        udalosti::Change(editor(c), [c, panel] {
            if (c->hasFocus()) panel();
        });
        // The keys of an editable list reach the list, which hands them to
        // its line edit directly.
        udalosti::KeyPress(c, [this, c](QKeyEvent* k) {
            // A "+" is reported, the typed text is dropped and the key is swallowed.
            if (k->text() != QStringLiteral("+")) return false;
            ctx.spravy().msgbox(QStringLiteral("Nepovolený znak ''+'' !"), Ikona::Informacia, kTitulokSprava);
            c->setEditText(QString());
            return true;
        });
    }
    const int16_t& vykaz_typ = ctx.vykaz.vykaz_typ;
    // After the former codes comes the part number if it is open, the target parcel for statement
    // type 6, and otherwise the new parcel.
    auto za_kodmi = [this, &vykaz_typ]() -> QWidget* {
        if (Text[9]->isEnabled()) return Text[9];
        if (vykaz_typ == 6) return Text[10];
        return Text[5];
    };
    klavesy(
        Combo[2], [this, za_kodmi]() -> QWidget* { return Combo[6]->isEnabled() ? Combo[6] : za_kodmi(); },
        [this] { return Combo[1]; });
    klavesy(Combo[6], za_kodmi, [this] { return Combo[2]; });
    klavesy(
        Combo[4],
        [this]() -> QWidget* {
            // The selection is dropped before the focus leaves.
            Combo[4]->lineEdit()->deselect();
            return Combo[7]->isEnabled() ? static_cast<QWidget*>(Combo[7]) : Command[2];
        },
        [this] { return Combo[3]; });
    klavesy(
        Combo[7],
        [this] {
            Combo[7]->lineEdit()->deselect();
            return Command[2];
        },
        [this] { return Combo[4]; });

    // The house number.
    connect(Combo[2], &QComboBox::activated, this, udalosti::chranene(this, [this] {
        // Choosing the house-number entry opens its panel.
        if (Combo[2]->currentText() != kPolozkaSupisneCislo) return;
        Frame[12]->show();
        Frame[12]->raise();
        Text[20]->setFocus();
    }));
    udalosti::Click(Command[43], [this] { Command43_Click(); });

    // Full texts, clipboard.
    udalosti::KlikMysou(Image[1], [this] { plny_kod(Combo[2], 5, 5400, false); });
    udalosti::KlikMysou(Image[2], [this] { plny_kod(Combo[6], 3, 5400, true); });
    udalosti::KlikMysou(Image[5], [this] { plny_kod(Combo[4], 5, 7560, false); });
    udalosti::KlikMysou(Image[6], [this] { plny_kod(Combo[7], 3, 7560, true); });
    udalosti::KlikMysou(Image[7], [this] { Frame[6]->hide(); });
    udalosti::KlikMysou(Image[3], [this] { ukaz_schranku(); });
    udalosti::KlikMysou(Image[4], [this] { ukaz_schranku(); });
    udalosti::Click(Command[24], [this] { uloz_schranku(true); });
    udalosti::Click(Command[25], [this] { uloz_schranku(false); });
    udalosti::Click(Command[20], [this] { vloz_schranku(true); });
    udalosti::Click(Command[19], [this] { vloz_schranku(false); });
}
