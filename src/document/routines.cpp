/*
 * Wraps note texts into the lines the statement prints and counts them per form. Area totals are
 * kept as 64-bit whole numbers rounded at each step. Coordinate differences become whole-gon
 * directions and the ZPMZ north-arrow outline, and Slovak diacritics are stripped. rozbor_poznamok
 * counts through riadky_poznamky, which calls zalom_poznamku for wider texts, so the counts follow
 * the printed wrapping. odpocitaj_vymeru builds its result only through pripocitaj_vymeru.
 */
#include "document/routines.h"

#include "document/note_entry.h"
#include "program/app_context.h"
#include "platform/runtime.h"

#include <QStringList>
#include <cmath>

namespace {
// The value of pi the directions are computed with (slightly below the true
// value, which decides the exact diagonals).
constexpr double kPi = 3.14159265358979;
}  // namespace

int riadky_poznamky(const QString& text, int sirka) {
    // Short texts skip the wrapper; an empty text still counts as one line.
    if (text.size() <= sirka) return 1;
    return static_cast<int>(zalom_poznamku(text, sirka).size());
}

QStringList zalom_poznamku(const QString& text, int sirka) {
    QStringList riadky;
    // A width below 1 becomes 1; with 0 the cutting loop below would remove nothing and never end.
    if (sirka < 1) sirka = 1;
    const QStringList slova = text.split(u' ');
    QString riadok;
    for (qsizetype k = 0; k < slova.size(); ++k) {
        const QString& slovo = slova[k];
        if (k == 0) {
            riadok = slovo;
        } else if (riadok.size() + slovo.size() + 1 > sirka) {
            riadky << riadok;  // the line is full; the word opens the next one
            riadok = slovo;
        } else {
            riadok += u' ' + slovo;
        }
        // Only a word that opened the line can make it longer than the width.
        while (riadok.size() > sirka) {
            riadky << riadok.left(sirka);
            riadok.remove(0, sirka);
        }
    }
    riadky << riadok;
    return riadky;
}

void rozbor_poznamok(AppContext& ctx) {
    Statement& v = ctx.vykaz;
    try {
        const bool od_okraja = ctx.nastavenia.nast_tlac_poznamky;
        const int sirka_c = od_okraja ? kSirkaPoznamkyC : kSirkaPoznamkyOdsadenaC;
        const int sirka_e = od_okraja ? kSirkaPoznamkyE : kSirkaPoznamkyOdsadenaE;
        v.pozn_posledna = 0;
        // Empty notes before the last text are still counted below, one line each; with no text at
        // all both counts stay 0.
        for (int i = 1; i <= v.pozn_zoznam.pocet(); ++i)
            if (!text_poznamky(v.pozn_zoznam[i]).isEmpty()) v.pozn_posledna = i;
        v.pozn_riadky_c = 0;
        for (int i = 1; i <= v.pozn_posledna; ++i) v.pozn_riadky_c += riadky_poznamky(text_poznamky(v.pozn_zoznam[i]), sirka_c);
        v.pozn_riadky_e = 0;
        for (int i = 1; i <= v.pozn_posledna; ++i) v.pozn_riadky_e += riadky_poznamky(text_poznamky(v.pozn_zoznam[i]), sirka_e);
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Vznikla chyba pri rozbore poznámok !  (") + QString::number(e.cislo()) +
                                QStringLiteral(" )."),
                            Tlacidla::OK, Ikona::Kriticka, kTitulokSprava);
    }
}

int64_t pripocitaj_vymeru(int64_t sucet, double hodnota) {
    // The bound keeps the whole part within the int64 range before it is converted.
    if (!std::isfinite(hodnota) || std::fabs(hodnota) >= 9.2e18) throw rt::RuntimeError(rt::kChybaPretecenie);
    // The whole part is added exactly; the fraction only decides the rounding.
    double cela = 0;
    const double zlomok = std::modf(hodnota, &cela);
    int64_t vysledok = 0;
    if (__builtin_add_overflow(sucet, static_cast<int64_t>(cela), &vysledok))
        throw rt::RuntimeError(rt::kChybaPretecenie);
    int krok = 0;
    // Examples: 0 + 2.5 gives the whole sum 2, even, so 2; 3 + (-2.5) gives the whole sum 1, odd,
    // so the step -1 makes 0.
    if (zlomok > 0.5 || (zlomok == 0.5 && vysledok % 2 != 0)) krok = 1;
    else if (zlomok < -0.5 || (zlomok == -0.5 && vysledok % 2 != 0)) krok = -1;
    if (__builtin_add_overflow(vysledok, static_cast<int64_t>(krok), &vysledok))
        throw rt::RuntimeError(rt::kChybaPretecenie);
    return vysledok;
}

int64_t pripocitaj_vymeru(int64_t sucet, const QString& vymera) { return pripocitaj_vymeru(sucet, rt::Val(vymera)); }

int64_t odpocitaj_vymeru(const Statement& v, const QString& text2, const QString& text3, const QString& text4,
                         int16_t typ) {
    int64_t z = pripocitaj_vymeru(0, text4);
    if (rt::Val(text3) != 0) {
        // The parcel spans several rows of the LV kinds: their areas together.
        z = 0;
        for (int i = 1; i <= v.ps.pocet(); ++i)
            if (v.ps[i].ps_parcela_dot == text2 && v.ps[i].ps_typ >= 3) z = pripocitaj_vymeru(z, v.ps[i].ps_vymera_dot);
    }
    for (int j = 1; j <= v.diely.pocet(); ++j) {
        const DielRiadok& d = v.diely[j];
        // Only parts with diel_stav 1 are subtracted; each area is negated before it is added, so
        // rounding a half goes to the even neighbour of the new total.
        if (d.diel_od_parcely == text2 && d.diel_typ_ps == typ && d.diel_stav == 1)
            z = pripocitaj_vymeru(z, -rt::Val(d.diel_vymera));
    }
    return z;
}

QString pravidlo_vymery_dot(const QString& text) {
    // Example: "12.7" gives "12", "-3.9" gives "-3", and "0.4" gives "0" and so an empty field.
    const QString t = rt::CStr(rt::Fix(rt::Val(text)));
    return t == QStringLiteral("0") ? QString() : t;
}

int16_t vypocitaj_smernik(float a, float b, float c, float d) {
    double dx = static_cast<double>(a) - static_cast<double>(c);
    double dy = static_cast<double>(b) - static_cast<double>(d);
    // A zero component becomes 0.1 so the quotient is defined and the direction falls in a
    // quadrant: (5, 0) from (0, 0) gives w about 1.27, so 1.
    if (dx == 0) dx = 0.1;
    if (dy == 0) dy = 0.1;
    const double w = std::atan(std::fabs(dy) / std::fabs(dx)) / (kPi / 200);
    double s;
    if (dy > 0 && dx > 0) s = w;
    else if (dy > 0) s = 200 - w;
    else if (dx < 0) s = 200 + w;
    else s = 400 - w;
    // floor takes the lower gon, so (1, 1) from (0, 0), where w lies just above 50, gives 50.
    return static_cast<int16_t>(std::floor(s));
}

SeverkaObrys vypocitaj_severku_zpmz(AppContext& ctx, float x, float y) {
    constexpr double stred = 72;
    double dx = static_cast<double>(x) - stred;
    double dy = static_cast<double>(y) - stred;
    // Here the arctangent takes dx over dy, so the angle is measured from the y axis through the
    // centre 72; a zero component becomes -0.01.
    if (dx == 0) dx = -0.01;
    if (dy == 0) dy = -0.01;
    const double w = std::atan(std::fabs(dx) / std::fabs(dy)) / (kPi / 200);
    double s;
    if (dx > 0 && dy > 0) s = w;
    else if (dx > 0) s = 200 - w;
    else if (dy < 0) s = 200 + w;
    else s = 400 - w;
    const double uhol = std::floor(s);
    ctx.vykaz.gp_severka_zpmz.uhol = uhol;
    return obrys_severky_zpmz(uhol);
}

SeverkaObrys obrys_severky_zpmz(double uhol) {
    constexpr double stred = 72;
    struct Bod {
        double r;
        double d;
    };
    // Radius and direction of each point; the negative radius puts the tail opposite the tip.
    // Example: angle 0 gives tail (72, 12), tip (72, 120) and letter (72, 132).
    const std::array<Bod, 5> body = {{{-60, uhol}, {48, uhol}, {32, uhol - 13}, {32, uhol + 13}, {60, uhol}}};
    SeverkaObrys o;
    for (size_t i = 0; i < body.size(); ++i) {
        const double u = body[i].d * kPi / 200;
        o.x[i] = static_cast<int16_t>(rt::zaokruhli_parne(stred + body[i].r * std::sin(u)));
        o.y[i] = static_cast<int16_t>(rt::zaokruhli_parne(stred + body[i].r * std::cos(u)));
    }
    return o;
}

QString odstran_diakritiku(QString& text) {
    static const QString s_diakritikou = QStringLiteral("áäčďéíĺľňóöôŕšťúüýžÁÄČĎÉÍĹĽŇÓÖŔŠŤÚÜÝŽ");
    static const QString bez_diakritiky = QStringLiteral("aacdeillnooorstuuyzAACDEILLNOORSTUUYZ");
    for (QChar& z : text) {
        const qsizetype k = s_diakritikou.indexOf(z);
        // The two strings are aligned by position, so a letter's index picks its plain letter.
        if (k >= 0) z = bez_diakritiky[k];
    }
    return text;
}
