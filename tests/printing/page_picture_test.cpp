#include "printing/page_picture.h"

#include "document/gp_items.h"
#include "sample_zpmz.h"
#include "support/fake_printer.h"
#include "support/statement_grid.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

TEST(PagePicture, ProposedNameCarriesFileDateAndPage) {
    TestContext t;
    t.ctx().vykaz.vykaz_subor = QStringLiteral("parcela.ZQ");
    t.datum = FixedDateSource(QDateTime(QDate(2026, 12, 10), QTime(9, 0)));
    const std::tuple<int, const char*, const char*> pripady[] = {
        {12, "BMP", "ZQ_parcela.ZQ_10.12.2026_012.BMP"},
        {7, "JPG", "ZQ_parcela.ZQ_10.12.2026_007.JPG"},
        {1234, "BMP", "ZQ_parcela.ZQ_10.12.2026_1234.BMP"},
    };
    for (const auto& [strana, pripona, meno] : pripady)
        EXPECT_EQ(meno_obrazka(t.ctx(), strana, QLatin1String(pripona)), QLatin1String(meno));
}

// A preview of a print kind whose page picture is a listing device.
struct Presun {
    explicit Presun(const QString& typ) {
        ctx().program.nahlad_typ = typ;
        obrazok.zapni_zaznam();
    }
    AppContext& ctx() { return t.ctx(); }
    void aktivuj() {
        n.podklady.zober(ctx().program.zdroje_tlace);
        aktivuj_nahlad(ctx(), n, obrazok);
        ctx().vykaz.vykaz_zmeneny = false;
    }
    // Whether the picture's drawing since it was last cleared holds `text`.
    bool nakreslene(const QString& text) const {
        for (const Volanie& v : obrazok.zaznam())
            if (v.popis().contains(text)) return true;
        return false;
    }
    bool stlac(int x, int y) {
        return stlacenie_na_obrazku(ctx(), n, obrazok, [this] { ++vymazane; obrazok.vymaz_zaznam(); }, QPoint(x, y));
    }
    TestContext t;
    RecordingDc obrazok;
    Nahlad n;
    int vymazane = 0;
};

TEST(Dragging, APressPicksOnlyInsideTheBox) {
    // The GP arrow at (1000, 1000): its box is 800..1200 each way, 328..492
    // picture pixels.
    EXPECT_EQ(pole_severky_gp({1, 200, 1000, 1000}).x1, 328);
    EXPECT_EQ(pole_severky_gp({1, 200, 1000, 1000}).x2, 492);
    const std::tuple<int, int, bool> pripady[] = {
        {328, 400, false}, {329, 400, true}, {491, 400, true}, {492, 400, false},
        {400, 328, false}, {400, 329, true}, {400, 491, true}, {400, 492, false},
    };
    for (const auto& [x, y, zdvihne] : pripady) {
        Presun h(QStringLiteral("GP"));
        h.ctx().vykaz.gp_severka = {1, 200, 1000, 1000};
        h.aktivuj();
        EXPECT_EQ(h.stlac(x, y), zdvihne) << x << " " << y;
        EXPECT_EQ(h.n.stav.presun_aktivny, zdvihne ? -1 : 0) << x << " " << y;
        EXPECT_EQ(h.n.stav.presun_prvok, zdvihne ? QStringLiteral("GP") : QString());
    }
}

TEST(Dragging, TheGpArrowIsDroppedAndStored) {
    Presun h(QStringLiteral("GP"));
    h.ctx().vykaz.gp_severka = {1, 200, 160, 2150};
    h.aktivuj();
    // Box -16..148 of x (-40 .. 360 sheet units), 800..964 of y.
    h.obrazok.vymaz_zaznam();
    ASSERT_TRUE(h.stlac(60, 880));
    // The arrow is drawn again in blue over the page.
    bool modra = false;
    for (const Volanie& v : h.obrazok.zaznam())
        if (v.popis().contains(QString::number(kFarbaPresunu))) modra = true;
    EXPECT_TRUE(modra);
    EXPECT_EQ(h.vymazane, 0);
    EXPECT_FALSE(h.ctx().vykaz.vykaz_zmeneny);

    ASSERT_TRUE(h.stlac(200, 300));
    EXPECT_EQ(h.n.stav.presun_aktivny, 0);
    EXPECT_EQ(h.ctx().vykaz.gp_severka, (Severka{1, 200, 488, 732}));
    EXPECT_EQ(h.ctx().vykaz.gp_tabulka[gp_severka_text], QStringLiteral(" 1; 200; 488; 732;;"));
    EXPECT_TRUE(h.ctx().vykaz.vykaz_zmeneny);
    // The page is drawn anew on the cleared picture.
    EXPECT_EQ(h.vymazane, 1);
    EXPECT_GT(h.obrazok.zaznam().size(), 100u);
    EXPECT_TRUE(h.t.spravy.spravy().empty());

    // A move to the same place is a change too.
    h.ctx().vykaz.vykaz_zmeneny = false;
    const PoleVyberu p = pole_severky_gp(h.ctx().vykaz.gp_severka);
    ASSERT_TRUE(h.stlac(p.x1 + 1, p.y1 + 1));
    ASSERT_TRUE(h.stlac(200, 300));
    EXPECT_TRUE(h.ctx().vykaz.vykaz_zmeneny);
}

TEST(Dragging, ZpmzElementsOnEveryPage) {
    Presun h(QStringLiteral("ZPMZ"));
    vyplnene_polozky_zpmz(h.ctx());
    // The caption just under the arrow: both boxes hold (850, 520).
    h.ctx().vykaz.gp_mierka_zpmz.y = 1300;
    text_zpmz(h.ctx(), 120);
    h.aktivuj();
    const QString polozka60 = h.ctx().vykaz.gp_tabulka[gp_zpmz_mierka_text];
    ASSERT_TRUE(pole_mierky_zpmz(h.ctx().vykaz.gp_mierka_zpmz).obsahuje({850, 520}));
    ASSERT_TRUE(pole_severky_zpmz(h.ctx().vykaz.gp_severka_zpmz).obsahuje({850, 520}));

    // On a text page too: the drop draws the sheet the elements stand on,
    // and the page box still tells the text page.
    listuj(h.ctx(), h.n, h.obrazok, 4);
    ASSERT_EQ(h.n.stav.aktualna_strana, 2);
    ASSERT_TRUE(h.stlac(850, 520));
    EXPECT_EQ(h.n.stav.presun_prvok, QStringLiteral("S"));
    ASSERT_TRUE(h.stlac(205, 410));
    EXPECT_EQ(h.n.stav.aktualna_strana, 2);
    EXPECT_EQ(h.n.ovladace.text1, QStringLiteral("2/3"));
    EXPECT_TRUE(h.nakreslene(QStringLiteral("Dátum")));
    EXPECT_EQ(h.ctx().vykaz.gp_severka_zpmz.x, 500);
    EXPECT_EQ(h.ctx().vykaz.gp_severka_zpmz.y, 1000);
    EXPECT_EQ(h.ctx().vykaz.gp_tabulka[gp_zpmz_severka_text], zbal_severku(h.ctx().vykaz.gp_severka_zpmz));
    EXPECT_EQ(h.ctx().vykaz.gp_tabulka[gp_zpmz_mierka_text], polozka60);
    EXPECT_TRUE(h.ctx().vykaz.vykaz_zmeneny);

    // The caption alone, on the sheet.
    listuj(h.ctx(), h.n, h.obrazok, 3);
    ASSERT_TRUE(h.stlac(850, 520));
    EXPECT_EQ(h.n.stav.presun_prvok, QStringLiteral("M"));
    ASSERT_TRUE(h.stlac(410, 820));
    EXPECT_EQ(h.ctx().vykaz.gp_mierka_zpmz.x, 1000);
    EXPECT_EQ(h.ctx().vykaz.gp_mierka_zpmz.y, 2000);
    EXPECT_EQ(h.ctx().vykaz.gp_tabulka[gp_zpmz_mierka_text], zbal_mierku(h.ctx().vykaz.gp_mierka_zpmz));
}

// On a form C statement page that does not carry the GP table the arrow is
// picked all the same; its drop draws the GP table, then the page.
TEST(Dragging, TheGpArrowOnEveryStatementPage) {
    Presun h(QStringLiteral("ZQ1"));
    RucnaZostava z;
    vzorova_zostava(z);
    z.zapis_strany(h.ctx());
    z.zaregistruj(h.ctx());
    h.ctx().pismo.tlac_pismo_nazov = QStringLiteral("Courier New");
    h.ctx().pismo.tlac_pismo_vyska_c = 10;
    h.ctx().pismo.tlac_pismo_sirka_c = 66;
    h.ctx().pismo.tlac_pismo_hrubka_c = 550;
    h.ctx().vykaz.gp_severka = {1, 200, 1000, 1000};
    h.aktivuj();
    h.obrazok.vymaz_zaznam();
    ASSERT_TRUE(h.stlac(400, 400));
    EXPECT_EQ(h.n.stav.presun_prvok, QStringLiteral("GP"));
    EXPECT_FALSE(h.nakreslene(QStringLiteral("Vyhotoviteľ")));
    ASSERT_TRUE(h.stlac(205, 410));
    EXPECT_EQ(h.ctx().vykaz.gp_severka, (Severka{1, 200, 500, 1000}));
    EXPECT_TRUE(h.ctx().vykaz.vykaz_zmeneny);
    EXPECT_TRUE(h.nakreslene(QStringLiteral("Vyhotoviteľ")));
    EXPECT_EQ(h.t.spravy.texty(), QStringList{});
}

TEST(Dragging, OnAPageShownScaledForThePrinterThePressFindsItsPointOfTheDrawing) {
    // On A5 the GP sheet is shown scaled down, as the printer prints it.
    Presun h(QStringLiteral("GP"));
    pouzi_tlaciaren(h.ctx(), std::make_shared<FakeTlaciaren>(QStringLiteral("Laser"), QStringList{},
                                                             geometria_papiera({148, 210}, 600, 100, false)));
    h.ctx().vykaz.gp_severka = {1, 200, 1000, 1000};
    h.aktivuj();
    const QTransform u = h.obrazok.umiestnenie().transformacia();
    ASSERT_LT(h.obrazok.umiestnenie().mierka, 0.8);
    // The arrow's box, 328..492 of the drawing, where the arrow stood
    // unscaled: no longer the arrow.
    EXPECT_FALSE(h.stlac(480, 480));
    // Where the picture shows the arrow's middle.
    const QPoint stred = u.map(QPointF(410, 410)).toPoint();
    ASSERT_TRUE(h.stlac(stred.x(), stred.y()));
    EXPECT_EQ(h.n.stav.presun_prvok, QStringLiteral("GP"));
    // Dropped where the picture shows the drawing's point (205, 410): the
    // sheet point (500, 1000), to the picture's pixel.
    const QPoint ciel = u.map(QPointF(205, 410)).toPoint();
    ASSERT_TRUE(h.stlac(ciel.x(), ciel.y()));
    EXPECT_NEAR(h.ctx().vykaz.gp_severka.x, 500, 4);
    EXPECT_NEAR(h.ctx().vykaz.gp_severka.y, 1000, 4);
}

TEST(Dragging, OtherKindsIgnoreThePress) {
    {
        Presun h(QStringLiteral("ZQPD"));
        h.ctx().vykaz.gp_severka = {1, 200, 1000, 1000};
        h.aktivuj();
        EXPECT_FALSE(h.stlac(400, 400));
        EXPECT_FALSE(h.ctx().vykaz.vykaz_zmeneny);
    }
}

}  // namespace
