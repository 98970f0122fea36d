/*
 * Checks the part-table operations: sorting parts by the numeric value of their number, saving a
 * part from the window fields with its checks and messages, warning on duplicate numbers,
 * recomputing a parcel's new area from its parts, deleting, removing and editing parts, and
 * filling the part grid. Parts live in the 1-based `v.diely` table and KN rows in `v.kn`. Saving
 * and deleting use the source parcel's fields and KN rows to recompute the new-area field `text5`.
 * Message boxes go through `ScriptedMessageService`, which records text, title, icon and buttons
 * and answers questions as scripted by `odpovedz`.
 */
#include "entry_kn/kn_parts.h"

#include "platform/grid.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }

// Builds a part row whose fifth field is always 3. `stav` 2 is the default; cases pass 1 for parts
// the comments call legal.
DielRiadok diel(const char* cislo, const char* od, const char* k, const char* vymera, int16_t stav = 2) {
    return DielRiadok{s(cislo), s(od), s(k), s(vymera), int16_t{3}, stav};
}

// Builds a type-2 statement with only the given parts and no KN rows.
Statement s_dielmi(std::initializer_list<DielRiadok> d) {
    Statement v;
    v.vykaz_typ = 2;
    for (const DielRiadok& r : d) v.diely.pridaj(r);
    return v;
}

// Lists part numbers in table order, so a comparison checks both the contents and the order.
QStringList cisla(const Statement& v) {
    QStringList r;
    for (const DielRiadok& d : v.diely) r << d.diel_cislo;
    return r;
}

void kn_riadok(Statement& v, const char* dot, const char* vymera_dot, const char* diel = "", const char* nov = "",
               const char* vymera_nov = "") {
    // Treats a negative count as an empty table so the first appended row is row 1; the new row is
    // always the last index.
    v.kn.nastav_pocet(v.kn.pocet() < 0 ? 1 : v.kn.pocet() + 1);
    KnRiadok& k = v.kn[v.kn.pocet()];
    k.kn_parcela_dot = s(dot);
    k.kn_vymera_dot = s(vymera_dot);
    k.kn_diel = s(diel);
    k.kn_parcela_nov = s(nov);
    k.kn_vymera_nov = s(vymera_nov);
}
}  // namespace

// The key is the leading number: "9a" has key 9 and keeps its place after "9". Texts with no
// number have key 0 and stay in their order among other zero keys.
TEST(KnDiely, SortIsStableByNumericKeyOverLegalAndKnParts) {
    const struct {
        std::vector<const char*> pred, po;
    } pripady[] = {
        {{"10", "9", "9a"}, {"9", "9a", "10"}},
        {{"9a", "9"}, {"9a", "9"}},  // equal keys keep their order
        {{"x", "3", "0", "y"}, {"x", "0", "y", "3"}},  // no number: key 0
        {{"5"}, {"5"}},
        {{}, {}},
    };
    for (const auto& c : pripady) {
        Statement v;
        QStringList po;
        for (const char* t : c.pred) v.diely.pridaj(diel(t, "1", "2", "10"));
        for (const char* t : c.po) po << s(t);
        utriedenie_dielov(v);
        EXPECT_EQ(cisla(v), po);
    }
    // Legal parts sort with KN parts and move with all their columns.
    Statement v = s_dielmi({diel("7", "A", "B", "70", 1), diel("3", "C", "D", "30"), diel("5", "E", "F", "50", 1)});
    v.diely[1].diel_typ_ps = 40;
    utriedenie_dielov(v);
    EXPECT_EQ(cisla(v), (QStringList{s("3"), s("5"), s("7")}));
    EXPECT_EQ(v.diely[3], (DielRiadok{s("7"), s("A"), s("B"), s("70"), 40, 1}));
    EXPECT_EQ(v.diely[2].diel_stav, 1);
}

// Each case starts from KN part 5 from parcel 10, legal part 7 with fifth-field value 40, and
// former parcel 10 of 500 m2. "05" replaces part 5 by numeric value and keeps the typed number.
// "7" overwrites the legal part, which then holds `stav` 2 and the value 3 like any KN part.
TEST(KnDiely, SaveCases) {
    struct Pripad {
        const char* nazov;
        const char *text9, *text10, *text11;
        std::vector<QString> spravy;
        QStringList cisla_po;
        const char* vymera_ulozena;  // of the saved part, nullptr when refused
        std::optional<DielPole> fokus;
        const char* text11_po;
    };
    // A part number above 1500 is refused with this text while the table holds only two parts.
    const QString limit = s("Program umožňuje použiť maximálne 1500 dielov.\r\nKontaktujte prosím autora programu.");
    const Pripad pripady[] = {
        {"05 replaces part 5", "05", "20", "40", {}, {s("05"), s("7")}, "40", DielPole::Text9, "40"},
        {"new part", "6", "20", "12", {}, {s("5"), s("6"), s("7")}, "12", DielPole::Text9, "12"},
        // No area is stored as another number than the one typed.
        {"a decimal comma", "6", "20", "12,5", {s("Výmera dielu: zadajte celé m2 len číslicami, znak '','' nie je povolený !")},
         {s("5"), s("7")}, nullptr, DielPole::Text11, "12,5"},
        {"a decimal point", "6", "20", "12.5", {s("Výmera dielu: zadajte celé m2 len číslicami, znak ''.'' nie je povolený !")},
         {s("5"), s("7")}, nullptr, DielPole::Text11, "12.5"},
        {"negative area", "6", "20", "-4", {s("Výmera dielu: záporná hodnota nie je povolená !")}, {s("5"), s("7")},
         nullptr, DielPole::Text11, "-4"},
        {"area past the printed columns", "6", "20", "100000000",
         {s("Výmera dielu: najväčšia výmera, ktorú vytlačí výkaz výmer, je 99 999 999 m2 !")}, {s("5"), s("7")}, nullptr,
         DielPole::Text11, "100000000"},
        {"area below 1", "6", "20", "0", {s(" Výmera dielu nemôže byť nulová alebo záporná  ! ")}, {s("5"), s("7")},
         nullptr, DielPole::Text11, ""},
        {"above 1500", "1501", "20", "10", {limit}, {s("5"), s("7")}, nullptr, DielPole::Text9, "10"},
        {"letters in the number", "9E9", "20", "10", {s("Číslo dielu: zadajte len číslice, znak ''E'' nie je povolený !")},
         {s("5"), s("7")}, nullptr, DielPole::Text9, "10"},
        {"zero", "0", "20", "10", {s("Číslo dielu nemože mať nulovú alebo zápornú hodnotu")}, {s("5"), s("7")}, nullptr,
         DielPole::Text9, "10"},
        {"all empty", "", "", "", {s("Zadajte číslo dielu !")}, {s("5"), s("7")}, nullptr, DielPole::Text9, "0"},
        {"no target", "6", " ", "10", {s(" Zadajte parcelné číslo ku ktorému odchádza diel. ")}, {s("5"), s("7")}, nullptr,
         DielPole::Text10, "10"},
        {"legal part 7 becomes a KN part", "7", "21", "15", {}, {s("5"), s("7")}, "15", DielPole::Text9, "15"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazov);
        Statement v = s_dielmi({diel("5", "10", "20", "30"), diel("7", "11", "12", "99", 1)});
        v.diely[2].diel_typ_ps = 40;
        kn_riadok(v, "10", "500");
        ScriptedMessageService m;
        // Fields in order: former parcel (stored trimmed as "10"), its area, the row's part
        // column, then the number, target and area of the part (`text9`, `text10`, `text11`).
        PoliaDielu f{s(" 10 "), s("500"), s(""), s(c.text9), s(c.text10), s(c.text11)};
        // Receives the number of the saved part, which `najdi_diel` turns back into a table index.
        int vybrany = 0;
        const VysledokDielu r = uloz_diel(v, f, vybrany, m);
        EXPECT_EQ(m.texty(), QStringList(c.spravy.begin(), c.spravy.end()));
        EXPECT_EQ(cisla(v), c.cisla_po);
        EXPECT_EQ(r.hotovo, c.vymera_ulozena != nullptr);
        EXPECT_EQ(r.fokus, c.fokus);
        // A refused area stays in `text11` as typed, except that an area below 1 clears the field
        // and "all empty" leaves "0" there.
        EXPECT_EQ(f.text11, s(c.text11_po));
        EXPECT_EQ(v.vykaz_zmeneny, c.vymera_ulozena != nullptr);
        if (!c.vymera_ulozena) continue;
        const DielRiadok& d = v.diely[najdi_diel(v, vybrany)];
        EXPECT_EQ(d.diel_vymera, s(c.vymera_ulozena));
        EXPECT_EQ(d.diel_od_parcely, s("10"));
        EXPECT_EQ(d.diel_typ_ps, 3);
        EXPECT_EQ(d.diel_stav, 2);
    }
}

// 3000 parts are all numbered "1" except the last, which is "1500". A new number is refused with a
// critical icon and the table stays at 3000. The existing number 1500 is still replaced and
// becomes the selected part.
TEST(KnDiely, SaveRefusalsTitlesAndTheFullTable) {
    Statement v;
    for (int i = 1; i <= 3000; ++i) v.diely.pridaj(diel("1", "1", "2", "1"));
    v.diely[3000].diel_cislo = s("1500");
    ScriptedMessageService m;
    int vybrany = 0;
    PoliaDielu f{s("1"), {}, {}, s("12"), s("2"), s("5")};
    EXPECT_FALSE(uloz_diel(v, f, vybrany, m).hotovo);
    ASSERT_EQ(m.spravy().size(), 1u);
    EXPECT_EQ(m.spravy()[0].text, s("Program umožňuje použiť maximálne 3000 dielov.\r\nKontaktujte prosím autora programu."));
    EXPECT_EQ(m.spravy()[0].ikona, Ikona::Kriticka);
    EXPECT_EQ(m.spravy()[0].titulok, s("Tarvix"));
    EXPECT_EQ(v.diely.pocet(), 3000);
    // An existing number is still replaced in a full table.
    f.text9 = s("1500");
    EXPECT_TRUE(uloz_diel(v, f, vybrany, m).hotovo);
    EXPECT_EQ(vybrany, 1500);
    // No former parcel: the focus stays; titles by refusal.
    ScriptedMessageService m2;
    PoliaDielu g{s(""), {}, {}, s("3"), s("2"), s("5")};
    const VysledokDielu r = uloz_diel(v, g, vybrany, m2);
    EXPECT_FALSE(r.fokus.has_value());
    EXPECT_EQ(m2.spravy().at(0).text, s(" Zadajte parcelné číslo z ktorého odchádza diel. "));
    EXPECT_EQ(m2.spravy().at(0).titulok, s("Správa"));
    EXPECT_EQ(m2.spravy().at(0).ikona, Ikona::Vykricnik);
}

// Numbers are compared by value: "05", " 5 " and "5.4" all match 5, and the legal part 8 also
// counts. An empty text never warns.
TEST(KnDiely, DuplicateWarningComparesNumericValues) {
    Statement v = s_dielmi({diel("5", "1", "2", "3"), diel("8", "1", "2", "3", 1)});
    const struct {
        const char* text;
        bool varuje;
    } pripady[] = {{"05", true}, {" 5 ", true}, {"8", true}, {"6", false}, {"", false}, {"5.4", true}};
    for (const auto& c : pripady) {
        ScriptedMessageService m;
        EXPECT_EQ(duplicita_dielu(v, s(c.text), m), c.varuje) << c.text;
        EXPECT_EQ(m.texty(), c.varuje ? QStringList{s("  Duplicitné číslo dielu !  ")} : QStringList{}) << c.text;
    }
}

// Arguments are the statement, the former parcel, its area and the new parcel. Parts whose target
// is the new parcel are added; KN parts whose source is the former parcel are subtracted. For
// example, 500 + 120 - 30 - 50 = 540, and the legal 1000 is ignored. With new parcel 77, 80 + 0 -
// 80 = 0, which gives an empty string. With no former parcel, 80.5 + 120 = 200.5.
TEST(KnDiely, NewAreaAfterSaveDeleteAndFromParts) {
    // Step G: 500 + 120 coming - 30 - 50 leaving.
    Statement v = s_dielmi({diel("1", "9", "10", "120"), diel("2", "10", "11", "30"), diel("3", "10", "12", "50"),
                            diel("4", "10", "13", "1000", 1)});
    ScriptedMessageService m;
    EXPECT_EQ(vymera_z_dielov(v, s(" 10 "), s("500"), s("10 "), m), s("540"));
    EXPECT_EQ(vymera_z_dielov(v, s("10"), s("80"), s("77"), m), QString());  // 0 leaves it empty
    EXPECT_EQ(vymera_z_dielov(v, s(""), s("80.5"), s("10"), m), s("200.5"));
    EXPECT_TRUE(m.spravy().empty());
    EXPECT_EQ(vymera_z_dielov(v, s("10"), s("80"), s(" "), m), std::nullopt);
    EXPECT_EQ(m.texty(), QStringList{s("Zadajte parcelné číslo parcely nového stavu !")});

    // After a delete: 50000 - 1200 - 800.
    Statement w = s_dielmi({diel("1", "50", "60", "1200"), diel("2", "50", "61", "800"), diel("3", "50", "62", "5")});
    kn_riadok(w, "50", "50000");
    int vybrany = 3;
    ScriptedMessageService ano;
    const VysledokDielu r = zrus_diel(w, PoliaDielu{s("50"), s("50000"), s(""), {}, {}, {}}, vybrany, ano);
    EXPECT_EQ(r.text5, s("48000"));
    EXPECT_EQ(ano.texty(), QStringList{s(" Chceš naozaj zrušiť diel číslo  3   ?")});
    EXPECT_EQ(ano.spravy()[0].titulok, s("Zoznam dielov"));
    EXPECT_EQ(ano.spravy()[0].tlacidla, Tlacidla::YesNo);
    EXPECT_EQ(vybrany, 1);

    // A former parcel on two rows: a save and a delete give the same area.
    Statement x = s_dielmi({diel("1", "70", "80", "100.5")});
    kn_riadok(x, "70", "300", "1");
    kn_riadok(x, "70", "200.5", "2");
    PoliaDielu f{s("70"), s("300"), s("1"), s("2"), s("81"), s("40")};
    int sel = 0;
    const VysledokDielu ulozene = uloz_diel(x, f, sel, m);
    ASSERT_TRUE(ulozene.text5);
    sel = 2;
    const VysledokDielu po_zruseni = zrus_diel(x, PoliaDielu{s("70"), s("300"), s("1"), {}, {}, {}}, sel, ano);
    EXPECT_EQ(*po_zruseni.text5, s("400"));  // 300 + 200 (200.5 to even) - 100 (100.5 to even)
    x.diely.pridaj(diel("2", "70", "81", "40"));
    EXPECT_EQ(nova_vymera_po_dieloch(x, s("70"), s("300"), s("1")), s("360"));
    EXPECT_EQ(*ulozene.text5, s("360"));
}

// Answering No changes nothing. Answering Yes removes part 5 and leaves the selection at 5. A
// second delete on the empty table asks again, reports done and marks the statement changed, but
// gives no `text5`. With no selection (0) nothing is asked.
TEST(KnDiely, DeleteAndEdit) {
    // No answer: nothing changes; the only part deleted twice.
    Statement v = s_dielmi({diel("5", "10", "20", "30")});
    kn_riadok(v, "10", "100");
    int vybrany = 5;
    ScriptedMessageService nie;
    nie.odpovedz(Odpoved::No);
    EXPECT_FALSE(zrus_diel(v, PoliaDielu{}, vybrany, nie).hotovo);
    EXPECT_EQ(v.diely.pocet(), 1);
    EXPECT_FALSE(v.vykaz_zmeneny);
    ScriptedMessageService ano;
    EXPECT_TRUE(zrus_diel(v, PoliaDielu{s("10"), s("100"), {}, {}, {}, {}}, vybrany, ano).hotovo);
    EXPECT_EQ(v.diely.pocet(), 0);
    EXPECT_EQ(vybrany, 5);
    v.vykaz_zmeneny = false;
    const VysledokDielu znova = zrus_diel(v, PoliaDielu{}, vybrany, ano);
    EXPECT_TRUE(znova.hotovo);
    EXPECT_FALSE(znova.text5.has_value());
    EXPECT_TRUE(v.vykaz_zmeneny);
    EXPECT_EQ(ano.texty().size(), 2);
    vybrany = 0;
    EXPECT_FALSE(zrus_diel(v, PoliaDielu{}, vybrany, ano).hotovo);
    EXPECT_EQ(ano.texty().size(), 2);

    // Removing a middle part: the last takes its place, then the sort.
    Statement w = s_dielmi({diel("1", "a", "b", "1"), diel("2", "a", "b", "2"), diel("3", "a", "b", "3")});
    // The last part fills the removed slot at index 1, and the vacated last index is reset to an
    // empty row.
    zamena_dielov(w, 1);
    EXPECT_EQ(cisla(w), (QStringList{s("3"), s("2")}));
    EXPECT_EQ(w.diely[3], DielRiadok{});

    // Editing: the part's fields, the source parcel's row becomes current.
    Statement e = s_dielmi({diel("4", "77", "90", "12"), diel("6", "11", "91", "13")});
    kn_riadok(e, "10", "100");
    kn_riadok(e, "11", "100");
    e.kn.aktualny = 1;
    ScriptedMessageService m;
    EditaciaDielu ed = edituj_diel(e, 6, m);
    EXPECT_EQ((QStringList{ed.text9, ed.text10, ed.text11}), (QStringList{s("6"), s("91"), s("13")}));
    EXPECT_TRUE(ed.kn_riadok);
    EXPECT_EQ(e.kn.aktualny, 2);
    ed = edituj_diel(e, 4, m);
    EXPECT_EQ(ed.text9, s("4"));
    EXPECT_FALSE(ed.kn_riadok);
    EXPECT_EQ(e.kn.aktualny, 2);
    ed = edituj_diel(e, 0, m);
    EXPECT_FALSE(ed.vybrany);
    EXPECT_EQ(m.texty(), (QStringList{s("Parcela 77 sa nenachádza v doterajšom stave KN."),
                                      s(" Zadajte diel ktorý chcete editovať.")}));
}

// Row 0 is the title and row 1 the headings. KN parts follow from row 2, and the legal part 2 is
// skipped, so 2 + 3 = 5 rows. Areas are shown in digit groups, so 1234567 appears as "123 45 67".
// Selected part 3 sits on grid row 3, which is returned through `riadok` and highlighted with the
// given colour.
TEST(KnDiely, ListShowsKnPartsOnlyWithTheirTotal) {
    Statement v = s_dielmi({diel("1", "10", "20", "1234567"), diel("2", "10", "21", "99", 1), diel("3", "11", "22", "10.5"),
                            diel("4", "12", "23", "1.5")});
    Grid g;
    int riadok = 0;
    const QString spolu = obnova_tab(g, v, 3, riadok, 0xFFFF);
    EXPECT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.TextMatrix(0, 0), s("Zoznam dielov"));
    EXPECT_EQ(g.TextMatrix(1, 3), s("Výmera"));
    EXPECT_EQ(g.TextMatrix(2, 3), s("123 45 67"));
    EXPECT_EQ(g.TextMatrix(3, 0), s("3"));
    EXPECT_EQ(g.TextMatrix(4, 2), s("23"));
    EXPECT_EQ(riadok, 3);
    EXPECT_EQ(g.CellBackColor(3, 3), 0xFFFF);
    EXPECT_NE(g.CellBackColor(2, 0), 0xFFFF);
    // 1234567 + 10.5 -> 1234578 (to even), + 1.5 -> 1234580 (to even).
    EXPECT_EQ(spolu, s("123 45 80"));
    // `diel_z_riadku` reads the part number from a grid row. Heading rows and rows past the end
    // give 0.
    EXPECT_EQ(diel_z_riadku(g, 4), 4);
    EXPECT_EQ(diel_z_riadku(g, 1), 0);
    EXPECT_EQ(diel_z_riadku(g, 9), 0);
    // A selected legal part is not listed: no highlight, the row stays.
    riadok = 7;
    obnova_tab(g, v, 2, riadok, 0xFFFF);
    EXPECT_EQ(riadok, 7);
    EXPECT_EQ(g.Rows(), 5);
}
