/*
 * Checks the area and accuracy routines of vypocty against hand-worked numbers. It covers the
 * permitted deviation for classical and vector maps, the 2011 deviation text, sheet shrinkage from
 * six edge fields, conversion of jutra and siahy to square metres, and the accuracy criteria for
 * quality codes 3 to 5. Each test builds plain inputs, calls one routine and compares its optional
 * or text result. No state is shared between tests.
 */
#include "registers/geodetic_calcs.h"

#include <gtest/gtest.h>

using namespace vypocty;

namespace {

// Classical-map input. The leading flag is false and the quality code is fixed at 2, so only the
// scale, the graphic flag and the area p vary between cases.
VstupOdchylky klasicka(int mierka, bool graficky, double p) { return {false, mierka, graficky, 2, p}; }
// Vector-map input. The leading flag is true and the graphic flag false, and the quality code
// picks the formula. Code 1 gives 0, code 2 gives 5 at 100 m2 and code 4 gives 15 at 100 m2.
VstupOdchylky vektorova(int mierka, int kod, double p) { return {true, mierka, false, kod, p}; }

}  // namespace

TEST(PovolenaOdchylka, WorkedExamples) {
    struct Pripad {
        VstupOdchylky v;
        int n;
    };
    // For code 3 the root term 0.2 * sqrt(P) + 3 is halved below 50 m2, taken whole from 50,
    // doubled from 100 and tripled at 1000. For example, at 1000 the root is 31.62, which gives
    // 9.32 and then 28.
    const Pripad pripady[] = {
        {klasicka(3, false, 400), 25},   // 0.9 * 20 + 7
        {klasicka(3, true, 400), 20},    // 0.6 * 20 + 8
        {klasicka(0, false, 100), 5},    // 0.25 * 10 + 2 = 4.5, half goes up
        {vektorova(0, 3, 49), 2},        // 0.5 * (0.2 * 7 + 3) = 2.2
        {vektorova(0, 3, 50), 4},        // 4.41
        {vektorova(0, 3, 100), 10},      // 2 * 5
        {vektorova(0, 3, 1000), 28},     // 3 * 9.32 = 27.97
        {vektorova(0, 4, 100), 15},
        {vektorova(0, 2, 100), 5},
        {vektorova(0, 1, 100), 0},
        // A vector map always takes the "Gs, G, P" column, whatever method is marked.
        {{true, 3, false, 2, 400}, 20},
        {vektorova(4, 2, 10000), 119},   // 1.05 * 100 + 14
    };
    // A case with no value fails at once instead of being dereferenced. The messages print area,
    // scale and code so a failing row can be found.
    for (const Pripad& p : pripady) {
        const auto n = povolena_odchylka(p.v);
        ASSERT_TRUE(n) << p.v.vymera;
        EXPECT_EQ(*n, p.n) << p.v.vymera << " scale " << p.v.mierka << " code " << p.v.kod_kvality;
    }
}

// The code-3 thresholds compare the area rounded half to even. The deviation itself is still
// computed from the unrounded area, as the expected value for 49.5 shows.
TEST(PovolenaOdchylka, QualityCode3ThresholdsUseTheAreaRoundedHalfToEven) {
    // 49.5 counts as 50 (whole deviation), 50.5 as 50 as well; 49.4 stays below.
    const double d0_495 = 0.2 * std::sqrt(49.5) + 3;
    EXPECT_EQ(*povolena_odchylka(vektorova(0, 3, 49.5)), static_cast<int>(std::floor(d0_495 + 0.5)));
    EXPECT_EQ(*povolena_odchylka(vektorova(0, 3, 50.5)), 4);
    EXPECT_EQ(*povolena_odchylka(vektorova(0, 3, 49.4)), 2);
    // 99.5 rounds to the even 100, so it is doubled: 2 * (0.2 * 9.975 + 3) = 9.99, which gives 10.
    EXPECT_EQ(*povolena_odchylka(vektorova(0, 3, 99.5)), 10);   // 100: doubled
    EXPECT_EQ(*povolena_odchylka(vektorova(0, 3, 100.5)), 10);  // 100 as well
}

// Areas below 1 m2, including zero and negative ones, give no value, and so does any result above
// 32767.
TEST(PovolenaOdchylka, RefusesAreasBelowOneAndDeviationsPastSixteenBits) {
    for (double p : {0.0, 0.5, 0.999, -400.0}) EXPECT_FALSE(povolena_odchylka(klasicka(3, false, p))) << p;
    EXPECT_TRUE(povolena_odchylka(klasicka(3, false, 1)));
    // 1.2 * sqrt(P) + 10 passes 32767 near P = 745 million.
    EXPECT_TRUE(povolena_odchylka(klasicka(4, false, 7.0e8)));
    EXPECT_FALSE(povolena_odchylka(klasicka(4, false, 7.5e8)));
    // At scale 4 with code 4, 1.0e8 m2 still fits under the limit and 1.1e8 m2 no longer does.
    EXPECT_TRUE(povolena_odchylka(vektorova(4, 4, 1.0e8)));   // 3 * 10514 = 31542
    EXPECT_FALSE(povolena_odchylka(vektorova(4, 4, 1.1e8)));
}

// The deviation text is "± n m2". The quality-code-1 message is compared as one exact string,
// including its doubled spaces.
TEST(PovolenaOdchylka, Texts) {
    EXPECT_EQ(text_odchylky(25), "± 25 m2");
    EXPECT_EQ(text_odchylky(0), "± 0 m2");
    EXPECT_EQ(sprava_kod_kvality_1(),
              "U máp označených kódom kvality 1 - má krajná odchýlka hodnotu '' 0 '', pripúšťa sa len rozdiel ± 1  m2 "
              "zo zaokrúhľovania.");
}

// The 2011 limit is written with two decimals and " m2". A zero or negative area gives no value,
// while a positive area, however small, is written even when the limit comes out negative.
TEST(Odchylka2011, WorkedExamplesAndRefusal) {
    EXPECT_EQ(odchylka_2011(koeficienty_ciselnej(0), 100), "3.80 m2");
    EXPECT_EQ(odchylka_2011(koeficienty_neciselnej(5), 100), "21.80 m2");  // 1 : 2880
    EXPECT_EQ(odchylka_2011(koeficienty_neciselnej(8), 10000), "599.00 m2");
    // A tiny parcel gives a negative limit, written as computed.
    EXPECT_EQ(odchylka_2011(koeficienty_ciselnej(0), 0.25), "-0.19 m2");
    EXPECT_FALSE(odchylka_2011(koeficienty_ciselnej(0), 0));
    EXPECT_FALSE(odchylka_2011(koeficienty_ciselnej(0), -5));
    // The pair before any scale is chosen.
    EXPECT_EQ(odchylka_2011({}, 100), "0.00 m2");
}

// In percent mode a field with trailing letters such as "2abc" still yields a result, unlike the
// fields starting with "x" in the next test.
TEST(PlosnaZrazka, PercentMode) {
    const auto z = plosna_zrazka({"1", "1", "1", "1", "1", "1"}, false);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->vysledok, "2.000");
    EXPECT_EQ(z->polia[0], "1");  // left as typed
    const auto w = plosna_zrazka({"0.2", "0.4", "0.6", "1", "1.5", "2abc"}, false);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->vysledok, "1.900");  // 1.6 / 4 + 6 / 4
}

TEST(PlosnaZrazka, IncompleteInputConvertsNothing) {
    for (const auto& polia : {std::array<QString, 6>{"1517", "1517", "1517", "1896", "", "1896"},
                              std::array<QString, 6>{"1517", "1517", "1517", "1896", "1896", "0"},
                              std::array<QString, 6>{"x", "1517", "1517", "1896", "1896", "1896"},
                              std::array<QString, 6>{"-1", "1517", "1517", "1896", "1896", "1896"}}) {
        // An empty field, a zero, a field that does not start with a number, or a negative value
        // refuses the conversion in both modes.
        EXPECT_FALSE(plosna_zrazka(polia, true));
        EXPECT_FALSE(plosna_zrazka(polia, false));
    }
}

// Edges measured as nominal / 1.01 convert to 1.000 % each, and the two directions add up to
// 2.000.
TEST(PlosnaZrazka, MetresConvertToPercentOfEachEdge) {
    // A sheet shrunk by 1 % in both directions: each edge measures L / 1.01.
    const QString sj = QString::number(kRozmerSeverJuh / 1.01, 'f', 3);
    const QString vz = QString::number(kRozmerVychodZapad / 1.01, 'f', 3);
    const auto z = plosna_zrazka({sj, sj, sj, vz, vz, vz}, true);
    ASSERT_TRUE(z);
    for (const QString& p : z->polia) EXPECT_EQ(p, "1.000");
    EXPECT_EQ(z->vysledok, "2.000");
    // The nominal dimensions give no shrinkage.
    const auto n = plosna_zrazka({"1517.19", "1517.19", "1517.19", "1896.48", "1896.48", "1896.48"}, true);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->polia[4], "0.000");
    EXPECT_EQ(n->vysledok, "0.000");
}

// The square metres are rounded to a whole number and grouped in pairs of digits from the right:
// 70296.26 becomes "7 02 96". A negative count of jutra gives the same text as a positive one.
TEST(SiahyNaM2, GroupedResult) {
    struct Pripad {
        double jutra, siahy;
        const char* text;
    };
    const Pripad pripady[] = {
        {1, 0, " 57 55 m2"},          // 5754.62
        {0, 1, "  4 m2"},             // 3.60
        {0, 0, "  0 m2"},
        {12, 345, "7 02 96 m2"},      // 19545 fathoms: 70296.26
        {-1, 0, " 57 55 m2"},         // taken as its absolute value
    };
    for (const Pripad& p : pripady) EXPECT_EQ(siahy_na_m2(p.jutra, p.siahy), p.text) << p.jutra << " " << p.siahy;
}

// The maximum grows with the length, for example 0.42 * (100 + 12) / (100 + 20) = 0.392. The
// computed value is |d - m| with three decimals, and a difference of 0.4 is flagged as exceeded.
TEST(KriteriumPresnosti, QualityCodes3And4) {
    Kriterium k = kriterium_kod_3_4(100, 100, false);
    EXPECT_EQ(k.vypocitana, "0.000");
    EXPECT_EQ(k.maximum, "0.392");  // 0.42 * 112 / 120
    EXPECT_FALSE(k.prekrocene);
    k = kriterium_kod_3_4(100, 100.5, true);
    EXPECT_EQ(k.vypocitana, "0.500");
    EXPECT_EQ(k.maximum, "0.728");
    EXPECT_FALSE(k.prekrocene);
    k = kriterium_kod_3_4(100, 100.4, false);
    EXPECT_TRUE(k.prekrocene);
    // m = -20 would divide by zero: lengths count as absolute values.
    k = kriterium_kod_3_4(-20, 20, false);
    EXPECT_EQ(k.vypocitana, "0.000");
    EXPECT_EQ(k.maximum, "0.336");  // 0.42 * 32 / 40
}

// For code 5 the maximum depends on the scale. From scale 3 up it has two decimals and rises in
// steps as d passes a threshold, as 50 against 50.01 shows at scale 3.
TEST(KriteriumPresnosti, QualityCode5ByScale) {
    struct Pripad {
        int mierka;
        double m, d;
        const char* maximum;
    };
    const Pripad pripady[] = {
        {0, 100, 100, "0.467"},  // 0.5 * 112 / 120
        {1, 100, 100, "0.513"},
        {2, 100, 100, "0.625"},
        {3, 50, 50, "0.58"},     {3, 50, 50.01, "0.68"}, {4, 10, 50, "0.67"}, {4, 10, 51, "0.77"},
        {5, 10, 50, "1.16"},     {5, 10, 60, "1.26"},    {6, 10, 50, "1.26"}, {6, 10, 60, "1.47"},
    };
    for (const Pripad& p : pripady) EXPECT_EQ(kriterium_kod_5(p.m, p.d, p.mierka).maximum, p.maximum) << p.mierka;
    // The comparison takes the texts as written.
    // The comparison takes the texts as written (50.58 - 50 is a hair below 0.58).
    EXPECT_FALSE(kriterium_kod_5(50.58, 50, 3).prekrocene);
    EXPECT_TRUE(kriterium_kod_5(50.581, 50, 3).prekrocene);
    EXPECT_EQ(kriterium_kod_5(50.581, 50, 3).vypocitana, "0.581");
}
