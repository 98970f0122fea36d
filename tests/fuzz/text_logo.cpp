// The text-logo file Vyhotovitel_GP.zqv: an input is read by the start-up
// and as the editor's copy; every profile is loaded, saved back by position
// and written, and the written file must read again with the saved rows in
// their places.

#include "fuzz_support.h"

#include "platform/files.h"
#include "platform/runtime.h"
#include "registers/text_logo_profiles.h"
#include "shell/text_logo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Kontext k;
    const QString cesta = k.zapis(kSuborVyhotovitela, data, size);
    nacitaj_vyhotovitela(k.ctx());
    logo::KopiaLoga kopia;
    try {
        kopia = logo::citaj_kopiu(cesta);
    } catch (const rt::RuntimeError&) {
        return 0;
    }
    if (kopia.riadky.size() != logo::kRiadkovKopie) fuzz::Kontext::zastav(QStringLiteral("copy not 100 lines"));
    if (kopia.vybrany < 1 || kopia.vybrany > 9) fuzz::Kontext::zastav(QStringLiteral("selection outside 1 to 9"));
    LogoRiadky riadky{};
    for (int n = 1; n <= 9; ++n) {
        if (!logo::nacitaj_profil(kopia, n, riadky)) continue;
        logo::uloz_profil(kopia, n, riadky, n);
    }
    logo::zapis_kopiu(cesta, kopia);
    const logo::KopiaLoga znova = logo::citaj_kopiu(cesta);
    for (int i = 0; i < 65; ++i)
        if (znova.riadky[i] != kopia.riadky[i]) fuzz::Kontext::zastav(QStringLiteral("written line came back changed"));
    for (int n = 1; n <= 9; ++n) {
        for (int r = 1; r <= 6; ++r) {
            const QString& riadok = znova.riadky[7 * n - 6 + r - 1];
            const auto rozlozeny = logo::rozloz_riadok(riadok);
            if (riadok.count(u';') >= 8 && logo::zloz_riadok(rozlozeny) != riadok.section(u';', 0, 7) + u';')
                fuzz::Kontext::zastav(QStringLiteral("row did not split into its attributes"));
        }
    }
    return 0;
}
