#include "files_test_support.h"

#include <atomic>
#include <thread>

TEST(Files, ASaveRemovesWhatAnInterruptedSaveOfTheSameFileLeftAndNothingElse) {
    QTemporaryDir d;
    auto zapis = [&](const QString& meno, const QByteArray& obsah) {
        QFile f(d.filePath(meno));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    };
    auto mena = [&] { return QDir(d.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name); };
    auto zostava = [](QStringList m) {
        m.sort();
        return m;
    };
    zapis(QStringLiteral("s.ZQ"), "stary");
    QFile::setPermissions(d.filePath(QStringLiteral("s.ZQ")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    // Left by saves of s.ZQ interrupted before and at the final rename.
    zapis(QStringLiteral("s.ZQ.tarvix-save"), "cela kopia");
    zapis(QStringLiteral("s.ZQ.tarvix-save.AbCdEf"), "cast");
    zapis(QStringLiteral("s.ZQ.tarvix-save.x1Y2z3"), "cast");
    // The user's files and those of other statements stay.
    const QStringList cudzie{QStringLiteral("s.ZQ.zaloha"), QStringLiteral("s.ZQ.AbCdEf"), QStringLiteral("t.ZQ.tarvix-save"),
                             QStringLiteral("s.ZQ.tarvix-save.AbCdEfG"), QStringLiteral("s.ZQ.tarvix-save.kópia"),
                             QStringLiteral("s.ZQ.tarvix-save.bak"), QStringLiteral("xs.ZQ.tarvix-save")};
    for (const QString& m : cudzie) zapis(m, "pouzivatel");
    QDir(d.path()).mkdir(QStringLiteral("s.ZQ.tarvix-save.Zlozka"));

    subory::zapis_riadky(d.filePath(QStringLiteral("s.ZQ")), {QStringLiteral("novy")});
    EXPECT_EQ(mena(), zostava(QStringList{cudzie} << QStringLiteral("s.ZQ") << QStringLiteral("s.ZQ.tarvix-save.Zlozka")));
    EXPECT_EQ(subory::citaj_riadky(d.filePath(QStringLiteral("s.ZQ"))), QStringList{QStringLiteral("novy")});
    // The permissions of the file replaced stay.
    constexpr QFileDevice::Permissions kVsetky = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                 QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                                 QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFileInfo(d.filePath(QStringLiteral("s.ZQ"))).permissions() & kVsetky,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);

    // A write in pieces does the same; one left unfinished leaves nothing.
    zapis(QStringLiteral("s.ZQ.tarvix-save"), "cela kopia");
    {
        subory::ZapisSuboru z(d.filePath(QStringLiteral("s.ZQ")));
        z.zapis({QStringLiteral("nedokonceny")});
    }
    {
        subory::ZapisSuboru z(d.filePath(QStringLiteral("s.ZQ")));
        z.zapis({QStringLiteral("dokonceny")});
        z.dokonci();
    }
    EXPECT_EQ(mena(), zostava(QStringList{cudzie} << QStringLiteral("s.ZQ") << QStringLiteral("s.ZQ.tarvix-save.Zlozka")));
    EXPECT_EQ(subory::citaj_riadky(d.filePath(QStringLiteral("s.ZQ"))), QStringList{QStringLiteral("dokonceny")});

    // Through a link the file it names is replaced; the link stays.
    ASSERT_TRUE(QFile::link(d.filePath(QStringLiteral("s.ZQ")), d.filePath(QStringLiteral("odkaz.ZQ"))));
    subory::zapis_riadky(d.filePath(QStringLiteral("odkaz.ZQ")), {QStringLiteral("cez odkaz")});
    EXPECT_TRUE(QFileInfo(d.filePath(QStringLiteral("odkaz.ZQ"))).isSymLink());
    EXPECT_EQ(subory::citaj_riadky(d.filePath(QStringLiteral("s.ZQ"))), QStringList{QStringLiteral("cez odkaz")});
}

// What stands beside a target under the name of a save's leftover and is no
// ordinary file of the user's is neither written through, followed nor
// removed; the target is written and stays an ordinary file.
TEST(Files, AWriteNeverGoesThroughWhatStandsBesideItsTarget) {
    enum class Co { OdkazNaSubor, OdkazNikam, Priecinok };
    const std::pair<const char*, Co> nastrazene[] = {
        {"s.ZQ.tarvix-save", Co::OdkazNaSubor},        {"s.ZQ.tarvix-save", Co::OdkazNikam},
        {"s.ZQ.tarvix-save", Co::Priecinok},           {"s.ZQ.tarvix-save.AbC123", Co::OdkazNaSubor},
        {"s.ZQ.tarvix-save.AbC123", Co::OdkazNikam},   {"s.ZQ.druhy.tarvix-save", Co::OdkazNaSubor},
    };
    for (const auto& [ako, zapis] : kZapisy) {
        for (const auto& [meno, co] : nastrazene) {
            SCOPED_TRACE(std::string(ako) + " " + meno + " " + std::to_string(static_cast<int>(co)));
            QTemporaryDir d;
            const QString p = d.filePath(QStringLiteral("s.ZQ"));
            subory::zapis_riadky(p, {QStringLiteral("stary")});
            const QString cudzi = d.filePath(QStringLiteral("cudzi.txt"));
            subory::zapis_riadky(cudzi, {QStringLiteral("cudzi")});
            const QString nikde = d.filePath(QStringLiteral("nikde.txt"));
            const QString n = d.filePath(QString::fromLatin1(meno));
            if (co == Co::Priecinok)
                ASSERT_TRUE(QDir().mkdir(n));
            else
                ASSERT_TRUE(QFile::link(co == Co::OdkazNaSubor ? cudzi : nikde, n));

            zapis(p);
            EXPECT_EQ(subory::citaj_riadky(p).last(), QStringLiteral("novy"));
            EXPECT_TRUE(QFileInfo(p).isFile() && !QFileInfo(p).isSymLink());
            EXPECT_EQ(subory::citaj_riadky(cudzi), QStringList{QStringLiteral("cudzi")});
            EXPECT_FALSE(QFileInfo::exists(nikde));
            EXPECT_EQ(co == Co::Priecinok, QFileInfo(n).isDir());
            EXPECT_EQ(co != Co::Priecinok, QFileInfo(n).isSymLink());
        }
    }
}

// A disk that reports no space (a device that does so stands in for the
// temporary file's) fails with 61, the run time's full disk; the old file
// stays and nothing is left beside it.
TEST(Files, AFullDiskFailsWithItsOwnNumberAndLeavesTheOldFile) {
    const int plny = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(plny, 0);
    for (const auto& [ako, zapis] : kZapisy) {
        SCOPED_TRACE(ako);
        QTemporaryDir d;
        const QString p = d.filePath(QStringLiteral("s.ZQ"));
        subory::zapis_riadky(p, {QStringLiteral("stary")});
        int cislo = 0;
        {
            subory::PresmerovanieZapisu presmerovanie(plny);
            try {
                zapis(p);
            } catch (const RuntimeError& e) {
                cislo = e.cislo();
            }
        }
        EXPECT_EQ(cislo, 61);
        EXPECT_EQ(subory::citaj_riadky(p), QStringList{QStringLiteral("stary")});
        EXPECT_EQ(QDir(d.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                  QStringList{QStringLiteral("s.ZQ")});
    }
    ::close(plny);
}

TEST(Files, FailuresMapToRunTimeNumbers) {
    QTemporaryDir d;
    auto cislo = [](auto f) {
        try { f(); } catch (const RuntimeError& e) { return e.cislo(); }
        return 0;
    };
    EXPECT_EQ(cislo([&] { subory::citaj_riadky(d.filePath(QStringLiteral("nie.txt"))); }), 53);
    EXPECT_EQ(cislo([&] { subory::citaj_riadky(d.filePath(QStringLiteral("x/nie.txt"))); }), 76);
    EXPECT_EQ(cislo([&] { subory::citaj_prvy_riadok(d.filePath(QStringLiteral("nie.txt"))); }), 53);
    EXPECT_EQ(cislo([&] { subory::zapis_riadky(d.filePath(QStringLiteral("x/nie.txt")), {}); }), 76);

    // A new file in a folder that refuses it is an access failure, not a
    // missing file (root writes anywhere but in /sys).
    QString zamknuta = d.filePath(QStringLiteral("zamknuta"));
    QDir(d.path()).mkdir(QStringLiteral("zamknuta"));
    QFile::setPermissions(zamknuta, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (::geteuid() == 0) zamknuta = QStringLiteral("/sys");
    if (QFileInfo(zamknuta).isDir()) {
        EXPECT_EQ(cislo([&] { subory::zapis_riadky(zamknuta + QStringLiteral("/novy.txt"), {QStringLiteral("a")}); }), 75);
    }
    QFile::setPermissions(d.filePath(QStringLiteral("zamknuta")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// While a statement is written, its temporary file is the user's alone;
// the new file then takes the old one's permissions, owner, group and
// set-group-id bit, and a new file those of the user's umask.
TEST(Files, ATemporaryFileIsPrivateAndTheSavedFileKeepsItsOwnerAndMode) {
    QTemporaryDir d;
    const QString p = d.filePath(QStringLiteral("s.ZQ"));
    mode_t pocas = 0;
    int docasnych = 0;
    subory::SkuskaKrokov skuska([&](subory::KrokUlozenia k, const QString&) {
        if (k != subory::KrokUlozenia::Zapis) return 0;
        for (const QString& m : v_priecinku(d.path()))
            if (m.startsWith(QStringLiteral("s.ZQ.tarvix-save."))) {
                pocas |= stav(d.filePath(m)).st_mode & 07777;
                ++docasnych;
            }
        return 0;
    });
    const bool root = ::geteuid() == 0;
    const struct {
        mode_t mod;
        bool cudzi;  // owned by another user and group (root only)
    } pripady[] = {{0600, false}, {0640, false}, {02640, false}, {0604, true}};
    for (const auto& c : pripady) {
        if (c.cudzi && !root) continue;
        SCOPED_TRACE(c.mod);
        nastav(p, "stary");
        ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), c.mod), 0);
        if (c.cudzi) {
            ASSERT_EQ(::chown(QFile::encodeName(p).constData(), kNikto, kNikto), 0);
        }
        const struct stat pred = stav(p);
        for (const auto& [ako, zapis] : kZapisy) {
            if (std::string(ako) == "several files") continue;
            SCOPED_TRACE(ako);
            pocas = 0;
            docasnych = 0;
            zapis(p);
            EXPECT_GT(docasnych, 0);
            EXPECT_EQ(pocas, 0600u);
            const struct stat po = stav(p);
            EXPECT_EQ(po.st_mode & 07777, pred.st_mode & 07777);
            EXPECT_EQ(po.st_uid, pred.st_uid);
            EXPECT_EQ(po.st_gid, pred.st_gid);
            EXPECT_EQ(subory::citaj_riadky(p).last(), QStringLiteral("novy"));
        }
        QFile::remove(p);
    }
    const mode_t predtym = ::umask(027);
    subory::zapis_riadky(p, {QStringLiteral("novy")});
    ::umask(predtym);
    EXPECT_EQ(stav(p).st_mode & 07777, 0640u);
    EXPECT_EQ(v_priecinku(d.path()), QStringList{QStringLiteral("s.ZQ")});
}

// Another user saving in a shared folder: a file that user may not write is
// refused with 75 and stays as it was; one that user may write keeps its
// owner; in a folder that user may not write into, a file that user may
// write is written in place (its complete copy in the program's own folder
// first). Runs only as root, which can act as another user.
TEST(Files, AnotherUsersSaveNeverTakesOverAFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    SpolocnyPriecinok spolocny;
    const QString korenovy = spolocny("korenovy.ZQ");
    const QString zapisovatelny = spolocny("zapisovatelny.ZQ");
    nastav(korenovy, "korenov\r\n");
    nastav(zapisovatelny, "spolocny\r\n");
    ::chmod(QFile::encodeName(korenovy).constData(), 0644);
    ::chmod(QFile::encodeName(zapisovatelny).constData(), 0666);
    // The user's own file that others may write but its owner may not: a
    // write permission is set, yet not this user's.
    const QString bez_prava = spolocny("bez_prava.ZQ");
    nastav(bez_prava, "len citat\r\n");
    ::chown(QFile::encodeName(bez_prava).constData(), kNikto, kNikto);
    ::chmod(QFile::encodeName(bez_prava).constData(), 0406);
    // A folder of root's that nobody else may write into, with a file of the
    // other user's, and the other user's own program folder.
    const QString zavrety = spolocny("zavrety");
    const QString vlastny = spolocny("vlastny");
    ASSERT_TRUE(QDir().mkdir(zavrety) && QDir().mkdir(vlastny));
    ::chmod(QFile::encodeName(zavrety).constData(), 0755);
    ::chown(QFile::encodeName(vlastny).constData(), kNikto, kNikto);
    const QString v_zavretom = zavrety + QStringLiteral("/jeho.ZQ");
    nastav(v_zavretom, "jeho stary\r\n");
    ::chown(QFile::encodeName(v_zavretom).constData(), kNikto, kNikto);
    ::chmod(QFile::encodeName(v_zavretom).constData(), 0640);

    for (const auto& [ako, zapis] : kZapisy) {
        if (std::string(ako) == "several files") continue;
        SCOPED_TRACE(ako);
        EXPECT_EQ(ako_iny_pouzivatel([&, &zapis = zapis] { return cislo_zlyhania([&] { zapis(korenovy); }); }), 75);
        EXPECT_EQ(bajty(korenovy), "korenov\r\n");
        EXPECT_EQ(stav(korenovy).st_uid, 0u);
        EXPECT_EQ(ako_iny_pouzivatel([&, &zapis = zapis] { return cislo_zlyhania([&] { zapis(bez_prava); }); }), 75);
        EXPECT_EQ(bajty(bez_prava), "len citat\r\n");

        // Written in place, with its record in that user's own program folder.
        EXPECT_EQ(ako_iny_pouzivatel([&, &zapis = zapis] {
                      ::setenv("TARVIX_HOME", QFile::encodeName(vlastny).constData(), 1);
                      return cislo_zlyhania([&] { zapis(zapisovatelny); });
                  }),
                  0);
        EXPECT_EQ(subory::citaj_riadky(zapisovatelny).last(), QStringLiteral("novy"));
        EXPECT_EQ(stav(zapisovatelny).st_uid, 0u);
        EXPECT_EQ(stav(zapisovatelny).st_mode & 07777, 0666u);

        EXPECT_EQ(ako_iny_pouzivatel([&, &zapis = zapis] {
                      ::setenv("TARVIX_HOME", QFile::encodeName(vlastny).constData(), 1);
                      return cislo_zlyhania([&] { zapis(v_zavretom); });
                  }),
                  0);
        EXPECT_EQ(subory::citaj_riadky(v_zavretom).last(), QStringLiteral("novy"));
        EXPECT_EQ(stav(v_zavretom).st_uid, kNikto);
        EXPECT_EQ(stav(v_zavretom).st_mode & 07777, 0640u);
        nastav(v_zavretom, "jeho stary\r\n");
        EXPECT_EQ(v_priecinku(spolocny.cesta),
                  (QStringList{QStringLiteral("bez_prava.ZQ"), QStringLiteral("korenovy.ZQ"), QStringLiteral("vlastny"),
                               QStringLiteral("zapisovatelny.ZQ"), QStringLiteral("zavrety")}));
        EXPECT_EQ(v_priecinku(zavrety), QStringList{QStringLiteral("jeho.ZQ")});
        EXPECT_EQ(v_priecinku(vlastny), QStringList());
    }
}

// Two programs save the same file at the same moment, each many times:
// neither takes the other's temporary file, no save fails, the file holds
// one whole save, and nothing is left beside it. The same for a file with
// a second name, written in place.
TEST(Files, TwoProgramsSavingTheSameFileAtOnceBothSucceed) {
    for (const bool dve_mena : {false, true}) {
        SCOPED_TRACE(dve_mena);
        QTemporaryDir d;
        const QString p = d.filePath(QStringLiteral("s.ZQ"));
        subory::zapis_riadky(p, {QStringLiteral("stary")});
        if (dve_mena) {
            ASSERT_EQ(::link(QFile::encodeName(p).constData(),
                             QFile::encodeName(d.filePath(QStringLiteral("druhe.ZQ"))).constData()),
                      0);
        }
        std::atomic<int> zlyhania{0};
        const int kolo = dve_mena ? 30 : 100;
        const auto uloz = [&](const QString& text) {
            for (int i = 0; i < kolo; ++i) {
                try {
                    subory::zapis_riadky(p, {text, QString(1000 + i, u'x')});
                } catch (const RuntimeError&) {
                    ++zlyhania;
                }
            }
        };
        std::thread a(uloz, QStringLiteral("prvy"));
        std::thread b(uloz, QStringLiteral("druhy"));
        a.join();
        b.join();
        EXPECT_EQ(zlyhania.load(), 0);
        const QStringList riadky = subory::citaj_riadky(p);
        ASSERT_EQ(riadky.size(), 2);
        EXPECT_TRUE(riadky[0] == QStringLiteral("prvy") || riadky[0] == QStringLiteral("druhy"));
        EXPECT_EQ(riadky[1], QString(1000 + kolo - 1, u'x'));
        EXPECT_EQ(v_priecinku(d.path()).size(), dve_mena ? 2 : 1);
    }
}

// A failure of the system at a step: a full disk or quota, at the rename
// too, is 61, any other 75; the old file stays and nothing is left beside
// it. A call interrupted by a signal is repeated and the save succeeds.
TEST(Files, AFailedStepGivesItsNumberAndAnInterruptedOneIsRepeated) {
    using K = subory::KrokUlozenia;
    const struct {
        K krok;
        int chyba;
        int cislo;
        bool dve_mena;
    } pripady[] = {
        {K::Premenovanie, ENOSPC, 61, false}, {K::Premenovanie, EDQUOT, 61, false},
        {K::Premenovanie, EIO, 75, false},    {K::Synchronizacia, ENOSPC, 61, false},
        {K::Vytvorenie, EDQUOT, 61, false},   {K::Zapis, EDQUOT, 61, false},
        {K::ZapisNaMieste, ENOSPC, 61, true}, {K::SynchronizaciaNaMieste, EIO, 75, true},
        {K::Premenovanie, EINTR, 0, false},   {K::Vytvorenie, EINTR, 0, false},
        {K::Zapis, EINTR, 0, false},          {K::Synchronizacia, EINTR, 0, false},
        {K::ZapisNaMieste, EINTR, 0, true},   {K::SynchronizaciaNaMieste, EINTR, 0, true},
    };
    for (const auto& c : pripady) {
        for (const auto& [ako, zapis] : kZapisy) {
            SCOPED_TRACE(std::string(ako) + " " + std::to_string(static_cast<int>(c.krok)) + " " + std::to_string(c.chyba));
            QTemporaryDir d;
            const QString p = d.filePath(QStringLiteral("s.ZQ"));
            subory::zapis_riadky(p, {QStringLiteral("stary")});
            if (c.dve_mena) {
                ASSERT_EQ(::link(QFile::encodeName(p).constData(),
                                 QFile::encodeName(d.filePath(QStringLiteral("t.ZQ"))).constData()),
                          0);
            }
            const QStringList pred = v_priecinku(d.path());
            bool raz = false;
            subory::SkuskaKrokov skuska([&](K k, const QString& ciel) {
                if (k != c.krok || ciel != p || raz) return 0;
                raz = true;
                return c.chyba;
            });
            EXPECT_EQ(cislo_zlyhania([&, &zapis = zapis] { zapis(p); }), c.cislo);
            EXPECT_TRUE(raz);
            // A write in place done but not synced: its complete copy stays.
            // (Several files together take their former content back.)
            const bool nesynchronizovany =
                c.krok == K::SynchronizaciaNaMieste && c.cislo != 0 && std::string(ako) != "several files";
            const QString kopia = subory::uplna_kopia(p);
            EXPECT_EQ(kopia.isEmpty(), !nesynchronizovany);
            if (nesynchronizovany) {
                EXPECT_EQ(bajty(kopia), bajty(p));
                QFile::remove(kopia);
            }
            EXPECT_EQ(subory::citaj_riadky(p).last(),
                      c.cislo == 0 || nesynchronizovany ? QStringLiteral("novy") : QStringLiteral("stary"));
            QStringList ostava = pred;
            if (c.cislo == 0 && std::string(ako) == "several files") ostava << QStringLiteral("s.ZQ.druhy");
            ostava.sort();
            EXPECT_EQ(v_priecinku(d.path()), ostava);
        }
    }
}

// Files that belong together are all replaced or none: a rename that fails
// puts back the files already replaced, and a file that was new goes.
TEST(Files, SeveralFilesAreAllReplacedOrNone) {
    for (const int chyba : {EIO, ENOSPC}) {
        for (int zlyha = 1; zlyha <= 3; ++zlyha) {
            SCOPED_TRACE(zlyha);
            QTemporaryDir d;
            const QString a = d.filePath(QStringLiteral("a.XML"));
            const QString b = d.filePath(QStringLiteral("b.txt"));
            const QString c = d.filePath(QStringLiteral("c.XML"));
            nastav(a, "stary a");
            nastav(c, "stary c");
            int premenovani = 0;
            subory::SkuskaKrokov skuska([&](subory::KrokUlozenia k, const QString&) {
                return k == subory::KrokUlozenia::Premenovanie && ++premenovani == zlyha ? chyba : 0;
            });
            EXPECT_EQ(cislo_zlyhania([&] { subory::zapis_subory({{a, "novy a"}, {b, "novy b"}, {c, "novy c"}}); }),
                      chyba == ENOSPC ? 61 : 75);
            EXPECT_EQ(bajty(a), "stary a");
            EXPECT_EQ(bajty(c), "stary c");
            EXPECT_EQ(v_priecinku(d.path()), (QStringList{QStringLiteral("a.XML"), QStringLiteral("c.XML")}));
        }
    }
}

// Several files replaced by renaming: what puts the old file back takes the
// file's lock too, and waits for another program's no longer than a save
// does, then the set fails as a file in use with every file as it was.
TEST(Files, SeveralFilesGiveUpWithinTheWaitWhenAnotherProgramHoldsOne) {
    QTemporaryDir d;
    const QString xml = d.filePath(QStringLiteral("a.XML"));
    const QString txt = d.filePath(QStringLiteral("a.txt"));
    nastav(xml, "stary xml");
    nastav(txt, "stary txt");
    const CudziZamok zamok(xml, false);
    const qint64 ms = trva([&] {
        EXPECT_EQ(cislo_zlyhania([&] { subory::zapis_subory({{xml, "novy xml"}, {txt, "novy txt"}}); }), 75);
    });
    EXPECT_GE(ms, 1900);
    EXPECT_LT(ms, 6000);
    EXPECT_EQ(bajty(xml), "stary xml");
    EXPECT_EQ(bajty(txt), "stary txt");
    EXPECT_EQ(v_priecinku(d.path()), (QStringList{QStringLiteral("a.XML"), QStringLiteral("a.txt")}));
}

// A save refused before the file's first byte says its own cause, each in
// words of its own, with the file as it was: a file written in place that
// the user may write but not read, the program's folder with no room for
// the record (or for the complete copy of a file in a closed folder), a
// name longer than the disk takes.
TEST(Files, ASaveRefusedBeforeItsFirstByteSaysItsCause) {
    QTemporaryDir d;
    const QString dlhe = d.filePath(QString(256, u'x'));
    EXPECT_EQ(cislo_zlyhania([&] { subory::zapis_riadky(dlhe, {QStringLiteral("x")}); }), 52);
    try {
        subory::zapis_riadky(dlhe, {QStringLiteral("x")});
    } catch (const subory::OdmietnutyZapis& e) {
        EXPECT_EQ(subory::text_odmietnuteho_zapisu(e),
                  QStringLiteral("Súbor ") + dlhe +
                      QStringLiteral(" nebol uložený: jeho meno je pre disk, na ktorý sa ukladá, príliš dlhé. "
                                     "Zvoľte kratšie meno."));
    }
    EXPECT_TRUE(v_priecinku(d.path()).isEmpty());

    // A full program folder, for the record, and, as another user, for the
    // copy of a file in a closed folder.
    const QString p = d.filePath(QStringLiteral("s.ZQ"));
    nastav(p, kStary);
    ASSERT_EQ(::link(QFile::encodeName(p).constData(), QFile::encodeName(d.filePath(QStringLiteral("d.ZQ"))).constData()), 0);
    const QString plny = QStringLiteral("Súbor ") + p + QStringLiteral(" nebol uložený: priečinok programu ") +
                         ProgramFolder::predvoleny_priecinok() +
                         QStringLiteral(" je plný (na jeho disku nie je miesto). Súbor zostal nezmenený.");
    for (const Krok krok : {Krok::ZapisZaznamu, Krok::SynchronizaciaZaznamu}) {
        SCOPED_TRACE(static_cast<int>(krok));
        subory::SkuskaKrokov skuska([&](Krok k, const QString&) { return k == krok ? ENOSPC : 0; });
        QString text;
        try {
            subory::zapis_riadky(p, {QStringLiteral("novy")});
        } catch (const subory::OdmietnutyZapis& e) {
            EXPECT_EQ(e.cislo(), 61);
            text = subory::text_odmietnuteho_zapisu(e);
        }
        EXPECT_EQ(text, plny);
        EXPECT_EQ(bajty(p), kStary);
    }
    if (::geteuid() != 0) return;
    SpolocnyPriecinok sp;
    for (const char* m : {"domov", "zatvoreny"}) ASSERT_TRUE(QDir(sp.cesta).mkdir(QString::fromLatin1(m)));
    ::chmod(QFile::encodeName(sp("domov")).constData(), 0777);
    const QString q = sp("zatvoreny/s.ZQ");
    const QString w = sp("zatvoreny/w.ZQ");
    nastav(q, kStary);
    nastav(w, kStary);
    ASSERT_EQ(::chown(QFile::encodeName(q).constData(), kNikto, kNikto), 0);
    // Another user's file this user may write but not read, with a second
    // name, is written in place.
    ASSERT_EQ(::chmod(QFile::encodeName(w).constData(), 0622), 0);
    ASSERT_EQ(::link(QFile::encodeName(w).constData(), QFile::encodeName(sp("zatvoreny/w2.ZQ")).constData()), 0);
    const QByteArray domov = QFile::encodeName(sp("domov"));
    const struct {
        const char* ako;
        QString subor;
        Krok krok;
        int cislo;
        QString text;
    } pripady[] = {
        {"the copy of a closed folder's file", q, Krok::Vytvorenie, 61,
         QStringLiteral("Súbor ") + q + QStringLiteral(" nebol uložený: priečinok programu ") + sp("domov") +
             QStringLiteral(" je plný (na jeho disku nie je miesto). Súbor zostal nezmenený.")},
        {"the copy's bytes", q, Krok::Zapis, 61,
         QStringLiteral("Súbor ") + q + QStringLiteral(" nebol uložený: priečinok programu ") + sp("domov") +
             QStringLiteral(" je plný (na jeho disku nie je miesto). Súbor zostal nezmenený.")},
        {"written but not read", w, Krok::Vytvorenie, 75,
         QStringLiteral("Súbor ") + w +
             QStringLiteral(" nebol uložený: máte právo doň zapisovať, ale nie ho čítať, a bez jeho doterajšieho "
                            "obsahu ho program neprepíše. Súbor zostal nezmenený.")},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.ako);
        EXPECT_EQ(ako_iny_pouzivatel([&] {
                      ::setenv("TARVIX_HOME", domov.constData(), 1);
                      const bool plny_disk = c.cislo == 61;
                      subory::SkuskaKrokov skuska(
                          [&](Krok k, const QString&) { return plny_disk && k == c.krok ? ENOSPC : 0; });
                      try {
                          subory::zapis_riadky(c.subor, {QStringLiteral("novy")});
                      } catch (const subory::OdmietnutyZapis& e) {
                          if (e.cislo() != c.cislo) return 1;
                          return subory::text_odmietnuteho_zapisu(e) == c.text ? 0 : 2;
                      } catch (...) {
                          return 3;
                      }
                      return 4;
                  }),
                  0);
        EXPECT_EQ(bajty(c.subor), kStary);
    }
}

// A save refused for the program's folder names that folder, and a set
// refused names each of its files: the program's folder closed to the
// record of a save in place (the system refusing it, the folder's mode 555,
// its records' folder left by a run as another user), the same for the
// copy of a file in a closed folder, and a set whose second file finds the
// folder full, or has a name too long, after the first was written; every
// file stays as it was.
TEST(Files, ARefusalForTheProgramsFolderNamesItAndARefusedSetNamesEachFile) {
    QTemporaryDir d;
    const QString p = d.filePath(QStringLiteral("s.ZQ"));
    const QString q = d.filePath(QStringLiteral("t.ZQ"));
    nastav(p, kStary);
    nastav(q, "stary t");
    ASSERT_EQ(::link(QFile::encodeName(p).constData(), QFile::encodeName(d.filePath(QStringLiteral("d.ZQ"))).constData()), 0);
    ASSERT_EQ(::link(QFile::encodeName(q).constData(), QFile::encodeName(d.filePath(QStringLiteral("e.ZQ"))).constData()), 0);
    const auto zatvoreny = [](const QString& subor, const QString& priecinok) {
        return QStringLiteral("Súbor ") + subor + QStringLiteral(" nebol uložený: do priečinka programu ") + priecinok +
               QStringLiteral(" nemožno zapisovať, a bez neho program súbor na mieste neprepíše. Súbor zostal "
                              "nezmenený.");
    };
    // The refusal's number and text; 0 and nothing for a save that went through.
    const auto odmietnutie = [](const std::function<void()>& f) -> std::pair<int, QString> {
        try {
            f();
        } catch (const subory::OdmietnutyZapis& e) {
            return {e.cislo(), subory::text_odmietnuteho_zapisu(e)};
        } catch (const RuntimeError& e) {
            return {e.cislo(), QString()};
        }
        return {0, QString()};
    };
    const QString dlhe = d.filePath(QString(256, u'x'));
    const QString program = ProgramFolder::predvoleny_priecinok();
    const struct {
        const char* ako;
        std::vector<std::pair<QString, QByteArray>> subory;
        std::function<int(Krok, const QString&)> skuska;
        int cislo;
        QString text;
    } pripady[] = {
        {"the system refuses the record", {{p, kNovy}},
         [](Krok k, const QString&) { return k == Krok::ZapisZaznamu ? EACCES : 0; }, 70, zatvoreny(p, program)},
        {"a set whose second file finds the folder full", {{p, kNovy}, {q, "novy t"}},
         [&](Krok k, const QString& c) { return k == Krok::ZapisZaznamu && c == q ? ENOSPC : 0; }, 61,
         QStringLiteral("Súbory ") + p + QStringLiteral(" a ") + q +
             QStringLiteral(" neboli uložené: priečinok programu ") + program +
             QStringLiteral(" je plný (na jeho disku nie je miesto). Súbory zostali nezmenené.")},
        {"a set whose second file finds the folder closed", {{p, kNovy}, {q, "novy t"}},
         [&](Krok k, const QString& c) { return k == Krok::ZapisZaznamu && c == q ? EACCES : 0; }, 70,
         QStringLiteral("Súbory ") + p + QStringLiteral(" a ") + q +
             QStringLiteral(" neboli uložené: do priečinka programu ") + program + QStringLiteral(" nemožno zapisovať, a bez neho program súbor ") + q +
             QStringLiteral(" na mieste neprepíše. Súbory zostali nezmenené.")},
        {"a set whose second file's name is too long", {{p, kNovy}, {dlhe, "x"}}, {}, 52,
         QStringLiteral("Súbory ") + p + QStringLiteral(" a ") + dlhe + QStringLiteral(" neboli uložené: meno súboru ") +
             dlhe + QStringLiteral(" je pre disk, na ktorý sa ukladá, príliš dlhé. Zvoľte kratšie meno.")},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.ako);
        const subory::SkuskaKrokov skuska(c.skuska);
        EXPECT_EQ(odmietnutie([&] { subory::zapis_subory(c.subory); }), std::make_pair(c.cislo, c.text));
        EXPECT_EQ(bajty(p), kStary);
        EXPECT_EQ(bajty(q), "stary t");
        EXPECT_EQ(v_priecinku(d.path()), (QStringList{QStringLiteral("d.ZQ"), QStringLiteral("e.ZQ"),
                                                      QStringLiteral("s.ZQ"), QStringLiteral("t.ZQ")}));
    }

    // As another user, whose program folder is closed to that user.
    if (::geteuid() != 0) return;
    const CudziePriecinky cp;
    const SpolocnyPriecinok& sp = cp.sp;
    const QString r = sp("a/s.ZQ");
    const QString z = sp("zatvoreny/z.ZQ");
    ASSERT_TRUE(QDir(sp.cesta).mkdir(QStringLiteral("zatvoreny")));
    cp.jeho_subor(r, kStary, sp("a/d.ZQ"));
    cp.jeho_subor(z, kStary);
    const QByteArray domov = QFile::encodeName(sp("domov"));
    const QByteArray zaznamy_domov = QFile::encodeName(sp("domov/UplneKopie"));
    const struct {
        const char* ako;
        QString subor;
        bool uplne_kopie;  // the records' folder made by another user
    } cudzie[] = {
        {"the program's folder read-only", r, false},
        {"its records' folder another user's", r, true},
        {"the copy of a closed folder's file", z, false},
    };
    for (const auto& c : cudzie) {
        SCOPED_TRACE(c.ako);
        ::rmdir(zaznamy_domov.constData());
        if (c.uplne_kopie) {
            ASSERT_EQ(::chmod(domov.constData(), 0777), 0);
            ASSERT_EQ(::mkdir(zaznamy_domov.constData(), 0700), 0);
        } else {
            ASSERT_EQ(::chmod(domov.constData(), 0555), 0);
        }
        EXPECT_EQ(cp.ako_nikto([&] {
                      const auto [cislo, text] = odmietnutie([&] { subory::zapis_riadky(c.subor, {QStringLiteral("novy")}); });
                      if (cislo != 70) return 1;
                      return text == zatvoreny(c.subor, sp("domov")) ? 0 : 2;
                  }),
                  0);
        EXPECT_EQ(bajty(c.subor), kStary);
    }
}

// A folder the user may write into and enter but not list cannot be read
// for the sync that makes a copy beside a file findable: a statement with a
// second name there keeps the copy of its save in place in the program's
// folder, and is saved; broken off there, its copy is found by either name
// and put back.
TEST(Files, AFolderThatCannotBeListedTakesASaveInPlaceThroughTheProgramsFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs another user";
    const CudziePriecinky cp;
    const SpolocnyPriecinok& sp = cp.sp;
    const QString p = sp("a/s.ZQ");
    const QString druhe = sp("a/d.ZQ");
    cp.jeho_subor(p, kStary, druhe);
    ASSERT_EQ(::chmod(QFile::encodeName(sp("a")).constData(), 0300), 0);
    EXPECT_EQ(cp.ako_nikto([&] {
                  subory::zapis_riadky(p, {QStringLiteral("novy")});
                  return 0;
              }),
              0);
    EXPECT_EQ(bajty(druhe), "novy\r\n");
    EXPECT_EQ(v_priecinku(sp("a")), (QStringList{QStringLiteral("d.ZQ"), QStringLiteral("s.ZQ")}));
    EXPECT_TRUE(v_priecinku(sp("domov/UplneKopie")).isEmpty());
    EXPECT_EQ(cp.ako_nikto([&] { return uloz_a_preru(p, kNovy, Krok::ZapisNaMieste, 5); }), 0);
    EXPECT_EQ(cp.ako_nikto([&] {
                  const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(druhe);
                  if (!k || k->stav != subory::StavKopie::Prerusene) return 10;
                  if (QFileInfo(k->cesta).absolutePath() != sp("domov")) return 11;
                  return subory::obnov_z_kopie(druhe, k->cesta, k->stav) == subory::VysledokObnovy::Obnoveny ? 0 : 12;
              }),
              0);
    EXPECT_EQ(bajty(p), kNovy);
    EXPECT_EQ(v_priecinku(sp("a")), (QStringList{QStringLiteral("d.ZQ"), QStringLiteral("s.ZQ")}));
}
