// The Kokeš statement file: an input is read as a chosen Kokeš file and, when
// it is kept, converted with the default line-type definition and conversion
// table. Every kept line has a separator and no "V" letter; no owner line of
// the statement is longer than the 26 characters of a printed line; the
// converted statement saves and opens again with the same tables.

#include "fuzz_support.h"

#include "import/kokes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Kontext k;
    static fuzz::Kontext druhy;
    AppContext& ctx = k.ctx();
    fuzz::nanovo({&k, &druhy});
    const QString cesta = k.zapis(QStringLiteral("plan.txt"), data, size);

    ImportKokes imp(ctx);
    imp.nacitaj();
    if (!imp.citaj_subor(cesta)) return 0;
    for (const QString& r : imp.riadky()) {
        if (!r.contains(u';')) fuzz::Kontext::zastav(QStringLiteral("a line without a separator was kept"));
        if (r.split(u';').value(1) == u"V") fuzz::Kontext::zastav(QStringLiteral("an empty line was kept"));
    }
    if (!ctx.vykaz.vykaz_cesta.endsWith(QStringLiteral(".ZQ")))
        fuzz::Kontext::zastav(QStringLiteral("the statement was named after the Kokeš file"));
    // The import fills a statement the surveyor has made: one with a legal state.
    ctx.vykaz.vykaz_typ = 3;
    imp.konverzia(imp.definicia);
    const Statement& v = ctx.vykaz;
    for (int i = 1; i <= v.kn.pocet(); ++i)
        for (const QString& l : v.kn[i].vlast_kn)
            if (l.size() > 26) fuzz::Kontext::zastav(QStringLiteral("an owner line longer than 26 characters"));
    if (v.pozn_zoznam.pocet() > kKapacitaPoznamky) fuzz::Kontext::zastav(QStringLiteral("more than 200 notes"));
    if (k.spravy.texty().contains(QStringLiteral("Konverzia údajov prebehla bez závad"))) fuzz::uloz_a_otvor(k, druhy);
    return 0;
}
