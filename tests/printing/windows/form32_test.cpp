/*
 * Exercises the print preview window Form32 through its widgets. Okno sets the screen size,
 * preview type and blank-form number in a test context, then creates the window through a
 * FormRegistry, shows it and activates it. Its destructor unloads all forms and flushes deferred
 * deletes, so no window outlives a test. The tests read captions, enabled states, focus, scroll
 * values and the rendered page picture; they click buttons to page, set up printers, print to fake
 * printers and save pictures, and check the user messages the context collects. Modal showings go
 * through zobraz_nahlad, with a zero-delay timer that acts inside the window's event loop and
 * closes it.
 */
#include "printing/windows/form32.h"

#include "platform/ui/stavovy_riadok.h"
#include "support/fake_printer.h"
#include "support/test_context.h"

#include <QDir>
#include <QImageReader>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Holds one preview window; context settings are made in the constructor, or by tests before ukaz,
// since ukaz shows the window with what is set then.
struct Okno {
    Okno(const QString& typ, int16_t tlacivo = 0) {
        // A screen the preview fits on within the tests' screen of 1366 by 768.
        t.ctx().program.obrazovka_sirka = 1280;
        t.ctx().program.obrazovka_vyska = 720;
        t.ctx().program.nahlad_typ = typ;
        t.ctx().program.tlacivo_typ = tlacivo;
    }
    Form32& ukaz() {
        f = &forms.get<Form32>();
        f->Show();
        // The window must be active for focus checks such as Command6's to hold.
        QApplication::setActiveWindow(f);
        f->activate();
        return *f;
    }
    // A compiled statement of 12 pages.
    void dvanast_stran() {
        ZostavaNaTlac z;
        z.strana_pocet = 12;
        z.strana_pocet_tlac = 12;
        z.zostava_posledny_riadok = 500;
        // The lambda holds its own copy of z, and gives that statement each time it is called.
        t.ctx().program.zdroje_tlace.zostava = [z] { return z; };
    }
    ~Okno() {
        // The body runs before members are destroyed, so the windows are deleted before forms and
        // t.
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TestContext t;
    FormRegistry forms{t.ctx()};
    Form32* f = nullptr;
};

// Share of non-white pixels of a picture.
double pokrytie(const QImage& obr) {
    qint64 tmave = 0;
    for (int y = 0; y < obr.height(); ++y)
        for (int x = 0; x < obr.width(); ++x)
            if (obr.pixel(x, y) != qRgb(255, 255, 255)) ++tmave;
    // Counts non-white pixels over all pixels; any colour other than pure white counts.
    return double(tmave) / (double(obr.width()) * obr.height());
}

// Captions with their & access keys and tooltips with their surrounding spaces must match exactly.
TEST(Form32, ControlsCarryTheirCaptionsAndTips) {
    Okno o(QStringLiteral("tlacivo"), 6);
    Form32& f = o.ukaz();
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Tarvix : Náhľad pred tlačou"));
    struct Pripad {
        QAbstractButton* b;
        const char* text;
        const char* tip;
    };
    const Pripad pripady[] = {
        {f.Command1, "&Tlač aktuál. stranu", " Tlač aktuálne zobrazenú stranu "},
        {f.Command2, "Tlač &všetky strany", " Tlačiť všetky strany "},
        {f.Command9, "Tlač výber &strán", " Tlačiť vybrané strany "},
        {f.Command3, "", " Predchádzajúca strana  (-1) "},
        {f.Command4, "", " Nasledujúca strana  (+1) "},
        {f.Command11, "-5", "Posun o 5 strán vzad"},
        {f.Command12, "+5", "Posun o 5 strán vpred"},
        {f.Command5, "Nastav&enia tlačiarne", "Zmena tlačiarne, formátu papiera, orientácie ......"},
        {f.Command7, "", " Uložiť stranu ako obrázok BMP "},
        {f.Command8, "", " Uložiť stranu ako obrázok JPG "},
        {f.Command6, "&Návrat", "Ukončenie náhľadu"},
        {f.Command10, "Tl&ač", ""},
        {f.Option2, "Iba nepárne strany", ""},
        {f.Option1, "Iba párne strany", ""},
        {f.Option3, "Od - Do", ""},
    };
    for (const Pripad& c : pripady) {
        EXPECT_EQ(c.b->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(c.b->toolTip(), QString::fromUtf8(c.tip)) << c.text;
    }
    EXPECT_TRUE(f.Option3->isChecked());
    EXPECT_EQ(f.Frame2->title(), QStringLiteral(" Výber strán "));
    EXPECT_EQ(f.Text2->toolTip(), QStringLiteral(" Zadajte výber strán (napr. 2-10, 8-14 a.p.) "));
    EXPECT_EQ(f.Text1->toolTip(), QStringLiteral("Aktuálna strana / Celkový počet strán"));
    EXPECT_EQ(f.Picture2->toolTip(), QStringLiteral("Orientačný náhľad dokumentu"));
    EXPECT_EQ(f.Label1->text(), QStringLiteral("Orientácia"));
    EXPECT_EQ(f.Label3->text(), QStringLiteral("Formát stránky :"));
    // The horizontal bar runs 0 to 2; the vertical one runs 0 to 60, in steps of 5 and pages of
    // 20.
    EXPECT_EQ(f.HScroll1->maximum(), 2);
    EXPECT_EQ(f.VScroll1->maximum(), 60);
    EXPECT_EQ(f.VScroll1->singleStep(), 5);
    EXPECT_EQ(f.VScroll1->pageStep(), 20);
}

TEST(Form32, ShowsTheBlankFormC) {
    Okno o(QStringLiteral("tlacivo"), 6);
    Form32& f = o.ukaz();
    EXPECT_EQ(f.Frame1->title(), QStringLiteral("Tlač na :  PDF"));
    EXPECT_EQ(f.Text1->text(), QStringLiteral("1/1"));
    // One page of blank form 6 shows "1/1", and the horizontal bar is off.
    EXPECT_FALSE(f.HScroll1->isEnabled());
    // One page: all pages and paging have nothing to do; the page shown,
    // the set-up and the pictures are offered.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(f.Command2), static_cast<QAbstractButton*>(f.Command3),
                               static_cast<QAbstractButton*>(f.Command4), static_cast<QAbstractButton*>(f.Command11),
                               static_cast<QAbstractButton*>(f.Command12)})
        EXPECT_FALSE(b->isEnabled()) << b->toolTip().toStdString();
    EXPECT_TRUE(f.Command6->isEnabled());
    EXPECT_TRUE(f.Command9->isEnabled());
    // Command6 keeps the focus.
    EXPECT_TRUE(f.Command6->hasFocus());
    // A portrait picture of 14650 x 20500, its top 100 below the viewport's.
    EXPECT_EQ(f.obrazok().size(), QSize(976, 1366));
    EXPECT_EQ(f.poloha_obrazka().y(), 100);
    // Some ink but mostly white paper: between 0.5% and 20% of the pixels are not white.
    const double p = pokrytie(f.obrazok());
    EXPECT_GT(p, 0.005);
    EXPECT_LT(p, 0.2);
    EXPECT_TRUE(o.t.spravy.spravy().empty());
}

TEST(Form32, ScrollBarsMoveThePicture) {
    Okno o(QStringLiteral("tlacivo"), 6);
    Form32& f = o.ukaz();
    // The frame's height, 7650 in the units of the page's 20500.
    const int vyska_ramu = 720 * 15 - 650 - 2500;
    f.VScroll1->setValue(60);
    // Value 60 of 58 steps: 12850 * -60 / 58 truncates to -13293, plus 100 gives -13193.
    EXPECT_EQ(f.poloha_obrazka().y(), (20500 - vyska_ramu) * -60 / 58 + 100);
    f.VScroll1->setValue(0);
    EXPECT_EQ(f.poloha_obrazka().y(), 100);
    // Scrolling leaves the focus on Command6.
    EXPECT_TRUE(f.Command6->hasFocus());
    const int sirka_ramu = 1280 * 15 - 580;
    f.HScroll1->setValue(2);
    // Value 2 brings the page's left edge to 80.
    EXPECT_EQ(f.poloha_obrazka().x(), 80);
    f.HScroll1->setValue(0);
    // At value 0 the page's left edge is at 18620 - 14650 - 120 = 3850.
    EXPECT_EQ(f.poloha_obrazka().x(), sirka_ramu - 14650 - 120);
}

// The page area and its scroll bars fill the window down to its status bar.
TEST(Form32, ThePageAreaReachesDownToTheStatusBar) {
    Okno o(QStringLiteral("tlacivo"), 6);
    Form32& f = o.ukaz();
    // The status bar starts right under the horizontal bar and ends on the window's last row.
    EXPECT_EQ(f.StatusBar1->geometry().top(), f.HScroll1->geometry().bottom() + 1);
    EXPECT_EQ(f.StatusBar1->geometry().bottom(), f.height() - 1);
    EXPECT_EQ(f.VScroll1->geometry().bottom(), f.Picture1->geometry().bottom());
    // The horizontal bar stands at most 8 pixels below the page area.
    EXPECT_LE(f.HScroll1->geometry().top() - f.Picture1->geometry().bottom(), 8);
}

TEST(Form32, LandscapeFormEStartsAtItsLeftEdge) {
    Okno o(QStringLiteral("tlacivo"), 5);
    Form32& f = o.ukaz();
    // Blank form 5 is landscape: the same picture sizes, turned.
    EXPECT_EQ(f.obrazok().size(), QSize(1366, 976));
    EXPECT_TRUE(f.HScroll1->isEnabled());
    EXPECT_EQ(f.poloha_obrazka(), QPoint(80, 100));
}

// Pages through a 12-page statement of type ZQ1.
TEST(Form32, PagesThroughAStatement) {
    Okno o(QStringLiteral("ZQ1"));
    o.dvanast_stran();
    Form32& f = o.ukaz();
    EXPECT_EQ(f.Text1->text(), QStringLiteral("1/12"));
    EXPECT_FALSE(f.Command3->isEnabled());
    // Command4 moves on one page: from 1 to 2, which turns on Command3.
    f.Command4->click();
    EXPECT_EQ(f.Text1->text(), QStringLiteral("2/12"));
    EXPECT_TRUE(f.Command3->isEnabled());
    // Command12 moves on five pages: from 2 to 7, and then from 7 to 12.
    f.Command12->click();
    EXPECT_EQ(f.Text1->text(), QStringLiteral("7/12"));
    EXPECT_TRUE(f.Command6->hasFocus());
    f.Command12->click();
    EXPECT_EQ(f.Text1->text(), QStringLiteral("12/12"));
    // On the last page both forward buttons are off.
    EXPECT_FALSE(f.Command4->isEnabled());
    EXPECT_FALSE(f.Command12->isEnabled());
    // All pages can be printed from any page.
    EXPECT_TRUE(f.Command2->isEnabled());
    // The shown page is kept in the preview's state.
    EXPECT_EQ(f.nahlad().stav.aktualna_strana, 12);
}

TEST(Form32, PageSelectionFrameAndPageBox) {
    Okno o(QStringLiteral("GP"));
    Form32& f = o.ukaz();
    EXPECT_FALSE(f.Frame2->isVisible());
    // Command9 opens and closes the page-selection frame, and puts the focus in its field when it
    // opens.
    f.Command9->click();
    EXPECT_TRUE(f.Frame2->isVisible());
    EXPECT_TRUE(f.Text2->hasFocus());
    f.Command9->click();
    EXPECT_FALSE(f.Frame2->isVisible());
    // The page box takes no focus: focus set on it ends on Command6.
    f.Text1->setFocus();
    EXPECT_TRUE(f.Command6->hasFocus());
    // The vertical bar stands at its maximum of 60 here.
    EXPECT_EQ(f.VScroll1->value(), 60);
}

TEST(Form32, EachShowingIsANewModalWindow) {
    TestContext t;
    FormRegistry forms(t.ctx());
    t.ctx().program.tlacivo_typ = 3;
    std::vector<QString> texty;
    for (const char* typ : {"Parc_E", "ZQPD"}) {
        // Fires inside zobraz_nahlad's modal loop, reads the page box, then closes with Command6
        // so the call returns.
        QTimer::singleShot(0, [&] {
            Form32* f = forms.find<Form32>();
            ASSERT_NE(f, nullptr);
            f->activate();
            texty.push_back(f->Text1->text());
            EXPECT_TRUE(f->je_modalne());
            f->Command6->click();
        });
        zobraz_nahlad(t.ctx(), forms, QString::fromLatin1(typ));
        // Flushes the deferred delete of the closed window, so none is found after it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(forms.find<Form32>(), nullptr);
    }
    // "Parc_E" shows one page; "ZQPD" with no protocol source shows 0 pages.
    EXPECT_EQ(texty, (std::vector<QString>{QStringLiteral("1/1"), QStringLiteral("1/0")}));
    // The preview type stays as last shown.
    EXPECT_EQ(t.ctx().program.nahlad_typ, QStringLiteral("ZQPD"));
    // Only a blank form sets its number.
    EXPECT_EQ(t.ctx().program.tlacivo_typ, 3);
    // Queued before the call so it runs once the modal loop starts.
    QTimer::singleShot(0, [&] { forms.find<Form32>()->Command6->click(); });
    zobraz_nahlad(t.ctx(), forms, QStringLiteral("tlacivo"), 6);
    EXPECT_EQ(t.ctx().program.tlacivo_typ, 6);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Form32, InfoFrameTellsThePrinterAndItsSettings) {
    Okno o(QStringLiteral("tlacivo"), 6);
    // The copy count in this set-up shows as "4 kópie".
    o.t.ctx().tlac.nastavenie = {256, 2, 4, 0};
    Form32& f = o.ukaz();
    EXPECT_EQ(f.Frame1->title(), QStringLiteral("Tlač na :  PDF"));
    EXPECT_EQ(f.Label5->text(), QStringLiteral("Definovaný užívateľom"));
    EXPECT_EQ(f.Label2->text(), QStringLiteral("Tlačiť sa budú :"));
    EXPECT_EQ(f.Label4->text(), QStringLiteral("4 kópie"));
    // The orientation the job takes: the blank form C is portrait whatever
    // the set-up says.
    EXPECT_EQ(f.Image1->toolTip(), QStringLiteral("Stránka je orientovaná na výšku"));
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(f.Command1), static_cast<QAbstractButton*>(f.Command5),
                               static_cast<QAbstractButton*>(f.Command7), static_cast<QAbstractButton*>(f.Command8),
                               static_cast<QAbstractButton*>(f.Command10)})
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();

    // A cancelled set-up changes nothing; a confirmed one shows its choice.
    f.Command5->click();
    // No answer is queued, so the dialog counts as cancelled.
    EXPECT_EQ(f.Label5->text(), QStringLiteral("Definovaný užívateľom"));
    // The queued answer confirms the next set-up dialog.
    o.t.dialogy.odpovedz_tlaciaren(VolbaTlaciarne{QStringLiteral("PDF"), 1, 0, 1, 5});
    f.Command5->click();
    EXPECT_EQ(f.Label5->text(), QStringLiteral("Letter, 8 1/2 x 11 in."));
    // Both labels follow the count: "sa budú" and "kópie" for 4, "sa bude" and "kópií" for 5.
    EXPECT_EQ(f.Label2->text(), QStringLiteral("Tlačiť sa bude :"));
    EXPECT_EQ(f.Label4->text(), QStringLiteral("5 kópií"));
    EXPECT_EQ(f.Image1->toolTip(), QStringLiteral("Stránka je orientovaná na výšku"));
    EXPECT_TRUE(o.t.spravy.spravy().empty());

    // The blank form E is landscape, also with a portrait set-up.
    Okno e(QStringLiteral("tlacivo"), 5);
    // A portrait set-up, which form 5 does not follow.
    e.t.ctx().tlac.nastavenie.orientacia = 1;
    EXPECT_EQ(e.ukaz().Image1->toolTip(), QStringLiteral("Stránka je orientovaná na šírku"));
}

// The rectangle of the non-white pixels of a picture.
QRect atrament(const QImage& obr) {
    // Joins a 1x1 rectangle for each non-white pixel; an all-white picture gives a null rectangle.
    QRect r;
    for (int y = 0; y < obr.height(); ++y)
        for (int x = 0; x < obr.width(); ++x)
            if (obr.pixel(x, y) != qRgb(255, 255, 255)) r |= QRect(x, y, 1, 1);
    return r;
}

TEST(Form32, ThePagePictureShowsThePageAsThePrinterPlacesIt) {
    // The blank form C on a printer of A5 paper, scaled down to fit it, and
    // on one of A3 paper, which holds it as drawn.
    Okno o(QStringLiteral("tlacivo"), 6);
    // Both fake printers have the same geometry settings and differ only in paper size.
    auto a5 = std::make_shared<FakeTlaciaren>(QStringLiteral("A5"), QStringList{},
                                              geometria_papiera({148, 210}, 600, 100, false));
    auto a3 = std::make_shared<FakeTlaciaren>(QStringLiteral("A3"), QStringList{},
                                              geometria_papiera({297, 420}, 600, 100, false));
    o.t.ctx().tlac.tlaciarne = std::make_shared<PevnyZoznamTlaciarni>(std::vector<std::shared_ptr<Tlaciaren>>{a5, a3});
    Form32& f = o.ukaz();
    // The picture as it is first shown, on the A5 printer, first in the list.
    const QRect zmensena = atrament(f.obrazok());
    // Printing the current page records how the A5 printer placed it.
    f.Command1->click();
    ASSERT_FALSE(a5->umiestnenia().empty());
    const Umiestnenie u = a5->umiestnenia().back();
    // On A5 the page has to shrink, to below 0.8 of its size.
    ASSERT_LT(u.mierka, 0.8);

    // The printer set up anew: the page is drawn again as it places it.
    o.t.dialogy.odpovedz_tlaciaren(VolbaTlaciarne{QStringLiteral("A3"), 9, 0, 1, 1});
    f.Command5->click();
    EXPECT_EQ(f.Frame1->title(), QStringLiteral("Tlač na :  A3"));
    const QRect cela = atrament(f.obrazok());
    // On A3 the inked area is more than 1.2 times as wide.
    EXPECT_GT(cela.width(), zmensena.width() * 1.2);
    // On A5 the picture showed the whole page at the job's scale, shifted
    // by the job's shift at the picture's scale (0.41 / 2), to a pixel.
    const double k = kMierkaNahladu / 2;
    // The A3 area scaled by the job's scale and shifted by its shift at half the preview scale.
    const QRectF cakana(cela.left() * u.mierka + k * u.posun.x(), cela.top() * u.mierka + k * u.posun.y(),
                        cela.width() * u.mierka, cela.height() * u.mierka);
    EXPECT_NEAR(zmensena.left(), cakana.left(), 2);
    EXPECT_NEAR(zmensena.top(), cakana.top(), 2);
    EXPECT_NEAR(zmensena.width(), cakana.width(), 2);
    EXPECT_NEAR(zmensena.height(), cakana.height(), 2);
    EXPECT_TRUE(o.t.spravy.spravy().empty());
}

TEST(Form32, PrintingFromTheWindow) {
    Okno o(QStringLiteral("tlacivo"), 7);
    // The fake printer records each job's drawn items.
    auto tlaciaren = pouzi_tlaciaren(o.t.ctx(), std::make_shared<FakeTlaciaren>(QStringLiteral("Laser"), QStringList{}));
    Form32& f = o.ukaz();
    EXPECT_EQ(f.Frame1->title(), QStringLiteral("Tlač na :  Laser"));
    f.Command1->click();
    ASSERT_EQ(tlaciaren->ulohy().size(), 1u);
    // The job's first item carries the form's text.
    EXPECT_EQ(tlaciaren->ulohy()[0].front().text, QStringLiteral("Tlacivo_zapisnik_merania"));

    // A range without a dash keeps the selection open; a blank form has no
    // pages to select.
    f.Command9->click();
    f.Text2->setText(QStringLiteral("  12 "));
    f.Command10->click();
    // Command10 trims the range before checking it.
    EXPECT_EQ(f.Text2->text(), QStringLiteral("12"));
    EXPECT_TRUE(f.Frame2->isVisible());
    // With no dash, one message asks for a range and the frame stays open.
    EXPECT_EQ(o.t.spravy.texty(), QStringList{QStringLiteral("Nebol zadaný rozsah tlačených strán ! (napr. 1-5) ")});
    // Odd pages need no range, so the frame closes and focus returns to Command6.
    f.Option2->setChecked(true);
    f.Command10->click();
    EXPECT_FALSE(f.Frame2->isVisible());
    EXPECT_TRUE(f.Command6->hasFocus());
    // A blank form has no pages to select: the message reports an unknown preview type, and no
    // second job is printed.
    EXPECT_EQ(o.t.spravy.texty().last(), QStringLiteral("Neznámy typ náhľadu !!!"));
    EXPECT_EQ(tlaciaren->ulohy().size(), 1u);
}

TEST(Form32, PagePicturesAsBmpAndJpeg) {
    Okno o(QStringLiteral("tlacivo"), 6);
    o.t.ctx().vykaz.vykaz_subor = QStringLiteral("parcela.ZQ");
    // The folder path ends with "/", and the dialog proposes this same folder.
    o.t.ctx().vykaz.vykaz_adresar = o.t.dir.path() + u'/';
    Form32& f = o.ukaz();
    const QImage strana = f.obrazok();
    // A cancelled dialog is silent.
    f.Command7->click();
    // With no answer queued the dialog is cancelled: no message, but the request is recorded.
    EXPECT_TRUE(o.t.spravy.spravy().empty());
    ASSERT_EQ(o.t.dialogy.poziadavky().size(), 1u);
    const SuborovyDialog& d = o.t.dialogy.poziadavky()[0].subor;
    EXPECT_EQ(d.filter, QStringLiteral("Súbor typu BMP (*.BMP)|*.BMP|"));
    // The proposed name starts with "ZQ_" and the statement file name, and ends with the page as
    // 001 and the extension.
    EXPECT_EQ(d.meno, QStringLiteral("ZQ_parcela.ZQ_12.12.2026_001.BMP"));
    EXPECT_EQ(d.priecinok, o.t.dir.path() + u'/');

    const struct {
        QToolButton* tlacidlo;
        const char* meno;
        const char* format;
    } pripady[] = {{f.Command7, "strana.BMP", "bmp"}, {f.Command8, "strana.JPG", "jpeg"}};
    // Each button saves to the answered path; the file is read back for its format and size, which
    // must equal the picture's.
    for (const auto& c : pripady) {
        const QString cesta = o.t.cesta(QLatin1String(c.meno));
        o.t.dialogy.odpovedz(cesta);
        c.tlacidlo->click();
        QImageReader r(cesta);
        EXPECT_EQ(r.format(), QByteArray(c.format)) << c.meno;
        const QImage obr = r.read();
        EXPECT_EQ(obr.size(), strana.size()) << c.meno;
    }
    EXPECT_EQ(o.t.dialogy.poziadavky().back().subor.filter, QStringLiteral("Súbor typu JPG (*.JPG)|*.JPG|"));
    // A folder in the file's place cannot be written.
    QDir(o.t.dir.path()).mkdir(QStringLiteral("zlozka.BMP"));
    o.t.dialogy.odpovedz(o.t.cesta(QStringLiteral("zlozka.BMP")));
    f.Command7->click();
    ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(o.t.spravy.spravy()[0].text, QStringLiteral("Vznikla chyba č.: 75  !!!!"));
    EXPECT_EQ(o.t.spravy.spravy()[0].titulok, QStringLiteral("Správa"));
}

TEST(Form32, ScreenshotOfThePageSelection) {
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    // Runs only when the environment variable names a folder for the picture.
    if (priecinok.isEmpty()) GTEST_SKIP() << "TARVIX_SNIMKY not set";
    Okno o(QStringLiteral("tlacivo"), 6);
    Form32& f = o.ukaz();
    f.Command9->click();
    f.Text2->setText(QStringLiteral("2-5"));
    // Lets the window repaint with the range typed before it is grabbed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.grab().save(QDir(QString::fromLocal8Bit(priecinok)).filePath(QStringLiteral("form32_vyber_stran.png"))));
}

}  // namespace

// The preview with the keyboard: PgUp and PgDn page as the arrow buttons do;
// the arrows, Home and End scroll the page (sideways only where the page can
// move sideways), except in the page selection's field; the page box is no
// stop of Tab; no two buttons share an access key, so Alt+S presses
// "Tlač výber strán" at once; Esc closes the window as "Návrat" does.
TEST(Form32, KeyboardPagesScrollsAndCloses) {
    // Sends the key to whichever widget has the focus, as a user's key would go.
    auto stlac = [](int klaves, Qt::KeyboardModifiers mod = {}) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(klaves), mod);
    };
    {
        Okno o(QStringLiteral("ZQ1"));
        o.dvanast_stran();
        Form32& f = o.ukaz();
        const std::pair<int, const char*> strany[] = {
            {Qt::Key_PageDown, "2/12"}, {Qt::Key_PageDown, "3/12"}, {Qt::Key_PageUp, "2/12"},
            {Qt::Key_PageUp, "1/12"},   {Qt::Key_PageUp, "1/12"}};
        for (const auto& [klaves, text] : strany) {
            stlac(klaves);
            EXPECT_EQ(f.Text1->text(), QString::fromLatin1(text));
        }
        // Thirty presses of Tab never land on the page box.
        for (int i = 0; i < 30; ++i) {
            stlac(Qt::Key_Tab);
            ASSERT_NE(QApplication::focusWidget(), f.Text1) << i;
        }
    }
    {
        // Both bars start at 0, so each step below starts from a known place.
        Okno o(QStringLiteral("tlacivo"), 5);  // landscape: the page moves sideways too
        Form32& f = o.ukaz();
        f.VScroll1->setValue(0);
        f.HScroll1->setValue(0);
        struct Pripad {
            int klaves, v, h;
        };
        // Down and Up move 5, the bar's step; End and Home go to 60 and 0; Up at 0 stays at 0;
        // Right and Left move the horizontal bar by 1.
        const Pripad pripady[] = {{Qt::Key_Down, 5, 0},  {Qt::Key_Down, 10, 0}, {Qt::Key_Up, 5, 0},
                                  {Qt::Key_End, 60, 0},  {Qt::Key_Home, 0, 0},  {Qt::Key_Up, 0, 0},
                                  {Qt::Key_Right, 0, 1}, {Qt::Key_Right, 0, 2}, {Qt::Key_Left, 0, 1}};
        for (const Pripad& p : pripady) {
            stlac(p.klaves);
            EXPECT_EQ(f.VScroll1->value(), p.v) << p.klaves;
            EXPECT_EQ(f.HScroll1->value(), p.h) << p.klaves;
        }
        EXPECT_TRUE(f.Command6->hasFocus());

        QStringList klavesy;
        // Collects each button's access key; a key seen twice fails.
        for (QAbstractButton* b : f.findChildren<QAbstractButton*>()) {
            const QString k = QKeySequence::mnemonic(b->text()).toString();
            if (k.isEmpty()) continue;
            EXPECT_FALSE(klavesy.contains(k)) << k.toStdString();
            klavesy << k;
        }
        stlac(Qt::Key_S, Qt::AltModifier);
        // Waits until the frame shows, since the key press may be handled later.
        QTRY_VERIFY(f.Frame2->isVisible());
        EXPECT_TRUE(f.Text2->hasFocus());
        f.Text2->setText(QStringLiteral("2-5"));
        // In the field, Home, Right and End move the cursor to 3, the end of "2-5", Down does
        // nothing, and neither bar moves from 0 and 1.
        for (int klaves : {Qt::Key_Home, Qt::Key_Right, Qt::Key_End, Qt::Key_Down}) stlac(klaves);
        EXPECT_EQ(f.Text2->cursorPosition(), 3);
        EXPECT_EQ(f.VScroll1->value(), 0);
        EXPECT_EQ(f.HScroll1->value(), 1);
    }
    TestContext t;
    FormRegistry forms(t.ctx());
    t.ctx().program.obrazovka_sirka = 1280;
    t.ctx().program.obrazovka_vyska = 720;
    // Esc closes the modal window both from the page and from the page-selection field.
    for (bool z_vyberu : {false, true}) {
        bool videl = false;
        QTimer::singleShot(0, [&] {
            Form32* f = forms.find<Form32>();
            ASSERT_NE(f, nullptr);
            QApplication::setActiveWindow(f);
            f->activate();
            videl = true;
            if (z_vyberu) f->Command9->click();
            stlac(Qt::Key_Escape);
        });
        zobraz_nahlad(t.ctx(), forms, QStringLiteral("tlacivo"), 6);
        // videl shows that the timer ran inside the window's loop before the call returned.
        EXPECT_TRUE(videl);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(forms.find<Form32>(), nullptr) << z_vyberu;
    }
}
