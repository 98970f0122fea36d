#pragma once
// Code page 852 (DOS Central European) from a fixed table, for tables and
// files written by DOS programs. Every byte has a character; only decoding is
// needed, since the program never writes this code page.

#include <QByteArray>
#include <QChar>
#include <QString>

namespace cp852 {

QString dekoduj(const QByteArray& bajty);
QChar znak(unsigned char kod);

}  // namespace cp852
