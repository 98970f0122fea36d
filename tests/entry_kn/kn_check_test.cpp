/*
 * Checks the statement-level KN checks: the areas left on former parcels, whether each part's
 * source and target parcels exist, gaps in part numbering, the area totals, the per-parcel report
 * built by statement type, and the lists of parts for a chosen parcel. Helpers build a `Statement`
 * from short literal rows, so each case gives only the parcel, area and part columns it needs.
 * Every check is called directly on the built statement. Its whole returned message list or report
 * is then compared, so the order, spacing and wording of the messages all matter.
 */
#include "entry_kn/kn_check.h"

#include "platform/messages.h"

#include <gtest/gtest.h>

namespace {
// Converts UTF-8 literals so the Slovak diacritics in the expected messages compare equal to the
// `QString` results.
QString s(const char* t) { return QString::fromUtf8(t); }

// One KN row as five text columns, in this order: former parcel, former area, the `diel` column,
// new parcel and new area. An empty string leaves a column blank.
struct Kn {
    const char *dot, *vymera_dot, *diel, *nov, *vymera_nov;
};
// One part: its number, source parcel, target parcel and area. `stav` defaults to 2; cases pass 1
// for what the test comments call legal parts.
struct Diel {
    const char *cislo, *od, *k, *vymera;
    int16_t stav = 2;
};

// Empties the KN table with `nastav_pocet(0)` before appending, so the given rows take indexes
// from 1 on. `v.kn[2]` later relies on this 1-based indexing.
Statement vykaz(int16_t typ, std::initializer_list<Kn> kn, std::initializer_list<Diel> diely) {
    Statement v;
    v.vykaz_typ = typ;
    v.kn.nastav_pocet(0);
    for (const Kn& k : kn) {
        KnRiadok r;
        r.kn_parcela_dot = s(k.dot);
        r.kn_vymera_dot = s(k.vymera_dot);
        r.kn_diel = s(k.diel);
        r.kn_parcela_nov = s(k.nov);
        r.kn_vymera_nov = s(k.vymera_nov);
        v.kn.pridaj(r);
    }
    // Every part gets 3 as its fifth field, so cases differ only in number, parcels, area and
    // `stav`.
    for (const Diel& d : diely) v.diely.pridaj(DielRiadok{s(d.cislo), s(d.od), s(d.k), s(d.vymera), 3, d.stav});
    return v;
}
}  // namespace

// Worked cases. Parcel 250 of 500 m2 loses parts of 300 + 150 = 450, which leaves 50, so it is
// reported. Parts of 300 + 200 = 500 use it whole, and nothing is reported. Parcel 7 gains 20 from
// parcel 8: 80 + 20 = 100, so a new area of 90 is wrong and 100 is right. Parcel 8 gives 50 - 20 =
// 30, which matches. The legal part in the type-4 case changes no area.
TEST(KnKontrola, RemainingParcels) {
    const struct {
        const char* nazov;
        Statement v;
        QStringList chyby;
    } pripady[] = {
        {"ceasing parcel left by 450 of 500",
         vykaz(2, {{"250", "500", "", "", ""}, {"", "", "", "260", "300"}, {"", "", "", "261", "150"}},
               {{"1", "250", "260", "300"}, {"2", "250", "261", "150"}}),
         {s("Od parcely doter. stavu p.č. 250  o výmere  500 m2, odchádzajú diely spolu o výmere  450  m2 !")}},
        {"ceasing parcel left whole",
         vykaz(2, {{"250", "500", "", "", ""}, {"", "", "", "260", "300"}, {"", "", "", "261", "200"}},
               {{"1", "250", "260", "300"}, {"2", "250", "261", "200"}}),
         {}},
        {"whole to a new parcel of the same area", vykaz(2, {{"7", "80", "", "7", "80"}}, {}), {}},
        {"whole to a new parcel of another area", vykaz(2, {{"7", "80", "", "7", "81"}}, {}),
         {s("Parcela doter. stavu p.č. 7 : výmera v novom stave nezodpovedá odpočítaným dielom !")}},
        {"parts coming and going, wrong", vykaz(2, {{"7", "80", "", "7", "90"}, {"8", "50", "", "8", "30"}},
                                                 {{"1", "8", "7", "20"}}),
         {s("Parcela doter. stavu p.č. 7 : Chyba vo výmerách dielov")}},
        {"parts coming and going, right; continuation rows not checked",
         vykaz(2, {{"7", "80", "", "7", "100"}, {"8", "50", "", "8", "30"}, {"8", "999", "2", "", ""}},
               {{"1", "8", "7", "20"}}),
         {}},
        {"legal parts count nowhere", vykaz(4, {{"7", "80", "", "7", "80"}}, {{"1", "7", "9", "30", 1}}), {}},
    };
    // `nazov` is streamed into the failure output to name the case that differs.
    for (const auto& c : pripady) EXPECT_EQ(Kontrola_zbytkovych_parciel(c.v), c.chyby) << c.nazov;
}

// Type 4 with new parcels 20 and 21. Part 5 targets 23, which is not a new parcel, and part 2
// comes from 12, which is not a former parcel. Parts 1, 2, 4 and 5 leave only 3 missing. The
// totals are 100 + 50 = 150 against 60 + 90 = 150, which are equal.
TEST(KnKontrola, TargetsSourcesNumberingAndTotals) {
    Statement v = vykaz(4, {{"10", "100", "", "20", "60"}, {"11", "50", "", "21", "90"}},
                        {{"1", "10", "21", "40"}, {"2", "12", "21", "0"}, {"4", "10", "22", "1", 1}, {"5", "11", "23", "5"}});
    EXPECT_EQ(kontrola_dielov(v), (QStringList{s("Chybný diel č.  5  : Parcela 23 sa nenachádza medzi parcelami nového stavu.")}));
    EXPECT_EQ(kontrola_odparcely(v),
              (QStringList{s("Chybný diel č.  2  : Parcela 12 sa nenachádza medzi parcelami doterajšieho stavu.")}));
    // The legal part 4 counts as present.
    EXPECT_EQ(kontrola_cislovania(v), (QStringList{s("Chýba diel č.  3 .")}));
    EXPECT_EQ(kontrola_suctov(v), QStringList{});
    // Row 2's new area becomes 91, so the new total is 151 against a former total of 150.
    v.kn[2].kn_vymera_nov = s("91");
    EXPECT_EQ(kontrola_suctov(v), (QStringList{s("Súčet výmer parciel doterajšieho a nového stavu KN nie je totožný.")}));

    // Parts numbered 1, 2 and 5 leave gaps at 3 and 4, listed in ascending order.
    Statement w = vykaz(2, {}, {{"1", "a", "b", "1"}, {"2", "a", "b", "1"}, {"5", "a", "b", "1"}});
    EXPECT_EQ(kontrola_cislovania(w), (QStringList{s("Chýba diel č.  3 ."), s("Chýba diel č.  4 .")}));
    // A damaged table does not make the check run away.
    w.diely[3].diel_cislo = s("9E9");
    EXPECT_EQ(kontrola_cislovania(w).size(), 9999 - 2);
    // With "-4" the remaining parts 1 and 2 leave no gap, and an empty part table gives no message
    // either.
    w.diely[3].diel_cislo = s("-4");
    EXPECT_TRUE(kontrola_cislovania(w).isEmpty());
    EXPECT_TRUE(kontrola_cislovania(vykaz(2, {}, {})).isEmpty());
}

// Type 2 worked case. New parcel 20 sits on rows 1, 2 and 4 with 60 + 15 + 0 = 75 m2. Its KN parts
// bring 40 + 30 = 70, because the legal part 4 is left out, so the difference is 5. Parcel 30 gets
// 70 from part 3 against 70, so there is no difference and the last cell is empty.
TEST(KnKontrola, CompiledParcelsByType) {
    // Types 2 and 4: new parcel 20 gets parts of 40 and 30, its area 60 + 15 on two rows.
    const auto kn = {Kn{"10", "100", "", "20", "60"}, Kn{"11", "50", "", "20", "15"}, Kn{"12", "70", "", "30", "70"},
                     Kn{"13", "5", "2", "20", "0"}};
    const auto diely = {Diel{"1", "10", "20", "40"}, Diel{"2", "11", "20", "30"}, Diel{"3", "12", "30", "70"},
                        Diel{"4", "12", "20", "999", 1}};
    // One message service serves all four calls. The last checks show that only the unknown type 1
    // produced a message.
    ScriptedMessageService m;
    const KontrolaKn k = kontrola_kn(vykaz(2, kn, diely), m);
    ASSERT_TRUE(k.znamy_typ);
    ASSERT_EQ(k.zostava.size(), 3u);  // 20 listed for each of its first rows
    EXPECT_EQ(k.zostava[0].bunky, (QStringList{s("20"), s("  75 m2"), s("  70 m2"), s("  5 m2")}));
    EXPECT_TRUE(k.zostava[0].rozdiel);
    EXPECT_EQ(k.zostava[2].bunky, (QStringList{s("30"), s("  70 m2"), s("  70 m2"), s("")}));
    EXPECT_FALSE(k.zostava[2].rozdiel);
    EXPECT_EQ(k.prvy_riadok, 1);
    EXPECT_EQ(k.chyby.mid(0, 2), (QStringList{s("Súčet výmer dielov u p.č. 20 nie je totožný s jej výmerou."),
                                              s("Súčet výmer dielov u p.č. 20 nie je totožný s jej výmerou.")}));
    EXPECT_TRUE(m.spravy().empty());

    // Type 5: parcels keep their numbers.
    const KontrolaKn p = kontrola_kn(
        vykaz(5, {{"1", "100", "", "1", "120"}, {"2", "80", "", "2", "60"}, {"3", "10", "", "3", "10"}},
              {{"1", "2", "1", "20"}, {"2", "1", "2", "5"}}),
        m);
    ASSERT_TRUE(p.typ_5);
    ASSERT_EQ(p.zostava.size(), 2u);
    // 1: 100 - 5 + 20 = 115 against 120.
    EXPECT_EQ(p.zostava[0].bunky,
              (QStringList{s("1"), s(" 1 00 m2"), s("  5 m2"), s("  20 m2"), s(" 1 20 m2"), s("  5 m2")}));
    EXPECT_EQ(p.chyby.first(), s("Chybná výmera u p.č. 1, alebo chybné výmery u jej dielov."));
    // 2: 80 - 20 + 5 = 65 against 60.
    EXPECT_TRUE(p.zostava[1].rozdiel);

    // No parts: only the headings, no parts row.
    const KontrolaKn z = kontrola_kn(vykaz(4, {{"1", "5", "", "1", "5"}}, {}), m);
    EXPECT_TRUE(z.zostava.empty());
    EXPECT_EQ(z.prvy_riadok, 0);
    EXPECT_TRUE(z.chyby.isEmpty());

    // Type 1 is not a known type, so the report is not built and one message is shown.
    const KontrolaKn n = kontrola_kn(vykaz(1, kn, diely), m);
    EXPECT_FALSE(n.znamy_typ);
    EXPECT_EQ(m.texty(), QStringList{s("Neznámy typ ZQ")});
    EXPECT_EQ(m.spravy()[0].titulok, s("Správa"));
}

// Part 1 goes from parcel 2 to parcel 1 (20 m2), and part 2 from 1 to 2 (5 m2). Part 3 is legal
// and shows in no list. Each result row holds the part number, the parcel at the other end and the
// formatted area. An index of 0 or one with no parts gives an empty list. `riadok_novej_parcely`
// returns the KN row of a new parcel, or 0 when none matches.
TEST(KnKontrola, PartsOfTheChosenParcel) {
    const Statement v = vykaz(5, {{"1", "100", "", "1", "120"}, {"2", "80", "", "2", "60"}},
                              {{"1", "2", "1", "20"}, {"2", "1", "2", "5"}, {"3", "1", "2", "7", 1}});
    EXPECT_EQ(diely_k_parcele(v, 1, false), (std::vector<RiadokDielu>{{s("1"), s("2"), s("  20 m2")}}));
    EXPECT_EQ(diely_k_parcele(v, 2, true), (std::vector<RiadokDielu>{{s("2"), s("2"), s("  5 m2")}}));
    EXPECT_EQ(diely_od_parcely(v, 1), (std::vector<RiadokDielu>{{s("2"), s("1"), s("  5 m2")}}));
    EXPECT_EQ(riadok_novej_parcely(v, s("2")), 2);
    EXPECT_EQ(riadok_novej_parcely(v, s("9")), 0);
    EXPECT_TRUE(diely_k_parcele(v, 0, false).empty());
    EXPECT_TRUE(diely_od_parcely(v, 3).empty());
}
