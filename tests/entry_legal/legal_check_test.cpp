/*
 * Tests for kontrola_ps and vyber_zostavenej_parcely, the check that fills three grids from one
 * Statement: the compiled parcels, the parts of the chosen parcel, and the found errors. Local
 * helpers append rows to the statement's 1-based lists. Kontrola holds the grids, the chosen
 * parcel, the scripted message service and the totals that every run writes to. Tests read the
 * error grid for check findings, and the message service only for dialogs that end or break off
 * the check. vyber_zostavenej_parcely is called after a run, with the same grids, to move the
 * choice.
 */
#include "entry_legal/legal_check.h"
#include "platform/grid.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

void diel(Statement& v, const char* cislo, const char* od, const char* k, const char* vymera, int16_t typ = ps_typ_lv_c,
          int16_t stav = 1) {
    // Lists are 1-based: growing the count by one and then indexing with the new count writes the
    // appended row.
    v.diely.nastav_pocet(v.diely.pocet() + 1);
    v.diely[v.diely.pocet()] = DielRiadok{s(cislo), s(od), s(k), s(vymera), typ, stav};
}

void kn(Statement& v, const char* nova, const char* vymera, const char* kn_diel = "", bool v_ps = false) {
    // The count is clamped at zero before growing, so a list whose count starts below zero still
    // gets its first row at index 1.
    v.kn.nastav_pocet(std::max(v.kn.pocet(), 0) + 1);
    KnRiadok& r = v.kn[v.kn.pocet()];
    r.kn_parcela_nov = s(nova);
    r.kn_vymera_nov = s(vymera);
    r.kn_diel = s(kn_diel);
    r.kn_v_pravnom_stave = v_ps;
}

void ps(Statement& v, int16_t typ, const char* parcela, const char* vymera = "50", const char* nova = "",
        const char* vymera_nov = "") {
    v.ps.nastav_pocet(v.ps.pocet() + 1);
    PsRiadok& r = v.ps[v.ps.pocet()];
    r.ps_typ = typ;
    r.ps_parcela_dot = s(parcela);
    r.ps_vymera_dot = s(vymera);
    r.ps_parcela_nov = s(nova);
    r.ps_vymera_nov = s(vymera_nov);
}

QStringList stlpec(const Grid& g, int c) {
    QStringList l;
    // Row 0 holds the headings, so only rows 1 to Rows()-1 are collected.
    for (int r = 1; r < g.Rows(); ++r) l << g.TextMatrix(r, c);
    return l;
}

// The check window's three lists and the chosen parcel, run on one statement.
struct Kontrola {
    Grid zostava, diely, chyby;
    // Non-empty start value, so a test can see whether the check changed the chosen parcel or left
    // it alone.
    QString vybrana = QStringLiteral("stará");
    ScriptedMessageService m;
    SuctyKontrolyPs sucty;
    bool spusti(const Statement& v, const char* text22 = "0", const char* text23 = "0") {
        // The two texts are the former and new legal state totals; both default to "0" so that no
        // totals message appears unless a test asks for one.
        return kontrola_ps(v, s(text22), s(text23), vybrana, {zostava, diely, chyby}, m, &sucty);
    }
    QStringList spravy() const { return stlpec(chyby, 0); }
};

// A legal part from parcel 15 of register C with its legal row.
Statement s_dielmi(int typ) {
    Statement v;
    v.vykaz_typ = typ;
    ps(v, ps_typ_lv_c, "15");
    return v;
}

}  // namespace

TEST(KontrolaPs, WithoutPartsOnlyTheMessage) {
    for (bool s_ps : {false, true}) {
        Statement v;
        v.vykaz_typ = 3;
        if (s_ps) ps(v, ps_typ_lv_c, "15");
        Kontrola k;
        // Both with and without a legal row, no parts means the check returns false after a single
        // exclamation dialog, with all three grid headings left empty.
        EXPECT_FALSE(k.spusti(v));
        EXPECT_EQ(k.m.spravy(), (std::vector<Sprava>{{s("Neboli zadané žiadne diely - kontrola ukončená !"),
                                                      kTitulokSprava, Tlacidla::OK, Ikona::Vykricnik}}));
        for (const Grid* g : {&k.zostava, &k.diely, &k.chyby}) EXPECT_EQ(g->TextMatrix(0, 0), QString());
        EXPECT_EQ(k.vybrana, s("stará"));
    }
}

TEST(KontrolaPs, CompiledParcelsOfTypeThree) {
    Statement v = s_dielmi(3);
    kn(v, "140", "80");        // first row receiving no legal part: not listed
    kn(v, "120", "400");       // first row
    kn(v, "120", "100", "2");  // further row of 120: its area counts
    kn(v, "130", "60", "1");
    kn(v, "120", "0", "1");    // 120 again on a first row: listed twice
    diel(v, "1", "15", "120", "300");
    diel(v, "2", "15", "130", "60");
    diel(v, "3", "15", "140", "25", ps_typ_lv_c, 2);  // a KN part is no legal part
    Kontrola k;
    ASSERT_TRUE(k.spusti(v, "50", "50"));
    const Grid& g = k.zostava;
    // Parcel 140 gets only the KN part 3, so it is not listed; 120 appears for both of its first
    // rows.
    EXPECT_EQ(stlpec(g, 0), (QStringList{"120", "130", "120"}));
    EXPECT_EQ(g.TextMatrix(0, 1), s("Výmera "));
    for (int c = 1; c < 4; ++c) EXPECT_EQ(g.CellAlignment(1, c), Qt::AlignRight | Qt::AlignVCenter);
    // Row 1 is 400 + 100 = 500 from both 120 rows, against 300 from part 1, leaving a difference
    // of 200 in column 3.
    EXPECT_EQ(g.TextMatrix(1, 1).simplified(), s("5 00 m2"));
    EXPECT_EQ(g.TextMatrix(1, 2).simplified(), s("3 00 m2"));
    EXPECT_EQ(g.TextMatrix(1, 3).simplified(), s("2 00 m2"));
    // Parcel 130 has 60 against part 2's 60, so its difference is 0 and the row is not
    // highlighted.
    EXPECT_EQ(g.TextMatrix(2, 3).simplified(), s("0 m2"));
    for (int r : {1, 3})
        for (int c = 0; c < 4; ++c) EXPECT_EQ(g.CellBackColor(r, c), kZltaKontrolyPs) << r << c;
    EXPECT_NE(g.CellBackColor(2, 0), kZltaKontrolyPs);
    // The first listed parcel becomes the chosen one and gets the red, bold first cell; the same
    // number on row 3 is not bold.
    EXPECT_EQ(g.CellForeColor(1, 0), kCervenaKontrolyPs);
    EXPECT_TRUE(g.CellFontBold(1, 0));
    EXPECT_FALSE(g.CellFontBold(3, 0));
    EXPECT_EQ(k.vybrana, s("120"));
    const QString a = s("Súčet výmer dielov u p.č. 120 nie je totožný s jej výmerou.");
    // One mismatch message for each listed row of 120, with no dialog raised.
    EXPECT_EQ(k.spravy(), (QStringList{a, a}));
    // The parts list shows the legal parts of the first listed parcel.
    EXPECT_EQ(stlpec(k.diely, 0), (QStringList{"1"}));
    EXPECT_EQ(stlpec(k.diely, 1), (QStringList{"15"}));
    EXPECT_EQ(k.diely.TextMatrix(1, 2).simplified(), s("3 00 m2"));
    EXPECT_TRUE(k.m.spravy().empty());

    // Choosing the second row lists its parts and marks only its cell.
    vyber_zostavenej_parcely(v, 2, k.vybrana, k.zostava, k.diely, k.m);
    EXPECT_EQ(k.vybrana, s("130"));
    EXPECT_EQ(stlpec(k.diely, 0), (QStringList{"2"}));
    for (int r = 0; r < g.Rows(); ++r) {
        // Only the chosen row's first cell stays bold and red; every other row, the heading
        // included, is reset to black.
        EXPECT_EQ(g.CellFontBold(r, 0), r == 2) << r;
        EXPECT_EQ(g.CellForeColor(r, 0), r == 2 ? kCervenaKontrolyPs : kCiernaKontrolyPs) << r;
    }
}

TEST(KontrolaPs, NoParcelListedKeepsTheChosenOne) {
    Statement v = s_dielmi(4);
    diel(v, "1", "15", "", "30");
    Kontrola k;
    k.vybrana = QString();
    ASSERT_TRUE(k.spusti(v));
    // Only the heading row remains when no parcel is compiled, and the empty chosen parcel is
    // kept.
    EXPECT_EQ(k.zostava.Rows(), 1);
    EXPECT_EQ(k.vybrana, QString());
    // The part without a target goes to the empty chosen parcel.
    EXPECT_EQ(stlpec(k.diely, 0), (QStringList{"1"}));
}

TEST(KontrolaPs, TargetsAndSourcesOfLegalParts) {
    Statement v;
    v.vykaz_typ = 3;
    ps(v, ps_typ_lv_e, "15");
    kn(v, "120", "300");
    diel(v, "7", "15", "99", "10", ps_typ_lv_c);
    diel(v, "8", "15", "120", "10", ps_typ_lv_e);
    diel(v, "9", "16", "98", "10", ps_typ_lv_c, 2);  // KN parts are not checked here
    Kontrola k;
    ASSERT_TRUE(k.spusti(v));
    const QStringList l = k.spravy();
    // Part 7 is of register C, but the only legal row of 15 is of register E, so its source is
    // reported as well as its unknown target 99.
    EXPECT_TRUE(l.contains(s("Chybný diel č.  7  : Parcela 99 sa nenachádza medzi zostavovanými parcelami.")));
    EXPECT_TRUE(l.contains(s("Chybný diel č.  7  : Parcela 15 sa nenachádza medzi parcelami právneho stavu.")));
    // Part 8 matches the E row and parcel 120; part 9 is a KN part with state 2, so neither gets a
    // message.
    for (const QString& t : l) EXPECT_FALSE(t.startsWith(s("Chybný diel č.  8 ")) || t.startsWith(s("Chybný diel č.  9 "))) << t.toStdString();
    // Type 7 parts have no target: only their sources are checked.
    v.vykaz_typ = 7;
    Kontrola k7;
    ASSERT_TRUE(k7.spusti(v));
    for (const QString& t : k7.spravy()) EXPECT_FALSE(t.contains(s("zostavovanými parcelami."))) << t.toStdString();
}

TEST(KontrolaPs, MissingPartNumbers) {
    struct Pripad {
        int typ;
        std::vector<const char*> cisla;
        QStringList chyby;
    } pripady[] = {
        {3, {"1", "2", "5"}, {" Chýba diel č.  3 .", " Chýba diel č.  4 ."}},
        {6, {"2", "celá"}, {}},  // "celá" has the value 0
        {3, {"1", "2.5"}, {" Chýba diel č.  2 ."}},  // the last number rounds to 2, half to even
    };
    for (const Pripad& p : pripady) {
        Statement v = s_dielmi(p.typ);
        kn(v, "120", "30");
        // Each case uses one compiled parcel, so only the numbering messages differ between cases.
        for (const char* c : p.cisla) diel(v, c, "15", "120", "10");
        Kontrola k;
        ASSERT_TRUE(k.spusti(v));
        QStringList chyby;
        for (const QString& t : k.spravy())
            if (t.contains(s("Chýba diel"))) chyby << t;
        // Only the "Chýba diel" messages are compared; the last part number labels a failing case.
        EXPECT_EQ(chyby, p.chyby) << p.cisla.back();
    }
}

TEST(KontrolaPs, RemainingParcelThatIsCompiled) {
    for (const char* zbytok : {"0", "5"}) {
        Statement v = s_dielmi(3);
        ps(v, ps_typ_lv_c, "12", "50", "12/2", zbytok);
        ps(v, ps_typ_lv_e, "13", "50", "12/2", "5");  // register E: no message
        kn(v, "12/2", "10");
        diel(v, "1", "15", "12/2", "10");
        Kontrola k;
        ASSERT_TRUE(k.spusti(v));
        const bool ma = k.spravy().contains(s(" Parcela KN p.č. 12/2 nemôže byť zbytková a zároveň zostavovaná."));
        // A C-register row whose new parcel 12/2 is also compiled is reported only when its
        // remaining area is non-zero.
        EXPECT_EQ(ma, QString::fromUtf8(zbytok) == s("5")) << zbytok;
        EXPECT_EQ(k.spravy().size(), ma ? 1 : 0);
    }
}

TEST(KontrolaPs, TotalsOfTheFormerAndNewLegalState) {
    const QString g = s(" Súčet výmer doterajšieho právneho stavu a nového stavu nie je totožný.");
    const QString h = s("Parcela bez výmery - nie je možné overiť súčet výmer doterajšieho a nového právneho stavu.");
    struct Pripad {
        const char *text22, *text23;
        QStringList chyby;
    } pripady[] = {
        {"-", "0", {h}},
        {"-", "300", {g, h}},
        {"300", "300", {}},
        {"300", "299", {g}},
    };
    for (const Pripad& p : pripady) {
        Statement v = s_dielmi(3);
        kn(v, "120", "10");
        diel(v, "1", "15", "120", "10");
        Kontrola k;
        ASSERT_TRUE(k.spusti(v, p.text22, p.text23));
        // "-" for the former total gives the no-area message; unequal totals give the mismatch
        // message before it.
        EXPECT_EQ(k.spravy(), p.chyby) << p.text22 << " " << p.text23;
    }
}

TEST(KontrolaPs, TypeSixComparesEveryPartWithItsFormerParcels) {
    Statement v;
    v.vykaz_typ = 6;
    ps(v, ps_typ_lv_c, "15", "40");
    ps(v, ps_typ_lv_e, "15", "30");  // every row of the number, whatever its kind
    kn(v, "120", "40");
    diel(v, "celá", "15", "120", "40");
    Kontrola k;
    ASSERT_TRUE(k.spusti(v, "70", "70"));
    // Both legal rows of 15 count: 40 + 30 = 70 against the part's 40 gives one message, while the
    // equal totals 70 and 70 give none.
    EXPECT_EQ(k.spravy(), (QStringList{s(" Výmera dielu nie je totožná s výmerou parcely doterajšieho stavu č.15 .")}));
}

TEST(KontrolaPs, TypeSevenListsMarkedParcelsAndTotals) {
    Statement v = s_dielmi(7);
    kn(v, "120", "300", "", true);
    kn(v, "120", "50", "2", true);  // counts in the total, not listed
    kn(v, "130", "70", "", false);  // not marked
    kn(v, "140", "40", "1", true);
    diel(v, "1", "15", "", "300");
    diel(v, "2", "15", "", "80");
    diel(v, "3", "16", "", "5", ps_typ_lv_c, 2);  // counts in the parts total, not listed
    Kontrola k;
    ASSERT_TRUE(k.spusti(v, "385", "385"));
    const Grid& g = k.zostava;
    // Only marked first rows are listed, with a totals row; 130 is unmarked and left out of both
    // the list and the sum.
    EXPECT_EQ(stlpec(g, 0), (QStringList{"120", "140", "Spolu:"}));
    EXPECT_EQ(stlpec(g, 2), (QStringList{"", "", ""}));
    EXPECT_EQ(stlpec(g, 3), (QStringList{"", "", ""}));
    // Marked areas sum to 300 + 50 + 40 = 390; the 70 of the unmarked row is excluded.
    EXPECT_EQ(g.TextMatrix(3, 1).simplified(), s("3 90 m2"));
    for (int c = 0; c < 4; ++c) EXPECT_EQ(g.CellForeColor(3, c), kCervenaKontrolyPs);
    EXPECT_EQ(g.CellAlignment(3, 0), Qt::AlignCenter);
    // The grid scrolls so that the totals row is on top.
    EXPECT_EQ(g.TopRow(), 3);
    EXPECT_EQ(k.vybrana, QString());
    EXPECT_EQ(stlpec(k.diely, 0), (QStringList{"1", "2", ""}));
    EXPECT_EQ(stlpec(k.diely, 1), (QStringList{"15", "15", "Spolu:"}));
    // Parts sum to 300 + 80 + 5 = 385, the KN part included, against 390 for the parcels, hence
    // the message below.
    EXPECT_EQ(k.diely.TextMatrix(3, 2).simplified(), s("3 85 m2"));
    for (int c = 0; c < 3; ++c) EXPECT_EQ(k.diely.CellForeColor(3, c), kCervenaKontrolyPs);
    EXPECT_EQ(k.sucty.sucet_vymer_parciel, 390);
    EXPECT_EQ(k.sucty.sucet_vymer_dielov, 385);
    EXPECT_EQ(k.spravy(), (QStringList{s(" Súčet výmer zostavovaných parciel a súčet výmer dielov nie je totožný.")}));

    // A click chooses nothing: every parcel black, all legal parts listed.
    vyber_zostavenej_parcely(v, 1, k.vybrana, k.zostava, k.diely, k.m);
    EXPECT_EQ(k.vybrana, QString());
    for (int r = 1; r < g.Rows(); ++r) EXPECT_FALSE(g.CellFontBold(r, 0)) << r;
    EXPECT_EQ(stlpec(k.diely, 0), (QStringList{"1", "2", ""}));

    // Equal totals: no message.
    v.kn[1].kn_vymera_nov = QStringLiteral("295");
    Kontrola k2;
    ASSERT_TRUE(k2.spusti(v, "385", "385"));
    EXPECT_TRUE(k2.spravy().isEmpty());
}

TEST(KontrolaPs, EveryMessageIsListed) {
    // One part and one legal row leave room for 6 messages; numbering alone gives 19.
    Statement v = s_dielmi(3);
    diel(v, "20", "15", "99", "10");
    Kontrola k;
    ASSERT_TRUE(k.spusti(v, "-", "5"));
    const QStringList l = k.spravy();
    // One target message, nineteen missing numbers 1 to 19 and two totals messages, none of them
    // dropped.
    ASSERT_EQ(l.size(), 1 + 19 + 2);
    EXPECT_EQ(l.first(), s("Chybný diel č.  20  : Parcela 99 sa nenachádza medzi zostavovanými parcelami."));
    EXPECT_EQ(l[19], s(" Chýba diel č.  19 ."));
    EXPECT_TRUE(l.last().startsWith(s("Parcela bez výmery")));
}

TEST(KontrolaPs, RunTimeErrorEndsTheCheckKeepingTheLists) {
    Statement v = s_dielmi(3);
    kn(v, "120", "300");
    kn(v, "130", "5");
    diel(v, "1", "15", "130", "10");
    diel(v, "2", "15", "120", "9e18");
    diel(v, "3", "15", "120", "9e18");
    Kontrola k;
    ASSERT_TRUE(k.spusti(v));
    // The two 9e18 areas of parcel 120 make the check stop with one critical dialog, yet it still
    // returns true.
    EXPECT_EQ(k.m.spravy(), (std::vector<Sprava>{{s("Vznikla chyba č. :  6 !"), s("Kontrola údajov právneho stavu"),
                                                  Tlacidla::OK, Ikona::Kriticka}}));
    EXPECT_EQ(k.chyby.TextMatrix(0, 0), s("Zoznam nájdených chýb"));
    // The heading set before the failure stays, and redrawing of the compiled list is switched
    // back on.
    EXPECT_TRUE(k.zostava.Redraw());
}
