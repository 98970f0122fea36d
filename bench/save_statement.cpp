// Saving the largest statement of every type (11000 KN rows, 1500 legal rows,
// 3000 parts, 200 notes, full common tail), plain and scrambled, by a quick
// save over the statement's own file.
#include "large_statement.h"

#include "document/progress.h"
#include "document/save_statement.h"

#include <benchmark/benchmark.h>

static void BM_SaveStatement(benchmark::State& state) {
    const auto typ = static_cast<int16_t>(state.range(0));
    const bool sifrovany = state.range(1) != 0;
    VelkyVykaz velky(typ, sifrovany);
    AppContext& ctx = velky.ctx;
    ctx.vykaz.vykaz_cesta = velky.cesta(QStringLiteral("VELKY.ZQ"));
    ctx.vykaz.vykaz_subor = QStringLiteral("VELKY.ZQ");
    ctx.vykaz.vykaz_adresar = velky.dir.path() + u'/';
    QString zobrazena = ctx.vykaz.vykaz_cesta;
    int s_dialogom = 0;
    Priebeh priebeh;
    for (auto _ : state) {
        ctx.vykaz.vykaz_zmeneny = true;
        if (uloz_subor(ctx, priebeh, s_dialogom, zobrazena) != VysledokUlozenia::Ulozeny) {
            state.SkipWithError("save failed");
            break;
        }
    }
    state.SetLabel(QStringLiteral("type %1%2").arg(typ).arg(sifrovany ? " scrambled" : "").toStdString());
}
BENCHMARK(BM_SaveStatement)
    ->ArgsProduct({{1, 2, 3, 4, 5, 6, 7}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
