/*
 * Edits the legal parts kept in the statement's parts table, which also holds parts of other
 * states: only rows whose diel_stav is 1 are legal, and every grid, total and search here skips
 * the rest. The parts grid lists the legal parts from row 2 in table order, so diel_na_riadku and
 * the grid row computed after a save must count exactly as obnova_tab_ps fills. VyberDielu carries
 * the selection between calls: uloz_diel_ps sets it, obnova_tab_ps highlights it and records the
 * highlighted row, and zrus_diel_ps clears it. Saves and deletes resort the table, so table row
 * indexes taken before them no longer hold.
 */
#include "entry_legal/legal_parts.h"

#include "document/entry_fields.h"
#include "document/routines.h"
#include "entry_kn/kn_parts.h"
#include "entry_legal/legal_kinds.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/runtime.h"

#include <QSet>
#include <limits>

namespace {

const QString kVzorSumy = QStringLiteral("#### ## #0");
const QString kCela = QStringLiteral("celá");
constexpr int16_t kStavPs = 1;

bool je_pravny(const DielRiadok& d) { return d.diel_stav == kStavPs; }

// A rounded number that fits the window's 16-bit selection, else 0 (none).
int do_vyberu(double cislo) {
    const double r = rt::Round(cislo);
    return r >= std::numeric_limits<int16_t>::min() && r <= std::numeric_limits<int16_t>::max() ? static_cast<int>(r) : 0;
}

}  // namespace

// The counter starts at 1 so the first legal part matches grid row 2; with table rows 1 KN, 2
// legal and 3 legal, grid row 3 gives table row 3, and rows 0, 1 or rows past the last legal part
// give 0.
int diel_na_riadku(const Statement& v, int riadok) {
    if (riadok < 2) return 0;
    int r = 1;
    for (int i = 1; i <= v.diely.pocet(); ++i)
        if (je_pravny(v.diely[i]) && ++r == riadok) return i;
    return 0;
}

// najdi_diel looks the number up; only when the number is 0 does the clicked grid row decide.
int vybrany_diel_tabulky(const Statement& v, const VyberDielu& s) {
    if (s.vybrany_diel > 0) return najdi_diel(v, s.vybrany_diel);
    if (s.vybrany_diel_riadok > 0) return diel_na_riadku(v, s.vybrany_diel_riadok);
    return 0;
}

int64_t sucet_dielov_ps(const Statement& v) {
    int64_t s = 0;
    for (const DielRiadok& d : v.diely)
        if (je_pravny(d)) s = pripocitaj_vymeru(s, d.diel_vymera);
    return s;
}

// Both texts rest on the one 64-bit parts total, so the window's two fields agree.
SuctyDielov spocitaj_diely(const Statement& v, const QString& text8) {
    const int64_t s = sucet_dielov_ps(v);
    return {rt::Format(static_cast<double>(s), kVzorSumy + QStringLiteral(" m2")),
            rt::CStr(pripocitaj_vymeru(s, rt::Val(text8)))};
}

void obnova_tab_ps(Grid& g, const Statement& v, VyberDielu& s, int64_t farba, MessageService& spravy) {
    // Redraw stays off until the end so the half-filled grid is never shown; cutting to 2 rows
    // before Clear drops the old part rows.
    g.setRedraw(false);
    g.setRows(2);
    g.Clear();
    g.setCols(4);
    g.setFixedCols(0);
    g.setFixedRows(2);
    g.setVolneZlucovanie(true);
    g.setMergeRow(0, true);
    const char* hlavicky[] = {"Diel", "Od parcely", "K parcele", "Výmera"};
    const int sirky[] = {500, 1000, 1000, 1000};
    for (int c = 0; c < 4; ++c) {
        g.setTextMatrix(0, c, QStringLiteral("Zoznam dielov"));
        g.setCellFontBold(0, c, true);
        g.setCellAlignment(0, c, Qt::AlignCenter);
        g.setColWidth(c, sirky[c]);
        g.setTextMatrix(1, c, QString::fromUtf8(hlavicky[c]));
        g.setCellAlignment(1, c, Qt::AlignCenter);
    }
    int pravnych = 0;
    // The legal parts are counted first so the row count is set once before filling.
    for (const DielRiadok& d : v.diely) pravnych += je_pravny(d) ? 1 : 0;
    g.setRows(2 + pravnych);
    int r = 1;
    for (const DielRiadok& d : v.diely) {
        if (!je_pravny(d)) continue;
        ++r;
        g.setTextMatrix(r, 0, d.diel_cislo);
        g.setCellAlignment(r, 0, Qt::AlignCenter);
        const int typ = d.diel_typ_ps;
        // Kinds past 43 are coloured as 40; a negative kind, or one from 4 to 39, gives a message
        // once for each such part on every refill.
        if (const VlastnostiDruhu* k = vlastnosti_druhu(typ > 43 ? 40 : typ); k && !(typ > 3 && typ < 40))
            g.setCellForeColor(r, 0, k->farba);
        else
            spravy.msgbox(QStringLiteral("Chýba typ právneho stavu u dielu č. : ") + d.diel_cislo + QStringLiteral(" !"),
                          Ikona::Vykricnik, kTitulokSprava);
        const double kluc = kluc_dielu(d);
        // The key is compared exactly, so a numbered selection matches only a part whose key
        // equals the rounded number; when nothing matches, diel_riadok_oznaceny keeps its earlier
        // value.
        if ((s.vybrany_diel > 0 && kluc == s.vybrany_diel) ||
            (s.vybrany_diel == 0 && s.vybrany_diel_riadok > 0 && r == s.vybrany_diel_riadok)) {
            for (int c = 0; c < 4; ++c) g.setCellBackColor(r, c, farba);
            s.diel_riadok_oznaceny = r;
        }
        g.setTextMatrix(r, 1, d.diel_od_parcely);
        g.setTextMatrix(r, 2, d.diel_k_parcele);
        g.setTextMatrix(r, 3, rt::Format(rt::Val(d.diel_vymera), kVzorSumy));
        g.setCellAlignment(r, 3, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The selected part stays in sight: the remembered top row while it
    // shows the part, else the part's row.
    if (s.vybrany_diel > 0 && najdi_diel(v, s.vybrany_diel) > 0) {
        const int oz = s.diel_riadok_oznaceny;
        // Thirteen rows from the remembered top count as visible: with top 2, a part on row 10
        // leaves the top at 2, while one on row 20 becomes the top row.
        if (oz >= s.diely_horny_riadok && oz <= s.diely_horny_riadok + 12) {
            if (s.diely_horny_riadok < g.Rows()) g.setTopRow(s.diely_horny_riadok);
        } else if (oz >= 2 && oz < g.Rows()) {
            g.setTopRow(oz);
        }
    }
    g.setRedraw(true);
}

// Option 4 keeps the current kind only inside 40 to 43; giving none there, as for an unknown
// option, leaves the part's kind as it is in uloz_diel_ps.
std::optional<int16_t> typ_dielu_z_moznosti(int moznost, int16_t ps_typ_aktualny) {
    switch (moznost) {
        case 5: return ps_typ_zeleznicna_vlozka;
        case 1: return ps_typ_pk_vlozka;
        case 2: return ps_typ_lv_e;
        case 3: return ps_typ_lv_c;
        case 4:
            if (ps_typ_aktualny >= ps_typ_lv_thm && ps_typ_aktualny <= ps_typ_lv_nzl) return ps_typ_aktualny;
            return std::nullopt;
        default: return std::nullopt;
    }
}

UlozenieDieluPs uloz_diel_ps(Statement& v, PoliaDieluPs& f, VyberDielu& s, std::optional<int16_t> typ,
                             MessageService& spravy) {
    // The trimmed texts go back into the fields, so the window shows what was checked and stored.
    f.text2 = rt::Trim(f.text2);
    f.text9 = rt::Trim(f.text9);
    f.text10 = rt::Trim(f.text10);
    f.text11 = rt::Trim(f.text11);
    auto odmietni = [&](const QString& text, const QString& titulok, std::optional<DielPsPole> fokus,
                        Ikona ikona = Ikona::Vykricnik) {
        spravy.msgbox(text, Tlacidla::OK, ikona, titulok);
        return UlozenieDieluPs{false, fokus};
    };
    // "celá" stands for the whole parcel in statement type 6.
    const bool cela = v.vykaz_typ == 6 && f.text9 == kCela;
    // No number is read out of a text that is not one.
    if (!cela)
        if (const QString o = odmietnutie_cisla(kPoleCislaDielu, f.text9); !o.isEmpty())
            return odmietni(o, kTitulokSprava, DielPsPole::Text9);
    if (const QString o = odmietnutie_cisla(kPoleVymeryDielu, f.text11); !o.isEmpty())
        return odmietni(o, kTitulokSprava, DielPsPole::Text11);
    const double vymera = rt::Val(f.text11);
    // Example: "0012" becomes "12", while "0.5" becomes empty and is then refused as a missing
    // area.
    f.text11 = vymera < 1 ? QString() : rt::CStr(vymera);
    const QString limit =
        QStringLiteral("Program umožňuje použiť maximálne 3000 dielov.\r\nKontaktujte prosím autora programu.");
    const double cislo = rt::Val(f.text9);
    // A number below 1 could not be found again; only "celá" stands without one.
    if (f.text9.isEmpty() || (cislo < 1 && !cela))
        return odmietni(QStringLiteral("Zadajte číslo dielu !"), kTitulokSprava, DielPsPole::Text9);
    // Numbers past 3000 are refused under the program title instead of the message title.
    if (cislo > kMaxCisloDieluPs) return odmietni(limit, kTitulokProgramu, DielPsPole::Text9);
    if (f.text2.isEmpty())
        return odmietni(QStringLiteral("Chýba parcelné číslo z ktorého odchádza diel. "), kTitulokSprava, std::nullopt);
    // Statement type 7 accepts a part without a target parcel; its check lists such parts.
    if (f.text10.isEmpty() && v.vykaz_typ != 7)
        return odmietni(QStringLiteral("Zadajte parcelné číslo ku ktorému ide diel."), kTitulokSprava, DielPsPole::Text10);
    if (f.text11.isEmpty()) return odmietni(QStringLiteral("Zadajte výmeru dielu !"), kTitulokSprava, DielPsPole::Text11);
    if (!f.text10.isEmpty()) {
        bool najdena = false;
        // The target must equal a new KN parcel text exactly; only the field side is trimmed.
        for (int k = 1; k <= v.kn.pocet() && !najdena; ++k) najdena = v.kn[k].kn_parcela_nov == f.text10;
        if (!najdena)
            return odmietni(QStringLiteral("Parcela ") + f.text10 + QStringLiteral(" sa nenachádza v novom stave KN !"),
                            kTitulokSprava, DielPsPole::Text10);
    }

    int r = 0;
    // A number finds its own row, so saving part 5 again overwrites the existing part 5; "celá"
    // returns to its grid row only while a part is being edited, and a part that is not found is
    // appended.
    if (cislo >= 1) r = najdi_diel(v, cislo);
    else if (s.editacia_dielu) r = diel_na_riadku(v, s.vybrany_diel_riadok);
    if (r == 0) {
        // One more part than a statement file holds could not be read back.
        if (v.diely.pocet() >= kMaxDielovZoSuboru)
            return odmietni(limit, kTitulokProgramu, DielPsPole::Text9, Ikona::Kriticka);
        v.diely.nastav_pocet(v.diely.pocet() + 1);
        r = v.diely.pocet();
    }
    DielRiadok& d = v.diely[r];
    d.diel_cislo = f.text9;
    d.diel_od_parcely = f.text2;
    d.diel_k_parcele = f.text10;
    d.diel_vymera = f.text11;
    d.diel_stav = kStavPs;
    if (typ) d.diel_typ_ps = *typ;
    s.vybrany_diel = do_vyberu(cislo);
    // A part without a positive number is selected by its grid row: its
    // place after the stable sort follows from the keys before it.
    int pred = 0;
    if (s.vybrany_diel == 0) {
        const double k0 = kluc_dielu(v.diely[r]);
        for (int i = 1; i <= v.diely.pocet(); ++i) {
            const double k = kluc_dielu(v.diely[i]);
            // A row counts when its key is lower, or equal and not after the saved row, which is
            // the saved part's position after the stable sort.
            pred += (k < k0 || (k == k0 && i <= r)) ? 1 : 0;
        }
    }
    utriedenie_dielov(v);
    if (s.vybrany_diel == 0) {
        int riadok = 1;
        // Example: pred 3 over table rows 1 KN, 2 legal and 3 legal (the saved part) gives grid
        // row 1 + 2 = 3.
        for (int i = 1; i <= pred; ++i) riadok += je_pravny(v.diely[i]) ? 1 : 0;
        s.vybrany_diel_riadok = riadok;
    }
    s.editacia_dielu = false;
    v.zmena();
    return {true, std::nullopt};
}

bool zrus_diel_ps(Statement& v, VyberDielu& s, MessageService& spravy) {
    // With nothing selected the function returns at once, without the question.
    if (s.vybrany_diel == 0 && s.vybrany_diel_riadok == 0) return false;
    if (spravy.msgbox(QStringLiteral("  Chcete naozaj odstrániř označený  diel  ?  "), Tlacidla::YesNo, Ikona::Otaznik,
                      QStringLiteral("Zoznam dielov")) != Odpoved::Yes)
        return false;
    v.zmena();
    // zamena_dielov removes the found row; when no row is found the table is only sorted, yet the
    // selection is cleared and true returned.
    if (const int i = vybrany_diel_tabulky(v, s)) zamena_dielov(v, i);
    utriedenie_dielov(v);
    s.vybrany_diel = 0;
    s.vybrany_diel_riadok = 0;
    return true;
}

std::optional<EditaciaDieluPs> edituj_diel_ps(const Statement& v, const VyberDielu& s) {
    const int i = vybrany_diel_tabulky(v, s);
    if (i == 0) return std::nullopt;
    const DielRiadok& d = v.diely[i];
    EditaciaDieluPs e{d.diel_cislo, d.diel_k_parcele, d.diel_vymera, d.diel_typ_ps, 0};
    // The first row matching both the part's source parcel and its kind wins.
    for (int k = 1; k <= v.ps.pocet(); ++k)
        if (v.ps[k].ps_parcela_dot == d.diel_od_parcely && v.ps[k].ps_typ == d.diel_typ_ps) {
            e.ps_riadok = k;
            break;
        }
    return e;
}

QStringList nove_parcely_kn(const Statement& v) {
    QStringList l;
    for (int k = 1; k <= v.kn.pocet(); ++k)
        if (!v.kn[k].kn_parcela_nov.isEmpty()) l << v.kn[k].kn_parcela_nov;
    return l;
}

QStringList volne_cisla_dielov(const Statement& v) {
    const int n = std::max(v.diely.pocet(), 0);
    QSet<int> pouzite;
    for (const DielRiadok& d : v.diely) {
        const double k = kluc_dielu(d);
        // Parts of every state are counted, as legal and KN parts share one numbering, and keys
        // that are fractions or above the range are ignored. Example: three parts numbered 1, 2
        // and 5 leave 3, 4 and 6 to 53.
        if (k >= 1 && k <= n + 50 && k == static_cast<int>(k)) pouzite.insert(static_cast<int>(k));
    }
    QStringList l;
    for (int c = 1; c <= n + 50; ++c)
        if (!pouzite.contains(c)) l << QString::number(c);
    return l;
}

QString klavesnica_vymery(const QString& text11, const QString& klaves) {
    // "C" on an empty field leaves it empty; any other key text is appended unchecked.
    if (klaves == QStringLiteral("C")) return text11.isEmpty() ? text11 : text11.left(text11.size() - 1);
    return text11 + klaves;
}
