/*
 * Exercises IsknPohlad, the view over the ISKN tables held in an IsknData. The fixture fills those
 * tables from the shared test records and reads the resulting grids back row by row. Register C
 * and E pages are filled from HFG1 and HFG2 in page-sized slices. Buildings and flats of one LV
 * come from HFG5 and HFG8, and the evidence sheet from HFG3 and HFG1. Code texts come from
 * data.podkultury, the territory-of-origin lists and a land-use list file in the program folder. A
 * failing row or lookup shows up as a message collected by the TestContext, which the tests
 * compare.
 */
#include "iskn/iskn_pohlad.h"

#include "document/code_lists.h"
#include "iskn/nacitanie_dbf.h"
#include "platform/files.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/program_folder.h"
#include "support/iskn_tabulky.h"
#include "support/iskn_zaznamy.h"
#include "support/test_context.h"

#include <QStringList>
#include <gtest/gtest.h>
#include "tarvix_data_dir.h"

using namespace iskn_test;

namespace {

// Each test gets a fresh TestContext, an empty IsknData and a view bound to both. p is declared
// after t and data, and members initialise in declaration order, so the references it takes refer
// to built objects.
struct Pohlad : ::testing::Test {
    TestContext t;
    IsknData data;
    IsknPohlad p{t.ctx(), data};
    void SetUp() override {
        // nastav sets up the page grids and headings before anything is filled; the load-step test
        // checks the state it leaves.
        p.nastav();
        // Each subculture entry is a code right-aligned in five characters, a blank and the text.
        // Code 5 is what the default register record carries in column 5, so a default row
        // converts to Trvalý trávny porast.
        data.podkultury = {QStringLiteral("    5 Trvalý trávny porast"), QStringLiteral("   12 Záhrada pri dome")};
        // All five loaded flags are raised so every view reads its table; single tests lower one
        // to see that view skip its table.
        data.nacitane_pa = data.nacitane_ep = data.nacitane_cs = data.nacitane_bp = data.nacitane_uz = true;
    }
    QStringList spravy() const { return t.spravy.texty(); }
    // Fills page row 1 of the register page from record 1 of HFG1 or HFG2.
    QStringList vypln(bool e) {
        // Page 1 is cleared, row 1 is selected and record 1 is named, so udaje_tab or udaje_tab_E
        // writes only that row and each call of vypln rewrites the same row.
        p.aktivna_tabulka = 1;
        p.stranka(1).Clear();
        p.stranka(1).setRow(1);
        p.riadok_databazy = 1;
        e ? p.udaje_tab_E() : p.udaje_tab();
        return riadok(p.stranka(1), 1);
    }
};

}  // namespace

// nastav leaves seven pages of 16 columns with a last column 2000 wide. Page 1 has 23 rows, a
// heading and 22 record rows. Asking for page 8 throws rt::RuntimeError.
TEST_F(Pohlad, LoadStepSetsUpThePageGridsAndHeadings) {
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(p.stranka(i).Cols(), 16) << i;
        EXPECT_EQ(p.stranka(i).ColWidth(15), 2000) << i;
    }
    EXPECT_EQ(p.stranka(1).Rows(), 23);
    for (int i = 4; i <= 6; ++i) {
        EXPECT_EQ(riadok(p.stranka(i), 0).first(), "Parcelné č.");
        EXPECT_EQ(riadok(p.stranka(i), 0).last(), "Pôvodné k.ú.");
        EXPECT_EQ(p.stranka(i).CellAlignment(0, 1), Qt::AlignCenter);
    }
    // The name-search grid starts with the owner heading; hlavicka_uzivatel and hlavicka_vlastnik
    // switch it later.
    EXPECT_EQ(riadok(p.MSFlexGrid7, 0), QStringList({"Číslo LV", "Vlastník"}));
    EXPECT_EQ(riadok(p.MSFlexGrid8, 0).last(), "Druh stavby");
    // The building list and the LV building grid share a heading layout but not the width of
    // column 9.
    EXPECT_EQ(p.MSFlexGrid8.ColWidth(9), 5800);
    EXPECT_EQ(p.MSFlexGrid11.ColWidth(9), 6800);
    EXPECT_THROW(p.stranka(8), rt::RuntimeError);
}

// Registers C and E hold the same parcel in different layouts of 16 and 17 columns, yet both
// fillers must give the same 16 cells, colours and alignments.
TEST_F(Pohlad, RegisterRowsTakeTheirColumnsColoursAndAlignments) {
    napln(data.HFG1, 16, {parcela_c()});
    napln(data.HFG2, 17, {parcela_e()});
    // Cells 0 to 2 split key 1230050 into 123, 5 and a part 0 that is emptied. Cell 4 keeps the
    // land-type code and cell 13 shows its name. Cell 14 is the subculture text of code 5 from
    // data.podkultury.
    const QStringList ocakavane = {"123", "5",    "",   "500", "2", "5",          "12",
                                   "3",   "4",    "Extravilán", "x", "y", "7", "orná pôda",
                                   "Trvalý trávny porast", ""};
    for (bool e : {false, true}) {
        EXPECT_EQ(vypln(e), ocakavane) << e;
        const Grid& g = p.stranka(1);
        EXPECT_EQ(g.CellForeColor(1, 4), farby::kTmavoZelena);
        EXPECT_EQ(g.CellForeColor(1, 5), farby::kTmavoZelena);
        EXPECT_EQ(g.CellForeColor(1, 7), farby::kModra);
        EXPECT_EQ(g.CellForeColor(1, 8), farby::kCervena);
        EXPECT_EQ(g.CellForeColor(1, 12), farby::kPurpurova);
        for (int c : {9, 12, 13, 14}) EXPECT_EQ(g.CellAlignment(1, c), Qt::AlignCenter) << c;
    }
    // Each filler adds its row's area to its own total, so one call of each gives 500 in both.
    EXPECT_EQ(p.vymera_spolu_c, 500);
    EXPECT_EQ(p.vymera_spolu_e, 500);
    EXPECT_TRUE(spravy().isEmpty());
}

// Each case changes one HFG1 column of the default record and checks only the named cells of row
// 1. A key reads as number·10000 + subnumber·10 + part, so 560123 gives 56, 12 and 3, and parts
// that come out 0 are emptied. Unknown land-type and subculture codes show seven question marks,
// and an unknown intravilán code shows four.
TEST_F(Pohlad, RowFillersConvertCodesAndEmptyZeros) {
    struct Pripad {
        int stlpec;  // of HFG1
        QString hodnota;
        std::vector<std::pair<int, QString>> bunky;
    };
    const Pripad pripady[] = {
        {0, "1230050", {{0, "123"}, {1, "5"}, {2, ""}}},
        {0, "560123", {{0, "56"}, {1, "12"}, {2, "3"}}},
        {0, "70000", {{0, "7"}, {1, ""}, {2, ""}}},
        {3, "7", {{13, "trv.tráv.porast"}}},
        {3, "02", {{4, "02"}, {13, "???????"}}},
        {3, "1", {{13, "???????"}}},
        {3, "", {{13, "???????"}}},
        {11, "1", {{9, "Intravilán"}}},
        {11, "3", {{9, "????"}}},
        {7, "0", {{6, ""}}},
        {15, "0", {{12, ""}}},
        {5, "77", {{5, "77"}, {14, "???????"}}},
    };
    for (const Pripad& c : pripady) {
        // napln rebuilds HFG1 for each case, so no case sees another's record.
        napln(data.HFG1, 16, {parcela_c({{c.stlpec, c.hodnota}})});
        const QStringList r = vypln(false);
        for (const auto& [b, text] : c.bunky) EXPECT_EQ(r[b], text) << c.stlpec << " " << c.hodnota.toStdString() << " cell " << b;
    }
    EXPECT_TRUE(spravy().isEmpty());
}

// An empty data.podkultury means there is nothing to convert against: cell 14 gets question marks
// and no message is raised.
TEST_F(Pohlad, WithoutASubcultureListTheCodeIsNotConverted) {
    data.podkultury.clear();
    napln(data.HFG1, 16, {parcela_c({{5, ""}})});
    EXPECT_EQ(vypln(false)[14], "???????");
    EXPECT_TRUE(spravy().isEmpty());
    // With a list, an empty code is no number: the row fails there.
    data.podkultury = {QStringLiteral("    5 Trvalý trávny porast")};
    const QStringList r = vypln(false);
    EXPECT_EQ(r[13], "orná pôda");
    EXPECT_EQ(r[14], "");
    // The empty code makes the row fail with error 13 after cell 13 is written and before cell 14
    // is.
    EXPECT_EQ(spravy(), QStringList({"Vznikla chyba č.: 13 . Údaje databázy neobsahujú predpokladaný typ údajov ! "}));
}

// Both territory lists keep their heading at element 0, so order number 1 names Horná Ves. The
// order number is read from HFG2 column 1.
TEST_F(Pohlad, RegisterETerritoryOfOrigin) {
    data.zdroj_ep = IsknZdroj::Dbf;
    data.povodne_ku_poradie = {"NPK", "1", "2"};
    data.povodne_ku_nazvy = {"NAZOV", "Horná Ves", "Dolná Ves"};
    data.povodne_ku_pocet = 3;
    // Order 0, an empty text and 9, which is past povodne_ku_pocet, find no name and leave cell 15
    // empty instead of failing.
    const std::pair<QString, QString> pripady[] = {{"2", "Dolná Ves"}, {"1", "Horná Ves"}, {"0", ""}, {"", ""}, {"9", ""}};
    for (const auto& [poradie, nazov] : pripady) {
        napln(data.HFG2, 17, {parcela_e({{1, poradie}})});
        p.stranka(1).Clear();
        EXPECT_EQ(vypln(true)[15], nazov) << poradie.toStdString();
    }
    // Rows of an FPU file carry the LV where a DBF table has the order number.
    napln(data.HFG2, 17, {parcela_e({{1, "2"}})});
    data.zdroj_ep = IsknZdroj::Fpu;
    // With the Fpu source no lookup is made, so even a valid order number gives no name.
    EXPECT_EQ(vypln(true)[15], "");
    EXPECT_TRUE(spravy().isEmpty());
}

// A slash goes in before the last two characters, and texts shorter than three get it in front: 5
// gives /5 and an empty text stays empty.
TEST(PolozkaVykazuZmien, SlashBeforeTheLastTwoCharacters) {
    const std::pair<const char*, const char*> pripady[] = {
        {"4507", "45/07"}, {"101", "1/01"}, {"12", "/12"}, {"5", "/5"}, {"", ""}};
    for (const auto& [text, vysledok] : pripady) EXPECT_EQ(polozka_vykazu_zmien(text), vysledok) << text;
}

// A record with key 87 makes its row fail with error 5. Registers C and E report this with
// different texts and titles, but with the same OK button and critical icon.
TEST_F(Pohlad, AFailingRowIsReportedAndThePageGoesOn) {
    struct Pripad {
        bool e;
        Sprava sprava;
    };
    const Pripad pripady[] = {
        {false,
         {"Vznikla chyba č.: 5 . Údaje databázy neobsahujú predpokladaný typ údajov ! ", "Obnova údajov tabuľky",
          Tlacidla::OK, Ikona::Kriticka}},
        {true, {"Vznikla chyba č. : 5", "Udaje tabulky ''E''", Tlacidla::OK, Ikona::Kriticka}},
    };
    for (const Pripad& c : pripady) {
        t.spravy.vymaz();
        if (c.e) {
            // Two records: the failing one goes to row 1 and key 560123 to row 2.
            napln(data.HFG2, 17, {parcela_e({{0, "87"}}), parcela_e({{0, "560123"}})});
            p.zaciatok_strany_e = 1;
            p.obnova_tabulky_E();
        } else {
            napln(data.HFG1, 16, {parcela_c({{0, "87"}}), parcela_c({{0, "560123"}})});
            p.zaciatok_strany_c = 1;
            p.obnova_tabulky();
        }
        // Only one message appears, because the rows after the failing one go through without
        // error.
        ASSERT_EQ(t.spravy.spravy().size(), 1u);
        EXPECT_EQ(t.spravy.spravy()[0], c.sprava);
        // The failed row is left empty and row 2 is still filled, so one bad record does not stop
        // the page. Redraw is back on afterwards.
        EXPECT_EQ(riadok(p.stranka(1), 1), QStringList(16, QString()));
        EXPECT_EQ(riadok(p.stranka(1), 2).first(), "56");
        EXPECT_TRUE(p.stranka(1).Redraw());
    }
}

// Keys i·10000 make cell 0 show i. The area is in HFG1 column 1 and HFG2 column 2, so both totals
// come to 1+2+…+10 = 55.
TEST_F(Pohlad, PagesShowTheirRecordsAndLeaveTheRestEmpty) {
    std::vector<Zaznam> c, e;
    for (int i = 1; i <= 10; ++i) {
        c.push_back(parcela_c({{0, QString::number(i * 10000)}, {1, QString::number(i)}}));
        e.push_back(parcela_e({{0, QString::number(i * 10000)}, {2, QString::number(i)}}));
    }
    napln(data.HFG1, 16, c);
    napln(data.HFG2, 17, e);
    // Page start 0 shows the first record in row 1, not the row of field names.
    for (bool reg_e : {false, true}) {
        p.aktivna_tabulka = 1;
        if (reg_e) {
            p.zaciatok_strany_e = 0;
            p.obnova_tabulky_E();
        } else {
            p.zaciatok_strany_c = 0;
            p.obnova_tabulky();
        }
        const Grid& g = p.stranka(1);
        for (int r = 1; r <= 10; ++r) EXPECT_EQ(g.TextMatrix(r, 0), QString::number(r)) << reg_e << r;
        // Rows past the last record are blanked rather than left with earlier contents.
        for (int r = 11; r <= 22; ++r) EXPECT_EQ(riadok(g, r), QStringList(16, QString())) << reg_e << r;
        EXPECT_EQ(riadok(g, 0)[3], "Výmera");
        // After filling, the grid's current row is back on the heading.
        EXPECT_EQ(g.Row(), 0);
    }
    EXPECT_EQ(p.vymera_spolu_c, 55);
    EXPECT_EQ(p.vymera_spolu_e, 55);
    EXPECT_TRUE(spravy().isEmpty());
}

// Keys r·10000 give number r in cell 0. Page start 99990 puts record 99990 in row 1, so row r
// shows 99989 + r up to record 100000 in row 11. Row 12 is empty because the table ends there.
TEST_F(Pohlad, APageNearTheEndOfALargeTerritory) {
    IsknTabulka& h = data.HFG1;
    h.setCols(16);
    h.setRows(100001);
    // Column 5 holds a subculture code that converts and column 7 holds 0, which is emptied, so no
    // row fails.
    for (int r = 1; r <= 100000; ++r) {
        h.setTextMatrix(r, 0, QString::number(r) + QStringLiteral("0000"));
        h.setTextMatrix(r, 5, QStringLiteral("5"));
        h.setTextMatrix(r, 7, QStringLiteral("0"));
    }
    p.zaciatok_strany_c = 99990;
    p.obnova_tabulky();
    const Grid& g = p.stranka(1);
    for (int r = 1; r <= 11; ++r) EXPECT_EQ(g.TextMatrix(r, 0), QString::number(99989 + r)) << r;
    EXPECT_EQ(g.TextMatrix(12, 0), "");
    EXPECT_TRUE(spravy().isEmpty());
}

// A register C table is written as a DBF file, read back with Nacitaj_dbf and shown from record 1.
TEST_F(Pohlad, ARegisterPageFromALoadedTable) {
    using namespace iskn_test;
    std::vector<DbfZaznam> z;
    for (int i = 3; i >= 1; --i) {
        const QByteArray n = QByteArray::number(i);
        // Records are written in falling key order 30010, 20010, 10010, but the page shows key
        // 10010 first: number 1, subnumber 1 and the part 0 emptied.
        z.push_back({{n + "0010", "10" + n, "", "13", "", "5", "", "0", "1", n, "", "1", "", "", "", "0"}});
    }
    std::vector<DbfPole> polia;
    // Column 0 is named CPA and the others P1 to P15, all numeric and 10 wide.
    for (int c = 0; c < 16; ++c) polia.push_back({c == 0 ? QByteArray("CPA") : "P" + QByteArray::number(c), 'N', 10});
    zapis_dbf(t.cesta("Pa800001.dbf"), polia, z);
    Nacitaj_dbf(t.dir.path(), QStringLiteral("800001"), data, t.spravy);
    p.zaciatok_strany_c = 1;
    p.obnova_tabulky();
    const Grid& g = p.stranka(1);
    // Column 3 code 13 becomes zastav. plocha in cell 13, column 7 value 0 is emptied in cell 6,
    // and column 11 value 1 becomes Intravilán.
    EXPECT_EQ(riadok(g, 1).mid(0, 10), QStringList({"1", "1", "", "101", "13", "5", "", "1", "1", "Intravilán"}));
    EXPECT_EQ(g.TextMatrix(1, 13), "zastav. plocha");
    EXPECT_EQ(g.TextMatrix(3, 0), "3");
    EXPECT_EQ(g.TextMatrix(4, 0), "");
    EXPECT_TRUE(spravy().isEmpty());
}

// Podkult_ISKN reads the list file kSuborKodyIskn1 from the program folder and gives the code, two
// blanks, a dash, two blanks and the text. Each case removes the file first and writes its own
// list unless that list is empty.
TEST_F(Pohlad, FullTextOfALandUseCode) {
    struct Pripad {
        QStringList zoznam;  // empty: no list file
        int kod;
        QString vysledok;
        QString sprava;
    };
    QStringList dlhy;
    for (int i = 1; i <= 120; ++i) dlhy << QStringLiteral("%1 text").arg(i, 5);
    const QString cesta = t.ctx().priecinok().subor(kSuborKodyIskn1);
    // The list shipped in the data folder is used as it stands. The assertion pins its fifth line
    // to code 5, so the expected text can be cut from it.
    const QStringList dodany = subory::citaj_riadky(QStringLiteral(TARVIX_DATA_DIR "/Kody_ISKN_1.zqv"));
    ASSERT_TRUE(dodany[4].startsWith(QStringLiteral("    5 Pozemok v rámci")));
    // Code 0 gives an empty text and does not report the missing file. Any other code with no file
    // reports it. An entry with no blank after the code field still converts.
    const Pripad pripady[] = {
        {{}, 0, "", ""},
        {{}, 5, "", " Súbor  ''" + cesta + "''  nebol nájdený !"},
        {{"    1Orná pôda", "    5Trvalý trávny porast"}, 5, "5  -  Trvalý trávny porast", ""},
        {{"    5Trvalý trávny porast"}, 99, "", "V zozname podkultúr nebol nájdený druh pozemku s kódom  99  !!"},
        // The whole list is read, however long.
        {dlhy, 110, "110  -  text", ""},
        // The shipped list: one blank each side of the dash and two more,
        // whatever the code's length; a five-character code the same way.
        {dodany, 5, "5  -  " + dodany[4].mid(6), ""},
        {{"   18 Pozemok, na ktorom je dvor", "13100 Pozemky pod stavbami"}, 13100, "13100  -  Pozemky pod stavbami", ""},
    };
    for (const Pripad& c : pripady) {
        t.spravy.vymaz();
        QFile::remove(cesta);
        if (!c.zoznam.isEmpty()) zapis_zoznam(t.ctx(), kSuborKodyIskn1, c.zoznam);
        // Each failing case gives an empty text and exactly one message with the shared title, an
        // OK button and the critical icon.
        EXPECT_EQ(p.Podkult_ISKN(c.kod), c.vysledok) << c.kod;
        if (c.sprava.isEmpty()) {
            EXPECT_TRUE(spravy().isEmpty()) << c.kod;
        } else {
            ASSERT_EQ(t.spravy.spravy().size(), 1u) << c.kod;
            EXPECT_EQ(t.spravy.spravy()[0], (Sprava{c.sprava, kTitulokSprava, Tlacidla::OK, Ikona::Kriticka}));
        }
    }
}

// A path that exists but cannot be read as a list gives the same message as a missing file.
TEST_F(Pohlad, AListThatCannotBeReadIsReportedAsMissing) {
    const QString cesta = t.ctx().priecinok().subor(kSuborKodyIskn1);
    QFile::remove(cesta);
    ASSERT_TRUE(QDir().mkpath(cesta));  // a folder in the list's place
    EXPECT_EQ(p.Podkult_ISKN(5), "");
    EXPECT_EQ(spravy(), QStringList({" Súbor  ''" + cesta + "''  nebol nájdený !"}));
}

// ---------------------------------------------------------------------------
// Buildings

namespace {
// stavba builds an HFG5 record: the LV in column 1, the parcel key in column 3, two areas in
// columns 5 and 6, the change record padded with blanks in columns 8 and 10, and a description in
// capitals. zmeny overrides single columns.
Zaznam stavba(int lv, const QString& kod = "12340050", Zaznam zmeny = {}) {
    Zaznam z{{1, QString::number(lv)}, {2, "8"},  {3, kod},    {4, "77"},     {5, "120"},
             {6, "130"},               {7, "RODINNÝ DOM"}, {8, " 4507 "}, {9, "10"}, {10, " 4507 "}};
    for (const auto& [c, t] : zmeny) z[c] = t;
    return z;
}
}  // namespace

// Stavby_LV finds the LV given in Text16. Once sorted, the 11 records of LV 7 span rows 95 to 105,
// across row 100, and all of them must be found in whatever order they come out.
TEST_F(Pohlad, BuildingsOfAnLvAcrossAProbedRow) {
    std::vector<Zaznam> z;
    // LV 7 lies at rows 95 to 105 once sorted; the table comes in another order.
    for (int i = 0; i < 94; ++i) z.push_back(stavba(3));
    for (int i = 0; i < 11; ++i) z.push_back(stavba(7, QString::number(100 + i) + "0000"));
    for (int i = 0; i < 100; ++i) z.push_back(stavba(9));
    std::reverse(z.begin(), z.end());
    napln(data.HFG5, 11, z);
    p.Text16 = "7";
    p.Stavby_LV();
    EXPECT_EQ(p.pocet_stavieb, 11);
    // Twelve rows: the heading and the 11 buildings, which pocet_stavieb also counts.
    ASSERT_EQ(p.MSFlexGrid11.Rows(), 12);
    QStringList kmene;
    for (int r = 1; r <= 11; ++r) kmene << p.MSFlexGrid11.TextMatrix(r, 0);
    EXPECT_EQ(kmene.size(), 11);
    for (int i = 0; i < 11; ++i) EXPECT_TRUE(kmene.contains(QString::number(100 + i))) << i;
    // The sort is done on HFG5 itself, so the table stays in LV order after the call.
    EXPECT_EQ(data.HFG5.TextMatrix(95, 1), "7");

    // An LV with no buildings shrinks the grid to its heading row.
    p.Text16 = "8";
    p.Stavby_LV();
    EXPECT_EQ(p.pocet_stavieb, 0);
    EXPECT_EQ(p.MSFlexGrid11.Rows(), 1);
    EXPECT_EQ(riadok(p.MSFlexGrid11, 0).first(), "Číslo parcely");

    // Without the buildings table the grid keeps what it showed.
    p.Text16 = "7";
    p.Stavby_LV();
    // With nacitane_cs lowered, Stavby_LV sets the count to 0 but leaves the grid's 12 rows for LV
    // 7 as they were.
    data.nacitane_cs = false;
    p.Text16 = "3";
    p.Stavby_LV();
    EXPECT_EQ(p.pocet_stavieb, 0);
    EXPECT_EQ(p.MSFlexGrid11.Rows(), 12);
}

// Three buildings: a full one and a mostly-zero one of LV 5, and one of LV 0 with a short key.
// obnova_tabulky_SNP fills MSFlexGrid8 after Stavby_LV has sorted the table.
TEST_F(Pohlad, BuildingCellsInTheLvViewAndInTheList) {
    napln(data.HFG5, 11,
          {stavba(5), stavba(5, "87", {{2, "0"}, {4, "0"}, {5, "0"}, {6, "0"}, {9, "0"}, {8, "7"}, {10, "7"}}),
           stavba(0, "70000")});
    p.Text16 = "5";
    p.Stavby_LV();
    ASSERT_EQ(p.MSFlexGrid11.Rows(), 3);
    p.obnova_tabulky_SNP();
    const Grid& l = p.MSFlexGrid8;
    // Row 1 of the list stays empty, and the records, LV 0 first, start in row 2.
    EXPECT_EQ(riadok(l, 1), QStringList(10, QString()));
    // The list follows the order Stavby_LV left: by LV.
    EXPECT_EQ(riadok(l, 2).mid(0, 3), QStringList({"7", "", ""}));
    EXPECT_EQ(l.TextMatrix(2, 7), "0");
    // The list shows column 6's area 130, the LV in cell 7, the change record with its slash and
    // the description in lower case.
    EXPECT_EQ(riadok(l, 3),
              QStringList({"1234", "5", "", "130", "77", "10", "8", "5", "45/07", "rodinný dom"}));
    // A short code gives what its characters give; "0" is emptied but in "LV";
    // a one-character change record gets its "/" too.
    EXPECT_EQ(riadok(l, 4), QStringList({"", "8", "7", "", "", "", "", "5", "/7", "rodinný dom"}));
    EXPECT_EQ(l.CellForeColor(3, 5), farby::kTmavoZelena);
    EXPECT_EQ(l.CellForeColor(3, 6), farby::kModra);
    EXPECT_EQ(l.CellForeColor(3, 7), farby::kCervena);
    EXPECT_EQ(l.CellAlignment(3, 3), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(l.CellAlignment(3, 9), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(l.Rows(), 5);
    // Filling the list blanks every record row of the LV grid but keeps its row count.
    for (int r = 1; r < p.MSFlexGrid11.Rows(); ++r)
        EXPECT_EQ(riadok(p.MSFlexGrid11, r), QStringList(10, QString())) << r;
}

// Unlike the list, the LV grid shows column 5's area 120 and the change record trimmed but without
// a slash.
TEST_F(Pohlad, TheLvViewShowsItsOwnAreaAndChangeRecordUnsplit) {
    napln(data.HFG5, 11, {stavba(5)});
    p.Text16 = "5";
    p.Stavby_LV();
    EXPECT_EQ(riadok(p.MSFlexGrid11, 1),
              QStringList({"1234", "5", "", "120", "77", "10", "8", "5", "4507", "rodinný dom"}));
}

// ---------------------------------------------------------------------------
// Flats

namespace {
// byt builds an HFG8 record: the LV in column 1, the order number in column 2, and the share as a
// numerator in column 10 and a denominator in column 11.
Zaznam byt(int lv, int poradie, const QString& citatel = "1", const QString& menovatel = "2") {
    return {{1, QString::number(lv)}, {2, QString::number(poradie)}, {4, "3"},  {5, "12"},
            {7, "1"},                 {8, "V"},                      {10, citatel}, {11, menovatel}, {12, "101"}};
}
}  // namespace

// Byty_LV lists the flats of the LV in Text16 and adds their shares into podiel_spolu.
TEST_F(Pohlad, FlatsOfAnLv) {
    std::vector<Zaznam> z;
    for (int i = 1; i <= 194; ++i) z.push_back(byt(2, i));
    // LV 5 at rows 195 to 205, order numbers falling.
    for (int i = 0; i < 11; ++i) z.push_back(byt(5, 20 - i));
    for (int i = 0; i < 50; ++i) z.push_back(byt(6, i));
    z.push_back(byt(9, 1, "1", "3"));
    napln(data.HFG8, 13, z);

    p.Text16 = "5";
    p.Byty_LV();
    const Grid& g = p.MSFlexGrid17;
    ASSERT_EQ(g.Rows(), 12);
    EXPECT_EQ(riadok(g, 0), QStringList({"Por.číslo", "Číslo vchodu", "Číslo poschodia", "Číslo bytu",
                                         "Spoluvlastnícky podiel", "VYM", "Číslo LV", "PVZ"}));
    // Order numbers stored falling from 20 to 10 are shown rising, so the rows come out sorted by
    // order number.
    for (int r = 1; r <= 11; ++r) EXPECT_EQ(g.TextMatrix(r, 0), QString::number(9 + r)) << r;
    // Cells take HFG8 columns 2, 7, 4 and 5, then the share as numerator, ' / ' and denominator,
    // then columns 8, 1 and 12.
    EXPECT_EQ(riadok(g, 1), QStringList({"10", "1", "3", "12", "1 / 2", "V", "5", "101"}));
    EXPECT_EQ(g.CellForeColor(1, 6), farby::kCervena);
    // Eleven flats with a share of 1/2 each give 5.5.
    EXPECT_DOUBLE_EQ(p.podiel_spolu, 5.5);

    // The only flat of the last LV lies on the last row.
    p.Text16 = "9";
    p.Byty_LV();
    ASSERT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.TextMatrix(1, 4), "1 / 3");
    EXPECT_DOUBLE_EQ(p.podiel_spolu, 1.0 / 3.0);

    // An LV past the last one, LV 0 and an LV that falls between stored ones all give a
    // heading-only grid and a total of 0.
    for (const QString lv : {"10", "0", "4"}) {
        p.Text16 = lv;
        p.Byty_LV();
        EXPECT_EQ(g.Rows(), 1) << lv.toStdString();
        EXPECT_EQ(p.podiel_spolu, 0);
    }
}

// A share adds to podiel_spolu only when both parts are numbers and the denominator is not 0. Rows
// that add nothing are still listed as written.
TEST_F(Pohlad, SharesThatAreNoFractionAddNothing) {
    napln(data.HFG8, 13, {byt(4, 1, "1", "0"), byt(4, 2, "", "3"), byt(4, 3, "x", "y"), byt(4, 4, "1", "4")});
    p.Text16 = "4";
    p.Byty_LV();
    EXPECT_EQ(p.MSFlexGrid17.Rows(), 5);
    EXPECT_EQ(p.MSFlexGrid17.TextMatrix(1, 4), "1 / 0");
    EXPECT_EQ(p.MSFlexGrid17.TextMatrix(2, 4), " / 3");
    // Only the 1/4 row adds; 1/0, the empty numerator and x/y add nothing.
    EXPECT_DOUBLE_EQ(p.podiel_spolu, 0.25);
    // With nacitane_bp lowered, the grid is cut back to its heading.
    data.nacitane_bp = false;
    p.Byty_LV();
    EXPECT_EQ(p.MSFlexGrid17.Rows(), 1);
    EXPECT_TRUE(spravy().isEmpty());
}

// All 350 flats of one LV are listed, and 350 · 1/2 = 175.
TEST_F(Pohlad, AnLvOfManyFlatsListsThemAll) {
    std::vector<Zaznam> z;
    for (int i = 1; i <= 350; ++i) z.push_back(byt(1, i));
    napln(data.HFG8, 13, z);
    p.Text16 = "1";
    p.Byty_LV();
    EXPECT_EQ(p.MSFlexGrid17.Rows(), 351);
    EXPECT_EQ(p.MSFlexGrid17.TextMatrix(350, 0), "350");
    EXPECT_DOUBLE_EQ(p.podiel_spolu, 175);
}

// hlavicka_uzivatel replaces only the heading and the width of column 1; rows under the heading
// keep their text.
TEST_F(Pohlad, NameSearchHeadings) {
    p.MSFlexGrid7.setRows(3);
    p.MSFlexGrid7.setTextMatrix(2, 1, "Novák");
    p.hlavicka_uzivatel();
    EXPECT_EQ(riadok(p.MSFlexGrid7, 0), QStringList({"Číslo EL", "Užívateľ"}));
    EXPECT_EQ(p.MSFlexGrid7.TextMatrix(2, 1), "Novák");
    EXPECT_EQ(p.MSFlexGrid7.ColWidth(1), 12500);
    p.hlavicka_vlastnik();
    EXPECT_EQ(riadok(p.MSFlexGrid7, 0), QStringList({"Číslo LV", "Vlastník"}));
}

// ---------------------------------------------------------------------------
// Evidence sheet

namespace {
// uzivatel builds an HFG3 record: the EL in column 0, a change record in column 4, 9 in column 7,
// an identifier in column 8 and the name in column 9.
Zaznam uzivatel(int el, const QString& meno = "Roľník Ján") {
    return {{0, QString::number(el)}, {4, "4507"}, {7, "9"}, {8, "123456/7890"}, {9, meno}};
}
}  // namespace

// Users are stored from EL 60 down to 1 and then EL 90, so the sheet must find them in an unsorted
// table. HFG1 column 8 ties a parcel to an EL: four parcels belong to EL 90 and one to EL 7.
struct EvidencnyList : Pohlad {
    void SetUp() override {
        Pohlad::SetUp();
        std::vector<Zaznam> u;
        for (int el = 60; el >= 1; --el) u.push_back(uzivatel(el));
        u.push_back(uzivatel(90, "Posledný"));
        napln(data.HFG3, 10, u);
        napln(data.HFG1, 16,
              {parcela_c({{0, "560123"}, {8, "90"}, {1, "5"}}), parcela_c({{0, "1230050"}, {8, "7"}}),
               parcela_c({{0, "560010"}, {8, "90"}, {1, "40"}}), parcela_c({{0, "560010"}, {8, "90"}, {1, "30"}}),
               parcela_c({{0, "90000"}, {8, "90"}})});
        // The evidence-sheet tests read their parcels from page 2.
        p.aktivna_tabulka = 2;
    }
};

// The user's name, identifier and change record (given its slash) fill the text fields, and Text15
// gets the parcel count.
TEST_F(EvidencnyList, ShowsTheUserAndTheParcelsInOrder) {
    p.vybrany_el = 90;
    p.evidencny_list();
    EXPECT_EQ(p.Text12, "Posledný");
    EXPECT_EQ(p.Text13, "123456/7890");
    EXPECT_EQ(p.Text14, "45/07");
    EXPECT_EQ(p.Text15, "4");
    const Grid& g = p.stranka(2);
    ASSERT_EQ(g.Rows(), 4);
    QStringList parcely;
    for (int r = 0; r < 4; ++r) parcely << riadok(g, r).mid(0, 4).join(u',');
    // There is no heading row, so parcels start in row 0. They are ordered by key, and the two
    // equal keys 560010 by area, 30 before 40, although they were stored the other way round.
    EXPECT_EQ(parcely, QStringList({"9,,,500", "56,1,,30", "56,1,,40", "56,12,3,5"}));
    // 5 + 40 + 30 + 500 = 575.
    EXPECT_EQ(p.vymera_spolu_c, 575);
    EXPECT_TRUE(spravy().isEmpty());
}

TEST_F(EvidencnyList, MissingSheetsAndParcels) {
    // An unknown EL: message, no parcels.
    p.vybrany_el = 61;
    p.evidencny_list();
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0],
              (Sprava{"Evidenčný list nebol nájdený !", "ISKN - Evidenčné listy", Tlacidla::OK, Ikona::Informacia}));
    EXPECT_EQ(p.Text12, "");
    // An unknown EL leaves the grid with no rows at all.
    EXPECT_EQ(p.stranka(2).Rows(), 0);

    // An EL without parcels: its user, "0" and a message.
    t.spravy.vymaz();
    p.vybrany_el = 3;
    p.evidencny_list();
    EXPECT_EQ(p.Text12, "Roľník Ján");
    // The parcel count 0 is written even though the no-parcels message follows.
    EXPECT_EQ(p.Text15, "0");
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0],
              (Sprava{"Parcely na zvolenom EL nenájdené.", kTitulokSprava, Tlacidla::OK, Ikona::Informacia}));

    // EL 0: an empty view without a message.
    t.spravy.vymaz();
    p.vybrany_el = 0;
    p.evidencny_list();
    EXPECT_EQ(p.Text12, "");
    EXPECT_EQ(p.Text15, "");
    EXPECT_TRUE(spravy().isEmpty());

    // Without the users table only the parcels are listed.
    data.nacitane_uz = false;
    p.vybrany_el = 7;
    p.evidencny_list();
    EXPECT_EQ(p.Text12, "");
    // Without users the count still comes from the parcels, here the one parcel of EL 7.
    EXPECT_EQ(p.Text15, "1");
    EXPECT_EQ(p.stranka(2).TextMatrix(0, 0), "123");
    EXPECT_TRUE(spravy().isEmpty());
}

// EL 1 is stored in row 60 of a 61-record users table. With parcels not loaded, Text15 shows the
// user's column 7 value 9 instead of a count.
TEST_F(EvidencnyList, TheFirstUserOfAShortTableIsFound) {
    p.vybrany_el = 1;
    data.nacitane_pa = false;
    p.evidencny_list();
    EXPECT_EQ(p.Text12, "Roľník Ján");
    EXPECT_EQ(p.Text15, "9");
    EXPECT_TRUE(spravy().isEmpty());
}
