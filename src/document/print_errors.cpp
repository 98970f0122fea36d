/*
 * Maps print error numbers to message texts and shows them. It derives the error number of a
 * refused document from its device context. It also turns the printer list's counts of failed and
 * uncancelled jobs into message boxes. ohlas_chybu_tlace and ohlas_zlyhane_ulohy both show
 * sprava_chyby_tlace texts, so the same failure always reads the same way.
 */
#include "document/print_errors.h"

#include "platform/messages.h"
#include "platform/print_device.h"
#include "program/app_context.h"

QString sprava_chyby_tlace(int cislo, const QString& tlaciaren) {
    switch (cislo) {
    case kChybaTlacObrazok: return QStringLiteral("Chybný obrázok (LOGO). Chybový kód : 481 ");
    case kChybaTlacTlaciaren: return QStringLiteral("Operačný systém hlási chybu zvolenej tlačiarne !  Chybový kód : 482");
    case kChybaTlacNastavenie:
        return QStringLiteral("Nastavená vlastnosť tlačiarne nie je podporovaná ovladačom tlačiarne !   Chybový kód : 483");
    case kChybaTlacNenajdena: return QStringLiteral("Systém Windows nenašiel tlačiareň !    Chybový kód : 484");
    case kChybaTlacPlocha:
        return QStringLiteral("Tlačiareň %1 neudáva použiteľnú tlačiteľnú plochu papiera, dokument nebol vytlačený !")
            .arg(tlaciaren);
    // Any other number is spelled out in the text, so 7 gives "Pri tlači dokumentu nastala chyba
    // č.: 7. ".
    default: return QStringLiteral("Pri tlači dokumentu nastala chyba č.: ") + QString::number(cislo) + QStringLiteral(". ");
    }
}

void ohlas_chybu_tlace(AppContext& ctx, int cislo, const QString& tlaciaren) {
    ctx.spravy().msgbox(sprava_chyby_tlace(cislo, tlaciaren), Ikona::Kriticka, QStringLiteral("Chyba"));
}

int chyba_dokumentu(const Dc& dc) {
    // Cancellation is checked first, so a cancelled document is never reported, even when it also
    // lacks a printable area.
    if (dc.zrusene()) return 0;
    return dc.bez_plochy() ? kChybaTlacPlocha : kChybaTlacTlaciaren;
}

void ohlas_zlyhane_ulohy(AppContext& ctx) {
    // Without a printer list there are no jobs to count and nothing is shown.
    if (!ctx.tlac.tlaciarne) return;
    // The failures are taken before any is shown: a check while a message is
    // open reports only later ones.
    const int pocet = ctx.tlac.tlaciarne->zlyhane_ulohy();
    const int nezrusene = ctx.tlac.tlaciarne->nezrusene_ulohy();
    for (int i = 0; i < pocet; ++i) ohlas_chybu_tlace(ctx, kChybaTlacTlaciaren);
    for (int i = 0; i < nezrusene; ++i)
        ctx.spravy().msgbox(sprava_nezrusenej_ulohy(), Ikona::Vykricnik, QStringLiteral("Chyba"));
}

QString sprava_nezrusenej_ulohy() {
    return QStringLiteral("Tlačovú úlohu sa nepodarilo zrušiť, tlačový systém ju môže vytlačiť !");
}
