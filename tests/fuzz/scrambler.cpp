// The line scrambler: an input is read as one line of code page 1250 and
// descrambled (a line that is no scrambled text fails with its error number),
// and the same line scrambled must descramble to itself (code 0 excepted).

#include "fuzz_support.h"

#include "document/scrambler.h"
#include "platform/cp1250.h"
#include "platform/runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static RandomSource nahoda(7);
    const QString riadok = cp1250::dekoduj(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    try {
        (void)odsifruj_riadok(riadok);
    } catch (const rt::RuntimeError& e) {
        if (e.cislo() != rt::kChybaTyp && e.cislo() != rt::kChybaArgument) throw;
    }
    const QString z = zasifruj_riadok(riadok, nahoda);
    if (z.size() != (riadok.isEmpty() ? 0 : 10 + 2 * riadok.size()))
        fuzz::Kontext::zastav(QStringLiteral("scrambled line of the wrong length"));
    // The scrambled form counts codes modulo 255: code 0 comes back as 255.
    // Lines the program reads never hold 0 after descrambling.
    QString ocakavany = riadok;
    ocakavany.replace(QChar(0), cp1250::znak(255));
    if (odsifruj_riadok(z) != ocakavany) fuzz::Kontext::zastav(QStringLiteral("a scrambled line did not come back"));
    return 0;
}
