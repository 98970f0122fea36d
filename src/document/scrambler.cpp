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

QString hex2(int v) { return QString(kHexCislice[v / 16]) + kHexCislice[v % 16]; }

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
    QString kluc;
    QString maska;
    for (int i = 0; i < 8; ++i) {
        kluc.append(kHexCislice[static_cast<int>(std::floor(nahoda.rnd() * 16)) & 15]);
        maska.append(std::floor(nahoda.rnd() * 2) >= 1 ? u'1' : u'0');
    }
    QString telo;
    telo.reserve(riadok.size() * 2 + 10);
    bool plus = true;
    for (int i = 0; i < riadok.size(); ++i) {
        const int c = cp1250::kod(riadok[i]);
        const int k = kluc[i % 8].unicode();
        telo.append(hex2(zabal(plus ? c + k : c - k)));
        plus = !plus;
    }
    for (int i = 0; i < 8; ++i) {
        if (maska[i] == u'1') telo.prepend(kluc[i]);
        else telo.append(kluc[i]);
    }
    return hex2(static_cast<int>(preved_bin_na_cislo(maska))) + telo;
}

QString odsifruj_riadok(const QString& riadok) {
    if (riadok.isEmpty()) return QString();
    if (riadok.size() < 2) throw rt::RuntimeError(rt::kChybaArgument);
    const int hodnota_masky = hex_par(riadok, 0);
    QString bity = preved_cislo_na_bin(hodnota_masky);
    while (bity.size() < 8) bity.prepend(u'0');
    if (riadok.size() < 10) throw rt::RuntimeError(rt::kChybaArgument);
    QString zvysok = riadok.mid(2);
    QChar kluc[8];
    for (int i = 7; i >= 0; --i) {
        if (bity[i] == u'1') {
            kluc[i] = zvysok[0];
            zvysok.remove(0, 1);
        } else {
            kluc[i] = zvysok[zvysok.size() - 1];
            zvysok.chop(1);
        }
    }
    if (zvysok.size() % 2 != 0) throw rt::RuntimeError(rt::kChybaArgument);
    QString vysledok;
    vysledok.reserve(zvysok.size() / 2);
    bool minus = true;
    for (int i = 0, p = 0; i < zvysok.size(); i += 2, ++p) {
        const int x = hex_par(zvysok, i);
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
