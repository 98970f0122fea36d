#pragma once
// The language run time the program's behaviour leans on: numeric value of a
// text, rounding half to even, 16/32-bit conversions with their errors, string
// helpers and the grouped number patterns. Every reader and window uses these
// instead of parsing on its own.

#include <QString>
#include <cstdint>
#include <stdexcept>

namespace rt {

// Error numbers of the run time.
enum Chyba : int {
    kChybaArgument = 5,        // invalid procedure call or argument
    kChybaPretecenie = 6,      // overflow
    kChybaIndex = 9,           // subscript out of range
    kChybaTyp = 13,            // type mismatch
    kChybaMenoSuboru = 52,     // bad file name or number
    kChybaDiskPlny = 61,       // disk full
    kChybaSuborNenajdeny = 53, // file not found
    kChybaPristup = 70,        // permission denied
    kChybaCestaSubor = 75,     // path/file access error
    kChybaCesta = 76,          // path not found
    kChybaKomponent = 339,     // component not registered
    kChybaZrusene = 32755,     // cancel pressed in a file dialog
};

// A failure carrying the run time's error number, e.g. 53 for a missing file.
class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(int cislo, const QString& popis = QString());
    int cislo() const { return cislo_; }
    QString popis() const { return popis_; }

private:
    int cislo_;
    QString popis_;
};

// Numeric value of a text: the number at the start of the text, blanks, tabs
// and line breaks skipped anywhere, 0 when there is none ("1   2" is 12,
// "12,5" is 12, "abc" is 0). Understands sign, decimal point, exponent (E or
// D) and the &H / &O prefixes. The plain decimal numbers that the tables
// hold ("1234", "-12.5", "") are read without the general parse.
double Val(const QString& text);

// Val by the general parse alone: the value Val gives, to the last bit, for
// every text.
double Val_uplne(const QString& text);

// Conversion of a text to a number; a text that is no number raises error 13.
double CDbl(const QString& text);
// Rounding half to even (10.5 -> 10, 11.5 -> 12).
double zaokruhli_parne(double hodnota);
// Round(x, digits) with half to even, as the run time's Round.
double Round(double hodnota, int desatinne = 0);
// 16-bit and 32-bit integer conversions with half-to-even rounding; out of
// range raises error 6, a text that is no number error 13.
int16_t CInt(double hodnota);
int16_t CInt(const QString& text);
int32_t CLng(double hodnota);
int32_t CLng(const QString& text);
// A truth value from a text: "True"/"False" in any case, or a number (0 is
// false, any other number true); anything else raises error 13.
bool CBool(const QString& text);
// Int() and Fix() of the run time.
double Int(double hodnota);
double Fix(double hodnota);

// CStr's text: "." as decimal point, no leading blank, 15 digits (more at the edges of the double range).
QString CStr(double hodnota);
QString CStr(int64_t hodnota);
inline QString CStr(int hodnota) { return CStr(static_cast<int64_t>(hodnota)); }
// Text of a number as Str gives it: a leading blank for zero and positive numbers.
QString Str(double hodnota);
// Upper-case hexadecimal digits without leading zeros.
QString Hex(int64_t hodnota);
// A truth value as the run time writes it: "True" or "False".
inline QString CStr(bool hodnota) { return hodnota ? QStringLiteral("True") : QStringLiteral("False"); }

// String helpers with the run time's semantics (1-based positions).
QString Left(const QString& s, int n);
QString Right(const QString& s, int n);
QString Mid(const QString& s, int zaciatok, int dlzka = -1);
int InStr(const QString& s, const QString& hladany);
int InStr(int zaciatok, const QString& s, const QString& hladany);
int InStrRev(const QString& s, const QString& hladany);
QString Trim(const QString& s);  // blanks only, not tabs
QString LTrim(const QString& s);
QString RTrim(const QString& s);
QString UCase(const QString& s);  // with diacritics: "č" -> "Č"
QString LCase(const QString& s);
QString Space(int n);
int Len(const QString& s);
// Code-page-1250 value of the first character (Asc) and the character of a value (Chr).
int Asc(const QString& s);
QString Chr(int kod);

// Number in a grouped pattern such as "#### ## #0" or "#### ## #0 m2":
// '#' an optional digit, '0' a required digit, '.' the decimal point, other
// characters literal. Every literal is written, also where no digit stands
// to its left ("#### ## #0": 5 gives "  5", 12345 "1 23 45"; "#### ## ##": 0
// gives "  "), so the columns of grouped numbers line up; text after the last
// digit place is kept. A minus sign goes in front of the whole text. Rounds
// half away from zero, as the run time's Format does.
QString Format(double hodnota, const QString& vzor);

}  // namespace rt
