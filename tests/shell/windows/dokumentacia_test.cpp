/*
 * Drives the documentation window Form15 through a form registry, over PDF files made in the
 * program folder's Dokumentacia directory. The fixture writes three readable PDFs, one file that
 * is not a PDF, and leaves one topic's file missing. Tests choose topics through the combo box and
 * move pages through the viewer, then check the loaded file, its page count, the current page and
 * the messages raised. Closing is checked by the return callback count and by the registry no
 * longer finding the form.
 */
#include "shell/windows/form15.h"
#include "shell/windows/pdf_prehliadac.h"
#include "support/test_context.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// A small PDF document of the given number of pages.
void vytvor_pdf(const QString& cesta, int strany) {
    QDir().mkpath(QFileInfo(cesta).absolutePath());
    QPdfWriter pdf(cesta);
    QPainter g(&pdf);
    for (int i = 1; i <= strany; ++i) {
        // A new page is started before every page but the first, so the file has exactly `strany`
        // pages. The file is finished when the painter goes out of scope.
        if (i > 1) pdf.newPage();
        g.drawText(100, 100, QStringLiteral("Strana %1").arg(i));
    }
}

struct Dokumentacia {
    TestContext t;
    FormRegistry forms{t.ctx()};
    // Counts calls of the window's return callback.
    int navraty = 0;

    Dokumentacia() {
        const QString d = t.ctx().priecinok().cesta() + QStringLiteral("/Dokumentacia/");
        vytvor_pdf(d + QStringLiteral("uvod.pdf"), 2);
        vytvor_pdf(d + QStringLiteral("BodovePole.pdf"), 3);
        vytvor_pdf(d + QStringLiteral("zapisnik.PDF"), 1);  // found without regard to case
        // Zalozenie.pdf is missing; Nacitanie.pdf is no PDF at all.
        QFile zly(d + QStringLiteral("Nacitanie.pdf"));
        zly.open(QIODevice::WriteOnly);
        zly.write("toto nie je PDF");
    }
    Form15& okno() {
        auto& f = forms.get<Form15>();
        // The callback is set on every call, whether the registry made the form or returned the
        // existing one.
        f.navrat = [this] { ++navraty; };
        return f;
    }
    ~Dokumentacia() {
        // Unloading, then processing deferred deletes here, destroys the forms while the test
        // context they use still exists.
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

TEST(DocumentationWindow, OpensOnTheFirstTopicAtPageOne) {
    Dokumentacia d;
    d.t.ctx().program.obrazovka_sirka = 1024;
    d.t.ctx().program.obrazovka_vyska = 768;
    auto& f = d.okno();
    // 15340 by 11020 layout units at 15 units a pixel.
    EXPECT_EQ(f.size(), QSize(1022, 734));
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Tarvix : Dokumentácia programu"));
    EXPECT_EQ(f.Combo1->count(), 20);
    EXPECT_EQ(f.Combo1->currentText(), QStringLiteral("1./  Úvod"));
    EXPECT_TRUE(f.PDF1->subor().endsWith(QStringLiteral("/Dokumentacia/uvod.pdf")));
    EXPECT_EQ(f.PDF1->pocet_stran(), 2);
    EXPECT_EQ(f.PDF1->strana(), 1);
    EXPECT_TRUE(d.t.spravy.spravy().empty());
}

TEST(DocumentationWindow, TopicsShowTheirFilesAtPageOne) {
    struct Pripad {
        int tema;
        const char* subor;  // expected end of the file path
        int strany;         // 0: the file does not load
    };
    const Pripad pripady[] = {
        {7, "/Dokumentacia/BodovePole.pdf", 3},
        {17, "/Dokumentacia/zapisnik.PDF", 1},
        {2, "/Dokumentacia/Zalozenie.pdf", 0},  // missing: no message of the window's own
        {3, "/Dokumentacia/Nacitanie.pdf", 0},  // not a PDF
        {1, "/Dokumentacia/uvod.pdf", 2},
    };
    Dokumentacia d;
    auto& f = d.okno();
    for (const auto& p : pripady) {
        // Moving to page 2 first shows that choosing a topic resets the page.
        f.PDF1->chod_na_stranu(2);
        // The combo box counts from 0, while topics are numbered from 1.
        f.Combo1->setCurrentIndex(p.tema - 1);
        EXPECT_TRUE(f.PDF1->subor().endsWith(QString::fromUtf8(p.subor))) << p.tema;
        EXPECT_EQ(f.PDF1->pocet_stran(), p.strany) << p.tema;
        // A file that fails to load still becomes the viewer's path, with 0 pages and page 0, and
        // raises no message.
        EXPECT_EQ(f.PDF1->strana(), p.strany ? 1 : 0) << p.tema;
    }
    EXPECT_TRUE(d.t.spravy.spravy().empty());
}

TEST(DocumentationWindow, TopicWithoutAFileKeepsTheDocumentAndGoesToPageOne) {
    Dokumentacia d;
    auto& f = d.okno();
    f.Combo1->setCurrentIndex(6);  // BodovePole.pdf, 3 pages
    f.PDF1->chod_na_stranu(3);
    ASSERT_EQ(f.PDF1->strana(), 3);
    for (int tema = 8; tema <= 16; ++tema) {
        // The messages are cleared each time so that each topic must raise exactly one.
        d.t.spravy.vymaz();
        f.Combo1->setCurrentIndex(tema - 1);
        ASSERT_EQ(d.t.spravy.spravy().size(), 1u) << tema;
        EXPECT_EQ(d.t.spravy.spravy()[0].text, QStringLiteral("Nie je k dispozícii."));
        EXPECT_EQ(d.t.spravy.spravy()[0].ikona, Ikona::Kriticka);
        EXPECT_EQ(d.t.spravy.spravy()[0].titulok, QStringLiteral("Správa"));
    }
    // Topics 8 to 16 have no file. Each raises a message, keeps BodovePole.pdf loaded and only
    // resets it to page 1.
    EXPECT_EQ(f.Combo1->currentText(), QStringLiteral("16./ XML Export"));
    EXPECT_TRUE(f.PDF1->subor().endsWith(QStringLiteral("/BodovePole.pdf")));
    EXPECT_EQ(f.PDF1->pocet_stran(), 3);
    EXPECT_EQ(f.PDF1->strana(), 1);
}

TEST(DocumentationWindow, SecondTabHidesTheTopicsAndTheFirstShowsThemAgain) {
    Dokumentacia d;
    auto& f = d.okno();
    // The window must be shown for isVisible to reflect the tab's hiding.
    f.Show();
    EXPECT_EQ(f.SSTab1->tabText(0), QStringLiteral(" Dokumentácia    "));
    EXPECT_EQ(f.SSTab1->tabText(1), QStringLiteral(" Často kladené otázky "));
    f.SSTab1->setCurrentIndex(1);
    EXPECT_FALSE(f.Combo1->isVisible());
    EXPECT_FALSE(f.Label1->isVisible());
    f.SSTab1->setCurrentIndex(0);
    EXPECT_TRUE(f.Combo1->isVisible());
    EXPECT_TRUE(f.PDF1->isVisible());
    EXPECT_TRUE(f.Command1->isVisible());
}

TEST(DocumentationWindow, ClosingOnALaterPageDestroysTheViewerCleanly) {
    Dokumentacia d;
    auto& f = d.okno();
    f.Combo1->setCurrentIndex(6);
    f.PDF1->chod_na_stranu(3);
    f.Command1->click();
    // The window is deleted later, so deferred deletes are processed before checking that the
    // registry has dropped it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(d.forms.find<Form15>(), nullptr);
}

TEST(DocumentationWindow, ReturnAndCloseBoxBothGoBackToTheMainWindow) {
    // Both the button and the window's close box must unload the form and call the return callback
    // exactly once.
    for (bool krizik : {false, true}) {
        Dokumentacia d;
        auto& f = d.okno();
        f.Show();
        if (krizik)
            f.close();
        else
            f.Command1->click();
        EXPECT_EQ(d.forms.find<Form15>(), nullptr);
        EXPECT_EQ(d.navraty, 1);
    }
}
