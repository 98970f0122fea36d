/*
 * Tests the job-order register window Form23: where it finds its order book, how it lists the
 * book's lines, and how the user moves the book to another folder. The book's location is kept in
 * the 'ZKadresar' settings; when none is stored, the book is read from the program folder. Message
 * boxes and folder dialogs are answered by replies queued in the TestContext, so the location test
 * can walk each branch of the questions.
 */
#include "platform/files.h"
#include "program/app_context.h"
#include "registers/job_orders.h"
#include "registers/windows/form23.h"
#include "shell/windows/form01.h"
#include "support/test_context.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The caption is the only sign of whether the book was found.
const QString kNajdena = "Tarvix : Register zákaziek";
const QString kNenajdena = "Tarvix : Register zákaziek - !!! Databáza nenájdená !!! ";

// Nothing in the program opens the window: the tests show it as the main
// window shows its other windows.
struct Okno {
    Okno() {
        hlavne = &forms.get<Form01>();
        hlavne->Show();
        t.spravy.vymaz();
    }
    ~Okno() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Form23& otvor() {
        hlavne->Hide();
        Form23& f = forms.get<Form23>();
        f.Show();
        QCoreApplication::processEvents();
        return f;
    }
    // '-' marks a location that was never stored, as distinct from an empty one.
    QString ulozene() { return t.ctx().store().citaj("ZKadresar", "1", "-"); }
    TestContext t;
    FormRegistry forms{t.ctx()};
    Form01* hlavne = nullptr;
};

Sprava sprava(const QString& text, Tlacidla b = Tlacidla::OK, Ikona i = Ikona::Informacia) {
    return {text, "Správa", b, i, 0};
}

}  // namespace

TEST(Form23, ReadsTheBookOfTheProgramFolderWhenNoLocationIsStored) {
    Okno o;
    // Book lines hold number|year|name; the empty line gives no row, and a line without a name
    // still gives one.
    subory::zapis_riadky(o.t.ctx().priecinok().subor("Zakazkova_kniha.geo"),
                         {"12|2011|Nitra", "7|2010|Žiar nad Hronom", "", "3|2010"});
    Form23& f = o.otvor();
    EXPECT_EQ(f.windowTitle(), kNajdena);
    // With nothing stored, the program folder is used, with a trailing '/'.
    EXPECT_EQ(f.umiestnenie(), o.t.ctx().priecinok().cesta() + "/");
    EXPECT_EQ(f.Text6->text(), f.umiestnenie());
    ASSERT_EQ(f.FG2().Rows(), 4);
    // Orders show as year.number, with the number padded to four digits, in order of year and then
    // number: 3|2010, 7|2010, 12|2011.
    EXPECT_EQ(f.FG2().TextMatrix(1, 0), "2010.0003");
    EXPECT_EQ(f.FG2().TextMatrix(2, 0), "2010.0007");
    EXPECT_EQ(f.FG2().TextMatrix(2, 1), "Žiar nad Hronom");
    EXPECT_EQ(f.FG2().TextMatrix(3, 0), "2011.0012");
    EXPECT_FALSE(f.Frame5->isVisibleTo(&f));
    // Years: all orders at start, the year boxes follow their up-downs.
    const int rok = o.t.ctx().datum().dnes().year();
    EXPECT_TRUE(f.Option1->isChecked());
    EXPECT_FALSE(f.Text1->isEnabled());
    // The first year box starts two years back and is disabled while Option1 is chosen; the second
    // starts at the current year.
    EXPECT_EQ(f.Text1->text(), QString::number(rok - 2));
    EXPECT_EQ(f.Text2->text(), QString::number(rok));
    f.Option2->click();
    EXPECT_TRUE(f.Text1->isEnabled());
    EXPECT_TRUE(f.UpDown1->isEnabled());
    EXPECT_FALSE(f.Text2->isEnabled());
    // One step up from two years back writes last year into Text1.
    f.UpDown1->stepBy(1);
    EXPECT_EQ(f.Text1->text(), QString::number(rok - 1));
    f.Option3->click();
    EXPECT_FALSE(f.Text1->isEnabled());
    EXPECT_TRUE(f.UpDown2->isEnabled());
    EXPECT_TRUE(o.t.spravy.texty().isEmpty());

    f.Command1->click();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(o.hlavne->isVisible());
}

TEST(Form23, MissingBookIsShownByTheCaptionOnly) {
    Okno o;
    Form23& f = o.otvor();
    // A missing book leaves the grid with only its header, and no message is shown.
    EXPECT_EQ(f.windowTitle(), kNenajdena);
    EXPECT_EQ(f.FG2().Rows(), 1);
    EXPECT_TRUE(o.t.spravy.texty().isEmpty());
}

TEST(Form23, NewLocation) {
    Okno o;
    Form23& f = o.otvor();
    f.Command4->click();
    EXPECT_TRUE(f.Frame5->isVisibleTo(&f));
    const QString otazka = "Chcete naozaj zmeniť uloženie údajov Zákazkovej knihy ?";

    // No: nothing happens.
    o.t.spravy.odpovedz(Odpoved::No);
    f.Command2->click();
    EXPECT_EQ(o.t.spravy.spravy(), (std::vector<Sprava>{sprava(otazka, Tlacidla::YesNo, Ikona::Vykricnik)}));
    // After No, the location still reads as never written.
    EXPECT_EQ(o.ulozene(), "-");
    o.t.spravy.vymaz();

    // Yes, then the folder dialog cancelled.
    o.t.spravy.odpovedz(Odpoved::Yes);
    f.Command2->click();
    EXPECT_EQ(o.t.spravy.texty(), QStringList({otazka, "Nebol vybraný žiadny adresár"}));
    EXPECT_EQ(o.t.spravy.spravy()[1], sprava("Nebol vybraný žiadny adresár"));
    // After Yes the folder dialog opens; cancelling it stores an empty location and clears Text6.
    EXPECT_EQ(o.t.dialogy.poziadavky().back().titulok, "Vyberte adresár kde je(bude) uložená databáza Zákazkovej knihy.");
    EXPECT_EQ(o.ulozene(), "");
    EXPECT_EQ(f.Text6->text(), "");
    EXPECT_EQ(f.windowTitle(), kNenajdena);
    o.t.spravy.vymaz();

    // A new folder, a new book.
    QTemporaryDir d;
    // Answers are queued before the click and used in the order the questions come: Yes to the
    // change, the folder, then Yes to creating a book.
    o.t.spravy.odpovedz(Odpoved::Yes);
    o.t.dialogy.odpovedz(d.path());
    o.t.spravy.odpovedz(Odpoved::Yes);
    f.Command2->click();
    const QString priecinok = d.path() + "/";
    EXPECT_EQ(f.Text6->text(), priecinok);
    EXPECT_EQ(o.ulozene(), priecinok);
    EXPECT_EQ(o.t.spravy.spravy(),
              (std::vector<Sprava>{sprava(otazka, Tlacidla::YesNo, Ikona::Vykricnik),
                                   sprava(" Databáza zákazkovej knihy nebola vo zvolenom umiestnení nájdená ! \n"
                                          " Chcete vytvoriť novú databázu ? ",
                                          Tlacidla::YesNo),
                                   sprava(" Databáza zákazkovej knihy bola vytvorená vo zvolenom umiestnení. ")}));
    // The new book is an empty file named zakazkova_kniha.geo in the chosen folder.
    EXPECT_TRUE(QFileInfo(d.filePath("zakazkova_kniha.geo")).isFile());
    EXPECT_EQ(QFileInfo(d.filePath("zakazkova_kniha.geo")).size(), 0);
    EXPECT_EQ(f.windowTitle(), kNajdena);
    o.t.spravy.vymaz();

    // The same folder again: the book is found and read.
    subory::zapis_riadky(d.filePath("zakazkova_kniha.geo"), {"7|2010|Nitra"});
    o.t.spravy.odpovedz(Odpoved::Yes);
    o.t.dialogy.odpovedz(d.path());
    f.Command2->click();
    // A folder that already holds a book is reported as found and its lines are read, without a
    // creation question.
    EXPECT_EQ(o.t.spravy.texty().last(), " Databáza zákazkovej knihy bola vo zvolenom umiestnení nájdená !");
    ASSERT_EQ(f.FG2().Rows(), 2);
    EXPECT_EQ(f.FG2().TextMatrix(1, 0), "2010.0007");
    o.t.spravy.vymaz();

    // A new folder whose book is not wanted.
    QTemporaryDir e;
    o.t.spravy.odpovedz(Odpoved::Yes);
    o.t.dialogy.odpovedz(e.path());
    // After No to creating a book, no file is made and the caption shows not found, yet the new
    // folder is stored.
    o.t.spravy.odpovedz(Odpoved::No);
    f.Command2->click();
    EXPECT_EQ(f.windowTitle(), kNenajdena);
    EXPECT_FALSE(QFileInfo(e.filePath("zakazkova_kniha.geo")).exists());
    EXPECT_EQ(o.ulozene(), e.path() + "/");

    // Command3 closes the location panel.
    f.Command3->click();
    EXPECT_FALSE(f.Frame5->isVisibleTo(&f));
}

TEST(Form23, Screenshot) {
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    if (priecinok.isEmpty()) GTEST_SKIP() << "TARVIX_SNIMKY not set";
    Okno o;
    Form23& f = o.otvor();
    const QDir d(QString::fromLocal8Bit(priecinok));
    QCoreApplication::processEvents();
    f.grab().save(d.filePath("form23.png"));
    // The second picture shows the location panel opened by Command4.
    f.Command4->click();
    QCoreApplication::processEvents();
    f.grab().save(d.filePath("form23_umiestnenie.png"));
}
