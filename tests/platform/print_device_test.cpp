#include "platform/print_device.h"
#include "platform/print_fonts.h"
#include "platform/printers.h"

#include <cmath>
#include <optional>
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

// The page sizes of a PPD: Letter and A4, the A4 area with strips of 5 mm
// at the left, 15 at the right, 10 at the top and 20 at the bottom.
constexpr const char* kPpd = R"(*PPD-Adobe: "4.3"
*DefaultPageSize: A4
*OpenUI *PageSize/Media Size: PickOne
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595.28 841.89]>>setpagedevice"
*CloseUI: *PageSize
*DefaultImageableArea: A4
*?ImageableArea: "save /cvp {ceiling} bind def"
*ImageableArea Letter/US Letter: "18 36 594 756"
*ImageableArea A4/A4: "14.17 56.69 552.76 813.54"
*DefaultPaperDimension: A4
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595.28 841.89"
)";

// The A4 page of a PPD with the given *ImageableArea line's value.
QByteArray a4_s_plochou(const char* hodnota) {
    return QByteArray("*PPD-Adobe: \"4.3\"\n*ImageableArea A4/A4: ") + hodnota +
           "\n*PaperDimension A4/A4: \"595.28 841.89\"\n";
}

TEST(PrinterDescription, ThePrintableAreaOfAPpdsPage) {
    const QSizeF a4(210, 297);
    const PlochaPopisu plocha_a4{14.17, 56.69, 552.76, 813.54};
    struct Pripad {
        const char* meno;
        QByteArray ppd;
        const char* papier;
        QSizeF mm;
        std::optional<PlochaPopisu> plocha;
    };
    const Pripad pripady[] = {
        {"A4 among pages", kPpd, "A4", a4, plocha_a4},
        {"Letter among pages", kPpd, "Letter", {215.9, 279.4}, PlochaPopisu{18, 36, 594, 756}},
        {"the name in other letters", kPpd, "a4", a4, plocha_a4},
        {"no paper of that name or size", kPpd, "A3", {297, 420}, std::nullopt},
        {"no translation, CR LF, tabs",
         "*ImageableArea\tA4:\t\"14.17  56.69 552.76\t813.54\"\r\n*PaperDimension A4: \"595.28 841.89\"\r\n", "A4", a4,
         plocha_a4},
        {"the page found by its size",
         "*ImageableArea ISOA4/A4 210x297: \"14.17 56.69 552.76 813.54\"\n"
         "*PaperDimension ISOA4/A4 210x297: \"595.28 841.89\"\n",
         "A4", a4, plocha_a4},
        {"the first statement of a page counts",
         a4_s_plochou("\"14.17 56.69 552.76 813.54\"\n*ImageableArea A4/A4: \"0 0 595.28 841.89\""), "A4", a4,
         plocha_a4},
        {"three numbers", a4_s_plochou("\"14.17 56.69 552.76\""), "A4", a4, std::nullopt},
        {"a word for a number", a4_s_plochou("\"14.17 56.69 fifteen 813.54\""), "A4", a4, std::nullopt},
        {"a value going on to the next line", a4_s_plochou("\"14.17 56.69\n552.76 813.54\""), "A4", a4, std::nullopt},
        {"unquoted", a4_s_plochou("14.17 56.69 552.76 813.54"), "A4", a4, std::nullopt},
        {"edges the wrong way round", a4_s_plochou("\"552.76 56.69 14.17 813.54\""), "A4", a4, std::nullopt},
        {"beyond the sheet", a4_s_plochou("\"14.17 56.69 552.76 900\""), "A4", a4, std::nullopt},
        {"below the sheet's corner", a4_s_plochou("\"-3 56.69 552.76 813.54\""), "A4", a4, std::nullopt},
        {"not finite", a4_s_plochou("\"14.17 56.69 inf 813.54\""), "A4", a4, std::nullopt},
        // The page of the job's name is the one printed on: written badly,
        // no page of the same size stands in for it.
        {"the named page written badly",
         a4_s_plochou("\"14.17 56.69 552.76\"\n*ImageableArea A4.Full/A4: \"0 0 595.28 841.89\"\n"
                      "*PaperDimension A4.Full/A4: \"595.28 841.89\""),
         "A4", a4, std::nullopt},
        {"a keyword that only begins alike", "*ImageableAreaA4: \"1 2 3 4\"\n*PaperDimensionA4: \"595.28 841.89\"\n",
         "A4", a4, std::nullopt},
        {"an empty text", "", "A4", a4, std::nullopt},
    };
    for (const Pripad& c : pripady) {
        const std::optional<PlochaPopisu> p = plocha_z_ppd(c.ppd, QString::fromLatin1(c.papier), c.mm);
        ASSERT_EQ(p.has_value(), c.plocha.has_value()) << c.meno;
        if (p) {
            EXPECT_EQ(*p, *c.plocha) << c.meno << ": " << p->vlavo << " " << p->dole << " " << p->vpravo << " "
                                     << p->hore;
        }
    }
}

TEST(PrinterDescription, ThePrintableAreaOfMediaMarginsInHundredthsOfAMillimetre) {
    struct Pripad {
        const char* meno;
        int sirka, dlzka, vlavo, dole, vpravo, hore;
        std::optional<PlochaPopisu> plocha;
    };
    const double k = 72 / 2540.0;
    const Pripad pripady[] = {
        {"A4, 5 / 20 / 15 / 10 mm", 21000, 29700, 500, 2000, 1500, 1000,
         PlochaPopisu{500 * k, 2000 * k, 19500 * k, 28700 * k}},
        {"borderless", 21000, 29700, 0, 0, 0, 0, PlochaPopisu{0, 0, 21000 * k, 29700 * k}},
        // The area reaches the sheet's right edge: on it, not past it.
        {"no strip at the right", 21000, 29700, 499, 2000, 0, 1000,
         PlochaPopisu{499 * k, 2000 * k, 21000 * k, 28700 * k}},
        {"a negative strip", 21000, 29700, -1, 2000, 1500, 1000, std::nullopt},
        {"strips as wide as the sheet", 21000, 29700, 10500, 2000, 10500, 1000, std::nullopt},
        {"strips as long as the sheet", 21000, 29700, 500, 15000, 1500, 14700, std::nullopt},
        {"no sheet", 0, 0, 0, 0, 0, 0, std::nullopt},
    };
    for (const Pripad& c : pripady) {
        const auto p = plocha_z_okrajov(c.sirka, c.dlzka, c.vlavo, c.dole, c.vpravo, c.hore);
        ASSERT_EQ(p.has_value(), c.plocha.has_value()) << c.meno;
        if (p) {
            EXPECT_DOUBLE_EQ(p->vlavo, c.plocha->vlavo) << c.meno;
            EXPECT_DOUBLE_EQ(p->dole, c.plocha->dole) << c.meno;
            EXPECT_DOUBLE_EQ(p->vpravo, c.plocha->vpravo) << c.meno;
            EXPECT_DOUBLE_EQ(p->hore, c.plocha->hore) << c.meno;
        }
    }
}

TEST(PrinterDescription, TheDevicesAreaIsTheWholePixelsWithinTheDescribedOne) {
    // A4 as the print system's page gives it (595 by 842 whole points), at
    // several resolutions, with the strips of two printers' descriptions
    // and one whose edges fall on pixel borders at 300 dpi. The printable
    // pixels lie within the area measured from the PDF page's lower left
    // corner, and from the paper's pixels too (where a landscape page
    // turned onto the sheet counts from); a pixel more at any side would
    // not.
    const PlochaPopisu plochy[] = {
        {14.17, 56.69, 552.76, 813.54},  // 5 / 20 / 15 / 10 mm
        {34.02, 56.69, 552.76, 819.21},  // 12 / 20 / 15 / 8 mm
        {12, 24, 583.2, 818.4},          // 50, 100, 2430 and 3410 pixels at 300 dpi
    };
    for (const int dpi : {300, 360, 600, 720, 1200}) {
        const double k = dpi / 72.0;
        const QSize papier(static_cast<int>(std::lround(595 * k)), static_cast<int>(std::lround(842 * k)));
        for (const PlochaPopisu& p : plochy) {
            const Geometria g = geometria_z_plochy(papier, dpi, p);
            const std::string meno = std::to_string(dpi) + " dpi, left " + std::to_string(p.vlavo);
            EXPECT_EQ(g.papier, papier) << meno;
            EXPECT_EQ(g.dpi_x, dpi);
            EXPECT_EQ(g.dpi_y, dpi);
            const double l = g.posun.x(), h = g.posun.y();
            const double r = l + g.tlacitelne.width(), d = h + g.tlacitelne.height();
            // Points from the page's left edge, and from its lower edge:
            // of 842 points, and of the paper's pixels.
            const double vysky[] = {842 * k, static_cast<double>(papier.height())};
            for (const double vyska : vysky) {
                EXPECT_LE((vyska - h) / k, p.hore + 1e-9) << meno;
                EXPECT_GE((vyska - d) / k, p.dole - 1e-9) << meno;
            }
            EXPECT_GE(l / k, p.vlavo - 1e-9) << meno;
            EXPECT_LE(r / k, p.vpravo + 1e-9) << meno;
            // A pixel more would reach out.
            EXPECT_LT((l - 1) / k, p.vlavo) << meno;
            EXPECT_GT((r + 1) / k, p.vpravo) << meno;
            EXPECT_GT((std::max(vysky[0], vysky[1]) - h + 1) / k, p.hore) << meno;
            EXPECT_LT((std::min(vysky[0], vysky[1]) - d - 1) / k, p.dole) << meno;
        }
    }
    // The 5 mm strip at 1200 dpi: Qt's whole points gave it 233 pixels
    // (4.93 mm), the description 236.17; the upper one 467 for 474.33.
    const Geometria g = geometria_z_plochy({9917, 14033}, 1200, plochy[0]);
    EXPECT_EQ(g.posun, QPoint(237, 475));
    EXPECT_EQ(g.posun.x() + g.tlacitelne.width(), 9212);
    EXPECT_EQ(g.posun.y() + g.tlacitelne.height(), 13088);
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
