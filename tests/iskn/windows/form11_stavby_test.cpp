// The ISKN viewer's buildings view (search modes, search, clicks in both
// buildings grids) and its territories of origin.

#include "iskn/windows/form11.h"
#include "platform/ui/grid_view.h"
#include "shell/windows/form01.h"
#include "support/iskn_zaznamy.h"
#include "support/test_context.h"

#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace iskn_test;

namespace {

// Opens the viewer through the main window's button, then fills its buildings,
// territories-of-origin and owners grids directly. It clears the messages the opening produced, so
// each test sees only its own.
struct Prehliadac {
    Prehliadac() {
        t.dopln_data();
        hlavne = &forms.get<Form01>();
        hlavne->Show();
        hlavne->Command11_Click();
        f = forms.find<Form11>();
        f->activate();
        QCoreApplication::processEvents();
        // Buildings on parcels 100 to 159 (LV 200 + i, house numbers 300 + i),
        // stored backwards, and one on part 1 of 123/4.
        std::vector<Zaznam> z;
        // Stored in descending order so the grid's ascending rows show that the view sorts. Row 2
        // holds parcel 100 and row 25 parcel 123, whose code 1230000 sorts just before the
        // garage's 1230041 in row 26.
        for (int i = 59; i >= 0; --i)
            z.push_back({{1, QString::number(200 + i)}, {2, "14"}, {3, QString::number((100 + i) * 10000)},
                         {4, QString::number(300 + i)}, {6, "80"}, {7, "Rodinný dom"}, {9, "10"}, {10, "4507"}});
        z.push_back({{1, "25"}, {2, "0"}, {3, "1230041"}, {4, "0"}, {6, "0"}, {7, "Garáž"}, {9, "0"}, {10, "0"}});
        napln(f->data().HFG5, 11, z);
        // Rows are given as 2, 1, 3 so that the origin view's rows 1 to 3 show it orders them by
        // column 0.
        napln(f->data().HFG6, 3, {{{0, "2"}, {1, "801002"}, {2, "Dolná Ves"}}, {{0, "1"}, {1, "801001"}, {2, "Horná Ves"}},
                                  {{0, "3"}, {1, "801003"}, {2, "Stredná Ves"}}});
        // An owner for LV 25, the garage's sheet that the click test opens.
        napln(f->data().HFG4, 12, {{{0, "25"}, {11, "Novák Ján"}}});
        t.spravy.vymaz();
    }
    // The forms are unloaded and their deferred deletions run in the destructor body, which
    // finishes before the members, TestContext among them, are destroyed.
    ~Prehliadac() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Grid& g() { return f->pohlad().MSFlexGrid8; }
    // Key code 13 is Enter, the key that starts a search.
    void hladaj(const char* text) {
        f->Text22->setText(QString::fromUtf8(text));
        f->Text22_KeyPress(13);
    }
    // Returns the messages and clears them, so each check counts only those raised since the
    // previous call.
    QStringList spravy() {
        const QStringList s = t.spravy.texty();
        t.spravy.vymaz();
        return s;
    }
    TestContext t;
    // Declared after t, since its initializer needs t's context.
    FormRegistry forms{t.ctx()};
    Form01* hlavne = nullptr;
    Form11* f = nullptr;
};

}  // namespace

TEST(Form11Stavby, SearchModesAndSearches) {
    Prehliadac o;
    Form11& f = *o.f;
    // Without nacitane_cs the view refuses to open and Frame9 stays hidden. With the flag set, the
    // same button opens it.
    f.Command20->click();
    EXPECT_EQ(o.spravy(), QStringList{" Nebola nájdená databáza stavieb !!! "});
    EXPECT_FALSE(f.Frame9->isVisible());
    f.data().nacitane_cs = true;
    f.Command20->click();
    EXPECT_TRUE(f.Frame9->isVisible());
    EXPECT_TRUE(f.Command4->isEnabled());
    // The 61 records plus the 2 rows above them give 63.
    ASSERT_EQ(o.g().Rows(), 63);
    EXPECT_EQ(o.g().TextMatrix(2, 0), "100");
    EXPECT_EQ(o.g().TextMatrix(26, 0), "123");
    EXPECT_EQ(o.g().TextMatrix(26, 1), "4");
    EXPECT_EQ(o.g().TextMatrix(26, 2), "1");

    // The search reports the parcel as not found. It still leaves row 26, with 123, just below the
    // top row and empties the box.
    o.hladaj("123/4");
    EXPECT_EQ(o.spravy(), QStringList{"Parcelné číslo nebolo nájdené."});
    EXPECT_EQ(o.g().TopRow(), 25);
    EXPECT_EQ(o.g().TextMatrix(o.g().TopRow() + 1, 0), "123");
    EXPECT_EQ(f.Text22->text(), "");
    o.hladaj("150");
    EXPECT_EQ(o.g().TextMatrix(o.g().TopRow(), 0), "150");
    o.hladaj("999");
    EXPECT_EQ(o.spravy(), QStringList{"Parcelné číslo nebolo nájdené."});
    EXPECT_EQ(o.g().TextMatrix(o.g().TopRow(), 0), "150");

    // LV mode orders the grid by column 7, so the garage's LV 25 comes first, ahead of every
    // building's 200 to 259.
    f.Option2->click();
    EXPECT_EQ(f.Label28->text(), "Vyhľadaj číslo LV :");
    EXPECT_EQ(f.Text22->toolTip(), "Zadajte číslo listu vlastníctva");
    EXPECT_EQ(o.g().TextMatrix(2, 7), "25");
    o.hladaj("230");
    EXPECT_EQ(o.g().TextMatrix(o.g().TopRow(), 7), "230");
    EXPECT_TRUE(o.spravy().isEmpty());
    f.Option3->click();
    o.hladaj("310");
    EXPECT_EQ(o.g().TextMatrix(o.g().TopRow(), 4), "310");
    // The mode, its order and the grid stay together when the view is opened again.
    f.Command4->click();
    f.Command20->click();
    EXPECT_EQ(f.Label28->text(), "Vyhľadaj súp. číslo :");
    o.hladaj("311");
    EXPECT_EQ(o.g().TextMatrix(o.g().TopRow(), 4), "311");
    EXPECT_TRUE(o.spravy().isEmpty());

    // A snapshot is taken only when TARVIX_SNIMKY names a folder.
    if (const QByteArray snimky = qgetenv("TARVIX_SNIMKY"); !snimky.isEmpty()) {
        QCoreApplication::processEvents();
        f.grab().save(QDir(QString::fromLocal8Bit(snimky)).filePath("form11_stavby.png"));
    }
}

TEST(Form11Stavby, ClicksLeadToTheSheets) {
    Prehliadac o;
    Form11& f = *o.f;
    IsknData& d = f.data();
    d.nacitane_cs = d.nacitane_vl = true;
    f.Command20->click();
    // Tab 3 is set first so that the click can be seen switching back to tab 0.
    f.SSTab1->setCurrentIndex(3);
    o.g().setRow(26);  // the garage on 123/4, LV 25
    // Column 7 shows the LV; clicking it opens the ownership sheet Frame6 for LV 25 in register C.
    o.g().setCol(7);
    f.MSFlexGrid8_Click();
    EXPECT_TRUE(f.Frame6->isVisible());
    EXPECT_FALSE(f.Frame9->isVisible());
    EXPECT_EQ(f.Text16->text(), "25");
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_EQ(f.rezim_registra, "C");
    // The sheet's buildings tab: LV does nothing, EL opens the evidence sheet.
    Grid& lv = f.pohlad().MSFlexGrid11;
    ASSERT_GE(lv.Rows(), 2);
    lv.setRow(1);
    lv.setCol(7);
    f.MSFlexGrid11_Click();
    EXPECT_TRUE(f.Frame6->isVisible());
    f.Command20->click();
    // Column 6 of row 3 opens Frame5, filled with the value "14" that every building record
    // carries in field 2.
    o.g().setRow(3);
    o.g().setCol(6);
    f.MSFlexGrid8_Click();
    EXPECT_TRUE(f.Frame5->isVisible());
    EXPECT_EQ(f.Text11->text(), "14");
    o.spravy();
    f.Command20->click();
    // Column 5 shows the building's kind code and name in one message, and the buildings view
    // stays open.
    o.g().setCol(5);
    f.MSFlexGrid8_Click();
    ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(o.t.spravy.spravy()[0].titulok, "Kód druhu stavby");
    EXPECT_EQ(o.t.spravy.spravy()[0].text, "10 - Rodinný dom");
    EXPECT_TRUE(f.Frame9->isVisible());
}

TEST(Form11Stavby, TerritoriesOfOriginAfterEitherLoad) {
    Prehliadac o;
    Form11& f = *o.f;
    // Without nacitane_pk the button only reports the missing database.
    f.Command26->click();
    EXPECT_EQ(o.spravy(), QStringList{" Nebola nájdená databáza pôvodných katastrálnych území !!! "});
    f.data().nacitane_pk = true;
    // A DBF load leaves the field names in row 0, an FPU load an empty row.
    for (bool fpu : {false, true}) {
        if (fpu)
            for (int c = 0; c < 3; ++c) f.data().HFG6.setTextMatrix(0, c, u"");
        f.Command26->click();
        EXPECT_TRUE(f.Frame22->isVisible());
        // Five rows: the header, the three records in code order and an empty last row. The same
        // result for both loads shows that row 0 is not read as a record.
        const Grid& g = f.povodne_ku();
        ASSERT_EQ(g.Rows(), 5) << fpu;
        EXPECT_EQ(riadok(g, 1), QStringList({"1", "801001", "Horná Ves"})) << fpu;
        EXPECT_EQ(riadok(g, 3), QStringList({"3", "801003", "Stredná Ves"})) << fpu;
        EXPECT_EQ(riadok(g, 4), QStringList({"", "", ""})) << fpu;
    }
    EXPECT_TRUE(o.spravy().isEmpty());
}
