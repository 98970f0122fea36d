// The name lists of the descriptive tables: an input is read as an editable
// list ("Pristroje.zqv"), as a pick list ("vyhotovil.zqv") and as the author
// blocks ("vyhotovitel2.zqv"); names are added, removed and blocks saved, and
// after each write the file reads back as what the window holds.

#include "fuzz_support.h"

#include "gp_zpmz/name_lists.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Kontext k;
    AppContext& ctx = k.ctx();

    const QString pristroje = k.zapis(gp::kSuborPristrojov, data, size);
    gp::ZoznamVSubore z(gp::kSuborPristrojov);
    if (z.nacitaj(ctx)) {
        if (z.polozky() != subory::citaj_riadky(pristroje)) fuzz::Kontext::zastav(QStringLiteral("list is not the file"));
        if (z.pridaj(ctx, QStringLiteral("  Leica TS16 ")) && subory::citaj_riadky(pristroje) != z.polozky())
            fuzz::Kontext::zastav(QStringLiteral("file after an add is not the list"));
        if (!z.polozky().isEmpty() && z.odstran(ctx, 0) && subory::citaj_riadky(pristroje) != z.polozky())
            fuzz::Kontext::zastav(QStringLiteral("file after a remove is not the list"));
    }

    k.zapis(QStringLiteral("vyhotovil.zqv"), data, size);
    if (const auto mena = gp::citaj_vyberovy_zoznam(ctx, QStringLiteral("vyhotovil.zqv")))
        for (const QString& m : *mena)
            if (gp::index_mena(*mena, m) > mena->indexOf(m)) fuzz::Kontext::zastav(QStringLiteral("name found late"));

    const QString bloky = k.zapis(gp::kSuborVyhotovitelov, data, size);
    gp::BlokyVyhotovitelov b;
    if (b.nacitaj(ctx)) {
        if (b.bloky().size() > gp::BlokyVyhotovitelov::kNajviac) fuzz::Kontext::zastav(QStringLiteral("too many blocks"));
        const QStringList kluce = b.kluce();
        if (!kluce.isEmpty()) b.prevezmi(kluce.first());
        if (b.uloz(ctx, {QStringLiteral("Geo"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("1")})) {
            const auto znova = gp::bloky_z_riadkov(subory::citaj_riadky(bloky));
            if (znova.size() != b.bloky().size()) fuzz::Kontext::zastav(QStringLiteral("blocks after a save"));
        }
        if (!b.bloky().empty()) b.odstran(ctx, 0, QStringLiteral("x"));
    }
    return 0;
}
