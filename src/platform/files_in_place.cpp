// The record of a write in place, the judgement of a file by it, the
// identity that ties a record to a file, and the write of a complete copy
// over a file.

#include "platform/files_in_place.h"

#include "platform/program_folder.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace subory::detail {

QString priecinok_zaznamov() {
    return QDir(ProgramFolder::predvoleny_priecinok()).filePath(QStringLiteral("UplneKopie"));
}

namespace {

// When the open file was made (seconds, nanoseconds); zero where the file
// system does not keep it. An inode number used again is told apart by it.
std::array<qint64, 2> zrodenie(int fd) {
    struct statx sx {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_BTIME, &sx) != 0 || !(sx.stx_mask & STATX_BTIME)) return {0, 0};
    return {sx.stx_btime.tv_sec, sx.stx_btime.tv_nsec};
}

QByteArray odtlacok(const char* b, qint64 n) {
    return QCryptographicHash::hash(QByteArrayView(b, n), QCryptographicHash::Sha1);
}

}  // namespace

std::unique_ptr<ZaznamKopie> ZaznamKopie::zaloz(int subor, const struct stat& st, const QString& cesta,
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

ZaznamKopie::~ZaznamKopie() {
    if (fd_ >= 0) ::close(fd_);
    if (cesta_.isEmpty()) return;
    ::unlink(cesta_.constData());
    ::rmdir(QFile::encodeName(priecinok_zaznamov()).constData());
}

void ZaznamKopie::pred_kusom(qint64 kus, const char* stare, qint64 dlzka) {
    const int slot = static_cast<int>(kus % 2);
    zapis_od(fd_, stare, dlzka, sloty_od_ + slot * kKusNaMieste);
    h_.dlzka_slotu[slot] = dlzka;
    h_.rozpisany = kus;
    zapis_od(fd_, reinterpret_cast<const char*>(&h_), sizeof h_, 0);
}

std::unique_ptr<ZaznamKopie> ZaznamKopie::zaloz_v_priecinku(int subor, const struct stat& st, const QString& cesta,
                                                            const QByteArray& kopia, qint64 nova_dlzka) {
    const QByteArray ciel = QFile::encodeName(QFileInfo(cesta).absoluteFilePath());
    // The program's folder closed to the user's writes (or one that cannot
    // be made) refuses the save by its own cause; any other failure is the
    // system's.
    const auto zlyhanie_priecinka = [&](int chyba, bool robeny) {
        if (zatvoreny_zapisu(chyba) || (robeny && chyba == ENOENT))
            throw OdmietnutyZapis(OdmietnutyZapis::Dovod::NezapisovatelnyPriecinokProgramu, cesta,
                                  ProgramFolder::predvoleny_priecinok());
        zlyhanie(chyba);
    };
    if (!QDir().mkpath(priecinok_zaznamov()) &&
        ::mkdir(QFile::encodeName(priecinok_zaznamov()).constData(), 0777) != 0 && errno != EEXIST)
        zlyhanie_priecinka(errno, true);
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
            if (errno != EEXIST) zlyhanie_priecinka(errno, false);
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
    const Totoznost kto = totoznost(subor, st, cesta);
    h.zariadenie = kto.zariadenie;
    h.inode = kto.inode;
    h.stara_dlzka = st.st_size;
    h.nova_dlzka = nova_dlzka;
    h.rozpisany = -1;
    h.dlzka_kopie = static_cast<quint32>(kopia.size());
    h.dlzka_ciela = static_cast<quint32>(ciel.size());
    h.mien = static_cast<quint32>(st.st_nlink);
    h.zrodenie[0] = kto.zrodenie[0];
    h.zrodenie[1] = kto.zrodenie[1];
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

namespace {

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

}  // namespace

bool pise_sa_na_mieste(const QString& ciel, const struct stat& st) {
    const bool cudzi = st.st_uid != ::geteuid() && ::geteuid() != 0;
    return st.st_nlink > 1 || cudzi || !smie(QFileInfo(ciel).absolutePath(), W_OK | X_OK);
}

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

namespace {

// Whether `kopia` is named as this program names a complete copy: "<file's
// name>.tarvix-save.", six letters or digits and ".uplna".
bool meno_kopie(const QByteArray& kopia) {
    static const QRegularExpression kMeno(QStringLiteral("\\.tarvix-save\\.[A-Za-z0-9]{6}\\.uplna$"));
    return kMeno.match(QFile::decodeName(kopia)).hasMatch();
}

// Whether the file `kopia` (`st`) is a complete copy as the finder takes
// one: named as copies are, an ordinary file of the user's own with one
// name, and `dlzka` bytes long where that is known (-1).
bool je_kopia(const QByteArray& kopia, const struct stat& st, qint64 dlzka) {
    return meno_kopie(kopia) && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1 &&
           (dlzka < 0 || st.st_size == dlzka);
}

}  // namespace

int otvor_kopiu(const QByteArray& kopia, qint64 dlzka, struct stat& sk) {
    if (!meno_kopie(kopia)) return -1;
    const int fd = ::open(kopia.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::fstat(fd, &sk) != 0 || !je_kopia(kopia, sk, dlzka)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool odstran_kopiu(const QByteArray& kopia, qint64 dlzka) {
    struct stat je {};
    if (::lstat(kopia.constData(), &je) != 0) return errno == ENOENT;
    if (!je_kopia(kopia, je, dlzka)) return true;
    struct stat sk {};
    const Deskriptor fd(otvor_kopiu(kopia, dlzka, sk));
    struct stat teraz {};
    return fd.fd >= 0 && ::flock(fd.fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(kopia.constData(), &teraz) == 0 &&
           teraz.st_dev == sk.st_dev && teraz.st_ino == sk.st_ino && ::unlink(kopia.constData()) == 0;
}

Totoznost totoznost(int fd, const struct stat& st, const QString& ciel) {
    Totoznost kto{static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino), zrodenie(fd),
                  QFile::encodeName(QFileInfo(ciel).absoluteFilePath())};
    if (t_znaky) {
        ZnakySuboru z{kto.zariadenie, kto.inode, {kto.zrodenie[0], kto.zrodenie[1]}, QFile::decodeName(kto.cesta)};
        t_znaky(z);
        kto.zariadenie = z.zariadenie;
        kto.inode = z.inode;
        kto.zrodenie = {z.zrodenie[0], z.zrodenie[1]};
    }
    return kto;
}

std::optional<Totoznost> totoznost_cesty(const QByteArray& ciel, struct stat& st) {
    const Deskriptor fd(::open(ciel.constData(), O_PATH | O_CLOEXEC));
    if (fd.fd < 0 || ::fstat(fd.fd, &st) != 0) return std::nullopt;
    return totoznost(fd.fd, st, QFile::decodeName(ciel));
}

Zhoda Totoznost::zhoda(const HlavickaZaznamu& h, const QByteArray& ciel) const {
    const bool zrodenia = h.zrodenie[0] != 0 && zrodenie[0] != 0;
    if (zrodenia && (h.zrodenie[0] != zrodenie[0] || h.zrodenie[1] != zrodenie[1])) return Zhoda::Ziadna;
    if (h.zariadenie == zariadenie) return h.inode == inode ? Zhoda::Ista : Zhoda::Ziadna;
    // On another device number: a twin of the disk (a clone, a snapshot, a
    // disk made alike) holds the same inode, with the same birth; only the
    // file at the recorded path with both is surely the record's.
    if (h.inode == inode) return zrodenia && na_ceste(ciel) ? Zhoda::Ista : Zhoda::Mozna;
    return ciel == cesta ? Zhoda::Mozna : Zhoda::Ziadna;
}

bool Totoznost::na_ceste(const QByteArray& ciel) const {
    if (ciel == cesta) return true;
    struct stat st {};
    const std::optional<Totoznost> tam = totoznost_cesty(ciel, st);
    return tam && tam->zariadenie == zariadenie && tam->inode == inode;
}

namespace {

// Whether the file at the path the record names is surely the record's
// file (`st`, that file's).
bool na_svojej_ceste(const CitanyZaznam& z, struct stat& st) {
    const std::optional<Totoznost> subor = totoznost_cesty(z.ciel, st);
    return subor && subor->zhoda(z.h, z.ciel) == Zhoda::Ista;
}

}  // namespace

bool zaznam_ineho(const Totoznost& kto, const CitanyZaznam& z, Zhoda zhoda) {
    if (zhoda == Zhoda::Ista) return false;
    // A record of a file of this very disk (its device number) that is no
    // longer at its path is of a file replaced (a restore by renaming), or
    // moved on this disk: it keeps nothing.
    struct stat st {};
    return zhoda == Zhoda::Mozna || z.h.zariadenie != kto.zariadenie || na_svojej_ceste(z, st);
}

QSet<QByteArray> kopie_inych(const Totoznost& kto) {
    QSet<QByteArray> ine;
    pre_zaznamy([&](CitanyZaznam& z) {
        if (zaznam_ineho(kto, z, kto.zhoda(z.h, z.ciel))) ine.insert(z.kopia);
    });
    return ine;
}

bool kopia_odisla(const CitanyZaznam& z) {
    struct stat je {};
    if (::lstat(z.kopia.constData(), &je) == 0 || errno != ENOENT) return false;
    struct stat st {};
    if (!na_svojej_ceste(z, st)) return false;
    const QString priecinok = QFileInfo(QFile::decodeName(z.kopia)).absolutePath();
    struct stat sp {};
    if (::stat(QFile::encodeName(priecinok).constData(), &sp) != 0 || !S_ISDIR(sp.st_mode)) return false;
    if (sp.st_dev == st.st_dev) return true;
    struct stat program {};
    return ::stat(QFile::encodeName(ProgramFolder::predvoleny_priecinok()).constData(), &program) == 0 &&
           program.st_dev == sp.st_dev && program.st_ino == sp.st_ino;
}

void odstran_kopie(const Totoznost& kto) {
    const QSet<QByteArray> ine = kopie_inych(kto);
    pre_zaznamy([&](CitanyZaznam& z) {
        if (kto.zhoda(z.h, z.ciel) != Zhoda::Ista || ine.contains(z.kopia)) return;
        if (odstran_kopiu(z.kopia, z.h.nova_dlzka)) z.odstran();
    });
}

void prepis_z_kopie(int cf, const struct stat& st, const QString& ciel, int zdroj, QByteArray& kopia,
                    std::unique_ptr<ZaznamKopie>& zaznam, bool& zacaty, const Totoznost* kto) {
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
    // A copy put back had records of its own: this one takes the place of
    // those of the file; another file's stay, and so does its copy.
    if (kto) {
        pre_zaznamy([&](CitanyZaznam& z) {
            if (z.kopia == plna && kto->zhoda(z.h, z.ciel) == Zhoda::Ista) z.odstran();
        });
    }
    prepis_na_mieste(cf, zdroj, ciel, zaznam.get(), zacaty);
}

}  // namespace subory::detail
