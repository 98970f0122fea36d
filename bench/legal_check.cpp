// The whole check of the legal state and its parts on the largest statement
// (11000 KN rows, 1500 legal rows, 3000 parts), as the check window runs it
// when it opens: the compiled parcels, the parts of the first one and every
// test, into the three lists.

#include "entry_legal/legal_check.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "support/sample_statement.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LegalCheck(benchmark::State& state) {
    Statement v;
    napln_vzorovy_vykaz(v, static_cast<int16_t>(state.range(0)), {11000, 1500, 3000, 0});
    LoggingMessageService spravy;
    Grid zostava, diely, chyby;
    QString vybrana;
    for (auto _ : state) {
        const bool r = kontrola_ps(v, QStringLiteral("12 34 56"), QStringLiteral("12 34 50"), vybrana,
                                   {zostava, diely, chyby}, spravy);
        benchmark::DoNotOptimize(r);
    }
    state.counters["compiled"] = zostava.Rows() - 1;
    state.counters["errors"] = chyby.Rows() - 1;
}

}  // namespace

BENCHMARK(BM_LegalCheck)->Arg(3)->Arg(7)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
