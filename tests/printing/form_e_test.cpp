#include "printing/form_e.h"

#include "kreslenie.h"

#include <gtest/gtest.h>

namespace {

// At scale 1 and no shift device pixels are sheet units.
TEST(FormE, OldAndNewFormDifferInTheLandTypeHeading) {
    struct Pripad {
        bool povodne;
        int koniec_ciary;  // the thin line at y 400 of the new state ends here
        int druh_y, pozemku_y;
        bool kod;          // "Kód" in its box
    };
    for (const Pripad& c : {Pripad{true, 2430, 310, 379, false}, Pripad{false, 2715, 290, 340, true}}) {
        Kreslenie k;
        k.ctx().nastavenia.nast_povodne_tlacivo = c.povodne;
        hlavicka_tabulky_E(k.ctx(), k.s);
        const NakreslenaStrana s = k.strana();
        int najdenych = 0;
        for (const NakreslenaCiara& l : s.ciary)
            if (l.x1 == 2270 && l.y1 == 400 && l.y2 == 400) {
                EXPECT_EQ(l.x2, c.koniec_ciary) << c.povodne;
                EXPECT_EQ(l.sirka, 1);
                ++najdenych;
            }
        EXPECT_EQ(najdenych, 1);
        int druh = 0, pozemku = 0;
        for (const NakreslenyText& t : s.texty) {
            if (t.text == QStringLiteral("Druh") && t.x == 2530) druh = t.y;
            if (t.text == QStringLiteral("pozemku") && t.x == 2500) pozemku = t.y;
        }
        EXPECT_EQ(druh, c.druh_y) << c.povodne;
        EXPECT_EQ(pozemku, c.pozemku_y) << c.povodne;
        const NakreslenyText* kod = s.text(QStringLiteral("Kód"));
        ASSERT_EQ(kod != nullptr, c.kod) << c.povodne;
        if (kod) {
            EXPECT_EQ(kod->x, 2540);
            EXPECT_EQ(kod->y, 417);
            EXPECT_EQ(kod->vyska, vyska_fontu(9, 1.0));
        }
    }
}

TEST(FormE, HeaderTextsFontsAndRulings) {
    Kreslenie k;
    const HGdi pero = k.dc.pero();
    const HGdi font = k.dc.font();
    hlavicka_tabulky_E(k.ctx(), k.s);
    const NakreslenaStrana s = k.strana();
    struct Napis {
        const char* text;
        int x, y;
        double body;
        int hrubka;
    };
    const Napis napisy[] = {
        {"Tarvix", 1440, 108, 12, 700},         {"Doterajší stav", 500, 187, 10, 400},
        {"Nový stav", 2520, 187, 10, 400},      {"Pkn.", 25, 347, 9, 400},
        {"KN - E", 465, 417, 9, 400},           {"( iná opráv. osoba )", 2780, 350, 9, 400},
        {"adresa, (sídlo)", 2820, 400, 9, 400},
    };
    for (const Napis& n : napisy) {
        const NakreslenyText* t = s.text(QString::fromUtf8(n.text));
        ASSERT_NE(t, nullptr) << n.text;
        EXPECT_EQ(t->x, n.x) << n.text;
        EXPECT_EQ(t->y, n.y) << n.text;
        EXPECT_EQ(t->pismo, QStringLiteral("Arial")) << n.text;
        EXPECT_EQ(t->vyska, vyska_fontu(n.body, 1.0)) << n.text;
        EXPECT_EQ(t->hrubka, n.hrubka) << n.text;
        EXPECT_EQ(t->farba, 0u);
    }
    // Title, three groups, 37 column headings on the new form, form number.
    EXPECT_EQ(s.texty.size(), 1u + 3u + 37u + 1u);

    // Seven thick rulings first (frame, under the title and the header, the
    // group borders), then nineteen thin ones.
    const std::vector<NakreslenaCiara> hrube = s.ciary_sirky(6);
    ASSERT_EQ(hrube.size(), 7u);
    EXPECT_EQ(hrube.front(), (NakreslenaCiara{0, 100, 0, 475, PS_SOLID, 6}));
    EXPECT_EQ(hrube.back(), (NakreslenaCiara{3175, 100, 3175, 475, PS_SOLID, 6}));
    EXPECT_EQ(s.ciary_sirky(1).size(), 19u);
    EXPECT_EQ(s.ciary.size(), 26u);
    EXPECT_EQ(s.ciary[7], (NakreslenaCiara{0, 250, 3175, 250, PS_SOLID, 1}));
    // Nothing of the form stays selected.
    EXPECT_EQ(k.dc.pero(), pero);
    EXPECT_EQ(k.dc.font(), font);
    EXPECT_EQ(k.dc.GetTextAlign(), TA_LEFT | TA_TOP);
}

TEST(FormE, FormNumberOnlyWhenPrinted) {
    for (int16_t cisla : {int16_t(0), int16_t(1), int16_t(2)}) {
        Kreslenie k;
        k.ctx().nastavenia.nast_tlac_cisla_tlaciva = cisla;
        hlavicka_tabulky_E(k.ctx(), k.s);
        const NakreslenaStrana s = k.strana();
        const NakreslenyText* cislo = s.text(QStringLiteral("t.č. 6.77-1997"));
        ASSERT_EQ(cislo != nullptr, cisla == 1) << cisla;
        if (cislo) {
            EXPECT_EQ(cislo->x, 25);
            EXPECT_EQ(cislo->y, 2320);
            EXPECT_EQ(cislo->vyska, vyska_fontu(8, 1.0));
        }
        // The 8-point font is made and released either way.
        int osembodove = 0;
        for (const Volanie& v : k.dc.zaznam())
            if (v.meno == QLatin1String("SelectObject font") && v.cisla[0] == vyska_fontu(8, 1.0)) ++osembodove;
        EXPECT_EQ(osembodove, 1);
    }
}

TEST(FormE, DepthOfTheBodyRulings) {
    struct Pripad {
        const char* typ;
        int tlacivo;
        int16_t ukoncenie;
        int16_t volajuci;  // the depth the page body asks for
        int16_t hlbka;
    };
    const Pripad pripady[] = {
        {"tlacivo", 5, 2, 0, 2310}, {"tlacivo", 5, 3, 1200, 2310}, {"ZQ2", 0, 1, 1024, 2310},
        {"ZQ2", 0, 2, 1024, 1024},  {"ZQ2", 0, 3, 2353, 2353},
        // A blank form chosen earlier does not count on a statement page.
        {"ZQ2", 5, 2, 1024, 1024},  {"tlacivo", 6, 2, 1024, 1024},
    };
    for (const Pripad& c : pripady) {
        Kreslenie k;
        k.ctx().program.nahlad_typ = QString::fromLatin1(c.typ);
        k.ctx().program.tlacivo_typ = static_cast<int16_t>(c.tlacivo);
        k.ctx().nastavenia.nast_tlac_ukoncenie = c.ukoncenie;
        k.s.tlac_ciary_dole = c.volajuci;
        def_zvisle_ciary_E(k.ctx(), k.s);
        EXPECT_EQ(k.s.tlac_ciary_dole, c.hlbka) << c.typ << " " << c.tlacivo << " " << c.ukoncenie;

        // The four thick lines, then the fifteen thin ones, all from 475 down.
        const NakreslenaStrana s = k.strana();
        ASSERT_EQ(s.ciary.size(), kStlpceE.size());
        std::vector<int> xs;
        for (const NakreslenaCiara& l : s.ciary) {
            xs.push_back(l.x1);
            EXPECT_EQ(l.x2, l.x1);
            EXPECT_EQ(l.y1, 475);
            EXPECT_EQ(l.y2, c.hlbka);
        }
        const std::vector<int> poradie = {0,    1250, 2035, 3175, 120,  240,  410,  635,  805, 890,
                                          975, 1330, 1500, 1655, 1880, 2270, 2350, 2430, 2715};
        EXPECT_EQ(xs, poradie);
        for (size_t i = 0; i < s.ciary.size(); ++i) EXPECT_EQ(s.ciary[i].sirka, i < 4 ? 6 : 1);
    }
}

TEST(FormE, TheLeftEdgeShiftsEveryXAndNoY) {
    // At the preview's scale.
    const auto kresli = [](int posun) {
        Kreslenie k(0.41);
        k.blank(5);
        k.s.posun_x = static_cast<int16_t>(posun);
        hlavicka_tabulky_E(k.ctx(), k.s);
        def_zvisle_ciary_E(k.ctx(), k.s);
        return k.strana();
    };
    const NakreslenaStrana bez = kresli(0);
    for (int posun : {40, -40}) {
        const NakreslenaStrana s = kresli(posun);
        ASSERT_EQ(s.ciary.size(), bez.ciary.size());
        ASSERT_EQ(s.texty.size(), bez.texty.size());
        for (size_t i = 0; i < s.ciary.size(); ++i) {
            const NakreslenaCiara& a = bez.ciary[i];
            const NakreslenaCiara& b = s.ciary[i];
            EXPECT_EQ(b.x1, a.x1 + posun) << i << " " << posun;
            EXPECT_EQ(b.x2, a.x2 + posun) << i << " " << posun;
            EXPECT_EQ(b.y1, a.y1) << i;
            EXPECT_EQ(b.y2, a.y2) << i;
        }
        for (size_t i = 0; i < s.texty.size(); ++i) {
            EXPECT_EQ(s.texty[i].x, bez.texty[i].x + posun) << s.texty[i].text.toStdString();
            EXPECT_EQ(s.texty[i].y, bez.texty[i].y);
        }
    }
    // The shift is added before the rounding: x 2350 is 963.4999... pixels
    // from the edge, which alone rounds to 963, but 1063.5 with the edge at
    // 100, which rounds to 1064.
    const NakreslenaStrana sto = kresli(100);
    // (the body ruling at 2350 is the third from the end).
    EXPECT_EQ(bez.ciary[bez.ciary.size() - 3].x1, 963);
    EXPECT_EQ(sto.ciary[sto.ciary.size() - 3].x1, 1064);
    // The blank form: the header's 26 rulings and 19 down to the form's end.
    const NakreslenaStrana s = kresli(40);
    EXPECT_EQ(s.ciary[0], (NakreslenaCiara{40, 41, 40, 195, PS_SOLID, 3}));
    ASSERT_EQ(s.ciary.size(), 26u + 19u);
    for (size_t i = 26; i < s.ciary.size(); ++i) EXPECT_EQ(s.ciary[i].y2, na_zariadenie(2310, 0.41));
    EXPECT_EQ(s.ciary_sirky(3).size(), 7u + 4u);
    EXPECT_EQ(s.ciary_sirky(1).size(), 19u + 15u);
}

}  // namespace

namespace {

// The headings of the header, old and new form, in the preview (from its
// left edge) and on printers: none comes within kOdstup of a rule beside it.
TEST(FormE, HeadingsKeepClearOfTheirRules) {
    for (double mierka : {1.0, 0.41, 2.0})
        for (bool povodne : {false, true}) {
            Kreslenie k(mierka);
            k.blank(5);
            k.s.posun_x = mierka < 1 ? 40 : 0;
            k.ctx().nastavenia.nast_povodne_tlacivo = povodne;
            hlavicka_tabulky_E(k.ctx(), k.s);
            def_zvisle_ciary_E(k.ctx(), k.s);
            const NakreslenaStrana s = k.strana();
            const QStringList pri_ciarach = texty_pri_ciarach(s, na_zariadenie(kOdstup, mierka) - 1);
            EXPECT_TRUE(pri_ciarach.isEmpty()) << mierka << " " << povodne << "\n"
                                               << pri_ciarach.join(u'\n').toStdString();
        }
}

}  // namespace
