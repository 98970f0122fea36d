// The checks' group of the ISKN viewer and its list of discrepancies: the
// checks from their buttons, the indicator, the progress bars, the panel with
// its close, clear and print icons, and the reset of the return button.

#include "iskn/windows/form11.h"
#include "iskn/windows/form11_kontrola.h"
#include "platform/colors.h"
#include "platform/ui/grid_view.h"
#include "shell/windows/form01.h"
#include "support/fake_printer.h"
#include "support/iskn_zaznamy.h"
#include "support/test_context.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace iskn_test;

namespace {

// Fixture that opens the viewer the way a user would, by clicking the main form's Command11, and
// hands each test Form11 with its checks' group; members are declared after the methods but
// constructed first, so the registry always sees the test context.
struct Okno {
    Okno() {
        t.dopln_data();
        hlavne = &forms.get<Form01>();
        hlavne->Show();
        hlavne->Command11_Click();
        f = forms.find<Form11>();
        f->activate();
        QCoreApplication::processEvents();
        // Messages raised while the viewer opens are cleared, so each test sees only its own
        // messages.
        t.spravy.vymaz();
    }
    ~Okno() {
        forms.unload_all();
        // Flushing deferred deletes destroys widgets queued by deleteLater before the fixture's
        // context goes away.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Form11Kontrola& k() { return f->kontrola(); }
    // Register C of parcels 1/5 to 40/5; the statement has them with other
    // areas, and parcels 41/5 and 42/5 that the register lacks.
    void s_nesuladmi() {
        // Each record differs only in field 0; every other field keeps the defaults of parcela_c.
        std::vector<Zaznam> z;
        for (int i = 1; i <= 40; ++i) z.push_back(parcela_c({{0, QString::number(i * 10000 + 50)}}));
        napln(f->data().HFG1, 16, z);
        // Without this flag the check refuses to run, as the ownership test shows for the same
        // flag.
        f->data().nacitane_pa = true;
        Statement& v = t.ctx().vykaz;
        // The statement is emptied first, so it holds exactly the 42 rows added below.
        v.kn.vymaz();
        for (int i = 1; i <= 42; ++i) {
            KnRiadok r;
            r.kn_parcela_dot = QStringLiteral("%1/5").arg(i);
            // Every third row gets 501, and within the register that is 3, 6, …, 39, which makes
            // 13 area mismatches; 42 is also divisible by 3, but 42/5 is not in the register, so
            // it only counts as missing.
            r.kn_vymera_dot = i % 3 == 0 ? QStringLiteral("501") : QStringLiteral("500");
            r.kn_lv = QStringLiteral("4");
            r.kn_druh_dot = QStringLiteral("orná pôda");
            v.kn.pridaj(r);
        }
    }
    TestContext t;
    FormRegistry forms{t.ctx()};
    Form01* hlavne = nullptr;
    Form11* f = nullptr;
};

TEST(Form11Kontrola, TheGroupStandsOnTheLoadScreen) {
    Okno o;
    Form11Kontrola& k = o.k();
    EXPECT_EQ(k.Frame14->title(), QStringLiteral(" Kontrola údajov výkazu výmer "));
    EXPECT_EQ(k.Command17->text(), QStringLiteral("Porovnať s registrom  \"C\""));
    EXPECT_EQ(k.Command24->text(), QStringLiteral("Porovnať s registrom  \"E\""));
    EXPECT_EQ(k.Command25->text(), QStringLiteral("Zoznam nesúladov"));
    EXPECT_EQ(k.Check2->text(), QStringLiteral("Opravovať zmeny"));
    EXPECT_EQ(k.Image3->toolTip(), QStringLiteral(" Boli nájdené chyby "));
    EXPECT_TRUE(k.Frame14->isVisible());
    EXPECT_TRUE(k.Image3->isHidden());
    EXPECT_TRUE(k.Frame20->isHidden());
    EXPECT_TRUE(k.Frame21->isHidden());
    // A view hides the group with the load screen; the panel is not touched.
    o.f->Pracovna_plocha(false);
    EXPECT_TRUE(k.Frame14->isHidden());
    o.f->Pracovna_plocha(true);
    EXPECT_TRUE(k.Frame14->isVisible());
}

TEST(Form11Kontrola, ACheckFillsTheListThePanelShowsIt) {
    Okno o;
    Form11Kontrola& k = o.k();
    o.s_nesuladmi();

    // Before any check the panel shows an empty list.
    QTest::mouseClick(k.Command25, Qt::LeftButton);
    EXPECT_TRUE(k.Frame20->isVisible());
    EXPECT_TRUE(k.Frame21->isVisible());
    EXPECT_EQ(k.zoznam().FG1.TextMatrix(0, 0), QString());
    EXPECT_EQ(k.zoznam().FG1.ColWidth(0), 8800);
    // Frame21 sits 120 twips to the right of Frame20 and 120 twips above it, both converted to
    // pixels.
    EXPECT_EQ(k.Frame20->x() + twips_na_pixely(120), k.Frame21->x());
    EXPECT_EQ(k.Frame20->y() - twips_na_pixely(120), k.Frame21->y());
    EXPECT_EQ(k.Label50->text(), QStringLiteral("Výsledky kontroly :"));

    // PB2's maximum equals the 42 statement rows, and its value reaching 42 shows that every row
    // was visited.
    QTest::mouseClick(k.Command17, Qt::LeftButton);
    EXPECT_TRUE(o.t.spravy.spravy().empty());
    EXPECT_FALSE(k.Image3->isHidden());
    EXPECT_EQ(k.PB2->maximum(), 42);
    EXPECT_EQ(k.PB2->value(), 42);
    // 13 areas (3/5, 6/5, ...) and the two missing parcels, then one empty row.
    EXPECT_EQ(k.zoznam().FG1.Rows(), 17);
    EXPECT_EQ(k.zoznam().FG1.TextMatrix(15, 0),
              QStringLiteral("Parcela doterajšieho KN stavu ZQ p.č. 42/5 nebola v databáze registra C KN nájdená."));
    // With Check2 unticked, the check only lists discrepancies and never marks the statement
    // changed.
    EXPECT_FALSE(o.t.ctx().vykaz.vykaz_zmeneny);

    // A screenshot is taken only when TARVIX_SNIMKY names a directory; the form must be shown and
    // painted before grab.
    if (const QByteArray snimky = qgetenv("TARVIX_SNIMKY"); !snimky.isEmpty()) {
        o.f->show();
        QCoreApplication::processEvents();
        o.f->grab().save(QDir(QString::fromLocal8Bit(snimky)).filePath("form11_kontrola.png"));
    }

    // The indicator empties the list and hides itself; the panel stays.
    QTest::mouseClick(k.Image3, Qt::LeftButton);
    EXPECT_TRUE(k.Image3->isHidden());
    EXPECT_EQ(k.zoznam().FG1.Rows(), 17);
    EXPECT_EQ(k.zoznam().FG1.TextMatrix(1, 0), QString());
    EXPECT_TRUE(k.Frame21->isVisible());
    EXPECT_EQ(k.PB2->value(), 42);

    // The register-E check needs its register.
    QTest::mouseClick(k.Command24, Qt::LeftButton);
    EXPECT_EQ(o.t.spravy.texty(),
              QStringList{QStringLiteral(" Nebola načítaná databáza parciel registra  ''E''  KN  !!! ")});

    // Closing resets the group.
    QTest::mouseClick(k.Command17, Qt::LeftButton);
    QTest::mouseClick(k.Image1, Qt::LeftButton);
    EXPECT_TRUE(k.Frame20->isHidden());
    EXPECT_TRUE(k.Frame21->isHidden());
    EXPECT_TRUE(k.Image3->isHidden());
    EXPECT_EQ(k.PB2->value(), 0);
    EXPECT_EQ(k.PB3->value(), 0);
    EXPECT_EQ(k.zoznam().FG1.TextMatrix(0, 0), QString());
    // The close clears the cells but keeps the grid's 17 rows.
    EXPECT_EQ(k.zoznam().FG1.Rows(), 17);
}

TEST(Form11Kontrola, CorrectionsOnlyWithTheBoxTicked) {
    Okno o;
    Form11Kontrola& k = o.k();
    o.s_nesuladmi();
    QTest::mouseClick(k.Command17, Qt::LeftButton);
    EXPECT_TRUE(o.t.spravy.spravy().empty());
    EXPECT_EQ(o.t.ctx().vykaz.kn[3].kn_vymera_dot, QStringLiteral("501"));

    // One Yes is queued for each of the 13 area mismatches; each answer lets the correction
    // overwrite the statement area with the register's.
    k.Check2->setChecked(true);
    for (int i = 0; i < 13; ++i) o.t.spravy.odpovedz(Odpoved::Yes);
    QTest::mouseClick(k.Command17, Qt::LeftButton);
    EXPECT_EQ(o.t.spravy.spravy().size(), 13u);
    EXPECT_EQ(o.t.ctx().vykaz.kn[3].kn_vymera_dot, QStringLiteral("500"));
    EXPECT_TRUE(o.t.ctx().vykaz.vykaz_zmeneny);
    // The statement cursor ends at 43, one past its 42 rows.
    EXPECT_EQ(o.t.ctx().vykaz.kn.aktualny, 43);
}

TEST(Form11Kontrola, ReturnClosesThePanelAndResetsTheGroup) {
    Okno o;
    Form11Kontrola& k = o.k();
    o.s_nesuladmi();
    QTest::mouseClick(k.Command17, Qt::LeftButton);
    QTest::mouseClick(k.Command25, Qt::LeftButton);
    // The return button hides the viewer and resets the same group state that Image1 resets.
    o.f->Command1_Click();
    EXPECT_TRUE(o.f->isHidden());
    EXPECT_TRUE(k.Frame20->isHidden());
    EXPECT_TRUE(k.Frame21->isHidden());
    EXPECT_TRUE(k.Image3->isHidden());
    EXPECT_EQ(k.PB2->value(), 0);
    EXPECT_EQ(k.zoznam().FG1.TextMatrix(1, 0), QString());
}

TEST(Form11Kontrola, PrintIconPrintsTheList) {
    Okno o;
    Form11Kontrola& k = o.k();
    o.s_nesuladmi();
    // A fake printer named Laser with an empty list stands in for a real printer.
    pouzi_tlaciaren(o.t.ctx(), std::make_shared<FakeTlaciaren>(QStringLiteral("Laser"), QStringList{}));
    QTest::mouseClick(k.Command17, Qt::LeftButton);
    QTest::mouseClick(k.Command25, Qt::LeftButton);
    // The first click is declined; the prompt is still recorded.
    o.t.spravy.odpovedz(Odpoved::No);
    QTest::mouseClick(k.Image2, Qt::LeftButton);
    EXPECT_EQ(o.t.spravy.texty(), QStringList{QStringLiteral("Chcete naozaj vytlačiť zoznam chýb na tlačiarni ?")});
    o.t.spravy.vymaz();
    o.t.spravy.odpovedz(Odpoved::Yes);
    QTest::mouseClick(k.Image2, Qt::LeftButton);
    // After a Yes the confirmation is the only message, so printing the list raised none of its
    // own.
    EXPECT_EQ(o.t.spravy.spravy().size(), 1u);
}

}  // namespace
