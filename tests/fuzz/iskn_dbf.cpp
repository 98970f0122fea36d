// A dBase/FoxPro table of the ISKN export read from arbitrary bytes: ordered by
// a numeric key, by a character key and in the table's order, with a small
// memo file for its memo fields. Any outcome but a run-time error of the
// reader (321, 3166) is a fault.

#include "iskn/dbf_tabulka.h"
#include "platform/runtime.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace {

// A memo file of 64-byte blocks holding one two-line memo at block 8.
QByteArray memo_subor() {
    QByteArray b(512, '\0');
    b[7] = 64;
    const QByteArray text("prv\xFD riadok\r\ndruh\xFD riadok");
    QByteArray blok(8, '\0');
    blok[3] = 1;
    blok[7] = static_cast<char>(text.size());
    b += blok + text;
    b.append(64 - (b.size() % 64), '\0');
    return b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QByteArray fpt = memo_subor();
    const QByteArray dbf = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const char* kluc : {"CPA", "MENO", ""}) {
        try {
            const IsknTabulka t = citaj_dbf(dbf, &fpt, QString::fromLatin1(kluc));
            // Every cell can be read.
            for (int r = 0; r < t.Rows(); ++r)
                for (int c = 0; c < t.Cols(); ++c) (void)t.TextMatrix(r, c);
        } catch (const rt::RuntimeError&) {
        }
    }
    return 0;
}
