/*
 * Backs the calculation tab: Vypocty keeps grid FG3 filled from one list of the statement
 * (pohlad), the selected row, the two computed areas and the permitted deviation. obnov fills the
 * grid and clears the selection; klik selects a row, works out the deviation and prefills vymera1
 * and vymera2 with random offsets within it; odpocitanim may put the row into subtraction mode;
 * uloz checks the inputs and writes the row back into both the grid and the statement; zostavenie
 * sums three columns of the KN list into ctx.program. The deviation is also copied to
 * ctx.program.vp_povolena_odchylka.
 */
#include "protocol/calculation_tab.h"

#include "platform/messages.h"
#include "platform/runtime.h"
#include "platform/sources.h"
#include "program/app_context.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

namespace vp {

namespace {

// The permitted deviation is floor(b * sqrt(area) + a).
struct Koeficienty {
    double b;
    double a;
};

// By scale option 1 to 5: coordinates or measures, then the graphic methods.
constexpr std::array<std::array<Koeficienty, 2>, 5> kKoeficienty{{
    {{{1.2, 10}, {1.05, 14}}},
    {{{0.35, 3}, {0.3, 4}}},
    {{{0.9, 7}, {0.6, 8}}},
    {{{0.5, 4}, {0.4, 6}}},
    {{{0.25, 2}, {0.2, 3}}},
}};

// One heading and one width per grid column, in the order of the stored line's fields 1 to
// kStlpcovVypoctu.
const std::array<const char*, kStlpcovVypoctu> kHlavicky = {
    "Parcela-Diel", "Súč. 1", "1.Výpočet", "Súč. 2", "2.Výpočet", "Priemer", "Oprava", "Zrážka", "Výmera", "Map.list",
};
constexpr std::array<int, kStlpcovVypoctu> kSirky = {1200, 700, 1000, 700, 1000, 1000, 800, 800, 1100, 1500};

// Rows shown under the heading when the list is empty; obnov resizes the grid to n + 1 rows when
// the list has lines.
constexpr int kPrazdnychRiadkov = 4;

const QString kSmernica = QStringLiteral("Podľa smernice  S 74.20.73.43.20, ");
const QString kTitulUpozornenie = QStringLiteral(" Upozornenie ");

// A number in a message: with a leading blank when it is not negative.
QString cislo(double x) { return rt::Str(x); }

double zaokruhli(double x) { return rt::zaokruhli_parne(x); }

}  // namespace

// Metoda::G and any value not listed fall through to "G".
QString kod_metody(Metoda m) {
    switch (m) {
        case Metoda::Os: return QStringLiteral("Os");
        case Metoda::O: return QStringLiteral("O");
        case Metoda::P: return QStringLiteral("P");
        case Metoda::Gs: return QStringLiteral("Gs");
        case Metoda::G: break;
    }
    return QStringLiteral("G");
}

bool je_ciselna(Metoda m) { return m == Metoda::Os || m == Metoda::O; }

// Example: scale option 1, method O and area 400 give floor(1.2 * 20 + 10) = 34; with method G,
// floor(1.05 * 20 + 14) = 35. A scale outside 1 to 5 gives nullopt, and the caller keeps its
// previous value.
std::optional<int32_t> povolena_odchylka(double vymera, int mierka, Metoda prva) {
    if (mierka < 1 || mierka > 5) return std::nullopt;
    const Koeficienty k = kKoeficienty[static_cast<size_t>(mierka - 1)][je_ciselna(prva) ? 0 : 1];
    // A negative area has no root; it is treated as none.
    const double d = std::floor(k.b * std::sqrt(std::max(vymera, 0.0)) + k.a);
    // The negated test also sends a NaN result, from a NaN area, to INT32_MAX.
    if (!(d <= INT32_MAX)) return INT32_MAX;
    return static_cast<int32_t>(d);
}

// rt::Str puts a blank before a non-negative number, so 34 reads "± 34 m2".
QString text_odchylky(int32_t d) { return QStringLiteral("±") + rt::Str(d) + QStringLiteral(" m2"); }

int32_t generovanie_odchylky(RandomSource& nahoda, int32_t horna, int32_t dolna) {
    const double r = nahoda.rnd();
    // With r from 0 up to just below 1, the result runs from dolna to horna; for 34 and 0 it is
    // floor(35 * r), so 0 to 34.
    return static_cast<int32_t>(std::floor((static_cast<double>(horna) - dolna + 1) * r + dolna));
}

Vypocty::Vypocty(AppContext& ctx) : ctx_(ctx) { Hlavicka_vypocet(); }

void Vypocty::Hlavicka_vypocet() {
    // The grid is cleared to the heading plus kPrazdnychRiadkov empty rows; obnov then grows it
    // when the list has lines.
    FG3.Clear();
    FG3.setCols(kStlpcovVypoctu);
    FG3.setRows(1 + kPrazdnychRiadkov);
    FG3.setFixedRows(1);
    FG3.setFixedCols(0);
    for (int c = 0; c < kStlpcovVypoctu; ++c) {
        FG3.setColWidth(c, kSirky[static_cast<size_t>(c)]);
        FG3.setColAlignment(c, Qt::AlignCenter);
        FG3.setTextMatrix(0, c, QString::fromUtf8(kHlavicky[static_cast<size_t>(c)]));
    }
}

void Vypocty::Vyfarbenie_riadku(int stary, int novy) {
    // With only the heading there is nothing to colour; farbi also skips row 0, which stary holds
    // before the first click.
    if (FG3.Rows() <= 1) return;
    auto farbi = [this](int r, int64_t farba) {
        if (r < FG3.FixedRows() || r >= FG3.Rows()) return;
        for (int c = 0; c < kStlpcovVypoctu; ++c) FG3.setCellBackColor(r, c, farba);
    };
    farbi(stary, -1);
    farbi(novy, ctx_.nastavenia.nast_farba_tabulka);
}

// Counts the statement's list and not the grid, whose empty rows would count as 4 when the list is
// empty.
int Vypocty::pocet_riadkov() const {
    if (!pohlad) return 0;
    return zoznam_vykazu(ctx_.vykaz, *pohlad).pocet();
}

void Vypocty::obnov(Zoznam z) {
    pohlad = z;
    // Drawing is turned off while the grid is rebuilt and turned back on after the first row is
    // highlighted.
    FG3.setRedraw(false);
    Hlavicka_vypocet();
    // The calculation tab makes a fresh KN line with one field more.
    zosynchronizuj(ctx_.vykaz, z, z == Zoznam::Kn);
    const Tabulka<QString>& riadky = zoznam_vykazu(ctx_.vykaz, z);
    const int n = riadky.pocet();
    if (n > 0) {
        FG3.setRows(n + 1);
        for (int i = 1; i <= n; ++i) {
            const QString& riadok = riadky[i];
            // Grid column c takes field c + 1 of the stored line.
            for (int c = 0; c < kStlpcovVypoctu; ++c) FG3.setTextMatrix(i, c, pole(riadok, c + 1));
        }
        Vyfarbenie_riadku(1, 1);
    }
    zvyrazneny = n > 0 ? 1 : 0;
    FG3.setRedraw(true);
    // A refill leaves nothing selected: a store or a subtraction waits for
    // the next click on a row of this list.
    vybrany = 0;
    predosly = 0;
    vymera = 0;
    oznacenie.clear();
    odpocet = false;
}

// The scale is the statement's PS scale for the PS list and its KN scale for any other list. An
// invalid scale keeps the old deviation, though the text is refreshed.
void Vypocty::Povolena_odchylka(double p) {
    if (!pohlad) {
        ctx_.spravy().msgbox(QStringLiteral("Výpočet povolenej odchýlky nebol vykonaný !!!"), Ikona::Kriticka,
                             kTitulokSprava);
        return;
    }
    const int mierka = *pohlad == Zoznam::Ps ? ctx_.vykaz.vp_mierka_ps : ctx_.vykaz.vp_mierka_kn;
    if (const auto d = povolena_odchylka(p, mierka, metoda1)) {
        odchylka = *d;
        ctx_.program.vp_povolena_odchylka = *d;
    }
    odchylka_text = text_odchylky(odchylka);
}

void Vypocty::klik(int riadok) {
    // Clicks on the heading or outside the grid are ignored. A second click on the same row keeps
    // the subtraction mode.
    if (riadok < FG3.FixedRows() || riadok >= FG3.Rows()) return;
    predosly = vybrany;
    vybrany = riadok;
    Vyfarbenie_riadku(zvyrazneny, vybrany);
    zvyrazneny = vybrany;
    if (vybrany != predosly) {
        vymera1.clear();
        vymera2.clear();
        // The subtraction belongs to the row it was allowed for.
        odpocet = false;
    }
    vymera = rt::Val(FG3.TextMatrix(vybrany, kStlpecVymera));
    oznacenie = FG3.TextMatrix(vybrany, kStlpecOznacenie);

    // With the small-area option set, planimetry (P) becomes Gs for areas below 100 before the
    // warnings below are checked.
    if (vymera < 100 && male_plochy_gs) {
        if (metoda2 == Metoda::P) metoda2 = Metoda::Gs;
        if (metoda1 == Metoda::P) metoda1 = Metoda::Gs;
    }
    const QString planimetria = QStringLiteral(" ") + kSmernica +
                                QStringLiteral("§27 odst. 5a  nemožno planimetrovať plochy menšie ako 100 m2 ! ");
    if (vymera < 100 && metoda1 == Metoda::P)
        ctx_.spravy().msgbox(planimetria, Ikona::Informacia, QStringLiteral(" Upozornenie - 1. výpočet"));
    if (vymera < 100 && metoda2 == Metoda::P)
        ctx_.spravy().msgbox(planimetria, Ikona::Informacia, QStringLiteral(" Upozornenie - 2. výpočet"));

    Povolena_odchylka(vymera);
    // Two draws from 0 to the deviation just computed; with minus set both become negative.
    int32_t h = generovanie_odchylky(ctx_.nahoda(), odchylka, 0);
    int32_t m = generovanie_odchylky(ctx_.nahoda(), odchylka, 0);
    if (minus) {
        h = -h;
        m = -m;
    }
    // Example: area 400, deviation 34, h = 12 and m = 5 give "400" and "412" for method O, or
    // "412" and "405" for a graphic method.
    if (je_ciselna(metoda1)) {
        vymera1 = rt::CStr(vymera);
        vymera2 = rt::CStr(vymera + h);
    } else {
        vymera1 = rt::CStr(vymera + h);
        vymera2 = rt::CStr(vymera + m);
    }
}

Fokus Vypocty::uloz() {
    // Only a row of the list shown can be stored: not before a row was
    // clicked after the last refill, nor on the empty rows of an empty list.
    if (!pohlad || vybrany < 1 || vybrany > pocet_riadkov()) {
        ctx_.spravy().msgbox(QStringLiteral("Nemožno ukladať."), Ikona::Kriticka, kTitulokSprava);
        return Fokus::Nic;
    }
    // Zero areas are accepted only in subtraction mode, where the statement's area is used
    // instead.
    if (rt::Val(vymera1) == 0 && !odpocet) {
        ctx_.spravy().msgbox(QStringLiteral("Zadajte výmeru pre 1.výpočet."), Ikona::Informacia, kTitulokSprava);
        return Fokus::Vymera1;
    }
    if (rt::Val(vymera2) == 0 && !odpocet) {
        ctx_.spravy().msgbox(QStringLiteral("Zadajte výmeru pre 2.výpočet."), Ikona::Informacia, kTitulokSprava);
        return Fokus::Vymera1;
    }
    const double a1 = rt::Val(vymera1);
    const double a2 = rt::Val(vymera2);
    if (a1 < 0 || a2 < 0) {
        ctx_.spravy().msgbox(QStringLiteral("Výmera výpočtu nemôže byť záporná ( menšia ako nula ) !"), Ikona::Kriticka,
                             kTitulokSprava);
        return Fokus::Nic;
    }
    // Example: 400 and 435 with a deviation of 34 differ by 35, so the row is refused.
    if (std::fabs(a1 - a2) > odchylka) {
        ctx_.spravy().msgbox(QStringLiteral("Prekročená povolená odchýlka medzi prvým a druhým výpočtom plochy !"),
                             Ikona::Kriticka, kTitulokSprava);
        return Fokus::Nic;
    }

    const int r = vybrany;
    // Subtraction writes kOdpocet as the first method and leaves the second method empty.
    FG3.setTextMatrix(r, kStlpecMetoda1, odpocet ? kOdpocet : kod_metody(metoda1));
    FG3.setTextMatrix(r, kStlpecVymera1, vymera1);
    FG3.setTextMatrix(r, kStlpecMetoda2, odpocet ? QString() : kod_metody(metoda2));
    FG3.setTextMatrix(r, kStlpecVymera2, vymera2);
    double v = 0;
    if (odpocet) {
        FG3.setTextMatrix(r, kStlpecPriemer, rt::CStr(vymera));
        FG3.setTextMatrix(r, kStlpecOprava, QStringLiteral("0"));
        FG3.setTextMatrix(r, kStlpecZrazka, QString());
        v = zaokruhli(vymera);
    } else {
        // Whole square metres: the first area alone for coordinates or
        // measures, else half of the two rounded together, remainder dropped.
        v = je_ciselna(metoda1) ? zaokruhli(a1) : std::floor(zaokruhli(a1 + a2) / 2);
        FG3.setTextMatrix(r, kStlpecPriemer, rt::CStr(v));
        FG3.setTextMatrix(r, kStlpecOprava, rt::CStr(vymera - v));
    }
    // The statement is marked as changed before the check below, which only warns; the row is
    // stored either way.
    ctx_.vykaz.zmena();

    if (std::fabs(v - vymera) > odchylka) {
        const QStringList s = {
            QStringLiteral("Prekročená povolená odchýlka medzi výmerou vypočítanou a výmerou z výkazu výmer !"),
            QStringLiteral("Výmera z výkazu výmer : ") + cislo(vymera) + QStringLiteral(" m2"),
            QStringLiteral("Výmera vypočítaná : ") + cislo(v) + QStringLiteral(" m2"),
            QStringLiteral("Vypočítaná odchýlka : ") + cislo(std::fabs(vymera - v)) + QStringLiteral(" m2"),
            QStringLiteral("Povolená odchýlka : ") + cislo(odchylka) + QStringLiteral(" m2"),
        };
        ctx_.spravy().msgbox(s.join(u'\n'), Ikona::Kriticka, kTitulokSprava);
    }

    std::array<QString, kStlpcovVypoctu> polia;
    for (int c = 0; c < kStlpcovVypoctu; ++c) polia[static_cast<size_t>(c)] = FG3.TextMatrix(r, c);
    // Grid row r and list line r match, since obnov filled both in the same 1-based order.
    zoznam_vykazu(ctx_.vykaz, *pohlad)[r] = ulozeny_riadok(druh_zoznamu(*pohlad), polia);

    vymera1.clear();
    vymera2.clear();
    odpocet = false;
    return Fokus::Nic;
}

Fokus Vypocty::odpocitanim() {
    // The parts list has no subtraction, so the mode stays off.
    if (!pohlad || *pohlad == Zoznam::Diely) return Fokus::Ulozit;
    double f = 0;
    // f is the former-state area of the first line with the same new parcel and the same new area;
    // none found leaves 0.
    if (*pohlad == Zoznam::Kn) {
        for (const KnRiadok& k : ctx_.vykaz.kn)
            if (k.kn_parcela_nov == oznacenie && rt::Val(k.kn_vymera_nov) == vymera) {
                f = rt::Val(k.kn_vymera_dot);
                break;
            }
    } else {
        for (const PsRiadok& p : ctx_.vykaz.ps)
            if (p.ps_parcela_nov == oznacenie && rt::Val(p.ps_vymera_nov) == vymera) {
                f = rt::Val(p.ps_vymera_dot);
                break;
            }
    }
    const QString nemozno =
        kSmernica + QStringLiteral("§30 odst. 9a nemožno použiť funkciu ''Odpočítaním ''  !");
    if (f > 0 && f < vymera) {
        ctx_.spravy().msgbox(nemozno + QStringLiteral("\nVýmera parcely v doterajšom stave je menšia ako ako v novom stave ! "),
                             Ikona::Informacia, kTitulUpozornenie);
        return Fokus::Ulozit;
    }
    auto rozdiel = [&](int percent, double povoleny) {
        const QStringList s = {
            nemozno,
            QStringLiteral("Doterajšia výmera parcely : ") + cislo(f) + QStringLiteral(" m2"),
            QStringLiteral("Nová výmera parcely : ") + cislo(vymera) + QStringLiteral(" m2"),
            QStringLiteral("Povolený rozdiel (%1%) : ").arg(percent) + cislo(povoleny) + QStringLiteral(" m2"),
            QStringLiteral("Vypočítaný rozdiel : ") + cislo(f - vymera) + QStringLiteral(" m2"),
        };
        ctx_.spravy().msgbox(s.join(u'\n'), Ikona::Informacia, kTitulUpozornenie);
    };
    // Example: f = 2000 and a new area of 1850: 0.95 * 2000 = 1900 is above 1850, so the request
    // is refused with an allowed difference of floor(100) = 100.
    if (f > 0 && f < 10000 && 0.95 * f > vymera) {
        rozdiel(5, std::floor(0.05 * f));
        return Fokus::Ulozit;
    }
    if (f <= 0) {
        ctx_.spravy().msgbox(QStringLiteral(" Výmera parcely v doterajšom stave je nulová ! "), Ikona::Kriticka,
                             kTitulokSprava);
        return Fokus::Ulozit;
    }
    if (f >= 10000 && 0.8 * f > vymera) {
        rozdiel(20, std::floor(0.2 * f));
        return Fokus::Ulozit;
    }
    vymera1.clear();
    vymera2.clear();
    // The mode holds until the row is stored or another row is clicked.
    odpocet = true;
    return Fokus::Ulozit;
}

void Vypocty::zostavenie() {
    // A refill clears the selection and any inputs; every non-heading row is then summed, empty
    // display rows included.
    if (pohlad != Zoznam::Kn) obnov(Zoznam::Kn);
    double priemery = 0, opravy = 0, zrazky = 0;
    for (int r = FG3.FixedRows(); r < FG3.Rows(); ++r) {
        priemery += rt::Val(FG3.TextMatrix(r, kStlpecPriemer));
        opravy += rt::Val(FG3.TextMatrix(r, kStlpecOprava));
        zrazky += rt::Val(FG3.TextMatrix(r, kStlpecZrazka));
    }
    ctx_.program.vp_celkom_priemerov = priemery;
    ctx_.program.vp_celkom_oprav = opravy;
    ctx_.program.vp_celkom_zraziek = zrazky;
}

}  // namespace vp
