/*
 * Loads the code lists a KN entry window works with and derives from them what its fields offer
 * and refuse. nacitaj_kody reads four lists one after another into a KnKody; a runtime error ends
 * the reading at the list that raised it, keeps the lists already read and reports the error's
 * number. zoznam_vyuzitia relies on kod_druhu, so only a land-type name found in kDruhyPozemkov
 * yields a list. sprava_plus chooses the refusal text by field and profile.
 */
#include "entry_kn/kn_codes.h"

#include "document/code_lists.h"
#include "platform/messages.h"
#include "platform/runtime.h"
#include "program/app_context.h"

// Form04 keeps 80 lines and Form22 keeps 90.
int limit_kodov(const KnProfil& p) { return p.je_form04() ? 80 : 90; }

KnKody nacitaj_kody(const AppContext& ctx, const KnProfil& p) {
    KnKody k;
    // This one setting picks the variant of both short lists, the building codes and the use
    // codes.
    const bool od_2009 = ctx.nastavenia.nast_kodydp_kody;
    try {
        k.stavby = nacitaj_zoznam_okna(ctx, kratky_zoznam(KratkyZoznam::Stavby, od_2009).subor, 0, false).riadky;
        k.kod_zoznam_dp =
            nacitaj_zoznam_okna(ctx, kratky_zoznam(KratkyZoznam::Vyuzitie, od_2009).subor, limit_kodov(p), true).riadky;
        k.kod_plne_dp = nacitaj_zoznam_okna(ctx, kSuborKodyIskn1, kLimitPlnychKodovDp, true).riadky;
        k.kod_plne_stavby = nacitaj_zoznam_okna(ctx, kSuborKodyIskn4, limit_kodov(p), true).riadky;
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral(" KN stav (load), vznikla chyba č.: ") + rt::Str(e.cislo()) +
                                QStringLiteral(" !!!"),
                            Ikona::Kriticka, QStringLiteral("Správa"));
    }
    return k;
}

QString kod_druhu(const QString& nazov) {
    for (const DruhPozemku& d : kDruhyPozemkov)
        if (nazov == QString::fromUtf8(d.nazov)) return QString::number(d.kod).rightJustified(2, u'0');
    return {};
}

std::optional<ZoznamVyuzitia> zoznam_vyuzitia(const QStringList& kod_zoznam_dp, const QString& druh, bool vsetky,
                                              bool riadok_dot) {
    const QString kod = kod_druhu(druh);
    if (kod.isEmpty()) return std::nullopt;
    ZoznamVyuzitia z;
    z.stavba_povolena = kod == QStringLiteral("13");
    for (const QString& r : kod_zoznam_dp)
        if (vsetky || rt::Left(r, 2) == kod) z.polozky << r;
    if (riadok_dot && z.stavba_povolena) z.polozky << kPolozkaSupisneCislo;
    return z;
}

QString sprava_plus(const KnProfil& p, PoleKodu pole) {
    switch (pole) {
    case PoleKodu::VyuzitieNov:
        if (!p.je_form04()) return QStringLiteral("Znak  ''+'' nie je povolený !");
        break;
    case PoleKodu::Stavba:
        return QStringLiteral("Nepovolený znak '' + ''. ");
    default:
        break;
    }
    // This text is shown for VyuzitieDot, for SupisneCislo and for VyuzitieNov in Form04.
    return QStringLiteral("Nepovolený znak ''+'' !");
}
