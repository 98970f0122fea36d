/*
 * Tests for the about box Form18, the window list Form19 and the licence window Form20, and for
 * how they work with the main window Form01 and the documentation window Form15. The Okna fixture
 * owns a TestContext and a FormRegistry and counts calls of Form18's navrat and Form20's
 * ukonci_program. Its destructor unloads every window and flushes deferred deletions. The licence
 * text is written to Licencia.zqv in the context's folder before Form20 is opened. Link clicks are
 * routed through QDesktopServices URL handlers to an Odkazy object, so only the requested URLs are
 * recorded.
 */
#include "platform/files.h"
#include "shell/o_programe.h"
#include "shell/windows/form01.h"
#include "shell/windows/form15.h"
#include "shell/windows/form18.h"
#include "shell/windows/form19.h"
#include "shell/windows/form20.h"
#include "support/test_context.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// Stands in for the main window: the first window loaded, with a caption.
class ZastupcaHlavneho : public Form {
public:
    // Its caption "Hlavné okno" is the first line the window list must show, because it is loaded
    // first.
    ZastupcaHlavneho(AppContext& c, FormRegistry& f) : Form(c, f) { setWindowTitle(QStringLiteral("Hlavné okno")); }
};

// A second plain window, used to see a hidden window listed and an unloaded one dropped.
class InyFormular : public Form {
public:
    InyFormular(AppContext& c, FormRegistry& f) : Form(c, f) { setWindowTitle(QStringLiteral("Iné okno")); }
};

// Receives the links the program asks the system to open.
class Odkazy : public QObject {
    Q_OBJECT
public:
    // The URLs in the order the handlers received them.
    QList<QUrl> otvorene;
    // Must be invokable, because setUrlHandler calls it by the name "otvor".
    Q_INVOKABLE void otvor(const QUrl& url) { otvorene << url; }
};

// Members are built in declaration order, so t exists before forms is constructed from t.ctx(),
// and forms is destroyed first.
struct Okna {
    TestContext t;
    FormRegistry forms{t.ctx()};
    int navraty = 0;
    int ukoncenia = 0;

    // Installs the counting callback on the about box the registry returns; a Form20 opened by
    // Form18 itself needs its callback set by hand.
    Form18& o_programe() {
        auto& f = forms.get<Form18>();
        f.navrat = [this] { ++navraty; };
        return f;
    }
    Form20& licencia() {
        auto& f = forms.get<Form20>();
        f.ukonci_program = [this] { ++ukoncenia; };
        return f;
    }
    // Unloads the windows and delivers their deferred deletions before the registry and the
    // context go away.
    ~Okna() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

void klikni(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
}

// Form20 reads its text from this file in the context's folder.
void zapis_licenciu(TestContext& t, const QStringList& riadky) {
    subory::zapis_riadky(t.ctx().priecinok().cesta() + QStringLiteral("/Licencia.zqv"), riadky);
}

}  // namespace

TEST(AboutBox, ShowsVersionFolderAndScreenSize) {
    Okna o;
    auto& f = o.o_programe();
    EXPECT_EQ(f.Label2->text(), QStringLiteral("Aktuálna verzia :  ") + verzia_text());
    EXPECT_EQ(f.Text1->text(), o.t.ctx().priecinok().cesta());

    // The message text is built from these values at the click, so 1280 and 1024 give "1280 x 1024
    // bodov".
    o.t.ctx().program.obrazovka_sirka = 1280;
    o.t.ctx().program.obrazovka_vyska = 1024;
    f.Command4->click();
    ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
    const Sprava& s = o.t.spravy.spravy()[0];
    EXPECT_EQ(s.text, QStringLiteral(" Aktuálne rozlíšenie obrazovky : 1280 x 1024 bodov "));
    EXPECT_EQ(s.ikona, Ikona::Informacia);
    EXPECT_EQ(s.titulok, QStringLiteral("Správa"));
}

TEST(AboutBox, FolderBoxPassesTheFocusToTheReturnButton) {
    Okna o;
    auto& f = o.o_programe();
    f.Show();
    f.activateWindow();
    // Focus changes only take effect in the active window, so the test waits for activation first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.Text1->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.Command1);
}

TEST(AboutBox, LinksOpenTheWebPageAndAnEncodedMail) {
    Okna o;
    auto& f = o.o_programe();
    f.Show();
    Odkazy odkazy;
    // Both schemes are redirected. They are unset right after the clicks, before any ASSERT could
    // leave the test with the handlers still installed.
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &odkazy, "otvor");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &odkazy, "otvor");

    klikni(f.Label8);
    klikni(f.Label10);
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    ASSERT_EQ(odkazy.otvorene.size(), 2);
    // Label8 was clicked first, so the mail link comes first and the web link second.
    const QUrl mail = odkazy.otvorene[0];
    EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(mail.path(), kAdresaMail);
    // The encoded mailto carries no raw space, yet its body decodes back to the full sentence.
    EXPECT_FALSE(mail.toEncoded().contains(' '));
    EXPECT_EQ(QUrlQuery(mail).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              QStringLiteral("Za zaslanie Vašich pripomienok vopred ďakujeme."));
    EXPECT_EQ(odkazy.otvorene[1], QUrl(kAdresaWeb));
    EXPECT_TRUE(f.Label8->toolTip().contains(u'"' + kAdresaMail + u'"'));
}

TEST(AboutBox, LicenceHidesTheBoxAndItsReturnBringsItBack) {
    Okna o;
    zapis_licenciu(o.t, {QStringLiteral("riadok")});
    auto& f = o.o_programe();
    f.Show();
    // Opening the licence hides the about box but keeps it loaded, so returning can show the same
    // window again.
    f.Command2->click();
    Form20* lic = o.forms.find<Form20>();
    ASSERT_NE(lic, nullptr);
    // This Form20 was opened by Form18, not by licencia(), so the counting callback is installed
    // here.
    lic->ukonci_program = [&o] { ++o.ukoncenia; };
    EXPECT_TRUE(lic->isVisible());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(o.forms.find<Form18>(), &f);  // hidden but loaded

    // With the default agreement, "Návrat" unloads the licence and shows the about box; it neither
    // ends the program nor returns to the main window.
    lic->Command2->click();
    EXPECT_EQ(o.forms.find<Form20>(), nullptr);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(o.ukoncenia, 0);
    EXPECT_EQ(o.navraty, 0);

    f.Command1->click();
    EXPECT_EQ(o.forms.find<Form18>(), nullptr);
    EXPECT_EQ(o.navraty, 1);
}

TEST(AboutBox, CloseBoxReturnsToTheMainWindowToo) {
    Okna o;
    auto& f = o.o_programe();
    f.Show();
    // The close box takes the same way out as Command1: unload and one navrat call.
    f.close();
    EXPECT_EQ(o.forms.find<Form18>(), nullptr);
    EXPECT_EQ(o.navraty, 1);
}

// Form19 lists the captions of the loaded windows in load order on each Timer1 tick of 3500 ms;
// its own caption is listed second.
TEST(WindowList, ListsLoadedWindowsInLoadOrderEveryTick) {
    Okna o;
    auto& hlavne = o.forms.get<ZastupcaHlavneho>();
    hlavne.Show();
    auto& zoznam = o.forms.get<Form19>();
    zoznam.Show();
    EXPECT_TRUE(zoznam.Text1->toPlainText().isEmpty());  // empty until the first tick
    EXPECT_TRUE(zoznam.Timer1->isActive());
    EXPECT_EQ(zoznam.Timer1->interval(), 3500);

    // The tick is a coarse timer and a loaded machine can be late with it; wait for the text rather than a fixed time.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !zoznam.Text1->toPlainText().isEmpty(); }, 15000));
    EXPECT_EQ(zoznam.Text1->toPlainText(), QStringLiteral("Hlavné okno\n Tarvix : Form scanner\n"));

    // A hidden window is listed; one that was unloaded is gone at the next tick.
    auto& iny = o.forms.get<InyFormular>();
    iny.Hide();
    // Calls the tick handler directly so each step is checked without waiting for the timer.
    zoznam.Timer1_Timer();
    EXPECT_EQ(zoznam.Text1->toPlainText(), QStringLiteral("Hlavné okno\n Tarvix : Form scanner\nIné okno\n"));
    iny.Unload();
    zoznam.Timer1_Timer();
    EXPECT_EQ(zoznam.Text1->toPlainText(), QStringLiteral("Hlavné okno\n Tarvix : Form scanner\n"));

    // A hidden list shows itself again at its tick.
    zoznam.Hide();
    zoznam.Timer1_Timer();
    EXPECT_TRUE(zoznam.isVisible());
}

TEST(WindowList, EndButtonStopsTheListAndLeavesTheMainWindow) {
    Okna o;
    auto& hlavne = o.forms.get<ZastupcaHlavneho>();
    hlavne.Show();
    auto& zoznam = o.forms.get<Form19>();
    zoznam.Show();
    EXPECT_EQ(zoznam.Label1->text(),
              QStringLiteral("Tento proces nie je určený užívateľom programu. Stlačte prosím tlačítko \"Ukončiť proces\""));
    // Taken before the click, because the click unloads the window that owns the timer.
    QTimer* casovac = zoznam.Timer1;
    zoznam.Command1->click();
    EXPECT_FALSE(casovac->isActive());
    EXPECT_EQ(o.forms.find<Form19>(), nullptr);
    EXPECT_TRUE(hlavne.isVisible());
    // After the list ends, only the main window remains loaded.
    EXPECT_EQ(o.forms.nacitane(), (std::vector<Form*>{&hlavne}));
}

// The text is an empty line followed by the file's lines joined by newlines, with empty lines and
// accented letters kept as written.
TEST(LicenceWindow, ShowsTheFileLineByLineAfterAnEmptyLine) {
    Okna o;
    zapis_licenciu(o.t, {QStringLiteral("Prvý riadok"), QString(), QStringLiteral("Tretí riadok – čšťž")});
    auto& f = o.licencia();
    f.Show();  // read when shown, whether or not the window system activates it
    QCoreApplication::processEvents();
    EXPECT_EQ(f.Text1->toPlainText(), QStringLiteral("\nPrvý riadok\n\nTretí riadok – čšťž"));
    // Activated, the text is read anew, not appended.
    f.activate();
    EXPECT_EQ(f.Text1->toPlainText(), QStringLiteral("\nPrvý riadok\n\nTretí riadok – čšťž"));
    EXPECT_TRUE(o.t.spravy.spravy().empty());
    EXPECT_TRUE(f.Option1->isChecked());
    EXPECT_EQ(f.Command2->text(), QStringLiteral("Návrat"));
}

TEST(LicenceWindow, ShippedLicenceIsReadable) {
    Okna o;
    // dopln_data supplies the program's data files, and the licence read from them must begin with
    // its heading.
    o.t.dopln_data();
    auto& f = o.licencia();
    f.activate();
    EXPECT_TRUE(o.t.spravy.spravy().empty());
    EXPECT_TRUE(f.Text1->toPlainText().startsWith(QStringLiteral("\nLICENČNÁ ZMLUVA")));
}

// Two cases: no file at all, and a folder in the file's place. Each must give exactly one critical
// message and an empty text, even after the window is activated again.
TEST(LicenceWindow, FailuresAreReportedOncePerOpening) {
    struct Pripad {
        bool adresar;  // a folder in the file's place instead of no file
        const char* sprava;
    };
    const Pripad pripady[] = {
        {false, "Súbor s licenčnými podmienkami nebol nájdený !"},
        {true, "Systém Windows hlási chybu č. : 75 .  Kontaktujte prosím autora programu."},
    };
    for (const auto& p : pripady) {
        Okna o;
        if (p.adresar) QDir(o.t.ctx().priecinok().cesta()).mkdir(QStringLiteral("Licencia.zqv"));
        auto& f = o.licencia();
        f.Show();
        QCoreApplication::processEvents();
        // The message box's closing activates the window again.
        QEvent aktivacia(QEvent::WindowActivate);
        QApplication::sendEvent(&f, &aktivacia);
        ASSERT_EQ(o.t.spravy.spravy().size(), 1u) << p.sprava;
        EXPECT_EQ(o.t.spravy.spravy()[0].text, QString::fromUtf8(p.sprava));
        EXPECT_EQ(o.t.spravy.spravy()[0].ikona, Ikona::Kriticka);
        EXPECT_EQ(o.t.spravy.spravy()[0].titulok, QStringLiteral("Správa"));
        EXPECT_TRUE(f.Text1->toPlainText().isEmpty());
    }
}

// Disagreeing switches Command2 to "Ukončiť program"; agreeing again switches it back. Leaving
// after disagreement, by button or close box, calls ukonci_program once, and the about box is
// shown again before that.
TEST(LicenceWindow, DisagreeingEndsTheProgramAndChangingTheMindDoesNot) {
    struct Pripad {
        bool nesuhlas_potom_suhlas;
        bool zatvor_krizikom;
        int ukoncenia;
    };
    const Pripad pripady[] = {
        {false, false, 1},  // disagree, "Ukončiť program"
        {false, true, 1},   // disagree, close box
        {true, false, 0},   // disagree, agree, "Návrat"
    };
    for (const auto& p : pripady) {
        Okna o;
        zapis_licenciu(o.t, {QStringLiteral("a")});
        auto& about = o.o_programe();
        // Hidden as Form18 is when it opens the licence, so its return can be seen.
        about.Hide();
        auto& f = o.licencia();
        f.Show();
        f.Option2->setChecked(true);
        EXPECT_EQ(f.Command2->text(), QStringLiteral("Ukončiť program"));
        EXPECT_EQ(f.Command2->toolTip(), QStringLiteral("Ukončenie programu"));
        if (p.nesuhlas_potom_suhlas) {
            f.Option1->setChecked(true);
            EXPECT_EQ(f.Command2->text(), QStringLiteral("Návrat"));
            EXPECT_EQ(f.Command2->toolTip(), QStringLiteral("Návrat do okna ''O programe'' "));
        }
        if (p.zatvor_krizikom)
            f.close();
        else
            f.Command2->click();
        EXPECT_EQ(o.forms.find<Form20>(), nullptr);
        EXPECT_TRUE(about.isVisible());  // the about box comes back first
        EXPECT_EQ(o.ukoncenia, p.ukoncenia);
    }
}

TEST(LicenceWindow, ClickIntoTheTextMovesTheFocusToTheButton) {
    Okna o;
    zapis_licenciu(o.t, {QStringLiteral("a")});
    auto& f = o.licencia();
    f.Show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // A click into the text's viewport must pass the focus on to Command2.
    QTest::mouseClick(f.Text1->viewport(), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), f.Command2);
}

// With the real main window, returning from the about box or closing the documentation shows the
// hidden main window again.
TEST(WithTheMainWindow, ClosingTheAboutBoxAndTheDocumentationShowsTheMainWindow) {
    TestContext t;
    FormRegistry forms(t.ctx());
    auto& hlavne = forms.get<Form01>();
    {
        forms.get<Form18>().Show();
        hlavne.Hide();
        forms.find<Form18>()->Command1->click();
        EXPECT_TRUE(hlavne.isVisible());
    }
    {
        forms.get<Form15>().Show();
        hlavne.Hide();
        forms.find<Form15>()->close();
        EXPECT_TRUE(hlavne.isVisible());
    }
    forms.unload_all();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(WithTheMainWindow, DisagreeingLeavesThroughTheMainWindowsExitWithItsSaveQuestion) {
    TestContext t;
    FormRegistry forms(t.ctx());
    auto& hlavne = forms.get<Form01>();
    zapis_licenciu(t, {QStringLiteral("a")});
    t.ctx().vykaz.vykaz_zmeneny = true;
    // vymaz drops the messages recorded while Form01 loaded, and the queued Cancel answers the
    // save question the exit must ask.
    t.spravy.vymaz();
    t.spravy.odpovedz(Odpoved::Cancel);

    auto& about = forms.get<Form18>();
    about.Show();
    hlavne.Hide();
    about.Command2->click();
    Form20* lic = forms.find<Form20>();
    ASSERT_NE(lic, nullptr);
    lic->Option2->setChecked(true);
    lic->Command2->click();
    // Lets queued work finish before the checks. The program must go on, with both windows visible
    // and the statement still marked changed.
    QCoreApplication::processEvents();

    // The exit asked about the unsaved statement; cancelled, the program goes on.
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0].text,
              QStringLiteral("Údaje doterajšieho výkazu výmer neboli uložené do súboru. Uložiť ?"));
    EXPECT_EQ(t.spravy.spravy()[0].titulok, QStringLiteral("Ukončenie programu"));
    EXPECT_EQ(forms.find<Form01>(), &hlavne);
    EXPECT_TRUE(hlavne.isVisible());
    EXPECT_TRUE(about.isVisible());
    EXPECT_TRUE(t.ctx().vykaz.vykaz_zmeneny);
    forms.unload_all();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

#include "o_programe_test.moc"
