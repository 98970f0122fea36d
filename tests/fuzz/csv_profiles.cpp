// The CSV import's profiles file: read as the window reads it, it always
// gives the shown profile 1 to 9 and ten lines without a CR; written back it reads the
// same; a profile rebuilt from its boxes shows the same texts.

#include "fuzz_support.h"

#include "import/csv_import.h"
#include "platform/runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Kontext k;
    AppContext& ctx = k.ctx();
    k.zapis(kSuborProfilovCsv, data, size);
    QStringList p;
    try {
        p = nacitaj_profily_csv(ctx);
    } catch (const rt::RuntimeError&) {
        return 0;
    }
    if (p.size() != 10) fuzz::Kontext::zastav(QStringLiteral("not ten profile lines"));
    for (const QString& r : p)
        if (r.contains(u'\r')) fuzz::Kontext::zastav(QStringLiteral("a CR left in a profile line"));
    const int n = vybrany_profil_csv(p);
    if (n < 1 || n > 9 || p[0] != QString::number(n)) fuzz::Kontext::zastav(QStringLiteral("no valid profile shown"));
    zapis_profily_csv(ctx, p);
    if (nacitaj_profily_csv(ctx) != p) fuzz::Kontext::zastav(QStringLiteral("the file written back reads otherwise"));
    for (int i = 1; i <= 9; ++i) {
        const auto t = texty_profilu_csv(p[i]);
        if (!t) continue;
        if (texty_profilu_csv(riadok_profilu_csv(i, *t)) != t)
            fuzz::Kontext::zastav(QStringLiteral("a saved profile shows other texts"));
    }
    return 0;
}
