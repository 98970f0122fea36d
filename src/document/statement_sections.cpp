// The sections of the seven statement types: parcel records, notes, legal-state
// records, parts and options, read and written. Types 1, 2 and 5 keep 20
// parcel fields and the part's state before its register kind; types 3, 4, 6
// and 7 keep 31 parcel fields, a legal state and the kind before the state.

#include "document/statement_file.h"
#include "document/statement_lines.h"

namespace {

using zq::pole;
using zq::riadok;
using zq::stlpec;

const QString kPoznamky = QStringLiteral("#Poznamky");
const QString kPStav = QStringLiteral("#PStav");
const QString kDiely = QStringLiteral("#Diely");
const QString kParametre = QStringLiteral("#Parametre");
const QString kKoniec = QStringLiteral("#Koniec");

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

// Fields 0 to 19 of a parcel record.
void parcela_20(KnRiadok& k, const QStringList& p) {
    k.kn_lv = pole(p, 0);
    k.kn_parcela_dot = pole(p, 1);
    k.kn_vymera_dot = pole(p, 2);
    k.kn_druh_dot = pole(p, 3);
    k.kn_vyuzitie_dot = pole(p, 4);
    k.kn_parcela_nov = pole(p, 5);
    k.kn_vymera_nov = pole(p, 6);
    k.kn_druh_nov = pole(p, 7);
    k.kn_vyuzitie_nov = pole(p, 8);
    for (int i = 1; i <= 10; ++i) k.vlast_kn[static_cast<size_t>(i)] = pole(p, 8 + i);
    k.kn_diel = pole(p, 19);
}

// Parcel line of fixed columns; `siroke` are the 15-character land-type and
// use columns of types 3 to 7 (14 in types 1, 2 and 5).
void parcela_stlpce(KnRiadok& k, const QString& r, bool siroke) {
    const int w = siroke ? 15 : 14;
    k.kn_lv = stlpec(r, 1, 9);
    k.kn_parcela_dot = stlpec(r, 10, 9);
    k.kn_vymera_dot = stlpec(r, 20, 9);
    k.kn_druh_dot = nazov_druhu(stlpec(r, 30, w));
    k.kn_vyuzitie_dot = stlpec(r, 45, w);
    k.kn_parcela_nov = stlpec(r, 60, 9);
    k.kn_vymera_nov = stlpec(r, 70, 9);
    k.kn_druh_nov = nazov_druhu(stlpec(r, 80, w));
    k.kn_vyuzitie_nov = stlpec(r, 95, w);
    for (int i = 1; i <= 4; ++i) k.vlast_kn[static_cast<size_t>(i)] = stlpec(r, 110 + 20 * (i - 1), 20);
    k.kn_diel = stlpec(r, 190, 2);
}

// Options after "#Parametre" at line R; five option lines followed by a
// marker leave option 6 at 0.
void citaj_parametre(Statement& v, int r) {
    for (int i = 1; i <= 5; ++i) v.vykaz_parametre[static_cast<size_t>(i)] = zq::cislo_na_zaciatku(riadok(v, r + i));
    const QString& siesty = riadok(v, r + 6);
    v.vykaz_parametre[6] = siesty.startsWith(u'#') ? int16_t{0} : zq::cislo_na_zaciatku(siesty);
}

void predvolene_parametre(Statement& v, int16_t oznacenie_kn) {
    v.vykaz_parametre = {0, 0, 0, 0, oznacenie_kn, 0, 0};
}

// Notes are lines `od` to `po`.
void citaj_poznamky(AppContext& ctx, Priebeh& priebeh, int od, int po) {
    Statement& v = ctx.vykaz;
    zq::over_kapacitu(po - od + 1, v.pozn_zoznam.kapacita());
    for (int i = od; i <= po; ++i) {
        zq::krok(ctx, priebeh);
        v.pozn_zoznam.pridaj(riadok(v, i));
    }
}

// Parcel records of lines 2 to P - 1 (types 1, 2 and 5), then kn_pocet.
void citaj_parcely_20(AppContext& ctx, Priebeh& priebeh, int p) {
    Statement& v = ctx.vykaz;
    zq::over_kapacitu(p - 2, v.kn.kapacita());
    const bool oddelene = v.vykaz_verzia_suboru >= 20;
    for (int i = 2; i <= p - 1; ++i) {
        zq::krok(ctx, priebeh);
        if (oddelene)
            parcela_20(v.kn[i - 1], zq::polia(riadok(v, i)));
        else
            parcela_stlpce(v.kn[i - 1], riadok(v, i), false);
    }
    v.kn.nastav_pocet(p - 2 < 0 ? 0 : p - 2);
}

void pis_parcelu_20(QString& s, const KnRiadok& k) {
    const QString* p[] = {&k.kn_lv,          &k.kn_parcela_dot,  &k.kn_vymera_dot, &k.kn_druh_dot,
                          &k.kn_vyuzitie_dot, &k.kn_parcela_nov, &k.kn_vymera_nov, &k.kn_druh_nov,
                          &k.kn_vyuzitie_nov};
    for (const QString* x : p) s += *x + u'|';
    for (int i = 1; i <= 10; ++i) s += k.vlast_kn[static_cast<size_t>(i)] + u'|';
    s += k.kn_diel + u'|';
}

QString moznost(int16_t hodnota, bool sifruj) {
    const QString s = rt::Str(hodnota);
    return sifruj ? s : s + u' ';
}

}  // namespace

bool nacitaj_typ1(AppContext& ctx, Priebeh& priebeh) {
    Statement& v = ctx.vykaz;
    const int p = zq::najdi(v, kPoznamky);
    if (p == 0) {
        chyba_sekcie(ctx);
        return false;
    }
    citaj_parcely_20(ctx, priebeh, p);
    const int r = zq::najdi(v, kParametre);
    if (r > 0)
        citaj_parametre(v, r);
    else
        predvolene_parametre(v, 2);
    zq::krok(ctx, priebeh);
    int e = r;
    if (e == 0) e = zq::najdi(v, kKoniec);
    if (e == 0) e = v.vykaz_pocet_riadkov() + 1;
    citaj_poznamky(ctx, priebeh, p + 1, e - 1);
    return true;
}

bool nacitaj_typ2(AppContext& ctx, Priebeh& priebeh) {
    Statement& v = ctx.vykaz;
    const int p = zq::najdi(v, kPoznamky);
    if (p == 0) {
        chyba_sekcie(ctx);
        return false;
    }
    citaj_parcely_20(ctx, priebeh, p);
    const int d = zq::najdi(v, kDiely);
    if (d == 0) {
        chyba_sekcie(ctx);
        return false;
    }
    citaj_poznamky(ctx, priebeh, p + 1, d - 1);
    const int r = zq::najdi(v, kParametre);
    int posledny;
    if (r > 0) {
        citaj_parametre(v, r);
        zq::krok(ctx, priebeh);
        posledny = r - 1;
    } else {
        predvolene_parametre(v, 2);
        posledny = v.vykaz_pocet_riadkov() - 1;
    }
    v.diely.nastav_pocet(0);
    if (prilis_vela_dielov(ctx, posledny - d)) return false;
    const bool oddelene = v.vykaz_verzia_suboru >= 20;
    for (int i = d + 1; i <= posledny; ++i) {
        zq::krok(ctx, priebeh);
        DielRiadok& di = v.diely[v.diely.pocet() + 1];
        v.diely.nastav_pocet(v.diely.pocet() + 1);
        const QString& r2 = riadok(v, i);
        if (oddelene) {
            const QStringList f = zq::polia(r2);
            di.diel_cislo = pole(f, 0);
            di.diel_od_parcely = pole(f, 1);
            di.diel_k_parcele = pole(f, 2);
            di.diel_vymera = pole(f, 3);
            di.diel_stav = rt::CInt(pole(f, 4));
            di.diel_typ_ps = zq::cislo_na_zaciatku(pole(f, 5));
            if (di.diel_typ_ps == 0) di.diel_typ_ps = 3;
        } else {
            di.diel_cislo = stlpec(r2, 1, 9);
            di.diel_od_parcely = stlpec(r2, 10, 9);
            di.diel_k_parcele = stlpec(r2, 20, 9);
            di.diel_vymera = stlpec(r2, 30, 9);
            di.diel_stav = zq::cislo_na_zaciatku(r2.mid(49, 3));
            if (di.diel_stav == 0) di.diel_stav = 2;
            di.diel_typ_ps = 3;
        }
    }
    return true;
}

namespace {

// Types 3, 4, 6 and 7: both readers are one.
bool nacitaj_typ34(AppContext& ctx, Priebeh& priebeh) {
    Statement& v = ctx.vykaz;
    const int p = zq::najdi(v, kPoznamky);
    if (p == 0) {
        chyba_sekcie(ctx);
        return false;
    }
    const bool oddelene = v.vykaz_verzia_suboru >= 20;
    zq::over_kapacitu(p - 2, v.kn.kapacita());
    for (int i = 2; i <= p - 1; ++i) {
        zq::krok(ctx, priebeh);
        KnRiadok& k = v.kn[i - 1];
        const QString& r = riadok(v, i);
        if (oddelene) {
            const QStringList f = zq::polia(r);
            parcela_20(k, f);
            for (int j = 1; j <= 10; ++j) k.vlast_lvc[static_cast<size_t>(j)] = pole(f, 19 + j);
            k.kn_v_pravnom_stave = rt::CBool(pole(f, 30));
        } else {
            parcela_stlpce(k, r, true);
            for (int j = 1; j <= 4; ++j) k.vlast_lvc[static_cast<size_t>(j)] = stlpec(r, 200 + 20 * (j - 1), 20);
            const QString pravny = stlpec(r, 290, 6);
            k.kn_v_pravnom_stave = pravny.isEmpty() ? false : rt::CBool(pravny);
        }
    }
    v.kn.nastav_pocet(p - 2 < 0 ? 0 : p - 2);

    const int s = zq::najdi(v, kPStav);
    if (s == 0) {
        chyba_sekcie(ctx);
        return false;
    }
    citaj_poznamky(ctx, priebeh, p + 1, s - 1);

    const int d = zq::najdi(v, kDiely);
    if (d == 0) {
        chyba_sekcie(ctx);
        return false;
    }
    const int ps_pocet = d - s - 1 < 0 ? 0 : d - s - 1;
    zq::over_kapacitu(ps_pocet, v.ps.kapacita());
    v.ps.nastav_pocet(ps_pocet);
    v.ps_pocet_nacitanych = 0;
    for (int i = s + 1; i <= d - 1; ++i) {
        zq::krok(ctx, priebeh);
        ++v.ps_pocet_nacitanych;
        PsRiadok& ps = v.ps[v.ps_pocet_nacitanych];
        const QString& r = riadok(v, i);
        if (oddelene) {
            const QStringList f = zq::polia(r);
            ps.ps_vlozka_lv = pole(f, 0);
            ps.ps_parcela_dot = pole(f, 1);
            ps.ps_vymera_dot = pole(f, 2);
            ps.ps_druh_dot = pole(f, 3);
            ps.ps_vyuzitie_dot = pole(f, 4);
            ps.ps_parcela_nov = pole(f, 5);
            ps.ps_vymera_nov = pole(f, 6);
            ps.ps_druh_nov = pole(f, 7);
            ps.ps_vyuzitie_nov = pole(f, 8);
            for (int j = 1; j <= 10; ++j) ps.vlast_ps[static_cast<size_t>(j)] = pole(f, 8 + j);
            ps.ps_diel = pole(f, 19);
            ps.ps_typ = rt::CInt(pole(f, 20));
            ps.ps_povodne_ku = pole(f, 21);
            ps.ps_lv_pk = pole(f, 22);
        } else {
            ps.ps_vlozka_lv = stlpec(r, 1, 9);
            ps.ps_parcela_dot = stlpec(r, 10, 9);
            ps.ps_vymera_dot = stlpec(r, 20, 9);
            ps.ps_druh_dot = nazov_druhu(stlpec(r, 30, 15));
            ps.ps_vyuzitie_dot = stlpec(r, 45, 15);
            ps.ps_parcela_nov = stlpec(r, 60, 9);
            ps.ps_vymera_nov = stlpec(r, 70, 9);
            ps.ps_druh_nov = nazov_druhu(stlpec(r, 80, 15));
            ps.ps_vyuzitie_nov = stlpec(r, 95, 15);
            for (int j = 1; j <= 4; ++j) ps.vlast_ps[static_cast<size_t>(j)] = stlpec(r, 110 + 20 * (j - 1), 20);
            ps.ps_diel = stlpec(r, 190, 7);
            ps.ps_typ = zq::cislo_na_zaciatku(r.mid(199, 3));
            ps.ps_povodne_ku = stlpec(r, 210, 30);
            ps.ps_lv_pk = stlpec(r, 240, 19);
        }
    }

    const int r = zq::najdi(v, kParametre);
    int posledny;
    if (r > 0) {
        citaj_parametre(v, r);
        zq::krok(ctx, priebeh);
        posledny = r - 1;
    } else {
        predvolene_parametre(v, 1);
        posledny = v.vykaz_pocet_riadkov() - 1;
    }
    v.diely.nastav_pocet(0);
    if (prilis_vela_dielov(ctx, posledny - d)) return false;
    for (int i = d + 1; i <= posledny; ++i) {
        zq::krok(ctx, priebeh);
        DielRiadok& di = v.diely[v.diely.pocet() + 1];
        v.diely.nastav_pocet(v.diely.pocet() + 1);
        const QString& r2 = riadok(v, i);
        if (oddelene) {
            const QStringList f = zq::polia(r2);
            di.diel_cislo = pole(f, 0);
            di.diel_od_parcely = pole(f, 1);
            di.diel_k_parcele = pole(f, 2);
            di.diel_vymera = pole(f, 3);
            di.diel_typ_ps = rt::CInt(pole(f, 4));
            di.diel_stav = rt::CInt(pole(f, 5));
        } else {
            di.diel_cislo = stlpec(r2, 1, 9);
            di.diel_od_parcely = stlpec(r2, 10, 9);
            di.diel_k_parcele = stlpec(r2, 20, 9);
            di.diel_vymera = stlpec(r2, 30, 9);
            di.diel_typ_ps = zq::cislo_na_zaciatku(r2.mid(39, 3));
            di.diel_stav = zq::cislo_na_zaciatku(r2.mid(49, 3));
            if (di.diel_stav == 0) di.diel_stav = 1;
        }
    }
    return true;
}

}  // namespace

bool nacitaj_typ3(AppContext& ctx, Priebeh& priebeh) { return nacitaj_typ34(ctx, priebeh); }
bool nacitaj_typ4(AppContext& ctx, Priebeh& priebeh) { return nacitaj_typ34(ctx, priebeh); }

QStringList riadky_vykazu(AppContext& ctx, Priebeh& priebeh) {
    const Statement& v = ctx.vykaz;
    const int16_t typ = v.vykaz_typ;
    if (typ < 1 || typ > 7) throw rt::RuntimeError(rt::kChybaArgument);
    const bool s = v.vykaz_sifrovany == 1;
    const bool pravny = typ == 3 || typ == 4 || typ == 6 || typ == 7;
    const bool diely = typ != 1;

    QStringList out;
    out.reserve(v.kn.pocet() + v.ps.pocet() + v.diely.pocet() + v.pozn_zoznam.pocet() + v.vp_riadky_kn.pocet() +
                v.vp_riadky_ps.pocet() + v.vp_riadky_diely.pocet() + 200);
    out.append(zasifruj_riadok(hlavicka_vykazu(ctx), ctx.nahoda()));

    QString z;
    for (int i = 1; i <= v.kn.pocet(); ++i) {
        zq::krok(ctx, priebeh);
        const KnRiadok& k = v.kn[i];
        z.clear();
        pis_parcelu_20(z, k);
        if (pravny) {
            for (int j = 1; j <= 10; ++j) z += k.vlast_lvc[static_cast<size_t>(j)] + u'|';
            z += rt::CStr(k.kn_v_pravnom_stave) + u'|';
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
        for (int i = 1; i <= v.ps.pocet(); ++i) {
            zq::krok(ctx, priebeh);
            const PsRiadok& p = v.ps[i];
            z.clear();
            const QString* f[] = {&p.ps_vlozka_lv,   &p.ps_parcela_dot, &p.ps_vymera_dot,
                                  &p.ps_druh_dot,    &p.ps_vyuzitie_dot, &p.ps_parcela_nov,
                                  &p.ps_vymera_nov,  &p.ps_druh_nov,    &p.ps_vyuzitie_nov};
            for (const QString* x : f) z += *x + u'|';
            for (int j = 1; j <= 10; ++j) z += p.vlast_ps[static_cast<size_t>(j)] + u'|';
            z += p.ps_diel + u'|' + QString::number(p.ps_typ) + u'|' + p.ps_povodne_ku + u'|' + p.ps_lv_pk +
                 QStringLiteral("|||");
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
            z = d.diel_cislo + u'|' + d.diel_od_parcely + u'|' + d.diel_k_parcele + u'|' + d.diel_vymera + u'|' +
                QString::number(pole4) + u'|' + QString::number(pole5) + QStringLiteral("|||");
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
    return out;
}
