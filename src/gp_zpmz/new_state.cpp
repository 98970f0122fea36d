/*
 * Composes the "Nový stav" text of a statement from its KN rows. sada_vlastnikov picks which owner
 * lines count for the statement type. zoskup_novy_stav groups rows whose joined owner text is
 * equal and collects their new parcels, and text_noveho_stavu writes one line per group,
 * optionally passing the parcels through skrateny_text. skrateny_text parses "trunk/sub" numbers,
 * sorts them and writes runs of sub-numbers in a short form.
 */
#include "gp_zpmz/new_state.h"

#include "platform/runtime.h"

#include <algorithm>
#include <limits>

namespace gp {

namespace {

const QString kDetto = QStringLiteral("detto");
const QString kDoterajsi = QStringLiteral("doterajší");

const std::array<QString, 11>& riadky_vlastnika(const KnRiadok& r, SadaVlastnikov sada) {
    return sada == SadaVlastnikov::kn ? r.vlast_kn : r.vlast_lvc;
}

// A whole number of decimal digits (blanks around allowed) that fits 32 bits.
std::optional<int32_t> cele_cislo(const QString& text) {
    const QString t = rt::Trim(text);
    if (t.isEmpty()) return std::nullopt;
    int64_t n = 0;
    for (const QChar z : t) {
        if (z < u'0' || z > u'9') return std::nullopt;
        // n is 64-bit and is checked after each digit, so "2147483648" is refused without
        // overflow; leading zeros are accepted.
        n = n * 10 + (z.unicode() - u'0');
        if (n > std::numeric_limits<int32_t>::max()) return std::nullopt;
    }
    return static_cast<int32_t>(n);
}

struct Cislo {
    int32_t kmen = 0;
    bool ma_podcislo = false;
    int32_t podcislo = 0;
    // Compares the trunk, then whether a sub-number exists, then the sub-number, so 5 sorts before
    // 5/1 and 5/1 before 6.
    auto operator<=>(const Cislo&) const = default;
};

QString zapis(const Cislo& c) {
    QString s = QString::number(c.kmen);
    if (c.ma_podcislo) s += u'/' + QString::number(c.podcislo);
    return s;
}

// Entry l continues the run of sub-numbers of entry l - 1.
bool pokracuje(const std::vector<Cislo>& c, size_t l) {
    return c[l].ma_podcislo && c[l - 1].ma_podcislo && c[l].kmen == c[l - 1].kmen &&
           static_cast<int64_t>(c[l].podcislo) == static_cast<int64_t>(c[l - 1].podcislo) + 1;
}

}  // namespace

std::optional<SadaVlastnikov> sada_vlastnikov(const Statement& v) {
    switch (v.vykaz_typ) {
        case 1:
        case 2:
        case 5:
            return SadaVlastnikov::kn;
        case 3:
            return v.vykaz_parametre[vykaz_par_vb_pod_domom] == 1 ? SadaVlastnikov::kn : SadaVlastnikov::pravna;
        case 4:
        case 6:
        case 7:
            return SadaVlastnikov::pravna;
        default:
            return std::nullopt;
    }
}

QString text_vlastnika(const KnRiadok& r, SadaVlastnikov sada) {
    const auto& riadky = riadky_vlastnika(r, sada);
    QString t = riadky[1];
    for (size_t k = 2; k <= 10; ++k) t += u' ' + riadky[k];
    return rt::Trim(t);
}

std::vector<SkupinaNovehoStavu> zoskup_novy_stav(const Statement& v, SadaVlastnikov sada) {
    std::vector<SkupinaNovehoStavu> skupiny;
    const int n = v.kn.pocet();
    if (n <= 0) return skupiny;
    // Indexed 1..n to match v.kn; element 0 stays unused.
    std::vector<QString> texty(static_cast<size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) texty[static_cast<size_t>(i)] = text_vlastnika(v.kn[i], sada);
    std::vector<bool> vzaty(static_cast<size_t>(n) + 1, false);

    for (int i = 1; i <= n; ++i) {
        const QString& prvy = riadky_vlastnika(v.kn[i], sada)[1];
        if (prvy == kDoterajsi || prvy == kDetto || prvy.isEmpty() || vzaty[static_cast<size_t>(i)]) continue;
        SkupinaNovehoStavu s;
        s.vlastnik = texty[static_cast<size_t>(i)];
        s.parcely << v.kn[i].kn_parcela_nov;
        bool pokracovanie = true;
        for (int j = i + 1; j <= n; ++j) {
            const QString& t = texty[static_cast<size_t>(j)];
            if (t == s.vlastnik) {
                s.parcely << v.kn[j].kn_parcela_nov;
                vzaty[static_cast<size_t>(j)] = true;
                pokracovanie = true;
            } else if (t == kDetto && pokracovanie) {
                s.parcely << v.kn[j].kn_parcela_nov;
            } else if (t.isEmpty()) {
            } else if (sada == SadaVlastnikov::pravna && t == kDoterajsi) {
            } else {
                // Any other owner ends the run; empty rows do not, and neither do "doterajší" rows
                // in the legal set.
                pokracovanie = false;
            }
        }
        skupiny.push_back(std::move(s));
    }
    return skupiny;
}

QString text_noveho_stavu(const std::vector<SkupinaNovehoStavu>& skupiny, bool skracovat) {
    QString text = QStringLiteral("Nový stav : ");
    for (const auto& s : skupiny) {
        QString parcely = s.parcely.join(QStringLiteral(", "));
        if (skracovat) parcely = skrateny_text(parcely, QStringLiteral(", "));
        text += QStringLiteral("\r\n   ") + parcely + QStringLiteral("  :  ") + s.vlastnik;
    }
    return text;
}

QString sprava_novy_stav_v_schranke() {
    return QStringLiteral(
        "Nový stav bol zostavený a uložený do schránky.\r\n"
        "Text vložte pomocou CTRL+V na zvolené miesto, \r\n"
        "alebo pravým tlačítkom myši vyvolajte miestnu \r\n"
        "ponuku a zvoľte 'Vložiť'.");
}

QStringList parcely_noveho_stavu(const std::vector<SkupinaNovehoStavu>& skupiny) {
    QStringList zoznam;
    for (const auto& s : skupiny) zoznam << s.parcely;
    // The order is by string and ignores case, so "10" sorts before "9"; the sort is stable, so
    // equal entries keep their group order.
    std::stable_sort(zoznam.begin(), zoznam.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return zoznam;
}

QString skrateny_text(const QString& text, const QString& oddelovac) {
    if (rt::Trim(text).isEmpty() || oddelovac.isEmpty()) return text;
    const QStringList casti = text.split(oddelovac);
    if (casti.size() < 2) return text;

    std::vector<Cislo> c;
    for (const QString& cast : casti) {
        if (rt::Trim(cast).isEmpty()) continue;
        Cislo x;
        const qsizetype lomka = cast.indexOf(u'/');
        const auto kmen = cele_cislo(lomka < 0 ? cast : cast.left(lomka));
        // A part that is not a number or number/number returns the whole text unchanged: "12, 5a"
        // stays as it is.
        if (!kmen) return text;
        x.kmen = *kmen;
        if (lomka >= 0) {
            const auto pod = cele_cislo(cast.mid(lomka + 1));
            if (!pod) return text;
            x.ma_podcislo = true;
            x.podcislo = *pod;
        }
        c.push_back(x);
    }
    if (c.empty()) return text;
    std::sort(c.begin(), c.end());
    // The numbers are sorted and deduplicated, so "7, 5/2, 5/1, 7" gives "5/1,2, 7".
    c.erase(std::unique(c.begin(), c.end()), c.end());

    QString v = zapis(c[0]);
    for (size_t l = 1; l < c.size(); ++l) {
        // A run needs the next entry's sub-number to go on as well; its trunk
        // is not looked at, so 5/1, 5/2, 6/3 is written 5/1-2, 6/3.
        const bool dalsi = l + 1 < c.size() && c[l + 1].ma_podcislo &&
                           static_cast<int64_t>(c[l + 1].podcislo) == static_cast<int64_t>(c[l].podcislo) + 1;
        // A dash needs at least three consecutive sub-numbers: 5/1, 5/2, 5/3 gives "5/1-3".
        if (pokracuje(c, l) && dalsi) {
            v += u'-';
            while (l + 1 < c.size() && pokracuje(c, l + 1)) ++l;
            v += QString::number(c[l].podcislo);
        } else if (c[l].ma_podcislo && c[l - 1].ma_podcislo && c[l].kmen == c[l - 1].kmen) {
            v += u',' + QString::number(c[l].podcislo);
        } else {
            // A new trunk, or a number without a sub-number, starts after ", ": 5, 5/1 gives "5,
            // 5/1".
            v += QStringLiteral(", ") + zapis(c[l]);
        }
    }
    return v;
}

}  // namespace gp
