// A page of the compiled statement on form E, drawn on a listing device at
// scale 1 (device pixels are sheet units, the form's left edge at 0 unless a
// test moves it), from statements written row by row.
#include "printing/form_e_page.h"
#include "printing/statement_page.h"

#include "document/print_support.h"
#include "kreslenie.h"
#include "support/statement_grid.h"

#include <gtest/gtest.h>

namespace {

// A fixed-pitch print font of form E: 14 device pixels a character at scale 1.
void pismo_e(AppContext& ctx) {
    ctx.pismo.tlac_pismo_nazov = QStringLiteral("Courier New");
    ctx.pismo.tlac_pismo_kod = 238;
    ctx.pismo.tlac_pismo_sirka_e = 66;
    ctx.pismo.tlac_pismo_vyska_e = 9;
    ctx.pismo.tlac_pismo_hrubka_e = 500;
    ctx.program.vykaz_tlacivo_e = -1;
}

// Sheet y of table line n.
int y(int n) { return 450 + 49 * n; }

QStringList bunky(std::initializer_list<const char*> t) {
    QStringList l;
    for (const char* c : t) l << QString::fromUtf8(c);
    return l;
}

struct Strana {
    Strana() { pismo_e(k.ctx()); }
    AppContext& ctx() { return k.ctx(); }
    // Rows od to po of the statement as page `strana` of `pocet`.
    bool kresli(int od, int po, int strana = 1, int pocet = 1) {
        k.p.zostava = z.na_tlac();
        k.s.riadok_od = od;
        k.s.riadok_do = po;
        k.s.aktualna_strana = static_cast<int16_t>(strana);
        k.s.pocet_stran = static_cast<int16_t>(pocet);
        k.dc.vymaz_zaznam();
        return tlac_E_LV_tlacivo(ctx(), k.s, k.p);
    }
    bool kresli_vsetko() { return kresli(4, z.posledny()); }
    NakreslenaStrana strana() const { return k.strana(); }
    // The texts of table line n, in drawing order.
    std::vector<NakreslenyText> riadok(int n) const {
        std::vector<NakreslenyText> v;
        for (const NakreslenyText& t : strana().texty)
            if (t.y == y(n)) v.push_back(t);
        return v;
    }
    // The vertical rulings of the body (from y 475 down).
    std::vector<NakreslenaCiara> telo() const {
        std::vector<NakreslenaCiara> v;
        for (const NakreslenaCiara& c : strana().ciary)
            if (c.y1 == 475 && c.x1 == c.x2 && c.y2 != 475) v.push_back(c);
        return v;
    }
    QStringList spravy() const { return k.t.spravy.texty(); }

    Kreslenie k;
    RucnaZostava z{true};
};

// `zaznamov` records under one heading, from row 7, then the closing line
// and the totals.
void zaznamy(RucnaZostava& z, int zaznamov) {
    z.nadpis(QStringLiteral("Stav podľa registra C KN"));
    for (int i = 0; i < zaznamov; ++i) z.zaznam({QStringLiteral("12"), QString(), QString::number(100 + i)});
    z.koniec_zaznamov({});
}

TEST(FormEPage, RulingsEndByTheSettingAndThePage) {
    struct Pripad {
        const char* nazov;
        int16_t ukoncenie;
        int riadkov;  // grid rows on the page
        int strana, pocet;
        int pozn_riadky;
        bool poznamky_zlava;
        int legenda;
        int koniec;
    };
    const Pripad pripady[] = {
        {"before the last page, 36 rows", 2, 36, 1, 2, 0, true, 0, 2304},
        {"before the last page, 37 rows", 2, 37, 1, 2, 0, true, 0, 2353},
        {"before the last page, always to the bottom", 1, 20, 1, 2, 0, true, 0, 2310},
        // 540 + 49 x 20 = 1520, less 4 note lines and the empty line above
        // them, less the legend's 4 lines and 55.
        {"notes from the left, legend", 2, 20, 1, 1, 3, true, 4, 1024},
        {"notes indented", 2, 20, 1, 1, 3, false, 4, 1024 + 49},
        {"neither notes nor legend", 2, 20, 1, 1, 0, true, 0, 1520},
        {"too many notes", 2, 20, 1, 1, 30, true, 4, 490},
        {"through notes and legend", 3, 20, 1, 1, 3, true, 4, 1520},
        {"always to the bottom", 1, 20, 1, 1, 3, true, 4, 2310},
    };
    for (const Pripad& c : pripady) {
        Strana t;
        zaznamy(t.z, 40);
        t.z.znacky.vykaz_legenda_pocet = c.legenda;
        t.ctx().nastavenia.nast_tlac_ukoncenie = c.ukoncenie;
        t.ctx().nastavenia.nast_tlac_poznamky = c.poznamky_zlava;
        t.ctx().vykaz.pozn_riadky_e = c.pozn_riadky;
        ASSERT_TRUE(t.kresli(4, 3 + c.riadkov, c.strana, c.pocet)) << c.nazov;
        EXPECT_EQ(t.k.s.tlac_ciary_dole, c.koniec) << c.nazov;
        const std::vector<NakreslenaCiara> telo = t.telo();
        ASSERT_EQ(telo.size(), 19u) << c.nazov;
        for (const NakreslenaCiara& l : telo) EXPECT_EQ(l.y2, c.koniec) << c.nazov;
        EXPECT_EQ(t.k.s.tlac_riadok, 0);
    }
}

TEST(FormEPage, APageWithoutRowsHasHeaderAndNumberOnly) {
    Strana t;
    zaznamy(t.z, 3);
    t.k.s.tlac_ciary_dole = 1234;
    ASSERT_TRUE(t.kresli(9, 8, 2, 2));
    EXPECT_TRUE(t.telo().empty());
    EXPECT_EQ(t.strana().ciary.size(), 26u);
    EXPECT_NE(t.strana().text(QStringLiteral("2")), nullptr);
    EXPECT_EQ(t.k.s.tlac_ciary_dole, 1234);
    EXPECT_TRUE(t.spravy().isEmpty());
}

TEST(FormEPage, PageNumbers) {
    struct Pripad {
        int16_t kedy, format;
        int strana, pocet;
        const char* text;  // null: none
    };
    const Pripad pripady[] = {
        {2, 2, 3, 12, "3 / 12"}, {1, 1, 1, 1, "1"}, {2, 1, 1, 1, nullptr}, {3, 2, 3, 12, nullptr},
    };
    for (const Pripad& c : pripady) {
        Strana t;
        zaznamy(t.z, 1);
        t.ctx().nastavenia.nast_tlac_cisla_strany = c.kedy;
        t.ctx().nastavenia.nast_tlac_cisla_format = c.format;
        ASSERT_TRUE(t.kresli(4, 6, c.strana, c.pocet));
        const NakreslenaStrana strana = t.strana();
        const NakreslenyText* cislo = nullptr;
        for (const NakreslenyText& n : strana.texty)
            if (n.x == 3050 && n.y == 54) cislo = &n;
        if (!c.text) {
            EXPECT_EQ(cislo, nullptr) << c.kedy << " " << c.strana << "/" << c.pocet;
            continue;
        }
        ASSERT_NE(cislo, nullptr) << c.text;
        EXPECT_EQ(cislo->text, QString::fromUtf8(c.text));
        EXPECT_EQ(cislo->pismo, QStringLiteral("Arial"));
        EXPECT_EQ(cislo->vyska, vyska_fontu(9, 1.0));
        EXPECT_EQ(cislo->hrubka, 500);
    }
}

TEST(FormEPage, RecordColumnsArePaddedUnderTheirHeadings) {
    Strana t;
    t.z.nadpis(QStringLiteral("Stav podľa registra C KN"));
    const QStringList cele = bunky({"12", "123", "1234/567", "1234/5", "45/1", "1", "2345", "orná pôda", "3", "20/1",
                                    "120", "21", "130", "1234/5678901", "12", "345", "zastavané plochy",
                                    "Novák Ján"});
    const int r = t.z.riadok(cele);
    t.z.riadok(bunky({"1234567", "11", "7"}));
    t.z.riadok(bunky({"", "", "", "", "", "", "", "zastav. plocha", "", "", "", "", "", "", "", "", "zastavaná ploch"}));
    t.z.koniec_zaznamov({});
    ASSERT_EQ(r, 7);
    ASSERT_TRUE(t.kresli_vsetko());
    struct Stlpec {
        int x;
        const char* text;
    };
    // Column 1 is drawn before column 0.
    const Stlpec ocakavane[] = {
        {130, "   123"},        {10, "    12"},     {250, " 1234/567"},     {420, "      1234/5"},
        {645, "     45/1"},     {815, "   1"},      {900, "2345"},          {985, "   orná pôda"},
        {1256, "   3"},         {1340, "     20/1"}, {1510, "     120"},   {1665, "          21"},
        {1890, "     130"},     {2040, " 1234/5678901"}, {2278, "  12"},  {2358, " 345"},
        {2438, "zastavané plochy"}, {2723, "        Novák Ján"},
    };
    // Rows 4 (empty), 5 heading, 6 empty, 7 to 9 the records.
    const std::vector<NakreslenyText> cely = t.riadok(4);
    ASSERT_EQ(cely.size(), 18u);
    for (size_t c = 0; c < 18; ++c) {
        EXPECT_EQ(cely[c].x, ocakavane[c].x) << c;
        EXPECT_EQ(cely[c].text, QString::fromUtf8(ocakavane[c].text)) << c;
        EXPECT_EQ(cely[c].pismo, QStringLiteral("Courier New")) << c;
        EXPECT_EQ(cely[c].vyska, vyska_fontu(9, 1.0)) << c;
        EXPECT_EQ(cely[c].pozadie, TRANSPARENT) << c;
    }
    // An entry number of 7 characters: neither it nor the ownership sheet.
    const std::vector<NakreslenyText> dlhy = t.riadok(5);
    ASSERT_EQ(dlhy.size(), 16u);
    EXPECT_EQ(dlhy[0].x, 250);
    EXPECT_EQ(dlhy[0].text, QStringLiteral("        7"));
    // A land type one character short of its field gets one blank in front,
    // off the rule on its left.
    const std::vector<NakreslenyText> druh = t.riadok(6);
    ASSERT_EQ(druh.size(), 18u);
    EXPECT_EQ(druh[7].text, QStringLiteral(" zastav. plocha"));
    EXPECT_EQ(druh[16].text, QStringLiteral(" zastavaná ploch"));
    EXPECT_EQ(druh[17].text, QString(13, u' '));
    EXPECT_TRUE(t.spravy().isEmpty());
}

TEST(FormEPage, RightAlignedValuesKeepTheirColumnsGapFromTheRuleOnTheirRight) {
    // A print font of 17 pixels a character. The hectares "   1" (column 5,
    // its fields from 815, 10 right of the rule at 805) and the area "2345"
    // (column 6, from 900, 10 right of 890) would end at 883 and 968, 7 short
    // of the rules at 890 and 975: each ends 10 short of its rule instead.
    Strana t;
    t.ctx().pismo.tlac_pismo_sirka_e = 82;
    t.z.nadpis(QStringLiteral("Stav podľa registra C KN"));
    t.z.riadok(bunky({"12", "123", "1234/567", "", "", "1", "2345", "", "", "", "", "21"}));
    t.z.koniec_zaznamov({});
    ASSERT_TRUE(t.kresli_vsetko());
    const std::vector<NakreslenyText> r = t.riadok(4);
    ASSERT_EQ(r.size(), 18u);
    EXPECT_EQ(r[5].text, QStringLiteral("   1"));
    EXPECT_EQ(r[5].sirka, 4 * 17);
    EXPECT_EQ(r[5].x, 890 - 10 - 4 * 17);
    EXPECT_EQ(r[6].text, QStringLiteral("2345"));
    EXPECT_EQ(r[6].x, 975 - 10 - 4 * 17);
    // A field that ends farther from its rule stays at its place (column
    // 11: 12 characters from 1665 end at 1869, 11 short of the rule at 1880).
    EXPECT_EQ(r[11].text, QStringLiteral("          21"));
    EXPECT_EQ(r[11].x, 1665);
}

TEST(FormEPage, BlockHeadings) {
    struct Pripad {
        const char* stlpec0;
        const char* text;
        int x_stred;
        bool bremeno;
    };
    const Pripad pripady[] = {
        {"Stav podľa registra C KN", "Stav podľa registra C KN", 1360, false},
        {"Stav podľa schváleného rozdeľovacieho plánu PPÚ a registra C KN",
         "Stav podľa schváleného rozdeľovacieho plánu PPÚ a registra C KN", 950, false},
        {"Stav právny je totožný s registrom C KN", "Stav právny je totožný s registrom C KN", 1195, false},
        {"Stav právny je totožný s registrom C KN - VB", "Stav právny je totožný s registrom C KN", 1195, true},
        {"Stav právny", "Stav právny", 1500, false},
        {"Stav právny VB", "Stav právny", 1500, true},
        // Not a heading the compilation writes: it stays at the left.
        {"Stav iný", "Stav iný", 10, false},
    };
    for (const Pripad& c : pripady) {
        for (bool vlavo : {true, false}) {
            for (int16_t vecne : {int16_t(0), int16_t(1)}) {
                Strana t;
                t.ctx().nastavenia.nast_tlac_napisy = vlavo;
                t.ctx().nastavenia.nast_vecne_bremeno = vecne;
                t.z.nadpis(QString::fromUtf8(c.stlpec0));
                ASSERT_TRUE(t.kresli_vsetko());
                const std::vector<NakreslenyText> r = t.riadok(2);
                ASSERT_EQ(r.size(), 1u) << c.stlpec0;
                EXPECT_EQ(r[0].text, QString::fromUtf8(c.text));
                EXPECT_EQ(r[0].x, vlavo ? 10 : c.x_stred) << c.stlpec0 << vlavo;
                EXPECT_EQ(r[0].pismo, QStringLiteral("Arial"));
                EXPECT_EQ(r[0].vyska, vyska_fontu(10, 1.0));
                EXPECT_EQ(r[0].hrubka, 700);
                EXPECT_EQ(r[0].pozadie, OPAQUE);
                const NakreslenaStrana strana = t.strana();
                const NakreslenyText* popis = strana.text(QStringLiteral("Vyčíslenie rozsahu vecného bremena"));
                ASSERT_EQ(popis != nullptr, c.bremeno && vecne == 1) << c.stlpec0 << vecne;
                if (popis) {
                    EXPECT_EQ(popis->x, 1350);
                    EXPECT_EQ(popis->y, y(3));
                    EXPECT_EQ(popis->vyska, vyska_fontu(7, 1.0));
                    EXPECT_EQ(popis->hrubka, 700);
                }
            }
        }
    }
}

TEST(FormEPage, EasementLeavesThePartColumnsEmptyUntilTheNextHeading) {
    const QStringList zaznam = bunky({"44", "", "45", "", "300", "orná pôda", "2", "45/2", "30", "46", "10"});
    struct Pripad {
        const char* nazov;
        int od;                   // first grid row of the page
        bool dalsi_rovnaky;       // the second heading is an easement one too
        int16_t vecne;            // nast_vecne_bremeno
        std::vector<bool> diel;   // columns 9 and 10 drawn on the two record lines
    };
    // Rows: 5 easement heading, 6 empty, 7 record, 8 heading, 9 empty, 10 record.
    const Pripad pripady[] = {
        {"another kind of heading clears it", 4, false, 1, {false, true}},
        {"without the caption too", 4, false, 0, {false, true}},
        {"a second easement heading keeps it", 4, true, 1, {false, false}},
        {"a page beginning inside the block prints them", 7, false, 1, {true, true}},
    };
    for (const Pripad& c : pripady) {
        Strana t;
        t.ctx().nastavenia.nast_vecne_bremeno = c.vecne;
        t.z.nadpis(QStringLiteral("Stav právny VB"));
        const int prvy = t.z.zaznam(zaznam);
        t.z.nadpis(c.dalsi_rovnaky ? QStringLiteral("Stav právny je totožný s registrom C KN - VB")
                                   : QStringLiteral("Stav právny"));
        const int druhy = t.z.zaznam(zaznam);
        t.z.koniec_zaznamov({});
        ASSERT_TRUE(t.kresli(c.od, t.z.posledny()));
        int i = 0;
        for (int r : {prvy, druhy}) {
            bool s9 = false, s10 = false, s11 = false;
            for (const NakreslenyText& n : t.riadok(r - c.od + 1)) {
                s9 = s9 || (n.x == 1340 && n.text == QStringLiteral("     45/2"));
                s10 = s10 || (n.x == 1510 && n.text == QStringLiteral("      30"));
                s11 = s11 || n.x == 1665;
            }
            EXPECT_EQ(s9, c.diel[i]) << c.nazov << " row " << r;
            EXPECT_EQ(s10, c.diel[i]) << c.nazov << " row " << r;
            EXPECT_TRUE(s11) << c.nazov;
            ++i;
        }
    }
}

TEST(FormEPage, EveryKindOfRow) {
    Strana t;
    vzorova_zostava(t.z);
    t.k.s.posun_x = 40;
    ASSERT_TRUE(t.kresli_vsetko());
    EXPECT_TRUE(t.spravy().isEmpty()) << t.spravy().join(u'\n').toStdString();
    const Grid& g = t.z.grid;
    const auto riadok_s = [&](const QString& stlpec0) {
        for (int r = 4; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 0) == stlpec0) return t.riadok(r - 3);
        ADD_FAILURE() << stlpec0.toStdString();
        return std::vector<NakreslenyText>{};
    };
    // Every x below is from the form's left edge at 40.

    // The territory of origin: its text alone, on white.
    const std::vector<NakreslenyText> povod = riadok_s(QStringLiteral("Pôvodné kat.úz. : Dúbravka"));
    ASSERT_EQ(povod.size(), 1u);
    EXPECT_EQ(povod[0].x, 50);
    EXPECT_EQ(povod[0].pozadie, OPAQUE);

    // "LV" rows on white at x 7, then the values from column 5 on, transparent.
    const std::vector<NakreslenyText> lv = riadok_s(QStringLiteral("LV pred THM"));
    ASSERT_EQ(lv.size(), 14u);
    EXPECT_EQ(lv[0].x, 47);
    EXPECT_EQ(lv[0].pozadie, OPAQUE);
    EXPECT_EQ(lv[1].x, 855);
    EXPECT_EQ(lv[1].pozadie, TRANSPARENT);

    const std::vector<NakreslenyText> dom = riadok_s(QStringLiteral("len dom"));
    ASSERT_EQ(dom.size(), 14u);
    EXPECT_EQ(dom[0].x, 47);
    EXPECT_EQ(dom[0].pozadie, TRANSPARENT);
    EXPECT_EQ(dom[9].text, QString(10, u' ') + QStringLiteral("701"));

    // Totals: the caption, then columns 2 to 17.
    const std::vector<NakreslenyText> spolu = riadok_s(QStringLiteral("Spolu  :"));
    ASSERT_EQ(spolu.size(), 17u);
    EXPECT_EQ(spolu[0].x, 50);
    EXPECT_EQ(spolu[1].x, 290);

    // The separator is a dotted line across the form; its row has no text.
    int oddelovac = 0;
    for (int r = 4; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 0) == QStringLiteral("--------")) oddelovac = r - 3;
    ASSERT_GT(oddelovac, 0);
    EXPECT_TRUE(t.riadok(oddelovac).empty());
    int bodkovanych = 0;
    bool bodkovana = false;
    for (const NakreslenaCiara& l : t.strana().ciary) {
        if (l.styl != PS_DOT) continue;
        ++bodkovanych;
        bodkovana = bodkovana || l == NakreslenaCiara{46, y(oddelovac) + 25, 3210, y(oddelovac) + 25, PS_DOT, 1};
    }
    EXPECT_TRUE(bodkovana);
    // Both closing lines of the records are drawn dotted too.
    EXPECT_EQ(bodkovanych, 3);

    // Notes on white from x 10; an indented note's continuation from its
    // 11th character at x 180.
    const std::vector<NakreslenyText> pozn = riadok_s(QStringLiteral("Poznámky:"));
    ASSERT_EQ(pozn.size(), 1u);
    EXPECT_EQ(pozn[0].x, 50);
    EXPECT_EQ(pozn[0].pozadie, OPAQUE);
    const std::vector<NakreslenyText> pokracovanie =
        riadok_s(QString(10, u' ') + QStringLiteral("pokračovanie odsadenej poznámky"));
    ASSERT_EQ(pokracovanie.size(), 1u);
    EXPECT_EQ(pokracovanie[0].x, 220);
    EXPECT_EQ(pokracovanie[0].text, QStringLiteral("pokračovanie odsadenej poznámky"));
    EXPECT_EQ(pokracovanie[0].pozadie, OPAQUE);

    // The legend: captions at x 10, codes and their texts at x 410.
    const std::vector<NakreslenyText> legenda = riadok_s(QStringLiteral("Legenda: "));
    ASSERT_EQ(legenda.size(), 1u);
    EXPECT_EQ(legenda[0].x, 50);
    const std::vector<NakreslenyText> vyuzitie = riadok_s(QStringLiteral("Kód spôsobu využívania  5     - záhrada"));
    ASSERT_EQ(vyuzitie.size(), 2u);
    EXPECT_EQ(vyuzitie[0].text, QStringLiteral("Kód spôsobu využívania"));
    EXPECT_EQ(vyuzitie[1].x, 450);
    EXPECT_EQ(vyuzitie[1].text, QStringLiteral("5     - záhrada"));
    EXPECT_EQ(vyuzitie[1].pozadie, OPAQUE);
    const std::vector<NakreslenyText> kod = riadok_s(QStringLiteral("15    - orná pôda"));
    ASSERT_EQ(kod.size(), 1u);
    EXPECT_EQ(kod[0].x, 450);
    const std::vector<NakreslenyText> stavba = riadok_s(QStringLiteral("Kód druhu stavby  8  - rodinný dom"));
    ASSERT_EQ(stavba.size(), 2u);
    EXPECT_EQ(stavba[1].text, QStringLiteral("8  - rodinný dom"));
}

TEST(FormEPage, LegendLinesLoseTheirTrailingBlanks) {
    Strana t;
    zaznamy(t.z, 1);
    t.z.legenda({QStringLiteral("15    - orná pôda    ")});
    ASSERT_TRUE(t.kresli_vsetko());
    const std::vector<NakreslenyText> r = t.riadok(t.z.posledny() - 3);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].text, QStringLiteral("15    - orná pôda"));
}

TEST(FormEPage, FontsAreReleasedAndNothingOfTheStatementChanges) {
    Strana t;
    vzorova_zostava(t.z);
    const HGdi pismo = t.k.dc.font();
    const HGdi pero = t.k.dc.pero();
    t.z.grid.setRow(5);
    t.z.grid.setCol(2);
    ASSERT_TRUE(t.kresli_vsetko());
    EXPECT_EQ(t.k.dc.font(), pismo);
    EXPECT_EQ(t.k.dc.pero(), pero);
    EXPECT_EQ(t.z.grid.Row(), 5);
    EXPECT_EQ(t.z.grid.Col(), 2);
}

// ---- Statement type 7 ----

void oznac(Statement& v, std::initializer_list<const char*> parcely) {
    for (const char* p : parcely) {
        KnRiadok r;
        r.kn_parcela_nov = QString::fromUtf8(p);
        r.kn_v_pravnom_stave = true;
        v.kn.pridaj(r);
    }
}

struct Typ7 : Strana {
    // A legal-state block from row 4 to `koniec` (records) and `sucet`.
    Typ7(int koniec, int sucet, std::initializer_list<const char*> oznacene) {
        ctx().vykaz.vykaz_typ = 7;
        oznac(ctx().vykaz, oznacene);
        z.znacky.ps_blok_zaciatok = 4;
        z.znacky.ps_blok_koniec = koniec;
        z.znacky.ps_blok_sucet = sucet;
        zaznamy(z, 3);
    }
    std::vector<NakreslenyText> zvisle() const {
        std::vector<NakreslenyText> v;
        for (const NakreslenyText& n : strana().texty)
            if (n.natocenie == 2700) v.push_back(n);
        return v;
    }
};

TEST(FormEPage, ParcelListOfTypeSeven) {
    // "12/1-2, 13/3" is 12 characters of 14 pixels: 168 long.
    struct Pripad {
        const char* nazov;
        int koniec, sucet;
        int strana;
        int posun;
        std::vector<std::pair<int, QString>> texty;  // x and text
        int y;
    };
    const QString zoznam = QStringLiteral("12/1-2, 13/3");
    const Pripad pripady[] = {
        // Block of 10 rows: the middle of the list at 660 + 5 x 50.
        {"page 1, room for the list", 14, 20, 1, 0, {{1430, zoznam}}, 910 - 84},
        {"the form's left edge moves it", 14, 20, 1, 40, {{1470, zoznam}}, 910 - 84},
        // No room: split at the first blank from 40 % (character 5) on.
        {"page 1, split", 14, 5, 1, 0, {{1460, QStringLiteral("12/1-2, ")}, {1400, QStringLiteral("13/3")}}, 910 - 84},
        // A short block: the list starts at the block's top.
        {"page 1, never above the top", 5, 60, 1, 0, {{1430, zoznam}}, 660},
        // A block longer than a page counts 34 rows.
        {"page 1 of a long block", 44, 60, 1, 0, {{1430, zoznam}}, 660 + 17 * 50 - 84},
        {"page 2 past the block", 14, 20, 2, 0, {}, 0},
        // Page 2: 20 rows of the block left.
        {"page 2 inside the block", 74, 120, 2, 0, {{1430, zoznam}}, 560 + 10 * 50 - 84},
    };
    for (const Pripad& c : pripady) {
        Typ7 t(c.koniec, c.sucet, {"12/1", "12/2", "13/3"});
        t.k.s.posun_x = static_cast<int16_t>(c.posun);
        ASSERT_TRUE(t.kresli(4, 8, c.strana, 3)) << c.nazov;
        EXPECT_EQ(t.k.s.zvisly_retazec, zoznam);
        const std::vector<NakreslenyText> v = t.zvisle();
        ASSERT_EQ(v.size(), c.texty.size()) << c.nazov;
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_EQ(v[i].x, c.texty[i].first) << c.nazov;
            EXPECT_EQ(v[i].text, c.texty[i].second) << c.nazov;
            EXPECT_EQ(v[i].y, c.y) << c.nazov;
            EXPECT_EQ(v[i].pismo, QStringLiteral("Courier New"));
            EXPECT_EQ(v[i].vyska, vyska_fontu(9, 1.0));
            EXPECT_EQ(v[i].hrubka, 500);
        }
        EXPECT_TRUE(t.spravy().isEmpty());
    }
}

// ---- Failures ----

// A device whose text measuring fails as a printer that stopped answering.
class NereagujuciDc : public RecordingDc {
protected:
    QSize rozmer_textu(const QString& t) override {
        if (t.contains(QStringLiteral("150"))) throw rt::RuntimeError(482);
        return RecordingDc::rozmer_textu(t);
    }
};

TEST(FormEPage, FailuresEndThePageWithAMessage) {
    {
        // A parcel number past 16 bits in the list of a type-7 statement.
        Typ7 t(14, 20, {"12/1", "40000"});
        const QStringList pred = [&] {
            QStringList l;
            for (int r = 0; r < t.z.grid.Rows(); ++r)
                for (int c = 0; c < t.z.grid.Cols(); ++c) l << t.z.grid.TextMatrix(r, c);
            return l;
        }();
        const HGdi pismo = t.k.dc.font();
        const int parciel = t.ctx().vykaz.kn.pocet();
        EXPECT_FALSE(t.kresli(4, 8));
        EXPECT_EQ(t.spravy(), QStringList{QStringLiteral("Stav KN (LV E) - Chyba č. :6")});
        ASSERT_EQ(t.k.t.spravy.spravy().size(), 1u);
        EXPECT_EQ(t.k.t.spravy.spravy()[0].titulok, QStringLiteral("Správa"));
        EXPECT_EQ(t.k.t.spravy.spravy()[0].ikona, Ikona::Kriticka);
        EXPECT_EQ(t.k.dc.font(), pismo);
        // The rows stay drawn; the grid and the statement are as they were.
        EXPECT_EQ(t.riadok(4).size(), 18u);
        QStringList po;
        for (int r = 0; r < t.z.grid.Rows(); ++r)
            for (int c = 0; c < t.z.grid.Cols(); ++c) po << t.z.grid.TextMatrix(r, c);
        EXPECT_EQ(po, pred);
        ASSERT_EQ(t.ctx().vykaz.kn.pocet(), parciel);
        EXPECT_EQ(t.ctx().vykaz.kn[parciel].kn_parcela_nov, QStringLiteral("40000"));
    }
    {
        // Rows past the grid's end.
        Strana t;
        zaznamy(t.z, 2);
        EXPECT_FALSE(t.kresli(4, 40));
        EXPECT_EQ(t.spravy(), QStringList{QStringLiteral("Stav KN (LV E) - Chyba č. :381")});
    }
    {
        Strana t;
        zaznamy(t.z, 60);
        NereagujuciDc dc;
        dc.zapni_zaznam();
        t.ctx().tlac.tlac_hdc = &dc;
        t.k.p.zostava = t.z.na_tlac();
        t.k.s.riadok_od = 4;
        t.k.s.riadok_do = 60;
        t.k.s.aktualna_strana = 1;
        t.k.s.pocet_stran = 2;
        const HGdi pred = dc.font();
        EXPECT_FALSE(tlac_E_LV_tlacivo(t.ctx(), t.k.s, t.k.p));
        EXPECT_EQ(t.spravy(), QStringList{QStringLiteral("Tlačiareň nereaguje !")});
        EXPECT_EQ(dc.font(), pred);
        const NakreslenaStrana s = precitaj_stranu(dc.zaznam());
        EXPECT_NE(s.text(QStringLiteral("      149")), nullptr);
    }
}

TEST(FormEPage, EveryPageOfTheLargestStatement) {
    Strana t;
    velka_zostava(t.z);
    t.k.dc.zapni_zaznam(false);
    const ZostavaNaTlac z = t.z.na_tlac();
    ASSERT_GT(z.strana_pocet, 300);
    t.z.zapis_strany(t.ctx());
    t.ctx().vykaz.pozn_riadky_e = 200;
    t.k.p.zostava = z;
    t.k.s.pocet_stran = static_cast<int16_t>(z.strana_pocet);
    for (int p = 1; p <= z.strana_pocet; ++p) {
        t.k.s.aktualna_strana = static_cast<int16_t>(p);
        t.k.s.riadok_od = t.ctx().vykaz.strana_zac_e[p];
        t.k.s.riadok_do = std::min<int>(t.ctx().vykaz.strana_zac_e[p + 1] - 1, z.zostava_posledny_riadok);
        ASSERT_TRUE(tlac_E_LV_tlacivo(t.ctx(), t.k.s, t.k.p)) << p;
        EXPECT_EQ(t.k.s.tlac_ciary_dole, p < z.strana_pocet ? 2304 : 490) << p;
    }
    EXPECT_TRUE(t.spravy().isEmpty());
}

}  // namespace
