/*
 * Drives the text-logo editor window Form05 through a TestContext that records messages and
 * answers dialogs, checking how it reads and writes the logo file, lays out its preview and saves
 * it as an image. Each test first writes a file of logo lines, then lets the form registry create
 * and show the window, which reads that file while it is being created. Widths come from a fixed
 * measuring function, so percentages and layout do not depend on installed fonts. In the files
 * built here, each line holds semicolon-separated fields and each profile takes seven lines: a
 * '##n' header and six rows, with an end marker and the current profile number last.
 */
#include "platform/files.h"
#include "registers/windows/form05.h"
#include "registers/windows/form44.h"
#include "shell/text_logo.h"
#include "support/test_context.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Every character 100 units wide, every line as high as its font's pixels.
logo::Rozmer merac(const QString& text, const QFont& f) {
    // 39 characters measure 3900 units and 40 measure 4000, the two widths the width test
    // compares.
    return {100.0 * text.size(), static_cast<double>(f.pixelSize())};
}

// The editor over a text-logo file.
struct Editor {
    // The file must exist before get<Form05>() because the window reads it while being created; a
    // missing file is reported at that moment, as the second test shows.
    explicit Editor(const QStringList& subor) {
        subory::zapis_riadky(cesta(), subor);
        e = &forms.get<Form05>();
        // Replaces real font measuring with merac, so a line of n characters is always 100·n units
        // wide.
        e->nastav_merac(&merac);
        e->Show();
        // Lets the window finish showing before a test touches its widgets.
        QCoreApplication::processEvents();
    }
    ~Editor() {
        // Closed windows are deleted through deferred deletion, so the posted DeferredDelete
        // events are flushed here, while the TestContext they use still exists.
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The file lies in the test's own folder and is used both to write the input and to read back
    // what was saved.
    QString cesta() { return t.ctx().priecinok().subor(kSuborVyhotovitela); }
    TestContext t;
    FormRegistry forms{t.ctx()};
    Form05* e = nullptr;
};

void fokus(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    // A second pass handles events posted while the first delivered the focus change, such as the
    // check run when the old box loses focus.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Most messages in this window carry the title 'Správa'; the save errors pass 'Tarvix'.
Sprava sprava(const QString& text, Ikona ikona, const QString& titulok = "Správa") {
    return {text, titulok, Tlacidla::OK, ikona, 0};
}

// Five profiles of seven lines (35 lines), then the end marker and '1' as the current profile, 37
// lines in all; each profile's first row is the same font line with its own text 'Profil n'.
QStringList pat_profilov() {
    QStringList r;
    for (int n = 1; n <= 5; ++n) {
        r << QStringLiteral("##%1").arg(n);
        r << QStringLiteral("Times New Roman CE;12;False;True;False;False;255;Profil %1;").arg(n);
        for (int i = 2; i <= 6; ++i) r << QString();
    }
    r << "## Koniec" << "1";
    return r;
}

TEST(Form05, OldFileOpensAtItsProfileAndTheFirstSaveWritesNineProfiles) {
    Editor o(pat_profilov());
    Form05& e = *o.e;
    EXPECT_EQ(e.windowTitle(), " Tarvix : Vyhotoviteľ GP ");
    EXPECT_EQ(e.Text2->text(), "1");
    EXPECT_EQ(e.Text1[1]->text(), "Profil 1");
    // Row fields use 1-based indices in the order of the stored line: 1 is the font name, 4 the
    // second flag, 7 the colour and 8 the text.
    const auto& r = o.t.ctx().program.logo_riadky[1];
    EXPECT_EQ(r[1], "Times New Roman CE");
    EXPECT_EQ(r[4], "True");
    EXPECT_EQ(r[7], "255");
    // Profile 7 is not in the file, so switching to it empties the first line and loads the
    // default logo row.
    e.UpDown1->setValue(7);
    EXPECT_EQ(e.Text2->text(), "7");
    EXPECT_EQ(e.Text1[1]->text(), "");
    EXPECT_EQ(o.t.ctx().program.logo_riadky[1], predvoleny_riadok_loga());
    e.Text1[2]->setText("Geodet");
    // Saving writes nine profiles: 9 × 7 = 63 lines plus the marker and the current number give
    // 65. Profile 7 starts at 6 × 7 = 42, so its second row, holding 'Geodet', is at 44. The five
    // profiles read in come back unchanged as the first 35 lines.
    e.Command9->click();
    const QStringList s = subory::citaj_riadky(o.cesta());
    ASSERT_EQ(s.size(), 65);
    EXPECT_EQ(s[63], "## Koniec");
    EXPECT_EQ(s[64], "7");
    EXPECT_EQ(s[42], "##7");
    EXPECT_EQ(s[44], "Arial;8;True;False;False;False;8388608;Geodet;");
    EXPECT_EQ(s.mid(0, 35), pat_profilov().mid(0, 35));
    EXPECT_TRUE(o.t.spravy.texty().isEmpty()) << o.t.spravy.texty().join("\n").toStdString();
}

TEST(Form05, MissingFileAndMissingMarkerAreReported) {
    TestContext t;
    FormRegistry forms{t.ctx()};
    Form05& e = forms.get<Form05>();
    // Creating the window without a file already reports it, before any click.
    EXPECT_EQ(t.spravy.spravy(),
              std::vector<Sprava>{sprava("Súbor ''Vyhotovitel_GP.zqv'' nebol nájdený !!!", Ikona::Kriticka)});
    t.spravy.vymaz();
    e.Command9->click();
    EXPECT_EQ(t.spravy.spravy(),
              std::vector<Sprava>{sprava(" Súbor nebol nájdený ! ", Ikona::Kriticka, "Tarvix")});
    EXPECT_FALSE(QFileInfo::exists(t.ctx().priecinok().subor(kSuborVyhotovitela)));
    forms.unload_all();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Index 21 = 3 × 7 is the fourth profile's header line in the seven-line layout; '#4' leaves
    // that profile without its marker, which is only noticed when profile 4 is chosen.
    QStringList bez = predvoleny_subor_vyhotovitela();
    bez[21] = "#4";
    Editor o(bez);
    o.e->UpDown1->setValue(4);
    EXPECT_EQ(o.t.spravy.spravy(),
              std::vector<Sprava>{sprava("Súbor nezodpovedá zvolenému formátu !", Ikona::Vykricnik, "Tarvix")});
}

TEST(Form05, TooWideLineTurnsRedAndKeepsTheFocusButIsStored) {
    Editor o(predvoleny_subor_vyhotovitela());
    Form05& e = *o.e;
    e.activateWindow();
    fokus(e.Text1[1]);
    e.Text1[1]->setText(QString(39, u'x'));
    // 39 × 100 = 3900 units still count as acceptable at 130 %, so the text stays black.
    EXPECT_EQ(e.Panel5->text(), "130 %");
    EXPECT_EQ(e.Text1[1]->palette().color(QPalette::Text), QColor(Qt::black));
    fokus(e.Text1[2]);
    EXPECT_TRUE(o.t.spravy.texty().isEmpty());

    fokus(e.Text1[1]);
    e.Text1[1]->setText(QString(40, u'x'));
    EXPECT_EQ(e.Panel5->text(), "133 %");
    EXPECT_EQ(e.Text1[1]->palette().color(QPalette::Text), QColor(Qt::red));
    fokus(e.Text1[2]);
    // The message appears only when the too-wide line loses focus. Focus is then given back to it,
    // yet its text is already stored in field 8 of row 1.
    EXPECT_EQ(o.t.spravy.spravy(),
              std::vector<Sprava>{sprava("Šírka textu je väčšia ako šírka tabuľky !", Ikona::Kriticka)});
    EXPECT_EQ(QApplication::focusWidget(), e.Text1[1]);
    EXPECT_EQ(o.t.ctx().program.logo_riadky[1][8], QString(40, u'x'));

    // Enter goes on to the next line, Esc back; ";" cannot be typed.
    o.t.spravy.vymaz();
    e.Text1[1]->setText("x");
    // The semicolon separates fields in the stored line, so the key is refused and the box stays
    // empty.
    QTest::keyClick(e.Text1[3], Qt::Key_Semicolon);
    EXPECT_EQ(e.Text1[3]->text(), "");
    EXPECT_EQ(o.t.spravy.texty(), QStringList{"Nepovolený znak '';'' !"});
}

TEST(Form05, PreviewLaysOutEveryFilledLineAndWarnsWhenTooHigh) {
    Editor o(predvoleny_subor_vyhotovitela());
    Form05& e = *o.e;
    e.Text1[1]->setText("AB");
    e.Text1[3]->setText("CD");
    ASSERT_EQ(e.nahlad().riadky.size(), 2u);
    EXPECT_EQ(e.nahlad().riadky[1].riadok, 3);
    // The preview image is 533 × 275 pixels, the same size the saved BMP is checked for later.
    EXPECT_EQ(e.obraz_nahladu().size(), QSize(533, 275));
    EXPECT_TRUE(o.t.spravy.texty().isEmpty());

    // 30 points at twice the size: four lines of 1200 units.
    for (int r = 1; r <= 6; ++r) o.t.ctx().program.logo_riadky[r][2] = "30";
    // Three filled lines still fit at the larger size; the fourth line, added next, overflows the
    // height.
    e.Text1[2]->setText("E");
    EXPECT_TRUE(o.t.spravy.texty().isEmpty());
    e.Text1[4]->setText("F");
    ASSERT_FALSE(o.t.spravy.spravy().empty());
    EXPECT_EQ(o.t.spravy.spravy().back(),
              sprava("Výška textov je väčšia ako velkosť položky GP Vyhotoviteľ !", Ikona::Informacia));
    // When the text is too high, the first line starts above the image's top edge.
    EXPECT_LT(e.nahlad().riadky[0].y, 0);
}

TEST(Form05, FontDialogSetsTheRowOrChangesNothingWhenCancelled) {
    Editor o(predvoleny_subor_vyhotovitela());
    Form05& e = *o.e;
    e.Text1[2]->setText("Geodet");
    const auto pred = o.t.ctx().program.logo_riadky[2];
    // No font answer is queued, so the dialog counts as cancelled and the row is left as it was.
    e.Command4[2]->click();
    EXPECT_EQ(o.t.ctx().program.logo_riadky[2], pred);
    EXPECT_TRUE(o.t.spravy.texty().isEmpty());

    FontVolba v;
    v.meno = "Times New Roman CE";
    v.velkost = 12.5;
    v.kurziva = true;
    v.farba = 255;
    o.t.dialogy.odpovedz_font(v);
    e.Command4[2]->click();
    const auto& r = o.t.ctx().program.logo_riadky[2];
    EXPECT_EQ(r[1], "Times New Roman CE");
    // The size is stored as chosen, so 12.5 stays fractional; field 3 stays False because the
    // choice does not set it.
    EXPECT_EQ(r[2], "12.5");
    EXPECT_EQ(r[3], "False");
    EXPECT_EQ(r[4], "True");
    EXPECT_EQ(r[7], "255");
    EXPECT_EQ(r[8], "Geodet");
    // In the preview, 12.5 points become a 500-pixel font.
    EXPECT_EQ(e.nahlad().riadky[0].font.pixelSize(), 500);
    // The colour value 255 is read with red in its low byte, so it shows as pure red.
    EXPECT_EQ(e.nahlad().riadky[0].farba, QColor(255, 0, 0));
}

TEST(Form05, PreviewIsSavedAsABmpAndAnExistingFileIsOverwrittenOnlyWhenAsked) {
    Editor o(predvoleny_subor_vyhotovitela());
    Form05& e = *o.e;
    e.Text1[1]->setText("Geodet");
    const QString ciel = o.t.cesta("logo1.bmp");
    // The dialog returns a name without an extension, and the file is saved with '.BMP' appended.
    o.t.dialogy.odpovedz(o.t.cesta("logo1"));
    e.Command5->click();
    const auto& d = o.t.dialogy.poziadavky().back().subor;
    // The filter uses '|'-separated description and pattern pairs, and 'Logo.BMP' is offered as
    // the default name.
    EXPECT_EQ(d.filter, "Súbor typu BMP (*.BMP)|*.BMP|");
    EXPECT_EQ(d.meno, "Logo.BMP");
    EXPECT_EQ(QImage(o.t.cesta("logo1.BMP")).size(), QSize(533, 275));

    // A 5 × 5 image at the target shows whether the file was overwritten.
    QImage ine(5, 5, QImage::Format_RGB32);
    ine.fill(Qt::green);
    ASSERT_TRUE(ine.save(ciel, "BMP"));
    o.t.dialogy.odpovedz(ciel);
    // Answering No to the overwrite question leaves the existing file untouched.
    o.t.spravy.odpovedz(Odpoved::No);
    e.Command5->click();
    EXPECT_EQ(QImage(ciel).size(), QSize(5, 5));
    ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(o.t.spravy.spravy()[0], (Sprava{"Zadaný súbor už existuje. Chcete ho prepísať ?", "Správa",
                                              Tlacidla::YesNo, Ikona::Ziadna, 0}));
    o.t.dialogy.odpovedz(ciel);
    o.t.spravy.odpovedz(Odpoved::Yes);
    e.Command5->click();
    EXPECT_EQ(QImage(ciel).size(), QSize(533, 275));
}

TEST(Form05, Screenshot) {
    // Screenshots are written only when TARVIX_SNIMKY names an output folder; otherwise the test
    // is skipped.
    const QByteArray priecinok = qgetenv("TARVIX_SNIMKY");
    if (priecinok.isEmpty()) GTEST_SKIP() << "TARVIX_SNIMKY not set";
    QStringList s = predvoleny_subor_vyhotovitela();
    s[1] = "Arial;12;True;False;False;False;8388608;GEODET s.r.o.;";
    s[2] = "Times New Roman CE;9;False;True;False;False;255;Geodetické a kartografické práce;";
    s[3] = "Arial;8;False;False;False;False;0;Hlavná 1, 949 01 Nitra;";
    s[4] = "Arial;8;False;False;True;False;32768;IČO: 12345678;";
    Editor o(s);
    // Switches back to real font measuring, so the picture shows true widths.
    o.e->nastav_merac(&logo::zmeraj);
    o.e->zobraz_nahlad();
    QCoreApplication::processEvents();
    o.e->grab().save(QDir(QString::fromLocal8Bit(priecinok)).filePath("form05.png"));
}

}  // namespace
