// The ownership-sheet view of IsknPohlad: owners, parcels of registers C and
// E, legal relations and statistics of one LV.

#include "iskn/iskn_pohlad.h"

#include "iskn/nacitanie_dbf.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/runtime.h"
#include "program/app_context.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

const Qt::Alignment kStred = Qt::AlignCenter;
const Qt::Alignment kVlavo = Qt::AlignLeft | Qt::AlignVCenter;

// Navy blue of the statistics headings.
constexpr uint32_t kNamornicka = 0x800000;

// Column widths of the owners grid: the order number, three columns that one name spans by
// merging, and the column for the PVZ and the share. The array's size also sets the grid's column
// count.
const std::array<int, 5> kSirkyVlastnikov = {900, 3700, 3700, 4300, 1500};

// A relation text longer than this is wrapped into lines.
constexpr int kDlzkaRiadkuVztahu = 91;

// The integer nearest to the numeric value of a cell.
double cele_cislo(const QString& text) { return rt::zaokruhli_parne(rt::Val(text)); }

// A quotient as a percentage: at least one integer digit, three decimals with
// the system's decimal separator, then " %".
QString percento(double podiel) {
    // Format's '.' is swapped for the system separator. Example: a share of 1/4 gives 25,
    // formatted as 25.000, and with a comma separator "25,000 %".
    return rt::Format(podiel * 100, QStringLiteral("##0.000")).replace(u'.', QLocale().decimalPoint()) +
           QStringLiteral(" %");
}

}  // namespace

// The trimmed value is taken as eight characters yyyyMMdd and rewritten as dd.MM.yyyy, so
// "19750312" gives "12.03.1975". Any other length gives an empty text, and the caption in front of
// it then stands alone.
QString Datum_narodenia(const QString& rcislo) {
    const QString t = rt::Trim(rcislo);
    if (t.size() != 8) return {};
    return t.mid(6, 2) + u'.' + t.mid(4, 2) + u'.' + t.left(4);
}

// Each CR LF pair becomes two blanks, so the text keeps its length and the former breaks become
// places where the wrapping may cut.
QString Odstran_VBCRLF(const QString& text) {
    QString t = text;
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("  "));
}

// Scans back from position min(delic, length), counted from 1, and gives the position of the first
// blank it meets, or 1 when there is none. Example: "ab cd" with delic 4 reads 'c' at 4, then the
// blank at 3, and gives 3.
int TheEndRiadok(int delic, const QString& text) {
    for (int i = std::min(delic, static_cast<int>(text.size())); i >= 1; --i)
        if (text[i - 1] == u' ') return i;
    return 1;
}

// Splits a relation text into grid lines of at most 91 characters, cut at blanks. The appended
// blank makes the last word end at a blank like the others. A text still under 91 characters comes
// back as one untrimmed line, its added blank included.
QStringList zalom_text_vztahu(const QString& text) {
    QString t = text + u' ';
    if (t.contains(QStringLiteral("\r\n"))) t = Odstran_VBCRLF(t);
    if (t.size() < kDlzkaRiadkuVztahu) return {t};
    QStringList riadky;
    const int dlzka = static_cast<int>(t.size());
    // s is where the line begins: position 1, or the blank that ended the
    // line before.
    int s = 1;
    while (s < dlzka) {
        const int e = TheEndRiadok(s + kDlzkaRiadkuVztahu, t);
        QString riadok;
        if (e > s) {
            riadok = rt::Trim(rt::Mid(t, s, e - s));
            s = e;
        } else {
            // No blank within reach: the stretch is cut after 91 characters
            // and goes on in the next line.
            const int od = t[s - 1] == u' ' ? s + 1 : s;
            riadok = rt::Mid(t, od, kDlzkaRiadkuVztahu);
            s = od + kDlzkaRiadkuVztahu;
        }
        if (!riadok.isEmpty()) riadky << riadok;
    }
    return riadky;
}

// ---------------------------------------------------------------------------
// Owners

void IsknPohlad::hlavicka_vlastnici() {
    // Row 0 is the heading. With free merging on, the four equal "Vlastník" cells merge into one.
    // Row 1 stays unmerged and empty until an owner's name takes it.
    Grid& g = MSFlexGrid5;
    g.setCols(static_cast<int>(kSirkyVlastnikov.size()));
    g.setRows(2);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setVolneZlucovanie(true);
    for (int c = 0; c < g.Cols(); ++c) g.setColWidth(c, kSirkyVlastnikov[static_cast<size_t>(c)]);
    napis(g, 0, 0, QStringLiteral("Por.číslo"), -1, kStred);
    for (int c = 1; c < g.Cols(); ++c) napis(g, 0, c, QStringLiteral("Vlastník"), -1, kStred);
    g.setMergeRow(0, true);
    g.setMergeRow(1, false);
}

// The two rows of the n-th owner of the LV from owners row `riadok`.
void IsknPohlad::vlastnik(int n, int riadok) {
    const IsknTabulka& t = data_.HFG4;
    Grid& g = MSFlexGrid5;
    // Owner n takes rows 2n-1 (name) and 2n (identification and share), so owner 1 uses rows 1 and
    // 2 and the grid grows to 3 rows. With n rising from 1, each call adds two rows.
    g.setRows(2 * n + 1);
    const int meno = 2 * n - 1;
    const int udaje = 2 * n;

    g.setMergeRow(meno, true);
    napis(g, meno, 0, t.TextMatrix(riadok, 1), -1, kStred);
    g.setCellFontBold(meno, 0, true);
    const QString nazov = t.TextMatrix(riadok, 11);
    // The same name in columns 1 to 3 of the merged row shows as one cell across them.
    for (int c = 1; c <= 3; ++c) {
        napis(g, meno, c, nazov, -1, kVlavo);
        g.setCellFontBold(meno, c, true);
    }
    const QString pvz = t.TextMatrix(riadok, 4);
    napis(g, meno, 4, pvz.size() > 2 ? QStringLiteral("PVZ :  ") + polozka_vykazu_zmien(pvz) : QString(), -1, kVlavo);

    // Kind of identification: 1 IČO, 2 birth number, 3 date of birth, any
    // other value none.
    double druh = cele_cislo(t.TextMatrix(riadok, 5));
    // Rounding comes first, so 2.4 reads as 2. A kind outside 0 to 3 falls to 0 and prints the
    // "bez zápisu" text.
    if (druh < 0 || druh > 3) druh = 0;
    const auto identifikacia = [&](const QString& hodnota) -> QString {
        switch (static_cast<int>(druh)) {
            case 1: return QStringLiteral("IČO :  ") + hodnota;
            case 2: return QStringLiteral("Rodné číslo :  ") + hodnota;
            case 3: return QStringLiteral("Dátum narodenia :  ") + Datum_narodenia(hodnota);
            default: return {};
        }
    };
    napis(g, udaje, 1,
          druh == 0 ? QStringLiteral("Rodné číslo / IČO :  bez zápisu") : identifikacia(t.TextMatrix(riadok, 6)), -1,
          kVlavo);
    // The further identification is shown only when its numeric value is not zero. A leading minus
    // is dropped and at most 20 characters after it are kept. It is formatted by the same kind, so
    // with kind 0 its cell gets an empty text.
    QString dalsia = t.TextMatrix(riadok, 7);
    if (std::fabs(rt::Val(dalsia)) > 0) {
        if (dalsia.startsWith(u'-')) dalsia = dalsia.mid(1, 20);
        napis(g, udaje, 2, identifikacia(dalsia), -1, kVlavo);
    }

    const QString citatel = t.TextMatrix(riadok, 2);
    const QString menovatel = t.TextMatrix(riadok, 3);
    napis(g, udaje, 3, QStringLiteral("Spoluvlastnícky podiel :  ") + citatel + QStringLiteral(" / ") + menovatel, -1,
          kVlavo);
    const double a = rt::Val(citatel);
    const double b = rt::Val(menovatel);
    // Both parts must be non-zero, which keeps a missing share out of the percentage and out of
    // the sum. Example: 1/2 shows "50.000 %" and adds 0.5 to podiel_vlastnikov, which
    // Statistika_LV shows when podiel_spolu is zero.
    if (a != 0 && b != 0) {
        napis(g, udaje, 4, percento(a / b), -1, kStred);
        podiel_vlastnikov += a / b;
    }
}

// Resets the statistics grid to 12 rows of two wide, left-aligned columns with no fixed rows;
// Statistika_LV then fills rows 0 to 7.
void IsknPohlad::priprav_statistiku() {
    Grid& g = MSFlexGrid15;
    g.Clear();
    g.setCols(2);
    g.setRows(12);
    g.setFixedRows(0);
    g.setFixedCols(0);
    for (int c = 0; c < 2; ++c) {
        g.setColWidth(c, 7100);
        g.setColAlignment(c, kVlavo);
    }
}

void IsknPohlad::List_vlastnictva() {
    Text16 = QString::number(vybrany_lv);
    priprav_statistiku();
    stranka(aktivna_tabulka).Clear();
    MSFlexGrid5.Clear();
    hlavicka_vlastnici();
    // LV 0 means no selection: the view stays cleared, with only the owners heading and an empty
    // statistics grid.
    if (vybrany_lv == 0) return;

    // The count and the share sum are reset before the owners are read, since vlastnik adds to
    // both. With Vl not loaded they stay 0.
    podiel_vlastnikov = 0;
    pocet_vlastnikov = 0;
    if (je_nacitana(data_, IsknDbf::Vl)) {
        Text12.clear();
        Text13.clear();
        Text14.clear();
        Text15.clear();
        IsknTabulka& t = data_.HFG4;
        // Sorting by LV, order number and numerator puts each LV's owners in adjacent rows, in
        // order. The loop below needs this, because it stops at the first row of another LV.
        t.zorad_ciselne({0, 1, 2});
        Grid& g = MSFlexGrid5;
        g.setRedraw(false);
        const double lv = vybrany_lv;
        for (int r = t.prvy_riadok_od(0, lv); r < t.Rows() && rt::Val(t.TextMatrix(r, 0)) == lv; ++r)
            vlastnik(++pocet_vlastnikov, r);
        g.setRedraw(true);
        if (pocet_vlastnikov == 0)
            ctx_.spravy().msgbox(QStringLiteral("List vlastníctva nebol nájdený !"), Ikona::Informacia,
                                 QStringLiteral("ISKN - Vlastníci"));
    }

    // Pages 3 and 7 are cleared here because parcely_lv leaves a page untouched when its register
    // is not loaded. Register E is read before C, so with C loaded the active page ends on 3.
    // Statistika_LV runs last because it reads the counts the calls before it leave.
    stranka(3).Clear();
    stranka(7).Clear();
    parcely_lve();
    parcely_lvc();
    Stavby_LV();
    Byty_LV();
    Pravne_vztahy_LV();
    Statistika_LV();
}

// ---------------------------------------------------------------------------
// Parcels of the LV

void IsknPohlad::parcely_lv(bool register_e) {
    // References to the chosen register's own count and area let one body serve both registers.
    // Both are zeroed even when the register is not loaded.
    int& pocet = register_e ? pocet_parciel_e : pocet_parciel_c;
    int64_t& vymera = register_e ? vymera_spolu_e : vymera_spolu_c;
    pocet = 0;
    vymera = 0;
    if (!(register_e ? je_nacitana(data_, IsknDbf::Ep) : je_nacitana(data_, IsknDbf::Pa))) return;
    aktivna_tabulka = register_e ? 7 : 3;
    Grid& g = stranka(aktivna_tabulka);
    g.setRows(0);
    IsknTabulka& t = register_e ? data_.HFG2 : data_.HFG1;
    // The LV number is field 10 of Ep and field 9 of Pa, the positions je_nacitana checks. Sorting
    // by it makes the LV's parcels adjacent.
    const int stlpec_lv = register_e ? 10 : 9;
    t.zorad_ciselne(stlpec_lv);
    g.setRedraw(false);
    const double lv = vybrany_lv;
    int n = 0;
    // One grid row is added per parcel. The row fillers take no arguments, so riadok_databazy and
    // the current grid row are set before each call.
    for (int r = t.prvy_riadok_od(stlpec_lv, lv); r < t.Rows() && rt::Val(t.TextMatrix(r, stlpec_lv)) == lv; ++r) {
        ++n;
        g.setRows(n);
        g.setRow(n - 1);
        riadok_databazy = r;
        register_e ? udaje_tab_E() : udaje_tab();
    }
    pocet = n;
    // The finished page is sorted by its first four columns, so its order does not follow the
    // register's.
    g.zorad_riadky({0, 1, 2, 3});
    g.setRedraw(true);
}

void IsknPohlad::parcely_lvc() { parcely_lv(false); }
void IsknPohlad::parcely_lve() { parcely_lv(true); }

// ---------------------------------------------------------------------------
// Legal relations

void IsknPohlad::Pravne_vztahy_LV() {
    Grid& g = MSFlexGrid14;
    vztahy_viditelne = false;
    g.Clear();
    g.setRows(1);
    g.setCols(2);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setColWidth(0, 12600);
    g.setColWidth(1, 1000);
    g.setColAlignment(1, kStred);
    napis(g, 0, 0, QStringLiteral("Právne vzťahy"), -1, kStred);
    napis(g, 0, 1, QStringLiteral("Por.číslo"));
    if (!je_nacitana(data_, IsknDbf::Pv)) return;

    const IsknTabulka& t = data_.HFG7;
    // The LV is taken rounded from the Text16 caption, which List_vlastnictva fills first, not
    // from vybrany_lv.
    const double lv = cele_cislo(Text16);
    // The table keeps the order of its load, ascending by LV.
    const int od = t.prvy_riadok_od(1, lv);
    if (od >= t.Rows()) {
        // Every LV of the table is smaller: not even the heading row.
        g.setFixedRows(0);
        g.setRows(0);
        vztahy_viditelne = true;
        return;
    }
    // The first row found belongs to another LV, so this LV has no relations and the heading row
    // stays.
    if (rt::Val(t.TextMatrix(od, 1)) != lv) {
        vztahy_viditelne = true;
        return;
    }
    // po ends one past the LV's last row. The range od to po is scanned once for each of the four
    // parts below.
    int po = od;
    while (po < t.Rows() && rt::Val(t.TextMatrix(po, 1)) == lv) ++po;

    g.setRedraw(false);
    g.setColAlignment(0, kVlavo);
    // r is the last row written; each part after the first is preceded by one empty row, and
    // zabezpec grows the grid as rows are needed. Trace: one Ťarchy relation of two lines gives
    // the heading at 1, the order number and first line at 2, the second line at 3, then empty row
    // 4 and "Iné údaje :" at 5.
    int r = 1;
    const auto zabezpec = [&g](int riadok) {
        if (g.Rows() <= riadok) g.setRows(riadok + 1);
    };
    struct Cast {
        int druh;
        const char* nadpis;
    };
    const Cast casti[] = {{1, "Ťarchy :"}, {2, "Iné údaje :"}, {3, "Tituly nadobudnutia :"}, {4, "Poznámky :"}};
    for (const Cast& cast : casti) {
        if (cast.druh > 1) r += 2;
        zabezpec(r);
        napis(g, r, 0, QString::fromUtf8(cast.nadpis));
        g.setCellFontBold(r, 0, true);
        for (int i = od; i < po; ++i) {
            if (rt::Val(t.TextMatrix(i, 5)) != cast.druh) continue;
            ++r;
            zabezpec(r);
            // The order number stands only on the relation's first line; its further lines fill
            // column 0 below it.
            g.setTextMatrix(r, 1, t.TextMatrix(i, 2));
            const QStringList riadky = zalom_text_vztahu(t.TextMatrix(i, 7));
            for (int k = 0; k < riadky.size(); ++k) {
                zabezpec(r + k);
                g.setTextMatrix(r + k, 0, riadky[k]);
            }
            // A text of blanks alone still keeps its row with the order number.
            r += std::max(1, static_cast<int>(riadky.size())) - 1;
        }
    }
    // The rows are cut back to the last one written.
    g.setRows(r + 1);
    g.setRedraw(true);

    // Rows whose part is outside 1 to 4 were left out of every section above. Each of them brings
    // its own message with the code as read.
    for (int i = od; i < po; ++i) {
        const QString druh = t.TextMatrix(i, 5);
        const double d = rt::Val(druh);
        if (d < 1 || d > 4)
            ctx_.spravy().msgbox(QStringLiteral("Neznámy kód k textu právnych vzťahov, alebo kód mimo povolený rozsah !  ( ") +
                                     druh + QStringLiteral(" )"),
                                 Ikona::Vykricnik, kTitulokSprava);
    }
    vztahy_viditelne = true;
}

// ---------------------------------------------------------------------------
// Statistics

void IsknPohlad::Statistika_LV() {
    if (vybrany_lv == 0) return;
    Grid& g = MSFlexGrid15;
    g.setRows(12);
    const auto nadpis = [&](int r, const QString& text) {
        napis(g, r, 0, text, kNamornicka);
        g.setCellFontSize(r, 0, 14);
        g.setCellFontBold(r, 0, true);
    };
    const auto udaj = [&](int r, int c, const QString& text) {
        napis(g, r, c, text);
        g.setCellFontSize(r, c, 12);
        g.setCellFontBold(r, c, true);
    };
    // podiel_spolu, when not zero, is shown instead of the sum of the owners' shares.
    const double podiel = podiel_spolu != 0 ? podiel_spolu : podiel_vlastnikov;
    const QString vymera = QStringLiteral("Celková výmera parciel :  ");

    nadpis(0, QStringLiteral("Vlastníci "));
    udaj(1, 0, QStringLiteral("    Počet vlastníkov : ") + rt::Str(pocet_vlastnikov));
    udaj(1, 1, QStringLiteral("Vlastnícke podiely uzatvorené na : ") + u' ' + percento(podiel));
    nadpis(3, QStringLiteral("Majetková podstata"));
    udaj(4, 0, QStringLiteral("    Počet parciel registra ''C'' KN  :  ") + rt::Str(pocet_parciel_c));
    udaj(4, 1, vymera + rt::Str(static_cast<double>(vymera_spolu_c)) + QStringLiteral(" m2"));
    udaj(5, 0, QStringLiteral("    Počet parciel registra ''E'' KN  :  ") + rt::Str(pocet_parciel_e));
    udaj(5, 1, vymera + rt::Str(static_cast<double>(vymera_spolu_e)) + QStringLiteral(" m2"));
    udaj(6, 0, QStringLiteral("    Počet stavieb                           :  ") + rt::Str(pocet_stavieb));
    // The flats count is MSFlexGrid17's rows minus its first row, taken as Byty_LV left that grid.
    udaj(7, 0, QStringLiteral("    Počet bytov alebo nebytových priestorov :  ") + rt::Str(MSFlexGrid17.Rows() - 1));
    for (int r = 6; r <= 7; ++r) {
        g.setCellFontSize(r, 1, 12);
        g.setCellFontBold(r, 1, true);
    }
}
