/*
 * Checks that uloz_subor reports the save of a changed sample statement in a Form42 window. It
 * sets the title, caption, path and bar range, and afterwards leaves the window hidden with an
 * empty bar and the file written.
 */
#include "document/save_statement.h"
#include "document/windows/form42.h"
#include "support/sample_statement.h"
#include "support/test_context.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

TEST(SavingWindow, ProgressWindowShowsTheSaveAndIsHiddenWithAnEmptyBarAfterwards) {
    TestContext t;
    FormRegistry forms(t.ctx());
    napln_vzorovy_vykaz(t.ctx().vykaz, 2, VelkostVykazu{20, 0, 10, 3});
    const QString cesta = t.cesta("plan.ZQ");
    t.ctx().vykaz.vykaz_cesta = cesta;
    t.ctx().vykaz.vykaz_zmeneny = true;
    QString text1 = cesta;
    int s_dialogom = 0;

    Form42& okno = forms.get<Form42>();
    ASSERT_EQ(uloz_subor(t.ctx(), okno, s_dialogom, text1), VysledokUlozenia::Ulozeny);
    EXPECT_EQ(okno.windowTitle(), "Uloženie súboru");
    EXPECT_EQ(okno.Label1->text(), "Ukladám súbor :");
    EXPECT_EQ(okno.Label2->text(), cesta);
    // The sample sizes 20, 0, 10 and 3 give 20 + 10 + 3 = 33, plus a fixed 84, so the maximum is
    // 117.
    EXPECT_EQ(okno.ProgressBar1->maximum(), 20 + 10 + 3 + 84);
    EXPECT_EQ(okno.ProgressBar1->value(), 0);
    EXPECT_FALSE(okno.isVisible());
    EXPECT_TRUE(QFile::exists(cesta));
    forms.unload_all();
}
