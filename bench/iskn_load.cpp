// Loading the ISKN tables of a large territory (iskn_uzemie.h). The load
// should take well under two seconds.

#include "iskn/nacitanie_dbf.h"
#include "platform/messages.h"
#include "iskn_uzemie.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace iskn_bench;

// The territory is written once, before the loop. Each round loads it into a fresh IsknData, so
// building every table is inside the timing.
void BM_NacitajDbf(benchmark::State& state) {
    QTemporaryDir dir;
    zapis_uzemie(dir);
    LoggingMessageService spravy;
    int zaznamov = 0;
    for (auto _ : state) {
        IsknData data;
        const VysledokNacitania v = Nacitaj_dbf(dir.path(), kKu, data, spravy);
        if (!v.zaverecne_kroky || !data.nacitane_pv) {
            state.SkipWithError("the territory did not load");
            return;
        }
        zaznamov = 0;
        // Adds the records of tables 1 to 8, taking off each table's header row.
        for (int n = 1; n <= 8; ++n) zaznamov += data.tabulka(n).Rows() - 1;
        benchmark::DoNotOptimize(data.HFG7.TextMatrix(1, 0));
    }
    state.counters["records"] = zaznamov;
}

}  // namespace

BENCHMARK(BM_NacitajDbf)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
