/*
 * Computes page starts and search results over hidden register tables without touching any window.
 * Page moves and search results are clamped between row 1 and the start of the last full 22-row
 * page. Typed parcel numbers and record codes become keys of stem × 1000 + sub-number, and house
 * numbers become whole numbers. Both searches share hladaj, which jumps through the sorted table
 * in fixed steps and then scans row by row; each result carries the message the window is to show.
 */
#include "iskn/stranky_registra.h"

#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace {

// A whole number of a text's value, held within the 64-bit range.
int64_t cele(double hodnota) {
    const double r = rt::zaokruhli_parne(hodnota);
    // !(r > -9e18) is also true for NaN, so NaN is split off here and gives 0; anything at or
    // below -9e18 gives -9e18.
    if (!(r > -9.0e18)) return r != r ? 0 : static_cast<int64_t>(-9.0e18);
    if (r > 9.0e18) return static_cast<int64_t>(9.0e18);
    return static_cast<int64_t>(r);
}

// Holds a start between 1 and the last full page: with 30 rows, 12 becomes 8; with 10 rows, any
// start becomes 1.
int omedz(int zaciatok, int riadkov) { return std::max(1, std::min(zaciatok, riadkov - 22)); }

// Jump by `skok` rows from `od` while the value does not exceed the one
// sought, then scan row by row from just before the jump that overshot. The
// scan then steps back over rows of the same value, so a page always starts
// at the first of them.
template <typename Hodnota>
VysledokHladania hladaj(const IsknTabulka& t, int64_t hladane, int od, int skok, int spat, int od_konca,
                        int dolna, const Hodnota& hodnota) {
    const int posledny = t.Rows() - 1;
    int k = od;
    while (k <= posledny) {
        if (hladane < hodnota(k)) {
            // Backs off `spat` rows from the jump that overshot. For parcels (step 100, back 101),
            // an overshoot at row 201 restarts the scan at row 100.
            k -= spat;
            break;
        }
        k += skok;
    }
    // No jump overshot: with 251 rows and the parcel settings, the scan starts at 251 − 101 = 150.
    if (k > posledny) k = t.Rows() - od_konca;
    // An overshoot at the first jumped row leaves k below 1, so the scan starts at `dolna`.
    if (k < 1) k = dolna;
    for (int j = k; j <= posledny; ++j) {
        const int64_t h = hodnota(j);
        // Equal rows are stepped back over, down to row 1 at most, so a parcel with several parts
        // starts at its first part.
        if (h == hladane) {
            while (j > 1 && hodnota(j - 1) == hladane) --j;
            return {omedz(j, t.Rows()), SpravaHladania::Ziadna};
        }
        // The first greater value puts the previous row, the nearest lower entry, at the top of
        // the page; a previous row of 0 becomes 1.
        if (hladane < h) return {omedz(j - 1, t.Rows()), SpravaHladania::Najblizsia};
    }
    // Reached only when the key is above every entry.
    return {posledny_zaciatok(t.Rows()), SpravaHladania::Posledna};
}

}  // namespace

// Example: 100 rows give 78, and 20 rows give 1.
int posledny_zaciatok(int riadkov) { return std::max(1, riadkov - 22); }

PosunStrany posun_dalej(int zaciatok, int o, int riadkov) {
    // The sum is taken in 64 bits so a large move cannot overflow. Start 70, move 21 and 100 rows
    // give 91, which is past 78, so the result is 78, flagged as at the boundary.
    const int64_t z = static_cast<int64_t>(zaciatok) + o;
    if (z > riadkov - 22) return {posledny_zaciatok(riadkov), true};
    return {static_cast<int>(z), false};
}

PosunStrany posun_spat(int zaciatok, int o, int prvy) {
    prvy = std::max(prvy, 1);
    const int64_t z = static_cast<int64_t>(zaciatok) - o;
    // Example: start 10 moved back by 21 gives -11, below 1, so the page starts at 1, flagged as
    // at the boundary.
    if (z < prvy) return {prvy, true};
    return {static_cast<int>(z), false};
}

int64_t kluc_parcely(const QString& vstup) {
    const QString text = rt::Trim(vstup);
    const qsizetype lomka = text.indexOf(u'/');
    // With the slash missing or in first place, the whole text is read: "5.5" gives 5500.
    if (lomka < 1) return cele(rt::Val(text) * 1000.0);
    return cele(rt::Val(text.left(lomka)) * 1000.0 + rt::Val(text.mid(lomka + 1, 3)));
}

int64_t kluc_zaznamu(const IsknTabulka& t, int riadok) {
    const QString kod = t.TextMatrix(riadok, 0);
    // Drops the code's last character: "1230040" gives 123004, the same key kluc_parcely gives for
    // "123/4".
    return cele(rt::Val(kod.left(std::max<qsizetype>(0, kod.size() - 1))));
}

int64_t supisne_cislo_textu(const QString& text) { return cele(rt::Val(text)); }

int64_t supisne_cislo(const IsknTabulka& t, int riadok) { return cele(rt::Val(t.TextMatrix(riadok, 7))); }

VysledokHladania vyhladaj_parcelu(const IsknTabulka& t, int64_t kluc) {
    // Parcel search starts at row 1, jumps in steps of 100 and backs off 101. If no step
    // overshoots, it starts 101 rows from the end, and never below row 1.
    return hladaj(t, kluc, 1, 100, 101, 101, 1, [&t](int r) { return kluc_zaznamu(t, r); });
}

int prvy_so_supisnym(const IsknTabulka& t) {
    for (int r = 1; r < t.Rows(); ++r)
        if (supisne_cislo(t, r) > 0) return r;
    return 0;
}

VysledokHladania vyhladaj_supisne(const IsknTabulka& t, int64_t cislo, int zaciatok_sc) {
    // Steps of 50 backed off by 50 land on the last step that did not overshoot; rows before the
    // first house number are never searched.
    const int od = std::max(zaciatok_sc, 1);
    return hladaj(t, cislo, od, 50, 50, 51, od, [&t](int r) { return supisne_cislo(t, r); });
}

// Ziadna needs no message and gives an empty text.
QString sprava_hladania_parcely(SpravaHladania s) {
    switch (s) {
        case SpravaHladania::Najblizsia: return QStringLiteral("Zvolená parcela nebola nájdená - zobrazí sa najbližšia.");
        case SpravaHladania::Posledna:
            return QStringLiteral("Zvolená parcela nebola nájdená - zobrazí sa posledná parcela.");
        case SpravaHladania::Ziadna: break;
    }
    return {};
}

QString sprava_hladania_supisneho(SpravaHladania s) {
    switch (s) {
        case SpravaHladania::Najblizsia:
            return QStringLiteral("Zvolené súpisné číslo nebolo nájdené - zobrazí sa najbližšie.");
        case SpravaHladania::Posledna:
            return QStringLiteral("Zvolené súpisné číslo nebolo nájdené - zobrazí sa posledné číslo.");
        case SpravaHladania::Ziadna: break;
    }
    return {};
}
