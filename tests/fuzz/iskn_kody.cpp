// The ISKN code lists: an input is read as the subculture list
// Kody_iskn_2.zqv (whole, no line limit) and as the code list
// Kody_ISKN_1.zqv, and the code of every line is looked up in the latter the
// way the register views do. Every line of the subculture file is kept.

#include "fuzz_support.h"

#include "document/code_lists.h"
#include "iskn/iskn_data.h"
#include "iskn/iskn_pohlad.h"
#include "iskn/podkultury.h"
#include "platform/files.h"
#include "platform/runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Kontext k;
    AppContext& ctx = k.ctx();
    const QString cesta = k.zapis(kSuborPodkultur, data, size);
    k.zapis(kSuborKodyIskn1, data, size);

    IsknData d;
    if (!nacitaj_podkultury(ctx.priecinok().cesta(), d, ctx.spravy())) return 0;
    if (d.podkultury != subory::citaj_riadky(cesta))
        fuzz::Kontext::zastav(QStringLiteral("the subculture list lost or changed a line"));

    IsknPohlad p{ctx, d};
    int pokusov = 0;
    for (const QString& l : d.podkultury) {
        const double kod = rt::Val(rt::Mid(l, 1, 5));
        if (kod < -2147483648.0 || kod > 2147483647.0) continue;
        p.Podkult_ISKN(static_cast<int32_t>(kod));
        if (++pokusov == 50) break;
    }
    return 0;
}
