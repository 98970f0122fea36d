#include "document/gp_items.h"
#include "document/new_statement.h"
#include "gp_zpmz/new_state.h"
#include "gp_zpmz/windows/form21.h"
#include "gp_zpmz/windows/form30.h"
#include "platform/files.h"
#include "program/app_context.h"
#include "shell/windows/form01.h"
#include "support/klavesy.h"
#include "support/test_context.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The main window over a new GP statement; the ZPMZ table is opened by its
// button and the text pages by the table's button, with the clipboard faked.
struct Okno {
    explicit Okno(int16_t typ = 1) {
        zaloz_vykaz(t.ctx(), typ);
        hlavne = &forms.get<Form01>();
        hlavne->Show();
        t.spravy.vymaz();
    }
    ~Okno() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Form30& otvor() {
        hlavne->Command13_Click();
        tabulka = forms.find<Form21>();
        EXPECT_TRUE(tabulka);
        tabulka->activate();
        QCoreApplication::processEvents();
        tabulka->Command8->click();
        Form30* f = forms.find<Form30>();
        EXPECT_TRUE(f);
        f->nastav_schranku(&schranka);
        f->activate();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return *f;
    }
    QString& polozka(int i) { return t.ctx().vykaz.gp_tabulka[i]; }
    Statement& v() { return t.ctx().vykaz; }
    QString subor_textov() { return t.ctx().priecinok().subor(QStringLiteral("Texty_ZPMZ.zqv")); }
    TestContext t;
    FormRegistry forms{t.ctx()};
    PametovaSchranka schranka;
    Form01* hlavne = nullptr;
    Form21* tabulka = nullptr;
};

void fokus(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Types `text` into the box as its whole content and leaves it.
void napis_a_opusti(Form30& f, const QString& text) {
    fokus(f.Text1);
    f.Text1->setPlainText(text);
    fokus(f.Text2);
}

QString riadky(int n) {
    QStringList r;
    for (int i = 1; i <= n; ++i) r << QStringLiteral("riadok %1").arg(i);
    return r.join(u'\n');
}

}  // namespace

TEST(Form30, OpensFromTheZpmzTableWithItsItemsAndReturnStoresThem) {
    Okno o;
    o.polozka(58) = "Ing. Novák";
    Form30& f = o.otvor();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(o.tabulka->isVisible());
    // A new statement: nothing printed, today's date, the scale of 1 : 500.
    EXPECT_FALSE(f.Check1->isChecked());
    EXPECT_FALSE(f.Check4->isChecked());
    EXPECT_EQ(f.DTPicker1->date(), QDate(2026, 12, 12));
    EXPECT_EQ(f.Text2->text(), "Ing. Novák");
    EXPECT_EQ(f.Combo1->currentText(), "500");
    EXPECT_TRUE(f.Check3->isChecked());
    QStringList mierky;
    for (int i = 0; i < f.Combo1->count(); ++i) mierky << f.Combo1->itemText(i);
    EXPECT_EQ(mierky.join(u' '), "200 250 300 500 600 750 1000 1440 1500 2000 2500 2880");

    // The print boxes of the arrow and the caption set their records at the
    // click; the typed scale waits for the store.
    f.Check1->click();
    f.Check5->click();
    f.Check4->click();
    f.Combo1->setEditText("1000");
    EXPECT_EQ(o.v().gp_mierka_zpmz.tlac, 1);
    EXPECT_EQ(o.v().gp_severka_zpmz.tlac, 1);
    EXPECT_EQ(o.polozka(60), "500; 2150; 1470; 0;;");
    f.DTPicker1->setDate(QDate(2026, 3, 5));
    o.v().gp_severka_zpmz.x = 50;  // dragged off the sheet in the preview
    f.Command4->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(o.tabulka->isVisible());
    EXPECT_EQ(o.polozka(55), "1");
    EXPECT_EQ(o.polozka(56), "0");
    EXPECT_EQ(o.polozka(57), "5.3.2026");
    EXPECT_EQ(o.polozka(59), " 1; 200; 2150; 1250;;");
    EXPECT_EQ(o.polozka(60), "1000; 2150; 1470; 1;;");

    // Shown again, the window keeps its own state and refills from the items.
    f.Check3->setChecked(false);
    o.tabulka->Command8->click();
    f.activate();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.Check3->isChecked());
    EXPECT_TRUE(f.Check1->isChecked());
    EXPECT_EQ(f.Combo1->currentText(), "1000");
}

TEST(Form30, BoxLinesBecomeTheZpmzLinesWhenItIsLeft) {
    Okno o;
    Form30& f = o.otvor();
    f.show();
    struct Pripad {
        const char* nazov;
        QString text;
        QStringList ulozene;
    };
    const Pripad pripady[] = {
        {"empty box", QString(), {QString()}},
        {"line break at the end", "Meral: Novák\nPoznámka\n", {"Meral: Novák", "Poznámka", QString()}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazov);
        napis_a_opusti(f, p.text);
        EXPECT_EQ(o.v().zpmz_riadky, p.ulozene);
        // Shown again, the box holds the same text.
        f.activate();
        EXPECT_EQ(f.Text1->toPlainText(), p.text);
    }

    // One paragraph three box widths long is stored as the box wraps it.
    QString odsek;
    while (f.Text1->fontMetrics().horizontalAdvance(odsek) < 3 * f.Text1->viewport()->width())
        odsek += QStringLiteral("Hranica vedie po plote. ");
    napis_a_opusti(f, odsek);
    EXPECT_GE(o.v().zpmz_riadky.size(), 3);
    EXPECT_EQ(o.v().zpmz_riadky.join(QString()), odsek);
    EXPECT_EQ(static_cast<int>(o.v().zpmz_riadky.size()), f.Text1->document()->begin().layout()->lineCount());
}

TEST(Form30, StatusShowsTheCaretsLineAndPage) {
    Okno o;
    Form30& f = o.otvor();
    f.show();
    struct Pripad {
        int pocet, riadok;
        const char* panel5;
        const char* panel6;
    };
    for (const Pripad& p : {Pripad{40, 40, "40", " 1 /  1"}, Pripad{100, 41, "41", " 2 /  2"},
                            Pripad{101, 1, "1", " 1 /  3"}, Pripad{600, 600, "600", " 10 /  10"}}) {
        SCOPED_TRACE(p.pocet);
        fokus(f.Text1);
        f.Text1->setPlainText(riadky(p.pocet));
        QTextCursor c(f.Text1->document()->findBlockByNumber(p.riadok - 1));
        f.Text1->setTextCursor(c);
        QTest::keyClick(f.Text1, Qt::Key_Home);
        EXPECT_EQ(f.Panel5->text(), p.panel5);
        EXPECT_EQ(f.Panel6->text(), p.panel6);
        // A click on the same line shows the same.
        f.Panel6->clear();
        const QRect r = f.Text1->cursorRect();
        QTest::mouseClick(f.Text1->viewport(), Qt::LeftButton, {}, r.center());
        EXPECT_EQ(f.Panel6->text(), p.panel6);
    }
}

TEST(Form30, LeavingTheBoxWarnsOfUnprintedLinesAndRefusesMarkers) {
    Okno o;
    Form30& f = o.otvor();
    f.show();
    o.t.spravy.vymaz();
    napis_a_opusti(f, riadky(581));
    EXPECT_EQ(o.v().zpmz_pocet_riadkov(), 581);
    EXPECT_EQ(o.t.spravy.texty(),
              QStringList{"Text ZPMZ má viac ako 580 riadkov. Riadky nad 580 sa nevytlačia."});

    // A line that would read as a section marker is not stored; the return
    // waits until the text is mended.
    napis_a_opusti(f, "prvý\n#Tabulka GP koniec");
    QCoreApplication::processEvents();
    EXPECT_EQ(o.t.spravy.texty().last(), "Text nemôže byť značkou súboru výkazu výmer !");
    EXPECT_EQ(o.v().zpmz_pocet_riadkov(), 581);
    EXPECT_EQ(QApplication::focusWidget(), f.Text1);
    f.Command4->click();
    EXPECT_TRUE(f.isVisible());
    napis_a_opusti(f, "prvý\nTabulka GP koniec");
    f.Command4->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(o.v().zpmz_riadky, (QStringList{"prvý", "Tabulka GP koniec"}));
}

TEST(Form30, PredefinedTextsAndTheMoveButton) {
    Okno o;
    Form30& f = o.otvor();
    // No file yet: the warning, an empty list, the button moves up.
    EXPECT_EQ(o.t.spravy.texty(), QStringList{"Súbor obsahujúci zoznam predvolených textov nebol nájdený !"});
    EXPECT_EQ(f.List1->count(), 0);
    EXPECT_TRUE(f.presun_hore());
    for (const char* t : {"Prvý text  ", "", "Tretí"}) {
        f.Text3->setText(QString::fromUtf8(t));
        f.Command2->click();
    }
    EXPECT_TRUE(f.Text3->text().isEmpty());
    const QStringList zoznam{"Prvý text", "", "Tretí"};
    EXPECT_EQ(subory::citaj_riadky(o.subor_textov()), zoznam);
    EXPECT_EQ(f.List1->count(), 3);

    // A chosen text goes into the field and onto the clipboard.
    f.List1->setCurrentRow(2);
    EXPECT_EQ(f.Text3->text(), "Tretí");
    EXPECT_EQ(o.schranka.text(), "Tretí");

    // Moves reach the list at once and the file only with the next write.
    o.t.spravy.vymaz();
    f.List1->setCurrentRow(0);
    f.Command5->click();
    EXPECT_EQ(o.t.spravy.texty(), QStringList{"Nemožno presunúť prvý záznam."});
    f.List1->setCurrentRow(2);
    f.Command5->click();
    EXPECT_EQ(f.List1->item(1)->text(), "Tretí");
    EXPECT_EQ(f.List1->currentRow(), 1);
    EXPECT_EQ(subory::citaj_riadky(o.subor_textov()), zoznam);
    QTest::mousePress(f.Command5, Qt::RightButton);
    EXPECT_FALSE(f.presun_hore());
    EXPECT_EQ(f.Command5->toolTip(), "Presuň označený text o jednu pozíciu dole.");
    f.List1->setCurrentRow(2);
    o.t.spravy.vymaz();
    f.Command5->click();
    EXPECT_EQ(o.t.spravy.texty(), QStringList{"Nemožno presunúť posledný záznam."});

    // Remove without a choice tells so and writes the list as it stands.
    f.List1->clearSelection();
    o.t.spravy.vymaz();
    f.Command3->click();
    EXPECT_EQ(o.t.spravy.texty(), QStringList{"Neoznačili ste text ktorý treba odstrániť."});
    EXPECT_EQ(subory::citaj_riadky(o.subor_textov()), (QStringList{"Prvý text", "Tretí", ""}));
}

TEST(Form30, NewStateGoesToTheClipboardByTheStatementType) {
    Okno o(3);
    Statement& v = o.v();
    const char* riadky[][2] = {{"10/1", "Ján Malý"}, {"10/2", "detto"}, {"11", "Eva Veľká"}};
    for (const auto& r : riadky) {
        KnRiadok k;
        k.kn_parcela_nov = QString::fromUtf8(r[0]);
        k.vlast_kn[1] = k.vlast_lvc[1] = QString::fromUtf8(r[1]);
        v.kn.pridaj(k);
    }
    v.kn[3].vlast_kn[1] = QStringLiteral("Ján Malý");
    Form30& f = o.otvor();
    struct Pripad {
        int16_t vb_pod_domom;
        bool skracovat;
        const char* text;
    };
    for (const Pripad& p : {Pripad{1, true, "Nový stav : \r\n   10/1,2, 11  :  Ján Malý"},
                            Pripad{1, false, "Nový stav : \r\n   10/1, 10/2, 11  :  Ján Malý"},
                            Pripad{0, true, "Nový stav : \r\n   10/1,2  :  Ján Malý\r\n   11  :  Eva Veľká"}}) {
        SCOPED_TRACE(p.text);
        v.vykaz_parametre[1] = p.vb_pod_domom;
        f.Check3->setChecked(p.skracovat);
        o.t.spravy.vymaz();
        f.Command1->click();
        EXPECT_EQ(o.schranka.text(), QString::fromUtf8(p.text));
        EXPECT_EQ(o.t.spravy.texty(), QStringList{gp::sprava_novy_stav_v_schranke()});
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(f.Text1->textCursor().position(), f.Text1->document()->characterCount() - 1);

    o.schranka.nastav_text(QStringLiteral("predtým"));
    v.vykaz_typ = 9;
    o.t.spravy.vymaz();
    f.Command1->click();
    EXPECT_EQ(o.t.spravy.texty(), QStringList{"Neznámy typ výkazu výmer !"});
    EXPECT_EQ(o.schranka.text(), "predtým");
}

// A mouse move over the arrow picture at (x, y) of its units.
static void pohyb(QWidget* obrazok, double x, double y) {
    const QPointF p = QPointF(x, y) + QPointF(obrazok->contentsRect().topLeft());
    QMouseEvent e(QEvent::MouseMove, p, obrazok->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(obrazok, &e);
}

TEST(Form30, NorthArrowFollowsTheMouseOnlyWhenUnlocked) {
    Okno o;
    Form30& f = o.otvor();
    f.show();
    Statement& v = o.v();
    const QImage nova = f.Picture1->pixmap().toImage();
    pohyb(f.Picture1, 72, 20);
    EXPECT_EQ(v.gp_severka_zpmz.uhol, 200);
    EXPECT_TRUE(f.Text4->text().isEmpty());

    QTest::mouseClick(f.Picture1, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(f.Picture1->zamknuty());
    pohyb(f.Picture1, 120, 72);
    EXPECT_EQ(v.gp_severka_zpmz.uhol, 100);
    EXPECT_EQ(f.Text4->text(), "99");
    EXPECT_NE(f.Picture1->pixmap().toImage(), nova);
    pohyb(f.Picture1, 72, 20);
    EXPECT_EQ(v.gp_severka_zpmz.uhol, 200);
    EXPECT_EQ(f.Text4->text(), "0");
    // Drawn from the mouse, the letter stands 2 pixels higher than from the
    // stored angle; activation redraws from the record.
    const QImage za_mysou = f.Picture1->pixmap().toImage();
    f.activate();
    EXPECT_NE(f.Picture1->pixmap().toImage(), za_mysou);

    // The lock and the last angle shown stay while the window is hidden.
    f.Command4->click();
    o.tabulka->Command8->click();
    f.activate();
    EXPECT_FALSE(f.Picture1->zamknuty());
    EXPECT_EQ(f.Text4->text(), "0");

    // The angle field cannot take the focus.
    QCoreApplication::processEvents();
    fokus(f.Text4);
    EXPECT_EQ(QApplication::focusWidget(), f.Check4);
}

TEST(Form30, QuickSaveTakesTheLinesAndStoresOnlyWithItsKey) {
    Okno o;
    auto& s = o.t.ctx().nastavenia;
    s.nast_ukladanie_povolenie = 1;
    s.nast_ukladanie_klavesa = false;  // F2
    Form30& f = o.otvor();
    // The main window's save itself is tested with the main window; here
    // only what reaches it.
    std::vector<QStringList> ulozene;
    o.forms.rychle_ulozenie = [&](int, Qt::KeyboardModifiers) {
        ulozene.push_back(o.v().zpmz_riadky);
        return true;
    };
    f.show();
    fokus(f.Text1);
    f.Text1->setPlainText(QStringLiteral("nový text"));
    f.Text2->setText(QStringLiteral("podpis"));
    QTest::keyClick(f.Text1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(o.v().zpmz_riadky.isEmpty());
    EXPECT_TRUE(ulozene.empty());
    QTest::keyClick(f.Text1, Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(ulozene, (std::vector<QStringList>{{"nový text"}}));
    EXPECT_EQ(o.polozka(58), "podpis");
}

TEST(Form30, Screenshot) {
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    if (priecinok.isEmpty()) GTEST_SKIP() << "TARVIX_SNIMKY not set";
    Okno o;
    o.v().zpmz_riadky = QStringList{"Meranie vykonané GPS metódou RTK.", "Nové hranice sú označené kov.rúrkami.", ""};
    subory::zapis_riadky(o.subor_textov(), {"Hranice boli vytýčené.", "Nový stav : ", "Poznámka"});
    Form30& f = o.otvor();
    f.show();
    QCoreApplication::processEvents();
    f.grab().save(QDir(QString::fromLocal8Bit(priecinok)).filePath("form30.png"));
}

// Every access key of the ZPMZ windows belongs to one control, and the two
// check boxes of printing and shortening each answer their own.
TEST(Form30, AccessKeysAreDistinctAndTickTheirBoxes) {
    Okno o;
    Form30& f = o.otvor();
    EXPECT_EQ(klavesy::dvojite_pristupove_klavesy(o.tabulka), QStringList{});
    EXPECT_EQ(klavesy::dvojite_pristupove_klavesy(&f), QStringList{});
    klavesy::aktivuj(&f);
    struct Pripad {
        int klaves;
        QCheckBox* pole;
    };
    for (const Pripad& p : {Pripad{Qt::Key_A, f.Check2}, Pripad{Qt::Key_S, f.Check3}, Pripad{Qt::Key_T, f.Check1}}) {
        SCOPED_TRACE(p.pole->text().toStdString());
        const bool bolo = p.pole->isChecked();
        klavesy::stlac(p.klaves, Qt::AltModifier);
        QTRY_COMPARE(p.pole->isChecked(), !bolo);
    }
}
