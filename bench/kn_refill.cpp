// The refill of the KN entry grid with the largest KN table (11000 rows) and
// both area sums, as the entry windows run it after every change of a row.
// The longest stretch between two pauses of Form04's refill is 1000 rows.

#include "entry_kn/kn_table.h"
#include "platform/grid.h"
#include "support/sample_statement.h"

#include <benchmark/benchmark.h>

namespace {

void BM_KnRefill(benchmark::State& state) {
    const KnProfil& p = state.range(0) == 4 ? profil_form04() : profil_form22();
    Statement v;
    napln_vzorovy_vykaz(v, 1, {11000, 0, 0, 0});
    Grid g;
    int pauzy = 0;
    for (auto _ : state) {
        v.kn.aktualny = v.kn.pocet();
        const VysledokObnovy o = obnova_tabulky(g, v, p, 2, 0xFFFF, [&] { ++pauzy; });
        benchmark::DoNotOptimize(o.sucet_dot + o.sucet_nov);
    }
    state.counters["rows"] = v.kn.pocet();
    state.counters["pauses"] = benchmark::Counter(pauzy, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_KnRefill)->Arg(4)->Arg(22)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
