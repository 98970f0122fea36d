// Lines of the calculation protocol: their fields and shapes, the protocol's
// place in the statement file, and the lists kept in step with the rows.

#include "protocol/protocol_lines.h"

#include "document/statement_file.h"
#include "platform/cp1250.h"
#include "support/sample_statement.h"
#include "support/test_context.h"

#include <QFile>
#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The statement file is decoded from CP1250 and split on CRLF. EXPECT_TRUE is used because
// ASSERT_* cannot be used in a function that returns a value.
QStringList riadky_suboru(const QString& cesta) {
    QFile f(cesta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return cp1250::dekoduj(f.readAll()).split(QStringLiteral("\r\n"));
}

// Flattens a Tabulka into a QStringList, in order, for whole-list comparisons.
QStringList zoznam(const Tabulka<QString>& t) { return QStringList(t.begin(), t.end()); }

// Builds a KN row with parent parcel "1" and the given new parcel and area. Only the new parcel
// and area matter to line matching.
KnRiadok kn(const QString& nova, const QString& vymera) {
    KnRiadok r;
    r.kn_parcela_dot = QStringLiteral("1");
    r.kn_parcela_nov = nova;
    r.kn_vymera_nov = vymera;
    return r;
}

}  // namespace

TEST(ProtocolLines, FieldsAndShapesOfTheLines) {
    // A fresh line has the kind in field 0, the parcel in field 1, the area in field 9, and empty
    // fields elsewhere, 12 fields in all. Passing true adds one more empty field at the end.
    const QString cerstvy = vp::cerstvy_riadok(vp::kDruhKn, QStringLiteral("12/3"), QStringLiteral("450"));
    EXPECT_EQ(cerstvy, "K|12/3||||||||450||");
    EXPECT_EQ(cerstvy.split(u'|').size(), 12);
    EXPECT_EQ(vp::cerstvy_riadok(vp::kDruhKn, QStringLiteral("12/3"), QStringLiteral("450"), true),
              "K|12/3||||||||450|||");
    // A stored line is the kind followed by the ten values, with a trailing empty field.
    EXPECT_EQ(vp::ulozeny_riadok(vp::kDruhDiel, {"1", "Os", "50", "P", "52", "51", "-1", "", "50", "A,B"}),
              "D|1|Os|50|P|52|51|-1||50|A,B|");
    EXPECT_EQ(vp::riadok_mapoveho_listu(QStringLiteral("0-1/23"), QStringLiteral("A"), QStringLiteral("0")),
              "M|0-1/23|A|0||");

    // Fields by position; a field the line does not have is empty.
    const QString ulozeny = QStringLiteral("K|12/3|Os|450|P|452|451|-1||450|A|||||");
    const struct {
        QString riadok;
        int pole;
        QString text;
    } polia[] = {
        {ulozeny, 0, "K"},    {ulozeny, 1, "12/3"}, {ulozeny, 6, "451"},  {ulozeny, 7, "-1"},
        {ulozeny, 8, ""},     {ulozeny, 9, "450"},  {ulozeny, 10, "A"},   {cerstvy, 9, "450"},
        {cerstvy, 10, ""},    {"K|12/3", 1, "12/3"}, {"K|12/3", 9, ""},   {"K|12/3", 10, ""},
        {"", 0, ""},          {"", 1, ""},          {ulozeny, -1, ""},
    };
    // A position past the line's end, or a negative one, yields an empty field rather than an
    // error.
    for (const auto& p : polia) EXPECT_EQ(vp::pole(p.riadok, p.pole), p.text) << p.riadok.toStdString() << " " << p.pole;

    // Field 10 replaced, the rest kept; a short line is filled out first.
    EXPECT_EQ(vp::s_mapovymi_listami(ulozeny, QStringLiteral("A,B")), "K|12/3|Os|450|P|452|451|-1||450|A,B|||||");
    EXPECT_EQ(vp::s_mapovymi_listami(cerstvy, QStringLiteral("C")), "K|12/3||||||||450|C|");
    EXPECT_EQ(vp::s_mapovymi_listami(QStringLiteral("K|12/3"), QStringLiteral("C")), "K|12/3|||||||||C|");
}

TEST(ProtocolLines, TheSectionKeepsItsHeaderAndLinesThroughSavesAndOpenings) {
    TestContext t;
    Statement& v = t.ctx().vykaz;
    napln_vzorovy_vykaz(v, 1, {0, 0, 0, 0});
    // The sample's own protocol lines are removed so that the single KN row added below accounts
    // for the only line in the section.
    for (Tabulka<QString>* z : {&v.vp_riadky_kn, &v.vp_riadky_ps, &v.vp_riadky_diely, &v.vp_mapove_listy}) z->vymaz();
    v.kn.pridaj(kn(QStringLiteral("12/3"), QStringLiteral("450")));
    v.vp_cislo_gp = QStringLiteral("12/2010");
    v.vp_datum = QStringLiteral("1.2.2010");
    v.vp_mierka_kn = 3;
    v.vp_mierka_ps = 3;
    v.vp_polozka = 12;
    v.vp_rok = 2010;
    v.vp_priznak = false;
    v.vp_vypocital = QStringLiteral("Ján");
    v.vp_cislo_zpmz = QStringLiteral("45");
    // Synchronising gives the new row a fresh line, which the ASSERT pins as the starting point
    // for the save.
    vp::zosynchronizuj(v, vp::Zoznam::Kn);
    ASSERT_EQ(zoznam(v.vp_riadky_kn), QStringList{"K|12/3||||||||450||"});

    const QString cesta = t.cesta(QStringLiteral("vp.ZQ"));
    // Two rounds of saving and reopening must yield the same section: a header with 23 fields and
    // the flag written as "False", the KN line padded with extra empty fields, and then the
    // closing marker.
    for (int kolo = 1; kolo <= 2; ++kolo) {
        SCOPED_TRACE(kolo);
        ASSERT_TRUE(zapis_vykaz_do_suboru(t.ctx(), cesta));
        const QStringList r = riadky_suboru(cesta);
        const qsizetype h = r.indexOf(QStringLiteral("#VP-Start|12/2010|1.2.2010|3|3|12|2010|False|Ján|45|||||||||||||"));
        ASSERT_GE(h, 0);
        EXPECT_EQ(r[h].split(u'|').size(), 23);
        EXPECT_EQ(r[h + 1], "K|12/3||||||||450|||||");
        EXPECT_EQ(r[h + 2], "#VP-Ciel");
        ASSERT_TRUE(nacitaj_vykaz_zo_suboru(cesta, t.ctx()));
    }
    // The line read back still belongs to its row.
    const QString precitany = v.vp_riadky_kn[1];
    vp::zosynchronizuj(v, vp::Zoznam::Kn);
    EXPECT_EQ(zoznam(v.vp_riadky_kn), QStringList{precitany});
}

TEST(ProtocolLines, EachListFollowsTheRowsOfItsTable) {
    const QString k450 = QStringLiteral("K|12/3|Os|450|P|452|451|-1||450|A|");
    const QString k7 = QStringLiteral("K|7|Os|90|P|90|90|0||90||");
    const QString k8 = QStringLiteral("K|8|Os|50|P|50|50|0||50||");
    const QString k7druhy = QStringLiteral("K|7|O|91|P|89|90|0||90|B|");
    struct Pripad {
        const char* nazov;
        std::vector<std::pair<QString, QString>> riadky;  // new parcel and area of the KN rows
        QStringList stare;
        QStringList nove;
    };
    // A line is kept for a row only when its field 1 equals the new parcel and its field 9 equals
    // the area, both compared as exact text. Otherwise the row gets a fresh line. Lines of
    // vanished rows are dropped, the output follows the table's order, duplicate rows each take
    // the first matching line, and rows with no new parcel get none.
    const std::vector<Pripad> pripady = {
        {"area changed from 450 to 451: a fresh line", {{"12/3", "451"}}, {k450}, {"K|12/3||||||||451||"}},
        {"number and area as they were: the line stays", {{"12/3", "450"}}, {k450}, {k450}},
        {"lines of rows that are gone are dropped, the order is the table's",
         {{"8", "50"}, {"12/3", "450"}},
         {k7, k450, k8},
         {k8, k450}},
        {"two rows of equal number and area both get a copy of the first match",
         {{"7", "90"}, {"7", "90"}},
         {k7, k7druhy},
         {k7, k7}},
        {"rows without a new parcel number take no line", {{"", "0"}, {"8", "50"}, {"", ""}}, {k8}, {k8}},
        {"numbers compare as text, exactly", {{"12/03", "450"}, {"7", "090"}}, {k450, k7},
         {"K|12/03||||||||450||", "K|7||||||||090||"}},
        {"no rows: an empty list", {}, {k7, k8}, {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazov);
        Statement v;
        v.kn.nastav_pocet(0);
        for (const auto& [nova, vymera] : p.riadky) v.kn.pridaj(kn(nova, vymera));
        for (const QString& r : p.stare) v.vp_riadky_kn.pridaj(r);
        vp::zosynchronizuj(v, vp::Zoznam::Kn);
        EXPECT_EQ(zoznam(v.vp_riadky_kn), p.nove);
    }

    // Parts take every row, the legal state its rows with a new parcel number;
    // each list only its own.
    Statement v;
    // Every part row gets a line, including "celá". The stored "celá" line has area 50.5 like its
    // row, so it is kept in the middle position.
    for (const char* c : {"1", "celá", "1"}) v.diely.pridaj(DielRiadok{c, "5", "5/1", "50.5", 3, 2});
    PsRiadok ps;
    ps.ps_parcela_nov = QStringLiteral("20/1");
    ps.ps_vymera_nov = QStringLiteral("300");
    v.ps.pridaj(ps);
    // The blank legal row has no new parcel, so only "20/1" gets a line. Neither synchronisation
    // touches the KN list, which keeps k7.
    v.ps.pridaj(PsRiadok{});
    v.vp_riadky_diely.pridaj(QStringLiteral("D|celá|G|50|G|51|50|0||50.5|X|"));
    v.vp_riadky_kn.pridaj(k7);
    vp::zosynchronizuj(v, vp::Zoznam::Diely);
    vp::zosynchronizuj(v, vp::Zoznam::Ps);
    EXPECT_EQ(zoznam(v.vp_riadky_diely),
              (QStringList{"D|1||||||||50.5||", "D|celá|G|50|G|51|50|0||50.5|X|", "D|1||||||||50.5||"}));
    EXPECT_EQ(zoznam(v.vp_riadky_ps), QStringList{"P|20/1||||||||300||"});
    EXPECT_EQ(zoznam(v.vp_riadky_kn), QStringList{k7});
}

TEST(ProtocolLines, TheLargestStatementGetsALineForEveryRowAndOpensAgain) {
    TestContext t;
    Statement& v = t.ctx().vykaz;
    // The sample's 1000 KN lines have an empty field 9, so after synchronisation each of the 11000
    // rows holds a line of its own, the last one a fresh line.
    napln_vzorovy_vykaz(v, 4, {11000, 1500, 3000, 0});
    // The sample's protocol lines belong to no row (their field 9 is empty).
    ASSERT_EQ(v.vp_riadky_kn.pocet(), 1000);
    vp::zosynchronizuj(v, vp::Zoznam::Kn);
    vp::zosynchronizuj(v, vp::Zoznam::Diely);
    vp::zosynchronizuj(v, vp::Zoznam::Ps);
    EXPECT_EQ(v.vp_riadky_kn.pocet(), 11000);
    EXPECT_EQ(v.vp_riadky_diely.pocet(), 3000);
    EXPECT_EQ(v.vp_riadky_ps.pocet(), 1500);
    EXPECT_EQ(v.vp_riadky_kn[11000], vp::cerstvy_riadok(vp::kDruhKn, v.kn[11000].kn_parcela_nov, v.kn[11000].kn_vymera_nov));

    const QString cesta = t.cesta(QStringLiteral("velky.ZQ"));
    // Saving and reopening keeps all three counts and shows no message.
    ASSERT_TRUE(zapis_vykaz_do_suboru(t.ctx(), cesta));
    ASSERT_TRUE(nacitaj_vykaz_zo_suboru(cesta, t.ctx()));
    EXPECT_EQ(v.vp_riadky_kn.pocet(), 11000);
    EXPECT_EQ(v.vp_riadky_diely.pocet(), 3000);
    EXPECT_EQ(v.vp_riadky_ps.pocet(), 1500);
    EXPECT_TRUE(t.spravy.spravy().empty());
}
