/*
 * Tests the window that edits the boundary-marking text (Form39), which works in mode "G" on the
 * GP table item or in mode "Z" on the ZPMZ item. The Editor fixture creates a statement, puts a
 * distinct text in both items, opens the window in one mode and unloads every form when it ends.
 * The tests cover the default list of stabilisation kinds, building a text from the list, taking
 * the text over into the item, which closes the window, refusal of an over-long text, the report
 * of a failing list handler, adding and removing kinds, and opening the window from both tables.
 */
#include "document/gp_items.h"
#include "document/new_statement.h"
#include "gp_zpmz/boundary_marking.h"
#include "gp_zpmz/windows/form03.h"
#include "gp_zpmz/windows/form21.h"
#include "gp_zpmz/windows/form39.h"
#include "platform/files.h"
#include "platform/ui/grid_view.h"
#include "support/test_context.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The two items start with different texts and the changed flag starts false, so a test can see
// which item a take-over wrote and that the window raised the flag.
struct Editor {
    explicit Editor(const QString& typ = QStringLiteral("G")) {
        zaloz_vykaz(t.ctx(), 1);
        t.ctx().vykaz.gp_tabulka[gp_oznacenie_hranic] = QStringLiteral("pôvodné GP");
        t.ctx().vykaz.gp_tabulka[gp_zpmz_oznacenie_hranic] = QStringLiteral("pôvodné ZPMZ");
        t.ctx().vykaz.vykaz_zmeneny = false;
        f = &forms.get<Form39>();
        f->oznacenie_typ_tabulky = typ;
        f->activate();
        // Runs the events queued while the window was activated, so the tests see it fully set up.
        QCoreApplication::processEvents();
    }
    // Forms that close themselves are only deleted when DeferredDelete is delivered, so this runs
    // before the registry and the context are destroyed.
    ~Editor() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Selects a grid row and calls the click handler directly, and on request the double-click
    // handler too, instead of emitting the grid's signals.
    void klikni(int riadok, bool dvakrat = false) {
        Grid& g = f->zoznam().grid();
        g.setRow(riadok);
        f->FG1_Click();
        if (dvakrat) f->FG1_DblClick();
    }
    TestContext t;
    // Declared after t because its initializer reads t.ctx(), and members are built in declaration
    // order.
    FormRegistry forms{t.ctx()};
    Form39* f = nullptr;
};

}  // namespace

// Double-clicking row 2 adds "plotom " and row 7 adds "múrmi" with ", " between them, giving
// "plotom , múrmi". The blank at the end of the first kind is kept. Each press of Command5 then
// drops the last piece, leaving "plotom " and then an empty field.
TEST(Form39, FirstOpeningWritesTheUsualKindsAndComposesWithTheTrailingBlank) {
    Editor e;
    EXPECT_EQ(e.f->windowTitle(), QStringLiteral(" Tarvix : Označenie hraníc v prírode "));
    EXPECT_EQ(subory::citaj_riadky(e.t.ctx().priecinok().subor(gp::kSuborStabilizacie)), gp::predvolene_stabilizacie());
    EXPECT_EQ(e.f->zoznam().druhy(), gp::predvolene_stabilizacie());  // unsorted
    EXPECT_TRUE(e.f->Option1->isChecked());
    EXPECT_EQ(e.f->Command3->toolTip(), QStringLiteral(" Návrat do tabuľky GP s prevzatím údajov stabilizácie "));
    // Clearing the field first makes the composed text depend only on the two double-clicks.
    e.f->Text2->clear();
    e.klikni(2, true);  // "plotom "
    e.klikni(7, true);  // "múrmi"
    EXPECT_EQ(e.f->Text2->text(), QStringLiteral("plotom , múrmi"));
    e.f->Command5->click();
    EXPECT_EQ(e.f->Text2->text(), QStringLiteral("plotom "));
    e.f->Command5->click();
    EXPECT_EQ(e.f->Text2->text(), QString());
}

// Each case checks the item its mode writes, the other item left alone, the changed flag and that
// the window is gone.
TEST(Form39, TakeOverWritesOnlyTheItemOfItsMode) {
    struct Pripad {
        const char* typ;
        int zapisana, nedotknuta;
        const char* ostava;
    };
    const Pripad pripady[] = {{"G", gp_oznacenie_hranic, gp_zpmz_oznacenie_hranic, "pôvodné ZPMZ"},
                              {"Z", gp_zpmz_oznacenie_hranic, gp_oznacenie_hranic, "pôvodné GP"}};
    for (const Pripad& p : pripady) {
        Editor e(QString::fromLatin1(p.typ));
        e.f->Text2->setText(QStringLiteral("múrmi "));
        e.f->Command3->click();
        // The window is closed through deferred deletion, so find returns nullptr only once these
        // events are delivered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(e.t.ctx().vykaz.gp_tabulka[p.zapisana], QStringLiteral("múrmi ")) << p.typ;
        EXPECT_EQ(e.t.ctx().vykaz.gp_tabulka[p.nedotknuta], QString::fromUtf8(p.ostava)) << p.typ;
        EXPECT_TRUE(e.t.ctx().vykaz.vykaz_zmeneny);
        EXPECT_EQ(e.forms.find<Form39>(), nullptr);
    }
}

// A 200-character text gets the message box, the item keeps its old text and the window stays
// open.
TEST(Form39, OverLongTextIsNotTakenOver) {
    Editor e;
    e.f->Text2->setText(QString(200, u'W'));
    e.f->Command3->click();
    ASSERT_FALSE(e.t.spravy.spravy().empty());
    EXPECT_EQ(e.t.spravy.spravy().back().text, QStringLiteral("Zadaný text je dlhší ako celková povolená dĺžka textu !"));
    EXPECT_EQ(e.t.spravy.spravy().back().titulok, QStringLiteral("Správa"));
    EXPECT_EQ(e.t.ctx().vykaz.gp_tabulka[gp_oznacenie_hranic], QStringLiteral("pôvodné GP"));
    EXPECT_NE(e.forms.find<Form39>(), nullptr);
}

// A failure in a handler of the list is reported as one no handler caught,
// and the window goes on answering.
TEST(Form39, AFailureInAListHandlerIsReportedAndTheWindowStillAnswers) {
    Editor e;
    // Sends reports of failures that no handler caught to the test's message collector.
    e.forms.spravy_chyb = &e.t.spravy;
    Grid& g = e.f->zoznam().grid();
    ASSERT_GE(g.Rows(), 2);
    g.setRow(1);
    g.setCols(0);
    // Row 1 and column 0 are selected, and the signal is emitted so the call goes through the
    // connection. The expected result is one critical report with an OK button.
    Q_EMIT e.f->FG1->DblClick();
    ASSERT_EQ(e.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(e.t.spravy.spravy()[0],
              (Sprava{QStringLiteral("Vznikla chyba č. : 381"), QStringLiteral("Správa"), Tlacidla::OK, Ikona::Kriticka}));
    // A take-over after the failure still writes the item, which shows the window still answers.
    e.f->Text2->setText(QStringLiteral("múrmi "));
    e.f->Command3->click();
    EXPECT_EQ(e.t.ctx().vykaz.gp_tabulka[gp_oznacenie_hranic], QStringLiteral("múrmi "));
}

TEST(Form39, AddRemoveAndSortThroughTheButtons) {
    Editor e;
    const QString cesta = e.t.ctx().priecinok().subor(gp::kSuborStabilizacie);
    // A text of blanks counts as empty and is refused with one message.
    e.f->Text1->setText(QStringLiteral("   "));
    e.f->Command1->click();
    ASSERT_EQ(e.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(e.t.spravy.spravy()[0].text, QStringLiteral("  Nemožno uložiť prázdny záznam.  "));

    e.f->Option2->click();
    e.f->Text1->setText(QStringLiteral("betónom"));
    // After an add the input is cleared and the file is rewritten with 16 lines, in the same order
    // as the list shown. The new kind is the last line.
    e.f->Command1->click();
    EXPECT_EQ(e.f->Text1->text(), QString());
    const QStringList zapisane = subory::citaj_riadky(cesta);
    ASSERT_EQ(zapisane.size(), 16);
    EXPECT_EQ(zapisane, e.f->zoznam().druhy());
    EXPECT_EQ(zapisane.first(), QStringLiteral("v rozsahu hraníc parciel registra C KN kovovými rúrkami"));
    EXPECT_EQ(zapisane.last(), QStringLiteral("betónom"));

    // Two presses after one click: the clicked kind, then the one that moved
    // up; the row at the number is shown in the focus colour.
    const QString druhy = e.f->zoznam().druhy()[1];
    const QString treti = e.f->zoznam().druhy()[2];
    // Grid row 2 shows druhy()[1], so grid row r holds list entry r - 1. After the first removal,
    // druhy()[2] moves up into row 2 and the second press removes it, which takes the file from 16
    // to 14 lines.
    e.klikni(2);
    e.f->Command4->click();
    EXPECT_FALSE(e.f->zoznam().druhy().contains(druhy));
    EXPECT_EQ(e.f->zoznam().grid().TextMatrix(2, 0), treti);
    EXPECT_EQ(e.f->zoznam().grid().CellBackColor(2, 0), e.t.ctx().nastavenia.nast_farba_podklad);
    e.f->Command4->click();
    EXPECT_FALSE(e.f->zoznam().druhy().contains(treti));
    EXPECT_EQ(subory::citaj_riadky(cesta).size(), 14);
}

// Each table's button has to open the editor in the mode of that table and pass it the field's
// text. Taking over "plotom, múrmi" writes it back into both the field and the matching item.
TEST(Form39, InakOfBothTablesOpensTheEditorAndTheTakenTextShows) {
    struct Pripad {
        bool gp;
    };
    for (const Pripad p : {Pripad{true}, Pripad{false}}) {
        TestContext t;
        FormRegistry forms{t.ctx()};
        zaloz_vykaz(t.ctx(), 1);
        QLineEdit* pole = nullptr;
        QPushButton* inak = nullptr;
        Form* tabulka = nullptr;
        if (p.gp) {
            Form03& f = forms.get<Form03>();
            f.activate();
            pole = f.Text6;
            inak = f.Command5;
            tabulka = &f;
        } else {
            Form21& f = forms.get<Form21>();
            f.activate();
            pole = f.Text12;
            inak = f.Command7;
            tabulka = &f;
        }
        pole->setText(QStringLiteral("plotom"));
        ASSERT_TRUE(inak->isEnabled());
        QString typ, text;
        // The checks after the click need this lambda to have run, so it runs from the event loop
        // that the click starts while the editor is open. It reads the mode and the passed text,
        // appends to the text and takes it over.
        QTimer::singleShot(0, [&] {
            Form39* e = forms.find<Form39>();
            ASSERT_NE(e, nullptr);
            typ = e->oznacenie_typ_tabulky;
            text = e->Text2->text();
            e->Text2->setText(text + QStringLiteral(", múrmi"));
            e->Command3->click();
        });
        inak->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(typ, p.gp ? QStringLiteral("G") : QStringLiteral("Z"));
        EXPECT_EQ(text, QStringLiteral("plotom"));
        EXPECT_EQ(pole->text(), QStringLiteral("plotom, múrmi"));
        EXPECT_EQ(t.ctx().vykaz.gp_tabulka[p.gp ? gp_oznacenie_hranic : gp_zpmz_oznacenie_hranic],
                  QStringLiteral("plotom, múrmi"));
        (void)tabulka;
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Runs only when the environment variable read above names a folder. It saves a picture of the
// window with row 3 selected and a composed text.
TEST(Form39, Screenshot) {
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    if (priecinok.isEmpty()) GTEST_SKIP() << "TARVIX_SNIMKY not set";
    Editor e;
    e.f->show();
    e.klikni(3);
    e.f->Text2->setText(QStringLiteral("plotom , múrmi"));
    QCoreApplication::processEvents();
    e.f->grab().save(QDir(QString::fromLocal8Bit(priecinok)).filePath("form39.png"));
}
