#include "import/konverzia_gok.h"

#include "platform/files.h"
#include "platform/runtime.h"

namespace {
constexpr int kSirkaProgramu = 19;
}

KonverziaGok KonverziaGok::z_riadkov(const QStringList& riadky) {
    KonverziaGok k;
    k.pary_.reserve(static_cast<size_t>(riadky.size()));
    for (const QString& r : riadky)
        k.pary_.push_back({rt::Trim(r.left(kSirkaProgramu)), rt::Trim(r.mid(kSirkaProgramu))});
    return k;
}

KonverziaGok KonverziaGok::citaj(const QString& cesta) { return z_riadkov(subory::citaj_riadky(cesta)); }

std::optional<QString> KonverziaGok::najdi(const QString& gok) const {
    for (const ParKonverzieGok& p : pary_)
        if (p.gok == gok) return p.program;
    return std::nullopt;
}

QStringList KonverziaGok::riadky() const {
    QStringList r;
    r.reserve(static_cast<qsizetype>(pary_.size()));
    for (const ParKonverzieGok& p : pary_) {
        // A program value longer than its columns would shift the GOK value:
        // it is cut to them, as a reading would see it.
        r.append(p.program.left(kSirkaProgramu).leftJustified(kSirkaProgramu, u' ') + p.gok);
    }
    return r;
}

void KonverziaGok::uloz(const QString& cesta) const { subory::zapis_riadky(cesta, riadky()); }
