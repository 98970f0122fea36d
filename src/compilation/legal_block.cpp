#include "compilation/legal_block.h"

#include "compilation/compiled_statement.h"
#include "compilation/document_columns.h"
#include "compilation/kn_block.h"
#include "document/routines.h"
#include "platform/messages.h"
#include "platform/runtime.h"
#include "program/app_context.h"

#include <algorithm>
#include <new>
#include <optional>
#include <vector>

namespace {

// The part digit: 2 and more is a further row of the parcel of the row
// before (its document and parcel are not repeated). The layout of the new
// side and the record end ask for a digit above 1; for the whole digits that
// the entry windows store the two tests agree.
bool je_prvy(const QString& diel) { return rt::Val(diel) < 2; }
bool nad_jedna(const QString& diel) { return rt::Val(diel) > 1; }

bool je_lv_pred_mapovanim(int typ) { return typ >= ps_typ_lv_thm && typ <= ps_typ_lv_nzl; }
// Railway and PK entries and LV "E" sheets: the remaining parcel in
// parentheses.
bool je_vlozka_alebo_lv_e(int typ) { return typ >= ps_typ_zeleznicna_vlozka && typ <= ps_typ_lv_e; }

// Builds the block; errors of the run time reach the caller.
class BlokPravny {
public:
    BlokPravny(AppContext& ctx, ZostavenyVykaz& z) : ctx_(ctx), v_(ctx.vykaz), z_(z), h_(z.index) {
        z.over_index(v_);
    }

    void zostav() {
        zaciatok();
        for (int i = 1; i <= v_.ps.pocet(); ++i) {
            v_.ps.predcitaj(i + 3);
            zaznam(i);
        }

        z_.vykaz_riadok_ps_koniec = riadok();
        z_.ps_blok_koniec = riadok() - 3;
        if (oznacenie_kn() != 4) {
            if (ctx_.nastavenia.nast_oddelenie == 1) ++riadok();
            if (vb_pod_domom() == 0)
                for (int k = 1; k <= v_.kn.pocet(); ++k) {
                    v_.kn.predcitaj(k + 8, &KnRiadok::kn_v_pravnom_stave, &KnRiadok::kn_parcela_nov);
                    zostavena_parcela(k);
                }
        }
        ciara_a_sucty();
    }

private:
    int& riadok() { return z_.zostava_riadok; }
    int s(int c) const { return z_.stlpec(c); }
    int oznacenie_kn() const { return v_.vykaz_parametre[vykaz_par_oznacenie_kn]; }
    int vb_pod_domom() const { return v_.vykaz_parametre[vykaz_par_vb_pod_domom]; }
    bool bez_vymery() const { return ctx_.nastavenia.nast_bez_vymery == 1; }

    void zaciatok() {
        // No rows are set aside in advance: the grid grows to every row
        // written and keeps its room from one build to the next, and rows
        // set aside here would only be carried through the KN block's own
        // enlargement and trimmed.
        const int r = 5;
        z_.grid.setMergeRow(r, true);
        const QString nadpis = nadpis_stavu_pravneho(oznacenie_kn(), v_.vykaz_typ);
        for (int c = 0; c <= 3; ++c) {
            z_.napis_text(r, c, nadpis);
            z_.grid.setCellFontBold(r, c, true);
        }
        riadok() = kPrvyRiadokPravnehoStavu;
        z_.zostava_koniec_lv = z_.zostava_koniec_dot = z_.zostava_koniec_diely = z_.zostava_koniec_nov =
            z_.zostava_koniec_vlast = 1;
        z_.ps_blok_zaciatok = kPrvyRiadokStrany;
    }

    void zaznam(int i) {
        const PsRiadok& p = v_.ps[i];
        const bool prvy = je_prvy(p.ps_diel);
        if (ctx_.nastavenia.nast_oddelenie_ps == 1) ++riadok();

        // Territory of origin: its name (the text before "+", which the
        // number of the territory follows) on a merged row of its own.
        const QString& ku = p.ps_povodne_ku;
        const qsizetype plus = ku.indexOf(u'+');
        if ((!ku.isEmpty() && plus < 0) || plus >= 1) {
            const QString text = kPovodneKu + (plus < 0 ? ku : ku.left(plus));
            z_.zabezpec_riadok(riadok());
            z_.grid.setMergeRow(riadok(), true);
            for (int c = 0; c <= 5; ++c) z_.napis_text(riadok(), c, text);
            ++riadok();
        }

        stlpce_dokladu(ctx_, z_, p, prvy);
        const int r = riadok();

        // Former area; a parcel without one shows the missing-area text.
        const ParVymery dot = par_vymery(p.ps_vymera_dot);
        if (!dot.ha.isEmpty()) z_.napis_text(r, s(3), dot.ha);
        z_.napis_text(r, s(4), dot.m2);
        if (bez_vymery() && !p.ps_parcela_dot.isEmpty() && rt::Val(p.ps_vymera_dot) == 0)
            z_.napis_text(r, s(4), ctx_.nastavenia.nast_bez_vymery_text);

        z_.napis(r, s(5), p.ps_druh_dot, kStred);
        z_.zostava_koniec_dot = z_.napis_kody(r, s(5), p.ps_vyuzitie_dot, r + 1);

        if (prvy) diely(i, r);
        if (vb_pod_domom() != 1) novy_stav(i, r);
        if (prvy) vlastnici(i, r);

        // The next record starts below everything this one wrote; a further
        // row of the parcel goes back under the former land type (or the new
        // side, when it has a remaining parcel of its own).
        riadok() = std::max({riadok(), z_.zostava_koniec_lv, z_.zostava_koniec_dot, z_.zostava_koniec_diely,
                             z_.zostava_koniec_nov, z_.zostava_koniec_vlast});
        if (i < v_.ps.pocet() && nad_jedna(v_.ps[i + 1].ps_diel)) {
            riadok() = z_.zostava_koniec_dot;
            if (riadok() < z_.zostava_koniec_nov && !v_.ps[i + 1].ps_parcela_nov.isEmpty())
                riadok() = z_.zostava_koniec_nov;
        }
    }

    // Legal parts leaving the parcel, of the row's own kind, one a row.
    void diely(int i, int r) {
        const PsRiadok& p = v_.ps[i];
        int riadok_dielu = r;
        for (const int d : h_.pravne_od(h_.ps_dot(i))) {
            const DielRiadok& diel = v_.diely[d];
            if (diel.diel_typ_ps != p.ps_typ) continue;
            z_.napis_text(riadok_dielu, s(6), diel.diel_cislo);
            if (oznacenie_kn() != 4) {
                z_.napis_text(riadok_dielu, s(7), diel.diel_k_parcele);
                z_.napis_text(riadok_dielu, s(8), diel.diel_vymera);
            }
            if (oznacenie_kn() == 4 || v_.vykaz_typ == vykaz_typ_zjednodusene_diely) {
                z_.napis_text(riadok_dielu, s(9), diel.diel_od_parcely);
                z_.napis_text(riadok_dielu, s(10), diel.diel_vymera);
            }
            ++riadok_dielu;
        }
        z_.zostava_koniec_diely = riadok_dielu;
    }

    // The remaining parcel of the row: "(" and the parcel, the land type and
    // ")", or "zaniká)" when nothing remains; an LV "C" parcel without
    // parentheses, or an empty cell where a part goes to it.
    void novy_stav(int i, int r) {
        const PsRiadok& p = v_.ps[i];
        const int typ = p.ps_typ;
        const bool prvy = je_prvy(p.ps_diel);
        const bool dalsi = nad_jedna(p.ps_diel);

        auto zobraz = [&](const QString& parcela, int cislo) {
            zobrazena_ = parcela;
            zobrazena_cislo_ = cislo;
        };
        if (!p.ps_parcela_nov.isEmpty()) zobraz(p.ps_parcela_nov, h_.ps_nov(i));
        if (prvy && p.ps_parcela_nov.isEmpty()) zobraz(p.ps_parcela_dot, h_.ps_dot(i));
        if (dalsi && !p.ps_parcela_nov.isEmpty()) {
            if (typ == ps_typ_lv_e) zobraz(p.ps_parcela_nov, h_.ps_nov(i));
            else zobraz(QString(), 0);
        }

        const bool ciel = typ == ps_typ_lv_c && p.ps_parcela_nov.isEmpty() &&
                          (h_.je_ciel(zobrazena_cislo_) ||
                           (v_.vykaz_typ == vykaz_typ_zjednodusene_diely && h_.je_oznacena(zobrazena_cislo_)));

        std::optional<QString> parcela;
        if ((typ == ps_typ_zeleznicna_vlozka || typ == ps_typ_pk_vlozka) && !p.ps_parcela_dot.isEmpty())
            parcela = u'(' + zobrazena_;
        else if (typ == ps_typ_lv_e && prvy && !zobrazena_.isEmpty()) parcela = u'(' + zobrazena_;
        else if (typ == ps_typ_lv_c && prvy && !ciel) parcela = zobrazena_;
        else if (typ == ps_typ_lv_c && ciel) parcela = QString();
        else if (je_lv_pred_mapovanim(typ) && prvy) parcela = u'(' + zobrazena_;
        if (parcela) {
            z_.napis_text(r, s(11), *parcela);
            z_.grid.setCellFontBold(r, s(11), true);
        }

        const ParVymery nov = par_vymery(p.ps_vymera_nov);
        if (!nov.ha.isEmpty()) z_.napis_text(r, s(12), nov.ha);
        z_.napis_text(r, s(13), nov.m2);
        if (bez_vymery() && !p.ps_parcela_nov.isEmpty() && rt::Val(p.ps_vymera_nov) == 0)
            z_.napis_text(r, s(13), ctx_.nastavenia.nast_bez_vymery_text);
        z_.zostava_koniec_nov = r + 1;

        if (!p.ps_druh_nov.isEmpty()) {
            if (typ == ps_typ_lv_c) {
                z_.napis(r, s(14), p.ps_druh_nov, kStred);
            } else if (je_vlozka_alebo_lv_e(typ) || je_lv_pred_mapovanim(typ)) {
                z_.napis(r, s(14), p.ps_druh_nov + u')', kStred);
                // A further row of an LV before a mapping without a parcel
                // of its own shows no land type.
                if (je_lv_pred_mapovanim(typ) && dalsi && p.ps_parcela_nov.isEmpty()) z_.napis_text(r, s(14), {});
            }
        }

        if (prvy) {
            const double zvysok = rt::Val(p.ps_vymera_nov);
            QString zanika;
            if (p.ps_druh_nov.isEmpty() && je_vlozka_alebo_lv_e(typ) && !p.ps_parcela_dot.isEmpty())
                zanika = kZanikaZatvorka;
            else if (typ == ps_typ_lv_c && !ciel && zvysok < 1 && !p.ps_parcela_dot.isEmpty()) zanika = kZanika;
            else if (je_lv_pred_mapovanim(typ) && zvysok < 1) zanika = kZanikaZatvorka;
            if (!zanika.isEmpty()) {
                z_.napis(r, s(14), zanika, kStred);
                z_.zabezpec_riadok(r);
                z_.grid.setCellFontBold(r, s(11), false);
            }
        }

        z_.zostava_koniec_nov = z_.napis_kody(r, s(14), p.ps_vyuzitie_nov, z_.zostava_koniec_nov);
    }

    // Owner lines n = 1 to 10 on rows r + n - 1, an empty line leaving its row
    // empty: the legal row's own, for an LV "C" parcel those of the KN row
    // of its new parcel (none when no KN row has it).
    void vlastnici(int i, int r) {
        const PsRiadok& p = v_.ps[i];
        const std::array<QString, 11>* riadky = &p.vlast_ps;
        if (p.ps_typ == ps_typ_lv_c) {
            if (p.ps_parcela_nov.isEmpty()) return;
            const int k = h_.prvy_kn_s_novou(h_.ps_nov(i));
            if (k == 0) return;
            riadky = &v_.kn[k].vlast_lvc;
        }
        for (int n = 1; n <= 10; ++n) {
            const QString& vlastnik = (*riadky)[static_cast<size_t>(n)];
            if (vlastnik.isEmpty()) continue;
            z_.napis(r + n - 1, s(15), vlastnik, kStred);
            z_.zostava_koniec_vlast = r + n;
        }
    }

    // A new KN parcel that receives legal parts (or, with parts in the
    // statement, is marked as subject of the legal arrangement), with its
    // LV "C" owner lines packed and the legal parts reaching it.
    void zostavena_parcela(int k) {
        const KnRiadok& kn = v_.kn[k];
        const bool listovany = (kn.kn_v_pravnom_stave && v_.diely.pocet() > 0) ||
                               (!kn.kn_parcela_nov.isEmpty() && h_.je_ciel_pravny(h_.kn_nov(k)));
        if (listovany) {
            const int r = riadok();
            const bool prvy = je_prvy(kn.kn_diel);
            if (prvy) {
                z_.napis_text(r, s(11), kn.kn_parcela_nov);
                z_.grid.setCellFontBold(r, s(11), true);
            }
            const ParVymery nov = par_vymery(kn.kn_vymera_nov);
            if (!nov.ha.isEmpty()) z_.napis_text(r, s(12), nov.ha);
            z_.napis_text(r, s(13), nov.m2);
            z_.napis(r, s(14), kn.kn_druh_nov, kStred);
            z_.zostava_koniec_nov = z_.napis_kody(r, s(14), kn.kn_vyuzitie_nov, r + 1);

            if (prvy) {
                int posledny = -1;
                for (int j = 1; j <= 10; ++j) {
                    const QString& vlastnik = kn.vlast_lvc[static_cast<size_t>(j)];
                    if (vlastnik.isEmpty()) continue;
                    const int rv = j == 1 ? r : (posledny >= 0 ? posledny + 1 : r + 1);
                    z_.napis(rv, s(15), vlastnik, kStred);
                    posledny = rv;
                    z_.zostava_koniec_vlast = rv + 1;
                }
                if (!kn.kn_parcela_nov.isEmpty()) {
                    int rd = r;
                    for (const int d : h_.pravne_k(h_.kn_nov(k))) {
                        const DielRiadok& diel = v_.diely[d];
                        z_.napis_text(rd, s(6), diel.diel_cislo);
                        z_.napis_text(rd, s(9), diel.diel_od_parcely);
                        z_.napis_text(rd, s(10), diel.diel_vymera);
                        z_.zostava_koniec_diely = ++rd;
                    }
                }
            }

            // An empty row before the next parcel (not before a further row of
            // this one that shows a new parcel of its own).
            if (ctx_.nastavenia.nast_oddelenie == 1 && k < v_.kn.pocet() &&
                (je_prvy(v_.kn[k + 1].kn_diel) || v_.kn[k + 1].kn_parcela_nov.isEmpty())) {
                ++z_.zostava_koniec_dot;
                ++z_.zostava_koniec_diely;
                ++z_.zostava_koniec_nov;
                ++z_.zostava_koniec_vlast;
            }
        }

        riadok() = std::max({riadok(), z_.zostava_koniec_dot, z_.zostava_koniec_diely, z_.zostava_koniec_nov,
                             z_.zostava_koniec_vlast});
        if (k < v_.kn.pocet() && nad_jedna(v_.kn[k + 1].kn_diel) && !v_.kn[k + 1].kn_parcela_nov.isEmpty())
            riadok() = z_.zostava_koniec_nov;
    }

    // A total in its two cells: hectares above 9999, the last four digits
    // above 0.
    void napis_sucet(int r, int c_ha, int c_m2, int64_t sucet) {
        if (sucet > 9999) z_.napis_text(r, s(c_ha), QString::number(sucet / 10000));
        if (sucet > 0) z_.napis_text(r, s(c_m2), rt::Right(QString::number(sucet), 4));
    }

    void ciara_a_sucty() {
        z_.vykaz_riadok_ps_ciara = riadok();
        z_.ps_blok_sucet = riadok() - 3;
        z_.napis_ciaru(riadok());

        z_.ps_bez_vymery = false;
        for (int i = 1; i <= v_.ps.pocet(); ++i) {
            const PsRiadok& p = v_.ps[i];
            if (!p.ps_parcela_dot.isEmpty() && rt::Val(p.ps_vymera_dot) == 0) {
                z_.ps_bez_vymery = true;
                break;
            }
        }

        const int t = riadok() + 1;
        z_.zabezpec_riadok(t);
        if (v_.vykaz_parametre[vykaz_par_bez_suctov] != 1) {
            z_.napis(t, 0, kSpolu, kStred);
            if (vb_pod_domom() != 1) {
                int64_t f = 0, rz = 0;
                for (int i = 1; i <= v_.ps.pocet(); ++i) {
                    v_.ps.predcitaj(i + 16, &PsRiadok::ps_vymera_dot, &PsRiadok::ps_vymera_nov);
                    v_.ps.predcitaj_texty(i + 8, &PsRiadok::ps_vymera_dot, &PsRiadok::ps_vymera_nov);
                    f = pripocitaj_vymeru(f, v_.ps[i].ps_vymera_dot);
                    rz = pripocitaj_vymeru(rz, v_.ps[i].ps_vymera_nov);
                }
                // New parcels that legal parts reach, or marked ones when the
                // statement has legal parts, count once each.
                int64_t n = rz;
                if (oznacenie_kn() != 4 && h_.ma_ciele_pravne()) {
                    for (int k = 1; k <= v_.kn.pocet(); ++k) {
                        v_.kn.predcitaj(k + 8, &KnRiadok::kn_v_pravnom_stave);
                        const KnRiadok& kn = v_.kn[k];
                        if (h_.je_ciel_pravny(h_.kn_nov(k)) || kn.kn_v_pravnom_stave)
                            n = pripocitaj_vymeru(n, kn.kn_vymera_nov);
                    }
                }
                if (!z_.ps_bez_vymery) {
                    napis_sucet(t, 3, 4, f);
                    napis_sucet(t, 12, 13, n);
                }
            }
            int64_t diely = 0;
            for (int d = 1; d <= v_.diely.pocet(); ++d)
                if (v_.diely[d].diel_stav == 1) diely = pripocitaj_vymeru(diely, v_.diely[d].diel_vymera);
            if (diely > 0) {
                if (oznacenie_kn() != 4) z_.napis_text(t, s(8), QString::number(diely));
                if (vb_pod_domom() == 0) z_.napis_text(t, s(10), QString::number(diely));
            }
        }
        z_.zostava_riadok_ciary = t;
    }

    AppContext& ctx_;
    const Statement& v_;
    ZostavenyVykaz& z_;
    // The first KN row of each new parcel; new parcels of KN rows marked as
    // subject of the legal arrangement; parcels that some part reaches and
    // those that a legal part (diel_stav below 2) reaches; legal parts
    // (diel_stav 1) by the parcel they leave and by the parcel they reach.
    IndexVykazu& h_;
    // The parcel shown in the new-parcel column and its number in the index;
    // a further row without a remaining parcel of its own keeps the one of
    // the row before. Every build starts it empty, so a build depends on its
    // statement alone.
    QString zobrazena_;
    int zobrazena_cislo_ = 0;
};

}  // namespace

QString nadpis_stavu_pravneho(int oznacenie_kn, int vykaz_typ) {
    const bool vb = oznacenie_kn == 4 && (vykaz_typ == vykaz_typ_netotozny_dielovat ||
                                          vykaz_typ == vykaz_typ_zjednoduseny || vykaz_typ == vykaz_typ_zjednodusene_diely);
    return vb ? kStavPravnyVb : kStavPravny;
}

bool Stav_Pravny(AppContext& ctx, ZostavenyVykaz& z) {
    QString sprava;
    try {
        BlokPravny(ctx, z).zostav();
        return true;
    } catch (const rt::RuntimeError& e) {
        sprava = QStringLiteral("Vznikla chyba č. : ") + rt::Str(e.cislo());
    } catch (const std::bad_alloc&) {
        // The grid could not grow to the rows the statement needs.
        sprava = QStringLiteral("Run-time error 30006 - Unable to allocate Memory for Microsoft FlexGrid !");
    }
    ctx.spravy().msgbox(sprava, Tlacidla::OK, Ikona::Kriticka, QStringLiteral("Error - Právny stav"));
    return false;
}
