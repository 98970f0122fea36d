// The purpose templates: an input is read as "Tabulka_GP.zqv"; every template
// is wrapped into the four lines with a fixed measurer and gets parcel
// numbers in place of its placeholder; a save reads back as the list.

#include "fuzz_support.h"

#include "gp_zpmz/purpose.h"
#include "platform/files.h"

namespace {

double sirka(const QString& t, double) { return 90.0 * static_cast<double>(t.size()); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Kontext k;
    AppContext& ctx = k.ctx();
    const QString cesta = k.zapis(gp::kSuborSablonUcelu, data, size);

    gp::SablonyUcelu s;
    s.nacitaj(ctx);
    for (QString t : s.texty()) {
        gp::vloz_parcely(t, QStringLiteral("12/1, 12/2"));
        const auto z = gp::vypln_text(t, sirka);
        for (const QString& r : z.riadky)
            if (r.contains(QStringLiteral("  ")) || r.startsWith(u' ') || r.endsWith(u' '))
                fuzz::Kontext::zastav(QStringLiteral("line with a double blank"));
        gp::nahlad_ucelu(z.riadky, sirka);
    }
    if (!s.texty().isEmpty()) s.presun(ctx, 0, false);
    if (s.uloz(ctx) && subory::citaj_riadky(cesta) != s.texty())
        fuzz::Kontext::zastav(QStringLiteral("file after a save is not the list"));
    return 0;
}
