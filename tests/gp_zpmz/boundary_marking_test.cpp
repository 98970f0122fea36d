/*
 * Tests the boundary-marking list. With no file, loading writes the default kinds to disk. Loading
 * skips empty lines. Adding trims the text, sorts in the chosen direction and writes the file. A
 * failed read or write leaves the list in memory as it was. Each test works in a fresh TestContext
 * folder and checks the user messages through its collector.
 */
#include "gp_zpmz/boundary_marking.h"

#include "platform/files.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// With no file, loading writes the fifteen defaults to disk in their stored order and shows no
// message. Row 0 of the grid is a bold header above the kinds.
TEST(BoundaryMarking, MissingFileGetsTheUsualKindsUnsorted) {
    TestContext t;
    const QString cesta = t.ctx().priecinok().subor(gp::kSuborStabilizacie);
    gp::ZoznamStabilizacie z;
    z.nacitaj(t.ctx());
    EXPECT_EQ(subory::citaj_riadky(cesta), gp::predvolene_stabilizacie());
    EXPECT_EQ(z.druhy(), gp::predvolene_stabilizacie());
    EXPECT_EQ(z.druhy().size(), 15);
    EXPECT_EQ(z.druhy()[1], QStringLiteral("plotom "));
    EXPECT_EQ(z.grid().TextMatrix(0, 0), QStringLiteral("Zoznam"));
    EXPECT_TRUE(z.grid().CellFontBold(0, 0));
    EXPECT_TRUE(t.spravy.spravy().empty());
}

TEST(BoundaryMarking, AddSortsByTheTickedOptionAndWritesRemoveWritesTheRest) {
    TestContext t;
    const QString cesta = t.ctx().priecinok().subor(gp::kSuborStabilizacie);
    subory::zapis_riadky(cesta, {"múrmi", "", "Plotom", "drevenými kolíkmi"});
    gp::ZoznamStabilizacie z;
    z.nacitaj(t.ctx());
    EXPECT_EQ(z.druhy(), QStringList({"múrmi", "Plotom", "drevenými kolíkmi"}));  // empty lines skipped
    // The true flag sorts descending by character code. After trimming "  betónom ", the order is
    // múrmi, drevenými kolíkmi, betónom, Plotom, and the file gets that same order.
    ASSERT_TRUE(z.pridaj(t.ctx(), QStringLiteral("  betónom "), true));
    const QStringList zostupne{"múrmi", "drevenými kolíkmi", "betónom", "Plotom"};
    EXPECT_EQ(z.druhy(), zostupne);
    EXPECT_EQ(subory::citaj_riadky(cesta), zostupne);
    // A sort by the options changes only the list.
    z.zorad(false);
    // Capital P sorts before every lower-case initial here, so the comparison is case-sensitive.
    EXPECT_EQ(z.druhy(), QStringList({"Plotom", "betónom", "drevenými kolíkmi", "múrmi"}));
    EXPECT_EQ(subory::citaj_riadky(cesta), zostupne);

    // Text of blanks only is refused with one message, and nothing is added or written.
    EXPECT_FALSE(z.pridaj(t.ctx(), QStringLiteral("   "), false));
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0].text, QStringLiteral("  Nemožno uložiť prázdny záznam.  "));
    EXPECT_EQ(t.spravy.spravy()[0].titulok, QStringLiteral("Správa"));

    EXPECT_FALSE(z.odstran(t.ctx(), 0));  // the header row
    // The four kinds sit in grid rows 1 to 4, so row 5 is past the end and is refused.
    EXPECT_FALSE(z.odstran(t.ctx(), 5));
    // Row 2 of the ascending list is betónom. The file is rewritten from the list as now shown, so
    // the descending order on disk is replaced.
    ASSERT_TRUE(z.odstran(t.ctx(), 2));
    EXPECT_EQ(subory::citaj_riadky(cesta), QStringList({"Plotom", "drevenými kolíkmi", "múrmi"}));
    // Removing row 1 three times leaves only the header row and a file with no bytes.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(z.odstran(t.ctx(), 1));
    EXPECT_EQ(z.grid().Rows(), 1);
    EXPECT_EQ(QFileInfo(cesta).size(), 0);
}

// A folder at the file's path makes reading fail. The load shows the error number and leaves the
// list empty.
TEST(BoundaryMarking, FailuresKeepTheListOnScreen) {
    TestContext t;
    const QString cesta = t.ctx().priecinok().subor(gp::kSuborStabilizacie);
    ASSERT_TRUE(QDir().mkpath(cesta));
    gp::ZoznamStabilizacie z;
    z.nacitaj(t.ctx());
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0].text, QStringLiteral("Vznikla chyba č.:   75 ."));
    EXPECT_EQ(t.spravy.spravy()[0].titulok, QStringLiteral("Správa"));
    EXPECT_FALSE(z.pridaj(t.ctx(), QStringLiteral("plotom"), false));  // never written over
    EXPECT_TRUE(QFileInfo(cesta).isDir());
    EXPECT_TRUE(z.druhy().isEmpty());
    ASSERT_TRUE(QDir(cesta).removeRecursively());

    // The list loads from a good file, and then a folder takes the file's place. Add and remove
    // both fail at writing, each with its own message, and the list keeps its two kinds.
    subory::zapis_riadky(cesta, {"a", "b"});
    gp::ZoznamStabilizacie w;
    w.nacitaj(t.ctx());
    ASSERT_TRUE(QFile::remove(cesta));
    ASSERT_TRUE(QDir().mkpath(cesta));
    t.spravy.vymaz();
    EXPECT_FALSE(w.pridaj(t.ctx(), QStringLiteral("c"), false));
    EXPECT_FALSE(w.odstran(t.ctx(), 1));
    ASSERT_EQ(t.spravy.spravy().size(), 2u);
    EXPECT_EQ(t.spravy.spravy()[0].text, QStringLiteral("Vznikla chyba č.:  75 "));
    EXPECT_EQ(w.druhy(), QStringList({"a", "b"}));
}

// pripoj_druh joins with ", ", and an empty start gives just the kind. bez_posledneho_druhu drops
// everything from the last comma on, and gives empty text when there is no comma.
TEST(BoundaryMarking, ComposingAndTakingOffTheLastKind) {
    EXPECT_EQ(gp::pripoj_druh(gp::pripoj_druh(QString(), QStringLiteral("plotom ")), QStringLiteral("múrmi")),
              QStringLiteral("plotom , múrmi"));
    const std::pair<const char*, const char*> pripady[] = {
        {"plotom , múrmi", "plotom "}, {"plotom", ""}, {",a", ""}, {"a, b, c", "a, b"}, {"", ""}};
    for (const auto& [text, ostane] : pripady)
        EXPECT_EQ(gp::bez_posledneho_druhu(QString::fromUtf8(text)), QString::fromUtf8(ostane)) << text;
}
