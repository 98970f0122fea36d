/*
 * Drives the GP table window through the main window of a new statement and checks what reaches
 * the statement's items, the settings, the profile file and the recorded messages. Each case
 * builds an Okno, which creates the statement, shows the main window and clears the messages, so
 * only messages raised afterwards count. otvor opens the table by the main window's button and
 * activates it. Fields reach the items when the table is stored: on closing by Command6, on the
 * quick-save key or by uloz_tabulku_GP. After a close, deferred deletes are flushed before the
 * next otvor.
 */
#include "document/gp_items.h"
#include "document/new_statement.h"
#include "gp_zpmz/windows/form03.h"
#include "platform/files.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"
#include "program/app_context.h"
#include "registers/profile_files.h"
#include "shell/windows/form01.h"
#include "support/klavesy.h"
#include "support/test_context.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The main window over a new GP statement; the table is opened by its button.
struct Okno {
    Okno() {
        zaloz_vykaz(t.ctx(), 1);
        hlavne = &forms.get<Form01>();
        hlavne->Show();
        t.spravy.vymaz();
    }
    // Unloading the forms and flushing deferred deletes here means no window outlives t and forms,
    // which are destroyed after this body runs.
    ~Okno() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Command9_Click creates the table window; activate fills its fields from the statement, and
    // processEvents lets posted events run before the checks.
    Form03& otvor() {
        hlavne->Command9_Click();
        Form03* f = forms.find<Form03>();
        EXPECT_TRUE(f);
        f->activate();
        QCoreApplication::processEvents();
        return *f;
    }
    QString& polozka(int i) { return t.ctx().vykaz.gp_tabulka[i]; }
    // t must stay declared before forms, because members are built in declaration order and forms
    // is built from t.ctx().
    TestContext t;
    FormRegistry forms{t.ctx()};
    Form01* hlavne = nullptr;
};

// Moves the focus as the user would and lets the deferred steps run.
void fokus(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

}  // namespace

TEST(Form03, NewStatementShowsTheRememberedNamesTodayAndThePlan) {
    Okno o;
    Form03& f = o.otvor();
    EXPECT_EQ(f.Combo5->currentText(), "Neznámy geodet");
    EXPECT_EQ(f.Combo6->currentText(), "Neznámy overovateľ");
    // Both dates start as the TestContext's today, 12.12.2026.
    EXPECT_EQ(f.Text4->text(), "12.12.2026");
    EXPECT_EQ(f.Text5->text(), "12.12.2026");
    EXPECT_EQ(f.Text8->text(), "na");
    EXPECT_TRUE(f.Option1->isChecked());
    EXPECT_EQ(f.Option1->text(), " &Geometrický plán");
    // Check2 stays disabled while Option1 is checked; with item 18 False, Option2 is chosen and
    // Check2 is enabled.
    EXPECT_FALSE(f.Check2->isEnabled());
    EXPECT_FALSE(f.Check1->isChecked());
    EXPECT_EQ(f.windowTitle(), " Tarvix : Popisové pole GP ");
    EXPECT_TRUE(o.t.spravy.texty().isEmpty()) << o.t.spravy.texty().join("\n").toStdString();
    // The main window hides while the table is open, and comes back with it closed.
    EXPECT_FALSE(o.hlavne->isVisible());
    // Closing shows the main window again and stores the fields: the statement is marked changed,
    // item 11 takes the shown date, item 7 the word na and item 18 True for the checked Option1.
    f.Command6->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(o.hlavne->isVisible());
    EXPECT_TRUE(o.t.ctx().vykaz.vykaz_zmeneny);
    EXPECT_EQ(o.polozka(11), "12.12.2026");
    EXPECT_EQ(o.polozka(7), "na");
    EXPECT_EQ(o.polozka(18), "True");
}

TEST(Form03, NameNotRememberedLeavesTheItemEmptyAndRepeatedActivationsAddNoTwin) {
    Okno o;
    // With nast_tabulka_gp_1 at 0 no geodet name is remembered, so Combo5 starts empty and storing
    // writes an empty item 12.
    o.t.ctx().nastavenia.nast_tabulka_gp_1 = 0;
    Form03& f = o.otvor();
    EXPECT_EQ(f.Combo5->currentText(), "");
    f.uloz_tabulku_GP();
    EXPECT_EQ(o.polozka(12), "");

    o.t.ctx().nastavenia.nast_tabulka_gp_2 = 0;
    o.polozka(12) = "Ing. Novák";
    o.polozka(14) = "Ing. Horák";
    // Two activations in a row leave one entry in Combo5, and Combo6 puts the item 14 name first.
    f.activate();
    f.activate();
    EXPECT_EQ(f.Combo5->count(), 1);
    EXPECT_EQ(f.Combo5->currentText(), "Ing. Novák");
    EXPECT_EQ(f.Combo6->findText("Ing. Horák"), 0);
    EXPECT_EQ(f.Combo6->count(), 2);  // with the remembered verifier of the first activation
}

TEST(Form03, StoredDatesGoThroughTheStartYearAndABadOneStopsOnlyItsStep) {
    Okno o;
    // The calendar takes the stored 2009 date, not the 2026 clock.
    o.t.datum.nastav(QDateTime(QDate(2026, 3, 31), QTime(9, 0)));
    o.polozka(11) = "15.2.2009";
    Form03& f = o.otvor();
    EXPECT_EQ(f.MonthView1->selectedDate(), QDate(2009, 2, 15));
    EXPECT_TRUE(o.t.spravy.texty().isEmpty()) << o.t.spravy.texty().join("\n").toStdString();

    o.polozka(11) = "15.13.2009";
    o.polozka(12) = "Ing. Novák";
    o.polozka(15) = "plotom";
    o.polozka(16) = "12/2026";
    o.polozka(19) = "Ing. Kováč";
    o.polozka(25) = "123";
    o.polozka(26) = "1";
    // Month 13 stops only the date step: exactly one critical message is raised, while the fields
    // filled after it still take their items.
    f.activate();
    ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
    const Sprava& s = o.t.spravy.spravy()[0];
    EXPECT_EQ(s.text, "Vyplnenie tabuľky GP. Nastala chyba č. :  35773. ");
    EXPECT_EQ(s.titulok, "Tabuľka GP");
    EXPECT_EQ(s.ikona, Ikona::Kriticka);
    EXPECT_EQ(f.Text6->text(), "plotom");
    EXPECT_EQ(f.Text1->text(), "12/2026");
    EXPECT_EQ(f.Combo1->currentText(), "Ing. Kováč");
    EXPECT_TRUE(f.Check3->isChecked());
    // After a key in Text1, every item must still read as it was set, the invalid month included.
    QTest::keyClick(f.Text1, Qt::Key_Shift);
    EXPECT_EQ(o.polozka(11), "15.13.2009");
    EXPECT_EQ(o.polozka(12), "Ing. Novák");
    EXPECT_EQ(o.polozka(15), "plotom");
    EXPECT_EQ(o.polozka(16), "12/2026");
    EXPECT_EQ(o.polozka(19), "Ing. Kováč");
    EXPECT_EQ(o.polozka(25), "123");
    EXPECT_EQ(o.polozka(26), "1");
}

TEST(Form03, WordButtonsAppendUnlessTheLineIsTooLong) {
    Okno o;
    Form03& f = o.otvor();
    // Each word button appends its word after ", "; once 60 characters turn Text6 red, Command2
    // adds nothing.
    f.Command1->click();
    f.Command4->click();
    EXPECT_EQ(f.Text6->text(), "plotom, drev.kolíkmi");
    f.Text6->setText(QString(60, u'M'));
    ASSERT_TRUE(f.spravanie().je_cervene(f.Text6));
    f.Command2->click();
    EXPECT_EQ(f.Text6->text(), QString(60, u'M'));
}

TEST(Form03, RedFieldHoldsTheFocusAndLeftFieldsAreTidied) {
    Okno o;
    Form03& f = o.otvor();
    f.show();
    QApplication::setActiveWindow(&f);
    // Leaving Text15 trims the leading blanks and upper-cases the first letter, so "  nitra"
    // becomes Nitra.
    fokus(f.Text15);
    f.Text15->setText("  nitra");
    fokus(f.Text12);
    EXPECT_EQ(f.Text15->text(), "Nitra");

    // Forty characters overflow Text12's line and turn it red. Leaving it raises one critical
    // message and puts the focus back on it.
    f.Text12->setText(QString(40, u'M'));
    EXPECT_EQ(f.Text12->palette().color(QPalette::Text), QColor(Qt::red));
    o.t.spravy.vymaz();
    fokus(f.Text13);
    ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(o.t.spravy.spravy()[0],
              (Sprava{"Text je dlhší ako dĺžka riadku v tabuľke !", "Mapový list", Tlacidla::OK, Ikona::Kriticka, 0}));
    EXPECT_EQ(QApplication::focusWidget(), f.Text12);
    // ... as Tab gives it: the text selected, what is typed next replaces it.
    EXPECT_EQ(f.Text12->selectedText(), f.Text12->text());
    EXPECT_TRUE(f.Panel5->text().endsWith(" %"));
}

TEST(Form03, EnterAndEscFollowTheFieldTable) {
    Okno o;
    Form03& f = o.otvor();
    // No two controls may share an access key; each triple given to over is a field, a key and the
    // widget that must hold the focus afterwards.
    klavesy::aktivuj(&f);
    EXPECT_EQ(klavesy::dvojite_pristupove_klavesy(&f), QStringList{});
    // A calendar takes the focus in its table of days.
    auto dni = [](QWidget* k) { return k->focusProxy() ? k->focusProxy() : k; };
    const int E = Qt::Key_Return, X = Qt::Key_Escape;
    klavesy::over({
        {f.Text15, E, f.Command9},  {f.Text15, X, f.Command12}, {f.Text12, E, f.Text13},
        {f.Text12, X, f.MSFlexGrid1}, {f.Text13, E, f.Text14},  {f.Text13, X, f.Text12},
        {f.Text14, E, f.Text8},     {f.Text14, X, f.Text13},    {f.Text8, E, f.Text9},
        {f.Text8, X, f.Text14},     {f.Text9, E, f.Text10},     {f.Text9, X, f.Text8},
        {f.Text10, E, f.Text11},    {f.Text10, X, f.Text9},     {f.Text11, E, dni(f.MonthView1)},
        {f.Text11, X, f.Text10},    {dni(f.MonthView1), E, f.Combo5}, {dni(f.MonthView1), X, f.Text11},
        {f.Combo5, E, dni(f.MonthView2)}, {f.Combo5, X, dni(f.MonthView1)}, {dni(f.MonthView2), E, f.Combo6},
        {dni(f.MonthView2), X, f.Combo5}, {f.Combo6, E, f.Text6}, {f.Combo6, X, dni(f.MonthView2)},
        {f.Text6, E, f.Text1},      {f.Text6, X, f.Combo6},     {f.Text1, E, f.Text7},
        {f.Text1, X, f.Text6},      {f.Text7, E, f.Text2},      {f.Text7, X, f.Text1},
        {f.Text2, E, f.Text3},      {f.Text2, X, f.Text7},      {f.Text3, E, f.Combo1},
        {f.Text3, X, f.Text2},      {f.Combo1, E, f.Command12}, {f.Combo1, X, f.Text3},
    });
}

TEST(Form03, QuickSaveKeyStoresAlwaysAndSavesOnlyWithItsOwnKey) {
    Okno o;
    auto& s = o.t.ctx().nastavenia;
    // Quick saving is enabled with F2 as its key, so Ctrl+S must still store Text12 into item 3
    // but open no save dialog and raise no message.
    s.nast_ukladanie_povolenie = 1;
    s.nast_ukladanie_klavesa = false;  // F2
    Form03& f = o.otvor();
    f.show();
    f.Text12->setText("Nitra");
    o.t.spravy.vymaz();
    // Dialog requests are counted before the key, so only the ones it causes are compared.
    const auto dialogy = o.t.dialogy.poziadavky().size();
    QTest::keyClick(f.Text12, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(o.polozka(3), "Nitra");
    EXPECT_EQ(o.t.dialogy.poziadavky().size(), dialogy);
    EXPECT_TRUE(o.t.spravy.texty().isEmpty());
}

TEST(Form03, AuthorProfilesFromTheProfileFile) {
    Okno o;
    const QString cesta = o.t.ctx().priecinok().cesta() + "/XML_vyhotovitel.zqv";
    {
        // A missing file is made from the template on opening.
        Form03& f = o.otvor();
        // Opening with no profile file writes the template: ten lines, with the chosen profile
        // number 1 first and an empty line for each of nine profiles; Text17 shows that number.
        const QStringList r = subory::citaj_riadky(cesta);
        ASSERT_EQ(r.size(), 10);
        EXPECT_EQ(r[0], "1");
        EXPECT_EQ(r[9], "9||||||||||||||||||||");
        EXPECT_EQ(f.Text17->text(), "1");
        f.Command6->click();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Nine profiles, each with its number, the name Autor n and empty fields, with profile 5
    // chosen on the first line.
    QStringList r{"5"};
    for (int i = 1; i <= 9; ++i) r << QStringLiteral("%1|Autor %1||||||||").arg(i);
    subory::zapis_riadky(cesta, r);
    struct Pripad {
        const char* polozka;
        const char* cislo;
        const char* meno;
    };
    // Item 27 picks the profile when it holds 3, while 12 and an empty item fall back to the
    // file's 5; in every case the file's first line stays 5.
    const Pripad pripady[] = {{"3", "3", "Autor 3"}, {"12", "5", "Autor 5"}, {"", "5", "Autor 5"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.polozka);
        o.polozka(27) = p.polozka;
        Form03& f = o.otvor();
        EXPECT_EQ(f.Text17->text(), p.cislo);
        EXPECT_EQ(f.Text18->text(), p.meno);
        // Showing a profile from the item does not rewrite the file.
        EXPECT_EQ(subory::citaj_prvy_riadok(cesta), "5");
        f.Command6->click();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Form03& f = o.otvor();
    // Stepping the spinner from 5 shows profile 6 and writes 6 on the file's first line, leaving
    // the profile lines as written.
    f.UpDown1->stepBy(1);
    EXPECT_EQ(f.Text17->text(), "6");
    EXPECT_EQ(f.Text18->text(), "Autor 6");
    EXPECT_EQ(subory::citaj_prvy_riadok(cesta), "6");
    EXPECT_EQ(subory::citaj_riadky(cesta).mid(1), r.mid(1));
}

TEST(Form03, AuthorBoxTooltips) {
    Okno o;
    Form03& f = o.otvor();
    EXPECT_EQ(f.Text17->toolTip(), QStringLiteral("Číslo profilu"));
    EXPECT_EQ(f.UpDown1->toolTip(), QStringLiteral("Vyberte vyhotoviteľa"));
    EXPECT_EQ(f.Text18->toolTip(), QStringLiteral("Vyhotoviteľ geometrického plánu"));
    EXPECT_EQ(f.Picture2->toolTip(), QStringLiteral("Náhľad loga vyhotoviteľa"));
}

TEST(Form03, AuthorBoxReportsAMissingLogoAndAShortProfileLine) {
    Okno o;
    const QString cesta = o.t.ctx().priecinok().cesta() + "/XML_vyhotovitel.zqv";
    const QString logo = o.t.cesta("zmazane.bmp");
    QStringList r = profily::sablona_profilov();
    r[0] = "2";
    r[1] = "1|Bez loga";
    // The logo path is padded with blanks in the line, yet nast_logo equals the bare path, so the
    // field is trimmed; the path is kept although the message shows no file there.
    r[2] = "2|Autor 2|||||||| " + logo + " |";
    subory::zapis_riadky(cesta, r);
    Form03& f = o.otvor();
    // The logo path stays the printed logo even when its file is gone.
    ASSERT_FALSE(o.t.spravy.spravy().empty());
    EXPECT_EQ(o.t.spravy.spravy()[0],
              (Sprava{"Súbor s logom nebol nájdený !\n" + logo, "Správa", Tlacidla::OK, Ikona::Kriticka, 0}));
    EXPECT_EQ(o.t.ctx().nastavenia.nast_logo, logo);
    EXPECT_TRUE(f.Picture2->pixmap().isNull());
    o.t.spravy.vymaz();
    // Profile 1's line has only two fields; stepping down to it raises one error message, yet 1 is
    // still written as the chosen profile.
    f.UpDown1->stepBy(-1);
    EXPECT_EQ(o.t.spravy.spravy(),
              (std::vector<Sprava>{{"Vznikla chyba č. :  9 !", "Správa - ZUV", Tlacidla::OK, Ikona::Kriticka, 0}}));
    EXPECT_EQ(subory::citaj_prvy_riadok(cesta), "1");
}

TEST(Form03, PreviewReadsTheStrikeOutBoxWhileTheWindowIsLoaded) {
    Okno o;
    o.polozka(18) = "False";
    Form03& f = o.otvor();
    EXPECT_TRUE(f.Option2->isChecked());
    EXPECT_TRUE(f.Check2->isEnabled());
    // Checking Check2 installs preskrtnut_overenie in the print resources, answering 1 while the
    // table is loaded; closing the window empties it again.
    f.Check2->setChecked(true);
    ASSERT_TRUE(o.t.ctx().program.zdroje_tlace.preskrtnut_overenie);
    EXPECT_EQ(o.t.ctx().program.zdroje_tlace.preskrtnut_overenie(), 1);
    f.Command6->click();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(o.t.ctx().program.zdroje_tlace.preskrtnut_overenie);
}

// A mouse move over the arrow picture at (x, y) of its units.
void pohyb(QWidget* obrazok, double x, double y) {
    // The point is shifted by the contents rectangle's corner, so x and y count from the picture's
    // content; the move carries no button and goes straight to the picture.
    const QPointF p = QPointF(x, y) + QPointF(obrazok->contentsRect().topLeft());
    QMouseEvent e(QEvent::MouseMove, p, obrazok->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(obrazok, &e);
}

TEST(Form03, NorthArrowFollowsTheMouseOnlyWhenUnlocked) {
    Okno o;
    Form03& f = o.otvor();
    Statement& v = o.t.ctx().vykaz;
    EXPECT_EQ(v.gp_severka.uhol, 200);
    EXPECT_TRUE(f.Text16->text().isEmpty());
    const QImage nova = f.Picture1->pixmap().toImage();

    // Locked: the mouse changes nothing.
    pohyb(f.Picture1, 60, 40);
    EXPECT_EQ(v.gp_severka.uhol, 200);
    EXPECT_TRUE(f.Text16->text().isEmpty());
    EXPECT_EQ(f.Picture1->pixmap().toImage(), nova);

    // A left click unlocks it (the open padlock shows); a right click does nothing.
    const QImage zatvoreny = f.Image1->pixmap().toImage();
    QTest::mouseClick(f.Picture1, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(f.Picture1->zamknuty());
    QTest::mouseClick(f.Picture1, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(f.Picture1->zamknuty());
    EXPECT_NE(f.Image1->pixmap().toImage(), zatvoreny);

    struct Pripad {
        double x, y, ulozeny;
        const char* zobrazeny;
    };
    // The same points as the angle unit cases: (60, 40) stores 150 and shows 50, and the centre
    // (50, 50) stores 250 yet shows 50, so the shown angle is not derived from the stored one by a
    // fixed sum.
    for (const Pripad& p : {Pripad{60, 40, 150, "50"}, Pripad{40, 60, 350, "250"}, Pripad{61, 60, 53, "146"},
                            Pripad{50, 50, 250, "50"}}) {
        pohyb(f.Picture1, p.x, p.y);
        EXPECT_EQ(v.gp_severka.uhol, p.ulozeny) << p.x << "," << p.y;
        EXPECT_EQ(f.Text16->text(), QString::fromLatin1(p.zobrazeny)) << p.x << "," << p.y;
    }
    EXPECT_NE(f.Picture1->pixmap().toImage(), nova);

    // Locked again, the arrow stays put; the print box sets the flag at the click.
    QTest::mouseClick(f.Picture1, Qt::LeftButton, {}, QPoint(5, 5));
    pohyb(f.Picture1, 60, 40);
    // The last unlocked move, at the centre, left 250; moving while locked keeps it, and the
    // padlock shows closed again. Clicking Check1 then sets the arrow's print flag to 1.
    EXPECT_EQ(v.gp_severka.uhol, 250);
    EXPECT_EQ(f.Image1->pixmap().toImage(), zatvoreny);
    f.Check1->click();
    EXPECT_EQ(v.gp_severka.tlac, 1);
}

TEST(Form03, Screenshot) {
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    // Runs only when the environment variable names a folder; the picture is saved there as
    // form03.png.
    if (priecinok.isEmpty()) GTEST_SKIP() << "TARVIX_SNIMKY not set";
    Okno o;
    o.polozka(1) = "Nitriansky";
    o.polozka(2) = "Nitra";
    o.polozka(3) = "Nitra";
    o.polozka(4) = "Chrenová";
    Form03& f = o.otvor();
    f.show();
    QCoreApplication::processEvents();
    f.grab().save(QDir(QString::fromLocal8Bit(priecinok)).filePath("form03.png"));
}
