/*
 * Tests the XML export window through a fixture that seeds a statement, profile and code files,
 * then opens the window either modally through the main window or directly. Each test clicks
 * buttons or calls handlers and checks the window's fields, colours, geometry, the message log in
 * t.spravy, the statement's stored pipe-separated lines and files reread from the context folder.
 * A build opens found-building dialogs modally and blocks the test's click, so Odpovede answers
 * them from a timer that fires inside that loop. The fixture's destructor flushes deferred deletes
 * so no window outlives its test.
 */
#include "document/code_lists.h"
#include "export/windows/form24.h"
#include "export/windows/form41.h"
#include "platform/files.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/stavovy_riadok.h"
#include "registers/profile_files.h"
#include "shell/windows/form01.h"
#include "support/test_context.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTextEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Builds one cadastral row; an empty former parcel also leaves the folio and former area empty, so
// the row has only a new side.
KnRiadok kn(const QString& dot, const QString& diel, const QString& nov, const QString& vyuzitie) {
    KnRiadok r;
    r.kn_lv = dot.isEmpty() ? QString() : QStringLiteral("100");
    r.kn_parcela_dot = dot;
    r.kn_vymera_dot = dot.isEmpty() ? QString() : QStringLiteral("500");
    r.kn_druh_dot = QStringLiteral("orná pôda");
    r.kn_diel = diel;
    r.kn_parcela_nov = nov;
    r.kn_vymera_nov = QStringLiteral("250");
    r.kn_druh_nov = QStringLiteral("zastav. plocha");
    r.kn_vyuzitie_nov = vyuzitie;
    return r;
}

// Per-test fixture: a cleared statement of type 1 with three cadastral rows, GP items, both
// building-code files and the main window shown.
struct Okno {
    Okno() {
        AppContext& ctx = t.ctx();
        Statement& v = ctx.vykaz;
        // Cleared first so nothing in the context's statement reaches the test.
        v.vymaz_vykaz();
        v.vykaz_typ = 1;
        // Only the first and third rows have a former parcel, so lists of former parcels hold 12/3
        // and 30, in that order.
        v.kn.pridaj(kn("12/3", "", "12/3", "13100+10"));
        v.kn.pridaj(kn("", "2", "12/4", "17+8"));
        v.kn.pridaj(kn("30", "", "30", "3"));
        auto& gp = v.gp_tabulka;
        // Text29 shows this without its leading letter, as 0123.
        gp[gp_cislo_zpmz] = "E0123";
        // The two map sheets show in one field, joined by two spaces.
        gp[gp_mapovy_list1] = "25-43";
        gp[gp_mapovy_list2] = "25-44";
        gp[gp_skratka_ku] = "NR";
        gp[gp_vyhotovil_datum] = "1.2.2026";
        // The building codes valid until 1.12.2009.
        ctx.nastavenia.nast_kodydp_kody = false;
        // The build test's dialog shows two codes and the line for code 10 of the second file; the
        // cancelled-buildings combo holds three codes, the line count of the first.
        zapis(kSuborKodyIskn8, {"8   * Budova obchodu", "10  * Rodinný dom", "18  * Iná budova"});
        zapis(kSuborKodyIskn4, {"8   Budova obchodu a služieb", "10  Rodinný dom"});
        hlavne = &forms.get<Form01>();
        hlavne->Show();
        // Cleared after showing so the log holds only what the test itself triggers.
        t.spravy.vymaz();
    }
    ~Okno() {
        // Unloading closes the forms; the flush then deletes them before the registry and context
        // are destroyed.
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void zapis(const QString& meno, const QStringList& riadky) {
        // Writes into the context's own folder, so each test's files start from that folder.
        subory::zapis_riadky(t.ctx().priecinok().subor(meno), riadky);
    }
    QStringList riadky(const QString& meno) { return subory::citaj_riadky(t.ctx().priecinok().subor(meno)); }
    // The window loaded and shown without the main window's modal road.
    Form24& otvor() {
        Form24& f = forms.get<Form24>();
        f.Show();
        // Posted events from showing are handled before the test reads fields or geometry.
        QCoreApplication::processEvents();
        return f;
    }
    // Declared before forms, which is built from t.ctx() and is destroyed before it.
    TestContext t;
    FormRegistry forms{t.ctx()};
    Form01* hlavne = nullptr;
};

// Expected critical message with an OK button; the title defaults to the one most messages use.
Sprava chyba(const QString& text, const QString& titulok = "Správa") {
    return {text, titulok, Tlacidla::OK, Ikona::Kriticka, 0};
}
Sprava info(const QString& text) { return {text, "Správa", Tlacidla::OK, Ikona::Informacia, 0}; }

// Answers every found-building dialog the build opens, in order, from a queue.
class Odpovede : public QObject {
public:
    // Command5 does not return until the dialogs close, so the answers come from a 5 ms timer
    // serviced inside their modal loop.
    Odpovede(FormRegistry& forms, std::deque<std::function<void(Form41&)>> kroky)
        : forms_(forms), kroky_(std::move(kroky)) {
        casovac_.setInterval(5);
        QObject::connect(&casovac_, &QTimer::timeout, [this] {
            Form41* d = forms_.find<Form41>();
            // Skips a dialog it already answered, so each shown dialog gets one step even though
            // it stays visible over several ticks.
            if (!d || !d->isVisible() || d == posledny_ || kroky_.empty()) return;
            posledny_ = d;
            // The step is taken off the queue before it runs, so hotove() is already true while
            // the last one runs.
            auto k = std::move(kroky_.front());
            kroky_.pop_front();
            k(*d);
        });
        casovac_.start();
    }
    // Tests check this after the build to prove every queued dialog appeared.
    bool hotove() const { return kroky_.empty(); }

private:
    FormRegistry& forms_;
    std::deque<std::function<void(Form41&)>> kroky_;
    QTimer casovac_;
    // Only compared with the dialog found, never dereferenced.
    Form41* posledny_ = nullptr;
};

void uloz_snimku(QWidget& w, const QString& meno) {
    // Screenshots are taken only when TARVIX_SNIMKY names a folder; otherwise nothing is written.
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    if (priecinok.isEmpty()) return;
    QDir d(QString::fromLocal8Bit(priecinok));
    // Creates the folder itself and any missing parents.
    d.mkpath(QStringLiteral("."));
    w.grab().save(d.filePath(meno));
}

}  // namespace

TEST(Form24, MainWindowOpensItModallyAndReturnRaisesTheChangedFlag) {
    Okno o;
    o.t.ctx().vykaz.vykaz_zmeneny = false;
    bool videne = false;
    // A zero-delay timer fires inside the modal loop Command14_Click enters, so these checks run
    // while the export window is open.
    QTimer::singleShot(0, [&] {
        Form24* f = o.forms.find<Form24>();
        ASSERT_TRUE(f);
        videne = true;
        EXPECT_EQ(f->windowTitle(), "Tarvix - XML Export");
        EXPECT_FALSE(o.hlavne->isVisible());
        EXPECT_TRUE(f->je_modalne());
        EXPECT_EQ(f->height(), 400);  // 6000 twips: the views stay below
        for (QWidget* w : {static_cast<QWidget*>(f->Frame4), static_cast<QWidget*>(f->Frame5),
                           static_cast<QWidget*>(f->Frame7), static_cast<QWidget*>(f->Frame8)})
            EXPECT_TRUE(w->isHidden());
        // Command8 returns; this ends the modal loop and lets Command14_Click return.
        f->Command8->click();
    });
    o.hlavne->Command14_Click();
    // False here would mean the modal call returned before the timer ran.
    EXPECT_TRUE(videne);
    // The closed window is deleted later; the flush makes find return null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(o.forms.find<Form24>(), nullptr);
    EXPECT_TRUE(o.hlavne->isVisible());
    // Returning through Command8 marks the statement changed; the next test shows the close box
    // does not.
    EXPECT_TRUE(o.t.ctx().vykaz.vykaz_zmeneny);
}

TEST(Form24, CloseBoxReturnsWithoutRaisingTheChangedFlag) {
    Okno o;
    o.t.ctx().vykaz.vykaz_zmeneny = false;
    QTimer::singleShot(0, [&] { o.forms.find<Form24>()->close(); });
    o.hlavne->Command14_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(o.hlavne->isVisible());
    EXPECT_FALSE(o.t.ctx().vykaz.vykaz_zmeneny);
}

TEST(Form24, LoadShowsTheGpItemsAndProfilesAndTheUpDownRewritesLineOne) {
    Okno o;
    QStringList autori = profily::sablona_profilov();
    autori[0] = "2";
    autori[2] = profily::riadok_autora(2, {"Geodet s.r.o.", "111", "", "", "", "", "", "", "logo2.bmp", ""});
    autori[3] = profily::riadok_autora(3, {"Meračstvo", "333", "", "Hlavná", "1", "Nitra", "94901", "", "", ""});
    o.zapis(profily::kSuborAutorov, autori);
    // Text18 shows this number; the verifiers file, absent before, is written as the bare
    // template.
    o.t.ctx().program.gp_overovatel_cislo = 3;
    Form24& f = o.otvor();
    EXPECT_EQ(f.Text29->text(), "0123");
    EXPECT_EQ(f.Text23->text(), "25-43  25-44");
    EXPECT_EQ(f.Text9->text(), "01.02.2026");
    EXPECT_EQ(f.Text36->text(), "NR");
    EXPECT_EQ(f.Text2->text(), "2");
    EXPECT_EQ(f.Text1->text(), "Geodet s.r.o.");
    EXPECT_EQ(f.Text18->text(), "3");
    EXPECT_EQ(o.riadky(profily::kSuborOverovatelov), profily::sablona_profilov());
    // The logo of the selected record, field 8 of its line, becomes the settings logo.
    EXPECT_EQ(o.t.ctx().nastavenia.nast_logo, "logo2.bmp");
    EXPECT_TRUE(o.t.spravy.spravy().empty());

    f.Text1->setText("edited");
    f.UpDown1->setValue(3);
    QStringList ocakavane = autori;
    ocakavane[0] = "3";
    EXPECT_EQ(o.riadky(profily::kSuborAutorov), ocakavane);
    EXPECT_EQ(f.Text2->text(), "3");
    EXPECT_EQ(f.Text1->text(), "Meračstvo");
    // The shown record's address makes number, town and postcode required.
    const QColor povinne(255, 224, 192), nepovinne(255, 255, 192);
    // Record 3 has a street, number, town and postcode, so Text7 is required.
    EXPECT_EQ(f.Text7->palette().color(QPalette::Base), povinne);
    // With all four cleared none is required; typing into Text8 alone makes Text6 required while
    // Text5 stays optional.
    for (QLineEdit* t : {f.Text5, f.Text6, f.Text7, f.Text8}) t->clear();
    EXPECT_EQ(f.Text7->palette().color(QPalette::Base), nepovinne);
    f.Text8->setText("9");
    EXPECT_EQ(f.Text6->palette().color(QPalette::Base), povinne);
    EXPECT_EQ(f.Text5->palette().color(QPalette::Base), nepovinne);
}

// The purpose field shows the purpose whole: its column and the window grow
// where the window's own width of 768 pixels leaves the field too narrow, as
// far as the screen leaves room; a longer text shows its start. The XML views
// stay hidden until the document is built.
TEST(Form24, PurposeShowsWholeAsFarAsTheScreenAllows) {
    // Expected outcome per purpose: fits at 768 wide, needs a wider window, or fills the screen
    // and still does not fit.
    struct Pripad {
        QString ucel;
        enum { Sirka, Vacsia, Obrazovka } okno;
    };
    const Pripad pripady[] = {
        {"na oddelenie", Pripad::Sirka},
        {"na oddelenie pozemkov parc. č. 1234/5 a 1234/6 a na zameranie stavby", Pripad::Vacsia},
        {QString(250, u'm'), Pripad::Obrazovka},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.ucel.toStdString());
        Okno o;
        o.t.ctx().vykaz.gp_tabulka[gp_ucel1] = p.ucel;
        Form24& f = o.otvor();
        const QLineEdit* t = f.Text25;
        EXPECT_EQ(t->text(), p.ucel);
        // Measures the contents area the way the style lays out a line edit, from its frame width.
        QStyleOptionFrame s;
        s.initFrom(t);
        s.lineWidth = t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &s, t);
        const int pole = t->style()->subElementRect(QStyle::SE_LineEditContents, &s, t).width();
        // Two pixels each side of the text and one for the cursor.
        const bool cely = okno::sirka_textu(t->fontMetrics(), p.ucel) + 5 <= pole;
        const QRect obrazovka = f.screen()->availableGeometry();
        EXPECT_TRUE(obrazovka.contains(f.frameGeometry()));
        switch (p.okno) {
            case Pripad::Sirka: EXPECT_EQ(f.width(), 768); break;
            case Pripad::Vacsia: EXPECT_GT(f.width(), 768); break;
            case Pripad::Obrazovka: EXPECT_EQ(f.frameGeometry().width(), obrazovka.width()); break;
        }
        // The text fits exactly when the window did not have to reach the screen's width.
        EXPECT_EQ(cely, p.okno != Pripad::Obrazovka) << pole;
        // Cursor at 0 keeps the start of a cut purpose in view.
        EXPECT_EQ(t->cursorPosition(), 0);
        // The fields of the column grow with it; the return button keeps its width.
        EXPECT_EQ(f.Text21->geometry().right(), t->geometry().right());
        EXPECT_EQ(f.Command8->width(), 100);
        EXPECT_TRUE(f.SSTab1->isHidden());
    }
}

TEST(Form24, CheckNotesAndAbbreviation) {
    Okno o;
    Form24& f = o.otvor();
    f.Text29->setText("12a");
    // The check turns 12a into 12 and logs a message per missing field before the closing summary.
    f.Command7->click();
    EXPECT_EQ(f.Text29->text(), "12");
    const QStringList t = o.t.spravy.texty();
    ASSERT_FALSE(t.isEmpty());
    EXPECT_EQ(t.first(), "Zadajte názov vyhotoviteľa !");
    EXPECT_EQ(o.t.spravy.spravy().back(),
              info("Boli nájdené chýbajúce alebo chybné údaje. Doplňte prosím chýbajúce údaje do\r\n"
                   "červených položiek. Žlto označené položky sú nepovinné."));

    // Command13 shows the notes list; picking an item hides it again.
    f.Command13->click();
    EXPECT_FALSE(f.Frame7->isHidden());
    f.List1_Click(2);
    EXPECT_TRUE(f.Frame7->isHidden());
    f.Command13->click();
    f.List1_Click(2);
    // Picking the same item twice appends it, separated by one space.
    EXPECT_EQ(f.Text27->text(), "Stav právny. Stav právny.");

    QCoreApplication::processEvents();  // the list hands the focus on first
    // Made active so focus changes take effect; leaving Text36 turns the abbreviation to capitals.
    QApplication::setActiveWindow(&f);
    f.Text36->setFocus();
    QCoreApplication::processEvents();
    f.Text36->setText("ba");
    f.Text1->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.Text36->text(), "BA");
}

TEST(Form24, CancelledBuildingsFrame) {
    Okno o;
    Form24& f = o.otvor();
    f.Command2->click();
    EXPECT_FALSE(f.Frame4->isHidden());
    // Lists the former parcels of the seeded rows.
    ASSERT_EQ(f.Combo1->count(), 2);
    EXPECT_EQ(f.Combo1->itemText(0), "12/3");
    EXPECT_EQ(f.Combo2->count(), 3);
    EXPECT_TRUE(o.t.spravy.spravy().empty());

    // Removing with no grid row marked only logs a message.
    f.Command12->click();
    ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(o.t.spravy.spravy().back(), info("Označte riadok ktorý chcete odstrániť !"));

    auto pridaj = [&](const QString& parcela, const QString& cislo, int kod, const QString& popis) {
        f.Combo1->setCurrentText(parcela);
        f.Text31->setText(cislo);
        f.Combo2->setCurrentIndex(kod);
        f.Text33->setText(popis);
        f.Command11->click();
    };
    // Combo index 1 is code 10; the description is trimmed and stored as the first entry, with
    // parcel, number, code and description filling the first four fields.
    pridaj("12/3", "145", 1, " stodola ");
    EXPECT_EQ(o.t.ctx().vykaz.stavba_rusene[1], "12/3|145|10|stodola||||");
    EXPECT_EQ(f.FG1.TextMatrix(1, 3), "stodola");
    // The number clears for the next entry while the parcel stays chosen.
    EXPECT_EQ(f.Text31->text(), "");
    EXPECT_EQ(f.Combo1->currentText(), "12/3");
    pridaj("30", "7", 0, "garáž");
    pridaj("30", "9", 2, "");
    // A header row plus the three entries.
    ASSERT_EQ(f.FG1.Rows(), 4);
    uloz_snimku(f, "form24_frame4.png");

    // Marks a row in highlight colour and enables removal; removal disables it again.
    f.FG1_Click(1);
    EXPECT_EQ(f.FG1.CellBackColor(2, 0), 0xC0C0FF);
    EXPECT_TRUE(f.Command12->isEnabled());
    f.Command12->click();
    EXPECT_EQ(f.FG1.Rows(), 3);
    EXPECT_EQ(f.FG1.TextMatrix(1, 1), "9");
    EXPECT_FALSE(f.Command12->isEnabled());

    // "|" is refused where the entry is stored.
    o.t.spravy.vymaz();
    QApplication::setActiveWindow(&f);
    f.Text33->setFocus();
    QTest::keyClicks(f.Text33, "a|b");
    EXPECT_EQ(f.Text33->text(), "ab");
    // The refused character is dropped and logs exactly one message.
    EXPECT_EQ(o.t.spravy.spravy().size(), 1u);

    f.Command9->click();
    EXPECT_TRUE(f.Frame4->isHidden());
}

TEST(Form24, BuildAsksEachFoundBuildingAndShowsTheViews) {
    Okno o;
    AppContext& ctx = o.t.ctx();
    // Fields: parcel, ds_cpa, drs code, pec number and description.
    ctx.vykaz.stavba_najdene.pridaj("12/3|11|10|145|rodinný dom");
    Form24& f = o.otvor();
    Odpovede odpovede(o.forms, {
        [&](Form41& d) {
            // The stored answers are offered.
            EXPECT_EQ(d.windowTitle(), "Nájdená stavba na p.č. 12/3");
            EXPECT_EQ(d.Text1->text(), "11");
            EXPECT_EQ(d.Text4->text(), "rodinný dom");
            EXPECT_EQ(d.Text3->toPlainText(), "10  Rodinný dom");
            EXPECT_EQ(d.List1->count(), 2);
            uloz_snimku(d, "form41.png");
            // Changing pec to 146 is written back into the stored line below.
            d.Text2->setText("146");
            d.Command1->click();
        },
        [&](Form41& d) {
            // The second seeded row's use begins with land type 17.
            EXPECT_EQ(d.Label1->text(),
                      "Druh pozemku :  17 - Pozemky na ktorých sú postavené budovy bez súpisného čísla.");
            EXPECT_EQ(d.Text1->text(), "0");
            d.close();  // answers as it opened, stores nothing
        },
    });
    f.Command5->click();
    EXPECT_TRUE(odpovede.hotove());
    // Showing the views grows the window.
    EXPECT_EQ(f.height(), 734);  // 11010 twips
    // The views of the document lie whole above the status bar.
    EXPECT_FALSE(f.SSTab1->isHidden());
    EXPECT_LT(f.SSTab1->geometry().bottom(), f.StatusBar1->y());
    // Grown, the window still lies whole on the screen of 1366 by 768.
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.screen()->availableGeometry().contains(f.frameGeometry()));
    EXPECT_TRUE(f.Text35->toPlainText().contains("12/3"));
    EXPECT_TRUE(f.Text35->toPlainText().contains("146"));
    EXPECT_EQ(ctx.vykaz.stavba_najdene.pocet(), 1);
    EXPECT_EQ(ctx.vykaz.stavba_najdene[1], "12/3|11|10|146|rodinný dom");
    // Program state left by the build's dialogs.
    EXPECT_EQ(ctx.program.stavba_drs, "8");
    EXPECT_EQ(ctx.program.stavba_ds_cpa, "0");
    // Frame8 stays hidden because every land type converted.
    EXPECT_TRUE(f.Frame8->isHidden());
    f.SSTab1->setCurrentIndex(3);
    uloz_snimku(f, "form24_novy_stav.png");

    // Command4 lists found buildings in FG2: a header and the one entry, with its pec in column 3.
    f.Command4->click();
    EXPECT_FALSE(f.Frame5->isHidden());
    EXPECT_EQ(f.FG2.Rows(), 2);
    EXPECT_EQ(f.FG2.TextMatrix(1, 3), "146");
    f.Command10->click();
    EXPECT_TRUE(f.Frame5->isHidden());
}

// One build makes the dialog's list of former parcels once and hands it to
// each dialog it opens (a row added meanwhile does not show), and a stored
// answer longer than the dialog's boxes reaches the document cut to them.
TEST(Form24, OneBuildHandsItsDialogsOneListAndAnswersCutToTheBoxes) {
    Okno o;
    AppContext& ctx = o.t.ctx();
    // Sixty characters against a box that keeps fifty; the pec of seven digits is likewise cut to
    // six.
    const QString popis(60, u'd');
    ctx.vykaz.stavba_najdene.pridaj("12/3|11|10|1234567|" + popis);
    Form24& f = o.otvor();
    Odpovede odpovede(o.forms, {
        [&](Form41& d) {
            // The shared list exists only during the build; it is gone once Command5 returns.
            ASSERT_TRUE(ctx.program.stavba_parcely_ds);
            EXPECT_EQ(*ctx.program.stavba_parcely_ds, (QStringList{"12/3", "30"}));
            EXPECT_EQ(d.List1->count(), 2);
            EXPECT_EQ(d.Text2->text(), "123456");
            EXPECT_EQ(d.Text4->text(), popis.left(50));
            // Added mid-build, parcel 40 does not change what the second dialog shows.
            ctx.vykaz.kn.pridaj(kn("40", "", "", ""));
            d.Command1->click();
        },
        [&](Form41& d) {
            EXPECT_EQ(d.List1->count(), 2);
            d.close();
        },
    });
    f.Command5->click();
    EXPECT_TRUE(odpovede.hotove());
    EXPECT_FALSE(ctx.program.stavba_parcely_ds);
    EXPECT_TRUE(f.Text35->toPlainText().contains("<STAVBA ds_cpa=\"11\" pec=\"123456\" drs=\"10\" popis=\"" +
                                                  popis.left(50) + "\"/>"))
        << f.Text35->toPlainText().toStdString();
    // The cut answers are also stored back in place of the longer ones.
    EXPECT_EQ(ctx.vykaz.stavba_najdene[1], "12/3|11|10|123456|" + popis.left(50));
}

TEST(Form24, UnknownLandTypeFrameAppendsToTheConversionTable) {
    Okno o;
    AppContext& ctx = o.t.ctx();
    // The file and the in-memory table hold the same single entry, so the new-side land type of
    // the row below has no code.
    o.zapis(kSuborKdp, {"role|2"});
    ctx.kody.kod_konverzia_dp.vymaz();
    ctx.kody.kod_konverzia_dp.pridaj("role|2");
    PsRiadok p;
    p.ps_vlozka_lv = "45";
    p.ps_parcela_dot = "45";
    p.ps_vymera_dot = "120";
    p.ps_druh_dot = "role";
    p.ps_parcela_nov = "45";
    p.ps_vymera_nov = "120";
    p.ps_druh_nov = "pasienok";
    p.ps_typ = 1;
    p.ps_povodne_ku = "Ružinov+05";
    p.ps_diel = "1";
    ctx.vykaz.ps.pridaj(p);
    Form24& f = o.otvor();
    Odpovede odpovede(o.forms, {[](Form41& d) { d.Command1->click(); }, [](Form41& d) { d.Command1->click(); }});
    f.Command5->click();
    // The unknown land type stops the build with Frame8 naming it.
    ASSERT_FALSE(f.Frame8->isHidden());
    EXPECT_EQ(f.Label40->text(), "pasienok");
    o.t.spravy.vymaz();
    f.Command14->click();
    // Confirming without a code logs exactly one critical message and changes nothing.
    EXPECT_EQ(o.t.spravy.spravy(),
              std::vector<Sprava>{chyba("Vyberte číselný kód KN pre zadaný druh pozemku !")});
    f.Combo3->setCurrentText("11");
    f.Command14->click();
    // The chosen code is appended to the file and as the table's second entry, and the frame
    // closes.
    EXPECT_EQ(o.riadky(kSuborKdp), (QStringList{"role|2", "pasienok|11"}));
    EXPECT_EQ(ctx.kody.kod_konverzia_dp[2], "pasienok|11");
    EXPECT_TRUE(f.Frame8->isHidden());
}
