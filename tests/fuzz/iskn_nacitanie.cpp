// The ISKN load from a folder: a folder of DBF tables (and the memo file of
// the legal relations) written from arbitrary text and loaded as the viewer
// loads a territory. The first byte picks the code page of the tables, the
// letter case of the file names and whether the memo file is there; then a
// line "@pa", "@ep", "@cs", "@bp", "@vl", "@uz", "@pk" or "@pv" puts that
// table into the folder and each further line is one of its records, its
// values split by tabs ("*" in front marks it deleted). The bytes of the
// tables themselves are the iskn_dbf harness's concern; here the folder and
// the values are. A crash, a sanitizer report, a state that disagrees with
// the folder, a table with another count of records than those not deleted, territories of origin
// not taken from Pk, or a second load that gives other tables are findings.

#include "fuzz_support.h"

#include "iskn/iskn_data.h"
#include "iskn/nacitanie_dbf.h"
#include "support/iskn_tabulky.h"

#include <QDir>
#include <algorithm>
#include <array>
#include <optional>

namespace {

using iskn_test::DbfPole;
using iskn_test::DbfZaznam;

const QString kKu = QStringLiteral("801234");
const char* const kPredpony[kPocetIsknDbf] = {"Pa", "Ep", "Cs", "Bp", "Vl", "Uz", "Pk", "Pv"};
const char* const kKluce[kPocetIsknDbf] = {"CPA", "CPA", "CPA", "CLV", "VLA", "UZI", "NPK", "CLV"};
constexpr int kHfg[kPocetIsknDbf] = {1, 2, 5, 8, 4, 3, 6, 7};
bool IsknData::* const kPriznaky[kPocetIsknDbf] = {
    &IsknData::nacitane_pa, &IsknData::nacitane_ep, &IsknData::nacitane_cs, &IsknData::nacitane_bp,
    &IsknData::nacitane_vl, &IsknData::nacitane_uz, &IsknData::nacitane_pk, &IsknData::nacitane_pv};

// The tables' fields: as many as the viewer reads, the key where the ISKN
// tables have it, the memo of the relations at its place; the others numbers,
// texts, dates and logical values in turn.
constexpr int kPoli[kPocetIsknDbf] = {16, 17, 11, 13, 12, 10, 3, 8};
constexpr int kStlpecKluca[kPocetIsknDbf] = {0, 0, 3, 1, 0, 0, 0, 1};
constexpr int kStlpecMema = 7;

std::vector<DbfPole> polia(int t) {
    if (t == 6) return {{"NPK", 'N', 3}, {"KU", 'N', 6}, {"NAZOV", 'C', 30}};
    std::vector<DbfPole> p;
    for (int i = 0; i < kPoli[t]; ++i) {
        const QByteArray meno = "POLE" + QByteArray::number(i);
        if (i == kStlpecKluca[t]) p.push_back({kKluce[t], 'N', 12});
        else if (t == 7 && i == kStlpecMema) p.push_back({"TEXT", 'M', 10});
        else if (i % 4 == 1) p.push_back({meno, 'N', 10, 2});
        else if (i % 4 == 2) p.push_back({meno, 'C', 30});
        else if (i % 4 == 3) p.push_back({meno, 'D', 8});
        else p.push_back({meno, 'L', 1});
    }
    return p;
}

struct Priecinok {
    std::array<std::optional<std::vector<DbfZaznam>>, kPocetIsknDbf> tabulky;
};

Priecinok rozober(const QByteArray& text) {
    Priecinok p;
    int aktualna = -1;
    for (QByteArray riadok : text.split('\n')) {
        if (riadok.size() == 3 && riadok[0] == '@') {
            aktualna = -1;
            for (int t = 0; t < kPocetIsknDbf; ++t)
                if (riadok.mid(1).compare(QByteArray(kPredpony[t]), Qt::CaseInsensitive) == 0) aktualna = t;
            if (aktualna >= 0 && !p.tabulky[static_cast<size_t>(aktualna)])
                p.tabulky[static_cast<size_t>(aktualna)].emplace();
            continue;
        }
        if (aktualna < 0) continue;
        auto& zaznamy = *p.tabulky[static_cast<size_t>(aktualna)];
        if (zaznamy.size() >= 200) continue;
        DbfZaznam z;
        if (riadok.startsWith('*')) {
            z.zmazany = true;
            riadok.remove(0, 1);
        }
        const QList<QByteArray> hodnoty = riadok.split('\t');
        const std::vector<DbfPole> f = polia(aktualna);
        for (size_t i = 0; i < f.size() && i < static_cast<size_t>(hodnoty.size()); ++i) z.hodnoty.push_back(hodnoty[static_cast<qsizetype>(i)]);
        if (aktualna == 7) z.hodnoty.resize(f.size());
        zaznamy.push_back(std::move(z));
    }
    return p;
}

void zapis(const QString& cesta, int volby, const Priecinok& p) {
    QDir(cesta).removeRecursively();
    QDir().mkpath(cesta);
    const int znacka = (volby & 1) ? iskn_test::kZnackaCp852 : iskn_test::kZnackaCp1250;
    auto meno = [&](int t, const char* pripona) {
        const QString m = QLatin1String(kPredpony[t]) + kKu + QLatin1String(pripona);
        return QDir(cesta).filePath((volby & 2) ? m.toUpper() : m);
    };
    for (int t = 0; t < kPocetIsknDbf; ++t) {
        if (!p.tabulky[static_cast<size_t>(t)]) continue;
        std::vector<DbfZaznam> zaznamy = *p.tabulky[static_cast<size_t>(t)];
        if (t == 7) {
            iskn_test::FptZapisovac fpt;
            // The memo's text goes to the memo file, its block to the field.
            for (DbfZaznam& z : zaznamy)
                z.hodnoty[kStlpecMema] = iskn_test::FptZapisovac::pole(fpt.pridaj(z.hodnoty[kStlpecMema]));
            if (!(volby & 4)) fpt.zapis(meno(t, ".fpt"));
        }
        iskn_test::zapis_dbf(meno(t, ".dbf"), polia(t), zaznamy, znacka);
    }
}

bool rovnake(const IsknTabulka& a, const IsknTabulka& b) {
    if (a.Rows() != b.Rows() || a.Cols() != b.Cols()) return false;
    for (int r = 0; r < a.Rows(); ++r)
        for (int c = 0; c < a.Cols(); ++c)
            if (a.TextMatrix(r, c) != b.TextMatrix(r, c)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Kontext k;
    if (size == 0) return 0;
    const int volby = data[0];
    const Priecinok p = rozober(QByteArray(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1)));
    const QString cesta = k.cesta(QStringLiteral("iskn"));
    zapis(cesta, volby, p);

    IsknData d;
    k.spravy.vymaz();
    const VysledokNacitania v = Nacitaj_dbf(cesta, kKu, d, k.spravy);
    if (d.nacitava_sa) fuzz::Kontext::zastav(QStringLiteral("the load stayed marked as running"));
    bool skoncene = false;
    for (int t = 0; t < kPocetIsknDbf; ++t) {
        const VysledokTabulky& r = v.tabulky[static_cast<size_t>(t)];
        const auto& zapisane = p.tabulky[static_cast<size_t>(t)];
        const QString co = QLatin1String(kPredpony[t]) + u' ';
        if (skoncene) {
            if (r.stav != StavTabulky::Nedosiahnuta) fuzz::Kontext::zastav(co + QStringLiteral("reached after a failure"));
            continue;
        }
        if (!zapisane) {
            if (r.stav != StavTabulky::Chyba || d.*kPriznaky[t])
                fuzz::Kontext::zastav(co + QStringLiteral("missing, not reported so"));
            continue;
        }
        if (r.stav == StavTabulky::Zlyhala) {
            // Only the relations' memo file may be missing.
            if (t != 7 || !(volby & 4) || d.*kPriznaky[t])
                fuzz::Kontext::zastav(co + QStringLiteral("failed: ") + k.spravy.texty().join(u' '));
            skoncene = true;
            continue;
        }
        if (r.stav != StavTabulky::Nacitana || !(d.*kPriznaky[t]))
            fuzz::Kontext::zastav(co + QStringLiteral("written, not read"));
        const IsknTabulka& h = d.tabulka(kHfg[t]);
        const auto platne = std::count_if(zapisane->begin(), zapisane->end(), [](const DbfZaznam& z) { return !z.zmazany; });
        if (h.Rows() - 1 != platne || r.pocet != QString::number(platne))
            fuzz::Kontext::zastav(co + QStringLiteral("read with another count of records"));
        if (h.Cols() != static_cast<int>(polia(t).size())) fuzz::Kontext::zastav(co + QStringLiteral("columns"));
    }
    if (v.zaverecne_kroky == skoncene) fuzz::Kontext::zastav(QStringLiteral("final steps"));
    if (d.nacitane_pk && (d.povodne_ku_pocet != d.HFG6.Rows() || d.povodne_ku_poradie.size() != d.HFG6.Rows()))
        fuzz::Kontext::zastav(QStringLiteral("territories of origin not taken from Pk"));

    // The same folder loaded again over what was read gives the same tables.
    IsknData druhe = d;
    Nacitaj_dbf(cesta, kKu, druhe, k.spravy);
    for (int i = 1; i <= 8; ++i)
        if (!rovnake(d.tabulka(i), druhe.tabulka(i))) fuzz::Kontext::zastav(QStringLiteral("a second load differs"));
    return 0;
}
