/*
 * Tests the field gauge and the calendar date helpers. percenta measures a text with a supplied
 * measurer and turns the width into a percentage and a colour against a limit. Widths are held in
 * a 16-bit range. nastav_kalendar sets a date from text or from a date, and raises runtime errors
 * on bad text. Measurers are stubbed with a fixed width so that each case controls its numbers
 * exactly.
 */
#include "gp_zpmz/calendar_date.h"
#include "gp_zpmz/field_gauge.h"
#include "platform/runtime.h"

#include <gtest/gtest.h>

namespace {

// A measurer that answers a fixed width for every text.
gp::MeracTextu pevna(double sirka) {
    return [sirka](const QString&, double) { return sirka; };
}

TEST(FieldGauge, PercentAndColourByWidthDivisorAndLimit) {
    struct Pripad {
        const char* text;
        double sirka, delitel;
        int limit;
        const char* panel;
        bool cervena;
    };
    // The width is rounded half to even and capped at 32767. It is then divided by the divisor
    // rounded to a whole number, and the fraction is dropped. For example, 2790 / 33 gives 84 and
    // 3333 / 34 gives 98. Red depends only on whether the rounded width exceeds the limit, not on
    // the percent.
    const Pripad pripady[] = {
        {"x", 2790, 33, 3350, "84 %", false},
        {"", 2790, 33, 3350, "0 %", false},      // an empty field is not measured
        {"x", 2020, 20.2, 2020, "101 %", false}, // 20.2 divides by 20
        {"x", 3333, 33.5, 3350, "98 %", false},  // 33.5 divides by 34
        {"x", 3333, 33, 3350, "101 %", false},
        {"x", 3800, 38, 3800, "100 %", false},   // exactly the limit stays black
        {"x", 3801, 38, 3800, "100 %", true},
        {"x", 2280, 23, 2260, "99 %", true},     // a region is red below 100 %
        {"x", 3800.4, 38, 3800, "100 %", false}, // the nearest whole unit
        {"x", 3800.5, 38, 3800, "100 %", false}, // half to even
        {"x", 3801.5, 38, 3800, "100 %", true},
        {"x", 1e9, 38, 3800, "862 %", true},     // counted as 32767
        {"x", 100, 0.4, 3800, "0 %", false},     // a divisor rounding to 0
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.text) + " " + std::to_string(p.sirka) + " / " + std::to_string(p.delitel));
        const gp::Meranie m = gp::percenta(QString::fromUtf8(p.text), 9, p.delitel, pevna(p.sirka));
        EXPECT_EQ(m.text, QString::fromUtf8(p.panel));
        EXPECT_EQ(gp::je_prilis_dlhy(m.sirka, p.limit), p.cervena);
        EXPECT_EQ(gp::farba_textu(m.sirka, p.limit), p.cervena ? QColor(Qt::red) : QColor(Qt::black));
    }
}

// Values are rounded half to even and clamped to 0..32767. For example, 32767.5 rounds to 32768
// and is capped. Infinity caps at 32767, and NaN or negative values give 0.
TEST(FieldGauge, WidthsHeldAsSixteenBits) {
    EXPECT_EQ(gp::sirka_16(32766.6), 32767);
    EXPECT_EQ(gp::sirka_16(32767.5), 32767);
    EXPECT_EQ(gp::sirka_16(1e12), 32767);
    EXPECT_EQ(gp::sirka_16(std::numeric_limits<double>::infinity()), 32767);
    EXPECT_EQ(gp::sirka_16(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(gp::sirka_16(-5), 0);
}

// Twenty characters read 100 % against 5 and 200 % against 10. The figure grows with the second
// argument and is never capped at 100.
TEST(FieldGauge, CharacterGaugeHasNoCeiling) {
    EXPECT_EQ(gp::percenta_znakov(QString(20, u'1'), 5), "100 %");
    EXPECT_EQ(gp::percenta_znakov(QString(20, u'1'), 10), "200 %");
    EXPECT_EQ(gp::percenta_znakov("", 10), "0 %");
}

// Only the first letter is raised, Latin-2 letters such as š included. Empty text stays empty, and
// trimming is left to the caller.
TEST(FieldGauge, FirstLetterUpperCaseAfterTrimming) {
    EXPECT_EQ(gp::velke_prve(rt::Trim("  nitra")), "Nitra");
    EXPECT_EQ(gp::velke_prve(rt::Trim("  šaľa ")), "Šaľa");
    EXPECT_EQ(gp::velke_prve(""), "");
}

// Leading blanks in the text are accepted, a QDate argument is used as given, and an invalid
// starting date still yields the requested day.
TEST(CalendarDate, PassesThroughTheStartYearSoNoDayIsImpossibleOnTheWay) {
    // Straight from 31 March, setting month 2 would give 31 February.
    EXPECT_EQ(gp::nastav_kalendar(QDate(2026, 3, 31), 1993, QString("15.2.2009")), QDate(2009, 2, 15));
    EXPECT_EQ(gp::nastav_kalendar(QDate(2026, 3, 31), 1993, QString(" 29.2.2024")), QDate(2024, 2, 29));
    EXPECT_EQ(gp::nastav_kalendar(QDate(2026, 12, 31), 1999, QDate(2026, 12, 12)), QDate(2026, 12, 12));
    EXPECT_EQ(gp::nastav_kalendar(QDate(), 1990, QString("1.1.1990")), QDate(1990, 1, 1));
}

// Out-of-range or non-numeric parts raise kChybaDatum. Fewer than three dot-separated parts raise
// the index error. A year too large for the conversion raises the overflow error. A case that
// throws nothing fails the test.
TEST(CalendarDate, RefusedStepsRaiseTheirErrors) {
    struct Pripad {
        const char* text;
        int chyba;
    };
    const Pripad pripady[] = {
        {"15.13.2009", gp::kChybaDatum}, {"29.2.2023", gp::kChybaDatum}, {"0.1.2009", gp::kChybaDatum},
        {"1.1.0", gp::kChybaDatum},      {"a.b.c", gp::kChybaDatum},     {"15.2", rt::kChybaIndex},
        {"", rt::kChybaIndex},           {"1.1.99999", rt::kChybaPretecenie},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        try {
            gp::nastav_kalendar(QDate(2026, 3, 31), 1993, QString::fromUtf8(p.text));
            ADD_FAILURE() << "no error";
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.cislo(), p.chyba);
        }
    }
}

// Day and month are written without leading zeros, in day.month.year order.
TEST(CalendarDate, ItemTextHasNoLeadingZeros) {
    EXPECT_EQ(gp::text_datumu(QDate(2026, 2, 5)), "5.2.2026");
    EXPECT_EQ(gp::text_datumu(QDate(2026, 12, 12)), "12.12.2026");
}

}  // namespace
