/*
 * Tests the code-list helpers. They cover the fixed-width lines of the short code lists, full-text
 * code lines written and parsed back, and land-type names and codes. They also cover the land-type
 * conversion table, which is loaded from, created in, appended to and saved back to its file. The
 * tests that touch files build a TestContext whose folder is where files are written and read, and
 * whose message log (t.spravy) is checked for warnings. File names are matched without regard to
 * case, so reads and writes reuse a file already present under another spelling.
 */
#include "document/code_lists.h"
#include "program/app_context.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "support/test_context.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {
// Full path of a file in the test folder, joined with '/', so expected messages can embed the same
// path the code reports.
QString v_priecinku(TestContext& t, const QString& meno) { return t.priecinok->cesta() + u'/' + meno; }

// Returns the number carried by the RuntimeError that appending raises, or 0 if the append returns
// normally, so a test can compare error codes with EXPECT_EQ.
int chyba_pripojenia(AppContext& ctx) {
    try {
        pripoj_konverziu_dp(ctx, QStringLiteral("mokraď"), QStringLiteral("11"));
    } catch (const rt::RuntimeError& e) {
        return e.cislo();
    }
    return 0;
}
}  // namespace

TEST(CodeLists, CodeLines) {
    // One case: which short list, whether the post-2009 codes are wanted, the raw code and text,
    // and the expected file name and formatted line.
    struct Pripad {
        KratkyZoznam druh;
        bool od_2009;
        const char* kod;
        const char* text;
        const char* subor;
        const char* riadok;
    };
    // The 2009 building list puts '*' right after the code ("123*"), while the older list puts it
    // after a blank. An empty code pads to the width (six blanks in the use list), and blanks
    // around code and text are removed. A code longer than the width ("1234") pushes the '*' right
    // rather than being cut.
    const Pripad pripady[] = {
        {KratkyZoznam::Stavby, true, "123", "Rodinný dom", "Kody_stavby.zqv", "123* Rodinný dom"},
        {KratkyZoznam::Stavby, false, "123", "Rodinný dom", "Kody_ISKN_8.zqv", "123 * Rodinný dom"},
        {KratkyZoznam::Vyuzitie, true, "", "Nádvorie", "Kody_DP.zqv", "      * Nádvorie"},
        {KratkyZoznam::Vyuzitie, false, " 02001 ", "  Orná pôda  ", "Kody_ISKN_9.zqv", "02001 * Orná pôda"},
        {KratkyZoznam::Stavby, true, "1234", "Dlhý", "Kody_stavby.zqv", "1234* Dlhý"},
    };
    for (const Pripad& p : pripady) {
        // z.sirka is the column where "* " starts in each line; ShippedLists checks the shipped
        // files against the same value.
        const ZoznamKodov z = kratky_zoznam(p.druh, p.od_2009);
        EXPECT_EQ(z.subor, QString::fromUtf8(p.subor));
        EXPECT_EQ(riadok_kodu(QString::fromUtf8(p.kod), z.sirka, QString::fromUtf8(p.text)), QString::fromUtf8(p.riadok))
            << p.riadok;
    }
}

TEST(CodeLists, FullTextLinesRoundTrip) {
    // Code, one blank, then the trimmed text; "02001" already fills the kStlpceKodyIskn1 width, so
    // no padding appears.
    const QString r1 = riadok_plneho_kodu(QStringLiteral("02001"), kStlpceKodyIskn1, QStringLiteral(" Orná pôda "));
    EXPECT_EQ(r1, QStringLiteral("02001 Orná pôda"));
    const PlnyKod k1 = rozober_plny_riadok(r1, kStlpceKodyIskn1);
    EXPECT_EQ(k1.kod, QStringLiteral("02001"));
    EXPECT_EQ(k1.text, QStringLiteral("Orná pôda"));
    // Read from the blank's column with blanks removed, the text is the same.
    EXPECT_EQ(rt::Trim(rt::Mid(r1, kStlpceKodyIskn1 + 1)), k1.text);

    // " 9 " is trimmed and padded on the right to the narrower ISKN 4 width: "9" plus two blanks
    // plus the separating blank puts the text at column 4.
    const QString r4 = riadok_plneho_kodu(QStringLiteral(" 9 "), kStlpceKodyIskn4, QStringLiteral("Garáž"));
    EXPECT_EQ(r4, QStringLiteral("9   Garáž"));
    EXPECT_EQ(rozober_plny_riadok(r4, kStlpceKodyIskn4).kod, QStringLiteral("9"));
    // Right-aligned, as the shipped use codes stand: read back the same, and the
    // five columns before the text hold the code as a number.
    const QString r15 = riadok_plneho_kodu(QStringLiteral("15"), kStlpceKodyIskn1, QStringLiteral("Dvor "), true);
    // With the last argument true the code is right-aligned, so "15" becomes "   15". A code that
    // already fills the width, as in the case below, is unchanged.
    EXPECT_EQ(r15, QStringLiteral("   15 Dvor"));
    EXPECT_EQ(rozober_plny_riadok(r15, kStlpceKodyIskn1).kod, QStringLiteral("15"));
    EXPECT_EQ(rozober_plny_riadok(r15, kStlpceKodyIskn1).text, QStringLiteral("Dvor"));
    EXPECT_EQ(rt::Val(rt::Left(r15, kStlpceKodyIskn1)), 15);
    EXPECT_EQ(riadok_plneho_kodu(QStringLiteral("02001"), kStlpceKodyIskn1, QStringLiteral("x"), true),
              QStringLiteral("02001 x"));
    // A line holding only a code parses to that code with an empty text.
    const PlnyKod kratky = rozober_plny_riadok(QStringLiteral("13"), kStlpceKodyIskn1);
    EXPECT_EQ(kratky.kod, QStringLiteral("13"));
    EXPECT_EQ(kratky.text, QString());
}

TEST(CodeLists, LandTypes) {
    TestContext t;
    const auto& nazvy = t.ctx().kody.kod_nazvy_druhov_pozemkov;
    // Names are indexed by land-type code, and 11 has none. Having a name and being accepted as a
    // code are checked separately: 1 has a name but is not among the accepted codes.
    EXPECT_EQ(nazvy[1], QStringLiteral("orná pôda"));
    EXPECT_EQ(nazvy[6], QStringLiteral("trv.tráv.porast"));
    EXPECT_EQ(nazvy[10], QStringLiteral("ostatná plocha"));
    EXPECT_EQ(nazvy[11], QString());
    QList<int> kody;
    for (int k = -1; k <= 16; ++k)
        if (je_kod_druhu_pozemku(k)) kody << k;
    EXPECT_EQ(kody, (QList<int>{2, 3, 4, 5, 6, 7, 10, 11, 13, 14}));
}

TEST(CodeLists, FilesAreFoundWithoutRegardToCase) {
    TestContext t;
    // Both files are written under spellings that differ in case from the names the code asks for.
    subory::zapis_riadky(v_priecinku(t, QStringLiteral("kdp.zqv")), {QStringLiteral("lúka|7")});
    subory::zapis_riadky(v_priecinku(t, QStringLiteral("Kody_ISKN_4.ZQV")), {QStringLiteral("9   Garáž")});
    nacitaj_konverziu_dp(t.ctx());
    ASSERT_EQ(t.ctx().kody.kod_konverzia_dp.pocet(), 1);
    EXPECT_EQ(t.ctx().kody.kod_konverzia_dp[1], QStringLiteral("lúka|7"));
    EXPECT_EQ(citaj_zoznam(t.ctx(), kSuborKodyIskn4), QStringList{QStringLiteral("9   Garáž")});
    // Writing goes to the file that is there, not to a second one.
    uloz_konverziu_dp(t.ctx());
    zapis_zoznam(t.ctx(), kSuborKodyIskn4, {});
    EXPECT_EQ(QDir(t.priecinok->cesta()).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(QFileInfo(v_priecinku(t, QStringLiteral("Kody_ISKN_4.ZQV"))).size(), 0);
}

TEST(CodeLists, ConversionTableAtStart) {
    {  // missing: created with the default lines, which the table holds
        // No file: loading creates it from predvolene_riadky_kdp (15 lines) and raises no message.
        TestContext t;
        nacitaj_konverziu_dp(t.ctx());
        const Tabulka<QString>& k = t.ctx().kody.kod_konverzia_dp;
        ASSERT_EQ(k.pocet(), 15);
        EXPECT_EQ(k[1], QStringLiteral("roľa|2"));
        EXPECT_EQ(k[15], QStringLiteral("ostatná plocha|14"));
        EXPECT_EQ(subory::citaj_riadky(v_priecinku(t, kSuborKdp)), predvolene_riadky_kdp());
        EXPECT_TRUE(t.spravy.spravy().empty());
    }
    {  // 150 lines: the first 100, kept as read
        TestContext t;
        QStringList riadky;
        // Lines look like " druh 1|01"; the leading blank is kept, and riadky[99] is the hundredth
        // line, stored at index 100.
        for (int i = 1; i <= 150; ++i) riadky << QStringLiteral(" druh %1|0%2").arg(i).arg(i % 10);
        subory::zapis_riadky(v_priecinku(t, kSuborKdp), riadky);
        nacitaj_konverziu_dp(t.ctx());
        ASSERT_EQ(t.ctx().kody.kod_konverzia_dp.pocet(), 100);
        EXPECT_EQ(t.ctx().kody.kod_konverzia_dp[100], riadky[99]);
        // kod_konverzia_dp_cela is false after a cut and true when the file fits exactly.
        EXPECT_FALSE(t.ctx().kody.kod_konverzia_dp_cela);
        riadky.resize(100);  // exactly as many as the table holds: all of it
        subory::zapis_riadky(v_priecinku(t, kSuborKdp), riadky);
        nacitaj_konverziu_dp(t.ctx());
        EXPECT_TRUE(t.ctx().kody.kod_konverzia_dp_cela);
    }
    {  // empty: an empty table, the file stays empty
        TestContext t;
        // An empty file loads as zero entries and is not refilled with defaults.
        subory::zapis_riadky(v_priecinku(t, kSuborKdp), {});
        nacitaj_konverziu_dp(t.ctx());
        EXPECT_EQ(t.ctx().kody.kod_konverzia_dp.pocet(), 0);
        EXPECT_EQ(QFileInfo(v_priecinku(t, kSuborKdp)).size(), 0);
    }
}

TEST(CodeLists, AppendingToTheConversionTable) {
    TestContext t;
    nacitaj_konverziu_dp(t.ctx());
    // Both parts are trimmed and joined with '|', then added to the table and the file; the 15
    // default lines become 16.
    pripoj_konverziu_dp(t.ctx(), QStringLiteral("  mokraď "), QStringLiteral(" 11 "));
    Tabulka<QString>& k = t.ctx().kody.kod_konverzia_dp;
    EXPECT_EQ(k.pocet(), 16);
    EXPECT_EQ(k[16], QStringLiteral("mokraď|11"));
    QStringList subor = subory::citaj_riadky(v_priecinku(t, kSuborKdp));
    EXPECT_EQ(subor.size(), 16);
    EXPECT_EQ(subor.last(), QStringLiteral("mokraď|11"));

    // A full table refuses before the file is touched.
    while (k.pridaj(QStringLiteral("x|2"))) {
    }
    EXPECT_EQ(chyba_pripojenia(t.ctx()), rt::kChybaIndex);
    EXPECT_EQ(k.pocet(), kKapacitaKonverzieDp);
    EXPECT_EQ(subory::citaj_riadky(v_priecinku(t, kSuborKdp)), subor);
}

TEST(CodeLists, ShippedLists) {
    TestContext t;
    // dopln_data provides the shipped lists; the conversion file must then equal the defaults, and
    // every line of each short list has "* " at its width.
    t.dopln_data();
    nacitaj_konverziu_dp(t.ctx());
    EXPECT_EQ(subory::citaj_riadky(v_priecinku(t, kSuborKdp)), predvolene_riadky_kdp());
    for (const KratkyZoznam druh : {KratkyZoznam::Vyuzitie, KratkyZoznam::Stavby}) {
        for (const bool od_2009 : {true, false}) {
            const ZoznamKodov z = kratky_zoznam(druh, od_2009);
            ASSERT_TRUE(t.priecinok->existuje(z.subor)) << z.subor.toStdString();
            for (const QString& r : citaj_zoznam(t.ctx(), z.subor))
                EXPECT_EQ(r.indexOf(QStringLiteral("* ")), z.sirka) << r.toStdString();
        }
    }
    EXPECT_TRUE(t.priecinok->existuje(kSuborKodyIskn1));
    EXPECT_TRUE(t.priecinok->existuje(kSuborKodyIskn4));
}

TEST(CodeLists, EntryWindowListsKeepTheirLimitAndReportOnce) {
    TestContext t;
    QStringList dlhy;
    // Lines " 1 " to " 91 "; with trimming on, the kept ones read "1" to "90".
    for (int i = 1; i <= 91; ++i) dlhy << QStringLiteral(" %1 ").arg(i);
    subory::zapis_riadky(v_priecinku(t, QStringLiteral("kody_dp.ZQV")), dlhy);
    subory::zapis_riadky(v_priecinku(t, kSuborKodyStavby), {QStringLiteral(" 10 * Garáž ")});

    // 91 lines, 90 kept, trimmed, one warning naming the file found.
    ZoznamOkna z = nacitaj_zoznam_okna(t.ctx(), kSuborKodyDp, 90, true);
    EXPECT_TRUE(z.najdeny);
    EXPECT_TRUE(z.orezany);
    ASSERT_EQ(z.riadky.size(), 90);
    EXPECT_EQ(z.riadky.front(), QStringLiteral("1"));
    EXPECT_EQ(z.riadky.back(), QStringLiteral("90"));
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    const Sprava& s = t.spravy.spravy()[0];
    // The message names the file as found on disk, lower-case name included, with doubled blanks
    // and '' quotes around the path.
    EXPECT_EQ(s.text, QStringLiteral("Súbor  '' ") + v_priecinku(t, QStringLiteral("kody_dp.ZQV")) +
                          QStringLiteral(" ''  má viac ako 90 riadkov, načítaných bolo prvých 90."));
    EXPECT_EQ(s.ikona, Ikona::Vykricnik);
    EXPECT_EQ(s.titulok, QStringLiteral("Správa"));

    // Exactly at the limit nothing is cut; 0 keeps everything; lines as read.
    t.spravy.vymaz();
    // At limit 91 nothing is cut; limit 0 keeps all lines, and false keeps their blanks.
    EXPECT_FALSE(nacitaj_zoznam_okna(t.ctx(), kSuborKodyDp, 91, true).orezany);
    EXPECT_EQ(nacitaj_zoznam_okna(t.ctx(), kSuborKodyDp, 0, false).riadky, dlhy);
    EXPECT_EQ(nacitaj_zoznam_okna(t.ctx(), kSuborKodyStavby, 0, false).riadky,
              QStringList{QStringLiteral(" 10 * Garáž ")});
    EXPECT_TRUE(t.spravy.spravy().empty());

    // A missing file: empty list, one critical message, the caller goes on.
    z = nacitaj_zoznam_okna(t.ctx(), kSuborKodyIskn1, 90, true);
    EXPECT_FALSE(z.najdeny);
    EXPECT_TRUE(z.riadky.isEmpty());
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0].text, QStringLiteral("Súbor  '' ") + v_priecinku(t, kSuborKodyIskn1) +
                                             QStringLiteral(" ''  nebol nájdený !!!"));
    EXPECT_EQ(t.spravy.spravy()[0].ikona, Ikona::Kriticka);
}
