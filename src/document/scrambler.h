#pragma once
// Line scrambler of the program's data files: each line is scrambled by itself
// with a key and a mask drawn at random and kept inside the line, so
// descrambling needs nothing but the line.

#include <QByteArray>
#include <QString>
#include <QStringView>

class RandomSource;

// The scrambled form of a line (10 + 2n upper-case hexadecimal digits); an
// empty line gives an empty text.
QString zasifruj_riadok(const QString& riadok, RandomSource& nahoda);
// The same scrambled form appended to bytes (nothing for an empty line); it
// draws the same random numbers.
void pridaj_zasifrovany(QByteArray& ciel, QStringView riadok, RandomSource& nahoda);
// The plain line. A mask or body pair that is not hexadecimal raises error
// 13, a line too short for mask and key or a body of odd length error 5.
QString odsifruj_riadok(const QString& riadok);
// The same for a line of code-page-1250 bytes, with the same errors.
QString odsifruj_riadok(const char* bajty, qsizetype dlzka);
// Value of a text of binary digits, the rightmost worth 1; a "1" counts its
// weight, any other character 0.
double preved_bin_na_cislo(const QString& bity);
// Binary digits of a whole number, most significant first, no leading zeros
// (0 gives an empty text).
QString preved_cislo_na_bin(double hodnota);
