// The Kokeš import of a file of 3000 lines (the reader's limit): 1000
// parcel records of three lines each with a part, and the run over them.

#include "import/kokes.h"
#include "platform/files.h"
#include "program/app_context.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Answers OK to every message without showing it, so the import runs with no user to reply.
class TichaSluzba : public MessageService {
public:
    Odpoved ukaz(const Sprava&) override { return Odpoved::OK; }
};

struct Prostredie {
    Prostredie()
        : store(dir.filePath(QStringLiteral("Tarvix.ini"))),
          priecinok(dir.filePath(QStringLiteral("program"))),
          sluzby{&spravy, &dialogy, &store, &priecinok, &datum, &nahoda, &pauza},
          ctx(sluzby) {
        QStringList r = {QStringLiteral("x;K;Stav podľa registra C KN")};
        // Each pass adds three lines and the loop stops at 1 + 3·999 = 2998 lines, so with the two
        // closing lines the file holds 3000 lines and 999 parcel records.
        for (int i = 1; r.size() < 2997; ++i) {
            const QString c = QString::number(i);
            // The %2 and %3 markers each appear twice, and every arg fills both places of its
            // marker.
            r.append(QStringLiteral("x;D;;%1;;;%2;1;200;orná p.;1;%3;50;;;%3;;150;zast.pl.;Novák Ján, Hlavná %2")
                         .arg(i % 300 + 1)
                         .arg(c)
                         .arg(i + 5000));
            r.append(QStringLiteral("x;D;;;;;;;;3;;;;;;;;;18;Nováková Eva"));
            r.append(QStringLiteral("x;D;;;;;;;;9;;;;;;;;;7;Tretí"));
        }
        r.append(QStringLiteral("x;S;Spolu:"));
        r.append(QStringLiteral("x;X;Poznámka"));
        cesta = dir.filePath(QStringLiteral("PLAN.TXT"));
        QFile f(cesta);
        f.open(QIODevice::WriteOnly);
        f.write(subory::spoj_riadky(r));
    }
    // Members are built in declaration order. The folder comes first, so store and priecinok can
    // take paths in it, and sluzby is built before ctx uses it.
    QTemporaryDir dir;
    TichaSluzba spravy;
    NullDialogService dialogy;
    SettingsStore store;
    ProgramFolder priecinok;
    DateSource datum;
    RandomSource nahoda{1};
    NoPauseService pauza;
    Services sluzby;
    AppContext ctx;
    QString cesta;
};

void BM_CitanieKokes(benchmark::State& state) {
    Prostredie p;
    ImportKokes imp(p.ctx);
    for (auto _ : state) {
        // The reader must keep all 3000 lines. A shorter count stops the run with an error.
        if (!imp.citaj_subor(p.cesta) || imp.riadky().size() != 3000) state.SkipWithError("the file was not read");
    }
}
BENCHMARK(BM_CitanieKokes)->Unit(benchmark::kMillisecond);

void BM_KonverziaKokes(benchmark::State& state) {
    Prostredie p;
    ImportKokes imp(p.ctx);
    imp.nacitaj();
    imp.citaj_subor(p.cesta);
    for (auto _ : state) {
        imp.konverzia(imp.definicia);
        // Each conversion must fill exactly one KN row per parcel record (999) without being
        // interrupted.
        if (p.ctx.vykaz.kn.pocet() != 999 || imp.konverzia_prerusena()) state.SkipWithError("the statement was not filled");
    }
}
BENCHMARK(BM_KonverziaKokes)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
