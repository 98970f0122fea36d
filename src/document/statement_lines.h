#pragma once
// Small helpers shared by the readers and writers of the statement file.

#include "program/app_context.h"
#include "document/progress.h"
#include "document/scrambler.h"
#include "document/statement_file.h"
#include "document/statement_output.h"
#include "platform/runtime.h"

#include <QStringList>
#include <string>
#include <vector>

namespace zq {

// Section markers: whole lines, compared exactly. The calculation protocol's
// two markers are taken by their first characters.
inline const QString kPoznamky = QStringLiteral("#Poznamky");
inline const QString kPStav = QStringLiteral("#PStav");
inline const QString kDiely = QStringLiteral("#Diely");
inline const QString kParametre = QStringLiteral("#Parametre");
inline const QString kKoniec = QStringLiteral("#Koniec");
inline const QString kGp = QStringLiteral("#Tabulka GP");
inline const QString kGpKoniec = QStringLiteral("#Tabulka GP koniec");
inline const QString kZpmz = QStringLiteral("#Textová časť ZPMZ");
inline const QString kZpmzKoniec = QStringLiteral("#Textová časť ZPMZ koniec");
inline const QString kStrany = QStringLiteral("#Strany");
inline const QString kStranyKoniec = QStringLiteral("#END-Strany");
inline const QString kVpStart = QStringLiteral("#VP-Start");
inline const QString kVpCiel = QStringLiteral("#VP-Ciel");
inline const QString kKody1 = QStringLiteral("#Kody druhov pozemkov");
inline const QString kKody1Koniec = QStringLiteral("#Kody druhov pozemkov - koniec");
inline const QString kKody2 = QStringLiteral("#Kody druhov stavieb");
inline const QString kKody2Koniec = QStringLiteral("#Kody druhov stavieb - koniec");
inline const QString kRstavby = QStringLiteral("#RstavbyXML");
inline const QString kRstavbyKoniec = QStringLiteral("#RstavbyXML#");
inline const QString kStavby = QStringLiteral("#StavbyXML");
inline const QString kStavbyKoniec = QStringLiteral("#StavbyXML#");

// Line i of the line buffer (line 1 is the header); lines past the end read
// as empty text.
inline const QString& riadok(const Statement& v, int i) {
    static const QString prazdny;
    if (i < 1 || i > v.vykaz_riadky.size()) return prazdny;
    return v.vykaz_riadky[i - 1];
}

// Number of the first line from `od` on that equals the marker; 0 when none.
inline int najdi(const Statement& v, const QString& znacka, int od = 1) {
    const int n = v.vykaz_pocet_riadkov();
    for (int i = od < 1 ? 1 : od; i <= n; ++i)
        if (v.vykaz_riadky[i - 1] == znacka) return i;
    return 0;
}

// A record that is a section marker, or whose line as written would read as
// one, is damaged: error 9, as for a record of too few fields. `prvy` is the
// record's first field as it will be written at the start of its line.
inline void over_zaznam(const QString& r) {
    if (je_znacka_suboru(r)) throw rt::RuntimeError(rt::kChybaIndex);
}
inline void over_zaznam(const QString& r, const QString& prvy) {
    over_zaznam(r);
    if (je_znacka_suboru(prvy + u'|')) throw rt::RuntimeError(rt::kChybaIndex);
}

// The line that ends a section without an end marker of its own: the first
// section marker after line `s`, or the line past the end of the file.
inline int koniec_otvorenej(const Statement& v, int s) {
    const int n = v.vykaz_pocet_riadkov();
    for (int i = s + 1; i <= n; ++i)
        if (je_znacka_suboru(v.vykaz_riadky[i - 1])) return i;
    return n + 1;
}

// Fields of a "|" record; an empty line has none.
inline QStringList polia(const QString& r) {
    if (r.isEmpty()) return {};
    return r.split(u'|');
}

// Short texts repeat from record to record (land types and uses, parts,
// sheets, codes): a field equal to one met shortly before takes that field's
// text, implicitly shared, instead of an allocation of its own. Direct-mapped:
// a lookup is one hash and one comparison; longer texts are never kept.
class SpolocneTexty {
public:
    QString text(const QChar* z, qsizetype n) {
        if (n == 0 || n > kNajdlhsi) return QString(z, n);
        size_t h = static_cast<size_t>(n);
        for (qsizetype i = 0; i < n; ++i) h = (h ^ z[i].unicode()) * 0x100000001b3ULL;
        QString& t = texty_[(h ^ (h >> 29)) & (kMiest - 1)];
        if (t.size() != n || std::char_traits<char16_t>::compare(reinterpret_cast<const char16_t*>(t.constData()),
                                                                 reinterpret_cast<const char16_t*>(z),
                                                                 static_cast<size_t>(n)) != 0)
            t = QString(z, n);
        return t;
    }

private:
    static constexpr qsizetype kNajdlhsi = 16;
    static constexpr size_t kMiest = 4096;
    std::vector<QString> texty_ = std::vector<QString>(kMiest);
};

// The same into a list kept from record to record, so that reading many
// records does not make a new list for each; short fields through `texty`.
inline void polia(const QString& r, QStringList& p, SpolocneTexty& texty) {
    p.clear();
    if (r.isEmpty()) return;
    const QChar* z = r.constData();
    const qsizetype n = r.size();
    qsizetype od = 0;
    for (qsizetype i = 0; i < n; ++i)
        if (z[i] == u'|') {
            p.append(texty.text(z + od, i - od));
            od = i + 1;
        }
    p.append(texty.text(z + od, n - od));
}

// A line being built by a writer, kept from record to record: appending
// costs no allocation once the longest line has been built.
class Skladany {
public:
    void vymaz() { t_.clear(); }
    Skladany& operator+=(const QString& s) {
        t_.append(reinterpret_cast<const char16_t*>(s.constData()), static_cast<size_t>(s.size()));
        return *this;
    }
    Skladany& operator+=(char16_t c) {
        t_.push_back(c);
        return *this;
    }
    operator QStringView() const { return QStringView(t_.data(), static_cast<qsizetype>(t_.size())); }

private:
    std::u16string t_;
};

// Frees line i of the buffer once its "|" record is read into its row, so
// that the rows that follow take its memory. No other reader looks at such a
// line: a record holds "|", which no marker does, and a line that begins with
// "#" (the calculation protocol's start is found by its beginning) or with a
// letter of the protocol's lines stays.
inline void uvolni_zaznam(Statement& v, int i) {
    QString& r = v.vykaz_riadky[i - 1];
    if (r.isEmpty()) return;
    switch (r.front().unicode()) {
        case u'#':
        case u'K':
        case u'P':
        case u'D':
        case u'M': return;
        default: r = QString();
    }
}

// Field i of a record; error 9 when the record is shorter.
inline const QString& pole(const QStringList& p, int i) {
    if (i < 0 || i >= p.size()) throw rt::RuntimeError(rt::kChybaIndex);
    return p[i];
}

// Text of a fixed-column record from column `od` (counted from 1) of width
// `sirka`, blanks removed at both ends; only the characters present. A "|"
// (no separator in these lines) becomes the broken bar "¦", so that the text
// never splits the "|" record it is saved in.
inline QString stlpec(const QString& r, int od, int sirka) {
    QString t = rt::Trim(r.mid(od - 1, sirka));
    t.replace(u'|', u'\u00A6');
    return t;
}

// The number a text begins with (leading blanks skipped, 0 when none) as a
// 16-bit integer; error 6 outside the range.
inline int16_t cislo_na_zaciatku(const QString& s) { return rt::CInt(rt::Val(s)); }

// One progress step: 1 more on the bar, then the short pause.
inline void krok(const AppContext& ctx, Priebeh& p) {
    p.pridaj(1);
    pauza_priebehu(ctx);
}

// Gives a line to the output, scrambled when `sifruj` (an empty line stays empty).
inline void pis(AppContext& ctx, VystupVykazu& out, QStringView r, bool sifruj) {
    out.pis(r, sifruj, ctx.nahoda());
}

// Capacity check before rows are read: error 9 when n rows do not fit.
inline void over_kapacitu(int n, int kapacita) {
    if (n > kapacita) throw rt::RuntimeError(rt::kChybaIndex);
}

// The message of a section that is missing or damaged.
inline const QString kNekompletne = QStringLiteral("Nekompletné alebo poškodené údaje - súbor nebol načítaný");

}  // namespace zq
