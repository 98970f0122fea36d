// The author-profile file XML_vyhotovitel.zqv: an input is read as the file,
// its selection and every profile's name and logo are taken, and the file
// rewritten with another selection must give back the same nine profiles.
// The same input read as a verifier file gives the verifiers' names, which
// must come back as written.

#include "fuzz_support.h"

#include "platform/files.h"
#include "platform/runtime.h"
#include "registers/profile_files.h"

namespace {

void overovatelia(fuzz::Kontext& k, const uint8_t* data, size_t size) {
    const QString cesta = k.zapis(profily::kSuborOverovatelov, data, size);
    QStringList tabulka;
    try {
        profily::citaj_tabulku(cesta, profily::kRiadkovOverovatelov, tabulka);
    } catch (const rt::RuntimeError&) {
    }
    if (tabulka.size() > profily::kRiadkovOverovatelov) fuzz::Kontext::zastav(QStringLiteral("verifier table too long"));
    const int n = profily::vybrane_cislo(tabulka);
    if (n < 1 || n > 9) fuzz::Kontext::zastav(QStringLiteral("selected number outside 1 to 9"));
    for (int i = 0; i <= 20; ++i) {
        try {
            (void)profily::polia_profilu(profily::prvok(tabulka, i), profily::kPoliOverovatela);
        } catch (const rt::RuntimeError&) {
        }
    }
    const QStringList mena = profily::mena_overovatelov(tabulka);
    const QString ciel = k.cesta(profily::kZoznamOverovatelov);
    profily::zapis_osoby(ciel, mena);
    if (subory::citaj_riadky(ciel) != mena) fuzz::Kontext::zastav(QStringLiteral("verifier names came back changed"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Kontext k;
    overovatelia(k, data, size);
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
