/*
 * Computes the results that the geodetic calculators show, each function taking plain numbers or
 * box texts and returning display-ready text or a whole number. Constant tables indexed by the
 * scale option hold the coefficients, and out-of-range scales are clamped to the table's ends
 * rather than rejected. Results go through rt::Format, so later comparisons work on the rounded
 * texts.
 */
#include "registers/geodetic_calcs.h"

#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace vypocty {

namespace {

// One row of a deviation table: slope k applied to sqrt(P) and constant c added.
struct Dvojica {
    double k, c;
};
// Base deviation k * sqrt(P) + c by scale: classic map "Os, O", and "Gs, G, P"
// (classic map by that method, and every vector map).
constexpr Dvojica kOriginalne[] = {{0.25, 2}, {0.35, 3}, {0.5, 4}, {0.9, 7}, {1.2, 10}};
constexpr Dvojica kGraficke[] = {{0.2, 3}, {0.3, 4}, {0.4, 6}, {0.6, 8}, {1.05, 14}};

// Coefficients a and b for calculator 2, one pair a scale option.
constexpr Koeficienty kCiselna[kMierokCiselna] = {{0.42, 0.4}, {0.53, 0.5}, {0.84, 0.8}, {1.05, 1.0}, {2.1, 2.0}};
constexpr Koeficienty kNeciselna[kMierokNeciselna] = {{0.84, 0.8}, {1.05, 1.0}, {1.21, 1.2}, {1.68, 1.6}, {2.1, 2.0},
                                                      {2.42, 2.4}, {3.02, 3.0}, {4.2, 4.0},  {6.05, 6.0}};

const QString kTriDesatinne = QStringLiteral("###0.000");

}  // namespace

std::optional<int> povolena_odchylka(const VstupOdchylky& v) {
    const double p = v.vymera;
    // The negated test also turns away NaN.
    if (!(p >= 1)) return std::nullopt;
    const int m = std::clamp(v.mierka, 0, 4);
    // Example: classic map, "Os, O", scale 3, P = 100: 0.9 * 10 + 7 = 16, so n = floor(16.5) = 16.
    const Dvojica d = (v.vektorova || v.graficky) ? kGraficke[m] : kOriginalne[m];
    const double d0 = d.k * std::sqrt(p) + d.c;
    double dev = d0;
    if (v.vektorova) {
        // The area band is chosen on P rounded half to even. Example: quality 3, scale 3, P = 400:
        // d0 = 0.6 * 20 + 8 = 20, a = 400 falls below 1000, so dev = 40.
        const double a = rt::zaokruhli_parne(p);
        switch (v.kod_kvality) {
        // Quality code 1 returns before rounding and the limit check.
        case 1: return 0;
        case 3: dev = a < 50 ? d0 * 0.5 : a < 100 ? d0 : a < 1000 ? d0 * 2 : d0 * 3; break;
        case 4: dev = d0 * 3; break;
        default: break;
        }
    }
    const double n = std::floor(dev + 0.5);
    if (n > 32767) return std::nullopt;
    return static_cast<int>(n);
}

QString text_odchylky(int n) { return QStringLiteral("± ") + QString::number(n) + QStringLiteral(" m2"); }

QString sprava_kod_kvality_1() {
    return QStringLiteral("U máp označených kódom kvality 1 - má krajná odchýlka hodnotu '' 0 '', pripúšťa sa len "
                          "rozdiel ± 1  m2 zo zaokrúhľovania.");
}

Koeficienty koeficienty_ciselnej(int mierka) { return kCiselna[std::clamp(mierka, 0, kMierokCiselna - 1)]; }
Koeficienty koeficienty_neciselnej(int mierka) { return kNeciselna[std::clamp(mierka, 0, kMierokNeciselna - 1)]; }

std::optional<QString> odchylka_2011(Koeficienty k, double vymera) {
    // The negated test also turns away NaN. Example: numeric scale 0, P = 100: 0.42 * 10 - 0.4 =
    // 3.8.
    if (!(vymera > 0)) return std::nullopt;
    return rt::Format(k.a * std::sqrt(vymera) - k.b, QStringLiteral("##0.00")) + QStringLiteral(" m2");
}

std::optional<Zrazka> plosna_zrazka(const std::array<QString, 6>& polia, bool v_metroch) {
    std::array<double, 6> t{};
    // Every box is checked before any is rewritten, so a bad box leaves all six as they were.
    for (int i = 0; i < 6; ++i) {
        t[i] = rt::Val(polia[i]);
        if (!(t[i] > 0)) return std::nullopt;
    }
    Zrazka z;
    z.polia = polia;
    if (v_metroch) {
        for (int i = 0; i < 6; ++i) {
            // Example: a north-south box holding 1500 m becomes (1517.19 / 1500 - 1) * 100 =
            // 1.146.
            const double l = i < 3 ? kRozmerSeverJuh : kRozmerVychodZapad;
            z.polia[i] = rt::Format((l / t[i] - 1) * 100, kTriDesatinne);
            // The sum takes the numbers as the boxes now show them.
            t[i] = rt::Val(z.polia[i]);
        }
    }
    // The middle line of each direction weighs twice. Example: all boxes 1 give (1 + 2 + 1) / 4 +
    // (1 + 2 + 1) / 4 = 2.
    const double s = (t[0] + 2 * t[1] + t[2]) / 4 + (t[3] + 2 * t[4] + t[5]) / 4;
    z.vysledok = rt::Format(s, kTriDesatinne);
    return z;
}

QString siahy_na_m2(double jutra, double siahy) {
    // A yoke counts as 1600 fathoms. Example: 1 yoke, 0 fathoms gives 5754.62, and adding 0.5
    // before truncating yields 5755.
    const double m = (std::fabs(jutra) * 1600 + std::fabs(siahy)) * 3.59663639;
    return rt::Format(rt::Fix(m + 0.5), QStringLiteral("##### ## #0")) + QStringLiteral(" m2");
}

namespace {

Kriterium porovnaj(double m, double d, const QString& maximum) {
    Kriterium k;
    k.vypocitana = rt::Format(std::fabs(m - d), kTriDesatinne);
    k.maximum = maximum;
    // Both sides are parsed back from their three-decimal texts, so the test follows the printed
    // rounding.
    k.prekrocene = rt::Val(k.maximum) < rt::Val(k.vypocitana);
    return k;
}

// Example: f = 0.42, m = 8 gives 0.42 * 20 / 28 = "0.300".
QString vzorec(double f, double m) { return rt::Format(f * (m + 12) / (m + 20), kTriDesatinne); }

}  // namespace

Kriterium kriterium_kod_3_4(double m, double d, bool trieda_4) {
    m = std::fabs(m);
    d = std::fabs(d);
    return porovnaj(m, d, vzorec(trieda_4 ? 0.78 : 0.42, m));
}

Kriterium kriterium_kod_5(double m, double d, int mierka) {
    m = std::fabs(m);
    d = std::fabs(d);
    static const char* const kPevne[4][2] = {{"0.58", "0.68"}, {"0.67", "0.77"}, {"1.16", "1.26"}, {"1.26", "1.47"}};
    QString maximum;
    switch (mierka) {
    case 0: maximum = vzorec(0.5, m); break;
    case 1: maximum = vzorec(0.55, m); break;
    case 2: maximum = vzorec(0.67, m); break;
    default: {
        // Any scale past 2 ends here, clamped into rows 3 to 6. The column is picked by d above
        // 50. Example: scale 5, d = 60 gives "1.26".
        const int i = std::clamp(mierka, 3, 6) - 3;
        maximum = QString::fromLatin1(kPevne[i][d > 50 ? 1 : 0]);
    }
    }
    return porovnaj(m, d, maximum);
}

}  // namespace vypocty
