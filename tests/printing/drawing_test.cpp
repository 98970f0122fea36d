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

namespace {

// A text keeps within its room: in place when it fits, moved in just far
// enough when its rule of placing puts it past an end, narrowed (a font of
// a smaller character width, released after the text) when wider than the
// room. The listing device makes each character half the height wide, or
// the font's character width.
TEST(Sheet, TextsKeepWithinTheirRoom) {
    struct Pripad {
        const char* nazov;
        double x0, w;  // centred in the cell; w 0: left end at x0
        QString t;
        Medze m;
        int x;             // device x drawn at
        int sirka_znaku;   // 0: the font as made
    };
    // 10 pixels a character at height 20.
    const Pripad pripady[] = {
        {"fits, centred", 100, 200, QString(10, u'a'), medzi(90, 310), 150, 0},
        {"fits, no room given", 100, 40, QString(10, u'a'), Medze{}, 70, 0},
        // 150 wide in a 100 cell would reach 325, past 310 - kOdstup.
        {"past the right rule", 200, 100, QString(15, u'a'), medzi(90, 310), 154, 0},
        {"past the left rule", 100, 0, QString(5, u'a'), {120, 300}, 120, 0},
        // 30 characters (300) in a room of 208: narrowed to 6 a character.
        {"wider than the room", 100, 200, QString(30, u'a'), medzi(90, 310), 110, 6},
        {"left end, wider than the room", 96, 0, QString(30, u'a'), od_po(96, 310), 96, 6},
    };
    for (const Pripad& c : pripady) {
        Kreslenie k;
        LogFont lf;
        lf.lfFaceName = QStringLiteral("Arial");
        lf.lfHeight = -20;
        k.dc.SelectObject(CreateFontIndirect(lf));
        if (c.w > 0) do_stredu(k.ctx(), k.s, c.x0, c.w, 50, c.t, c.m);
        else text(k.ctx(), k.s, c.x0, 50, c.t, c.m);
        const NakreslenaStrana s = k.strana();
        ASSERT_EQ(s.texty.size(), 1u) << c.nazov;
        const NakreslenyText& t = s.texty[0];
        EXPECT_EQ(t.x, c.x) << c.nazov;
        EXPECT_EQ(t.y, 50) << c.nazov;
        EXPECT_EQ(t.sirka_znaku, c.sirka_znaku) << c.nazov;
        EXPECT_EQ(t.vyska, -20) << c.nazov;
        EXPECT_EQ(k.s.text_x, c.x) << c.nazov;
        if (c.m.vpravo < kBezMedze) {
            EXPECT_LE(t.x + t.sirka, c.m.vpravo) << c.nazov;
        }
        // The narrowed font is released and the one made before is selected.
        EXPECT_EQ(k.dc.font()->font, lf) << c.nazov;
    }
}

}  // namespace

namespace {

// Measuring where a page lies (for the preview) draws it with the page's own
// fonts: the font record, the fonts and the scratch text are as they were
// afterwards, and the measured drawing places the printer's pages.
TEST(Sheet, MeasuringAPageLeavesTheFontRecordAsFound) {
    Kreslenie k(2.0);
    RecordingDc tlaciaren(geometria_papiera({210, 297}, 600, 100, false));
    k.ctx().tlac.tlac_hdc = &tlaciaren;
    vytvor_font_arial(k.ctx(), 9, 400);
    zacni_font(k.ctx());
    k.ctx().tlac.tlac_text = QStringLiteral("pred");
    const TlacStav pred = k.ctx().tlac;
    umiestni_na_papier(k.ctx(), k.s, [&] {
        // A text that reaches left of the printable area.
        vytvor_font_arial(k.ctx(), 14, 700);
        zacni_font(k.ctx());
        text(k.ctx(), k.s, -40, 100, QStringLiteral("VÝKAZ"));
        skonci_font(k.ctx());
        k.ctx().tlac.tlac_logfont.lfItalic = 1;
        return true;
    });
    const TlacStav& po = k.ctx().tlac;
    EXPECT_EQ(po.tlac_logfont, pred.tlac_logfont);
    EXPECT_EQ(po.tlac_font, pred.tlac_font);
    EXPECT_EQ(po.tlac_font_povodny, pred.tlac_font_povodny);
    EXPECT_EQ(po.tlac_text, pred.tlac_text);
    EXPECT_EQ(po.tlac_hdc, &tlaciaren);
    EXPECT_EQ(tlaciaren.umiestnenie().posun, QPoint(80, 0));
    // The printer's device drew nothing.
    EXPECT_EQ(precitaj_stranu(tlaciaren.zaznam()).text(QStringLiteral("VÝKAZ")), nullptr);
}

}  // namespace
