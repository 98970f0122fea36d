// Filling the grid model with the rows of the largest statement: 11002 rows of
// 30 columns, as the preview and the exports fill it, with redrawing held off.

#include "platform/grid.h"

#include <benchmark/benchmark.h>

namespace {

void BM_GridFill(benchmark::State& state) {
    const int radky = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Grid g;
        g.setRedraw(false);
        g.setCols(30);
        g.setRows(radky);
        for (int r = 1; r < radky; ++r)
            for (int c = 0; c < 30; ++c) g.setTextMatrix(r, c, QString::number(r * 100 + c));
        g.setCellFontBold(5, 3, true);
        g.setRedraw(true);
        benchmark::DoNotOptimize(g.rowCount());
    }
    state.counters["cells"] = static_cast<double>(radky) * 30;
}

}  // namespace

BENCHMARK(BM_GridFill)->Arg(11002)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
