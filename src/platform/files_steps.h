#pragma once
// The steps that the saves, restores and readings of files.h go through, for
// the files_*.cpp alone (no part of files.h): the names of a save's
// temporary files and complete copies, the seam through which a test fails,
// repeats or redirects a step (SkuskaKrokov, PresmerovanieZapisu,
// MenaVZnakoch), the locks of a file, and the reads, writes and syncs that
// repeat interrupted calls.

#include "platform/files.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace subory::detail {

// Whether this user may reach the file or folder as `ako` asks (W_OK, X_OK),
// by the system's own rules: owner, groups, access lists, a file system
// mounted read-only.
bool smie(const QString& cesta, int ako);

// A save writes its file complete into a temporary file of its own beside
// the target, "<name>.tarvix-save." and six random letters or digits, made
// by the save itself and by nothing else (created exclusively, never through
// a link), and only then renames it over the target. A name of that form, or
// "<name>.tarvix-save" (what an interrupted save of an earlier release left),
// found beside the target is no file of this save: it is never written,
// followed or renamed, only removed as a leftover when it is an ordinary file
// of the user's own that no running save holds locked.
inline const QString kPriponaUkladania = QStringLiteral(".tarvix-save");

// Six random letters or digits.
QString nahodne_znaky();

QString nahodne_meno(const QString& zaklad);

// The file a save replaces: a link given as the target is followed to the
// file it names (the link stays a link).
QString skutocny_ciel(const QString& cesta);

// The suffix of the complete copy of a write in place, kept under this name
// from the moment the write in place begins until it is synced.
inline const QString kPriponaUplnej = QStringLiteral(".uplna");

// Calls f(path, stat) for each leftover of an interrupted save of `zaklad`
// beside it (its temporary files, or the complete copies of writes in place
// alone): ordinary
// files of the user's own with a single name, never a link, a folder or a
// device, and only while no save holds them locked (the lock is held
// during the call), but for `drzana`, which the caller holds. A temporary
// file its owner may not write is no leftover: a set that could not give
// the former content it keeps a complete copy's name keeps it so.
template <class F>
void pre_zvysky(const QString& zaklad, bool uplne, F&& f, const struct stat* drzana = nullptr) {
    const QFileInfo info(zaklad + kPriponaUkladania);
    const QDir dir = info.dir();
    const QString meno = info.fileName();
    static const QRegularExpression kNahodne(QStringLiteral("^\\.[A-Za-z0-9]{6}(\\.uplna)?$"));
    const QDir::Filters vsetko = QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString& m : dir.entryList(vsetko)) {
        if (!m.startsWith(meno)) continue;
        const QStringView zvysok = QStringView(m).mid(meno.size());
        if (!zvysok.isEmpty() && !kNahodne.match(zvysok).hasMatch()) continue;
        if (uplne != zvysok.endsWith(kPriponaUplnej)) continue;
        const QByteArray cesta = QFile::encodeName(dir.filePath(m));
        struct stat st {};
        if (::lstat(cesta.constData(), &st) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1) continue;
        if (!uplne && !(st.st_mode & S_IWUSR)) continue;
        const int fd = ::open(cesta.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat otvoreny {};
        const bool ta = drzana && drzana->st_dev == st.st_dev && drzana->st_ino == st.st_ino;
        if ((ta || ::flock(fd, LOCK_EX | LOCK_NB) == 0) && ::fstat(fd, &otvoreny) == 0 &&
            otvoreny.st_dev == st.st_dev && otvoreny.st_ino == st.st_ino && otvoreny.st_nlink == 1)
            f(cesta, st);
        ::close(fd);
    }
}

// Removes the temporary files that an interrupted save of `zaklad` left
// beside it; a complete copy of a write in place stays until the file holds
// its content again (a complete save, or the copy put back).
void odstran_zvysky(const QString& zaklad);

// How long a name the file system of the folder `priecinok` takes, and how
// it counts it: FAT and exFAT take 255 characters (kept in UTF-16, while
// the system tells the bytes that many characters may take in UTF-8),
// every other file system the bytes it tells.
struct DlzkaMena {
    long najviac = NAME_MAX;
    bool v_znakoch = false;
    qsizetype dlzka(const QString& meno) const {
        return v_znakoch ? meno.size() : QFile::encodeName(meno).size();
    }
};

// The characters a test takes every disk's names for; 0: as the disk says.
extern thread_local long t_znakov;

DlzkaMena dlzka_mena(const QString& priecinok);

// The path by whose name the temporary files and complete copies of a save
// of `ciel` are named: the target itself, or, when its folder is closed to
// the user (`v_programe`), the program's own folder, under the target's
// name and a mark of its whole path (so that files of one name in two
// folders differ). A name too long to take the suffixes of a complete copy
// (".tarvix-save.", six letters or digits, ".uplna") within the file
// system's limit of a name is cut short and marked with a fingerprint of
// the whole name, so that a save writes its copies, and an opening finds
// them, by a name the file system takes.
QString zaklad_ulozenia(const QString& ciel, bool v_programe);

// Where the bytes of a save go in place of its temporary file, for tests.
extern thread_local int t_presmerovanie;
// What a test makes of the steps of a save.
extern thread_local std::function<int(KrokUlozenia, const QString&)> t_skuska;
// What a test makes of the marks of a file.
extern thread_local std::function<void(ZnakySuboru&)> t_znaky;

bool plny_disk(int chyba);
// Whether a failure is a folder closed to the user's writes.
bool zatvoreny_zapisu(int chyba);

// A failed step: a full disk is told by its own number.
[[noreturn]] void zlyhanie(int chyba);

// The system call of a step of a save, repeated while a signal interrupts it.
template <class F>
auto volaj(KrokUlozenia krok, const QString& ciel, F volanie) -> decltype(volanie()) {
    for (;;) {
        const int skuska = t_skuska ? t_skuska(krok, ciel) : 0;
        decltype(volanie()) r = -1;
        if (skuska != 0)
            errno = skuska;
        else
            r = volanie();
        if (r < 0 && errno == EINTR) continue;
        return r;
    }
}

// The file's lock, tried again for about two seconds, the program's windows
// painting meanwhile; false when another program still holds it then.
bool cakaj_na_zamok(int fd, bool vylucny);

// The exclusive lock of a file a save writes or a restore puts back; after
// the wait the file is in use (75).
void zamkni_cakaj(int fd);

// Reads up to `n` bytes at `od` (fewer only at the end of the file); -1 on
// failure.
qint64 citaj_od(int fd, char* b, qint64 n, qint64 od);

// Writes the `n` bytes at `od`; the error number of a failure, else 0.
int zapis_od(int fd, const char* b, qint64 n, qint64 od);

// A folder's entries on the disk; the error number of a failure, else 0
// (a file system that cannot sync a folder has nothing to sync). A folder
// that cannot be opened is not known to be on the disk: a failure too.
int synchronizuj_priecinok(const QString& priecinok);

// A step of a save whose call gives an error number (0 when it went
// through): that number, or the one a test makes the step fail with.
template <class F>
int volaj_chybou(KrokUlozenia krok, const QString& ciel, F volanie) {
    return volaj(krok, ciel, [&] {
               errno = volanie();
               return errno == 0 ? 0 : -1;
           }) == 0
               ? 0
               : errno;
}

// A folder's entries synced as a step of the save of `ciel` that makes its
// complete copy findable; a failure fails the save.
void synchronizuj(const QString& ciel, const QString& priecinok);

// An open file descriptor, closed with the object.
struct Deskriptor {
    int fd = -1;
    explicit Deskriptor(int f) : fd(f) {}
    ~Deskriptor() {
        if (fd >= 0) ::close(fd);
    }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
};

}  // namespace subory::detail
