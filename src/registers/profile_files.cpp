/*
 * Reads and writes the profile tables and the name lists, always as whole lists of lines through
 * subory. A profile table keeps the selected number in element 0 and profiles 1 to 9 in elements 1
 * to 9. Readers keep at most a given number of lines. Writers always emit exactly ten lines,
 * whatever the table holds. Profile lines are split on "|", and the field helpers return an empty
 * string for anything out of range. The verifier name list is derived from the verifier profile
 * lines.
 */
#include "registers/profile_files.h"

#include "platform/files.h"
#include "platform/runtime.h"

#include <QFileInfo>

namespace profily {

QStringList sablona_profilov() {
    QStringList r{QStringLiteral("1")};
    // Each profile line is its number followed by twenty "|", so it has 21 fields (0 to 20), all
    // empty except field 0; for example, "3" and then twenty bars.
    for (int i = 1; i <= 9; ++i) r << QString::number(i) + QString(20, u'|');
    return r;
}

bool zaloz_profily(const QString& cesta) {
    // An existing file is never touched, even when it is empty.
    if (QFileInfo::exists(cesta)) return false;
    subory::zapis_riadky(cesta, sablona_profilov());
    return true;
}

void citaj_tabulku(const QString& cesta, int najviac, QStringList& tabulka) {
    const QStringList riadky = subory::citaj_riadky(cesta);
    // The table is assigned before the throw, so a caller that catches error 9 still holds the
    // first `najviac` lines.
    tabulka = riadky.mid(0, najviac);
    if (riadky.size() > najviac) throw rt::RuntimeError(rt::kChybaIndex);
}

ProfilyAutorov citaj_profily(const QString& cesta) {
    QStringList tabulka;
    citaj_tabulku(cesta, kRiadkovAutorov, tabulka);
    ProfilyAutorov p;
    // An empty file leaves both `vybrany` and `profily` empty.
    if (!tabulka.isEmpty()) p.vybrany = tabulka[0];
    p.profily = tabulka.mid(1);
    return p;
}

int vybrane_cislo(const QStringList& tabulka) {
    const double n = rt::Val(prvok(tabulka, 0));
    // For example, "3.7" gives 3, "9.5" gives 9, and "0", "10" or a non-number give 1.
    return n >= 1 && n < 10 ? static_cast<int>(n) : 1;
}

void zapis_tabulku(const QString& cesta, int vybrany, const QStringList& tabulka) {
    QStringList r{QString::number(vybrany)};
    for (int k = 1; k <= 9; ++k) r << prvok(tabulka, k);
    subory::zapis_riadky(cesta, r);
}

void zapis_profily(const QString& cesta, int vybrany, const QStringList& profily) {
    zapis_tabulku(cesta, vybrany, QStringList{QString()} + profily);
}

QString prvok(const QStringList& tabulka, int k) { return k >= 0 && k < tabulka.size() ? tabulka[k] : QString(); }

QStringList polia_profilu(const QString& riadok, int potrebne) {
    QStringList polia = riadok.split(u'|');
    // split keeps empty parts, so "1||" has three fields.
    if (polia.size() < potrebne) throw rt::RuntimeError(rt::kChybaIndex);
    return polia;
}

QString profil(const ProfilyAutorov& p, int n) {
    return n >= 1 && n <= p.profily.size() ? p.profily[n - 1] : QString();
}

QString pole_profilu(const QString& riadok, int i) {
    const QStringList polia = riadok.split(u'|');
    return i >= 0 && i < polia.size() ? polia[i] : QString();
}

QString meno_autora(const QString& riadok) { return pole_profilu(riadok, 1); }
QString logo_autora(const QString& riadok) { return rt::Trim(pole_profilu(riadok, 9)); }

namespace {

template <std::size_t N>
QString riadok_profilu(int n, const std::array<QString, N>& polia) {
    QString r = QString::number(n);
    for (const QString& p : polia) r += u'|' + p;
    // The separators pad the line to 15 fields (0 to 14). An author line (N = 10) ends with four
    // extra "|", a verifier line (N = 6) with eight.
    return r + QString(static_cast<qsizetype>(14 - N), u'|');
}

}  // namespace

QString riadok_autora(int n, const std::array<QString, 10>& polia) { return riadok_profilu(n, polia); }
QString riadok_overovatela(int n, const std::array<QString, 6>& polia) { return riadok_profilu(n, polia); }

QStringList mena_overovatelov(const QStringList& riadky) {
    QStringList mena;
    for (const QString& riadok : riadky) {
        const QStringList p = riadok.split(u'|');
        if (p.size() < 10) continue;
        // Only the ends are trimmed, so an empty first name or surname leaves a double blank
        // inside the name.
        const QString meno = rt::Trim(p[4] + u' ' + p[2] + u' ' + p[3] + u' ' + p[5]);
        // A line whose four name fields are all empty trims to "" and is skipped, as is a
        // one-character result.
        if (meno.size() > 1) mena << meno;
    }
    return mena;
}

void zapis_mena_overovatelov(const QString& zdroj, const QString& ciel) {
    subory::zapis_riadky(ciel, mena_overovatelov(subory::citaj_riadky(zdroj)));
}

std::optional<QStringList> citaj_zoznam_mien(const QString& cesta) {
    // exists() is also true for a directory, unlike the isFile() check in citaj_osoby.
    if (!QFileInfo(cesta).exists()) return std::nullopt;
    return subory::citaj_riadky(cesta);
}

QStringList citaj_osoby(const QString& cesta) {
    if (!QFileInfo(cesta).isFile()) return {};
    return subory::citaj_riadky(cesta);
}

void zapis_osoby(const QString& cesta, const QStringList& mena) { subory::zapis_riadky(cesta, mena); }

}  // namespace profily
