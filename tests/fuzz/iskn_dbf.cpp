// A dBase/FoxPro table of the ISKN export read from arbitrary bytes: ordered by
// a numeric key, by a character key and in the table's order, with a small
// memo file for its memo fields. Any outcome but a run-time error of the
// reader (321, 3166) is a fault. The table is then taken, as the load takes
// it, for each of the eight tables of a territory whose fields it holds, and
// every view of the viewer is opened on what was taken: a view that fails
// on a table the load accepted is a fault too.

#include "iskn/dbf_tabulka.h"
#include "iskn/hladanie_mien.h"
#include "iskn/iskn_pohlad.h"
#include "iskn/nacitanie_dbf.h"
#include "iskn/stavby_pohlad.h"
#include "iskn/stranky_registra.h"
#include "platform/grid.h"
#include "platform/runtime.h"

#include "fuzz_support.h"

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>

namespace {

// A memo file of 64-byte blocks holding one two-line memo at block 8.
QByteArray memo_subor() {
    QByteArray b(512, '\0');
    b[7] = 64;
    const QByteArray text("prv\xFD riadok\r\ndruh\xFD riadok");
    QByteArray blok(8, '\0');
    blok[3] = 1;
    blok[7] = static_cast<char>(text.size());
    b += blok + text;
    b.append(64 - (b.size() % 64), '\0');
    return b;
}

constexpr IsknDbf kVsetky[] = {IsknDbf::Pa, IsknDbf::Ep, IsknDbf::Cs, IsknDbf::Bp,
                               IsknDbf::Vl, IsknDbf::Uz, IsknDbf::Pk, IsknDbf::Pv};

// Sheet numbers worth opening: those the table's first and last records
// hold, and 1.
std::set<int32_t> cisla_listov(const IsknTabulka& t) {
    std::set<int32_t> c = {1};
    for (int r : {1, t.Rows() - 1}) {
        if (r < 1 || r >= t.Rows()) continue;
        for (int s = 0; s < std::min(t.Cols(), 17); ++s) {
            const double v = rt::Val(t.TextMatrix(r, s));
            if (std::isfinite(v) && v >= 1 && v < 2147483647.0) c.insert(static_cast<int32_t>(v));
        }
    }
    while (c.size() > 6) c.erase(std::prev(c.end()));
    return c;
}

// Every view of the viewer over the tables taken.
void otvor_pohlady(fuzz::Kontext& k, IsknData& data, const IsknTabulka& vzor) {
    IsknPohlad p(k.ctx(), data);
    p.nastav();
    for (const char* rezim : {"C", "E"}) {
        p.aktivna_tabulka = 1;
        p.zaciatok_strany_c = 1;
        p.zaciatok_strany_e = 1;
        if (*rezim == 'C') p.obnova_tabulky();
        else p.obnova_tabulky_E();
    }
    if (je_nacitana(data, IsknDbf::Pa)) {
        data.HFG1.zorad_ciselne(0);
        (void)vyhladaj_parcelu(data.HFG1, 10000);
        (void)vyhladaj_supisne(data.HFG1, 1, 0);
    }
    for (const int32_t cislo : cisla_listov(vzor)) {
        p.vybrany_lv = cislo;
        p.aktivna_tabulka = 3;
        p.List_vlastnictva();
        p.vybrany_el = cislo;
        p.aktivna_tabulka = 2;
        p.evidencny_list();
    }
    p.vybrany_el = 0;
    p.evidencny_list();
    if (je_nacitana(data, IsknDbf::Cs)) {
        for (int stlpec : {3, 1, 4}) {
            data.HFG5.zorad_ciselne(stlpec);
            p.obnova_tabulky_SNP();
            (void)vyhladaj_udaj_SNP(data.HFG5, stlpec, 1);
        }
    }
    if (je_nacitana(data, IsknDbf::Vl)) {
        zorad_podla_mena(data.HFG4, 11);
        (void)hladaj_mena(data.HFG4, 11, QStringLiteral("a"), true, DruhZoznamu::Vlastnici);
    }
    if (je_nacitana(data, IsknDbf::Uz)) {
        zorad_podla_mena(data.HFG3, 9);
        (void)hladaj_mena(data.HFG3, 9, QStringLiteral("a"), false, DruhZoznamu::Pouzivatelia);
    }
    if (je_nacitana(data, IsknDbf::Pk)) {
        Grid g;
        data.HFG6.zorad_ciselne(0);
        napln_povodne_ku(data.HFG6, g);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QByteArray fpt = memo_subor();
    const QByteArray dbf = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const char* kluc : {"CPA", "MENO", ""}) {
        try {
            const IsknTabulka t = citaj_dbf(dbf, &fpt, QString::fromLatin1(kluc));
            // Every cell can be read.
            for (int r = 0; r < t.Rows(); ++r)
                for (int c = 0; c < t.Cols(); ++c) (void)t.TextMatrix(r, c);
        } catch (const rt::RuntimeError&) {
        }
    }

    // The table as each table of the territory, where the load takes it.
    IsknData uzemie;
    IsknTabulka vzor;
    bool prevzata = false;
    for (const IsknDbf id : kVsetky) {
        const PopisDbf& popis = popis_dbf(id);
        try {
            IsknTabulka t = citaj_dbf(dbf, &fpt, QString::fromLatin1(popis.kluc));
            if (!chybajuce_polia(id, t.Cols()).empty()) continue;
            vzor = t;
            uzemie.tabulka(popis.hfg) = std::move(t);
            uzemie.*popis.nacitane = true;
            if (id == IsknDbf::Ep) uzemie.zdroj_ep = IsknZdroj::Dbf;
            if (id == IsknDbf::Pk) uzemie.skopiruj_povodne_ku();
            prevzata = true;
        } catch (const rt::RuntimeError&) {
        }
    }
    if (!prevzata) return 0;
    uzemie.zdroj_ep = IsknZdroj::Dbf;
    fuzz::Kontext k;
    try {
        otvor_pohlady(k, uzemie, vzor);
    } catch (const rt::RuntimeError& e) {
        fuzz::Kontext::zastav(QStringLiteral("a view failed with error %1 on a table the load took").arg(e.cislo()));
    }
    return 0;
}
