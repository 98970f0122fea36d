// Paging through and searching a register C of 100 000 parcels: a page move
// refills the 22 rows of the page; a parcel or house-number search jumps
// and scans its way to a page and refills it. Each should answer at once.

#include "iskn/iskn_pohlad.h"
#include "iskn/stranky_registra.h"
#include "platform/services.h"
#include "program/app_context.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kParciel = 100000;

// Fills register C directly in HFG1 without reading files. p is declared after ctx and data
// because its constructor takes both.
struct Register {
    Register()
        : sluzby(dir.filePath(QStringLiteral("program")), dir.filePath(QStringLiteral("Tarvix.ini"))),
          ctx(sluzby.sluzby()),
          p(ctx, data) {
        IsknTabulka& t = data.HFG1;
        t.setCols(16);
        t.setRows(kParciel + 1);
        for (int r = 1; r <= kParciel; ++r) {
            // Stems 1 to 50 000, two parts each; every third parcel has a house number.
            const long long kod = ((r + 1) / 2 * 1000LL) * 10 + (r % 2 ? 1 : 2);
            // Column 7 holds r/3 on every third row and 0 elsewhere, so the house numbers reach
            // 33333.
            const QString bunky[16] = {QString::number(kod), QStringLiteral("450"), {}, QStringLiteral("2"), {},
                                       QStringLiteral("5"), {}, QString::number(r % 3 ? 0 : r / 3),
                                       QStringLiteral("12"), QStringLiteral("345"), {}, QStringLiteral("1"), {}, {},
                                       {}, QStringLiteral("0")};
            for (int c = 0; c < 16; ++c) t.setTextMatrix(r, c, bunky[c]);
        }
        data.nacitane_pa = true;
        p.nastav();
        p.aktivna_tabulka = 1;
    }
    QTemporaryDir dir;
    HeadlessServices sluzby;
    AppContext ctx;
    IsknData data;
    IsknPohlad p;
};

// Built once, on first use, and shared by the three benchmarks, which each sort it again as they
// need.
Register& reg() {
    static Register r;
    return r;
}

void BM_PosunStrany(benchmark::State& state) {
    Register& r = reg();
    // Sorted numerically by column 0, then paged from row 1.
    r.data.HFG1.zorad_ciselne(0);
    r.p.zaciatok_strany_c = 1;
    for (auto _ : state) {
        const PosunStrany s = posun_dalej(r.p.zaciatok_strany_c, kPosunStrany, r.data.HFG1.Rows());
        // At the register's end the page goes back to the start, so the loop keeps paging for as
        // many rounds as it runs.
        r.p.zaciatok_strany_c = s.na_hranici ? 1 : s.zaciatok;
        r.p.obnova_tabulky();
    }
}

void BM_HladanieParcely(benchmark::State& state) {
    Register& r = reg();
    r.data.HFG1.zorad_ciselne(0);
    long long kmen = 1;
    for (auto _ : state) {
        // Pseudo-random stems in 0 to 50499, so some searches look past the 50000 stems of the
        // register.
        kmen = (kmen * 7919 + 13) % 50500;
        const VysledokHladania v = vyhladaj_parcelu(r.data.HFG1, kmen * 1000);
        r.p.zaciatok_strany_c = v.zaciatok;
        r.p.obnova_tabulky();
    }
}

void BM_HladanieSupisnehoCisla(benchmark::State& state) {
    Register& r = reg();
    // Sorted by column 7. The first row with a house number is found once and handed to every
    // search, and the numbers sought (0 to 33999) run a little past the highest one stored.
    r.data.HFG1.zorad_ciselne(7);
    const int prvy = prvy_so_supisnym(r.data.HFG1);
    long long cislo = 1;
    for (auto _ : state) {
        cislo = (cislo * 7919 + 13) % 34000;
        const VysledokHladania v = vyhladaj_supisne(r.data.HFG1, cislo, prvy);
        r.p.zaciatok_strany_c = v.zaciatok;
        r.p.obnova_tabulky();
    }
}

}  // namespace

BENCHMARK(BM_PosunStrany);
BENCHMARK(BM_HladanieParcely);
BENCHMARK(BM_HladanieSupisnehoCisla);
BENCHMARK_MAIN();
