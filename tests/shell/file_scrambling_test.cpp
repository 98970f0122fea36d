/*
 * Checks zasifruj_textovy_subor. It finds an input text file in the program folder without regard
 * to letter case and writes each line, scrambled with the given RandomSource, into SEX2.TXT,
 * replacing what was there. The round trip through odsifruj_riadok must give back every line, and
 * a missing input must raise kChybaSuborNenajdeny with the output left as it was.
 */
#include "document/scrambler.h"
#include "platform/files.h"
#include "platform/program_folder.h"
#include "platform/runtime.h"
#include "platform/sources.h"
#include "shell/file_scrambling.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(FileScrambling, WritesEachLineScrambledIntoTheSecondFile) {
    QTemporaryDir d;
    ProgramFolder priecinok(d.path());
    // A fixed seed makes each run scramble the same way.
    RandomSource nahoda(7);
    // The lines cover separators, letters with diacritics and an empty line.
    const QStringList riadky = {QStringLiteral("1*Bratislava*Staré Mesto"), QString(), QStringLiteral("ľščťžýáíé|;*")};
    // The input is found without regard to letter case.
    subory::zapis_riadky(d.filePath(QStringLiteral("sex.txt")), riadky);
    // An existing output is replaced, not appended to.
    subory::zapis_riadky(d.filePath(QStringLiteral("SEX2.TXT")), {QStringLiteral("a"), QStringLiteral("b"),
                                                                    QStringLiteral("c"), QStringLiteral("d")});

    zasifruj_textovy_subor(priecinok, nahoda);

    const QStringList vysledok = subory::citaj_riadky(d.filePath(QStringLiteral("SEX2.TXT")));
    ASSERT_EQ(vysledok.size(), riadky.size());
    for (int i = 0; i < riadky.size(); ++i) {
        // Only non-empty lines are required to change; an empty line is only checked to come back
        // empty.
        if (!riadky[i].isEmpty()) { EXPECT_NE(vysledok[i], riadky[i]); }
        EXPECT_EQ(odsifruj_riadok(vysledok[i]), riadky[i]);
    }
}

TEST(FileScrambling, MissingInputLeavesTheOutputAlone) {
    QTemporaryDir d;
    ProgramFolder priecinok(d.path());
    RandomSource nahoda(7);
    // The old output is written first so the test can show that a failed call leaves it unchanged.
    subory::zapis_riadky(d.filePath(QStringLiteral("SEX2.TXT")), {QStringLiteral("stary")});
    try {
        zasifruj_textovy_subor(priecinok, nahoda);
        FAIL() << "no error for a missing input";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.cislo(), rt::kChybaSuborNenajdeny);
    }
    EXPECT_EQ(subory::citaj_riadky(d.filePath(QStringLiteral("SEX2.TXT"))), QStringList{QStringLiteral("stary")});
}
