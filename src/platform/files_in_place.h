#pragma once
// The write in place of a file, for the files_*.cpp alone (no part of
// files.h): the record a write in place keeps in the program's folder, the
// judgement of a file by its record, the identity that ties a record to a
// file, and the write of a complete copy over a file.

#include "platform/files_steps.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QString>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace subory::detail {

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
inline constexpr qint64 kKusNaMieste = 64 * 1024;

QString priecinok_zaznamov();

inline constexpr char kZnackaZaznamu[8] = {'T', 'V', 'X', 'U', 'P', 'L', '1', '\n'};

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

inline qint64 pocet_kusov(qint64 dlzka) { return (dlzka + kKusNaMieste - 1) / kKusNaMieste; }

class ZaznamKopie {
public:
    // A record of the write in place of the file open as `subor` (`st`, its
    // former content still in it; `cesta`, its path as the save names it)
    // from the copy `kopia` of `nova_dlzka` bytes, with the space of both
    // its slots taken at once, synced with its folder and the program's
    // folder. A failure at any step leaves no record, and the file is not
    // touched; a full disk there is the program's folder full.
    static std::unique_ptr<ZaznamKopie> zaloz(int subor, const struct stat& st, const QString& cesta,
                                              const QByteArray& kopia, qint64 nova_dlzka);
    ~ZaznamKopie();
    ZaznamKopie(const ZaznamKopie&) = delete;
    ZaznamKopie& operator=(const ZaznamKopie&) = delete;

    // Before piece `kus` is written over the file: its former bytes, then
    // its number.
    void pred_kusom(qint64 kus, const char* stare, qint64 dlzka);
    // Kept for the next opening of the file.
    void ponechaj() {
        cesta_.clear();
    }

private:
    ZaznamKopie() = default;
    static std::unique_ptr<ZaznamKopie> zaloz_v_priecinku(int subor, const struct stat& st, const QString& cesta,
                                                          const QByteArray& kopia, qint64 nova_dlzka);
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
StavKopie ako_prerusene(const CitanyZaznam& z, int fd, const struct stat& st, int kopia);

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
bool rovnaky_obsah(int a, int b);

// Whether a save of the ordinary file `ciel` (`st`) writes it in place: a
// file with more than one name, another user's, or in a folder the user may
// not write into.
bool pise_sa_na_mieste(const QString& ciel, const struct stat& st);

struct Totoznost;

// Writes the complete copy at `kopia` (open as `zdroj`) over the file open
// as `cf` (locked, `st`) as a write in place does: a record of its own,
// naming the copy by its complete name (".uplna"), is synced into the
// program's folder, the copy takes that name, its folder is synced
// (the records of the file `kto` that named the copy before give way to it,
// where given), and only then the file is written over, each piece
// announced.
// `zaznam` receives the record (null where the program's folder takes
// none); the caller keeps or drops it, and the copy, on a failure (`zacaty`
// set once a byte may have reached the file) and removes both once done.
void prepis_z_kopie(int cf, const struct stat& st, const QString& ciel, int zdroj, QByteArray& kopia,
                    std::unique_ptr<ZaznamKopie>& zaznam, bool& zacaty, const Totoznost* kto = nullptr);

// Opens the file a save writes in place, for reading its former content
// too, and takes its lock. A file the user may write but not read is
// refused: its former content could not be kept for a write broken off.
int otvor_na_mieste(const QString& ciel);

// Opens the complete copy `kopia` as the finder takes one: never blocking,
// never through a link, an ordinary file of the user's own with one name,
// named as a copy is, and `dlzka` bytes long where that is known (-1).
// -1 for anything else.
int otvor_kopiu(const QByteArray& kopia, qint64 dlzka, struct stat& sk);

// Removes the complete copy `kopia` (of `dlzka` bytes where that is known)
// when it is what otvor_kopiu takes and nothing holds it locked. True when
// no such copy stays: it is removed, not there, or what stands under its
// name is no copy of that length (which stays untouched); false when the
// copy stays (it could not be opened, is held, or could not be removed),
// so that its record is kept.
bool odstran_kopiu(const QByteArray& kopia, qint64 dlzka);

// How surely a record is of a file.
enum class Zhoda {
    Ziadna,  // of another file
    Mozna,   // may be of the file (or of a twin of it: a clone of its disk,
             // a snapshot, a disk made alike): on another device number,
             // the same inode without a birth that agrees or away from the
             // path the record names, or another inode at that path
    Ista,    // of the file, by marks no twin of its disk can share
};

// Which file a record is of: its device and inode, its birth where the file
// system keeps it (an inode used again is another file), and the path the
// file is known by. A device number lasts only until its disk is mounted
// again: a stick, a share or a disk after a reboot may come back under
// another. The inode with its birth does not tell a file from its twin (a
// block clone of its disk, a snapshot, holds every file with both), nor
// does the inode at a path on disks made alike: on another device number a
// record is surely the file's only by the inode and the birth both agreeing
// with the file standing at the recorded path. Only such a match removes or
// drops anything; a weaker one only chooses what is offered.
struct Totoznost {
    quint64 zariadenie = 0;
    quint64 inode = 0;
    std::array<qint64, 2> zrodenie{0, 0};
    QByteArray cesta;  // absolute
    Zhoda zhoda(const HlavickaZaznamu& h, const QByteArray& ciel) const;
    // Whether the file is the one at the path `ciel` (or is known by it).
    bool na_ceste(const QByteArray& ciel) const;
};

// The identity of the file open as `fd` (`st`), known by the path `ciel`.
// Every identity is made here: the saves', the records' and the finder's.
Totoznost totoznost(int fd, const struct stat& st, const QString& ciel);
// The identity of the file at the path `ciel` (followed through links, as
// a save follows them), with its `st`; none where nothing is there.
std::optional<Totoznost> totoznost_cesty(const QByteArray& ciel, struct stat& st);

// Whether the record `z`, which is `zhoda` to the file `kto`, keeps its copy
// for another file, whatever `kto` does with it: a record that may be the
// file's twin's (a clone's, a snapshot's, a disk's made alike), one of a
// file on another disk, or one whose file stands at its recorded path. A
// record of a file of kto's disk no longer at its path (a file replaced by
// a restore by renaming) keeps nothing.
bool zaznam_ineho(const Totoznost& kto, const CitanyZaznam& z, Zhoda zhoda);
// The copies that such records name.
QSet<QByteArray> kopie_inych(const Totoznost& kto);

// Whether the copy a record names is surely gone: not there, while the file
// at the path the record names is surely its file (so the disk of that file
// is the one the record was made on, not one made alike in its place), and
// the copy's folder is seen on that file's device or is the program's own
// folder. A copy on a disk that is away, or whose file cannot be told, is
// never taken for gone.
bool kopia_odisla(const CitanyZaznam& z);

// After a complete, synced save of the former file `kto`: the complete
// copies that broken-off writes of that very file left are of no more use,
// those of records that surely are the file's (a record that only may be
// the file's removes nothing), unless a record that is not surely the
// file's names the copy too. A record whose copy is not what it describes
// goes alone; one whose copy stays is kept. A copy without a record stays:
// nothing but its name ties it to a file.
void odstran_kopie(const Totoznost& kto);

}  // namespace subory::detail
