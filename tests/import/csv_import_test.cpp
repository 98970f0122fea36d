/*
 * Tests the CSV import. It covers the profiles file (default creation, repair of damaged files,
 * line layout), reading a CSV file into lines, and taking lines over into the former-state KN and
 * legal-state tables or into the parts table. The Csv fixture owns a TestContext and a fake main
 * window. It starts each statement as type 3 with no KN rows, and passes positions "1" to "4" and
 * ";" as the separator unless a test gives its own. Each test then checks the statement tables,
 * the message log of the context and the buttons the window recorded.
 */
#include "document/statement_file.h"
#include "import/csv_import.h"

#include "platform/files.h"
#include "shell/main_window.h"
#include "support/test_context.h"

#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>
#include <map>

namespace {

// Fake main window that only records enable calls. je_povolene answers false for any button number
// no call has touched, and text updates are dropped.
class Okno : public HlavneOkno {
public:
    // Last enabled state per button number. An empty map means the import never touched a button,
    // which the refusal and short-line tests rely on.
    std::map<int, bool> povolene;
    void povol_tlacidlo(int cislo, bool povol) override { povolene[cislo] = povol; }
    bool je_povolene(int cislo) const override {
        auto it = povolene.find(cislo);
        return it != povolene.end() && it->second;
    }
    void nastav_text1(const QString&) override {}
};

struct Csv {
    // Row counts asserted later then count only the rows a test adds or presets itself.
    Csv() {
        v().vykaz_typ = 3;
        v().kn.nastav_pocet(0);
    }
    Statement& v() { return t.ctx().vykaz; }
    // Positions are in the order parcel number, area, land type, LV number, as the field mapping
    // in LineGivesOneKnRowAndThreeLegalRows shows.
    bool stav(const QStringList& riadky, PozicieDoterajsiehoStavu p = {"1", "2", "3", "4"}, QString sep = ";") {
        return prevezmi_doterajsi_stav(t.ctx(), &okno, riadky, sep, p);
    }
    // Parts take-over through the same context and window, with the same defaults.
    bool diely(const QStringList& riadky, PozicieDielov p = {"1", "2", "3", "4"}, QString sep = ";") {
        return prevezmi_diely(t.ctx(), &okno, riadky, sep, p);
    }
    // The profiles file sits in the test's own folder, so each fixture starts without one.
    QString profily() const { return t.priecinok->cesta() + u'/' + kSuborProfilovCsv; }
    TestContext t;
    Okno okno;
};

// Land-type names the take-over gives for codes 2 and 7 respectively.
const QString kOrna = QStringLiteral("orná pôda");
const QString kTtp = QStringLiteral("trv.tráv.porast");

}  // namespace

// The created file is the selected-profile line "1" followed by nine profiles.
TEST(CsvProfiles, MissingFileIsCreatedWithDefaultLines) {
    Csv o;
    const QStringList p = nacitaj_profily_csv(o.t.ctx());
    QStringList ocakavane{QStringLiteral("1")};
    // A default profile is its number and 30 separators, for example "3" followed by 30 '|', which
    // makes 31 fields.
    for (int n = 1; n <= 9; ++n) ocakavane << QString::number(n) + QString(30, u'|');
    EXPECT_EQ(subory::citaj_riadky(o.profily()), ocakavane);
    EXPECT_EQ(p, ocakavane);
    EXPECT_EQ(vybrany_profil_csv(p), 1);
    // The default profiles have 31 fields: shown, every box empty.
    const auto texty = texty_profilu_csv(p[1]);
    // texty_profilu_csv returns an optional; it is checked before the loop dereferences it.
    ASSERT_TRUE(texty);
    for (const QString& s : *texty) EXPECT_TRUE(s.isEmpty());
}

TEST(CsvProfiles, DamagedFileReadsAsTenLinesWithAValidProfileNumber) {
    const struct {
        QStringList subor;
        int profil;
        int predvolenych;  // default lines added at the end
    } pripady[] = {
        {{"3", "1|a", "2|b", "3|c", "4|d", "5|e", "6|f", "7|g", "8|h", "9|i"}, 3, 0},
        {{"0", "1|a"}, 1, 8},
        {{"12"}, 1, 9},
        {{"x"}, 1, 9},
        {{"2.5", "1|a", "2|b", "3|c", "4|d", "5|e", "6|f", "7|g", "8|h", "9|i", "navyse"}, 1, 0},
        {{}, 1, 9},
    };
    // A fresh fixture per case, so each case writes into its own empty folder.
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.subor.join(u',').toStdString());
        Csv o;
        subory::zapis_riadky(o.profily(), c.subor);
        const QStringList p = nacitaj_profily_csv(o.t.ctx());
        ASSERT_EQ(p.size(), 10);
        EXPECT_EQ(p[0], QString::number(c.profil));
        for (int n = 10 - c.predvolenych; n <= 9; ++n) EXPECT_EQ(p[n], QString::number(n) + QString(30, u'|'));
    }
}

TEST(CsvProfiles, LineRoundTripAndShortLines) {
    const TextyProfiluCsv t = {"Kataster", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    const QString r = riadok_profilu_csv(4, t);
    EXPECT_EQ(r, QStringLiteral("4|Kataster|1|2|3|4||5|6|7|8||9|10|11|12|||||||||||||||"));
    EXPECT_EQ(r.split(u'|').size(), 31);
    EXPECT_EQ(texty_profilu_csv(r), t);
    // A line with 22 fields is refused, and one with 23 is accepted.
    EXPECT_FALSE(texty_profilu_csv(QStringLiteral("1") + QString(21, u'|')));
    EXPECT_TRUE(texty_profilu_csv(QStringLiteral("1") + QString(22, u'|')));
}

TEST(CsvFile, EmptyOrMissingFileFails) {
    TestContext t;
    const QString cesta = t.cesta(QStringLiteral("a.csv"));
    subory::zapis_riadky(cesta, {});
    // An existing empty file fails with error 9, and a file that does not exist fails with error
    // 53.
    const struct {
        QString cesta;
        int chyba;
    } pripady[] = {{cesta, 9}, {t.cesta(QStringLiteral("nie.csv")), 53}};
    for (const auto& p : pripady) {
        try {
            citaj_csv(p.cesta);
            // Reached only when citaj_csv returns instead of throwing.
            ADD_FAILURE() << "no failure";
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.cislo(), p.chyba);
        }
    }
    // An empty line inside the file is kept as its own item.
    subory::zapis_riadky(cesta, {"a;b", "", "c"});
    EXPECT_EQ(citaj_csv(cesta), (QStringList{"a;b", "", "c"}));
}

// A CSV file and the profiles file end a line at CR LF, at LF or at a CR
// alone, mixed too: each reads as the same lines, no CR stays in a text, and
// the CSV file takes over the same rows.
TEST(CsvFile, LinesEndAtCrLfAtLfOrAtALoneCr) {
    const QStringList csv = {QStringLiteral("152/3;1250;2;431"), QStringLiteral("153;88;7;76"),
                             QStringLiteral("154;9;2;7")};
    const QStringList profily = {QStringLiteral("2"), QStringLiteral("1|a"), QStringLiteral("2|b")};
    // Endings are used in turn. With the mixed case {"\r", "\r\n", ""}, the third line gets no
    // ending, so that file also ends without a line break.
    auto bajty = [](const QStringList& riadky, const QList<QByteArray>& konce) {
        QByteArray b;
        for (qsizetype i = 0; i < riadky.size(); ++i) b += riadky[i].toLatin1() + konce[i % konce.size()];
        return b;
    };
    const struct {
        const char* nazov;
        QList<QByteArray> konce;
    } pripady[] = {{"CR LF", {"\r\n"}}, {"LF", {"\n"}}, {"CR", {"\r"}}, {"mixed", {"\r", "\r\n", ""}}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazov);
        Csv o;
        const QString cesta = o.t.cesta(QStringLiteral("a.csv"));
        // Both files are written with the same endings in each case.
        for (const auto& [subor, riadky] : {std::pair{cesta, csv}, std::pair{o.profily(), profily}}) {
            QFile f(subor);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bajty(riadky, p.konce));
        }
        ASSERT_EQ(citaj_csv(cesta), csv);
        // Only the first three lines are compared, because reading pads the profile list with
        // defaults.
        EXPECT_EQ(nacitaj_profily_csv(o.t.ctx()).mid(0, 3), profily);
        ASSERT_TRUE(o.stav(citaj_csv(cesta)));
        ASSERT_EQ(o.v().kn.pocet(), 3);
        EXPECT_EQ(o.v().kn[1].kn_lv, QStringLiteral("431"));
        EXPECT_EQ(o.v().kn[2].kn_lv, QStringLiteral("76"));
        EXPECT_EQ(o.v().kn[3].kn_parcela_dot, QStringLiteral("154"));
        // Three lines give nine legal rows, three per line.
        EXPECT_EQ(o.v().ps.pocet(), 9);
    }
}

// One line: a KN row and three legal rows, the first of kind 2; the closing
// counts are the tables' sizes and the main window's buttons are enabled.
TEST(CsvFormerState, LineGivesOneKnRowAndThreeLegalRows) {
    Csv o;
    // Two KN rows and one legal row are preset, so the new rows are appended. KN rows go 2 to 4,
    // legal rows 1 to 7 (1 + 2 × 3).
    o.v().kn.nastav_pocet(2);
    o.v().ps.nastav_pocet(1);
    o.v().ps[2].ps_typ = 3;  // what the column held before
    o.v().ps[2].ps_povodne_ku = QStringLiteral("staré");
    // The second line keeps the blanks around its area and has an empty LV field.
    EXPECT_TRUE(o.stav({"152/3;1250;2;431", "153; 88 ;7;"}));
    // The new rows fill KN slots 3 and 4 and legal slots 2 to 7.
    ASSERT_EQ(o.v().kn.pocet(), 4);
    ASSERT_EQ(o.v().ps.pocet(), 7);
    const KnRiadok& k = o.v().kn[3];
    EXPECT_EQ(k.kn_parcela_dot, QStringLiteral("152/3"));
    EXPECT_EQ(k.kn_vymera_dot, QStringLiteral("1250"));
    EXPECT_EQ(k.kn_druh_dot, kOrna);
    EXPECT_EQ(k.kn_lv, QStringLiteral("431"));
    EXPECT_EQ(o.v().kn[4].kn_vymera_dot, QStringLiteral(" 88 "));
    EXPECT_EQ(o.v().kn[4].kn_druh_dot, kTtp);
    // The first legal row of a line has kind 2, the other two kind 0. The values preset in slot 2
    // are gone from the row taken over there.
    const int16_t typy[] = {2, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const PsRiadok& p = o.v().ps[2 + i];
        EXPECT_EQ(p.ps_parcela_dot, QStringLiteral("152/3"));
        EXPECT_EQ(p.ps_vymera_dot, QStringLiteral("1250"));
        EXPECT_EQ(p.ps_druh_dot, kOrna);
        EXPECT_EQ(p.ps_vlozka_lv, QStringLiteral("431"));
        EXPECT_EQ(p.ps_typ, typy[i]) << i;
        EXPECT_TRUE(p.ps_povodne_ku.isEmpty());
    }
    // The counts are the table sizes after the take-over, 4 and 7, not the 2 and 6 rows added.
    EXPECT_EQ(o.t.spravy.texty(), (QStringList{"Prevzatých 4  parciel registra C KN.",
                                               "Prevzatých 7  parciel do právneho stavu."}));
    EXPECT_TRUE(o.v().vykaz_zmeneny);
    // These buttons are enabled after a successful take-over.
    for (int c : {6, 3, 4, 7, 9, 13}) EXPECT_TRUE(o.okno.je_povolene(c)) << c;
}

TEST(CsvFormerState, TextsThatWouldBreakTheStatementFileAreKeptAsItKeepsThem) {
    // "|" would split the record it goes into; a first field that reads as a
    // section marker would end its section early.
    Csv o;
    o.v().vykaz_typ = 4;
    EXPECT_TRUE(o.stav({"12|3;100;2;#Poznamky", "13;50;2;7|8"}));
    EXPECT_TRUE(o.diely({"#Diely;12|3;13;4"}));
    const Statement& v = o.v();
    ASSERT_EQ(v.kn.pocet(), 2);
    // Each "|" becomes "¦", and a field starting with "#" gets one leading blank.
    EXPECT_EQ(v.kn[1].kn_parcela_dot, QStringLiteral("12¦3"));
    EXPECT_EQ(v.kn[1].kn_lv, QStringLiteral(" #Poznamky"));
    EXPECT_EQ(v.ps[1].ps_vlozka_lv, QStringLiteral(" #Poznamky"));
    EXPECT_EQ(v.kn[2].kn_lv, QStringLiteral("7¦8"));
    ASSERT_EQ(v.diely.pocet(), 1);
    EXPECT_EQ(v.diely[1].diel_cislo, QStringLiteral(" #Diely"));
    EXPECT_EQ(v.diely[1].diel_od_parcely, QStringLiteral("12¦3"));

    // The statement saves and opens again with the same rows.
    const QString cesta = o.t.cesta(QStringLiteral("csv.ZQ"));
    // Saving and reopening in a fresh context compares the rows as stored: 2 KN rows, 6 legal rows
    // and 1 part.
    ASSERT_TRUE(zapis_vykaz_do_suboru(o.t.ctx(), cesta));
    TestContext druhy;
    ASSERT_TRUE(nacitaj_vykaz_zo_suboru(cesta, druhy.ctx()));
    const Statement& w = druhy.ctx().vykaz;
    ASSERT_EQ(w.kn.pocet(), 2);
    ASSERT_EQ(w.ps.pocet(), 6);
    ASSERT_EQ(w.diely.pocet(), 1);
    for (int i = 1; i <= 2; ++i) EXPECT_TRUE(w.kn[i] == v.kn[i]) << i;
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(w.ps[i] == v.ps[i]) << i;
    EXPECT_TRUE(w.diely[1] == v.diely[1]);
}

// An unknown code is told for each of the four rows; the rows get the name
// found last (empty before the first).
TEST(CsvFormerState, UnknownLandTypeToldForEachRow) {
    Csv o;
    o.stav({"1;10;12;5", "2;10;7;5", "3;10;1;5"});
    const QString n1 = QStringLiteral("Neznámy druh pozemku u p.č.  1 . ( 12 )");
    const QString n3 = QStringLiteral("Neznámy druh pozemku u p.č.  3 . ( 1 )");
    const auto& s = o.t.spravy.spravy();
    // Four messages for each unknown code (rows 1 and 3), one per table title, plus the two
    // closing counts. Row 1 finds no earlier name and stays empty, and row 3 takes kTtp from code
    // 7 in row 2.
    ASSERT_EQ(s.size(), 10u);
    const QString titulky[] = {"KN stav", "Právny stav reg. E KN.", "Právny stav  LV pred... ",
                               "Právny stav  LV pred... "};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s[static_cast<size_t>(i)], (Sprava{n1, titulky[i], Tlacidla::OK, Ikona::Kriticka}));
        EXPECT_EQ(s[static_cast<size_t>(i + 4)].text, n3);
    }
    EXPECT_TRUE(o.v().kn[1].kn_druh_dot.isEmpty());
    EXPECT_TRUE(o.v().ps[3].ps_druh_dot.isEmpty());
    EXPECT_EQ(o.v().kn[3].kn_druh_dot, kTtp);
    EXPECT_EQ(o.v().ps[9].ps_druh_dot, kTtp);
}

// Position 0 means "not used": the item stays empty and is never read, so a
// line may end before it. An empty parcel gives a KN row alone.
TEST(CsvFormerState, UnusedPositionsAndEmptyParcel) {
    Csv o;
    EXPECT_TRUE(o.stav({"7", ";x;y;z", "8"}, {"1", "0", "0", "0"}));
    ASSERT_EQ(o.v().kn.pocet(), 3);
    EXPECT_EQ(o.v().ps.pocet(), 6);
    EXPECT_TRUE(o.v().kn[2].kn_parcela_dot.isEmpty());
    EXPECT_TRUE(o.v().kn[2].kn_vymera_dot.isEmpty());
    for (int i = 1; i <= 6; ++i) {
        EXPECT_TRUE(o.v().ps[i].ps_vymera_dot.isEmpty());
        EXPECT_TRUE(o.v().ps[i].ps_druh_dot.isEmpty());
        EXPECT_TRUE(o.v().ps[i].ps_vlozka_lv.isEmpty());
    }
    EXPECT_EQ(o.v().ps[4].ps_parcela_dot, QStringLiteral("8"));
    // Only the land-type messages would have been extra: none here.
    EXPECT_EQ(o.t.spravy.spravy().size(), 2u);
}

TEST(CsvFormerState, RefusalsChangeNothing) {
    // The parcel position refuses 0, empty and negative values. The other positions are shown
    // refusing negatives, and a separator that is empty or only blanks is refused as well.
    const struct {
        QStringList riadky;
        PozicieDoterajsiehoStavu p;
        QString sep;
        const char* sprava;
    } pripady[] = {
        {{}, {"1", "2", "3", "4"}, ";", "Načítajte prosím súbor CSV !"},
        {{"1"}, {"0", "2", "3", "4"}, ";", "Zadajte pozíciu parcelného čísla v súbore CSV !"},
        {{"1"}, {"", "2", "3", "4"}, ";", "Zadajte pozíciu parcelného čísla v súbore CSV !"},
        {{"1"}, {"-1", "2", "3", "4"}, ";", "Zadajte pozíciu parcelného čísla v súbore CSV !"},
        {{"1"}, {"1", "-2", "3", "4"}, ";", "Zadajte pozíciu výmery v súbore CSV !"},
        {{"1"}, {"1", "2", "-3", "4"}, ";", "Zadajte pozíciu druhu pozemku v súbore CSV !"},
        {{"1"}, {"1", "2", "3", "-4"}, ";", "Zadajte pozíciu čísla LV v súbore CSV !"},
        {{"1"}, {"1", "2", "3", "4"}, "", "Zadajte oddeľovač pozícii v súbore CSV !!!"},
        {{"1"}, {"1", "2", "3", "4"}, "  ", "Zadajte oddeľovač pozícii v súbore CSV !!!"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.sprava);
        Csv o;
        EXPECT_FALSE(o.stav(c.riadky, c.p, c.sep));
        ASSERT_EQ(o.t.spravy.spravy().size(), 1u);
        EXPECT_EQ(o.t.spravy.spravy()[0],
                  (Sprava{QString::fromUtf8(c.sprava), kTitulokSprava, Tlacidla::OK, Ikona::Kriticka}));
        // On refusal the tables, the changed flag and the buttons stay as the fixture left them.
        EXPECT_EQ(o.v().kn.pocet(), 0);
        EXPECT_FALSE(o.v().vykaz_zmeneny);
        EXPECT_TRUE(o.okno.povolene.empty());
    }
}

// A line shorter than the largest position stops the take-over there: the
// rows before stay, no closing counts, no buttons. A line of exactly that
// many fields is taken; the separator is trimmed.
TEST(CsvFormerState, ShortLineStops) {
    Csv o;
    // The largest position is 4, and "2;10;2" has three fields, so the take-over ends there. Only
    // the first line is in: 1 KN row and 3 legal rows. The call still returns true and marks the
    // statement changed.
    EXPECT_TRUE(o.stav({"1;10;2;5", "2;10;2", "3;1;2;5"}, {"1", "2", "3", "4"}, QStringLiteral(" ; ")));
    EXPECT_EQ(o.t.spravy.texty(), QStringList{"Počet položiek v riadku je menší ako zadané pozície parcely"});
    EXPECT_EQ(o.v().kn.pocet(), 1);
    EXPECT_EQ(o.v().ps.pocet(), 3);
    EXPECT_TRUE(o.v().vykaz_zmeneny);
    EXPECT_TRUE(o.okno.povolene.empty());
}

// Full tables stop before the row; the rows taken stay and the counts show.
TEST(CsvFormerState, FullTablesStopBeforeTheRow) {
    // KN allows 11000 rows, so from 10999 one line fits and the second stops (its three legal rows
    // are in). The legal table allows 1500 rows, so from 1494 two lines add 6 and the third stops,
    // leaving 2 KN rows. A line is never half taken. Three messages each time: the limit, then
    // both counts.
    const struct {
        int kn, ps;
        const char* sprava;
        int kn_po, ps_po;
    } pripady[] = {
        {10999, 0, "Ľutujem ale program umožňuje použiť maximálne 11000 parciel KN stavu", 11000, 3},
        {0, 1494, "Ľutujem ale maximálny počet parciel právneho stavu je 1500  !!!", 2, 1500},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.sprava);
        Csv o;
        o.v().kn.nastav_pocet(c.kn);
        o.v().ps.nastav_pocet(c.ps);
        o.stav({"1;2;2;4", "2;2;2;4", "3;2;2;4"});
        EXPECT_EQ(o.v().kn.pocet(), c.kn_po);
        EXPECT_EQ(o.v().ps.pocet(), c.ps_po);
        ASSERT_EQ(o.t.spravy.texty().size(), 3);
        EXPECT_EQ(o.t.spravy.texty()[0], QString::fromUtf8(c.sprava));
        EXPECT_EQ(o.t.spravy.texty()[1], QStringLiteral("Prevzatých %1  parciel registra C KN.").arg(c.kn_po));
    }
}

TEST(CsvParts, TakeOverReplacesTheTableAndRoundsAreasInTheSystemFormat) {
    // The default locale is restored at the end of the test, so later tests read numbers as
    // before.
    const QLocale predtym;
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    Csv o;
    // The first take-over leaves one part. Five parts after the second take-over show that it
    // replaces the table instead of appending to it.
    o.diely({"9;1;2;5"});
    o.t.spravy.vymaz();
    o.v().vykaz_zmeneny = false;
    // Slovak format uses a decimal comma. "12,5" rounds to 13, "12,4" to 12, "-0,2" to 0, and
    // "abc" or an empty area to an empty text. The line with an empty part number and the
    // two-field line "3;100" give no part, and later lines still come in.
    EXPECT_TRUE(o.diely({"1;100;100/1;12,5", "2;100;100/2;12,4", ";100;x;1", "3;100", "4;101;101/1;abc",
                         "5;101;101/2;-0,2", "6;101;101/3;"}));
    QLocale::setDefault(predtym);
    ASSERT_EQ(o.v().diely.pocet(), 5);
    // The expected areas of parts 1, 2, 4, 5 and 6, which fill rows 1 to 5.
    const char* const vymery[] = {"13", "12", "", "0", ""};
    for (int i = 1; i <= 5; ++i) {
        const DielRiadok& d = o.v().diely[i];
        EXPECT_EQ(d.diel_vymera, QString::fromUtf8(vymery[i - 1])) << i;
        EXPECT_EQ(d.diel_stav, 1);
        EXPECT_EQ(d.diel_typ_ps, 0);
    }
    EXPECT_EQ(o.v().diely[1].diel_cislo, QStringLiteral("1"));
    EXPECT_EQ(o.v().diely[2].diel_k_parcele, QStringLiteral("100/2"));
    EXPECT_EQ(o.v().diely[3].diel_cislo, QStringLiteral("4"));
    EXPECT_EQ(o.t.spravy.texty(), QStringList{"Prevzatých 5  dielov."});
    EXPECT_TRUE(o.v().vykaz_zmeneny);
    for (int c : {6, 3, 4, 7, 9, 13}) EXPECT_TRUE(o.okno.je_povolene(c)) << c;
}

TEST(CsvParts, RefusalsAndFullTable) {
    {
        Csv o;
        // Both refusals leave the two preset parts in place.
        o.v().diely.nastav_pocet(2);
        EXPECT_FALSE(o.diely({}));
        EXPECT_FALSE(o.diely({"1;2;3;4"}, {"1", "2", "3", "4"}, ""));
        EXPECT_EQ(o.t.spravy.texty(),
                  (QStringList{"Načítajte prosím súbor CSV !", "Zadajte oddeľovač pozícii v súbore CSV !!!"}));
        EXPECT_EQ(o.v().diely.pocet(), 2);
    }
    Csv o;
    QStringList riadky;
    // 3002 lines: the table stops at 3000, with a limit message before the count.
    for (int i = 1; i <= 3002; ++i) riadky << QStringLiteral("%1;1;2;3").arg(i);
    o.diely(riadky);
    EXPECT_EQ(o.v().diely.pocet(), 3000);
    EXPECT_EQ(o.t.spravy.texty(),
              (QStringList{"Program umožňuje použiť maximálne 3000 dielov.", "Prevzatých 3000  dielov."}));
}
