/*
 * Tests the pick-list fields of the GP table (Form03) and the ZPMZ table (Form21), whose entries
 * come from list files in the context's folder. The OknoTabulky fixture creates a statement and
 * lets a test write list files and settings before otvor opens the window. otvor then clears the
 * messages, so only the messages from the test's own actions count. fokus moves the focus, because
 * leaving a field is when its text is stored. The tests cover adding and removing list entries,
 * moving between fields with Enter, remembered settings, and author blocks made of several fields.
 */
#include "document/gp_items.h"
#include "document/new_statement.h"
#include "gp_zpmz/name_lists.h"
#include "gp_zpmz/windows/form03.h"
#include "gp_zpmz/windows/form21.h"
#include "platform/files.h"
#include "program/settings.h"
#include "support/test_context.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

template <class F>
struct OknoTabulky {
    OknoTabulky() {
        zaloz_vykaz(t.ctx(), 1);
    }
    // The window is shown before activate and its events are run. The messages from opening are
    // then cleared.
    F& otvor() {
        f = &forms.get<F>();
        f->show();
        f->activate();
        QCoreApplication::processEvents();
        t.spravy.vymaz();
        return *f;
    }
    ~OknoTabulky() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Writes a list file into the context's folder. Call it before otvor so the window loads it.
    void subor(const QString& nazov, const QStringList& riadky) {
        subory::zapis_riadky(t.ctx().priecinok().subor(nazov), riadky);
    }
    QStringList obsah(const QString& nazov) { return subory::citaj_riadky(t.ctx().priecinok().subor(nazov)); }
    QString nastavenie(const QString& sekcia, const QString& kluc) {
        return Settings::citaj_text(t.ctx().store(), sekcia, kluc);
    }
    TestContext t;
    FormRegistry forms{t.ctx()};
    F* f = nullptr;
};

// Runs pending events twice, so work posted while the first pass handled the focus change is also
// done before the test checks.
void fokus(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

}  // namespace

// "  Ing. Kováč  " trimmed is already in the file, so it is not added again, and the two blank
// texts are never added. Only "Ing. Horná" is appended. Removing entry 0 twice then empties the
// file but keeps it as a file, and no message appears.
TEST(NameListFields, OfficialVerifierEntersOnceNeverBlankAndTheLastRemovalEmptiesTheFile) {
    OknoTabulky<Form03> o;
    o.subor(gp::kSuborUradnychOverovatelov, {"Ing. Kováč"});
    Form03& f = o.otvor();
    const char* texty[] = {"  Ing. Kováč  ", "   ", "", "Ing. Horná"};
    for (const char* t : texty) {
        fokus(f.Combo1);
        f.Combo1->setEditText(QString::fromUtf8(t));
        // Leaving the combo for Text3 is what stores the typed text in the list.
        fokus(f.Text3);
    }
    EXPECT_EQ(o.obsah(gp::kSuborUradnychOverovatelov), QStringList({"Ing. Kováč", "Ing. Horná"}));
    EXPECT_EQ(f.Combo1->currentText(), QStringLiteral("Ing. Horná"));
    for (int i = 0; i < 2; ++i) {
        fokus(f.Combo1);
        f.Combo1->setCurrentIndex(0);
        f.Command11->click();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(o.obsah(gp::kSuborUradnychOverovatelov).isEmpty());
    EXPECT_TRUE(QFileInfo(o.t.ctx().priecinok().subor(gp::kSuborUradnychOverovatelov)).isFile());
    EXPECT_TRUE(o.t.spravy.spravy().empty());
}

// Enter moves the focus from the calendar to Combo5 and on to Combo6. The names stay in the items
// along the way, even "Ing. Mráz", which the list file lacks. The author's name is also saved to
// the settings.
TEST(NameListFields, MovingThroughThePickListsWithEnterKeepsTheNames) {
    OknoTabulky<Form03> o;
    o.t.ctx().vykaz.gp_tabulka[gp_vyhotovil] = QStringLiteral("Novák");
    o.t.ctx().vykaz.gp_tabulka[gp_aut_overil] = QStringLiteral("Ing. Mráz");  // not in the file
    o.subor(QStringLiteral("vyhotovil.zqv"), {"Horváth", "Novák"});
    o.subor(QStringLiteral("vyhotovitel.zqv"), {"Ing. Biely", "Ing. Čierny"});
    Form03& f = o.otvor();
    fokus(f.MonthView1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_TRUE(f.Combo5->hasFocus());
    EXPECT_EQ(f.Combo5->count(), 2);
    QTest::keyClick(f.Combo5, Qt::Key_Return);
    QCoreApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_TRUE(f.Combo6->hasFocus());
    QTest::keyClick(f.Combo6, Qt::Key_Shift);
    QCoreApplication::processEvents();
    EXPECT_EQ(o.t.ctx().vykaz.gp_tabulka[gp_vyhotovil], QStringLiteral("Novák"));
    EXPECT_EQ(o.t.ctx().vykaz.gp_tabulka[gp_aut_overil], QStringLiteral("Ing. Mráz"));
    EXPECT_EQ(o.nastavenie("Tabulka_GP", "Vyhotovil"), QStringLiteral("Novák"));
    // The verifier's number is its place in the file's list, 0 when none.
    EXPECT_EQ(o.t.ctx().program.gp_overovatel_cislo, 0);
    // "Ing. Čierny" is the second line of the file, so leaving the field sets the number to 2 and
    // saves the name as a setting.
    f.Combo6->setCurrentIndex(f.Combo6->findText(QStringLiteral("Ing. Čierny")));
    fokus(f.Text6);
    EXPECT_EQ(o.t.ctx().program.gp_overovatel_cislo, 2);
    EXPECT_EQ(o.nastavenie("Tabulka_GP", "Overil"), QStringLiteral("Ing. Čierny"));
}

// Clearing the instrument combo and leaving it stores an empty setting. Removing entry 0 deletes
// the first line of the file.
TEST(NameListFields, InstrumentIsRememberedAlsoWhenEmptyAndRemoved) {
    OknoTabulky<Form21> o;
    o.subor(gp::kSuborPristrojov, {"Leica TS06", "Trimble S5"});
    o.t.ctx().store().zapis(QStringLiteral("Tabulka_ZPMZ"), QStringLiteral("Prístroj"), QStringLiteral("Leica TS06"));
    Form21& f = o.otvor();
    fokus(f.Combo4);
    EXPECT_EQ(f.Combo4->count(), 2);
    f.Combo4->setEditText(QString());
    fokus(f.Text7);
    EXPECT_EQ(o.nastavenie("Tabulka_ZPMZ", "Prístroj"), QString());
    fokus(f.Combo4);
    f.Combo4->setCurrentIndex(0);
    f.Command13->click();
    EXPECT_EQ(o.obsah(gp::kSuborPristrojov), QStringList{"Trimble S5"});
}

TEST(NameListFields, AuthorBlocksTakeOverSaveAndRemove) {
    OknoTabulky<Form21> o;
    // Each line is a block of fields split by ";". The first field is the name shown in the combo.
    // Activating entry 2 puts its second field in Text9 and its fourth in Text11.
    o.subor(gp::kSuborVyhotovitelov, {"Geo;Prvá s.r.o.;Nitra;111", "Iná;x;y;z", "Geo;Druhá s.r.o.;Trnava;222"});
    Form21& f = o.otvor();
    fokus(f.Combo3);
    ASSERT_EQ(f.Combo3->count(), 3);
    f.Combo3->setCurrentIndex(2);
    Q_EMIT f.Combo3->activated(2);
    EXPECT_EQ(f.Text9->text(), QStringLiteral("Druhá s.r.o."));
    EXPECT_EQ(f.Text11->text(), QStringLiteral("222"));

    fokus(f.Combo3);
    f.Combo3->setCurrentIndex(2);
    // Command14 removes the file line of the current entry, and the combo shrinks with it.
    f.Command14->click();
    EXPECT_EQ(o.obsah(gp::kSuborVyhotovitelov), QStringList({"Geo;Prvá s.r.o.;Nitra;111", "Iná;x;y;z"}));
    EXPECT_EQ(f.Combo3->count(), 2);

    // A blank name is refused with a message and nothing is saved.
    f.Combo3->setEditText(QStringLiteral("  "));
    f.Command2->click();
    EXPECT_EQ(o.t.spravy.spravy().back().text,
              QStringLiteral("Nebol zadaný názov pod ktorým budú uložené\r\núdaje o vyhotoviteľovi ! "));
    f.Combo3->setEditText(QStringLiteral("Nová"));
    f.Text9->setText(QStringLiteral("Nová firma"));
    // The new line takes its name from the combo and the company from Text9. The last two fields,
    // "Trnava" and "222", are still there from the block taken over earlier.
    f.Command2->click();
    EXPECT_EQ(o.t.spravy.spravy().back().text, QStringLiteral("Zmeny boli uložené do zoznamu vyhotoviteľov."));
    EXPECT_EQ(o.obsah(gp::kSuborVyhotovitelov).last(), QStringLiteral("Nová;Nová firma;Trnava;222"));
    EXPECT_EQ(f.Combo3->count(), 3);
}
