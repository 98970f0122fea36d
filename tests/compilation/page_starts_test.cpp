// Page starts of the compiled statement: the page of a row, the next start
// for the KN block, the coloured start rows, the count with what the window
// shows of it, and the moves of a start.

#include "compilation/compiled_statement.h"
#include "compilation/page_starts.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

struct Strany {
    explicit Strany(bool e = false) : tlacivo_e(e) {
        ctx().vykaz.vykaz_typ = vykaz_typ_totozny_nedielovat;
        ctx().vykaz.nastav_predvolene_strany();
        obnova_tabulky(ctx(), tlacivo_e, z);
    }
    AppContext& ctx() { return t.ctx(); }
    int16_t* tabulka() { return tlacivo_e ? ctx().vykaz.strana_zac_e.data() : ctx().vykaz.strana_zac_c.data(); }
    // A grid of `posledny` + 1 rows, cleared and ended as a build ends.
    void ukonci(int posledny) {
        z.grid.Clear();
        z.grid.setRows(posledny + 1);
        koniec_zostavy(ctx(), z);
    }
    std::vector<int> farebne_riadky() {
        std::vector<int> v;
        for (int r = 0; r < z.grid.Rows(); ++r) {
            const bool farebny = z.grid.CellBackColor(r, 0) == ctx().nastavenia.nast_farba_podklad;
            for (int c = 1; c < z.grid.Cols(); ++c)
                EXPECT_EQ(z.grid.CellBackColor(r, c) == ctx().nastavenia.nast_farba_podklad, farebny) << r << " " << c;
            if (farebny) v.push_back(r);
        }
        return v;
    }
    // A press and release on row r: the pressed row and the current cell.
    PocetStran klik(int r) {
        z.zostava_kliknuty_riadok = r;
        z.grid.setRow(std::min(r, z.grid.Rows() - 1));
        z.grid.setCol(3);
        return urci_pocet_stran(ctx(), z);
    }
    RamikStran posun(bool hore) { return posun_zaciatku_strany(ctx(), z, hore); }
    QStringList spravy() {
        QStringList s = t.spravy.texty();
        t.spravy.vymaz();
        return s;
    }

    bool tlacivo_e;
    TestContext t;
    ZostavenyVykaz z;
};

QString minimum(const char* forma, int n) {
    return QStringLiteral("Minimálny povolený počet riadkov na jednej strane tlačiva '' %1 '' je %2. ").arg(forma).arg(n);
}
QString maximum(const char* forma, int n) {
    return QStringLiteral("Maximálny povolený počet riadkov na jednej strane tlačiva '' %1 '' je %2. ").arg(forma).arg(n);
}
const QString kZaciatokPrvej = QStringLiteral(" Nemožno meniť začiatok prvej strany ! ");
const QString kPociatokPrvej = QStringLiteral(" Nemožno meniť počiatok prvej strany ! ");

}  // namespace

// The page count is the page of the last row, and every start up to the last
// row is coloured across the form; a statement without KN records (its grid
// ends on row 8) has one page with row 4 coloured.
TEST(PageStarts, CountAndColouredStarts) {
    struct Pripad {
        bool e;
        int posledny, stran;
        std::vector<int> farebne;
    };
    const Pripad pripady[] = {
        {false, 8, 1, {4}},           {false, 53, 1, {4}},          {false, 54, 2, {4, 54}},
        {false, 160, 4, {4, 54, 104, 154}},                         {true, 38, 1, {4}},
        {true, 39, 2, {4, 39}},       {true, 120, 4, {4, 39, 74, 109}},
        // Past the table's last start the pages go on at the default length.
        {false, 32000, 640, {}},      {true, 32000, 915, {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << (p.e ? "E" : "C") << " last row " << p.posledny);
        Strany s(p.e);
        if (p.posledny != 8) s.ukonci(p.posledny);
        EXPECT_EQ(s.z.zostava_posledny_riadok, p.posledny);
        EXPECT_EQ(s.z.strana_pocet, p.stran);
        EXPECT_EQ(s.z.strana_pocet_tlac, p.stran);
        EXPECT_EQ(s.z.strana_aktualna, 1);
        if (!p.farebne.empty()) {
            EXPECT_EQ(s.farebne_riadky(), p.farebne);
        } else {
            EXPECT_EQ(s.farebne_riadky().size(), static_cast<size_t>(p.stran));
        }
        EXPECT_TRUE(s.spravy().isEmpty());
    }
}

// A damaged table (a start that does not ascend, as the -7 at the end of a
// stored form-C table) counts without error: pages are the ascending run from
// the first start, then automatic starts every 50 rows, and no start below
// row 4 or past the last row is coloured.
TEST(PageStarts, DamagedTablesCountWithoutError) {
    struct Pripad {
        const char* co;
        std::vector<std::pair<int, int16_t>> zmeny;  // element, start
        int posledny, stran;
        std::vector<int> farebne;
    };
    const Pripad pripady[] = {
        {"-7 as the last start", {{600, -7}}, 100, 2, {4, 54}},
        {"-7 as the last start, rows past the table", {{600, -7}}, 31000, 620, {}},
        {"descending pair", {{3, 30}}, 100, 2, {4, 30, 54}},
        {"a start of 0 after page 2", {{3, 0}}, 200, 4, {4, 54, 104, 154}},
        {"first start past the rows", {{1, 60}}, 40, 1, {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        Strany s;
        for (const auto& [i, hodnota] : p.zmeny) s.tabulka()[i] = hodnota;
        s.ukonci(p.posledny);
        EXPECT_EQ(s.z.strana_pocet, p.stran);
        if (!p.farebne.empty() || p.posledny < 100) {
            EXPECT_EQ(s.farebne_riadky(), p.farebne);
        }
        for (const int r : {0, 30, 54, p.posledny}) EXPECT_GE(strana_riadku(s.ctx().vykaz, false, r), 1) << r;
    }
}

// The KN block that starts on a new page goes to the row after the first
// start above the cursor; past the table's starts, after the next automatic
// one.
TEST(PageStarts, RowAfterTheNextPageStart) {
    struct Pripad {
        bool e;
        int od, riadok;
    };
    const Pripad pripady[] = {{false, 3, 5},     {false, 4, 55},    {false, 53, 55},  {false, 54, 105},
                              {true, 10, 40},    {true, 39, 75},    {false, 29954, 30005}, {true, 30000, 30035}};
    for (const Pripad& p : pripady) {
        Strany s(p.e);
        EXPECT_EQ(Najdi_zaciatok_strany(s.ctx(), s.z, p.od), p.riadok) << (p.e ? "E " : "C ") << p.od;
    }
}

// A release in the header counts from row 4; a release on a page-start row
// shows its two pages in the frame (page 1: its rows and the message), any
// other row leaves the frame. The panel reads current page / count; the GP
// table may be printed with the statement only on form C up to row 38.
TEST(PageStarts, CountAfterARelease) {
    Strany s;
    s.ukonci(160);
    PocetStran p = s.klik(2);
    EXPECT_EQ(s.z.zostava_kliknuty_riadok, 4);
    EXPECT_EQ(s.z.strana_aktualna, 1);
    EXPECT_EQ(p.panel, QStringLiteral("1 / 4"));
    EXPECT_FALSE(p.ramik.label4 || p.ramik.label5 || p.ramik.text12 || p.ramik.text13);
    EXPECT_TRUE(s.spravy().isEmpty());

    p = s.klik(4);
    EXPECT_EQ(p.ramik.label4, QString());
    EXPECT_EQ(p.ramik.label5, QStringLiteral("50 riadkov"));
    EXPECT_FALSE(p.ramik.text12 || p.ramik.text13);
    EXPECT_EQ(s.t.spravy.spravy(),
              (std::vector<Sprava>{{kZaciatokPrvej, kTitulokSprava, Tlacidla::OK, Ikona::Informacia}}));
    s.spravy();

    s.tabulka()[3] = 110;
    s.ukonci(160);
    p = s.klik(110);
    EXPECT_EQ(p.panel, QStringLiteral("3 / 4"));
    EXPECT_EQ(p.ramik.text12, QStringLiteral("2"));
    EXPECT_EQ(p.ramik.text13, QStringLiteral("3"));
    EXPECT_EQ(p.ramik.label4, QStringLiteral("56 riadkov"));
    EXPECT_EQ(p.ramik.label5, QStringLiteral("44 riadkov"));
    EXPECT_TRUE(s.spravy().isEmpty());

    p = s.klik(120);
    EXPECT_EQ(p.panel, QStringLiteral("3 / 4"));
    EXPECT_FALSE(p.ramik.label4 || p.ramik.label5 || p.ramik.text12 || p.ramik.text13);

    struct Pripad {
        bool e;
        int posledny;
        bool gp;
    };
    for (const Pripad& g : {Pripad{false, 24, true}, Pripad{false, 38, true}, Pripad{false, 39, false},
                            Pripad{true, 24, false}}) {
        Strany t(g.e);
        t.ukonci(g.posledny);
        EXPECT_EQ(t.klik(10).tabulka_gp_povolena, g.gp) << g.e << " " << g.posledny;
        EXPECT_EQ(tabulka_gp_povolena(t.z), g.gp);
    }
}

// A build clears the grid before it counts, so a rebuild with the current
// cell on row 4 shows no page-1 message; row 4 is coloured again after it.
TEST(PageStarts, ARebuildShowsNoPageOneMessage) {
    for (const bool e : {false, true}) {
        Strany s(e);
        s.z.grid.setRow(4);
        s.z.grid.setCol(0);
        s.z.zostava_kliknuty_riadok = 4;
        obnova_tabulky(s.ctx(), e, s.z);
        EXPECT_TRUE(s.spravy().isEmpty()) << e;
        EXPECT_EQ(s.farebne_riadky(), std::vector<int>{4});
        EXPECT_EQ(s.z.strana_aktualna, 1);
        EXPECT_EQ(text_panela_stran(s.z), QStringLiteral("1 / 1"));
    }
}

// From the defaults the page above start 2 may shrink to 40 rows on form C
// (25 on E) and grow to 52 (37): each press moves start 2 and every later
// start by one row, the pressed row with it, and the frame shows the new
// sizes; the press past the limit only says so. The changed flag stays.
TEST(PageStarts, MovesOfAStartWithinTheLimits) {
    struct Pripad {
        bool e;
        const char* forma;
        int predvolene, najmenej, najviac;
    };
    for (const Pripad& p : {Pripad{false, "C", 50, 40, 52}, Pripad{true, "E", 35, 25, 37}}) {
        SCOPED_TRACE(p.forma);
        for (const bool hore : {true, false}) {
            SCOPED_TRACE(hore ? "up" : "down");
            Strany s(p.e);
            const int zaciatok2 = 4 + p.predvolene;
            s.klik(zaciatok2);
            ASSERT_EQ(s.z.strana_aktualna, 2);
            const int hranica = hore ? p.najmenej : p.najviac;
            const int posuny = std::abs(p.predvolene - hranica);
            const int krok = hore ? -1 : 1;
            for (int i = 1; i <= posuny; ++i) {
                const RamikStran r = s.posun(hore);
                EXPECT_EQ(r.text12, QStringLiteral("1"));
                EXPECT_EQ(r.text13, QStringLiteral("2"));
                EXPECT_EQ(r.label4, QStringLiteral("%1 riadkov").arg(p.predvolene + krok * i)) << i;
                EXPECT_EQ(r.label5, QStringLiteral("%1 riadkov").arg(p.predvolene)) << i;
                EXPECT_EQ(s.z.zostava_kliknuty_riadok, zaciatok2 + krok * i);
                EXPECT_EQ(s.z.strana_aktualna, 2) << i;
                EXPECT_EQ(s.z.dokoncene, true);
            }
            EXPECT_TRUE(s.spravy().isEmpty());
            EXPECT_EQ(s.tabulka()[1], 4);
            EXPECT_EQ(s.tabulka()[2], zaciatok2 + krok * posuny);
            // Moved starts are kept with the statement: leaving asks to save.
            EXPECT_TRUE(s.ctx().vykaz.vykaz_zmeneny);
            s.ctx().vykaz.vykaz_zmeneny = false;
            // Every later page keeps its size, to the end of the table.
            for (int i = 2; i < pocet_zaciatkov(p.e); ++i) EXPECT_EQ(s.tabulka()[i + 1] - s.tabulka()[i], p.predvolene) << i;

            const RamikStran r = s.posun(hore);
            EXPECT_FALSE(r.label4 || r.label5 || r.text12 || r.text13);
            EXPECT_EQ(s.spravy(), QStringList{hore ? minimum(p.forma, p.najmenej) : maximum(p.forma, p.najviac)});
            EXPECT_EQ(s.tabulka()[2], zaciatok2 + krok * posuny);
            EXPECT_FALSE(s.ctx().vykaz.vykaz_zmeneny);

            // The other form's table keeps its defaults.
            const int16_t* ina = p.e ? s.ctx().vykaz.strana_zac_c.data() : s.ctx().vykaz.strana_zac_e.data();
            EXPECT_EQ(ina[2], p.e ? 54 : 39);
        }
    }
}

// On page 1 neither button moves anything; each says so in its own words and
// the frame shows page 1. A later start moves with the starts after it only.
TEST(PageStarts, FirstPageStaysAndLaterStartsMoveAlong) {
    for (const bool hore : {true, false}) {
        Strany s;
        s.klik(20);
        const RamikStran r = s.posun(hore);
        EXPECT_EQ(r.text12, QString());
        EXPECT_EQ(r.text13, QStringLiteral("1"));
        EXPECT_EQ(r.label4, QString());
        EXPECT_EQ(r.label5, QStringLiteral("50 riadkov"));
        EXPECT_EQ(s.t.spravy.spravy(), (std::vector<Sprava>{{hore ? kPociatokPrvej : kZaciatokPrvej, kTitulokSprava,
                                                               Tlacidla::OK, Ikona::Informacia}}));
        EXPECT_EQ(s.tabulka()[1], 4);
        EXPECT_EQ(s.tabulka()[2], 54);
        EXPECT_FALSE(s.ctx().vykaz.vykaz_zmeneny);
    }

    Strany s;
    s.klik(154);
    ASSERT_EQ(s.z.strana_aktualna, 4);
    const RamikStran r = s.posun(false);
    EXPECT_EQ(r.text12, QStringLiteral("3"));
    EXPECT_EQ(r.text13, QStringLiteral("4"));
    EXPECT_EQ(r.label4, QStringLiteral("51 riadkov"));
    EXPECT_EQ(r.label5, QStringLiteral("50 riadkov"));
    const int ocakavane[] = {0, 4, 54, 104, 155, 205};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(s.tabulka()[i], ocakavane[i]) << i;
    EXPECT_EQ(s.tabulka()[600], 29955);
    EXPECT_EQ(s.z.zostava_kliknuty_riadok, 155);
    EXPECT_EQ(s.z.strana_aktualna, 4);
}

// A statement longer than the table: the pages past it are as long as the
// default pages, the preview's pages and the count agree, a start past the
// table cannot move (nothing to store it in), and a moved start of the table
// takes the automatic ones with it.
TEST(PageStarts, PagesPastTheTable) {
    struct Pripad {
        bool e;
        int riadkov;
    };
    for (const Pripad& p : {Pripad{false, 50}, Pripad{true, 35}}) {
        SCOPED_TRACE(p.e ? "E" : "C");
        Strany s(p.e);
        const int n = pocet_zaciatkov(p.e);
        const int posledny_zo_suboru = s.tabulka()[n];
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(zaciatok_strany(s.ctx().vykaz, p.e, n + k), posledny_zo_suboru + k * p.riadkov);
            EXPECT_EQ(strana_riadku(s.ctx().vykaz, p.e, posledny_zo_suboru + k * p.riadkov), n + k);
            EXPECT_EQ(strana_riadku(s.ctx().vykaz, p.e, posledny_zo_suboru + k * p.riadkov - 1), n + k - 1);
        }
        EXPECT_TRUE(zaciatok_v_tabulke(s.ctx().vykaz, p.e, n));
        EXPECT_FALSE(zaciatok_v_tabulke(s.ctx().vykaz, p.e, n + 1));

        // The last row on the second page past the table.
        s.ukonci(posledny_zo_suboru + 2 * p.riadkov + 3);
        EXPECT_EQ(s.z.strana_pocet, n + 2);
        const std::vector<int> farebne = s.farebne_riadky();
        ASSERT_EQ(farebne.size(), static_cast<size_t>(n + 2));
        EXPECT_EQ(farebne.back(), posledny_zo_suboru + 2 * p.riadkov);

        s.klik(posledny_zo_suboru + p.riadkov);
        ASSERT_EQ(s.z.strana_aktualna, n + 1);
        const RamikStran r = s.posun(false);
        EXPECT_FALSE(r.label4 || r.label5 || r.text12 || r.text13);
        EXPECT_TRUE(s.spravy().isEmpty());
        EXPECT_EQ(zaciatok_strany(s.ctx().vykaz, p.e, n + 1), posledny_zo_suboru + p.riadkov);

        s.klik(posledny_zo_suboru);
        ASSERT_EQ(s.z.strana_aktualna, n);
        s.posun(true);
        EXPECT_EQ(s.tabulka()[n], posledny_zo_suboru - 1);
        EXPECT_EQ(zaciatok_strany(s.ctx().vykaz, p.e, n + 1), posledny_zo_suboru - 1 + p.riadkov);
    }
}
