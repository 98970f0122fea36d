// The GOK 2.5 import at its largest: a TXV file of 1000 lines read from disk
// and converted, for each of the three GOK types (3: KN rows only; 2: parts,
// former rows and remaining parcels; 1: parts, legal state and remaining
// legal parcels).

#include "import/gok_txv.h"
#include "platform/files.h"
#include "program/app_context.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRiadkov = gok_txv::kMaxRiadkov;

QString linka(int n, std::initializer_list<std::pair<int, QString>> polia) {
    QStringList f;
    for (int i = 0; i < n; ++i) f << QString();
    for (const auto& [i, t] : polia) f[i] = t;
    return f.join(u';');
}

// Half of the lines in "##PS" (legal rows, every second one with a part),
// the rest in "##KN" in reverse order of their new parcels, 19 notes.
QStringList subor(int typ) {
    QStringList r{QStringLiteral("##TY"), QString::number(typ), QStringLiteral("##PO"), QStringLiteral("Poznámky")};
    for (int i = 1; i <= 19; ++i) r << QStringLiteral("Poznámka číslo %1").arg(i);
    const int ps = (kRiadkov - static_cast<int>(r.size()) - 2) / 2;
    r << QStringLiteral("##PS");
    for (int i = 1; i <= ps; ++i) {
        const QString p = QString::number(i);
        r << linka(28, {{0, i % 3 ? QStringLiteral("KN") : QStringLiteral("PK")}, {1, QStringLiteral("12")},
                        {5, p}, {6, p}, {8, QString::number(i % 2 + 1)}, {15, QStringLiteral("1000")},
                        {16, QStringLiteral("orná p.")}, {17, QStringLiteral("14")},
                        {19, i % 2 ? p : QString()}, {22, QString::number(2000 + i)}, {26, p},
                        {27, QStringLiteral("250.5")}});
    }
    r << QStringLiteral("##KN");
    while (r.size() < kRiadkov) {
        const QString p = QString::number(2000 + kRiadkov - static_cast<int>(r.size()));
        r << linka(41, {{1, QStringLiteral("12")}, {28, p}, {29, QStringLiteral("1")}, {34, QStringLiteral("500")},
                        {35, QStringLiteral("zastav.pl.")}, {36, QStringLiteral("16")}, {37, QStringLiteral("120")}});
    }
    return r;
}

void BM_NacitajAKonvertuj(benchmark::State& state) {
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("GP12.TXV"));
    subory::zapis_riadky(cesta, subor(static_cast<int>(state.range(0))));
    class Ticho : public MessageService {
    public:
        Odpoved ukaz(const Sprava&) override { return Odpoved::OK; }
    } ticho;
    NullDialogService dialogy;
    SettingsStore store(dir.filePath(QStringLiteral("Tarvix.ini")));
    ProgramFolder priecinok(dir.filePath(QStringLiteral("program")));
    FixedDateSource datum{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
    RandomSource nahoda{42};
    NoPauseService pauza;
    AppContext ctx(Services{&ticho, &dialogy, &store, &priecinok, &datum, &nahoda, &pauza});
    for (auto _ : state) {
        const gok_txv::CitanieTxv c = gok_txv::citaj_txv(cesta);
        gok_txv::Konverzia k{ctx, c.riadky, 1, QString(), {}, {}};
        gok_txv::konverzia(k);
        benchmark::DoNotOptimize(ctx.vykaz.kn.pocet());
    }
    state.counters["kn"] = ctx.vykaz.kn.pocet();
    state.counters["ps"] = ctx.vykaz.ps.pocet();
    state.counters["parts"] = ctx.vykaz.diely.pocet();
}
BENCHMARK(BM_NacitajAKonvertuj)->Arg(3)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
