// A GOK for DOS table set built from arbitrary text and converted into the
// statement. The first byte picks the kind (1 to 4); then each line is a
// record of the current table, its values split by tabs in the order of the
// table's fields; a line "@q", "@$", "@~" or "@w" goes on with that table
// ("@h" back to the main table). The bytes of the tables themselves are the
// iskn_dbf harness's concern; here the values are. Refusals and a run stopped
// by a missing land type are fine; a crash, a sanitizer report, a second run
// that gives another statement, or a converted statement that does not save
// and open again with the same tables are findings.

#include "fuzz_support.h"

#include "import/gok_dos.h"
#include "support/gok_sada.h"

#include <QDir>

namespace {

using gok_test::Hodnoty;

struct Tabulky {
    std::vector<Hodnoty> h, q, dolar, vlnovka, w;
};

Tabulky rozober(const QByteArray& text) {
    Tabulky t;
    std::vector<Hodnoty>* cielova = &t.h;
    const std::vector<iskn_test::DbfPole>* polia = &gok_test::kHlavna;
    for (const QByteArray& riadok : text.split('\n')) {
        if (riadok.startsWith('@') && riadok.size() == 2) {
            switch (riadok[1]) {
                case 'h': cielova = &t.h, polia = &gok_test::kHlavna; break;
                case 'q': cielova = &t.q, polia = &gok_test::kQ; break;
                case '$': cielova = &t.dolar, polia = &gok_test::kVlastnici; break;
                case '~': cielova = &t.vlnovka, polia = &gok_test::kVlastnici; break;
                case 'w': cielova = &t.w, polia = &gok_test::kW; break;
                default: break;
            }
            continue;
        }
        if (cielova->size() >= 300) continue;
        Hodnoty z;
        const QList<QByteArray> hodnoty = riadok.split('\t');
        for (size_t i = 0; i < polia->size() && i < static_cast<size_t>(hodnoty.size()); ++i) {
            const iskn_test::DbfPole& p = (*polia)[i];
            z[p.meno.toLower()] = hodnoty[static_cast<qsizetype>(i)].left(p.sirka);
        }
        cielova->push_back(z);
    }
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Kontext prvy;
    static fuzz::Kontext druhy;
    static const bool konverzia = [] {
        KonverziaGok k;
        k.pridaj(QStringLiteral("orná pôda"), QStringLiteral("orná p."));
        k.pridaj(QStringLiteral("záhrada"), QStringLiteral("záhrady"));
        k.pridaj(QStringLiteral("ostatná plocha"), QStringLiteral("ost.pl."));
        k.pridaj(QStringLiteral("15"), QStringLiteral("dvor"));
        k.uloz(prvy.priecinok.subor(kSuborKonverzieGok));
        return true;
    }();
    (void)konverzia;
    if (size == 0) return 0;

    const int druh = data[0] % 4 + 1;
    const Tabulky t = rozober(QByteArray(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1)));
    const QString sada = prvy.cesta(QStringLiteral("gok"));
    QDir(sada).removeRecursively();
    const QString cesta = gok_test::zostav(sada, druh, t.h, t.q, t.dolar, t.vlnovka, t.w);

    fuzz::nanovo({&prvy, &druhy});
    Statement& v = prvy.ctx().vykaz;
    ImportGokDos imp(prvy.ctx());
    if (!imp.aktivuj()) fuzz::Kontext::zastav(QStringLiteral("the conversion table was not read"));
    imp.vyber_sadu(cesta);
    if (!imp.krok2()) return 0;
    if (imp.druh() != druh) fuzz::Kontext::zastav(QStringLiteral("the set was taken for another kind"));
    imp.konverzia_udajov();
    if (v.kn.pocet() > v.kn.kapacita() || v.ps.pocet() > v.ps.kapacita() || v.diely.pocet() > v.diely.kapacita() ||
        v.pozn_zoznam.pocet() > kKapacitaPoznamky)
        fuzz::Kontext::zastav(QStringLiteral("a table past its capacity"));
    if (!imp.chybajuca().isEmpty()) return 0;

    const Statement prvy_beh = v;
    imp.konverzia_udajov();
    if (!fuzz::rovnake(prvy_beh, v)) fuzz::Kontext::zastav(QStringLiteral("a second run gave another statement"));

    fuzz::uloz_a_otvor(prvy, druhy);
    return 0;
}
