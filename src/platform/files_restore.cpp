// The finder of the complete copies a broken-off write in place left, and
// the restore of a file from such a copy.

#include "platform/files_save.h"

#include "platform/program_folder.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSet>

#include <optional>
#include <vector>

namespace subory {

using namespace detail;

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

// Every complete copy of the file open as `subor` (`st`; `ciel`, the path
// it was opened by): those its records name, found by the file's identity,
// and those beside the name that no record ties to the file. Each is judged
// by the file's content alone; nothing is removed but records whose copy is
// surely gone. A record that only may be the file's (Zhoda::Mozna) names a
// copy of the file only where the file's content fits it (not changed
// after); no save of the file removes such a copy. A copy the file holds
// already is handed out (to go at once) only when no record of another
// file, or of a twin, names it: it is kept for that file. `ine` receives
// the copies such records name. A copy that a save still writes from is
// locked and passed over, but for `drzana`, held by the caller.
std::vector<UplnaKopia> posud_kopie(int subor, const struct stat& st, const QString& ciel,
                                    const struct stat* drzana = nullptr, QSet<QByteArray>* ine = nullptr) {
    const Totoznost kto = totoznost(subor, st, ciel);
    std::vector<UplnaKopia> kopie;
    QSet<QByteArray> zaznamenane;
    QSet<QByteArray> inych;
    pre_zaznamy([&](CitanyZaznam& z) {
        // A record whose copy is gone is of no more use, whatever file it is
        // of; but only a copy surely gone from the disk its record was made
        // on is known to be gone, not one on a disk or a share that is away
        // or one in whose place a disk made alike stands.
        if (kopia_odisla(z)) {
            z.odstran();
            return;
        }
        const Zhoda zhoda = kto.zhoda(z.h, z.ciel);
        if (zaznam_ineho(kto, z, zhoda)) inych.insert(z.kopia);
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
    // What a record that is not surely the file's names stays for that file.
    std::erase_if(kopie, [&](const UplnaKopia& k) {
        return k.stav == StavKopie::Dokoncene && inych.contains(QFile::encodeName(k.cesta));
    });
    for (UplnaKopia& k : kopie)
        if (inych.contains(QFile::encodeName(k.cesta))) k.odstrani_ulozenie = false;
    if (ine) *ine = std::move(inych);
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
    // A copy that a record not surely this file's names too stays for that
    // file (this one may be a clone's, a snapshot's or a disk's made alike).
    QSet<QByteArray> ine;
    for (const UplnaKopia& n : posud_kopie(cf.fd, st, ciel, &sk, &ine)) {
        struct stat teraz {};
        if (QFile::encodeName(n.cesta) == k && ::lstat(k.constData(), &teraz) == 0 && teraz.st_ino == sk.st_ino &&
            teraz.st_dev == sk.st_dev)
            ta_ista = !posudena || n.stav == *posudena;
    }
    if (!ta_ista) return VysledokObnovy::Zmeneny;
    const bool ponechaj = ine.contains(k);
    const Totoznost kto = totoznost(cf.fd, st, ciel);

    if (pise_sa_na_mieste(ciel, st)) {
        // The copy itself is written over the file, with a record of its
        // own in place of the file's ones that named the copy before; the
        // copy and the record go only once the file holds it, synced. A
        // copy kept for another file stays, and this record goes.
        std::unique_ptr<ZaznamKopie> zaznam;
        QByteArray uplna = k;
        try {
            bool zacaty = false;
            prepis_z_kopie(cf.fd, st, ciel, kf.fd, uplna, zaznam, zacaty, &kto);
        } catch (...) {
            if (zaznam) zaznam->ponechaj();
            throw;
        }
        const bool odstranena =
            !ponechaj && volaj(KrokUlozenia::OdstranenieKopie, ciel, [&] { return ::unlink(k.constData()); }) == 0;
        if (!odstranena && !ponechaj) zaznam->ponechaj();
        zaznam.reset();
        // Older copies of the file are of no more use either.
        odstran_kopie(kto);
        if (ponechaj) return VysledokObnovy::KopiaPonechana;
        return odstranena ? VysledokObnovy::Obnoveny : VysledokObnovy::KopiaZostala;
    }
    // Written as a save writes, through a file renamed over the target. A
    // record ties the copy to that new file before it takes the target's
    // place, so that a restore killed after the renaming leaves the copy
    // found as one the file holds, and removed at the next opening; a copy
    // kept for another file gets none, and stays.
    {
        Medzisubor m(ciel);
        po_kusoch(kf.fd, [&m](const char* b, qint64 n, qint64) { m.zapis(b, n); });
        m.uzavri();
        if (!ponechaj) m.zaznamenaj_kopiu(k);
        m.premenuj();
        // The save leaves the copy, which this restore holds, to go after it.
        m.po_ulozeni();
        // A file whose new name is not known to be on the disk keeps its
        // copy, which the next opening finds as one the file holds.
        if (!m.na_disku()) return VysledokObnovy::KopiaZostala;
    }
    if (ponechaj) {
        // The file the copy's records here were of is replaced, its new
        // name on the disk: they go, and the copy stays with another's.
        pre_zaznamy([&](CitanyZaznam& z) {
            if (z.kopia == k && kto.zhoda(z.h, z.ciel) == Zhoda::Ista) z.odstran();
        });
        return VysledokObnovy::KopiaPonechana;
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

}  // namespace subory
