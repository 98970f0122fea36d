/*
 * Keeps the statement's parts table (v.diely, rows 1 to pocet()) in order and edits it by part
 * number. The table holds legal and KN parts, and only those with diel_stav 2 count as KN parts.
 * uloz_diel and zrus_diel change a row, sort the table again, call v.zmena() and return the
 * current KN row's new area from nova_vymera_po_dieloch. The selected part number diel_vybrany is
 * passed in by the window and updated here; obnova_tab lists only KN parts and marks the row
 * holding that number.
 */
#include "entry_kn/kn_parts.h"

#include "document/entry_fields.h"
#include "document/routines.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// This format is used for each part's area and for the list total.
const QString kVzorSumy = QStringLiteral("#### ## #0");
// This diel_stav value marks a KN part; every other row is left out of the KN lists, sums and
// areas.
constexpr int16_t kStavKn = 2;

bool je_kn_diel(const DielRiadok& d) { return d.diel_stav == kStavKn; }

// A whole number that fits the window's 16-bit selection, else 0 (none).
int do_vyberu(double cislo) {
    // Example: 1500 stays 1500, while 40000 lies outside the 16-bit range and gives 0. Callers
    // round beforehand, so the cast drops no fraction.
    return cislo >= std::numeric_limits<int16_t>::min() && cislo <= std::numeric_limits<int16_t>::max()
               ? static_cast<int>(cislo)
               : 0;
}

void prazdny_diel(DielRiadok& d) { d = DielRiadok{}; }

}  // namespace

double kluc_dielu(const DielRiadok& d) { return rt::Val(d.diel_cislo); }

void utriedenie_dielov(Statement& v) {
    const int n = v.diely.pocet();
    if (n < 2) return;
    // Keys are read once; a stable sort gives the result of exchanging
    // neighbours until nothing moves.
    std::vector<std::pair<double, int>> poradie;
    poradie.reserve(static_cast<size_t>(n));
    // Neighbouring keys are compared while they are gathered; for keys 1, 3, 2 the flag drops at
    // the third row, while an ascending table returns with no row moved.
    bool zoradene = true;
    for (int i = 1; i <= n; ++i) {
        poradie.emplace_back(kluc_dielu(v.diely[i]), i);
        if (i > 1 && poradie[static_cast<size_t>(i) - 1].first < poradie[static_cast<size_t>(i) - 2].first) zoradene = false;
    }
    if (zoradene) return;
    std::stable_sort(poradie.begin(), poradie.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<DielRiadok> riadky;
    riadky.reserve(static_cast<size_t>(n));
    // Rows are moved out in sorted order and then written back to positions 1 to n, so every
    // moved-from row is overwritten.
    for (const auto& [kluc, i] : poradie) riadky.push_back(std::move(v.diely[i]));
    for (int i = 1; i <= n; ++i) v.diely[i] = std::move(riadky[static_cast<size_t>(i) - 1]);
}

// Nothing is checked here, so j must lie from 1 to pocet() − 1.
void vymena_dielov(Statement& v, int j) { std::swap(v.diely[j], v.diely[j + 1]); }

void zamena_dielov(Statement& v, int i) {
    const int n = v.diely.pocet();
    if (i < 1 || i > n) return;
    // Order is not kept. With five parts, removing part 2 moves part 5 into row 2 and leaves four
    // rows, so callers sort afterwards.
    if (i != n) v.diely[i] = v.diely[n];
    prazdny_diel(v.diely[n]);
    v.diely.nastav_pocet(n - 1);
}

// Keys are compared as exact doubles and the lowest row wins; after a sort, that row is the first
// of any equal keys.
int najdi_diel(const Statement& v, double cislo) {
    for (int i = 1; i <= v.diely.pocet(); ++i)
        if (kluc_dielu(v.diely[i]) == cislo) return i;
    return 0;
}

QString nova_vymera_po_dieloch(const Statement& v, const QString& text2, const QString& text3, const QString& text8) {
    int64_t vymera = 0;
    // With a part digit above 0, text3 is ignored and every KN row of that former parcel adds its
    // former area.
    if (rt::Val(text8) > 0) {
        // A former parcel divided over several rows: all its former areas.
        for (int k = 1; k <= v.kn.pocet(); ++k)
            if (v.kn[k].kn_parcela_dot == text2) vymera = pripocitaj_vymeru(vymera, v.kn[k].kn_vymera_dot);
    } else {
        vymera = pripocitaj_vymeru(0, text3);
    }
    for (const DielRiadok& d : v.diely)
        if (je_kn_diel(d) && d.diel_od_parcely == text2) vymera = pripocitaj_vymeru(vymera, -rt::Val(d.diel_vymera));
    return rt::CStr(vymera);
}

VysledokDielu uloz_diel(Statement& v, PoliaDielu& f, int& diel_vybrany, MessageService& spravy) {
    f.text2 = rt::Trim(f.text2);
    f.text9 = rt::Trim(f.text9);
    f.text10 = rt::Trim(f.text10);
    // Each refusal shows its message and returns a result that is not done, carrying the field to
    // focus.
    auto odmietni = [&](const QString& text, const QString& titulok, std::optional<DielPole> fokus) {
        spravy.msgbox(text, Tlacidla::OK, Ikona::Vykricnik, titulok);
        return VysledokDielu{false, fokus, std::nullopt};
    };
    // No number is read out of a text that is not one.
    if (const QString o = odmietnutie_cisla(kPoleCislaDielu, f.text9); !o.isEmpty())
        return odmietni(o, kTitulokSprava, DielPole::Text9);
    if (const QString o = odmietnutie_cisla(kPoleVymeryDielu, rt::Trim(f.text11)); !o.isEmpty())
        return odmietni(o, kTitulokSprava, DielPole::Text11);
    // The area is checked on its trimmed text and then replaced by the text of its numeric value,
    // which the checks below and the saved row both use.
    f.text11 = rt::CStr(rt::Val(f.text11));
    if (f.text9.isEmpty()) return odmietni(QStringLiteral("Zadajte číslo dielu !"), kTitulokSprava, DielPole::Text9);
    if (f.text2.isEmpty())
        return odmietni(QStringLiteral(" Zadajte parcelné číslo z ktorého odchádza diel. "), kTitulokSprava, std::nullopt);
    if (f.text10.isEmpty())
        return odmietni(QStringLiteral(" Zadajte parcelné číslo ku ktorému odchádza diel. "), kTitulokSprava, DielPole::Text10);
    // The area check runs on the numeric value, so 0.5 is refused as well, and the field is
    // cleared.
    if (rt::Val(f.text11) < 1) {
        f.text11.clear();
        return odmietni(QStringLiteral(" Výmera dielu nemôže byť nulová alebo záporná  ! "), kTitulokSprava, DielPole::Text11);
    }
    // The number is judged before it is narrowed, so no text overflows.
    const double cislo = rt::Round(rt::Val(f.text9));
    // The selection is set before the range checks, so a refused 2000 or −3 still becomes
    // diel_vybrany.
    diel_vybrany = do_vyberu(cislo);
    if (cislo < 1)
        return odmietni(QStringLiteral("Číslo dielu nemože mať nulovú alebo zápornú hodnotu"), kTitulokProgramu,
                        DielPole::Text9);
    const QString limit = QStringLiteral("Program umožňuje použiť maximálne %1 dielov.\r\nKontaktujte prosím autora programu.");
    if (cislo > kMaxCisloDielu) return odmietni(limit.arg(kMaxCisloDielu), kTitulokProgramu, DielPole::Text9);
    // An existing number replaces its row in place; a new number appends a row at the end.
    int r = najdi_diel(v, cislo);
    if (r == 0) {
        // A statement holds at most 3000 parts; one more could not be read back.
        if (v.diely.pocet() >= kMaxDielovZoSuboru) {
            spravy.msgbox(limit.arg(kMaxDielovZoSuboru), Tlacidla::OK, Ikona::Kriticka, kTitulokProgramu);
            return VysledokDielu{false, DielPole::Text9, std::nullopt};
        }
        v.diely.nastav_pocet(v.diely.pocet() + 1);
        r = v.diely.pocet();
    }
    // najdi_diel matches legal parts as well, so saving a number that a legal part holds turns
    // that row into a KN part.
    v.diely[r] = DielRiadok{f.text9, f.text2, f.text10, f.text11, ps_typ_lv_c, kStavKn};
    // An appended row sits at the end, so the table is sorted again here.
    utriedenie_dielov(v);
    v.zmena();
    // text2 is trimmed here, but text3 and text8 are passed as entered.
    return VysledokDielu{true, DielPole::Text9, nova_vymera_po_dieloch(v, f.text2, f.text3, f.text8)};
}

VysledokDielu zrus_diel(Statement& v, const PoliaDielu& f, int& diel_vybrany, MessageService& spravy) {
    // With no selection or a "No" answer, a default result comes back, which is not done and
    // leaves the table untouched.
    if (diel_vybrany == 0) return {};
    if (spravy.msgbox(QStringLiteral(" Chceš naozaj zrušiť diel číslo ") + rt::Str(diel_vybrany) + QStringLiteral("   ?"),
                      Tlacidla::YesNo, Ikona::Otaznik, QStringLiteral("Zoznam dielov")) != Odpoved::Yes)
        return {};
    VysledokDielu r{true, DielPole::Text9, std::nullopt};
    // When no part holds the number, the table is still sorted, the change flag is raised and
    // text5 stays empty.
    if (const int i = najdi_diel(v, diel_vybrany)) {
        zamena_dielov(v, i);
        const QString parcela = rt::Trim(f.text2);
        r.text5 = nova_vymera_po_dieloch(v, parcela, f.text3, f.text8);
    }
    utriedenie_dielov(v);
    // Row 1 holds the lowest key; when the table is left empty, diel_vybrany keeps the deleted
    // number.
    if (v.diely.pocet() > 0) diel_vybrany = do_vyberu(rt::Round(kluc_dielu(v.diely[1])));
    v.zmena();
    return r;
}

EditaciaDielu edituj_diel(Statement& v, int diel_vybrany, MessageService& spravy) {
    EditaciaDielu e;
    if (diel_vybrany == 0) {
        spravy.msgbox(QStringLiteral(" Zadajte diel ktorý chcete editovať."), Tlacidla::OK, Ikona::Vykricnik, kTitulokSprava);
        return e;
    }
    e.vybrany = true;
    // A number no part holds reads as the empty row after the last.
    DielRiadok d;
    // An unknown number leaves d default-constructed, so the fields receive its empty texts.
    if (const int i = najdi_diel(v, diel_vybrany)) d = v.diely[i];
    e.text9 = d.diel_cislo;
    e.text10 = d.diel_k_parcele;
    e.text11 = d.diel_vymera;
    // The first KN row whose former parcel is the part's source becomes current; otherwise the
    // message below is shown, while the fields are still filled.
    for (int k = 1; k <= v.kn.pocet(); ++k)
        if (v.kn[k].kn_parcela_dot == d.diel_od_parcely) {
            v.kn.aktualny = k;
            e.kn_riadok = true;
            return e;
        }
    spravy.msgbox(QStringLiteral("Parcela ") + d.diel_od_parcely + QStringLiteral(" sa nenachádza v doterajšom stave KN."),
                  Tlacidla::OK, Ikona::Vykricnik, kTitulokSprava);
    return e;
}

std::optional<QString> vymera_z_dielov(const Statement& v, const QString& text2, const QString& text3,
                                       const QString& text4, MessageService& spravy) {
    const QString nova = rt::Trim(text4);
    if (nova.isEmpty()) {
        spravy.msgbox(QStringLiteral("Zadajte parcelné číslo parcely nového stavu !"), Tlacidla::OK, Ikona::Vykricnik,
                      kTitulokSprava);
        return std::nullopt;
    }
    const QString stara = rt::Trim(text2);
    // The sum is kept as a double, so fractions survive. Example: 300 plus 50 coming in, less 20
    // leaving, gives "330".
    double vymera = rt::Val(text3);
    for (const DielRiadok& d : v.diely)
        if (je_kn_diel(d) && d.diel_k_parcele == nova) vymera += rt::Val(d.diel_vymera);
    // Without a former parcel, no leaving parts are subtracted.
    if (!stara.isEmpty())
        for (const DielRiadok& d : v.diely)
            if (je_kn_diel(d) && d.diel_od_parcely == stara) vymera -= rt::Val(d.diel_vymera);
    const QString text = rt::CStr(vymera);
    return text == QStringLiteral("0") ? QString() : text;
}

bool duplicita_dielu(const Statement& v, const QString& text9, MessageService& spravy) {
    const QString t = rt::Trim(text9);
    // The text is rounded before the search, so "3.4" matches part 3.
    if (t.isEmpty() || najdi_diel(v, rt::Round(rt::Val(t))) == 0) return false;
    spravy.msgbox(QStringLiteral("  Duplicitné číslo dielu !  "), Tlacidla::OK, Ikona::Vykricnik, kTitulokSprava);
    return true;
}

QString obnova_tab(Grid& g, const Statement& v, int diel_vybrany, int& diel_vybrany_riadok, int64_t farba) {
    g.setRedraw(false);
    g.Clear();
    g.setCols(4);
    g.setFixedCols(0);
    int kn_dielov = 0;
    for (const DielRiadok& d : v.diely) kn_dielov += je_kn_diel(d) ? 1 : 0;
    // Two fixed rows, the title and the headings, come before one row per KN part.
    g.setRows(2 + kn_dielov);
    g.setFixedRows(2);
    g.setTextMatrix(0, 0, QStringLiteral("Zoznam dielov"));
    // The title cell is merged across all four columns.
    g.zluc(0, 0, 1, 4);
    g.setCellFontBold(0, 0, true);
    g.setCellAlignment(0, 0, Qt::AlignCenter);
    const char* hlavicky[] = {"Diel", "Od parcely", "K parcele", "Výmera"};
    const int sirky[] = {500, 1000, 1000, 1000};
    for (int c = 0; c < 4; ++c) {
        g.setColWidth(c, sirky[c]);
        g.setTextMatrix(1, c, QString::fromUtf8(hlavicky[c]));
        g.setCellAlignment(1, c, Qt::AlignCenter);
    }
    // Starting at 1 puts the first KN part in row 2, below the headings.
    int r = 1;
    int64_t sucet = 0;
    for (const DielRiadok& d : v.diely) {
        if (!je_kn_diel(d)) continue;
        ++r;
        g.setTextMatrix(r, 0, d.diel_cislo);
        g.setCellAlignment(r, 0, Qt::AlignCenter);
        g.setTextMatrix(r, 1, d.diel_od_parcely);
        g.setTextMatrix(r, 2, d.diel_k_parcele);
        g.setTextMatrix(r, 3, rt::Format(rt::Val(d.diel_vymera), kVzorSumy));
        g.setCellAlignment(r, 3, Qt::AlignRight | Qt::AlignVCenter);
        // Every row with that key is highlighted, and diel_vybrany_riadok ends at the last of
        // them; it is left unchanged when no row matches.
        if (kluc_dielu(d) == diel_vybrany) {
            for (int c = 0; c < 4; ++c) g.setCellBackColor(r, c, farba);
            diel_vybrany_riadok = r;
        }
        // The total covers KN parts only, like the list.
        sucet = pripocitaj_vymeru(sucet, d.diel_vymera);
    }
    g.setRedraw(true);
    return rt::Format(static_cast<double>(sucet), kVzorSumy);
}

int diel_z_riadku(const Grid& g, int riadok) {
    // A row outside the grid selects nothing.
    if (riadok < 0 || riadok >= g.Rows()) return 0;
    return do_vyberu(rt::Round(rt::Val(g.TextMatrix(riadok, 0))));
}
