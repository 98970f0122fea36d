// The refill of the legal-state grid with its totals at the largest legal
// state (1500 rows) and a full parts table (3000 parts), as the legal-state
// window runs it after every change of a row, and the remaining area of a
// parcel that the entry of the new parcel computes over both tables.

#include "document/routines.h"
#include "entry_legal/legal_rows.h"
#include "platform/grid.h"
#include "support/sample_statement.h"

#include <benchmark/benchmark.h>

namespace {

Statement& vykaz() {
    static Statement v = [] {
        Statement s;
        napln_vzorovy_vykaz(s, 3, {100, 1500, 3000, 0});
        return s;
    }();
    return v;
}

void BM_LegalRefill(benchmark::State& state) {
    Statement& v = vykaz();
    v.ps.aktualny = v.ps.pocet();
    Grid g;
    for (auto _ : state) {
        const SuctyPs s = obnova_tabulky_ps(g, v, QStringLiteral(" 12 34 m2"), 0xFFFF);
        benchmark::DoNotOptimize(s.text23);
    }
    state.counters["rows"] = v.ps.pocet();
    state.counters["parts"] = v.diely.pocet();
}

void BM_RemainingArea(benchmark::State& state) {
    Statement& v = vykaz();
    const PsRiadok& r = v.ps[v.ps.pocet()];
    for (auto _ : state)
        benchmark::DoNotOptimize(odpocitaj_vymeru(v, r.ps_parcela_dot, QStringLiteral("1"), r.ps_vymera_dot, 3));
}

}  // namespace

BENCHMARK(BM_LegalRefill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemainingArea)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
