/*
 * Finds, loads and stores the ten owner lines of new parcels, and bulk-fills their first lines.
 * vyber_parcelu maps a clicked row of the compiled grid to one of three line sets and to a record
 * found by matching the new parcel: the KN or LV "C" set of a KN row, or the set of a legal row.
 * riadky_vlastnika copies that record's lines out, and uloz_vlastnikov writes edited lines back to
 * the same record. The sets are arrays of 11 with lines at indexes 1 to 10, while RiadkyVlastnika
 * holds them at 0 to 9. The bulk fills write only empty first lines and raise the statement's
 * changed flag only when they write something.
 */
#include "compilation/owner_lines.h"

#include "compilation/compiled_statement.h"
#include "compilation/kn_block.h"
#include "platform/messages.h"
#include "platform/runtime.h"
#include "program/app_context.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <vector>

namespace {

bool typ_kn(int typ) {
    return typ == vykaz_typ_totozny_nedielovat || typ == vykaz_typ_totozny_dielovat ||
           typ == vykaz_typ_vyrovnanie_hranice;
}

bool typ_pravny(int typ) {
    return typ == vykaz_typ_netotozny_dielovat || typ == vykaz_typ_netotozny_aj_kn || typ == vykaz_typ_zjednoduseny ||
           typ == vykaz_typ_zjednodusene_diely;
}

// First KN row (from 1) whose new parcel is `parcela`, compared as whole texts; 0 for none.
int prvy_kn(const Statement& v, const QString& parcela) {
    for (int i = 1; i <= v.kn.pocet(); ++i)
        if (v.kn[i].kn_parcela_nov == parcela) return i;
    return 0;
}

int prvy_ps(const Statement& v, const QString& parcela) {
    for (int i = 1; i <= v.ps.pocet(); ++i)
        if (v.ps[i].ps_parcela_nov == parcela) return i;
    return 0;
}

// The KN rows taken into the legal state, found once for a whole fill.
class PrevzateRiadky {
public:
    // With no parts, no row is taken, whatever its mark. The part targets are gathered into a set
    // once, so each row test is one lookup instead of a walk over all the parts.
    explicit PrevzateRiadky(const Statement& v) : v_(v), su_diely_(v.diely.pocet() >= 1) {
        for (int d = 1; d <= v.diely.pocet(); ++d) ciele_.insert(v.diely[d].diel_k_parcele);
    }
    bool operator()(int i) const {
        if (!su_diely_) return false;
        const KnRiadok& k = v_.kn[i];
        return k.kn_v_pravnom_stave || ciele_.contains(k.kn_parcela_nov);
    }

private:
    const Statement& v_;
    bool su_diely_;
    QSet<QString> ciele_;
};

// A legal row with a remaining area that is the first row of its parcel.
bool prvy_zvysok(const PsRiadok& p) { return rt::Val(p.ps_vymera_nov) > 0 && rt::Val(p.ps_diel) < 2; }

QString& prvy_riadok(std::array<QString, 11>& sada) { return sada[1]; }

}  // namespace

RiadkyVlastnika riadky_vlastnika(const Statement& v, const VyberVlastnika& vyber) {
    RiadkyVlastnika r;
    const int i = vyber.zaznam;
    const std::array<QString, 11>* sada = nullptr;
    if (vyber.sada == SadaVlastnikov::Ps) {
        if (i >= 1 && i <= v.ps.pocet()) sada = &v.ps[i].vlast_ps;
    } else if (i >= 1 && i <= v.kn.pocet()) {
        sada = vyber.sada == SadaVlastnikov::Kn ? &v.kn[i].vlast_kn : &v.kn[i].vlast_lvc;
    }
    // A record of 0 or one past its table leaves all ten lines empty; set index k+1 goes to result
    // index k.
    if (sada)
        for (size_t k = 0; k < r.size(); ++k) r[k] = (*sada)[k + 1];
    return r;
}

VolbaParcely vyber_parcelu(AppContext& ctx, const ZostavenyVykaz& z, int riadok, const QString& text_bunky) {
    VolbaParcely volba;
    const Grid& g = z.grid;
    // The closing line and what lies below the last record (with the totals
    // row suppressed, the record right above the line too) take no owner.
    if (text_bunky.startsWith(QStringLiteral("------")) || riadok > z.zostava_riadok_ciary - 2) return volba;
    // The bounds are checked before any cell is read. A row outside the grid, or a grid without
    // column 14, clears the editor just as the rows below the line do.
    if (riadok < 0 || riadok >= g.Rows() || z.stlpec(14) >= g.Cols()) return volba;
    const QString druh = g.TextMatrix(riadok, z.stlpec(14));
    const QString bunka = g.TextMatrix(riadok, z.stlpec(11));
    if (druh.startsWith(kZanika)) {
        ctx.spravy().msgbox(QStringLiteral("K zanikajúcim parcelám nemožno doplniť údaje užívateľa - vlastníka."),
                            Ikona::Informacia, kTitulokProgramu);
        return volba;
    }
    // A row without a new parcel clears the editor, because akcia is still Vymazat here.
    if (rt::Trim(bunka).isEmpty()) return volba;

    const Statement& v = ctx.vykaz;
    const int typ = v.vykaz_typ;
    if (!typ_kn(typ) && !typ_pravny(typ)) {
        ctx.spravy().msgbox(QStringLiteral("Neznámy typ výkazu výmer"), Ikona::Vykricnik, kTitulokSprava);
        volba.akcia = VolbaParcely::Akcia::Ponechat;
        return volba;
    }

    volba.akcia = VolbaParcely::Akcia::Nacitat;
    volba.parcela = bunka;
    bool sprava_lv_c = false;
    // The tests run in order, and the first one that holds picks the set. In KN types, every row
    // uses the KN set of the first KN row with that parcel.
    if (typ_kn(typ) || riadok >= z.vykaz_riadok_ps_ciara) {
        volba.vyber = {SadaVlastnikov::Kn, prvy_kn(v, bunka)};
    } else if (riadok >= z.vykaz_riadok_ps_koniec) {
        // The compiled parcels listed after the legal records.
        volba.vyber = {SadaVlastnikov::Lvc, prvy_kn(v, bunka)};
    } else if (bunka.startsWith(u'(')) {
        // The remaining parcel of a legal row.
        volba.parcela = rt::Mid(bunka, 2, 10);
        volba.vyber = {SadaVlastnikov::Ps, prvy_ps(v, volba.parcela)};
    } else {
        // An LV "C" parcel: its lines are those of the KN row of that new parcel.
        volba.vyber = {SadaVlastnikov::Lvc, prvy_kn(v, bunka)};
        // Only this branch reports a miss. The message is shown after the result is filled in.
        sprava_lv_c = volba.vyber.zaznam == 0;
    }
    volba.povolit = !rt::Trim(volba.parcela).isEmpty();
    // A "(" alone names no parcel: it must not find a legal row whose remaining parcel is empty.
    if (!volba.povolit) volba.vyber.zaznam = 0;
    // Lines are read only for a found record. A miss leaves `riadky` empty and, with zaznam 0, the
    // store disabled.
    if (volba.vyber.zaznam != 0) volba.riadky = riadky_vlastnika(v, volba.vyber);
    if (sprava_lv_c)
        ctx.spravy().msgbox(QStringLiteral("Parcela právneho stavu na LV 'C' sa nenachádza v stave podľa KN !"),
                            Ikona::Kriticka, kTitulokSprava);
    return volba;
}

bool uloz_vlastnikov(AppContext& ctx, const VyberVlastnika& vyber, const RiadkyVlastnika& riadky) {
    Statement& v = ctx.vykaz;
    // The flag is raised before any check, so a refused store still marks the statement changed.
    v.vykaz_zmeneny = true;
    const int typ = v.vykaz_typ;
    // KN types always store into the KN set, whatever set the click chose.
    const SadaVlastnikov sada = typ_kn(typ) ? SadaVlastnikov::Kn : vyber.sada;
    if (!typ_kn(typ) && !typ_pravny(typ)) return false;
    const int i = vyber.zaznam;
    std::array<QString, 11>* ciel = nullptr;
    if (sada == SadaVlastnikov::Ps) {
        if (i >= 1 && i <= v.ps.pocet()) ciel = &v.ps[i].vlast_ps;
    } else if (i >= 1 && i <= v.kn.pocet()) {
        ciel = sada == SadaVlastnikov::Kn ? &v.kn[i].vlast_kn : &v.kn[i].vlast_lvc;
    }
    if (!ciel) return false;
    for (size_t k = 0; k < riadky.size(); ++k) (*ciel)[k + 1] = rt::Trim(riadky[k]);
    return true;
}

void dopln_doterajsi(AppContext& ctx) {
    Statement& v = ctx.vykaz;
    const int typ = v.vykaz_typ;
    if (typ_kn(typ)) {
        // Each run of rows filled by this click reads "doterajší" on its first row, "detto" below it.
        const int n = v.kn.pocet();
        // One flag per row, with index 0 unused. The max guards against a negative count.
        std::vector<char> vyplneny(static_cast<size_t>(std::max(n, 0)) + 1, 0);
        for (int i = 1; i <= n; ++i) {
            KnRiadok& k = v.kn[i];
            if (!k.kn_parcela_nov.isEmpty() && prvy_riadok(k.vlast_kn).isEmpty()) {
                prvy_riadok(k.vlast_kn) = kDoterajsi;
                vyplneny[static_cast<size_t>(i)] = 1;
                v.vykaz_zmeneny = true;
            }
            // Only a row filled in this pass becomes detto, and only when the row above was filled
            // in this pass too. For example, empty rows 3, 4 and 5 get doterajší, detto, detto. If
            // row 6 already held text, row 7 starts again with doterajší.
            if (vyplneny[static_cast<size_t>(i)] && i > 1 && vyplneny[static_cast<size_t>(i) - 1])
                prvy_riadok(k.vlast_kn) = kDetto;
        }
        return;
    }
    if (!typ_pravny(typ)) {
        ctx.spravy().msgbox(QStringLiteral("Neznámy typ výkazu výmer."), Ikona::Vykricnik, kTitulokSprava);
        return;
    }

    for (int i = 1; i <= v.ps.pocet(); ++i) {
        PsRiadok& p = v.ps[i];
        // LV "C" rows are filled through their KN row in the next loops, not in their own set.
        if (p.ps_typ == ps_typ_lv_c) continue;
        if (prvy_riadok(p.vlast_ps).isEmpty() && prvy_zvysok(p)) {
            prvy_riadok(p.vlast_ps) = kDoterajsi;
            v.vykaz_zmeneny = true;
        }
    }
    QHash<QString, int> kn_parcely;
    // The walk runs from the last row up, so an earlier row overwrites a later one with the same
    // parcel. Each parcel thus maps to its first KN row, as prvy_kn would find it, with one lookup
    // per legal row.
    for (int j = v.kn.pocet(); j >= 1; --j) kn_parcely.insert(v.kn[j].kn_parcela_nov, j);
    for (int i = 1; i <= v.ps.pocet(); ++i) {
        const PsRiadok& p = v.ps[i];
        if (p.ps_typ != ps_typ_lv_c || p.ps_parcela_nov.isEmpty()) continue;
        const int j = kn_parcely.value(p.ps_parcela_nov, 0);
        // Each missing parcel gets its own message, and the fill goes on with the next row.
        if (j == 0) {
            ctx.spravy().msgbox(QStringLiteral("Parcela právneho stavu p.č. ") + p.ps_parcela_nov +
                                    QStringLiteral(" na LV C sa nenachádza v KN stave !"),
                                Ikona::Informacia, kTitulokProgramu);
            continue;
        }
        KnRiadok& k = v.kn[j];
        if (prvy_riadok(k.vlast_lvc).isEmpty() && prvy_zvysok(p)) {
            prvy_riadok(k.vlast_lvc) = kDoterajsi;
            v.vykaz_zmeneny = true;
        }
    }
    // This pass runs after the LV "C" pass, so rows filled there keep doterajší; only rows still
    // empty get detto.
    const PrevzateRiadky prevzaty(v);
    for (int i = 1; i <= v.kn.pocet(); ++i) {
        KnRiadok& k = v.kn[i];
        if (prevzaty(i) && !k.kn_parcela_nov.isEmpty() && prvy_riadok(k.vlast_lvc).isEmpty()) {
            prvy_riadok(k.vlast_lvc) = kDetto;
            v.vykaz_zmeneny = true;
        }
    }
}

void dopln_ako_v_pravnom_stave(AppContext& ctx) {
    Statement& v = ctx.vykaz;
    const int n = v.kn.pocet();
    const PrevzateRiadky prevzaty(v);
    for (int i = 1; i <= n; ++i) {
        KnRiadok& k = v.kn[i];
        // Rows not taken into the legal state, rows without a parcel and rows with a first line
        // already written are left for the second loop or untouched.
        if (!prevzaty(i) || k.kn_parcela_nov.isEmpty() || !prvy_riadok(k.vlast_kn).isEmpty()) continue;
        prvy_riadok(k.vlast_kn) = kAkoVPravnomStave;
        v.vykaz_zmeneny = true;
        // The row above counts whether it got its text now or before this call. A taken row under
        // an older "detto" therefore also reads detto.
        if (i > 1) {
            const QString& nad = v.kn[i - 1].vlast_kn[1];
            if (nad == kAkoVPravnomStave || nad == kDetto) prvy_riadok(k.vlast_kn) = kDetto;
        }
    }
    // The rest keep their former owner; a run filled together reads "detto" below its first row.
    std::vector<char> vyplneny(static_cast<size_t>(std::max(n, 0)) + 1, 0);
    // Runs here count only rows filled in this loop. A row right under one filled in the first
    // loop starts with doterajší, not detto.
    for (int i = 1; i <= n; ++i) {
        KnRiadok& k = v.kn[i];
        if (k.kn_parcela_nov.isEmpty() || !prvy_riadok(k.vlast_kn).isEmpty()) continue;
        prvy_riadok(k.vlast_kn) = kDoterajsi;
        vyplneny[static_cast<size_t>(i)] = 1;
        v.vykaz_zmeneny = true;
        if (i > 1 && vyplneny[static_cast<size_t>(i) - 1]) prvy_riadok(k.vlast_kn) = kDetto;
    }
}

QString popis_schranky_vlastnikov(const RiadkyVlastnika& riadky) {
    return u' ' + riadky[0] + u' ' + riadky[1] + u' ' + riadky[2] + QStringLiteral("...... ");
}
