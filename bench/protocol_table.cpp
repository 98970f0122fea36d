// The protocol table of the largest statement (11000 KN rows, 1500 legal
// rows, 3000 parts) of types 1, 2 and 3, every calculation line brought in
// step with its row and filled with both determinations, forty map sheets.

#include "large_statement.h"

#include "platform/messages.h"
#include "platform/runtime.h"
#include "protocol/protocol_lines.h"
#include "protocol/protocol_table.h"

#include <benchmark/benchmark.h>

namespace {

// Answers every message at once: the sample's areas need not balance, and
// the table is built on after each finding.
class TicheSpravy : public MessageService {
public:
    Odpoved ukaz(const Sprava&) override {
        ++pocet;
        return Odpoved::OK;
    }
    int pocet = 0;
};

void vypln(Tabulka<QString>& zoznam) {
    for (int i = 1; i <= zoznam.pocet(); ++i) {
        const QString& l = zoznam[i];
        const QString vymera = vp::pole(l, 9);
        const double v = rt::Val(vymera);
        zoznam[i] = vp::ulozeny_riadok(l.at(0), {vp::pole(l, 1), QStringLiteral("P"), rt::CStr(v - 1), QStringLiteral("G"),
                                                 rt::CStr(v + 1), vymera, QStringLiteral("0"), QString(), vymera,
                                                 QStringLiteral("A%1,B%2").arg(i % 40).arg((i + 1) % 40)});
    }
}

void tabulka(benchmark::State& state) {
    VelkyVykaz velky(static_cast<int16_t>(state.range(0)), false);
    TicheSpravy spravy;
    velky.ctx.sluzby.spravy = &spravy;
    Statement& v = velky.ctx.vykaz;
    for (vp::Zoznam z : {vp::Zoznam::Kn, vp::Zoznam::Diely, vp::Zoznam::Ps}) vp::zosynchronizuj(v, z);
    vypln(v.vp_riadky_kn);
    vypln(v.vp_riadky_diely);
    vypln(v.vp_riadky_ps);
    v.vp_mapove_listy.vymaz();
    for (int i = 0; i < 40; ++i)
        v.vp_mapove_listy.pridaj(vp::riadok_mapoveho_listu(QStringLiteral("Nitra %1-4").arg(i), QStringLiteral("A%1").arg(i),
                                                           QStringLiteral("1.5")));
    vp::TabulkaProtokolu t(velky.ctx);
    for (auto _ : state) {
        if (!t.zostavenie_VP()) {
            state.SkipWithError("build failed");
            break;
        }
        benchmark::DoNotOptimize(t.MSFlexGrid1.Rows());
    }
    state.counters["rows"] = t.MSFlexGrid1.Rows();
    state.counters["messages"] = spravy.pocet;
}

void BM_ProtocolTable(benchmark::State& state) { tabulka(state); }

}  // namespace

BENCHMARK(BM_ProtocolTable)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
