// A CSV file as the CSV import reads it (no CR left in a line, whichever
// way its lines end), taken over as the former state and
// as parts with field positions drawn from the input's first bytes. The
// tables never pass their limits, each line with a parcel adds three legal
// rows, every part has its number and the kind of a legal-state part, and
// the statement saves and opens again with the same tables.

#include "fuzz_support.h"

#include "import/csv_import.h"
#include "platform/runtime.h"

namespace {

QString poz(const uint8_t* data, size_t size, size_t i) {
    // Mostly small positions, now and then "not used" or a negative one.
    if (i >= size) return QStringLiteral("1");
    return QString::number(static_cast<int>(data[i] % 9) - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Kontext k;
    static fuzz::Kontext druhy;
    AppContext& ctx = k.ctx();
    const QString cesta = k.zapis(QStringLiteral("vstup.csv"), data, size);
    QStringList riadky;
    try {
        riadky = citaj_csv(cesta);
    } catch (const rt::RuntimeError&) {
        return 0;
    }
    for (const QString& r : riadky)
        if (r.contains(u'\r')) fuzz::Kontext::zastav(QStringLiteral("a CR left in a line"));
    Statement& v = ctx.vykaz;
    v.vymaz_vykaz();
    v.kn.nastav_pocet(0);
    // A statement with a legal state and parts, as the take-overs fill.
    v.vykaz_typ = 4;
    static const char* const oddelovace[] = {";", ",", "\t", " | ", "ab"};
    const QString sep = QString::fromUtf8(oddelovace[size ? data[0] % 5 : 0]);
    const PozicieDoterajsiehoStavu stav{poz(data, size, 1), poz(data, size, 2), poz(data, size, 3),
                                        poz(data, size, 4)};
    try {
        prevezmi_doterajsi_stav(ctx, nullptr, riadky, sep, stav);
        prevezmi_diely(ctx, nullptr, riadky, sep,
                       {poz(data, size, 5), poz(data, size, 6), poz(data, size, 7), poz(data, size, 8)});
    } catch (const rt::RuntimeError&) {
        fuzz::Kontext::zastav(QStringLiteral("a take-over failed"));
    }
    if (v.kn.pocet() > 11000 || v.ps.pocet() > 1500 || v.diely.pocet() > 3000)
        fuzz::Kontext::zastav(QStringLiteral("a table past its limit"));
    int s_parcelou = 0;
    for (int i = 1; i <= v.kn.pocet(); ++i) s_parcelou += !v.kn[i].kn_parcela_dot.isEmpty();
    if (v.ps.pocet() != 3 * s_parcelou) fuzz::Kontext::zastav(QStringLiteral("legal rows not three a parcel"));
    for (int i = 1; i <= v.diely.pocet(); ++i)
        if (v.diely[i].diel_cislo.isEmpty() || v.diely[i].diel_stav != 1)
            fuzz::Kontext::zastav(QStringLiteral("a part without its number or kind"));
    fuzz::nanovo({&druhy});
    fuzz::uloz_a_otvor(k, druhy);
    return 0;
}
