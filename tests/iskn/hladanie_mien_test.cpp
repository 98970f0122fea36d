/*
 * Checks hladaj_mena, a prefix search over a table sorted with zorad_podla_mena, against a scan of
 * every row. The scan compares the same prefix after the same case folding and optional accent
 * stripping. mena builds twenty chosen names and 1000 made from syllables, numbered in column 0
 * with the name in column 11. Further tests show that accents matter only without the option and
 * that an empty table finds nothing. They also check how the sheet number fields step up and down
 * and read leading digits.
 */
#include "iskn/hladanie_mien.h"

#include "document/routines.h"
#include "support/iskn_zaznamy.h"

#include <gtest/gtest.h>

#include <set>

using namespace iskn_test;

namespace {

// Names beginning with plain and accented capitals, lower case letters, a
// particle and blanks, among 1000 generated ones.
IsknTabulka mena(std::vector<QString>* zoznam = nullptr) {
    std::vector<QString> m = {"Čierny Peter", "de Vries Jan",  "Šťastný Ján", "ŠŤASTNÁ MÁRIA", "Stastny Karol",
                              "STASTNA EVA",  "Ôsvald Ivan",   "",            "Novák Ján",     "Nováková Eva",
                              "Zúbek Juraj",  "Žitný Pavol",   "Ábel Adam",   "abel adam",     " Kováč Ivan",
                              "Šťast",        "Ďurica Milan",  "Ľupták Ján",  "Štefan",        "Ňarad"};
    const char* slabiky[] = {"Ko", "Šu", "Ma", "Ča", "ri", "ňa", "St", "ef", "Ži", "ta"};
    // Three syllables are chosen by the digits of i, then the number follows. For i = 123, "Ča"
    // plus "ma" plus "šu" gives "Čamašu 123".
    for (int i = 0; i < 1000; ++i)
        m.push_back(QString::fromUtf8(slabiky[i % 10]) + QString::fromUtf8(slabiky[(i / 10) % 10]).toLower() +
                    QString::fromUtf8(slabiky[(i / 100) % 10]).toLower() + QStringLiteral(" %1").arg(i));
    std::vector<Zaznam> z;
    for (size_t i = 0; i < m.size(); ++i) z.push_back({{0, QString::number(i + 1)}, {11, m[i]}});
    IsknTabulka t;
    // Twelve columns are needed so that index 11 exists for the name; row 0 is the heading.
    napln(t, 12, z);
    // Both the search and the scan read this sorted table, so their row numbers agree in order.
    zorad_podla_mena(t, 11);
    if (zoznam) *zoznam = m;
    return t;
}

std::vector<int> cely_prechod(const IsknTabulka& t, const QString& p, bool bez, DruhZoznamu d) {
    std::vector<int> v;
    // Owner lists compare in lower case, user lists in upper case.
    QString k = d == DruhZoznamu::Vlastnici ? p.toLower() : p.toUpper();
    if (bez) odstran_diakritiku(k);
    for (int r = 1; r < t.Rows(); ++r) {
        QString h = t.TextMatrix(r, 11).left(k.size());
        h = d == DruhZoznamu::Vlastnici ? h.toLower() : h.toUpper();
        if (bez) odstran_diakritiku(h);
        // An empty prefix matches no row, though every name starts with it.
        if (!p.isEmpty() && h == k) v.push_back(r);
    }
    return v;
}

}  // namespace

TEST(HladanieMien, EveryPrefixFindsWhatAFullScanFinds) {
    std::vector<QString> zoznam;
    const IsknTabulka t = mena(&zoznam);
    // Prefixes found nowhere, with accents, a blank and a digit, are added to the first one to
    // four letters of every name.
    std::set<QString> zaciatky = {"x", "zz", "Šťast", "Stast", "ŠŤAST", "de", "ô", "O", " ", "Ko 5"};
    for (const QString& m : zoznam)
        for (int n = 1; n <= std::min<int>(4, static_cast<int>(m.size())); ++n) zaciatky.insert(m.left(n));
    for (const QString& p : zaciatky)
        for (bool bez : {false, true})
            for (DruhZoznamu d : {DruhZoznamu::Vlastnici, DruhZoznamu::Pouzivatelia})
                ASSERT_EQ(hladaj_mena(t, 11, p, bez, d), cely_prechod(t, p, bez, d))
                    << p.toStdString() << " " << bez << " " << static_cast<int>(d);
}

TEST(HladanieMien, DiacriticsCountOnlyWithoutTheOption) {
    const IsknTabulka t = mena();
    const auto najdi = [&](const char* p, bool bez) {
        QStringList v;
        for (int r : hladaj_mena(t, 11, QString::fromUtf8(p), bez, DruhZoznamu::Vlastnici)) v << t.TextMatrix(r, 11);
        v.sort();
        return v;
    };
    // With the option, accented and plain spellings in either case match. Without it, Stast misses
    // the accented names.
    EXPECT_EQ(najdi("Šťast", true),
              QStringList({"STASTNA EVA", "Stastny Karol", "ŠŤASTNÁ MÁRIA", "Šťast", "Šťastný Ján"}));
    EXPECT_EQ(najdi("Stast", false), QStringList({"STASTNA EVA", "Stastny Karol"}));
    EXPECT_EQ(najdi("Čier", false), QStringList({"Čierny Peter"}));
    EXPECT_EQ(najdi("de v", false), QStringList({"de Vries Jan"}));
    // A prefix longer than every name finds nothing.
    EXPECT_TRUE(najdi("Šťastný Jánošík", true).isEmpty());
    IsknTabulka prazdna;
    napln(prazdna, 12, {});
    EXPECT_TRUE(hladaj_mena(prazdna, 11, "A", false, DruhZoznamu::Pouzivatelia).empty());
}

TEST(HladanieMien, StepsOfTheSheetNumberFields) {
    const struct {
        const char* text;
        bool hore;
        const char* lv;
        int64_t el;
    } pripady[] = {
        {"1", false, "1", 1}, {"", false, "1", 1},   {"1", true, "2", 2},         {"", true, "1", 1},
        {"7", false, "6", 6}, {"-4", false, "1", 1}, {"99999", true, "100000", 100000}, {"2.5", true, "3.5", 4},
    };
    // Stepping never goes below 1, and a blank steps to 1 either way. For 2.5 up, the text step
    // gives 3.5 while the number step gives 4.
    for (const auto& p : pripady) {
        EXPECT_EQ(krok_lv(QString::fromUtf8(p.text), p.hore), QString::fromUtf8(p.lv)) << p.text << p.hore;
        EXPECT_EQ(krok_el(QString::fromUtf8(p.text), p.hore), p.el) << p.text << p.hore;
    }
    // Leading blanks are skipped and the digits read until the first other character. " 12ab"
    // gives 12, and "x" gives 0.
    EXPECT_EQ(cislo_v_poli(" 12ab"), 12);
    EXPECT_EQ(cislo_v_poli("x"), 0);
}
