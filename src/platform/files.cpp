#include "platform/files.h"

#include "platform/cp1250.h"
#include "platform/runtime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cstdio>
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

// A save writes the file complete under this name beside its target (through
// a temporary file of its own, "<name>.tarvix-save.XXXXXX") and only then
// renames it over the target. What an interrupted save leaves behind thus
// bears its target's name with this ending, and nothing else does.
const QString kPriponaUkladania = QStringLiteral(".tarvix-save");

QString medzisubor(const QString& ciel) { return ciel + kPriponaUkladania; }

// The file a save replaces: a link is followed to the file it names (the
// link stays a link).
QString skutocny_ciel(const QString& cesta) {
    QFileInfo fi(cesta);
    for (int i = 0; i < 64 && fi.isSymLink(); ++i) fi.setFile(fi.symLinkTarget());
    return fi.isSymLink() ? cesta : fi.filePath();
}

// Removes what an interrupted save of `ciel` left beside it: the complete
// copy "<name>.tarvix-save" and the temporary files of its writing
// ("<name>.tarvix-save." and six letters or digits); ordinary files only.
void odstran_zvysky(const QString& ciel) {
    const QFileInfo medzi(medzisubor(ciel));
    const QDir dir = medzi.dir();
    const QString meno = medzi.fileName();
    static const QRegularExpression kNahodne(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    for (const QString& m : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!m.startsWith(meno)) continue;
        if (m.size() != meno.size() && !kNahodne.match(QStringView(m).mid(meno.size())).hasMatch()) continue;
        const QFileInfo fi(dir.filePath(m));
        if (fi.isFile() && !fi.isSymLink()) QFile::remove(fi.filePath());
    }
}

// The writing of `ciel` under its save name, opened.
std::unique_ptr<QSaveFile> otvor_medzisubor(const QString& ciel) {
    odstran_zvysky(ciel);
    auto f = std::make_unique<QSaveFile>(medzisubor(ciel));
    if (!f->open(QIODevice::WriteOnly)) throw rt::RuntimeError(chyba_zapisu(f->error(), ciel));
    return f;
}

void uzavri(QSaveFile& f, const QString& ciel) {
    if (!f.commit()) throw rt::RuntimeError(chyba_zapisu(f.error(), ciel));
}

// The complete file renamed over its target, with the target's permissions.
void premenuj(const QString& ciel) {
    const QString medzi = medzisubor(ciel);
    const QFileInfo stary(ciel);
    if (stary.exists()) QFile::setPermissions(medzi, stary.permissions());
    if (std::rename(QFile::encodeName(medzi).constData(), QFile::encodeName(ciel).constData()) != 0) {
        QFile::remove(medzi);
        throw rt::RuntimeError(rt::kChybaCestaSubor);
    }
}

}  // namespace

void zapis_riadky(const QString& cesta, const QStringList& riadky) { zapis_subory({{cesta, spoj_riadky(riadky)}}); }

void zapis_subory(const std::vector<std::pair<QString, QByteArray>>& subory) {
    for (const auto& [cesta, bajty] : subory) over_ciel(cesta);
    std::vector<QString> ciele;
    // Unfinished temporary files are removed when these go out of scope.
    std::vector<std::unique_ptr<QSaveFile>> docasne;
    for (const auto& [cesta, bajty] : subory) {
        ciele.push_back(skutocny_ciel(cesta));
        docasne.push_back(otvor_medzisubor(ciele.back()));
        if (docasne.back()->write(bajty) != bajty.size()) throw rt::RuntimeError(rt::kChybaCestaSubor);
    }
    // Complete copies not yet renamed go when a later one fails.
    size_t uzavretych = 0, premenovanych = 0;
    try {
        for (; uzavretych < docasne.size(); ++uzavretych) uzavri(*docasne[uzavretych], ciele[uzavretych]);
        for (; premenovanych < ciele.size(); ++premenovanych) premenuj(ciele[premenovanych]);
    } catch (const rt::RuntimeError&) {
        for (size_t i = premenovanych; i < uzavretych; ++i) QFile::remove(medzisubor(ciele[i]));
        throw;
    }
}

ZapisSuboru::ZapisSuboru(const QString& cesta) : cesta_(cesta) {
    over_ciel(cesta);
    cesta_ = skutocny_ciel(cesta);
    subor_ = otvor_medzisubor(cesta_);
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

void ZapisSuboru::zapis_bajty(const char* bajty, qsizetype dlzka) {
    if (subor_->write(bajty, dlzka) != dlzka) {
        subor_->cancelWriting();
        throw rt::RuntimeError(rt::kChybaCestaSubor);
    }
}

void ZapisSuboru::dokonci() {
    odovzdaj_kus();
    uzavri(*subor_, cesta_);
    premenuj(cesta_);
}

}  // namespace subory
