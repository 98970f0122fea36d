#include "files_test_support.h"

#include <atomic>
#include <cstring>
#include <thread>

// A statement with a second name (a hard link) keeps it: both names show
// the new content. A save killed at any step leaves under both names the
// old or the new content; killed while the content is written in place, a
// complete copy of the new content stays beside it, found by every name of
// the file, in its folder or another. The next save leaves
// nothing beside the file.
TEST(Files, AStatementWithTwoNamesKeepsThemThroughASaveAndAKilledSave) {
    QTemporaryDir d;
    const QString p = d.filePath(QStringLiteral("s.ZQ"));
    const QString druhe = d.filePath(QStringLiteral("druhe.ZQ"));
    const QByteArray stary = QByteArray(300000, 's') + "\r\n";
    // Longer than the old one, and for the second round shorter.
    QTemporaryDir ine;
    const QString tretie = ine.filePath(QStringLiteral("tretie.ZQ"));
    const auto dve_mena = [&] {
        nastav(p, stary);
        QFile::remove(druhe);
        QFile::remove(tretie);
        ASSERT_EQ(::link(QFile::encodeName(p).constData(), QFile::encodeName(druhe).constData()), 0);
        ASSERT_EQ(::link(QFile::encodeName(p).constData(), QFile::encodeName(tretie).constData()), 0);
    };
    for (const auto& [ako, zapis] : kZapisy) {
        if (std::string(ako) == "several files") continue;
        SCOPED_TRACE(ako);
        dve_mena();
        zapis(p);
        EXPECT_EQ(stav(p).st_ino, stav(druhe).st_ino);
        EXPECT_EQ(subory::citaj_riadky(druhe).last(), QStringLiteral("novy"));
        EXPECT_EQ(v_priecinku(d.path()), (QStringList{QStringLiteral("druhe.ZQ"), QStringLiteral("s.ZQ")}));
    }

    // Longer than the old content, and shorter.
    using K = subory::KrokUlozenia;
    const std::pair<K, int> kroky[] = {
        {K::Vytvorenie, 1},    {K::Zapis, 1},         {K::Synchronizacia, 1},         {K::ZapisNaMieste, 1},
        {K::ZapisZaznamu, 1},  {K::ZapisZaznamu, 3},  {K::SynchronizaciaZaznamu, 1},  {K::SynchronizaciaZaznamu, 3},
        {K::PomenovanieKopie, 1}, {K::SynchronizaciaZaznamu, 4},
        {K::ZapisNaMieste, 3}, {K::ZapisNaMieste, 5}, {K::SynchronizaciaNaMieste, 1}, {K::OdstranenieKopie, 1},
    };
    for (const QByteArray& novy : {QByteArray(500000, 'n') + "\r\n", QByteArray("n\r\n")}) {
        const QStringList riadky{QString::fromLatin1(novy.chopped(2))};
        const auto uloz = [&] {
            subory::ZapisSuboru z(p);
            z.zapis(riadky);
            z.dokonci();
        };
        // Killed before each step, or the step failing (a full disk).
        for (const auto& [krok, kolky] : kroky) {
            for (const int chyba : {0, ENOSPC}) {
                SCOPED_TRACE(std::to_string(novy.size()) + " " + std::to_string(static_cast<int>(krok)) + " " +
                             std::to_string(kolky) + " " + std::to_string(chyba));
                dve_mena();
                const pid_t pid = ::fork();
                if (pid == 0) {
                    int volani = 0;
                    subory::SkuskaKrokov skuska([&, krok = krok, kolky = kolky](K k, const QString&) {
                        if (k != krok || ++volani != kolky) return 0;
                        if (chyba == 0) ::_exit(0);
                        return chyba;
                    });
                    try {
                        uloz();
                    } catch (...) {
                    }
                    ::_exit(chyba == 0 ? 1 : 0);
                }
                int status = 0;
                ::waitpid(pid, &status, 0);
                ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                ASSERT_EQ(stav(p).st_ino, stav(druhe).st_ino);
                const QByteArray teraz = bajty(p);
                if (teraz != stary && teraz != novy) {
                    // Broken off in place: the complete new content is beside it.
                    EXPECT_EQ(bajty(subory::uplna_kopia(p)), novy);
                    EXPECT_EQ(krok, K::ZapisNaMieste);
                }
                cely_alebo_kopia({p, druhe, tretie}, {stary, novy}, novy);
                uloz();
                EXPECT_EQ(bajty(druhe), novy);
                EXPECT_EQ(v_priecinku(d.path()), (QStringList{QStringLiteral("druhe.ZQ"), QStringLiteral("s.ZQ")}));
            }
        }
    }
}

// A copy older than a later complete save of its file is not taken for the
// copy of a broken-off write: the file saved again by another program of
// the user's removes it, and a file written over by another user or copied
// from a backup is told apart (the file is not what the broken-off write
// left).
TEST(Files, ACopyOlderThanALaterCompleteSaveIsNotTakenForAnInterruptedOne) {
    const QByteArray ina = QByteArray(250000, 'i');
    const struct {
        const char* ako;
        std::function<void(const QString&)> zmen;
        bool odstranena;
    } pripady[] = {
        {"saved again by the program", [](const QString& p) { subory::zapis_riadky(p, {QStringLiteral("iny")}); },
         true},
        {"written over by another user", [&](const QString& p) { nastav(p, ina); }, false},
        {"copied from a backup", [](const QString& p) { nastav(p, kStary); }, false},
        {"a backup's first piece new, a later one not",
         [](const QString& p) { nastav(p, kNovy.left(65536) + kStary.mid(65536, 70000) + "x" + kStary.mid(135537)); },
         false},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.ako);
        PoskodenySubor s;
        ASSERT_EQ(s.stav_ulozenia, 0);
        const QString kopia = subory::uplna_kopia(s.p);
        c.zmen(s.druhe);
        const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(s.tretie);
        if (c.odstranena) {
            EXPECT_FALSE(k.has_value());
            EXPECT_FALSE(QFileInfo::exists(kopia));
            continue;
        }
        ASSERT_TRUE(k.has_value());
        EXPECT_EQ(k->stav, subory::StavKopie::ZmeneneNeskor);
        EXPECT_EQ(k->cesta, kopia);
        EXPECT_EQ(k->subor_zmeneny, QFileInfo(s.p).lastModified());
        subory::zahod_kopiu(k->cesta);
        EXPECT_FALSE(QFileInfo::exists(kopia));
        EXPECT_FALSE(subory::najdi_uplnu_kopiu(s.p).has_value());
    }
}

// A save in place waits about two seconds for the file's lock held by
// another program (its advisory lock or a lock by record), then fails as a
// file in use, the file and its folder as they were; a look for a copy and
// a reading of the file wait as long, then say that a save holds the file,
// having read nothing. Once the lock is free the file saves.
TEST(Files, ASaveInPlaceWaitsForTheFilesLockAboutTwoSecondsThenFailsAsInUse) {
    for (const bool zaznam : {false, true}) {
        SCOPED_TRACE(zaznam);
        QTemporaryDir d;
        const QString p = d.filePath(QStringLiteral("s.ZQ"));
        nastav(p, "stary\r\n");
        ASSERT_EQ(
            ::link(QFile::encodeName(p).constData(), QFile::encodeName(d.filePath(QStringLiteral("t.ZQ"))).constData()),
            0);
        {
            const CudziZamok zamok(p, zaznam);
            const auto v_case = [](qint64 ms) {
                EXPECT_GE(ms, 1900);
                EXPECT_LT(ms, 6000);
            };
            v_case(trva([&] {
                EXPECT_EQ(cislo_zlyhania([&] { subory::zapis_riadky(p, {QStringLiteral("novy")}); }), 75);
            }));
            EXPECT_EQ(bajty(p), "stary\r\n");
            EXPECT_EQ(v_priecinku(d.path()), (QStringList{QStringLiteral("s.ZQ"), QStringLiteral("t.ZQ")}));
            v_case(trva([&] { EXPECT_THROW(subory::najdi_uplnu_kopiu(p), subory::SuborSaUklada); }));
            v_case(trva([&] { EXPECT_THROW(subory::citaj_riadky(p), subory::SuborSaUklada); }));
        }
        EXPECT_FALSE(subory::najdi_uplnu_kopiu(p).has_value());
        subory::zapis_riadky(p, {QStringLiteral("novy")});
        EXPECT_EQ(bajty(d.filePath(QStringLiteral("t.ZQ"))), "novy\r\n");
    }
}

// Readings of a large file beside saves in place of it: a save stops half
// way (its first piece written) until the reading has started and then
// waits a while for it to end; the reading waits for the file's lock, so it
// reads one whole save, never the half-written file.
TEST(Files, AReadingBesideASaveInPlaceNeverReadsAHalfWrittenFile) {
    QTemporaryDir d;
    const QString p = d.filePath(QStringLiteral("s.ZQ"));
    nastav(p, "stary\r\n");
    ASSERT_EQ(::link(QFile::encodeName(p).constData(), QFile::encodeName(d.filePath(QStringLiteral("t.ZQ"))).constData()),
              0);
    const QStringList a(20000, QString(60, u'a'));
    const QStringList b(22000, QString(60, u'b'));
    const auto cakaj = [](const std::atomic<bool>& na, qint64 ms) {
        QElapsedTimer t;
        t.start();
        while (!na.load() && t.elapsed() < ms) std::this_thread::yield();
    };
    for (int kolo = 0; kolo < 6; ++kolo) {
        SCOPED_TRACE(kolo);
        std::atomic<bool> polovica{false};
        std::atomic<bool> cita{false};
        std::atomic<bool> precital{false};
        std::thread zapis([&] {
            subory::SkuskaKrokov skuska([&, volani = 0](Krok k, const QString&) mutable {
                if (k == Krok::ZapisNaMieste && ++volani == 4) {
                    polovica = true;
                    cakaj(cita, 5000);
                    cakaj(precital, 300);
                }
                return 0;
            });
            subory::zapis_riadky(p, kolo % 2 ? b : a);
        });
        cakaj(polovica, 5000);
        cita = true;
        const QStringList precitane = subory::citaj_riadky(p);
        precital = true;
        zapis.join();
        EXPECT_TRUE(precitane == a || precitane == b) << "half-written: " << precitane.size() << " lines";
        EXPECT_EQ(subory::citaj_riadky(p), kolo % 2 ? b : a);
    }
}

// Two saves in place of a large file at once, round after round: the first
// to write waits after its first piece for the other to write all of its
// own (a second). The file's lock keeps the other out meanwhile, so that
// each name holds one whole save (a save that found the lock taken too long
// fails as a file in use and writes nothing); without the lock the two
// would mix.
TEST(Files, TwoSavesInPlaceOfALargeFileNeverMix) {
    QTemporaryDir d;
    const QString p = d.filePath(QStringLiteral("s.ZQ"));
    const QString druhe = d.filePath(QStringLiteral("druhe.ZQ"));
    nastav(p, "stary");
    ASSERT_EQ(::link(QFile::encodeName(p).constData(), QFile::encodeName(druhe).constData()), 0);
    const QByteArray a = QByteArray(1200000, 'a');
    const QByteArray b = QByteArray(1100000, 'b');
    const auto cakaj = [](const std::atomic<bool>& na) {
        QElapsedTimer t;
        t.start();
        while (!na.load() && t.elapsed() < 1000) std::this_thread::yield();
    };
    for (int kolo = 0; kolo < 4; ++kolo) {
        SCOPED_TRACE(kolo);
        std::atomic<int> poradie{0};
        std::atomic<bool> prvy_zapisal{false};
        std::atomic<bool> druhy_hotovy{false};
        std::atomic<int> zlyhania{0};
        const auto uloz = [&](const QByteArray& obsah) {
            // Open, read, then the first piece's write: the save that gets
            // there first is the first one.
            subory::SkuskaKrokov skuska([&, volani = 0, kto = -1](Krok k, const QString&) mutable {
                if (k == Krok::SynchronizaciaNaMieste && kto == 1) druhy_hotovy = true;
                if (k != Krok::ZapisNaMieste) return 0;
                ++volani;
                if (volani == 3) {
                    kto = poradie++;
                    if (kto == 1) cakaj(prvy_zapisal);
                }
                if (volani == 4 && kto == 0) {
                    prvy_zapisal = true;
                    cakaj(druhy_hotovy);
                }
                return 0;
            });
            try {
                subory::ZapisSuboru z(p);
                z.pridaj(obsah.constData(), obsah.size());
                z.dokonci();
            } catch (const RuntimeError& e) {
                EXPECT_EQ(e.cislo(), 75);
                EXPECT_EQ(dynamic_cast<const subory::NeuplnyZapis*>(&e), nullptr);
                ++zlyhania;
            }
        };
        std::thread ta(uloz, a);
        std::thread tb(uloz, b);
        ta.join();
        tb.join();
        EXPECT_LT(zlyhania.load(), 2);
        const QByteArray teraz = bajty(p);
        EXPECT_TRUE(teraz == a || teraz == b) << "mixed: " << teraz.size() << " bytes";
        EXPECT_EQ(bajty(druhe), teraz);
    }
    EXPECT_EQ(v_priecinku(d.path()), (QStringList{QStringLiteral("druhe.ZQ"), QStringLiteral("s.ZQ")}));
}

// A file left by a broken-off write in place is judged by its content
// alone: touched, its mode changed, moved to another folder, its other names
// removed or one more added, long after the write (its record's time put
// back), it is still what the write left, and its copy put back through any
// name gives every name the new content.
TEST(Files, OnlyAChangeOfContentMakesABrokenOffFileChangedAfter) {
    const struct {
        const char* ako;
        std::function<void(PoskodenySubor&)> zmen;
    } pripady[] = {
        {"touched",
         [](PoskodenySubor& s) {
             struct timespec t[2] = {{0, UTIME_NOW}, {0, UTIME_NOW}};
             ::utimensat(AT_FDCWD, QFile::encodeName(s.p).constData(), t, 0);
         }},
        {"mode changed", [](PoskodenySubor& s) { ::chmod(QFile::encodeName(s.p).constData(), 0640); }},
        {"moved to another folder",
         [](PoskodenySubor& s) {
             QDir(s.d.path()).mkdir(QStringLiteral("c"));
             const QString nove = s.d.filePath(QStringLiteral("c/presunuty.ZQ"));
             ASSERT_EQ(::rename(QFile::encodeName(s.p).constData(), QFile::encodeName(nove).constData()), 0);
             s.p = nove;
         }},
        {"other names removed",
         [](PoskodenySubor& s) {
             QFile::remove(s.druhe);
             QFile::remove(s.tretie);
             s.druhe = s.tretie = s.p;
         }},
        {"a name added",
         [](PoskodenySubor& s) {
             ::link(QFile::encodeName(s.p).constData(), QFile::encodeName(s.d.filePath(QStringLiteral("b/stvrte.ZQ"))).constData());
             s.tretie = s.d.filePath(QStringLiteral("b/stvrte.ZQ"));
         }},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.ako);
        const QStringList pred = zaznamy();
        PoskodenySubor s;
        ASSERT_EQ(s.stav_ulozenia, 0);
        const QString kopia = subory::uplna_kopia(s.p);
        zaznamy_starsie(10);
        c.zmen(s);
        for (const QString& meno : {s.p, s.druhe, s.tretie}) {
            SCOPED_TRACE(meno.toStdString());
            const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(meno);
            ASSERT_TRUE(k.has_value());
            EXPECT_EQ(k->stav, subory::StavKopie::Prerusene);
            EXPECT_EQ(k->cesta, kopia);
        }
        EXPECT_EQ(subory::obnov_z_kopie(s.tretie, kopia, subory::StavKopie::Prerusene),
                  subory::VysledokObnovy::Obnoveny);
        for (const QString& meno : {s.p, s.druhe, s.tretie}) EXPECT_EQ(bajty(meno), kNovy);
        EXPECT_FALSE(QFileInfo::exists(kopia));
        EXPECT_EQ(zaznamy(), pred);
    }
}

// The copy is offered first (the file judged as the broken-off write left
// it) only when every byte of the file proves it. Old and new content
// agree up to the sixteenth piece and differ after it. A save in place is
// killed between two pieces, in its fifth piece, before its first
// announcement, or in a piece where the contents differ; a byte is then
// changed where nothing the record keeps covers it (a piece that looks
// broken off after bytes old and new have alike), or where the record's
// former bytes show the change. Unchanged, each file is what the write
// left and its copy is put back whole; changed, the judgement is "cannot
// be told" or "changed after" (No first), and a restore judged as broken
// off writes nothing, so the change and the copy both stay. A torn piece
// past an announcement that a crash lost, with its former bytes lost too,
// cannot be told either, and its copy is still put back when asked to.
TEST(Files, OnlyAFileProvenByEveryByteIsOfferedAsBrokenOff) {
    const QByteArray stary = nahodne_bajty(16 * 65536 + 1000, 1);
    const QByteArray novy = stary.left(15 * 65536) + nahodne_bajty(65536 + 21000, 2);
    // The write in place: its opening, then for each piece a read of the
    // copy and a write.
    const auto pred_zapisom = [](int kus) { return 3 + 2 * kus; };
    const struct {
        const char* ako;
        int kolky;        // the call of the write in place it is killed at
        qint64 zmena;     // the byte changed after, -1 none
        std::function<void(const QString&)> zaznam;  // what a crash did to the record
        subory::StavKopie stav;
    } pripady[] = {
        {"killed between two pieces", pred_zapisom(2) - 1, -1, {}, subory::StavKopie::Prerusene},
        {"killed between two pieces, the next piece changed", pred_zapisom(2) - 1, 2 * 65536 + 5000, {},
         subory::StavKopie::Neoverene},
        {"killed in the fifth piece", pred_zapisom(4), -1, {}, subory::StavKopie::Prerusene},
        {"killed in the fifth piece, changed where old and new agree", pred_zapisom(4), 10 * 65536 + 7, {},
         subory::StavKopie::Neoverene},
        {"killed in the fifth piece, the piece itself changed", pred_zapisom(4), 4 * 65536 + 9, {},
         subory::StavKopie::ZmeneneNeskor},
        {"killed before the first announcement", 2, -1, {}, subory::StavKopie::Prerusene},
        {"killed before the first announcement, the first piece changed", 2, 300, {},
         subory::StavKopie::Neoverene},
        {"killed in a piece where the contents differ", pred_zapisom(15), -1, {}, subory::StavKopie::Prerusene},
        {"killed in a piece where the contents differ, changed after the break", pred_zapisom(15), 15 * 65536 + 100,
         {}, subory::StavKopie::ZmeneneNeskor},
        {"a crash lost the last announcement, the former bytes kept", pred_zapisom(15), -1,
         [](const QString& z) { nastav_v_zazname(z, kRozpisany, 14); }, subory::StavKopie::Prerusene},
        {"a crash lost the last announcement and the former bytes", pred_zapisom(15), -1,
         [](const QString& z) {
             nastav_v_zazname(z, kRozpisany, 14);
             nastav_v_zazname(z, kDlzkaSlotu1, 0);
         },
         subory::StavKopie::Neoverene},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.ako);
        QTemporaryDir d;
        const QString p = d.filePath(QStringLiteral("s.ZQ"));
        const QString druhe = d.filePath(QStringLiteral("druhe.ZQ"));
        nastav(p, stary);
        ASSERT_EQ(::link(QFile::encodeName(p).constData(), QFile::encodeName(druhe).constData()), 0);
        const QStringList pred = zaznamy();
        ASSERT_EQ(uloz_a_preru(p, novy, Krok::ZapisNaMieste, c.kolky), 0);
        QString zaznam;
        for (const QString& z : zaznamy())
            if (!pred.contains(z)) zaznam = z;
        ASSERT_FALSE(zaznam.isEmpty());
        if (c.zaznam) c.zaznam(zaznam);
        if (c.zmena >= 0) {
            // Another program changes one byte in place.
            const char b = static_cast<char>(bajty(p)[c.zmena] ^ 0x5A);
            prepis(p, c.zmena, QByteArray(1, b));
        }
        if (c.zaznam) {
            // The crash tore the piece whose announcement it lost: its first
            // bytes new.
            prepis(p, 15 * 65536, novy.mid(15 * 65536, 30000));
        }
        const QByteArray teraz = bajty(p);
        const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(druhe);
        ASSERT_TRUE(k.has_value());
        EXPECT_EQ(k->stav, c.stav);
        EXPECT_EQ(bajty(k->cesta), novy);
        if (c.stav == subory::StavKopie::Prerusene) {
            EXPECT_EQ(subory::obnov_z_kopie(p, k->cesta, k->stav), subory::VysledokObnovy::Obnoveny);
            EXPECT_EQ(bajty(druhe), novy);
            EXPECT_FALSE(QFileInfo::exists(k->cesta));
            continue;
        }
        // The restore looks again by the same proof: as broken off, it
        // writes nothing.
        EXPECT_EQ(subory::obnov_z_kopie(p, k->cesta, subory::StavKopie::Prerusene), subory::VysledokObnovy::Zmeneny);
        EXPECT_EQ(bajty(p), teraz);
        EXPECT_EQ(bajty(k->cesta), novy);
        // Asked for as it is judged, the copy goes back.
        EXPECT_EQ(subory::obnov_z_kopie(p, k->cesta, k->stav), subory::VysledokObnovy::Obnoveny);
        EXPECT_EQ(bajty(druhe), novy);
        EXPECT_EQ(zaznamy(), pred);
    }
}

// A name of any length the file system allows, in ASCII or in letters of
// two bytes: the save in place killed at a piece leaves a copy under a
// name the file system takes, which the opening finds as the copy of a
// broken-off write and puts back; a complete save then leaves nothing
// beside the file.
TEST(Files, AFileOfAnyNameIsSavedInPlaceWithACopyTheOpeningFinds) {
    const QString mena[] = {
        QString(229, u'a') + QStringLiteral(".ZQ"),  // 232 bytes
        QString(233, u'b') + QStringLiteral(".ZQ"),  // 236 bytes
        QString(252, u'c') + QStringLiteral(".ZQ"),  // 255 bytes
        QString(116, u'č') + QStringLiteral(".ZQ"),  // 235 bytes
    };
    for (const QString& meno : mena) {
        SCOPED_TRACE(QFile::encodeName(meno).size());
        QTemporaryDir d;
        const QString p = d.filePath(meno);
        const QString druhe = d.filePath(QStringLiteral("druhe.ZQ"));
        nastav(p, kStary);
        ASSERT_EQ(bajty(p), kStary);
        ASSERT_EQ(::link(QFile::encodeName(p).constData(), QFile::encodeName(druhe).constData()), 0);
        EXPECT_EQ(uloz_a_preru(p, kNovy, Krok::ZapisNaMieste, 5), 0);
        ASSERT_NE(bajty(p), kStary);
        const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(p);
        ASSERT_TRUE(k.has_value());
        EXPECT_EQ(k->stav, subory::StavKopie::Prerusene);
        EXPECT_EQ(bajty(k->cesta), kNovy);
        EXPECT_EQ(subory::obnov_z_kopie(druhe, k->cesta, k->stav), subory::VysledokObnovy::Obnoveny);
        EXPECT_EQ(bajty(p), kNovy);
        subory::zapis_subory({{p, kStary}});
        EXPECT_EQ(bajty(druhe), kStary);
        QStringList su = v_priecinku(d.path());
        su.sort();
        QStringList ma{QStringLiteral("druhe.ZQ"), meno};
        ma.sort();
        EXPECT_EQ(su, ma);
    }
}

// Every step that makes the copy of a save in place findable (its
// complete name, its record, the syncs of the copy's folder, the record,
// its folder and the program's folder) goes through before the file's
// first byte is written, or the save fails with its number, the file
// untouched, and nothing is left: no temporary file, copy or record.
TEST(Files, ASaveInPlaceWhoseCopyCannotBeMadeFindableFailsWithTheFileUntouched) {
    const std::pair<Krok, int> kroky[] = {
        {Krok::PomenovanieKopie, 1},      {Krok::ZapisZaznamu, 1},          {Krok::ZapisZaznamu, 3},
        {Krok::SynchronizaciaZaznamu, 1}, {Krok::SynchronizaciaZaznamu, 2}, {Krok::SynchronizaciaZaznamu, 3},
        {Krok::SynchronizaciaZaznamu, 4},
    };
    for (const auto& [krok, kolky] : kroky) {
        for (const int chyba : {ENOSPC, EPERM, EIO}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(krok)) + " " + std::to_string(kolky) + " " +
                         std::to_string(chyba));
            QTemporaryDir d;
            const QString p = d.filePath(QStringLiteral("s.ZQ"));
            nastav(p, kStary);
            ASSERT_EQ(::link(QFile::encodeName(p).constData(), QFile::encodeName(d.filePath(QStringLiteral("b.ZQ"))).constData()),
                      0);
            const QStringList pred = zaznamy();
            int volani = 0;
            subory::SkuskaKrokov skuska(
                [&](Krok k, const QString&) { return k == krok && ++volani == kolky ? chyba : 0; });
            // The program's folder refusing the record (its first call) is
            // a closed folder.
            const bool zatvoreny = chyba == EPERM && krok == Krok::ZapisZaznamu && kolky == 1;
            EXPECT_EQ(cislo_zlyhania([&] { subory::zapis_subory({{p, kNovy}}); }),
                      chyba == ENOSPC ? 61 : zatvoreny ? 70 : 75);
            EXPECT_EQ(bajty(p), kStary);
            EXPECT_EQ(v_priecinku(d.path()), (QStringList{QStringLiteral("b.ZQ"), QStringLiteral("s.ZQ")}));
            EXPECT_EQ(zaznamy(), pred);
        }
    }
}

// The record of a save in place and the copy's name are on the disk before
// the file's first byte: the record, its folder and the program's folder
// are synced, then the copy takes its complete name and its folder is
// synced, after the file is opened and locked and before the first piece
// is written; at each of those steps the file is still as it was, and by
// the first piece the copy has its complete name and the record is there.
TEST(Files, TheCopyOfASaveInPlaceIsFindableOnTheDiskBeforeItsFirstByte) {
    QTemporaryDir d;
    const QString p = d.filePath(QStringLiteral("s.ZQ"));
    nastav(p, kStary);
    ASSERT_EQ(::link(QFile::encodeName(p).constData(), QFile::encodeName(d.filePath(QStringLiteral("b.ZQ"))).constData()), 0);
    const QStringList pred = zaznamy();
    QStringList poradie;
    bool pred_prvym = true;
    subory::SkuskaKrokov skuska([&](Krok k, const QString&) {
        if (k == Krok::SynchronizaciaZaznamu) {
            poradie << QStringLiteral("sync");
            EXPECT_EQ(bajty(p), kStary);
        } else if (k == Krok::PomenovanieKopie) {
            poradie << QStringLiteral("meno");
        } else if (k == Krok::ZapisNaMieste) {
            poradie << QStringLiteral("zapis");
            if (poradie.count(QStringLiteral("zapis")) == 2 && pred_prvym) {
                pred_prvym = false;
                EXPECT_EQ(zaznamy().size(), pred.size() + 1);
                bool uplna = false;
                for (const QString& m : v_priecinku(d.path())) uplna = uplna || m.endsWith(QStringLiteral(".uplna"));
                EXPECT_TRUE(uplna);
            }
        }
        return 0;
    });
    subory::zapis_subory({{p, kNovy}});
    EXPECT_EQ(bajty(p), kNovy);
    ASSERT_GE(poradie.size(), 7);
    EXPECT_EQ(poradie.mid(0, 7), (QStringList{QStringLiteral("zapis"), QStringLiteral("sync"), QStringLiteral("sync"),
                                              QStringLiteral("sync"), QStringLiteral("meno"), QStringLiteral("sync"),
                                              QStringLiteral("zapis")}));
    EXPECT_EQ(poradie.count(QStringLiteral("sync")), 4);
}

// A disk mounted again may come back under another device number (a stick
// plugged in after another one, a share, a disk after a reboot): the record
// of a broken-off write made under the old number still ties its copy to
// the file surely only by the inode and its birth both agreeing with the
// file standing at the path the record names. The copy is then offered
// with Yes first and put back, or goes with the next complete save. Where
// a twin of the disk could hold the same marks (no birth, or the file no
// longer at the recorded path), the copy is still offered by what every
// byte of the file proves, but neither a save nor a put-back removes it or
// its record.
TEST(Files, ARecordMadeUnderAnotherDeviceNumberStillTiesItsCopyToTheFile) {
    const struct {
        const char* ako;
        bool zrodenie;    // the record keeps the file's birth
        bool presunuty;   // the file no longer has the name the record names
        bool ista;        // the record surely is the file's: a save removes the copy
    } pripady[] = {
        {"inode and birth", true, false, true},
        {"inode and birth, the recorded name gone", true, true, false},
        {"no birth, the inode at the recorded path", false, false, false},
        {"no birth, the recorded name gone", false, true, false},
    };
    for (const auto& c : pripady) {
        for (const bool obnov : {true, false}) {
            SCOPED_TRACE(c.ako);
            SCOPED_TRACE(obnov ? "put back" : "saved");
            PoskodenySubor s;
            ASSERT_EQ(s.stav_ulozenia, 0);
            if (c.zrodenie && !drzi_zrodenie(s.p)) GTEST_SKIP() << "the file system keeps no birth time";
            const QString kopia = subory::uplna_kopia(s.p);
            ASSERT_FALSE(kopia.isEmpty());
            nastav_v_zazname(s.zaznam, kZariadenie, static_cast<qint64>(stav(s.p).st_dev) + 7);
            if (!c.zrodenie) {
                nastav_v_zazname(s.zaznam, kZrodenieVZazname, 0);
                nastav_v_zazname(s.zaznam, kZrodenieVZazname + 8, 0);
            }
            if (c.presunuty) {
                ASSERT_TRUE(QFile::remove(s.p));
            }
            const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(s.druhe);
            ASSERT_TRUE(k.has_value());
            EXPECT_EQ(k->cesta, kopia);
            EXPECT_EQ(k->stav, subory::StavKopie::Prerusene);
            EXPECT_EQ(k->odstrani_ulozenie, c.ista);
            if (obnov) {
                EXPECT_EQ(subory::obnov_z_kopie(s.druhe, k->cesta, k->stav),
                          c.ista ? subory::VysledokObnovy::Obnoveny : subory::VysledokObnovy::KopiaPonechana);
                EXPECT_EQ(bajty(s.tretie), kNovy);
                EXPECT_EQ(QFileInfo::exists(kopia), !c.ista);
                EXPECT_EQ(QFileInfo::exists(s.zaznam), !c.ista);
                EXPECT_FALSE(subory::najdi_uplnu_kopiu(s.druhe).has_value());
                continue;
            }
            subory::zapis_riadky(s.druhe, {QStringLiteral("novy")});
            EXPECT_EQ(bajty(s.tretie), "novy\r\n");
            EXPECT_EQ(QFileInfo::exists(kopia), !c.ista);
            EXPECT_EQ(QFileInfo::exists(s.zaznam), !c.ista);
            if (!c.ista) {
                EXPECT_EQ(bajty(kopia), kNovy);
            }
        }
    }
}

// A disk that counts a name in characters (FAT and exFAT take 255, whatever
// bytes they take; here one that takes 100): a statement whose name fits
// but leaves no room for a save's suffixes counted in characters keeps its
// complete copy under a name the disk takes, found and put back as any,
// and a name longer than the disk takes is refused before anything is
// made.
TEST(Files, ANameIsCountedAsItsDiskCountsIt) {
    const subory::MenaVZnakoch disk(100);
    QTemporaryDir d;
    const QString meno = QString(92, QChar(0x010D)) + QStringLiteral(".ZQ");
    const QString p = d.filePath(meno);
    nastav(p, kStary);
    ASSERT_EQ(::link(QFile::encodeName(p).constData(), QFile::encodeName(d.filePath(QStringLiteral("d.ZQ"))).constData()),
              0);
    EXPECT_EQ(uloz_a_preru(p, kNovy, Krok::ZapisNaMieste, 5), 0);
    const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(p);
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(k->stav, subory::StavKopie::Prerusene);
    EXPECT_LE(QFileInfo(k->cesta).fileName().size(), 100);
    EXPECT_EQ(subory::obnov_z_kopie(p, k->cesta, k->stav), subory::VysledokObnovy::Obnoveny);
    EXPECT_EQ(bajty(p), kNovy);
    const QString dlhe = d.filePath(QString(98, QChar(0x010D)) + QStringLiteral(".ZQ"));
    EXPECT_EQ(cislo_zlyhania([&] { subory::zapis_riadky(dlhe, {QStringLiteral("x")}); }), 52);
    EXPECT_EQ(v_priecinku(d.path()), (QStringList{QStringLiteral("d.ZQ"), meno}));
}

// A copy is taken for one the file holds only when the file holds its
// content byte for byte: a file of the copy's length with one byte other is
// judged neither held nor broken off, so the opener (which discards a copy
// the file holds) keeps it. A complete save of the file removes only a copy
// whose record ties it to that very file: not one beside its name without a
// record, not one that a record of another file with the same device and
// inode names (an inode number used again, told apart by its birth: beside
// the name, it is offered as a copy nothing ties to the file), nor a file
// of the copy's length that a record names but that is not named as a
// copy, which is never offered for the file either.
TEST(Files, ACopyIsTakenForHeldOnlyByteForByteAndRemovedOnlyThroughARecordOfItsFile) {
    const auto bajt_iny = [](qint64 kde) {
        QByteArray b = kNovy;
        b[kde] = 'x';
        return b;
    };
    // The record's birth moved by `o` seconds and `ns` nanoseconds; false
    // where the file system keeps no birth.
    const auto iny_zrodeny = [](const PoskodenySubor& s, qint64 o, qint64 ns) {
        qint64 zrodenie[2] = {0, 0};
        const QByteArray h = bajty(s.zaznam).mid(kZrodenieVZazname, sizeof zrodenie);
        if (h.size() != sizeof zrodenie) return false;
        std::memcpy(zrodenie, h.constData(), sizeof zrodenie);
        if (zrodenie[0] == 0) return false;
        zrodenie[0] += o;
        zrodenie[1] = (zrodenie[1] + ns) % 1000000000;
        prepis(s.zaznam, kZrodenieVZazname, QByteArray(reinterpret_cast<const char*>(zrodenie), sizeof zrodenie));
        return true;
    };
    // The record names, in the copy's place, a file of the user's of the
    // copy's length (and content) whose name is the copy's with its last
    // letter other.
    const auto zaznam_na_cudzi = [](const PoskodenySubor& s, const QString& kopia) {
        QString cudzi = kopia;
        cudzi.back() = u'b';
        nastav(cudzi, kNovy);
        QByteArray obsah = bajty(s.zaznam);
        const qsizetype kde = obsah.indexOf(QFile::encodeName(kopia));
        EXPECT_GT(kde, 0);
        if (kde > 0) obsah.replace(kde, QFile::encodeName(kopia).size(), QFile::encodeName(cudzi));
        nastav(s.zaznam, obsah);
        return cudzi;
    };
    // Each case gives the file that must stay with the copy's content
    // (empty where it cannot be made here).
    const struct {
        const char* ako;
        std::function<QString(PoskodenySubor&, const QString& kopia)> priprav;
        bool ponuknuta;  // offered for the file (else never)
        bool ulozenie;   // a complete save of the file keeps it too
    } pripady[] = {
        {"the copy's length, a byte in the middle other",
         [&](PoskodenySubor& s, const QString& kopia) {
             nastav(s.p, bajt_iny(150000));
             return kopia;
         },
         true, false},
        {"the copy's length, its last byte other",
         [&](PoskodenySubor& s, const QString& kopia) {
             nastav(s.p, bajt_iny(kNovy.size() - 1));
             return kopia;
         },
         true, false},
        {"the copy's length, a byte in the middle other, no record",
         [&](PoskodenySubor& s, const QString& kopia) {
             QFile::remove(s.zaznam);
             nastav(s.p, bajt_iny(150000));
             return kopia;
         },
         true, false},
        {"no record, a save of the very name it lies beside",
         [](PoskodenySubor& s, const QString& kopia) {
             QFile::remove(s.zaznam);
             return kopia;
         },
         true, true},
        {"a record of another file of the inode, born a second earlier",
         [&](PoskodenySubor& s, const QString& kopia) { return iny_zrodeny(s, -1, 0) ? kopia : QString(); }, true,
         true},
        {"a record of another file of the inode, born a nanosecond later",
         [&](PoskodenySubor& s, const QString& kopia) { return iny_zrodeny(s, 0, 1) ? kopia : QString(); }, true,
         true},
        {"a record of another inode of the same disk",
         [](PoskodenySubor& s, const QString& kopia) {
             nastav_v_zazname(s.zaznam, kInode, static_cast<qint64>(stav(s.p).st_ino) + 1000);
             return kopia;
         },
         true, true},
        {"a record naming a file of the copy's length not named as a copy",
         [&](PoskodenySubor& s, const QString& kopia) { return zaznam_na_cudzi(s, kopia); }, false, true},
        {"a record naming a file of the copy's length not named as a copy, the file holding it",
         [&](PoskodenySubor& s, const QString& kopia) {
             nastav(s.p, kNovy);
             return zaznam_na_cudzi(s, kopia);
         },
         false, true},
    };
    bool bez_zrodenia = false;
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.ako);
        PoskodenySubor s;
        ASSERT_EQ(s.stav_ulozenia, 0);
        ASSERT_FALSE(s.zaznam.isEmpty());
        const QString kopia = subory::uplna_kopia(s.p);
        ASSERT_FALSE(kopia.isEmpty());
        const QString zostava = c.priprav(s, kopia);
        if (zostava.isEmpty()) {
            bez_zrodenia = true;
            continue;
        }
        ASSERT_EQ(bajty(zostava), kNovy);
        const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(s.p);
        if (c.ponuknuta) {
            ASSERT_TRUE(k.has_value());
            EXPECT_EQ(k->cesta.toStdString(), zostava.toStdString());
            EXPECT_NE(k->stav, subory::StavKopie::Dokoncene);
            EXPECT_NE(k->stav, subory::StavKopie::Prerusene);
        } else if (k) {
            EXPECT_NE(k->cesta.toStdString(), zostava.toStdString());
        }
        // As the opener does: a copy the file holds goes.
        if (k && k->stav == subory::StavKopie::Dokoncene) subory::zahod_kopiu(k->cesta);
        EXPECT_EQ(bajty(zostava), kNovy);
        if (c.ulozenie) {
            subory::zapis_riadky(s.p, {QStringLiteral("novy")});
            EXPECT_EQ(bajty(s.druhe), "novy\r\n");
            EXPECT_EQ(bajty(zostava), kNovy);
        }
    }
    if (bez_zrodenia)
        GTEST_SKIP() << "the file system keeps no birth time: a record of another file of the inode was not tried";
}
