/*
 * Tests for the font-choice window Form40, run with a fake printer installed through
 * pouzi_tlaciaren. Loading fills grid FG1 from the printer's families and writes the chosen font
 * into the context's pismo variables. A row click either picks that row's font or reports that the
 * font is not installed. A failure inside the click handler is reported through the registry's
 * error messages. Each test ends by delivering posted deferred deletions while its TestContext
 * still exists.
 */
#include "shell/windows/form40.h"

#include "platform/ui/grid_view.h"
#include "support/fake_printer.h"
#include "support/test_context.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(Form40, LoadingFillsTheTableAndTheFontVariables) {
    TestContext t;
    // The fake printer offers three families, and the test expects "Courier New", the second of
    // them, as the chosen font at index 1.
    pouzi_tlaciaren(t.ctx(), std::make_shared<FakeTlaciaren>(QStringLiteral("Laser"),
                                                             QStringList{"Arial CE", "Courier New", "Consolas"}));
    FormRegistry forms(t.ctx());
    // As the start-up and the print preview call it: the window loads, then goes.
    forms.get<Form40>().start_pismo();
    Form40* f = forms.find<Form40>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" Tarvix : Výber písma"));
    EXPECT_EQ(f->FG1.Rows(), 7);
    EXPECT_EQ(f->FG1.TextMatrix(0, 9), QStringLiteral("Index"));
    EXPECT_EQ(f->FG1.TextMatrix(6, 9), QStringLiteral("2"));
    // Unload returning true removes the window from the registry, and the font variables checked
    // after it must still hold the loaded choice.
    EXPECT_TRUE(f->Unload());
    EXPECT_EQ(forms.find<Form40>(), nullptr);
    EXPECT_EQ(t.ctx().pismo.tlac_pismo_nazov, QStringLiteral("Courier New"));
    EXPECT_EQ(t.ctx().pismo.tlac_pismo_index, 1);
    EXPECT_EQ(t.ctx().pismo.tlac_pismo_zoznam[22], QStringLiteral("Ano"));
    EXPECT_EQ(t.ctx().pismo.tlac_pismo_zoznam[17], QStringLiteral("Nie"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Form40, ClickOnARowChoosesItsFont) {
    TestContext t;
    pouzi_tlaciaren(t.ctx(), std::make_shared<FakeTlaciaren>(QStringLiteral("Laser"),
                                                             QStringList{"Courier New", "Consolas"}));
    FormRegistry forms(t.ctx());
    Form40& f = forms.get<Form40>();
    f.Show();
    // Row 6 holds Consolas. Row 1 holds a font not among the fake's families, so the setting stays
    // at 6 and exactly one message is recorded.
    f.FG1.setRow(6);
    Q_EMIT f.FG1_view->Click();
    EXPECT_EQ(t.ctx().nastavenia.nast_tlac_pismo, 6);
    EXPECT_EQ(t.ctx().pismo.tlac_pismo_nazov, QStringLiteral("Consolas"));
    f.FG1.setRow(1);
    Q_EMIT f.FG1_view->Click();
    EXPECT_EQ(t.ctx().nastavenia.nast_tlac_pismo, 6);
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0].text,
              QStringLiteral("Môžete vybrať iba písmo ktoré je nainštalované v systéme Windows"));
    f.Command1->click();
    EXPECT_EQ(forms.find<Form40>(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A failure in the table's handler is reported as one no handler caught,
// and the window goes on answering.
TEST(Form40, AFailureInTheTableHandlerIsReportedAndTheWindowStillAnswers) {
    TestContext t;
    pouzi_tlaciaren(t.ctx(), std::make_shared<FakeTlaciaren>(QStringLiteral("Laser"), QStringList{"Courier New"}));
    FormRegistry forms(t.ctx());
    // Points the registry's error reports at the test's message recorder so the uncaught failure's
    // box can be inspected.
    forms.spravy_chyb = &t.spravy;
    Form40& f = forms.get<Form40>();
    f.Show();
    f.FG1.setRow(2);
    // With only one column left, the handler's cell access fails; the report must carry the
    // expected number, the OK button and the critical icon.
    f.FG1.setCols(1);
    Q_EMIT f.FG1_view->Click();
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0],
              (Sprava{QStringLiteral("Vznikla chyba č. : 381"), QStringLiteral("Správa"), Tlacidla::OK, Ikona::Kriticka}));
    f.Command1->click();
    EXPECT_EQ(forms.find<Form40>(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// No printer is installed here, so the grid is filled from the context's default printer. Row 4
// must be marked "Ano" and row 1 "Nie".
TEST(Form40, ThePdfPrinterOffersCourierNew) {
    // With the installed families the default row is found.
    TestContext t;
    FormRegistry forms(t.ctx());
    Form40& f = forms.get<Form40>();
    EXPECT_EQ(f.FG1.TextMatrix(4, 8), QStringLiteral("Ano"));
    EXPECT_EQ(f.FG1.TextMatrix(1, 8), QStringLiteral("Nie"));
    forms.unload_all();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
