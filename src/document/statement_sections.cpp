// The sections of the seven statement types: parcel records, notes, legal-state
// records, parts and options, read and written. Types 1, 2 and 5 keep 20
// parcel fields and the part's state before its register kind; types 3, 4, 6
// and 7 keep 31 parcel fields, a legal state and the kind before the state.

#include "document/entry_fields.h"
#include "document/statement_file.h"
#include "document/statement_lines.h"

#include <algorithm>

namespace {

using zq::pole;
using zq::riadok;
using zq::stlpec;

using zq::kDiely;
using zq::kKoniec;
using zq::kParametre;
using zq::kPoznamky;
using zq::kPStav;

// Old abbreviations of land types in files of version 19 and below.
QString nazov_druhu(const QString& druh) {
    if (druh == QStringLiteral("tr.tráv.por.")) return QStringLiteral("trv.tráv.porast");
    if (druh == QStringLiteral("lesný pozem.")) return QStringLiteral("lesný pozemok");
    if (druh == QStringLiteral("zast. plocha")) return QStringLiteral("zastav. plocha");
    if (druh == QStringLiteral("ostat.plocha")) return QStringLiteral("ostatná plocha");
    return druh;
}

void chyba_sekcie(AppContext& ctx) { ctx.spravy().msgbox(zq::kNekompletne, Ikona::Kriticka, kTitulokSprava); }

bool prilis_vela_dielov(AppContext& ctx, int pocet) {
    if (pocet <= kMaxDielovZoSuboru) return false;
    ctx.spravy().msgbox(QStringLiteral("Prekročený maximálny počet dielov ( 3000 ). Zoznam dielov nebol načítaný ! "),
                        Ikona::Kriticka, kTitulokSprava);
    return true;
}

// The fields a parcel record and a legal-state record share: sheet, parcel,
// area, land type and use before and after, the owners 1 to 10 and the part.
template <class R>
struct PolaParcely {
    std::array<QString R::*, 9> texty;
    std::array<QString, 11> R::*vlastnici;
    QString R::*diel;
    int sirka_dielu;  // width of the part in a line of fixed columns
};

const PolaParcely<KnRiadok> kPolaKn{{&KnRiadok::kn_lv, &KnRiadok::kn_parcela_dot, &KnRiadok::kn_vymera_dot,
                                     &KnRiadok::kn_druh_dot, &KnRiadok::kn_vyuzitie_dot, &KnRiadok::kn_parcela_nov,
                                     &KnRiadok::kn_vymera_nov, &KnRiadok::kn_druh_nov, &KnRiadok::kn_vyuzitie_nov},
                                    &KnRiadok::vlast_kn,
                                    &KnRiadok::kn_diel,
                                    2};
const PolaParcely<PsRiadok> kPolaPs{{&PsRiadok::ps_vlozka_lv, &PsRiadok::ps_parcela_dot, &PsRiadok::ps_vymera_dot,
                                     &PsRiadok::ps_druh_dot, &PsRiadok::ps_vyuzitie_dot, &PsRiadok::ps_parcela_nov,
                                     &PsRiadok::ps_vymera_nov, &PsRiadok::ps_druh_nov, &PsRiadok::ps_vyuzitie_nov},
                                    &PsRiadok::vlast_ps,
                                    &PsRiadok::ps_diel,
                                    7};

// Fields 0 to 19 of a "|" record.
template <class R>
void citaj_polia(R& k, const QStringList& p, const PolaParcely<R>& m) {
    for (size_t i = 0; i < m.texty.size(); ++i) k.*m.texty[i] = pole(p, static_cast<int>(i));
    for (int i = 1; i <= 10; ++i) (k.*m.vlastnici)[static_cast<size_t>(i)] = pole(p, 8 + i);
    k.*m.diel = pole(p, 19);
}

// The same fields from a line of fixed columns; `w` is the width of the
// land-type and use columns (15 in types 3 to 7, 14 in types 1, 2 and 5).
template <class R>
void citaj_stlpce(R& k, const QString& r, const PolaParcely<R>& m, int w) {
    const auto& t = m.texty;
    k.*t[0] = stlpec(r, 1, 9);
    k.*t[1] = stlpec(r, 10, 9);
    k.*t[2] = stlpec(r, 20, 9);
    k.*t[3] = nazov_druhu(stlpec(r, 30, w));
    k.*t[4] = stlpec(r, 45, w);
    k.*t[5] = stlpec(r, 60, 9);
    k.*t[6] = stlpec(r, 70, 9);
    k.*t[7] = nazov_druhu(stlpec(r, 80, w));
    k.*t[8] = stlpec(r, 95, w);
    for (int i = 1; i <= 4; ++i) (k.*m.vlastnici)[static_cast<size_t>(i)] = stlpec(r, 110 + 20 * (i - 1), 20);
    k.*m.diel = stlpec(r, 190, m.sirka_dielu);
}

// Fields 0 to 19, each followed by "|".
template <class R>
void pis_polia(zq::Skladany& s, const R& k, const PolaParcely<R>& m) {
    for (QString R::*x : m.texty) {
        s += k.*x;
        s += u'|';
    }
    for (int i = 1; i <= 10; ++i) {
        s += (k.*m.vlastnici)[static_cast<size_t>(i)];
        s += u'|';
    }
    s += k.*m.diel;
    s += u'|';
}

// What sets the types apart in the sections read here.
struct PopisTypu {
    // Types 3, 4, 6 and 7: parcel records go on with the owners of the legal
    // state and whether the parcel is in it, the legal-state records follow
    // the notes, and a part record keeps its register kind before its state.
    bool pravny;
    int16_t oznacenie_kn;  // option 5 of a file without options
    int16_t stav_dielu;    // state of a fixed-column part that reads as 0
};

constexpr PopisTypu kTypy125{false, 2, 2};
constexpr PopisTypu kTypy3467{true, 1, 1};

// Options after "#Parametre" and the line of that marker; five option lines
// followed by a marker leave option 6 at 0. A file without options gets the
// defaults and 0.
int citaj_parametre(Statement& v, int16_t oznacenie_kn) {
    const int r = zq::najdi(v, kParametre);
    if (r == 0) {
        v.vykaz_parametre = {0, 0, 0, 0, oznacenie_kn, 0, 0};
        return 0;
    }
    for (int i = 1; i <= 5; ++i) v.vykaz_parametre[static_cast<size_t>(i)] = zq::cislo_na_zaciatku(riadok(v, r + i));
    const QString& siesty = riadok(v, r + 6);
    v.vykaz_parametre[6] = siesty.startsWith(u'#') ? int16_t{0} : zq::cislo_na_zaciatku(siesty);
    return r;
}

// Notes are lines `od` to `po`.
void citaj_poznamky(AppContext& ctx, Priebeh& priebeh, int od, int po) {
    Statement& v = ctx.vykaz;
    zq::over_kapacitu(po - od + 1, v.pozn_zoznam.kapacita());
    for (int i = od; i <= po; ++i) {
        zq::krok(ctx, priebeh);
        zq::over_zaznam(riadok(v, i));
        v.pozn_zoznam.pridaj(riadok(v, i));
    }
}

// Parcel records of lines 2 to the line before "#Poznamky", then kn_pocet.
// Gives the line of "#Poznamky"; 0, reported, when the file has none.
int citaj_parcely(AppContext& ctx, Priebeh& priebeh, bool pravny) {
    Statement& v = ctx.vykaz;
    const int p = zq::najdi(v, kPoznamky);
    if (p == 0) {
        chyba_sekcie(ctx);
        return 0;
    }
    zq::over_kapacitu(p - 2, v.kn.kapacita());
    v.kn.rezervuj(p - 2);
    const bool oddelene = v.vykaz_verzia_suboru >= 20;
    QStringList f;
    zq::SpolocneTexty texty;
    for (int i = 2; i <= p - 1; ++i) {
        zq::krok(ctx, priebeh);
        KnRiadok& k = v.kn[i - 1];
        const QString& r = riadok(v, i);
        zq::over_zaznam(r);
        if (oddelene) {
            zq::polia(r, f, texty);
            citaj_polia(k, f, kPolaKn);
            if (pravny) {
                for (int j = 1; j <= 10; ++j) k.vlast_lvc[static_cast<size_t>(j)] = pole(f, 19 + j);
                k.kn_v_pravnom_stave = rt::CBool(pole(f, 30));
            }
        } else {
            citaj_stlpce(k, r, kPolaKn, pravny ? 15 : 14);
            if (pravny) {
                for (int j = 1; j <= 4; ++j) k.vlast_lvc[static_cast<size_t>(j)] = stlpec(r, 200 + 20 * (j - 1), 20);
                const QString stav = stlpec(r, 290, 6);
                k.kn_v_pravnom_stave = stav.isEmpty() ? false : rt::CBool(stav);
            }
        }
        zq::over_zaznam(r, k.kn_lv);
        if (oddelene) zq::uvolni_zaznam(v, i);
    }
    v.kn.nastav_pocet(p - 2 < 0 ? 0 : p - 2);
    return p;
}

// Legal-state records between the markers at lines s and d.
void citaj_pravny_stav(AppContext& ctx, Priebeh& priebeh, int s, int d) {
    Statement& v = ctx.vykaz;
    const bool oddelene = v.vykaz_verzia_suboru >= 20;
    const int ps_pocet = d - s - 1 < 0 ? 0 : d - s - 1;
    zq::over_kapacitu(ps_pocet, v.ps.kapacita());
    v.ps.rezervuj(ps_pocet);
    v.ps.nastav_pocet(ps_pocet);
    v.ps_pocet_nacitanych = 0;
    QStringList f;
    zq::SpolocneTexty texty;
    for (int i = s + 1; i <= d - 1; ++i) {
        zq::krok(ctx, priebeh);
        ++v.ps_pocet_nacitanych;
        PsRiadok& ps = v.ps[v.ps_pocet_nacitanych];
        const QString& r = riadok(v, i);
        zq::over_zaznam(r);
        if (oddelene) {
            zq::polia(r, f, texty);
            citaj_polia(ps, f, kPolaPs);
            ps.ps_typ = rt::CInt(pole(f, 20));
            ps.ps_povodne_ku = pole(f, 21);
            ps.ps_lv_pk = pole(f, 22);
        } else {
            citaj_stlpce(ps, r, kPolaPs, 15);
            ps.ps_typ = zq::cislo_na_zaciatku(r.mid(199, 3));
            ps.ps_povodne_ku = stlpec(r, 210, 30);
            ps.ps_lv_pk = stlpec(r, 240, 19);
        }
        zq::over_zaznam(r, ps.ps_vlozka_lv);
        if (oddelene) zq::uvolni_zaznam(v, i);
    }
}

// One part record.
void citaj_diel(DielRiadok& di, const QString& r, bool oddelene, const PopisTypu& t, QStringList& f,
               zq::SpolocneTexty& texty) {
    if (oddelene) {
        zq::polia(r, f, texty);
        di.diel_cislo = pole(f, 0);
        di.diel_od_parcely = pole(f, 1);
        di.diel_k_parcele = pole(f, 2);
        di.diel_vymera = pole(f, 3);
        if (t.pravny) {
            di.diel_typ_ps = rt::CInt(pole(f, 4));
            di.diel_stav = rt::CInt(pole(f, 5));
        } else {
            di.diel_stav = rt::CInt(pole(f, 4));
            di.diel_typ_ps = zq::cislo_na_zaciatku(pole(f, 5));
            if (di.diel_typ_ps == 0) di.diel_typ_ps = 3;
        }
    } else {
        di.diel_cislo = stlpec(r, 1, 9);
        di.diel_od_parcely = stlpec(r, 10, 9);
        di.diel_k_parcele = stlpec(r, 20, 9);
        di.diel_vymera = stlpec(r, 30, 9);
        if (t.pravny) di.diel_typ_ps = zq::cislo_na_zaciatku(r.mid(39, 3));
        di.diel_stav = zq::cislo_na_zaciatku(r.mid(49, 3));
        if (di.diel_stav == 0) di.diel_stav = t.stav_dielu;
        // Types 1, 2 and 5 keep no register kind in fixed columns.
        if (!t.pravny) di.diel_typ_ps = 3;
    }
}

// The options, then the part records from the line after "#Diely" at line d
// to the line before the options. Without options the parts end at the last
// line but one, or before the next section marker when one comes earlier.
bool citaj_diely(AppContext& ctx, Priebeh& priebeh, int d, const PopisTypu& t) {
    Statement& v = ctx.vykaz;
    const int r = citaj_parametre(v, t.oznacenie_kn);
    if (r > 0) zq::krok(ctx, priebeh);
    const int posledny =
        r > 0 ? r - 1 : std::min(v.vykaz_pocet_riadkov() - 1, zq::koniec_otvorenej(v, d) - 1);
    v.diely.nastav_pocet(0);
    if (prilis_vela_dielov(ctx, posledny - d)) return false;
    v.diely.rezervuj(posledny - d);
    const bool oddelene = v.vykaz_verzia_suboru >= 20;
    QStringList f;
    zq::SpolocneTexty texty;
    for (int i = d + 1; i <= posledny; ++i) {
        zq::krok(ctx, priebeh);
        DielRiadok& di = v.diely[v.diely.pocet() + 1];
        v.diely.nastav_pocet(v.diely.pocet() + 1);
        const QString& r = riadok(v, i);
        zq::over_zaznam(r);
        citaj_diel(di, r, oddelene, t, f, texty);
        zq::over_zaznam(r, di.diel_cislo);
        if (oddelene) zq::uvolni_zaznam(v, i);
    }
    return true;
}

// Types 2 to 7: parcels, notes, the legal state where the type has one,
// options and parts.
bool nacitaj_s_dielmi(AppContext& ctx, Priebeh& priebeh, const PopisTypu& t) {
    Statement& v = ctx.vykaz;
    const int p = citaj_parcely(ctx, priebeh, t.pravny);
    if (p == 0) return false;
    // The notes end at the legal-state records, or at the parts in types
    // without a legal state.
    const int koniec = zq::najdi(v, t.pravny ? kPStav : kDiely);
    if (koniec == 0) {
        chyba_sekcie(ctx);
        return false;
    }
    citaj_poznamky(ctx, priebeh, p + 1, koniec - 1);
    int d = koniec;
    if (t.pravny) {
        d = zq::najdi(v, kDiely);
        if (d == 0) {
            chyba_sekcie(ctx);
            return false;
        }
        citaj_pravny_stav(ctx, priebeh, koniec, d);
    }
    return citaj_diely(ctx, priebeh, d, t);
}

QString moznost(int16_t hodnota, bool sifruj) {
    const QString s = rt::Str(hodnota);
    return sifruj ? s : s + u' ';
}

}  // namespace

bool nacitaj_typ1(AppContext& ctx, Priebeh& priebeh) {
    Statement& v = ctx.vykaz;
    const int p = citaj_parcely(ctx, priebeh, false);
    if (p == 0) return false;
    const int r = citaj_parametre(v, kTypy125.oznacenie_kn);
    zq::krok(ctx, priebeh);
    // Without "#Parametre" and "#Koniec" the notes end before the next section
    // marker, or with the file.
    int e = r;
    if (e == 0) e = zq::najdi(v, kKoniec);
    if (e == 0) e = zq::koniec_otvorenej(v, p);
    citaj_poznamky(ctx, priebeh, p + 1, e - 1);
    return true;
}

bool nacitaj_typ2(AppContext& ctx, Priebeh& priebeh) { return nacitaj_s_dielmi(ctx, priebeh, kTypy125); }
bool nacitaj_typ3(AppContext& ctx, Priebeh& priebeh) { return nacitaj_s_dielmi(ctx, priebeh, kTypy3467); }
bool nacitaj_typ4(AppContext& ctx, Priebeh& priebeh) { return nacitaj_s_dielmi(ctx, priebeh, kTypy3467); }

QStringList riadky_vykazu(AppContext& ctx, Priebeh& priebeh) {
    const Statement& v = ctx.vykaz;
    QStringList riadky;
    riadky.reserve(v.kn.pocet() + v.ps.pocet() + v.diely.pocet() + v.pozn_zoznam.pocet() + v.vp_riadky_kn.pocet() +
                   v.vp_riadky_ps.pocet() + v.vp_riadky_diely.pocet() + 200);
    VystupVykazu vystup(riadky);
    pis_vykaz(ctx, vystup, priebeh);
    return riadky;
}

void pis_vykaz(AppContext& ctx, VystupVykazu& out, Priebeh& priebeh) {
    const Statement& v = ctx.vykaz;
    const int16_t typ = v.vykaz_typ;
    if (typ < 1 || typ > 7) throw rt::RuntimeError(rt::kChybaArgument);
    const bool s = v.vykaz_sifrovany == 1;
    const bool pravny = typ == 3 || typ == 4 || typ == 6 || typ == 7;
    const bool diely = typ != 1;

    out.pis_zasifrovany(hlavicka_vykazu(ctx), ctx.nahoda());

    zq::Skladany z;
    const QString pravda = rt::CStr(true);
    const QString nepravda = rt::CStr(false);
    for (int i = 1, n = kn_pocet_zapisanych(v); i <= n; ++i) {
        zq::krok(ctx, priebeh);
        const KnRiadok& k = v.kn[i];
        z.vymaz();
        pis_polia(z, k, kPolaKn);
        if (pravny) {
            for (int j = 1; j <= 10; ++j) {
                z += k.vlast_lvc[static_cast<size_t>(j)];
                z += u'|';
            }
            z += k.kn_v_pravnom_stave ? pravda : nepravda;
            z += u'|';
        }
        z += QStringLiteral("||");
        zq::pis(ctx, out, z, s);
    }
    zq::pis(ctx, out, kPoznamky, s);
    for (int i = 1; i <= v.pozn_zoznam.pocet(); ++i) {
        zq::krok(ctx, priebeh);
        zq::pis(ctx, out, v.pozn_zoznam[i], s);
    }
    if (pravny) {
        zq::pis(ctx, out, kPStav, s);
        for (int i = 1, n = ps_pocet_zapisanych(v); i <= n; ++i) {
            zq::krok(ctx, priebeh);
            const PsRiadok& p = v.ps[i];
            z.vymaz();
            pis_polia(z, p, kPolaPs);
            z += QString::number(p.ps_typ);
            z += u'|';
            z += p.ps_povodne_ku;
            z += u'|';
            z += p.ps_lv_pk;
            z += QStringLiteral("|||");
            zq::pis(ctx, out, z, s);
        }
    }
    if (diely) {
        zq::pis(ctx, out, kDiely, s);
        for (int i = 1; i <= v.diely.pocet(); ++i) {
            zq::krok(ctx, priebeh);
            const DielRiadok& d = v.diely[i];
            const int16_t pole4 = pravny ? d.diel_typ_ps : d.diel_stav;
            const int16_t pole5 = pravny ? d.diel_stav : d.diel_typ_ps;
            z.vymaz();
            for (const QString* t : {&d.diel_cislo, &d.diel_od_parcely, &d.diel_k_parcele, &d.diel_vymera}) {
                z += *t;
                z += u'|';
            }
            z += QString::number(pole4);
            z += u'|';
            z += QString::number(pole5);
            z += QStringLiteral("|||");
            zq::pis(ctx, out, z, s);
        }
    }
    zq::pis(ctx, out, kParametre, s);
    for (int i = 1; i <= 6; ++i) zq::pis(ctx, out, moznost(v.vykaz_parametre[static_cast<size_t>(i)], s), s);
    zq::pis(ctx, out, kKoniec, s);

    uloz_tabulku_GP(ctx, out, priebeh);
    uloz_strany(ctx, out);
    Uloz_VP(ctx, out);
    Uloz_Kody1(ctx, out);
    Uloz_Kody2(ctx, out);
    Uloz_Rstavby(ctx, out);
    Uloz_Stavby(ctx, out);
}
