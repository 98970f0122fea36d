// Drawing every page of the largest compiled statement (type 4: 11000 KN
// rows, 1500 legal rows, 3000 parts, 200 notes, compiled as form C with the
// default pages of 50 rows, argument 0, or as form E with 35 rows a page and
// 18 columns, argument 1) as the preview and a print job draw them: on the
// preview's picture, cleared for each page, and into one PDF document of all
// pages at 600 dots per inch. The counter "per_page" is the time of one page.

#include "large_statement.h"
#include "statement_for_print.h"

#include "compilation/compiled_statement.h"
#include "document/routines.h"
#include "printing/form_c_page.h"
#include "printing/form_e_page.h"
#include "printing/preview.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

struct Zostava {
    explicit Zostava(bool tlacivo_e) : velky(vykaz_typ_netotozny_aj_kn, false), e(tlacivo_e) {
        zostav_na_tlac(velky.ctx, e, z);
        p.zostava = zostava_na_tlac(z);
        s.pocet_stran = static_cast<int16_t>(z.strana_pocet_tlac);
    }
    int stran() const { return z.strana_pocet_tlac; }
    // The device x of form E's left edge: the preview's, or a printer's
    // left offset.
    bool strana(int c, int posun_x) {
        riadky_strany(velky.ctx, s, p.zostava, c);
        s.aktualna_strana = static_cast<int16_t>(c);
        if (!e) return tlac_C_LV_tlacivo(velky.ctx, s, p);
        s.posun_x = static_cast<int16_t>(posun_x);
        return tlac_E_LV_tlacivo(velky.ctx, s, p);
    }

    VelkyVykaz velky;
    ZostavenyVykaz z;
    PodkladyTlace p;
    StavStrany s;
    bool e;
};

void za_stranu(benchmark::State& state, int stran) {
    state.counters["pages"] = stran;
    state.counters["per_page"] =
        benchmark::Counter(stran, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PagesOnThePreviewPicture(benchmark::State& state) {
    Zostava zostava(state.range(0) == 1);
    const QSize tw = rozmer_obrazka(zostava.velky.ctx);
    ImageDc dc(QSize(tw.width() / kTwipsNaBod, tw.height() / kTwipsNaBod), 1440 / kTwipsNaBod);
    AppContext& ctx = zostava.velky.ctx;
    ctx.tlac.tlac_hdc = &dc;
    ctx.tlac.tlac_mierka = kMierkaNahladu;
    for (auto _ : state) {
        for (int c = 1; c <= zostava.stran(); ++c) {
            dc.vymaz();
            dc.SetBkMode(OPAQUE);
            if (!zostava.strana(c, kPosunXNahladu)) {
                state.SkipWithError("a page failed");
                return;
            }
        }
        benchmark::DoNotOptimize(dc.obrazok().constBits());
    }
    za_stranu(state, zostava.stran());
}

void BM_PagesIntoOnePdf(benchmark::State& state) {
    Zostava zostava(state.range(0) == 1);
    const QString subor = zostava.velky.cesta(QStringLiteral("vykaz.pdf"));
    PdfDc dc(geometria_papiera(QSizeF(210, 297), 600, 100, zostava.e), subor);
    AppContext& ctx = zostava.velky.ctx;
    ctx.tlac.tlac_hdc = &dc;
    ctx.tlac.tlac_mierka = 600 / 300.0;
    for (auto _ : state) {
        if (dc.StartDoc(QStringLiteral("Tarvix")) <= 0) {
            state.SkipWithError("the document did not start");
            return;
        }
        for (int c = 1; c <= zostava.stran(); ++c) {
            dc.StartPage();
            if (!zostava.strana(c, 100)) {
                state.SkipWithError("a page failed");
                dc.AbortDoc();
                return;
            }
            dc.EndPage();
        }
        dc.EndDoc();
    }
    za_stranu(state, zostava.stran());
}

}  // namespace

BENCHMARK(BM_PagesOnThePreviewPicture)->ArgName("form_e")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagesIntoOnePdf)->ArgName("form_e")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Text is drawn through Qt's fonts, which need a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
