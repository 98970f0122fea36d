// The CSV import's take-overs at their largest: the former state of 500
// lines (500 KN rows and the full 1500 legal rows) and the parts of 3000
// lines, into an empty statement of type 3.
#include "import/csv_import.h"
#include "platform/services.h"
#include "program/app_context.h"

#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Temporary directory, headless services rooted in it, a context and the two input line lists; dir
// is declared first so it exists before sluzby takes paths from it, and ctx is built from sluzby,
// which comes before it.
struct Import {
    Import() : sluzby(dir.filePath(QStringLiteral("program")), dir.filePath(QStringLiteral("Tarvix.ini"))),
               ctx(sluzby.sluzby()) {
        // Indexed by i % 5, so the five codes repeat in turn over the 500 lines.
        static const char* const kody[] = {"2", "3", "7", "13", "14"};
        for (int i = 1; i <= 500; ++i)
            stav << QStringLiteral("%1/%2;%3;%4;%5").arg(100 + i).arg(i % 7).arg(200 + i).arg(kody[i % 5]).arg(i % 90);
        for (int i = 1; i <= 3000; ++i)
            diely << QStringLiteral("%1;%2;%2/%3;%4").arg(i).arg(100 + i / 4).arg(i % 4 + 1).arg(QLocale().toString(i * 1.25));
    }
    // Run before every round so that each take-over starts from an empty statement of type 3, not
    // from the rows of the last round.
    void vymaz() {
        ctx.vykaz.vymaz_vykaz();
        ctx.vykaz.vykaz_typ = 3;
    }
    QTemporaryDir dir;
    HeadlessServices sluzby;
    AppContext ctx;
    QStringList stav, diely;
};

void BM_CsvFormerState500(benchmark::State& state) {
    Import im;
    for (auto _ : state) {
        im.vymaz();
        prevezmi_doterajsi_stav(im.ctx, nullptr, im.stav, QStringLiteral(";"), {"1", "2", "3", "4"});
        benchmark::DoNotOptimize(im.ctx.vykaz.ps.pocet());
    }
    // Checked once, after the last round: 500 lines must have produced 1500 legal rows.
    if (im.ctx.vykaz.ps.pocet() != 1500) state.SkipWithError("not 1500 legal rows");
}
BENCHMARK(BM_CsvFormerState500)->Unit(benchmark::kMillisecond);

void BM_CsvParts3000(benchmark::State& state) {
    Import im;
    for (auto _ : state) {
        im.vymaz();
        prevezmi_diely(im.ctx, nullptr, im.diely, QStringLiteral(";"), {"1", "2", "3", "4"});
        benchmark::DoNotOptimize(im.ctx.vykaz.diely.pocet());
    }
    // As above, but for the parts: every one of the 3000 lines must become a part.
    if (im.ctx.vykaz.diely.pocet() != 3000) state.SkipWithError("not 3000 parts");
}
BENCHMARK(BM_CsvParts3000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
