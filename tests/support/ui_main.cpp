// Window tests run under the program's own application object on the
// offscreen platform, whose one screen is 1366 by 768 pixels: the smallest
// screen the windows are laid out for that is still common on laptops.
#include "platform/ui/aplikacia.h"

#include "support/priecinok_programu.h"

#include <gtest/gtest.h>
#include "tarvix_data_dir.h"

int main(int argc, char** argv) {
    QByteArray platforma = qgetenv("QT_QPA_PLATFORM");
    if (platforma.isEmpty() || platforma == "offscreen")
        platforma = QByteArrayLiteral("offscreen:configfile=" TARVIX_FIXTURES "/obrazovka_1366x768.json");
    qputenv("QT_QPA_PLATFORM", platforma);
    Aplikacia app(argc, argv);
    vlastny_priecinok_programu();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
