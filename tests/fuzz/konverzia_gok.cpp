// The GOK for DOS conversion table konverzia.gok: an input is read as the
// file by the import's activation. Its pairs written back as lines read as
// the same pairs, and every GOK value finds the first pair that holds it.

#include "fuzz_support.h"

#include "import/gok_dos.h"
#include "import/konverzia_gok.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Kontext k;
    AppContext& ctx = k.ctx();
    k.spravy.vymaz();
    k.zapis(kSuborKonverzieGok, data, size);

    ImportGokDos imp(ctx);
    if (!imp.aktivuj()) fuzz::Kontext::zastav(QStringLiteral("the table was reported missing"));
    const KonverziaGok& t = imp.konverzia();
    if (KonverziaGok::z_riadkov(t.riadky()).pary() != t.pary())
        fuzz::Kontext::zastav(QStringLiteral("the pairs written back read differently"));
    int pokusov = 0;
    for (size_t i = 0; i < t.pary().size() && pokusov < 50; ++i, ++pokusov) {
        const auto p = t.najdi(t.pary()[i].gok);
        size_t prvy = 0;
        while (t.pary()[prvy].gok != t.pary()[i].gok) ++prvy;
        if (!p || *p != t.pary()[prvy].program) fuzz::Kontext::zastav(QStringLiteral("a lookup missed its first pair"));
    }
    return 0;
}
