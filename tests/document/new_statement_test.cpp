/*
 * Checks how a statement is reset for a chosen type and how a new statement's file is named. Each
 * reset test first fills the context's statement with leftovers, then calls zaloz_vykaz and checks
 * which fields go back to defaults and which survive. One test writes the reset statement with
 * riadky_vykazu to find the arrow and caption items in the file's GP table.
 */
#include "document/new_statement.h"
#include "document/statement_file.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

// A statement left over from earlier work: rows, items, options, changed page
// starts, legends and protocol lines, scrambled and changed.
void stary_vykaz(Statement& v) {
    v.vykaz_typ = 4;
    v.vykaz_sifrovany = 1;
    v.vykaz_zmeneny = true;
    // Entries set to 1 here that the reset must set to 0 show whether it rewrites the whole array.
    v.vykaz_parametre = {0, 1, 1, 1, 1, 1, 1};
    for (int i = 1; i <= 30; ++i) {
        KnRiadok r;
        r.kn_parcela_dot = QString::number(i);
        ASSERT_TRUE(v.kn.pridaj(r));
    }
    ASSERT_TRUE(v.ps.pridaj(PsRiadok{}));
    ASSERT_TRUE(v.diely.pridaj(DielRiadok{}));
    ASSERT_TRUE(v.pozn_zoznam.pridaj(QStringLiteral("pozn|5|")));
    for (QString& p : v.gp_tabulka) p = QStringLiteral("x");
    v.gp_severka = Severka{1, 50, 1, 1};
    v.zpmz_riadky << QStringLiteral("text");
    v.strana_zac_c[2] = 60;
    v.strana_zac_e[800] = 9;
    v.kod_legenda_dp.pridaj(QStringLiteral("legenda"));
    v.vp_riadky_kn.pridaj(QStringLiteral("K|1"));
    v.vykaz_hlavicka[3] = QStringLiteral("hlavička");
}

}  // namespace

TEST(NewStatement, EveryTypeGetsItsKnCaptionAndAnEmptyStatementWithDefaults) {
    const struct {
        int typ;
        int16_t oznacenie_kn;
    } pripady[] = {{1, 2}, {2, 2}, {3, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 2}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.typ);
        TestContext t;
        Statement& v = t.ctx().vykaz;
        stary_vykaz(v);
        zaloz_vykaz(t.ctx(), p.typ);

        EXPECT_EQ(v.vykaz_typ, p.typ);
        EXPECT_EQ(v.vykaz_parametre, (std::array<int16_t, 7>{0, 0, 0, 0, p.oznacenie_kn, 0, 1}));
        EXPECT_EQ(v.vykaz_sifrovany, 0);
        EXPECT_FALSE(v.vykaz_zmeneny);
        EXPECT_EQ(v.kn.pocet(), 0);
        EXPECT_EQ(v.ps.pocet(), 0);
        EXPECT_EQ(v.diely.pocet(), 0);
        EXPECT_EQ(v.pozn_zoznam.pocet(), 0);
        EXPECT_TRUE(v.zpmz_riadky.isEmpty());
        // The bound is inclusive, so items 0 through kPocetPoloziekGp are checked. Only 20, 59 and
        // 60 are filled, with text matching the three structured fields checked below, for example
        // Severka{0, 200, 160, 2150} against " 0; 200; 160; 2150;;".
        for (int i = 0; i <= kPocetPoloziekGp; ++i) {
            if (i == 20 || i == 59 || i == 60) continue;
            EXPECT_EQ(v.gp_tabulka[static_cast<size_t>(i)], QString()) << "item " << i;
        }
        EXPECT_EQ(v.gp_tabulka[20], " 0; 200; 160; 2150;;");
        EXPECT_EQ(v.gp_tabulka[59], " 0; 200; 2150; 1250;;");
        EXPECT_EQ(v.gp_tabulka[60], "500; 2150; 1470; 0;;");
        EXPECT_EQ(v.gp_severka, (Severka{0, 200, 160, 2150}));
        EXPECT_EQ(v.gp_severka_zpmz, (Severka{0, 200, 2150, 1250}));
        EXPECT_EQ(v.gp_mierka_zpmz, (MierkaZpmz{0, 2150, 1470, QStringLiteral("500")}));
        // Form C's starts are checked only at entries 1 and 2: 4, then 54, which replaces the 60
        // planted earlier.
        EXPECT_EQ(v.strana_zac_c[1], 4);
        EXPECT_EQ(v.strana_zac_c[2], 54);
        // Form E's starts step by 35 from 4: entry 2 is 4 + 35 = 39, and entry 800 is 4 + 799 × 35
        // = 27969, which replaces the planted 9.
        EXPECT_EQ(v.strana_zac_e[2], 39);
        EXPECT_EQ(v.strana_zac_e[800], 4 + 799 * 35);
        // Kept until a file is loaded.
        EXPECT_EQ(v.kod_legenda_dp.pocet(), 1);
        EXPECT_EQ(v.vp_riadky_kn.pocet(), 1);
        EXPECT_EQ(v.vykaz_hlavicka[3], "hlavička");
    }
}

TEST(NewStatement, TheSavedFileHoldsThePackedArrowsAndCaptionAsItems20_59And60) {
    TestContext t;
    zaloz_vykaz(t.ctx(), 1);
    Priebeh priebeh;
    const QStringList r = riadky_vykazu(t.ctx(), priebeh);
    // Item i sits i lines after the header line, so the end line comes right after item 60.
    const qsizetype gp = r.indexOf(QStringLiteral("#Tabulka GP"));
    ASSERT_GE(gp, 0);
    EXPECT_EQ(r[gp + 20], " 0; 200; 160; 2150;;");
    EXPECT_EQ(r[gp + 59], " 0; 200; 2150; 1250;;");
    EXPECT_EQ(r[gp + 60], "500; 2150; 1470; 0;;");
    EXPECT_EQ(r[gp + 61], "#Tabulka GP koniec");
}

TEST(NewStatement, WithoutAChosenTypeTheTypeAndKnCaptionStay) {
    TestContext t;
    Statement& v = t.ctx().vykaz;
    stary_vykaz(v);
    // Type 0 still empties the rows, but the type and the KN caption entry keep their old values,
    // 4 and 1.
    zaloz_vykaz(t.ctx(), 0);
    EXPECT_EQ(v.vykaz_typ, 4);
    EXPECT_EQ(v.vykaz_parametre[vykaz_par_oznacenie_kn], 1);
    EXPECT_EQ(v.kn.pocet(), 0);
}

TEST(NewStatement, FileIsTheNameWithZqInTheWorkingFolder) {
    const struct {
        QString pracadresar;
        QString adresar;
    } pripady[] = {
        {"/home/geodet/vykazy/", "/home/geodet/vykazy/"},
        {"/home/geodet/vykazy", "/home/geodet/vykazy/"},
    };
    // With or without a trailing slash in the working folder, the statement's folder ends in
    // exactly one slash, and the path is that folder plus the name with ".ZQ" added.
    for (const auto& p : pripady) {
        TestContext t;
        t.ctx().nastavenia.nast_pracadresar = p.pracadresar;
        nastav_subor_noveho_vykazu(t.ctx(), QStringLiteral("ABC"));
        EXPECT_EQ(t.ctx().vykaz.vykaz_subor, "ABC.ZQ");
        EXPECT_EQ(t.ctx().vykaz.vykaz_cesta, p.adresar + "ABC.ZQ");
        EXPECT_EQ(t.ctx().vykaz.vykaz_adresar, p.adresar);
    }
}
