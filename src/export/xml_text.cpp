/*
 * Escapes text for XML files written in code page 1250. xml_cisty blanks out the characters XML
 * forbids and keeps the length, and nahrad_znaky turns markup characters into entity references
 * and anything cp1250::kod cannot encode into a numeric character reference. Element text is
 * cleaned before it is escaped; attribute values are escaped as given.
 */
#include "export/xml_text.h"

#include "platform/cp1250.h"

namespace {

QString nahrad_znaky(const QString& s, bool atribut) {
    QString t;
    t.reserve(s.size() + 8);
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = s[i];
        switch (c.unicode()) {
            case u'&': t += QStringLiteral("&amp;"); continue;
            case u'<': t += QStringLiteral("&lt;"); continue;
            case u'"':
                if (atribut) {
                    t += QStringLiteral("&quot;");
                    continue;
                }
                break;
            case u'>':
                // The check reads the output so far, where "]" is never escaped, so "a]]>b" gives
                // "a]]&gt;b" and any other ">" stays as it is.
                if (!atribut && t.endsWith(QStringLiteral("]]"))) {
                    t += QStringLiteral("&gt;");
                    continue;
                }
                break;
            case 0xFFFF: t += c; continue;
            default: break;
        }
        // A surrogate pair becomes one reference to its full code point, so U+1F600 gives
        // "&#128512;".
        if (c.isHighSurrogate() && i + 1 < n && s[i + 1].isLowSurrogate()) {
            t += QStringLiteral("&#%1;").arg(QChar::surrogateToUcs4(c, s[i + 1]));
            ++i;
        } else if (c != u'?' && cp1250::kod(c) == '?') {
            t += QStringLiteral("&#%1;").arg(c.unicode());
        } else {
            t += c;
        }
    }
    return t;
}

}  // namespace

QString xml_cisty(const QString& s) {
    QString t = s;
    const qsizetype n = t.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = t[i];
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < n && t[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        // Newline and carriage return lie below 0x20, so they become blanks as well.
        if ((u < 0x20 && u != u'\t') || c.isSurrogate() || u == 0xFFFE || u == 0xFFFF) t[i] = u' ';
    }
    return t;
}

QString xml_hodnota_atributu(const QString& s) { return nahrad_znaky(s, true); }

QString xml_text_prvku(const QString& s) { return nahrad_znaky(xml_cisty(s), false); }
