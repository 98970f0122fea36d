/*
 * Tests the cadastral-territory register window Form09, opened from the main window, against a
 * small register loaded straight into the shared context. The lists are chained: choosing a region
 * refills the districts, choosing a district refills the table, and both choices are kept as row
 * numbers in the 'RKU' settings for the next opening. Further tests cover sorting by a header
 * click, the highlighted row, and the search panel, whose results move the lists and the table to
 * the chosen territory.
 */
#include "platform/colors.h"
#include "platform/ui/grid_view.h"
#include "program/app_context.h"
#include "registers/windows/form09.h"
#include "shell/windows/form01.h"
#include "support/test_context.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// A partial register: region 1 lacks its district 102; region 3 has none.
const QStringList kZaznamy = {
    "800001*Nitra*x*Nitra*101*Bratislava I*100*NIT",
    "800002*Ábelová*x*Ábelová*101*Bratislava I*2*ABE",
    "800003*nitrianska*x*Bratislava*103*Bratislava III*10*nit",
    "800004*Nítrava*x*Obec*101*Bratislava I*10*Nit",
    "800005*Žiar nad Hronom*x*Žiar nad Hronom*206*Žiar nad Hronom*5*ZH",
    "800006*Horné Hámre*x*Horné Hámre*206*Žiar nad Hronom*7*HH",
    "800008*Nit*x*Nit*205*Nitra*9*N",
};

struct Okno {
    // The main window is shown first, because the register window is opened by its button.
    Okno() {
        hlavne = &forms.get<Form01>();
        hlavne->Show();
        KuRegister& r = t.ctx().ku;
        // Register slots are 1-based, so record i goes to slot i + 1, and the range 1..ku_pocet
        // covers all seven records. Fields are separated by '*': the fifth is the district code,
        // whose first digit is its region, and the sixth is the district name.
        for (int i = 0; i < kZaznamy.size(); ++i) r.ku_register[static_cast<size_t>(i + 1)] = kZaznamy[i];
        r.ku_pocet = static_cast<int>(kZaznamy.size());
        const char* const kraje[] = {"Bratislavský", "Banskobystrický", "Košický", "Nitriansky",
                                     "Prešovský",    "Trenčiansky",     "Trnavský", "Žilinský"};
        // Eight region names in slots 1 to 8 give List1 its eight rows; the second,
        // Banskobystrický, holds districts 205 and 206.
        for (int i = 0; i < 8; ++i) r.ku_kraje[static_cast<size_t>(i + 1)] = QString::fromUtf8(kraje[i]);
        t.ctx().nastavenia.ku_rozsah_od = 1;
        t.ctx().nastavenia.ku_rozsah_do = r.ku_pocet;
        // Messages from opening the main window are cleared, so the tests see only the register
        // window's messages.
        t.spravy.vymaz();
    }
    ~Okno() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Form09& otvor() {
        // find looks the new window up in the registry; EXPECT_TRUE reports it if the button
        // created none.
        hlavne->Command5_Click();
        Form09* f = forms.find<Form09>();
        EXPECT_TRUE(f);
        QCoreApplication::processEvents();
        return *f;
    }
    // The default '-' marks a key that was never written.
    QString nastavenie(const char* kluc) { return t.ctx().store().citaj("RKU", kluc, "-"); }
    TestContext t;
    FormRegistry forms{t.ctx()};
    Form01* hlavne = nullptr;
};

QStringList nazvy(Grid& g) {
    QStringList s;
    // Row 0 is the header, so names start at row 1.
    for (int r = 1; r < g.Rows(); ++r) s << g.TextMatrix(r, 0);
    return s;
}

// The highlighted rows are the ones whose first cell has the given background colour.
std::vector<int> zvyraznene(Form09& f, int64_t farba) {
    std::vector<int> r;
    for (int i = 1; i < f.zoznam().Rows(); ++i)
        if (f.zoznam().CellBackColor(i, 0) == farba) r.push_back(i);
    return r;
}

}  // namespace

TEST(Form09, FirstOpeningShowsTheSecondRegionAndDistrictAndRemembersChoices) {
    Okno o;
    Form09& f = o.otvor();
    EXPECT_EQ(f.windowTitle(), " Tarvix : Register katastrálnych území ");
    EXPECT_FALSE(o.hlavne->isVisible());
    EXPECT_FALSE(f.Frame3->isVisible());
    EXPECT_EQ(f.List1->count(), 8);
    // With no stored choice, the second region and its second district are selected. Region 2
    // lists Žiar nad Hronom (206) before Nitra (205), matching the order in which they first
    // appear in kZaznamy, so row 1 is district 205 and the table holds only 'Nit'.
    EXPECT_EQ(f.List1->currentRow(), 1);
    ASSERT_EQ(f.List2->count(), 2);
    EXPECT_EQ(f.List2->item(0)->text(), "Žiar nad Hronom");
    EXPECT_EQ(f.List2->currentRow(), 1);
    EXPECT_EQ(nazvy(f.zoznam()), QStringList({"Nit"}));
    // The default choice is saved at once as zero-based rows.
    EXPECT_EQ(o.nastavenie("Kraj"), "1");
    EXPECT_EQ(o.nastavenie("Okres"), "1");

    f.List1->setCurrentRow(0);
    EXPECT_EQ(f.List2->count(), 2);
    EXPECT_EQ(nazvy(f.zoznam()), QStringList({"Nit"}));  // kept until a district is chosen
    f.List2->setCurrentRow(0);
    // Row 0 of region 1 is district 101, with three territories; the first table row is
    // highlighted.
    EXPECT_EQ(nazvy(f.zoznam()), QStringList({"Nitra", "Nítrava", "Ábelová"}));
    EXPECT_EQ(zvyraznene(f, o.t.ctx().nastavenia.nast_farba_tabulka), std::vector<int>({1}));
    // A region without records: no districts, the table stays.
    f.List1->setCurrentRow(2);
    EXPECT_EQ(f.List2->count(), 0);
    // The header plus the three rows of district 101.
    EXPECT_EQ(f.zoznam().Rows(), 4);
    f.List1->setCurrentRow(0);
    f.List2->setCurrentRow(0);
    EXPECT_EQ(o.nastavenie("Kraj"), "0");
    EXPECT_EQ(o.nastavenie("Okres"), "0");
    EXPECT_TRUE(o.t.spravy.texty().isEmpty());

    // Closing shows the main window again. Deferred deletions are flushed so that the next otvor
    // creates a fresh Form09, which reads the stored rows 0 and 0.
    f.Command1->click();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(o.hlavne->isVisible());
    Form09& g = o.otvor();
    EXPECT_EQ(g.List1->currentRow(), 0);
    EXPECT_EQ(g.List2->currentRow(), 0);
    EXPECT_EQ(g.zoznam().Rows(), 4);
}

TEST(Form09, StoredDistrictBeyondTheListSelectsNone) {
    Okno o;
    o.t.ctx().store().zapis("RKU", "Kraj", "0");
    // Region 0 has only two districts, so the stored row 5 cannot be selected and the table keeps
    // only its header.
    o.t.ctx().store().zapis("RKU", "Okres", "5");
    Form09& f = o.otvor();
    EXPECT_EQ(f.List2->currentRow(), -1);
    EXPECT_EQ(f.zoznam().Rows(), 1);
}

TEST(Form09, HeaderClickSortsAndLeavesNoRowHighlighted) {
    Okno o;
    o.t.ctx().store().zapis("RKU", "Kraj", "0");
    o.t.ctx().store().zapis("RKU", "Okres", "0");
    Form09& f = o.otvor();
    const int64_t farba = o.t.ctx().nastavenia.nast_farba_tabulka;
    f.FG1_Click(2, 0);
    EXPECT_EQ(zvyraznene(f, farba), std::vector<int>({2}));
    // Row 0 is the header. Clicking column 1 sorts it as numbers, giving 2, 10, 100 where a text
    // sort would give 10, 100, 2; the sorted header turns bold and the highlight is dropped.
    f.FG1_Click(0, 1);
    EXPECT_EQ(f.zoznam().TextMatrix(1, 1), "2");
    EXPECT_EQ(f.zoznam().TextMatrix(2, 1), "10");
    EXPECT_EQ(f.zoznam().TextMatrix(3, 1), "100");
    EXPECT_TRUE(f.zoznam().CellFontBold(0, 1));
    EXPECT_FALSE(f.zoznam().CellFontBold(0, 0));
    EXPECT_TRUE(zvyraznene(f, farba).empty());
    f.FG1_Click(3, 2);
    EXPECT_EQ(zvyraznene(f, farba), std::vector<int>({3}));
}

TEST(Form09, SearchPanelMessagesAndJump) {
    Okno o;
    Form09& f = o.otvor();
    // isVisibleTo(&f) checks the panels' own state, whether or not the window is on screen.
    f.Command2->click();
    EXPECT_TRUE(f.Frame3->isVisibleTo(&f));
    EXPECT_TRUE(f.Frame2->isVisibleTo(&f));

    f.Text1->setText("   ");
    f.Command3->click();
    // Spaces are trimmed away, leaving an empty query, so a prompt is shown instead of a search.
    EXPECT_EQ(f.Text1->text(), "");
    EXPECT_EQ(o.t.spravy.spravy(), (std::vector<Sprava>{{"Zadajte niekoľko počiatočných písmen z hľadaného k.ú.",
                                                          "Správa", Tlacidla::OK, Ikona::Informacia, 0}}));
    o.t.spravy.vymaz();

    f.Text1->setText("xyz");
    f.Command3->click();
    // No match leaves only the header row and reports a count of 0.
    EXPECT_EQ(f.najdene().Rows(), 1);
    EXPECT_EQ(o.t.spravy.spravy(),
              (std::vector<Sprava>{{"Nájdených  0 záznamov.", "Tarvix", Tlacidla::OK, Ikona::Ziadna, 0}}));
    o.t.spravy.vymaz();

    f.Text1->setText(" Nit ");
    f.Command3->click();
    EXPECT_EQ(f.Text1->text(), "Nit");
    // The trimmed query is matched without regard to case or accents, so 'Nit' also finds
    // 'nitrianska' and 'Nítrava'.
    EXPECT_EQ(nazvy(f.najdene()), QStringList({"Nit", "Nitra", "nitrianska", "Nítrava"}));
    EXPECT_EQ(o.t.spravy.texty(), QStringList({"Nájdených  4 záznamov."}));
    o.t.spravy.vymaz();

    // District 103 is the second of its region: the register has no 102.
    f.FG2_Click(3);
    // Result row 3 is 'nitrianska' in district 103. The region moves to row 0 and the district to
    // row 1, and the territory's row is highlighted, scrolled to the top, with the district row
    // saved.
    EXPECT_EQ(f.List1->currentRow(), 0);
    EXPECT_EQ(f.List2->currentRow(), 1);
    EXPECT_EQ(f.List2->currentItem()->text(), "Bratislava III");
    EXPECT_EQ(f.zvyrazneny_riadok(), 1);
    EXPECT_EQ(f.zoznam().TopRow(), 1);
    EXPECT_EQ(o.nastavenie("Okres"), "1");
    // Row 4, Nítrava, is in district 101, which is row 0.
    f.FG2_Click(4);
    EXPECT_EQ(f.List2->currentRow(), 0);
    EXPECT_EQ(f.zoznam().TextMatrix(f.zvyrazneny_riadok(), 0), "Nítrava");
    EXPECT_TRUE(o.t.spravy.texty().isEmpty());

    f.Text1->setText("ziar");
    f.Command3->click();
    EXPECT_EQ(nazvy(f.najdene()), QStringList({"Žiar nad Hronom"}));
    // Image1 closes the search panel.
    f.Image1->click();
    EXPECT_FALSE(f.Frame3->isVisibleTo(&f));
    EXPECT_FALSE(f.Frame2->isVisibleTo(&f));
}

TEST(Form09, Screenshot) {
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    if (priecinok.isEmpty()) GTEST_SKIP() << "TARVIX_SNIMKY not set";
    Okno o;
    o.t.ctx().store().zapis("RKU", "Kraj", "0");
    o.t.ctx().store().zapis("RKU", "Okres", "0");
    Form09& f = o.otvor();
    // Form09 is shown explicitly before grabbing, so the picture is laid out.
    f.show();
    QCoreApplication::processEvents();
    const QDir d(QString::fromLocal8Bit(priecinok));
    f.grab().save(d.filePath("form09.png"));
    f.Command2->click();
    f.Text1->setText("Nit");
    f.Command3->click();
    QCoreApplication::processEvents();
    f.grab().save(d.filePath("form09_hladanie.png"));
}
