/*
 * Tests the geodetic calculators window Form12, opened from the main window's button: the
 * switching between its five calculator frames and the results each calculator writes. Each button
 * shows only its own frame, at one position, and resizes the window to fit that frame. Results go
 * to text boxes and, for the permitted deviation, also into the shared program state. Messages are
 * caught by the TestContext, so each test checks which warnings a calculation raises and what it
 * leaves in the boxes when it stops.
 */
#include "platform/colors.h"
#include "program/app_context.h"
#include "registers/windows/form12.h"
#include "shell/windows/form01.h"
#include "support/test_context.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// The main window; the calculators are opened by its button.
struct Okno {
    // Messages from the main window's start are cleared before Command18_Click opens the
    // calculators, so only Form12's messages remain.
    Okno() {
        hlavne = &forms.get<Form01>();
        hlavne->Show();
        t.spravy.vymaz();
        hlavne->Command18_Click();
        // Stays null if the button created no window; the first test asserts this.
        f = forms.find<Form12>();
        QCoreApplication::processEvents();
    }
    ~Okno() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TestContext t;
    FormRegistry forms{t.ctx()};
    Form01* hlavne = nullptr;
    Form12* f = nullptr;
};

Sprava sprava(const QString& text, Ikona ikona) { return {text, "Správa", Tlacidla::OK, ikona, 0}; }

// Width of the window with a frame of `sirka` twips shown.
int sirka_okna(int sirka) { return twips_na_pixely(sirka) + twips_na_pixely(3120) + twips_na_pixely(160); }

}  // namespace

TEST(Form12, OpensWithTheLeftColumnOnlyAndEachButtonShowsItsFrame) {
    Okno o;
    ASSERT_TRUE(o.f);
    Form12& f = *o.f;
    EXPECT_EQ(f.windowTitle(), " Tarvix : Geodetické výpočty");
    EXPECT_FALSE(o.hlavne->isVisible());
    // Before any button is clicked, only the left column shows, in an 11550 × 8010 twip window.
    EXPECT_EQ(f.size(), QSize(twips_na_pixely(11550), twips_na_pixely(8010)));
    for (QGroupBox* r : {f.Frame2, f.Frame8, f.Frame9, f.Frame3, f.Frame6}) EXPECT_FALSE(r->isVisible());

    struct Pripad {
        QPushButton* tlacidlo;
        QGroupBox* ramec;
        int sirka, vyska;
    };
    // The window's width and height in twips with each frame shown; only the frame for Command9 is
    // taller, at 8505.
    const Pripad pripady[] = {
        {f.Command1, f.Frame2, 6495, 7215}, {f.Command2, f.Frame8, 6015, 7215}, {f.Command3, f.Frame9, 6255, 7215},
        {f.Command6, f.Frame3, 6735, 7215}, {f.Command9, f.Frame6, 6735, 8505},
    };
    for (const Pripad& p : pripady) {
        p.tlacidlo->click();
        QCoreApplication::processEvents();
        // Exactly one frame is visible after each click.
        for (QGroupBox* r : {f.Frame2, f.Frame8, f.Frame9, f.Frame3, f.Frame6}) EXPECT_EQ(r->isVisible(), r == p.ramec);
        EXPECT_EQ(p.ramec->pos(), QPoint(twips_na_pixely(3120), twips_na_pixely(120)));
        EXPECT_EQ(f.size(), QSize(sirka_okna(p.sirka), twips_na_pixely(p.vyska))) << p.tlacidlo->text().toStdString();
    }
    EXPECT_TRUE(f.Option18->isChecked());  // left by the first button
    EXPECT_TRUE(o.t.spravy.texty().isEmpty());

    // Command4 closes the window; after deferred deletion it is gone from the registry and the
    // main window is back.
    f.Command4->click();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(o.forms.find<Form12>());
    EXPECT_TRUE(o.hlavne->isVisible());
}

TEST(Form12, PermittedDeviationThroughTheWindow) {
    Okno o;
    Form12& f = *o.f;
    f.Command3->click();
    // Defaults of the deviation calculator: Option5 with Frame12 enabled, scale 3 and Option12.
    EXPECT_TRUE(f.Option5->isChecked());
    EXPECT_TRUE(f.Frame12->isEnabled());
    EXPECT_FALSE(f.Frame13->isEnabled());
    EXPECT_TRUE(f.Mierka1[3]->isChecked());
    EXPECT_TRUE(f.Option12->isChecked());

    f.Text28->setText("400");
    f.Command21->click();
    // 400 m2 gives ± 25 m2, and the same number is stored in program.vp_povolena_odchylka.
    EXPECT_EQ(f.Text29->text(), "± 25 m2");
    EXPECT_EQ(o.t.ctx().program.vp_povolena_odchylka, 25);

    // Too small an area: the warning, the result box emptied, the value kept.
    f.Text28->setText("0.5");
    f.Command21->click();
    EXPECT_EQ(f.Text29->text(), "");
    EXPECT_EQ(o.t.ctx().program.vp_povolena_odchylka, 25);
    ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(o.t.spravy.spravy()[0], sprava("Zadajte prosím výmeru.", Ikona::Vykricnik));
    o.t.spravy.vymaz();

    // Vector map, code 3 at 1 : 1000.
    f.Option6->click();
    // The vector map enables Frame13 in place of Frame12.
    EXPECT_FALSE(f.Frame12->isEnabled());
    EXPECT_TRUE(f.Frame13->isEnabled());
    f.Mierka1[0]->click();
    f.Kvalita[2]->click();
    // At scale 0 and quality code 3, the expected results jump from ± 2 to ± 4 m2 between 49 and
    // 50 m2. The last result, 28, is the value left stored.
    for (const auto& [p, n] : {std::pair{"49", "± 2 m2"}, std::pair{"50", "± 4 m2"}, std::pair{"100", "± 10 m2"},
                               std::pair{"1000", "± 28 m2"}}) {
        f.Text28->setText(p);
        f.Command21->click();
        EXPECT_EQ(f.Text29->text(), n) << p;
    }
    EXPECT_EQ(o.t.ctx().program.vp_povolena_odchylka, 28);

    // Code 1: its message on the click and again before the result.
    f.Kvalita[0]->click();
    f.Command21->click();
    const QString kod1 = "U máp označených kódom kvality 1 - má krajná odchýlka hodnotu '' 0 '', pripúšťa sa len "
                         "rozdiel ± 1  m2 zo zaokrúhľovania.";
    EXPECT_EQ(o.t.spravy.spravy(),
              (std::vector<Sprava>{sprava(kod1, Ikona::Informacia), sprava(kod1, Ikona::Informacia)}));
    // Code 1 allows no deviation, so both the box and the stored value become 0.
    EXPECT_EQ(f.Text29->text(), "± 0 m2");
    EXPECT_EQ(o.t.ctx().program.vp_povolena_odchylka, 0);
}

TEST(Form12, AreaBoxesAreRewrittenWhenLeft) {
    Okno o;
    Form12& f = *o.f;
    // The window must be shown and active for focus changes, and with them the rewrite on leaving
    // a box, to take place.
    f.show();
    f.activateWindow();
    f.Command3->click();
    QCoreApplication::processEvents();
    // When focus leaves the box, its text is rewritten: the minus sign is dropped, text without
    // digits becomes empty, and '12m2' loses its letters.
    for (const auto& [vstup, vystup] : {std::pair{"-400.5", "400.5"}, std::pair{"abc", ""}, std::pair{"12m2", "12"}}) {
        f.Text28->setFocus();
        QCoreApplication::processEvents();
        f.Text28->setText(vstup);
        f.Command21->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(f.Text28->text(), vystup) << vstup;
    }
}

TEST(Form12, LimitDeviation2011) {
    Okno o;
    Form12& f = *o.f;
    f.Command6->click();
    // A 100 m2 parcel gives 3.80 m2.
    f.Text7->setText("100");
    f.Command7->click();
    EXPECT_EQ(f.Text8->text(), "3.80 m2");
    f.Text9->setText("100");
    f.Command8->click();
    EXPECT_EQ(f.Text10->text(), "21.80 m2");
    // Neciselna[8] changes the second calculation, and the same 100 m2 now gives 54.50 m2.
    f.Neciselna[8]->click();
    f.Command8->click();
    EXPECT_EQ(f.Text10->text(), "54.50 m2");  // 6.05 * 10 - 6
    EXPECT_TRUE(o.t.spravy.texty().isEmpty());
    // A zero area raises the message and leaves the previous result in place.
    f.Text7->setText("0");
    f.Command7->click();
    EXPECT_EQ(f.Text8->text(), "3.80 m2");
    EXPECT_EQ(o.t.spravy.spravy(), (std::vector<Sprava>{sprava("Zadajte výmeru parcely.", Ikona::Informacia)}));
}

TEST(Form12, ShrinkageLeavesTheBoxesInPercent) {
    Okno o;
    Form12& f = *o.f;
    f.Command1->click();
    // The two tooltips differ only in their trailing spaces and are checked exactly as written.
    EXPECT_EQ(f.Zrazka[0]->toolTip(), " Zadajte priamo meraný rozmer mapového listu v metroch ");
    EXPECT_EQ(f.Zrazka[5]->toolTip(), " Zadajte priamo meraný rozmer mapového listu v metroch  ");

    // An empty box: the message, and nothing converted.
    const QStringList metre = {"1502.16", "1502.16", "1502.16", "1877.70", "", "1877.70"};
    for (int i = 0; i < 6; ++i) f.Zrazka[i]->setText(metre[i]);
    // With box 4 empty, the calculation stops before any box is converted.
    f.Command5->click();
    EXPECT_EQ(o.t.spravy.spravy(),
              (std::vector<Sprava>{sprava("Chýbajúce údaje - výpočet predčasne ukončený.", Ikona::Kriticka)}));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(f.Zrazka[i]->text(), metre[i]);
    EXPECT_EQ(f.Text11->text(), "");
    o.t.spravy.vymaz();

    f.Zrazka[4]->setText("1877.70");
    f.Command5->click();
    // With all six boxes filled, the metres are turned into percentages in place, Option19 becomes
    // checked and the tooltips switch to asking for percentages.
    const QString prvy = f.Text11->text();
    EXPECT_EQ(prvy, "2.001");  // 1.001 north-south, 1.000 east-west
    EXPECT_EQ(f.Zrazka[0]->text(), "1.001");
    EXPECT_TRUE(f.Option19->isChecked());
    EXPECT_EQ(f.Zrazka[0]->toolTip(), " Zadajte zrážku príslušnej časti mapového listu v percentách ");
    // A second run finds the boxes already in percent, so it gives the same total without
    // converting them again.
    f.Command5->click();
    EXPECT_EQ(f.Text11->text(), prvy);
    EXPECT_EQ(f.Zrazka[0]->text(), "1.001");
    EXPECT_TRUE(o.t.spravy.texty().isEmpty());
}

TEST(Form12, FathomsAndPointAccuracy) {
    Okno o;
    Form12& f = *o.f;
    f.Command2->click();
    f.Text25->setText("1");
    f.Text26->setText("0");
    f.Command20->click();
    EXPECT_EQ(f.Text27->text(), " 57 55 m2");
    f.Text25->setText("");
    f.Text26->setText("1");
    f.Command20->click();
    EXPECT_EQ(f.Text27->text(), "  4 m2");

    f.Command9->click();
    // Point-accuracy defaults: Option30 and scale 6.
    EXPECT_TRUE(f.Option30->isChecked());
    EXPECT_TRUE(f.Mierka5[6]->isChecked());
    f.Text12->setText("100");
    f.Text13->setText("100");
    f.Command10->click();
    EXPECT_EQ(f.Text14->text(), "0.000");
    EXPECT_EQ(f.Text15->text(), "0.392");
    f.Mierka5[3]->click();
    f.Text16->setText("50");
    f.Text17->setText("50.01");
    f.Command11->click();
    EXPECT_EQ(f.Text18->text(), "0.68");
    EXPECT_EQ(f.Text19->text(), "0.010");
    EXPECT_TRUE(o.t.spravy.texty().isEmpty());
    // 51 is past the allowed maximum: Text18 keeps its earlier 0.68, while Text19 is rewritten to
    // 1.000.
    f.Text17->setText("51");
    f.Command11->click();
    EXPECT_EQ(o.t.spravy.spravy(),
              (std::vector<Sprava>{sprava("Prekročená maximálna povolená hodnota !", Ikona::Kriticka)}));
    EXPECT_EQ(f.Text18->text(), "0.68");
    EXPECT_EQ(f.Text19->text(), "1.000");
}

TEST(Form12, EnterMovesOnAndResultBoxesPassTheFocus) {
    Okno o;
    Form12& f = *o.f;
    f.show();
    f.activateWindow();
    f.Command9->click();
    QCoreApplication::processEvents();
    // Return is sent straight to the focused box as a key event carrying '\r'. The window moves on
    // from Text12 to Text13, and from Text13 to the calculate button.
    auto enter = [](QWidget* w) {
        w->setFocus();
        QCoreApplication::processEvents();
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(w, &e);
        QCoreApplication::processEvents();
    };
    enter(f.Text12);
    EXPECT_EQ(QApplication::focusWidget(), f.Text13);
    enter(f.Text13);
    EXPECT_EQ(QApplication::focusWidget(), f.Command10);
    // Text14 is a result box; giving it focus passes focus on to Command10.
    f.Text14->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.Command10);
}

TEST(Form12, Screenshot) {
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    if (priecinok.isEmpty()) GTEST_SKIP() << "TARVIX_SNIMKY not set";
    Okno o;
    Form12& f = *o.f;
    f.show();
    const QDir d(QString::fromLocal8Bit(priecinok));
    f.Command3->click();
    f.Text28->setText("400");
    f.Command21->click();
    f.Command6->click();
    f.Text7->setText("100");
    f.Command7->click();
    f.Command1->click();
    // Every frame is filled before the loop, so each screenshot shows results.
    for (QLineEdit* t : f.Zrazka) t->setText("1");
    f.Option19->click();
    f.Command5->click();
    f.Command2->click();
    f.Text25->setText("1");
    f.Command20->click();
    f.Command9->click();
    f.Text12->setText("100");
    f.Text13->setText("100.1");
    f.Command10->click();
    const std::pair<QPushButton*, const char*> snimky[] = {
        {f.Command3, "form12_odchylka.png"}, {f.Command6, "form12_odchylka_2011.png"}, {f.Command1, "form12_zrazka.png"},
        {f.Command2, "form12_siahy.png"},    {f.Command9, "form12_kriteria.png"},
    };
    // Each click brings back a frame that already holds the results computed above.
    for (const auto& [b, meno] : snimky) {
        b->click();
        QCoreApplication::processEvents();
        f.grab().save(d.filePath(QString::fromLatin1(meno)));
    }
}
