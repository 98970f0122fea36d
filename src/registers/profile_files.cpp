#include "registers/profile_files.h"

#include "platform/files.h"
#include "platform/runtime.h"

#include <QFileInfo>

namespace profily {

QStringList sablona_profilov() {
    QStringList r{QStringLiteral("1")};
    for (int i = 1; i <= 9; ++i) r << QString::number(i) + QString(20, u'|');
    return r;
}

bool zaloz_profily(const QString& cesta) {
    if (QFileInfo::exists(cesta)) return false;
    subory::zapis_riadky(cesta, sablona_profilov());
    return true;
}

ProfilyAutorov citaj_profily(const QString& cesta) {
    const QStringList riadky = subory::citaj_riadky(cesta);
    ProfilyAutorov p;
    if (!riadky.isEmpty()) p.vybrany = riadky[0];
    for (qsizetype i = 1; i < riadky.size() && i <= 9; ++i) p.profily << riadky[i];
    return p;
}

void zapis_profily(const QString& cesta, int vybrany, const QStringList& profily) {
    QStringList r{QString::number(vybrany)};
    for (int i = 0; i < 9; ++i) r << (i < profily.size() ? profily[i] : QString());
    subory::zapis_riadky(cesta, r);
}

QString profil(const ProfilyAutorov& p, int n) {
    return n >= 1 && n <= p.profily.size() ? p.profily[n - 1] : QString();
}

QString pole_profilu(const QString& riadok, int i) {
    const QStringList polia = riadok.split(u'|');
    return i >= 0 && i < polia.size() ? polia[i] : QString();
}

QString meno_autora(const QString& riadok) { return pole_profilu(riadok, 1); }
QString logo_autora(const QString& riadok) { return rt::Trim(pole_profilu(riadok, 9)); }

}  // namespace profily
