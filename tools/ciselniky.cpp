// Builds the shipped code lists and register of cadastral territories of the
// program folder from their public sources (tab-separated tables, see
// tools/ciselniky/README.md): KDP.zqv, Kody_DP.zqv, Kody_stavby.zqv,
// Kody_ISKN_1.zqv, Kody_ISKN_4.zqv, Kody_iskn_2.zqv and setup.zqv. The same
// sources always give the same files.
//
//   ciselniky <sources folder> <target folder>     (tools/ciselniky data)

#include "document/list_sources.h"
#include "platform/files.h"
#include "platform/runtime.h"

#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <sources folder> <target folder>\n", argv[0]);
        return 2;
    }
    const ZoznamyZoZdrojov z = zoznamy_zo_zdrojov(QString::fromLocal8Bit(argv[1]));
    if (!z.chyba.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(z.chyba));
        return 1;
    }
    const QDir ciel(QString::fromLocal8Bit(argv[2]));
    std::vector<std::pair<QString, QByteArray>> subory;
    for (const auto& [meno, riadky] : z.subory) subory.emplace_back(ciel.filePath(meno), subory::spoj_riadky(riadky));
    try {
        subory::zapis_subory(subory);
    } catch (const rt::RuntimeError& e) {
        std::fprintf(stderr, "cannot write into %s (error %d)\n", argv[2], e.cislo());
        return 1;
    }
    for (const auto& [meno, riadky] : z.subory)
        std::printf("%-16s %5lld lines\n", qPrintable(meno), static_cast<long long>(riadky.size()));
    return 0;
}
