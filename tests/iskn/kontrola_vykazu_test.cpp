// The checks of the statement's former state against registers C and E: the
// parcel key, the lookup, the comparisons with their corrections, the result
// list and its printout.

#include "iskn/kontrola_vykazu.h"

#include "program/app_context.h"
#include "support/fake_printer.h"
#include "support/iskn_zaznamy.h"
#include "support/test_context.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace iskn_test;

namespace {

// Separator between the lines of a question; the corrections test compares only the first line of
// each message.
const QString kPolozky = QStringLiteral("\r\n");

// Expected list lines: one for each statement row whose parcel is missing from register C or E, or
// whose area, LV or land type differs from register C.
QString nenajdena_c(const QString& p) {
    return QStringLiteral("Parcela doterajšieho KN stavu ZQ p.č. ") + p + QStringLiteral(" nebola v databáze registra C KN nájdená.");
}
QString nenajdena_e(const QString& p) {
    return QStringLiteral("Parcela doterajšieho KN stavu ZQ p.č. ") + p + QStringLiteral(" nebola v databáze registra E KN nájdená.");
}
QString vymera_c(const QString& p) {
    return QStringLiteral("Nesúlad výmery u parcely doterajšieho KN stavu ZQ p.č. ") + p +
           QStringLiteral(" s výmerou v databáze registra C KN.");
}
QString lv_c(const QString& p) {
    return QStringLiteral("Nesúlad čísla LV u parcely doterajšieho KN stavu ZQ p.č. ") + p +
           QStringLiteral(" s číslom LV v databáze registra C KN.");
}
QString druh_c(const QString& p) {
    return QStringLiteral("Nesúlad druhu pozemku u parcely doterajšieho KN stavu ZQ p.č. ") + p +
           QStringLiteral(" s druhom pozemku v databáze registra C KN.");
}
const QString kZhodaC = QStringLiteral("Údaje doterajšieho stavu výkazu výmer zodpovedajú registru C KN. ");
const QString kZhodaE = QStringLiteral("Údaje doterajšieho stavu výkazu výmer zodpovedajú registru E KN. ");
const QString kUvodC = QStringLiteral("Spustenie kontroly KN stavu : 12.12.2026 o 10:00");

// The lines of the list after the start line, up to the first empty row.
QStringList lines(const ZoznamNesuladov& z) {
    QStringList s;
    // Row 0 holds the start line and the list ends with one empty row, so reading stops there.
    for (int r = 1; r < z.FG1.Rows() && !z.FG1.TextMatrix(r, 0).isEmpty(); ++r) s << z.FG1.TextMatrix(r, 0);
    return s;
}

// kn builds a KN statement row; kn_vymera_nov is set to 77 so each test can check the row keeps
// it.
KnRiadok kn(const QString& parcela, const QString& diel = {}, const QString& vymera = QStringLiteral("500"),
            const QString& lv = QStringLiteral("4"), const QString& druh = QStringLiteral("orná pôda")) {
    KnRiadok r;
    r.kn_parcela_dot = parcela;
    r.kn_diel = diel;
    r.kn_vymera_dot = vymera;
    r.kn_lv = lv;
    r.kn_druh_dot = druh;
    r.kn_vymera_nov = QStringLiteral("77");
    return r;
}

// Replaces every KN row of the context's statement.
void nastav_kn(AppContext& ctx, const std::vector<KnRiadok>& riadky) {
    ctx.vykaz.kn.vymaz();
    for (const KnRiadok& r : riadky) ctx.vykaz.kn.pridaj(r);
}

// The key is number·10000 + subnumber·10 + part, so 123/5 with part 1 gives 1230051. Blanks around
// the parts are allowed. The subnumber keeps its first three digits (5678 gives 567), part 0
// counts as no part and an empty number gives key 0.
TEST(CheckKey, ParcelCodeOfAStatementRow) {
    const struct {
        const char* parcela;
        const char* diel;
        int64_t kluc;
    } pripady[] = {
        {"123/5", "", 1230050},   {"123/5", "1", 1230051}, {"123/5", "2", 1230052},
        {"123", "", 1230000},     {"123/5678", "", 1235670}, {"300000/1", "", 3000000010LL},
        {" 12 / 3", "", 120030},  {"/5", "", 0},            {"123/5", "0", 1230050},
        {"99999999/999", "9", 999999999999LL},
    };
    for (const auto& p : pripady) {
        const std::optional<int64_t> k = kluc_parcely(QString::fromUtf8(p.parcela), QString::fromUtf8(p.diel));
        ASSERT_TRUE(k) << p.parcela;
        EXPECT_EQ(*k, p.kluc) << p.parcela << " " << p.diel;
    }
    // Beyond 64 bits there is no key (and no overflow).
    EXPECT_FALSE(kluc_parcely(QStringLiteral("1e300"), {}));
    // 1e16 fits in 64 bits alone but not once multiplied by 10000.
    EXPECT_FALSE(kluc_parcely(QStringLiteral("1e16"), {}));
}

// najdi_parcelu takes one key per row, ignores row 0, and gives the row holding the key or -1; the
// keys are sorted rising. Keys around the probed row 100 (1000, 1010, 1020) and at the last row
// 150 are found, and keys between or outside the stored ones give -1.
TEST(CheckLookup, ProbesEveryHundredthRowAndScansBack) {
    // Row 0 is the heading row (value 0), parcels 10, 20, ... in rows 1 to 150.
    std::vector<int64_t> kody(151);
    for (int r = 1; r <= 150; ++r) kody[static_cast<size_t>(r)] = r * 10;
    const struct {
        int64_t kluc;
        int riadok;
    } pripady[] = {
        {10, 1}, {20, 2}, {1000, 100}, {1010, 101}, {1020, 102}, {1500, 150}, {770, 77},
        {5, -1}, {1510, -1}, {15, -1},  {1015, -1},
    };
    for (const auto& p : pripady) EXPECT_EQ(najdi_parcelu(kody, p.kluc), p.riadok) << p.kluc;

    // An empty vector and one holding only row 0 find nothing, and a table shorter than one probe
    // step is still searched.
    EXPECT_EQ(najdi_parcelu({}, 10), -1);
    EXPECT_EQ(najdi_parcelu({0}, 10), -1);
    const std::vector<int64_t> male = {0, 10, 20};
    EXPECT_EQ(najdi_parcelu(male, 20), 2);
    EXPECT_EQ(najdi_parcelu(male, 30), -1);
}

// Each check works on the TestContext's statement and fills zoznam. vykaz_zmeneny starts false so
// a test can see whether a correction set it, and opravovat lets the check ask the correction
// questions.
struct Kontrola {
    Kontrola() { t.ctx().vykaz.vykaz_zmeneny = false; }
    AppContext& ctx() { return t.ctx(); }
    bool c(bool opravovat = false) { return kontrola_registra_c(ctx(), data, opravovat, zoznam); }
    bool e(bool opravovat = false) { return kontrola_registra_e(ctx(), data, opravovat, zoznam); }
    TestContext t;
    IsknData data;
    ZoznamNesuladov zoznam;
};

// Key i·10000 + 50 is parcel i/5. The KN row 0/1 gives key 10, which is not stored, and 151/5 lies
// past the last parcel. Rows with a blank or empty parcel are skipped without a line.
TEST(CheckRegisterC, FindsParcelsOfALargeRegisterAndReportsTheMissing) {
    Kontrola k;
    // 150 parcels 1/0 ... 150/0 in scrambled order: the check sorts them.
    std::vector<Zaznam> z;
    for (int i = 150; i >= 1; --i) z.push_back(parcela_c({{0, QString::number(i * 10000 + 50)}}));
    napln(k.data.HFG1, 16, z);
    k.data.nacitane_pa = true;
    nastav_kn(k.ctx(), {kn("1/5"), kn("0/1"), kn("150/5"), kn("151/5"), kn("  "), kn("77/5"), kn("")});
    ASSERT_TRUE(k.c());
    EXPECT_EQ(lines(k.zoznam), QStringList({nenajdena_c("0/1"), nenajdena_c("151/5")}));
    EXPECT_EQ(k.zoznam.FG1.TextMatrix(0, 0), kUvodC);
    // Four rows: the start line, the two reported lines and the empty row that ends the list.
    EXPECT_EQ(k.zoznam.FG1.Rows(), 4);
    EXPECT_TRUE(k.zoznam.chyby);
    // The check sorts HFG1 in place, so row 1 now holds parcel 1/5.
    EXPECT_EQ(k.data.HFG1.TextMatrix(1, 0), QStringLiteral("10050"));
    // aktualny ends one past the seven KN rows.
    EXPECT_EQ(k.ctx().vykaz.kn.aktualny, 8);
    EXPECT_TRUE(k.t.spravy.spravy().empty());

    // A register without parcels: every row with a parcel is missing.
    napln(k.data.HFG1, 16, {});
    k.zoznam.vymaz_bunky();
    ASSERT_TRUE(k.c());
    EXPECT_EQ(lines(k.zoznam),
              QStringList({nenajdena_c("1/5"), nenajdena_c("0/1"), nenajdena_c("150/5"), nenajdena_c("151/5"),
                           nenajdena_c("77/5")}));
}

// Each refusal gives one information message titled Správa and returns false before the list is
// started, so row 0 keeps its earlier text. A statement of -1 rows counts the same as one of 0
// rows.
TEST(CheckRegisters, RefuseToStartWithoutRegisterOrRows) {
    const QString nenacitana_c = QStringLiteral(" Nebola načítaná databáza parciel registra  ''C''  KN  !!! ");
    const QString nenacitana_e = QStringLiteral(" Nebola načítaná databáza parciel registra  ''E''  KN  !!! ");
    const QString prazdny_c = QStringLiteral(" Zoznam parciel doterajšieho stavu výkazu výmer je prázdny !!");
    const QString prazdny_e = QStringLiteral(" Zoznam parciel doterajšieho právneho stavu výkazu výmer je prázdny !!");
    const struct {
        bool register_e;
        bool nacitany;
        int riadkov;  // -1: no statement
        QString sprava;
    } pripady[] = {
        {false, false, 3, nenacitana_c}, {false, true, -1, prazdny_c}, {false, true, 0, prazdny_c},
        {true, false, 3, nenacitana_e},  {true, true, 0, prazdny_e},
    };
    for (const auto& p : pripady) {
        Kontrola k;
        napln(k.data.HFG1, 16, {parcela_c()});
        napln(k.data.HFG2, 17, {parcela_e()});
        // Both registers share the one loaded flag, so each case tests only the register it runs.
        k.data.nacitane_pa = k.data.nacitane_ep = p.nacitany;
        k.ctx().vykaz.kn.nastav_pocet(p.riadkov);
        k.ctx().vykaz.ps.nastav_pocet(std::max(p.riadkov, 0));
        k.zoznam.FG1.setTextMatrix(0, 0, QStringLiteral("predošlý"));
        EXPECT_FALSE(p.register_e ? k.e() : k.c());
        ASSERT_EQ(k.t.spravy.spravy().size(), 1u);
        const Sprava& s = k.t.spravy.spravy()[0];
        EXPECT_EQ(s.text, p.sprava);
        EXPECT_EQ(s.ikona, Ikona::Informacia);
        EXPECT_EQ(s.titulok, QStringLiteral("Správa"));
        EXPECT_EQ(k.zoznam.FG1.TextMatrix(0, 0), QStringLiteral("predošlý"));
    }
}

// A register C table narrower than the compared columns counts as not loaded and gets the same
// message.
TEST(CheckRegisters, ARegisterWithoutTheComparedColumnsStopsTheCheck) {
    Kontrola k;
    // A table of three columns: area and land type, but no LV.
    napln(k.data.HFG1, 3, {{{0, "1230050"}, {1, "500"}}});
    k.data.nacitane_pa = true;
    nastav_kn(k.ctx(), {kn("123/5")});
    // It counts as not loaded: the check does not start.
    k.zoznam.FG1.setTextMatrix(0, 0, QStringLiteral("predošlý"));
    EXPECT_FALSE(k.c());
    EXPECT_EQ(k.t.spravy.texty(),
              QStringList{QStringLiteral(" Nebola načítaná databáza parciel registra  ''C''  KN  !!! ")});
    EXPECT_EQ(k.zoznam.FG1.TextMatrix(0, 0), QStringLiteral("predošlý"));
}

// One KN row of parcel 123/5 against one register C record.
TEST(CheckRegisterC, ComparisonsAndCorrections) {
    // Values compare as numbers after trimming: '125 ' equals 125 and empty equals 0. A yes writes
    // the register value trimmed, and an LV of 0 is written as empty. Land-type code 02 matches
    // orná pôda when compared, yet gets no name when a correction needs one, while code 2 does.
    const QString p = QStringLiteral("123/5");
    const QString neznamy_kod = QStringLiteral("Neznámy kód druhu pozemku !!! ( 02 )");
    const struct {
        const char* nazov;
        KnRiadok riadok;
        Zaznam iskn;  // changes of the record
        bool opravovat;
        std::vector<Odpoved> odpovede;
        QStringList riadky;
        QStringList spravy;  // first lines of the questions, and the messages
        KnRiadok po;          // the row after the check
    } pripady[] = {
        {"equal values by their numbers", kn(p, {}, "125 ", "4", "orná pôda"), {{1, "125"}, {3, "02"}}, true, {}, {}, {kZhodaC},
         kn(p, {}, "125 ", "4", "orná pôda")},
        {"empty area against 0", kn(p, {}, "", "4"), {{1, "0"}}, true, {}, {}, {kZhodaC}, kn(p, {}, "", "4")},
        {"area corrected, trimmed", kn(p, {}, "125"), {{1, " 126 "}}, true, {Odpoved::Yes}, {vymera_c(p)},
         {"Bol zistený nesúlad medzi výmerou v doterajšom KN stave výkazu výmer"}, kn(p, {}, "126")},
        {"area refused", kn(p, {}, "125"), {{1, "126"}}, true, {Odpoved::No}, {vymera_c(p)},
         {"Bol zistený nesúlad medzi výmerou v doterajšom KN stave výkazu výmer"}, kn(p, {}, "125")},
        {"LV corrected to 0 is empty", kn(p, {}, "500", "5"), {{9, "0"}}, true, {Odpoved::Yes}, {lv_c(p)},
         {"Bol zistený nesúlad medzi číslom LV v doterajšom KN stave výkazu výmer"}, kn(p, {}, "500", "")},
        {"land type corrected", kn(p, {}, "500", "4", "záhrada"), {{3, "2"}}, true, {Odpoved::Yes}, {druh_c(p)},
         {"Bol zistený nesúlad medzi druhom pozemku v doterajšom KN stave výkazu výmer"}, kn(p)},
        {"land-type code without a name", kn(p, {}, "500", "4", "chmeľnica"), {{3, "02"}}, true, {}, {druh_c(p)},
         {neznamy_kod}, kn(p, {}, "500", "4", "chmeľnica")},
        {"unknown name of the statement", kn(p, {}, "500", "4", "pole"), {{3, "2"}}, false, {}, {druh_c(p)},
         {"Neznámy druh pozemku ! (pole)"}, kn(p, {}, "500", "4", "pole")},
        {"no corrections offered", kn(p, {}, "1", "9", "vinica"), {}, false, {}, {vymera_c(p), lv_c(p), druh_c(p)}, {},
         kn(p, {}, "1", "9", "vinica")},
        {"all three corrected", kn(p, "1", "1", "9", "vinica"), {{0, "1230051"}}, true,
         {Odpoved::Yes, Odpoved::Yes, Odpoved::Yes}, {vymera_c(p), lv_c(p), druh_c(p)},
         {"Bol zistený nesúlad medzi výmerou v doterajšom KN stave výkazu výmer",
          "Bol zistený nesúlad medzi číslom LV v doterajšom KN stave výkazu výmer",
          "Bol zistený nesúlad medzi druhom pozemku v doterajšom KN stave výkazu výmer"},
         kn(p, "1")},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazov);
        Kontrola k;
        napln(k.data.HFG1, 16, {parcela_c(c.iskn)});
        k.data.nacitane_pa = true;
        nastav_kn(k.ctx(), {c.riadok});
        // Answers are queued before the run and each question takes the next one; nezodpovedane()
        // of 0 shows every answer was used.
        for (Odpoved o : c.odpovede) k.t.spravy.odpovedz(o);
        ASSERT_TRUE(k.c(c.opravovat));
        EXPECT_EQ(lines(k.zoznam), c.riadky);
        QStringList spravy;
        for (const Sprava& s : k.t.spravy.spravy()) spravy << s.text.section(kPolozky, 0, 0);
        EXPECT_EQ(spravy, c.spravy);
        EXPECT_EQ(k.t.spravy.nezodpovedane(), 0u);
        const KnRiadok& r = k.ctx().vykaz.kn[1];
        EXPECT_EQ(r.kn_vymera_dot, c.po.kn_vymera_dot);
        EXPECT_EQ(r.kn_lv, c.po.kn_lv);
        EXPECT_EQ(r.kn_druh_dot, c.po.kn_druh_dot);
        EXPECT_EQ(r.kn_vymera_nov, QStringLiteral("77"));
        // The statement is marked changed exactly when at least one answer was yes.
        const bool opravene = std::count(c.odpovede.begin(), c.odpovede.end(), Odpoved::Yes) > 0;
        EXPECT_EQ(k.ctx().vykaz.vykaz_zmeneny, opravene);
        EXPECT_EQ(k.ctx().vykaz.kn.aktualny, 2);
    }
}

// The questions show both values as stored, ' 125' from the statement and '126 ' from the
// register, and name land-type code 5 záhrada; the LV comes from column 9.
TEST(CheckRegisterC, QuestionsShowBothValuesAsStored) {
    Kontrola k;
    napln(k.data.HFG1, 16, {parcela_c({{1, "126 "}, {9, "12"}, {3, "5"}})});
    k.data.nacitane_pa = true;
    nastav_kn(k.ctx(), {kn("123/5", {}, " 125", "4", "orná pôda")});
    k.t.spravy.odpovedz(Odpoved::No);
    k.t.spravy.odpovedz(Odpoved::No);
    k.t.spravy.odpovedz(Odpoved::No);
    ASSERT_TRUE(k.c(true));
    const auto& s = k.t.spravy.spravy();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].text, QStringLiteral("Bol zistený nesúlad medzi výmerou v doterajšom KN stave výkazu výmer\r\n"
                                        "a výmerou v načítanej databáze ISKN u parcely p.č. 123/5\r\n"
                                        "Tarvix   :  125 m2\r\n"
                                        "Databáza ISKN : 126  m2\r\n"
                                        "Chcete opraviť zmenenú výmeru ?"));
    EXPECT_EQ(s[1].text, QStringLiteral("Bol zistený nesúlad medzi číslom LV v doterajšom KN stave výkazu výmer\r\n"
                                        "a číslom LV v načítanej databáze ISKN u parcely p.č. 123/5\r\n"
                                        "Tarvix - číslo LV : 4\r\n"
                                        "Databáza ISKN číslo LV : 12\r\n"
                                        "Chcete opraviť zmenené číslo LV ?"));
    EXPECT_EQ(s[2].text, QStringLiteral("Bol zistený nesúlad medzi druhom pozemku v doterajšom KN stave výkazu výmer\r\n"
                                        "a druhom pozemku v načítanej databáze ISKN u parcely p.č. 123/5\r\n"
                                        "Tarvix - druh pozemku : orná pôda\r\n"
                                        "Databáza ISKN druh pozemku : záhrada\r\n"
                                        "Chcete opraviť zmenený druh pozemku ?"));
    for (const Sprava& m : s) {
        EXPECT_EQ(m.tlacidla, Tlacidla::YesNo);
        EXPECT_EQ(m.ikona, Ikona::Informacia);
        EXPECT_EQ(m.titulok, QStringLiteral("Správa"));
    }
    // Three refusals change nothing, so the statement is not marked changed.
    EXPECT_FALSE(k.ctx().vykaz.vykaz_zmeneny);
}

// The closing agreement message comes only when no line was written and zoznam.chyby is false.
// chyby is left as it was at the start, so a true value from an earlier check keeps the message
// away.
TEST(CheckRegisterC, ClosingMessageOnlyWhileTheIndicatorIsDown) {
    Kontrola k;
    napln(k.data.HFG1, 16, {parcela_c()});
    k.data.nacitane_pa = true;
    nastav_kn(k.ctx(), {kn("123/5"), kn("")});
    ASSERT_TRUE(k.c());
    EXPECT_EQ(k.t.spravy.texty(), QStringList{kZhodaC});
    EXPECT_FALSE(k.zoznam.chyby);
    // Two rows: the start line and the empty row that ends the list.
    EXPECT_EQ(k.zoznam.FG1.Rows(), 2);

    // An indicator left by an earlier check keeps the message away.
    k.t.spravy.vymaz();
    k.zoznam.chyby = true;
    ASSERT_TRUE(k.c());
    EXPECT_TRUE(k.t.spravy.spravy().empty());
    EXPECT_TRUE(k.zoznam.chyby);
}

TEST(CheckRegisterC, TheListKeepsEveryLine) {
    Kontrola k;
    napln(k.data.HFG1, 16, {parcela_c()});
    k.data.nacitane_pa = true;
    std::vector<KnRiadok> riadky;
    // No parcel from 91 to 9600 is in the one-record register, whose parcel is 123/5, so every row
    // gives a line.
    for (int i = 1; i <= 600; ++i) riadky.push_back(kn(QStringLiteral("9%1").arg(i)));
    nastav_kn(k.ctx(), riadky);
    int maximum = -1;
    std::vector<int> hodnoty;
    // The first callback gets the maximum and the second gets each progress value, one per KN row.
    PriebehKontroly priebeh{[&](int m) { maximum = m; }, [&](int h) { hodnoty.push_back(h); }};
    ASSERT_TRUE(kontrola_registra_c(k.ctx(), k.data, false, k.zoznam, priebeh));
    EXPECT_EQ(maximum, 600);
    ASSERT_EQ(hodnoty.size(), 600u);
    EXPECT_EQ(hodnoty.back(), 600);
    // The start line, 600 lines and the empty row that ends the list.
    ASSERT_EQ(k.zoznam.FG1.Rows(), 602);
    EXPECT_EQ(k.zoznam.FG1.TextMatrix(600, 0), nenajdena_c(QStringLiteral("9600")));
    EXPECT_EQ(k.zoznam.FG1.TextMatrix(601, 0), QString());
    EXPECT_EQ(lines(k.zoznam).size(), 600);

    // A later check with fewer lines starts from a fresh list.
    nastav_kn(k.ctx(), {kn("91")});
    ASSERT_TRUE(k.c());
    EXPECT_EQ(k.zoznam.FG1.Rows(), 3);
    EXPECT_EQ(lines(k.zoznam), QStringList{nenajdena_c(QStringLiteral("91"))});
}

// ps builds a legal-state row of kind typ; as with kn, ps_vymera_nov is 77 so the tests can see it
// kept.
PsRiadok ps(int16_t typ, const QString& parcela, const QString& vymera = QStringLiteral("500"),
            const QString& lv = QStringLiteral("4")) {
    PsRiadok r;
    r.ps_typ = typ;
    r.ps_parcela_dot = parcela;
    r.ps_vymera_dot = vymera;
    r.ps_vlozka_lv = lv;
    r.ps_druh_dot = QStringLiteral("orná pôda");
    r.ps_vymera_nov = QStringLiteral("77");
    return r;
}

// Only rows of kind 2 with a parcel are checked against HFG2; the seven other kinds and the blank
// parcel are skipped. 999/1 is missing, and 124/5 (500 against ' 600 ') and 123/5 (400 against
// 500) differ. The first answer, yes, writes 600 and the second, no, keeps 400.
TEST(CheckRegisterE, ComparesOnlyParcelsOfAnOwnershipSheetE) {
    Kontrola k;
    napln(k.data.HFG2, 17, {parcela_e(), parcela_e({{0, "1240050"}, {2, " 600 "}})});
    k.data.nacitane_ep = true;
    for (int16_t typ : {0, 1, 3, 40, 41, 42, 43}) k.ctx().vykaz.ps.pridaj(ps(typ, QStringLiteral("999")));
    k.ctx().vykaz.ps.pridaj(ps(2, QStringLiteral(" ")));
    k.ctx().vykaz.ps.pridaj(ps(2, QStringLiteral("999/1")));
    k.ctx().vykaz.ps.pridaj(ps(2, QStringLiteral("124/5"), QStringLiteral("500")));
    k.ctx().vykaz.ps.pridaj(ps(2, QStringLiteral("123/5"), QStringLiteral("400")));
    k.t.spravy.odpovedz(Odpoved::Yes);
    k.t.spravy.odpovedz(Odpoved::No);
    ASSERT_TRUE(k.e(true));
    EXPECT_EQ(k.zoznam.FG1.TextMatrix(0, 0), QStringLiteral("Spustenie kontroly právneho stavu (reg. E) : 12.12.2026 o 10:00"));
    EXPECT_EQ(lines(k.zoznam),
              QStringList({nenajdena_e(QStringLiteral("999/1")),
                           QStringLiteral("Nesúlad výmery u parcely doterajšieho právneho stavu ZQ p.č. 124/5 s výmerou v "
                                          "databáze registra E KN."),
                           QStringLiteral("Nesúlad výmery u parcely doterajšieho právneho stavu ZQ p.č. 123/5 s výmerou v "
                                          "databáze registra E KN.")}));
    ASSERT_EQ(k.t.spravy.spravy().size(), 2u);
    EXPECT_TRUE(k.t.spravy.spravy()[0].text.startsWith(
        QStringLiteral("Bol zistený nesúlad medzi výmerou v doterajšom právnom stave výkazu výmer\r\n")));
    const Tabulka<PsRiadok>& t = k.ctx().vykaz.ps;
    // Rows 10 and 11 are the two compared rows, after eight skipped rows and 999/1.
    EXPECT_EQ(t[10].ps_vymera_dot, QStringLiteral("600"));
    EXPECT_EQ(t[10].ps_vymera_nov, QStringLiteral("77"));
    EXPECT_EQ(t[11].ps_vymera_dot, QStringLiteral("400"));
    EXPECT_TRUE(k.ctx().vykaz.vykaz_zmeneny);
    // aktualny ends one past the eleven rows.
    EXPECT_EQ(t.aktualny, 12);

    // Nothing of kind 2 with a parcel: the closing message of register E.
    k.ctx().vykaz.ps.vymaz();
    for (int16_t typ : {0, 3, 43}) k.ctx().vykaz.ps.pridaj(ps(typ, QStringLiteral("999")));
    k.zoznam.vymaz_bunky();
    k.t.spravy.vymaz();
    ASSERT_TRUE(k.e(true));
    EXPECT_EQ(k.t.spravy.texty(), QStringList{kZhodaE});
}

// The LV comes from HFG2 column 10. After an Fpu load the mismatch is listed, but no question is
// asked and the row keeps LV 4, even with a yes queued.
TEST(CheckRegisterE, AfterAnFpuLoadTheLvIsReportedButNotCorrected) {
    for (IsknZdroj zdroj : {IsknZdroj::Dbf, IsknZdroj::Fpu}) {
        Kontrola k;
        napln(k.data.HFG2, 17, {parcela_e({{10, "8"}})});
        k.data.nacitane_ep = true;
        k.data.zdroj_ep = zdroj;
        k.ctx().vykaz.ps.pridaj(ps(2, QStringLiteral("123/5")));
        k.t.spravy.odpovedz(Odpoved::Yes);
        ASSERT_TRUE(k.e(true));
        EXPECT_EQ(lines(k.zoznam),
                  QStringList{QStringLiteral("Nesúlad čísla LV u parcely doterajšieho právneho stavu ZQ p.č. 123/5 s "
                                             "číslom LV v databáze registra E KN.")});
        const bool fpu = zdroj == IsknZdroj::Fpu;
        EXPECT_EQ(k.t.spravy.spravy().size(), fpu ? 0u : 1u);
        EXPECT_EQ(k.ctx().vykaz.ps[1].ps_vlozka_lv, fpu ? QStringLiteral("4") : QStringLiteral("8"));
        EXPECT_EQ(k.ctx().vykaz.vykaz_zmeneny, !fpu);
    }
}

// A printer whose device contexts hand their calls over when the job ends,
// and may refuse to start a document.
class ZaznamovyDc : public RecordingDc {
public:
    // Recording starts in the constructor so the whole job is captured.
    ZaznamovyDc(const Geometria& g, std::vector<Volanie>* ciel, bool odmietni)
        : RecordingDc(g), ciel_(ciel), odmietni_(odmietni) {
        zapni_zaznam();
    }
    // The calls reach the printer's volania only when this context is destroyed, so a test reads
    // them after the print call has returned.
    ~ZaznamovyDc() override { *ciel_ = zaznam(); }

protected:
    // Returning false makes starting the document fail.
    bool zacni_dokument(const QString&) override { return !odmietni_; }

private:
    std::vector<Volanie>* ciel_;
    bool odmietni_;
};

class ZaznamovaTlaciaren : public Tlaciaren {
public:
    explicit ZaznamovaTlaciaren(Geometria g) : g_(g) {}
    QString nazov() const override { return QStringLiteral("Laser"); }
    QStringList fonty() const override { return {}; }
    // Each job gets a new context that writes into volania and refuses if odmietni is set at that
    // moment.
    std::unique_ptr<Dc> vytvor_dc(const NastavenieTlace&) override {
        return std::make_unique<ZaznamovyDc>(g_, &volania, odmietni);
    }
    std::vector<Volanie> volania;
    bool odmietni = false;

private:
    Geometria g_;
};

// Reduces the recorded calls to 'x,y text' for each TextOut and to the names of the document and
// page calls, dropping the rest.
QStringList tlac(const std::vector<Volanie>& v) {
    QStringList s;
    for (const Volanie& c : v) {
        if (c.meno == QLatin1String("TextOut"))
            s << QStringLiteral("%1,%2 %3").arg(c.cisla.at(0)).arg(c.cisla.at(1)).arg(c.text);
        else if (c.meno.contains(QLatin1String("Doc")) || c.meno.contains(QLatin1String("Page")))
            s << c.meno;
    }
    return s;
}

// After a no, nothing reaches the printer and the call returns false. After a yes, the list prints
// one line per 83 pixels, starts a new page after three lines and returns true.
TEST(CheckList, PrintsLineUnderLineAndBreaksPages) {
    TestContext t;
    // 600 dots per inch: a 10-point font is 83 pixels high; three lines fit
    // a printable height of 260.
    Geometria g = geometria_papiera({210, 297}, 600, 100, false);
    g.tlacitelne.setHeight(260);
    auto tlaciaren = std::make_shared<ZaznamovaTlaciaren>(g);
    t.ctx().tlac.tlaciarne = std::make_shared<PevnyZoznamTlaciarni>(std::vector<std::shared_ptr<Tlaciaren>>{tlaciaren});
    ZoznamNesuladov z;
    z.zacni(QStringLiteral("Spustenie"));
    for (const char* r : {"a", "b", "c", "d"}) z.pis(QString::fromUtf8(r));
    z.skonci();

    t.spravy.odpovedz(Odpoved::No);
    EXPECT_FALSE(tlac_zoznamu(t.ctx(), z.FG1));
    EXPECT_TRUE(tlaciaren->volania.empty());
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0], (Sprava{QStringLiteral("Chcete naozaj vytlačiť zoznam chýb na tlačiarni ?"),
                                            QStringLiteral("Správa"), Tlacidla::YesNo, Ikona::Vykricnik, 0}));

    t.spravy.odpovedz(Odpoved::Yes);
    EXPECT_TRUE(tlac_zoznamu(t.ctx(), z.FG1));
    // Lines go at y 0, 83 and 166. A fourth at 249 would end at 332, past 260, so c starts page 2
    // at 0.
    EXPECT_EQ(tlac(tlaciaren->volania),
              QStringList({"StartDoc", "StartPage", "0,0 Spustenie", "0,83 a", "0,166 b", "EndPage", "StartPage",
                           "0,0 c", "0,83 d", "EndPage", "EndDoc"}));
    EXPECT_EQ(t.spravy.spravy().size(), 2u);
    // Every page prints in the plain font.
    int fonty = 0;
    for (const Volanie& v : tlaciaren->volania)
        if (v.meno == QLatin1String("SelectObject font") && v.text.contains(QLatin1String("Arial"))) ++fonty;
    // The Arial font is selected once per page.
    EXPECT_EQ(fonty, 2);
}

TEST(CheckList, AFailedPrintJobIsReported) {
    // No printer; one that refuses the document; a print system's printer
    // whose printable area lies off its sheet, which hands nothing over and
    // is named.
    enum class Druh { Ziadna, Odmieta, BezPlochy };
    const std::pair<Druh, QString> pripady[] = {
        {Druh::Ziadna, QStringLiteral("Systém Windows nenašiel tlačiareň !    Chybový kód : 484")},
        {Druh::Odmieta, QStringLiteral("Operačný systém hlási chybu zvolenej tlačiarne !  Chybový kód : 482")},
        {Druh::BezPlochy,
         QStringLiteral("Tlačiareň Laser neudáva použiteľnú tlačiteľnú plochu papiera, dokument nebol vytlačený !")},
    };
    for (const auto& [druh, sprava] : pripady) {
        TestContext t;
        auto tlaciaren = std::make_shared<ZaznamovaTlaciaren>(geometria_papiera({210, 297}, 600, 100, false));
        tlaciaren->odmietni = true;
        auto system = std::make_shared<SkriptovanySystem>();
        // Shifting the printable area by the paper height puts it wholly below the sheet.
        system->geometria.posun.ry() = system->geometria.papier.height();
        if (druh == Druh::BezPlochy) {
            t.ctx().tlac.tlaciarne =
                std::make_shared<SystemovyZoznamTlaciarni>(system, std::make_shared<PdfTlaciaren>(), t.dialogy);
            // The system's list is in before the default printer is asked for.
            t.ctx().tlac.tlaciarne->tlaciarne();
        } else {
            t.ctx().tlac.tlaciarne = std::make_shared<PevnyZoznamTlaciarni>(
                druh == Druh::Ziadna ? std::vector<std::shared_ptr<Tlaciaren>>{}
                                          : std::vector<std::shared_ptr<Tlaciaren>>{tlaciaren});
        }
        ZoznamNesuladov z;
        t.spravy.odpovedz(Odpoved::Yes);
        EXPECT_FALSE(tlac_zoznamu(t.ctx(), z.FG1));
        // Each failure follows the yes/no question as a second message with the critical icon, and
        // the print system is handed nothing.
        ASSERT_EQ(t.spravy.spravy().size(), 2u);
        EXPECT_EQ(t.spravy.spravy()[1].text, sprava);
        EXPECT_EQ(t.spravy.spravy()[1].ikona, Ikona::Kriticka);
        EXPECT_TRUE(system->odovzdane().empty());
    }
}

}  // namespace
