// The blank form C as the preview draws it, against its control images.
#include "printing/preview.h"

#include "support/control_image.h"
#include "support/test_context.h"

#include <QFile>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The blank form C drawn by the preview's activation on a picture of the
// preview's size.
QImage prazdne_tlacivo_c(bool povodne) {
    TestContext t;
    AppContext& ctx = t.ctx();
    ctx.nastavenia.nast_povodne_tlacivo = povodne;
    ctx.program.nahlad_typ = QStringLiteral("tlacivo");
    ctx.program.tlacivo_typ = 6;
    Nahlad n;
    const QSize tw = rozmer_obrazka(ctx);
    ImageDc dc(QSize(tw.width() / kTwipsNaBod, tw.height() / kTwipsNaBod), 1440 / kTwipsNaBod);
    aktivuj_nahlad(ctx, n, dc);
    EXPECT_TRUE(t.spravy.spravy().empty());
    return dc.obrazok();
}

TEST(FormCImage, BlankFormsMatchTheirControlImages) {
    EXPECT_TRUE(zhoda_s_kontrolnym(prazdne_tlacivo_c(false), QStringLiteral("tlacivo_c_nove")));
    EXPECT_TRUE(zhoda_s_kontrolnym(prazdne_tlacivo_c(true), QStringLiteral("tlacivo_c_povodne")));
}

TEST(FormCImage, AMovedRulingFailsAndLeavesADifferenceImage) {
    if (qgetenv("TARVIX_PREPIS_KONTROLNE") == "1") GTEST_SKIP() << "control images being rewritten";
    QImage obr = prazdne_tlacivo_c(false);
    {
        // The ruling between columns 8 and 9 (x 1124) moved 10 sheet units right.
        QPainter p(&obr);
        const int x = qRound(1124 * kMierkaNahladu);
        const int hore = qRound(250 * kMierkaNahladu);
        const int dole = qRound(3250 * kMierkaNahladu);
        p.setPen(Qt::white);
        p.drawLine(x, hore, x, dole);
        p.setPen(Qt::black);
        p.drawLine(x + 4, hore, x + 4, dole);
    }
    QFile::remove(priecinok_rozdielov() + QStringLiteral("/tlacivo_c_nove_rozdiel.png"));
    const ::testing::AssertionResult r = zhoda_s_kontrolnym(obr, QStringLiteral("tlacivo_c_nove"));
    EXPECT_FALSE(r);
    const QImage rozdiel(priecinok_rozdielov() + QStringLiteral("/tlacivo_c_nove_rozdiel.png"));
    ASSERT_FALSE(rozdiel.isNull());
    EXPECT_EQ(rozdiel.size(), obr.size());
    // The old and the new place of the ruling are marked.
    const int y = qRound(2000 * kMierkaNahladu);
    EXPECT_EQ(rozdiel.pixel(qRound(1124 * kMierkaNahladu), y), qRgb(255, 0, 0));
    EXPECT_EQ(rozdiel.pixel(qRound(1124 * kMierkaNahladu) + 4, y), qRgb(255, 0, 0));
    EXPECT_NE(rozdiel.pixel(qRound(1000 * kMierkaNahladu), y), qRgb(255, 0, 0));
}

}  // namespace
