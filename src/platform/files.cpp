#include "platform/files.h"

#include "platform/cp1250.h"
#include "platform/program_folder.h"
#include "platform/runtime.h"

#include <QDir>
#include <QFile>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QRegularExpression>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstring>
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

QString nahodne_meno(const QString& zaklad) {
    QRandomGenerator* nahoda = QRandomGenerator::system();
    static const char kZnaky[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString meno = zaklad + kPriponaUkladania + u'.';
    for (int i = 0; i < 6; ++i) meno += QLatin1Char(kZnaky[nahoda->bounded(62)]);
    return meno;
}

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
// beside it (all, or only complete copies of writes in place): ordinary
// files of the user's own with a single name, never a link, a folder or a
// device, and only while no save holds them locked (the lock is held
// during the call).
template <class F>
void pre_zvysky(const QString& zaklad, bool len_uplne, F&& f) {
    const QFileInfo info(zaklad + kPriponaUkladania);
    const QDir dir = info.dir();
    const QString meno = info.fileName();
    static const QRegularExpression kNahodne(QStringLiteral("^\\.[A-Za-z0-9]{6}(\\.uplna)?$"));
    const QDir::Filters vsetko = QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString& m : dir.entryList(vsetko)) {
        if (!m.startsWith(meno)) continue;
        const QStringView zvysok = QStringView(m).mid(meno.size());
        if (!zvysok.isEmpty() && !kNahodne.match(zvysok).hasMatch()) continue;
        if (len_uplne && !zvysok.endsWith(kPriponaUplnej)) continue;
        const QByteArray cesta = QFile::encodeName(dir.filePath(m));
        struct stat st {};
        if (::lstat(cesta.constData(), &st) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1) continue;
        const int fd = ::open(cesta.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat otvoreny {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &otvoreny) == 0 && otvoreny.st_dev == st.st_dev &&
            otvoreny.st_ino == st.st_ino && otvoreny.st_nlink == 1)
            f(cesta, st);
        ::close(fd);
    }
}

// Removes what an interrupted save of `zaklad` left beside it.
void odstran_zvysky(const QString& zaklad) {
    pre_zvysky(zaklad, false, [](const QByteArray& cesta, const struct stat&) { ::unlink(cesta.constData()); });
}

// Where the complete copy of a write in place goes when the target's folder
// is closed: the program's own folder, under the target's name and a mark
// of its whole path (so that files of one name in two folders differ).
QString zaklad_v_programe(const QString& ciel) {
    const QByteArray znamka = QCryptographicHash::hash(QFile::encodeName(QFileInfo(ciel).absoluteFilePath()),
                                                       QCryptographicHash::Sha1)
                                  .toHex()
                                  .left(8);
    return QDir(ProgramFolder::predvoleny_priecinok()).filePath(QFileInfo(ciel).fileName() + u'.' +
                                                               QString::fromLatin1(znamka));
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

void zamkni(int fd) {
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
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
        const bool otvoreny_priecinok = smie(QFileInfo(ciel).absolutePath(), W_OK | X_OK);
        // Another user's file that this user may write stays that user's.
        const bool cudzi = je && st.st_uid != ::geteuid() && ::geteuid() != 0;
        na_mieste_ = je && (st.st_nlink > 1 || !otvoreny_priecinok || cudzi);
        QString zaklad = ciel;
        if (na_mieste_ && !otvoreny_priecinok) {
            QDir().mkpath(ProgramFolder::predvoleny_priecinok());
            zaklad = zaklad_v_programe(ciel);
        }
        odstran_zvysky(zaklad);
        for (int pokus = 0; pokus < 100; ++pokus) {
            cesta_ = QFile::encodeName(nahodne_meno(zaklad));
            // Exclusive creation fails on any name that is there, a link
            // (also one that leads nowhere) included; nobody else may read
            // what is written until it takes the target's permissions.
            fd_ = volaj(KrokUlozenia::Vytvorenie, ciel_, [this] {
                return ::open(cesta_.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            });
            if (fd_ < 0) {
                if (errno == EEXIST) continue;
                break;
            }
            // Locked while it is written. Another save's clean-up that took
            // it between its creation and the lock removed it: another name.
            zamkni(fd_);
            struct stat otvoreny {};
            if (::fstat(fd_, &otvoreny) == 0 && otvoreny.st_nlink > 0) return;
            ::close(fd_);
            fd_ = -1;
            errno = EEXIST;
        }
        const int chyba = errno;
        if (plny_disk(chyba)) throw rt::RuntimeError(rt::kChybaDiskPlny);
        throw rt::RuntimeError(chyba_zapisu(QFileDevice::OpenError, ciel_));
    }
    ~Medzisubor() {
        if (!hotovy_ && !ponechaj_) ::unlink(cesta_.constData());
        if (fd_ >= 0) ::close(fd_);
        if (!zaloha_.isEmpty()) ::unlink(zaloha_.constData());
        if (zaloha_fd_ >= 0) ::close(zaloha_fd_);
    }
    Medzisubor(const Medzisubor&) = delete;
    Medzisubor& operator=(const Medzisubor&) = delete;

    bool na_mieste() const { return na_mieste_; }

    void zapis(const char* bajty, qsizetype dlzka) {
        const int fd = t_presmerovanie >= 0 ? t_presmerovanie : fd_;
        while (dlzka > 0) {
            const ssize_t n = volaj(KrokUlozenia::Zapis, ciel_,
                                    [&] { return ::write(fd, bajty, static_cast<size_t>(dlzka)); });
            if (n <= 0) zlyhanie(n < 0 ? errno : 0);
            bajty += n;
            dlzka -= n;
        }
    }

    // The file complete on the disk, with the owner and permissions of the
    // file it replaces (a copy for a write in place stays the user's alone).
    void uzavri() {
        if (!na_mieste_) nastav_opravnenia();
        if (volaj(KrokUlozenia::Synchronizacia, ciel_, [this] { return ::fsync(fd_); }) != 0) zlyhanie(errno);
    }

    // Before several files are replaced: a second name of the old file,
    // under which it can be put back (none where the file system has no
    // such names; that file then cannot be put back).
    void zalohuj() {
        if (na_mieste_ || !stary_) return;
        const QByteArray ciel = QFile::encodeName(ciel_);
        for (int pokus = 0; pokus < 100; ++pokus) {
            const QByteArray meno = QFile::encodeName(nahodne_meno(ciel_));
            if (::link(ciel.constData(), meno.constData()) == 0) {
                zaloha_ = meno;
                zaloha_fd_ = ::open(meno.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
                if (zaloha_fd_ >= 0) zamkni(zaloha_fd_);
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
        synchronizuj(QFileInfo(ciel_).absolutePath());
        ::close(fd_);
        fd_ = -1;
    }

    // A target replaced by this save takes its old file back (or goes, when
    // it was new).
    void obnov() {
        if (!hotovy_ || na_mieste_) return;
        const QByteArray ciel = QFile::encodeName(ciel_);
        if (!zaloha_.isEmpty()) {
            if (::rename(zaloha_.constData(), ciel.constData()) == 0) zaloha_.clear();
        } else if (!stary_) {
            ::unlink(ciel.constData());
        }
        synchronizuj(QFileInfo(ciel_).absolutePath());
    }

private:
    // A folder's entries on the disk.
    static void synchronizuj(const QString& priecinok) {
        const int dir = ::open(QFile::encodeName(priecinok).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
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
    // failed half way leaves the copy.
    void zapis_na_mieste() {
        const QByteArray ciel = QFile::encodeName(ciel_);
        const int cf = volaj(KrokUlozenia::ZapisNaMieste, ciel_,
                             [&] { return ::open(ciel.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC); });
        if (cf < 0) zlyhanie(errno);
        zamkni(cf);
        // From here the copy is what the file is to hold: it keeps a name
        // that says so until the file holds it too.
        const QByteArray uplna = cesta_ + QFile::encodeName(kPriponaUplnej);
        if (::rename(cesta_.constData(), uplna.constData()) == 0) {
            cesta_ = uplna;
            synchronizuj(QFileInfo(QFile::decodeName(cesta_)).absolutePath());
        }
        ponechaj_ = true;
        try {
            QByteArray kus(64 * 1024, Qt::Uninitialized);
            off_t od = 0;
            for (;;) {
                const ssize_t n = volaj(KrokUlozenia::ZapisNaMieste, ciel_, [&] {
                    return ::pread(fd_, kus.data(), static_cast<size_t>(kus.size()), od);
                });
                if (n < 0) zlyhanie(errno);
                if (n == 0) break;
                for (ssize_t z = 0; z < n;) {
                    const ssize_t w = volaj(KrokUlozenia::ZapisNaMieste, ciel_, [&] {
                        return ::pwrite(cf, kus.constData() + z, static_cast<size_t>(n - z), od + z);
                    });
                    if (w <= 0) zlyhanie(w < 0 ? errno : 0);
                    z += w;
                }
                od += n;
            }
            if (volaj(KrokUlozenia::ZapisNaMieste, ciel_, [&] { return ::ftruncate(cf, od); }) != 0) zlyhanie(errno);
            if (volaj(KrokUlozenia::SynchronizaciaNaMieste, ciel_, [&] { return ::fsync(cf); }) != 0)
                zlyhanie(errno);
        } catch (...) {
            ::close(cf);
            throw;
        }
        ::close(cf);
        volaj(KrokUlozenia::OdstranenieKopie, ciel_, [this] { return ::unlink(cesta_.constData()); });
        hotovy_ = true;
        ::close(fd_);
        fd_ = -1;
    }

    QString ciel_;
    QByteArray cesta_;
    QByteArray zaloha_;
    int fd_ = -1;
    int zaloha_fd_ = -1;
    bool stary_ = false;
    bool na_mieste_ = false;
    bool hotovy_ = false;
    bool ponechaj_ = false;
};

PresmerovanieZapisu::PresmerovanieZapisu(int fd) : predtym_(t_presmerovanie) { t_presmerovanie = fd; }
PresmerovanieZapisu::~PresmerovanieZapisu() { t_presmerovanie = predtym_; }

SkuskaKrokov::SkuskaKrokov(std::function<int(KrokUlozenia, const QString&)> f) : predtym_(std::move(t_skuska)) {
    t_skuska = std::move(f);
}
SkuskaKrokov::~SkuskaKrokov() { t_skuska = std::move(predtym_); }

void zapis_riadky(const QString& cesta, const QStringList& riadky) { zapis_subory({{cesta, spoj_riadky(riadky)}}); }

QString uplna_kopia(const QString& cesta) {
    const QString ciel = skutocny_ciel(cesta);
    QString najnovsia;
    struct timespec cas {};
    for (const QString& zaklad : {ciel, zaklad_v_programe(ciel)}) {
        pre_zvysky(zaklad, true, [&](const QByteArray& kopia, const struct stat& st) {
            if (!najnovsia.isEmpty() && (st.st_mtim.tv_sec < cas.tv_sec ||
                                        (st.st_mtim.tv_sec == cas.tv_sec && st.st_mtim.tv_nsec <= cas.tv_nsec)))
                return;
            najnovsia = QFile::decodeName(kopia);
            cas = st.st_mtim;
        });
    }
    return najnovsia;
}

void obnov_z_kopie(const QString& cesta, const QString& kopia) {
    QFile f(kopia);
    otvor_na_citanie(f);
    const QByteArray obsah = f.readAll();
    if (f.error() != QFileDevice::NoError) throw rt::RuntimeError(rt::kChybaCestaSubor);
    f.close();
    zapis_subory({{cesta, obsah}});
    ::unlink(QFile::encodeName(kopia).constData());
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
    } catch (...) {
        for (auto& d : docasne) d->obnov();
        throw;
    }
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
    subor_.reset();
}

}  // namespace subory
