// Writes the 25 sample statements of the folder data/vzory (Vzor01.zq to
// Vzor25.zq) with the program's own writer. The statements are small and
// made up: invented owners, parcels and areas in a fictitious territory,
// every statement type, plain and scrambled files.
//
//   vzory <folder>      writes the files into <folder> (data/vzory)

#include "document/new_statement.h"
#include "document/statement_file.h"
#include "platform/services.h"
#include "program/app_context.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <array>
#include <iterator>
#include <vector>
#include <cstdio>

namespace {

// Land types of the samples, each with use values of the code lists valid
// from 1.12.2009 that fit it; built-up land also names the building ("15+10":
// use code 15, building code 10).
struct Druh {
    const char* nazov;
    std::vector<const char*> vyuzitie;
};
const Druh kDruhy[] = {
    {"orná pôda", {"1", "10"}},
    {"záhrada", {"4", "5"}},
    {"trv.tráv.porast", {"7"}},
    {"zastav. plocha",
     {"15+10", "16+14", "17+7", "18", "22", "15+9", "16+2", "16+1", "19", "16+15", "26+21", "16+22", "16+12", "16+11",
      "16+13", "16+16", "16+17", "16+18", "16+19", "16+20", "16+3", "16+4", "16+5", "16+6", "16+8", "25+23", "20", "21",
      "23", "24", "27", "28"}},
    {"ostatná plocha", {"29", "37", "30", "35", "31", "32", "33", "34", "36"}},
    {"lesný pozemok", {"99", "38", "9"}},
    {"vodná plocha", {"11", "12", "13", "14"}},
    {"vinica", {"3", "8"}},
};
constexpr int kPocetDruhov = static_cast<int>(std::size(kDruhy));
// A use value that fits land type `druh`, varied by `n`.
QString vyuzitie(int druh, int n) {
    const auto& v = kDruhy[druh].vyuzitie;
    return QString::fromUtf8(v[static_cast<size_t>(n) % v.size()]);
}
const char* const kMena[] = {"Horváthová Alžbeta", "Kováč Peter", "Novák Ján", "Tóthová Mária", "Obec Dolné Lúky",
                             "Baláž Štefan", "Szabóová Eva", "Urbarná spoločnosť"};

// Statement type and scrambling of each sample: every type several times,
// each plain and scrambled.
struct Predpis {
    int typ;
    bool sifrovany;
    int parciel;
};
constexpr std::array<Predpis, 25> kVzory = {{
    {1, false, 3}, {1, true, 5},  {2, false, 3}, {2, true, 4},  {3, false, 3}, {3, true, 4},  {4, false, 3},
    {4, true, 5},  {5, false, 2}, {5, true, 3},  {6, false, 3}, {6, true, 4},  {7, false, 3}, {7, true, 4},
    {1, false, 6}, {2, false, 6}, {3, false, 5}, {4, false, 4}, {5, false, 4}, {6, false, 5}, {7, false, 5},
    {2, true, 2},  {3, true, 2},  {6, true, 2},  {7, true, 2},
}};

QString u(const char* t) { return QString::fromUtf8(t); }

void napln(Statement& v, int n, const Predpis& p) {
    const bool pravny = p.typ == 3 || p.typ == 4 || p.typ == 6 || p.typ == 7;
    const bool diely = p.typ != 1;
    const int kmen = 100 + 37 * n;
    int k = 0;
    // Each former parcel is split into two new parcels.
    v.kn.nastav_pocet(p.parciel * 2);
    for (int i = 1; i <= p.parciel; ++i) {
        const int vymera = 300 + (n * 131 + i * 577) % 4200;
        const int prva = vymera * (40 + (i * 7) % 30) / 100;
        const QString dot = i % 2 ? QString::number(kmen + i) : QStringLiteral("%1/%2").arg(kmen + i).arg(i);
        const int druh_dot = (n + i) % kPocetDruhov;
        const QString druh = u(kDruhy[druh_dot].nazov);
        for (int d = 1; d <= 2; ++d) {
            KnRiadok& r = v.kn[++k];
            r.kn_diel = d == 1 ? QString() : QString::number(d);
            if (d == 1) {
                r.kn_lv = QString::number(200 + (n * 13 + i) % 700);
                r.kn_parcela_dot = dot;
                r.kn_vymera_dot = QString::number(vymera);
                r.kn_druh_dot = druh;
                r.kn_vyuzitie_dot = vyuzitie(druh_dot, n + i);
            }
            r.kn_parcela_nov = QStringLiteral("%1/%2").arg(kmen + i).arg(10 + d);
            r.kn_vymera_nov = QString::number(d == 1 ? prva : vymera - prva);
            const int druh_nov = d == 1 ? druh_dot : (n + i + 3) % kPocetDruhov;
            r.kn_druh_nov = u(kDruhy[druh_nov].nazov);
            r.kn_vyuzitie_nov = vyuzitie(druh_nov, n * 3 + i + d);
            r.vlast_kn[1] = u(kMena[(n + i + d) % 8]);
            if ((i + d) % 3 == 0) r.vlast_kn[2] = u(kMena[(n + i + d + 3) % 8]);
            if (pravny) {
                r.kn_v_pravnom_stave = d == 1;
                r.vlast_lvc[1] = u(kMena[(n + i) % 8]);
            }
        }
        if (diely) {
            for (int d = 1; d <= 2; ++d) {
                DielRiadok dr;
                dr.diel_cislo = QString::number(2 * i - 2 + d);
                dr.diel_od_parcely = dot;
                dr.diel_k_parcele = QStringLiteral("%1/%2").arg(kmen + i).arg(10 + d);
                dr.diel_vymera = QString::number(d == 1 ? prva : vymera - prva);
                dr.diel_stav = 2;
                v.diely.pridaj(dr);
            }
        }
        if (pravny) {
            PsRiadok ps;
            static const int16_t typy[] = {2, 1, 3, 40};
            ps.ps_typ = typy[(n + i) % 4];
            ps.ps_vlozka_lv = QString::number(500 + (n * 7 + i) % 300);
            ps.ps_parcela_dot = QString::number(kmen + 1000 + i);
            ps.ps_vymera_dot = QString::number(vymera);
            ps.ps_druh_dot = druh;
            ps.ps_parcela_nov = dot;
            ps.ps_vymera_nov = QString::number(vymera);
            ps.ps_druh_nov = druh;
            ps.ps_diel = QStringLiteral("1");
            ps.ps_povodne_ku = QStringLiteral("Dolné Lúky+899001");
            ps.vlast_ps[1] = u(kMena[(n + i + 5) % 8]);
            v.ps.pridaj(ps);
        }
    }
    v.ps_pocet_nacitanych = v.ps.pocet();
    v.pozn_zoznam.pridaj(QStringLiteral("Vzorový výkaz výmer č. %1 - vymyslené údaje.").arg(n));
    if (n % 3 == 0) v.pozn_zoznam.pridaj(QStringLiteral("Poznámka k parcele|1|%1").arg(kmen + 1));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString ciel = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(ciel);
    QTemporaryDir dir;
    HeadlessServices sluzby(dir.filePath(QStringLiteral("program")), dir.filePath(QStringLiteral("Tarvix.ini")));
    AppContext ctx(sluzby.sluzby());
    // The scrambled lines draw random keys: a fixed seed gives the same files each run.
    ctx.nahoda().nasej(39);
    for (int n = 1; n <= static_cast<int>(kVzory.size()); ++n) {
        const Predpis& p = kVzory[static_cast<size_t>(n - 1)];
        zaloz_vykaz(ctx, p.typ);
        ctx.vykaz.vykaz_sifrovany = p.sifrovany ? 1 : 0;
        for (int i = 3; i <= 7; ++i) ctx.vykaz.vykaz_hlavicka[static_cast<size_t>(i)] = QStringLiteral("0");
        napln(ctx.vykaz, n, p);
        const QString cesta = ciel + QStringLiteral("/Vzor%1.zq").arg(n, 2, 10, QLatin1Char('0'));
        if (!zapis_vykaz_do_suboru(ctx, cesta)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(cesta));
            return 1;
        }
    }
    return 0;
}
