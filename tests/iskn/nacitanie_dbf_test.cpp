/*
 * Tests the loading of a territory's ISKN tables from a folder into the eight hidden tables of an
 * IsknData store, along with the helpers datum_suboru and vyber_adresara. Uzemie writes table
 * files into a temporary folder, and predosly_stav fills a store with marked rows and set flags so
 * a test can see what a load replaced. Zaznamnik turns the load's callbacks into a string of table
 * results and pauses. Each test then calls Nacitaj_dbf and checks the messages, the per-table
 * results, the flags and the cells.
 */
#include "iskn/fpt_subor.h"
#include "iskn/nacitanie_dbf.h"
#include "platform/dialogs.h"
#include "platform/messages.h"
#include "support/iskn_tabulky.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace iskn_test;

namespace {

const QString kKu = QStringLiteral("801234");

IsknDbf tabulka_predpony(const QString& predpona) {
    // The list order is the load order stated further down (Pa, Ep, Cs, Bp, Vl, Uz, Pk, Pv), so an
    // index in it converts straight to IsknDbf.
    static const QStringList p = {"Pa", "Ep", "Cs", "Bp", "Vl", "Uz", "Pk", "Pv"};
    return static_cast<IsknDbf>(p.indexOf(predpona));
}

// The fields given, then numeric fields X<n> up to as many as the views read
// of the table.
std::vector<DbfPole> doplnene(std::vector<DbfPole> polia, IsknDbf t) {
    // With zero fields, every field the views read is missing, so the last listed index plus one
    // is the field count they need. The test on fields the views read confirms that
    // chybajuce_polia with this count is empty.
    const int potrebnych = chybajuce_polia(t, 0).back() + 1;
    // Padding starts after the fields given, which stay first. For example, three given fields and
    // ten needed add X3 to X9.
    for (int i = static_cast<int>(polia.size()); i < potrebnych; ++i) polia.push_back({"X" + QByteArray::number(i), 'N', 4});
    return polia;
}

// A folder of ISKN tables. Every table has its key field, then a field named
// after its prefix (so row 0 tells which file a hidden table came from) and a
// text; Pk has the territory number and name, Pv a memo.
struct Uzemie {
    // The folder and its files are removed when the Uzemie goes out of scope, so each test or case
    // starts empty.
    QTemporaryDir dir;
    QString cesta(const QString& meno) const { return dir.filePath(meno); }

    static QByteArray kluc(const QString& predpona) {
        static const QMap<QString, QByteArray> k = {{"Pa", "CPA"}, {"Ep", "CPA"}, {"Cs", "CPA"}, {"Bp", "CLV"},
                                                    {"Vl", "VLA"}, {"Uz", "UZI"}, {"Pk", "NPK"}, {"Pv", "CLV"}};
        // The prefix field, not the key field, tells tables apart, since Pa, Ep and Cs share CPA
        // and Bp and Pv share CLV.
        return k.value(predpona);
    }

    // A table of `pocet` records whose keys run down from `pocet` to 1; the
    // file's name begins with the prefix in any case.
    void tabulka(const QString& meno, int pocet) {
        // The prefix is rebuilt from the file name, so "pa801234.dbf" and "VL801234.DBF" both give
        // "Pa" and "Vl" for the key and field names.
        const QString predpona = meno.left(1).toUpper() + meno.mid(1, 1).toLower();
        std::vector<DbfZaznam> z;
        // Each record holds the key, a 1 in the prefix field and a text. The keys are written in
        // descending order, so rows found in ascending order show that the load sorts them.
        for (int i = pocet; i >= 1; --i) z.push_back({{QByteArray::number(i), "1", "\x8Eilina " + QByteArray::number(i)}});
        zapis_dbf(cesta(meno),
                  doplnene({{kluc(predpona), 'N', 12}, {(predpona.toUpper() + "_X").toLatin1(), 'N', 3}, {"NAZOV", 'C', 30}},
                           tabulka_predpony(predpona)),
                  z);
    }

    // Territories of origin 1 to `pocet`.
    void pk(const QString& meno, int pocet) {
        std::vector<DbfZaznam> z;
        for (int i = pocet; i >= 1; --i)
            z.push_back({{QByteArray::number(i), QByteArray::number(800000 + i), "Obec " + QByteArray::number(i)}});
        zapis_dbf(cesta(meno), {{"NPK", 'N', 3}, {"KU", 'N', 6}, {"NAZOV", 'C', 30}}, z);
    }

    // Legal relations with memos; gives the memo file's bytes.
    QByteArray pv(const QString& meno, const QString& meno_fpt, const QList<QByteArray>& memo) {
        FptZapisovac fpt;
        std::vector<DbfZaznam> z;
        for (int i = 0; i < memo.size(); ++i)
            z.push_back({{QByteArray::number(memo.size() - i), "1", FptZapisovac::pole(fpt.pridaj(memo[i]))}});
        zapis_dbf(cesta(meno), doplnene({{"CLV", 'N', 6}, {"PV_X", 'N', 3}, {"TEXT", 'M', 10}}, IsknDbf::Pv), z);
        fpt.zapis(cesta(meno_fpt));
        // Returning the memo bytes lets a test cut the written file relative to its full size.
        return fpt.data();
    }

    void vsetky() {
        // The six tables sharing one layout get three records each, while Pk and Pv get their own
        // field layouts.
        for (const char* p : {"Pa", "Ep", "Cs", "Bp", "Vl", "Uz"}) tabulka(p + kKu + ".dbf", 3);
        pk("Pk" + kKu + ".dbf", 3);
        pv("Pv" + kKu + ".dbf", "Pv" + kKu + ".fpt", {"prv\xFD\r\ndruh\xFD riadok", "jeden"});
    }
};

// What the load reported, in order: tables by their state, pauses as "|".
struct Zaznamnik {
    QStringList udalosti;
    IsknUdalostiNacitania udalosti_nacitania() {
        // Only Nacitana is written as "+"; every other state, whether missing, failed or not
        // reached, is written as "-".
        return {[this](IsknDbf t, const VysledokTabulky& v) {
                    static const char* mena[] = {"Pa", "Ep", "Cs", "Bp", "Vl", "Uz", "Pk", "Pv"};
                    udalosti << QString::fromLatin1(mena[static_cast<int>(t)]) +
                                    (v.stav == StavTabulky::Nacitana ? "+" : "-");
                },
                [this] { udalosti << QStringLiteral("|"); }};
    }
};

// A store with rows and flags of an earlier load, to see what a load keeps.
IsknData predosly_stav() {
    // Hidden tables 1 to 8 get three rows, one column and "stary n" in cell (0,0). All eight flags
    // are set, so any cell or flag that differs afterwards was written by the load.
    IsknData d;
    for (int n = 1; n <= 8; ++n) {
        d.tabulka(n).setRows(3);
        d.tabulka(n).setCols(1);
        d.tabulka(n).setTextMatrix(0, 0, QStringLiteral("stary %1").arg(n));
    }
    for (bool* f : {&d.nacitane_pa, &d.nacitane_ep, &d.nacitane_cs, &d.nacitane_bp, &d.nacitane_vl, &d.nacitane_uz,
                    &d.nacitane_pk, &d.nacitane_pv})
        *f = true;
    return d;
}

// The flags come in load order, matching the order of the events and of tabulka_predpony.
std::array<bool, 8> priznaky(const IsknData& d) {
    return {d.nacitane_pa, d.nacitane_ep, d.nacitane_cs, d.nacitane_bp,
            d.nacitane_vl, d.nacitane_uz, d.nacitane_pk, d.nacitane_pv};
}

}  // namespace

TEST(NacitajDbf, TerritoryNumberMustBeDigits) {
    Uzemie u;
    u.vsetky();
    // The cases are an empty value, a value with a letter and a value with a leading space. None
    // of them may reach the folder.
    for (const QString& cislo : {QString(), QStringLiteral("80a1"), QStringLiteral(" 801234")}) {
        ScriptedMessageService spravy;
        IsknData d = predosly_stav();
        Zaznamnik z;
        const VysledokNacitania v = Nacitaj_dbf(u.dir.path(), cislo, d, spravy, z.udalosti_nacitania());
        ASSERT_EQ(spravy.spravy().size(), 1u) << cislo.toStdString();
        EXPECT_EQ(spravy.spravy()[0],
                  (Sprava{QStringLiteral("Vyberte katastrálne územie !!"), kTitulokSprava, Tlacidla::OK, Ikona::Kriticka}));
        EXPECT_FALSE(v.zaverecne_kroky);
        // No events means the load stopped before any table was tried, and the store still equals
        // predosly_stav.
        EXPECT_TRUE(z.udalosti.isEmpty());
        EXPECT_EQ(d.HFG1.TextMatrix(0, 0), QStringLiteral("stary 1"));
        EXPECT_EQ(priznaky(d), priznaky(predosly_stav()));
    }
}

TEST(NacitajDbf, AllEightTablesGoToTheirHiddenTablesInOrderWithPauses) {
    Uzemie u;
    u.vsetky();
    ScriptedMessageService spravy;
    IsknData d;
    Zaznamnik z;
    const VysledokNacitania v = Nacitaj_dbf(u.dir.path(), kKu, d, spravy, z.udalosti_nacitania());
    EXPECT_TRUE(spravy.spravy().empty());
    EXPECT_TRUE(v.zaverecne_kroky);
    // A pause follows each pair Pa/Ep, Cs/Bp and Vl/Uz and then Pk, which makes four pauses, with
    // none after Pv.
    EXPECT_EQ(z.udalosti.join(' '), QStringLiteral("Pa+ Ep+ | Cs+ Bp+ | Vl+ Uz+ | Pk+ | Pv+"));
    EXPECT_EQ(priznaky(d), (std::array<bool, 8>{true, true, true, true, true, true, true, true}));
    EXPECT_EQ(d.zdroj_ep, IsknZdroj::Dbf);
    // HFG numbering: Pa 1, Ep 2, Uz 3, Vl 4, Cs 5, Pk 6, Pv 7, Bp 8.
    const QStringList mena = {"PA_X", "EP_X", "UZ_X", "VL_X", "CS_X", "KU", "PV_X", "BP_X"};
    // Row 0 holds field names, so column 1 identifies which file each numbered hidden table came
    // from. For Pk, column 1 is the territory field KU.
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(d.tabulka(n).TextMatrix(0, 1), mena[n - 1]) << n;
    EXPECT_EQ(d.HFG1.TextMatrix(1, 2), QStringLiteral("Žilina 1"));
    // The memo's two lines keep their CR LF; rows ordered by CLV.
    EXPECT_EQ(d.HFG7.TextMatrix(1, 2), QStringLiteral("jeden"));
    EXPECT_EQ(d.HFG7.TextMatrix(2, 2), QStringLiteral("prvý\r\ndruhý riadok"));

    const VysledokTabulky& pa = v[IsknDbf::Pa];
    EXPECT_EQ(pa.stav, StavTabulky::Nacitana);
    // The count is the number of records, 3, given as text and not counting the header row.
    EXPECT_EQ(pa.pocet, QStringLiteral("3"));
    // The time is seconds with exactly three decimals, as in "Načítané za 0.012 sekundy".
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Načítané za \\d+\\.\\d{3} sekundy$")).match(pa.cas).hasMatch()) << pa.cas.toStdString();
    EXPECT_EQ(pa.datum, QStringLiteral("Dátum poslednej zmeny :  ") + datum_suboru(u.cesta("Pa" + kKu + ".dbf")));
    EXPECT_NE(datum_suboru(u.cesta("Pa" + kKu + ".dbf")), QStringLiteral(" neznámy "));
}

TEST(NacitajDbf, MissingTablesKeepTheirRowsUnderAFalseFlagAndTheLoadRunsToItsEnd) {
    Uzemie u;
    // Names in any letter case; a Pv file in a subfolder does not count.
    u.tabulka("pa" + kKu + ".dbf", 2);
    // These names mix letter case in both the prefix and the extension, and both files are still
    // found.
    u.tabulka("VL" + kKu + ".DBF", 2);
    u.pk("pK" + kKu + ".Dbf", 3);
    QDir(u.dir.path()).mkdir(QStringLiteral("ine"));
    // The Pv file sits one level down, in "ine", where the load does not look.
    u.pv("ine/Pv" + kKu + ".dbf", "ine/Pv" + kKu + ".fpt", {"x"});
    ScriptedMessageService spravy;
    IsknData d = predosly_stav();
    Zaznamnik z;
    const VysledokNacitania v = Nacitaj_dbf(u.dir.path(), kKu, d, spravy, z.udalosti_nacitania());
    EXPECT_TRUE(spravy.spravy().empty());
    EXPECT_TRUE(v.zaverecne_kroky);
    EXPECT_EQ(z.udalosti.join(' '), QStringLiteral("Pa+ Ep- | Cs- Bp- | Vl+ Uz- | Pk+ | Pv-"));
    EXPECT_EQ(priznaky(d), (std::array<bool, 8>{true, false, false, false, true, false, true, false}));
    for (IsknDbf t : {IsknDbf::Ep, IsknDbf::Cs, IsknDbf::Bp, IsknDbf::Uz, IsknDbf::Pv}) {
        // Chyba is the state of a table whose file is absent. Its time reads zero, its count is
        // empty and its date line is only the label.
        EXPECT_EQ(v[t].stav, StavTabulky::Chyba);
        EXPECT_EQ(v[t].cas, QStringLiteral("Načítané za 0.000 sekundy"));
        EXPECT_EQ(v[t].pocet, QString());
        EXPECT_EQ(v[t].datum, QStringLiteral("Dátum poslednej zmeny :  "));
    }
    // Ep and Pv keep the rows of the earlier load even though their flags are now false.
    EXPECT_EQ(d.HFG2.TextMatrix(0, 0), QStringLiteral("stary 2"));
    EXPECT_EQ(d.HFG7.TextMatrix(0, 0), QStringLiteral("stary 7"));
    // Pa was replaced: a header row plus two records gives 3 rows, and cell (0,0) is now the key
    // field name.
    EXPECT_EQ(d.HFG1.Rows(), 3);
    EXPECT_EQ(d.HFG1.TextMatrix(0, 0), QStringLiteral("CPA"));
}

TEST(NacitajDbf, LargeRegisterCInScrambledOrderWithDeletedRecords) {
    Uzemie u;
    std::vector<DbfZaznam> z;
    for (int i = 0; i < 1600; ++i) {
        // For example, i = 0 gives code 1 and i = 1 gives 7919 % 1600 + 1 = 1520.
        const int cpa = (i * 7919) % 1600 + 1;  // every code once, scrambled
        // One code in 16 is marked deleted, 100 of the 1600, which leaves the 1500 rows expected
        // below.
        const bool zmazany = cpa % 16 == 0;
        z.push_back({{QByteArray::number(cpa * 10000), zmazany ? "zmazany" : "platny"}, zmazany});
    }
    zapis_dbf(u.cesta("PA" + kKu + ".DBF"), doplnene({{"CPA", 'N', 12}, {"STAV", 'C', 10}}, IsknDbf::Pa), z);
    ScriptedMessageService spravy;
    IsknData d;
    // Without a callbacks argument, the load runs with whatever default Nacitaj_dbf declares.
    const VysledokNacitania v = Nacitaj_dbf(u.dir.path(), kKu, d, spravy);
    EXPECT_EQ(v[IsknDbf::Pa].pocet, QStringLiteral("1500"));
    // The 1501 rows are the header row plus the 1500 records not deleted.
    ASSERT_EQ(d.HFG1.Rows(), 1501);
    double predosly = 0;
    for (int r = 1; r < d.HFG1.Rows(); ++r) {
        const double cpa = d.HFG1.TextMatrix(r, 0).toDouble();
        // Strictly rising keys show that the scrambled records come out sorted, with no deleted
        // record left between them.
        ASSERT_GT(cpa, predosly) << r;
        ASSERT_EQ(d.HFG1.TextMatrix(r, 1), QStringLiteral("platny")) << r;
        predosly = cpa;
    }
}

TEST(NacitajDbf, TerritoriesOfOriginComeOnlyFromAReadPkTable) {
    Uzemie u;
    u.pk("Pk" + kKu + ".dbf", 3);
    u.pk("Pk801235.dbf", 12);
    ScriptedMessageService spravy;
    IsknData d;
    Nacitaj_dbf(u.dir.path(), kKu, d, spravy);
    // The count and both lists include the header row, so three territories give 4, with the field
    // names at index 0.
    EXPECT_EQ(d.povodne_ku_pocet, 4);
    EXPECT_EQ(d.povodne_ku_poradie, QStringList({"NPK", "1", "2", "3"}));
    EXPECT_EQ(d.povodne_ku_nazvy, QStringList({"NAZOV", "Obec 1", "Obec 2", "Obec 3"}));
    EXPECT_TRUE(d.nacitane_pk);
    EXPECT_FALSE(d.nacitane_pv);

    // The same store is reloaded for another territory, whose Pk file holds 12 territories, so the
    // lists are replaced.
    Nacitaj_dbf(u.dir.path(), QStringLiteral("801235"), d, spravy);
    EXPECT_EQ(d.povodne_ku_pocet, 13);
    EXPECT_EQ(d.povodne_ku_nazvy.value(12), QStringLiteral("Obec 12"));

    // A territory without Pk keeps the earlier list.
    Nacitaj_dbf(u.dir.path(), QStringLiteral("801236"), d, spravy);
    EXPECT_FALSE(d.nacitane_pk);
    EXPECT_EQ(d.povodne_ku_pocet, 13);
    EXPECT_TRUE(spravy.spravy().empty());
}

TEST(NacitajDbf, DamagedMemoFileEndsTheLoadNamingTheTable) {
    Uzemie u;
    u.tabulka("Pa" + kKu + ".dbf", 2);
    // The memo file of another case is found too.
    const QByteArray fpt = u.pv("PV" + kKu + ".DBF", "pv" + kKu + ".Fpt", {QByteArray(200, 'x')});
    QFile f(u.cesta("pv" + kKu + ".Fpt"));
    // Cutting 100 bytes off the memo file leaves the 200-byte memo incomplete.
    ASSERT_TRUE(f.resize(fpt.size() - 100));
    ScriptedMessageService spravy;
    IsknData d = predosly_stav();
    Zaznamnik z;
    const VysledokNacitania v = Nacitaj_dbf(u.dir.path(), kKu, d, spravy, z.udalosti_nacitania());
    ASSERT_EQ(spravy.spravy().size(), 1u);
    EXPECT_EQ(spravy.spravy()[0],
              (Sprava{QStringLiteral("Pri načítaní databázy vznikla chyba č.: 3166. Súbor  ") +
                          QDir::toNativeSeparators(u.cesta("PV" + kKu + ".DBF")) +
                          QStringLiteral("\r\nje pravdepodobne nekompletný (BAD OR MISSING FPT FILE)"),
                      QStringLiteral("Microsoft Database Engine"), Tlacidla::OK, Ikona::Kriticka}));
    EXPECT_FALSE(v.zaverecne_kroky);
    EXPECT_EQ(v[IsknDbf::Pv].stav, StavTabulky::Zlyhala);
    EXPECT_FALSE(d.nacitane_pv);
    EXPECT_EQ(d.HFG7.TextMatrix(0, 0), QStringLiteral("stary 7")) << "a table is replaced only when read whole";
    // The events stop at the pause after Pk. The failing Pv reports no event of its own.
    EXPECT_EQ(z.udalosti.join(' '), QStringLiteral("Pa+ Ep- | Cs- Bp- | Vl- Uz- | Pk- |"));
}

TEST(NacitajDbf, DamagedTableEndsTheLoadWithInvalidFormat) {
    struct Pripad {
        const char* nazov;
        std::function<void(const QString&)> poskod;
    };
    // Each case damages only Cs. Pa before it is intact and Bp after it is intact but is never
    // reached.
    const std::vector<Pripad> pripady = {
        {"cut short", [](const QString& c) { QFile(c).resize(QFileInfo(c).size() - 10); }},
        {"random bytes",
         [](const QString& c) {
             QFile f(c);
             f.open(QIODevice::WriteOnly);
             QByteArray b(4096, '\0');
             // This fills the file with varying bytes instead of zeros, so the header is garbage
             // rather than empty.
             for (int i = 0; i < b.size(); ++i) b[i] = static_cast<char>((i * 2654435761u) >> 13);
             f.write(b);
         }},
        {"no key field",
         [](const QString& c) { zapis_dbf(c, {{"NIC", 'N', 5}}, {{{"1"}}}); }},
    };
    for (const Pripad& p : pripady) {
        Uzemie u;
        u.tabulka("Pa" + kKu + ".dbf", 2);
        u.tabulka("Cs" + kKu + ".dbf", 5);
        u.tabulka("Bp" + kKu + ".dbf", 5);
        p.poskod(u.cesta("Cs" + kKu + ".dbf"));
        ScriptedMessageService spravy;
        IsknData d = predosly_stav();
        Zaznamnik z;
        const VysledokNacitania v = Nacitaj_dbf(u.dir.path(), kKu, d, spravy, z.udalosti_nacitania());
        ASSERT_EQ(spravy.spravy().size(), 1u) << p.nazov;
        EXPECT_EQ(spravy.spravy()[0], (Sprava{QStringLiteral("Pri načítaní databázy vznikla chyba č.: 321 !!!!"),
                                              kTitulokSprava, Tlacidla::OK, Ikona::Kriticka}))
            << p.nazov;
        // The failure of Cs reports no event, and no pause follows it.
        EXPECT_EQ(z.udalosti.join(' '), QStringLiteral("Pa+ Ep- |")) << p.nazov;
        EXPECT_FALSE(v.zaverecne_kroky);
        EXPECT_EQ(v[IsknDbf::Cs].stav, StavTabulky::Zlyhala);
        EXPECT_EQ(v[IsknDbf::Bp].stav, StavTabulky::Nedosiahnuta);
        // The failing table and those after it keep their rows and flags.
        EXPECT_TRUE(d.nacitane_cs);
        EXPECT_EQ(d.HFG5.TextMatrix(0, 0), QStringLiteral("stary 5"));
        EXPECT_TRUE(d.nacitane_bp);
        EXPECT_EQ(d.HFG8.TextMatrix(0, 0), QStringLiteral("stary 8"));
        EXPECT_EQ(d.HFG1.Rows(), 3) << "tables read before stay";
    }
}

TEST(NacitajDbf, ATableWithoutTheFieldsTheViewsReadIsRefused) {
    // Tables of an export with fewer fields than the views read: the load
    // stops at the table, names it and the fields it lacks, and the table
    // counts as not loaded; the tables read before stay.
    const struct {
        const char* predpona;
        int poli;
        const char* chybajuce;
    } pripady[] = {
        {"Vl", 5, "6. (druh identifikácie), 7. (identifikácia), 8. (ďalšia identifikácia), 12. (meno vlastníka)"},
        {"Pa", 5,
         "6. (spôsob využívania), 8. (súpisné číslo), 9. (číslo EL), 10. (číslo LV), 12. (umiestnenie), 13. (PVZ), "
         "15. (list mapy), 16. (právny vzťah)"},
        {"Pv", 3, "6. (časť listu), 8. (text)"},
        {"Ep", 5,
         "7. (spôsob využívania), 9. (súpisné číslo), 10. (číslo EL), 11. (číslo LV), 13. (umiestnenie), 14. (PVZ), "
         "16. (list mapy), 17. (právny vzťah)"},
        {"Cs", 4,
         "5. (súpisné číslo), 6. (výmera na LV), 7. (výmera v zozname stavieb), 8. (druh stavby), 9. (PVZ na LV), "
         "10. (kód druhu stavby), 11. (PVZ v zozname stavieb)"},
        {"Bp", 3,
         "5. (poschodie), 6. (číslo bytu), 8. (číslo vchodu), 9. (VYM), 11. (čitateľ podielu), 12. (menovateľ "
         "podielu), 13. (PVZ)"},
        {"Uz", 4, "5. (PVZ), 8. (počet parciel), 9. (IČO alebo rodné číslo), 10. (meno užívateľa)"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.predpona);
        const IsknDbf t = tabulka_predpony(QString::fromLatin1(p.predpona));
        const PopisDbf& popis = popis_dbf(t);
        Uzemie u;
        u.vsetky();
        const QString meno = QString::fromLatin1(p.predpona) + kKu + ".dbf";
        std::vector<DbfPole> polia = {{popis.kluc, 'N', 8}};
        // The table gets the key field plus P1 to P(poli - 1), fewer fields than the views read.
        for (int i = 1; i < p.poli; ++i) polia.push_back({"P" + QByteArray::number(i), 'N', 8});
        zapis_dbf(u.cesta(meno), polia, {{{"2", "1", "1", "1", "1"}}, {{"1", "1", "1", "1", "1"}}});
        ScriptedMessageService spravy;
        IsknData d = predosly_stav();
        // All flags are cleared first, so any flag set after the load was set by this load itself.
        d.nacitane_pa = d.nacitane_ep = d.nacitane_cs = d.nacitane_bp = false;
        d.nacitane_vl = d.nacitane_uz = d.nacitane_pk = d.nacitane_pv = false;
        const QString stary = d.tabulka(popis.hfg).TextMatrix(0, 0);
        const VysledokNacitania v = Nacitaj_dbf(u.dir.path(), kKu, d, spravy);
        ASSERT_EQ(spravy.spravy().size(), 1u);
        // Unlike the other errors, this message uses the information icon. It names the bare file
        // name and each missing field by its 1-based number and label.
        EXPECT_EQ(spravy.spravy()[0],
                  (Sprava{QStringLiteral("Tabuľka  ") + meno +
                              QStringLiteral("  nemá všetky polia, ktoré prehliadač číta.\r\nChýbajúce polia :  ") +
                              QString::fromUtf8(p.chybajuce) + QStringLiteral("\r\nTabuľka nebola načítaná."),
                          kTitulokSprava, Tlacidla::OK, Ikona::Informacia}));
        EXPECT_FALSE(v.zaverecne_kroky);
        EXPECT_EQ(v[t].stav, StavTabulky::Zlyhala);
        EXPECT_EQ(d.tabulka(popis.hfg).TextMatrix(0, 0), stary);
        for (int i = 0; i < kPocetIsknDbf; ++i) {
            const auto ina = static_cast<IsknDbf>(i);
            // The load order: Pa, Ep, Cs, Bp, Vl, Uz, Pk, Pv.
            EXPECT_EQ(d.*popis_dbf(ina).nacitane, ina < t) << i;
            EXPECT_EQ(v[ina].stav, ina < t ? StavTabulky::Nacitana : ina == t ? StavTabulky::Zlyhala
                                                                                  : StavTabulky::Nedosiahnuta)
                << i;
            // je_nacitana agrees with the flags here because every table read before the refused
            // one has all its fields.
            EXPECT_EQ(je_nacitana(d, ina), ina < t) << i;
        }
    }
}

TEST(NacitajDbf, TheViewsTakeNoTableThatLacksTheirFields) {
    // A table filled otherwise than by the load counts as not loaded while it
    // lacks a field the views read.
    IsknData d;
    for (int i = 0; i < kPocetIsknDbf; ++i) {
        const auto t = static_cast<IsknDbf>(i);
        const PopisDbf& p = popis_dbf(t);
        // potrebnych is the field count the views read, derived as in doplnene.
        const int potrebnych = chybajuce_polia(t, 0).back() + 1;
        // The flag is set by hand, not by a load, so the column count alone decides the result.
        d.*p.nacitane = true;
        d.tabulka(p.hfg).setCols(potrebnych - 1);
        // One column short is enough for the table not to count as loaded, even with its flag set.
        EXPECT_FALSE(je_nacitana(d, t)) << i;
        d.tabulka(p.hfg).setCols(potrebnych);
        EXPECT_TRUE(je_nacitana(d, t)) << i;
        EXPECT_TRUE(chybajuce_polia(t, potrebnych).empty());
        // With the flag cleared, even enough columns do not make the table count as loaded.
        d.*p.nacitane = false;
        EXPECT_FALSE(je_nacitana(d, t)) << i;
    }
}

TEST(NacitajDbf, ASecondLoadDuringAPauseIsRefused) {
    Uzemie u;
    u.vsetky();
    ScriptedMessageService spravy;
    IsknData d;
    int pauz = 0;
    std::optional<VysledokNacitania> vnoreny;
    IsknUdalostiNacitania udalosti;
    udalosti.pauza = [&] {
        // Only the first pause starts a nested load, which stops at once because the outer load is
        // still running.
        if (pauz++ == 0) vnoreny = Nacitaj_dbf(u.dir.path(), kKu, d, spravy);
    };
    const VysledokNacitania v = Nacitaj_dbf(u.dir.path(), kKu, d, spravy, udalosti);
    ASSERT_TRUE(vnoreny.has_value());
    EXPECT_FALSE(vnoreny->zaverecne_kroky);
    // The nested load tried nothing, so even Cs, the first table after that pause, stays not
    // reached.
    EXPECT_EQ((*vnoreny)[IsknDbf::Cs].stav, StavTabulky::Nedosiahnuta);
    EXPECT_TRUE(v.zaverecne_kroky);
    // The outer load still makes all four pauses and finishes with its final steps.
    EXPECT_EQ(pauz, 4);
    EXPECT_TRUE(spravy.spravy().empty());
    // nacitava_sa is cleared when the load ends, which is why the next load below is accepted.
    EXPECT_FALSE(d.nacitava_sa);
    // Refused while running, and free again afterwards.
    EXPECT_TRUE(Nacitaj_dbf(u.dir.path(), kKu, d, spravy).zaverecne_kroky);
}

TEST(DatumSuboru, DateOfLastChangeOrUnknown) {
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("Pa801234.dbf"));
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2025, 3, 5), QTime(7, 8, 9)), QFileDevice::FileModificationTime));
    f.close();
    // The day, month and hour are not zero-padded, while the minutes and seconds are.
    EXPECT_EQ(datum_suboru(cesta), QStringLiteral("5.3.2025 7:08:09"));
    // A missing file and an empty path both give the same padded text.
    EXPECT_EQ(datum_suboru(dir.filePath(QStringLiteral("nie.dbf"))), QStringLiteral(" neznámy "));
    EXPECT_EQ(datum_suboru(QString()), QStringLiteral(" neznámy "));
}

TEST(VyberAdresara, CancelIsReportedAndAChoiceIsTrimmed) {
    ScriptedDialogService dialogy;
    ScriptedMessageService spravy;
    // No answer is scripted yet, so the dialog is treated as cancelled. The call then returns an
    // empty path and shows one information message.
    EXPECT_EQ(vyber_adresara(dialogy, spravy, QStringLiteral("Výber adresára s databázami ISKN:")), QString());
    ASSERT_EQ(spravy.spravy().size(), 1u);
    EXPECT_EQ(spravy.spravy()[0], (Sprava{QStringLiteral("Nebol vybraný žiadny adresár"), kTitulokSprava,
                                          Tlacidla::OK, Ikona::Informacia}));
    dialogy.odpovedz(QStringLiteral("  /data/iskn  "));
    EXPECT_EQ(vyber_adresara(dialogy, spravy, QStringLiteral("Výber adresára s databázami ISKN:")),
              QStringLiteral("/data/iskn"));
    // A chosen folder adds no message. The surrounding spaces of the answer are trimmed away.
    EXPECT_EQ(spravy.spravy().size(), 1u);
    ASSERT_EQ(dialogy.poziadavky().size(), 2u);
    EXPECT_EQ(dialogy.poziadavky()[1].druh, QStringLiteral("priecinok"));
    EXPECT_EQ(dialogy.poziadavky()[1].titulok, QStringLiteral("Výber adresára s databázami ISKN:"));
}
