// Builds a scrambled data file of the program folder from its plain-text
// source: every line of the source (UTF-8) that is not empty and does not
// begin with "#" is scrambled by itself and written in code page 1250 with
// CR LF. The random source is seeded with a fixed number, so the same source
// always gives the same file.
//
//   scramble_lines <source.txt> <target.zqv>

#include "document/scrambler.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "platform/sources.h"

#include <QFile>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source.txt> <target.zqv>\n", argv[0]);
        return 2;
    }
    QFile zdroj(QString::fromLocal8Bit(argv[1]));
    if (!zdroj.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QStringList riadky = QString::fromUtf8(zdroj.readAll()).split(u'\n');
    RandomSource nahoda(20091201);
    QStringList vystup;
    for (QString r : riadky) {
        if (r.endsWith(u'\r')) r.chop(1);
        if (r.isEmpty() || r.startsWith(u'#')) continue;
        vystup << zasifruj_riadok(r, nahoda);
    }
    try {
        subory::zapis_riadky(QString::fromLocal8Bit(argv[2]), vystup);
    } catch (const rt::RuntimeError& e) {
        std::fprintf(stderr, "cannot write %s (error %d)\n", argv[2], e.cislo());
        return 1;
    }
    std::printf("%lld lines\n", static_cast<long long>(vystup.size()));
    return 0;
}
