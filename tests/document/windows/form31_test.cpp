/*
 * Tests Form31, which edits two kinds of data. One is the KDP conversion table, lines "name|code"
 * shown in grid FG1 and held both in kSuborKdp and in ctx().kody.kod_konverzia_dp; the other is a
 * short code list shown in List1, read from a file that depends on the od_2009 setting and on
 * Option8. Okno writes files into the test context's folder, loads the conversion as at start,
 * opens the form and reads the files back, so each test compares the recorded messages with the
 * lines on disk. Command4 adds a table row and Command5 removes the clicked one; Command1 adds a
 * list code and Command3 removes one. Other tests cover refused writes of data cut at capacity,
 * the status-bar counter of free characters, closing, and where the focus goes on activation.
 */
#include "document/windows/form31.h"
#include "document/windows/form37.h"
#include "document/code_lists.h"
#include "platform/files.h"
#include "shell/windows/form01.h"
#include "support/test_context.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

const QString kChybaRozsahu = QStringLiteral(
    "Kód druhu pozemku mimo povolený rozsah ! \nPovolené druhy pozemkov : 2, 3, 4, 5, 6, 7, 10, 11, 13, 14 ");
const QString kZadajteDruh = QStringLiteral("Zadajte druh pozemku nového stavu (KN 2-14) !");

struct Okno {
    // The setting is stored before any form exists, so Form31 chooses its list file from it when
    // it opens.
    explicit Okno(bool od_2009 = false) { t.ctx().nastavenia.nast_kodydp_kody = od_2009; }
    ~Okno() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString cesta(const QString& meno) { return t.priecinok->cesta() + u'/' + meno; }
    void zapis(const QString& meno, const QStringList& riadky) { subory::zapis_riadky(cesta(meno), riadky); }
    QStringList citaj(const QString& meno) { return subory::citaj_riadky(cesta(meno)); }
    // KDP.zqv with these lines, read into memory as at start (and code lists
    // that are found).
    void kdp(const QStringList& riadky) {
        // The four code-list files are written empty, so only the conversion file holds data; it
        // is written before nacitaj_konverziu_dp reads it.
        for (const QString& s : {kSuborKodyDp, kSuborKodyIskn9, kSuborKodyStavby, kSuborKodyIskn8}) zapis(s, {});
        zapis(kSuborKdp, riadky);
        nacitaj_konverziu_dp(t.ctx());
    }
    Form31& otvor() {
        f = &forms.get<Form31>();
        f->Show();
        f->activate();
        return *f;
    }
    void klikni_riadok(int r) {
        // The row is set and the click handler called directly, as a mouse click on that row
        // would.
        f->FG1.setRow(r);
        f->FG1_Click();
    }
    QStringList zoznam() const {
        QStringList s;
        for (int i = 0; i < f->List1->count(); ++i) s << f->List1->item(i)->text();
        return s;
    }
    TestContext t;
    FormRegistry forms{t.ctx()};
    Form31* f = nullptr;
};

void kody_vsetky(Okno& o) {
    // Each file gets one distinct line, so a write to the wrong file shows up in the comparison.
    o.zapis(kSuborKodyDp, {QStringLiteral("1     * A")});
    o.zapis(kSuborKodyIskn9, {QStringLiteral("02001 * B")});
    o.zapis(kSuborKodyStavby, {QStringLiteral("9  * C")});
    o.zapis(kSuborKodyIskn8, {QStringLiteral("9   * D")});
}

}  // namespace

TEST(Form31, LandTypeCodeIsChecked) {
    const struct {
        const char* kod;
        QString sprava;
        QStringList subor;
    } pripady[] = {
        {"0", kZadajteDruh, {"lúka|7"}},
        {"", kZadajteDruh, {"lúka|7"}},
        {"1", kChybaRozsahu, {"lúka|7"}},
        {"8", kChybaRozsahu, {"lúka|7"}},
        {"9", kChybaRozsahu, {"lúka|7"}},
        {"12", kChybaRozsahu, {"lúka|7"}},
        {"15", kChybaRozsahu, {"lúka|7"}},
        {"-3", kChybaRozsahu, {"lúka|7"}},
        {"14", QString(), {"lúka|7", "les|14"}},
        {"07", QString(), {"lúka|7", "les|07"}},
        {" 2 ", QString(), {"les|2", "lúka|7"}},
        {"2|", QStringLiteral("Text obsahuje nepovolený znak  |  !"), {"lúka|7"}},
    };
    for (const auto& p : pripady) {
        Okno o;
        o.kdp({QStringLiteral("lúka|7")});
        Form31& f = o.otvor();
        f.Text2->setText(QStringLiteral(" les "));
        f.Text3->setText(QString::fromUtf8(p.kod));
        f.Command4->click();
        EXPECT_EQ(o.t.spravy.texty(), p.sprava.isEmpty() ? QStringList() : QStringList{p.sprava}) << p.kod;
        EXPECT_EQ(o.citaj(kSuborKdp), p.subor) << p.kod;
        // The in-memory table always has as many entries as the file has lines.
        EXPECT_EQ(o.t.ctx().kody.kod_konverzia_dp.pocet(), p.subor.size()) << p.kod;
        if (p.sprava.isEmpty()) {
            EXPECT_TRUE(f.Text2->text().isEmpty());
            // After a successful add, the name box is cleared and the grid holds one header row
            // plus one row per line.
            EXPECT_EQ(f.FG1.Rows(), p.subor.size() + 1);
        }
    }
    Okno o;
    o.kdp({QStringLiteral("lúka|7")});
    Form31& f = o.otvor();
    // With no name typed, the name is asked for before the code is checked.
    f.Command4->click();
    EXPECT_EQ(o.t.spravy.texty(), QStringList{QStringLiteral("Zadajte druh pozemku doterajšieho stavu !")});
}

TEST(Form31, TableRowsAreSortedAndWrittenBack) {
    Okno o;
    // The line without a separator becomes an empty grid row, and the leading blank of " lúka" is
    // kept.
    o.kdp({QStringLiteral("les|10"), QStringLiteral("bez oddelovača"), QStringLiteral(" lúka|7")});
    Form31& f = o.otvor();
    ASSERT_EQ(f.FG1.Rows(), 4);
    EXPECT_EQ(f.FG1.TextMatrix(0, 0), QStringLiteral("Druh pozemku PK"));
    EXPECT_EQ(f.FG1.TextMatrix(1, 0), QString());  // the line without "|" is an empty row
    EXPECT_EQ(f.FG1.TextMatrix(2, 0), QStringLiteral(" lúka"));
    EXPECT_EQ(f.FG1.TextMatrix(3, 1), QStringLiteral("10"));
    f.Text2->setText(QStringLiteral("vinica"));
    f.Text3->setText(QStringLiteral("4"));
    f.Command4->click();
    // The empty row is written back as "|" and sorts first; "vinica|4" lands before 7 and 10.
    EXPECT_EQ(o.citaj(kSuborKdp),
              (QStringList{"|", "vinica|4", " lúka|7", "les|10"}));
    // kod_konverzia_dp is indexed from 1, so entry 3 is the third sorted line.
    EXPECT_EQ(o.t.ctx().kody.kod_konverzia_dp[3], QStringLiteral(" lúka|7"));
}

TEST(Form31, RemovingTableRows) {
    Okno o;
    o.kdp({QStringLiteral("|"), QStringLiteral("lúka|7"), QStringLiteral("les|10")});
    Form31& f = o.otvor();
    f.Command5->click();  // no row clicked: nothing at all
    EXPECT_TRUE(o.t.spravy.spravy().empty());

    // Clicking row 1 selects it and paints its cell with nast_farba_podklad.
    o.klikni_riadok(1);  // the empty row
    EXPECT_EQ(f.vybrany_riadok, 1);
    EXPECT_EQ(f.FG1.CellBackColor(1, 1), o.t.ctx().nastavenia.nast_farba_podklad);
    // odpovedz sets the answer to the next question. The confirmation is asked first, and only
    // after Yes is the empty row refused.
    o.t.spravy.odpovedz(Odpoved::Yes);
    f.Command5->click();
    EXPECT_EQ(o.t.spravy.texty(), (QStringList{QStringLiteral("  Chcete naozaj odstrániť zvolený záznam ?  "),
                                               QStringLiteral("Nemožno odstrániť prázdny riadok !")}));
    EXPECT_EQ(o.t.spravy.spravy()[0].titulok, kTitulokProgramu);

    o.t.spravy.vymaz();
    // In sorted order row 2 is "lúka|7"; answering No keeps all three lines.
    o.klikni_riadok(2);
    o.t.spravy.odpovedz(Odpoved::No);
    f.Command5->click();
    EXPECT_EQ(o.citaj(kSuborKdp).size(), 3);

    o.t.spravy.odpovedz(Odpoved::Yes);
    f.Command5->click();
    EXPECT_EQ(o.citaj(kSuborKdp), (QStringList{"|", "les|10"}));
    EXPECT_EQ(o.t.ctx().kody.kod_konverzia_dp.pocet(), 2);
    // Removal resets vybrany_riadok to 0, so Command5 does nothing until another row is clicked.
    EXPECT_EQ(f.vybrany_riadok, 0);
    o.t.spravy.vymaz();
    f.Command5->click();  // nothing until a row is clicked again
    EXPECT_TRUE(o.t.spravy.spravy().empty());
}

TEST(Form31, FullTableIsNotWritten) {
    Okno o;
    QStringList plna;
    // The file is filled to exactly kKapacitaKonverzieDp lines, so one more add must be refused.
    for (int i = 0; i < kKapacitaKonverzieDp; ++i) plna << QStringLiteral("druh %1|2").arg(i);
    o.kdp(plna);
    Form31& f = o.otvor();
    f.Text2->setText(QStringLiteral("navyše"));
    f.Text3->setText(QStringLiteral("3"));
    f.Command4->click();
    EXPECT_EQ(o.t.spravy.texty(), QStringList{QStringLiteral("Vznikla chyba č.:  9 !")});
    // The refused add leaves the file, the table and the grid as they were.
    EXPECT_EQ(o.citaj(kSuborKdp), plna);
    EXPECT_EQ(o.t.ctx().kody.kod_konverzia_dp.pocet(), kKapacitaKonverzieDp);
    EXPECT_EQ(f.FG1.Rows(), kKapacitaKonverzieDp + 1);
}

TEST(Form31, AddingAndRemovingCodesChangesOnlyThatLineOfTheRightFile) {
    // Four runs, one for each combination of the od_2009 setting and the list chosen.
    // kratky_zoznam gives the file and code width of each list, and riadok_kodu builds the
    // expected line from code, width and trimmed description.
    for (const bool od_2009 : {true, false}) {
        for (const bool stavby : {false, true}) {
            Okno o(od_2009);
            kody_vsetky(o);
            const ZoznamKodov z =
                kratky_zoznam(stavby ? KratkyZoznam::Stavby : KratkyZoznam::Vyuzitie, od_2009);
            const QStringList povodne = o.citaj(z.subor);
            Form31& f = o.otvor();
            if (stavby) f.Option8->setChecked(true);
            EXPECT_EQ(o.zoznam(), povodne);
            f.Text4->setText(QStringLiteral("123"));
            f.Text1->setText(QStringLiteral(" Rodinný dom "));
            f.Command1->click();
            const QString novy = riadok_kodu(QStringLiteral("123"), z.sirka, QStringLiteral("Rodinný dom"));
            EXPECT_EQ(o.citaj(z.subor), povodne + QStringList{novy});
            EXPECT_EQ(f.posledny_riadok, novy);
            // The new line is appended after the one already there, so it becomes current row 1.
            EXPECT_EQ(f.List1->currentRow(), 1);

            o.t.spravy.odpovedz(Odpoved::Yes);
            // Row 0 is selected, then Command3 removes it after the preset Yes.
            f.List1->setCurrentRow(0);
            f.Command3->click();
            EXPECT_EQ(o.citaj(z.subor), QStringList{novy});
            EXPECT_EQ(f.List1->currentRow(), 0);  // the first was removed: the last is selected

            // A second context with the same four files gives the lines each untouched file must
            // still hold.
            Okno porovnanie(od_2009);
            kody_vsetky(porovnanie);
            for (const QString& s : {kSuborKodyDp, kSuborKodyIskn9, kSuborKodyStavby, kSuborKodyIskn8})
                if (s != z.subor) { EXPECT_EQ(o.citaj(s), porovnanie.citaj(s)) << s.toStdString(); }
            // The only message in the whole run is the removal question.
            EXPECT_TRUE(o.t.spravy.texty() == QStringList{QStringLiteral(" Zrušiť vybraný druh pozemku ? ")});
        }
    }
}

TEST(Form31, CodeListMessages) {
    {
        Okno o;
        o.otvor();
        // No code files exist, so opening the form reports a missing file with a critical icon.
        EXPECT_EQ(o.t.spravy.texty(), QStringList{QStringLiteral("Súbor nebol nájdený !!!")});
        EXPECT_EQ(o.t.spravy.spravy()[0].ikona, Ikona::Kriticka);
    }
    {
        Okno o(true);
        kody_vsetky(o);
        Form31& f = o.otvor();
        f.Option8->setChecked(true);
        // An empty description is asked for; a "|" in the code is refused next; with no current
        // row and then a current but unselected row, the removal asks for a line to be marked.
        f.Command1->click();
        f.Text1->setText(QStringLiteral("Dom"));
        f.Text4->setText(QStringLiteral("12|"));
        f.Command1->click();
        f.List1->setCurrentRow(-1);
        f.Command3->click();
        // Current but not selected, as after tabbing into the list: no line was chosen.
        o.t.spravy.odpovedz(Odpoved::Yes);
        f.List1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        f.Command3->click();
        EXPECT_EQ(o.t.spravy.texty(), (QStringList{QStringLiteral(" Zadajte popis druhu pozemku ! "),
                                                   QStringLiteral("Text obsahuje nepovolený znak  |  !"),
                                                   QStringLiteral("Označte podkultúru ktorú chcete zrušiť !"),
                                                   QStringLiteral("Označte podkultúru ktorú chcete zrušiť !")}));
        // None of these attempts changes the construction-codes file.
        EXPECT_EQ(o.citaj(kSuborKodyStavby), QStringList{QStringLiteral("9  * C")});
    }
}

TEST(Form31, ListLongerThanTheWindowHoldsIsNotRewritten) {
    Okno o;
    QStringList dlhy;
    // 101 lines are more than the window loads: List1 stays empty, an add reports a general error
    // followed by the "not read in full" message, and the file is not rewritten.
    for (int i = 0; i < 101; ++i) dlhy << riadok_kodu(QString::number(i), 6, QStringLiteral("kód"));
    o.zapis(kSuborKodyIskn9, dlhy);
    Form31& f = o.otvor();
    EXPECT_EQ(f.List1->count(), 0);
    f.Text1->setText(QStringLiteral("nový"));
    f.Command1->click();
    const QStringList spravy = o.t.spravy.texty();
    ASSERT_EQ(spravy.size(), 2);
    EXPECT_EQ(spravy[0], QStringLiteral("Neznáma chyba - kontaktujte prosím autora programu."));
    EXPECT_TRUE(spravy[1].startsWith(QStringLiteral("Zoznam kódov nebol načítaný celý")));
    EXPECT_EQ(o.citaj(kSuborKodyIskn9), dlhy);
}

TEST(Form31, ConversionFileLongerThanTheTableIsNotRewritten) {
    Okno o;
    QStringList dlhy;
    // 20 lines more than the table holds: only kKapacitaKonverzieDp are loaded, and a removal is
    // refused with a message naming kSuborKdp, so the file keeps every line.
    for (int i = 0; i < kKapacitaKonverzieDp + 20; ++i) dlhy << QStringLiteral("druh %1|7").arg(i);
    o.kdp(dlhy);
    Form31& f = o.otvor();
    o.klikni_riadok(1);
    o.t.spravy.odpovedz(Odpoved::Yes);
    f.Command5->click();
    const QStringList spravy = o.t.spravy.texty();
    ASSERT_EQ(spravy.size(), 2);
    EXPECT_TRUE(spravy[1].startsWith(QStringLiteral("Zoznam kódov nebol načítaný celý"))) << spravy[1].toStdString();
    EXPECT_TRUE(spravy[1].contains(kSuborKdp));
    EXPECT_EQ(o.citaj(kSuborKdp), dlhy);
    EXPECT_EQ(f.FG1.Rows(), kKapacitaKonverzieDp + 1);
    EXPECT_EQ(o.t.ctx().kody.kod_konverzia_dp.pocet(), kKapacitaKonverzieDp);
}

TEST(Form31, StatusBarCountsTheCharactersStillFree) {
    Okno o;
    kody_vsetky(o);
    Form31& f = o.otvor();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // Pending events are processed first, so the label shows the count for the latest keystroke or
    // focus change.
    const auto volne = [&f] {
        QCoreApplication::processEvents();
        return f.StatusBar1_volne->text();
    };
    EXPECT_EQ(volne(), QStringLiteral("40"));  // activation puts the focus into Text1

    // A "+" typed at the end of a full box makes room for three more and is written twice.
    QTest::keyClicks(f.Text1, QString(40, u'a'));
    EXPECT_EQ(volne(), QStringLiteral("0"));
    // 40 is Text1's limit; the "+" raises maxLength to 43 and adds a second "+", and the counter
    // still counts from 40: 40 - 42 = -2.
    QTest::keyClick(f.Text1, '+');
    EXPECT_TRUE(f.Text1->text().endsWith(QStringLiteral("a++")));
    EXPECT_EQ(f.Text1->maxLength(), 43);
    EXPECT_EQ(volne(), QStringLiteral("-2"));  // still counted from 40

    const struct {
        QLineEdit* box;
        const char* text;
        const char* pri_pisani;  // after typing
        const char* pri_vstupe;  // after the focus left and came back
    } pripady[] = {
        {f.Text2, "  ab  ", "13", "9"},  // typing counts the trimmed text, getting the focus all of it
        {f.Text3, "7", "1", "1"},
        {f.Text4, "12", "3", "3"},
    };
    // While typing, the trimmed text is counted; on entering the box, all of it: Text2 allows 15,
    // so "ab" leaves 13 and the six characters of "  ab  " leave 9. Text3 allows 2 and Text4
    // allows 5.
    for (const auto& p : pripady) {
        p.box->setFocus();
        QTest::keyClicks(p.box, QString::fromUtf8(p.text));
        EXPECT_EQ(volne(), QString::fromUtf8(p.pri_pisani)) << p.text;
        f.Text1->setFocus();
        p.box->setFocus();
        EXPECT_EQ(volne(), QString::fromUtf8(p.pri_vstupe)) << p.text;
    }
}

TEST(Form31, ClosingShowsTheMainWindowAndFullTextsOpenBeside) {
    Okno o;
    Form01& hlavne = o.forms.get<Form01>();
    Form31& f = o.otvor();
    EXPECT_FALSE(f.windowIcon().isNull());
    EXPECT_FALSE(f.Image1->pixmap().isNull());
    // Command6 opens Form37 beside Form31. Closing Form31 with Command2 unregisters it but leaves
    // Form37 open and shows the main window.
    f.Command6->click();
    ASSERT_NE(o.forms.find<Form37>(), nullptr);
    EXPECT_TRUE(o.forms.find<Form37>()->isVisible());
    EXPECT_FALSE(o.forms.find<Form37>()->windowIcon().isNull());
    f.Command2->click();
    EXPECT_EQ(o.forms.find<Form31>(), nullptr);
    EXPECT_NE(o.forms.find<Form37>(), nullptr);
    EXPECT_TRUE(hlavne.isVisible());
}

TEST(Form31, ClosingAMessageBoxIsNoActivation) {
    Okno o;
    o.kdp({QStringLiteral("lúka|7")});
    Form31& f = o.otvor();
    QApplication::setActiveWindow(&f);
    // Text2 holds the focus before the box appears; after the box closes it must still be there.
    f.Text2->setFocus();
    // A message box takes the focus and gives it back when it closes.
    QDialog box;
    // The button is a child of the box and is destroyed with it.
    auto* tlacidlo = new QPushButton(QStringLiteral("OK"), &box);
    box.show();
    QApplication::setActiveWindow(&box);
    tlacidlo->setFocus();
    box.hide();
    QApplication::setActiveWindow(&f);
    EXPECT_EQ(QApplication::focusWidget(), f.Text2);
    // Coming back from another window of the program is one.
    Form37& plne = o.forms.get<Form37>();
    plne.Show();
    QApplication::setActiveWindow(&plne);
    // Returning from Form37 counts as activation and moves the focus to Text1.
    QApplication::setActiveWindow(&f);
    EXPECT_EQ(QApplication::focusWidget(), f.Text1);
}
