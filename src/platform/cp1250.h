#pragma once
// Code page 1250 from a fixed 256-entry table, so it never depends on the
// platform's codecs. The five bytes the code page leaves undefined (0x81,
// 0x83, 0x88, 0x90, 0x98) map to U+0081 ... and back, so they round-trip.

#include <QByteArray>
#include <QChar>
#include <QString>

namespace cp1250 {

QString dekoduj(const QByteArray& bajty);
// Characters outside the code page become '?'.
QByteArray koduj(const QString& text);
// Code of one character (a character outside the code page gives '?' = 63).
int kod(QChar znak);
QChar znak(unsigned char kod);

}  // namespace cp1250
