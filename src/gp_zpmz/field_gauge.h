#pragma once
// How full a box of the printed descriptive table is: the gauge of the
// table windows' text fields. A width-gauged field measures its text as it
// will be printed ("Times New Roman CE" bold at 8, 8.5 or 9 points) in window
// units of 1/1440 inch; the divisor is the width that counts as 1 %, the limit
// the widest text the box takes.

#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>

namespace gp {

// The printed width of a text at a font size in points, in window units.
using MeracTextu = std::function<double(const QString& text, double body)>;

// The measurer of the printed pages' font: the mapped family of "Times New
// Roman CE" in bold, measured without a printer, so every machine decides
// alike. Needs a QGuiApplication.
double sirka_textu_tlac(const QString& text, double body);
MeracTextu merac_tlace();

// A measured width as the windows hold it: the nearest 16-bit integer, a
// width past 32767 counted as 32767 (negative or not a number as 0).
int16_t sirka_16(double sirka);

struct Meranie {
    int16_t sirka = 0;  // the window's last width
    int percent = 0;
    QString text;       // the status panel's text, "84 %"
};

// The width gauge: the divisor rounded to a whole number with halves to the
// even one, the width divided by it with the remainder dropped, written as
// one to three digits and " %". A divisor that rounds to 0 gives 0 %.
Meranie percenta(double sirka, double delitel);
Meranie percenta(const QString& text, double body, double delitel, const MeracTextu& merac);

// The character gauge: characters times the percentage per character.
QString percenta_znakov(const QString& text, int na_znak);

// The text colour of a width-gauged field: red while the last width is
// above the limit.
bool je_prilis_dlhy(int16_t sirka, int limit);
QColor farba_textu(int16_t sirka, int limit);

// The texts of the over-length message.
inline const QString kSpravaDlzky = QStringLiteral("Text je dlhší ako dĺžka riadku v tabuľke !");
inline const QString kTitulDlzky = QStringLiteral("Mapový list");

// Leaving a field that asks for it: its first letter in upper case (after
// rt::Trim, "  nitra" reads "Nitra").
QString velke_prve(const QString& text);

}  // namespace gp
