#pragma once
// The large territory of the ISKN benchmarks written as DBF tables: 100000
// parcels of register C, 40000 of register E, 15000 buildings, 5000 flats,
// 60000 owners, 3000 users, 5 territories of origin and 30000 legal relations
// with memos of about 300 characters, the records of each table in scrambled
// key order.

#include "support/iskn_tabulky.h"

#include <QTemporaryDir>

namespace iskn_bench {

using namespace iskn_test;

inline const QString kKu = QStringLiteral("808123");

struct Rozlozenie {
    const char* predpona;
    const char* kluc;
    int zaznamov;
    int ciselnych;  // numeric fields after the key
    int textovych;  // character fields
    bool memo;
};

inline constexpr Rozlozenie kRozlozenie[] = {
    {"Pa", "CPA", 100000, 12, 3, false}, {"Ep", "CPA", 40000, 14, 3, false}, {"Cs", "CPA", 15000, 13, 3, false},
    {"Bp", "CLV", 5000, 10, 2, false},   {"Vl", "VLA", 60000, 19, 10, false}, {"Uz", "UZI", 3000, 6, 3, false},
    {"Pk", "NPK", 5, 1, 2, false},       {"Pv", "CLV", 30000, 9, 1, true},
};

inline void zapis_tabulku(const QTemporaryDir& dir, const Rozlozenie& r) {
    std::vector<DbfPole> polia = {{r.kluc, 'N', 12}};
    for (int i = 0; i < r.ciselnych; ++i) polia.push_back({"N" + QByteArray::number(i), 'N', 10, i % 3 == 0 ? 2 : 0});
    for (int i = 0; i < r.textovych; ++i) polia.push_back({"C" + QByteArray::number(i), 'C', 30});
    if (r.memo) polia.push_back({"TEXT", 'M', 10});

    FptZapisovac fpt;
    const QByteArray vzor_memo =
        QByteArray("Z\xE1lo\xBEn\xE9 pr\xE1vo v prospech banky pod\xBE" "a zmluvy \xE8. ").repeated(6).left(298) + "\r\n";
    std::vector<DbfZaznam> zaznamy;
    zaznamy.reserve(static_cast<size_t>(r.zaznamov));
    for (int z = 0; z < r.zaznamov; ++z) {
        // Every key once, in scrambled order (a multiplier prime to the count).
        const int64_t kluc = (static_cast<int64_t>(z) * 7919 % r.zaznamov + 1) * 10000 + z % 7 * 10;
        DbfZaznam rec;
        rec.hodnoty.push_back(QByteArray::number(kluc));
        for (int i = 0; i < r.ciselnych; ++i)
            rec.hodnoty.push_back(i % 3 == 0 ? QByteArray::number((z * 31 + i) % 100000) + ".50"
                                             : QByteArray::number((z + i * 17) % 5000));
        for (int i = 0; i < r.textovych; ++i)
            rec.hodnoty.push_back("Vlastn\xEDk " + QByteArray::number(z) + " \x8Eilina " + QByteArray::number(i));
        if (r.memo) rec.hodnoty.push_back(FptZapisovac::pole(fpt.pridaj(vzor_memo)));
        zaznamy.push_back(std::move(rec));
    }
    const QString meno = QLatin1String(r.predpona) + kKu;
    zapis_dbf(dir.filePath(meno + QStringLiteral(".dbf")), polia, zaznamy);
    if (r.memo) fpt.zapis(dir.filePath(meno + QStringLiteral(".fpt")));
}

// Every table of the territory into the folder.
inline void zapis_uzemie(const QTemporaryDir& dir) {
    for (const Rozlozenie& r : kRozlozenie) zapis_tabulku(dir, r);
}

}  // namespace iskn_bench
