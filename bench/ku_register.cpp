// Loading the shipped register of cadastral territories (data/setup.zqv,
// every territory of Slovakia, each line scrambled) as the start-up does, and
// the region blocks the settings then take from it.

#include "document/ku_register.h"
#include "platform/services.h"
#include "program/app_context.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include "tarvix_data_dir.h"

namespace {

struct Program {
    Program()
        : sluzby(dir.filePath(QStringLiteral("program")), dir.filePath(QStringLiteral("Tarvix.ini"))),
          ctx(sluzby.sluzby()) {
        ctx.priecinok().dopln_z(QStringLiteral(TARVIX_DATA_DIR));
    }
    QTemporaryDir dir;
    HeadlessServices sluzby;
    AppContext ctx;
};

void BM_LoadRegister(benchmark::State& state) {
    Program p;
    for (auto _ : state) {
        nacitaj_register_ku(p.ctx);
        nastav_rozsah_ku(p.ctx);
        benchmark::DoNotOptimize(p.ctx.ku.ku_pocet);
    }
    if (p.ctx.ku.ku_pocet < 3500) state.SkipWithError("the shipped register was not loaded");
    state.counters["territories"] = p.ctx.ku.ku_pocet;
}

// All nine choices of the setting "Katastralne uzemie"/"Vypis" (the settings
// window computes one at each click).
void BM_RegionRanges(benchmark::State& state) {
    Program p;
    nacitaj_register_ku(p.ctx);
    for (auto _ : state) {
        for (int v = 1; v <= 9; ++v) benchmark::DoNotOptimize(p.ctx.ku.rozsah_vypisu(v));
    }
}

}  // namespace

BENCHMARK(BM_LoadRegister)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegionRanges)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
