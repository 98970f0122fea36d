#include "document/scrambler.h"

#include "platform/cp1250.h"
#include "platform/runtime.h"
#include "platform/sources.h"

#include <cmath>

namespace {

const QString kHexCislice = QStringLiteral("0123456789ABCDEF");

int hex_cislica(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    return -1;
}

// A pair of hexadecimal digits, upper or lower case; anything else is error 13.
int hex_par(const QString& s, int i) {
    const int a = hex_cislica(s[i]);
    const int b = hex_cislica(s[i + 1]);
    if (a < 0 || b < 0) throw rt::RuntimeError(rt::kChybaTyp);
    return a * 16 + b;
}

void pridaj_hex2(QString& s, int v) {
    s.append(kHexCislice[v / 16]);
    s.append(kHexCislice[v % 16]);
}

int zabal(int v) {
    if (v > 255) return v - 255;
    if (v < 0) return v + 255;
    return v;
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
    QChar kluc[8];
    QString maska;
    for (int i = 0; i < 8; ++i) {
        kluc[i] = kHexCislice[static_cast<int>(std::floor(nahoda.rnd() * 16)) & 15];
        maska.append(std::floor(nahoda.rnd() * 2) >= 1 ? u'1' : u'0');
    }
    // Key characters whose bit is 1 stand in front of the body, the last of
    // them first; the others follow it in order.
    QString vysledok;
    vysledok.reserve(riadok.size() * 2 + 10);
    pridaj_hex2(vysledok, static_cast<int>(preved_bin_na_cislo(maska)));
    for (int i = 7; i >= 0; --i)
        if (maska[i] == u'1') vysledok.append(kluc[i]);
    bool plus = true;
    for (int i = 0; i < riadok.size(); ++i) {
        const int c = cp1250::kod(riadok[i]);
        const int k = kluc[i % 8].unicode();
        pridaj_hex2(vysledok, zabal(plus ? c + k : c - k));
        plus = !plus;
    }
    for (int i = 0; i < 8; ++i)
        if (maska[i] == u'0') vysledok.append(kluc[i]);
    return vysledok;
}

QString odsifruj_riadok(const QString& riadok) {
    if (riadok.isEmpty()) return QString();
    if (riadok.size() < 2) throw rt::RuntimeError(rt::kChybaArgument);
    const int hodnota_masky = hex_par(riadok, 0);
    if (riadok.size() < 10) throw rt::RuntimeError(rt::kChybaArgument);
    // Key character i (bit i of the mask, the first bit the most significant)
    // is taken from the front of the rest when its bit is 1, else from the back,
    // from the eighth down to the first.
    int predok = 2;
    int koniec = static_cast<int>(riadok.size());
    QChar kluc[8];
    for (int i = 7; i >= 0; --i) {
        if ((hodnota_masky >> (7 - i)) & 1) kluc[i] = riadok[predok++];
        else kluc[i] = riadok[--koniec];
    }
    if ((koniec - predok) % 2 != 0) throw rt::RuntimeError(rt::kChybaArgument);
    QString vysledok;
    vysledok.reserve((koniec - predok) / 2);
    bool minus = true;
    for (int i = predok, p = 0; i < koniec; i += 2, ++p) {
        const int x = hex_par(riadok, i);
        const int k = cp1250::kod(kluc[p % 8]);
        int v = zabal(minus ? x - k : x + k);
        // Code 255 at an odd position scrambles to the key code, which comes back
        // as 0; no plain line holds 0, so 0 is 255.
        if (v == 0) v = 255;
        vysledok.append(cp1250::znak(static_cast<unsigned char>(v)));
        minus = !minus;
    }
    return vysledok;
}
