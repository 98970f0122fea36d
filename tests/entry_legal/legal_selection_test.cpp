/*
 * Tests the parcel-selection grid of the legal state. obnova_vyberu_parciel fills a Grid from the
 * KN rows of a Statement, and prepni_parcelu_ps switches the legal-state mark of one listed parcel
 * through its grid row. Both tests build the same statement with kn_stav and fill the grid before
 * checking it. The first checks texts, widths, colours and alignment; the second checks the marks
 * and the change flag after clicks.
 */
#include "entry_legal/legal_selection.h"
#include "platform/grid.h"

#include <gtest/gtest.h>

namespace {

// Highlight passed to both functions. Rows marked "Áno" get it as their back colour; rows marked
// "Nie" must not.
constexpr int64_t kFarba = 0x00C0FF;

// Both cells of grid row r. Row 0 is the heading, so parcels start at row 1.
QStringList riadok(const Grid& g, int r) { return {g.TextMatrix(r, 0), g.TextMatrix(r, 1)}; }

// Five KN rows: 120 twice (no part, then part "2"), a row without parcel, 130 part "1" and 140
// part "1.5". Only the two 120 rows are marked. The grid lists just 120, 130 and 140, so the empty
// row and the second 120 row get no row of their own.
Statement kn_stav() {
    Statement v;
    v.vykaz_typ = 7;
    struct R {
        const char *nova, *diel;
        bool znacka;
    } riadky[] = {{"120", "", true}, {"120", "2", true}, {"", "", false}, {"130", "1", false}, {"140", "1.5", false}};
    v.kn.nastav_pocet(5);
    int i = 0;
    for (const R& r : riadky) {
        // ++i fills kn[1] to kn[5], the five rows that nastav_pocet(5) provides.
        KnRiadok& k = v.kn[++i];
        k.kn_parcela_nov = QString::fromUtf8(r.nova);
        k.kn_diel = QString::fromUtf8(r.diel);
        k.kn_v_pravnom_stave = r.znacka;
    }
    return v;
}

}  // namespace

TEST(VyberParciel, ListsFirstRowsWithTheirMarks) {
    const Statement v = kn_stav();
    Grid g;
    obnova_vyberu_parciel(g, v, kFarba);
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(riadok(g, 0), (QStringList{"Parcela", QString::fromUtf8("Právny stav")}));
    EXPECT_EQ(riadok(g, 1), (QStringList{"120", QString::fromUtf8("Áno")}));
    EXPECT_EQ(riadok(g, 2), (QStringList{"130", "Nie"}));
    EXPECT_EQ(riadok(g, 3), (QStringList{"140", "Nie"}));  // 1.5 is below 2
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(g.ColWidth(c), 1400);
        EXPECT_EQ(g.CellBackColor(1, c), kFarba);
        EXPECT_NE(g.CellBackColor(2, c), kFarba);
        EXPECT_EQ(g.CellAlignment(2, c), Qt::AlignCenter);
    }
}

TEST(VyberParciel, AClickSwitchesEveryRowOfTheParcel) {
    Statement v = kn_stav();
    Grid g;
    obnova_vyberu_parciel(g, v, kFarba);
    // A mixed parcel: the continuation row carries the other mark.
    v.kn[2].kn_v_pravnom_stave = false;
    // Grid row 1 is parcel 120. Both of its KN rows end up false even though row 2 already was, so
    // one click sets one value for the whole parcel instead of flipping each row.
    ASSERT_TRUE(prepni_parcelu_ps(g, v, 1, kFarba));
    EXPECT_FALSE(v.kn[1].kn_v_pravnom_stave);
    EXPECT_FALSE(v.kn[2].kn_v_pravnom_stave);
    EXPECT_TRUE(v.vykaz_zmeneny);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("Nie"));
    EXPECT_NE(g.CellBackColor(1, 0), kFarba);
    ASSERT_TRUE(prepni_parcelu_ps(g, v, 1, kFarba));
    EXPECT_TRUE(v.kn[1].kn_v_pravnom_stave);
    EXPECT_TRUE(v.kn[2].kn_v_pravnom_stave);
    EXPECT_EQ(g.TextMatrix(1, 1), QString::fromUtf8("Áno"));
    EXPECT_EQ(g.CellBackColor(1, 1), kFarba);
    // The heading and rows past the list change nothing.
    for (int r : {0, 4}) EXPECT_FALSE(prepni_parcelu_ps(g, v, r, kFarba)) << r;
    // KN row 4 (parcel 130) keeps its mark, because the clicks on rows 0 and 4 were refused.
    EXPECT_FALSE(v.kn[4].kn_v_pravnom_stave);
}
