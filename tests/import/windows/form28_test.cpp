/*
 * Checks the helper-functions hub Form28, opened by the main window's Command[10]: its tabs and
 * list of 25 samples, and loading a sample after the save question. It also covers the CSV, Kokeš
 * and GOK imports that replace the hub and return, the blank-form preview, and leaving by keys
 * alone. Hub keeps a registry over a test context and creates the main window at construction;
 * otvor clicks Command[10] and finds the hub. Closed windows leave the registry only after
 * deferred deletes are flushed, so tests flush them before checking find.
 */
#include "import/windows/form28.h"

#include "document/windows/form42.h"
#include "import/windows/form10.h"
#include "import/windows/form29.h"
#include "import/windows/form33.h"
#include "import/windows/form43.h"
#include "platform/ui/qt_services.h"
#include "printing/windows/form32.h"
#include "shell/windows/form01.h"
#include "support/sample_statement.h"
#include "support/klavesy.h"
#include "support/test_context.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// hlavne is initialized from forms, which works only because t and forms are declared before it.
struct Hub {
    Hub() : hlavne(forms.get<Form01>()) {}
    ~Hub() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Form28& otvor() {
        // activate is called after the click because the hub rebuilds its sample list on each
        // activation.
        hlavne.Command[10]->click();
        f = forms.find<Form28>();
        f->activate();
        return *f;
    }
    Statement& v() { return t.ctx().vykaz; }
    TestContext t;
    FormRegistry forms{t.ctx()};
    Form01& hlavne;
    Form28* f = nullptr;
};

}  // namespace

TEST(Form28, OpensFromTheMainWindowOnTheFormsTabAndReturns) {
    Hub o;
    ASSERT_TRUE(o.hlavne.Command[10]->isEnabled());
    o.hlavne.Show();
    Form28& f = o.otvor();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(o.hlavne.isVisible());
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Tarvix : Pomocné funkcie"));
    // The hub opens on the second tab, not the import tab at index 0.
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);
    EXPECT_EQ(f.SSTab1->tabText(0), QStringLiteral(" Import údajov ZQ "));
    ASSERT_EQ(f.List2->count(), 25);
    EXPECT_EQ(f.List2->item(24)->text(), QStringLiteral("Vzor25"));
    for (QPushButton* b : {f.Command1, f.Command2, f.Command5, f.Command6}) EXPECT_TRUE(b->isEnabled());
    // The list is rebuilt at every activation; the selection goes with it.
    f.List2->setCurrentRow(3);
    f.activate();
    EXPECT_EQ(f.List2->count(), 25);
    // After re-activation no item is current and selected, so an old choice cannot be loaded by
    // mistake.
    EXPECT_FALSE(f.List2->currentItem() && f.List2->currentItem()->isSelected());

    // Command4 is the return: the hub is deleted and the main window is shown again.
    f.Command4->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(o.forms.find<Form28>(), nullptr);
    EXPECT_TRUE(o.hlavne.isVisible());
    // An import window returning to the hub loads it again.
    zobraz_pomocne_funkcie(o.forms);
    ASSERT_NE(o.forms.find<Form28>(), nullptr);
    EXPECT_TRUE(o.forms.find<Form28>()->isVisible());
}

TEST(Form28, SampleLoadAsksFirstThenNeedsAChoice) {
    Hub o;
    o.t.dopln_data();
    Form28& f = o.otvor();
    o.v().vykaz_typ = 1;
    // Changed with type 1 and answered No: the save question comes first, then the no-choice
    // message, and the statement keeps type 1.
    o.v().vykaz_zmeneny = true;
    o.t.spravy.odpovedz(Odpoved::No);
    f.Command3->click();
    EXPECT_EQ(o.t.spravy.texty(), (QStringList{"Údaje výkazu výmer neboli uložené do súboru. Uložiť ?",
                                               "Vyberte jeden zo vzorov ZQ."}));
    EXPECT_EQ(o.v().vykaz_typ, 1);

    // The twelfth sample: untitled, its name kept, the hub stays open.
    o.t.spravy.vymaz();
    // A preset path, so its clearing by the sample load is visible.
    o.hlavne.nastav_text1(QStringLiteral("/DOMA/STARY.ZQ"));
    o.t.spravy.odpovedz(Odpoved::No);
    // Row 11 is Vzor12.
    f.List2->setCurrentRow(11);
    f.Command3->click();
    EXPECT_EQ(o.t.spravy.texty(), QStringList{"Údaje výkazu výmer neboli uložené do súboru. Uložiť ?"});
    EXPECT_EQ(o.v().vykaz_subor, QStringLiteral("Vzor12.zq"));
    EXPECT_TRUE(o.v().vykaz_cesta.isEmpty());
    EXPECT_TRUE(o.hlavne.Text1->text().isEmpty());
    EXPECT_FALSE(o.v().vykaz_zmeneny);
    EXPECT_TRUE(o.hlavne.Command[3]->isEnabled());
    EXPECT_TRUE(f.isVisible());
    // The hub stays open and no Form42 appears after a sample load.
    EXPECT_EQ(o.forms.find<Form42>(), nullptr);
}

TEST(Form28, CsvImportNeedsAStatementAndAsksNothing) {
    Hub o;
    Form28& f = o.otvor();
    // Type 0 stands for no statement: one critical message, and no save question even though the
    // statement is marked changed.
    o.v().vykaz_typ = 0;
    o.v().vykaz_zmeneny = true;
    f.Command5->click();
    ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(o.t.spravy.spravy()[0], (Sprava{QStringLiteral("Založte nový alebo načítajte jestvujúci výkaz výmer !"),
                                              kTitulokSprava, Tlacidla::OK, Ikona::Kriticka}));
    EXPECT_EQ(o.forms.find<Form29>(), nullptr);

    o.t.spravy.vymaz();
    // With a statement the CSV window opens at once and hides the hub.
    o.v().vykaz_typ = 2;
    f.Command5->click();
    EXPECT_TRUE(o.t.spravy.texty().isEmpty());
    Form29* csv = o.forms.find<Form29>();
    ASSERT_NE(csv, nullptr);
    EXPECT_TRUE(csv->isVisible());
    EXPECT_FALSE(f.isVisible());
    // Closing the import brings the hub back.
    csv->Command1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(o.forms.find<Form29>(), nullptr);
    EXPECT_TRUE(f.isVisible());
}

TEST(Form28, ImportWindowsOpenInPlaceOfTheHubAndReturn) {
    Hub o;
    Form28& f = o.otvor();
    // Kokeš needs a statement, after the save question.
    o.v().vykaz_typ = 0;
    o.v().vykaz_zmeneny = true;
    o.t.spravy.odpovedz(Odpoved::No);
    f.Command2->click();
    EXPECT_EQ(o.t.spravy.texty(), (QStringList{"Údaje jestvujúceho výkazu výmer neboli uložené do súboru. Uložiť ?",
                                               "Založte nový výkaz výmer !"}));
    EXPECT_EQ(o.forms.find<Form43>(), nullptr);
    EXPECT_TRUE(f.isVisible());

    // GOK for DOS without its conversion table gives up at once: the hub is back.
    o.t.spravy.vymaz();
    // Cleared, so no save question comes before the GOK window.
    o.v().vykaz_zmeneny = false;
    f.Command1->click();
    ASSERT_NE(o.forms.find<Form10>(), nullptr);
    EXPECT_FALSE(f.isVisible());
    // This folder has no conversion table, so activating Form10 reports it and returns to the hub
    // at once.
    o.forms.find<Form10>()->activate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(o.t.spravy.texty(),
              QStringList{"Súbor ' konverzia.gok ' nebol nájdený - funkcia ukončená."});
    EXPECT_EQ(o.forms.find<Form10>(), nullptr);
    EXPECT_TRUE(f.isVisible());

    // Kokeš with a statement, and its return to the hub.
    o.v().vykaz_typ = 1;
    f.Command2->click();
    Form43* kokes = o.forms.find<Form43>();
    ASSERT_NE(kokes, nullptr);
    EXPECT_TRUE(kokes->isVisible());
    EXPECT_FALSE(f.isVisible());
    kokes->Command2->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isVisible());

    // GOK 2.5 returns to the main window; the hub stays hidden.
    f.Command6->click();
    Form33* txv = o.forms.find<Form33>();
    ASSERT_NE(txv, nullptr);
    EXPECT_TRUE(txv->isVisible());
    EXPECT_FALSE(f.isVisible());
    txv->Command1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(o.hlavne.isVisible());
    // Either the hub is gone or it is hidden.
    EXPECT_FALSE(o.forms.find<Form28>() && o.forms.find<Form28>()->isVisible());
}

TEST(Form28, BlankFormGoesToThePreview) {
    Hub o;
    Form28& f = o.otvor();
    // With no form chosen: an information message and no preview.
    f.Command10->click();
    EXPECT_EQ(o.t.spravy.spravy().back(), (Sprava{QStringLiteral("Vyberte tlačivo ktoré chcete vytlačiť."),
                                                  kTitulokProgramu, Tlacidla::OK, Ikona::Informacia}));
    EXPECT_EQ(o.forms.find<Form32>(), nullptr);

    // Choosing option 5 already sets tlacivo_typ.
    f.Option1[5]->click();
    EXPECT_EQ(f.Option1[5]->text(), QStringLiteral("Tarvix  -  tlačivo &E"));
    EXPECT_EQ(o.t.ctx().program.tlacivo_typ, 5);
    bool modalne = false;
    // The preview is modal, so the click below blocks; this zero timer runs inside its event loop
    // to check modality and close it with Command6.
    QTimer::singleShot(0, [&] {
        Form32* p = o.forms.find<Form32>();
        ASSERT_NE(p, nullptr);
        modalne = p->je_modalne();
        p->Command6->click();
    });
    // Cleared, so only messages from the second click are checked.
    o.t.spravy.vymaz();
    f.Command10->click();
    EXPECT_TRUE(modalne);
    EXPECT_EQ(o.t.ctx().program.nahlad_typ, QStringLiteral("tlacivo"));
    EXPECT_EQ(o.t.ctx().program.tlacivo_typ, 5);
    EXPECT_TRUE(o.t.spravy.texty().isEmpty()) << o.t.spravy.texty().join(u'\n').toStdString();
}

TEST(Form28, Screenshots) {
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    if (priecinok.isEmpty()) GTEST_SKIP() << "TARVIX_SNIMKY not set";
    Hub o;
    Form28& f = o.otvor();
    f.show();
    // One image per tab, three in all.
    for (int i = 0; i < 3; ++i) {
        f.SSTab1->setCurrentIndex(i);
        QCoreApplication::processEvents();
        f.grab().save(QDir(QString::fromLocal8Bit(priecinok)).filePath(QStringLiteral("form28_%1.png").arg(i)));
    }
    // Any nonzero type lets the CSV window open.
    o.v().vykaz_typ = 3;
    f.Command5->click();
    Form29* csv = o.forms.find<Form29>();
    ASSERT_NE(csv, nullptr);
    csv->show();
    QCoreApplication::processEvents();
    csv->grab().save(QDir(QString::fromLocal8Bit(priecinok)).filePath(QStringLiteral("form29.png")));
}

// "Návrat" is reached by Tab from every page, and Esc presses it from any
// control: the window is left by keys alone. On every page Tab goes from the
// window's first control, the tab row, through every button the page shows
// and "Návrat", and back to the tab row.
TEST(Form28, ReturnIsReachedByTabOnEveryPageAndPressedByEsc) {
    Hub o;
    o.hlavne.Show();
    Form28& f = o.otvor();
    klavesy::aktivuj(&f);
    for (int strana = 0; strana < f.SSTab1->count(); ++strana) {
        SCOPED_TRACE(strana);
        f.SSTab1->setCurrentIndex(strana);
        QWidget* prvy = f.SSTab1->tabBar();
        prvy->setFocus();
        QCoreApplication::processEvents();
        QSet<QWidget*> navstivene;
        // At most 30 presses: a cycle that never reaches the tab row fails the check below instead
        // of looping forever.
        for (int i = 0; i < 30; ++i) {
            klavesy::stlac(Qt::Key_Tab);
            if (QApplication::focusWidget() == prvy) break;
            navstivene.insert(QApplication::focusWidget());
        }
        EXPECT_EQ(QApplication::focusWidget(), prvy);
        EXPECT_TRUE(navstivene.contains(f.Command4));
        QStringList vynechane;
        // Collects every visible, enabled button the cycle missed, by trimmed text, so a failure
        // names them.
        for (QPushButton* b : f.findChildren<QPushButton*>())
            if (b->isVisible() && b->isEnabled() && !navstivene.contains(b)) vynechane << b->text().trimmed();
        EXPECT_EQ(vynechane.join(QStringLiteral("; ")).toStdString(), "");
    }
    // Esc is sent from the list, not from a button, and still presses the return.
    f.List2->setFocus();
    klavesy::stlac(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(o.forms.find<Form28>(), nullptr);
    EXPECT_TRUE(o.hlavne.isVisible());
}

// The save question has only "Áno" and "Nie": Esc does not answer it. With
// the program's own message box, Esc leaves the question open and neither
// the sample is loaded nor the GOK 2.5 import opened; "Nie" then goes on.
TEST(Form28, EscDoesNotAnswerTheSaveQuestion) {
    // command picks the button by pointer to member; zacate tells whether its work happened.
    struct Pripad {
        const char* tlacidlo;
        QPushButton* Form28::*command;
        std::function<bool(Hub&)> zacate;  // whether the button did its work
    };
    const Pripad pripady[] = {
        {"sample", &Form28::Command3,
         [](Hub& o) { return o.v().vykaz_subor == QStringLiteral("Vzor03.zq"); }},
        {"GOK 2.5", &Form28::Command6,
         [](Hub& o) { return o.forms.find<Form33>() && o.forms.find<Form33>()->isVisible(); }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.tlacidlo);
        Hub o;
        o.t.dopln_data();
        o.hlavne.Show();
        Form28& f = o.otvor();
        klavesy::aktivuj(&f);
        f.SSTab1->setCurrentIndex(2);
        f.List2->setCurrentRow(2);
        o.v().vykaz_typ = 1;
        o.v().vykaz_zmeneny = true;
        // The real Qt service replaces the recorded one so an actual QMessageBox appears; it is
        // put back as soon as the click returns.
        QtMessageService spravy;
        MessageService* povodne = o.t.ctx().sluzby.spravy;
        o.t.ctx().sluzby.spravy = &spravy;
        QString otazka;
        bool otvorena = false;
        bool nie = false;
        bool zavreta_casom = false;
        // Runs inside the question box's modal loop, which the click below enters.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box && box->windowHandle());
            otazka = box->text();
            // A 10-second fallback closes the box so a failing case cannot hang; zavreta_casom
            // must stay false.
            QTimer::singleShot(10000, box, [&zavreta_casom, box] {
                zavreta_casom = true;
                box->done(0);
            });
            // Until the box takes keys, as it says.
            QTRY_VERIFY(QDeadlineTimer::current().deadline() >= box->property(kKlavesyOd).toLongLong());
            QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
            QCoreApplication::processEvents();
            // If Esc closed the box, nie stays false and the expectations below fail.
            otvorena = box->isVisible();
            if (!otvorena) return;
            // The button is found by its text, mnemonic included.
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QStringLiteral("&Nie")) {
                    nie = true;
                    b->click();
                }
        });
        (f.*p.command)->click();
        o.t.ctx().sluzby.spravy = povodne;
        EXPECT_EQ(otazka, QStringLiteral("Údaje výkazu výmer neboli uložené do súboru. Uložiť ?"));
        EXPECT_TRUE(otvorena);
        EXPECT_FALSE(zavreta_casom);
        // The button does its work once "Nie" answers, not before.
        EXPECT_TRUE(nie);
        // The work happens exactly when "Nie" was clicked.
        EXPECT_EQ(p.zacate(o), nie);
    }
}
