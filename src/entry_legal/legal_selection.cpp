/*
 * Lists each new KN parcel once, taken from the KN row whose part value is below 2 and whose new
 * parcel is filled, and switches that parcel's legal-state mark across all its KN rows. The switch
 * reads the parcel and its mark back from the grid, so the grid must show the list from the last
 * refill.
 */
#include "entry_legal/legal_selection.h"

#include "platform/grid.h"
#include "platform/runtime.h"

namespace {

const QString kAno = QStringLiteral("Áno");
const QString kNie = QStringLiteral("Nie");

bool na_zozname(const KnRiadok& k) { return rt::Val(k.kn_diel) < 2 && !k.kn_parcela_nov.isEmpty(); }

}  // namespace

void obnova_vyberu_parciel(Grid& g, const Statement& v, int64_t farba) {
    g.setRedraw(false);
    g.setRows(1);
    g.Clear();
    g.setCols(2);
    g.setFixedCols(0);
    g.setFixedRows(1);
    g.setRows(std::max(v.kn.pocet(), 0) + 2);
    const char* hlavicky[] = {"Parcela", "Právny stav"};
    for (int c = 0; c < 2; ++c) {
        g.setColWidth(c, 1400);
        g.setColAlignment(c, Qt::AlignCenter);
        g.setTextMatrix(0, c, QString::fromUtf8(hlavicky[c]));
        g.setCellAlignment(0, c, Qt::AlignCenter);
    }
    int r = 0;
    for (const KnRiadok& k : v.kn) {
        if (!na_zozname(k)) continue;
        ++r;
        g.setTextMatrix(r, 0, k.kn_parcela_nov);
        g.setTextMatrix(r, 1, k.kn_v_pravnom_stave ? kAno : kNie);
        for (int c = 0; c < 2; ++c) {
            g.setCellAlignment(r, c, Qt::AlignCenter);
            if (k.kn_v_pravnom_stave) g.setCellBackColor(r, c, farba);
        }
    }
    // The grid was sized for every KN row plus two; it now shrinks to the header and the r rows
    // listed.
    g.setRows(r + 1);
    g.setRedraw(true);
}

bool prepni_parcelu_ps(Grid& g, Statement& v, int riadok, int64_t farba) {
    if (riadok < 1 || riadok >= g.Rows()) return false;
    const QString parcela = g.TextMatrix(riadok, 0);
    // A row showing "Nie" becomes marked and any other becomes unmarked, so each call toggles the
    // mark.
    const bool znacka = g.TextMatrix(riadok, 1) == kNie;
    for (KnRiadok& k : v.kn)
        if (k.kn_parcela_nov == parcela) k.kn_v_pravnom_stave = znacka;
    v.zmena();
    obnova_vyberu_parciel(g, v, farba);
    return true;
}
