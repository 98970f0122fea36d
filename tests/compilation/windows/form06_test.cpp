// The statement window: opening from the main window by statement type, the
// options, the page-start frame, the owner lines editor with its fills and
// clipboard, quick save, the preview and the export.

#include "compilation/windows/form06.h"
#include "compilation/kn_block.h"
#include "document/code_lists.h"
#include "document/statement_file.h"
#include "platform/colors.h"
#include "platform/grid.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"
#include "printing/windows/form32.h"
#include "program/app_context.h"
#include "shell/main_window.h"
#include "shell/windows/form01.h"
#include "support/test_context.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The main window with the shipped program folder and a statement of a type,
// opened as a file (so the main window's save button is on), and the
// statement window opened by its button.
struct Okno {
    explicit Okno(int16_t typ) {
        t.dopln_data();
        AppContext& c = t.ctx();
        v().vymaz_vykaz();
        v().vykaz_typ = typ;
        v().nastav_predvolene_strany();
        v().kn.nastav_pocet(0);
        v().vykaz_parametre = {0, 0, 0, 0, 1, 0, 0};
        c.program.obrazovka_sirka = 1280;
        c.program.obrazovka_vyska = 1024;
        cesta = t.cesta(QStringLiteral("plan.ZQ"));
        v().nastav_subor(cesta);
        hlavne = &forms.get<Form01>();
        hlavne->nastav_text1(cesta);
        povol_tlacidla(*hlavne, kTlacidlaOtvorenehoVykazu);
        hlavne->Show();
        // The window system's activation of the main window comes first.
        QCoreApplication::processEvents();
        t.spravy.vymaz();
    }
    ~Okno() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    AppContext& ctx() { return t.ctx(); }
    Statement& v() { return t.ctx().vykaz; }
    KnRiadok& kn(const QString& dot, const QString& nov, const QString& prvy_vlastnik = {}) {
        KnRiadok k;
        k.kn_lv = QStringLiteral("100");
        k.kn_parcela_dot = dot;
        k.kn_vymera_dot = QStringLiteral("1000");
        k.kn_druh_dot = QStringLiteral("orná pôda");
        k.kn_parcela_nov = nov;
        k.kn_vymera_nov = nov.isEmpty() ? QString() : QStringLiteral("900");
        k.kn_druh_nov = nov.isEmpty() ? QString() : QStringLiteral("zastav. plocha");
        k.vlast_kn[1] = prvy_vlastnik;
        v().kn.pridaj(k);
        return v().kn[v().kn.pocet()];
    }
    PsRiadok& ps(int16_t typ, const QString& dot, const QString& nov) {
        PsRiadok p;
        p.ps_typ = typ;
        p.ps_vlozka_lv = QStringLiteral("7");
        p.ps_parcela_dot = dot;
        p.ps_vymera_dot = QStringLiteral("800");
        p.ps_druh_dot = QStringLiteral("orná pôda");
        p.ps_parcela_nov = nov;
        p.ps_vymera_nov = QStringLiteral("500");
        p.ps_druh_nov = QStringLiteral("záhrada");
        p.ps_diel = QStringLiteral("1");
        v().ps.pridaj(p);
        return v().ps[v().ps.pocet()];
    }
    // The main window's statement button; the window is activated as the
    // window system activates the window shown.
    Form06& otvor() {
        hlavne->Command[4]->click();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        Form06* f = forms.find<Form06>();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    Grid& g() { return forms.find<Form06>()->zostava().grid; }
    // First row whose cell in column C c of the built form reads `text`.
    int riadok(int c, const QString& text) {
        const ZostavenyVykaz& z = forms.find<Form06>()->zostava();
        for (int r = 0; r < z.grid.Rows(); ++r)
            if (z.grid.TextMatrix(r, z.stlpec(c)) == text) return r;
        ADD_FAILURE() << "no row with " << text.toStdString();
        return 4;
    }
    // A press and a release of a mouse button on a cell, as the grid reports them.
    static void klik(Form06& f, int r, int c, Qt::MouseButton b = Qt::LeftButton) {
        Grid& g = f.zostava().grid;
        if (b == Qt::LeftButton) {
            g.setRow(r);
            g.setCol(c);
        }
        f.MSFlexGrid1_MouseDown(b, r, c);
        f.MSFlexGrid1_MouseUp(b, r, c);
    }
    // A click on the new parcel number of row r.
    static void klik_parcelu(Form06& f, int r) { klik(f, r, f.zostava().stlpec(11)); }
    static QStringList polia(const Form06& f) {
        QStringList s;
        for (int k = 2; k <= 11; ++k) s << f.Text[k]->text();
        return s;
    }
    static bool polia_povolene(const Form06& f) {
        for (int k = 2; k <= 11; ++k)
            if (!f.Text[k]->isEnabled()) return false;
        return true;
    }
    static bool polia_zakazane(const Form06& f) {
        for (int k = 2; k <= 11; ++k)
            if (f.Text[k]->isEnabled()) return false;
        return true;
    }

    TestContext t;
    FormRegistry forms{t.ctx()};
    Form01* hlavne = nullptr;
    QString cesta;
};

void fokus(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QStringList prve_riadky(const Statement& v) {
    QStringList s;
    for (int i = 1; i <= v.kn.pocet(); ++i) s << v.kn[i].vlast_kn[1];
    return s;
}

}  // namespace

TEST(Form06, OpensFromTheMainWindowAndReturnsToIt) {
    Okno o(vykaz_typ_totozny_nedielovat);
    o.kn(QStringLiteral("1"), QStringLiteral("1"));
    o.v().vykaz_zmeneny = false;
    Form06& f = o.otvor();
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Tarvix : Zostavenie výkazu výmer "));
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(o.hlavne->isVisible());
    EXPECT_TRUE(o.v().vykaz_zmeneny);  // the option selected at opening
    // The legend is built and the statement compiled on form C.
    EXPECT_TRUE(f.legenda_hotova);
    EXPECT_EQ(o.g().Cols(), 16);
    EXPECT_EQ(o.g().TextMatrix(5, 0), QStringLiteral("Stav podľa registra C KN"));
    EXPECT_EQ(f.Panel[6]->text(), QStringLiteral("1 / 1"));
    EXPECT_EQ(f.Panel[7]->text(), QStringLiteral("Zostavenie výkazu výmer"));
    EXPECT_EQ(f.Panel[6]->toolTip(), QStringLiteral("Aktuálna strana / Celkový počet strán"));
    EXPECT_EQ(f.Panel[5]->toolTip(), QStringLiteral("Počet znakov ktorý možno ešte napísať"));
    // The editor starts empty and disabled, the clipboard empty.
    EXPECT_TRUE(Okno::polia_zakazane(f));
    EXPECT_FALSE(f.Command[5]->isEnabled());
    EXPECT_TRUE(f.Command[14]->isEnabled());
    EXPECT_FALSE(f.Command[15]->isEnabled());
    EXPECT_EQ(f.Image1->toolTip(), QStringLiteral(" Nie sú uložené žiadne údaje "));
    EXPECT_TRUE(f.Command[7]->isEnabled());
    EXPECT_TRUE(f.Command[13]->isEnabled());
    EXPECT_FALSE(f.Frame3->isVisible());
    EXPECT_TRUE(o.t.spravy.spravy().empty()) << o.t.spravy.texty().join(u'\n').toStdString();

    // While it is loaded the preview reads its compiled statement and check box.
    ASSERT_TRUE(o.ctx().program.zdroje_tlace.zostava);
    EXPECT_EQ(o.ctx().program.zdroje_tlace.zostava().mriezka, &f.zostava().grid);
    EXPECT_EQ(o.ctx().program.zdroje_tlace.zostava().zostava_posledny_riadok, f.zostava().zostava_posledny_riadok);

    f.Command[6]->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(o.forms.find<Form06>(), nullptr);
    EXPECT_TRUE(o.hlavne->isVisible());
    EXPECT_FALSE(o.ctx().program.zdroje_tlace.zostava);
    EXPECT_FALSE(o.ctx().program.zdroje_tlace.tabulka_gp_s_vykazom);

    // The close box closes it the same way.
    Form06& g = o.otvor();
    g.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(o.forms.find<Form06>(), nullptr);
    EXPECT_TRUE(o.hlavne->isVisible());
}

// What the activation sets by statement type.
TEST(Form06, ControlsByStatementType) {
    struct Pripad {
        int16_t typ;
        bool option1_vybrana;
        bool option2, option3, option4;
        bool check2_5;
        bool pravny;  // Command9 of the legal types, Command10 enabled
    };
    const Pripad pripady[] = {
        {1, true, true, true, false, false, false},  {2, false, true, true, true, false, false},
        {3, true, false, false, true, true, true},   {4, true, false, false, false, false, true},
        {5, false, true, true, true, false, false},  {6, true, false, false, false, true, true},
        {7, true, false, false, false, true, true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.typ);
        Okno o(p.typ);
        // Option 4 = 2 shows which button the activation selects last.
        o.v().vykaz_parametre[vykaz_par_oznacenie_kn] = 2;
        Form06& f = o.otvor();
        EXPECT_TRUE(f.Option[1]->isEnabled());
        EXPECT_EQ(f.Option[2]->isEnabled(), p.option2);
        EXPECT_EQ(f.Option[3]->isEnabled(), p.option3);
        EXPECT_EQ(f.Option[4]->isEnabled(), p.option4);
        EXPECT_TRUE(f.Option[2]->isChecked());
        EXPECT_EQ(f.Check[2]->isEnabled(), p.check2_5);
        EXPECT_EQ(f.Check[5]->isEnabled(), p.check2_5);
        EXPECT_TRUE(f.Command[9]->isEnabled());
        EXPECT_EQ(f.Command[9]->text(), p.pravny ? QStringLiteral("Právny stav : Doterajší + Detto")
                                                 : QStringLiteral("KN stav : ' Doterajší '"));
        EXPECT_EQ(f.Command[9]->toolTip(),
                  p.pravny ? QStringLiteral("Doplní poznámku ' Doterajší ' a ' Detto ' k parcelám právneho stavu.")
                           : QStringLiteral("Doplní poznámku ' Doterajší ' k zbytkovým parcelám KN stavu."));
        EXPECT_EQ(f.Command[10]->isEnabled(), p.pravny);
        EXPECT_TRUE(o.t.spravy.spravy().empty()) << o.t.spravy.texty().join(u'\n').toStdString();
    }

    // A type 1 with option 4 = 1 leaves Option1 selected.
    Okno o(vykaz_typ_totozny_nedielovat);
    Form06& f = o.otvor();
    EXPECT_TRUE(f.Option[1]->isChecked());
    // A type the window does not know: the warning, and the rest of the activation runs.
    o.v().vykaz_typ = 8;
    f.Command[5]->setEnabled(true);
    f.activate();
    EXPECT_EQ(o.t.spravy.texty(), QStringList{QStringLiteral("Neznámy typ výkazu výmer.")});
    EXPECT_EQ(o.t.spravy.spravy()[0].ikona, Ikona::Vykricnik);
    EXPECT_FALSE(f.Command[9]->isEnabled());
    EXPECT_FALSE(f.Command[5]->isEnabled());
}

// Form E: by option 3 at opening, by the legal state (the box then disabled)
// and by ticking the box in the window.
TEST(Form06, FormEByOptionByLegalStateAndByTheBox) {
    {
        Okno o(vykaz_typ_totozny_nedielovat);
        o.v().vykaz_parametre[vykaz_par_tlacivo_e] = 1;
        Form06& f = o.otvor();
        EXPECT_EQ(o.ctx().program.vykaz_tlacivo_e, -1);
        EXPECT_EQ(o.g().Cols(), 18);
        EXPECT_TRUE(f.zostava().tlacivo_e);
        EXPECT_TRUE(f.Check[3]->isChecked());
        EXPECT_TRUE(f.Check[3]->isEnabled());
        // Cleared: form C, and option 3 follows.
        f.Check[3]->click();
        EXPECT_EQ(o.ctx().program.vykaz_tlacivo_e, 0);
        EXPECT_EQ(o.g().Cols(), 16);
        EXPECT_EQ(o.v().vykaz_parametre[vykaz_par_tlacivo_e], 0);
        EXPECT_TRUE(f.isVisible());
    }
    {
        Okno o(vykaz_typ_netotozny_dielovat);
        o.ps(ps_typ_lv_e, QStringLiteral("5"), QStringLiteral("5/1"));
        Form06& f = o.otvor();
        EXPECT_EQ(o.g().Cols(), 18);
        EXPECT_FALSE(f.Check[3]->isEnabled());
        EXPECT_TRUE(f.Check[3]->isChecked());
        EXPECT_EQ(o.v().vykaz_parametre[vykaz_par_tlacivo_e], 1);
    }
}

// The mouse released over an option stores it as option 4 and compiles;
// selecting an option otherwise (keys) only scrolls to row 4 and marks the
// statement changed.
TEST(Form06, OptionsByMouseAndByKeys) {
    Okno o(vykaz_typ_totozny_dielovat);
    for (int i = 1; i <= 60; ++i) o.kn(QString::number(i), QString::number(i));
    Form06& f = o.otvor();
    f.show();
    QTest::mouseClick(f.Option[3], Qt::LeftButton);
    EXPECT_EQ(o.v().vykaz_parametre[vykaz_par_oznacenie_kn], 3);
    EXPECT_EQ(o.g().TextMatrix(5, 0), nadpis_stavu_kn(3, vykaz_typ_totozny_dielovat));

    o.g().setTopRow(30);
    f.zostava().zostava_horny_riadok = 30;
    o.v().vykaz_zmeneny = false;
    f.Option[2]->setFocus();
    f.Option[2]->setChecked(true);
    EXPECT_EQ(o.v().vykaz_parametre[vykaz_par_oznacenie_kn], 3);
    EXPECT_EQ(o.g().TextMatrix(5, 0), nadpis_stavu_kn(3, vykaz_typ_totozny_dielovat));
    EXPECT_EQ(o.g().TopRow(), 4);
    EXPECT_TRUE(o.v().vykaz_zmeneny);

    // A disabled option takes nothing.
    f.Option[4]->setEnabled(false);
    QTest::mouseClick(f.Option[4], Qt::LeftButton);
    EXPECT_EQ(o.v().vykaz_parametre[vykaz_par_oznacenie_kn], 3);
}

// "len dom" appears at once when Check5 is ticked with Check2; Check1 drops
// the totals; Check4 changes option 6 alone and is cleared by a build of
// more than 39 rows.
TEST(Form06, CheckBoxesStoreTheirOptionsAndCompile) {
    Okno o(vykaz_typ_netotozny_dielovat);
    o.ps(ps_typ_pk_vlozka, QStringLiteral("40"), QStringLiteral("40/1"));
    o.kn(QStringLiteral("41"), QStringLiteral("41/1"));
    o.v().diely.pridaj(DielRiadok{QStringLiteral("1"), QStringLiteral("40"), QStringLiteral("41"),
                                  QStringLiteral("20"), ps_typ_pk_vlozka, 1});
    Form06& f = o.otvor();
    auto ma_len_dom = [&] {
        for (int r = 0; r < o.g().Rows(); ++r)
            if (o.g().TextMatrix(r, 0) == kLenDom) return true;
        return false;
    };
    f.Check[2]->click();
    EXPECT_EQ(o.v().vykaz_parametre[vykaz_par_vb_pod_domom], 1);
    EXPECT_FALSE(ma_len_dom());
    f.Check[5]->click();
    EXPECT_TRUE(ma_len_dom());
    EXPECT_EQ(o.v().vykaz_parametre[vykaz_par_len_dom], 1);

    // Check1 compiles without the closing totals.
    f.Check[2]->click();
    const int s_suctami = o.g().Rows();
    f.Check[1]->click();
    EXPECT_EQ(o.v().vykaz_parametre[vykaz_par_bez_suctov], 1);
    EXPECT_LT(o.g().Rows(), s_suctami);

    // Check4: option 6 without a build; the statement counts as changed.
    ASSERT_TRUE(f.Check[4]->isEnabled());
    o.v().vykaz_zmeneny = false;
    const int riadky = o.g().Rows();
    f.Check[4]->click();
    EXPECT_EQ(o.v().vykaz_parametre[vykaz_par_tlac_gp], 1);
    EXPECT_TRUE(o.v().vykaz_zmeneny);
    EXPECT_EQ(o.g().Rows(), riadky);
    ASSERT_TRUE(o.ctx().program.zdroje_tlace.tabulka_gp_s_vykazom);
    EXPECT_EQ(o.ctx().program.zdroje_tlace.tabulka_gp_s_vykazom(), 1);
    // A build past 39 rows clears it.
    for (int i = 1; i <= 30; ++i) o.kn(QString::number(100 + i), QString::number(100 + i));
    f.Check[1]->click();
    ASSERT_GT(o.g().Rows(), 39);
    EXPECT_FALSE(f.Check[4]->isChecked());
    EXPECT_FALSE(f.Check[4]->isEnabled());
    EXPECT_EQ(o.v().vykaz_parametre[vykaz_par_tlac_gp], 0);
    EXPECT_EQ(o.ctx().program.zdroje_tlace.tabulka_gp_s_vykazom(), 0);
}

TEST(Form06, QuickSaveKeysFollowTheSetting) {
    struct Pripad {
        bool ctrl_s;
        Qt::Key kluc;
        Qt::KeyboardModifiers mod;
        bool ulozi;
    };
    const Pripad pripady[] = {
        {false, Qt::Key_S, Qt::ControlModifier, false},
        {false, Qt::Key_F2, Qt::NoModifier, true},
        {true, Qt::Key_F2, Qt::NoModifier, false},
        {true, Qt::Key_S, Qt::ControlModifier, true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(QKeySequence(p.kluc | p.mod).toString().toStdString());
        Okno o(vykaz_typ_totozny_nedielovat);
        o.ctx().nastavenia.nast_ukladanie_povolenie = 1;
        o.ctx().nastavenia.nast_ukladanie_klavesa = p.ctrl_s;
        Form06& f = o.otvor();
        ASSERT_TRUE(o.v().vykaz_zmeneny);
        QTest::keyClick(f.Command[6], p.kluc, p.mod);
        EXPECT_EQ(!o.v().vykaz_zmeneny, p.ulozi);
        EXPECT_EQ(QFileInfo::exists(o.cesta), p.ulozi);
        EXPECT_TRUE(o.t.dialogy.poziadavky().empty());
    }
}

TEST(Form06, SaveButtonSavesThroughTheMainWindow) {
    Okno o(vykaz_typ_totozny_nedielovat);
    Form06& f = o.otvor();
    ASSERT_TRUE(o.v().vykaz_zmeneny);
    f.Command[17]->click();
    EXPECT_FALSE(o.v().vykaz_zmeneny);
    EXPECT_TRUE(QFileInfo::exists(o.cesta));
}

// Form C with the default page starts: a release on row 54 shows the two
// pages of its start; moving it up gives the page above 49 rows and colours
// row 53; a press elsewhere disarms the buttons.
TEST(Form06, PageStartFrame) {
    Okno o(vykaz_typ_totozny_nedielovat);
    for (int i = 1; i <= 70; ++i) o.kn(QString::number(i), QString::number(i));
    o.v().kn[1].kn_druh_dot = QStringLiteral("zastavaná plocha a nádvorie");
    Form06& f = o.otvor();
    const uint32_t podklad = static_cast<uint32_t>(o.ctx().nastavenia.nast_farba_podklad);
    // The land-type column is as wide as its longest text after every build.
    const int druh = f.zostava().stlpec(5);
    const int sirka_druhu = o.g().ColWidth(druh);
    ASSERT_GT(o.g().Rows(), 60);
    EXPECT_EQ(f.Panel[6]->text(), QStringLiteral("1 / 2"));

    Okno::klik(f, 54, 0);
    EXPECT_EQ(f.Text[12]->text(), QStringLiteral("1"));
    EXPECT_EQ(f.Text[13]->text(), QStringLiteral("2"));
    EXPECT_EQ(f.Label[4]->text(), QStringLiteral("50 riadkov"));
    EXPECT_EQ(f.Label[5]->text(), QStringLiteral("50 riadkov"));
    EXPECT_EQ(f.Panel[6]->text(), QStringLiteral("2 / 2"));
    EXPECT_TRUE(f.Command[8]->isEnabled());
    EXPECT_TRUE(f.Command[12]->isEnabled());

    f.Command[8]->click();
    EXPECT_EQ(f.Label[4]->text(), QStringLiteral("49 riadkov"));
    EXPECT_EQ(f.Label[5]->text(), QStringLiteral("50 riadkov"));
    EXPECT_EQ(o.g().CellBackColor(53, 0), podklad);
    EXPECT_NE(o.g().CellBackColor(54, 0), podklad);
    EXPECT_EQ(o.v().strana_zac_c[2], 53);
    EXPECT_TRUE(f.Command[8]->isEnabled());
    EXPECT_EQ(o.g().ColWidth(druh), sirka_druhu);

    Okno::klik(f, 10, 0);
    EXPECT_FALSE(f.Command[8]->isEnabled());
    EXPECT_FALSE(f.Command[12]->isEnabled());
    EXPECT_EQ(f.Panel[6]->text(), QStringLiteral("1 / 2"));

    // The start of page 1 cannot move.
    o.t.spravy.vymaz();
    Okno::klik(f, 4, 0);
    EXPECT_EQ(o.t.spravy.texty(), QStringList{QStringLiteral(" Nemožno meniť začiatok prvej strany ! ")});
    EXPECT_EQ(f.Label[5]->text(), QStringLiteral("49 riadkov"));

    // The two page boxes never keep the focus.
    f.show();
    QApplication::setActiveWindow(&f);
    for (int i : {12, 13}) {
        fokus(f.Text[i]);
        EXPECT_EQ(QApplication::focusWidget(), f.Command[6]) << i;
    }
}

TEST(Form06, DoubleClickTellsTheRowCount) {
    Okno o(vykaz_typ_totozny_nedielovat);
    Form06& f = o.otvor();
    o.g().setRows(120);
    emit f.MSFlexGrid1->DblClick();
    ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(o.t.spravy.spravy()[0],
              (Sprava{QStringLiteral("Počet riadkov : 120"), QStringLiteral("Správa"), Tlacidla::OK, Ikona::Informacia, 0}));
}

// A click on a new parcel loads its lines; the store writes them back
// trimmed, compiles at the same scroll and empties the editor.
TEST(Form06, OwnerLinesOfAKnParcel) {
    Okno o(vykaz_typ_totozny_nedielovat);
    for (int i = 1; i <= 60; ++i) o.kn(QString::number(i), QString::number(i));
    o.v().kn[50].vlast_kn[1] = QStringLiteral("Starý");
    o.kn(QStringLiteral("99"), QString());  // ceases
    Form06& f = o.otvor();
    const int r = o.riadok(11, QStringLiteral("50"));
    o.g().setTopRow(40);
    o.v().vykaz_zmeneny = false;
    Okno::klik_parcelu(f, r);
    EXPECT_EQ(f.zostava().zostava_horny_riadok, 40);
    EXPECT_EQ(f.Text[1]->text(), QStringLiteral("50"));
    EXPECT_EQ(Okno::polia(f)[0], QStringLiteral("Starý"));
    EXPECT_TRUE(Okno::polia_povolene(f));
    EXPECT_TRUE(f.Command[5]->isEnabled());
    EXPECT_TRUE(f.Command[15]->isEnabled());

    f.Text[2]->setText(QStringLiteral("  Nový Ján  "));
    f.Text[3]->setText(QStringLiteral("   "));
    f.Text[11]->setText(QStringLiteral("desiaty"));
    f.Command[5]->click();
    EXPECT_EQ(o.v().kn[50].vlast_kn[1], QStringLiteral("Nový Ján"));
    EXPECT_EQ(o.v().kn[50].vlast_kn[2], QString());
    EXPECT_EQ(o.v().kn[50].vlast_kn[10], QStringLiteral("desiaty"));
    EXPECT_TRUE(o.v().vykaz_zmeneny);
    EXPECT_EQ(o.g().TextMatrix(r, 15), QStringLiteral("Nový Ján"));
    EXPECT_EQ(o.g().TopRow(), 40);
    EXPECT_EQ(Okno::polia(f), QStringList(10, QString()));
    EXPECT_TRUE(Okno::polia_zakazane(f));
    EXPECT_EQ(f.Text[1]->text(), QString());
    EXPECT_FALSE(f.Command[5]->isEnabled());
    // The one-line fills need a loaded parcel.
    f.Command[1]->click();
    EXPECT_EQ(Okno::polia(f)[0], QString());

    // A ceasing parcel: the message, and the editor cleared.
    Okno::klik_parcelu(f, r);
    o.t.spravy.vymaz();
    Okno::klik_parcelu(f, o.riadok(14, QStringLiteral("zaniká")));
    ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(o.t.spravy.spravy()[0],
              (Sprava{QStringLiteral("K zanikajúcim parcelám nemožno doplniť údaje užívateľa - vlastníka."),
                      QStringLiteral("Tarvix"), Tlacidla::OK, Ikona::Informacia, 0}));
    EXPECT_EQ(f.Text[1]->text(), QString());
    EXPECT_TRUE(Okno::polia_zakazane(f));
    EXPECT_FALSE(f.Command[5]->isEnabled());
    EXPECT_FALSE(f.Command[14]->isEnabled());
    EXPECT_FALSE(f.Command[15]->isEnabled());

    // The right button neither loads nor clears, and counts nothing.
    Okno::klik_parcelu(f, r);
    f.Text[2]->setText(QStringLiteral("rozpísané"));
    f.zostava().zostava_kliknuty_riadok = 7;
    Okno::klik(f, o.riadok(11, QStringLiteral("10")), 11, Qt::RightButton);
    EXPECT_EQ(f.Text[1]->text(), QStringLiteral("50"));
    EXPECT_EQ(Okno::polia(f)[0], QStringLiteral("rozpísané"));
    EXPECT_EQ(f.zostava().zostava_kliknuty_riadok, 7);
}

// The legal state: "(12/3" loads the legal set; "12/3" of an LV "C" row
// without a KN row is reported and cannot be stored.
TEST(Form06, OwnerLinesOfTheLegalState) {
    Okno o(vykaz_typ_netotozny_dielovat);
    o.ps(ps_typ_pk_vlozka, QStringLiteral("12"), QStringLiteral("12/3")).vlast_ps[1] = QStringLiteral("Právny");
    o.ps(ps_typ_lv_c, QStringLiteral("40"), QStringLiteral("12/3"));
    o.kn(QStringLiteral("41"), QStringLiteral("41/1"));
    Form06& f = o.otvor();
    Okno::klik_parcelu(f, o.riadok(11, QStringLiteral("(12/3")));
    EXPECT_EQ(f.Text[1]->text(), QStringLiteral("12/3"));
    EXPECT_EQ(Okno::polia(f)[0], QStringLiteral("Právny"));
    EXPECT_TRUE(f.Command[5]->isEnabled());
    f.Text[3]->setText(QStringLiteral("druhý riadok"));
    f.Command[5]->click();
    EXPECT_EQ(o.v().ps[1].vlast_ps[2], QStringLiteral("druhý riadok"));

    o.t.spravy.vymaz();
    Okno::klik_parcelu(f, o.riadok(11, QStringLiteral("12/3")));
    EXPECT_EQ(o.t.spravy.texty(),
              QStringList{QStringLiteral("Parcela právneho stavu na LV 'C' sa nenachádza v stave podľa KN !")});
    EXPECT_EQ(f.Text[1]->text(), QStringLiteral("12/3"));
    EXPECT_TRUE(Okno::polia_povolene(f));
    EXPECT_FALSE(f.Command[5]->isEnabled());
}

// One-line fills replace the ten fields; copy, another parcel, paste and
// store give the second parcel the first one's lines.
TEST(Form06, FillsAndClipboardOfTheEditor) {
    Okno o(vykaz_typ_totozny_nedielovat);
    KnRiadok& a = o.kn(QStringLiteral("1"), QStringLiteral("1"));
    for (int k = 1; k <= 10; ++k) a.vlast_kn[static_cast<size_t>(k)] = QString(QChar(u'A' + k - 1));
    o.kn(QStringLiteral("2"), QStringLiteral("2"));
    Form06& f = o.otvor();
    Okno::klik_parcelu(f, o.riadok(11, QStringLiteral("1")));
    f.Command[14]->click();
    EXPECT_EQ(f.Image1->toolTip(), QStringLiteral(" A B C...... "));
    EXPECT_TRUE(f.Image1->property("plna").toBool());

    Okno::klik_parcelu(f, o.riadok(11, QStringLiteral("2")));
    EXPECT_EQ(Okno::polia(f), QStringList(10, QString()));
    f.Command[15]->click();
    f.Command[5]->click();
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(o.v().kn[2].vlast_kn[static_cast<size_t>(k)], QString(QChar(u'A' + k - 1)));

    struct Slovo {
        int tlacidlo;
        const char* slovo;
    };
    for (const Slovo& s : {Slovo{1, "doterajší"}, Slovo{2, "detto"}, Slovo{3, "ako v právnom stave"}}) {
        Okno::klik_parcelu(f, o.riadok(11, QStringLiteral("2")));
        f.Command[s.tlacidlo]->click();
        QStringList ocakavane(10, QString());
        ocakavane[0] = QString::fromUtf8(s.slovo);
        EXPECT_EQ(Okno::polia(f), ocakavane) << s.tlacidlo;
        EXPECT_EQ(o.v().kn[2].vlast_kn[1], QStringLiteral("A"));  // nothing stored yet
    }
    // Clear and paste work on disabled fields too.
    f.Command[5]->click();
    f.Command[15]->click();
    EXPECT_EQ(Okno::polia(f)[2], QStringLiteral("C"));
    f.Command[11]->click();
    EXPECT_EQ(Okno::polia(f), QStringList(10, QString()));
}

// The bulk fills write the first lines and show them at once.
TEST(Form06, BulkFillsCompileWhatTheyWrote) {
    Okno o(vykaz_typ_netotozny_dielovat);
    for (int i = 1; i <= 8; ++i) o.kn(QString::number(i), QString::number(i)).kn_v_pravnom_stave = i >= 5 && i <= 7;
    o.v().diely.pridaj(DielRiadok{QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("99"),
                                  QStringLiteral("10"), ps_typ_pk_vlozka, 1});
    Form06& f = o.otvor();
    f.Command[10]->click();
    EXPECT_EQ(prve_riadky(o.v()), (QStringList{"doterajší", "detto", "detto", "detto", "ako v právnom stave", "detto",
                                               "detto", "doterajší"}));
    // Parcel 5 in the KN block, below the legal block's closing line.
    int r = f.zostava().vykaz_riadok_ps_ciara;
    while (r < o.g().Rows() && o.g().TextMatrix(r, 11) != QStringLiteral("5")) ++r;
    ASSERT_LT(r, o.g().Rows());
    EXPECT_EQ(o.g().TextMatrix(r, 15), QStringLiteral("ako v právnom stave"));
    f.Command[9]->click();
    EXPECT_EQ(o.v().kn[5].vlast_lvc[1], QStringLiteral("detto"));
}

// The line fields: 26 typed characters, the count left in panel 5, no "|",
// Enter and Esc move along the fields and the store button.
TEST(Form06, OwnerLineFields) {
    Okno o(vykaz_typ_totozny_nedielovat);
    o.kn(QStringLiteral("1"), QStringLiteral("1"));
    Form06& f = o.otvor();
    f.show();
    QApplication::setActiveWindow(&f);
    Okno::klik_parcelu(f, o.riadok(11, QStringLiteral("1")));
    QLineEdit* t = f.Text[2];
    fokus(t);
    ASSERT_TRUE(Okno::polia_povolene(f));
    EXPECT_EQ(f.Panel[5]->text(), QStringLiteral("26"));
    EXPECT_EQ(t->palette().color(QPalette::Base).rgb() & 0xFFFFFF,
              farba_bgr(static_cast<uint32_t>(o.ctx().nastavenia.nast_farba_podklad)).rgb() & 0xFFFFFF);
    QTest::keyClicks(t, QString(27, u'x'));
    EXPECT_EQ(t->text().size(), 26);
    EXPECT_EQ(f.Panel[5]->text(), QStringLiteral("0"));
    t->clear();
    QTest::keyClicks(t, QStringLiteral("a|b"));
    EXPECT_EQ(t->text(), QStringLiteral("ab"));
    EXPECT_EQ(o.t.spravy.texty(), QStringList{QStringLiteral("Nepovolený znak ''|'' !")});

    struct Krok {
        QWidget* z;
        Qt::Key kluc;
        QWidget* na;
    };
    const Krok kroky[] = {
        {f.Text[2], Qt::Key_Return, f.Text[3]}, {f.Text[11], Qt::Key_Return, f.Command[5]},
        {f.Text[2], Qt::Key_Escape, f.Command[5]}, {f.Text[5], Qt::Key_Escape, f.Text[4]},
        {f.Command[5], Qt::Key_Escape, f.Text[11]},
    };
    for (const Krok& k : kroky) {
        fokus(k.z);
        QTest::keyClick(k.z, k.kluc);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), k.na) << k.z->toolTip().toStdString();
    }
    // The parcel box passes the focus on.
    fokus(f.Text[1]);
    EXPECT_EQ(QApplication::focusWidget(), f.Command[6]);
}

// The grid's own mouse: a press and release on a cell reach the window, and
// the pointer shows where a click edits owner lines.
TEST(Form06, TheGridsMouseReachesTheWindow) {
    Okno o(vykaz_typ_totozny_nedielovat);
    for (int i = 1; i <= 40; ++i) o.kn(QString::number(i), QString::number(i), QStringLiteral("V%1").arg(i));
    Form06& f = o.otvor();
    f.show();
    QApplication::processEvents();
    const int r = o.riadok(11, QStringLiteral("25"));
    o.g().setTopRow(r);
    QApplication::processEvents();
    GridView* v = f.MSFlexGrid1;
    const QPoint bod = v->visualRect(o.g().index(r, 11)).center();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, bod);
    EXPECT_EQ(f.Text[1]->text(), QStringLiteral("25"));
    EXPECT_EQ(Okno::polia(f)[0], QStringLiteral("V25"));
    EXPECT_EQ(f.zostava().zostava_kliknuty_riadok, r);

    auto pohyb = [v](QPoint p) {
        QMouseEvent e(QEvent::MouseMove, p, v->viewport()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(v->viewport(), &e);
    };
    pohyb(bod);
    EXPECT_EQ(v->viewport()->cursor().shape(), Qt::PointingHandCursor);
    pohyb(v->visualRect(o.g().index(r, 9)).center());
    EXPECT_EQ(v->viewport()->cursor().shape(), Qt::ArrowCursor);
    // The pointer makes no cell current.
    EXPECT_EQ(o.g().Row(), r);
    EXPECT_EQ(o.g().Col(), 11);
}

// The preview gets the print kind of the form and the window's statement.
TEST(Form06, PreviewOfFormCAndFormE) {
    for (bool e : {false, true}) {
        Okno o(vykaz_typ_totozny_nedielovat);
        o.v().vykaz_parametre[vykaz_par_tlacivo_e] = e ? 1 : 0;
        Form06& f = o.otvor();
        const Grid* mriezka = nullptr;
        QTimer::singleShot(0, [&] {
            Form32* p = o.forms.find<Form32>();
            ASSERT_NE(p, nullptr);
            EXPECT_TRUE(p->je_modalne());
            mriezka = &p->nahlad().podklady.mriezka_zostavy();
            p->Command6->click();
        });
        o.t.spravy.vymaz();
        f.Command[4]->click();
        EXPECT_EQ(o.ctx().program.nahlad_typ, e ? QStringLiteral("ZQ2") : QStringLiteral("ZQ1"));
        EXPECT_EQ(mriezka, &f.zostava().grid);
        // The page of the compiled statement is drawn without a failure.
        EXPECT_TRUE(o.t.spravy.texty().isEmpty()) << o.t.spravy.texty().join(u'\n').toStdString();
    }
}

// The export button asks for the file; a cancel is reported as the export
// reports it.
TEST(Form06, ExportButtonAsksForTheWorkbook) {
    Okno o(vykaz_typ_totozny_nedielovat);
    Form06& f = o.otvor();
    o.t.spravy.vymaz();
    f.Command[13]->click();
    ASSERT_EQ(o.t.dialogy.poziadavky().size(), 1u);
    EXPECT_EQ(o.t.dialogy.poziadavky()[0].druh, QStringLiteral("uloz"));
    ASSERT_FALSE(o.t.spravy.texty().isEmpty());
    EXPECT_EQ(o.t.spravy.texty()[0], QStringLiteral("Uloženie súboru zrušené užívateľom !"));
    // A workbook chosen is written.
    const QString subor = o.t.cesta(QStringLiteral("vykaz.xml"));
    o.t.dialogy.odpovedz(QVariant(subor));
    o.t.spravy.vymaz();
    f.Command[13]->click();
    EXPECT_TRUE(QFileInfo::exists(subor)) << o.t.spravy.texty().join(u'\n').toStdString();
    EXPECT_TRUE(f.xml_excel_subor.endsWith(QStringLiteral("vykaz.xml"))) << f.xml_excel_subor.toStdString();
}

// The legend is built once in an opening, with its banner on screen for at
// least 1.3 seconds through the pause service.
TEST(Form06, LegendOnceInAnOpening) {
    struct Pauzy : PauseService {
        std::vector<int> ms;
        void pauza(int m) override { ms.push_back(m); }
    } pauzy;
    Okno o(vykaz_typ_totozny_nedielovat);
    o.ctx().sluzby.pauza = &pauzy;
    o.kn(QStringLiteral("1"), QStringLiteral("1")).kn_vyuzitie_nov = QStringLiteral("18");
    zapis_zoznam(o.ctx(), kSuborKodyIskn1, {QStringLiteral("18    zastavaná plocha")});
    Form06& f = o.otvor();
    ASSERT_EQ(pauzy.ms.size(), 1u);
    EXPECT_GT(pauzy.ms[0], 0);
    EXPECT_LE(pauzy.ms[0], 1300);
    EXPECT_TRUE(f.legenda_hotova);
    EXPECT_EQ(o.v().kod_legenda_dp.pocet(), 1);
    EXPECT_GT(f.zostava().vykaz_legenda_riadok, 0);
    // A later activation (after the preview, say) builds nothing again.
    o.v().kod_legenda_dp.vymaz();
    f.activate();
    EXPECT_EQ(pauzy.ms.size(), 1u);
    EXPECT_EQ(o.v().kod_legenda_dp.pocet(), 0);

    // Without the legend setting the opening still compiles once.
    Okno b(vykaz_typ_totozny_nedielovat);
    b.ctx().nastavenia.nast_zostavenie_kodydp = 0;
    b.kn(QStringLiteral("1"), QStringLiteral("1"));
    Form06& g = b.otvor();
    EXPECT_FALSE(g.legenda_hotova);
    EXPECT_EQ(b.g().TextMatrix(b.riadok(11, QStringLiteral("1")), 11), QStringLiteral("1"));
}

// Screenshots of a type-3 statement on forms C and E with an owner set loaded.
TEST(Form06, Screenshots) {
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    for (bool e : {false, true}) {
        Okno o(vykaz_typ_netotozny_dielovat);
        o.v().vykaz_parametre[vykaz_par_tlacivo_e] = e ? 1 : 0;
        PsRiadok& p = o.ps(ps_typ_pk_vlozka, QStringLiteral("312"), QStringLiteral("312/2"));
        p.vlast_ps[1] = QStringLiteral("Horváth Peter");
        p.vlast_ps[2] = QStringLiteral("Horváthová Anna");
        o.ps(ps_typ_lv_c, QStringLiteral("315"), QStringLiteral("315/1"));
        for (int i = 1; i <= 12; ++i) {
            KnRiadok& k = o.kn(QString::number(314 + i), QStringLiteral("%1/1").arg(314 + i),
                               i % 3 == 1 ? QStringLiteral("Kováč Juraj") : QString());
            k.kn_vyuzitie_nov = QStringLiteral("18");
            k.vlast_lvc[1] = i == 1 ? QStringLiteral("Novák Ján") : QString();
        }
        Form06& f = o.otvor();
        f.show();
        QApplication::setActiveWindow(&f);
        Okno::klik_parcelu(f, o.riadok(11, QStringLiteral("(312/2")));
        EXPECT_EQ(Okno::polia(f)[1], QStringLiteral("Horváthová Anna"));
        EXPECT_TRUE(f.Command[5]->isEnabled());
        QCoreApplication::processEvents();
        if (!priecinok.isEmpty())
            f.grab().save(QDir(QString::fromLocal8Bit(priecinok))
                              .filePath(e ? QStringLiteral("form06_e.png") : QStringLiteral("form06_c.png")));
        if (e) continue;
        // The statement's first page in the preview.
        QTimer::singleShot(0, [&] {
            Form32* n = o.forms.find<Form32>();
            ASSERT_NE(n, nullptr);
            QCoreApplication::processEvents();
            if (!priecinok.isEmpty())
                n->grab().save(QDir(QString::fromLocal8Bit(priecinok)).filePath(QStringLiteral("form32_vykaz_c.png")));
            n->Command6->click();
        });
        f.Command[4]->click();
    }
}
