// Section markers never pass as records: a file that opens completely is
// saved into a file that opens again completely with the same tables; a
// record that is a marker, or would be written as one, is a damaged record.

#include "support/sample_statement.h"
#include "zq_pomocky.h"

using namespace zq_test;

TEST(StatementMarkers, MarkerTest) {
    const std::vector<std::pair<QString, bool>> pripady = {
        {QStringLiteral("#Poznamky"), true},
        {QStringLiteral("#Textová časť ZPMZ koniec"), true},
        {QStringLiteral("#END-Strany"), true},
        {QStringLiteral("#RstavbyXML#"), true},
        {QStringLiteral("#Kody druhov stavieb - koniec"), true},
        {QStringLiteral("#VP-Start"), true},
        {QStringLiteral("#VP-Start|12|1.1.2026"), true},
        {QStringLiteral("#VP-Cielový"), true},
        // Equality markers match only whole and exactly.
        {QStringLiteral("#Poznamky "), false},
        {QStringLiteral(" #Poznamky"), false},
        {QStringLiteral("#poznamky"), false},
        {QStringLiteral("#Diely|1"), false},
        {QStringLiteral("#VP-Star"), false},
        {QStringLiteral(" #VP-Start"), false},
        {QStringLiteral("#"), false},
        {QString(), false},
        {QStringLiteral("K|1|2|||"), false},
    };
    for (const auto& [text, znacka] : pripady) EXPECT_EQ(je_znacka_suboru(text), znacka) << text.toStdString();
}

TEST(StatementMarkers, DamagedFilesOpenAndSaveIntoFilesThatOpenAgainOrAreRefused) {
    // Small files that once opened completely and were saved into copies
    // that failed to open.
    struct Pripad {
        const char* subor;
        VysledokOtvorenia vysledok;
        QString sprava;  // empty: no message
    };
    const std::vector<Pripad> pripady = {
        // Type 3, old layout, no "#Parametre": the parts end before the
        // protocol's start line, which stays the protocol's.
        {"reopen/min_rt_1", VysledokOtvorenia::Nacitany, QString()},
        // The protocol's start line stands among the legal-state records.
        {"reopen/min_rt_2", VysledokOtvorenia::Chyba, QStringLiteral("Nastala chyba č. : 9.")},
        // "#Diely" stands among the parcel records.
        {"reopen/min_rt_3", VysledokOtvorenia::Chyba, QStringLiteral("Nastala chyba č. : 9.")},
        // An unclosed "#RstavbyXML" stands inside the building-code legend.
        {"reopen/min_rt_4", VysledokOtvorenia::NacitanyCiastocne,
         QStringLiteral("Pri načítaní kódov DP vznikla chyba č.:9 !!!")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.subor);
        TestContext a;
        Priebeh priebeh;
        ASSERT_EQ(otvor_vykaz(fixture(QString::fromLatin1(p.subor)), a.ctx(), priebeh), p.vysledok);
        EXPECT_EQ(texty(a), p.sprava.isEmpty() ? QStringList() : QStringList{p.sprava});
        if (!je_nacitany(p.vysledok)) continue;
        const QString kopia = a.cesta(QStringLiteral("kopia.ZQ"));
        ASSERT_TRUE(zapis_vykaz_do_suboru(a.ctx(), kopia));
        TestContext b;
        ASSERT_EQ(otvor_vykaz(kopia, b.ctx(), priebeh), VysledokOtvorenia::Nacitany) << texty(b).join(u' ').toStdString();
        porovnaj(a.ctx().vykaz, b.ctx().vykaz);
        // The copy broken off before its last line is damaged.
        ASSERT_TRUE(obsah(kopia).endsWith("\r\n#StavbyXML#\r\n"));
        ASSERT_TRUE(QFile::resize(kopia, obsah(kopia).size() - 13));
        TestContext c;
        EXPECT_EQ(otvor_vykaz(kopia, c.ctx(), priebeh), VysledokOtvorenia::NacitanyCiastocne);
        EXPECT_EQ(texty(c), QStringList{QStringLiteral("Súbor výkazu výmer je pravdepodobne poškodený. Údaje zoznamu "
                                                       "stavieb neboli načítané.")});
    }
    // The first file's protocol header was read from its start line.
    TestContext t;
    ASSERT_TRUE(nacitaj_vykaz_zo_suboru(fixture(QStringLiteral("reopen/min_rt_1")), t.ctx()));
    EXPECT_EQ(t.ctx().vykaz.diely.pocet(), 0);
    EXPECT_EQ(t.ctx().vykaz.vp_mierka_kn, 2);
    EXPECT_EQ(t.ctx().vykaz.vp_rok, 6);
    EXPECT_TRUE(t.ctx().vykaz.vp_priznak);
}

TEST(StatementMarkers, RecordThatIsAMarkerIsDamaged) {
    // Each case puts a marker where a section reads its records. Records of
    // the type sections and of the building lists end the opening with error
    // 9; the GP and legend readers report it themselves and the opening goes
    // on.
    const QString vp = QStringLiteral("#VP-Start|1|2|3|4|5|6|True|8|9|||");
    const QString chyba9 = QStringLiteral("Nastala chyba č. : 9.");
    const QString chyba_gp = QStringLiteral("Načítanie tabuľky GP. Nastala chyba č. : 9 ");
    const QString chyba_kodov = QStringLiteral("Pri načítaní kódov DP vznikla chyba č.:9 !!!");
    struct Pripad {
        const char* nazov;
        int typ;
        int verzia;
        QStringList telo;
        VysledokOtvorenia vysledok;
        QString sprava;
    };
    const QStringList koniec = {QStringLiteral("#Parametre"), QStringLiteral("#Koniec")};
    const std::vector<Pripad> pripady = {
        {"note", 2, 45,
         QStringList{QStringLiteral("#Poznamky"), QStringLiteral("#Koniec"), QStringLiteral("#Diely")} + koniec,
         VysledokOtvorenia::Chyba, chyba9},
        {"note beginning as the protocol", 1, 45,
         QStringList{QStringLiteral("#Poznamky"), QStringLiteral("#VP-Ciel a")} + koniec, VysledokOtvorenia::Chyba,
         chyba9},
        {"part record beginning as the protocol", 2, 45,
         QStringList{QStringLiteral("#Poznamky"), QStringLiteral("#Diely"), vp} + koniec, VysledokOtvorenia::Chyba,
         chyba9},
        // In fixed columns the part number is trimmed: " #VP-Ciel" would be
        // saved at the start of its record.
        {"old part number written as the protocol's end", 2, 19,
         QStringList{QStringLiteral("#Poznamky"), QStringLiteral("#Diely"), QStringLiteral(" #VP-Ciel")} + koniec,
         VysledokOtvorenia::Chyba, chyba9},
        {"old parcel number written as the protocol's end", 3, 19,
         QStringList{QStringLiteral(" #VP-Ciel"), QStringLiteral("#Poznamky"), QStringLiteral("#PStav"),
                     QStringLiteral("#Diely")} + koniec,
         VysledokOtvorenia::Chyba, chyba9},
        {"legal-state record", 4, 45,
         QStringList{QStringLiteral("#Poznamky"), QStringLiteral("#PStav"), QStringLiteral("#Strany"),
                     QStringLiteral("#Diely")} + koniec,
         VysledokOtvorenia::Chyba, chyba9},
        {"GP item", 1, 45,
         QStringList{QStringLiteral("#Poznamky")} + koniec +
             QStringList{QStringLiteral("#Tabulka GP"), QStringLiteral("#Kody druhov pozemkov"),
                         QStringLiteral("#Tabulka GP koniec")},
         VysledokOtvorenia::NacitanyCiastocne, chyba_gp},
        {"ZPMZ line", 1, 45,
         QStringList{QStringLiteral("#Poznamky")} + koniec +
             QStringList{QStringLiteral("#Tabulka GP"), QStringLiteral("#Tabulka GP koniec"),
                         QStringLiteral("#Textová časť ZPMZ"), QStringLiteral("#StavbyXML"),
                         QStringLiteral("#Textová časť ZPMZ koniec")},
         VysledokOtvorenia::NacitanyCiastocne, chyba_gp},
        {"legend line", 5, 45,
         QStringList{QStringLiteral("#Poznamky"), QStringLiteral("#Diely")} + koniec +
             QStringList{QStringLiteral("#Kody druhov pozemkov"), vp, QStringLiteral("#Kody druhov pozemkov - koniec")},
         VysledokOtvorenia::NacitanyCiastocne, chyba_kodov},
        {"building entry", 5, 45,
         QStringList{QStringLiteral("#Poznamky"), QStringLiteral("#Diely")} + koniec +
             QStringList{QStringLiteral("#StavbyXML"), QStringLiteral("a"), QStringLiteral("#Kody druhov stavieb"),
                         QStringLiteral("#StavbyXML#")},
         VysledokOtvorenia::Chyba, chyba9},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazov);
        TestContext t;
        Priebeh priebeh;
        EXPECT_EQ(otvor_vykaz(subor(t, p.verzia < 20 ? QStringLiteral("#ZQ %1").arg(p.typ) : hlavicka(p.typ), p.telo),
                              t.ctx(), priebeh),
                  p.vysledok);
        EXPECT_EQ(texty(t), QStringList{p.sprava});
    }
}

TEST(StatementMarkers, UnclosedSectionsEndAtTheNextMarker) {
    TestContext t;
    const Statement& v = t.ctx().vykaz;
    const QStringList chvost = {QStringLiteral("#Tabulka GP"), QStringLiteral("a"), QStringLiteral("#Tabulka GP koniec")};
    // Parts without "#Parametre" end before the next marker, not at the last
    // line but one.
    ASSERT_TRUE(nacitaj_vykaz_zo_suboru(
        subor(t, hlavicka(2),
              QStringList{QStringLiteral("#Poznamky"), QStringLiteral("#Diely"), QStringLiteral("1|2|3|4|2|1|||")} +
                  chvost),
        t.ctx()))
        << texty(t).join(u' ').toStdString();
    EXPECT_EQ(v.diely.pocet(), 1);
    EXPECT_EQ(v.gp_tabulka[1], QStringLiteral("a"));
    // Notes of type 1 without "#Parametre" and "#Koniec" end there too.
    ASSERT_TRUE(nacitaj_vykaz_zo_suboru(
        subor(t, hlavicka(1), QStringList{QStringLiteral("#Poznamky"), QStringLiteral("n")} + chvost), t.ctx()));
    EXPECT_EQ(v.pozn_zoznam.pocet(), 1);
    EXPECT_EQ(v.gp_tabulka[1], QStringLiteral("a"));
}
