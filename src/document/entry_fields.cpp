/*
 * Checks number field texts and area totals against the largest printable area, and formats
 * numbers with grouped digits for the messages. Each check returns an empty string to allow the
 * text or save, and a message naming the field to refuse it. It also finds the last row of the KN
 * and legal-state tables that holds anything.
 */
#include "document/entry_fields.h"

#include "platform/runtime.h"

// Works on the absolute value and inserts a blank every three digits counted from the right. For
// "1234567", i goes to 4 and then 1, giving "1 234 567".
QString cislo_v_skupinach(int64_t cislo) {
    QString t = QString::number(cislo < 0 ? -cislo : cislo);
    for (qsizetype i = t.size() - 3; i > 0; i -= 3) t.insert(i, u' ');
    return cislo < 0 ? u'-' + t : t;
}

QString odmietnutie_cisla(const CiselnePole& pole, const QString& text) {
    // A minus anywhere, even after digits, is reported as a negative value before any other
    // character is checked.
    if (text.contains(u'-')) return pole.nazov + QStringLiteral(": záporná hodnota nie je povolená !");
    for (QChar z : text) {
        if (z >= u'0' && z <= u'9') continue;
        const QString znak = z == u' ' ? QStringLiteral("medzera nie je povolená")
                                       : QStringLiteral("znak ''") + z + QStringLiteral("'' nie je povolený");
        return pole.nazov + (pole.vymera ? QStringLiteral(": zadajte celé m2 len číslicami, ")
                                         : QStringLiteral(": zadajte len číslice, ")) +
               znak + QStringLiteral(" !");
    }
    if (!pole.vymera) return {};
    // Leading zeros count for nothing; more digits than a 64-bit number holds
    // are past the largest area all the same.
    QString cislice = text;
    while (cislice.startsWith(u'0')) cislice.remove(0, 1);
    // The length test comes first, so toLongLong never sees more than 18 digits. Once the zeros
    // are stripped, "000123" counts as 123, and "000" becomes empty, which converts to 0 and
    // passes.
    if (cislice.size() > 18 || cislice.toLongLong() > kNajvacsiaVymera)
        return pole.nazov + QStringLiteral(": najväčšia výmera, ktorú vytlačí výkaz výmer, je ") +
               cislo_v_skupinach(kNajvacsiaVymera) + QStringLiteral(" m2 !");
    return {};
}

QString odmietnutie_suctu(const QString& nazov_suctu, double pred, double po) {
    // Example: a total going from 99 999 000 to 100 000 100 is refused; a total going from 120 000
    // 000 to 110 000 000 is allowed because it does not grow.
    if (po <= static_cast<double>(kNajvacsiaVymera) || po <= pred) return {};
    // A total past 64 bits is named by its text.
    const QString sucet = po < 9e18 ? cislo_v_skupinach(static_cast<int64_t>(po)) : rt::CStr(po);
    return nazov_suctu + QStringLiteral(" by bol ") + sucet +
           QStringLiteral(" m2, výkaz výmer vytlačí najviac ") + cislo_v_skupinach(kNajvacsiaVymera) +
           QStringLiteral(" m2 !");
}

bool prazdny_riadok(const KnRiadok& r) { return r == KnRiadok{}; }

// The row is taken by value, so clearing ps_typ does not touch the caller's row.
bool prazdny_riadok(PsRiadok r) {
    r.ps_typ = 0;
    return r == PsRiadok{};
}

namespace {
template <class Riadok>
int pocet_zapisanych(const Tabulka<Riadok>& t) {
    // Steps back from the count over trailing empty rows; a table whose rows are all empty gives
    // 0.
    int n = t.pocet();
    while (n >= 1 && prazdny_riadok(t[n])) --n;
    return n;
}
}  // namespace

int kn_pocet_zapisanych(const Statement& v) { return pocet_zapisanych(v.kn); }
int ps_pocet_zapisanych(const Statement& v) { return pocet_zapisanych(v.ps); }
