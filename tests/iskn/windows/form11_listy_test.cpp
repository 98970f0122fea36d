// The ISKN viewer's ownership and evidence sheets, their number fields, the
// owner and user lists by name, and the jumps to them from the register page.

#include "iskn/windows/form11.h"
#include "platform/colors.h"
#include "platform/runtime.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/up_down.h"
#include "shell/windows/form01.h"
#include "support/iskn_zaznamy.h"
#include "support/test_context.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace iskn_test;

namespace {

// Fixture with the viewer open and seven owners, three register-C parcels and two evidence users
// filled in; none is marked loaded until nacitane runs.
struct Prehliadac {
    Prehliadac() {
        t.dopln_data();
        hlavne = &forms.get<Form01>();
        hlavne->Show();
        hlavne->Command11_Click();
        f = forms.find<Form11>();
        f->activate();
        QCoreApplication::processEvents();
        IsknData& d = f->data();
        const char* vlastnici[] = {"Šťastný Ján", "STASTNA EVA", "Novák Peter", "Čierny Adam", "Stastny Karol",
                                   "ŠŤASTNÁ MÁRIA", "Adam Ivan"};
        std::vector<Zaznam> vl;
        // Field 0 runs 10 to 16 in list order, so Šťastný Ján is 10, STASTNA EVA 11, Čierny Adam
        // 13, Stastny Karol 14 and ŠŤASTNÁ MÁRIA 15, the numbers the searches expect.
        for (int i = 0; i < 7; ++i)
            vl.push_back({{0, QString::number(10 + i)}, {1, "1"}, {2, "1"}, {3, "2"}, {5, "1"}, {6, "19500101"},
                          {7, "0"}, {11, QString::fromUtf8(vlastnici[i])}});
        napln(d.HFG4, 12, vl);
        napln(d.HFG1, 16,
              {parcela_c({{0, "1000"}, {9, "10"}, {8, "3"}}), parcela_c({{0, "2000"}, {9, "10"}, {8, "3"}}),
               parcela_c({{0, "3000"}, {9, "12"}, {8, "4"}})});
        // Record 3 stores 4507 in field 4, which the evidence sheet shows as 45/07.
        napln(d.HFG3, 10, {{{0, "3"}, {4, "4507"}, {7, "2"}, {8, "12345678"}, {9, "Družstvo Nitra"}},
                           {{0, "4"}, {4, "101"}, {7, "1"}, {8, "87654321"}, {9, "Dolinský Ján"}}});
        t.spravy.vymaz();
    }
    ~Prehliadac() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void nacitane() {
        IsknData& d = f->data();
        d.nacitane_vl = d.nacitane_pa = d.nacitane_uz = true;
    }
    // Results are read from row 1 onward as "col0=col1", so a blank row reads "=".
    QStringList vysledky() {
        QStringList s;
        const Grid& g = f->pohlad().MSFlexGrid7;
        for (int r = 1; r < g.Rows(); ++r) s << g.TextMatrix(r, 0) + u'=' + g.TextMatrix(r, 1);
        return s;
    }
    void hladaj(const char* text) {
        f->Text21->setText(QString::fromUtf8(text));
        // Key code 13 is Enter, which runs the search.
        f->Text21_KeyPress(13);
    }
    // Messages are cleared on reading, so each call returns only those raised since the previous
    // call.
    QStringList spravy() {
        const QStringList s = t.spravy.texty();
        t.spravy.vymaz();
        return s;
    }
    TestContext t;
    FormRegistry forms{t.ctx()};
    Form01* hlavne = nullptr;
    Form11* f = nullptr;
};

}  // namespace

TEST(Form11Listy, OwnershipSheetAndItsNumberField) {
    Prehliadac o;
    Form11& f = *o.f;
    f.Command2->click();
    // With no flag set, the ownership view refuses to open.
    EXPECT_EQ(o.spravy(), QStringList{" Nebola načítaná databáza vlastníkov a parciel !!! "});
    EXPECT_FALSE(f.Frame6->isVisible());

    f.data().nacitane_pa = true;  // parcels only: the view opens, no owners
    f.Command2->click();
    EXPECT_TRUE(f.Frame6->isVisible());
    EXPECT_FALSE(f.Text3->isVisible());
    EXPECT_TRUE(f.Command4->isEnabled());
    EXPECT_EQ(f.pohlad().MSFlexGrid14.TextMatrix(0, 1), "PCS");
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    o.nacitane();

    // Each step gives the field text, the arrow pressed and the expected text afterwards: down
    // from 1 stays at 1, down from empty gives 1, and up from 9 gives 10.
    struct Krok {
        const char* pole;
        bool hore;
        const char* potom;
    };
    for (const Krok& k : {Krok{"1", false, "1"}, Krok{"", false, "1"}, Krok{"1", true, "2"}, Krok{"9", true, "10"}}) {
        f.Text16->setText(QString::fromUtf8(k.pole));
        (k.hore ? f.UpDown1->hore() : f.UpDown1->dole())->click();
        EXPECT_EQ(f.Text16->text(), QString::fromUtf8(k.potom)) << k.pole << k.hore;
        // The selected sheet number and the arrow control's value follow the field after every
        // step.
        EXPECT_EQ(f.pohlad().vybrany_lv, rt::Val(f.Text16->text()));
        EXPECT_EQ(f.UpDown1_Value, f.pohlad().vybrany_lv);
    }
    EXPECT_EQ(f.pohlad().MSFlexGrid5.TextMatrix(1, 1).left(11), "Šťastný Ján");
    EXPECT_EQ(f.pohlad().stranka(3).Rows(), 2);
    // Numbers without a sheet are stepped through.
    EXPECT_EQ(o.spravy(), QStringList(3, "List vlastníctva nebol nájdený !"));

    // Non-numeric input becomes 0 on Enter and empties both the parcel page and the owner grid.
    f.Text16->setText("x");
    f.Text16_KeyPress(13);
    EXPECT_EQ(f.Text16->text(), "0");
    EXPECT_EQ(f.pohlad().stranka(3).TextMatrix(0, 0), "");
    EXPECT_EQ(f.pohlad().MSFlexGrid5.TextMatrix(1, 1), "");

    // Command14 toggles between a taller grid with the tabs hidden and the original height with
    // the tabs shown again.
    const int vyska = f.MSFlexGrid5->height();
    f.Command14->click();
    EXPECT_GT(f.MSFlexGrid5->height(), vyska);
    EXPECT_FALSE(f.SSTab1->isVisible());
    f.Command14->click();
    EXPECT_EQ(f.MSFlexGrid5->height(), vyska);
    EXPECT_TRUE(f.SSTab1->isVisible());
}

TEST(Form11Listy, EvidenceSheetOpensWithoutTablesAndSteps) {
    Prehliadac o;
    Form11& f = *o.f;
    // The evidence view opens even with nothing loaded, and shows no message.
    f.Command10->click();
    EXPECT_TRUE(f.Frame5->isVisible());
    EXPECT_EQ(f.Text11->text(), "");
    EXPECT_TRUE(o.spravy().isEmpty());
    o.nacitane();
    f.UpDown2->dole()->click();
    EXPECT_EQ(f.Text11->text(), "1");
    EXPECT_EQ(o.spravy(), QStringList{"Evidenčný list nebol nájdený !"});
    // Going up from 1 passes 2, which has no sheet, and stops at 3; that accounts for the one
    // message.
    f.UpDown2->hore()->click();
    f.UpDown2->hore()->click();
    EXPECT_EQ(f.Text11->text(), "3");
    EXPECT_EQ(o.spravy(), QStringList{"Evidenčný list nebol nájdený !"});  // on the way, 2
    EXPECT_EQ(f.Text12->text(), "Družstvo Nitra");
    EXPECT_EQ(f.Text14->text(), "45/07");
    EXPECT_EQ(f.pohlad().stranka(2).Rows(), 2);
    f.Text11->setText("4");
    f.Text11_KeyPress(13);
    EXPECT_EQ(f.Text12->text(), "Dolinský Ján");
    // User 4 has no parcels, so its page keeps only one row, against two for user 3.
    EXPECT_EQ(f.pohlad().stranka(2).Rows(), 1);
    EXPECT_TRUE(o.spravy().isEmpty());
}

TEST(Form11Listy, OwnersAndUsersByName) {
    Prehliadac o;
    Form11& f = *o.f;
    f.Command15->click();
    f.Command12->click();
    // Both lists refuse in click order, one message each.
    EXPECT_EQ(o.spravy(), QStringList({" Nebola načítaná databáza vlastníkov  !!! ",
                                       " Nebola načítaná databáza užívateľov  !!! "}));
    o.nacitane();
    f.Command15->click();
    EXPECT_TRUE(f.Frame8->isVisible());
    EXPECT_EQ(f.Frame8->title(), " Zoznam vlastníkov ");
    // With Check1 ticked, "Šťast" matches with and without diacritics in any case, and the order
    // folds them too: stastna eva, stastna maria, stastny jan, stastny karol.
    f.Check1->setChecked(true);
    o.hladaj("Šťast");
    EXPECT_EQ(o.vysledky(), QStringList({"11=STASTNA EVA", "15=ŠŤASTNÁ MÁRIA", "10=Šťastný Ján", "14=Stastny Karol"}));
    EXPECT_EQ(f.pohlad().MSFlexGrid7.CellForeColor(1, 0), farby::kCervena);
    // A blank search raises no message and leaves the results as they were, as does the failed
    // Zeman search.
    o.hladaj("   ");
    o.hladaj("Zeman");
    EXPECT_EQ(o.spravy(), QStringList{" Vlastník nebol nájdený  !!"});
    EXPECT_EQ(o.vysledky().size(), 4);
    f.Check1->setChecked(false);
    o.hladaj("čier");
    EXPECT_EQ(o.vysledky(), QStringList{"13=Čierny Adam"});

    // A right click does nothing; a left one opens the sheet on the tab last chosen.
    f.SSTab1->setCurrentIndex(2);
    f.pohlad().MSFlexGrid7.setRow(1);
    f.MSFlexGrid7_MouseUp(Qt::RightButton);
    EXPECT_TRUE(f.Frame8->isVisible());
    f.MSFlexGrid7_MouseUp(Qt::LeftButton);
    EXPECT_TRUE(f.Frame6->isVisible());
    EXPECT_FALSE(f.Frame8->isVisible());
    // Row 1 of the unticked "čier" search is Čierny Adam, sheet 13.
    EXPECT_EQ(f.Text16->text(), "13");
    EXPECT_EQ(f.SSTab1->currentIndex(), 2);

    // Each kind of list empties the other's results.
    f.Command12->click();
    EXPECT_EQ(f.pohlad().MSFlexGrid7.TextMatrix(0, 1), "Užívateľ");
    // Switching to users leaves a single blank result row.
    EXPECT_EQ(o.vysledky(), QStringList{"="});
    o.hladaj("d");
    EXPECT_EQ(o.vysledky(), QStringList({"4=Dolinský Ján", "3=Družstvo Nitra"}));
    f.Command12->click();
    EXPECT_EQ(o.vysledky().size(), 2);
    f.Command15->click();
    // Switching back keeps the users' two rows but blanks them, and restores the owners' header.
    EXPECT_EQ(o.vysledky(), QStringList({"=", "="}));
    EXPECT_EQ(f.pohlad().MSFlexGrid7.TextMatrix(0, 0), "Číslo LV");
    o.hladaj("Nov");
    f.pohlad().MSFlexGrid7.setRow(1);
    f.Command12->click();
    o.hladaj("Dru");
    // The row set before switching lists still leads to the users' first result, Družstvo Nitra,
    // sheet 3.
    f.MSFlexGrid7_MouseUp(Qt::LeftButton);
    EXPECT_TRUE(f.Frame5->isVisible());
    EXPECT_EQ(f.Text11->text(), "3");
    EXPECT_EQ(f.Text12->text(), "Družstvo Nitra");
    EXPECT_TRUE(o.spravy().isEmpty());
}

TEST(Form11Listy, RegisterPageLeadsToTheSheets) {
    Prehliadac o;
    Form11& f = *o.f;
    o.nacitane();
    // The page starts at its first record, so row 1 is a known parcel.
    f.pohlad().zaciatok_strany_c = 1;
    f.Command7->click();
    Grid& g = f.pohlad().stranka(1);
    f.SSTab1->setCurrentIndex(3);
    g.setRow(1);
    g.setCol(8);
    // Column 8 of register page 1 leads to the ownership sheet; the jump resets the tab to 0 even
    // though tab 3 was chosen.
    f.MSFlexGrid3_Click(1);
    EXPECT_TRUE(f.Frame6->isVisible());
    EXPECT_FALSE(f.Frame1->isVisible());
    EXPECT_EQ(f.Text16->text(), "10");
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_EQ(f.pohlad().stranka(3).Rows(), 2);

    // From the sheet's parcel list on to the evidence sheet.
    f.pohlad().stranka(3).setRow(0);
    f.pohlad().stranka(3).setCol(7);
    // Column 7 of page 3's row 0 leads to the evidence sheet, here 3.
    f.MSFlexGrid3_Click(3);
    EXPECT_TRUE(f.Frame5->isVisible());
    EXPECT_FALSE(f.Frame6->isVisible());
    EXPECT_EQ(f.Text11->text(), "3");
    EXPECT_EQ(f.Text12->text(), "Družstvo Nitra");
    EXPECT_TRUE(o.spravy().isEmpty());

    // Screenshots of the evidence sheet and of sheet 10 are saved only when TARVIX_SNIMKY is set.
    if (const QByteArray snimky = qgetenv("TARVIX_SNIMKY"); !snimky.isEmpty()) {
        f.grab().save(QDir(QString::fromLocal8Bit(snimky)).filePath("form11_evidencny_list.png"));
        f.Text16->setText("10");
        f.Command2->click();
        f.Text16->setText("10");
        f.Text16_KeyPress(13);
        QCoreApplication::processEvents();
        f.grab().save(QDir(QString::fromLocal8Bit(snimky)).filePath("form11_list_vlastnictva.png"));
    }
}
