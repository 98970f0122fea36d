#include "platform/cp852.h"

#include <gtest/gtest.h>

TEST(Cp852, SlovakLettersAsciiAndTheLastByte) {
    // Every letter of the Slovak alphabet with a diacritic, lower then upper case.
    const QByteArray bajty(
        "\xA0\x84\x9F\xD4\x82\xA1\x92\x96\xE5\xA2\x93\xEA\xE7\x9C\xA3\xEC\xA7"
        "\xB5\x8E\xAC\xD2\x90\xD6\x91\x95\xD5\xE0\xE2\xE8\xE6\x9B\xE9\xED\xA6");
    EXPECT_EQ(cp852::dekoduj(bajty), QStringLiteral("áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ"));
    EXPECT_EQ(cp852::dekoduj(QByteArray("Nitra 12\r\n", 10)), QStringLiteral("Nitra 12\r\n"));
    EXPECT_EQ(cp852::znak(0x00), QChar(0));
    EXPECT_EQ(cp852::znak(0xFF), QChar(0x00A0));
    EXPECT_EQ(cp852::znak(0xB0), QChar(0x2591));
}
