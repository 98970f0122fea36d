/*
 * Checks a statement's legal-state parts against its KN and legal-state tables and fills three
 * grids: a report of each parcel's area against its part sum, the parts of the selected parcel,
 * and a list of errors. kontrola_ps is the entry point. It builds the report and makes the first
 * parcel the selection. It then fills the parts grid through vypln_diely_kontroly_ps and runs the
 * remaining checks in kontroly, each adding message rows. In type 7 the report lists the parcels
 * in the legal state with a total row, and the parts grid shows the parts with no target parcel
 * and the total of all parts. vyber_zostavenej_parcely moves the selection on a report click and
 * refills only the parts grid.
 */
#include "entry_legal/legal_check.h"

#include "document/routines.h"
#include "entry_kn/kn_check.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/runtime.h"

#include <QHash>
#include <QSet>
#include <cstdlib>
#include <utility>

namespace {

const QString kVzorZostavy = QStringLiteral("#### ## #0");
const QString kVzorDielu = QStringLiteral("#### ## ##");
const QString kM2 = QStringLiteral(" m2");
const QString kTitulokKontroly = QStringLiteral("Kontrola údajov právneho stavu");
constexpr Qt::Alignment kVpravo = Qt::AlignRight | Qt::AlignVCenter;

// A part counts as legal only with state 1; the per-parcel sums, the listed parts and the target
// and source checks skip the others.
bool je_pravny(const DielRiadok& d) { return d.diel_stav == 1; }
// A first row of a new parcel: its place within the former parcel is at most 1.
bool prvy_riadok(const KnRiadok& k) { return rt::Val(k.kn_diel) <= 1 && !k.kn_parcela_nov.isEmpty(); }

QString plocha(int64_t h, const QString& vzor) { return rt::Format(static_cast<double>(h), vzor) + kM2; }

// Resets the grid to one fixed header row with one column per (caption, width) pair. Redraw is
// left off so the rows added next don't repaint one by one; each caller turns it back on when
// done.
void hlavicka(Grid& g, std::initializer_list<std::pair<const char*, int>> stlpce) {
    g.setRedraw(false);
    g.setRows(1);
    g.Clear();
    g.setCols(static_cast<int>(stlpce.size()));
    g.setFixedCols(0);
    g.setFixedRows(1);
    int c = 0;
    for (const auto& [text, sirka] : stlpce) {
        g.setColWidth(c, sirka);
        g.setTextMatrix(0, c, QString::fromUtf8(text));
        g.setCellAlignment(0, c, Qt::AlignCenter);
        ++c;
    }
}

// Appends one row and returns its index, so the first row added after hlavicka is 1.
int pridaj_riadok(Grid& g) {
    g.setRows(g.Rows() + 1);
    return g.Rows() - 1;
}

void sprava(Grid& chyby, const QString& text) { chyby.setTextMatrix(pridaj_riadok(chyby), 0, text); }

// Only the error number reaches the user; the check stops at the failing step and keeps the rows
// already added.
void chyba_kontroly(const rt::RuntimeError& e, MessageService& spravy) {
    spravy.msgbox(QStringLiteral("Vznikla chyba č. : ") + rt::Str(e.cislo()) + QStringLiteral(" !"), Ikona::Kriticka,
                  kTitulokKontroly);
}

// Paints the whole row red and labels it as the total in column `stlpec`; the caller writes the
// sum itself.
void cervene_spolu(Grid& g, int r, int stlpec) {
    for (int c = 0; c < g.Cols(); ++c) g.setCellForeColor(r, c, kCervenaKontrolyPs);
    g.setTextMatrix(r, stlpec, QStringLiteral("Spolu:"));
    g.setCellAlignment(r, stlpec, Qt::AlignCenter);
}

// Steps of the check after the lists are filled, each adding its messages.
void kontroly(const Statement& v, const QString& text22, const QString& text23, Grid& chyby,
              const SuctyKontrolyPs& s) {
    const int typ = v.vykaz_typ;
    // Outside type 7, every legal part must go to a parcel that appears as a new parcel in the KN
    // table.
    if (typ != 7) {
        QSet<QString> nove;
        for (const KnRiadok& k : v.kn) nove.insert(k.kn_parcela_nov);
        for (const DielRiadok& d : v.diely)
            if (je_pravny(d) && !nove.contains(d.diel_k_parcele))
                sprava(chyby, QStringLiteral("Chybný diel č.  ") + d.diel_cislo + QStringLiteral("  : Parcela ") +
                                  d.diel_k_parcele + QStringLiteral(" sa nenachádza medzi zostavovanými parcelami."));
    }
    // Each legal part's source must match a legal-state row with the same former parcel number and
    // the same type. The row numbers of each former parcel are kept for the type-6 area check.
    QSet<std::pair<QString, int>> pravne;
    QHash<QString, QList<int>> riadky_dot;
    for (int i = 1; i <= v.ps.pocet(); ++i) {
        pravne.insert({v.ps[i].ps_parcela_dot, v.ps[i].ps_typ});
        riadky_dot[v.ps[i].ps_parcela_dot].append(i);
    }
    for (const DielRiadok& d : v.diely)
        if (je_pravny(d) && !pravne.contains({d.diel_od_parcely, d.diel_typ_ps}))
            sprava(chyby, QStringLiteral("Chybný diel č.  ") + d.diel_cislo + QStringLiteral("  : Parcela ") +
                              d.diel_od_parcely + QStringLiteral(" sa nenachádza medzi parcelami právneho stavu."));
    // Missing numbers among all parts, as the KN check finds them.
    for (const QString& t : kontrola_cislovania(v)) sprava(chyby, QStringLiteral(" ") + t);
    // Targets of all parts, legal or not: an LV C row with a positive new area whose new parcel is
    // also a target is reported as both residual and compiled.
    QSet<QString> ciele;
    for (const DielRiadok& d : v.diely) ciele.insert(d.diel_k_parcele);
    for (const PsRiadok& p : v.ps)
        if (p.ps_typ == ps_typ_lv_c && rt::Val(p.ps_vymera_nov) > 0 && ciele.contains(p.ps_parcela_nov))
            sprava(chyby, QStringLiteral(" Parcela KN p.č. ") + p.ps_parcela_nov +
                              QStringLiteral(" nemôže byť zbytková a zároveň zostavovaná."));
    // Type 6 compares each part's area with every legal-state row of its source parcel, so a part
    // gives one message for each such row whose area differs.
    if (typ == 6)
        for (const DielRiadok& d : v.diely)
            for (int j : riadky_dot.value(d.diel_od_parcely))
                if (rt::Val(v.ps[j].ps_vymera_dot) != rt::Val(d.diel_vymera))
                    sprava(chyby, QStringLiteral(" Výmera dielu nie je totožná s výmerou parcely doterajšieho stavu č.") +
                                      v.ps[j].ps_parcela_dot + QStringLiteral(" ."));
    // The two totals are compared as numbers through rt::Val, not as text.
    if (rt::Val(text23) != rt::Val(text22))
        sprava(chyby, QStringLiteral(" Súčet výmer doterajšieho právneho stavu a nového stavu nie je totožný."));
    if (text22 == QStringLiteral("-"))
        sprava(chyby, QStringLiteral(
                          "Parcela bez výmery - nie je možné overiť súčet výmer doterajšieho a nového právneho stavu."));
    // Only in type 7: the parcel sum comes from kontrola_ps's total row and the part sum from the
    // parts grid.
    if (typ == 7 && s.sucet_vymer_dielov != s.sucet_vymer_parciel)
        sprava(chyby, QStringLiteral(" Súčet výmer zostavovaných parciel a súčet výmer dielov nie je totožný."));
}

}  // namespace

// Lists the legal parts whose target is `vybrana`. Type 7 empties `vybrana` first, so only legal
// parts with no target are listed. A red total of every part's area, legal or not, follows and is
// returned. Other types return 0.
int64_t vypln_diely_kontroly_ps(const Statement& v, QString& vybrana, Grid& g) {
    const bool typ7 = v.vykaz_typ == 7;
    hlavicka(g, {{"Diel", 500}, {"Od parcely", 1000}, {"Výmera", 1300}});
    if (typ7) vybrana.clear();
    for (const DielRiadok& d : v.diely) {
        if (!je_pravny(d) || d.diel_k_parcele != vybrana) continue;
        const int r = pridaj_riadok(g);
        g.setTextMatrix(r, 0, d.diel_cislo);
        g.setCellAlignment(r, 0, Qt::AlignCenter);
        g.setTextMatrix(r, 1, d.diel_od_parcely);
        g.setTextMatrix(r, 2, rt::Format(rt::Val(d.diel_vymera), kVzorDielu) + kM2);
        g.setCellAlignment(r, 2, kVpravo);
    }
    int64_t spolu = 0;
    if (typ7) {
        const int r = pridaj_riadok(g);
        cervene_spolu(g, r, 1);
        for (const DielRiadok& d : v.diely) spolu = pripocitaj_vymeru(spolu, d.diel_vymera);
        g.setTextMatrix(r, 2, plocha(spolu, kVzorDielu));
        g.setCellAlignment(r, 2, kVpravo);
    }
    // Scrolls back to the first data row after the refill.
    if (g.Rows() > 1) g.setTopRow(1);
    g.setRedraw(true);
    return spolu;
}

bool kontrola_ps(const Statement& v, const QString& text22, const QString& text23, QString& vybrana,
                 ZoznamyKontrolyPs z, MessageService& spravy, SuctyKontrolyPs* sucty) {
    // Without parts nothing is filled and false is returned; every other outcome, a caught error
    // included, returns true.
    if (v.diely.pocet() == 0) {
        spravy.msgbox(QStringLiteral("Neboli zadané žiadne diely - kontrola ukončená !"), Ikona::Vykricnik,
                      kTitulokSprava);
        return false;
    }
    // The sums start at zero and are handed to `sucty` even when a step fails, so the caller gets
    // what was summed before the failure.
    SuctyKontrolyPs s;
    hlavicka(z.chyby, {{"Zoznam nájdených chýb", 7750}});
    try {
        const int typ = v.vykaz_typ;
        const bool typ7 = typ == 7;
        Grid& g = z.zostava;
        hlavicka(g, {{"Parcela KN", 1100}, {"Výmera ", 1100}, {"Súčet dielov", 1100}, {"Rozdiel", 1100}});
        // Totals by parcel, each added in table order as a walk over the
        // whole table would add them.
        QHash<QString, int64_t> k_parcele, vymery;
        for (const DielRiadok& d : v.diely)
            if (je_pravny(d)) k_parcele[d.diel_k_parcele] = pripocitaj_vymeru(k_parcele.value(d.diel_k_parcele), d.diel_vymera);
        for (const KnRiadok& k : v.kn)
            vymery[k.kn_parcela_nov] = pripocitaj_vymeru(vymery.value(k.kn_parcela_nov), k.kn_vymera_nov);
        // Each new parcel gets one report row, from its first KN row. Type 7 keeps only parcels in
        // the legal state; the other types drop parcels whose legal parts sum to zero or that have
        // none.
        for (const KnRiadok& k : v.kn) {
            if (!prvy_riadok(k) || (typ7 && !k.kn_v_pravnom_stave)) continue;
            const int64_t diely = k_parcele.value(k.kn_parcela_nov);
            if (!typ7 && diely == 0) continue;
            const int64_t vymera = vymery.value(k.kn_parcela_nov);
            const int r = pridaj_riadok(g);
            g.setTextMatrix(r, 0, k.kn_parcela_nov);
            // The first listed parcel is marked and becomes the selection that the parts grid is
            // filled for.
            if (r == 1) {
                g.setCellForeColor(r, 0, kCervenaKontrolyPs);
                g.setCellFontBold(r, 0, true);
                vybrana = k.kn_parcela_nov;
            }
            g.setTextMatrix(r, 1, plocha(vymera, kVzorZostavy));
            g.setCellAlignment(r, 1, kVpravo);
            if (typ7) continue;
            // Example: an area of 1200 against parts summing to 1150 gives 50, so the row turns
            // yellow and an error is added. The difference is absolute, so 1150 against 1200 reads
            // the same.
            const int64_t rozdiel = std::llabs(vymera - diely);
            g.setTextMatrix(r, 2, plocha(diely, kVzorZostavy));
            g.setTextMatrix(r, 3, plocha(rozdiel, kVzorZostavy));
            for (int c : {2, 3}) g.setCellAlignment(r, c, kVpravo);
            if (rozdiel != 0) {
                for (int c = 0; c < 4; ++c) g.setCellBackColor(r, c, kZltaKontrolyPs);
                sprava(z.chyby, QStringLiteral("Súčet výmer dielov u p.č. ") + k.kn_parcela_nov +
                                    QStringLiteral(" nie je totožný s jej výmerou."));
            }
        }
        // Type 7's total counts every KN row in the legal state, not only first rows, and it is
        // the sum kontroly compares with the parts' total.
        if (typ7) {
            const int r = pridaj_riadok(g);
            cervene_spolu(g, r, 0);
            for (const KnRiadok& k : v.kn)
                if (k.kn_v_pravnom_stave) s.sucet_vymer_parciel = pripocitaj_vymeru(s.sucet_vymer_parciel, k.kn_vymera_nov);
            g.setTextMatrix(r, 1, plocha(s.sucet_vymer_parciel, kVzorZostavy));
            g.setCellAlignment(r, 1, kVpravo);
        }
        g.setRedraw(true);
        s.sucet_vymer_dielov = vypln_diely_kontroly_ps(v, vybrana, z.diely);
        kontroly(v, text22, text23, z.chyby, s);
        // Type 7 scrolls to the total row at the bottom.
        if (typ7) g.setTopRow(g.Rows() - 1);
        z.chyby.setRedraw(true);
    } catch (const rt::RuntimeError& e) {
        // Redraw is restored on all three grids because the failure may come before any of them
        // turned it back on.
        for (Grid* g : {&z.zostava, &z.diely, &z.chyby}) g->setRedraw(true);
        chyba_kontroly(e, spravy);
    }
    if (sucty) *sucty = s;
    return true;
}

void vyber_zostavenej_parcely(const Statement& v, int riadok, QString& vybrana, Grid& zostava, Grid& diely,
                              MessageService& spravy) {
    // Row 0 is the header; clicks there or past the last row change nothing.
    if (riadok < 1 || riadok >= zostava.Rows()) return;
    zostava.setRedraw(false);
    zostava.setRow(riadok);
    zostava.setCol(0);
    // In type 7 the selection stays empty, so the parts grid keeps listing the parts with no
    // target whatever row is clicked.
    vybrana = v.vykaz_typ == 7 ? QString() : zostava.TextMatrix(riadok, 0);
    // Column 0 of every row, header included, is recoloured: only rows naming the selected parcel
    // turn red and bold.
    for (int i = 0; i < zostava.Rows(); ++i) {
        const bool ona = zostava.TextMatrix(i, 0) == vybrana;
        zostava.setCellForeColor(i, 0, ona ? kCervenaKontrolyPs : kCiernaKontrolyPs);
        zostava.setCellFontBold(i, 0, ona);
    }
    zostava.setRedraw(true);
    try {
        vypln_diely_kontroly_ps(v, vybrana, diely);
    } catch (const rt::RuntimeError& e) {
        diely.setRedraw(true);
        chyba_kontroly(e, spravy);
    }
}
