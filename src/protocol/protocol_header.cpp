/*
 * Builds the header fields for activation, preferring the protocol's stored values and taking the
 * GP table's items where those are empty. Edited values are written back only when they differ
 * from the stored ones.
 */
#include "protocol/protocol_header.h"

#include "platform/runtime.h"

namespace vp {

PoliaHlavicky polia_hlavicky(const Statement& v, const QString& polozka_teraz, const QDate& dnes) {
    PoliaHlavicky p;
    const auto& g = v.gp_tabulka;
    p.cislo_gp = v.vp_cislo_gp.isEmpty() ? g[gp_cislo_planu] : v.vp_cislo_gp;
    p.vypocital = v.vp_vypocital.isEmpty() ? g[gp_vyhotovil] : v.vp_vypocital;
    p.cislo_zpmz = v.vp_cislo_zpmz.isEmpty() ? g[gp_zpmz_cislo] : v.vp_cislo_zpmz;

    const QString rok_dnes = QString::number(dnes.year());
    // The year falls back to today's year when the stored one is below 1, even if the item is
    // known.
    p.polozka = v.vp_polozka > 0 ? QString::number(v.vp_polozka) : polozka_teraz;
    p.rok = v.vp_rok < 1 ? rok_dnes : QString::number(v.vp_rok);
    // The ZPMZ item is read only when neither a stored item nor the window's text gave one, and it
    // then decides the year as well.
    if (p.polozka.isEmpty()) {
        // The ZPMZ table's item of the protocol, "number/year".
        const QString& polozka = g[gp_zpmz_polozka_vp];
        const qsizetype lomka = polozka.indexOf(u'/');
        if (lomka < 0) {
            p.rok = rok_dnes;
        } else {
            // The fields take digits only: each shows the number of its part.
            auto cislo = [](const QString& t) {
                const int16_t n = cislo_polozky(t);
                return n > 0 ? QString::number(n) : QString();
            };
            p.polozka = cislo(polozka.left(lomka));
            // At most ten characters after the slash are read. "5/11" gives item 5 and year 11.
            p.rok = cislo(polozka.mid(lomka + 1, 10));
        }
    }

    // A stored scale outside options 1 to 5, such as 0 when none was chosen, falls back to option
    // 3.
    p.mierka_kn = v.vp_mierka_kn >= 1 && v.vp_mierka_kn <= 5 ? v.vp_mierka_kn : kPredvolenaMierka;
    p.mierka_ps = v.vp_mierka_ps >= 1 && v.vp_mierka_ps <= 5 ? v.vp_mierka_ps : kPredvolenaMierka;

    p.datum = v.vp_datum;
    if (p.datum.isEmpty() && !g[gp_vyhotovil_datum].isEmpty()) p.datum = g[gp_vyhotovil_datum];
    return p;
}

int16_t cislo_polozky(const QString& text) {
    const double x = rt::zaokruhli_parne(rt::Val(text));
    // The negated range test also sends a NaN to 0. "2.5" gives 2, and "40000" gives 0.
    if (!(x >= INT16_MIN && x <= INT16_MAX)) return 0;
    return static_cast<int16_t>(x);
}

void zmen_text(Statement& v, QString Statement::*premenna, const QString& text) {
    // Writing back an equal value leaves the changed flag as it is.
    if (v.*premenna == text) return;
    v.*premenna = text;
    v.zmena();
}

void zmen_cislo(Statement& v, int16_t Statement::*premenna, int16_t hodnota) {
    if (v.*premenna == hodnota) return;
    v.*premenna = hodnota;
    v.zmena();
}

}  // namespace vp
