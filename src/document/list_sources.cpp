/*
 * Builds the program's list files and its scrambled register from four tab-separated source
 * tables, refusing the whole set at the first fault. citaj_tabulku reads a table into rows of
 * trimmed fields. citaj_kody, riadky_kdp and riadky_registra check their table's columns and
 * values and turn the rows into lines. zoznamy_zo_zdrojov formats the code lines with the list
 * helpers and scrambles the register from a fixed-seed generator. Each fault is thrown as
 * ChybaZdroja and caught only in zoznamy_zo_zdrojov, which then returns the message and no files.
 */
#include "document/list_sources.h"

#include "document/code_lists.h"
#include "document/ku_register.h"
#include "document/scrambler.h"
#include "platform/cp1250.h"
#include "platform/sources.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <map>
#include <random>
#include <set>
#include <stdexcept>

namespace {

// A refused source: the message names the file and, where there is one, the line.
struct ChybaZdroja : std::runtime_error {
    // The message goes through toStdString here and back through fromStdString when it is caught,
    // so accented file names survive.
    explicit ChybaZdroja(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// Random numbers from the generator itself, without a distribution whose
// results the standard library leaves open: the same numbers on every
// platform, so the scrambled register is the same file wherever it is built.
class StalaNahoda : public RandomSource {
public:
    explicit StalaNahoda(uint64_t zrno) : RandomSource(zrno), gen_(zrno) {}
    // The top 53 bits of a 64-bit output, times 2^-53, give a value in [0, 1) that a double holds
    // exactly. An output of 2^63 gives 0.5.
    double rnd() override { return static_cast<double>(gen_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 gen_;
};
// A fixed seed makes every build produce the same scrambled lines.
constexpr uint64_t kZrnoRegistra = 20091201;

// One source table: its rows, each a map of column name to text.
struct Tabulka {
    QString meno;
    QStringList stlpce;
    std::vector<QStringList> riadky;  // riadky[i] is line i + 2 of the file

    // indexOf returns the first column of that name; a missing column refuses the table.
    int stlpec(const QString& nazov) const {
        const int i = static_cast<int>(stlpce.indexOf(nazov));
        if (i < 0) throw ChybaZdroja(meno + QStringLiteral(": no column ") + nazov);
        return i;
    }
    [[noreturn]] void chyba(size_t riadok, const QString& text) const {
        throw ChybaZdroja(meno + u':' + QString::number(riadok + 2) + QStringLiteral(": ") + text);
    }
};

Tabulka citaj_tabulku(const QString& zdroje, const QString& meno) {
    QFile f(QDir(zdroje).filePath(meno));
    if (!f.open(QIODevice::ReadOnly)) throw ChybaZdroja(f.fileName() + QStringLiteral(": cannot be read"));
    // Lines ending "\r\n" are accepted. Trailing empty lines are dropped, but an empty line inside
    // the table stays a one-field row and fails the column count.
    QStringList riadky = QString::fromUtf8(f.readAll()).split(u'\n');
    for (QString& r : riadky)
        if (r.endsWith(u'\r')) r.chop(1);
    while (!riadky.isEmpty() && riadky.back().isEmpty()) riadky.removeLast();
    if (riadky.isEmpty()) throw ChybaZdroja(meno + QStringLiteral(": empty"));
    // Header names are not trimmed, so a column name must match exactly as written, spaces
    // included.
    Tabulka t{meno, riadky.front().split(u'\t'), {}};
    for (qsizetype i = 1; i < riadky.size(); ++i) {
        QStringList polia = riadky[i].split(u'\t');
        // Counted before trimming, so a trailing tab adds an empty column and refuses the row.
        // t.riadky.size() is the index of the row being read.
        if (polia.size() != t.stlpce.size())
            t.chyba(t.riadky.size(), QStringLiteral("%1 columns, the header has %2").arg(polia.size()).arg(t.stlpce.size()));
        for (QString& p : polia) p = p.trimmed();
        t.riadky.push_back(std::move(polia));
    }
    return t;
}

// A text of the files: code page 1250 has every character of it.
void over_text(const Tabulka& t, size_t riadok, const QString& text) {
    // A round trip through the code page: a character it lacks does not come back as it was.
    if (cp1250::dekoduj(cp1250::koduj(text)) != text)
        t.chyba(riadok, QStringLiteral("\"%1\" holds a character code page 1250 lacks").arg(text));
}

// A code of a list: a whole number from 1, written without leading zeros.
int kod(const Tabulka& t, size_t riadok, const QString& text) {
    bool ok = false;
    const int k = text.toInt(&ok);
    // "007" reads as 7 but writes back as "7", so it is refused. "0" is refused by the lower
    // bound.
    if (!ok || k < 1 || QString::number(k) != text) t.chyba(riadok, QStringLiteral("code \"%1\"").arg(text));
    return k;
}

struct Kod {
    QString kod, plny, kratky;
};

// The codes of a land-use or building-type table, each once, with their full
// and short texts.
std::vector<Kod> citaj_kody(const Tabulka& t, const QString& stlpec_plny, int dlzka_kratkeho) {
    const int k = t.stlpec(QStringLiteral("code"));
    const int p = t.stlpec(stlpec_plny);
    const int s = t.stlpec(QStringLiteral("short_text"));
    std::vector<Kod> kody;
    std::set<int> videne;
    for (size_t i = 0; i < t.riadky.size(); ++i) {
        const QStringList& r = t.riadky[i];
        // A second insert of the same code fails, and the row is refused.
        if (!videne.insert(kod(t, i, r[k])).second) t.chyba(i, QStringLiteral("code %1 stands twice").arg(r[k]));
        if (r[p].isEmpty()) t.chyba(i, QStringLiteral("no full text"));
        // Length is counted in UTF-16 units of the trimmed text.
        if (r[s].isEmpty() || r[s].size() > dlzka_kratkeho)
            t.chyba(i, QStringLiteral("the short text must have 1 to %1 characters").arg(dlzka_kratkeho));
        over_text(t, i, r[p]);
        over_text(t, i, r[s]);
        // The code is kept as its text, which kod has just proved to be the plain form of the
        // number.
        kody.push_back({r[k], r[p], r[s]});
    }
    return kody;
}

// The conversion table's default lines, each KN code one of the source's
// land types, which are the program's ten.
QStringList riadky_kdp(const Tabulka& t) {
    const int k = t.stlpec(QStringLiteral("code"));
    std::set<int> druhy;
    for (size_t i = 0; i < t.riadky.size(); ++i) {
        // A code that repeats in the source counts once, since the set drops repeats. The size
        // test that follows then requires every land type of the program.
        const int d = kod(t, i, t.riadky[i][k]);
        if (!je_kod_druhu_pozemku(d)) t.chyba(i, QStringLiteral("%1 is no KN land type of the program").arg(d));
        druhy.insert(d);
    }
    if (druhy.size() != kDruhyPozemkov.size())
        throw ChybaZdroja(t.meno + QStringLiteral(": %1 land types, the program has %2").arg(druhy.size()).arg(kDruhyPozemkov.size()));
    // The lines written come from predvolene_riadky_kdp, not from the table; the table only checks
    // that each line's KN code, read from the text after its first "|", is among its land types.
    const QStringList riadky = predvolene_riadky_kdp();
    for (const QString& r : riadky)
        if (!druhy.count(r.section(u'|', 1).toInt()))
            throw ChybaZdroja(QStringLiteral("KDP.zqv: the KN code of \"%1\" is no land type of ").arg(r) + t.meno);
    return riadky;
}

// The register's plain lines in the order of column `record`, region by region.
QStringList riadky_registra(const Tabulka& t) {
    const int zaznam = t.stlpec(QStringLiteral("record"));
    const int cislo = t.stlpec(QStringLiteral("ku_code"));
    const int nazov = t.stlpec(QStringLiteral("ku_name"));
    const int obec = t.stlpec(QStringLiteral("obec_name"));
    const int okres = t.stlpec(QStringLiteral("okres_code"));
    const int okres_nazov = t.stlpec(QStringLiteral("okres_name"));
    const int kraj = t.stlpec(QStringLiteral("kraj_code"));
    // Checked before the rows are ordered, against the capacity the register loader accepts.
    if (t.riadky.size() > static_cast<size_t>(kKapacitaRegistraKu))
        throw ChybaZdroja(t.meno + QStringLiteral(": more than %1 territories").arg(kKapacitaRegistraKu));
    std::map<int, size_t> poradie;
    for (size_t i = 0; i < t.riadky.size(); ++i) {
        const int n = kod(t, i, t.riadky[i][zaznam]);
        // With kod requiring at least 1, record numbers must be exactly 1 to the row count, each
        // once. The map then yields them in ascending order, so output line k is record k.
        if (n > static_cast<int>(t.riadky.size()) || !poradie.emplace(n, i).second)
            t.chyba(i, QStringLiteral("record %1 is not one of 1 to the number of territories, once each").arg(n));
    }
    QStringList riadky;
    // Regions may only stay the same or rise. Regions 1, 1, 2, 5 pass; 2 followed by 1 is refused.
    int predosly_kraj = 1;
    for (const auto& [n, i] : poradie) {
        const QStringList& r = t.riadky[i];
        static const QRegularExpression kCislo(QStringLiteral("^[0-9]{6}$"));
        // Three digits whose first is 1 to 8, such as "512" for region 5.
        static const QRegularExpression kOkres(QStringLiteral("^[1-8][0-9]{2}$"));
        if (!kCislo.match(r[cislo]).hasMatch()) t.chyba(i, QStringLiteral("territory number \"%1\"").arg(r[cislo]));
        if (!kOkres.match(r[okres]).hasMatch()) t.chyba(i, QStringLiteral("district code \"%1\"").arg(r[okres]));
        const int k = r[okres].left(1).toInt();
        if (r[kraj] != QString::number(k)) t.chyba(i, QStringLiteral("the region is not the district code's first digit"));
        if (k < predosly_kraj) t.chyba(i, QStringLiteral("record %1 of region %2 stands after region %3").arg(n).arg(k).arg(predosly_kraj));
        predosly_kraj = k;
        // The eight fields in the register's layout; fields 2, 6 and 7 stay empty.
        const QStringList polia{r[cislo], r[nazov], QString(), r[obec], r[okres], r[okres_nazov], QString(), QString()};
        for (const QString& p : polia) {
            // A "*" would split the field in two when the register is read back, since the loader
            // separates fields on it.
            if (p.contains(u'*')) t.chyba(i, QStringLiteral("\"%1\" holds \"*\"").arg(p));
            over_text(t, i, p);
        }
        if (r[nazov].isEmpty()) t.chyba(i, QStringLiteral("territory without a name"));
        riadky << polia.join(u'*');
    }
    return riadky;
}

}  // namespace

ZoznamyZoZdrojov zoznamy_zo_zdrojov(const QString& zdroje) {
    ZoznamyZoZdrojov z;
    try {
        // Tables are read in this order, so when several are faulty the first one is the one
        // reported.
        const QStringList kdp = riadky_kdp(citaj_tabulku(zdroje, kZdrojDruhyPozemkov));
        const std::vector<Kod> vyuzitie =
            citaj_kody(citaj_tabulku(zdroje, kZdrojVyuzitie), QStringLiteral("full_text"), kDlzkaTextuVyuzitia);
        const std::vector<Kod> stavby =
            citaj_kody(citaj_tabulku(zdroje, kZdrojStavby), QStringLiteral("name"), kDlzkaTextuStavby);
        const QStringList register_ku = riadky_registra(citaj_tabulku(zdroje, kZdrojRegister));

        QStringList kody_dp, kody_stavby, plne_dp, plne_stavby, podkultury, setup;
        const int sirka_dp = kratky_zoznam(KratkyZoznam::Vyuzitie, true).sirka;
        const int sirka_stavby = kratky_zoznam(KratkyZoznam::Stavby, true).sirka;
        for (const Kod& k : vyuzitie) {
            kody_dp << riadok_kodu(k.kod, sirka_dp, k.kratky);
            plne_dp << riadok_plneho_kodu(k.kod, kStlpceKodyIskn1, k.plny, true);
            // The subculture list takes the short text in the full-text layout of the land-use
            // codes.
            podkultury << riadok_plneho_kodu(k.kod, kStlpceKodyIskn1, k.kratky, true);
        }
        for (const Kod& k : stavby) {
            kody_stavby << riadok_kodu(k.kod, sirka_stavby, k.kratky);
            plne_stavby << riadok_plneho_kodu(k.kod, kStlpceKodyIskn4, k.plny);
        }
        // One generator, seeded once, serves every register line in record order.
        StalaNahoda nahoda(kZrnoRegistra);
        for (const QString& r : register_ku) setup << zasifruj_riadok(r, nahoda);

        // z.subory is filled only here, after every table passed, so a refusal leaves it empty.
        z.subory = {{kSuborKdp, kdp},
                    {kSuborKodyDp, kody_dp},
                    {kSuborKodyStavby, kody_stavby},
                    {kSuborKodyIskn1, plne_dp},
                    {kSuborKodyIskn4, plne_stavby},
                    {kSuborPodkultur, podkultury},
                    {kSuborRegistraKu, setup}};
    } catch (const ChybaZdroja& e) {
        z.chyba = QString::fromStdString(e.what());
    }
    return z;
}
