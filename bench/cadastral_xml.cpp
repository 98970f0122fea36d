// The cadastral XML of the largest statement of type 4 (11000 KN rows, 1500
// legal rows, 3000 parts, 200 notes): the build, with every tenth new KN
// parcel holding a building answered at once, and the file's bytes; and the
// opening of the found-building dialog for one of those buildings, making
// its sorted list of former parcels (argument 0) or given the list that its
// build made once (argument 1).
#include "large_statement.h"

#include "document/code_lists.h"
#include "export/cadastral_xml.h"
#include "export/xml_export_form.h"
#include "platform/files.h"
#include "platform/program_folder.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

struct VelkyXml {
    VelkyXml() {
        Statement& v = velky.ctx.vykaz;
        for (int i = 10; i <= v.kn.pocet(); i += 10) v.kn[i].kn_vyuzitie_nov = QStringLiteral("13100+10");
        // Land types of the legal rows are KN names in the sample.
        QStringList kdp = predvolene_riadky_kdp();
        for (const DruhPozemku& d : kDruhyPozemkov) kdp << QString::fromUtf8(d.nazov) + u'|' + QString::number(d.kod);
        QDir().mkpath(velky.ctx.priecinok().cesta());
        subory::zapis_riadky(velky.ctx.priecinok().subor(kSuborKdp), kdp);
        polia.Text36 = QStringLiteral("NR");
        polia.Text29 = QStringLiteral("5");
        polia.Text27 = QStringLiteral("Stav podľa registra C KN.");
    }
    XmlDokument vytvor() {
        return vytvor_xml(velky.ctx.vykaz, polia, velky.ctx.priecinok(), velky.ctx.spravy(), [](const OtazkaStavby& o) {
            return OdpovedStavby{QStringLiteral("0"), QStringLiteral("0"), o.stavba_kod_stavby, QStringLiteral("rodinný dom")};
        });
    }

    VelkyVykaz velky{4, false};
    PoliaXml polia;
};

void BM_CadastralXmlBuild(benchmark::State& state) {
    VelkyXml x;
    for (auto _ : state) {
        const XmlDokument d = x.vytvor();
        if (!d.vytvoreny) {
            state.SkipWithError("build failed");
            break;
        }
        benchmark::DoNotOptimize(d.xml_pocet_riadkov());
        state.counters["lines"] = d.xml_pocet_riadkov();
    }
}
BENCHMARK(BM_CadastralXmlBuild)->Unit(benchmark::kMillisecond);

void BM_CadastralXmlBytes(benchmark::State& state) {
    VelkyXml x;
    const XmlDokument d = x.vytvor();
    for (auto _ : state) {
        const QByteArray b = bajty_xml(d, d.subor_prilohy());
        benchmark::DoNotOptimize(b.size());
        state.counters["bytes"] = static_cast<double>(b.size());
    }
}
BENCHMARK(BM_CadastralXmlBytes)->Unit(benchmark::kMillisecond);

void BM_FoundBuildingDialogOpening(benchmark::State& state) {
    VelkyXml x;
    const AppContext& ctx = x.velky.ctx;
    ctx.priecinok().dopln_z(ProgramFolder::dodany_priecinok());
    const QStringList parcely = xml_export::parcely_najdenej_stavby(ctx.vykaz);
    const OtazkaStavby o{ctx.vykaz.kn[10].kn_parcela_nov, QStringLiteral("13100"), QStringLiteral("10")};
    for (auto _ : state) {
        const auto d = xml_export::otvor_najdenu_stavbu(ctx, o, state.range(0) == 1 ? &parcely : nullptr);
        benchmark::DoNotOptimize(d.List1.size());
    }
    state.counters["parcels"] = static_cast<double>(parcely.size());
}
BENCHMARK(BM_FoundBuildingDialogOpening)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
