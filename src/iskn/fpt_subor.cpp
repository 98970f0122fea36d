/*
 * Parses a FoxPro memo file held in memory. The constructor checks the header and reads the block
 * size once. memo() turns a block number from the table into a view of that memo's bytes, and
 * checks each bound against the file size so that damaged input raises kChybaFpt instead of
 * reading past the end.
 */
#include "iskn/fpt_subor.h"

#include "platform/runtime.h"

namespace {

uint64_t big_endian(const QByteArray& b, qsizetype od, int bajtov) {
    uint64_t v = 0;
    // Folds the bytes most significant first: bytes 0x00 0x40 give 64.
    for (int i = 0; i < bajtov; ++i) v = (v << 8) | static_cast<unsigned char>(b[od + i]);
    return v;
}

}  // namespace

FptSubor::FptSubor(QByteArray obsah) : obsah_(std::move(obsah)) {
    if (obsah_.size() < kHlavicka) throw rt::RuntimeError(kChybaFpt);
    velkost_bloku_ = static_cast<int>(big_endian(obsah_, 6, 2));
    if (velkost_bloku_ == 0) throw rt::RuntimeError(kChybaFpt);
}

QByteArrayView FptSubor::memo(uint64_t blok) const {
    if (blok == 0) return {};
    const uint64_t velkost = static_cast<uint64_t>(obsah_.size());
    // Block numbers come from the table: checked against the file before any
    // multiplication can overflow.
    if (blok > velkost / static_cast<uint64_t>(velkost_bloku_)) throw rt::RuntimeError(kChybaFpt);
    const uint64_t zaciatok = blok * static_cast<uint64_t>(velkost_bloku_);
    if (zaciatok < kHlavicka || zaciatok + 8 > velkost) throw rt::RuntimeError(kChybaFpt);
    const uint64_t dlzka = big_endian(obsah_, static_cast<qsizetype>(zaciatok + 4), 4);
    // The length is compared with the bytes left after the 8-byte type and length words rather
    // than added to zaciatok, so a huge length cannot wrap around.
    if (dlzka > velkost - zaciatok - 8) throw rt::RuntimeError(kChybaFpt);
    return QByteArrayView(obsah_.constData() + zaciatok + 8, static_cast<qsizetype>(dlzka));
}
