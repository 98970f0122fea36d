// The map-sheet tab without its window: the list of sheets and their
// assignment to the calculation lines.

#include "protocol/map_sheets.h"

#include "program/app_context.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

// gtest finds this overload and prints QString values in failure messages as quoted UTF-8 text
// rather than as raw objects.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using vp::RezimPriradenia;
using vp::Zoznam;

// Copies a Tabulka's entries, in iteration order, into a QStringList so a whole list can be
// compared in one EXPECT_EQ.
QStringList zoznam(const Tabulka<QString>& t) { return QStringList(t.begin(), t.end()); }

// A statement with three new KN parcels whose lines carry the sheets given.
struct Listy {
    // Each entry of listy becomes one KN row with new parcel "10/i" and area "100", plus a stored
    // line whose field 10 holds that entry's sheets. With the default {"A", "", "A,C"}, row 3
    // carries "A,C".
    explicit Listy(QStringList listy = {"A", "", "A,C"}) {
        Statement& v = t.ctx().vykaz;
        v.vykaz_typ = 3;
        // The KN table is emptied first so the rows added here are rows 1 to n, the indices the
        // tests read back with vp_riadky_kn[1] and FG2 row 1.
        v.kn.nastav_pocet(0);
        for (int i = 0; i < listy.size(); ++i) {
            KnRiadok k;
            k.kn_parcela_nov = QStringLiteral("10/%1").arg(i + 1);
            k.kn_vymera_nov = QStringLiteral("100");
            v.kn.pridaj(k);
            // Field 1 (parcel) and field 9 (area "100") match the row just added. ProtocolLines
            // shows that a line is kept only when both match, so zobraz_sadu keeps these lines
            // with their sheets instead of replacing them with fresh ones.
            v.vp_riadky_kn.pridaj(QStringLiteral("K|10/%1|Os|100|P|100|100|0||100|%2|").arg(i + 1).arg(listy[i]));
        }
        // The KN set is shown only after the rows and lines exist, so FG2 lists them. The messages
        // are then cleared so each test sees only the messages its own actions produce.
        s.zobraz_sadu(Zoznam::Kn);
        t.spravy.vymaz();
    }
    // MapoveListy::pridaj clears the strings it is given when it succeeds (AddingASheet checks
    // this), so the helper passes local copies and callers can use literals.
    void pridaj(const QString& cislo, const QString& skratka, const QString& zrazka = {}) {
        QString c = cislo, s2 = skratka, z = zrazka;
        s.pridaj(c, s2, z);
    }
    Statement& v() { return t.ctx().vykaz; }
    TestContext t;
    // Members initialise in declaration order, so t is already constructed when s receives
    // t.ctx(). Declaring s above t would hand it an unbuilt context.
    vp::MapoveListy s{t.ctx()};
};

}  // namespace

// Storing trims the text, turns a decimal comma into a point, and turns empty or non-numeric input
// into "0". Displaying always gives two decimals. For example "0,25" is stored as "0.25" and shown
// as "0.25", and "-1" keeps its sign as "-1.00".
TEST(MapSheets, ShrinkageIsStoredWithAPointAndListedWithTwoDecimals) {
    const struct {
        const char* typed;
        const char* stored;
        const char* shown;
    } pripady[] = {
        {"", "0", "0.00"},        {"1,5", "1.5", "1.50"}, {"1.5", "1.5", "1.50"}, {" 2 ", "2", "2.00"},
        {"abc", "0", "0.00"},     {"100", "100", "100.00"}, {"0,25", "0.25", "0.25"}, {"-1", "-1", "-1.00"},
    };
    // The display function is fed the stored form, not the typed text, which is the order in which
    // the tab uses the two functions.
    for (const auto& p : pripady) {
        EXPECT_EQ(vp::zrazka_na_ulozenie(p.typed), p.stored) << p.typed;
        EXPECT_EQ(vp::zrazka_na_zobrazenie(p.stored), p.shown) << p.stored;
    }
}

TEST(MapSheets, AddingASheet) {
    Listy l;
    QString cislo = " 0-1/23 ", skratka = "A", zrazka = "";
    // The number " 0-1/23 " is stored trimmed. A successful add returns FokusListov::Cislo, writes
    // an "M|number|abbreviation|shrinkage||" line, empties all three inputs and marks the
    // statement changed.
    EXPECT_EQ(l.s.pridaj(cislo, skratka, zrazka), vp::FokusListov::Cislo);
    EXPECT_EQ(zoznam(l.v().vp_mapove_listy), QStringList{"M|0-1/23|A|0||"});
    // Grid row 0 is the header, with column 2 titled for the shrinkage, so one sheet makes two
    // rows.
    EXPECT_EQ(l.s.MSFlexGrid1.Rows(), 2);
    EXPECT_EQ(l.s.MSFlexGrid1.TextMatrix(0, 2), "Zrážka (v %)");
    EXPECT_EQ(l.s.MSFlexGrid1.TextMatrix(1, 0), "0-1/23");
    EXPECT_EQ(l.s.MSFlexGrid1.TextMatrix(1, 1), "A");
    EXPECT_EQ(l.s.MSFlexGrid1.TextMatrix(1, 2), "0.00");
    EXPECT_TRUE(cislo.isEmpty() && skratka.isEmpty() && zrazka.isEmpty());
    EXPECT_TRUE(l.v().vykaz_zmeneny);
    EXPECT_TRUE(l.t.spravy.texty().isEmpty());

    l.pridaj("0-1/24", "B", "1,5");
    EXPECT_EQ(l.v().vp_mapove_listy[2], "M|0-1/24|B|1.5||");
    EXPECT_EQ(l.s.MSFlexGrid1.TextMatrix(2, 2), "1.50");
}

// Each refusal returns Nic, shows exactly one OK message with an exclamation icon, stores nothing
// and leaves the changed flag false.
TEST(MapSheets, AddingRefusesAMissingNumberOrAbbreviationAndAFortyFirstSheet) {
    const struct {
        const char* cislo;
        const char* skratka;
        const char* sprava;
        const char* zrazka_potom;
    } pripady[] = {
        {"  ", "A", "Zadajte celé číslo mapového listu !", "1,5"},
        {"0-1/23", " ", "Zadajte skratku mapového listu !", "1.5"},
    };
    for (const auto& p : pripady) {
        Listy l;
        // The shrinkage stays "1,5" when the number is missing but becomes "1.5" when only the
        // abbreviation is missing. This shows the shrinkage is normalised after the number check
        // and before the abbreviation check.
        QString c = p.cislo, s = p.skratka, z = "1,5";
        EXPECT_EQ(l.s.pridaj(c, s, z), vp::FokusListov::Nic);
        ASSERT_EQ(l.t.spravy.spravy().size(), 1u);
        EXPECT_EQ(l.t.spravy.spravy()[0], (Sprava{p.sprava, "Správa", Tlacidla::OK, Ikona::Vykricnik}));
        EXPECT_EQ(l.v().vp_mapove_listy.pocet(), 0);
        EXPECT_EQ(z, p.zrazka_potom);
        EXPECT_FALSE(l.v().vykaz_zmeneny);
    }

    Listy l;
    // Forty distinct sheets go in without any message; 40 is the limit the next add runs into.
    for (int i = 1; i <= 40; ++i) l.pridaj(QString::number(i), QStringLiteral("L%1").arg(i));
    EXPECT_TRUE(l.t.spravy.texty().isEmpty());
    QString c = "41", s = "X", z = "";
    // The 41st sheet is refused with the limit message, the count stays 40, and the typed number
    // is left in place rather than cleared.
    EXPECT_EQ(l.s.pridaj(c, s, z), vp::FokusListov::Nic);
    EXPECT_EQ(l.t.spravy.spravy().back(), (Sprava{"Zoznam môže obsahovať najviac 40 mapových listov !", "Správa",
                                                  Tlacidla::OK, Ikona::Vykricnik}));
    EXPECT_EQ(l.v().vp_mapove_listy.pocet(), 40);
    EXPECT_EQ(c, "41");
}

TEST(MapSheets, DeletingTheSelectedSheetSelectsTheNextOne) {
    Listy l;
    for (const char* s : {"A", "B", "C", "D", "E"}) l.pridaj(QStringLiteral("1-%1").arg(s), s);
    // The flag is reset so the deletions below can show whether they set it again.
    l.v().vykaz_zmeneny = false;

    // With no sheet selected, zrus asks nothing, shows the select-first message and returns false.
    EXPECT_FALSE(l.s.zrus());
    EXPECT_EQ(l.t.spravy.spravy().back(),
              (Sprava{"Označte mapový list na zrušenie ! ", "Správa", Tlacidla::OK, Ikona::Vykricnik}));

    // Clicking grid row 3 selects the third sheet and copies its abbreviation into skratka.
    l.s.klik_zoznamu(3);
    EXPECT_EQ(l.s.skratka, "C");
    // The queued No answers the confirmation, so nothing is deleted and the flag stays false.
    l.t.spravy.odpovedz(Odpoved::No);
    EXPECT_FALSE(l.s.zrus());
    EXPECT_EQ(l.v().vp_mapove_listy.pocet(), 5);
    EXPECT_FALSE(l.v().vykaz_zmeneny);

    // With Yes, sheet C goes. The selection stays at index 3, which now holds D, so skratka
    // becomes "D" and row 3 gets the table colour in column 0.
    l.t.spravy.odpovedz(Odpoved::Yes);
    EXPECT_TRUE(l.s.zrus());
    EXPECT_EQ(l.t.spravy.spravy().back(), (Sprava{"Naozaj chcete vymazať zvolený mapový list zo zoznamu ?", "Správa",
                                                  Tlacidla::YesNo, Ikona::Vykricnik}));
    EXPECT_EQ(zoznam(l.v().vp_mapove_listy),
              (QStringList{"M|1-A|A|0||", "M|1-B|B|0||", "M|1-D|D|0||", "M|1-E|E|0||"}));
    EXPECT_EQ(l.s.vybrany_list, 3);
    EXPECT_EQ(l.s.skratka, "D");
    EXPECT_EQ(l.s.MSFlexGrid1.CellBackColor(3, 0), l.t.ctx().nastavenia.nast_farba_tabulka);
    EXPECT_TRUE(l.v().vykaz_zmeneny);

    // The last sheet deleted: nothing is highlighted and the abbreviation stays.
    l.s.klik_zoznamu(4);
    // After the earlier deletion row 4 is the last row. Deleting it leaves no row highlighted,
    // with every column-0 back colour at -1, while skratka keeps "E".
    EXPECT_TRUE(l.s.zrus());
    EXPECT_EQ(l.s.skratka, "E");
    for (int r = 1; r < l.s.MSFlexGrid1.Rows(); ++r) EXPECT_EQ(l.s.MSFlexGrid1.CellBackColor(r, 0), -1);
}

// On row 1, whose cell holds "A", the abbreviation " B " is trimmed before use. Pridat appends it
// after a comma ("A,B"), Prepisat replaces the cell ("B") and Vymazat empties it. The grid cell
// and field 10 of the stored line change alike.
TEST(MapSheets, AClickAssignsByTheMode) {
    const struct {
        RezimPriradenia rezim;
        const char* bunka;
    } pripady[] = {
        {RezimPriradenia::Pridat, "A,B"},
        {RezimPriradenia::Prepisat, "B"},
        {RezimPriradenia::Vymazat, ""},
    };
    for (const auto& p : pripady) {
        Listy l;
        l.s.skratka = " B ";
        l.s.rezim = p.rezim;
        // A click that assigns returns false, leaves row 1 highlighted through zvyrazneny, and
        // marks the statement changed without any message.
        EXPECT_FALSE(l.s.klik(1));
        EXPECT_EQ(l.s.FG2.TextMatrix(1, 1), p.bunka);
        EXPECT_EQ(l.v().vp_riadky_kn[1], QStringLiteral("K|10/1|Os|100|P|100|100|0||100|%1|").arg(p.bunka));
        EXPECT_EQ(l.s.zvyrazneny, 1);
        EXPECT_TRUE(l.v().vykaz_zmeneny);
        EXPECT_TRUE(l.t.spravy.texty().isEmpty());
    }
    // An empty cell takes the sheet alone.
    Listy l;
    // Row 2's cell is empty, so Pridat gives "B" with no leading comma. The highlight moves to row
    // 2 and leaves row 1 uncoloured.
    l.s.skratka = "B";
    l.s.rezim = RezimPriradenia::Pridat;
    l.s.klik(2);
    EXPECT_EQ(l.v().vp_riadky_kn[2], "K|10/2|Os|100|P|100|100|0||100|B|");
    EXPECT_EQ(l.s.FG2.CellBackColor(2, 0), l.t.ctx().nastavenia.nast_farba_tabulka);
    EXPECT_EQ(l.s.FG2.CellBackColor(1, 0), -1);
}

// Without a mode the click shows an information message and returns false. With a blank
// abbreviation it shows a critical message and returns true. In both cases the cell, the line and
// the flag stay as they were.
TEST(MapSheets, AClickWithoutModeOrSheetChangesNothing) {
    const struct {
        const char* skratka;
        RezimPriradenia rezim;
        Sprava sprava;
        bool fokus;
    } pripady[] = {
        {"B", RezimPriradenia::Ziadny,
         {"Zvoľte režim práce ''Pridať - Prepísať - Vymazať'' ", "Správa", Tlacidla::OK, Ikona::Informacia}, false},
        {"  ", RezimPriradenia::Pridat,
         {"Zadajte skratku mapového listu !", "Správa", Tlacidla::OK, Ikona::Kriticka}, true},
    };
    for (const auto& p : pripady) {
        Listy l;
        l.s.skratka = p.skratka;
        l.s.rezim = p.rezim;
        EXPECT_EQ(l.s.klik(1), p.fokus);
        EXPECT_EQ(l.t.spravy.spravy(), std::vector<Sprava>{p.sprava});
        EXPECT_EQ(l.s.FG2.TextMatrix(1, 1), "A");
        EXPECT_EQ(l.v().vp_riadky_kn[1], "K|10/1|Os|100|P|100|100|0||100|A|");
        EXPECT_FALSE(l.v().vykaz_zmeneny);
    }
    // The header row does nothing at all.
    Listy l;
    l.s.skratka = "B";
    l.s.rezim = RezimPriradenia::Prepisat;
    // Row 0 is the header: clicking it leaves the header caption in place and does not mark the
    // statement changed.
    l.s.klik(0);
    EXPECT_EQ(l.s.FG2.TextMatrix(0, 1), "Mapové listy");
    EXPECT_FALSE(l.v().vykaz_zmeneny);
}

TEST(MapSheets, ToAllAddsAndRemoveAllEmpties) {
    Listy l;
    l.s.skratka = "B";
    // The Vymazat mode is set on purpose: k_vsetkym ignores the mode and always appends.
    l.s.rezim = RezimPriradenia::Vymazat;  // "K všetkým" always adds
    // Answering No to the confirmation leaves every line unchanged and the flag false.
    l.t.spravy.odpovedz(Odpoved::No);
    l.s.k_vsetkym();
    EXPECT_EQ(l.t.spravy.spravy().back(),
              (Sprava{"Naozaj chcete pridať zadaný mapový list ku všetkým parcelám KN stavu ?", "Správa",
                      Tlacidla::YesNo, Ikona::Vykricnik}));
    EXPECT_EQ(l.v().vp_riadky_kn[1], "K|10/1|Os|100|P|100|100|0||100|A|");
    EXPECT_FALSE(l.v().vykaz_zmeneny);

    l.t.spravy.odpovedz(Odpoved::Yes);
    // With Yes, B is appended to every KN line, after whatever the line already has: "A" becomes
    // "A,B", "" becomes "B", and "A,C" becomes "A,C,B".
    l.s.k_vsetkym();
    EXPECT_EQ(zoznam(l.v().vp_riadky_kn), (QStringList{"K|10/1|Os|100|P|100|100|0||100|A,B|",
                                                       "K|10/2|Os|100|P|100|100|0||100|B|",
                                                       "K|10/3|Os|100|P|100|100|0||100|A,C,B|"}));
    EXPECT_EQ(l.s.FG2.TextMatrix(3, 1), "A,C,B");
    EXPECT_TRUE(l.v().vykaz_zmeneny);

    l.v().vykaz_zmeneny = false;
    l.t.spravy.odpovedz(Odpoved::Yes);
    // vymaz_vsetky empties only field 10 of each line; field 6 ("100") and the other fields
    // survive.
    l.s.vymaz_vsetky();
    EXPECT_EQ(l.t.spravy.spravy().back().text,
              "Naozaj chcete vymazať všetky mapové listy zo zoznamu parciel KN stavu ?");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(vp::pole(l.v().vp_riadky_kn[i], 10), "");
        EXPECT_EQ(vp::pole(l.v().vp_riadky_kn[i], 6), "100");
        EXPECT_EQ(l.s.FG2.TextMatrix(i, 1), "");
    }
    EXPECT_TRUE(l.v().vykaz_zmeneny);

    // Without a sheet to assign nothing is asked.
    l.s.skratka.clear();
    // Without an abbreviation k_vsetkym asks nothing, shows the missing-abbreviation message and
    // returns true.
    EXPECT_TRUE(l.s.k_vsetkym());
    EXPECT_EQ(l.t.spravy.spravy().back().text, "Zadajte skratku mapového listu !");
}

TEST(MapSheets, SetsAreRemadeFromTheStatementRows) {
    Listy l;
    Statement& v = l.v();
    // Parts with the questions' own texts; the legal state without rows.
    for (const char* c : {"1", "1"}) {
        // Two part rows with the same number and area both match the single stored line below, so
        // after zobraz_sadu each row holds its own copy of it.
        DielRiadok d;
        d.diel_cislo = c;
        d.diel_vymera = QStringLiteral("50");
        v.diely.pridaj(d);
    }
    v.vp_riadky_diely.pridaj(QStringLiteral("D|1||||||||50|X|"));
    l.s.zobraz_sadu(Zoznam::Diely);
    EXPECT_EQ(l.s.nazov_sady(), " Diely - Priradenie mapových listov ");
    EXPECT_EQ(zoznam(v.vp_riadky_diely), (QStringList{"D|1||||||||50|X|", "D|1||||||||50|X|"}));
    // The header row plus the two part rows gives three rows.
    EXPECT_EQ(l.s.FG2.Rows(), 3);
    l.t.spravy.odpovedz(Odpoved::No);
    l.s.skratka = "B";
    // Only the question's text is checked here; its wording follows the set on show, and the
    // answer is No, so nothing changes.
    l.s.k_vsetkym();
    EXPECT_EQ(l.t.spravy.spravy().back().text, "Naozaj chcete pridať zadaný mapový list ku všetkým dielom ?");

    // The legal-state set has no rows or lines, yet the grid shows 25 rows with nothing
    // highlighted.
    l.s.zobraz_sadu(Zoznam::Ps);
    EXPECT_EQ(l.s.nazov_sady(), " Právny stav - Priradenie mapových listov ");
    EXPECT_EQ(l.s.FG2.Rows(), 25);
    EXPECT_EQ(l.s.FG2.CellBackColor(1, 0), -1);
    l.s.rezim = RezimPriradenia::Pridat;
    // Clicking an empty row of this set writes nothing: the cell stays empty, no line is created
    // and the flag stays false.
    l.s.klik(3);
    EXPECT_EQ(l.s.FG2.TextMatrix(3, 1), "");
    EXPECT_EQ(v.vp_riadky_ps.pocet(), 0);
    EXPECT_FALSE(v.vykaz_zmeneny);
    l.t.spravy.odpovedz(Odpoved::Yes);
    // Even after Yes, clearing all sheets of an empty set does not mark the statement changed.
    l.s.vymaz_vsetky();
    EXPECT_EQ(l.t.spravy.spravy().back().text,
              "Naozaj chcete vymazať všetky mapové listy zo zoznamu parciel právneho stavu ?");
    EXPECT_FALSE(v.vykaz_zmeneny);

    // A KN row whose area changed gets a new line without sheets.
    v.kn[2].kn_vymera_nov = QStringLiteral("101");
    // Row 2's area no longer matches its line's field 9, so redisplaying gives that row a fresh
    // line with empty sheets. Row 3's line still matches and keeps "A,C" in the grid.
    l.s.zobraz_sadu(Zoznam::Kn);
    EXPECT_EQ(v.vp_riadky_kn[2], "K|10/2||||||||101||");
    EXPECT_EQ(l.s.FG2.TextMatrix(3, 1), "A,C");
}
