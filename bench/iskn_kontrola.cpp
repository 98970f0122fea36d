// The checks of the statement's former state against a large territory: 11000
// KN rows against a register C of 100000 parcels, and 1500 legal-state rows
// of an ownership sheet "E" against a register E of 100000 parcels. Every
// tenth statement parcel is missing from the register and every seventh has
// another area, so the list fills as in a real check. Without corrections
// the checks ask nothing.

#include "iskn/kontrola_vykazu.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "program/app_context.h"
#include "support/iskn_zaznamy.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace iskn_test;

// Counts the messages instead of writing them out.
class TichaSprava : public MessageService {
public:
    Odpoved ukaz(const Sprava&) override {
        ++pocet;
        return Odpoved::OK;
    }
    int pocet = 0;
};

struct Uzemie {
    static constexpr int kParciel = 100000;
    Uzemie()
        : sluzby(dir.filePath(QStringLiteral("program")), dir.filePath(QStringLiteral("Tarvix.ini"))),
          ctx(sluzby.sluzby()) {
        ctx.sluzby.spravy = &spravy;
        // Parcels s/p of stems 1 to 50000 with sub-numbers 0 and 1, in
        // scrambled order; register C and register E alike.
        std::vector<Zaznam> c;
        std::vector<Zaznam> e;
        c.reserve(kParciel);
        e.reserve(kParciel);
        for (int z = 0; z < kParciel; ++z) {
            const int i = static_cast<int>(static_cast<int64_t>(z) * 7919 % kParciel);
            const QString kod = QString::number((static_cast<int64_t>(i / 2 + 1) * 1000 + i % 2) * 10);
            c.push_back(parcela_c({{0, kod}}));
            e.push_back(parcela_e({{0, kod}}));
        }
        napln(data.HFG1, 16, c);
        napln(data.HFG2, 17, e);
        data.nacitane_pa = data.nacitane_ep = true;

        Statement& v = ctx.vykaz;
        v.kn.vymaz();
        for (int r = 0; r < 11000; ++r) {
            KnRiadok k;
            const int kmen = r % 10 == 9 ? 60000 + r : r * 4 + 1;
            k.kn_parcela_dot = QStringLiteral("%1/%2").arg(kmen).arg(r % 2);
            k.kn_vymera_dot = r % 7 == 0 ? QStringLiteral("499") : QStringLiteral("500");
            k.kn_lv = QStringLiteral("4");
            k.kn_druh_dot = QStringLiteral("orná pôda");
            v.kn.pridaj(k);
        }
        v.ps.vymaz();
        for (int r = 0; r < 1500; ++r) {
            PsRiadok p;
            p.ps_typ = ps_typ_lv_e;
            const int kmen = r % 10 == 9 ? 60000 + r : r * 30 + 1;
            p.ps_parcela_dot = QString::number(kmen);
            p.ps_vymera_dot = r % 7 == 0 ? QStringLiteral("499") : QStringLiteral("500");
            p.ps_vlozka_lv = QStringLiteral("4");
            p.ps_druh_dot = QStringLiteral("orná pôda");
            v.ps.pridaj(p);
        }
    }
    QTemporaryDir dir;
    HeadlessServices sluzby;
    TichaSprava spravy;
    AppContext ctx;
    IsknData data;
};

Uzemie& uzemie() {
    static Uzemie u;
    return u;
}

void BM_KontrolaRegistraC(benchmark::State& state) {
    Uzemie& u = uzemie();
    ZoznamNesuladov zoznam;
    for (auto _ : state) {
        if (!kontrola_registra_c(u.ctx, u.data, false, zoznam)) state.SkipWithError("the check did not run");
        benchmark::DoNotOptimize(zoznam.riadok());
    }
    state.counters["riadkov"] = zoznam.riadok();
}
BENCHMARK(BM_KontrolaRegistraC)->Unit(benchmark::kMillisecond);

void BM_KontrolaRegistraE(benchmark::State& state) {
    Uzemie& u = uzemie();
    ZoznamNesuladov zoznam;
    for (auto _ : state) {
        if (!kontrola_registra_e(u.ctx, u.data, false, zoznam)) state.SkipWithError("the check did not run");
        benchmark::DoNotOptimize(zoznam.riadok());
    }
    state.counters["riadkov"] = zoznam.riadok();
}
BENCHMARK(BM_KontrolaRegistraE)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
