// The GOK for DOS import of a large statement of kind 1: 11 000 records of
// the main table (KN rows), 1 500 of table q (legal rows and parts), an
// owner line for every new parcel in both owner tables. Step 1 reads the
// set, step 2 converts it; both should feel immediate.

#include "import/gok_dos.h"
#include "import/konverzia_gok.h"
#include "program/app_context.h"
#include "support/gok_sada.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace gok_test;

namespace {

// Answers OK to every message without showing it, so the import never waits for a user.
class TichaSluzba : public MessageService {
public:
    Odpoved ukaz(const Sprava&) override { return Odpoved::OK; }
};

// Members are built in declaration order: dir comes before store and priecinok, which take paths
// inside it. sluzby holds pointers only to members declared before it, and ctx comes last.
struct Prostredie {
    Prostredie()
        : store(dir.filePath(QStringLiteral("Tarvix.ini"))),
          priecinok(dir.filePath(QStringLiteral("program"))),
          sluzby{&spravy, &dialogy, &store, &priecinok, &datum, &nahoda, &pauza},
          ctx(sluzby) {
        // The conversion table is saved to the program folder before the set is built. It pairs
        // the names used in the records below ("orná p.", "záhrady", "dvor") with other values.
        KonverziaGok k;
        k.pridaj(QStringLiteral("orná pôda"), QStringLiteral("orná p."));
        k.pridaj(QStringLiteral("záhrada"), QStringLiteral("záhrady"));
        k.pridaj(QStringLiteral("15"), QStringLiteral("dvor"));
        k.uloz(priecinok.subor(kSuborKonverzieGok));

        std::vector<Hodnoty> hlavna, q, vlastnici;
        // 11000 main-table records: cis cycles through 400 values (i % 400 + 1), while knk and
        // parn equal i, so every new parcel number is distinct.
        for (int i = 1; i <= 11000; ++i) {
            const QByteArray c = QByteArray::number(i);
            hlavna.push_back({{"cis", QByteArray::number(i % 400 + 1)}, {"knk", c}, {"knp", "1"}, {"vyms", "1200"},
                              {"dps", "orná p."}, {"chars", "dvor"}, {"ps", "1"}, {"parn", c}, {"podln", "2"},
                              {"vymn", "900"}, {"dpn", "záhrady"}, {"charn", "(s.c.12)"}});
            // One owner line for each new parcel, "i/2", which matches parn i with podln 2.
            vlastnici.push_back({{"parcn", c + "/2"}, {"vlast", "Novák Ján, Hlavná " + c}});
        }
        for (int i = 1; i <= 1500; ++i) {
            // Table q numbers start at 20001 so that they never coincide with the main table's 1
            // to 11000.
            const QByteArray c = QByteArray::number(20000 + i);
            // ps cycles through 1 to 3, and diel and kpar run with i.
            q.push_back({{"cis", QByteArray::number(i % 90 + 1)}, {"ps", QByteArray::number(i % 3 + 1)}, {"knk", c},
                         {"knek", c}, {"pkk", c}, {"vyms", "800"}, {"dps", "orná p."}, {"chars", "dvor"},
                         {"diel", QByteArray::number(i)}, {"odpar", c}, {"kpar", QByteArray::number(i)},
                         {"kpodl", "2"}, {"vymd", "300"}});
        }
        // Writes kind 1 into the "gok" subfolder, with the same owner list for both owner tables
        // and two notes, and keeps the returned path for the benchmarks.
        cesta = zostav(dir.filePath(QStringLiteral("gok")), 1, hlavna, q, vlastnici, vlastnici,
                       {{{"p1", "Poznámka"}, {"p2", "Druhá"}}});
    }
    QTemporaryDir dir;
    TichaSluzba spravy;
    NullDialogService dialogy;
    SettingsStore store;
    ProgramFolder priecinok;
    DateSource datum;
    RandomSource nahoda{1};
    NoPauseService pauza;
    Services sluzby;
    AppContext ctx;
    QString cesta;
};

// A function-local static builds the costly environment once, on first use, and both benchmarks
// share it.
Prostredie& prostredie() {
    static Prostredie p;
    return p;
}

void BM_VyberSadyGok(benchmark::State& state) {
    Prostredie& p = prostredie();
    for (auto _ : state) {
        // A new importer each round, so activation and the set's selection are timed in full every
        // time.
        ImportGokDos imp(p.ctx);
        imp.aktivuj();
        imp.vyber_sadu(p.cesta);
        if (!imp.krok2()) state.SkipWithError("the set was not selected");
    }
}
BENCHMARK(BM_VyberSadyGok)->Unit(benchmark::kMillisecond);

void BM_KonverziaGok(benchmark::State& state) {
    Prostredie& p = prostredie();
    // Step 1 runs once outside the timing. The loop repeats only the conversion into the shared
    // context's statement and checks each round for 11000 KN rows and 1500 parts.
    ImportGokDos imp(p.ctx);
    imp.aktivuj();
    imp.vyber_sadu(p.cesta);
    for (auto _ : state) {
        imp.konverzia_udajov();
        if (p.ctx.vykaz.kn.pocet() != 11000 || p.ctx.vykaz.diely.pocet() != 1500)
            state.SkipWithError("the statement was not filled");
    }
}
BENCHMARK(BM_KonverziaGok)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
