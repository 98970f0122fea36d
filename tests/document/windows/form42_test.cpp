/*
 * Checks the file-opening progress window. zobraz shows it with the given title, a bold caption,
 * the path and an image. nacitaj_subor then opens a sample statement through the same window,
 * leaving it hidden with a bar whose maximum is the statement's row count plus two and whose value
 * is back at zero.
 */
#include "document/statement_file.h"
#include "document/windows/form42.h"
#include "support/sample_statement.h"
#include "support/test_context.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

TEST(Form42, ShowsTheOpeningOfAFileAndHidesAfterIt) {
    TestContext t;
    FormRegistry forms(t.ctx());
    napln_vzorovy_vykaz(t.ctx().vykaz, 2, {20, 0, 5, 3});
    const QString cesta = t.cesta(QStringLiteral("a.ZQ"));
    ASSERT_TRUE(zapis_vykaz_do_suboru(t.ctx(), cesta));

    Form42& f = forms.get<Form42>();
    f.zobraz(QStringLiteral("Načítanie súboru"), QStringLiteral("Načítavam súbor :"), cesta, false);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Načítanie súboru"));
    EXPECT_EQ(f.Label1->text(), QStringLiteral("Načítavam súbor :"));
    EXPECT_TRUE(f.Label1->font().bold());
    EXPECT_EQ(f.Label2->text(), cesta);
    EXPECT_FALSE(f.Image1->pixmap().isNull());
    f.skry();

    // Driven by the opening: the bar counts records and stays within its maximum.
    t.dialogy.odpovedz(QVariant(cesta));
    ASSERT_EQ(nacitaj_subor(t.ctx(), f), VysledokOtvorenia::Nacitany);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.ProgressBar1->maximum(), t.ctx().vykaz.vykaz_pocet_riadkov() + 2);
    EXPECT_EQ(f.ProgressBar1->value(), 0);
    // A value past the maximum is clamped to the maximum rather than rejected.
    f.nastav_hodnotu(f.maximum() + 50);
    EXPECT_EQ(f.ProgressBar1->value(), f.ProgressBar1->maximum());
    forms.unload_all();
    // Delivers the deferred deletes of the unloaded windows before the test context is destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
