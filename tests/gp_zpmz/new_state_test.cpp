#include "gp_zpmz/new_state.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

struct Riadok {
    const char* parcela;
    std::initializer_list<const char*> vlastnik;  // owner lines 1, 2, ...
};

// A statement of the given type whose KN rows carry the same owner lines in
// both owner sets, so one fixture serves both routines.
Statement vykaz(std::initializer_list<Riadok> riadky, int16_t typ = 1) {
    Statement v;
    v.vykaz_typ = typ;
    v.kn.nastav_pocet(0);
    for (const Riadok& r : riadky) {
        KnRiadok k;
        k.kn_parcela_nov = QString::fromUtf8(r.parcela);
        size_t i = 1;
        for (const char* l : r.vlastnik) {
            k.vlast_kn[i] = QString::fromUtf8(l);
            k.vlast_lvc[i] = QString::fromUtf8(l);
            ++i;
        }
        v.kn.pridaj(k);
    }
    return v;
}

// Each group as "owner: parcels".
QStringList skupiny(const Statement& v, gp::SadaVlastnikov sada) {
    QStringList s;
    for (const auto& g : gp::zoskup_novy_stav(v, sada)) s << g.vlastnik + QStringLiteral(": ") + g.parcely.join(u' ');
    return s;
}

}  // namespace

TEST(NewState, ShorteningOfParcelLists) {
    struct Pripad {
        const char* vstup;
        const char* oddelovac;
        const char* vysledok;
    };
    const Pripad pripady[] = {
        {"12/1, 12/2, 12/3, 12/5, 15, 14/2", ", ", "12/1-3,5, 14/2, 15"},
        {"5/1, 5/2", ", ", "5/1,2"},
        {"3/10, 3/9, 3/11, 3/12", ", ", "3/9-12"},
        {"8/1, 8/3, 8/4, 8/5", ", ", "8/1,3-5"},
        {"1, 2, 3", ", ", "1, 2, 3"},
        {"5/1, 5/2, 6/3", ", ", "5/1-2, 6/3"},
        {"7", ", ", "7"},
        {"7", ",", "7"},
        // Sub-numbers keep all their digits.
        {"12/1234, 12/1235", ", ", "12/1234,1235"},
        {"12/1234,12/1235", ",", "12/1234,1235"},
        {"70000/1, 70000/2, 70000/3", ", ", "70000/1-3"},
        // A lone trunk number stands by itself, before its sub-numbers.
        {"5, 5/1, 5/2", ", ", "5, 5/1,2"},
        {"5/2,5,5/1", ",", "5, 5/1,2"},
        {"5, 5/1", ", ", "5, 5/1"},
        // A number standing twice is written once.
        {"5, 5", ", ", "5"},
        {"12/1,12/2,12/1,12/3", ",", "12/1-3"},
        // Blanks around parts, empty parts.
        {" 12/3 ,12/1,12/2", ",", "12/1-3"},
        {"12/1,12/2,", ",", "12/1,2"},
        {"12/1,,12/2", ",", "12/1,2"},
        // Left as it is: empty, one part, a part that is no number.
        {"", ",", ""},
        {"   ", ",", "   "},
        {"12/1, 12/2", ",", "12/1,2"},  // blanks around parts do not matter
        {"12/1, x/2", ", ", "12/1, x/2"},
        {"12/1, 12/a", ", ", "12/1, 12/a"},
        {"1, 99999999999", ", ", "1, 99999999999"},
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(gp::skrateny_text(QString::fromUtf8(p.vstup), QString::fromUtf8(p.oddelovac)),
                  QString::fromUtf8(p.vysledok))
            << p.vstup << " | " << p.oddelovac;
    }
}

TEST(NewState, OwnerSetFollowsTheStatementType) {
    using S = gp::SadaVlastnikov;
    Statement v;
    const std::pair<int16_t, std::optional<S>> typy[] = {
        {1, S::kn}, {2, S::kn}, {3, S::pravna}, {4, S::pravna}, {5, S::kn},
        {6, S::pravna}, {7, S::pravna}, {0, std::nullopt}, {8, std::nullopt}};
    for (const auto& [typ, sada] : typy) {
        v.vykaz_typ = typ;
        EXPECT_EQ(gp::sada_vlastnikov(v), sada) << typ;
    }
    v.vykaz_typ = 3;
    v.vykaz_parametre[vykaz_par_vb_pod_domom] = 1;
    EXPECT_EQ(gp::sada_vlastnikov(v), S::kn);
}

TEST(NewState, TextOfTheSixRowExample) {
    const Statement v = vykaz({{"10/1", {"Adam Ák", "Hlavná 1"}},
                               {"10/2", {"detto"}},
                               {"10/3", {"doterajší"}},
                               {"11", {"Adam Ák", "Hlavná 1"}},
                               {"12/1", {"Beáta Bú"}},
                               {"12/2", {"detto"}}});
    const auto g = gp::zoskup_novy_stav(v, gp::SadaVlastnikov::kn);
    EXPECT_EQ(gp::text_noveho_stavu(g, true),
              QStringLiteral("Nový stav : \r\n   10/1,2, 11  :  Adam Ák Hlavná 1\r\n   12/1,2  :  Beáta Bú"));
    EXPECT_EQ(gp::text_noveho_stavu(g, false),
              QStringLiteral("Nový stav : \r\n   10/1, 10/2, 11  :  Adam Ák Hlavná 1\r\n   12/1, 12/2  :  Beáta Bú"));
    // The purpose editor's list: every parcel, in text order.
    const Statement w = vykaz({{"2", {"A"}}, {"10/1", {"A"}}, {"3", {"B"}}});
    EXPECT_EQ(gp::parcely_noveho_stavu(gp::zoskup_novy_stav(w, gp::SadaVlastnikov::kn)),
              (QStringList{"10/1", "2", "3"}));
}

TEST(NewState, GroupingOfDettoFormerAndEmptyOwners) {
    using S = gp::SadaVlastnikov;
    // A "doterajší" row ends a "detto" run with the KN set only.
    const Statement v = vykaz({{"20/1", {"C"}}, {"20/2", {"doterajší"}}, {"20/3", {"detto"}}});
    EXPECT_EQ(skupiny(v, S::kn), QStringList{"C: 20/1"});
    EXPECT_EQ(skupiny(v, S::pravna), QStringList{"C: 20/1 20/3"});

    // A, B, A, detto: the detto row follows the second A.
    const Statement w = vykaz({{"1", {"A"}}, {"2", {"B"}}, {"3", {"A"}}, {"4", {"detto"}}});
    EXPECT_EQ(skupiny(w, S::kn), (QStringList{"A: 1 3 4", "B: 2"}));

    // Empty owners neither open a group nor break a detto run; a row with an
    // empty line 1 joins the group of its owner text.
    const Statement x = vykaz({{"1", {"A"}}, {"2", {}}, {"3", {"detto"}}, {"4", {"", "A"}}, {"5", {"", "B"}}});
    EXPECT_EQ(skupiny(x, S::kn), QStringList{"A: 1 3 4"});

    // Owner texts differ by the blanks of empty lines between names.
    const Statement y = vykaz({{"1", {"A", "", "B"}}, {"2", {"A", "B"}}, {"3", {"A", "", "B"}}});
    EXPECT_EQ(skupiny(y, S::kn), (QStringList{"A  B: 1 3", "A B: 2"}));

    // A line 1 of blanks opens a group of the empty owner text, which empty rows join.
    const Statement z = vykaz({{"1", {" "}}, {"2", {}}, {"3", {"A"}}});
    EXPECT_EQ(skupiny(z, S::kn), (QStringList{": 1 2", "A: 3"}));
}

TEST(NewState, NoRowsGiveNoGroup) {
    Statement v;  // no statement open: the count reads -1
    EXPECT_TRUE(gp::zoskup_novy_stav(v, gp::SadaVlastnikov::kn).empty());
    EXPECT_EQ(gp::text_noveho_stavu({}, true), QStringLiteral("Nový stav : "));
    EXPECT_TRUE(gp::parcely_noveho_stavu({}).isEmpty());
}
