// The job-order book: an input is read as zakazkova_kniha.geo into the order
// table, every row of which carries its order key.

#include "fuzz_support.h"

#include "platform/runtime.h"
#include "registers/job_orders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Kontext k;
    const QString cesta = k.zapis(zakazky::kSuborKnihy, data, size);
    Grid g;
    try {
        zakazky::nacitaj_knihu(g, cesta);
    } catch (const rt::RuntimeError&) {
        return 0;
    }
    if (g.Cols() != zakazky::kStlpcov) fuzz::Kontext::zastav(QStringLiteral("order table lost its columns"));
    for (int r = 1; r < g.Rows(); ++r)
        if (!g.TextMatrix(r, 0).contains(u'.')) fuzz::Kontext::zastav(QStringLiteral("row %1 without its key").arg(r));
    return 0;
}
