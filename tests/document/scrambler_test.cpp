/*
 * Tests the line scrambler: fixed lines descramble to known text, scripted random draws scramble
 * to fixed output, and lines that were never scrambled fail with error numbers. It also checks the
 * wrap of character codes, round trips of every code at every position, and that the byte-level
 * variants match the text ones. Draws come from a ScriptedRandomSource fed fixed values or from a
 * seeded RandomSource, so every expected string is deterministic.
 */
#include "document/scrambler.h"
#include "platform/cp1250.h"
#include "platform/runtime.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {
// Random values that draw the key "01234567" and every mask bit `bit`.
std::vector<double> kluc_a_maska(int bit) {
    // There are eight pairs, each a key draw followed by a mask draw, and 0.75 or 0.25 picks the
    // mask bit.
    std::vector<double> v;
    for (int i = 0; i < 8; ++i) {
        v.push_back((i + 0.5) / 16.0);
        v.push_back(bit ? 0.75 : 0.25);
    }
    return v;
}

// Returns the RuntimeError number of a failed descrambling, or 0 when the line descrambles.
int chyba(const QString& riadok) {
    try {
        odsifruj_riadok(riadok);
    } catch (const rt::RuntimeError& e) {
        return e.cislo();
    }
    return 0;
}
}  // namespace

TEST(Scrambler, KnownLines) {
    EXPECT_EQ(odsifruj_riadok(QStringLiteral("A1D20531FA147AF1FB027A913ABC")), QStringLiteral("#Poznamky"));
    ScriptedRandomSource nula(kluc_a_maska(0));
    // The 12 characters are 10 plus 2 per character, and the body pair 71 is 'A' (65) plus key
    // character '0' (48), which gives 113.
    EXPECT_EQ(zasifruj_riadok(QStringLiteral("A"), nula), QStringLiteral("007101234567"));
    ScriptedRandomSource jedna(kluc_a_maska(1));
    EXPECT_EQ(zasifruj_riadok(QStringLiteral("A"), jedna), QStringLiteral("FF7654321071"));
    // Lower-case hexadecimal descrambles as well.
    EXPECT_EQ(odsifruj_riadok(QStringLiteral("ff7654321071")), QStringLiteral("A"));
    RandomSource r(1);
    EXPECT_EQ(zasifruj_riadok(QString(), r), QString());
    EXPECT_EQ(odsifruj_riadok(QString()), QString());
}

TEST(Scrambler, FailuresOfLinesThatWereNotScrambled) {
    EXPECT_EQ(chyba(QStringLiteral("#Koniec")), 13);
    // Five characters are too short for any scrambled line, so the error is 5, not 13.
    EXPECT_EQ(chyba(QStringLiteral("00123")), 5);
    EXPECT_EQ(chyba(QStringLiteral("0071012345678")), 5);   // body of odd length
    EXPECT_EQ(chyba(QStringLiteral("00ZZ01234567")), 13);  // body pair not hexadecimal
}

TEST(Scrambler, WrapIsBy255) {
    // Key "00000000" (code 48), mask 0: 207 + 48 = 255 stays FF, 256 - 255 = 1.
    std::vector<double> v;
    for (int i = 0; i < 8; ++i) { v.push_back(0.01); v.push_back(0.25); }
    ScriptedRandomSource r(v);
    // The expected 00 and FE for codes 48 and 47 show that these positions subtract the key: 48 −
    // 48 = 0, and 47 − 48 = −1 wraps to 254.
    const QString s = zasifruj_riadok(QString(rt::Chr(207)) + rt::Chr(48) + rt::Chr(208) + rt::Chr(47), r);
    EXPECT_EQ(s, QStringLiteral("00FF0001FE") + QStringLiteral("00000000"));
}

TEST(Scrambler, EveryCodeRoundTripsAtEveryPosition) {
    RandomSource r(7);
    for (int kod = 1; kod <= 255; ++kod) {
        // Positions 0 to 8 reach one character past the eight key characters.
        for (int pozicia = 0; pozicia < 9; ++pozicia) {
            QString riadok(pozicia, u'x');
            riadok.append(rt::Chr(kod));
            const QString s = zasifruj_riadok(riadok, r);
            ASSERT_EQ(s.size(), 10 + 2 * riadok.size());
            ASSERT_EQ(odsifruj_riadok(s), riadok) << kod << " at " << pozicia;
        }
    }
}

TEST(Scrambler, SameLineScramblesDifferently) {
    // The source advances between the two calls, so both scramblings differ yet both descramble.
    RandomSource r(3);
    const QString riadok = QStringLiteral("1;45;0;;;;;;;;;;;;;;;");
    const QString a = zasifruj_riadok(riadok, r);
    const QString b = zasifruj_riadok(riadok, r);
    EXPECT_NE(a, b);
    EXPECT_EQ(odsifruj_riadok(a), riadok);
    EXPECT_EQ(odsifruj_riadok(b), riadok);
}

TEST(Scrambler, BinaryHelpers) {
    EXPECT_EQ(preved_bin_na_cislo(QStringLiteral("10000001")), 129);
    // The 'x' counts as 0, giving 101, which is 5.
    EXPECT_EQ(preved_bin_na_cislo(QStringLiteral("1x1")), 5);
    EXPECT_EQ(preved_bin_na_cislo(QString()), 0);
    EXPECT_EQ(preved_cislo_na_bin(129), QStringLiteral("10000001"));
    // Zero gives an empty string, not "0".
    EXPECT_EQ(preved_cislo_na_bin(0), QString());
}

TEST(Scrambler, BytesOfAFileDescrambleAsTheirText) {
    // Scrambled lines of every length class, lower-case digits, and lines
    // that fail: too short, a mask or body pair that is no hexadecimal (also a
    // byte above 127 there), a body of odd length. A key character is taken
    // by its code whatever it is.
    const QByteArray riadky[] = {
        "", "0", "0G", "00", "00123", "0071012345678", "00ZZ01234567", "007101234567", "ff7654321071",
        "A1D20531FA147AF1FB027A913ABC", "0000\xe8" "1234567", "00\xe8" "101234567", "00710123456\x9a",
        "FF\x8a" "7654321071",
    };
    // Each line is descrambled from its text and from its raw bytes, and both must give the same
    // text and the same error number.
    for (const QByteArray& b : riadky) {
        QString z_textu;
        QString z_bajtov;
        int chyba_textu = 0;
        int chyba_bajtov = 0;
        try {
            z_textu = odsifruj_riadok(cp1250::dekoduj(b));
        } catch (const rt::RuntimeError& e) {
            chyba_textu = e.cislo();
        }
        try {
            z_bajtov = odsifruj_riadok(b.constData(), b.size());
        } catch (const rt::RuntimeError& e) {
            chyba_bajtov = e.cislo();
        }
        EXPECT_EQ(chyba_bajtov, chyba_textu) << b.constData();
        EXPECT_EQ(z_bajtov, z_textu) << b.constData();
    }
}

TEST(Scrambler, ScramblingIntoBytesDrawsAndWritesAsTheText) {
    // Characters outside the code page count as "?" in both.
    const QString riadky[] = {QString(), QStringLiteral("A"), QStringLiteral("Žltý kôň|Ω|€ ÿ"),
                              QString(300, u'ď')};
    // Both sources share a seed, so their next draws match only if both paths drew the same number
    // of values.
    RandomSource r_textu(5);
    RandomSource r_bajtov(5);
    // The "pred" prefix must survive, which shows the bytes are appended.
    QByteArray bajty("pred");
    QByteArray ocakavane("pred");
    for (const QString& riadok : riadky) {
        ocakavane += cp1250::koduj(zasifruj_riadok(riadok, r_textu));
        pridaj_zasifrovany(bajty, riadok, r_bajtov);
        EXPECT_EQ(bajty, ocakavane);
    }
    EXPECT_EQ(r_textu.rnd(), r_bajtov.rnd());
}
