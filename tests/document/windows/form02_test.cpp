/*
 * Tests Form02, the window that founds a new statement: seven radio options choose vykaz_typ,
 * Text1 takes the name, Command1 creates the statement and Command2 returns. Okno gives each test
 * a TestContext with a work directory, a FormRegistry, the main Form01, and Form02 shown and
 * active; its destructor unloads every form. The tests check the new statement's fields and
 * gp_tabulka defaults, the message recorded in t.spravy, and the vykaz_zalozeny signal. They also
 * check that refused names keep the open statement and the window, along with name trimming, the
 * reset on each showing, the status bar and keyboard focus.
 */
#include "document/windows/form02.h"
#include "platform/ui/stavovy_riadok.h"
#include "shell/windows/form01.h"
#include "support/test_context.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Okno {
    Okno() {
        // The work directory ends in a slash, and the expected path of a new statement is this
        // directory followed by the file name.
        t.ctx().nastavenia.nast_pracadresar = QStringLiteral("/data/vykazy/");
        hlavne = &forms.get<Form01>();
        f = &forms.get<Form02>();
        f->Show();
        // Form02 is made the active window before activate(), so the focus tests start with its
        // widgets.
        QApplication::setActiveWindow(f);
        f->activate();
    }
    ~Okno() {
        // Forms removed with deleteLater are destroyed here, before the next test builds its own
        // context.
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A statement open before the window: it must survive a refused name.
    void otvoreny_vykaz() {
        // Each value here differs from what creation sets (type, path, changed flag, three KN
        // rows), so a refused name can be told apart from a created statement.
        Statement& v = t.ctx().vykaz;
        v.vykaz_typ = 2;
        v.vykaz_cesta = QStringLiteral("/data/stary.ZQ");
        v.vykaz_subor = QStringLiteral("stary.ZQ");
        v.vykaz_zmeneny = true;
        for (int i = 1; i <= 3; ++i) v.kn.pridaj(KnRiadok{});
    }
    // t is declared before forms, so the registry gets a built context and is destroyed before it.
    TestContext t;
    FormRegistry forms{t.ctx()};
    Form01* hlavne = nullptr;
    Form02* f = nullptr;
};

}  // namespace

TEST(Form02, CreatesTheNamedStatementAndReturnsToTheMainWindow) {
    Okno o;
    o.otvoreny_vykaz();
    QSignalSpy zalozeny(o.f, &Form02::vykaz_zalozeny);
    o.f->Option3->setChecked(true);
    o.f->Text1->setText(QStringLiteral("abc"));
    o.f->Command1->click();

    const Statement& v = o.t.ctx().vykaz;
    // Option3 gives type 3. The KN table is empty (0, not -1), the current row is 0 and the
    // statement counts as unchanged.
    EXPECT_EQ(v.vykaz_typ, 3);
    EXPECT_EQ(v.kn.pocet(), 0);
    EXPECT_EQ(v.kn.aktualny, 0);
    EXPECT_FALSE(v.vykaz_zmeneny);
    // The name "abc" is upper-cased and ".ZQ" is appended: "ABC.ZQ", placed in nast_pracadresar.
    EXPECT_EQ(v.vykaz_subor, "ABC.ZQ");
    EXPECT_EQ(v.vykaz_cesta, "/data/vykazy/ABC.ZQ");
    EXPECT_EQ(v.vykaz_adresar, "/data/vykazy/");
    // Creation writes default grid entries into gp_tabulka; four of them are checked as samples.
    EXPECT_EQ(v.gp_tabulka[gp_typ_tabulky], "True");
    EXPECT_EQ(v.gp_tabulka[20], " 0; 200; 160; 2150;;");
    EXPECT_EQ(v.gp_tabulka[59], " 0; 200; 2150; 1250;;");
    EXPECT_EQ(v.gp_tabulka[60], "500; 2150; 1470; 0;;");
    // Exactly one message, an information box with OK.
    ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(o.t.spravy.spravy()[0],
              (Sprava{"   Nový výkaz výmer bol založený.   ", "Správa", Tlacidla::OK, Ikona::Informacia}));
    ASSERT_EQ(zalozeny.size(), 1);
    // The signal carries the upper-cased name without the extension.
    EXPECT_EQ(zalozeny[0][0].toString(), "ABC");
    // Creating unloads Form02 from the registry and shows the main window again.
    EXPECT_EQ(o.forms.find<Form02>(), nullptr);
    EXPECT_TRUE(o.hlavne->isVisible());
}

TEST(Form02, EachOptionGivesItsType) {
    for (int typ = 1; typ <= 7; ++typ) {
        // A fresh window for each type, so every run starts from the default Option1.
        Okno o;
        QRadioButton* volby[] = {o.f->Option1, o.f->Option2, o.f->Option3, o.f->Option4,
                                 o.f->Option5, o.f->Option6, o.f->Option7};
        volby[typ - 1]->setChecked(true);
        // zaloz_vykaz is called directly rather than through Command1, with Text1 left empty.
        o.f->zaloz_vykaz();
        EXPECT_EQ(o.t.ctx().vykaz.vykaz_typ, typ);
    }
}

TEST(Form02, RefusedNamesLeaveTheOpenStatementAndKeepTheWindow) {
    const struct {
        QString meno;
        QString sprava;
        Ikona ikona;
    } pripady[] = {
        {":", "Text obsahuje nepovolený znak(y) !", Ikona::Kriticka},
        {"c:plan", "Text obsahuje nepovolený znak(y) !", Ikona::Kriticka},
        {"a/b", "Text obsahuje nepovolený znak(y) !", Ikona::Kriticka},
        {"a\\b", "Text obsahuje nepovolený znak(y) !", Ikona::Kriticka},
        {"", "Zadajte názov nového výkazu výmer !!!", Ikona::Vykricnik},
        {"   ", "Zadajte názov nového výkazu výmer !!!", Ikona::Vykricnik},
        {".zq", "Zadajte názov nového výkazu výmer !!!", Ikona::Vykricnik},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.meno.toStdString());
        Okno o;
        o.otvoreny_vykaz();
        // Copy of the open statement, compared after the refusal.
        const Statement pred = o.t.ctx().vykaz;
        QSignalSpy zalozeny(o.f, &Form02::vykaz_zalozeny);
        o.f->Text1->setText(p.meno);
        o.f->Command1->click();

        ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
        EXPECT_EQ(o.t.spravy.spravy()[0], (Sprava{p.sprava, "Správa", Tlacidla::OK, p.ikona}));
        const Statement& v = o.t.ctx().vykaz;
        // The three rows, type 2, the changed flag and the old path and file all survive the
        // refusal.
        EXPECT_EQ(v.kn.pocet(), 3);
        EXPECT_EQ(v.vykaz_typ, 2);
        EXPECT_TRUE(v.vykaz_zmeneny);
        EXPECT_EQ(v.vykaz_cesta, pred.vykaz_cesta);
        EXPECT_EQ(v.vykaz_subor, pred.vykaz_subor);
        EXPECT_EQ(zalozeny.size(), 0);
        // The window stays registered and visible, so the user can correct the name.
        EXPECT_EQ(o.forms.find<Form02>(), o.f);
        EXPECT_TRUE(o.f->isVisible());
    }
}

TEST(Form02, NameLosesBlanksAndExtensionWhenLeftAndHoldsFiftyCharacters) {
    Okno o;
    o.f->Text1->setFocus();
    // Leading and trailing blanks and a ".zq" extension are typed in; moving the focus to Option2
    // leaves Text1, which removes them.
    QTest::keyClicks(o.f->Text1, QStringLiteral("  vykaz.zq "));
    o.f->Option2->setFocus();
    EXPECT_EQ(o.f->Text1->text(), "vykaz");

    QSignalSpy zalozeny(o.f, &Form02::vykaz_zalozeny);
    o.f->Command1->click();
    ASSERT_EQ(zalozeny.size(), 1);
    EXPECT_EQ(zalozeny[0][0].toString(), "VYKAZ");
    EXPECT_EQ(o.t.ctx().vykaz.vykaz_subor, "VYKAZ.ZQ");

    Okno p;
    p.f->Text1->setFocus();
    // 51 characters are typed, but Text1 keeps only 50.
    QTest::keyClicks(p.f->Text1, QString(51, u'x'));
    EXPECT_EQ(p.f->Text1->text().size(), 50);
}

TEST(Form02, ReturnLeavesTheStatementAsItWas) {
    Okno o;
    o.otvoreny_vykaz();
    // The main window is hidden first, so its visibility at the end shows that Command2 showed it
    // again.
    o.hlavne->Hide();
    o.f->Text1->setText(QStringLiteral("novy"));
    o.f->Command2->click();
    EXPECT_EQ(o.t.ctx().vykaz.kn.pocet(), 3);
    EXPECT_EQ(o.t.ctx().vykaz.vykaz_subor, "stary.ZQ");
    // Returning records no message.
    EXPECT_TRUE(o.t.spravy.spravy().empty());
    EXPECT_EQ(o.forms.find<Form02>(), nullptr);
    EXPECT_TRUE(o.hlavne->isVisible());
}

TEST(Form02, EachShowingStartsWithTheFirstTypeAndAnEmptyName) {
    Okno o;
    o.f->Option5->setChecked(true);
    o.f->Text1->setText(QStringLiteral("abc"));
    o.f->Command2->click();
    // Command2 unloads the form; deferred deletes are flushed before the registry is asked for
    // Form02 again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Form02& znova = o.forms.get<Form02>();
    znova.Show();
    znova.activate();
    EXPECT_TRUE(znova.Option1->isChecked());
    EXPECT_TRUE(znova.Text1->text().isEmpty());
}

TEST(Form02, StatusBarShowsTimeDateAndTheLockKeys) {
    Okno o;
    // The clock is fixed through t.datum, and obnov refreshes the labels: the hour has no leading
    // zero ("9:07"), and neither do the day and month in the date ("5.3.2026").
    o.t.datum.nastav(QDateTime(QDate(2026, 3, 5), QTime(9, 7, 30)));
    o.f->StatusBar1->obnov();
    QStringList texty;
    for (QLabel* l : o.f->StatusBar1->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) texty << l->text();
    EXPECT_EQ(texty, (QStringList{"9:07", "5.3.2026", "CAPS", "NUM"}));
}

// The types are one stop of Tab and Shift+Tab, entered at the type chosen;
// the arrows walk the types and choose them; Enter on a type goes on to the
// name.
TEST(Form02, TheTypesAreOneStopOfTabAndTheArrowsWalkThem) {
    Okno o;
    Form02& f = *o.f;
    // activate() leaves the focus in Text1.
    ASSERT_EQ(QApplication::focusWidget(), f.Text1);
    // Each step gives a key, its modifier, the widget expected to hold the focus afterwards and
    // the option expected to be checked. Shift+Tab from Text1 enters the types at Option1. Up at
    // Option1 stays there, Down twice moves to Option3 and Up back to Option2, each choosing the
    // option reached. Tab and Shift+Tab then pass through the types as a single stop at Option2,
    // which sits between Command2 and Text1. Return goes on to Text1.
    struct Krok {
        int klaves;
        Qt::KeyboardModifiers mod;
        QWidget* fokus;
        QRadioButton* zvoleny;
    } kroky[] = {
        {Qt::Key_Tab, Qt::ShiftModifier, f.Option1, f.Option1},
        {Qt::Key_Up, Qt::NoModifier, f.Option1, f.Option1},
        {Qt::Key_Down, Qt::NoModifier, f.Option2, f.Option2},
        {Qt::Key_Down, Qt::NoModifier, f.Option3, f.Option3},
        {Qt::Key_Up, Qt::NoModifier, f.Option2, f.Option2},
        {Qt::Key_Tab, Qt::NoModifier, f.Text1, f.Option2},
        {Qt::Key_Tab, Qt::ShiftModifier, f.Option2, f.Option2},
        {Qt::Key_Tab, Qt::ShiftModifier, f.Command2, f.Option2},
        {Qt::Key_Tab, Qt::NoModifier, f.Option2, f.Option2},
        {Qt::Key_Return, Qt::NoModifier, f.Text1, f.Option2},
    };
    for (const Krok& k : kroky) {
        SCOPED_TRACE(std::to_string(&k - kroky));
        // The key goes to whichever widget holds the focus now, so each step starts where the
        // previous one ended; processEvents lets the focus change settle.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(k.klaves), k.mod);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), k.fokus)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
        EXPECT_TRUE(k.zvoleny->isChecked());
    }
    // The type chosen by code is the stop as well.
    f.Option6->setChecked(true);
    // After Option6 is checked by code, Shift+Tab from Text1 lands on Option6 instead of Option2.
    QTest::keyClick(f.Text1, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.Option6);
    f.Text1->setText(QStringLiteral("abc"));
    f.Command1->click();
    EXPECT_EQ(o.t.ctx().vykaz.vykaz_typ, 6);
}
