/*
 * Tests for the legal-state kinds: their property table, the land type, use code and building code
 * lists each kind offers, and the small parsers and grid layout used when entering legal rows.
 * File-reading functions take an AppContext from TestContext, and their dialogs are collected in
 * t.spravy. The tests use them to check file name matching, trimming, the 90-line limit and the
 * missing-file messages. The pure helpers are checked against fixed inputs.
 */
#include "entry_legal/legal_kinds.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "support/test_context.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

QStringList cisla(int n, const QString& predpona) {
    QStringList r;
    // Each number is padded with two spaces on both sides, so loaders that trim can be told apart
    // from ones that keep lines as written.
    for (int i = 1; i <= n; ++i) r << QStringLiteral("  %1%2  ").arg(predpona).arg(i);
    return r;
}

}  // namespace

TEST(DruhyPravnehoStavu, WhatEachKindSwitches) {
    struct Pripad {
        int typ;
        int moznost, limit_vyuzitie, limit_stavby, dlzka;
        bool zmena, combo5, c10, c11, c13, c41, c44;
        const char* label2;
        PonukaDruhov druhy;
        QString reg;
        int stlpec;
        uint32_t farba;
    };
    const Pripad pripady[] = {
        {0, 5, 15, 15, 9, true, false, false, false, false, true, false, "Žel.vložka ", PonukaDruhov::Kdp, "", 2, 0x8000},
        {1, 1, 15, 15, 9, true, false, false, false, false, true, false, "Pk. vložka ", PonukaDruhov::Kdp, "", 2, 0x40C0},
        {2, 2, 15, 15, 12, false, false, true, false, true, false, false, "LV  ' E ' ", PonukaDruhov::KnSPrazdnym, "E", 3,
         0xFF0000},
        {3, 3, 5, 3, 9, true, false, true, true, false, false, true, "LV  ' C ' ", PonukaDruhov::KnSPrazdnym, "C", 4, 0},
        {40, 4, 15, 15, 9, true, true, true, false, false, false, false, "LV pred ...", PonukaDruhov::Kn, "40", 2, 0xC000C0},
        {43, 4, 15, 15, 9, true, true, true, false, false, false, false, "LV pred ...", PonukaDruhov::Kn, "43", 2, 0xC000C0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.typ);
        // Each listed kind has a table entry; other numbers get nullptr.
        const VlastnostiDruhu* d = vlastnosti_druhu(p.typ);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->moznost, p.moznost);
        EXPECT_EQ(d->limit_vyuzitie, p.limit_vyuzitie);
        EXPECT_EQ(d->limit_stavby, p.limit_stavby);
        EXPECT_EQ(d->dlzka_parcely, p.dlzka);
        EXPECT_EQ(d->zmena_textu, p.zmena);
        EXPECT_EQ(d->combo5, p.combo5);
        EXPECT_EQ(d->command10, p.c10);
        EXPECT_EQ(d->command11, p.c11);
        EXPECT_EQ(d->command13, p.c13);
        EXPECT_EQ(d->command41, p.c41);
        EXPECT_EQ(d->command44, p.c44);
        EXPECT_EQ(QString::fromUtf8(d->label2), QString::fromUtf8(p.label2));
        EXPECT_EQ(d->druhy, p.druhy);
        EXPECT_EQ(register_druhu(p.typ), p.reg);
        EXPECT_EQ(d->stlpec_parcely, p.stlpec);
        EXPECT_EQ(d->farba, p.farba);
        // Kinds 40 and 43 share option 4, so mapping the option back gives 40 for both.
        EXPECT_EQ(druh_moznosti(d->moznost), p.typ >= 40 ? 40 : p.typ);
    }
    // The gaps 4 to 39 and anything above 43 have no entry, as do negative numbers.
    for (int nie : {-1, 4, 39, 44, 255}) EXPECT_EQ(vlastnosti_druhu(nie), nullptr) << nie;
}

TEST(DruhyPravnehoStavu, LandTypesOfferedByKind) {
    TestContext t;
    AppContext& ctx = t.ctx();
    // KDP.zqv under another letter case, with an empty line that is not offered.
    zapis_zoznam(ctx, QStringLiteral("KDP.zqv"),
                 {QStringLiteral("roľa|2"), QString(), QStringLiteral("lúka|7|x"), QStringLiteral("dvor")});
    for (int typ : {0, 1}) {
        const auto r = druhy_pozemkov_druhu(ctx, typ);
        ASSERT_TRUE(r);
        EXPECT_EQ(*r, (QStringList{QStringLiteral("roľa"), QStringLiteral("lúka"), QStringLiteral("dvor")}));
    }
    for (int typ : {2, 3, 40, 41, 42, 43}) {
        const auto r = druhy_pozemkov_druhu(ctx, typ);
        ASSERT_TRUE(r);
        // KN kinds share a fixed list; kinds below 40 get an extra empty entry at the end, 11
        // against 10.
        ASSERT_EQ(r->size(), typ < 40 ? 11 : 10) << typ;
        EXPECT_EQ(r->first(), QStringLiteral("orná pôda"));
        EXPECT_EQ(r->at(9), QStringLiteral("ostatná plocha"));
        if (typ < 40) {
            EXPECT_EQ(r->last(), QString());
        }
    }
    EXPECT_TRUE(t.spravy.spravy().empty());

    QFile::remove(ctx.priecinok().subor(QStringLiteral("kdp.zqv")));
    // Without the file the call returns an empty optional and raises one critical dialog that
    // names the file.
    EXPECT_FALSE(druhy_pozemkov_druhu(ctx, 0));
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0].text,
              QStringLiteral("Súbor so zoznamom druhov pozemkov PK stavu nebol nájdený ! ( kdp.zqv )"));
    EXPECT_EQ(t.spravy.spravy()[0].ikona, Ikona::Kriticka);
    EXPECT_EQ(t.spravy.spravy()[0].titulok, QStringLiteral("Správa"));
}

TEST(DruhyPravnehoStavu, UseCodesOfKindThreeByLandType) {
    const QStringList kody = {QStringLiteral("02001* orná"), QStringLiteral("02002* iná"), QStringLiteral("13015* dvor"),
                              QStringLiteral("10004* les"), QStringLiteral("2* bez nuly")};
    const int orna = pozicia_druhu_kn(QStringLiteral("orná pôda"));
    const int zastavana = pozicia_druhu_kn(QStringLiteral("zastav. plocha"));
    EXPECT_EQ(orna, 0);
    EXPECT_EQ(zastavana, 8);
    EXPECT_EQ(pozicia_druhu_kn(QStringLiteral("roľa")), -1);
    EXPECT_EQ(pozicia_druhu_kn(QString()), -1);
    // For orná pôda the list keeps the codes beginning "02"; with the third argument true it
    // returns every code.
    EXPECT_EQ(kody_vyuzitia_c(kody, orna, false, true), (QStringList{kody[0], kody[1]}));
    EXPECT_EQ(kody_vyuzitia_c(kody, orna, true, true), kody);
    // For zastav. plocha only 13015 matches; "s.č." is appended when the fourth argument is true,
    // even when all codes are returned.
    EXPECT_EQ(kody_vyuzitia_c(kody, zastavana, false, true), (QStringList{kody[2], QStringLiteral("s.č.")}));
    EXPECT_EQ(kody_vyuzitia_c(kody, zastavana, false, false), QStringList{kody[2]});
    EXPECT_EQ(kody_vyuzitia_c(kody, zastavana, true, true).last(), QStringLiteral("s.č."));
    // Only position 8, zastav. plocha, opens the building code.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(otvara_kod_stavby(i), i == zastavana) << i;
    EXPECT_FALSE(otvara_kod_stavby(-1));
}

TEST(DruhyPravnehoStavu, SubCultureFilesByLandTypePosition) {
    const std::pair<int, const char*> pripady[] = {{-1, ""},          {0, "Dp29.zqv"}, {5, "Dp29.zqv"}, {6, "Dp10.zqv"},
                                                   {7, "Dp11.zqv"},   {8, "Dp13.zqv"}, {9, "Dp14.zqv"}, {10, ""}};
    // Positions 0 and 5 both use Dp29.zqv, positions 6 to 9 each have their own file, and
    // positions outside 0 to 9 give an empty name.
    for (const auto& [poz, subor] : pripady) EXPECT_EQ(subor_podkultur(poz), QString::fromLatin1(subor)) << poz;

    TestContext t;
    EXPECT_FALSE(nacitaj_podkultury(t.ctx(), QStringLiteral("Dp10.zqv")));
    zapis_zoznam(t.ctx(), QStringLiteral("Dp10.zqv"), {QStringLiteral(" les  "), QStringLiteral("hora")});
    // The file is found under a lower-case name, and its lines are returned untrimmed.
    EXPECT_EQ(*nacitaj_podkultury(t.ctx(), QStringLiteral("dp10.zqv")),
              (QStringList{QStringLiteral(" les  "), QStringLiteral("hora")}));
}

TEST(DruhyPravnehoStavu, BuildingCodesBySettingAndTheirMissingFile) {
    TestContext t;
    AppContext& ctx = t.ctx();
    zapis_zoznam(ctx, QStringLiteral("Kody_stavby.zqv"), {QStringLiteral(" 1 * byt "), QStringLiteral("2  * dom")});
    ctx.nastavenia.nast_kodydp_kody = true;
    // With the setting on, Kody_stavby.zqv is read as written, spaces kept.
    EXPECT_EQ(nacitaj_kody_stavby(ctx), (QStringList{QStringLiteral(" 1 * byt "), QStringLiteral("2  * dom")}));
    ctx.nastavenia.nast_kodydp_kody = false;
    // With the setting off, Kody_ISKN_8.zqv is read instead; missing, it yields an empty list and
    // a critical dialog with the native path.
    EXPECT_TRUE(nacitaj_kody_stavby(ctx).isEmpty());
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0].text,
              QStringLiteral("Súbor  '' ") + QDir::toNativeSeparators(ctx.priecinok().subor(QStringLiteral("Kody_ISKN_8.zqv"))) +
                  QStringLiteral(" ''  nebol nájdený !!!"));
    EXPECT_EQ(t.spravy.spravy()[0].ikona, Ikona::Kriticka);
}

TEST(DruhyPravnehoStavu, WindowListsKeepNinetyTrimmedLinesAndReportMissingFiles) {
    TestContext t;
    AppContext& ctx = t.ctx();
    ctx.nastavenia.nast_kodydp_kody = false;
    // Kody_ISKN_1.zqv missing, Kody_ISKN_4.zqv too long, Kody_ISKN_9.zqv short.
    zapis_zoznam(ctx, QStringLiteral("Kody_ISKN_4.zqv"), cisla(120, QStringLiteral("s")));
    zapis_zoznam(ctx, QStringLiteral("Kody_ISKN_9.zqv"), cisla(3, QStringLiteral("d")));
    const ZoznamyOkna z = nacitaj_zoznamy_okna(ctx);
    // A missing file gives an empty list; the other lists are still loaded.
    EXPECT_TRUE(z.plne_kody_dp.isEmpty());
    // 120 lines are cut to the first 90, trimmed, with an exclamation dialog.
    ASSERT_EQ(z.plne_kody_stavieb.size(), 90);
    EXPECT_EQ(z.plne_kody_stavieb.first(), QStringLiteral("s1"));
    EXPECT_EQ(z.plne_kody_stavieb.last(), QStringLiteral("s90"));
    EXPECT_EQ(z.kody_dp, (QStringList{QStringLiteral("d1"), QStringLiteral("d2"), QStringLiteral("d3")}));
    const auto cesta = [&](const char* m) { return QDir::toNativeSeparators(ctx.priecinok().subor(QString::fromLatin1(m))); };
    ASSERT_EQ(t.spravy.texty(),
              (QStringList{QStringLiteral("Súbor  '' ") + cesta("Kody_ISKN_1.zqv") + QStringLiteral(" ''  nebol nájdený !!!"),
                           QStringLiteral("Súbor  '' ") + cesta("Kody_ISKN_4.zqv") +
                               QStringLiteral(" ''  má viac ako 90 riadkov, načítaných bolo prvých 90.")}));
    EXPECT_EQ(t.spravy.spravy()[0].ikona, Ikona::Kriticka);
    EXPECT_EQ(t.spravy.spravy()[1].ikona, Ikona::Vykricnik);
    EXPECT_EQ(t.spravy.spravy()[1].titulok, QStringLiteral("Správa"));

    // The setting chooses the short list: Kody_DP.zqv, exactly 90 lines, no message.
    t.spravy.vymaz();
    ctx.nastavenia.nast_kodydp_kody = true;
    // Empty ISKN files are written so that their missing-file messages do not return.
    zapis_zoznam(ctx, QStringLiteral("Kody_ISKN_1.zqv"), {});
    zapis_zoznam(ctx, QStringLiteral("Kody_ISKN_4.zqv"), {});
    zapis_zoznam(ctx, QStringLiteral("Kody_DP.zqv"), cisla(90, QStringLiteral("n")));
    // With the setting on, kody_dp comes from Kody_DP.zqv; exactly 90 lines load in full without a
    // message.
    EXPECT_EQ(nacitaj_zoznamy_okna(ctx).kody_dp.size(), 90);
    EXPECT_TRUE(t.spravy.spravy().empty());
}

TEST(DruhyPravnehoStavu, RowColumnsSplitIntoFields) {
    using P = std::pair<QString, QString>;
    const std::pair<const char*, P> kody[] = {
        {"", {"", ""}},
        {"02001", {"02001", ""}},
        {"13015+18", {"13015", "18"}},
        {"+7", {"", "7"}},
        {"1+2+3", {"1", "2+3"}},
        {"1+123456789012345678901", {"1", "12345678901234567890"}},
    };
    // The split is at the first "+": the rest keeps any later "+" and is cut to 20 characters, and
    // an empty part on either side stays empty.
    for (const auto& [stlpec, ocakavane] : kody) EXPECT_EQ(rozdel_kody(QString::fromUtf8(stlpec)), ocakavane) << stlpec;
    const std::pair<const char*, P> ku[] = {
        {"Ružinov", {"Ružinov", ""}},
        {"Ružinov+123", {"Ružinov", "12"}},
        {"Ružinov+", {"Ružinov", ""}},
    };
    for (const auto& [stlpec, ocakavane] : ku)
        EXPECT_EQ(rozdel_povodne_ku(QString::fromUtf8(stlpec)), ocakavane) << stlpec;
}

TEST(DruhyPravnehoStavu, GridHeadings) {
    Grid g;
    // Two rows are set first because definicia_tabulky_ps writes headings to rows 0 and 1.
    g.setRows(2);
    definicia_tabulky_ps(g);
    ASSERT_EQ(g.Cols(), kPsStlpcov);
    const QStringList hlavicky = {"PK",  "LV", "PK", "KN-E", "KN-C", "Diel", "Výmera", "Druh pozemku", "Využitie", "",
                                  "Parcela", "Výmera", "Druh pozemku", "Využitie"};
    const int sirky[] = {700, 700, 900, 900, 900, 400, 850, 1200, 2300, 60, 900, 850, 1200, 2300};
    for (int c = 0; c < kPsStlpcov; ++c) {
        EXPECT_EQ(g.TextMatrix(1, c), hlavicky[c]) << c;
        EXPECT_EQ(g.ColWidth(c), sirky[c]) << c;
    }
    EXPECT_EQ(g.TextMatrix(0, 8), QStringLiteral("Doterajší stav"));
    EXPECT_EQ(g.TextMatrix(0, 9), QString());
    EXPECT_EQ(g.TextMatrix(0, 10), QStringLiteral("Nový stav"));
    EXPECT_TRUE(g.CellFontBold(0, 13));
    const std::vector<Grid::Spojenie> polovice = {{0, 0, 1, 9}, {0, 10, 1, 4}};
    // The two expected merges lie on row 0, on either side of column 9, which has an empty heading
    // in both rows.
    EXPECT_EQ(g.volne_zlucenia(), polovice);
}
