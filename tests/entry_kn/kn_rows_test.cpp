/*
 * Checks the KN row table as edited through the two window profiles, Form04 and Form22: saving a
 * row from its fields with parcel, area and code checks, appending and inserting within
 * per-profile row limits, deleting, moving, and dropping empty trailing rows when the window is
 * left. Rows are 1-based in `v.kn`, and `v.kn.aktualny` is the current row. `vykaz_novy_zaznam`
 * marks a pending appended row and `vykaz_zmeneny` a changed statement. Most cases run once per
 * profile and spell out the texts, titles or limits where the two differ.
 */
#include "entry_kn/kn_rows.h"

#include "platform/messages.h"

#include <gtest/gtest.h>

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }

// Both profiles, so shared cases run once for each.
const KnProfil* const kDvojcata[] = {&profil_form04(), &profil_form22()};

// A statement of `n` rows; row i has former parcel "i", an owner line and,
// for even i, the legal-state mark.
Statement vykaz(int n) {
    // Every row gets owner columns, so a later check can confirm that a save leaves them
    // untouched.
    Statement v;
    v.vykaz_typ = 1;
    v.kn.nastav_pocet(n);
    for (int i = 1; i <= n; ++i) {
        v.kn[i].kn_parcela_dot = QString::number(i);
        v.kn[i].vlast_kn[1] = QStringLiteral("vlastník %1").arg(i);
        v.kn[i].vlast_lvc[10] = QString::number(100 + i);
        v.kn[i].kn_v_pravnom_stave = i % 2 == 0;
    }
    v.kn.aktualny = 1;
    return v;
}

// Fields of a full row: former parcel 12/1 with 100 m² of "zastav. plocha",
// new parcel 12/2 with 90 m² of "záhrada".
PoliaZaznamu polia() {
    PoliaZaznamu f;
    // Stored trimmed as `kn_lv` "7".
    f.text1 = s(" 7 ");
    f.text2 = s("12/1");
    f.text3 = s("100");
    f.combo1 = s("zastav. plocha");
    f.text4 = s("12/2");
    f.text5 = s("90");
    f.combo3 = s("záhrada");
    return f;
}
}  // namespace

// The stored former land-use column joins the use code and the building code with "+". With only a
// building, Form04 stores "" and Form22 stores "+10". A bad building code is saved with a message
// by Form04 but refused with focus on Combo5 by Form22. An empty house number or a bad use code is
// refused by both profiles.
TEST(KnRiadky, SaveJoinsAndChecksTheCodesByTwin) {
    struct Pripad {
        const char* meno;
        bool f04;
        const char *vyuzitie, *stavba;
        // Expected: the stored former use column (empty optional: refused),
        // the messages shown and the field of the focus.
        std::optional<QString> ulozene;
        QStringList spravy;
        std::optional<KnPole> fokus;
    } pripady[] = {
        {"use and building", true, "16   * Nádvorie", "10 * Budova", s("16+10"), {}, {}},
        {"use and building", false, "16   * Nádvorie", "10 * Budova", s("16+10"), {}, {}},
        {"building only", true, "", "10", s(""), {}, {}},
        {"building only", false, "", "10", s("+10"), {}, {}},
        {"use only", true, "16", "", s("16"), {}, {}},
        {"house number", true, "(s.č.12)", "10", s("(s.č.12)+10"), {}, {}},
        {"house number", false, "(s.č.12)", "10", s("(s.č.12)+10"), {}, {}},
        {"bad building", true, "16", "abc", s("16+abc"), {s("Chyba v kóde stavby - doterajší stav")}, {}},
        {"bad building", false, "16", "abc", {}, {s(" Chyba v kóde druhu stavby !")}, KnPole::Combo5},
        {"empty house number", true, "(s.č.)", "", {}, {s("Zadajte súpisné číslo stavby v doterajšom stave !")}, {}},
        {"empty house number", false, " (s.č.) ", "", {}, {s("Zadajte súpisné číslo stavby v doterajšom stave !")}, {}},
        {"bad use", true, "x16", "", {}, {s("Zadajte kód druhu pozemku v doterajšom stave KN !")}, KnPole::Combo2},
        {"bad use", false, "0", "", {}, {s("Zadajte kód druhu pozemku v doterajšom stave KN !")}, KnPole::Combo2},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.meno) + (p.f04 ? " Form04" : " Form22"));
        Statement v = vykaz(2);
        // A copy of row 1, used to show that a refused save leaves the row untouched.
        const KnRiadok pred = v.kn[1];
        PoliaZaznamu f = polia();
        f.combo2 = s(p.vyuzitie);
        f.combo5 = s(p.stavba);
        ScriptedMessageService m;
        const VysledokZaznamu r = uloz_zaznam(v, p.f04 ? profil_form04() : profil_form22(), f, m);
        EXPECT_EQ(m.texty(), p.spravy);
        EXPECT_EQ(r.fokus, p.fokus);
        EXPECT_EQ(r.zapisane, p.ulozene.has_value());
        EXPECT_EQ(v.vykaz_zmeneny, p.ulozene.has_value());
        if (!p.ulozene) {
            EXPECT_EQ(v.kn[1], pred);
            continue;
        }
        const KnRiadok& k = v.kn[1];
        EXPECT_EQ(k.kn_vyuzitie_dot, *p.ulozene);
        EXPECT_EQ(k.kn_lv, s("7"));
        EXPECT_EQ(k.kn_druh_dot, s("zastav. plocha"));
        EXPECT_EQ(k.kn_vymera_nov, s("90"));
        EXPECT_EQ(k.kn_vyuzitie_nov, QString());
        EXPECT_EQ(k.vlast_kn[1], pred.vlast_kn[1]);
    }
}

// After a save, Form04 rewrites the code fields to their bare codes. Form22 keeps its texts and
// only drops the leading space of `combo4` and the text part of `combo2`. Both store the new use
// code as "5".
TEST(KnRiadky, Form04FieldsShowTheStoredCodesForm22KeepsItsTexts) {
    for (const KnProfil* p : kDvojcata) {
        Statement v = vykaz(1);
        PoliaZaznamu f = polia();
        f.combo2 = s("16   * Nádvorie");
        f.combo5 = s("10 * Budova");
        f.combo4 = s(" 5    * Záhrada");
        ScriptedMessageService m;
        ASSERT_TRUE(uloz_zaznam(v, *p, f, m).zapisane);
        EXPECT_EQ(v.kn[1].kn_vyuzitie_nov, s("5"));
        if (p->je_form04()) {
            EXPECT_EQ(f.combo2, s("16"));
            EXPECT_EQ(f.combo5, s("10"));
            EXPECT_EQ(f.combo4, s("5"));
        } else {
            EXPECT_EQ(f.combo2, s("16   "));
            EXPECT_EQ(f.combo5, s("10 * Budova"));
            EXPECT_EQ(f.combo4, s("5    * Záhrada"));
        }
    }
}

// Each case blanks or zeroes one field of row 3, which is current and pending. A refusal shows one
// exclamation message titled "Správa", moves the focus to that field, leaves row 3 and the changed
// flag as they were, and clears the pending flag. The two profiles word or space some messages
// differently.
TEST(KnRiadky, ParcelChecksRefuseBeforeAnythingIsWritten) {
    for (const KnProfil* p : kDvojcata) {
        SCOPED_TRACE(p->titulok.toStdString());
        const bool f04 = p->je_form04();
        struct Pripad {
            void (*zmen)(PoliaZaznamu&);
            QString text;
            KnPole fokus;
        } pripady[] = {
            {[](PoliaZaznamu& f) { f.text3 = s("0"); },
             f04 ? s(" Zadajte výmeru parcely doterajšieho stavu. ") : s(" Zadajte výmeru parcely doterajšieho stavu."),
             KnPole::Text3},
            {[](PoliaZaznamu& f) { f.combo1.clear(); },
             f04 ? s(" Zadajte druh pozemku k parcele doterajšieho stavu. ")
                 : s(" Zadajte druh pozemku k parcele doterajšieho stavu."),
             KnPole::Combo1},
            {[](PoliaZaznamu& f) { f.text2.clear(); },
             f04 ? s(" Zadajte parcelné číslo ! ") : s(" Zadajte parcelné číslo. "), KnPole::Text2},
            {[](PoliaZaznamu& f) { f.text5 = s("0"); }, s(" Zadajte výmeru parcely nového stavu. "), KnPole::Text5},
            {[](PoliaZaznamu& f) { f.combo3.clear(); }, s(" Zadajte druh pozemku k parcele nového stavu. "),
             KnPole::Combo3},
            {[](PoliaZaznamu& f) { f.text4.clear(); },
             f04 ? s(" Zadajte parcelné číslo ! ") : s(" Zadajte parcelné číslo. "), KnPole::Text4},
        };
        for (const Pripad& c : pripady) {
            SCOPED_TRACE(c.text.toStdString());
            Statement v = vykaz(3);
            v.kn.aktualny = 3;
            v.vykaz_novy_zaznam = true;
            const KnRiadok pred = v.kn[3];
            PoliaZaznamu f = polia();
            c.zmen(f);
            ScriptedMessageService m;
            const VysledokZaznamu r = uloz_zaznam(v, *p, f, m);
            ASSERT_EQ(m.spravy().size(), 1u);
            EXPECT_EQ(m.spravy()[0].text, c.text);
            EXPECT_EQ(m.spravy()[0].ikona, Ikona::Vykricnik);
            EXPECT_EQ(m.spravy()[0].titulok, s("Správa"));
            EXPECT_EQ(r.fokus, c.fokus);
            EXPECT_FALSE(r.zapisane);
            EXPECT_EQ(v.kn[3], pred);
            EXPECT_FALSE(v.vykaz_zmeneny);
            EXPECT_FALSE(v.vykaz_novy_zaznam);  // the pending row is no longer pending
            // Form22 empties the new area it refuses.
            if (c.fokus == KnPole::Text5) {
                EXPECT_EQ(f.text5, f04 ? s("0") : QString());
            }
        }
    }
    // Only the new half, and no current row.
    Statement v = vykaz(1);
    PoliaZaznamu f = polia();
    f.text1 = f.text2 = f.text3 = f.combo1 = QString();
    ScriptedMessageService m;
    EXPECT_TRUE(uloz_zaznam(v, profil_form04(), f, m).zapisane);
    EXPECT_EQ(v.kn[1].kn_parcela_dot, QString());
    EXPECT_EQ(v.kn[1].kn_parcela_nov, s("12/2"));
    v.kn.aktualny = 0;
    v.vykaz_zmeneny = false;
    EXPECT_FALSE(uloz_zaznam(v, profil_form22(), f, m).zapisane);
    EXPECT_FALSE(v.vykaz_zmeneny);
    EXPECT_TRUE(m.spravy().empty());
}

// Limits per profile: Form04 appends up to 11000 rows and inserts up to 6000, Form22 up to 1500
// and 1000. A refused append keeps the count and current row, shows a critical message and still
// sets the changed flag. A table at the insert limit can still take an append.
TEST(KnRiadky, LimitsOfAppendAndInsert) {
    struct Pripad {
        const KnProfil* p;
        int pridanie, vlozenie;
        const char* titulok;
    } pripady[] = {{&profil_form04(), 11000, 6000, "Správa"}, {&profil_form22(), 1500, 1000, "Správa pre užívateľa"}};
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.p->titulok.toStdString());
        Statement v = vykaz(c.pridanie);
        v.kn.aktualny = 5;
        ScriptedMessageService m;
        EXPECT_FALSE(pridaj_zaznam(v, *c.p, m));
        EXPECT_EQ(v.kn.pocet(), c.pridanie);
        EXPECT_EQ(v.kn.aktualny, 5);
        EXPECT_FALSE(v.vykaz_novy_zaznam);
        EXPECT_TRUE(v.vykaz_zmeneny);
        ASSERT_EQ(m.spravy().size(), 1u);
        EXPECT_EQ(m.spravy()[0].text,
                  s("Ľutujem ale program umožňuje použiť maximálne %1 parciel KN stavu").arg(c.pridanie));
        EXPECT_EQ(m.spravy()[0].titulok, s(c.titulok));
        EXPECT_EQ(m.spravy()[0].ikona, Ikona::Kriticka);

        Statement w = vykaz(c.vlozenie);
        w.kn.aktualny = 2;
        m.vymaz();
        EXPECT_FALSE(vloz_zaznam(w, *c.p, m));
        EXPECT_EQ(w.kn.pocet(), c.vlozenie);
        EXPECT_EQ(m.texty(), QStringList{s("Ľutujem ale program umožňuje použiť maximálne %1 parciel KN stavu")
                                             .arg(c.vlozenie)});
        EXPECT_EQ(m.spravy()[0].titulok, s("Správa"));
        m.vymaz();
        EXPECT_TRUE(pridaj_zaznam(w, *c.p, m));
        EXPECT_EQ(w.kn.pocet(), c.vlozenie + 1);
    }
}

// Inserting after row 3 of 5 adds an empty row 4 that becomes current, and the old rows 4 and 5
// move to 5 and 6. Deleting shifts later rows down and clears the vacated index. Deleting the last
// row returns `Posledny` and makes the row before it current. With no current row, a
// profile-specific message is shown.
TEST(KnRiadky, InsertDeleteAndMoveCarryWholeRows) {
    for (const KnProfil* p : kDvojcata) {
        SCOPED_TRACE(p->titulok.toStdString());
        ScriptedMessageService m;
        // Insert after row 3 of 5.
        Statement v = vykaz(5);
        // `vykaz` builds each row from its index alone, so this copy also gives the expected rows
        // for the three-row table moved below.
        const Statement pred = v;
        v.kn.aktualny = 3;
        ASSERT_TRUE(vloz_zaznam(v, *p, m));
        EXPECT_EQ(v.kn.pocet(), 6);
        EXPECT_EQ(v.kn.aktualny, 4);
        EXPECT_EQ(v.kn[4], KnRiadok{});
        EXPECT_EQ(v.kn[3], pred.kn[3]);
        EXPECT_EQ(v.kn[5], pred.kn[4]);
        EXPECT_EQ(v.kn[6], pred.kn[5]);
        EXPECT_FALSE(v.vykaz_novy_zaznam);

        // Delete row 3 of 5: the former row 4 is current, index 5 empty.
        v = vykaz(5);
        v.kn.aktualny = 3;
        m.odpovedz(Odpoved::Yes);
        EXPECT_EQ(zrus_zaznam(v, *p, m), Zrusenie::Iny);
        EXPECT_EQ(v.kn.pocet(), 4);
        EXPECT_EQ(v.kn.aktualny, 3);
        EXPECT_EQ(v.kn[3], pred.kn[4]);
        EXPECT_EQ(v.kn[4], pred.kn[5]);
        EXPECT_EQ(v.kn[5], KnRiadok{});
        // No keeps the row.
        m.odpovedz(Odpoved::No);
        EXPECT_EQ(zrus_zaznam(v, *p, m), Zrusenie::Ziadne);
        EXPECT_EQ(v.kn.pocet(), 4);
        // The last row: the one before it is current, nothing pending.
        v.kn.aktualny = 4;
        v.vykaz_novy_zaznam = true;
        m.odpovedz(Odpoved::Yes);
        EXPECT_EQ(zrus_zaznam(v, *p, m), Zrusenie::Posledny);
        EXPECT_EQ(v.kn.pocet(), 3);
        EXPECT_EQ(v.kn.aktualny, 3);
        EXPECT_EQ(v.kn[4], KnRiadok{});
        EXPECT_FALSE(v.vykaz_novy_zaznam);
        // The only row leaves one empty row.
        v = vykaz(1);
        m.odpovedz(Odpoved::Yes);
        EXPECT_EQ(zrus_zaznam(v, *p, m), Zrusenie::Posledny);
        EXPECT_EQ(v.kn.pocet(), 1);
        EXPECT_EQ(v.kn.aktualny, 1);
        EXPECT_EQ(v.kn[1], KnRiadok{});
        // No current row.
        m.vymaz();
        v.kn.aktualny = 0;
        EXPECT_EQ(zrus_zaznam(v, *p, m), Zrusenie::Ziadne);
        EXPECT_EQ(m.texty(), QStringList{p->je_form04() ? s("Nezvolil si záznam na zrušenie.")
                                                         : s(" Zvoľte záznam na zrušenie !!! ")});

        // Moves exchange all columns and raise the changed flag.
        v = vykaz(3);
        v.kn.aktualny = 2;
        m.vymaz();
        // Moving down swaps rows 2 and 3 and the current row follows, to 3. Moving the last row
        // down or the first row up is refused with a message and leaves every row unchanged.
        ASSERT_TRUE(posun_zaznam(v, true, m));
        EXPECT_EQ(v.kn.aktualny, 3);
        EXPECT_EQ(v.kn[3], pred.kn[2]);
        EXPECT_EQ(v.kn[2], pred.kn[3]);
        EXPECT_TRUE(v.vykaz_zmeneny);
        const Statement po = v;
        EXPECT_FALSE(posun_zaznam(v, true, m));
        v.kn.aktualny = 1;
        EXPECT_FALSE(posun_zaznam(v, false, m));
        EXPECT_EQ(m.texty(), (QStringList{s("Nemožno presunúť posledný záznam !"), s("Nemožno presunúť prvý záznam !")}));
        EXPECT_EQ(m.spravy()[0].titulok, s("Tarvix"));
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(v.kn[i], po.kn[i]);
    }
}

TEST(KnRiadky, EmptyRowsAtTheEndAreDroppedOnLeaving) {
    ScriptedMessageService m;
    // Two appends: Form04 two rows, Form22 one; leaving drops every empty
    // row at the end, so none is written into the file.
    struct Pripad {
        const KnProfil* p;
        int po_pridani;
    } pripady[] = {{&profil_form04(), 4}, {&profil_form22(), 3}};
    for (const Pripad& c : pripady) {
        Statement v = vykaz(2);
        EXPECT_TRUE(pridaj_zaznam(v, *c.p, m));
        pridaj_zaznam(v, *c.p, m);
        EXPECT_EQ(v.kn.pocet(), c.po_pridani);
        EXPECT_EQ(v.kn.aktualny, c.po_pridani);
        EXPECT_TRUE(v.vykaz_novy_zaznam);
        // Leaving drops every empty trailing row and puts the current row on the new last row.
        navrat_z_okna(v);
        EXPECT_EQ(v.kn.pocet(), 2);
        EXPECT_EQ(v.kn.aktualny, 2);
        EXPECT_FALSE(v.vykaz_novy_zaznam);
    }
    // A move brings data to the end: return keeps every row.
    Statement v = vykaz(2);
    const Statement pred = v;
    pridaj_zaznam(v, profil_form04(), m);
    v.kn.aktualny = 2;
    ASSERT_TRUE(posun_zaznam(v, true, m));
    navrat_z_okna(v);
    EXPECT_EQ(v.kn.pocet(), 3);
    EXPECT_EQ(v.kn[3], pred.kn[2]);
    EXPECT_FALSE(v.vykaz_novy_zaznam);
    // Empty rows at the end go without a pending row too (an inserted one);
    // an empty row between rows with data stays.
    v.kn[3] = KnRiadok{};
    navrat_z_okna(v);
    EXPECT_EQ(v.kn.pocet(), 1);
    // Rows 2 and 4 are emptied. Only row 4 is trailing, so 3 rows remain, row 3 becomes current,
    // and row 2 is kept empty.
    Statement w = vykaz(4);
    w.kn[2] = KnRiadok{};
    w.kn[4] = KnRiadok{};
    navrat_z_okna(w);
    EXPECT_EQ(w.kn.pocet(), 3);
    EXPECT_EQ(w.kn.aktualny, 3);
    EXPECT_EQ(w.kn[2], KnRiadok{});
    // A table of empty rows only is left with none.
    for (int i = 1; i <= 3; ++i) w.kn[i] = KnRiadok{};
    navrat_z_okna(w);
    EXPECT_EQ(w.kn.pocet(), 0);
    EXPECT_EQ(w.kn.aktualny, 0);
}

// A table shown as one empty row is reused by the append, so the count stays 1. Leaving without a
// save drops that row and leaves 0.
TEST(KnRiadky, NewRowOnAnEmptyTableIsItsOnlyRow) {
    ScriptedMessageService m;
    for (const KnProfil* p : kDvojcata) {
        // The window shows an empty table as one empty row.
        Statement v;
        v.kn.nastav_pocet(1);
        ASSERT_TRUE(pridaj_zaznam(v, *p, m));
        EXPECT_EQ(v.kn.pocet(), 1);
        EXPECT_EQ(v.kn.aktualny, 1);
        EXPECT_TRUE(v.vykaz_novy_zaznam);
        PoliaZaznamu f = polia();
        ASSERT_TRUE(uloz_zaznam(v, *p, f, m).zapisane);
        navrat_z_okna(v);
        EXPECT_EQ(v.kn.pocet(), 1);
        EXPECT_EQ(v.kn[1].kn_parcela_dot, s("12/1"));
        // Left without a save, the table is empty again.
        Statement w;
        w.kn.nastav_pocet(1);
        ASSERT_TRUE(pridaj_zaznam(w, *p, m));
        navrat_z_okna(w);
        EXPECT_EQ(w.kn.pocet(), 0);
    }
    EXPECT_TRUE(m.texty().isEmpty());
}

// Areas must be plain digits within 99 999 999. The total check counts the typed area in place of
// row 1's and adds row 2: 99999950 + 50 = 100 000 000 for the former state, and 99999940 + 60 =
// 100 000 000 for the new state; both are refused. Each refusal leaves both rows unchanged, for
// both profiles.
TEST(KnRiadky, AreasAreSavedOnlyAsDigitsWithinThePrintedColumns) {
    const QString dot = s("Výmera doterajšieho stavu");
    const QString nov = s("Výmera nového stavu");
    const QString znak = s(": zadajte celé m2 len číslicami, znak ''%1'' nie je povolený !");
    const struct {
        const char *text3, *text5;
        QString sprava;
        KnPole fokus;
    } pripady[] = {
        {"12a5", "90", dot + znak.arg(QChar(u'a')), KnPole::Text3},
        {"100", "1e3", nov + znak.arg(QChar(u'e')), KnPole::Text5},
        {"-5", "90", dot + s(": záporná hodnota nie je povolená !"), KnPole::Text3},
        {"100", "-5", nov + s(": záporná hodnota nie je povolená !"), KnPole::Text5},
        {"12 345", "90", dot + s(": zadajte celé m2 len číslicami, medzera nie je povolená !"), KnPole::Text3},
        {"99999999999", "90", dot + s(": najväčšia výmera, ktorú vytlačí výkaz výmer, je 99 999 999 m2 !"),
         KnPole::Text3},
        // Row 2 holds 50 and 60: the totals would pass the printed columns.
        {"99999950", "90",
         s("Súčet výmer doterajšieho stavu by bol 100 000 000 m2, výkaz výmer vytlačí najviac 99 999 999 m2 !"),
         KnPole::Text3},
        {"100", "99999940",
         s("Súčet výmer nového stavu by bol 100 000 000 m2, výkaz výmer vytlačí najviac 99 999 999 m2 !"),
         KnPole::Text5},
    };
    for (const KnProfil* p : kDvojcata) {
        for (const auto& c : pripady) {
            SCOPED_TRACE(std::string(c.text3) + " " + c.text5);
            Statement v = vykaz(2);
            v.kn[1].kn_vymera_dot = s("100");
            v.kn[2].kn_vymera_dot = s("50");
            v.kn[2].kn_vymera_nov = s("60");
            const Statement pred = v;
            ScriptedMessageService m;
            PoliaZaznamu f = polia();
            f.text3 = s(c.text3);
            f.text5 = s(c.text5);
            const VysledokZaznamu r = uloz_zaznam(v, *p, f, m);
            EXPECT_FALSE(r.zapisane);
            EXPECT_EQ(r.fokus, c.fokus);
            EXPECT_EQ(m.texty(), QStringList{c.sprava});
            EXPECT_EQ(m.spravy()[0].ikona, Ikona::Vykricnik);
            EXPECT_EQ(m.spravy()[0].titulok, s("Správa"));
            EXPECT_EQ(v.kn[1], pred.kn[1]);
            EXPECT_EQ(v.kn[2], pred.kn[2]);
        }
        // The largest areas the columns print are saved as typed.
        Statement v = vykaz(1);
        ScriptedMessageService m;
        PoliaZaznamu f = polia();
        f.text3 = s("99999999");
        f.text5 = s("99999999");
        ASSERT_TRUE(uloz_zaznam(v, *p, f, m).zapisane);
        EXPECT_EQ(v.kn[1].kn_vymera_dot, s("99999999"));
        EXPECT_EQ(v.kn[1].kn_vymera_nov, s("99999999"));
    }
}
