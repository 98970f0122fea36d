// Compiling the largest statement (type 4: 11000 KN rows, 1500 legal rows,
// 3000 parts, 200 notes, 50 legend lines) as form C and as form E: the whole
// rebuild that the statement window runs after every change: the legal-state
// block with its 1500 records and compiled parcels, then the KN block, its
// totals, notes and legend. With an empty row before every KN record the
// grid passes the 16-bit rows. A second case writes rows as a block does, past the
// 16-bit rows, so the cost of a grid that grows as it is written shows.

#include "large_statement.h"

#include "compilation/compiled_statement.h"
#include "document/routines.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CompileStatement(benchmark::State& state) {
    VelkyVykaz velky(vykaz_typ_netotozny_aj_kn, false);
    velky.ctx.vykaz.nastav_predvolene_strany();
    rozbor_poznamok(velky.ctx);
    const bool tlacivo_e = state.range(0) != 0;
    const bool oddelenie = state.range(1) != 0;
    velky.ctx.nastavenia.nast_oddelenie_kn = oddelenie ? 1 : 0;
    ZostavenyVykaz z;
    for (auto _ : state) {
        obnova_tabulky(velky.ctx, tlacivo_e, z);
        if (!z.dokoncene) {
            state.SkipWithError("the build did not complete");
            return;
        }
        benchmark::DoNotOptimize(z.grid.Rows());
    }
    if (oddelenie && z.grid.Rows() <= 32767) state.SkipWithError("the grid did not pass the 16-bit rows");
    if (z.vykaz_riadok_ps_koniec <= 7) state.SkipWithError("the legal-state block laid out no record");
    state.counters["rows"] = z.grid.Rows();
    state.counters["legal_rows"] = z.vykaz_riadok_ps_ciara;
}

void BM_GrowAsWritten(benchmark::State& state) {
    VelkyVykaz velky(vykaz_typ_netotozny_aj_kn, false);
    const int riadky = static_cast<int>(state.range(0));
    ZostavenyVykaz z;
    for (auto _ : state) {
        obnova_tabulky(velky.ctx, false, z);
        z.grid.setRedraw(false);
        for (int r = 5; r < riadky; ++r) {
            z.napis(r, 0, QStringLiteral("1234"));
            z.napis(r, 2, QStringLiteral("123/45"));
            z.napis(r, 5, QStringLiteral("orná pôda"), kStred);
            z.napis(r, 11, QStringLiteral("123/46"), kStredTucne);
        }
        z.grid.setRedraw(true);
        benchmark::DoNotOptimize(z.grid.Rows());
    }
    state.counters["rows"] = riadky;
}

}  // namespace

BENCHMARK(BM_CompileStatement)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"form_e", "empty_row"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrowAsWritten)->Arg(45000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
