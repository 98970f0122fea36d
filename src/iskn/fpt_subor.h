#pragma once
// The memo file (.fpt) of a FoxPro table. A 512-byte header holds the block
// size in bytes 6 and 7 (big-endian); a memo starts at the beginning of a
// block with its type and its length (four big-endian bytes each), followed
// by its bytes. The table's memo field holds the number of that block.

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

class FptSubor {
public:
    // Run-time error of a missing or damaged memo file.
    static constexpr int kChybaFpt = 3166;
    static constexpr int kHlavicka = 512;

    // A header shorter than 512 bytes or a block size of 0 raises kChybaFpt.
    explicit FptSubor(QByteArray obsah);

    int velkost_bloku() const { return velkost_bloku_; }
    // The bytes of the memo that starts at block `blok` (valid while this
    // object lives); block 0 is no memo and gives nothing. A memo that starts
    // inside the header or does not end inside the file raises kChybaFpt.
    QByteArrayView memo(uint64_t blok) const;

private:
    QByteArray obsah_;
    int velkost_bloku_ = 0;
};
