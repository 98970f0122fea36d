#include "gp_zpmz/north_arrow.h"

#include "support/control_image.h"

#include <gtest/gtest.h>

// Both arrows of a new statement: tip at the top, the GP head's black half on
// the right, the red "S" above the ZPMZ tip.
TEST(NorthArrow, PicturesOfANewStatement) {
    ImageDc obr_gp(QSize(gp::kRozmerSeverkyGp, gp::kRozmerSeverkyGp), 96);
    gp::kresli_severku_gp(obr_gp, 200);
    EXPECT_TRUE(zhoda_s_kontrolnym(obr_gp.obrazok(), QStringLiteral("severka_gp")));
    ImageDc zpmz(QSize(gp::kRozmerSeverkyZpmz, gp::kRozmerSeverkyZpmz), 96);
    gp::kresli_severku_zpmz(zpmz, gp::obrys_ulozenej_severky_zpmz(200), false);
    EXPECT_TRUE(zhoda_s_kontrolnym(zpmz.obrazok(), QStringLiteral("severka_zpmz")));
}
