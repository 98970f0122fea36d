/*
 * Runs a notes editor built on three grids. The first grid shows the statement's notes, with the
 * text, the kind and the parcel in its three columns. The second shows the predefined notes read
 * from a file in the program folder. The third shows former KN parcels that are made of parts,
 * with their part count. Each action changes the data, then redraws its grid with obnova_tabulky1,
 * 2 or 3, which also clamps the current row. The chosen rows are kept in EditorPoznamok as 1-based
 * grid rows, and pozn_aktualna equal to count + 1 means a new note. aktivuj_editor starts a
 * session and zatvor_poznamky ends it by running rozbor_poznamok and writing the predefined list
 * back.
 */
#include "compilation/notes_editor.h"

#include "document/code_lists.h"
#include "document/routines.h"
#include "platform/messages.h"
#include "platform/runtime.h"
#include "program/app_context.h"

#include <QHash>
#include <utility>

namespace {

// Applied to every data row of all three grids, so that every data row gets the same size.
constexpr float kVelkostPisma = 8;

// Messages go out as UTF-8 literals, with no button argument.
void sprava(AppContext& ctx, const char* text, Ikona ikona, const QString& titulok) {
    ctx.spravy().msgbox(QString::fromUtf8(text), ikona, titulok);
}

// A row of a grid written as the editor writes its data rows.
void format_riadku(Grid& g, int r, Qt::Alignment zarovnanie) {
    // Every column of the row is formatted, including columns 1 and 2 of the first grid.
    for (int c = 0; c < g.Cols(); ++c) {
        g.setCellFontSize(r, c, kVelkostPisma);
        g.setCellFontBold(r, c, false);
        g.setCellAlignment(r, c, zarovnanie);
    }
}

constexpr Qt::Alignment kVlavo = Qt::AlignLeft | Qt::AlignVCenter;

// The row of a new note is the current one.
bool na_novom_riadku(const Statement& v, const EditorPoznamok& e) { return e.pozn_aktualna > v.pozn_zoznam.pocet(); }

// Top row of a list after a move: four rows of context above the current one.
int horny_riadok_po_posune(int aktualny) { return aktualny >= 5 ? aktualny - 4 : 1; }

}  // namespace

EditorPoznamok::EditorPoznamok() {
    // Each grid gets one fixed header row and no fixed column. Column counts: notes 3 (text, kind,
    // parcel), predefined 1, parts 2 (parcel, count).
    for (Grid* g : {&MSFlexGrid1, &MSFlexGrid2, &MSFlexGrid3}) {
        g->setFixedRows(1);
        g->setFixedCols(0);
    }
    MSFlexGrid1.setCols(3);
    MSFlexGrid2.setCols(1);
    MSFlexGrid3.setCols(2);
}

QStringList zoznam_parciel(const Statement& v, int druh) {
    // Entry 0 is empty and stands for "no parcel". Empty parcel values are skipped and duplicates
    // are kept, so indexOf finds the first one. An unknown kind yields only the empty entry.
    QStringList p{QString()};
    auto pridaj = [&p](const QString& parcela) {
        if (!parcela.isEmpty()) p << parcela;
    };
    switch (druh) {
    case pozn_typ_kn_doterajsi:
        for (int i = 1; i <= v.kn.pocet(); ++i) pridaj(v.kn[i].kn_parcela_dot);
        break;
    case pozn_typ_kn_novy:
        for (int i = 1; i <= v.kn.pocet(); ++i) pridaj(v.kn[i].kn_parcela_nov);
        break;
    case pozn_typ_ps_doterajsi:
        for (int i = 1; i <= v.ps.pocet(); ++i)
            if (v.ps[i].ps_typ != ps_typ_lv_c) pridaj(v.ps[i].ps_parcela_dot);
        break;
    case pozn_typ_ps_novy:
        for (int i = 1; i <= v.ps.pocet(); ++i) pridaj(v.ps[i].ps_parcela_nov);
        break;
    default: break;
    }
    return p;
}

// Pads to at least two digits: 7 gives "07", 123 stays "123".
QString cislo_riadku(int riadok) { return QStringLiteral("%1").arg(riadok, 2, 10, QLatin1Char('0')); }

void obnova_tabulky1(AppContext& ctx, EditorPoznamok& e) {
    const Statement& v = ctx.vykaz;
    Grid& g = e.MSFlexGrid1;
    const int pocet = v.pozn_zoznam.pocet();
    g.setRedraw(false);
    g.Clear();
    // Rows are one header, one per note, and one empty row for a new note.
    g.setRows(pocet + 2);
    g.setColWidth(0, kSirkaTextuPoznamky);
    g.setColWidth(1, kSirkaSkrytehoStlpca);
    g.setColWidth(2, kSirkaSkrytehoStlpca);
    for (int c = 0; c < 3; ++c) g.setColAlignment(c, kVlavo);
    g.setTextMatrix(0, 0, QStringLiteral("Poznámky"));
    g.setCellAlignment(0, 0, Qt::AlignCenter);
    for (int i = 1; i <= pocet; ++i) {
        format_riadku(g, i, kVlavo);
        const ZaznamPoznamky z = rozdel_poznamku(v.pozn_zoznam[i]);
        g.setTextMatrix(i, 0, z.text);
        // Columns 1 and 2 hold the kind and the parcel, which aktualna_poznamka reads back from
        // the grid, not from the statement.
        g.setTextMatrix(i, 1, z.druh);
        g.setTextMatrix(i, 2, z.parcela);
    }
    // The new-note row (count + 1) is valid. Any other row outside 1..count + 1 falls back to the
    // first row.
    if (e.pozn_aktualna < 1 || e.pozn_aktualna > pocet + 1) e.pozn_aktualna = 1;
    g.setRow(e.pozn_aktualna);
    g.setCol(0);
    g.setCellBackColor(e.pozn_aktualna, 0, ctx.nastavenia.nast_farba_tabulka);
    g.setRedraw(true);
}

VybranaPoznamka vyber_poznamku(AppContext& ctx, EditorPoznamok& e, int riadok) {
    // The redraw may clamp riadok before the note is read.
    e.pozn_aktualna = riadok;
    obnova_tabulky1(ctx, e);
    return aktualna_poznamka(ctx, e);
}

VybranaPoznamka aktualna_poznamka(AppContext& ctx, EditorPoznamok& e) {
    VybranaPoznamka vyber;
    const Grid& g = e.MSFlexGrid1;
    vyber.text = text_aktualnej(ctx.vykaz, e);
    // Kind 0 also covers an empty column, for example on the new-note row.
    const double druh = rt::Round(rt::Val(g.TextMatrix(e.pozn_aktualna, 1)));
    if (druh == 0 || druh == double{pozn_typ_cely_vykaz}) {
        vyber.druh = pozn_typ_cely_vykaz;
    } else if (druh >= double{pozn_typ_kn_doterajsi} && druh <= double{pozn_typ_ps_novy}) {
        vyber.druh = static_cast<int>(druh);
    } else {
        // For an invalid kind, vyber.druh keeps its initial value. When that value is 0,
        // pozn_typ_vybrany keeps the previous kind.
        sprava(ctx, "Chybná hodnota typu parcely pre XML !", Ikona::Kriticka, kTitulokSprava);
    }
    if (vyber.druh != 0) e.pozn_typ_vybrany = vyber.druh;
    const QStringList parcely = zoznam_parciel(ctx.vykaz, e.pozn_typ_vybrany);
    // An empty parcel cell matches entry 0 without a message, because Qt treats null and empty
    // QStrings as equal.
    const qsizetype i = parcely.indexOf(g.TextMatrix(e.pozn_aktualna, 2));
    if (i < 0) {
        sprava(ctx, "Parcelné číslo nebolo nájdené vyberte nové !", Ikona::Kriticka, kTitulokSprava);
        vyber.polozka = 0;
    } else {
        vyber.polozka = static_cast<int>(i);
    }
    return vyber;
}

UlozenaPoznamka uloz_poznamku(AppContext& ctx, EditorPoznamok& e, const QString& text, const QString& parcela) {
    UlozenaPoznamka u;
    Statement& v = ctx.vykaz;
    // The checks run in order: the quote character, a required parcel for kinds below the whole
    // statement, and the 200-note limit for a new note. Each refusal returns before the statement
    // changes.
    if (text.contains(u'"')) {
        ctx.spravy().msgbox(QStringLiteral("Zadali ste nepovolený znak (\") !.  Odstráňte prosím uvedený znak(y) z "
                                           "textu.\r\nTento znak sa používa vo formáte XML na označenie dátových "
                                           "položiek."),
                            Ikona::Kriticka, kTitulokSprava);
        return u;
    }
    if (parcela.isEmpty() && e.pozn_typ_vybrany < pozn_typ_cely_vykaz) {
        sprava(ctx, "Vyberte parcelné číslo !", Ikona::Vykricnik, kTitulokSprava);
        return u;
    }
    const bool novy = na_novom_riadku(v, e);
    // A note past the limit is refused before anything changes.
    if (novy && v.pozn_zoznam.plna()) {
        sprava(ctx, "Maximálny počet poznámok je 200.", Ikona::Kriticka, kTitulokSprava);
        return u;
    }
    // A row below 1 is treated as the first note.
    if (e.pozn_aktualna < 1) e.pozn_aktualna = 1;
    v.vykaz_zmeneny = true;
    // The text is trimmed only on the left. The kind is stored as its number.
    const QString zaznam = zaznam_poznamky({rt::LTrim(text), QString::number(e.pozn_typ_vybrany), parcela});
    if (novy) {
        v.pozn_zoznam.pridaj(zaznam);
        e.pozn_aktualna = v.pozn_zoznam.pocet();
    } else {
        v.pozn_zoznam[e.pozn_aktualna] = zaznam;
    }
    // Every entry is held in its full form from now on.
    for (int i = 1; i <= v.pozn_zoznam.pocet(); ++i)
        v.pozn_zoznam[i] = zaznam_poznamky(rozdel_poznamku(v.pozn_zoznam[i]));
    u.ulozena = true;
    u.dalsia = !rt::Trim(text).isEmpty();
    // Blank text, after trimming, stays on the same row. Example: storing note 3 of 3 moves to row
    // 4, the new-note row, so no note is returned for it.
    if (u.dalsia) ++e.pozn_aktualna;
    obnova_tabulky1(ctx, e);
    // The next note's own kind and parcel, not those of the note stored:
    // a store of it changes only what the user changed. The row of a new
    // note keeps the kind chosen and the parcel shown, which carry over.
    if (u.dalsia && !na_novom_riadku(v, e)) u.poznamka = aktualna_poznamka(ctx, e);
    return u;
}

QString text_aktualnej(const Statement& v, const EditorPoznamok& e) {
    const int a = e.pozn_aktualna;
    // Returns an empty string on the new-note row or outside the list.
    return a >= 1 && a <= v.pozn_zoznam.pocet() ? text_poznamky(v.pozn_zoznam[a]) : QString();
}

std::optional<VybranaPoznamka> zmaz_poznamku(AppContext& ctx, EditorPoznamok& e) {
    Statement& v = ctx.vykaz;
    if (na_novom_riadku(v, e)) {
        sprava(ctx, "Nemožno zmazať posledný záznam. ", Ikona::Informacia, kTitulokSprava);
        return std::nullopt;
    }
    bool zmazana = false;
    if (ctx.spravy().msgbox(QStringLiteral("Chcete naozaj odstrániť označenú poznámku ?"), Tlacidla::YesNo,
                            Ikona::Otaznik, kTitulokProgramu) == Odpoved::Yes &&
        e.pozn_aktualna >= 1) {
        Tabulka<QString>& t = v.pozn_zoznam;
        // Later entries move down one place and the last slot is cleared before the count shrinks.
        // Example: deleting 2 of 4 leaves row 2 showing the former third note. Deleting 4 of 4
        // leaves row 4, now the new-note row.
        for (int i = e.pozn_aktualna; i < t.pocet(); ++i) t[i] = t[i + 1];
        t[t.pocet()] = QString();
        t.nastav_pocet(t.pocet() - 1);
        zmazana = true;
    }
    // Redraws even when the user answered No.
    obnova_tabulky1(ctx, e);
    // The note now current fills every field, its kind and parcel too, so
    // that a store of it keeps them.
    if (!zmazana) return std::nullopt;
    return aktualna_poznamka(ctx, e);
}

void posun_poznamku(AppContext& ctx, EditorPoznamok& e, bool hore) {
    Tabulka<QString>& t = ctx.vykaz.pozn_zoznam;
    const int a = e.pozn_aktualna;
    if (hore) {
        // On the new-note row, a move up does nothing and shows no message. A move down is refused
        // silently there and below row 1.
        if (a <= 1) {
            sprava(ctx, "Nemožno presunúť prvý záznam !", Ikona::Vykricnik, kTitulokProgramu);
            return;
        }
        if (a > t.pocet()) return;
        std::swap(t[a], t[a - 1]);
        e.pozn_aktualna = a - 1;
    } else {
        if (a == t.pocet()) {
            sprava(ctx, "Nemožno presunúť posledný záznam !", Ikona::Vykricnik, kTitulokProgramu);
            return;
        }
        if (a > t.pocet() || a < 1) return;
        std::swap(t[a], t[a + 1]);
        e.pozn_aktualna = a + 1;
    }
    // The top row is set before the redraw, so the moved note stays in view.
    e.MSFlexGrid1.setTopRow(horny_riadok_po_posune(e.pozn_aktualna));
    obnova_tabulky1(ctx, e);
}

void nacitaj_preddefinovane(AppContext& ctx, EditorPoznamok& e) {
    // The list is cleared and redrawn first, so the grid shows empty even when the file is
    // missing.
    e.pozn_preddef.clear();
    e.pozn_preddef_aktualna = 0;
    e.preddef_nacitane = true;
    e.preddef_zapisat = false;
    obnova_tabulky2(ctx, e);
    if (!ctx.priecinok().existuje(kSuborPoznamok)) {
        // The write flag is set in both paths, so zatvor_poznamky writes the list even when the
        // file was missing.
        e.preddef_zapisat = true;
        sprava(ctx, "Súbor s preddefinovanými poznámkami nebol nájdený ! ( poznamky.zqv )", Ikona::Kriticka,
               kTitulokSprava);
        return;
    }
    e.pozn_preddef = citaj_zoznam(ctx, kSuborPoznamok);
    e.preddef_zapisat = true;
    obnova_tabulky2(ctx, e);
}

void obnova_tabulky2(AppContext& ctx, EditorPoznamok& e) {
    Grid& g = e.MSFlexGrid2;
    const int pocet = static_cast<int>(e.pozn_preddef.size());
    g.setRedraw(false);
    g.Clear();
    // There is no extra row here: grid row i shows list entry i - 1.
    g.setRows(pocet + 1);
    g.setColWidth(0, kSirkaPreddefinovanej);
    g.setColAlignment(0, kVlavo);
    g.setTextMatrix(0, 0, QStringLiteral("Preddefinované poznámky"));
    g.setCellAlignment(0, 0, Qt::AlignCenter);
    if (pocet > 0) {
        for (int i = 1; i <= pocet; ++i) {
            format_riadku(g, i, kVlavo);
            g.setTextMatrix(i, 0, e.pozn_preddef[i - 1]);
        }
        // With an empty list, no row is chosen or coloured, and pozn_preddef_aktualna is left as
        // it was.
        if (e.pozn_preddef_aktualna <= 0 || e.pozn_preddef_aktualna > pocet) e.pozn_preddef_aktualna = 1;
        g.setRow(e.pozn_preddef_aktualna);
        g.setCol(0);
        g.setCellBackColor(e.pozn_preddef_aktualna, 0, ctx.nastavenia.nast_farba_tabulka);
    }
    g.setRedraw(true);
}

bool pridaj_preddefinovanu(AppContext& ctx, EditorPoznamok& e, QString& text) {
    // Trimmed in place. The caller's text is cleared only when the note is added, at the end of
    // the list.
    text = rt::Trim(text);
    if (text.isEmpty()) {
        sprava(ctx, " Nezadali ste poznámku ! ", Ikona::Vykricnik, kTitulokProgramu);
        return false;
    }
    e.pozn_preddef << text;
    text.clear();
    obnova_tabulky2(ctx, e);
    return true;
}

void zmaz_preddefinovanu(AppContext& ctx, EditorPoznamok& e) {
    if (e.pozn_preddef.isEmpty()) return;
    if (ctx.spravy().msgbox(QStringLiteral("Chcete naozaj odstrániť označenú preddefinovanú poznámku ?"),
                            Tlacidla::YesNo, Ikona::Otaznik, kTitulokProgramu) != Odpoved::Yes)
        return;
    const int a = e.pozn_preddef_aktualna;
    if (a >= 1 && a <= e.pozn_preddef.size()) e.pozn_preddef.removeAt(a - 1);
    const int pocet = static_cast<int>(e.pozn_preddef.size());
    // Deleting the only note leaves the current row at 0, which obnova_tabulky2 keeps.
    if (e.pozn_preddef_aktualna > pocet) e.pozn_preddef_aktualna = pocet;
    obnova_tabulky2(ctx, e);
}

QString vyber_preddefinovanu(AppContext& ctx, EditorPoznamok& e, int riadok) {
    e.pozn_preddef_aktualna = riadok;
    // A row outside the list falls back to the first note when the list is not empty.
    obnova_tabulky2(ctx, e);
    const int a = e.pozn_preddef_aktualna;
    return a >= 1 && a <= e.pozn_preddef.size() ? e.pozn_preddef[a - 1] : QString();
}

void posun_preddefinovanu(AppContext& ctx, EditorPoznamok& e, bool hore) {
    const int pocet = static_cast<int>(e.pozn_preddef.size());
    const int a = e.pozn_preddef_aktualna;
    if (hore) {
        // An empty list has no note to move.
        if (pocet == 0) return;
        if (a <= 1) {
            sprava(ctx, "Nemožno presunúť prvý záznam !", Ikona::Vykricnik, kTitulokProgramu);
            return;
        }
        e.pozn_preddef.swapItemsAt(a - 1, a - 2);
        e.pozn_preddef_aktualna = a - 1;
    } else {
        // Also true for an empty list (0 >= 0), so a move down there shows the message, while a
        // move up returns silently.
        if (a >= pocet) {
            sprava(ctx, "Nemožno presunúť posledný záznam !", Ikona::Vykricnik, kTitulokProgramu);
            return;
        }
        if (a < 1) return;
        e.pozn_preddef.swapItemsAt(a - 1, a);
        e.pozn_preddef_aktualna = a + 1;
    }
    e.MSFlexGrid2.setTopRow(horny_riadok_po_posune(e.pozn_preddef_aktualna));
    obnova_tabulky2(ctx, e);
}

void obnova_tabulky3(AppContext& ctx, EditorPoznamok& e) {
    const Statement& v = ctx.vykaz;
    Grid& g = e.MSFlexGrid3;
    const int n = v.kn.pocet();
    g.setRedraw(false);
    g.Clear();
    // Rows are sized for every KN row first, then trimmed to the rows actually written.
    g.setRows(std::max(n, 0) + 1);
    g.setColWidth(0, kSirkaDielciaParcela);
    g.setColWidth(1, kSirkaPoctuDielov);
    g.setColAlignment(0, Qt::AlignCenter);
    g.setColAlignment(1, Qt::AlignCenter);
    g.setTextMatrix(0, 0, QStringLiteral("Dielčie parcely"));
    g.setTextMatrix(0, 1, QStringLiteral("PD"));
    // The rows of a parcel from each row to the end of the table, counted
    // from the end in one pass.
    std::vector<int> od_riadku(static_cast<size_t>(std::max(n, 0)) + 1, 0);
    QHash<QString, int> pocty;
    // The count runs backwards, so each row gets the number of rows with its former parcel from
    // that row to the end. Example: parcel "120" on rows 3, 4 and 5 gives 3, 2 and 1.
    for (int k = n; k >= 1; --k) od_riadku[static_cast<size_t>(k)] = ++pocty[v.kn[k].kn_parcela_dot];
    int r = 0;
    for (int k = 1; k <= n; ++k) {
        // Only rows whose part value is 1 are listed, with the count from their own row.
        if (rt::Val(v.kn[k].kn_diel) != 1) continue;
        ++r;
        format_riadku(g, r, Qt::AlignCenter);
        g.setTextMatrix(r, 0, v.kn[k].kn_parcela_dot);
        g.setTextMatrix(r, 1, QString::number(od_riadku[static_cast<size_t>(k)]));
    }
    g.setRows(r + 1);
    if (e.dielcia_aktualna > 0 && e.dielcia_aktualna <= r) {
        g.setCellBackColor(e.dielcia_aktualna, 0, ctx.nastavenia.nast_farba_tabulka);
        g.setCellBackColor(e.dielcia_aktualna, 1, ctx.nastavenia.nast_farba_tabulka);
    }
    g.setRedraw(true);
}

QString fraza_poctu_dielov(int pocet) {
    static const char* const frazy[] = {"z jedného dielu",    "z dvoch dielov",     "z troch dielov",
                                        "zo štyroch dielov",  "z piatich dielov",   "zo šiestich dielov",
                                        "zo siedmich dielov", "z ôsmich dielov",    "z deviatich dielov"};
    // Counts outside 1..9 give an empty phrase.
    return pocet >= 1 && pocet <= 9 ? QString::fromUtf8(frazy[pocet - 1]) : QString();
}

QString poznamka_dielcej_parcely(const Statement& v, const QString& parcela, int pocet) {
    QString p = QStringLiteral("Parcela č. ") + parcela + QStringLiteral(" sa v registri C KN skladá ") +
                fraza_poctu_dielov(pocet) + QStringLiteral(" ( ");
    for (int k = 1; k <= v.kn.pocet(); ++k) {
        const KnRiadok& r = v.kn[k];
        // Each row of the parcel adds its area and type followed by ", ", the last one too, before
        // ")." closes the sentence.
        if (r.kn_parcela_dot == parcela) p += r.kn_vymera_dot + QStringLiteral(" m2 ") + r.kn_druh_dot + QStringLiteral(", ");
    }
    return p + QStringLiteral(").");
}

QString vyber_dielciu_parcelu(AppContext& ctx, EditorPoznamok& e, int riadok) {
    e.dielcia_aktualna = riadok;
    // The redraw comes first, so the row check uses the current row count. Header row 0 and rows
    // past the end return empty.
    obnova_tabulky3(ctx, e);
    const Grid& g = e.MSFlexGrid3;
    if (riadok < 1 || riadok >= g.Rows()) return QString();
    const double pocet = rt::Val(g.TextMatrix(riadok, 1));
    return poznamka_dielcej_parcely(ctx.vykaz, g.TextMatrix(riadok, 0), static_cast<int>(pocet));
}

void aktivuj_editor(AppContext& ctx, EditorPoznamok& e) {
    try {
        // A later activation (the save's progress window closing, say) keeps
        // the rows chosen: the text being edited still belongs to its note.
        const bool prva = !e.preddef_nacitane;
        if (prva) {
            // Text1 starts empty: it belongs to no note but a new one.
            e.pozn_aktualna = ctx.vykaz.pozn_zoznam.pocet() + 1;
            e.pozn_preddef_aktualna = 0;
            e.dielcia_aktualna = 0;
        }
        obnova_tabulky1(ctx, e);
        obnova_tabulky3(ctx, e);
        // The list is read once an opening: a later activation keeps what was
        // added, deleted or moved, which is written at leaving.
        if (prva) nacitaj_preddefinovane(ctx, e);
        else obnova_tabulky2(ctx, e);
    } catch (const rt::RuntimeError& chyba) {
        ctx.spravy().msgbox(QStringLiteral("Systém Windows hlási chybu č. : ") + rt::Str(chyba.cislo()) +
                                QStringLiteral(" .  Kontaktujte prosím autora programu."),
                            Ikona::Kriticka, kTitulokSprava);
    }
}

// rozbor_poznamok always runs. The predefined list is written only after nacitaj_preddefinovane
// has run, and a write failure is reported, not thrown on.
void zatvor_poznamky(AppContext& ctx, EditorPoznamok& e) {
    rozbor_poznamok(ctx);
    if (!e.preddef_zapisat) return;
    try {
        zapis_zoznam(ctx, kSuborPoznamok, e.pozn_preddef);
    } catch (const rt::RuntimeError& chyba) {
        ctx.spravy().msgbox(QStringLiteral("Vznikla chyba č. :") + rt::Str(chyba.cislo()) + QStringLiteral(" ."),
                            Ikona::Kriticka, kTitulokProgramu);
    }
}
