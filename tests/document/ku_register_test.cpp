#include "document/ku_register.h"
#include "program/app_context.h"
#include "document/scrambler.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "support/test_context.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// Region blocks of a complete register.
const KuRozsah kBloky[9] = {{}, {1, 121}, {122, 460}, {461, 838}, {839, 1285}, {1286, 1690},
                            {1691, 2308}, {2309, 3031}, {3032, 3524}};

int kraj_zaznamu(int n) {
    for (int k = 1; k <= 8; ++k)
        if (n <= kBloky[k].po) return k;
    return 8;
}

QString zaznam(int n) {
    return QStringLiteral("%1*Územie %2**Obec %2*%3%4*Okres %3*%5*U%2")
        .arg(800000 + n)
        .arg(n)
        .arg(kraj_zaznamu(n))
        .arg(n % 10, 2, 10, QChar(u'0'))
        .arg(n * 10);
}

void zapis_register(TestContext& t, const QStringList& zaznamy) {
    QStringList riadky;
    for (const QString& z : zaznamy) riadky << zasifruj_riadok(z, t.nahoda);
    subory::zapis_riadky(t.priecinok->cesta() + QStringLiteral("/setup.zqv"), riadky);
}

QStringList vygeneruj(int pocet) {
    QStringList z;
    for (int n = 1; n <= pocet; ++n) z << zaznam(n);
    return z;
}

int chyba_nazvu(AppContext& ctx, const QString& cislo) {
    try {
        vrat_nazov_ku(ctx, cislo);
    } catch (const rt::RuntimeError& e) {
        return e.cislo();
    }
    return 0;
}
}  // namespace

TEST(KuRegister, CompleteRegisterGivesTheRegionBlocks) {
    TestContext t;
    zapis_register(t, vygeneruj(3524));
    nacitaj_register_ku(t.ctx());
    const KuRegister& r = t.ctx().ku;
    EXPECT_EQ(r.ku_pocet, 3524);
    EXPECT_TRUE(t.spravy.spravy().empty());
    EXPECT_EQ(r.ku_register[1], zaznam(1));
    EXPECT_EQ(r.pole(3524, 1), QStringLiteral("Územie 3524"));
    EXPECT_EQ(r.ku_kraje[6], QStringLiteral("Banskobystrický"));
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(r.blok_kraja(k), kBloky[k]) << k;
        EXPECT_EQ(r.rozsah_vypisu(k + 1), kBloky[k]) << k;
    }
    EXPECT_EQ(r.rozsah_vypisu(1), (KuRozsah{1, 3524}));
    for (const int zly : {0, 10, -1}) EXPECT_EQ(r.rozsah_vypisu(zly), KuRozsah{}) << zly;

    Settings& s = t.ctx().nastavenia;
    s.nast_ku_vypis = 9;
    nastav_rozsah_ku(t.ctx());
    EXPECT_EQ(s.ku_rozsah_od, 3032);
    EXPECT_EQ(s.ku_rozsah_do, 3524);
}

TEST(KuRegister, ShortRegisterScansOnlyItsRecords) {
    TestContext t;
    zapis_register(t, {QStringLiteral("1*A**O*101*X*1*a"), QStringLiteral("2*B**O*102*X*2*b"),
                       QStringLiteral("3*C**O*301*Y*3*c")});
    nacitaj_register_ku(t.ctx());
    const KuRegister& r = t.ctx().ku;
    EXPECT_EQ(r.rozsah_vypisu(1), (KuRozsah{1, 3}));
    EXPECT_EQ(r.rozsah_vypisu(2), (KuRozsah{1, 2}));
    EXPECT_EQ(r.rozsah_vypisu(3), KuRozsah{});
    EXPECT_EQ(r.rozsah_vypisu(4), (KuRozsah{3, 3}));
    EXPECT_EQ(chyba_nazvu(t.ctx(), QStringLiteral("4")), rt::kChybaIndex);
}

TEST(KuRegister, MissingEmptyAndOverlongFiles) {
    {
        TestContext t;
        nacitaj_register_ku(t.ctx());
        EXPECT_EQ(t.ctx().ku.ku_pocet, 0);
        ASSERT_EQ(t.spravy.spravy().size(), 1u);
        const Sprava& m = t.spravy.spravy()[0];
        EXPECT_EQ(m.text, QStringLiteral("Nebola nájdená databáza registra katastrálnych území !"));
        EXPECT_EQ(m.ikona, Ikona::Kriticka);
        EXPECT_EQ(m.titulok, kTitulokSprava);
        EXPECT_EQ(t.ctx().ku.rozsah_vypisu(1), KuRozsah{});
    }
    {
        TestContext t;
        zapis_register(t, {});
        nacitaj_register_ku(t.ctx());
        EXPECT_EQ(t.ctx().ku.ku_pocet, 0);
        EXPECT_TRUE(t.spravy.spravy().empty());
    }
    {
        TestContext t;
        zapis_register(t, vygeneruj(3600));
        nacitaj_register_ku(t.ctx());
        EXPECT_EQ(t.ctx().ku.ku_pocet, 3600);
        EXPECT_EQ(t.ctx().ku.ku_register[3600], zaznam(3600));
    }
    {
        TestContext t;
        zapis_register(t, vygeneruj(3601));
        int cislo = 0;
        try {
            nacitaj_register_ku(t.ctx());
        } catch (const rt::RuntimeError& e) {
            cislo = e.cislo();
        }
        EXPECT_EQ(cislo, rt::kChybaIndex);
        EXPECT_EQ(t.ctx().ku.ku_pocet, 3600);
    }
}

TEST(KuRegister, IncompleteRecordsAreReportedAndKeptInPlace) {
    TestContext t;
    QStringList riadky = {zasifruj_riadok(QStringLiteral("1*A**O*101*X*7*a"), t.nahoda),
                          zasifruj_riadok(QStringLiteral("2*B*"), t.nahoda), QStringLiteral("nie je šifrované"),
                          zasifruj_riadok(QStringLiteral("4*D**O*101*X*9*d"), t.nahoda)};
    subory::zapis_riadky(t.priecinok->cesta() + QStringLiteral("/SETUP.ZQV"), riadky);
    nacitaj_register_ku(t.ctx());
    const KuRegister& r = t.ctx().ku;
    EXPECT_EQ(r.ku_pocet, 4);
    EXPECT_EQ(t.spravy.texty(),
              QStringList{QStringLiteral("Register katastrálnych území obsahuje neúplné záznamy ( riadok 2, 3 ) !")});
    EXPECT_EQ(r.pole(2, 1), QStringLiteral("B"));
    EXPECT_EQ(r.pole(2, 5), QString());
    EXPECT_EQ(r.pole(4, 1), QStringLiteral("D"));
    EXPECT_EQ(vrat_nazov_ku(t.ctx(), QStringLiteral("2")), QStringLiteral("B"));
    EXPECT_EQ(t.ctx().ku.ku_pracovne_cislo, QString());
    EXPECT_EQ(chyba_nazvu(t.ctx(), QStringLiteral("3")), rt::kChybaIndex);
}

TEST(KuRegister, TerritoryNameByRecordNumber) {
    TestContext t;
    zapis_register(t, vygeneruj(20));
    nacitaj_register_ku(t.ctx());
    const struct {
        const char* cislo;
        int zaznam;
    } pripady[] = {{"12", 12}, {"12abc", 12}, {"12.5", 12}, {"13.5", 14}, {" 7", 7}, {"1", 1}};
    for (const auto& p : pripady) {
        EXPECT_EQ(vrat_nazov_ku(t.ctx(), QString::fromUtf8(p.cislo)), QStringLiteral("Územie %1").arg(p.zaznam))
            << p.cislo;
        EXPECT_EQ(t.ctx().ku.ku_pracovne_cislo, QString::number(p.zaznam * 10)) << p.cislo;
    }
    for (const char* zle : {"0", "abc", "21", "3600", "3601", "-1", "1e9"})
        EXPECT_EQ(chyba_nazvu(t.ctx(), QString::fromUtf8(zle)), rt::kChybaIndex) << zle;
}

TEST(KuRegister, ShippedRegisterMatchesItsSource) {
    TestContext t;
    t.dopln_data();
    nacitaj_register_ku(t.ctx());
    QFile zdroj(QStringLiteral(TARVIX_DATA_DIR "/../tools/register/ku_register.txt"));
    ASSERT_TRUE(zdroj.open(QIODevice::ReadOnly));
    QStringList ocakavane;
    for (const QString& r : QString::fromUtf8(zdroj.readAll()).split(u'\n'))
        if (!r.isEmpty() && !r.startsWith(u'#')) ocakavane << r;
    ASSERT_EQ(t.ctx().ku.ku_pocet, ocakavane.size());
    EXPECT_TRUE(t.spravy.spravy().empty());
    for (int n = 1; n <= t.ctx().ku.ku_pocet; ++n) EXPECT_EQ(t.ctx().ku.ku_register[n], ocakavane[n - 1]);
}
