/*
 * Checks that ProgramFolder resolves names without regard to case and that dopln_z copies in only
 * the files the target folder lacks, so the user's kdp.zqv survives seeding from a shipped
 * KDP.zqv.
 */
#include "platform/files.h"
#include "platform/program_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    // Seeding must succeed and leave the user's file untouched, since its name differs only in
    // case.
    EXPECT_TRUE(pf.dopln_z(zdroj.path()));
    EXPECT_EQ(pf.subor(QStringLiteral("KDP.zqv")), ciel.filePath(QStringLiteral("kdp.zqv")));
    EXPECT_EQ(subory::citaj_riadky(pf.subor(QStringLiteral("KDP.ZQV"))), QStringList{QStringLiteral("user")});
    EXPECT_TRUE(pf.existuje(QStringLiteral("dokumentacia/UVOD.pdf")));
    EXPECT_FALSE(pf.existuje(QStringLiteral("nie.zqv")));
}
