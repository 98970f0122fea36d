/*
 * Packs the north-arrow and ZPMZ scale records into semicolon-separated text items of the
 * statement's gp table, and unpacks them back. Short items fall back to defaults, and positions
 * off the sheet are moved to fixed places. Saving stores the record first and then its packed item
 * through nastav_polozku, which marks the statement changed only when the text differs. The GP
 * north arrow is read leniently (a leading number, 0 when it fails). The ZPMZ records are read
 * strictly, keeping the passed-in value for any part that does not parse.
 */
#include "document/gp_items.h"

#include "document/statement_file.h"
#include "platform/runtime.h"
#include "program/app_context.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <optional>

namespace {

// An item is accepted when it splits into at least six parts; parts 0 to 3
// carry the values and the rest (the two trailing separators) nothing.
constexpr int kMinCasti = 6;

// Positions below this lie off the printable sheet.
constexpr int kOkrajListu = 100;

// The leading number of a text as a whole number of 16 bits; nothing when it
// does not fit.
std::optional<int16_t> cele_z_vedenia(const QString& t) {
    // Val takes the leading number, so "12abc" gives 12; a value CInt refuses becomes nothing.
    try {
        return rt::CInt(rt::Val(t));
    } catch (const rt::RuntimeError&) {
        return std::nullopt;
    }
}

// A whole text as a 16-bit whole number; nothing when it is no number or
// does not fit.
std::optional<int16_t> cele_cele(const QString& t) {
    try {
        return rt::CInt(t);
    } catch (const rt::RuntimeError&) {
        return std::nullopt;
    }
}

// A whole text as a finite number; nothing otherwise.
std::optional<double> cislo_cele(const QString& t) {
    // A text CDbl refuses, or one that yields infinity or NaN, gives nothing.
    try {
        const double d = rt::CDbl(t);
        if (std::isfinite(d)) return d;
    } catch (const rt::RuntimeError&) {
    }
    return std::nullopt;
}

}  // namespace

// The new and the default scale differ only in their second value, 2150 against 2200.
MierkaZpmz mierka_zpmz_nova() { return MierkaZpmz{0, 2150, 1470, QStringLiteral("500")}; }
MierkaZpmz mierka_zpmz_predvolena() { return MierkaZpmz{0, 2200, 1470, QStringLiteral("500")}; }

QString cislo_balenia(double hodnota) { return rt::Str(hodnota); }

// The print flag goes first, then the angle and the position. The two trailing semicolons make the
// split give six parts, which kMinCasti requires.
QString zbal_severku(const Severka& s) {
    return cislo_balenia(s.tlac) + u';' + cislo_balenia(s.uhol) + u';' + cislo_balenia(s.x) + u';' +
           cislo_balenia(s.y) + QStringLiteral(";;");
}

// Unlike the north arrow, the scale text leads, unconverted, and the print flag comes last.
QString zbal_mierku(const MierkaZpmz& m) {
    return m.mierka + u';' + cislo_balenia(m.x) + u';' + cislo_balenia(m.y) + u';' + cislo_balenia(m.tlac) +
           QStringLiteral(";;");
}

Severka rozbal_severku_gp(const QString& polozka) {
    const QStringList p = polozka.split(u';');
    // An item with fewer than six parts, such as an empty one (which splits into one part), gives
    // the GP default as a whole.
    if (p.size() < kMinCasti) return kSeverkaGpPredvolena;
    Severka s;
    s.tlac = cele_z_vedenia(p[0]).value_or(0);
    const double uhol = rt::Val(p[1]);
    s.uhol = std::isfinite(uhol) ? uhol : 0;
    s.x = cele_z_vedenia(p[2]).value_or(0);
    s.y = cele_z_vedenia(p[3]).value_or(0);
    return s;
}

Severka rozbal_severku_zpmz(const QString& polozka, Severka s) {
    const QStringList p = polozka.split(u';');
    // A short item gives the ZPMZ default, not the record passed in.
    if (p.size() < kMinCasti) return kSeverkaZpmzPredvolena;
    s.tlac = cele_cele(p[0]).value_or(s.tlac);
    s.uhol = cislo_cele(p[1]).value_or(s.uhol);
    s.x = cele_cele(p[2]).value_or(s.x);
    s.y = cele_cele(p[3]).value_or(s.y);
    return s;
}

MierkaZpmz rozbal_mierku_zpmz(const QString& polozka, MierkaZpmz m) {
    const QStringList p = polozka.split(u';');
    if (p.size() < kMinCasti) return mierka_zpmz_predvolena();
    // The scale text is taken as it stands, without any check.
    m.mierka = p[0];
    m.x = cele_cele(p[1]).value_or(m.x);
    m.y = cele_cele(p[2]).value_or(m.y);
    m.tlac = cele_cele(p[3]).value_or(m.tlac);
    return m;
}

Severka oprav_polohu(Severka s) {
    // If either coordinate is below 100, both are moved: the north arrow to 2150, 1250 and the
    // scale to 2150, 1400.
    if (s.x < kOkrajListu || s.y < kOkrajListu) {
        s.x = 2150;
        s.y = 1250;
    }
    return s;
}

MierkaZpmz oprav_polohu(MierkaZpmz m) {
    if (m.x < kOkrajListu || m.y < kOkrajListu) {
        m.x = 2150;
        m.y = 1400;
    }
    return m;
}

bool nastav_polozku(Statement& v, int polozka, const QString& text) {
    // Items are numbered from 1, so index 0 of gp_tabulka is never set here.
    if (polozka < 1 || polozka > kPocetPoloziekGp) throw rt::RuntimeError(rt::kChybaIndex);
    QString& p = v.gp_tabulka[static_cast<size_t>(polozka)];
    // An equal text returns false without marking a change, so saving the same values again leaves
    // the statement unchanged.
    if (p == text) return false;
    p = text;
    v.zmena();
    return true;
}

// The record is replaced even when its packed text is unchanged; the result of nastav_polozku is
// not used.
void uloz_severku_gp(Statement& v, const Severka& s) {
    v.gp_severka = s;
    nastav_polozku(v, gp_severka_text, zbal_severku(s));
}

void uloz_severku_zpmz(Statement& v, const Severka& s) {
    v.gp_severka_zpmz = s;
    nastav_polozku(v, gp_zpmz_severka_text, zbal_severku(s));
}

void uloz_mierku_zpmz(Statement& v, const MierkaZpmz& m) {
    v.gp_mierka_zpmz = m;
    nastav_polozku(v, gp_zpmz_mierka_text, zbal_mierku(m));
}

// Positions are corrected before packing, so the stored items never hold off-sheet coordinates.
void uloz_zaznamy_zpmz_s_opravou(Statement& v) {
    uloz_severku_zpmz(v, oprav_polohu(v.gp_severka_zpmz));
    uloz_mierku_zpmz(v, oprav_polohu(v.gp_mierka_zpmz));
}

void rozbal_severku_gp(Statement& v) { v.gp_severka = rozbal_severku_gp(v.gp_tabulka[gp_severka_text]); }

void rozbal_zaznamy_zpmz(Statement& v) {
    // The current records are passed in as fallbacks for the parts that do not parse.
    v.gp_severka_zpmz = rozbal_severku_zpmz(v.gp_tabulka[gp_zpmz_severka_text], v.gp_severka_zpmz);
    v.gp_mierka_zpmz = rozbal_mierku_zpmz(v.gp_tabulka[gp_zpmz_mierka_text], v.gp_mierka_zpmz);
}

void rozbal_zaznamy(Statement& v) {
    rozbal_severku_gp(v);
    rozbal_zaznamy_zpmz(v);
}

bool odmietni_znacku(AppContext& ctx, const QString& text) {
    static const QRegularExpression koniec_riadku(QStringLiteral("\r\n|\r|\n"));
    // The text is split at CR LF, CR or LF. One line that is a file mark refuses the whole text
    // with a single message, and true means refused.
    for (const QString& riadok : text.split(koniec_riadku)) {
        if (!je_znacka_suboru(riadok)) continue;
        ctx.spravy().msgbox(QStringLiteral("Text nemôže byť značkou súboru výkazu výmer !"), Ikona::Vykricnik,
                            kTitulokProgramu);
        return true;
    }
    return false;
}
