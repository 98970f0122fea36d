/*
 * Tests the form C table drawing by running hlavicka_tabulky_C (header) and def_zvisle_ciary_C
 * (vertical body rulings) against a Kreslenie harness, then inspecting the recorded page for line
 * coordinates, pen widths, text positions and font heights. Cases vary the old/new form setting,
 * the scale, the conditions for printing the form number, and what decides how deep the body
 * rulings run. They also check that the device context's pen, font and text alignment are the same
 * after drawing as before.
 */
#include "printing/form_c.h"

#include "kreslenie.h"

#include <gtest/gtest.h>

namespace {

// At scale 1 device pixels are sheet units.
TEST(FormC, OldAndNewFormDifferInTheLandTypeHeading) {
    struct Pripad {
        bool povodne;
        int koniec_ciary;   // the thin line at y 400 of the new state ends here
        int druh_y;         // "Druh" of column 14
        bool kod;           // "Kód" under it
    };
    // The old form's thin line at y 400 stops at x 1681, with "Druh" at y 325 and no "Kód". The
    // new form runs that line to 1922, lifts "Druh" to 280 and adds "Kód" beneath it.
    for (const Pripad& c : {Pripad{true, 1681, 325, false}, Pripad{false, 1922, 280, true}}) {
        Kreslenie k;
        k.blank(6);
        k.ctx().nastavenia.nast_povodne_tlacivo = c.povodne;
        hlavicka_tabulky_C(k.ctx(), k.s, k.p);
        const NakreslenaStrana s = k.strana();
        bool najdena = false;
        for (const NakreslenaCiara& l : s.ciary)
            if (l.x1 == 1546 && l.y1 == 400 && l.y2 == 400) {
                EXPECT_EQ(l.x2, c.koniec_ciary) << c.povodne;
                najdena = true;
            }
        EXPECT_TRUE(najdena);
        int druh = 0;
        for (const NakreslenyText& t : s.texty)
            if (t.text == QStringLiteral("Druh") && t.x == 1760) druh = t.y;
        EXPECT_EQ(druh, c.druh_y) << c.povodne;
        const NakreslenyText* kod = s.text(QStringLiteral("Kód"));
        // ASSERT rather than EXPECT, so the position checks below only run when the presence test
        // has passed.
        ASSERT_EQ(kod != nullptr, c.kod) << c.povodne;
        if (kod) {
            EXPECT_EQ(kod->x, 1765);
            EXPECT_EQ(kod->y, 417);
            EXPECT_EQ(kod->vyska, vyska_fontu(9, 1.0));
        }
    }
}

TEST(FormC, HeaderTextsFontsAndRulings) {
    Kreslenie k;
    k.blank(6);
    hlavicka_tabulky_C(k.ctx(), k.s, k.p);
    const NakreslenaStrana s = k.strana();
    const NakreslenyText* titul = s.text(QStringLiteral("Tarvix"));
    ASSERT_NE(titul, nullptr);
    EXPECT_EQ(titul->x, 1030);
    EXPECT_EQ(titul->y, 108);
    EXPECT_EQ(titul->hrubka, 700);
    EXPECT_EQ(titul->vyska, vyska_fontu(12, 1.0));
    const NakreslenyText* zmeny = s.text(QStringLiteral("Zmeny"));
    ASSERT_NE(zmeny, nullptr);
    EXPECT_EQ(zmeny->vyska, vyska_fontu(10, 1.0));
    const NakreslenyText* vlastnik = s.text(QStringLiteral("(iná opráv.osoba)"));
    ASSERT_NE(vlastnik, nullptr);
    EXPECT_EQ(vlastnik->x, 1975);
    EXPECT_EQ(vlastnik->y, 350);
    // The count covers the default new form at scale 1. Adding or removing a header text changes
    // it.
    EXPECT_EQ(s.texty.size(), 39u);

    // Seven thick rulings first (the frame, under the title, the group
    // borders, under the header), then seventeen thin ones.
    const std::vector<NakreslenaCiara> hrube = s.ciary_sirky(6);
    // The thick rules are the ones of width 6 at scale 1. The first is the left frame edge from y
    // 100 to 475. The last is the horizontal rule under the header at y 475.
    ASSERT_EQ(hrube.size(), 7u);
    EXPECT_EQ(hrube.front(), (NakreslenaCiara{50, 100, 50, 475, PS_SOLID, 6}));
    EXPECT_EQ(hrube.back(), (NakreslenaCiara{50, 475, 2317, 475, PS_SOLID, 6}));
    EXPECT_EQ(s.ciary_sirky(1).size(), 17u);
    EXPECT_EQ(s.ciary.size(), 24u);
    EXPECT_EQ(s.ciary[0].sirka, 6);
    EXPECT_EQ(s.ciary[7].sirka, 1);
}

TEST(FormC, PensAndFontsFollowTheScale) {
    struct Pripad {
        double mierka;
        int hruba, tenka, vyska9;
    };
    // At each scale the thick and thin pen widths and the 9-point font height are given as
    // expected device values, not recomputed.
    for (const Pripad& c : {Pripad{0.41, 3, 1, -15}, Pripad{2.0, 12, 2, -75}}) {
        Kreslenie k(c.mierka);
        k.blank(6);
        // Pen and font are captured before drawing, so the final checks can show both calls
        // restore what was selected.
        const HGdi pero = k.dc.pero();
        const HGdi font = k.dc.font();
        hlavicka_tabulky_C(k.ctx(), k.s, k.p);
        def_zvisle_ciary_C(k.ctx(), k.s, k.p);
        const NakreslenaStrana s = k.strana();
        // 7 thick and 17 thin rules come from the header. The vertical rulings add 4 thick and 13
        // thin.
        EXPECT_EQ(s.ciary_sirky(c.hruba).size(), 7u + 4u) << c.mierka;
        EXPECT_EQ(s.ciary_sirky(c.tenka).size(), 17u + 13u) << c.mierka;
        const NakreslenyText* kn = s.text(QStringLiteral("KN"));
        ASSERT_NE(kn, nullptr);
        EXPECT_EQ(kn->vyska, c.vyska9);
        // Sheet x 330 is scaled and rounded. At 0.41 that is 135.3, giving 135. At 2.0 it is 660.
        EXPECT_EQ(kn->x, qRound(330 * c.mierka));
        // Nothing of the form stays selected.
        EXPECT_EQ(k.dc.pero(), pero);
        EXPECT_EQ(k.dc.font(), font);
        EXPECT_EQ(k.dc.GetTextAlign(), TA_LEFT | TA_TOP);
    }
}

TEST(FormC, FormNumberOnlyWhenPrintedAndNoGpTableSharesTheSheet) {
    struct Pripad {
        const char* typ;
        int tlacivo;
        int16_t cisla;   // print form numbers
        int16_t check4;  // GP table printed with the statement
        bool cislo;
    };
    // Per the cases, the number prints only when the setting is 1 and no GP table accompanies the
    // statement. The form type must also be 6 when previewing "tlacivo"; under "ZQ1" the form type
    // has no effect.
    const Pripad pripady[] = {
        {"tlacivo", 6, 1, 0, true}, {"tlacivo", 6, 0, 0, false}, {"tlacivo", 6, 2, 0, false},
        {"tlacivo", 6, 1, 1, false}, {"tlacivo", 8, 1, 0, false},
        // A blank form chosen earlier does not count on a statement page.
        {"ZQ1", 8, 1, 0, true}, {"ZQ1", 6, 1, 1, false},
    };
    for (const Pripad& c : pripady) {
        Kreslenie k;
        k.ctx().program.nahlad_typ = QString::fromLatin1(c.typ);
        k.ctx().program.tlacivo_typ = static_cast<int16_t>(c.tlacivo);
        k.ctx().nastavenia.nast_tlac_cisla_tlaciva = c.cisla;
        k.p.tabulka_gp_s_vykazom = c.check4;
        hlavicka_tabulky_C(k.ctx(), k.s, k.p);
        const NakreslenaStrana s = k.strana();
        const NakreslenyText* cislo = s.text(QStringLiteral("t.č. 6.76-1997"));
        ASSERT_EQ(cislo != nullptr, c.cislo) << c.typ << " " << c.tlacivo << " " << c.cisla << " " << c.check4;
        if (cislo) {
            EXPECT_EQ(cislo->x, 52);
            EXPECT_EQ(cislo->y, 3270);
            EXPECT_EQ(cislo->vyska, vyska_fontu(8, 1.0));
        }
        // The 8-point font is made and released either way.
        int osembodove = 0;
        // The recorded calls are scanned for an 8-point font selection. Exactly one is expected,
        // whether or not the number was drawn.
        for (const Volanie& v : k.dc.zaznam())
            if (v.meno == QLatin1String("SelectObject font") && v.cisla[0] == vyska_fontu(8, 1.0)) ++osembodove;
        EXPECT_EQ(osembodove, 1);
    }
}

TEST(FormC, DepthOfTheBodyRulings) {
    struct Pripad {
        const char* typ;
        int tlacivo;
        int16_t ukoncenie;
        int16_t strana, stran;
        int16_t volajuci;  // the depth the page body asks for
        int16_t hlbka;
    };
    // Expected depths: form 6 gives 3250, form 8 gives 2200 whatever the ending setting. Under
    // "ZQ1", a non-last page gives 3250. On the last page, ending setting 2 or 3 keeps the
    // caller's depth, while setting 1 gives 3250.
    const Pripad pripady[] = {
        {"tlacivo", 6, 2, 1, 0, 0, 3250},
        {"tlacivo", 8, 2, 1, 0, 0, 2200},
        {"tlacivo", 8, 1, 1, 0, 0, 2200},
        {"ZQ1", 0, 2, 1, 3, 1200, 3250},
        {"ZQ1", 0, 2, 3, 3, 1200, 1200},
        {"ZQ1", 0, 3, 3, 3, 1500, 1500},
        {"ZQ1", 0, 1, 3, 3, 1200, 3250},
        {"ZQ1", 6, 2, 3, 3, 1200, 1200},
        {"ZQ1", 8, 2, 3, 3, 1200, 1200},
    };
    for (const Pripad& c : pripady) {
        Kreslenie k;
        k.ctx().program.nahlad_typ = QString::fromLatin1(c.typ);
        k.ctx().program.tlacivo_typ = static_cast<int16_t>(c.tlacivo);
        k.ctx().nastavenia.nast_tlac_ukoncenie = c.ukoncenie;
        k.s.aktualna_strana = c.strana;
        k.s.pocet_stran = c.stran;
        // The depth set here is what the page body asks for. The function may overwrite it.
        k.s.tlac_ciary_dole = c.volajuci;
        def_zvisle_ciary_C(k.ctx(), k.s, k.p);
        // The chosen depth is written back into the same field, so it is read from there after the
        // call.
        EXPECT_EQ(k.s.tlac_ciary_dole, c.hlbka) << c.typ << " " << c.tlacivo << " " << c.strana << "/" << c.stran;

        // The four thick lines, then the thirteen thin ones, all from 475 down.
        const NakreslenaStrana s = k.strana();
        // One ruling per entry of kStlpceC, all vertical from y 475 down to the chosen depth.
        ASSERT_EQ(s.ciary.size(), kStlpceC.size());
        std::vector<int> xs;
        for (const NakreslenaCiara& l : s.ciary) {
            xs.push_back(l.x1);
            EXPECT_EQ(l.x2, l.x1);
            EXPECT_EQ(l.y1, 475);
            EXPECT_EQ(l.y2, c.hlbka);
        }
        // The four thick x positions come first, then the thirteen thin ones from left to right.
        const std::vector<int> poradie = {50,  794,  1390, 2317, 150,  288,  426,  495, 565,
                                          860, 998, 1124, 1261, 1546, 1614, 1681, 1922};
        EXPECT_EQ(xs, poradie);
        for (size_t i = 0; i < s.ciary.size(); ++i) EXPECT_EQ(s.ciary[i].sirka, i < 4 ? 6 : 1);
    }
}

}  // namespace

namespace {

// The headings of the header, old and new form, in the preview and on
// printers: none comes within kOdstup of a rule beside it.
TEST(FormC, HeadingsKeepClearOfTheirRules) {
    for (double mierka : {1.0, 0.41, 2.0})
        for (bool povodne : {false, true}) {
            Kreslenie k(mierka);
            k.blank(6);
            k.ctx().nastavenia.nast_povodne_tlacivo = povodne;
            hlavicka_tabulky_C(k.ctx(), k.s, k.p);
            def_zvisle_ciary_C(k.ctx(), k.s, k.p);
            const NakreslenaStrana s = k.strana();
            // kOdstup is converted to device units at this scale and reduced by one. Any text
            // closer than that to a neighbouring rule is listed, so the list must be empty.
            const QStringList pri_ciarach = texty_pri_ciarach(s, na_zariadenie(kOdstup, mierka) - 1);
            EXPECT_TRUE(pri_ciarach.isEmpty()) << mierka << " " << povodne << "\n"
                                               << pri_ciarach.join(u'\n').toStdString();
        }
}

}  // namespace
