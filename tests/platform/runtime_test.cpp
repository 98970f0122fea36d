#include "platform/cp1250.h"
#include "platform/files.h"
#include "platform/program_folder.h"
#include "platform/runtime.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <atomic>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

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

TEST(Files, LinesOfALargeFileAcrossThePiecesItIsReadIn) {
    // A CR LF split between two pieces, a line longer than two pieces, many
    // short lines, a last line without its end or with a lone CR.
    constexpr int kKus = 128 * 1024;
    QByteArray dlhy(300000, 'x');
    QByteArray kratke;
    for (int i = 0; i < 70000; ++i) kratke += i % 3 ? "ab\r\n" : "c\n";
    const QByteArray pripady[] = {
        QByteArray(kKus - 1, 'a') + "\r\nb", QByteArray(kKus, 'a') + "\r\n\r\n", dlhy + "\ny\r",
        kratke + "koniec", kratke, "\n\n", "\r", QByteArray(),
    };
    QTemporaryDir d;
    const QString p = d.filePath(QStringLiteral("velky.txt"));
    for (const QByteArray& b : pripady) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
        f.close();
        // Lines split at LF, a CR before it dropped, no line after a last LF.
        QStringList ocakavane;
        if (!b.isEmpty()) {
            QList<QByteArray> r = b.split('\n');
            if (b.endsWith('\n')) r.removeLast();
            for (QByteArray& x : r) {
                if (x.endsWith('\r')) x.chop(1);
                ocakavane.append(QString::fromLatin1(x));
            }
        }
        const QStringList precitane = subory::citaj_riadky(p);
        EXPECT_EQ(precitane.size(), ocakavane.size()) << b.size();
        EXPECT_TRUE(precitane == ocakavane) << b.size();
        EXPECT_TRUE(subory::rozdel_riadky(b) == ocakavane) << b.size();
    }
}

TEST(Files, ReadsCrLfAndLfAndWritesCrLf) {
    QTemporaryDir d;
    const QString p = d.filePath(QStringLiteral("a.txt"));
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("prv\xe1\r\ndruh\xe1\nposledn\xe1");
    }
    EXPECT_EQ(subory::citaj_riadky(p), (QStringList{QStringLiteral("prvá"), QStringLiteral("druhá"), QStringLiteral("posledná")}));
    subory::zapis_riadky(p, {QStringLiteral("č"), QString()});
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xe8\r\n\r\n"));
    EXPECT_EQ(subory::citaj_riadky(p), (QStringList{QStringLiteral("č"), QString()}));

    // The first line alone: the same line ends, an empty file gives an empty line.
    const std::pair<QByteArray, QString> prve[] = {
        {"hlavi\xe8ka\r\nzvy\xb9ok", QStringLiteral("hlavička")}, {"jediny", QStringLiteral("jediny")},
        {"a\nb", QStringLiteral("a")}, {"", QString()},
    };
    for (const auto& [obsah, riadok] : prve) {
        QFile z(p);
        ASSERT_TRUE(z.open(QIODevice::WriteOnly | QIODevice::Truncate));
        z.write(obsah);
        z.close();
        EXPECT_EQ(subory::citaj_prvy_riadok(p), riadok) << obsah.constData();
    }
}

TEST(Files, ASaveRemovesWhatAnInterruptedSaveOfTheSameFileLeftAndNothingElse) {
    QTemporaryDir d;
    auto zapis = [&](const QString& meno, const QByteArray& obsah) {
        QFile f(d.filePath(meno));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    };
    auto mena = [&] { return QDir(d.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name); };
    auto zostava = [](QStringList m) {
        m.sort();
        return m;
    };
    zapis(QStringLiteral("s.ZQ"), "stary");
    QFile::setPermissions(d.filePath(QStringLiteral("s.ZQ")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    // Left by saves of s.ZQ interrupted before and at the final rename.
    zapis(QStringLiteral("s.ZQ.tarvix-save"), "cela kopia");
    zapis(QStringLiteral("s.ZQ.tarvix-save.AbCdEf"), "cast");
    zapis(QStringLiteral("s.ZQ.tarvix-save.x1Y2z3"), "cast");
    // The user's files and those of other statements stay.
    const QStringList cudzie{QStringLiteral("s.ZQ.zaloha"), QStringLiteral("s.ZQ.AbCdEf"), QStringLiteral("t.ZQ.tarvix-save"),
                             QStringLiteral("s.ZQ.tarvix-save.AbCdEfG"), QStringLiteral("s.ZQ.tarvix-save.kópia"),
                             QStringLiteral("s.ZQ.tarvix-save.bak"), QStringLiteral("xs.ZQ.tarvix-save")};
    for (const QString& m : cudzie) zapis(m, "pouzivatel");
    QDir(d.path()).mkdir(QStringLiteral("s.ZQ.tarvix-save.Zlozka"));

    subory::zapis_riadky(d.filePath(QStringLiteral("s.ZQ")), {QStringLiteral("novy")});
    EXPECT_EQ(mena(), zostava(QStringList{cudzie} << QStringLiteral("s.ZQ") << QStringLiteral("s.ZQ.tarvix-save.Zlozka")));
    EXPECT_EQ(subory::citaj_riadky(d.filePath(QStringLiteral("s.ZQ"))), QStringList{QStringLiteral("novy")});
    // The permissions of the file replaced stay.
    constexpr QFileDevice::Permissions kVsetky = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                 QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                                 QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFileInfo(d.filePath(QStringLiteral("s.ZQ"))).permissions() & kVsetky,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);

    // A write in pieces does the same; one left unfinished leaves nothing.
    zapis(QStringLiteral("s.ZQ.tarvix-save"), "cela kopia");
    {
        subory::ZapisSuboru z(d.filePath(QStringLiteral("s.ZQ")));
        z.zapis({QStringLiteral("nedokonceny")});
    }
    {
        subory::ZapisSuboru z(d.filePath(QStringLiteral("s.ZQ")));
        z.zapis({QStringLiteral("dokonceny")});
        z.dokonci();
    }
    EXPECT_EQ(mena(), zostava(QStringList{cudzie} << QStringLiteral("s.ZQ") << QStringLiteral("s.ZQ.tarvix-save.Zlozka")));
    EXPECT_EQ(subory::citaj_riadky(d.filePath(QStringLiteral("s.ZQ"))), QStringList{QStringLiteral("dokonceny")});

    // Through a link the file it names is replaced; the link stays.
    ASSERT_TRUE(QFile::link(d.filePath(QStringLiteral("s.ZQ")), d.filePath(QStringLiteral("odkaz.ZQ"))));
    subory::zapis_riadky(d.filePath(QStringLiteral("odkaz.ZQ")), {QStringLiteral("cez odkaz")});
    EXPECT_TRUE(QFileInfo(d.filePath(QStringLiteral("odkaz.ZQ"))).isSymLink());
    EXPECT_EQ(subory::citaj_riadky(d.filePath(QStringLiteral("s.ZQ"))), QStringList{QStringLiteral("cez odkaz")});
}

// Each way of writing a file: the lines at once, several files together,
// and in pieces (a piece larger than the gathering reaches the file at once,
// the rest when the write is finished).
const std::pair<const char*, std::function<void(const QString&)>> kZapisy[] = {
    {"lines", [](const QString& p) { subory::zapis_riadky(p, {QStringLiteral("novy")}); }},
    {"several files",
     [](const QString& p) { subory::zapis_subory({{p + QStringLiteral(".druhy"), "b"}, {p, "novy\r\n"}}); }},
    {"in pieces",
     [](const QString& p) {
         subory::ZapisSuboru z(p);
         z.zapis_riadok(QString(100000, u'x'));
         z.zapis_riadok(QStringLiteral("novy"));
         z.dokonci();
     }},
    {"small pieces",
     [](const QString& p) {
         subory::ZapisSuboru z(p);
         z.zapis_riadok(QStringLiteral("novy"));
         z.dokonci();
     }},
};

// What stands beside a target under the name of a save's leftover and is no
// ordinary file of the user's is neither written through, followed nor
// removed; the target is written and stays an ordinary file.
TEST(Files, AWriteNeverGoesThroughWhatStandsBesideItsTarget) {
    enum class Co { OdkazNaSubor, OdkazNikam, Priecinok };
    const std::pair<const char*, Co> nastrazene[] = {
        {"s.ZQ.tarvix-save", Co::OdkazNaSubor},        {"s.ZQ.tarvix-save", Co::OdkazNikam},
        {"s.ZQ.tarvix-save", Co::Priecinok},           {"s.ZQ.tarvix-save.AbC123", Co::OdkazNaSubor},
        {"s.ZQ.tarvix-save.AbC123", Co::OdkazNikam},   {"s.ZQ.druhy.tarvix-save", Co::OdkazNaSubor},
    };
    for (const auto& [ako, zapis] : kZapisy) {
        for (const auto& [meno, co] : nastrazene) {
            SCOPED_TRACE(std::string(ako) + " " + meno + " " + std::to_string(static_cast<int>(co)));
            QTemporaryDir d;
            const QString p = d.filePath(QStringLiteral("s.ZQ"));
            subory::zapis_riadky(p, {QStringLiteral("stary")});
            const QString cudzi = d.filePath(QStringLiteral("cudzi.txt"));
            subory::zapis_riadky(cudzi, {QStringLiteral("cudzi")});
            const QString nikde = d.filePath(QStringLiteral("nikde.txt"));
            const QString n = d.filePath(QString::fromLatin1(meno));
            if (co == Co::Priecinok)
                ASSERT_TRUE(QDir().mkdir(n));
            else
                ASSERT_TRUE(QFile::link(co == Co::OdkazNaSubor ? cudzi : nikde, n));

            zapis(p);
            EXPECT_EQ(subory::citaj_riadky(p).last(), QStringLiteral("novy"));
            EXPECT_TRUE(QFileInfo(p).isFile() && !QFileInfo(p).isSymLink());
            EXPECT_EQ(subory::citaj_riadky(cudzi), QStringList{QStringLiteral("cudzi")});
            EXPECT_FALSE(QFileInfo::exists(nikde));
            EXPECT_EQ(co == Co::Priecinok, QFileInfo(n).isDir());
            EXPECT_EQ(co != Co::Priecinok, QFileInfo(n).isSymLink());
        }
    }
}

// A disk that reports no space (a device that does so stands in for the
// temporary file's) fails with 61, the run time's full disk; the old file
// stays and nothing is left beside it.
TEST(Files, AFullDiskFailsWithItsOwnNumberAndLeavesTheOldFile) {
    const int plny = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(plny, 0);
    for (const auto& [ako, zapis] : kZapisy) {
        SCOPED_TRACE(ako);
        QTemporaryDir d;
        const QString p = d.filePath(QStringLiteral("s.ZQ"));
        subory::zapis_riadky(p, {QStringLiteral("stary")});
        int cislo = 0;
        {
            subory::PresmerovanieZapisu presmerovanie(plny);
            try {
                zapis(p);
            } catch (const RuntimeError& e) {
                cislo = e.cislo();
            }
        }
        EXPECT_EQ(cislo, 61);
        EXPECT_EQ(subory::citaj_riadky(p), QStringList{QStringLiteral("stary")});
        EXPECT_EQ(QDir(d.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                  QStringList{QStringLiteral("s.ZQ")});
    }
    ::close(plny);
}

TEST(Files, FailuresMapToRunTimeNumbers) {
    QTemporaryDir d;
    auto cislo = [](auto f) {
        try { f(); } catch (const RuntimeError& e) { return e.cislo(); }
        return 0;
    };
    EXPECT_EQ(cislo([&] { subory::citaj_riadky(d.filePath(QStringLiteral("nie.txt"))); }), 53);
    EXPECT_EQ(cislo([&] { subory::citaj_riadky(d.filePath(QStringLiteral("x/nie.txt"))); }), 76);
    EXPECT_EQ(cislo([&] { subory::citaj_prvy_riadok(d.filePath(QStringLiteral("nie.txt"))); }), 53);
    EXPECT_EQ(cislo([&] { subory::zapis_riadky(d.filePath(QStringLiteral("x/nie.txt")), {}); }), 76);

    // A new file in a folder that refuses it is an access failure, not a
    // missing file (root writes anywhere but in /sys).
    QString zamknuta = d.filePath(QStringLiteral("zamknuta"));
    QDir(d.path()).mkdir(QStringLiteral("zamknuta"));
    QFile::setPermissions(zamknuta, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (::geteuid() == 0) zamknuta = QStringLiteral("/sys");
    if (QFileInfo(zamknuta).isDir()) {
        EXPECT_EQ(cislo([&] { subory::zapis_riadky(zamknuta + QStringLiteral("/novy.txt"), {QStringLiteral("a")}); }), 75);
    }
    QFile::setPermissions(d.filePath(QStringLiteral("zamknuta")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A file written line by line reaches the disk in pieces: the file holds
// the lines in order, each with CR LF, across the pieces' ends, with a line
// longer than a piece and bytes added between lines; the target keeps its
// old content until the write is finished, and an unfinished write leaves
// it and no temporary file behind.
TEST(Files, FileWrittenLineByLineInPieces) {
    QTemporaryDir d;
    const QString p = d.filePath(QStringLiteral("zosit.xml"));
    subory::zapis_riadky(p, {QStringLiteral("starý")});
    auto obsah = [&p] {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray stary = obsah();
    QStringList riadky;
    for (int i = 0; i < 30000; ++i) riadky << QStringLiteral("riadok č. %1").arg(i);
    riadky.insert(15000, QString(200000, u'ž'));
    riadky.insert(0, QString());
    QByteArray ocakavane;
    {
        subory::ZapisSuboru z(p);
        for (qsizetype i = 0; i < riadky.size(); ++i) {
            z.zapis_riadok(riadky[i]);
            ocakavane += subory::spoj_riadky({riadky[i]});
            if (i == 20000) {
                z.pridaj("<>", 2);
                ocakavane += "<>";
            }
        }
        z.zapis({QStringLiteral("a"), QStringLiteral("b")});
        ocakavane += "a\r\nb\r\n";
        EXPECT_EQ(obsah(), stary);
        z.dokonci();
    }
    EXPECT_EQ(obsah().size(), ocakavane.size());
    EXPECT_TRUE(obsah() == ocakavane);
    {
        subory::ZapisSuboru z(p);
        for (const QString& r : riadky) z.zapis_riadok(r);
    }
    EXPECT_TRUE(obsah() == ocakavane);
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files), QStringList{QStringLiteral("zosit.xml")});
}

// Every line end ends a line: CR LF, LF and a lone CR, mixed too, also a
// lone CR at the end of a piece the reader takes at a time; no CR is kept.
// A statement file ends its lines at LF only: a lone CR stays in its line.
TEST(Files, EveryTextFileEndsItsLinesAtCrLfLfOrALoneCr) {
    constexpr int kKus = 128 * 1024;
    const QByteArray dlhy(kKus - 1, 'a');
    const struct {
        QByteArray obsah;
        QList<QByteArray> riadky;
        QList<QByteArray> riadky_vykazu;
    } pripady[] = {
        {"prv\xe1\r\ndruh\xe1\r\n\r\n", {"prv\xe1", "druh\xe1", ""}, {"prv\xe1", "druh\xe1", ""}},
        {"prv\xe1\ndruh\xe1\n\n", {"prv\xe1", "druh\xe1", ""}, {"prv\xe1", "druh\xe1", ""}},
        {"prv\xe1\rdruh\xe1\r\r", {"prv\xe1", "druh\xe1", ""}, {"prv\xe1\rdruh\xe1\r"}},
        {"a\rb\r\nc\nd", {"a", "b", "c", "d"}, {"a\rb", "c", "d"}},
        {"\r\r\n\n\r", {"", "", "", ""}, {"\r", "", ""}},
        {dlhy + "\rb\r", {dlhy, "b"}, {dlhy + "\rb"}},
        {dlhy + "\r\nb", {dlhy, "b"}, {dlhy, "b"}},
    };
    QTemporaryDir d;
    const QString p = d.filePath(QStringLiteral("riadky.txt"));
    const auto dekoduj = [](const QList<QByteArray>& riadky) {
        QStringList r;
        for (const QByteArray& b : riadky) r << cp1250::dekoduj(b);
        return r;
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.obsah.left(40).toStdString());
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.obsah);
        f.close();
        const QStringList vykaz = dekoduj(c.riadky_vykazu);
        EXPECT_EQ(subory::citaj_riadky(p), dekoduj(c.riadky));
        EXPECT_EQ(subory::rozdel_riadky(c.obsah), dekoduj(c.riadky));
        EXPECT_EQ(subory::citaj_riadky(p, subory::KonceRiadkov::Vykaz), vykaz);
        EXPECT_EQ(subory::citaj_prvy_riadok(p), vykaz.value(0));
    }
}

namespace {

// The names in a folder, sorted.
QStringList v_priecinku(const QString& cesta) {
    return QDir(cesta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

QByteArray bajty(const QString& cesta) {
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nečitateľný)");
}

void nastav(const QString& cesta, const QByteArray& obsah) {
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(obsah);
}

struct stat stav(const QString& cesta) {
    struct stat st {};
    ::stat(QFile::encodeName(cesta).constData(), &st);
    return st;
}

// The number of the run time a call fails with, 0 when it does not fail.
int cislo_zlyhania(const std::function<void()>& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.cislo();
    }
    return 0;
}

constexpr uid_t kNikto = 65534;

// Runs `f` in a child process as the user and group 65534 (nobody) and
// gives its exit code. Needs root; -1 without.
int ako_iny_pouzivatel(const std::function<int()>& f) {
    if (::geteuid() != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        int r = 100;
        if (::setgroups(0, nullptr) == 0 && ::setresgid(kNikto, kNikto, kNikto) == 0 &&
            ::setresuid(kNikto, kNikto, kNikto) == 0) {
            try {
                r = f();
            } catch (...) {
                r = 101;
            }
        }
        ::_exit(r);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 102;
}

// A folder that every user may write into (a shared office folder), removed
// at the end.
struct SpolocnyPriecinok {
    QString cesta;
    SpolocnyPriecinok() {
        char vzor[] = "/tmp/tarvix-spolocny-XXXXXX";
        cesta = QString::fromLatin1(::mkdtemp(vzor));
        ::chmod(vzor, 0777);
    }
    ~SpolocnyPriecinok() { QDir(cesta).removeRecursively(); }
    QString operator()(const char* meno) const { return cesta + u'/' + QString::fromLatin1(meno); }
};

}  // namespace

// While a statement is written, its temporary file is the user's alone;
// the new file then takes the old one's permissions, owner, group and
// set-group-id bit, and a new file those of the user's umask.
TEST(Files, ATemporaryFileIsPrivateAndTheSavedFileKeepsItsOwnerAndMode) {
    QTemporaryDir d;
    const QString p = d.filePath(QStringLiteral("s.ZQ"));
    mode_t pocas = 0;
    int docasnych = 0;
    subory::SkuskaKrokov skuska([&](subory::KrokUlozenia k, const QString&) {
        if (k != subory::KrokUlozenia::Zapis) return 0;
        for (const QString& m : v_priecinku(d.path()))
            if (m.startsWith(QStringLiteral("s.ZQ.tarvix-save."))) {
                pocas |= stav(d.filePath(m)).st_mode & 07777;
                ++docasnych;
            }
        return 0;
    });
    const bool root = ::geteuid() == 0;
    const struct {
        mode_t mod;
        bool cudzi;  // owned by another user and group (root only)
    } pripady[] = {{0600, false}, {0640, false}, {02640, false}, {0604, true}};
    for (const auto& c : pripady) {
        if (c.cudzi && !root) continue;
        SCOPED_TRACE(c.mod);
        nastav(p, "stary");
        ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), c.mod), 0);
        if (c.cudzi) {
            ASSERT_EQ(::chown(QFile::encodeName(p).constData(), kNikto, kNikto), 0);
        }
        const struct stat pred = stav(p);
        for (const auto& [ako, zapis] : kZapisy) {
            if (std::string(ako) == "several files") continue;
            SCOPED_TRACE(ako);
            pocas = 0;
            docasnych = 0;
            zapis(p);
            EXPECT_GT(docasnych, 0);
            EXPECT_EQ(pocas, 0600u);
            const struct stat po = stav(p);
            EXPECT_EQ(po.st_mode & 07777, pred.st_mode & 07777);
            EXPECT_EQ(po.st_uid, pred.st_uid);
            EXPECT_EQ(po.st_gid, pred.st_gid);
            EXPECT_EQ(subory::citaj_riadky(p).last(), QStringLiteral("novy"));
        }
        QFile::remove(p);
    }
    const mode_t predtym = ::umask(027);
    subory::zapis_riadky(p, {QStringLiteral("novy")});
    ::umask(predtym);
    EXPECT_EQ(stav(p).st_mode & 07777, 0640u);
    EXPECT_EQ(v_priecinku(d.path()), QStringList{QStringLiteral("s.ZQ")});
}

// Another user saving in a shared folder: a file that user may not write is
// refused with 75 and stays as it was; one that user may write keeps its
// owner; in a folder that user may not write into, a file that user may
// write is written in place (its complete copy in the program's own folder
// first). Runs only as root, which can act as another user.
TEST(Files, AnotherUsersSaveNeverTakesOverAFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    SpolocnyPriecinok spolocny;
    const QString korenovy = spolocny("korenovy.ZQ");
    const QString zapisovatelny = spolocny("zapisovatelny.ZQ");
    nastav(korenovy, "korenov\r\n");
    nastav(zapisovatelny, "spolocny\r\n");
    ::chmod(QFile::encodeName(korenovy).constData(), 0644);
    ::chmod(QFile::encodeName(zapisovatelny).constData(), 0666);
    // The user's own file that others may write but its owner may not: a
    // write permission is set, yet not this user's.
    const QString bez_prava = spolocny("bez_prava.ZQ");
    nastav(bez_prava, "len citat\r\n");
    ::chown(QFile::encodeName(bez_prava).constData(), kNikto, kNikto);
    ::chmod(QFile::encodeName(bez_prava).constData(), 0406);
    // A folder of root's that nobody else may write into, with a file of the
    // other user's, and the other user's own program folder.
    const QString zavrety = spolocny("zavrety");
    const QString vlastny = spolocny("vlastny");
    ASSERT_TRUE(QDir().mkdir(zavrety) && QDir().mkdir(vlastny));
    ::chmod(QFile::encodeName(zavrety).constData(), 0755);
    ::chown(QFile::encodeName(vlastny).constData(), kNikto, kNikto);
    const QString v_zavretom = zavrety + QStringLiteral("/jeho.ZQ");
    nastav(v_zavretom, "jeho stary\r\n");
    ::chown(QFile::encodeName(v_zavretom).constData(), kNikto, kNikto);
    ::chmod(QFile::encodeName(v_zavretom).constData(), 0640);

    for (const auto& [ako, zapis] : kZapisy) {
        if (std::string(ako) == "several files") continue;
        SCOPED_TRACE(ako);
        EXPECT_EQ(ako_iny_pouzivatel([&, &zapis = zapis] { return cislo_zlyhania([&] { zapis(korenovy); }); }), 75);
        EXPECT_EQ(bajty(korenovy), "korenov\r\n");
        EXPECT_EQ(stav(korenovy).st_uid, 0u);
        EXPECT_EQ(ako_iny_pouzivatel([&, &zapis = zapis] { return cislo_zlyhania([&] { zapis(bez_prava); }); }), 75);
        EXPECT_EQ(bajty(bez_prava), "len citat\r\n");

        // Written in place, with its record in that user's own program folder.
        EXPECT_EQ(ako_iny_pouzivatel([&, &zapis = zapis] {
                      ::setenv("TARVIX_HOME", QFile::encodeName(vlastny).constData(), 1);
                      return cislo_zlyhania([&] { zapis(zapisovatelny); });
                  }),
                  0);
        EXPECT_EQ(subory::citaj_riadky(zapisovatelny).last(), QStringLiteral("novy"));
        EXPECT_EQ(stav(zapisovatelny).st_uid, 0u);
        EXPECT_EQ(stav(zapisovatelny).st_mode & 07777, 0666u);

        EXPECT_EQ(ako_iny_pouzivatel([&, &zapis = zapis] {
                      ::setenv("TARVIX_HOME", QFile::encodeName(vlastny).constData(), 1);
                      return cislo_zlyhania([&] { zapis(v_zavretom); });
                  }),
                  0);
        EXPECT_EQ(subory::citaj_riadky(v_zavretom).last(), QStringLiteral("novy"));
        EXPECT_EQ(stav(v_zavretom).st_uid, kNikto);
        EXPECT_EQ(stav(v_zavretom).st_mode & 07777, 0640u);
        nastav(v_zavretom, "jeho stary\r\n");
        EXPECT_EQ(v_priecinku(spolocny.cesta),
                  (QStringList{QStringLiteral("bez_prava.ZQ"), QStringLiteral("korenovy.ZQ"), QStringLiteral("vlastny"),
                               QStringLiteral("zapisovatelny.ZQ"), QStringLiteral("zavrety")}));
        EXPECT_EQ(v_priecinku(zavrety), QStringList{QStringLiteral("jeho.ZQ")});
        EXPECT_EQ(v_priecinku(vlastny), QStringList());
    }
}

// After a save or a restore broken off: under every name the file holds
// one of the contents `cele` whole, or its complete copy of `novy` is found
// by that name as the copy of a broken-off write.
void cely_alebo_kopia(const QStringList& mena, const QList<QByteArray>& cele, const QByteArray& novy) {
    for (const QString& m : mena) {
        SCOPED_TRACE(m.toStdString());
        if (cele.contains(bajty(m))) continue;
        const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(m);
        ASSERT_TRUE(k.has_value());
        EXPECT_EQ(k->stav, subory::StavKopie::Prerusene);
        EXPECT_EQ(bajty(k->cesta), novy);
    }
}

// A statement with a second name (a hard link) keeps it: both names show
// the new content. A save killed at any step leaves under both names the
// old or the new content; killed while the content is written in place, a
// complete copy of the new content stays beside it, found by every name of
// the file, in its folder or another. The next save leaves
// nothing beside the file.
TEST(Files, AStatementWithTwoNamesKeepsThemThroughASaveAndAKilledSave) {
    QTemporaryDir d;
    const QString p = d.filePath(QStringLiteral("s.ZQ"));
    const QString druhe = d.filePath(QStringLiteral("druhe.ZQ"));
    const QByteArray stary = QByteArray(300000, 's') + "\r\n";
    // Longer than the old one, and for the second round shorter.
    QTemporaryDir ine;
    const QString tretie = ine.filePath(QStringLiteral("tretie.ZQ"));
    const auto dve_mena = [&] {
        nastav(p, stary);
        QFile::remove(druhe);
        QFile::remove(tretie);
        ASSERT_EQ(::link(QFile::encodeName(p).constData(), QFile::encodeName(druhe).constData()), 0);
        ASSERT_EQ(::link(QFile::encodeName(p).constData(), QFile::encodeName(tretie).constData()), 0);
    };
    for (const auto& [ako, zapis] : kZapisy) {
        if (std::string(ako) == "several files") continue;
        SCOPED_TRACE(ako);
        dve_mena();
        zapis(p);
        EXPECT_EQ(stav(p).st_ino, stav(druhe).st_ino);
        EXPECT_EQ(subory::citaj_riadky(druhe).last(), QStringLiteral("novy"));
        EXPECT_EQ(v_priecinku(d.path()), (QStringList{QStringLiteral("druhe.ZQ"), QStringLiteral("s.ZQ")}));
    }

    // Longer than the old content, and shorter.
    using K = subory::KrokUlozenia;
    const std::pair<K, int> kroky[] = {
        {K::Vytvorenie, 1},    {K::Zapis, 1},         {K::Synchronizacia, 1},         {K::ZapisNaMieste, 1},
        {K::ZapisZaznamu, 1},  {K::ZapisZaznamu, 3},  {K::SynchronizaciaZaznamu, 1},  {K::SynchronizaciaZaznamu, 3},
        {K::PomenovanieKopie, 1}, {K::SynchronizaciaZaznamu, 4},
        {K::ZapisNaMieste, 3}, {K::ZapisNaMieste, 5}, {K::SynchronizaciaNaMieste, 1}, {K::OdstranenieKopie, 1},
    };
    for (const QByteArray& novy : {QByteArray(500000, 'n') + "\r\n", QByteArray("n\r\n")}) {
        const QStringList riadky{QString::fromLatin1(novy.chopped(2))};
        const auto uloz = [&] {
            subory::ZapisSuboru z(p);
            z.zapis(riadky);
            z.dokonci();
        };
        // Killed before each step, or the step failing (a full disk).
        for (const auto& [krok, kolky] : kroky) {
            for (const int chyba : {0, ENOSPC}) {
                SCOPED_TRACE(std::to_string(novy.size()) + " " + std::to_string(static_cast<int>(krok)) + " " +
                             std::to_string(kolky) + " " + std::to_string(chyba));
                dve_mena();
                const pid_t pid = ::fork();
                if (pid == 0) {
                    int volani = 0;
                    subory::SkuskaKrokov skuska([&, krok = krok, kolky = kolky](K k, const QString&) {
                        if (k != krok || ++volani != kolky) return 0;
                        if (chyba == 0) ::_exit(0);
                        return chyba;
                    });
                    try {
                        uloz();
                    } catch (...) {
                    }
                    ::_exit(chyba == 0 ? 1 : 0);
                }
                int status = 0;
                ::waitpid(pid, &status, 0);
                ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                ASSERT_EQ(stav(p).st_ino, stav(druhe).st_ino);
                const QByteArray teraz = bajty(p);
                if (teraz != stary && teraz != novy) {
                    // Broken off in place: the complete new content is beside it.
                    EXPECT_EQ(bajty(subory::uplna_kopia(p)), novy);
                    EXPECT_EQ(krok, K::ZapisNaMieste);
                }
                cely_alebo_kopia({p, druhe, tretie}, {stary, novy}, novy);
                uloz();
                EXPECT_EQ(bajty(druhe), novy);
                EXPECT_EQ(v_priecinku(d.path()), (QStringList{QStringLiteral("druhe.ZQ"), QStringLiteral("s.ZQ")}));
            }
        }
    }
}

// Two programs save the same file at the same moment, each many times:
// neither takes the other's temporary file, no save fails, the file holds
// one whole save, and nothing is left beside it. The same for a file with
// a second name, written in place.
TEST(Files, TwoProgramsSavingTheSameFileAtOnceBothSucceed) {
    for (const bool dve_mena : {false, true}) {
        SCOPED_TRACE(dve_mena);
        QTemporaryDir d;
        const QString p = d.filePath(QStringLiteral("s.ZQ"));
        subory::zapis_riadky(p, {QStringLiteral("stary")});
        if (dve_mena) {
            ASSERT_EQ(::link(QFile::encodeName(p).constData(),
                             QFile::encodeName(d.filePath(QStringLiteral("druhe.ZQ"))).constData()),
                      0);
        }
        std::atomic<int> zlyhania{0};
        const int kolo = dve_mena ? 30 : 100;
        const auto uloz = [&](const QString& text) {
            for (int i = 0; i < kolo; ++i) {
                try {
                    subory::zapis_riadky(p, {text, QString(1000 + i, u'x')});
                } catch (const RuntimeError&) {
                    ++zlyhania;
                }
            }
        };
        std::thread a(uloz, QStringLiteral("prvy"));
        std::thread b(uloz, QStringLiteral("druhy"));
        a.join();
        b.join();
        EXPECT_EQ(zlyhania.load(), 0);
        const QStringList riadky = subory::citaj_riadky(p);
        ASSERT_EQ(riadky.size(), 2);
        EXPECT_TRUE(riadky[0] == QStringLiteral("prvy") || riadky[0] == QStringLiteral("druhy"));
        EXPECT_EQ(riadky[1], QString(1000 + kolo - 1, u'x'));
        EXPECT_EQ(v_priecinku(d.path()).size(), dve_mena ? 2 : 1);
    }
}

// A failure of the system at a step: a full disk or quota, at the rename
// too, is 61, any other 75; the old file stays and nothing is left beside
// it. A call interrupted by a signal is repeated and the save succeeds.
TEST(Files, AFailedStepGivesItsNumberAndAnInterruptedOneIsRepeated) {
    using K = subory::KrokUlozenia;
    const struct {
        K krok;
        int chyba;
        int cislo;
        bool dve_mena;
    } pripady[] = {
        {K::Premenovanie, ENOSPC, 61, false}, {K::Premenovanie, EDQUOT, 61, false},
        {K::Premenovanie, EIO, 75, false},    {K::Synchronizacia, ENOSPC, 61, false},
        {K::Vytvorenie, EDQUOT, 61, false},   {K::Zapis, EDQUOT, 61, false},
        {K::ZapisNaMieste, ENOSPC, 61, true}, {K::SynchronizaciaNaMieste, EIO, 75, true},
        {K::Premenovanie, EINTR, 0, false},   {K::Vytvorenie, EINTR, 0, false},
        {K::Zapis, EINTR, 0, false},          {K::Synchronizacia, EINTR, 0, false},
        {K::ZapisNaMieste, EINTR, 0, true},   {K::SynchronizaciaNaMieste, EINTR, 0, true},
    };
    for (const auto& c : pripady) {
        for (const auto& [ako, zapis] : kZapisy) {
            SCOPED_TRACE(std::string(ako) + " " + std::to_string(static_cast<int>(c.krok)) + " " + std::to_string(c.chyba));
            QTemporaryDir d;
            const QString p = d.filePath(QStringLiteral("s.ZQ"));
            subory::zapis_riadky(p, {QStringLiteral("stary")});
            if (c.dve_mena) {
                ASSERT_EQ(::link(QFile::encodeName(p).constData(),
                                 QFile::encodeName(d.filePath(QStringLiteral("t.ZQ"))).constData()),
                          0);
            }
            const QStringList pred = v_priecinku(d.path());
            bool raz = false;
            subory::SkuskaKrokov skuska([&](K k, const QString& ciel) {
                if (k != c.krok || ciel != p || raz) return 0;
                raz = true;
                return c.chyba;
            });
            EXPECT_EQ(cislo_zlyhania([&, &zapis = zapis] { zapis(p); }), c.cislo);
            EXPECT_TRUE(raz);
            // A write in place done but not synced: its complete copy stays.
            // (Several files together take their former content back.)
            const bool nesynchronizovany =
                c.krok == K::SynchronizaciaNaMieste && c.cislo != 0 && std::string(ako) != "several files";
            const QString kopia = subory::uplna_kopia(p);
            EXPECT_EQ(kopia.isEmpty(), !nesynchronizovany);
            if (nesynchronizovany) {
                EXPECT_EQ(bajty(kopia), bajty(p));
                QFile::remove(kopia);
            }
            EXPECT_EQ(subory::citaj_riadky(p).last(),
                      c.cislo == 0 || nesynchronizovany ? QStringLiteral("novy") : QStringLiteral("stary"));
            QStringList ostava = pred;
            if (c.cislo == 0 && std::string(ako) == "several files") ostava << QStringLiteral("s.ZQ.druhy");
            ostava.sort();
            EXPECT_EQ(v_priecinku(d.path()), ostava);
        }
    }
}

// Files that belong together are all replaced or none: a rename that fails
// puts back the files already replaced, and a file that was new goes.
TEST(Files, SeveralFilesAreAllReplacedOrNone) {
    for (const int chyba : {EIO, ENOSPC}) {
        for (int zlyha = 1; zlyha <= 3; ++zlyha) {
            SCOPED_TRACE(zlyha);
            QTemporaryDir d;
            const QString a = d.filePath(QStringLiteral("a.XML"));
            const QString b = d.filePath(QStringLiteral("b.txt"));
            const QString c = d.filePath(QStringLiteral("c.XML"));
            nastav(a, "stary a");
            nastav(c, "stary c");
            int premenovani = 0;
            subory::SkuskaKrokov skuska([&](subory::KrokUlozenia k, const QString&) {
                return k == subory::KrokUlozenia::Premenovanie && ++premenovani == zlyha ? chyba : 0;
            });
            EXPECT_EQ(cislo_zlyhania([&] { subory::zapis_subory({{a, "novy a"}, {b, "novy b"}, {c, "novy c"}}); }),
                      chyba == ENOSPC ? 61 : 75);
            EXPECT_EQ(bajty(a), "stary a");
            EXPECT_EQ(bajty(c), "stary c");
            EXPECT_EQ(v_priecinku(d.path()), (QStringList{QStringLiteral("a.XML"), QStringLiteral("c.XML")}));
        }
    }
}

namespace {

using Krok = subory::KrokUlozenia;

// Runs `f` in a child process whose saves fail the `kolky`-th call of step
// `krok` (of the target `ciel`, or of any) with `chyba`, or with 0 are
// killed before it. Gives the child's exit code: 0 killed, 1 done, the
// run-time number of a failure, that number and 100 for a write in place
// broken off with its copy left (2 without it).
int v_dietati(Krok krok, int kolky, int chyba, const std::function<void()>& f, const QString& ciel = {}) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        int volani = 0;
        subory::SkuskaKrokov skuska([&](Krok k, const QString& c) {
            if (k != krok || (!ciel.isEmpty() && c != ciel) || ++volani != kolky) return 0;
            if (chyba == 0) ::_exit(0);
            return chyba;
        });
        try {
            f();
        } catch (const subory::NeuplnyZapis& e) {
            ::_exit(QFileInfo::exists(e.kopia()) ? 100 + e.cislo() : 2);
        } catch (const RuntimeError& e) {
            ::_exit(e.cislo());
        }
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 3;
}

// A save of `obsah` into `cesta` in such a child process.
int uloz_a_preru(const QString& cesta, const QByteArray& obsah, Krok krok, int kolky, int chyba = 0) {
    return v_dietati(krok, kolky, chyba, [&] {
        subory::ZapisSuboru z(cesta);
        z.pridaj(obsah.constData(), obsah.size());
        z.dokonci();
    });
}

// Contents of several pieces of a write in place; the new one differs from
// the old one from its first byte on and is longer.
const QByteArray kStary = QByteArray(200000, 's');
const QByteArray kNovy = QByteArray(300000, 'n');

// A statement with three names, two in one folder and one in another,
// whose save in place was broken off while its second piece was written
// (killed, or a full disk).
struct PoskodenySubor {
    QTemporaryDir d;
    QString p, druhe, tretie;
    explicit PoskodenySubor(int chyba = 0) {
        QDir(d.path()).mkdir(QStringLiteral("a"));
        QDir(d.path()).mkdir(QStringLiteral("b"));
        p = d.filePath(QStringLiteral("a/s.ZQ"));
        druhe = d.filePath(QStringLiteral("a/druhe.ZQ"));
        tretie = d.filePath(QStringLiteral("b/tretie.ZQ"));
        nastav(p, kStary);
        ::link(QFile::encodeName(p).constData(), QFile::encodeName(druhe).constData());
        ::link(QFile::encodeName(p).constData(), QFile::encodeName(tretie).constData());
        // open, read, write, read, then the second piece's write
        const QDir zaznamy(ProgramFolder::predvoleny_priecinok() + QStringLiteral("/UplneKopie"));
        const QStringList pred = zaznamy.entryList(QDir::Files);
        stav_ulozenia = uloz_a_preru(p, kNovy, Krok::ZapisNaMieste, 5, chyba);
        for (const QString& m : zaznamy.entryList(QDir::Files))
            if (!pred.contains(m)) zaznam = zaznamy.filePath(m);
    }
    int stav_ulozenia = -1;
    QString zaznam;  // the record of the broken-off write
};

// Sets a field of the header of the record `zaznam` (8 bytes at `od`).
void nastav_v_zazname(const QString& zaznam, qint64 od, qint64 hodnota) {
    QFile z(zaznam);
    ASSERT_TRUE(z.open(QIODevice::ReadWrite));
    ASSERT_TRUE(z.seek(od));
    z.write(reinterpret_cast<const char*>(&hodnota), sizeof hodnota);
}

// Where the header of a record keeps the file's device, its inode and its
// birth (seconds, then nanoseconds: the last field of the header).
constexpr qint64 kZariadenie = 8;
constexpr qint64 kInode = 16;
constexpr qint64 kZrodenieVZazname = 80;

}  // namespace

// A write in place broken off leaves its complete copy, found by the file's
// identity whatever name the file is opened by (beside the name saved, in
// another folder); a full disk says the file is incomplete and where the
// copy is. Put back through any name, every name holds the whole content,
// and neither the copy nor its record stays.
TEST(Files, ACopyIsFoundUnderEveryNameOfItsFileAndPutBackThroughAny) {
    const auto zaznamy = [] {
        return v_priecinku(ProgramFolder::predvoleny_priecinok() + QStringLiteral("/UplneKopie"));
    };
    for (const int chyba : {0, ENOSPC}) {
        SCOPED_TRACE(chyba);
        const QStringList pred = zaznamy();
        PoskodenySubor s(chyba);
        EXPECT_EQ(zaznamy().size(), pred.size() + 1);
        EXPECT_EQ(s.stav_ulozenia, chyba == 0 ? 0 : 161);
        const QByteArray poskodeny = bajty(s.p);
        ASSERT_NE(poskodeny, kStary);
        ASSERT_NE(poskodeny, kNovy);
        QString kopia;
        for (const QString& meno : {s.p, s.druhe, s.tretie}) {
            SCOPED_TRACE(meno.toStdString());
            const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(meno);
            ASSERT_TRUE(k.has_value());
            EXPECT_EQ(k->stav, subory::StavKopie::Prerusene);
            EXPECT_EQ(QFileInfo(k->cesta).absolutePath(), QFileInfo(s.p).absolutePath());
            EXPECT_EQ(bajty(k->cesta), kNovy);
            kopia = k->cesta;
        }
        subory::obnov_z_kopie(s.tretie, kopia);
        for (const QString& meno : {s.p, s.druhe, s.tretie}) EXPECT_EQ(bajty(meno), kNovy);
        EXPECT_EQ(stav(s.p).st_ino, stav(s.tretie).st_ino);
        EXPECT_FALSE(subory::najdi_uplnu_kopiu(s.p).has_value());
        EXPECT_EQ(v_priecinku(s.d.filePath(QStringLiteral("a"))),
                  (QStringList{QStringLiteral("druhe.ZQ"), QStringLiteral("s.ZQ")}));
        EXPECT_EQ(zaznamy(), pred);
    }
}

// Putting a copy back that fails or is killed at any of its steps keeps the
// copy until the file holds it: the next look finds it again as the copy of
// a broken-off write (or, killed after the file holds it, as a write that
// went through), and putting it back then gives the whole content. In place
// for a file with several names; by renaming for one whose other names went.
// The same, killed, with the disk mounted again under another device number
// on a file system that keeps no birth time since the write broke off.
TEST(Files, ARestoreFailedOrKilledAtAnyStepKeepsTheCopy) {
    const struct {
        bool jedno_meno;
        Krok krok;
        int kolky;
    } pripady[] = {
        {false, Krok::ZapisNaMieste, 1},          {false, Krok::ZapisNaMieste, 3},
        {false, Krok::ZapisNaMieste, 5},          {false, Krok::ZapisNaMieste, 7},
        {false, Krok::SynchronizaciaNaMieste, 1}, {false, Krok::OdstranenieKopie, 1},
        {true, Krok::Vytvorenie, 1},              {true, Krok::Zapis, 1},
        {true, Krok::Synchronizacia, 1},          {true, Krok::Premenovanie, 1},
        {true, Krok::OdstranenieKopie, 1},        {true, Krok::ZapisZaznamu, 2},
        {true, Krok::SynchronizaciaZaznamu, 3},   {true, Krok::SynchronizaciaPriecinka, 1},
        {false, Krok::ZapisZaznamu, 2},           {false, Krok::SynchronizaciaZaznamu, 1},
    };
    for (const auto& c : pripady) {
        for (const auto& [chyba, inde] : {std::pair{0, false}, std::pair{ENOSPC, false}, std::pair{0, true}}) {
            SCOPED_TRACE(std::to_string(c.jedno_meno) + " " + std::to_string(static_cast<int>(c.krok)) + " " +
                         std::to_string(c.kolky) + " " + std::to_string(chyba) + (inde ? " remounted" : ""));
            PoskodenySubor s;
            ASSERT_EQ(s.stav_ulozenia, 0);
            if (inde) {
                nastav_v_zazname(s.zaznam, kZariadenie, static_cast<qint64>(stav(s.p).st_dev) + 7);
                nastav_v_zazname(s.zaznam, kZrodenieVZazname, 0);
                nastav_v_zazname(s.zaznam, kZrodenieVZazname + 8, 0);
            }
            if (c.jedno_meno) {
                QFile::remove(s.druhe);
                QFile::remove(s.tretie);
            }
            const QString kopia = subory::uplna_kopia(s.p);
            ASSERT_FALSE(kopia.isEmpty());
            const int koniec = v_dietati(c.krok, c.kolky, chyba, [&] { subory::obnov_z_kopie(s.p, kopia); });
            // An unlink, or a sync of the folder after the renaming, that
            // fails is no failure of the restore.
            const bool prejde =
                (c.krok == Krok::OdstranenieKopie || c.krok == Krok::SynchronizaciaPriecinka) && chyba != 0;
            EXPECT_EQ(koniec, chyba == 0 ? 0 : prejde ? 1 : 61);
            // Whatever the step, the file holds the whole content or its copy
            // is found by every name (the damaged file is no whole content).
            cely_alebo_kopia(c.jedno_meno ? QStringList{s.p} : QStringList{s.p, s.druhe, s.tretie}, {kNovy}, kNovy);
            const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(s.p);
            if (bajty(s.p) == kNovy) {
                // The file holds the copy: at most a copy of no more use is left.
                if (k) {
                    EXPECT_EQ(k->stav, subory::StavKopie::Dokoncene);
                    subory::zahod_kopiu(k->cesta);
                }
            } else {
                ASSERT_TRUE(k.has_value());
                EXPECT_EQ(k->stav, subory::StavKopie::Prerusene);
                EXPECT_EQ(bajty(k->cesta), kNovy);
                subory::obnov_z_kopie(s.p, k->cesta);
                EXPECT_EQ(bajty(s.p), kNovy);
            }
            if (!c.jedno_meno) {
                EXPECT_EQ(bajty(s.druhe), kNovy);
            }
            EXPECT_FALSE(subory::najdi_uplnu_kopiu(s.p).has_value());
            EXPECT_EQ(v_priecinku(s.d.filePath(QStringLiteral("a"))).size(), c.jedno_meno ? 1 : 2);
        }
    }
}

// A copy older than a later complete save of its file is not taken for the
// copy of a broken-off write: the file saved again by another program of
// the user's removes it, and a file written over by another user or copied
// from a backup is told apart (the file is not what the broken-off write
// left).
TEST(Files, ACopyOlderThanALaterCompleteSaveIsNotTakenForAnInterruptedOne) {
    const QByteArray ina = QByteArray(250000, 'i');
    const struct {
        const char* ako;
        std::function<void(const QString&)> zmen;
        bool odstranena;
    } pripady[] = {
        {"saved again by the program", [](const QString& p) { subory::zapis_riadky(p, {QStringLiteral("iny")}); },
         true},
        {"written over by another user", [&](const QString& p) { nastav(p, ina); }, false},
        {"copied from a backup", [](const QString& p) { nastav(p, kStary); }, false},
        {"a backup's first piece new, a later one not",
         [](const QString& p) { nastav(p, kNovy.left(65536) + kStary.mid(65536, 70000) + "x" + kStary.mid(135537)); },
         false},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.ako);
        PoskodenySubor s;
        ASSERT_EQ(s.stav_ulozenia, 0);
        const QString kopia = subory::uplna_kopia(s.p);
        c.zmen(s.druhe);
        const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(s.tretie);
        if (c.odstranena) {
            EXPECT_FALSE(k.has_value());
            EXPECT_FALSE(QFileInfo::exists(kopia));
            continue;
        }
        ASSERT_TRUE(k.has_value());
        EXPECT_EQ(k->stav, subory::StavKopie::ZmeneneNeskor);
        EXPECT_EQ(k->cesta, kopia);
        EXPECT_EQ(k->subor_zmeneny, QFileInfo(s.p).lastModified());
        subory::zahod_kopiu(k->cesta);
        EXPECT_FALSE(QFileInfo::exists(kopia));
        EXPECT_FALSE(subory::najdi_uplnu_kopiu(s.p).has_value());
    }
}

namespace {

// Another program holding the lock of a file: its advisory lock (`flock`)
// or a lock by record (fcntl), held by a child process until the object
// goes or uvolni() is called; before it lets the lock go it writes `potom`
// over the file, where given.
struct CudziZamok {
    pid_t pid = -1;
    int pusti = -1;
    CudziZamok(const QString& cesta, bool zaznam, const QByteArray& potom = {}) {
        int hotovo[2];
        int koniec[2];
        if (::pipe(hotovo) != 0 || ::pipe(koniec) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::close(hotovo[0]);
            ::close(koniec[1]);
            const int fd = ::open(QFile::encodeName(cesta).constData(), O_RDWR | O_CLOEXEC);
            struct flock z {};
            z.l_type = F_WRLCK;
            z.l_whence = SEEK_SET;
            const bool drzi = zaznam ? ::fcntl(fd, F_SETLK, &z) == 0 : ::flock(fd, LOCK_EX) == 0;
            const char c = drzi ? 'z' : 'x';
            (void)::write(hotovo[1], &c, 1);
            char d = 0;
            (void)::read(koniec[0], &d, 1);
            if (!potom.isEmpty()) {
                (void)::pwrite(fd, potom.constData(), static_cast<size_t>(potom.size()), 0);
                (void)::ftruncate(fd, potom.size());
            }
            ::_exit(0);
        }
        ::close(hotovo[1]);
        ::close(koniec[0]);
        pusti = koniec[1];
        char c = 0;
        // Waits until the child holds the lock.
        EXPECT_EQ(::read(hotovo[0], &c, 1), 1);
        EXPECT_EQ(c, 'z');
        ::close(hotovo[0]);
    }
    ~CudziZamok() {
        uvolni();
        if (pid > 0) ::waitpid(pid, nullptr, 0);
    }
    // Tells the other program to let the lock go, without waiting for it.
    void uvolni() {
        if (pusti >= 0) ::close(pusti);
        pusti = -1;
    }
};

// How long a call takes, in milliseconds.
qint64 trva(const std::function<void()>& f) {
    QElapsedTimer cas;
    cas.start();
    f();
    return cas.elapsed();
}

}  // namespace

// A save in place waits about two seconds for the file's lock held by
// another program (its advisory lock or a lock by record), then fails as a
// file in use, the file and its folder as they were; a look for a copy and
// a reading of the file wait as long, then say that a save holds the file,
// having read nothing. Once the lock is free the file saves.
TEST(Files, ASaveInPlaceWaitsForTheFilesLockAboutTwoSecondsThenFailsAsInUse) {
    for (const bool zaznam : {false, true}) {
        SCOPED_TRACE(zaznam);
        QTemporaryDir d;
        const QString p = d.filePath(QStringLiteral("s.ZQ"));
        nastav(p, "stary\r\n");
        ASSERT_EQ(
            ::link(QFile::encodeName(p).constData(), QFile::encodeName(d.filePath(QStringLiteral("t.ZQ"))).constData()),
            0);
        {
            const CudziZamok zamok(p, zaznam);
            const auto v_case = [](qint64 ms) {
                EXPECT_GE(ms, 1900);
                EXPECT_LT(ms, 6000);
            };
            v_case(trva([&] {
                EXPECT_EQ(cislo_zlyhania([&] { subory::zapis_riadky(p, {QStringLiteral("novy")}); }), 75);
            }));
            EXPECT_EQ(bajty(p), "stary\r\n");
            EXPECT_EQ(v_priecinku(d.path()), (QStringList{QStringLiteral("s.ZQ"), QStringLiteral("t.ZQ")}));
            v_case(trva([&] { EXPECT_THROW(subory::najdi_uplnu_kopiu(p), subory::SuborSaUklada); }));
            v_case(trva([&] { EXPECT_THROW(subory::citaj_riadky(p), subory::SuborSaUklada); }));
        }
        EXPECT_FALSE(subory::najdi_uplnu_kopiu(p).has_value());
        subory::zapis_riadky(p, {QStringLiteral("novy")});
        EXPECT_EQ(bajty(d.filePath(QStringLiteral("t.ZQ"))), "novy\r\n");
    }
}

// Several files replaced by renaming: what puts the old file back takes the
// file's lock too, and waits for another program's no longer than a save
// does, then the set fails as a file in use with every file as it was.
TEST(Files, SeveralFilesGiveUpWithinTheWaitWhenAnotherProgramHoldsOne) {
    QTemporaryDir d;
    const QString xml = d.filePath(QStringLiteral("a.XML"));
    const QString txt = d.filePath(QStringLiteral("a.txt"));
    nastav(xml, "stary xml");
    nastav(txt, "stary txt");
    const CudziZamok zamok(xml, false);
    const qint64 ms = trva([&] {
        EXPECT_EQ(cislo_zlyhania([&] { subory::zapis_subory({{xml, "novy xml"}, {txt, "novy txt"}}); }), 75);
    });
    EXPECT_GE(ms, 1900);
    EXPECT_LT(ms, 6000);
    EXPECT_EQ(bajty(xml), "stary xml");
    EXPECT_EQ(bajty(txt), "stary txt");
    EXPECT_EQ(v_priecinku(d.path()), (QStringList{QStringLiteral("a.XML"), QStringLiteral("a.txt")}));
}

// Readings of a large file beside saves in place of it: a save stops half
// way (its first piece written) until the reading has started and then
// waits a while for it to end; the reading waits for the file's lock, so it
// reads one whole save, never the half-written file.
TEST(Files, AReadingBesideASaveInPlaceNeverReadsAHalfWrittenFile) {
    QTemporaryDir d;
    const QString p = d.filePath(QStringLiteral("s.ZQ"));
    nastav(p, "stary\r\n");
    ASSERT_EQ(::link(QFile::encodeName(p).constData(), QFile::encodeName(d.filePath(QStringLiteral("t.ZQ"))).constData()),
              0);
    const QStringList a(20000, QString(60, u'a'));
    const QStringList b(22000, QString(60, u'b'));
    const auto cakaj = [](const std::atomic<bool>& na, qint64 ms) {
        QElapsedTimer t;
        t.start();
        while (!na.load() && t.elapsed() < ms) std::this_thread::yield();
    };
    for (int kolo = 0; kolo < 6; ++kolo) {
        SCOPED_TRACE(kolo);
        std::atomic<bool> polovica{false};
        std::atomic<bool> cita{false};
        std::atomic<bool> precital{false};
        std::thread zapis([&] {
            subory::SkuskaKrokov skuska([&, volani = 0](Krok k, const QString&) mutable {
                if (k == Krok::ZapisNaMieste && ++volani == 4) {
                    polovica = true;
                    cakaj(cita, 5000);
                    cakaj(precital, 300);
                }
                return 0;
            });
            subory::zapis_riadky(p, kolo % 2 ? b : a);
        });
        cakaj(polovica, 5000);
        cita = true;
        const QStringList precitane = subory::citaj_riadky(p);
        precital = true;
        zapis.join();
        EXPECT_TRUE(precitane == a || precitane == b) << "half-written: " << precitane.size() << " lines";
        EXPECT_EQ(subory::citaj_riadky(p), kolo % 2 ? b : a);
    }
}

// Two saves in place of a large file at once, round after round: the first
// to write waits after its first piece for the other to write all of its
// own (a second). The file's lock keeps the other out meanwhile, so that
// each name holds one whole save (a save that found the lock taken too long
// fails as a file in use and writes nothing); without the lock the two
// would mix.
TEST(Files, TwoSavesInPlaceOfALargeFileNeverMix) {
    QTemporaryDir d;
    const QString p = d.filePath(QStringLiteral("s.ZQ"));
    const QString druhe = d.filePath(QStringLiteral("druhe.ZQ"));
    nastav(p, "stary");
    ASSERT_EQ(::link(QFile::encodeName(p).constData(), QFile::encodeName(druhe).constData()), 0);
    const QByteArray a = QByteArray(1200000, 'a');
    const QByteArray b = QByteArray(1100000, 'b');
    const auto cakaj = [](const std::atomic<bool>& na) {
        QElapsedTimer t;
        t.start();
        while (!na.load() && t.elapsed() < 1000) std::this_thread::yield();
    };
    for (int kolo = 0; kolo < 4; ++kolo) {
        SCOPED_TRACE(kolo);
        std::atomic<int> poradie{0};
        std::atomic<bool> prvy_zapisal{false};
        std::atomic<bool> druhy_hotovy{false};
        std::atomic<int> zlyhania{0};
        const auto uloz = [&](const QByteArray& obsah) {
            // Open, read, then the first piece's write: the save that gets
            // there first is the first one.
            subory::SkuskaKrokov skuska([&, volani = 0, kto = -1](Krok k, const QString&) mutable {
                if (k == Krok::SynchronizaciaNaMieste && kto == 1) druhy_hotovy = true;
                if (k != Krok::ZapisNaMieste) return 0;
                ++volani;
                if (volani == 3) {
                    kto = poradie++;
                    if (kto == 1) cakaj(prvy_zapisal);
                }
                if (volani == 4 && kto == 0) {
                    prvy_zapisal = true;
                    cakaj(druhy_hotovy);
                }
                return 0;
            });
            try {
                subory::ZapisSuboru z(p);
                z.pridaj(obsah.constData(), obsah.size());
                z.dokonci();
            } catch (const RuntimeError& e) {
                EXPECT_EQ(e.cislo(), 75);
                EXPECT_EQ(dynamic_cast<const subory::NeuplnyZapis*>(&e), nullptr);
                ++zlyhania;
            }
        };
        std::thread ta(uloz, a);
        std::thread tb(uloz, b);
        ta.join();
        tb.join();
        EXPECT_LT(zlyhania.load(), 2);
        const QByteArray teraz = bajty(p);
        EXPECT_TRUE(teraz == a || teraz == b) << "mixed: " << teraz.size() << " bytes";
        EXPECT_EQ(bajty(druhe), teraz);
    }
    EXPECT_EQ(v_priecinku(d.path()), (QStringList{QStringLiteral("druhe.ZQ"), QStringLiteral("s.ZQ")}));
}

// Several files together, one of them written in place: a failure while it
// is written puts its former content back, as the others', and leaves no
// copy; a set broken off (killed) leaves the copy, which the next complete
// write of the set removes.
TEST(Files, SeveralFilesWithOneWrittenInPlaceAreAllPutBack) {
    const std::pair<Krok, int> kroky[] = {
        {Krok::ZapisNaMieste, 3}, {Krok::ZapisNaMieste, 5}, {Krok::ZapisNaMieste, 8}, {Krok::SynchronizaciaNaMieste, 1}};
    for (const auto& [krok, kolky] : kroky) {
        for (const int chyba : {ENOSPC, 0}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(krok)) + " " + std::to_string(kolky) + " " +
                         std::to_string(chyba));
            QTemporaryDir d;
            const QString xml = d.filePath(QStringLiteral("a.XML"));
            const QString txt = d.filePath(QStringLiteral("a.txt"));
            nastav(xml, kStary);
            nastav(txt, "stary txt");
            ASSERT_EQ(::link(QFile::encodeName(xml).constData(), QFile::encodeName(d.filePath(QStringLiteral("b.XML"))).constData()),
                      0);
            const auto zapis = [&] { subory::zapis_subory({{xml, kNovy}, {txt, "novy txt"}}); };
            const int koniec = v_dietati(krok, kolky, chyba, zapis, xml);
            const QStringList len_subory{QStringLiteral("a.XML"), QStringLiteral("a.txt"), QStringLiteral("b.XML")};
            if (chyba != 0) {
                EXPECT_EQ(koniec, 61);
                EXPECT_EQ(bajty(xml), kStary);
                EXPECT_EQ(bajty(txt), "stary txt");
                EXPECT_EQ(v_priecinku(d.path()), len_subory);
                EXPECT_FALSE(subory::najdi_uplnu_kopiu(xml).has_value());
            } else {
                EXPECT_EQ(koniec, 0);
                zapis();
                EXPECT_EQ(bajty(d.filePath(QStringLiteral("b.XML"))), kNovy);
                EXPECT_EQ(v_priecinku(d.path()), len_subory);
                EXPECT_FALSE(subory::najdi_uplnu_kopiu(xml).has_value());
            }
        }
    }
}

namespace {

QString priecinok_zaznamov() { return ProgramFolder::predvoleny_priecinok() + QStringLiteral("/UplneKopie"); }

// The records of writes in place now, by their paths.
QStringList zaznamy() {
    QStringList z;
    for (const QString& m : v_priecinku(priecinok_zaznamov())) z << priecinok_zaznamov() + u'/' + m;
    return z;
}

// The records written last `s` seconds ago, as if the file had been changed
// that long after the write was broken off.
void zaznamy_starsie(int s) {
    for (const QString& z : zaznamy()) {
        const QFileInfo info(z);
        const qint64 cas = info.lastModified().toSecsSinceEpoch() - s;
        struct timespec t[2] = {{cas, 0}, {cas, 0}};
        ::utimensat(AT_FDCWD, QFile::encodeName(z).constData(), t, 0);
    }
}

// Writes `bajty` at `od` of the file as they stand.
void prepis(const QString& cesta, qint64 od, const QByteArray& b) {
    const int fd = ::open(QFile::encodeName(cesta).constData(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, b.constData(), static_cast<size_t>(b.size()), od), b.size());
    ::close(fd);
}


}  // namespace

// A file left by a broken-off write in place is judged by its content
// alone: touched, its mode changed, moved to another folder, its other names
// removed or one more added, long after the write (its record's time put
// back), it is still what the write left, and its copy put back through any
// name gives every name the new content.
TEST(Files, OnlyAChangeOfContentMakesABrokenOffFileChangedAfter) {
    const struct {
        const char* ako;
        std::function<void(PoskodenySubor&)> zmen;
    } pripady[] = {
        {"touched",
         [](PoskodenySubor& s) {
             struct timespec t[2] = {{0, UTIME_NOW}, {0, UTIME_NOW}};
             ::utimensat(AT_FDCWD, QFile::encodeName(s.p).constData(), t, 0);
         }},
        {"mode changed", [](PoskodenySubor& s) { ::chmod(QFile::encodeName(s.p).constData(), 0640); }},
        {"moved to another folder",
         [](PoskodenySubor& s) {
             QDir(s.d.path()).mkdir(QStringLiteral("c"));
             const QString nove = s.d.filePath(QStringLiteral("c/presunuty.ZQ"));
             ASSERT_EQ(::rename(QFile::encodeName(s.p).constData(), QFile::encodeName(nove).constData()), 0);
             s.p = nove;
         }},
        {"other names removed",
         [](PoskodenySubor& s) {
             QFile::remove(s.druhe);
             QFile::remove(s.tretie);
             s.druhe = s.tretie = s.p;
         }},
        {"a name added",
         [](PoskodenySubor& s) {
             ::link(QFile::encodeName(s.p).constData(), QFile::encodeName(s.d.filePath(QStringLiteral("b/stvrte.ZQ"))).constData());
             s.tretie = s.d.filePath(QStringLiteral("b/stvrte.ZQ"));
         }},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.ako);
        const QStringList pred = zaznamy();
        PoskodenySubor s;
        ASSERT_EQ(s.stav_ulozenia, 0);
        const QString kopia = subory::uplna_kopia(s.p);
        zaznamy_starsie(10);
        c.zmen(s);
        for (const QString& meno : {s.p, s.druhe, s.tretie}) {
            SCOPED_TRACE(meno.toStdString());
            const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(meno);
            ASSERT_TRUE(k.has_value());
            EXPECT_EQ(k->stav, subory::StavKopie::Prerusene);
            EXPECT_EQ(k->cesta, kopia);
        }
        EXPECT_EQ(subory::obnov_z_kopie(s.tretie, kopia, subory::StavKopie::Prerusene),
                  subory::VysledokObnovy::Obnoveny);
        for (const QString& meno : {s.p, s.druhe, s.tretie}) EXPECT_EQ(bajty(meno), kNovy);
        EXPECT_FALSE(QFileInfo::exists(kopia));
        EXPECT_EQ(zaznamy(), pred);
    }
}

// A copy without a usable record, or whose record lost its last
// announcements in a crash: the first is offered as a copy of a file that
// cannot be judged, the second still as the copy of a broken-off write
// (the write got a piece further than announced); a record that is not
// whole goes, the copy stays; a record naming as its copy a file of the
// user's that is no copy of its (another name, another length) is ignored,
// and neither an opening nor a complete save of the file removes that file.
TEST(Files, ACopyWithoutAUsableRecordStaysAndIsOfferedUnderItsName) {
    {
        SCOPED_TRACE("last announcement lost");
        PoskodenySubor s;
        ASSERT_EQ(s.stav_ulozenia, 0);
        ASSERT_FALSE(s.zaznam.isEmpty());
        // Half of the second piece written after an announcement of the
        // first piece only.
        prepis(s.p, 65536, kNovy.mid(65536, 30000));
        const qint64 prvy = 0;
        QFile z(s.zaznam);
        ASSERT_TRUE(z.open(QIODevice::ReadWrite));
        z.seek(40);
        z.write(reinterpret_cast<const char*>(&prvy), sizeof prvy);
        z.close();
        const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(s.druhe);
        ASSERT_TRUE(k.has_value());
        EXPECT_EQ(k->stav, subory::StavKopie::Prerusene);
        // A later piece changed is a change.
        prepis(s.p, 150000, "x");
        ASSERT_TRUE(subory::najdi_uplnu_kopiu(s.druhe).has_value());
        EXPECT_EQ(subory::najdi_uplnu_kopiu(s.druhe)->stav, subory::StavKopie::ZmeneneNeskor);
    }
    for (const char* zaznam : {"none", "half-written", "unreadable header"}) {
        SCOPED_TRACE(zaznam);
        PoskodenySubor s;
        ASSERT_EQ(s.stav_ulozenia, 0);
        const QString kopia = subory::uplna_kopia(s.p);
        const QString z = s.zaznam;
        if (std::string(zaznam) == "none") QFile::remove(z);
        if (std::string(zaznam) == "half-written") {
            ASSERT_TRUE(QFile::resize(z, QFileInfo(z).size() / 2));
        }
        if (std::string(zaznam) == "unreadable header") prepis(z, 0, "XXXX");
        const QByteArray poskodeny = bajty(s.p);
        for (int kolo = 0; kolo < 2; ++kolo) {
            const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(s.p);
            ASSERT_TRUE(k.has_value());
            EXPECT_EQ(k->stav, subory::StavKopie::Nezname);
            EXPECT_EQ(k->cesta, kopia);
            EXPECT_EQ(bajty(kopia), kNovy);
            EXPECT_EQ(bajty(s.p), poskodeny);
            EXPECT_FALSE(QFileInfo::exists(z));
        }
        // By another name, beside which it was not made, it is not found.
        EXPECT_FALSE(subory::najdi_uplnu_kopiu(s.tretie).has_value());
        // Put back, it is gone.
        EXPECT_EQ(subory::obnov_z_kopie(s.p, kopia), subory::VysledokObnovy::Obnoveny);
        EXPECT_EQ(bajty(s.tretie), kNovy);
        EXPECT_FALSE(QFileInfo::exists(kopia));
    }
    for (const bool ina_dlzka : {false, true}) {
        SCOPED_TRACE(ina_dlzka);
        PoskodenySubor s;
        ASSERT_EQ(s.stav_ulozenia, 0);
        const QString kopia = subory::uplna_kopia(s.p);
        // A file of the user's whose path is as long as the copy's.
        QString cudzi = kopia;
        if (ina_dlzka)
            cudzi.replace(cudzi.size() - 12, 6, QStringLiteral("ZZZZZZ"));
        else
            cudzi.back() = u'b';
        nastav(cudzi, "dolezite");
        const QString z = s.zaznam;
        QByteArray obsah = bajty(z);
        const qsizetype kde = obsah.indexOf(QFile::encodeName(kopia));
        ASSERT_GT(kde, 0);
        obsah.replace(kde, QFile::encodeName(kopia).size(), QFile::encodeName(cudzi));
        nastav(z, obsah);
        // The record names no copy: the real copy is found beside the name.
        const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(s.p);
        ASSERT_TRUE(k.has_value());
        EXPECT_EQ(k->cesta, kopia);
        EXPECT_EQ(k->stav, subory::StavKopie::Nezname);
        subory::zapis_riadky(s.druhe, {QStringLiteral("novy")});
        EXPECT_EQ(bajty(cudzi), "dolezite");
        // Nor does the save take the copy without a record by its name.
        EXPECT_EQ(bajty(kopia), kNovy);
    }
}

// Another file put at the old name of a one-name file whose write in place
// (in a folder the user may not write into) was broken off, the damaged
// file moved away: opening the old name offers the copy only as one that
// nothing ties to the file (No first) and removes nothing, and the moved
// file, opened by its new name, is offered it.
TEST(Files, AnotherFileAtTheOldNameLeavesTheCopyOfTheFileMovedAway) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs another user";
    SpolocnyPriecinok sp;
    ASSERT_TRUE(QDir(sp.cesta).mkdir(QStringLiteral("domov")));
    ASSERT_TRUE(QDir(sp.cesta).mkdir(QStringLiteral("zatvoreny")));
    ASSERT_TRUE(QDir(sp.cesta).mkdir(QStringLiteral("ine")));
    ::chmod(QFile::encodeName(sp("domov")).constData(), 0777);
    ::chmod(QFile::encodeName(sp("ine")).constData(), 0777);
    const QString p = sp("zatvoreny/s.ZQ");
    const QString presunuty = sp("ine/presunuty.ZQ");
    nastav(p, kStary);
    ASSERT_EQ(::chown(QFile::encodeName(p).constData(), kNikto, kNikto), 0);
    const QByteArray domov = QFile::encodeName(sp("domov"));
    const auto ako_nikto = [&](const std::function<int()>& f) {
        return ako_iny_pouzivatel([&] {
            ::setenv("TARVIX_HOME", domov.constData(), 1);
            return f();
        });
    };
    // Killed while its second piece is written (open, read, write, read).
    EXPECT_EQ(ako_nikto([&] { return uloz_a_preru(p, kNovy, Krok::ZapisNaMieste, 5); }), 0);
    const QByteArray poskodeny = bajty(p);
    ASSERT_NE(poskodeny, kStary);
    ASSERT_EQ(::rename(QFile::encodeName(p).constData(), QFile::encodeName(presunuty).constData()), 0);
    nastav(p, "iny subor");
    ASSERT_EQ(::chown(QFile::encodeName(p).constData(), kNikto, kNikto), 0);
    // 10: by the old name, the copy is not taken for the file's.
    EXPECT_EQ(ako_nikto([&] {
                  const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(p);
                  subory::zapis_riadky(p, {QStringLiteral("iny subor ulozeny")});
                  return !k || (k->stav == subory::StavKopie::Nezname && !k->odstrani_ulozenie) ? 10 : 11;
              }),
              10);
    EXPECT_EQ(ako_nikto([&] {
                  const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(presunuty);
                  if (!k || k->stav != subory::StavKopie::Prerusene) return 20;
                  if (subory::obnov_z_kopie(presunuty, k->cesta, k->stav) != subory::VysledokObnovy::Obnoveny)
                      return 21;
                  return 0;
              }),
              0);
    EXPECT_EQ(bajty(presunuty), kNovy);
    EXPECT_EQ(bajty(p), "iny subor ulozeny\r\n");
}

// The restore judges the file again under its lock: a file written over
// since it was judged (another user's complete save) is not written over
// by the older copy, and a copy that this program's own complete save of
// the file removed meanwhile is no failure; nothing is written either way.
TEST(Files, ARestoreOfAFileChangedSinceItWasJudgedWritesNothing) {
    const QByteArray ina = QByteArray(250000, 'i');
    for (const bool vlastne : {false, true}) {
        SCOPED_TRACE(vlastne);
        PoskodenySubor s;
        ASSERT_EQ(s.stav_ulozenia, 0);
        const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(s.p);
        ASSERT_TRUE(k.has_value());
        if (vlastne)
            subory::zapis_subory({{s.druhe, ina}});
        else
            nastav(s.druhe, ina);
        EXPECT_EQ(subory::obnov_z_kopie(s.p, k->cesta, k->stav), subory::VysledokObnovy::Zmeneny);
        for (const QString& meno : {s.p, s.druhe, s.tretie}) EXPECT_EQ(bajty(meno), ina);
        EXPECT_EQ(QFileInfo::exists(k->cesta), !vlastne);
    }
}

// A copy waiting for the next opening stays through saves that do not
// finish: of the same file, failed at any step before its first byte
// reaches it, and of any other file of its folder.
TEST(Files, ASaveStartedWhileACopyWaitsKeepsTheCopy) {
    PoskodenySubor s;
    ASSERT_EQ(s.stav_ulozenia, 0);
    const QString kopia = subory::uplna_kopia(s.p);
    const QByteArray poskodeny = bajty(s.p);
    for (const Krok krok : {Krok::Vytvorenie, Krok::Zapis, Krok::Synchronizacia}) {
        SCOPED_TRACE(static_cast<int>(krok));
        EXPECT_EQ(uloz_a_preru(s.p, "iny", krok, 1, ENOSPC), 61);
        EXPECT_EQ(bajty(s.p), poskodeny);
        ASSERT_TRUE(subory::najdi_uplnu_kopiu(s.druhe).has_value());
        EXPECT_EQ(subory::najdi_uplnu_kopiu(s.druhe)->cesta, kopia);
    }
    subory::zapis_riadky(s.d.filePath(QStringLiteral("a/ine.ZQ")), {QStringLiteral("ine")});
    subory::zapis_riadky(s.d.filePath(QStringLiteral("a/s.ZQ.ine")), {QStringLiteral("ine")});
    EXPECT_EQ(bajty(kopia), kNovy);
    EXPECT_EQ(subory::najdi_uplnu_kopiu(s.tretie)->stav, subory::StavKopie::Prerusene);
}

namespace {

// Bytes that look like nothing in particular, the same for the same seed.
QByteArray nahodne_bajty(qsizetype n, unsigned seed) {
    std::mt19937 g(seed);
    QByteArray b(n, Qt::Uninitialized);
    for (char& c : b) c = static_cast<char>(g() & 0xFF);
    return b;
}

// Where the header of a record keeps the piece announced last, and the
// length of the second slot's former bytes.
constexpr qint64 kRozpisany = 40;
constexpr qint64 kDlzkaSlotu1 = 56;

// An XML file and its attachment, each with a second name ("b.XML",
// "b.txt"), so that a set writes both in place.
struct SadaNaMieste {
    QTemporaryDir d;
    QString xml = d.filePath(QStringLiteral("a.XML"));
    QString txt = d.filePath(QStringLiteral("a.txt"));
    QString xml2 = d.filePath(QStringLiteral("b.XML"));
    QString txt2 = d.filePath(QStringLiteral("b.txt"));
    SadaNaMieste() {
        nastav(xml, kStary);
        nastav(txt, "stary txt");
        EXPECT_EQ(::link(QFile::encodeName(xml).constData(), QFile::encodeName(xml2).constData()), 0);
        EXPECT_EQ(::link(QFile::encodeName(txt).constData(), QFile::encodeName(txt2).constData()), 0);
    }
};

}  // namespace

// The copy is offered first (the file judged as the broken-off write left
// it) only when every byte of the file proves it. Old and new content
// agree up to the sixteenth piece and differ after it. A save in place is
// killed between two pieces, in its fifth piece, before its first
// announcement, or in a piece where the contents differ; a byte is then
// changed where nothing the record keeps covers it (a piece that looks
// broken off after bytes old and new have alike), or where the record's
// former bytes show the change. Unchanged, each file is what the write
// left and its copy is put back whole; changed, the judgement is "cannot
// be told" or "changed after" (No first), and a restore judged as broken
// off writes nothing, so the change and the copy both stay. A torn piece
// past an announcement that a crash lost, with its former bytes lost too,
// cannot be told either, and its copy is still put back when asked to.
TEST(Files, OnlyAFileProvenByEveryByteIsOfferedAsBrokenOff) {
    const QByteArray stary = nahodne_bajty(16 * 65536 + 1000, 1);
    const QByteArray novy = stary.left(15 * 65536) + nahodne_bajty(65536 + 21000, 2);
    // The write in place: its opening, then for each piece a read of the
    // copy and a write.
    const auto pred_zapisom = [](int kus) { return 3 + 2 * kus; };
    const struct {
        const char* ako;
        int kolky;        // the call of the write in place it is killed at
        qint64 zmena;     // the byte changed after, -1 none
        std::function<void(const QString&)> zaznam;  // what a crash did to the record
        subory::StavKopie stav;
    } pripady[] = {
        {"killed between two pieces", pred_zapisom(2) - 1, -1, {}, subory::StavKopie::Prerusene},
        {"killed between two pieces, the next piece changed", pred_zapisom(2) - 1, 2 * 65536 + 5000, {},
         subory::StavKopie::Neoverene},
        {"killed in the fifth piece", pred_zapisom(4), -1, {}, subory::StavKopie::Prerusene},
        {"killed in the fifth piece, changed where old and new agree", pred_zapisom(4), 10 * 65536 + 7, {},
         subory::StavKopie::Neoverene},
        {"killed in the fifth piece, the piece itself changed", pred_zapisom(4), 4 * 65536 + 9, {},
         subory::StavKopie::ZmeneneNeskor},
        {"killed before the first announcement", 2, -1, {}, subory::StavKopie::Prerusene},
        {"killed before the first announcement, the first piece changed", 2, 300, {},
         subory::StavKopie::Neoverene},
        {"killed in a piece where the contents differ", pred_zapisom(15), -1, {}, subory::StavKopie::Prerusene},
        {"killed in a piece where the contents differ, changed after the break", pred_zapisom(15), 15 * 65536 + 100,
         {}, subory::StavKopie::ZmeneneNeskor},
        {"a crash lost the last announcement, the former bytes kept", pred_zapisom(15), -1,
         [](const QString& z) { nastav_v_zazname(z, kRozpisany, 14); }, subory::StavKopie::Prerusene},
        {"a crash lost the last announcement and the former bytes", pred_zapisom(15), -1,
         [](const QString& z) {
             nastav_v_zazname(z, kRozpisany, 14);
             nastav_v_zazname(z, kDlzkaSlotu1, 0);
         },
         subory::StavKopie::Neoverene},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.ako);
        QTemporaryDir d;
        const QString p = d.filePath(QStringLiteral("s.ZQ"));
        const QString druhe = d.filePath(QStringLiteral("druhe.ZQ"));
        nastav(p, stary);
        ASSERT_EQ(::link(QFile::encodeName(p).constData(), QFile::encodeName(druhe).constData()), 0);
        const QStringList pred = zaznamy();
        ASSERT_EQ(uloz_a_preru(p, novy, Krok::ZapisNaMieste, c.kolky), 0);
        QString zaznam;
        for (const QString& z : zaznamy())
            if (!pred.contains(z)) zaznam = z;
        ASSERT_FALSE(zaznam.isEmpty());
        if (c.zaznam) c.zaznam(zaznam);
        if (c.zmena >= 0) {
            // Another program changes one byte in place.
            const char b = static_cast<char>(bajty(p)[c.zmena] ^ 0x5A);
            prepis(p, c.zmena, QByteArray(1, b));
        }
        if (c.zaznam) {
            // The crash tore the piece whose announcement it lost: its first
            // bytes new.
            prepis(p, 15 * 65536, novy.mid(15 * 65536, 30000));
        }
        const QByteArray teraz = bajty(p);
        const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(druhe);
        ASSERT_TRUE(k.has_value());
        EXPECT_EQ(k->stav, c.stav);
        EXPECT_EQ(bajty(k->cesta), novy);
        if (c.stav == subory::StavKopie::Prerusene) {
            EXPECT_EQ(subory::obnov_z_kopie(p, k->cesta, k->stav), subory::VysledokObnovy::Obnoveny);
            EXPECT_EQ(bajty(druhe), novy);
            EXPECT_FALSE(QFileInfo::exists(k->cesta));
            continue;
        }
        // The restore looks again by the same proof: as broken off, it
        // writes nothing.
        EXPECT_EQ(subory::obnov_z_kopie(p, k->cesta, subory::StavKopie::Prerusene), subory::VysledokObnovy::Zmeneny);
        EXPECT_EQ(bajty(p), teraz);
        EXPECT_EQ(bajty(k->cesta), novy);
        // Asked for as it is judged, the copy goes back.
        EXPECT_EQ(subory::obnov_z_kopie(p, k->cesta, k->stav), subory::VysledokObnovy::Obnoveny);
        EXPECT_EQ(bajty(druhe), novy);
        EXPECT_EQ(zaznamy(), pred);
    }
}

// A name of any length the file system allows, in ASCII or in letters of
// two bytes: the save in place killed at a piece leaves a copy under a
// name the file system takes, which the opening finds as the copy of a
// broken-off write and puts back; a complete save then leaves nothing
// beside the file.
TEST(Files, AFileOfAnyNameIsSavedInPlaceWithACopyTheOpeningFinds) {
    const QString mena[] = {
        QString(229, u'a') + QStringLiteral(".ZQ"),  // 232 bytes
        QString(233, u'b') + QStringLiteral(".ZQ"),  // 236 bytes
        QString(252, u'c') + QStringLiteral(".ZQ"),  // 255 bytes
        QString(116, u'č') + QStringLiteral(".ZQ"),  // 235 bytes
    };
    for (const QString& meno : mena) {
        SCOPED_TRACE(QFile::encodeName(meno).size());
        QTemporaryDir d;
        const QString p = d.filePath(meno);
        const QString druhe = d.filePath(QStringLiteral("druhe.ZQ"));
        nastav(p, kStary);
        ASSERT_EQ(bajty(p), kStary);
        ASSERT_EQ(::link(QFile::encodeName(p).constData(), QFile::encodeName(druhe).constData()), 0);
        EXPECT_EQ(uloz_a_preru(p, kNovy, Krok::ZapisNaMieste, 5), 0);
        ASSERT_NE(bajty(p), kStary);
        const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(p);
        ASSERT_TRUE(k.has_value());
        EXPECT_EQ(k->stav, subory::StavKopie::Prerusene);
        EXPECT_EQ(bajty(k->cesta), kNovy);
        EXPECT_EQ(subory::obnov_z_kopie(druhe, k->cesta, k->stav), subory::VysledokObnovy::Obnoveny);
        EXPECT_EQ(bajty(p), kNovy);
        subory::zapis_subory({{p, kStary}});
        EXPECT_EQ(bajty(druhe), kStary);
        QStringList su = v_priecinku(d.path());
        su.sort();
        QStringList ma{QStringLiteral("druhe.ZQ"), meno};
        ma.sort();
        EXPECT_EQ(su, ma);
    }
}

// Every step that makes the copy of a save in place findable (its
// complete name, its record, the syncs of the copy's folder, the record,
// its folder and the program's folder) goes through before the file's
// first byte is written, or the save fails with its number, the file
// untouched, and nothing is left: no temporary file, copy or record.
TEST(Files, ASaveInPlaceWhoseCopyCannotBeMadeFindableFailsWithTheFileUntouched) {
    const std::pair<Krok, int> kroky[] = {
        {Krok::PomenovanieKopie, 1},      {Krok::ZapisZaznamu, 1},          {Krok::ZapisZaznamu, 3},
        {Krok::SynchronizaciaZaznamu, 1}, {Krok::SynchronizaciaZaznamu, 2}, {Krok::SynchronizaciaZaznamu, 3},
        {Krok::SynchronizaciaZaznamu, 4},
    };
    for (const auto& [krok, kolky] : kroky) {
        for (const int chyba : {ENOSPC, EPERM, EIO}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(krok)) + " " + std::to_string(kolky) + " " +
                         std::to_string(chyba));
            QTemporaryDir d;
            const QString p = d.filePath(QStringLiteral("s.ZQ"));
            nastav(p, kStary);
            ASSERT_EQ(::link(QFile::encodeName(p).constData(), QFile::encodeName(d.filePath(QStringLiteral("b.ZQ"))).constData()),
                      0);
            const QStringList pred = zaznamy();
            int volani = 0;
            subory::SkuskaKrokov skuska(
                [&](Krok k, const QString&) { return k == krok && ++volani == kolky ? chyba : 0; });
            EXPECT_EQ(cislo_zlyhania([&] { subory::zapis_subory({{p, kNovy}}); }), chyba == ENOSPC ? 61 : 75);
            EXPECT_EQ(bajty(p), kStary);
            EXPECT_EQ(v_priecinku(d.path()), (QStringList{QStringLiteral("b.ZQ"), QStringLiteral("s.ZQ")}));
            EXPECT_EQ(zaznamy(), pred);
        }
    }
}

// The record of a save in place and the copy's name are on the disk before
// the file's first byte: the record, its folder and the program's folder
// are synced, then the copy takes its complete name and its folder is
// synced, after the file is opened and locked and before the first piece
// is written; at each of those steps the file is still as it was, and by
// the first piece the copy has its complete name and the record is there.
TEST(Files, TheCopyOfASaveInPlaceIsFindableOnTheDiskBeforeItsFirstByte) {
    QTemporaryDir d;
    const QString p = d.filePath(QStringLiteral("s.ZQ"));
    nastav(p, kStary);
    ASSERT_EQ(::link(QFile::encodeName(p).constData(), QFile::encodeName(d.filePath(QStringLiteral("b.ZQ"))).constData()), 0);
    const QStringList pred = zaznamy();
    QStringList poradie;
    bool pred_prvym = true;
    subory::SkuskaKrokov skuska([&](Krok k, const QString&) {
        if (k == Krok::SynchronizaciaZaznamu) {
            poradie << QStringLiteral("sync");
            EXPECT_EQ(bajty(p), kStary);
        } else if (k == Krok::PomenovanieKopie) {
            poradie << QStringLiteral("meno");
        } else if (k == Krok::ZapisNaMieste) {
            poradie << QStringLiteral("zapis");
            if (poradie.count(QStringLiteral("zapis")) == 2 && pred_prvym) {
                pred_prvym = false;
                EXPECT_EQ(zaznamy().size(), pred.size() + 1);
                bool uplna = false;
                for (const QString& m : v_priecinku(d.path())) uplna = uplna || m.endsWith(QStringLiteral(".uplna"));
                EXPECT_TRUE(uplna);
            }
        }
        return 0;
    });
    subory::zapis_subory({{p, kNovy}});
    EXPECT_EQ(bajty(p), kNovy);
    ASSERT_GE(poradie.size(), 7);
    EXPECT_EQ(poradie.mid(0, 7), (QStringList{QStringLiteral("zapis"), QStringLiteral("sync"), QStringLiteral("sync"),
                                              QStringLiteral("sync"), QStringLiteral("meno"), QStringLiteral("sync"),
                                              QStringLiteral("zapis")}));
    EXPECT_EQ(poradie.count(QStringLiteral("sync")), 4);
}

// A set whose second file fails on a full disk, with every put-back
// failing too (its record finds the disk full): the first file, written
// whole, is named as holding its new content, with where its former
// content stays; the second as incomplete, with where both its contents
// stay; each copy holds what it is said to hold, and no whole file is
// called incomplete (the second written whole but not synced holds its new
// content and is named so).
TEST(Files, ASetThatCannotPutAFileBackNamesEachFileNotAsItWasAndKeepsItsContents) {
    // The second file failing at a piece or at its sync; then the disk full
    // for every record, and, in the last case, for the name of a complete
    // copy too: the former contents keep their own names, named where they
    // lie, and no later save takes them for its leftovers.
    const std::pair<bool, bool> pripady[] = {{false, false}, {true, false}, {false, true}};
    for (const auto& [synchronizacia, bez_mena] : pripady) {
        SCOPED_TRACE(synchronizacia);
        SCOPED_TRACE(bez_mena);
        const SadaNaMieste sada;
        const QTemporaryDir& d = sada.d;
        const QString& xml = sada.xml;
        const QString& txt = sada.txt;
        const QByteArray novy_txt = QByteArray(150000, 't');
        std::optional<subory::NeuplnyZapis> chyba;
        {
            bool plny = false;
            int volani_txt = 0;
            subory::SkuskaKrokov skuska([&](Krok k, const QString& c) {
                if (plny) return k == Krok::ZapisZaznamu || (bez_mena && k == Krok::PomenovanieKopie) ? ENOSPC : 0;
                if (c != txt) return 0;
                const bool zlyha = synchronizacia ? k == Krok::SynchronizaciaNaMieste
                                                  : k == Krok::ZapisNaMieste && ++volani_txt == 5;
                if (!zlyha) return 0;
                plny = true;
                return ENOSPC;
            });
            try {
                subory::zapis_subory({{xml, kNovy}, {txt, novy_txt}});
            } catch (const subory::NeuplnyZapis& e) {
                chyba = e;
            }
        }
        ASSERT_TRUE(chyba.has_value());
        EXPECT_EQ(chyba->cislo(), 61);
        ASSERT_EQ(chyba->subory().size(), 2u);
        const subory::ZvysokZapisu& x = chyba->subory()[0];
        const subory::ZvysokZapisu& t = chyba->subory()[1];
        EXPECT_EQ(x.subor, xml);
        EXPECT_FALSE(x.neuplny);
        EXPECT_TRUE(x.nova.isEmpty());
        EXPECT_EQ(bajty(xml), kNovy);
        EXPECT_EQ(bajty(x.stara), kStary);
        EXPECT_EQ(t.subor, txt);
        EXPECT_EQ(t.neuplny, !synchronizacia);
        EXPECT_EQ(bajty(t.nova), novy_txt);
        EXPECT_EQ(bajty(t.stara), "stary txt");
        if (synchronizacia) {
            EXPECT_EQ(bajty(txt), novy_txt);
        }
        const QString koniec = synchronizacia
                                   ? QStringLiteral(" už obsahuje nový obsah; jeho predchádzajúci obsah sa doň "
                                                    "nepodarilo vrátiť a zostal uložený v súbore ") +
                                         t.stara + QStringLiteral(" .")
                                   : QStringLiteral(" je teraz neúplný. Jeho úplný nový obsah zostal uložený v súbore ") +
                                         t.nova + QStringLiteral(" a predchádzajúci obsah v súbore ") + t.stara +
                                         QStringLiteral(" .");
        EXPECT_EQ(subory::text_neuplneho_zapisu(*chyba, false),
                  QStringLiteral("Uloženie súborov bolo prerušené (chyba č. 61: disk je plný). Súbor ") + xml +
                      QStringLiteral(" už obsahuje nový obsah; jeho predchádzajúci obsah sa doň nepodarilo vrátiť a "
                                     "zostal uložený v súbore ") +
                      x.stara + QStringLiteral(" . Súbor ") + txt + koniec);
        for (const QString& stara : {x.stara, t.stara})
            EXPECT_EQ(stara.endsWith(QStringLiteral(".uplna")), !bez_mena) << stara.toStdString();
        // A later complete save of the set writes both; the former
        // contents' copies stay.
        EXPECT_TRUE(QFileInfo::exists(x.stara));
        subory::zapis_subory({{xml, "opat"}, {txt, "opat txt"}});
        EXPECT_EQ(bajty(d.filePath(QStringLiteral("b.XML"))), "opat");
        EXPECT_EQ(bajty(x.stara), kStary);
        EXPECT_EQ(bajty(t.stara), "stary txt");
    }
}

// A restore by renaming killed after the renaming, or before its copy is
// removed, or whose folder cannot be synced after the renaming (the copy
// stays, as the new name is not known to be on the disk): the file holds
// the copy's content, and the next look finds the copy as one the file
// holds, whose removal leaves neither the copy nor a record behind.
TEST(Files, ARestoreByRenamingKilledAfterItsRenamingLeavesNothingBehind) {
    const std::pair<Krok, int> pripady[] = {
        {Krok::SynchronizaciaPriecinka, 0}, {Krok::OdstranenieKopie, 0}, {Krok::SynchronizaciaPriecinka, EIO}};
    for (const auto& [krok, chyba] : pripady) {
        SCOPED_TRACE(std::to_string(static_cast<int>(krok)) + " " + std::to_string(chyba));
        const QStringList pred = zaznamy();
        PoskodenySubor s;
        ASSERT_EQ(s.stav_ulozenia, 0);
        QFile::remove(s.druhe);
        QFile::remove(s.tretie);
        const QString kopia = subory::uplna_kopia(s.p);
        ASSERT_FALSE(kopia.isEmpty());
        if (chyba == 0) {
            EXPECT_EQ(v_dietati(krok, 1, 0, [&] { subory::obnov_z_kopie(s.p, kopia); }), 0);
        } else {
            subory::SkuskaKrokov skuska([&, krok = krok, chyba = chyba](Krok k, const QString&) { return k == krok ? chyba : 0; });
            EXPECT_EQ(subory::obnov_z_kopie(s.p, kopia), subory::VysledokObnovy::KopiaZostala);
            EXPECT_EQ(bajty(kopia), kNovy);
        }
        EXPECT_EQ(bajty(s.p), kNovy);
        const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(s.p);
        ASSERT_TRUE(k.has_value());
        EXPECT_EQ(k->cesta, kopia);
        EXPECT_EQ(k->stav, subory::StavKopie::Dokoncene);
        subory::zahod_kopiu(k->cesta);
        EXPECT_FALSE(QFileInfo::exists(kopia));
        EXPECT_FALSE(subory::najdi_uplnu_kopiu(s.p).has_value());
        EXPECT_EQ(zaznamy(), pred);
    }
}

// A record whose copy's folder is away (a disk or a share not mounted)
// survives an opening of another file, and the copy is offered again once
// the folder is back; a copy really gone takes its record with it.
TEST(Files, ARecordWhoseCopysFolderIsAwaySurvivesAnOpeningOfAnotherFile) {
    PoskodenySubor s;
    ASSERT_EQ(s.stav_ulozenia, 0);
    const QString kopia = subory::uplna_kopia(s.p);
    const QString a = s.d.filePath(QStringLiteral("a"));
    const QString prec = s.d.filePath(QStringLiteral("prec"));
    ASSERT_EQ(::rename(QFile::encodeName(a).constData(), QFile::encodeName(prec).constData()), 0);
    QTemporaryDir ine;
    const QString iny = ine.filePath(QStringLiteral("iny.ZQ"));
    nastav(iny, "iny");
    EXPECT_FALSE(subory::najdi_uplnu_kopiu(iny).has_value());
    EXPECT_TRUE(QFileInfo::exists(s.zaznam));
    ASSERT_EQ(::rename(QFile::encodeName(prec).constData(), QFile::encodeName(a).constData()), 0);
    const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(s.tretie);
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(k->cesta, kopia);
    EXPECT_EQ(k->stav, subory::StavKopie::Prerusene);
    QFile::remove(kopia);
    EXPECT_FALSE(subory::najdi_uplnu_kopiu(iny).has_value());
    EXPECT_FALSE(QFileInfo::exists(s.zaznam));
}

namespace {

// Whether the file system of `cesta` keeps a file's birth time.
bool drzi_zrodenie(const QString& cesta) {
    struct statx sx {};
    return ::statx(AT_FDCWD, QFile::encodeName(cesta).constData(), 0, STATX_BTIME, &sx) == 0 &&
           (sx.stx_mask & STATX_BTIME);
}

}  // namespace

// A disk mounted again may come back under another device number (a stick
// plugged in after another one, a share, a disk after a reboot): the record
// of a broken-off write made under the old number still ties its copy to
// the file, by the inode with its birth, or, where no birth is kept, by the
// inode found at the path the record names. The copy is offered with Yes
// first and put back, or goes with the next complete save. Where only the
// inode is left to tell (no birth, the file no longer at the recorded
// path), the copy is still offered by what every byte of the file proves,
// but a save removes neither it nor its record.
TEST(Files, ARecordMadeUnderAnotherDeviceNumberStillTiesItsCopyToTheFile) {
    const struct {
        const char* ako;
        bool zrodenie;    // the record keeps the file's birth
        bool presunuty;   // the file no longer has the name the record names
        bool ista;        // the record surely is the file's: a save removes the copy
    } pripady[] = {
        {"inode and birth", true, false, true},
        {"inode and birth, the recorded name gone", true, true, true},
        {"no birth, the inode at the recorded path", false, false, true},
        {"no birth, the recorded name gone", false, true, false},
    };
    for (const auto& c : pripady) {
        for (const bool obnov : {true, false}) {
            SCOPED_TRACE(c.ako);
            SCOPED_TRACE(obnov ? "put back" : "saved");
            PoskodenySubor s;
            ASSERT_EQ(s.stav_ulozenia, 0);
            if (c.zrodenie && !drzi_zrodenie(s.p)) GTEST_SKIP() << "the file system keeps no birth time";
            const QString kopia = subory::uplna_kopia(s.p);
            ASSERT_FALSE(kopia.isEmpty());
            nastav_v_zazname(s.zaznam, kZariadenie, static_cast<qint64>(stav(s.p).st_dev) + 7);
            if (!c.zrodenie) {
                nastav_v_zazname(s.zaznam, kZrodenieVZazname, 0);
                nastav_v_zazname(s.zaznam, kZrodenieVZazname + 8, 0);
            }
            if (c.presunuty) {
                ASSERT_TRUE(QFile::remove(s.p));
            }
            const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(s.druhe);
            ASSERT_TRUE(k.has_value());
            EXPECT_EQ(k->cesta, kopia);
            EXPECT_EQ(k->stav, subory::StavKopie::Prerusene);
            EXPECT_EQ(k->odstrani_ulozenie, c.ista);
            if (obnov) {
                EXPECT_EQ(subory::obnov_z_kopie(s.druhe, k->cesta, k->stav), subory::VysledokObnovy::Obnoveny);
                EXPECT_EQ(bajty(s.tretie), kNovy);
                EXPECT_FALSE(QFileInfo::exists(kopia));
                EXPECT_FALSE(QFileInfo::exists(s.zaznam));
                EXPECT_FALSE(subory::najdi_uplnu_kopiu(s.druhe).has_value());
                continue;
            }
            subory::zapis_riadky(s.druhe, {QStringLiteral("novy")});
            EXPECT_EQ(bajty(s.tretie), "novy\r\n");
            EXPECT_EQ(QFileInfo::exists(kopia), !c.ista);
            EXPECT_EQ(QFileInfo::exists(s.zaznam), !c.ista);
            if (!c.ista) {
                EXPECT_EQ(bajty(kopia), kNovy);
            }
        }
    }
}

namespace {

// Folders of another user's (nobody's) in a shared folder: "domov", that
// user's program folder, "a" and "b".
struct CudziePriecinky {
    SpolocnyPriecinok sp;
    QByteArray domov = QFile::encodeName(sp("domov"));
    CudziePriecinky() {
        for (const char* m : {"domov", "a", "b"}) {
            EXPECT_TRUE(QDir(sp.cesta).mkdir(QString::fromLatin1(m)));
            EXPECT_EQ(::chown(QFile::encodeName(sp(m)).constData(), kNikto, kNikto), 0);
        }
    }
    // f() run as that user, with that program folder; its result.
    int ako_nikto(const std::function<int()>& f) const {
        return ako_iny_pouzivatel([&] {
            ::setenv("TARVIX_HOME", domov.constData(), 1);
            return f();
        });
    }
};

// That user's statement "a/s.ZQ" with a second name, whose save in place as
// that user was killed while its second 64 KB were written.
struct CudziPoskodenySubor : CudziePriecinky {
    QString p = sp("a/s.ZQ");
    QString druhe;
    explicit CudziPoskodenySubor(const char* druhe_meno) : druhe(sp(druhe_meno)) {
        nastav(p, kStary);
        EXPECT_EQ(::chown(QFile::encodeName(p).constData(), kNikto, kNikto), 0);
        EXPECT_EQ(::link(QFile::encodeName(p).constData(), QFile::encodeName(druhe).constData()), 0);
        EXPECT_EQ(ako_nikto([&] { return uloz_a_preru(p, kNovy, Krok::ZapisNaMieste, 5); }), 0);
    }
    // As that user, the copy found as the broken-off write left it and put
    // back: 0 when the restore says the file holds it but the copy stayed.
    int obnov_a_ponechaj() const {
        return ako_nikto([&] {
            const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(p);
            if (!k || k->stav != subory::StavKopie::Prerusene) return 10;
            return subory::obnov_z_kopie(p, k->cesta, k->stav) == subory::VysledokObnovy::KopiaZostala ? 0 : 11;
        });
    }
};

}  // namespace

// A copy that stays after a restore keeps its record: a restore in place
// whose copy's folder no longer lets the copy go says the copy stayed, and
// the copy is then still found under every name of the file, as one the
// file holds; removing it there keeps its record too, until the folder
// lets it go.
TEST(Files, ACopyThatCannotBeRemovedAfterARestoreKeepsItsRecord) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs another user";
    const CudziPoskodenySubor c("b/druhe.ZQ");
    const SpolocnyPriecinok& sp = c.sp;
    const QString& druhe = c.druhe;
    const auto ako_nikto = [&](const std::function<int()>& f) { return c.ako_nikto(f); };
    const auto zaznamov = [&] { return v_priecinku(sp("domov/UplneKopie")).size(); };
    ASSERT_EQ(zaznamov(), 1);
    ASSERT_EQ(::chmod(QFile::encodeName(sp("a")).constData(), 0555), 0);
    // 0: put back, the copy stayed.
    EXPECT_EQ(c.obnov_a_ponechaj(), 0);
    EXPECT_EQ(bajty(druhe), kNovy);
    EXPECT_EQ(zaznamov(), 1);
    // Under the other name: the copy the file holds, which cannot go yet.
    const auto najdena = [&] {
        return ako_nikto([&] {
            const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(druhe);
            if (!k) return 20;
            if (k->stav != subory::StavKopie::Dokoncene || bajty(k->cesta) != kNovy) return 21;
            subory::zahod_kopiu(k->cesta);
            return 0;
        });
    };
    EXPECT_EQ(najdena(), 0);
    EXPECT_EQ(zaznamov(), 1);
    EXPECT_EQ(najdena(), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(sp("a")).constData(), 0777), 0);
    EXPECT_EQ(najdena(), 0);
    EXPECT_EQ(zaznamov(), 0);
    EXPECT_EQ(v_priecinku(sp("a")), QStringList{QStringLiteral("s.ZQ")});
    EXPECT_EQ(ako_nikto([&] { return subory::najdi_uplnu_kopiu(druhe).has_value() ? 30 : 0; }), 0);
}

// A set whose put-back gives each file its former content again but whose
// folder no longer lets the complete copies go (closed while the failed
// file's put-back is synced): every copy that stays keeps its record, so
// each is found under the file's other name, as one the file holds (its
// former content) or as the write the file no longer shows, and goes once
// the folder lets it.
TEST(Files, ASetWhoseCopiesCannotBeRemovedAfterItsPutBackKeepsTheirRecords) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs another user";
    const CudziePriecinky c;
    const SpolocnyPriecinok& sp = c.sp;
    const QString xml = sp("a/a.XML");
    const QString txt = sp("a/a.txt");
    for (const auto& [meno, obsah] : {std::pair{xml, kStary}, std::pair{txt, QByteArray("stary txt")}}) {
        nastav(meno, obsah);
        ASSERT_EQ(::chown(QFile::encodeName(meno).constData(), kNikto, kNikto), 0);
        ASSERT_EQ(::link(QFile::encodeName(meno).constData(),
                         QFile::encodeName(QString(meno).replace(QStringLiteral("/a."), QStringLiteral("/b."))).constData()),
                  0);
    }
    const QByteArray priecinok = QFile::encodeName(sp("a"));
    const auto ako_nikto = [&](const std::function<int()>& f) { return c.ako_nikto(f); };
    // 0: the set failed with the full disk's number, every file put back.
    EXPECT_EQ(ako_nikto([&] {
                  int volani = 0;
                  subory::SkuskaKrokov skuska([&](Krok k, const QString& c) {
                      if (c == txt && k == Krok::ZapisNaMieste && ++volani == 5) return ENOSPC;
                      if (volani >= 5 && c == txt && k == Krok::SynchronizaciaNaMieste)
                          ::chmod(priecinok.constData(), 0555);
                      return 0;
                  });
                  try {
                      subory::zapis_subory({{xml, kNovy}, {txt, QByteArray(150000, 't')}});
                  } catch (const subory::NeuplnyZapis&) {
                      return 1;
                  } catch (const rt::RuntimeError& e) {
                      return e.cislo() == 61 ? 0 : 2;
                  }
                  return 3;
              }),
              0);
    EXPECT_EQ(bajty(sp("a/b.XML")), kStary);
    EXPECT_EQ(bajty(sp("a/b.txt")), "stary txt");
    const qsizetype kopii = v_priecinku(sp("a")).filter(QStringLiteral(".uplna")).size();
    EXPECT_EQ(kopii, 2);
    EXPECT_EQ(v_priecinku(sp("domov/UplneKopie")).size(), kopii);
    // Under the other names: each copy, the former contents first; none can
    // go while the folder is closed, and all go once it is open.
    const auto kopie = [&](const QString& meno) {
        return ako_nikto([&] {
            int najdenych = 0;
            QString predtym;
            for (std::optional<subory::UplnaKopia> k; (k = subory::najdi_uplnu_kopiu(meno)); ++najdenych) {
                if (k->cesta == predtym || najdenych > 4) return 50 + najdenych;
                if (najdenych == 0 && k->stav != subory::StavKopie::Dokoncene) return 40;
                predtym = k->cesta;
                // Not held by the file: only a complete save takes it.
                if (k->stav == subory::StavKopie::Dokoncene)
                    subory::zahod_kopiu(k->cesta);
                else
                    subory::zapis_riadky(meno, {QStringLiteral("stary txt")});
            }
            return najdenych;
        });
    };
    EXPECT_EQ(kopie(sp("a/b.txt")), 51);
    EXPECT_EQ(v_priecinku(sp("domov/UplneKopie")).size(), kopii);
    ASSERT_EQ(::chmod(priecinok.constData(), 0755), 0);
    EXPECT_EQ(kopie(sp("a/b.XML")), 0);
    EXPECT_EQ(kopie(sp("a/b.txt")), kopii);
    EXPECT_TRUE(v_priecinku(sp("domov/UplneKopie")).isEmpty());
    EXPECT_TRUE(v_priecinku(sp("a")).filter(QStringLiteral(".uplna")).isEmpty());
}

// A folder that cannot be opened to be synced is not known to be on the
// disk: a restore by renaming into a folder the user may write but not
// read puts the file back and keeps its copy (recorded for the new file),
// which the next opening, with the folder readable, finds as one the file
// holds and removes with its records.
TEST(Files, AFolderThatCannotBeOpenedForItsSyncIsNotTakenAsSynced) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs another user";
    const CudziPoskodenySubor c("a/druhe.ZQ");
    const SpolocnyPriecinok& sp = c.sp;
    const QString& p = c.p;
    const auto ako_nikto = [&](const std::function<int()>& f) { return c.ako_nikto(f); };
    ASSERT_TRUE(QFile::remove(c.druhe));
    ASSERT_EQ(::chmod(QFile::encodeName(sp("a")).constData(), 0300), 0);
    // 0: put back by renaming, the copy kept.
    EXPECT_EQ(c.obnov_a_ponechaj(), 0);
    EXPECT_EQ(bajty(p), kNovy);
    ASSERT_EQ(::chmod(QFile::encodeName(sp("a")).constData(), 0700), 0);
    EXPECT_EQ(ako_nikto([&] {
                  const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(p);
                  if (!k || k->stav != subory::StavKopie::Dokoncene) return 20;
                  subory::zahod_kopiu(k->cesta);
                  return subory::najdi_uplnu_kopiu(p).has_value() ? 21 : 0;
              }),
              0);
    EXPECT_EQ(v_priecinku(sp("a")), QStringList{QStringLiteral("s.ZQ")});
    EXPECT_TRUE(v_priecinku(sp("domov/UplneKopie")).isEmpty());
}

// A save refused before the file's first byte says its own cause, each in
// words of its own, with the file as it was: a file written in place that
// the user may write but not read, the program's folder with no room for
// the record (or for the complete copy of a file in a closed folder), a
// name longer than the disk takes.
TEST(Files, ASaveRefusedBeforeItsFirstByteSaysItsCause) {
    QTemporaryDir d;
    const QString dlhe = d.filePath(QString(256, u'x'));
    EXPECT_EQ(cislo_zlyhania([&] { subory::zapis_riadky(dlhe, {QStringLiteral("x")}); }), 52);
    try {
        subory::zapis_riadky(dlhe, {QStringLiteral("x")});
    } catch (const subory::OdmietnutyZapis& e) {
        EXPECT_EQ(subory::text_odmietnuteho_zapisu(e),
                  QStringLiteral("Súbor ") + dlhe +
                      QStringLiteral(" nebol uložený: jeho meno je pre disk, na ktorý sa ukladá, príliš dlhé. "
                                     "Zvoľte kratšie meno."));
    }
    EXPECT_TRUE(v_priecinku(d.path()).isEmpty());

    // A full program folder, for the record, and, as another user, for the
    // copy of a file in a closed folder.
    const QString p = d.filePath(QStringLiteral("s.ZQ"));
    nastav(p, kStary);
    ASSERT_EQ(::link(QFile::encodeName(p).constData(), QFile::encodeName(d.filePath(QStringLiteral("d.ZQ"))).constData()), 0);
    const QString plny = QStringLiteral("Súbor ") + p + QStringLiteral(" nebol uložený: priečinok programu ") +
                         ProgramFolder::predvoleny_priecinok() +
                         QStringLiteral(" je plný (na jeho disku nie je miesto). Súbor zostal nezmenený.");
    for (const Krok krok : {Krok::ZapisZaznamu, Krok::SynchronizaciaZaznamu}) {
        SCOPED_TRACE(static_cast<int>(krok));
        subory::SkuskaKrokov skuska([&](Krok k, const QString&) { return k == krok ? ENOSPC : 0; });
        QString text;
        try {
            subory::zapis_riadky(p, {QStringLiteral("novy")});
        } catch (const subory::OdmietnutyZapis& e) {
            EXPECT_EQ(e.cislo(), 61);
            text = subory::text_odmietnuteho_zapisu(e);
        }
        EXPECT_EQ(text, plny);
        EXPECT_EQ(bajty(p), kStary);
    }
    if (::geteuid() != 0) return;
    SpolocnyPriecinok sp;
    for (const char* m : {"domov", "zatvoreny"}) ASSERT_TRUE(QDir(sp.cesta).mkdir(QString::fromLatin1(m)));
    ::chmod(QFile::encodeName(sp("domov")).constData(), 0777);
    const QString q = sp("zatvoreny/s.ZQ");
    const QString w = sp("zatvoreny/w.ZQ");
    nastav(q, kStary);
    nastav(w, kStary);
    ASSERT_EQ(::chown(QFile::encodeName(q).constData(), kNikto, kNikto), 0);
    // Another user's file this user may write but not read, with a second
    // name, is written in place.
    ASSERT_EQ(::chmod(QFile::encodeName(w).constData(), 0622), 0);
    ASSERT_EQ(::link(QFile::encodeName(w).constData(), QFile::encodeName(sp("zatvoreny/w2.ZQ")).constData()), 0);
    const QByteArray domov = QFile::encodeName(sp("domov"));
    const struct {
        const char* ako;
        QString subor;
        Krok krok;
        int cislo;
        QString text;
    } pripady[] = {
        {"the copy of a closed folder's file", q, Krok::Vytvorenie, 61,
         QStringLiteral("Súbor ") + q + QStringLiteral(" nebol uložený: priečinok programu ") + sp("domov") +
             QStringLiteral(" je plný (na jeho disku nie je miesto). Súbor zostal nezmenený.")},
        {"the copy's bytes", q, Krok::Zapis, 61,
         QStringLiteral("Súbor ") + q + QStringLiteral(" nebol uložený: priečinok programu ") + sp("domov") +
             QStringLiteral(" je plný (na jeho disku nie je miesto). Súbor zostal nezmenený.")},
        {"written but not read", w, Krok::Vytvorenie, 75,
         QStringLiteral("Súbor ") + w +
             QStringLiteral(" nebol uložený: máte právo doň zapisovať, ale nie ho čítať, a bez jeho doterajšieho "
                            "obsahu ho program neprepíše. Súbor zostal nezmenený.")},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.ako);
        EXPECT_EQ(ako_iny_pouzivatel([&] {
                      ::setenv("TARVIX_HOME", domov.constData(), 1);
                      const bool plny_disk = c.cislo == 61;
                      subory::SkuskaKrokov skuska(
                          [&](Krok k, const QString&) { return plny_disk && k == c.krok ? ENOSPC : 0; });
                      try {
                          subory::zapis_riadky(c.subor, {QStringLiteral("novy")});
                      } catch (const subory::OdmietnutyZapis& e) {
                          if (e.cislo() != c.cislo) return 1;
                          return subory::text_odmietnuteho_zapisu(e) == c.text ? 0 : 2;
                      } catch (...) {
                          return 3;
                      }
                      return 4;
                  }),
                  0);
        EXPECT_EQ(bajty(c.subor), kStary);
    }
}

// A disk that counts a name in characters (FAT and exFAT take 255, whatever
// bytes they take; here one that takes 100): a statement whose name fits
// but leaves no room for a save's suffixes counted in characters keeps its
// complete copy under a name the disk takes, found and put back as any,
// and a name longer than the disk takes is refused before anything is
// made.
TEST(Files, ANameIsCountedAsItsDiskCountsIt) {
    const subory::MenaVZnakoch disk(100);
    QTemporaryDir d;
    const QString meno = QString(92, QChar(0x010D)) + QStringLiteral(".ZQ");
    const QString p = d.filePath(meno);
    nastav(p, kStary);
    ASSERT_EQ(::link(QFile::encodeName(p).constData(), QFile::encodeName(d.filePath(QStringLiteral("d.ZQ"))).constData()),
              0);
    EXPECT_EQ(uloz_a_preru(p, kNovy, Krok::ZapisNaMieste, 5), 0);
    const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(p);
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(k->stav, subory::StavKopie::Prerusene);
    EXPECT_LE(QFileInfo(k->cesta).fileName().size(), 100);
    EXPECT_EQ(subory::obnov_z_kopie(p, k->cesta, k->stav), subory::VysledokObnovy::Obnoveny);
    EXPECT_EQ(bajty(p), kNovy);
    const QString dlhe = d.filePath(QString(98, QChar(0x010D)) + QStringLiteral(".ZQ"));
    EXPECT_EQ(cislo_zlyhania([&] { subory::zapis_riadky(dlhe, {QStringLiteral("x")}); }), 52);
    EXPECT_EQ(v_priecinku(d.path()), (QStringList{QStringLiteral("d.ZQ"), meno}));
}

// Two files of a set both written in place, the second failing half way:
// the first, written whole, is put back too, under the lock its write
// took, and the failure names no file incomplete; nothing is left beside
// them.
TEST(Files, ASetWithTwoFilesWrittenInPlaceIsAllOrNothing) {
    for (const int chyba : {ENOSPC, EIO}) {
        SCOPED_TRACE(chyba);
        const SadaNaMieste sada;
        const QTemporaryDir& d = sada.d;
        const QString& xml = sada.xml;
        const QString& txt = sada.txt;
        const QByteArray novy_txt = QByteArray(150000, 't');
        // The attachment's second piece fails.
        const int koniec = v_dietati(
            Krok::ZapisNaMieste, 5, chyba, [&] { subory::zapis_subory({{xml, kNovy}, {txt, novy_txt}}); }, txt);
        EXPECT_EQ(koniec, chyba == ENOSPC ? 61 : 75);
        EXPECT_EQ(bajty(xml), kStary);
        EXPECT_EQ(bajty(d.filePath(QStringLiteral("b.XML"))), kStary);
        EXPECT_EQ(bajty(txt), "stary txt");
        EXPECT_EQ(v_priecinku(d.path()), (QStringList{QStringLiteral("a.XML"), QStringLiteral("a.txt"),
                                                      QStringLiteral("b.XML"), QStringLiteral("b.txt")}));
        EXPECT_FALSE(subory::najdi_uplnu_kopiu(xml).has_value());
        EXPECT_FALSE(subory::najdi_uplnu_kopiu(txt).has_value());
    }
    // Putting the first file back killed at each of its steps: each name of
    // each file holds a whole content, or the copy found for it as the copy
    // of a broken-off write (the former content of the file put back in
    // part, the new content of the file whose write failed), and putting
    // that back makes the file whole.
    for (const int kolky : {1, 2, 4, 6, 10, 11}) {
        SCOPED_TRACE(kolky);
        const SadaNaMieste sada;
        const QString& xml = sada.xml;
        const QString& txt = sada.txt;
        const QString& xml2 = sada.xml2;
        const QString& txt2 = sada.txt2;
        const QByteArray novy_txt = QByteArray(150000, 't');
        const pid_t pid = ::fork();
        if (pid == 0) {
            int volani_txt = 0;
            int spat = 0;
            subory::SkuskaKrokov skuska([&](Krok k, const QString& c) {
                if (c == txt && k == Krok::ZapisNaMieste && ++volani_txt == 5) {
                    spat = 1;
                    return ENOSPC;
                }
                if (spat && c == xml && (k == Krok::ZapisNaMieste || k == Krok::SynchronizaciaNaMieste) &&
                    spat++ == kolky)
                    ::_exit(0);
                return 0;
            });
            try {
                subory::zapis_subory({{xml, kNovy}, {txt, novy_txt}});
            } catch (...) {
            }
            ::_exit(1);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        cely_alebo_kopia({xml, xml2}, {kNovy, kStary}, kStary);
        cely_alebo_kopia({txt, txt2}, {}, novy_txt);
        for (const auto& [meno, cele] : {std::pair{xml, kStary}, std::pair{txt, novy_txt}}) {
            const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(meno);
            if (!k || k->stav != subory::StavKopie::Prerusene) continue;
            EXPECT_EQ(subory::obnov_z_kopie(meno, k->cesta, k->stav), subory::VysledokObnovy::Obnoveny);
            EXPECT_EQ(bajty(meno), cele);
        }
        EXPECT_EQ(bajty(xml2), bajty(xml));
        EXPECT_EQ(bajty(txt2), novy_txt);
    }
}

// A copy is taken for one the file holds only when the file holds its
// content byte for byte: a file of the copy's length with one byte other is
// judged neither held nor broken off, so the opener (which discards a copy
// the file holds) keeps it. A complete save of the file removes only a copy
// whose record ties it to that very file: not one beside its name without a
// record, not one that a record of another file with the same device and
// inode names (an inode number used again, told apart by its birth: beside
// the name, it is offered as a copy nothing ties to the file), nor a file
// of the copy's length that a record names but that is not named as a
// copy, which is never offered for the file either.
TEST(Files, ACopyIsTakenForHeldOnlyByteForByteAndRemovedOnlyThroughARecordOfItsFile) {
    const auto bajt_iny = [](qint64 kde) {
        QByteArray b = kNovy;
        b[kde] = 'x';
        return b;
    };
    // The record's birth moved by `o` seconds and `ns` nanoseconds; false
    // where the file system keeps no birth.
    const auto iny_zrodeny = [](const PoskodenySubor& s, qint64 o, qint64 ns) {
        qint64 zrodenie[2] = {0, 0};
        const QByteArray h = bajty(s.zaznam).mid(kZrodenieVZazname, sizeof zrodenie);
        if (h.size() != sizeof zrodenie) return false;
        std::memcpy(zrodenie, h.constData(), sizeof zrodenie);
        if (zrodenie[0] == 0) return false;
        zrodenie[0] += o;
        zrodenie[1] = (zrodenie[1] + ns) % 1000000000;
        prepis(s.zaznam, kZrodenieVZazname, QByteArray(reinterpret_cast<const char*>(zrodenie), sizeof zrodenie));
        return true;
    };
    // The record names, in the copy's place, a file of the user's of the
    // copy's length (and content) whose name is the copy's with its last
    // letter other.
    const auto zaznam_na_cudzi = [](const PoskodenySubor& s, const QString& kopia) {
        QString cudzi = kopia;
        cudzi.back() = u'b';
        nastav(cudzi, kNovy);
        QByteArray obsah = bajty(s.zaznam);
        const qsizetype kde = obsah.indexOf(QFile::encodeName(kopia));
        EXPECT_GT(kde, 0);
        if (kde > 0) obsah.replace(kde, QFile::encodeName(kopia).size(), QFile::encodeName(cudzi));
        nastav(s.zaznam, obsah);
        return cudzi;
    };
    // Each case gives the file that must stay with the copy's content
    // (empty where it cannot be made here).
    const struct {
        const char* ako;
        std::function<QString(PoskodenySubor&, const QString& kopia)> priprav;
        bool ponuknuta;  // offered for the file (else never)
        bool ulozenie;   // a complete save of the file keeps it too
    } pripady[] = {
        {"the copy's length, a byte in the middle other",
         [&](PoskodenySubor& s, const QString& kopia) {
             nastav(s.p, bajt_iny(150000));
             return kopia;
         },
         true, false},
        {"the copy's length, its last byte other",
         [&](PoskodenySubor& s, const QString& kopia) {
             nastav(s.p, bajt_iny(kNovy.size() - 1));
             return kopia;
         },
         true, false},
        {"the copy's length, a byte in the middle other, no record",
         [&](PoskodenySubor& s, const QString& kopia) {
             QFile::remove(s.zaznam);
             nastav(s.p, bajt_iny(150000));
             return kopia;
         },
         true, false},
        {"no record, a save of the very name it lies beside",
         [](PoskodenySubor& s, const QString& kopia) {
             QFile::remove(s.zaznam);
             return kopia;
         },
         true, true},
        {"a record of another file of the inode, born a second earlier",
         [&](PoskodenySubor& s, const QString& kopia) { return iny_zrodeny(s, -1, 0) ? kopia : QString(); }, true,
         true},
        {"a record of another file of the inode, born a nanosecond later",
         [&](PoskodenySubor& s, const QString& kopia) { return iny_zrodeny(s, 0, 1) ? kopia : QString(); }, true,
         true},
        {"a record of another inode of the same disk",
         [](PoskodenySubor& s, const QString& kopia) {
             nastav_v_zazname(s.zaznam, kInode, static_cast<qint64>(stav(s.p).st_ino) + 1000);
             return kopia;
         },
         true, true},
        {"a record naming a file of the copy's length not named as a copy",
         [&](PoskodenySubor& s, const QString& kopia) { return zaznam_na_cudzi(s, kopia); }, false, true},
        {"a record naming a file of the copy's length not named as a copy, the file holding it",
         [&](PoskodenySubor& s, const QString& kopia) {
             nastav(s.p, kNovy);
             return zaznam_na_cudzi(s, kopia);
         },
         false, true},
    };
    bool bez_zrodenia = false;
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.ako);
        PoskodenySubor s;
        ASSERT_EQ(s.stav_ulozenia, 0);
        ASSERT_FALSE(s.zaznam.isEmpty());
        const QString kopia = subory::uplna_kopia(s.p);
        ASSERT_FALSE(kopia.isEmpty());
        const QString zostava = c.priprav(s, kopia);
        if (zostava.isEmpty()) {
            bez_zrodenia = true;
            continue;
        }
        ASSERT_EQ(bajty(zostava), kNovy);
        const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(s.p);
        if (c.ponuknuta) {
            ASSERT_TRUE(k.has_value());
            EXPECT_EQ(k->cesta.toStdString(), zostava.toStdString());
            EXPECT_NE(k->stav, subory::StavKopie::Dokoncene);
            EXPECT_NE(k->stav, subory::StavKopie::Prerusene);
        } else if (k) {
            EXPECT_NE(k->cesta.toStdString(), zostava.toStdString());
        }
        // As the opener does: a copy the file holds goes.
        if (k && k->stav == subory::StavKopie::Dokoncene) subory::zahod_kopiu(k->cesta);
        EXPECT_EQ(bajty(zostava), kNovy);
        if (c.ulozenie) {
            subory::zapis_riadky(s.p, {QStringLiteral("novy")});
            EXPECT_EQ(bajty(s.druhe), "novy\r\n");
            EXPECT_EQ(bajty(zostava), kNovy);
        }
    }
    if (bez_zrodenia)
        GTEST_SKIP() << "the file system keeps no birth time: a record of another file of the inode was not tried";
}

// Nothing writes a file while another program holds its lock. A restore
// waits for the lock (another program's advisory lock or lock by record) as
// a save does, then fails as a file in use with the file, the copy and the
// records as they were, whether it would write in place or by renaming. A
// set holds the lock of a file it wrote in place until it has put the file
// back after another file of the set failed, and the lock of the file whose
// write failed until that file's own put-back ends: at no step in between
// can another open of either file take it.
TEST(Files, ARestoreAndAPutBackWriteOnlyUnderTheFilesLock) {
    const struct {
        const char* ako;
        bool jedno_meno;  // restored by renaming, not in place
        bool zaznam;      // the other program's lock is one by record
    } pripady[] = {
        {"in place, advisory lock", false, false},
        {"in place, lock by record", false, true},
        {"by renaming, lock by record", true, true},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.ako);
        PoskodenySubor s;
        ASSERT_EQ(s.stav_ulozenia, 0);
        if (c.jedno_meno) {
            QFile::remove(s.druhe);
            QFile::remove(s.tretie);
        }
        const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(s.p);
        ASSERT_TRUE(k.has_value());
        ASSERT_EQ(k->stav, subory::StavKopie::Prerusene);
        const QByteArray poskodeny = bajty(s.p);
        const QStringList pred = zaznamy();
        {
            const CudziZamok zamok(s.p, c.zaznam);
            const qint64 ms = trva([&] {
                EXPECT_EQ(cislo_zlyhania([&] { subory::obnov_z_kopie(s.p, k->cesta, k->stav); }), 75);
            });
            EXPECT_GE(ms, 1900);
            EXPECT_LT(ms, 6000);
            EXPECT_EQ(bajty(s.p), poskodeny);
            EXPECT_EQ(bajty(k->cesta), kNovy);
            EXPECT_EQ(zaznamy(), pred);
        }
        // Once the lock is free, the copy goes back.
        EXPECT_EQ(subory::obnov_z_kopie(s.p, k->cesta, k->stav), subory::VysledokObnovy::Obnoveny);
        EXPECT_EQ(bajty(s.p), kNovy);
    }

    SCOPED_TRACE("a set whose second file fails");
    // Each with a second name: both are written in place.
    const SadaNaMieste sada;
    const QString& xml = sada.xml;
    const QString& txt = sada.txt;
    const QString& xml2 = sada.xml2;
    const QString& txt2 = sada.txt2;
    // Whether another open of a file of the set takes its advisory lock,
    // and its lock by record over the whole file, now: the first file
    // (written whole) and, once the set has locked it, the second (whose
    // write fails), with the steps of each file's own put-back counted.
    struct Pokusy {
        const QString& subor;
        int pokusov = 0;
        int vzaty = 0;
        int pri_vrateni = 0;
    };
    Pokusy pokusy[] = {{xml}, {txt}};
    const auto skus = [&](bool aj_druhy) {
        for (int i = 0; i < (aj_druhy ? 2 : 1); ++i) {
            Pokusy& p = pokusy[i];
            const int fd = ::open(QFile::encodeName(p.subor).constData(), O_RDWR | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            struct flock z {};
            z.l_type = F_WRLCK;
            z.l_whence = SEEK_SET;
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ++p.vzaty;
            if (::fcntl(fd, F_OFD_SETLK, &z) == 0) ++p.vzaty;
            ++p.pokusov;
            ::close(fd);
        }
    };
    // From the second file's write in place on (the first file written
    // whole), at each step: its failing second piece, the first file's
    // put-back, and the second file's. The second file's first step in
    // place opens it to take its lock: it is tried from the step after.
    bool zapisany = false;
    int volani_txt = 0;
    {
        subory::SkuskaKrokov skuska([&](Krok k, const QString& ciel) {
            if (ciel == txt && k == Krok::ZapisNaMieste) zapisany = true;
            if (!zapisany) return 0;
            const bool zlyhal = volani_txt >= 5;
            for (Pokusy& p : pokusy)
                if (zlyhal && ciel == p.subor) ++p.pri_vrateni;
            skus(volani_txt > 0);
            return !zlyhal && ciel == txt && k == Krok::ZapisNaMieste && ++volani_txt == 5 ? ENOSPC : 0;
        });
        EXPECT_EQ(cislo_zlyhania([&] { subory::zapis_subory({{xml, kNovy}, {txt, QByteArray(150000, 't')}}); }), 61);
    }
    for (Pokusy& p : pokusy) {
        SCOPED_TRACE(p.subor.toStdString());
        EXPECT_GT(p.pri_vrateni, 0);
        EXPECT_EQ(p.vzaty, 0) << "of " << p.pokusov << " tries";
    }
    EXPECT_EQ(bajty(xml), kStary);
    EXPECT_EQ(bajty(xml2), kStary);
    EXPECT_EQ(bajty(txt), "stary txt");
    EXPECT_EQ(bajty(txt2), "stary txt");
    // Once the set is over, the same tries take both locks of each file.
    for (Pokusy& p : pokusy) p.vzaty = 0;
    skus(true);
    for (Pokusy& p : pokusy) EXPECT_EQ(p.vzaty, 2) << p.subor.toStdString();
}

// Names too long to take the suffixes of a copy whole, two of them alike
// but for their last bytes (a name just too long, the longest a file
// system takes, letters of two bytes): each file, with a second name, is
// saved in place, and the copy that a killed save of one of them left, its
// record lost, is offered for that file alone (whose use cannot be told),
// never for the other.
TEST(Files, ACopyOfALongNameIsNeverOfferedForANameAlikeButForItsEnd) {
    const struct {
        const char* ako;
        QString meno, iny;
    } pripady[] = {
        {"231 bytes, the last letter other", QString(228, u'a') + QStringLiteral(".ZQ"),
         QString(228, u'a') + QStringLiteral(".ZR")},
        {"255 bytes, the last letter other", QString(252, u'c') + QStringLiteral(".ZQ"),
         QString(252, u'c') + QStringLiteral(".ZR")},
        {"250 bytes of two-byte letters, the last byte other", QString(125, u'č'),
         QString(124, u'č') + QStringLiteral("ď")},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.ako);
        QTemporaryDir d;
        const QString p = d.filePath(c.meno);
        const QString iny = d.filePath(c.iny);
        nastav(p, kStary);
        nastav(iny, kStary);
        ASSERT_EQ(::link(QFile::encodeName(p).constData(), QFile::encodeName(d.filePath(QStringLiteral("b.ZQ"))).constData()),
                  0);
        ASSERT_EQ(::link(QFile::encodeName(iny).constData(), QFile::encodeName(d.filePath(QStringLiteral("c.ZQ"))).constData()),
                  0);
        const QStringList pred = zaznamy();
        ASSERT_EQ(uloz_a_preru(p, kNovy, Krok::ZapisNaMieste, 5), 0);
        // The record lost: only the copy's name ties it to its file.
        for (const QString& z : zaznamy())
            if (!pred.contains(z)) QFile::remove(z);
        ASSERT_EQ(zaznamy(), pred);
        EXPECT_FALSE(subory::najdi_uplnu_kopiu(iny).has_value());
        const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(p);
        ASSERT_TRUE(k.has_value());
        EXPECT_EQ(k->stav, subory::StavKopie::Nezname);
        EXPECT_EQ(bajty(k->cesta), kNovy);
        EXPECT_FALSE(QFileInfo(k->cesta).fileName().startsWith(c.meno));
    }
}

// A set reads the former content of a file it writes in place only once it
// holds the file's lock. Another program holds that lock (its advisory lock
// or a lock by record) when the set comes to the file, and writes the file
// before it lets the lock go: when the set then fails, the file is put back
// with what that program wrote, whether it is the file written whole (the
// first) or the one whose write failed (the second), and nothing is left
// beside the files.
TEST(Files, ASetTakesAFilesFormerContentOnlyUnderItsLock) {
    const struct {
        const char* ako;
        bool druhy;   // the other program holds the second file
        bool zaznam;  // its lock is one by record
    } pripady[] = {
        {"the first file, advisory lock", false, false},
        {"the first file, lock by record", false, true},
        {"the failing file, advisory lock", true, false},
        {"the failing file, lock by record", true, true},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.ako);
        const SadaNaMieste sada;
        const QString& drzany = c.druhy ? sada.txt : sada.xml;
        const QString& druhe_meno = c.druhy ? sada.txt2 : sada.xml2;
        const QString& volny = c.druhy ? sada.xml : sada.txt;
        const QByteArray volny_pred = bajty(volny);
        const QByteArray ine = c.druhy ? QByteArray("iny txt") : QByteArray(180000, 'i');
        CudziZamok zamok(drzany, c.zaznam, ine);
        bool pusteny = false;
        int volani_txt = 0;
        {
            subory::SkuskaKrokov skuska([&](Krok k, const QString& ciel) {
                if (k != Krok::ZapisNaMieste) return 0;
                // The set opens the held file to take its lock: only now does
                // the other program write it and let the lock go.
                if (ciel == drzany && !pusteny) {
                    pusteny = true;
                    zamok.uvolni();
                }
                // The second file's write fails after its first 64 KB.
                return ciel == sada.txt && ++volani_txt == 5 ? ENOSPC : 0;
            });
            EXPECT_EQ(cislo_zlyhania([&] {
                          subory::zapis_subory({{sada.xml, kNovy}, {sada.txt, QByteArray(150000, 't')}});
                      }),
                      61);
        }
        EXPECT_TRUE(pusteny);
        EXPECT_EQ(bajty(drzany), ine);
        EXPECT_EQ(bajty(druhe_meno), ine);
        EXPECT_EQ(bajty(volny), volny_pred);
        EXPECT_EQ(v_priecinku(sada.d.path()), (QStringList{QStringLiteral("a.XML"), QStringLiteral("a.txt"),
                                                           QStringLiteral("b.XML"), QStringLiteral("b.txt")}));
        EXPECT_FALSE(subory::najdi_uplnu_kopiu(sada.xml).has_value());
        EXPECT_FALSE(subory::najdi_uplnu_kopiu(sada.txt).has_value());
    }
}

// A set whose second file fails on a full disk, and the put-back of the
// first (written whole) then failing once a byte of it may have reached
// the file: at its first 64 KB, at the next 64 KB, at cutting the file to
// its length, or at syncing it written whole. The copy of the former content
// keeps the put-back's record: the next look judges the file by it (as the
// broken-off put-back left it, or as holding the copy), not as a copy whose
// use cannot be told; put back from the copy (or, held, the copy discarded
// as the opener does), the file is whole, with neither copy nor record left.
TEST(Files, APutBackBrokenOffAfterItsFirstByteKeepsItsCopysRecord) {
    const struct {
        Krok krok;
        int kolky;  // the call of that step into the first file's put-back
        subory::StavKopie stav;
    } pripady[] = {
        {Krok::ZapisNaMieste, 2, subory::StavKopie::Prerusene},   // the write of the first 64 KB
        {Krok::ZapisNaMieste, 4, subory::StavKopie::Prerusene},   // of the next 64 KB
        {Krok::ZapisNaMieste, 10, subory::StavKopie::Prerusene},  // the cut, after four reads and writes
        {Krok::SynchronizaciaNaMieste, 1, subory::StavKopie::Dokoncene},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.krok)) + " " + std::to_string(c.kolky));
        const SadaNaMieste sada;
        const QStringList pred = zaznamy();
        int cislo = 0;
        std::vector<subory::ZvysokZapisu> zvysky;
        {
            bool vracia = false;
            int volani_txt = 0;
            int volani = 0;
            subory::SkuskaKrokov skuska([&](Krok k, const QString& ciel) {
                if (!vracia && ciel == sada.txt && k == Krok::ZapisNaMieste && ++volani_txt == 5) {
                    vracia = true;
                    return ENOSPC;
                }
                return vracia && ciel == sada.xml && k == c.krok && ++volani == c.kolky ? ENOSPC : 0;
            });
            try {
                subory::zapis_subory({{sada.xml, kNovy}, {sada.txt, QByteArray(150000, 't')}});
            } catch (const subory::NeuplnyZapis& e) {
                cislo = e.cislo();
                zvysky = e.subory();
            } catch (const RuntimeError& e) {
                cislo = e.cislo();
            }
        }
        EXPECT_EQ(cislo, 61);
        EXPECT_EQ(bajty(sada.txt), "stary txt");
        const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(sada.xml);
        ASSERT_TRUE(k.has_value());
        EXPECT_EQ(k->stav, c.stav);
        EXPECT_EQ(bajty(k->cesta), kStary);
        if (c.stav == subory::StavKopie::Prerusene) {
            ASSERT_EQ(zvysky.size(), 1u);
            EXPECT_EQ(zvysky[0].subor, sada.xml);
            EXPECT_TRUE(zvysky[0].neuplny);
            EXPECT_EQ(zvysky[0].stara, k->cesta);
        } else {
            EXPECT_EQ(bajty(sada.xml), kStary);
            EXPECT_TRUE(zvysky.empty());
        }
        // One record more, the one that names the copy.
        const QStringList po = zaznamy();
        EXPECT_EQ(po.size(), pred.size() + 1);
        for (const QString& z : po) {
            if (!pred.contains(z)) {
                EXPECT_TRUE(bajty(z).contains(QFile::encodeName(k->cesta))) << z.toStdString();
            }
        }
        if (k->stav == subory::StavKopie::Dokoncene)
            subory::zahod_kopiu(k->cesta);
        else
            EXPECT_EQ(subory::obnov_z_kopie(sada.xml, k->cesta, k->stav), subory::VysledokObnovy::Obnoveny);
        EXPECT_EQ(bajty(sada.xml), kStary);
        EXPECT_EQ(bajty(sada.xml2), kStary);
        EXPECT_EQ(bajty(sada.txt2), "stary txt");
        EXPECT_EQ(v_priecinku(sada.d.path()), (QStringList{QStringLiteral("a.XML"), QStringLiteral("a.txt"),
                                                           QStringLiteral("b.XML"), QStringLiteral("b.txt")}));
        EXPECT_EQ(zaznamy(), pred);
        EXPECT_FALSE(subory::najdi_uplnu_kopiu(sada.xml).has_value());
    }
}

TEST(ProgramFolder, FindsFilesWithoutRegardToCaseAndSeedsOnlyMissingFiles) {
    QTemporaryDir zdroj, ciel;
    QDir(zdroj.path()).mkpath(QStringLiteral("Dokumentacia"));
    for (const char* meno : {"KDP.zqv", "Dokumentacia/uvod.pdf"}) {
        QFile f(zdroj.filePath(QString::fromUtf8(meno)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("shipped");
    }
    ProgramFolder pf(ciel.path());
    {
        QFile f(ciel.filePath(QStringLiteral("kdp.zqv")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("user");
    }
    EXPECT_TRUE(pf.dopln_z(zdroj.path()));
    EXPECT_EQ(pf.subor(QStringLiteral("KDP.zqv")), ciel.filePath(QStringLiteral("kdp.zqv")));
    EXPECT_EQ(subory::citaj_riadky(pf.subor(QStringLiteral("KDP.ZQV"))), QStringList{QStringLiteral("user")});
    EXPECT_TRUE(pf.existuje(QStringLiteral("dokumentacia/UVOD.pdf")));
    EXPECT_FALSE(pf.existuje(QStringLiteral("nie.zqv")));
}
