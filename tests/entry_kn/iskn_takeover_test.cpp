/*
 * Exercises taking register C parcels from an ISKN selection into the statement's KN table.
 * vypln_tabulku_ISKN fills a grid from an IsknVyber under a KnProfil. klik_zoznamu_ISKN highlights
 * a grid row and records it in a VyberZoznamu, which prevezmi_parcelu copies into the current KN
 * row. prevezmi_vsetky walks the whole buffer from the current row onward. ScriptedMessageService
 * records each message and replays queued answers, so every case checks both the resulting table
 * and the exact texts shown.
 */
#include "entry_kn/iskn_takeover.h"

#include "platform/grid.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }

// register, stem, sub-number, part, area, LV, land type, use code
IsknVyberRiadok vstup(const char* reg, const char* kmen, const char* pod, const char* diel, const char* vymera,
                      const char* lv, const char* druh = "orná pôda", const char* kod = "02001") {
    return {QString(), s(reg), s(kmen), s(pod), s(diel), s(vymera), s(lv), s(druh), s(kod)};
}

// Builds a buffer sized by kKapacitaIsknVyber and holding the given entries in order.
IsknVyber vyber(std::initializer_list<IsknVyberRiadok> e) {
    IsknVyber v{kKapacitaIsknVyber};
    for (const auto& r : e) v.pridaj(r);
    return v;
}

// `n` KN rows, row i holding the former parcel of `parcely[i - 1]` when given.
Statement vykaz(int n, std::vector<const char*> parcely = {}) {
    Statement v;
    v.vykaz_typ = 2;
    v.kn.nastav_pocet(n);
    for (int i = 1; i <= n; ++i) {
        if (static_cast<size_t>(i) <= parcely.size()) v.kn[i].kn_parcela_dot = s(parcely[static_cast<size_t>(i) - 1]);
        // Every row starts with old use "stará" and new parcel "nová", so the takeover tests can
        // see which of these fields are overwritten.
        v.kn[i].kn_vyuzitie_dot = s("stará");
        v.kn[i].kn_parcela_nov = s("nová");
    }
    // The last row is current, so prevezmi_vsetky starts there unless a test moves it.
    v.kn.aktualny = n;
    return v;
}

// Former parcel numbers of all KN rows in order, so a whole table can be compared at once.
QStringList dot(const Statement& v) {
    QStringList r;
    for (const KnRiadok& k : v.kn) r << k.kn_parcela_dot;
    return r;
}
}  // namespace

TEST(IsknPrevzatie, ListHoldsRegisterCEntriesWithTheirParcelAndLv) {
    const IsknVyber b = vyber({vstup("C", "345", "12", "", "500", "17"), vstup("E", "1", "", "", "5", "1"),
                               vstup("C", "345", "", "2", "70", "17"), vstup("S", "2", "", "", "5", "1"),
                               vstup("C", "346", "0", "", "80", "0"), vstup("C", "347", "", "", "90", "")});
    // Both profiles list the same entries; only the parcel column width differs, 900 for Form04
    // and 950 for Form22.
    for (const KnProfil* p : {&profil_form04(), &profil_form22()}) {
        Grid g;
        vypln_tabulku_ISKN(g, b, *p);
        // A header row plus the four register C entries; the E and S entries are left out.
        ASSERT_EQ(g.Rows(), 5);
        EXPECT_EQ(g.TextMatrix(0, 4), s("Druh poz."));
        EXPECT_EQ(g.ColWidth(1), p->je_form04() ? 900 : 950);
        // Stem and sub-number are joined as "345/12"; an empty or "0" sub-number leaves the stem
        // alone.
        const QStringList parcely{g.TextMatrix(1, 1), g.TextMatrix(2, 1), g.TextMatrix(3, 1), g.TextMatrix(4, 1)};
        EXPECT_EQ(parcely, (QStringList{s("345/12"), s("345"), s("346"), s("347")}));
        EXPECT_EQ(g.TextMatrix(1, 0), s("17"));
        EXPECT_EQ(g.TextMatrix(3, 0), QString());  // LV "0"
        EXPECT_EQ(g.TextMatrix(4, 0), QString());
        // The part goes to column 2 and the use code to column 5.
        EXPECT_EQ(g.TextMatrix(2, 2), s("2"));
        EXPECT_EQ(g.TextMatrix(2, 5), s("02001"));
    }
    Grid g;
    vypln_tabulku_ISKN(g, vyber({vstup("E", "1", "", "", "5", "1")}), profil_form22());
    EXPECT_EQ(g.Rows(), 1);
}

TEST(IsknPrevzatie, TakingOneParcel) {
    const IsknVyber b = vyber({vstup("E", "9", "", "", "5", "1"), vstup("C", "345", "12", "", "500", "17", "záhrada", "05001"),
                               vstup("C", "345", "12", "2", "60", "17")});
    Grid g;
    VyberZoznamu vz;
    const KnProfil& p = profil_form22();
    vypln_tabulku_ISKN(g, b, p);

    // Nothing selected yet.
    Statement v = vykaz(3);
    ScriptedMessageService m;
    // No row has been clicked yet, so the call returns false after an information message.
    EXPECT_FALSE(prevezmi_parcelu(v, vz, false, m));
    EXPECT_EQ(m.texty(), QStringList{s("  Označ parcelu ISKN !  ")});
    EXPECT_EQ(m.spravy()[0].ikona, Ikona::Informacia);

    // Records row 1's parcel and paints its use-code cell with the given colour 0xFFFF.
    klik_zoznamu_ISKN(g, b, p, 1, 0xFFFF, vz);
    EXPECT_EQ(vz.zoznam_vybrany_riadok, 1);
    EXPECT_EQ(vz.zoznam_vybrana_parcela[1], s("345/12"));
    EXPECT_EQ(g.CellBackColor(1, 5), 0xFFFF);
    klik_zoznamu_ISKN(g, b, p, 2, 0xFFFF, vz);
    EXPECT_NE(g.CellBackColor(1, 5), 0xFFFF);  // the earlier highlight goes
    klik_zoznamu_ISKN(g, b, p, 7, 0xFFFF, vz);  // past the list: nothing
    // The selection stays on row 2 from the click before.
    EXPECT_EQ(vz.zoznam_vybrany_riadok, 2);
    klik_zoznamu_ISKN(g, b, p, 1, 0xFFFF, vz);

    // Into an empty current row, new state untouched, then with Check1.
    for (bool aj_nove : {false, true}) {
        Statement w = vykaz(3);
        w.kn.aktualny = 2;
        w.vykaz_novy_zaznam = true;
        ScriptedMessageService t;
        // With aj_nove set, the new-state fields take the same parcel, area and land type plus use
        // code 05001; without it they keep what they held.
        EXPECT_TRUE(prevezmi_parcelu(w, vz, aj_nove, t));
        EXPECT_TRUE(t.spravy().empty());
        const KnRiadok& k = w.kn[2];
        EXPECT_EQ((QStringList{k.kn_lv, k.kn_parcela_dot, k.kn_diel, k.kn_vymera_dot, k.kn_druh_dot}),
                  (QStringList{s("17"), s("345/12"), s(""), s("500"), s("záhrada")}));
        // In either case, the old use field is not filled from the entry.
        EXPECT_EQ(k.kn_vyuzitie_dot, s("stará"));
        EXPECT_EQ((QStringList{k.kn_parcela_nov, k.kn_vymera_nov, k.kn_druh_nov, k.kn_vyuzitie_nov}),
                  (aj_nove ? QStringList{s("345/12"), s("500"), s("záhrada"), s("05001")}
                           : QStringList{s("nová"), s(""), s(""), s("")}));
        // A successful take marks the statement changed and clears the pending new-record flag,
        // without moving the current row.
        EXPECT_TRUE(w.vykaz_zmeneny);
        EXPECT_FALSE(w.vykaz_novy_zaznam);
        EXPECT_EQ(w.kn.aktualny, 2);
        EXPECT_EQ(w.kn.pocet(), 3);
    }

    // Part 2: no LV; a filled row asks; No keeps it; a duplicate elsewhere is refused.
    const struct {
        const char* nazov;
        std::vector<const char*> parcely;
        int riadok;
        std::vector<Odpoved> odpovede;
        QStringList spravy;
        bool obnova;
        QStringList po;
    } pripady[] = {
        {"own row is no duplicate", {"345/12", "x"}, 1, {Odpoved::Yes},
         {s("Zvolený záznam už obsahuje zadané údaje výkazu výmer. Prepísať ?")}, true, {s("345/12"), s("x")}},
        {"No keeps the row", {"1", "x"}, 1, {Odpoved::No},
         {s("Zvolený záznam už obsahuje zadané údaje výkazu výmer. Prepísať ?"),
          s("Parcela z ISKN nebola prevzatá do doterajšieho stavu.")},
         true, {s("1"), s("x")}},
        {"duplicate in another row", {"", "345/12"}, 1, {}, {s(" Duplicitná parcela doterajšieho stavu KN ! ")}, false,
         {s(""), s("345/12")}},
    };
    // "345/12" already in the current row is no duplicate and only prompts an overwrite question;
    // in another row it is refused without a question and nothing is written.
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazov);
        Statement w = vykaz(2, c.parcely);
        w.kn.aktualny = c.riadok;
        ScriptedMessageService t;
        for (Odpoved o : c.odpovede) t.odpovedz(o);
        // Returns false only for the duplicate refusal; a No answer still returns true, with a
        // not-taken notice after the question.
        EXPECT_EQ(prevezmi_parcelu(w, vz, false, t), c.obnova);
        EXPECT_EQ(t.texty(), c.spravy);
        EXPECT_EQ(dot(w), c.po);
        for (const Sprava& sp : t.spravy()) EXPECT_EQ(sp.titulok, s("Tarvix"));
    }
    // Row 2 is part 2 of 345/12; although its entry has LV 17, the taken row gets the part and an
    // empty LV.
    klik_zoznamu_ISKN(g, b, p, 2, 0xFFFF, vz);
    Statement w = vykaz(1);
    ScriptedMessageService t;
    prevezmi_parcelu(w, vz, false, t);
    EXPECT_EQ(w.kn[1].kn_diel, s("2"));
    EXPECT_EQ(w.kn[1].kn_lv, QString());
}

TEST(IsknPrevzatie, TakingAllGrowsTheTableAndAsksBeforeOverwriting) {
    const KnProfil& p22 = profil_form22();
    // Three entries from the last, empty row of three.
    {
        const IsknVyber b = vyber({vstup("C", "1", "", "", "10", "5"), vstup("C", "2", "", "", "20", "5"),
                                   vstup("C", "3", "", "", "30", "5")});
        // Row 3 is empty and current, so the three entries fill it and two appended rows without
        // any question, and the last written row becomes current.
        Statement v = vykaz(3, {"a", "b"});
        v.vykaz_novy_zaznam = true;
        ScriptedMessageService m;
        prevezmi_vsetky(v, b, p22, false, m);
        EXPECT_TRUE(m.spravy().empty());
        EXPECT_EQ(dot(v), (QStringList{s("a"), s("b"), s("1"), s("2"), s("3")}));
        EXPECT_EQ(v.kn.pocet(), 5);
        EXPECT_EQ(v.kn.aktualny, 5);
        EXPECT_FALSE(v.vykaz_novy_zaznam);
    }
    // The last entry of another register, and a duplicate: the walk ends on an empty row.
    {
        // Row 2 is current and takes "1"; "a" duplicates row 1 and is refused with one message;
        // the E entry is skipped, and the walk ends on a new empty row 3.
        const IsknVyber b = vyber({vstup("C", "1", "", "", "10", "5"), vstup("C", "a", "", "", "20", "5"),
                                   vstup("E", "3", "", "", "30", "5")});
        Statement v = vykaz(2, {"a"});
        ScriptedMessageService m;
        prevezmi_vsetky(v, b, p22, false, m);
        EXPECT_EQ(m.texty(), QStringList{s(" Duplicitná parcela ( a )  doterajšieho stavu KN ! ")});
        EXPECT_EQ(dot(v), (QStringList{s("a"), s("1"), s("")}));
        EXPECT_EQ(v.kn.aktualny, 3);
        ScriptedMessageService m4;
        Statement w = vykaz(2, {"a"});
        // The Form04 profile words the same refusal with "p.č." before the parcel.
        prevezmi_vsetky(w, b, profil_form04(), false, m4);
        EXPECT_EQ(m4.texty(), QStringList{s(" Duplicitná parcela ( p.č. a )  doterajšieho stavu KN ! ")});
    }
    // No moves on and offers the same parcel again; Cancel keeps what was written.
    {
        const IsknVyber b = vyber({vstup("C", "1", "", "", "10", "5"), vstup("C", "2", "", "", "20", "5")});
        // From row 1, No keeps x and offers parcel 1 again, Yes overwrites y with it, and Cancel
        // on z stops with z kept.
        Statement v = vykaz(3, {"x", "y", "z"});
        v.kn.aktualny = 1;
        v.vykaz_zmeneny = false;
        ScriptedMessageService m;
        m.odpovedz(Odpoved::No);
        m.odpovedz(Odpoved::Yes);
        m.odpovedz(Odpoved::Cancel);
        prevezmi_vsetky(v, b, p22, true, m);
        EXPECT_EQ(m.texty(), (QStringList{s("Zvolený záznam už obsahuje údaje parcely č. x . Prepísať ?"),
                                          s("Zvolený záznam už obsahuje údaje parcely č. y . Prepísať ?"),
                                          s("Zvolený záznam už obsahuje údaje parcely č. z . Prepísať ?")}));
        EXPECT_EQ(m.spravy()[0].tlacidla, Tlacidla::YesNoCancel);
        EXPECT_EQ(dot(v), (QStringList{s("x"), s("1"), s("z")}));
        // aj_nove is true here, so the new parcel is written as well.
        EXPECT_EQ(v.kn[2].kn_parcela_nov, s("1"));
        EXPECT_EQ(v.kn.aktualny, 3);
    }
    // No answers alone grow the table and raise the changed flag.
    {
        const IsknVyber b = vyber({vstup("C", "1", "", "", "10", "5")});
        // From row 1 holding x, No leaves it, and "1" goes into an appended row 2.
        Statement v = vykaz(1, {"x"});
        v.vykaz_zmeneny = false;
        ScriptedMessageService m;
        m.odpovedz(Odpoved::No);
        prevezmi_vsetky(v, b, p22, false, m);
        EXPECT_EQ(dot(v), (QStringList{s("x"), s("1")}));
        EXPECT_TRUE(v.vykaz_zmeneny);
    }
    // Form22 stops at 1500 rows with its append refusal, keeping what it wrote.
    {
        const IsknVyber b = vyber({vstup("C", "1", "", "", "10", "5"), vstup("C", "2", "", "", "20", "5"),
                                   vstup("C", "3", "", "", "30", "5")});
        // The first entry fills row 1499 and the second takes an appended row 1500. The third then
        // meets the limit message.
        Statement v = vykaz(1499);
        ScriptedMessageService m;
        prevezmi_vsetky(v, b, p22, false, m);
        EXPECT_EQ(m.texty(), QStringList{s("Ľutujem ale program umožňuje použiť maximálne 1500 parciel KN stavu")});
        EXPECT_EQ(v.kn.pocet(), 1500);
        EXPECT_EQ(v.kn[1499].kn_parcela_dot, s("1"));
        EXPECT_EQ(v.kn[1500].kn_parcela_dot, s("2"));
        EXPECT_EQ(v.kn.aktualny, 1500);
    }
    // An empty buffer writes nothing but still lowers the pending flag.
    {
        Statement v = vykaz(2);
        v.vykaz_novy_zaznam = true;
        ScriptedMessageService m;
        // Only an S entry, so nothing reaches the table and the changed flag stays false.
        prevezmi_vsetky(v, vyber({vstup("S", "1", "", "", "1", "1")}), p22, false, m);
        EXPECT_EQ(v.kn.pocet(), 2);
        EXPECT_FALSE(v.vykaz_novy_zaznam);
        EXPECT_FALSE(v.vykaz_zmeneny);
    }
}
