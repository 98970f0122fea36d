#include "document/scrambler.h"
#include "document/statement_file.h"
#include "platform/printers.h"
#include "document/windows/form02.h"
#include "document/windows/form31.h"
#include "document/windows/form42.h"
#include "gp_zpmz/windows/form03.h"
#include "gp_zpmz/windows/form21.h"
#include "support/sample_statement.h"
#include "shell/windows/form01.h"
#include "shell/windows/form08.h"
#include "shell/windows/form15.h"
#include "shell/windows/form18.h"
#include "shell/windows/form19.h"
#include "protocol/windows/form25.h"
#include "support/test_context.h"
#include "support/klavesy.h"
#include "entry_kn/windows/form22.h"
#include "entry_legal/windows/form14.h"

#include <QApplication>
#include <functional>
#include "compilation/windows/form06.h"
#include "platform/ui/grid_view.h"
#include "printing/windows/form32.h"
#include <QTimer>
#include "entry_legal/windows/form07.h"
#include <QFile>
#include <QKeySequence>
#include <QPdfDocument>
#include <QLineEdit>
#include <QRadioButton>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct Hlavne {
    TestContext t;
    FormRegistry forms{t.ctx()};
    Form01& f;
    Hlavne() : f(forms.get<Form01>()) {
        t.ctx().program.obrazovka_sirka = 1280;
        t.ctx().program.obrazovka_vyska = 1024;
        t.spravy.vymaz();
    }
    ~Hlavne() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

TEST(Form01, ButtonsCarryTheirCaptionsTooltipsAndAccessKeys) {
    struct Tlacidlo {
        int cislo;
        const char* caption;
        const char* tooltip;
        const char* kluc;  // access key, empty for none
    };
    const Tlacidlo tlacidla[] = {
        {1, "&Načítanie súboru", " Načítanie jestvujúceho výkazu výmer ", "Alt+N"},
        {2, " Nový  &výkaz", " Založenie nového výkazu výmer ", "Alt+V"},
        {3, "V&stupné údaje", " Zadanie vstupných údajov ", "Alt+S"},
        {4, "Vý&kaz výmer", " Zostavenie a tlač výkazu výmer ", "Alt+K"},
        {5, "&Register kat. území", " Register katastrálnych území ", "Alt+R"},
        {6, " &Uloženie súboru", " Uloženie výkazu výmer do súboru ", "Alt+U"},
        {7, "Výp&očtový protokol", " Zostavenie a tlač výpočtového protokolu ", "Alt+O"},
        {8, "N&astavenia programu", " Nastavenia programu  ", "Alt+A"},
        {9, "    &Tabuľka    GP", " Vyplnenie a tlač popisového poľa GP ", "Alt+T"},
        {10, "  Iné   &funkcie ", " Pomocné funkcie programu ", "Alt+F"},
        {11, "Databá&zy ISKN", " Prehliadač databáz ISKN ", "Alt+Z"},
        {12, "&Druhy pozemkov", "  Editácia druhov pozemkov a stavieb  ", "Alt+D"},
        {13, "Ta&buľka ZPMZ", " Vyplnenie a tlač popisového poľa ZPMZ ", "Alt+B"},
        {14, "   XML    Export", " Export údajov do katastrálneho XML ", ""},
        {15, " &Pomoc a informácie", " Dokumentácia k programu - Vyžaduje ACROBAT READER", "Alt+P"},
        {16, "Register užívateľov", "", ""},
        {17, "Register zákaziek", " Zákazková kniha ", ""},
        {18, " Geodetické výpočty ", " Geodetické výpočty", ""},
        {19, "", " Ukončenie programu ", ""},
        {21, "", " Informácie o programe ", ""},
    };
    Hlavne h;
    for (const Tlacidlo& b : tlacidla) {
        SCOPED_TRACE(b.cislo);
        QToolButton* t = h.f.Command[b.cislo];
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->text(), QString::fromUtf8(b.caption));
        EXPECT_EQ(t->toolTip(), QString::fromUtf8(b.tooltip));
        EXPECT_EQ(QKeySequence::mnemonic(t->text()), QKeySequence(QString::fromUtf8(b.kluc)));
    }
    EXPECT_EQ(h.f.Text1->toolTip(), QStringLiteral(" Názov aktuálneho súboru "));
    // Disabled in the layout until a statement is open.
    for (int c : {3, 4, 6, 7, 9, 13, 14}) EXPECT_FALSE(h.f.Command[c]->isEnabled()) << c;
    for (int c : {1, 2, 5, 8, 10, 11, 12, 15, 16, 17, 18, 19, 21}) EXPECT_TRUE(h.f.Command[c]->isEnabled()) << c;
}

TEST(Form01, JobOrderButtonOnlyReportsAndTheWindowStays) {
    Hlavne h;
    h.f.Show();
    h.f.Command[17]->click();
    ASSERT_EQ(h.t.spravy.spravy().size(), 1u);
    const Sprava& s = h.t.spravy.spravy()[0];
    EXPECT_EQ(s.text, QStringLiteral("Na funkcii sa práve pracuje, bude prístupná v niektorej budúcej verzii programu."));
    EXPECT_EQ(s.ikona, Ikona::Informacia);
    EXPECT_EQ(s.titulok, QStringLiteral("Správa"));
    EXPECT_TRUE(h.f.isVisible());
}

TEST(Form01, ClosingWithAChangedStatementAsksAndCancelKeepsTheProgram) {
    Hlavne h;
    h.f.Show();
    h.t.ctx().vykaz.vykaz_zmeneny = true;
    h.t.spravy.odpovedz(Odpoved::Cancel);
    h.f.Command[19]->click();
    ASSERT_EQ(h.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(h.t.spravy.spravy()[0].text, QStringLiteral("Údaje doterajšieho výkazu výmer neboli uložené do súboru. Uložiť ?"));
    EXPECT_EQ(h.t.spravy.spravy()[0].titulok, QStringLiteral("Ukončenie programu"));
    EXPECT_EQ(h.forms.find<Form01>(), &h.f);
    EXPECT_TRUE(h.f.isVisible());
    EXPECT_TRUE(h.t.ctx().vykaz.vykaz_zmeneny);

    // The close box asks the same; No leaves without saving.
    h.t.spravy.odpovedz(Odpoved::No);
    EXPECT_TRUE(h.f.close());
    EXPECT_EQ(h.t.spravy.spravy().size(), 2u);
    EXPECT_EQ(h.forms.find<Form01>(), nullptr);
    // Once the main window is gone no key of another window saves through it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(h.forms.rychle_ulozenie);
}

TEST(Form01, EndOfTheSessionAsksAboutTheUnsavedStatement) {
    Hlavne h;
    h.f.Show();
    // Nothing unsaved: the session may end without a question.
    EXPECT_TRUE(h.f.koniec_relacie(true));
    EXPECT_TRUE(h.t.spravy.spravy().empty());

    h.t.ctx().vykaz.vykaz_zmeneny = true;
    // A session that allows no question ends; the statement is left as it is.
    EXPECT_TRUE(h.f.koniec_relacie(false));
    EXPECT_TRUE(h.t.spravy.spravy().empty());
    EXPECT_TRUE(h.t.ctx().vykaz.vykaz_zmeneny);

    // Cancel keeps the session from ending and the program running.
    h.t.spravy.odpovedz(Odpoved::Cancel);
    EXPECT_FALSE(h.f.koniec_relacie(true));
    ASSERT_EQ(h.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(h.t.spravy.spravy()[0].text, QStringLiteral("Údaje doterajšieho výkazu výmer neboli uložené do súboru. Uložiť ?"));
    EXPECT_EQ(h.t.spravy.spravy()[0].titulok, QStringLiteral("Ukončenie programu"));
    EXPECT_EQ(h.forms.find<Form01>(), &h.f);
    EXPECT_TRUE(h.f.isVisible());

    // No lets it end without saving.
    h.t.spravy.odpovedz(Odpoved::No);
    EXPECT_TRUE(h.f.koniec_relacie(true));
    EXPECT_EQ(h.t.spravy.spravy().size(), 2u);
}

TEST(Form01, NewStatementHidesTheMainWindowAndComesBackWithTheName) {
    Hlavne h;
    h.f.Show();
    h.t.ctx().vykaz.vykaz_zmeneny = true;
    h.t.spravy.odpovedz(Odpoved::Cancel);
    h.f.Command[2]->click();
    EXPECT_EQ(h.forms.find<Form02>(), nullptr);
    EXPECT_TRUE(h.t.ctx().vykaz.vykaz_zmeneny);

    h.t.ctx().vykaz.vykaz_zmeneny = false;
    h.t.spravy.vymaz();
    h.f.Command[2]->click();
    Form02* n = h.forms.find<Form02>();
    ASSERT_NE(n, nullptr);
    EXPECT_FALSE(h.f.isVisible());
    EXPECT_TRUE(n->isVisible());
    n->Option4->setChecked(true);
    n->Text1->setText(QStringLiteral("plan"));
    n->Command1->click();
    EXPECT_EQ(h.t.ctx().vykaz.vykaz_typ, 4);
    EXPECT_TRUE(h.f.isVisible());
    EXPECT_EQ(h.f.Text1->text(), QStringLiteral("PLAN"));
    EXPECT_TRUE(h.f.Command[2]->isEnabled());
}

TEST(Form01, SettingsAndLandTypesButtonsSwapTheMainWindowForTheirWindowAndBack) {
    Hlavne h;
    h.t.dopln_data();
    h.f.Show();
    h.f.Command[8]->click();
    Form08* n = h.forms.find<Form08>();
    ASSERT_NE(n, nullptr);
    EXPECT_FALSE(h.f.isVisible());
    EXPECT_TRUE(n->isVisible());
    n->Unload();
    EXPECT_TRUE(h.f.isVisible());

    h.f.Command[12]->click();
    Form31* d = h.forms.find<Form31>();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(h.f.isVisible());
    EXPECT_TRUE(d->isVisible());
    d->Unload();
    EXPECT_TRUE(h.f.isVisible());
}

TEST(Form01, LoadButtonOpensTheChosenStatementAndTheWindowStays) {
    Hlavne h;
    h.f.Show();
    AppContext& ctx = h.t.ctx();
    napln_vzorovy_vykaz(ctx.vykaz, 1, {3, 0, 0, 1});
    const QString cesta = h.t.cesta(QStringLiteral("Plán.ZQ"));
    ASSERT_TRUE(zapis_vykaz_do_suboru(ctx, cesta));
    ctx.vykaz.vymaz_vykaz();
    ctx.vykaz.vykaz_zmeneny = false;

    h.t.dialogy.odpovedz(QVariant(QString()));  // cancelled: nothing changes
    h.f.Command[1]->click();
    EXPECT_EQ(h.f.Text1->text(), QString());

    h.t.dialogy.odpovedz(QVariant(cesta));
    h.f.Command[1]->click();
    EXPECT_TRUE(h.t.spravy.spravy().empty()) << h.t.spravy.texty().join(u'\n').toStdString();
    EXPECT_EQ(ctx.vykaz.kn.pocet(), 3);
    EXPECT_EQ(h.f.Text1->text(), cesta);
    EXPECT_TRUE(h.f.isVisible());
    EXPECT_FALSE(ctx.vykaz.vykaz_zmeneny);
    EXPECT_EQ(h.forms.find<Form42>(), nullptr);  // the progress window is closed

    // A file of an unknown type: the statement is emptied, the text box shows
    // that file's path (not the one opened before), the input-data button is
    // disabled and the changed flag keeps its value.
    ctx.vykaz.vykaz_zmeneny = true;
    const QString typ8 = h.t.cesta(QStringLiteral("Typ 8.ZQ"));
    {
        QFile f(typ8);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(zasifruj_riadok(QStringLiteral("8;45;0;0;0;0;0;0;;;;;;;;;;"), h.t.nahoda).toLatin1() + "\r\n");
    }
    h.t.spravy.odpovedz(Odpoved::No);  // do not save the changed statement first
    h.t.dialogy.odpovedz(QVariant(typ8));
    h.f.Command[1]->click();
    EXPECT_EQ(h.t.spravy.texty().last(), QStringLiteral("Súbor nebol načítaný - neznámy typ súboru."));
    EXPECT_EQ(ctx.vykaz.kn.pocet(), 0);
    EXPECT_EQ(h.f.Text1->text(), typ8);
    EXPECT_FALSE(h.f.Command[3]->isEnabled());
    EXPECT_TRUE(ctx.vykaz.vykaz_zmeneny);
}

// An opening that fails or is refused empties the statement; the text box
// then no longer names the file opened before.
TEST(Form01, AFailedOpeningLeavesNoPreviousPathBesideTheEmptiedStatement) {
    Hlavne h;
    h.f.Show();
    AppContext& ctx = h.t.ctx();
    napln_vzorovy_vykaz(ctx.vykaz, 1, {3, 0, 0, 1});
    const QString dobry = h.t.cesta(QStringLiteral("Plán.ZQ"));
    ASSERT_TRUE(zapis_vykaz_do_suboru(ctx, dobry));
    const struct {
        const char* meno;
        QByteArray obsah;  // none: no file
        const char* sprava;
    } pripady[] = {
        {"Obrázok.ZQ", zasifruj_riadok(QStringLiteral("PNG;45;0;0;0;0;0;0;;;;;;;;;;"), h.t.nahoda).toLatin1(),
         "Nastala chyba č. : 13."},
        {"Nový.ZQ", zasifruj_riadok(QStringLiteral("1;46;0;0;0;0;0;0;;;;;;;;;;"), h.t.nahoda).toLatin1(), nullptr},
        {"Prázdny.ZQ", QByteArray(""), "Neznámy typ súboru !"},
        {"Chýba.ZQ", QByteArray(), "Zadaný súbor nebol nájdený !!!"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.meno);
        h.t.dialogy.odpovedz(QVariant(dobry));
        h.f.Command[1]->click();
        ASSERT_EQ(h.f.Text1->text(), dobry);
        const QString zly = h.t.cesta(QString::fromUtf8(p.meno));
        if (!p.obsah.isNull()) {
            QFile f(zly);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(p.obsah);
        }
        h.t.spravy.vymaz();
        h.t.dialogy.odpovedz(QVariant(zly));
        h.f.Command[1]->click();
        ASSERT_FALSE(h.t.spravy.texty().isEmpty());
        if (p.sprava) {
            EXPECT_EQ(h.t.spravy.texty().last(), QString::fromUtf8(p.sprava));
        }
        EXPECT_EQ(ctx.vykaz.kn.pocet(), 0);
        EXPECT_EQ(h.f.Text1->text(), QString());
    }
}

TEST(Form01, ActivationOpensTheCommandLineFileOnce) {
    Hlavne h;
    AppContext& ctx = h.t.ctx();
    napln_vzorovy_vykaz(ctx.vykaz, 7, {4, 2, 2, 1});
    const QString cesta = h.t.cesta(QStringLiteral("Plan 7.ZQ"));
    ASSERT_TRUE(zapis_vykaz_do_suboru(ctx, cesta));
    ctx.vykaz.vymaz_vykaz();
    ctx.program.prikazovy_riadok = cesta;
    h.f.Show();
    // Shown without being activated by the window system: the step runs all the same.
    QCoreApplication::processEvents();
    EXPECT_EQ(ctx.vykaz.vykaz_typ, 7);
    EXPECT_EQ(ctx.vykaz.kn.pocet(), 4);
    EXPECT_EQ(ctx.vykaz.vykaz_subor, QStringLiteral("Plan 7.ZQ"));
    EXPECT_EQ(h.f.Text1->text(), cesta);
    EXPECT_EQ(h.forms.find<Form42>(), nullptr);
    EXPECT_TRUE(h.t.spravy.spravy().empty());
}

// Right after start-up the window list names the main window and itself
// only: no hidden window without a caption stands between them.
TEST(Form01, WindowListRightAfterStartUpNamesTwoWindows) {
    Hlavne h;
    h.f.Show();
    QCoreApplication::processEvents();
    h.f.activate();
    h.f.Picture1_DblClick();
    Form19* zoznam = h.forms.find<Form19>();
    ASSERT_NE(zoznam, nullptr);
    zoznam->Timer1_Timer();
    EXPECT_EQ(zoznam->Text1->toPlainText(), h.f.windowTitle() + QStringLiteral("\n Tarvix : Form scanner\n"));
    EXPECT_EQ(h.forms.find<Form42>(), nullptr);
}

TEST(Form01, AboutDocumentationAndWindowListButtons) {
    Hlavne h;
    h.f.Show();
    h.f.Picture1_DblClick();
    ASSERT_NE(h.forms.find<Form19>(), nullptr);
    EXPECT_TRUE(h.f.isVisible());  // the window list leaves the main window on screen

    h.f.Command[21]->click();
    Form18* o = h.forms.find<Form18>();
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->isVisible());
    EXPECT_FALSE(h.f.isVisible());
    o->Unload();
    EXPECT_TRUE(h.f.isVisible());

    h.f.Command[15]->click();
    Form15* d = h.forms.find<Form15>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(h.f.isVisible());
    d->Unload();
    EXPECT_TRUE(h.f.isVisible());
}

namespace {

// The main window with a saved type-1 statement open and changed since.
struct OtvorenyVykaz : Hlavne {
    QString cesta;
    OtvorenyVykaz() {
        AppContext& ctx = t.ctx();
        napln_vzorovy_vykaz(ctx.vykaz, 1, {3, 0, 0, 1});
        cesta = t.cesta(QStringLiteral("plan.ZQ"));
        EXPECT_TRUE(zapis_vykaz_do_suboru(ctx, cesta));
        ctx.vykaz.vykaz_zmeneny = false;
        t.dialogy.odpovedz(QVariant(cesta));
        f.Show();
        f.Command[1]->click();
        EXPECT_TRUE(f.Command[6]->isEnabled());
        ctx.vykaz.vykaz_zmeneny = true;
        t.spravy.vymaz();
    }
    size_t dialogy() const { return t.dialogy.poziadavky().size(); }
};

}  // namespace

TEST(Form01, DescriptiveTableButtonsOpenTheirWindowsWithAStatementOpen) {
    struct Pripad {
        int tlacidlo;
        std::function<QWidget*(FormRegistry&)> okno;
    };
    const Pripad pripady[] = {
        {9, [](FormRegistry& r) -> QWidget* { return r.find<Form03>(); }},
        {13, [](FormRegistry& r) -> QWidget* { return r.find<Form21>(); }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.tlacidlo);
        OtvorenyVykaz h;
        ASSERT_TRUE(h.f.Command[p.tlacidlo]->isEnabled());
        h.f.Command[p.tlacidlo]->click();
        QCoreApplication::processEvents();
        QWidget* w = p.okno(h.forms);
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(h.f.isVisible());
    }
}

TEST(Form01, QuickSaveKeysFollowTheSetting) {
    struct Pripad {
        int16_t povolenie;
        bool ctrl_s;  // "Ukladanie udajov"/"Klavesa": True Ctrl+S, False F2
        Qt::Key kluc;
        Qt::KeyboardModifiers mod;
        bool ulozi;
    };
    const Pripad pripady[] = {
        {1, true, Qt::Key_S, Qt::ControlModifier, true},
        {1, true, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, false},
        {1, true, Qt::Key_F2, Qt::NoModifier, false},
        {1, false, Qt::Key_F2, Qt::NoModifier, true},
        {1, false, Qt::Key_F2, Qt::ShiftModifier, true},
        {1, false, Qt::Key_F2, Qt::ControlModifier, true},
        {1, false, Qt::Key_S, Qt::ControlModifier, false},
        {0, true, Qt::Key_S, Qt::ControlModifier, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(QKeySequence(p.kluc | p.mod).toString().toStdString() + " " + std::to_string(p.povolenie));
        OtvorenyVykaz h;
        const size_t pred = h.dialogy();
        h.t.ctx().nastavenia.nast_ukladanie_povolenie = p.povolenie;
        h.t.ctx().nastavenia.nast_ukladanie_klavesa = p.ctrl_s;
        QTest::keyClick(h.f.Command[2], p.kluc, p.mod);
        EXPECT_EQ(!h.t.ctx().vykaz.vykaz_zmeneny, p.ulozi);
        EXPECT_EQ(h.dialogy(), pred);  // saved to the same file without a dialog
    }
}

TEST(Form01, SaveButtonAlwaysAsksForTheName) {
    OtvorenyVykaz h;
    const size_t pred = h.dialogy();
    h.f.Command[6]->click();  // the dialog is cancelled: nothing saved
    EXPECT_EQ(h.dialogy(), pred + 1);
    EXPECT_TRUE(h.t.ctx().vykaz.vykaz_zmeneny);
    const QString nova = h.t.cesta(QStringLiteral("nova.ZQ"));
    h.t.dialogy.odpovedz(QVariant(nova));
    h.f.Command[6]->click();
    EXPECT_FALSE(h.t.ctx().vykaz.vykaz_zmeneny);
    EXPECT_EQ(h.f.Text1->text(), nova);
    EXPECT_EQ(h.forms.find<Form42>(), nullptr);
}

TEST(Form01, YesToTheSaveQuestionOnlySaves) {
    OtvorenyVykaz h;
    const size_t pred = h.dialogy();
    h.t.spravy.odpovedz(Odpoved::Yes);
    h.f.Command[1]->click();
    EXPECT_FALSE(h.t.ctx().vykaz.vykaz_zmeneny);
    EXPECT_EQ(h.dialogy(), pred);  // neither a save dialog nor the open dialog
    ASSERT_EQ(h.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(h.t.spravy.spravy()[0].titulok, QStringLiteral("Načítanie nového výkazu výmer"));
}

TEST(Form01, LeavingAfterACancelledSaveKeepsTheProgramRunning) {
    OtvorenyVykaz h;
    h.f.Text1->setText(QStringLiteral("PLAN"));  // no full path: the save asks for a name
    h.t.spravy.odpovedz(Odpoved::Yes);
    h.f.Command[19]->click();  // the save dialog is cancelled
    EXPECT_EQ(h.forms.find<Form01>(), &h.f);
    EXPECT_TRUE(h.f.isVisible());
    EXPECT_TRUE(h.t.ctx().vykaz.vykaz_zmeneny);
}

TEST(Form01, RefusalsByStatementType) {
    struct Pripad {
        int typ;
        void (Form01::*klik)();
        const char* text;  // empty: no message
        Ikona ikona;
    };
    const Pripad pripady[] = {
        {0, &Form01::Command3_Click, "Neznámy typ výkazu výmer !", Ikona::Vykricnik},
        {8, &Form01::Command4_Click, "Neznámy typ výkazu výmer !", Ikona::Kriticka},
        {5, &Form01::Command7_Click, "Tento typ výkazu výmer výpočtový protokol nepodporuje.", Ikona::Vykricnik},
        {7, &Form01::Command7_Click, "Tento typ výkazu výmer výpočtový protokol nepodporuje.", Ikona::Vykricnik},
        {6, &Form01::Command7_Click, "", Ikona::Ziadna},
    };
    for (const Pripad& p : pripady) {
        Hlavne h;
        h.f.Show();
        h.t.ctx().vykaz.vykaz_typ = static_cast<int16_t>(p.typ);
        (h.f.*p.klik)();
        const QString text = QString::fromUtf8(p.text);
        if (text.isEmpty()) {
            EXPECT_TRUE(h.t.spravy.spravy().empty());
        } else {
            ASSERT_EQ(h.t.spravy.spravy().size(), 1u);
            EXPECT_EQ(h.t.spravy.spravy()[0].text, text);
            EXPECT_EQ(h.t.spravy.spravy()[0].ikona, p.ikona);
            EXPECT_EQ(h.t.spravy.spravy()[0].titulok, QStringLiteral("Správa"));
        }
        // A type with a protocol gets its editing window in place of the main window.
        const bool protokol = text.isEmpty() && p.klik == &Form01::Command7_Click;
        EXPECT_EQ(h.f.isVisible(), !protokol);
        EXPECT_EQ(h.forms.find<Form25>() != nullptr, protokol);
    }
}

namespace {

// The name of the control that has the focus, for the messages of a failure.
std::string fokus() {
    const QWidget* w = QApplication::focusWidget();
    if (!w) return "none";
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    return std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() + " " +
           (b ? b->text().toStdString() : std::string()) + " in " + w->window()->metaObject()->className();
}

#define FOKUS(w) EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(w)) << fokus()

// Runs the keys of a modal window once it is open: the key that opens it
// comes back only when the window is closed.
template <class F>
void v_modalnom(FormRegistry& forms, bool& hotovo, std::function<void(F&)> kroky) {
    auto* casovac = new QTimer;
    QObject::connect(casovac, &QTimer::timeout, [&forms, &hotovo, kroky, casovac] {
        F* f = forms.find<F>();
        if (!f || !f->je_modalne()) return;
        casovac->stop();
        casovac->deleteLater();
        klavesy::aktivuj(f);
        kroky(*f);
        // Steps that failed before closing the window leave it open: it is
        // hidden so that its showing returns.
        if (forms.find<F>() == f && f->isVisible()) f->Hide();
        hotovo = true;
    });
    casovac->start(20);
}

}  // namespace

// The main road with the keyboard alone: after start-up every key goes to
// the control that has the focus in the active window, and no click is made.
TEST(Form01, MainRoadWithTheKeyboardAlone) {
    Hlavne h;
    h.t.dopln_data();
    AppContext& ctx = h.t.ctx();
    h.f.Show();
    klavesy::aktivuj(&h.f);

    // A new statement of type 4.
    klavesy::stlac(Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(h.forms.find<Form02>());
    Form02* n = h.forms.find<Form02>();
    klavesy::aktivuj(n);
    FOKUS(n->Text1);
    // The type by its access key; Enter goes on to the name.
    klavesy::stlac(Qt::Key_4, Qt::AltModifier);
    QTRY_VERIFY(n->Option4->isChecked());
    FOKUS(n->Option4);
    klavesy::pis(QStringLiteral("⏎plan⏎"));
    FOKUS(n->Command1);
    klavesy::stlac(Qt::Key_Return);
    EXPECT_EQ(ctx.vykaz.vykaz_typ, 4);
    ASSERT_TRUE(h.f.isVisible());
    EXPECT_EQ(h.f.Text1->text(), QStringLiteral("PLAN"));

    // KN rows with parts.
    klavesy::aktivuj(&h.f);
    klavesy::stlac(Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(h.forms.find<Form22>());
    Form22* kn = h.forms.find<Form22>();
    klavesy::aktivuj(kn);
    FOKUS(kn->Text1);
    // A row with a part: Enter walks the fields, the parts line takes the
    // part and its button saves it.
    klavesy::pis(QStringLiteral("11⏎100⏎⏎500⏎⏎⏎"));
    FOKUS(kn->Text9);
    klavesy::pis(QStringLiteral("1⏎100/1⏎300⏎"));
    FOKUS(kn->Command[6]);
    klavesy::stlac(Qt::Key_Return);
    FOKUS(kn->Text9);
    klavesy::pis(QStringLiteral("⏎"));
    FOKUS(kn->Text4);
    kn->Text4->clear();
    klavesy::pis(QStringLiteral("100/1⏎500⏎⏎⏎"));
    FOKUS(kn->Command[2]);
    klavesy::pis(QStringLiteral("⏎"));
    FOKUS(kn->Command[3]);
    klavesy::pis(QStringLiteral("⏎"));
    FOKUS(kn->Text1);
    // A second row without parts.
    klavesy::pis(QStringLiteral("11⏎101⏎⏎200⏎⏎⏎⏎101⏎200⏎⏎⏎⏎"));
    FOKUS(kn->Command[3]);
    ASSERT_EQ(ctx.vykaz.kn.pocet(), 2);
    EXPECT_EQ(ctx.vykaz.kn[1].kn_parcela_dot, QStringLiteral("100"));
    EXPECT_EQ(ctx.vykaz.kn[1].kn_parcela_nov, QStringLiteral("100/1"));
    EXPECT_EQ(ctx.vykaz.kn[2].kn_parcela_nov, QStringLiteral("101"));
    EXPECT_EQ(ctx.vykaz.diely.pocet(), 1);
    // Esc on "Nový záznam" goes to the way back; Enter presses it and the
    // legal-state window follows.
    klavesy::stlac(Qt::Key_Escape);
    FOKUS(kn->Command[1]);
    klavesy::stlac(Qt::Key_Return);
    QTRY_VERIFY(h.forms.find<Form14>());
    Form14* ps = h.forms.find<Form14>();
    klavesy::aktivuj(ps);
    FOKUS(ps->Text[1]);
    // One legal row of each kind: the kind by its access key (the focus
    // comes back to the document field), the row typed, Enter down the
    // fields to "Uložiť záznam", which Enter presses, then "Nový záznam".
    struct Druh {
        int klaves;
        int moznost;
        int16_t druh;
        const char* parcela;
    } druhy[] = {{Qt::Key_L, 5, 0, "100"}, {Qt::Key_M, 1, 1, "101"}, {Qt::Key_S, 2, 2, "102"}, {Qt::Key_A, 3, 3, "103"}};
    for (const Druh& d : druhy) {
        SCOPED_TRACE(d.druh);
        klavesy::stlac(d.klaves, Qt::AltModifier);
        QTRY_VERIFY(ps->Option[d.moznost]->isChecked());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ps->Text[1]));
        klavesy::pis(QStringLiteral("5⏎%1⏎⏎500⏎").arg(QString::fromLatin1(d.parcela)));
        for (int i = 0; i < 15 && QApplication::focusWidget() != ps->Command[2]; ++i) klavesy::stlac(Qt::Key_Return);
        FOKUS(ps->Command[2]);
        klavesy::stlac(Qt::Key_Return);
        FOKUS(ps->Command[3]);
        klavesy::stlac(Qt::Key_Return);
        FOKUS(ps->Text[1]);
    }
    // No message but the one of the new statement.
    EXPECT_EQ(h.t.spravy.texty().size(), 1u) << h.t.spravy.texty().join(u'|').toStdString();
    // and the new empty row after them.
    ASSERT_EQ(ctx.vykaz.ps.pocet(), 5);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(ctx.vykaz.ps[i].ps_typ, druhy[i - 1].druh) << i;
        EXPECT_EQ(ctx.vykaz.ps[i].ps_parcela_dot, QString::fromLatin1(druhy[i - 1].parcela)) << i;
    }

    // The check: its window opens with the focus on its way out, which Enter
    // presses.
    bool skontrolovane = false;
    v_modalnom<Form07>(h.forms, skontrolovane, [](Form07& k) {
        FOKUS(k.Command4);
        klavesy::stlac(Qt::Key_Return);
    });
    klavesy::stlac(Qt::Key_K, Qt::AltModifier);
    QTRY_VERIFY(skontrolovane);
    QTRY_COMPARE(h.forms.find<Form07>(), nullptr);
    klavesy::aktivuj(ps);
    FOKUS(ps->Text[1]);

    // "Návrat" by its access key: back to the main window, where F2 saves
    // through the save dialog (the statement has no file yet).
    klavesy::stlac(Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(h.f.isVisible());
    EXPECT_EQ(h.forms.find<Form14>(), nullptr);
    klavesy::aktivuj(&h.f);

    // The statement window compiles the statement; its preview pages with
    // PgDn and PgUp, prints to the built-in PDF printer and closes with Esc;
    // "Návrat" goes back to the main window. The statement's pages are short
    // (six rows, as a user may not set them but a file may hold them), so
    // that it has more than one.
    for (size_t p = 1; p < ctx.vykaz.strana_zac_c.size(); ++p)
        ctx.vykaz.strana_zac_c[p] = static_cast<int16_t>(4 + 6 * (p - 1));
    for (size_t p = 1; p < ctx.vykaz.strana_zac_e.size(); ++p)
        ctx.vykaz.strana_zac_e[p] = static_cast<int16_t>(4 + 6 * (p - 1));
    klavesy::stlac(Qt::Key_K, Qt::AltModifier);
    QTRY_VERIFY(h.forms.find<Form06>() && h.forms.find<Form06>()->isVisible());
    Form06* zostava = h.forms.find<Form06>();
    klavesy::aktivuj(zostava);
    FOKUS(zostava->MSFlexGrid1);
    // The PDF printer asks where each document goes, as the program's own
    // does.
    QStringList pdf_dokumenty;
    ctx.tlac.tlaciarne = std::make_shared<PevnyZoznamTlaciarni>(std::vector<std::shared_ptr<Tlaciaren>>{
        std::make_shared<PdfTlaciaren>([&](const QString& dokument) {
            pdf_dokumenty << dokument;
            SuborovyDialog d;
            d.titulok = QStringLiteral("PDF");
            return h.t.dialogy.uloz_subor(d);
        })});
    bool nahlad = false;
    v_modalnom<Form32>(h.forms, nahlad, [&](Form32& p) {
        FOKUS(p.Command6);
        const QString strany = p.Text1->text().section(u'/', 1);
        ASSERT_GE(strany.toInt(), 2) << p.Text1->text().toStdString();
        klavesy::stlac(Qt::Key_PageDown);
        EXPECT_EQ(p.Text1->text(), QStringLiteral("2/") + strany);
        klavesy::stlac(Qt::Key_PageUp);
        EXPECT_EQ(p.Text1->text(), QStringLiteral("1/") + strany);
        klavesy::stlac(Qt::Key_PageDown);
        EXPECT_EQ(p.Text1->text(), QStringLiteral("2/") + strany);
        // Printing by the access keys (a button pressed by its access key
        // acts once its press has been shown): a file that cannot be written
        // is reported and the window stays; then the page shown, then every
        // page, each into its own file.
        struct Tlac {
            int klaves;
            const char* subor;
            int strany;  // 0: no file
        } tlace[] = {{Qt::Key_T, "chyba/PLAN.pdf", 0}, {Qt::Key_T, "PLAN.pdf", 1}, {Qt::Key_V, "PLAN_vsetky.pdf", strany.toInt()}};
        for (const Tlac& t : tlace) {
            SCOPED_TRACE(t.subor);
            const QString subor = h.t.cesta(QString::fromLatin1(t.subor));
            h.t.spravy.vymaz();
            pdf_dokumenty.clear();
            h.t.dialogy.odpovedz(QVariant(subor));
            klavesy::stlac(t.klaves, Qt::AltModifier);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !pdf_dokumenty.isEmpty(); }));
            EXPECT_EQ(pdf_dokumenty.size(), 1);
            if (t.strany == 0) {
                EXPECT_EQ(h.t.spravy.texty(),
                          QStringList{QStringLiteral("Operačný systém hlási chybu zvolenej tlačiarne !  Chybový kód : 482")});
                EXPECT_FALSE(QFile::exists(subor));
                continue;
            }
            EXPECT_TRUE(h.t.spravy.spravy().empty()) << h.t.spravy.texty().join(u'|').toStdString();
            QPdfDocument doc;
            EXPECT_EQ(doc.load(subor), QPdfDocument::Error::None);
            EXPECT_EQ(doc.pageCount(), t.strany);
        }
        EXPECT_TRUE(p.isVisible());
        EXPECT_EQ(p.Text1->text(), QStringLiteral("2/") + strany);
        klavesy::stlac(Qt::Key_Escape);
    });
    klavesy::stlac(Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY(nahlad);
    QTRY_COMPARE(h.forms.find<Form32>(), nullptr);
    klavesy::aktivuj(zostava);
    klavesy::stlac(Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(h.f.isVisible());
    klavesy::aktivuj(&h.f);
    ctx.nastavenia.nast_ukladanie_povolenie = 1;
    ctx.nastavenia.nast_ukladanie_klavesa = false;
    const QString cesta = h.t.cesta(QStringLiteral("PLAN.ZQ"));
    h.t.dialogy.odpovedz(QVariant(cesta));
    QWidget* const pred_ulozenim = QApplication::focusWidget();
    ASSERT_NE(pred_ulozenim, nullptr);
    klavesy::stlac(Qt::Key_F2);
    EXPECT_FALSE(ctx.vykaz.vykaz_zmeneny);
    EXPECT_EQ(h.f.Text1->text(), cesta);
    // The progress window of the save gives the activation and the focus
    // back to the main window once it closes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &h.f; }));
    FOKUS(pred_ulozenim);

    // The saved file reopens with the same rows.
    {
        TestContext znova;
        ASSERT_TRUE(nacitaj_vykaz_zo_suboru(cesta, znova.ctx()));
        const Statement& v = znova.ctx().vykaz;
        EXPECT_EQ(v.vykaz_typ, 4);
        ASSERT_EQ(v.kn.pocet(), ctx.vykaz.kn.pocet());
        for (int i = 1; i <= v.kn.pocet(); ++i) EXPECT_EQ(v.kn[i], ctx.vykaz.kn[i]) << i;
        ASSERT_EQ(v.ps.pocet(), ctx.vykaz.ps.pocet());
        for (int i = 1; i <= v.ps.pocet(); ++i) EXPECT_EQ(v.ps[i], ctx.vykaz.ps[i]) << i;
        ASSERT_EQ(v.diely.pocet(), 1);
        EXPECT_EQ(v.diely[1], ctx.vykaz.diely[1]);
    }
    // Quit: the end button has no access key; Tab reaches it and Enter
    // presses it. The statement is saved, so nothing is asked.
    for (int i = 0; i < 30 && QApplication::focusWidget() != h.f.Command[19]; ++i) klavesy::stlac(Qt::Key_Tab);
    FOKUS(h.f.Command[19]);
    h.t.spravy.vymaz();
    klavesy::stlac(Qt::Key_Return);
    EXPECT_EQ(h.forms.find<Form01>(), nullptr);
    EXPECT_TRUE(h.t.spravy.spravy().empty()) << h.t.spravy.texty().join(u'|').toStdString();
}
