#include "files_test_support.h"

#include <array>

namespace {

// The birth of the file at `cesta` (seconds, nanoseconds); zero where its
// file system keeps none.
std::array<qint64, 2> zrodenie_suboru(const QString& cesta) {
    struct statx sx {};
    if (::statx(AT_FDCWD, QFile::encodeName(cesta).constData(), 0, STATX_BTIME, &sx) != 0 ||
        !(sx.stx_mask & STATX_BTIME))
        return {0, 0};
    return {sx.stx_btime.tv_sec, sx.stx_btime.tv_nsec};
}

// The statement of PoskodenySubor, its disk back as it was: offered its
// copy with Yes first and put back whole through its second name by the
// default answer. The copy then goes with its record, unless a record of
// another file names it too (`ina`), which keeps both.
void vyrovna_sa_s_kopiou(const PoskodenySubor& s, const QString& kopia, bool ina = false) {
    EXPECT_EQ(bajty(kopia), kNovy);
    const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(s.druhe);
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(k->cesta, kopia);
    EXPECT_EQ(k->stav, subory::StavKopie::Prerusene);
    EXPECT_EQ(k->odstrani_ulozenie, !ina);
    EXPECT_EQ(subory::obnov_z_kopie(s.druhe, k->cesta, k->stav),
              ina ? subory::VysledokObnovy::KopiaPonechana : subory::VysledokObnovy::Obnoveny);
    EXPECT_EQ(bajty(s.tretie), kNovy);
    EXPECT_EQ(QFileInfo::exists(kopia), ina);
    EXPECT_FALSE(QFileInfo::exists(s.zaznam));
}

}  // namespace

// A twin of a statement's disk holds the statement's marks: a block clone or
// a snapshot mounted beside it has every file with the same inode and birth
// under another device number, and a disk made alike on a file system
// without birth has the same inode at the same path. Such a twin may be
// offered the statement's copy where every byte of it proves the broken-off
// write, but neither its complete save nor its put-back removes the copy or
// drops its record, nor does its complete save after a put-back killed half
// way (whose record of the twin names the copy too): the statement, back as
// it was, is then offered its copy with Yes first and the default answer
// gives it the new content.
TEST(Files, ATwinOfTheDiskNeitherTakesNorHidesTheStatementsCopy) {
    const struct {
        const char* ako;
        bool zrodenie;  // the file system keeps births
        bool na_ceste;  // the twin stands at the statement's path, the statement's disk away
        bool stary;     // the twin was made before the save (else after it broke off)
        bool dve_mena;  // the twin has a second name: written in place
    } pripady[] = {
        {"a clone beside the disk", true, false, false, false},
        {"a clone beside the disk, with a second name", true, false, false, true},
        {"a clone made before the save", true, false, true, false},
        {"a disk made alike without birth, in the disk's place", false, true, false, false},
        {"a disk made alike without birth, in the disk's place, with a second name", false, true, false, true},
    };
    enum class Ako { Ulozena, Obnovena, ObnovaPrerusena };
    for (const auto& c : pripady) {
        for (const Ako ako : {Ako::Ulozena, Ako::Obnovena, Ako::ObnovaPrerusena}) {
            // Nothing is offered to put back where the copy is away or the
            // twin was changed after it; only a put-back in place leaves a
            // record when killed.
            if (ako != Ako::Ulozena && (c.stary || c.na_ceste)) continue;
            if (ako == Ako::ObnovaPrerusena && !c.dve_mena) continue;
            SCOPED_TRACE(c.ako);
            SCOPED_TRACE(ako == Ako::Ulozena ? "saved" : ako == Ako::Obnovena ? "put back" : "put back killed, saved");
            PoskodenySubor s;
            ASSERT_EQ(s.stav_ulozenia, 0);
            if (c.zrodenie && !drzi_zrodenie(s.p)) GTEST_SKIP() << "the file system keeps no birth time";
            const QString kopia = subory::uplna_kopia(s.p);
            ASSERT_FALSE(kopia.isEmpty());
            const struct stat st = stav(s.p);
            const std::array<qint64, 2> zrodene = c.zrodenie ? zrodenie_suboru(s.p) : std::array<qint64, 2>{0, 0};
            if (!c.zrodenie) {
                nastav_v_zazname(s.zaznam, kZrodenieVZazname, 0);
                nastav_v_zazname(s.zaznam, kZrodenieVZazname + 8, 0);
            }
            QTemporaryDir klon;
            const QString a = s.d.filePath(QStringLiteral("a"));
            const QString prec = s.d.filePath(QStringLiteral("prec"));
            if (c.na_ceste) {
                ASSERT_EQ(::rename(QFile::encodeName(a).constData(), QFile::encodeName(prec).constData()), 0);
                ASSERT_TRUE(QDir().mkdir(a));
            }
            const QString dvojca = c.na_ceste ? s.p : klon.filePath(QStringLiteral("s.ZQ"));
            const QString priecinok = QFileInfo(dvojca).absolutePath();
            nastav(dvojca, c.stary ? kStary : bajty(c.na_ceste ? prec + QStringLiteral("/s.ZQ") : s.p));
            if (c.dve_mena) {
                ASSERT_EQ(::link(QFile::encodeName(dvojca).constData(),
                                 QFile::encodeName(priecinok + QStringLiteral("/d.ZQ")).constData()),
                          0);
            }
            {
                // Every file of the twin's folder has the statement's marks
                // under another device number.
                const subory::SkuskaZnakov znaky([&](subory::ZnakySuboru& z) {
                    if (QFileInfo(z.cesta).absolutePath() != priecinok) return;
                    z.zariadenie = static_cast<quint64>(st.st_dev) + 7;
                    z.inode = static_cast<quint64>(st.st_ino);
                    z.zrodenie[0] = zrodene[0];
                    z.zrodenie[1] = zrodene[1];
                });
                const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(dvojca);
                // Offered only where the copy is there and every byte fits.
                if (c.stary || c.na_ceste) {
                    EXPECT_FALSE(k.has_value());
                } else {
                    ASSERT_TRUE(k.has_value());
                    EXPECT_EQ(k->cesta, kopia);
                    EXPECT_EQ(k->stav, subory::StavKopie::Prerusene);
                    EXPECT_FALSE(k->odstrani_ulozenie);
                }
                if (ako == Ako::ObnovaPrerusena) {
                    ASSERT_TRUE(k.has_value());
                    EXPECT_EQ(v_dietati(Krok::ZapisNaMieste, 3, 0,
                                        [&] { subory::obnov_z_kopie(dvojca, k->cesta, k->stav); }),
                              0);
                    subory::zapis_riadky(dvojca, {QStringLiteral("novy")});
                    EXPECT_EQ(bajty(dvojca), "novy\r\n");
                } else if (ako == Ako::Obnovena) {
                    ASSERT_TRUE(k.has_value());
                    EXPECT_EQ(subory::obnov_z_kopie(dvojca, k->cesta, k->stav),
                              subory::VysledokObnovy::KopiaPonechana);
                    EXPECT_EQ(bajty(dvojca), kNovy);
                    // The twin holds the copy, which stays for the statement.
                    EXPECT_FALSE(subory::najdi_uplnu_kopiu(dvojca).has_value());
                } else {
                    subory::zapis_riadky(dvojca, {QStringLiteral("novy")});
                    EXPECT_EQ(bajty(dvojca), "novy\r\n");
                }
                EXPECT_TRUE(QFileInfo::exists(s.zaznam));
            }
            if (c.na_ceste) {
                ASSERT_TRUE(QDir(a).removeRecursively());
                ASSERT_EQ(::rename(QFile::encodeName(prec).constData(), QFile::encodeName(a).constData()), 0);
            }
            vyrovna_sa_s_kopiou(s, kopia, ako == Ako::ObnovaPrerusena);
        }
    }
}

// A record whose copy is not where it names is dropped only when the file
// at the path the record names is surely its file: a disk made alike with
// the same folder, mounted in the statement's disk's place under the same
// device number while the statement's disk is away, leaves the record
// whatever stands there (nothing, another file, or the same inode with
// another birth), and the statement, back, is offered its copy with Yes
// first under its second name. The statement itself there, its copy
// removed by hand, drops it.
TEST(Files, ARecordWhoseCopySeemsGoneIsKeptUnlessItsFileIsSurelyAtItsPath) {
    enum class Na { Nic, InyInode, InyZrod, Subor };
    const struct {
        const char* ako;
        Na na_ceste;  // what stands at the statement's path meanwhile
    } pripady[] = {
        {"the folder alone", Na::Nic},
        {"another file at the path", Na::InyInode},
        {"the same inode with another birth at the path", Na::InyZrod},
        {"the statement itself, its copy removed", Na::Subor},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.ako);
        PoskodenySubor s;
        ASSERT_EQ(s.stav_ulozenia, 0);
        if (c.na_ceste == Na::InyZrod && !drzi_zrodenie(s.p)) GTEST_SKIP() << "the file system keeps no birth time";
        const QString kopia = subory::uplna_kopia(s.p);
        ASSERT_FALSE(kopia.isEmpty());
        const struct stat st = stav(s.p);
        const std::array<qint64, 2> zrodene = zrodenie_suboru(s.p);
        const QString a = s.d.filePath(QStringLiteral("a"));
        const QString prec = s.d.filePath(QStringLiteral("prec"));
        if (c.na_ceste == Na::Subor) {
            ASSERT_TRUE(QFile::remove(kopia));
        } else {
            ASSERT_EQ(::rename(QFile::encodeName(a).constData(), QFile::encodeName(prec).constData()), 0);
            ASSERT_TRUE(QDir().mkdir(a));
            if (c.na_ceste != Na::Nic) nastav(s.p, kStary);
        }
        QTemporaryDir ine;
        const QString iny = ine.filePath(QStringLiteral("iny.ZQ"));
        nastav(iny, "iny");
        {
            const subory::SkuskaZnakov znaky([&](subory::ZnakySuboru& z) {
                if (c.na_ceste != Na::InyZrod || z.cesta != s.p) return;
                z.zariadenie = static_cast<quint64>(st.st_dev);
                z.inode = static_cast<quint64>(st.st_ino);
                z.zrodenie[0] = zrodene[0] + 1;
                z.zrodenie[1] = zrodene[1];
            });
            EXPECT_FALSE(subory::najdi_uplnu_kopiu(iny).has_value());
        }
        EXPECT_EQ(QFileInfo::exists(s.zaznam), c.na_ceste != Na::Subor);
        if (c.na_ceste == Na::Subor) continue;
        ASSERT_TRUE(QDir(a).removeRecursively());
        ASSERT_EQ(::rename(QFile::encodeName(prec).constData(), QFile::encodeName(a).constData()), 0);
        vyrovna_sa_s_kopiou(s, kopia);
    }
}
