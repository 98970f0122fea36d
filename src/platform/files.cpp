#include "platform/files.h"

#include "platform/cp1250.h"
#include "platform/runtime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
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

// A line from `zac` up to `kon` (its LF or the end of the bytes), without a
// CR before the end.
inline qsizetype dlzka_riadku(const char* b, qsizetype zac, qsizetype kon) {
    return kon > zac && b[kon - 1] == '\r' ? kon - 1 - zac : kon - zac;
}

// Calls f(const char* zaciatok, qsizetype dlzka) for each line of the bytes.
template <class F>
void pre_riadky(const QByteArray& bajty, F&& f) {
    const char* b = bajty.constData();
    const qsizetype n = bajty.size();
    qsizetype zac = 0;
    while (zac < n) {
        const void* lf = std::memchr(b + zac, '\n', static_cast<size_t>(n - zac));
        const qsizetype koniec = lf ? static_cast<const char*>(lf) - b : n;
        f(b + zac, dlzka_riadku(b, zac, koniec));
        zac = koniec + 1;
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

CitacRiadkov::CitacRiadkov(const QString& cesta) : subor_(std::make_unique<QFile>(cesta)) {
    otvor_na_citanie(*subor_);
}

CitacRiadkov::~CitacRiadkov() = default;

bool CitacRiadkov::dalsi(const char*& zaciatok, qsizetype& dlzka) {
    constexpr qsizetype kKus = 128 * 1024;
    for (;;) {
        const char* b = kus_.constData();
        const qsizetype n = kus_.size();
        if (od_ < n) {
            const void* lf = std::memchr(b + od_, '\n', static_cast<size_t>(n - od_));
            if (lf || koniec_) {
                const qsizetype kon = lf ? static_cast<const char*>(lf) - b : n;
                zaciatok = b + od_;
                dlzka = dlzka_riadku(b, od_, kon);
                od_ = kon + 1;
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

QStringList citaj_riadky(const QString& cesta) {
    CitacRiadkov citac(cesta);
    QStringList riadky;
    const char* z = nullptr;
    qsizetype n = 0;
    while (citac.dalsi(z, n)) riadky.append(cp1250::dekoduj(z, n));
    return riadky;
}

QString citaj_prvy_riadok(const QString& cesta) {
    QFile f(cesta);
    otvor_na_citanie(f);
    const QByteArray riadok = f.readLine();
    if (f.error() != QFileDevice::NoError) throw rt::RuntimeError(rt::kChybaCestaSubor);
    const QStringList r = rozdel_riadky(riadok);
    return r.isEmpty() ? QString() : r.front();
}

namespace {

// A file that is not there yet and cannot be made is an access failure, not
// a missing file.
int chyba_zapisu(QFileDevice::FileError chyba, const QString& cesta) {
    const int cislo = cislo_chyby(chyba, cesta);
    return cislo == rt::kChybaSuborNenajdeny ? static_cast<int>(rt::kChybaCestaSubor) : cislo;
}

// What a file must be to be replaced: named, not read-only (also for a user
// whom the system would let write it: the renaming would otherwise replace
// it), and an ordinary file when it is there (the renaming would put a new
// file in place of a folder, a pipe or a device).
void over_ciel(const QString& cesta) {
    if (cesta.isEmpty()) throw rt::RuntimeError(rt::kChybaMenoSuboru);
    constexpr QFileDevice::Permissions zapis =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    const QFileInfo ciel(cesta);
    if (ciel.isFile() && !(ciel.permissions() & zapis)) throw rt::RuntimeError(rt::kChybaCestaSubor);
    if (ciel.exists() && !ciel.isFile()) throw rt::RuntimeError(rt::kChybaCestaSubor);
}

// A save writes its file complete into a temporary file of its own beside
// the target, "<name>.tarvix-save." and six random letters or digits, made
// by the save itself and by nothing else (created exclusively, never through
// a link), and only then renames it over the target. A name of that form, or
// "<name>.tarvix-save" (what an interrupted save of an earlier release left),
// found beside the target is no file of this save: it is never written,
// followed or renamed, only removed as a leftover when it is an ordinary file
// of the user's own.
const QString kPriponaUkladania = QStringLiteral(".tarvix-save");

// The file a save replaces: a link given as the target is followed to the
// file it names (the link stays a link).
QString skutocny_ciel(const QString& cesta) {
    QFileInfo fi(cesta);
    for (int i = 0; i < 64 && fi.isSymLink(); ++i) fi.setFile(fi.symLinkTarget());
    return fi.isSymLink() ? cesta : fi.filePath();
}

// Removes what an interrupted save of `ciel` left beside it: ordinary files
// of the user's own with a single name, never a link, a folder or a device.
void odstran_zvysky(const QString& ciel) {
    const QFileInfo info(ciel + kPriponaUkladania);
    const QDir dir = info.dir();
    const QString meno = info.fileName();
    static const QRegularExpression kNahodne(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    const QDir::Filters vsetko = QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString& m : dir.entryList(vsetko)) {
        if (!m.startsWith(meno)) continue;
        if (m.size() != meno.size() && !kNahodne.match(QStringView(m).mid(meno.size())).hasMatch()) continue;
        const QByteArray cesta = QFile::encodeName(dir.filePath(m));
        struct stat st {};
        if (::lstat(cesta.constData(), &st) != 0) continue;
        if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1) ::unlink(cesta.constData());
    }
}

// Where the bytes of a save go in place of its temporary file, for tests.
thread_local int t_presmerovanie = -1;

bool plny_disk(int chyba) { return chyba == ENOSPC || chyba == EDQUOT; }

}  // namespace

// The temporary file of a save of `ciel` (the file itself, no link to it),
// open for writing; removed unless it was renamed over its target.
class Medzisubor {
public:
    explicit Medzisubor(const QString& ciel) : ciel_(ciel) {
        odstran_zvysky(ciel);
        QRandomGenerator* nahoda = QRandomGenerator::system();
        static const char kZnaky[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        for (int pokus = 0; pokus < 100; ++pokus) {
            QString meno = ciel + kPriponaUkladania + u'.';
            for (int i = 0; i < 6; ++i) meno += QLatin1Char(kZnaky[nahoda->bounded(62)]);
            cesta_ = QFile::encodeName(meno);
            // Exclusive creation fails on any name that is there, a link
            // (also one that leads nowhere) included.
            fd_ = ::open(cesta_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd_ >= 0) return;
            if (errno != EEXIST) break;
        }
        const int chyba = errno;
        if (plny_disk(chyba)) throw rt::RuntimeError(rt::kChybaDiskPlny);
        throw rt::RuntimeError(chyba_zapisu(QFileDevice::OpenError, ciel_));
    }
    ~Medzisubor() {
        if (fd_ >= 0) ::close(fd_);
        if (!premenovany_) ::unlink(cesta_.constData());
    }
    Medzisubor(const Medzisubor&) = delete;
    Medzisubor& operator=(const Medzisubor&) = delete;

    void zapis(const char* bajty, qsizetype dlzka) {
        const int fd = t_presmerovanie >= 0 ? t_presmerovanie : fd_;
        while (dlzka > 0) {
            const ssize_t n = ::write(fd, bajty, static_cast<size_t>(dlzka));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) zlyhanie(n < 0 ? errno : 0);
            bajty += n;
            dlzka -= n;
        }
    }

    // The file complete on the disk, with the permissions of the file it
    // replaces, and closed.
    void uzavri() {
        struct stat st {};
        if (::stat(QFile::encodeName(ciel_).constData(), &st) == 0) ::fchmod(fd_, st.st_mode & 0777);
        if (::fsync(fd_) != 0) zlyhanie(errno);
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0 && errno != EINTR) zlyhanie(errno);
    }

    // Renamed over the target, the folder's entry on the disk too.
    void premenuj() {
        const QByteArray ciel = QFile::encodeName(ciel_);
        if (std::rename(cesta_.constData(), ciel.constData()) != 0) throw rt::RuntimeError(rt::kChybaCestaSubor);
        premenovany_ = true;
        const int dir = ::open(QFile::encodeName(QFileInfo(ciel_).absolutePath()).constData(),
                               O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }

private:
    // A failed write: a full disk is told by its own number.
    [[noreturn]] void zlyhanie(int chyba) {
        throw rt::RuntimeError(plny_disk(chyba) ? rt::kChybaDiskPlny : rt::kChybaCestaSubor);
    }

    QString ciel_;
    QByteArray cesta_;
    int fd_ = -1;
    bool premenovany_ = false;
};

PresmerovanieZapisu::PresmerovanieZapisu(int fd) : predtym_(t_presmerovanie) { t_presmerovanie = fd; }
PresmerovanieZapisu::~PresmerovanieZapisu() { t_presmerovanie = predtym_; }

void zapis_riadky(const QString& cesta, const QStringList& riadky) { zapis_subory({{cesta, spoj_riadky(riadky)}}); }

void zapis_subory(const std::vector<std::pair<QString, QByteArray>>& subory) {
    for (const auto& [cesta, bajty] : subory) over_ciel(cesta);
    // Temporary files not renamed go when these go out of scope.
    std::vector<std::unique_ptr<Medzisubor>> docasne;
    for (const auto& [cesta, bajty] : subory) {
        docasne.push_back(std::make_unique<Medzisubor>(skutocny_ciel(cesta)));
        docasne.back()->zapis(bajty.constData(), bajty.size());
    }
    for (auto& d : docasne) d->uzavri();
    for (auto& d : docasne) d->premenuj();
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
