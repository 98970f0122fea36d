// The names of a save's temporary files and complete copies, the test hooks
// of its steps, the locks of a file, and the reads, writes and syncs of the
// steps.

#include "platform/files_steps.h"

#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <ctime>
#include <sys/statfs.h>

namespace subory {
namespace detail {

bool smie(const QString& cesta, int ako) {
    return ::faccessat(AT_FDCWD, QFile::encodeName(cesta).constData(), ako, AT_EACCESS) == 0;
}

QString nahodne_znaky() {
    QRandomGenerator* nahoda = QRandomGenerator::system();
    static const char kZnaky[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString znaky;
    for (int i = 0; i < 6; ++i) znaky += QLatin1Char(kZnaky[nahoda->bounded(62)]);
    return znaky;
}

QString nahodne_meno(const QString& zaklad) { return zaklad + kPriponaUkladania + u'.' + nahodne_znaky(); }

QString skutocny_ciel(const QString& cesta) {
    QFileInfo fi(cesta);
    for (int i = 0; i < 64 && fi.isSymLink(); ++i) fi.setFile(fi.symLinkTarget());
    return fi.isSymLink() ? cesta : fi.filePath();
}

void odstran_zvysky(const QString& zaklad) {
    pre_zvysky(zaklad, false, [](const QByteArray& cesta, const struct stat&) { ::unlink(cesta.constData()); });
}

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

thread_local int t_presmerovanie = -1;
thread_local std::function<int(KrokUlozenia, const QString&)> t_skuska;
thread_local std::function<void(ZnakySuboru&)> t_znaky;

bool plny_disk(int chyba) { return chyba == ENOSPC || chyba == EDQUOT; }

bool zatvoreny_zapisu(int chyba) { return chyba == EACCES || chyba == EPERM || chyba == EROFS; }

[[noreturn]] void zlyhanie(int chyba) {
    throw rt::RuntimeError(plny_disk(chyba) ? rt::kChybaDiskPlny : rt::kChybaCestaSubor);
}

namespace {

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

}  // namespace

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

void zamkni_cakaj(int fd) {
    if (!cakaj_na_zamok(fd, true)) throw rt::RuntimeError(rt::kChybaCestaSubor);
}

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

void synchronizuj(const QString& ciel, const QString& priecinok) {
    if (const int chyba = volaj_chybou(KrokUlozenia::SynchronizaciaZaznamu, ciel,
                                       [&] { return synchronizuj_priecinok(priecinok); }))
        zlyhanie(chyba);
}

}  // namespace detail

using namespace detail;

PresmerovanieZapisu::PresmerovanieZapisu(int fd) : predtym_(t_presmerovanie) { t_presmerovanie = fd; }
PresmerovanieZapisu::~PresmerovanieZapisu() { t_presmerovanie = predtym_; }

MenaVZnakoch::MenaVZnakoch(long znakov) : predtym_(t_znakov) { t_znakov = znakov; }
MenaVZnakoch::~MenaVZnakoch() { t_znakov = predtym_; }

SkuskaKrokov::SkuskaKrokov(std::function<int(KrokUlozenia, const QString&)> f) : predtym_(std::move(t_skuska)) {
    t_skuska = std::move(f);
}
SkuskaKrokov::~SkuskaKrokov() { t_skuska = std::move(predtym_); }

SkuskaZnakov::SkuskaZnakov(std::function<void(ZnakySuboru&)> f) : predtym_(std::move(t_znaky)) {
    t_znaky = std::move(f);
}
SkuskaZnakov::~SkuskaZnakov() { t_znaky = std::move(predtym_); }

}  // namespace subory
