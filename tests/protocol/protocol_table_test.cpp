// The protocol table without its window: placement of the header lines, the
// page-break rule and shading, the area cells, the KN block, the part rows,
// the blocks with parts of types 2 and 3 and their checks.

#include "protocol/protocol_table.h"

#include "platform/messages.h"
#include "program/app_context.h"
#include "protocol/protocol_lines.h"
#include "support/golden.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

// Prints QString values quoted in gtest failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Row descriptions that the Protokol helpers copy field by field into KnRiadok, PsRiadok and
// DielRiadok.
struct Kn {
    QString dot, vym_dot, nova, vym_nov, diel;
};
struct Ps {
    QString dot, vym_dot, nova, vym_nov, diel;
    int16_t typ = 0;
};
struct Diel {
    QString cislo, od, k, vymera;
    int16_t typ = 0;
};

// A statement with the rows and lines given; the protocol header filled.
struct Protokol {
    // The header fields give the expectations their item "3/2009" and the GP and ZPMZ rows. By
    // default the ZPMZ line is printed and the map-sheet rows are not; HeaderLines overrides both
    // settings.
    explicit Protokol(int typ = 1) {
        Statement& s = v();
        s.vykaz_typ = static_cast<int16_t>(typ);
        s.kn.nastav_pocet(0);
        s.vp_cislo_gp = QStringLiteral("12/2026");
        s.vp_cislo_zpmz = QStringLiteral("45");
        s.vp_datum = QStringLiteral("1.2.2026");
        s.vp_vypocital = QStringLiteral("Ing. Novák");
        s.vp_rok = 2009;
        s.vp_polozka = 3;
        t.ctx().program.vp_tlac_zpmz = 1;
        t.ctx().program.vp_tlac_ml = 0;
    }
    Statement& v() { return t.ctx().vykaz; }
    void kn(std::initializer_list<Kn> riadky) {
        for (const Kn& r : riadky) {
            KnRiadok k;
            k.kn_parcela_dot = r.dot;
            k.kn_vymera_dot = r.vym_dot;
            k.kn_parcela_nov = r.nova;
            k.kn_vymera_nov = r.vym_nov;
            k.kn_diel = r.diel;
            v().kn.pridaj(k);
        }
    }
    void ps(std::initializer_list<Ps> riadky) {
        for (const Ps& r : riadky) {
            PsRiadok p;
            p.ps_parcela_dot = r.dot;
            p.ps_vymera_dot = r.vym_dot;
            p.ps_parcela_nov = r.nova;
            p.ps_vymera_nov = r.vym_nov;
            p.ps_diel = r.diel;
            p.ps_typ = r.typ;
            v().ps.pridaj(p);
        }
    }
    void diely(std::initializer_list<Diel> riadky) {
        for (const Diel& r : riadky) {
            DielRiadok d;
            d.diel_cislo = r.cislo;
            d.diel_od_parcely = r.od;
            d.diel_k_parcele = r.k;
            d.diel_vymera = r.vymera;
            d.diel_typ_ps = r.typ;
            v().diely.pridaj(d);
        }
    }
    static void pridaj(Tabulka<QString>& zoznam, std::initializer_list<const char*> riadky) {
        for (const char* r : riadky) zoznam.pridaj(QString::fromUtf8(r));
    }
    // The item is copied into the table at build time, so a change to vp_polozka made after
    // construction still takes effect, as the " /2009" case relies on.
    bool zostav() {
        tab.polozka = v().vp_polozka;
        return tab.zostavenie_VP();
    }
    QString bunka(int r, int c) const { return tab.MSFlexGrid1.TextMatrix(r, c); }
    // Columns 1 to 16 of a row, joined by "|".
    QString riadok(int r) const {
        QStringList s;
        for (int c = 1; c < vp::kStlpcovTabulky; ++c) s << bunka(r, c);
        return s.join(u'|');
    }
    // The row whose column 1 starts with the text (0 none).
    int najdi(const QString& zaciatok) const {
        for (int r = vp::kHlavickaTabulky; r < tab.MSFlexGrid1.Rows(); ++r)
            if (bunka(r, 1).startsWith(zaciatok)) return r;
        return 0;
    }
    int posledny() const { return tab.MSFlexGrid1.Rows() - 1; }
    QStringList texty() const { return t.spravy.texty(); }

    TestContext t;
    vp::TabulkaProtokolu tab{t.ctx()};
};

}  // namespace

// Areas of 10000 m2 or more split into a hectare cell and a four-digit, zero-padded m2 cell, for
// example 12345 gives "1" and "2345". Below that the hectare cell is empty and the m2 cell is
// unpadded, and 0 leaves both cells empty.
TEST(ProtocolTable, AreaCells) {
    const struct {
        int32_t vym;
        const char* ha;
        const char* m2;
    } pripady[] = {{0, "", ""},          {5, "", "5"},          {9999, "", "9999"},
                   {10000, "1", "0000"}, {10050, "1", "0050"}, {12345, "1", "2345"}};
    for (const auto& p : pripady) {
        EXPECT_EQ(vp::vymera_ha(p.vym), QString::fromUtf8(p.ha)) << p.vym;
        EXPECT_EQ(vp::vymera_m2(p.vym), QString::fromUtf8(p.m2)) << p.vym;
    }
}

TEST(ProtocolTable, HeadingsMoveOffThePageFoot) {
    const struct {
        int riadok, vysledok;
    } pripady[] = {{50, 52}, {96, 98}, {142, 144}, {94, 94}, {144, 144}, {48, 48}};
    // Rows 50, 96 and 142 are moved two rows down, while 48, 94 and 144 stay where they are.
    for (const auto& p : pripady) EXPECT_EQ(vp::Posun_napisov(p.riadok, 1000), p.vysledok) << p.riadok;
    // Rows past the table's end are not moved.
    EXPECT_EQ(vp::Posun_napisov(96, 90), 96);
}

// Without the ZPMZ line, the GP row moves from 5 to 6 and no ZPMZ row exists. Sheet rows start at
// row 7, and the first heading lands at 8, 10 or 12 as the cases list. The switch alone with no
// sheets keeps the heading at 8.
TEST(ProtocolTable, HeaderLinesAndMapSheetsPlaceTheFirstHeading) {
    const struct {
        int16_t zpmz, ml;
        int listov;
        int gp, zp, nadpis;
    } pripady[] = {
        {1, 0, 0, 5, 6, 8}, {0, 0, 0, 6, 0, 8}, {1, 1, 3, 5, 6, 12}, {1, 1, 2, 5, 6, 10},
        {1, 1, 0, 5, 6, 8},  // switched on but empty
        {0, 1, 1, 6, 0, 10},
    };
    for (const auto& p : pripady) {
        Protokol t(1);
        t.kn({{"1", "100", "1", "100", ""}});
        t.t.ctx().program.vp_tlac_zpmz = p.zpmz;
        t.t.ctx().program.vp_tlac_ml = p.ml;
        for (int i = 0; i < p.listov; ++i)
            t.v().vp_mapove_listy.pridaj(vp::riadok_mapoveho_listu(QStringLiteral("0-1/2%1").arg(i), QStringLiteral("A%1").arg(i),
                                                                  QStringLiteral("1.5")));
        ASSERT_TRUE(t.zostav());
        const QString popis = QStringLiteral("zpmz %1 ml %2 sheets %3").arg(p.zpmz).arg(p.ml).arg(p.listov);
        EXPECT_EQ(t.najdi(QStringLiteral("Geometrický plán  číslo : 12/2026")), p.gp) << popis.toStdString();
        EXPECT_EQ(t.najdi(QStringLiteral("ZPMZ číslo : 45")), p.zp) << popis.toStdString();
        EXPECT_EQ(t.najdi(QStringLiteral("Stav právny je totožný")), p.nadpis) << popis.toStdString();
        // Each sheet row shows its number and its shrinkage with two decimals in column 5.
        for (int i = 0; i < p.listov; ++i)
            EXPECT_EQ(t.bunka(7 + i, 5), QStringLiteral("List mapy číslo    0-1/2%1   p = 1.50 %").arg(i));
    }
}

TEST(ProtocolTable, ClosingLineShadingAndUnknownType) {
    Protokol t(1);
    t.kn({{"1", "100", "1", "100", ""}, {"2", "50", "2", "50", ""}});
    ASSERT_TRUE(t.zostav());
    // The closing line sits two rows below the totals. It is merged and repeats its text in column
    // 6.
    const int spolu = t.najdi(QStringLiteral("Spolu:"));
    EXPECT_EQ(t.posledny(), spolu + 2);
    EXPECT_EQ(t.bunka(t.posledny(), 1), QStringLiteral("Vypočítal dňa   1.2.2026    Ing. Novák"));
    EXPECT_EQ(t.bunka(t.posledny(), 6), t.bunka(t.posledny(), 1));
    EXPECT_TRUE(t.tab.MSFlexGrid1.MergeRow(t.posledny()));
    const Grid& g = t.tab.MSFlexGrid1;
    // Rows 7, 8, 11 and 12 are shaded grey in column 16, while rows 5, 6, 9 and 10 are not.
    for (int r : {7, 8, 11, 12}) EXPECT_EQ(g.CellBackColor(r, 16), vp::kSedaTabulky) << r;
    for (int r : {5, 6, 9, 10}) EXPECT_NE(g.CellBackColor(r, 0), vp::kSedaTabulky) << r;
    EXPECT_TRUE(t.texty().isEmpty());

    // Type 9 makes zostav fail with the unknown-type message.
    Protokol z(9);
    EXPECT_FALSE(z.zostav());
    EXPECT_EQ(z.texty(), QStringList{QStringLiteral("Neznámy typ výkazu výmer.")});
}

TEST(ProtocolTable, KnBlockRowsFromTheStatementAndTheLines) {
    Protokol t(1);
    t.kn({{"120/1", "500", "120/1", "480", ""},
          {"5", "100", "5", "100", ""},
          {"6", "100", "6", "100", ""},
          {"7", "100", "7", "97", ""},
          {"8", "100", "8", "102", ""},
          {"200", "300", "200", "310", "1"},
          {"200", "200", "200", "190", "2"},
          {"77", "40", "", "", ""},
          {"9", "100", "9", "100", ""},
          {"10", "100", "10", "100", ""},
          {"11", "12345", "11", "10000", ""}});
    // The lines match rows 120/1 and 5 to 10 by parcel and area, except row 8, whose area is 102.
    Protokol::pridaj(t.v().vp_riadky_kn,
                     {"K|120/1|P|478|G|484|481|-1||480|A|",
                      "K|5|Os|480|P|483|481|0||100|ABCDEFGHIJKLM|",
                      "K|6|Odp.||||100|0||100|A1,B2,C3,D4,E5|",
                      "K|7|P|97|G|98|97|0||97|ABCDEFGHIJKL|",
                      "K|8|P|100|G|101|100|2|3|102||",
                      "K|9|P|100|G|101|100|3||100||",
                      "K|10|P|100|G|101|100|-2||100||"});
    t.v().vp_polozka = 3;
    t.t.ctx().program.vp_celkom_priemerov = 1459.5;
    t.t.ctx().program.vp_celkom_oprav = 2;
    ASSERT_TRUE(t.zostav());
    const int h = t.najdi(QStringLiteral("Stav právny je totožný s registrom C KN "));
    ASSERT_EQ(h, 8);
    // Each KN row takes two grid rows, so the data rows sit at r, r+2, r+4 and so on. The item and
    // year are in column 0.
    const int r = h + 2;
    EXPECT_EQ(t.bunka(r, 0), QStringLiteral("3/2009"));
    EXPECT_EQ(t.riadok(r), QStringLiteral("120/1||500|A|120/1|P||478|G||484||481|-1||480"));
    // The reduction -1 colours column 16 red.
    EXPECT_EQ(t.tab.MSFlexGrid1.CellForeColor(r, 16), vp::kCervena);
    EXPECT_EQ(t.tab.MSFlexGrid1.CellForeColor(r, 13), -1);
    // The second method in brackets after coordinates; 13 characters without
    // a comma leave the sheet cell empty.
    EXPECT_EQ(t.riadok(r + 2), QStringLiteral("5||100||5|Os||480|(P||483)||481|||100"));
    EXPECT_EQ(t.bunka(r + 4, 6), QStringLiteral("Odpočítaním"));
    EXPECT_EQ(t.bunka(r + 3, 4), QStringLiteral("A1,B2,C3,D4,"));
    EXPECT_EQ(t.bunka(r + 4, 4), QStringLiteral("E5"));
    EXPECT_EQ(t.bunka(r + 6, 4), QStringLiteral("ABCDEFGHIJKL"));
    // Correction +3 with a red reduction above; -2; 0 empty.
    EXPECT_EQ(t.bunka(r + 8, 14), QStringLiteral("+2"));
    // Row 8's stored correction 2 with the value 3 in field 8 puts a red "3" in column 13 above
    // and "+2" in column 14 below. A correction of 0 leaves column 14 empty.
    EXPECT_EQ(t.bunka(r + 7, 13), QStringLiteral("3"));
    EXPECT_EQ(t.tab.MSFlexGrid1.CellForeColor(r + 7, 13), vp::kCervena);
    EXPECT_EQ(t.bunka(r + 6, 14), QString());
    // Parcel 200 on two rows: one row with its sums.
    EXPECT_EQ(t.riadok(r + 10), QStringLiteral("200||500||200|||||||||||500"));
    EXPECT_EQ(t.riadok(r + 12), QStringLiteral("77||40||77|zaniká||||||||||"));
    EXPECT_EQ(t.bunka(r + 14, 14), QStringLiteral("+3"));
    EXPECT_EQ(t.bunka(r + 16, 14), QStringLiteral("-2"));
    // The old area 12345 shows as "1|2345" and the new 10000 as "1|0000".
    EXPECT_EQ(t.riadok(r + 18), QStringLiteral("11|1|2345||11||||||||||1|0000"));
    // The rule and the totals.
    EXPECT_EQ(t.bunka(r + 19, 0), QString(150, u'-'));
    EXPECT_EQ(t.tab.MSFlexGrid1.CellFontSize(r + 19, 0), 12.0f);
    // The old areas sum to 13985 ("1|3985") and the new ones to 11579 ("1|1579"). The average
    // total 1459.5 shows as 1460 and the correction total as "+2", both taken from
    // vp_celkom_priemerov and vp_celkom_oprav.
    EXPECT_EQ(t.riadok(r + 20), QStringLiteral("Spolu:|1|3985||||||||||1460|+2|1|1579"));
    EXPECT_EQ(t.tab.MSFlexGrid1.CellForeColor(r + 20, 16), -1);
    // Only the 13-character sheet name raises the long-name message. The comma list is split
    // across two rows instead.
    EXPECT_EQ(t.texty(), QStringList{QStringLiteral("Veľmi dlhý názov mapového listu ! (max.11 znakov)")});

    // Without an item number: a blank before the slash.
    Protokol b(1);
    b.kn({{"1", "100", "1", "100", ""}});
    b.v().vp_polozka = 0;
    ASSERT_TRUE(b.zostav());
    // An item of 0 leaves a blank before the slash.
    EXPECT_EQ(b.bunka(10, 0), QStringLiteral(" /2009"));
}

TEST(ProtocolTable, PartRows) {
    // Type 2: parts go to new parcels 50 and 60; the parts of 60 are unmeasured
    // or averaged to a half.
    Protokol t(2);
    t.kn({{"50", "700", "50", "700", ""}, {"60", "1000", "60", "1000", ""}});
    t.diely({{"12", "70", "50", "350"}, {"celá", "71", "50", "200"}, {"3", "72", "60", "1234.5"}});
    Protokol::pridaj(t.v().vp_riadky_diely,
                     {"D|12||||||||350||", "D|celá|P|199|G|201|200|+3|1|200|1234-56,1234-57|", "D|3|Os|1234|P|1235|1234.5|0||1234.5|23-41|"});
    Protokol::pridaj(t.v().vp_riadky_kn, {"K|50|Odp.|150||||||700||"});
    ASSERT_TRUE(t.zostav());
    // A part's number row sits above its data row, with "d" put before a numeric part number;
    // "celá" is written as it stands.
    ASSERT_EQ(t.najdi(QStringLiteral("Výpočet a vyrovnanie dielov")), 8);
    EXPECT_EQ(t.bunka(10, 0), QStringLiteral("3/2009"));
    EXPECT_EQ(t.bunka(9, 5), QStringLiteral("d12"));
    EXPECT_EQ(t.riadok(10), QStringLiteral("70||||50|||||||||||350"));
    EXPECT_EQ(t.bunka(11, 5), QStringLiteral("celá"));
    // The sheet list is split after its comma across the part's two rows.
    EXPECT_EQ(t.bunka(11, 4), QStringLiteral("1234-56,"));
    EXPECT_EQ(t.riadok(12), QStringLiteral("71|||1234-57|50|P||199|G||201||200|+3||200"));
    EXPECT_EQ(t.bunka(11, 13), QStringLiteral("1"));
    EXPECT_EQ(t.bunka(13, 0), QString(150, u'-'));
    // The sum row: the first determination of the parcel as stored, the sums
    // (the correction without "+").
    EXPECT_EQ(t.riadok(14), QStringLiteral("||||50|Odp.||150|||||200|3||550"));
    EXPECT_EQ(t.riadok(18), QStringLiteral("72|||23-41|60|Os||1234|(P||1235)||1234|||1234"));
    EXPECT_EQ(t.bunka(20, 12), QString());
    // 1234.5 rounds half to even to 1234 in the cell.
    EXPECT_EQ(t.bunka(20, 13), QStringLiteral("1234"));  // 1234.5 half to even
    EXPECT_EQ(t.bunka(20, 14), QString());
    EXPECT_TRUE(t.texty().isEmpty());
    // No remainder: the block ends on its last sum row, the closing line two
    // rows below.
    EXPECT_EQ(t.posledny(), 22);

    // The running sums take the values with their fractions; only the cells
    // are rounded.
    t.tab.vp_sucet_priemer = t.tab.vp_sucet_oprava = t.tab.vp_sucet_vymera = 0;
    // Part 3 is added twice at row 18: 1234.5 + 1234.5 = 2469 exactly, so the fractions are kept
    // in the sums. Part 1 then adds no average or correction and 350 of area, giving 2819.
    t.tab.vypln_diel(3, 18);
    t.tab.vypln_diel(3, 18);
    EXPECT_DOUBLE_EQ(t.tab.vp_sucet_priemer, 2469);
    EXPECT_DOUBLE_EQ(t.tab.vp_sucet_vymera, 2469);
    t.tab.vypln_diel(1, 18);
    EXPECT_DOUBLE_EQ(t.tab.vp_sucet_priemer, 2469);
    EXPECT_DOUBLE_EQ(t.tab.vp_sucet_oprava, 0);
    EXPECT_DOUBLE_EQ(t.tab.vp_sucet_vymera, 2819);
}

// Column 14 of a part row is the correction as it is stored, "+" put before a
// positive value that has none; its value goes into the sum.
TEST(ProtocolTable, PartRowCorrectionKeepsItsStoredText) {
    struct Pripad {
        const char* pole;
        const char* bunka;
        double sucet;
    };
    // A positive value without a sign gets "+" and otherwise keeps its text ("3.0" becomes "+3.0",
    // "007" becomes "+007"). Any zero, or an empty field, leaves the cell empty and adds 0.
    const Pripad pripady[] = {
        {"3", "+3", 3},        {"3.0", "+3.0", 3}, {"007", "+007", 7}, {"+3", "+3", 3},
        {"-2.0", "-2.0", -2},  {"-2", "-2", -2},   {"0", "", 0},       {"0.0", "", 0},
        {"", "", 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.pole);
        Protokol t(2);
        t.kn({{"50", "700", "50", "700", ""}});
        t.diely({{"12", "70", "50", "350"}});
        t.v().vp_riadky_diely.pridaj(QStringLiteral("D|12|P|349|G|351|350|%1||350||").arg(QString::fromUtf8(p.pole)));
        ASSERT_TRUE(t.zostav());
        const int r = t.najdi(QStringLiteral("70"));
        ASSERT_GT(r, 0);
        EXPECT_EQ(t.bunka(r, 14), QString::fromUtf8(p.bunka));
        t.tab.vp_sucet_oprava = 0;
        // Refilling the row leaves the cell text as it was and adds the numeric value to
        // vp_sucet_oprava.
        t.tab.vypln_diel(1, r);
        EXPECT_EQ(t.bunka(r, 14), QString::fromUtf8(p.bunka));
        EXPECT_DOUBLE_EQ(t.tab.vp_sucet_oprava, p.sucet);
    }
}

TEST(ProtocolTable, TypeTwoRemainderParcel) {
    // Parcel 100 gives part 1 to 200 and keeps the rest as 100.
    Protokol t(2);
    t.kn({{"100", "1000", "100", "600", ""}, {"200", "500", "200", "900", ""}});
    t.diely({{"1", "100", "200", "400"}});
    Protokol::pridaj(t.v().vp_riadky_kn, {"K|100|P|598|G|602|600|0||600|A|", "K|200|P|500|G|502|501|-1||900||"});
    Protokol::pridaj(t.v().vp_riadky_diely, {"D|1|P|399|G|401|400|0||400||"});
    ASSERT_TRUE(t.zostav());
    EXPECT_TRUE(t.texty().isEmpty()) << t.texty().join(u'\n').toStdString();
    // The whole grid, with grey cells marked, must match the stored golden listing.
    EXPECT_TRUE(zhoda_s_predlohou(vypis_mriezky(t.tab.MSFlexGrid1, vp::kSedaTabulky), QStringLiteral("protocol/typ2.txt")));
}

TEST(ProtocolTable, NoPartsLeavesTheCaptionRowForTheClosingLine) {
    Protokol t(2);
    t.kn({{"1", "100", "1", "100", ""}});
    ASSERT_TRUE(t.zostav());
    // With no parts the caption stays at row 8, and row 10 carries both the item and the closing
    // line as the last row.
    EXPECT_EQ(t.bunka(8, 1), QStringLiteral("Výpočet a vyrovnanie dielov"));
    EXPECT_EQ(t.bunka(10, 0), QStringLiteral("3/2009"));
    EXPECT_EQ(t.posledny(), 10);
    EXPECT_TRUE(t.bunka(10, 1).startsWith(QStringLiteral("Vypočítal")));
}

namespace {

// Type 3: legal parcel 10 of 1000 m2 gives part 1 (300 m2) to KN parcel 30
// and keeps 500 in 10 and the rest in 11 on the next legal row.
void typ3(Protokol& t, const char* dalsi) {
    // The legal row of parcel 10 balances only when 500 + dalsi + 300 = 1000, so "200" passes and
    // "250" (1050 in all) does not.
    t.kn({{"10", "1000", "10", "500", ""}, {"11", "", "11", dalsi, ""}, {"30", "4000", "30", "4300", ""}});
    t.ps({{"10", "1000", "10", "500", ""}, {"", "", "11", dalsi, ""}, {"30", "4000", "30", "4300", ""}});
    t.diely({{"1", "10", "30", "300"}});
    Protokol::pridaj(t.v().vp_riadky_kn,
                     {"K|10|Os|500|P|503|500|0||500|A1|", "K|11|P|200|G|199|200|0||200||", "K|30|P|4299|G|4301|4300|0||4300||"});
    Protokol::pridaj(t.v().vp_riadky_ps, {"P|10|Os|500|P|503|500|0||500|A1|"});
    Protokol::pridaj(t.v().vp_riadky_diely, {"D|1|P|300|G|301|300|0||300|A1|"});
}

}  // namespace

TEST(ProtocolTable, TypeThreeRemainderParcelsAndTheirChecks) {
    Protokol t(3);
    typ3(t, "200");
    ASSERT_TRUE(t.zostav());
    EXPECT_TRUE(t.texty().isEmpty()) << t.texty().join(u'\n').toStdString();
    EXPECT_TRUE(zhoda_s_predlohou(vypis_mriezky(t.tab.MSFlexGrid1, vp::kSedaTabulky), QStringLiteral("protocol/typ3.txt")));

    Protokol z(3);
    typ3(z, "250");
    ASSERT_TRUE(z.zostav());
    // The mismatch names parcel 10 in a message with the standard title, and the table is still
    // built.
    EXPECT_EQ(z.texty().value(0),
              QStringLiteral("Nemožno zostaviť výpočet parcely  10  !!! (chybne zadané údaje alebo nesúlad vo výmerách) "));
    EXPECT_EQ(z.t.spravy.spravy().front().titulok, kTitulokSprava);
}

TEST(ProtocolTable, TotalsOfTheRemainderSectionAreChecked) {
    Protokol t(3);
    // The old area is 5000 and the new areas give 4690 + 300 = 4990, so the end-sum check reports
    // both figures.
    t.kn({{"10", "5000", "10", "4690", ""}, {"30", "100", "30", "400", ""}});
    t.ps({{"10", "5000", "10", "4690", ""}});
    t.diely({{"1", "10", "30", "300"}});
    Protokol::pridaj(t.v().vp_riadky_diely, {"D|1||||||||300||"});
    ASSERT_TRUE(t.zostav());
    EXPECT_EQ(t.texty(), QStringList{QStringLiteral("Chyba v koncových súčtoch u zbytkových parciel ! \nDoterajší stav :  5000 "
                                                 "m2\nNový stav :  4990 m2")});
}

TEST(ProtocolTable, RemainderRowsOfOneParcelAreWrittenOnce) {
    // Legal parcel 10 keeps 400 in 10 and 600 in parcel 11, which stands on two
    // rows (300 and 300) handed over together: 11 is written once, with 600.
    Protokol t(3);
    t.kn({{"30", "100", "30", "100", ""}});
    t.ps({{"10", "1000", "10", "300", ""}, {"", "", "11", "300", "1"}, {"", "", "11", "300", "2"}});
    t.diely({{"1", "10", "30", "100"}});
    Protokol::pridaj(t.v().vp_riadky_diely, {"D|1||||||||100||"});
    ASSERT_TRUE(t.zostav());
    int riadkov_11 = 0;
    // Counts the rows from 5 on whose column 5 reads "11"; there must be exactly one, and it must
    // show 600 in column 16.
    for (int r = 5; r < t.tab.MSFlexGrid1.Rows(); ++r)
        if (t.bunka(r, 5) == u"11") {
            ++riadkov_11;
            EXPECT_EQ(t.bunka(r, 16), QStringLiteral("600"));
        }
    EXPECT_EQ(riadkov_11, 1);
    EXPECT_TRUE(t.texty().isEmpty()) << t.texty().join(u'\n').toStdString();
}
