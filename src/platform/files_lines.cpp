// Reading the lines of a text file, and the bytes of lines split and joined.

#include "platform/files.h"

#include "platform/cp1250.h"
#include "platform/files_steps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    // A save in place of the file is waited for as a save waits: nothing
    // half-written is read.
    if (!detail::cakaj_na_zamok(subor_->handle(), false)) throw SuborSaUklada(cesta);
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

}  // namespace subory
