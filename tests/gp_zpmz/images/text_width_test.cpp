#include "gp_zpmz/field_gauge.h"

#include <gtest/gtest.h>

namespace {

// The printed width comes from the font, not from a screen: it grows with
// the text and the size in proportion, and bold Latin-2 letters are measured.
TEST(TextWidth, PrintFontScalesWithSizeAndText) {
    const QString t = QStringLiteral("Banskobystrický kraj");
    const double w8 = gp::sirka_textu_tlac(t, 8);
    const double w9 = gp::sirka_textu_tlac(t, 9);
    EXPECT_GT(w8, 1000);
    EXPECT_LT(w9, 3000);
    EXPECT_NEAR(w9 / w8, 9.0 / 8.0, 0.01);
    EXPECT_NEAR(gp::sirka_textu_tlac(t + t, 9), 2 * w9, 2);
    EXPECT_EQ(gp::sirka_textu_tlac("", 9), 0);
    EXPECT_GT(gp::sirka_textu_tlac(QStringLiteral("Š"), 9), gp::sirka_textu_tlac(QStringLiteral("i"), 9));
}

// A 9-point bold serif "M" is about 0.94 em wide: 9 * 20 * 0.94 units.
TEST(TextWidth, NineteenMsFillTheMunicipalityBox) {
    const gp::Meranie m = gp::percenta(QString(19, u'M'), 9, 38, gp::merac_tlace());
    EXPECT_GT(m.sirka, 3000);
    EXPECT_LT(m.sirka, 3500);
}

}  // namespace
