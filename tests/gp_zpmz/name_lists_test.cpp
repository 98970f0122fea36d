/*
 * Tests two file-backed registers. ZoznamVSubore keeps names one per line in a named file.
 * BlokyVyhotovitelov keeps author blocks as semicolon-separated lines whose first field is the
 * key. Both read their file in nacitaj and rewrite the whole file after each change. Refusals and
 * failures are reported through the test context's message collector. A failed name-list write
 * restores the list in memory, and a refused block save leaves the file as it was.
 */
#include "gp_zpmz/name_lists.h"

#include "platform/files.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Reads a register file from the test folder as lines, so each test can compare disk against
// memory.
QStringList obsah(TestContext& t, const QString& nazov) {
    return subory::citaj_riadky(t.ctx().priecinok().subor(nazov));
}

}  // namespace

// A missing file makes nacitaj return false and show no message. pridaj trims before comparing, so
// a padded copy of a present name is refused, and blanks-only text is refused too. A name that
// differs only in letter case is still added.
TEST(NameLists, NewNameEntersOnceAndNeverBlank) {
    TestContext t;
    gp::ZoznamVSubore z(gp::kSuborUradnychOverovatelov);
    EXPECT_FALSE(z.nacitaj(t.ctx()));  // missing: nothing happens
    struct Pripad {
        const char* text;
        bool pridane;
    };
    const Pripad pripady[] = {
        {"Ing. Kováč", true}, {"  Ing. Kováč  ", false}, {"", false}, {"   ", false},
        {"ing. kováč", true},  // letter case counts
    };
    for (const Pripad& p : pripady) EXPECT_EQ(z.pridaj(t.ctx(), QString::fromUtf8(p.text)), p.pridane) << p.text;
    EXPECT_EQ(obsah(t, gp::kSuborUradnychOverovatelov), QStringList({"Ing. Kováč", "ing. kováč"}));
    EXPECT_TRUE(t.spravy.spravy().empty());
}

// Entries are trimmed on load, so the remaining line is written back without its blanks. A
// negative index is refused. Removing the last entry leaves an existing file of zero bytes instead
// of deleting it.
TEST(NameLists, RemovingWritesTheRestTrimmedAndTheLastLeavesAnEmptyFile) {
    TestContext t;
    const QString cesta = t.ctx().priecinok().subor(gp::kSuborPristrojov);
    subory::zapis_riadky(cesta, {" Leica TS06 ", "Trimble S5"});
    gp::ZoznamVSubore z(gp::kSuborPristrojov);
    ASSERT_TRUE(z.nacitaj(t.ctx()));
    EXPECT_FALSE(z.odstran(t.ctx(), -1));
    ASSERT_TRUE(z.odstran(t.ctx(), 1));
    EXPECT_EQ(obsah(t, gp::kSuborPristrojov), QStringList{"Leica TS06"});
    ASSERT_TRUE(z.odstran(t.ctx(), 0));
    EXPECT_TRUE(QFileInfo(cesta).isFile());
    EXPECT_EQ(QFileInfo(cesta).size(), 0);
    EXPECT_TRUE(z.polozky().isEmpty());
}

// A folder in the file's place makes the load fail, and a later add does not replace that folder.
// In the second case the removal's write fails with one critical message carrying the error
// number. The list then holds both names again.
TEST(NameLists, UnreadableFileIsNeverWrittenOverAndAFailedWriteRestoresTheList) {
    TestContext t;
    const QString cesta = t.ctx().priecinok().subor(gp::kSuborUradnychOverovatelov);
    ASSERT_TRUE(QDir().mkpath(cesta));  // a folder in the file's place
    gp::ZoznamVSubore z(gp::kSuborUradnychOverovatelov);
    EXPECT_FALSE(z.nacitaj(t.ctx()));
    z.pridaj(t.ctx(), QStringLiteral("Novák"));
    EXPECT_TRUE(QFileInfo(cesta).isDir());
    ASSERT_TRUE(QDir(cesta).removeRecursively());

    subory::zapis_riadky(cesta, {"Novák", "Horváth"});
    gp::ZoznamVSubore w(gp::kSuborUradnychOverovatelov);
    ASSERT_TRUE(w.nacitaj(t.ctx()));
    ASSERT_TRUE(QFile::remove(cesta));
    ASSERT_TRUE(QDir().mkpath(cesta));  // cannot be replaced now
    EXPECT_FALSE(w.odstran(t.ctx(), 0));
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0].text, QStringLiteral("Vznikla chyba č.:  75 "));
    EXPECT_EQ(t.spravy.spravy()[0].ikona, Ikona::Kriticka);
    EXPECT_EQ(t.spravy.spravy()[0].titulok, QStringLiteral("Tarvix"));
    EXPECT_EQ(w.polozky(), QStringList({"Novák", "Horváth"}));
}

// A missing register file gives no value. index_mena trims the asked name before matching, and
// returns -1 for an absent or empty name.
TEST(NameLists, PickListsComeFromTheRegisterFilesAndFindTheShownName) {
    TestContext t;
    EXPECT_FALSE(gp::citaj_vyberovy_zoznam(t.ctx(), QStringLiteral("vyhotovil.zqv")).has_value());
    subory::zapis_riadky(t.ctx().priecinok().subor(QStringLiteral("vyhotovil.zqv")), {"Novák", "Horváth"});
    const auto z = gp::citaj_vyberovy_zoznam(t.ctx(), QStringLiteral("vyhotovil.zqv"));
    ASSERT_TRUE(z.has_value());
    EXPECT_EQ(gp::index_mena(*z, QStringLiteral(" Horváth ")), 1);
    EXPECT_EQ(gp::index_mena(*z, QStringLiteral("Kováč")), -1);
    EXPECT_EQ(gp::index_mena(*z, QString()), -1);
}

// Of 17 lines, only the first 16 become blocks, and a critical message reports the limit. Keys
// keep file order, so the last is F16. The two-field line gives a block whose missing fields are
// empty strings.
TEST(AuthorBlocks, SeventeenLinesGiveTheMessageAndSixteenBlocks) {
    TestContext t;
    QStringList riadky;
    for (int i = 1; i <= 17; ++i) riadky << QStringLiteral("F%1;r1;r2;%1").arg(i);
    riadky[2] = QStringLiteral("Krátky;iba jeden");
    subory::zapis_riadky(t.ctx().priecinok().subor(gp::kSuborVyhotovitelov), riadky);
    gp::BlokyVyhotovitelov b;
    ASSERT_TRUE(b.nacitaj(t.ctx()));
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0].text, QStringLiteral("Prekročený maximálny počet vyhotoviteľov"));
    EXPECT_EQ(t.spravy.spravy()[0].ikona, Ikona::Kriticka);
    EXPECT_EQ(b.bloky().size(), 16u);
    EXPECT_EQ(b.kluce().last(), QStringLiteral("F16"));
    const auto k = b.prevezmi(QStringLiteral("Krátky"));
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(k->riadok1, QStringLiteral("iba jeden"));
    EXPECT_EQ(k->riadok2, QString());
    EXPECT_EQ(k->ico, QString());
    // A seventeenth block is refused and the file keeps its lines.
    t.spravy.vymaz();
    EXPECT_FALSE(b.uloz(t.ctx(), {QStringLiteral("Nový"), "a", "b", "1"}));
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0].text, QStringLiteral("Prekročený maximálny počet vyhotoviteľov"));
    EXPECT_EQ(obsah(t, gp::kSuborVyhotovitelov).size(), 17);
}

// With a key present twice, prevezmi trims the asked key and answers with the later line. A blank
// asked key gives no value. odstran takes a position and a key, and position 2 drops the third
// line. The reported key is shown padded in the message.
TEST(AuthorBlocks, SameKeyTwiceTakeOverFromTheLaterRemovalOfTheChosen) {
    TestContext t;
    subory::zapis_riadky(t.ctx().priecinok().subor(gp::kSuborVyhotovitelov),
                         {"Geo;Prvá s.r.o.;Nitra;111", "Iná;x;y;z", "Geo;Druhá s.r.o.;Trnava;222"});
    gp::BlokyVyhotovitelov b;
    ASSERT_TRUE(b.nacitaj(t.ctx()));
    EXPECT_EQ(b.prevezmi(QStringLiteral(" Geo "))->riadok1, QStringLiteral("Druhá s.r.o."));
    EXPECT_FALSE(b.prevezmi(QStringLiteral("  ")).has_value());
    ASSERT_TRUE(b.odstran(t.ctx(), 2, QStringLiteral("Geo")));
    EXPECT_EQ(obsah(t, gp::kSuborVyhotovitelov), QStringList({"Geo;Prvá s.r.o.;Nitra;111", "Iná;x;y;z"}));
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0].text, QStringLiteral("Údaje vyhotoviteľa uložené pod názvom '' Geo '' boli vymazané."));
    EXPECT_EQ(t.spravy.spravy()[0].ikona, Ikona::Informacia);
    t.spravy.vymaz();
    // A negative position and a blank key are each refused with a message. The blank key's message
    // is a warning asking the user to choose a name.
    EXPECT_FALSE(b.odstran(t.ctx(), -1, QStringLiteral("Geo")));
    EXPECT_FALSE(b.odstran(t.ctx(), 0, QStringLiteral(" ")));
    ASSERT_EQ(t.spravy.spravy().size(), 2u);
    EXPECT_EQ(t.spravy.spravy()[1].text, QStringLiteral("Vyber názov vyhotoviteľa ktorého údaje chceš zmazať."));
    EXPECT_EQ(t.spravy.spravy()[1].ikona, Ikona::Vykricnik);
}

// uloz refuses a blank key with a warning. A key that matches an existing one after trimming
// replaces that line in place, and the key is stored exactly as typed, blanks included. A new key
// is appended. The two saves give two messages, the first an information one.
TEST(AuthorBlocks, SavingFindsTheTrimmedKeyStoresItAsTypedAndRefusesABlankOne) {
    TestContext t;
    subory::zapis_riadky(t.ctx().priecinok().subor(gp::kSuborVyhotovitelov), {"Geo;a;b;1"});
    gp::BlokyVyhotovitelov b;
    ASSERT_TRUE(b.nacitaj(t.ctx()));
    EXPECT_FALSE(b.uloz(t.ctx(), {QStringLiteral("   "), "x", "y", "z"}));
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0].text,
              QStringLiteral("Nebol zadaný názov pod ktorým budú uložené\r\núdaje o vyhotoviteľovi ! "));
    EXPECT_EQ(t.spravy.spravy()[0].ikona, Ikona::Vykricnik);
    t.spravy.vymaz();
    ASSERT_TRUE(b.uloz(t.ctx(), {QStringLiteral(" Geo "), "c", "d", "2"}));
    ASSERT_TRUE(b.uloz(t.ctx(), {QStringLiteral("Nová"), "e", "f", "3"}));
    EXPECT_EQ(obsah(t, gp::kSuborVyhotovitelov), QStringList({" Geo ;c;d;2", "Nová;e;f;3"}));
    ASSERT_EQ(t.spravy.spravy().size(), 2u);
    EXPECT_EQ(t.spravy.spravy()[0].text, QStringLiteral("Zmeny boli uložené do zoznamu vyhotoviteľov."));
    EXPECT_EQ(t.spravy.spravy()[0].ikona, Ikona::Informacia);
}
