/*
 * Builds the ISKN viewer's load screen and runs its handlers. A territory search fills a
 * two-column result grid: the name, and a record number kept in a zero-width column. A click on a
 * result fills the territory panel. A DBF or FPU load reports each table through the callbacks
 * from udalosti into that table's frame. The settings boxes write to the settings store as soon as
 * they are clicked, and Form_Load reads them back. The load-screen widgets are gathered in plocha_
 * so Pracovna_plocha can hide them together when otvor_pohlad shows a view, and Command4 shows
 * them again. Both kinds of load finish in zaverecne_kroky.
 */
#include "iskn/windows/form11.h"

#include "document/ku_register.h"
#include "iskn/nacitanie_fpu.h"
#include "iskn/podkultury.h"
#include "iskn/windows/form11_kontrola.h"
#include "platform/colors.h"
#include "platform/dialogs.h"
#include "platform/messages.h"
#include "platform/runtime.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"
#include "shell/windows/form01.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Every layout number in this file is in twips; this is the only conversion to pixels.
int px(int twips) { return twips_na_pixely(twips); }

// Converts all four twip values, so positions are relative to the parent widget: a frame's
// children use coordinates inside the frame.
void umiestni(QWidget* w, int vlavo, int hore, int sirka, int vyska) {
    w->setGeometry(px(vlavo), px(hore), px(sirka), px(vyska));
}

// One table frame on the load screen: its caption, the caption of its count and its top edge in
// twips.
struct PopisRamu {
    const char* nazov;
    const char* popis_poctu;
    int hore;
};

// Load order: Pa, Ep, Cs, Bp, Vl, Uz, Pk, Pv.
const PopisRamu kRamy[kPocetIsknDbf] = {
    {" Parcely \"C\"  KN  ( Pa******.dbf ) ", "Počet parciel  :", 1400},
    {" Parcely \"E\"  KN  ( Ep******.dbf ) ", "Počet parciel  :", 2280},
    {" Stavby  ( Cs******.dbf )", "Počet stavieb  :", 3160},
    {" Byty a nebytové priestory ( Bp******.dbf ) ", "Počet záznamov :", 4040},
    {" Vlastníci ( Vl******.dbf ) ", "Počet vlastníkov :", 4920},
    {" Užívatelia ( Uz******.dbf ) ", "Počet užívateľov :", 5800},
    {" Pôvodné k.ú. ( Pk******.dbf ) ", "Počet pôv. území :", 6680},
    {" Právne vzťahy ( Pv******.dbf ) ", "Počet záznamov :", 7560},
};

// Section "ISKN" holds the keys Diakritika and LV; section "Dbfadresar" holds the tables' folder
// under key "1".
const QString kSekciaIskn = QStringLiteral("ISKN");
const QString kSekciaAdresar = QStringLiteral("Dbfadresar");

// A read-only box; the tip defaults to empty, which the table count boxes use.
QLineEdit* zobrazovacie_pole(QWidget* rodic, const QString& tip = {}) {
    auto* t = new QLineEdit(rodic);
    t->setReadOnly(true);
    t->setToolTip(tip);
    return t;
}

}  // namespace

// pohlad_ takes a reference to data_, which the header declares first, so data_ is already
// constructed when pohlad_ receives it.
Form11::Form11(AppContext& c, FormRegistry& f) : Form(c, f), pohlad_(c, data_) {
    setWindowTitle(QStringLiteral(" Tarvix : prehliadač databáz ISKN "));
    setFixedSize(px(15340), px(11000));

    Label1 = new QLabel(QStringLiteral("Zadajte začiatočnú časť názvu hľadaného k.ú. :"), this);
    Label1->setWordWrap(true);
    Label1->setStyleSheet(QStringLiteral("QLabel { font-size: 8pt; }"));
    umiestni(Label1, 120, 60, 3500, 400);
    Text3 = new QLineEdit(this);
    Text3->setAlignment(Qt::AlignCenter);
    Text3->setToolTip(QStringLiteral(" Zadajte niekoľko počiatočných písmen z hľadaného kat.územia "));
    umiestni(Text3, 120, 480, 3500, 315);
    Command5 = new QPushButton(QStringLiteral("Vy&hľadať"), this);
    Command5->setToolTip(QStringLiteral(" Vyhľadanie kat. území začínajúcich na zadaný text "));
    umiestni(Command5, 120, 840, 3500, 500);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setTextVisible(false);
    umiestni(ProgressBar1, 120, 1440, 3500, 180);
    // Column 0 holds the territory's name and column 1 its record number; Form_Load gives column 1
    // a width of 0, so the user sees only names.
    vysledky_.setFixedRows(0);
    vysledky_.setFixedCols(0);
    vysledky_.setCols(2);
    vysledky_.setRows(0);
    MSFlexGrid10 = new GridView(this);
    MSFlexGrid10->setGrid(&vysledky_);
    MSFlexGrid10->setToolTip(QStringLiteral(" Zoznam nájdených kat. území "));
    umiestni(MSFlexGrid10, 120, 1680, 3500, 2640);
    Command18 = new QPushButton(QStringLiteral("Načítať &databázy ( *.DBF )"), this);
    Command18->setToolTip(QStringLiteral(" Načítanie databáz zo zvoleného k.ú.  "));
    umiestni(Command18, 120, 4440, 3500, 500);

    // The five boxes are created through the pointer table, so each of Text5 to Text9 is set here
    // before any handler can touch it.
    Frame17 = new QGroupBox(QStringLiteral(" Informácie o zvolenom k.ú. : "), this);
    umiestni(Frame17, 120, 5040, 3500, 3400);
    {
        auto* l = new QVBoxLayout(Frame17);
        l->setSpacing(1);
        const struct {
            QLineEdit** pole;
            const char* popis;
            const char* tip;
        } polia[] = {
            {&Text5, "Kraj :", " Názov kraja "},
            {&Text6, "Okres :", " Názov okresu "},
            {&Text7, "Obec:", " Názov obce "},
            {&Text8, "Katastrálne územie :", " Názov katastrálneho územia "},
            {&Text9, "Číslo kat. územia : ", " Číslo katastrálneho územia "},
        };
        for (const auto& p : polia) {
            l->addWidget(new QLabel(QString::fromUtf8(p.popis), Frame17));
            *p.pole = zobrazovacie_pole(Frame17, QString::fromUtf8(p.tip));
            l->addWidget(*p.pole);
        }
    }

    Frame3 = new QGroupBox(QStringLiteral(" Uloženie databáz  ISKN "), this);
    umiestni(Frame3, 3840, 240, 7600, 1000);
    Text4 = zobrazovacie_pole(Frame3, QStringLiteral("Adresár v ktorom sú uložené databázy ISKN platného operátu KN."));
    umiestni(Text4, 120, 300, 7360, 300);
    Command6 = new QPushButton(QStringLiteral("Výber umiestnenia databáz ISK&N"), Frame3);
    Command6->setToolTip(QStringLiteral("Vyberte adresár v ktorom sú uložené databázy ISKN"));
    umiestni(Command6, 120, 630, 7360, 330);

    // The index k ties kRamy, tabulky and Label34 together; zobraz_tabulku looks up all three by
    // the table number, so their orders must match. Frame tops step by 880 twips and each frame is
    // 840 high, leaving 40 twips between frames.
    for (int k = 0; k < kPocetIsknDbf; ++k) {
        RamTabulky& r = tabulky[static_cast<size_t>(k)];
        r.ram = new QGroupBox(QString::fromUtf8(kRamy[k].nazov), this);
        umiestni(r.ram, 3840, kRamy[k].hore, 7600, 840);
        // Only the first two frames, parcels C and E, get this tip.
        if (k < 2) r.ram->setToolTip(QStringLiteral(" Informácie o počte parciel a čase za ktorý boli načítané "));
        auto* popis = new QLabel(QString::fromUtf8(kRamy[k].popis_poctu), r.ram);
        umiestni(popis, 120, 300, 1650, 280);
        r.pocet = zobrazovacie_pole(r.ram);
        r.pocet->setAlignment(Qt::AlignRight);
        umiestni(r.pocet, 1800, 270, 950, 300);
        r.cas = new QLabel(QStringLiteral("Načítané za 0.000 sekundy"), r.ram);
        umiestni(r.cas, 2800, 300, 4350, 240);
        r.datum = new QLabel(QStringLiteral("Dátum poslednej zmeny :"), r.ram);
        umiestni(r.datum, 2800, 560, 4350, 240);
        // The status mark sits at the frame's right edge in a large bold font, and zobraz_tabulku
        // later puts a symbol in it.
        auto* znacka = new QLabel(r.ram);
        QFont pismo = znacka->font();
        pismo.setPointSize(18);
        pismo.setBold(true);
        znacka->setFont(pismo);
        znacka->setAlignment(Qt::AlignCenter);
        umiestni(znacka, 7150, 220, 420, 560);
        Label34[static_cast<size_t>(k)] = znacka;
    }

    Frame19 = new QGroupBox(QStringLiteral(" Import "), this);
    umiestni(Frame19, 11640, 2680, 3500, 960);
    Command21 = new QPushButton(QStringLiteral("Načítaj súbor FPU"), Frame19);
    Command21->setToolTip(QStringLiteral(" Načítanie súborov FPU poskytovaných ku geometrickým plánom. "));
    umiestni(Command21, 120, 260, 3260, 360);
    Check4 = new QCheckBox(QStringLiteral("Načítať z identického adresára"), Frame19);
    Check4->setToolTip(QStringLiteral(" Načítať súbor FPU z adresára súboru *.ZQ "));
    umiestni(Check4, 120, 640, 3260, 280);

    Frame10 = new QGroupBox(QStringLiteral(" Nastavenia "), this);
    Frame10->setToolTip(QStringLiteral(" Nastavenia programu "));
    umiestni(Frame10, 11640, 3720, 3500, 1800);
    {
        auto* l = new QVBoxLayout(Frame10);
        // The two captions wrap to three lines each: the frame holds them
        // only with narrow margins.
        l->setContentsMargins(6, 2, 6, 2);
        l->setSpacing(2);
        Check1 = new QCheckBox(QStringLiteral("Pri vyhľadávaní textov v databázach ISKN nepoužívať národné znaky"), Frame10);
        Check1->setToolTip(QStringLiteral("Odstránenie národnej diakritiky pri vyhľadávaní údajov "));
        Check3 = new QCheckBox(QStringLiteral("Vymazať číslo LV v KN stave u parcely s právnym vzťahom \"7\""), Frame10);
        Check3->setToolTip(QStringLiteral(" Spôsob práce s číslom LV u parciel s neusporiadaným právnym vzťahom "));
        // The long captions wrap in a label beside the box; a click on the
        // label ticks the box.
        for (QCheckBox* b : {Check1, Check3}) {
            auto* popis = new QLabel(b->text(), Frame10);
            popis->setWordWrap(true);
            popis->setToolTip(b->toolTip());
            b->setText(QString());
            udalosti::KlikMysou(popis, [b] { b->click(); });
            auto* h = new QHBoxLayout;
            h->addWidget(b, 0, Qt::AlignTop);
            h->addWidget(popis, 1);
            l->addLayout(h);
        }
    }

    // Created after the table frames; its Frame14 is added to plocha_ below, so the checks hide
    // together with the rest of the load screen.
    kontrola_ = new Form11Kontrola(this, ctx, data_);

    Command23 = new QPushButton(QStringLiteral("Verzia"), this);
    umiestni(Command23, 10440, 9840, 1000, 500);
    Command4 = new QPushButton(QStringLiteral("Načítať nové údaje"), this);
    Command4->setToolTip(QStringLiteral(" Načítanie databáz z iného katastrálneho územia "));
    umiestni(Command4, 11560, 9840, 2400, 500);
    Command1 = new QPushButton(QStringLiteral("Návrat"), this);
    umiestni(Command1, 14080, 9840, 1140, 500);

    // Pinned to the bottom 400 twips across the full width.
    StatusBar1 = new StavovyRiadok(ctx.datum(), this);
    StatusBar1->pridaj_text(QStringLiteral("Informačný text"), {}, true);
    // Along the bottom edge, as tall as its twips give it.
    StatusBar1->setGeometry(0, height() - px(400), width(), px(400));

    // plocha_ excludes Command23, Command4, Command1 and the status bar, so these stay visible
    // while a view is open.
    plocha_ = {Label1, Text3, Command5, ProgressBar1, MSFlexGrid10, Command18, Frame17, Frame3, Frame19, Frame10};
    for (const RamTabulky& r : tabulky) plocha_.push_back(r.ram);
    plocha_.push_back(kontrola_->Frame14);

    // The box takes the settings background colour while focused; Text3_LostFocus sets it back to
    // white.
    udalosti::GotFocus(Text3, [this] { nastav_pozadie(Text3, static_cast<uint32_t>(ctx.nastavenia.nast_farba_podklad)); });
    udalosti::LostFocus(Text3, [this] {
        Text3_LostFocus();
        return true;
    });
    // Enter moves on to the search button and Escape to the return button; any other key returns
    // false and is not taken by this handler.
    udalosti::KeyPress(Text3, [this](QKeyEvent* e) {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) Command5->setFocus();
        else if (e->key() == Qt::Key_Escape) Command1->setFocus();
        else return false;
        return true;
    });
    udalosti::Click(Command5, [this] { Command5_Click(); });
    udalosti::KeyPress(Command5, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Escape) return false;
        Text3->setFocus();
        return true;
    });
    connect(MSFlexGrid10, &GridView::Click, this, udalosti::chranene(this, [this] { MSFlexGrid10_Click(); }));
    // A double-click goes on to the load button only when the current row has a name.
    connect(MSFlexGrid10, &GridView::DblClick, this, udalosti::chranene(this, [this] {
        if (vysledky_.Rows() > 0 && !vysledky_.TextMatrix(vysledky_.Row(), 0).isEmpty()) Command18->setFocus();
    }));
    udalosti::KeyPress(MSFlexGrid10, [this](QKeyEvent* e) {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) Command18->setFocus();
        else if (e->key() == Qt::Key_Escape) Command5->setFocus();
        else return false;
        return true;
    });
    udalosti::Click(Command6, [this] { Command6_Click(); });
    udalosti::Click(Command18, [this] { Command18_Click(); });
    udalosti::KeyPress(Command18, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Escape) return false;
        MSFlexGrid10->setFocus();
        return true;
    });
    udalosti::Click(Command21, [this] { Command21_Click(); });
    // The value is written at once as "1" or "0", and Form_Load counts only 1 as ticked. The
    // search itself reads nast_diakritika from the settings, not the box.
    udalosti::Click(Check1, [this] {
        ctx.nastavenia.nastav(ctx.store(), kSekciaIskn, QStringLiteral("Diakritika"),
                              Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    });
    udalosti::Click(Check3, [this] {
        ctx.nastavenia.nastav(ctx.store(), kSekciaIskn, QStringLiteral("LV"),
                              Check3->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    });
    udalosti::Click(Command4, [this] { Command4_Click(); });
    udalosti::Click(Command1, [this] { Command1_Click(); });
    udalosti::Click(Command23, [this] { Command23_Click(); });
    // The display boxes pass the focus on: they only show.
    for (QLineEdit* t : {Text4, Text5, Text6, Text7, Text8, Text9}) t->setFocusPolicy(Qt::NoFocus);
    for (const RamTabulky& r : tabulky) r.pocet->setFocusPolicy(Qt::NoFocus);
    vytvor_registre();
}

Form11::~Form11() = default;

// Restores both boxes and the folder from the store. Command4 stays disabled until otvor_pohlad
// opens a view.
void Form11::Form_Load() {
    const SettingsStore& s = ctx.store();
    Check1->setChecked(rt::Val(Settings::citaj_text(s, kSekciaIskn, QStringLiteral("Diakritika"))) == 1);
    Check3->setChecked(rt::Val(Settings::citaj_text(s, kSekciaIskn, QStringLiteral("LV"))) == 1);
    Text4->setText(Settings::citaj_text(s, kSekciaAdresar, QStringLiteral("1")));
    pohlad_.nastav();
    vysledky_.setColWidth(0, 3000);
    vysledky_.setColWidth(1, 0);
    Command4->setEnabled(false);
    vycentruj();
    Text3->setFocus();
}

// When the sub-cultures cannot be loaded, iskn_adresar keeps its earlier value; otherwise it is
// taken from the folder box on each activation.
void Form11::Form_Activate() {
    if (!nacitaj_podkultury(ctx.priecinok().cesta(), data_, ctx.spravy())) return;
    iskn_adresar = Text4->text();
}

// The cancel flag is left as it is, so closing always goes ahead and brings back Form01 when it is
// registered.
void Form11::Form_QueryUnload(bool&, int) {
    if (Form01* f = forms.find<Form01>()) f->Show();
}

void Form11::Pracovna_plocha(bool zobraz) {
    for (QWidget* w : plocha_) w->setVisible(zobraz);
}

// Each view frame is recorded in pohlady_ only once, so Command4_Click can hide every view that
// was ever opened. All other views are hidden before this one is shown.
void Form11::otvor_pohlad(QWidget* ram) {
    Pracovna_plocha(false);
    for (QWidget* w : pohlady_)
        if (w != ram) w->hide();
    if (std::find(pohlady_.begin(), pohlady_.end(), ram) == pohlady_.end()) pohlady_.push_back(ram);
    ram->show();
    Command4->setEnabled(true);
}

// Trims the text and capitalises its first character: "  nitra " becomes "Nitra". An empty text
// stays empty.
void Form11::Text3_LostFocus() {
    QString t = rt::Trim(Text3->text());
    if (!t.isEmpty()) t[0] = rt::UCase(t.left(1))[0];
    Text3->setText(t);
    nastav_pozadie(Text3, farby::kBiela);
}

// The results are cleared before the empty-text check, so an empty search leaves an empty list.
void Form11::Command5_Click() {
    vysledky_.setRows(0);
    const QString text = rt::Trim(Text3->text());
    Text3->setText(text);
    if (text.isEmpty()) return;
    const BusyCursor kurzor;
    const KuRozsah rozsah{ctx.nastavenia.ku_rozsah_od, ctx.nastavenia.ku_rozsah_do};
    // The max keeps the range valid when the settings give an upper bound below the lower one:
    // from 50 to 10 becomes the range 50 to 50.
    ProgressBar1->setRange(rozsah.od, std::max(rozsah.od, rozsah.po));
    vysledky_.setRedraw(false);
    const std::vector<NajdeneKu> najdene = hladaj_ku_podla_zaciatku(
        ctx.ku, text, rozsah, ctx.nastavenia.nast_diakritika == 1, [this](int n) { ProgressBar1->setValue(n); });
    vysledky_.setRows(static_cast<int>(najdene.size()));
    for (int r = 0; r < static_cast<int>(najdene.size()); ++r) {
        vysledky_.setTextMatrix(r, 0, najdene[static_cast<size_t>(r)].nazov);
        vysledky_.setTextMatrix(r, 1, QString::number(najdene[static_cast<size_t>(r)].zaznam));
    }
    // The first hit becomes the current row, so a double-click or the load button can act without
    // a click on the list first.
    if (!najdene.empty()) vysledky_.setRow(0);
    vysledky_.setRedraw(true);
    ProgressBar1->setValue(ProgressBar1->minimum());
}

// Ignores an empty list and rows with no record number. Otherwise only the clicked name cell keeps
// the highlight, and the five boxes are filled from that record.
void Form11::MSFlexGrid10_Click() {
    if (vysledky_.Rows() == 0) return;
    const int riadok = vysledky_.Row();
    if (vysledky_.TextMatrix(riadok, 1).isEmpty()) return;
    const int n = static_cast<int>(rt::Val(vysledky_.TextMatrix(riadok, 1)));
    odznac_vysledky();
    vysledky_.setCellBackColor(riadok, 0, ctx.nastavenia.nast_farba_podklad);
    const UdajeKu u = udaje_ku(ctx.ku, n);
    Text8->setText(u.nazov);
    Text9->setText(u.cislo);
    Text7->setText(u.obec);
    Text6->setText(u.okres);
    Text5->setText(u.kraj);
}

// A cancelled or blank choice puts the stored folder back in the box and leaves both iskn_adresar
// and the store unchanged.
void Form11::Command6_Click() {
    Text4->setText(vyber_adresara(ctx.dialogy(), ctx.spravy(), QStringLiteral("Výber adresára s databázami ISKN:")));
    const QString vybrany = rt::Trim(Text4->text());
    if (vybrany.isEmpty()) {
        Text4->setText(Settings::citaj_text(ctx.store(), kSekciaAdresar, QStringLiteral("1")));
        return;
    }
    iskn_adresar = vybrany;
    ctx.nastavenia.nastav(ctx.store(), kSekciaAdresar, QStringLiteral("1"), vybrany);
}

// Clears the marks, their tips and the counts; the time and date captions keep their old text
// until zobraz_tabulku overwrites them.
void Form11::vymaz_znacky() {
    for (int k = 0; k < kPocetIsknDbf; ++k) {
        Label34[static_cast<size_t>(k)]->clear();
        Label34[static_cast<size_t>(k)]->setToolTip(QString());
        tabulky[static_cast<size_t>(k)].pocet->clear();
    }
    repaint();
}

// States Zlyhala and Nedosiahnuta return before any field is written, so that table's frame keeps
// what vymaz_znacky left it.
void Form11::zobraz_tabulku(IsknDbf t, const VysledokTabulky& v) {
    const auto k = static_cast<size_t>(t);
    QLabel* znacka = Label34[k];
    const auto oznac = [znacka](const char* znak, uint32_t farba, const char* tip) {
        znacka->setText(QString::fromUtf8(znak));
        QPalette p = znacka->palette();
        p.setColor(QPalette::WindowText, farba_bgr(farba));
        znacka->setPalette(p);
        znacka->setToolTip(QString::fromUtf8(tip));
    };
    switch (v.stav) {
        case StavTabulky::Nacitana: oznac("✔", farby::kModra, " Databáza bola načítaná "); break;
        case StavTabulky::Chyba: oznac("✘", farby::kCervena, " Databáza nebola načítaná "); break;
        case StavTabulky::Nedodava: oznac("«", farby::kPurpurova, " Databáza sa v súbore FPU nedodáva "); break;
        case StavTabulky::Zlyhala:
        case StavTabulky::Nedosiahnuta: return;
    }
    tabulky[k].pocet->setText(v.pocet);
    tabulky[k].cas->setText(v.cas);
    tabulky[k].datum->setText(v.datum);
    tabulky[k].ram->repaint();
}

// With a flag pointer, the marks are cleared when the first table is reported, and only then; if
// no table is reported, the old marks stay. With nullptr nothing is cleared here, so the caller
// must clear them beforehand, as Command18_Click does.
IsknUdalostiNacitania Form11::udalosti(bool* vymazane) {
    IsknUdalostiNacitania u;
    u.po_tabulke = [this, vymazane](IsknDbf t, const VysledokTabulky& v) {
        if (vymazane && !*vymazane) {
            vymaz_znacky();
            *vymazane = true;
        }
        zobraz_tabulku(t, v);
    };
    // The screen is redrawn between tables; no click or key reaches the
    // window while the tables are being replaced.
    u.pauza = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    return u;
}

// Page C restarts at 1 and the house-number view at 0, and every view title takes the new name.
void Form11::zaverecne_kroky(const QString& nazov) {
    pohlad_.zaciatok_strany_c = 1;
    zaciatok_sc = 0;
    nazov_pohladov = nazov;
    for (QLabel* l : nazvy_uzemia) l->setText(nazov);
    pohlad_.hlavicka_vlastnici();
}

// The load runs when the current result row has a name, or when the territory number box is empty.
// When the list has no named current row but the number box is filled, nothing is loaded. Register
// E paging is reset in every case.
void Form11::Command18_Click() {
    vysledky_.setCol(0);
    vymaz_znacky();
    // Without a territory chosen the load only says so.
    const bool vybrane = vysledky_.Rows() > 0 && !vysledky_.TextMatrix(vysledky_.Row(), 0).isEmpty();
    if (vybrane || Text9->text().isEmpty()) {
        const BusyCursor kurzor;
        const VysledokNacitania v = Nacitaj_dbf(Text4->text(), Text9->text(), data_, ctx.spravy(), udalosti(nullptr));
        if (v.zaverecne_kroky) zaverecne_kroky(Text8->text());
    }
    pohlad_.zaciatok_strany_e = 1;
    Command1->setFocus();
}

// The filter is given as label and pattern separated by "|". With Check4 ticked, the dialog opens
// in the statement's folder.
void Form11::Command21_Click() {
    SuborovyDialog d;
    d.filter = QStringLiteral("Výmenný formát FPU (*.fpu)|*.fpu|");
    if (Check4->isChecked()) d.priecinok = ctx.vykaz.vykaz_adresar;
    const QString cesta = ctx.dialogy().otvor_subor(d);
    // No file chosen shows a message and leaves the loaded data and the screen unchanged.
    if (cesta.isEmpty()) {
        ctx.spravy().msgbox(QStringLiteral(" Súbor nebol načítaný ! "), Ikona::Vykricnik, kTitulokSprava);
        return;
    }
    const BusyCursor kurzor;
    bool vymazane = false;
    const VysledokFpu v = Nacitaj_fpu(cesta, data_, ctx.spravy(), udalosti(&vymazane));
    // When the load reports no final steps, the titles and the territory panel keep their previous
    // content.
    if (!v.zaverecne_kroky) return;
    zaverecne_kroky(v.nazov_ku);
    // The territory panel names what is loaded now: the file gives the
    // territory's name only, so the choice in the search list is undone.
    for (QLineEdit* t : {Text5, Text6, Text7, Text9}) t->clear();
    Text8->setText(rt::Trim(v.nazov_ku));
    odznac_vysledky();
}

// Repaints once, after every row is back to white.
void Form11::odznac_vysledky() {
    vysledky_.setRedraw(false);
    for (int r = 0; r < vysledky_.Rows(); ++r) vysledky_.setCellBackColor(r, 0, farby::kBiela);
    vysledky_.setRedraw(true);
}

// Brings back the load screen as it was left and hides each view recorded by otvor_pohlad.
void Form11::Command4_Click() {
    Pracovna_plocha(true);
    for (QWidget* w : pohlady_) w->hide();
}

// The checks frame is told first, then this window hides and Form01 is shown when it is
// registered.
void Form11::Command1_Click() {
    kontrola_->navrat();
    Hide();
    if (Form01* f = forms.find<Form01>()) f->Show();
}

// The version shown is the one the Qt library reports at run time.
void Form11::Command23_Click() {
    ctx.spravy().msgbox(QStringLiteral(" Čítač tabuliek ISKN :   shapelib, Qt ") + QString::fromLatin1(qVersion()) +
                            QStringLiteral("     "),
                        Ikona::Informacia, QStringLiteral("Info"));
}
