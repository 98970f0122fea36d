/*
 * Turns a grid into a line-by-line text dump and compares texts or file bytes with expected files
 * found through fixture(). vypis_mriezky builds the dump. Both zhoda functions first let prepis
 * write the expected file when the environment asks for it. Otherwise they read that file and, on
 * a mismatch, pass both texts to rozdiel, which lists the differing lines. The byte comparison
 * decodes both sides from code page 1250 and shows each CR as "\r" before listing them.
 */
#include "support/golden.h"

#include "support/test_context.h"

#include "platform/cp1250.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace {

// The usual left, vertically centred alignment adds nothing, so most cells stay short. Any other
// combination not named here prints its flags in hex; for example AlignLeft|AlignTop (0x1|0x20)
// gives " align 0x21".
QString zarovnanie(Qt::Alignment a) {
    if (a == (Qt::AlignLeft | Qt::AlignVCenter)) return {};
    if (a == Qt::AlignCenter) return QStringLiteral(" centre");
    if (a == (Qt::AlignRight | Qt::AlignVCenter)) return QStringLiteral(" right");
    return QStringLiteral(" align 0x") + QString::number(a.toInt(), 16);
}

QString v_uvodzovkach(const QString& text) {
    QString s = text;
    // Backslashes are escaped first, otherwise the backslashes added for quotes and newlines would
    // be doubled again; a"b followed by a newline becomes "a\"b\n".
    s.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\"")).replace(u'\n', QStringLiteral("\\n"));
    return u'"' + s + u'"';
}

}  // namespace

QString vypis_mriezky(const Grid& g, int64_t farba_zaciatku) {
    QStringList riadky;
    QStringList sirky;
    for (int c = 0; c < g.Cols(); ++c) sirky << QString::number(g.ColWidth(c));
    riadky << QStringLiteral("columns %1, rows %2, fixed rows %3, fixed columns %4")
                  .arg(g.Cols())
                  .arg(g.Rows())
                  .arg(g.FixedRows())
                  .arg(g.FixedCols());
    riadky << QStringLiteral("widths ") + sirky.join(u' ');
    for (int r = 0; r < g.Rows(); ++r) {
        QString l = QString::number(r);
        // A merge row is marked only while free merging is on, so MergeRow flags of a grid without
        // it leave the dump unchanged.
        if (g.VolneZlucovanie() && g.MergeRow(r)) l += QStringLiteral(" merge");
        // The Cols() check keeps CellBackColor from being asked about column 0 of a grid with no
        // columns.
        if (g.Cols() > 0 && g.CellBackColor(r, 0) == farba_zaciatku) l += QStringLiteral(" page");
        for (int c = 0; c < g.Cols(); ++c) {
            const QString text = g.TextMatrix(r, c);
            // Empty cells are skipped but each printed cell carries its column number, so
            // positions still show.
            if (text.isEmpty()) continue;
            l += QStringLiteral(" | ") + QString::number(c) + u' ' + v_uvodzovkach(text);
            if (g.CellFontBold(r, c)) l += QStringLiteral(" bold");
            l += zarovnanie(g.CellAlignment(r, c));
            if (g.CellFontSize(r, c) > 0) l += QStringLiteral(" %1pt").arg(static_cast<double>(g.CellFontSize(r, c)));
        }
        riadky << l;
    }
    // The trailing newline makes split() in rozdiel give a final empty element on both sides,
    // which then compare equal.
    return riadky.join(u'\n') + u'\n';
}

namespace {

// The differing lines of an expected and an actual text.
testing::AssertionResult rozdiel(const QString& ocakavany, const QString& text, const QString& cesta) {
    const QStringList a = ocakavany.split(u'\n');
    const QStringList b = text.split(u'\n');
    auto chyba = testing::AssertionFailure();
    chyba << "the dump differs from " << cesta.toStdString() << ":\n";
    int vypisane = 0;
    // Lines are compared up to the longer text, and a side that has run out shows "(none)".
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n && vypisane < 40; ++i) {
        const QString ra = i < a.size() ? a[i] : QStringLiteral("(none)");
        const QString rb = i < b.size() ? b[i] : QStringLiteral("(none)");
        if (ra == rb) continue;
        chyba << "line " << (i + 1) << "\n  expected: " << ra.toStdString() << "\n  actual:   " << rb.toStdString()
              << "\n";
        ++vypisane;
    }
    // The loop stops at 40 listed lines, so the ellipsis marks a list that may be cut short.
    if (vypisane == 40) chyba << "  ...\n";
    return chyba;
}

// Writes the file anew when TARVIX_PREPIS_PREDLOHY=1 asks for it.
std::optional<testing::AssertionResult> prepis(const QString& cesta, const QByteArray& obsah) {
    // Only the exact value "1" turns on writing; an unset variable or any other value returns
    // nullopt, and the caller then compares as usual.
    if (qEnvironmentVariable("TARVIX_PREPIS_PREDLOHY") != QStringLiteral("1")) return std::nullopt;
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return testing::AssertionFailure() << "cannot write " << cesta.toStdString();
    f.write(obsah);
    return testing::AssertionSuccess() << "written " << cesta.toStdString();
}

}  // namespace

testing::AssertionResult zhoda_s_predlohou(const QString& text, const QString& meno) {
    const QString cesta = fixture(meno);
    // While the file is being written no comparison is made: the result is success with a note, or
    // failure if the file cannot be opened.
    if (auto r = prepis(cesta, text.toUtf8())) return *r;
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly))
        return testing::AssertionFailure() << "no expected dump " << cesta.toStdString()
                                           << " (TARVIX_PREPIS_PREDLOHY=1 writes it)";
    const QString ocakavany = QString::fromUtf8(f.readAll());
    if (ocakavany == text) return testing::AssertionSuccess();
    return rozdiel(ocakavany, text, cesta);
}

testing::AssertionResult zhoda_bajtov_s_predlohou(const QByteArray& bajty, const QString& meno) {
    const QString cesta = fixture(meno);
    if (auto r = prepis(cesta, bajty)) return *r;
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly))
        return testing::AssertionFailure() << "no expected file " << cesta.toStdString()
                                           << " (TARVIX_PREPIS_PREDLOHY=1 writes it)";
    const QByteArray ocakavane = f.readAll();
    // The decoded texts are built only on a mismatch, so an equal file costs one byte comparison.
    if (ocakavane == bajty) return testing::AssertionSuccess();
    // Line ends shown, so that a lost CR is seen.
    const auto text = [](const QByteArray& b) { return cp1250::dekoduj(b).replace(u'\r', QStringLiteral("\\r")); };
    return rozdiel(text(ocakavane), text(bajty), cesta);
}
