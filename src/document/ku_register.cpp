/*
 * Keeps the register of cadastral territories in memory and answers lookups on it.
 * nacitaj_register_ku descrambles each line of the register file into a record of "*"-separated
 * fields, stored at its line number. zaznam and pole split a record only when asked, and the
 * lookups below read records through them. blok_kraja and rozsah_vypisu turn the listing setting
 * into a block of record numbers, which nastav_rozsah_ku stores in the settings and
 * hladaj_ku_podla_zaciatku scans. Loading has to run first: until then ku_pocet is 0, so every
 * lookup finds nothing.
 */
#include "document/ku_register.h"

#include "program/app_context.h"
#include "document/routines.h"
#include "document/scrambler.h"
#include "platform/cp1250.h"
#include "platform/files.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

// One slot more than the capacity, so record n sits at index n up to 3600 and index 0 stays
// unused.
KuRegister::KuRegister() : ku_register(kKapacitaRegistraKu + 1) {
    // Index 0 is left empty so that a region digit 1 to 8 picks its name directly, as udaje_ku
    // does.
    ku_kraje = {QString(),
                QStringLiteral("Bratislavský"),
                QStringLiteral("Trnavský"),
                QStringLiteral("Trenčiansky"),
                QStringLiteral("Nitriansky"),
                QStringLiteral("Žilinský"),
                QStringLiteral("Banskobystrický"),
                QStringLiteral("Prešovský"),
                QStringLiteral("Košický")};
}

QStringList KuRegister::zaznam(int n) const {
    // A record without "*" splits into one field, and an empty record into one empty field, so
    // callers that need the name test for at least two fields.
    if (n < 1 || n > ku_pocet) return {};
    return ku_register[static_cast<size_t>(n)].split(u'*');
}

QString KuRegister::pole(int n, int i) const {
    const QStringList z = zaznam(n);
    return i >= 0 && i < z.size() ? z[i] : QString();
}

KuRozsah KuRegister::blok_kraja(int kraj) const {
    KuRozsah r;
    if (kraj < 1 || kraj > 8) return r;
    // For kraj 3 this is the character '3', compared with the first character of field 4.
    const QChar cislica = QChar(u'0' + kraj);
    for (int n = 1; n <= ku_pocet; ++n) {
        // The first character of field 4, found without splitting the record.
        const QString& z = ku_register[static_cast<size_t>(n)];
        // Starting at -1 makes the first search begin at index 0. The loop stops on the fourth
        // "*", which stands just before field 4. For "a*b*c*d*512*..." the next character is '5'.
        // A record with fewer than four stars leaves i at -1 and is skipped.
        qsizetype i = -1;
        int hviezdy = 0;
        while (hviezdy < 4 && (i = z.indexOf(u'*', i + 1)) >= 0) ++hviezdy;
        if (i < 0 || i + 1 >= z.size() || z[i + 1] != cislica) continue;
        // od is the first matching record and po the last. Records of other regions lying between
        // them are not checked, so the block is only right while records stand region by region.
        if (r.od == 0) r.od = n;
        r.po = n;
    }
    return r;
}

KuRozsah KuRegister::rozsah_vypisu(int vypis) const {
    // An empty register gives {0, 0} rather than {1, 0}.
    if (vypis == 1) return ku_pocet > 0 ? KuRozsah{1, ku_pocet} : KuRozsah{};
    // Setting 4, for example, scans region 3.
    if (vypis >= 2 && vypis <= 9) return blok_kraja(vypis - 1);
    return {};
}

namespace {

// Names at most the first ten record numbers, then "...". For {3, 7} the text ends "( riadok 3, 7
// ) !".
void nahlas_neuplne(AppContext& ctx, const std::vector<int>& riadky) {
    if (riadky.empty()) return;
    QStringList cisla;
    for (size_t i = 0; i < riadky.size() && i < 10; ++i) cisla << QString::number(riadky[i]);
    if (riadky.size() > 10) cisla << QStringLiteral("...");
    ctx.spravy().msgbox(QStringLiteral("Register katastrálnych území obsahuje neúplné záznamy ( riadok ") +
                            cisla.join(QStringLiteral(", ")) + QStringLiteral(" ) !"),
                        Tlacidla::OK, Ikona::Vykricnik, kTitulokSprava);
}

}  // namespace

void nacitaj_register_ku(AppContext& ctx) {
    KuRegister& reg = ctx.ku;
    // Count and every slot are cleared, so a repeated load keeps nothing from an earlier one.
    reg.ku_pocet = 0;
    std::fill(reg.ku_register.begin(), reg.ku_register.end(), QString());
    if (!ctx.priecinok().existuje(kSuborRegistraKu)) {
        ctx.spravy().msgbox(QStringLiteral("Nebola nájdená databáza registra katastrálnych území !"), Tlacidla::OK,
                            Ikona::Kriticka, kTitulokSprava);
        return;
    }
    const QStringList riadky = subory::citaj_riadky(ctx.priecinok().subor(kSuborRegistraKu));
    std::vector<int> neuplne;
    for (const QString& riadok : riadky) {
        // Tested before counting the line: 3600 lines load, and a 3601st reports the faults found
        // so far and throws.
        if (reg.ku_pocet >= kKapacitaRegistraKu) {
            nahlas_neuplne(ctx, neuplne);
            throw rt::RuntimeError(rt::kChybaIndex);
        }
        const int n = ++reg.ku_pocet;
        QString zaznam;
        try {
            zaznam = odsifruj_riadok(riadok);
        } catch (const rt::RuntimeError&) {
            zaznam.clear();  // a line that is not scrambled text: an empty record
        }
        // A record has one field more than it has "*" characters, so an empty record counts one
        // field and is reported. It is still stored at its number.
        if (zaznam.count(u'*') + 1 < kPocetPoliKu) neuplne.push_back(n);
        reg.ku_register[static_cast<size_t>(n)] = zaznam;
    }
    nahlas_neuplne(ctx, neuplne);
}

void nastav_rozsah_ku(AppContext& ctx) {
    const KuRozsah r = ctx.ku.rozsah_vypisu(ctx.nastavenia.nast_ku_vypis);
    ctx.nastavenia.ku_rozsah_od = r.od;
    ctx.nastavenia.ku_rozsah_do = r.po;
}

QString vrat_nazov_ku(AppContext& ctx, const QString& cislo) {
    // Record 0, and numbers above ku_pocet, pass this bound but give an empty list, so they fail
    // the test below. A value that is not a number fails the bound itself.
    const double n = rt::zaokruhli_parne(rt::Val(cislo));
    if (!(n >= 0 && n <= kKapacitaRegistraKu)) throw rt::RuntimeError(rt::kChybaIndex);
    const QStringList polia = ctx.ku.zaznam(static_cast<int>(n));
    if (polia.size() < 2) throw rt::RuntimeError(rt::kChybaIndex);
    // Cleared when the record has fewer than seven fields, so an earlier working number does not
    // linger.
    ctx.ku.ku_pracovne_cislo = polia.size() > 6 ? polia[6] : QString();
    return polia[1];
}

std::vector<NajdeneKu> hladaj_ku_podla_zaciatku(const KuRegister& reg, const QString& zaciatok, KuRozsah rozsah,
                                                bool bez_diakritiky, const std::function<void(int)>& pokrok) {
    auto porovnatelne = [bez_diakritiky](QString t) {
        t = t.toLower();
        if (bez_diakritiky) odstran_diakritiku(t);
        return t;
    };
    const QString kluc = porovnatelne(zaciatok);
    std::vector<NajdeneKu> najdene;
    int pocet = 0;
    for (int i = rozsah.od; i <= rozsah.po; ++i) {
        // pocet counts from the first record scanned, so with od 1 the callback gets 30, 60, 90
        // and so on.
        if (++pocet % 30 == 0 && pokrok) pokrok(i);
        const QStringList polia = reg.zaznam(i);
        if (polia.size() < 2) continue;
        const QString& nazov = polia[1];
        // The name is cut to the key's length before it is transformed like the key, so only its
        // start is compared.
        if (porovnatelne(nazov.left(kluc.size())) == kluc) najdene.push_back({nazov, i});
    }
    // The code page's order of the upper-cased names, as the grids sort.
    std::vector<std::pair<QByteArray, size_t>> kluce;
    kluce.reserve(najdene.size());
    // The key is the upper-cased name encoded in code page 1250 and compared byte by byte.
    // stable_sort keeps record order among equal keys, so names that differ only in case keep
    // their record order.
    for (size_t k = 0; k < najdene.size(); ++k) kluce.emplace_back(cp1250::koduj(rt::UCase(najdene[k].nazov)), k);
    std::stable_sort(kluce.begin(), kluce.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<NajdeneKu> zoradene;
    zoradene.reserve(najdene.size());
    for (const auto& k : kluce) zoradene.push_back(std::move(najdene[k.second]));
    return zoradene;
}

UdajeKu udaje_ku(const KuRegister& reg, int zaznam) {
    UdajeKu u;
    u.cislo = reg.pole(zaznam, 0);
    u.nazov = reg.pole(zaznam, 1);
    u.obec = reg.pole(zaznam, 3);
    u.kod_okresu = reg.pole(zaznam, 4);
    u.okres = reg.pole(zaznam, 5);
    u.skratka = reg.pole(zaznam, 7);
    const QChar prvy = u.kod_okresu.isEmpty() ? QChar() : u.kod_okresu[0];
    // For district code "512" the first character '5' gives ku_kraje[5], "Žilinský".
    if (prvy >= u'1' && prvy <= u'8') u.kraj = reg.ku_kraje[static_cast<size_t>(prvy.unicode() - u'0')];
    return u;
}
