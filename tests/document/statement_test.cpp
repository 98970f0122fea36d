/*
 * Tests Statement: napln fills every table and several settings with values that differ from a
 * fresh object, and the tests check that vymaz_vykaz empties the tables and counters but keeps
 * page starts, legends, parameters, the current KN row, the type and the changed flag. Other tests
 * check that a new Statement has no KN table (count -1), that appends past capacity fail and
 * out-of-range rows throw rt::RuntimeError, that read-ahead calls accept any index, and the
 * default page-start arithmetic.
 */
#include "document/statement.h"

#include <gtest/gtest.h>

namespace {
// ASSERT_TRUE in a void helper only returns from napln, so a refused append leaves the statement
// partly filled. Rows are numbered from 1, as in the indexing the tests use.
void napln(Statement& v) {
    for (int i = 1; i <= 500; ++i) {
        KnRiadok r;
        r.kn_parcela_dot = QString::number(i);
        r.kn_vymera_nov = QStringLiteral("10");
        // Single slots of the owner arrays are set so the clearing test can show that array
        // members inside used rows are emptied too.
        r.vlast_kn[10] = QStringLiteral("vlastník");
        r.vlast_lvc[1] = QStringLiteral("C");
        r.kn_v_pravnom_stave = true;
        ASSERT_TRUE(v.kn.pridaj(r));
    }
    for (int i = 1; i <= 20; ++i) {
        PsRiadok r;
        r.ps_parcela_dot = QString::number(i);
        r.vlast_ps[5] = QStringLiteral("x");
        r.ps_typ = 3;
        ASSERT_TRUE(v.ps.pridaj(r));
    }
    // The trailing integers are nonzero, so a row left unreset would differ from DielRiadok{}.
    for (int i = 1; i <= 40; ++i) ASSERT_TRUE(v.diely.pridaj(DielRiadok{QString::number(i), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"), 1, 2}));
    for (int i = 1; i <= 10; ++i) ASSERT_TRUE(v.pozn_zoznam.pridaj(QStringLiteral("pozn|5|")));
    v.gp_tabulka[1] = QStringLiteral("Bratislavský");
    v.gp_tabulka[65] = QStringLiteral("x");
    v.zpmz_riadky << QStringLiteral("text");
    v.stavba_rusene.pridaj(QStringLiteral("1|2|3|4|"));
    v.stavba_najdene.pridaj(QStringLiteral("1|2|3|4|5"));
    // Each counter gets a positive value so that the zero sum after clearing shows that all of
    // them were reset.
    v.pozn_posledna = 10;
    v.pozn_riadky_c = 3;
    v.pozn_riadky_e = 4;
    v.ps_pocet_nacitanych = 20;
    // What clearing keeps.
    v.vykaz_parametre = {0, 1, 0, 1, 3, 1, 1};
    // One default page start is overwritten (60 instead of 54), so a clear that restored defaults
    // would fail the kept-value comparison.
    v.nastav_predvolene_strany();
    v.strana_zac_c[2] = 60;
    v.kod_legenda_dp.pridaj(QStringLiteral("legenda"));
    v.kod_legenda_stavby.pridaj(QStringLiteral("stavba"));
    v.vp_riadky_kn.pridaj(QStringLiteral("K|1"));
    v.vp_mapove_listy.pridaj(QStringLiteral("M|1"));
    v.vp_cislo_gp = QStringLiteral("12/2026");
    v.kn.aktualny = 7;
    v.vykaz_typ = 4;
    v.vykaz_zmeneny = true;
}
}  // namespace

TEST(Statement, StartsWithoutAStatement) {
    Statement v;
    // -1 marks "no statement", unlike the 0 rows that vymaz_vykaz leaves.
    EXPECT_EQ(v.kn.pocet(), -1);
    EXPECT_FALSE(v.ma_riadky());
    EXPECT_EQ(v.vykaz_verzia_programu, 45);
}

TEST(Statement, ClearingEmptiesTheTablesAndKeepsTheRest) {
    Statement v;
    napln(v);
    // Snapshot of the filled statement, used to check the fields that clearing must not touch.
    const Statement pred = v;
    v.vymaz_vykaz();
    EXPECT_EQ(v.kn.pocet(), 0);
    EXPECT_EQ(v.ps.pocet(), 0);
    EXPECT_EQ(v.diely.pocet(), 0);
    EXPECT_EQ(v.pozn_zoznam.pocet(), 0);
    EXPECT_EQ(v.zpmz_pocet_riadkov(), 0);
    EXPECT_EQ(v.stavba_rusene.pocet(), 0);
    EXPECT_EQ(v.stavba_najdene.pocet(), 0);
    EXPECT_EQ(v.pozn_posledna + v.pozn_riadky_c + v.pozn_riadky_e + v.ps_pocet_nacitanych, 0);
    // Entries of the rows that were used are empty too, owner lines and integers included.
    for (int i : {1, 250, 500}) EXPECT_EQ(v.kn[i], KnRiadok{}) << i;
    EXPECT_EQ(v.ps[20], PsRiadok{});
    EXPECT_EQ(v.diely[40], DielRiadok{});
    EXPECT_EQ(v.pozn_zoznam[10], QString());
    // The whole gp_tabulka is walked, including entries 1 and 65 set by napln.
    for (const QString& p : v.gp_tabulka) EXPECT_TRUE(p.isEmpty());

    EXPECT_EQ(v.vykaz_parametre, pred.vykaz_parametre);
    EXPECT_EQ(v.strana_zac_c, pred.strana_zac_c);
    EXPECT_EQ(v.strana_zac_e, pred.strana_zac_e);
    EXPECT_EQ(v.kod_legenda_dp[1], QStringLiteral("legenda"));
    EXPECT_EQ(v.kod_legenda_stavby.pocet(), 1);
    EXPECT_EQ(v.vp_riadky_kn[1], QStringLiteral("K|1"));
    EXPECT_EQ(v.vp_mapove_listy.pocet(), 1);
    EXPECT_EQ(v.vp_cislo_gp, QStringLiteral("12/2026"));
    EXPECT_EQ(v.kn.aktualny, 7);
    EXPECT_EQ(v.vykaz_typ, 4);
    EXPECT_TRUE(v.vykaz_zmeneny);

    // Clearing twice is clearing once.
    Statement raz = v;
    // A second clear on an already cleared statement must match the copy taken after the first
    // one.
    v.vymaz_vykaz();
    EXPECT_EQ(v.kn.pocet(), raz.kn.pocet());
    EXPECT_EQ(v.kn[1], raz.kn[1]);
    EXPECT_EQ(v.vykaz_parametre, raz.vykaz_parametre);
}

TEST(Statement, CapacitiesRefuseAppendsAndOutOfRangeRows) {
    Statement v;
    // nastav_pocet(0) turns the -1 "no table" state into an empty table. kKapacitaKn appends then
    // fill it, and the count reached, 11001, equals that capacity.
    v.kn.nastav_pocet(0);
    for (int i = 0; i < kKapacitaKn; ++i) ASSERT_TRUE(v.kn.pridaj(KnRiadok{}));
    EXPECT_FALSE(v.kn.pridaj(KnRiadok{}));
    EXPECT_EQ(v.kn.pocet(), 11001);
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(v.pozn_zoznam.pridaj(QStringLiteral("p")));
    EXPECT_FALSE(v.pozn_zoznam.pridaj(QStringLiteral("p")));
    // Rows of diely are valid from 1 to kapacita() = 3001, so both 0 and 3002 throw.
    EXPECT_THROW(v.diely[3002], rt::RuntimeError);
    EXPECT_THROW(v.diely[0], rt::RuntimeError);
    EXPECT_THROW(v.ps.nastav_pocet(1502), rt::RuntimeError);
    EXPECT_EQ(v.diely.kapacita(), 3001);
    EXPECT_EQ(v.ps.kapacita(), 1501);

    // The passes along a table ask for rows ahead of their own, past the
    // count and past the capacity: no error, and the table stays as it is.
    v.diely.nastav_pocet(2);
    // -1 and 0 lie below the rows, 3 is past the count of 2, 3001 sits at capacity and 3017 is
    // past it.
    for (int i : {-1, 0, 3, 3001, 3017}) {
        EXPECT_NO_THROW(v.diely.predcitaj(i)) << i;
        EXPECT_NO_THROW(v.diely.predcitaj(i, &DielRiadok::diel_vymera, &DielRiadok::diel_stav)) << i;
        EXPECT_NO_THROW(v.diely.predcitaj_texty(i, &DielRiadok::diel_cislo)) << i;
    }
    EXPECT_EQ(v.diely.pocet(), 2);
}

TEST(Statement, DefaultPageStarts) {
    Statement v;
    v.nastav_predvolene_strany();
    // Pages of one kind start at 4 and step by 50: page 2 starts at 54, page 600 at 4 + 599 * 50 =
    // 29954. The other kind steps by 35, so page 3 starts at 4 + 2 * 35 = 74.
    EXPECT_EQ(v.strana_zac_c[1], 4);
    EXPECT_EQ(v.strana_zac_c[2], 54);
    EXPECT_EQ(v.strana_zac_c[600], 4 + 599 * 50);
    EXPECT_EQ(v.strana_zac_e[3], 74);
    EXPECT_EQ(v.strana_zac_e[800], 4 + 799 * 35);
}
