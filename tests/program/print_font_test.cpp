/*
 * Checks the print-font table that is built from a printer's installed fonts. A fake printer
 * supplies the font names, and the grid is filled with one row per offered font. Start-up then
 * copies the stored row into the context's chosen-font record. The tests read the grid's found and
 * index columns, its row colouring, that record, the settings store and the messages raised when a
 * row is clicked.
 */
#include "program/print_font.h"

#include "platform/grid.h"
#include "support/fake_printer.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

// Every name the table looks up is here, so each row is found. A name's position in this list is
// the index the table reports: Courier New is 5 and Lucida Console is 2.
const QStringList kVsetkyFonty = {"Arial", "Arial CE", "Lucida Console", "Letter Gothic", "Orator15 BTCE",
                                  "Courier New", "Andale Mono", "Consolas"};

struct Tabulka {
    // The order matters. The fake printer must be installed before the grid is filled so that the
    // lookup sees its fonts, and start_pismo needs the filled grid to copy the stored row.
    explicit Tabulka(QStringList fonty) {
        pouzi_tlaciaren(t.ctx(), std::make_shared<FakeTlaciaren>(QStringLiteral("Laser"), std::move(fonty)));
        napln_tabulku_pisiem(t.ctx(), fg1);
        start_pismo(t.ctx(), fg1);
    }
    // Returns the rows painted 65535 across their whole width, skipping header row 0. A row
    // painted in only some columns fails the check inside the loop before it is counted.
    std::vector<int> zafarbene() const {
        std::vector<int> r;
        for (int i = 1; i <= kPocetPisiem; ++i) {
            int farebne = 0;
            for (int c = 0; c < kStlpcePisiem; ++c) farebne += fg1.CellBackColor(i, c) == 65535;
            EXPECT_TRUE(farebne == 0 || farebne == kStlpcePisiem) << i;
            if (farebne) r.push_back(i);
        }
        return r;
    }
    TestContext t;
    Grid fg1;
};

TEST(PrintFontTable, DefaultRowIsCourierNew) {
    Tabulka tab(kVsetkyFonty);
    const TlacPismo& p = tab.t.ctx().pismo;
    // The stored row defaults to 4, and row 4 holds Courier New. Its index 5 is its position in
    // kVsetkyFonty.
    EXPECT_EQ(p.tlac_pismo_nazov, QStringLiteral("Courier New"));
    EXPECT_EQ(p.tlac_pismo_kod, 238);
    EXPECT_EQ(p.tlac_pismo_sirka_c, 66);
    EXPECT_EQ(p.tlac_pismo_sirka_e, 80);
    EXPECT_EQ(p.tlac_pismo_vyska_c, 10);
    EXPECT_EQ(p.tlac_pismo_vyska_e, 11);
    EXPECT_EQ(p.tlac_pismo_hrubka_c, 550);
    EXPECT_EQ(p.tlac_pismo_hrubka_e, 650);
    EXPECT_EQ(p.tlac_pismo_index, 5);
    EXPECT_EQ(tab.zafarbene(), std::vector<int>{4});
    EXPECT_EQ(tab.fg1.TextMatrix(0, 8), QStringLiteral("Nájdené"));
    EXPECT_EQ(tab.fg1.TextMatrix(3, 1), QStringLiteral("2"));
}

TEST(PrintFontTable, FontsAreLookedUpByExactName) {
    // A case change and a trailing space make two names miss, so only row 6 (Consolas, at position
    // 1) is found. Rows that are not found show the list's size, 4, as their index, and their
    // found cell is painted 255.
    Tabulka tab({"courier new", "Consolas", "Lucida Console ", "Arial"});
    const char* najdene[] = {"Nie", "Nie", "Nie", "Nie", "Nie", "Ano"};
    const char* index[] = {"4", "4", "4", "4", "4", "1"};
    for (int r = 1; r <= kPocetPisiem; ++r) {
        EXPECT_EQ(tab.fg1.TextMatrix(r, 8), QString::fromLatin1(najdene[r - 1])) << r;
        EXPECT_EQ(tab.fg1.TextMatrix(r, 9), QString::fromLatin1(index[r - 1])) << r;
        EXPECT_TRUE(tab.fg1.CellFontBold(r, 8));
        EXPECT_EQ(tab.fg1.CellForeColor(r, 8), najdene[r - 1][1] == 'i' ? 255 : -1);
    }
    // The chosen row is copied although its font is missing.
    EXPECT_EQ(tab.t.ctx().pismo.tlac_pismo_nazov, QStringLiteral("Courier New"));
    // The index copied for the missing font is that same list size, 4.
    EXPECT_EQ(tab.t.ctx().pismo.tlac_pismo_index, 4);
}

TEST(PrintFontTable, WithoutFontsNoClickChangesTheChoice) {
    Tabulka tab({});
    for (int r = 1; r <= kPocetPisiem; ++r) {
        EXPECT_EQ(tab.fg1.TextMatrix(r, 8), QStringLiteral("Nie"));
        // With no fonts at all, the index column shows 0, which is again the list's size.
        EXPECT_EQ(tab.fg1.TextMatrix(r, 9), QStringLiteral("0"));
        // Each click on a missing font raises one message and changes nothing else: the setting
        // stays 4, no Tlač/Písmo key is written and row 4 keeps its colour.
        vyber_pismo(tab.t.ctx(), tab.fg1, r);
    }
    ASSERT_EQ(tab.t.spravy.spravy().size(), 6u);
    EXPECT_EQ(tab.t.spravy.spravy()[0],
              (Sprava{QStringLiteral("Môžete vybrať iba písmo ktoré je nainštalované v systéme Windows"),
                      QStringLiteral("Správa"), Tlacidla::OK, Ikona::Informacia}));
    EXPECT_EQ(tab.t.ctx().nastavenia.nast_tlac_pismo, 4);
    EXPECT_FALSE(tab.t.ctx().store().existuje(QStringLiteral("Tlač"), QStringLiteral("Písmo")));
    EXPECT_EQ(tab.zafarbene(), std::vector<int>{4});
}

TEST(PrintFontTable, OnlyTheLastChoiceStaysColouredAndIsStored) {
    Tabulka tab(kVsetkyFonty);
    vyber_pismo(tab.t.ctx(), tab.fg1, 6);
    vyber_pismo(tab.t.ctx(), tab.fg1, 2);
    vyber_pismo(tab.t.ctx(), tab.fg1, 1);
    // Each click repaints the grid, so earlier choices lose their colour. The last click sets the
    // setting, writes "1" to the store and copies row 1's data, Lucida Console at position 2.
    EXPECT_EQ(tab.zafarbene(), std::vector<int>{1});
    EXPECT_EQ(tab.t.ctx().nastavenia.nast_tlac_pismo, 1);
    EXPECT_EQ(tab.t.ctx().store().citaj(QStringLiteral("Tlač"), QStringLiteral("Písmo")), QStringLiteral("1"));
    const TlacPismo& p = tab.t.ctx().pismo;
    EXPECT_EQ(p.tlac_pismo_nazov, QStringLiteral("Lucida Console"));
    EXPECT_EQ(p.tlac_pismo_sirka_e, 82);
    EXPECT_EQ(p.tlac_pismo_hrubka_c, 300);
    EXPECT_EQ(p.tlac_pismo_index, 2);
    EXPECT_TRUE(tab.t.spravy.spravy().empty());
}

TEST(PrintFontTable, ListForTheSettingsWindowKeepsNamesAndFlags) {
    Tabulka tab({"Consolas"});
    // The flat list holds row r's name at 8 + r and its found flag at 16 + r. So z[17] is row 1's
    // flag, and z[22] is row 6's flag, where Consolas is found.
    const auto& z = tab.t.ctx().pismo.tlac_pismo_zoznam;
    EXPECT_EQ(z[9], QStringLiteral("Lucida Console"));
    EXPECT_EQ(z[12], QStringLiteral("Courier New"));
    EXPECT_EQ(z[14], QStringLiteral("Consolas"));
    EXPECT_EQ(z[17], QStringLiteral("Nie"));
    EXPECT_EQ(z[22], QStringLiteral("Ano"));
}

TEST(PrintFontTable, StoredRowOutsideTheTableCountsAsTheDefault) {
    // Rows 0, 7 and -3 lie outside the table, and each falls back to row 4. The setting is
    // assigned before the grid is filled so that start_pismo reads it.
    for (int16_t ulozene : {int16_t(0), int16_t(7), int16_t(-3)}) {
        TestContext t;
        pouzi_tlaciaren(t.ctx(), std::make_shared<FakeTlaciaren>(QStringLiteral("Laser"), kVsetkyFonty));
        t.ctx().nastavenia.nast_tlac_pismo = ulozene;
        Grid fg1;
        napln_tabulku_pisiem(t.ctx(), fg1);
        start_pismo(t.ctx(), fg1);
        EXPECT_EQ(t.ctx().pismo.tlac_pismo_nazov, QStringLiteral("Courier New")) << ulozene;
    }
}

}  // namespace
