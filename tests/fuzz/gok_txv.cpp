// A GOK 2.5 TXV file read from arbitrary bytes and converted into the
// statement, with the settings of the import window taken from the first
// byte. Refusals and step failures are fine; a crash, a sanitizer report, a
// broken table, a second conversion that gives another statement, or a
// converted statement that does not save and open again whole are findings.

#include "fuzz_support.h"

#include "entry_kn/kn_parts.h"
#include "import/gok_txv.h"
#include "platform/runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Kontext prvy;
    static fuzz::Kontext druhy;
    const int nastavenie = size > 0 ? data[0] : 0;
    const QByteArray obsah(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    // The file read by its path and from its bytes gives the same lines.
    const gok_txv::CitanieTxv c = gok_txv::citaj_txv(obsah);
    const gok_txv::CitanieTxv zo_suboru = gok_txv::citaj_txv(prvy.zapis(QStringLiteral("vstup.TXV"), data, size));
    if (c.riadky != zo_suboru.riadky || c.chyba != zo_suboru.chyba)
        fuzz::Kontext::zastav(QStringLiteral("the file and its bytes read apart"));
    if (c.chyba != 0 && (c.chyba != rt::kChybaIndex || !c.riadky.isEmpty()))
        fuzz::Kontext::zastav(QStringLiteral("a failed read kept lines"));
    if (c.riadky.size() > gok_txv::kMaxRiadkov) fuzz::Kontext::zastav(QStringLiteral("more lines than kept"));

    fuzz::nanovo({&prvy, &druhy});
    Statement& v = prvy.ctx().vykaz;
    gok_txv::Konverzia k{prvy.ctx(), c.riadky, nastavenie % 4, (nastavenie & 4) ? QStringLiteral("Lehota") : QString(),
                         {}, {}};
    gok_txv::konverzia(k);
    if (v.vykaz_typ < 0 || v.vykaz_typ > 3) fuzz::Kontext::zastav(QStringLiteral("statement type"));
    if (v.pozn_zoznam.pocet() > gok_txv::kMaxPoznamok) fuzz::Kontext::zastav(QStringLiteral("too many notes"));
    for (int i = 2; i <= v.diely.pocet(); ++i)
        if (kluc_dielu(v.diely[i]) < kluc_dielu(v.diely[i - 1])) fuzz::Kontext::zastav(QStringLiteral("parts unsorted"));
    if (v.vykaz_typ == 0) return 0;

    const Statement prvy_beh = v;
    gok_txv::konverzia(k);
    if (!fuzz::rovnake(prvy_beh, v)) fuzz::Kontext::zastav(QStringLiteral("a second conversion gave another statement"));

    fuzz::uloz_a_otvor(prvy, druhy);
    return 0;
}
