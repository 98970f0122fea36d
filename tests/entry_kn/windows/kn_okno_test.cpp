#include "document/code_lists.h"
#include "document/statement_file.h"
#include "entry_kn/windows/form04.h"
#include "entry_kn/windows/form22.h"
#include "entry_legal/windows/form14.h"
#include "entry_legal/windows/form27.h"
#include "platform/colors.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"
#include "program/app_context.h"
#include "shell/windows/form01.h"
#include "support/ciselne_polia.h"
#include "support/klavesy.h"
#include "support/test_context.h"
#include "platform/ui/qt_services.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QDeadlineTimer>
#include <QTimer>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The code lists of the program folder: use codes of two land types and of
// built-up land, building codes (one with a leading blank, as read) and the
// full texts.
const QStringList kVyuzitie = {s("04001 Vinica"), s("04002 Vinica na svahu"), s("13001 Nádvorie"),
                               s("16    Dvor"), s("05001 Záhrada")};
const QStringList kStavby = {s(" 7  Rodinný dom"), s("10  Garáž"), s("18  Iná budova")};
const QStringList kPlneVyuzitie = {s("16    Nádvorie a dvor pri stavbe")};
const QStringList kPlneStavby = {s("07  1 bytový dom"), s("10  Garáž")};

// The main window and a statement of a type with `riadkov` KN rows.
struct Okno {
    explicit Okno(int16_t typ, int riadkov = 0) {
        // The lists of both settings are there; "Kody_DP.zqv" holds every line.
        // The windows start with the lists valid until 1.12.2009, whose use
        // codes are offered by land type.
        t.ctx().nastavenia.nast_kodydp_kody = false;
        zoznam(kSuborKodyIskn9, {kVyuzitie[0], kVyuzitie[1], kVyuzitie[2], kVyuzitie[4]});
        zoznam(kSuborKodyDp, kVyuzitie);
        zoznam(kSuborKodyIskn8, kStavby);
        zoznam(kSuborKodyStavby, kStavby);
        zoznam(kSuborKodyIskn1, kPlneVyuzitie);
        zoznam(kSuborKodyIskn4, kPlneStavby);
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
    void zoznam(const QString& meno, const QStringList& riadky) {
        subory::zapis_riadky(t.priecinok->cesta() + u'/' + meno, riadky);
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

// With the keyboard: the arrows move the grid's current row (from where the
// code put it) without loading it; Enter loads it as a click does.
TEST(KnOkno, ArrowsAndEnterChooseAGridRow) {
    for (int16_t typ : {1, 2}) {
        SCOPED_TRACE(typ);
        Okno o(typ, 5);
        KnOkno& f = o.otvor();
        QApplication::setActiveWindow(&f);
        f.MSFlexGrid1_view->setFocus();
        QApplication::processEvents();
        f.MSFlexGrid1.setRow(2);
        QTest::keyClick(f.MSFlexGrid1_view, Qt::Key_Down);
        EXPECT_EQ(f.MSFlexGrid1.Row(), 3);
        EXPECT_EQ(o.t.ctx().vykaz.kn.aktualny, 5);
        EXPECT_EQ(f.Text2->text(), QStringLiteral("101/3"));
        QTest::keyClick(f.MSFlexGrid1_view, Qt::Key_Return);
        EXPECT_EQ(o.t.ctx().vykaz.kn.aktualny, 2);
        EXPECT_EQ(f.Text2->text(), QStringLiteral("100/3"));
        EXPECT_EQ(f.Text8->text(), QStringLiteral("3"));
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

// Enter and Esc of the row fields, the code fields and the parts line, with
// the focus where the user has it: field, key, where the focus goes. No
// access key belongs to two buttons.
TEST(KnOkno, KeysOfTheRowFieldsFollowTheirTable) {
    const int E = Qt::Key_Return, X = Qt::Key_Escape;
    for (int16_t typ : {1, 2}) {
        SCOPED_TRACE(typ);
        Okno o(typ, 1);
        KnRiadok& r = o.t.ctx().vykaz.kn[1];
        r.kn_druh_dot = r.kn_druh_nov = o.t.ctx().kody.kod_nazvy_druhov_pozemkov[9];  // built-up land
        KnOkno& f = o.otvor();
        EXPECT_EQ(klavesy::dvojite_pristupove_klavesy(&f), QStringList{});
        klavesy::aktivuj(&f);
        auto* C = &f.Combo;
        // Leaving the land type opens the building code of built-up land.
        klavesy::over({
            {f.Text1, E, f.Text2},      {f.Text1, X, f.Text1},   {f.Text2, E, f.Text8},
            {f.Text2, X, f.Text1},      {f.Text8, E, f.Text3},   {f.Text8, X, f.Text2},
            {f.Text3, E, (*C)[1]},      {f.Text3, X, f.Text8},   {(*C)[1], E, (*C)[2]},
            {(*C)[1], X, f.Text3},      {(*C)[2], E, (*C)[5]},   {(*C)[2], X, (*C)[1]},
            {(*C)[5], X, (*C)[2]},      {f.Text4, E, f.Text5},   {f.Text5, E, (*C)[3]},
            {f.Text5, X, f.Text4},      {(*C)[3], E, (*C)[4]},   {(*C)[3], X, f.Text5},
            {(*C)[4], E, (*C)[6]},      {(*C)[4], X, (*C)[3]},   {(*C)[6], E, f.Command[2]},
            {(*C)[6], X, (*C)[4]},
        });
        if (typ == 1) {
            klavesy::over({{(*C)[5], E, f.Text4}, {f.Text4, X, (*C)[5]}});
        } else {
            // The parts line comes between the former codes and the new parcel.
            klavesy::over({
                {(*C)[5], E, f.Text9},       {f.Text4, X, f.Text9},      {f.Text9, E, f.Text4},
                {f.Text9, E, f.Text10, "7"}, {f.Text9, X, (*C)[2]},      {f.Text10, E, f.Text11},
                {f.Text10, X, f.Text9},      {f.Text11, E, f.Command[6]}, {f.Text11, X, f.Text10},
                {f.Command[6], X, f.Text11},
            });
            f.Text9->setEnabled(false);
            klavesy::over({{(*C)[2], E, (*C)[5]}, {(*C)[5], E, f.Text4}, {f.Text10, X, f.Command[6]}});
        }
        // Without a former parcel the part digit goes on to the new parcel.
        f.Text2->clear();
        klavesy::over({{f.Text8, E, f.Text4}});
        EXPECT_TRUE(o.t.spravy.spravy().empty()) << o.t.spravy.texty().join(u'\n').toStdString();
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

TEST(KnOkno, AreaFieldsRefuseWhatTheyCannotHoldTypedPastedOrSaved) {
    for (int16_t typ : {1, 2}) {
        SCOPED_TRACE(typ);
        Okno o(typ, 2);
        KnOkno& f = o.otvor();
        Statement& v = o.t.ctx().vykaz;
        auto uloz = [&f] { f.Command[2]->click(); };
        ciselne_polia::over_pole_vymery(o.t.spravy, f.Text3, s("Výmera doterajšieho stavu"), uloz,
                                        [&v] { return v.kn[2].kn_vymera_dot; });
        ciselne_polia::over_pole_vymery(o.t.spravy, f.Text5, s("Výmera nového stavu"), uloz,
                                        [&v] { return v.kn[2].kn_vymera_nov; });
        if (typ != 2) continue;
        // The area of a part, saved by "Uložiť diel".
        f.Text9->setText(s("3"));
        f.Text10->setText(v.kn[2].kn_parcela_nov);
        f.Text11->setText(s("40"));
        ciselne_polia::over_pole_vymery(
            o.t.spravy, f.Text11, s("Výmera dielu"), [&f] { f.Command[6]->click(); },
            [&v] { return QString::number(v.diely.pocet()); });
        // The part number and the part digit take digits only.
        for (QLineEdit* t : {f.Text9, f.Text8}) {
            o.t.spravy.vymaz();
            t->clear();
            QTest::keyClicks(t, s("x"));
            EXPECT_EQ(t->text(), QString());
            EXPECT_EQ(o.t.spravy.texty().size(), 1);
        }
    }
}

TEST(KnOkno, ClosingWithARowTypedButNotSavedAsksWhatToDo) {
    const QString otazka = s("Záznam nie je uložený.\r\nUložiť ho pred zatvorením okna ?");
    const struct {
        const char* vymera;  // typed into the former area of row 2 (stored 307)
        Odpoved odpoved;
        bool zatvorene;
        const char* ulozene;
        const char* sprava_ulozenia;  // after the question, "Áno" refused
    } pripady[] = {
        {"999", Odpoved::Yes, true, "999", nullptr},
        {"999", Odpoved::No, true, "307", nullptr},
        {"999", Odpoved::Cancel, false, "307", nullptr},
        {"-1", Odpoved::Yes, false, "307", "Výmera doterajšieho stavu: záporná hodnota nie je povolená !"},
    };
    for (int16_t typ : {1, 2}) {
        for (const auto& c : pripady) {
            for (bool navrat : {true, false}) {
                SCOPED_TRACE(std::to_string(typ) + " " + c.vymera + " " + std::to_string(static_cast<int>(c.odpoved)) +
                             (navrat ? " return" : " close box"));
                Okno o(typ, 2);
                KnOkno& f = o.otvor();
                Statement& v = o.t.ctx().vykaz;
                f.Text3->setText(s(c.vymera));
                o.t.spravy.odpovedz(c.odpoved);
                if (navrat) f.Command[1]->click();
                else f.close();
                QStringList texty{otazka};
                if (c.sprava_ulozenia) texty << s(c.sprava_ulozenia);
                EXPECT_EQ(o.t.spravy.texty(), texty);
                EXPECT_EQ(o.t.spravy.spravy()[0].tlacidla, Tlacidla::YesNoCancel);
                EXPECT_EQ(o.t.spravy.spravy()[0].ikona, Ikona::Otaznik);
                EXPECT_EQ(o.t.spravy.spravy()[0].titulok, s("Správa"));
                EXPECT_EQ(v.kn[2].kn_vymera_dot, s(c.ulozene));
                const bool otvorene = o.forms.find<Form04>() || o.forms.find<Form22>();
                EXPECT_EQ(otvorene, !c.zatvorene);
                EXPECT_EQ(o.hlavne->isVisible(), c.zatvorene);
            }
        }
        // Nothing typed since the row was loaded or saved: no question.
        Okno o(typ, 2);
        KnOkno& f = o.otvor();
        f.Text3->setText(s("555"));
        f.Command[2]->click();
        f.Command[1]->click();
        EXPECT_TRUE(o.t.spravy.texty().isEmpty()) << o.t.spravy.texty().join(u'|').toStdString();
        EXPECT_EQ(o.t.ctx().vykaz.kn[2].kn_vymera_dot, s("555"));
    }
}

// Taking another row of the grid while the row's fields hold typing not
// saved asks first: "Áno" saves the row through its checks and takes the
// clicked one, "Nie" drops the typing and takes it, "Zrušiť" and a refused
// save stay on the row with the typing. What the program filled in asks
// nothing.
TEST(KnOkno, TakingAnotherRowWithARowTypedButNotSavedAsks) {
    const QString otazka = s("Záznam nie je uložený.\r\nUložiť ho pred výberom iného záznamu ?");
    const struct {
        const char* vymera;  // typed into the former area of row 2 (stored 307)
        Odpoved odpoved;
        int aktualny;        // the row then current
        const char* ulozene;
        const char* sprava_ulozenia;  // after the question, "Áno" refused
    } pripady[] = {
        {"999", Odpoved::Yes, 1, "999", nullptr},
        {"999", Odpoved::No, 1, "307", nullptr},
        {"999", Odpoved::Cancel, 2, "307", nullptr},
        {"-1", Odpoved::Yes, 2, "307", "Výmera doterajšieho stavu: záporná hodnota nie je povolená !"},
    };
    for (int16_t typ : {1, 2}) {
        for (const auto& c : pripady) {
            SCOPED_TRACE(std::to_string(typ) + " " + c.vymera + " " + std::to_string(static_cast<int>(c.odpoved)));
            Okno o(typ, 2);
            KnOkno& f = o.otvor();
            Statement& v = o.t.ctx().vykaz;
            f.Text3->setText(s(c.vymera));
            o.t.spravy.odpovedz(c.odpoved);
            f.MSFlexGrid1.setRow(2);
            f.MSFlexGrid1_Click();
            QStringList texty{otazka};
            if (c.sprava_ulozenia) texty << s(c.sprava_ulozenia);
            EXPECT_EQ(o.t.spravy.texty(), texty);
            EXPECT_EQ(o.t.spravy.spravy()[0].tlacidla, Tlacidla::YesNoCancel);
            EXPECT_EQ(v.kn[2].kn_vymera_dot, s(c.ulozene));
            EXPECT_EQ(v.kn.aktualny, c.aktualny);
            EXPECT_EQ(f.Text3->text(), c.aktualny == 1 ? s("157") : s(c.vymera));
            EXPECT_EQ(f.MSFlexGrid1.Row(), c.aktualny + 1);
        }
        // Fields as loaded, or as the program fills them on entering: no
        // question, and the clicked row is taken.
        Okno o(typ, 2);
        o.t.ctx().vykaz.kn[2].kn_druh_nov.clear();
        if (typ == 2) o.t.ctx().vykaz.kn[2].kn_parcela_nov.clear();
        KnOkno& f = o.otvor();
        QFocusEvent dnu(QEvent::FocusIn, Qt::TabFocusReason);
        for (QWidget* w : {static_cast<QWidget*>(f.Text4), static_cast<QWidget*>(f.Combo[3])})
            QCoreApplication::sendEvent(w, &dnu);
        EXPECT_EQ(f.Text4->text(), typ == 2 ? s("100/3") : s("100/13"));  // Form22 proposes the former parcel
        EXPECT_EQ(f.Combo[3]->currentIndex(), 0);
        f.MSFlexGrid1.setRow(2);
        f.MSFlexGrid1_Click();
        EXPECT_TRUE(o.t.spravy.texty().isEmpty()) << o.t.spravy.texty().join(u'|').toStdString();
        EXPECT_EQ(o.t.ctx().vykaz.kn.aktualny, 1);
    }
}

TEST(KnOkno, NewRowOnAFreshStatementLeavesNoEmptyRow) {
    for (int16_t typ : {1, 2}) {
        SCOPED_TRACE(typ);
        // Typed and saved: the one row is the new row.
        Okno o(typ);
        KnOkno& f = o.otvor();
        Statement& v = o.t.ctx().vykaz;
        f.Command[3]->click();
        EXPECT_EQ(v.kn.pocet(), 1);
        f.Text4->setText(s("12"));
        f.Text5->setText(s("100"));
        f.Combo[3]->setCurrentIndex(2);
        f.Command[2]->click();
        f.Command[1]->click();
        ASSERT_EQ(v.kn.pocet(), 1);
        EXPECT_EQ(v.kn[1].kn_parcela_nov, s("12"));
        EXPECT_TRUE(o.t.spravy.texty().isEmpty()) << o.t.spravy.texty().join(u'|').toStdString();
        // Left without a row: the statement has none.
        Okno prazdne(typ);
        KnOkno& g = prazdne.otvor();
        g.Command[3]->click();
        g.close();
        EXPECT_EQ(prazdne.t.ctx().vykaz.kn.pocet(), 0);
    }
}

// Saved while the window shows a new row still empty (appended, or the one
// row of a fresh statement): the file holds the rows entered, and opened
// again it gives the rows and totals the window shows.
TEST(KnOkno, SavingWithTheWindowOpenWritesTheRowsEntered) {
    for (int16_t typ : {1, 2}) {
        for (int riadkov : {3, 0}) {
            SCOPED_TRACE(std::to_string(typ) + " " + std::to_string(riadkov));
            Okno o(typ, riadkov);
            KnOkno& f = o.otvor();
            Statement& v = o.t.ctx().vykaz;
            if (riadkov > 0) f.Command[3]->click();
            ASSERT_EQ(v.kn.pocet(), riadkov + 1);
            const QString suma_dot = f.suma_dot->text();
            const QString cesta = o.t.cesta(s("okno.ZQ"));
            o.t.dialogy.odpovedz(QVariant(cesta));
            v.zmena();
            f.ulozit_subor()->click();
            EXPECT_FALSE(v.vykaz_zmeneny);
            EXPECT_EQ(v.kn.pocet(), riadkov + 1);  // the window's row stays to be filled
            TestContext znova;
            ASSERT_TRUE(nacitaj_vykaz_zo_suboru(cesta, znova.ctx()));
            const Statement& n = znova.ctx().vykaz;
            ASSERT_EQ(n.kn.pocet(), riadkov);
            double spolu = 0;
            for (int i = 1; i <= riadkov; ++i) {
                EXPECT_EQ(n.kn[i], v.kn[i]) << i;
                spolu += n.kn[i].kn_vymera_dot.toDouble();
            }
            EXPECT_EQ(rt::Val(suma_dot), spolu);
        }
    }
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
        // Types with a legal state go on to the legal-state window (type 7 through
        // the selection of parcels), which comes back to the main window.
        if (typ == 7) {
            Form27* vyber = o.forms.find<Form27>();
            ASSERT_TRUE(vyber);
            EXPECT_TRUE(vyber->isVisible());
            EXPECT_EQ(o.forms.find<Form14>(), nullptr);
            vyber->Unload();
        }
        const bool pravny_stav = typ == 3 || typ == 4 || typ == 6 || typ == 7;
        Form14* ps = o.forms.find<Form14>();
        EXPECT_EQ(ps != nullptr, pravny_stav) << typ;
        if (ps) {
            EXPECT_TRUE(ps->isVisible());
            EXPECT_FALSE(o.hlavne->isVisible());
            ps->Unload();
        }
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

// The grid widens its columns to their texts (an area of eight digits here);
// the window grows so that the grid shows them all without scrolling
// sideways, its frame still on the screen of 1366 by 768.
TEST(KnOkno, GridShowsAllItsColumnsWithoutScrollingSideways) {
    for (int16_t typ : {1, 2}) {
        SCOPED_TRACE(typ);
        Okno o(typ, 20);
        o.t.ctx().vykaz.kn[20].kn_vymera_dot = QStringLiteral("10000000");
        KnOkno& f = o.otvor();
        QCoreApplication::processEvents();
        EXPECT_EQ(f.MSFlexGrid1_view->horizontalScrollBar()->maximum(), 0);
        EXPECT_TRUE(f.screen()->availableGeometry().contains(f.frameGeometry()));
        // The row buttons keep to the grid's right edge.
        EXPECT_EQ(f.MSFlexGrid1_view->geometry().right() - f.Command[1]->geometry().right(), typ == 1 ? 5 : 6);
    }
}

namespace {

QStringList polozky(const QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
}
// The focus entering or leaving a field as the user moves it.
void vstup(QWidget* w) {
    QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &e);
}
void von(QWidget* w) {
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &e);
}
void klik(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// The picture of the window for the developer to look at.
void snimka(QWidget& f, const QString& meno) {
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    if (priecinok.isEmpty()) return;
    QCoreApplication::processEvents();
    f.grab().save(QDir(QString::fromLocal8Bit(priecinok)).filePath(meno + QStringLiteral(".png")));
}

// Full-text images of the twins: former use, former building, new use, new building.
struct ObrazkyTextu {
    int dot_vyuz, dot_stav, nov_vyuz, nov_stav;
};
ObrazkyTextu obrazky(const KnOkno& f) {
    return f.profil.je_form04() ? ObrazkyTextu{5, 6, 1, 2} : ObrazkyTextu{6, 5, 2, 1};
}

}  // namespace

TEST(KnOkno, UseListFollowsTheLandTypeAndTheSettingTakesEffectAtTheNextLoad) {
    for (int16_t typ : {1, 2}) {
        SCOPED_TRACE(typ);
        Okno o(typ);
        KnOkno* f = &o.otvor();
        EXPECT_TRUE(o.t.spravy.spravy().empty()) << o.t.spravy.texty().join(u'#').toStdString();
        EXPECT_EQ(polozky(f->Combo[5]), kStavby);  // as read, blanks kept
        EXPECT_EQ(polozky(f->Combo[6]), kStavby);
        f->Combo[1]->setCurrentIndex(2);  // vinica
        f->Combo[2]->setEditText(s("04002"));
        vstup(f->Combo[2]);
        EXPECT_EQ(polozky(f->Combo[2]), (QStringList{kVyuzitie[0], kVyuzitie[1]}));
        EXPECT_EQ(f->Combo[2]->currentText(), s("04002"));
        EXPECT_FALSE(f->Combo[5]->isEnabled());
        // Built-up land: the building field opens, the former list ends with "s.č.".
        f->Combo[1]->setCurrentIndex(8);
        vstup(f->Combo[2]);
        EXPECT_EQ(polozky(f->Combo[2]), (QStringList{kVyuzitie[2], s("s.č.")}));
        EXPECT_TRUE(f->Combo[5]->isEnabled());
        f->Combo[3]->setCurrentIndex(8);
        vstup(f->Combo[4]);
        EXPECT_EQ(polozky(f->Combo[4]), QStringList{kVyuzitie[2]});
        EXPECT_TRUE(f->Combo[6]->isEnabled());
        // Another land type empties and closes the building field on entry.
        f->Combo[5]->setEditText(s("10"));
        f->Combo[1]->setCurrentIndex(3);  // záhrada
        vstup(f->Combo[2]);
        EXPECT_EQ(f->Combo[5]->currentText(), QString());
        EXPECT_FALSE(f->Combo[5]->isEnabled());
        // Leaving the land type empties the use list and keeps its text trimmed.
        f->Combo[2]->setEditText(s(" 05001 "));
        von(f->Combo[1]);
        EXPECT_EQ(f->Combo[2]->count(), 0);
        EXPECT_EQ(f->Combo[2]->currentText(), s("05001"));
        EXPECT_TRUE(o.t.spravy.spravy().empty());

        // The setting: every line of the list read at the load, whatever the
        // land type; the other list comes with the next load.
        o.t.ctx().nastavenia.nast_kodydp_kody = true;
        f->Combo[1]->setCurrentIndex(2);
        vstup(f->Combo[2]);
        EXPECT_EQ(polozky(f->Combo[2]), (QStringList{kVyuzitie[0], kVyuzitie[1], kVyuzitie[2], kVyuzitie[4], s("s.č.")}).mid(0, 4));
        // The fields typed here are not to be saved.
        o.t.spravy.odpovedz(Odpoved::No);
        f->Command[1]->click();
        f = &o.otvor();
        f->Combo[1]->setCurrentIndex(2);
        vstup(f->Combo[2]);
        EXPECT_EQ(polozky(f->Combo[2]), kVyuzitie);
    }
}

// A fresh program: the settings of an empty store choose the lists valid
// from 1.12.2009, and the shipped lists offer their 39 use codes for every
// land type and their 23 building codes.
TEST(KnOkno, FreshProgramOffersTheShippedCodes) {
    Okno o(1);
    for (const QString& m : {kSuborKodyDp, kSuborKodyStavby, kSuborKodyIskn9, kSuborKodyIskn8, kSuborKodyIskn1,
                             kSuborKodyIskn4})
        ASSERT_TRUE(QFile::remove(o.t.priecinok->cesta() + u'/' + m));
    o.t.dopln_data();
    o.t.ctx().nastavenia.nacitaj(*o.t.store);
    ASSERT_TRUE(o.t.ctx().nastavenia.nast_kodydp_kody);
    KnOkno& f = o.otvor();
    EXPECT_TRUE(o.t.spravy.spravy().empty()) << o.t.spravy.texty().join(u'#').toStdString();
    EXPECT_EQ(f.Combo[5]->count(), 23);
    EXPECT_EQ(f.kody.kod_plne_dp.size(), 39);
    EXPECT_EQ(f.kody.kod_plne_stavby.size(), 23);
    for (int d = 0; d < 10; ++d) {
        SCOPED_TRACE(d);
        f.Combo[1]->setCurrentIndex(d);
        vstup(f.Combo[2]);
        const QStringList p = polozky(f.Combo[2]);
        EXPECT_EQ(p.size(), d == 8 ? 40 : 39);  // built-up land adds "s.č."
        EXPECT_EQ(p.value(0), s("1     * Pozemok pre rastlinnú výrobu"));
        EXPECT_EQ(p.value(38), s("99    * Využívaný podľa druhu pozemku"));
    }
}

TEST(KnOkno, LandTypeIsAskedForByTwinAndHalf) {
    struct Pripad {
        int16_t typ;
        bool nov;
        const char* sprava;
    } pripady[] = {
        {1, false, " Vyberte druh pozemku ! "},
        {1, true, " Zadajte druh pozemku k parcele nového stavu."},
        {2, false, " Vyberte druh pozemku ! "},
        {2, true, " Vyberte druh pozemku."},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.sprava);
        Okno o(p.typ);
        KnOkno& f = o.otvor();
        QComboBox* druh = f.Combo[p.nov ? 3 : 1];
        (p.nov ? f.Text4 : f.Text2)->setText(s("12"));
        druh->setCurrentIndex(10);  // the empty item
        von(druh);
        // Entering the use field without a land type.
        vstup(f.Combo[p.nov ? 4 : 2]);
        // Entering an empty land type of a row with a parcel number chooses the first.
        druh->setCurrentIndex(-1);
        vstup(druh);
        EXPECT_EQ(druh->currentIndex(), 0);
        EXPECT_EQ(f.Panel[5]->text(), s("0"));
        ASSERT_EQ(o.t.spravy.spravy().size(), 2u);
        EXPECT_EQ(o.t.spravy.spravy()[0].text, s(p.sprava));
        EXPECT_EQ(o.t.spravy.spravy()[0].ikona, Ikona::Vykricnik);
        EXPECT_EQ(o.t.spravy.spravy()[1].text, s("Vyberte druh pozemku."));
        EXPECT_EQ(o.t.spravy.spravy()[1].ikona, Ikona::Informacia);
        EXPECT_EQ(o.t.spravy.spravy()[1].titulok, s("Správa"));
    }
}

TEST(KnOkno, MissingAndLongListsAreReportedOnceAndTheWindowOpens) {
    Okno o(2);
    QStringList dlhy;
    for (int i = 1; i <= 91; ++i) dlhy << QStringLiteral("04%1 Vinica").arg(i, 3, 10, QChar(u'0'));
    o.zoznam(kSuborKodyIskn9, dlhy);
    const QString priecinok = o.t.priecinok->cesta() + u'/';
    ASSERT_TRUE(QFile::remove(priecinok + kSuborKodyIskn1));
    KnOkno& f = o.otvor();
    ASSERT_EQ(o.t.spravy.spravy().size(), 2u) << o.t.spravy.texty().join(u'#').toStdString();
    EXPECT_EQ(o.t.spravy.spravy()[0].text,
              s("Súbor  '' ") + priecinok + s("Kody_ISKN_9.zqv ''  má viac ako 90 riadkov, načítaných bolo prvých 90."));
    EXPECT_EQ(o.t.spravy.spravy()[0].ikona, Ikona::Vykricnik);
    EXPECT_EQ(o.t.spravy.spravy()[1].text, s("Súbor  '' ") + priecinok + s("Kody_ISKN_1.zqv ''  nebol nájdený !!!"));
    EXPECT_EQ(o.t.spravy.spravy()[1].ikona, Ikona::Kriticka);
    EXPECT_EQ(f.kody.kod_zoznam_dp.size(), 90);
    EXPECT_EQ(f.kody.kod_plne_stavby, kPlneStavby);  // read after the missing list
    EXPECT_TRUE(f.isVisible());
}

TEST(KnOkno, CodeFieldsRefusePlusAndLimitOnlyTyping) {
    struct Pripad {
        int16_t typ;
        int combo;  // 0: the house-number box
        const char* sprava;
    } pripady[] = {
        {1, 2, "Nepovolený znak ''+'' !"},   {1, 4, "Nepovolený znak ''+'' !"},
        {1, 5, "Nepovolený znak '' + ''. "}, {1, 6, "Nepovolený znak '' + ''. "},
        {1, 0, "Nepovolený znak ''+'' !"},   {2, 2, "Nepovolený znak ''+'' !"},
        {2, 4, "Znak  ''+'' nie je povolený !"}, {2, 5, "Nepovolený znak '' + ''. "},
        {2, 6, "Nepovolený znak '' + ''. "}, {2, 0, "Nepovolený znak ''+'' !"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::to_string(p.typ) + " " + std::to_string(p.combo));
        Okno o(p.typ);
        KnOkno& f = o.otvor();
        QWidget* w = p.combo ? static_cast<QWidget*>(f.Combo[static_cast<size_t>(p.combo)]) : f.supisne_cislo_pole;
        w->setEnabled(true);
        QTest::keyClicks(w, s("1+2"));
        const QString text = p.combo ? f.Combo[static_cast<size_t>(p.combo)]->currentText() : f.supisne_cislo_pole->text();
        EXPECT_EQ(text, s("12"));
        // Pasted text with "+" is refused whole, "|" keeps its own message.
        QGuiApplication::clipboard()->setText(s("3+4"));
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(w, '|');
        ASSERT_EQ(o.t.spravy.spravy().size(), 3u);
        EXPECT_EQ(o.t.spravy.spravy()[0].text, s(p.sprava));
        EXPECT_EQ(o.t.spravy.spravy()[1].text, s(p.sprava));
        EXPECT_EQ(o.t.spravy.spravy()[2].text, s("Nepovolený znak ''|'' !"));
        EXPECT_EQ(o.t.spravy.spravy()[0].ikona, Ikona::Informacia);
        EXPECT_EQ(o.t.spravy.spravy()[0].titulok, s("Správa"));
    }
    // Typing stops at 5 and 3 characters; a line chosen from the list is whole,
    // and panel 5 then counts below zero.
    for (int16_t typ : {1, 2}) {
        Okno o(typ);
        KnOkno& f = o.otvor();
        f.Combo[5]->setEnabled(true);
        QTest::keyClicks(f.Combo[2], s("1234567"));
        QTest::keyClicks(f.Combo[4], s("1234567"));
        QTest::keyClicks(f.Combo[5], s("12345"));
        EXPECT_EQ(f.Combo[2]->currentText(), s("12345"));
        EXPECT_EQ(f.Combo[4]->currentText(), s("12345"));
        EXPECT_EQ(f.Combo[5]->currentText(), s("123"));
        EXPECT_EQ(f.Panel[5]->text(), s("0"));
        f.Combo[5]->setCurrentIndex(1);
        EXPECT_EQ(f.Combo[5]->currentText(), kStavby[1]);
        EXPECT_EQ(f.Panel[5]->text(), s("-6"));
    }
}

TEST(KnOkno, HouseNumberAndFullTextFrames) {
    for (int16_t typ : {1, 2}) {
        SCOPED_TRACE(typ);
        Okno o(typ);
        KnOkno& f = o.otvor();
        const bool f04 = typ == 1;
        const ObrazkyTextu img = obrazky(f);
        f.Combo[1]->setCurrentIndex(8);
        vstup(f.Combo[2]);
        f.Combo[2]->setCurrentIndex(f.Combo[2]->count() - 1);  // "s.č."
        EXPECT_TRUE(f.Frame4->isVisible());
        EXPECT_EQ(f.Frame4->pos(), QPoint(twips_na_pixely(f04 ? 5160 : 4560), twips_na_pixely(f04 ? 5040 : 4440)));
        f.supisne_cislo_pole->setText(s(" 12 "));
        snimka(f, f.objectName() + s("_supisne_cislo"));
        // A building code matches by its value: "7" finds "07".
        f.Combo[5]->setEditText(s(" 7 "));
        klik(f.Image[img.dot_stav]);
        EXPECT_EQ(f.Combo[5]->currentText(), s("7"));
        EXPECT_TRUE(f.Frame3->isVisible());
        EXPECT_EQ(f.Frame3->pos(), QPoint(twips_na_pixely(120), twips_na_pixely(f04 ? 5040 : 4440)));
        EXPECT_EQ(f.plny_text->toPlainText(), kPlneStavby[0]);
        snimka(f, f.objectName() + s("_plny_text"));
        f.supisne_cislo_ok->click();
        EXPECT_FALSE(f.Frame4->isVisible());
        EXPECT_EQ(f.Combo[2]->currentText(), s("(s.č.12)"));
        // A house number is no use code.
        klik(f.Image[img.dot_vyuz]);
        EXPECT_EQ(f.plny_text->toPlainText(), s("Kód druhu pozemku nebol zadaný !"));
        f.Combo[4]->setEditText(s("16"));
        klik(f.Image[img.nov_vyuz]);
        EXPECT_EQ(f.plny_text->toPlainText(), kPlneVyuzitie[0]);
        EXPECT_EQ(f.Frame3->y(), twips_na_pixely(6600));
        f.Combo[6]->setEditText(s("71"));
        klik(f.Image[img.nov_stav]);
        EXPECT_EQ(f.plny_text->toPlainText(),
                  s("Zadaný kód nebol nájdený ! Opravte kód, alebo doplňte definíciu do zoznamu kódov ( Druhy pozemkov )."));
        klik(f.Frame3->findChild<QLabel*>(s("Image7")));
        EXPECT_FALSE(f.Frame3->isVisible());
        // "OK" with an empty box gives the form the save refuses.
        f.supisne_cislo_pole->clear();
        f.supisne_cislo_ok->click();
        EXPECT_EQ(f.Combo[2]->currentText(), s("(s.č.)"));
        EXPECT_TRUE(o.t.spravy.spravy().empty());
    }
}

TEST(KnOkno, ClipboardCopiesTheLandTypeWithItsCodes) {
    for (int16_t typ : {1, 2}) {
        SCOPED_TRACE(typ);
        Okno o(typ);
        KnOkno& f = o.otvor();
        const bool f04 = typ == 1;
        // Empty: the images say so; a take brings "orná pôda" and no codes.
        klik(f.Image[3]);
        klik(f.Image[4]);
        f.Combo[4]->setEditText(s("x"));
        f.schranka_tlacidlo(false, true)->click();
        EXPECT_EQ(f.Combo[3]->currentIndex(), 0);
        EXPECT_EQ(f.Combo[4]->currentText(), QString());
        ASSERT_EQ(o.t.spravy.spravy().size(), 2u);
        EXPECT_EQ(o.t.spravy.spravy()[0].text,
                  f04 ? s(" Nie je uložený žiadny druh pozemku. ") : s("Nie je uložený žiadny druh pozemku."));
        EXPECT_EQ(o.t.spravy.spravy()[1].text, s("Nie je uložený žiadny druh pozemku."));
        EXPECT_EQ(o.t.spravy.spravy()[0].titulok, s("Poznámkový blok"));
        EXPECT_EQ(o.t.spravy.spravy()[0].ikona, Ikona::Informacia);
        o.t.spravy.vymaz();

        f.Combo[1]->setCurrentIndex(8);
        f.Combo[2]->setEditText(s(" 16 "));
        f.Combo[5]->setEditText(s("10"));
        f.schranka_tlacidlo(true, false)->click();
        const QString popis = s("zastav. plocha  -  16  -  10");
        EXPECT_EQ(f.Image[3]->toolTip(), popis);
        EXPECT_EQ(f.Image[4]->toolTip(), popis);
        klik(f.Image[4]);
        ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
        EXPECT_EQ(o.t.spravy.spravy()[0].text, s("Uložený druh pozemku :\r\n") + popis);
        f.schranka_tlacidlo(false, true)->click();
        EXPECT_EQ(f.Combo[3]->currentIndex(), 8);
        EXPECT_EQ(f.Combo[4]->currentText(), s("16"));
        EXPECT_EQ(f.Combo[6]->currentText(), s("10"));
        EXPECT_EQ(f.focusWidget(), f04 ? static_cast<QWidget*>(f.Combo[4]) : f.Command[2]);

        // Taken into a row of another land type, Form04 applies its rules at
        // once: no building code outside built-up land.
        f.Combo[1]->setCurrentIndex(3);
        f.schranka_tlacidlo(true, false)->click();  // "záhrada  -  16  -  10"
        f.schranka_tlacidlo(false, false)->click();
        EXPECT_EQ(f.Combo[1]->currentIndex(), 3);
        EXPECT_EQ(f.Combo[5]->currentText(), QString());
        EXPECT_FALSE(f.Combo[5]->isEnabled());

        if (!f04) {
            // Form22's activation forgets the description, not the values.
            f.activate();
            EXPECT_EQ(f.Image[3]->toolTip(), QString());
            o.t.spravy.vymaz();
            klik(f.Image[3]);
            EXPECT_EQ(o.t.spravy.texty(), QStringList{s("Nie je uložený žiadny druh pozemku.")});
            f.schranka_tlacidlo(false, true)->click();
            EXPECT_EQ(f.Combo[3]->currentIndex(), 3);
            EXPECT_EQ(f.Combo[4]->currentText(), s("16"));
        }
    }
}

TEST(KnOkno, SaveButtonWritesTheRowOrPutsTheFocusOnTheFault) {
    struct Pripad {
        int16_t typ;
        const char* vymera_dot;
        const char* vyuzitie;  // Combo2
        const char* sprava;    // empty: written
        KnPole fokus;
    } pripady[] = {
        {1, "100", "16    Dvor", "", KnPole::Text2},
        {2, "100", "16    Dvor", "", KnPole::Text2},
        {1, "0", "16", " Zadajte výmeru parcely doterajšieho stavu. ", KnPole::Text3},
        {2, "0", "16", " Zadajte výmeru parcely doterajšieho stavu.", KnPole::Text3},
        {1, "100", "(s.č.)", "Zadajte súpisné číslo stavby v doterajšom stave !", KnPole::Text2},
        {2, "100", "abc", "Zadajte kód druhu pozemku v doterajšom stave KN !", KnPole::Combo2},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::to_string(p.typ) + " " + p.vyuzitie);
        // One row with data: the append makes row 2 (a table of one empty
        // row would take that row).
        Okno o(p.typ, 1);
        KnOkno& f = o.otvor();
        const bool f04 = p.typ == 1;
        Statement& v = o.t.ctx().vykaz;
        f.Command[3]->click();
        ASSERT_EQ(v.kn.pocet(), 2);
        f.Text2->setText(s("55"));
        f.Text3->setText(s(p.vymera_dot));
        f.Combo[1]->setCurrentIndex(8);
        f.Combo[2]->setEditText(s(p.vyuzitie));
        f.Combo[5]->setEditText(s("10  Garáž"));
        f.Text4->setText(s("56"));
        const bool zapise = p.sprava[0] == 0;
        f.Text5->setText(zapise ? s("0") : s("90"));
        f.Combo[3]->setCurrentIndex(8);
        f.Text2->setFocus();
        f.Command[2]->click();
        EXPECT_FALSE(v.vykaz_novy_zaznam);  // lowered whatever the checks say
        if (zapise) {
            // The new area 0 is refused after the former half; Form22 empties it.
            ASSERT_EQ(o.t.spravy.texty(), QStringList{s(" Zadajte výmeru parcely nového stavu. ")});
            EXPECT_EQ(f.Text5->text(), f04 ? s("0") : QString());
            EXPECT_EQ(f.focusWidget(), f.Text5);
            f.Text5->setText(s("90"));
            f.Command[2]->click();
            EXPECT_EQ(v.kn[2].kn_vyuzitie_dot, s("16+10"));
            EXPECT_EQ(v.kn[2].kn_vymera_nov, s("90"));
            EXPECT_EQ(f.MSFlexGrid1.TextMatrix(3, 5), s("16+10"));  // the grid is refilled
            // Form04 shows what was stored; Form22 keeps the code cut to its columns.
            EXPECT_EQ(f.Combo[2]->currentText(), f04 ? s("16") : s("16   "));
            EXPECT_EQ(f.Combo[5]->currentText(), f04 ? s("10") : s("10  Garáž"));
            EXPECT_EQ(f.focusWidget(), f.Command[3]);
            continue;
        }
        ASSERT_EQ(o.t.spravy.texty(), QStringList{s(p.sprava)});
        EXPECT_EQ(v.kn[2], KnRiadok{});
        EXPECT_EQ(f.focusWidget(), f.pole_fokusu(p.fokus));
    }
}

TEST(KnOkno, RowButtonsInsertDeleteAndMoveWholeRows) {
    for (int16_t typ : {1, 2}) {
        SCOPED_TRACE(typ);
        Okno o(typ, 5);
        KnOkno& f = o.otvor();
        Statement& v = o.t.ctx().vykaz;
        v.kn[4].vlast_kn[1] = s("Novák Ján");
        v.kn[4].kn_v_pravnom_stave = true;
        const KnRiadok stvrty = v.kn[4];
        f.MSFlexGrid1.setRow(4);  // row 3
        f.MSFlexGrid1_Click();
        f.vlozit_zaznam()->click();
        EXPECT_EQ(v.kn.pocet(), 6);
        EXPECT_EQ(v.kn.aktualny, 4);
        EXPECT_EQ(v.kn[5], stvrty);
        EXPECT_TRUE(f.Text2->text().isEmpty());
        EXPECT_EQ(f.focusWidget(), f.Text1);
        // Deleting the inserted row brings row 4 back and loads it.
        o.t.spravy.odpovedz(Odpoved::Yes);
        f.zrusit_zaznam()->click();
        EXPECT_EQ(o.t.spravy.texty(), QStringList{s("  Zrušiť zvolený  záznam  ? ")});
        EXPECT_EQ(v.kn.pocet(), 5);
        EXPECT_EQ(v.kn[4], stvrty);
        EXPECT_EQ(v.kn[6], KnRiadok{});
        EXPECT_EQ(f.Text2->text(), stvrty.kn_parcela_dot);
        EXPECT_EQ(f.focusWidget(), typ == 1 ? static_cast<QWidget*>(f.Command[3]) : f.Text1);
        // Down with the arrow: the whole row moves, insert follows the last row.
        v.vykaz_zmeneny = false;
        f.UpDown1->stepBy(-1);
        EXPECT_EQ(v.kn.aktualny, 5);
        EXPECT_EQ(v.kn[5], stvrty);
        EXPECT_TRUE(v.vykaz_zmeneny);
        EXPECT_FALSE(f.vlozit_zaznam()->isEnabled());
        EXPECT_EQ(f.UpDown1->value(), 0);
        EXPECT_EQ(f.focusWidget(), f.Command[1]);
        f.Text1->setFocus();
        f.UpDown1->stepBy(-1);
        ASSERT_EQ(o.t.spravy.spravy().size(), 2u);
        EXPECT_EQ(o.t.spravy.spravy()[1].text, s("Nemožno presunúť posledný záznam !"));
        EXPECT_EQ(o.t.spravy.spravy()[1].titulok, s("Tarvix"));
        EXPECT_EQ(o.t.spravy.spravy()[1].ikona, Ikona::Vykricnik);
        EXPECT_EQ(f.focusWidget(), f.Command[1]);
        f.UpDown1->stepBy(1);
        EXPECT_EQ(v.kn.aktualny, 4);
        EXPECT_EQ(v.kn[4], stvrty);
    }
}

TEST(KnOkno, EmptyRowsAtTheEndAreDroppedOnLeavingAndNeverARowWithData) {
    struct Pripad {
        int16_t typ;
        int pridania;
        bool posun_hore;  // the appended row moved up before the return
        int po_pridani, po_navrate;
    } pripady[] = {
        {1, 2, false, 4, 2},  // Form04 appends twice, leaving drops both
        {2, 2, false, 3, 2},  // Form22 ignores the second press
        {1, 1, true, 3, 3},   // a row with data at the end stays
        {2, 1, true, 3, 3},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::to_string(p.typ) + " " + std::to_string(p.pridania));
        Okno o(p.typ, 2);
        KnOkno& f = o.otvor();
        Statement& v = o.t.ctx().vykaz;
        const KnRiadok druhy = v.kn[2];
        f.Text2->setText(s("stary"));
        f.Combo[2]->setEditText(s("16"));
        o.t.spravy.odpovedz(Odpoved::No);  // the typing is dropped, not saved
        for (int i = 0; i < p.pridania; ++i) f.Command[3]->click();
        EXPECT_EQ(v.kn.pocet(), p.po_pridani);
        EXPECT_TRUE(v.vykaz_novy_zaznam);
        EXPECT_TRUE(f.Text2->text().isEmpty());
        EXPECT_TRUE(f.Combo[2]->currentText().isEmpty());
        EXPECT_EQ(f.Combo[1]->currentIndex(), -1);
        if (p.posun_hore) f.UpDown1->stepBy(1);
        f.Command[1]->click();
        EXPECT_EQ(v.kn.pocet(), p.po_navrate);
        EXPECT_FALSE(v.vykaz_novy_zaznam);
        if (p.posun_hore) {
            EXPECT_EQ(v.kn[3], druhy);
        }
    }
    // The close box drops the appended row too and lowers the flag.
    Okno o(1, 2);
    KnOkno& f = o.otvor();
    f.Command[3]->click();
    f.close();
    EXPECT_EQ(o.t.ctx().vykaz.kn.pocet(), 2);
    EXPECT_FALSE(o.t.ctx().vykaz.vykaz_novy_zaznam);
    EXPECT_TRUE(o.t.spravy.spravy().empty());
}

TEST(KnOkno, HalvesCopyAndEscOnTheRowButtons) {
    for (int16_t typ : {1, 2}) {
        SCOPED_TRACE(typ);
        Okno o(typ, 1);
        KnOkno& f = o.otvor();
        f.Combo[5]->setEditText(s("10"));
        f.Combo[6]->setEditText(s("18"));
        f.vymazat_dot()->click();
        for (QLineEdit* t : {f.Text1, f.Text2, f.Text3, f.Text8}) EXPECT_TRUE(t->text().isEmpty());
        EXPECT_EQ(f.Combo[1]->currentIndex(), -1);
        EXPECT_TRUE(f.Combo[5]->currentText().isEmpty());
        EXPECT_EQ(f.Text4->text(), s("100/12"));
        EXPECT_EQ(f.Combo[6]->currentText(), s("18"));
        EXPECT_EQ(f.focusWidget(), f.Command[2]);
        f.vymazat_nov()->click();
        for (QLineEdit* t : {f.Text4, f.Text5}) EXPECT_TRUE(t->text().isEmpty());
        EXPECT_EQ(f.Combo[3]->currentIndex(), -1);
        EXPECT_TRUE(f.Combo[4]->currentText().isEmpty());
        EXPECT_TRUE(f.Combo[6]->currentText().isEmpty());
        EXPECT_EQ(o.t.ctx().vykaz.kn[1].kn_parcela_dot, s("100/2"));  // the row waits for a save
        f.Text2->setText(s(" 7/1 "));
        f.prevziat_parcelu()->click();
        EXPECT_EQ(f.Text4->text(), s(" 7/1 "));
        EXPECT_EQ(f.focusWidget(), f.Text5);
        QTest::keyClick(f.Command[2], Qt::Key_Escape);
        EXPECT_EQ(f.focusWidget(), f.Combo[4]);
        f.Combo[6]->setEnabled(true);
        QTest::keyClick(f.Command[2], Qt::Key_Escape);
        EXPECT_EQ(f.focusWidget(), f.Combo[6]);
        QTest::keyClick(f.Command[3], Qt::Key_Escape);
        EXPECT_EQ(f.focusWidget(), f.Command[1]);
    }
}

TEST(KnOkno, SaveFileButtonAndQuickSaveKeyUseTheMainWindowsSave) {
    for (int16_t typ : {1, 2}) {
        SCOPED_TRACE(typ);
        Okno o(typ, 1);
        KnOkno& f = o.otvor();
        Statement& v = o.t.ctx().vykaz;
        const QString cesta = o.t.cesta(s("kn.ZQ"));
        o.t.dialogy.odpovedz(QVariant(cesta));
        v.zmena();
        f.ulozit_subor()->click();
        EXPECT_FALSE(v.vykaz_zmeneny);
        EXPECT_TRUE(QFile::exists(cesta));
        EXPECT_EQ(f.focusWidget(), f.Command[1]);
        EXPECT_EQ(f.ulozit_subor()->objectName(), typ == 1 ? s("Command11") : s("Command16"));
    }
    struct Pripad {
        int16_t povolenie;
        bool ctrl_s;
        Qt::Key kluc;
        Qt::KeyboardModifiers mod;
        bool tlacidlo;  // the main window's save button enabled
        bool ulozi;
    } pripady[] = {
        {1, false, Qt::Key_F2, Qt::ShiftModifier, true, true},
        {1, true, Qt::Key_S, Qt::ControlModifier, true, true},
        {1, true, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, true, false},
        {0, false, Qt::Key_F2, Qt::NoModifier, true, false},
        {1, false, Qt::Key_F2, Qt::NoModifier, false, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(QKeySequence(p.kluc | p.mod).toString().toStdString() + " " + std::to_string(p.povolenie));
        Okno o(1, 1);
        KnOkno& f = o.otvor();
        Statement& v = o.t.ctx().vykaz;
        const QString cesta = o.t.cesta(s("rychle.ZQ"));
        o.t.dialogy.odpovedz(QVariant(cesta));
        o.t.ctx().nastavenia.nast_ukladanie_povolenie = p.povolenie;
        o.t.ctx().nastavenia.nast_ukladanie_klavesa = p.ctrl_s;
        o.hlavne->Command[6]->setEnabled(p.tlacidlo);
        v.zmena();
        QTest::keyClick(f.Text1, p.kluc, p.mod);
        EXPECT_EQ(QFile::exists(cesta), p.ulozi);
        EXPECT_EQ(v.vykaz_zmeneny, !p.ulozi);
    }
}

// A field a check message sends the user back to takes the focus as Tab gives
// it in these windows (the caret after the last character), never with the
// caret at its start; a field left and a save refused by a check alike.
TEST(KnOkno, AFieldSentBackByACheckTakesTheFocusAsTabGivesIt) {
    struct Pripad {
        int16_t typ;
        QLineEdit* KnOkno::*pole;     // left with Tab
        QLineEdit* KnOkno::*spat;     // sent back to
        const char* parcela_dot;
        const char* parcela_nov;
    } pripady[] = {
        {1, &KnOkno::Text8, &KnOkno::Text2, "100/2", ""},
        {2, &KnOkno::Text8, &KnOkno::Text2, "100/2", ""},
        {1, &KnOkno::Text4, &KnOkno::Text4, "", "100/12"},
        {2, &KnOkno::Text4, &KnOkno::Text4, "", "100/12"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.typ << " " << p.parcela_dot << p.parcela_nov);
        Okno o(p.typ, 3);
        KnOkno& f = o.otvor();
        klavesy::aktivuj(&f);
        f.Text2->setText(QString::fromUtf8(p.parcela_dot));
        f.Text4->setText(QString::fromUtf8(p.parcela_nov));
        f.Text8->clear();
        QLineEdit* pole = f.*p.pole;
        QLineEdit* spat = f.*p.spat;
        pole->setFocus();
        QCoreApplication::processEvents();
        o.t.spravy.vymaz();
        klavesy::stlac(Qt::Key_Tab);
        ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(spat));
        const QString pred = spat->text();
        QTRY_VERIFY(spat->selectedText() == pred || spat->cursorPosition() == pred.size());
        klavesy::pis(QStringLiteral("7"));
        EXPECT_NE(spat->text(), QStringLiteral("7") + pred);
    }
}

// Keys typed on at normal speed after a refused character neither go into
// its message box nor close it: the box stays until a key pressed after a
// pause (or the mouse) answers it, and the field keeps what it took before
// the refused key.
TEST(KnOkno, KeysTypedOnAfterARefusedCharacterDoNotAnswerItsBox) {
    Okno o(1, 1);
    // The program's own message boxes, from the window's making on.
    QtMessageService spravy;
    MessageService* povodne = o.t.ctx().sluzby.spravy;
    o.t.ctx().sluzby.spravy = &spravy;
    KnOkno& f = o.otvor();
    klavesy::aktivuj(&f);
    f.Text3->setFocus();
    f.Text3->clear();
    QCoreApplication::processEvents();
    // The keys go to the window the window system gives them to: the active
    // one, or the box while it is open.
    auto klaves = [](int k, char z) {
        QWidget* ciel = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
        if (!ciel || !ciel->windowHandle()) return;
        if (z) QTest::keyClick(ciel->windowHandle(), z);
        else QTest::keyClick(ciel->windowHandle(), static_cast<Qt::Key>(k));
    };
    klaves(0, '1');
    klaves(0, '2');
    ASSERT_EQ(f.Text3->text(), QStringLiteral("12"));
    // Once the refused character's box is shown, the typing goes on at once
    // ("5" and Enter); then, after a pause as the user makes one (longer than
    // any between keys typed on), Enter answers the box.
    bool otvorena = false;
    bool zavreta_casom = false;
    QString v_poli;
    QTimer box_ukazany;
    QObject::connect(&box_ukazany, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        box_ukazany.stop();
        klaves(0, '5');
        klaves(Qt::Key_Return, 0);
        QCoreApplication::processEvents();
        // Both keys were handled: the box is still there, the field as it was.
        otvorena = box->isVisible() && QApplication::activeModalWidget() == box;
        v_poli = f.Text3->text();
        if (!otvorena) return;
        // Should the box not take keys again, or not the key after the
        // pause, it is closed so that the test fails instead of waiting.
        QTimer::singleShot(5000, box, [&zavreta_casom, box] {
            zavreta_casom = true;
            box->reject();
        });
        // The user's pause: until the box takes keys again, as it says.
        QTRY_VERIFY_WITH_TIMEOUT(QDeadlineTimer::current().deadline() >= box->property(kKlavesyOd).toLongLong(), 4000);
        otvorena = box->isVisible() && QApplication::activeModalWidget() == box;
        if (!otvorena) return;
        klaves(Qt::Key_Return, 0);
    });
    box_ukazany.start(0);
    // The refused character: the box is open until this returns.
    klaves(0, 'a');
    box_ukazany.stop();
    EXPECT_TRUE(otvorena);
    EXPECT_EQ(v_poli, QStringLiteral("12"));
    EXPECT_FALSE(zavreta_casom);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(f.Text3->text(), QStringLiteral("12"));
    o.t.ctx().sluzby.spravy = povodne;
}

// Enter that moves the focus to "Uložiť záznam" shows the button's focus
// frame, in a window where Tab was not pressed yet.
TEST(KnOkno, EnterOntoTheSaveButtonShowsItsFocusFrame) {
    Okno o(1, 1);
    KnOkno& f = o.otvor();
    klavesy::aktivuj(&f);
    f.Text4->setFocus();
    QCoreApplication::processEvents();
    f.Text4->clear();
    klavesy::stlac(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), f.Command[2]);
    QStyleOptionButton op;
    op.initFrom(f.Command[2]);
    EXPECT_TRUE(op.state & QStyle::State_KeyboardFocusChange);
}

// The rows grid entered by Tab stands on the row in the fields: Up takes the
// row above and Enter loads it.
TEST(KnOkno, TheRowsGridEnteredByTabStandsOnTheRowInTheFields) {
    Okno o(1, 5);
    KnOkno& f = o.otvor();
    klavesy::aktivuj(&f);
    ASSERT_EQ(o.t.ctx().vykaz.kn.aktualny, 5);
    f.MSFlexGrid1_view->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.MSFlexGrid1.Row(), 6);
    klavesy::stlac(Qt::Key_Up);
    EXPECT_EQ(f.MSFlexGrid1.Row(), 5);
    klavesy::stlac(Qt::Key_Return);
    EXPECT_EQ(o.t.ctx().vykaz.kn.aktualny, 4);
}
