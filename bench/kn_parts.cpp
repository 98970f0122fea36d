// The KN parts at their largest: sorting 3000 parts that stand in reverse
// order, and the check of the KN state with parts over 11000 KN rows and
// 3000 parts, as the check window builds it when it opens.

#include "entry_kn/kn_check.h"
#include "entry_kn/kn_parts.h"
#include "platform/messages.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kDielov = 3000;
constexpr int kRiadkov = 11000;

void diely_odzadu(Statement& v) {
    v.diely.vymaz();
    for (int i = kDielov; i >= 1; --i)
        v.diely.pridaj(DielRiadok{QString::number(i), QString::number(i % kRiadkov + 1), QString::number(i % 700 + 1),
                                  QString::number(i % 50 + 1), 3, 2});
}

void BM_UtriedenieDielov(benchmark::State& state) {
    Statement v;
    for (auto _ : state) {
        state.PauseTiming();
        diely_odzadu(v);
        state.ResumeTiming();
        utriedenie_dielov(v);
        benchmark::DoNotOptimize(v.diely[1].diel_cislo);
    }
    state.counters["parts"] = kDielov;
}

void BM_KontrolaKn(benchmark::State& state) {
    Statement v;
    v.vykaz_typ = static_cast<int16_t>(state.range(0));
    v.kn.nastav_pocet(kRiadkov);
    for (int i = 1; i <= kRiadkov; ++i) {
        KnRiadok& k = v.kn[i];
        k.kn_parcela_dot = QString::number(i);
        k.kn_vymera_dot = QString::number(100 + i % 900);
        k.kn_parcela_nov = QString::number(i % 700 + 1);
        k.kn_vymera_nov = QString::number(100 + i % 850);
    }
    diely_odzadu(v);
    utriedenie_dielov(v);
    LoggingMessageService spravy;
    size_t chyby = 0;
    for (auto _ : state) {
        const KontrolaKn k = kontrola_kn(v, spravy);
        chyby = static_cast<size_t>(k.chyby.size());
        benchmark::DoNotOptimize(k.zostava.data());
    }
    state.counters["errors"] = static_cast<double>(chyby);
}

}  // namespace

BENCHMARK(BM_UtriedenieDielov)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KontrolaKn)->Arg(2)->Arg(5)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
