#include "entry_legal/windows/form14.h"

#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/runtime.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"
#include "program/app_context.h"
#include "shell/windows/form01.h"

#include <QAbstractItemView>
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
#include <QSpinBox>

namespace {

QRect tw(int x, int y, int w, int h) {
    return {twips_na_pixely(x), twips_na_pixely(y), twips_na_pixely(w), twips_na_pixely(h)};
}

// The window's own small pictures: a coloured tile with a sign.
QIcon obrazok(const QString& znak, QColor farba) {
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

// The typing limit of a field or an editable list, read by one key filter;
// text put in by the program is never cut.
void nastav_limit(QWidget* w, int limit) { w->setProperty("limit_pisania", limit); }
void filter_limitu(QLineEdit* t, QWidget* nositel) {
    udalosti::KeyPress(t, [t, nositel](QKeyEvent* k) {
        const int limit = nositel->property("limit_pisania").toInt();
        if (limit <= 0 || k->text().isEmpty() || !k->text().at(0).isPrint()) return false;
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        return t->text().size() - t->selectedText().size() >= limit;
    });
}

QLineEdit* pole(QWidget* rodic, const QString& meno, QRect r, const QString& tip, int limit = 0) {
    auto* t = new QLineEdit(rodic);
    t->setObjectName(meno);
    t->setGeometry(r);
    if (!tip.isEmpty()) t->setToolTip(tip);
    if (limit > 0) {
        nastav_limit(t, limit);
        filter_limitu(t, t);
    }
    return t;
}

QLineEdit* suma(QWidget* rodic, const QString& meno, QRect r, const QString& tip) {
    auto* t = new QLineEdit(rodic);
    t->setObjectName(meno);
    t->setGeometry(r);
    t->setReadOnly(true);
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setToolTip(tip);
    return t;
}

QComboBox* zoznam(QWidget* rodic, const QString& meno, QRect r, const QString& tip, bool editovatelny) {
    auto* c = new QComboBox(rodic);
    c->setObjectName(meno);
    c->setGeometry(r);
    c->setToolTip(tip);
    c->setEditable(editovatelny);
    if (editovatelny) {
        c->setInsertPolicy(QComboBox::NoInsert);
        filter_limitu(c->lineEdit(), c);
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

QPushButton* obrazkove(QWidget* rodic, const QString& meno, const QIcon& ikona, const QString& tip, QRect r) {
    auto* b = tlacidlo(rodic, meno, QString(), tip, r);
    b->setIcon(ikona);
    b->setIconSize(QSize(r.width() - 6, r.height() - 6));
    return b;
}

QLabel* obrazok_label(QWidget* rodic, const QString& meno, const QIcon& ikona, const QString& tip, QRect r) {
    auto* l = new QLabel(rodic);
    l->setObjectName(meno);
    l->setGeometry(r);
    l->setPixmap(ikona.pixmap(r.size()));
    l->setToolTip(tip);
    return l;
}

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
    const QString text = c->isEditable() ? c->currentText() : QString();
    c->clear();
    c->addItems(polozky);
    c->setCurrentIndex(-1);
    if (c->isEditable()) c->setEditText(text);
}

const QString kSpravaPodkultury = QStringLiteral(" Súbor s podkultúrami nebol nájdený ");

}  // namespace

Form14::Form14(AppContext& c, FormRegistry& f) : Form(c, f) {
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QStringLiteral(" Tarvix :  Právny stav vstup údajov"));
    setWindowIcon(obrazok(QStringLiteral("§"), QColor(150, 30, 30)));
    QFont f8(QStringLiteral("Tahoma"));
    f8.setPointSize(8);
    setFont(f8);
    vytvor_ovladacie_prvky();
    povol_rychle_ulozenie(true);
}

Form14::~Form14() = default;

void Form14::vytvor_ovladacie_prvky() {
    setFixedSize(twips_na_pixely(14835), twips_na_pixely(10110));

    MSFlexGrid1.setCols(kPsStlpcov);
    MSFlexGrid1.setFixedCols(0);
    MSFlexGrid1.setRows(2);
    MSFlexGrid1.setFixedRows(2);
    MSFlexGrid1_view = new GridView(this);
    MSFlexGrid1_view->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1_view->setGrid(&MSFlexGrid1);
    MSFlexGrid1_view->setGeometry(tw(120, 75, 14580, 3900));
    MSFlexGrid1_view->setToolTip(QStringLiteral(" Údaje parciel právneho stavu "));

    UpDown1 = new QSpinBox(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setGeometry(tw(120, 4080, 600, 435));
    UpDown1->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    UpDown1->setToolTip(QStringLiteral(" Posun záznamu o jedno miesto v smere šípky "));
    UpDown1->setEnabled(false);

    Frame1 = new QGroupBox(QStringLiteral(" Typ právneho stavu "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(tw(120, 4620, 10575, 670));
    Frame1->setToolTip(QStringLiteral(" Vyberte typ právneho stavu parcely "));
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
    const Moznost moznosti[] = {
        {5, "Železničná vložka", " Železničná vložka ", 120, 1750},
        {1, "Pozemnoknižná vložka", " Pozemnoknižná vložka ", 1900, 2000},
        {2, "List vlastn. \" E \"", " List vlastníctva register  \" E \" KN ", 3950, 1500},
        {3, "List vlastn. \" C \"", " List vlastníctva register  \" C \" KN ", 5500, 1500},
        {4, "List vlastn. pred...", " List vlastníctva pred THM, ZMVM, OKO ", 7050, 1800},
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
        connect(o, &QRadioButton::clicked, this, [this, n = m.cislo] { Option_Click(n); });
    }
    Option[3]->setChecked(true);
    Combo5 = zoznam(Frame1, QStringLiteral("Combo5"), tw(8900, 240, 1000, 315), QStringLiteral(" Vyberte typ mapovania "),
                    false);
    Combo5->setStyleSheet(QStringLiteral("color: black;"));
    Combo[5] = Combo5;
    connect(Combo5, qOverload<int>(&QComboBox::activated), this, [this](int) { Combo5_Click(); });
    udalosti::GotFocus(Option[4], [this] { Combo5->setEnabled(true); });
    Text17 = pole(Frame1, QStringLiteral("Text17"), tw(10000, 240, 450, 315), QString());
    Text[17] = Text17;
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
    Panel[1] = StatusBar1->pridaj_datum(QStringLiteral(" Dátum "));
    Panel[2] = StatusBar1->pridaj_cas(QStringLiteral(" Čas "));
    Panel[3] = StatusBar1->pridaj_caps(QStringLiteral("Stav klávesy CAPS LOCK"));
    Panel[4] = StatusBar1->pridaj_num(QStringLiteral("Stav klávesy NUM LOCK"));
    Panel[5] = StatusBar1->pridaj_text(QString(), QStringLiteral("Počet znakov ktoré možno ešte zadať"));
    Panel[6] = StatusBar1->pridaj_text(QStringLiteral("Vstup údajov právneho stavu"), QStringLiteral("Informačný text"),
                                       true);
    for (int i = 1; i <= 5; ++i) {
        Panel[i]->setMinimumWidth(70);
        Panel[i]->setAlignment(Qt::AlignCenter);
    }
    StatusBar1->setGeometry(0, height() - 24, width(), 24);
}

void Form14::vytvor_polia() {
    const QString tip_druh = QStringLiteral(" Vyberte druh pozemku ");
    const QString tip_kod = QStringLiteral(" Vyberte alebo zadajte podkultúru alebo kód  ");
    const QString tip_plny = QStringLiteral(" Zobraziť kompletný text ");
    const QIcon plny = obrazok(QStringLiteral("i"), QColor(0, 70, 170));
    const QIcon schranka = obrazok(QStringLiteral("▤"), QColor(160, 110, 40));

    // Former state.
    const int d = 5840;
    popis(this, QStringLiteral("Doterajší stav :"), tw(120, d - 500, 2000, 240), true);
    Label2 = popis(this, QString(), tw(120, d - 250, 1100, 240));
    Label2->setObjectName(QStringLiteral("Label2"));
    Text[1] = pole(this, QStringLiteral("Text1"), tw(120, d, 900, 315),
                   QStringLiteral(" Zadajte číslo právneho dokladu (viac položiek oddeľte \";\" ) "));
    popis(this, QStringLiteral("Parcela :"), tw(1300, d - 250, 1100, 240));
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

    for (int i : {1, 2, 3, 4, 5, 6, 9, 10, 11, 14, 26}) {
        udalosti::PodkladPriUprave(Text[i], ctx.nastavenia.nast_farba_podklad);
        udalosti::ZakazaneZnaky(Text[i], udalosti::kZnakyZaznamu, ctx.spravy());
    }
    for (int i : {2, 4, 6, 7}) {
        udalosti::ZakazaneZnaky(Combo[i], udalosti::kZnakyZaznamu, ctx.spravy());
        udalosti::PodkladPriUprave(Combo[i], ctx.nastavenia.nast_farba_podklad);
    }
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
        const bool male = o.cislo == 27;
        Command[o.cislo] = obrazkove(this, QStringLiteral("Command%1").arg(o.cislo),
                                     obrazok(QString::fromUtf8(o.znak), o.farba), QString::fromUtf8(o.tip),
                                     tw(o.x, o.y, male ? 255 : 360, male ? 315 : 360));
    }
    // What later work on the window connects stays disabled until then.
    for (int i : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 19, 20, 21, 22, 23, 24, 25, 26, 27, 40, 41, 44, 46})
        Command[i]->setProperty("caka_na_obsluhu", true);
    connect(Command[4], &QPushButton::clicked, this, [this] { Unload(); });
}

void Form14::vytvor_ramy() {
    // The take-over list.
    Frame[4] = ram(this, QStringLiteral("Frame4"), QStringLiteral(" Zoznam parciel prevzatých z ISKN a KN"),
                   tw(120, 4670, 10575, 3500));
    MSFlexGrid3.setCols(6);
    MSFlexGrid3.setRows(1);
    MSFlexGrid3.setFixedRows(1);
    MSFlexGrid3.setFixedCols(0);
    MSFlexGrid3_view = new GridView(Frame[4]);
    MSFlexGrid3_view->setObjectName(QStringLiteral("MSFlexGrid3"));
    MSFlexGrid3_view->setGrid(&MSFlexGrid3);
    MSFlexGrid3_view->setGeometry(tw(120, 300, 10335, 2600));
    Check1 = new QCheckBox(QStringLiteral(" doplniť aj do nového stavu "), Frame[4]);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(tw(120, 3000, 3000, 315));
    Command[16] = tlacidlo(Frame[4], QStringLiteral("Command16"), QStringLiteral("&Prevziať parcelu"), QString(),
                           tw(4000, 2960, 1900, 400));
    Command[17] = tlacidlo(Frame[4], QStringLiteral("Command17"), QStringLiteral("Pr&evziať všetky"), QString(),
                           tw(6000, 2960, 1900, 400));
    Command[18] = tlacidlo(Frame[4], QStringLiteral("Command18"), QStringLiteral("Konie&c"), QString(),
                           tw(8000, 2960, 1900, 400));
    connect(Command[18], &QPushButton::clicked, Frame[4], &QWidget::hide);

    // Land-book data of LV "E".
    Frame[2] = ram(this, QStringLiteral("Frame2"), QStringLiteral(" Pozemnoknižné údaje "), tw(4080, 5520, 3300, 1100));
    popis(Frame[2], QStringLiteral("Pkn. vložka :"), tw(120, 300, 1200, 240));
    Text[7] = pole(Frame[2], QStringLiteral("Text7"), tw(120, 560, 900, 315), QString(), 6);
    popis(Frame[2], QStringLiteral("Parcela :"), tw(1100, 300, 1200, 240));
    Text[13] = pole(Frame[2], QStringLiteral("Text13"), tw(1100, 560, 1200, 315), QString(), 9);
    Command[14] = tlacidlo(Frame[2], QStringLiteral("Command14"), QStringLiteral("Ok"), QString(), tw(2400, 540, 700, 360));

    // Fathoms into square metres.
    Frame[3] = ram(this, QStringLiteral("Frame3"), QStringLiteral(" Prevod  siahy - m2 "), tw(3840, 5500, 3600, 1100));
    popis(Frame[3], QStringLiteral("Zadajte výmeru v jutrách a siahach :"), tw(120, 260, 3300, 240));
    Text[15] = pole(Frame[3], QStringLiteral("Text15"), tw(120, 580, 700, 315), QString(), 5);
    popis(Frame[3], QStringLiteral("k.j."), tw(850, 610, 350, 240));
    Text[16] = pole(Frame[3], QStringLiteral("Text16"), tw(1250, 580, 700, 315), QString(), 4);
    popis(Frame[3], QStringLiteral("š.s."), tw(1980, 610, 350, 240));
    Command[15] = tlacidlo(Frame[3], QStringLiteral("Command15"), QStringLiteral("Ok"), QStringLiteral(" Prevod na m2 "),
                           tw(2700, 560, 700, 360));

    // The full text of a code.
    Frame[6] = ram(this, QStringLiteral("Frame6"), QString(), tw(120, 5400, 10575, 900));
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

    for (int i : {2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13}) Frame[i]->hide();
}

void Form14::Form_Load() {
    // Steps 1 and 2 (list widths, pictures) are done as the controls are made.
    for (int i : {4, 2, 6, 7, 3}) Frame[i]->raise();
    Frame[4]->hide();
    Combo5->clear();
    Combo5->addItems(polozky_mapovania());
    QStringList druhy;
    for (int i = 1; i <= 11; ++i) druhy << ctx.kody.kod_nazvy_druhov_pozemkov[i];
    napln(Combo[1], druhy);
    napln(Combo[3], druhy);
    const ZoznamyOkna z = nacitaj_zoznamy_okna(ctx);
    plne_kody_dp = z.plne_kody_dp;
    plne_kody_stavieb = z.plne_kody_stavieb;
    kody_dp = z.kody_dp;
    for (auto& [cislo, b] : Command)
        if (b->property("caka_na_obsluhu").toBool()) b->setEnabled(false);
}

void Form14::Form_Activate() {
    // 1. The kind used last.
    const int16_t posledny = ctx.program.ps_typ_aktualny;
    if (const VlastnostiDruhu* d = vlastnosti_druhu(posledny)) prepni_druh(d->moznost);
    else if (posledny >= 40) prepni_druh(4);
    // 2 to 4.
    ps_horny_riadok = 2;
    diely_horny_riadok = 2;
    vybrany_diel = 1;
    vybrany_diel_riadok = 1;
    diel_riadok_oznaceny = 1;
    ctx.program.ps_typ_aktualny = ps_typ_lv_c;
    Statement& v = ctx.vykaz;
    if (v.ps.pocet() <= 0) v.ps.nastav_pocet(1);
    v.ps.aktualny = v.ps.pocet();
    // 5. The grids (their rows and the totals are filled by the row and parts work).
    MSFlexGrid2.setRows(5);
    definicia_tabulky();
    // 6 to 8.
    edituj_udaje();
    if (Option[3]->isChecked()) {
        Command[10]->setEnabled(false);
        Command[11]->setEnabled(true);
    }
    if (Option[2]->isChecked()) Command[10]->setEnabled(true);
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
}

void Form14::Form_Unload(bool&) {
    if (Form01* f = forms.find<Form01>()) f->Show();
}

void Form14::definicia_tabulky() { definicia_tabulky_ps(MSFlexGrid1); }

void Form14::zmena_textu() {
    Text[3]->setGeometry(tw(3120, 5840, 375, 315));
    nastav_limit(Text[3], 1);
    Label4->setText(QStringLiteral("Diel :"));
    Label4->move(twips_na_pixely(3120), Label4->y());
}

void Form14::Option_Click(int moznost) { prepni_druh(moznost); }

void Form14::prepni_druh(int moznost) {
    const int16_t typ = druh_moznosti(moznost);
    const VlastnostiDruhu* d = vlastnosti_druhu(typ);
    if (!d) return;
    Option[moznost]->setChecked(true);
    // 1 to 7.
    for (int i : {2, 4}) nastav_limit(Combo[i], d->limit_vyuzitie);
    for (int i : {6, 7}) nastav_limit(Combo[i], d->limit_stavby);
    Frame[4]->hide();
    if (d->zmena_textu) zmena_textu();
    nastav_limit(Text[2], d->dlzka_parcely);
    nastav_limit(Text[5], d->dlzka_parcely);
    int16_t novy = typ;
    Combo5->setEnabled(d->combo5);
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
    if (!d->kody_stavieb) {
        Combo[6]->setEnabled(true);
        Combo[7]->setEnabled(true);
    }
    Combo[1]->clear();
    Combo[3]->clear();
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
    if (r <= 0 || r > v.ps.pocet()) return;
    const PsRiadok& z = v.ps[r];
    if (z.ps_typ >= 0 && z.ps_typ <= 3) {
        prepni_druh(vlastnosti_druhu(z.ps_typ)->moznost);
        ctx.program.ps_typ_aktualny = z.ps_typ;
    }
    Text[1]->setText(z.ps_vlozka_lv);
    Text[2]->setText(z.ps_parcela_dot);
    Text[4]->setText(z.ps_vymera_dot);
    Text[5]->setText(z.ps_parcela_nov);
    Text[6]->setText(z.ps_vymera_nov);
    Text[3]->setText(z.ps_diel);
    const auto [ku, ku_cislo] = rozdel_povodne_ku(z.ps_povodne_ku);
    Text[14]->setText(ku);
    Text[26]->setText(ku_cislo);
    if (z.ps_typ >= 40 && z.ps_typ <= 43) {
        prepni_druh(4);
        ctx.program.ps_typ_aktualny = z.ps_typ;
        Combo5->setCurrentIndex(z.ps_typ - 40);
    }
    vyber_druh(Combo[1], z.ps_druh_dot);
    const auto [vyuz_dot, stavba_dot] = rozdel_kody(z.ps_vyuzitie_dot);
    Combo[2]->setEditText(vyuz_dot);
    Combo[6]->setEditText(stavba_dot);
    vyber_druh(Combo[3], z.ps_druh_nov);
    const auto [vyuz_nov, stavba_nov] = rozdel_kody(z.ps_vyuzitie_nov);
    Combo[4]->setEditText(vyuz_nov);
    Combo[7]->setEditText(stavba_nov);
}

void Form14::Combo2_GotFocus() { vstup_do_kodu(true); }
void Form14::Combo4_GotFocus() { vstup_do_kodu(false); }

void Form14::vstup_do_kodu(bool dot) {
    QComboBox* kod = Combo[dot ? 2 : 4];
    QComboBox* druh = Combo[dot ? 1 : 3];
    QComboBox* stavba = Combo[dot ? 6 : 7];
    const int typ = ctx.program.ps_typ_aktualny;
    const QString kept_trim = rt::Trim(kod->currentText());
    if (dot) kod->lineEdit()->setCursorPosition(0);
    else kod->lineEdit()->deselect();
    Panel[5]->setText(rt::CStr((typ == 3 ? 5 : 15) - static_cast<int>(kod->currentText().size())));
    if (typ == 3) {
        const QString text = kod->currentText();
        if (druh->currentText().isEmpty()) {
            if (dot)
                ctx.spravy().msgbox(QStringLiteral("Vyberte druh pozemku pre doterajší stav."), Ikona::Informacia,
                                    kTitulokSprava);
            else
                ctx.spravy().msgbox(QStringLiteral("Vyberte druh pozemku."), Ikona::Kriticka, kTitulokSprava);
            druh->setFocus();
            return;
        }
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
        if (poz > 9) return;
        subor = subor_podkultur(poz < 0 ? 0 : poz);
    } else {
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
    kod->setEditText(QString());
    if (!kept_trim.isEmpty()) {
        kod->setEditText(kept_trim);
        if (dot) kod->lineEdit()->setCursorPosition(static_cast<int>(kept_trim.size()));
    }
}
