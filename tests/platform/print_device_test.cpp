#include "platform/print_device.h"
#include "platform/print_fonts.h"

#include <gtest/gtest.h>

namespace {

LogFont arial(int32_t vyska) {
    LogFont lf;
    lf.lfFaceName = QStringLiteral("Arial");
    lf.lfHeight = vyska;
    lf.lfWeight = 400;
    return lf;
}

TEST(DeviceContext, SelectGivesBackThePreviousObjectOfTheSameKind) {
    RecordingDc dc;
    const HGdi font0 = dc.font();
    const HGdi pero0 = dc.pero();
    HGdi f = CreateFontIndirect(arial(-17));
    HGdi p = CreatePen(PS_DOT, 1, 255);
    EXPECT_EQ(dc.SelectObject(f), font0);
    EXPECT_EQ(dc.SelectObject(p), pero0);
    EXPECT_EQ(dc.font(), f);
    // A refused object ("0") selects nothing.
    EXPECT_EQ(dc.SelectObject(nullptr), nullptr);
    EXPECT_EQ(dc.font(), f);
    // Deleting the caller's handle leaves the selected font usable.
    DeleteObject(f);
    EXPECT_FALSE(f);
    ASSERT_TRUE(dc.font());
    EXPECT_EQ(dc.font()->font.lfHeight, -17);
    EXPECT_EQ(dc.SelectObject(font0)->font.lfHeight, -17);
}

struct FontPripad {
    const char* tvar;
    int32_t vyska, sirka, hrubka;
    bool prijaty;
};

TEST(DeviceContext, FontRecordsOutsideThePlatformsRangeAreRefused) {
    const FontPripad pripady[] = {
        {"Arial", -17, 0, 400, true},    {"Arial", 16384, 0, 0, true},   {"Arial", 0, 0, 1000, true},
        {"", -17, 0, 400, false},        {"  ", -17, 0, 400, false},     {"Arial", -20000, 0, 400, false},
        {"Arial", -17, -1, 400, false},  {"Arial", -17, 0, 1001, false}, {"Arial", -17, 0, -1, false},
    };
    for (const auto& p : pripady) {
        LogFont lf;
        lf.lfFaceName = QString::fromLatin1(p.tvar);
        lf.lfHeight = p.vyska;
        lf.lfWidth = p.sirka;
        lf.lfWeight = p.hrubka;
        EXPECT_EQ(CreateFontIndirect(lf) != nullptr, p.prijaty) << p.tvar << " " << p.vyska << " " << p.hrubka;
    }
}

TEST(DeviceContext, TextGoesThroughTheCodePage) {
    RecordingDc dc;
    dc.TextOut(1, 2, QStringLiteral("Žilina € → α"));
    ASSERT_EQ(dc.zaznam().size(), 1u);
    EXPECT_EQ(dc.zaznam()[0].text, QStringLiteral("Žilina € ? ?"));
    EXPECT_EQ(dc.GetTextExtentPoint32(QStringLiteral("→")), dc.GetTextExtentPoint32(QStringLiteral("?")));
}

TEST(DeviceContext, DocumentStepsInTheirOrder) {
    RecordingDc dc;
    EXPECT_LT(dc.StartPage(), 0);
    EXPECT_LT(dc.EndDoc(), 0);
    EXPECT_GT(dc.StartDoc(QStringLiteral("Tarvix")), 0);
    EXPECT_LT(dc.StartDoc(QStringLiteral("Tarvix")), 0);
    EXPECT_LT(dc.EndPage(), 0);
    EXPECT_GT(dc.StartPage(), 0);
    EXPECT_LT(dc.StartPage(), 0);
    EXPECT_GT(dc.EndPage(), 0);
    EXPECT_GT(dc.StartPage(), 0);
    // The end of the document ends its open page.
    EXPECT_GT(dc.EndDoc(), 0);
    EXPECT_EQ(dc.strany(), 2);
    EXPECT_FALSE(dc.v_dokumente());
    EXPECT_GT(dc.StartDoc(QStringLiteral("Znova")), 0);
    EXPECT_GT(dc.AbortDoc(), 0);
    EXPECT_FALSE(dc.v_dokumente());
}

TEST(DeviceContext, LinesMoveTheCurrentPosition) {
    RecordingDc dc;
    EXPECT_EQ(dc.MoveToEx(10, 20), QPoint(0, 0));
    dc.LineTo(30, 40);
    EXPECT_EQ(dc.MoveToEx(0, 0), QPoint(30, 40));
}

TEST(DeviceContext, CapabilitiesOfAPaper) {
    // A4 at 600 dpi with a strip of 100 pixels, and the same in landscape.
    const Geometria na_vysku = geometria_papiera({210, 297}, 600, 100, false);
    const Geometria na_sirku = geometria_papiera({210, 297}, 600, 100, true);
    RecordingDc a(na_vysku), b(na_sirku);
    EXPECT_EQ(a.GetDeviceCaps(Schopnost::PHYSICALWIDTH), 4961);
    EXPECT_EQ(a.GetDeviceCaps(Schopnost::PHYSICALHEIGHT), 7016);
    EXPECT_EQ(a.GetDeviceCaps(Schopnost::HORZRES), 4761);
    EXPECT_EQ(a.GetDeviceCaps(Schopnost::VERTRES), 6816);
    EXPECT_EQ(a.GetDeviceCaps(Schopnost::PHYSICALOFFSETY), 100);
    EXPECT_EQ(a.GetDeviceCaps(Schopnost::HORZSIZE), 202);
    EXPECT_EQ(b.GetDeviceCaps(Schopnost::PHYSICALWIDTH), 7016);
    EXPECT_EQ(b.GetDeviceCaps(Schopnost::VERTRES), 4761);
}

TEST(DeviceContext, ALandscapePageTakesTheSheetsStripsTurnedWithIt) {
    // The sheet upright: paper, printable area's corner, its size; the
    // landscape page's corner and size. The page turned anticlockwise: its
    // left strip is the sheet's bottom one, its top strip the sheet's left.
    struct Pripad {
        QSize papier;
        QPoint posun;
        QSize tlacitelne;
        QPoint posun_na_sirku;
    };
    const Pripad pripady[] = {
        // A4 at 600 dpi: 6.35 mm sides, 12.7 mm top and bottom, and the
        // other way round.
        {{4961, 7016}, {150, 300}, {4661, 6416}, {300, 150}},
        {{4961, 7016}, {300, 150}, {4361, 6716}, {150, 300}},
        // Every strip of its own width: left 100, top 200, right 300, bottom 400.
        {{4961, 7016}, {100, 200}, {4561, 6416}, {400, 100}},
    };
    for (const Pripad& c : pripady) {
        Geometria g;
        g.dpi_x = 600;
        g.dpi_y = 300;
        g.papier = c.papier;
        g.posun = c.posun;
        g.tlacitelne = c.tlacitelne;
        const Geometria l = otocena_na_sirku(g);
        EXPECT_EQ(l.papier, c.papier.transposed());
        EXPECT_EQ(l.tlacitelne, c.tlacitelne.transposed());
        EXPECT_EQ(l.posun, c.posun_na_sirku) << c.posun.x() << " " << c.posun.y();
        EXPECT_EQ(l.dpi_x, 300);
        EXPECT_EQ(l.dpi_y, 600);
        // The strips at the landscape page's right and bottom: the sheet's top and right.
        EXPECT_EQ(l.papier.width() - l.posun.x() - l.tlacitelne.width(), c.posun.y());
        EXPECT_EQ(l.papier.height() - l.posun.y() - l.tlacitelne.height(),
                  c.papier.width() - c.posun.x() - c.tlacitelne.width());
    }
}

TEST(PrintFonts, TheProgramsFacesMapToMetricCompatibleFamilies) {
    const std::pair<const char*, const char*> pripady[] = {
        {"Arial CE", "Liberation Sans"}, {"Arial", "Liberation Sans"},
        {"Times New Roman CE", "Liberation Serif"}, {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"}, {"Courier New CE", "Liberation Mono"},
        {"Tahoma", "DejaVu Sans"}, {"Symbol", "DejaVu Sans"}, {"Consolas", "Consolas"},
    };
    for (const auto& [tvar, rodina] : pripady)
        EXPECT_EQ(rodina_pisma(QString::fromLatin1(tvar)), QString::fromLatin1(rodina)) << tvar;
    // Only families that are installed are offered under the program's names.
    EXPECT_EQ(pisma_tlaciarne({QStringLiteral("Liberation Mono")}),
              (QStringList{"Courier New", "Courier New CE", "Liberation Mono"}));
    EXPECT_EQ(symbol_na_unicode(QStringLiteral("aDp1W")), QStringLiteral("αΔπ1Ω"));
}

}  // namespace
