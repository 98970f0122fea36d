#include "platform/runtime.h"

#include "platform/cp1250.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace rt {

RuntimeError::RuntimeError(int cislo, const QString& popis)
    : std::runtime_error(QStringLiteral("Vznikla chyba č. : %1 %2").arg(cislo).arg(popis).toStdString()),
      cislo_(cislo),
      popis_(popis) {}

namespace {

bool je_medzera(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Parses a number from the characters of `s` skipping blanks (Val) or not
// (strict). Returns the value; `spotrebovane` says whether the whole text
// (apart from blanks) was a number.
double parsuj(const QString& s, bool preskakuj_medzery, bool* cely, bool* nejake_cislice) {
    QString t;
    t.reserve(s.size());
    for (QChar c : s) {
        if (preskakuj_medzery && je_medzera(c)) continue;
        t.append(c);
    }
    if (!preskakuj_medzery) t = t.trimmed();
    int i = 0;
    const int n = t.size();
    *nejake_cislice = false;
    // &H and &O prefixes.
    if (n >= 2 && t[0] == u'&' && (t[1].toUpper() == u'H' || t[1].toUpper() == u'O')) {
        const int zaklad = t[1].toUpper() == u'H' ? 16 : 8;
        i = 2;
        int64_t v = 0;
        // Digits beyond the 64-bit range go on in floating point (a long
        // run of digits ends as infinity, never as a wrapped integer).
        double velke = 0;
        bool prilis_velke = false;
        while (i < n) {
            const int d = QString(t[i]).toInt(nullptr, zaklad == 16 ? 16 : 8);
            const bool ok_cislica = zaklad == 16 ? t[i].isDigit() || (t[i].toUpper() >= u'A' && t[i].toUpper() <= u'F')
                                                 : (t[i] >= u'0' && t[i] <= u'7');
            if (!ok_cislica) break;
            if (!prilis_velke && v > (std::numeric_limits<int64_t>::max() - d) / zaklad) {
                prilis_velke = true;
                velke = static_cast<double>(v);
            }
            if (prilis_velke) velke = velke * zaklad + d;
            else v = v * zaklad + d;
            *nejake_cislice = true;
            ++i;
        }
        *cely = (i == n) && *nejake_cislice;
        if (prilis_velke) return velke;
        // A 16-bit value with the top bit set reads negative, as in the run time.
        if (zaklad == 16 && i - 2 <= 4 && v > 0x7FFF) v -= 0x10000;
        return static_cast<double>(v);
    }
    QString cislo;
    if (i < n && (t[i] == u'+' || t[i] == u'-')) cislo.append(t[i++]);
    bool bodka = false;
    while (i < n) {
        if (t[i].isDigit() && t[i].unicode() < 128) {
            cislo.append(t[i]);
            *nejake_cislice = true;
        } else if (t[i] == u'.' && !bodka) {
            bodka = true;
            cislo.append(t[i]);
        } else {
            break;
        }
        ++i;
    }
    if (*nejake_cislice && i < n && (t[i].toUpper() == u'E' || t[i].toUpper() == u'D')) {
        int j = i + 1;
        QString exp = QStringLiteral("e");
        if (j < n && (t[j] == u'+' || t[j] == u'-')) exp.append(t[j++]);
        bool cislice_exp = false;
        while (j < n && t[j].isDigit() && t[j].unicode() < 128) {
            exp.append(t[j++]);
            cislice_exp = true;
        }
        if (cislice_exp) {
            cislo.append(exp);
            i = j;
        }
    }
    *cely = (i == n) && *nejake_cislice;
    if (!*nejake_cislice) return 0.0;
    return cislo.toDouble();
}

}  // namespace

double Val_uplne(const QString& text) {
    bool cely = false, cislice = false;
    return parsuj(text, true, &cely, &cislice);
}

double Val(const QString& text) {
    // A sign, at most 15 digits with at most one decimal point between two of
    // them, and nothing else: the digits make a whole number below 2^53 and
    // the point a power of ten up to 10^14, both exact in a double, so one
    // division gives the nearest double, as the general parse does.
    static constexpr double kMocniny[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6, 1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14};
    const qsizetype n = text.size();
    if (n == 0) return 0.0;
    if (n > 17) return Val_uplne(text);
    const QChar* z = text.constData();
    qsizetype i = 0;
    const bool zaporne = z[0] == u'-';
    if (zaporne || z[0] == u'+') i = 1;
    uint64_t cislo = 0;
    int cislic = 0;
    qsizetype bodka = -1;
    for (; i < n; ++i) {
        const char16_t c = z[i].unicode();
        if (c >= u'0' && c <= u'9') {
            cislo = cislo * 10 + (c - u'0');
            ++cislic;
        } else if (c == u'.' && bodka < 0 && cislic > 0 && i + 1 < n) {
            bodka = i;
        } else {
            return Val_uplne(text);
        }
    }
    if (cislic == 0 || cislic > 15) return Val_uplne(text);
    double hodnota = static_cast<double>(cislo);
    if (bodka >= 0) hodnota /= kMocniny[n - 1 - bodka];
    return zaporne ? -hodnota : hodnota;
}

double CDbl(const QString& text) {
    bool cely = false, cislice = false;
    const double v = parsuj(text, false, &cely, &cislice);
    if (!cely) throw RuntimeError(kChybaTyp);
    return v;
}

double zaokruhli_parne(double hodnota) {
    if (!std::isfinite(hodnota)) return hodnota;
    return std::nearbyint(hodnota);  // the default rounding mode rounds half to even
}

double Round(double hodnota, int desatinne) {
    if (desatinne < 0) throw RuntimeError(kChybaArgument);
    if (desatinne == 0) return zaokruhli_parne(hodnota);
    const double k = std::pow(10.0, desatinne);
    return zaokruhli_parne(hodnota * k) / k;
}

int16_t CInt(double hodnota) {
    const double r = zaokruhli_parne(hodnota);
    if (!(r >= -32768.0 && r <= 32767.0)) throw RuntimeError(kChybaPretecenie);
    return static_cast<int16_t>(r);
}

int16_t CInt(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return -1;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return 0;
    return CInt(CDbl(text));
}

int32_t CLng(double hodnota) {
    const double r = zaokruhli_parne(hodnota);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw RuntimeError(kChybaPretecenie);
    return static_cast<int32_t>(r);
}

int32_t CLng(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return -1;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return 0;
    return CLng(CDbl(text));
}

bool CBool(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
    return CDbl(t) != 0.0;
}

double Int(double hodnota) { return std::floor(hodnota); }
double Fix(double hodnota) { return std::trunc(hodnota); }

QString CStr(double hodnota) {
    if (hodnota == std::trunc(hodnota) && std::fabs(hodnota) < 1e15)
        return QString::number(static_cast<int64_t>(hodnota));
    const QString s = QString::number(hodnota, 'g', 15);
    // At the edges of the double range 15 digits may not give the value back:
    // next to the largest double they round up past it ("1.79769313486232e+308"
    // reads back as infinity), next to the smallest normal one they read back
    // as another value. There a value gets the fewest digits that read back
    // as itself; every other value keeps its 15 digits.
    const double a = std::fabs(hodnota);
    if (std::isfinite(hodnota) && (a > 1e308 || (a < 1e-307 && a > 0)) && Val(s) != hodnota)
        return QString::number(hodnota, 'g', QLocale::FloatingPointShortest);
    return s;
}

QString CStr(int64_t hodnota) { return QString::number(hodnota); }

QString Str(double hodnota) {
    const QString s = CStr(hodnota);
    return hodnota >= 0 ? QStringLiteral(" ") + s : s;
}

QString Hex(int64_t hodnota) {
    if (hodnota < 0) hodnota &= 0xFFFFFFFF;
    return QString::number(hodnota, 16).toUpper();
}

QString Left(const QString& s, int n) {
    if (n < 0) throw RuntimeError(kChybaArgument);
    return s.left(n);
}

QString Right(const QString& s, int n) {
    if (n < 0) throw RuntimeError(kChybaArgument);
    return s.right(n);
}

QString Mid(const QString& s, int zaciatok, int dlzka) {
    if (zaciatok < 1) throw RuntimeError(kChybaArgument);
    if (dlzka < -1) throw RuntimeError(kChybaArgument);
    if (zaciatok > s.size()) return QString();
    return s.mid(zaciatok - 1, dlzka);
}

int InStr(const QString& s, const QString& hladany) { return InStr(1, s, hladany); }

int InStr(int zaciatok, const QString& s, const QString& hladany) {
    if (zaciatok < 1) throw RuntimeError(kChybaArgument);
    if (zaciatok > s.size()) return hladany.isEmpty() && zaciatok == s.size() + 1 ? 0 : 0;
    if (hladany.isEmpty()) return zaciatok;
    return static_cast<int>(s.indexOf(hladany, zaciatok - 1)) + 1;
}

int InStrRev(const QString& s, const QString& hladany) {
    if (hladany.isEmpty()) return s.size();
    return static_cast<int>(s.lastIndexOf(hladany)) + 1;
}

QString LTrim(const QString& s) {
    int i = 0;
    while (i < s.size() && s[i] == u' ') ++i;
    return s.mid(i);
}

QString RTrim(const QString& s) {
    int i = s.size();
    while (i > 0 && s[i - 1] == u' ') --i;
    return s.left(i);
}

QString Trim(const QString& s) { return LTrim(RTrim(s)); }
// Letter by letter, so the text keeps its length ("ß" has no capital of its own).
QString UCase(const QString& s) {
    QString t = s;
    for (QChar& c : t) c = c.toUpper();
    return t;
}
QString LCase(const QString& s) {
    QString t = s;
    for (QChar& c : t) c = c.toLower();
    return t;
}
QString Space(int n) {
    if (n < 0) throw RuntimeError(kChybaArgument);
    return QString(n, u' ');
}
int Len(const QString& s) { return static_cast<int>(s.size()); }

int Asc(const QString& s) {
    if (s.isEmpty()) throw RuntimeError(kChybaArgument);
    return cp1250::kod(s[0]);
}

QString Chr(int kod) {
    if (kod < 0 || kod > 255) throw RuntimeError(kChybaArgument);
    return QString(cp1250::znak(static_cast<unsigned char>(kod)));
}

QString Format(double hodnota, const QString& vzor) {
    // Split the pattern at the decimal point.
    const int bodka = static_cast<int>(vzor.indexOf(u'.'));
    const QString cela_cast = bodka >= 0 ? vzor.left(bodka) : vzor;
    const QString des_cast = bodka >= 0 ? vzor.mid(bodka + 1) : QString();
    int des_miest = 0;
    for (QChar c : des_cast)
        if (c == u'#' || c == u'0') ++des_miest;
    // An infinite or undefined value has no digits to place.
    if (!std::isfinite(hodnota)) return CStr(hodnota);
    const bool zaporne = hodnota < 0;
    double a = std::fabs(hodnota);
    const double k = std::pow(10.0, des_miest);
    // Half away from zero on the number as written with 15 significant
    // digits: 1.005 is a half and goes up, though its binary value lies just
    // below it. A value too large to shift has no fraction to round. A whole
    // number below 10^15 is written so as its very value and needs no text.
    const double x = a * k;
    const double posunute = x < 1e15 && x == std::floor(x) ? x : QString::number(x, 'g', 15).toDouble();
    if (std::isfinite(posunute)) a = std::floor(posunute + 0.5) / k;
    const double cele = std::floor(a);
    // Below 2^53 the whole part is exact as a whole number.
    QString cislice_cele = cele == 0                    ? QString()
                           : cele < 9007199254740992.0 ? QString::number(static_cast<qint64>(cele))
                                                       : QString::number(cele, 'f', 0);
    QString cislice_des = des_miest > 0 ? QString::number(a - cele, 'f', des_miest).mid(2) : QString();

    // Integer part: fill the digit places from the right.
    int posledne = -1;  // index of the last digit place in the integer pattern
    for (int i = static_cast<int>(cela_cast.size()) - 1; i >= 0; --i)
        if (cela_cast[i] == u'#' || cela_cast[i] == u'0') { posledne = i; break; }
    QString vysledok;
    if (posledne < 0) {
        vysledok = cela_cast + cislice_cele;
    } else {
        const QString chvost = cela_cast.mid(posledne + 1);
        int zostava = static_cast<int>(cislice_cele.size());
        QString hlava;
        int prve_miesto = -1;
        for (int i = 0; i <= posledne; ++i)
            if (cela_cast[i] == u'#' || cela_cast[i] == u'0') { prve_miesto = i; break; }
        for (int i = posledne; i >= 0; --i) {
            const QChar c = cela_cast[i];
            if (c == u'#' || c == u'0') {
                if (i == prve_miesto && zostava > 0) {
                    hlava.prepend(cislice_cele.left(zostava));
                    zostava = 0;
                } else if (zostava > 0) {
                    hlava.prepend(cislice_cele[zostava - 1]);
                    --zostava;
                } else if (c == u'0') {
                    hlava.prepend(u'0');
                }
            } else {
                // Every literal of the integer part stands, also with no
                // digit to its left: "#### ## #0" writes 5 as "  5".
                hlava.prepend(c);
            }
        }
        vysledok = hlava + chvost;
    }
    if (bodka >= 0) {
        QString d;
        int k2 = 0;
        for (QChar c : des_cast) {
            if (c == u'#' || c == u'0') d.append(cislice_des[k2++]);
            else d.append(c);
        }
        // Trailing optional '#' digits that are zero are dropped.
        int koniec = static_cast<int>(d.size());
        for (int i = static_cast<int>(des_cast.size()) - 1; i >= 0 && des_cast[i] == u'#' && d[i] == u'0'; --i) koniec = i;
        d = d.left(koniec);
        vysledok += d.isEmpty() && des_cast.indexOf(u'0') < 0 ? QStringLiteral(".") : QStringLiteral(".") + d;
    }
    bool nenulove = false;
    for (QChar c : vysledok) if (c.isDigit() && c != u'0') nenulove = true;
    if (zaporne && nenulove) vysledok.prepend(u'-');
    return vysledok;
}

}  // namespace rt
