// Showing one ownership sheet of the large territory (iskn_uzemie.h): the
// owners, the parcels of registers C and E, buildings, flats, legal relations
// and statistics of an LV of about twenty parcels. The first sheet after the
// load sorts the tables by LV; later sheets find them sorted. Either should
// show without a visible pause.

#include "iskn/iskn_pohlad.h"
#include "iskn/nacitanie_dbf.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "program/app_context.h"
#include "iskn_uzemie.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace iskn_bench;

struct Uzemie {
    Uzemie()
        : sluzby(dir.filePath(QStringLiteral("program")), dir.filePath(QStringLiteral("Tarvix.ini"))),
          ctx(sluzby.sluzby()) {
        zapis_uzemie(dir);
    }
    bool nacitaj(IsknData& data) {
        LoggingMessageService spravy;
        return Nacitaj_dbf(dir.path(), kKu, data, spravy).zaverecne_kroky && data.nacitane_pv;
    }
    QTemporaryDir dir;
    HeadlessServices sluzby;
    AppContext ctx;
};

Uzemie& uzemie() {
    static Uzemie u;
    return u;
}

void ukaz(IsknPohlad& p, int lv) {
    p.aktivna_tabulka = 3;
    p.vybrany_lv = lv;
    p.List_vlastnictva();
}

void BM_PrvyListPoNacitani(benchmark::State& state) {
    Uzemie& u = uzemie();
    // The territory of the last round is freed outside the time measured.
    std::unique_ptr<IsknData> data;
    std::unique_ptr<IsknPohlad> p;
    for (auto _ : state) {
        state.PauseTiming();
        p.reset();
        data = std::make_unique<IsknData>();
        if (!u.nacitaj(*data)) {
            state.SkipWithError("the territory did not load");
            return;
        }
        p = std::make_unique<IsknPohlad>(u.ctx, *data);
        p->nastav();
        state.ResumeTiming();
        ukaz(*p, 1000);
        benchmark::DoNotOptimize(p->pocet_parciel_c);
    }
}

void BM_DalsiList(benchmark::State& state) {
    Uzemie& u = uzemie();
    IsknData data;
    if (!u.nacitaj(data)) {
        state.SkipWithError("the territory did not load");
        return;
    }
    IsknPohlad p(u.ctx, data);
    p.nastav();
    ukaz(p, 999);
    int lv = 1000;
    for (auto _ : state) {
        ukaz(p, lv);
        lv = lv == 1000 ? 1001 : 1000;
        benchmark::DoNotOptimize(p.pocet_parciel_c);
    }
    state.counters["parcels"] = p.pocet_parciel_c;
}

}  // namespace

BENCHMARK(BM_PrvyListPoNacitani)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DalsiList)->Unit(benchmark::kMillisecond)->Iterations(10);

BENCHMARK_MAIN();
