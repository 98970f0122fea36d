/*
 * Tests free routines of the document layer: the direction between two points, the north arrow
 * outline for the ZPMZ drawing, removing diacritics in place, counting and breaking note lines for
 * print, and running totals of areas. Most tests are tables of inputs with their expected results.
 * The area test also checks that totals past 64 bits throw runtime error 6.
 */
#include "document/routines.h"
#include "program/app_context.h"
#include "support/test_context.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {
// Builds pocet words of dlzka letters each (a, b, c and so on), joined by single spaces; slova(20,
// 9) is 20 × 9 + 19 = 199 characters long.
QString slova(int pocet, int dlzka) {
    QStringList s;
    for (int i = 0; i < pocet; ++i) s << QString(dlzka, QChar(u'a' + i % 26));
    return s.join(u' ');
}
}  // namespace

TEST(Routines, DirectionBetweenTwoPoints) {
    const struct {
        float c, d;
        int smernik;
    } pripady[] = {{20, 50, 0},   {50, 20, 99},  {80, 50, 199}, {50, 80, 300}, {50, 50, 50},
                   {20, 20, 50},  {80, 20, 149}, {80, 80, 250}, {20, 80, 349}};
    // Seen from (50, 50), the expected values lie on a 400-step circle: a point to the left gives
    // 0, above 99, to the right 199 and below 300. The diagonals fall in between, and the same
    // point gives 50.
    for (const auto& p : pripady) EXPECT_EQ(vypocitaj_smernik(50, 50, p.c, p.d), p.smernik) << p.c << " " << p.d;
}

TEST(Routines, ZpmzNorthArrow) {
    TestContext t;
    // From (72, 20) the arrow's angle is 200, and its five outline points are checked one by one.
    const SeverkaObrys o = vypocitaj_severku_zpmz(t.ctx(), 72, 20);
    EXPECT_EQ(t.ctx().vykaz.gp_severka_zpmz.uhol, 200);
    const int x[] = {72, 72, 78, 66, 72}, y[] = {132, 24, 41, 41, 12};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(o.x[i], x[i]) << i;
        EXPECT_EQ(o.y[i], y[i]) << i;
    }
    const struct {
        float x, y;
        double uhol;
    } pripady[] = {{72, 120, 399}, {120, 72, 100}, {20, 72, 299}, {72, 72, 250}, {100, 44, 149}};
    for (const auto& p : pripady) {
        vypocitaj_severku_zpmz(t.ctx(), p.x, p.y);
        EXPECT_EQ(t.ctx().vykaz.gp_severka_zpmz.uhol, p.uhol) << p.x << " " << p.y;
    }
}

TEST(Routines, RemovalOfDiacritics) {
    const struct {
        const char* text;
        const char* vysledok;
    } pripady[] = {{"Žilina", "Zilina"},
                   {"Ľubochňa", "Lubochna"},
                   {"Ôsmy ôsmy", "Ôsmy osmy"},
                   {"áäčďéíĺľňóöôŕšťúüýž", "aacdeillnooorstuuyz"},
                   {"ÁÄČĎÉÍĹĽŇÓÖŔŠŤÚÜÝŽ", "AACDEILLNOORSTUUYZ"}};
    for (const auto& p : pripady) {
        QString text = QString::fromUtf8(p.text);
        // A capital Ô is kept while a small ô becomes o. The result is both returned and written
        // back into the argument.
        EXPECT_EQ(odstran_diakritiku(text), QString::fromUtf8(p.vysledok));
        EXPECT_EQ(text, QString::fromUtf8(p.vysledok));  // changed in place
    }
}

TEST(Routines, PrintedLinesOfNotes) {
    const QString dlhe_slovo(300, u'x');
    const struct {
        const char* nazov;
        QStringList poznamky;
        bool od_okraja;
        int posledna, riadky_c, riadky_e;
    } pripady[] = {
        {"a, empty, b", {"a|1|", "|2|", "b"}, true, 3, 3, 3},
        {"a, empty", {"a|1|", "|2|5"}, true, 1, 1, 1},
        {"none", {}, true, 0, 0, 0},
        {"exactly 152", {QString(152, u'x')}, true, 1, 1, 1},
        {"153 wraps on C", {QString(76, u'x') + u' ' + QString(76, u'y')}, true, 1, 2, 1},
        {"twenty 9-letter words", {slova(20, 9)}, true, 1, 2, 2},
        {"150 indented", {QString(75, u'x') + u' ' + QString(74, u'y')}, false, 1, 2, 1},
        {"150 from the edge", {QString(75, u'x') + u' ' + QString(74, u'y')}, true, 1, 1, 1},
        {"word of 300", {dlhe_slovo}, true, 1, 2, 2},
        {"word of 300 after a word", {QStringLiteral("a ") + dlhe_slovo + QStringLiteral(" b")}, true, 1, 3, 3},
        {"word as long as the line, then one more", {QString(152, u'x') + QStringLiteral(" b")}, true, 1, 2, 1},
        {"a line filling the width", {QString(75, u'a') + u' ' + QString(76, u'b') + u' ' + QString(75, u'c')}, true, 1, 2, 2},
    };
    // A 152-character note fits on one C line, while 153 characters need two. On E, 228 characters
    // need two lines. Without od_okraja the C width shrinks, so 150 characters wrap there.
    // pozn_posledna is the last note with text before its first "|": "|2|5" does not count, but an
    // empty note between two others still takes a line.
    for (const auto& p : pripady) {
        TestContext t;
        t.ctx().nastavenia.nast_tlac_poznamky = p.od_okraja;
        for (const QString& z : p.poznamky) t.ctx().vykaz.pozn_zoznam.pridaj(z);
        rozbor_poznamok(t.ctx());
        EXPECT_EQ(t.ctx().vykaz.pozn_posledna, p.posledna) << p.nazov;
        EXPECT_EQ(t.ctx().vykaz.pozn_riadky_c, p.riadky_c) << p.nazov;
        EXPECT_EQ(t.ctx().vykaz.pozn_riadky_e, p.riadky_e) << p.nazov;
        EXPECT_TRUE(t.spravy.spravy().empty()) << p.nazov;
    }
}

// Lines of a long note: words while the line stays within the width (it
// may fill it), a word longer than a line cut at the width with the next
// words on its last piece, double blanks kept as empty words.
TEST(Routines, LinesOfALongNote) {
    const struct {
        const char* text;
        int sirka;
        QStringList riadky;
    } pripady[] = {
        {"aaa bbb ccc", 7, {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 6, {"aaa", "bbb", "ccc"}},
        {"aaaaaaaaaa b", 4, {"aaaa", "aaaa", "aa b"}},
        {"x aaaaaaaaaa", 4, {"x", "aaaa", "aaaa", "aa"}},
        {"a  b c", 3, {"a ", "b c"}},
    };
    for (const auto& p : pripady) EXPECT_EQ(zalom_poznamku(QString::fromUtf8(p.text), p.sirka), p.riadky) << p.text;
}

// Running totals of areas: every addition is rounded, halves to the even
// neighbour; the largest statement's areas add up exactly; a total past 64
// bits is the overflow error, not a wrapped number.
TEST(Routines, RunningTotalsOfAreas) {
    struct Pripad {
        std::vector<const char*> vymery;
        int64_t sucet;
    };
    const Pripad pripady[] = {
        {{"10.5", "10.5"}, 20},      {{"11.5"}, 12},          {{"-10.5", "-10.5"}, -20}, {{"0.5", "0.5", "0.5"}, 0},
        {{"-2.5", "1"}, -1},         {{"0.6", "0.6"}, 2},     {{"celá", "-", "", "7"}, 7}, {{" 1 234 "}, 1234},
        {{"99999999", "1.5"}, 100000000}, {{"99999998", "1.5"}, 100000000},
    };
    for (const Pripad& p : pripady) {
        int64_t s = 0;
        // Worked sums: 0 + 10.5 rounds to 10, and 10 + 10.5 rounds to 20. Three halves stay at 0.
        // 99999998 + 1.5 = 99999999.5 rounds to 100000000. Text that is not a number adds nothing,
        // and inner blanks are dropped, so " 1 234 " counts as 1234.
        for (const char* v : p.vymery) s = pripocitaj_vymeru(s, QString::fromUtf8(v));
        EXPECT_EQ(s, p.sucet) << p.vymery.front();
    }

    int64_t s = 0;
    // 11000 records of 99999999 give 1099999989000, which fits in int64.
    for (int i = 0; i < 11000; ++i) s = pripocitaj_vymeru(s, QStringLiteral("99999999"));
    EXPECT_EQ(s, 1099999989000);

    for (const double v : {1e19, -1e300, std::numeric_limits<double>::infinity()}) {
        try {
            pripocitaj_vymeru(0, v);
            ADD_FAILURE() << v;
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.cislo(), 6) << v;
        }
    }
    try {
        // max − 1 + 1.5 rounds past the largest int64, so even this small last step must throw.
        pripocitaj_vymeru(std::numeric_limits<int64_t>::max() - 1, 1.5);
        ADD_FAILURE() << "the last step past 64 bits";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.cislo(), 6);
    }
}
