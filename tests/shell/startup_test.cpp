/*
 * Runs program start-up against a test context, with recording steps in place of the printer,
 * font, icons, status bar, screen and window placement. Each test seeds settings in the store,
 * calls start_programu and checks its result, the stage it reports, the order of the recorded
 * steps and the files and context fields it leaves behind. Window centring and the status-bar
 * version text are also checked as plain functions.
 */
#include "program/app_context.h"
#include "platform/files.h"
#include "shell/startup.h"
#include "shell/text_logo.h"
#include "shell/version.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

// Start-up with recording steps in place of the printer and the window.
struct Start {
    TestContext t;
    // Names of the steps in the order start-up called them.
    QStringList kroky;
    // Result of the printer check; false makes start-up end right after it.
    bool tlaciaren = true;
    // The lambdas are given in this order, but the tests show start-up calling them in its own
    // order, with icons first.
    StartKroky k{
        [this] { kroky << "tlaciaren"; return tlaciaren; },
        [this] { kroky << "pismo"; },
        [this] { kroky << "ikony"; },
        [this] { kroky << "stav"; },
        [this] { kroky << "obrazovka"; return QSize(1280, 1024); },
        [this] { kroky << "umiestnenie"; },
    };
    // Starts at −1 so a test can tell that start_programu wrote the stage it reached.
    int etapa = -1;
    VysledokStartu spusti() { return start_programu(t.ctx(), k, &etapa); }
    QString subor(const QString& meno) const { return t.priecinok->subor(meno); }
};

}  // namespace

TEST(Startup, FreshProgramFolderCreatesItsFilesAndRunsEveryStepInOrder) {
    Start s;
    // These two settings are read back below as nast_kn_stav_tlac and nast_tlac_ukoncenie.
    s.t.store->zapis(QStringLiteral("KnStavTlac"), QStringLiteral("Nastavenie"), QStringLiteral("1"));
    s.t.store->zapis(QStringLiteral("Tlač"), QStringLiteral("ZQ"), QStringLiteral("4"));
    EXPECT_EQ(s.spusti(), VysledokStartu::ok);
    // Stage 18 is where a start-up with no failure ends.
    EXPECT_EQ(s.etapa, 18);
    EXPECT_EQ(s.kroky, (QStringList{"ikony", "tlaciaren", "stav", "pismo", "obrazovka", "umiestnenie"}));

    AppContext& ctx = s.t.ctx();
    // The missing register is reported by its reader; start-up goes on.
    EXPECT_EQ(s.t.spravy.texty(), QStringList{"Nebola nájdená databáza registra katastrálnych území !"});
    EXPECT_EQ(ctx.ku.ku_pocet, 0);

    // With no KDP.zqv present, start-up writes 15 default lines and loads them into the table.
    const QStringList kdp = subory::citaj_riadky(s.subor("KDP.zqv"));
    ASSERT_EQ(kdp.size(), 15);
    EXPECT_EQ(kdp.front(), QStringLiteral("roľa|2"));
    EXPECT_EQ(kdp.back(), QStringLiteral("ostatná plocha|14"));
    EXPECT_EQ(ctx.kody.kod_konverzia_dp.pocet(), 15);
    // The table is read from index 1: entry 3 is the third line of the file.
    EXPECT_EQ(ctx.kody.kod_konverzia_dp[3], QStringLiteral("lúka|7"));

    EXPECT_EQ(subory::citaj_riadky(s.subor("Vyhotovitel_GP.zqv")), predvoleny_subor_vyhotovitela());
    EXPECT_EQ(ctx.program.logo_riadky[1], predvoleny_riadok_loga());
    EXPECT_EQ(ctx.program.logo_riadky[6], predvoleny_riadok_loga());

    EXPECT_EQ(ctx.vykaz.kn.pocet(), -1);
    EXPECT_EQ(ctx.program.obrazovka_sirka, 1280);
    EXPECT_EQ(ctx.program.obrazovka_vyska, 1024);
    EXPECT_TRUE(ctx.program.adresar_systemu.endsWith(u'/'));
    EXPECT_EQ(ctx.nastavenia.nast_kn_stav_tlac, 1);
    EXPECT_EQ(ctx.nastavenia.nast_tlac_ukoncenie, 2);
    EXPECT_EQ(ctx.nastavenia.ku_rozsah_od, 0);  // an empty register holds no block
}

TEST(Startup, ConversionTableKeepsItsFirstHundredLinesAndTheFileStays) {
    Start s;
    QStringList riadky;
    // Lines go "druh 1|1" to "druh 150|10", the second field being i mod 14.
    for (int i = 1; i <= 150; ++i) riadky << QStringLiteral("druh %1|%2").arg(i).arg(i % 14);
    QDir().mkpath(s.t.priecinok->cesta());
    subory::zapis_riadky(s.subor("KDP.zqv"), riadky);
    EXPECT_EQ(s.spusti(), VysledokStartu::ok);
    const auto& t = s.t.ctx().kody.kod_konverzia_dp;
    // Only the first 100 lines are loaded. Entry 100 is "druh 100|2" because 100 mod 14 = 2, while
    // the file on disk keeps all 150 lines.
    ASSERT_EQ(t.pocet(), 100);
    EXPECT_EQ(t[100], QStringLiteral("druh 100|2"));
    EXPECT_EQ(subory::citaj_riadky(s.subor("KDP.zqv")).size(), 150);
}

// Each case puts one bad value into the store. Cases that fail at stage 0 or 1 stop before window
// placement, and those failing at stage 15 to 17 stop after it.
TEST(Startup, FailureStopsAtItsStepAndReportsTheStageReached) {
    struct Pripad {
        const char* sekcia;
        const char* kluc;
        const char* hodnota;
        int chyba;
        int etapa;
        bool umiestnene;  // the window was placed before the failure
    };
    const Pripad pripady[] = {
        {"Zostavenie", "Bez_Vymery", "abc", 13, 0, false},
        {"Tlač", "Napisy", "snad", 13, 0, false},
        {"Tlač", "Poznamky", "snad", 13, 1, false},
        {"TlacCislaStranyX", "Nastavenie", "x", 13, 15, true},
        {"TlacCislaStranyX", "Format", "99999", 6, 16, true},
        {"KnStavTlac", "Nastavenie", "x", 13, 17, true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.kluc);
        Start s;
        s.t.store->zapis(QString::fromUtf8(p.sekcia), QString::fromUtf8(p.kluc), QString::fromUtf8(p.hodnota));
        EXPECT_EQ(s.spusti(), VysledokStartu::chyba);
        EXPECT_EQ(s.etapa, p.etapa);
        // The two messages of the failure come last (the missing register is
        // reported before them when its step was reached).
        const auto& v = s.t.spravy.spravy();
        ASSERT_GE(v.size(), 2u);
        // The empty first element lets m[1] and m[2] number the two failure messages from 1.
        const Sprava m[3] = {{}, v[v.size() - 2], v.back()};
        EXPECT_EQ(m[1].text, QStringLiteral("Pri štarte programu nastala chyba č. : %1. ( Load exe error. ) ").arg(p.chyba));
        EXPECT_EQ(m[1].ikona, Ikona::Kriticka);
        EXPECT_EQ(m[1].titulok, QStringLiteral("Tarvix"));
        EXPECT_EQ(m[2].text, QString::number(p.etapa));
        EXPECT_EQ(m[2].tlacidla, Tlacidla::OK);
        EXPECT_EQ(m[2].ikona, Ikona::Ziadna);
        EXPECT_EQ(s.kroky.contains("umiestnenie"), p.umiestnene);
    }
}

// Only icons and the printer check run. The author setting is never read and KDP.zqv is never
// created, so both happen after the check.
TEST(Startup, WithoutPrinterNothingAfterTheCheckHappens) {
    Start s;
    s.tlaciaren = false;
    s.t.store->zapis(QStringLiteral("Vypoctovy protokol"), QStringLiteral("Autor"), QStringLiteral("Ing. Nový"));
    EXPECT_EQ(s.spusti(), VysledokStartu::koniec);
    EXPECT_EQ(s.kroky, (QStringList{"ikony", "tlaciaren"}));
    EXPECT_EQ(s.t.ctx().nastavenia.nast_vp_autor, QString());
    EXPECT_FALSE(s.t.priecinok->existuje(QStringLiteral("KDP.zqv")));
}

// The expected points fit a window of 14200 by 5200 units. For example, (1024 × 15 − 14200) / 2 =
// 580 and (768 × 15 − 5200) / 2 = 3160.
TEST(Startup, MainWindowIsCentredByTheLayoutUnitsOfTheScreen) {
    EXPECT_EQ(umiestnenie_hlavneho_okna(QSize(1024, 768), 15), QPoint(580, 3160));
    EXPECT_EQ(umiestnenie_hlavneho_okna(QSize(1280, 1024), 15), QPoint(2500, 5080));
    // The screen in layout units is rounded, then halved dropping the remainder.
    EXPECT_EQ(umiestnenie_hlavneho_okna(QSize(1366, 768), 14.4), QPoint(2735, 2929));
}

TEST(Startup, VersionPanelText) {
    // The status text is "v. ", then the version text, then two trailing spaces.
    EXPECT_EQ(text_verzie_stavoveho_riadku({3, 1, 45}), QStringLiteral("v. 3.1.0.45  "));
}
