/*
 * Drives the user register window as a user would and checks both its widgets and the profile
 * files it writes into the temporary program folder that TestContext provides. The Okno fixture
 * shows the main window, opens the register through the main window's button with otvor, and
 * closes it with zatvor. Each close flushes deferred deletions, so the next otvor gets a new
 * register that reads the files again. Profile files are built with the profily helpers, written
 * with subory and read back as lines. Messages and file dialogs go to TestContext's recorders, so
 * a dialog answer is queued before the click that asks for it, and the message recorder is cleared
 * before any step whose messages are compared.
 */
#include "platform/files.h"
#include "registers/profile_files.h"
#include "registers/windows/form05.h"
#include "registers/windows/form44.h"
#include "shell/text_logo.h"
#include "shell/windows/form01.h"
#include "support/test_context.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// The main window; the register is opened by its button.
struct Okno {
    Okno() {
        hlavne = &forms.get<Form01>();
        hlavne->Show();
        // Messages raised while the main window comes up are dropped, so each test sees only the
        // register's messages.
        t.spravy.vymaz();
    }
    ~Okno() {
        // The forms are unloaded and their deferred deletions delivered here, in the destructor
        // body, so the windows are gone before the members, including the TestContext whose folder
        // they use, are destroyed.
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Form44& otvor() {
        // Opens the register the same way the main window's button does, then looks it up in the
        // registry; the EXPECT_TRUE reports a register that did not appear.
        hlavne->Command16_Click();
        Form44* f = forms.find<Form44>();
        EXPECT_TRUE(f);
        // Lets work queued during the opening run before the test inspects the window.
        QCoreApplication::processEvents();
        return *f;
    }
    void zatvor(Form44& f) {
        // After the close click, processing events and delivering DeferredDelete destroys the
        // register, and the main window shows again (the first test checks this).
        f.Command2->click();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Full path of a named file inside the test's program folder.
    QString subor(const QString& meno) { return t.ctx().priecinok().subor(meno); }
    QStringList riadky(const QString& meno) { return subory::citaj_riadky(subor(meno)); }
    // Declaration order matters: t is built before forms, which takes t.ctx() in its initializer.
    TestContext t;
    FormRegistry forms{t.ctx()};
    Form01* hlavne = nullptr;
};

// Expected critical message with an OK button and the given title; the trailing 0 is compared as
// part of Sprava.
Sprava chyba(const QString& text, const QString& titulok) { return {text, titulok, Tlacidla::OK, Ikona::Kriticka, 0}; }
// Expected informational message with an OK button, under the title the register uses for its
// notices.
Sprava info(const QString& text) { return {text, "Správa", Tlacidla::OK, Ikona::Informacia, 0}; }

// An author file whose profile 2 names a logo picture.
void zapis_autorov(Okno& o, const QString& logo) {
    QStringList r = profily::sablona_profilov();
    r[0] = "2";
    // The logo path is the ninth of the ten author values, which is the field the logo test
    // empties and fills.
    r[2] = profily::riadok_autora(2, {"Geodet s.r.o.", "123", "", "Hlavná", "1", "Nitra", "94901", "", logo, ""});
    subory::zapis_riadky(o.subor(profily::kSuborAutorov), r);
}

// With no profile files in the folder, opening the register writes the same template to both the
// verifier file and the author file and shows profile 1 with empty fields.
TEST(Form44, FreshInstallWritesBothTemplatesAndKeepsAddedPersons) {
    Okno o;
    Form44& f = o.otvor();
    EXPECT_EQ(f.windowTitle(), "Register užívateľov");
    // The main window stays hidden for as long as the register is open.
    EXPECT_FALSE(o.hlavne->isVisible());
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_EQ(f.SSTab1->tabText(2), "Vyhotoviteľ");
    const QStringList sablona = profily::sablona_profilov();
    EXPECT_EQ(o.riadky(profily::kSuborOverovatelov), sablona);
    EXPECT_EQ(o.riadky(profily::kSuborAutorov), sablona);
    // A template line is the profile number followed only by empty fields.
    EXPECT_EQ(sablona[9], "9||||||||||||||||||||");
    for (QLineEdit* t : {f.Text2, f.Text3, f.Text4, f.Text5, f.Text6, f.Text7, f.Text10, f.Text11, f.Text19, f.Text20})
        EXPECT_EQ(t->text(), "");
    EXPECT_EQ(f.Text1->text(), "1");
    EXPECT_EQ(f.Text18->text(), "1");
    EXPECT_EQ(f.List1->count(), 0);
    // On failure, the recorded message texts are streamed into the output.
    EXPECT_TRUE(o.t.spravy.texty().isEmpty()) << o.t.spravy.texty().join("\n").toStdString();

    // Names added on a fresh install are written, so they are there next time.
    f.Text9->setText("  Peter Čierny ");
    f.Command3->click();
    // Adding trims the typed name in the field as well as in the list.
    EXPECT_EQ(f.Text9->text(), "Peter Čierny");
    f.Text9->setText("Ján Adam");
    f.Command3->click();
    f.Text9->setText("   ");
    // A name of only blanks adds nothing, so the file below holds two names.
    f.Command3->click();
    // The names come back sorted, not in the order they were added: "Ján Adam" was added second
    // but is first.
    EXPECT_EQ(o.riadky(profily::kZoznamOsob), (QStringList{"Ján Adam", "Peter Čierny"}));

    f.List1->setCurrentItem(nullptr);
    // Removing with no row selected gives exactly one informational message and leaves the list
    // unchanged.
    f.Command4->click();
    ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(o.t.spravy.spravy()[0], info("Označte položku na zrušenie !"));
    // Row 0 is "Ján Adam", because the list is sorted; removing it leaves only "Peter Čierny" in
    // the file.
    f.List1->setCurrentRow(0);
    f.Command4->click();
    EXPECT_EQ(o.riadky(profily::kZoznamOsob), (QStringList{"Peter Čierny"}));

    o.zatvor(f);
    EXPECT_TRUE(o.hlavne->isVisible());
    // The reopened register reads the name list back from the file that adding and removing wrote.
    Form44& znova = o.otvor();
    ASSERT_EQ(znova.List1->count(), 1);
    EXPECT_EQ(znova.List1->item(0)->text(), "Peter Čierny");
}

// Profile files written by another program with lone CRs as line ends:
// the register shows their profiles, a change of the selection writes them
// back whole, and a second opening shows them again.
TEST(Form44, ProfileFilesWithLoneCrLineEndsKeepTheirNineProfiles) {
    Okno o;
    QStringList overovatelia{"2"};
    for (int n = 1; n <= 9; ++n)
        overovatelia << profily::riadok_overovatela(
            n, {QString::number(100 + n), "", QStringLiteral("Novák%1").arg(n), "Ing.", "", "456"});
    QStringList autori = profily::sablona_profilov();
    for (int n = 1; n <= 9; ++n)
        autori[n] = profily::riadok_autora(n, {QStringLiteral("Geodet %1").arg(n), "", "", "", "", "", "", "", "", ""});
    const auto zapis_s_cr = [&o](const QString& meno, const QStringList& riadky) {
        QByteArray b = subory::spoj_riadky(riadky);
        // Turns every CR LF pair that spoj_riadky produced into a lone CR.
        b.replace("\r\n", "\r");
        QFile f(o.subor(meno));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    };
    zapis_s_cr(profily::kSuborOverovatelov, overovatelia);
    zapis_s_cr(profily::kSuborAutorov, autori);

    Form44& f = o.otvor();
    EXPECT_EQ(f.Text1->text(), "2");
    EXPECT_EQ(f.Text5->text(), "Novák2");
    EXPECT_EQ(f.Text6->text(), "102");
    // Stepping the selector to profile 3 both shows that profile and writes the new selection
    // back.
    f.UpDown1->stepBy(1);
    EXPECT_EQ(f.Text5->text(), "Novák3");
    o.zatvor(f);

    Form44& znova = o.otvor();
    EXPECT_EQ(znova.Text1->text(), "3");
    EXPECT_EQ(znova.Text5->text(), "Novák3");
    const QStringList r = o.riadky(profily::kSuborOverovatelov);
    ASSERT_EQ(r.size(), 10);
    EXPECT_EQ(r[0], "3");
    EXPECT_EQ(r.mid(1), overovatelia.mid(1));
    EXPECT_EQ(o.riadky(profily::kSuborAutorov).mid(1), autori.mid(1));
    EXPECT_TRUE(o.t.spravy.texty().isEmpty()) << o.t.spravy.texty().join("\n").toStdString();
}

TEST(Form44, SavingAVerifierRewritesItsLineTheSelectionAndTheNameList) {
    Okno o;
    Form44& f = o.otvor();
    // Two steps up from profile 1 reach profile 3, and the selection is written at once, before
    // any save.
    f.UpDown1->stepBy(2);
    EXPECT_EQ(f.Text1->text(), "3");
    EXPECT_EQ(o.riadky(profily::kSuborOverovatelov)[0], "3");
    f.Text2->setText(" Ing. ");
    f.Text4->setText("");
    f.Text5->setText("Novák");
    f.Text6->setText("123");
    f.Text7->setText("456");
    // Saving trims the title field and rewrites only the selected profile's line.
    f.Command1->click();
    EXPECT_EQ(f.Text2->text(), "Ing.");
    const QStringList r = o.riadky(profily::kSuborOverovatelov);
    ASSERT_EQ(r.size(), 10);
    EXPECT_EQ(r[0], "3");
    // The saved line lays the fields out in this order: profile number, Text6, Text4 (empty here),
    // Text5, Text2, an empty field, Text7, then empty fields.
    EXPECT_EQ(r[3], "3|123||Novák|Ing.||456||||||||");
    // Profile 2 is untouched by a save of profile 3 and remains a template line.
    EXPECT_EQ(r[2], "2||||||||||||||||||||");
    EXPECT_EQ(o.t.spravy.spravy(), std::vector<Sprava>{info("Údaje boli uložené do aktuálneho profilu .")});
    // The verifier name list is rebuilt from the saved profiles. With an empty first name, this
    // entry keeps two spaces between the title and the surname.
    EXPECT_EQ(o.riadky(profily::kZoznamOverovatelov), QStringList{"Ing.  Novák"});

    // A surname alone; the other profiles stay template lines and give nothing.
    f.UpDown1->stepBy(1);
    f.Text2->setText("");
    f.Text5->setText("Horák");
    f.Command1->click();
    // A profile with only a surname gives an entry without leading spaces, appended after the
    // earlier one.
    EXPECT_EQ(o.riadky(profily::kZoznamOverovatelov), (QStringList{"Ing.  Novák", "Horák"}));
}

TEST(Form44, FilesBeyondTheirLineLimitAndShortLinesAreReported) {
    Okno o;
    // A verifier file of 15 lines reads; the next write leaves ten.
    QStringList overovatelia = profily::sablona_profilov();
    // A short record whose fields 2, 3 and 6 land in Text4, Text5 and Text7 when shown.
    overovatelia[1] = "1|9|Eva|Malá|||77";
    for (int i = 0; i < 5; ++i) overovatelia << "navyše";
    subory::zapis_riadky(o.subor(profily::kSuborOverovatelov), overovatelia);
    // An author file of 11 lines stops the reading.
    QStringList autori = profily::sablona_profilov();
    autori[1] = "1|Geodet";
    autori << "navyše";
    subory::zapis_riadky(o.subor(profily::kSuborAutorov), autori);

    Form44& f = o.otvor();
    EXPECT_EQ(f.Text4->text(), "Eva");
    EXPECT_EQ(f.Text7->text(), "77");
    EXPECT_EQ(f.Text10->text(), "");
    // Only the author file's overflow is reported; the 15-line verifier file reads without a
    // message, and the author fields stay empty.
    EXPECT_EQ(o.t.spravy.spravy(), std::vector<Sprava>{chyba("Vznikla chyba č. : 9 !", "Správa - vXML")});
    f.UpDown1->stepBy(1);
    // Changing the selection rewrites the verifier file, keeping only its first ten lines.
    EXPECT_EQ(o.riadky(profily::kSuborOverovatelov).size(), 10);

    // A verifier line of fewer than seven fields ends the showing.
    o.t.spravy.vymaz();
    overovatelia = profily::sablona_profilov();
    overovatelia[2] = "2|1|2";
    subory::zapis_riadky(o.subor(profily::kSuborOverovatelov), overovatelia);
    // Reloads the verifier profiles from the rewritten file without reopening the register.
    f.nacitaj_XML_autor(o.subor(profily::kSuborOverovatelov));
    f.UpDown1->stepBy(1);
    // This message differs from the author-file message in its spacing and title; both are
    // compared exactly.
    EXPECT_EQ(o.t.spravy.spravy(),
              std::vector<Sprava>{chyba("Vznikla chyba č.: 9 !", "Uloženie údajov overovateľa")});
}

TEST(Form44, FilesAreFoundWhateverTheirLetterCase) {
    Okno o;
    const QString program = o.t.ctx().priecinok().cesta();
    QStringList r = profily::sablona_profilov();
    r[1] = "1|9|Eva|Malá|||77";
    // The file names differ in letter case from the names the register uses, and the register
    // still finds both files.
    subory::zapis_riadky(program + "/xml_overovatel.ZQV", r);
    subory::zapis_riadky(program + "/VYHOTOVIL.zqv", {"Eva Malá"});
    Form44& f = o.otvor();
    EXPECT_EQ(f.Text4->text(), "Eva");
    ASSERT_EQ(f.List1->count(), 1);
    f.Text9->setText("Adam");
    f.Command3->click();
    f.Command1->click();
    // Adding a name and saving write to the files under their existing names.
    EXPECT_EQ(subory::citaj_riadky(program + "/VYHOTOVIL.zqv"), (QStringList{"Adam", "Eva Malá"}));
    EXPECT_EQ(subory::citaj_riadky(program + "/xml_overovatel.ZQV")[1], "1|9|Eva|Malá|||77||||||||");
    // No file with the register's own letter case is created next to the existing one.
    EXPECT_FALSE(QFileInfo::exists(program + "/XML_overovatel.zqv"));
    EXPECT_FALSE(QFileInfo::exists(program + "/vyhotovil.zqv"));
}

TEST(Form44, ArrowsDiscardTypingAndSavingAnAuthorKeepsFifteenFields) {
    Okno o;
    Form44& f = o.otvor();
    // Tab 2 holds the author profile.
    f.SSTab1->setCurrentIndex(2);
    f.UpDown2->stepBy(2);
    f.Text10->setText("Zabudnuté");
    // Stepping away from profile 3 does not save the typed company name, so stepping back shows an
    // empty field.
    f.UpDown2->stepBy(1);
    EXPECT_EQ(f.Text18->text(), "4");
    f.UpDown2->stepBy(-1);
    EXPECT_EQ(f.Text10->text(), "");
    EXPECT_EQ(o.riadky(profily::kSuborAutorov), [] {
        QStringList r = profily::sablona_profilov();
        r[0] = "3";
        return r;
    }());

    f.Text10->setText("Geodet s.r.o.");
    f.Text13->setText("a@b.sk");
    f.Text20->setText("geo.sk");
    f.Command6->click();
    // A saved author line has fifteen fields: the number, Text10, six empty fields, Text13, an
    // empty field, Text20, then four empty fields.
    EXPECT_EQ(o.riadky(profily::kSuborAutorov)[3], "3|Geodet s.r.o.|||||||a@b.sk||geo.sk||||");
    EXPECT_EQ(o.t.spravy.spravy(), std::vector<Sprava>{info("Údaje boli uložené do aktuálneho profilu .")});
}

TEST(Form44, LogoPicturesOfAnAuthor) {
    Okno o;
    const QString chyba_logo = o.t.cesta("zmazane.bmp");
    // The blanks around the path are trimmed off when the profile is shown, as the Text19 check
    // shows.
    zapis_autorov(o, " " + chyba_logo + " ");
    Form44& f = o.otvor();
    // A missing picture: the message with the path, an empty preview, the path kept.
    EXPECT_EQ(o.t.spravy.spravy(),
              std::vector<Sprava>{chyba("Súbor s logom nebol nájdený ! \n" + chyba_logo, "Správa")});
    EXPECT_EQ(f.Text19->text(), chyba_logo);
    // A missing picture still becomes the current logo setting; only the preview stays empty.
    EXPECT_EQ(o.t.ctx().nastavenia.nast_logo, chyba_logo);
    EXPECT_TRUE(f.Picture1->pixmap().isNull());

    // An empty field 9 clears the logo; one or two characters show nothing.
    o.t.spravy.vymaz();
    // Profile 1 is a template line whose logo field is empty, so the setting is cleared without
    // any message.
    f.UpDown2->stepBy(-1);
    EXPECT_EQ(o.t.ctx().nastavenia.nast_logo, "");
    EXPECT_TRUE(o.t.spravy.texty().isEmpty());

    // A picture loaded but not saved: the setting holds it, the profile not.
    f.UpDown2->stepBy(1);
    o.t.spravy.vymaz();
    const QString nove = o.t.cesta("nove.bmp");
    QImage obr(40, 20, QImage::Format_RGB32);
    obr.fill(Qt::red);
    ASSERT_TRUE(obr.save(nove, "BMP"));
    // The dialog recorder's answer is queued before the button that opens the file dialog.
    o.t.dialogy.odpovedz(nove);
    f.Command5->click();
    ASSERT_FALSE(o.t.dialogy.poziadavky().empty());
    EXPECT_EQ(o.t.dialogy.poziadavky().back().subor.filter, "Logo obrázok (*.Jpg, *.Bmp, *.Gif)|*.Jpg;*.Bmp;*.Gif|");
    // The dialog starts in a folder named "logo", compared without regard to letter case.
    EXPECT_EQ(QDir(o.t.dialogy.poziadavky().back().subor.priecinok).dirName().toLower(), "logo");
    EXPECT_EQ(f.Text19->text(), nove);
    EXPECT_FALSE(f.Picture1->pixmap().isNull());
    EXPECT_EQ(o.t.ctx().nastavenia.nast_logo, nove);
    // A chosen picture goes to both the in-memory setting and the stored "Logo" value right away.
    EXPECT_EQ(o.t.ctx().store().citaj("Logo", "Logo"), nove);
    o.zatvor(f);
    // Closing without saving leaves the old path in the profile, while the setting keeps the new
    // picture.
    EXPECT_EQ(profily::logo_autora(o.riadky(profily::kSuborAutorov)[2]), chyba_logo);
    EXPECT_EQ(o.t.ctx().nastavenia.nast_logo, nove);

    // Cancelling the dialog, then dropping the logo.
    Form44& g = o.otvor();
    o.t.spravy.vymaz();
    // No answer is queued here, and the test expects the cancellation message.
    g.Command5->click();
    EXPECT_EQ(o.t.spravy.spravy(), std::vector<Sprava>{chyba("Načítanie súboru bolo zrušené.", "Správa")});
    // Dropping the logo clears the field, the setting and the stored value together.
    g.Command7->click();
    EXPECT_EQ(g.Text19->text(), "");
    EXPECT_EQ(o.t.ctx().nastavenia.nast_logo, "");
    EXPECT_EQ(o.t.ctx().store().citaj("Logo", "Logo"), "");
}

TEST(Form44, NewLogoHidesTheRegisterUntilTheEditorCloses) {
    Okno o;
    // An author file with the default content is written before the register opens.
    subory::zapis_riadky(o.subor(kSuborVyhotovitela), predvoleny_subor_vyhotovitela());
    Form44& f = o.otvor();
    // The new-logo button opens the logo editor and hides the register in its place.
    f.Command8->click();
    QCoreApplication::processEvents();
    Form05* e = o.forms.find<Form05>();
    ASSERT_TRUE(e);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(e->isVisible());
    e->Command3->click();
    QCoreApplication::processEvents();
    // The closed editor is destroyed only when its deferred deletion is delivered, so the registry
    // no longer finds it after this line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(o.forms.find<Form05>());
    EXPECT_TRUE(f.isVisible());
}

TEST(Form44, Screenshot) {
    // Runs only when the environment variable names a folder for the pictures; otherwise the test
    // is skipped.
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    if (priecinok.isEmpty()) GTEST_SKIP() << "TARVIX_SNIMKY not set";
    Okno o;
    QStringList overovatelia = profily::sablona_profilov();
    overovatelia[1] = profily::riadok_overovatela(1, {"12345678", "Ján", "Novák", "Ing.", "", "123/2010"});
    subory::zapis_riadky(o.subor(profily::kSuborOverovatelov), overovatelia);
    subory::zapis_riadky(o.subor(profily::kZoznamOsob), {"Ing. Peter Čierny", "Adam Ťažký", "Mária Šťastná"});
    const QString logo = o.t.cesta("logo.bmp");
    QImage obr(300, 150, QImage::Format_RGB32);
    obr.fill(Qt::white);
    obr.fill(QColor(0, 0, 128));
    obr.save(logo, "BMP");
    zapis_autorov(o, logo);
    Form44& f = o.otvor();
    f.show();
    const QDir d(QString::fromLocal8Bit(priecinok));
    // Saves one PNG per tab, numbered 0 to 2, after letting each tab lay itself out.
    for (int i = 0; i < 3; ++i) {
        f.SSTab1->setCurrentIndex(i);
        QCoreApplication::processEvents();
        f.grab().save(d.filePath(QStringLiteral("form44_%1.png").arg(i)));
    }
}

}  // namespace
