/*
 * Drives the legal-state entry window Form14 through its widgets, with a TestContext whose message
 * and dialog services record what is shown and answer with replies set in advance. The Okno
 * fixture fills a Statement with legal-state rows and shows the main window Form01. otvor then
 * hides Form01 and shows and activates Form14, so each test starts from the window's activation.
 * Helpers send focus events, click grid rows or press keys. Tests then compare field texts, list
 * items, enabled states, the Statement's rows and the recorded messages. SkutocneSpravy swaps in
 * real message boxes to follow the focus after a modal box closes.
 */
#include "entry_legal/windows/form14.h"
#include "entry_legal/windows/form07.h"
#include "document/statement_file.h"
#include "platform/files.h"
#include "platform/ui/grid_view.h"
#include "program/app_context.h"
#include "program/quick_save.h"
#include "shell/windows/form01.h"
#include "support/ciselne_polia.h"
#include "support/klavesy.h"
#include "support/test_context.h"
#include "platform/ui/qt_services.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Every item text of a combo box in order, so whole lists can be compared. An empty box gives an
// empty list.
QStringList polozky(const QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
}

// The main window, the program folder with the shipped lists, and a
// statement of a type with the given legal-state rows (kind, former land
// type, former codes).
struct Okno {
    // One legal-state row as the constructor takes it: ps_typ, former land type and former use
    // code. The use code may carry a building code after "+".
    struct Riadok {
        int16_t typ;
        const char* druh_dot;
        const char* vyuzitie_dot;
    };
    // Rows are filled 1-based through ++i: document 100+i, parcel "200+i/1" and the former
    // territory. After Form01 is shown, the recorded messages are emptied, so each test sees only
    // the messages it caused.
    explicit Okno(int16_t typ, std::initializer_list<Riadok> riadky = {}) {
        t.dopln_data();
        Statement& v = t.ctx().vykaz;
        v.vymaz_vykaz();
        v.vykaz_typ = typ;
        // An empty list leaves the statement with no legal-state rows. Form14's activation then
        // creates the single empty row that the first test expects.
        v.ps.nastav_pocet(static_cast<int>(riadky.size()));
        int i = 0;
        for (const Riadok& r : riadky) {
            PsRiadok& p = v.ps[++i];
            p.ps_typ = r.typ;
            p.ps_vlozka_lv = QString::number(100 + i);
            p.ps_parcela_dot = QStringLiteral("%1/1").arg(200 + i);
            p.ps_druh_dot = QString::fromUtf8(r.druh_dot);
            p.ps_vyuzitie_dot = QString::fromUtf8(r.vyuzitie_dot);
            // Name and number joined by "+". Form14 shows them apart, as "Ružinov" in Text[14] and
            // "12" in Text[26].
            p.ps_povodne_ku = QStringLiteral("Ružinov+12");
        }
        hlavne = &forms.get<Form01>();
        hlavne->Show();
        t.spravy.vymaz();
    }
    // Unloading the forms may only schedule their deletion. Sending the posted DeferredDelete
    // events removes them while TestContext and FormRegistry still exist.
    ~Okno() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Form01 is hidden first, so tests that close Form14 can see the main window being shown
    // again.
    Form14& otvor() {
        hlavne->Hide();
        Form14& f = forms.get<Form14>();
        f.Show();
        f.activate();
        return f;
    }
    // Writes a list file of that name into the program folder through zapis_zoznam. Form14 reads
    // it when it loads or offers that list.
    void zapis(const char* meno, const QStringList& riadky) {
        zapis_zoznam(t.ctx(), QString::fromLatin1(meno), riadky);
    }
    // The user moves into a field.
    static void vstup(QWidget* w) {
        // A FocusIn with TabFocusReason sent straight to the field makes the window react as to
        // the user tabbing in, without moving the real focus.
        QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(w, &e);
    }
    // Typing as many characters as a field takes, the keys going where the
    // window system sends them (to an editable list, not to its line edit).
    static int napis(QWidget* w, int kolko = 20) {
        auto* c = qobject_cast<QComboBox*>(w);
        QLineEdit* t = c ? c->lineEdit() : qobject_cast<QLineEdit*>(w);
        t->clear();
        // Twenty sevens by default, more than any of these fields takes. The length read back is
        // therefore the field's limit, e.g. 15 for the code fields under option 5.
        QTest::keyClicks(w, QString(kolko, u'7'));
        return static_cast<int>(t->text().size());
    }
    TestContext t;
    FormRegistry forms{t.ctx()};
    Form01* hlavne = nullptr;
};

// The fifteen land types the shipped kind list gives under the railway option, in this order. Both
// land-type combos are compared with it as a whole.
const QStringList kKdp = {QStringLiteral("roľa"),        QStringLiteral("orná pôda"),     QStringLiteral("lúka"),
                          QStringLiteral("pasienok"),    QStringLiteral("dvor"),          QStringLiteral("les"),
                          QStringLiteral("chmeľnica"),   QStringLiteral("vinica"),        QStringLiteral("záhrada"),
                          QStringLiteral("ovocný sad"),  QStringLiteral("trv.tráv.porast"), QStringLiteral("lesný pozemok"),
                          QStringLiteral("vodná plocha"), QStringLiteral("zastav. plocha"), QStringLiteral("ostatná plocha")};

}  // namespace

// An empty type-3 statement: activation creates one empty row and makes it current. It selects
// option 5 with ps_typ_aktualny 0, leaves the land type unselected (-1), and disables Combo5 and
// the insert button Command[8].
TEST(Form14, EmptyStatementOpensOnARailwayEntryWithOneRow) {
    Okno o(3);
    Form14& f = o.otvor();
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Tarvix :  Právny stav vstup údajov"));
    const Statement& v = o.t.ctx().vykaz;
    EXPECT_EQ(v.ps.pocet(), 1);
    EXPECT_EQ(v.ps.aktualny, 1);
    EXPECT_TRUE(f.Option[5]->isChecked());
    EXPECT_EQ(o.t.ctx().program.ps_typ_aktualny, 0);
    EXPECT_EQ(f.Label2->text(), QStringLiteral("Žel.vložka "));
    EXPECT_EQ(polozky(f.Combo[1]), kKdp);
    EXPECT_EQ(polozky(f.Combo[3]), kKdp);
    EXPECT_EQ(f.Combo[1]->currentIndex(), -1);
    EXPECT_FALSE(f.Combo5->isEnabled());
    EXPECT_EQ(polozky(f.Combo5), (QStringList{"THM", "ZMVM", "OKO", "LV-NZL"}));
    EXPECT_FALSE(f.Command[8]->isEnabled());
    EXPECT_TRUE(f.Text[9]->isEnabled());
    EXPECT_EQ(f.Text[14]->text(), QString());
    // The empty row stays the only one however often the window comes back.
    f.activate();
    // Activating again finds the empty row already there and adds no second one.
    EXPECT_EQ(v.ps.pocet(), 1);
    EXPECT_TRUE(o.t.spravy.spravy().empty()) << o.t.spravy.texty().join(u'\n').toStdString();
    // Closing shows the main window.
    f.Command[4]->click();
    EXPECT_TRUE(o.hlavne->isVisible());
    EXPECT_EQ(o.forms.find<Form14>(), nullptr);
}

// The spacing inside both tooltips is compared exactly.
TEST(Form14, FathomFieldsTellTheirUnits) {
    Okno o(3);
    Form14& f = o.otvor();
    EXPECT_EQ(f.Text[15]->toolTip(), QStringLiteral(" Zadajte výmeru v k.j. "));
    EXPECT_EQ(f.Text[16]->toolTip(), QStringLiteral(" Zadajte výmeru v  š.s. "));
}

// Type 6 locks the part number Text[9] at "celá" and leaves the target Text[10] open. Type 7 locks
// Text[10] and empties what was typed there before activation. Type 4 locks neither, but
// activation still empties Text[9] and keeps Text[10].
TEST(Form14, StatementTypesSixAndSevenLockTheirPartFields) {
    {
        Okno o(6);
        Form14& f = o.otvor();
        EXPECT_FALSE(f.Text[9]->isEnabled());
        EXPECT_EQ(f.Text[9]->text(), QStringLiteral("celá"));
        EXPECT_TRUE(f.Text[10]->isEnabled());
    }
    {
        Okno o(7);
        Form14& f = o.otvor();
        f.Text[10]->setText(QStringLiteral("15/2"));
        f.activate();
        EXPECT_FALSE(f.Text[10]->isEnabled());
        EXPECT_EQ(f.Text[10]->text(), QString());
        EXPECT_TRUE(f.Text[9]->isEnabled());
    }
    {
        Okno o(4);
        Form14& f = o.otvor();
        f.Text[9]->setText(QStringLiteral("3"));
        f.Text[10]->setText(QStringLiteral("15/2"));
        f.activate();
        EXPECT_EQ(f.Text[9]->text(), QString());
        EXPECT_EQ(f.Text[10]->text(), QStringLiteral("15/2"));
    }
}

TEST(Form14, RowKindSelectsItsOptionAndTheOptionSwitchesAgain) {
    // Row 2 (kind 42) is current. Its former codes "ovocie" and land type "záhrada" fill the
    // combos, and "Ružinov+12" is split into two fields.
    Okno o(3, {{3, "orná pôda", "02001+18"}, {42, "záhrada", "ovocie"}});
    Form14& f = o.otvor();
    // The last row is current.
    EXPECT_TRUE(f.Option[4]->isChecked());
    // Kind 42 selects option 4 with Combo5 on "OKO" and enabled.
    EXPECT_EQ(f.Combo5->currentText(), QStringLiteral("OKO"));
    EXPECT_TRUE(f.Combo5->isEnabled());
    EXPECT_EQ(o.t.ctx().program.ps_typ_aktualny, 42);
    EXPECT_EQ(f.Text[1]->text(), QStringLiteral("102"));
    EXPECT_EQ(f.Combo[1]->currentText(), QStringLiteral("záhrada"));
    EXPECT_EQ(f.Combo[2]->currentText(), QStringLiteral("ovocie"));
    EXPECT_EQ(f.Text[14]->text(), QStringLiteral("Ružinov"));
    EXPECT_EQ(f.Text[26]->text(), QStringLiteral("12"));
    f.Option[4]->click();
    // Clicking option 4 again starts the mapping over at "THM", kind 40.
    EXPECT_EQ(o.t.ctx().program.ps_typ_aktualny, 40);
    EXPECT_EQ(f.Combo5->currentText(), QStringLiteral("THM"));
    // Choosing a kind empties the code fields.
    EXPECT_EQ(f.Combo[2]->currentText(), QString());
    // Another mapping.
    f.Combo5->setCurrentIndex(3);
    f.Combo5_Click();
    // In these cases the kind is 40 plus the Combo5 index: "THM" 0 gives 40, "OKO" 2 gives 42,
    // "LV-NZL" 3 gives 43. Combo5_Click is called directly because setCurrentIndex alone is not a
    // user click.
    EXPECT_EQ(o.t.ctx().program.ps_typ_aktualny, 43);

    // A kind-3 row after activation: only the KN take-over; the option itself enables both.
    o.t.ctx().vykaz.ps.nastav_pocet(1);
    // With one row left, activation makes the kind-3 row current.
    f.activate();
    EXPECT_TRUE(f.Option[3]->isChecked());
    EXPECT_EQ(o.t.ctx().program.ps_typ_aktualny, 3);
    // The code "02001+18" is split at "+": the use code goes to Combo[2] and the building code to
    // Combo[6].
    EXPECT_EQ(f.Combo[2]->currentText(), QStringLiteral("02001"));
    EXPECT_EQ(f.Combo[6]->currentText(), QStringLiteral("18"));
    // After activation only the KN take-over Command[11] is enabled for this row.
    EXPECT_FALSE(f.Command[10]->isEnabled());
    EXPECT_TRUE(f.Command[11]->isEnabled());
    f.Option[3]->click();
    EXPECT_TRUE(f.Command[10]->isEnabled());
    EXPECT_TRUE(f.Command[11]->isEnabled());
}

TEST(Form14, WhatEachOptionSwitches) {
    // Per option: the land-type count, whether the last land type is an empty item, the lengths
    // the code, building-code and parcel fields accept, the Label2 caption, and the enabled state
    // of Commands 10, 11, 13, 41 and 44 and of Combo5.
    struct Pripad {
        int moznost;
        int druhov;
        bool posledny_prazdny;
        int kod, stavba, parcela;
        const char* label2;
        bool c10, c11, c13, c41, c44, combo5;
    };
    const Pripad pripady[] = {
        {5, 15, false, 15, 15, 9, "Žel.vložka ", false, false, false, true, false, false},
        {1, 15, false, 15, 15, 9, "Pk. vložka ", false, false, false, true, false, false},
        {2, 11, true, 15, 15, 12, "LV  ' E ' ", true, false, true, false, false, false},
        {3, 11, true, 5, 3, 9, "LV  ' C ' ", true, true, false, false, true, false},
        {4, 10, false, 15, 15, 9, "LV pred ...", true, false, false, false, false, true},
    };
    Okno o(3);
    // A building-code list with one entry, written before opening so that Form14 loads it.
    o.zapis("Kody_ISKN_8.zqv", {QStringLiteral("18  * byt")});
    o.t.ctx().nastavenia.nast_kodydp_kody = false;  // the building codes valid until 1.12.2009
    Form14& f = o.otvor();
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.moznost);
        // The codes typed under the kind before are asked about; "Nie" lets
        // the switch empty them.
        o.t.spravy.odpovedz(Odpoved::No);
        // The first click comes with nothing typed. Each later click follows the napis typing, so
        // four of the five switches ask, as counted after the loop.
        f.Option[p.moznost]->click();
        EXPECT_EQ(f.Combo[1]->count(), p.druhov);
        EXPECT_EQ(f.Combo[3]->count(), p.druhov);
        // Options 2 and 3 give eleven land types, the last of them an empty item. Option 4 gives
        // ten.
        EXPECT_EQ(f.Combo[1]->itemText(p.druhov - 1).isEmpty(), p.posledny_prazdny);
        EXPECT_EQ(Okno::napis(f.Combo[2]), p.kod);
        EXPECT_EQ(Okno::napis(f.Combo[4]), p.kod);
        EXPECT_EQ(Okno::napis(f.Combo[6]), p.stavba);
        EXPECT_EQ(Okno::napis(f.Combo[7]), p.stavba);
        EXPECT_EQ(Okno::napis(f.Text[2]), p.parcela);
        EXPECT_EQ(Okno::napis(f.Text[5]), p.parcela);
        EXPECT_EQ(f.Label2->text(), QString::fromUtf8(p.label2));
        EXPECT_EQ(f.Command[10]->isEnabled(), p.c10);
        EXPECT_EQ(f.Command[11]->isEnabled(), p.c11);
        EXPECT_EQ(f.Command[13]->isEnabled(), p.c13);
        EXPECT_EQ(f.Command[41]->isEnabled(), p.c41);
        EXPECT_EQ(f.Command[44]->isEnabled(), p.c44);
        EXPECT_EQ(f.Combo5->isEnabled(), p.combo5);
        // Only kind 3 offers the building codes.
        EXPECT_EQ(polozky(f.Combo[6]), p.moznost == 3 ? QStringList{QStringLiteral("18  * byt")} : QStringList{});
        EXPECT_EQ(polozky(f.Combo[7]), polozky(f.Combo[6]));
    }
    EXPECT_EQ(o.t.spravy.texty(),
              QStringList(4, QStringLiteral("Záznam nie je uložený.\r\nUložiť ho pred výberom iného záznamu ?")));
}

TEST(Form14, UseCodesOfKindThreeFollowTheLandTypeAndTheSetting) {
    // A kind-3 row whose former use code "x" and building code "18" are loaded first.
    Okno o(3, {{3, "orná pôda", "x+18"}});
    o.zapis("Kody_ISKN_9.zqv", {QStringLiteral("02001* orná"), QStringLiteral("02002* iná"),
                                QStringLiteral("13015* dvor"), QStringLiteral("10004* les")});
    AppContext& ctx = o.t.ctx();
    // With the setting false, the use-code list follows the land type. Under "orná pôda" only the
    // two 0200x codes are offered, the typed "020" stays, and the building code Combo[6] is
    // emptied and disabled.
    ctx.nastavenia.nast_kodydp_kody = false;
    Form14& f = o.otvor();
    QCoreApplication::processEvents();  // the activation comes first
    ASSERT_TRUE(f.Option[3]->isChecked());
    f.Combo[2]->setEditText(QStringLiteral("020"));
    Okno::vstup(f.Combo[2]);
    EXPECT_EQ(polozky(f.Combo[2]), (QStringList{QStringLiteral("02001* orná"), QStringLiteral("02002* iná")}));
    EXPECT_EQ(f.Combo[2]->currentText(), QStringLiteral("020"));
    EXPECT_EQ(f.Combo[6]->currentText(), QString());
    EXPECT_FALSE(f.Combo[6]->isEnabled());
    EXPECT_EQ(f.Panel[5]->text(), QStringLiteral("2"));

    ctx.nastavenia.nast_kodydp_kody = true;
    Okno::vstup(f.Combo[2]);
    // With the setting true, the list is not narrowed: all four codes are offered.
    EXPECT_EQ(f.Combo[2]->count(), 4);

    // "zastav. plocha": the house number last in the former half only, the building code open.
    ctx.nastavenia.nast_kodydp_kody = false;
    f.Combo[1]->setCurrentText(QStringLiteral("zastav. plocha"));
    f.Combo[3]->setCurrentText(QStringLiteral("zastav. plocha"));
    f.Combo[6]->setEditText(QStringLiteral("18"));
    f.Combo[7]->setEditText(QStringLiteral("9"));
    Okno::vstup(f.Combo[2]);
    // The former half offers "s.č." after the matching code. The building code it already held,
    // "18", stays and can be edited.
    EXPECT_EQ(polozky(f.Combo[2]), (QStringList{QStringLiteral("13015* dvor"), QStringLiteral("s.č.")}));
    EXPECT_TRUE(f.Combo[6]->isEnabled());
    EXPECT_EQ(f.Combo[6]->currentText(), QStringLiteral("18"));
    Okno::vstup(f.Combo[4]);
    // The new half offers the code alone, and its building code keeps "9".
    EXPECT_EQ(polozky(f.Combo[4]), QStringList{QStringLiteral("13015* dvor")});
    EXPECT_TRUE(f.Combo[7]->isEnabled());
    EXPECT_EQ(f.Combo[7]->currentText(), QStringLiteral("9"));
    EXPECT_TRUE(o.t.spravy.spravy().empty());

    // No new land type.
    f.Combo[3]->setCurrentIndex(-1);
    Okno::vstup(f.Combo[4]);
    ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
    // The critical message asks for a land type under the title "Správa".
    EXPECT_EQ(o.t.spravy.spravy()[0].text, QStringLiteral("Vyberte druh pozemku."));
    EXPECT_EQ(o.t.spravy.spravy()[0].ikona, Ikona::Kriticka);
    EXPECT_EQ(o.t.spravy.spravy()[0].titulok, QStringLiteral("Správa"));
    // Events are processed before the focus check, so a queued focus change to Combo[3] has
    // landed.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.focusWidget(), f.Combo[3]);
}

TEST(Form14, SubCulturesOfTheKindsBeforeMapping) {
    // A kind-40 row, so the code lists come from the sub-culture files written below.
    Okno o(3, {{40, "", ""}});
    o.zapis("Dp29.zqv", {QStringLiteral("ornina"), QStringLiteral(" lúka ")});
    o.zapis("Dp10.zqv", {QStringLiteral("les")});
    Form14& f = o.otvor();
    ASSERT_TRUE(f.Option[4]->isChecked());
    // No land type: the former half offers the first file, the new half asks for one.
    f.Combo[2]->setEditText(QStringLiteral("  x "));
    Okno::vstup(f.Combo[2]);
    EXPECT_EQ(polozky(f.Combo[2]), (QStringList{QStringLiteral("ornina"), QStringLiteral(" lúka ")}));
    EXPECT_EQ(f.Combo[2]->currentText(), QStringLiteral("x"));
    Okno::vstup(f.Combo[4]);
    ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
    // The new half only asks for its land type, with its own title "Správa:", and offers nothing.
    EXPECT_EQ(o.t.spravy.spravy()[0].text, QStringLiteral(" Vyberte druh pozemku pre nový stav. "));
    EXPECT_EQ(o.t.spravy.spravy()[0].titulok, QStringLiteral("Správa:"));
    EXPECT_EQ(f.Combo[4]->count(), 0);
    o.t.spravy.vymaz();

    f.Combo[1]->setCurrentText(QStringLiteral("lesný pozemok"));
    f.Combo[3]->setCurrentText(QStringLiteral("lesný pozemok"));
    Okno::vstup(f.Combo[2]);
    Okno::vstup(f.Combo[4]);
    // "lesný pozemok" picks the Dp10 list in both halves.
    EXPECT_EQ(polozky(f.Combo[2]), QStringList{QStringLiteral("les")});
    EXPECT_EQ(polozky(f.Combo[4]), QStringList{QStringLiteral("les")});

    // A missing file, each half with its own message.
    f.Combo[1]->setCurrentText(QStringLiteral("vodná plocha"));
    f.Combo[3]->setCurrentText(QStringLiteral("vodná plocha"));
    Okno::vstup(f.Combo[2]);
    Okno::vstup(f.Combo[4]);
    // The two halves word the same failure differently: the former half with surrounding spaces,
    // the new half ending in "!".
    EXPECT_EQ(o.t.spravy.texty(), (QStringList{QStringLiteral(" Súbor s podkultúrami nebol nájdený "),
                                               QStringLiteral("Súbor s podkultúrami nebol nájdený !")}));
    EXPECT_EQ(o.t.spravy.spravy()[0].ikona, Ikona::Kriticka);
    // After the failure the former half offers nothing.
    EXPECT_EQ(f.Combo[2]->count(), 0);
}

TEST(Form14, MissingLandBookTypesLeaveTheListsEmptyAndTheFocusWhereItWas) {
    Okno o(3);
    Form14& f = o.otvor();
    // Option 3 is clicked first, so Command[10] has a known state to compare with after the failed
    // switch.
    f.Option[3]->click();
    const bool c10 = f.Command[10]->isEnabled();
    // KDP.zqv is removed after the window has opened. The message on the next switch shows that
    // option 5 reads it again.
    QFile::remove(o.t.ctx().priecinok().subor(QStringLiteral("KDP.zqv")));
    f.Text[6]->setFocus();
    f.Option[5]->click();
    ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(o.t.spravy.spravy()[0].text,
              QStringLiteral("Súbor so zoznamom druhov pozemkov PK stavu nebol nájdený ! ( kdp.zqv )"));
    EXPECT_EQ(o.t.spravy.spravy()[0].ikona, Ikona::Kriticka);
    // Both land-type combos end empty, yet Label2 and the kind still switch to the railway entry.
    // Command[10] is left as it was, and the focus stays on Text[6].
    EXPECT_EQ(f.Combo[1]->count(), 0);
    EXPECT_EQ(f.Combo[3]->count(), 0);
    EXPECT_EQ(f.Label2->text(), QStringLiteral("Žel.vložka "));
    EXPECT_EQ(o.t.ctx().program.ps_typ_aktualny, 0);
    EXPECT_EQ(f.Command[10]->isEnabled(), c10);
    EXPECT_EQ(f.focusWidget(), f.Text[6]);
}

TEST(Form14, LoadReportsAMissingListAndCutsALongOne) {
    Okno o(3);
    // One code list is removed, and a second is written with 120 lines " 1 * kód" to " 120 * kód".
    QFile::remove(o.t.ctx().priecinok().subor(QStringLiteral("Kody_ISKN_1.zqv")));
    QStringList dlhy;
    for (int i = 1; i <= 120; ++i) dlhy << QStringLiteral(" %1 * kód").arg(i);
    o.zapis("Kody_ISKN_4.zqv", dlhy);
    Form14& f = o.otvor();
    const auto cesta = [&](const char* m) {
        return QDir::toNativeSeparators(o.t.ctx().priecinok().subor(QString::fromLatin1(m)));
    };
    // Both problems are reported at loading, in order, with the path in the platform's separators.
    EXPECT_EQ(o.t.spravy.texty(),
              (QStringList{QStringLiteral("Súbor  '' ") + cesta("Kody_ISKN_1.zqv") + QStringLiteral(" ''  nebol nájdený !!!"),
                           QStringLiteral("Súbor  '' ") + cesta("Kody_ISKN_4.zqv") +
                               QStringLiteral(" ''  má viac ako 90 riadkov, načítaných bolo prvých 90.")}));
    // The removed list leaves plne_kody_dp empty.
    EXPECT_TRUE(f.plne_kody_dp.isEmpty());
    ASSERT_EQ(f.plne_kody_stavieb.size(), 90);
    // Only the first 90 lines are kept. The 90th, " 90 * kód", is stored trimmed of its leading
    // space.
    EXPECT_EQ(f.plne_kody_stavieb.last(), QStringLiteral("90 * kód"));
}

TEST(Form14, QuickSaveKeyFollowsTheSetting) {
    struct Pripad {
        bool ctrl_s;
        int klavesa;
        Qt::KeyboardModifiers mod;
        bool uklada;
    };
    // With the Ctrl+S setting, only plain Ctrl+S saves. With the other setting, Shift+F2 and
    // Ctrl+F2 save and Ctrl+S does not.
    const Pripad pripady[] = {
        {true, Qt::Key_S, Qt::ControlModifier, true},
        {true, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, false},
        {true, Qt::Key_F2, Qt::NoModifier, false},
        {false, Qt::Key_F2, Qt::ShiftModifier, true},
        {false, Qt::Key_F2, Qt::ControlModifier, true},
        {false, Qt::Key_S, Qt::ControlModifier, false},
    };
    Okno o(3);
    Form14& f = o.otvor();
    int ulozene = 0;
    // The hook counts only keys that je_klavesa_rychleho_ulozenia accepts for the current
    // settings, and returns whether it took the key.
    o.forms.rychle_ulozenie = [&](int k, Qt::KeyboardModifiers m) {
        if (!je_klavesa_rychleho_ulozenia(o.t.ctx().nastavenia, k, m)) return false;
        ++ulozene;
        return true;
    };
    // Quick saving is allowed in every case; only nast_ukladanie_klavesa changes between cases.
    o.t.ctx().nastavenia.nast_ukladanie_povolenie = 1;
    for (const Pripad& p : pripady) {
        o.t.ctx().nastavenia.nast_ukladanie_klavesa = p.ctrl_s;
        ulozene = 0;
        // The keys go to the document field, so the window passes them on from a field with the
        // focus.
        QTest::keyClick(f.Text[1], static_cast<Qt::Key>(p.klavesa), p.mod);
        EXPECT_EQ(ulozene, p.uklada ? 1 : 0) << p.ctrl_s << " " << p.klavesa << " " << p.mod;
    }
    // Cleared so the hook does not outlive the counter it captures by reference.
    o.forms.rychle_ulozenie = nullptr;
}

TEST(Form14, Sample) {
    Okno o(3, {{3, "orná pôda", "02001+18"}});
    Form14& f = o.otvor();
    // Captions, including the access keys marked by "&", are compared exactly.
    EXPECT_EQ(f.Frame1->title(), QStringLiteral(" Typ právneho stavu "));
    EXPECT_EQ(f.Command[2]->text(), QStringLiteral("&Uložiť záznam"));
    EXPECT_EQ(f.Option[2]->text(), QStringLiteral("Li&st vlastn. \" E \""));
    // Column 4 of the legal grid shows ps_typ 3 as "KN-C".
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(1, 4), QStringLiteral("KN-C"));
    // Frames 2 to 4 and 6 to 13 start hidden.
    for (int i : {2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13}) EXPECT_TRUE(f.Frame[i]->isHidden()) << i;
    // The picture is saved only when the environment variable names a folder.
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    if (!priecinok.isEmpty()) {
        QCoreApplication::processEvents();
        f.grab().save(QDir(QString::fromLocal8Bit(priecinok)).filePath(QStringLiteral("Form14.png")));
    }
}

namespace {
// Rows of the given kinds and former areas (parcels 1, 2, ...).
void riadky(Statement& v, std::initializer_list<std::pair<int16_t, const char*>> r) {
    v.ps.nastav_pocet(static_cast<int>(r.size()));
    int i = 0;
    for (const auto& [typ, vymera] : r) {
        PsRiadok& p = v.ps[++i];
        // Each row is reset first, so no land type, codes or former territory from the fixture
        // remain.
        p = PsRiadok{};
        p.ps_typ = typ;
        p.ps_vlozka_lv = QStringLiteral("5");
        p.ps_parcela_dot = QString::number(i);
        p.ps_vymera_dot = QString::fromLatin1(vymera);
    }
}
void opusti(QWidget* w) {
    // A FocusOut sent straight to the field runs its leaving check without moving the focus
    // elsewhere.
    QFocusEvent von(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &von);
}
void klikni_riadok(Form14& f, int riadok) {
    // Grid row 0 is the heading, so statement row r sits at grid row r+1. The click handler is
    // then called directly.
    f.MSFlexGrid1.setRow(riadok + 1);
    f.MSFlexGrid1_Click();
}
}  // namespace

TEST(Form14, RowsMoveAndCountInTheGrid) {
    Okno o(3);
    Statement& v = o.t.ctx().vykaz;
    // Seven rows of kinds 3, 3, 2, 1, 0, 3 and 42 with former areas 10 to 70.
    riadky(v, {{3, "10"}, {3, "20"}, {2, "30"}, {1, "40"}, {0, "50"}, {3, "60"}, {42, "70"}});
    Form14& f = o.otvor();
    // The former areas total 10+20+...+70 = 280, shown as " 2 80".
    EXPECT_EQ(f.Text[22]->text(), QStringLiteral(" 2 80"));
    EXPECT_FALSE(f.Frame[5]->isHidden());
    // Text[24] shows "- 2 80" for these rows, none of which has a new area.
    EXPECT_EQ(f.Text[24]->text(), QStringLiteral("- 2 80"));

    klikni_riadok(f, 3);
    EXPECT_EQ(v.ps.aktualny, 3);
    // Loading row 3 (kind 2) checks option 2 and enables the insert button Command[8].
    EXPECT_TRUE(f.Option[2]->isChecked());
    EXPECT_EQ(f.Text[4]->text(), QStringLiteral("30"));
    EXPECT_TRUE(f.Command[8]->isEnabled());
    // The change flag is cleared first, so setting it again can only come from the move.
    v.vykaz_zmeneny = false;
    // stepDown moves the current row one place down. Row 3's parcel "3" becomes row 4, which stays
    // current and is highlighted in grid row 5.
    f.UpDown1->stepDown();
    EXPECT_EQ(v.ps.aktualny, 4);
    EXPECT_EQ(v.ps[4].ps_parcela_dot, QStringLiteral("3"));
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(5, 3), QStringLiteral("3"));
    EXPECT_EQ(f.MSFlexGrid1.CellBackColor(5, 0), o.t.ctx().nastavenia.nast_farba_tabulka);
    EXPECT_TRUE(v.vykaz_zmeneny);
    EXPECT_TRUE(o.t.spravy.spravy().empty());

    klikni_riadok(f, 7);
    // The last row cannot take an insert, and moving it down is refused with a message.
    EXPECT_FALSE(f.Command[8]->isEnabled());
    f.UpDown1->stepDown();
    ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(o.t.spravy.spravy()[0].text, QStringLiteral("Nemožno presunúť posledný záznam !"));
    EXPECT_EQ(o.t.spravy.spravy()[0].titulok, QStringLiteral("Tarvix"));
    // The refused move leaves row 7 current.
    EXPECT_EQ(v.ps.aktualny, 7);

    // A double click reports the row count, 7, as information.
    f.MSFlexGrid1_DblClick();
    EXPECT_EQ(o.t.spravy.texty().last(), QStringLiteral("Počet riadkov : 7 ."));
    EXPECT_EQ(o.t.spravy.spravy().back().ikona, Ikona::Informacia);
}

// With the keyboard: the arrows move the legal grid's current row without
// loading it; Enter loads it as a click does; Tab leaves the grid.
TEST(Form14, ArrowsAndEnterChooseAGridRowAndTabLeavesIt) {
    Okno o(3);
    Statement& v = o.t.ctx().vykaz;
    riadky(v, {{3, "10"}, {3, "20"}, {2, "30"}, {1, "40"}});
    Form14& f = o.otvor();
    // The window is made active so that setFocus really gives the grid view the focus.
    QApplication::setActiveWindow(&f);
    f.MSFlexGrid1_view->setFocus();
    QApplication::processEvents();
    klikni_riadok(f, 1);
    // Loading a row can move the focus into the fields, so the view is given the focus again for
    // the keys.
    f.MSFlexGrid1_view->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(v.ps.aktualny, 1);
    ASSERT_EQ(f.MSFlexGrid1.Row(), 2);
    QTest::keyClick(f.MSFlexGrid1_view, Qt::Key_Down);
    QTest::keyClick(f.MSFlexGrid1_view, Qt::Key_Down);
    EXPECT_EQ(f.MSFlexGrid1.Row(), 4);
    EXPECT_EQ(v.ps.aktualny, 1);
    // The arrows move only the grid's row. Row 1 stays loaded, with its area 10.
    EXPECT_EQ(f.Text[4]->text(), QStringLiteral("10"));
    QTest::keyClick(f.MSFlexGrid1_view, Qt::Key_Enter, Qt::KeypadModifier);
    // Keypad Enter loads grid row 4, which is statement row 3 with area 30 and kind 2.
    EXPECT_EQ(v.ps.aktualny, 3);
    EXPECT_EQ(f.Text[4]->text(), QStringLiteral("30"));
    EXPECT_TRUE(f.Option[2]->isChecked());
    f.MSFlexGrid1_view->setFocus();
    QTest::keyClick(f.MSFlexGrid1_view, Qt::Key_Tab);
    EXPECT_FALSE(f.MSFlexGrid1_view->hasFocus());
    // Tab leaves the grid row where the arrows put it.
    EXPECT_EQ(f.MSFlexGrid1.Row(), 4);
}

TEST(Form14, SaveNewRowAndReturn) {
    Okno o(3);
    Statement& v = o.t.ctx().vykaz;
    riadky(v, {{2, "100"}, {2, "50"}});
    const Statement povodny = v;
    Form14& f = o.otvor();
    // With row 2 (kind 2) loaded, the new row is appended as row 3 and keeps option 2.
    klikni_riadok(f, 2);

    // A new row dropped on return: the table as before.
    f.Command[3]->click();
    // The appended row counts at once, before anything is saved.
    EXPECT_EQ(v.ps.pocet(), 3);
    EXPECT_TRUE(f.Option[2]->isChecked());
    EXPECT_EQ(f.Text[1]->text(), QString());

    // Refused: the area of an LV row; the row stays pending no more.
    f.Text[1]->setText(QStringLiteral("7"));
    f.Text[2]->setText(QStringLiteral("300"));
    // Text[2] holds the parcel "300", but the former area is empty, so the save is refused with an
    // exclamation.
    f.Command[2]->click();
    EXPECT_EQ(o.t.spravy.texty(), QStringList{QStringLiteral("Zadajte výmeru parcely doterajšieho stavu.")});
    EXPECT_EQ(o.t.spravy.spravy()[0].ikona, Ikona::Vykricnik);
    EXPECT_EQ(v.ps[3].ps_parcela_dot, QString());

    f.Text[4]->setText(QStringLiteral("25"));
    // The territory is trimmed and joined with Text[26] as "Ružinov+12".
    f.Text[14]->setText(QStringLiteral(" Ružinov "));
    f.Text[26]->setText(QStringLiteral("12"));
    f.Command[2]->click();
    // No further message, so this save went through.
    EXPECT_EQ(o.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(v.ps[3].ps_parcela_dot, QStringLiteral("300"));
    EXPECT_EQ(v.ps[3].ps_povodne_ku, QStringLiteral("Ružinov+12"));
    // Former areas 100 + 50 + 25 = 175, shown as " 1 75".
    EXPECT_EQ(f.Text[22]->text(), QStringLiteral(" 1 75"));
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(4, 3), QStringLiteral("300"));
    f.Command[4]->click();
    // Row 3 was saved, so return keeps all three rows.
    EXPECT_EQ(v.ps.pocet(), 3);

    // With nothing typed, "&Návrat" leaves the table as it was.
    Okno o2(3);
    Statement& w = o2.t.ctx().vykaz;
    riadky(w, {{2, "100"}, {2, "50"}});
    Form14& g = o2.otvor();
    // An appended row left empty is dropped on return.
    g.Command[3]->click();
    g.Command[4]->click();
    EXPECT_EQ(w.ps.pocet(), 2);
    // povodny was copied from the first window's statement, which riadky built in the same way.
    EXPECT_EQ(w.ps[2], povodny.ps[2]);
}

// Saved while the window shows a new row still empty: the file holds the
// rows entered, and opened again it gives the rows the window shows.
TEST(Form14, SavingWithANewEmptyRowWritesTheRowsEntered) {
    Okno o(3);
    Statement& v = o.t.ctx().vykaz;
    riadky(v, {{2, "100"}, {2, "50"}});
    // The statement also holds a KN row when it is saved.
    v.kn.nastav_pocet(1);
    v.kn[1].kn_parcela_dot = QStringLiteral("1");
    Form14& f = o.otvor();
    f.Command[3]->click();
    ASSERT_EQ(v.ps.pocet(), 3);
    const QString cesta = o.t.cesta(QStringLiteral("pravny.ZQ"));
    // The save dialog is answered in advance with the path of the file.
    o.t.dialogy.odpovedz(QVariant(cesta));
    o.hlavne->uloz_subor();
    EXPECT_FALSE(v.vykaz_zmeneny);
    EXPECT_EQ(v.ps.pocet(), 3);  // the window's row stays to be filled
    TestContext znova;
    ASSERT_TRUE(nacitaj_vykaz_zo_suboru(cesta, znova.ctx()));
    const Statement& n = znova.ctx().vykaz;
    // Read back into a fresh context, the file holds only the two entered rows; the empty row 3 is
    // not written.
    ASSERT_EQ(n.ps.pocet(), 2);
    EXPECT_EQ(n.ps[1].ps_vymera_dot, QStringLiteral("100"));
    EXPECT_EQ(n.ps[2].ps_vymera_dot, QStringLiteral("50"));
}

TEST(Form14, AreaFieldsRefuseWhatTheyCannotHoldTypedPastedOrSaved) {
    Okno o(3);
    Statement& v = o.t.ctx().vykaz;
    riadky(v, {{2, "100"}});
    v.ps[1].ps_parcela_nov = QStringLiteral("1");
    v.ps[1].ps_vymera_nov = QStringLiteral("80");
    Form14& f = o.otvor();
    // uloz saves the row through Command[2]. Each last lambda reads back what was stored, for the
    // helper to compare.
    auto uloz = [&f] { f.Command[2]->click(); };
    ciselne_polia::over_pole_vymery(o.t.spravy, f.Text[4], QStringLiteral("Výmera doterajšieho stavu"), uloz,
                                    [&v] { return v.ps[1].ps_vymera_dot; });
    ciselne_polia::over_pole_vymery(o.t.spravy, f.Text[6], QStringLiteral("Výmera nového stavu"), uloz,
                                    [&v] { return v.ps[1].ps_vymera_nov; });
    f.Text[11]->setText(QStringLiteral("20"));
    // The part area is saved through Command[1], and its read-back is the part count, which
    // changes only if a part is saved.
    ciselne_polia::over_pole_vymery(
        o.t.spravy, f.Text[11], QStringLiteral("Výmera dielu"), [&f] { f.Command[1]->click(); },
        [&v] { return QString::number(v.diely.pocet()); });
    // The part number, the part digit, the territory's number and the
    // fathoms take digits only; S in the former area of an LV row is refused
    // as a letter (it opens the fathoms only for railway and land-book rows).
    for (int i : {9, 3, 26, 15, 16, 4}) {
        o.t.spravy.vymaz();
        f.Text[i]->clear();
        // S goes to the former area, X to the others.
        QTest::keyClick(f.Text[i], i == 4 ? Qt::Key_S : Qt::Key_X, Qt::NoModifier);
        EXPECT_EQ(f.Text[i]->text(), QString()) << i;
        EXPECT_EQ(o.t.spravy.texty().size(), 1) << i;
        // Frame[3], the fathom frame, stays hidden for each key, S included, since row 1 is kind
        // 2.
        EXPECT_TRUE(f.Frame[3]->isHidden());
    }
}

TEST(Form14, ClosingWithARowTypedButNotSavedAsksWhatToDo) {
    const QString otazka = QStringLiteral("Záznam nie je uložený.\r\nUložiť ho pred zatvorením okna ?");
    const struct {
        // Per case: what is typed into the former area, the answer to the question, whether the
        // window closes, the area stored afterwards and the refusal shown after "Áno".
        const char* vymera;  // typed into the former area (stored 100)
        Odpoved odpoved;
        bool zatvorene;
        const char* ulozene;
        const char* sprava_ulozenia;  // "Áno" refused
    } pripady[] = {
        {"999", Odpoved::Yes, true, "999", nullptr},
        {"999", Odpoved::No, true, "100", nullptr},
        {"999", Odpoved::Cancel, false, "100", nullptr},
        {"-1", Odpoved::Yes, false, "100", "Výmera doterajšieho stavu: záporná hodnota nie je povolená !"},
    };
    for (const auto& c : pripady) {
        // The return button and the window's close box must behave alike.
        for (bool navrat : {true, false}) {
            SCOPED_TRACE(std::string(c.vymera) + " " + std::to_string(static_cast<int>(c.odpoved)) +
                         (navrat ? " return" : " close box"));
            Okno o(3);
            Statement& v = o.t.ctx().vykaz;
            riadky(v, {{2, "100"}});
            Form14& f = o.otvor();
            f.Text[4]->setText(QString::fromLatin1(c.vymera));
            o.t.spravy.odpovedz(c.odpoved);
            if (navrat) f.Command[4]->click();
            else f.close();
            QStringList texty{otazka};
            if (c.sprava_ulozenia) texty << QString::fromUtf8(c.sprava_ulozenia);
            EXPECT_EQ(o.t.spravy.texty(), texty);
            EXPECT_EQ(o.t.spravy.spravy()[0].tlacidla, Tlacidla::YesNoCancel);
            EXPECT_EQ(o.t.spravy.spravy()[0].ikona, Ikona::Otaznik);
            // The stored area changes only for "Áno" with a valid value. "-1" is refused by the
            // save check, so the window stays.
            EXPECT_EQ(v.ps[1].ps_vymera_dot, QString::fromLatin1(c.ulozene));
            EXPECT_EQ(o.forms.find<Form14>() == nullptr, c.zatvorene);
            // The main window is shown exactly when Form14 has closed.
            EXPECT_EQ(o.hlavne->isVisible(), c.zatvorene);
        }
    }
}

TEST(Form14, RowFieldsCheckAndCompleteWhatIsTyped) {
    Okno o(3);
    Statement& v = o.t.ctx().vykaz;
    riadky(v, {{42, "100"}});
    Form14& f = o.otvor();
    EXPECT_EQ(o.t.ctx().program.ps_typ_aktualny, 42);
    f.Text[1]->clear();
    // With kind 42 and no document number, entering the parcel field asks for the document first.
    Okno::vstup(f.Text[2]);
    EXPECT_EQ(o.t.spravy.texty(), QStringList{QStringLiteral(" Zadajte číslo listu vlastníctva pred .....")});
    EXPECT_EQ(o.t.spravy.spravy()[0].ikona, Ikona::Vykricnik);
    o.t.spravy.vymaz();

    struct Pripad {
        const char *text, *vysledok;
    };
    // Leaving the former area: "12.7" is cut at the point to "12", "abc" becomes empty, and "-5"
    // is kept as typed, since negative areas are refused only on saving.
    for (const Pripad& p : {Pripad{"12.7", "12"}, Pripad{"abc", ""}, Pripad{"-5", "-5"}}) {
        f.Text[4]->setText(QString::fromLatin1(p.text));
        opusti(f.Text[4]);
        EXPECT_EQ(f.Text[4]->text(), QString::fromLatin1(p.vysledok)) << p.text;
    }

    f.Option[1]->click();
    // Under option 1 the document field takes parts split by ";", each of at most 6 characters.
    // "1234567" is longer, so leaving the field gives one critical message.
    f.Text[1]->setText(QStringLiteral("12;+123456;1234567"));
    opusti(f.Text[1]);
    EXPECT_EQ(o.t.spravy.texty(), QStringList{QStringLiteral("Jeden riadok z viacriadkového textu je dlhší ako povolená "
                                                             "hodnota. Skrátte text na maximálne 6 znakov !")});
    EXPECT_EQ(o.t.spravy.spravy()[0].ikona, Ikona::Kriticka);
}

TEST(Form14, EnteringTheNewParcelProposesItsRemainingArea) {
    struct Pripad {
        const char* diel;
        const char *text5, *text6;
    };
    for (const Pripad& p : {Pripad{"30", "15/3", "70"}, Pripad{"100", "", ""}}) {
        Okno o(3);
        Statement& v = o.t.ctx().vykaz;
        riadky(v, {{3, "100"}});
        v.ps[1].ps_parcela_dot = QStringLiteral("15/3");
        v.ps[1].ps_druh_dot = QStringLiteral("orná pôda");
        v.diely.nastav_pocet(1);
        // One part of the former parcel "15/3". Its area is either 30 or all 100 of the row's
        // former area.
        v.diely[1] = DielRiadok{QStringLiteral("1"), QStringLiteral("15/3"), QStringLiteral("9"), QString::fromLatin1(p.diel),
                                3, 1};
        Form14& f = o.otvor();
        // Entering the new parcel proposes the former parcel with the rest of its area, 100 - 30 =
        // 70, and copies the land type. When the parts take all 100, the fields stay empty and no
        // land type is copied.
        Okno::vstup(f.Text[5]);
        EXPECT_EQ(f.Text[5]->text(), QString::fromLatin1(p.text5)) << p.diel;
        EXPECT_EQ(f.Text[6]->text(), QString::fromLatin1(p.text6)) << p.diel;
        EXPECT_EQ(f.Combo[3]->currentText(), *p.text5 ? QStringLiteral("orná pôda") : QString()) << p.diel;
    }
}

TEST(Form14, FathomsPlusRefusalAndLandTypeConversion) {
    Okno o(3);
    AppContext& ctx = o.t.ctx();
    Statement& v = ctx.vykaz;
    riadky(v, {{1, "100"}});
    v.ps[1].ps_druh_dot = QStringLiteral("lúka");
    // Both settings are on, so a land-book row converts its former land type through the table.
    ctx.nastavenia.nast_dp_povolenie = 1;
    ctx.nastavenia.nast_dp_pk = 1;
    // Replaces the conversion table with the single line given, former name and code split by "|".
    auto konverzia = [&](const char* riadok) {
        ctx.kody.kod_konverzia_dp.nastav_pocet(1);
        ctx.kody.kod_konverzia_dp[1] = QString::fromUtf8(riadok);
    };
    konverzia("lúka|7");
    Form14& f = o.otvor();
    ASSERT_TRUE(f.Option[1]->isChecked());

    // S in the former area of a land-book row: the fathom frame.
    QTest::keyClick(f.Text[4], Qt::Key_S);
    EXPECT_FALSE(f.Frame[3]->isHidden());
    EXPECT_TRUE(f.Command[24]->isHidden());
    f.Text[15]->setText(QStringLiteral("2"));
    f.Text[16]->setText(QStringLiteral("800"));
    f.Command[15]->click();
    // Confirming 2 and 800 with Command[15] writes 14387 into the former area and closes the
    // frame.
    EXPECT_EQ(f.Text[4]->text(), QStringLiteral("14387"));
    EXPECT_TRUE(f.Frame[3]->isHidden());
    EXPECT_FALSE(f.Command[24]->isHidden());

    // The conversion appends the KN name once when the land-book list lacks it.
    f.Combo[3]->removeItem(f.Combo[3]->findText(QStringLiteral("trv.tráv.porast")));
    const int pocet = f.Combo[3]->count();
    // Two passes: the second finds the name already appended, so the count stays pocet + 1.
    for (int kolko = 0; kolko < 2; ++kolko) {
        f.Combo[3]->setCurrentIndex(-1);
        Okno::vstup(f.Text[5]);
        EXPECT_EQ(f.Combo[3]->currentText(), QStringLiteral("trv.tráv.porast"));
        EXPECT_EQ(f.Combo[3]->count(), pocet + 1);
    }
    konverzia("lúka|07");
    f.Combo[3]->setCurrentIndex(-1);
    Okno::vstup(f.Text[5]);
    // "07" is not a known code. The message quotes it, and the new land type keeps the former name
    // "lúka".
    EXPECT_EQ(o.t.spravy.texty(),
              QStringList{QStringLiteral("Konverzia druhov pozemkov : Neznámy kód druhu pozemku  ''07''  !\r\n"
                                         "Opravte chybný kód v okne Druhy pozemkov !")});
    EXPECT_EQ(f.Combo[3]->currentText(), QStringLiteral("lúka"));
    o.t.spravy.vymaz();

    f.Combo[7]->setEditText(QStringLiteral("12"));
    QTest::keyClick(f.Combo[7], Qt::Key_Plus);
    // "+" in the new building code is refused and empties the field.
    EXPECT_EQ(o.t.spravy.texty(), QStringList{QStringLiteral("Nepovolený znak ''+'' !")});
    EXPECT_EQ(f.Combo[7]->currentText(), QString());
}

TEST(Form14, ScreenshotOfEveryKind) {
    Okno o(3);
    Statement& v = o.t.ctx().vykaz;
    // One row of each kind 0, 1, 2, 3, 40 and 43, so the grid shows every kind at once.
    riadky(v, {{0, "120"}, {1, "340"}, {2, "560"}, {3, "780"}, {40, "90"}, {43, "15"}});
    v.ps[3].ps_lv_pk = QStringLiteral("1234/5-678");
    v.ps[2].ps_lv_pk = QStringLiteral("12;34");
    for (int i = 1; i <= 6; ++i) {
        // The new half copies the former parcel, with new areas 100 to 600.
        v.ps[i].ps_parcela_nov = v.ps[i].ps_parcela_dot;
        v.ps[i].ps_vymera_nov = QString::number(100 * i);
        v.ps[i].ps_druh_dot = v.ps[i].ps_druh_nov = QStringLiteral("orná pôda");
    }
    Form14& f = o.otvor();
    // The activation owed by the window system runs before the click, so it cannot reload another
    // row afterwards.
    QCoreApplication::processEvents();  // the activation comes first
    klikni_riadok(f, 4);
    EXPECT_EQ(v.ps.aktualny, 4);
    // Row 4 is kind 3, with parcel "4" and Frame[5] shown.
    EXPECT_EQ(f.Text[2]->text(), QStringLiteral("4"));
    EXPECT_FALSE(f.Frame[5]->isHidden());
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    if (!priecinok.isEmpty())
        f.grab().save(QDir(QString::fromLocal8Bit(priecinok)).filePath(QStringLiteral("Form14_riadky.png")));
}

TEST(Form14, EnterMovesTheFocusAndPressesAFocusedButton) {
    Okno o(3);
    Statement& v = o.t.ctx().vykaz;
    riadky(v, {{2, "100"}});
    Form14& f = o.otvor();
    QCoreApplication::processEvents();
    // The window is made active so that setFocus and the keys reach its fields.
    QApplication::setActiveWindow(&f);
    f.Text[14]->setFocus();
    // Enter in the territory field ends the row's Enter chain on the save button.
    QTest::keyClick(f.Text[14], Qt::Key_Return);
    ASSERT_TRUE(f.Command[2]->hasFocus());
    f.Text[4]->setText(QStringLiteral("250"));
    QTest::keyClick(f.Command[2], Qt::Key_Return);
    // Enter on the focused save button presses it, and the focus moves on to the append button.
    EXPECT_EQ(v.ps[1].ps_vymera_dot, QStringLiteral("250"));
    EXPECT_TRUE(f.Command[3]->hasFocus());
    // Esc on "N&ový záznam" goes to "&Návrat" without pressing anything.
    QTest::keyClick(f.Command[3], Qt::Key_Escape);
    EXPECT_TRUE(f.Command[4]->hasFocus());
    // Esc only moves the focus; no row is appended.
    EXPECT_EQ(v.ps.pocet(), 1);
}

namespace {
Form14& aktivne(Okno& o) {
    Form14& f = o.otvor();
    // Opens Form14 and hands it to klavesy::aktivuj before keys are pressed through the klavesy
    // helpers.
    klavesy::aktivuj(&f);
    return f;
}
// One complete row of the given kind: document 5, parcel 1 of 100 m2, both
// halves "orná pôda", the new parcel 1 of 100 m2.
Form14& riadok_na_klavesy(Okno& o, int16_t typ) {
    Statement& v = o.t.ctx().vykaz;
    riadky(v, {{typ, "100"}});
    PsRiadok& r = v.ps[1];
    // Both halves get the same land type "orná pôda", which has no building code under kind 3.
    r.ps_druh_dot = r.ps_druh_nov = QStringLiteral("orná pôda");
    r.ps_parcela_nov = QStringLiteral("1");
    r.ps_vymera_nov = QStringLiteral("100");
    return aktivne(o);
}
}  // namespace

// Enter, Esc and "+" of every field of the row, the parts line and the small
// frames, with the focus where the user has it: field, key, where the focus
// goes and what the field holds afterwards.
TEST(Form14, KeysOfTheRowFieldsFollowTheirTable) {
    using klavesy::over;
    // One window per statement type and kind; only the refusals of "+" are told.
    auto skupina = [](const char* nazov, int16_t typ, int16_t druh, const std::function<void(Form14&)>& pripady) {
        // One window per group, so the focus and typing of one group cannot reach the next.
        SCOPED_TRACE(nazov);
        Okno o(typ);
        pripady(riadok_na_klavesy(o, druh));
        // Any other message recorded in a group fails the test.
        for (const QString& t : o.t.spravy.texty()) EXPECT_EQ(t, QStringLiteral("Nepovolený znak ''+'' !"));
    };
    // E, X and P keep the tables short: Enter, Esc and "+".
    const int E = Qt::Key_Return, X = Qt::Key_Escape, P = Qt::Key_Plus;
    skupina("kind 3, land type without building code", 3, 3, [&](Form14& f) {
        auto* T = &f.Text;
        auto* C = &f.Combo;
        // Each entry gives the field with the focus, the key and the field that must get the
        // focus, then optionally a text put in first and the text expected afterwards. Text[9]
        // with no part number sends Enter on to the new parcel Text[5], but with "7" typed it goes
        // to the target Text[10]. "+" in a code field empties it.
        over({
            {T->at(1), E, T->at(2)},   {T->at(1), X, T->at(1)},       {T->at(2), E, T->at(3)},
            {T->at(2), X, T->at(1)},   {T->at(3), E, T->at(4)},       {T->at(3), X, T->at(2)},
            {T->at(4), E, (*C)[1], nullptr, "100"},                     {T->at(4), X, T->at(3)},
            {(*C)[1], E, (*C)[2]},     {(*C)[1], X, T->at(4)},
            // Entering the use code closes the building code of "orná pôda".
            {(*C)[2], E, T->at(9), "02001", "02001"},                   {(*C)[2], X, (*C)[1]},
            {(*C)[2], P, (*C)[2], "02", ""},
            {T->at(9), E, T->at(5)},   {T->at(9), X, (*C)[2]},        {T->at(9), E, T->at(10), "7", "7"},
            {T->at(10), E, T->at(11)}, {T->at(10), X, T->at(9)},       {T->at(11), E, f.Command[1]},
            {T->at(11), X, T->at(10)}, {T->at(5), E, T->at(6), nullptr, "1"},
            {T->at(5), X, T->at(9)},   {T->at(6), E, (*C)[3]},        {T->at(6), X, T->at(5)},
            {(*C)[3], E, (*C)[4]},     {(*C)[3], X, T->at(6)},        {(*C)[4], E, f.Command[2]},
            {(*C)[4], X, (*C)[3]},     {(*C)[4], P, (*C)[4], "0200", ""},
            {T->at(14), E, f.Command[2]}, {T->at(14), X, T->at(14)},
            // Esc on the buttons the Enter chains end on.
            {f.Command[2], X, T->at(14)}, {f.Command[3], X, f.Command[4]}, {f.Command[1], X, T->at(11)},
        });
    });
    skupina("kind 0, building codes open; the small frames", 3, 0, [&](Form14& f) {
        // The small frames are shown directly, since fields of a hidden frame cannot take the
        // focus.
        for (int i : {2, 3}) f.Frame[i]->show();
        auto* T = &f.Text;
        auto* C = &f.Combo;
        over({
            {(*C)[2], E, (*C)[6], "ab", "ab"}, {(*C)[6], E, T->at(9), "cd", "cd"},
            {(*C)[6], X, (*C)[2]},             {(*C)[6], P, (*C)[6], "18", ""},
            {(*C)[4], E, (*C)[7]},             {(*C)[7], E, f.Command[2]},
            {(*C)[7], X, (*C)[4]},             {(*C)[7], P, (*C)[7], "18", ""},
            {T->at(14), X, (*C)[7]},
            {T->at(7), E, T->at(13)},          {T->at(7), X, f.Command[14]},
            {T->at(13), E, f.Command[14]},     {T->at(13), X, T->at(13)},
            {T->at(15), E, T->at(16)},         {T->at(15), X, T->at(15)},
            {T->at(16), E, f.Command[15]},     {T->at(16), X, T->at(15)},
            {f.Command[15], X, T->at(16)},
        });
    });
    skupina("statement type 6: the part is the whole parcel", 6, 3, [&](Form14& f) {
        // Type 6 locks the part number, so the chains pass Text[9] and go from the use code to
        // Text[10] and back.
        over({{f.Combo[2], E, f.Text[10]}, {f.Text[5], X, f.Text[10]}, {f.Text[10], X, f.Combo[2]},
              {f.Text[11], X, f.Text[10]}});
    });
    skupina("statement type 7: no target parcel", 7, 3, [&](Form14& f) {
        // Type 7 locks the target parcel, so Enter in the part number jumps to the area Text[11].
        over({{f.Text[9], E, f.Text[11], "8"}, {f.Text[11], X, f.Text[9]}});
    });
}

// A row typed with the keyboard alone: Enter walks the fields as their table
// says, and the codes land each in its own field.
TEST(Form14, RowTypedWithTheKeyboardAlone) {
    Okno o(3);
    Form14& f = aktivne(o);
    ASSERT_TRUE(f.Option[5]->isChecked());
    // Activation puts the focus on the document field of the new railway row.
    ASSERT_EQ(QApplication::focusWidget(), f.Text[1]);
    // "⏎" is Enter: document 55, parcel "200/1", an empty Text[3], area 1000, Enter on the land
    // type to take its first item, use code "2", building code "200/5" and part number "300".
    klavesy::pis(QStringLiteral("55⏎200/1⏎⏎1000⏎⏎2⏎200/5⏎300⏎"));
    EXPECT_EQ(f.Text[1]->text(), QStringLiteral("55"));
    EXPECT_EQ(f.Text[2]->text(), QStringLiteral("200/1"));
    EXPECT_EQ(f.Text[4]->text(), QStringLiteral("1000"));
    EXPECT_EQ(f.Combo[1]->currentIndex(), 0);
    EXPECT_EQ(f.Combo[2]->currentText(), QStringLiteral("2"));
    EXPECT_EQ(f.Combo[6]->currentText(), QStringLiteral("200/5"));
    EXPECT_EQ(f.Text[9]->text(), QStringLiteral("300"));
    // The chain ends on the part's target field.
    EXPECT_EQ(QApplication::focusWidget(), f.Text[10]);
    EXPECT_TRUE(o.t.spravy.spravy().empty()) << o.t.spravy.texty().join(u'\n').toStdString();
}

// The kind of legal state with the keyboard: Shift+Tab from the document
// field reaches the options (the narrow box beside them is passed), and each
// option has an access key of its own that chooses its kind and returns to
// the field.
TEST(Form14, KindIsChosenWithTheKeyboard) {
    Okno o(3);
    Form14& f = aktivne(o);
    // No access key is used twice in the window.
    EXPECT_EQ(klavesy::dvojite_pristupove_klavesy(&f), QStringList{});
    ASSERT_EQ(QApplication::focusWidget(), f.Text[1]);
    klavesy::stlac(Qt::Key_Backtab, Qt::ShiftModifier);
    // Shift+Tab from the document field passes the narrow box Text17 and lands on option 5.
    EXPECT_EQ(QApplication::focusWidget(), f.Option[5]);
    klavesy::stlac(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.Text[1]);
    struct Pripad {
        int klaves;
        int moznost;
        int16_t druh;
    } pripady[] = {{Qt::Key_S, 2, 2}, {Qt::Key_M, 1, 1}, {Qt::Key_A, 3, 3}, {Qt::Key_R, 4, 40}, {Qt::Key_L, 5, 0}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.moznost);
        klavesy::stlac(p.klaves, Qt::AltModifier);
        QTRY_VERIFY(f.Option[p.moznost]->isChecked());
        EXPECT_EQ(o.t.ctx().program.ps_typ_aktualny, p.druh);
        // Polled, because the focus may come back to Text[1] only after the key press has been
        // handled.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.Text[1]));
    }
    // With the mapping list open (kind 40 on), Shift+Tab comes to it first.
    klavesy::stlac(Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(f.Option[4]->isChecked());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.Text[1]));
    klavesy::stlac(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.Combo5);
    klavesy::stlac(Qt::Key_Backtab, Qt::ShiftModifier);
    // The next Shift+Tab goes from Combo5 to its option.
    EXPECT_EQ(QApplication::focusWidget(), f.Option[4]);
    // The narrow box hands a click's focus on to "&Návrat".
    QTest::mouseClick(f.Text17, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.Command[4]);
    EXPECT_TRUE(o.t.spravy.spravy().empty()) << o.t.spravy.texty().join(u'\n').toStdString();
}

// Enter into a field that sends the user back (an empty document number, a
// code without its land type): the request, the focus back, and only the
// field that has the focus shows the focus colour.
TEST(Form14, BounceLeavesOnlyTheFieldWithTheFocusColoured) {
    struct Pripad {
        int16_t druh;
        const char* odkial;  // Enter is pressed here
        const char* odrazene;
        const char* sprava;
        bool farebne;  // the field sent back to shows the focus colour (the land types do not)
    } pripady[] = {
        {0, "Text1", "Text2", " Zadajte číslo železničnej vložky ", true},
        {3, "Combo1", "Combo2", "Vyberte druh pozemku pre doterajší stav.", false},
        {3, "Combo3", "Combo4", "Vyberte druh pozemku.", false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.odkial);
        Okno o(3);
        Statement& v = o.t.ctx().vykaz;
        // A row with no former area and, below, no parcel, so the fields Enter would go to cannot
        // take it.
        riadky(v, {{p.druh, ""}});
        v.ps[1].ps_parcela_dot.clear();
        Form14& f = aktivne(o);
        // For kind 0 the document field is emptied, so Enter there asks for the railway document.
        if (p.druh == 0) f.Text[1]->clear();
        auto* odkial = f.findChild<QWidget*>(QString::fromLatin1(p.odkial));
        auto* odrazene = f.findChild<QWidget*>(QString::fromLatin1(p.odrazene));
        // The target field's colour before the key. It must not keep a focus colour after the
        // bounce.
        const QColor biela = odrazene->palette().color(QPalette::Base);
        odkial->setFocus();
        QCoreApplication::processEvents();
        o.t.spravy.vymaz();
        klavesy::stlac(Qt::Key_Return);
        EXPECT_EQ(o.t.spravy.texty(), QStringList{QString::fromUtf8(p.sprava)});
        // The request sends the focus back to the field Enter was pressed in.
        EXPECT_EQ(QApplication::focusWidget(), odkial);
        if (p.farebne) {
            EXPECT_EQ(odkial->palette().color(QPalette::Base), QColor(255, 255, 0));
        }
        EXPECT_EQ(odrazene->palette().color(QPalette::Base), biela);
    }
}

namespace {
// KN rows with the new parcels given (former parcel 300 + i, LV 11).
void kn_riadky(Statement& v, std::initializer_list<const char*> nove) {
    v.kn.nastav_pocet(static_cast<int>(nove.size()));
    int i = 0;
    for (const char* n : nove) {
        KnRiadok& k = v.kn[++i];
        // Each KN row is reset first, so no field of a previous call remains.
        k = KnRiadok{};
        k.kn_lv = QStringLiteral("11");
        k.kn_parcela_dot = QString::number(300 + i);
        k.kn_vymera_dot = QStringLiteral("40");
        k.kn_druh_dot = QStringLiteral("orná pôda");
        k.kn_parcela_nov = QString::fromLatin1(n);
    }
}
void klikni_diel(Form14& f, int riadok) {
    // Parts start at grid row 2. Rows 0 and 1 hold the title and the heading, which is why a grid
    // without parts has two rows.
    f.MSFlexGrid2.setRow(riadok);
    f.MSFlexGrid2_Click();
}
void uloz_diel(Form14& f, const char* cislo, const char* k, const char* vymera) {
    // Number, target KN parcel and area of a part, then the save handler Command1 is called
    // directly.
    f.Text[9]->setText(QString::fromUtf8(cislo));
    f.Text[10]->setText(QString::fromUtf8(k));
    f.Text[11]->setText(QString::fromUtf8(vymera));
    f.Command1_Click();
}
}  // namespace

TEST(Form14Diely, PartsAreSavedEditedAndDeletedWithTheirTotals) {
    Okno o(3);
    Statement& v = o.t.ctx().vykaz;
    riadky(v, {{3, "100"}});
    kn_riadky(v, {"12", "13"});
    Form14& f = o.otvor();
    QCoreApplication::processEvents();
    klikni_riadok(f, 1);
    // No parts yet: only the title and heading rows.
    EXPECT_EQ(f.MSFlexGrid2.Rows(), 2);
    for (int i : {1, 7, 12, 21, 26, 40}) EXPECT_TRUE(f.Command[i]->isEnabled()) << i;
    uloz_diel(f, "10", "12", "60");
    uloz_diel(f, "2", "13", "50");
    EXPECT_TRUE(o.t.spravy.spravy().empty()) << o.t.spravy.texty().join(u'|').toStdString();
    ASSERT_EQ(f.MSFlexGrid2.Rows(), 4);
    // The parts are ordered by number, so "2" comes before "10" although it was saved later.
    EXPECT_EQ(f.MSFlexGrid2.TextMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(f.MSFlexGrid2.TextMatrix(3, 0), QStringLiteral("10"));
    // Text[6] is the former area less the parts, 100 - 60 - 50 = -10. Text[12] shows their total
    // 110 as " 1 10 m2".
    EXPECT_EQ(f.Text[6]->text(), QStringLiteral("-10"));
    EXPECT_EQ(f.Text[12]->text(), QStringLiteral(" 1 10 m2"));
    // A saved part empties its number and area fields.
    EXPECT_TRUE(f.Text[9]->text().isEmpty());
    EXPECT_TRUE(f.Text[11]->text().isEmpty());
    EXPECT_TRUE(v.vykaz_zmeneny);

    // Part 10 chosen in the grid, edited: its number locked, its area changed.
    klikni_diel(f, 3);
    // Grid row 3 is part 10. Choosing it fills none of the part fields; Command12 then loads it
    // for editing.
    EXPECT_EQ(f.diely.vybrany_diel, 10);
    EXPECT_TRUE(f.Text[9]->text().isEmpty());
    f.Command12_Click();
    EXPECT_FALSE(f.Text[9]->isEnabled());
    EXPECT_EQ(f.Text[9]->text(), QStringLiteral("10"));
    EXPECT_EQ(f.Text[11]->text(), QStringLiteral("60"));
    f.Text[11]->setText(QStringLiteral("30"));
    f.Command1_Click();
    EXPECT_TRUE(f.Text[9]->isEnabled());
    // Part 10 is diely[2], after part 2, so the parts are also stored in number order.
    EXPECT_EQ(v.diely[2].diel_vymera, QStringLiteral("30"));
    // With part 10 at 30, the rest is 100 - 30 - 50 = 20.
    EXPECT_EQ(f.Text[6]->text(), QStringLiteral("20"));

    // The free numbers and the new KN parcels fill their fields.
    f.Command26_Click();
    ASSERT_FALSE(f.Frame[8]->isHidden());
    // Command26 lists the free part numbers in Frame[8], the first being 1.
    EXPECT_EQ(f.List2->item(0)->text(), QStringLiteral("1"));
    f.List2->setCurrentRow(0);
    f.List2_Click();
    EXPECT_EQ(f.Text[9]->text(), QStringLiteral("1"));
    EXPECT_TRUE(f.Frame[8]->isHidden());
    f.Command21_Click();
    // Command21 lists the two new KN parcels, 12 and 13.
    ASSERT_EQ(f.List1->count(), 2);
    f.List1->setCurrentRow(1);
    f.List1_Click();
    EXPECT_EQ(f.Text[10]->text(), QStringLiteral("13"));
    // Command40 opens the keypad frame, Frame[10], whose buttons type into the part area.
    f.Command40_Click();
    o.t.spravy.vymaz();
    for (int i : {28, 29, 38, 32, 39}) f.Command[i]->click();  // 1 2 / 5 C
    // The keypad's "/" is refused as a typed one: no area is stored as
    // another number than the one entered.
    EXPECT_EQ(f.Text[11]->text(), QStringLiteral("12"));
    EXPECT_EQ(o.t.spravy.texty(),
              QStringList{QStringLiteral("Výmera dielu: zadajte celé m2 len číslicami, znak ''/'' nie je povolený !")});
    f.Command1_Click();
    // Part 1 is saved as diely[1] ahead of parts 2 and 10, and saving closes the keypad.
    EXPECT_EQ(v.diely[1].diel_vymera, QStringLiteral("12"));
    EXPECT_TRUE(f.Frame[10]->isHidden());

    // Part 2 deleted after the question; nothing stays selected.
    klikni_diel(f, 3);
    // With part 1 added, grid row 3 is now part 2.
    EXPECT_EQ(f.diely.vybrany_diel, 2);
    o.t.spravy.vymaz();
    o.t.spravy.odpovedz(Odpoved::Yes);
    f.Command7_Click();
    EXPECT_EQ(o.t.spravy.texty(), QStringList{QStringLiteral("  Chcete naozaj odstrániř označený  diel  ?  ")});
    ASSERT_EQ(f.MSFlexGrid2.Rows(), 4);
    EXPECT_EQ(f.MSFlexGrid2.TextMatrix(3, 0), QStringLiteral("10"));
    // After the deletion no part is selected.
    EXPECT_EQ(f.diely.vybrany_diel, 0);
    o.t.spravy.vymaz();
    f.Command7_Click();
    // With nothing selected, Command7 asks nothing and deletes nothing.
    EXPECT_TRUE(o.t.spravy.spravy().empty());
}

TEST(Form14Diely, TypeSixSavesWholeParcels) {
    Okno o(6);
    Statement& v = o.t.ctx().vykaz;
    riadky(v, {{3, "100"}});
    kn_riadky(v, {"12"});
    Form14& f = o.otvor();
    QCoreApplication::processEvents();
    klikni_riadok(f, 1);
    // Type 6 fills the part number with "celá".
    EXPECT_EQ(f.Text[9]->text(), QStringLiteral("celá"));
    uloz_diel(f, "celá", "12", "100");
    uloz_diel(f, "celá", "12", "40");
    // Both parts numbered "celá" are stored; type 6 does not treat the repeated number as a
    // duplicate.
    EXPECT_EQ(v.diely.pocet(), 2);
    EXPECT_EQ(f.Text[9]->text(), QStringLiteral("celá"));
    klikni_diel(f, 2);
    o.t.spravy.odpovedz(Odpoved::Yes);
    f.Command7_Click();
    ASSERT_EQ(v.diely.pocet(), 1);
    // Grid row 2 was the first part (100), so the part of 40 remains. The number field is refilled
    // with "celá".
    EXPECT_EQ(v.diely[1].diel_vymera, QStringLiteral("40"));
    EXPECT_EQ(f.Text[9]->text(), QStringLiteral("celá"));
}

TEST(Form14Prevzatie, ListsAndTheRowClickedInThem) {
    Okno o(3);
    Statement& v = o.t.ctx().vykaz;
    // Row 2 (kind 3) has neither area nor parcel, so the take-over fills it.
    riadky(v, {{3, "100"}, {3, ""}});
    v.ps[2].ps_parcela_dot.clear();
    kn_riadky(v, {"12", "13"});
    IsknVyber& b = o.t.ctx().iskn_vyber;
    b.nastav_pocet(0);
    const char* zaznamy[][8] = {{"C", "500", "1", "", "75", "7", "orná pôda", "1"},
                                {"E", "501", "", "", "80", "8", "záhrada", "2"},
                                {"C", "502", "", "", "90", "9", "lúka", "3"}};
    for (const auto& z : zaznamy) {
        IsknVyberRiadok e;
        // Record columns are 1-based, 1 to 8.
        for (int c = 0; c < 8; ++c) e[static_cast<size_t>(c) + 1] = QString::fromUtf8(z[c]);
        b.pridaj(e);
    }
    Form14& f = o.otvor();
    QCoreApplication::processEvents();
    klikni_riadok(f, 1);
    uloz_diel(f, "1", "12", "30");
    EXPECT_EQ(f.MSFlexGrid2.Rows(), 3);
    // A single merged range, the title over the four columns of the parts grid.
    EXPECT_EQ(f.MSFlexGrid2.volne_zlucenia().size(), 1u);  // the title over the four columns
    klikni_riadok(f, 2);
    ASSERT_TRUE(f.Option[3]->isChecked());
    // Command10 opens the ISKN list in Frame[4].
    f.Command10_Click();
    ASSERT_FALSE(f.Frame[4]->isHidden());
    ASSERT_EQ(f.MSFlexGrid3.Rows(), 3);
    // Only the two "C" records are listed for this kind-3 row, after the heading. The first shows
    // its parcel parts joined as "500/1".
    EXPECT_EQ(f.MSFlexGrid3.TextMatrix(1, 1), QStringLiteral("500/1"));
    f.MSFlexGrid3.setRow(2);
    f.MSFlexGrid3_Click();
    // Grid row 2 is the "502" record, stored as the data to take over.
    EXPECT_EQ(f.prevzatie.prevzatie_udaje[1], QStringLiteral("502"));
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    if (!priecinok.isEmpty()) {
        QCoreApplication::processEvents();
        f.grab().save(QDir(QString::fromLocal8Bit(priecinok)).filePath(QStringLiteral("Form14_diely_iskn.png")));
    }
    // The KN list opened after a click in the ISKN list takes nothing.
    f.Command11_Click();
    o.t.spravy.vymaz();
    // No KN row is chosen yet, so Command16 only asks for one.
    f.Command16_Click();
    EXPECT_EQ(o.t.spravy.texty(), QStringList{QStringLiteral("  Označte parcelu KN !  ")});
    f.MSFlexGrid3.setRow(2);
    f.MSFlexGrid3_Click();
    f.Command16_Click();
    // KN grid row 2 is KN row 2, with former parcel 300 + 2 = 302. Taking it over also makes the
    // row an LV "C" row.
    EXPECT_EQ(v.ps[2].ps_parcela_dot, QStringLiteral("302"));
    EXPECT_EQ(v.ps[2].ps_typ, ps_typ_lv_c);
    // Legal grid row 3 is statement row 2, read in the column that vlastnosti_druhu gives for LV
    // "C" rows.
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(3, vlastnosti_druhu(ps_typ_lv_c)->stlpec_parcely), QStringLiteral("302"));
    // Command[18] closes the take-over frame.
    f.Command[18]->click();
    EXPECT_TRUE(f.Frame[4]->isHidden());
}

TEST(Form14PkUdaje, FramesWriteTheLandBookDataOfTheCurrentRow) {
    Okno o(3);
    Statement& v = o.t.ctx().vykaz;
    riadky(v, {{2, "100"}, {3, "50"}, {1, "20"}});
    v.ps[1].ps_parcela_dot = QStringLiteral("1234/5");
    v.ps[2].ps_lv_pk = QStringLiteral("77-99");
    Form14& f = o.otvor();
    QCoreApplication::processEvents();
    klikni_riadok(f, 1);
    ASSERT_TRUE(f.Command[13]->isEnabled());
    // Command13 opens Frame[2] with the row's parcel in Text[13] and disables save, return and
    // check while the frame is open.
    f.Command13_Click();
    ASSERT_FALSE(f.Frame[2]->isHidden());
    EXPECT_EQ(f.Text[13]->text(), QStringLiteral("1234/5"));
    for (int i : {2, 4, 5}) EXPECT_FALSE(f.Command[i]->isEnabled()) << i;
    f.Text[7]->setText(QStringLiteral("678"));
    f.Command14_Click();
    // The parcel and the typed number are joined with "-".
    EXPECT_EQ(v.ps[1].ps_lv_pk, QStringLiteral("1234/5-678"));
    EXPECT_TRUE(f.Frame[2]->isHidden());
    for (int i : {2, 4, 5}) EXPECT_TRUE(f.Command[i]->isEnabled()) << i;
    // An empty entry empties the data; an entry without parcel is refused.
    f.Command13_Click();
    f.Text[7]->clear();
    // An empty number empties ps_lv_pk and closes the frame.
    f.Command14_Click();
    EXPECT_EQ(v.ps[1].ps_lv_pk, QString());
    f.Command13_Click();
    f.Text[7]->setText(QStringLiteral("678"));
    f.Text[13]->clear();
    o.t.spravy.vymaz();
    f.Command14_Click();
    EXPECT_EQ(o.t.spravy.texty(), QStringList{QStringLiteral("Zadajte parcelné číslo.")});
    EXPECT_FALSE(f.Frame[2]->isHidden());
    // The number is emptied as well, so this confirmation closes the frame before another row is
    // taken.
    f.Text[7]->clear();
    f.Command14_Click();

    // LV "C": the row's own data, then the refusal without parcel.
    klikni_riadok(f, 2);
    f.Command44_Click();
    // Command44 splits the stored "77-99" into Text[25] and Text[21].
    EXPECT_EQ(f.Text[25]->text(), QStringLiteral("77"));
    EXPECT_EQ(f.Text[21]->text(), QStringLiteral("99"));
    f.Text[25]->clear();
    o.t.spravy.vymaz();
    f.Command45_Click();
    EXPECT_EQ(o.t.spravy.texty(), QStringList{QStringLiteral("Zadajte parcelné číslo.")});
    EXPECT_FALSE(f.Frame[13]->isHidden());
    // The refused entry leaves the stored data unchanged.
    EXPECT_EQ(v.ps[2].ps_lv_pk, QStringLiteral("77-99"));

    // "Hluché" LV numbers of a land-book row, trimmed.
    klikni_riadok(f, 3);
    f.Command41_Click();
    f.Text[19]->setText(QStringLiteral("12;34 "));
    f.Command42_Click();
    // The trailing space is cut before the numbers are stored.
    EXPECT_EQ(v.ps[3].ps_lv_pk, QStringLiteral("12;34"));
    EXPECT_TRUE(f.Frame[11]->isHidden());

    // The preset document texts.
    f.Command27_Click();
    f.List3->setCurrentRow(1);
    // Item 1 of the preset texts goes to the document field, and the choice closes Frame[9].
    f.List3_Click();
    EXPECT_EQ(f.Text[1]->text(), QStringLiteral("Neknih."));
    EXPECT_TRUE(f.Frame[9]->isHidden());
}

// Taking another row of the grid while the row's fields hold typing not
// saved asks first; so does a part typed but not saved, when another row is
// taken and when the window closes. "Áno" saves through the row's or the
// part's checks, "Nie" drops the typing, "Zrušiť" and a refused save keep it.
TEST(Form14, TakingAnotherRowOrClosingWithTypingNotSavedAsks) {
    const QString zaznam = QStringLiteral("Záznam nie je uložený.\r\nUložiť ho pred výberom iného záznamu ?");
    const struct {
        const char* vymera;  // typed into the former area of row 2 (stored 50)
        Odpoved odpoved;
        int aktualny;
        const char* ulozene;
        const char* sprava_ulozenia;
    } pripady[] = {
        {"999", Odpoved::Yes, 1, "999", nullptr},
        {"999", Odpoved::No, 1, "50", nullptr},
        {"999", Odpoved::Cancel, 2, "50", nullptr},
        {"-1", Odpoved::Yes, 2, "50", "Výmera doterajšieho stavu: záporná hodnota nie je povolená !"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(std::string(c.vymera) + " " + std::to_string(static_cast<int>(c.odpoved)));
        Okno o(3);
        Statement& v = o.t.ctx().vykaz;
        riadky(v, {{2, "100"}, {2, "50"}});
        Form14& f = o.otvor();
        f.Text[4]->setText(QString::fromLatin1(c.vymera));
        o.t.spravy.odpovedz(c.odpoved);
        // Taking row 1 while row 2, with area 999 or -1 typed, is current.
        klikni_riadok(f, 1);
        QStringList texty{zaznam};
        if (c.sprava_ulozenia) texty << QString::fromUtf8(c.sprava_ulozenia);
        EXPECT_EQ(o.t.spravy.texty(), texty);
        EXPECT_EQ(v.ps[2].ps_vymera_dot, QString::fromLatin1(c.ulozene));
        EXPECT_EQ(v.ps.aktualny, c.aktualny);
        // After a switch, row 1's stored 100 is shown. When the row stays, the typing stays in the
        // field.
        EXPECT_EQ(f.Text[4]->text(), c.aktualny == 1 ? QStringLiteral("100") : QString::fromLatin1(c.vymera));
    }
    // A part typed, not saved: asked about on taking a row and on closing.
    const struct {
        bool vyber;
        Odpoved odpoved;
        bool ostava;
        const char* sprava_ulozenia;
    } diely[] = {
        {true, Odpoved::No, false, nullptr},
        {true, Odpoved::Cancel, true, nullptr},
        {true, Odpoved::Yes, true, "Zadajte číslo dielu !"},
        {false, Odpoved::No, false, nullptr},
        {false, Odpoved::Cancel, true, nullptr},
        {false, Odpoved::Yes, true, "Zadajte číslo dielu !"},
    };
    for (const auto& c : diely) {
        SCOPED_TRACE(std::string(c.vyber ? "row " : "close ") + std::to_string(static_cast<int>(c.odpoved)));
        Okno o(3);
        Statement& v = o.t.ctx().vykaz;
        riadky(v, {{2, "100"}, {2, "50"}});
        Form14& f = o.otvor();
        // A target parcel and area are typed, but no part number, so "Áno" fails the part check.
        f.Text[10]->setText(QStringLiteral("7"));
        f.Text[11]->setText(QStringLiteral("20"));
        o.t.spravy.odpovedz(c.odpoved);
        if (c.vyber) klikni_riadok(f, 1);
        else f.Command[4]->click();
        QStringList texty{c.vyber ? QStringLiteral("Diel nie je uložený.\r\nUložiť ho pred výberom iného záznamu ?")
                                  : QStringLiteral("Diel nie je uložený.\r\nUložiť ho pred zatvorením okna ?")};
        if (c.sprava_ulozenia) texty << QString::fromUtf8(c.sprava_ulozenia);
        EXPECT_EQ(o.t.spravy.texty(), texty);
        // No case stores a part.
        EXPECT_EQ(v.diely.pocet(), 0);
        if (c.vyber) {
            EXPECT_EQ(v.ps.aktualny, c.ostava ? 2 : 1);
        } else {
            EXPECT_EQ(o.forms.find<Form14>() != nullptr, c.ostava);
        }
        if (c.ostava) {
            EXPECT_EQ(f.Text[10]->text(), QStringLiteral("7"));
        }
    }
    // A part typed and saved: "Áno" on closing saves it and the window goes.
    Okno o(3);
    Statement& v = o.t.ctx().vykaz;
    riadky(v, {{3, "100"}});
    kn_riadky(v, {"12", "13"});
    Form14& f = o.otvor();
    klikni_riadok(f, 1);
    // The part fields are filled completely, so "Áno" can save them.
    f.Text[9]->setText(QStringLiteral("4"));
    f.Text[10]->setText(QStringLiteral("12"));
    f.Text[11]->setText(QStringLiteral("30"));
    o.t.spravy.vymaz();
    o.t.spravy.odpovedz(Odpoved::Yes);
    f.Command[4]->click();
    EXPECT_EQ(o.t.spravy.texty(), QStringList{QStringLiteral("Diel nie je uložený.\r\nUložiť ho pred zatvorením okna ?")});
    // The part is saved before the window closes.
    ASSERT_EQ(v.diely.pocet(), 1);
    EXPECT_EQ(v.diely[1].diel_vymera, QStringLiteral("30"));
    EXPECT_EQ(o.forms.find<Form14>(), nullptr);
}

// Every way that empties or loads the row's or the part fields asks first
// about typing not saved there, as taking another row does: appending and
// inserting a row, editing a part, a click or Enter in the parts list,
// deleting a part while another one is typed, the check window, and a
// switch of the kind that empties typed codes. "Áno"
// saves through the row's or the part's checks and goes on, "Nie" drops the
// typing and goes on, "Zrušiť" and a refused save stay with the typing;
// what the program filled in asks nothing, and typing in fields a way
// leaves alone asks nothing either.
TEST(Form14, EveryWayThatReplacesTypedFieldsAsksFirst) {
    const QString otazka_zaznamu = QStringLiteral("Záznam nie je uložený.\r\nUložiť ho pred výberom iného záznamu ?");
    const QString otazka_dielu = QStringLiteral("Diel nie je uložený.\r\nUložiť ho pred výberom iného záznamu ?");
    // Each way that empties or reloads fields: append, insert, edit part, a click in the parts
    // list, delete part, the check window and a kind switch.
    enum class Cesta { Novy, Vlozit, EditovatDiel, ZoznamDielov, ZrusitDiel, Kontrola, Druh };
    const struct {
        Cesta cesta;
        const char* meno;
    } cesty[] = {{Cesta::Novy, "append"},          {Cesta::Vlozit, "insert"},   {Cesta::EditovatDiel, "edit part"},
                 {Cesta::ZoznamDielov, "parts list"}, {Cesta::ZrusitDiel, "delete part"},
                 {Cesta::Kontrola, "check"},          {Cesta::Druh, "kind"}};
    const struct {
        bool diel;         // typed into the part fields (number, target 12, area 20), else the row's area and code
        const char* text;  // nullptr: no typing, the program fills the former land type
        Odpoved odpoved;
        bool ide;          // the way goes on
        bool ulozene;      // the typing was saved
        const char* sprava_ulozenia;
    } pripady[] = {
        {false, "999", Odpoved::Yes, true, true, nullptr},
        {false, "999", Odpoved::No, true, false, nullptr},
        {false, "999", Odpoved::Cancel, false, false, nullptr},
        {false, "-1", Odpoved::Yes, false, false, "Výmera doterajšieho stavu: záporná hodnota nie je povolená !"},
        {false, nullptr, Odpoved::Cancel, true, false, nullptr},
        {true, "4", Odpoved::Yes, true, true, nullptr},
        {true, "4", Odpoved::No, true, false, nullptr},
        {true, "4", Odpoved::Cancel, false, false, nullptr},
        {true, "", Odpoved::Yes, false, false, "Zadajte číslo dielu !"},
    };
    for (const auto& w : cesty) {
        for (const auto& c : pripady) {
            SCOPED_TRACE(std::string(w.meno) + (c.diel ? " part " : " row ") + (c.text ? c.text : "fill") + " " +
                         std::to_string(static_cast<int>(c.odpoved)));
            Okno o(3);
            Statement& v = o.t.ctx().vykaz;
            riadky(v, {{2, "100"}, {2, "50"}});
            kn_riadky(v, {"12", "13"});
            // One saved part, number 1 of former parcel "1" with target 12 and area 30, so the
            // part ways have something to select.
            v.diely.pridaj(DielRiadok{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("12"),
                                      QStringLiteral("30"), 2, 1});
            Form14& f = o.otvor();
            QCoreApplication::processEvents();  // an activation the window system still owes
            ASSERT_EQ(v.ps.aktualny, 2);
            // The part ways select part 1 (grid row 2) before the typing, as they act on a
            // selected part.
            if (w.cesta == Cesta::EditovatDiel || w.cesta == Cesta::ZoznamDielov || w.cesta == Cesta::ZrusitDiel)
                klikni_diel(f, 2);
            if (!c.text) {
                // Entering the former land type makes the program fill it, index 0, which must not
                // count as typing.
                Okno::vstup(f.Combo[1]);
                ASSERT_EQ(f.Combo[1]->currentIndex(), 0);
            } else if (c.diel) {
                f.Text[9]->setText(QString::fromUtf8(c.text));
                f.Text[10]->setText(QStringLiteral("12"));
                f.Text[11]->setText(QStringLiteral("20"));
            } else {
                f.Text[4]->setText(QString::fromUtf8(c.text));
                f.Combo[2]->setEditText(QStringLiteral("7"));
            }
            // Part typing is asked about by the part ways and the check; row typing by every way
            // except the parts list and deleting a part. E.g. deleting a part with row typing asks
            // nothing and deletes.
            const bool diel_cesta = w.cesta == Cesta::EditovatDiel || w.cesta == Cesta::ZoznamDielov ||
                                    w.cesta == Cesta::ZrusitDiel || w.cesta == Cesta::Kontrola;
            const bool riadok_cesta = w.cesta != Cesta::ZoznamDielov && w.cesta != Cesta::ZrusitDiel;
            const bool pyta = c.text && (c.diel ? diel_cesta : riadok_cesta);
            const bool ide = !pyta || c.ide;
            o.t.spravy.vymaz();
            if (pyta) o.t.spravy.odpovedz(c.odpoved);
            bool kontrola = false;
            switch (w.cesta) {
            case Cesta::Novy: f.Command3_Click(); break;
            case Cesta::Vlozit: f.Command8_Click(); break;
            case Cesta::EditovatDiel: f.Command12_Click(); break;
            case Cesta::ZoznamDielov: klikni_diel(f, 2); break;
            case Cesta::ZrusitDiel: f.Command7_Click(); break;
            case Cesta::Druh: f.Option[3]->click(); break;
            case Cesta::Kontrola:
                // Once events are processed, the timer closes the check window if Command5 opened
                // it, and kontrola records that it did.
                QTimer::singleShot(0, &f, [&] {
                    if (Form07* k = o.forms.find<Form07>()) {
                        kontrola = true;
                        QTest::mouseClick(k->Command4, Qt::LeftButton);
                    }
                });
                f.Command5_Click();
                QCoreApplication::processEvents();
                break;
            }
            QStringList texty;
            if (pyta) texty << (c.diel ? otazka_dielu : otazka_zaznamu);
            if (pyta && c.sprava_ulozenia) texty << QString::fromUtf8(c.sprava_ulozenia);
            // A deletion that goes on still asks its own question after the answer about typing.
            if (w.cesta == Cesta::ZrusitDiel && ide) texty << QStringLiteral("  Chcete naozaj odstrániř označený  diel  ?  ");
            EXPECT_EQ(o.t.spravy.texty(), texty);
            EXPECT_EQ(v.ps[2].ps_vymera_dot,
                      pyta && !c.diel && c.ulozene ? QString::fromUtf8(c.text) : QStringLiteral("50"));
            // One saved part, plus one if the typed part was saved, less one if a deletion went
            // on. E.g. deleting with part "4" and "Áno" gives 1 + 1 - 1 = 1.
            EXPECT_EQ(v.diely.pocet(),
                      1 + (pyta && c.diel && c.ulozene ? 1 : 0) - (w.cesta == Cesta::ZrusitDiel && ide ? 1 : 0));
            switch (w.cesta) {
            case Cesta::Novy:
            case Cesta::Vlozit:
                EXPECT_EQ(v.ps.pocet(), ide ? 3 : 2);
                EXPECT_EQ(v.ps.aktualny, ide ? 3 : 2);
                break;
            case Cesta::EditovatDiel:
                // Editing part 1 loads row 1, the row whose parcel "1" the part was recorded
                // under. Its number field is then locked with "1".
                EXPECT_EQ(v.ps.aktualny, ide ? 1 : 2);
                EXPECT_EQ(f.Text[9]->text(), ide    ? QStringLiteral("1")
                                             : c.diel ? QString::fromUtf8(c.text)
                                                      : QString());
                EXPECT_EQ(f.Text[9]->isEnabled(), !ide);
                break;
            case Cesta::ZoznamDielov:
                EXPECT_EQ(f.Text[10]->text(), ide ? QString() : QStringLiteral("12"));
                // A click in the list keeps part 1 selected, whether it goes on or not.
                EXPECT_EQ(f.diely.vybrany_diel, 1);
                break;
            case Cesta::ZrusitDiel:
                EXPECT_EQ(f.Text[10]->text(), ide ? QString() : QStringLiteral("12"));
                if (ide && v.diely.pocet() > 0) {
                    // The deletion removes part 1, not the part just saved.
                    EXPECT_NE(v.diely[1].diel_cislo, QStringLiteral("1"));
                }
                break;
            case Cesta::Kontrola: EXPECT_EQ(kontrola, ide); break;
            case Cesta::Druh:
                EXPECT_EQ(f.Option[3]->isChecked(), ide);
                EXPECT_EQ(f.Option[2]->isChecked(), !ide);
                // A switch that goes on sets kind 3 and empties the typed use code. A switch that
                // stays keeps kind 2 and the "7".
                EXPECT_EQ(o.t.ctx().program.ps_typ_aktualny, ide ? 3 : 2);
                EXPECT_EQ(f.Combo[2]->currentText(), ide || c.diel || !c.text ? QString() : QStringLiteral("7"));
                break;
            }
            // What a way left in place, or a refusal kept, is still there.
            if (c.text && (!ide || !pyta)) {
                EXPECT_EQ(f.Text[c.diel ? 10 : 4]->text(), c.diel ? QStringLiteral("12") : QString::fromUtf8(c.text));
            }
        }
    }
    // The part deleted is the one being edited: its typing goes with it.
    Okno o(3);
    Statement& v = o.t.ctx().vykaz;
    riadky(v, {{2, "100"}});
    kn_riadky(v, {"12"});
    v.diely.pridaj(
        DielRiadok{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("30"), 2, 1});
    Form14& f = o.otvor();
    QCoreApplication::processEvents();
    klikni_diel(f, 2);
    f.Command12_Click();
    // The part's area is edited after Command12 loaded it.
    f.Text[11]->setText(QStringLiteral("90"));
    o.t.spravy.vymaz();
    o.t.spravy.odpovedz(Odpoved::Yes);
    f.Command7_Click();
    // Deleting the part under edit asks only the deletion question, not whether to save the part.
    EXPECT_EQ(o.t.spravy.texty(), QStringList{QStringLiteral("  Chcete naozaj odstrániř označený  diel  ?  ")});
    EXPECT_EQ(v.diely.pocet(), 0);
}

// Switching the kind by the keys, walking the options with the arrows or
// pressing an option's access key while a field is being typed, switches
// the kind at each step, and a step that would empty codes typed asks
// first: "Zrušiť" keeps the kind and gives the focus back to where the
// user was (the option walked from, or the field being typed, its text
// selected so that a digit typed replaces it), "Nie"
// empties them and switches (the next step has nothing typed to ask
// about), "Áno" saves the row under the kind it had.
TEST(Form14, SwitchingTheKindByKeysAsksBeforeTypedCodesGo) {
    const struct {
        const char* meno;
        bool pristupova;  // the access key of "List vl&astn. C" from the code field, else Right from the option
    } cesty[] = {{"arrows", false}, {"access key", true}};
    const struct {
        Odpoved odpoved;
        int moznost;  // the option chosen after the first step
        const char* ulozene;
    } pripady[] = {{Odpoved::Cancel, 2, ""}, {Odpoved::No, 3, ""}, {Odpoved::Yes, 3, "13"}};
    for (const auto& w : cesty) {
        for (const auto& c : pripady) {
            SCOPED_TRACE(std::string(w.meno) + " " + std::to_string(static_cast<int>(c.odpoved)));
            Okno o(3);
            Statement& v = o.t.ctx().vykaz;
            riadky(v, {{2, "100"}});
            Form14& f = aktivne(o);
            f.Combo[2]->setEditText(QStringLiteral("13"));
            // Where the key is pressed, and where the focus must return after "Zrušiť".
            QWidget* odkial = w.pristupova ? static_cast<QWidget*>(f.Combo[2]) : f.Option[2];
            odkial->setFocus();
            ASSERT_TRUE(odkial->hasFocus());
            o.t.spravy.odpovedz(c.odpoved);
            if (w.pristupova) klavesy::stlac(Qt::Key_A, Qt::AltModifier);
            else klavesy::stlac(Qt::Key_Right);
            QTRY_COMPARE(o.t.spravy.texty(),
                         QStringList{QStringLiteral("Záznam nie je uložený.\r\nUložiť ho pred výberom iného záznamu ?")});
            QTRY_VERIFY(f.Option[c.moznost]->isChecked());
            EXPECT_EQ(o.t.ctx().program.ps_typ_aktualny, c.moznost);
            EXPECT_EQ(v.ps[1].ps_vyuzitie_dot, QString::fromLatin1(c.ulozene));
            if (c.odpoved == Odpoved::Cancel) {
                EXPECT_EQ(f.Combo[2]->currentText(), QStringLiteral("13"));
                QTRY_COMPARE(QApplication::focusWidget(), odkial);
                if (w.pristupova) {
                    klavesy::stlac(Qt::Key_7);
                    // The text given back was selected, so the typed 7 replaces "13".
                    EXPECT_EQ(f.Combo[2]->currentText(), QStringLiteral("7"));
                }
                continue;
            }
            EXPECT_EQ(f.Combo[2]->currentText(), QString());
            o.t.spravy.vymaz();
            // From option 3, the next step finds no codes typed and goes to option 4 without
            // asking.
            if (w.pristupova) {
                klavesy::stlac(Qt::Key_R, Qt::AltModifier);
            } else {
                f.Option[3]->setFocus();
                klavesy::stlac(Qt::Key_Right);
            }
            QTRY_VERIFY(f.Option[4]->isChecked());
            EXPECT_TRUE(o.t.spravy.spravy().empty()) << o.t.spravy.texty().join(u'|').toStdString();
        }
    }
}

namespace {
// The real message boxes of the program, each answered by a click on its
// default button once it is shown (as the user answers with the mouse).
struct SkutocneSpravy {
    // The context's message service is replaced by a real QtMessageService, and the old one is
    // kept for the destructor to put back.
    explicit SkutocneSpravy(Okno& o) : o_(o), povodne_(o.t.ctx().sluzby.spravy) {
        o.t.ctx().sluzby.spravy = &spravy_;
        // Every 20 ms the timer looks for a visible modal QMessageBox, records its text and clicks
        // its default button.
        QObject::connect(&casovac_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            texty << box->text();
            box->defaultButton()->click();
        });
        casovac_.start(20);
    }
    // Puts the recorded service back before the fixture that owns it is destroyed.
    ~SkutocneSpravy() { o_.t.ctx().sluzby.spravy = povodne_; }
    QStringList texty;

private:
    Okno& o_;
    MessageService* povodne_;
    QtMessageService spravy_;
    QTimer casovac_;
};
}  // namespace

// A field that a check message sends the user back to takes the focus as Tab
// gives it, its text selected: what is typed next replaces the refused text
// (a digit typed at the start would make "200" of a refused "9" into "2009").
TEST(Form14, AFieldSentBackByACheckHasItsTextSelected) {
    struct Pripad {
        int16_t druh;
        int pole;
        const char* text;
        const char* sprava;
    } pripady[] = {
        {0, 2, "1", "Duplicitné parcelné číslo !!!"},
        {3, 9, "1", "Duplicitné číslo dielu !"},
        {3, 9, "-2", "Číslo dielu nemôže mať nulovú alebo zápornú hodnotu."},
        {0, 1, "1234567;8",
         "Jeden riadok z viacriadkového textu je dlhší ako povolená hodnota. Skrátte text na maximálne 6 znakov !"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.sprava);
        Okno o(3);
        Statement& v = o.t.ctx().vykaz;
        // Two rows with parcels "1" and "2" and one part numbered 1. In row 2, "1" in the parcel
        // or the part number is a duplicate.
        riadky(v, {{p.druh, "100"}, {p.druh, "100"}});
        v.diely.nastav_pocet(1);
        v.diely[1].diel_cislo = QStringLiteral("1");
        Form14& f = aktivne(o);
        QLineEdit* t = f.Text[p.pole];
        t->setFocus();
        QCoreApplication::processEvents();
        t->setText(QString::fromUtf8(p.text));
        o.t.spravy.vymaz();
        // Tab leaves the field and runs its check, which refuses the text.
        klavesy::stlac(Qt::Key_Tab);
        EXPECT_EQ(o.t.spravy.texty(), QStringList{QString::fromUtf8(p.sprava)});
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t));
        // The whole refused text is selected, so the digits typed next replace it.
        EXPECT_EQ(t->selectedText(), t->text());
        klavesy::pis(QStringLiteral("300"));
        EXPECT_EQ(t->text(), QStringLiteral("300"));
    }
}

// The same with the program's own message box: the window is active again
// only after the box has gone, and the field then takes the focus as Tab
// gives it. A field that was entered before a warning moved the focus away
// shows its usual colour again.
TEST(Form14, AfterARealMessageBoxTheFieldIsSelectedAndOnlyItIsColoured) {
    {
        Okno o(3);
        riadky(o.t.ctx().vykaz, {{0, "100"}, {0, "100"}});
        Form14& f = aktivne(o);
        SkutocneSpravy spravy(o);
        f.Text[2]->setFocus();
        QCoreApplication::processEvents();
        // "1" in row 2's parcel field duplicates row 1's parcel.
        f.Text[2]->setText(QStringLiteral("1"));
        klavesy::stlac(Qt::Key_Tab);
        QTRY_COMPARE(spravy.texty, QStringList{QStringLiteral("Duplicitné parcelné číslo !!!")});
        // The window system activates the window again once the box is gone.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // The test activates the window again, as the window system does once the box is gone.
        QApplication::setActiveWindow(&f);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.Text[2]));
        klavesy::pis(QStringLiteral("200"));
        EXPECT_EQ(f.Text[2]->text(), QStringLiteral("200"));
    }
    // A new row with no document number: Tab, the warning, and the focus back.
    Okno o(3);
    Statement& v = o.t.ctx().vykaz;
    // A kind-0 row without document or parcel, so leaving the document field brings the railway
    // request.
    riadky(v, {{0, ""}});
    v.ps[1].ps_vlozka_lv.clear();
    v.ps[1].ps_parcela_dot.clear();
    Form14& f = aktivne(o);
    // Text[2]'s colour before any focus, to compare with afterwards.
    const QColor biela = f.Text[2]->palette().color(QPalette::Base);
    SkutocneSpravy spravy(o);
    f.Text[1]->setFocus();
    QCoreApplication::processEvents();
    klavesy::stlac(Qt::Key_Tab);
    QTRY_COMPARE(spravy.texty, QStringList{QStringLiteral(" Zadajte číslo železničnej vložky ")});
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QApplication::setActiveWindow(&f);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.Text[1]));
    QCoreApplication::processEvents();
    // Text[2], which the Tab entered before the warning, is back to its usual colour; only Text[1]
    // is yellow.
    EXPECT_EQ(f.Text[2]->palette().color(QPalette::Base), biela);
    EXPECT_EQ(f.Text[1]->palette().color(QPalette::Base), QColor(255, 255, 0));
}

// S in the former area of a railway or land-book entry opens the fathoms
// with any modifier, before the access key of a kind ("Li&st vlastn. E") and
// the quick save; under the other kinds Alt+S stays the access key.
TEST(Form14, SInTheFormerAreaOpensTheFathomsWithAnyModifier) {
    struct Pripad {
        int16_t druh;
        Qt::KeyboardModifiers mod;
        bool siahy;
    } pripady[] = {
        {0, Qt::NoModifier, true},   {0, Qt::AltModifier, true},   {1, Qt::ShiftModifier, true},
        {1, Qt::ControlModifier, true}, {1, Qt::AltModifier | Qt::ShiftModifier, true},
        {3, Qt::AltModifier, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.druh << " " << p.mod);
        Okno o(3);
        riadky(o.t.ctx().vykaz, {{p.druh, "100"}});
        int ulozene = 0;
        // The hook takes only S with Ctrl, so a quick save would show in the counter.
        o.forms.rychle_ulozenie = [&](int k, Qt::KeyboardModifiers m) {
            if (k != Qt::Key_S || !(m & Qt::ControlModifier)) return false;
            ++ulozene;
            return true;
        };
        Form14& f = aktivne(o);
        f.Text[4]->setFocus();
        QCoreApplication::processEvents();
        // S with any modifier in the former area of a kind-0 or kind-1 row opens the fathom frame
        // and moves the focus to Text[15]. Neither the quick save nor the access key runs, even
        // with Ctrl or Alt. Under kind 3, Alt+S chooses option 2.
        klavesy::stlac(Qt::Key_S, p.mod);
        EXPECT_EQ(f.Frame[3]->isVisible(), p.siahy);
        // The S itself is never stored in the area, which keeps its 100.
        EXPECT_EQ(f.Text[4]->text(), QStringLiteral("100"));
        if (p.siahy) {
            EXPECT_EQ(QApplication::focusWidget(), f.Text[15]);
            EXPECT_EQ(ulozene, 0);
        } else {
            QTRY_VERIFY(f.Option[2]->isChecked());
        }
        o.forms.rychle_ulozenie = nullptr;
    }
}
