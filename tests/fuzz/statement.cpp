// The statement file: an input is opened as a *.ZQ; when it opened
// completely, it is saved and the copy opened again, and the two statements
// must hold the same tables. A statement that opened completely and cannot be
// saved, or whose copy does not open completely, is a finding as well.

#include "fuzz_support.h"

#include "document/statement_file.h"

namespace {

// The protocol writer closes a line with "|||" once; the readers of the
// protocol ignore the empty fields, so a line and the line closed compare
// alike.
QString uzavrety(const QString& r) {
    static const QString k = QStringLiteral("|||");
    return r.endsWith(k) ? r : r + k;
}

QString porovnaj_zoznam(const Tabulka<QString>& a, const Tabulka<QString>& b, const char* co, bool protokol = false) {
    if (a.pocet() != b.pocet())
        return QStringLiteral("%1: %2 lines, then %3").arg(QLatin1String(co)).arg(a.pocet()).arg(b.pocet());
    for (int i = 1; i <= a.pocet(); ++i)
        if (protokol ? uzavrety(a[i]) != uzavrety(b[i]) : a[i] != b[i])
            return QStringLiteral("%1 %2: \"%3\", then \"%4\"").arg(QLatin1String(co)).arg(i).arg(a[i], b[i]);
    return {};
}

template <class R>
QString porovnaj_tabulku(const Tabulka<R>& a, const Tabulka<R>& b, const char* co) {
    if (a.pocet() != b.pocet())
        return QStringLiteral("%1: %2 rows, then %3").arg(QLatin1String(co)).arg(a.pocet()).arg(b.pocet());
    for (int i = 1; i <= a.pocet(); ++i)
        if (!(a[i] == b[i])) return QStringLiteral("%1: row %2 differs").arg(QLatin1String(co)).arg(i);
    return {};
}

// The first difference between two statements in what the file carries;
// empty when there is none.
QString rozdiel(const Statement& a, const Statement& b) {
    if (a.vykaz_typ != b.vykaz_typ) return QStringLiteral("type");
    if (a.vykaz_sifrovany != b.vykaz_sifrovany) return QStringLiteral("scramble flag");
    for (size_t i = 3; i <= 7; ++i)
        if (a.vykaz_hlavicka[i] != b.vykaz_hlavicka[i]) return QStringLiteral("header field %1").arg(i);
    for (const QString& r : {porovnaj_tabulku(a.kn, b.kn, "KN"), porovnaj_tabulku(a.ps, b.ps, "legal state"),
                             porovnaj_tabulku(a.diely, b.diely, "parts"),
                             porovnaj_zoznam(a.pozn_zoznam, b.pozn_zoznam, "note"),
                             porovnaj_zoznam(a.vp_riadky_kn, b.vp_riadky_kn, "protocol K", true),
                             porovnaj_zoznam(a.vp_riadky_ps, b.vp_riadky_ps, "protocol P", true),
                             porovnaj_zoznam(a.vp_riadky_diely, b.vp_riadky_diely, "protocol D", true),
                             porovnaj_zoznam(a.vp_mapove_listy, b.vp_mapove_listy, "protocol M", true),
                             porovnaj_zoznam(a.kod_legenda_dp, b.kod_legenda_dp, "use-code legend"),
                             porovnaj_zoznam(a.kod_legenda_stavby, b.kod_legenda_stavby, "building legend"),
                             porovnaj_zoznam(a.stavba_rusene, b.stavba_rusene, "cancelled building"),
                             porovnaj_zoznam(a.stavba_najdene, b.stavba_najdene, "found building")})
        if (!r.isEmpty()) return r;
    if (a.ps_pocet_nacitanych != b.ps_pocet_nacitanych) return QStringLiteral("legal rows read");
    if (a.vykaz_parametre != b.vykaz_parametre) return QStringLiteral("options");
    if (a.strana_zac_c != b.strana_zac_c || a.strana_zac_e != b.strana_zac_e) return QStringLiteral("page starts");
    // Items 61 to 65 are kept from a long block but never written.
    for (size_t i = 1; i <= 60; ++i)
        if (a.gp_tabulka[i] != b.gp_tabulka[i]) return QStringLiteral("GP item %1").arg(i);
    if (a.zpmz_riadky != b.zpmz_riadky) return QStringLiteral("ZPMZ text");
    if (a.vp_cislo_gp != b.vp_cislo_gp || a.vp_datum != b.vp_datum || a.vp_mierka_kn != b.vp_mierka_kn ||
        a.vp_mierka_ps != b.vp_mierka_ps || a.vp_polozka != b.vp_polozka || a.vp_rok != b.vp_rok ||
        a.vp_priznak != b.vp_priznak || a.vp_vypocital != b.vp_vypocital || a.vp_cislo_zpmz != b.vp_cislo_zpmz)
        return QStringLiteral("protocol header");
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Kontext prvy;
    static fuzz::Kontext druhy;
    const QString vstup = prvy.zapis(QStringLiteral("vstup.ZQ"), data, size);
    const QString kopia = prvy.cesta(QStringLiteral("kopia.ZQ"));
    for (fuzz::Kontext* k : {&prvy, &druhy}) {
        k->ctx().vykaz = Statement();
        k->spravy.vymaz();
    }
    Priebeh p;
    if (otvor_vykaz(vstup, prvy.ctx(), p) != VysledokOtvorenia::Nacitany) return 0;
    if (!zapis_vykaz_do_suboru(prvy.ctx(), kopia))
        fuzz::Kontext::zastav(QStringLiteral("a statement that opened completely was not saved: ") +
                              prvy.spravy.texty().join(u' '));
    if (otvor_vykaz(kopia, druhy.ctx(), p) != VysledokOtvorenia::Nacitany)
        fuzz::Kontext::zastav(QStringLiteral("the saved copy did not open completely: ") +
                              druhy.spravy.texty().join(u' '));
    const QString r = rozdiel(prvy.ctx().vykaz, druhy.ctx().vykaz);
    if (!r.isEmpty()) fuzz::Kontext::zastav(QStringLiteral("the saved copy holds other tables: ") + r);
    return 0;
}
