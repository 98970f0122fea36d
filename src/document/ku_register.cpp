#include "document/ku_register.h"

#include "program/app_context.h"
#include "document/scrambler.h"
#include "platform/files.h"
#include "platform/runtime.h"

#include <cmath>

KuRegister::KuRegister() : ku_register(kKapacitaRegistraKu + 1) {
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
    const QChar cislica = QChar(u'0' + kraj);
    for (int n = 1; n <= ku_pocet; ++n) {
        const QString okres = pole(n, 4);
        if (okres.isEmpty() || okres[0] != cislica) continue;
        if (r.od == 0) r.od = n;
        r.po = n;
    }
    return r;
}

KuRozsah KuRegister::rozsah_vypisu(int vypis) const {
    if (vypis == 1) return ku_pocet > 0 ? KuRozsah{1, ku_pocet} : KuRozsah{};
    if (vypis >= 2 && vypis <= 9) return blok_kraja(vypis - 1);
    return {};
}

namespace {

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
    const double n = rt::zaokruhli_parne(rt::Val(cislo));
    if (!(n >= 0 && n <= kKapacitaRegistraKu)) throw rt::RuntimeError(rt::kChybaIndex);
    const QStringList polia = ctx.ku.zaznam(static_cast<int>(n));
    if (polia.size() < 2) throw rt::RuntimeError(rt::kChybaIndex);
    ctx.ku.ku_pracovne_cislo = polia.size() > 6 ? polia[6] : QString();
    return polia[1];
}
