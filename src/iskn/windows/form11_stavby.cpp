// The buildings of the ISKN viewer's territory with their search, the clicks
// of both buildings grids, and the list of territories of origin.

#include "iskn/stavby_pohlad.h"
#include "iskn/windows/form11.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/runtime.h"
#include "platform/ui/grid_view.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Integer division by 15 truncates, so 120 twips gives 8 px and 8600 gives 573 px rather than
// 573.33.
int px(int twips) { return twips_na_pixely(twips); }

// All four values go through px, so every position and size passed here is in twips.
void umiestni(QWidget* w, int vlavo, int hore, int sirka, int vyska) {
    w->setGeometry(px(vlavo), px(hore), px(sirka), px(vyska));
}

}  // namespace

// Command20, Command26, Frame5, Frame6, Frame8 and MSFlexGrid11 are dereferenced here, so they
// must already exist when this runs. Both frames built here start hidden.
void Form11::vytvor_stavby() {
    Command20->setToolTip(QStringLiteral(" Zoznam evidovaných stavieb "));
    Frame9 = new QGroupBox(QStringLiteral(" Stavby na pozemku "), this);
    umiestni(Frame9, 120, 120, 15100, 8600);
    Frame9->hide();
    // The label starts with the parcel-mode text to match Option1 being checked below.
    Label28 = new QLabel(popis_rezimu(RezimStavieb::Parcela), Frame9);
    umiestni(Label28, 120, 330, 1900, 300);
    Text22 = new QLineEdit(Frame9);
    Text22->setToolTip(QStringLiteral("Zadaj parcelné číslo"));
    Text22->setAlignment(Qt::AlignCenter);
    umiestni(Text22, 2050, 280, 1500, 360);
    Option1 = new QRadioButton(QStringLiteral("Vyhľadaj parcelu"), Frame9);
    Option2 = new QRadioButton(QStringLiteral("Vyhľadaj LV"), Frame9);
    Option3 = new QRadioButton(QStringLiteral("Vyhľadaj súp. číslo"), Frame9);
    umiestni(Option1, 3900, 300, 2000, 300);
    umiestni(Option2, 6000, 300, 1700, 300);
    umiestni(Option3, 7800, 300, 2300, 300);
    // With Option1 checked, rezim_stavieb starts at 1, so the first sort and search use the parcel
    // column.
    Option1->setChecked(true);
    MSFlexGrid8 = new GridView(Frame9);
    // The widget displays the pohlad_.MSFlexGrid8 model, which obnova_tabulky_SNP fills.
    MSFlexGrid8->setGrid(&pohlad_.MSFlexGrid8);
    umiestni(MSFlexGrid8, 120, 760, 14860, 7700);

    // Each of the four frames gets one bold, right-aligned label at the same spot, pushed into
    // nazvy_uzemia in the order Frame5, Frame6, Frame8, Frame9.
    for (QGroupBox* ram : {Frame5, Frame6, Frame8, Frame9}) {
        auto* l = new QLabel(ram);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont pismo = l->font();
        pismo.setBold(true);
        l->setFont(pismo);
        // 10400 + 4580 = 14980 twips, the same right edge as MSFlexGrid8 in Frame9 (120 + 14860).
        umiestni(l, 10400, 300, 4580, 340);
        nazvy_uzemia.push_back(l);
    }

    Frame22 = new QGroupBox(QStringLiteral(" Katastrálne územia "), this);
    umiestni(Frame22, 120, 120, 7300, 5000);
    Frame22->hide();
    MSFlexGrid1 = new GridView(Frame22);
    // MSFlexGrid1 shows povodne_ku_, which Command26_Click fills.
    MSFlexGrid1->setGrid(&povodne_ku_);
    umiestni(MSFlexGrid1, 120, 300, 7060, 4560);

    udalosti::Click(Command20, [this] { Command20_Click(); });
    udalosti::Click(Command26, [this] { Command26_Click(); });
    // Each option passes its number, and rezim_z_cisla maps 1, 2 and 3 to parcel, LV and súpisné
    // číslo.
    udalosti::Click(Option1, [this] { Option_Click(1); });
    udalosti::Click(Option2, [this] { Option_Click(2); });
    udalosti::Click(Option3, [this] { Option_Click(3); });
    connect(MSFlexGrid8, &GridView::Click, this, udalosti::chranene(this, [this] { MSFlexGrid8_Click(); }));
    connect(MSFlexGrid11, &GridView::Click, this, udalosti::chranene(this, [this] { MSFlexGrid11_Click(); }));
    // On entry the field takes the table colour from the settings and is emptied, so every search
    // starts from blank text.
    udalosti::GotFocus(Text22, [this] {
        nastav_pozadie(Text22, static_cast<uint32_t>(ctx.nastavenia.nast_farba_tabulka));
        Text22->clear();
    });
    udalosti::LostFocus(Text22, [this] {
        nastav_pozadie(Text22, farby::kBiela);
        return true;
    });
    // Only Return or keypad Enter starts a search, passed on as code 13; other keys return false.
    udalosti::KeyPress(Text22, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
        Text22_KeyPress(13);
        return true;
    });
}

// Option3 wins over Option2, and anything else counts as 1, so no checked option also means parcel
// mode.
int Form11::rezim_stavieb() const { return Option3->isChecked() ? 3 : Option2->isChecked() ? 2 : 1; }

namespace {

// Every number other than 2 or 3, for example 0, gives Parcela.
RezimStavieb rezim_z_cisla(int cislo) {
    return cislo == 3 ? RezimStavieb::Supisne : cislo == 2 ? RezimStavieb::Lv : RezimStavieb::Parcela;
}

}  // namespace

// Without the Cs table, a critical message is shown and nothing is opened or sorted.
void Form11::Command20_Click() {
    if (!je_nacitana(data_, IsknDbf::Cs)) {
        ctx.spravy().msgbox(QStringLiteral(" Nebola nájdená databáza stavieb !!! "), Ikona::Kriticka, kTitulokSprava);
        return;
    }
    {
        // The busy cursor lasts only for the opening, sorting and refreshing, and ends before the
        // focus moves.
        const BusyCursor kurzor;
        otvor_pohlad(Frame9);
        // Grid, table and search mode always agree: each opening sorts the
        // table by the mode's column and lists it anew.
        data_.HFG5.zorad_ciselne(stlpec_rezimu(rezim_z_cisla(rezim_stavieb())));
        pohlad_.obnova_tabulky_SNP();
    }
    Text22->setFocus();
}

// Changing the mode re-sorts HFG5 by that mode's column and refreshes the grid, keeping the search
// column and the sort order aligned. In parcel mode the entry does not take the focus.
void Form11::Option_Click(int cislo) {
    const RezimStavieb r = rezim_z_cisla(cislo);
    Label28->setText(popis_rezimu(r));
    Text22->setToolTip(tip_rezimu(r));
    {
        const BusyCursor kurzor;
        data_.HFG5.zorad_ciselne(stlpec_rezimu(r));
        pohlad_.obnova_tabulky_SNP();
    }
    if (cislo != 1) Text22->setFocus();
}

void Form11::Text22_KeyPress(int kod) {
    if (kod == 13) vyhladaj_udaj_SNP();
}

// In parcel mode the text is trimmed and written back before the key is built. A negative
// horny_riadok leaves the grid unscrolled. A larger one is clamped to the last row, so 120 in a
// 50-row grid gives 49. The entry is cleared whether or not a building was found.
void Form11::vyhladaj_udaj_SNP() {
    const RezimStavieb r = rezim_z_cisla(rezim_stavieb());
    if (r == RezimStavieb::Parcela) Text22->setText(rt::Trim(Text22->text()));
    const VysledokStavby v = ::vyhladaj_udaj_SNP(data_.HFG5, stlpec_rezimu(r), kluc_stavby(Text22->text(), r));
    if (v.horny_riadok >= 0) pohlad_.MSFlexGrid8.setTopRow(std::min(v.horny_riadok, pohlad_.MSFlexGrid8.Rows() - 1));
    if (!v.najdena) ctx.spravy().msgbox(sprava_rezimu(r), Ikona::Informacia, kTitulokSprava);
    Text22->clear();
}

// An EL result opens pohlad_.vybrany_el. An LV result sets rezim_registra to "C", opens
// pohlad_.vybrany_lv and switches SSTab1 to its first tab.
void Form11::MSFlexGrid8_Click() {
    const Grid& g = pohlad_.MSFlexGrid8;
    switch (klik_stavby(ctx, pohlad_, g, g.Row(), g.Col(), false)) {
        case KlikStavby::EvidencnyList: otvor_evidencny_list(pohlad_.vybrany_el); break;
        case KlikStavby::ListVlastnictva:
            rezim_registra = QStringLiteral("C");
            otvor_list_vlastnictva(pohlad_.vybrany_lv);
            SSTab1->setCurrentIndex(0);
            break;
        case KlikStavby::Nic: break;
    }
}

// This grid passes true to klik_stavby and acts only on an EvidencnyList result; every other
// result is ignored.
void Form11::MSFlexGrid11_Click() {
    const Grid& g = pohlad_.MSFlexGrid11;
    if (klik_stavby(ctx, pohlad_, g, g.Row(), g.Col(), true) == KlikStavby::EvidencnyList)
        otvor_evidencny_list(pohlad_.vybrany_el);
}

// Requires the Pk table. HFG6 is sorted by column 0 before povodne_ku_ is filled, with the busy
// cursor held until the function returns.
void Form11::Command26_Click() {
    if (!je_nacitana(data_, IsknDbf::Pk)) {
        ctx.spravy().msgbox(QStringLiteral(" Nebola nájdená databáza pôvodných katastrálnych území !!! "),
                            Ikona::Kriticka, kTitulokSprava);
        return;
    }
    const BusyCursor kurzor;
    otvor_pohlad(Frame22);
    data_.HFG6.zorad_ciselne(0);
    napln_povodne_ku(data_.HFG6, povodne_ku_);
}
