/*
 * Checks the parcels of the statement's previous state against the loaded register C or E table,
 * writes each discrepancy as a line of a one-column list grid, and can print that list.
 * kontrola_registra_c and kontrola_registra_e describe their register in a Register and pass it to
 * kontrola. kontrola sorts the table by parcel code, turns each statement parcel into the same
 * code with kluc_parcely, finds its row with najdi_parcelu and lets porovnaj compare area, LV
 * number and land type. When correcting is asked for, each discrepancy becomes a yes/no question,
 * and an accepted one is written into the statement row and marked as a change. A list run calls
 * zacni, then pis for each line, then skonci.
 */
#include "iskn/kontrola_vykazu.h"

#include "document/code_lists.h"
#include "document/print_errors.h"
#include "document/print_support.h"
#include "iskn/nacitanie_dbf.h"
#include "platform/messages.h"
#include "platform/print_device.h"
#include "platform/runtime.h"
#include "program/app_context.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The list has no fixed rows or columns, so row 0 holds the start line like any other row.
ZoznamNesuladov::ZoznamNesuladov() {
    FG1.setFixedRows(0);
    FG1.setFixedCols(0);
    FG1.setCols(1);
    FG1.setRows(kPripravenychRiadkov);
}

void ZoznamNesuladov::vymaz_bunky() {
    FG1.Clear();
    chyby = false;
}

// Redraw stays off until skonci, so the many pis calls of a run do not repaint the grid line by
// line.
void ZoznamNesuladov::zacni(const QString& uvodny) {
    FG1.setRedraw(false);
    FG1.Clear();
    FG1.setRows(kPripravenychRiadkov);
    riadok_ = 0;
    FG1.setRow(0);
    FG1.setTextMatrix(0, 0, uvodny);
}

// Rows 1 on hold the discrepancies; chyby records that at least one was written, and the optional
// pri_riadku callback runs after each line.
void ZoznamNesuladov::pis(const QString& text) {
    ++riadok_;
    // The list never drops a line: it grows by the prepared rows at a time.
    if (riadok_ >= FG1.Rows()) FG1.setRows(FG1.Rows() + kPripravenychRiadkov);
    FG1.setRow(riadok_);
    FG1.setTextMatrix(riadok_, 0, text);
    chyby = true;
    if (pri_riadku) pri_riadku();
}

// Trims the prepared rows to the lines written plus one empty row: with three discrepancies,
// riadok_ is 3 and the grid keeps rows 0 to 4.
void ZoznamNesuladov::skonci() {
    FG1.setRows(riadok_ + 2);
    FG1.setRedraw(true);
}

namespace {

// A value to the nearest whole number (halves to even); empty when it does
// not fit 64 bits.
std::optional<int64_t> cele(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    // Halves go to even, so 2.5 gives 2 and 3.5 gives 4.
    const double r = rt::zaokruhli_parne(x);
    // 2^63 itself does not fit.
    if (r >= 9223372036854775808.0 || r < -9223372036854775808.0) return std::nullopt;
    return static_cast<int64_t>(r);
}

}  // namespace

// Builds the code of the register tables (stem × 10000 + sub-number × 10 + part). For "123/45"
// with part "2", the slash is at position 4, so 123 × 1000 + 45 = 123045, times 10 is 1230450,
// plus 2 is 1230452. Empty when any step leaves 64 bits.
std::optional<int64_t> kluc_parcely(const QString& parcela, const QString& diel) {
    const int p = rt::InStr(parcela, QStringLiteral("/"));
    double kmen_podlomenie;
    // No slash (position 0), or a slash as the first character, reads the whole text as the stem.
    if (p < 2)
        kmen_podlomenie = rt::Val(parcela) * 1000.0;
    else
        kmen_podlomenie = rt::Val(rt::Left(parcela, p - 1)) * 1000.0 + rt::Val(rt::Mid(parcela, p + 1, 3));
    std::optional<int64_t> k = cele(kmen_podlomenie);
    if (!k || *k > std::numeric_limits<int64_t>::max() / 10 || *k < std::numeric_limits<int64_t>::min() / 10)
        return std::nullopt;
    int64_t kluc = *k * 10;
    const double d = rt::Val(diel);
    // A part of 0 or an unreadable part leaves the code ending in 0.
    if (d > 0) {
        const std::optional<int64_t> s = cele(static_cast<double>(kluc) + d);
        if (!s) return std::nullopt;
        kluc = *s;
    }
    return kluc;
}

// One code per table row, row 0 included, taken from column 0 as rounded numbers; indexes match
// table rows, so the result is only valid while the table keeps its order.
std::vector<int64_t> kody_parciel(const IsknTabulka& t) {
    std::vector<int64_t> kody(static_cast<size_t>(std::max(t.Rows(), 0)));
    for (int r = 0; r < t.Rows(); ++r) {
        const double v = rt::Val(t.TextMatrix(r, 0));
        // A code past 64 bits keeps its place in the order.
        const std::optional<int64_t> k = cele(v);
        kody[static_cast<size_t>(r)] =
            k ? *k : (v < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max());
    }
    return kody;
}

// Needs codes in ascending order from index 1. It probes every hundredth index from 1 until a code
// exceeds the key, then scans forward from before the previous probe. With 350 codes, if index 201
// is the first probe above the key, the scan starts at 100. It returns the index of the first
// equal code, or -1 once a larger one appears.
int najdi_parcelu(const std::vector<int64_t>& kody, int64_t kluc) {
    const int64_t posledny = static_cast<int64_t>(kody.size()) - 1;
    int64_t k = 1;
    bool prestrelil = false;
    for (; k <= posledny; k += 100) {
        if (kody[static_cast<size_t>(k)] > kluc) {
            // The previous probe held a code not above the key, so starting 101 back cannot skip a
            // match.
            k -= 101;
            if (k < 1) k = 1;
            prestrelil = true;
            break;
        }
    }
    // No probe exceeded the key: only the last 101 codes can still hold it.
    if (!prestrelil) {
        k = posledny + 1 - 101;
        if (k < 0) k = 0;
    }
    for (int64_t j = k; j <= posledny; ++j) {
        const int64_t kod = kody[static_cast<size_t>(j)];
        if (kod == kluc) return static_cast<int>(j);
        if (kod > kluc) return -1;
    }
    return -1;
}

// The start line: the given text followed by the current date as day.month.year and the time as
// hours:minutes, with " o " between them.
QString uvodny_riadok(const QString& text, const QDateTime& cas) {
    return text + cas.date().toString(QStringLiteral("d.M.yyyy")) + QStringLiteral(" o ") +
           cas.time().toString(QStringLiteral("H:mm"));
}

namespace {

// What the two checks differ in.
struct Register {
    const IsknTabulka& tabulka;
    bool nacitany;
    char pismeno;          // 'C' or 'E'
    // Column indexes of the register table for area, land-type code and LV number.
    int stlpec_vymera;
    int stlpec_druh;
    int stlpec_lv;
    QString nenacitany;    // message: register not loaded
    QString prazdny;       // message: no rows
    QString uvod;          // start of the start line
    QString stav;          // "KN" or "právneho" (the lines)
    QString stave;         // "KN" or "právnom" (the questions)
    // False when the register's LV column does not come from an LV field, so a differing LV is
    // listed but never offered as a correction.
    bool oprava_lv = true;
};

// The fields of one statement row a check reads and corrects.
struct Polia {
    QString& parcela;
    QString& diel;
    QString& vymera;
    QString& lv;
    QString& druh;
};

// The code of a land-type name from kDruhyPozemkov; -1 for a name that matches none exactly.
int kod_nazvu(const QString& nazov) {
    for (const DruhPozemku& d : kDruhyPozemkov)
        if (nazov == QString::fromUtf8(d.nazov)) return d.kod;
    return -1;
}

// The lines are joined with CR LF into one message; only a Yes answer gives true.
bool otazka(AppContext& ctx, const QStringList& riadky) {
    return ctx.spravy().msgbox(riadky.join(QStringLiteral("\r\n")), Tlacidla::YesNo, Ikona::Informacia,
                               kTitulokSprava) == Odpoved::Yes;
}

void porovnaj(AppContext& ctx, const Register& reg, int j, Polia& p, bool opravovat, ZoznamNesuladov& zoznam) {
    // Kept as a copy because the question texts still need the parcel number after a field has
    // been corrected.
    const QString parcela = p.parcela;
    const QString v_reg = QStringLiteral(" v databáze registra %1 KN.").arg(QLatin1Char(reg.pismeno));
    const QString u_parcely = QStringLiteral(" u parcely doterajšieho %1 stavu ZQ p.č. ").arg(reg.stav) + parcela;
    const QString nesulad = QStringLiteral("Bol zistený nesúlad medzi %1 v doterajšom %2 stave výkazu výmer");
    const QString v_databaze = QStringLiteral("a %1 v načítanej databáze ISKN u parcely p.č. ");

    const QString vymera = reg.tabulka.TextMatrix(j, reg.stlpec_vymera);
    // Values are compared as numbers, so "120" and " 120 " agree. A discrepancy is always listed,
    // whether or not it is then corrected.
    if (rt::Val(p.vymera) != rt::Val(vymera)) {
        zoznam.pis(QStringLiteral("Nesúlad výmery") + u_parcely + QStringLiteral(" s výmerou") + v_reg);
        if (opravovat && otazka(ctx, {nesulad.arg(QStringLiteral("výmerou"), reg.stave),
                                      v_databaze.arg(QStringLiteral("výmerou")) + parcela,
                                      QStringLiteral("Tarvix   : ") + p.vymera + QStringLiteral(" m2"),
                                      QStringLiteral("Databáza ISKN : ") + vymera + QStringLiteral(" m2"),
                                      QStringLiteral("Chcete opraviť zmenenú výmeru ?")})) {
            p.vymera = rt::Trim(vymera);
            ctx.vykaz.zmena();
        }
    }

    const QString lv = reg.tabulka.TextMatrix(j, reg.stlpec_lv);
    if (rt::Val(p.lv) != rt::Val(lv)) {
        zoznam.pis(QStringLiteral("Nesúlad čísla LV") + u_parcely + QStringLiteral(" s číslom LV") + v_reg);
        if (opravovat && reg.oprava_lv &&
            otazka(ctx, {nesulad.arg(QStringLiteral("číslom LV"), reg.stave),
                         v_databaze.arg(QStringLiteral("číslom LV")) + parcela,
                         QStringLiteral("Tarvix - číslo LV : ") + p.lv,
                         QStringLiteral("Databáza ISKN číslo LV : ") + lv,
                         QStringLiteral("Chcete opraviť zmenené číslo LV ?")})) {
            p.lv = rt::Trim(lv);
            // An LV below 1 is stored as an empty field, not as "0".
            if (rt::Val(p.lv) < 1) p.lv.clear();
            ctx.vykaz.zmena();
        }
    }

    int kod = kod_nazvu(p.druh);
    if (kod < 0) {
        ctx.spravy().msgbox(QStringLiteral("Neznámy druh pozemku ! (") + p.druh + QStringLiteral(")"), Ikona::Kriticka,
                            kTitulokSprava);
        // An unknown name is compared as code 0 after its message, so the row is still checked.
        kod = 0;
    }
    const QString druh = reg.tabulka.TextMatrix(j, reg.stlpec_druh);
    if (rt::Val(druh) != kod) {
        zoznam.pis(QStringLiteral("Nesúlad druhu pozemku") + u_parcely + QStringLiteral(" s druhom pozemku") + v_reg);
        if (opravovat) {
            QString nazov;
            // A name is found only when the table text equals the code's decimal digits exactly;
            // it is taken from element i + 1 of the code-list names.
            for (size_t i = 0; i < kDruhyPozemkov.size(); ++i)
                if (druh == QString::number(kDruhyPozemkov[i].kod)) nazov = ctx.kody.kod_nazvy_druhov_pozemkov[i + 1];
            if (nazov.isEmpty()) {
                ctx.spravy().msgbox(QStringLiteral("Neznámy kód druhu pozemku !!! ( ") + druh + QStringLiteral(" )"),
                                    Ikona::Kriticka, kTitulokSprava);
            } else if (otazka(ctx, {nesulad.arg(QStringLiteral("druhom pozemku"), reg.stave),
                                    v_databaze.arg(QStringLiteral("druhom pozemku")) + parcela,
                                    QStringLiteral("Tarvix - druh pozemku : ") + p.druh,
                                    QStringLiteral("Databáza ISKN druh pozemku : ") + nazov,
                                    QStringLiteral("Chcete opraviť zmenený druh pozemku ?")})) {
                p.druh = nazov;
                ctx.vykaz.zmena();
            }
        }
    }
}

// The run both checks share: `polia(i)` gives row i's fields, or nothing for
// a row that is not compared.
template <typename Riadok>
bool kontrola(AppContext& ctx, IsknTabulka& t, const Register& reg, Tabulka<Riadok>& riadky,
              const std::function<std::optional<Polia>(Riadok&)>& polia, bool opravovat, ZoznamNesuladov& zoznam,
              const PriebehKontroly& priebeh) {
    // Both refusals end before zacni, so the list from an earlier run stays as it was.
    if (!reg.nacitany) {
        ctx.spravy().msgbox(reg.nenacitany, Ikona::Informacia, kTitulokSprava);
        return false;
    }
    const int pocet = riadky.pocet();
    if (pocet < 1) {
        ctx.spravy().msgbox(reg.prazdny, Ikona::Informacia, kTitulokSprava);
        return false;
    }
    if (priebeh.rozsah) priebeh.rozsah(pocet);
    zoznam.zacni(uvodny_riadok(reg.uvod, ctx.datum().teraz()));
    try {
        // A register table without the columns compared (a table of another
        // layout) stops the check with its error number.
        if (t.Rows() > 0 && t.Cols() <= std::max({reg.stlpec_vymera, reg.stlpec_druh, reg.stlpec_lv}))
            throw rt::RuntimeError(IsknTabulka::kChybaBunka);
        // The table is sorted through the same object that reg.tabulka refers to, so the rows
        // found in kody are the rows porovnaj reads. A repeated check skips the sort when the
        // table is unchanged since the last sort by column 0.
        t.zorad_ciselne(0);
        const std::vector<int64_t> kody = kody_parciel(t);
        for (int i = 1; i <= pocet; ++i) {
            riadky.aktualny = i;
            if (priebeh.hodnota) priebeh.hodnota(i);
            std::optional<Polia> p = polia(riadky[i]);
            // Statement rows with a blank parcel, or rows the register does not compare, are
            // neither looked up nor listed.
            if (!p || rt::Trim(p->parcela).isEmpty()) continue;
            const std::optional<int64_t> kluc = kluc_parcely(p->parcela, p->diel);
            // A parcel whose code does not fit 64 bits is listed as not found.
            const int j = kluc ? najdi_parcelu(kody, *kluc) : -1;
            if (j < 0) {
                zoznam.pis(QStringLiteral("Parcela doterajšieho KN stavu ZQ p.č. ") + p->parcela +
                           QStringLiteral(" nebola v databáze registra %1 KN nájdená.").arg(QLatin1Char(reg.pismeno)));
                continue;
            }
            porovnaj(ctx, reg, j, *p, opravovat, zoznam);
        }
    } catch (const rt::RuntimeError& e) {
        // A run-time error still closes the list, so the lines written before it stay visible, and
        // it is reported by its number.
        zoznam.skonci();
        ctx.spravy().msgbox(QStringLiteral("Vznikla chyba č. : ") + QString::number(e.cislo()), Ikona::Kriticka,
                            kTitulokSprava);
        return false;
    }
    // Leaves the statement's current row just past the last one.
    riadky.aktualny = pocet + 1;
    zoznam.skonci();
    return true;
}

}  // namespace

bool kontrola_registra_c(AppContext& ctx, IsknData& data, bool opravovat, ZoznamNesuladov& zoznam,
                         const PriebehKontroly& priebeh) {
    // Register C: table HFG1 with area in column 1, land type in column 3 and LV in column 9.
    const Register reg{data.HFG1,
                       je_nacitana(data, IsknDbf::Pa),
                       'C',
                       1,
                       3,
                       9,
                       QStringLiteral(" Nebola načítaná databáza parciel registra  ''C''  KN  !!! "),
                       QStringLiteral(" Zoznam parciel doterajšieho stavu výkazu výmer je prázdny !!"),
                       QStringLiteral("Spustenie kontroly KN stavu : "),
                       QStringLiteral("KN"),
                       QStringLiteral("KN")};
    const bool prebehla = kontrola<KnRiadok>(
        ctx, data.HFG1, reg, ctx.vykaz.kn,
        [](KnRiadok& r) -> std::optional<Polia> {
            return Polia{r.kn_parcela_dot, r.kn_diel, r.kn_vymera_dot, r.kn_lv, r.kn_druh_dot};
        },
        opravovat, zoznam, priebeh);
    // The all-clear message appears only after a completed run that listed nothing.
    if (prebehla && !zoznam.chyby)
        ctx.spravy().msgbox(QStringLiteral("Údaje doterajšieho stavu výkazu výmer zodpovedajú registru C KN. "),
                            Ikona::Informacia, kTitulokSprava);
    return prebehla;
}

bool kontrola_registra_e(AppContext& ctx, IsknData& data, bool opravovat, ZoznamNesuladov& zoznam,
                         const PriebehKontroly& priebeh) {
    Register reg{data.HFG2,
                 je_nacitana(data, IsknDbf::Ep),
                 'E',
                 2,
                 4,
                 10,
                 QStringLiteral(" Nebola načítaná databáza parciel registra  ''E''  KN  !!! "),
                 QStringLiteral(" Zoznam parciel doterajšieho právneho stavu výkazu výmer je prázdny !!"),
                 QStringLiteral("Spustenie kontroly právneho stavu (reg. E) : "),
                 QStringLiteral("právneho"),
                 QStringLiteral("právnom")};
    // The FPU file fills the LV column of register E from the field that
    // also gives the territory of origin, so its LV is not offered as a
    // correction.
    reg.oprava_lv = data.zdroj_ep != IsknZdroj::Fpu;
    const bool prebehla = kontrola<PsRiadok>(
        ctx, data.HFG2, reg, ctx.vykaz.ps,
        [](PsRiadok& r) -> std::optional<Polia> {
            // Only register-E LV rows are compared; every other kind of row is skipped.
            if (r.ps_typ != ps_typ_lv_e) return std::nullopt;
            return Polia{r.ps_parcela_dot, r.ps_diel, r.ps_vymera_dot, r.ps_vlozka_lv, r.ps_druh_dot};
        },
        opravovat, zoznam, priebeh);
    if (prebehla && !zoznam.chyby)
        ctx.spravy().msgbox(QStringLiteral("Údaje doterajšieho stavu výkazu výmer zodpovedajú registru E KN. "),
                            Ikona::Informacia, kTitulokSprava);
    return prebehla;
}

bool tlac_zoznamu(AppContext& ctx, const Grid& FG1) {
    if (ctx.spravy().msgbox(QStringLiteral("Chcete naozaj vytlačiť zoznam chýb na tlačiarni ?"), Tlacidla::YesNo,
                            Ikona::Vykricnik, kTitulokSprava) != Odpoved::Yes)
        return false;
    QString tlaciaren;
    std::unique_ptr<Dc> dc = zisti_dc_tlaciarne(ctx, &tlaciaren);
    if (!dc) {
        ohlas_chybu_tlace(ctx, kChybaTlacNenajdena);
        return false;
    }
    // A plain font of 10 points at the printer's resolution.
    const double predosla_mierka = ctx.tlac.tlac_mierka;
    // The font helper sizes fonts by tlac_mierka, so the scale is set for this printer only while
    // the font is made and then restored for other printing.
    ctx.tlac.tlac_mierka = dc->GetDeviceCaps(Schopnost::LOGPIXELSY) / 300.0;
    vytvor_font_arial(ctx, 10, 400);
    HGdi font = ctx.tlac.tlac_font;
    ctx.tlac.tlac_mierka = predosla_mierka;

    const auto zacni_stranu = [&] {
        if (dc->StartPage() <= 0) return false;
        dc->SelectObject(font);
        dc->SetTextAlign(TA_LEFT | TA_TOP);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(0);
        return true;
    };
    bool v_poriadku = dc->StartDoc(QStringLiteral("Zoznam nesúladov")) > 0 && zacni_stranu();
    if (v_poriadku) {
        // The line height is measured on text with tall and descending letters, and is at least 1
        // so that y always advances.
        const int vyska = std::max(1, dc->GetTextExtentPoint32(QStringLiteral("ÁÝgjp")).height());
        const int strana = dc->GetDeviceCaps(Schopnost::VERTRES);
        int y = 0;
        for (int r = 0; r < FG1.Rows() && v_poriadku; ++r) {
            // A page breaks only when it already has lines, so a line taller than the page still
            // prints alone on a page. Empty rows print nothing but still take their height.
            if (y > 0 && y + vyska > strana) {
                v_poriadku = dc->EndPage() > 0 && zacni_stranu();
                y = 0;
                if (!v_poriadku) break;
            }
            const QString text = FG1.TextMatrix(r, 0);
            if (!text.isEmpty()) dc->TextOut(0, y, text);
            y += vyska;
        }
        if (v_poriadku) v_poriadku = dc->EndPage() > 0 && dc->EndDoc() > 0;
    }
    // Any failing step aborts a document that is still open, and an error code from it is reported
    // with the printer's name.
    if (!v_poriadku) {
        if (dc->v_dokumente()) dc->AbortDoc();
        if (const int chyba = chyba_dokumentu(*dc)) ohlas_chybu_tlace(ctx, chyba, tlaciaren);
    }
    // The font is deleted on every path after the printer context was found.
    DeleteObject(font);
    return v_poriadku;
}
