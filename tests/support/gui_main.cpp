// Tests of drawn pages run with a QGuiApplication (fonts) on the offscreen
// platform, without widgets.
#include <QGuiApplication>
#include "support/priecinok_programu.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    vlastny_priecinok_programu();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
