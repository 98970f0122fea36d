// The parts, the take-over lists and the land-book frames of the
// legal-state window.

#include "document/entry_fields.h"
#include "document/routines.h"
#include "entry_legal/legal_land_book.h"
#include "entry_legal/windows/form07.h"
#include "entry_legal/windows/form14.h"
#include "platform/messages.h"
#include "platform/runtime.h"
#include "platform/ui/grid_view.h"
#include "program/app_context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Text shown in Text9 for statements of type 6. There the part number field is disabled and the
// part always covers the whole parcel.
const QString kCela = QStringLiteral("celá");

// Enter or Esc of a control moves the focus to an enabled, visible target.
void presun(QWidget* w, QWidget* enter, QWidget* esc) {
    // Enter goes to `enter` and Esc to `esc`. Returning true swallows the key even when the target
    // is disabled or hidden, so the focus stays put. A null target returns false, which passes the
    // key on.
    udalosti::KeyPress(w, [enter, esc](QKeyEvent* k) {
        QWidget* c = okno::je_enter(k) ? enter : k->key() == Qt::Key_Escape ? esc : nullptr;
        if (!c) return false;
        if (c->isEnabled() && c->isVisible()) c->setFocus();
        return true;
    });
}

// The list is cleared first, so reopening a pop-up replaces its items instead of adding the same
// ones again.
void zapis_riadok(QListWidget* l, const QStringList& polozky) {
    l->clear();
    l->addItems(polozky);
}

}  // namespace

void Form14::pripoj_diely() {
    // Parts.
    udalosti::Click(Command[1], [this] { Command1_Click(); });
    // The handlers are bound to fixed indexes in Command, so each index must already hold its
    // button when this runs.
    udalosti::Click(Command[12], [this] { Command12_Click(); });
    udalosti::Click(Command[7], [this] { Command7_Click(); });
    udalosti::Click(Command[21], [this] { Command21_Click(); });
    udalosti::Click(Command[26], [this] { Command26_Click(); });
    udalosti::Click(Command[40], [this] { Command40_Click(); });
    // Enter on the save button does nothing extra; Esc returns to the area field of the part.
    presun(Command[1], nullptr, Text[11]);
    // Buttons 28 to 39 are the keypad: each passes its own caption as the key, so the caption is
    // what gets typed into Text11.
    for (int i = 28; i <= 39; ++i) {
        QPushButton* b = Command[i];
        udalosti::Click(b, [this, b] { klavesnica(b->text()); });
    }
    connect(MSFlexGrid2_view, &GridView::Click, this, udalosti::chranene(this, [this] { MSFlexGrid2_Click(); }));
    connect(List1, &QListWidget::itemClicked, this, udalosti::chranene(this, [this] { List1_Click(); }));
    connect(List2, &QListWidget::itemClicked, this, udalosti::chranene(this, [this] { List2_Click(); }));
    connect(List3, &QListWidget::itemClicked, this, udalosti::chranene(this, [this] { List3_Click(); }));

    // Take-over.
    udalosti::Click(Command[10], [this] { Command10_Click(); });
    udalosti::Click(Command[11], [this] { Command11_Click(); });
    udalosti::Click(Command[16], [this] { Command16_Click(); });
    udalosti::Click(Command[17], [this] { Command17_Click(); });
    connect(MSFlexGrid3_view, &GridView::Click, this, udalosti::chranene(this, [this] { MSFlexGrid3_Click(); }));
    // Unchecked at start, so take-over rules carry false until the user ticks it.
    Check1->setChecked(false);

    // Land-book frames.
    udalosti::Click(Command[13], [this] { Command13_Click(); });
    udalosti::Click(Command[14], [this] { Command14_Click(); });
    udalosti::Click(Command[44], [this] { Command44_Click(); });
    udalosti::Click(Command[45], [this] { Command45_Click(); });
    udalosti::Click(Command[41], [this] { Command41_Click(); });
    udalosti::Click(Command[42], [this] { Command42_Click(); });
    udalosti::Click(Command[27], [this] { Command27_Click(); });
    Text[7]->setToolTip(QStringLiteral(" Zadajte číslo pozemnoknižnej vložky "));
    Text[13]->setToolTip(QStringLiteral(" Zadajte PK parcelné číslo "));
    Text[21]->setToolTip(QStringLiteral("Zadajte číslo pozemnoknižnej vložky"));
    Text[25]->setToolTip(QStringLiteral("Zadajte parcelné číslo"));
    for (int i : {14, 45, 42}) Command[i]->setToolTip(QStringLiteral(" Prevziať  údaje "));
    // The land-book fields refuse the record's reserved characters and colour their background
    // while being edited.
    for (int i : {7, 13, 19, 21, 25}) {
        udalosti::ZakazaneZnaky(Text[i], udalosti::kZnakyZaznamu, ctx.spravy());
        udalosti::PodkladPriUprave(Text[i], ctx.nastavenia.nast_farba_podklad);
    }
    // Text7, Text13 and Text19 lose surrounding blanks when the focus leaves them, before any of
    // their texts is split or stored.
    for (int i : {7, 13, 19}) {
        QLineEdit* t = Text[i];
        udalosti::LostFocus(t, [t] {
            t->setText(rt::Trim(t->text()));
            return true;
        });
    }
    // Enter chain of the land-book frame: Text7, Text13, then the accept button. Esc from Text7
    // jumps to the accept button, and Esc from that button to Command13.
    presun(Text[7], Text[13], Command[14]);
    presun(Text[13], Command[14], nullptr);
    presun(Command[14], nullptr, Command[13]);
}

// ---------------------------------------------------------------------------
// Parts.

void Form14::spocitaj_diely() {
    try {
        // Totals are computed for the parcel in Text8 and written into Text12 and Text23. On an
        // error both fields keep their old texts.
        const SuctyDielov s = ::spocitaj_diely(ctx.vykaz, Text[8]->text());
        Text[12]->setText(s.text12);
        Text[23]->setText(s.text23);
    } catch (const rt::RuntimeError& e) {
        chyba(e, QStringLiteral("Spočítanie výmery dielov"), QStringLiteral("  !"));
    }
}

void Form14::odpocitaj_vymeru() {
    try {
        // The remaining area comes from Text2, Text3 and Text4 under the current kind, and lands
        // in Text6.
        Text[6]->setText(rt::CStr(::odpocitaj_vymeru(ctx.vykaz, Text[2]->text(), Text[3]->text(), Text[4]->text(),
                                                     ctx.program.ps_typ_aktualny)));
    } catch (const rt::RuntimeError& e) {
        chyba(e, QStringLiteral("Odpočítanie výmery"), QStringLiteral("  !"));
    }
}

void Form14::obnova_tab() {
    try {
        obnova_tab_ps(MSFlexGrid2, ctx.vykaz, diely, ctx.nastavenia.nast_farba_tabulka, ctx.spravy());
    } catch (const rt::RuntimeError& e) {
        // A failed refill shows the grid again.
        MSFlexGrid2.setRedraw(true);
        // A write outside the grid's rows gets its own message; every other error shows only its
        // number.
        if (e.cislo() == Grid::kChybaRiadok)
            ctx.spravy().msgbox(QStringLiteral("Pokus o zápis mimo tabuľky !"), Ikona::Kriticka, QStringLiteral("Obnova tabuľky"));
        else
            ctx.spravy().msgbox(QStringLiteral("Vznikla chyba č.: ") + rt::Str(e.cislo()) + QStringLiteral(" !"),
                                Ikona::Kriticka, QStringLiteral("Obnova tabuľky"));
    }
}

bool Form14::Command1_Click() {
    Statement& v = ctx.vykaz;
    // Type 6 statements keep Text9 disabled, because their part number is the fixed whole-parcel
    // text.
    Text[9]->setEnabled(v.vykaz_typ != 6);
    PoliaDieluPs f{Text[2]->text(), Text[9]->text(), Text[10]->text(), Text[11]->text()};
    int moznost = 0;
    // The highest checked option among 1 to 5 wins. With none checked, 0 is passed with the
    // current kind.
    for (int i = 1; i <= 5; ++i)
        if (Option[i]->isChecked()) moznost = i;
    UlozenieDieluPs r;
    try {
        r = uloz_diel_ps(v, f, diely, typ_dielu_z_moznosti(moznost, ctx.program.ps_typ_aktualny), ctx.spravy());
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("Vznikla chyba č.: ") + rt::Str(e.cislo()), Ikona::Kriticka, kTitulokSprava);
        return false;
    }
    // The texts from f go back into the fields whether or not the part was saved. Text2 is set
    // inside vypln, so it counts as a program fill and not as typing.
    vypln([&] { Text[2]->setText(f.text2); });
    Text[9]->setText(f.text9);
    Text[10]->setText(f.text10);
    Text[11]->setText(f.text11);
    if (!r.ulozene) {
        // A refused save puts the focus back on the field it names: Text9, Text10, or Text11 for
        // anything else.
        if (r.fokus)
            okno::vrat_fokus(Text[*r.fokus == DielPsPole::Text9 ? 9 : *r.fokus == DielPsPole::Text10 ? 10 : 11]);
        return false;
    }
    // After a save the grid, the remaining area and the totals are refreshed, then the part fields
    // are emptied. For type 6, Text9 is set back to the whole-parcel text.
    obnova_tab();
    vypln([this] { odpocitaj_vymeru(); });
    spocitaj_diely();
    Text[9]->setText(v.vykaz_typ == 6 ? kCela : QString());
    Text[10]->clear();
    Text[11]->clear();
    // The emptied fields become the new reference, so opustenie_poli sees no unsaved typing in
    // them.
    diel_nacitany = stav_dielu();
    Frame[10]->hide();
    if (v.vykaz_typ == 6) Text[5]->setFocus();
    else Text[9]->setFocus();
    return true;
}

void Form14::vrat_vyber_dielu(const VyberDielu& vyber) {
    // The same part number and row mean nothing changed, and the grid is not refilled.
    if (diely.vybrany_diel == vyber.vybrany_diel && diely.vybrany_diel_riadok == vyber.vybrany_diel_riadok) return;
    diely = vyber;
    obnova_tab();
}

void Form14::Command12_Click() {
    Statement& v = ctx.vykaz;
    // This first call only tests that a part is selected before any question is asked.
    std::optional<EditaciaDieluPs> e = edituj_diel_ps(v, diely);
    // Nothing selected: no edit state and nothing loaded.
    if (!e) return;
    // The part goes into the part fields and, when its row is found, the
    // row into the row's fields: typing not saved there is asked about first.
    const VyberDielu vyber = diely;
    // The row's fields are asked about only when the part belongs to a legal-state row, because
    // only then are they reloaded.
    if (!opustenie_poli(true, e->ps_riadok > 0, true)) return;
    // A part saved by "Áno" may have been this part: the chosen part is
    // taken again as it now stands.
    vrat_vyber_dielu(vyber);
    // Recomputed because an "Áno" may have saved and changed this very part.
    e = edituj_diel_ps(v, diely);
    if (!e) return;
    // While a part is being edited, its number is locked; Command26 then refuses to open the
    // free-number list.
    diely.editacia_dielu = true;
    Text[9]->setEnabled(false);
    Text[9]->setText(e->text9);
    Text[10]->setText(e->text10);
    Text[11]->setText(e->text11);
    diel_nacitany = stav_dielu();
    ctx.program.ps_typ_aktualny = e->typ;
    if (e->ps_riadok > 0) {
        v.ps.aktualny = e->ps_riadok;
        edituj_udaje();
        obnova_tabulky();
        // edituj_udaje switches the kind; the part keeps its own.
        ctx.program.ps_typ_aktualny = e->typ;
    }
    const int akt = v.ps.aktualny;
    // The row grid shows ten rows from ps_horny_riadok. Example: top 5 and current row 20 (beyond
    // 14) give a new top of 21. The new top is applied only inside the grid's rows.
    if (akt > ps_horny_riadok + 9 || akt < ps_horny_riadok) ps_horny_riadok = static_cast<int16_t>(akt + 1);
    if (ps_horny_riadok >= 0 && ps_horny_riadok < MSFlexGrid1.Rows()) MSFlexGrid1.setTopRow(ps_horny_riadok);
}

void Form14::Command7_Click() {
    Statement& v = ctx.vykaz;
    // The part fields empty after the delete: another part typed there and
    // not saved is asked about first (typing of the part deleted goes with
    // it), and the part chosen in the list stays the one deleted after an
    // "Áno" saved the typed one.
    const VyberDielu vyber = diely;
    const bool vybrany = vyber.vybrany_diel != 0 || vyber.vybrany_diel_riadok != 0;
    const bool ten_isty = vyber.vybrany_diel != 0 && rt::Val(Text[9]->text()) == vyber.vybrany_diel;
    if (vybrany && !ten_isty && !opustenie_poli(true, false, true)) return;
    vrat_vyber_dielu(vyber);
    // A refused delete leaves every field and the grid as they were.
    if (!zrus_diel_ps(v, diely, ctx.spravy())) return;
    vypln([this] { odpocitaj_vymeru(); });
    obnova_tab();
    for (int i : {9, 10, 11}) Text[i]->clear();
    // Type 6 parts have no number of their own to type.
    if (v.vykaz_typ == 6) Text[9]->setText(kCela);
    diel_nacitany = stav_dielu();
    spocitaj_diely();
    obnova_tabulky();
    // The part grid's top row is restored only while parts remain and the kept top is at least 2
    // and inside the grid.
    if (v.diely.pocet() > 0 && diely.diely_horny_riadok >= 2 && diely.diely_horny_riadok < MSFlexGrid2.Rows())
        MSFlexGrid2.setTopRow(diely.diely_horny_riadok);
}

void Form14::Command21_Click() {
    if (Frame[7]->isVisible()) {
        Frame[7]->hide();
        return;
    }
    // Every opening refills the list of new KN parcels; a second click only hides the frame.
    zapis_riadok(List1, nove_parcely_kn(ctx.vykaz));
    Frame[7]->show();
    Frame[7]->raise();
    if (Text[10]->isEnabled()) Text[10]->setFocus();
}

void Form14::Command26_Click() {
    // No free-number list while Text9 is disabled (type 6, or a part under edit).
    if (!Text[9]->isEnabled()) return;
    if (Frame[8]->isVisible()) {
        Frame[8]->hide();
        return;
    }
    zapis_riadok(List2, volne_cisla_dielov(ctx.vykaz));
    Frame[8]->show();
    Frame[8]->raise();
    Text[9]->setFocus();
}

void Form14::Command40_Click() {
    // Toggles the keypad frame; the focus goes to the area field either way.
    Frame[10]->setVisible(!Frame[10]->isVisible());
    if (Frame[10]->isVisible()) Frame[10]->raise();
    Text[11]->setFocus();
}

void Form14::klavesnica(const QString& klaves) {
    // The keypad's keys are refused as typed keys are (its "/" is no digit).
    const QString text = klavesnica_vymery(Text[11]->text(), klaves);
    if (const QString o = odmietnutie_cisla(kPoleVymeryDielu, text); !o.isEmpty())
        ctx.spravy().msgbox(o, Ikona::Vykricnik, kTitulokSprava);
    else
        Text[11]->setText(text);
    Text[11]->setFocus();
}

void Form14::MSFlexGrid2_Click() {
    const Statement& v = ctx.vykaz;
    if (v.diely.pocet() == 0) return;
    // Choosing a part empties the part fields: a part typed and not saved
    // is asked about first. "Zrušiť" or a refused save keep the part chosen
    // before; a part saved in between refilled the list, where the row
    // clicked is found again by its cells.
    const int klik = MSFlexGrid2.Row();
    // The clicked row, the top row and the clicked cells are captured before the question, because
    // an "Áno" save refills the grid.
    const int horny = MSFlexGrid2.TopRow();
    auto bunky = [this](int r) {
        QStringList b;
        for (int c = 0; c < MSFlexGrid2.Cols(); ++c) b << MSFlexGrid2.TextMatrix(r, c);
        return b;
    };
    const QStringList kliknute = bunky(klik);
    if (!opustenie_poli(true, false, true)) {
        const int oznaceny = diely.diel_riadok_oznaceny;
        // After "Zrušiť" or a refused save, the highlighted row and the top row come back, if they
        // still fit the grid.
        if (oznaceny >= MSFlexGrid2.FixedRows() && oznaceny < MSFlexGrid2.Rows()) MSFlexGrid2.setRow(oznaceny);
        if (horny < MSFlexGrid2.Rows()) MSFlexGrid2.setTopRow(horny);
        return;
    }
    int r = klik;
    // The clicked row is kept only when its cells are unchanged. Otherwise the search starts at
    // the first non-fixed row, and a row no longer present ends the click.
    if (r >= MSFlexGrid2.Rows() || bunky(r) != kliknute) {
        r = MSFlexGrid2.FixedRows();
        while (r < MSFlexGrid2.Rows() && bunky(r) != kliknute) ++r;
        if (r >= MSFlexGrid2.Rows()) return;
    }
    MSFlexGrid2.setRow(r);
    if (horny < MSFlexGrid2.Rows()) MSFlexGrid2.setTopRow(horny);
    for (int i : {9, 10, 11}) Text[i]->clear();
    Text[9]->setEnabled(true);
    diely.diely_horny_riadok = MSFlexGrid2.TopRow();
    const double cislo = rt::Round(rt::Val(MSFlexGrid2.TextMatrix(r, 0)));
    // The part number is the first cell rounded; values outside the 16-bit range become 0.
    // Example: "12" gives 12, "40000" gives 0.
    diely.vybrany_diel = cislo >= -32768 && cislo <= 32767 ? static_cast<int>(cislo) : 0;
    diely.vybrany_diel_riadok = r;
    obnova_tab();
    if (v.vykaz_typ == 6) {
        Text[9]->setEnabled(false);
        Text[9]->setText(kCela);
    }
    // The emptied part fields become the reference for the next unsaved-typing check.
    diel_nacitany = stav_dielu();
    if (diely.diely_horny_riadok >= 2 && diely.diely_horny_riadok < MSFlexGrid2.Rows())
        MSFlexGrid2.setTopRow(diely.diely_horny_riadok);
}

void Form14::List1_Click() {
    // The frame closes even when no item is current, leaving Text10 unchanged.
    if (QListWidgetItem* i = List1->currentItem()) Text[10]->setText(i->text());
    Frame[7]->hide();
    Text[11]->setFocus();
}

void Form14::List2_Click() {
    // After a free number is taken, the focus skips to the area when the new-parcel field is
    // disabled.
    if (QListWidgetItem* i = List2->currentItem()) Text[9]->setText(i->text());
    Frame[8]->hide();
    if (Text[10]->isEnabled()) Text[10]->setFocus();
    else Text[11]->setFocus();
}

void Form14::List3_Click() {
    if (QListWidgetItem* i = List3->currentItem()) Text[1]->setText(i->text());
    Frame[9]->hide();
    Text[2]->setFocus();
}

// ---------------------------------------------------------------------------
// Take-over.

PravidlaPrevzatia Form14::pravidla_prevzatia(bool z_kn) const {
    const int16_t akt = ctx.program.ps_typ_aktualny;
    // From KN the type is always ps_typ_lv_c. From ISKN, option 2 gives ps_typ_lv_e, option 4 the
    // current kind, and any other option ps_typ_lv_c.
    int16_t typ = ps_typ_lv_c;
    if (!z_kn) {
        if (Option[2]->isChecked()) typ = ps_typ_lv_e;
        else if (Option[4]->isChecked()) typ = akt;
    }
    return PravidlaPrevzatia{z_kn, typ, akt, Check1->isChecked()};
}

void Form14::vypln_tabulku_ISKN() {
    vypln_tabulku_ISKN_ps(MSFlexGrid3, ctx.iskn_vyber, ctx.program.ps_typ_aktualny, prevzatie);
    Frame[4]->show();
    Frame[4]->raise();
}

void Form14::vypln_tabulku_KN() {
    vypln_tabulku_KN_ps(MSFlexGrid3, ctx.vykaz);
    Frame[4]->show();
    Frame[4]->raise();
}

void Form14::Command10_Click() {
    // zdroj tells Command16, Command17 and the list click which list is open and how to read it.
    prevzatie.zdroj = QStringLiteral("ISKN");
    // The row clicked in the other list is not taken from this one.
    prevzatie.zabudni();
    static_cast<QGroupBox*>(Frame[4])->setTitle(QStringLiteral(" Zoznam parciel prevzatých z ISKN "));
    vypln_tabulku_ISKN();
}

void Form14::Command11_Click() {
    prevzatie.zdroj = QStringLiteral("KN");
    prevzatie.zabudni();
    static_cast<QGroupBox*>(Frame[4])->setTitle(QStringLiteral(" Zoznam parciel s LV zadaných v KN stave "));
    vypln_tabulku_KN();
}

void Form14::Command16_Click() {
    const bool kn = prevzatie.zdroj == QStringLiteral("KN");
    // Until one of the lists has been opened with a known source, neither button does anything.
    if (!kn && prevzatie.zdroj != QStringLiteral("ISKN")) return;
    // The row grid is refreshed only when the single take-over reports success.
    if (prevezmi_parcelu_ps(ctx.vykaz, prevzatie, pravidla_prevzatia(kn), ctx.spravy())) obnova_tabulky();
}

void Form14::Command17_Click() {
    const bool kn = prevzatie.zdroj == QStringLiteral("KN");
    if (!kn && prevzatie.zdroj != QStringLiteral("ISKN")) return;
    // KN items are read back from the shown grid itself; ISKN items come from the ISKN selection
    // for the remembered register.
    const std::vector<PolozkaPrevzatia> polozky =
        kn ? polozky_KN(MSFlexGrid3) : polozky_ISKN(ctx.iskn_vyber, prevzatie.register_);
    prevezmi_vsetky_ps(ctx.vykaz, polozky, pravidla_prevzatia(kn), ctx.spravy());
    obnova_tabulky();
}

void Form14::MSFlexGrid3_Click() {
    const int r = MSFlexGrid3.Row();
    // The header row and clicks outside the rows are ignored.
    if (r < 1 || r >= MSFlexGrid3.Rows()) return;
    try {
        // The list is refilled before the clicked row is marked. An error only restores drawing,
        // so the grid never stays frozen.
        if (prevzatie.zdroj == QStringLiteral("KN")) vypln_tabulku_KN();
        else vypln_tabulku_ISKN();
        oznac_riadok_zoznamu(MSFlexGrid3, r, ctx.nastavenia.nast_farba_tabulka, prevzatie);
    } catch (const rt::RuntimeError&) {
        MSFlexGrid3.setRedraw(true);
    }
}

// ---------------------------------------------------------------------------
// Land-book data.

namespace {
// Buttons locked while the land-book frame 2 is open; only a valid Command14 unlocks them.
constexpr int kZamknuteFrame2[] = {2, 3, 6, 8, 7, 12, 4, 5, 20};
}

void Form14::Command13_Click() {
    const Statement& v = ctx.vykaz;
    const int r = v.ps.aktualny;
    // Without a current row inside the rows there is nothing to describe, and the frame stays
    // closed.
    if (r < 1 || r > v.ps.pocet()) return;
    Text[7]->clear();
    Text[13]->clear();
    for (int i : kZamknuteFrame2) Command[i]->setEnabled(false);
    Command[20]->hide();
    Command[24]->hide();
    // Stored data that splits fills both fields. Otherwise the parcel field takes the row's own
    // parcel from Text2 and the vložka stays empty.
    if (const auto pk = rozdel_lv_pk(v.ps[r].ps_lv_pk)) {
        Text[13]->setText(pk->parcela);
        Text[7]->setText(pk->vlozka);
    } else {
        Text[13]->setText(Text[2]->text());
    }
    Frame[2]->show();
    Frame[2]->raise();
    Text[7]->setFocus();
}

void Form14::Command14_Click() {
    Statement& v = ctx.vykaz;
    const int r = v.ps.aktualny;
    const std::optional<QString> t = lv_pk_z_udajov(Text[7]->text(), Text[13]->text(), ctx.spravy());
    // Data that fails the check keeps the frame open, with the buttons still locked, and puts the
    // focus on the parcel.
    if (!t) {
        Text[13]->setFocus();
        return;
    }
    for (int i : kZamknuteFrame2) Command[i]->setEnabled(true);
    Command[20]->show();
    Command[24]->show();
    // The frame closes even without a current row in range; then nothing is stored.
    if (r >= 1 && r <= v.ps.pocet()) {
        v.ps[r].ps_lv_pk = *t;
        v.zmena();
    }
    Frame[2]->hide();
    Combo[1]->setFocus();
}

void Form14::Command44_Click() {
    const Statement& v = ctx.vykaz;
    const int r = v.ps.aktualny;
    if (r < 1 || r > v.ps.pocet()) return;
    // The row's own data, or empty fields: never another row's.
    const auto pk = rozdel_lv_pk(v.ps[r].ps_lv_pk);
    Text[25]->setText(pk ? pk->parcela : QString());
    Text[21]->setText(pk ? pk->vlozka : QString());
    Frame[13]->show();
    Frame[13]->raise();
    Text[21]->setFocus();
}

void Form14::Command45_Click() {
    Statement& v = ctx.vykaz;
    const int r = v.ps.aktualny;
    // Same check as Command14, but this frame locks no buttons.
    const std::optional<QString> t = lv_pk_z_udajov(Text[21]->text(), Text[25]->text(), ctx.spravy());
    if (!t) {
        Text[25]->setFocus();
        return;
    }
    if (r >= 1 && r <= v.ps.pocet()) {
        v.ps[r].ps_lv_pk = *t;
        v.zmena();
    }
    Frame[13]->hide();
    Combo[1]->setFocus();
}

void Form14::Command41_Click() {
    const Statement& v = ctx.vykaz;
    const int r = v.ps.aktualny;
    if (r < 1 || r > v.ps.pocet()) return;
    Frame[11]->show();
    Frame[11]->raise();
    // The raw stored text is shown for direct editing, with no split.
    Text[19]->setText(v.ps[r].ps_lv_pk);
    Text[19]->setFocus();
}

void Form14::Command42_Click() {
    Statement& v = ctx.vykaz;
    const int r = v.ps.aktualny;
    // Its result is stored without a refusal check, and the frame always closes.
    const QString t = lv_pk_hluche(Text[19]->text());
    if (r >= 1 && r <= v.ps.pocet()) {
        v.ps[r].ps_lv_pk = t;
        v.zmena();
    }
    Frame[11]->hide();
}

void Form14::Command27_Click() {
    // Toggles the pop-up list whose click fills Text1; the focus goes to Text1 either way.
    Frame[9]->setVisible(!Frame[9]->isVisible());
    if (Frame[9]->isVisible()) Frame[9]->raise();
    Text[1]->setFocus();
}

void Form14::Command5_Click() {
    const Statement& v = ctx.vykaz;
    // The check needs both parts and legal-state rows; either missing ends it with a message.
    if (v.diely.pocet() == 0) {
        ctx.spravy().msgbox(QStringLiteral("Neboli zadané žiadne diely - kontrola ukončená !"), Ikona::Vykricnik,
                            kTitulokSprava);
        return;
    }
    if (v.ps.pocet() <= 0) {
        ctx.spravy().msgbox(QStringLiteral("Neboli zadané parcely právneho stavu - kontrola ukončená !"),
                            Ikona::Vykricnik, kTitulokSprava);
        return;
    }
    // Back from the check the window starts over, which loads its last row
    // and empties the part fields: typing not saved in either is asked
    // about before the check opens.
    if (!opustenie_poli(true)) return;
    Form07& k = forms.get<Form07>();
    // The totals in Text22 and Text23 are handed to the check window before it opens modally.
    k.text22 = Text[22]->text();
    k.text23 = Text[23]->text();
    k.Show(true);
    // Back from the check the window starts over on its last row.
    activate();
}
