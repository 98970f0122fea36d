// The register views of the ISKN viewer: the page of 22 parcels of register C,
// register E or register C by house numbers, paging, the search field, the
// print preview, marking rows and taking them into the selection of parcels.

#include "iskn/stranky_registra.h"
#include "iskn/vyber_parciel.h"
#include "iskn/windows/form11.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/runtime.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/up_down.h"
#include "printing/windows/form32.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

int px(int twips) { return twips_na_pixely(twips); }

void umiestni(QWidget* w, int vlavo, int hore, int sirka, int vyska) {
    w->setGeometry(px(vlavo), px(hore), px(sirka), px(vyska));
}

// Right-aligned read-only box for counts and sums.
QLineEdit* pole_poctu(QWidget* rodic, const QString& tip) {
    auto* t = new QLineEdit(rodic);
    t->setReadOnly(true);
    t->setAlignment(Qt::AlignRight);
    t->setToolTip(tip);
    // Display boxes only show: the focus never stays in them.
    t->setFocusPolicy(Qt::NoFocus);
    return t;
}

// Top of the row of view buttons under the view frames.
constexpr int kHoreTlacidiel = 8840;

// The modes kept in rezim_registra: register C, register E, and S for register C ordered by house
// number.
const QString kC = QStringLiteral("C");
const QString kE = QStringLiteral("E");
const QString kS = QStringLiteral("S");

}  // namespace

// Creates the view buttons first, because vytvor_listy sets tooltips and clicks on Command10,
// Command2, Command15 and Command12.
void Form11::vytvor_registre() {
    // View buttons, visible on the load screen and in every view.
    struct Tlacidlo {
        QPushButton** t;
        const char* popis;
    };
    const Tlacidlo tlacidla[] = {
        {&Command7, "Register  \" &C \"  KN"}, {&Command8, "Register  \" &E \"  KN"},
        {&Command19, "Súpisné čísl&a"},       {&Command10, "Evidenčný li&st"},
        {&Command2, "&List vlastníctva"},      {&Command15, "&Vlastník"},
        {&Command12, "&Užívateľ"},             {&Command20, "Stav&by na pozemku"},
        {&Command26, "Katastrálne územia"},
    };
    // Buttons are 1640 wide at a step of 1680, leaving 40 between them; the ninth starts at 120 +
    // 8 × 1680 = 13560.
    int x = 120;
    for (const Tlacidlo& b : tlacidla) {
        *b.t = new QPushButton(QString::fromUtf8(b.popis), this);
        // A smaller face, so that the longer captions fit the narrow buttons.
        // Only the size is set: the face comes from the window.
        QFont mensie;
        mensie.setPointSizeF(8);
        (*b.t)->setFont(mensie);
        umiestni(*b.t, x, kHoreTlacidiel, 1640, 460);
        x += 1680;
    }
    Command10->setToolTip(QStringLiteral(" Výber podľa čísla EL "));
    Command2->setToolTip(QStringLiteral(" Výber podľa čísla LV "));

    Frame7 = new QGroupBox(QStringLiteral(" Zoznam vybraných parciel "), this);
    umiestni(Frame7, 11640, 1400, 3500, 1200);
    auto* popis = new QLabel(QStringLiteral("Počet vybraných parciel : "), Frame7);
    umiestni(popis, 120, 300, 2200, 300);
    Text20 = pole_poctu(Frame7, {});
    umiestni(Text20, 2400, 270, 950, 300);
    Command16 = new QPushButton(QStringLiteral("Vymaž zozna&m vybraných parciel"), Frame7);
    umiestni(Command16, 120, 660, 3260, 420);
    // Frame7 is added to plocha_, unlike the view frames built here.
    plocha_.push_back(Frame7);

    Frame1 = new QGroupBox(this);
    umiestni(Frame1, 120, 120, 15100, 8600);
    Frame1->hide();
    MSFlexGrid3_1 = new GridView(Frame1);
    MSFlexGrid3_1->setGrid(&pohlad_.stranka(1));
    // Page 1 of pohlad_ is the register grid; MSFlexGrid3_Click(1) below handles its clicks.
    umiestni(MSFlexGrid3_1, 120, 300, 14860, 7500);
    Label8 = new QLabel(QStringLiteral("Vyhľadať parcelu :"), Frame1);
    umiestni(Label8, 120, 8000, 1800, 300);
    Text1 = new QLineEdit(Frame1);
    Text1->setToolTip(QStringLiteral(" Zadaj parcelné číslo "));
    Text1->setAlignment(Qt::AlignCenter);
    umiestni(Text1, 1950, 7950, 1500, 360);
    Command3 = new QPushButton(QStringLiteral("◀"), Frame1);
    Command9 = new QPushButton(QStringLiteral("▶"), Frame1);
    for (QPushButton* b : {Command3, Command9}) b->setToolTip(QStringLiteral(" Posun o jednu stranu "));
    umiestni(Command3, 3700, 7900, 700, 460);
    umiestni(Command9, 4450, 7900, 700, 460);
    UpDown3 = new UpDown(Frame1);
    UpDown3->setToolTip(QStringLiteral(" ± 1 riadok "));
    umiestni(UpDown3, 5200, 7900, 300, 460);
    Command13 = new QPushButton(QStringLiteral("Náhľad"), Frame1);
    Command13->setToolTip(QStringLiteral(" Náhľad pred tlačou "));
    umiestni(Command13, 5700, 7900, 1000, 460);
    auto* spolu = new QLabel(QStringLiteral("Spolu :                     m2"), Frame1);
    umiestni(spolu, 7000, 7980, 2600, 300);
    Text18 = pole_poctu(Frame1, QStringLiteral("Súčet výmer označených parciel"));
    umiestni(Text18, 7620, 7950, 1000, 360);
    auto* pocet = new QLabel(QStringLiteral("Počet parciel :"), Frame1);
    umiestni(pocet, 9300, 7980, 1300, 300);
    Text19 = pole_poctu(Frame1, QStringLiteral("Počet vybraných parciel"));
    umiestni(Text19, 10600, 7950, 700, 360);
    Command11 = new QPushButton(QStringLiteral("ISKN  >>  Tarvix "), Frame1);
    Command11->setToolTip(QStringLiteral("Výber parciel pre výkaz výmer."));
    umiestni(Command11, 11600, 7900, 3380, 460);

    udalosti::Click(Command7, [this] { Command7_Click(); });
    udalosti::Click(Command8, [this] { Command8_Click(); });
    udalosti::Click(Command19, [this] { Command19_Click(); });
    udalosti::Click(Command3, [this] { Command3_Click(); });
    udalosti::Click(Command9, [this] { Command9_Click(); });
    connect(UpDown3, &UpDown::UpClick, this, udalosti::chranene(this, [this] { UpDown3_UpClick(); }));
    connect(UpDown3, &UpDown::DownClick, this, udalosti::chranene(this, [this] { UpDown3_DownClick(); }));
    udalosti::Click(Command13, [this] { Command13_Click(); });
    udalosti::Click(Command11, [this] { Command11_Click(); });
    udalosti::Click(Command16, [this] { Command16_Click(); });
    connect(MSFlexGrid3_1, &GridView::Click, this, udalosti::chranene(this, [this] { MSFlexGrid3_Click(1); }));
    udalosti::GotFocus(Text1, [this] {
        Text1->clear();
        nastav_pozadie(Text1, static_cast<uint32_t>(ctx.nastavenia.nast_farba_podklad));
    });
    udalosti::LostFocus(Text1, [this] {
        nastav_pozadie(Text1, farby::kBiela);
        return true;
    });
    // The sheets and the buildings view are built here, once the view buttons they wire already
    // exist.
    vytvor_listy();
    vytvor_stavby();
    udalosti::KeyPress(Text1, [this](QKeyEvent* e) {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) Text1_KeyPress(13);
        else if (e->key() == Qt::Key_Escape) Text1_KeyPress(27);
        else return false;
        return true;
    });
}

// E mode refreshes from the E table; C and S share the C refresh.
void Form11::obnov_stranu() {
    if (rezim_registra == kE) pohlad_.obnova_tabulky_E();
    else pohlad_.obnova_tabulky();
}

// The preview type is set before the database check, so it changes even when the view does not
// open.
void Form11::otvor_register(const QString& rezim) {
    const bool e = rezim == kE;
    ctx.program.nahlad_typ = e ? QStringLiteral("Parc_E") : QStringLiteral("Parc_C");
    if (!(e ? je_nacitana(data_, IsknDbf::Ep) : je_nacitana(data_, IsknDbf::Pa))) {
        ctx.spravy().msgbox(e ? QStringLiteral(" Nebola načítaná databáza parciel registra  ''E''  KN  !!! ")
                              : QStringLiteral(" Nebola načítaná databáza parciel registra  ''C''  KN  !!! "),
                            Ikona::Informacia, kTitulokSprava);
        return;
    }
    const BusyCursor kurzor;
    // Register C is sorted by column 7 in S mode and by column 0 otherwise, so the page order
    // matches the mode; register E is always sorted by column 0.
    if (e) data_.HFG2.zorad_ciselne(0);
    else data_.HFG1.zorad_ciselne(rezim == kS ? 7 : 0);
    pohlad_.aktivna_tabulka = 1;
    rezim_registra = rezim;
    Frame1->setTitle(e            ? QStringLiteral("Parcely registra  ' E '  KN")
                     : rezim == kS ? QStringLiteral("Parcely registra  ' C '  KN - súpisné čísla")
                                   : QStringLiteral("Parcely registra  ' C '  KN"));
    // In S mode the page start is kept at or after the first row with a house number, found once
    // and remembered in zaciatok_sc; if that row is 40 and the C page starts at 1, it moves to 40.
    if (rezim == kS) {
        if (zaciatok_sc == 0) zaciatok_sc = prvy_so_supisnym(data_.HFG1);
        if (pohlad_.zaciatok_strany_c < zaciatok_sc) pohlad_.zaciatok_strany_c = zaciatok_sc;
    }
    obnov_stranu();
    otvor_pohlad(Frame1);
    Label8->setText(rezim == kS ? QStringLiteral("Vyhľadať súp. číslo :") : QStringLiteral("Vyhľadať parcelu :"));
    Text1->setFocus();
}

void Form11::Command7_Click() { otvor_register(kC); }
void Form11::Command8_Click() { otvor_register(kE); }
void Form11::Command19_Click() { otvor_register(kS); }

// Moves the current table's page start by o rows, forward up to the table's row count, backward
// down to 1, or to zaciatok_sc in S mode; the new start is kept even when the edge message is
// shown.
void Form11::posun_strany(bool dalej, int o) {
    const BusyCursor kurzor;
    const bool e = rezim_registra == kE;
    int& zaciatok = e ? pohlad_.zaciatok_strany_e : pohlad_.zaciatok_strany_c;
    const int riadkov = (e ? data_.HFG2 : data_.HFG1).Rows();
    const PosunStrany p = dalej ? posun_dalej(zaciatok, o, riadkov)
                                : posun_spat(zaciatok, o, rezim_registra == kS ? zaciatok_sc : 1);
    if (p.na_hranici)
        ctx.spravy().msgbox(dalej ? QStringLiteral(" Koniec zoznamu parciel ") : QStringLiteral(" Začiatok zoznamu parciel "),
                            Ikona::Informacia, kTitulokSprava);
    zaciatok = p.zaciatok;
    obnov_stranu();
}

void Form11::Command9_Click() { posun_strany(true, kPosunStrany); }
void Form11::Command3_Click() { posun_strany(false, kPosunStrany); }
// The down arrow moves forward one row and the up arrow back one.
void Form11::UpDown3_DownClick() { posun_strany(true, 1); }
void Form11::UpDown3_UpClick() { posun_strany(false, 1); }

// Return searches according to the mode; Escape sends focus to Command1.
void Form11::Text1_KeyPress(int kod) {
    if (kod == 13) {
        if (rezim_registra == kC) vyhladaj_parcelu_C();
        else if (rezim_registra == kE) vyhladaj_parcelu_E();
        else if (rezim_registra == kS) vyhladaj_SC();
    } else if (kod == 27) {
        Command1->setFocus();
    }
}

// The parcel typed into Text1, on the page of register C or E.
void Form11::hladaj_parcelu(bool register_e) {
    // The field is trimmed in place before the key is built.
    Text1->setText(rt::Trim(Text1->text()));
    const int64_t kluc = kluc_parcely(Text1->text());
    const BusyCursor kurzor;
    IsknTabulka& t = register_e ? data_.HFG2 : data_.HFG1;
    // Re-sorted by column 0 before searching, since S mode sorts register C by column 7.
    t.zorad_ciselne(0);
    const VysledokHladania v = vyhladaj_parcelu(t, kluc);
    if (register_e) {
        pohlad_.zaciatok_strany_e = v.zaciatok;
        pohlad_.obnova_tabulky_E();
    } else {
        pohlad_.zaciatok_strany_c = v.zaciatok;
        pohlad_.obnova_tabulky();
    }
    if (v.sprava != SpravaHladania::Ziadna)
        ctx.spravy().msgbox(sprava_hladania_parcely(v.sprava), Ikona::Informacia, kTitulokSprava);
}

void Form11::vyhladaj_parcelu_C() { hladaj_parcelu(false); }

// Only the E search catches a runtime error and reports its number.
void Form11::vyhladaj_parcelu_E() {
    try {
        hladaj_parcelu(true);
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Vznikla chyba č. : ") + QString::number(e.cislo()), Ikona::Kriticka,
                            QStringLiteral("Vyhľadaj parcelu registra ''E''"));
    }
}

void Form11::vyhladaj_SC() {
    // A result of 0 is taken as no house number typed.
    const int64_t cislo = supisne_cislo_textu(Text1->text());
    if (cislo == 0) {
        ctx.spravy().msgbox(QStringLiteral("Nezadal si súpisné číslo."), Ikona::Kriticka, kTitulokSprava);
        return;
    }
    const BusyCursor kurzor;
    // Register C is re-sorted by house number and searched from zaciatok_sc.
    data_.HFG1.zorad_ciselne(7);
    const VysledokHladania v = vyhladaj_supisne(data_.HFG1, cislo, zaciatok_sc);
    pohlad_.zaciatok_strany_c = v.zaciatok;
    pohlad_.obnova_tabulky();
    if (v.sprava != SpravaHladania::Ziadna)
        ctx.spravy().msgbox(sprava_hladania_supisneho(v.sprava), Ikona::Informacia, kTitulokSprava);
}

void Form11::Command13_Click() { zobraz_nahlad(ctx, forms, ctx.program.nahlad_typ); }

// Clicks on the fixed header rows are ignored; klik_parcely decides from the cell whether the
// click marks a row or opens the evidence or ownership sheet.
void Form11::MSFlexGrid3_Click(int index) {
    Grid& g = pohlad_.stranka(index);
    const int r = g.Row();
    const int c = g.Col();
    if (r < g.FixedRows()) return;
    switch (klik_parcely(ctx, pohlad_, index, r, c, rezim_registra)) {
        case KlikParcely::Oznac:
            // After toggling, the sum of the marked areas is recomputed from the marking colour,
            // and the cursor moves to row kRiadkovStrany, column 3.
            prepni_oznacenie(g, r, c, ctx.nastavenia.nast_farba_tabulka);
            Text18->setText(sucet_oznacenych(g, ctx.nastavenia.nast_farba_tabulka));
            g.setRow(kRiadkovStrany);
            g.setCol(3);
            break;
        case KlikParcely::EvidencnyList: otvor_evidencny_list(pohlad_.vybrany_el); break;
        case KlikParcely::ListVlastnictva:
            // The mode is set back to C before the ownership sheet opens, and its C parcel tab is
            // selected.
            rezim_registra = kC;
            otvor_list_vlastnictva(pohlad_.vybrany_lv);
            SSTab1->setCurrentIndex(0);
            break;
        case KlikParcely::Nic: break;
    }
}

// Both count fields show the same selection count, one on the register page and one in Frame7.
void Form11::ukaz_pocet_vybranych() {
    const QString n = QString::number(ctx.iskn_vyber.pocet());
    Text19->setText(n);
    Text20->setText(n);
}

// Takes the rows marked on page 1 into ctx.iskn_vyber. The count fields update only when something
// was taken, and the page is refreshed in C and E modes but not in S mode; then the cursor goes to
// row 0, column 12.
void Form11::Command11_Click() {
    Grid& g = pohlad_.stranka(1);
    int oznacenych = 0;
    {
        const BusyCursor kurzor;
        oznacenych = prevezmi_oznacene(g, ctx.nastavenia.nast_farba_tabulka, rezim_registra, Check3->isChecked(),
                                       ctx.iskn_vyber, ctx.spravy());
        if (oznacenych > 0) ukaz_pocet_vybranych();
        if (rezim_registra == kC || rezim_registra == kE) obnov_stranu();
    }
    g.setRow(0);
    g.setCol(12);
}

// Empties the selection by setting its count to 0, then updates both count fields.
void Form11::Command16_Click() {
    ctx.iskn_vyber.nastav_pocet(0);
    ukaz_pocet_vybranych();
}
