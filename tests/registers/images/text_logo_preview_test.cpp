#include "registers/text_logo_profiles.h"
#include "shell/text_logo.h"

#include <gtest/gtest.h>

namespace {

// Every character 100 units wide, every line as high as the font's pixel
// size, so the layout can be followed by hand.
logo::Rozmer merac(const QString& text, const QFont& f) {
    return {100.0 * text.size(), static_cast<double>(f.pixelSize())};
}

LogoRiadky riadky_velkosti(const QString& body) {
    LogoRiadky r{};
    for (int i = 1; i <= 6; ++i) {
        r[i] = predvoleny_riadok_loga();
        r[i][2] = body;
    }
    return r;
}

TEST(TextLogoPreview, LinesAfterAnEmptyOneAreLaidOutToo) {
    // 10 points twice over is 400 units a line.
    const LogoRiadky r = riadky_velkosti("10");
    const logo::Nahlad n = logo::rozloz_nahlad({"AB", "", "  CDEF", "", "", ""}, r, &merac);
    ASSERT_EQ(n.riadky.size(), 2u);
    EXPECT_EQ(n.vyska, 800);
    EXPECT_FALSE(n.privysoke());
    // Gap (4000 - 800) / 3 = 1066; the blanks count for drawing, not centring.
    EXPECT_EQ(n.riadky[0].riadok, 1);
    EXPECT_EQ(n.riadky[0].y, 1066);
    EXPECT_EQ(n.riadky[0].x, 4010 - 100);
    EXPECT_EQ(n.riadky[1].riadok, 3);
    EXPECT_EQ(n.riadky[1].text, "  CDEF");
    EXPECT_EQ(n.riadky[1].x, 4010 - 200);
    EXPECT_EQ(n.riadky[1].y, 1066 + 1066 + 400);
    EXPECT_TRUE(logo::rozloz_nahlad({}, r, &merac).riadky.empty());
}

TEST(TextLogoPreview, TooHighLinesStartAboveTheBox) {
    // 30 points twice over: four lines of 1200 are 4800 units.
    const logo::Nahlad n = logo::rozloz_nahlad({"A", "B", "C", "D", "", ""}, riadky_velkosti("30"), &merac);
    EXPECT_TRUE(n.privysoke());
    EXPECT_EQ(n.riadky[0].y, -160);
    EXPECT_EQ(n.riadky[1].y, -160 - 160 + 1200);
}

TEST(TextLogoPreview, RowFontsFollowTheirAttributes) {
    auto r = logo::rozloz_riadok("Times New Roman CE;12;False;True;False;False;255;text;");
    const QFont f = logo::font_riadku(r, 1.0);
    EXPECT_EQ(f.pixelSize(), 240);
    EXPECT_TRUE(f.italic());
    EXPECT_FALSE(f.bold());
    EXPECT_EQ(logo::farba_riadku(r), QColor(255, 0, 0));
    EXPECT_EQ(logo::font_riadku(r, 2.0).pixelSize(), 480);
    EXPECT_EQ(logo::farba_riadku(predvoleny_riadok_loga()), QColor(0, 0, 128));
    // The measured width of a line at its nominal size, nearest unit.
    EXPECT_EQ(logo::sirka_riadku("abc", r, &merac), 300);
    EXPECT_EQ(logo::sirka_riadku("", r, &merac), 0);
}

TEST(TextLogoPreview, DrawnPictureIsTheBoxAtFifteenUnitsAPixel) {
    auto r = riadky_velkosti("12");
    const logo::Nahlad n = logo::rozloz_nahlad({"Geodet", "", "", "", "", ""}, r, &logo::zmeraj);
    const QImage obr = logo::nakresli_nahlad(n);
    EXPECT_EQ(obr.size(), QSize(533, 275));
    // Something dark blue is drawn near the middle, nothing at the corners.
    bool modre = false;
    for (int y = 0; y < obr.height() && !modre; ++y)
        for (int x = 200; x < 333 && !modre; ++x) modre = obr.pixelColor(x, y).blue() > obr.pixelColor(x, y).red() + 60;
    EXPECT_TRUE(modre);
    EXPECT_EQ(obr.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(obr.pixelColor(532, 274), QColor(Qt::white));
}

}  // namespace
