/*
 * Tests the settings window Form08 by driving its controls and checking both the shared Settings
 * fields and the strings written to the settings store. Each test opens the window through the
 * fixture. The fixture rereads the store into Settings, runs the font window's start-up once and
 * unloads it, then activates Form08. Reopening presses the return button, flushes deferred deletes
 * and opens a fresh instance, so a test can show that a value survives a round trip through the
 * store. Messages and dialog answers go through the test context's recorders, so tests compare
 * their text, title, buttons and icon.
 */
#include "document/ku_register.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "shell/windows/form01.h"
#include "shell/windows/form34.h"
#include "shell/windows/form08.h"
#include "shell/windows/form40.h"
#include "support/fake_printer.h"
#include "support/test_context.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Title expected on the window's informational and error messages when a test compares a recorded
// message field by field.
const QString kSprava = QStringLiteral("Správa");

// A settings window over a test context; the settings are read from the
// store as start-up reads them.
struct Okno : ::testing::Test {
    // Declared first because members initialize in declaration order, and forms and n both take
    // the context from it.
    TestContext t;
    FormRegistry forms{t.ctx()};
    // A reference to the context's own settings, so assertions on n see exactly what the window
    // wrote.
    Settings& n = t.ctx().nastavenia;

    // The one-line change log lets a default opening find its file and raise no message. The fake
    // printer offers only Courier New and Consolas, which is what the font tests count on.
    void SetUp() override {
        zapis_zmeny({QStringLiteral("1.0      Prvé vydanie")});
        pouzi_tlaciaren(t.ctx(), std::make_shared<FakeTlaciaren>(QStringLiteral("Laser"),
                                                                 QStringList{"Courier New", "Consolas"}));
    }
    // Unloading first queues the windows for deletion; the flush then deletes them, so no widget
    // outlives the fixture's context.
    void TearDown() override {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The window reads this file in the context's folder as its change log; each string becomes
    // one line.
    void zapis_zmeny(const QStringList& riadky) {
        subory::zapis_riadky(t.priecinok->cesta() + QStringLiteral("/zmeny.zqv"), riadky);
    }
    // The fallback differs from every value the window writes, so a key that was never written
    // fails the comparison instead of reading as empty.
    QString ulozene(const char* sekcia, const char* kluc) {
        return t.store->citaj(QString::fromUtf8(sekcia), QString::fromUtf8(kluc), QStringLiteral("<chyba>"));
    }
    // Rereads the store on every opening, so values written by a previous instance reach the new
    // one as they would after a restart.
    Form08& otvor() {
        n.nacitaj(*t.store);
        // The start-up applies the stored print font, which fills the font list.
        Form40& pisma = forms.get<Form40>();
        // The stored print font is applied here, which is what fills the window's font list; the
        // font window is then unloaded and flushed so tests that expect no Form40 start from none.
        pisma.start_pismo();
        pisma.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Form08& f = forms.get<Form08>();
        // Activation is called directly instead of waiting for the window system to activate the
        // window.
        f.activate();
        return f;
    }
    // Leaves the window as the user does and opens it again.
    Form08& znova() {
        // The return button's handler unloads the window; the flush deletes it, so the following
        // get creates a new instance instead of handing back the old one.
        forms.get<Form08>().Command1_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return otvor();
    }
};

// Sends the event straight to the widget, so the window's leave handlers run without a shown
// window or a real focus change.
void strat_fokus(QWidget* w) {
    QFocusEvent e(QEvent::FocusOut);
    QApplication::sendEvent(w, &e);
}
// Same as above for entering a control, which is where the window paints the edited-field colour
// and raises the disabled-function message.
void ziskaj_fokus(QWidget* w) {
    QFocusEvent e(QEvent::FocusIn);
    QApplication::sendEvent(w, &e);
}

}  // namespace

// The window opens on the change log; the printer window closing over it
// leaves the user on the tab he was working on.
TEST_F(Okno, OpeningShowsTheChangeLogTabAndTheTabStaysAfterThePrinterWindow) {
    Form08* f = &otvor();
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" Tarvix : Nastavenia  "));
    // The exact tab count guards the tab indices used by later tests.
    ASSERT_EQ(f->SSTab1->Tabs(), 17);
    EXPECT_EQ(f->SSTab1->TabCaption(1), QStringLiteral("     Zmeny v programe     "));
    EXPECT_EQ(f->SSTab1->Tab(), 1);
    f->SSTab1->setTab(7);
    // Queued before the click because the printer window opens modally and the click does not
    // return until it closes; the timer fires inside that nested loop and presses the printer
    // window's return button.
    QTimer::singleShot(0, [this] { forms.find<Form34>()->Command1->click(); });
    f->Image2->click();
    f->activate();  // the window system's activation once the printer window is gone
    // The tab chosen before the printer window opened survives the window's renewed activation.
    EXPECT_EQ(f->SSTab1->Tab(), 7);
    f = &znova();
    // A fresh opening starts again on the change-log tab.
    EXPECT_EQ(f->SSTab1->Tab(), 1);
    EXPECT_TRUE(t.spravy.spravy().empty());
}

TEST_F(Okno, ChangeLogFillsTheGridWithTheLastLineOnTop) {
    // Three lines cover a full line, a version with no text, and a line padded with spaces.
    zapis_zmeny({QStringLiteral("1.0      Prvé vydanie"), QStringLiteral("1.1"), QStringLiteral("  1.2    Oprava  ")});
    Form08& f = otvor();
    const Grid& g = f.MSFlexGrid1;
    // One header row plus one row per line of the file.
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("Verzia"));
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Zmeny v programe"));
    EXPECT_EQ(g.ColWidth(1), 6000);
    // The text after the version is split off and trimmed of the spaces that separate the two.
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("Prvé vydanie"));
    EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("1.1"));
    // A line with only a version leaves the text cell empty.
    EXPECT_EQ(g.TextMatrix(2, 1), QString());
    // Leading and trailing spaces are dropped from both parts.
    EXPECT_EQ(g.TextMatrix(3, 0), QStringLiteral("1.2"));
    EXPECT_EQ(g.TextMatrix(3, 1), QStringLiteral("Oprava"));
    EXPECT_EQ(g.CellAlignment(3, 0), Qt::AlignCenter);
    // The grid scrolls so the last row, the newest change, is the top visible row.
    EXPECT_EQ(g.TopRow(), 3);
}

TEST_F(Okno, ChangeLogFailures) {
    struct Pripad {
        const char* nazov;
        int riadkov;  // -1: no file
        int riadkov_mriezky;
        QString sprava;
        QString titulok;
    };
    // The full path appears inside the expected missing-file message.
    const QString chyba_cesty = t.priecinok->cesta() + QStringLiteral("/zmeny.zqv");
    const Pripad pripady[] = {
        {"empty", 0, 1, QString(), QString()},
        {"missing", -1, 1, QStringLiteral("Súbor  ") + chyba_cesty + QStringLiteral("  nebol nájdený !"), kSprava},
        {"too long", 701, 1, QStringLiteral("Systém Windows hlási chybu č. : 9"), QStringLiteral("ERROR")},
    };
    // The cases share one fixture, so each pass must remove the file, clear messages and close the
    // window before the next one.
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazov);
        QFile::remove(chyba_cesty);
        // 701 identical lines is the case that must end in the ERROR message instead of a filled
        // grid.
        if (p.riadkov >= 0) zapis_zmeny(QStringList(p.riadkov, QStringLiteral("1.0      x")));
        t.spravy.vymaz();
        Form08& f = otvor();
        // Every failure leaves only the header row.
        EXPECT_EQ(f.MSFlexGrid1.Rows(), p.riadkov_mriezky);
        if (p.sprava.isEmpty()) {
            EXPECT_TRUE(t.spravy.spravy().empty());
        } else {
            ASSERT_EQ(t.spravy.spravy().size(), 1u);
            EXPECT_EQ(t.spravy.spravy()[0].text, p.sprava);
            EXPECT_EQ(t.spravy.spravy()[0].titulok, p.titulok);
        }
        // The window stays usable.
        f.Check5->setChecked(true);
        EXPECT_EQ(n.nast_bez_vymery, 1);
        f.Check5->setChecked(false);
        // Closing each pass makes the next opening read the file again in a new instance.
        f.Command1_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Okno, CheckBoxesStoreZeroOrOneAndReopenAsStored) {
    struct Pripad {
        // Pointers to members let one table drive every box and its Settings field.
        QCheckBox* Form08::*box;
        const char* sekcia;
        const char* kluc;
        int16_t Settings::*premenna;
    };
    const Pripad pripady[] = {
        {&Form08::Check5, "Zostavenie", "Bez_Vymery", &Settings::nast_bez_vymery},
        {&Form08::Check19, "Zostavenie", "Oddelenie", &Settings::nast_oddelenie},
        {&Form08::Check20, "Zostavenie", "KodyDP", &Settings::nast_zostavenie_kodydp},
        {&Form08::Check23, "Zostavenie", "OddeleniePS", &Settings::nast_oddelenie_ps},
        {&Form08::Check24, "Zostavenie", "OddelenieKN", &Settings::nast_oddelenie_kn},
        {&Form08::Check22, "TlacCislaTlacivaX", "Nastavenie", &Settings::nast_tlac_cisla_tlaciva},
        {&Form08::Check21, "KnStavTlac", "Nastavenie", &Settings::nast_kn_stav_tlac},
        {&Form08::Check1, "Diakritika", "Nastavenie", &Settings::nast_diakritika},
        {&Form08::Check3, "Tabulka_GP", "Nastavenie_1", &Settings::nast_tabulka_gp_1},
        {&Form08::Check4, "Tabulka_GP", "Nastavenie_2", &Settings::nast_tabulka_gp_2},
        {&Form08::Check6, "Tabulka_GP", "Nastavenie_3", &Settings::nast_tabulka_gp_3},
        {&Form08::Check7, "Tabulka_GP", "Nastavenie_4", &Settings::nast_tabulka_gp_4},
        {&Form08::Check8, "Tabulka_ZPMZ", "Nastavenie_1", &Settings::nast_tabulka_zpmz_1},
        {&Form08::Check9, "Tabulka_ZPMZ", "Nastavenie_2", &Settings::nast_tabulka_zpmz_2},
        {&Form08::Check10, "Tabulka_ZPMZ", "Nastavenie_3", &Settings::nast_tabulka_zpmz_3},
        {&Form08::Check11, "Tabulka_ZPMZ", "Nastavenie_4", &Settings::nast_tabulka_zpmz_4},
        {&Form08::Check12, "Tabulka_ZPMZ", "Nastavenie_5", &Settings::nast_tabulka_zpmz_5},
        {&Form08::Check13, "Tabulka_ZPMZ", "Nastavenie_6", &Settings::nast_tabulka_zpmz_6},
        {&Form08::Check14, "Ukladanie údajov", "Povolenie", &Settings::nast_ukladanie_povolenie},
        {&Form08::Check15, "Ukladanie údajov", "Prepisanie", &Settings::nast_ukladanie_prepisanie},
        {&Form08::Check16, "DP", "Povolenie", &Settings::nast_dp_povolenie},
        {&Form08::Check17, "DP", "PK", &Settings::nast_dp_pk},
        {&Form08::Check18, "DP", "ZK", &Settings::nast_dp_zk},
        {&Form08::Check25, "Vecne bremeno1", "Nastavenie", &Settings::nast_vecne_bremeno},
    };
    // Every box shows its default, then the opposite after a click.
    Form08* f = &otvor();
    // Each click must store the opposite of what the box showed, whether the default was on or
    // off.
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.kluc);
        QCheckBox* box = f->*p.box;
        const bool predtym = box->isChecked();
        // At opening the box reflects the Settings value, where 1 means checked.
        EXPECT_EQ(predtym, n.*p.premenna == 1);
        box->click();
        // The store holds the text "0" or "1", not a boolean word.
        EXPECT_EQ(ulozene(p.sekcia, p.kluc), predtym ? QStringLiteral("0") : QStringLiteral("1"));
        EXPECT_EQ(n.*p.premenna, predtym ? 0 : 1);
    }
    // After reopening, each box must match what the store holds, not just what Settings held in
    // memory.
    f = &znova();
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.kluc);
        EXPECT_EQ((f->*p.box)->isChecked(), ulozene(p.sekcia, p.kluc) == QStringLiteral("1"));
        (f->*p.box)->click();  // and back
        EXPECT_EQ((f->*p.box)->isChecked(), n.*p.premenna == 1);
    }
    // A second reopening shows that the values written after a reload are stored too.
    f = &znova();
    for (const auto& p : pripady) EXPECT_EQ((f->*p.box)->isChecked(), n.*p.premenna == 1) << p.kluc;
}

TEST_F(Okno, OptionPairsStoreTrueOrFalseOfTheFirstOption) {
    struct Pripad {
        QRadioButton* Form08::*prva;
        QRadioButton* Form08::*druha;
        const char* sekcia;
        const char* kluc;
        // Here the field is a bool and the store holds "True" or "False" for the first option of
        // each pair.
        bool Settings::*premenna;
    };
    const Pripad pripady[] = {
        {&Form08::Option10, &Form08::Option13, "TlacivoZQ", "ZQ", &Settings::nast_povodne_tlacivo},
        {&Form08::Option22, &Form08::Option21, "TlacivoZQ", "VN", &Settings::nast_bez_uradneho_overenia},
        {&Form08::Option11, &Form08::Option12, "Tlač", "Napisy", &Settings::nast_tlac_napisy},
        {&Form08::Option3, &Form08::Option5, "Tlač", "Poznamky", &Settings::nast_tlac_poznamky},
        {&Form08::Option20, &Form08::Option19, "KodyDP", "Kody", &Settings::nast_kodydp_kody},
        {&Form08::Option6, &Form08::Option7, "Ukladanie udajov", "Klavesa", &Settings::nast_ukladanie_klavesa},
        {&Form08::Option8, &Form08::Option9, "Ukladanie udajov", "Sposob", &Settings::nast_ukladanie_sposob},
    };
    Form08* f = &otvor();
    f->Check14->setChecked(true);  // so that the keys can be chosen
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.kluc);
        // The selected option shows the stored value (the defaults differ by pair).
        EXPECT_EQ((f->*p.prva)->isChecked(), n.*p.premenna);
        EXPECT_EQ((f->*p.druha)->isChecked(), !(n.*p.premenna));
        (f->*p.prva)->click();
        (f->*p.druha)->click();
        // Choosing the second option stores "False", since the value is that of the first option.
        EXPECT_EQ(ulozene(p.sekcia, p.kluc), QStringLiteral("False"));
        EXPECT_FALSE(n.*p.premenna);
        (f->*p.prva)->click();
        EXPECT_EQ(ulozene(p.sekcia, p.kluc), QStringLiteral("True"));
        EXPECT_TRUE(n.*p.premenna);
    }
    // The last click of each pair chose the first option, so the new instance must show the first
    // option checked; the loop then picks the second for the next reopening.
    f = &znova();
    for (const auto& p : pripady) {
        EXPECT_TRUE((f->*p.prva)->isChecked()) << p.kluc;
        (f->*p.druha)->click();
    }
    // The second options picked before reopening must come back checked, with "False" in the
    // store.
    f = &znova();
    for (const auto& p : pripady) {
        EXPECT_TRUE((f->*p.druha)->isChecked()) << p.kluc;
        EXPECT_EQ(ulozene(p.sekcia, p.kluc), QStringLiteral("False")) << p.kluc;
    }
}

TEST_F(Okno, OptionArraysStoreTheIndex) {
    Form08* f = &otvor();
    // The arrays are indexed by the option's value, which is also the number stored; these are the
    // defaults.
    EXPECT_TRUE(f->Option4[2]->isChecked());  // defaults
    EXPECT_TRUE(f->Option14[1]->isChecked());
    EXPECT_TRUE(f->Option18[1]->isChecked());
    EXPECT_TRUE(f->Option17[1]->isChecked());

    f->Option4[3]->click();
    f->Option14[2]->click();
    f->Option18[2]->click();
    f->Option17[9]->click();
    // The clicked index is stored as its decimal text, and the matching Settings field holds the
    // same number.
    EXPECT_EQ(ulozene("Tlač", "ZQ"), QStringLiteral("3"));
    EXPECT_EQ(ulozene("TlacCislaStranyX", "Nastavenie"), QStringLiteral("2"));
    EXPECT_EQ(ulozene("TlacCislaStranyX", "Format"), QStringLiteral("2"));
    EXPECT_EQ(ulozene("Katastralne uzemie", "Vypis"), QStringLiteral("9"));
    EXPECT_EQ(n.nast_tlac_ukoncenie, 3);
    EXPECT_EQ(n.nast_tlac_cisla_strany, 2);
    EXPECT_EQ(n.nast_tlac_cisla_format, 2);
    EXPECT_EQ(n.nast_ku_vypis, 9);

    // Each array reopens on the index stored above.
    f = &znova();
    EXPECT_TRUE(f->Option4[3]->isChecked());
    EXPECT_TRUE(f->Option14[2]->isChecked());
    EXPECT_TRUE(f->Option18[2]->isChecked());
    EXPECT_TRUE(f->Option17[9]->isChecked());

    // The territory searches follow the chosen region at once, its block as
    // the loaded register gives it (the shipped one of 3559 territories).
    t.dopln_data();
    // Loads the territory register so that choosing a region can compute its block of territories.
    nacitaj_register_ku(t.ctx());
    // Region 2 is the block from 1 to 121, region 5 the block from 847 to 1297, and region 1 spans
    // the whole register from 1 to 3559.
    f->Option17[2]->click();
    EXPECT_EQ(n.ku_rozsah_od, 1);
    EXPECT_EQ(n.ku_rozsah_do, 121);
    f->Option17[5]->click();
    EXPECT_EQ(n.ku_rozsah_od, 847);
    EXPECT_EQ(n.ku_rozsah_do, 1297);
    f->Option17[1]->click();
    EXPECT_EQ(n.ku_rozsah_od, 1);
    EXPECT_EQ(n.ku_rozsah_do, 3559);
    // A register without the chosen region gives no block.
    t.ctx().ku.ku_pocet = 121;
    f->Option17[5]->click();
    EXPECT_EQ(n.ku_rozsah_od, 0);
    EXPECT_EQ(n.ku_rozsah_do, 0);

    // A stored index outside the array selects none of its options and the
    // rest of the window still loads.
    t.store->zapis(QStringLiteral("TlacCislaStranyX"), QStringLiteral("Nastavenie"), QStringLiteral("7"));
    f = &znova();
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(f->Option14[i]->isChecked());
    // Two rows are the header and the one line written in SetUp, so loading went on past the bad
    // index.
    EXPECT_EQ(f->MSFlexGrid1.Rows(), 2);
}

TEST_F(Okno, CalculationProtocolSettings) {
    Form08* f = &otvor();
    // Defaults: Option2 for the item, Option16 for the colour, and a placeholder author.
    EXPECT_TRUE(f->Option2->isChecked());
    EXPECT_TRUE(f->Option16->isChecked());
    EXPECT_EQ(f->Text1->text(), QStringLiteral("Neznámy geodet"));

    // Option1 stores 1 and Option15 stores 0, each both in Settings and in the store.
    f->Option1->click();
    EXPECT_EQ(ulozene("Vypoctovy protokol", "Polozka VP"), QStringLiteral("1"));
    EXPECT_EQ(n.nast_vp_polozka, 1);
    f->Option15->click();
    EXPECT_EQ(ulozene("Vypoctovy protokol", "Farba"), QStringLiteral("0"));
    EXPECT_EQ(n.nast_vp_farba, 0);

    ziskaj_fokus(f->Text1);
    // The colour is in the 0x00BBGGRR layout, so 65535 gives red 255, green 255 and blue 0.
    EXPECT_EQ(f->Text1->palette().color(QPalette::Base), QColor(255, 255, 0));  // nast_farba_podklad 65535
    f->Text1->setText(QStringLiteral("  Ing. Novák  "));
    // Leaving the author box trims the text, writes it back into the box, restores the white
    // background and stores it.
    strat_fokus(f->Text1);
    EXPECT_EQ(f->Text1->text(), QStringLiteral("Ing. Novák"));
    EXPECT_EQ(f->Text1->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(ulozene("Vypoctovy protokol", "Autor"), QStringLiteral("Ing. Novák"));
    EXPECT_EQ(n.nast_vp_autor, QStringLiteral("Ing. Novák"));

    // The text for missing areas is stored trimmed; the box keeps what was typed.
    f->Text4->setText(QStringLiteral(" bez výmery "));
    strat_fokus(f->Text4);
    EXPECT_EQ(ulozene("Zostavenie", "Text"), QStringLiteral("bez výmery"));
    EXPECT_EQ(n.nast_bez_vymery_text, QStringLiteral("bez výmery"));
    EXPECT_EQ(f->Text4->text(), QStringLiteral(" bez výmery "));

    f = &znova();
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_TRUE(f->Option15->isChecked());
    EXPECT_EQ(f->Text1->text(), QStringLiteral("Ing. Novák"));
    // The box reopens with the trimmed value read from the store, not with the typed spaces.
    EXPECT_EQ(f->Text4->text(), QStringLiteral("bez výmery"));

    // Another stored number than 1 or 2 selects neither option.
    t.store->zapis(QStringLiteral("Vypoctovy protokol"), QStringLiteral("Polozka VP"), QStringLiteral("5"));
    f = &znova();
    EXPECT_FALSE(f->Option1->isChecked());
    EXPECT_FALSE(f->Option2->isChecked());
}

TEST_F(Okno, WorkingFolder) {
    struct Pripad {
        // An empty QVariant stands for a cancelled folder dialog.
        QVariant odpoved;
        QString ulozene;
        bool sprava;
    };
    // The cases run in order; the cancelled case expects the folder chosen by the case before it
    // to stay.
    const Pripad pripady[] = {
        {QVariant(QStringLiteral("/home/geodet/Plany")), QStringLiteral("/home/geodet/Plany/"), false},
        {QVariant(), QStringLiteral("/home/geodet/Plany/"), true},  // cancelled: the shown folder stays
        {QVariant(QStringLiteral("/")), QStringLiteral("/"), false},
    };
    Form08& f = otvor();
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.ulozene.toStdString());
        t.spravy.vymaz();
        // The answer is queued before the button is pressed, and the dialog takes it when it
        // opens.
        t.dialogy.odpovedz(p.odpoved);
        f.Command4->click();
        EXPECT_EQ(t.dialogy.poziadavky().back().titulok, QStringLiteral("Výber pracovného adresára :"));
        // A chosen folder is stored with a trailing slash, except the root "/", which gets no
        // second slash.
        EXPECT_EQ(f.Text2->text(), p.ulozene);
        EXPECT_EQ(ulozene("Pracadresar", "1"), p.ulozene);
        EXPECT_EQ(n.nast_pracadresar, p.ulozene);
        // Only a cancel raises the information message.
        if (p.sprava) {
            ASSERT_EQ(t.spravy.spravy().size(), 1u);
            EXPECT_EQ(t.spravy.spravy()[0],
                      (Sprava{QStringLiteral(" Nebol vybraný nový pracovný adresár."), kSprava, Tlacidla::OK, Ikona::Informacia}));
        } else {
            EXPECT_TRUE(t.spravy.spravy().empty());
        }
    }
}

TEST_F(Okno, ColoursChooseAndSwapBack) {
    Form08& f = otvor();
    // The colour sample grid has three rows; row 1 shows the table colour.
    EXPECT_EQ(f.MSFlexGrid2.Rows(), 3);
    EXPECT_EQ(f.MSFlexGrid2.TextMatrix(2, 0), QStringLiteral("Skúšobný text pre výber novej farby"));
    EXPECT_EQ(f.MSFlexGrid2.CellBackColor(1, 0), 65535);

    // Restoring before anything was chosen gives 65535.
    f.Command11->click();
    EXPECT_EQ(n.nast_farba_tabulka, 65535);

    t.dialogy.odpovedz(QVariant(255u));
    // Choosing a colour keeps the previous one under Farba_old and the new one under Farba_new.
    f.Command6->click();
    EXPECT_EQ(f.MSFlexGrid2.CellBackColor(1, 0), 255);
    EXPECT_EQ(ulozene("Farba_old", "Tabulka"), QStringLiteral("65535"));
    EXPECT_EQ(ulozene("Farba_new", "Tabulka"), QStringLiteral("255"));
    EXPECT_EQ(n.nast_farba_tabulka, 255);

    // A cancelled choice changes nothing.
    f.Command6->click();
    ASSERT_FALSE(t.spravy.spravy().empty());
    EXPECT_EQ(t.spravy.spravy().back(),
              (Sprava{QStringLiteral("Výber novej farby bol zrušený."), kSprava, Tlacidla::OK, Ikona::Informacia}));
    EXPECT_EQ(n.nast_farba_tabulka, 255);
    EXPECT_EQ(ulozene("Farba_old", "Tabulka"), QStringLiteral("65535"));

    // Restore twice: back to the colour of before the first press.
    f.Command11->click();
    EXPECT_EQ(n.nast_farba_tabulka, 65535);
    EXPECT_EQ(f.MSFlexGrid2.CellBackColor(1, 0), 65535);
    EXPECT_EQ(ulozene("Farba_old", "Tabulka"), QStringLiteral("255"));
    f.Command11->click();
    EXPECT_EQ(n.nast_farba_tabulka, 255);
    EXPECT_EQ(ulozene("Farba_new", "Tabulka"), QStringLiteral("255"));

    // The edited-field colour works the same way on its own keys.
    t.dialogy.odpovedz(QVariant(16711680u));
    f.Command12->click();
    EXPECT_EQ(n.nast_farba_podklad, 16711680);
    EXPECT_EQ(f.Text10->palette().color(QPalette::Base), QColor(0, 0, 255));
    EXPECT_EQ(ulozene("Farba_old", "Podklad"), QStringLiteral("65535"));
    // The field colour has its own restore, which leaves the table colour at 255.
    f.Command13->click();
    EXPECT_EQ(n.nast_farba_podklad, 65535);
    EXPECT_EQ(f.Text10->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(n.nast_farba_tabulka, 255);

    // The next opening paints the samples with the stored colours.
    Form08& g = znova();
    // The new instance paints the sample from the stored table colour.
    EXPECT_EQ(g.MSFlexGrid2.CellBackColor(1, 0), 255);
}

TEST_F(Okno, ExpertClauseIsStoredOnlyByItsButton) {
    t.store->zapis(QStringLiteral("Tabulka_GP"), QStringLiteral("ZD_text"), QStringLiteral("12/2020"));
    Form08& f = otvor();
    EXPECT_EQ(f.Text3->text(), QStringLiteral("12/2020"));
    f.Text3->setText(QStringLiteral("  345/2024 "));
    // Leaving the box does not store the number; only the button does.
    strat_fokus(f.Text3);
    EXPECT_EQ(ulozene("Tabulka_GP", "ZD_text"), QStringLiteral("12/2020"));
    f.Command2->click();
    // The button stores the typed value trimmed and raises no message.
    EXPECT_EQ(ulozene("Tabulka_GP", "ZD_text"), QStringLiteral("345/2024"));
    EXPECT_TRUE(t.spravy.spravy().empty());
}

TEST_F(Okno, ScrambledStatementsCannotBeChosen) {
    Form08& f = otvor();
    EXPECT_FALSE(f.Check2->isChecked());
    // Entering the box shows the message that the function can no longer be used.
    ziskaj_fokus(f.Check2);
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0].text,
              QStringLiteral("Vzhľadom k budúcemu vývoju programu už nemožno používať túto funkciu"));
    // The focus coming back when the message closes shows nothing more.
    QFocusEvent zas(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(f.Check2, &zas);
    EXPECT_EQ(t.spravy.spravy().size(), 1u);
    // A click does not check the box, and nothing reaches Settings or the store.
    f.Check2->click();
    EXPECT_FALSE(f.Check2->isChecked());
    EXPECT_EQ(n.nast_sifrovanie, 0);
    EXPECT_FALSE(t.store->existuje(QStringLiteral("Sifrovanie"), QStringLiteral("Nastavenie")));
}

TEST_F(Okno, QuickSaveKeysFollowTheQuickSaveBox) {
    Form08* f = &otvor();
    // The quick-save keys stay disabled while the quick-save box is off, which is its default.
    EXPECT_FALSE(f->Frame_klavesy->isEnabled());
    f->Check14->click();
    EXPECT_TRUE(f->Frame_klavesy->isEnabled());
    EXPECT_TRUE(f->Option7->isEnabled());
    f = &znova();
    // The reopened instance enables the frame from the stored quick-save value.
    EXPECT_TRUE(f->Frame_klavesy->isEnabled());
    // The conversion's kinds stay open whatever the conversion box says.
    EXPECT_FALSE(f->Check16->isChecked());
    EXPECT_TRUE(f->Check17->isEnabled());
    f->Check17->click();
    // Check17 starts on, so this click stores "0".
    EXPECT_EQ(ulozene("DP", "PK"), QStringLiteral("0"));
}

TEST_F(Okno, ScrambleToolWritesIntoTheProgramFolder) {
    Form08& f = otvor();
    // Without the input file, the tool reports the missing path and writes no output.
    f.Image4->click();
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0].text, QStringLiteral("Súbor  ") + t.priecinok->cesta() +
                                             QStringLiteral("/SEX.TXT  nebol nájdený !"));
    EXPECT_FALSE(t.priecinok->existuje(QStringLiteral("SEX2.TXT")));

    t.spravy.vymaz();
    subory::zapis_riadky(t.priecinok->cesta() + QStringLiteral("/SEX.TXT"), {QStringLiteral("riadok")});
    f.Image4->click();
    EXPECT_TRUE(t.spravy.spravy().empty());  // no message on success
    // With a one-line input, the output file has one line and no message appears.
    EXPECT_EQ(subory::citaj_riadky(t.priecinok->subor(QStringLiteral("SEX2.TXT"))).size(), 1);
}

TEST_F(Okno, SupportedFontsMessage) {
    Form08& f = otvor();
    // The list names the fonts the program shows data in; the font list of this window is checked
    // elsewhere.
    f.Image5->click();
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0],
              (Sprava{QStringLiteral("Podporované fonty pre zobrazenie údajov:\n\nLucida Console\nLetter Gothic\n"
                                     "Orator15 BTCE\nCourier New CE\nAndale Mono\n\nVýber je možný iba z fontov ktoré "
                                     "máte nainštalované\nv systéme Windows. Fonty nie sú súčasťou programu."),
                      kSprava, Tlacidla::OK, Ikona::Informacia}));
}

TEST_F(Okno, LeavingUnloadsAndShowsTheMainWindow) {
    Form01& hlavne = forms.get<Form01>();
    // The main window is hidden first so the test can show that leaving brings it back.
    hlavne.Hide();
    Form08& f = otvor();
    f.Show();
    f.Command1->click();
    EXPECT_EQ(forms.find<Form08>(), nullptr);
    EXPECT_TRUE(hlavne.isVisible());

    // Closing by the title bar does the same.
    hlavne.Hide();
    Form08& g = otvor();
    g.Show();
    // Closing through the title bar goes through the close event and must unload and show the main
    // window too.
    g.close();
    EXPECT_EQ(forms.find<Form08>(), nullptr);
    EXPECT_TRUE(hlavne.isVisible());
}

TEST_F(Okno, ShortcutAndFileTypeButtons) {
    Form08& f = otvor();
    QDir().mkpath(t.cesta(QStringLiteral("plocha")));
    // The window tries these candidate desktop folders; only the one created just above exists for
    // sure.
    f.ciesty_plochy = {t.cesta(QStringLiteral("data")), t.cesta(QStringLiteral("plocha"))};
    f.Command9->click();
    f.Command10->click();
    // texty returns the message texts in the order raised: the shortcut's, then the file type's.
    EXPECT_EQ(t.spravy.texty(),
              (QStringList{QStringLiteral(" Na Vašej ploche bol vytvorený zástupca programu Tarvix. "),
                           QStringLiteral("Prípona dátového súboru programu Tarvix bola zaregistrovaná do systému Windows.")}));
    EXPECT_TRUE(QFileInfo::exists(t.cesta(QStringLiteral("plocha/Tarvix.desktop"))));
}

TEST_F(Okno, PrintFontFromTheList) {
    const Sprava nie_je{QStringLiteral("Ľutujeme ale font ktorý ste vybrali nie je v systéme nainštalovaný !\n"
                                      "Fonty nie sú súčasťou programu Tarvix. "),
                        kSprava, Tlacidla::OK, Ikona::Kriticka};
    Form08* f = &otvor();
    // All six supported fonts are listed whatever the printer offers.
    ASSERT_EQ(f->Combo1->count(), 6);
    EXPECT_EQ(f->Combo1->itemText(0), QStringLiteral("Lucida Console"));
    // The stored font number is one more than the list index, so index 3 is font 4.
    EXPECT_EQ(f->Combo1->currentIndex(), 3);  // row 4, Courier New, is offered
    EXPECT_TRUE(t.spravy.spravy().empty());

    // A font the printer does not offer: the message, and the choice returns.
    f->Combo1->setCurrentIndex(0);
    EXPECT_EQ(t.spravy.spravy(), std::vector<Sprava>{nie_je});
    EXPECT_EQ(f->Combo1->currentIndex(), 3);
    EXPECT_EQ(n.nast_tlac_pismo, 4);
    EXPECT_EQ(ulozene("Tlač", "Písmo"), QStringLiteral("4"));  // as the opening's own choice wrote it

    // An offered font is stored and applied at once; the table goes again.
    f->Combo1->setCurrentIndex(5);
    EXPECT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(ulozene("Tlač", "Písmo"), QStringLiteral("6"));
    EXPECT_EQ(n.nast_tlac_pismo, 6);
    EXPECT_EQ(t.ctx().pismo.tlac_pismo_nazov, QStringLiteral("Consolas"));
    // The font table window is not left open after the new font is applied.
    EXPECT_EQ(forms.find<Form40>(), nullptr);

    f = &znova();
    EXPECT_EQ(f->Combo1->currentIndex(), 5);

    // When the stored font is no longer offered, opening the window says so.
    pouzi_tlaciaren(t.ctx(), std::make_shared<FakeTlaciaren>(QStringLiteral("Iná"), QStringList{"Courier New"}));
    t.spravy.vymaz();
    // Opening reports the missing font but keeps the stored choice in the list and in Settings.
    f = &znova();
    EXPECT_EQ(t.spravy.spravy(), std::vector<Sprava>{nie_je});
    EXPECT_EQ(f->Combo1->currentIndex(), 5);
    EXPECT_EQ(n.nast_tlac_pismo, 6);
}

TEST_F(Okno, PrinterAndFontTableOpenOverTheWindow) {
    Form08& f = otvor();
    QTimer::singleShot(0, [this] {
        Form34* tlaciaren = forms.find<Form34>();
        ASSERT_NE(tlaciaren, nullptr);
        // Each lambda runs inside the modal window's loop and checks that the window is modal
        // before closing it.
        EXPECT_TRUE(tlaciaren->je_modalne());
        tlaciaren->Command1->click();
    });
    f.Image2->click();
    EXPECT_EQ(forms.find<Form34>(), nullptr);
    QTimer::singleShot(0, [this] {
        Form40* pisma = forms.find<Form40>();
        ASSERT_NE(pisma, nullptr);
        EXPECT_TRUE(pisma->je_modalne());
        pisma->Command1->click();
    });
    // The font table opens modally over the settings window in the same way.
    f.Image8->click();
    EXPECT_EQ(forms.find<Form40>(), nullptr);
}

// On the smallest screen the program supports (1024 by 768 pixels) the
// window fits with room for its frame, in the middle of the screen, with the
// return button inside it, and every tab still shows its caption's words.
TEST_F(Okno, FitsOnTheSmallestSupportedScreen) {
    // The window opens while another window of the program stands on the
    // screen, as the main window does; under a window manager that window's
    // frame tells the frame this one will get before it is framed.
    const auto oramovane = [](const QWidget& w) {
        // Waits up to one second for the window manager to report nonzero frame margins for the
        // window.
        return QTest::qWaitFor([&w] { return w.windowHandle() && !w.windowHandle()->frameMargins().isNull(); }, 1000);
    };
    QWidget ine;
    ine.resize(200, 100);
    ine.show();
    // Framing the other window first lets the new window learn its frame size before it is placed.
    oramovane(ine);
    Form08& f = otvor();
    f.show();
    oramovane(f);
    // Lets pending resize and move events settle before the geometry is measured.
    QCoreApplication::processEvents();
    // Width at most 1000 leaves 24 of 1024 pixels for the side frame.
    EXPECT_LE(f.minimumSizeHint().width(), 1000);
    EXPECT_LE(f.width(), 1000);
    // Leaves 60 of the 768 pixels for the title bar and frame.
    EXPECT_LE(f.height(), 768 - 60);
    // Its frame, title bar included, stands in the middle.
    const QRect obrazovka = f.screen()->availableGeometry();
    // Allows 4 pixels of rounding between the frame's centre and the centre of the available
    // screen area.
    EXPECT_LE(std::abs(f.frameGeometry().center().x() - obrazovka.center().x()), 4);
    EXPECT_LE(std::abs(f.frameGeometry().center().y() - obrazovka.center().y()), 4);
    // The return button's rectangle in the window's coordinates must lie inside the window.
    const QRect navrat(f.Command1->mapTo(&f, QPoint(0, 0)), f.Command1->size());
    EXPECT_TRUE(f.rect().contains(navrat));
    for (int i = 0; i < f.SSTab1->Tabs(); ++i) {
        const QPushButton* b = f.SSTab1->tlacidlo(i);
        // Each tab button must be at least as wide as its trimmed caption, so no word of it is cut
        // off.
        EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text().trimmed())) << b->text().toStdString();
    }
}

// When the window opens, the keyboard focus is on a control of the shown
// tab: a key pressed at once does not act on a tab the user cannot see.
TEST_F(Okno, OpeningLeavesTheFocusOnTheShownTab) {
    n.nacitaj(*t.store);
    // Opened without the fixture's helper, by a real show and activation, so focus is set as in
    // normal use.
    Form08& f = forms.get<Form08>();
    f.Show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QCoreApplication::processEvents();
    QWidget* fokus = QApplication::focusWidget();
    ASSERT_NE(fokus, nullptr);
    EXPECT_TRUE(fokus->isVisible());
    // Tab button 1 belongs to the change-log tab, the tab shown at opening.
    EXPECT_EQ(fokus, f.SSTab1->tlacidlo(1));
    // Space on that tab button leaves the same tab shown.
    QTest::keyClick(fokus, Qt::Key_Space);
    EXPECT_EQ(f.SSTab1->Tab(), 1);
}

// Each option pair is one stop of Tab and Shift+Tab, at the option chosen
// (by the user or the stored settings), as the kinds of legal state are.
TEST_F(Okno, OptionPairsAreOneStopOfTabAtTheChosenOption) {
    n.nacitaj(*t.store);
    Form08& f = forms.get<Form08>();
    f.Show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.SSTab1->setTab(13);
    // The key options are disabled until the quick-save box is on.
    if (!f.Check14->isChecked()) f.Check14->click();
    f.Option6->setChecked(true);
    f.Option9->setChecked(true);
    // Starts on the control placed just before the two option pairs in the tab chain.
    f.Check14->setFocus();
    struct Krok {
        int klaves;
        Qt::KeyboardModifiers mod;
        QWidget* fokus;
    } kroky[] = {
        {Qt::Key_Tab, Qt::NoModifier, f.Option6},      {Qt::Key_Tab, Qt::NoModifier, f.Option9},
        {Qt::Key_Tab, Qt::NoModifier, f.Check15},      {Qt::Key_Backtab, Qt::ShiftModifier, f.Option9},
        {Qt::Key_Up, Qt::NoModifier, f.Option8},       {Qt::Key_Backtab, Qt::ShiftModifier, f.Option6},
        {Qt::Key_Tab, Qt::NoModifier, f.Option8},
    };
    for (const Krok& k : kroky) {
        // The step's position in the array names a failing step.
        SCOPED_TRACE(std::to_string(&k - kroky));
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(k.klaves), k.mod);
        EXPECT_EQ(QApplication::focusWidget(), k.fokus);
    }
    // Option8 is the first option of its pair, so selecting it with the arrow key stored True.
    EXPECT_EQ(ulozene("Ukladanie udajov", "Sposob"), QStringLiteral("True"));
}
