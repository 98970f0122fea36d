/*
 * Tests the gok_txv import: the target path, turning raw bytes into lines under a thousand-line
 * limit, loading through the file dialog, and converting the ##TY, ##KN, ##PS and ##PO sections
 * into a Statement. The helpers build semicolon-separated lines with a fixed field count and only
 * the chosen fields filled, and txv puts them behind a header and a type line. Beh owns a
 * TestContext and feeds its lines, combo1 and text5 into a gok_txv::Konverzia. It records each
 * cursor flag in order and keeps the statistics after the run. GokTxvSubor seeds a statement path
 * and one KN row, so a test can tell what a load keeps and what it clears.
 */
#include "import/gok_txv.h"
#include "import/import_path.h"

#include "document/statement_file.h"
#include "platform/files.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

namespace {

using Polia = std::initializer_list<std::pair<int, const char*>>;

// Expected texts are written as UTF-8 literals, so the diacritics in messages and land types
// compare exactly.
QString s(const char* t) { return QString::fromUtf8(t); }

// A line of `n` fields, the given ones filled.
QString linka(int n, Polia polia) {
    // All n fields are created empty first, so any index below n can be assigned; an index of n or
    // more is outside f.
    QStringList f;
    for (int i = 0; i < n; ++i) f << QString();
    // Joining n fields gives n-1 separators; for example linka(3, {{1, "a"}}) gives ";a;".
    for (const auto& [i, t] : polia) f[i] = s(t);
    return f.join(u';');
}
QString kn(Polia polia) { return linka(41, polia); }
QString ps(Polia polia) { return linka(28, polia); }
// A KN row: former parcel and area, new parcel and area.
QString kn_riadok(const char* dot, const char* vymera_dot, const char* nov, const char* vymera_nov) {
    // Fields 6 and 15 hold the former parcel and its area, and fields 28 and 34 the new parcel and
    // its area, as the row tests read them back.
    return kn({{6, dot}, {15, vymera_dot}, {28, nov}, {34, vymera_nov}});
}

// A TXV file of one GOK type with its sections.
QStringList txv(int typ, const QStringList& kn_riadky, const QStringList& ps_riadky = {},
                const QStringList& poznamky = {}) {
    // The header, the ##TY marker and the type number always come first, then ##KN. ##PS and ##PO
    // are added only when there are lines for them. The line written after ##PO is not taken as a
    // note: the notes list starts with its own heading and then the first given note.
    QStringList r{QStringLiteral("GOK 2.5"), QStringLiteral("##TY"), QString::number(typ), QStringLiteral("##KN")};
    r << kn_riadky;
    if (!ps_riadky.isEmpty()) r << QStringLiteral("##PS") << ps_riadky;
    if (!poznamky.isEmpty()) r << QStringLiteral("##PO") << QStringLiteral("Poznámky") << poznamky;
    return r;
}

// Runs one conversion per spusti call against its own TestContext, so separate Beh objects share
// no statement.
struct Beh {
    TestContext t;
    QStringList riadky;
    // combo1 and text5 go into Konverzia unchanged. TypeTypes shows that text5 is trimmed and
    // fills ps_povodne_ku.
    int combo1 = 1;
    QString text5;
    gok_txv::Statistika stat;
    // Holds each flag passed to the callback, in order. A finished run gives true then false, and
    // a refusal ends with false.
    std::vector<bool> kurzor;

    Statement& v() { return t.ctx().vykaz; }
    QStringList spravy() const { return t.spravy.texty(); }
    void spusti() {
        // The lambda captures this, so the Beh must outlive the run. The member given as {} is
        // value-initialised.
        gok_txv::Konverzia k{t.ctx(), riadky, combo1, text5, {}, [this](bool b) { kurzor.push_back(b); }};
        gok_txv::konverzia(k);
        // k is local to spusti, so its statistics are copied out for the tests to read.
        stat = k.stat;
    }
    // Takes a pointer to a QString member of KnRiadok and lists that column over all KN rows in
    // table order, so one assertion can check a whole sort order.
    QStringList stlpec(QString KnRiadok::*c) {
        QStringList r;
        for (const KnRiadok& z : v().kn) r << z.*c;
        return r;
    }
    QStringList vlastnici() {
        QStringList r;
        // Owner lines are indexed from 1, so this lists the first owner text of each row.
        for (const KnRiadok& z : v().kn) r << z.vlast_kn[1];
        return r;
    }
};

// The last message of a finished run, with a leading and a trailing space that must match.
const QString kKoniec = s(" Konverzia údajov sa skončila. ");

// The extension is replaced whatever its letter case. A name with no extension gets .ZQ appended
// even under a dotted directory, and .txt is replaced too.
TEST(GokTxvCesta, ExtensionBecomesZqInAnyCase) {
    const std::pair<const char*, const char*> pripady[] = {
        {"plany/GP12.TXV", "plany/GP12.ZQ"}, {"gp12.txv", "gp12.ZQ"},      {"/a/GP12.Txv", "/a/GP12.ZQ"},
        {"plany.v1/GP12", "plany.v1/GP12.ZQ"}, {"/a/vykaz.txt", "/a/vykaz.ZQ"},
    };
    for (const auto& [txv, zq] : pripady) EXPECT_EQ(cesta_importovaneho_vykazu(s(txv)), s(zq)) << txv;
}

TEST(GokTxvCitanie, LineEndsAndEmptyLines) {
    // CR LF, a lone CR and LF each end one line. The empty line between the two CR LF pairs is
    // kept as an empty string.
    const gok_txv::CitanieTxv c = gok_txv::citaj_txv(QByteArray("a\r\n\r\nb\rc\nd\r\n"));
    EXPECT_EQ(c.chyba, 0);
    EXPECT_EQ(c.riadky, (QStringList{"a", "", "b", "c", "d"}));
    // Text in code page 1250, kept as it stands.
    EXPECT_EQ(gok_txv::citaj_txv(QByteArray("  orn\xE1 p.; \n")).riadky, QStringList{s("  orná p.; ")});
}

// Exactly 1000 line ends give 1000 lines. One more character starts a 1001st line, which gives
// error 9 and no lines at all.
TEST(GokTxvCitanie, ThousandLinesAndNoMore) {
    QByteArray tisic;
    for (int i = 0; i < 1000; ++i) tisic += "\r\n";
    EXPECT_EQ(gok_txv::citaj_txv(tisic).riadky.size(), 1000);
    const gok_txv::CitanieTxv c = gok_txv::citaj_txv(tisic + "x");
    EXPECT_EQ(c.chyba, 9);
    EXPECT_TRUE(c.riadky.isEmpty());
}

// SetUp seeds the path /stary/VYKAZ.ZQ and one KN row with new parcel 5, so each test can see
// whether a load replaced them.
struct GokTxvSubor : ::testing::Test {
    TestContext t;
    // riadky starts non-empty so that a failed load can be seen to empty it.
    QStringList riadky{QStringLiteral("stare")};
    Statement& v() { return t.ctx().vykaz; }
    void SetUp() override {
        v().nastav_subor(QStringLiteral("/stary/VYKAZ.ZQ"));
        v().kn.nastav_pocet(1);
        v().kn[1].kn_parcela_nov = QStringLiteral("5");
    }
    // Writes riadkov lines, the first being ##TY, into the test directory and returns the full
    // path for the dialog to answer with.
    QString zapis(const QString& meno, int riadkov) {
        QStringList r;
        for (int i = 0; i < riadkov; ++i) r << (i == 0 ? QStringLiteral("##TY") : QString());
        const QString c = t.cesta(meno);
        subory::zapis_riadky(c, r);
        return c;
    }
};

// A 1000-line file is the largest accepted. On success the KN table is emptied and both the path
// and the file name switch to the .ZQ name.
TEST_F(GokTxvSubor, FileReadWholeClearsTheStatementAndNamesIt) {
    const QString c = zapis(QStringLiteral("GP12.TXV"), 1000);
    t.dialogy.odpovedz(c);
    EXPECT_TRUE(gok_txv::nacitaj_subor_txv(t.ctx(), riadky));
    EXPECT_EQ(riadky.size(), 1000);
    EXPECT_EQ(v().kn.pocet(), 0);
    EXPECT_EQ(v().vykaz_cesta, t.cesta(QStringLiteral("GP12.ZQ")));
    EXPECT_EQ(v().vykaz_subor, QStringLiteral("GP12.ZQ"));
    EXPECT_EQ(t.spravy.texty(), QStringList{s("Zvolený súbor bol načítaný.")});
    const SuborovyDialog& d = t.dialogy.poziadavky().front().subor;
    // The dialog filter must offer the extension in both letter cases.
    EXPECT_TRUE(d.filter.contains(QStringLiteral("*.TXV")) && d.filter.contains(QStringLiteral("*.txv")));
}

// Cancelling gives false with no message. A 1001-line file fails with error 9 and a missing file
// with error 53, each as a critical message, and neither touches the KN row or the path.
TEST_F(GokTxvSubor, CancelOrFailedReadLeavesStatementAndPath) {
    t.dialogy.odpovedz(QString());
    EXPECT_FALSE(gok_txv::nacitaj_subor_txv(t.ctx(), riadky));
    EXPECT_TRUE(t.spravy.texty().isEmpty());

    t.dialogy.odpovedz(zapis(QStringLiteral("dlhy.txv"), 1001));
    EXPECT_FALSE(gok_txv::nacitaj_subor_txv(t.ctx(), riadky));
    // Nothing is written under this name, so the read fails.
    t.dialogy.odpovedz(t.cesta(QStringLiteral("chyba.txv")));
    EXPECT_FALSE(gok_txv::nacitaj_subor_txv(t.ctx(), riadky));
    EXPECT_EQ(t.spravy.texty(), (QStringList{s("Pri načítaní súboru vznikla chyba č.:  9 !"),
                                             s("Pri načítaní súboru vznikla chyba č.:  53 !")}));
    EXPECT_EQ(t.spravy.spravy().front().ikona, Ikona::Kriticka);
    EXPECT_TRUE(riadky.isEmpty());
    EXPECT_EQ(v().kn.pocet(), 1);
    EXPECT_EQ(v().vykaz_cesta, QStringLiteral("/stary/VYKAZ.ZQ"));
}

// Each case must give exactly one message and a final false cursor flag and must leave the
// statement as it was. The cases are: no lines, markers with no type number after ##TY, a
// lower-case ##ty, and GOK type 4.
TEST(GokTxvBeh, RefusalsBeforeTheRun) {
    Beh b;
    b.v().vykaz_typ = 4;
    b.v().kn.nastav_pocet(1);
    b.v().kn[1].kn_parcela_nov = QStringLiteral("5");
    // A copy taken before the runs, for comparing the KN row after them.
    const Statement pred = b.v();
    const std::pair<QStringList, const char*> pripady[] = {
        {{}, "Načítaj súbor výkazu výmer GOK  !!"},
        {{"##KN", "##TY"}, "Chyba pri načítaní súboru - nebol načítaný alebo nájdený typ výkazu výmer."},
        {{"##ty", "3"}, "Chyba pri načítaní súboru - nebol načítaný alebo nájdený typ výkazu výmer."},
        {{"##TY", "4"}, "Neznámy typ výkazu výmer GOK !! "},
    };
    for (const auto& [riadky, sprava] : pripady) {
        b.t.spravy.vymaz();
        b.kurzor.clear();
        b.riadky = riadky;
        b.spusti();
        EXPECT_EQ(b.spravy(), QStringList{s(sprava)}) << sprava;
        EXPECT_EQ(b.kurzor.back(), false);
    }
    // vykaz_typ still 4 and vykaz_zmeneny false show that no refusal wrote to the statement.
    EXPECT_EQ(b.v().vykaz_typ, 4);
    EXPECT_EQ(b.v().kn.pocet(), 1);
    EXPECT_EQ(b.v().kn[1], pred.kn[1]);
    EXPECT_FALSE(b.v().vykaz_zmeneny);
}

TEST(GokTxvBeh, GokTypesGiveStatementTypes) {
    // Type 2 takes the legal state's parcel as a former KN row too.
    const std::tuple<int, int, const char*> pripady[] = {{3, 1, "1"}, {2, 2, "2"}, {1, 3, "1"}};
    for (const auto& [gok, typ, kn_riadkov] : pripady) {
        Beh b;
        // The parameters start non-zero so the run can be seen to reset them. The second to fourth
        // and the sixth become 0, the fifth becomes 2 and the seventh stays 1 for each type.
        b.v().vykaz_parametre = {0, 1, 1, 1, 4, 1, 1};
        b.riadky = txv(gok, {kn_riadok("5", "100", "5", "100")}, {ps({{0, "KN"}, {6, "5"}, {15, "100"}})});
        b.spusti();
        EXPECT_EQ(b.v().vykaz_typ, typ);
        EXPECT_EQ(b.spravy().back(), kKoniec);
        // One true flag at the start of the run and one false at its end.
        EXPECT_EQ(b.kurzor, (std::vector<bool>{true, false}));
        EXPECT_EQ(b.v().vykaz_parametre, (std::array<int16_t, 7>{0, 0, 0, 0, 2, 0, 1})) << gok;
        EXPECT_TRUE(b.v().vykaz_zmeneny);
        EXPECT_EQ(b.stat.Text1, s(kn_riadkov));
    }
}

TEST(GokTxvKn, RowFieldsTranslationsAndUseTexts) {
    Beh b;
    b.riadky = txv(3, {
        kn({{1, "12"}, {6, "0"}, {8, "0"}, {15, "0"}, {16, "lesné poz."}, {28, "12"}, {29, "5"}, {34, "350"},
            {35, "orná p."}, {36, "14"}, {37, "120"}, {38, "Novák"}, {39, "Ján"}}),
        kn({{6, "20"}, {7, "3"}, {8, "2"}, {15, "80"}, {16, "Orná p."}, {17, "14"}, {28, "20"}, {34, "0"},
            {35, "vinica"}}),
    });
    b.spusti();
    ASSERT_EQ(b.v().kn.pocet(), 2);
    // Row 1: former parcel fields of "0" read as empty, parcel 12 with sub-number 5 joins as 12/5,
    // the land types are translated, and fields 36 and 37 form the use text. Row 2: former parcel
    // 20 with sub-number 3 and part 2.
    const KnRiadok& a = b.v().kn[1];
    EXPECT_EQ(a.kn_lv, QStringLiteral("12"));
    EXPECT_EQ(a.kn_parcela_dot, QString());
    EXPECT_EQ(a.kn_vymera_dot, QString());
    EXPECT_EQ(a.kn_diel, QString());
    EXPECT_EQ(a.kn_druh_dot, s("lesný pozemok"));
    EXPECT_EQ(a.kn_parcela_nov, QStringLiteral("12/5"));
    EXPECT_EQ(a.kn_vymera_nov, QStringLiteral("350"));
    EXPECT_EQ(a.kn_druh_nov, s("orná pôda"));
    EXPECT_EQ(a.kn_vyuzitie_nov, s("(14+s.č. 120)"));
    EXPECT_EQ(a.vlast_kn[1], s("Novák"));
    EXPECT_EQ(a.vlast_kn[2], s("Ján"));
    const KnRiadok& c = b.v().kn[2];
    EXPECT_EQ(c.kn_parcela_dot, QStringLiteral("20/3"));
    EXPECT_EQ(c.kn_diel, QStringLiteral("2"));
    // The capitalised Orná p. is not in the table and stays as written.
    EXPECT_EQ(c.kn_druh_dot, s("Orná p."));
    EXPECT_EQ(c.kn_vyuzitie_dot, QStringLiteral("(14)"));
    // A new area of 0: the former parcel ceases without a successor here.
    EXPECT_EQ(c.kn_parcela_nov, QString());
    EXPECT_EQ(c.kn_vymera_nov, QString());
    EXPECT_EQ(c.kn_druh_nov, s("vinica"));
}

// text_vyuzitia brackets the use code and the s.č. number, joined by + when both are present. A
// blank code is dropped, and so is a number of 0 or one that is not numeric. With neither, the
// text is empty.
TEST(GokTxvKn, UseTextAndLandTypeTables) {
    const std::tuple<const char*, const char*, const char*> vyuzitie[] = {
        {"14", "", "(14)"}, {"", "120", "(s.č. 120)"}, {"14", "120", "(14+s.č. 120)"},
        {"  ", "120", "(s.č. 120)"}, {"", "0", ""}, {"14", "abc", "(14)"},
    };
    for (const auto& [kod, sc, text] : vyuzitie) EXPECT_EQ(gok_txv::text_vyuzitia(s(kod), s(sc)), s(text)) << text;
    const std::tuple<const char*, const char*, const char*> druhy[] = {
        {"lesný poz.", "lesný pozemok", "lesný pozemok"}, {"lesné poz.", "lesný pozemok", "lesné poz."},
        {"záhrady", "záhrada", "záhrada"},                  {"ostat.pl.", "ostatná plocha", "ostatná plocha"},
        {"trv.tráv.p", "trv.tráv.porast", "trv.tráv.porast"}, {"t.trávny p", "trv.tráv.porast", "trv.tráv.porast"},
        {"vodná pl.", "vodná plocha", "vodná plocha"},      {"zastav.pl.", "zastav. plocha", "zastav. plocha"},
        {"zast.pl.", "zastav. plocha", "zastav. plocha"},   {"orná p.", "orná pôda", "orná pôda"},
        {"Orná p.", "Orná p.", "Orná p."},                  {"orná p. ", "orná p. ", "orná p. "},
    };
    // With the second argument true, lesný poz. still translates but lesné poz. stays unchanged.
    // Matching is exact, so a capital letter or a trailing space gives the input back.
    for (const auto& [gok, kn_druh, ps_druh] : druhy) {
        EXPECT_EQ(gok_txv::preloz_druh(s(gok)), s(kn_druh)) << gok;
        EXPECT_EQ(gok_txv::preloz_druh(s(gok), true), s(ps_druh)) << gok;
    }
}

TEST(GokTxvKn, SortByNewParcelOrFormerWhenNone) {
    Beh b;
    // Rows sort by the new parcel. The row with none sorts by its former parcel 7, which is ahead
    // of 9, so it comes first. Whole numbers compare as numbers, so 10 follows 9/200 and precedes
    // 10/1.
    b.riadky = txv(3, {kn_riadok("1", "10", "10", "10"), kn_riadok("1", "10", "10/2", "10"),
                       kn_riadok("1", "10", "10/1", "10"), kn_riadok("7", "10", "", ""),
                       kn_riadok("1", "10", "9/200", "10"), kn_riadok("1", "10", "9/15", "10"),
                       kn_riadok("1", "10", "9/1000", "10")});
    b.spusti();
    // A sub-number counts by its first three digits: 9/1000 as 100, before 9/200.
    EXPECT_EQ(b.stlpec(&KnRiadok::kn_parcela_nov),
              (QStringList{"", "9/15", "9/1000", "9/200", "10", "10/1", "10/2"}));
    EXPECT_EQ(b.v().kn[1].kn_parcela_dot, QStringLiteral("7"));
}

TEST(GokTxvKn, SectionMarkersAndDamagedLine) {
    Beh b;
    // "##kn" is no marker; "##KNxyz" is.
    b.riadky = QStringList{"##TY", "3", "##kn", kn_riadok("1", "10", "1", "10"), "##KNxyz",
                           kn_riadok("2", "10", "2", "10"), kn_riadok("3", "10", "3", "10").section(u';', 0, 39),
                           "##PO", "x", "Poznámka jedna"};
    // The third KN line has 40 fields instead of 41. It ends the KN step with error 9, yet the row
    // read before it stays and the ##PO notes still convert.
    b.spusti();
    EXPECT_EQ(b.spravy(),
              (QStringList{s("Pri konverzií parciel KN stavu vznikla chyba č.  9. Súbor je pravdepodobne poškodený."),
                           kKoniec}));
    EXPECT_EQ(b.v().kn[1].kn_parcela_nov, QStringLiteral("2"));
    // The run went on with the notes.
    EXPECT_EQ(b.v().pozn_zoznam.pocet(), 2);

    // With only the lower-case marker the file has no KN section: the run reports this, leaves no
    // KN rows and still finishes.
    Beh bez_kn;
    bez_kn.riadky = QStringList{"##TY", "3", "##kn", kn_riadok("1", "10", "1", "10")};
    bez_kn.spusti();
    EXPECT_EQ(bez_kn.spravy(), (QStringList{s("V súbore TXV nebol nájdený KN stav."), kKoniec}));
    EXPECT_EQ(bez_kn.v().kn.pocet(), 0);
}

TEST(GokTxvKn, OwnerTexts) {
    Beh b;
    // Parcel 4 receives a part; the rows without a new parcel get nothing.
    b.riadky = txv(1, {kn_riadok("1", "10", "1", "10"), kn_riadok("2", "10", "2", "10"),
                       kn_riadok("3", "10", "3", "10"), kn_riadok("4", "10", "4", "10"),
                       kn_riadok("5", "10", "5", "10"), kn_riadok("6", "10", "", "")},
                   {ps({{0, "KN"}, {19, "1"}, {22, "4"}, {26, "99"}, {27, "5"}})});
    b.spusti();
    // The first row gets doterajší and the rows after it detto. Row 4, the target of the PS part,
    // gets ako v právnom stave, and row 5 after it starts again with doterajší.
    EXPECT_EQ(b.vlastnici(), (QStringList{s("doterajší"), "detto", "detto", s("ako v právnom stave"),
                                          s("doterajší"), ""}));

    // Every row gets its text, however many rows there are.
    Beh velky;
    QStringList r;
    // 600 rows with new parcels 1 to 600; the last row is checked as well as the first.
    for (int i = 1; i <= 600; ++i) r << kn_riadok("1", "10", QByteArray::number(i).constData(), "10");
    velky.riadky = txv(3, r);
    velky.spusti();
    ASSERT_EQ(velky.v().kn.pocet(), 600);
    EXPECT_EQ(velky.v().kn[1].vlast_kn[1], s("doterajší"));
    EXPECT_EQ(velky.v().kn[600].vlast_kn[1], QStringLiteral("detto"));
}

// One note gives the singular heading and several the plural one, and an empty note line still
// counts. Of 25 notes only the first 19 follow the heading, while Text4 still counts all 25.
TEST(GokTxvPoznamky, HeadingAndAtMostNineteenLines) {
    QStringList dlhe;
    for (int i = 1; i <= 25; ++i) dlhe << QStringLiteral("pozn %1").arg(i);
    const std::tuple<QStringList, const char*, int, const char*> pripady[] = {
        {{"jedna"}, "Poznámka :", 2, "1"},
        {{"jedna", "", "tri"}, "Poznámky :", 4, "3"},
        {dlhe, "Poznámky :", 20, "25"},
    };
    for (const auto& [poznamky, nadpis, pocet, text4] : pripady) {
        Beh b;
        b.riadky = txv(3, {kn_riadok("1", "10", "1", "10")}, {}, poznamky);
        b.spusti();
        EXPECT_EQ(b.v().pozn_zoznam[1], s(nadpis));
        ASSERT_EQ(b.v().pozn_zoznam.pocet(), pocet);
        EXPECT_EQ(b.v().pozn_zoznam[2], poznamky.front());
        // Entry 1 is the heading, so the last entry holds note number pocet-1.
        EXPECT_EQ(b.v().pozn_zoznam[pocet], poznamky[pocet - 2]);
        EXPECT_EQ(b.stat.Text4, s(text4));
    }
}

TEST(GokTxvTyp2, PartsFormerRowsAndRemainingParcel) {
    Beh b;
    // The first PS line is former parcel 100 on LV 7 with area 1000. The other three are parts: 10
    // and 2 take 300 and 200 from parcel 100, and 1a takes 40 from parcel 50 into 51.
    b.riadky = txv(2,
                   {kn_riadok("", "", "100/2", "200"), kn_riadok("", "", "100/3", "300"),
                    kn_riadok("50", "40", "50", "40")},
                   {ps({{1, "7"}, {6, "100"}, {15, "1000"}, {16, "lesné poz."}}),
                    ps({{19, "10"}, {22, "100/3"}, {26, "100"}, {27, "300"}}),
                    ps({{19, "2"}, {22, "100/2"}, {26, "100"}, {27, "200"}}),
                    ps({{19, "1a"}, {22, "51"}, {26, "50"}, {27, "40"}})});
    b.spusti();
    EXPECT_EQ(b.stat.Text2, QStringLiteral("3"));
    QStringList cisla;
    for (const DielRiadok& d : b.v().diely) {
        cisla << d.diel_cislo;
        // Every part of this type 2 run gets ps_typ_lv_c and state 2.
        EXPECT_EQ(d.diel_typ_ps, ps_typ_lv_c);
        EXPECT_EQ(d.diel_stav, 2);
    }
    // Part numbers sort by their leading number, so 1a, 2, 10 rather than text order.
    EXPECT_EQ(cisla, (QStringList{"1a", "2", "10"}));
    ASSERT_EQ(b.v().kn.pocet(), 4);
    // The former row from the legal state stays first, with its remaining parcel.
    const KnRiadok& a = b.v().kn[1];
    EXPECT_EQ(a.kn_lv, QStringLiteral("7"));
    EXPECT_EQ(a.kn_druh_dot, s("lesné poz."));
    EXPECT_EQ(a.kn_parcela_nov, QStringLiteral("100"));
    // 500 is the 1000 of parcel 100 less the 300 and 200 given by its two parts. The 40 taken from
    // parcel 50 does not count here.
    EXPECT_EQ(a.kn_vymera_nov, QStringLiteral("500"));
    EXPECT_EQ(a.kn_druh_nov, s("lesné poz."));
    EXPECT_EQ(a.vlast_kn[1], s("doterajší"));
    EXPECT_EQ(b.v().kn[2].vlast_kn[1], s("doterajší"));
    EXPECT_EQ(b.v().kn[3].vlast_kn[1], s("ako v právnom stave"));
    EXPECT_EQ(b.v().kn[4].vlast_kn[1], QStringLiteral("detto"));
    // Parcel 50 gave all of its area away: no remaining parcel, and its own
    // new parcel 50 stays as the KN section wrote it.
    EXPECT_EQ(b.stlpec(&KnRiadok::kn_parcela_nov), (QStringList{"100", "50", "100/2", "100/3"}));
    EXPECT_EQ(b.v().kn[2].kn_vymera_nov, QStringLiteral("40"));
}

TEST(GokTxvTyp2, SecondRunGivesTheSameStatementAndRowsLaterOnSameParcelLoseIt) {
    Beh b;
    // Two PS lines of parcel 100, with parts 1 and 2, and two KN rows on new parcel 8. Only one
    // row per new parcel keeps the number; the other row of each loses it, and the area of 100
    // gathers on row 1.
    b.riadky = txv(2, {kn_riadok("8", "10", "8", "10"), kn_riadok("", "", "8", "12")},
                   {ps({{6, "100"}, {8, "1"}, {15, "600.5"}}), ps({{6, "100"}, {8, "2"}, {15, "400.5"}}),
                    ps({{19, "1"}, {22, "8"}, {26, "100"}, {27, "0.5"}})});
    b.spusti();
    const Statement prvy = b.v();
    EXPECT_EQ(b.stlpec(&KnRiadok::kn_parcela_nov), (QStringList{"100", "", "8", ""}));
    // Half to even after each step: 600.5 gives 600, plus 400.5 gives 1000,
    // less 0.5 gives 1000 again.
    EXPECT_EQ(b.v().kn[1].kn_vymera_nov, QStringLiteral("1000"));
    EXPECT_EQ(b.v().kn[4].vlast_kn[1], QString());
    // A second run over the same lines must rebuild the rows and parts rather than add to them.
    b.spusti();
    EXPECT_EQ(b.v().kn.pocet(), prvy.kn.pocet());
    for (int i = 1; i <= prvy.kn.pocet(); ++i) EXPECT_EQ(b.v().kn[i], prvy.kn[i]) << i;
    EXPECT_EQ(b.v().diely.pocet(), prvy.diely.pocet());
}

TEST(GokTxvTyp3, KindsTerritoryAndRemainingLegalParcels) {
    Beh b;
    b.combo1 = 2;  // "OKO"
    // The PS kinds are KN+ with a part, two PK+ lines, KN, KNE and an unknown XY. While text5 is
    // empty, each PK+ line gives its own message. The XY line is refused but its part is kept.
    b.riadky = txv(1, {kn_riadok("", "", "30", "90"), kn_riadok("", "", "31", "10")},
                   {ps({{0, "KN+"}, {1, "4"}, {5, "30"}, {15, "100"}, {19, "1"}, {22, "31"}, {26, "30"}, {27, "10"}}),
                    ps({{0, "PK+"}, {5, "41"}, {6, "2"}, {15, "50"}}), ps({{0, "PK+"}, {5, "42"}, {15, "60"}}),
                    ps({{0, "KN"}, {6, "77"}, {15, "70"}}), ps({{0, "KNE"}, {10, "88"}, {11, "1"}, {12, "1"}, {15, "80"}}),
                    ps({{0, "XY"}, {6, "99"}, {15, "90"}, {19, "2"}, {22, "30"}, {26, "99"}, {27, "5"}})});
    b.spusti();
    const QString pk = s("Tarvix GOK obsahuje právny stav PK+. Zadajte názov pôvodného\r\nkatastrálneho územia a znovu "
                         "spustite konverziu údajov.");
    EXPECT_EQ(b.spravy(),
              (QStringList{pk, pk, s("Neznámy typ právneho stavu !"),
                           s("Parcela právneho stavu p.č. 77 na LV C sa nenachádza v novom stave KN !"), kKoniec}));
    // Text3 counts the five accepted legal rows; the XY line is not among them.
    EXPECT_EQ(b.stat.Text3, QStringLiteral("5"));
    ASSERT_EQ(b.v().ps.pocet(), 5);
    // Per kind the types are KN+ 42, PK+ 1, KN 3 and KNE 2. Parcel 30 keeps 90, its 100 less the
    // 10 given to 31. Parcel 77 gets no owner text because it is not in the new KN state.
    const std::tuple<int, const char*, const char*, const char*> riadky[] = {
        {42, "30", "90", "doterajší"}, {1, "41/2", "50", "doterajší"}, {1, "42", "60", "doterajší"},
        {3, "77", "70", ""},           {2, "88/1", "80", "doterajší"},
    };
    for (int i = 1; i <= 5; ++i) {
        const auto& [typ, parcela, zvysok, vlastnik] = riadky[i - 1];
        const PsRiadok& z = b.v().ps[i];
        EXPECT_EQ(z.ps_typ, typ) << i;
        EXPECT_EQ(z.ps_parcela_dot, s(parcela)) << i;
        EXPECT_EQ(z.ps_parcela_nov, s(parcela)) << i;
        EXPECT_EQ(z.ps_vymera_nov, s(zvysok)) << i;
        EXPECT_EQ(z.vlast_ps[1], s(vlastnik)) << i;
        EXPECT_EQ(z.ps_povodne_ku, QString()) << i;
    }
    // The part on the line of an unknown kind stays, of kind 0.
    ASSERT_EQ(b.v().diely.pocet(), 2);
    // The KN+ part keeps type 42 with state 1, and the XY part gets type 0.
    EXPECT_EQ(b.v().diely[1].diel_typ_ps, 42);
    EXPECT_EQ(b.v().diely[1].diel_stav, 1);
    EXPECT_EQ(b.v().diely[2].diel_typ_ps, 0);

    b.t.spravy.vymaz();
    // text5 is trimmed and fills ps_povodne_ku, and with it set the PK+ message no longer appears.
    b.text5 = QStringLiteral("  Lehota ");
    b.spusti();
    EXPECT_EQ(b.v().ps[2].ps_povodne_ku, QStringLiteral("Lehota"));
    EXPECT_FALSE(b.spravy().contains(pk));
}

TEST(GokTxvTyp3, OwnerLinesMoveWithRowsAndLvCGetsDoterajsi) {
    Beh b;
    b.riadky = txv(1, {kn({{28, "6"}, {34, "10"}, {38, "Druhý"}}), kn({{28, "5"}, {34, "10"}, {38, "Prvý"}})},
                   {ps({{0, "KN"}, {6, "6"}, {15, "10"}})});
    // KN rows sort by new parcel, so owner Prvý of parcel 5 moves to row 1 with its row. Parcel 6,
    // found in the PS section, gets doterajší in vlast_lvc.
    b.spusti();
    EXPECT_EQ(b.v().kn[1].vlast_lvc[1], s("Prvý"));
    EXPECT_EQ(b.v().kn[2].vlast_lvc[1], s("doterajší"));
    // The filler texts of the KN rows stand in the first owner set.
    EXPECT_EQ(b.vlastnici(), (QStringList{s("doterajší"), "detto"}));
}

TEST(GokTxvPs, DamagedLinesEndTheirStep) {
    Beh b;
    // The 15-field line is short of the 28 a PS line needs. Both the part step and the legal-state
    // step stop on it with error 9. The parts read before it stay, but Text2 is not set.
    b.riadky = txv(1, {kn_riadok("", "", "1", "10")},
                   {ps({{0, "KN"}, {6, "5"}, {15, "10"}, {19, "2"}}), ps({{0, "KN"}, {19, "1"}}),
                    linka(15, {{0, "KN"}, {6, "6"}})});
    b.spusti();
    const QString chyba = s(". Súbor je pravdepodobne poškodený.");
    EXPECT_EQ(b.spravy(), (QStringList{s("Pri načítaní dielov vznikla chyba č.  9") + chyba,
                                       s("Pri načítaní pravneho stavu vznikla chyba č.  9") + chyba, kKoniec}));
    // The parts read so far stay, in order; the legal-state count is left as
    // it was; the KN rows follow.
    ASSERT_EQ(b.v().diely.pocet(), 2);
    EXPECT_EQ(b.v().diely[1].diel_cislo, QStringLiteral("1"));
    EXPECT_EQ(b.stat.Text2, QString());
    EXPECT_EQ(b.v().ps.pocet(), 0);
    EXPECT_EQ(b.v().kn.pocet(), 1);
}

TEST(GokTxvVykaz, ConvertedStatementSavesAndOpensWithTheSameTables) {
    // Texts of the file that would split a saved record or read as a section
    // marker of the statement file.
    Beh b;
    // The texts placed here are a record-splitting | and strings starting with # in a KN field, a
    // PS field and the notes.
    b.riadky = txv(1, {kn({{1, "#VP-Start"}, {28, "5"}, {34, "10"}, {38, "Novák|Ján"}, {40, "|"}})},
                   {ps({{0, "PK"}, {1, "#VP-Ciel"}, {5, "9"}, {15, "12"}, {16, "orná|p."}})},
                   {"#Koniec", "a|b|c", "#Parametre"});
    b.spusti();
    // Each | becomes ¦, and a text starting with # gets a space in front; owner lines, KN fields
    // and notes follow the same rule.
    EXPECT_EQ(b.v().kn[1].vlast_lvc[1], s("Novák¦Ján"));
    EXPECT_EQ(b.v().kn[1].kn_lv, s(" #VP-Start"));
    EXPECT_EQ(b.v().pozn_zoznam[2], s(" #Koniec"));
    EXPECT_EQ(b.v().pozn_zoznam[3], s("a¦b¦c"));

    // The statement is saved and then opened in a second TestContext, so the compared tables come
    // only from the file.
    const QString cesta = b.t.cesta(QStringLiteral("GP12.ZQ"));
    ASSERT_TRUE(zapis_vykaz_do_suboru(b.t.ctx(), cesta));
    TestContext druhy;
    ASSERT_TRUE(nacitaj_vykaz_zo_suboru(cesta, druhy.ctx()));
    const Statement& a = b.v();
    const Statement& c = druhy.ctx().vykaz;
    ASSERT_EQ(c.kn.pocet(), a.kn.pocet());
    EXPECT_EQ(c.kn[1], a.kn[1]);
    ASSERT_EQ(c.ps.pocet(), a.ps.pocet());
    EXPECT_EQ(c.ps[1], a.ps[1]);
    ASSERT_EQ(c.pozn_zoznam.pocet(), a.pozn_zoznam.pocet());
    for (int i = 1; i <= a.pozn_zoznam.pocet(); ++i) EXPECT_EQ(c.pozn_zoznam[i], a.pozn_zoznam[i]) << i;
}

}  // namespace
