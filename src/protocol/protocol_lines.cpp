/*
 * Builds, reads and edits the "|"-separated calculation-protocol lines and keeps each calculation
 * list aligned with the statement's rows. zosynchronizuj ties the helpers together: riadky_tabulky
 * gives each row's number and area in table order, and pole reads fields 1 and 9 of the old lines
 * to match them. cerstvy_riadok makes the line for a row that has no match. zoznam_vykazu and
 * druh_zoznamu pick the list to rebuild and the kind letter for its new lines.
 */
#include "protocol/protocol_lines.h"

#include "platform/runtime.h"

#include <QHash>
#include <QStringList>
#include <utility>
#include <vector>

namespace vp {

namespace {

// A calculation line has fields 0 to 10.
constexpr int kPocetPoli = 11;

// The number and area of the rows a list takes, in table order.
std::vector<std::pair<QString, QString>> riadky_tabulky(const Statement& v, Zoznam zoznam) {
    // Rows of the KN and legal-state tables with an empty new parcel number take no line, while
    // every part row does, so in the parts list line n belongs to part n.
    std::vector<std::pair<QString, QString>> r;
    switch (zoznam) {
        case Zoznam::Kn:
            for (const KnRiadok& k : v.kn)
                if (!k.kn_parcela_nov.isEmpty()) r.emplace_back(k.kn_parcela_nov, k.kn_vymera_nov);
            break;
        case Zoznam::Diely:
            for (const DielRiadok& d : v.diely) r.emplace_back(d.diel_cislo, d.diel_vymera);
            break;
        case Zoznam::Ps:
            for (const PsRiadok& p : v.ps)
                if (!p.ps_parcela_nov.isEmpty()) r.emplace_back(p.ps_parcela_nov, p.ps_vymera_nov);
            break;
    }
    return r;
}

}  // namespace

// Skips i separators, then reads up to the next "|" or the end: for "K|12/3|x", i = 1 gives "12/3"
// and i = 2 gives "x", while i = 3 or a negative i gives an empty string.
QString pole(const QString& riadok, int i) {
    if (i < 0) return {};
    qsizetype zac = 0;
    for (int k = 0; k < i; ++k) {
        zac = riadok.indexOf(u'|', zac);
        if (zac < 0) return {};
        ++zac;
    }
    const qsizetype kon = riadok.indexOf(u'|', zac);
    return riadok.mid(zac, kon < 0 ? -1 : kon - zac);
}

// The eight separators after the number put the area in field 9, the field that zosynchronizuj and
// the table's lookups compare; fields 2 to 8 and 10 stay empty.
QString cerstvy_riadok(QChar druh, const QString& cislo, const QString& vymera, bool s_polom_navyse) {
    return QString(druh) + u'|' + cislo + QStringLiteral("||||||||") + vymera +
           (s_polom_navyse ? QStringLiteral("|||") : QStringLiteral("||"));
}

QString ulozeny_riadok(QChar druh, const std::array<QString, 10>& polia_1_az_10) {
    QString r(druh);
    r += u'|';
    for (const QString& p : polia_1_az_10) {
        r += p;
        r += u'|';
    }
    return r;
}

QString s_mapovymi_listami(const QString& riadok, const QString& listy) {
    // Extra parts of a longer line are kept. "K|1|" becomes K, 1, eight empty fields, then listy
    // and a final "|".
    QStringList p = riadok.split(u'|');
    // Fields 0 to 10 and the empty text after the final "|".
    while (p.size() < kPocetPoli + 1) p.append(QString());
    p[kPocetPoli - 1] = listy;
    return p.join(u'|');
}

QString riadok_mapoveho_listu(const QString& cislo, const QString& skratka, const QString& zrazka) {
    return QString(kDruhMapovyList) + u'|' + cislo + u'|' + skratka + u'|' + zrazka + QStringLiteral("||");
}

Tabulka<QString>& zoznam_vykazu(Statement& v, Zoznam zoznam) {
    switch (zoznam) {
        case Zoznam::Kn: return v.vp_riadky_kn;
        case Zoznam::Diely: return v.vp_riadky_diely;
        case Zoznam::Ps: break;
    }
    // Zoznam::Ps, and any value the switch does not name, lands on the legal-state list.
    return v.vp_riadky_ps;
}

QChar druh_zoznamu(Zoznam zoznam) {
    switch (zoznam) {
        case Zoznam::Kn: return kDruhKn;
        case Zoznam::Diely: return kDruhDiel;
        case Zoznam::Ps: break;
    }
    return kDruhPs;
}

void zosynchronizuj(Statement& v, Zoznam zoznam, bool s_polom_navyse) {
    Tabulka<QString>& z = zoznam_vykazu(v, zoznam);
    // Copied before vymaz, because the old lines are matched and reused after the list has been
    // emptied.
    const std::vector<QString> stare(z.begin(), z.end());
    z.vymaz();

    // The first old line of each number and area.
    QHash<std::pair<QString, QString>, qsizetype> prve;
    prve.reserve(static_cast<qsizetype>(stare.size()));
    for (size_t i = 0; i < stare.size(); ++i) {
        // The key is the exact text of fields 1 and 9, so "450" and "450.0" do not match; of
        // duplicate keys only the lowest index is kept.
        std::pair<QString, QString> kluc{pole(stare[i], 1), pole(stare[i], 9)};
        if (!prve.contains(kluc)) prve.insert(std::move(kluc), static_cast<qsizetype>(i));
    }

    const QChar druh = druh_zoznamu(zoznam);
    for (const auto& [cislo, vymera] : riadky_tabulky(v, zoznam)) {
        const auto it = prve.constFind({cislo, vymera});
        // Two rows with the same number and area both get a copy of the same old line.
        const QString riadok = it != prve.cend() ? stare[static_cast<size_t>(*it)]
                                                 : cerstvy_riadok(druh, cislo, vymera, s_polom_navyse);
        // The list holds as many lines as its table holds rows.
        if (!z.pridaj(riadok)) throw rt::RuntimeError(rt::kChybaIndex);
    }
}

}  // namespace vp
