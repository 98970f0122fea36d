#include "entry_kn/windows/form04.h"
#include "entry_kn/windows/form22.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"
#include "program/app_context.h"
#include "shell/windows/form01.h"
#include "support/test_context.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The main window and a statement of a type with `riadkov` KN rows.
struct Okno {
    explicit Okno(int16_t typ, int riadkov = 0) {
        Statement& v = t.ctx().vykaz;
        v.vymaz_vykaz();
        v.vykaz_typ = typ;
        v.kn.nastav_pocet(riadkov);
        for (int i = 1; i <= riadkov; ++i) {
            KnRiadok& k = v.kn[i];
            k.kn_lv = i % 3 == 1 ? QString::number(400 + i) : QString();
            k.kn_parcela_dot = QStringLiteral("%1/%2").arg(100 + i / 3).arg(i % 3 + 1);
            k.kn_diel = i % 3 == 1 ? QString() : QString::number(i % 3 + 1);
            k.kn_vymera_dot = QString::number(150 * i + 7);
            k.kn_druh_dot = t.ctx().kody.kod_nazvy_druhov_pozemkov[static_cast<size_t>(1 + i % 10)];
            k.kn_vyuzitie_dot = i % 4 == 0 ? QStringLiteral("18+15") : QStringLiteral("18");
            k.kn_parcela_nov = QStringLiteral("%1/%2").arg(100 + i / 3).arg(i % 3 + 11);
            k.kn_vymera_nov = QString::number(150 * i + 10);
            k.kn_druh_nov = t.ctx().kody.kod_nazvy_druhov_pozemkov[9];
            k.kn_vyuzitie_nov = QStringLiteral("22");
        }
        hlavne = &forms.get<Form01>();
        hlavne->Show();
        t.spravy.vymaz();
    }
    ~Okno() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Opens the input data from the main window and runs the activation.
    KnOkno& otvor() {
        hlavne->Command3_Click();
        KnOkno* f = forms.find<Form04>();
        if (!f) f = forms.find<Form22>();
        EXPECT_TRUE(f);
        f->activate();
        return *f;
    }
    TestContext t;
    FormRegistry forms{t.ctx()};
    Form01* hlavne = nullptr;
};

}  // namespace

TEST(KnOkno, EmptyStatementOpensWithOneHighlightedRow) {
    for (int16_t typ : {1, 2}) {
        Okno o(typ);
        KnOkno& f = o.otvor();
        const Statement& v = o.t.ctx().vykaz;
        EXPECT_EQ(v.kn.pocet(), 1);
        EXPECT_EQ(v.kn.aktualny, 1);
        EXPECT_EQ(f.MSFlexGrid1.Rows(), 3);
        EXPECT_EQ(f.MSFlexGrid1.CellBackColor(2, 0), o.t.ctx().nastavenia.nast_farba_tabulka);
        EXPECT_EQ(f.suma_dot->text(), QStringLiteral("  0"));
        EXPECT_EQ(f.suma_nov->text(), QStringLiteral("  0"));
        EXPECT_TRUE(f.Frame2->isHidden());
        for (QLineEdit* t : {f.Text1, f.Text2, f.Text3, f.Text4, f.Text5, f.Text8}) EXPECT_TRUE(t->text().isEmpty());
        EXPECT_EQ(f.Combo[1]->count(), 11);
        EXPECT_EQ(f.Combo[1]->currentIndex(), 10);  // the empty land type
        EXPECT_FALSE(f.vlozit_zaznam()->isEnabled());
        EXPECT_EQ(f.suma_dot->objectName(), typ == 1 ? QStringLiteral("Text11") : QStringLiteral("Text14"));
        EXPECT_EQ(f.vlozit_zaznam()->objectName(), typ == 1 ? QStringLiteral("Command4") : QStringLiteral("Command8"));
        EXPECT_TRUE(o.t.spravy.spravy().empty());
    }
}

TEST(KnOkno, CaptionsOfTheReturnButtonByType) {
    const struct {
        int16_t typ;
        const char* caption;
        const char* tip;
    } pripady[] = {
        {1, " &Návrat ", " Návrat do hlavného okna "},
        {3, "P&rávny stav", " Pokračovať údajmi právneho stavu "},
        {7, "P&rávny stav", " Pokračovať údajmi právneho stavu "},
        {2, "&Návrat", " Návrat do hlavného okna programu "},
        {4, "Stav p&rávny", " Zobrazenie údajov právneho stavu "},
    };
    for (const auto& c : pripady) {
        Okno o(c.typ);
        KnOkno& f = o.otvor();
        EXPECT_EQ(f.Command[1]->text(), QString::fromUtf8(c.caption)) << c.typ;
        EXPECT_EQ(f.Command[1]->toolTip(), QString::fromUtf8(c.tip)) << c.typ;
    }
}

TEST(KnOkno, Form04RefillPausesTwiceFor2500RowsAndCountsThemInTheTooltip) {
    Okno o(1, 2500);
    KnOkno& f = o.otvor();
    int pauzy = 0;
    const auto povodna = f.pauza_obnovy;
    f.pauza_obnovy = [&] {
        ++pauzy;
        povodna();
    };
    f.obnova_tabulky();
    EXPECT_EQ(pauzy, 2);
    EXPECT_EQ(f.MSFlexGrid1_view->toolTip(), QStringLiteral("Počet riadkov : 2500"));
    EXPECT_EQ(f.MSFlexGrid1.Rows(), 2502);
}

TEST(KnOkno, GridClickLoadsTheRowAndEnablesInsertBelowTheLast) {
    for (int16_t typ : {1, 2}) {
        Okno o(typ, 5);
        KnOkno& f = o.otvor();
        EXPECT_EQ(f.Text2->text(), QStringLiteral("101/3"));  // the last row
        f.MSFlexGrid1.setRow(3);
        f.MSFlexGrid1_Click();
        EXPECT_EQ(o.t.ctx().vykaz.kn.aktualny, 2);
        EXPECT_EQ(f.Text2->text(), QStringLiteral("100/3"));
        EXPECT_EQ(f.Text8->text(), QStringLiteral("3"));
        EXPECT_EQ(f.MSFlexGrid1.CellBackColor(3, 4), o.t.ctx().nastavenia.nast_farba_tabulka);
        EXPECT_EQ(f.MSFlexGrid1.CellBackColor(6, 4), -1);
        EXPECT_TRUE(f.vlozit_zaznam()->isEnabled());
        f.MSFlexGrid1.setRow(6);
        f.MSFlexGrid1_Click();
        EXPECT_FALSE(f.vlozit_zaznam()->isEnabled());
        EXPECT_EQ(f.Combo[5]->currentText(), QString());
        f.MSFlexGrid1.setRow(5);  // row 4: use and building code split
        f.MSFlexGrid1_Click();
        EXPECT_EQ(f.Combo[2]->currentText(), QStringLiteral("18"));
        EXPECT_EQ(f.Combo[5]->currentText(), QStringLiteral("15"));
    }
}

TEST(KnOkno, EnterInTheFormerParcelAndEntryToTheNewParcelByTwin) {
    for (int16_t typ : {1, 2}) {
        Okno o(typ);
        KnOkno& f = o.otvor();
        f.Text2->setText(QStringLiteral(" 55/2 "));
        QTest::keyClick(f.Text2, Qt::Key_Return);
        EXPECT_EQ(f.Text4->text(), typ == 1 ? QStringLiteral("55/2") : QString());
        // Form22 fills an empty new parcel on entry when the new area is not 0.
        f.Text4->clear();
        f.Text5->setText(QStringLiteral("10"));
        QFocusEvent vstup(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(f.Text4, &vstup);
        EXPECT_EQ(f.Text4->text(), typ == 1 ? QString() : QStringLiteral(" 55/2 "));
        // Enter in an empty new parcel number empties the new half.
        f.Text4->setText(QStringLiteral(" "));
        QTest::keyClick(f.Text4, Qt::Key_Return);
        EXPECT_TRUE(f.Text5->text().isEmpty());
        EXPECT_EQ(f.Combo[3]->currentIndex(), -1);
    }
}

TEST(KnOkno, LeavingFieldsAppliesTheirRulesAndWarnsOfDuplicates) {
    struct Pripad {
        int16_t typ;
        QLineEdit* KnOkno::*pole;
        const char* text;
        const char* diel;
        const char* sprava;  // empty: none
    };
    // Rows: 1 "100/2" no digit, new "100/12"; 2 "100/3" digit 3; 3 (current) "101/1" digit 1.
    const Pripad pripady[] = {
        {1, &KnOkno::Text8, "100/2", "", " Duplicitná parcela doterajšieho stavu ! "},
        {2, &KnOkno::Text8, "100/2", "", "Duplicitná parcela doterajšieho stavu KN !"},
        {1, &KnOkno::Text8, "100/2", "2", ""},
        {2, &KnOkno::Text8, "101/1", "1", ""},  // the current row itself
        {1, &KnOkno::Text4, "100/12", "", "Duplicitná parcela nového stavu !"},
        {2, &KnOkno::Text4, "100/12", "", " Duplicitná parcela nového stavu !  "},
        {1, &KnOkno::Text4, "100/12", "0", ""},
        {2, &KnOkno::Text4, "100/12", "0", " Duplicitná parcela nového stavu !  "},
    };
    for (const Pripad& c : pripady) {
        Okno o(c.typ, 3);
        KnOkno& f = o.otvor();
        QLineEdit* pole = f.*c.pole;
        f.Text2->setText(QString::fromUtf8(c.text));
        f.Text4->setText(QString::fromUtf8(c.text));
        f.Text8->setText(QString::fromUtf8(c.diel));
        QFocusEvent von(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(pole, &von);
        const QString sprava = QString::fromUtf8(c.sprava);
        if (sprava.isEmpty()) {
            EXPECT_TRUE(o.t.spravy.spravy().empty()) << c.typ << c.text << c.diel;
        } else {
            ASSERT_EQ(o.t.spravy.spravy().size(), 1u) << c.typ;
            EXPECT_EQ(o.t.spravy.spravy()[0].text, sprava);
            EXPECT_EQ(o.t.spravy.spravy()[0].ikona, Ikona::Vykricnik);
            EXPECT_EQ(o.t.spravy.spravy()[0].titulok, QStringLiteral("Správa"));
        }
    }
}

TEST(KnOkno, FormerParcelRefusesTheSeparatorTypedPastedOrDropped) {
    Okno o(1);
    KnOkno& f = o.otvor();
    const QString sprava = QStringLiteral("Nepovolený znak ''|'' !");
    f.Text2->setText(QStringLiteral("12"));
    QTest::keyClick(f.Text2, '|');
    EXPECT_EQ(f.Text2->text(), QStringLiteral("12"));
    QGuiApplication::clipboard()->setText(QStringLiteral("3|4"));
    QTest::keyClick(f.Text2, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.Text2->text(), QStringLiteral("12"));
    QMimeData data;
    data.setText(QStringLiteral("5\n6"));
    QDragEnterEvent vstup(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.Text2, &vstup);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.Text2, &drop);
    EXPECT_EQ(f.Text2->text(), QStringLiteral("12"));
    ASSERT_EQ(o.t.spravy.spravy().size(), 3u) << o.t.spravy.texty().join(QStringLiteral(" # ")).toStdString();
    EXPECT_EQ(o.t.spravy.spravy()[0].text, sprava);
    EXPECT_EQ(o.t.spravy.spravy()[1].text, sprava);
    EXPECT_EQ(o.t.spravy.spravy()[2].text, QStringLiteral("Nepovolený znak ''\n'' !"));
    EXPECT_EQ(o.t.spravy.spravy()[0].ikona, Ikona::Informacia);
    EXPECT_EQ(o.t.spravy.spravy()[0].titulok, QStringLiteral("Správa"));
    // Clean text goes in.
    QGuiApplication::clipboard()->setText(QStringLiteral("/3"));
    f.Text2->end(false);
    QTest::keyClick(f.Text2, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(f.Text2, 'a');
    EXPECT_EQ(f.Text2->text(), QStringLiteral("12/3a"));
    EXPECT_EQ(o.t.spravy.spravy().size(), 3u);
}

TEST(KnOkno, ActivationFailureIsReportedAndTheProgramGoesOn) {
    for (int16_t typ : {1, 2}) {
        Okno o(typ, 2);
        o.t.ctx().vykaz.kn[1].kn_vymera_dot = QStringLiteral("9e18");
        o.t.ctx().vykaz.kn[2].kn_vymera_dot = QStringLiteral("9e18");
        KnOkno& f = o.otvor();
        ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
        EXPECT_EQ(o.t.spravy.spravy()[0].text, QStringLiteral(" KN stav (activate), vznikla chyba č.:  6 !!!"));
        EXPECT_EQ(o.t.spravy.spravy()[0].ikona, Ikona::Kriticka);
        EXPECT_TRUE(f.isVisible());
    }
}

TEST(KnOkno, MainWindowOpensTheTwinByTypeAndComesBackOnClose) {
    for (int16_t typ = 1; typ <= 7; ++typ) {
        Okno o(typ);
        KnOkno& f = o.otvor();
        const bool s_dielmi = typ == 2 || typ == 4 || typ == 5;
        EXPECT_EQ(f.objectName(), s_dielmi ? QStringLiteral("Form22") : QStringLiteral("Form04")) << typ;
        EXPECT_EQ(f.windowTitle(), s_dielmi ? QStringLiteral(" Tarvix : Stav KN  + dielovanie")
                                            : QStringLiteral(" Tarvix : Stav KN vstup údajov "));
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(o.hlavne->isVisible());
        f.Command[1]->click();
        // Until the legal-state window exists, the main window stands in for it.
        EXPECT_TRUE(o.hlavne->isVisible()) << typ;
        EXPECT_EQ(o.forms.find<Form04>(), nullptr);
        EXPECT_EQ(o.forms.find<Form22>(), nullptr);
        // The next opening loads the window afresh.
        KnOkno& znova = o.otvor();
        EXPECT_TRUE(znova.Frame1->isHidden());
    }
}

TEST(KnOkno, SampleOfTwentyRowsInBothTwins) {
    for (int16_t typ : {1, 2}) {
        Okno o(typ, 20);
        KnOkno& f = o.otvor();
        EXPECT_EQ(f.MSFlexGrid1.TextMatrix(1, 9), typ == 1 ? QStringLiteral("Druh.pozemku") : QStringLiteral("Druh pozemku"));
        EXPECT_EQ(f.Panel[6]->text(), typ == 1 ? QStringLiteral("Vstup údajov KN bez dielovania - max.11000 parciel")
                                               : QStringLiteral("Vstup údajov KN s dielovaním"));
        EXPECT_FALSE(f.Frame2->isHidden());  // new areas exceed the former by 3 a row
        EXPECT_EQ(f.rozdiel->text(), typ == 1 ? QStringLiteral("+  60") : QStringLiteral("+ 60"));
        // Pictures of both twins for the developer to look at.
        const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
        if (!priecinok.isEmpty()) {
            f.Text2->setFocus();
            QCoreApplication::processEvents();
            f.grab().save(QDir(QString::fromLocal8Bit(priecinok)).filePath(f.objectName() + QStringLiteral(".png")));
        }
    }
}
