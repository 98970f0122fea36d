// The kinds of boundary marking: an input is read as "Stabilizacia.zqv";
// a kind is added (sorted both ways) and one removed, and after each write
// the file reads back as the list on screen.

#include "fuzz_support.h"

#include "gp_zpmz/boundary_marking.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Kontext k;
    AppContext& ctx = k.ctx();
    const QString cesta = k.zapis(gp::kSuborStabilizacie, data, size);

    gp::ZoznamStabilizacie z;
    z.nacitaj(ctx);
    for (const QString& d : z.druhy())
        if (d.isEmpty()) fuzz::Kontext::zastav(QStringLiteral("an empty kind"));
    if (z.pridaj(ctx, QStringLiteral(" betónom "), size % 2 == 1) && subory::citaj_riadky(cesta) != z.druhy())
        fuzz::Kontext::zastav(QStringLiteral("file after an add is not the list"));
    z.zorad(size % 3 == 0);
    if (z.odstran(ctx, 1) && subory::citaj_riadky(cesta) != z.druhy())
        fuzz::Kontext::zastav(QStringLiteral("file after a remove is not the list"));
    gp::bez_posledneho_druhu(gp::pripoj_druh(z.druhy().value(0), z.druhy().value(1)));
    return 0;
}
