// The shipped code lists and register built from their public sources: the
// files of data/ are what the sources give, byte for byte; the line layouts
// of each file; and the sources that are refused.

#include "document/code_lists.h"
#include "document/ku_register.h"
#include "document/list_sources.h"
#include "document/scrambler.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include "tarvix_data_dir.h"

namespace {

// The source tables sit in tools/ciselniky beside the data folder that the build names.
const QString kZdroje = QStringLiteral(TARVIX_DATA_DIR "/../tools/ciselniky");

// Returns the bytes of a file. A file that cannot be opened gives the marker "(missing)", so the
// failure shows that marker instead of empty bytes.
QByteArray obsah(const QString& cesta) {
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// A small set of sources, each table given as its lines (header first).
struct MaleZdroje {
    // The smallest sources the builder takes, keyed by each source's file name, with the header
    // line first. The land types are the ten the program has, since nine are refused.
    std::map<QString, QStringList> tabulky{
        {kZdrojDruhyPozemkov,
         {"code\tname\tshort_text", "2\torná pôda\t", "3\tchmeľnica\t", "4\tvinica\t", "5\tzáhrada\t",
          "6\tovocný sad\t", "7\ttrvalý trávny porast\t", "10\tlesný pozemok\t", "11\tvodná plocha\t",
          "13\tzastavaná plocha a nádvorie\t", "14\tostatná plocha\t"}},
        {kZdrojVyuzitie,
         {"code\tfull_text\tshort_text\tnote", "15\tPozemok, na ktorom je postavená bytová budova\tBytová budova\t",
          "99\tPozemok využívaný podľa druhu pozemku\t Podľa druhu \tx"}},
        {kZdrojStavby, {"code\tname\tshort_text", "10\tRodinný dom\tRodinný dom", "9\tBytový dom\tBytový dom"}},
        {kZdrojRegister,
         {"record\tku_code\tku_name\tobec_name\tokres_code\tokres_name\tkraj_code",
          "2\t839914\tNitra\tNitra\t403\tNitra\t4", "1\t804096\tStaré Mesto\tBratislava-Staré Mesto\t101\tBratislava I\t1",
          "3\t874604\tŽilina\tŽilina\t511\tŽilina\t5"}},
    };
    // The sources are written here; the folder is removed with the MaleZdroje, so every case
    // starts from fresh files.
    QTemporaryDir dir;

    // Writes each table as UTF-8 lines ending in '\n' and builds from the folder. If a file cannot
    // be opened, the result is empty.
    ZoznamyZoZdrojov zostav() {
        for (const auto& [meno, riadky] : tabulky) {
            QFile f(dir.filePath(meno));
            if (!f.open(QIODevice::WriteOnly)) return {};
            f.write((riadky.join(u'\n') + u'\n').toUtf8());
        }
        return zoznamy_zo_zdrojov(dir.path());
    }
};

// Returns the lines of one built file, or the single line "(no file)", so a missing file fails the
// comparison with a visible value.
QStringList riadky(const ZoznamyZoZdrojov& z, const QString& meno) {
    for (const auto& [m, r] : z.subory)
        if (m == meno) return r;
    return {QStringLiteral("(no file)")};
}

}  // namespace

// The files of data/ are what the sources in tools/ciselniky give: run
// `ciselniky tools/ciselniky data` after changing a source.
TEST(ListSources, ShippedFilesAreBuiltFromTheSources) {
    const ZoznamyZoZdrojov z = zoznamy_zo_zdrojov(kZdroje);
    ASSERT_EQ(z.chyba, QString());
    // The expected line count of each built file. The register has 3559 lines, the same number the
    // shipped-register load counts.
    const std::map<QString, int> pocty{{kSuborKdp, 15},        {kSuborKodyDp, 39},    {kSuborKodyStavby, 23},
                                       {kSuborKodyIskn1, 39},  {kSuborKodyIskn4, 23}, {QStringLiteral("Kody_iskn_2.zqv"), 39},
                                       {kSuborRegistraKu, 3559}};
    ASSERT_EQ(z.subory.size(), pocty.size());
    for (const auto& [meno, r] : z.subory) {
        SCOPED_TRACE(meno.toStdString());
        EXPECT_EQ(r.size(), pocty.at(meno));
        // The built lines are joined back into bytes and must equal the shipped file exactly.
        EXPECT_TRUE(subory::spoj_riadky(r) == obsah(QStringLiteral(TARVIX_DATA_DIR "/") + meno))
            << "data/" << meno.toStdString() << " differs from what tools/ciselniky gives";
    }
    // Built twice, the scrambled register is the same.
    EXPECT_EQ(riadky(zoznamy_zo_zdrojov(kZdroje), kSuborRegistraKu), riadky(z, kSuborRegistraKu));
}

TEST(ListSources, LineLayoutsOfEachFile) {
    MaleZdroje m;
    const ZoznamyZoZdrojov z = m.zostav();
    ASSERT_EQ(z.chyba, QString());
    // The land-type file is the program's default list, whatever the land-type source names.
    EXPECT_EQ(riadky(z, kSuborKdp), predvolene_riadky_kdp());
    // The short use text is trimmed of its spaces and padded after the code to six characters
    // before "* ". The note column does not appear.
    EXPECT_EQ(riadky(z, kSuborKodyDp), (QStringList{"15    * Bytová budova", "99    * Podľa druhu"}));
    // The building codes keep the source's order, 10 before 9, and pad the code to three
    // characters.
    EXPECT_EQ(riadky(z, kSuborKodyStavby), (QStringList{"10 * Rodinný dom", "9  * Bytový dom"}));
    // Here the code is right-aligned in five characters and followed by the full text. The second
    // ISKN file uses the same layout with the short text.
    EXPECT_EQ(riadky(z, kSuborKodyIskn1), (QStringList{"   15 Pozemok, na ktorom je postavená bytová budova",
                                                       "   99 Pozemok využívaný podľa druhu pozemku"}));
    EXPECT_EQ(riadky(z, kSuborKodyIskn4), (QStringList{"10  Rodinný dom", "9   Bytový dom"}));
    EXPECT_EQ(riadky(z, QStringLiteral("Kody_iskn_2.zqv")), (QStringList{"   15 Bytová budova", "   99 Podľa druhu"}));
    // The register in the order of its record numbers, fields 2, 6 and 7 empty.
    QStringList setup;
    // Each register line is unscrambled. The source lists records 2, 1, 3, yet the built lines
    // follow the record numbers.
    for (const QString& r : riadky(z, kSuborRegistraKu)) setup << odsifruj_riadok(r);
    EXPECT_EQ(setup, (QStringList{"804096*Staré Mesto**Bratislava-Staré Mesto*101*Bratislava I**",
                                  "839914*Nitra**Nitra*403*Nitra**", "874604*Žilina**Žilina*511*Žilina**"}));
}

TEST(ListSources, FaultySourcesAreRefused) {
    struct Pripad {
        QString tabulka;
        int riadok;         // line to replace (0 the header), -1 to append, -2 to drop the file
        const char* text;   // the new line
        const char* chyba;  // the beginning of the refusal
    };
    const Pripad pripady[] = {
        {kZdrojStavby, -2, "", "/"},
        {kZdrojStavby, 0, "kod\tname\tshort_text", "druh_stavby_2009.tsv: no column code"},
        {kZdrojStavby, 1, "10\tRodinný dom", "druh_stavby_2009.tsv:2: 2 columns, the header has 3"},
        {kZdrojStavby, 2, "10\tDom\tDom", "druh_stavby_2009.tsv:3: code 10 stands twice"},
        {kZdrojStavby, 2, "09\tDom\tDom", "druh_stavby_2009.tsv:3: code \"09\""},
        {kZdrojStavby, 2, "0\tDom\tDom", "druh_stavby_2009.tsv:3: code \"0\""},
        {kZdrojStavby, 2, "9\tDom\t", "druh_stavby_2009.tsv:3: the short text must have 1 to 40 characters"},
        {kZdrojStavby, 2, "9\t\tDom", "druh_stavby_2009.tsv:3: no full text"},
        {kZdrojVyuzitie, 1, "15\tBytová budova\t1234567890123456789012345678901\t",
         "sposob_vyuzivania_2009.tsv:2: the short text must have 1 to 30 characters"},
        {kZdrojVyuzitie, 1, "15\tBytová budova → dom\tBytová budova\t",
         "sposob_vyuzivania_2009.tsv:2: \"Bytová budova → dom\" holds a character code page 1250 lacks"},
        {kZdrojDruhyPozemkov, 1, "8\torná pôda\t", "druh_pozemku_2009.tsv:2: 8 is no KN land type of the program"},
        {kZdrojDruhyPozemkov, 2, "2\torná pôda\t", "druh_pozemku_2009.tsv: 9 land types, the program has 10"},
        {kZdrojRegister, 1, "3\t839914\tNitra\tNitra\t403\tNitra\t4",
         "katastralne_uzemia.tsv:4: record 3 is not one of 1 to the number of territories"},
        {kZdrojRegister, 1, "4\t839914\tNitra\tNitra\t403\tNitra\t4",
         "katastralne_uzemia.tsv:2: record 4 is not one of"},
        {kZdrojRegister, 3, "3\t874604\tŽilina\tŽilina\t311\tŽilina\t3",
         "katastralne_uzemia.tsv:4: record 3 of region 3 stands after region 4"},
        {kZdrojRegister, 3, "3\t874604\tŽilina\tŽilina\t511\tŽilina\t4",
         "katastralne_uzemia.tsv:4: the region is not the district code's first digit"},
        {kZdrojRegister, 3, "3\t874604\tŽilina\tŽilina\t911\tŽilina\t9", "katastralne_uzemia.tsv:4: district code \"911\""},
        {kZdrojRegister, 3, "3\t87460\tŽilina\tŽilina\t511\tŽilina\t5", "katastralne_uzemia.tsv:4: territory number \"87460\""},
        {kZdrojRegister, 3, "3\t874604\tŽilina*\tŽilina\t511\tŽilina\t5", "katastralne_uzemia.tsv:4: \"Žilina*\" holds \"*\""},
        {kZdrojRegister, 3, "3\t874604\t\tŽilina\t511\tŽilina\t5", "katastralne_uzemia.tsv:4: territory without a name"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.chyba);
        MaleZdroje m;
        QStringList& t = m.tabulky[p.tabulka];
        // The dropped-file case only checks that the message contains a '/'.
        if (p.riadok == -2) m.tabulky.erase(p.tabulka);
        else if (p.riadok == -1) t << QString::fromUtf8(p.text);
        else t[p.riadok] = QString::fromUtf8(p.text);
        const ZoznamyZoZdrojov z = m.zostav();
        // A refusal of any one table leaves no built file at all.
        EXPECT_TRUE(z.subory.empty());
        EXPECT_TRUE(z.chyba.contains(QString::fromUtf8(p.chyba))) << z.chyba.toStdString();
    }
}

// A register of more records than the program holds is refused whole.
TEST(ListSources, RegisterLongerThanTheProgramHoldsIsRefused) {
    MaleZdroje m;
    QStringList& t = m.tabulky[kZdrojRegister];
    // Only the header is kept, and then one record more than the capacity is added. All records
    // have consecutive numbers and the same region 8 district, so the count is the only fault.
    t = QStringList{t[0]};
    for (int n = 1; n <= kKapacitaRegistraKu + 1; ++n) t << QStringLiteral("%1\t%2\tÚzemie\tObec\t801\tOkres\t8").arg(n).arg(800000 + n);
    const ZoznamyZoZdrojov z = m.zostav();
    // The message names 3600, the same limit up to which nacitaj_register_ku still loads a
    // register.
    EXPECT_EQ(z.chyba, QStringLiteral("katastralne_uzemia.tsv: more than 3600 territories"));
}
