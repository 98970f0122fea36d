#include "files_test_support.h"

// A write in place broken off leaves its complete copy, found by the file's
// identity whatever name the file is opened by (beside the name saved, in
// another folder); a full disk says the file is incomplete and where the
// copy is. Put back through any name, every name holds the whole content,
// and neither the copy nor its record stays.
TEST(Files, ACopyIsFoundUnderEveryNameOfItsFileAndPutBackThroughAny) {
    const auto zaznamy = [] {
        return v_priecinku(ProgramFolder::predvoleny_priecinok() + QStringLiteral("/UplneKopie"));
    };
    for (const int chyba : {0, ENOSPC}) {
        SCOPED_TRACE(chyba);
        const QStringList pred = zaznamy();
        PoskodenySubor s(chyba);
        EXPECT_EQ(zaznamy().size(), pred.size() + 1);
        EXPECT_EQ(s.stav_ulozenia, chyba == 0 ? 0 : 161);
        const QByteArray poskodeny = bajty(s.p);
        ASSERT_NE(poskodeny, kStary);
        ASSERT_NE(poskodeny, kNovy);
        QString kopia;
        for (const QString& meno : {s.p, s.druhe, s.tretie}) {
            SCOPED_TRACE(meno.toStdString());
            const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(meno);
            ASSERT_TRUE(k.has_value());
            EXPECT_EQ(k->stav, subory::StavKopie::Prerusene);
            EXPECT_EQ(QFileInfo(k->cesta).absolutePath(), QFileInfo(s.p).absolutePath());
            EXPECT_EQ(bajty(k->cesta), kNovy);
            kopia = k->cesta;
        }
        subory::obnov_z_kopie(s.tretie, kopia);
        for (const QString& meno : {s.p, s.druhe, s.tretie}) EXPECT_EQ(bajty(meno), kNovy);
        EXPECT_EQ(stav(s.p).st_ino, stav(s.tretie).st_ino);
        EXPECT_FALSE(subory::najdi_uplnu_kopiu(s.p).has_value());
        EXPECT_EQ(v_priecinku(s.d.filePath(QStringLiteral("a"))),
                  (QStringList{QStringLiteral("druhe.ZQ"), QStringLiteral("s.ZQ")}));
        EXPECT_EQ(zaznamy(), pred);
    }
}

// Putting a copy back that fails or is killed at any of its steps keeps the
// copy until the file holds it: the next look finds it again as the copy of
// a broken-off write (or, killed after the file holds it, as a write that
// went through), and putting it back then gives the whole content. In place
// for a file with several names; by renaming for one whose other names went.
// The same, killed, with the disk mounted again under another device number
// on a file system that keeps no birth time since the write broke off;
// there the copy, whose record only may be the file's, stays once the file
// holds it, and the restore neither removes it nor records it anew.
TEST(Files, ARestoreFailedOrKilledAtAnyStepKeepsTheCopy) {
    const struct {
        bool jedno_meno;
        Krok krok;
        int kolky;
    } pripady[] = {
        {false, Krok::ZapisNaMieste, 1},          {false, Krok::ZapisNaMieste, 3},
        {false, Krok::ZapisNaMieste, 5},          {false, Krok::ZapisNaMieste, 7},
        {false, Krok::SynchronizaciaNaMieste, 1}, {false, Krok::OdstranenieKopie, 1},
        {true, Krok::Vytvorenie, 1},              {true, Krok::Zapis, 1},
        {true, Krok::Synchronizacia, 1},          {true, Krok::Premenovanie, 1},
        {true, Krok::OdstranenieKopie, 1},        {true, Krok::ZapisZaznamu, 2},
        {true, Krok::SynchronizaciaZaznamu, 3},   {true, Krok::SynchronizaciaPriecinka, 1},
        {false, Krok::ZapisZaznamu, 2},           {false, Krok::SynchronizaciaZaznamu, 1},
    };
    for (const auto& c : pripady) {
        for (const auto& [chyba, inde] : {std::pair{0, false}, std::pair{ENOSPC, false}, std::pair{0, true}}) {
            SCOPED_TRACE(std::to_string(c.jedno_meno) + " " + std::to_string(static_cast<int>(c.krok)) + " " +
                         std::to_string(c.kolky) + " " + std::to_string(chyba) + (inde ? " remounted" : ""));
            PoskodenySubor s;
            ASSERT_EQ(s.stav_ulozenia, 0);
            if (inde) {
                nastav_v_zazname(s.zaznam, kZariadenie, static_cast<qint64>(stav(s.p).st_dev) + 7);
                nastav_v_zazname(s.zaznam, kZrodenieVZazname, 0);
                nastav_v_zazname(s.zaznam, kZrodenieVZazname + 8, 0);
            }
            if (c.jedno_meno) {
                QFile::remove(s.druhe);
                QFile::remove(s.tretie);
            }
            const QString kopia = subory::uplna_kopia(s.p);
            ASSERT_FALSE(kopia.isEmpty());
            const int koniec = v_dietati(c.krok, c.kolky, chyba, [&] { subory::obnov_z_kopie(s.p, kopia); });
            // An unlink, or a sync of the folder after the renaming, that
            // fails is no failure of the restore.
            const bool prejde =
                (c.krok == Krok::OdstranenieKopie || c.krok == Krok::SynchronizaciaPriecinka) && chyba != 0;
            const bool vynechany =
                inde && (c.krok == Krok::OdstranenieKopie ||
                         (c.jedno_meno && (c.krok == Krok::ZapisZaznamu || c.krok == Krok::SynchronizaciaZaznamu)));
            EXPECT_EQ(koniec, vynechany ? 1 : chyba == 0 ? 0 : prejde ? 1 : 61);
            // Whatever the step, the file holds the whole content or its copy
            // is found by every name (the damaged file is no whole content).
            cely_alebo_kopia(c.jedno_meno ? QStringList{s.p} : QStringList{s.p, s.druhe, s.tretie}, {kNovy}, kNovy);
            const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(s.p);
            if (bajty(s.p) == kNovy) {
                // The file holds the copy: at most a copy of no more use is left.
                if (k) {
                    EXPECT_EQ(k->stav, subory::StavKopie::Dokoncene);
                    subory::zahod_kopiu(k->cesta);
                }
            } else {
                ASSERT_TRUE(k.has_value());
                EXPECT_EQ(k->stav, subory::StavKopie::Prerusene);
                EXPECT_EQ(bajty(k->cesta), kNovy);
                subory::obnov_z_kopie(s.p, k->cesta);
                EXPECT_EQ(bajty(s.p), kNovy);
            }
            if (!c.jedno_meno) {
                EXPECT_EQ(bajty(s.druhe), kNovy);
            }
            EXPECT_FALSE(subory::najdi_uplnu_kopiu(s.p).has_value());
            EXPECT_EQ(v_priecinku(s.d.filePath(QStringLiteral("a"))).size(), (c.jedno_meno ? 1 : 2) + (inde ? 1 : 0));
        }
    }
}

// A copy without a usable record, or whose record lost its last
// announcements in a crash: the first is offered as a copy of a file that
// cannot be judged, the second still as the copy of a broken-off write
// (the write got a piece further than announced); a record that is not
// whole goes, the copy stays; a record naming as its copy a file of the
// user's that is no copy of its (another name, another length) is ignored,
// and neither an opening nor a complete save of the file removes that file.
TEST(Files, ACopyWithoutAUsableRecordStaysAndIsOfferedUnderItsName) {
    {
        SCOPED_TRACE("last announcement lost");
        PoskodenySubor s;
        ASSERT_EQ(s.stav_ulozenia, 0);
        ASSERT_FALSE(s.zaznam.isEmpty());
        // Half of the second piece written after an announcement of the
        // first piece only.
        prepis(s.p, 65536, kNovy.mid(65536, 30000));
        const qint64 prvy = 0;
        QFile z(s.zaznam);
        ASSERT_TRUE(z.open(QIODevice::ReadWrite));
        z.seek(40);
        z.write(reinterpret_cast<const char*>(&prvy), sizeof prvy);
        z.close();
        const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(s.druhe);
        ASSERT_TRUE(k.has_value());
        EXPECT_EQ(k->stav, subory::StavKopie::Prerusene);
        // A later piece changed is a change.
        prepis(s.p, 150000, "x");
        ASSERT_TRUE(subory::najdi_uplnu_kopiu(s.druhe).has_value());
        EXPECT_EQ(subory::najdi_uplnu_kopiu(s.druhe)->stav, subory::StavKopie::ZmeneneNeskor);
    }
    for (const char* zaznam : {"none", "half-written", "unreadable header"}) {
        SCOPED_TRACE(zaznam);
        PoskodenySubor s;
        ASSERT_EQ(s.stav_ulozenia, 0);
        const QString kopia = subory::uplna_kopia(s.p);
        const QString z = s.zaznam;
        if (std::string(zaznam) == "none") QFile::remove(z);
        if (std::string(zaznam) == "half-written") {
            ASSERT_TRUE(QFile::resize(z, QFileInfo(z).size() / 2));
        }
        if (std::string(zaznam) == "unreadable header") prepis(z, 0, "XXXX");
        const QByteArray poskodeny = bajty(s.p);
        for (int kolo = 0; kolo < 2; ++kolo) {
            const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(s.p);
            ASSERT_TRUE(k.has_value());
            EXPECT_EQ(k->stav, subory::StavKopie::Nezname);
            EXPECT_EQ(k->cesta, kopia);
            EXPECT_EQ(bajty(kopia), kNovy);
            EXPECT_EQ(bajty(s.p), poskodeny);
            EXPECT_FALSE(QFileInfo::exists(z));
        }
        // By another name, beside which it was not made, it is not found.
        EXPECT_FALSE(subory::najdi_uplnu_kopiu(s.tretie).has_value());
        // Put back, it is gone.
        EXPECT_EQ(subory::obnov_z_kopie(s.p, kopia), subory::VysledokObnovy::Obnoveny);
        EXPECT_EQ(bajty(s.tretie), kNovy);
        EXPECT_FALSE(QFileInfo::exists(kopia));
    }
    for (const bool ina_dlzka : {false, true}) {
        SCOPED_TRACE(ina_dlzka);
        PoskodenySubor s;
        ASSERT_EQ(s.stav_ulozenia, 0);
        const QString kopia = subory::uplna_kopia(s.p);
        // A file of the user's whose path is as long as the copy's.
        QString cudzi = kopia;
        if (ina_dlzka)
            cudzi.replace(cudzi.size() - 12, 6, QStringLiteral("ZZZZZZ"));
        else
            cudzi.back() = u'b';
        nastav(cudzi, "dolezite");
        const QString z = s.zaznam;
        QByteArray obsah = bajty(z);
        const qsizetype kde = obsah.indexOf(QFile::encodeName(kopia));
        ASSERT_GT(kde, 0);
        obsah.replace(kde, QFile::encodeName(kopia).size(), QFile::encodeName(cudzi));
        nastav(z, obsah);
        // The record names no copy: the real copy is found beside the name.
        const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(s.p);
        ASSERT_TRUE(k.has_value());
        EXPECT_EQ(k->cesta, kopia);
        EXPECT_EQ(k->stav, subory::StavKopie::Nezname);
        subory::zapis_riadky(s.druhe, {QStringLiteral("novy")});
        EXPECT_EQ(bajty(cudzi), "dolezite");
        // Nor does the save take the copy without a record by its name.
        EXPECT_EQ(bajty(kopia), kNovy);
    }
}

// Another file put at the old name of a one-name file whose write in place
// (in a folder the user may not write into) was broken off, the damaged
// file moved away: opening the old name offers the copy only as one that
// nothing ties to the file (No first) and removes nothing, and the moved
// file, opened by its new name, is offered it.
TEST(Files, AnotherFileAtTheOldNameLeavesTheCopyOfTheFileMovedAway) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs another user";
    SpolocnyPriecinok sp;
    ASSERT_TRUE(QDir(sp.cesta).mkdir(QStringLiteral("domov")));
    ASSERT_TRUE(QDir(sp.cesta).mkdir(QStringLiteral("zatvoreny")));
    ASSERT_TRUE(QDir(sp.cesta).mkdir(QStringLiteral("ine")));
    ::chmod(QFile::encodeName(sp("domov")).constData(), 0777);
    ::chmod(QFile::encodeName(sp("ine")).constData(), 0777);
    const QString p = sp("zatvoreny/s.ZQ");
    const QString presunuty = sp("ine/presunuty.ZQ");
    nastav(p, kStary);
    ASSERT_EQ(::chown(QFile::encodeName(p).constData(), kNikto, kNikto), 0);
    const QByteArray domov = QFile::encodeName(sp("domov"));
    const auto ako_nikto = [&](const std::function<int()>& f) {
        return ako_iny_pouzivatel([&] {
            ::setenv("TARVIX_HOME", domov.constData(), 1);
            return f();
        });
    };
    // Killed while its second piece is written (open, read, write, read).
    EXPECT_EQ(ako_nikto([&] { return uloz_a_preru(p, kNovy, Krok::ZapisNaMieste, 5); }), 0);
    const QByteArray poskodeny = bajty(p);
    ASSERT_NE(poskodeny, kStary);
    ASSERT_EQ(::rename(QFile::encodeName(p).constData(), QFile::encodeName(presunuty).constData()), 0);
    nastav(p, "iny subor");
    ASSERT_EQ(::chown(QFile::encodeName(p).constData(), kNikto, kNikto), 0);
    // 10: by the old name, the copy is not taken for the file's.
    EXPECT_EQ(ako_nikto([&] {
                  const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(p);
                  subory::zapis_riadky(p, {QStringLiteral("iny subor ulozeny")});
                  return !k || (k->stav == subory::StavKopie::Nezname && !k->odstrani_ulozenie) ? 10 : 11;
              }),
              10);
    EXPECT_EQ(ako_nikto([&] {
                  const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(presunuty);
                  if (!k || k->stav != subory::StavKopie::Prerusene) return 20;
                  if (subory::obnov_z_kopie(presunuty, k->cesta, k->stav) != subory::VysledokObnovy::Obnoveny)
                      return 21;
                  return 0;
              }),
              0);
    EXPECT_EQ(bajty(presunuty), kNovy);
    EXPECT_EQ(bajty(p), "iny subor ulozeny\r\n");
}

// The restore judges the file again under its lock: a file written over
// since it was judged (another user's complete save) is not written over
// by the older copy, and a copy that this program's own complete save of
// the file removed meanwhile is no failure; nothing is written either way.
TEST(Files, ARestoreOfAFileChangedSinceItWasJudgedWritesNothing) {
    const QByteArray ina = QByteArray(250000, 'i');
    for (const bool vlastne : {false, true}) {
        SCOPED_TRACE(vlastne);
        PoskodenySubor s;
        ASSERT_EQ(s.stav_ulozenia, 0);
        const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(s.p);
        ASSERT_TRUE(k.has_value());
        if (vlastne)
            subory::zapis_subory({{s.druhe, ina}});
        else
            nastav(s.druhe, ina);
        EXPECT_EQ(subory::obnov_z_kopie(s.p, k->cesta, k->stav), subory::VysledokObnovy::Zmeneny);
        for (const QString& meno : {s.p, s.druhe, s.tretie}) EXPECT_EQ(bajty(meno), ina);
        EXPECT_EQ(QFileInfo::exists(k->cesta), !vlastne);
    }
}

// A copy waiting for the next opening stays through saves that do not
// finish: of the same file, failed at any step before its first byte
// reaches it, and of any other file of its folder.
TEST(Files, ASaveStartedWhileACopyWaitsKeepsTheCopy) {
    PoskodenySubor s;
    ASSERT_EQ(s.stav_ulozenia, 0);
    const QString kopia = subory::uplna_kopia(s.p);
    const QByteArray poskodeny = bajty(s.p);
    for (const Krok krok : {Krok::Vytvorenie, Krok::Zapis, Krok::Synchronizacia}) {
        SCOPED_TRACE(static_cast<int>(krok));
        EXPECT_EQ(uloz_a_preru(s.p, "iny", krok, 1, ENOSPC), 61);
        EXPECT_EQ(bajty(s.p), poskodeny);
        ASSERT_TRUE(subory::najdi_uplnu_kopiu(s.druhe).has_value());
        EXPECT_EQ(subory::najdi_uplnu_kopiu(s.druhe)->cesta, kopia);
    }
    subory::zapis_riadky(s.d.filePath(QStringLiteral("a/ine.ZQ")), {QStringLiteral("ine")});
    subory::zapis_riadky(s.d.filePath(QStringLiteral("a/s.ZQ.ine")), {QStringLiteral("ine")});
    EXPECT_EQ(bajty(kopia), kNovy);
    EXPECT_EQ(subory::najdi_uplnu_kopiu(s.tretie)->stav, subory::StavKopie::Prerusene);
}

// A restore by renaming killed after the renaming, or before its copy is
// removed, or whose folder cannot be synced after the renaming (the copy
// stays, as the new name is not known to be on the disk), or whose copy
// cannot be removed: the file holds the copy's content, and the next look,
// by a name of the file in another folder, finds the copy through its
// record as one the file holds, whose removal leaves neither the copy nor
// a record behind.
TEST(Files, ARestoreByRenamingKilledAfterItsRenamingLeavesNothingBehind) {
    const std::pair<Krok, int> pripady[] = {{Krok::SynchronizaciaPriecinka, 0},
                                            {Krok::OdstranenieKopie, 0},
                                            {Krok::SynchronizaciaPriecinka, EIO},
                                            {Krok::OdstranenieKopie, EBUSY}};
    for (const auto& [krok, chyba] : pripady) {
        SCOPED_TRACE(std::to_string(static_cast<int>(krok)) + " " + std::to_string(chyba));
        const QStringList pred = zaznamy();
        PoskodenySubor s;
        ASSERT_EQ(s.stav_ulozenia, 0);
        QFile::remove(s.druhe);
        QFile::remove(s.tretie);
        const QString kopia = subory::uplna_kopia(s.p);
        ASSERT_FALSE(kopia.isEmpty());
        if (chyba == 0) {
            EXPECT_EQ(v_dietati(krok, 1, 0, [&] { subory::obnov_z_kopie(s.p, kopia); }), 0);
        } else {
            subory::SkuskaKrokov skuska([&, krok = krok, chyba = chyba](Krok k, const QString&) { return k == krok ? chyba : 0; });
            EXPECT_EQ(subory::obnov_z_kopie(s.p, kopia), subory::VysledokObnovy::KopiaZostala);
            EXPECT_EQ(bajty(kopia), kNovy);
        }
        EXPECT_EQ(bajty(s.p), kNovy);
        const QString inde = s.d.filePath(QStringLiteral("b/inde.ZQ"));
        ASSERT_EQ(::link(QFile::encodeName(s.p).constData(), QFile::encodeName(inde).constData()), 0);
        const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(inde);
        ASSERT_TRUE(k.has_value());
        EXPECT_EQ(k->cesta, kopia);
        EXPECT_EQ(k->stav, subory::StavKopie::Dokoncene);
        subory::zahod_kopiu(k->cesta);
        EXPECT_FALSE(QFileInfo::exists(kopia));
        EXPECT_FALSE(subory::najdi_uplnu_kopiu(s.p).has_value());
        EXPECT_EQ(zaznamy(), pred);
    }
}

// A record whose copy's folder is away (a disk or a share not mounted)
// survives an opening of another file, and the copy is offered again once
// the folder is back; a copy really gone takes its record with it.
TEST(Files, ARecordWhoseCopysFolderIsAwaySurvivesAnOpeningOfAnotherFile) {
    PoskodenySubor s;
    ASSERT_EQ(s.stav_ulozenia, 0);
    const QString kopia = subory::uplna_kopia(s.p);
    const QString a = s.d.filePath(QStringLiteral("a"));
    const QString prec = s.d.filePath(QStringLiteral("prec"));
    ASSERT_EQ(::rename(QFile::encodeName(a).constData(), QFile::encodeName(prec).constData()), 0);
    QTemporaryDir ine;
    const QString iny = ine.filePath(QStringLiteral("iny.ZQ"));
    nastav(iny, "iny");
    EXPECT_FALSE(subory::najdi_uplnu_kopiu(iny).has_value());
    EXPECT_TRUE(QFileInfo::exists(s.zaznam));
    ASSERT_EQ(::rename(QFile::encodeName(prec).constData(), QFile::encodeName(a).constData()), 0);
    const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(s.tretie);
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(k->cesta, kopia);
    EXPECT_EQ(k->stav, subory::StavKopie::Prerusene);
    QFile::remove(kopia);
    EXPECT_FALSE(subory::najdi_uplnu_kopiu(iny).has_value());
    EXPECT_FALSE(QFileInfo::exists(s.zaznam));
}

// A copy that stays after a restore keeps its record: a restore in place
// whose copy's folder no longer lets the copy go says the copy stayed, and
// the copy is then still found under every name of the file, as one the
// file holds; removing it there keeps its record too, until the folder
// lets it go.
TEST(Files, ACopyThatCannotBeRemovedAfterARestoreKeepsItsRecord) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs another user";
    const CudziPoskodenySubor c("b/druhe.ZQ");
    const SpolocnyPriecinok& sp = c.sp;
    const QString& druhe = c.druhe;
    const auto ako_nikto = [&](const std::function<int()>& f) { return c.ako_nikto(f); };
    const auto zaznamov = [&] { return v_priecinku(sp("domov/UplneKopie")).size(); };
    ASSERT_EQ(zaznamov(), 1);
    ASSERT_EQ(::chmod(QFile::encodeName(sp("a")).constData(), 0555), 0);
    // 0: put back, the copy stayed.
    EXPECT_EQ(c.obnov_a_ponechaj(), 0);
    EXPECT_EQ(bajty(druhe), kNovy);
    EXPECT_EQ(zaznamov(), 1);
    // Under the other name: the copy the file holds, which cannot go yet.
    const auto najdena = [&] {
        return ako_nikto([&] {
            const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(druhe);
            if (!k) return 20;
            if (k->stav != subory::StavKopie::Dokoncene || bajty(k->cesta) != kNovy) return 21;
            subory::zahod_kopiu(k->cesta);
            return 0;
        });
    };
    EXPECT_EQ(najdena(), 0);
    EXPECT_EQ(zaznamov(), 1);
    EXPECT_EQ(najdena(), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(sp("a")).constData(), 0777), 0);
    EXPECT_EQ(najdena(), 0);
    EXPECT_EQ(zaznamov(), 0);
    EXPECT_EQ(v_priecinku(sp("a")), QStringList{QStringLiteral("s.ZQ")});
    EXPECT_EQ(ako_nikto([&] { return subory::najdi_uplnu_kopiu(druhe).has_value() ? 30 : 0; }), 0);
}

// A folder that cannot be opened to be synced is not known to be on the
// disk: a restore by renaming into a folder the user may write but not
// read puts the file back and keeps its copy (recorded for the new file),
// which the next opening, with the folder readable, finds as one the file
// holds and removes with its records.
TEST(Files, AFolderThatCannotBeOpenedForItsSyncIsNotTakenAsSynced) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs another user";
    const CudziPoskodenySubor c("a/druhe.ZQ");
    const SpolocnyPriecinok& sp = c.sp;
    const QString& p = c.p;
    const auto ako_nikto = [&](const std::function<int()>& f) { return c.ako_nikto(f); };
    ASSERT_TRUE(QFile::remove(c.druhe));
    ASSERT_EQ(::chmod(QFile::encodeName(sp("a")).constData(), 0300), 0);
    // 0: put back by renaming, the copy kept.
    EXPECT_EQ(c.obnov_a_ponechaj(), 0);
    EXPECT_EQ(bajty(p), kNovy);
    ASSERT_EQ(::chmod(QFile::encodeName(sp("a")).constData(), 0700), 0);
    EXPECT_EQ(ako_nikto([&] {
                  const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(p);
                  if (!k || k->stav != subory::StavKopie::Dokoncene) return 20;
                  subory::zahod_kopiu(k->cesta);
                  return subory::najdi_uplnu_kopiu(p).has_value() ? 21 : 0;
              }),
              0);
    EXPECT_EQ(v_priecinku(sp("a")), QStringList{QStringLiteral("s.ZQ")});
    EXPECT_TRUE(v_priecinku(sp("domov/UplneKopie")).isEmpty());
}

// Nothing writes a file while another program holds its lock. A restore
// waits for the lock (another program's advisory lock or lock by record) as
// a save does, then fails as a file in use with the file, the copy and the
// records as they were, whether it would write in place or by renaming. A
// set holds the lock of a file it wrote in place until it has put the file
// back after another file of the set failed, and the lock of the file whose
// write failed until that file's own put-back ends: at no step in between
// can another open of either file take it.
TEST(Files, ARestoreAndAPutBackWriteOnlyUnderTheFilesLock) {
    const struct {
        const char* ako;
        bool jedno_meno;  // restored by renaming, not in place
        bool zaznam;      // the other program's lock is one by record
    } pripady[] = {
        {"in place, advisory lock", false, false},
        {"in place, lock by record", false, true},
        {"by renaming, lock by record", true, true},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.ako);
        PoskodenySubor s;
        ASSERT_EQ(s.stav_ulozenia, 0);
        if (c.jedno_meno) {
            QFile::remove(s.druhe);
            QFile::remove(s.tretie);
        }
        const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(s.p);
        ASSERT_TRUE(k.has_value());
        ASSERT_EQ(k->stav, subory::StavKopie::Prerusene);
        const QByteArray poskodeny = bajty(s.p);
        const QStringList pred = zaznamy();
        {
            const CudziZamok zamok(s.p, c.zaznam);
            const qint64 ms = trva([&] {
                EXPECT_EQ(cislo_zlyhania([&] { subory::obnov_z_kopie(s.p, k->cesta, k->stav); }), 75);
            });
            EXPECT_GE(ms, 1900);
            EXPECT_LT(ms, 6000);
            EXPECT_EQ(bajty(s.p), poskodeny);
            EXPECT_EQ(bajty(k->cesta), kNovy);
            EXPECT_EQ(zaznamy(), pred);
        }
        // Once the lock is free, the copy goes back.
        EXPECT_EQ(subory::obnov_z_kopie(s.p, k->cesta, k->stav), subory::VysledokObnovy::Obnoveny);
        EXPECT_EQ(bajty(s.p), kNovy);
    }

    SCOPED_TRACE("a set whose second file fails");
    // Each with a second name: both are written in place.
    const SadaNaMieste sada;
    const QString& xml = sada.xml;
    const QString& txt = sada.txt;
    const QString& xml2 = sada.xml2;
    const QString& txt2 = sada.txt2;
    // Whether another open of a file of the set takes its advisory lock,
    // and its lock by record over the whole file, now: the first file
    // (written whole) and, once the set has locked it, the second (whose
    // write fails), with the steps of each file's own put-back counted.
    struct Pokusy {
        const QString& subor;
        int pokusov = 0;
        int vzaty = 0;
        int pri_vrateni = 0;
    };
    Pokusy pokusy[] = {{xml}, {txt}};
    const auto skus = [&](bool aj_druhy) {
        for (int i = 0; i < (aj_druhy ? 2 : 1); ++i) {
            Pokusy& p = pokusy[i];
            const int fd = ::open(QFile::encodeName(p.subor).constData(), O_RDWR | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            struct flock z {};
            z.l_type = F_WRLCK;
            z.l_whence = SEEK_SET;
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ++p.vzaty;
            if (::fcntl(fd, F_OFD_SETLK, &z) == 0) ++p.vzaty;
            ++p.pokusov;
            ::close(fd);
        }
    };
    // From the second file's write in place on (the first file written
    // whole), at each step: its failing second piece, the first file's
    // put-back, and the second file's. The second file's first step in
    // place opens it to take its lock: it is tried from the step after.
    bool zapisany = false;
    int volani_txt = 0;
    {
        subory::SkuskaKrokov skuska([&](Krok k, const QString& ciel) {
            if (ciel == txt && k == Krok::ZapisNaMieste) zapisany = true;
            if (!zapisany) return 0;
            const bool zlyhal = volani_txt >= 5;
            for (Pokusy& p : pokusy)
                if (zlyhal && ciel == p.subor) ++p.pri_vrateni;
            skus(volani_txt > 0);
            return !zlyhal && ciel == txt && k == Krok::ZapisNaMieste && ++volani_txt == 5 ? ENOSPC : 0;
        });
        EXPECT_EQ(cislo_zlyhania([&] { subory::zapis_subory({{xml, kNovy}, {txt, QByteArray(150000, 't')}}); }), 61);
    }
    for (Pokusy& p : pokusy) {
        SCOPED_TRACE(p.subor.toStdString());
        EXPECT_GT(p.pri_vrateni, 0);
        EXPECT_EQ(p.vzaty, 0) << "of " << p.pokusov << " tries";
    }
    EXPECT_EQ(bajty(xml), kStary);
    EXPECT_EQ(bajty(xml2), kStary);
    EXPECT_EQ(bajty(txt), "stary txt");
    EXPECT_EQ(bajty(txt2), "stary txt");
    // Once the set is over, the same tries take both locks of each file.
    for (Pokusy& p : pokusy) p.vzaty = 0;
    skus(true);
    for (Pokusy& p : pokusy) EXPECT_EQ(p.vzaty, 2) << p.subor.toStdString();
}

// Names too long to take the suffixes of a copy whole, two of them alike
// but for their last bytes (a name just too long, the longest a file
// system takes, letters of two bytes): each file, with a second name, is
// saved in place, and the copy that a killed save of one of them left, its
// record lost, is offered for that file alone (whose use cannot be told),
// never for the other.
TEST(Files, ACopyOfALongNameIsNeverOfferedForANameAlikeButForItsEnd) {
    const struct {
        const char* ako;
        QString meno, iny;
    } pripady[] = {
        {"231 bytes, the last letter other", QString(228, u'a') + QStringLiteral(".ZQ"),
         QString(228, u'a') + QStringLiteral(".ZR")},
        {"255 bytes, the last letter other", QString(252, u'c') + QStringLiteral(".ZQ"),
         QString(252, u'c') + QStringLiteral(".ZR")},
        {"250 bytes of two-byte letters, the last byte other", QString(125, u'č'),
         QString(124, u'č') + QStringLiteral("ď")},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.ako);
        QTemporaryDir d;
        const QString p = d.filePath(c.meno);
        const QString iny = d.filePath(c.iny);
        nastav(p, kStary);
        nastav(iny, kStary);
        ASSERT_EQ(::link(QFile::encodeName(p).constData(), QFile::encodeName(d.filePath(QStringLiteral("b.ZQ"))).constData()),
                  0);
        ASSERT_EQ(::link(QFile::encodeName(iny).constData(), QFile::encodeName(d.filePath(QStringLiteral("c.ZQ"))).constData()),
                  0);
        const QStringList pred = zaznamy();
        ASSERT_EQ(uloz_a_preru(p, kNovy, Krok::ZapisNaMieste, 5), 0);
        // The record lost: only the copy's name ties it to its file.
        for (const QString& z : zaznamy())
            if (!pred.contains(z)) QFile::remove(z);
        ASSERT_EQ(zaznamy(), pred);
        EXPECT_FALSE(subory::najdi_uplnu_kopiu(iny).has_value());
        const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(p);
        ASSERT_TRUE(k.has_value());
        EXPECT_EQ(k->stav, subory::StavKopie::Nezname);
        EXPECT_EQ(bajty(k->cesta), kNovy);
        EXPECT_FALSE(QFileInfo(k->cesta).fileName().startsWith(c.meno));
    }
}
