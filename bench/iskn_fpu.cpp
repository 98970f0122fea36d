// Reading an FPU exchange file of a large territory: 32 000 register C
// records (near the file's own line limit), with a few owners and
// territories of origin. The load should feel immediate.

#include "iskn/nacitanie_fpu.h"
#include "platform/cp1250.h"
#include "platform/messages.h"

#include <benchmark/benchmark.h>
#include <functional>

namespace {

// Answers OK to every message without showing it, so reading never stops for a user.
class TichaSluzba : public MessageService {
public:
    Odpoved ukaz(const Sprava&) override { return Odpoved::OK; }
};

// The file is a header line with the territory name, then three groups. Each group is its marker,
// "..POCET n", two ".." lines and "..POLIA", followed by n CRLF-ended records, and the whole text
// is encoded to CP1250 at the end.
QByteArray subor() {
    QString t = QStringLiteral(".ZACIATOK                    Nitra\r\n");
    // Appends one group to t, which is captured by reference, calling zaznam for i = 1..pocet.
    const auto skupina = [&t](const char* znacka, int pocet, const std::function<QString(int)>& zaznam) {
        t += QString::fromLatin1(znacka) + QStringLiteral("\r\n..POCET ") + QString::number(pocet) +
             QStringLiteral("\r\n..\r\n..\r\n..POLIA\r\n");
        for (int i = 1; i <= pocet; ++i) t += zaznam(i) + QStringLiteral("\r\n");
    };
    skupina("..SKUPINA KN-PA", 32000, [](int i) {
        return QStringLiteral("8;%1;x;0;%2;%3;;;;;;;;;%4;0;%5;;102;;1;%6")
            .arg(i % 700 + 1)
            .arg(i % 900 + 1)
            .arg(qint64(i) * 10000)
            .arg(2 + i % 5)
            .arg(i % 13)
            .arg(100 + i % 5000);
    });
    skupina("..SKUPINA KN-VL", 100, [](int i) {
        QStringList p;
        // 29 numeric fields per owner record, i*100 + f, with field 27 replaced by a name and
        // address text.
        for (int f = 0; f < 29; ++f) p << QString::number(i * 100 + f);
        p[27] = QStringLiteral("Vlastník Ján, Hlavná 12, Nitra");
        return p.join(u';');
    });
    // Three territory-of-origin records: the number is appended to "80100" and to "Obec".
    skupina("..SKUPINA KN-PK", 3, [](int i) { return QStringLiteral("80100%1;Obec %1;%1").arg(i); });
    return cp1250::koduj(t);
}

void BM_NacitanieFpu(benchmark::State& state) {
    const QByteArray obsah = subor();
    TichaSluzba spravy;
    for (auto _ : state) {
        IsknData data;
        const VysledokFpu v = citaj_fpu(obsah, QString(), data, spravy);
        // 32001 rows are the 32000 KN-PA records plus the table's header row.
        if (!data.nacitane_pa || data.HFG1.Rows() != 32001) state.SkipWithError("register C not read");
        benchmark::DoNotOptimize(v.nazov_ku);
    }
}
BENCHMARK(BM_NacitanieFpu)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
