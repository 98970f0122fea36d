/*
 * Starts a new statement in ctx.vykaz and names its file. zaloz_vykaz sets the type and parameters
 * and empties the statement. It then writes the three default GP/ZPMZ records both as fields and
 * packed into their items, and finally sets the default pages. nastav_subor_noveho_vykazu builds
 * the statement's file path from the working folder.
 */
#include "document/new_statement.h"

#include "document/gp_items.h"
#include "program/app_context.h"

void zaloz_vykaz(AppContext& ctx, int typ) {
    Statement& v = ctx.vykaz;
    // A type outside the range keeps the earlier type and KN marking.
    if (typ >= vykaz_typ_totozny_nedielovat && typ <= vykaz_typ_zjednodusene_diely) {
        v.vykaz_typ = static_cast<int16_t>(typ);
        const bool netotozny = typ == vykaz_typ_netotozny_dielovat || typ == vykaz_typ_netotozny_aj_kn;
        // 1 for the two non-identical types, 2 for the others.
        v.vykaz_parametre[vykaz_par_oznacenie_kn] = netotozny ? 1 : 2;
    }
    v.vykaz_sifrovany = ctx.nastavenia.nast_sifrovanie;
    v.vykaz_parametre[vykaz_par_vb_pod_domom] = 0;
    v.vykaz_parametre[vykaz_par_bez_suctov] = 0;
    v.vykaz_parametre[vykaz_par_tlacivo_e] = 0;
    v.vykaz_parametre[vykaz_par_len_dom] = 0;
    v.vykaz_zmeneny = false;
    v.vymaz_vykaz();

    // Written as packed, without raising the changed flag of the new statement.
    v.gp_severka = kSeverkaGpNova;
    // Assigned directly rather than through nastav_polozku, which would raise the changed flag.
    v.gp_tabulka[gp_severka_text] = zbal_severku(v.gp_severka);
    v.gp_severka_zpmz = kSeverkaZpmzNova;
    v.gp_tabulka[gp_zpmz_severka_text] = zbal_severku(v.gp_severka_zpmz);
    v.gp_mierka_zpmz = mierka_zpmz_nova();
    v.gp_tabulka[gp_zpmz_mierka_text] = zbal_mierku(v.gp_mierka_zpmz);

    v.nastav_predvolene_strany();
}

void nastav_subor_noveho_vykazu(AppContext& ctx, const QString& meno) {
    QString adresar = ctx.nastavenia.nast_pracadresar;
    // A separator is added only to a folder that has none: "C:\prace" and "x" give
    // "C:\prace/x.ZQ", and an empty folder gives "x.ZQ".
    if (!adresar.isEmpty() && !adresar.endsWith(u'/') && !adresar.endsWith(u'\\')) adresar += u'/';
    ctx.vykaz.nastav_subor(adresar + meno + QStringLiteral(".ZQ"));
}
