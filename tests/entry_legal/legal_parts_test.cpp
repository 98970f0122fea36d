/*
 * Tests for the part rows (diely) of a Statement and for taking parcels over into its ps rows.
 * They cover saving, refusing, editing, deleting, totalling and listing parts, then taking parcels
 * over from an IsknVyber buffer or from KN rows, and finally splitting and joining land-book text.
 * Each test builds a Statement with the helpers below, which append to tables indexed from 1. It
 * drives the functions with a ScriptedMessageService that records every message shown and returns
 * the scripted answers. Assertions cover the rows, the VyberDielu selection state and the recorded
 * messages.
 */
#include "entry_kn/kn_parts.h"
#include "entry_legal/legal_land_book.h"
#include "entry_legal/legal_parts.h"
#include "entry_legal/legal_takeover.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/runtime.h"

#include <gtest/gtest.h>

namespace {

// Builds QString from UTF-8 so the accented message texts compare equal to what the code under
// test returns.
QString s(const char* t) { return QString::fromUtf8(t); }

// Appends a part row whose defaults give a part of kind ps_typ_lv_c, state 1, going to parcel "9";
// a test below marks state 2 as a KN part.
void pridaj_diel(Statement& v, const char* cislo, const char* od, const char* vymera, int16_t typ = ps_typ_lv_c,
                 int16_t stav = 1, const char* k = "9") {
    // Tables are 1-based, so the count is raised first and the new row is written at index
    // pocet().
    v.diely.nastav_pocet(v.diely.pocet() + 1);
    v.diely[v.diely.pocet()] = DielRiadok{s(cislo), s(od), s(k), s(vymera), typ, stav};
}

void pridaj_kn(Statement& v, const char* lv, const char* parcela, const char* nova, const char* diel = "") {
    // The std::max makes the first added row land at index 1 even if pocet() reports less than
    // zero.
    v.kn.nastav_pocet(std::max(v.kn.pocet(), 0) + 1);
    KnRiadok& r = v.kn[v.kn.pocet()];
    r.kn_lv = s(lv);
    r.kn_parcela_dot = s(parcela);
    r.kn_parcela_nov = s(nova);
    r.kn_diel = s(diel);
    // Former-state area, land type and use code are fixed, so KN rows differ only in LV, parcel
    // numbers and part.
    r.kn_vymera_dot = QStringLiteral("100");
    r.kn_druh_dot = QStringLiteral("orná pôda");
    r.kn_vyuzitie_dot = QStringLiteral("1");
}

// Appends a ps row of the given kind, former parcel and part, with an area of 50 unless given.
void pridaj_ps(Statement& v, int16_t typ, const char* parcela, const char* diel = "", const char* vymera = "50") {
    v.ps.nastav_pocet(v.ps.pocet() + 1);
    PsRiadok& r = v.ps[v.ps.pocet()];
    r.ps_typ = typ;
    r.ps_parcela_dot = s(parcela);
    r.ps_diel = s(diel);
    r.ps_vymera_dot = s(vymera);
}

// Part numbers in table order, so a test can check the order in which saves placed them.
QStringList cisla(const Statement& v) {
    QStringList l;
    for (const DielRiadok& d : v.diely) l << d.diel_cislo;
    return l;
}

// Form fields in PoliaDieluPs order: from-parcel, number, target parcel, area; the default target
// "12" matches the new parcel that pridaj_kn adds in most tests.
PoliaDieluPs polia(const char* cislo, const char* vymera, const char* k = "12", const char* od = "300") {
    return PoliaDieluPs{s(od), s(cislo), s(k), s(vymera)};
}

}  // namespace

// Saves place parts by numeric value among all parts, KN ones included, and a save under an
// existing number replaces that row.
TEST(PravneDiely, SavesKeepTheSharedOrderAndReplaceByNumber) {
    Statement v;
    // Statement type 4 takes only digit part numbers; type 6 also takes "celá" (see the refusals
    // below).
    v.vykaz_typ = 4;
    pridaj_kn(v, "11", "300", "12");
    pridaj_diel(v, "5", "400", "30", ps_typ_lv_c, 2);  // a KN part
    ScriptedMessageService m;
    VyberDielu sel;
    // Saving 10, 2 and then 1 only ends as 1, 2, 5, 10 if insertion is numeric: a text order would
    // put "10" before "2".
    for (const char* c : {"10", "2", "1"}) {
        PoliaDieluPs f = polia(c, "20");
        ASSERT_TRUE(uloz_diel_ps(v, f, sel, ps_typ_lv_e, m).ulozene) << c;
        // After each save the selection points at the saved number.
        EXPECT_EQ(sel.vybrany_diel, rt::Val(s(c)));
    }
    EXPECT_EQ(cisla(v), (QStringList{"1", "2", "5", "10"}));
    EXPECT_TRUE(v.vykaz_zmeneny);
    // A legal part under the KN part's number takes its place and its state.
    PoliaDieluPs f = polia("5", "12");
    ASSERT_TRUE(uloz_diel_ps(v, f, sel, ps_typ_lv_c, m).ulozene);
    ASSERT_EQ(v.diely.pocet(), 4);
    // Index 3 because parts 1 and 2 sort before 5; the replacing row takes state 1, the KN part's
    // state 2 is gone.
    EXPECT_EQ(v.diely[3], (DielRiadok{"5", "300", "12", "12", ps_typ_lv_c, 1}));
    // No kind from the options keeps the column.
    f = polia("2", "7");
    ASSERT_TRUE(uloz_diel_ps(v, f, sel, std::nullopt, m).ulozene);
    EXPECT_EQ(v.diely[2].diel_typ_ps, ps_typ_lv_e);
    EXPECT_TRUE(m.spravy().empty());
}

// Each case saves one part into a fresh statement and checks either the single message, its icon,
// title and the field to focus, or a clean save.
TEST(PravneDiely, SaveRefusals) {
    struct Pripad {
        const char* cislo;
        const char* od;
        const char* k;
        const char* vymera;
        int16_t typ_vykazu;
        const char* sprava;  // nullptr: saved
        Ikona ikona;
        const char* titulok;
        std::optional<DielPsPole> fokus;
        const char* text11;  // the area field afterwards
    };
    // Part numbers above 3000 are refused with this message, under a different title than the
    // field messages.
    const char* limit = "Program umožňuje použiť maximálne 3000 dielov.\r\nKontaktujte prosím autora programu.";
    const Pripad pripady[] = {
        {"", "300", "12", "5", 4, "Zadajte číslo dielu !", Ikona::Vykricnik, "Správa", DielPsPole::Text9, "5"},
        {"0", "300", "12", "5", 4, "Zadajte číslo dielu !", Ikona::Vykricnik, "Správa", DielPsPole::Text9, "5"},
        // "celá" stands for a number only in statement type 6.
        {"celá", "300", "12", "5", 4, "Číslo dielu: zadajte len číslice, znak ''c'' nie je povolený !",
         Ikona::Vykricnik, "Správa", DielPsPole::Text9, "5"},
        {"3001", "300", "12", "5", 4, limit, Ikona::Vykricnik, "Tarvix", DielPsPole::Text9, "5"},
        {"3000", "300", "12", "5", 4, nullptr, Ikona::Ziadna, "", std::nullopt, "5"},
        {"1", " ", "12", "5", 4, "Chýba parcelné číslo z ktorého odchádza diel. ", Ikona::Vykricnik, "Správa",
         std::nullopt, "5"},
        {"1", "300", "", "5", 4, "Zadajte parcelné číslo ku ktorému ide diel.", Ikona::Vykricnik, "Správa",
         DielPsPole::Text10, "5"},
        {"1", "300", "", "5", 7, nullptr, Ikona::Ziadna, "", std::nullopt, "5"},
        {"1", "300", "12", "0", 4, "Zadajte výmeru dielu !", Ikona::Vykricnik, "Správa", DielPsPole::Text11, ""},
        // No area is stored as another number than the one typed.
        {"1", "300", "12", "0.5", 4, "Výmera dielu: zadajte celé m2 len číslicami, znak ''.'' nie je povolený !",
         Ikona::Vykricnik, "Správa", DielPsPole::Text11, "0.5"},
        {"1", "300", "12", "12/5", 4, "Výmera dielu: zadajte celé m2 len číslicami, znak ''/'' nie je povolený !",
         Ikona::Vykricnik, "Správa", DielPsPole::Text11, "12/5"},
        {"1", "300", "12", " 12.5 ", 4, "Výmera dielu: zadajte celé m2 len číslicami, znak ''.'' nie je povolený !",
         Ikona::Vykricnik, "Správa", DielPsPole::Text11, "12.5"},
        {"1", "300", "12", "-5", 4, "Výmera dielu: záporná hodnota nie je povolená !", Ikona::Vykricnik, "Správa",
         DielPsPole::Text11, "-5"},
        {"1", "300", "12", " 12 ", 4, nullptr, Ikona::Ziadna, "", std::nullopt, "12"},
        {"1", "300", "12/1", "5", 4, "Parcela 12/1 sa nenachádza v novom stave KN !", Ikona::Vykricnik, "Správa",
         DielPsPole::Text10, "5"},
    };
    // Each case starts from an empty part table, so a refusal must leave the count at 0 and the
    // statement unchanged.
    for (const Pripad& p : pripady) {
        Statement v;
        v.vykaz_typ = p.typ_vykazu;
        // The KN new parcels are "12/01" and "12"; the target "12/1" case shows the target is
        // matched as text, not by value.
        pridaj_kn(v, "11", "300", "12/01");
        pridaj_kn(v, "11", "301", "12");
        ScriptedMessageService m;
        VyberDielu sel;
        PoliaDieluPs f = polia(p.cislo, p.vymera, p.k, p.od);
        const UlozenieDieluPs r = uloz_diel_ps(v, f, sel, ps_typ_lv_c, m);
        // Checks what the area field holds after the save, whatever the result: " 12 " and " 12.5
        // " come back trimmed, while "0" is cleared.
        EXPECT_EQ(f.text11, s(p.text11)) << p.cislo << " " << p.vymera;
        if (!p.sprava) {
            EXPECT_TRUE(r.ulozene) << p.cislo << " " << p.vymera;
            EXPECT_TRUE(m.spravy().empty());
            EXPECT_EQ(v.diely.pocet(), 1);
            continue;
        }
        EXPECT_FALSE(r.ulozene);
        EXPECT_EQ(r.fokus, p.fokus) << p.sprava;
        ASSERT_EQ(m.spravy().size(), 1u) << p.sprava;
        EXPECT_EQ(m.spravy()[0], (Sprava{s(p.sprava), s(p.titulok), Tlacidla::OK, p.ikona}));
        EXPECT_EQ(v.diely.pocet(), 0);
        EXPECT_FALSE(v.vykaz_zmeneny);
    }
}

// With 3000 parts, a save under an existing number still succeeds because it replaces rather than
// adds.
TEST(PravneDiely, AFullTableRefusesOnlyANewPart) {
    Statement v;
    v.vykaz_typ = 4;
    pridaj_kn(v, "11", "300", "12");
    for (int i = 1; i <= 3000; ++i) {
        const QByteArray c = QByteArray::number(i);
        pridaj_diel(v, c.constData(), "300", "1");
    }
    ScriptedMessageService m;
    VyberDielu sel;
    PoliaDieluPs f = polia("17", "8");
    EXPECT_TRUE(uloz_diel_ps(v, f, sel, ps_typ_lv_c, m).ulozene);
    // Dropping the last row frees one slot, so the first "celá" save can append and reach the
    // limit of 3000.
    v.diely.nastav_pocet(2999);
    v.vykaz_typ = 6;
    PoliaDieluPs cela = polia("celá", "8");
    EXPECT_TRUE(uloz_diel_ps(v, cela, sel, ps_typ_lv_c, m).ulozene);
    ASSERT_EQ(v.diely.pocet(), 3000);
    cela = polia("celá", "8");
    // The second "celá" save would make 3001 rows and is refused with a critical icon, unlike the
    // typed-number refusal above.
    const UlozenieDieluPs r = uloz_diel_ps(v, cela, sel, ps_typ_lv_c, m);
    EXPECT_FALSE(r.ulozene);
    EXPECT_EQ(v.diely.pocet(), 3000);
    ASSERT_EQ(m.spravy().size(), 1u);
    EXPECT_EQ(m.spravy()[0].ikona, Ikona::Kriticka);
    EXPECT_EQ(m.spravy()[0].titulok, s("Tarvix"));
}

// In type 6, "celá" parts carry no number, so selection stays at number 0 and they are found by
// grid row: the part at index n shows on grid row n + 1.
TEST(PravneDiely, WholeParcelsOfTypeSixAreKeptByTheirGridRow) {
    Statement v;
    v.vykaz_typ = 6;
    pridaj_kn(v, "11", "300", "12");
    ScriptedMessageService m;
    VyberDielu sel;
    // Three "celá" saves append three rows, since nothing by number can replace them.
    for (const char* vymera : {"10", "20", "30"}) {
        PoliaDieluPs f = polia("celá", vymera);
        ASSERT_TRUE(uloz_diel_ps(v, f, sel, ps_typ_lv_c, m).ulozene);
        EXPECT_EQ(sel.vybrany_diel, 0);
    }
    EXPECT_EQ(sel.vybrany_diel_riadok, 4);  // the last appended, on grid row 4
    ASSERT_EQ(v.diely.pocet(), 3);
    EXPECT_EQ(v.diely[1].diel_vymera, s("10"));
    EXPECT_EQ(v.diely[3].diel_vymera, s("30"));

    // The second one clicked, edited and saved back into its own row.
    sel = VyberDielu{0, 3, 0, 2, false};
    const auto e = edituj_diel_ps(v, sel);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->text11, s("20"));
    sel.editacia_dielu = true;
    PoliaDieluPs f = polia("celá", "25");
    ASSERT_TRUE(uloz_diel_ps(v, f, sel, ps_typ_lv_c, m).ulozene);
    // A save in the edit state ends that state.
    EXPECT_FALSE(sel.editacia_dielu);
    ASSERT_EQ(v.diely.pocet(), 3);
    EXPECT_EQ(v.diely[2].diel_vymera, s("25"));
    EXPECT_EQ(sel.vybrany_diel_riadok, 3);

    // In the edit state with a grid row that shows no part: appended, not row 0.
    sel = VyberDielu{0, 1, 0, 2, true};
    f = polia("celá", "5");
    ASSERT_TRUE(uloz_diel_ps(v, f, sel, ps_typ_lv_c, m).ulozene);
    EXPECT_EQ(v.diely.pocet(), 4);

    // Deleted by its grid row: nothing stays selected, a second delete does nothing.
    sel = VyberDielu{0, 2, 0, 2, false};
    ASSERT_TRUE(zrus_diel_ps(v, sel, m));
    EXPECT_EQ(sel.vybrany_diel, 0);
    EXPECT_EQ(sel.vybrany_diel_riadok, 0);
    ASSERT_EQ(v.diely.pocet(), 3);
    QStringList vymery;
    for (const DielRiadok& d : v.diely) vymery << d.diel_vymera;
    // Removal moves the last row into the freed index instead of shifting, hence 5 first.
    EXPECT_EQ(vymery, (QStringList{"5", "25", "30"}));  // the last took the removed one's place
    m.vymaz();
    // With nothing selected the delete returns false without asking.
    EXPECT_FALSE(zrus_diel_ps(v, sel, m));
    EXPECT_TRUE(m.spravy().empty());
}

// Delete asks a Yes/No question before removing anything; only the part with the selected number
// goes.
TEST(PravneDiely, DeleteAsksAndRemovesOnlyTheSelectedNumber) {
    Statement v;
    pridaj_diel(v, "1", "300", "10");
    pridaj_diel(v, "2", "300", "10", ps_typ_lv_c, 2);
    pridaj_diel(v, "3", "300", "10");
    ScriptedMessageService m;
    VyberDielu sel{3, 3, 3, 2, false};
    // A No answer returns false, keeps all rows and leaves the statement unmarked.
    m.odpovedz(Odpoved::No);
    EXPECT_FALSE(zrus_diel_ps(v, sel, m));
    EXPECT_EQ(v.diely.pocet(), 3);
    EXPECT_FALSE(v.vykaz_zmeneny);
    ASSERT_EQ(m.spravy().size(), 1u);
    EXPECT_EQ(m.spravy()[0], (Sprava{s("  Chcete naozaj odstrániř označený  diel  ?  "), s("Zoznam dielov"),
                                     Tlacidla::YesNo, Ikona::Otaznik}));
    m.odpovedz(Odpoved::Yes);
    EXPECT_TRUE(zrus_diel_ps(v, sel, m));
    EXPECT_EQ(cisla(v), (QStringList{"1", "2"}));
    EXPECT_TRUE(v.vykaz_zmeneny);
    // A number no part holds: asked, nothing removed.
    sel = VyberDielu{7, 0, 0, 2, false};
    m.odpovedz(Odpoved::Yes);
    EXPECT_TRUE(zrus_diel_ps(v, sel, m));
    EXPECT_EQ(v.diely.pocet(), 2);
}

// Editing loads the selected part into the fields and finds the ps row of the same kind and
// from-parcel.
TEST(PravneDiely, EditFindsThePartAndItsLegalRow) {
    Statement v;
    pridaj_ps(v, ps_typ_lv_e, "300");
    pridaj_ps(v, ps_typ_lv_c, "300");
    pridaj_diel(v, "4", "300", "10", ps_typ_lv_c);
    pridaj_diel(v, "6", "301", "10", ps_typ_lv_e);
    auto e = edituj_diel_ps(v, VyberDielu{4, 2, 2, 2, false});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->text9, s("4"));
    // "9" is the target parcel pridaj_diel gives every part.
    EXPECT_EQ(e->text10, s("9"));
    EXPECT_EQ(e->typ, ps_typ_lv_c);
    // Part 4 is of kind ps_typ_lv_c from 300, so it matches ps row 2, not row 1, which is of kind
    // ps_typ_lv_e.
    EXPECT_EQ(e->ps_riadok, 2);
    e = edituj_diel_ps(v, VyberDielu{6, 3, 3, 2, false});
    ASSERT_TRUE(e);
    // Part 6 comes from 301 and no ps row holds it, so the row index is 0.
    EXPECT_EQ(e->ps_riadok, 0);
    // Part 1 selected at activation, but there is none: nothing is loaded.
    EXPECT_FALSE(edituj_diel_ps(v, VyberDielu{}));
}

// Each 10.5 counts as 10, so two of them total 20; the KN part's 99 is left out.
TEST(PravneDiely, TotalsAndTheRemainingArea) {
    Statement v;
    pridaj_diel(v, "1", "300", "10.5");
    pridaj_diel(v, "2", "300", "10.5");
    pridaj_diel(v, "3", "300", "99", ps_typ_lv_c, 2);  // KN parts are not counted
    const SuctyDielov t = spocitaj_diely(v, s("1 00 m2"));
    EXPECT_EQ(t.text12, s("  20 m2"));
    EXPECT_EQ(rt::Val(t.text12), 20);
    // text23 comes out as 120, the 100 written in the passed text plus the 20 of legal parts.
    EXPECT_EQ(t.text23, s("120"));
}

// The grid lists legal parts only, colours them by kind and highlights the selected number's row.
TEST(PravneDiely, GridListsLegalPartsInTheirColoursAndHighlightsTheSelection) {
    Statement v;
    pridaj_diel(v, "1", "300", "12.5", ps_typ_zeleznicna_vlozka);
    pridaj_diel(v, "2", "301", "7", ps_typ_lv_c, 2);
    pridaj_diel(v, "3", "302", "1234567", ps_typ_pk_vlozka);
    pridaj_diel(v, "4", "303", "1", ps_typ_lv_e);
    pridaj_diel(v, "5", "304", "1", ps_typ_lv_c);
    pridaj_diel(v, "6", "305", "1", ps_typ_lv_nzl);
    pridaj_diel(v, "7", "306", "1", 9);
    Grid g;
    ScriptedMessageService m;
    VyberDielu sel{4, 4, 0, 2, false};
    obnova_tab_ps(g, v, sel, 0xE0E0E0, m);
    // Seven parts less KN part 2 leaves six rows under the two heading rows.
    ASSERT_EQ(g.Rows(), 8);
    EXPECT_EQ(g.TextMatrix(0, 0), s("Zoznam dielov"));
    EXPECT_EQ(g.TextMatrix(1, 3), s("Výmera"));
    EXPECT_EQ(g.TextMatrix(2, 3), s("  13"));  // 12.5 as the grouped format writes it
    // Grid row 3 holds part 3 because KN part 2 is skipped.
    EXPECT_EQ(g.TextMatrix(3, 0), s("3"));
    // Areas are shown in groups of digits, 1234567 as "123 45 67".
    EXPECT_EQ(g.TextMatrix(3, 3), s("123 45 67"));
    EXPECT_EQ(g.CellForeColor(2, 0), 0x8000);
    EXPECT_EQ(g.CellForeColor(3, 0), 0x40C0);
    EXPECT_EQ(g.CellForeColor(4, 0), 0xFF0000);
    EXPECT_EQ(g.CellForeColor(5, 0), 0);
    EXPECT_EQ(g.CellForeColor(6, 0), 0xC000C0);
    // Selected number 4 is found on grid row 4, which is recorded and given the highlight colour;
    // other rows do not get it.
    EXPECT_EQ(sel.diel_riadok_oznaceny, 4);
    EXPECT_EQ(g.CellBackColor(4, 2), 0xE0E0E0);
    EXPECT_NE(g.CellBackColor(5, 2), 0xE0E0E0);
    // Kind 9 is outside the listed kinds, so part 7 raises exactly one message naming it.
    ASSERT_EQ(m.spravy().size(), 1u);
    EXPECT_EQ(m.spravy()[0], (Sprava{s("Chýba typ právneho stavu u dielu č. : 7 !"), s("Správa"), Tlacidla::OK,
                                     Ikona::Vykricnik}));
    // The last part deleted: the two heading rows only.
    Statement prazdny;
    obnova_tab_ps(g, prazdny, sel, 0xE0E0E0, m);
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.TextMatrix(1, 0), s("Diel"));
}

// Free-number pick list, KN new-parcel list and the area keypad.
TEST(PravneDiely, PickListsAndKeypad) {
    Statement v;
    pridaj_diel(v, "1", "300", "1");
    pridaj_diel(v, "2", "300", "1", ps_typ_lv_c, 2);
    pridaj_diel(v, "5", "300", "1");
    // Numbers held by any part, KN part 2 included, are left out; the first 50 free ones are
    // listed: 1..53 without 1, 2 and 5 gives 50, ending at 53.
    QStringList volne = volne_cisla_dielov(v);
    ASSERT_EQ(volne.size(), 50);
    EXPECT_EQ(volne.mid(0, 3), (QStringList{"3", "4", "6"}));
    EXPECT_EQ(volne.last(), s("53"));
    pridaj_kn(v, "11", "300", "12");
    pridaj_kn(v, "", "300", "12", "2");
    pridaj_kn(v, "11", "301", "");
    pridaj_kn(v, "12", "302", "12");
    // The KN row with an empty new parcel is skipped; the row without an LV and the repeats of
    // "12" are all kept.
    EXPECT_EQ(nove_parcely_kn(v), (QStringList{"12", "12", "12"}));
    QString t;
    // Each "C" removes one character, so four of them empty "12/5"; other keys are appended as
    // typed.
    for (const char* k : {"1", "2", "/", "5", "C", "C", "C", "C"}) t = klavesnica_vymery(t, s(k));
    EXPECT_EQ(t, s(""));
    for (const char* k : {"1", "2", "/", "5"}) t = klavesnica_vymery(t, s(k));
    EXPECT_EQ(t, s("12/5"));
}

namespace {

// Builds a buffer whose entries fill columns 1 to 8 from the eight strings of each row;
// IsknVyberRiadok is indexed from 1.
IsknVyber vyber(std::initializer_list<std::array<const char*, 8>> riadky) {
    IsknVyber b{100};
    for (const auto& r : riadky) {
        IsknVyberRiadok e;
        for (int c = 0; c < 8; ++c) e[static_cast<size_t>(c) + 1] = s(r[static_cast<size_t>(c)]);
        b.pridaj(e);
    }
    return b;
}

}  // namespace

// The ISKN list shows only buffer rows of the register the kind selects, and the KN list shows
// only rows that have an LV.
TEST(PravnePrevzatie, ListsShowTheRegisterOfTheKindAndKnRowsWithAnLv) {
    const IsknVyber b = vyber({{"C", "100", "0", "", "50", "0", "orná pôda", "1"},
                               {"E", "200", "3", "", "60", "7", "záhrada", "2"},
                               {"S", "300", "", "", "70", "8", "lúka", "3"},
                               {"C", "101", "2", "2", "80", "9", "vinica", "4"}});
    Grid g;
    ZoznamPrevzatia z;
    vypln_tabulku_ISKN_ps(g, b, ps_typ_lv_e, z);
    // Kind ps_typ_lv_e selects register "E": one row, with the parcel and its sub number joined by
    // "/".
    EXPECT_EQ(z.register_, s("E"));
    ASSERT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.TextMatrix(1, 1), s("200/3"));
    EXPECT_EQ(g.TextMatrix(0, 5), s("Vyuzitie"));
    vypln_tabulku_ISKN_ps(g, b, ps_typ_lv_c, z);
    ASSERT_EQ(g.Rows(), 3);
    // For register "C", an LV of "0" is shown as an empty cell.
    EXPECT_EQ(g.TextMatrix(1, 0), s(""));  // LV "0"
    EXPECT_EQ(g.TextMatrix(2, 1), s("101/2"));
    vypln_tabulku_ISKN_ps(g, b, ps_typ_lv_thm, z);
    // ps_typ_lv_thm selects no rows, leaving the heading only.
    EXPECT_EQ(g.Rows(), 1);

    Statement v;
    pridaj_kn(v, "0", "300", "12");
    pridaj_kn(v, "", "300", "13", "2");
    pridaj_kn(v, "11", "301", "14");
    vypln_tabulku_KN_ps(g, v);
    // The KN row with an empty LV is left out of the list, while LV "0" is listed as written.
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(1, 0), s("0"));
    EXPECT_EQ(g.TextMatrix(2, 5), s("1"));
    // A click copies the row; the take-over of one parcel copies LV "0", taking all empties it.
    oznac_riadok_zoznamu(g, 1, 0xE0E0E0, z);
    EXPECT_EQ(z.prevzatie_riadok, 1);
    EXPECT_EQ(z.prevzatie_udaje[0], s("0"));
    EXPECT_EQ(polozky_KN(g)[0].bunky[0], s(""));
    // A click on row 5, which the grid does not have, leaves the earlier selection in place.
    oznac_riadok_zoznamu(g, 5, 0xE0E0E0, z);
    EXPECT_EQ(z.prevzatie_riadok, 1);
}

// Taking one parcel into the current ps row, from ISKN or KN, with overwrite and duplicate checks.
TEST(PravnePrevzatie, TakingOneParcel) {
    Statement v;
    pridaj_ps(v, ps_typ_lv_c, "");
    pridaj_ps(v, ps_typ_lv_c, "77", "", "10");
    pridaj_ps(v, ps_typ_lv_e, "100", "1");
    v.ps.aktualny = 1;
    v.vykaz_novy_zaznam = true;
    ScriptedMessageService m;
    ZoznamPrevzatia z;
    // The first field chooses the source: false for ISKN, true for KN; the message text without a
    // selection differs by it.
    const PravidlaPrevzatia iskn{false, ps_typ_lv_c, ps_typ_lv_c, true};
    EXPECT_FALSE(prevezmi_parcelu_ps(v, z, iskn, m));
    EXPECT_EQ(m.texty(), (QStringList{"  Označte parcelu ISKN !  "}));
    m.vymaz();
    const PravidlaPrevzatia kn{true, ps_typ_lv_c, ps_typ_lv_c, true};
    EXPECT_FALSE(prevezmi_parcelu_ps(v, z, kn, m));
    EXPECT_EQ(m.texty(), (QStringList{"  Označte parcelu KN !  "}));
    m.vymaz();

    // From ISKN with Check1: the remaining parcel too, no use codes; a part above 1 drops the LV.
    z.prevzatie_riadok = 1;
    z.prevzatie_udaje = {"5", "100", "2", "80", "vinica", "4"};
    // The ISKN take writes into row 1, which had no former parcel, so no question is asked.
    EXPECT_TRUE(prevezmi_parcelu_ps(v, z, iskn, m));
    EXPECT_TRUE(m.spravy().empty());
    const PsRiadok& r = v.ps[1];
    EXPECT_EQ(r.ps_vlozka_lv, s(""));
    EXPECT_EQ(r.ps_parcela_dot, s("100"));
    EXPECT_EQ(r.ps_diel, s("2"));
    EXPECT_EQ(r.ps_vyuzitie_dot, s(""));
    EXPECT_EQ(r.ps_parcela_nov, s("100"));
    EXPECT_EQ(r.ps_vymera_nov, s("80"));
    EXPECT_EQ(r.ps_druh_nov, s("vinica"));
    EXPECT_EQ(r.ps_typ, ps_typ_lv_c);
    EXPECT_TRUE(v.vykaz_zmeneny);
    // Taking a parcel also clears the new-record mark, so the row counts as saved.
    EXPECT_FALSE(v.vykaz_novy_zaznam);

    // The same parcel and part in a row of the kind is refused; of another kind (row 3) it is not.
    v.ps.aktualny = 2;
    m.odpovedz(Odpoved::Yes);
    EXPECT_FALSE(prevezmi_parcelu_ps(v, z, kn, m));
    EXPECT_EQ(m.texty(), (QStringList{"Zvolený záznam už obsahuje zadané údaje p.č. 77. Prepísať ?",
                                      " Duplicitná parcela doterajšieho stavu ! "}));
    EXPECT_EQ(v.ps[2].ps_parcela_dot, s("77"));
    m.vymaz();
    // Part 1 of 100 is held only by row 3 of another kind, so it is no duplicate; No then keeps 77
    // and says the parcel was not taken.
    z.prevzatie_udaje = {"0", "100", "1", "80", "vinica", "4"};
    m.odpovedz(Odpoved::No);
    EXPECT_TRUE(prevezmi_parcelu_ps(v, z, kn, m));
    EXPECT_EQ(m.texty().last(), s("Parcela z KN nebola prevzatá do doterajšieho stavu."));
    EXPECT_EQ(v.ps[2].ps_parcela_dot, s("77"));
    m.vymaz();
    m.odpovedz(Odpoved::Yes);
    EXPECT_TRUE(prevezmi_parcelu_ps(v, z, kn, m));
    // From KN: the LV as listed, the use code, and never the remaining parcel.
    EXPECT_EQ(v.ps[2].ps_vlozka_lv, s("0"));
    EXPECT_EQ(v.ps[2].ps_vyuzitie_dot, s("4"));
    EXPECT_EQ(v.ps[2].ps_parcela_nov, s(""));
}

// Taking all register-C entries walks from the current row, asking before each row that holds a
// parcel.
TEST(PravnePrevzatie, TakingAllAsksBeforeOverwritingAndStopsAtTheLimit) {
    const IsknVyber b = vyber({{"C", "100", "", "", "50", "3", "orná pôda", "1"},
                               {"C", "101", "", "", "60", "3", "záhrada", "2"},
                               {"C", "100", "", "", "70", "3", "lúka", "3"},
                               {"E", "102", "", "", "80", "3", "vinica", "4"}});
    // Three of the four entries are of register C.
    const auto polozky = polozky_ISKN(b, s("C"));
    ASSERT_EQ(polozky.size(), 3u);
    EXPECT_FALSE(polozky.back().posledna);  // the buffer's last entry is of another register
    const PravidlaPrevzatia iskn{false, ps_typ_lv_c, ps_typ_lv_c, false};
    {
        // No offers the same parcel on the next row; the duplicate is passed over.
        Statement v;
        pridaj_ps(v, ps_typ_lv_c, "77");
        v.ps.aktualny = 1;
        ScriptedMessageService m;
        m.odpovedz(Odpoved::No);
        prevezmi_vsetky_ps(v, polozky, iskn, m);
        EXPECT_EQ(m.texty(), (QStringList{"Zvolený záznam už obsahuje údaje parcely č. 77 . Prepísať ?",
                                          " Duplicitná parcela ( 100 )  doterajšieho stavu ! "}));
        ASSERT_EQ(v.ps.pocet(), 4);
        EXPECT_EQ(v.ps[1].ps_parcela_dot, s("77"));
        EXPECT_EQ(v.ps[2].ps_parcela_dot, s("100"));
        EXPECT_EQ(v.ps[3].ps_parcela_dot, s("101"));
        // One empty row is added after the last written row, and the current row moves to it.
        EXPECT_EQ(v.ps[4].ps_parcela_dot, s(""));  // kept: the row after the last written one
        EXPECT_EQ(v.ps.aktualny, 4);
    }
    {
        // Cancel keeps what was written.
        Statement v;
        pridaj_ps(v, ps_typ_lv_c, "");
        pridaj_ps(v, ps_typ_lv_c, "77");
        v.ps.aktualny = 1;
        ScriptedMessageService m;
        m.odpovedz(Odpoved::Cancel);
        prevezmi_vsetky_ps(v, polozky, iskn, m);
        EXPECT_EQ(v.ps.pocet(), 2);
        EXPECT_EQ(v.ps[1].ps_parcela_dot, s("100"));
        EXPECT_EQ(v.ps[2].ps_parcela_dot, s("77"));
        EXPECT_EQ(v.ps.aktualny, 2);
    }
    {
        // At 1500 rows the walk stops with the refusal and keeps the rows written.
        Statement v;
        for (int i = 0; i < 1499; ++i) pridaj_ps(v, ps_typ_lv_e, "1");
        v.ps.nastav_pocet(1499);
        v.ps.aktualny = 1499;
        v.ps[1499].ps_parcela_dot.clear();
        v.vykaz_novy_zaznam = true;
        ScriptedMessageService m;
        prevezmi_vsetky_ps(v, polozky, iskn, m);
        EXPECT_EQ(v.ps.pocet(), 1500);
        EXPECT_EQ(v.ps[1499].ps_parcela_dot, s("100"));
        EXPECT_EQ(v.ps[1500].ps_parcela_dot, s("101"));
        EXPECT_EQ(m.texty(), (QStringList{"Ľutujem ale maximálny počet parciel právneho stavu je 1500  !!!"}));
        EXPECT_FALSE(v.vykaz_novy_zaznam);
    }
}

// Splitting and building the land-book text of a row.
TEST(PozemnoknizneUdaje, SplitAndJoin) {
    // The text after "-" is cut to six characters, so "6789012" gives "678901".
    auto r = rozdel_lv_pk(s("1234/5-6789012"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->parcela, s("1234/5"));
    EXPECT_EQ(r->vlozka, s("678901"));
    // Text with ";" is not split.
    EXPECT_FALSE(rozdel_lv_pk(s("12;34")));
    ScriptedMessageService m;
    // An empty second value gives an empty result without a message, while a blank parcel gives no
    // value and one message.
    EXPECT_EQ(lv_pk_z_udajov(s("678"), s("1234/5"), m), s("1234/5-678"));
    EXPECT_EQ(lv_pk_z_udajov(s(""), s("1234/5"), m), s(""));
    EXPECT_TRUE(m.spravy().empty());
    EXPECT_FALSE(lv_pk_z_udajov(s("678"), s(" "), m));
    ASSERT_EQ(m.spravy().size(), 1u);
    EXPECT_EQ(m.spravy()[0], (Sprava{s("Zadajte parcelné číslo."), s("Správa"), Tlacidla::OK, Ikona::Vykricnik}));
    // Only the trailing space is removed.
    EXPECT_EQ(lv_pk_hluche(s("12;34 ")), s("12;34"));
}
