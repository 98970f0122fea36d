/*
 * Checks the GOK conversion window Form10, opened through a FormRegistry on a test context. Okno
 * writes a two-pair conversion table into the test folder before any window opens, counts returns
 * through the navrat callback, and unloads every form when done. The tests cover the sorted table
 * shown on activation, the immediate return when the table is missing, choosing a data set through
 * a recorded dialog answer, and a run that stops on a name missing from the table until the pane
 * adds it. They also cover the return to the opener or to the main window.
 */
#include "import/konverzia_gok.h"
#include "import/windows/form10.h"
#include "platform/ui/grid_view.h"
#include "program/app_context.h"
#include "shell/windows/form01.h"
#include "support/gok_sada.h"
#include "support/test_context.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace gok_test;

namespace {

// Besides the conversion file, the fixture sets up the registry and the main window; the
// destructor unloads all forms and flushes deferred deletes before the registry and context are
// destroyed.
struct Okno {
    Okno() {
        hlavne = &forms.get<Form01>();
        KonverziaGok k;
        k.pridaj(QStringLiteral("záhrada"), QStringLiteral("záhrady"));
        k.pridaj(QStringLiteral("orná pôda"), QStringLiteral("orná p."));
        k.uloz(t.priecinok->subor(kSuborKonverzieGok));
    }
    ~Okno() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Form10& otvor() {
        Form10& f = forms.get<Form10>();
        // Set before Show, so a return made during activation (the missing-table case) is counted.
        f.navrat = [this] { ++navraty; };
        f.Show();
        f.activate();
        // Runs work queued by activation before the test looks at the window.
        QCoreApplication::processEvents();
        return f;
    }
    QString sada() const { return t.cesta(QStringLiteral("gok")); }
    TestContext t;
    FormRegistry forms{t.ctx()};
    Form01* hlavne = nullptr;
    int navraty = 0;
};

// Row 0 is a caption; the two pairs follow sorted by first column, "orná pôda" before "záhrada",
// giving 3 rows.
TEST(Form10, ActivationShowsTheSortedTableAndDisablesStepTwo) {
    Okno o;
    Form10& f = o.otvor();
    const Grid& g = f.tabulka();
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("Tarvix Lumora"));
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("orná pôda"));
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("orná p."));
    EXPECT_FALSE(f.Command3->isEnabled());
}

TEST(Form10, MissingTableGoesBackAtOnce) {
    Okno o;
    QFile::remove(o.t.priecinok->subor(kSuborKonverzieGok));
    o.otvor();
    // A second pass, for a return that activation only queues.
    QCoreApplication::processEvents();
    EXPECT_EQ(o.navraty, 1);
    EXPECT_EQ(o.t.spravy.texty(), QStringList{QStringLiteral("Súbor ' konverzia.gok ' nebol nájdený - funkcia ukončená.")});
}

TEST(Form10, SelectionRunAndAMissingPairThroughThePane) {
    Okno o;
    // In record 1 the dps name "lúka" is in no pair, so the run stops there. In record 2 the dpn
    // "záhrady" is the second column of the "záhrada" pair.
    const QString cesta = zostav(o.sada(), 4,
                                 {{{"knk", "1"}, {"dps", "lúka"}, {"parn", "1"}, {"dpn", "záhrady"}},
                                  {{"knk", "2"}, {"dps", "záhrady"}, {"parn", "2"}, {"dpn", "záhrady"}}});
    // Disabled first, so enabling by the data-set choice is observable.
    o.hlavne->povol_tlacidlo(3, false);
    Form10& f = o.otvor();
    // Answered before the click, so Command2's file dialog returns the data set's path.
    o.t.dialogy.odpovedz(cesta);
    f.Command2->click();
    EXPECT_TRUE(f.Option[4]->isChecked());
    EXPECT_TRUE(f.Command3->isEnabled());
    EXPECT_TRUE(o.hlavne->je_povolene(3));
    EXPECT_EQ(o.t.ctx().vykaz.vykaz_typ, vykaz_typ_totozny_nedielovat);

    // The first run stops at the missing name and shows it in Text1.
    f.Command3->click();
    EXPECT_EQ(f.Text1->text(), QStringLiteral("lúka"));
    // The trailing space is dropped when the pair is kept, as the kn_druh_dot check below shows.
    f.Text2->setText(QStringLiteral("trv.tráv.porast "));
    // Adding the pair gives 4 rows, sorted: "orná pôda" at 1, "trv.tráv.porast" with "lúka" at 2,
    // "záhrada" at 3.
    f.Command4->click();
    EXPECT_EQ(f.Text1->text(), QString());
    EXPECT_EQ(f.tabulka().Rows(), 4);
    EXPECT_EQ(f.tabulka().TextMatrix(2, 1), QStringLiteral("lúka"));

    // The second run completes: record 1 takes the new pair's first column, record 2 the name
    // "záhrada" from the table, and Text1 stays empty.
    f.Command3->click();
    EXPECT_EQ(o.t.ctx().vykaz.kn[1].kn_druh_dot, QStringLiteral("trv.tráv.porast"));
    EXPECT_EQ(o.t.ctx().vykaz.kn[2].kn_druh_nov, QStringLiteral("záhrada"));
    EXPECT_EQ(f.Text1->text(), QString());
}

// The first scope returns through navrat. The second opens without otvor, so with no navrat set
// the return shows the hidden main window.
TEST(Form10, ReturnGoesWhereTheOpenerSaysOrToTheMainWindow) {
    {
        Okno o;
        Form10& f = o.otvor();
        f.Command1->click();
        EXPECT_EQ(o.navraty, 1);
    }
    Okno o;
    Form10& f = o.forms.get<Form10>();
    o.hlavne->Hide();
    f.Show();
    f.activate();
    f.Command1->click();
    EXPECT_TRUE(o.hlavne->isVisible());
}

TEST(Form10, Screenshot) {
    // Runs only when TARVIX_SNIMKY names a folder for the image.
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    if (priecinok.isEmpty()) GTEST_SKIP() << "TARVIX_SNIMKY not set";
    Okno o;
    const QString cesta = zostav(o.sada(), 1, {{{"knk", "1"}, {"dps", "lúka"}}});
    Form10& f = o.otvor();
    o.t.dialogy.odpovedz(cesta);
    f.Command2->click();
    f.Command3->click();
    QCoreApplication::processEvents();
    f.grab().save(QDir(QString::fromLocal8Bit(priecinok)).filePath(QStringLiteral("form10.png")));
}

}  // namespace
