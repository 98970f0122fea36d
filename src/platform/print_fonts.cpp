#include "platform/print_fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>

namespace {

struct Nahrada {
    const char* tvar;
    const char* rodina;
};

// In the order in which a printer's font list offers them.
constexpr Nahrada kNahrady[] = {
    {"Arial", "Liberation Sans"},
    {"Arial CE", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Times New Roman CE", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier New CE", "Liberation Mono"},
    {"Tahoma", "DejaVu Sans"},
    {"Symbol", "DejaVu Sans"},
};

}  // namespace

QString rodina_pisma(const QString& tvar) {
    for (const auto& n : kNahrady)
        if (tvar == QLatin1String(n.tvar)) return QString::fromLatin1(n.rodina);
    return tvar;
}

QStringList pisma_tlaciarne(const QStringList& nainstalovane) {
    QStringList zoznam;
    for (const auto& n : kNahrady)
        if (nainstalovane.contains(QString::fromLatin1(n.rodina))) zoznam << QString::fromLatin1(n.tvar);
    for (const QString& r : nainstalovane)
        if (!zoznam.contains(r)) zoznam << r;
    return zoznam;
}

QStringList nainstalovane_pisma() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
    return QFontDatabase::families();
}

QString symbol_na_unicode(const QString& text) {
    // Letters of the Symbol font from 'A' to 'Z' and from 'a' to 'z'.
    static const char16_t kVelke[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
    static const char16_t kMale[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
    QString vysledok = text;
    for (QChar& z : vysledok) {
        const char16_t c = z.unicode();
        if (c >= u'A' && c <= u'Z') z = QChar(kVelke[c - u'A']);
        else if (c >= u'a' && c <= u'z') z = QChar(kMale[c - u'a']);
    }
    return vysledok;
}

QFont qt_font(const LogFont& lf, QPaintDevice* zariadenie) {
    QFont f(rodina_pisma(lf.lfFaceName.left(31)));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    const int dpi = zariadenie ? zariadenie->logicalDpiY() : 300;
    int px = 0;
    if (lf.lfHeight < 0) {
        px = -lf.lfHeight;
    } else if (lf.lfHeight > 0) {
        // A cell height: the character height is the part of it without the
        // internal leading.
        QFont vzor = f;
        vzor.setPixelSize(1000);
        const QFontMetricsF m(vzor, zariadenie);
        const double bunka = m.ascent() + m.descent();
        px = bunka > 0 ? static_cast<int>(std::lround(lf.lfHeight * 1000.0 / bunka)) : lf.lfHeight;
    } else {
        px = static_cast<int>(std::lround(12.0 * dpi / 72.0));
    }
    f.setPixelSize(std::max(1, px));
    int vaha = lf.lfWeight <= 0 ? 400 : std::clamp(static_cast<int>(lf.lfWeight), 1, 1000);
    // A bold face only above 550 (the statement's data font asks for 550 and
    // means the regular face); Qt would take the nearer face, and at 550,
    // halfway between regular and bold, the bold one.
    if (vaha > 500 && vaha <= 550) vaha = 500;
    f.setWeight(static_cast<QFont::Weight>(vaha));
    f.setItalic(lf.lfItalic != 0);
    f.setUnderline(lf.lfUnderline != 0);
    f.setStrikeOut(lf.lfStrikeOut != 0);
    if (lf.lfWidth > 0) {
        const QFontMetricsF m(f, zariadenie);
        const double priemer = m.averageCharWidth();
        if (priemer > 0)
            f.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * lf.lfWidth / priemer)), 1, 4000));
    }
    return f;
}
