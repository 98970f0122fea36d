// Logic tests run without a QApplication, as the tools and benchmarks do.
#include "support/priecinok_programu.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    vlastny_priecinok_programu();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
