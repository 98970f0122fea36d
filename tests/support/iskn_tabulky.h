#pragma once
// Writers of dBase/FoxPro tables and FoxPro memo files for the tests and the
// benchmarks of the ISKN load. Tables are written with shapelib; a record is
// given as the bytes of each field: numbers are right-aligned in their field,
// other values left-aligned, both padded with blanks; a value as long as its
// field (binary fields) is written as it is.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cstdint>
#include <cstring>
#include <shapefil.h>
#include <stdexcept>
#include <vector>

namespace iskn_test {

struct DbfPole {
    QByteArray meno;
    char typ = 'C';
    int sirka = 10;
    int desatinne = 0;
};

struct DbfZaznam {
    std::vector<QByteArray> hodnoty;
    bool zmazany = false;
};

// Code-page marks of the header (byte 29).
inline constexpr int kZnackaCp852 = 0x64;
inline constexpr int kZnackaCp1250 = 0xC8;

inline void zapis_dbf(const QString& cesta, const std::vector<DbfPole>& polia, const std::vector<DbfZaznam>& zaznamy,
                      int znacka_kodovej_stranky = kZnackaCp1250) {
    const QByteArray ldid = "LDID/" + QByteArray::number(znacka_kodovej_stranky);
    DBFHandle h = DBFCreateEx(QFile::encodeName(cesta).constData(), ldid.constData());
    if (!h) throw std::runtime_error("table not created");
    for (const DbfPole& p : polia)
        if (DBFAddNativeFieldType(h, p.meno.constData(), p.typ, p.sirka, p.desatinne) < 0)
            throw std::runtime_error("field not added");
    std::vector<char> zaznam(static_cast<size_t>(h->nRecordLength));
    for (size_t z = 0; z < zaznamy.size(); ++z) {
        std::memset(zaznam.data(), ' ', zaznam.size());
        for (size_t i = 0; i < polia.size() && i < zaznamy[z].hodnoty.size(); ++i) {
            const QByteArray& v = zaznamy[z].hodnoty[i];
            const int sirka = polia[i].sirka;
            const int dlzka = std::min<int>(static_cast<int>(v.size()), sirka);
            const bool vpravo = (polia[i].typ == 'N' || polia[i].typ == 'F') && dlzka < sirka;
            char* ciel = zaznam.data() + h->panFieldOffset[i] + (vpravo ? sirka - dlzka : 0);
            std::memcpy(ciel, v.constData(), static_cast<size_t>(dlzka));
        }
        zaznam[0] = zaznamy[z].zmazany ? '*' : ' ';
        if (!DBFWriteTuple(h, static_cast<int>(z), zaznam.data())) throw std::runtime_error("record not written");
    }
    DBFClose(h);
    // shapelib names the file with ".dbf" in lower case: the name asked for is
    // restored, so that tests see the letter case they chose.
    const QFileInfo fi(cesta);
    const QString zapisany = fi.dir().filePath(fi.completeBaseName() + QStringLiteral(".dbf"));
    if (zapisany != cesta && !QFile::rename(zapisany, cesta)) throw std::runtime_error("table not renamed");
}

// Little-endian bytes of the binary fields of Visual FoxPro.
inline QByteArray bin_int(int32_t v) {
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
    return b;
}
inline QByteArray bin_int64(int64_t v) {
    QByteArray b(8, '\0');
    for (int i = 0; i < 8; ++i) b[i] = static_cast<char>((static_cast<uint64_t>(v) >> (8 * i)) & 0xFF);
    return b;
}
inline QByteArray bin_double(double v) {
    QByteArray b(8, '\0');
    std::memcpy(b.data(), &v, 8);
    return b;
}
// Date-time: the Julian day number, then the milliseconds since midnight.
inline QByteArray bin_datum_cas(int32_t juliansky_den, int32_t ms) { return bin_int(juliansky_den) + bin_int(ms); }

// A FoxPro memo file built in memory: memos are appended block by block.
class FptZapisovac {
public:
    explicit FptZapisovac(int velkost_bloku = 64) : blok_(velkost_bloku), data_(512, '\0') {
        data_[6] = static_cast<char>((blok_ >> 8) & 0xFF);
        data_[7] = static_cast<char>(blok_ & 0xFF);
        zarovnaj();
    }
    // Appends a text memo and gives the number of its first block.
    uint32_t pridaj(const QByteArray& text) {
        const uint32_t blok = static_cast<uint32_t>(data_.size() / blok_);
        data_ += big_endian(1) + big_endian(static_cast<uint32_t>(text.size())) + text;
        zarovnaj();
        return blok;
    }
    // The memo field's text for a block: its number right-aligned in ten characters.
    static QByteArray pole(uint32_t blok) { return QByteArray::number(blok).rightJustified(10, ' '); }
    QByteArray& data() { return data_; }
    void zapis(const QString& cesta) {
        const uint32_t dalsi = static_cast<uint32_t>(data_.size() / blok_);
        data_.replace(0, 4, big_endian(dalsi));
        QFile f(cesta);
        if (!f.open(QIODevice::WriteOnly) || f.write(data_) != data_.size()) throw std::runtime_error("memo file not written");
    }

private:
    static QByteArray big_endian(uint32_t v) {
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i) b[3 - i] = static_cast<char>((v >> (8 * i)) & 0xFF);
        return b;
    }
    void zarovnaj() {
        const qsizetype zvysok = data_.size() % blok_;
        if (zvysok) data_.append(blok_ - zvysok, '\0');
    }
    int blok_;
    QByteArray data_;
};

inline QByteArray precitaj(const QString& cesta) {
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("file not read");
    return f.readAll();
}

}  // namespace iskn_test
