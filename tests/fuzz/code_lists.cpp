// The code lists: an input is read as the land-type conversion table KDP.zqv
// and as a full-text code list. A conversion table read whole is written and
// read again and must come back the same; every line of a full-text list is
// taken apart in the columns of both lists.

#include "fuzz_support.h"

#include "document/code_lists.h"
#include "platform/runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Kontext k;
    AppContext& ctx = k.ctx();
    k.zapis(kSuborKdp, data, size);
    try {
        nacitaj_konverziu_dp(ctx);
    } catch (const rt::RuntimeError&) {
        return 0;
    }
    const Tabulka<QString> precitana = ctx.kody.kod_konverzia_dp;
    if (ctx.kody.kod_konverzia_dp_cela) {
        uloz_konverziu_dp(ctx);
        nacitaj_konverziu_dp(ctx);
        const Tabulka<QString>& znova = ctx.kody.kod_konverzia_dp;
        if (!ctx.kody.kod_konverzia_dp_cela || znova.pocet() != precitana.pocet())
            fuzz::Kontext::zastav(QStringLiteral("the conversion table written back reads with another count"));
        for (int i = 1; i <= znova.pocet(); ++i)
            if (znova[i] != precitana[i])
                fuzz::Kontext::zastav(QStringLiteral("conversion line %1 came back changed").arg(i));
    }

    k.zapis(kSuborKodyIskn1, data, size);
    for (const QString& r : citaj_zoznam(ctx, kSuborKodyIskn1))
        for (int stlpce : {kStlpceKodyIskn1, kStlpceKodyIskn4}) {
            const PlnyKod p = rozober_plny_riadok(r, stlpce);
            if (p.kod.size() > stlpce) fuzz::Kontext::zastav(QStringLiteral("a code wider than its columns"));
            (void)rt::Val(p.kod);
        }
    return 0;
}
