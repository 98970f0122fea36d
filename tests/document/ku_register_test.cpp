/*
 * Tests how the scrambled territory register file is loaded into the context's KuRegister, its
 * region blocks and listing ranges, the name lookup by record number, the search by the start of a
 * name and the split of a record into fields. The helpers build records whose fields all derive
 * from the record number. They scramble each record as its own line with the test context's
 * randomness and write the lines as setup.zqv in the test folder. Each file-based test writes that
 * file before calling nacitaj_register_ku, then reads ctx().ku, ctx().nastavenia and the collected
 * messages. maly_register instead fills a KuRegister in memory for the search and field tests,
 * which need no file.
 */
#include "document/ku_register.h"
#include "program/app_context.h"
#include "document/scrambler.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {
// Region blocks of a complete register.
const KuRozsah kBloky[9] = {{}, {1, 121}, {122, 460}, {461, 838}, {839, 1285}, {1286, 1690},
                            {1691, 2308}, {2309, 3031}, {3032, 3524}};

// Returns the first block whose upper end po reaches n, so a record's region agrees with kBloky: n
// = 460 gives 2 and n = 461 gives 3. Numbers past 3524 fall through to 8, which keeps the
// 3600-record registers of the overlong test in the last region.
int kraj_zaznamu(int n) {
    for (int k = 1; k <= 8; ++k)
        if (n <= kBloky[k].po) return k;
    return 8;
}

// Fields are joined by '*': 800000+n, the name, an empty field, the municipality, a district code
// made of the region digit and n%10 in two digits, the district, n*10 and an abbreviation. For n =
// 12 (region 1) this gives "800012*Územie 12**Obec 12*102*Okres 1*120*U12".
QString zaznam(int n) {
    return QStringLiteral("%1*Územie %2**Obec %2*%3%4*Okres %3*%5*U%2")
        .arg(800000 + n)
        .arg(n)
        .arg(kraj_zaznamu(n))
        .arg(n % 10, 2, 10, QChar(u'0'))
        .arg(n * 10);
}

// Each record is scrambled as its own line before the lines are written, so one bad line can be
// set next to good ones, as the incomplete-records test does.
void zapis_register(TestContext& t, const QStringList& zaznamy) {
    QStringList riadky;
    for (const QString& z : zaznamy) riadky << zasifruj_riadok(z, t.nahoda);
    subory::zapis_riadky(t.priecinok->cesta() + QStringLiteral("/setup.zqv"), riadky);
}

// Records 1 to pocet in order; a count of 0 gives an empty list.
QStringList vygeneruj(int pocet) {
    QStringList z;
    for (int n = 1; n <= pocet; ++n) z << zaznam(n);
    return z;
}

// Returns the number of the RuntimeError that vrat_nazov_ku throws, or 0 when it returns a name;
// the name itself is dropped.
int chyba_nazvu(AppContext& ctx, const QString& cislo) {
    try {
        vrat_nazov_ku(ctx, cislo);
    } catch (const rt::RuntimeError& e) {
        return e.cislo();
    }
    return 0;
}
}  // namespace

// The listing choice is shifted by one against the region number: choice 1 is the whole register,
// choices 2 to 9 are regions 1 to 8, and anything outside 1 to 9 gives an empty range.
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

    // Choice 9 is region 8, so nastav_rozsah_ku copies that region's block, 3032 to 3524, into the
    // settings.
    Settings& s = t.ctx().nastavenia;
    s.nast_ku_vypis = 9;
    nastav_rozsah_ku(t.ctx());
    EXPECT_EQ(s.ku_rozsah_od, 3032);
    EXPECT_EQ(s.ku_rozsah_do, 3524);
}

// The three district codes begin with 1, 1 and 3, so region 1 is records 1 to 2 and region 3 is
// record 3. Region 2 has no records, so its range is empty. Record 4 lies past the loaded count
// and its name lookup throws an index error.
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

// Covers four files in turn: no file, an empty file, exactly 3600 records, and 3601 records. The
// last throws an index error after the first 3600 are stored.
TEST(KuRegister, MissingEmptyAndOverlongFiles) {
    {
        TestContext t;
        // With no file the loader shows a single critical message and leaves the count at 0.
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
        // Writes a file with no lines, unlike the first block, which writes no file at all; an
        // empty file is loaded silently.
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
    // The upper-case file name is still read by the loader.
    subory::zapis_riadky(t.priecinok->cesta() + QStringLiteral("/SETUP.ZQV"), riadky);
    nacitaj_register_ku(t.ctx());
    const KuRegister& r = t.ctx().ku;
    EXPECT_EQ(r.ku_pocet, 4);
    EXPECT_EQ(t.spravy.texty(),
              QStringList{QStringLiteral("Register katastrálnych území obsahuje neúplné záznamy ( riadok 2, 3 ) !")});
    EXPECT_EQ(r.pole(2, 1), QStringLiteral("B"));
    EXPECT_EQ(r.pole(2, 5), QString());
    EXPECT_EQ(r.pole(4, 1), QStringLiteral("D"));
    // Record 2 has a name but no seventh field, so the lookup succeeds and leaves the working
    // number empty. Record 3, the unscrambled line, throws an index error.
    EXPECT_EQ(vrat_nazov_ku(t.ctx(), QStringLiteral("2")), QStringLiteral("B"));
    EXPECT_EQ(t.ctx().ku.ku_pracovne_cislo, QString());
    EXPECT_EQ(chyba_nazvu(t.ctx(), QStringLiteral("3")), rt::kChybaIndex);
}

// A leading number counts ("12abc" is 12), and a half rounds to the even neighbour ("12.5" gives
// 12, "13.5" gives 14). A found record also sets ku_pracovne_cislo from its seventh field, which
// is n*10 in the generated records.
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
    // "21" is one past the 20 loaded records, and "1e9" is refused even though a leading number
    // counts elsewhere.
    for (const char* zle : {"0", "abc", "21", "3600", "3601", "-1", "1e9"})
        EXPECT_EQ(chyba_nazvu(t.ctx(), QString::fromUtf8(zle)), rt::kChybaIndex) << zle;
}

// The shipped register: every territory of the public register, region by
// region, and the territory searches find them in any region.
TEST(KuRegister, ShippedRegister) {
    // dopln_data supplies the shipped data folder, so this test reads the register shipped with
    // the program.
    TestContext t;
    t.dopln_data();
    nacitaj_register_ku(t.ctx());
    const KuRegister& r = t.ctx().ku;
    EXPECT_EQ(r.ku_pocet, 3559);
    EXPECT_TRUE(t.spravy.spravy().empty());
    const int pocty[9] = {0, 121, 347, 378, 451, 409, 621, 727, 505};
    int od = 1;
    // The blocks lie end to end in region order; od carries each block's start, so region 1 is 1
    // to 121 and region 2 is 122 to 468.
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(r.blok_kraja(k), (KuRozsah{od, od + pocty[k] - 1})) << k;
        od += pocty[k];
    }
    Settings& s = t.ctx().nastavenia;
    // Choice 6 selects region 5, whose block begins at 1 + 121 + 347 + 378 + 451 = 1298 and ends
    // at 1298 + 409 - 1 = 1706.
    s.nast_ku_vypis = 6;  // Žilinský kraj
    nastav_rozsah_ku(t.ctx());
    EXPECT_EQ(s.ku_rozsah_od, 1298);
    EXPECT_EQ(s.ku_rozsah_do, 1706);

    const KuRozsah vsetko = r.rozsah_vypisu(1);
    const struct {
        const char* nazov;
        const char* obec;
        const char* okres;
        const char* kraj;
    } pripady[] = {
        {"Nitra", "Nitra", "Nitra", "Nitriansky"},
        {"Žilina", "Žilina", "Žilina", "Žilinský"},
        {"Staré Mesto", "Bratislava-Staré Mesto", "Bratislava I", "Bratislavský"},
        {"Zlaté Moravce", "Zlaté Moravce", "Zlaté Moravce", "Nitriansky"},
        {"Huštáky", "Košice-Staré Mesto", "Košice I", "Košický"},
    };
    // Each name must come first among the whole-register matches for its own start. It must also
    // be found again in the block of the region named by the first digit of its district code.
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazov);
        const QString nazov = QString::fromUtf8(p.nazov);
        const auto n = hladaj_ku_podla_zaciatku(r, nazov, vsetko, false);
        ASSERT_FALSE(n.empty());
        EXPECT_EQ(n[0].nazov, nazov);
        const UdajeKu u = udaje_ku(r, n[0].zaznam);
        EXPECT_EQ(u.obec, QString::fromUtf8(p.obec));
        EXPECT_EQ(u.okres, QString::fromUtf8(p.okres));
        EXPECT_EQ(u.kraj, QString::fromUtf8(p.kraj));
        EXPECT_EQ(u.cislo.size(), 6);
        // Found in its own region's block too.
        const int kraj = u.kod_okresu.left(1).toInt();
        EXPECT_FALSE(hladaj_ku_podla_zaciatku(r, nazov, r.blok_kraja(kraj), false).empty());
    }
}

namespace {
// A small register: two territories of region 1 (one with and one without an
// accent after the first letter), names of region 4 sharing their start in
// both cases, a name shorter than the keys, an empty record and a district
// code that names no region.
KuRegister maly_register() {
    KuRegister r;
    const QStringList z = {
        QStringLiteral("801*Záhorská Bystrica**Bratislava*103*Bratislava IV*11*ZB"),
        QStringLiteral("802*Zohor**Zohor*106*Malacky*12*ZO"),
        QStringLiteral("803*nitrianske Hrnčiarovce**Nitra*403*Nitra*13*NH"),
        QStringLiteral("804*Nitra**Nitra*403*Nitra*14*NI"),
        QStringLiteral("805*Žilina**Žilina*511*Žilina*15*ZA"),
        QStringLiteral("806*Ni**Ni*X06*Nikde*16*N"),
        QString(),
        QStringLiteral("808*Nitrianska Blatnica**Nitrianska Blatnica*406*Topoľčany*18*NB"),
    };
    // Index 0 stays unused so that the records take numbers 1 to 8, as the loader numbers them.
    // The empty record 7 still counts in ku_pocet.
    for (int i = 0; i < z.size(); ++i) r.ku_register[static_cast<size_t>(i + 1)] = z[i];
    r.ku_pocet = static_cast<int>(z.size());
    return r;
}

std::vector<int> zaznamy(const std::vector<NajdeneKu>& n) {
    std::vector<int> v;
    for (const auto& k : n) v.push_back(k.zaznam);
    return v;
}
}  // namespace

TEST(KuRegister, SearchByTheStartOfTheName) {
    const KuRegister r = maly_register();
    const KuRozsah vsetko{1, 8};
    struct Pripad {
        const char* kluc;
        bool bez_diakritiky;
        KuRozsah rozsah;
        std::vector<int> najdene;
    };
    // The range {7, 20} starts at the empty record 7 and runs past the eight loaded ones, so only
    // record 8 can match.
    const Pripad pripady[] = {
        // Upper and lower case alike, sorted by name without regard to case.
        {"nitra", false, vsetko, {4}},
        {"NITRA", false, vsetko, {4}},
        {"nit", false, vsetko, {4, 8, 3}},
        // A name shorter than the key is not found; the whole name is.
        {"ni", false, vsetko, {6, 4, 8, 3}},
        {"nitrax", false, vsetko, {}},
        // Accented and plain letters: apart unless diacritics are ignored;
        // Ž sorts after Z in the code page.
        {"z", false, vsetko, {2, 1}},
        {"z", true, vsetko, {2, 1, 5}},
        {"ž", false, vsetko, {5}},
        {"Ž", true, vsetko, {2, 1, 5}},
        {"zah", false, vsetko, {}},
        {"ZAH", true, vsetko, {1}},
        // One region's records only; records past the loaded ones are skipped.
        {"z", true, r.blok_kraja(1), {2, 1}},
        {"nitrianska", false, {7, 20}, {8}},
        {"a", false, KuRozsah{}, {}},
    };
    for (const auto& p : pripady) {
        const auto n = hladaj_ku_podla_zaciatku(r, QString::fromUtf8(p.kluc), p.rozsah, p.bez_diakritiky);
        EXPECT_EQ(zaznamy(n), p.najdene) << p.kluc << " " << p.bez_diakritiky;
    }
    // Each result carries the name as stored, with its original case, together with its record
    // number.
    EXPECT_EQ(hladaj_ku_podla_zaciatku(r, QStringLiteral("ZO"), vsetko, false),
              (std::vector<NajdeneKu>{{QStringLiteral("Zohor"), 2}}));
}

TEST(KuRegister, SearchReportsProgressAtEveryThirtiethRecord) {
    TestContext t;
    zapis_register(t, vygeneruj(3524));
    nacitaj_register_ku(t.ctx());
    std::vector<int> pokrok;
    // The callback receives the number of every thirtieth record scanned within the range. Over 1
    // to 3524 that is 30, 60, up to 3510, which makes 117 calls.
    const auto n = hladaj_ku_podla_zaciatku(t.ctx().ku, QStringLiteral("územie 352"), {1, 3524}, false,
                                            [&](int i) { pokrok.push_back(i); });
    ASSERT_EQ(pokrok.size(), 117u);
    EXPECT_EQ(pokrok.front(), 30);
    EXPECT_EQ(pokrok.back(), 3510);
    // "Územie 352" and "Územie 3520" .. "Územie 3524", by name.
    EXPECT_EQ(zaznamy(n), (std::vector<int>{352, 3520, 3521, 3522, 3523, 3524}));

    pokrok.clear();
    // Counting starts at the range's own first record, so the first call comes at 3032 + 29 =
    // 3061. Sixteen calls fit, since a seventeenth would fall at 3541, past 3524.
    hladaj_ku_podla_zaciatku(t.ctx().ku, QStringLiteral("x"), {3032, 3524}, false,
                             [&](int i) { pokrok.push_back(i); });
    ASSERT_EQ(pokrok.size(), 16u);
    EXPECT_EQ(pokrok.front(), 3061);
}

// udaje_ku takes the number, name, municipality, district code, district and abbreviation from
// fields 1, 2, 4, 5, 6 and 8. The region name comes from the district code's first digit.
TEST(KuRegister, FieldsOfATakenTerritory) {
    const KuRegister r = maly_register();
    const UdajeKu u = udaje_ku(r, 4);
    EXPECT_EQ(u.cislo, QStringLiteral("804"));
    EXPECT_EQ(u.nazov, QStringLiteral("Nitra"));
    EXPECT_EQ(u.obec, QStringLiteral("Nitra"));
    EXPECT_EQ(u.kod_okresu, QStringLiteral("403"));
    EXPECT_EQ(u.okres, QStringLiteral("Nitra"));
    EXPECT_EQ(u.skratka, QStringLiteral("NI"));
    EXPECT_EQ(u.kraj, QStringLiteral("Nitriansky"));
    EXPECT_EQ(udaje_ku(r, 5).kraj, QStringLiteral("Žilinský"));
    // No region for a code that does not begin with 1 to 8; nothing at all
    // from an empty record or one beyond the register.
    EXPECT_EQ(udaje_ku(r, 6).kraj, QString());
    EXPECT_EQ(udaje_ku(r, 6).nazov, QStringLiteral("Ni"));
    for (int n : {7, 9, 0, -1}) {
        const UdajeKu p = udaje_ku(r, n);
        EXPECT_TRUE(p.nazov.isEmpty() && p.obec.isEmpty() && p.kraj.isEmpty() && p.skratka.isEmpty()) << n;
    }
}
