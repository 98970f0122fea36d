#pragma once
// Writers of GOK for DOS table sets for the tests and benchmarks of the GOK
// import: the fields of the main table, of tables q and w and of the owner
// tables, and a record given by the values of some fields (the others empty,
// numbers 0).

#include "platform/cp1250.h"
#include "support/iskn_tabulky.h"

#include <QDir>
#include <map>
#include <vector>

namespace gok_test {

using iskn_test::DbfPole;
using Hodnoty = std::map<QByteArray, QByteArray>;

inline const std::vector<DbfPole> kHlavna = {
    {"TYP", 'N', 2},   {"CIS", 'C', 10},  {"KNK", 'N', 6},   {"KNP", 'N', 4},   {"VYMS", 'N', 9},
    {"DPS", 'C', 20},  {"CHARS", 'C', 20}, {"PS", 'C', 2},   {"PARN", 'N', 6},  {"PODLN", 'N', 4},
    {"VYMN", 'N', 9},  {"DPN", 'C', 20},  {"CHARN", 'C', 20},
};
inline const std::vector<DbfPole> kQ = {
    {"CIS", 'C', 10},  {"PS", 'C', 2},    {"KNK", 'N', 6},   {"KNP", 'N', 4},   {"KNEK", 'N', 6},
    {"KNEP", 'N', 4},  {"PKK", 'N', 6},   {"PKP", 'N', 4},   {"VYMS", 'N', 9},  {"DPS", 'C', 20},
    {"CHARS", 'C', 20}, {"DIEL", 'N', 4}, {"ODPAR", 'N', 6}, {"ODPODL", 'N', 4}, {"KPAR", 'N', 6},
    {"KPODL", 'N', 4}, {"VYMD", 'N', 9},  {"PARN", 'N', 6},  {"PODLN", 'N', 4}, {"VYMN", 'N', 9},
    {"DPN", 'C', 20},  {"CHARN", 'C', 20},
};
inline const std::vector<DbfPole> kW = {{"P1", 'C', 60}, {"P2", 'C', 60}};
inline const std::vector<DbfPole> kVlastnici = {{"PS", 'C', 2}, {"PARCN", 'C', 10}, {"VLAST", 'C', 40}};

// Writes a table into the folder. Values are given in UTF-8 and written in
// code page 1250 with its mark, unless the table is to carry no mark (its
// bytes then as given).
inline QString tabulka(const QString& priecinok, const QString& meno, const std::vector<DbfPole>& polia,
                       const std::vector<Hodnoty>& zaznamy, int znacka = iskn_test::kZnackaCp1250) {
    std::vector<iskn_test::DbfZaznam> z;
    z.reserve(zaznamy.size());
    for (const Hodnoty& h : zaznamy) {
        iskn_test::DbfZaznam r;
        for (const DbfPole& p : polia) {
            const auto it = h.find(p.meno.toLower());
            QByteArray b = it != h.end() ? it->second : p.typ == 'N' ? QByteArray("0") : QByteArray();
            if (znacka == iskn_test::kZnackaCp1250) b = cp1250::koduj(QString::fromUtf8(b));
            r.hodnoty.push_back(b);
        }
        z.push_back(r);
    }
    const QString cesta = priecinok + u'/' + meno;
    iskn_test::zapis_dbf(cesta, polia, z, znacka);
    return cesta;
}

// The set "plan" of a kind: the main table (its first record carries the
// kind) and the tables the kind reads. Gives the main table's path.
inline QString zostav(const QString& priecinok, int druh, const std::vector<Hodnoty>& hlavna,
                      const std::vector<Hodnoty>& q = {}, const std::vector<Hodnoty>& dolar = {},
                      const std::vector<Hodnoty>& vlnovka = {}, const std::vector<Hodnoty>& w = {}) {
    QDir().mkpath(priecinok);
    std::vector<Hodnoty> h = hlavna;
    if (h.empty()) h.push_back({});
    h[0]["typ"] = QByteArray::number(druh);
    const QString cesta = tabulka(priecinok, QStringLiteral("plan.dbf"), kHlavna, h);
    tabulka(priecinok, QStringLiteral("planw.dbf"), kW, w);
    if (druh != 3) tabulka(priecinok, QStringLiteral("plan$.dbf"), kVlastnici, dolar);
    if (druh != 4) {
        tabulka(priecinok, QStringLiteral("planq.dbf"), kQ, q);
        tabulka(priecinok, QStringLiteral("plan~.dbf"), kVlastnici, vlnovka);
    }
    return cesta;
}

}  // namespace gok_test
