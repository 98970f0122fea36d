// The calculation tab without its window: the permitted deviation, the
// proposals, the store of the two determinations and the subtraction.

#include "protocol/calculation_tab.h"

#include "program/app_context.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

// gtest picks this overload to print QString values in failure messages. The quotes make empty and
// space-padded texts visible.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using vp::Metoda;
using vp::Zoznam;

// A statement whose KN rows give parcels of the areas asked for, each with a
// former area; the scale is "1: 2500" for both states.
struct Karta {
    // Each tuple is (new parcel, new area, former area), and every former parcel is "1". The
    // default gives parcel 12/3 with 400 m2 now and 420 m2 before. The random source is attached
    // before obnov(Kn) fills the table, so later klik calls draw from it.
    explicit Karta(std::vector<std::tuple<QString, QString, QString>> riadky = {{"12/3", "400", "420"}}) {
        Statement& v = t.ctx().vykaz;
        v.vykaz_typ = 3;
        v.kn.nastav_pocet(0);
        for (const auto& [nova, vymera, dot] : riadky) {
            KnRiadok k;
            k.kn_parcela_dot = QStringLiteral("1");
            k.kn_vymera_dot = dot;
            k.kn_parcela_nov = nova;
            k.kn_vymera_nov = vymera;
            v.kn.pridaj(k);
        }
        v.vp_mierka_kn = 3;
        v.vp_mierka_ps = 3;
        t.ctx().sluzby.nahoda = &nahoda;
        s.obnov(Zoznam::Kn);
    }
    // Sets the random draws that follow.
    void draws(std::vector<double> r) { nahoda = ScriptedRandomSource(std::move(r)); }
    Statement& v() { return t.ctx().vykaz; }
    QStringList texty() const { return t.spravy.texty(); }
    TestContext t;
    ScriptedRandomSource nahoda{{}};
    // This is declared after t, so the context exists when the tab object is built from it.
    vp::Vypocty s{t.ctx()};
};

}  // namespace

// The cases agree with one root formula per scale and method group. At scale 3, "Os" and "O" give
// 0.9·√P + 7 (400 → 25, 10000 → 97), and "P" gives 0.6·√P + 8 (400 → 20, 10000 → 68). Scale 5
// gives 0.25·√P + 2 (10000 → 27).
TEST(CalculationTab, PermittedDeviationByScaleAndMethod) {
    const struct {
        double p;
        int mierka;
        Metoda m;
        int32_t d;
    } pripady[] = {
        {400, 3, Metoda::Os, 25},       {400, 3, Metoda::P, 20},        {0, 1, Metoda::Os, 10},
        {401, 3, Metoda::O, 25},        // 25.02: the whole part
        {10000, 1, Metoda::Os, 130},    {10000, 1, Metoda::G, 119},     {10000, 2, Metoda::O, 38},
        {10000, 2, Metoda::Gs, 34},     {10000, 3, Metoda::Os, 97},     {10000, 3, Metoda::P, 68},
        {10000, 4, Metoda::Os, 54},     {10000, 4, Metoda::P, 46},      {10000, 5, Metoda::Os, 27},
        {10000, 5, Metoda::G, 23},
        // Past 16 bits: 1.2 * 31622.78 + 10.
        {1e9, 1, Metoda::Os, 37957},
    };
    for (const auto& p : pripady) {
        const auto d = vp::povolena_odchylka(p.p, p.mierka, p.m);
        ASSERT_TRUE(d) << p.p << " " << p.mierka;
        EXPECT_EQ(*d, p.d) << p.p << " " << p.mierka << " " << vp::kod_metody(p.m).toStdString();
    }
    // Scales 0 and 6 lie outside 1 to 5, so no deviation is returned.
    EXPECT_FALSE(vp::povolena_odchylka(400, 0, Metoda::Os));
    EXPECT_FALSE(vp::povolena_odchylka(400, 6, Metoda::Os));
    EXPECT_EQ(vp::text_odchylky(25), "± 25 m2");
}

TEST(CalculationTab, ClickProposesTwoAreasWithinTheDeviation) {
    // P 400 at scale 3: D 25 with "Os", 20 with "P"; draws 0.5 and 0.99
    // give 13 and 25 of 0..25, 10 and 20 of 0..20.
    const struct {
        Metoda prva;
        bool minus;
        std::vector<double> r;
        const char* v1;
        const char* v2;
        const char* odchylka;
    } pripady[] = {
        {Metoda::Os, false, {0.5, 0.99}, "400", "413", "± 25 m2"},
        {Metoda::O, true, {0.5, 0.99}, "400", "387", "± 25 m2"},
        {Metoda::P, false, {0.5, 0.99}, "410", "420", "± 20 m2"},
        {Metoda::G, true, {0.5, 0.99}, "390", "380", "± 20 m2"},
        // The ends of the range: 0 and D.
        {Metoda::Gs, false, {0.0, 0.999999}, "400", "420", "± 20 m2"},
    };
    // With "Os" or "O" first, the first area is the statement area itself and the second adds the
    // first draw (400 + 13). With "P", "G" or "Gs", each area is offset by one draw (400 + 10, 400
    // + 20). The minus flag subtracts the offsets instead.
    for (const auto& p : pripady) {
        Karta k;
        k.s.metoda1 = p.prva;
        k.s.minus = p.minus;
        k.draws(p.r);
        k.s.klik(1);
        EXPECT_EQ(k.s.vymera1, p.v1) << p.v1 << p.v2;
        EXPECT_EQ(k.s.vymera2, p.v2) << p.v1 << p.v2;
        EXPECT_EQ(k.s.odchylka_text, p.odchylka);
        EXPECT_EQ(k.t.ctx().program.vp_povolena_odchylka, k.s.odchylka);
        EXPECT_EQ(k.s.oznacenie, "12/3");
        EXPECT_TRUE(k.texty().isEmpty());
    }
}

TEST(CalculationTab, SmallAreaWarnsOfPlanimetryUnlessGsIsUsedInstead) {
    const QString text = QStringLiteral(
        " Podľa smernice  S 74.20.73.43.20, §27 odst. 5a  nemožno planimetrovať plochy menšie ako 100 m2 ! ");
    {
        // A 99 m2 parcel under "P" raises one planimetry warning per determination, two in all,
        // and the proposals are still made.
        Karta k({{"5", "99", "120"}});
        k.s.metoda1 = Metoda::P;
        k.s.klik(1);
        ASSERT_EQ(k.t.spravy.spravy().size(), 2u);
        EXPECT_EQ(k.t.spravy.spravy()[0], (Sprava{text, " Upozornenie - 1. výpočet", Tlacidla::OK, Ikona::Informacia}));
        EXPECT_EQ(k.t.spravy.spravy()[1], (Sprava{text, " Upozornenie - 2. výpočet", Tlacidla::OK, Ikona::Informacia}));
        EXPECT_FALSE(k.s.vymera1.isEmpty());
    }
    {
        Karta k({{"5", "99", "120"}});
        k.s.metoda1 = Metoda::P;
        // With male_plochy_gs set, both methods are switched to "Gs" without any message.
        k.s.male_plochy_gs = true;
        k.s.klik(1);
        EXPECT_TRUE(k.texty().isEmpty());
        EXPECT_EQ(k.s.metoda1, Metoda::Gs);
        EXPECT_EQ(k.s.metoda2, Metoda::Gs);
    }
    {
        // 100 m2 may be planimetered.
        Karta k({{"5", "100", "120"}});
        k.s.metoda1 = Metoda::P;
        k.s.male_plochy_gs = true;
        k.s.klik(1);
        EXPECT_TRUE(k.texty().isEmpty());
        EXPECT_EQ(k.s.metoda1, Metoda::P);
    }
}

// A stored line reads list letter|parcel|method1|area1|method2|area2|average|correction|field
// 8|statement area|map lists|. The correction is the statement area minus the average: 520 − 523 =
// −3, and 400 − 402 = −2.
TEST(CalculationTab, StoreWritesTheRowAndRebuildsItsLine) {
    const struct {
        const char* p;
        Metoda prva;
        const char* a1;
        const char* a2;
        const char* riadok;
    } pripady[] = {
        // (523 + 524) / 2 with the remainder dropped; correction P - 523.
        {"520", Metoda::P, "523", "524", "K|12/3|P|523|P|524|523|-3||520||"},
        // The first area alone, halves to even.
        {"100", Metoda::Os, "99.5", "100", "K|12/3|Os|99.5|P|100|100|0||100||"},
        {"100", Metoda::O, "100.5", "101", "K|12/3|O|100.5|P|101|100|0||100||"},
        {"400", Metoda::Gs, "401", "404", "K|12/3|Gs|401|P|404|402|-2||400||"},
    };
    for (const auto& p : pripady) {
        Karta k({{"12/3", p.p, "500"}});
        k.s.metoda1 = p.prva;
        k.s.klik(1);
        k.s.vymera1 = p.a1;
        k.s.vymera2 = p.a2;
        EXPECT_EQ(k.s.uloz(), vp::Fokus::Nic);
        EXPECT_EQ(k.v().vp_riadky_kn[1], p.riadok);
        EXPECT_TRUE(k.texty().isEmpty()) << k.texty().join("\n").toStdString();
        EXPECT_TRUE(k.v().vykaz_zmeneny);
        // A successful store clears both inputs, ready for the next row.
        EXPECT_TRUE(k.s.vymera1.isEmpty());
        EXPECT_TRUE(k.s.vymera2.isEmpty());
        // vp::pole counts fields from 0, field 0 being the list letter, so table column c shows
        // field c + 1.
        for (int c = 0; c < vp::kStlpcovVypoctu; ++c)
            EXPECT_EQ(k.s.FG3.TextMatrix(1, c), vp::pole(p.riadok, c + 1)) << c;
    }
}

// Each refusal leaves the stored line, the table, the changed flag and the typed input as they
// were. A second area that is not a number still returns focus to the first input.
TEST(CalculationTab, StoreRefusesWhatItCannotCheckAndChangesNothing) {
    const struct {
        const char* a1;
        const char* a2;
        Sprava sprava;
        vp::Fokus fokus;
    } pripady[] = {
        {"", "400", {"Zadajte výmeru pre 1.výpočet.", "Správa", Tlacidla::OK, Ikona::Informacia}, vp::Fokus::Vymera1},
        {"400", "abc", {"Zadajte výmeru pre 2.výpočet.", "Správa", Tlacidla::OK, Ikona::Informacia}, vp::Fokus::Vymera1},
        {"-5", "-6",
         {"Výmera výpočtu nemôže byť záporná ( menšia ako nula ) !", "Správa", Tlacidla::OK, Ikona::Kriticka},
         vp::Fokus::Nic},
        {"400", "500",
         {"Prekročená povolená odchýlka medzi prvým a druhým výpočtom plochy !", "Správa", Tlacidla::OK,
          Ikona::Kriticka},
         vp::Fokus::Nic},
    };
    for (const auto& p : pripady) {
        Karta k;
        k.s.klik(1);
        const QString pred = k.v().vp_riadky_kn[1];
        k.s.vymera1 = p.a1;
        k.s.vymera2 = p.a2;
        EXPECT_EQ(k.s.uloz(), p.fokus);
        ASSERT_EQ(k.t.spravy.spravy().size(), 1u);
        EXPECT_EQ(k.t.spravy.spravy()[0], p.sprava);
        EXPECT_EQ(k.v().vp_riadky_kn[1], pred);
        EXPECT_EQ(k.s.FG3.TextMatrix(1, vp::kStlpecMetoda1), "");
        EXPECT_FALSE(k.v().vykaz_zmeneny);
        EXPECT_EQ(k.s.vymera1, p.a1);
    }
}

// The average 430 (430.5 with the half dropped) is 30 m2 from the statement's 400, past the
// permitted 25. The message is shown, but the line is stored anyway with correction −30.
TEST(CalculationTab, AverageFarFromTheStatementAreaIsReportedAndStored) {
    Karta k;
    k.s.klik(1);
    k.s.vymera1 = "430";
    k.s.vymera2 = "431";
    k.s.uloz();
    EXPECT_EQ(k.texty(), QStringList{"Prekročená povolená odchýlka medzi výmerou vypočítanou a výmerou z výkazu výmer !\n"
                                     "Výmera z výkazu výmer :  400 m2\n"
                                     "Výmera vypočítaná :  430 m2\n"
                                     "Vypočítaná odchýlka :  30 m2\n"
                                     "Povolená odchýlka :  25 m2"});
    EXPECT_EQ(k.v().vp_riadky_kn[1], "K|12/3|Os|430|P|431|430|-30||400||");
}

TEST(CalculationTab, OnlyASelectedRowOfTheListIsStored) {
    // A refill clears the selection; the empty rows of an empty list hold
    // no line.
    Karta k;
    // obnov after klik clears the selection, so uloz has no row and refuses. The row keeps its
    // blank line, holding only the parcel and the statement area.
    k.s.klik(1);
    k.s.obnov(Zoznam::Kn);
    k.s.vymera1 = "400";
    k.s.vymera2 = "400";
    k.s.uloz();
    EXPECT_EQ(k.texty(), QStringList{"Nemožno ukladať."});
    EXPECT_EQ(k.v().vp_riadky_kn[1], "K|12/3||||||||400|||");

    // An empty list still shows 5 table rows but has no lines. Clicking one of them proposes "0",
    // and storing is refused.
    Karta prazdna(std::vector<std::tuple<QString, QString, QString>>{});
    EXPECT_EQ(prazdna.s.FG3.Rows(), 5);
    prazdna.s.metoda2 = Metoda::Gs;
    prazdna.s.klik(2);
    EXPECT_EQ(prazdna.s.vymera1, "0");
    prazdna.s.uloz();
    EXPECT_EQ(prazdna.texty(), QStringList{"Nemožno ukladať."});
    EXPECT_EQ(prazdna.v().vp_riadky_kn.pocet(), 0);
    EXPECT_EQ(prazdna.s.FG3.TextMatrix(2, vp::kStlpecMetoda1), "");
}

TEST(CalculationTab, StoresGoToTheListOfTheViewShown) {
    Karta k;
    Statement& v = k.v();
    DielRiadok d;
    d.diel_cislo = QStringLiteral("1");
    d.diel_vymera = QStringLiteral("50");
    v.diely.pridaj(d);
    PsRiadok p;
    p.ps_parcela_nov = QStringLiteral("7");
    p.ps_vymera_nov = QStringLiteral("300");
    v.ps.pridaj(p);
    v.vp_mierka_ps = 5;
    const struct {
        Zoznam z;
        const char* a;
        const char* riadok;
    } pripady[] = {
        {Zoznam::Diely, "50", "D|1|Os|50|P|50|50|0||50||"},
        {Zoznam::Ps, "300", "P|7|Os|300|P|300|300|0||300||"},
    };
    // Each view stores into its own list with its own letter, "D" for parts and "P" for
    // legal-state rows. The KN line stays blank.
    for (const auto& c : pripady) {
        k.s.obnov(c.z);
        EXPECT_EQ(k.s.FG3.Rows(), 2);
        k.s.klik(1);
        k.s.vymera1 = c.a;
        k.s.vymera2 = c.a;
        k.s.uloz();
        EXPECT_EQ(vp::zoznam_vykazu(v, c.z)[1], c.riadok);
    }
    // The legal state's own scale: 0.25 * sqrt(300) + 2 at "1 : 1000".
    EXPECT_EQ(k.s.odchylka, 6);
    EXPECT_EQ(v.vp_riadky_kn[1], "K|12/3||||||||400|||");
}

TEST(CalculationTab, SubtractionFollowsTheFormerArea) {
    const QString nemozno = QStringLiteral(
        "Podľa smernice  S 74.20.73.43.20, §30 odst. 9a nemožno použiť funkciu ''Odpočítaním ''  !");
    // Past 10000 m2 the permitted difference is 20% of the former area, otherwise 5%. Examples:
    // 10000 − 8000 = 2000 ≤ 2000; 500 − 475 = 25 ≤ 25; 9999 gives 499 (499.95 with the fraction
    // dropped) < 501. A larger new area or an empty former area is refused, and the empty case has
    // its own message.
    const struct {
        const char* f;
        const char* p;
        bool povolene;
        QString sprava;
    } pripady[] = {
        {"10000", "8000", true, {}},
        {"500", "475", true, {}},
        {"9999", "9498", false,
         nemozno + "\nDoterajšia výmera parcely :  9999 m2\nNová výmera parcely :  9498 m2\n"
                   "Povolený rozdiel (5%) :  499 m2\nVypočítaný rozdiel :  501 m2"},
        {"20000", "15999", false,
         nemozno + "\nDoterajšia výmera parcely :  20000 m2\nNová výmera parcely :  15999 m2\n"
                   "Povolený rozdiel (20%) :  4000 m2\nVypočítaný rozdiel :  4001 m2"},
        {"100", "120", false,
         nemozno + "\nVýmera parcely v doterajšom stave je menšia ako ako v novom stave ! "},
        {"", "120", false, " Výmera parcely v doterajšom stave je nulová ! "},
    };
    for (const auto& c : pripady) {
        Karta k({{"12/3", c.p, c.f}});
        k.s.klik(1);
        // odpocitanim returns Ulozit whether or not subtraction is allowed. The odpocet flag
        // carries the outcome.
        EXPECT_EQ(k.s.odpocitanim(), vp::Fokus::Ulozit);
        EXPECT_EQ(k.s.odpocet, c.povolene) << c.f << " " << c.p;
        if (c.povolene) {
            EXPECT_TRUE(k.texty().isEmpty());
            EXPECT_TRUE(k.s.vymera1.isEmpty());
        } else {
            EXPECT_EQ(k.texty(), QStringList{c.sprava});
        }
    }
}

TEST(CalculationTab, SubtractionStoresOdpAndEndsWithAnotherRowOrARefill) {
    Karta k({{"12/3", "8000", "10000"}, {"12/4", "8000", "10000"}});
    k.s.klik(1);
    k.s.odpocitanim();
    EXPECT_EQ(k.s.uloz(), vp::Fokus::Nic);
    // A subtraction is stored as method "Odp." with the new area as the average and correction 0,
    // and storing ends the mode.
    EXPECT_EQ(k.v().vp_riadky_kn[1], "K|12/3|Odp.||||8000|0||8000||");
    EXPECT_FALSE(k.s.odpocet);

    // The same row clicked again keeps the mode; another row ends it.
    k.s.klik(2);
    k.s.odpocitanim();
    k.s.klik(2);
    EXPECT_TRUE(k.s.odpocet);
    k.s.klik(1);
    EXPECT_FALSE(k.s.odpocet);
    k.s.klik(2);
    k.s.odpocitanim();
    k.s.obnov(Zoznam::Kn);
    EXPECT_FALSE(k.s.odpocet);

    // Parts have no former area: nothing happens.
    k.s.obnov(Zoznam::Diely);
    // Parts carry no former area, so subtraction is impossible and the call does nothing, not even
    // raise a message.
    EXPECT_FALSE(k.s.odpocet_mozny());
    k.s.odpocitanim();
    EXPECT_FALSE(k.s.odpocet);
    EXPECT_TRUE(k.texty().isEmpty());
}

TEST(CalculationTab, RefillShowsTheLinesAndHighlightsTheFirstRow) {
    Karta k({{"12/3", "400", "420"}, {"", "0", "50"}, {"12/4", "300", "320"}});
    Statement& v = k.v();
    v.vp_riadky_kn[1] = QStringLiteral("K|12/3|Os|400|P|401|400|0||400|A,B|");
    k.s.obnov(Zoznam::Kn);
    ASSERT_EQ(k.s.FG3.Rows(), 3);
    EXPECT_EQ(k.s.FG3.TextMatrix(0, 0), "Parcela-Diel");
    EXPECT_EQ(k.s.FG3.TextMatrix(0, 9), "Map.list");
    EXPECT_EQ(k.s.FG3.TextMatrix(1, vp::kStlpecListy), "A,B");
    EXPECT_EQ(k.s.FG3.TextMatrix(2, 0), "12/4");
    EXPECT_EQ(v.vp_riadky_kn[2], "K|12/4||||||||300|||");
    EXPECT_EQ(k.s.FG3.CellBackColor(1, 0), k.t.ctx().nastavenia.nast_farba_tabulka);
    EXPECT_EQ(k.s.FG3.CellBackColor(2, 0), -1);
    k.s.klik(2);
    EXPECT_EQ(k.s.FG3.CellBackColor(1, 9), -1);
    EXPECT_EQ(k.s.FG3.CellBackColor(2, 9), k.t.ctx().nastavenia.nast_farba_tabulka);
}

TEST(CalculationTab, ProtocolSumsTakeTheKnLinesWhateverViewIsShown) {
    Karta k({{"12/3", "400", "420"}, {"12/4", "300", "320"}});
    Statement& v = k.v();
    v.vp_riadky_kn[1] = QStringLiteral("K|12/3|Os|400|P|401|401|-1||400||");
    v.vp_riadky_kn[2] = QStringLiteral("K|12/4|Os|300|P|301|298|2|3.5|300||");
    DielRiadok d;
    d.diel_cislo = QStringLiteral("1");
    d.diel_vymera = QStringLiteral("50");
    v.diely.pridaj(d);
    v.vp_riadky_diely.pridaj(QStringLiteral("D|1|Os|50|P|50|5000|100|7|50||"));
    k.s.obnov(Zoznam::Diely);
    // zostavenie switches the view back to KN and sums only the KN lines. Averages 401 + 298 =
    // 699, corrections −1 + 2 = 1, and field 8 gives 3.5. The parts line's 5000, 100 and 7 are not
    // counted.
    k.s.zostavenie();
    EXPECT_EQ(k.s.pohlad, Zoznam::Kn);
    EXPECT_DOUBLE_EQ(k.t.ctx().program.vp_celkom_priemerov, 699);
    EXPECT_DOUBLE_EQ(k.t.ctx().program.vp_celkom_oprav, 1);
    EXPECT_DOUBLE_EQ(k.t.ctx().program.vp_celkom_zraziek, 3.5);
}
