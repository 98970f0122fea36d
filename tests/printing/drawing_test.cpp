#include "printing/drawing.h"

#include "kreslenie.h"

#include <gtest/gtest.h>

namespace {

TEST(Sheet, ValuesBecomeDevicePixelsHalvesToEven) {
    struct Pripad {
        double v, mierka;
        int posun_x;
        int zariadenie, zariadenie_e;
    };
    const Pripad pripady[] = {
        {475, 0.41, 0, 195, 195}, {475, 2.0, 0, 950, 950}, {0.5, 1.0, 0, 0, 0},
        {1.5, 1.0, 0, 2, 2},      {2.5, 1.0, 0, 2, 2},     {50, 0.41, 0, 20, 20},
        // Form E adds its left edge before rounding: 20.5 + 40 is 60.5.
        {50, 0.41, 40, 20, 60},   {3170, 2.0, 552, 6340, 6892},
    };
    for (const Pripad& c : pripady) {
        EXPECT_EQ(na_zariadenie(c.v, c.mierka), c.zariadenie) << c.v << " " << c.mierka;
        EXPECT_EQ(na_zariadenie_e(c.v, c.mierka, c.posun_x), c.zariadenie_e) << c.v << " " << c.mierka;
    }
}

TEST(Sheet, PensHaveTheirFloors) {
    struct Pripad {
        double mierka;
        int hruba, tenka;
    };
    for (const Pripad& c : {Pripad{0.41, 3, 1}, Pripad{1.0, 6, 1}, Pripad{2.0, 12, 2}, Pripad{0.1, 3, 1}}) {
        EXPECT_EQ(hrube_pero(c.mierka), c.hruba) << c.mierka;
        EXPECT_EQ(tenke_pero(c.mierka), c.tenka) << c.mierka;
    }
}

TEST(Sheet, ObjectsAreSelectedRestoredAndReleased) {
    Kreslenie k(0.41);
    const HGdi pero_zariadenia = k.dc.pero();
    zacni_bodkovane_pero(k.ctx(), k.s);
    EXPECT_EQ(k.dc.pero(), k.s.pero);
    EXPECT_EQ(k.dc.pero()->styl, PS_DOT);
    EXPECT_EQ(k.s.pero_povodne, pero_zariadenia);
    ciara(k.ctx(), k.s, 6, 25, 3170, 25);
    ciara(k.ctx(), k.s, 475, 475, 475, 3250);
    skonci_pero(k.ctx(), k.s);
    EXPECT_EQ(k.dc.pero(), pero_zariadenia);
    EXPECT_FALSE(k.s.pero);
    // The previous position of the second move is the end of the first line.
    EXPECT_EQ(k.s.bod_povodny, QPoint(1300, 10));

    const NakreslenaStrana s = k.strana();
    ASSERT_EQ(s.ciary.size(), 2u);
    EXPECT_EQ(s.ciary[0], (NakreslenaCiara{2, 10, 1300, 10, PS_DOT, 1}));
    EXPECT_EQ(s.ciary[1], (NakreslenaCiara{195, 195, 195, 1332, PS_DOT, 1}));

    const HGdi font_zariadenia = k.dc.font();
    vytvor_font_arial(k.ctx(), 9, 400);
    zacni_font(k.ctx());
    text(k.ctx(), k.s, 56, 100, QStringLiteral("Poznámka"));
    skonci_font(k.ctx());
    EXPECT_EQ(k.dc.font(), font_zariadenia);
    EXPECT_FALSE(k.ctx().tlac.tlac_font);
    EXPECT_EQ(k.s.text_x, 23);
    EXPECT_EQ(k.s.text_y, 41);
    const NakreslenaStrana strana = k.strana();
    const NakreslenyText* t = strana.text(QStringLiteral("Poznámka"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->vyska, -15);
}

TEST(Sheet, ARefusedFontLeavesTheTextInThePreviousFont) {
    Kreslenie k(0.41);
    k.ctx().pismo.tlac_pismo_nazov.clear();
    FontO(k.ctx());
    zacni_font(k.ctx());
    text(k.ctx(), k.s, 100, 100, QStringLiteral("1234/5"));
    skonci_font(k.ctx());
    FontO(k.ctx());
    ASSERT_EQ(k.t.spravy.spravy().size(), 2u);
    EXPECT_EQ(k.t.spravy.spravy()[0].text, QStringLiteral("Prístup k fontu    bol OS zamietnutý."));
    const NakreslenaStrana strana = k.strana();
    const NakreslenyText* t = strana.text(QStringLiteral("1234/5"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->vyska, 0);
}

}  // namespace
