// Opening the largest statement (11000 KN rows, 1500 legal rows, 3000 parts,
// 200 notes, full common tail) of every type, plain and scrambled.

#include "large_statement.h"

#include "document/statement_file.h"

#include <benchmark/benchmark.h>

namespace {

void BM_OpenStatement(benchmark::State& state) {
    VelkyVykaz velky(static_cast<int16_t>(state.range(0)), state.range(1) != 0);
    AppContext& ctx = velky.ctx;
    const QString cesta = velky.cesta(QStringLiteral("velky.ZQ"));
    if (!zapis_vykaz_do_suboru(ctx, cesta)) {
        state.SkipWithError("the statement could not be written");
        return;
    }
    for (auto _ : state) {
        if (!nacitaj_vykaz_zo_suboru(cesta, ctx)) {
            state.SkipWithError("the statement could not be opened");
            return;
        }
        benchmark::DoNotOptimize(ctx.vykaz.kn.pocet());
    }
    state.counters["lines"] = ctx.vykaz.vykaz_pocet_riadkov();
}

}  // namespace

BENCHMARK(BM_OpenStatement)
    ->ArgsProduct({{1, 2, 3, 4, 5, 6, 7}, {0, 1}})
    ->ArgNames({"type", "scrambled"})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
