/*
 * Exercises the profily readers and writers of the author and verifier profile files and the name
 * lists built from them. A profile file is a selected-number line followed by nine profile lines.
 * Files are written with subory::zapis_riadky and checked with subory::citaj_riadky or the profily
 * readers. A missing profile file raises rt::RuntimeError with the not-found number, while a file
 * past its line limit or a line with too few fields raises the index error. The last test runs
 * every reader over CR LF, LF, lone CR and mixed line ends.
 */
#include "platform/files.h"
#include "platform/runtime.h"
#include "registers/profile_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ProfileFiles, MissingFileIsCreatedFromTheTemplateAndReadBack) {
    QTemporaryDir dir;
    const QString cesta = dir.filePath(profily::kSuborProfilov);
    // zaloz_profily returns true only when it writes the file. The template is the number "1"
    // followed by nine lines, each a profile number and twenty bars.
    EXPECT_TRUE(profily::zaloz_profily(cesta));
    const QStringList riadky = subory::citaj_riadky(cesta);
    ASSERT_EQ(riadky.size(), 10);
    EXPECT_EQ(riadky[0], "1");
    EXPECT_EQ(riadky[1], "1||||||||||||||||||||");
    EXPECT_EQ(riadky[9], "9||||||||||||||||||||");

    // An existing file is kept as it is.
    subory::zapis_riadky(cesta, {"3", "1|Ján Novák||||||||/logo.png "});
    // When the file already exists, zaloz_profily returns false and keeps the content.
    EXPECT_FALSE(profily::zaloz_profily(cesta));
    const auto p = profily::citaj_profily(cesta);
    EXPECT_EQ(p.vybrany, "3");
    EXPECT_EQ(profily::meno_autora(profily::profil(p, 1)), "Ján Novák");
    // The trailing blank of the logo field is trimmed. Profile 2 is empty because the file holds
    // one profile line only.
    EXPECT_EQ(profily::logo_autora(profily::profil(p, 1)), "/logo.png");
    EXPECT_EQ(profily::profil(p, 2), "");
    EXPECT_EQ(profily::meno_autora(profily::profil(p, 9)), "");
}

TEST(ProfileFiles, RewriteKeepsTheNineProfilesAndChangesTheSelection) {
    QTemporaryDir dir;
    const QString cesta = dir.filePath(profily::kSuborProfilov);
    profily::zaloz_profily(cesta);
    auto p = profily::citaj_profily(cesta);
    // The selected number goes first, followed by the nine profile lines exactly as given.
    profily::zapis_profily(cesta, 7, p.profily);
    const QStringList riadky = subory::citaj_riadky(cesta);
    ASSERT_EQ(riadky.size(), 10);
    EXPECT_EQ(riadky[0], "7");
    EXPECT_EQ(riadky.mid(1), p.profily);
}

TEST(ProfileFiles, MissingFileRaisesFileNotFound) {
    QTemporaryDir dir;
    try {
        profily::citaj_profily(dir.filePath("XML_vyhotovitel.zqv"));
        ADD_FAILURE();
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.cislo(), rt::kChybaSuborNenajdeny);
    }
}

}  // namespace

namespace {

// citaj_tabulku appends lines up to its limit and throws the index error if more follow. Lines
// read before the throw stay in the table. The verifier limit admits 15 lines and the author limit
// 10.
TEST(ProfileFiles, ReadersStopAtTheirLineLimitWithSubscriptOutOfRange) {
    QTemporaryDir dir;
    const QString cesta = dir.filePath(profily::kSuborOverovatelov);
    struct Pripad {
        int riadkov;
        int najviac;
        bool chyba;
    };
    // A verifier file of 15 lines is read whole; an author file of 11 is not.
    for (const Pripad& p : {Pripad{15, profily::kRiadkovOverovatelov, false}, Pripad{20, 20, false},
                            Pripad{21, 20, true}, Pripad{10, profily::kRiadkovAutorov, false},
                            Pripad{11, profily::kRiadkovAutorov, true}}) {
        SCOPED_TRACE(p.riadkov);
        QStringList r = profily::sablona_profilov();
        while (r.size() < p.riadkov) r << QStringLiteral("navyše");
        subory::zapis_riadky(cesta, r);
        QStringList tabulka;
        int chyba = 0;
        try {
            profily::citaj_tabulku(cesta, p.najviac, tabulka);
        } catch (const rt::RuntimeError& e) {
            chyba = e.cislo();
        }
        EXPECT_EQ(chyba, p.chyba ? rt::kChybaIndex : 0);
        // The lines before the limit stay in the table.
        EXPECT_EQ(tabulka.size(), std::min(p.riadkov, p.najviac));
    }
    // The next write of a long verifier file leaves ten lines.
    QStringList r = profily::sablona_profilov();
    for (int i = 0; i < 5; ++i) r << QStringLiteral("navyše");
    subory::zapis_riadky(cesta, r);
    QStringList tabulka;
    profily::citaj_tabulku(cesta, profily::kRiadkovOverovatelov, tabulka);
    // Writing back keeps the selected number and the nine template profiles only, so the five
    // extra lines are gone.
    profily::zapis_tabulku(cesta, 2, tabulka);
    const QStringList znova = subory::citaj_riadky(cesta);
    EXPECT_EQ(znova.size(), 10);
    EXPECT_EQ(znova[0], "2");
    EXPECT_EQ(znova.mid(1), profily::sablona_profilov().mid(1));
}

// The first line is read leniently: a leading blank is skipped and 9.5 gives 9. A value outside 1
// to 9, an empty or non-numeric value, or no line at all gives 1.
TEST(ProfileFiles, SelectedNumberOutsideOneToNineGivesProfileOne) {
    const std::pair<const char*, int> pripady[] = {{"3", 3}, {" 7", 7}, {"9.5", 9}, {"0", 1}, {"10", 1},
                                                   {"-2", 1}, {"", 1},  {"x", 1}};
    for (const auto& [riadok, cislo] : pripady) EXPECT_EQ(profily::vybrane_cislo({riadok}), cislo) << riadok;
    EXPECT_EQ(profily::vybrane_cislo({}), 1);
}

// Both builders put the profile number first and pad the line to fifteen fields, which is fourteen
// bars, whatever the number of values given.
TEST(ProfileFiles, SavedLinesHaveFifteenFieldsInTheFileOrder) {
    EXPECT_EQ(profily::riadok_overovatela(3, {"123", "Ján", "Novák", "Ing.", "PhD.", "456"}),
              "3|123|Ján|Novák|Ing.|PhD.|456||||||||");
    const QString a = profily::riadok_autora(
        2, {"Geo s.r.o.", "111", "0900", "Hlavná", "5", "Nitra", "94901", "a@b.sk", "/logo/a.bmp", "geo.sk"});
    EXPECT_EQ(a, "2|Geo s.r.o.|111|0900|Hlavná|5|Nitra|94901|a@b.sk|/logo/a.bmp|geo.sk||||");
    EXPECT_EQ(a.count(u'|'), 14);
    EXPECT_EQ(profily::logo_autora(a), "/logo/a.bmp");
}

// Seven fields are enough for a verifier line. Six fields, an empty line or a lone number throw
// the index error.
TEST(ProfileFiles, FieldsOfAShownLineAreCountedBeforeUse) {
    EXPECT_EQ(profily::polia_profilu("1|a|b|c|d|e|f", profily::kPoliOverovatela).size(), 7);
    for (const QString& r : {QString("1|a|b|c|d|e"), QString(), QString("3")}) {
        try {
            profily::polia_profilu(r, profily::kPoliOverovatela);
            ADD_FAILURE() << r.toStdString();
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.cislo(), rt::kChybaIndex);
        }
    }
}

TEST(ProfileFiles, VerifierNamesComeFromTitlesNamesAndSurnames) {
    const QStringList subor{
        "3",                                      // the selected number: never a name
        "1|1|Ján|Novák|Ing.|PhD.|9||||||||",      // every part
        "2||||Ing.|||||||||||",                   // a title alone: "Ing." is a name of four letters
        "3|||Novák|Ing.|||||||||",                // title and surname: two blanks between
        "4|||Novák||||||||||",                    // a surname alone
        "5||||||||||||||",                        // empty
        "6||||||||||||||||||||",                  // template
        "7|||X||||||||||",                        // one character is no name
        "8|1|Ján|Novák|Ing.|",                    // fewer than ten fields
    };
    // The first line and lines with fewer than ten fields are skipped, as is any name of fewer
    // than two characters. The parts are joined by single blanks, so an empty first name leaves
    // two blanks, while a title alone has no trailing ones.
    EXPECT_EQ(profily::mena_overovatelov(subor),
              (QStringList{"Ing. Ján Novák PhD.", "Ing.", "Ing.  Novák", "Novák"}));

    QTemporaryDir dir;
    const QString zdroj = dir.filePath(profily::kSuborOverovatelov);
    const QString ciel = dir.filePath(profily::kZoznamOverovatelov);
    subory::zapis_riadky(zdroj, subor);
    subory::zapis_riadky(ciel, {"stary", "zoznam"});
    // The old contents of the target list are replaced, not appended to.
    profily::zapis_mena_overovatelov(zdroj, ciel);
    EXPECT_EQ(subory::citaj_riadky(ciel), profily::mena_overovatelov(subor));
    const QByteArray bajty = [&] {
        QFile f(ciel);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    EXPECT_TRUE(bajty.contains("Nov\xE1k\r\n"));  // code page 1250, CR LF
}

TEST(ProfileFiles, PersonListIsEmptyWhenMissingAndWrittenWhole) {
    QTemporaryDir dir;
    const QString cesta = dir.filePath(profily::kZoznamOsob);
    // A missing person list reads as empty instead of throwing.
    EXPECT_TRUE(profily::citaj_osoby(cesta).isEmpty());
    profily::zapis_osoby(cesta, {"Ing. Čierny", "Adam Ťažký"});
    EXPECT_EQ(profily::citaj_osoby(cesta), (QStringList{"Ing. Čierny", "Adam Ťažký"}));
}

}  // namespace

namespace {

// Every reader of the register's files reads a file written by another
// program with any line end: CR LF, LF, a lone CR, or all three mixed. A
// file of nine profiles with lone CRs is not one line (all profiles empty,
// lost at the next write), and no line keeps a CR.
TEST(ProfileFiles, EveryReaderTakesEveryLineEnd) {
    // Nine author profiles with 4 selected. Only the first author field is filled.
    const QStringList profily_autorov = [] {
        QStringList r{"4"};
        for (int n = 1; n <= 9; ++n) r << profily::riadok_autora(n, {QStringLiteral("Autor %1").arg(n)});
        return r;
    }();
    const QStringList profily_overovatelov = [] {
        QStringList r{"2"};
        for (int n = 1; n <= 9; ++n)
            r << profily::riadok_overovatela(n, {"", QStringLiteral("Meno%1").arg(n), "Priezvisko", "Ing."});
        return r;
    }();
    const std::pair<const char*, QByteArray> konce[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}, {"mixed", ""}};
    // The lines joined by the line end; "mixed" takes CR LF, LF and CR in turn.
    const auto subor = [](const QStringList& riadky, const QByteArray& koniec) {
        static const QByteArray kStriedavo[] = {"\r\n", "\n", "\r"};
        QByteArray b;
        for (qsizetype i = 0; i < riadky.size(); ++i)
            b += subory::spoj_riadky({riadky[i]}).chopped(2) + (koniec.isEmpty() ? kStriedavo[i % 3] : koniec);
        return b;
    };
    for (const auto& [nazov, koniec] : konce) {
        SCOPED_TRACE(nazov);
        QTemporaryDir dir;
        const auto zapis = [&](const QString& meno, const QStringList& riadky) {
            QFile f(dir.filePath(meno));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(subor(riadky, koniec));
            return dir.filePath(meno);
        };
        const QString autori = zapis(profily::kSuborAutorov, profily_autorov);
        const auto p = profily::citaj_profily(autori);
        EXPECT_EQ(p.vybrany, "4");
        EXPECT_EQ(p.profily, profily_autorov.mid(1));

        const QString overovatelia = zapis(profily::kSuborOverovatelov, profily_overovatelov);
        QStringList tabulka;
        profily::citaj_tabulku(overovatelia, profily::kRiadkovOverovatelov, tabulka);
        EXPECT_EQ(tabulka, profily_overovatelov);
        EXPECT_EQ(profily::vybrane_cislo(tabulka), 2);
        const QString mena = dir.filePath(profily::kZoznamOverovatelov);
        profily::zapis_mena_overovatelov(overovatelia, mena);
        // All nine verifiers give a name, whatever the line end, so lone CRs do not merge the file
        // into one line.
        EXPECT_EQ(profily::citaj_zoznam_mien(mena)->size(), 9);
        EXPECT_EQ(profily::citaj_zoznam_mien(mena)->value(8), "Ing. Meno9 Priezvisko");

        const QString osoby = zapis(profily::kZoznamOsob, {"Ing. Čierny", "", "Adam Ťažký"});
        // Empty lines in the person list are kept in place, both by citaj_osoby and by
        // citaj_zoznam_mien.
        EXPECT_EQ(profily::citaj_osoby(osoby), (QStringList{"Ing. Čierny", "", "Adam Ťažký"}));
        EXPECT_EQ(*profily::citaj_zoznam_mien(osoby), (QStringList{"Ing. Čierny", "", "Adam Ťažký"}));
    }
}

}  // namespace
