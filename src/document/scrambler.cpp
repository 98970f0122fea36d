#include "document/scrambler.h"

#include "platform/cp1250.h"
#include "platform/runtime.h"
#include "platform/sources.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

constexpr char kHexCislice[] = "0123456789ABCDEF";

// Value of a hexadecimal digit by its code, upper or lower case; -1 for
// anything else.
constexpr std::array<int8_t, 256> kHodnotyHex = [] {
    std::array<int8_t, 256> t{};
    for (int c = 0; c < 256; ++c) {
        if (c >= '0' && c <= '9') t[static_cast<size_t>(c)] = static_cast<int8_t>(c - '0');
        else if (c >= 'A' && c <= 'F') t[static_cast<size_t>(c)] = static_cast<int8_t>(c - 'A' + 10);
        else if (c >= 'a' && c <= 'f') t[static_cast<size_t>(c)] = static_cast<int8_t>(c - 'a' + 10);
        else t[static_cast<size_t>(c)] = -1;
    }
    return t;
}();

// A pair of hexadecimal digits at i and i + 1; anything else is error 13.
template <class Kod>
int hex_par(const Kod& kod, qsizetype i) {
    const int a = kHodnotyHex[static_cast<size_t>(kod(i))];
    const int b = kHodnotyHex[static_cast<size_t>(kod(i + 1))];
    if ((a | b) < 0) throw rt::RuntimeError(rt::kChybaTyp);
    return a * 16 + b;
}

int zabal(int v) {
    if (v > 255) return v - 255;
    if (v < 0) return v + 255;
    return v;
}

// The scrambled form of a line that is not empty, written to `ciel`, which
// has room for 10 + 2n characters.
template <class Znak>
void sifruj(Znak* ciel, QStringView riadok, RandomSource& nahoda) {
    char kluc[8];
    int maska = 0;
    for (int i = 0; i < 8; ++i) {
        kluc[i] = kHexCislice[static_cast<int>(std::floor(nahoda.rnd() * 16)) & 15];
        // Bit i of the mask, the first the most significant.
        if (std::floor(nahoda.rnd() * 2) >= 1) maska |= 0x80 >> i;
    }
    const auto pridaj_hex2 = [&ciel](int v) {
        *ciel++ = static_cast<Znak>(kHexCislice[v >> 4]);
        *ciel++ = static_cast<Znak>(kHexCislice[v & 15]);
    };
    // Key characters whose bit is 1 stand in front of the body, the last of
    // them first; the others follow it in order.
    pridaj_hex2(maska);
    for (int i = 7; i >= 0; --i)
        if (maska & (0x80 >> i)) *ciel++ = static_cast<Znak>(kluc[i]);
    // The key with the sign of each position: plus, minus, ... from the first
    // character (the key's length is even, so the signs repeat with it).
    int posun[8];
    for (int i = 0; i < 8; ++i) posun[i] = i % 2 == 0 ? kluc[i] : -kluc[i];
    const char16_t* z = riadok.utf16();
    const qsizetype n = riadok.size();
    Znak* telo = ciel;
    for (qsizetype i = 0; i < n; ++i) {
        const int v = zabal(cp1250::kod(QChar(z[i])) + posun[i & 7]);
        telo[2 * i] = static_cast<Znak>(kHexCislice[v >> 4]);
        telo[2 * i + 1] = static_cast<Znak>(kHexCislice[v & 15]);
    }
    ciel += 2 * n;
    for (int i = 0; i < 8; ++i)
        if (!(maska & (0x80 >> i))) *ciel++ = static_cast<Znak>(kluc[i]);
}

// The plain line of a scrambled one of n characters, `kod(i)` giving the
// code-page code of character i.
template <class Kod>
QString odsifruj(qsizetype n, const Kod& kod) {
    if (n == 0) return QString();
    if (n < 2) throw rt::RuntimeError(rt::kChybaArgument);
    const int hodnota_masky = hex_par(kod, 0);
    if (n < 10) throw rt::RuntimeError(rt::kChybaArgument);
    // Key character i (bit i of the mask, the first bit the most significant)
    // is taken from the front of the rest when its bit is 1, else from the back,
    // from the eighth down to the first.
    qsizetype predok = 2;
    qsizetype koniec = n;
    int kluc[8];
    for (int i = 7; i >= 0; --i) {
        if ((hodnota_masky >> (7 - i)) & 1) kluc[i] = kod(predok++);
        else kluc[i] = kod(--koniec);
    }
    if ((koniec - predok) % 2 != 0) throw rt::RuntimeError(rt::kChybaArgument);
    // The key with the sign of each pair: minus, plus, ... from the first.
    int posun[8];
    for (int i = 0; i < 8; ++i) posun[i] = i % 2 == 0 ? -kluc[i] : kluc[i];
    const qsizetype dlzka = (koniec - predok) / 2;
    QString vysledok(dlzka, Qt::Uninitialized);
    char16_t* z = reinterpret_cast<char16_t*>(vysledok.data());
    for (qsizetype p = 0; p < dlzka; ++p) {
        int v = zabal(hex_par(kod, predok + 2 * p) + posun[p & 7]);
        // Code 255 at an odd position scrambles to the key code, which comes back
        // as 0; no plain line holds 0, so 0 is 255.
        if (v == 0) v = 255;
        z[p] = cp1250::tabulky::kZnaky[static_cast<size_t>(v)];
    }
    return vysledok;
}

}  // namespace

double preved_bin_na_cislo(const QString& bity) {
    double hodnota = 0;
    double vaha = 1;
    for (int i = static_cast<int>(bity.size()) - 1; i >= 0; --i) {
        if (bity[i] == u'1') hodnota += vaha;
        vaha *= 2;
    }
    return hodnota;
}

QString preved_cislo_na_bin(double hodnota) {
    QString s;
    double v = std::floor(hodnota);
    while (v >= 1) {
        const double zvysok = std::fmod(v, 2.0);
        s.prepend(zvysok >= 1 ? u'1' : u'0');
        v = std::floor(v / 2);
    }
    return s;
}

QString zasifruj_riadok(const QString& riadok, RandomSource& nahoda) {
    if (riadok.isEmpty()) return QString();
    QString vysledok(riadok.size() * 2 + 10, Qt::Uninitialized);
    sifruj(reinterpret_cast<char16_t*>(vysledok.data()), riadok, nahoda);
    return vysledok;
}

void pridaj_zasifrovany(QByteArray& ciel, QStringView riadok, RandomSource& nahoda) {
    if (riadok.isEmpty()) return;
    const qsizetype od = ciel.size();
    ciel.resize(od + riadok.size() * 2 + 10);
    sifruj(ciel.data() + od, riadok, nahoda);
}

QString odsifruj_riadok(const QString& riadok) {
    const char16_t* z = reinterpret_cast<const char16_t*>(riadok.constData());
    return odsifruj(riadok.size(), [z](qsizetype i) { return cp1250::kod(QChar(z[i])); });
}

QString odsifruj_riadok(const char* bajty, qsizetype dlzka) {
    const auto* b = reinterpret_cast<const unsigned char*>(bajty);
    return odsifruj(dlzka, [b](qsizetype i) { return static_cast<int>(b[i]); });
}
