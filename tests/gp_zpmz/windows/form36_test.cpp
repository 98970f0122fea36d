/*
 * Tests the purpose editor Form36 through the Editor fixture, which builds a type 1 statement with
 * three parcels, fills the four purpose items with "staré", writes the template file and opens the
 * editor with a fixed-width measurer. Tests click buttons or call the double-click handlers
 * directly, then check the composed lines, the messages gathered by the test context, the template
 * file and the GP table items. Each Command6 puts the parcel field into the next XXX marker of the
 * chosen template. Command9 takes the text over into the items and unloads the window, while
 * Command8 writes the templates and leaves the items as they were.
 */
#include "document/gp_items.h"
#include "document/new_statement.h"
#include "gp_zpmz/purpose.h"
#include "gp_zpmz/windows/form03.h"
#include "gp_zpmz/windows/form36.h"
#include "platform/files.h"
#include "support/test_context.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Every character 100 units wide: a line takes 33 characters.
double sto_na_znak(const QString& t, double) { return 100.0 * static_cast<double>(t.size()); }

// Opens the editor over a known statement and template file; the default templates give one with a
// single marker, one with none and one with two markers.
struct Editor {
    explicit Editor(const QStringList& sablony = {QStringLiteral("Oddelenie pozemkov parc. č. XXX"),
                                                  QStringLiteral("Zameranie stavby"), QStringLiteral("A XXX B XXX")}) {
        zaloz_vykaz(t.ctx(), 1);
        auto& kn = t.ctx().vykaz.kn;
        kn.nastav_pocet(3);
        const char* parcely[] = {"12/2", "12/1", "7"};
        for (int i = 1; i <= 3; ++i) {
            kn[i].kn_parcela_nov = QString::fromLatin1(parcely[i - 1]);
            kn[i].vlast_kn[1] = QStringLiteral("Novák Ján");
        }
        // The marker value shows whether leaving overwrote the purpose items: Command9 replaces or
        // empties them, Command8 keeps them.
        for (int i = gp_ucel1; i <= gp_ucel4; ++i) t.ctx().vykaz.gp_tabulka[i] = QStringLiteral("staré");
        subory::zapis_riadky(t.ctx().priecinok().subor(gp::kSuborSablonUcelu), sablony);
        f = &forms.get<Form36>();
        // With the fixed measurer, wrapping depends only on character counts, not on the fonts of
        // the test machine.
        f->nastav_merac(sto_na_znak);
        f->activate();
        QCoreApplication::processEvents();
    }
    // Any deletions posted by the unload are carried out here, while t and forms still exist;
    // members are destroyed only after this body.
    ~Editor() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Selects the row first, then calls the handler directly, so no real double click is needed.
    void dvojklik_sablony(int i) {
        f->List2->setCurrentRow(i);
        f->List2_DblClick();
    }
    // Text3 is indexed 1 to 4, one entry per line of the composed purpose.
    QStringList riadky() const {
        QStringList r;
        for (int i = 1; i <= 4; ++i) r << f->Text3[i]->text();
        return r;
    }
    QStringList sablony_v_subore() { return subory::citaj_riadky(t.ctx().priecinok().subor(gp::kSuborSablonUcelu)); }
    TestContext t;
    // Members are initialised in declaration order, so t must stay above forms, whose constructor
    // uses t.ctx().
    FormRegistry forms{t.ctx()};
    Form36* f = nullptr;
};

}  // namespace

TEST(Form36, ComposingThePurposeAndTakingItOver) {
    Editor e;
    EXPECT_EQ(e.f->windowTitle(), QStringLiteral(" Tarvix : Účel GP - editor"));
    ASSERT_EQ(e.f->List1->count(), 3);
    EXPECT_EQ(e.f->List1->item(0)->text(), QStringLiteral("12/1"));  // sorted
    EXPECT_EQ(e.f->List2->count(), 3);

    e.dvojklik_sablony(2);
    EXPECT_EQ(e.riadky(), QStringList({"A XXX B XXX", "", "", ""}));
    // Blank parcel numbers: the message and nothing changes.
    e.f->Text2->setText(QStringLiteral("  "));
    e.f->Command6->click();
    ASSERT_EQ(e.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(e.t.spravy.spravy()[0].text, gp::kZadajteParcely);
    EXPECT_EQ(e.f->text_ucelu(), QStringLiteral("A XXX B XXX"));

    e.f->Text2->clear();
    // Each double click appends the parcel at that row to the field, joined by ", ".
    for (int i = 0; i < 2; ++i) {
        e.f->List1->setCurrentRow(i);
        e.f->List1_DblClick();
    }
    EXPECT_EQ(e.f->Text2->text(), QStringLiteral("12/1, 12/2"));
    // The first XXX takes the field's text, and the field is cleared for the next marker.
    e.f->Command6->click();
    EXPECT_EQ(e.f->Text2->text(), QString());
    e.f->Command4->click();
    EXPECT_EQ(e.f->Text2->text(), QStringLiteral("12/1, 12/2, 7"));
    // Shortened form: 12/1 and 12/2 share the base 12 and become "12/1,2".
    e.f->Command5->click();
    EXPECT_EQ(e.f->Text2->text(), QStringLiteral("7, 12/1,2"));
    e.f->Command6->click();
    EXPECT_EQ(e.f->text_ucelu(), QStringLiteral("A 12/1, 12/2 B 7, 12/1,2"));
    e.t.spravy.vymaz();
    // Both markers are used, so a further substitution finds none.
    e.f->Text2->setText(QStringLiteral("9"));
    e.f->Command6->click();
    ASSERT_EQ(e.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(e.t.spravy.spravy()[0].text, gp::kNenajdenaZnacka);

    e.f->Command9->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto& t = e.t.ctx().vykaz.gp_tabulka;
    EXPECT_EQ(t[gp_ucel1], QStringLiteral("A 12/1, 12/2 B 7, 12/1,2"));
    // The 24-character text fits one line of 33 characters, so the other purpose items are
    // emptied.
    EXPECT_EQ(t[gp_ucel2], QString());
    EXPECT_EQ(e.forms.find<Form36>(), nullptr);
}

TEST(Form36, LeavingAtOnceEmptiesThePurposeAndTooLongTextKeepsFourLines) {
    {
        Editor e;
        e.f->Command9->click();
        for (int i = gp_ucel1; i <= gp_ucel4; ++i) EXPECT_EQ(e.t.ctx().vykaz.gp_tabulka[i], QString());
    }
    // Five 20-character words with spaces make 104 characters. Two words and a space need 41
    // characters, over the 33 of a line, so each line holds one word and the fifth word is dropped
    // with the message.
    const QString slovo = QString(20, u'w');
    QStringList slova;
    for (int i = 0; i < 5; ++i) slova << slovo;
    Editor e({slova.join(u' ')});
    e.dvojklik_sablony(0);
    ASSERT_EQ(e.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(e.t.spravy.spravy()[0].text, QStringLiteral("Dĺžka textu prekročila maximálnu povolenú dĺžku."));
    EXPECT_EQ(e.riadky(), QStringList({slovo, slovo, slovo, slovo}));
    // The lines cannot be typed into: the focus moves on.
    e.f->show();
    // Focusing a line moves the focus on to Command8, so the lines cannot be edited.
    e.f->Text3[2]->setFocus();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(e.f->Command8->hasFocus());
}

TEST(Form36, TemplatesAreKeptAddedRemovedMovedAndSavedOnLeaving) {
    Editor e;
    e.f->Text1->clear();
    // Adding with an empty field stores an empty template, and the spaces around "Nový XXX" are
    // trimmed away.
    e.f->Command3->click();  // an empty template line too
    e.f->Text1->setText(QStringLiteral("  Nový XXX  "));
    e.f->Command3->click();
    EXPECT_EQ(e.f->List2->count(), 5);
    EXPECT_EQ(e.f->List2->item(4)->text(), QStringLiteral("Nový XXX"));

    e.f->List2->setCurrentRow(-1);
    e.f->Command1->click();
    EXPECT_EQ(e.t.spravy.spravy().back().text, QStringLiteral("Označ text ktorý chceš zmazať !"));
    e.f->List2->setCurrentRow(1);
    // The answer is queued before the click, which asks for confirmation; No leaves all five
    // templates in place.
    e.t.spravy.odpovedz(Odpoved::No);
    e.f->Command1->click();
    EXPECT_EQ(e.t.spravy.spravy().back().text, QStringLiteral("Naozaj chceš odstrániť text   '' Zameranie stavby ''  ?"));
    EXPECT_EQ(e.f->List2->count(), 5);
    e.f->List2->setCurrentRow(1);
    e.t.spravy.odpovedz(Odpoved::Yes);
    e.f->Command1->click();
    EXPECT_EQ(e.f->List2->count(), 4);

    // Up by default; the right button turns the direction round.
    e.f->List2->setCurrentRow(3);
    e.f->Command7->click();
    EXPECT_EQ(e.f->List2->currentRow(), 2);
    EXPECT_EQ(e.f->List2->item(2)->text(), QStringLiteral("Nový XXX"));
    // A right press flips the direction to 0, meaning down, and updates the tooltip.
    QTest::mousePress(e.f->Command7, Qt::RightButton);
    EXPECT_EQ(e.f->smer_presunu(), 0);
    EXPECT_EQ(e.f->Command7->toolTip(), QStringLiteral("Presuň označený text o jednu pozíciu dole."));
    e.f->List2->setCurrentRow(3);
    e.f->Command7->click();
    EXPECT_EQ(e.t.spravy.spravy().back().text, QStringLiteral("Nemožno presunúť posledný záznam."));

    // Adding, removing and moving change only the list; the file still holds the three templates
    // the fixture wrote.
    EXPECT_EQ(e.sablony_v_subore().size(), 3);  // nothing written before leaving
    e.f->Command8->click();
    EXPECT_EQ(e.sablony_v_subore(), QStringList({"Oddelenie pozemkov parc. č. XXX", "A XXX B XXX", "Nový XXX", ""}));
    EXPECT_EQ(e.t.ctx().vykaz.gp_tabulka[gp_ucel1], QStringLiteral("staré"));
}

TEST(Form36, EditorOfTheGpTableOpensItAndTheLinesShow) {
    TestContext t;
    FormRegistry forms{t.ctx()};
    zaloz_vykaz(t.ctx(), 1);
    subory::zapis_riadky(t.ctx().priecinok().subor(gp::kSuborSablonUcelu), {"Zameranie stavby"});
    Form03& g = forms.get<Form03>();
    g.activate();
    ASSERT_TRUE(g.Command7->isEnabled());
    // The check of Text8 comes right after the click, so this zero-delay timer must fire while the
    // click is still running with the editor open. It takes over the only template.
    QTimer::singleShot(0, [&] {
        Form36* e = forms.find<Form36>();
        ASSERT_NE(e, nullptr);
        e->List2->setCurrentRow(0);
        e->List2_DblClick();
        e->Command9->click();
    });
    g.Command7->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(g.Text8->text(), QStringLiteral("Zameranie stavby"));
    forms.unload_all();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Form36, Screenshot) {
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    if (priecinok.isEmpty()) GTEST_SKIP() << "TARVIX_SNIMKY not set";
    Editor e;
    // Uses the print measurer in place of the fixed one, so the picture shows real wrapping.
    e.f->nastav_merac(gp::merac_tlace());
    e.f->show();
    e.dvojklik_sablony(0);
    e.f->Command4->click();
    e.f->Command5->click();
    e.f->Command6->click();
    QCoreApplication::processEvents();
    e.f->grab().save(QDir(QString::fromLocal8Bit(priecinok)).filePath("form36.png"));
}
