// The memo file of a FoxPro table read from arbitrary bytes: a fixed table
// whose memo fields (ten characters and four bytes wide) point at the first
// blocks, one far block and none, read whole; and the memo at each of the
// first blocks read directly. Any outcome but error 3166 is a fault.

#include "iskn/dbf_tabulka.h"
#include "iskn/fpt_subor.h"
#include "platform/runtime.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace {

void le(QByteArray& b, int od, uint32_t v, int bajtov) {
    for (int i = 0; i < bajtov; ++i) b[od + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A table of two memo fields, TEXT (10 characters) and BLOB (4 bytes).
QByteArray tabulka() {
    const uint32_t bloky[] = {8, 9, 10, 12, 0, 1000000};
    const int zaznamov = static_cast<int>(std::size(bloky));
    const int dlzka_zaznamu = 1 + 10 + 4;
    QByteArray b(32 + 2 * 32 + 1, '\0');
    b[0] = 0x30;
    le(b, 4, zaznamov, 4);
    le(b, 8, static_cast<uint32_t>(b.size()), 2);
    le(b, 10, dlzka_zaznamu, 2);
    b[29] = static_cast<char>(0xC8);
    const char* mena[] = {"TEXT", "BLOB"};
    for (int i = 0; i < 2; ++i) {
        const int od = 32 + 32 * i;
        b.replace(od, 4, mena[i]);
        b[od + 11] = i == 0 ? 'M' : 'W';
        b[od + 16] = static_cast<char>(i == 0 ? 10 : 4);
    }
    b[32 + 64] = 0x0D;
    for (uint32_t blok : bloky) {
        QByteArray z(dlzka_zaznamu, ' ');
        const QByteArray cislo = blok ? QByteArray::number(blok).rightJustified(10, ' ') : QByteArray(10, ' ');
        z.replace(1, 10, cislo);
        le(z, 11, blok, 4);
        b += z;
    }
    return b + '\x1A';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QByteArray dbf = tabulka();
    const QByteArray fpt(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const IsknTabulka t = citaj_dbf(dbf, &fpt, {});
        for (int r = 0; r < t.Rows(); ++r) (void)t.TextMatrix(r, 0);
    } catch (const rt::RuntimeError&) {
    }
    try {
        const FptSubor memo(fpt);
        for (uint64_t blok = 0; blok < 16; ++blok) {
            try {
                (void)memo.memo(blok).size();
            } catch (const rt::RuntimeError&) {
            }
        }
    } catch (const rt::RuntimeError&) {
    }
    return 0;
}
