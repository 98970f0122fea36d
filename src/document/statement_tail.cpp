// The sections every statement file ends with: GP/ZPMZ items and ZPMZ text,
// page starts, calculation protocol, the two legends and the two building
// lists.

#include "document/statement_file.h"
#include "document/statement_lines.h"

namespace {

using zq::riadok;

using zq::kGp;
using zq::kGpKoniec;
using zq::kZpmz;
using zq::kZpmzKoniec;
using zq::kStrany;
using zq::kStranyKoniec;
using zq::kVpStart;
using zq::kVpCiel;
using zq::kKody1;
using zq::kKody1Koniec;
using zq::kKody2;
using zq::kKody2Koniec;
using zq::kRstavby;
using zq::kRstavbyKoniec;
using zq::kStavby;
using zq::kStavbyKoniec;

// A line of the sections that are never scrambled: besides a marker, a line
// break inside it (a descrambled line may hold one) would split it when it
// is written, so it is damaged too.
void over_nezasifrovany(const QString& r) {
    zq::over_zaznam(r);
    if (r.contains(u'\n')) throw rt::RuntimeError(rt::kChybaIndex);
}

void poskodene(AppContext& ctx, const QString& co) {
    ctx.spravy().msgbox(QStringLiteral("Súbor výkazu výmer je pravdepodobne poškodený. Údaje ") + co +
                            QStringLiteral(" neboli načítané."),
                        Ikona::Vykricnik, kTitulokProgramu);
}

// The sections of the tail without their end marker after their start
// marker (either missing), in the order of the file, by the names the
// damage message gives them.
QStringList nenacitane_sekcie(const Statement& v) {
    // The protocol's markers are lines that start with them.
    const auto koniec = [&v](const QString& zac, const QString& kon) {
        const int s = zq::najdi(v, zac);
        return s == 0 ? 0 : zq::najdi(v, kon, s + 1);
    };
    const auto koniec_vp = [&v] {
        int s = 0;
        for (int i = 1; i <= v.vykaz_pocet_riadkov(); ++i) {
            const QString& r = v.vykaz_riadky[i - 1];
            if (s == 0 && r.startsWith(kVpStart)) s = i;
            else if (s != 0 && r.startsWith(kVpCiel)) return i;
        }
        return 0;
    };
    const std::pair<int, const char*> sekcie[] = {
        {koniec(kGp, kGpKoniec), "tabuľky GP"},
        {koniec(kZpmz, kZpmzKoniec), "textovej časti ZPMZ"},
        {koniec(kStrany, kStranyKoniec), "začiatkov strán"},
        {koniec_vp(), "výpočtového protokolu"},
        {koniec(kKody1, kKody1Koniec), "legendy kódov druhov pozemkov"},
        {koniec(kKody2, kKody2Koniec), "legendy kódov druhov stavieb"},
        {koniec(kRstavby, kRstavbyKoniec), "zoznamu rušených stavieb"},
        {koniec(kStavby, kStavbyKoniec), "zoznamu stavieb"},
    };
    QStringList chyba;
    for (const auto& [kon, co] : sekcie)
        if (kon == 0) chyba << QString::fromUtf8(co);
    return chyba;
}

// Line of the end marker of the section that starts at line s; 0, reported
// as damage to `co`, when it is missing. A file of the version this program
// writes that is broken off there lacks the sections after it too: the
// message names each of them.
int koniec_sekcie(AppContext& ctx, int s, const QString& kon, const QString& co) {
    const Statement& v = ctx.vykaz;
    const int e = zq::najdi(v, kon, s);
    if (e != 0) return e;
    QStringList nenacitane;
    if (v.vykaz_verzia_suboru >= v.vykaz_verzia_zapisu) nenacitane = nenacitane_sekcie(v);
    if (!nenacitane.contains(co)) nenacitane.prepend(co);
    poskodene(ctx, nenacitane.join(QStringLiteral(", ")));
    return 0;
}

// Page starts from one line of values each followed by "+": all `pocet`
// entries when the line holds exactly that many, otherwise false.
template <size_t N>
bool citaj_strany(std::array<int16_t, N>& tab, const QString& r) {
    const int pocet = static_cast<int>(N) - 1;
    const QStringList p = r.split(u'+');
    if (p.size() != pocet + 1) return false;
    std::array<int16_t, N> nove = tab;
    for (int i = 1; i <= pocet; ++i) nove[static_cast<size_t>(i)] = zq::cislo_na_zaciatku(p[i - 1]);
    tab = nove;
    return true;
}

template <size_t N>
QString pis_strany(const std::array<int16_t, N>& tab) {
    QString s;
    s.reserve(static_cast<qsizetype>(N) * 6);
    for (size_t i = 1; i < N; ++i) {
        s += QString::number(tab[i]);
        s += u'+';
    }
    return s;
}

// Lines `s` and `e` of the markers around a list; false, with the list
// emptied, when the file holds no such list (a marker missing, or the start
// marker the last line).
bool najdi_zoznam(const Statement& v, const QString& zac, const QString& kon, Tabulka<QString>& zoznam, int& s,
                  int& e) {
    s = zq::najdi(v, zac);
    e = s == 0 || s == v.vykaz_pocet_riadkov() ? 0 : zq::najdi(v, kon);
    if (e != 0) return true;
    zoznam.nastav_pocet(0);
    return false;
}

// Legend lines between two markers; a failure is reported and leaves the
// list as it was.
bool citaj_kody(AppContext& ctx, const QString& zac, const QString& kon, Tabulka<QString>& zoznam) {
    const Statement& v = ctx.vykaz;
    try {
        int s = 0;
        int e = 0;
        if (!najdi_zoznam(v, zac, kon, zoznam, s, e)) return true;
        if (e <= s) throw rt::RuntimeError(rt::kChybaIndex);
        zq::over_kapacitu(e - s - 1, zoznam.kapacita());
        Tabulka<QString> nove(zoznam.kapacita());
        for (int i = s + 1; i <= e - 1; ++i) {
            over_nezasifrovany(riadok(v, i));
            nove.pridaj(riadok(v, i));
        }
        nove.aktualny = zoznam.aktualny;
        zoznam = std::move(nove);
        return true;
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Pri načítaní kódov DP vznikla chyba č.:") + QString::number(e.cislo()) +
                                QStringLiteral(" !!!"),
                            Ikona::Kriticka, kTitulokSprava);
        return false;
    }
}

// A building list between two markers; too many entries fail with error 9.
void citaj_stavby(const Statement& v, const QString& zac, const QString& kon, Tabulka<QString>& zoznam) {
    int s = 0;
    int e = 0;
    if (!najdi_zoznam(v, zac, kon, zoznam, s, e)) return;
    if (e < s + 2) return;
    zq::over_kapacitu(e - s - 1, zoznam.kapacita());
    zoznam.nastav_pocet(0);
    for (int i = s + 1; i <= e - 1; ++i) {
        over_nezasifrovany(riadok(v, i));
        zoznam.pridaj(riadok(v, i));
    }
}

void pis_zoznam(VystupVykazu& out, const QString& zac, const Tabulka<QString>& zoznam, const QString& kon) {
    out.pis(zac);
    for (int i = 1; i <= zoznam.pocet(); ++i) out.pis(zoznam[i]);
    out.pis(kon);
}

}  // namespace

bool nacitaj_tabulku_GP(AppContext& ctx, Priebeh& priebeh) {
    Statement& v = ctx.vykaz;
    try {
        const int s = zq::najdi(v, kGp);
        if (s == 0) return true;
        const int e = koniec_sekcie(ctx, s, kGpKoniec, QStringLiteral("tabuľky GP"));
        if (e == 0) return false;
        for (QString& p : v.gp_tabulka) p.clear();
        int polozka = 0;
        for (int i = s + 1; i <= e - 1; ++i) {
            zq::krok(ctx, priebeh);
            ++polozka;
            if (polozka > kPocetPoloziekGp) throw rt::RuntimeError(rt::kChybaIndex);
            zq::over_zaznam(riadok(v, i));
            v.gp_tabulka[static_cast<size_t>(polozka)] = riadok(v, i);
        }
        const int zs = zq::najdi(v, kZpmz);
        if (zs == 0) return true;
        const int ze = koniec_sekcie(ctx, zs, kZpmzKoniec, QStringLiteral("textovej časti ZPMZ"));
        if (ze == 0) return false;
        for (int i = zs + 1; i <= ze - 1; ++i) zq::over_zaznam(riadok(v, i));
        v.zpmz_riadky = v.vykaz_riadky.mid(zs, ze - zs - 1);
        return true;
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Načítanie tabuľky GP. Nastala chyba č. : ") + QString::number(e.cislo()) +
                                u' ',
                            Ikona::Kriticka, QStringLiteral("Tabuľka GP"));
        return false;
    }
}

void uloz_tabulku_GP(AppContext& ctx, VystupVykazu& out, Priebeh& priebeh) {
    const Statement& v = ctx.vykaz;
    const bool s = v.vykaz_sifrovany == 1;
    zq::pis(ctx, out, kGp, s);
    for (int i = 1; i <= 60; ++i) {
        if (!s) zq::krok(ctx, priebeh);
        zq::pis(ctx, out, v.gp_tabulka[static_cast<size_t>(i)], s);
    }
    zq::pis(ctx, out, kGpKoniec, s);
    zq::pis(ctx, out, kZpmz, s);
    for (const QString& r : v.zpmz_riadky) zq::pis(ctx, out, r, s);
    zq::pis(ctx, out, kZpmzKoniec, s);
}

bool nacitaj_strany(AppContext& ctx) {
    Statement& v = ctx.vykaz;
    const int s = zq::najdi(v, kStrany);
    if (s == 0) {
        v.nastav_predvolene_strany();
        return true;
    }
    // Each table that does not hold all its entries gets its defaults.
    Statement predvolene;
    predvolene.nastav_predvolene_strany();
    if (!citaj_strany(v.strana_zac_c, riadok(v, s + 1))) v.strana_zac_c = predvolene.strana_zac_c;
    if (!citaj_strany(v.strana_zac_e, riadok(v, s + 2))) v.strana_zac_e = predvolene.strana_zac_e;
    return true;
}

void uloz_strany(AppContext& ctx, VystupVykazu& out) {
    const Statement& v = ctx.vykaz;
    const bool s = v.vykaz_sifrovany == 1;
    zq::pis(ctx, out, kStrany, s);
    zq::pis(ctx, out, pis_strany(v.strana_zac_c), s);
    zq::pis(ctx, out, pis_strany(v.strana_zac_e), s);
    zq::pis(ctx, out, kStranyKoniec, s);
}

bool Nacitaj_VP(AppContext& ctx) {
    Statement& v = ctx.vykaz;
    v.vp_riadky_kn.vymaz();
    v.vp_riadky_ps.vymaz();
    v.vp_riadky_diely.vymaz();
    v.vp_mapove_listy.vymaz();
    const int n = v.vykaz_pocet_riadkov();
    int s = 0;
    for (int i = 1; i <= n && s == 0; ++i)
        if (v.vykaz_riadky[i - 1].startsWith(kVpStart)) s = i;
    if (s == 0) return true;
    // Without "#VP-Ciel" the section runs to the end of the file: it takes
    // only lines of its four letters, which no other section's marker starts
    // with, and writes them back closed.
    int e = n + 1;
    for (int i = s + 1; i <= n; ++i)
        if (v.vykaz_riadky[i - 1].startsWith(kVpCiel)) {
            e = i;
            break;
        }
    const QStringList p = riadok(v, s).split(u'|');
    if (p.size() < 10 || riadok(v, s).contains(u'\n')) throw rt::RuntimeError(rt::kChybaIndex);
    v.vp_cislo_gp = p[1];
    v.vp_datum = p[2];
    v.vp_mierka_kn = rt::CInt(p[3]);
    v.vp_mierka_ps = rt::CInt(p[4]);
    v.vp_polozka = rt::CInt(p[5]);
    v.vp_rok = rt::CInt(p[6]);
    v.vp_priznak = rt::CBool(p[7]);
    v.vp_vypocital = p[8];
    v.vp_cislo_zpmz = p[9];
    for (int i = s + 1; i <= e - 1; ++i) {
        const QString& r = riadok(v, i);
        Tabulka<QString>* zoznam = nullptr;
        if (r.startsWith(u'K'))
            zoznam = &v.vp_riadky_kn;
        else if (r.startsWith(u'P'))
            zoznam = &v.vp_riadky_ps;
        else if (r.startsWith(u'D'))
            zoznam = &v.vp_riadky_diely;
        else if (r.startsWith(u'M'))
            zoznam = &v.vp_mapove_listy;
        if (!zoznam) continue;
        if (r.contains(u'\n') || !zoznam->pridaj(r)) throw rt::RuntimeError(rt::kChybaIndex);
    }
    return true;
}

void Uloz_VP(const AppContext& ctx, VystupVykazu& out) {
    const Statement& v = ctx.vykaz;
    out.pis(kVpStart + u'|' + v.vp_cislo_gp + u'|' + v.vp_datum + u'|' + QString::number(v.vp_mierka_kn) + u'|' +
               QString::number(v.vp_mierka_ps) + u'|' + QString::number(v.vp_polozka) + u'|' +
               QString::number(v.vp_rok) + u'|' + rt::CStr(v.vp_priznak) + u'|' + v.vp_vypocital + u'|' +
               v.vp_cislo_zpmz + QStringLiteral("|||||||||||||"));
    // A line read back keeps its trailing "|||"; it is not added twice.
    static const QString kKoniecRiadku = QStringLiteral("|||");
    for (const Tabulka<QString>* zoznam : {&v.vp_riadky_kn, &v.vp_riadky_ps, &v.vp_riadky_diely, &v.vp_mapove_listy})
        for (int i = 1; i <= zoznam->pocet(); ++i) {
            const QString& r = (*zoznam)[i];
            out.pis(r.endsWith(kKoniecRiadku) ? r : r + kKoniecRiadku);
        }
    out.pis(kVpCiel);
}

bool Nacitaj_kody1(AppContext& ctx) { return citaj_kody(ctx, kKody1, kKody1Koniec, ctx.vykaz.kod_legenda_dp); }
bool Nacitaj_kody2(AppContext& ctx) {
    return citaj_kody(ctx, kKody2, kKody2Koniec, ctx.vykaz.kod_legenda_stavby);
}
void Uloz_Kody1(const AppContext& ctx, VystupVykazu& out) {
    pis_zoznam(out, kKody1, ctx.vykaz.kod_legenda_dp, kKody1Koniec);
}
void Uloz_Kody2(const AppContext& ctx, VystupVykazu& out) {
    pis_zoznam(out, kKody2, ctx.vykaz.kod_legenda_stavby, kKody2Koniec);
}

bool Nacitaj_Rstavby(AppContext& ctx) {
    citaj_stavby(ctx.vykaz, kRstavby, kRstavbyKoniec, ctx.vykaz.stavba_rusene);
    return true;
}
bool Nacitaj_Stavby(AppContext& ctx) {
    citaj_stavby(ctx.vykaz, kStavby, kStavbyKoniec, ctx.vykaz.stavba_najdene);
    return true;
}
void Uloz_Rstavby(const AppContext& ctx, VystupVykazu& out) {
    pis_zoznam(out, kRstavby, ctx.vykaz.stavba_rusene, kRstavbyKoniec);
}
void Uloz_Stavby(const AppContext& ctx, VystupVykazu& out) {
    pis_zoznam(out, kStavby, ctx.vykaz.stavba_najdene, kStavbyKoniec);
}

bool uplny_koniec(AppContext& ctx) {
    const Statement& v = ctx.vykaz;
    if (v.vykaz_verzia_suboru < v.vykaz_verzia_zapisu) return true;
    const QStringList chyba = nenacitane_sekcie(v);
    if (chyba.isEmpty()) return true;
    poskodene(ctx, chyba.join(QStringLiteral(", ")));
    return false;
}
