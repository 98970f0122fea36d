// Opens a statement file and saves it over itself, as an opening followed by
// a quick save does, so that a script can time the pair and measure its
// memory; or writes a sample statement of any type to a file.
//
//   open_save [--seed N] <file.ZQ>                      open, then save
//   open_save [--seed N] --none                         start as for an opening, open nothing
//   open_save [--seed N] --make <type> <0|1> <file.ZQ> [small]
//                                  the largest (or a small) sample statement,
//                                  plain (0) or scrambled (1)
// With --seed the scrambled lines come from a fixed random source, so the
// same statement always gives the same bytes.

#include "document/statement_file.h"
#include "program/app_context.h"
#include "support/sample_statement.h"

#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int pouzitie(const char* program) {
    std::fprintf(stderr,
                 "usage: %s [--seed N] <file.ZQ>\n"
                 "       %s [--seed N] --none\n"
                 "       %s [--seed N] --make <type> <0|1> <file.ZQ> [small]\n",
                 program, program, program);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int a = 1;
    bool nasej = false;
    uint64_t zrno = 0;
    if (a + 1 < argc && std::strcmp(argv[a], "--seed") == 0) {
        nasej = true;
        zrno = std::strtoull(argv[a + 1], nullptr, 10);
        a += 2;
    }
    if (a >= argc) return pouzitie(argv[0]);

    QTemporaryDir dir;
    HeadlessServices sluzby(dir.filePath(QStringLiteral("program")), dir.filePath(QStringLiteral("Tarvix.ini")));
    AppContext ctx(sluzby.sluzby());
    if (nasej) ctx.nahoda().nasej(zrno);

    if (std::strcmp(argv[a], "--none") == 0) return 0;
    if (std::strcmp(argv[a], "--make") == 0) {
        if (argc - a != 4 && argc - a != 5) return pouzitie(argv[0]);
        const int typ = std::atoi(argv[a + 1]);
        if (typ < 1 || typ > 7) return pouzitie(argv[0]);
        VelkostVykazu velkost;
        if (argc - a == 5) velkost = {25, 9, 14, 12};
        napln_vzorovy_vykaz(ctx.vykaz, static_cast<int16_t>(typ), velkost);
        ctx.vykaz.vykaz_sifrovany = std::atoi(argv[a + 2]) != 0 ? 1 : 0;
        return zapis_vykaz_do_suboru(ctx, QString::fromLocal8Bit(argv[a + 3])) ? 0 : 1;
    }
    if (argc - a != 1) return pouzitie(argv[0]);
    const QString cesta = QString::fromLocal8Bit(argv[a]);
    if (!nacitaj_vykaz_zo_suboru(cesta, ctx)) {
        std::fprintf(stderr, "cannot open %s\n", argv[a]);
        return 1;
    }
    if (!zapis_vykaz_do_suboru(ctx, cesta)) {
        std::fprintf(stderr, "cannot save %s\n", argv[a]);
        return 1;
    }
    return 0;
}
