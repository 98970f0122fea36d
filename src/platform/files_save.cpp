// A save of one file or of a set of files that belong together: the
// temporary file of each, renamed over its target or written over it in
// place, and the put-back of a set that failed.

#include "platform/files_save.h"

#include "platform/cp1250.h"
#include "platform/program_folder.h"

#include <QFileInfo>

#include <cstdio>

namespace subory {

using namespace detail;

namespace detail {

void over_ciel(const QString& cesta) {
    if (cesta.isEmpty()) throw rt::RuntimeError(rt::kChybaMenoSuboru);
    constexpr QFileDevice::Permissions zapis =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    const QFileInfo ciel(cesta);
    if (ciel.exists() && !ciel.isFile()) throw rt::RuntimeError(rt::kChybaCestaSubor);
    if (ciel.isFile() && (!(ciel.permissions() & zapis) || !smie(cesta, W_OK)))
        throw rt::RuntimeError(rt::kChybaCestaSubor);
}

}  // namespace detail

namespace {

// A file that is not there yet and cannot be made is an access failure, not
// a missing file.
int chyba_zapisu(QFileDevice::FileError chyba, const QString& cesta) {
    const int cislo = cislo_chyby(chyba, cesta);
    return cislo == rt::kChybaSuborNenajdeny ? static_cast<int>(rt::kChybaCestaSubor) : cislo;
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

QString absolutna(const QByteArray& cesta) { return QFileInfo(QFile::decodeName(cesta)).absoluteFilePath(); }

}  // namespace

Medzisubor::Medzisubor(const QString& ciel) : ciel_(ciel) {
    struct stat st {};
    const std::optional<Totoznost> kto = totoznost_cesty(QFile::encodeName(ciel), st);
    const bool je = kto && S_ISREG(st.st_mode);
    stary_ = je;
    if (je) kto_ = *kto;
    // A name longer than its disk takes is refused before anything is
    // made (a name that is there fits).
    if (!je) {
        const QFileInfo info(ciel);
        const DlzkaMena miera = dlzka_mena(info.absolutePath());
        if (miera.dlzka(info.fileName()) > miera.najviac)
            throw OdmietnutyZapis(OdmietnutyZapis::Dovod::DlheMeno, ciel);
    }
    na_mieste_ = je && pise_sa_na_mieste(ciel, st);
    // The copy of a write in place lies beside its file only where the
    // folder lets it be made and read for its sync (which makes the copy
    // findable before the file's first byte); else in the program's folder.
    v_programe_ = na_mieste_ && !smie(QFileInfo(ciel).absolutePath(), R_OK | W_OK | X_OK);
    if (v_programe_) QDir().mkpath(ProgramFolder::predvoleny_priecinok());
    zaklad_ = zaklad_ulozenia(ciel, v_programe_);
    odstran_zvysky(zaklad_);
    fd_ = novy_subor(zaklad_, cesta_);
}

Medzisubor::~Medzisubor() {
    // A complete copy that cannot be removed keeps its record.
    if (!hotovy_ && !ponechaj_ && ::unlink(cesta_.constData()) != 0 && errno != ENOENT && zaznam_)
        zaznam_->ponechaj();
    if (fd_ >= 0) ::close(fd_);
    if (zaznam_ && ponechaj_) zaznam_->ponechaj();
    if (!zaloha_.isEmpty() && !ponechaj_zalohu_) ::unlink(zaloha_.constData());
    if (zaloha_fd_ >= 0) ::close(zaloha_fd_);
    if (cf_ >= 0) ::close(cf_);
}

void Medzisubor::zapis(const char* bajty, qsizetype dlzka) {
    const int fd = t_presmerovanie >= 0 ? t_presmerovanie : fd_;
    while (dlzka > 0) {
        const ssize_t n = volaj(KrokUlozenia::Zapis, ciel_,
                                [&] { return ::write(fd, bajty, static_cast<size_t>(dlzka)); });
        if (n <= 0) zlyhanie_kopie(n < 0 ? errno : 0);
        bajty += n;
        dlzka -= n;
    }
}

void Medzisubor::uzavri() {
    if (!na_mieste_) nastav_opravnenia();
    if (volaj(KrokUlozenia::Synchronizacia, ciel_, [this] { return ::fsync(fd_); }) != 0) zlyhanie_kopie(errno);
}

void Medzisubor::zalohuj() {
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

void Medzisubor::premenuj() {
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

void Medzisubor::zaznamenaj_kopiu(const QByteArray& kopia) {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) zlyhanie(errno);
    const std::unique_ptr<ZaznamKopie> z = ZaznamKopie::zaloz(fd_, st, ciel_, kopia, st.st_size);
    z->ponechaj();
}

std::optional<ZvysokZapisu> Medzisubor::obnov() {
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

void Medzisubor::po_ulozeni() const {
    if (stary_) odstran_kopie(kto_);
}

QString Medzisubor::kopia() const { return absolutna(cesta_); }

std::optional<ZvysokZapisu> Medzisubor::obnov_na_mieste() {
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

void Medzisubor::ponechaj_zalohu() {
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

[[noreturn]] void Medzisubor::zlyhanie_kopie(int chyba) const {
    if (v_programe_ && plny_disk(chyba))
        throw OdmietnutyZapis(OdmietnutyZapis::Dovod::PlnyPriecinokProgramu, ciel_,
                              ProgramFolder::predvoleny_priecinok());
    if (v_programe_ && zatvoreny_zapisu(chyba))
        throw OdmietnutyZapis(OdmietnutyZapis::Dovod::NezapisovatelnyPriecinokProgramu, ciel_,
                              ProgramFolder::predvoleny_priecinok());
    zlyhanie(chyba);
}

int Medzisubor::novy_subor(const QString& zaklad, QByteArray& cesta) const {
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
    if (plny_disk(chyba) || (v_programe_ && zatvoreny_zapisu(chyba))) zlyhanie_kopie(chyba);
    if (chyba == ENAMETOOLONG) throw OdmietnutyZapis(OdmietnutyZapis::Dovod::DlheMeno, ciel_);
    throw rt::RuntimeError(chyba_zapisu(QFileDevice::OpenError, ciel_));
}

void Medzisubor::nastav_opravnenia() {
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

void Medzisubor::zapis_na_mieste() {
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

void zapis_riadky(const QString& cesta, const QStringList& riadky) { zapis_subory({{cesta, spoj_riadky(riadky)}}); }

namespace {

void zapis_sadu(const std::vector<std::pair<QString, QByteArray>>& subory) {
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

}  // namespace

void zapis_subory(const std::vector<std::pair<QString, QByteArray>>& subory) {
    for (const auto& [cesta, bajty] : subory) over_ciel(cesta);
    try {
        zapis_sadu(subory);
    } catch (const OdmietnutyZapis& e) {
        // A refusal leaves every file of the set as it was: each is named.
        if (subory.size() < 2) throw;
        QStringList mena;
        for (const auto& [cesta, bajty] : subory) mena.append(skutocny_ciel(cesta));
        OdmietnutyZapis sada(e);
        sada.nastav_subory(mena);
        throw sada;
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
    subor_->po_ulozeni();
    subor_.reset();
}

}  // namespace subory
