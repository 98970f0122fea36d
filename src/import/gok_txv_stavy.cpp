// The steps of the TXV conversion that write the statement's tables: the KN
// rows with their owner texts, the parts, the former KN rows and the legal
// state from "##PS", and the remaining parcels.

#include "document/routines.h"
#include "document/statement.h"
#include "document/statement_file.h"
#include "entry_kn/kn_parts.h"
#include "import/gok_txv.h"
#include "platform/messages.h"
#include "platform/runtime.h"
#include "program/app_context.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <vector>

namespace gok_txv {

namespace {

const QString kAkoVPravnomStave = QStringLiteral("ako v právnom stave");
const QString kDoterajsi = QStringLiteral("doterajší");
const QString kDetto = QStringLiteral("detto");

// The fields of a line as the statement keeps them; a line of fewer than
// `najmenej` is damaged (error 9).
QStringList polia(const QString& riadok, int najmenej) {
    QStringList f = riadok.split(u';');
    if (f.size() < najmenej) throw rt::RuntimeError(rt::kChybaIndex);
    for (QString& t : f) t = text_do_vykazu(t);
    return f;
}
void over(const QStringList& f, int najmenej) {
    if (f.size() < najmenej) throw rt::RuntimeError(rt::kChybaIndex);
}

// A parcel number of a trunk field and the sub-number in the next field:
// "0" stands for no trunk; a sub-number above 0 follows after "/".
QString parcela(const QStringList& f, int p) {
    QString c = f[p] == QLatin1StringView("0") ? QString() : f[p];
    if (rt::Val(f[p + 1]) > 0) c += u'/' + f[p + 1];
    return c;
}
// An area or part digit; one of value 0 stands for none.
QString bez_nuly(const QString& t) { return rt::Val(t) == 0 ? QString() : t; }

void chyba_kroku(Konverzia& k, const QString& uvod, const rt::RuntimeError& e) {
    if (k.kurzor) k.kurzor(false);
    k.ctx.spravy().msgbox(uvod + rt::Str(e.cislo()) + QStringLiteral(". Súbor je pravdepodobne poškodený."),
                          Ikona::Kriticka, kTitulokProgramu);
}

// The body of the "##PS" section as [first, end) line numbers; false with
// the message when the section is missing or has no body line.
bool sekcia_ps(Konverzia& k, const QString& sprava, int& od, int& po) {
    const int ps = najdi_sekciu(k.riadky, QLatin1StringView("##PS"));
    if (ps < 0 || ps + 1 >= k.riadky.size()) {
        k.ctx.spravy().msgbox(sprava, Ikona::Vykricnik, kTitulokProgramu);
        return false;
    }
    od = ps + 1;
    po = koniec_sekcie(k.riadky, ps);
    return true;
}

// Sorting key of a KN row: the new parcel's trunk and sub-number (at most
// three digits), or the former parcel's when the new one has no number.
struct Kluc {
    double kmen = 0;
    double pod = 0;
};
double cislo(double h) { return std::isnan(h) ? 0 : h; }
Kluc kluc_parcely(const QString& p) {
    const qsizetype lom = p.indexOf(u'/');
    if (lom < 0) return {cislo(rt::Int(rt::Val(p))), 0};
    return {cislo(rt::Int(rt::Val(p.left(lom)))), cislo(rt::Val(p.mid(lom + 1, 3)))};
}
Kluc kluc_riadku(const KnRiadok& r) {
    const Kluc k = kluc_parcely(r.kn_parcela_nov);
    if (!r.kn_parcela_nov.contains(u'/') && k.kmen == 0) return kluc_parcely(r.kn_parcela_dot);
    return k;
}

// The remaining area of a former parcel: its own area, or with a part digit
// the areas of its rows from `i` on; less the parts leaving it (of the kind
// `typ` when given). Whole square metres, half to even after each step.
template <class Riadky, class Parcela, class Vymera>
int64_t zvysok(const Statement& v, const Riadky& t, int i, const QString& diel, Parcela parcela_of, Vymera vymera_of,
               int typ) {
    const QString c = parcela_of(t[i]);
    int64_t spolu = 0;
    if (rt::Val(diel) == 0) {
        spolu = pripocitaj_vymeru(0, vymera_of(t[i]));
    } else {
        for (int j = i; j <= t.pocet(); ++j)
            if (parcela_of(t[j]) == c) spolu = pripocitaj_vymeru(spolu, vymera_of(t[j]));
    }
    for (const DielRiadok& d : v.diely)
        if (d.diel_od_parcely == c && (typ < 0 || d.diel_typ_ps == typ))
            spolu = pripocitaj_vymeru(spolu, -rt::Val(d.diel_vymera));
    return spolu;
}

void vymaz_vlastnikov(std::array<QString, 11>& vl, const QString& prvy) {
    vl[1] = prvy;
    for (int j = 2; j <= 6; ++j) vl[j].clear();
}

}  // namespace

void kn_stav(Konverzia& k) {
    Statement& v = k.ctx.vykaz;
    const int kn = najdi_sekciu(k.riadky, QLatin1StringView("##KN"));
    if (kn < 0 || kn + 1 >= k.riadky.size()) {
        k.ctx.spravy().msgbox(QStringLiteral("V súbore TXV nebol nájdený KN stav."), Ikona::Vykricnik,
                              kTitulokProgramu);
        return;
    }
    const bool typ3 = v.vykaz_typ == vykaz_typ_netotozny_dielovat;
    const int s = typ3 ? 1 : v.kn.aktualny + 1;
    try {
        const int koniec = koniec_sekcie(k.riadky, kn);
        for (int i = kn + 1; i < koniec; ++i) {
            const QStringList f = polia(k.riadky[i], 41);
            const int r = v.kn.aktualny + 1;
            KnRiadok& z = v.kn[r];
            v.kn.aktualny = r;
            z = KnRiadok{};
            z.kn_lv = text_do_vykazu(f[1], true);
            z.kn_parcela_dot = parcela(f, 6);
            z.kn_vymera_dot = bez_nuly(f[15]);
            z.kn_druh_dot = preloz_druh(f[16]);
            z.kn_vyuzitie_dot = text_vyuzitia(f[17], f[18]);
            z.kn_diel = bez_nuly(f[8]);
            z.kn_v_pravnom_stave = false;
            z.kn_parcela_nov = f[28];
            if (rt::Val(f[29]) > 0) z.kn_parcela_nov += u'/' + f[29];
            z.kn_vymera_nov = bez_nuly(f[34]);
            // A former parcel that ceases without a successor on this row.
            if (z.kn_vymera_nov.isEmpty()) z.kn_parcela_nov.clear();
            z.kn_druh_nov = preloz_druh(f[35]);
            z.kn_vyuzitie_nov = text_vyuzitia(f[36], f[37]);
            std::array<QString, 11>& vl = typ3 ? z.vlast_lvc : z.vlast_kn;
            for (int j = 1; j <= 3; ++j) vl[j] = f[37 + j];
        }
        v.kn.nastav_pocet(v.kn.aktualny);
        k.stat.Text1 = QString::number(v.kn.pocet());
        // Rows of equal key keep their order; the rows the legal state wrote
        // before (type 2) stay in front.
        if (s < v.kn.pocet())
            std::stable_sort(v.kn.begin() + (s - 1), v.kn.end(), [](const KnRiadok& a, const KnRiadok& b) {
                const Kluc ka = kluc_riadku(a);
                const Kluc kb = kluc_riadku(b);
                return ka.kmen < kb.kmen || (ka.kmen == kb.kmen && ka.pod < kb.pod);
            });
        dopln_texty(k);
    } catch (const rt::RuntimeError& e) {
        chyba_kroku(k, QStringLiteral("Pri konverzií parciel KN stavu vznikla chyba č. "), e);
    }
}

void dopln_texty(Konverzia& k) {
    Statement& v = k.ctx.vykaz;
    const int n = v.kn.pocet();
    if (n <= 0) return;
    QSet<QString> ciele;
    for (const DielRiadok& d : v.diely) ciele.insert(d.diel_k_parcele);
    std::vector<char> znacka(static_cast<size_t>(n) + 1, 0);
    for (int r = 1; r <= n; ++r) {
        KnRiadok& z = v.kn[r];
        if (!z.vlast_kn[1].isEmpty() || z.kn_parcela_nov.isEmpty() || !ciele.contains(z.kn_parcela_nov)) continue;
        z.vlast_kn[1] = kAkoVPravnomStave;
        znacka[static_cast<size_t>(r)] = 1;
        v.zmena();
        if (r > 1) {
            const QString& pred = v.kn[r - 1].vlast_kn[1];
            if (pred == kAkoVPravnomStave || pred == kDetto) z.vlast_kn[1] = kDetto;
        }
    }
    for (int r = 1; r <= n; ++r) {
        KnRiadok& z = v.kn[r];
        if (!z.vlast_kn[1].isEmpty() || z.kn_parcela_nov.isEmpty()) continue;
        z.vlast_kn[1] = kDoterajsi;
        znacka[static_cast<size_t>(r)] = 2;
        v.zmena();
        if (r > 1 && znacka[static_cast<size_t>(r) - 1] == 2) z.vlast_kn[1] = kDetto;
    }
}

void nacitaj_diely(Konverzia& k) {
    Statement& v = k.ctx.vykaz;
    int od = 0, po = 0;
    if (!sekcia_ps(k, QStringLiteral(" Zoznam dielov nenájdený ! "), od, po)) return;
    const bool typ2 = v.vykaz_typ == vykaz_typ_totozny_dielovat;
    v.diely.vymaz();
    try {
        for (int i = od; i < po; ++i) {
            const QStringList f = polia(k.riadky[i], 20);
            if (rt::Val(f[19]) <= 0) continue;
            over(f, 28);
            DielRiadok d;
            d.diel_cislo = f[19];
            d.diel_od_parcely = f[26];
            d.diel_k_parcele = f[22];
            d.diel_vymera = f[27];
            d.diel_typ_ps = static_cast<int16_t>(typ2 ? ps_typ_lv_c : std::max(druh_ps(f[0], k.combo1), 0));
            d.diel_stav = typ2 ? 2 : 1;
            if (!v.diely.pridaj(d)) throw rt::RuntimeError(rt::kChybaIndex);
        }
        utriedenie_dielov(v);
        k.stat.Text2 = QString::number(v.diely.pocet());
    } catch (const rt::RuntimeError& e) {
        // The parts kept before the damaged line are sorted too: every user
        // of the parts table relies on its order.
        utriedenie_dielov(v);
        chyba_kroku(k, QStringLiteral("Pri načítaní dielov vznikla chyba č. "), e);
    }
}

void pravny_stav(Konverzia& k) {
    Statement& v = k.ctx.vykaz;
    int od = 0, po = 0;
    if (!sekcia_ps(k, QStringLiteral(" Zoznam parciel pravneho stavu nenájdený ! "), od, po)) return;
    try {
        for (int i = od; i < po; ++i) {
            const QStringList f = polia(k.riadky[i], 7);
            if (rt::Val(f[6]) <= 0) continue;
            over(f, 19);
            const int r = v.kn.aktualny + 1;
            KnRiadok& z = v.kn[r];
            v.kn.aktualny = r;
            z = KnRiadok{};
            z.kn_lv = text_do_vykazu(f[1], true);
            z.kn_parcela_dot = parcela(f, 6);
            z.kn_vymera_dot = bez_nuly(f[15]);
            z.kn_druh_dot = preloz_druh(f[16], true);
            z.kn_vyuzitie_dot = text_vyuzitia(f[17], f[18]);
            z.kn_diel = bez_nuly(f[8]);
            z.kn_v_pravnom_stave = false;
        }
    } catch (const rt::RuntimeError& e) {
        chyba_kroku(k, QStringLiteral("Pri načítaní pravneho stavu vznikla chyba č. "), e);
    }
}

void pravny_stav2(Konverzia& k) {
    Statement& v = k.ctx.vykaz;
    MessageService& spravy = k.ctx.spravy();
    int od = 0, po = 0;
    if (!sekcia_ps(k, QStringLiteral(" Zoznam parciel pravneho stavu nenájdený ! "), od, po)) return;
    try {
        for (int i = od; i < po; ++i) {
            const QStringList f = polia(k.riadky[i], 13);
            if (rt::Trim(f[5]).isEmpty() && rt::Val(f[6]) <= 0 && rt::Val(f[12]) <= 0) continue;
            over(f, 19);
            const int druh = druh_ps(f[0], k.combo1);
            if (druh < 0) {
                // The row's parcel cannot be told from a kind not known.
                spravy.msgbox(QStringLiteral("Neznámy typ právneho stavu !"), Ikona::Kriticka, kTitulokProgramu);
                continue;
            }
            const int p = druh == ps_typ_lv_c ? 6 : druh == ps_typ_lv_e ? 10 : 5;
            const int r = v.ps.aktualny + 1;
            PsRiadok& z = v.ps[r];
            v.ps.aktualny = r;
            z = PsRiadok{};
            z.ps_typ = static_cast<int16_t>(druh);
            if (f[0] == QLatin1StringView("PK+")) {
                z.ps_povodne_ku = rt::Trim(k.text5);
                if (z.ps_povodne_ku.isEmpty())
                    spravy.msgbox(QStringLiteral("Tarvix GOK obsahuje právny stav PK+. Zadajte názov pôvodného\r\n"
                                                 "katastrálneho územia a znovu spustite konverziu údajov."),
                                  Ikona::Vykricnik, kTitulokProgramu);
            }
            z.ps_vlozka_lv = text_do_vykazu(f[1], true);
            z.ps_parcela_dot = parcela(f, p);
            z.ps_vymera_dot = bez_nuly(f[15]);
            z.ps_druh_dot = preloz_druh(f[16], true);
            z.ps_vyuzitie_dot = text_vyuzitia(f[17], f[18]);
            z.ps_diel = bez_nuly(f[8]);
        }
        v.ps.nastav_pocet(v.ps.aktualny);
        k.stat.Text3 = QString::number(v.ps.pocet());
    } catch (const rt::RuntimeError& e) {
        chyba_kroku(k, QStringLiteral("Pri načítaní pravneho stavu vznikla chyba č. "), e);
    }
}

void novy_stav(Konverzia& k) {
    Statement& v = k.ctx.vykaz;
    const int n = v.kn.pocet();
    try {
        for (int i = 1; i <= n; ++i) {
            const KnRiadok& z = v.kn[i];
            if (rt::Val(z.kn_diel) >= 2 || z.kn_parcela_dot.isEmpty()) continue;
            const int64_t spolu = zvysok(
                v, v.kn, i, z.kn_diel, [](const KnRiadok& r) -> const QString& { return r.kn_parcela_dot; },
                [](const KnRiadok& r) -> const QString& { return r.kn_vymera_dot; }, -1);
            if (spolu <= 0) continue;
            KnRiadok& w = v.kn[i];
            w.kn_parcela_nov = w.kn_parcela_dot;
            w.kn_vymera_nov = rt::CStr(spolu);
            w.kn_druh_nov = w.kn_druh_dot;
            w.kn_vyuzitie_nov = w.kn_vyuzitie_dot;
            vymaz_vlastnikov(w.vlast_kn, kDoterajsi);
        }
    } catch (const rt::RuntimeError& e) {
        chyba_kroku(k, QStringLiteral("Pri výpočte zvyšných parciel vznikla chyba č. "), e);
    }
    // Each new parcel number stands on its first row only (an empty number
    // too: the rows after the first without a new parcel keep nothing of one).
    QSet<QString> videne;
    for (int i = 1; i <= n; ++i) {
        KnRiadok& z = v.kn[i];
        if (!videne.contains(z.kn_parcela_nov)) {
            videne.insert(z.kn_parcela_nov);
            continue;
        }
        z.kn_parcela_nov.clear();
        z.kn_vymera_nov.clear();
        z.kn_druh_nov.clear();
        z.kn_vyuzitie_nov.clear();
        for (int j = 1; j <= 6; ++j) z.vlast_kn[j].clear();
        videne.insert(QString());
    }
}

void novy_stav_ps(Konverzia& k) {
    Statement& v = k.ctx.vykaz;
    const int n = v.ps.pocet();
    try {
        for (int i = 1; i <= n; ++i) {
            const PsRiadok& z = v.ps[i];
            if (rt::Val(z.ps_diel) >= 2 || z.ps_parcela_dot.isEmpty()) continue;
            const int64_t spolu = zvysok(
                v, v.ps, i, z.ps_diel, [](const PsRiadok& r) -> const QString& { return r.ps_parcela_dot; },
                [](const PsRiadok& r) -> const QString& { return r.ps_vymera_dot; }, z.ps_typ);
            if (spolu <= 0) continue;
            PsRiadok& w = v.ps[i];
            w.ps_parcela_nov = w.ps_parcela_dot;
            w.ps_vymera_nov = rt::CStr(spolu);
            w.ps_druh_nov = w.ps_druh_dot;
            w.ps_vyuzitie_nov = w.ps_vyuzitie_dot;
            if (w.ps_typ != ps_typ_lv_c) {
                vymaz_vlastnikov(w.vlast_ps, kDoterajsi);
                continue;
            }
            int r = 1;
            const int kn = v.kn.pocet();
            while (r <= kn && v.kn[r].kn_parcela_nov != w.ps_parcela_dot) ++r;
            if (r <= kn)
                vymaz_vlastnikov(v.kn[r].vlast_lvc, kDoterajsi);
            else
                k.ctx.spravy().msgbox(QStringLiteral("Parcela právneho stavu p.č. ") + w.ps_parcela_dot +
                                          QStringLiteral(" na LV C sa nenachádza v novom stave KN !"),
                                      Ikona::Vykricnik, kTitulokProgramu);
        }
    } catch (const rt::RuntimeError& e) {
        chyba_kroku(k, QStringLiteral("Pri výpočte zvyšných parciel vznikla chyba č. "), e);
    }
}

}  // namespace gok_txv
