// Compiling a statement as form C and as form E: the whole rebuild that the
// statement window runs after every change (the legal-state block with its
// records and compiled parcels for types 3 and 4, then the KN block, its
// totals, notes and legend). The largest statements (11000 KN rows, 1500
// legal rows, 3000 parts, 200 notes, 50 legend lines) of types 3 and 4, and
// the same statements of types 1 and 4 with 1000 KN rows (legal rows, parts
// and notes in proportion), so that the growth with the rows shows. With an
// empty row before every KN record the largest grid passes the 16-bit rows.
// A last case writes rows as a block does, past the 16-bit rows, so the cost
// of a grid that grows as it is written shows.

#include "large_statement.h"

#include "compilation/compiled_statement.h"
#include "document/routines.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int kNajvacsi = 11000;

// The statement of `kn` KN rows: the largest one, or the largest one scaled
// down to its KN rows.
VelkostVykazu velkost(int kn) {
    VelkostVykazu v;
    if (kn == kNajvacsi) return v;
    v.ps = v.ps * kn / kNajvacsi;
    v.diely = v.diely * kn / kNajvacsi;
    v.poznamky = std::max(1, v.poznamky * kn / kNajvacsi);
    v.kn = kn;
    return v;
}

// Arguments: statement type, KN rows, form E, an empty row before every KN
// record.
void BM_CompileStatement(benchmark::State& state) {
    const auto typ = static_cast<int16_t>(state.range(0));
    const int kn = static_cast<int>(state.range(1));
    const bool tlacivo_e = state.range(2) != 0;
    const bool oddelenie = state.range(3) != 0;
    VelkyVykaz velky(typ, false, velkost(kn));
    velky.ctx.vykaz.nastav_predvolene_strany();
    rozbor_poznamok(velky.ctx);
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
    if (oddelenie && kn == kNajvacsi && z.grid.Rows() <= 32767)
        state.SkipWithError("the grid did not pass the 16-bit rows");
    const bool pravny = typ == vykaz_typ_netotozny_dielovat || typ == vykaz_typ_netotozny_aj_kn;
    if (pravny && z.vykaz_riadok_ps_koniec <= 7) state.SkipWithError("the legal-state block laid out no record");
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

// On both forms: the largest statements of types 3 and 4, the 1000-row and
// the largest statements of type 1, the 1000-row statement of type 4; then
// the largest of type 4 with an empty row before every KN record.
BENCHMARK(BM_CompileStatement)
    ->ArgsProduct({{vykaz_typ_netotozny_dielovat, vykaz_typ_netotozny_aj_kn}, {kNajvacsi}, {0, 1}, {0}})
    ->ArgsProduct({{vykaz_typ_totozny_nedielovat}, {1000, kNajvacsi}, {0, 1}, {0}})
    ->ArgsProduct({{vykaz_typ_netotozny_aj_kn}, {1000}, {0, 1}, {0}})
    ->Args({vykaz_typ_netotozny_aj_kn, kNajvacsi, 0, 1})
    ->Args({vykaz_typ_netotozny_aj_kn, kNajvacsi, 1, 1})
    ->ArgNames({"type", "kn_rows", "form_e", "empty_row"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrowAsWritten)->Arg(45000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
