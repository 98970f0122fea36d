// The Kokeš conversion table KokesDP.zqv: an input is read as the table by
// the Kokeš window's load. A pair added is written with the others and the
// file reads back as the same pairs;
// a Kokeš statement whose parcels carry the table's first Kokeš land types
// converts without a missing land type, and the converted statement saves and
// opens again whole.

#include "fuzz_support.h"

#include "import/kokes.h"
#include "platform/cp1250.h"

#include <algorithm>

namespace {

std::vector<ParKokes> zoradene(std::vector<ParKokes> t) {
    std::sort(t.begin(), t.end(), [](const ParKokes& a, const ParKokes& b) {
        return a.kokes != b.kokes ? a.kokes < b.kokes : a.program < b.program;
    });
    return t;
}

// A Kokeš statement of one parcel a land type: the former and the new land
// type of row i are the i-th Kokeš land type given.
QByteArray vykaz_kokes(const QStringList& druhy) {
    QStringList r{QStringLiteral("x;K;Stav podľa registra C KN")};
    for (int i = 0; i < druhy.size(); ++i)
        r << QStringLiteral(";D;;5;;;%1;1;200;%2;;;;;;%1;1;200;%2;Novák Ján").arg(10 + i).arg(druhy[i]);
    r << QStringLiteral("x;S;Spolu:");
    QByteArray b;
    for (const QString& s : r) b += cp1250::koduj(s) + "\r\n";
    return b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Kontext k;
    static fuzz::Kontext druhy;
    AppContext& ctx = k.ctx();
    fuzz::nanovo({&k, &druhy});
    k.zapis(kSuborKokesDp, data, size);

    ImportKokes imp(ctx);
    imp.nacitaj();
    const std::vector<ParKokes> tabulka = imp.tabulka();

    // The land types a Kokeš line can carry: one cell, not empty, without the
    // "|" that the reader keeps as "¦".
    QStringList kokes;
    for (const ParKokes& p : tabulka) {
        if (kokes.size() >= 8) break;
        const QString t = p.kokes;
        if (t.isEmpty() || t.contains(u';') || t.contains(u'|') || t.contains(u'\r') || t.contains(u'\n') || kokes.contains(t)) continue;
        if (cp1250::koduj(t) != cp1250::koduj(cp1250::dekoduj(cp1250::koduj(t)))) continue;
        kokes << t;
    }
    if (!kokes.isEmpty()) {
        const QByteArray plan = vykaz_kokes(kokes);
        const QString cesta = k.zapis(QStringLiteral("plan.txt"), reinterpret_cast<const uint8_t*>(plan.constData()),
                                      static_cast<size_t>(plan.size()));
        if (!imp.citaj_subor(cesta)) fuzz::Kontext::zastav(QStringLiteral("the Kokeš statement was not read"));
        ctx.vykaz.vykaz_typ = 3;
        k.spravy.vymaz();
        imp.konverzia(imp.definicia);
        if (!imp.chybajuci_dp().isEmpty() || imp.konverzia_prerusena())
            fuzz::Kontext::zastav(QStringLiteral("a land type of the table was reported missing: ") +
                                  imp.chybajuci_dp());
        if (!k.spravy.texty().contains(QStringLiteral("Konverzia údajov prebehla bez závad")))
            fuzz::Kontext::zastav(QStringLiteral("the conversion did not end: ") + k.spravy.texty().join(u' '));
        fuzz::uloz_a_otvor(k, druhy);
    }

    // A pair added is written with the others; the file reads back the same.
    if (!imp.pridaj_par(QStringLiteral("nový druh"), QStringLiteral("orná pôda")))
        fuzz::Kontext::zastav(QStringLiteral("a pair was not added"));
    ImportKokes znova(ctx);
    znova.nacitaj();
    if (zoradene(znova.tabulka()) != zoradene(imp.tabulka()))
        fuzz::Kontext::zastav(QStringLiteral("the table written back reads otherwise"));
    return 0;
}
