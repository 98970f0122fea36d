// The spreadsheet workbook of the largest statement of type 4 (11000 KN
// rows, 1500 legal rows, 3000 parts, 200 notes), compiled on form C
// (argument 0) or form E (argument 1): one export a run, with the file's
// size and the growth of the process's peak resident memory during the
// export (the peak is reset before it through /proc/self/clear_refs, so the
// statement and its compiled grid, made before, do not count).
#include "large_statement.h"

#include "compilation/compiled_statement.h"
#include "document/routines.h"
#include "export/excel_xml.h"
#include "platform/program_folder.h"

#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 when unknown.
long stav_kb(const char* pole) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray kluc = QByteArray(pole) + ':';
    for (const QByteArray& r : f.readAll().split('\n'))
        if (r.startsWith(kluc)) return r.mid(kluc.size()).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Starts the peak resident memory anew at the present size.
bool vynuluj_spicku() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

struct Zosit {
    explicit Zosit(bool tlacivo_e) : velky(vykaz_typ_netotozny_aj_kn, false) {
        AppContext& ctx = velky.ctx;
        ctx.sluzby.dialogy = &dialogy;
        ctx.sluzby.spravy = &spravy;
        ctx.priecinok().dopln_z(ProgramFolder::dodany_priecinok());
        ctx.vykaz.nastav_predvolene_strany();
        ctx.vykaz.vykaz_adresar = velky.cesta(QString()) + u'/';
        rozbor_poznamok(ctx);
        obnova_tabulky(ctx, tlacivo_e, z);
        cesta = velky.cesta(QStringLiteral("zosit.xml"));
    }
    VelkyVykaz velky;
    ScriptedDialogService dialogy;
    ScriptedMessageService spravy;
    ZostavenyVykaz z;
    QString cesta;
    QString subor;
};

void BM_ExcelXmlLargestStatement(benchmark::State& state) {
    Zosit zosit(state.range(0) == 1);
    long rast = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(zosit.cesta);
        zosit.dialogy.odpovedz(zosit.cesta);
        const bool spicka = vynuluj_spicku();
        const long pred = stav_kb("VmRSS");
        state.ResumeTiming();
        const ExportExcel e = export_excel(zosit.velky.ctx, zosit.z, zosit.subor);
        state.PauseTiming();
        if (e.vysledok != VysledokExcel::Ulozeny) {
            state.SkipWithError(zosit.spravy.texty().join(u' ').toStdString().c_str());
            break;
        }
        if (spicka) rast = std::max(rast, stav_kb("VmHWM") - pred);
        state.ResumeTiming();
    }
    state.counters["grid_rows"] = zosit.z.grid.Rows();
    state.counters["file_kB"] = static_cast<double>(QFileInfo(zosit.cesta).size()) / 1024.0;
    state.counters["peak_growth_kB"] = static_cast<double>(rast);
}
BENCHMARK(BM_ExcelXmlLargestStatement)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
