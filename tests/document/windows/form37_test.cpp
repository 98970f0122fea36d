#include "document/windows/form37.h"
#include "document/code_lists.h"
#include "platform/files.h"
#include "platform/ui/grid_view.h"
#include "support/test_context.h"

#include <QApplication>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {
struct Okno {
    ~Okno() {
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void zapis(const QString& meno, const QStringList& riadky) {
        subory::zapis_riadky(t.priecinok->cesta() + u'/' + meno, riadky);
    }
    Form37& otvor() {
        f = &forms.get<Form37>();
        f->Show();
        f->activate();
        return *f;
    }
    TestContext t;
    FormRegistry forms{t.ctx()};
    Form37* f = nullptr;
};
}  // namespace

TEST(Form37, ListsAreSortedAndUseCodesColouredByLandType) {
    Okno o;
    // Five-digit codes are coloured by the land type they begin with; the
    // shorter codes valid from 1.12.2009 ("13" Rybník, right-aligned as
    // shipped) are not.
    o.zapis(kSuborKodyIskn1, {QStringLiteral("13001 Zastavaná plocha"), QStringLiteral("03001 Chmeľnica"),
                              QStringLiteral("02001  Orná pôda "), QStringLiteral("1302"),
                              QStringLiteral("   13 Rybník"), QStringLiteral("   10 Ochranná zeleň")});
    o.zapis(kSuborKodyIskn4, {QStringLiteral("20  Garáž"), QStringLiteral("9   Rodinný dom")});
    Form37& f = o.otvor();
    ASSERT_EQ(f.FG1.Rows(), 7);
    const struct {
        const char* kod;
        const char* text;
        int64_t farba;
    } riadky[] = {{"10", "Ochranná zeleň", -1},      {"13", "Rybník", -1},
                  {"1302", "", -1},                  {"02001", "Orná pôda", 0x0000FF},
                  {"03001", "Chmeľnica", -1},        {"13001", "Zastavaná plocha", 0xFF0000}};
    for (int r = 1; r <= 6; ++r) {
        EXPECT_EQ(f.FG1.TextMatrix(r, 0), QString::fromUtf8(riadky[r - 1].kod));
        EXPECT_EQ(f.FG1.TextMatrix(r, 1), QString::fromUtf8(riadky[r - 1].text));
        EXPECT_EQ(f.FG1.CellForeColor(r, 0), riadky[r - 1].farba) << r;
    }
    ASSERT_EQ(f.FG3.Rows(), 3);
    EXPECT_EQ(f.FG3.TextMatrix(1, 0), QStringLiteral("9"));
    EXPECT_EQ(f.FG3.TextMatrix(2, 1), QStringLiteral("Garáž"));
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_TRUE(o.t.spravy.spravy().empty());

    f.FG1.setRow(4);
    f.FG1_Click();
    EXPECT_EQ(f.Text1->toPlainText(), QStringLiteral("02001 Orná pôda"));
    f.FG1.setRow(6);
    f.FG1_Click();
    EXPECT_EQ(f.Text1->toPlainText(), QStringLiteral("13001 Zastavaná plocha"));
    f.FG3.setRow(2);
    f.FG3_Click();
    EXPECT_EQ(f.Text2->toPlainText(), QStringLiteral("20 Garáž"));
}

TEST(Form37, MissingAndEmptyLists) {
    {
        Okno o;
        o.zapis(kSuborKodyIskn4, {QStringLiteral("9   Rodinný dom")});
        Form37& f = o.otvor();
        EXPECT_EQ(o.t.spravy.texty(), QStringList{QStringLiteral(" Súbor  ''") + o.t.priecinok->cesta() +
                                                  QStringLiteral("/Kody_ISKN_1.zqv''  nebol nájdený !")});
        EXPECT_EQ(f.FG3.TextMatrix(1, 0), QString());  // the building list is not read either
        EXPECT_EQ(f.SSTab1->currentIndex(), 1);
    }
    {
        Okno o;
        o.zapis(kSuborKodyIskn1, {});
        o.zapis(kSuborKodyIskn4, {});
        Form37& f = o.otvor();
        EXPECT_EQ(f.FG1.Rows(), 1);
        EXPECT_EQ(f.FG3.Rows(), 1);
        EXPECT_TRUE(o.t.spravy.spravy().empty());
        f.Command1_Click();
        EXPECT_EQ(o.forms.find<Form37>(), nullptr);
    }
}

// A grid whose texts all fit its view does not scroll sideways: its text
// column reaches the view's right edge beside the vertical scroll bar its
// rows need, and no further.
TEST(Form37, AGridWhoseTextsFitHasNoSidewaysScrollBar) {
    Okno o;
    QStringList druhy, stavby;
    for (int i = 1; i <= 40; ++i) {
        druhy << QStringLiteral("%1 Pozemok %1").arg(i, 5, 10, QLatin1Char('0'));
        stavby << QStringLiteral("%1 Budova %1").arg(i, -4);
    }
    o.zapis(kSuborKodyIskn1, druhy);
    o.zapis(kSuborKodyIskn4, stavby);
    Form37& f = o.otvor();
    for (int strana : {0, 1}) {
        SCOPED_TRACE(strana);
        f.SSTab1->setCurrentIndex(strana);
        QCoreApplication::processEvents();
        GridView* v = strana == 0 ? f.FG1_view : f.FG3_view;
        ASSERT_TRUE(v->verticalScrollBar()->isVisible());
        EXPECT_EQ(v->columnWidth(0) + v->columnWidth(1), v->viewport()->width());
        EXPECT_EQ(v->horizontalScrollBar()->maximum(), 0);
        EXPECT_FALSE(v->horizontalScrollBar()->isVisible());
    }
}

// The building list scrolls sideways only for a text wider than the list:
// the land-use list's long texts widen the window as far as the screen, and
// a building text that leaves its cell's margins spare beside the code
// column shows whole without a bar; one wider than that room brings the bar.
TEST(Form37, TheBuildingListScrollsSidewaysOnlyForATextWiderThanTheList) {
    Okno o;
    QStringList druhy;
    for (int i = 1; i <= 40; ++i) druhy << QStringLiteral("%1 ").arg(i, -5) + QString(300, u'p');
    o.zapis(kSuborKodyIskn1, druhy);
    o.zapis(kSuborKodyIskn4, {QStringLiteral("1   Budova")});
    Form37& f = o.otvor();
    GridView* v = f.FG3_view;
    const auto stavby = [&] {
        f.SSTab1->setCurrentIndex(1);
        QTRY_VERIFY(v->isVisible());
        QCoreApplication::processEvents();
    };
    stavby();
    // The room of the text column beside the codes, and a text just so much
    // narrower that the cell's margins fit beside it.
    const int miesto = v->viewport()->width() - v->columnWidth(0);
    ASSERT_GT(miesto, 600);
    QString vojde;
    while (okno::sirka_textu(v->fontMetrics(), vojde + u'i') <= miesto - 10) vojde += u'i';
    const struct {
        const char* meno;
        QString text;
        bool posuvnik;
    } pripady[] = {
        {"fits", vojde, false},
        {"wider than the list", vojde + QString(10, u'm'), true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.meno);
        o.zapis(kSuborKodyIskn4, {QStringLiteral("1   Budova"), QStringLiteral("2   ") + p.text});
        f.activate();  // every activation reads the lists again
        stavby();
        ASSERT_EQ(f.FG3.TextMatrix(2, 1), p.text);
        if (p.posuvnik) {
            QTRY_VERIFY(v->horizontalScrollBar()->isVisible());
        }
        EXPECT_EQ(v->horizontalScrollBar()->isVisible(), p.posuvnik);
        EXPECT_EQ(v->horizontalScrollBar()->maximum() > 0, p.posuvnik);
        // Without the bar the text column ends at the list's right edge.
        if (!p.posuvnik) {
            EXPECT_EQ(v->columnWidth(0) + v->columnWidth(1), v->viewport()->width());
        }
    }
}
