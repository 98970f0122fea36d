// A legal part saved into a full parts table (3000 parts), as "Uložiť d&iel"
// runs it: the save with its sort, the refill of the parts grid and the
// totals. The part saved is new and lands at the end of the table, so the
// sort moves it back to the middle; it is removed again untimed.

#include "entry_kn/kn_parts.h"
#include "entry_legal/legal_parts.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "support/sample_statement.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LegalPartSave(benchmark::State& state) {
    Statement v;
    napln_vzorovy_vykaz(v, 3, {100, 1500, 3000, 0});
    const QString k = v.kn[1].kn_parcela_nov;
    LoggingMessageService spravy;
    Grid g;
    VyberDielu s;
    // Part 1500 is missing: the save appends it as the 3000th.
    zamena_dielov(v, najdi_diel(v, 1500));
    utriedenie_dielov(v);
    for (auto _ : state) {
        PoliaDieluPs f{QStringLiteral("100/1"), QStringLiteral("1500"), k, QStringLiteral("25")};
        const UlozenieDieluPs r = uloz_diel_ps(v, f, s, ps_typ_lv_c, spravy);
        obnova_tab_ps(g, v, s, 0xFFFF, spravy);
        const SuctyDielov t = spocitaj_diely(v, QStringLiteral("12 34 56 m2"));
        benchmark::DoNotOptimize(r.ulozene);
        benchmark::DoNotOptimize(t.text23);
        state.PauseTiming();
        zamena_dielov(v, najdi_diel(v, 1500));
        utriedenie_dielov(v);
        state.ResumeTiming();
    }
    state.counters["parts"] = v.diely.pocet();
}

}  // namespace

BENCHMARK(BM_LegalPartSave)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
