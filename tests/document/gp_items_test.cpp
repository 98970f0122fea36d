// The packed north arrows and scale caption of the GP/ZPMZ items, their
// unpacking by table, the repair of positions off the sheet, the setter of an
// item, the records after opening a file, and the refusal of marker texts.

#include "document/gp_items.h"
#include "zq_pomocky.h"

#include <QLocale>

using namespace zq_test;

// Records in failure messages as their fields.
void PrintTo(const Severka& s, std::ostream* os) {
    *os << "{" << s.tlac << ", " << s.uhol << ", " << s.x << ", " << s.y << "}";
}
void PrintTo(const MierkaZpmz& m, std::ostream* os) {
    *os << "{\"" << m.mierka.toStdString() << "\", " << m.x << ", " << m.y << ", " << m.tlac << "}";
}

namespace {

// A locale with a decimal comma for the length of a test.
struct CiarkovaLokalita {
    CiarkovaLokalita() { QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia)); }
    ~CiarkovaLokalita() { QLocale::setDefault(QLocale::c()); }
};

}  // namespace

TEST(GpItems, PackedNumbersHaveTheirBlankAndADecimalPointWhateverTheLocale) {
    CiarkovaLokalita ciarka;
    const struct {
        Severka s;
        const char* text;
    } sipky[] = {
        {{1, 200, 160, 2150}, " 1; 200; 160; 2150;;"},
        {{0, 150.5, 300, 400}, " 0; 150.5; 300; 400;;"},
        {{1, 250, -5, 30}, " 1; 250;-5; 30;;"},
    };
    for (const auto& p : sipky) EXPECT_EQ(zbal_severku(p.s), p.text);
    EXPECT_EQ(zbal_severku({1, 200, 160, 2150}).size(), 20);
    EXPECT_EQ(zbal_mierku({0, 2150, 1470, QStringLiteral("500")}), "500; 2150; 1470; 0;;");
    EXPECT_EQ(zbal_mierku({1, -3, 1470, QStringLiteral(" 1 : 200")}), " 1 : 200;-3; 1470; 1;;");
}

TEST(GpItems, UnpackingByTableWithDefaultsAndConversions) {
    // GP: fewer than six parts give the defaults; a part without a usable
    // number reads 0 (flag "x", y past 16 bits), a leading number counts
    // ("2a"), halves round to even (3.5).
    const struct {
        const char* polozka;
        Severka ocakavana;
    } gp[] = {
        {"1;50;300;400", {0, 200, 160, 2150}},
        {"", {0, 200, 160, 2150}},
        {"0;200;160;2150;;", {0, 200, 160, 2150}},
        {" 1; 150.5; 300; 400;;", {1, 150.5, 300, 400}},
        {"x; 2a; 3.5; 99999;;", {0, 2, 4, 0}},
        {" 1; 250;-5; 30;;;;", {1, 250, -5, 30}},
    };
    for (const auto& p : gp) {
        SCOPED_TRACE(p.polozka);
        EXPECT_EQ(rozbal_severku_gp(QString::fromUtf8(p.polozka)), p.ocakavana);
    }

    // ZPMZ: a part that does not convert as a whole keeps the field as it was.
    const Severka predtym{1, 77, 500, 600};
    const struct {
        const char* polozka;
        Severka ocakavana;
    } zpmz[] = {
        {"", {0, 399, 2150, 1250}},
        {"1;50;300;400", {0, 399, 2150, 1250}},
        {" 1; 250;-5; 30;;", {1, 250, -5, 30}},
        {"0;200;2150;1250;;", {0, 200, 2150, 1250}},
        {"x; 2a; 3.5; 99999;;", {1, 77, 4, 600}},
    };
    for (const auto& p : zpmz) {
        SCOPED_TRACE(p.polozka);
        EXPECT_EQ(rozbal_severku_zpmz(QString::fromUtf8(p.polozka), predtym), p.ocakavana);
    }

    const MierkaZpmz mierka_predtym{1, 900, 800, QStringLiteral("2000")};
    const struct {
        const char* polozka;
        MierkaZpmz ocakavana;
    } mierky[] = {
        {"", {0, 2200, 1470, QStringLiteral("500")}},
        {"500; 2150; 1470; 0;;", {0, 2150, 1470, QStringLiteral("500")}},
        {"500;2150;1470;0;;", {0, 2150, 1470, QStringLiteral("500")}},
        {"1000;x;;1;;", {1, 900, 800, QStringLiteral("1000")}},
    };
    for (const auto& p : mierky) {
        SCOPED_TRACE(p.polozka);
        EXPECT_EQ(rozbal_mierku_zpmz(QString::fromUtf8(p.polozka), mierka_predtym), p.ocakavana);
    }
}

TEST(GpItems, TheZpmzStoreMovesPositionsOffTheSheetBack) {
    const struct {
        Severka s;
        Severka ocakavana;
    } sipky[] = {
        {{1, 250, -5, 30}, {1, 250, 2150, 1250}},
        {{0, 10, 99, 3000}, {0, 10, 2150, 1250}},
        {{1, 10, 100, 100}, {1, 10, 100, 100}},
    };
    for (const auto& p : sipky) EXPECT_EQ(oprav_polohu(p.s), p.ocakavana);
    EXPECT_EQ(oprav_polohu(MierkaZpmz{1, 2500, 0, QStringLiteral("500")}),
              (MierkaZpmz{1, 2150, 1400, QStringLiteral("500")}));
    EXPECT_EQ(oprav_polohu(MierkaZpmz{0, 100, 100, QStringLiteral("500")}),
              (MierkaZpmz{0, 100, 100, QStringLiteral("500")}));

    // The store repairs both records, then packs them into items 59 and 60.
    Statement v;
    v.gp_tabulka[gp_zpmz_severka_text] = QStringLiteral(" 1; 250;-5; 30;;");
    v.gp_tabulka[gp_zpmz_mierka_text] = QStringLiteral("500; 2500; 0; 1;;");
    rozbal_zaznamy_zpmz(v);
    uloz_zaznamy_zpmz_s_opravou(v);
    EXPECT_EQ(v.gp_tabulka[gp_zpmz_severka_text], " 1; 250; 2150; 1250;;");
    EXPECT_EQ(v.gp_tabulka[gp_zpmz_mierka_text], "500; 2150; 1400; 1;;");
    EXPECT_TRUE(v.vykaz_zmeneny);
}

TEST(GpItems, TheSetterRaisesTheChangedFlagOnlyForANewText) {
    Statement v;
    v.gp_tabulka[gp_obec] = QStringLiteral("Nitra");
    EXPECT_FALSE(nastav_polozku(v, gp_obec, QStringLiteral("Nitra")));
    EXPECT_FALSE(v.vykaz_zmeneny);
    EXPECT_TRUE(nastav_polozku(v, gp_obec, QStringLiteral("Nitra ")));
    EXPECT_TRUE(v.vykaz_zmeneny);

    // A record stored unchanged leaves the flag; dragging the GP arrow to a
    // new place raises it and packs the item.
    v.vykaz_zmeneny = false;
    uloz_severku_gp(v, kSeverkaGpNova);
    v.vykaz_zmeneny = false;
    uloz_severku_gp(v, kSeverkaGpNova);
    EXPECT_FALSE(v.vykaz_zmeneny);
    uloz_severku_gp(v, Severka{0, 200, 170, 2100});
    EXPECT_TRUE(v.vykaz_zmeneny);
    EXPECT_EQ(v.gp_tabulka[gp_severka_text], " 0; 200; 170; 2100;;");
    EXPECT_EQ(v.gp_severka, (Severka{0, 200, 170, 2100}));

    for (int zla : {0, 66}) {
        try {
            nastav_polozku(v, zla, QString());
            ADD_FAILURE() << zla;
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.cislo(), rt::kChybaIndex);
        }
    }
}

TEST(GpItems, OpeningAFileUnpacksTheThreeRecords) {
    TestContext t;
    Statement& v = t.ctx().vykaz;
    // Records left over from the statement before.
    v.gp_severka = Severka{0, 1, 2, 3};
    v.gp_severka_zpmz = Severka{1, 2, 3, 4};
    v.gp_mierka_zpmz = MierkaZpmz{1, 5, 6, QStringLiteral("1000")};

    QStringList gp{QStringLiteral("#Tabulka GP")};
    for (int i = 1; i <= 60; ++i) gp << QString();
    gp[gp_severka_text] = QStringLiteral(" 1; 150; 300; 400;;");
    gp[gp_zpmz_mierka_text] = QStringLiteral("200; 900; 800; 1;;");
    gp << QStringLiteral("#Tabulka GP koniec");
    const QStringList telo = QStringList{QStringLiteral("1|12/1|120|orná pôda|1|12/1|120|orná pôda|1|||||||||||||"),
                                         QStringLiteral("#Poznamky"), QStringLiteral("#Parametre"),
                                         QStringLiteral(" 0 "), QStringLiteral(" 0 "), QStringLiteral(" 0 "),
                                         QStringLiteral(" 2 "), QStringLiteral(" 0 "), QStringLiteral(" 0 "),
                                         QStringLiteral("#Koniec")} +
                             gp;
    ASSERT_TRUE(nacitaj_vykaz_zo_suboru(subor(t, hlavicka(1), telo), t.ctx()));
    EXPECT_EQ(v.gp_severka, (Severka{1, 150, 300, 400}));
    // Item 59 is empty: the ZPMZ defaults.
    EXPECT_EQ(v.gp_severka_zpmz, (Severka{0, 399, 2150, 1250}));
    EXPECT_EQ(v.gp_mierka_zpmz, (MierkaZpmz{1, 900, 800, QStringLiteral("200")}));
    EXPECT_FALSE(v.vykaz_zmeneny);
}

TEST(GpItems, MarkerTextsAreRefusedAtEntry) {
    const struct {
        const char* text;
        bool odmietnuty;
    } pripady[] = {
        {"#Textová časť ZPMZ koniec", true},
        {"#VP-Start", true},
        {"#VP-Ciel a niečo", true},
        {"Nitra", false},
        {"#Tabulka GP koniec.", false},
        {"", false},
        // A line of a multi-line text counts by itself.
        {"prvý riadok\r\n#Tabulka GP koniec\r\ntretí", true},
        {"prvý riadok\n#Strany", true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        TestContext t;
        EXPECT_EQ(odmietni_znacku(t.ctx(), QString::fromUtf8(p.text)), p.odmietnuty);
        if (p.odmietnuty) {
            ASSERT_EQ(t.spravy.spravy().size(), 1u);
            EXPECT_EQ(t.spravy.spravy()[0], (Sprava{QStringLiteral("Text nemôže byť značkou súboru výkazu výmer !"),
                                                    QStringLiteral("Tarvix"), Tlacidla::OK, Ikona::Vykricnik}));
        } else {
            EXPECT_TRUE(t.spravy.spravy().empty());
        }
    }
}
