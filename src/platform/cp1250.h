#pragma once
// Code page 1250 from a fixed 256-entry table, so it never depends on the
// platform's codecs. The five bytes the code page leaves undefined (0x81,
// 0x83, 0x88, 0x90, 0x98) map to U+0081 ... and back, so they round-trip.

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringView>
#include <array>

namespace cp1250 {

namespace tabulky {
// Character of each code.
extern const std::array<char16_t, 256> kZnaky;
// Code of a character from 0x80 on, by the high byte of its UTF-16 value: the
// characters of the code page lie in five 256-character blocks (Latin-1,
// Latin Extended-A, spacing modifiers, punctuation, letter-like symbols). An
// entry of 0 means no code.
extern const std::array<std::array<unsigned char, 256>, 5> kKody;
constexpr int blok(char16_t u) {
    switch (u >> 8) {
        case 0x00: return 0;
        case 0x01: return 1;
        case 0x02: return 2;
        case 0x20: return 3;
        case 0x21: return 4;
        default: return -1;
    }
}
}  // namespace tabulky

QString dekoduj(const QByteArray& bajty);
QString dekoduj(const char* bajty, qsizetype dlzka);
// Characters outside the code page become '?'.
QByteArray koduj(const QString& text);
// Writes the codes of the text's characters to `ciel`, which has room for
// text.size() bytes.
void pridaj_kodovane(char* ciel, QStringView text);
// Code of one character (a character outside the code page gives '?' = 63).
inline int kod(QChar znak) {
    const char16_t u = znak.unicode();
    if (u < 0x80) return u;
    const int b = tabulky::blok(u);
    const int k = b < 0 ? 0 : tabulky::kKody[static_cast<size_t>(b)][u & 0xFF];
    return k == 0 ? '?' : k;
}
inline QChar znak(unsigned char kod) { return QChar(tabulky::kZnaky[kod]); }

}  // namespace cp1250
