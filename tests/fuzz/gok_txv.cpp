// A GOK 2.5 TXV file read from arbitrary bytes and converted into the
// statement, with the settings of the import window taken from the first
// byte. Refusals and step failures are fine; a crash, a sanitizer report, a
// broken table, a second conversion that gives another statement, or a
// converted statement that does not save and open again whole are findings.

#include "fuzz_support.h"

#include "document/statement_file.h"
#include "entry_kn/kn_parts.h"
#include "import/gok_txv.h"
#include "platform/runtime.h"

namespace {

template <class R>
bool rovnake(const Tabulka<R>& a, const Tabulka<R>& b) {
    if (a.pocet() != b.pocet()) return false;
    for (int i = 1; i <= a.pocet(); ++i)
        if (!(a[i] == b[i])) return false;
    return true;
}

bool rovnake(const Statement& a, const Statement& b) {
    return a.vykaz_typ == b.vykaz_typ && rovnake(a.kn, b.kn) && rovnake(a.ps, b.ps) && rovnake(a.diely, b.diely) &&
           rovnake(a.pozn_zoznam, b.pozn_zoznam) && a.vykaz_parametre == b.vykaz_parametre;
}

}  // namespace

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

    for (fuzz::Kontext* k : {&prvy, &druhy}) {
        k->ctx().vykaz = Statement();
        k->spravy.vymaz();
    }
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
    if (!rovnake(prvy_beh, v)) fuzz::Kontext::zastav(QStringLiteral("a second conversion gave another statement"));

    const QString kopia = prvy.cesta(QStringLiteral("kopia.ZQ"));
    if (!zapis_vykaz_do_suboru(prvy.ctx(), kopia))
        fuzz::Kontext::zastav(QStringLiteral("the converted statement was not saved: ") +
                              prvy.spravy.texty().join(u' '));
    if (!nacitaj_vykaz_zo_suboru(kopia, druhy.ctx()))
        fuzz::Kontext::zastav(QStringLiteral("the saved statement did not open: ") + druhy.spravy.texty().join(u' '));
    const Statement& w = druhy.ctx().vykaz;
    if (!rovnake(v.kn, w.kn) || !rovnake(v.ps, w.ps) || !rovnake(v.diely, w.diely) ||
        !rovnake(v.pozn_zoznam, w.pozn_zoznam))
        fuzz::Kontext::zastav(QStringLiteral("the saved statement holds other tables"));
    return 0;
}
