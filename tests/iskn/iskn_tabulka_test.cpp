/*
 * Tests IsknTabulka, the text grid that the ISKN views and checks sort and search, and IsknData's
 * copy of the territories of origin. tabulka builds a table from rows of texts, with the widest
 * row setting the column count. stlpec reads one column from top to bottom, and chyba runs a call
 * and gives the rt::RuntimeError number it throws, or 0. Row 0 is a heading that the sorts leave
 * in place and prvy_riadok_od skips.
 */
#include "iskn/iskn_data.h"
#include "iskn/iskn_tabulka.h"
#include "platform/runtime.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// A table from rows of texts; row 0 is the heading.
IsknTabulka tabulka(const std::vector<QStringList>& riadky) {
    IsknTabulka t;
    t.setRows(static_cast<int>(riadky.size()));
    // Rows are sized first; columns grow to the longest row, so shorter rows leave empty cells.
    for (const QStringList& l : riadky) t.setCols(std::max(t.Cols(), static_cast<int>(l.size())));
    for (int r = 0; r < t.Rows(); ++r)
        for (int c = 0; c < riadky[static_cast<size_t>(r)].size(); ++c) t.setTextMatrix(r, c, riadky[static_cast<size_t>(r)][c]);
    return t;
}

QStringList stlpec(const IsknTabulka& t, int c) {
    QStringList s;
    for (int r = 0; r < t.Rows(); ++r) s << t.TextMatrix(r, c);
    return s;
}

// 0 stands for no error; an exception of any other type passes through.
int chyba(const std::function<void()>& f) {
    try {
        f();
    } catch (const rt::RuntimeError& e) {
        return e.cislo();
    }
    return 0;
}

}  // namespace

// Resizing either way keeps the cells inside the new size. Any index outside gives error 381, as
// do a sort column past Cols() and a negative row count.
TEST(IsknTabulka, ResizingKeepsCellsAndOutOfRangeIsError381) {
    IsknTabulka t;
    EXPECT_EQ(t.Rows(), 0);
    EXPECT_EQ(t.Cols(), 0);
    t.setRows(3);
    t.setCols(2);
    t.setTextMatrix(2, 1, QStringLiteral("x"));
    t.setCols(4);
    t.setRows(5);
    EXPECT_EQ(t.TextMatrix(2, 1), QStringLiteral("x"));
    EXPECT_EQ(t.TextMatrix(4, 3), QString());
    // Cutting to one column and growing back leaves an empty cell where x was.
    t.setCols(1);
    t.setCols(2);
    EXPECT_EQ(t.TextMatrix(2, 1), QString()) << "a column cut away is lost";

    for (auto [r, c] : {std::pair{5, 0}, {0, 2}, {-1, 0}, {0, -1}})
        EXPECT_EQ(chyba([&] { t.TextMatrix(r, c); }), 381) << r << "," << c;
    EXPECT_EQ(chyba([&] { t.setTextMatrix(5, 0, {}); }), 381);
    EXPECT_EQ(chyba([&] { t.zorad_ciselne(2); }), 381);
    EXPECT_EQ(chyba([&] { t.zorad_textovo(-1); }), 381);
    EXPECT_EQ(chyba([&] { t.setRows(-1); }), 381);

    // Clear empties every cell but keeps Rows().
    t.setTextMatrix(1, 0, QStringLiteral("y"));
    t.Clear();
    EXPECT_EQ(t.Rows(), 5);
    EXPECT_EQ(t.TextMatrix(1, 0), QString());
}

// zdielaj(r, c, r2, c2) gives cell (r, c) the text of cell (r2, c2); writing either cell
// afterwards leaves the other as it was.
TEST(IsknTabulka, SharedAndRewrittenTextsStayApart) {
    IsknTabulka t = tabulka({{"A", "B"}, {"1", "2"}, {"3", "4"}});
    t.zdielaj(2, 0, 1, 0);
    t.zdielaj(2, 1, 1, 0);
    t.setTextMatrix(1, 0, QStringLiteral("nove"));
    EXPECT_EQ(stlpec(t, 0), QStringList({"A", "nove", "1"}));
    EXPECT_EQ(t.TextMatrix(2, 1), QStringLiteral("1"));
    // Rewriting a cell many times drops the old texts, the others stay.
    for (int i = 0; i < 300000; ++i) t.setTextMatrix(1, 1, QStringLiteral("prepisany %1").arg(i));
    EXPECT_EQ(t.TextMatrix(1, 1), QStringLiteral("prepisany 299999"));
    EXPECT_EQ(stlpec(t, 0), QStringList({"A", "nove", "1"}));
    EXPECT_EQ(t.TextMatrix(2, 1), QStringLiteral("1"));
    t.setCols(1);
    EXPECT_EQ(stlpec(t, 0), QStringList({"A", "nove", "1"}));

    // A new order must name every record once.
    EXPECT_EQ(chyba([&] { t.usporiadaj({1, 1}); }), 5);
    EXPECT_EQ(chyba([&] { t.usporiadaj({1}); }), 5);
    t.usporiadaj({2, 1});
    EXPECT_EQ(stlpec(t, 0), QStringList({"A", "1", "nove"}));
}

// Keys read as numbers: empty and non-numeric texts count as 0 and a leading blank is allowed, so
// -3 < 0 (c, e) < 9 < 9.5 < 10 (a, d, g).
TEST(IsknTabulka, NumericSortIsStableKeepsTheHeadingAndReadsValuesAsTheRunTime) {
    // Column 0 key, column 1 second key, column 2 the original position.
    IsknTabulka t = tabulka({{"LV", "POR", "i"},
                             {"10", "2", "a"},
                             {"9", "1", "b"},
                             {"", "1", "c"},
                             {"10", "1", "d"},
                             {"abc", "1", "e"},
                             {" 9.5", "1", "f"},
                             {"10", "2", "g"},
                             {"-3", "1", "h"}});
    t.zorad_ciselne(0);
    // "" and "abc" are 0; equal keys keep their order.
    EXPECT_EQ(stlpec(t, 2), QStringList({"i", "h", "c", "e", "b", "f", "a", "d", "g"}));
    // With the second key the three 10s order by POR: d (1) comes before a and g (2), which keep
    // their order.
    t.zorad_ciselne({0, 1});
    EXPECT_EQ(stlpec(t, 2), QStringList({"i", "h", "c", "e", "b", "f", "d", "a", "g"}));
}

TEST(IsknTabulka, ASortedTableIsSortedAgainAfterEveryChange) {
    // The views sort a table before each search; a table sorted by the same
    // columns is left alone, any change makes the next sort count.
    struct Krok {
        std::function<void(IsknTabulka&)> zmena;
        std::vector<int> stlpce;
        QStringList poradie;  // column 2 afterwards
    };
    IsknTabulka t = tabulka({{"LV", "POR", "i"}, {"2", "1", "a"}, {"1", "2", "b"}, {"1", "1", "c"}});
    // Worked step: before the fifth step the order is a, c, b. zdielaj gives row a the POR 2 of
    // row b, so sorting by POR gives c (1), then a and b (2) in their current order.
    const Krok kroky[] = {
        {[](IsknTabulka&) {}, {0, 1}, {"i", "c", "b", "a"}},
        {[](IsknTabulka&) {}, {0}, {"i", "c", "b", "a"}},
        {[](IsknTabulka& x) { x.setTextMatrix(1, 0, u"3"); }, {0}, {"i", "b", "a", "c"}},
        {[](IsknTabulka&) {}, {1}, {"i", "a", "c", "b"}},
        {[](IsknTabulka& x) { x.zdielaj(1, 1, 3, 1); }, {1}, {"i", "c", "a", "b"}},
        {[](IsknTabulka& x) { x.usporiadaj({3, 2, 1}); }, {1}, {"i", "c", "b", "a"}},
        {[](IsknTabulka& x) { x.zorad_textovo(2); }, {0, 1}, {"i", "b", "a", "c"}},
        {[](IsknTabulka& x) {
             x.setRows(5);
             x.setTextMatrix(4, 0, u"0");
             x.setTextMatrix(4, 2, u"d");
         },
         {0, 1}, {"i", "d", "b", "a", "c"}},
    };
    int i = 0;
    for (const Krok& k : kroky) {
        k.zmena(t);
        t.zorad_ciselne(k.stlpce);
        // i names the step whose order came out wrong.
        EXPECT_EQ(stlpec(t, 2), k.poradie) << i++;
    }
}

// Column 1 records each row's old position, so the two Zeman rows show the sort keeps their order:
// row 3 came from 3 and row 4 from 7.
TEST(IsknTabulka, TextSortFollowsCodePage1250CodesWithCaseApart) {
    IsknTabulka t = tabulka({{"MENO"}, {"adam"}, {"Čierny"}, {"Zeman"}, {"Ábel"}, {"Abel"}, {"Ab"}, {"Zeman"}});
    t.setCols(2);
    for (int r = 1; r < t.Rows(); ++r) t.setTextMatrix(r, 1, QString::number(r));
    t.zorad_textovo(0);
    // A < Z < a < Á (0xC1) < Č (0xC8); a shorter text first; equal texts keep their order.
    EXPECT_EQ(stlpec(t, 0), QStringList({"MENO", "Ab", "Abel", "Zeman", "Zeman", "adam", "Ábel", "Čierny"}));
    EXPECT_EQ(t.TextMatrix(3, 1), QStringLiteral("3"));
    EXPECT_EQ(t.TextMatrix(4, 1), QStringLiteral("7"));
}

// prvy_riadok_od gives the first row from 1 whose value is at least the given one, in a column
// sorted rising. With no such row it gives Rows(), so 31 gives 5, and 21 gives 4, past both 20s.
TEST(IsknTabulka, FirstRowNotBelowAValue) {
    const IsknTabulka t = tabulka({{"CPA"}, {"10"}, {"20"}, {"20"}, {"30"}});
    struct Pripad {
        double hodnota;
        int riadok;
    };
    for (const Pripad& p : {Pripad{5, 1}, {10, 1}, {15, 2}, {20, 2}, {21, 4}, {30, 4}, {31, 5}})
        EXPECT_EQ(t.prvy_riadok_od(0, p.hodnota), p.riadok) << p.hodnota;
    // With only the heading Rows() is 1; an empty table gives 0.
    EXPECT_EQ(tabulka({{"CPA"}}).prvy_riadok_od(0, 1), 1) << "only the heading: Rows()";
    IsknTabulka prazdna;
    prazdna.setCols(1);
    EXPECT_EQ(prazdna.prvy_riadok_od(0, 1), 0);
}

// skopiruj_povodne_ku copies HFG6 column 0 (order) and column 2 (name) into two lists of Rows()
// entries with the heading included, so element k matches table row k.
TEST(IsknData, TerritoriesOfOriginHaveTheHeadingAsElementZeroAndNoLimit) {
    IsknData d;
    std::vector<QStringList> riadky = {{"NPK", "KU", "NAZOV"}};
    for (int i = 1; i <= 12; ++i) riadky.push_back({QString::number(i), QString::number(800000 + i), QStringLiteral("Územie %1").arg(i)});
    d.HFG6 = tabulka(riadky);
    d.skopiruj_povodne_ku();
    EXPECT_EQ(d.povodne_ku_pocet, 13);
    EXPECT_EQ(d.povodne_ku_poradie.value(0), QStringLiteral("NPK"));
    EXPECT_EQ(d.povodne_ku_nazvy.value(0), QStringLiteral("NAZOV"));
    EXPECT_EQ(d.povodne_ku_poradie.value(12), QStringLiteral("12"));
    EXPECT_EQ(d.povodne_ku_nazvy.value(12), QStringLiteral("Územie 12"));

    // Two columns only: no names, no failure; an empty table empties the list.
    d.HFG6 = tabulka({{"NPK", "KU"}, {"1", "800001"}});
    d.skopiruj_povodne_ku();
    EXPECT_EQ(d.povodne_ku_pocet, 2);
    EXPECT_EQ(d.povodne_ku_nazvy, QStringList({"", ""}));
    d.HFG6 = IsknTabulka();
    d.skopiruj_povodne_ku();
    EXPECT_EQ(d.povodne_ku_pocet, 0);
    EXPECT_TRUE(d.povodne_ku_poradie.isEmpty());
}
