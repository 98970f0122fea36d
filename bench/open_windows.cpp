// Opening the statement window (Form06), the KN entry windows (Form04 for a
// statement without parts, Form22 with them) and the legal-state window
// (Form14) on the largest statement, from the main window to the first paint
// of the window's grid. The time is the processor time of the opening alone
// (the main window before it and the unloading after it are left out); for
// instruction counts run it under
//   valgrind --tool=callgrind --toggle-collect='*otvor_po_prve_vykreslenie*'
// so that only the opening is counted.
// The program's application object on the offscreen platform, whose screen is
// 1366 by 768 pixels, as in the window tests.

#include "large_statement.h"

#include "compilation/windows/form06.h"
#include "entry_kn/windows/form04.h"
#include "entry_kn/windows/form22.h"
#include "entry_legal/windows/form14.h"
#include "platform/ui/aplikacia.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_view.h"
#include "shell/windows/form01.h"
#if __has_include("tarvix_data_dir.h")
#include "tarvix_data_dir.h"
#endif

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <benchmark/benchmark.h>
#include <ctime>

namespace {

double procesorovy_cas() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Notes the first paint of a widget.
class Vykreslenie : public QObject {
public:
    QObject* sledovany = nullptr;
    bool nastalo = false;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == sledovany && e->type() == QEvent::Paint) nastalo = true;
        return false;
    }
};

// The grid of the window that has the most rows: the statement, KN or
// legal-state grid.
GridView* hlavna_mriezka(QWidget& okno) {
    GridView* g = nullptr;
    for (GridView* v : okno.findChildren<GridView*>())
        if (v->grid() && (!g || v->grid()->Rows() > g->grid()->Rows())) g = v;
    return g;
}

enum class Okno { Form06 = 6, Form04 = 4, Form22 = 22, Form14 = 14 };

// Opens the window as the main window's button does (the legal-state window
// as the KN window's hand-over shows it) and runs the events until its grid
// is painted. Kept out of line, so callgrind can count it alone.
[[gnu::noinline]] QWidget* otvor_po_prve_vykreslenie(FormRegistry& forms, Form01& hlavne, Okno okno) {
    QWidget* w = nullptr;
    switch (okno) {
    case Okno::Form06: hlavne.Command4_Click(); w = forms.find<Form06>(); break;
    case Okno::Form04:
    case Okno::Form22:
        hlavne.Command3_Click();
        w = okno == Okno::Form04 ? static_cast<QWidget*>(forms.find<Form04>()) : forms.find<Form22>();
        break;
    case Okno::Form14: {
        hlavne.Hide();
        Form14& f = forms.get<Form14>();
        f.Show();
        w = &f;
        break;
    }
    }
    if (!w) return nullptr;
    GridView* g = hlavna_mriezka(*w);
    if (!g) return nullptr;
    Vykreslenie v;
    v.sledovany = g->viewport();
    QCoreApplication::instance()->installEventFilter(&v);
    QElapsedTimer casovac;
    casovac.start();
    while (!v.nastalo && casovac.elapsed() < 60000) QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&v);
    return v.nastalo ? w : nullptr;
}

void BM_OpenWindow(benchmark::State& state) {
    const auto okno = static_cast<Okno>(state.range(0));
    // Form04 serves the statements without parts (type 3), the others are
    // shown for a statement with parts and a legal state (type 4).
    VelkyVykaz velky(okno == Okno::Form04 ? 3 : 4, false);
    velky.sluzby.sluzby().priecinok->dopln_z(QStringLiteral(TARVIX_DATA_DIR));
    AppContext& ctx = velky.ctx;
    ctx.program.obrazovka_sirka = 1366;
    ctx.program.obrazovka_vyska = 768;
    int riadkov = 0;
    for (auto _ : state) {
        FormRegistry forms(ctx);
        Form01& hlavne = forms.get<Form01>();
        hlavne.Show();
        QCoreApplication::processEvents();
        const double od = procesorovy_cas();
        QWidget* w = otvor_po_prve_vykreslenie(forms, hlavne, okno);
        state.SetIterationTime(procesorovy_cas() - od);
        if (!w) {
            state.SkipWithError("the window was not painted");
            break;
        }
        riadkov = hlavna_mriezka(*w)->grid()->Rows();
        forms.unload_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["rows"] = riadkov;
}

}  // namespace

BENCHMARK(BM_OpenWindow)
    ->ArgName("form")
    ->Arg(6)
    ->Arg(4)
    ->Arg(22)
    ->Arg(14)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QByteArray platforma = qgetenv("QT_QPA_PLATFORM");
    if (platforma.isEmpty() || platforma == "offscreen")
        platforma = QByteArrayLiteral("offscreen:configfile=" TARVIX_DATA_DIR "/../tests/fixtures/obrazovka_1366x768.json");
    qputenv("QT_QPA_PLATFORM", platforma);
    Aplikacia app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
