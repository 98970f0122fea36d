#pragma once
// The arithmetic of the geodetic calculators: permitted deviation between two
// determinations of an area, the limit deviation of a parcel's area (2011
// rules), areal shrinkage of a 1:2880 map sheet, yokes and square fathoms to
// square metres and the accuracy criteria of a point's identity. Inputs are
// the numbers the boxes hold (rt::Val); results are the texts the boxes show.

#include <QString>
#include <array>
#include <optional>

namespace vypocty {

// Calculator 1. Scales in the order of the window's options: 0 1:1000,
// 1 1:1250/1:1440, 2 1:2000, 3 1:2500/1:2880, 4 1:5000.
struct VstupOdchylky {
    bool vektorova = false;   // vector map (else classic)
    int mierka = 3;
    bool graficky = false;    // classic map: method "Gs, G, P" (else "Os, O")
    int kod_kvality = 2;      // vector map: 1 to 4
    double vymera = 0;        // P, m2
};
// The permitted deviation n in m2: the largest whole number not above D + 0.5
// (0 for quality code 1). None for an area below 1 and for a deviation past
// 32767, which the 16-bit result cannot hold.
std::optional<int> povolena_odchylka(const VstupOdchylky& v);
// "± 25 m2".
QString text_odchylky(int n);
// The message of quality code 1.
QString sprava_kod_kvality_1();

// Calculator 2: u = a * sqrt(P) - b.
struct Koeficienty {
    double a = 0;
    double b = 0;
};
// Numeric vector map, scales 1:1000, 1:1250, 1:2000, 1:2500, 1:5000.
inline constexpr int kMierokCiselna = 5;
Koeficienty koeficienty_ciselnej(int mierka);
// Non-numeric vector map, scales 1:1000, 1:1250, 1:1440, 1:2000, 1:2500,
// 1:2880, 1:3600, 1:5000, 1:7200.
inline constexpr int kMierokNeciselna = 9;
Koeficienty koeficienty_neciselnej(int mierka);
// "3.80 m2"; none when P is not above 0.
std::optional<QString> odchylka_2011(Koeficienty k, double vymera);

// Calculator 3: the six boxes, north-south west/middle/east, then east-west
// north/middle/south.
struct Zrazka {
    // What the six boxes hold afterwards: the per-edge shrinkage in percent
    // (written "###0.000") when the input was in metres, else as given.
    std::array<QString, 6> polia;
    QString vysledok;  // areal shrinkage, "###0.000"
};
inline constexpr double kRozmerSeverJuh = 1517.19;
inline constexpr double kRozmerVychodZapad = 1896.48;
// None when a box is not above 0: nothing is converted then. In metres each
// box becomes (L / d - 1) * 100 percent of its edge.
std::optional<Zrazka> plosna_zrazka(const std::array<QString, 6>& polia, bool v_metroch);

// Calculator 4: "##### ## #0" m2 of ((yokes * 1600) + fathoms) * 3.59663639,
// half up; negative inputs count as their absolute values.
QString siahy_na_m2(double jutra, double siahy);

// Calculator 5. Lengths are taken as absolute values.
struct Kriterium {
    QString vypocitana;  // |m - d|, "###0.000"
    QString maximum;
    bool prekrocene = false;  // the maximum, as written, below the value as written
};
// Quality codes 3 and 4, accuracy class 3 or 4.
Kriterium kriterium_kod_3_4(double m, double d, bool trieda_4);
// Quality code 5. Scales in the order of the window's options: 0 1:1000,
// 1 1:2000, 2 1:5000, 3 1:1250, 4 1:1440, 5 1:2500, 6 1:2880.
Kriterium kriterium_kod_5(double m, double d, int mierka);

}  // namespace vypocty
