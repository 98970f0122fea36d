/*
 * Drives Form29 through a shared fixture. Each test builds an Okno, which sets statement type 3,
 * opens the form through a form registry and, when done, unloads every form and flushes deferred
 * deletes. Tests write the profile file or a parcel CSV to disk and click buttons. They answer
 * message boxes and file dialogs through answers queued on the test context. They then check box
 * texts, file lines, the statement's counts and the messages shown. The last test measures button
 * layout through the widget style.
 */
#include "import/windows/form29.h"

#include "import/csv_import.h"
#include "platform/files.h"
#include "platform/ui/form.h"
#include "platform/ui/up_down.h"
#include "support/test_context.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct Okno {
    // The statement type is set before the form exists, because the form is created only in otvor.
    Okno() { t.ctx().vykaz.vykaz_typ = 3; }
    ~Okno() {
        forms.unload_all();
        // unload_all only schedules widget deletion. Sending the posted DeferredDelete events
        // removes the widgets while the registry and the context's folder, destroyed after this
        // body, still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The profile file sits in the test's own folder. Tests write it before otvor, so the form
    // reads it when it opens.
    QString profily() const { return t.priecinok->cesta() + u'/' + kSuborProfilovCsv; }
    Form29& otvor() {
        // The registry owns the form. f only borrows it and stays valid until unload_all in the
        // destructor.
        f = &forms.get<Form29>();
        f->Show();
        return *f;
    }
    TestContext t;
    FormRegistry forms{t.ctx()};
    Form29* f = nullptr;
};

}  // namespace

// Switching shows the profile of the new number and writes that number as
// line 1; the boxes' texts are kept only by "Uložiť ".
TEST(Form29, ProfilesSwitchAndSave) {
    Okno o;
    QStringList subor{"3", "1|prvy|1|2|3|4||5|6|7|8||9|10|11|12|||||||||||||||", "2|druhy|4|3|2|1||||||||||||||||||||||||",
                      "3|kratky|9"};
    subory::zapis_riadky(o.profily(), subor);
    Form29& f = o.otvor();
    // Profile 3 has too few fields: the boxes stay empty.
    EXPECT_EQ(f.Text1->text(), QStringLiteral("3"));
    // Profile 3's short record fills none of the data boxes, not even the name box, though the
    // number box shows 3.
    EXPECT_TRUE(f.Text2->text().isEmpty());
    f.UpDown1->dole()->click();
    EXPECT_EQ(f.Text1->text(), QStringLiteral("2"));
    EXPECT_EQ(f.Text2->text(), QStringLiteral("druhy"));
    EXPECT_EQ(f.Text3->text(), QStringLiteral("4"));
    EXPECT_EQ(subory::citaj_riadky(o.profily())[0], QStringLiteral("2"));
    // Two more steps from 2 end at 1, so the lower bound holds the number there.
    f.UpDown1->dole()->click();
    f.UpDown1->dole()->click();
    EXPECT_EQ(f.Text1->text(), QStringLiteral("1"));
    EXPECT_EQ(f.Text22->text(), QStringLiteral("12"));

    f.Text2->setText(QStringLiteral("nový"));
    // The queued No answers the save question, so this click leaves profile 1's line as it was
    // written.
    o.t.spravy.odpovedz(Odpoved::No);
    f.Command3->click();
    EXPECT_EQ(subory::citaj_riadky(o.profily())[1], subor[1]);
    // With Yes, the edited name replaces only the second field of profile 1's line. The other
    // profiles stay, and the file is written back with ten lines.
    o.t.spravy.odpovedz(Odpoved::Yes);
    f.Command3->click();
    const QStringList po = subory::citaj_riadky(o.profily());
    ASSERT_EQ(po.size(), 10);
    EXPECT_EQ(po[0], QStringLiteral("1"));
    EXPECT_EQ(po[1], QStringLiteral("1|nový|1|2|3|4||5|6|7|8||9|10|11|12|||||||||||||||"));
    EXPECT_EQ(po[2], subor[2]);
    EXPECT_EQ(o.t.spravy.texty().back(), QStringLiteral("Údaje boli uložené do aktuálneho profilu ."));
}

TEST(Form29, ReadsTheCsvFileAndTakesItOver) {
    Okno o;
    Form29& f = o.otvor();
    // Even without a profile file written beforehand, opening the form leaves a ten-line profile
    // file behind.
    EXPECT_EQ(subory::citaj_riadky(o.profily()).size(), 10);
    // No dialog answer is queued yet, so the read counts as cancelled by the user.
    f.Command4->click();
    EXPECT_EQ(o.t.spravy.texty(), QStringList{"Načitanie súboru zrušené užívateľom !"});
    const QString csv = o.t.cesta(QStringLiteral("parcely.csv"));
    // Two semicolon-separated lines, so after the read Text18 shows the count 2 and Label30 the
    // path.
    subory::zapis_riadky(csv, {"x;152;1250;2;431", "x;153;88;7;12"});
    o.t.dialogy.odpovedz(csv);
    o.t.spravy.vymaz();
    f.Command4->click();
    EXPECT_EQ(o.t.spravy.texty(), QStringList{"Zvolený súbor bol načítaný."});
    EXPECT_EQ(f.Text18->text(), QStringLiteral("2"));
    EXPECT_EQ(f.Label30->text(), csv);
    EXPECT_EQ(o.t.dialogy.poziadavky().back().subor.filter, QStringLiteral("Súbor CSV (*.CSV)|*.CSV|"));

    // The take-over reads boxes 3 to 6. With these values it gives 2 KN records but 6 legal-state
    // parcels, the number the final message reports.
    f.Text3->setText(QStringLiteral("2"));
    f.Text4->setText(QStringLiteral("3"));
    f.Text5->setText(QStringLiteral("4"));
    f.Text6->setText(QStringLiteral("5"));
    o.t.spravy.vymaz();
    f.Command2->click();
    EXPECT_EQ(o.t.ctx().vykaz.kn.pocet(), 2);
    EXPECT_EQ(o.t.ctx().vykaz.ps.pocet(), 6);
    EXPECT_EQ(o.t.spravy.texty().back(), QStringLiteral("Prevzatých 6  parciel do právneho stavu."));

    // A file that cannot be read keeps no lines.
    const QString prazdny = o.t.cesta(QStringLiteral("prazdny.csv"));
    // An empty file makes the read fail with error 9, and the two lines read before are dropped,
    // not kept.
    subory::zapis_riadky(prazdny, {});
    o.t.dialogy.odpovedz(prazdny);
    o.t.spravy.vymaz();
    f.Command4->click();
    EXPECT_EQ(o.t.spravy.texty(), QStringList{"Pri načítaní súboru vznikla chyba č.: 9  !"});
    EXPECT_TRUE(f.riadky_csv.isEmpty());
    o.t.spravy.vymaz();
    // With no lines loaded, Command5 does nothing but ask for a CSV file.
    f.Command5->click();
    EXPECT_EQ(o.t.spravy.texty(), QStringList{"Načítajte prosím súbor CSV !"});
}

// The take-over buttons share their row alike, and each caption stands
// well clear of its button's edges (not just the style's least margin),
// the longest too.
TEST(Form29, TakeOverButtonsKeepTheirCaptionsClearOfTheEdges) {
    Okno o;
    Form29& f = o.otvor();
    // Letting events run settles the layout, so widths and style rects belong to the shown form.
    QCoreApplication::processEvents();
    for (const QPushButton* b : {f.Command2, f.Command5, f.Command6}) {
        SCOPED_TRACE(b->text().toStdString());
        // Every button must be exactly as wide as Command2, so the three share the row alike.
        EXPECT_EQ(b->width(), f.Command2->width());
        QStyleOptionButton opt;
        opt.initFrom(b);
        // This is the content width the style leaves inside the button frame.
        const int vnutri = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width();
        const int text = okno::sirka_textu(b->fontMetrics(), b->text(), Qt::TextShowMnemonic);
        // Half the spare content width is the caption's margin on each side. It must be at least
        // kOkrajPopisu plus 10 pixels.
        EXPECT_GE((vnutri - text) / 2, okno::kOkrajPopisu + 10) << vnutri << " " << text;
    }
}
