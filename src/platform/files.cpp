#include "platform/files.h"

#include "platform/cp1250.h"
#include "platform/program_folder.h"
#include "platform/runtime.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QThread>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QRegularExpression>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <memory>

namespace subory {

int cislo_chyby(QFileDevice::FileError chyba, const QString& cesta) {
    const QFileInfo info(cesta);
    if (!info.dir().exists()) return rt::kChybaCesta;
    switch (chyba) {
        case QFileDevice::OpenError:
            if (!info.exists()) return rt::kChybaSuborNenajdeny;
            if (info.isDir()) return rt::kChybaCestaSubor;
            return rt::kChybaPristup;
        case QFileDevice::PermissionsError:
            return rt::kChybaPristup;
        default:
            return rt::kChybaCestaSubor;
    }
}

namespace {

// The end of the line that starts at `zac` in the `n` bytes at `b`: `kon`
// is where its line end starts (n when none), `dalej` where the next line
// starts. A line ends at CR LF, LF or a lone CR; with `len_lf` (a statement
// file) at LF only, a CR just before it (or before the end of the bytes)
// taken as part of the line end. False when the line may go on in bytes
// that follow (none are `posledne`): no line end yet, or a CR at the end
// that might start a CR LF.
inline bool koniec_riadku(const char* b, qsizetype zac, qsizetype n, bool posledne, bool len_lf, qsizetype& kon,
                          qsizetype& dalej) {
    const void* lf = std::memchr(b + zac, '\n', static_cast<size_t>(n - zac));
    const qsizetype po_lf = lf ? static_cast<const char*>(lf) - b : n;
    const void* cr = len_lf ? nullptr : std::memchr(b + zac, '\r', static_cast<size_t>(po_lf - zac));
    if (cr) {
        kon = static_cast<const char*>(cr) - b;
        if (kon + 1 < n) {
            dalej = b[kon + 1] == '\n' ? kon + 2 : kon + 1;
            return true;
        }
        dalej = kon + 1;
        return posledne;
    }
    kon = len_lf && po_lf > zac && b[po_lf - 1] == '\r' ? po_lf - 1 : po_lf;
    dalej = po_lf + 1;
    return lf || posledne;
}

// Calls f(const char* zaciatok, qsizetype dlzka) for each line of the bytes.
template <class F>
void pre_riadky(const QByteArray& bajty, F&& f) {
    const char* b = bajty.constData();
    const qsizetype n = bajty.size();
    qsizetype zac = 0;
    while (zac < n) {
        qsizetype kon = 0;
        qsizetype dalej = 0;
        koniec_riadku(b, zac, n, true, false, kon, dalej);
        f(b + zac, kon - zac);
        zac = dalej;
    }
}

}  // namespace

QStringList rozdel_riadky(const QByteArray& bajty) {
    QStringList riadky;
    pre_riadky(bajty, [&riadky](const char* zac, qsizetype dlzka) { riadky.append(cp1250::dekoduj(zac, dlzka)); });
    return riadky;
}

QByteArray spoj_riadky(const QStringList& riadky) {
    qsizetype dlzka = 0;
    for (const QString& r : riadky) dlzka += r.size() + 2;
    QByteArray b(dlzka, Qt::Uninitialized);
    char* c = b.data();
    for (const QString& r : riadky) {
        cp1250::pridaj_kodovane(c, r);
        c += r.size();
        *c++ = '\r';
        *c++ = '\n';
    }
    return b;
}

namespace {

bool cakaj_na_zamok(int fd, bool vylucny);

void otvor_na_citanie(QFile& f) {
    const QString cesta = f.fileName();
    if (cesta.isEmpty()) throw rt::RuntimeError(rt::kChybaMenoSuboru);
    if (!QFileInfo::exists(cesta)) {
        if (!QFileInfo(cesta).dir().exists()) throw rt::RuntimeError(rt::kChybaCesta);
        throw rt::RuntimeError(rt::kChybaSuborNenajdeny);
    }
    // A folder, a pipe or a device is no text file: a pipe would wait for a
    // writer and a device might never end.
    if (!QFileInfo(cesta).isFile()) throw rt::RuntimeError(rt::kChybaCestaSubor);
    if (!f.open(QIODevice::ReadOnly)) throw rt::RuntimeError(cislo_chyby(f.error(), cesta));
}

}  // namespace

CitacRiadkov::CitacRiadkov(const QString& cesta, KonceRiadkov konce)
    : subor_(std::make_unique<QFile>(cesta)), len_lf_(konce == KonceRiadkov::Vykaz) {
    otvor_na_citanie(*subor_);
    // A save in place of the file is waited for as a save waits: nothing
    // half-written is read.
    if (!cakaj_na_zamok(subor_->handle(), false)) throw SuborSaUklada(cesta);
}

CitacRiadkov::~CitacRiadkov() = default;

bool CitacRiadkov::dalsi(const char*& zaciatok, qsizetype& dlzka) {
    constexpr qsizetype kKus = 128 * 1024;
    for (;;) {
        const char* b = kus_.constData();
        const qsizetype n = kus_.size();
        if (od_ < n) {
            qsizetype kon = 0;
            qsizetype dalej = 0;
            if (koniec_riadku(b, od_, n, koniec_, len_lf_, kon, dalej)) {
                zaciatok = b + od_;
                dlzka = kon - od_;
                od_ = dalej;
                return true;
            }
        }
        if (koniec_) return false;
        // The unfinished line moves to the front and the next piece follows
        // it; a line longer than a piece makes the piece grow.
        kus_.remove(0, od_ < n ? od_ : n);
        od_ = 0;
        const qsizetype mal = kus_.size();
        const qsizetype pridaj = mal < kKus ? kKus : mal;
        kus_.resize(mal + pridaj);
        const qint64 precitane = subor_->read(kus_.data() + mal, pridaj);
        if (precitane < 0) throw rt::RuntimeError(rt::kChybaCestaSubor);
        kus_.resize(mal + precitane);
        if (precitane == 0) koniec_ = true;
    }
}

QStringList citaj_riadky(const QString& cesta, KonceRiadkov konce) {
    CitacRiadkov citac(cesta, konce);
    QStringList riadky;
    const char* z = nullptr;
    qsizetype n = 0;
    while (citac.dalsi(z, n)) riadky.append(cp1250::dekoduj(z, n));
    return riadky;
}

QString citaj_prvy_riadok(const QString& cesta) {
    CitacRiadkov citac(cesta, KonceRiadkov::Vykaz);
    const char* z = nullptr;
    qsizetype n = 0;
    return citac.dalsi(z, n) ? cp1250::dekoduj(z, n) : QString();
}

namespace {

// A file that is not there yet and cannot be made is an access failure, not
// a missing file.
int chyba_zapisu(QFileDevice::FileError chyba, const QString& cesta) {
    const int cislo = cislo_chyby(chyba, cesta);
    return cislo == rt::kChybaSuborNenajdeny ? static_cast<int>(rt::kChybaCestaSubor) : cislo;
}

// Whether this user may reach the file or folder as `ako` asks (W_OK, X_OK),
// by the system's own rules: owner, groups, access lists, a file system
// mounted read-only.
bool smie(const QString& cesta, int ako) {
    return ::faccessat(AT_FDCWD, QFile::encodeName(cesta).constData(), ako, AT_EACCESS) == 0;
}

// What a file must be to be replaced: named, an ordinary file when it is
// there (the renaming would put a new file in place of a folder, a pipe or a
// device), one this user may write, and not read-only (also for a user whom
// the system would let write it).
void over_ciel(const QString& cesta) {
    if (cesta.isEmpty()) throw rt::RuntimeError(rt::kChybaMenoSuboru);
    constexpr QFileDevice::Permissions zapis =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    const QFileInfo ciel(cesta);
    if (ciel.exists() && !ciel.isFile()) throw rt::RuntimeError(rt::kChybaCestaSubor);
    if (ciel.isFile() && (!(ciel.permissions() & zapis) || !smie(cesta, W_OK)))
        throw rt::RuntimeError(rt::kChybaCestaSubor);
}

// A save writes its file complete into a temporary file of its own beside
// the target, "<name>.tarvix-save." and six random letters or digits, made
// by the save itself and by nothing else (created exclusively, never through
// a link), and only then renames it over the target. A name of that form, or
// "<name>.tarvix-save" (what an interrupted save of an earlier release left),
// found beside the target is no file of this save: it is never written,
// followed or renamed, only removed as a leftover when it is an ordinary file
// of the user's own that no running save holds locked.
const QString kPriponaUkladania = QStringLiteral(".tarvix-save");

// Six random letters or digits.
QString nahodne_znaky() {
    QRandomGenerator* nahoda = QRandomGenerator::system();
    static const char kZnaky[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString znaky;
    for (int i = 0; i < 6; ++i) znaky += QLatin1Char(kZnaky[nahoda->bounded(62)]);
    return znaky;
}

QString nahodne_meno(const QString& zaklad) { return zaklad + kPriponaUkladania + u'.' + nahodne_znaky(); }

// The file a save replaces: a link given as the target is followed to the
// file it names (the link stays a link).
QString skutocny_ciel(const QString& cesta) {
    QFileInfo fi(cesta);
    for (int i = 0; i < 64 && fi.isSymLink(); ++i) fi.setFile(fi.symLinkTarget());
    return fi.isSymLink() ? cesta : fi.filePath();
}

// The suffix of the complete copy of a write in place, kept under this name
// from the moment the write in place begins until it is synced.
const QString kPriponaUplnej = QStringLiteral(".uplna");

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
void odstran_zvysky(const QString& zaklad) {
    pre_zvysky(zaklad, false, [](const QByteArray& cesta, const struct stat&) { ::unlink(cesta.constData()); });
}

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
thread_local long t_znakov = 0;

DlzkaMena dlzka_mena(const QString& priecinok) {
    if (t_znakov > 0) return {t_znakov, true};
    constexpr decltype(statfs::f_type) kFat = 0x4d44;
    constexpr decltype(statfs::f_type) kExfat = 0x2011BAB0;
    const QByteArray p = QFile::encodeName(priecinok);
    struct statfs fs {};
    if (::statfs(p.constData(), &fs) == 0 && (fs.f_type == kFat || fs.f_type == kExfat)) return {255, true};
    const long najviac = ::pathconf(p.constData(), _PC_NAME_MAX);
    return {najviac > 0 ? najviac : NAME_MAX, false};
}

// The path by whose name the temporary files and complete copies of a save
// of `ciel` are named: the target itself, or, when its folder is closed to
// the user (`v_programe`), the program's own folder, under the target's
// name and a mark of its whole path (so that files of one name in two
// folders differ). A name too long to take the suffixes of a complete copy
// (".tarvix-save.", six letters or digits, ".uplna") within the file
// system's limit of a name is cut short and marked with a fingerprint of
// the whole name, so that a save writes its copies, and an opening finds
// them, by a name the file system takes.
QString zaklad_ulozenia(const QString& ciel, bool v_programe) {
    const QFileInfo info(ciel);
    QString zaklad = ciel;
    if (v_programe) {
        const QByteArray znamka =
            QCryptographicHash::hash(QFile::encodeName(info.absoluteFilePath()), QCryptographicHash::Sha1)
                .toHex()
                .left(8);
        zaklad = QDir(ProgramFolder::predvoleny_priecinok())
                     .filePath(info.fileName() + u'.' + QString::fromLatin1(znamka));
    }
    const QFileInfo z(zaklad);
    const QString meno = z.fileName();
    const DlzkaMena miera = dlzka_mena(z.absolutePath());
    // ".tarvix-save", a dot and six letters or digits, ".uplna".
    const qsizetype pripony = kPriponaUkladania.size() + 7 + kPriponaUplnej.size();
    if (miera.dlzka(meno) + pripony <= miera.najviac) return zaklad;
    const QByteArray bajty = QFile::encodeName(meno);
    const QString znamka =
        u'~' + QString::fromLatin1(QCryptographicHash::hash(bajty, QCryptographicHash::Sha1).toHex().left(8));
    qsizetype dlzka = std::max<qsizetype>(0, static_cast<qsizetype>(miera.najviac) - pripony - znamka.size());
    QString kratke;
    if (miera.v_znakoch) {
        // Cut between two characters (never between the halves of one
        // beyond the first 65536).
        if (dlzka > 0 && dlzka < meno.size() && meno[dlzka].isLowSurrogate()) --dlzka;
        kratke = meno.left(dlzka);
    } else {
        // Cut between two characters (the bytes that continue a character
        // in UTF-8 are 10xxxxxx).
        while (dlzka > 0 && (static_cast<unsigned char>(bajty[dlzka]) & 0xC0) == 0x80) --dlzka;
        kratke = QFile::decodeName(bajty.left(dlzka));
    }
    return QDir(z.absolutePath()).filePath(kratke + znamka);
}

// Where the bytes of a save go in place of its temporary file, for tests.
thread_local int t_presmerovanie = -1;
// What a test makes of the steps of a save.
thread_local std::function<int(KrokUlozenia, const QString&)> t_skuska;

bool plny_disk(int chyba) { return chyba == ENOSPC || chyba == EDQUOT; }

// A failed step: a full disk is told by its own number.
[[noreturn]] void zlyhanie(int chyba) {
    throw rt::RuntimeError(plny_disk(chyba) ? rt::kChybaDiskPlny : rt::kChybaCestaSubor);
}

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

// How long a save, an opening or a restore waits for the lock of a file
// that another program holds.
constexpr int kCakanieNaZamokMs = 2000;

// Tries the file's lock once without waiting: the advisory lock (`flock`)
// and a lock of the whole file by record (the kind other programs take with
// fcntl), exclusive or shared. EWOULDBLOCK while another program holds
// either; 0 once both are taken, or where the file system keeps no locks of
// that kind (the file is then used without one, as before).
int skus_zamok(int fd, bool vylucny) {
    for (;;) {
        if (::flock(fd, (vylucny ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) break;
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) return EWOULDBLOCK;
        break;
    }
    // A lock by record must match how the file is open: a file open for
    // reading alone takes a shared one, which still keeps out a writer.
    const int rezim = ::fcntl(fd, F_GETFL) & O_ACCMODE;
    struct flock z {};
    z.l_type = vylucny && rezim != O_RDONLY ? F_WRLCK : rezim == O_WRONLY ? F_WRLCK : F_RDLCK;
    z.l_whence = SEEK_SET;
    for (;;) {
        if (::fcntl(fd, F_OFD_SETLK, &z) == 0) return 0;
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EACCES) {
            ::flock(fd, LOCK_UN);
            return EWOULDBLOCK;
        }
        return 0;
    }
}

// The file's lock, tried again for about two seconds, the program's windows
// painting meanwhile; false when another program still holds it then.
bool cakaj_na_zamok(int fd, bool vylucny) {
    QElapsedTimer cas;
    cas.start();
    for (;;) {
        if (skus_zamok(fd, vylucny) == 0) return true;
        if (cas.elapsed() >= kCakanieNaZamokMs) return false;
        if (QCoreApplication* app = QCoreApplication::instance(); app && app->thread() == QThread::currentThread())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        struct timespec chvila {0, 10 * 1000 * 1000};
        ::nanosleep(&chvila, nullptr);
    }
}

// The exclusive lock of a file a save writes or a restore puts back; after
// the wait the file is in use (75).
void zamkni_cakaj(int fd) {
    if (!cakaj_na_zamok(fd, true)) throw rt::RuntimeError(rt::kChybaCestaSubor);
}

// Reads up to `n` bytes at `od` (fewer only at the end of the file); -1 on
// failure.
qint64 citaj_od(int fd, char* b, qint64 n, qint64 od) {
    qint64 spolu = 0;
    while (spolu < n) {
        const ssize_t r = ::pread(fd, b + spolu, static_cast<size_t>(n - spolu), od + spolu);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return -1;
        if (r == 0) break;
        spolu += r;
    }
    return spolu;
}

// Writes the `n` bytes at `od`; the error number of a failure, else 0.
int zapis_od(int fd, const char* b, qint64 n, qint64 od) {
    qint64 spolu = 0;
    while (spolu < n) {
        const ssize_t w = ::pwrite(fd, b + spolu, static_cast<size_t>(n - spolu), od + spolu);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return w < 0 ? errno : EIO;
        spolu += w;
    }
    return 0;
}

// A folder's entries on the disk; the error number of a failure, else 0
// (a file system that cannot sync a folder has nothing to sync). A folder
// that cannot be opened is not known to be on the disk: a failure too.
int synchronizuj_priecinok(const QString& priecinok) {
    int dir = -1;
    do
        dir = ::open(QFile::encodeName(priecinok).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (dir < 0 && errno == EINTR);
    if (dir < 0) return errno;
    int chyba = 0;
    while (::fsync(dir) != 0) {
        if (errno == EINTR) continue;
        if (errno != EINVAL && errno != EROFS) chyba = errno;
        break;
    }
    ::close(dir);
    return chyba;
}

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
void synchronizuj(const QString& ciel, const QString& priecinok) {
    if (const int chyba = volaj_chybou(KrokUlozenia::SynchronizaciaZaznamu, ciel,
                                       [&] { return synchronizuj_priecinok(priecinok); }))
        zlyhanie(chyba);
}

// ---- The record of a write in place -----------------------------------------
//
// A write in place keeps a record in the program's own folder, in
// "UplneKopie", named by the file's device and inode ("<dev>-<inode>." and
// six random letters or digits, hexadecimal numbers) and locked while the
// write runs: the copy's and the file's paths, the file's former length, a
// SHA-1 of each piece of its former content, and, before each piece is
// written over the file, that piece's number and former bytes (in two slots
// taken in turn, so that the slot of the piece last announced is whole).
// Whatever name the file is opened by, its record is found by its identity,
// and it tells whether the file is exactly what a write broken off at that
// piece leaves, or was changed after.

// The pieces a file is written over in.
constexpr qint64 kKusNaMieste = 64 * 1024;

QString priecinok_zaznamov() {
    return QDir(ProgramFolder::predvoleny_priecinok()).filePath(QStringLiteral("UplneKopie"));
}

constexpr char kZnackaZaznamu[8] = {'T', 'V', 'X', 'U', 'P', 'L', '1', '\n'};

struct HlavickaZaznamu {
    char znacka[8];
    quint64 zariadenie;
    quint64 inode;
    qint64 stara_dlzka;
    qint64 nova_dlzka;
    qint64 rozpisany;       // the piece announced last; -1 before the first
    qint64 dlzka_slotu[2];  // the former bytes kept in each slot
    quint32 dlzka_kopie;    // the bytes of the paths that follow
    quint32 dlzka_ciela;
    quint32 mien;           // the file's names when the write began
    quint32 rezerva;
    qint64 zrodenie[2];     // the file's birth, where the file system keeps it
};

// When the open file was made (seconds, nanoseconds); zero where the file
// system does not keep it. An inode number used again is told apart by it.
std::array<qint64, 2> zrodenie(int fd) {
    struct statx sx {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_BTIME, &sx) != 0 || !(sx.stx_mask & STATX_BTIME)) return {0, 0};
    return {sx.stx_btime.tv_sec, sx.stx_btime.tv_nsec};
}

qint64 pocet_kusov(qint64 dlzka) { return (dlzka + kKusNaMieste - 1) / kKusNaMieste; }

QByteArray odtlacok(const char* b, qint64 n) {
    return QCryptographicHash::hash(QByteArrayView(b, n), QCryptographicHash::Sha1);
}

class ZaznamKopie {
public:
    // A record of the write in place of the file open as `subor` (`st`, its
    // former content still in it; `cesta`, its path as the save names it)
    // from the copy `kopia` of `nova_dlzka` bytes, with the space of both
    // its slots taken at once, synced with its folder and the program's
    // folder. A failure at any step leaves no record, and the file is not
    // touched; a full disk there is the program's folder full.
    static std::unique_ptr<ZaznamKopie> zaloz(int subor, const struct stat& st, const QString& cesta,
                                              const QByteArray& kopia, qint64 nova_dlzka) {
        try {
            return zaloz_v_priecinku(subor, st, cesta, kopia, nova_dlzka);
        } catch (const OdmietnutyZapis&) {
            throw;
        } catch (const rt::RuntimeError& e) {
            if (e.cislo() != rt::kChybaDiskPlny) throw;
            throw OdmietnutyZapis(OdmietnutyZapis::Dovod::PlnyPriecinokProgramu, cesta,
                                  ProgramFolder::predvoleny_priecinok());
        }
    }
    ~ZaznamKopie() {
        if (fd_ >= 0) ::close(fd_);
        if (cesta_.isEmpty()) return;
        ::unlink(cesta_.constData());
        ::rmdir(QFile::encodeName(priecinok_zaznamov()).constData());
    }
    ZaznamKopie(const ZaznamKopie&) = delete;
    ZaznamKopie& operator=(const ZaznamKopie&) = delete;

    // Before piece `kus` is written over the file: its former bytes, then
    // its number.
    void pred_kusom(qint64 kus, const char* stare, qint64 dlzka) {
        const int slot = static_cast<int>(kus % 2);
        zapis_od(fd_, stare, dlzka, sloty_od_ + slot * kKusNaMieste);
        h_.dlzka_slotu[slot] = dlzka;
        h_.rozpisany = kus;
        zapis_od(fd_, reinterpret_cast<const char*>(&h_), sizeof h_, 0);
    }
    // Kept for the next opening of the file.
    void ponechaj() {
        cesta_.clear();
    }

private:
    ZaznamKopie() = default;
    static std::unique_ptr<ZaznamKopie> zaloz_v_priecinku(int subor, const struct stat& st, const QString& cesta,
                                                          const QByteArray& kopia, qint64 nova_dlzka) {
        const QByteArray ciel = QFile::encodeName(QFileInfo(cesta).absoluteFilePath());
        // A folder that cannot be made fails with the system's reason.
        if (!QDir().mkpath(priecinok_zaznamov()) &&
            ::mkdir(QFile::encodeName(priecinok_zaznamov()).constData(), 0777) != 0 && errno != EEXIST)
            zlyhanie(errno);
        std::unique_ptr<ZaznamKopie> z(new ZaznamKopie);
        const QString zaklad = QDir(priecinok_zaznamov())
                                   .filePath(QString::number(static_cast<quint64>(st.st_dev), 16) + u'-' +
                                             QString::number(static_cast<quint64>(st.st_ino), 16) + u'.');
        for (int pokus = 0; pokus < 100 && z->fd_ < 0; ++pokus) {
            const QByteArray meno = QFile::encodeName(zaklad + nahodne_znaky());
            z->fd_ = volaj(KrokUlozenia::ZapisZaznamu, cesta, [&] {
                return ::open(meno.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            });
            if (z->fd_ < 0) {
                if (errno != EEXIST) zlyhanie(errno);
                continue;
            }
            z->cesta_ = meno;
            // A finder that took the new record for one left half-written
            // before it was locked removed it: another name.
            struct stat otvoreny {};
            if (cakaj_na_zamok(z->fd_, true) && ::fstat(z->fd_, &otvoreny) == 0 && otvoreny.st_nlink > 0) break;
            ::close(z->fd_);
            z->fd_ = -1;
            z->cesta_.clear();
        }
        if (z->fd_ < 0) throw rt::RuntimeError(rt::kChybaCestaSubor);
        HlavickaZaznamu& h = z->h_;
        std::memcpy(h.znacka, kZnackaZaznamu, sizeof h.znacka);
        h.zariadenie = st.st_dev;
        h.inode = st.st_ino;
        h.stara_dlzka = st.st_size;
        h.nova_dlzka = nova_dlzka;
        h.rozpisany = -1;
        h.dlzka_kopie = static_cast<quint32>(kopia.size());
        h.dlzka_ciela = static_cast<quint32>(ciel.size());
        h.mien = static_cast<quint32>(st.st_nlink);
        const std::array<qint64, 2> zrodeny = zrodenie(subor);
        h.zrodenie[0] = zrodeny[0];
        h.zrodenie[1] = zrodeny[1];
        QByteArray telo = kopia + ciel;
        QByteArray kus(kKusNaMieste, Qt::Uninitialized);
        const qint64 kusov = pocet_kusov(st.st_size);
        for (qint64 j = 0; j < kusov; ++j) {
            const qint64 n = citaj_od(subor, kus.data(), kKusNaMieste, j * kKusNaMieste);
            if (n < 0) zlyhanie(errno);
            telo += odtlacok(kus.constData(), n);
        }
        z->sloty_od_ = static_cast<qint64>(sizeof h) + telo.size();
        // The slots are written out now, so that a disk that fills up later
        // still takes every announcement.
        telo.append(QByteArray(2 * std::min<qint64>(kKusNaMieste, st.st_size), '\0'));
        const auto zapis = [&](const char* b, qint64 n, qint64 od) {
            if (const int chyba =
                    volaj_chybou(KrokUlozenia::ZapisZaznamu, cesta, [&] { return zapis_od(z->fd_, b, n, od); }))
                zlyhanie(chyba);
        };
        zapis(reinterpret_cast<const char*>(&h), sizeof h, 0);
        zapis(telo.constData(), telo.size(), sizeof h);
        // On the disk, with its name, before the file's first byte is
        // written over: a crash then still finds it.
        if (volaj(KrokUlozenia::SynchronizaciaZaznamu, cesta, [&] { return ::fsync(z->fd_); }) != 0)
            zlyhanie(errno);
        synchronizuj(cesta, priecinok_zaznamov());
        synchronizuj(cesta, ProgramFolder::predvoleny_priecinok());
        return z;
    }
    int fd_ = -1;
    QByteArray cesta_;
    HlavickaZaznamu h_{};
    qint64 sloty_od_ = 0;
};

// A record as read back, locked while the object lives.
struct CitanyZaznam {
    QByteArray cesta;
    int fd = -1;
    HlavickaZaznamu h{};
    QByteArray kopia;
    QByteArray ciel;
    CitanyZaznam() = default;
    CitanyZaznam(const CitanyZaznam&) = delete;
    CitanyZaznam& operator=(const CitanyZaznam&) = delete;
    ~CitanyZaznam() {
        if (fd >= 0) ::close(fd);
    }
    // The former bytes kept in slot `s` (those of the piece announced last
    // or of the one before it); empty when it cannot be read.
    QByteArray slot(int s) const {
        QByteArray b(h.dlzka_slotu[s], Qt::Uninitialized);
        const qint64 od = static_cast<qint64>(sizeof h) + h.dlzka_kopie + h.dlzka_ciela +
                          20 * pocet_kusov(h.stara_dlzka) + s * kKusNaMieste;
        if (citaj_od(fd, b.data(), b.size(), od) != b.size()) return {};
        return b;
    }
    QByteArray odtlacok_kusu(qint64 kus) const {
        QByteArray b(20, Qt::Uninitialized);
        const qint64 od = static_cast<qint64>(sizeof h) + h.dlzka_kopie + h.dlzka_ciela + 20 * kus;
        if (citaj_od(fd, b.data(), 20, od) != 20) return {};
        return b;
    }
    void odstran() {
        ::unlink(cesta.constData());
        ::rmdir(QFile::encodeName(priecinok_zaznamov()).constData());
    }
};

// Calls f(CitanyZaznam&) for each whole record of the user's own that no
// write holds. A record that is not whole (a write or a restore killed
// while it made it, before the file was touched) or that cannot be read,
// and that no write holds, is removed: no copy goes with it.
template <class F>
void pre_zaznamy(F&& f) {
    const QDir dir(priecinok_zaznamov());
    for (const QString& m : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        CitanyZaznam z;
        z.cesta = QFile::encodeName(dir.filePath(m));
        struct stat st {};
        if (::lstat(z.cesta.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        z.fd = ::open(z.cesta.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (z.fd < 0) {
            // Only a record whose permissions were taken away is unreadable
            // to its owner; no write holds such a one.
            if (errno == EACCES && st.st_nlink == 1) z.odstran();
            continue;
        }
        if (::flock(z.fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(z.fd, &st) != 0 || st.st_nlink != 1) continue;
        const auto cely = [&] {
            if (citaj_od(z.fd, reinterpret_cast<char*>(&z.h), sizeof z.h, 0) != static_cast<qint64>(sizeof z.h) ||
                std::memcmp(z.h.znacka, kZnackaZaznamu, sizeof z.h.znacka) != 0 || z.h.dlzka_kopie > 65536 ||
                z.h.dlzka_ciela > 65536 || z.h.rozpisany < -1 || z.h.dlzka_slotu[0] < 0 || z.h.dlzka_slotu[1] < 0 ||
                z.h.dlzka_slotu[0] > kKusNaMieste || z.h.dlzka_slotu[1] > kKusNaMieste || z.h.stara_dlzka < 0 ||
                z.h.nova_dlzka < 0 || z.h.stara_dlzka > st.st_size * (kKusNaMieste / 20))
                return false;
            // The paths, a fingerprint of each former piece and both slots.
            const qint64 dlzka = static_cast<qint64>(sizeof z.h) + z.h.dlzka_kopie + z.h.dlzka_ciela +
                                 20 * pocet_kusov(z.h.stara_dlzka) + 2 * std::min(kKusNaMieste, z.h.stara_dlzka);
            return st.st_size >= dlzka;
        };
        if (!cely()) {
            z.odstran();
            continue;
        }
        QByteArray cesty(z.h.dlzka_kopie + z.h.dlzka_ciela, Qt::Uninitialized);
        if (citaj_od(z.fd, cesty.data(), cesty.size(), sizeof z.h) != cesty.size()) continue;
        z.kopia = cesty.left(z.h.dlzka_kopie);
        z.ciel = cesty.mid(z.h.dlzka_kopie);
        f(z);
    }
}

// What the file open as `fd` (`st`) is to the write in place of the record,
// judged by its content alone, never by the file's times, names or mode.
// `Prerusene` only when every byte is proven to be what the write left when
// it was broken off: the pieces before some piece the copy's, that piece the
// copy's bytes up to some point and its former bytes after (or former
// whole), every later piece former by its fingerprint and length. The
// piece broken off in is the one announced last, or a later one where a
// crash lost the last announcements. The former bytes of that piece are
// known from its fingerprint when it is former whole, or from a slot of
// the record whose bytes have that piece's fingerprint. A piece that is
// neither the copy's nor former whole and that no slot covers cannot be
// proven (a torn write after a crash that also lost its announcement
// leaves such a piece, and so does a change): `Neoverene`, when every
// other piece is proven. Anything else is `ZmeneneNeskor`.
StavKopie ako_prerusene(const CitanyZaznam& z, int fd, const struct stat& st, int kopia) {
    const qint64 p = z.h.rozpisany;
    const auto predtym = [&](qint64 kus) {
        return std::clamp<qint64>(z.h.stara_dlzka - kus * kKusNaMieste, 0, kKusNaMieste);
    };
    QByteArray f(kKusNaMieste, Qt::Uninitialized);
    QByteArray c(kKusNaMieste, Qt::Uninitialized);
    // The first piece that is not the copy's.
    qint64 k = 0;
    qint64 nf = 0;
    qint64 nc = 0;
    for (;; ++k) {
        const qint64 od = k * kKusNaMieste;
        nf = citaj_od(fd, f.data(), kKusNaMieste, od);
        nc = citaj_od(kopia, c.data(), kKusNaMieste, od);
        if (nf < 0 || nc < 0) return StavKopie::ZmeneneNeskor;
        if (nf != kKusNaMieste || nc != kKusNaMieste || f != c) break;
    }
    // The pieces before the one announced last were written whole.
    if (k < p) return StavKopie::ZmeneneNeskor;
    {
        // Every piece after it as it was.
        QByteArray g(kKusNaMieste, Qt::Uninitialized);
        for (qint64 j = k + 1; j * kKusNaMieste < std::max<qint64>(st.st_size, z.h.stara_dlzka); ++j) {
            const qint64 n = citaj_od(fd, g.data(), kKusNaMieste, j * kKusNaMieste);
            if (n != predtym(j) || odtlacok(g.constData(), n) != z.odtlacok_kusu(j)) return StavKopie::ZmeneneNeskor;
        }
    }
    const qint64 no = predtym(k);
    // Not reached by the write: former whole.
    if (nf == no && (no == 0 || odtlacok(f.constData(), nf) == z.odtlacok_kusu(k))) return StavKopie::Prerusene;
    // The copy's bytes up to `m`.
    qint64 m = 0;
    while (m < nf && m < nc && f[m] == c[m]) ++m;
    // Past the former end of the file the write only adds the copy's bytes;
    // before it, a piece keeps its former length until the file is cut.
    if (nf > no) return m == nf ? StavKopie::Prerusene : StavKopie::ZmeneneNeskor;
    if (nf < no) return StavKopie::ZmeneneNeskor;
    if (m == nf) return StavKopie::Prerusene;
    // After the copy's bytes, the former ones: known from a slot that holds
    // exactly this piece's former bytes (the one announced last, or the one
    // before it).
    for (int s = 0; s < 2; ++s) {
        const QByteArray stary = z.slot(s);
        if (stary.size() != no || odtlacok(stary.constData(), no) != z.odtlacok_kusu(k)) continue;
        return std::memcmp(f.constData() + m, stary.constData() + m, static_cast<size_t>(nf - m)) == 0
                   ? StavKopie::Prerusene
                   : StavKopie::ZmeneneNeskor;
    }
    return StavKopie::Neoverene;
}

// Hands the bytes of the open file `fd` to f(bytes, length, offset) a piece
// at a time, to its end; a failed read is a failed step.
template <class F>
void po_kusoch(int fd, F&& f) {
    QByteArray kus(kKusNaMieste, Qt::Uninitialized);
    for (qint64 od = 0;; od += kKusNaMieste) {
        const qint64 n = citaj_od(fd, kus.data(), kKusNaMieste, od);
        if (n < 0) zlyhanie(errno);
        f(kus.constData(), n, od);
        if (n < kKusNaMieste) return;
    }
}

// Whether the two open files hold the same bytes.
bool rovnaky_obsah(int a, int b) {
    QByteArray x(kKusNaMieste, Qt::Uninitialized);
    QByteArray y(kKusNaMieste, Qt::Uninitialized);
    for (qint64 od = 0;; od += kKusNaMieste) {
        const qint64 n = citaj_od(a, x.data(), kKusNaMieste, od);
        const qint64 m = citaj_od(b, y.data(), kKusNaMieste, od);
        if (n < 0 || n != m || std::memcmp(x.constData(), y.constData(), static_cast<size_t>(n)) != 0) return false;
        if (n < kKusNaMieste) return true;
    }
}

// The permissions a new file gets from the user's umask.
mode_t nove_opravnenia() {
    const mode_t maska = [] {
        // The umask as the system tells it, without changing it for a moment.
        try {
            for (const QString& r : citaj_riadky(QStringLiteral("/proc/self/status"))) {
                if (!r.startsWith(QLatin1String("Umask:"))) continue;
                bool ok = false;
                const uint m = r.mid(6).trimmed().toUInt(&ok, 8);
                if (ok) return static_cast<mode_t>(m);
            }
        } catch (const rt::RuntimeError&) {
        }
        const mode_t m = ::umask(022);
        ::umask(m);
        return m;
    }();
    return 0666 & ~maska;
}

// Writes the bytes of `zdroj` over the file open as `cf` (locked), cuts it
// to their length and syncs it, each piece announced to `zaznam` (when there
// is one) before it is written. `zacaty` is set once a byte may have reached
// the file.
void prepis_na_mieste(int cf, int zdroj, const QString& ciel, ZaznamKopie* zaznam, bool& zacaty) {
    QByteArray kus(kKusNaMieste, Qt::Uninitialized);
    QByteArray stary(zaznam ? kKusNaMieste : 0, Qt::Uninitialized);
    off_t od = 0;
    for (qint64 j = 0;; ++j) {
        const qint64 n = volaj(KrokUlozenia::ZapisNaMieste, ciel,
                               [&] { return citaj_od(zdroj, kus.data(), kKusNaMieste, od); });
        if (n < 0) zlyhanie(errno);
        if (n == 0) break;
        if (zaznam) {
            const qint64 s = citaj_od(cf, stary.data(), kKusNaMieste, od);
            if (s < 0) zlyhanie(errno);
            zaznam->pred_kusom(j, stary.constData(), s);
        }
        for (qint64 z = 0; z < n;) {
            zacaty = true;
            const ssize_t w = volaj(KrokUlozenia::ZapisNaMieste, ciel, [&] {
                return ::pwrite(cf, kus.constData() + z, static_cast<size_t>(n - z), od + z);
            });
            if (w <= 0) zlyhanie(w < 0 ? errno : 0);
            z += w;
        }
        od += n;
    }
    zacaty = true;
    if (volaj(KrokUlozenia::ZapisNaMieste, ciel, [&] { return ::ftruncate(cf, od); }) != 0) zlyhanie(errno);
    if (volaj(KrokUlozenia::SynchronizaciaNaMieste, ciel, [&] { return ::fsync(cf); }) != 0) zlyhanie(errno);
}

// Whether a save of the ordinary file `ciel` (`st`) writes it in place: a
// file with more than one name, another user's, or in a folder the user may
// not write into.
bool pise_sa_na_mieste(const QString& ciel, const struct stat& st) {
    const bool cudzi = st.st_uid != ::geteuid() && ::geteuid() != 0;
    return st.st_nlink > 1 || cudzi || !smie(QFileInfo(ciel).absolutePath(), W_OK | X_OK);
}

// Writes the complete copy at `kopia` (open as `zdroj`) over the file open
// as `cf` (locked, `st`) as a write in place does: a record of its own,
// naming the copy by its complete name (".uplna"), is synced into the
// program's folder, the copy takes that name, its folder is synced
// (records that named the copy before give way to it,
// `predtym_zaznamenana`), and only then the file is written over, each
// piece announced.
// `zaznam` receives the record (null where the program's folder takes
// none); the caller keeps or drops it, and the copy, on a failure (`zacaty`
// set once a byte may have reached the file) and removes both once done.
void prepis_z_kopie(int cf, const struct stat& st, const QString& ciel, int zdroj, QByteArray& kopia,
                    std::unique_ptr<ZaznamKopie>& zaznam, bool& zacaty, bool predtym_zaznamenana = false);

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

// Opens the file a save writes in place, for reading its former content
// too, and takes its lock. A file the user may write but not read is
// refused: its former content could not be kept for a write broken off.
int otvor_na_mieste(const QString& ciel) {
    const QByteArray c = QFile::encodeName(ciel);
    const int cf = volaj(KrokUlozenia::ZapisNaMieste, ciel,
                         [&] { return ::open(c.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC); });
    if (cf < 0 && errno == EACCES) {
        const Deskriptor len_zapis(::open(c.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
        if (len_zapis.fd >= 0) throw OdmietnutyZapis(OdmietnutyZapis::Dovod::Necitatelny, ciel);
        errno = EACCES;
    }
    if (cf < 0) zlyhanie(errno);
    try {
        zamkni_cakaj(cf);
    } catch (...) {
        ::close(cf);
        throw;
    }
    return cf;
}

// Whether `kopia` is named as this program names a complete copy: "<file's
// name>.tarvix-save.", six letters or digits and ".uplna".
bool meno_kopie(const QByteArray& kopia) {
    static const QRegularExpression kMeno(QStringLiteral("\\.tarvix-save\\.[A-Za-z0-9]{6}\\.uplna$"));
    return kMeno.match(QFile::decodeName(kopia)).hasMatch();
}

// Opens the complete copy `kopia` as the finder takes one: never blocking,
// never through a link, an ordinary file of the user's own with one name,
// named as a copy is, and `dlzka` bytes long where that is known (-1).
// -1 for anything else.
int otvor_kopiu(const QByteArray& kopia, qint64 dlzka, struct stat& sk) {
    if (!meno_kopie(kopia)) return -1;
    const int fd = ::open(kopia.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::fstat(fd, &sk) != 0 || !S_ISREG(sk.st_mode) || sk.st_uid != ::geteuid() || sk.st_nlink != 1 ||
        (dlzka >= 0 && sk.st_size != dlzka)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Removes the complete copy `kopia` (of `dlzka` bytes where that is known)
// when it is what otvor_kopiu takes and nothing holds it locked. True when
// no such copy stays: it is removed, not there, or what stands under its
// name is no copy of that length (which stays untouched); false when the
// copy stays (it could not be opened, is held, or could not be removed),
// so that its record is kept.
bool odstran_kopiu(const QByteArray& kopia, qint64 dlzka) {
    struct stat je {};
    if (::lstat(kopia.constData(), &je) != 0) return errno == ENOENT;
    if (!meno_kopie(kopia) || !S_ISREG(je.st_mode) || je.st_uid != ::geteuid() || je.st_nlink != 1 ||
        (dlzka >= 0 && je.st_size != dlzka))
        return true;
    struct stat sk {};
    const Deskriptor fd(otvor_kopiu(kopia, dlzka, sk));
    struct stat teraz {};
    return fd.fd >= 0 && ::flock(fd.fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(kopia.constData(), &teraz) == 0 &&
           teraz.st_dev == sk.st_dev && teraz.st_ino == sk.st_ino && ::unlink(kopia.constData()) == 0;
}

// How surely a record is of a file.
enum class Zhoda {
    Ziadna,  // of another file
    Mozna,   // may be of the file: on a disk that came back under another
             // device number, the same inode where no birth tells files
             // apart, or another inode at the path the record names
    Ista,    // of the file, by marks no other file can have
};

// Which file a record is of: its device and inode, its birth where the file
// system keeps it (an inode used again is another file), and the path the
// file is known by. A device number lasts only until its disk is mounted
// again: a stick, a share or a disk after a reboot may come back under
// another; the inode with its birth, or the inode found at the path the
// record names, still tell the file.
struct Totoznost {
    quint64 zariadenie = 0;
    quint64 inode = 0;
    std::array<qint64, 2> zrodenie{0, 0};
    QByteArray cesta;  // absolute
    Zhoda zhoda(const HlavickaZaznamu& h, const QByteArray& ciel) const {
        const bool zrodenia = h.zrodenie[0] != 0 && zrodenie[0] != 0;
        if (zrodenia && (h.zrodenie[0] != zrodenie[0] || h.zrodenie[1] != zrodenie[1])) return Zhoda::Ziadna;
        if (h.zariadenie == zariadenie) return h.inode == inode ? Zhoda::Ista : Zhoda::Ziadna;
        if (h.inode == inode) return zrodenia || na_ceste(ciel) ? Zhoda::Ista : Zhoda::Mozna;
        return ciel == cesta ? Zhoda::Mozna : Zhoda::Ziadna;
    }
    // Whether the file is the one at the path `ciel` (or is known by it).
    bool na_ceste(const QByteArray& ciel) const {
        if (ciel == cesta) return true;
        struct stat st {};
        return ::stat(ciel.constData(), &st) == 0 && static_cast<quint64>(st.st_dev) == zariadenie &&
               static_cast<quint64>(st.st_ino) == inode;
    }
};

Totoznost totoznost(int fd, const struct stat& st, const QString& ciel) {
    return {static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino), zrodenie(fd),
            QFile::encodeName(QFileInfo(ciel).absoluteFilePath())};
}

// After a complete, synced save of the former file `kto`: the complete
// copies that broken-off writes of that very file left are of no more use,
// those of records that surely are the file's (a record that only may be
// the file's removes nothing). A record whose copy is not what it
// describes goes alone; one whose copy stays is kept. A copy without a
// record stays: nothing but its name ties it to a file.
void odstran_kopie(const Totoznost& kto) {
    pre_zaznamy([&](CitanyZaznam& z) {
        if (kto.zhoda(z.h, z.ciel) != Zhoda::Ista) return;
        if (odstran_kopiu(z.kopia, z.h.nova_dlzka)) z.odstran();
    });
}

void prepis_z_kopie(int cf, const struct stat& st, const QString& ciel, int zdroj, QByteArray& kopia,
                    std::unique_ptr<ZaznamKopie>& zaznam, bool& zacaty, bool predtym_zaznamenana) {
    // Every step that makes the copy findable goes through before the
    // file's first byte, or the write fails with the file untouched. The
    // record comes first, naming the copy by its complete name: a copy
    // that has that name always has its record (a record whose copy never
    // took the name is of no use and goes at the next look).
    const QByteArray uplna = kopia.endsWith(QFile::encodeName(kPriponaUplnej))
                                 ? kopia
                                 : kopia + QFile::encodeName(kPriponaUplnej);
    const QFileInfo info(QFile::decodeName(uplna));
    const QByteArray plna = QFile::encodeName(info.absoluteFilePath());
    struct stat sk {};
    if (::fstat(zdroj, &sk) != 0) zlyhanie(errno);
    zaznam = ZaznamKopie::zaloz(cf, st, ciel, plna, sk.st_size);
    if (uplna != kopia) {
        if (volaj(KrokUlozenia::PomenovanieKopie, ciel,
                  [&] { return ::rename(kopia.constData(), uplna.constData()); }) != 0)
            zlyhanie(errno);
        kopia = uplna;
    }
    synchronizuj(ciel, info.absolutePath());
    // A copy put back had records of its own: this one takes their place.
    if (predtym_zaznamenana) {
        pre_zaznamy([&](CitanyZaznam& z) {
            if (z.kopia == plna) z.odstran();
        });
    }
    prepis_na_mieste(cf, zdroj, ciel, zaznam.get(), zacaty);
}

}  // namespace

NeuplnyZapis::NeuplnyZapis(int cislo, const QString& subor, const QString& kopia)
    : rt::RuntimeError(cislo), subory_{ZvysokZapisu{subor, true, kopia, {}}} {}

NeuplnyZapis::NeuplnyZapis(int cislo, std::vector<ZvysokZapisu> subory)
    : rt::RuntimeError(cislo), subory_(std::move(subory)) {
    if (subory_.empty()) subory_.push_back({});
}

namespace {

int cislo_odmietnutia(OdmietnutyZapis::Dovod dovod) {
    switch (dovod) {
        case OdmietnutyZapis::Dovod::Necitatelny: return rt::kChybaCestaSubor;
        case OdmietnutyZapis::Dovod::PlnyPriecinokProgramu: return rt::kChybaDiskPlny;
        case OdmietnutyZapis::Dovod::DlheMeno: break;
    }
    return rt::kChybaMenoSuboru;
}

}  // namespace

OdmietnutyZapis::OdmietnutyZapis(Dovod dovod, const QString& subor, const QString& priecinok)
    : rt::RuntimeError(cislo_odmietnutia(dovod)), dovod_(dovod), subor_(subor), priecinok_(priecinok) {}

QString text_odmietnuteho_zapisu(const OdmietnutyZapis& e) {
    const QString uvod = QStringLiteral("Súbor ") + e.subor() + QStringLiteral(" nebol uložený: ");
    switch (e.dovod()) {
        case OdmietnutyZapis::Dovod::Necitatelny:
            return uvod + QStringLiteral("máte právo doň zapisovať, ale nie ho čítať, a bez jeho doterajšieho "
                                         "obsahu ho program neprepíše. Súbor zostal nezmenený.");
        case OdmietnutyZapis::Dovod::PlnyPriecinokProgramu:
            return uvod + QStringLiteral("priečinok programu ") + e.priecinok() +
                   QStringLiteral(" je plný (na jeho disku nie je miesto). Súbor zostal nezmenený.");
        case OdmietnutyZapis::Dovod::DlheMeno: break;
    }
    return uvod + QStringLiteral("jeho meno je pre disk, na ktorý sa ukladá, príliš dlhé. Zvoľte kratšie meno.");
}

namespace {

QString absolutna(const QByteArray& cesta) { return QFileInfo(QFile::decodeName(cesta)).absoluteFilePath(); }

}  // namespace

// The temporary file of a save of `ciel` (the file itself, no link to it),
// open for writing and locked; removed unless it took the target's place.
// A target with more than one name, another user's, or in a folder the user
// may not write into, stays where it is: the temporary file (beside it, or in the
// program's own folder) holds the complete new content, which is then
// written over the target in place.
class Medzisubor {
public:
    explicit Medzisubor(const QString& ciel) : ciel_(ciel) {
        struct stat st {};
        const bool je = ::stat(QFile::encodeName(ciel).constData(), &st) == 0 && S_ISREG(st.st_mode);
        stary_ = je;
        if (je) {
            kto_.zariadenie = st.st_dev;
            kto_.inode = st.st_ino;
            struct statx sx {};
            if (::statx(AT_FDCWD, QFile::encodeName(ciel).constData(), 0, STATX_BTIME, &sx) == 0 &&
                (sx.stx_mask & STATX_BTIME))
                kto_.zrodenie = {sx.stx_btime.tv_sec, sx.stx_btime.tv_nsec};
            kto_.cesta = QFile::encodeName(QFileInfo(ciel).absoluteFilePath());
        }
        // A name longer than its disk takes is refused before anything is
        // made (a name that is there fits).
        if (!je) {
            const QFileInfo info(ciel);
            const DlzkaMena miera = dlzka_mena(info.absolutePath());
            if (miera.dlzka(info.fileName()) > miera.najviac)
                throw OdmietnutyZapis(OdmietnutyZapis::Dovod::DlheMeno, ciel);
        }
        na_mieste_ = je && pise_sa_na_mieste(ciel, st);
        v_programe_ = na_mieste_ && !smie(QFileInfo(ciel).absolutePath(), W_OK | X_OK);
        if (v_programe_) QDir().mkpath(ProgramFolder::predvoleny_priecinok());
        zaklad_ = zaklad_ulozenia(ciel, v_programe_);
        odstran_zvysky(zaklad_);
        fd_ = novy_subor(zaklad_, cesta_);
    }
    ~Medzisubor() {
        // A complete copy that cannot be removed keeps its record.
        if (!hotovy_ && !ponechaj_ && ::unlink(cesta_.constData()) != 0 && errno != ENOENT && zaznam_)
            zaznam_->ponechaj();
        if (fd_ >= 0) ::close(fd_);
        if (zaznam_ && ponechaj_) zaznam_->ponechaj();
        if (!zaloha_.isEmpty() && !ponechaj_zalohu_) ::unlink(zaloha_.constData());
        if (zaloha_fd_ >= 0) ::close(zaloha_fd_);
        if (cf_ >= 0) ::close(cf_);
    }
    Medzisubor(const Medzisubor&) = delete;
    Medzisubor& operator=(const Medzisubor&) = delete;

    bool na_mieste() const { return na_mieste_; }

    void zapis(const char* bajty, qsizetype dlzka) {
        const int fd = t_presmerovanie >= 0 ? t_presmerovanie : fd_;
        while (dlzka > 0) {
            const ssize_t n = volaj(KrokUlozenia::Zapis, ciel_,
                                    [&] { return ::write(fd, bajty, static_cast<size_t>(dlzka)); });
            if (n <= 0) zlyhanie_kopie(n < 0 ? errno : 0);
            bajty += n;
            dlzka -= n;
        }
    }

    // The file complete on the disk, with the owner and permissions of the
    // file it replaces (a copy for a write in place stays the user's alone).
    void uzavri() {
        if (!na_mieste_) nastav_opravnenia();
        if (volaj(KrokUlozenia::Synchronizacia, ciel_, [this] { return ::fsync(fd_); }) != 0) zlyhanie_kopie(errno);
    }

    // Before several files are replaced: what puts the old file back. A
    // file replaced by renaming keeps a second name (none where the file
    // system has no such names; that file then cannot be put back); a file
    // written in place, a synced copy of its former content, read under
    // the file's lock, which is held from here until this object goes.
    void zalohuj() {
        if (!stary_) return;
        if (na_mieste_) {
            cf_ = otvor_na_mieste(ciel_);
            QByteArray meno;
            zaloha_fd_ = novy_subor(zaklad_, meno);
            zaloha_ = meno;
            po_kusoch(cf_, [this](const char* b, qint64 n, qint64 od) {
                if (const int chyba = zapis_od(zaloha_fd_, b, n, od)) zlyhanie_kopie(chyba);
            });
            if (::fsync(zaloha_fd_) != 0) zlyhanie_kopie(errno);
            return;
        }
        const QByteArray ciel = QFile::encodeName(ciel_);
        for (int pokus = 0; pokus < 100; ++pokus) {
            const QByteArray meno = QFile::encodeName(nahodne_meno(zaklad_));
            if (::link(ciel.constData(), meno.constData()) == 0) {
                zaloha_ = meno;
                zaloha_fd_ = ::open(meno.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
                if (zaloha_fd_ >= 0) zamkni_cakaj(zaloha_fd_);
                return;
            }
            if (errno != EEXIST) return;
        }
    }

    // Renamed over the target, the folder's entry on the disk too; or, for
    // a target kept in place, written over it.
    void premenuj() {
        if (na_mieste_) {
            zapis_na_mieste();
            return;
        }
        const QByteArray ciel = QFile::encodeName(ciel_);
        if (volaj(KrokUlozenia::Premenovanie, ciel_,
                  [&] { return ::rename(cesta_.constData(), ciel.constData()); }) != 0)
            zlyhanie(errno);
        hotovy_ = true;
        // The file is in place: a folder that cannot be synced fails
        // nothing, but leaves the new name not known to be on the disk.
        na_disku_ = volaj_chybou(KrokUlozenia::SynchronizaciaPriecinka, ciel_,
                                 [&] { return synchronizuj_priecinok(QFileInfo(ciel_).absolutePath()); }) == 0;
        ::close(fd_);
        fd_ = -1;
    }

    // Before a restore renames this file over its target: a record of the
    // complete copy `kopia` (which holds this file's content) for this
    // file, so that the copy is found for the target as soon as the target
    // is this file, and goes as a copy the file holds. Kept until the copy
    // goes (whatever removes the copy removes the records naming it).
    void zaznamenaj_kopiu(const QByteArray& kopia) {
        struct stat st {};
        if (::fstat(fd_, &st) != 0) zlyhanie(errno);
        const std::unique_ptr<ZaznamKopie> z = ZaznamKopie::zaloz(fd_, st, ciel_, kopia, st.st_size);
        z->ponechaj();
    }

    // After the set failed: a target replaced by this save takes its old
    // file back (or goes, when it was new); one written in place takes its
    // former content back, and its copies then go. What is not as it was
    // is told, with where its contents are kept (every copy of a file not
    // put back stays).
    std::optional<ZvysokZapisu> obnov() {
        if (na_mieste_) return obnov_na_mieste();
        if (!hotovy_) return std::nullopt;
        const QByteArray ciel = QFile::encodeName(ciel_);
        if (zaloha_.isEmpty()) {
            if (stary_) return ZvysokZapisu{ciel_, false, {}, {}};
            ::unlink(ciel.constData());
            synchronizuj_priecinok(QFileInfo(ciel_).absolutePath());
            return std::nullopt;
        }
        if (::rename(zaloha_.constData(), ciel.constData()) == 0) {
            zaloha_.clear();
            synchronizuj_priecinok(QFileInfo(ciel_).absolutePath());
            return std::nullopt;
        }
        // The former file keeps its second name.
        ponechaj_zalohu();
        return ZvysokZapisu{ciel_, false, {}, absolutna(zaloha_)};
    }

    // After the save went through: what broken-off writes of the former
    // file left goes.
    void po_ulozeni() const {
        if (stary_) odstran_kopie(kto_);
    }

    // Whether the target is on the disk with its new content (its write in
    // place synced, or its folder synced after the renaming).
    bool na_disku() const { return na_disku_; }

    QString kopia() const { return absolutna(cesta_); }

private:
    // A file written in place, whole or in part, takes its former content
    // back under the lock its write took, which is held until then. The
    // former content is the complete copy of a write in place of its own,
    // so that a put-back broken off leaves it, found by the file's identity.
    std::optional<ZvysokZapisu> obnov_na_mieste() {
        if (!zacaty_) return std::nullopt;
        bool zacaty = false;
        if (zaloha_fd_ >= 0 && cf_ >= 0) {
            std::unique_ptr<ZaznamKopie> zaznam;
            try {
                struct stat st {};
                if (::fstat(cf_, &st) != 0) zlyhanie(errno);
                prepis_z_kopie(cf_, st, ciel_, zaloha_fd_, zaloha_, zaznam, zacaty);
                // The file holds its former content, synced: its copy goes,
                // then its record (with `zaznam`; a copy that cannot go
                // keeps it), and the new content's copy with this object.
                zacaty_ = false;
                ponechaj_ = false;
                if (::unlink(zaloha_.constData()) == 0) {
                    zaloha_.clear();
                } else {
                    zaznam->ponechaj();
                    ponechaj_zalohu_ = true;
                }
                return std::nullopt;
            } catch (const rt::RuntimeError&) {
                if (zacaty) zaznam->ponechaj();
            }
        }
        // What the file holds now, read under its lock: a set knows both
        // contents. Its former content after all (a put-back written whole
        // whose sync failed, or a write that changed nothing): put back. The
        // new content's copy goes (the set failed and says so); the former
        // content's stays with the put-back's record, or while the file
        // cannot be synced.
        if (zaloha_fd_ >= 0 && rovnaky_obsah(cf_, zaloha_fd_)) {
            ponechaj_ = false;
            if (zacaty || ::fsync(cf_) != 0) ponechaj_zalohu();
            return std::nullopt;
        }
        // Not put back: every copy stays, and a whole file is named whole.
        if (!hotovy_) ponechaj_ = true;
        if (!zaloha_.isEmpty()) ponechaj_zalohu();
        ZvysokZapisu z{ciel_, true, hotovy_ ? QString() : kopia(), zaloha_.isEmpty() ? QString() : absolutna(zaloha_)};
        if (zaloha_fd_ >= 0 && !zacaty && (hotovy_ || rovnaky_obsah(cf_, fd_))) z.neuplny = false;
        return z;
    }

    // The former content's copy stays, named as a complete copy (where it
    // is not yet), which no save takes for its leftover. One that cannot
    // take that name keeps its own, named as it is, and loses its owner's
    // write permission, so that no save's clean-up takes it either.
    void ponechaj_zalohu() {
        ponechaj_zalohu_ = true;
        if (zaloha_.endsWith(QFile::encodeName(kPriponaUplnej))) return;
        const QByteArray uplna = zaloha_ + QFile::encodeName(kPriponaUplnej);
        if (volaj(KrokUlozenia::PomenovanieKopie, ciel_,
                  [&] { return ::rename(zaloha_.constData(), uplna.constData()); }) == 0) {
            zaloha_ = uplna;
            return;
        }
        struct stat st {};
        if (zaloha_fd_ >= 0 && ::fstat(zaloha_fd_, &st) == 0)
            (void)::fchmod(zaloha_fd_, st.st_mode & 07777 & ~static_cast<mode_t>(S_IWUSR));
    }

    // A failed step of the temporary file: where it lies in the program's
    // folder, a full disk is that folder full.
    [[noreturn]] void zlyhanie_kopie(int chyba) const {
        if (v_programe_ && plny_disk(chyba))
            throw OdmietnutyZapis(OdmietnutyZapis::Dovod::PlnyPriecinokProgramu, ciel_,
                                  ProgramFolder::predvoleny_priecinok());
        zlyhanie(chyba);
    }

    // A new temporary file of `zaklad`, open for writing and locked.
    int novy_subor(const QString& zaklad, QByteArray& cesta) const {
        for (int pokus = 0; pokus < 100; ++pokus) {
            cesta = QFile::encodeName(nahodne_meno(zaklad));
            // Exclusive creation fails on any name that is there, a link
            // (also one that leads nowhere) included; nobody else may read
            // what is written until it takes the target's permissions.
            const int fd = volaj(KrokUlozenia::Vytvorenie, ciel_, [&] {
                return ::open(cesta.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            });
            if (fd < 0) {
                if (errno == EEXIST) continue;
                break;
            }
            // Locked while it is written. Another save's clean-up that took
            // it between its creation and the lock removed it: another name.
            if (!cakaj_na_zamok(fd, true)) {
                ::close(fd);
                errno = EEXIST;
                continue;
            }
            struct stat otvoreny {};
            if (::fstat(fd, &otvoreny) == 0 && otvoreny.st_nlink > 0) return fd;
            ::close(fd);
            errno = EEXIST;
        }
        const int chyba = errno;
        cesta.clear();
        if (plny_disk(chyba)) zlyhanie_kopie(chyba);
        if (chyba == ENAMETOOLONG) throw OdmietnutyZapis(OdmietnutyZapis::Dovod::DlheMeno, ciel_);
        throw rt::RuntimeError(chyba_zapisu(QFileDevice::OpenError, ciel_));
    }

    void nastav_opravnenia() {
        struct stat st {};
        mode_t mod = nove_opravnenia();
        if (::stat(QFile::encodeName(ciel_).constData(), &st) == 0) {
            struct stat ja {};
            ::fstat(fd_, &ja);
            // Owner and group first: a change of either clears the set-id
            // bits. A user who may not give the file away keeps at least
            // its group where the user belongs to it.
            if ((st.st_uid != ja.st_uid || st.st_gid != ja.st_gid) && ::fchown(fd_, st.st_uid, st.st_gid) != 0)
                (void)::fchown(fd_, static_cast<uid_t>(-1), st.st_gid);
            ::fstat(fd_, &ja);
            mod = st.st_mode & 07777;
            if (ja.st_uid != st.st_uid) mod &= ~static_cast<mode_t>(S_ISUID);
            if (ja.st_gid != st.st_gid) mod &= ~static_cast<mode_t>(S_ISGID);
        }
        // A file system without permissions keeps its own.
        (void)::fchmod(fd_, mod);
    }

    // The complete copy is synced; it is written over the target (locked,
    // so that two saves in place do not mix), the target is cut to its
    // length and synced, and only then the copy goes. A write in place that
    // failed half way leaves the copy and its record, and says so.
    void zapis_na_mieste() {
        // The file's lock is held until this object goes, so that a set
        // that fails puts it back before anybody else writes or reads it.
        if (cf_ < 0) cf_ = otvor_na_mieste(ciel_);
        struct stat st {};
        if (::fstat(cf_, &st) != 0) zlyhanie(errno);
        // From here the copy is what the file is to hold: it keeps a name
        // that says so until the file holds it too.
        try {
            prepis_z_kopie(cf_, st, ciel_, fd_, cesta_, zaznam_, zacaty_);
        } catch (const rt::RuntimeError& e) {
            // Nothing written yet: the file is as it was, and the copy goes.
            if (!zacaty_) throw;
            ponechaj_ = true;
            throw NeuplnyZapis(e.cislo(), ciel_, kopia());
        }
        // A copy that cannot be removed keeps its record: the next complete
        // save of the file, or an opening, removes it.
        if (volaj(KrokUlozenia::OdstranenieKopie, ciel_, [this] { return ::unlink(cesta_.constData()); }) != 0)
            zaznam_->ponechaj();
        hotovy_ = true;
        na_disku_ = true;
        zaznam_.reset();
        ::close(fd_);
        fd_ = -1;
    }

    QString ciel_;
    QString zaklad_;
    QByteArray cesta_;
    QByteArray zaloha_;
    std::unique_ptr<ZaznamKopie> zaznam_;
    int fd_ = -1;
    int zaloha_fd_ = -1;
    int cf_ = -1;
    Totoznost kto_;
    bool stary_ = false;
    bool na_mieste_ = false;
    bool v_programe_ = false;
    bool hotovy_ = false;
    bool ponechaj_ = false;
    bool ponechaj_zalohu_ = false;
    bool zacaty_ = false;
    bool na_disku_ = false;
};

PresmerovanieZapisu::PresmerovanieZapisu(int fd) : predtym_(t_presmerovanie) { t_presmerovanie = fd; }
PresmerovanieZapisu::~PresmerovanieZapisu() { t_presmerovanie = predtym_; }

MenaVZnakoch::MenaVZnakoch(long znakov) : predtym_(t_znakov) { t_znakov = znakov; }
MenaVZnakoch::~MenaVZnakoch() { t_znakov = predtym_; }

SkuskaKrokov::SkuskaKrokov(std::function<int(KrokUlozenia, const QString&)> f) : predtym_(std::move(t_skuska)) {
    t_skuska = std::move(f);
}
SkuskaKrokov::~SkuskaKrokov() { t_skuska = std::move(predtym_); }

void zapis_riadky(const QString& cesta, const QStringList& riadky) { zapis_subory({{cesta, spoj_riadky(riadky)}}); }

namespace {

QDateTime cas(const struct timespec& t) {
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(t.tv_sec) * 1000 + t.tv_nsec / 1000000);
}

// How good a find is: a broken-off write first, then a write that went
// through, then the others; the newer copy among equals.
int poradie(StavKopie s) {
    switch (s) {
        case StavKopie::Prerusene: return 2;
        case StavKopie::Dokoncene: return 1;
        case StavKopie::ZmeneneNeskor:
        case StavKopie::Neoverene:
        case StavKopie::Nezname: break;
    }
    return 0;
}

bool lepsia(const UplnaKopia& a, const UplnaKopia& b) {
    return poradie(a.stav) > poradie(b.stav) || (poradie(a.stav) == poradie(b.stav) && a.vytvorena > b.vytvorena);
}

// Whether the folder a record's copy lies in is there now: the program's
// own folder, or a folder on the device of the file the record is of (a
// copy beside its file), as the record names it or, for a file the record
// surely is of, as it is mounted now (`zariadenie`). The folder of a copy
// on a disk that is not mounted is missing, or is the empty folder it is
// mounted on, on another device.
bool priecinok_kopie_viditelny(const CitanyZaznam& z, std::optional<quint64> zariadenie) {
    const QString priecinok = QFileInfo(QFile::decodeName(z.kopia)).absolutePath();
    struct stat sp {};
    if (::stat(QFile::encodeName(priecinok).constData(), &sp) != 0 || !S_ISDIR(sp.st_mode)) return false;
    if (sp.st_dev == z.h.zariadenie || (zariadenie && sp.st_dev == *zariadenie)) return true;
    struct stat program {};
    return ::stat(QFile::encodeName(ProgramFolder::predvoleny_priecinok()).constData(), &program) == 0 &&
           program.st_dev == sp.st_dev && program.st_ino == sp.st_ino;
}

// Every complete copy of the file open as `subor` (`st`; `ciel`, the path
// it was opened by): those its records name, found by the file's identity,
// and those beside the name that no record ties to the file. Each is judged
// by the file's content alone; nothing is removed. A record that only may
// be the file's (Zhoda::Mozna) names a copy of the file only where the
// file's content fits it (not changed after); the next complete save
// removes none of its copies. A copy that a save still writes from is
// locked and passed over, but for `drzana`, held by the caller.
std::vector<UplnaKopia> posud_kopie(int subor, const struct stat& st, const QString& ciel,
                                    const struct stat* drzana = nullptr) {
    const Totoznost kto = totoznost(subor, st, ciel);
    std::vector<UplnaKopia> kopie;
    QSet<QByteArray> zaznamenane;
    pre_zaznamy([&](CitanyZaznam& z) {
        const Zhoda zhoda = kto.zhoda(z.h, z.ciel);
        // A record whose copy is gone is of no more use, whatever file it is
        // of; but only a copy whose folder can be seen now is known to be
        // gone, not one on a disk or a share that is away.
        struct stat je {};
        if (::lstat(z.kopia.constData(), &je) != 0 && errno == ENOENT &&
            priecinok_kopie_viditelny(z, zhoda == Zhoda::Ista ? std::optional<quint64>(st.st_dev) : std::nullopt)) {
            z.odstran();
            return;
        }
        if (zhoda == Zhoda::Ziadna) return;
        if (zhoda == Zhoda::Ista) zaznamenane.insert(z.kopia);
        // A record whose copy is not what it describes is of no use.
        struct stat sk {};
        const Deskriptor kopia(otvor_kopiu(z.kopia, z.h.nova_dlzka, sk));
        if (kopia.fd < 0) return;
        const bool ta = drzana && drzana->st_dev == sk.st_dev && drzana->st_ino == sk.st_ino;
        if (!ta && ::flock(kopia.fd, LOCK_SH | LOCK_NB) != 0) return;
        const StavKopie stav = st.st_size == sk.st_size && rovnaky_obsah(subor, kopia.fd)
                                   ? StavKopie::Dokoncene
                                   : ako_prerusene(z, subor, st, kopia.fd);
        if (zhoda == Zhoda::Mozna) {
            if (stav == StavKopie::ZmeneneNeskor) return;
            zaznamenane.insert(z.kopia);
        }
        kopie.push_back(
            {QFile::decodeName(z.kopia), stav, cas(sk.st_mtim), cas(st.st_mtim), zhoda == Zhoda::Ista});
    });
    // A copy beside the file that no record ties to it (the program's
    // folder took none, or the record is another file's): whether the file
    // was changed after it cannot be told.
    for (const bool v_programe : {false, true}) {
        const QString zaklad = zaklad_ulozenia(ciel, v_programe);
        pre_zvysky(zaklad, true, [&](const QByteArray& meno, const struct stat& sk) {
            const QByteArray plna = QFile::encodeName(QFileInfo(QFile::decodeName(meno)).absoluteFilePath());
            if (zaznamenane.contains(plna)) return;
            struct stat otvorena {};
            const Deskriptor kopia(otvor_kopiu(meno, sk.st_size, otvorena));
            if (kopia.fd < 0) return;
            const StavKopie stav = st.st_size == sk.st_size && rovnaky_obsah(subor, kopia.fd) ? StavKopie::Dokoncene
                                                                                            : StavKopie::Nezname;
            kopie.push_back({QFile::decodeName(plna), stav, cas(sk.st_mtim), cas(st.st_mtim)});
        }, drzana);
    }
    return kopie;
}

// Opens the file a copy is looked for (never blocking, never a pipe or a
// device) and takes its lock shared, waiting as a save does: a save in
// place writing it is waited for. -1 for a file that is not there.
int otvor_na_posudenie(const QString& ciel, struct stat& st) {
    const QByteArray c = QFile::encodeName(QFileInfo(ciel).absoluteFilePath());
    const int fd = ::open(c.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    if (!cakaj_na_zamok(fd, false)) {
        ::close(fd);
        throw SuborSaUklada(ciel);
    }
    return fd;
}

}  // namespace

SuborSaUklada::SuborSaUklada(const QString& subor) : rt::RuntimeError(rt::kChybaCestaSubor), subor_(subor) {}

std::optional<UplnaKopia> najdi_uplnu_kopiu(const QString& cesta) {
    const QString ciel = skutocny_ciel(cesta);
    struct stat st {};
    const Deskriptor subor(otvor_na_posudenie(ciel, st));
    if (subor.fd < 0) return std::nullopt;
    // A copy the file holds goes at once (zahod_kopiu): only once the file
    // and its folder are on the disk; otherwise it is not handed out, and
    // stays for a later look.
    std::optional<bool> na_disku;
    const auto drzana = [&] {
        if (!na_disku)
            na_disku = ::fsync(subor.fd) == 0 && synchronizuj_priecinok(QFileInfo(ciel).absolutePath()) == 0;
        return *na_disku;
    };
    std::optional<UplnaKopia> najlepsia;
    for (UplnaKopia& k : posud_kopie(subor.fd, st, ciel))
        if ((!najlepsia || lepsia(k, *najlepsia)) && (k.stav != StavKopie::Dokoncene || drzana()))
            najlepsia = std::move(k);
    return najlepsia;
}

QString uplna_kopia(const QString& cesta) {
    const std::optional<UplnaKopia> k = najdi_uplnu_kopiu(cesta);
    return k ? k->cesta : QString();
}

void zahod_kopiu(const QString& kopia) {
    const QByteArray k = QFile::encodeName(QFileInfo(kopia).absoluteFilePath());
    qint64 dlzka = -1;
    pre_zaznamy([&](CitanyZaznam& z) {
        if (z.kopia == k) dlzka = z.h.nova_dlzka;
    });
    // The records go after the copy, and only when it is gone.
    if (!odstran_kopiu(k, dlzka)) return;
    pre_zaznamy([&](CitanyZaznam& z) {
        if (z.kopia == k) z.odstran();
    });
}

VysledokObnovy obnov_z_kopie(const QString& cesta, const QString& kopia, std::optional<StavKopie> posudena) {
    over_ciel(cesta);
    const QString ciel = skutocny_ciel(cesta);
    const QByteArray k = QFile::encodeName(QFileInfo(kopia).absoluteFilePath());
    // The copy as the finder takes it; a save that still writes from it
    // holds it. A copy that is gone (a later complete save of the file
    // removed it) or is no copy any more is not what was judged.
    struct stat sk {};
    const Deskriptor kf(otvor_kopiu(k, -1, sk));
    if (kf.fd < 0) return VysledokObnovy::Zmeneny;
    if (::flock(kf.fd, LOCK_EX | LOCK_NB) != 0) throw rt::RuntimeError(rt::kChybaCestaSubor);
    // The file under its lock, held until it holds the copy: judged again
    // there, as it is now. Another save may have been made meanwhile.
    const Deskriptor cf(otvor_na_mieste(ciel));
    struct stat st {};
    if (::fstat(cf.fd, &st) != 0 || !S_ISREG(st.st_mode)) throw rt::RuntimeError(rt::kChybaCestaSubor);
    bool ta_ista = false;
    for (const UplnaKopia& n : posud_kopie(cf.fd, st, ciel, &sk)) {
        struct stat teraz {};
        if (QFile::encodeName(n.cesta) == k && ::lstat(k.constData(), &teraz) == 0 && teraz.st_ino == sk.st_ino &&
            teraz.st_dev == sk.st_dev)
            ta_ista = !posudena || n.stav == *posudena;
    }
    if (!ta_ista) return VysledokObnovy::Zmeneny;

    if (pise_sa_na_mieste(ciel, st)) {
        // The copy itself is written over the file, with a record of its
        // own in place of the ones that named the copy before; the copy and
        // the record go only once the file holds it, synced.
        std::unique_ptr<ZaznamKopie> zaznam;
        QByteArray uplna = k;
        try {
            bool zacaty = false;
            prepis_z_kopie(cf.fd, st, ciel, kf.fd, uplna, zaznam, zacaty, true);
        } catch (...) {
            if (zaznam) zaznam->ponechaj();
            throw;
        }
        const bool odstranena =
            volaj(KrokUlozenia::OdstranenieKopie, ciel, [&] { return ::unlink(k.constData()); }) == 0;
        if (!odstranena) zaznam->ponechaj();
        zaznam.reset();
        // Older copies of the file are of no more use either.
        odstran_kopie(totoznost(cf.fd, st, ciel));
        return odstranena ? VysledokObnovy::Obnoveny : VysledokObnovy::KopiaZostala;
    }
    // Written as a save writes, through a file renamed over the target. A
    // record ties the copy to that new file before it takes the target's
    // place, so that a restore killed after the renaming leaves the copy
    // found as one the file holds, and removed at the next opening.
    {
        Medzisubor m(ciel);
        po_kusoch(kf.fd, [&m](const char* b, qint64 n, qint64) { m.zapis(b, n); });
        m.uzavri();
        m.zaznamenaj_kopiu(k);
        m.premenuj();
        // The save leaves the copy, which this restore holds, to go after it.
        m.po_ulozeni();
        // A file whose new name is not known to be on the disk keeps its
        // copy, which the next opening finds as one the file holds.
        if (!m.na_disku()) return VysledokObnovy::KopiaZostala;
    }
    const bool odstranena = volaj(KrokUlozenia::OdstranenieKopie, ciel, [&] { return ::unlink(k.constData()); }) == 0;
    // The records of the copy go after it: one whose copy is gone is of no
    // use and goes at the next look anyway.
    if (odstranena) {
        pre_zaznamy([&](CitanyZaznam& z) {
            if (z.kopia == k) z.odstran();
        });
    }
    return odstranena ? VysledokObnovy::Obnoveny : VysledokObnovy::KopiaZostala;
}

QString dovod_chyby(int cislo) {
    switch (cislo) {
        case rt::kChybaDiskPlny: return QStringLiteral("disk je plný");
        case rt::kChybaCestaSubor: return QStringLiteral("súbor používa iný program, alebo je určený iba na čítanie");
        case rt::kChybaPristup: return QStringLiteral("prístup k súboru bol odmietnutý");
        case rt::kChybaSuborNenajdeny: return QStringLiteral("súbor nebol nájdený");
        case rt::kChybaCesta: return QStringLiteral("cesta nebola nájdená");
        default: return QStringLiteral("chyba č. ") + QString::number(cislo);
    }
}

QString text_neuplneho_zapisu(const NeuplnyZapis& e, bool ponukne) {
    const QString dovod = QStringLiteral(" (chyba č. ") + QString::number(e.cislo()) + QStringLiteral(": ") +
                          dovod_chyby(e.cislo()) + QStringLiteral(").");
    const std::vector<ZvysokZapisu>& subory = e.subory();
    const ZvysokZapisu& prvy = subory.front();
    if (subory.size() == 1 && prvy.neuplny && prvy.stara.isEmpty()) {
        QString text = QStringLiteral("Uloženie súboru ") + prvy.subor + QStringLiteral(" bolo prerušené") + dovod +
                       QStringLiteral(" Súbor je teraz neúplný. Jeho úplná kópia zostala uložená v súbore ") +
                       prvy.nova + QStringLiteral(" .");
        text += ponukne
                    ? QStringLiteral(" Pri najbližšom otvorení súboru bude ponúknuté jeho obnovenie z tejto kópie.")
                    : QStringLiteral(" Kópia sa odstráni, keď sa súbor znova celý uloží.");
        return text;
    }
    QString text = QStringLiteral("Uloženie súborov bolo prerušené") + dovod;
    for (const ZvysokZapisu& z : subory) {
        text += QStringLiteral(" Súbor ") + z.subor;
        if (!z.neuplny) {
            text += z.stara.isEmpty()
                        ? QStringLiteral(" už obsahuje nový obsah; jeho predchádzajúci obsah sa nepodarilo zachovať.")
                        : QStringLiteral(" už obsahuje nový obsah; jeho predchádzajúci obsah sa doň nepodarilo "
                                         "vrátiť a zostal uložený v súbore ") +
                              z.stara + QStringLiteral(" .");
            continue;
        }
        text += QStringLiteral(" je teraz neúplný.");
        if (!z.nova.isEmpty())
            text += QStringLiteral(" Jeho úplný nový obsah zostal uložený v súbore ") + z.nova +
                    (z.stara.isEmpty() ? QStringLiteral(" .")
                                       : QStringLiteral(" a predchádzajúci obsah v súbore ") + z.stara +
                                             QStringLiteral(" ."));
        else if (!z.stara.isEmpty())
            text += QStringLiteral(" Jeho predchádzajúci obsah zostal uložený v súbore ") + z.stara +
                    QStringLiteral(" .");
    }
    return text;
}

void zapis_subory(const std::vector<std::pair<QString, QByteArray>>& subory) {
    for (const auto& [cesta, bajty] : subory) over_ciel(cesta);
    // Temporary files not renamed go when these go out of scope.
    std::vector<std::unique_ptr<Medzisubor>> docasne;
    for (const auto& [cesta, bajty] : subory) {
        docasne.push_back(std::make_unique<Medzisubor>(skutocny_ciel(cesta)));
        docasne.back()->zapis(bajty.constData(), bajty.size());
    }
    for (auto& d : docasne) d->uzavri();
    if (docasne.size() > 1)
        for (auto& d : docasne) d->zalohuj();
    // The files replaced by renaming first, while each can still be put
    // back; those written in place last.
    try {
        for (auto& d : docasne)
            if (!d->na_mieste()) d->premenuj();
        for (auto& d : docasne)
            if (d->na_mieste()) d->premenuj();
    } catch (const rt::RuntimeError& e) {
        // Every file that is not as it was is named, whichever file of the
        // set failed.
        std::vector<ZvysokZapisu> zvysky;
        for (auto& d : docasne)
            if (std::optional<ZvysokZapisu> z = d->obnov()) zvysky.push_back(std::move(*z));
        if (!zvysky.empty()) throw NeuplnyZapis(e.cislo(), std::move(zvysky));
        // A refusal says its cause.
        if (dynamic_cast<const OdmietnutyZapis*>(&e)) throw;
        throw rt::RuntimeError(e.cislo());
    } catch (...) {
        for (auto& d : docasne) d->obnov();
        throw;
    }
    for (auto& d : docasne) d->po_ulozeni();
}

ZapisSuboru::ZapisSuboru(const QString& cesta) : cesta_(cesta) {
    over_ciel(cesta);
    cesta_ = skutocny_ciel(cesta);
    subor_ = std::make_unique<Medzisubor>(cesta_);
}

// An unfinished write leaves the target as it was (the temporary file goes).
ZapisSuboru::~ZapisSuboru() = default;

void ZapisSuboru::pridaj(const char* bajty, qsizetype dlzka) {
    if (dlzka >= kKus) {
        // A large block goes to the file at once, after what was gathered.
        odovzdaj_kus();
        zapis_bajty(bajty, dlzka);
        return;
    }
    if (kus_.capacity() < kKus) kus_.reserve(kKus);
    kus_.append(bajty, dlzka);
    if (kus_.size() >= kKus) odovzdaj_kus();
}

void ZapisSuboru::zapis_riadok(QStringView riadok) {
    const qsizetype od = kus_.size();
    if (kus_.capacity() < kKus) kus_.reserve(kKus);
    kus_.resize(od + riadok.size() + 2);
    char* c = kus_.data() + od;
    cp1250::pridaj_kodovane(c, riadok);
    c += riadok.size();
    c[0] = '\r';
    c[1] = '\n';
    if (kus_.size() >= kKus) odovzdaj_kus();
}

void ZapisSuboru::zapis(const QStringList& riadky) {
    for (const QString& r : riadky) zapis_riadok(r);
}

void ZapisSuboru::odovzdaj_kus() {
    if (kus_.isEmpty()) return;
    zapis_bajty(kus_.constData(), kus_.size());
    kus_.resize(0);
}

// After a failure the temporary file is gone at once, and the write stays failed.
void ZapisSuboru::zapis_bajty(const char* bajty, qsizetype dlzka) {
    if (!subor_) throw rt::RuntimeError(rt::kChybaCestaSubor);
    try {
        subor_->zapis(bajty, dlzka);
    } catch (...) {
        subor_.reset();
        throw;
    }
}

void ZapisSuboru::dokonci() {
    odovzdaj_kus();
    if (!subor_) throw rt::RuntimeError(rt::kChybaCestaSubor);
    try {
        subor_->uzavri();
        subor_->premenuj();
    } catch (...) {
        subor_.reset();
        throw;
    }
    subor_->po_ulozeni();
    subor_.reset();
}

}  // namespace subory
