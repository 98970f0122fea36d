/*
 * Gathers the codes used in the KN table's use values, looks each one up in two full-text code
 * lists from the program folder, and turns them into legend lines for buildings and for land-use
 * types. Both legend lists are built in temporary tables first and copied into the statement only
 * after every step has worked. The compiled statement is then rebuilt with obnova_tabulky. Codes
 * missing from a list are reported one by one and skipped. A full table throws, and the single
 * catch in Legenda_Kodov handles that.
 */
#include "compilation/legend.h"

#include "compilation/compiled_statement.h"
#include "document/code_lists.h"
#include "platform/messages.h"
#include "platform/program_folder.h"
#include "platform/runtime.h"
#include "program/app_context.h"

#include <QStringList>
#include <algorithm>

namespace {

// PouzityKod's defaulted == compares both the text and the kind. So the same text can appear once
// as a land-use code and once as a building code.
void pridaj(std::vector<PouzityKod>& kody, const QString& kod, bool stavba) {
    const PouzityKod novy{kod, stavba};
    if (std::find(kody.begin(), kody.end(), novy) == kody.end()) kody.push_back(novy);
}

// Rejects the whole value unless its leading number is above 0. For example, "0+12" adds neither a
// use code nor a building code.
void pridaj_hodnotu(std::vector<PouzityKod>& kody, const QString& vyuzitie) {
    if (vyuzitie.isEmpty() || !(rt::Val(vyuzitie) > 0)) return;
    const int plus = rt::InStr(vyuzitie, QStringLiteral("+"));
    // Without "+", the value is added as it stands, untrimmed.
    if (plus == 0) {
        pridaj(kody, vyuzitie, false);
        return;
    }
    // InStr is counted from 1 here, as the Left/Mid arithmetic shows. For "5 + 12", plus is 3:
    // Left 2 gives "5 " and is trimmed to "5", and Mid from 4 for 5 characters gives " 12" and is
    // trimmed to "12".
    pridaj(kody, rt::Trim(rt::Left(vyuzitie, plus - 1)), false);
    pridaj(kody, rt::Trim(rt::Mid(vyuzitie, plus + 1, 5)), true);
}

// One code list of the program folder: its lines, or an empty list and the
// message of a missing file.
struct ZoznamPlnychKodov {
    QString cesta;
    QStringList riadky;
};

ZoznamPlnychKodov nacitaj(AppContext& ctx, const QString& meno, const QString& titulok, const QString& dovetok) {
    // The path is built even when the file is absent, so both the missing-file message and the
    // later missing-code messages can name it.
    ZoznamPlnychKodov z{ctx.priecinok().subor(meno), {}};
    if (ctx.priecinok().existuje(meno)) z.riadky = citaj_zoznam(ctx, meno);
    else
        ctx.spravy().msgbox(QStringLiteral(" Súbor  ''") + z.cesta + QStringLiteral("''  nebol nájdený !") + dovetok,
                            Tlacidla::OK, Ikona::Kriticka, titulok);
    // A missing file leaves riadky empty, so every code of that kind is then reported as missing.
    return z;
}

// The first line of the list whose code columns, trimmed, are the code.
const QString* najdi(const QStringList& riadky, int stlpce, const QString& kod) {
    for (const QString& r : riadky)
        if (rt::Trim(rt::Left(r, stlpce)) == kod) return &r;
    // The returned pointer points into riadky, so it is used only while that list lives.
    return nullptr;
}

}  // namespace

QString riadok_legendy_kodu(const QString& kod, const QString& text) {
    QString k = rt::Trim(kod);
    if (k.size() == 1) k += u' ';
    return rt::Trim(k + QStringLiteral(" - ") + text);
}

std::vector<PouzityKod> pouzite_kody(const Statement& v) {
    std::vector<PouzityKod> kody;
    // Rows are read from 1 to pocet. The former-parcel value is added before the new one, and that
    // order decides the order of equal numeric values after the stable sort.
    for (int i = 1; i <= v.kn.pocet(); ++i) {
        v.kn.predcitaj(i + 16, &KnRiadok::kn_vyuzitie_dot, &KnRiadok::kn_vyuzitie_nov);
        v.kn.predcitaj_texty(i + 8, &KnRiadok::kn_vyuzitie_dot, &KnRiadok::kn_vyuzitie_nov);
        pridaj_hodnotu(kody, v.kn[i].kn_vyuzitie_dot);
        pridaj_hodnotu(kody, v.kn[i].kn_vyuzitie_nov);
    }
    // Sorting is by numeric value, not text, so "9" comes before "10". stable_sort keeps codes
    // with equal values in the order they were found.
    std::stable_sort(kody.begin(), kody.end(),
                     [](const PouzityKod& a, const PouzityKod& b) { return rt::Val(a.kod) < rt::Val(b.kod); });
    return kody;
}

bool Legenda_Kodov(AppContext& ctx, bool tlacivo_e, ZostavenyVykaz& z) {
    Statement& v = ctx.vykaz;
    try {
        const std::vector<PouzityKod> kody = pouzite_kody(v);
        const ZoznamPlnychKodov stavby =
            nacitaj(ctx, kSuborKodyIskn4, QStringLiteral("Načítanie zoznamu kódov stavieb"),
                    QStringLiteral(" Nebude možné automaticky vytvoriť zoznam použitých kódov stavieb."));
        const ZoznamPlnychKodov vyuzitie =
            nacitaj(ctx, kSuborKodyIskn1, QStringLiteral("Načítanie zoznamu kódov DP"),
                    QStringLiteral("  Nebude možné automaticky vytvoriť zoznam použitých kódov DP."));

        // Both lists are built aside and replace the statement's only when
        // everything went well.
        Tabulka<QString> legenda_stavby{v.kod_legenda_stavby.kapacita()};
        for (const PouzityKod& k : kody) {
            if (!k.stavba) continue;
            const QString* r = najdi(stavby.riadky, kStlpceKodyIskn4, k.kod);
            if (!r) {
                ctx.spravy().msgbox(QStringLiteral("Kód stavby č.: ") + k.kod +
                                        QStringLiteral("  nebol v zozname kódov stavieb nájdený !\r\n"
                                                       "Opravte zadaný kód alebo doplňte nový kód do zoznamu kódov "
                                                       "stavieb.\r\n( ") +
                                        stavby.cesta + QStringLiteral(" )"),
                                    Tlacidla::OK, Ikona::Vykricnik, QStringLiteral("Legenda druhov stavieb - chýbajúci kód"));
                continue;
            }
            // The legend text starts two characters after the code columns and takes at most 900
            // characters. A full temporary table throws, so nothing in the statement has changed
            // yet.
            if (!legenda_stavby.pridaj(riadok_legendy_kodu(rt::Left(*r, kStlpceKodyIskn4),
                                                           rt::Mid(*r, kStlpceKodyIskn4 + 2, 900))))
                throw rt::RuntimeError(rt::kChybaIndex);
        }

        Tabulka<QString> legenda_dp{v.kod_legenda_dp.kapacita()};
        for (const PouzityKod& k : kody) {
            if (k.stavba) continue;
            const QString* r = najdi(vyuzitie.riadky, kStlpceKodyIskn1, k.kod);
            if (!r) {
                ctx.spravy().msgbox(QStringLiteral("Kód druhu pozemku č.: ") + k.kod +
                                        QStringLiteral("  nebol v zozname kódov druhov pozemkov nájdený.\r\n"
                                                       "Opravte zadaný kód alebo doplňte nový kód do zoznamu kódov "
                                                       "druhov pozemkov.\r\n( ") +
                                        vyuzitie.cesta + QStringLiteral(" )"),
                                    Tlacidla::OK, Ikona::Vykricnik,
                                    QStringLiteral("Legenda druhov pozemkov - chýbajúci kód"));
                continue;
            }
            if (!legenda_dp.pridaj(riadok_legendy_kodu(rt::Left(*r, kStlpceKodyIskn1),
                                                       rt::Mid(*r, kStlpceKodyIskn1 + 2, 900))))
                throw rt::RuntimeError(rt::kChybaIndex);
        }

        // Each temporary table has the same capacity as its target, so every line fits again after
        // vymaz.
        auto nahrad = [](Tabulka<QString>& ciel, const Tabulka<QString>& zdroj) {
            ciel.vymaz();
            for (const QString& r : zdroj) ciel.pridaj(r);
        };
        nahrad(v.kod_legenda_stavby, legenda_stavby);
        nahrad(v.kod_legenda_dp, legenda_dp);
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Automatické vytváranie legendy kódov DP a stavieb, vznikla chyba č.: ") +
                                rt::Str(e.cislo()) + QStringLiteral("  !!!"),
                            Tlacidla::OK, Ikona::Kriticka, kTitulokSprava);
        return false;
    }
    // The rebuild runs only after both lists have been replaced.
    obnova_tabulky(ctx, tlacivo_e, z);
    return true;
}
