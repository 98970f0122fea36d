#include "registers/territory_register.h"

#include <gtest/gtest.h>

using namespace rku;

namespace {

// A partial register: region 1 lacks its district 102, region 3 has no
// records, one record has no region.
KuRegister vzorovy_register() {
    const QStringList z = {
        "800001*Nitra*x*Nitra*101*Bratislava I*100*NIT",
        "800002*Ábelová*x*Ábelová*101*Bratislava I*2*ABE",
        "800003*nitrianska*x*Bratislava*103*Bratislava III*10*nit",
        "800004*Nítrava*x*Obec*101*Bratislava I*10*Nit",
        "800005*Žiar nad Hronom*x*Žiar nad Hronom*206*Žiar nad Hronom*5*ZH",
        "800006*Ziar*x*Ziar*206*Žiar nad Hronom*7*ZI",
        "800007*Bez kraja*x*Bez*X01*Nikde*1*BK",
        "800008*Nit*x*Nit*205*Nitra*9*N",
    };
    KuRegister r;
    for (int i = 0; i < z.size(); ++i) r.ku_register[static_cast<size_t>(i + 1)] = z[i];
    r.ku_pocet = static_cast<int>(z.size());
    return r;
}

QStringList stlpec(const Grid& g, int c) {
    QStringList s;
    for (int r = 1; r < g.Rows(); ++r) s << g.TextMatrix(r, c);
    return s;
}

}  // namespace

TEST(RegisterKu, DistrictsOfARegionInTheOrderFirstMet) {
    const KuRegister r = vzorovy_register();
    EXPECT_EQ(okresy_kraja(r, 1), QStringList({"Bratislava I", "Bratislava III"}));
    EXPECT_EQ(okresy_kraja(r, 2), QStringList({"Žiar nad Hronom", "Nitra"}));
    EXPECT_TRUE(okresy_kraja(r, 3).isEmpty());
    // A record whose district code does not begin with a digit belongs nowhere.
    EXPECT_EQ(kraj_zaznamu(r, 7), 0);
    EXPECT_TRUE(okresy_kraja(r, 0).isEmpty());
}

TEST(RegisterKu, TerritoryTableOfADistrictAndItsHeaderSorts) {
    const KuRegister r = vzorovy_register();
    Grid g;
    priprav_zoznam(g);
    EXPECT_EQ(g.TextMatrix(0, 1), "Prac.číslo");
    zoznam_ku(g, r, "Bratislava I");
    ASSERT_EQ(g.Rows(), 4);
    // By name as case-sensitive text in code-page order: accented letters last.
    EXPECT_EQ(stlpec(g, 0), QStringList({"Nitra", "Nítrava", "Ábelová"}));
    EXPECT_EQ(g.TextMatrix(1, 3), "800001");
    EXPECT_EQ(g.TextMatrix(1, 4), "Nitra");
    EXPECT_TRUE(g.CellFontBold(0, 0));
    EXPECT_FALSE(g.CellFontBold(0, 1));

    zorad_podla_hlavicky(g, 1);
    EXPECT_EQ(stlpec(g, 1), QStringList({"2", "10", "100"}));
    EXPECT_TRUE(g.CellFontBold(0, 1));
    EXPECT_FALSE(g.CellFontBold(0, 0));
    zorad_podla_hlavicky(g, 2);
    EXPECT_EQ(stlpec(g, 2), QStringList({"ABE", "NIT", "Nit"}));
    zorad_podla_hlavicky(g, 3);
    EXPECT_EQ(stlpec(g, 3), QStringList({"800001", "800002", "800004"}));

    // A district that no record names empties the table to its header.
    zoznam_ku(g, r, "Bratislava");
    EXPECT_EQ(g.Rows(), 1);
}

TEST(RegisterKu, SearchIgnoresCaseAndDiacritics) {
    const KuRegister r = vzorovy_register();
    Grid g;
    priprav_hladanie(g);
    EXPECT_EQ(hladaj(g, r, "Nit", {1, 8}), 4);
    EXPECT_EQ(stlpec(g, 0), QStringList({"Nit", "Nitra", "nitrianska", "Nítrava"}));
    EXPECT_EQ(stlpec(g, 1), QStringList({"Nitra", "Bratislava I", "Bratislava III", "Bratislava I"}));
    EXPECT_EQ(stlpec(g, 2), QStringList({"8", "1", "3", "4"}));
    EXPECT_EQ(stlpec(g, 3), QStringList({"205", "101", "103", "101"}));
    EXPECT_EQ(hladaj(g, r, "ziar", {1, 8}), 2);
    EXPECT_EQ(g.TextMatrix(2, 0), "Žiar nad Hronom");
    // Only the range is scanned; a text longer than a name never matches it.
    EXPECT_EQ(hladaj(g, r, "Nit", {1, 3}), 2);
    EXPECT_EQ(hladaj(g, r, "Nitraa", {1, 8}), 0);
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(sprava_najdenych(0), "Nájdených  0 záznamov.");
    EXPECT_EQ(sprava_najdenych(12), "Nájdených  12 záznamov.");
}

TEST(RegisterKu, JumpFindsTheDistrictByNameInAPartialRegister) {
    const KuRegister r = vzorovy_register();
    // District 103 stands second in region 1, whose 102 is missing.
    Poloha p = poloha_okresu(r, "103", "Bratislava III");
    EXPECT_EQ(p.kraj, 0);
    EXPECT_EQ(p.okres, 1);
    p = poloha_okresu(r, "205", "Nitra");
    EXPECT_EQ(p.kraj, 1);
    EXPECT_EQ(p.okres, 1);
    EXPECT_EQ(poloha_okresu(r, "X01", "Nikde").kraj, -1);
    EXPECT_EQ(poloha_okresu(r, "905", "Nitra").kraj, -1);

    Grid g;
    priprav_zoznam(g);
    zoznam_ku(g, r, "Bratislava I");
    EXPECT_EQ(riadok_nazvu(g, " Nítrava "), 2);
    EXPECT_EQ(riadok_nazvu(g, "Nitr"), 0);
}
