/*
 * Tests for the ps rows (legal-state rows) of a Statement. They cover how the grid places each
 * kind and its land-book cells, the area totals and their difference, and the order of save checks
 * and code cutting. Also covered are carrying a kind change to the parts of a parcel, the
 * duplicate warning, dropping an unsaved empty row on leaving, and the 1500-row limit. Insert,
 * delete and move are tested, as are the remaining area of a parcel and the field helpers for
 * areas, text lines, fathoms and land types. Rows are appended to 1-based tables, and messages go
 * through a ScriptedMessageService that records texts and plays back answers.
 */
#include "document/code_lists.h"
#include "document/routines.h"
#include "entry_legal/legal_kinds.h"
#include "entry_legal/legal_rows.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/runtime.h"

#include <gtest/gtest.h>

namespace {

// Builds QString from UTF-8 so the accented expectations compare equal.
QString s(const char* t) { return QString::fromUtf8(t); }

// Every row gets LV "11", so the land-book cells of the grid have a known value to show.
PsRiadok riadok(int16_t typ, const char* parcela, const char* vymera, const char* nova = "", const char* vymera_nov = "") {
    PsRiadok r;
    r.ps_typ = typ;
    r.ps_vlozka_lv = QStringLiteral("11");
    r.ps_parcela_dot = s(parcela);
    r.ps_vymera_dot = s(vymera);
    r.ps_parcela_nov = s(nova);
    r.ps_vymera_nov = s(vymera_nov);
    return r;
}

// Grows the table by one and moves the row into the new last index.
void pridaj(Statement& v, PsRiadok r) {
    v.ps.nastav_pocet(v.ps.pocet() + 1);
    v.ps[v.ps.pocet()] = std::move(r);
}

// Parts made here all go to parcel "9"; state 2 marks a KN part in the tests below.
void pridaj_diel(Statement& v, const char* cislo, const char* od, const char* vymera, int16_t typ, int16_t stav = 1) {
    v.diely.nastav_pocet(v.diely.pocet() + 1);
    v.diely[v.diely.pocet()] = DielRiadok{s(cislo), s(od), QStringLiteral("9"), s(vymera), typ, stav};
}

// Fields of a row about to be saved under option `moznost`.
PoliaPs polia(int moznost, const char* parcela, const char* vymera) {
    // text1 is set to "12" in every case; text2 holds the former parcel and text4 its area.
    PoliaPs f;
    f.moznost = moznost;
    f.text1 = QStringLiteral("12");
    f.text2 = s(parcela);
    f.text4 = s(vymera);
    return f;
}

}  // namespace

// The grid shows each kind in its own columns, takes the land-book cells from ps_lv_pk, and
// highlights the current row.
TEST(RiadkyPravnehoStavu, GridShowsEachKindInItsColumnWithTheLandBookCells) {
    Statement v;
    PsRiadok e = riadok(ps_typ_lv_e, "300", "10");
    // "1234/5-678" is split: "678" goes to column 0, the LV to column 1 and "1234/5" to column 2.
    e.ps_lv_pk = QStringLiteral("1234/5-678");
    pridaj(v, e);
    PsRiadok bez = riadok(ps_typ_lv_c, "301", "10");
    // Text starting with "-" leaves the land-book cells empty, and a ps_typ_lv_c row shows its
    // parcel in column 4.
    bez.ps_lv_pk = QStringLiteral("-678");
    pridaj(v, bez);
    PsRiadok pk = riadok(ps_typ_pk_vlozka, "302", "10");
    // For ps_typ_pk_vlozka the land-book text is shown unsplit in column 1.
    pk.ps_lv_pk = QStringLiteral("12;34");
    pridaj(v, pk);
    pridaj(v, riadok(7, "303", "10"));   // no kind: no parcel cell
    pridaj(v, riadok(50, "304", "10"));  // past the mapping kinds: as 40
    v.ps.aktualny = 2;
    Grid g;
    obnova_tabulky_ps(g, v, QString(), 0xC0FFFF);
    // Five rows under two heading rows: the row at index n is shown on grid row n + 1.
    ASSERT_EQ(g.Rows(), 7);
    EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("678"));
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("11"));
    EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("1234/5"));
    EXPECT_EQ(g.TextMatrix(2, 3), QStringLiteral("300"));
    EXPECT_EQ(g.CellForeColor(2, 3), 0xFF0000);
    for (int c : {0, 2}) EXPECT_EQ(g.TextMatrix(3, c), QString()) << c;
    EXPECT_EQ(g.TextMatrix(3, 4), QStringLiteral("301"));
    EXPECT_EQ(g.TextMatrix(4, 0), QStringLiteral("11"));
    EXPECT_EQ(g.TextMatrix(4, 1), QStringLiteral("12;34"));
    EXPECT_EQ(g.TextMatrix(4, 2), QStringLiteral("302"));
    EXPECT_EQ(g.CellForeColor(4, 2), 0x40C0);
    for (int c : {2, 3, 4}) EXPECT_EQ(g.TextMatrix(5, c), QString()) << c;
    EXPECT_EQ(g.TextMatrix(6, 2), QStringLiteral("304"));
    EXPECT_EQ(g.CellForeColor(6, 2), 0xC000C0);
    for (int c = 0; c < kPsStlpcov; ++c) {
        // The current row 2 is grid row 3, and every cell of it takes the highlight colour.
        EXPECT_EQ(g.CellBackColor(3, c), 0xC0FFFF) << c;
        EXPECT_NE(g.CellBackColor(2, c), 0xC0FFFF) << c;
    }
}

// Former and remaining totals, the total with parts, and the difference shown in the frame.
TEST(RiadkyPravnehoStavu, TotalsAndTheirDifference) {
    struct Pripad {
        const char* nazov;
        std::vector<std::pair<const char*, const char*>> plochy;  // former, remaining
        const char* text12;
        const char* text22;
        const char* text8;
        const char* text23;
        const char* text24;  // empty: Frame5 hidden
    };
    const Pripad pripady[] = {
        {"seven digits", {{"1234567", "1234567"}}, "", "123 45 67", "123 45 67 m2", "123 45 67", ""},
        {"more by 10 with parts", {{"100", "60"}}, "   50 m2", " 1 00", "  60 m2", " 1 10", "+  10"},
        {"less", {{"100", "60"}}, "   30 m2", " 1 00", "  60 m2", "  90", "-  10"},
        {"halves to even", {{"10.5", "0"}, {"10.5", "20"}}, "", "  20", "  20 m2", "  20", ""},
        {"parcel without area", {{"0", "40"}, {"100", "60"}}, "   50 m2", "-", " 1 00 m2", "-", ""},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazov);
        Statement v;
        for (const auto& [dot, nov] : p.plochy) pridaj(v, riadok(ps_typ_lv_c, "7", dot, "7", nov));
        v.ps.aktualny = 1;
        Grid g;
        const SuctyPs t = obnova_tabulky_ps(g, v, s(p.text12), 0);
        EXPECT_EQ(t.text22, s(p.text22));
        EXPECT_EQ(t.text8, s(p.text8));
        EXPECT_EQ(t.text23, s(p.text23));
        // The frame is shown only when the difference text is not empty, which the equal
        // seven-digit case shows.
        EXPECT_EQ(t.frame5, *p.text24 != 0);
        EXPECT_EQ(t.text24, s(p.text24));
    }
}

// Each case saves into one empty new row, and only the first failed check produces a message.
TEST(RiadkyPravnehoStavu, SaveRefusesAreasInTheOrderOfItsChecks) {
    struct Pripad {
        int moznost;
        const char *parcela, *vymera, *nova, *vymera_nov;
        const char* sprava;  // empty: saved
        std::optional<PsPole> fokus;
    };
    const Pripad pripady[] = {
        {2, "100", "0", "", "", "Zadajte výmeru parcely doterajšieho stavu.", PsPole::Text4},
        {2, "100", "20", "100", "", "Zadajte výmeru parcely v novom stave.", PsPole::Text6},
        {2, "100", "20", "", "150", "Doplňte parcelné číslo !", PsPole::Text5},
        {2, "100", "20", "", "0", "", std::nullopt},
        {1, "100", "", "", "", "", std::nullopt},  // a land-book row may stay without area
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.sprava);
        Statement v;
        pridaj(v, PsRiadok{});
        v.ps.aktualny = 1;
        v.vykaz_novy_zaznam = true;
        PoliaPs f = polia(p.moznost, p.parcela, p.vymera);
        f.text5 = s(p.nova);
        f.text6 = s(p.vymera_nov);
        ScriptedMessageService m;
        const VysledokUlozenia r = uloz_zaznam_ps(v, druh_z_moznosti(p.moznost, -1), f, m);
        // The new-record mark is cleared whether or not the save goes through.
        EXPECT_FALSE(v.vykaz_novy_zaznam);
        EXPECT_EQ(r.zapisane, *p.sprava == 0);
        EXPECT_EQ(r.fokus, p.fokus);
        if (*p.sprava) {
            ASSERT_EQ(m.spravy().size(), 1u);
            EXPECT_EQ(m.spravy()[0].text, s(p.sprava));
            // A refusal leaves the row untouched and the statement unmarked.
            EXPECT_EQ(v.ps[1], PsRiadok{});
            EXPECT_FALSE(v.vykaz_zmeneny);
        } else {
            EXPECT_TRUE(m.spravy().empty());
            EXPECT_EQ(v.ps[1].ps_parcela_dot, QStringLiteral("100"));
            EXPECT_EQ(v.ps[1].ps_typ, druh_z_moznosti(p.moznost, -1));
            EXPECT_TRUE(v.vykaz_zmeneny);
        }
    }
    // The saved land-book row without area leaves the totals unavailable.
    Statement v;
    pridaj(v, PsRiadok{});
    v.ps.aktualny = 1;
    PoliaPs f = polia(1, "100", "");
    ScriptedMessageService m;
    ASSERT_TRUE(uloz_zaznam_ps(v, 1, f, m).zapisane);
    Grid g;
    const SuctyPs t = obnova_tabulky_ps(g, v, QString(), 0);
    EXPECT_EQ(t.text22, QStringLiteral("-"));
    EXPECT_EQ(t.text23, QStringLiteral("-"));
    EXPECT_FALSE(t.frame5);
}

// The land-type codes are cut by option and joined with "+" into ps_vyuzitie_dot.
TEST(RiadkyPravnehoStavu, SaveCutsCodesByKindAndJoinsThem) {
    struct Pripad {
        int moznost;
        const char *combo2, *combo6;
        const char* ulozene;      // ps_vyuzitie_dot; nullptr: the save stops
        QStringList spravy;
    };
    const QString pat = s(" Text bol upravený na maximálny počet 15 znakov. ");
    // For option 3 the first code keeps five characters and the second three: "abcdef" and "1234"
    // become "abcde+123". The text with "(s.č." is kept whole, and it needs a number after it.
    const Pripad pripady[] = {
        {3, "123456", "", "12345", {}},
        {3, "abcdef", "1234", "abcde+123", {s("Zadajte kód druhu pozemku !")}},
        {3, "(s.č.)", "", nullptr, {s("Zadajte súpisné číslo stavby v doterajšom stave !")}},
        {3, "(s.č. 125)", "10", "(s.č. 125)+10", {}},
        {1, "12345678901234567890", "", "123456789012345", {pat}},
        {1, "", "10", "", {}},  // a second code alone is not kept
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.combo2);
        Statement v;
        pridaj(v, PsRiadok{});
        v.ps.aktualny = 1;
        PoliaPs f = polia(p.moznost, "100", "20");
        f.combo2 = s(p.combo2);
        f.combo6 = s(p.combo6);
        ScriptedMessageService m;
        const VysledokUlozenia r = uloz_zaznam_ps(v, druh_z_moznosti(p.moznost, -1), f, m);
        EXPECT_EQ(m.texty(), p.spravy);
        EXPECT_EQ(r.zapisane, p.ulozene != nullptr);
        if (p.ulozene) { EXPECT_EQ(v.ps[1].ps_vyuzitie_dot, s(p.ulozene)); }
    }
}

// Saving a row under a new kind carries that kind to the parts from its parcel, unless the parcel
// is already held under the new kind.
TEST(RiadkyPravnehoStavu, KindChangeCarriesThePartsOfItsParcel) {
    // Row 1: parcel 100 of kind 3 with two parts; row 2 as given.
    auto zostav = [](int16_t typ2) {
        Statement v;
        pridaj(v, riadok(ps_typ_lv_c, "100", "50"));
        pridaj(v, riadok(typ2, "100", "50"));
        pridaj_diel(v, "1", "100", "10", ps_typ_lv_c);
        pridaj_diel(v, "2", "100", "10", ps_typ_lv_c);
        pridaj_diel(v, "3", "101", "10", ps_typ_lv_c);
        v.ps.aktualny = 1;
        return v;
    };
    {
        Statement v = zostav(ps_typ_lv_e);
        PoliaPs f = polia(2, "100", "50");
        ScriptedMessageService m;
        // Row 2 already holds parcel 100 under the new kind: the save returns true, yet the kind
        // change is refused and row 1 and all parts stay as they were.
        EXPECT_TRUE(uloz_zaznam_ps(v, 2, f, m).zapisane);
        EXPECT_EQ(m.texty(), QStringList{s("Zmena právneho stavu zamietnutá z dôvodu duplicity parciel.")});
        EXPECT_EQ(v.ps[1].ps_typ, ps_typ_lv_c);
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(v.diely[j].diel_typ_ps, ps_typ_lv_c);
    }
    {
        Statement v = zostav(ps_typ_lv_c);
        v.ps[2].ps_parcela_dot = QStringLiteral("200");
        PoliaPs f = polia(2, "100", "50");
        ScriptedMessageService m;
        EXPECT_TRUE(uloz_zaznam_ps(v, 2, f, m).zapisane);
        EXPECT_TRUE(m.spravy().empty());
        EXPECT_EQ(v.ps[1].ps_typ, ps_typ_lv_e);
        EXPECT_EQ(v.diely[1].diel_typ_ps, ps_typ_lv_e);
        EXPECT_EQ(v.diely[2].diel_typ_ps, ps_typ_lv_e);
        // Only parts from parcel 100 follow the change; part 3, from 101, keeps its kind.
        EXPECT_EQ(v.diely[3].diel_typ_ps, ps_typ_lv_c);
    }
    {
        // A new row of kind 2 (taking kind 3 from the row before) with parcel
        // 100 leaves the parts of the kind-3 row 100 alone.
        Statement v = zostav(ps_typ_lv_c);
        v.ps.nastav_pocet(1);
        ScriptedMessageService m;
        ASSERT_TRUE(pridaj_zaznam_ps(v, m));
        EXPECT_EQ(v.ps[2].ps_typ, ps_typ_lv_c);
        PoliaPs f = polia(2, "100", "50");
        EXPECT_TRUE(uloz_zaznam_ps(v, 2, f, m).zapisane);
        EXPECT_EQ(v.ps[2].ps_typ, ps_typ_lv_e);
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(v.diely[j].diel_typ_ps, ps_typ_lv_c);
    }
    {
        // Option4 with a mapping chosen stores the mapping's kind.
        Statement v = zostav(ps_typ_lv_c);
        v.ps[2].ps_parcela_dot = QStringLiteral("200");
        PoliaPs f = polia(4, "100", "50");
        f.combo5 = 2;
        ScriptedMessageService m;
        // With option 4 and a mapping chosen, the kind passed to the save (42) is stored and
        // carried to the parts.
        EXPECT_TRUE(uloz_zaznam_ps(v, 42, f, m).zapisane);
        EXPECT_EQ(v.ps[1].ps_typ, 42);
        EXPECT_EQ(v.diely[1].diel_typ_ps, 42);
    }
}

// The duplicate check warns only when parcel, part and kind all match a row other than the current
// one.
TEST(RiadkyPravnehoStavu, DuplicateFormerParcelIsWarnedOnlyForTheSameDigitAndKind) {
    Statement v;
    pridaj(v, riadok(ps_typ_lv_c, "100", "1"));
    v.ps[1].ps_diel = QStringLiteral("1");
    pridaj(v, riadok(ps_typ_lv_c, "", ""));
    v.ps.aktualny = 2;
    struct Pripad {
        const char *parcela, *diel;
        int16_t typ;
        bool duplicita;
    };
    // A blank parcel is never a duplicate, and "10" is not "100".
    const Pripad pripady[] = {
        {"100", "1", 3, true}, {"100", "2", 3, false}, {"100", "1", 2, false}, {"  ", "", 3, false}, {"10", "1", 3, false},
    };
    for (const Pripad& p : pripady) {
        ScriptedMessageService m;
        EXPECT_EQ(kontrola_duplicity_ds(v, s(p.parcela), s(p.diel), p.typ, m), p.duplicita) << p.parcela << p.diel;
        EXPECT_EQ(m.texty().size(), p.duplicita ? 1 : 0);
    }
    v.ps.aktualny = 1;  // the current row is no duplicate of itself
    ScriptedMessageService m;
    EXPECT_FALSE(kontrola_duplicity_ds(v, QStringLiteral("100"), QStringLiteral("1"), 3, m));
}

// A row added with pridaj_zaznam_ps stays marked as new until it is saved; navrat_ps drops it
// while it is still empty.
TEST(RiadkyPravnehoStavu, NewRowIsDroppedOnLeavingWhileEmpty) {
    Statement v;
    pridaj(v, riadok(ps_typ_lv_e, "1", "5"));
    pridaj(v, riadok(ps_typ_lv_c, "2", "5"));
    const Statement povodny = v;
    ScriptedMessageService m;
    // The new row goes at the end, becomes current and takes the kind of the last row; the
    // statement is not marked changed.
    ASSERT_TRUE(pridaj_zaznam_ps(v, m));
    EXPECT_EQ(v.ps.pocet(), 3);
    EXPECT_EQ(v.ps.aktualny, 3);
    EXPECT_EQ(v.ps[3].ps_typ, ps_typ_lv_c);
    EXPECT_FALSE(v.vykaz_zmeneny);
    navrat_ps(v);
    EXPECT_EQ(v.ps.pocet(), 2);
    EXPECT_EQ(v.ps[1], povodny.ps[1]);
    EXPECT_EQ(v.ps[2], povodny.ps[2]);

    // A refused save lowers the mark, yet the row is still empty: leaving
    // drops it all the same, so no empty row reaches the file.
    ASSERT_TRUE(pridaj_zaznam_ps(v, m));
    PoliaPs f = polia(3, "9", "0");
    // Area 0 is refused for option 3, and the refusal clears the new-record mark.
    EXPECT_FALSE(uloz_zaznam_ps(v, 3, f, m).zapisane);
    EXPECT_FALSE(v.vykaz_novy_zaznam);
    navrat_ps(v);
    EXPECT_EQ(v.ps.pocet(), 2);

    // The one empty row the window shows for an empty table is the new row.
    Statement prazdny;
    // An empty table shown as one empty row reuses that row as the new one, so the count stays 1
    // until leaving drops it.
    prazdny.ps.nastav_pocet(1);
    ASSERT_TRUE(pridaj_zaznam_ps(prazdny, m));
    EXPECT_EQ(prazdny.ps.pocet(), 1);
    EXPECT_TRUE(prazdny.vykaz_novy_zaznam);
    navrat_ps(prazdny);
    EXPECT_EQ(prazdny.ps.pocet(), 0);

    // A move that brings a saved row to the end: it is not dropped.
    Statement w = povodny;
    ASSERT_TRUE(pridaj_zaznam_ps(w, m));
    w.ps.aktualny = 2;
    // Moving row 2 down brings the saved row to the end; only the empty new row is dropped on
    // leaving, even though it is now row 2.
    ASSERT_TRUE(posun_zaznam_ps(w, true, m));
    navrat_ps(w);
    EXPECT_EQ(w.ps.pocet(), 3);
    EXPECT_EQ(w.ps[3], povodny.ps[2]);
}

// Areas must be digits only and fit the printed width, singly and as column totals.
TEST(RiadkyPravnehoStavu, AreasAreSavedOnlyAsDigitsWithinThePrintedColumns) {
    const QString dot = s("Výmera doterajšieho stavu");
    const QString nov = s("Výmera nového stavu");
    const struct {
        const char *text4, *text6;
        QString sprava;
        PsPole fokus;
    } pripady[] = {
        {"12a5", "", dot + s(": zadajte celé m2 len číslicami, znak ''a'' nie je povolený !"), PsPole::Text4},
        {"-5", "", dot + s(": záporná hodnota nie je povolená !"), PsPole::Text4},
        {"100", "1e3", nov + s(": zadajte celé m2 len číslicami, znak ''e'' nie je povolený !"), PsPole::Text6},
        {"100", "12 345", nov + s(": zadajte celé m2 len číslicami, medzera nie je povolená !"), PsPole::Text6},
        {"99999999999", "", dot + s(": najväčšia výmera, ktorú vytlačí výkaz výmer, je 99 999 999 m2 !"),
         PsPole::Text4},
        {"99999999", "",
         s("Súčet výmer doterajšieho stavu by bol 100 000 004 m2, výkaz výmer vytlačí najviac 99 999 999 m2 !"),
         PsPole::Text4},
        {"100", "99999999",
         s("Súčet výmer zbytkových parciel by bol 100 000 002 m2, výkaz výmer vytlačí najviac 99 999 999 m2 !"),
         PsPole::Text6},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(std::string(c.text4) + " " + c.text6);
        Statement v;
        pridaj(v, riadok(ps_typ_lv_c, "1", "5"));
        pridaj(v, riadok(ps_typ_lv_c, "2", "5", "2", "3"));
        v.ps.aktualny = 1;
        const Statement pred = v;
        PoliaPs f = polia(3, "1", c.text4);
        f.text5 = QStringLiteral("1");
        f.text6 = s(c.text6);
        ScriptedMessageService m;
        const VysledokUlozenia r = uloz_zaznam_ps(v, ps_typ_lv_c, f, m);
        EXPECT_FALSE(r.zapisane);
        EXPECT_EQ(r.fokus, c.fokus);
        EXPECT_EQ(m.texty(), QStringList{c.sprava});
        // Every refusal leaves row 1 as it was before the save.
        EXPECT_EQ(v.ps[1], pred.ps[1]);
    }
}

// With 1500 rows, both adding and inserting are refused with the same message.
TEST(RiadkyPravnehoStavu, LimitOf1500RowsForNewAndInsert) {
    Statement v;
    v.ps.nastav_pocet(kMaxRiadkovPs);
    // The last row holds a parcel, so it is not an empty new row and leaving keeps it.
    v.ps[kMaxRiadkovPs].ps_parcela_dot = QStringLiteral("1500");
    v.ps.aktualny = 5;
    const QString limit = s("Ľutujem ale maximálny počet parciel právneho stavu je 1500  !!!");
    ScriptedMessageService m;
    EXPECT_FALSE(pridaj_zaznam_ps(v, m));
    EXPECT_FALSE(v.vykaz_novy_zaznam);
    EXPECT_FALSE(vloz_zaznam_ps(v, m));
    EXPECT_EQ(m.texty(), (QStringList{limit, limit}));
    navrat_ps(v);
    EXPECT_EQ(v.ps.pocet(), kMaxRiadkovPs);
}

// Insert, delete and move work on the whole row, owners and land-book text included.
TEST(RiadkyPravnehoStavu, InsertDeleteAndMoveCarryWholeRows) {
    Statement v;
    for (const char* p : {"1", "2", "3", "4", "5"}) {
        PsRiadok r = riadok(ps_typ_lv_c, p, "5");
        r.vlast_ps[1] = QStringLiteral("vlastník ") + s(p);
        r.ps_lv_pk = QStringLiteral("pk-") + s(p);
        pridaj(v, r);
    }
    ScriptedMessageService m;
    v.ps.aktualny = 2;
    // The insert goes below the current row 2, becomes row 3 and is an empty row of the current
    // kind; it is not marked new, unlike an added row.
    ASSERT_TRUE(vloz_zaznam_ps(v, m));
    EXPECT_EQ(v.ps.pocet(), 6);
    EXPECT_EQ(v.ps.aktualny, 3);
    PsRiadok prazdny;
    prazdny.ps_typ = ps_typ_lv_c;
    EXPECT_EQ(v.ps[3], prazdny);
    EXPECT_EQ(v.ps[4].vlast_ps[1], s("vlastník 3"));
    EXPECT_FALSE(v.vykaz_novy_zaznam);

    m.odpovedz(Odpoved::Yes);
    // Yes deletes the current row; the following rows move up one place.
    EXPECT_EQ(zrus_zaznam_ps(v, m), ZruseniePs::Iny);
    EXPECT_EQ(v.ps.pocet(), 5);
    EXPECT_EQ(v.ps[3].ps_lv_pk, QStringLiteral("pk-3"));
    EXPECT_EQ(v.ps[5].vlast_ps[1], s("vlastník 5"));

    m.vymaz();
    v.vykaz_zmeneny = false;
    // Moving down swaps rows 3 and 4, follows the row with the current index and marks the
    // statement changed.
    ASSERT_TRUE(posun_zaznam_ps(v, true, m));
    EXPECT_EQ(v.ps.aktualny, 4);
    EXPECT_EQ(v.ps[4].ps_parcela_dot, QStringLiteral("3"));
    EXPECT_EQ(v.ps[3].ps_parcela_dot, QStringLiteral("4"));
    EXPECT_TRUE(v.vykaz_zmeneny);
    v.ps.aktualny = 5;
    // The last row cannot move down, nor the first up; each refusal shows one message.
    EXPECT_FALSE(posun_zaznam_ps(v, true, m));
    v.ps.aktualny = 1;
    EXPECT_FALSE(posun_zaznam_ps(v, false, m));
    ASSERT_EQ(m.spravy().size(), 2u);
    EXPECT_EQ(m.spravy()[0].text, s("Nemožno presunúť posledný záznam !"));
    EXPECT_EQ(m.spravy()[0].titulok, kTitulokProgramu);
    EXPECT_EQ(m.spravy()[1].text, s("Nemožno presunúť prvý záznam !"));

    // No deletes the nothing; the only row stays as an empty row.
    Statement jeden;
    pridaj(jeden, riadok(ps_typ_lv_e, "1", "5"));
    jeden.ps.aktualny = 1;
    m.vymaz();
    m.odpovedz(Odpoved::No);
    // With a single row, No deletes nothing, while Yes clears that row instead of removing it, so
    // one empty row remains current.
    EXPECT_EQ(zrus_zaznam_ps(jeden, m), ZruseniePs::Ziadne);
    m.odpovedz(Odpoved::Yes);
    EXPECT_EQ(zrus_zaznam_ps(jeden, m), ZruseniePs::Posledny);
    EXPECT_EQ(jeden.ps.pocet(), 1);
    EXPECT_EQ(jeden.ps.aktualny, 1);
    EXPECT_EQ(jeden.ps[1], PsRiadok{});
    // With no current row, no question is asked; a message says nothing was chosen.
    jeden.ps.aktualny = 0;
    EXPECT_EQ(zrus_zaznam_ps(jeden, m), ZruseniePs::Ziadne);
    EXPECT_EQ(m.texty().last(), s(" Nezvolili ste záznam na zrušenie "));
}

// Remaining area = base area minus legal parts from the parcel of the given kind; KN parts never
// count.
TEST(RiadkyPravnehoStavu, RemainingAreaOfTheParcelInTheFields) {
    struct Pripad {
        const char* nazov;
        const char *text3, *text4;
        std::vector<std::tuple<const char*, const char*, int16_t>> diely;  // from, area, kind
        int64_t zostatok;
    };
    const Pripad pripady[] = {
        {"parts of 30", "", "100", {{"15/3", "30", 3}}, 70},
        {"parts of the whole area", "", "100", {{"15/3", "100", 3}}, 0},
        {"parts exceed the area", "", "100", {{"15/3", "60", 3}, {"15/3", "50", 3}}, -10},
        {"other parcel and other kind", "", "100", {{"15/4", "60", 3}, {"15/3", "50", 2}}, 100},
        {"part digit: rows of the LV kinds", "1", "999", {{"15/3", "40", 3}}, 60},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazov);
        Statement v;
        pridaj(v, riadok(ps_typ_lv_c, "15/3", "70"));
        pridaj(v, riadok(ps_typ_lv_c, "15/3", "30"));
        // Kind ps_typ_lv_e rows are left out of the base, so 1000 is never added.
        pridaj(v, riadok(ps_typ_lv_e, "15/3", "1000"));  // kind 2 is not counted
        for (const auto& [od, vymera, typ] : p.diely) pridaj_diel(v, "1", od, vymera, typ);
        pridaj_diel(v, "2", "15/3", "5", 3, 2);  // a KN part
        EXPECT_EQ(odpocitaj_vymeru(v, QStringLiteral("15/3"), s(p.text3), s(p.text4), 3), p.zostatok);
    }
}

// Area and part-number field rules, per-line lengths of text1 and document prompts.
TEST(PoliaPravnehoStavu, NumbersWrittenBackAndDocumentNumbers) {
    // A decimal area is cut, not rounded; text or zero gives an empty field, while a negative
    // value stays.
    EXPECT_EQ(pravidlo_vymery_dot(QStringLiteral("12.7")), QStringLiteral("12"));
    EXPECT_EQ(pravidlo_vymery_dot(QStringLiteral("abc")), QString());
    EXPECT_EQ(pravidlo_vymery_dot(QStringLiteral("0")), QString());
    EXPECT_EQ(pravidlo_vymery_dot(QStringLiteral("-5")), QStringLiteral("-5"));
    EXPECT_EQ(cislo_dielu(QStringLiteral(" 2")), QStringLiteral("2"));
    EXPECT_EQ(cislo_dielu(QStringLiteral("0")), QString());

    // The length limit depends on the first argument and the text: a "+" start allows 7, and a ";"
    // gives 0 for option 1 and 6 for option 3.
    EXPECT_EQ(max_dlzka_text1(1, QStringLiteral("+12")), 7);
    EXPECT_EQ(max_dlzka_text1(1, QStringLiteral("12;")), 0);
    EXPECT_EQ(max_dlzka_text1(0, QStringLiteral("12")), 6);
    EXPECT_EQ(max_dlzka_text1(3, QStringLiteral("12;")), 6);
    const QString dlhy =
        s("Jeden riadok z viacriadkového textu je dlhší ako povolená hodnota. Skrátte text na maximálne 6 znakov !");
    struct Pripad {
        const char* text;
        bool prejde;
    };
    // A single line is not checked, so "1234567" passes; in text split by ";", each line may have
    // 6 characters, or 7 when it starts with "+".
    for (const Pripad& p : {Pripad{"12;+123456;1234567", false}, Pripad{"12;+123456", true}, Pripad{"1234567", true},
                            Pripad{"1;2;3", true}, Pripad{"1;1234567", false}}) {
        ScriptedMessageService m;
        EXPECT_EQ(kontrola_text1(s(p.text), m), p.prejde) << p.text;
        EXPECT_EQ(m.texty(), p.prejde ? QStringList{} : QStringList{dlhy});
    }
    EXPECT_EQ(sprava_doklad(42), s(" Zadajte číslo listu vlastníctva pred ....."));
    EXPECT_EQ(sprava_doklad(0), s(" Zadajte číslo železničnej vložky "));
}

// Areas in jutro and siaha become whole square metres.
TEST(PoliaPravnehoStavu, FathomsToSquareMetres) {
    struct Pripad {
        const char *jutra, *siahy, *m2;
    };
    // 1 jutro gives 5755 and 1 siaha gives 4; text that is not a number counts as 0, and "1 0"
    // reads as 10 siahy, giving 36.
    for (const Pripad& p : {Pripad{"1", "0", "5755"}, Pripad{"0", "1", "4"}, Pripad{"2", "800", "14387"},
                            Pripad{"", "", "0"}, Pripad{"0", "-1", "-3"}, Pripad{"x", "1 0", "36"}})
        EXPECT_EQ(siahy_na_m2(s(p.jutra), s(p.siahy)), s(p.m2)) << p.jutra << " " << p.siahy;
    // A result too big for the type raises rt::RuntimeError with the overflow number instead of
    // returning text.
    try {
        siahy_na_m2(QStringLiteral("99999999"), QString());
        FAIL() << "no overflow";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.cislo(), rt::kChybaPretecenie);
    }
}

// Land-type names are mapped through "name|code" entries to the name list indexed by code.
TEST(PoliaPravnehoStavu, LandTypeConversion) {
    // Index 0 stays empty, so code n finds kDruhyPozemkov[n - 1].
    std::array<QString, 12> nazvy;
    for (size_t i = 1; i <= 10; ++i) nazvy[i] = QString::fromUtf8(kDruhyPozemkov[i - 1].nazov);
    Tabulka<QString> t{100};
    // Codes are compared after trimming spaces, so " 6 " works; "07" is not trimmed to "7" and is
    // reported as an unknown code.
    for (const char* e : {"bez zvislice", "lúka|7", "pole|07", "sad| 6 "}) {
        t.nastav_pocet(t.pocet() + 1);
        t[t.pocet()] = s(e);
    }
    struct Pripad {
        const char* nazov;
        KonverziaDp::Stav stav;
        const char* text;
    };
    const Pripad pripady[] = {
        {"lúka", KonverziaDp::Stav::Nazov, "trv.tráv.porast"},
        {"sad", KonverziaDp::Stav::Nazov, "ovocný sad"},
        {"pole", KonverziaDp::Stav::Chyba,
         "Konverzia druhov pozemkov : Neznámy kód druhu pozemku  ''07''  !\r\nOpravte chybný kód v okne Druhy pozemkov !"},
        {"Lúka", KonverziaDp::Stav::Ziadna, ""},
        {"bez zvislice", KonverziaDp::Stav::Ziadna, ""},
    };
    for (const Pripad& p : pripady) {
        const KonverziaDp k = konverzia_dp(t, nazvy, s(p.nazov));
        EXPECT_EQ(k.stav, p.stav) << p.nazov;
        EXPECT_EQ(k.text, s(p.text)) << p.nazov;
    }
}
