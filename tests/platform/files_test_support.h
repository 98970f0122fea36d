#pragma once
// What the tests of the file layer share: the ways of writing a file, the
// names in a folder and the bytes of a file, a step of a save failed or
// killed in a child process, a statement whose save in place was broken off,
// another program holding a file's lock, the records of writes in place, a
// set of files written in place, and another user with that user's folders.

#include "platform/files.h"
#include "platform/program_folder.h"
#include "platform/runtime.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

using namespace rt;

// Each way of writing a file: the lines at once, several files together,
// and in pieces (a piece larger than the gathering reaches the file at once,
// the rest when the write is finished).
inline const std::pair<const char*, std::function<void(const QString&)>> kZapisy[] = {
    {"lines", [](const QString& p) { subory::zapis_riadky(p, {QStringLiteral("novy")}); }},
    {"several files",
     [](const QString& p) { subory::zapis_subory({{p + QStringLiteral(".druhy"), "b"}, {p, "novy\r\n"}}); }},
    {"in pieces",
     [](const QString& p) {
         subory::ZapisSuboru z(p);
         z.zapis_riadok(QString(100000, u'x'));
         z.zapis_riadok(QStringLiteral("novy"));
         z.dokonci();
     }},
    {"small pieces",
     [](const QString& p) {
         subory::ZapisSuboru z(p);
         z.zapis_riadok(QStringLiteral("novy"));
         z.dokonci();
     }},
};

namespace {

// The names in a folder, sorted.
inline QStringList v_priecinku(const QString& cesta) {
    return QDir(cesta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

inline QByteArray bajty(const QString& cesta) {
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nečitateľný)");
}

inline void nastav(const QString& cesta, const QByteArray& obsah) {
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(obsah);
}

inline struct stat stav(const QString& cesta) {
    struct stat st {};
    ::stat(QFile::encodeName(cesta).constData(), &st);
    return st;
}

// The number of the run time a call fails with, 0 when it does not fail.
inline int cislo_zlyhania(const std::function<void()>& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.cislo();
    }
    return 0;
}

constexpr uid_t kNikto = 65534;

// Runs `f` in a child process as the user and group 65534 (nobody) and
// gives its exit code. Needs root; -1 without.
inline int ako_iny_pouzivatel(const std::function<int()>& f) {
    if (::geteuid() != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        int r = 100;
        if (::setgroups(0, nullptr) == 0 && ::setresgid(kNikto, kNikto, kNikto) == 0 &&
            ::setresuid(kNikto, kNikto, kNikto) == 0) {
            try {
                r = f();
            } catch (...) {
                r = 101;
            }
        }
        ::_exit(r);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 102;
}

// A folder that every user may write into (a shared office folder), removed
// at the end.
struct SpolocnyPriecinok {
    QString cesta;
    SpolocnyPriecinok() {
        char vzor[] = "/tmp/tarvix-spolocny-XXXXXX";
        cesta = QString::fromLatin1(::mkdtemp(vzor));
        ::chmod(vzor, 0777);
    }
    ~SpolocnyPriecinok() { QDir(cesta).removeRecursively(); }
    QString operator()(const char* meno) const { return cesta + u'/' + QString::fromLatin1(meno); }
};

}  // namespace

namespace {

// After a save or a restore broken off: under every name the file holds
// one of the contents `cele` whole, or its complete copy of `novy` is found
// by that name as the copy of a broken-off write.
inline void cely_alebo_kopia(const QStringList& mena, const QList<QByteArray>& cele, const QByteArray& novy) {
    for (const QString& m : mena) {
        SCOPED_TRACE(m.toStdString());
        if (cele.contains(bajty(m))) continue;
        const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(m);
        ASSERT_TRUE(k.has_value());
        EXPECT_EQ(k->stav, subory::StavKopie::Prerusene);
        EXPECT_EQ(bajty(k->cesta), novy);
    }
}

}  // namespace

namespace {

using Krok = subory::KrokUlozenia;

// Runs `f` in a child process whose saves fail the `kolky`-th call of step
// `krok` (of the target `ciel`, or of any) with `chyba`, or with 0 are
// killed before it. Gives the child's exit code: 0 killed, 1 done, the
// run-time number of a failure, that number and 100 for a write in place
// broken off with its copy left (2 without it).
inline int v_dietati(Krok krok, int kolky, int chyba, const std::function<void()>& f, const QString& ciel = {}) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        int volani = 0;
        subory::SkuskaKrokov skuska([&](Krok k, const QString& c) {
            if (k != krok || (!ciel.isEmpty() && c != ciel) || ++volani != kolky) return 0;
            if (chyba == 0) ::_exit(0);
            return chyba;
        });
        try {
            f();
        } catch (const subory::NeuplnyZapis& e) {
            ::_exit(QFileInfo::exists(e.kopia()) ? 100 + e.cislo() : 2);
        } catch (const RuntimeError& e) {
            ::_exit(e.cislo());
        }
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 3;
}

// A save of `obsah` into `cesta` in such a child process.
inline int uloz_a_preru(const QString& cesta, const QByteArray& obsah, Krok krok, int kolky, int chyba = 0) {
    return v_dietati(krok, kolky, chyba, [&] {
        subory::ZapisSuboru z(cesta);
        z.pridaj(obsah.constData(), obsah.size());
        z.dokonci();
    });
}

// Contents of several pieces of a write in place; the new one differs from
// the old one from its first byte on and is longer.
const QByteArray kStary = QByteArray(200000, 's');
const QByteArray kNovy = QByteArray(300000, 'n');

// A statement with three names, two in one folder and one in another,
// whose save in place was broken off while its second piece was written
// (killed, or a full disk).
struct PoskodenySubor {
    QTemporaryDir d;
    QString p, druhe, tretie;
    explicit PoskodenySubor(int chyba = 0) {
        QDir(d.path()).mkdir(QStringLiteral("a"));
        QDir(d.path()).mkdir(QStringLiteral("b"));
        p = d.filePath(QStringLiteral("a/s.ZQ"));
        druhe = d.filePath(QStringLiteral("a/druhe.ZQ"));
        tretie = d.filePath(QStringLiteral("b/tretie.ZQ"));
        nastav(p, kStary);
        ::link(QFile::encodeName(p).constData(), QFile::encodeName(druhe).constData());
        ::link(QFile::encodeName(p).constData(), QFile::encodeName(tretie).constData());
        // open, read, write, read, then the second piece's write
        const QDir zaznamy(ProgramFolder::predvoleny_priecinok() + QStringLiteral("/UplneKopie"));
        const QStringList pred = zaznamy.entryList(QDir::Files);
        stav_ulozenia = uloz_a_preru(p, kNovy, Krok::ZapisNaMieste, 5, chyba);
        for (const QString& m : zaznamy.entryList(QDir::Files))
            if (!pred.contains(m)) zaznam = zaznamy.filePath(m);
    }
    int stav_ulozenia = -1;
    QString zaznam;  // the record of the broken-off write
};

// Sets a field of the header of the record `zaznam` (8 bytes at `od`).
inline void nastav_v_zazname(const QString& zaznam, qint64 od, qint64 hodnota) {
    QFile z(zaznam);
    ASSERT_TRUE(z.open(QIODevice::ReadWrite));
    ASSERT_TRUE(z.seek(od));
    z.write(reinterpret_cast<const char*>(&hodnota), sizeof hodnota);
}

// Where the header of a record keeps the file's device, its inode and its
// birth (seconds, then nanoseconds: the last field of the header).
constexpr qint64 kZariadenie = 8;
constexpr qint64 kInode = 16;
constexpr qint64 kZrodenieVZazname = 80;

}  // namespace

namespace {

// Another program holding the lock of a file: its advisory lock (`flock`)
// or a lock by record (fcntl), held by a child process until the object
// goes or uvolni() is called; before it lets the lock go it writes `potom`
// over the file, where given.
struct CudziZamok {
    pid_t pid = -1;
    int pusti = -1;
    CudziZamok(const QString& cesta, bool zaznam, const QByteArray& potom = {}) {
        int hotovo[2];
        int koniec[2];
        if (::pipe(hotovo) != 0 || ::pipe(koniec) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::close(hotovo[0]);
            ::close(koniec[1]);
            const int fd = ::open(QFile::encodeName(cesta).constData(), O_RDWR | O_CLOEXEC);
            struct flock z {};
            z.l_type = F_WRLCK;
            z.l_whence = SEEK_SET;
            const bool drzi = zaznam ? ::fcntl(fd, F_SETLK, &z) == 0 : ::flock(fd, LOCK_EX) == 0;
            const char c = drzi ? 'z' : 'x';
            (void)::write(hotovo[1], &c, 1);
            char d = 0;
            (void)::read(koniec[0], &d, 1);
            if (!potom.isEmpty()) {
                (void)::pwrite(fd, potom.constData(), static_cast<size_t>(potom.size()), 0);
                (void)::ftruncate(fd, potom.size());
            }
            ::_exit(0);
        }
        ::close(hotovo[1]);
        ::close(koniec[0]);
        pusti = koniec[1];
        char c = 0;
        // Waits until the child holds the lock.
        EXPECT_EQ(::read(hotovo[0], &c, 1), 1);
        EXPECT_EQ(c, 'z');
        ::close(hotovo[0]);
    }
    ~CudziZamok() {
        uvolni();
        if (pid > 0) ::waitpid(pid, nullptr, 0);
    }
    // Tells the other program to let the lock go, without waiting for it.
    void uvolni() {
        if (pusti >= 0) ::close(pusti);
        pusti = -1;
    }
};

// How long a call takes, in milliseconds.
inline qint64 trva(const std::function<void()>& f) {
    QElapsedTimer cas;
    cas.start();
    f();
    return cas.elapsed();
}

}  // namespace

namespace {

inline QString priecinok_zaznamov() { return ProgramFolder::predvoleny_priecinok() + QStringLiteral("/UplneKopie"); }

// The records of writes in place now, by their paths.
inline QStringList zaznamy() {
    QStringList z;
    for (const QString& m : v_priecinku(priecinok_zaznamov())) z << priecinok_zaznamov() + u'/' + m;
    return z;
}

// The records written last `s` seconds ago, as if the file had been changed
// that long after the write was broken off.
inline void zaznamy_starsie(int s) {
    for (const QString& z : zaznamy()) {
        const QFileInfo info(z);
        const qint64 cas = info.lastModified().toSecsSinceEpoch() - s;
        struct timespec t[2] = {{cas, 0}, {cas, 0}};
        ::utimensat(AT_FDCWD, QFile::encodeName(z).constData(), t, 0);
    }
}

// Writes `bajty` at `od` of the file as they stand.
inline void prepis(const QString& cesta, qint64 od, const QByteArray& b) {
    const int fd = ::open(QFile::encodeName(cesta).constData(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, b.constData(), static_cast<size_t>(b.size()), od), b.size());
    ::close(fd);
}


}  // namespace

namespace {

// Bytes that look like nothing in particular, the same for the same seed.
inline QByteArray nahodne_bajty(qsizetype n, unsigned seed) {
    std::mt19937 g(seed);
    QByteArray b(n, Qt::Uninitialized);
    for (char& c : b) c = static_cast<char>(g() & 0xFF);
    return b;
}

// Where the header of a record keeps the piece announced last, and the
// length of the second slot's former bytes.
constexpr qint64 kRozpisany = 40;
constexpr qint64 kDlzkaSlotu1 = 56;

// An XML file and its attachment, each with a second name ("b.XML",
// "b.txt"), so that a set writes both in place.
struct SadaNaMieste {
    QTemporaryDir d;
    QString xml = d.filePath(QStringLiteral("a.XML"));
    QString txt = d.filePath(QStringLiteral("a.txt"));
    QString xml2 = d.filePath(QStringLiteral("b.XML"));
    QString txt2 = d.filePath(QStringLiteral("b.txt"));
    SadaNaMieste() {
        nastav(xml, kStary);
        nastav(txt, "stary txt");
        EXPECT_EQ(::link(QFile::encodeName(xml).constData(), QFile::encodeName(xml2).constData()), 0);
        EXPECT_EQ(::link(QFile::encodeName(txt).constData(), QFile::encodeName(txt2).constData()), 0);
    }
};

}  // namespace

namespace {

// Whether the file system of `cesta` keeps a file's birth time.
inline bool drzi_zrodenie(const QString& cesta) {
    struct statx sx {};
    return ::statx(AT_FDCWD, QFile::encodeName(cesta).constData(), 0, STATX_BTIME, &sx) == 0 &&
           (sx.stx_mask & STATX_BTIME);
}

}  // namespace

namespace {

// Folders of another user's (nobody's) in a shared folder: "domov", that
// user's program folder, "a" and "b".
struct CudziePriecinky {
    SpolocnyPriecinok sp;
    QByteArray domov = QFile::encodeName(sp("domov"));
    CudziePriecinky() {
        for (const char* m : {"domov", "a", "b"}) {
            EXPECT_TRUE(QDir(sp.cesta).mkdir(QString::fromLatin1(m)));
            EXPECT_EQ(::chown(QFile::encodeName(sp(m)).constData(), kNikto, kNikto), 0);
        }
    }
    // That user's file `meno` holding `obsah`, with the second name `druhe`
    // where one is given.
    void jeho_subor(const QString& meno, const QByteArray& obsah, const QString& druhe = {}) const {
        nastav(meno, obsah);
        EXPECT_EQ(::chown(QFile::encodeName(meno).constData(), kNikto, kNikto), 0);
        if (!druhe.isEmpty()) {
            EXPECT_EQ(::link(QFile::encodeName(meno).constData(), QFile::encodeName(druhe).constData()), 0);
        }
    }
    // f() run as that user, with that program folder; its result.
    int ako_nikto(const std::function<int()>& f) const {
        return ako_iny_pouzivatel([&] {
            ::setenv("TARVIX_HOME", domov.constData(), 1);
            return f();
        });
    }
};

// That user's statement "a/s.ZQ" with a second name, whose save in place as
// that user was killed while its second 64 KB were written.
struct CudziPoskodenySubor : CudziePriecinky {
    QString p = sp("a/s.ZQ");
    QString druhe;
    explicit CudziPoskodenySubor(const char* druhe_meno) : druhe(sp(druhe_meno)) {
        jeho_subor(p, kStary, druhe);
        EXPECT_EQ(ako_nikto([&] { return uloz_a_preru(p, kNovy, Krok::ZapisNaMieste, 5); }), 0);
    }
    // As that user, the copy found as the broken-off write left it and put
    // back: 0 when the restore says the file holds it but the copy stayed.
    int obnov_a_ponechaj() const {
        return ako_nikto([&] {
            const std::optional<subory::UplnaKopia> k = subory::najdi_uplnu_kopiu(p);
            if (!k || k->stav != subory::StavKopie::Prerusene) return 10;
            return subory::obnov_z_kopie(p, k->cesta, k->stav) == subory::VysledokObnovy::KopiaZostala ? 0 : 11;
        });
    }
};

}  // namespace
