// The print phase and the preview's paging of a type-4 statement of 1000 KN
// rows, 136 legal rows, 273 parts and 18 notes compiled as form C (58 pages
// of 50 rows): every page printed by one job on the PDF printer (600 dots
// per inch), and the preview turned on by 20 pages (each shown on its
// picture, placed as the job places it). The floor is the same drawing
// without the program's drawing routines: the calls the job made, listed
// once, replayed on a PDF file with a plain QPainter and the fonts made once.
//
// For instruction counts run one iteration of each benchmark on its own
// under callgrind, collecting only the measured work (one job, one floor
// run; the warm-up run before each is not collected):
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*merane*'
//     bench_print_job --benchmark_filter='^BM_PrintPhase$' --benchmark_min_time=0
// and the same with '^BM_PrintFloor$'. On a Release build one job took
// 1.52 G instructions and one floor run 0.81 G: the job is 1.89x the floor.

#include "large_statement.h"
#include "statement_for_print.h"

#include "compilation/compiled_statement.h"
#include "document/routines.h"
#include "platform/print_fonts.h"
#include "platform/printers.h"
#include "printing/form_c_page.h"
#include "printing/preview.h"
#include "printing/print_jobs.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>

#include <map>

namespace {

constexpr VelkostVykazu kVelkost{1000, 136, 273, 18};
constexpr int kListovanie = 20;

// The statement compiled as form C, ready for the preview and the jobs.
struct Zostava {
    Zostava() : velky(vykaz_typ_netotozny_aj_kn, false, kVelkost) {
        AppContext& ctx = velky.ctx;
        zostav_na_tlac(ctx, false, z);
        n.podklady.zostava = zostava_na_tlac(z);
        n.stav.pocet_stran = static_cast<int16_t>(z.strana_pocet_tlac);
        subor = velky.cesta(QStringLiteral("uloha.pdf"));
        ctx.tlac.zvolena = std::make_shared<PdfTlaciaren>([this](const QString&) { return subor; });
    }
    int stran() const { return z.strana_pocet_tlac; }

    VelkyVykaz velky;
    ZostavenyVykaz z;
    Nahlad n;
    QString subor;
};

// Kept out of line: the work callgrind collects.
[[gnu::noinline]] void merane_vytlac(Zostava& zostava) { tlac_vsetky_strany(zostava.velky.ctx, zostava.n); }

[[gnu::noinline]] void merane_listuj(Zostava& zostava, ImageDc& obrazok) {
    for (int i = 0; i < kListovanie; ++i) {
        obrazok.vymaz();
        listuj(zostava.velky.ctx, zostava.n, obrazok, 4);
    }
}

void BM_PrintPhase(benchmark::State& state) {
    Zostava zostava;
    // Fonts and glyphs the first job would load.
    tlac_vsetky_strany(zostava.velky.ctx, zostava.n);
    for (auto _ : state) merane_vytlac(zostava);
    state.counters["pages"] = zostava.stran();
}

void BM_PreviewPaging(benchmark::State& state) {
    Zostava zostava;
    AppContext& ctx = zostava.velky.ctx;
    const QSize tw = rozmer_obrazka(ctx);
    ImageDc obrazok(QSize(tw.width() / kTwipsNaBod, tw.height() / kTwipsNaBod), 1440 / kTwipsNaBod);
    aktivuj_nahlad(ctx, zostava.n, obrazok);
    for (auto _ : state) {
        state.PauseTiming();
        zostava.n.stav.aktualna_strana = 1;
        state.ResumeTiming();
        merane_listuj(zostava, obrazok);
    }
    benchmark::DoNotOptimize(obrazok.obrazok().constBits());
    state.counters["pages"] = kListovanie;
}

// ---- the floor ----

struct Pero {
    QPen pero;
};

// One listed call made ready to paint.
struct Krok {
    enum Druh { Ciara, Text, Obdlznik, Elipsa } druh = Ciara;
    QPoint a, b;
    int pismo = 0;
    int zarovnanie = 0;
    bool nepriehladne = false;
    QPen pero;
    QBrush stetec;
    QColor farba_textu, farba_pozadia;
    QString text;
};

struct Pismo {
    QFont font;
    QFontMetricsF metriky;
    int uhol = 0;
};

struct Strana {
    QTransform umiestnenie;
    std::vector<Krok> kroky;
};

QColor bgr(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The job's drawing: every page drawn on a PDF device of the job's printer
// that lists its calls, and the calls made ready to paint.
struct Podlaha {
    explicit Podlaha(Zostava& zostava) {
        AppContext& ctx = zostava.velky.ctx;
        NastavenieTlace nastavenie = nastavenie_ulohy(ctx);
        g = geometria_papiera(rozmer_papiera(nastavenie.papier), PdfTlaciaren::kDpi, PdfTlaciaren::kOkraj, false);
        PdfDc dc(g, zostava.velky.cesta(QStringLiteral("zoznam.pdf")));
        dc.zapni_zaznam();
        ctx.tlac.tlac_hdc = &dc;
        ctx.tlac.tlac_mierka = PdfTlaciaren::kDpi / 300.0;
        QImage vzor(1, 1, QImage::Format_RGB32);
        vzor.setDotsPerMeterX(static_cast<int>(std::lround(g.dpi_x / 0.0254)));
        vzor.setDotsPerMeterY(static_cast<int>(std::lround(g.dpi_y / 0.0254)));
        std::map<QString, int> mena_pisiem;
        dc.StartDoc(QStringLiteral("Tarvix"));
        StavStrany& s = zostava.n.stav;
        // The device's state carries over from page to page.
        QPen pero(Qt::black);
        QBrush stetec(Qt::white);
        QColor text = Qt::black, pozadie = Qt::white;
        int pismo = 0, zarovnanie = 0;
        bool nepriehladne = true;
        QPoint poloha;
        for (int c = 1; c <= zostava.stran(); ++c) {
            dc.vymaz_zaznam();
            dc.StartPage();
            dc.sleduj_hranice();
            s.aktualna_strana = static_cast<int16_t>(c);
            riadky_strany(ctx, s, zostava.n.podklady.zostava, c);
            tlac_C_LV_tlacivo(ctx, s, zostava.n.podklady);
            Strana strana;
            strana.umiestnenie = umiestnenie_kresby(dc.hranice(), g).transformacia();
            for (const Volanie& v : dc.zaznam()) {
                const auto& n = v.cisla;
                if (v.meno == QLatin1String("SelectObject font")) {
                    const QString kluc = v.popis();
                    auto it = mena_pisiem.find(kluc);
                    if (it == mena_pisiem.end()) {
                        LogFont lf;
                        lf.lfHeight = n[0];
                        lf.lfWidth = n[1];
                        lf.lfWeight = n[2];
                        lf.lfEscapement = n[3];
                        lf.lfFaceName = v.text;
                        const QFont f = qt_font(lf, &vzor);
                        pisma.push_back(Pismo{f, QFontMetricsF(f, &vzor), n[3]});
                        it = mena_pisiem.emplace(kluc, static_cast<int>(pisma.size()) - 1).first;
                    }
                    pismo = it->second;
                } else if (v.meno == QLatin1String("SelectObject pen")) {
                    if (n[0] == PS_NULL) {
                        pero = QPen(Qt::NoPen);
                    } else {
                        pero = QPen(bgr(n[2]));
                        pero.setWidth(std::max(1, n[1]));
                        pero.setStyle(n[0] == PS_DOT ? Qt::DotLine : n[0] == PS_DASH ? Qt::DashLine : Qt::SolidLine);
                        pero.setCapStyle(n[1] > 1 ? Qt::RoundCap : Qt::FlatCap);
                        pero.setJoinStyle(Qt::RoundJoin);
                    }
                } else if (v.meno == QLatin1String("SelectObject brush")) {
                    stetec = n[0] == 1 ? QBrush(Qt::NoBrush) : QBrush(bgr(n[1]));
                } else if (v.meno == QLatin1String("SetTextAlign")) {
                    zarovnanie = n[0];
                } else if (v.meno == QLatin1String("SetBkMode")) {
                    nepriehladne = n[0] == OPAQUE;
                } else if (v.meno == QLatin1String("SetTextColor")) {
                    text = bgr(n[0]);
                } else if (v.meno == QLatin1String("SetBkColor")) {
                    pozadie = bgr(n[0]);
                } else if (v.meno == QLatin1String("MoveToEx")) {
                    poloha = QPoint(n[0], n[1]);
                } else if (v.meno == QLatin1String("LineTo")) {
                    Krok k;
                    k.a = poloha;
                    k.b = poloha = QPoint(n[0], n[1]);
                    k.pero = pero;
                    strana.kroky.push_back(k);
                } else if (v.meno == QLatin1String("TextOut")) {
                    // Blanks without a background paint nothing.
                    if (!nepriehladne && v.text.trimmed().isEmpty()) continue;
                    Krok k;
                    k.druh = Krok::Text;
                    k.a = QPoint(n[0], n[1]);
                    k.pismo = pismo;
                    k.zarovnanie = zarovnanie;
                    k.nepriehladne = nepriehladne;
                    k.farba_textu = text;
                    k.farba_pozadia = pozadie;
                    k.text = v.text;
                    strana.kroky.push_back(k);
                } else if (v.meno == QLatin1String("Rectangle") || v.meno == QLatin1String("Ellipse")) {
                    Krok k;
                    k.druh = v.meno == QLatin1String("Rectangle") ? Krok::Obdlznik : Krok::Elipsa;
                    k.a = QPoint(n[0], n[1]);
                    k.b = QPoint(n[2], n[3]);
                    k.pero = pero;
                    k.stetec = stetec;
                    strana.kroky.push_back(k);
                }
            }
            strany.push_back(std::move(strana));
            dc.EndPage();
        }
        dc.EndDoc();
        ctx.tlac.tlac_hdc = nullptr;
    }

    void kresli(const QString& subor) const {
        QPdfWriter w(subor);
        w.setResolution(g.dpi_x);
        const double k = 72.0 / g.dpi_x;
        const QMarginsF okraje(g.posun.x() * k, g.posun.y() * k, g.posun.x() * k, g.posun.y() * k);
        w.setPageLayout(QPageLayout(QPageSize(QSizeF(g.papier.width() * k, g.papier.height() * k), QPageSize::Point,
                                              QString(), QPageSize::ExactMatch),
                                    QPageLayout::Portrait, okraje, QPageLayout::Point, QMarginsF()));
        QPainter p(&w);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        bool prva = true;
        for (const Strana& s : strany) {
            if (!prva) w.newPage();
            prva = false;
            p.setWorldTransform(s.umiestnenie);
            for (const Krok& c : s.kroky) {
                switch (c.druh) {
                case Krok::Ciara:
                    p.setPen(c.pero);
                    p.drawLine(c.a, c.b);
                    break;
                case Krok::Obdlznik:
                case Krok::Elipsa: {
                    p.setPen(c.pero);
                    p.setBrush(c.stetec);
                    const QRect r(c.a, c.b - QPoint(2, 2));
                    if (c.druh == Krok::Obdlznik) p.drawRect(r);
                    else p.drawEllipse(r);
                    break;
                }
                case Krok::Text: {
                    const Pismo& f = pisma[static_cast<size_t>(c.pismo)];
                    double y0 = f.metriky.ascent();
                    if ((c.zarovnanie & TA_BASELINE) == TA_BASELINE) y0 = 0;
                    else if (c.zarovnanie & TA_BOTTOM) y0 = -f.metriky.descent();
                    double x0 = 0;
                    const int h = c.zarovnanie & 6;
                    if (h == TA_CENTER || h == TA_RIGHT || c.nepriehladne) {
                        const double w = f.metriky.horizontalAdvance(c.text);
                        x0 = h == TA_CENTER ? -w / 2 : h == TA_RIGHT ? -w : 0;
                        if (c.nepriehladne)
                            p.fillRect(QRectF(c.a.x() + x0, c.a.y() + y0 - f.metriky.ascent(), w,
                                              f.metriky.ascent() + f.metriky.descent()),
                                       c.farba_pozadia);
                    }
                    p.setFont(f.font);
                    p.setPen(c.farba_textu);
                    if (f.uhol != 0) {
                        p.save();
                        p.translate(c.a);
                        p.rotate(-f.uhol / 10.0);
                        p.drawText(QPointF(x0, y0), c.text);
                        p.restore();
                    } else {
                        p.drawText(QPointF(c.a.x() + x0, c.a.y() + y0), c.text);
                    }
                    break;
                }
                }
            }
        }
        p.end();
    }

    Geometria g;
    std::vector<Pismo> pisma;
    std::vector<Strana> strany;
};

// Kept out of line: the work callgrind collects.
[[gnu::noinline]] void merane_podlaha(const Podlaha& podlaha, const QString& subor) { podlaha.kresli(subor); }

void BM_PrintFloor(benchmark::State& state) {
    Zostava zostava;
    const Podlaha podlaha(zostava);
    const QString subor = zostava.velky.cesta(QStringLiteral("podlaha.pdf"));
    // What the first run would load, as the job's warm-up; not collected.
    podlaha.kresli(subor);
    for (auto _ : state) merane_podlaha(podlaha, subor);
    state.counters["pages"] = static_cast<double>(podlaha.strany.size());
}

}  // namespace

BENCHMARK(BM_PrintPhase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewPaging)->Unit(benchmark::kMillisecond);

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
