/*
 * Checks the system printer list built over the Qt print system: the given PDF printer ends it, it
 * has a default, and each printer's device reports a positive resolution and width.
 */
#include "platform/ui/qt_printers.h"

#include <gtest/gtest.h>

namespace {

TEST(QtPrinters, ThePdfPrinterIsAlwaysListedAndADefaultExists) {
    auto pdf = std::make_shared<PdfTlaciaren>();
    NullDialogService dialogy;
    SystemovyZoznamTlaciarni zoznam(std::make_shared<QtTlacovySystem>(), pdf, dialogy);
    const auto t = zoznam.tlaciarne();
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.back(), pdf);
    int pdf_krat = 0;
    // A bool adds as 0 or 1, so this counts the printers named PDF; any second one fails the test.
    for (const auto& p : t) pdf_krat += p->nazov() == QLatin1String("PDF");
    EXPECT_EQ(pdf_krat, 1);
    ASSERT_NE(zoznam.predvolena(), nullptr);
    // Every printer gives a device whose capabilities can be read.
    for (const auto& p : t) {
        auto dc = p->vytvor_dc(NastavenieTlace{});
        ASSERT_NE(dc, nullptr) << p->nazov().toStdString();
        EXPECT_GT(dc->GetDeviceCaps(Schopnost::LOGPIXELSX), 0);
        EXPECT_GT(dc->GetDeviceCaps(Schopnost::HORZRES), 0);
    }
}

}  // namespace
