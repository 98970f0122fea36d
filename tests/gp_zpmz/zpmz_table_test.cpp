/*
 * Tests the ZPMZ table model. nacitaj_polia_zpmz sets default items and reads items into PoliaZpmz
 * fields and calendar dates. citaj_datum parses dates, and zaciatocna_tlac_datumu sets the
 * starting state of the date switch. uloz_polia_zpmz writes the fields back and raises the changed
 * flag only when something differs. prevezmi_z_gp fills the fields from the GP table without
 * touching any items. A fixed "today" keeps the default dates stable.
 */
#include "gp_zpmz/calendar_date.h"
#include "gp_zpmz/zpmz_table.h"

#include "document/gp_items.h"

#include <gtest/gtest.h>

namespace {
// The fixed today's date, passed in place of the clock. Default dates come out as "12.12.2026".
const QDate kDnes(2026, 12, 12);
}  // namespace

// Filling an empty statement sets both print items to "0", the date to today, and the north arrow
// and scale to the values checked below.
TEST(ZpmzTable, FillSetsTheDefaultsOfTheTextPageItems) {
    Statement v;
    gp::PoliaZpmz p;
    gp::nacitaj_polia_zpmz(v, kDnes, p);
    EXPECT_EQ(v.gp_tabulka[gp_zpmz_tlac_datumu], QStringLiteral("0"));
    EXPECT_EQ(v.gp_tabulka[gp_zpmz_tlac_podpisu], QStringLiteral("0"));
    EXPECT_EQ(v.gp_tabulka[gp_zpmz_datum], QStringLiteral("12.12.2026"));
    EXPECT_EQ(v.gp_severka_zpmz, (Severka{0, 399, 2150, 1250}));
    EXPECT_EQ(v.gp_mierka_zpmz.mierka, QStringLiteral("500"));
    EXPECT_EQ(v.gp_mierka_zpmz.x, 2200);
    EXPECT_EQ(v.gp_mierka_zpmz.y, 1470);
    EXPECT_EQ(v.gp_mierka_zpmz.tlac, 0);

    // Items already set stay; the arrow and caption come from theirs.
    Statement w;
    w.gp_tabulka[gp_zpmz_tlac_datumu] = QStringLiteral("1");
    w.gp_tabulka[gp_zpmz_datum] = QStringLiteral("1.2.2020");
    w.gp_tabulka[gp_zpmz_severka_text] = QStringLiteral(" 1; 150; 1800; 900;;");
    w.gp_tabulka[gp_zpmz_mierka_text] = QStringLiteral("1000; 2000; 1300; 1;;");
    gp::nacitaj_polia_zpmz(w, kDnes, p);
    EXPECT_EQ(w.gp_tabulka[gp_zpmz_tlac_datumu], QStringLiteral("1"));
    EXPECT_EQ(w.gp_tabulka[gp_zpmz_datum], QStringLiteral("1.2.2020"));
    EXPECT_EQ(w.gp_severka_zpmz, (Severka{1, 150, 1800, 900}));
    EXPECT_EQ(w.gp_mierka_zpmz.mierka, QStringLiteral("1000"));
    EXPECT_EQ(w.gp_mierka_zpmz.tlac, 1);
}

TEST(ZpmzTable, FillKeepsDefaultsOfBlankAuthorAndNameItems) {
    Statement v;
    // Every item in the range holds its own number, so each field's value shows which item it was
    // read from.
    for (int i = gp::kPrvaPolozkaZpmz; i <= gp::kPoslednyTextZpmz; ++i) v.gp_tabulka[i] = QString::number(i);
    v.gp_tabulka[gp_zpmz_vyhotovitel1] = QStringLiteral("  ");
    v.gp_tabulka[gp_zpmz_ico] = QString();
    v.gp_tabulka[gp_zpmz_meral] = QStringLiteral(" ");
    v.gp_tabulka[gp_zpmz_meral_datum] = QStringLiteral("   ");
    v.gp_tabulka[gp_zpmz_pristroj] = QString();
    gp::PoliaZpmz p;
    p.pole(gp_zpmz_vyhotovitel1) = QStringLiteral("Geodet s.r.o.");
    p.pole(gp_zpmz_ico) = QStringLiteral("12345678");
    p.pole(gp_zpmz_meral) = QStringLiteral("Neznámy geodet");
    p.pole(gp_zpmz_pristroj) = QStringLiteral("Prístroj zo nastavení");
    p.kalendar_meral = kDnes;
    // The blank author line, IČO and surveyor name keep the values put in by the settings, and a
    // blank surveyor name means it is not added to the list. The instrument and the date text are
    // taken as they are, but a blank date leaves the calendar at its earlier value.
    const gp::NacitanieZpmz n = gp::nacitaj_polia_zpmz(v, kDnes, p);
    // Blank author lines and names leave what the settings put there; the
    // instrument and the other texts are taken also when empty or blank.
    EXPECT_EQ(p.pole(gp_zpmz_vyhotovitel1), QStringLiteral("Geodet s.r.o."));
    EXPECT_EQ(p.pole(gp_zpmz_vyhotovitel2), QStringLiteral("43"));
    EXPECT_EQ(p.pole(gp_zpmz_ico), QStringLiteral("12345678"));
    EXPECT_EQ(p.pole(gp_zpmz_meral), QStringLiteral("Neznámy geodet"));
    EXPECT_FALSE(n.meral_do_zoznamu);
    EXPECT_TRUE(n.overil_do_zoznamu);
    EXPECT_EQ(p.pole(gp_zpmz_aut_overil), QStringLiteral("41"));
    EXPECT_EQ(p.pole(gp_zpmz_pristroj), QString());
    EXPECT_EQ(p.pole(gp_zpmz_meral_datum), QStringLiteral("   "));
    EXPECT_EQ(p.kalendar_meral, kDnes);
    EXPECT_EQ(p.pole(gp_zpmz_cisla_pbpp), QStringLiteral("52"));
}

// Each part of the date is checked alone, and a refused part falls back to day 1, month 1 or year
// 1990. For example, "15.13.2020" gives 15 January 2020 and "31.2.2021" gives 1 February 2021. The
// item text itself is kept unchanged.
TEST(ZpmzTable, CalendarDatesOfTheItems) {
    struct Pripad {
        const char* text;
        QDate kalendar;
    };
    const Pripad pripady[] = {
        {"5.3.2024", QDate(2024, 3, 5)},
        {"15.13.2020", QDate(2020, 1, 15)},  // the month is refused, the day is taken
        {"31.2.2021", QDate(2021, 2, 1)},     // no 31 February: the day is refused
        {"10.6", QDate(1990, 6, 10)},         // no year part
        {"x", QDate(1990, 1, 1)},             // year 0 and month 0 refused, day 0 refused
        {"1.1.99999999999", QDate(1990, 1, 1)},
    };
    for (const auto& p : pripady) {
        Statement v;
        v.gp_tabulka[gp_zpmz_meral_datum] = QString::fromUtf8(p.text);
        v.gp_tabulka[gp_zpmz_aut_overil_datum] = QString::fromUtf8(p.text);
        gp::PoliaZpmz polia;
        gp::nacitaj_polia_zpmz(v, kDnes, polia);
        EXPECT_EQ(polia.pole(gp_zpmz_meral_datum), QString::fromUtf8(p.text));
        EXPECT_EQ(polia.kalendar_meral, p.kalendar) << p.text;
        EXPECT_EQ(polia.kalendar_overil, p.kalendar) << p.text;
    }
}

TEST(ZpmzTable, AssignmentDateReadsSeveralFormsAndSurvivesOpeningAndClosing) {
    struct Pripad {
        const char* text;
        QDate datum;
    };
    const Pripad pripady[] = {
        {"5.3.2024", QDate(2024, 3, 5)},    {"05.03.2024", QDate(2024, 3, 5)}, {"5. 3. 2024", QDate(2024, 3, 5)},
        {" 15.12.2023 ", QDate(2023, 12, 15)}, {"31.2.2024", QDate()},          {"zajtra", QDate()},
        {"", QDate()},
    };
    // Leading zeros, blanks after the dots and blanks around the text are all accepted. An
    // impossible day, words or an empty text give a null QDate.
    for (const auto& p : pripady) EXPECT_EQ(gp::citaj_datum(QString::fromUtf8(p.text)), p.datum) << p.text;

    // A stored date with the setting off: the switch starts ticked, so a
    // store without edits writes the same date back.
    Statement v;
    v.gp_tabulka[gp_zpmz_datum_pridelenia] = QStringLiteral("5.3.2024");
    gp::PoliaZpmz polia;
    polia.datum_pridelenia = kDnes;
    // With the setting 0, an item that holds a date still starts with the switch ticked, so
    // storing without edits writes "5.3.2024" back.
    polia.tlac_datumu_pridelenia = gp::zaciatocna_tlac_datumu(v, 0);
    gp::nacitaj_polia_zpmz(v, kDnes, polia);
    EXPECT_TRUE(polia.tlac_datumu_pridelenia);
    EXPECT_EQ(polia.datum_pridelenia, QDate(2024, 3, 5));
    gp::uloz_polia_zpmz(v, polia);
    EXPECT_EQ(v.gp_tabulka[gp_zpmz_datum_pridelenia], QStringLiteral("5.3.2024"));

    // Empty item: the setting decides; ticked stores the picker's date,
    // unticked leaves the item empty. Text that is no date leaves the picker.
    for (const int16_t nastavenie : {0, 1}) {
        Statement w;
        w.gp_tabulka[gp_zpmz_datum_pridelenia] = QStringLiteral("zajtra");
        gp::PoliaZpmz q;
        q.datum_pridelenia = kDnes;
        q.tlac_datumu_pridelenia = gp::zaciatocna_tlac_datumu(w, nastavenie);
        gp::nacitaj_polia_zpmz(w, kDnes, q);
        EXPECT_EQ(q.datum_pridelenia, kDnes);
        gp::uloz_polia_zpmz(w, q);
        // The text "zajtra" is not a date, so the picker keeps kDnes. The setting alone then
        // decides whether the item is stored as "12.12.2026" or left empty.
        EXPECT_EQ(w.gp_tabulka[gp_zpmz_datum_pridelenia], nastavenie ? QStringLiteral("12.12.2026") : QString());
    }
}

// Each field in the range is written to the item with the same number. The assignment date stays
// empty with the switch in its default state, and the office verifier is copied from the GP item.
TEST(ZpmzTable, StoreWritesItems31To54AndRaisesTheFlagOnlyOnAChange) {
    Statement v;
    v.gp_tabulka[gp_urad_overil] = QStringLiteral("Ing. Overovateľ");
    gp::PoliaZpmz p;
    for (int i = gp::kPrvaPolozkaZpmz; i <= gp::kPoslednyTextZpmz; ++i) p.pole(i) = QStringLiteral("t%1").arg(i);
    gp::uloz_polia_zpmz(v, p);
    for (int i = gp::kPrvaPolozkaZpmz; i <= gp::kPoslednyTextZpmz; ++i)
        EXPECT_EQ(v.gp_tabulka[i], QStringLiteral("t%1").arg(i));
    EXPECT_EQ(v.gp_tabulka[gp_zpmz_datum_pridelenia], QString());
    EXPECT_EQ(v.gp_tabulka[gp_zpmz_urad_overil], QStringLiteral("Ing. Overovateľ"));
    EXPECT_TRUE(v.vykaz_zmeneny);
    // A second store of the same fields changes no item, so the flag stays down.
    v.vykaz_zmeneny = false;
    gp::uloz_polia_zpmz(v, p);
    EXPECT_FALSE(v.vykaz_zmeneny);
}

TEST(ZpmzTable, TakeOverFromTheGpTable) {
    Statement v;
    const std::pair<int, const char*> gp_polozky[] = {
        {gp_kraj, "Nitriansky"},      {gp_okres, "Nitra"},       {gp_obec, "Lužianky"},
        {gp_nazov_ku, "Lužianky"},    {gp_mapovy_list1, "ML1"},  {gp_mapovy_list2, "ML2"},
        {gp_vyhotovil_datum, "15.13.2020"}, {gp_aut_overil_datum, "2.2.2022"}, {gp_oznacenie_hranic, "plotom"},
        {gp_cislo_planu, "12/2026"},  {gp_cislo_zpmz, "345"},    {gp_vyhotovil, "Meno"},
    };
    for (const auto& [i, t] : gp_polozky) v.gp_tabulka[i] = QString::fromUtf8(t);
    gp::PoliaZpmz p;
    p.pole(gp_zpmz_pristroj) = QStringLiteral("Prístroj");
    // The GP items go to the matching ZPMZ fields. The author's date "15.13.2020" becomes the
    // surveyor's date, and its calendar becomes 15 January 2020 because the month is refused. The
    // instrument field is kept, while the surveyor field ends up empty even though gp_vyhotovil
    // holds "Meno".
    gp::prevezmi_z_gp(v, p);
    const std::pair<int, const char*> ocakavane[] = {
        {gp_zpmz_kraj, "Nitriansky"},    {gp_zpmz_okres, "Nitra"},          {gp_zpmz_obec, "Lužianky"},
        {gp_zpmz_nazov_ku, "Lužianky"},  {gp_zpmz_mapovy_list1, "ML1"},     {gp_zpmz_mapovy_list2, "ML2"},
        {gp_zpmz_meral_datum, "15.13.2020"}, {gp_zpmz_aut_overil_datum, "2.2.2022"},
        {gp_zpmz_oznacenie_hranic, "plotom"}, {gp_zpmz_cislo_gp, "12/2026"}, {gp_zpmz_cislo, "345"},
        {gp_zpmz_pristroj, "Prístroj"},  {gp_zpmz_meral, ""},
    };
    for (const auto& [i, t] : ocakavane) EXPECT_EQ(p.pole(i), QString::fromUtf8(t)) << i;
    EXPECT_EQ(p.kalendar_meral, QDate(2020, 1, 15));
    EXPECT_EQ(p.kalendar_overil, QDate(2022, 2, 2));
    // The items change only when the window stores its fields.
    EXPECT_TRUE(v.gp_tabulka[gp_zpmz_kraj].isEmpty());
}
