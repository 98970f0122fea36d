// The protocol's header as the editing window fills and writes it.

#include "protocol/protocol_header.h"

#include <gtest/gtest.h>

// Prints QString values quoted in gtest failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {
// A fixed current date is passed to polia_hlavicky so that the expected year fallbacks do not
// depend on the real clock.
const QDate kDnes(2026, 12, 12);
}  // namespace

// When the protocol's item and year are 0, both are split from the ZPMZ item text "item/year". A
// missing item gives an empty item, and a missing year uses kDnes's year. Nonzero protocol values
// win over the ZPMZ text.
TEST(ProtocolHeader, ItemAndYearComeFromTheProtocolOrTheZpmzItem) {
    const struct {
        int16_t polozka;
        int16_t rok;
        const char* polozka_vp;  // item 46 of the ZPMZ table
        const char* teraz;       // what the item field shows already
        const char* text1;
        const char* text2;
    } pripady[] = {
        {0, 0, "12/2011", "", "12", "2011"},
        {0, 0, "/2011", "", "", "2011"},
        {0, 0, "2011", "", "", "2026"},
        {0, 0, "", "", "", "2026"},
        {0, 0, "abc/20x", "", "", "20"},
        {0, 0, "99999/2011", "", "", "2011"},
        {7, 2020, "12/2011", "", "7", "2020"},
        // A reopened window keeps the number typed; the item is not asked.
        {0, 0, "12/2011", "3", "3", "2026"},
    };
    // Item "99999" is dropped because it is out of the int16 range, matching cislo_polozky
    // returning 0 for it. In the last case, text already in the item field is kept and the year
    // then comes from kDnes rather than from the ZPMZ text.
    for (const auto& p : pripady) {
        Statement v;
        v.vp_polozka = p.polozka;
        v.vp_rok = p.rok;
        v.gp_tabulka[gp_zpmz_polozka_vp] = p.polozka_vp;
        const vp::PoliaHlavicky h = vp::polia_hlavicky(v, p.teraz, kDnes);
        EXPECT_EQ(h.polozka, p.text1) << p.polozka_vp;
        EXPECT_EQ(h.rok, p.text2) << p.polozka_vp;
    }
}

// While the protocol fields are empty, the texts and the date come from the plan table and both
// scales default to 3. Once the protocol fields are set they take over, except that a legal-state
// scale of 6 is not shown and 3 appears instead.
TEST(ProtocolHeader, TextsScalesAndDateTakeDefaultsOnlyWhenUnset) {
    Statement v;
    v.gp_tabulka[gp_cislo_planu] = QStringLiteral("12/2026");
    v.gp_tabulka[gp_vyhotovil] = QStringLiteral("Ing. Novák");
    v.gp_tabulka[gp_zpmz_cislo] = QStringLiteral("345");
    v.gp_tabulka[gp_vyhotovil_datum] = QStringLiteral("1.2.2026");
    vp::PoliaHlavicky h = vp::polia_hlavicky(v, {}, kDnes);
    EXPECT_EQ(h.cislo_gp, "12/2026");
    EXPECT_EQ(h.vypocital, "Ing. Novák");
    EXPECT_EQ(h.cislo_zpmz, "345");
    EXPECT_EQ(h.datum, "1.2.2026");
    EXPECT_EQ(h.mierka_kn, 3);
    EXPECT_EQ(h.mierka_ps, 3);

    v.vp_cislo_gp = QStringLiteral("8/2025");
    v.vp_vypocital = QStringLiteral("Ing. Horák");
    v.vp_cislo_zpmz = QStringLiteral("12");
    v.vp_datum = QStringLiteral("3.4.2025");
    v.vp_mierka_kn = 1;
    v.vp_mierka_ps = 6;
    h = vp::polia_hlavicky(v, {}, kDnes);
    EXPECT_EQ(h.cislo_gp, "8/2025");
    EXPECT_EQ(h.vypocital, "Ing. Horák");
    EXPECT_EQ(h.cislo_zpmz, "12");
    EXPECT_EQ(h.datum, "3.4.2025");
    EXPECT_EQ(h.mierka_kn, 1);
    EXPECT_EQ(h.mierka_ps, 3);
}

TEST(ProtocolHeader, FieldsWriteTheirValuesAndFlagOnlyAChange) {
    const struct {
        const char* text;
        int16_t cislo;
    } cisla[] = {{"12", 12}, {"12.5", 12}, {"13.5", 14}, {"", 0}, {"32767", 32767}, {"99999", 0}, {"abc", 0}};
    // Halves round to even ("12.5" gives 12, "13.5" gives 14). Empty text, non-numeric text and
    // values above the int16 maximum give 0, while 32767 itself is kept.
    for (const auto& c : cisla) EXPECT_EQ(vp::cislo_polozky(c.text), c.cislo) << c.text;

    Statement v;
    // Writing the value already held, an empty text or a zero scale, leaves vykaz_zmeneny false;
    // only a real change sets it.
    vp::zmen_text(v, &Statement::vp_cislo_gp, QString());
    vp::zmen_cislo(v, &Statement::vp_mierka_kn, 0);
    EXPECT_FALSE(v.vykaz_zmeneny);
    vp::zmen_text(v, &Statement::vp_cislo_gp, QStringLiteral("12/2026"));
    EXPECT_EQ(v.vp_cislo_gp, "12/2026");
    EXPECT_TRUE(v.vykaz_zmeneny);
    v.vykaz_zmeneny = false;
    vp::zmen_cislo(v, &Statement::vp_mierka_kn, 3);
    EXPECT_EQ(v.vp_mierka_kn, 3);
    EXPECT_TRUE(v.vykaz_zmeneny);
}
