// An FPU exchange file read from arbitrary bytes into the viewer's tables.
// Any outcome is fine as long as the reader neither crashes nor reads out of
// bounds, and the tables it leaves are consistent with its flags.

#include "iskn/nacitanie_fpu.h"
#include "platform/messages.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
class TichaSluzba : public MessageService {
public:
    Odpoved ukaz(const Sprava&) override { return Odpoved::OK; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray obsah(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    IsknData d;
    TichaSluzba spravy;
    const VysledokFpu v = citaj_fpu(obsah, QString(), d, spravy);
    for (int n = 1; n <= 8; ++n) {
        const IsknTabulka& t = d.tabulka(n);
        for (int r = 0; r < t.Rows(); ++r)
            for (int c = 0; c < t.Cols(); ++c) (void)t.TextMatrix(r, c);
    }
    // A flag is set only for a group read whole.
    if (d.nacitane_pa && v[IsknDbf::Pa].stav != StavTabulky::Nacitana) std::abort();
    if (d.nacitane_pv && v[IsknDbf::Pv].stav != StavTabulky::Nacitana) std::abort();
    if (d.nacitane_bp || d.nacitane_uz) std::abort();
    return 0;
}
