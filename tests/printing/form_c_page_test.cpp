// A page of the compiled statement on form C, drawn on a listing device at
// scale 1 (device pixels are sheet units), from statements written row by
// row.
#include "printing/form_c_page.h"
#include "printing/statement_page.h"

#include "document/print_support.h"
#include "kreslenie.h"
#include "support/statement_grid.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The default print font of the table of print fonts (fixed pitch).
void pismo_c(AppContext& ctx) {
    ctx.pismo.tlac_pismo_nazov = QStringLiteral("Courier New");
    ctx.pismo.tlac_pismo_kod = 238;
    ctx.pismo.tlac_pismo_sirka_c = 66;
    ctx.pismo.tlac_pismo_vyska_c = 10;
    ctx.pismo.tlac_pismo_hrubka_c = 550;
}

// Sheet y of table line n.
int y(int n) { return 469 + 50 * n; }

QStringList bunky(std::initializer_list<const char*> t) {
    QStringList l;
    for (const char* c : t) l << QString::fromUtf8(c);
    return l;
}

struct Strana {
    Strana() { pismo_c(k.ctx()); }
    AppContext& ctx() { return k.ctx(); }
    // Rows od to po of the statement as page `strana` of `pocet`.
    bool kresli(int od, int po, int strana = 1, int pocet = 1) {
        k.p.zostava = z.na_tlac();
        k.s.riadok_od = od;
        k.s.riadok_do = po;
        k.s.aktualna_strana = static_cast<int16_t>(strana);
        k.s.pocet_stran = static_cast<int16_t>(pocet);
        k.dc.vymaz_zaznam();
        return tlac_C_LV_tlacivo(ctx(), k.s, k.p);
    }
    bool kresli_vsetko() { return kresli(4, z.posledny()); }
    NakreslenaStrana strana() const { return k.strana(); }
    // The texts of table line n, left to right as drawn.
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
    RucnaZostava z;
};

// ---- The list of the parcels of the legal arrangement ----

void oznac(Statement& v, std::initializer_list<const char*> parcely, bool v_pravnom = true) {
    for (const char* p : parcely) {
        KnRiadok r;
        r.kn_parcela_nov = QString::fromUtf8(p);
        r.kn_v_pravnom_stave = v_pravnom;
        v.kn.pridaj(r);
    }
}

TEST(ParcelList, CompressesTheMarkedParcelsInOrder) {
    struct Pripad {
        std::initializer_list<const char*> oznacene;
        const char* zoznam;
    };
    const Pripad pripady[] = {
        {{"105", "100/3", "100/1", "107/5", "100/2", "100/4", "107/2", "200", "107/6"}, "100/1-4, 105, 107/2,5,6, 200"},
        {{"12/1", "12/2"}, "12/1,2"},
        {{"12/1", "12/2", "13/3"}, "12/1-2, 13/3"},
        {{"33", "34", "35"}, "33, 34, 35"},
        {{"240/7"}, "240/7"},
        {{}, "0"},
        // A sub-number is read from at most three characters, a number from
        // its leading digits.
        {{"7/1234", "8a", "x"}, "0, 7/123, 8"},
        {{"5/1", "5/2", "5/3", "5/5", "5/6", "5/7"}, "5/1-3,5-7"},
    };
    for (const Pripad& c : pripady) {
        Statement v;
        oznac(v, c.oznacene);
        // Rows not marked are left out.
        oznac(v, {"999", "100/5"}, false);
        EXPECT_EQ(zvisly_text(v), QString::fromUtf8(c.zoznam)) << c.zoznam;
    }
}

TEST(ParcelList, ParcelsPastItsLimitsRaiseErrors) {
    struct Pripad {
        const char* parcela;
        int pocet;
        int chyba;
    };
    for (const Pripad& c : {Pripad{"40000", 1, rt::kChybaPretecenie}, Pripad{"32767/5", 1, 0},
                            Pripad{"1", 500, 0}, Pripad{"1", 501, rt::kChybaIndex}}) {
        Statement v;
        for (int i = 0; i < c.pocet; ++i) oznac(v, {c.parcela});
        int chyba = 0;
        try {
            zvisly_text(v);
        } catch (const rt::RuntimeError& e) {
            chyba = e.cislo();
        }
        EXPECT_EQ(chyba, c.chyba) << c.parcela << " x " << c.pocet;
    }
}

// ---- The page ----

// A statement of `zaznamov` records under one heading, from row 7, then the
// closing line and the totals.
void zaznamy(RucnaZostava& z, int zaznamov) {
    z.nadpis(QStringLiteral("Stav podľa registra C KN"));
    for (int i = 0; i < zaznamov; ++i) z.zaznam({QStringLiteral("12"), QString(), QString::number(100 + i)});
    z.koniec_zaznamov({});
}

TEST(FormCPage, RulingsEndByTheSettingAndThePage) {
    struct Pripad {
        const char* nazov;
        int16_t ukoncenie;
        int strana, pocet;
        int pozn_riadky;
        bool poznamky_zlava;
        int legenda;
        int koniec;
    };
    // 20 grid rows on the page: 542 + 50 x 20 = 1542 before notes and legend.
    const Pripad pripady[] = {
        {"notes indented, legend", 2, 1, 1, 3, false, 4, 1542 - 150 - 50 - 200 - 50},
        {"notes from the left keep a line more", 2, 1, 1, 3, true, 4, 1542 - 200 - 50 - 200 - 50},
        {"neither notes nor legend", 2, 1, 1, 0, true, 0, 1542},
        {"too many notes", 2, 1, 1, 40, false, 4, 490},
        {"through notes and legend", 3, 1, 1, 3, false, 4, 1542},
        {"any other value rules through", 7, 1, 1, 3, false, 4, 1542},
        {"always to the bottom", 1, 1, 1, 3, false, 4, 3250},
        {"a page before the last", 2, 1, 2, 3, false, 4, 3250},
    };
    for (const Pripad& c : pripady) {
        Strana t;
        zaznamy(t.z, 18);
        t.z.znacky.vykaz_legenda_pocet = c.legenda;
        t.ctx().nastavenia.nast_tlac_ukoncenie = c.ukoncenie;
        t.ctx().nastavenia.nast_tlac_poznamky = c.poznamky_zlava;
        t.ctx().vykaz.pozn_riadky_c = c.pozn_riadky;
        ASSERT_TRUE(t.kresli(4, 23, c.strana, c.pocet)) << c.nazov;
        EXPECT_EQ(t.k.s.tlac_ciary_dole, c.koniec) << c.nazov;
        const std::vector<NakreslenaCiara> telo = t.telo();
        ASSERT_EQ(telo.size(), 17u) << c.nazov;
        for (const NakreslenaCiara& l : telo) EXPECT_EQ(l.y2, c.koniec) << c.nazov;
        EXPECT_EQ(t.k.s.tlac_riadok, 0);
    }
}

TEST(FormCPage, APageWithoutRowsHasHeaderAndNumberOnly) {
    Strana t;
    zaznamy(t.z, 3);
    t.k.s.tlac_ciary_dole = 1234;
    ASSERT_TRUE(t.kresli(9, 8, 2, 2));
    EXPECT_TRUE(t.telo().empty());
    EXPECT_EQ(t.strana().ciary.size(), 24u);
    EXPECT_NE(t.strana().text(QStringLiteral("2")), nullptr);
    EXPECT_EQ(t.k.s.tlac_ciary_dole, 1234);
    EXPECT_TRUE(t.spravy().isEmpty());
}

TEST(FormCPage, PageNumbers) {
    struct Pripad {
        int16_t kedy, format;
        int strana, pocet;
        const char* text;  // null: none
    };
    const Pripad pripady[] = {
        {1, 1, 1, 1, "1"},     {1, 2, 3, 7, "3 / 7"}, {2, 2, 3, 7, "3 / 7"}, {2, 1, 1, 1, nullptr},
        {2, 1, 2, 2, "2"},     {3, 1, 3, 7, nullptr}, {3, 2, 1, 1, nullptr},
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
            if (n.x == 2200 && n.y == 48) cislo = &n;
        if (!c.text) {
            EXPECT_EQ(cislo, nullptr) << c.kedy << " " << c.strana << "/" << c.pocet;
            continue;
        }
        ASSERT_NE(cislo, nullptr) << c.text;
        EXPECT_EQ(cislo->text, QString::fromUtf8(c.text));
        EXPECT_EQ(cislo->pismo, QStringLiteral("Arial"));
        EXPECT_EQ(cislo->vyska, vyska_fontu(9, 1.0));
        EXPECT_EQ(cislo->hrubka, 400);
    }
}

TEST(FormCPage, RecordColumnsArePaddedUnderTheirHeadings) {
    Strana t;
    t.z.nadpis(QStringLiteral("Stav podľa registra C KN"));
    t.z.zaznam(bunky({"123", "10", "1234/567", "1", "2345", "orná pôda", "3", "20/1", "120", "21", "130",
                      "1234/5678901", "12", "345", "zastavané plochy", "Novák Ján"}));
    t.z.zaznam(bunky({"1234567", "11", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
    t.z.zaznam(bunky({"", "", "", "", "", "zastav. plocha", "", "", "", "", "", "", "", "", "trv.tráv.porast", ""}));
    t.z.koniec_zaznamov({});
    ASSERT_TRUE(t.kresli_vsetko());
    struct Stlpec {
        int x;
        const char* text;
    };
    // Fields of 14 pixels a character whose printed part would end nearer
    // the rule on their right than the column's fields start from the rule
    // on their left (x - left rule, at least kOdstup) stand that far left of
    // it (columns 2, 6, 9, 12 and 13; the blanks in front may reach over the
    // rule on the left), but not past the room's left end (column 4); the
    // parcel number longer than its field is narrowed into its column from
    // the rule on its left (column 11).
    const Stlpec ocakavane[] = {
        {57, "   123"},     {156, "       10"},  {426 - (295 - 288) - 9 * 14, " 1234/567"}, {432, "   1"},
        {495 + 6, "2345"}, {572, "   orná pôda"}, {860 - 6 - 4 * 14, "   3"}, {866, "     20/1"},
        {1005, "     120"}, {1261 - 6 - 9 * 14, "       21"}, {1268, "     130"}, {1390 + 6, "1234/5678901"},
        {1614 - (1554 - 1546) - 4 * 14, "  12"}, {1681 - 6 - 4 * 14, " 345"}, {1688, "zastavané plochy"},
        {1930, "        Novák Ján"},
    };
    // Rows 4 (empty), 5 heading, 6 empty, 7 and 8 the records.
    const std::vector<NakreslenyText> r = t.riadok(4);
    ASSERT_EQ(r.size(), 16u);
    for (size_t c = 0; c < 16; ++c) {
        EXPECT_EQ(r[c].x, ocakavane[c].x) << c;
        EXPECT_EQ(r[c].sirka_znaku < r[0].sirka_znaku, c == 11) << c;
        EXPECT_EQ(r[c].text, QString::fromUtf8(ocakavane[c].text)) << c;
        EXPECT_EQ(r[c].pismo, QStringLiteral("Courier New")) << c;
        EXPECT_EQ(r[c].pozadie, TRANSPARENT) << c;
    }
    // A number of the ownership sheet of 7 characters is left out; the empty
    // cells are blanks of their widths.
    const std::vector<NakreslenyText> dlhy = t.riadok(5);
    ASSERT_EQ(dlhy.size(), 15u);
    EXPECT_EQ(dlhy[0].x, 156);
    EXPECT_EQ(dlhy[0].text, QStringLiteral("       11"));
    EXPECT_EQ(dlhy[14].text, QString(13, u' '));
    // A land type one character short of its field stands a blank off the
    // rule on its left, which the middle of the field would not give it.
    const std::vector<NakreslenyText> druhy = t.riadok(6);
    ASSERT_EQ(druhy.size(), 16u);
    EXPECT_EQ(druhy[5].text, QStringLiteral(" zastav. plocha"));
    EXPECT_EQ(druhy[14].text, QStringLiteral(" trv.tráv.porast"));
    EXPECT_TRUE(t.spravy().isEmpty());
}

TEST(FormCPage, BlockHeadings) {
    struct Pripad {
        const char* stlpec0;
        const char* text;
        int x_vlavo, x_stred;
        bool bremeno;
    };
    const Pripad pripady[] = {
        {"Stav podľa registra C KN", "Stav podľa registra C KN", 75, 870, false},
        {"Stav podľa schváleného rozdeľovacieho plánu PPÚ a registra C KN",
         "Stav podľa schváleného rozdeľovacieho plánu PPÚ a registra C KN", 75, 590, false},
        {"Stav právny je totožný s registrom C KN", "Stav právny je totožný s registrom C KN", 75, 750, false},
        {"Stav právny je totožný s registrom C KN - VB", "Stav právny je totožný s registrom C KN", 75, 750, true},
        {"Stav právny", "Stav právny", 75, 985, false},
        {"Stav právny VB", "Stav právny", 75, 985, true},
        // Not a heading the compilation writes: it stays at the left.
        {"Stav iný", "Stav iný", 75, 75, false},
    };
    for (const Pripad& c : pripady) {
        for (bool vlavo : {true, false}) {
            Strana t;
            t.ctx().nastavenia.nast_tlac_napisy = vlavo;
            t.z.nadpis(QString::fromUtf8(c.stlpec0));
            ASSERT_TRUE(t.kresli_vsetko());
            const std::vector<NakreslenyText> r = t.riadok(2);
            ASSERT_EQ(r.size(), 1u) << c.stlpec0;
            EXPECT_EQ(r[0].text, QString::fromUtf8(c.text));
            EXPECT_EQ(r[0].x, vlavo ? c.x_vlavo : c.x_stred) << c.stlpec0 << vlavo;
            EXPECT_EQ(r[0].pismo, QStringLiteral("Arial"));
            EXPECT_EQ(r[0].vyska, vyska_fontu(9, 1.0));
            EXPECT_EQ(r[0].hrubka, 700);
            EXPECT_EQ(r[0].pozadie, OPAQUE);
            const NakreslenaStrana strana = t.strana();
            const NakreslenyText* popis = strana.text(QStringLiteral("Vyčíslenie rozsahu vecného bremena"));
            ASSERT_EQ(popis != nullptr, c.bremeno) << c.stlpec0;
            if (popis) {
                EXPECT_EQ(popis->x, 826);
                EXPECT_EQ(popis->y, y(2) + 45);
                EXPECT_EQ(popis->vyska, vyska_fontu(7, 1.0));
                EXPECT_EQ(popis->hrubka, 700);
            }
        }
    }
}

TEST(FormCPage, EasementLeavesThePartColumnsEmptyUntilTheNextHeading) {
    const QStringList zaznam = bunky({"44", "", "45", "", "300", "orná pôda", "2", "45/2", "30", "46", "10"});
    struct Pripad {
        const char* nazov;
        int od;             // first grid row of the page
        bool dalsi_rovnaky; // the second heading is an easement one too
        std::vector<bool> diel;  // columns 7 and 8 drawn on the three record lines
    };
    // Rows: 5 easement heading, 6 empty, 7 record, 8 heading, 9 empty, 10 record.
    const Pripad pripady[] = {
        {"another kind of heading clears it", 4, false, {false, true}},
        {"a second easement heading keeps it", 4, true, {false, false}},
        {"a page beginning inside the block prints them", 7, false, {true, true}},
    };
    for (const Pripad& c : pripady) {
        Strana t;
        t.z.nadpis(QStringLiteral("Stav právny VB"));
        const int prvy = t.z.zaznam(zaznam);
        t.z.nadpis(c.dalsi_rovnaky ? QStringLiteral("Stav právny je totožný s registrom C KN - VB")
                                   : QStringLiteral("Stav právny"));
        const int druhy = t.z.zaznam(zaznam);
        t.z.koniec_zaznamov({});
        ASSERT_TRUE(t.kresli(c.od, t.z.posledny()));
        int i = 0;
        for (int r : {prvy, druhy}) {
            bool s7 = false, s8 = false, s9 = false;
            for (const NakreslenyText& n : t.riadok(r - c.od + 1)) {
                s7 = s7 || (n.x == 866 && n.text == QStringLiteral("     45/2"));
                s8 = s8 || (n.x == 1005 && n.text == QStringLiteral("      30"));
                s9 = s9 || n.text == QStringLiteral("       46");
            }
            EXPECT_EQ(s7, c.diel[i]) << c.nazov << " row " << r;
            EXPECT_EQ(s8, c.diel[i]) << c.nazov << " row " << r;
            EXPECT_TRUE(s9) << c.nazov;
            ++i;
        }
    }
}

TEST(FormCPage, EveryKindOfRow) {
    Strana t;
    vzorova_zostava(t.z);
    ASSERT_TRUE(t.kresli_vsetko());
    EXPECT_TRUE(t.spravy().isEmpty()) << t.spravy().join(u'\n').toStdString();
    const Grid& g = t.z.grid;
    const auto riadok_s = [&](const QString& stlpec0) {
        for (int r = 4; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 0) == stlpec0) return t.riadok(r - 3);
        ADD_FAILURE() << stlpec0.toStdString();
        return std::vector<NakreslenyText>{};
    };

    // The territory of origin: its text alone, on white.
    const std::vector<NakreslenyText> povod = riadok_s(QStringLiteral("Pôvodné kat.úz. : Dúbravka"));
    ASSERT_EQ(povod.size(), 1u);
    EXPECT_EQ(povod[0].x, 67);
    EXPECT_EQ(povod[0].pozadie, OPAQUE);

    // "LV" rows on white, then the values from column 3 on, transparent.
    const std::vector<NakreslenyText> lv = riadok_s(QStringLiteral("LV pred THM"));
    ASSERT_EQ(lv.size(), 14u);
    EXPECT_EQ(lv[0].x, 67);
    EXPECT_EQ(lv[0].pozadie, OPAQUE);
    EXPECT_EQ(lv[1].x, 432);
    EXPECT_EQ(lv[1].pozadie, TRANSPARENT);

    const std::vector<NakreslenyText> dom = riadok_s(QStringLiteral("len dom"));
    ASSERT_EQ(dom.size(), 14u);
    EXPECT_EQ(dom[0].x, 67);
    EXPECT_EQ(dom[0].pozadie, TRANSPARENT);
    EXPECT_EQ(dom[9].text, QStringLiteral("       701"));

    // Totals: the caption, then columns 1 to 15.
    const std::vector<NakreslenyText> spolu = riadok_s(QStringLiteral("Spolu  :"));
    ASSERT_EQ(spolu.size(), 16u);
    EXPECT_EQ(spolu[0].x, 67);
    EXPECT_EQ(spolu[1].x, 156);

    // The separator is a dotted line, its row has no text.
    int oddelovac = 0;
    for (int r = 4; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 0) == QStringLiteral("--------")) oddelovac = r - 3;
    ASSERT_GT(oddelovac, 0);
    EXPECT_TRUE(t.riadok(oddelovac).empty());
    bool bodkovana = false;
    for (const NakreslenaCiara& l : t.strana().ciary)
        if (l.styl == PS_DOT)
            bodkovana = bodkovana || l == NakreslenaCiara{67, y(oddelovac) + 26, 2304, y(oddelovac) + 26, PS_DOT, 1};
    EXPECT_TRUE(bodkovana);

    // The closing line of the records before the totals is drawn dotted too.
    int bodkovanych = 0;
    for (const NakreslenaCiara& l : t.strana().ciary) bodkovanych += l.styl == PS_DOT;
    EXPECT_EQ(bodkovanych, 3);

    // Notes on white from x 67; an indented note's continuation from its
    // 11th character at x 212.
    const std::vector<NakreslenyText> pozn = riadok_s(QStringLiteral("Poznámky:"));
    ASSERT_EQ(pozn.size(), 1u);
    EXPECT_EQ(pozn[0].x, 67);
    EXPECT_EQ(pozn[0].pozadie, OPAQUE);
    const std::vector<NakreslenyText> pokracovanie =
        riadok_s(QString(10, u' ') + QStringLiteral("pokračovanie odsadenej poznámky"));
    ASSERT_EQ(pokracovanie.size(), 1u);
    EXPECT_EQ(pokracovanie[0].x, 212);
    EXPECT_EQ(pokracovanie[0].text, QStringLiteral("pokračovanie odsadenej poznámky"));

    // The legend: captions at x 67, codes and their texts at x 417.
    const std::vector<NakreslenyText> legenda = riadok_s(QStringLiteral("Legenda: "));
    ASSERT_EQ(legenda.size(), 1u);
    EXPECT_EQ(legenda[0].x, 67);
    const std::vector<NakreslenyText> vyuzitie = riadok_s(QStringLiteral("Kód spôsobu využívania  5     - záhrada"));
    ASSERT_EQ(vyuzitie.size(), 2u);
    EXPECT_EQ(vyuzitie[0].text, QStringLiteral("Kód spôsobu využívania"));
    EXPECT_EQ(vyuzitie[1].x, 417);
    EXPECT_EQ(vyuzitie[1].text, QStringLiteral("5     - záhrada"));
    EXPECT_EQ(vyuzitie[1].pozadie, OPAQUE);
    const std::vector<NakreslenyText> kod = riadok_s(QStringLiteral("15    - orná pôda"));
    ASSERT_EQ(kod.size(), 1u);
    EXPECT_EQ(kod[0].x, 417);
    const std::vector<NakreslenyText> stavba = riadok_s(QStringLiteral("Kód druhu stavby  8  - rodinný dom"));
    ASSERT_EQ(stavba.size(), 2u);
    EXPECT_EQ(stavba[0].text, QStringLiteral("Kód druhu stavby"));
    EXPECT_EQ(stavba[1].text, QStringLiteral("8  - rodinný dom"));
}

TEST(FormCPage, FontsAreReleasedWhenThePageEnds) {
    Strana t;
    vzorova_zostava(t.z);
    const HGdi pismo = t.k.dc.font();
    const HGdi pero = t.k.dc.pero();
    ASSERT_TRUE(t.kresli_vsetko());
    EXPECT_EQ(t.k.dc.font(), pismo);
    EXPECT_EQ(t.k.dc.pero(), pero);
}

// ---- Statement type 7 ----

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

TEST(FormCPage, ParcelListOfTypeSeven) {
    // At scale 1 the listing device measures 14 pixels a character (the
    // print font's width), so "12/1-2, 13/3" is 168 long.
    struct Pripad {
        const char* nazov;
        int koniec, sucet;
        int strana;
        std::vector<std::pair<int, QString>> texty;  // x and text
        int y;
    };
    const QString zoznam = QStringLiteral("12/1-2, 13/3");
    const Pripad pripady[] = {
        // Block of 10 rows: the middle of the list at 700 + 5 x 50.
        {"page 1, room for the list", 14, 20, 1, {{955, zoznam}}, 950 - 84},
        // No room: split at the first blank from 40 % (character 5) on.
        {"page 1, split", 14, 5, 1, {{985, QStringLiteral("12/1-2, ")}, {925, QStringLiteral("13/3")}}, 950 - 84},
        // A short block: the list starts at the block's top.
        {"page 1, never above the top", 5, 60, 1, {{955, zoznam}}, 700},
        // Page 2: 20 rows of the block left.
        {"page 2 inside the block", 74, 120, 2, {{955, zoznam}}, 500 + 10 * 50 - 84},
        {"page 2 past the block", 50, 60, 2, {}, 0},
        // Page 3 of a block longer than 50 rows a page: 49 rows.
        {"page 3 of a long block", 160, 200, 3, {{955, zoznam}}, 500 + 24 * 50 - 84},
    };
    for (const Pripad& c : pripady) {
        Typ7 t(c.koniec, c.sucet, {"12/1", "12/2", "13/3"});
        ASSERT_TRUE(t.kresli(4, 8, c.strana, 3)) << c.nazov;
        EXPECT_EQ(t.k.s.zvisly_retazec, zoznam);
        const std::vector<NakreslenyText> v = t.zvisle();
        ASSERT_EQ(v.size(), c.texty.size()) << c.nazov;
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_EQ(v[i].x, c.texty[i].first) << c.nazov;
            EXPECT_EQ(v[i].text, c.texty[i].second) << c.nazov;
            EXPECT_EQ(v[i].y, c.y) << c.nazov;
            EXPECT_EQ(v[i].pismo, QStringLiteral("Courier New"));
            EXPECT_EQ(v[i].vyska, vyska_fontu(10, 1.0));
        }
        EXPECT_TRUE(t.spravy().isEmpty());
    }
}

TEST(FormCPage, AShortListWithoutRoomStandsWhole) {
    // A list of one character and no room in the block: there is no blank
    // to split at, so it stands whole at x 925.
    Typ7 t(5, 5, {"5"});
    ASSERT_TRUE(t.kresli(4, 8, 1, 1));
    const std::vector<NakreslenyText> v = t.zvisle();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].x, 925);
    EXPECT_EQ(v[0].text, QStringLiteral("5"));
    EXPECT_TRUE(t.spravy().isEmpty());
}

TEST(FormCPage, ParcelListFailureEndsThePageAfterItsRows) {
    struct Pripad {
        std::vector<QString> oznacene;
        const char* sprava;
    };
    std::vector<QString> vela;
    for (int i = 1; i <= 501; ++i) vela.push_back(QString::number(i));
    const Pripad pripady[] = {{{QStringLiteral("40000")}, "KN stav (LV C ) - Chyba č. :6"},
                              {vela, "KN stav (LV C ) - Chyba č. :9"}};
    for (const Pripad& c : pripady) {
        Typ7 t(14, 20, {});
        for (const QString& p : c.oznacene) {
            KnRiadok r;
            r.kn_parcela_nov = p;
            r.kn_v_pravnom_stave = true;
            t.ctx().vykaz.kn.pridaj(r);
        }
        const HGdi pred = t.k.dc.font();
        EXPECT_FALSE(t.kresli(4, 8));
        EXPECT_EQ(t.spravy(), QStringList{QString::fromUtf8(c.sprava)});
        ASSERT_EQ(t.k.t.spravy.spravy().size(), 1u);
        EXPECT_EQ(t.k.t.spravy.spravy()[0].titulok, QStringLiteral("Správa"));
        EXPECT_EQ(t.k.t.spravy.spravy()[0].ikona, Ikona::Kriticka);
        // The rows stay drawn; no list.
        EXPECT_EQ(t.riadok(5).size(), 16u);
        EXPECT_TRUE(t.zvisle().empty());
        EXPECT_EQ(t.k.dc.font(), pred);
    }
}

// ---- The GP table under a statement of one page ----

TEST(FormCPage, GpTableUnderAOnePageStatement) {
    struct Pripad {
        const char* nazov;
        int16_t check4;
        int stran;        // pages of the statement
        int zaznamov;     // records on the page
        bool tabulka;
    };
    const Pripad pripady[] = {
        {"one page, box ticked", 1, 1, 10, true},
        {"box not ticked", 0, 1, 10, false},
        {"more pages", 1, 2, 10, false},
        // 35 records: 38 grid rows, the rulings end at 542 + 50 x 38 = 2442.
        {"rulings too deep", 1, 1, 35, false},
    };
    for (const Pripad& c : pripady) {
        Strana t;
        zaznamy(t.z, c.zaznamov);
        t.z.strany_po(c.stran == 1 ? 50 : 6);
        t.k.p.tabulka_gp_s_vykazom = c.check4;
        t.ctx().vykaz.gp_tabulka[gp_typ_tabulky] = QStringLiteral("True");
        ASSERT_TRUE(t.kresli(4, t.z.posledny()));
        EXPECT_EQ(t.strana().text(QStringLiteral("t.č. 6.49-1997")) != nullptr, c.tabulka) << c.nazov;
        // The form's own number gives way to the table whenever the box is ticked.
        EXPECT_EQ(t.strana().text(QStringLiteral("t.č. 6.76-1997")) != nullptr, c.check4 == 0) << c.nazov;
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

TEST(FormCPage, FailuresEndThePageWithAMessage) {
    {
        // Rows past the grid's end.
        Strana t;
        zaznamy(t.z, 2);
        EXPECT_FALSE(t.kresli(4, 40));
        EXPECT_EQ(t.spravy(), QStringList{QStringLiteral("KN stav (LV C ) - Chyba č. :381")});
        EXPECT_EQ(t.riadok(3).size(), 16u);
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
        EXPECT_FALSE(tlac_C_LV_tlacivo(t.ctx(), t.k.s, t.k.p));
        EXPECT_EQ(t.spravy(), QStringList{QStringLiteral("Tlačiareň nereaguje !")});
        // The row's font is released; the rows before the failing one stay.
        EXPECT_EQ(dc.font(), pred);
        const NakreslenaStrana s = precitaj_stranu(dc.zaznam());
        EXPECT_NE(s.text(QStringLiteral("      149")), nullptr);
    }
}

TEST(FormCPage, EveryPageOfTheLargestStatement) {
    Strana t;
    velka_zostava(t.z);
    t.k.dc.zapni_zaznam(false);
    const ZostavaNaTlac z = t.z.na_tlac();
    ASSERT_GT(z.strana_pocet, 200);
    t.z.zapis_strany(t.ctx());
    t.ctx().vykaz.pozn_riadky_c = 200;
    t.k.p.zostava = z;
    t.k.s.pocet_stran = static_cast<int16_t>(z.strana_pocet);
    for (int p = 1; p <= z.strana_pocet; ++p) {
        t.k.s.aktualna_strana = static_cast<int16_t>(p);
        t.k.s.riadok_od = t.ctx().vykaz.strana_zac_c[p];
        t.k.s.riadok_do = std::min<int>(t.ctx().vykaz.strana_zac_c[p + 1] - 1, z.zostava_posledny_riadok);
        ASSERT_TRUE(tlac_C_LV_tlacivo(t.ctx(), t.k.s, t.k.p)) << p;
        EXPECT_EQ(t.k.s.tlac_ciary_dole, p < z.strana_pocet ? 3250 : 490) << p;
    }
    EXPECT_TRUE(t.spravy().isEmpty());
}

}  // namespace

namespace {

// Values of the widest fields in the preview and on printers, in the
// program's default font: the printed part of every value keeps kOdstup
// clear of the rules of its column (headings, notes and "Spolu  :" lie over
// the rules on purpose).
TEST(FormCPage, ValuesKeepClearOfTheirRules) {
    for (double mierka : {0.41, 1.0, 2.0}) {
        Strana t;
        t.k.ctx().tlac.tlac_mierka = mierka;
        t.ctx().pismo.tlac_pismo_sirka_c = 66;
        t.ctx().pismo.tlac_pismo_vyska_c = 10;
        t.ctx().pismo.tlac_pismo_hrubka_c = 550;
        t.z.nadpis(QStringLiteral("Stav podľa registra C KN"));
        t.z.zaznam(bunky({"123456", "123456789", "12345/678", "9999", "9999", "ostatná plocha", "9999",
                          "12345/678", "99999999", "12345/678", "99999999", "1234567/890", "9999", "9999",
                          "zastavaná plocha", "Novák Ján, Hlavná 12345"}));
        t.z.koniec_zaznamov({"9999", "9999"});
        ASSERT_TRUE(t.kresli_vsetko());
        // "Spolu  :" stands over the first rule between its word and colon.
        const QStringList pri_ciarach =
            texty_pri_ciarach(t.strana(), na_zariadenie(kOdstup, mierka) - 1, true)
                .filter(QRegularExpression(QStringLiteral("^(?!Spolu  :)")));
        EXPECT_TRUE(pri_ciarach.isEmpty()) << mierka << "\n" << pri_ciarach.join(u'\n').toStdString();
    }
}

}  // namespace
