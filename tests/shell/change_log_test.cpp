/*
 * Checks the change-log reader: rozdel_zmenu splits one line into a version and a description by
 * fixed character columns, and citaj_zmeny reads a whole file into ZmenaVPrograme entries. The
 * reader accepts up to 700 lines and an empty file. It raises rt::RuntimeError with kChybaIndex
 * for a longer file and kChybaSuborNenajdeny for a missing one. Files are written with subory into
 * a temporary folder.
 */
#include "platform/files.h"
#include "platform/runtime.h"
#include "shell/change_log.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ChangeLog, SplitsVersionAndDescriptionByColumns) {
    struct Pripad {
        const char* riadok;
        const char* verzia;
        const char* popis;
    };
    // In each case the version and the description are trimmed of surrounding blanks.
    const Pripad pripady[] = {
        {"1.0.0    Prvé vydanie programu", "1.0.0", "Prvé vydanie programu"},
        {"  1.1    Oprava tlače  ", "1.1", "Oprava tlače"},
        {"0.9", "0.9", ""},               // shorter than 10 characters: no description
        {"123456789", "123456789", ""},   // exactly the version columns
        {"", "", ""},
    };
    for (const auto& p : pripady) {
        const ZmenaVPrograme z = rozdel_zmenu(QString::fromUtf8(p.riadok));
        EXPECT_EQ(z.verzia, QString::fromUtf8(p.verzia)) << p.riadok;
        EXPECT_EQ(z.popis, QString::fromUtf8(p.popis)) << p.riadok;
    }
    // The description ends at character 79.
    const QString dlhy = QStringLiteral("3.0      ") + QString(70, u'a') + QStringLiteral("XYZ");
    EXPECT_EQ(rozdel_zmenu(dlhy).popis, QString(70, u'a'));
}

TEST(ChangeLog, ReadsAtMostSevenHundredLines) {
    QTemporaryDir d;
    const QString cesta = d.filePath(QStringLiteral("zmeny.zqv"));
    QStringList riadky;
    // Each line has a zero-padded three-digit number, six blanks and a description starting at
    // character 10; for example, i = 7 gives "007      zmena 007".
    for (int i = 1; i <= 700; ++i) riadky << QStringLiteral("%1      zmena %1").arg(i, 3, 10, QLatin1Char('0'));
    subory::zapis_riadky(cesta, riadky);
    const auto zmeny = citaj_zmeny(cesta);
    ASSERT_EQ(zmeny.size(), 700u);
    EXPECT_EQ(zmeny.back(), (ZmenaVPrograme{QStringLiteral("700"), QStringLiteral("zmena 700")}));

    // A 701st line makes the reader throw instead of returning a shortened list.
    riadky << QStringLiteral("701      jedna navyse");
    subory::zapis_riadky(cesta, riadky);
    try {
        citaj_zmeny(cesta);
        FAIL() << "701 lines were read";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.cislo(), rt::kChybaIndex);
    }

    // An empty file gives no entries and no error.
    subory::zapis_riadky(cesta, {});
    EXPECT_TRUE(citaj_zmeny(cesta).empty());
    try {
        citaj_zmeny(d.filePath(QStringLiteral("chyba.zqv")));
        FAIL() << "a missing log was read";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.cislo(), rt::kChybaSuborNenajdeny);
    }
}
