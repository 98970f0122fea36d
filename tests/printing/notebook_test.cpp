#include "printing/notebook.h"

#include "document/print_support.h"
#include "kreslenie.h"

#include <gtest/gtest.h>

namespace {

TEST(Notebook, RowLinesInBothHalvesButNotInTheTaskTypeColumns) {
    Kreslenie k(1.0);
    tlac_zapisnik_tlacivo(k.ctx(), k.s);
    const NakreslenaStrana s = k.strana();
    std::vector<int> lave, prave;
    for (const NakreslenaCiara& l : s.ciary) {
        if (l.y1 != l.y2 || l.sirka != 1) continue;
        if (l.y1 == 235) continue;  // the split of the point-number heading
        if (l.x1 == 176 && l.x2 == 1173) lave.push_back(l.y1);
        else if (l.x1 == 1274 && l.x2 == 2271) prave.push_back(l.y1);
        else ADD_FAILURE() << "row line " << l.x1 << "-" << l.x2 << " at " << l.y1;
    }
    ASSERT_EQ(lave.size(), 39u);
    ASSERT_EQ(prave, lave);
    for (size_t i = 0; i < lave.size(); ++i) EXPECT_EQ(lave[i], 369 + 74 * int(i));
    EXPECT_EQ(lave.back(), 3181);
    // Frame and half borders are thick; the thin verticals reach the frame bottom.
    EXPECT_EQ(s.ciary_sirky(6).size(), 8u);
    int zvisle = 0;
    for (const NakreslenaCiara& l : s.ciary)
        if (l.x1 == l.x2 && l.sirka == 1) {
            ++zvisle;
            EXPECT_EQ(l.y2, 3255);
        }
    EXPECT_EQ(zvisle, 20);
}

TEST(Notebook, AlphaInTheSymbolFontAndTheFormNumberBySetting) {
    for (int16_t cislo : {1, 0}) {
        Kreslenie k(1.0);
        k.ctx().nastavenia.nast_tlac_cisla_tlaciva = cislo;
        tlac_zapisnik_tlacivo(k.ctx(), k.s);
        const NakreslenaStrana s = k.strana();
        std::vector<std::pair<int, int>> alfy;
        for (const NakreslenyText& t : s.texty) {
            if (t.pismo == QStringLiteral("Symbol")) {
                EXPECT_EQ(t.text, QStringLiteral("a"));
                EXPECT_EQ(t.vyska, vyska_fontu(7, 1.0));
                alfy.emplace_back(t.x, t.y);
            }
            EXPECT_EQ(t.pozadie, TRANSPARENT);
        }
        EXPECT_EQ(alfy, (std::vector<std::pair<int, int>>{{755, 247}, {1855, 247}}));
        const NakreslenyText* c = s.text(QStringLiteral("ÚGKK č. 6.54b/1999"));
        ASSERT_EQ(c != nullptr, cislo == 1);
        if (c) {
            EXPECT_EQ(c->x, 75);
            EXPECT_EQ(c->y, 3270);
            EXPECT_EQ(c->vyska, vyska_fontu(8, 1.0));
        }
        // Each heading once in each half, the right one 1100 units further.
        const NakreslenyText* smernik = s.text(QStringLiteral("  -smerník"));
        ASSERT_NE(smernik, nullptr);
        EXPECT_EQ(smernik->x, 755);
        EXPECT_EQ(s.texty.size(), 30u + cislo);
    }
}

// Every caption in both halves, in the preview and on printers, keeps clear
// of the rules beside it and of the rules above and below it.
TEST(Notebook, CaptionsKeepClearOfTheirRules) {
    for (double mierka : {1.0, 0.41, 2.0}) {
        Kreslenie k(mierka);
        tlac_zapisnik_tlacivo(k.ctx(), k.s);
        const NakreslenaStrana s = k.strana();
        const QStringList pri_ciarach = texty_pri_ciarach(s, na_zariadenie(kOdstup, mierka) - 1);
        EXPECT_TRUE(pri_ciarach.isEmpty()) << mierka << "\n" << pri_ciarach.join(u'\n').toStdString();
    }
}

}  // namespace
