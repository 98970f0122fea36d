/*
 * Tests the sheet-of-ownership view: the text helpers for birth dates, line breaks and wrapping of
 * relation texts, and the grids that IsknPohlad fills when a sheet is shown. The fixture marks
 * every table loaded and gives each table its column count with no records. Each test then fills
 * only the tables it needs, calls ukaz to pick tab 3 and a sheet, and reads the owners grid, the
 * register pages, the relations grid (MSFlexGrid14), the statistics grid (MSFlexGrid15) and the
 * messages the test context collected. The last test fills the tables through the DBF load from
 * written files instead.
 */
#include "iskn/iskn_pohlad.h"

#include "iskn/nacitanie_dbf.h"
#include "platform/messages.h"
#include "support/iskn_tabulky.h"
#include "support/iskn_zaznamy.h"
#include "support/test_context.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>

using namespace iskn_test;

namespace {

// An owners record (HFG4 columns), with the columns given replaced.
Zaznam vlastnik(int lv, int poradie, const Zaznam& zmeny = {}) {
    // Defaults give a share of 1 / 1 (columns 2 and 3), an empty value in column 4, kind 1 in
    // column 5, identification in column 6, further identification 0 in column 7 and a name built
    // from the order in column 11.
    Zaznam z{{0, QString::number(lv)}, {1, QString::number(poradie)}, {2, "1"}, {3, "1"}, {4, ""},
             {5, "1"}, {6, "12345678"}, {7, "0"}, {11, QStringLiteral("Vlastník %1").arg(poradie)}};
    // Each column given in zmeny overrides its default, so a test states only the columns it
    // checks.
    for (const auto& [c, t] : zmeny) z[c] = t;
    return z;
}

// A legal-relations record (HFG7 columns).
Zaznam vztah(int lv, int poradie, int druh, const QString& text) {
    // Column 1 is the sheet, 2 the order, 5 the kind that picks the section and 7 the text.
    return {{1, QString::number(lv)}, {2, QString::number(poradie)}, {5, QString::number(druh)}, {7, text}};
}

// Words of `dlzka` letters separated by blanks, `znakov` characters in all
// (the last may be shorter).
QString slova(int znakov, int dlzka) {
    QString t;
    while (t.size() < znakov) t += (t.isEmpty() ? QString() : QStringLiteral(" ")) + QString(dlzka, u'a');
    t = t.left(znakov);
    // A trailing blank becomes the one-letter word "b", so the text never ends in a blank and
    // joining wrapped lines with blanks can rebuild it exactly.
    if (t.endsWith(u' ')) t[t.size() - 1] = u'b';
    return t;
}

// Members are built in declaration order, so the context and data exist before p is constructed
// from them.
struct ListVlastnictva : ::testing::Test {
    TestContext t;
    IsknData data;
    IsknPohlad p{t.ctx(), data};
    void SetUp() override {
        // The view is set up before the tables are filled and flagged, so each test starts from an
        // empty view with every table treated as loaded.
        p.nastav();
        data.nacitane_vl = data.nacitane_pa = data.nacitane_ep = data.nacitane_cs = data.nacitane_bp = true;
        data.nacitane_pv = true;
        napln(data.HFG4, 12, {});
        napln(data.HFG1, 16, {});
        napln(data.HFG2, 17, {});
        napln(data.HFG5, 11, {});
        napln(data.HFG7, 8, {});
        napln(data.HFG8, 13, {});
    }
    void ukaz(int lv) {
        // Tab 3 is selected before the call, and a later test checks that List_vlastnictva leaves
        // it selected.
        p.aktivna_tabulka = 3;
        p.vybrany_lv = lv;
        p.List_vlastnictva();
    }
    QStringList spravy() const { return t.spravy.texty(); }
    const Grid& vlastnici() const { return p.MSFlexGrid5; }
    QStringList stlpec0(const Grid& g) const {
        QStringList v;
        for (int r = 0; r < g.Rows(); ++r) v << g.TextMatrix(r, 0);
        return v;
    }
};

}  // namespace

TEST(ListVlastnictvaTexty, DatesLineBreaksAndBreakPositions) {
    // The cases show eight digits read as year, month and day, surrounding blanks ignored and any
    // other length giving an empty string.
    EXPECT_EQ(Datum_narodenia("19450312"), "12.03.1945");
    EXPECT_EQ(Datum_narodenia(" 19450312 "), "12.03.1945");
    EXPECT_EQ(Datum_narodenia("450312"), "");
    EXPECT_EQ(Datum_narodenia("194503120"), "");
    EXPECT_EQ(Odstran_VBCRLF("ab\r\ncd"), "ab  cd");
    // Only a CR LF pair becomes two blanks. A lone CR or LF stays as it is.
    EXPECT_EQ(Odstran_VBCRLF("a\rb\nc\r\n"), "a\rb\nc  ");
    struct Pripad {
        int delic;
        QString text;
        int pozicia;
    };
    // The result is the 1-based position of the last blank at or before delic, or 1 when there is
    // none or delic is below 1. For example, with delic 5 in "ab cd ef" the blanks are at 3 and 6,
    // so the result is 3. With delic 40 it is 6.
    const Pripad pripady[] = {
        {5, "ab cd ef", 3}, {0, "ab cd ef", 1}, {-3, " ab", 1}, {6, "ab cd ef", 6},
        {40, "ab cd ef", 6}, {3, "abcdef", 1},  {1, " ab", 1},
    };
    for (const Pripad& c : pripady) EXPECT_EQ(TheEndRiadok(c.delic, c.text), c.pozicia) << c.delic << " " << c.text.toStdString();
}

TEST(ListVlastnictvaTexty, RelationTextsWrapIntoLinesOfAtMost91) {
    // Short texts stand whole with the blank appended.
    EXPECT_EQ(zalom_text_vztahu(QString(89, u'x')), QStringList{QString(89, u'x') + u' '});
    // The CR LF pair becomes two blanks before the blank is appended.
    EXPECT_EQ(zalom_text_vztahu("a\r\nb"), QStringList{"a  b "});

    // Words shorter than 20 characters: three lines, each ended at a blank.
    const QString text = slova(200, 9);
    const QStringList riadky = zalom_text_vztahu(text);
    ASSERT_EQ(riadky.size(), 3);
    // Joining with blanks gives back the text, so each break drops exactly one blank.
    EXPECT_EQ(riadky.join(u' '), text);
    // Nine words of 9 letters and 8 blanks make 89 characters. A tenth word would reach 99, more
    // than 91.
    EXPECT_EQ(riadky[0].size(), 89);  // nine words and their blanks
    for (const QString& r : riadky) EXPECT_LE(r.size(), 91);

    // A line break counts as two blanks and may be where the line breaks.
    const QStringList s_koncom = zalom_text_vztahu(QString(85, u'a') + "\r\n" + QString(30, u'b'));
    // Both blanks from the CR LF pair are used up at the break, and here no blank is appended to
    // the lines.
    EXPECT_EQ(s_koncom, QStringList({QString(85, u'a'), QString(30, u'b')}));

    // Without a blank the text is cut after 91 characters and nothing is lost,
    // also where a long stretch follows words.
    EXPECT_EQ(zalom_text_vztahu(QString(150, u'c')), QStringList({QString(91, u'c'), QString(59, u'c')}));
    // The 200 d's are cut into 91 + 91 + 18 after the short word "ab" is ended at its blank.
    EXPECT_EQ(zalom_text_vztahu("ab " + QString(200, u'd')),
              QStringList({"ab", QString(91, u'd'), QString(91, u'd'), QString(18, u'd')}));

    // Long words fill more lines than a fixed number of passes would give:
    // every word is listed.
    const QString dlhe = slova(20 * 51 - 1, 50);
    const QStringList dlhe_riadky = zalom_text_vztahu(dlhe);
    EXPECT_EQ(dlhe_riadky.size(), 20);
    EXPECT_EQ(dlhe_riadky.join(u' '), dlhe);
}

TEST_F(ListVlastnictva, IdentificationByKind) {
    struct Pripad {
        QString druh, identifikacia, dalsia;
        QString stlpec1, stlpec2;
    };
    // Kind 1 gives IČO and drops the minus of the further value, kind 2 gives Rodné číslo, and
    // kind 3 gives a date, with an empty date when the digits are not eight. Kinds 0, 5, -1 or
    // text give "bez zápisu" and never show the further value. "2.6" takes the date form like kind
    // 3. A further value of 0 or empty shows nothing.
    const Pripad pripady[] = {
        {"3", "19450312", "0", "Dátum narodenia :  12.03.1945", ""},
        {"3", "450312", "0", "Dátum narodenia :  ", ""},
        {"5", "123", "0", "Rodné číslo / IČO :  bez zápisu", ""},
        {"-1", "123", "0", "Rodné číslo / IČO :  bez zápisu", ""},
        {"1", "35678901", "-4711", "IČO :  35678901", "IČO :  4711"},
        {"2", "4503121234", "5512129876", "Rodné číslo :  4503121234", "Rodné číslo :  5512129876"},
        {"3", "19450312", "19500101", "Dátum narodenia :  12.03.1945", "Dátum narodenia :  01.01.1950"},
        {"0", "", "77", "Rodné číslo / IČO :  bez zápisu", ""},
        {"2.6", "x", "", "Dátum narodenia :  ", ""},
        {"abc", "x", "abc", "Rodné číslo / IČO :  bez zápisu", ""},
    };
    for (const Pripad& c : pripady) {
        // Column 5 is the kind, 6 the identification and 7 the further identification. Row 2 shows
        // them in columns 1 and 2.
        napln(data.HFG4, 12, {vlastnik(4, 1, {{5, c.druh}, {6, c.identifikacia}, {7, c.dalsia}})});
        ukaz(4);
        EXPECT_EQ(vlastnici().TextMatrix(2, 1), c.stlpec1) << c.druh.toStdString();
        EXPECT_EQ(vlastnici().TextMatrix(2, 2), c.stlpec2) << c.druh.toStdString();
    }
    // None of these kinds raises a message.
    EXPECT_TRUE(spravy().isEmpty());
}

TEST_F(ListVlastnictva, SharesAndPvz) {
    struct Pripad {
        QString citatel, menovatel, pvz;
        QString podiel, percento, pvz_text;
        double pripocitane;
    };
    // The percentage has three decimals and is left empty, adding nothing, when the denominator is
    // 0. PVZ 10201 shows as 102/01 and 123 as 1/23. The values 12, 9 and empty show no PVZ.
    const Pripad pripady[] = {
        {"1", "2", "10201", "Spoluvlastnícky podiel :  1 / 2", "50.000 %", "PVZ :  102/01", 0.5},
        {"0", "0", "12", "Spoluvlastnícky podiel :  0 / 0", "", "", 0},
        {"3", "0", "", "Spoluvlastnícky podiel :  3 / 0", "", "", 0},
        {"1", "3", "123", "Spoluvlastnícky podiel :  1 / 3", "33.333 %", "PVZ :  1/23", 1.0 / 3},
        {"1", "1", "9", "Spoluvlastnícky podiel :  1 / 1", "100.000 %", "", 1},
        {"1", "1000", "", "Spoluvlastnícky podiel :  1 / 1000", "0.100 %", "", 0.001},
    };
    for (const Pripad& c : pripady) {
        napln(data.HFG4, 12, {vlastnik(4, 1, {{2, c.citatel}, {3, c.menovatel}, {4, c.pvz}})});
        ukaz(4);
        EXPECT_EQ(vlastnici().TextMatrix(2, 3), c.podiel);
        EXPECT_EQ(vlastnici().TextMatrix(2, 4), c.percento) << c.podiel.toStdString();
        EXPECT_EQ(vlastnici().TextMatrix(1, 4), c.pvz_text) << c.pvz.toStdString();
        // podiel_vlastnikov adds the owner's fraction, for example 1 / 3 adds one third.
        EXPECT_DOUBLE_EQ(p.podiel_vlastnikov, c.pripocitane) << c.podiel.toStdString();
    }
}

TEST_F(ListVlastnictva, TwoOwnersTakeTwoRowsEachWithMergedNames) {
    // Owners of other sheets around and the two in reverse order.
    napln(data.HFG4, 12,
          {vlastnik(5, 1), vlastnik(4, 2, {{11, "Nováková Mária"}, {2, "1"}, {3, "2"}}),
           vlastnik(4, 1, {{11, "Novák Ján"}, {2, "1"}, {3, "2"}, {4, "10201"}}), vlastnik(3, 1)});
    // Only the two owners of sheet 4 are listed, in order of column 1 and not input order. The
    // grid has a heading and two rows per owner, which gives 5 rows.
    ukaz(4);
    const Grid& g = vlastnici();
    ASSERT_EQ(g.Rows(), 5);
    EXPECT_EQ(riadok(g, 0), QStringList({"Por.číslo", "Vlastník", "Vlastník", "Vlastník", "Vlastník"}));
    EXPECT_EQ(riadok(g, 1), QStringList({"1", "Novák Ján", "Novák Ján", "Novák Ján", "PVZ :  102/01"}));
    EXPECT_EQ(riadok(g, 3), QStringList({"2", "Nováková Mária", "Nováková Mária", "Nováková Mária", ""}));
    EXPECT_EQ(g.TextMatrix(4, 4), "50.000 %");
    EXPECT_EQ(p.pocet_vlastnikov, 2);
    // Two owners of 1 / 2 each close the shares at 1.0.
    EXPECT_DOUBLE_EQ(p.podiel_vlastnikov, 1.0);

    // The heading and the names show as one cell; nothing else merges.
    const std::vector<Grid::Spojenie> zlucene = {{0, 1, 1, 4}, {1, 1, 1, 3}, {3, 1, 1, 3}};
    EXPECT_EQ(g.volne_zlucenia(), zlucene);
    for (int c = 0; c <= 3; ++c) EXPECT_TRUE(g.CellFontBold(1, c)) << c;
    EXPECT_FALSE(g.CellFontBold(2, 1));
    EXPECT_EQ(g.CellAlignment(1, 0), Qt::AlignCenter);
    EXPECT_EQ(g.CellAlignment(1, 1), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(g.CellAlignment(2, 4), Qt::AlignCenter);
    EXPECT_EQ(g.ColWidth(3), 4300);

    // A sheet of one owner afterwards leaves no row of the earlier one marked.
    ukaz(5);
    // One owner gives 3 rows, and the merge of the old row 3 must be gone, so List_vlastnictva
    // clears the earlier marks before filling.
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.volne_zlucenia(), (std::vector<Grid::Spojenie>{{0, 1, 1, 4}, {1, 1, 1, 3}}));
}

TEST_F(ListVlastnictva, OwnersAreFoundWhereverTheyLie) {
    // 100 owners in reverse order: after the sort, sheet 100 takes rows 30 to
    // 32, sheet 200 rows 60 and 61 and sheet 300 the last four rows.
    std::vector<Zaznam> z;
    std::map<int, int> poradie;
    for (int r = 1; r <= 100; ++r) {
        // Sheets 1 to 29 get one owner each, rows 30 to 32 sheet 100, rows 33 to 59 sheet 100 + r
        // (for example r = 45 gives 145), rows 60 and 61 sheet 200, rows 62 to 96 sheet 200 + r
        // and rows 97 to 100 sheet 300. poradie numbers the owners within each sheet.
        const int lv = r < 30 ? r : r <= 32 ? 100 : r < 60 ? 100 + r : r <= 61 ? 200 : r <= 96 ? 200 + r : 300;
        z.push_back(vlastnik(lv, ++poradie[lv]));
    }
    std::reverse(z.begin(), z.end());
    napln(data.HFG4, 12, z);
    struct Pripad {
        int lv, vlastnikov;
    };
    // Sheets 99 and 400 have no owners. They leave a 2-row grid and exactly one message.
    for (const Pripad& c : {Pripad{100, 3}, Pripad{200, 2}, Pripad{300, 4}, Pripad{1, 1}, Pripad{29, 1},
                            Pripad{133, 1}, Pripad{99, 0}, Pripad{400, 0}}) {
        // Messages are cleared per case so each case counts only its own.
        t.spravy.vymaz();
        ukaz(c.lv);
        EXPECT_EQ(p.pocet_vlastnikov, c.vlastnikov) << c.lv;
        EXPECT_EQ(vlastnici().Rows(), c.vlastnikov ? 2 * c.vlastnikov + 1 : 2) << c.lv;
        // The last owner's name row, 2n - 1, carries the order n, which shows that every owner of
        // the sheet was found.
        if (c.vlastnikov) { EXPECT_EQ(vlastnici().TextMatrix(2 * c.vlastnikov - 1, 0), QString::number(c.vlastnikov)) << c.lv; }
        EXPECT_EQ(spravy().size(), c.vlastnikov ? 0 : 1) << c.lv;
    }
}

// Only sheet 3 has an owner, so showing sheet 4 reports it once as information. The register C
// page, the relations and the statistics are still filled for sheet 4.
TEST_F(ListVlastnictva, AnUnknownSheetIsReportedAndTheOtherTabsAreFilled) {
    napln(data.HFG4, 12, {vlastnik(3, 1)});
    napln(data.HFG1, 16, {parcela_c({{9, "4"}})});
    napln(data.HFG7, 8, {vztah(4, 1, 1, "Záložné právo")});
    ukaz(4);
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0].text, "List vlastníctva nebol nájdený !");
    EXPECT_EQ(t.spravy.spravy()[0].ikona, Ikona::Informacia);
    EXPECT_EQ(t.spravy.spravy()[0].titulok, "ISKN - Vlastníci");
    EXPECT_EQ(vlastnici().Rows(), 2);
    EXPECT_EQ(p.stranka(3).Rows(), 1);
    EXPECT_EQ(p.MSFlexGrid14.TextMatrix(2, 0), "Záložné právo ");
    EXPECT_EQ(p.MSFlexGrid15.TextMatrix(4, 0), "    Počet parciel registra ''C'' KN  :   1");
    EXPECT_EQ(p.aktivna_tabulka, 3);
}

TEST_F(ListVlastnictva, SheetZeroOnlyClears) {
    napln(data.HFG4, 12, {vlastnik(4, 1)});
    napln(data.HFG1, 16, {parcela_c({{9, "4"}})});
    napln(data.HFG2, 17, {parcela_e({{10, "4"}})});
    ukaz(4);
    ASSERT_EQ(p.stranka(7).Rows(), 1);
    // Sheet 0 blanks the owners grid down to its heading and one empty row, and sets Text16 to
    // "0".
    ukaz(0);
    EXPECT_EQ(p.Text16, "0");
    EXPECT_EQ(vlastnici().Rows(), 2);
    EXPECT_EQ(riadok(vlastnici(), 1), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(riadok(vlastnici(), 0)[1], "Vlastník");
    // The register C rows and the statistics are emptied, register E keeps
    // what it showed.
    EXPECT_EQ(p.stranka(3).TextMatrix(0, 0), "");
    // The register E page is not touched by sheet 0 and still shows the sheet 4 row filled before.
    EXPECT_EQ(p.stranka(7).TextMatrix(0, 0), "123");
    EXPECT_EQ(p.MSFlexGrid15.Rows(), 12);
    for (int r = 0; r < 12; ++r) EXPECT_EQ(riadok(p.MSFlexGrid15, r), QStringList({"", ""})) << r;
    EXPECT_TRUE(spravy().isEmpty());
}

TEST_F(ListVlastnictva, ParcelsOfTheSheetInParcelOrder) {
    // Register E in scrambled order, with parcels of other sheets between.
    napln(data.HFG2, 17,
          {parcela_e({{0, "150020"}, {10, "4"}, {2, "30"}}), parcela_e({{0, "150011"}, {10, "4"}, {2, "20"}}),
           parcela_e({{0, "90000"}, {10, "5"}}), parcela_e({{0, "150010"}, {10, "4"}, {2, "10"}}),
           parcela_e({{0, "20000"}, {10, "4"}, {2, "40"}}), parcela_e({{0, "150012"}, {10, "3"}})});
    napln(data.HFG1, 16,
          {parcela_c({{0, "70000"}, {9, "4"}, {1, "500"}}), parcela_c({{0, "60010"}, {9, "4"}, {1, "700"}}),
           parcela_c({{0, "60000"}, {9, "4"}, {1, "320"}})});
    ukaz(4);
    const Grid& e = p.stranka(7);
    ASSERT_EQ(e.Rows(), 4);
    const QStringList ocakavane[] = {{"2", "", "", "40"}, {"15", "1", "", "10"}, {"15", "1", "1", "20"}, {"15", "2", "", "30"}};
    for (int r = 0; r < 4; ++r) EXPECT_EQ(riadok(e, r).mid(0, 4), ocakavane[r]) << r;
    EXPECT_EQ(p.pocet_parciel_e, 4);
    // The E total is 10 + 20 + 30 + 40 = 100. Register C is filtered on column 9, sorted the same
    // way and sums 500 + 700 + 320 = 1520.
    EXPECT_EQ(p.vymera_spolu_e, 100);
    EXPECT_EQ(stlpec0(p.stranka(3)), QStringList({"6", "6", "7"}));
    EXPECT_EQ(p.stranka(3).TextMatrix(0, 1), "");
    EXPECT_EQ(p.pocet_parciel_c, 3);
    EXPECT_EQ(p.vymera_spolu_c, 1520);

    // A table not loaded leaves its tab empty and its count and sum 0.
    data.nacitane_ep = false;
    ukaz(4);
    EXPECT_EQ(p.stranka(7).TextMatrix(0, 0), "");
    EXPECT_EQ(p.pocet_parciel_e, 0);
    EXPECT_EQ(p.vymera_spolu_e, 0);
    EXPECT_EQ(p.MSFlexGrid15.TextMatrix(5, 1), "Celková výmera parciel :   0 m2");
    EXPECT_EQ(p.pocet_parciel_c, 3);
}

TEST_F(ListVlastnictva, RelationsBySectionInTableOrder) {
    // Owners not loaded means the missing sheet raises no message, so any message here would come
    // from relations.
    data.nacitane_vl = false;  // no owners, no message about them
    napln(data.HFG7, 8,
          {vztah(3, 1, 1, "Iný list"), vztah(4, 1, 3, "Kúpna zmluva V 12/2020"), vztah(4, 2, 1, "Vecné bremeno"),
           vztah(4, 3, 4, slova(200, 9)), vztah(4, 4, 1, "Záložné\r\nprávo"), vztah(5, 1, 2, "Iný list")});
    ukaz(4);
    const Grid& g = p.MSFlexGrid14;
    EXPECT_TRUE(p.vztahy_viditelne);
    const QStringList texty = zalom_text_vztahu(slova(200, 9));
    // Each section has a heading row and its texts. Every section but the last ends with an empty
    // row, and an empty section shows only its heading and that empty row. The CR LF in the text
    // shows as two blanks.
    const QStringList stlpec0 = {"Právne vzťahy",
                                 "Ťarchy :",
                                 "Vecné bremeno ",
                                 "Záložné  právo ",
                                 "",
                                 "Iné údaje :",
                                 "",
                                 "Tituly nadobudnutia :",
                                 "Kúpna zmluva V 12/2020 ",
                                 "",
                                 "Poznámky :",
                                 texty[0],
                                 texty[1],
                                 texty[2]};
    EXPECT_EQ(this->stlpec0(g), stlpec0);
    QStringList stlpec1;
    for (int r = 0; r < g.Rows(); ++r) stlpec1 << g.TextMatrix(r, 1);
    // The order number stands only on the first line of a wrapped text. Later lines leave column 1
    // empty.
    EXPECT_EQ(stlpec1, QStringList({"Por.číslo", "", "2", "4", "", "", "", "", "1", "", "", "3", "", ""}));
    for (int r : {1, 5, 7, 10}) EXPECT_TRUE(g.CellFontBold(r, 0)) << r;
    EXPECT_FALSE(g.CellFontBold(2, 0));
    EXPECT_EQ(g.ColWidth(0), 12600);
    EXPECT_TRUE(spravy().isEmpty());
}

TEST_F(ListVlastnictva, RelationsOfAnUnknownKindAreReportedNotListed) {
    data.nacitane_vl = false;  // no owners, no message about them
    napln(data.HFG7, 8, {vztah(4, 1, 0, "Bez kódu"), vztah(4, 2, 1, "Ťarcha"), vztah(4, 3, 7, "Iný kód")});
    ukaz(4);
    const QString zaciatok = QStringLiteral("Neznámy kód k textu právnych vzťahov, alebo kód mimo povolený rozsah !  ");
    // Kinds 0 and 7 each raise one warning with the kind in parentheses and are left out. All four
    // section headings still show.
    EXPECT_EQ(spravy(), QStringList({zaciatok + "( 0 )", zaciatok + "( 7 )"}));
    EXPECT_EQ(t.spravy.spravy()[0].ikona, Ikona::Vykricnik);
    EXPECT_EQ(t.spravy.spravy()[0].titulok, "Správa");
    const Grid& g = p.MSFlexGrid14;
    EXPECT_EQ(stlpec0(g), QStringList({"Právne vzťahy", "Ťarchy :", "Ťarcha ", "", "Iné údaje :", "",
                                        "Tituly nadobudnutia :", "", "Poznámky :"}));
}

TEST_F(ListVlastnictva, RelationsAcrossTheTableAndWithoutAny) {
    data.nacitane_vl = false;  // no owners, no message about them
    // 200 relations of sheets 1 to 20, sheet 10 at rows 95 to 104 (with the
    // heading row of field names, hidden rows 95 to 104 are records 95 to 104).
    std::vector<Zaznam> z;
    // Example: i = 94 gives sheet 1 + 94 / 11 = 9, i = 95 to 104 give sheet 10, and i = 200 gives
    // 11 + 95 / 10 = 20.
    for (int i = 1; i <= 200; ++i) z.push_back(vztah(i < 95 ? 1 + i / 11 : i <= 104 ? 10 : 11 + (i - 105) / 10, i, 1,
                                                     QStringLiteral("Text %1").arg(i)));
    napln(data.HFG7, 8, z);
    ukaz(10);
    const Grid& g = p.MSFlexGrid14;
    // 18 rows: the grid heading, Ťarchy with its 10 texts and empty row, then three more headings,
    // two of them followed by an empty row.
    ASSERT_EQ(g.Rows(), 2 + 10 + 6);
    EXPECT_EQ(g.TextMatrix(2, 0), "Text 95 ");
    EXPECT_EQ(g.TextMatrix(11, 0), "Text 104 ");

    struct Pripad {
        int lv;
        int riadkov;
        bool fixne;
    };
    // A sheet without relations: the heading alone; beyond the last sheet of
    // the table: not even the heading.
    napln(data.HFG7, 8, {vztah(3, 1, 1, "a"), vztah(5, 1, 1, "b")});
    // Sheets 4 and 2 lie between or before sheets that have relations and get the heading row
    // alone. Sheet 6 lies past the last sheet and gets no row at all. The grid stays visible in
    // all three cases.
    for (const Pripad& c : {Pripad{4, 1, true}, Pripad{2, 1, true}, Pripad{6, 0, false}}) {
        ukaz(c.lv);
        EXPECT_EQ(g.Rows(), c.riadkov) << c.lv;
        EXPECT_TRUE(p.vztahy_viditelne) << c.lv;
    }
    // A table not loaded: the grid is headed and stays hidden.
    data.nacitane_pv = false;
    ukaz(5);
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.TextMatrix(0, 0), "Právne vzťahy");
    EXPECT_FALSE(p.vztahy_viditelne);
    EXPECT_TRUE(spravy().isEmpty());
}

TEST_F(ListVlastnictva, Statistics) {
    // Two owners of 1 / 2 each close the shares at 100 %.
    napln(data.HFG4, 12, {vlastnik(4, 1, {{2, "1"}, {3, "2"}}), vlastnik(4, 2, {{2, "1"}, {3, "2"}})});
    napln(data.HFG1, 16,
          {parcela_c({{0, "10000"}, {9, "4"}, {1, "500"}}), parcela_c({{0, "20000"}, {9, "4"}, {1, "700"}}),
           parcela_c({{0, "30000"}, {9, "4"}, {1, "320"}})});
    // One record of sheet 4 is counted as one building.
    napln(data.HFG5, 11, {{{1, "4"}, {3, "10000"}}});
    ukaz(4);
    const Grid& g = p.MSFlexGrid15;
    const QStringList ocakavane[] = {
        {"Vlastníci ", ""},
        {"    Počet vlastníkov :  2", "Vlastnícke podiely uzatvorené na :  100.000 %"},
        {"", ""},
        {"Majetková podstata", ""},
        {"    Počet parciel registra ''C'' KN  :   3", "Celková výmera parciel :   1520 m2"},
        {"    Počet parciel registra ''E'' KN  :   0", "Celková výmera parciel :   0 m2"},
        {"    Počet stavieb                           :   1", ""},
        {"    Počet bytov alebo nebytových priestorov :   0", ""},
        {"", ""}, {"", ""}, {"", ""}, {"", ""},
    };
    ASSERT_EQ(g.Rows(), 12);
    for (int r = 0; r < 12; ++r) EXPECT_EQ(riadok(g, r), ocakavane[r]) << r;
    // Section headings use size 14, bold and their own colour. Count rows use size 12, bold and
    // colour -1. Empty rows keep size 0.
    for (int r : {0, 3}) {
        EXPECT_EQ(g.CellFontSize(r, 0), 14);
        EXPECT_EQ(g.CellForeColor(r, 0), 0x800000);
        EXPECT_TRUE(g.CellFontBold(r, 0));
    }
    for (int r : {1, 4, 5, 6, 7}) {
        EXPECT_EQ(g.CellFontSize(r, 0), 12) << r;
        EXPECT_TRUE(g.CellFontBold(r, 0)) << r;
        EXPECT_EQ(g.CellForeColor(r, 0), -1) << r;
    }
    EXPECT_EQ(g.CellFontSize(2, 0), 0);
    EXPECT_EQ(g.ColWidth(1), 7100);

    // Flats with shares: their sum is shown instead of the owners'.
    napln(data.HFG8, 13, {{{1, "4"}, {2, "1"}, {10, "1"}, {11, "4"}}, {{1, "4"}, {2, "2"}, {10, "1"}, {11, "8"}}});
    ukaz(4);
    EXPECT_EQ(g.TextMatrix(1, 1), "Vlastnícke podiely uzatvorené na :  37.500 %");
    EXPECT_EQ(g.TextMatrix(7, 0), "    Počet bytov alebo nebytových priestorov :   2");

    // Flats not loaded: none.
    data.nacitane_bp = false;
    ukaz(4);
    EXPECT_EQ(g.TextMatrix(7, 0), "    Počet bytov alebo nebytových priestorov :   0");
    EXPECT_EQ(g.TextMatrix(1, 1), "Vlastnícke podiely uzatvorené na :  100.000 %");
}

TEST_F(ListVlastnictva, ASheetFromLoadedTables) {
    // Owners, register C parcels and legal relations with their memo file,
    // read by the DBF load.
    std::vector<DbfPole> vl;
    for (int c = 0; c < 12; ++c)
        vl.push_back(c == 0 ? DbfPole{"VLA", 'N', 8} : c == 11 ? DbfPole{"MENO", 'C', 30} : DbfPole{"V" + QByteArray::number(c), 'N', 10});
    // Owners of sheet 7 are written in reverse order, with one owner of sheet 6 after them.
    zapis_dbf(t.cesta("Vl800001.dbf"), vl,
              {{{"7", "2", "1", "2", "", "3", "19450312", "0", "", "", "", "Nov\xE1kov\xE1 M\xE1ria"}},
               {{"7", "1", "1", "2", "10201", "2", "4503121234", "0", "", "", "", "Nov\xE1k J\xE1n"}},
               {{"6", "1", "1", "1", "", "1", "123", "0", "", "", "", "In\xFD"}}});
    std::vector<DbfPole> pa;
    for (int c = 0; c < 16; ++c) pa.push_back({c == 0 ? QByteArray("CPA") : "P" + QByteArray::number(c), 'N', 10});
    zapis_dbf(t.cesta("Pa800001.dbf"), pa,
              {{{"120010", "350", "", "2", "", "5", "", "0", "1", "7", "", "1", "", "", "", "0"}},
               {{"110000", "400", "", "2", "", "5", "", "0", "1", "7", "", "1", "", "", "", "0"}}});
    FptZapisovac fpt;
    const uint32_t memo = fpt.pridaj("Z\xE1lo\x9En\xE9 pr\xE1vo\r\nv prospech banky");
    zapis_dbf(t.cesta("Pv800001.dbf"),
              {{"ID", 'N', 5}, {"CLV", 'N', 8}, {"PCS", 'N', 5}, {"X3", 'C', 2}, {"X4", 'C', 2}, {"DRUH", 'N', 2},
               {"X6", 'C', 2}, {"TEXT", 'M', 10}},
              {{{"1", "7", "1", "", "", "1", "", FptZapisovac::pole(memo)}}});
    fpt.zapis(t.cesta("Pv800001.fpt"));
    // The tables are read under the name part 800001. Their flags must be set before the view is
    // shown, and load messages are cleared so that only the view's messages are checked.
    Nacitaj_dbf(t.dir.path(), QStringLiteral("800001"), data, t.spravy);
    ASSERT_TRUE(data.nacitane_vl && data.nacitane_pa && data.nacitane_pv);
    t.spravy.vymaz();

    ukaz(7);
    // Ján (kind 2) shows his Rodné číslo and Mária (kind 3) her birth date. Parcels 110000 and
    // 120010 sort to 11 and 12, and 350 + 400 gives 750 m2.
    EXPECT_EQ(riadok(vlastnici(), 1), QStringList({"1", "Novák Ján", "Novák Ján", "Novák Ján", "PVZ :  102/01"}));
    EXPECT_EQ(riadok(vlastnici(), 2),
              QStringList({"", "Rodné číslo :  4503121234", "", "Spoluvlastnícky podiel :  1 / 2", "50.000 %"}));
    EXPECT_EQ(riadok(vlastnici(), 4),
              QStringList({"", "Dátum narodenia :  12.03.1945", "", "Spoluvlastnícky podiel :  1 / 2", "50.000 %"}));
    EXPECT_EQ(stlpec0(p.stranka(3)), QStringList({"11", "12"}));
    // The memo text comes through the DBF load with its CR LF turned into two blanks and a blank
    // appended.
    EXPECT_EQ(p.MSFlexGrid14.TextMatrix(2, 0), "Záložné právo  v prospech banky ");
    EXPECT_EQ(p.MSFlexGrid15.TextMatrix(4, 1), "Celková výmera parciel :   750 m2");
    EXPECT_TRUE(spravy().isEmpty());
}
