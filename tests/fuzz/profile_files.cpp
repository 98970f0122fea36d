// The author-profile file XML_vyhotovitel.zqv: an input is read as the file,
// its selection and every profile's name and logo are taken, and the file
// rewritten with another selection must give back the same nine profiles.

#include "fuzz_support.h"

#include "platform/runtime.h"
#include "registers/profile_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Kontext k;
    const QString cesta = k.zapis(profily::kSuborProfilov, data, size);
    profily::ProfilyAutorov p;
    try {
        p = profily::citaj_profily(cesta);
    } catch (const rt::RuntimeError&) {
        return 0;
    }
    if (p.profily.size() > 9) fuzz::Kontext::zastav(QStringLiteral("more than nine profiles read"));
    for (int n = 0; n <= 10; ++n) {
        const QString r = profily::profil(p, n);
        (void)profily::meno_autora(r);
        (void)profily::logo_autora(r);
    }
    (void)rt::Val(p.vybrany);
    QStringList cakane = p.profily;
    while (cakane.size() < 9) cakane << QString();
    profily::zapis_profily(cesta, 4, p.profily);
    const profily::ProfilyAutorov znova = profily::citaj_profily(cesta);
    if (znova.vybrany != QStringLiteral("4")) fuzz::Kontext::zastav(QStringLiteral("selection not rewritten"));
    if (znova.profily != cakane) fuzz::Kontext::zastav(QStringLiteral("profiles came back changed"));
    return 0;
}
