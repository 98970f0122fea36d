// The register of cadastral territories: an input is read as setup.zqv, and
// the territory searches and the name look-up run over what it held.

#include "fuzz_support.h"

#include "document/ku_register.h"
#include "platform/runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Kontext k;
    AppContext& ctx = k.ctx();
    k.zapis(kSuborRegistraKu, data, size);
    k.spravy.vymaz();
    // Only an index error from the load is tolerated; any other run-time error is rethrown, so the
    // run fails.
    try {
        nacitaj_register_ku(ctx);
    } catch (const rt::RuntimeError& e) {
        if (e.cislo() != rt::kChybaIndex) throw;
    }
    const KuRegister& reg = ctx.ku;
    if (reg.ku_pocet < 0 || reg.ku_pocet > kKapacitaRegistraKu)
        fuzz::Kontext::zastav(QStringLiteral("register count out of its capacity"));
    // Each listing option 0 to 10 sets a range: 0 to 0 means none, otherwise it must lie in 1 to
    // ku_pocet with od not above po, so 2 to 7 in a register of 5 is a finding.
    for (int vypis = 0; vypis <= 10; ++vypis) {
        ctx.nastavenia.nast_ku_vypis = vypis;
        nastav_rozsah_ku(ctx);
        const int od = ctx.nastavenia.ku_rozsah_od;
        const int po = ctx.nastavenia.ku_rozsah_do;
        if ((od != 0 || po != 0) && (od < 1 || po > reg.ku_pocet || od > po))
            fuzz::Kontext::zastav(QStringLiteral("territory range %1 to %2 outside the register").arg(od).arg(po));
    }
    // The look-ups also try 0 and ku_pocet + 1, one past each end, where only an index error may
    // come back.
    for (int n = 0; n <= reg.ku_pocet + 1; ++n) {
        try {
            (void)vrat_nazov_ku(ctx, QString::number(n));
        } catch (const rt::RuntimeError& e) {
            if (e.cislo() != rt::kChybaIndex) throw;
        }
    }
    return 0;
}
