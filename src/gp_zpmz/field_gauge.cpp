#include "gp_zpmz/field_gauge.h"

#include "platform/print_fonts.h"
#include "platform/runtime.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace gp {

double sirka_textu_tlac(const QString& text, double body) {
    // One pixel of a font sized in pixels at twenty per point is one window
    // unit; unhinted, so the advances scale with the size and do not depend
    // on a screen or printer resolution.
    QFont f(rodina_pisma(QStringLiteral("Times New Roman CE")));
    f.setBold(true);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(body * 20.0))));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::NoFontMerging));
    f.setKerning(false);
    return QFontMetricsF(f).horizontalAdvance(text);
}

MeracTextu merac_tlace() { return &sirka_textu_tlac; }

int16_t sirka_16(double sirka) {
    if (!(sirka > 0)) return 0;
    if (sirka >= 32767.0) return 32767;
    return static_cast<int16_t>(rt::zaokruhli_parne(sirka));
}

Meranie percenta(double sirka, double delitel) {
    Meranie m;
    m.sirka = sirka_16(sirka);
    const double d = rt::zaokruhli_parne(delitel);
    m.percent = d >= 1 ? static_cast<int>(m.sirka / static_cast<int>(d)) : 0;
    m.text = QString::number(m.percent) + QStringLiteral(" %");
    return m;
}

Meranie percenta(const QString& text, double body, double delitel, const MeracTextu& merac) {
    return percenta(text.isEmpty() ? 0.0 : merac(text, body), delitel);
}

QString percenta_znakov(const QString& text, int na_znak) {
    return QString::number(static_cast<qint64>(text.size()) * na_znak) + QStringLiteral(" %");
}

bool je_prilis_dlhy(int16_t sirka, int limit) { return sirka > limit; }

QColor farba_textu(int16_t sirka, int limit) {
    return je_prilis_dlhy(sirka, limit) ? QColor(255, 0, 0) : QColor(0, 0, 0);
}

QString velke_prve(const QString& text) {
    if (text.isEmpty()) return text;
    return text.left(1).toUpper() + text.mid(1);
}

}  // namespace gp
