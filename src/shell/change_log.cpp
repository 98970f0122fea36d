/*
 * Splits each line of the change log at fixed columns into a trimmed version and description,
 * refusing a log longer than kMaxRiadkovZmien lines before any line is parsed.
 */
#include "shell/change_log.h"

#include "platform/files.h"
#include "platform/runtime.h"

ZmenaVPrograme rozdel_zmenu(const QString& riadok) {
    return {rt::Trim(rt::Mid(riadok, 1, 9)), rt::Trim(rt::Mid(riadok, 10, 70))};
}

std::vector<ZmenaVPrograme> citaj_zmeny(const QString& cesta) {
    const QStringList riadky = subory::citaj_riadky(cesta);
    if (riadky.size() > kMaxRiadkovZmien) throw rt::RuntimeError(rt::kChybaIndex);
    std::vector<ZmenaVPrograme> zmeny;
    zmeny.reserve(static_cast<size_t>(riadky.size()));
    for (const QString& r : riadky) zmeny.push_back(rozdel_zmenu(r));
    return zmeny;
}
