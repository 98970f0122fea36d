#include "platform/files.h"

#include "platform/cp1250.h"
#include "platform/runtime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

QStringList rozdel_riadky(const QByteArray& bajty) {
    QStringList riadky;
    qsizetype zac = 0;
    const qsizetype n = bajty.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (bajty[i] == '\n') {
            qsizetype kon = i;
            if (kon > zac && bajty[kon - 1] == '\r') --kon;
            riadky.append(cp1250::dekoduj(bajty.mid(zac, kon - zac)));
            zac = i + 1;
        }
    }
    if (zac < n) {
        qsizetype kon = n;
        if (bajty[kon - 1] == '\r') --kon;
        riadky.append(cp1250::dekoduj(bajty.mid(zac, kon - zac)));
    }
    return riadky;
}

QByteArray spoj_riadky(const QStringList& riadky) {
    QByteArray b;
    qsizetype dlzka = 0;
    for (const QString& r : riadky) dlzka += r.size() + 2;
    b.reserve(dlzka);
    for (const QString& r : riadky) {
        b.append(cp1250::koduj(r));
        b.append("\r\n", 2);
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

QStringList citaj_riadky(const QString& cesta) {
    QFile f(cesta);
    otvor_na_citanie(f);
    const QByteArray obsah = f.readAll();
    if (f.error() != QFileDevice::NoError) throw rt::RuntimeError(rt::kChybaCestaSubor);
    return rozdel_riadky(obsah);
}

QString citaj_prvy_riadok(const QString& cesta) {
    QFile f(cesta);
    otvor_na_citanie(f);
    const QByteArray riadok = f.readLine();
    if (f.error() != QFileDevice::NoError) throw rt::RuntimeError(rt::kChybaCestaSubor);
    const QStringList r = rozdel_riadky(riadok);
    return r.isEmpty() ? QString() : r.front();
}

void zapis_riadky(const QString& cesta, const QStringList& riadky) { zapis_subory({{cesta, spoj_riadky(riadky)}}); }

namespace {

// A target that may not be replaced: a read-only file stays as it is, also
// for a user whom the system would let write it (the renaming would
// otherwise replace it), and only an ordinary file is replaced (the renaming
// would put a new file in place of a folder, a pipe or a device).
void over_ciel(const QString& cesta) {
    constexpr QFileDevice::Permissions zapis =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (cesta.isEmpty()) throw rt::RuntimeError(rt::kChybaMenoSuboru);
    const QFileInfo ciel(cesta);
    if (ciel.isFile() && !(ciel.permissions() & zapis)) throw rt::RuntimeError(rt::kChybaCestaSubor);
    if (ciel.exists() && !ciel.isFile()) throw rt::RuntimeError(rt::kChybaCestaSubor);
}

// A file that is not there yet and cannot be made is an access failure, not
// a missing file.
int chyba_zapisu(QFileDevice::FileError chyba, const QString& cesta) {
    const int cislo = cislo_chyby(chyba, cesta);
    return cislo == rt::kChybaSuborNenajdeny ? static_cast<int>(rt::kChybaCestaSubor) : cislo;
}

}  // namespace

void zapis_subory(const std::vector<std::pair<QString, QByteArray>>& subory) {
    for (const auto& [cesta, bajty] : subory) over_ciel(cesta);
    // Unfinished temporary files are removed when these go out of scope.
    std::vector<std::unique_ptr<QSaveFile>> docasne;
    for (const auto& [cesta, bajty] : subory) {
        auto f = std::make_unique<QSaveFile>(cesta);
        if (!f->open(QIODevice::WriteOnly)) throw rt::RuntimeError(chyba_zapisu(f->error(), cesta));
        if (f->write(bajty) != bajty.size()) throw rt::RuntimeError(rt::kChybaCestaSubor);
        docasne.push_back(std::move(f));
    }
    for (size_t i = 0; i < docasne.size(); ++i)
        if (!docasne[i]->commit()) throw rt::RuntimeError(chyba_zapisu(docasne[i]->error(), subory[i].first));
}

PostupnyZapis::PostupnyZapis(const QString& cesta) : cesta_(cesta) {
    over_ciel(cesta);
    subor_ = std::make_unique<QSaveFile>(cesta);
    if (!subor_->open(QIODevice::WriteOnly)) throw rt::RuntimeError(chyba_zapisu(subor_->error(), cesta));
}

PostupnyZapis::~PostupnyZapis() = default;

void PostupnyZapis::zapis(const QStringList& riadky) {
    const QByteArray bajty = spoj_riadky(riadky);
    if (subor_->write(bajty) != bajty.size()) throw rt::RuntimeError(rt::kChybaCestaSubor);
}

void PostupnyZapis::dokonci() {
    if (!subor_->commit()) throw rt::RuntimeError(chyba_zapisu(subor_->error(), cesta_));
}

}  // namespace subory
