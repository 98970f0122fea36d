#include "platform/cp1250.h"
#include "platform/runtime.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

using namespace rt;

TEST(Runtime, ValTakesTheNumberAtTheStart) {
    struct { const char* text; double v; } pripady[] = {
        {"1   2", 12}, {"12,5", 12}, {"", 0}, {"abc", 0}, {"  -3.5x", -3.5}, {"1.2.3", 1.2},
        {"1e2", 100}, {"&HFF", 255}, {"&O17", 15}, {"+7", 7}, {"\t4\n2", 42}, {"12/3", 12}, {".5", 0.5},
    };
    for (const auto& p : pripady) EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(p.text)), p.v) << p.text;
}

// The quick reading of plain decimal numbers gives the general parse's value
// to the last bit: for the texts it reads itself (signs, zeros, points, the longest
// digit runs) and for those it hands to the general parse (blanks, commas, exponents,
// prefixes, digits of other scripts, runs too long to be exact).
TEST(Runtime, QuickValOfPlainNumbersEqualsVal) {
    const char* const texty[] = {
        "", "0", "-0", "+0", "7", "+7", "-7", "007", "-007", "0.0", "-0.0", "3.0", "-2.0", "0.1", "0.3", "-0.7",
        "1.5", "2.5", "-2.5", "12345.7", "9999", "10000", "99999999", "123456789012345", "-123456789012345",
        "999999999999999", "99999999999999.9", "9.99999999999999", "0.00000000000001", "1.23456789012345",
        "1234567890123456", "9007199254740993", "0.000000000000001", "12345678901234567890", "1.", ".5", "-.5",
        "+.5", "1..2", "1.2.3", "12,5", " 12", "12 ", "1 2", "\t12", "12\n", "1e3", "1E3", "1D2", "1e", "1e400",
        "&H10", "&HFFFF", "&O7", "-", "+", ".", "+-1", "--1", "-+1", "celá", "12a", "12/3", "1/2", "１２", "٣",
        "0x10", "-1e-3", "123456789012345678901234567890",
    };
    for (const char* t : texty) {
        const QString text = QString::fromUtf8(t);
        EXPECT_EQ(std::bit_cast<uint64_t>(Val(text)), std::bit_cast<uint64_t>(Val_uplne(text))) << t;
    }
    // Digit runs of every length up to 17 with the point anywhere, and a sign.
    std::mt19937 nahoda(67);
    for (int i = 0; i < 20000; ++i) {
        const int cislic = 1 + static_cast<int>(nahoda() % 17);
        QString text;
        if (nahoda() % 3 == 0) text += nahoda() % 2 ? u'-' : u'+';
        const int bodka = static_cast<int>(nahoda() % static_cast<unsigned>(cislic + 1));
        for (int c = 0; c < cislic; ++c) {
            if (c == bodka && c > 0) text += u'.';
            text += QChar(u'0' + static_cast<char16_t>(nahoda() % 10));
        }
        ASSERT_EQ(std::bit_cast<uint64_t>(Val(text)), std::bit_cast<uint64_t>(Val_uplne(text))) << text.toStdString();
    }
}

TEST(Runtime, HexAndOctalBeyondSixtyFourBitsGrowWithoutWrapping) {
    // Digits past the 64-bit range (a damaged field of a file) go on in
    // floating point; a long run ends as infinity, never as a wrapped value.
    struct { QString text; double v; } pripady[] = {
        {QStringLiteral("&H7FFFFFFFFFFFFFFF"), 9223372036854775807.0},
        {QStringLiteral("&H10000000000000000"), 18446744073709551616.0},
        {QStringLiteral("&HFFFFFFFFFFFFFFFFFF"), 4722366482869645213696.0},
        {QStringLiteral("&O2000000000000000000000"), 18446744073709551616.0},
        {QStringLiteral("&H1") + QString(300, u'0'), std::numeric_limits<double>::infinity()},
        {QStringLiteral("&O7") + QString(400, u'7'), std::numeric_limits<double>::infinity()},
    };
    for (const auto& p : pripady) EXPECT_EQ(Val(p.text), p.v) << p.text.left(30).toStdString();
    // Taken as a whole number, such a value is the run time's overflow.
    try {
        CInt(Val(QStringLiteral("&H10000000000000000")));
        ADD_FAILURE() << "no overflow";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.cislo(), 6);
    }
}

TEST(Runtime, NumbersWrittenReadBackFiniteAndTheSame) {
    // A number goes into a file as its CStr text and comes back through Val.
    // At the edges of the double range 15 digits would round up past the
    // largest double (and read back as infinity) or give another value next
    // to the smallest normal one: such values are written with the digits
    // that give them back; every other value keeps its 15 digits.
    const double max = std::numeric_limits<double>::max();
    const double min = std::numeric_limits<double>::min();
    const double sub = std::numeric_limits<double>::denorm_min();
    struct { const char* text; const char* zapisane; } pripady[] = {
        {"1.7976931348623157e308", "1.7976931348623157e+308"},
        {"-1.7976931348623157E+308", "-1.7976931348623157e+308"},
        {"1.7976931348623157D308", "1.7976931348623157e+308"},
        {"-1.7976931348623157d308", "-1.7976931348623157e+308"},
        {"1.797693134862315e308", "1.797693134862315e+308"},
        {"1.79769313486231e308", "1.79769313486231e+308"},
        {"1e308", "1e+308"},
        {"1.0000000000000002e-307", "1e-307"},
        {"0.30000000000000004", "0.3"},
        {"2.2250738585072014e-308", "2.2250738585072014e-308"},
        {"-2.2250738585072014D-308", "-2.2250738585072014e-308"},
        {"4.9406564584124654e-324", "4.94065645841247e-324"},
        {"-4.9406564584124654e-324", "-4.94065645841247e-324"},
        {"1e-320", "9.99988867182683e-321"},
        {"1.5D3", "1500"},
        {"123456789012345678", "1.23456789012346e+17"},
        {"0.1", "0.1"},
        {"&HFFFFFFFFFFFFFFFFFFFF", "1.20892581961463e+24"},
        {"&H7FFFFFFFFFFFFFFF", "9.22337203685478e+18"},
        {"&O7777777777777777777777777", "3.77789318629572e+22"},
    };
    for (const auto& p : pripady) {
        const double v = Val(QString::fromUtf8(p.text));
        const QString s = CStr(v);
        EXPECT_EQ(s, QString::fromUtf8(p.zapisane)) << p.text;
        const double w = Val(s);
        EXPECT_TRUE(std::isfinite(w)) << p.text;
        // What was written reads back as the same text, and the values at the
        // edge as the very same value.
        EXPECT_EQ(CStr(w), s) << p.text;
    }
    for (double v : {max, -max, std::nextafter(max, 0.0), -std::nextafter(max, 0.0), min, -min, sub, -sub,
                     std::nextafter(min, 0.0), 3 * sub})
        EXPECT_EQ(Val(CStr(v)), v) << CStr(v).toStdString();
}

TEST(Runtime, RoundingIsHalfToEven) {
    EXPECT_EQ(CInt(10.5), 10);
    EXPECT_EQ(CInt(11.5), 12);
    EXPECT_EQ(CInt(-2.5), -2);
    EXPECT_EQ(CLng(2.5), 2);
    EXPECT_DOUBLE_EQ(Round(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(zaokruhli_parne(0.5), 0);
}

TEST(Runtime, ConversionErrorsCarryTheRunTimeNumbers) {
    auto cislo = [](auto f) {
        try { f(); } catch (const RuntimeError& e) { return e.cislo(); }
        return 0;
    };
    EXPECT_EQ(cislo([] { CInt(40000.0); }), 6);
    EXPECT_EQ(cislo([] { CInt(-32769.0); }), 6);
    EXPECT_EQ(cislo([] { CLng(3e9); }), 6);
    EXPECT_EQ(cislo([] { CInt(QStringLiteral("abc")); }), 13);
    EXPECT_EQ(cislo([] { CInt(QString()); }), 13);
    EXPECT_EQ(cislo([] { CBool(QStringLiteral("áno")); }), 13);
    EXPECT_EQ(cislo([] { Mid(QStringLiteral("abc"), 0); }), 5);
    EXPECT_EQ(CInt(QStringLiteral(" 12 ")), 12);
    EXPECT_EQ(CInt(QStringLiteral("True")), -1);
    EXPECT_TRUE(CBool(QStringLiteral("-1")));
    EXPECT_FALSE(CBool(QStringLiteral("false")));
}

TEST(Runtime, StringHelpers) {
    EXPECT_EQ(Mid(QStringLiteral("abcdef"), 2, 3), QStringLiteral("bcd"));
    EXPECT_EQ(Mid(QStringLiteral("abc"), 5), QString());
    EXPECT_EQ(InStr(QStringLiteral("a|b|c"), QStringLiteral("|")), 2);
    EXPECT_EQ(InStr(3, QStringLiteral("a|b|c"), QStringLiteral("|")), 4);
    EXPECT_EQ(InStr(QStringLiteral("abc"), QStringLiteral("x")), 0);
    EXPECT_EQ(Trim(QStringLiteral("  a b\t ")), QStringLiteral("a b\t"));
    EXPECT_EQ(UCase(QStringLiteral("ľubochňa")), QStringLiteral("ĽUBOCHŇA"));
    EXPECT_EQ(UCase(QStringLiteral("Weiß")), QStringLiteral("WEIß"));  // letter by letter: the length stays
    EXPECT_EQ(LCase(QStringLiteral("ĽUBOCHŇA")), QStringLiteral("ľubochňa"));
    EXPECT_EQ(Str(5), QStringLiteral(" 5"));
    EXPECT_EQ(Str(-5), QStringLiteral("-5"));
    EXPECT_EQ(CStr(1.5), QStringLiteral("1.5"));
    EXPECT_EQ(Hex(255), QStringLiteral("FF"));
    EXPECT_EQ(Asc(QStringLiteral("č")), 0xE8);
    EXPECT_EQ(Chr(0x8A), QStringLiteral("Š"));
}

TEST(Runtime, GroupedNumberPatterns) {
    struct { double v; const char* vzor; const char* vysledok; } pripady[] = {
        // Both blanks stand also with no digit to their left.
        {0, "#### ## #0", "  0"},
        {5, "#### ## #0", "  5"},
        {25, "#### ## #0", "  25"},
        {123, "#### ## #0", " 1 23"},
        {0, "#### ## ##", "  "},
        {7, "#### ## ##", "  7"},
        {1234567, "#### ## ##", "123 45 67"},
        {12345, "#### ## #0", "1 23 45"},
        {1234567890, "#### ## #0", "123456 78 90"},
        {-12345, "#### ## #0", "-1 23 45"},
        {-25, "#### ## #0", "-  25"},
        {12345, "#### ## #0 m2", "1 23 45 m2"},
        {1234.5, "0.00", "1234.50"},
        {2.5, "0", "3"},
        {7, "00", "07"},
        // Halves as written in decimal, not as the nearest binary fraction.
        {0.285, "##0.00", "0.29"},
        {1.005, "#0.00", "1.01"},
        {-1.005, "#0.00", "-1.01"},
        {1234.5675, "###0.000", "1234.568"},
        {0.284999, "##0.00", "0.28"},
        // Whole numbers: up to 15 digits as they are, more rounded to 15
        // significant digits first.
        {999999999999999, "0", "999999999999999"},
        {12345678901234, "0.0", "12345678901234.0"},
        {1234567890123456, "0", "1234567890123460"},
        {-99999999999999.5, "0", "-100000000000000"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(Format(p.v, QString::fromUtf8(p.vzor)), QString::fromUtf8(p.vysledok)) << p.v << " " << p.vzor;
}

TEST(Runtime, PatternsTakeValuesTooLargeToRoundAndValuesWithoutDigits) {
    // Shifted by its decimals, 1e308 is no longer finite: it is written with
    // every digit of its integer part and zero decimals.
    const QString velke = Format(1e308, QStringLiteral("0.00"));
    EXPECT_TRUE(velke.startsWith(QStringLiteral("1000000000000000010979"))) << velke.left(30).toStdString();
    EXPECT_TRUE(velke.endsWith(QStringLiteral("6.00"))) << velke.right(10).toStdString();
    EXPECT_EQ(velke.size(), 309 + 3);
    EXPECT_EQ(Format(-1e308, QStringLiteral("#.##")).left(3), QStringLiteral("-10"));
    // Infinity and an undefined value have no digits: their text as CStr gives it.
    const double inf = std::numeric_limits<double>::infinity();
    for (const char* vzor : {"0.00", "#### ## #0", "#.##", ""}) {
        EXPECT_EQ(Format(inf, QString::fromUtf8(vzor)), CStr(inf)) << vzor;
        EXPECT_EQ(Format(-inf, QString::fromUtf8(vzor)), CStr(-inf)) << vzor;
        EXPECT_EQ(Format(std::nan(""), QString::fromUtf8(vzor)), CStr(std::nan(""))) << vzor;
    }
}

TEST(Cp1250, EveryByteRoundTripsAndDiacriticsMap) {
    QByteArray vsetky;
    for (int i = 0; i < 256; ++i) vsetky.append(static_cast<char>(i));
    EXPECT_EQ(cp1250::koduj(cp1250::dekoduj(vsetky)), vsetky);
    EXPECT_EQ(cp1250::dekoduj(QByteArray("\x8a\x9d\xbc\xe8")), QStringLiteral("ŠťĽč"));
    EXPECT_EQ(cp1250::koduj(QStringLiteral("€ž")), QByteArray("\x80\x9e"));
    EXPECT_EQ(cp1250::koduj(QStringLiteral("Ω")), QByteArray("?"));
}

TEST(Cp1250, CharactersBesideTheCodePageBecomeQuestionMarks) {
    // Neighbours of the code page's characters in the same blocks of UTF-16,
    // and characters far from them.
    const char16_t mimo[] = {0x0080, 0x00A1, 0x00C3, 0x0100, 0x017F, 0x02C6, 0x02DA, 0x2000, 0x20AD, 0x2121,
                             0x2123, 0x2200, 0x03A9, 0xD800, 0xFFFF};
    for (char16_t u : mimo) EXPECT_EQ(cp1250::kod(QChar(u)), '?') << std::hex << int(u);
    QString s;
    for (int i = 0; i < 256; ++i) s.append(cp1250::znak(static_cast<unsigned char>(i)));
    for (int i = 0; i < 256; ++i) EXPECT_EQ(cp1250::kod(s[i]), i);
}
