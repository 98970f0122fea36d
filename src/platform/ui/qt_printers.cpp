#include "platform/ui/qt_printers.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <dlfcn.h>
#include <cmath>
#include <ctime>

namespace {

void nastav_tlaciaren(QPrinter& p, const NastavenieTlace& n) {
    p.setPageSize(QPageSize(rozmer_papiera(n.papier), QPageSize::Millimeter));
    p.setPageOrientation(n.orientacia == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    p.setCopyCount(std::max(1, n.kopie));
    p.setFullPage(false);
}

// The print system's name of a job's paper ("A4").
QString meno_papiera(const NastavenieTlace& n) { return QPageSize(rozmer_papiera(n.papier), QPageSize::Millimeter).key(); }

// The platform's paper bins and the print system's names of them.
struct Zasobnik {
    int kod;
    const char* zdroj;
};
constexpr Zasobnik kZasobniky[] = {
    {1, "top"}, {2, "bottom"}, {3, "middle"}, {4, "manual"}, {5, "envelope"}, {7, "auto"}, {11, "large-capacity"}, {14, "main"},
};

// The few calls of the CUPS library the jobs need, with its structures as
// the library lays them out.
struct CupsVolba {
    char* meno;
    char* hodnota;
};
struct CupsRozmer {
    char media[128];
    int width;
    int length;
    int bottom;
    int left;
    int right;
    int top;
};
struct CupsUloha {
    int id;
    char* dest;
    char* title;
    char* user;
    char* format;
    int state;
    int size;
    int priority;
    time_t completed_time;
    time_t creation_time;
    time_t processing_time;
};

}  // namespace

void* QtTlacovySystem::funkcia(const char* meno) {
    if (!cups_) cups_ = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    return cups_ ? dlsym(cups_, meno) : nullptr;
}

QStringList QtTlacovySystem::tlaciarne() {
    std::lock_guard z(m_);
    return QPrinterInfo::availablePrinterNames();
}

QString QtTlacovySystem::predvolena() {
    std::lock_guard z(m_);
    return QPrinterInfo::defaultPrinterName();
}

std::optional<VlastnostiTlaciarne> QtTlacovySystem::vlastnosti(const QString& tlaciaren, const NastavenieTlace& n) {
    std::lock_guard z(m_);
    const QPrinterInfo info = QPrinterInfo::printerInfo(tlaciaren);
    if (info.isNull()) return std::nullopt;
    QPrinter vzor(info, QPrinter::HighResolution);
    if (!vzor.isValid()) return std::nullopt;
    // Upright: the strips Qt tells for a landscape layout are still the
    // upright sheet's, not turned with the page.
    NastavenieTlace na_vysku = n;
    na_vysku.orientacia = 1;
    nastav_tlaciaren(vzor, na_vysku);
    const QPageLayout rozlozenie = vzor.pageLayout();
    const int dpi = vzor.resolution();
    const QRect cela = rozlozenie.fullRectPixels(dpi);
    VlastnostiTlaciarne v;
    // Qt tells the printable area by margins in whole points; the printer's
    // own description holds it to a hundredth of a point or millimetre, and
    // comes first. Qt's margins of a PPD without a usable area for the paper
    // leave no area, or one off the sheet, which is passed over too.
    ZdrojePlochy plochy = zdroje_plochy(tlaciaren, na_vysku);
    plochy.tlacitelna = rozlozenie.paintRectPixels(dpi).translated(-cela.topLeft());
    v.geometria = geometria_harku(cela.size(), dpi, plochy);
    const QStringList zdroje = zdroje_papiera(tlaciaren);
    for (const Zasobnik& b : kZasobniky)
        if (zdroje.contains(QLatin1String(b.zdroj))) v.zasobniky.push_back(b.kod);
    return v;
}

bool QtTlacovySystem::s_informaciou(const QString& tlaciaren, const std::function<void(void*, void*)>& f) {
    using Ciel = void*;
    const auto najdi = reinterpret_cast<Ciel (*)(void*, const char*, const char*)>(funkcia("cupsGetNamedDest"));
    const auto uvolni = reinterpret_cast<void (*)(int, Ciel)>(funkcia("cupsFreeDests"));
    const auto info = reinterpret_cast<void* (*)(void*, Ciel)>(funkcia("cupsCopyDestInfo"));
    const auto uvolni_info = reinterpret_cast<void (*)(void*)>(funkcia("cupsFreeDestInfo"));
    if (!najdi || !uvolni || !info || !uvolni_info) return false;
    Ciel ciel = najdi(nullptr, tlaciaren.toUtf8().constData(), nullptr);
    if (!ciel) return false;
    void* i = info(nullptr, ciel);
    if (i) {
        f(ciel, i);
        uvolni_info(i);
    }
    uvolni(1, ciel);
    return i != nullptr;
}

QStringList QtTlacovySystem::zdroje_papiera(const QString& tlaciaren) {
    const auto podporovane =
        reinterpret_cast<void* (*)(void*, void*, void*, const char*)>(funkcia("cupsFindDestSupported"));
    const auto pocet = reinterpret_cast<int (*)(void*)>(funkcia("ippGetCount"));
    const auto text = reinterpret_cast<const char* (*)(void*, int, const char**)>(funkcia("ippGetString"));
    QStringList zdroje;
    if (!podporovane || !pocet || !text) return zdroje;
    s_informaciou(tlaciaren, [&](void* ciel, void* i) {
        if (void* a = podporovane(nullptr, ciel, i, "media-source"))
            for (int k = 0; k < pocet(a); ++k)
                if (const char* z = text(a, k, nullptr)) zdroje << QString::fromUtf8(z);
    });
    return zdroje;
}

ZdrojePlochy QtTlacovySystem::zdroje_plochy(const QString& tlaciaren, const NastavenieTlace& n) {
    ZdrojePlochy z;
    // The PPD: the print system hands over a file of it, which is the
    // caller's to remove.
    if (const auto ppd = reinterpret_cast<const char* (*)(void*, const char*)>(funkcia("cupsGetPPD2"))) {
        if (const char* cesta = ppd(nullptr, tlaciaren.toUtf8().constData())) {
            const QString subor = QFile::decodeName(cesta);
            QFile f(subor);
            const QByteArray text = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            f.close();
            QFile::remove(subor);
            z.ppd = plocha_z_ppd(text, meno_papiera(n), rozmer_papiera(n.papier));
        }
    }
    // The media margins of the paper, in hundredths of a millimetre: a
    // queue's without a PPD, or where its PPD gives no usable area (asked
    // only then: one more request to the print system).
    const auto media = reinterpret_cast<int (*)(void*, void*, void*, int, int, unsigned, CupsRozmer*)>(
        funkcia("cupsGetDestMediaBySize"));
    if (z.ppd || !media) return z;
    s_informaciou(tlaciaren, [&](void* ciel, void* i) {
        const QSizeF mm = rozmer_papiera(n.papier);
        CupsRozmer r{};
        if (media(nullptr, ciel, i, static_cast<int>(std::lround(mm.width() * 100)),
                  static_cast<int>(std::lround(mm.height() * 100)), 0, &r))
            z.okraje = plocha_z_okrajov(r.width, r.length, r.left, r.bottom, r.right, r.top);
    });
    return z;
}

int QtTlacovySystem::odovzdaj(const QString& tlaciaren, const QString& subor, const QString& nazov,
                              const NastavenieTlace& n) {
    std::lock_guard z(m_);
    const auto tlac_suboru =
        reinterpret_cast<int (*)(const char*, const char*, const char*, int, CupsVolba*)>(funkcia("cupsPrintFile"));
    if (!tlac_suboru) return 0;
    std::vector<std::pair<QByteArray, QByteArray>> volby;
    volby.emplace_back("media", meno_papiera(n).toUtf8());
    if (n.kopie > 1) volby.emplace_back("copies", QByteArray::number(n.kopie));
    for (const Zasobnik& b : kZasobniky)
        if (b.kod == n.zasobnik) volby.emplace_back("media-source", QByteArray(b.zdroj));
    std::vector<CupsVolba> v;
    for (auto& [meno, hodnota] : volby) v.push_back({meno.data(), hodnota.data()});
    return tlac_suboru(tlaciaren.toUtf8().constData(), QFile::encodeName(subor).constData(),
                         nazov.toUtf8().constData(), static_cast<int>(v.size()), v.data());
}

StavUlohy QtTlacovySystem::stav_ulohy(const QString& tlaciaren, int uloha) {
    std::lock_guard z(m_);
    const auto citaj_ulohy = reinterpret_cast<int (*)(CupsUloha**, const char*, int, int)>(funkcia("cupsGetJobs"));
    const auto uvolni_ulohy = reinterpret_cast<void (*)(int, CupsUloha*)>(funkcia("cupsFreeJobs"));
    if (!citaj_ulohy || !uvolni_ulohy) return StavUlohy::Hotova;
    CupsUloha* ulohy = nullptr;
    // Every job of the printer, ended ones too (-1).
    const int pocet = citaj_ulohy(&ulohy, tlaciaren.toUtf8().constData(), 0, -1);
    // A job the system no longer knows has ended; a system that did not
    // answer tells nothing yet.
    StavUlohy stav = pocet < 0 ? StavUlohy::Bezi : StavUlohy::Hotova;
    for (int i = 0; i < pocet; ++i)
        if (ulohy[i].id == uloha) stav = stav_ulohy_systemu(ulohy[i].state);
    if (ulohy) uvolni_ulohy(pocet, ulohy);
    return stav;
}

void QtTlacovySystem::zrus_ulohu(const QString& tlaciaren, int uloha) {
    std::lock_guard z(m_);
    const auto zrus = reinterpret_cast<int (*)(const char*, int)>(funkcia("cupsCancelJob"));
    if (zrus) zrus(tlaciaren.toUtf8().constData(), uloha);
}
