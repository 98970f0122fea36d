/*
 * Tests the text-logo profile file: nine profiles, each a "##n" marker with six ';'-separated row
 * lines, followed by "## Koniec" and the selected number, 65 lines in all. logo::citaj_kopiu or
 * kopia_z_riadkov load a copy. nacitaj_profil and uloz_profil move six rows between the copy and a
 * LogoRiadky array indexed 1 to 6, and zapis_kopiu writes the copy back. A five-profile file is
 * extended to nine profiles, and more than a hundred lines raises the index error.
 */
#include "platform/files.h"
#include "platform/runtime.h"
#include "registers/text_logo_profiles.h"
#include "shell/text_logo.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file of the first five profiles only, as older installations keep it:
// five blocks, "## Koniec" and the selected number (37 lines).
QStringList pat_profilov(const QString& vybrany) {
    // Each of the five profiles takes 7 lines, 35 in all, plus the two closing lines, which makes
    // 37.
    QStringList r;
    for (int n = 1; n <= 5; ++n) {
        r << QStringLiteral("##%1").arg(n);
        for (int i = 1; i <= 6; ++i) r << QStringLiteral("Arial;10;True;False;False;False;0;P%1R%2;").arg(n).arg(i);
    }
    r << QStringLiteral("## Koniec") << vybrany;
    return r;
}

TEST(TextLogoProfiles, FiveProfileFileGetsFourEmptyOnesAndSavesSixtyFiveLines) {
    QTemporaryDir dir;
    const QString cesta = dir.filePath(kSuborVyhotovitela);
    const QStringList povodne = pat_profilov("3");
    ASSERT_EQ(povodne.size(), 37);
    subory::zapis_riadky(cesta, povodne);

    logo::KopiaLoga k = logo::citaj_kopiu(cesta);
    // The added profiles cover the old "## Koniec" and its number: profile 1.
    EXPECT_EQ(k.vybrany, 1);
    LogoRiadky riadky{};
    ASSERT_TRUE(logo::nacitaj_profil(k, 5, riadky));
    EXPECT_EQ(riadky[6][8], "P5R6");
    // Field 2 of a row is the size and field 8 the text.
    EXPECT_EQ(riadky[1][2], "10");
    for (int n = 6; n <= 9; ++n) {
        ASSERT_TRUE(logo::nacitaj_profil(k, n, riadky)) << n;
        EXPECT_EQ(riadky[1], predvoleny_riadok_loga());
        EXPECT_EQ(riadky[6], predvoleny_riadok_loga());
    }

    ASSERT_TRUE(logo::nacitaj_profil(k, 1, riadky));
    logo::uloz_profil(k, 1, riadky, 1);
    logo::zapis_kopiu(cesta, k);
    const QStringList ulozene = subory::citaj_riadky(cesta);
    ASSERT_EQ(ulozene.size(), 65);
    EXPECT_EQ(ulozene[63], "## Koniec");
    EXPECT_EQ(ulozene[64], "1");
    EXPECT_EQ(ulozene.mid(0, 35), povodne.mid(0, 35));
    EXPECT_EQ(ulozene[35], "##6");
    EXPECT_EQ(ulozene[56], "##9");
}

TEST(TextLogoProfiles, SavingProfileFourChangesItsSixLinesAndTheSelectionOnly) {
    QStringList povodne = predvoleny_subor_vyhotovitela();
    // A row of profile 2 is changed so that the check below also shows that saving profile 4
    // leaves other profiles alone.
    povodne[9] = QStringLiteral("Arial;8;True;False;False;False;0;iný;");
    logo::KopiaLoga k = logo::kopia_z_riadkov(povodne);
    LogoRiadky riadky{};
    ASSERT_TRUE(logo::nacitaj_profil(k, 4, riadky));
    riadky[1][8] = QStringLiteral("Geodet s.r.o.");
    riadky[6][1] = QStringLiteral("Times New Roman CE");
    logo::uloz_profil(k, 4, riadky, 4);
    const QStringList nove = k.riadky.mid(0, 65);
    for (int riadok = 1; riadok <= 65; ++riadok) {
        const bool ma_sa_zmenit = (riadok >= 23 && riadok <= 28) || riadok == 65;
        if (!ma_sa_zmenit) { EXPECT_EQ(nove[riadok - 1], povodne[riadok - 1]) << riadok; }
    }
    EXPECT_EQ(nove[22], "Arial;8;True;False;False;False;8388608;Geodet s.r.o.;");
    EXPECT_EQ(nove[27], "Times New Roman CE;8;True;False;False;False;8388608;;");
    EXPECT_EQ(nove[64], "4");
}

TEST(TextLogoProfiles, RowLinesSplitIntoEightAttributesOrTheDefaults) {
    struct Pripad {
        const char* riadok;
        std::array<QString, 9> cakane;
    };
    const auto predvolene = predvoleny_riadok_loga();
    const Pripad pripady[] = {
        {"Times New Roman CE;12;False;True;False;False;255;text;",
         {"", "Times New Roman CE", "12", "False", "True", "False", "False", "255", "text"}},
        // Without its last ";" the row is not whole: its text is lost.
        {"Arial;9;True;False;False;False;0;text", predvolene},
        {"", predvolene},
        {"##3", predvolene},
        // More parts than nine: the first eight count.
        {"Arial;9;True;False;False;False;0;a;b;", {"", "Arial", "9", "True", "False", "False", "False", "0", "a"}},
    };
    // A row counts only if it ends with ';' and has at least nine parts. Otherwise all nine fields
    // take the defaults. Field 0 is always empty.
    for (const auto& p : pripady) EXPECT_EQ(logo::rozloz_riadok(p.riadok), p.cakane) << p.riadok;
    // Splitting and joining a whole row gives back the same line.
    EXPECT_EQ(logo::zloz_riadok(logo::rozloz_riadok(pripady[0].riadok)), pripady[0].riadok);
}

TEST(TextLogoProfiles, SelectionAndMarkers) {
    // "## Koniec" followed by a number outside 1 to 9, by nothing, or missing:
    // profile 1.
    for (const char* cislo : {"0", "", "10", "x"}) {
        QStringList r = predvoleny_subor_vyhotovitela();
        r[64] = cislo;
        EXPECT_EQ(logo::kopia_z_riadkov(r).vybrany, 1) << cislo;
    }
    QStringList r = predvoleny_subor_vyhotovitela();
    r[64] = "7";
    EXPECT_EQ(logo::kopia_z_riadkov(r).vybrany, 7);
    // Without its 65th line the copy has no selected number and falls back to profile 1.
    EXPECT_EQ(logo::kopia_z_riadkov(r.mid(0, 64)).vybrany, 1);

    // A profile is found by its marker, wherever it stands; a copy without it
    // changes nothing.
    QStringList posunute = predvoleny_subor_vyhotovitela();
    posunute.insert(0, QStringLiteral("poznámka"));
    posunute[9] = QStringLiteral("Arial;8;True;False;False;False;0;prvý;");
    LogoRiadky riadky{};
    // The marker is searched for, so an inserted first line shifts profile 2 without breaking the
    // lookup.
    ASSERT_TRUE(logo::nacitaj_profil(logo::kopia_z_riadkov(posunute), 2, riadky));
    EXPECT_EQ(riadky[1][8], "prvý");
    QStringList bez = predvoleny_subor_vyhotovitela();
    bez[21] = QStringLiteral("#4");
    riadky[1][8] = QStringLiteral("zostane");
    // A damaged marker makes nacitaj_profil return false and leaves the rows as they were.
    EXPECT_FALSE(logo::nacitaj_profil(logo::kopia_z_riadkov(bez), 4, riadky));
    EXPECT_EQ(riadky[1][8], "zostane");
}

TEST(TextLogoProfiles, MoreThanAHundredLinesIsSubscriptOutOfRange) {
    QTemporaryDir dir;
    const QString cesta = dir.filePath(kSuborVyhotovitela);
    QStringList r = predvoleny_subor_vyhotovitela();
    while (r.size() < 100) r << QString("x");
    subory::zapis_riadky(cesta, r);
    // Exactly one hundred lines are read whole, and the hundred and first throws.
    EXPECT_EQ(logo::citaj_kopiu(cesta).riadky.size(), 100);
    r << QString("x");
    subory::zapis_riadky(cesta, r);
    try {
        logo::citaj_kopiu(cesta);
        ADD_FAILURE();
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.cislo(), rt::kChybaIndex);
    }
}

TEST(TextLogoProfiles, WidthPercentDropsTheRemainder) {
    // Integer division drops the remainder, so 3929 gives the same 130 % as 3900, and 29 gives 0
    // %.
    EXPECT_EQ(logo::percenta(3900), "130 %");
    EXPECT_EQ(logo::percenta(3929), "130 %");
    EXPECT_EQ(logo::percenta(29), "0 %");
}

}  // namespace
