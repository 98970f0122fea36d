/*
 * Checks how register pages are paged and searched. posun_dalej and posun_spat move the first
 * shown row of a 22-row page, and kluc_parcely turns typed text into a key. vyhladaj_parcelu and
 * vyhladaj_supisne choose the page to show along with a message kind. Tables are built with napln
 * (code in column 0, house number in column 7), and each search result is compared with ocakavana,
 * a plain scan of every row, on large registers too.
 */
#include "iskn/stranky_registra.h"

#include "support/iskn_zaznamy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace iskn_test;

namespace {

// A register table of the parcel codes given, in that order.
IsknTabulka register_c(const std::vector<QString>& kody, const std::vector<QString>& supisne = {}) {
    std::vector<Zaznam> z;
    // Where no house number is given, column 7 holds "0".
    for (size_t i = 0; i < kody.size(); ++i) z.push_back({{0, kody[i]}, {7, i < supisne.size() ? supisne[i] : "0"}});
    IsknTabulka t;
    napln(t, 16, z);
    return t;
}

// Stem, sub-number and part as a code.
QString kod(int kmen, int podlomenie, int diel) { return QString::number((kmen * 1000LL + podlomenie) * 10 + diel); }

// The page a search must give, from a scan of every row.
VysledokHladania ocakavana(const std::vector<int64_t>& hodnoty, int64_t hladane, int prvy) {
    // Row 0 is a heading, so n records fill n + 1 rows and value i sits on row i + 1.
    const int riadkov = static_cast<int>(hodnoty.size()) + 1;
    for (int r = prvy; r < riadkov; ++r) {
        const int64_t h = hodnoty[static_cast<size_t>(r - 1)];
        // A match heads the page, and a first larger value puts the row before it there instead;
        // both are clamped between row 1 and the last full page, so with 33 rows, row 30 becomes
        // 33 − 22 = 11.
        if (h == hladane) return {std::max(1, std::min(r, riadkov - 22)), SpravaHladania::Ziadna};
        if (h > hladane) return {std::max(1, std::min(r - 1, riadkov - 22)), SpravaHladania::Najblizsia};
    }
    return {posledny_zaciatok(riadkov), SpravaHladania::Posledna};
}

}  // namespace

TEST(StrankyRegistra, PagesMoveByTwentyOneOrOneAndStopAtTheEnds) {
    struct Pripad {
        const char* nazov;
        bool dalej;
        int zaciatok, o, riadkov_alebo_prvy;
        int ocakavany;
        bool hranica;
    };
    const Pripad pripady[] = {
        {"next page", true, 1, 21, 101, 22, false},
        {"next page reaches the last full page", true, 58, 21, 101, 79, false},
        {"next page past it", true, 70, 21, 101, 79, true},
        {"one row on at the last page", true, 79, 1, 101, 79, true},
        {"fewer than 22 records, next page", true, 1, 21, 15, 1, true},
        {"fewer than 22 records, one row on", true, 1, 1, 15, 1, true},
        {"exactly 22 records", true, 1, 1, 23, 1, true},
        {"100000 records", true, 99960, 21, 100001, 99979, true},
        {"previous page", false, 43, 21, 1, 22, false},
        {"previous page past the first", false, 10, 21, 1, 1, true},
        {"one row back at the first", false, 1, 1, 1, 1, true},
        {"house numbers stop at their first parcel", false, 30, 21, 25, 25, true},
        {"no house number: the first record", false, 5, 21, 0, 1, true},
    };
    // Going forward, the third number is the row count and the page stops at rows − 22 (79 for 101
    // rows); going back, it is the first row allowed, with 0 meaning row 1. A move that is cut
    // short or cannot happen sets na_hranici.
    for (const Pripad& p : pripady) {
        const PosunStrany s = p.dalej ? posun_dalej(p.zaciatok, p.o, p.riadkov_alebo_prvy)
                                      : posun_spat(p.zaciatok, p.o, p.riadkov_alebo_prvy);
        EXPECT_EQ(s.zaciatok, p.ocakavany) << p.nazov;
        EXPECT_EQ(s.na_hranici, p.hranica) << p.nazov;
    }
}

TEST(StrankyRegistra, KeyOfATypedParcelNumber) {
    const struct {
        const char* text;
        int64_t kluc;
    } pripady[] = {
        {"123/4", 123004},  {" 123/4 ", 123004}, {"123/4567", 123456}, {"5.5", 5500},   {"123", 123000},
        {"123/", 123000},   {"/5", 0},           {"abc", 0},           {"", 0},         {"2000000/999", 2000000999},
    };
    // After a slash the sub-number keeps its first three digits, but after a dot it is read
    // left-aligned: "123/4" gives 123004 while "5.5" gives 5500; anything unreadable counts as 0.
    for (const auto& p : pripady) EXPECT_EQ(kluc_parcely(QString::fromUtf8(p.text)), p.kluc) << p.text;
}

TEST(StrankyRegistra, ParcelSearchOnSmallRegisters) {
    struct Pripad {
        const char* nazov;
        std::vector<QString> kody;
        const char* hladane;
        int zaciatok;
        SpravaHladania sprava;
    };
    const Pripad pripady[] = {
        {"found at its first part", {kod(122, 0, 0), kod(123, 4, 1), kod(123, 4, 2), kod(124, 0, 0)}, "123/4", 2,
         SpravaHladania::Ziadna},
        {"missing: the nearest lower one heads the page",
         {kod(120, 0, 0), kod(123, 3, 1), kod(123, 3, 2), kod(123, 5, 0)},
         "123/4",
         3,
         SpravaHladania::Najblizsia},
        {"below the first parcel", {kod(10, 0, 0), kod(11, 0, 0)}, "5", 1, SpravaHladania::Najblizsia},
        {"no digits", {kod(10, 0, 0), kod(11, 0, 0)}, "x", 1, SpravaHladania::Najblizsia},
        {"beyond the last parcel", {kod(10, 0, 0), kod(11, 0, 0)}, "9000", 32 + 1 - 22, SpravaHladania::Posledna},
        {"among the last 21 records", {kod(10, 0, 0), kod(11, 0, 0)}, "1020", 32 + 1 - 22, SpravaHladania::Ziadna},
        {"5.5 is 5/500", {kod(5, 0, 0), kod(5, 500, 0), kod(6, 0, 0)}, "5.5", 2, SpravaHladania::Ziadna},
        {"empty register", {}, "1", 1, SpravaHladania::Posledna},
    };
    // Thirty parcels after those of each case, so that the page can start
    // anywhere among them.
    for (const Pripad& p : pripady) {
        std::vector<QString> kody = p.kody;
        // The empty register gets no extra parcels, so its search sees no record at all.
        if (!kody.empty())
            for (int i = 0; i < 30; ++i) kody.push_back(kod(1000 + i, 0, 0));
        // With 32 records the last full page starts at row 11, which is why both late cases expect
        // 32 + 1 − 22, even the one whose stem sits on row 23.
        const VysledokHladania v = vyhladaj_parcelu(register_c(kody), kluc_parcely(QString::fromUtf8(p.hladane)));
        EXPECT_EQ(v.zaciatok, p.zaciatok) << p.nazov;
        EXPECT_EQ(v.sprava, p.sprava) << p.nazov;
    }
}

// A register of 100 000 records with a parcel of 150 parts across a jump:
// every stem searched, present or not, gives the page a full scan gives, and
// a parcel among the last 21 records gives the last full page.
TEST(StrankyRegistra, ParcelSearchAgreesWithAFullScanOnALargeRegister) {
    std::vector<QString> kody;
    std::vector<int64_t> kluce;
    for (int kmen = 1; static_cast<int>(kody.size()) < 100000; kmen += 2) {
        // Only odd stems are used, so every even stem is a missing one, and stem 301 spreads over
        // 150 rows.
        const int dielov = kmen == 301 ? 150 : 1 + kmen % 3;
        for (int d = 1; d <= dielov && static_cast<int>(kody.size()) < 100000; ++d) {
            kody.push_back(kod(kmen, 0, d % 10));
            kluce.push_back(kmen * 1000LL);
        }
    }
    const IsknTabulka t = register_c(kody);
    // Searches every stem up to 2000 and then every 97th, ending two past the last stem.
    for (int64_t kmen = 0; kmen <= kluce.back() / 1000 + 2; kmen += (kmen < 2000 ? 1 : 97)) {
        const VysledokHladania v = vyhladaj_parcelu(t, kmen * 1000);
        const VysledokHladania o = ocakavana(kluce, kmen * 1000, 1);
        ASSERT_EQ(v.zaciatok, o.zaciatok) << kmen;
        ASSERT_EQ(v.sprava, o.sprava) << kmen;
    }
    const VysledokHladania posledna = vyhladaj_parcelu(t, kluce[99990]);
    // kluce[99990] sits on row 99991, inside the last 21 records, so the page is clamped to the
    // last full start, 99979.
    EXPECT_EQ(posledna.zaciatok, 100001 - 22);
    EXPECT_EQ(posledna.sprava, SpravaHladania::Ziadna);
}

TEST(StrankyRegistra, HouseNumberSearch) {
    // 40 parcels without a house number, then house numbers 1 to 3000 in
    // steps of 3, each on two parcels, the last far above 32767.
    std::vector<QString> kody, supisne;
    std::vector<int64_t> cisla;
    for (int i = 0; i < 40; ++i) {
        kody.push_back(kod(i + 1, 0, 0));
        // Empty text and "0" alternate, and both count as no house number.
        supisne.push_back(i % 2 ? "0" : "");
        cisla.push_back(0);
    }
    for (int s = 1; s <= 3000; s += 3) {
        for (int k = 0; k < 2; ++k) {
            kody.push_back(kod(1000 + s, k, 0));
            supisne.push_back(QString::number(s));
            cisla.push_back(s);
        }
    }
    kody.push_back(kod(9000, 0, 0));
    supisne.push_back("70000");
    cisla.push_back(70000);
    const IsknTabulka t = register_c(kody, supisne);
    const int prvy = prvy_so_supisnym(t);
    // The first row with a house number is row 41, right after the 40 without; with none at all
    // the function returns 0.
    EXPECT_EQ(prvy, 41);
    for (int64_t a = -2; a <= 3010; ++a) {
        const VysledokHladania v = vyhladaj_supisne(t, a, prvy);
        const VysledokHladania o = ocakavana(cisla, a, prvy);
        ASSERT_EQ(v.zaciatok, o.zaciatok) << a;
        ASSERT_EQ(v.sprava, o.sprava) << a;
    }
    EXPECT_EQ(vyhladaj_supisne(t, 70000, prvy).sprava, SpravaHladania::Ziadna);
    const VysledokHladania nad = vyhladaj_supisne(t, 70001, prvy);
    EXPECT_EQ(nad.sprava, SpravaHladania::Posledna);
    EXPECT_EQ(nad.zaciatok, t.Rows() - 22);
    EXPECT_EQ(prvy_so_supisnym(register_c({kod(1, 0, 0)}, {"0"})), 0);
    // Leading spaces are skipped and reading stops at the first non-digit; with no digits the
    // result is 0.
    EXPECT_EQ(supisne_cislo_textu(QStringLiteral(" 45a")), 45);
    EXPECT_EQ(supisne_cislo_textu(QString()), 0);
}
