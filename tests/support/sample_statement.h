#pragma once
// A statement of any type filled with varied rows, for round trips and
// benchmarks. Header-only, so a benchmark that links only tarvix_core can use
// it. The default sizes are the largest statement the program holds as its
// files come: 11000 KN rows, 1500 legal rows, 3000 parts, 200 notes and a
// full common tail.

#include "document/statement.h"

struct VelkostVykazu {
    int kn = 11000;
    int ps = 1500;
    int diely = 3000;
    int poznamky = 200;
};

// Fills `v` (cleared first) as a statement of type `typ`, with every column
// that the file of that type carries set, and only those, so that a write and
// a read give the same tables. Legal rows only in types 3, 4, 6 and 7, parts
// in every type but 1, building lists in types 1 to 5.
inline void napln_vzorovy_vykaz(Statement& v, int16_t typ, const VelkostVykazu& n = {}) {
    v.vymaz_vykaz();
    v.vykaz_typ = typ;
    v.vykaz_sifrovany = 0;
    for (int i = 3; i <= 7; ++i) v.vykaz_hlavicka[static_cast<size_t>(i)] = QString::number(i - 3);
    const bool pravny = typ == 3 || typ == 4 || typ == 6 || typ == 7;
    static const char* const druhy[] = {"orná pôda", "záhrada", "trv.tráv.porast", "zastav. plocha", "ostatná plocha"};

    v.kn.nastav_pocet(n.kn);
    for (int i = 1; i <= n.kn; ++i) {
        KnRiadok& k = v.kn[i];
        const QString c = QString::number(i);
        const bool pokracovanie = i % 3 != 1;
        k.kn_lv = pokracovanie ? QString() : QString::number(1000 + i % 900);
        k.kn_parcela_dot = QStringLiteral("%1/%2").arg(100 + i / 3).arg(i % 7);
        k.kn_vymera_dot = QString::number(150 + i % 5000);
        k.kn_druh_dot = QString::fromUtf8(druhy[i % 5]);
        k.kn_vyuzitie_dot = i % 4 == 0 ? QStringLiteral("18+15") : QStringLiteral("1");
        k.kn_parcela_nov = QStringLiteral("%1/%2").arg(100 + i / 3).arg(i % 7 + 10);
        k.kn_vymera_nov = QString::number(120 + i % 4000);
        k.kn_druh_nov = QString::fromUtf8(druhy[(i + 2) % 5]);
        k.kn_vyuzitie_nov = QStringLiteral("3");
        for (int j = 1; j <= 10; ++j)
            k.vlast_kn[static_cast<size_t>(j)] = j <= 1 + i % 4 ? QStringLiteral("Vlastník Ľubomír %1/%2").arg(c).arg(j)
                                                                : QString();
        k.kn_diel = pokracovanie ? QString::number(1 + (i - 1) % 3) : QString();
        if (pravny) {
            for (int j = 1; j <= 10; ++j)
                k.vlast_lvc[static_cast<size_t>(j)] = j <= i % 3 ? QStringLiteral("Žofia Č. %1").arg(j) : QString();
            k.kn_v_pravnom_stave = i % 2 == 0;
        }
    }

    if (pravny) {
        static const int16_t typy[] = {0, 1, 2, 3, 40, 41, 42, 43};
        v.ps.nastav_pocet(n.ps);
        for (int i = 1; i <= n.ps; ++i) {
            PsRiadok& p = v.ps[i];
            p.ps_vlozka_lv = i % 2 ? QStringLiteral("%1;%2").arg(i).arg(i + 1) : QString();
            p.ps_parcela_dot = QStringLiteral("%1/%2").arg(200 + i).arg(i % 9);
            p.ps_vymera_dot = QString::number(300 + i);
            p.ps_druh_dot = QString::fromUtf8(druhy[i % 5]);
            p.ps_vyuzitie_dot = QStringLiteral("7");
            p.ps_parcela_nov = QStringLiteral("%1").arg(200 + i);
            p.ps_vymera_nov = QString::number(200 + i);
            p.ps_druh_nov = QString::fromUtf8(druhy[(i + 1) % 5]);
            p.ps_vyuzitie_nov = QString();
            for (int j = 1; j <= 10; ++j)
                p.vlast_ps[static_cast<size_t>(j)] = j <= i % 5 ? QStringLiteral("Ondrej Š. %1").arg(j) : QString();
            p.ps_diel = QString::number(1 + i % 2);
            p.ps_typ = typy[i % 8];
            p.ps_povodne_ku = QStringLiteral("Dúbravka+%1").arg(804100 + i % 50);
            p.ps_lv_pk = QStringLiteral("%1-%2").arg(i).arg(i % 13);
        }
        v.ps_pocet_nacitanych = n.ps;
    }

    if (typ != 1) {
        v.diely.nastav_pocet(n.diely);
        for (int i = 1; i <= n.diely; ++i) {
            DielRiadok& d = v.diely[i];
            d.diel_cislo = QString::number(i);
            d.diel_od_parcely = QStringLiteral("%1/%2").arg(100 + i / 3).arg(i % 7);
            d.diel_k_parcele = typ == 7 ? QString() : QStringLiteral("%1/%2").arg(100 + i / 3).arg(i % 7 + 10);
            d.diel_vymera = QString::number(1 + i % 900);
            d.diel_typ_ps = static_cast<int16_t>(1 + i % 3);  // never 0, which reads back as 3
            d.diel_stav = static_cast<int16_t>(1 + i % 2);
        }
    }

    v.pozn_zoznam.nastav_pocet(n.poznamky);
    for (int i = 1; i <= n.poznamky; ++i)
        v.pozn_zoznam[i] = i % 10 == 0 ? QString() : QStringLiteral("Poznámka č. %1 k parcele|%2|%3").arg(i).arg(1 + i % 5).arg(100 + i);
    v.vykaz_parametre = {0, 1, 0, 1, 3, 0, 1};

    for (int i = 1; i <= 60; ++i)
        v.gp_tabulka[static_cast<size_t>(i)] = i % 7 == 0 ? QString() : QStringLiteral("Položka %1 ťažká").arg(i);
    v.gp_tabulka[gp_severka_text] = QStringLiteral("0;200;160;2150;;");
    v.zpmz_riadky.clear();
    for (int i = 0; i < 40; ++i) v.zpmz_riadky.append(i % 6 == 5 ? QString() : QStringLiteral("Text ZPMZ riadok %1").arg(i));
    v.nastav_predvolene_strany();
    v.strana_zac_c[600] = -7;
    v.strana_zac_e[800] = 32000;

    v.vp_cislo_gp = QStringLiteral("12/2026");
    v.vp_datum = QStringLiteral("1.2.2026");
    v.vp_mierka_kn = 2;
    v.vp_mierka_ps = 3;
    v.vp_polozka = 17;
    v.vp_rok = 2026;
    v.vp_priznak = true;
    v.vp_vypocital = QStringLiteral("Ing. Kováč");
    v.vp_cislo_zpmz = QStringLiteral("345");
    auto vp = [](Tabulka<QString>& t, QChar pismeno, int pocet) {
        t.vymaz();
        for (int i = 1; i <= pocet; ++i) t.pridaj(QStringLiteral("%1|%2|%3|%4|||").arg(pismeno).arg(i).arg(i * 3).arg(i * 5));
    };
    vp(v.vp_riadky_kn, u'K', 1000);
    vp(v.vp_riadky_ps, u'P', 1000);
    vp(v.vp_riadky_diely, u'D', 3000);
    vp(v.vp_mapove_listy, u'M', 40);
    auto zoznam = [](Tabulka<QString>& t, const QString& vzor, int pocet) {
        t.vymaz();
        for (int i = 1; i <= pocet; ++i) t.pridaj(vzor.arg(i));
    };
    zoznam(v.kod_legenda_dp, QStringLiteral("%1 - kód využitia"), 30);
    zoznam(v.kod_legenda_stavby, QStringLiteral("%1 - kód stavby"), 20);
    // Building lists belong to the types that have the cadastral XML export.
    const int stavby = typ <= 5 ? 1 : 0;
    zoznam(v.stavba_rusene, QStringLiteral("%1|12|20|garáž|"), 70 * stavby);
    zoznam(v.stavba_najdene, QStringLiteral("%1/1|%1|10|55|rodinný dom"), 200 * stavby);
    v.vykaz_zmeneny = true;
}
