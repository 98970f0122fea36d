#include "files_test_support.h"

#include <vector>

// Several files together, one of them written in place: a failure while it
// is written puts its former content back, as the others', and leaves no
// copy; a set broken off (killed) leaves the copy, which the next complete
// write of the set removes.
TEST(Files, SeveralFilesWithOneWrittenInPlaceAreAllPutBack) {
    const std::pair<Krok, int> kroky[] = {
        {Krok::ZapisNaMieste, 3}, {Krok::ZapisNaMieste, 5}, {Krok::ZapisNaMieste, 8}, {Krok::SynchronizaciaNaMieste, 1}};
    for (const auto& [krok, kolky] : kroky) {
        for (const int chyba : {ENOSPC, 0}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(krok)) + " " + std::to_string(kolky) + " " +
                         std::to_string(chyba));
            QTemporaryDir d;
            const QString xml = d.filePath(QStringLiteral("a.XML"));
            const QString txt = d.filePath(QStringLiteral("a.txt"));
            nastav(xml, kStary);
            nastav(txt, "stary txt");
            ASSERT_EQ(::link(QFile::encodeName(xml).constData(), QFile::encodeName(d.filePath(QStringLiteral("b.XML"))).constData()),
                      0);
            const auto zapis = [&] { subory::zapis_subory({{xml, kNovy}, {txt, "novy txt"}}); };
            const int koniec = v_dietati(krok, kolky, chyba, zapis, xml);
            const QStringList len_subory{QStringLiteral("a.XML"), QStringLiteral("a.txt"), QStringLiteral("b.XML")};
            if (chyba != 0) {
                EXPECT_EQ(koniec, 61);
                EXPECT_EQ(bajty(xml), kStary);
                EXPECT_EQ(bajty(txt), "stary txt");
                EXPECT_EQ(v_priecinku(d.path()), len_subory);
                EXPECT_FALSE(subory::najdi_uplnu_kopiu(xml).has_value());
            } else {
                EXPECT_EQ(koniec, 0);
                zapis();
                EXPECT_EQ(bajty(d.filePath(QStringLiteral("b.XML"))), kNovy);
                EXPECT_EQ(v_priecinku(d.path()), len_subory);
                EXPECT_FALSE(subory::najdi_uplnu_kopiu(xml).has_value());
            }
        }
    }
}

// A set whose second file fails on a full disk, with every put-back
// failing too (its record finds the disk full): the first file, written
// whole, is named as holding its new content, with where its former
// content stays; the second as incomplete, with where both its contents
// stay; each copy holds what it is said to hold, and no whole file is
// called incomplete (the second written whole but not synced holds its new
// content and is named so).
TEST(Files, ASetThatCannotPutAFileBackNamesEachFileNotAsItWasAndKeepsItsContents) {
    // The second file failing at a piece or at its sync; then the disk full
    // for every record, and, in the last case, for the name of a complete
    // copy too: the former contents keep their own names, named where they
    // lie, and no later save takes them for its leftovers.
    const std::pair<bool, bool> pripady[] = {{false, false}, {true, false}, {false, true}};
    for (const auto& [synchronizacia, bez_mena] : pripady) {
        SCOPED_TRACE(synchronizacia);
        SCOPED_TRACE(bez_mena);
        const SadaNaMieste sada;
        const QTemporaryDir& d = sada.d;
        const QString& xml = sada.xml;
        const QString& txt = sada.txt;
        const QByteArray novy_txt = QByteArray(150000, 't');
        std::optional<subory::NeuplnyZapis> chyba;
        {
            bool plny = false;
            int volani_txt = 0;
            subory::SkuskaKrokov skuska([&](Krok k, const QString& c) {
                if (plny) return k == Krok::ZapisZaznamu || (bez_mena && k == Krok::PomenovanieKopie) ? ENOSPC : 0;
                if (c != txt) return 0;
                const bool zlyha = synchronizacia ? k == Krok::SynchronizaciaNaMieste
                                                  : k == Krok::ZapisNaMieste && ++volani_txt == 5;
                if (!zlyha) return 0;
                plny = true;
                return ENOSPC;
            });
            try {
                subory::zapis_subory({{xml, kNovy}, {txt, novy_txt}});
            } catch (const subory::NeuplnyZapis& e) {
                chyba = e;
            }
        }
        ASSERT_TRUE(chyba.has_value());
        EXPECT_EQ(chyba->cislo(), 61);
        ASSERT_EQ(chyba->subory().size(), 2u);
        const subory::ZvysokZapisu& x = chyba->subory()[0];
        const subory::ZvysokZapisu& t = chyba->subory()[1];
        EXPECT_EQ(x.subor, xml);
        EXPECT_FALSE(x.neuplny);
        EXPECT_TRUE(x.nova.isEmpty());
        EXPECT_EQ(bajty(xml), kNovy);
        EXPECT_EQ(bajty(x.stara), kStary);
        EXPECT_EQ(t.subor, txt);
        EXPECT_EQ(t.neuplny, !synchronizacia);
        EXPECT_EQ(bajty(t.nova), novy_txt);
        EXPECT_EQ(bajty(t.stara), "stary txt");
        if (synchronizacia) {
            EXPECT_EQ(bajty(txt), novy_txt);
        }
        const QString koniec = synchronizacia
                                   ? QStringLiteral(" už obsahuje nový obsah; jeho predchádzajúci obsah sa doň "
                                                    "nepodarilo vrátiť a zostal uložený v súbore ") +
                                         t.stara + QStringLiteral(" .")
                                   : QStringLiteral(" je teraz neúplný. Jeho úplný nový obsah zostal uložený v súbore ") +
                                         t.nova + QStringLiteral(" a predchádzajúci obsah v súbore ") + t.stara +
                                         QStringLiteral(" .");
        EXPECT_EQ(subory::text_neuplneho_zapisu(*chyba, false),
                  QStringLiteral("Uloženie súborov bolo prerušené (chyba č. 61: disk je plný). Súbor ") + xml +
                      QStringLiteral(" už obsahuje nový obsah; jeho predchádzajúci obsah sa doň nepodarilo vrátiť a "
                                     "zostal uložený v súbore ") +
                      x.stara + QStringLiteral(" . Súbor ") + txt + koniec);
        for (const QString& stara : {x.stara, t.stara})
            EXPECT_EQ(stara.endsWith(QStringLiteral(".uplna")), !bez_mena) << stara.toStdString();
        // A later complete save of the set writes both; the former
        // contents' copies stay.
        EXPECT_TRUE(QFileInfo::exists(x.stara));
        subory::zapis_subory({{xml, "opat"}, {txt, "opat txt"}});
        EXPECT_EQ(bajty(d.filePath(QStringLiteral("b.XML"))), "opat");
        EXPECT_EQ(bajty(x.stara), kStary);
        EXPECT_EQ(bajty(t.stara), "stary txt");
    }
}

// A set whose put-back gives each file its former content again but whose
// folder no longer lets the complete copies go (closed while the failed
// file's put-back is synced): every copy that stays keeps its record, so
// each is found under the file's other name, as one the file holds (its
// former content) or as the write the file no longer shows, and goes once
// the folder lets it.
TEST(Files, ASetWhoseCopiesCannotBeRemovedAfterItsPutBackKeepsTheirRecords) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs another user";
    const CudziePriecinky c;
    const SpolocnyPriecinok& sp = c.sp;
    const QString xml = sp("a/a.XML");
    const QString txt = sp("a/a.txt");
    for (const auto& [meno, obsah] : {std::pair{xml, kStary}, std::pair{txt, QByteArray("stary txt")}}) {
        nastav(meno, obsah);
        ASSERT_EQ(::chown(QFile::encodeName(meno).constData(), kNikto, kNikto), 0);
        ASSERT_EQ(::link(QFile::encodeName(meno).constData(),
                         QFile::encodeName(QString(meno).replace(QStringLiteral("/a."), QStringLiteral("/b."))).constData()),
                  0);
    }
    const QByteArray priecinok = QFile::encodeName(sp("a"));
    const auto ako_nikto = [&](const std::function<int()>& f) { return c.ako_nikto(f); };
    // 0: the set failed with the full disk's number, every file put back.
    EXPECT_EQ(ako_nikto([&] {
                  int volani = 0;
                  subory::SkuskaKrokov skuska([&](Krok k, const QString& c) {
                      if (c == txt && k == Krok::ZapisNaMieste && ++volani == 5) return ENOSPC;
                      if (volani >= 5 && c == txt && k == Krok::SynchronizaciaNaMieste)
                          ::chmod(priecinok.constData(), 0555);
                      return 0;
                  });
                  try {
                      subory::zapis_subory({{xml, kNovy}, {txt, QByteArray(150000, 't')}});
                  } catch (const subory::NeuplnyZapis&) {
                      return 1;
                  } catch (const rt::RuntimeError& e) {
                      return e.cislo() == 61 ? 0 : 2;
                  }
                  return 3;
              }),
              0);
    EXPECT_EQ(bajty(sp("a/b.XML")), kStary);
    EXPECT_EQ(bajty(sp("a/b.txt")), "stary txt");
    const qsizetype kopii = v_priecinku(sp("a")).filter(QStringLiteral(".uplna")).size();
    EXPECT_EQ(kopii, 2);
    EXPECT_EQ(v_priecinku(sp("domov/UplneKopie")).size(), kopii);
    // Under the other names: each copy, the former contents first; none can
    // go while the folder is closed, and all go once it is open.
    const auto kopie = [&](const QString& meno) {
        return ako_nikto([&] {
            int najdenych = 0;
            QString predtym;
            for (std::optional<subory::UplnaKopia> k; (k = subory::najdi_uplnu_kopiu(meno)); ++najdenych) {
                if (k->cesta == predtym || najdenych > 4) return 50 + najdenych;
                if (najdenych == 0 && k->stav != subory::StavKopie::Dokoncene) return 40;
                predtym = k->cesta;
                // Not held by the file: only a complete save takes it.
                if (k->stav == subory::StavKopie::Dokoncene)
                    subory::zahod_kopiu(k->cesta);
                else
                    subory::zapis_riadky(meno, {QStringLiteral("stary txt")});
            }
            return najdenych;
        });
    };
    EXPECT_EQ(kopie(sp("a/b.txt")), 51);
    EXPECT_EQ(v_priecinku(sp("domov/UplneKopie")).size(), kopii);
    ASSERT_EQ(::chmod(priecinok.constData(), 0755), 0);
    EXPECT_EQ(kopie(sp("a/b.XML")), 0);
    EXPECT_EQ(kopie(sp("a/b.txt")), kopii);
    EXPECT_TRUE(v_priecinku(sp("domov/UplneKopie")).isEmpty());
    EXPECT_TRUE(v_priecinku(sp("a")).filter(QStringLiteral(".uplna")).isEmpty());
}

// Two files of a set both written in place, the second failing half way:
// the first, written whole, is put back too, under the lock its write
// took, and the failure names no file incomplete; nothing is left beside
// them.
TEST(Files, ASetWithTwoFilesWrittenInPlaceIsAllOrNothing) {
    for (const int chyba : {ENOSPC, EIO}) {
        SCOPED_TRACE(chyba);
        const SadaNaMieste sada;
        const QTemporaryDir& d = sada.d;
        const QString& xml = sada.xml;
        const QString& txt = sada.txt;
        const QByteArray novy_txt = QByteArray(150000, 't');
        // The attachment's second piece fails.
        const int koniec = v_dietati(
            Krok::ZapisNaMieste, 5, chyba, [&] { subory::zapis_subory({{xml, kNovy}, {txt, novy_txt}}); }, txt);
        EXPECT_EQ(koniec, chyba == ENOSPC ? 61 : 75);
        EXPECT_EQ(bajty(xml), kStary);
        EXPECT_EQ(bajty(d.filePath(QStringLiteral("b.XML"))), kStary);
        EXPECT_EQ(bajty(txt), "stary txt");
        EXPECT_EQ(v_priecinku(d.path()), (QStringList{QStringLiteral("a.XML"), QStringLiteral("a.txt"),
                                                      QStringLiteral("b.XML"), QStringLiteral("b.txt")}));
        EXPECT_FALSE(subory::najdi_uplnu_kopiu(xml).has_value());
        EXPECT_FALSE(subory::najdi_uplnu_kopiu(txt).has_value());
    }
    // Putting the first file back killed at each of its steps: each name of
    // each file holds a whole content, or the copy found for it as the copy
    // of a broken-off write (the former content of the file put back in
    // part, the new content of the file whose write failed), and putting
    // that back makes the file whole.
    for (const int kolky : {1, 2, 4, 6, 10, 11}) {
        SCOPED_TRACE(kolky);
        const SadaNaMieste sada;
        const QString& xml = sada.xml;
        const QString& txt = sada.txt;
        const QString& xml2 = sada.xml2;
        const QString& txt2 = sada.txt2;
        const QByteArray novy_txt = QByteArray(150000, 't');
        const pid_t pid = ::fork();
        if (pid == 0) {
            int volani_txt = 0;
            int spat = 0;
            subory::SkuskaKrokov skuska([&](Krok k, const QString& c) {
                if (c == txt && k == Krok::ZapisNaMieste && ++volani_txt == 5) {
                    spat = 1;
                    return ENOSPC;
                }
                if (spat && c == xml && (k == Krok::ZapisNaMieste || k == Krok::SynchronizaciaNaMieste) &&
                    spat++ == kolky)
                    ::_exit(0);
                return 0;
            });
            try {
                subory::zapis_subory({{xml, kNovy}, {txt, novy_txt}});
            } catch (...) {
            }
            ::_exit(1);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        cely_alebo_kopia({xml, xml2}, {kNovy, kStary}, kStary);
        cely_alebo_kopia({txt, txt2}, {}, novy_txt);
        for (const auto& [meno, cele] : {std::pair{xml, kStary}, std::pair{txt, novy_txt}}) {
            const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(meno);
            if (!k || k->stav != subory::StavKopie::Prerusene) continue;
            EXPECT_EQ(subory::obnov_z_kopie(meno, k->cesta, k->stav), subory::VysledokObnovy::Obnoveny);
            EXPECT_EQ(bajty(meno), cele);
        }
        EXPECT_EQ(bajty(xml2), bajty(xml));
        EXPECT_EQ(bajty(txt2), novy_txt);
    }
}

// A set reads the former content of a file it writes in place only once it
// holds the file's lock. Another program holds that lock (its advisory lock
// or a lock by record) when the set comes to the file, and writes the file
// before it lets the lock go: when the set then fails, the file is put back
// with what that program wrote, whether it is the file written whole (the
// first) or the one whose write failed (the second), and nothing is left
// beside the files.
TEST(Files, ASetTakesAFilesFormerContentOnlyUnderItsLock) {
    const struct {
        const char* ako;
        bool druhy;   // the other program holds the second file
        bool zaznam;  // its lock is one by record
    } pripady[] = {
        {"the first file, advisory lock", false, false},
        {"the first file, lock by record", false, true},
        {"the failing file, advisory lock", true, false},
        {"the failing file, lock by record", true, true},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.ako);
        const SadaNaMieste sada;
        const QString& drzany = c.druhy ? sada.txt : sada.xml;
        const QString& druhe_meno = c.druhy ? sada.txt2 : sada.xml2;
        const QString& volny = c.druhy ? sada.xml : sada.txt;
        const QByteArray volny_pred = bajty(volny);
        const QByteArray ine = c.druhy ? QByteArray("iny txt") : QByteArray(180000, 'i');
        CudziZamok zamok(drzany, c.zaznam, ine);
        bool pusteny = false;
        int volani_txt = 0;
        {
            subory::SkuskaKrokov skuska([&](Krok k, const QString& ciel) {
                if (k != Krok::ZapisNaMieste) return 0;
                // The set opens the held file to take its lock: only now does
                // the other program write it and let the lock go.
                if (ciel == drzany && !pusteny) {
                    pusteny = true;
                    zamok.uvolni();
                }
                // The second file's write fails after its first 64 KB.
                return ciel == sada.txt && ++volani_txt == 5 ? ENOSPC : 0;
            });
            EXPECT_EQ(cislo_zlyhania([&] {
                          subory::zapis_subory({{sada.xml, kNovy}, {sada.txt, QByteArray(150000, 't')}});
                      }),
                      61);
        }
        EXPECT_TRUE(pusteny);
        EXPECT_EQ(bajty(drzany), ine);
        EXPECT_EQ(bajty(druhe_meno), ine);
        EXPECT_EQ(bajty(volny), volny_pred);
        EXPECT_EQ(v_priecinku(sada.d.path()), (QStringList{QStringLiteral("a.XML"), QStringLiteral("a.txt"),
                                                           QStringLiteral("b.XML"), QStringLiteral("b.txt")}));
        EXPECT_FALSE(subory::najdi_uplnu_kopiu(sada.xml).has_value());
        EXPECT_FALSE(subory::najdi_uplnu_kopiu(sada.txt).has_value());
    }
}

// A set whose second file fails on a full disk, and the put-back of the
// first (written whole) then failing once a byte of it may have reached
// the file: at its first 64 KB, at the next 64 KB, at cutting the file to
// its length, or at syncing it written whole. The copy of the former content
// keeps the put-back's record: the next look judges the file by it (as the
// broken-off put-back left it, or as holding the copy), not as a copy whose
// use cannot be told; put back from the copy (or, held, the copy discarded
// as the opener does), the file is whole, with neither copy nor record left.
TEST(Files, APutBackBrokenOffAfterItsFirstByteKeepsItsCopysRecord) {
    const struct {
        Krok krok;
        int kolky;  // the call of that step into the first file's put-back
        subory::StavKopie stav;
    } pripady[] = {
        {Krok::ZapisNaMieste, 2, subory::StavKopie::Prerusene},   // the write of the first 64 KB
        {Krok::ZapisNaMieste, 4, subory::StavKopie::Prerusene},   // of the next 64 KB
        {Krok::ZapisNaMieste, 10, subory::StavKopie::Prerusene},  // the cut, after four reads and writes
        {Krok::SynchronizaciaNaMieste, 1, subory::StavKopie::Dokoncene},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.krok)) + " " + std::to_string(c.kolky));
        const SadaNaMieste sada;
        const QStringList pred = zaznamy();
        int cislo = 0;
        std::vector<subory::ZvysokZapisu> zvysky;
        {
            bool vracia = false;
            int volani_txt = 0;
            int volani = 0;
            subory::SkuskaKrokov skuska([&](Krok k, const QString& ciel) {
                if (!vracia && ciel == sada.txt && k == Krok::ZapisNaMieste && ++volani_txt == 5) {
                    vracia = true;
                    return ENOSPC;
                }
                return vracia && ciel == sada.xml && k == c.krok && ++volani == c.kolky ? ENOSPC : 0;
            });
            try {
                subory::zapis_subory({{sada.xml, kNovy}, {sada.txt, QByteArray(150000, 't')}});
            } catch (const subory::NeuplnyZapis& e) {
                cislo = e.cislo();
                zvysky = e.subory();
            } catch (const RuntimeError& e) {
                cislo = e.cislo();
            }
        }
        EXPECT_EQ(cislo, 61);
        EXPECT_EQ(bajty(sada.txt), "stary txt");
        const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(sada.xml);
        ASSERT_TRUE(k.has_value());
        EXPECT_EQ(k->stav, c.stav);
        EXPECT_EQ(bajty(k->cesta), kStary);
        if (c.stav == subory::StavKopie::Prerusene) {
            ASSERT_EQ(zvysky.size(), 1u);
            EXPECT_EQ(zvysky[0].subor, sada.xml);
            EXPECT_TRUE(zvysky[0].neuplny);
            EXPECT_EQ(zvysky[0].stara, k->cesta);
        } else {
            EXPECT_EQ(bajty(sada.xml), kStary);
            EXPECT_TRUE(zvysky.empty());
        }
        // One record more, the one that names the copy.
        const QStringList po = zaznamy();
        EXPECT_EQ(po.size(), pred.size() + 1);
        for (const QString& z : po) {
            if (!pred.contains(z)) {
                EXPECT_TRUE(bajty(z).contains(QFile::encodeName(k->cesta))) << z.toStdString();
            }
        }
        if (k->stav == subory::StavKopie::Dokoncene)
            subory::zahod_kopiu(k->cesta);
        else
            EXPECT_EQ(subory::obnov_z_kopie(sada.xml, k->cesta, k->stav), subory::VysledokObnovy::Obnoveny);
        EXPECT_EQ(bajty(sada.xml), kStary);
        EXPECT_EQ(bajty(sada.xml2), kStary);
        EXPECT_EQ(bajty(sada.txt2), "stary txt");
        EXPECT_EQ(v_priecinku(sada.d.path()), (QStringList{QStringLiteral("a.XML"), QStringLiteral("a.txt"),
                                                           QStringLiteral("b.XML"), QStringLiteral("b.txt")}));
        EXPECT_EQ(zaznamy(), pred);
        EXPECT_FALSE(subory::najdi_uplnu_kopiu(sada.xml).has_value());
    }
}
