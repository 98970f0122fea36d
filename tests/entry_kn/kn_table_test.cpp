/*
 * Tests the KN table helpers that both window profiles share. These cover how the grid headings
 * are defined and how the grid is refreshed from a statement, with sums, the difference, the
 * highlighted current row and the scroll position. They also cover whole-number area sums,
 * splitting of the use text, loading a row into its fields, the field rules, duplicate parcel
 * lookups and which window follows by statement type. Profile-dependent tests loop over kDvojcata
 * and pick each expectation with je_form04(), so one table of cases covers both profiles.
 * Statements are built in memory and grids are fresh Grid objects with no window behind them.
 */
#include "entry_kn/hand_over.h"
#include "entry_kn/kn_table.h"
#include "platform/grid.h"
#include "platform/runtime.h"

#include <gtest/gtest.h>

namespace {

// Highlight colour handed to obnova_tabulky; the current row's cells are expected to carry exactly
// this value.
constexpr int64_t kZlta = 0xFFFF;

// Both profiles, in the order the profile loops walk them.
const KnProfil* const kDvojcata[] = {&profil_form04(), &profil_form22()};

// A statement of one row per pair of former and new areas.
Statement vykaz(std::initializer_list<std::pair<const char*, const char*>> vymery) {
    Statement v;
    // Type 1 is one of the types that profil_pre_typ maps to the Form04 profile.
    v.vykaz_typ = 1;
    v.kn.nastav_pocet(static_cast<int>(vymery.size()));
    int i = 0;
    for (const auto& [dot, nov] : vymery) {
        // KN rows are indexed from 1, so the counter is raised before use: the first pair lands in
        // row 1 with parcel "101".
        ++i;
        v.kn[i].kn_parcela_dot = QString::number(100 + i);
        v.kn[i].kn_vymera_dot = QString::fromUtf8(dot);
        v.kn[i].kn_vymera_nov = QString::fromUtf8(nov);
    }
    return v;
}

// Grid rows whose first cell carries a background.
std::vector<int> zvyraznene(const Grid& g) {
    std::vector<int> r;
    // A background of -1 counts as none. The result holds grid row indices, so KN row n appears as
    // n + 1 below the two fixed heading rows.
    for (int i = 0; i < g.Rows(); ++i)
        if (g.CellBackColor(i, 0) != -1) r.push_back(i);
    return r;
}

}  // namespace

// Column 6 is a narrow blank spacer between the former and the new half; only column 9's heading
// text differs between the profiles.
TEST(KnTabulka, HeadingsSpanEachHalfAndNameColumnNineByTwin) {
    for (const KnProfil* p : kDvojcata) {
        Grid g;
        g.setCols(kKnStlpcov);
        g.setRows(2);
        definicia_tabulky(g, *p);
        EXPECT_EQ(g.TextMatrix(1, 9), p->je_form04() ? QStringLiteral("Druh.pozemku") : QStringLiteral("Druh pozemku"));
        EXPECT_EQ(g.TextMatrix(1, 4), QStringLiteral("Druh pozemku"));
        EXPECT_EQ(g.TextMatrix(1, 6), QStringLiteral(" "));
        EXPECT_EQ(g.ColWidth(6), 50);
        EXPECT_EQ(g.ColWidth(5), 2250);
        EXPECT_EQ(g.TextMatrix(0, 5), QStringLiteral("Doterajší stav"));
        EXPECT_EQ(g.TextMatrix(0, 6), QString());
        EXPECT_EQ(g.TextMatrix(0, 7), QStringLiteral("Nový stav"));
        EXPECT_TRUE(g.CellFontBold(0, 0));
        const std::vector<Grid::Spojenie> polovice = {{0, 0, 1, 6}, {0, 7, 1, 4}};
        EXPECT_EQ(g.volne_zlucenia(), polovice);
        // Data rows never merge, not even equal neighbours.
        g.setRows(3);
        // The definition is run again on three rows to show that equal texts in a data row add no
        // merge to the two heading spans.
        definicia_tabulky(g, *p);
        g.setTextMatrix(2, 0, QStringLiteral("5"));
        g.setTextMatrix(2, 1, QStringLiteral("5"));
        EXPECT_EQ(g.volne_zlucenia(), polovice);
    }
}

// One empty KN row yields three grid rows: two fixed headings plus row 2, which is highlighted
// across its cells.
TEST(KnTabulka, EmptyStatementShowsOneHighlightedRowAndZeroSums) {
    for (const KnProfil* p : kDvojcata) {
        Statement v;
        v.kn.nastav_pocet(1);
        v.kn.aktualny = 1;
        Grid g;
        const VysledokObnovy o = obnova_tabulky(g, v, *p, 0, kZlta);
        EXPECT_EQ(g.Rows(), 3);
        EXPECT_EQ(g.FixedRows(), 2);
        EXPECT_EQ(zvyraznene(g), std::vector<int>{2});
        EXPECT_EQ(g.CellBackColor(2, 10), kZlta);
        EXPECT_EQ(o.suma_dot, QStringLiteral("  0"));
        EXPECT_EQ(o.suma_nov, QStringLiteral("  0"));
        EXPECT_FALSE(o.rozdiel_zobrazeny);
        EXPECT_TRUE(g.Redraw());
        // Only Form04 fills the grid tip with the row count; for Form22 the optional tip stays
        // unset.
        if (p->je_form04()) EXPECT_EQ(o.tip_mriezky, QStringLiteral("Počet riadkov : 1"));
        else EXPECT_FALSE(o.tip_mriezky);
    }
}

TEST(KnTabulka, DifferenceByTwin) {
    struct Pripad {
        const char* nov;
        const char* form04;  // Text13
        const char* form22;  // Text17; nullptr: left as it was
        bool zobrazeny;
    };
    // The former sum is always 100 + 50 = 150, so "175" gives +25. Form04 formats the difference
    // with grouping, while Form22 puts no difference out at all when it is zero.
    const Pripad pripady[] = {
        {"175", "+  25", "+ 25", true},
        {"125", "-  25", "-25", true},
        {"150", "  0", nullptr, false},
        {"1234717", "+123 45 67", "+ 1234567", true},
    };
    for (const Pripad& c : pripady) {
        for (const KnProfil* p : kDvojcata) {
            // The second row has no new area, so the new sum equals c.nov alone.
            Statement v = vykaz({{"100", c.nov}, {"50", ""}});
            Grid g;
            const VysledokObnovy o = obnova_tabulky(g, v, *p, 0, kZlta);
            EXPECT_EQ(o.rozdiel_zobrazeny, c.zobrazeny) << c.nov;
            const char* cakany = p->je_form04() ? c.form04 : c.form22;
            if (cakany) {
                ASSERT_TRUE(o.rozdiel) << c.nov;
                EXPECT_EQ(*o.rozdiel, QString::fromUtf8(cakany)) << c.nov;
                // Whatever the formatting, the difference read back as a number must equal the new
                // sum minus 150.
                EXPECT_EQ(rt::Val(*o.rozdiel), rt::Val(QString::fromUtf8(c.nov)) - 150);
            } else {
                EXPECT_FALSE(o.rozdiel);
            }
        }
    }
}

TEST(KnTabulka, AreasInTheGridAreGroupedAndBlankWhenZero) {
    // Row 1 has a zero former area and an empty new one, row 2 needs grouping, and row 3 has a
    // non-numeric former area with padding in the new one.
    Statement v = vykaz({{"0", ""}, {"1234567", "7"}, {"abc", " 12 "}});
    Grid g;
    const VysledokObnovy o = obnova_tabulky(g, v, profil_form04(), 0, kZlta);
    // Column 3 holds the former area and column 8 the new one; a zero former area shows as blank
    // padding and an empty new area as nothing.
    EXPECT_EQ(g.TextMatrix(2, 3), QStringLiteral("  "));
    EXPECT_EQ(g.TextMatrix(2, 8), QString());
    EXPECT_EQ(g.TextMatrix(3, 3), QStringLiteral("123 45 67"));
    EXPECT_EQ(g.TextMatrix(3, 8), QStringLiteral("  7"));
    EXPECT_EQ(g.TextMatrix(4, 3), QStringLiteral("abc"));
    EXPECT_EQ(g.TextMatrix(4, 8), QStringLiteral("  12"));
    EXPECT_EQ(g.CellAlignment(3, 3), Qt::AlignRight | Qt::AlignVCenter);
    // "abc" and "0" add nothing, so the former sum is 1234567; the new sum is 7 + 12 = 19.
    EXPECT_EQ(o.sucet_dot, 1234567);
    EXPECT_EQ(o.suma_dot, QStringLiteral("123 45 67"));
    EXPECT_EQ(o.suma_nov, QStringLiteral("  19"));
}

TEST(KnTabulka, SumsAreWholeAndExactOverTheLargestTable) {
    Statement v;
    v.kn.nastav_pocet(11000);
    // 11000 rows of 99999999 add up to 1099999989000, far beyond 32 bits.
    for (int i = 1; i <= 11000; ++i) v.kn[i].kn_vymera_dot = v.kn[i].kn_vymera_nov = QStringLiteral("99999999");
    EXPECT_EQ(sucet_vymer(v, &KnRiadok::kn_vymera_dot), int64_t{1099999989000});

    // Each addition is rounded half to even: 1.5 → 2, 3.5 → 4, 5.5 → 6,
    // where rounding once at the end would give 4.
    Statement p = vykaz({{"1.5", "0.5"}, {"1.5", "0.5"}, {"1.5", "0.5"}});
    EXPECT_EQ(sucet_vymer(p, &KnRiadok::kn_vymera_dot), 6);
    // 0.5 rounds half to even to 0 at every step, so the sum stays 0.
    EXPECT_EQ(sucet_vymer(p, &KnRiadok::kn_vymera_nov), 0);

    // Past 64 bits the sum is an overflow, not a wrapped number.
    Statement velky = vykaz({{"9e18", ""}, {"9e18", ""}});
    try {
        sucet_vymer(velky, &KnRiadok::kn_vymera_dot);
        // Reached only if no exception was thrown.
        FAIL();
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.cislo(), rt::kChybaPretecenie);
    }
}

TEST(KnTabulka, CurrentRowAndTopRowByTwin) {
    struct Pripad {
        int aktualny;
        int horny;                 // kn_horny_riadok
        int form04_akt, form04_top;
        int form22_akt, form22_top;
    };
    // 10 rows; the grid's top row starts at 1.
    const Pripad pripady[] = {
        {0, 4, 9, 4, 10, 10},    // out of range: Form04 the row before the last
        {11, 4, 9, 4, 10, 10},
        {10, 4, 10, 11, 10, 10},  // the last row: scrolled to it
        {3, 5, 3, 5, 3, 5},       // another row: back where the user left the grid
    };
    for (const Pripad& c : pripady) {
        for (const KnProfil* p : kDvojcata) {
            Statement v;
            v.kn.nastav_pocet(10);
            v.kn.aktualny = c.aktualny;
            Grid g;
            // c.horny is the top row remembered from before the refresh, which only the last case
            // gets back.
            obnova_tabulky(g, v, *p, c.horny, kZlta);
            const int akt = p->je_form04() ? c.form04_akt : c.form22_akt;
            EXPECT_EQ(v.kn.aktualny, akt) << c.aktualny;
            EXPECT_EQ(g.TopRow(), p->je_form04() ? c.form04_top : c.form22_top) << c.aktualny;
            // Exactly one row is highlighted: the corrected current row, shifted by the two
            // heading rows.
            EXPECT_EQ(zvyraznene(g), std::vector<int>{akt + 1}) << c.aktualny;
        }
    }
}

TEST(KnTabulka, OnlyForm04PausesEveryThousandRowsWithTheGridShown) {
    for (const KnProfil* p : kDvojcata) {
        Statement v;
        v.kn.nastav_pocet(2500);
        Grid g;
        int pauzy = 0;
        // The callback runs between row batches; with 2500 rows Form04 calls it after rows 1000
        // and 2000, and redraw must be on at each call.
        obnova_tabulky(g, v, *p, 0, kZlta, [&] {
            ++pauzy;
            EXPECT_TRUE(g.Redraw());
        });
        EXPECT_EQ(pauzy, p->je_form04() ? 2 : 0);
        EXPECT_TRUE(g.Redraw());
        // 2500 data rows plus two heading rows.
        EXPECT_EQ(g.Rows(), 2502);
    }
}

TEST(KnTabulka, UseColumnSplitsAtTheFirstPlus) {
    const struct {
        const char* text;
        const char* vyuzitie;
        const char* stavba;
    } pripady[] = {
        {"", "", ""},
        {"18", "18", ""},
        {" 18 ", " 18 ", ""},
        {"18 + 15", "18", "15"},
        {"(s.č.12)+9", "(s.č.12)", "9"},
        {"1+2+3", "1", "2+3"},
        {"1+ 123456789012345678901234567890XYZ", "1", "12345678901234567890123456789"},
    };
    for (const auto& c : pripady) {
        const auto [v, s] = rozdel_vyuzitie(QString::fromUtf8(c.text));
        EXPECT_EQ(v, QString::fromUtf8(c.vyuzitie)) << c.text;
        EXPECT_EQ(s, QString::fromUtf8(c.stavba)) << c.text;
    }
}

TEST(KnTabulka, RowLoadsAsStoredWithLandTypesByExactName) {
    // The empty string at index 2 is what an empty land type selects.
    const QStringList druhy = {QStringLiteral("orná pôda"), QStringLiteral("zastav. plocha"), QString()};
    Statement v;
    v.kn.nastav_pocet(2);
    KnRiadok& k = v.kn[2];
    // The LV text is loaded as stored, padding kept.
    k.kn_lv = QStringLiteral(" 12 ");
    k.kn_druh_dot = QStringLiteral("zastav. plocha");
    k.kn_druh_nov = QStringLiteral("Orná pôda");
    k.kn_vyuzitie_dot = QStringLiteral("(s.č.5)+ 9");
    k.kn_vyuzitie_nov = QStringLiteral("18");
    const PoliaRiadku f = polia_riadku(v, 2, druhy);
    EXPECT_EQ(f.text1, QStringLiteral(" 12 "));
    EXPECT_EQ(f.druh_dot, 1);
    // "Orná pôda" differs from "orná pôda" only by case and finds no item.
    EXPECT_EQ(f.druh_nov, -1);  // case counts
    EXPECT_EQ(f.combo2, QStringLiteral("(s.č.5)"));
    EXPECT_EQ(f.combo5, QStringLiteral("9"));
    EXPECT_EQ(f.combo4, QStringLiteral("18"));
    EXPECT_EQ(polia_riadku(v, 1, druhy).druh_dot, 2);  // an empty land type is the empty item
}

TEST(KnTabulka, FieldRulesOverBothTwins) {
    struct Pripad {
        const char* pole;
        const char* vstup;
        const char* form04;
        const char* form22;
    };
    // Text3 (former area) behaves the same for both profiles: it keeps the integer part, drops
    // grouping spaces and blanks zero or non-numeric input. Text5 (new area) in Form04 truncates
    // and turns non-numbers into "0", while Form22 only trims. Text8 (part) blanks zero and
    // non-numbers.
    const Pripad pripady[] = {
        {"Text3", "12.9", "12", "12"},
        {"Text3", "0", "", ""},
        {"Text3", "abc", "", ""},
        {"Text3", "1 234", "1234", "1234"},
        {"Text5", "12.9", "12", "12.9"},
        {"Text5", "abc", "0", "abc"},
        {"Text5", " 7 ", "7", "7"},
        {"Text8", "0", "", ""},
        {"Text8", "x", "", ""},
        {"Text8", "3", "3", "3"},
        {"Text8", " 1", "1", "1"},
    };
    for (const Pripad& c : pripady) {
        for (const KnProfil* p : kDvojcata) {
            const QString vstup = QString::fromUtf8(c.vstup);
            const QString pole = QString::fromUtf8(c.pole);
            QString vysledok;
            if (pole == QStringLiteral("Text3")) vysledok = pravidlo_vymery_dot(vstup);
            else if (pole == QStringLiteral("Text5")) vysledok = pravidlo_vymery_nov(*p, vstup).text;
            else vysledok = pravidlo_dielu(*p, vstup).text;
            EXPECT_EQ(vysledok, QString::fromUtf8(p->je_form04() ? c.form04 : c.form22)) << c.pole << " " << c.vstup;
        }
    }
    // The new half is cleared by an empty or zero new area; Form22 keeps a
    // text that is no number.
    for (const KnProfil* p : kDvojcata) {
        EXPECT_TRUE(pravidlo_vymery_nov(*p, QString()).vymaz_nove);
        EXPECT_TRUE(pravidlo_vymery_nov(*p, QStringLiteral("0")).vymaz_nove);
        EXPECT_FALSE(pravidlo_vymery_nov(*p, QStringLiteral("5")).vymaz_nove);
        EXPECT_EQ(pravidlo_vymery_nov(*p, QStringLiteral("abc")).vymaz_nove, p->je_form04());
        // A part digit above 1 continues a former parcel.
        const PravidloDielu d3 = pravidlo_dielu(*p, QStringLiteral("3"));
        // Both profiles clear the LV for part 3, and only Form22 also clears the new parcel.
        EXPECT_TRUE(d3.vymaz_lv);
        EXPECT_EQ(d3.vymaz_parcelu_nov, !p->je_form04());
        const PravidloDielu d1 = pravidlo_dielu(*p, QStringLiteral("1"));
        EXPECT_FALSE(d1.vymaz_lv || d1.vymaz_parcelu_nov);
    }
}

TEST(KnTabulka, DuplicatesSkipTheCurrentRowAndOtherPartDigits) {
    Statement v;
    v.kn.nastav_pocet(3);
    v.kn[1].kn_parcela_dot = QStringLiteral("100/1");
    v.kn[1].kn_parcela_nov = QStringLiteral("100/5");
    v.kn[2].kn_parcela_dot = QStringLiteral("100/1");
    v.kn[2].kn_diel = QStringLiteral("2");
    v.kn[3].kn_parcela_nov = QStringLiteral("200");
    v.kn[3].kn_diel = QStringLiteral("0");
    v.kn.aktualny = 3;
    // Results are 1-based row numbers, with 0 meaning no match. With row 3 current, "100/1" with
    // no part matches row 1, with part "2" matches row 2, and with part "3" matches nothing.
    EXPECT_EQ(duplicita_dot(v, QStringLiteral("100/1"), QString()), 1);
    EXPECT_EQ(duplicita_dot(v, QStringLiteral("100/1"), QStringLiteral("2")), 2);
    EXPECT_EQ(duplicita_dot(v, QStringLiteral("100/1"), QStringLiteral("3")), 0);
    v.kn.aktualny = 1;
    EXPECT_EQ(duplicita_dot(v, QStringLiteral("100/1"), QString()), 0);  // the row itself
    // New parcels: Form04 compares the part digits as texts, Form22 by value.
    EXPECT_EQ(duplicita_nov(v, profil_form04(), QStringLiteral("200"), QString()), 0);
    EXPECT_EQ(duplicita_nov(v, profil_form22(), QStringLiteral("200"), QString()), 3);
    EXPECT_EQ(duplicita_nov(v, profil_form04(), QStringLiteral("200"), QStringLiteral("0")), 3);
    EXPECT_EQ(duplicita_nov(v, profil_form22(), QStringLiteral("100/5"), QString()), 0);  // row 1 is current
}

TEST(KnTabulka, HandOverByStatementType) {
    // Indexed by statement type 0 to 7: the window expected after the KN window closes.
    const DalsieOkno form04[] = {DalsieOkno::Ziadne, DalsieOkno::Hlavne, DalsieOkno::Ziadne, DalsieOkno::PravnyStav,
                                 DalsieOkno::Ziadne, DalsieOkno::Ziadne, DalsieOkno::PravnyStav, DalsieOkno::VyberParciel};
    const DalsieOkno form22[] = {DalsieOkno::Ziadne, DalsieOkno::Ziadne, DalsieOkno::Hlavne, DalsieOkno::Ziadne,
                                 DalsieOkno::PravnyStav, DalsieOkno::Hlavne, DalsieOkno::Ziadne, DalsieOkno::Ziadne};
    for (int typ = 0; typ <= 7; ++typ) {
        EXPECT_EQ(dalsie_okno_po_kn(profil_form04(), typ), form04[typ]) << typ;
        EXPECT_EQ(dalsie_okno_po_kn(profil_form22(), typ), form22[typ]) << typ;
        const KnProfil* p = profil_pre_typ(typ);
        // Type 0 and type 8 have no profile. Types 1, 3, 6 and 7 use Form04 and types 2, 4 and 5
        // use Form22.
        if (typ == 0) EXPECT_EQ(p, nullptr);
        else EXPECT_EQ(p->je_form04(), typ == 1 || typ == 3 || typ == 6 || typ == 7) << typ;
    }
    EXPECT_EQ(profil_pre_typ(8), nullptr);
}
