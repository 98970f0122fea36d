// The protocol editing window: opening by statement type, the header fields,
// the calculation and map-sheet tabs as the user works them, and leaving.

#include "protocol/windows/form25.h"
#include "protocol/windows/form26.h"

#include "platform/ui/grid_view.h"
#include "shell/windows/form01.h"
#include "support/klavesy.h"
#include "support/test_context.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

// Tests the protocol editing window (Form25) through a fixture that fills a statement with two KN
// rows, one part and one legal row, plugs in a scripted random source and shows the main window.
// Each test opens the editing window through the main window's button, works its option buttons,
// fields, grids and buttons, and checks the widgets, the statement's protocol fields and the
// messages recorded by the test context. The PrintTo overload makes gtest print QString values as
// quoted text in failure output. The fixture's destructor unloads the registry's forms and
// delivers deferred deletes while the context is still alive.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The main window over a statement of the given type: KN rows 12/3 (400 m2,
// formerly 420) and 12/4 (300 m2), a part and a legal row.
struct Okno {
    // The type defaults to 3, which the first test shows enables every view. nastav_pocet(0)
    // empties the KN list first, so the two rows become grid rows 1 and 2 and kn[1] and kn[2] in
    // the tests.
    explicit Okno(int16_t typ = 3) {
        Statement& v = t.ctx().vykaz;
        v.vykaz_typ = typ;
        v.kn.nastav_pocet(0);
        // Each entry holds the new parcel, the new area and the former area.
        const char* riadky[][3] = {{"12/3", "400", "420"}, {"12/4", "300", "320"}};
        for (const auto& r : riadky) {
            KnRiadok k;
            k.kn_parcela_dot = QStringLiteral("12");
            k.kn_parcela_nov = r[0];
            k.kn_vymera_nov = r[1];
            k.kn_vymera_dot = r[2];
            v.kn.pridaj(k);
        }
        DielRiadok d;
        d.diel_cislo = QStringLiteral("1");
        d.diel_vymera = QStringLiteral("150");
        v.diely.pridaj(d);
        PsRiadok p;
        p.ps_parcela_nov = QStringLiteral("7");
        p.ps_vymera_nov = QStringLiteral("500");
        v.ps.pridaj(p);
        // The row-click test relies on the first draws being 0.5 and 0.99.
        t.ctx().sluzby.nahoda = &nahoda;
        hlavne = &forms.get<Form01>();
        hlavne->Show();
    }
    // This body runs before any member is destroyed, so the windows go away while the TestContext
    // they use still exists.
    ~Okno() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Opens the window the way the user does, through the main window's Command7. It then runs the
    // activation directly and pumps events so the grids are filled before the test reads them.
    Form25& otvor() {
        hlavne->Command7_Click();
        Form25* f = forms.find<Form25>();
        EXPECT_TRUE(f);
        f->activate();
        QCoreApplication::processEvents();
        return *f;
    }
    Statement& v() { return t.ctx().vykaz; }
    TestContext t;
    ScriptedRandomSource nahoda{{0.5, 0.99, 0.5, 0.99}};
    // Declared after t, so the registry is built with an already constructed context.
    FormRegistry forms{t.ctx()};
    Form01* hlavne = nullptr;
};

// A click on a cell of a grid view where the user sees it (the header row
// lies in the view laid over the top).
void klikni(GridView* v, int r, int c = 0) {
    // The point is taken in the view's own coordinates by adding the viewport offset. For row 0, y
    // is moved to half a row height below the viewport's top edge, where the overlaid header view
    // lies. The click goes to whatever child widget sits at that point, or to the view itself if
    // there is none, in that widget's coordinates.
    const int h = v->rowHeight(0);
    QPoint p = v->visualRect(v->model()->index(r, c)).center() + v->viewport()->pos();
    if (r == 0) p.setY(v->viewport()->y() + h / 2);
    QWidget* w = v->childAt(p);
    if (!w) w = v;
    QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(v, p));
    QCoreApplication::processEvents();
}

// Events are pumped twice so that events posted during the first pass are also handled before
// typing starts.
void fokus(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

}  // namespace

// Type 1 offers only the KN view on both tabs, type 2 adds the parts view, and types 3 and 6 also
// add the legal view.
TEST(Form25, ViewsOpenByStatementType) {
    const struct {
        int16_t typ;
        bool diely, pravny;        // calculation tab
        bool ml_diely, ml_pravny;  // map-sheet tab
    } pripady[] = {
        {1, false, false, false, false},
        {2, true, false, true, false},
        {3, true, true, true, true},
        {6, true, true, true, true},
    };
    for (const auto& p : pripady) {
        Okno o(p.typ);
        Form25& f = o.otvor();
        // The main window stays hidden while the editing window is open.
        EXPECT_FALSE(o.hlavne->isVisible());
        EXPECT_EQ(f.windowTitle(), " Tarvix : Výpočtový protokol editácia údajov");
        EXPECT_TRUE(f.Option3->isEnabled() && f.Option3->isChecked()) << p.typ;
        EXPECT_EQ(f.Option4->isEnabled(), p.diely) << p.typ;
        EXPECT_EQ(f.Option5->isEnabled(), p.pravny) << p.typ;
        EXPECT_TRUE(f.Option11->isEnabled() && f.Option11->isChecked()) << p.typ;
        EXPECT_EQ(f.Option12->isEnabled(), p.ml_diely) << p.typ;
        EXPECT_EQ(f.Option13->isEnabled(), p.ml_pravny) << p.typ;
        EXPECT_TRUE(f.Command15->isEnabled());
        // The window opens on the calculation tab at index 1. The map-sheet tab is at index 0.
        EXPECT_EQ(f.SSTab1->currentIndex(), 1);
        EXPECT_EQ(f.SSTab1->tabText(0), "   Mapové listy   ");
        EXPECT_EQ(f.Frame8->title(), " KN stav - Priradenie mapových listov ");
        EXPECT_EQ(f.vypocty().FG3.TextMatrix(1, 0), "12/3");
        EXPECT_TRUE(o.t.spravy.texty().isEmpty()) << o.t.spravy.texty().join("\n").toStdString();
        // Choosing the parts view refills the grid with part rows, so row 1 shows part "1". It
        // also disables the subtraction button.
        if (p.diely) {
            f.Option4->click();
            EXPECT_FALSE(f.Command15->isEnabled());
            EXPECT_EQ(f.vypocty().FG3.TextMatrix(1, 0), "1");
        }
    }
}

TEST(Form25, OtherStatementTypesHaveNoProtocol) {
    // The main window refuses them.
    Okno o(4);
    // Type 4 is not in the table above, and the main window stops it before creating any window.
    o.hlavne->Command7_Click();
    EXPECT_EQ(o.t.spravy.spravy(), (std::vector<Sprava>{{"Tento typ výkazu výmer výpočtový protokol nepodporuje.",
                                                         "Správa", Tlacidla::OK, Ikona::Vykricnik}}));
    EXPECT_FALSE(o.forms.find<Form25>());
    EXPECT_TRUE(o.hlavne->isVisible());

    // Reached all the same, the window says so and gives way to the main window.
    o.t.spravy.vymaz();
    o.hlavne->Hide();
    // get creates the window directly and so skips the main window's check. The window's own
    // activation then refuses the type with a different message.
    Form25& f = o.forms.get<Form25>();
    f.Show();
    QCoreApplication::processEvents();
    // Where the window system activated nothing, the activation runs here.
    if (o.forms.find<Form25>() && o.t.spravy.spravy().empty()) f.activate();
    EXPECT_EQ(o.t.spravy.spravy(),
              (std::vector<Sprava>{{"Tento typ výkazu výmer nie je podporovaný vo výpočtovom protokole !", "Správa",
                                    Tlacidla::OK, Ikona::Vykricnik}}));
    EXPECT_FALSE(o.forms.find<Form25>());
    EXPECT_TRUE(o.hlavne->isVisible());
}

// "12/2011" is split at the slash into item 12 and year 2011. Opening the window writes the header
// back into the statement, which is why the changed flag is set before the user touches anything.
TEST(Form25, HeaderTakesDefaultsFromTheItemsAndWritesTheProtocol) {
    Okno o;
    Statement& v = o.v();
    v.gp_tabulka[gp_zpmz_polozka_vp] = QStringLiteral("12/2011");
    v.gp_tabulka[gp_cislo_planu] = QStringLiteral("34/2026");
    v.gp_tabulka[gp_vyhotovil] = QStringLiteral("Ing. Novák");
    v.gp_tabulka[gp_zpmz_cislo] = QStringLiteral("345");
    v.gp_tabulka[gp_vyhotovil_datum] = QStringLiteral("1.2.2026");
    v.vp_mierka_ps = 1;
    Form25& f = o.otvor();
    EXPECT_EQ(f.Text1->text(), "12");
    EXPECT_EQ(f.Text2->text(), "2011");
    EXPECT_EQ(f.Text3->text(), "34/2026");
    EXPECT_EQ(f.Text4->text(), "Ing. Novák");
    EXPECT_EQ(f.Text8->text(), "345");
    EXPECT_EQ(f.Text5->text(), "1.2.2026");
    EXPECT_TRUE(f.Option1[3]->isChecked());
    EXPECT_EQ(f.Option1[3]->text(), "1: 2500, 1 : 2880");
    EXPECT_TRUE(f.Option2[1]->isChecked());
    EXPECT_EQ(v.vp_polozka, 12);
    EXPECT_EQ(v.vp_rok, 2011);
    EXPECT_EQ(v.vp_cislo_gp, "34/2026");
    EXPECT_EQ(v.vp_vypocital, "Ing. Novák");
    EXPECT_EQ(v.vp_cislo_zpmz, "345");
    EXPECT_EQ(v.vp_datum, "1.2.2026");
    EXPECT_EQ(v.vp_mierka_kn, 3);
    EXPECT_EQ(v.vp_mierka_ps, 1);
    EXPECT_TRUE(v.vykaz_zmeneny);
    EXPECT_EQ(f.MonthView1->selectedDate(), QDate(2026, 12, 12));

    // The user's changes.
    v.vykaz_zmeneny = false;
    f.Option1[5]->click();
    EXPECT_EQ(v.vp_mierka_kn, 5);
    EXPECT_TRUE(v.vykaz_zmeneny);
    v.vykaz_zmeneny = false;
    f.MonthView1->setSelectedDate(QDate(2026, 3, 5));
    // setSelectedDate does not emit clicked, so the signal is emitted by hand, as a user click
    // would.
    Q_EMIT f.MonthView1->clicked(QDate(2026, 3, 5));
    EXPECT_EQ(f.Text5->text(), "5.3.2026");
    EXPECT_EQ(v.vp_datum, "5.3.2026");
    EXPECT_TRUE(v.vykaz_zmeneny);
    f.Check1->click();
    EXPECT_EQ(o.t.ctx().program.vp_tlac_zpmz, 0);
    // "?" is the fallback for a missing key, so reading "0" proves the option was written to the
    // store.
    EXPECT_EQ(o.t.store->citaj("VP", "TlacZPMZ", "?"), "0");
}

// Enter and Esc of the header fields, the calendar and the map-sheet fields:
// field, key, where the focus goes.
TEST(Form25, KeysOfTheFieldsFollowTheirTable) {
    Okno o;
    Form25& f = o.otvor();
    // The map-sheet tab is shown so that its fields can take focus.
    klavesy::aktivuj(&f);
    f.SSTab1->setCurrentIndex(0);
    QCoreApplication::processEvents();
    const int E = Qt::Key_Return, X = Qt::Key_Escape;
    // Each entry is a field, a key and the widget expected to get the focus. Enter in Text4 wraps
    // around to Text1.
    klavesy::over({
        {f.Text1, E, f.Text2},  {f.Text1, X, f.Command1}, {f.Text2, E, f.Text3},  {f.Text2, X, f.Text1},
        {f.Text3, E, f.Text8},  {f.Text3, X, f.Text2},    {f.Text8, E, f.Text4},  {f.Text8, X, f.Text3},
        {f.Text4, E, f.Text1},  {f.Text4, X, f.Text8},    {f.Text6, E, f.Text12}, {f.Text6, X, f.Text4},
        {f.Text12, E, f.Text7}, {f.Text12, X, f.Text6},   {f.Text7, E, f.Command2}, {f.Text7, X, f.Text12},
        {f.Command2, X, f.Text7},
    });
    // The calendar: Enter takes the day chosen and goes on, Esc goes back.
    QWidget* dni = f.MonthView1->focusProxy() ? f.MonthView1->focusProxy() : f.MonthView1;
    // The day is chosen before the keys are sent. The date is written as day.month.year without
    // leading zeros.
    f.MonthView1->setSelectedDate(QDate(2026, 3, 7));
    klavesy::over({{dni, X, f.Text4}, {dni, E, f.Command1}});
    EXPECT_EQ(f.Text5->text(), QStringLiteral("7.3.2026"));
    EXPECT_TRUE(o.t.spravy.spravy().empty()) << o.t.spravy.texty().join(u'\n').toStdString();
}

TEST(Form25, ItemFieldsTakeDigitsUpTo32767AndTextsRefuseSeparators) {
    Okno o;
    Form25& f = o.otvor();
    f.Text1->clear();
    fokus(f.Text1);
    // The letter is refused, and so is the 8: 32768 is over 32767. The 7 typed next makes 32767,
    // which is accepted and written to vp_polozka.
    QTest::keyClicks(f.Text1, "3276a8");
    EXPECT_EQ(f.Text1->text(), "3276");
    QTest::keyClicks(f.Text1, "7");
    EXPECT_EQ(f.Text1->text(), "32767");
    EXPECT_EQ(o.v().vp_polozka, 32767);
    f.Text2->clear();
    fokus(f.Text2);
    // The year field also refuses the x and drops the trailing 1, leaving 2026, and neither field
    // reports anything.
    QTest::keyClicks(f.Text2, "2x0261");
    EXPECT_EQ(f.Text2->text(), "2026");
    EXPECT_TRUE(o.t.spravy.texty().isEmpty());

    // '|' separates the fields of the stored lines. ',' joins the map-sheet marks, as in "A,A",
    // and Text12 and Text13 take those marks. The message shows each refused character between
    // doubled quotes.
    const struct {
        QLineEdit* pole;
        char znak;
    } pripady[] = {{f.Text3, '|'}, {f.Text4, '|'}, {f.Text8, '|'}, {f.Text6, '|'},
                   {f.Text12, ','}, {f.Text13, ','}, {f.Text10, '|'}};
    for (const auto& p : pripady) {
        o.t.spravy.vymaz();
        p.pole->clear();
        fokus(p.pole);
        QTest::keyClicks(p.pole, QStringLiteral("A") + QChar(p.znak));
        EXPECT_EQ(p.pole->text(), "A");
        EXPECT_EQ(o.t.spravy.texty(), QStringList{QStringLiteral("Nepovolený znak ''") + QChar(p.znak) + "'' !"});
    }
}

TEST(Form25, RowClickProposesAndStoreWritesTheLine) {
    Okno o;
    Form25& f = o.otvor();
    f.show();
    QCoreApplication::processEvents();
    klikni(f.FG3, 1);
    // P 400 at scale 3 with "Os": D 25, draws 0.5 and 0.99.
    EXPECT_EQ(f.Text9->text(), "± 25 m2");
    EXPECT_EQ(f.Text10->text(), "400");
    EXPECT_EQ(f.Text11->text(), "413");
    // The proposed value is overwritten before storing. After storing, the input fields are
    // cleared and the grid's method column shows "Os".
    f.Text11->setText("402");
    f.Command13->click();
    EXPECT_EQ(o.v().vp_riadky_kn[1], "K|12/3|Os|400|P|402|400|0||400||");
    EXPECT_EQ(f.vypocty().FG3.TextMatrix(1, 1), "Os");
    EXPECT_TRUE(f.Text10->text().isEmpty());

    // A click on the header proposes nothing.
    klikni(f.FG3, 0);
    EXPECT_TRUE(f.Text10->text().isEmpty());

    // Small areas with "P": the box turns the methods to "Gs".
    f.Option6[3]->click();
    f.Check3->click();
    // The area is changed after the grid was filled. Switching to parts and back reloads the rows
    // from the statement, so row 2 shows 90.
    o.v().kn[2].kn_vymera_nov = QStringLiteral("90");
    f.Option4->click();
    f.Option3->click();
    klikni(f.FG3, 2);
    EXPECT_TRUE(f.Option6[4]->isChecked());
    EXPECT_TRUE(f.Option7[2]->isChecked());
    EXPECT_TRUE(o.t.spravy.texty().isEmpty()) << o.t.spravy.texty().join("\n").toStdString();

    // Without a row clicked after a refill nothing is stored.
    f.Option4->click();
    f.Text10->setText("150");
    f.Text11->setText("150");
    f.Command13->click();
    EXPECT_EQ(o.t.spravy.texty(), QStringList{"Nemožno ukladať."});
}

TEST(Form25, SubtractionAllowedThenStored) {
    Okno o;
    // Former area 405 against new area 400 for 12/3 is what the subtraction button is tested on
    // here.
    o.v().kn[1].kn_vymera_dot = QStringLiteral("405");
    Form25& f = o.otvor();
    f.show();
    QCoreApplication::processEvents();
    klikni(f.FG3, 1);
    // The subtraction clears the proposal and sets odpocet. The stored line then has "Odp." and
    // empty measurement fields.
    f.Command15->click();
    EXPECT_TRUE(f.Text10->text().isEmpty());
    EXPECT_TRUE(f.vypocty().odpocet);
    f.Command13->click();
    EXPECT_EQ(o.v().vp_riadky_kn[1], "K|12/3|Odp.||||400|0||400||");
    EXPECT_TRUE(o.t.spravy.texty().isEmpty());
}

TEST(Form25, MapSheetsAreAddedAssignedAndShownOnTheCalculationTab) {
    Okno o;
    Form25& f = o.otvor();
    f.show();
    f.SSTab1->setCurrentIndex(0);
    QCoreApplication::processEvents();
    f.Text6->setText("0-1/23");
    f.Text12->setText("A");
    // The decimal comma is stored as "1.5" in the line and shown in the grid as "1.50".
    f.Text7->setText("1,5");
    f.Command2->click();
    EXPECT_EQ(o.v().vp_mapove_listy[1], "M|0-1/23|A|1.5||");
    EXPECT_EQ(f.mapove_listy().MSFlexGrid1.TextMatrix(1, 2), "1.50");
    EXPECT_TRUE(f.Text6->text().isEmpty() && f.Text12->text().isEmpty() && f.Text7->text().isEmpty());

    // Clicking a map-sheet row puts its mark into Text13. Assigning it to a KN row then needs a
    // work mode chosen with Option14.
    klikni(f.MSFlexGrid1, 1);
    EXPECT_EQ(f.Text13->text(), "A");
    klikni(f.FG2, 2);
    EXPECT_EQ(o.t.spravy.texty(), QStringList{"Zvoľte režim práce ''Pridať - Prepísať - Vymazať'' "});
    f.Option14->click();
    klikni(f.FG2, 2);
    EXPECT_EQ(o.v().vp_riadky_kn[2], "K|12/4||||||||300|A||");
    // The answer is queued before the click because the question comes up during the click.
    o.t.spravy.odpovedz(Odpoved::Yes);
    f.Command8->click();
    // Assigning to every row appends the mark again to row 2, which already had it, giving "A,A".
    EXPECT_EQ(o.v().vp_riadky_kn[1], "K|12/3||||||||400|A||");
    EXPECT_EQ(o.v().vp_riadky_kn[2], "K|12/4||||||||300|A,A||");

    // The calculation tab shows them once it is chosen again.
    EXPECT_EQ(f.vypocty().FG3.TextMatrix(1, 9), "");
    f.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(f.vypocty().FG3.TextMatrix(1, 9), "A");
    EXPECT_EQ(f.vypocty().FG3.TextMatrix(2, 9), "A,A");
}

TEST(Form25, LeavingForTheProtocolOrTheMainWindow) {
    Okno o;
    o.v().vp_riadky_kn.pridaj(QStringLiteral("K|12/3|Os|400|P|401|401|-1||400||"));
    o.v().vp_riadky_kn.pridaj(QStringLiteral("K|12/4|Os|300|P|301|300|0|2|300||"));
    Form25& f = o.otvor();
    f.Option4->click();
    f.Command1->click();
    QCoreApplication::processEvents();
    // The totals add up fields 6, 7 and 8 of the two stored lines: 401+300=701, -1+0=-1, and
    // 0+2=2, with the empty field counted as 0.
    EXPECT_DOUBLE_EQ(o.t.ctx().program.vp_celkom_priemerov, 701);
    EXPECT_DOUBLE_EQ(o.t.ctx().program.vp_celkom_oprav, -1);
    EXPECT_DOUBLE_EQ(o.t.ctx().program.vp_celkom_zraziek, 2);
    EXPECT_FALSE(o.forms.find<Form25>());
    // The protocol table takes the window's place.
    Form26* tabulka = o.forms.find<Form26>();
    ASSERT_TRUE(tabulka);
    EXPECT_TRUE(tabulka->isVisible());
    EXPECT_FALSE(o.hlavne->isVisible());
    // The table window's return button shows the main window again.
    tabulka->Command1_Click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(o.hlavne->isVisible());

    Form25& g = o.otvor();
    g.Text4->setText("Ing. Horák");
    // Command4 leaves for the main window and keeps the header edit made just before.
    g.Command4->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(o.forms.find<Form25>());
    EXPECT_TRUE(o.hlavne->isVisible());
    EXPECT_EQ(o.v().vp_vypocital, "Ing. Horák");
}

TEST(Form25, SaveButtonSavesTheStatementWithItsProtocol) {
    Okno o;
    Form25& f = o.otvor();
    // The statement has no file yet: the save dialog names it.
    o.t.dialogy.odpovedz(QVariant(o.t.cesta("vykaz.zq")));
    f.Text3->setText("99/2026");
    f.Command14->click();
    EXPECT_FALSE(o.v().vykaz_zmeneny) << o.t.spravy.texty().join("\n").toStdString();
    QFile subor(o.t.cesta("vykaz.zq"));
    ASSERT_TRUE(subor.open(QIODevice::ReadOnly));
    // The saved file holds a protocol header line that starts with the plan number.
    EXPECT_TRUE(subor.readAll().contains("#VP-Start|99/2026|"));
}

TEST(Form25, Screenshot) {
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    // Screenshots are taken only when TARVIX_SNIMKY names a folder. The test grabs the window on
    // both tabs.
    if (priecinok.isEmpty()) GTEST_SKIP() << "TARVIX_SNIMKY not set";
    Okno o;
    o.v().vp_mapove_listy.pridaj(QStringLiteral("M|Nitra 9-4|N4|1.5||"));
    o.v().vp_mapove_listy.pridaj(QStringLiteral("M|Nitra 9-5|N5|0||"));
    o.v().vp_riadky_kn.pridaj(QStringLiteral("K|12/3|Os|400|P|402|400|0||400|N4|"));
    Form25& f = o.otvor();
    f.show();
    QCoreApplication::processEvents();
    klikni(f.FG3, 2);
    const QDir d(QString::fromLocal8Bit(priecinok));
    f.grab().save(d.filePath("form25_vypocty.png"));
    f.SSTab1->setCurrentIndex(0);
    QCoreApplication::processEvents();
    klikni(f.MSFlexGrid1, 1);
    QCoreApplication::processEvents();
    f.grab().save(d.filePath("form25_mapove_listy.png"));
}
