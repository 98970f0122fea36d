/*
 * Checks a statement's KN table against its table of parts. indexy builds, once per call, the sums
 * of part areas by target and by source parcel (parts in state 2 only), plus the sums of new and
 * former KN areas by new parcel. kontrola_kn builds report rows from these sums, one for each
 * first row of a parcel that has arriving parts, and then appends the messages of the five list
 * checks in a fixed order. The remaining functions list the parts going to or from a KN row's
 * parcel and find the row of a new parcel.
 */
#include "entry_kn/kn_check.h"

#include "document/routines.h"
#include "entry_kn/kn_table.h"
#include "platform/messages.h"
#include "platform/runtime.h"

#include <QHash>
#include <QSet>
#include <cmath>
#include <unordered_set>

namespace {

const QString kVzorVymery = QStringLiteral("#### ## ##");
const QString kVzorSumy = QStringLiteral("#### ## #0");
const QString kM2 = QStringLiteral(" m2");

// Only parts in state 2 count in any sum or check here.
bool je_kn_diel(const DielRiadok& d) { return d.diel_stav == 2; }
// A part number below 2 (blank, "0" or "1") marks the first row of a parcel.
bool prvy_riadok(const KnRiadok& k) { return rt::Val(k.kn_diel) < 2; }

// Sums of areas by parcel, in table order: whole (rounded after each
// addition) and exact, and how many were added.
struct Sucty {
    int64_t cely = 0;
    double presny = 0;
    int pocet = 0;
};
using SuctyParciel = QHash<QString, Sucty>;

void pripocitaj(SuctyParciel& h, const QString& parcela, const QString& vymera) {
    // operator[] creates a zeroed entry for a parcel not yet seen, so its first addition starts
    // from 0.
    Sucty& s = h[parcela];
    s.cely = pripocitaj_vymeru(s.cely, vymera);
    s.presny += rt::Val(vymera);
    ++s.pocet;
}

// A parcel with no entry reads as an all-zero Sucty, so it has sum 0 and pocet 0.
Sucty najdi(const SuctyParciel& h, const QString& parcela) { return h.value(parcela); }

struct Indexy {
    SuctyParciel k_parcele, od_parcely;       // KN parts by target and by source
    SuctyParciel nove_vymery, dot_vymery;     // KN rows by new parcel: new and former areas
};

Indexy indexy(const Statement& v) {
    Indexy x;
    // Keys are the texts exactly as written. KN rows with an empty new parcel all add up under the
    // empty key.
    for (const DielRiadok& d : v.diely) {
        if (!je_kn_diel(d)) continue;
        pripocitaj(x.k_parcele, d.diel_k_parcele, d.diel_vymera);
        pripocitaj(x.od_parcely, d.diel_od_parcely, d.diel_vymera);
    }
    for (const KnRiadok& k : v.kn) {
        pripocitaj(x.nove_vymery, k.kn_parcela_nov, k.kn_vymera_nov);
        pripocitaj(x.dot_vymery, k.kn_parcela_nov, k.kn_vymera_dot);
    }
    return x;
}

QString plocha(int64_t h, const QString& vzor) { return rt::Format(static_cast<double>(h), vzor) + kM2; }
// A zero difference gives an empty cell, so only real differences show in the report.
QString rozdiel(int64_t h) { return h == 0 ? QString() : plocha(h, kVzorSumy); }

}  // namespace

QStringList Kontrola_zbytkovych_parciel(const Statement& v) {
    const Indexy x = indexy(v);
    QStringList chyby;
    for (const KnRiadok& k : v.kn) {
        if (!prvy_riadok(k) || k.kn_parcela_dot.isEmpty()) continue;
        // Only the new parcel is trimmed for the lookup; the former parcel is looked up as
        // written.
        const Sucty in = k.kn_parcela_nov.isEmpty() ? Sucty{} : najdi(x.k_parcele, rt::Trim(k.kn_parcela_nov));
        const double out = najdi(x.od_parcely, k.kn_parcela_dot).presny;
        const double dot = rt::Val(k.kn_vymera_dot);
        const double nov = rt::Val(k.kn_vymera_nov);
        // Example: former area 1000, parts leaving 300 and parts arriving totalling 50 require a
        // new area of 750. With no new parcel, the parts leaving must take all 1000. The
        // comparisons are exact, on unrounded sums.
        if (k.kn_parcela_nov.isEmpty() && dot - out != 0)
            chyby << QStringLiteral("Od parcely doter. stavu p.č. ") + k.kn_parcela_dot + QStringLiteral("  o výmere  ") +
                         k.kn_vymera_dot + QStringLiteral(" m2, odchádzajú diely spolu o výmere ") + rt::Str(out) +
                         QStringLiteral("  m2 !");
        else if (in.pocet > 0 && nov != dot - out + in.presny)
            chyby << QStringLiteral("Parcela doter. stavu p.č. ") + k.kn_parcela_dot +
                         QStringLiteral(" : Chyba vo výmerách dielov");
        else if (in.pocet == 0 && nov != dot - out)
            chyby << QStringLiteral("Parcela doter. stavu p.č. ") + k.kn_parcela_dot +
                         QStringLiteral(" : výmera v novom stave nezodpovedá odpočítaným dielom !");
    }
    return chyby;
}

QStringList kontrola_dielov(const Statement& v) {
    QSet<QString> nove;
    // The empty new parcel of any KN row also joins the set, so a part with an empty target then
    // passes.
    for (const KnRiadok& k : v.kn) nove.insert(k.kn_parcela_nov);
    QStringList chyby;
    for (const DielRiadok& d : v.diely)
        if (je_kn_diel(d) && !nove.contains(d.diel_k_parcele))
            chyby << QStringLiteral("Chybný diel č.  ") + d.diel_cislo + QStringLiteral("  : Parcela ") + d.diel_k_parcele +
                         QStringLiteral(" sa nenachádza medzi parcelami nového stavu.");
    return chyby;
}

QStringList kontrola_odparcely(const Statement& v) {
    QSet<QString> dot;
    for (const KnRiadok& k : v.kn) dot.insert(k.kn_parcela_dot);
    QStringList chyby;
    for (const DielRiadok& d : v.diely)
        if (je_kn_diel(d) && !dot.contains(d.diel_od_parcely))
            chyby << QStringLiteral("Chybný diel č.  ") + d.diel_cislo + QStringLiteral("  : Parcela ") + d.diel_od_parcely +
                         QStringLiteral(" sa nenachádza medzi parcelami doterajšieho stavu.");
    return chyby;
}

QStringList kontrola_cislovania(const Statement& v) {
    QStringList chyby;
    const int n = v.diely.pocet();
    if (n <= 0) return chyby;
    // The table stands sorted, so its last number is the largest; a damaged
    // file cannot make the check run past the largest number the window takes.
    const double posledne = rt::Round(rt::Val(v.diely[n].diel_cislo));
    // Example: a last number of 7 with the numbers {1, 2, 4, 5, 7} reports parts 3 and 6 missing.
    // A negative last number checks nothing.
    const int m = posledne > kMaxKontrolaCislovania ? kMaxKontrolaCislovania : static_cast<int>(std::max(posledne, 0.0));
    // Numbers are kept as values, so a part numbered "2.5" never matches an integer.
    std::unordered_set<double> cisla;
    for (const DielRiadok& d : v.diely) cisla.insert(rt::Val(d.diel_cislo));
    for (int i = 1; i <= m; ++i)
        if (!cisla.count(static_cast<double>(i)))
            chyby << QStringLiteral("Chýba diel č. ") + rt::Str(i) + QStringLiteral(" .");
    return chyby;
}

QStringList kontrola_suctov(const Statement& v) {
    if (sucet_vymer(v, &KnRiadok::kn_vymera_nov) != sucet_vymer(v, &KnRiadok::kn_vymera_dot))
        return {QStringLiteral("Súčet výmer parciel doterajšieho a nového stavu KN nie je totožný.")};
    return {};
}

KontrolaKn kontrola_kn(const Statement& v, MessageService& spravy) {
    KontrolaKn r;
    const int typ = v.vykaz_typ;
    // Any type other than 2, 4 or 5 gets the message and a result with znamy_typ false and an
    // empty report.
    if (typ != 2 && typ != 4 && typ != 5) {
        spravy.msgbox(QStringLiteral("Neznámy typ ZQ"), Tlacidla::OK, Ikona::Vykricnik, kTitulokSprava);
        return r;
    }
    r.znamy_typ = true;
    r.typ_5 = typ == 5;
    const Indexy x = indexy(v);
    for (int j = 1; j <= v.kn.pocet(); ++j) {
        const KnRiadok& k = v.kn[j];
        if (!prvy_riadok(k)) continue;
        const int64_t prichadza = najdi(x.k_parcele, k.kn_parcela_nov).cely;
        RiadokZostavy z;
        int64_t diff = 0;
        if (!r.typ_5) {
            // Example: the rows of new parcel 120 have new areas 400 + 100 = 500 and its arriving
            // parts total 480. The difference 20 is shown and reported.
            if (prichadza == 0) continue;
            const int64_t vymera = najdi(x.nove_vymery, k.kn_parcela_nov).cely;
            diff = std::llabs(vymera - prichadza);
            z.bunky = {k.kn_parcela_nov, plocha(vymera, kVzorVymery), plocha(prichadza, kVzorVymery), rozdiel(diff)};
            if (diff > 0)
                r.chyby << QStringLiteral("Súčet výmer dielov u p.č. ") + k.kn_parcela_nov +
                               QStringLiteral(" nie je totožný s jej výmerou.");
        } else {
            // The leaving parts are looked up by the new parcel's number in the index of source
            // parcels.
            const int64_t odchadza = najdi(x.od_parcely, k.kn_parcela_nov).cely;
            if (prichadza <= 0) continue;
            const int64_t dot = najdi(x.dot_vymery, k.kn_parcela_nov).cely;
            const double nova = rt::Val(k.kn_vymera_nov);
            // Example: former 1000, leaving 200, arriving 50 and new area 850 give |850 − 850| =
            // 0, so no message.
            diff = static_cast<int64_t>(
                rt::Round(std::fabs(nova - static_cast<double>(dot - odchadza + prichadza))));
            z.bunky = {k.kn_parcela_nov,
                       plocha(dot, kVzorVymery),
                       plocha(odchadza, kVzorSumy),
                       plocha(prichadza, kVzorSumy),
                       rt::Format(nova, kVzorSumy) + kM2,
                       rozdiel(diff)};
            if (diff > 0)
                r.chyby << QStringLiteral("Chybná výmera u p.č. ") + k.kn_parcela_nov +
                               QStringLiteral(", alebo chybné výmery u jej dielov.");
        }
        z.rozdiel = diff > 0;
        // prvy_riadok holds the KN row index of the first report row.
        if (r.zostava.empty()) r.prvy_riadok = j;
        r.zostava.push_back(std::move(z));
    }
    // The report's own messages come first, then the remaining-parcel, target, source, numbering
    // and total checks, in that order.
    r.chyby << Kontrola_zbytkovych_parciel(v) << kontrola_dielov(v) << kontrola_odparcely(v) << kontrola_cislovania(v)
            << kontrola_suctov(v);
    return r;
}

std::vector<RiadokDielu> diely_k_parcele(const Statement& v, int riadok, bool s_cielom) {
    std::vector<RiadokDielu> r;
    // A row outside the table gives an empty list.
    if (riadok < 1 || riadok > v.kn.pocet()) return r;
    const QString& parcela = v.kn[riadok].kn_parcela_nov;
    for (const DielRiadok& d : v.diely)
        if (je_kn_diel(d) && d.diel_k_parcele == parcela)
            r.push_back({d.diel_cislo, s_cielom ? d.diel_k_parcele : d.diel_od_parcely,
                         rt::Format(rt::Val(d.diel_vymera), kVzorVymery) + kM2});
    return r;
}

std::vector<RiadokDielu> diely_od_parcely(const Statement& v, int riadok) {
    std::vector<RiadokDielu> r;
    if (riadok < 1 || riadok > v.kn.pocet()) return r;
    const QString& parcela = v.kn[riadok].kn_parcela_dot;
    for (const DielRiadok& d : v.diely)
        if (je_kn_diel(d) && d.diel_od_parcely == parcela)
            r.push_back({d.diel_cislo, d.diel_od_parcely, rt::Format(rt::Val(d.diel_vymera), kVzorVymery) + kM2});
    return r;
}

// The first row whose new parcel matches exactly, or 0 when there is none.
int riadok_novej_parcely(const Statement& v, const QString& parcela) {
    for (int k = 1; k <= v.kn.pocet(); ++k)
        if (v.kn[k].kn_parcela_nov == parcela) return k;
    return 0;
}
