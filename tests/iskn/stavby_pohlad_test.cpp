/*
 * Checks the buildings view: kluc_stavby turns typed text into a search key for each mode, and
 * vyhladaj_udaj_SNP finds a key in a sorted buildings table. klik_stavby decides what a click in a
 * buildings grid opens, and napln_povodne_ku fills the grid of territories of origin. The stavby
 * helper builds 11-column tables with napln from the shared test records.
 */
#include "iskn/stavby_pohlad.h"

#include "iskn/iskn_pohlad.h"
#include "platform/messages.h"
#include "support/iskn_zaznamy.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

using namespace iskn_test;

namespace {

// A buildings table of the parcel codes given (column 3), sorted as given.
IsknTabulka stavby(const std::vector<QString>& kody) {
    std::vector<Zaznam> z;
    // Column 1 gets 20 plus the index, column 3 the given code and column 4 "0".
    for (size_t i = 0; i < kody.size(); ++i) z.push_back({{1, QString::number(20 + i)}, {3, kody[i]}, {4, "0"}});
    IsknTabulka t;
    napln(t, 11, z);
    return t;
}

}  // namespace

TEST(StavbyPohlad, KeysOfTheSearchModes) {
    const struct {
        const char* text;
        RezimStavieb r;
        int64_t kluc;
    } pripady[] = {
        {"123/4", RezimStavieb::Parcela, 1230040}, {"123", RezimStavieb::Parcela, 1230000},
        {"/5", RezimStavieb::Parcela, 0},          {"12/34567", RezimStavieb::Parcela, 123450},
        {" 7 ", RezimStavieb::Parcela, 70000},     {"", RezimStavieb::Parcela, 0},
        {"25", RezimStavieb::Lv, 25},              {"2.5", RezimStavieb::Supisne, 2},
        {"x", RezimStavieb::Supisne, 0},
    };
    // In Parcela mode the key is stem × 10000 plus the sub-number × 10, and at most three
    // sub-number digits are kept: "12/34567" gives 120000 + 345 × 10 = 123450, and no stem gives
    // 0. Lv mode reads the number as it is, and Supisne takes the whole part, so "2.5" gives 2.
    for (const auto& p : pripady) EXPECT_EQ(kluc_stavby(QString::fromUtf8(p.text), p.r), p.kluc) << p.text;
}

TEST(StavbyPohlad, SearchPutsTheBuildingOrItsNeighbourFirst) {
    // 130 buildings on parcels 1 to 130, one on part 1 of 123/4.
    std::vector<QString> kody;
    // Parcel 123 is coded 1230041, which lies above the key 1230040 of "123/4", so that search
    // does not find it.
    for (int i = 1; i <= 130; ++i) kody.push_back(QString::number(i * 10000 + (i == 123 ? 41 : 0)));
    const IsknTabulka t = stavby(kody);
    const struct {
        const char* nazov;
        const char* text;
        int horny;
        bool najdena;
    } pripady[] = {
        {"found", "5", 6, true},
        {"found after the first jump", "120", 121, true},
        {"only its part 1 has a building", "123/4", 123, false},
        {"key 0 finds the heading row", "/5", 1, true},
        {"beyond every building", "131", -1, false},
    };
    for (const auto& p : pripady) {
        const VysledokStavby v = vyhladaj_udaj_SNP(t, 3, kluc_stavby(QString::fromUtf8(p.text), RezimStavieb::Parcela));
        EXPECT_EQ(v.horny_riadok, p.horny) << p.nazov;
        EXPECT_EQ(v.najdena, p.najdena) << p.nazov;
    }
    // LV mode on the first building of LV 25.
    IsknTabulka lv = stavby({"10000", "20000", "30000"});
    lv.setTextMatrix(3, 1, u"21");
    lv.zorad_ciselne(1);
    EXPECT_EQ(vyhladaj_udaj_SNP(lv, 1, 21).horny_riadok, 3);
}

TEST(StavbyPohlad, ClicksInTheBuildingsGrids) {
    TestContext t;
    IsknData data;
    IsknPohlad p(t.ctx(), data);
    Grid g;
    g.setCols(10);
    g.setRows(3);
    g.setTextMatrix(2, 5, "");
    g.setTextMatrix(2, 6, "14");
    g.setTextMatrix(2, 7, "25");
    // Column 6 opens the EL when the flag is true, while column 7 opens the LV only when it is
    // false; column 0 and an empty column 5 do nothing and raise no message.
    EXPECT_EQ(klik_stavby(t.ctx(), p, g, 2, 6, true), KlikStavby::EvidencnyList);
    EXPECT_EQ(p.vybrany_el, 14);
    EXPECT_EQ(klik_stavby(t.ctx(), p, g, 2, 7, true), KlikStavby::Nic);
    EXPECT_EQ(klik_stavby(t.ctx(), p, g, 2, 7, false), KlikStavby::ListVlastnictva);
    EXPECT_EQ(p.vybrany_lv, 25);
    EXPECT_EQ(klik_stavby(t.ctx(), p, g, 2, 0, false), KlikStavby::Nic);
    EXPECT_EQ(klik_stavby(t.ctx(), p, g, 2, 5, false), KlikStavby::Nic);
    EXPECT_TRUE(t.spravy.spravy().empty());
    // A code in column 5 makes the click look it up, and the one message it raises names the list
    // file Kody_ISKN_4.zqv.
    g.setTextMatrix(2, 5, "10");
    klik_stavby(t.ctx(), p, g, 2, 5, true);
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_TRUE(t.spravy.spravy()[0].text.contains("Kody_ISKN_4.zqv"));
}

TEST(StavbyPohlad, TerritoriesOfOriginWithoutTheHeadingRow) {
    IsknTabulka t;
    napln(t, 3, {{{0, "1"}, {1, "801001"}, {2, "Horná Ves"}}, {{0, "2"}, {1, "801002"}, {2, "Dolná Ves"}},
                 {{0, "3"}, {1, "801003"}, {2, "Stredná Ves"}}});
    Grid g;
    napln_povodne_ku(t, g);
    // Three records give five rows: a heading row, the records and one empty row; an empty table
    // gives two rows.
    ASSERT_EQ(g.Rows(), 5);
    EXPECT_EQ(riadok(g, 0), QStringList({"Por. číslo", "Číslo k.ú.", "Názov k.ú."}));
    EXPECT_EQ(riadok(g, 1), QStringList({"1", "801001", "Horná Ves"}));
    EXPECT_EQ(riadok(g, 3), QStringList({"3", "801003", "Stredná Ves"}));
    EXPECT_EQ(riadok(g, 4), QStringList({"", "", ""}));
    EXPECT_EQ(g.ColWidth(2), 4500);
    IsknTabulka prazdna;
    napln_povodne_ku(prazdna, g);
    EXPECT_EQ(g.Rows(), 2);
}
