/*
 * Drives the ZPMZ table window through the main window of a new statement and checks its defaults,
 * the storing of fields into the statement's items, remembered settings, focus and key handling,
 * the layout for long names, and the territory search with its result grid. Okno first fills a
 * five-record territory register, so searches and clicks have known results. otvor opens the
 * window by Command13_Click and activates it, and zatvor closes it by Command10 and flushes
 * deferred deletes. Fields reach the items only when the table is stored: on closing, on a key
 * release or by uloz_tabulku_ZPMZ.
 */
#include "document/gp_items.h"
#include "document/new_statement.h"
#include "gp_zpmz/windows/form03.h"
#include "gp_zpmz/windows/form21.h"
#include "platform/colors.h"
#include "platform/ui/grid_view.h"
#include "program/app_context.h"
#include "shell/windows/form01.h"
#include "support/klavesy.h"
#include "support/test_context.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScreen>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A small territory register: regions 1, 4 and 5, names that share their
// start, one with and one without an accent on the first letter.
void napln_register(AppContext& ctx) {
    // Records are star-separated; clicking Nitra puts its first, fifth and last fields, 804, 403
    // and NI, into GP items 22, 23 and 24, and clicking a row puts its sixth field into Text3.
    const QStringList z = {
        QStringLiteral("801*Záhorská Bystrica**Bratislava*103*Bratislava IV*11*ZB"),
        QStringLiteral("802*Zohor**Zohor*106*Malacky*12*ZO"),
        QStringLiteral("803*Nitrianske Hrnčiarovce**Nitrianske Hrnčiarovce*403*Nitra*13*NH"),
        QStringLiteral("804*Nitra**Nitra*403*Nitra*14*NI"),
        QStringLiteral("805*Žilina**Žilina*511*Žilina*15*ZA"),
    };
    // The register is filled from slot 1, so record i of the list sits in slot i + 1; ku_pocet and
    // the range 1 to 5 make all five searchable.
    for (int i = 0; i < z.size(); ++i) ctx.ku.ku_register[static_cast<size_t>(i + 1)] = z[i];
    ctx.ku.ku_pocet = static_cast<int>(z.size());
    ctx.nastavenia.ku_rozsah_od = 1;
    ctx.nastavenia.ku_rozsah_do = 5;
}

// The main window over a new GP statement; the table is opened by its button.
struct Okno {
    Okno() {
        zaloz_vykaz(t.ctx(), 1);
        napln_register(t.ctx());
        hlavne = &forms.get<Form01>();
        hlavne->Show();
        t.spravy.vymaz();
    }
    ~Okno() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Form21& otvor() {
        hlavne->Command13_Click();
        Form21* f = forms.find<Form21>();
        EXPECT_TRUE(f);
        f->activate();
        QCoreApplication::processEvents();
        return *f;
    }
    // Command10 closes the window and stores the table; deferred deletes are flushed before the
    // next otvor.
    void zatvor(Form21& f) {
        f.Command10->click();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString& polozka(int i) { return t.ctx().vykaz.gp_tabulka[i]; }
    TestContext t;
    FormRegistry forms{t.ctx()};
    Form01* hlavne = nullptr;
};

void fokus(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Column 0 of each result row, in grid order.
QStringList nazvy(Grid& g) {
    QStringList s;
    for (int r = 0; r < g.Rows(); ++r) s << g.TextMatrix(r, 0);
    return s;
}

// A click on row `r` of the result grid, as the user makes it.
void klikni(GridView* v, int r) {
    // The grid is shown first so that visualRect gives a real rectangle; the click goes to the
    // viewport at the middle of column 0 of row r.
    v->show();
    QCoreApplication::processEvents();
    const QRect b = v->visualRect(v->model()->index(r, 0));
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, b.center());
    QCoreApplication::processEvents();
}

}  // namespace

TEST(Form21, NewStatementGetsTheDefaultsAndClosingMarksItChanged) {
    Okno o;
    o.polozka(59) = "";
    o.polozka(60) = "";
    Form21& f = o.otvor();
    EXPECT_EQ(f.windowTitle(), " Tarvix : Popisové pole ZPMZ vstup údajov");
    EXPECT_EQ(f.Combo1->currentText(), "Neznámy geodet");
    EXPECT_EQ(f.Combo2->currentText(), "Neznámy overovateľ");
    EXPECT_EQ(f.Text5->text(), "12.12.2026");
    EXPECT_EQ(f.Text6->text(), "12.12.2026");
    EXPECT_EQ(f.Text7->text(), "/2026");
    EXPECT_EQ(o.polozka(55), "0");
    EXPECT_EQ(o.polozka(56), "0");
    EXPECT_EQ(o.polozka(57), "12.12.2026");
    // Opening also sets the ZPMZ north arrow and scale to their defaults, and items 55 to 57 to 0,
    // 0 and today.
    EXPECT_EQ(o.t.ctx().vykaz.gp_severka_zpmz, (Severka{0, 399, 2150, 1250}));
    EXPECT_EQ(o.t.ctx().vykaz.gp_mierka_zpmz.mierka, "500");
    EXPECT_TRUE(o.t.spravy.texty().isEmpty()) << o.t.spravy.texty().join("\n").toStdString();
    EXPECT_FALSE(o.hlavne->isVisible());
    // The changed flag is cleared first, so only the closing can set it again.
    o.t.ctx().vykaz.vykaz_zmeneny = false;
    o.zatvor(f);
    EXPECT_TRUE(o.hlavne->isVisible());
    EXPECT_TRUE(o.t.ctx().vykaz.vykaz_zmeneny);
    EXPECT_EQ(o.polozka(36), "12.12.2026");
    EXPECT_EQ(o.polozka(37), "Neznámy geodet");
    EXPECT_EQ(o.polozka(46), "/2026");

    // Once the territory is filled an empty protocol item stays empty; the
    // instrument is then not taken from the settings either.
    o.t.store->zapis("Tabulka_ZPMZ", "Prístroj", "Teodolit");
    o.polozka(34) = "Nitra";
    o.polozka(46) = "";
    Form21& g = o.otvor();
    EXPECT_EQ(g.Text7->text(), "");
    EXPECT_EQ(g.Combo4->currentText(), "");
    o.zatvor(g);
    o.polozka(34) = "";
    Form21& h = o.otvor();
    EXPECT_EQ(h.Combo4->currentText(), "Teodolit");
}

TEST(Form21, NameListTooltips) {
    Okno o;
    Form21& f = o.otvor();
    EXPECT_EQ(f.Combo1->toolTip(), QStringLiteral("Zadajte meno a priezvisko"));
    EXPECT_EQ(f.Combo2->toolTip(), QStringLiteral("Zadaj meno autorizačného overovateľa"));
    EXPECT_EQ(f.Combo3->toolTip(), QStringLiteral(" Zadaj názov pod ktorým budú uložené údaje vyhotoviteľa "));
    EXPECT_EQ(f.Combo4->toolTip(), QStringLiteral("Zadaj názov prístroja"));
}

// The names filled in at activation show whole: where they do not fit, their
// list grows with its column of fields, and the window with them, on the
// screen; where they fit, the window keeps its width.
TEST(Form21, NamesFilledAtActivationShowWhole) {
    struct Pripad {
        const char* zameral;
        const char* overil;
        bool sirsie;
    };
    for (const Pripad& p : {Pripad{"Ján Nový", "Eva Malá", false},
                            Pripad{"Neznámy geodet", "Neznámy overovateľ", true}}) {
        SCOPED_TRACE(p.overil);
        Okno o;
        o.t.store->zapis("Tabulka_ZPMZ", "Zameral", QString::fromUtf8(p.zameral));
        o.t.store->zapis("Tabulka_ZPMZ", "Overil", QString::fromUtf8(p.overil));
        Form21& f = o.otvor();
        EXPECT_EQ(f.Combo1->currentText(), QString::fromUtf8(p.zameral));
        EXPECT_EQ(f.Combo2->currentText(), QString::fromUtf8(p.overil));
        for (QComboBox* c : {f.Combo1, f.Combo2}) {
            const QLineEdit* t = c->lineEdit();
            // Two pixels of margin either side of the text.
            EXPECT_GE(t->width(), okno::sirka_textu(t->fontMetrics(), c->currentText()) + 4) << t->width();
        }
        // 11865 twips is the width the window keeps for short names. The two default names do not
        // fit it, so the window must grow wider while its frame stays on the available screen.
        EXPECT_EQ(f.width() > twips_na_pixely(11865), p.sirsie) << f.width();
        // The date field above grows with its list.
        EXPECT_EQ(f.Text5->geometry().right(), f.Combo1->geometry().right());
        EXPECT_EQ(f.Text6->geometry().right(), f.Combo2->geometry().right());
        EXPECT_TRUE(f.screen()->availableGeometry().contains(f.frameGeometry()));
    }
}

TEST(Form21, SurveyDatesShowOnTheCalendars) {
    Okno o;
    // An impossible month still gives a calendar date, 15 January 2020, with no message, and the
    // text stays as written; a blank date leaves the calendar at today.
    o.polozka(36) = "15.13.2020";
    o.polozka(40) = "   ";
    Form21& f = o.otvor();
    EXPECT_EQ(f.Text5->text(), "15.13.2020");
    EXPECT_EQ(f.MonthView1->selectedDate(), QDate(2020, 1, 15));
    EXPECT_EQ(f.Text6->text(), "   ");
    EXPECT_EQ(f.MonthView2->selectedDate(), QDate(2026, 12, 12));
    EXPECT_TRUE(o.t.spravy.texty().isEmpty());
    // A date clicked on the calendar goes into its field.
    f.MonthView2->setSelectedDate(QDate(2025, 3, 5));
    // datum_2 writes MonthView2's date day first and without leading zeros: 5.3.2025.
    f.datum_2();
    EXPECT_EQ(f.Text6->text(), "5.3.2025");

    // Both calendars show all seven days, Sunday whole; the names show from
    // their beginning.
    for (QCalendarWidget* k : {f.MonthView1, f.MonthView2}) {
        auto* dni = k->findChild<QTableView*>();
        ASSERT_NE(dni, nullptr);
        // The right edge of the last day column must fall inside the viewport, so Sunday is shown
        // whole.
        EXPECT_LE(dni->columnViewportPosition(6) + dni->columnWidth(6), dni->viewport()->width());
    }
    for (QComboBox* c : {f.Combo1, f.Combo2}) EXPECT_EQ(c->lineEdit()->cursorPosition(), 0);
}

TEST(Form21, LeftFieldsAreTidiedAndAuthorLinesRemembered) {
    Okno o;
    Form21& f = o.otvor();
    f.show();
    QApplication::setActiveWindow(&f);
    struct Pripad {
        QLineEdit* pole;
        const char* napisane;
        const char* po_odchode;
    };
    // Each field is typed into and then left for Text16: Text1 is trimmed and capitalised, empty
    // Text14 and Text15 become 0, empty Text18 and Text19 become žiadne, Text9 is trimmed, and
    // Text12 keeps its blanks.
    const Pripad pripady[] = {
        {f.Text1, "  nitra ", "Nitra"}, {f.Text14, "", "0"},        {f.Text15, "", "0"},
        {f.Text18, "", "žiadne"},       {f.Text19, "", "žiadne"},   {f.Text9, " Geodet s.r.o. ", "Geodet s.r.o."},
        {f.Text14, "12", "12"},         {f.Text12, " plotom ", " plotom "},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pole->toolTip().toStdString());
        fokus(p.pole);
        p.pole->setText(QString::fromUtf8(p.napisane));
        fokus(f.Text16);
        EXPECT_EQ(p.pole->text(), QString::fromUtf8(p.po_odchode));
    }
    // Leaving Text9 also writes its line into the settings store, and the next activation reads it
    // back.
    EXPECT_EQ(o.t.store->citaj("Tabulka_ZPMZ", "Vyhotovitel_1"), "Geodet s.r.o.");
    // The next activation shows the remembered line.
    f.activate();
    EXPECT_EQ(f.Text9->text(), "Geodet s.r.o.");
}

TEST(Form21, TakeOverFromTheGpTable) {
    Okno o;
    o.polozka(1) = "Nitriansky";
    o.polozka(4) = "Nitra";
    o.polozka(11) = "3.4.2025";
    o.polozka(15) = "plotom";
    o.polozka(17) = "123";
    o.polozka(12) = "Ing. Novák";
    o.polozka(14) = "Neznámy overovateľ";
    Form21& f = o.otvor();
    // Command9 copies GP items 1, 4, 11, 15 and 17 into Text4, Text1, Text5 with its calendar,
    // Text12 and Text8.
    f.Command9->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.Text4->text(), "Nitriansky");
    EXPECT_EQ(f.Text1->text(), "Nitra");
    EXPECT_EQ(f.Text5->text(), "3.4.2025");
    EXPECT_EQ(f.MonthView1->selectedDate(), QDate(2025, 4, 3));
    EXPECT_EQ(f.Text12->text(), "plotom");
    EXPECT_EQ(f.Text8->text(), "123");
    // A name missing from the list goes to its top; a listed one is chosen.
    EXPECT_EQ(f.Combo1->itemText(0), "Ing. Novák");
    EXPECT_EQ(f.Combo1->currentIndex(), 0);
    EXPECT_EQ(f.Combo2->count(), 1);
    EXPECT_EQ(f.Combo2->currentText(), "Neznámy overovateľ");
    // The items change only when the fields are stored.
    EXPECT_EQ(o.polozka(34), "");
    f.uloz_tabulku_ZPMZ();
    EXPECT_EQ(o.polozka(34), "Nitra");
    EXPECT_EQ(o.polozka(37), "Ing. Novák");

    // An empty item 12 is still put at the top of Combo1 and chosen.
    o.polozka(12) = "";
    f.Command9->click();
    EXPECT_EQ(f.Combo1->itemText(0), "");
    EXPECT_EQ(f.Combo1->currentIndex(), 0);
}

TEST(Form21, KeyReleaseStoresAndOnlyExactlyCtrlSSaves) {
    Okno o;
    auto& s = o.t.ctx().nastavenia;
    s.nast_ukladanie_povolenie = 1;
    s.nast_ukladanie_klavesa = true;  // Ctrl+S
    o.polozka(19) = "Ing. Úradný";
    Form21& f = o.otvor();
    f.show();
    f.Text2->setText("Lužianky");
    o.t.spravy.vymaz();
    const auto dialogy = o.t.dialogy.poziadavky().size();
    // Ctrl+Shift+S is not exactly Ctrl+S, so its release stores Text2 into item 33 and item 19
    // into item 54 but opens no save dialog; F2, not the chosen key, opens none either.
    QTest::keyClick(f.Text2, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(o.polozka(33), "Lužianky");
    EXPECT_EQ(o.polozka(54), "Ing. Úradný");
    EXPECT_EQ(o.t.dialogy.poziadavky().size(), dialogy);
    QTest::keyClick(f.Text2, Qt::Key_F2);
    EXPECT_EQ(o.t.dialogy.poziadavky().size(), dialogy);
}

TEST(Form21, StoredAssignmentDateSurvivesOpeningAndClosing) {
    Okno o;
    // The setting asks for no assignment date, yet the date in item 53 checks Check1 and shows on
    // DTPicker1, and closing keeps it.
    o.t.ctx().nastavenia.nast_datum_pridelenia = 0;
    o.polozka(53) = "5.3.2024";
    Form21& f = o.otvor();
    EXPECT_TRUE(f.Check1->isChecked());
    EXPECT_EQ(f.DTPicker1->date(), QDate(2024, 3, 5));
    o.zatvor(f);
    EXPECT_EQ(o.polozka(53), "5.3.2024");

    // Without a date the setting decides; the box writes the setting.
    o.polozka(53) = "";
    Form21& g = o.otvor();
    EXPECT_FALSE(g.Check1->isChecked());
    // Clicking Check1 writes 1 to the settings store but leaves nast_datum_pridelenia at 0;
    // closing with the box checked puts today's date into item 53.
    g.Check1->click();
    EXPECT_EQ(o.t.store->citaj("Datum_pridelenia", "Tlac"), "1");
    EXPECT_EQ(o.t.ctx().nastavenia.nast_datum_pridelenia, 0);
    o.zatvor(g);
    EXPECT_EQ(o.polozka(53), "12.12.2026");
}

TEST(Form21, WordButtonsAndTheProtocolDashes) {
    Okno o;
    Form21& f = o.otvor();
    f.Text12->clear();
    // Each word button appends its word after ", ", and the first one goes alone into the cleared
    // field; Command16 puts four dashes into Text7.
    f.Command4->click();
    f.Command3->click();
    EXPECT_EQ(f.Text12->text(), "múrmi, plotom");
    f.Command6->click();
    EXPECT_EQ(f.Text12->text(), "múrmi, plotom, kov.rúrkami");
    f.Command16->click();
    EXPECT_EQ(f.Text7->text(), "----");
}

TEST(Form21, TerritorySearch) {
    struct Pripad {
        const char* napisane;
        int16_t diakritika;
        int od, po;
        QStringList najdene;
        const char* v_poli;
    };
    // Matching ignores case and surrounding blanks and compares the start of the name, so nitraa
    // finds nothing. With nast_diakritika 1, z also finds Žilina; with 0 it does not, and ž finds
    // only Žilina. Results are not in register order: Zohor comes before Záhorská Bystrica. The
    // range 1 to 2 limits the search to the first two records.
    const Pripad pripady[] = {
        {"nitra", 0, 1, 5, {"Nitra"}, "Nitra"},
        {"  NITRA ", 0, 1, 5, {"Nitra"}, "NITRA"},
        {"nitr", 0, 1, 5, {"Nitra", "Nitrianske Hrnčiarovce"}, "Nitr"},
        {"z", 1, 1, 5, {"Zohor", "Záhorská Bystrica", "Žilina"}, "Z"},
        {"z", 0, 1, 5, {"Zohor", "Záhorská Bystrica"}, "Z"},
        {"ž", 0, 1, 5, {"Žilina"}, "Ž"},
        {"nitraa", 0, 1, 5, {}, "Nitraa"},
        {"z", 1, 1, 2, {"Zohor", "Záhorská Bystrica"}, "Z"},
    };
    Okno o;
    Form21& f = o.otvor();
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.napisane);
        auto& s = o.t.ctx().nastavenia;
        s.nast_diakritika = p.diakritika;
        s.ku_rozsah_od = p.od;
        s.ku_rozsah_do = p.po;
        f.Text1->setText(QString::fromUtf8(p.napisane));
        f.Command1->click();
        EXPECT_EQ(nazvy(f.hladanie().grid()), p.najdene);
        // The field's first letter is upper-cased only when it is left.
        EXPECT_EQ(f.Text1->text().toLower(), QString::fromUtf8(p.v_poli).toLower());
        EXPECT_TRUE(o.t.spravy.texty().isEmpty());
    }
    // The search leaves the field as typed; the first letter is upper-cased only when the field is
    // left.
    EXPECT_EQ(f.Text1->text(), "z");
    // Blank input searches nothing: the grid is emptied and one informational message is raised.
    f.Text1->setText("   ");
    f.Command1->click();
    EXPECT_EQ(f.hladanie().grid().Rows(), 0);
    ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(o.t.spravy.spravy()[0], (Sprava{"Zadajte niekoľko začiatočných písmen hľadaného kat.územia.",
                                              kTitulokSprava, Tlacidla::OK, Ikona::Informacia, 0}));
}

TEST(Form21, ClickTakesTheTerritoryAndMarksItsRow) {
    Okno o;
    // The highlight colour is set to 0x00FFFF so that the marked row differs from the white ones.
    o.t.ctx().nastavenia.nast_farba_podklad = 0x00FFFF;
    Form21& f = o.otvor();
    f.show();
    // A click on the empty grid does nothing.
    klikni(f.MSFlexGrid1, 0);
    EXPECT_EQ(f.Text2->text(), "");
    f.Text1->setText("nitr");
    f.Command1->click();
    Grid& g = f.hladanie().grid();
    ASSERT_EQ(g.Rows(), 2);
    // Hidden column 1, width 0, holds each row's register slot, so Nitrianske Hrnčiarovce shows 3;
    // column 0 is 2400 wide.
    EXPECT_EQ(g.TextMatrix(1, 1), "3");
    EXPECT_EQ(g.ColWidth(0), 2400);
    EXPECT_EQ(g.ColWidth(1), 0);
    // A row click fills Text1 to Text4 from its record and colours only that row; a click on
    // another row moves the colour.
    klikni(f.MSFlexGrid1, 1);
    EXPECT_EQ(f.Text1->text(), "Nitrianske Hrnčiarovce");
    EXPECT_EQ(f.Text2->text(), "Nitrianske Hrnčiarovce");
    EXPECT_EQ(f.Text3->text(), "Nitra");
    EXPECT_EQ(f.Text4->text(), "Nitriansky");
    EXPECT_EQ(g.CellBackColor(1, 0), 0x00FFFF);
    EXPECT_EQ(g.CellBackColor(0, 0), 0xFFFFFF);
    klikni(f.MSFlexGrid1, 0);
    EXPECT_EQ(f.Text1->text(), "Nitra");
    EXPECT_EQ(g.CellBackColor(1, 0), 0xFFFFFF);
    EXPECT_EQ(g.CellBackColor(0, 0), 0x00FFFF);
}

TEST(Form21, SearchMovesTheProgressBarAtEveryThirtiethRecord) {
    Okno o;
    KuRegister& r = o.t.ctx().ku;
    // 3524 records, each name starting Územie, with the range widened to cover them all.
    for (int i = 1; i <= 3524; ++i)
        r.ku_register[static_cast<size_t>(i)] = QStringLiteral("%1*Územie %1**Obec*101*Okres*%1*U").arg(i);
    r.ku_pocet = 3524;
    o.t.ctx().nastavenia.ku_rozsah_do = 3524;
    Form21& f = o.otvor();
    std::vector<int> hodnoty;
    QObject::connect(f.ProgressBar1, &QProgressBar::valueChanged, [&](int v) { hodnoty.push_back(v); });
    f.Text1->setText("územie 35");
    f.Command1->click();
    EXPECT_EQ(f.hladanie().grid().Rows(), 36);  // 35, 350 to 359, 3500 to 3524
    // The bar moves once every 30 records: 3524 / 30 gives 117 full steps, 30 up to 3510, and one
    // more value resets it, so there are 118 values.
    ASSERT_EQ(hodnoty.size(), 118u);
    EXPECT_EQ(hodnoty[0], 30);
    EXPECT_EQ(hodnoty[116], 3510);
    EXPECT_EQ(hodnoty[117], 1);  // back to the minimum
}

TEST(Form21, KeysOfTheSearch) {
    Okno o;
    Form21& f = o.otvor();
    f.show();
    QApplication::setActiveWindow(&f);
    f.Text1->setText("nitra");
    struct Pripad {
        QWidget* z;
        Qt::Key k;
        QWidget* kam;
    };
    // Each case focuses a widget as Tab would, sends the key to whichever widget holds the focus
    // and checks where the focus moves.
    const Pripad pripady[] = {
        {f.Text1, Qt::Key_Return, f.Command1},
        {f.Command1, Qt::Key_Escape, f.Text1},
        {f.MSFlexGrid1, Qt::Key_Return, f.Text2},
        {f.MSFlexGrid1, Qt::Key_Escape, f.Command1},
        {f.Text2, Qt::Key_Escape, f.MSFlexGrid1},
        {f.Text19, Qt::Key_Return, f.DTPicker1},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.z->toolTip().toStdString());
        fokus(p.z);
        QTest::keyClick(QApplication::focusWidget(), p.k);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), p.kam);
    }
    // Enter on the button searches; keys in the grid take nothing.
    f.Text1->setText("nitra");
    fokus(f.Command1);
    QTest::keyClick(f.Command1, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(f.hladanie().grid().Rows(), 1);
    fokus(f.MSFlexGrid1);
    QTest::keyClick(f.MSFlexGrid1, Qt::Key_Return);
    EXPECT_EQ(f.Text2->text(), "");
}

// Enter and Esc of every text field of the ZPMZ table, as its field table
// gives them: field, key, where the focus goes.
TEST(Form21, KeysOfTheFieldsFollowTheirTable) {
    Okno o;
    Form21& f = o.otvor();
    klavesy::aktivuj(&f);
    EXPECT_EQ(klavesy::dvojite_pristupove_klavesy(&f), QStringList{});
    // A calendar takes the focus in its table of days.
    auto dni = [](QWidget* k) { return k->focusProxy() ? k->focusProxy() : k; };
    const int E = Qt::Key_Return, X = Qt::Key_Escape;
    // Entries with two more strings type the first into the field and expect the second once it is
    // left, so empty Text14 and Text15 become 0 and empty Text18 and Text19 become žiadne.
    klavesy::over({
        {f.Text1, X, f.Command9},   {f.Text2, E, f.Text3},   {f.Text3, E, f.Text4},
        {f.Text3, X, f.Text2},      {f.Text4, E, f.Text12},  {f.Text4, X, f.Text3},
        {f.Text12, E, dni(f.MonthView1)}, {f.Text12, X, f.Text4}, {f.Text8, E, f.Text13},
        {f.Text8, X, f.Combo1},     {f.Text13, E, dni(f.MonthView2)}, {f.Text13, X, f.Text8},
        {f.Text9, E, f.Text10},     {f.Text9, X, f.Combo3},  {f.Text10, E, f.Text11},
        {f.Text10, X, f.Text9},     {f.Text11, E, f.Combo4}, {f.Text11, X, f.Text10},
        {f.Text7, E, f.Text16},     {f.Text7, X, f.Combo4},  {f.Text16, E, f.Text17},
        {f.Text16, X, f.Text7},     {f.Text17, E, f.Text14}, {f.Text17, X, f.Text16},
        {f.Text14, E, f.Text15, "", "0"}, {f.Text14, X, f.Text17}, {f.Text15, E, f.Text18, "", "0"},
        {f.Text15, X, f.Text14},    {f.Text18, E, f.Text19, "", "žiadne"}, {f.Text18, X, f.Text15},
        {f.Text19, X, f.Text18, "", "žiadne"},
    });
    // No move along the table may raise a message.
    EXPECT_TRUE(o.t.spravy.spravy().empty()) << o.t.spravy.texty().join(u'\n').toStdString();
}

TEST(Form21, GpTableTakesItemsTwentyTwoToTwentyFourOnlyFromTheGrid) {
    Okno o;
    Form01& h = *o.hlavne;
    // The GP table's own search, Command9 over Text15, reads the same register; clicking row 0
    // writes 804, 403 and NI into items 22 to 24 at once, before any storing.
    h.Command9_Click();
    Form03* f = o.forms.find<Form03>();
    ASSERT_TRUE(f);
    f->activate();
    QCoreApplication::processEvents();
    f->show();
    f->Text15->setText("nitra");
    f->Command9->click();
    klikni(f->MSFlexGrid1, 0);
    EXPECT_EQ(o.polozka(22), "804");
    EXPECT_EQ(o.polozka(23), "403");
    EXPECT_EQ(o.polozka(24), "NI");
    EXPECT_EQ(f->Text15->text(), "Nitra");
    EXPECT_EQ(f->Text12->text(), "Nitra");
    EXPECT_EQ(f->Text13->text(), "Nitra");
    EXPECT_EQ(f->Text14->text(), "Nitriansky");
    // Another name typed by hand leaves the items as last taken.
    f->Text15->setText("Zohor");
    // Storing takes the typed name into item 4, while items 22 and 24 keep the clicked territory's
    // values.
    f->uloz_tabulku_GP();
    EXPECT_EQ(o.polozka(4), "Zohor");
    EXPECT_EQ(o.polozka(22), "804");
    EXPECT_EQ(o.polozka(24), "NI");
}

TEST(Form21, Screenshot) {
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    // Skipped unless the environment variable names a folder; the window, with a search row
    // clicked, is saved there as form21.png.
    if (priecinok.isEmpty()) GTEST_SKIP() << "TARVIX_SNIMKY not set";
    Okno o;
    o.polozka(36) = "5.3.2024";
    Form21& f = o.otvor();
    f.show();
    f.Text1->setText("n");
    f.Command1->click();
    klikni(f.MSFlexGrid1, 0);
    QCoreApplication::processEvents();
    f.grab().save(QDir(QString::fromLocal8Bit(priecinok)).filePath("form21.png"));
}
