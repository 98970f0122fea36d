// Bringing the calculation lists in step with the rows of a statement of n
// KN rows: once with every old line still matching its row, once with none.
// The time grows with n, not with n squared.

#include "protocol/protocol_lines.h"
#include "support/sample_statement.h"

#include <benchmark/benchmark.h>

namespace {

void synchronizacia(benchmark::State& state, bool zhodne) {
    const int n = static_cast<int>(state.range(0));
    Statement v;
    napln_vzorovy_vykaz(v, 1, {n, 0, 0, 0});
    v.vp_riadky_kn.vymaz();
    if (zhodne) vp::zosynchronizuj(v, vp::Zoznam::Kn);
    const Tabulka<QString> stare = v.vp_riadky_kn;
    for (auto _ : state) {
        state.PauseTiming();
        v.vp_riadky_kn = stare;
        state.ResumeTiming();
        vp::zosynchronizuj(v, vp::Zoznam::Kn);
        benchmark::DoNotOptimize(v.vp_riadky_kn.pocet());
    }
    state.SetComplexityN(n);
}

void BM_ProtocolSyncMatching(benchmark::State& state) { synchronizacia(state, true); }
void BM_ProtocolSyncFresh(benchmark::State& state) { synchronizacia(state, false); }

}  // namespace

BENCHMARK(BM_ProtocolSyncMatching)->Arg(1000)->Arg(4000)->Arg(11000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProtocolSyncFresh)->Arg(1000)->Arg(4000)->Arg(11000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
