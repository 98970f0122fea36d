#include "compilation/document_columns.h"

#include "compilation/compiled_statement.h"
#include "document/statement.h"
#include "platform/messages.h"
#include "platform/runtime.h"
#include "program/app_context.h"

namespace {

const FormatBunky kVpravo{false, Qt::AlignRight | Qt::AlignVCenter, 0};
const FormatBunky kVlavo{};

// Aligns the cell that the next text of the step goes into.
void zarovnaj(ZostavenyVykaz& z, int r, int c, const FormatBunky& f) {
    z.zabezpec_riadok(r);
    z.grid.setCellAlignment(r, c, f.zarovnanie);
}

bool je_lv_pred_mapovanim(int ps_typ) { return ps_typ >= ps_typ_lv_thm && ps_typ <= ps_typ_lv_nzl; }

// Items of a list, one a row; `koniec_lv` says how the end row of the
// document columns follows the list.
enum class KoniecLv { Nastav, LenVacsi };

int rozdel(AppContext& ctx, ZostavenyVykaz& z, int riadok, int stlpec, const QString& zoznam, KoniecLv koniec,
           const QString& sprava) {
    try {
        for (const QString& polozka : zoznam.split(u';')) {
            if (polozka.isEmpty()) continue;
            z.napis(riadok, stlpec, polozka.left(6), kVpravo);
            ++riadok;
        }
        if (koniec == KoniecLv::Nastav || riadok > z.zostava_koniec_lv) z.zostava_koniec_lv = riadok;
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(sprava + rt::Str(e.cislo()) + QStringLiteral(" . "), Tlacidla::OK, Ikona::Kriticka,
                            kTitulokSprava);
    }
    return riadok;
}

// Land-book data "PK parcel-PK entry" of an LV row on row r: the parcel into
// the PK column (E 2), at most 6 characters of the entry into E 0.
void udaje_pk(ZostavenyVykaz& z, int r, const QString& lv_pk, qsizetype pomlcka) {
    z.napis_text(r, 2, lv_pk.left(pomlcka));
    z.napis_text(r, 0, lv_pk.mid(pomlcka + 1, 6));
}

}  // namespace

int stlpec_dokladu(int ps_typ, bool tlacivo_e) {
    switch (ps_typ) {
        case ps_typ_zeleznicna_vlozka:
        case ps_typ_pk_vlozka:
            return 0;
        case ps_typ_lv_e:
            return tlacivo_e ? 1 : -1;
        default:
            return ps_typ == ps_typ_lv_c || je_lv_pred_mapovanim(ps_typ) ? (tlacivo_e ? 1 : 0) : -1;
    }
}

int stlpec_pravnej_parcely(int ps_typ, bool tlacivo_e) {
    switch (ps_typ) {
        case ps_typ_zeleznicna_vlozka:
        case ps_typ_pk_vlozka:
            return tlacivo_e ? 2 : 1;
        case ps_typ_lv_c:
            return tlacivo_e ? 4 : 2;
        default:
            return je_lv_pred_mapovanim(ps_typ) ? (tlacivo_e ? 2 : 1) : -1;
    }
}

void stlpce_dokladu(AppContext& ctx, ZostavenyVykaz& z, const PsRiadok& p, bool prvy) {
    const bool e = z.tlacivo_e;
    const int typ = p.ps_typ;
    int r = z.zostava_riadok;
    int riadok = r;
    int stlpec = stlpec_dokladu(typ, e);
    z.zostava_koniec_lv = r + 1;

    // A railway entry and an LV-NZL sheet stand under a heading line of their
    // own; the record begins on the row below it.
    const QString nadpis = typ == ps_typ_zeleznicna_vlozka && !p.ps_vlozka_lv.isEmpty() ? kZeleznicnaVlozka
                           : typ == ps_typ_lv_nzl                                       ? kLvNzl
                                                                                        : QString();
    if (!nadpis.isEmpty()) {
        z.napis(r, stlpec, nadpis, kVpravo);
        riadok = r + 1;
        z.zostava_koniec_lv = r + 2;
        z.zostava_riadok = r = r + 1;
    }

    if (prvy && stlpec >= 0) {
        const QString& doklad = p.ps_vlozka_lv;
        if (e && doklad.startsWith(u'+')) {
            // One LV number in the LV column, whatever the kind.
            zarovnaj(z, riadok, stlpec, kVpravo);
            z.napis_text(riadok, 1, doklad.mid(1, 6));
            stlpec = 0;
        } else if (!doklad.contains(u';')) {
            z.napis(riadok, stlpec, doklad.left(6), kVpravo);
        } else {
            riadok = Rozdel_Vlozky(ctx, z, riadok, stlpec, doklad);
        }

        // An LV before a mapping: its line one row below the number, or one
        // row below the row after a list.
        if (je_lv_pred_mapovanim(typ)) {
            ++riadok;
            zarovnaj(z, riadok, stlpec, kVlavo);
            z.zostava_koniec_lv = riadok + 1;
            dopln_LVpred(z, riadok, typ);
        }

        const int parcela = stlpec_pravnej_parcely(typ, e);
        if (parcela >= 0) {
            // A railway or PK entry marked with "*" hides its parcel number.
            const bool skryta = (typ == ps_typ_zeleznicna_vlozka || typ == ps_typ_pk_vlozka) && doklad.startsWith(u'*');
            z.napis_text(r, parcela, skryta ? QString() : p.ps_parcela_dot);
        }
    }

    if (!e) return;
    const QString& lv_pk = p.ps_lv_pk;
    const qsizetype pomlcka = lv_pk.indexOf(u'-');
    switch (typ) {
        case ps_typ_zeleznicna_vlozka:
        case ps_typ_pk_vlozka:
            // LV numbers of the parcel, in place of a "+" number.
            if (lv_pk.isEmpty()) break;
            if (!lv_pk.contains(u';')) z.napis_text(r, 1, lv_pk);
            else Rozdel_LV(ctx, z, r, 1, lv_pk);
            break;
        case ps_typ_lv_e:
            if (prvy) z.napis_text(r, 3, p.ps_parcela_dot);
            if (pomlcka >= 0) udaje_pk(z, r, lv_pk, pomlcka);
            break;
        case ps_typ_lv_c:
            // Land-book data without a PK parcel give nothing.
            if (pomlcka >= 1) udaje_pk(z, r, lv_pk, pomlcka);
            break;
        default:
            break;
    }
}

void dopln_LVpred(ZostavenyVykaz& z, int riadok, int ps_typ) {
    QString text;
    switch (ps_typ) {
        case ps_typ_lv_thm:
            text = QStringLiteral("LV pred THM");
            break;
        case ps_typ_lv_zmvm:
            text = QStringLiteral("LV pred ZMVM");
            break;
        case ps_typ_lv_oko:
            text = QStringLiteral("LV pred OKO");
            break;
        default:
            return;
    }
    z.zabezpec_riadok(riadok);
    z.napis(riadok, 0, text, kVlavo);
    z.napis(riadok, 1, text, kVlavo);
    z.grid.setMergeRow(riadok, true);
}

int Rozdel_Vlozky(AppContext& ctx, ZostavenyVykaz& z, int riadok, int stlpec, const QString& zoznam) {
    return rozdel(ctx, z, riadok, stlpec, zoznam, KoniecLv::Nastav,
                  QStringLiteral("Pri rozdelení vložiek vznikla chyba č.: "));
}

int Rozdel_LV(AppContext& ctx, ZostavenyVykaz& z, int riadok, int stlpec, const QString& zoznam) {
    return rozdel(ctx, z, riadok, stlpec, zoznam, KoniecLv::LenVacsi,
                  QStringLiteral("Pri rozdelení hluchých LV  vznikla chyba č.: "));
}
