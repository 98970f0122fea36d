/*
 * Sorts name tables by a diacritic-free upper-case key, searches them by a typed start, and steps
 * the numeric sheet fields. zorad_podla_mena must have sorted the table before hladaj_mena runs.
 * The search samples every 50th row by key to find where to start, then scans forward. It matches
 * each name against the typed start, ignoring case and, when asked, diacritics, and it stops once
 * the keys pass the range that begins with the sought key.
 */
#include "iskn/hladanie_mien.h"

#include "document/routines.h"
#include "platform/runtime.h"

#include <algorithm>

namespace {

int64_t cele(double h) {
    const double r = rt::zaokruhli_parne(h);
    // A NaN (r != r) gives 0, and the clamp to ±9e18 keeps the cast to int64_t in range.
    if (r != r) return 0;
    return static_cast<int64_t>(std::clamp(r, -9.0e18, 9.0e18));
}

// The first `n` characters of a name as the match test compares them.
QString hlava(const QString& meno, qsizetype n, bool bez_diakritiky, DruhZoznamu druh) {
    QString h = meno.left(n);
    h = druh == DruhZoznamu::Vlastnici ? h.toLower() : h.toUpper();
    if (bez_diakritiky) odstran_diakritiku(h);
    return h;
}

}  // namespace

QString kluc_mena(const QString& meno) {
    QString k = meno;
    for (QChar& z : k) z = z.toLower();
    odstran_diakritiku(k);
    for (QChar& z : k) z = z.toUpper();
    return k;
}

void zorad_podla_mena(IsknTabulka& t, int stlpec) {
    // Fewer than three rows means at most one record after the field-name row 0, so there is
    // nothing to sort.
    if (t.Rows() < 3) return;
    struct Riadok {
        QString kluc, meno;
        int r;
    };
    std::vector<Riadok> riadky;
    riadky.reserve(static_cast<size_t>(t.Rows() - 1));
    for (int r = 1; r < t.Rows(); ++r) {
        const QString meno = t.TextMatrix(r, stlpec);
        riadky.push_back({kluc_mena(meno), meno, r});
    }
    std::stable_sort(riadky.begin(), riadky.end(), [](const Riadok& a, const Riadok& b) {
        if (const int c = QString::compare(a.kluc, b.kluc); c != 0) return c < 0;
        // Equal keys are ordered by the name itself, so "Šťastný" and "Stastny" always come out in
        // the same order.
        return QString::compare(a.meno, b.meno) < 0;
    });
    std::vector<int> poradie;
    poradie.reserve(riadky.size());
    for (const Riadok& r : riadky) poradie.push_back(r.r);
    t.usporiadaj(poradie);
}

std::vector<int> hladaj_mena(const IsknTabulka& t, int stlpec, const QString& zaciatok, bool bez_diakritiky,
                             DruhZoznamu druh) {
    std::vector<int> najdene;
    if (zaciatok.isEmpty() || t.Rows() < 2) return najdene;
    QString hladany = druh == DruhZoznamu::Vlastnici ? zaciatok.toLower() : zaciatok.toUpper();
    if (bez_diakritiky) odstran_diakritiku(hladany);
    const QString kluc = kluc_mena(zaciatok);
    const int posledny = t.Rows() - 1;
    // Every 50th row, until the first whose key is not below the one sought.
    int od = 1;
    for (int r = 1; r <= posledny; r += 50) {
        od = r;
        if (QString::compare(kluc_mena(t.TextMatrix(r, stlpec)), kluc) >= 0) {
            // Backs off one sampling step from the first sample at or above the key, so the scan
            // starts no later than the first row with that key: if sample row 101 is the first to
            // reach it, the scan starts at 51. If no sample reaches it, od stays at the last
            // sample.
            od = std::max(1, r - 50);
            break;
        }
    }
    for (int r = od; r <= posledny; ++r) {
        const QString meno = t.TextMatrix(r, stlpec);
        if (hlava(meno, hladany.size(), bez_diakritiky, druh) == hladany) najdene.push_back(r);
        const QString k = kluc_mena(meno);
        // Stops only after a key that both sorts above the sought key and does not begin with it.
        // Keys that begin with it sort right after it, so every candidate row is visited.
        if (QString::compare(k, kluc) > 0 && !k.startsWith(kluc)) break;
    }
    return najdene;
}

int64_t cislo_v_poli(const QString& text) { return cele(rt::Val(text)); }

QString krok_lv(const QString& text, bool hore) {
    const QString novy = rt::CStr(rt::Val(text) + (hore ? 1.0 : -1.0));
    // Only a downward step is floored; a step up from any value is returned as CStr gives it.
    if (!hore && rt::Val(novy) < 1) return QStringLiteral("1");
    return novy;
}

int64_t krok_el(const QString& text, bool hore) {
    const int64_t n = cele(rt::Val(text) + (hore ? 1.0 : -1.0));
    // As in krok_lv, only the downward step is clamped to 1.
    return hore ? n : std::max<int64_t>(n, 1);
}
