/*
 * Builds the KN grid and gives the window what it shows beside it. definicia_tabulky writes the
 * headings and widths. obnova_tabulky calls it, fills one grid row per table row below the two
 * heading rows, brings kn.aktualny into range, scrolls, and sums both area columns through
 * sucet_vymer. rozdel_vyuzitie and polia_riadku turn a stored row back into field values, undoing
 * spoj_kody. The pravidlo_* functions normalise field text when a field is left, and duplicita_*
 * search the other rows for a matching parcel and part digit. Only obnova_tabulky writes to the
 * statement, and then only kn.aktualny.
 */
#include "entry_kn/kn_table.h"

#include "platform/grid.h"
#include "platform/runtime.h"

#include <cmath>

namespace {

// The sum pattern ends in a 0 place where the area pattern has #, so a sum keeps a digit where an
// area shows blanks.
const QString kVzorSumy = QStringLiteral("#### ## #0");
const QString kVzorVymery = QStringLiteral("#### ## ##");

struct Stlpec {
    const char* hlavicka;  // heading row 1
    int sirka;             // twips
};
// Column 6 is a 50-twip spacer with a blank heading; column 9 has no text here because
// definicia_tabulky takes that heading from the profile.
const Stlpec kStlpce[kKnStlpcov] = {
    {"LV", 700},      {"Parcela", 900}, {"Diel", 400},    {"Výmera", 900},
    {"Druh pozemku", 1200}, {"Využitie", 2250}, {" ", 50}, {"Parcela", 900},
    {"Výmera", 900},  {nullptr, 1200},  {"Využitie", 2250},
};

// An area as the grid shows it: grouped, a zero as blanks, a text that is
// no number unchanged.
QString vymera_v_mriezke(const QString& text) {
    bool cislo = false;
    const double h = text.trimmed().toDouble(&cislo);
    // Empty text or text that is not a number comes back as it is; a number is parsed after
    // trimming.
    if (!cislo) return text;
    return rt::Format(h, kVzorVymery);
}

}  // namespace

void definicia_tabulky(Grid& g, const KnProfil& p) {
    g.Clear();
    // Clear and the merge reset come first, so a refill starts from no heading text and no merges.
    g.zrus_zlucenia();
    for (int c = 0; c < kKnStlpcov; ++c) {
        g.setColWidth(c, kStlpce[c].sirka);
        g.setCellAlignment(1, c, Qt::AlignCenter);
        g.setTextMatrix(1, c, c == 9 ? p.hlavicka_druh_nov : QString::fromUtf8(kStlpce[c].hlavicka));
    }
    const QString dot = QStringLiteral("Doterajší stav");
    const QString nov = QStringLiteral("Nový stav");
    for (int c = 0; c < kKnStlpcov; ++c) {
        // The spacer gets no row-0 text, which splits row 0 into the former half (columns 0–5) and
        // the new half (7–10).
        if (c == 6) continue;
        g.setTextMatrix(0, c, c < 6 ? dot : nov);
        g.setCellAlignment(0, c, Qt::AlignCenter);
        g.setCellFontBold(0, c, true);
    }
    // Equal neighbours of row 0 show as one cell over each half.
    g.setVolneZlucovanie(true);
    g.setMergeRow(0, true);
}

int64_t sucet_vymer(const Statement& v, QString KnRiadok::*stlpec) {
    // Whole square metres: every addition is rounded half to even; a sum past
    // 64 bits is an overflow, never a wrapped number.
    constexpr double kMax = 9.2e18;
    int64_t s = 0;
    for (int i = 1; i <= v.kn.pocet(); ++i) {
        // Each step rounds the running total plus the next value, so the values 12.5 then 0.5 give
        // 12 and then 12.
        const double h = rt::zaokruhli_parne(static_cast<double>(s) + rt::Val(v.kn[i].*stlpec));
        // Written as a negated comparison so that a NaN total also raises the error.
        if (!(std::fabs(h) < kMax)) throw rt::RuntimeError(rt::kChybaPretecenie);
        s = static_cast<int64_t>(h);
    }
    return s;
}

VysledokObnovy obnova_tabulky(Grid& g, Statement& v, const KnProfil& p, int kn_horny_riadok, int64_t farba_tabulka,
                              const std::function<void()>& pauza) {
    // A negative count is treated as an empty table.
    const int pocet = std::max(v.kn.pocet(), 0);
    g.setRedraw(false);
    g.setCols(kKnStlpcov);
    g.setFixedCols(0);
    // Rows and columns are set before definicia_tabulky, whose Clear empties the text but keeps
    // this size.
    g.setRows(pocet + 2);
    g.setFixedRows(2);
    definicia_tabulky(g, p);
    int od_pauzy = 0;
    for (int i = 1; i <= pocet; ++i) {
        const KnRiadok& k = v.kn[i];
        // Table row 1 lands in grid row 2, below the two headings; column 6 stays empty.
        const int r = i + 1;
        g.setTextMatrix(r, 0, k.kn_lv);
        g.setTextMatrix(r, 1, k.kn_parcela_dot);
        g.setTextMatrix(r, 2, k.kn_diel);
        g.setCellAlignment(r, 2, Qt::AlignCenter);
        g.setTextMatrix(r, 3, vymera_v_mriezke(k.kn_vymera_dot));
        g.setCellAlignment(r, 3, Qt::AlignRight | Qt::AlignVCenter);
        g.setTextMatrix(r, 4, k.kn_druh_dot);
        g.setCellAlignment(r, 4, Qt::AlignCenter);
        g.setTextMatrix(r, 5, k.kn_vyuzitie_dot);
        g.setCellAlignment(r, 5, Qt::AlignCenter);
        g.setTextMatrix(r, 7, k.kn_parcela_nov);
        g.setTextMatrix(r, 8, vymera_v_mriezke(k.kn_vymera_nov));
        g.setCellAlignment(r, 8, Qt::AlignRight | Qt::AlignVCenter);
        g.setTextMatrix(r, 9, k.kn_druh_nov);
        g.setCellAlignment(r, 9, Qt::AlignCenter);
        g.setTextMatrix(r, 10, k.kn_vyuzitie_nov);
        g.setCellAlignment(r, 10, Qt::AlignCenter);
        // Redraw is switched on only around the pause, so the grid shows progress and then goes
        // back to being filled hidden.
        if (p.obnova_s_priebehom && ++od_pauzy == kKnRiadkovNaPauzu) {
            g.setRedraw(true);
            if (pauza) pauza();
            g.setRedraw(false);
            od_pauzy = 0;
        }
    }

    // The current row in range: Form04 falls back to the row before the last,
    // Form22 to the last.
    int& akt = v.kn.aktualny;
    // Example with 5 rows: Form04 resets to 4 and Form22 to 5; with no rows Form04 gets −1 and
    // Form22 gets 0.
    if (akt <= 0 || akt > pocet) akt = p.je_form04() ? pocet - 1 : pocet;
    if (akt + 1 >= 0 && akt + 1 < g.Rows())
        for (int c = 0; c < kKnStlpcov; ++c) g.setCellBackColor(akt + 1, c, farba_tabulka);

    // Scroll back to where the user left the grid, or to the last row.
    auto posun = [&] {
        // A current row before the last restores the saved top row. On the last row, Form04 puts
        // the current row's grid row on top, and Form22 puts the row above it on top when akt > 1.
        if (akt < pocet) {
            if (kn_horny_riadok >= 0 && kn_horny_riadok < g.Rows()) g.setTopRow(kn_horny_riadok);
        } else if (p.je_form04()) {
            if (akt > 0) g.setTopRow(akt + 1);
        } else if (akt > 1) {
            g.setTopRow(akt);
        }
    };
    // Form22 scrolls before the redraw is switched back on; Form04 scrolls only after the sums are
    // made.
    if (!p.je_form04()) posun();
    g.setRedraw(true);

    VysledokObnovy o;
    o.sucet_dot = sucet_vymer(v, &KnRiadok::kn_vymera_dot);
    o.sucet_nov = sucet_vymer(v, &KnRiadok::kn_vymera_nov);
    o.suma_dot = rt::Format(static_cast<double>(o.sucet_dot), kVzorSumy);
    o.suma_nov = rt::Format(static_cast<double>(o.sucet_nov), kVzorSumy);
    // New minus former. With sums 120 and 150, Form04 gets "+30" with the sum pattern and Form22
    // gets "+" plus Str; a Form22 difference of 0 leaves rozdiel empty so the field keeps its
    // text.
    const int64_t rozdiel = o.sucet_nov - o.sucet_dot;
    if (p.je_form04()) {
        QString t = rt::Format(static_cast<double>(rozdiel), kVzorSumy);
        if (rozdiel > 0) t.prepend(u'+');
        o.rozdiel = t;
        o.rozdiel_zobrazeny = rozdiel != 0;
        posun();
        o.tip_mriezky = QStringLiteral("Počet riadkov :") + rt::Str(static_cast<double>(pocet));
    } else if (rozdiel != 0) {
        o.rozdiel_zobrazeny = true;
        o.rozdiel = rozdiel < 0 ? rt::CStr(rozdiel) : QStringLiteral("+") + rt::Str(static_cast<double>(rozdiel));
    }
    return o;
}

std::pair<QString, QString> rozdel_vyuzitie(const QString& vyuzitie) {
    const int plus = rt::InStr(vyuzitie, QStringLiteral("+"));
    // InStr is 1-based and returns 0 when there is no "+". For "12+5", plus is 3, Left gives "12"
    // and Mid from 4 gives "5".
    if (plus == 0) return {vyuzitie, QString()};
    return {rt::Trim(rt::Left(vyuzitie, plus - 1)), rt::Trim(rt::Mid(vyuzitie, plus + 1, 30))};
}

PoliaRiadku polia_riadku(const Statement& v, int r, const QStringList& druhy) {
    const KnRiadok& k = v.kn[r];
    PoliaRiadku f;
    f.text1 = k.kn_lv;
    f.text2 = k.kn_parcela_dot;
    f.text3 = k.kn_vymera_dot;
    f.text4 = k.kn_parcela_nov;
    f.text5 = k.kn_vymera_nov;
    f.text8 = k.kn_diel;
    // A stored land type not found in the list gives −1.
    f.druh_dot = static_cast<int>(druhy.indexOf(k.kn_druh_dot));
    f.druh_nov = static_cast<int>(druhy.indexOf(k.kn_druh_nov));
    std::tie(f.combo2, f.combo5) = rozdel_vyuzitie(k.kn_vyuzitie_dot);
    std::tie(f.combo4, f.combo6) = rozdel_vyuzitie(k.kn_vyuzitie_nov);
    return f;
}

PravidloVymeryNov pravidlo_vymery_nov(const KnProfil& p, const QString& text) {
    // Form04 keeps only the whole part of the number (Fix of Val); Form22 only trims. Either way
    // an empty or "0" result asks the window to clear the new half.
    const QString t = p.je_form04() ? rt::CStr(rt::Fix(rt::Val(text))) : rt::Trim(text);
    return {t, t.isEmpty() || t == QStringLiteral("0")};
}

PravidloDielu pravidlo_dielu(const KnProfil& p, const QString& text) {
    QString t;
    if (p.je_form04()) {
        t = rt::Trim(rt::CStr(rt::Val(text)));
        // Form04 turns the text into its number text and empties a "0"; Form22 empties any text
        // whose value is 0.
        if (t == QStringLiteral("0")) t.clear();
    } else {
        t = rt::Trim(text);
        if (rt::Val(t) == 0) t.clear();
    }
    // "2" gives vymaz_lv in both profiles and also vymaz_parcelu_nov in Form22, while "1" gives
    // neither.
    const bool pokracovanie = rt::Val(t) > 1;
    return {t, pokracovanie, pokracovanie && !p.je_form04()};
}

int duplicita_dot(const Statement& v, const QString& parcela, const QString& diel) {
    for (int k = 1; k <= v.kn.pocet(); ++k) {
        // The current row is skipped so a row never matches itself; the first match in table order
        // is returned.
        if (k == v.kn.aktualny) continue;
        if (v.kn[k].kn_parcela_dot == parcela && v.kn[k].kn_diel == diel) return k;
    }
    return 0;
}

int duplicita_nov(const Statement& v, const KnProfil& p, const QString& parcela, const QString& diel) {
    for (int k = 1; k <= v.kn.pocet(); ++k) {
        if (k == v.kn.aktualny || v.kn[k].kn_parcela_nov != parcela) continue;
        // Form22 compares part digits by value, so "" and "0" match; Form04 compares the texts.
        const bool rovnaky = p.je_form04() ? v.kn[k].kn_diel == diel : rt::Val(v.kn[k].kn_diel) == rt::Val(diel);
        if (rovnaky) return k;
    }
    return 0;
}
