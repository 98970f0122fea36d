// The ownership and evidence sheets of the ISKN viewer, their number fields,
// and the lists of owners and users by name that lead to them.

#include "document/routines.h"
#include "iskn/hladanie_mien.h"
#include "iskn/windows/form11.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/runtime.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/up_down.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Every layout number in this file is in twips and passes through here to twips_na_pixely.
int px(int twips) { return twips_na_pixely(twips); }

void umiestni(QWidget* w, int vlavo, int hore, int sirka, int vyska) {
    w->setGeometry(px(vlavo), px(hore), px(sirka), px(vyska));
}

// Height of the owners grid with the tabs shown below it, and the taller height used when the tabs
// are hidden; Command14_Click tells the two states apart by comparing the grid's pixel height with
// these two values.
constexpr int kVyskaVlastnikov = 2775;
constexpr int kVyskaVlastnikovBezTabov = 7215;

// Clamps a parsed number into int32 range, so a typed 9999999999 becomes 2147483647 instead of
// wrapping.
int32_t na_int32(int64_t h) { return static_cast<int32_t>(std::clamp<int64_t>(h, INT32_MIN, INT32_MAX)); }
// Clamps to 0..99999, what five typed digits can hold (MaxLength 5 on Text16 and Text11); -3 gives
// 0 and 123456 gives 99999.
int na_updown(int64_t h) { return static_cast<int>(std::clamp<int64_t>(h, 0, 99999)); }

// Read-only field that cannot take focus, used for the four value fields of the evidence sheet.
QLineEdit* zobrazovacie(QWidget* rodic) {
    auto* t = new QLineEdit(rodic);
    t->setReadOnly(true);
    t->setFocusPolicy(Qt::NoFocus);
    return t;
}

// Binds a new view to an existing grid by pointer; without a parent the view is adopted later by a
// layout or a tab widget.
GridView* mriezka(Grid& g, QWidget* rodic = nullptr) {
    auto* v = new GridView(rodic);
    v->setGrid(&g);
    return v;
}

// A parcel list under its heading strip.
QWidget* parcely(Grid& hlavicka, Grid& zoznam, std::vector<GridView*>& zoznamy) {
    // The heading grid is fixed at 330 twips and the list takes the rest; only the list view goes
    // into zoznamy, because only list clicks are wired.
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    GridView* h = mriezka(hlavicka);
    h->setFixedHeight(px(330));
    GridView* z = mriezka(zoznam);
    l->addWidget(h);
    l->addWidget(z);
    zoznamy.push_back(z);
    return w;
}

}  // namespace

// Builds the ownership sheet, the evidence sheet and the name list as hidden frames at the same
// place on the window, and otvor_pohlad later shows one of them. Command2, Command10, Command15
// and Command12 must already exist, since their tooltips and clicks are set here; vytvor_registre
// creates them before calling this.
void Form11::vytvor_listy() {
    Command15->setToolTip(QStringLiteral(" Výber LV podľa mena vlastníka "));
    Command12->setToolTip(QStringLiteral(" Výber EL podľa mena užívateľa "));
    std::vector<GridView*> zoznamy;  // the parcel lists of elements 3, 7 and 2

    Frame6 = new QGroupBox(QStringLiteral(" List vlastníctva "), this);
    umiestni(Frame6, 120, 120, 15100, 8600);
    Frame6->hide();
    auto* popis16 = new QLabel(QStringLiteral("Vyhľadať list vlastníctva č. :"), Frame6);
    umiestni(popis16, 120, 330, 2500, 300);
    Text16 = new QLineEdit(Frame6);
    Text16->setToolTip(QStringLiteral("Zadajte číslo listu vlastníctva"));
    Text16->setAlignment(Qt::AlignCenter);
    udalosti::MaxLength(Text16, 5);
    umiestni(Text16, 2700, 280, 900, 360);
    UpDown1 = new UpDown(Frame6);
    UpDown1->setToolTip(QStringLiteral(" ± 1 číslo LV "));
    umiestni(UpDown1, 3620, 280, 300, 360);
    Command14 = new QPushButton(QStringLiteral("⇕"), Frame6);
    Command14->setToolTip(QStringLiteral(" Zmenšenie alebo zväčšenie počtu zobrazených vlastníkov "));
    umiestni(Command14, 4100, 260, 500, 400);
    MSFlexGrid5 = mriezka(pohlad_.MSFlexGrid5, Frame6);
    umiestni(MSFlexGrid5, 120, 720, 14860, kVyskaVlastnikov);
    SSTab1 = new QTabWidget(Frame6);
    SSTab1->setToolTip(QStringLiteral(" Údaje LV - vyberte potrebnú časť "));
    // The tab widget's top follows from the owners grid: 720 + 2775 + 100 = 3595.
    umiestni(SSTab1, 120, 720 + kVyskaVlastnikov + 100, 14860, 4900);
    // The two parcel tabs push their list views into zoznamy in order, pages 3 then 7, and the
    // evidence sheet adds page 2 later; this order must match prvky below.
    SSTab1->addTab(parcely(pohlad_.stranka(5), pohlad_.stranka(3), zoznamy), QStringLiteral(" Parcely registra C KN "));
    SSTab1->addTab(parcely(pohlad_.stranka(6), pohlad_.stranka(7), zoznamy), QStringLiteral(" Parcely registra E KN "));
    MSFlexGrid11 = mriezka(pohlad_.MSFlexGrid11);
    SSTab1->addTab(MSFlexGrid11, QStringLiteral("  Stavby na pozemku  "));
    SSTab1->addTab(mriezka(pohlad_.MSFlexGrid17), QStringLiteral("Byty a nebytové priestory"));
    SSTab1->addTab(mriezka(pohlad_.MSFlexGrid14), QStringLiteral("       Právne vzťahy        "));
    SSTab1->addTab(mriezka(pohlad_.MSFlexGrid15), QStringLiteral("        Štatistika        "));

    Frame5 = new QGroupBox(QStringLiteral(" Evidenčný list "), this);
    umiestni(Frame5, 120, 120, 15100, 8600);
    Frame5->hide();
    auto* popis11 = new QLabel(QStringLiteral("Vyhľadať evidenčný list č. :"), Frame5);
    umiestni(popis11, 120, 330, 2500, 300);
    Text11 = new QLineEdit(Frame5);
    Text11->setToolTip(QStringLiteral("Zadaj číslo evidenčného listu"));
    Text11->setAlignment(Qt::AlignCenter);
    udalosti::MaxLength(Text11, 5);
    umiestni(Text11, 2700, 280, 900, 360);
    UpDown2 = new UpDown(Frame5);
    UpDown2->setToolTip(QStringLiteral(" ± 1 "));
    umiestni(UpDown2, 3620, 280, 300, 360);
    struct Pole {
        QLineEdit** t;
        const char* popis;
        int vlavo, sirka_popisu, sirka;
    };
    // Each entry puts a caption and a display field on one line, the field starting right after
    // its caption: Text13 starts at 7100 + 1000 = 8100 and ends at 9900, just before the PVZ
    // caption at 10000.
    const Pole polia[] = {{&Text12, "Užívateľ :", 120, 900, 6000},
                          {&Text13, "IČO / R.Č. :", 7100, 1000, 1800},
                          {&Text14, "PVZ :", 10000, 500, 1200},
                          {&Text15, "Počet parciel :", 11800, 1300, 900}};
    for (const Pole& p : polia) {
        auto* l = new QLabel(QString::fromUtf8(p.popis), Frame5);
        umiestni(l, p.vlavo, 880, p.sirka_popisu, 300);
        *p.t = zobrazovacie(Frame5);
        umiestni(*p.t, p.vlavo + p.sirka_popisu, 840, p.sirka, 360);
    }
    QWidget* el = parcely(pohlad_.stranka(4), pohlad_.stranka(2), zoznamy);
    // parcels() builds the widget without a parent, so it is reparented into Frame5 before being
    // placed.
    el->setParent(Frame5);
    umiestni(el, 120, 1400, 14860, 7000);

    Frame8 = new QGroupBox(this);
    umiestni(Frame8, 120, 120, 15100, 8600);
    Frame8->hide();
    Label26 = new QLabel(QStringLiteral("Vlastníci začínajúci na :"), Frame8);
    umiestni(Label26, 120, 330, 2600, 300);
    Text21 = new QLineEdit(Frame8);
    Text21->setToolTip(QStringLiteral("Zadaj začiatočnú časť mena "));
    umiestni(Text21, 2800, 280, 4000, 360);
    MSFlexGrid7 = mriezka(pohlad_.MSFlexGrid7, Frame8);
    umiestni(MSFlexGrid7, 120, 760, 14860, 7700);

    udalosti::Click(Command2, [this] { Command2_Click(); });
    udalosti::Click(Command10, [this] { Command10_Click(); });
    udalosti::Click(Command14, [this] { Command14_Click(); });
    udalosti::Click(Command15, [this] { Command15_Click(); });
    udalosti::Click(Command12, [this] { Command12_Click(); });
    connect(UpDown1, &UpDown::UpClick, this, udalosti::chranene(this, [this] { UpDown1_Click(true); }));
    connect(UpDown1, &UpDown::DownClick, this, udalosti::chranene(this, [this] { UpDown1_Click(false); }));
    connect(UpDown2, &UpDown::UpClick, this, udalosti::chranene(this, [this] { UpDown2_Click(true); }));
    connect(UpDown2, &UpDown::DownClick, this, udalosti::chranene(this, [this] { UpDown2_Click(false); }));
    // Only the button is passed on; the coordinates are dropped and the handler reads the grid's
    // current row instead.
    connect(MSFlexGrid7, &GridView::MouseUp, this,
            udalosti::chranene(this, [this](Qt::MouseButton b, int, int) { MSFlexGrid7_MouseUp(b); }));
    // The parcel lists of the sheets explain and jump like the register page.
    const int prvky[] = {3, 7, 2};
    // zoznamy holds the views of pages 3, 7 and 2 in that order, so zoznamy[i] gets prvky[i]; a
    // click on the E parcel list calls MSFlexGrid3_Click(7).
    for (size_t i = 0; i < zoznamy.size(); ++i) {
        const int index = prvky[i];
        connect(zoznamy[i], &GridView::Click, this,
                udalosti::chranene(this, [this, index] { MSFlexGrid3_Click(index); }));
    }

    // Turns Return or Enter into code 13 and Escape into 27 and marks them handled; every other
    // key returns false and is left unhandled here.
    const auto kluc = [](QLineEdit* t, std::function<void(int)> f) {
        udalosti::KeyPress(t, [f](QKeyEvent* e) {
            if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) f(13);
            else if (e->key() == Qt::Key_Escape) f(27);
            else return false;
            return true;
        });
    };
    kluc(Text16, [this](int k) { Text16_KeyPress(k); });
    kluc(Text11, [this](int k) { Text11_KeyPress(k); });
    kluc(Text21, [this](int k) { Text21_KeyPress(k); });
    // On entry a value below 1 by rt::Val clears the field, leaving an empty box for typing, and
    // UpDown1_Value follows the field's number.
    udalosti::GotFocus(Text16, [this] {
        nastav_pozadie(Text16, static_cast<uint32_t>(ctx.nastavenia.nast_farba_tabulka));
        if (rt::Val(Text16->text()) < 1) Text16->clear();
        UpDown1_Value = na_updown(cislo_v_poli(Text16->text()));
    });
    // Synced again on leaving, since the user may have typed a new number in between.
    udalosti::LostFocus(Text16, [this] {
        nastav_pozadie(Text16, farby::kBiela);
        UpDown1_Value = na_updown(cislo_v_poli(Text16->text()));
        return true;
    });
    // Unlike Text16, only a value of exactly 0 clears this field on entry.
    udalosti::GotFocus(Text11, [this] {
        nastav_pozadie(Text11, static_cast<uint32_t>(ctx.nastavenia.nast_farba_podklad));
        if (rt::Val(Text11->text()) == 0) Text11->clear();
        UpDown2_Value = na_updown(cislo_v_poli(Text11->text()));
    });
    udalosti::LostFocus(Text11, [this] {
        nastav_pozadie(Text11, farby::kBiela);
        UpDown2_Value = na_updown(cislo_v_poli(Text11->text()));
        return true;
    });
    udalosti::GotFocus(Text21, [this] { nastav_pozadie(Text21, static_cast<uint32_t>(ctx.nastavenia.nast_farba_tabulka)); });
    udalosti::LostFocus(Text21, [this] {
        nastav_pozadie(Text21, farby::kBiela);
        return true;
    });
}

// ---------------------------------------------------------------------------
// Sheets

void Form11::ukaz_list_vlastnictva() {
    // Sets table 3 active before loading; afterwards the loaded number goes back into Text16, and
    // the legal relations tab (index 4) is shown or hidden by vztahy_viditelne.
    pohlad_.aktivna_tabulka = 3;
    {
        const BusyCursor kurzor;
        pohlad_.List_vlastnictva();
    }
    Text16->setText(pohlad_.Text16);
    SSTab1->widget(4)->setVisible(pohlad_.vztahy_viditelne);
}

// Copies the four values that evidencny_list leaves in pohlad_ into the display fields;
// aktivna_tabulka is set by otvor_evidencny_list, not here.
void Form11::ukaz_evidencny_list() {
    {
        const BusyCursor kurzor;
        pohlad_.evidencny_list();
    }
    Text12->setText(pohlad_.Text12);
    Text13->setText(pohlad_.Text13);
    Text14->setText(pohlad_.Text14);
    Text15->setText(pohlad_.Text15);
}

// Opens the ownership sheet at a given number: stores it, clears its C parcel page, shows Frame6,
// writes the number into the field and loads. Name list clicks and register page clicks come here.
void Form11::otvor_list_vlastnictva(int32_t lv) {
    pohlad_.vybrany_lv = lv;
    pohlad_.stranka(3).Clear();
    otvor_pohlad(Frame6);
    Text16->setText(QString::number(lv));
    ukaz_list_vlastnictva();
    Text16->setFocus();
}

void Form11::otvor_evidencny_list(int32_t el) {
    pohlad_.vybrany_el = el;
    pohlad_.aktivna_tabulka = 2;
    pohlad_.stranka(2).Clear();
    otvor_pohlad(Frame5);
    Text11->setText(QString::number(el));
    ukaz_evidencny_list();
    Text11->setFocus();
}

void Form11::Command2_Click() {
    // Refuses only when both databases are missing; with either one loaded the sheet opens.
    if (!je_nacitana(data_, IsknDbf::Vl) && !je_nacitana(data_, IsknDbf::Pa)) {
        ctx.spravy().msgbox(QStringLiteral(" Nebola načítaná databáza vlastníkov a parciel !!! "), Ikona::Informacia,
                            kTitulokSprava);
        return;
    }
    otvor_pohlad(Frame6);
    // Opens on number 0 with an empty field, after clearing both parcel lists and rebuilding the
    // two headed columns of the legal relations grid.
    pohlad_.vybrany_lv = 0;
    Text16->clear();
    pohlad_.stranka(3).Clear();
    pohlad_.stranka(7).Clear();
    Grid& vztahy = pohlad_.MSFlexGrid14;
    vztahy.Clear();
    vztahy.setCols(2);
    vztahy.setTextMatrix(0, 0, QStringLiteral("Právne vzťahy"));
    vztahy.setColWidth(0, 13000);
    vztahy.setCellAlignment(0, 0, Qt::AlignCenter);
    vztahy.setTextMatrix(0, 1, QStringLiteral("PCS"));
    vztahy.setColWidth(1, 600);
    vztahy.setCellAlignment(0, 1, Qt::AlignCenter);
    ukaz_list_vlastnictva();
    SSTab1->setCurrentIndex(0);
    Text16->setFocus();
}

void Form11::Command10_Click() {
    otvor_evidencny_list(0);
    // otvor_evidencny_list writes 0 into Text11, so the field is cleared afterwards to open empty.
    Text11->clear();
}

// Escape (27) moves focus to Command1; only Return (13) loads, taking the typed number clamped
// once for the up-down and once for the sheet number.
void Form11::Text16_KeyPress(int kod) {
    if (kod == 27) {
        Command1->setFocus();
        return;
    }
    if (kod != 13) return;
    const int64_t n = cislo_v_poli(Text16->text());
    UpDown1_Value = na_updown(n);
    pohlad_.vybrany_lv = na_int32(n);
    ukaz_list_vlastnictva();
}

void Form11::UpDown1_Click(bool hore) {
    // krok_lv steps the text up or down; the new text is then read back the same way as on Return.
    Text16->setText(krok_lv(Text16->text(), hore));
    const int64_t n = cislo_v_poli(Text16->text());
    UpDown1_Value = na_updown(n);
    pohlad_.vybrany_lv = na_int32(n);
    ukaz_list_vlastnictva();
}

void Form11::Text11_KeyPress(int kod) {
    if (kod == 27) {
        Command1->setFocus();
        return;
    }
    if (kod != 13) return;
    const int64_t n = cislo_v_poli(Text11->text());
    UpDown2_Value = na_updown(n);
    pohlad_.vybrany_el = na_int32(n);
    ukaz_evidencny_list();
}

void Form11::UpDown2_Click(bool hore) {
    // krok_el returns a number, which is then written into the field, whereas the ownership step
    // returns text.
    const int64_t n = krok_el(Text11->text(), hore);
    UpDown2_Value = na_updown(n);
    Text11->setText(QString::number(n));
    pohlad_.vybrany_el = na_int32(n);
    ukaz_evidencny_list();
}

// Switches between the two known heights, hiding the tabs when the grid is tall; at any other
// height nothing changes, but focus still moves to Command1.
void Form11::Command14_Click() {
    const QRect r = MSFlexGrid5->geometry();
    if (r.height() == px(kVyskaVlastnikov)) {
        MSFlexGrid5->resize(r.width(), px(kVyskaVlastnikovBezTabov));
        SSTab1->hide();
    } else if (r.height() == px(kVyskaVlastnikovBezTabov)) {
        MSFlexGrid5->resize(r.width(), px(kVyskaVlastnikov));
        SSTab1->show();
    }
    Command1->setFocus();
}

// ---------------------------------------------------------------------------
// Owners and users by name

void Form11::otvor_zoznam_mien(bool vlastnici) {
    // Owners need the Vl database, users the Uz database.
    if (!(vlastnici ? je_nacitana(data_, IsknDbf::Vl) : je_nacitana(data_, IsknDbf::Uz))) {
        ctx.spravy().msgbox(vlastnici ? QStringLiteral(" Nebola načítaná databáza vlastníkov  !!! ")
                                      : QStringLiteral(" Nebola načítaná databáza užívateľov  !!! "),
                            Ikona::Informacia, kTitulokSprava);
        return;
    }
    otvor_pohlad(Frame8);
    {
        const BusyCursor kurzor;
        // Sorts by the name column, 11 for owners in HFG4 and 9 for users in HFG3, the same
        // columns that hladaj_mena_zoznamu searches.
        if (vlastnici) zorad_podla_mena(data_.HFG4, 11);
        else zorad_podla_mena(data_.HFG3, 9);
    }
    Grid& g = pohlad_.MSFlexGrid7;
    const int64_t ina = vlastnici ? farby::kModra : farby::kCervena;
    // hladaj_mena_zoznamu writes owners in red and users in blue in column 0, so when opening
    // owners a blue first row means the grid still holds users and is cleared; a list of the same
    // kind is kept.
    if (g.Rows() > 1 && g.Cols() > 0 && g.CellForeColor(1, 0) == ina) g.Clear();
    (vlastnici ? hladany_vlastnik : hladany_uzivatel).clear();
    Frame8->setTitle(vlastnici ? QStringLiteral(" Zoznam vlastníkov ") : QStringLiteral(" Zoznam užívateľov "));
    Label26->setText(vlastnici ? QStringLiteral("Vlastníci začínajúci na :") : QStringLiteral("Užívatelia začínajúci na :"));
    if (vlastnici) pohlad_.hlavicka_vlastnik();
    else pohlad_.hlavicka_uzivatel();
    MSFlexGrid7->setToolTip(vlastnici ? QStringLiteral("Zoznam nájdených vlastníkov")
                                      : QStringLiteral("Zoznam nájdených užívateľov"));
    Text21->setFocus();
}

void Form11::Command15_Click() { otvor_zoznam_mien(true); }
void Form11::Command12_Click() { otvor_zoznam_mien(false); }

// Ignores empty text and any key but Return. The label decides the kind: only the owners' caption
// starts with 'V', the users' starts with 'U'.
void Form11::Text21_KeyPress(int kod) {
    QString text = rt::Trim(Text21->text());
    if (text.isEmpty() || kod != 13) return;
    if (Check1->isChecked()) odstran_diakritiku(text);
    if (Label26->text().startsWith(u'V')) {
        hladany_vlastnik = text;
        vlastnik_meno();
    } else {
        hladany_uzivatel = text;
        uzivatel_meno();
    }
}

// Nothing happens without a remembered search text. The header is rebuilt first; each found row
// index into t becomes a grid row from row 1 on, with the number from column 0 and the name from
// the name column.
void Form11::hladaj_mena_zoznamu(bool vlastnici) {
    const QString& zaciatok = vlastnici ? hladany_vlastnik : hladany_uzivatel;
    if (zaciatok.isEmpty()) return;
    if (vlastnici) pohlad_.hlavicka_vlastnik();
    else pohlad_.hlavicka_uzivatel();
    const IsknTabulka& t = vlastnici ? data_.HFG4 : data_.HFG3;
    const int stlpec = vlastnici ? 11 : 9;
    Grid& g = pohlad_.MSFlexGrid7;
    std::vector<int> najdene;
    {
        const BusyCursor kurzor;
        najdene = hladaj_mena(t, stlpec, zaciatok, Check1->isChecked(),
                              vlastnici ? DruhZoznamu::Vlastnici : DruhZoznamu::Pouzivatelia);
        if (!najdene.empty()) {
            g.setRedraw(false);
            // One header row plus one row per hit, so three hits give four rows; redraw stays off
            // until all are filled.
            g.setRows(static_cast<int>(najdene.size()) + 1);
            for (size_t i = 0; i < najdene.size(); ++i) {
                const int r = static_cast<int>(i) + 1;
                g.setTextMatrix(r, 1, t.TextMatrix(najdene[i], stlpec));
                g.setCellAlignment(r, 1, Qt::AlignLeft | Qt::AlignVCenter);
                g.setTextMatrix(r, 0, t.TextMatrix(najdene[i], 0));
                g.setCellAlignment(r, 0, Qt::AlignCenter);
                g.setCellForeColor(r, 0, vlastnici ? farby::kCervena : farby::kModra);
            }
            g.setRedraw(true);
        }
    }
    if (najdene.empty())
        ctx.spravy().msgbox(vlastnici ? QStringLiteral(" Vlastník nebol nájdený  !!") : QStringLiteral("Užívateľ nebol nájdený."),
                            Ikona::Vykricnik, kTitulokSprava);
}

void Form11::vlastnik_meno() { hladaj_mena_zoznamu(true); }
void Form11::uzivatel_meno() { hladaj_mena_zoznamu(false); }

// Only the left button counts. Column 0 of the current row is read as the sheet number, and the
// label's first letter picks the ownership or the evidence sheet.
void Form11::MSFlexGrid7_MouseUp(Qt::MouseButton tlacidlo) {
    if (tlacidlo != Qt::LeftButton) return;
    const Grid& g = pohlad_.MSFlexGrid7;
    if (g.Rows() < 1) return;
    const int32_t cislo = na_int32(cislo_v_poli(g.TextMatrix(g.Row(), 0)));
    if (Label26->text().startsWith(u'V')) otvor_list_vlastnictva(cislo);
    else otvor_evidencny_list(cislo);
}
