/*
 * Tests Form43 from a fixture that creates the Form01 main window and fills the code table of
 * land-type names, with the first and last entries empty. otvor shows and activates the form and
 * counts calls of its navrat callback. subor writes PLAN.TXT in the test folder and returns its
 * path for the dialog queue. The tests check the defaults and the created table on opening. They
 * follow the read-and-run flow, including an unknown land type settled through the combo box. A
 * screenshot is taken only when TARVIX_SNIMKY is set.
 */
#include "import/kokes.h"
#include "import/windows/form43.h"
#include "platform/files.h"
#include "program/app_context.h"
#include "shell/windows/form01.h"
#include "support/test_context.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

struct Okno {
    Okno() {
        hlavne = &forms.get<Form01>();
        // There are twelve names, the first and last empty. The ten nonempty ones match Combo1's
        // count of 10, and index 5 there is trv.tráv.porast.
        t.ctx().kody.kod_nazvy_druhov_pozemkov = {"", "orná pôda", "chmeľnica", "vinica", "záhrada", "ovocný sad",
                                                  "trv.tráv.porast", "lesný pozemok", "vodná plocha",
                                                  "zastav. plocha", "ostatná plocha", ""};
    }
    ~Okno() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Form43& otvor() {
        Form43& f = forms.get<Form43>();
        // The callback only counts, so a test can see that Command2 went back exactly once.
        f.navrat = [this] { ++navraty; };
        f.Show();
        f.activate();
        // Activation and event processing let the key clicks below reach the focused box.
        QCoreApplication::processEvents();
        return f;
    }
    QString subor(const QStringList& riadky) {
        const QString cesta = t.cesta(QStringLiteral("PLAN.TXT"));
        QFile s(cesta);
        s.open(QIODevice::WriteOnly);
        // The lines are joined with spoj_riadky and written raw, and the path is returned for the
        // dialog queue.
        s.write(subory::spoj_riadky(riadky));
        return cesta;
    }
    TestContext t;
    FormRegistry forms{t.ctx()};
    Form01* hlavne = nullptr;
    int navraty = 0;
};

TEST(Form43, OpensWithDefaultsAndTheCreatedTable) {
    Okno o;
    Form43& f = o.otvor();
    EXPECT_EQ(f.definicia(), DefiniciaKokes{});
    EXPECT_EQ(f.tabulka().Rows(), 11);
    // Row 1 of the created table spells chmelnica without the accent the code name has.
    EXPECT_EQ(f.tabulka().TextMatrix(1, 1), QStringLiteral("chmelnica"));
    EXPECT_EQ(f.Combo1->count(), 10);
    EXPECT_FALSE(f.Command3->isEnabled());
    // The definition boxes refuse "|".
    f.Definicia[5]->setFocus();
    // A typed | is refused, so box 5 keeps its default text X.
    QTest::keyClick(f.Definicia[5], '|');
    EXPECT_EQ(f.Definicia[5]->text(), QStringLiteral("X"));
    f.Command2->click();
    EXPECT_EQ(o.navraty, 1);
}

TEST(Form43, ReadRunAndAMissingLandType) {
    Okno o;
    Form43& f = o.otvor();
    o.t.dialogy.odpovedz(o.subor({"x;K;Stav podľa registra C KN", "x;D;1;5;;;10;;200;lúka;;;;;;10;;200;ost.pl.;Novák",
                                  "x;S;Spolu"}));
    // The plan has three lines: Text1 shows 3, and the main window's path becomes PLAN.ZQ in the
    // same folder.
    f.Command1->click();
    EXPECT_EQ(f.Text1->text(), QStringLiteral("3"));
    EXPECT_EQ(o.hlavne->Text1->text(), o.t.cesta(QStringLiteral("PLAN.ZQ")));
    ASSERT_TRUE(f.Command3->isEnabled());
    // The run stops at lúka, which is not among the code names. It shows lúka in Text2 and
    // disables Command3 until a type is chosen.
    f.Command3->click();
    EXPECT_EQ(f.Text2->text(), QStringLiteral("lúka"));
    EXPECT_FALSE(f.Command3->isEnabled());
    // Choosing index 5 and confirming re-enables Command3. The first KN record then carries
    // trv.tráv.porast as its type.
    f.Combo1->setCurrentIndex(5);
    f.Command4->click();
    EXPECT_TRUE(f.Command3->isEnabled());
    EXPECT_EQ(f.Text2->text(), QString());
    f.Command3->click();
    EXPECT_EQ(o.t.ctx().vykaz.kn[1].kn_druh_dot, QStringLiteral("trv.tráv.porast"));
    EXPECT_EQ(o.t.spravy.texty().last(), QStringLiteral("Konverzia údajov prebehla bez závad"));
}

TEST(Form43, Screenshot) {
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    if (priecinok.isEmpty()) GTEST_SKIP() << "TARVIX_SNIMKY not set";
    Okno o;
    Form43& f = o.otvor();
    f.show();
    QCoreApplication::processEvents();
    f.grab().save(QDir(QString::fromLocal8Bit(priecinok)).filePath(QStringLiteral("form43.png")));
}

}  // namespace
