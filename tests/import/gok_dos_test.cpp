/*
 * Tests the import of a GOK table set stored as DBF files. This covers the conversion table
 * between program land-type names and GOK values, activation and set selection, and step 2, which
 * loads the tables a kind needs and sets the statement type. It also covers the data conversion
 * into KN, legal-state, parts, owner and note tables. The Gok fixture builds a set folder and a
 * five-pair conversion table. zostav writes a main table plus optional q, $, ~ and w tables.
 * prevod runs selection, step 2 and conversion in that order on one importer that imp() creates
 * and activates on first use.
 */
#include "document/statement_file.h"
#include "import/gok_dos.h"
#include "import/konverzia_gok.h"
#include "platform/files.h"
#include "support/gok_sada.h"
#include "support/test_context.h"

#include <QDir>
#include <gtest/gtest.h>
#include <map>

using namespace iskn_test;

namespace {

using namespace gok_test;

// A GOK table set in a folder of its own, and a program folder with a
// conversion table.
struct Gok : ::testing::Test {
    // Test context with its program folder, message log and dialogs, plus the path of the set
    // folder built in the constructor.
    TestContext t;
    QString sada;

    Gok() {
        sada = t.cesta(QStringLiteral("gok"));
        QDir().mkpath(sada);
        // Each pair is (program name, GOK value). The pair ("15", "dvor") turns a use text "dvor"
        // into "15".
        konverzia({{"orná pôda", "orná p."}, {"záhrada", "záhrady"}, {"ostatná plocha", "ost.pl."},
                   {"zastav. plocha", "zast.pl."}, {"15", "dvor"}});
    }

    // Writes the pairs into the program folder under the conversion file name. Activation reads
    // that file, so it has to exist before imp() is first called.
    void konverzia(const std::vector<std::pair<QString, QString>>& pary) {
        KonverziaGok k;
        for (const auto& [p, g] : pary) k.pridaj(p, g);
        k.uloz(t.priecinok->subor(kSuborKonverzieGok));
    }

    // A zero mark writes no code-page mark, which makes the table read as a DOS table.
    QString tabulka(const QString& meno, const std::vector<DbfPole>& polia, const std::vector<Hodnoty>& zaznamy,
                    int znacka = kZnackaCp1250) {
        return gok_test::tabulka(sada, meno, polia, zaznamy, znacka);
    }
    // The tables after the main one are q, $, ~ and w, in that order. Across these tests, owners
    // for kind 4 come through $, owners for kinds 1 to 3 through ~, and notes through w.
    QString zostav(int druh, const std::vector<Hodnoty>& hlavna, const std::vector<Hodnoty>& q = {},
                   const std::vector<Hodnoty>& dolar = {}, const std::vector<Hodnoty>& vlnovka = {},
                   const std::vector<Hodnoty>& w = {}) {
        return gok_test::zostav(sada, druh, hlavna, q, dolar, vlnovka, w);
    }

    // Created and activated once, then reused. The loaded set, the missing GOK value and the
    // conversion pairs therefore carry over between calls in one test.
    ImportGokDos& imp() {
        if (!imp_) {
            imp_ = std::make_unique<ImportGokDos>(t.ctx());
            EXPECT_TRUE(imp_->aktivuj());
        }
        return *imp_;
    }

    // Selection and one run, the messages of both kept.
    void prevod(const QString& cesta) {
        // A failed step 2 returns from this helper only, so the conversion is skipped and the
        // test's later checks fail.
        imp().vyber_sadu(cesta);
        ASSERT_TRUE(imp().krok2()) << t.spravy.texty().join(u'\n').toStdString();
        imp().konverzia_udajov();
    }

    // Null until the first imp() call.
    std::unique_ptr<ImportGokDos> imp_;
};

// KN rows are numbered from 1.
const KnRiadok& kn(TestContext& t, int r) { return t.ctx().vykaz.kn[r]; }

TEST(KonverziaGokTest, ReadsColumnsAndFirstPairWins) {
    // Columns 1 to 19 and 20 to the end; a GOK value longer than 19
    // characters stays whole, so a stored long value matches again.
    const KonverziaGok k = KonverziaGok::z_riadkov({
        QStringLiteral("orná pôda          orná p."),
        QStringLiteral("záhrada            orná p."),
        QStringLiteral("  ostatná plocha   ost.pl.  "),
        QStringLiteral("15                 dvor s hospodárskou budovou"),
    });
    // Surrounding blanks are trimmed. "záhrada" is also paired with "orná p.", yet the earlier
    // "orná pôda" is returned.
    EXPECT_EQ(k.najdi(QStringLiteral("orná p.")), QStringLiteral("orná pôda"));
    EXPECT_EQ(k.najdi(QStringLiteral("ost.pl.")), QStringLiteral("ostatná plocha"));
    EXPECT_EQ(k.najdi(QStringLiteral("dvor s hospodárskou budovou")), QStringLiteral("15"));
    // Letter case and inner blanks count.
    EXPECT_EQ(k.najdi(QStringLiteral("Orná p.")), std::nullopt);
    EXPECT_EQ(k.najdi(QStringLiteral("orná  p.")), std::nullopt);

    KonverziaGok z;
    // Cut to 25 characters, longer than the 19-column name field.
    const QString dlhy = QStringLiteral("dlhá hodnota GOK 25 znakov").left(25);
    z.pridaj(QStringLiteral("vinica"), dlhy);
    // The program name is padded to 19 columns ("vinica" plus 13 blanks), and the GOK value
    // follows whole.
    EXPECT_EQ(z.riadky(), QStringList{QStringLiteral("vinica             ") + dlhy});
    EXPECT_EQ(KonverziaGok::z_riadkov(z.riadky()).najdi(dlhy), QStringLiteral("vinica"));
}

// The file the fixture wrote is removed first, so activation finds nothing to read.
TEST_F(Gok, ActivationWithoutTheTableEndsTheWindow) {
    QFile::remove(t.priecinok->subor(kSuborKonverzieGok));
    ImportGokDos i(t.ctx());
    EXPECT_FALSE(i.aktivuj());
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0].text, QStringLiteral("Súbor ' konverzia.gok ' nebol nájdený - funkcia ukončená."));
    EXPECT_EQ(t.spravy.spravy()[0].ikona, Ikona::Kriticka);
}

TEST_F(Gok, StoredPairIsWrittenAndMatchesAfterTheNextActivation) {
    // uloz_par trims the name in place and stores it against the GOK value as given.
    QString text2 = QStringLiteral("  vinica ");
    const QString gok = QStringLiteral("vinohrad a sad spolu 25z");
    ASSERT_EQ(gok.size(), 24);
    EXPECT_TRUE(imp().uloz_par(gok + u'X', text2));
    EXPECT_EQ(text2, QStringLiteral("vinica"));
    ImportGokDos znovu(t.ctx());
    ASSERT_TRUE(znovu.aktivuj());
    // A second importer finds the pair after its own activation. Six pairs are the fixture's five
    // plus the stored one.
    EXPECT_EQ(znovu.konverzia().najdi(gok + u'X'), QStringLiteral("vinica"));
    EXPECT_EQ(znovu.konverzia().pary().size(), 6u);

    // Missing values are refused with their warnings and nothing is stored.
    QString prazdny;
    // A blank GOK value and an empty name are both refused, and the file keeps its six lines.
    EXPECT_FALSE(imp().uloz_par(QStringLiteral("  "), text2));
    EXPECT_FALSE(imp().uloz_par(gok, prazdny));
    const QStringList texty = t.spravy.texty();
    EXPECT_EQ(texty.mid(texty.size() - 2),
              (QStringList{QStringLiteral(" Chýba DP z výkazu výmer GOK !"), QStringLiteral(" Zadajte druh pozemku ! ")}));
    EXPECT_EQ(subory::citaj_riadky(t.priecinok->subor(kSuborKonverzieGok)).size(), 6);
}

// Kind 1 gives statement type 3, kind 2 gives 7, kind 3 gives 2 and kind 4 gives 1. Tables w and
// the one in data3 are loaded for every kind, q for kinds 1 to 3, and data5 for kinds 1 and 2
// only.
TEST_F(Gok, KindGivesStatementTypeAndTables) {
    struct Pripad {
        int druh;
        int typ;
        bool dolar, q, vlnovka;
    };
    for (const Pripad& p : {Pripad{1, 3, true, true, true}, Pripad{2, 7, true, true, true},
                            Pripad{3, 2, false, true, false}, Pripad{4, 1, true, false, false}}) {
        SCOPED_TRACE(p.druh);
        // The folder is rebuilt per case, so tables of an earlier kind cannot be found.
        QDir(sada).removeRecursively();
        QDir().mkpath(sada);
        const QString cesta = zostav(p.druh, {{}});
        // Kind 3 reads its owners from table ~; kind 4 needs neither q nor ~.
        if (p.druh == 4) {
            EXPECT_FALSE(QFile::exists(sada + QStringLiteral("/planq.dbf")));
        }
        // The same importer is selected again each case, so step 2 has to reload everything from
        // the new set.
        imp().vyber_sadu(cesta);
        EXPECT_TRUE(imp().krok2());
        EXPECT_EQ(imp().druh(), p.druh);
        EXPECT_EQ(t.ctx().vykaz.vykaz_typ, p.typ);
        EXPECT_TRUE(imp().sada().w.has_value());
        EXPECT_TRUE(imp().sada().data3.has_value());
        EXPECT_EQ(imp().sada().q.has_value(), p.q);
        EXPECT_EQ(imp().sada().data5.has_value(), p.druh <= 2);
        EXPECT_EQ(t.spravy.texty().last(), QStringLiteral(" Databázové súbory boli načítané. "));
    }
}

// Renamed tables in upper and mixed case are still found beside the main table.
TEST_F(Gok, TablesAreFoundInAnyLetterCaseInTheChosenFolderOnly) {
    const QString cesta = zostav(4, {{}});
    QFile::rename(sada + QStringLiteral("/planw.dbf"), sada + QStringLiteral("/PLANW.DBF"));
    QFile::rename(cesta, sada + QStringLiteral("/Plan.Dbf"));
    imp().vyber_sadu(sada + QStringLiteral("/Plan.Dbf"));
    EXPECT_TRUE(imp().krok2());

    // A table beside the folder does not count.
    QFile::rename(sada + QStringLiteral("/PLANW.DBF"), t.cesta(QStringLiteral("planw.dbf")));
    // With w moved into the parent folder, step 2 fails even though the table exists there.
    imp().vyber_sadu(sada + QStringLiteral("/Plan.Dbf"));
    EXPECT_FALSE(imp().krok2());
    EXPECT_EQ(t.spravy.texty().last(),
              QStringLiteral("Jeden z databázových súborov nebol nájdený. Tarvix GOK nie je kompletný."));
}

// Each failing selection must return false with its message and leave the statement type and the
// KN text as set below.
TEST_F(Gok, FailedSelectionsDisableStepTwoAndLeaveTheStatement) {
    t.ctx().vykaz.vykaz_typ = 5;
    t.ctx().vykaz.kn.nastav_pocet(1);
    t.ctx().vykaz.kn[1].kn_lv = QStringLiteral("12");
    struct Pripad {
        const char* nazov;
        std::function<QString()> priprav;
        QString sprava;
    };
    // The main table is missing w, has kind 0 or 5, is not a table at all, or comes with an
    // unreadable q table.
    const std::vector<Pripad> pripady = {
        {"no w table",
         [&] {
             const QString c = zostav(1, {{}});
             QFile::remove(sada + QStringLiteral("/planw.dbf"));
             return c;
         },
         QStringLiteral("Jeden z databázových súborov nebol nájdený. Tarvix GOK nie je kompletný.")},
        {"kind 0", [&] { return zostav(0, {{}}); }, QStringLiteral(" Neznámy typ výkazu výmer GOK. ")},
        {"kind 5", [&] { return zostav(5, {{}}); }, QStringLiteral(" Neznámy typ výkazu výmer GOK. ")},
        {"damaged main table",
         [&] {
             const QString c = sada + QStringLiteral("/zly.dbf");
             QFile f(c);
             f.open(QIODevice::WriteOnly);
             f.write("not a table at all, only text");
             return c;
         },
         QStringLiteral("Nastala chyba č. : 321.")},
        {"damaged q table",
         [&] {
             const QString c = zostav(1, {{}});
             QFile f(sada + QStringLiteral("/planq.dbf"));
             f.open(QIODevice::WriteOnly | QIODevice::Truncate);
             // The file keeps its name but holds bytes that do not form a readable table.
             f.write(QByteArray(40, '\x03'));
             return c;
         },
         QStringLiteral("Nastala chyba č. : 321.")},
    };
    // A good selection first: a failed one must not leave its tables to step 2.
    imp().vyber_sadu(zostav(4, {{}}));
    // A successful step 2 sets the statement type, so the preset values are restored after it.
    ASSERT_TRUE(imp().krok2());
    t.ctx().vykaz.vykaz_typ = 5;
    t.ctx().vykaz.kn.nastav_pocet(1);
    t.ctx().vykaz.kn[1].kn_lv = QStringLiteral("12");
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazov);
        imp().vyber_sadu(p.priprav());
        EXPECT_FALSE(imp().krok2());
        EXPECT_EQ(t.spravy.texty().last(), p.sprava);
        EXPECT_EQ(t.ctx().vykaz.vykaz_typ, 5);
        EXPECT_EQ(t.ctx().vykaz.kn[1].kn_lv, QStringLiteral("12"));
    }
}

TEST_F(Gok, CancelledDialogChangesNothing) {
    // The test context's dialog returns no file, so no set is chosen and kind stays 0.
    imp().vyber_databazy();
    EXPECT_FALSE(imp().krok2());
    EXPECT_EQ(imp().druh(), 0);
    ASSERT_EQ(t.dialogy.poziadavky().size(), 1u);
    // The one dialog request starts in the home folder.
    EXPECT_EQ(t.dialogy.poziadavky()[0].subor.priecinok, QDir::homePath());
    EXPECT_TRUE(t.spravy.texty().isEmpty());
}

TEST_F(Gok, KindFourFillsTheKnStateWithItsRules) {
    // Record 1 uses every field. Record 2 has zero trunk and part numbers and uses the "dvor"
    // text. $ gives the owner of the new parcel "/4".
    const QString cesta = zostav(
        4,
        {
            {{"cis", "  7 "}, {"knk", "125"}, {"knp", "3"}, {"vyms", "800"}, {"dps", "orná p."}, {"chars", "(s.c.15)"},
             {"ps", "1"}, {"parn", "0"}, {"podln", "4"}, {"vymn", "0"}, {"dpn", "záhrady"}, {"charn", "(s.c.16)"}},
            {{"knk", "0"}, {"knp", "0"}, {"dps", "ost.pl."}, {"chars", "dvor"}, {"parn", "9"}, {"dpn", "zast.pl."},
             {"charn", "dvor"}},
        },
        {}, {{{"parcn", "/4"}, {"vlast", "doterajsi"}}});
    prevod(cesta);
    const KnRiadok& r = kn(t, 1);
    // The LV text "  7 " is trimmed, and trunk 125 with part 3 becomes "125/3".
    EXPECT_EQ(r.kn_lv, QStringLiteral("7"));
    EXPECT_EQ(r.kn_parcela_dot, QStringLiteral("125/3"));
    EXPECT_EQ(r.kn_vymera_dot, QStringLiteral("800"));
    EXPECT_EQ(r.kn_druh_dot, QStringLiteral("orná pôda"));
    // "(s.c.15)" is stored as "(s.č.15)", and "ps" 1 marks the row as being in the legal state.
    EXPECT_EQ(r.kn_vyuzitie_dot, QStringLiteral("(s.č.15)"));
    EXPECT_TRUE(r.kn_v_pravnom_stave);
    // New parcel number 0 with part 4 becomes "/4", and an area of "0" becomes empty.
    EXPECT_EQ(r.kn_parcela_nov, QStringLiteral("/4"));
    EXPECT_EQ(r.kn_vymera_nov, QString());
    EXPECT_EQ(r.kn_druh_nov, QStringLiteral("záhrada"));
    EXPECT_EQ(r.kn_vyuzitie_nov, QStringLiteral("(s.č.16)"));
    // The owner line is matched to the new parcel "/4", and its text "doterajsi" becomes
    // "doterajší".
    EXPECT_EQ(r.vlast_kn[1], QStringLiteral("doterajší"));
    const KnRiadok& r2 = kn(t, 2);
    EXPECT_EQ(r2.kn_parcela_dot, QString());
    // A use text "dvor" is replaced by "15" through the fixture's pair, in both the former and the
    // new field.
    EXPECT_EQ(r2.kn_vyuzitie_dot, QStringLiteral("15"));
    EXPECT_EQ(r2.kn_vyuzitie_nov, QStringLiteral("15"));
    EXPECT_EQ(t.ctx().vykaz.kn.pocet(), 2);
    EXPECT_TRUE(t.ctx().vykaz.vykaz_zmeneny);
    EXPECT_EQ(t.ctx().vykaz.vykaz_parametre[vykaz_par_oznacenie_kn], 2);
    EXPECT_EQ(t.spravy.texty().last(), QStringLiteral("  Konverzia údajov ukončená.  "));
}

TEST_F(Gok, MissingPairStopsTheLoopAndARerunAfterStoringItConvertsAll) {
    // Record 2's "vinohrad" has no pair in the table.
    const QString cesta = zostav(4,
                                 {
                                     {{"knk", "1"}, {"dps", "orná p."}, {"parn", "1"}, {"dpn", "orná p."}},
                                     {{"knk", "2"}, {"dps", "vinohrad"}, {"parn", "2"}, {"dpn", "orná p."}},
                                     {{"knk", "3"}, {"dps", "orná p."}, {"parn", "3"}, {"dpn", "orná p."}},
                                 },
                                 {}, {}, {}, {{{"p1", "Prvá poznámka"}, {"p2", ""}}});
    // The KN loop stops at record 2. That row keeps the raw GOK text and no new parcel, and record
    // 3's row stays empty, while the count is already 3.
    prevod(cesta);
    EXPECT_EQ(imp().chybajuca(), QStringLiteral("vinohrad"));
    const QStringList texty = t.spravy.texty();
    EXPECT_EQ(texty.mid(texty.size() - 2), (QStringList{QStringLiteral(" Doplň nový druh pozemku a znovu spusti konverziu údajov. "),
                                                       QStringLiteral("  Konverzia údajov ukončená.  ")}));
    Statement& v = t.ctx().vykaz;
    EXPECT_EQ(v.kn.pocet(), 3);
    EXPECT_EQ(v.kn[2].kn_druh_dot, QStringLiteral("vinohrad"));
    EXPECT_EQ(v.kn[2].kn_parcela_nov, QString());
    EXPECT_EQ(v.kn[3].kn_parcela_dot, QString());
    // The later steps still ran.
    EXPECT_EQ(v.pozn_zoznam.pocet(), 1);
    EXPECT_EQ(v.pozn_zoznam[1], QStringLiteral("Prvá poznámka"));

    // Storing the missing pair and converting again clears chybajuca and fills rows 2 and 3.
    QString text2 = QStringLiteral("vinica");
    ASSERT_TRUE(imp().uloz_par(imp().chybajuca(), text2));
    imp().konverzia_udajov();
    EXPECT_EQ(imp().chybajuca(), QString());
    EXPECT_EQ(v.kn[2].kn_druh_dot, QStringLiteral("vinica"));
    EXPECT_EQ(v.kn[3].kn_parcela_nov, QStringLiteral("3"));
}

TEST_F(Gok, OwnerLinesTakeAGroupOfAtMostFourRecords) {
    std::vector<Hodnoty> vl;
    // Parcel 5 has five owner records, and only the first four are taken into slots 1 to 4.
    for (int i = 1; i <= 5; ++i) vl.push_back({{"parcn", "5"}, {"vlast", "Vlastník " + QByteArray::number(i)}});
    // Parcel 6: its second record belongs to another parcel, its third to it.
    vl.push_back({{"parcn", "6"}, {"vlast", "ako v stave prav."}});
    vl.push_back({{"parcn", "7"}, {"vlast", "Cudzí"}});
    vl.push_back({{"parcn", "6"}, {"vlast", "Tretí"}});
    // The owner records go in through $. Slot positions follow the group, so the record of parcel
    // 7 leaves slot 2 of parcel 6 empty and "Tretí" lands in slot 3.
    prevod(zostav(4, {{{"parn", "5"}}, {{"parn", "6"}}}, {}, vl));
    const KnRiadok& a = kn(t, 1);
    EXPECT_EQ((std::vector<QString>{a.vlast_kn[1], a.vlast_kn[2], a.vlast_kn[3], a.vlast_kn[4], a.vlast_kn[5]}),
              (std::vector<QString>{"Vlastník 1", "Vlastník 2", "Vlastník 3", "Vlastník 4", ""}));
    const KnRiadok& b = kn(t, 2);
    EXPECT_EQ((std::vector<QString>{b.vlast_kn[1], b.vlast_kn[2], b.vlast_kn[3]}),
              (std::vector<QString>{"ako v právnom stave", "", "Tretí"}));
}

TEST_F(Gok, TextsThatWouldBreakTheStatementFileAreKeptAsItKeepsThem) {
    // "|" would split the record it goes into; a note or a first field that
    // reads as a section marker would end its section early.
    prevod(zostav(4, {{{"cis", "1|2"}, {"parn", "5"}}, {{"cis", "#Poznamky"}, {"parn", "6"}}}, {},
                  {{{"parcn", "5"}, {"vlast", "Novák | Nováková"}}}, {}, {{{"p1", "#Koniec"}, {"p2", "a|b"}}}));
    const Statement& v = t.ctx().vykaz;
    // Every "|" becomes "¦", and a value starting with "#" gets one leading blank. This holds in
    // notes too.
    EXPECT_EQ(kn(t, 1).kn_lv, QStringLiteral("1¦2"));
    EXPECT_EQ(kn(t, 1).vlast_kn[1], QStringLiteral("Novák ¦ Nováková"));
    EXPECT_EQ(kn(t, 2).kn_lv, QStringLiteral(" #Poznamky"));
    ASSERT_EQ(v.pozn_zoznam.pocet(), 2);
    EXPECT_EQ(v.pozn_zoznam[1], QStringLiteral(" #Koniec"));
    EXPECT_EQ(v.pozn_zoznam[2], QStringLiteral("a¦b"));

    // The statement saves and opens again with the same rows and notes.
    const QString cesta = t.cesta(QStringLiteral("prevedeny.ZQ"));
    // Saved, then reopened in a fresh context, the texts compare equal.
    ASSERT_TRUE(zapis_vykaz_do_suboru(t.ctx(), cesta));
    TestContext druhy;
    ASSERT_TRUE(nacitaj_vykaz_zo_suboru(cesta, druhy.ctx()));
    const Statement& w = druhy.ctx().vykaz;
    ASSERT_EQ(w.kn.pocet(), 2);
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(w.kn[i].kn_lv, v.kn[i].kn_lv);
    EXPECT_EQ(w.kn[1].vlast_kn[1], v.kn[1].vlast_kn[1]);
    ASSERT_EQ(w.pozn_zoznam.pocet(), 2);
    EXPECT_EQ(w.pozn_zoznam[1], v.pozn_zoznam[1]);
    EXPECT_EQ(w.pozn_zoznam[2], v.pozn_zoznam[2]);
}

TEST_F(Gok, KindTwoGivesOneLegalRowAndOnePartPerRecord) {
    // Record 1 (ps 1 with trunk knk) gives no legal row, and record 4 gives neither a row nor a
    // part. Records 2, 3 and 5 each give one legal row and one part.
    const std::vector<Hodnoty> q = {
        {{"cis", "11"}, {"ps", "1"}, {"knk", "40"}, {"vyms", "500"}, {"dps", "orná p."}},
        {{"cis", "12"}, {"ps", "2"}, {"knek", "41"}, {"knep", "2"}, {"vyms", "300"}, {"dps", "orná p."},
         {"parn", "41"}, {"podln", "2"}, {"vymn", "100"}, {"dpn", "orná p."}},
        {{"cis", "13"}, {"ps", "3"}, {"pkk", "42"}, {"vyms", "200"}, {"dps", "záhrady"}, {"vymn", "0"}},
        {{"cis", ""}, {"ps", "2"}, {"knek", "43"}, {"vyms", "90"}},
        {{"cis", "14"}, {"ps", ""}, {"knk", "44"}, {"vyms", "70"}, {"dps", "záhrady"}, {"vymn", "20"}},
    };
    const QString cesta = zostav(2, {{{"parn", "40"}}}, q, {}, {{{"parcn", "40"}, {"vlast", "doterajsi"}}});
    prevod(cesta);
    const Statement& v = t.ctx().vykaz;
    // Record 2 is register E with parcel 41/2, and its new parcel from parn and podln is also
    // 41/2.
    ASSERT_EQ(v.ps.pocet(), 3);
    EXPECT_EQ(v.ps[1].ps_vlozka_lv, QStringLiteral("12"));
    EXPECT_EQ(v.ps[1].ps_typ, ps_typ_lv_e);
    EXPECT_EQ(v.ps[1].ps_parcela_dot, QStringLiteral("41/2"));
    EXPECT_EQ(v.ps[1].ps_parcela_nov, QStringLiteral("41/2"));
    EXPECT_EQ(v.ps[2].ps_typ, ps_typ_pk_vlozka);
    EXPECT_EQ(v.ps[2].ps_parcela_dot, QStringLiteral("42"));
    EXPECT_EQ(v.ps[2].ps_vymera_nov, QString());
    // No register given: the first trunk field with a value decides (knk: C).
    EXPECT_EQ(v.ps[3].ps_typ, ps_typ_lv_c);
    EXPECT_EQ(v.ps[3].ps_parcela_dot, QStringLiteral("44"));
    ASSERT_EQ(v.diely.pocet(), 3);
    // Part area is vyms minus vymn: 300 − 100 = 200, 200 − 0 = 200, 70 − 20 = 50.
    const std::vector<std::pair<QString, QString>> diely = {{"1", "200"}, {"2", "200"}, {"3", "50"}};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(v.diely[i].diel_cislo, diely[static_cast<size_t>(i - 1)].first);
        EXPECT_EQ(v.diely[i].diel_vymera, diely[static_cast<size_t>(i - 1)].second);
        EXPECT_EQ(v.diely[i].diel_k_parcele, QString());
        EXPECT_EQ(v.diely[i].diel_stav, 1);
    }
    EXPECT_EQ(v.diely[2].diel_od_parcely, QStringLiteral("42"));
    // The second owner set of a type with a legal state.
    EXPECT_EQ(v.kn[1].vlast_lvc[1], QStringLiteral("doterajší"));

    // A second run gives the same statement, not doubled parts.
    const auto kn1 = v.kn[1];
    const int diel_pocet = v.diely.pocet();
    imp().konverzia_udajov();
    EXPECT_EQ(v.diely.pocet(), diel_pocet);
    EXPECT_EQ(v.ps.pocet(), 3);
    EXPECT_EQ(v.kn[1], kn1);
}

TEST_F(Gok, KindOneMakesEveryRecordAPartAndRemainingParcels) {
    // Four q records give four parts. The two records of parcel 100 both belong to its one legal
    // row.
    const std::vector<Hodnoty> q = {
        // A source parcel of register C with two parts leaving it.
        {{"cis", "5"}, {"ps", "1"}, {"knk", "100"}, {"vyms", "1000"}, {"dps", "orná p."}, {"diel", "1"},
         {"odpar", "100"}, {"kpar", "100"}, {"kpodl", "1"}, {"vymd", "300"}},
        {{"cis", ""}, {"ps", "1"}, {"diel", "2"}, {"odpar", "100"}, {"kpar", "100"}, {"kpodl", "2"}, {"vymd", "200"}},
        // More parts than area: reported, no remaining parcel.
        {{"cis", "6"}, {"ps", "2"}, {"knek", "7"}, {"vyms", "50"}, {"dps", "orná p."}, {"diel", "3"}, {"odpar", "7"},
         {"kpar", "100"}, {"kpodl", "3"}, {"vymd", "80"}},
        // No known register: a part, but no legal row.
        {{"cis", "9"}, {"ps", "4"}, {"knk", "8"}, {"vyms", "10"}, {"diel", "4"}, {"odpar", "8"}, {"kpar", "8"},
         {"vymd", "10"}},
    };
    std::vector<Hodnoty> vlnovka = {{{"parcn", "100/1"}, {"vlast", "doterajsi"}},
                                    {{"parcn", "100/1"}, {"vlast", "Novák Ján"}}};
    const QString cesta = zostav(1, {{{"parn", "100"}, {"podln", "1"}}}, q, {}, vlnovka);
    prevod(cesta);
    const Statement& v = t.ctx().vykaz;
    ASSERT_EQ(v.diely.pocet(), 4);
    // The target parcel is kpar "/" kpodl, and the part's legal-state type follows the record's
    // register.
    EXPECT_EQ(v.diely[1].diel_k_parcele, QStringLiteral("100/1"));
    EXPECT_EQ(v.diely[1].diel_typ_ps, ps_typ_lv_c);
    EXPECT_EQ(v.diely[3].diel_typ_ps, ps_typ_lv_e);
    EXPECT_EQ(v.diely[4].diel_typ_ps, 0);
    // Parcel 100 keeps a remaining parcel. Record 4 has no known register and gives no row.
    ASSERT_EQ(v.ps.pocet(), 2);
    EXPECT_EQ(v.ps[1].ps_parcela_dot, QStringLiteral("100"));
    // Remaining area: 1000 − 300 − 200 = 500. It keeps the parcel number 100 and the converted
    // land type.
    EXPECT_EQ(v.ps[1].ps_vymera_nov, QStringLiteral("500"));
    EXPECT_EQ(v.ps[1].ps_parcela_nov, QStringLiteral("100"));
    EXPECT_EQ(v.ps[1].ps_druh_nov, QStringLiteral("orná pôda"));
    EXPECT_EQ(v.ps[2].ps_parcela_dot, QStringLiteral("7"));
    // Parcel 7's one part of 80 exceeds its area of 50, so it gets no remaining area and no new
    // number, only the message.
    EXPECT_EQ(v.ps[2].ps_vymera_nov, QString());
    EXPECT_EQ(v.ps[2].ps_parcela_nov, QString());
    EXPECT_TRUE(t.spravy.texty().contains(QStringLiteral("Súčet výmer dielov parcely p.č. 7 je väčší ako jej výmera.")));
    // The second owner set: "doterajší" waits for a later group of the parcel.
    EXPECT_EQ(v.kn[1].vlast_lvc[1], QStringLiteral("Novák Ján"));
    // Kinds 1 and 2 end with this text without the blanks kind 4 uses.
    EXPECT_EQ(t.spravy.texty().last(), QStringLiteral("Konverzia údajov ukončená."));
}

TEST_F(Gok, KindThreeBuildsFormerRowsAndNewParcelsThatReceiveParts) {
    // Record 2 has trunk 0 and gives no former row, yet its part of 450 still counts against
    // parcel 20.
    const std::vector<Hodnoty> q = {
        {{"cis", "3"}, {"knk", "20"}, {"vyms", "600"}, {"dps", "zahrada-iná"}, {"chars", "dvor"}, {"diel", "1"},
         {"odpar", "20"}, {"kpar", "21"}, {"vymd", "150"}},
        {{"cis", "4"}, {"knk", "0"}, {"diel", "2"}, {"odpar", "20"}, {"kpar", "21"}, {"vymd", "450"}},
    };
    const QString cesta = zostav(3,
                                 {{{"parn", "21"}, {"vymn", "600"}, {"dpn", "orná p."}, {"charn", "(s.c.4)"}},
                                  {{"parn", "22"}, {"vymn", "10"}, {"dpn", "orná p."}}},
                                 q, {}, {{{"parcn", "21"}, {"vlast", "Horváth"}}});
    prevod(cesta);
    const Statement& v = t.ctx().vykaz;
    // One former row from record 1 and one new row for parcel 21. Parcel 22 receives no part and
    // gets no row.
    ASSERT_EQ(v.kn.pocet(), 2);
    // A land type the table lacks need not be known here.
    EXPECT_EQ(v.kn[1].kn_druh_dot, QStringLiteral("zahrada-iná"));
    // The use text "dvor" is converted through the fixture's pair.
    EXPECT_EQ(v.kn[1].kn_vyuzitie_dot, QStringLiteral("15"));
    // Parts take the whole area: the former parcel keeps no remaining parcel.
    EXPECT_EQ(v.kn[1].kn_parcela_nov, QString());
    EXPECT_EQ(v.kn[2].kn_parcela_dot, QString());
    EXPECT_EQ(v.kn[2].kn_parcela_nov, QStringLiteral("21"));
    EXPECT_EQ(v.kn[2].kn_vyuzitie_nov, QStringLiteral("(s.č.4)"));
    EXPECT_EQ(v.kn[2].vlast_kn[1], QStringLiteral("Horváth"));
    // Parts of this kind get state 2, and the conversion changes the statement type that step 2
    // set.
    EXPECT_EQ(v.diely[1].diel_stav, 2);
    EXPECT_EQ(v.vykaz_typ, vykaz_typ_totozny_dielovat);
}

TEST_F(Gok, FullPartsTableEndsTheRunWithErrorNine) {
    // 3002 part records, each with a part number, a target parcel and an area.
    std::vector<Hodnoty> q(3002, Hodnoty{{"diel", "1"}, {"kpar", "1"}, {"vymd", "1"}});
    prevod(zostav(3, {{}}, q));
    const QStringList texty = t.spravy.texty();
    EXPECT_EQ(texty.mid(texty.size() - 2),
              (QStringList{QStringLiteral("Nastala chyba č. : 9."), QStringLiteral("  Konverzia údajov ukončená.  ")}));
    // The run ends with error 9 once 3001 parts are in, and the closing message still follows.
    EXPECT_EQ(t.ctx().vykaz.diely.pocet(), 3001);
}

TEST_F(Gok, RecordsThatGiveNoRowDoNotCountAgainstTheTable) {
    // More records in table q than the legal-state table holds, all but one
    // of the simplified kind's register C: one legal row, no error.
    std::vector<Hodnoty> q(1600, Hodnoty{{"cis", "1"}, {"ps", "1"}, {"knk", "5"}});
    // Only this register E record gives a legal row.
    q.push_back({{"cis", "2"}, {"ps", "2"}, {"knek", "6"}, {"vyms", "10"}});
    prevod(zostav(2, {{}}, q));
    EXPECT_EQ(t.ctx().vykaz.ps.pocet(), 1);
    EXPECT_EQ(t.spravy.texty().last(), QStringLiteral("Konverzia údajov ukončená."));
    EXPECT_FALSE(t.spravy.texty().contains(QStringLiteral("Nastala chyba č. : 9.")));
}

TEST_F(Gok, TablesWithoutACodePageMarkAreReadAsDosTables) {
    // "orná pôda" in code page 852, no mark in the header; leading blanks of
    // a text stay, trailing ones go.
    const QString cesta = tabulka(QStringLiteral("dos.dbf"), {{"DPS", 'C', 20}, {"VLAST", 'C', 20}},
                                  {{{"dps", "orn\xA0 p\x93" "da"}, {"vlast", "  Kov\xA0\x9F  "}}}, 0);
    // Mark 0 makes the reader use the DOS code page, as the test's own note explains.
    const TabulkaGok g = TabulkaGok::citaj(cesta);
    EXPECT_EQ(g.pole(1, QStringLiteral("dps")), QStringLiteral("orná pôda"));
    // Field names match in any letter case, records count from 1, and an unknown field throws.
    EXPECT_EQ(g.pole(1, QStringLiteral("Vlast")), QStringLiteral("  Kováč"));
    EXPECT_THROW(g.pole(1, QStringLiteral("nie")), rt::RuntimeError);
}

}  // namespace
