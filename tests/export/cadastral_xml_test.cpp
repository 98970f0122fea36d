/*
 * Tests vytvor_xml, bajty_xml, uloz_xml and predvoleny_nazov_xml on statements filled row by row
 * in a TestContext. The fixture writes KDP.zqv, sets the window fields in PoliaXml and answers the
 * building questions from a queue. vytvor_xml builds an XmlDokument in memory, with its lines,
 * notes moved to the attachment, the window boxes and any messages. bajty_xml renders it as code
 * page 1250 bytes for a given attachment name. uloz_xml then asks for a file through the dialog
 * stub, and only a built document is written.
 */
#include "export/cadastral_xml.h"

#include "document/statement.h"
#include "platform/cp1250.h"
#include "platform/files.h"
#include "support/golden.h"
#include "support/sample_statement.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

// Readable texts in the failure messages.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Returns an empty array when the file cannot be opened, so comparing a missing file fails instead
// of throwing.
QByteArray obsah(const QString& cesta) {
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// The area is "500" only when a former parcel is given and "300" only for a new one, so a row
// without a parcel on one side has an empty area there.
KnRiadok kn(const QString& lv, const QString& dot, const QString& druh_dot, const QString& diel, const QString& nov,
            const QString& druh_nov, const QString& vyuzitie) {
    KnRiadok r;
    r.kn_lv = lv;
    r.kn_parcela_dot = dot;
    r.kn_vymera_dot = dot.isEmpty() ? QString() : QStringLiteral("500");
    r.kn_druh_dot = druh_dot;
    r.kn_diel = diel;
    r.kn_parcela_nov = nov;
    r.kn_vymera_nov = nov.isEmpty() ? QString() : QStringLiteral("300");
    r.kn_druh_nov = druh_nov;
    r.kn_vyuzitie_nov = vyuzitie;
    return r;
}

// The former area "0300" comes out as vym="300" in the expected lines, which shows that rule N
// drops leading zeros; the new area is "150".
PsRiadok ps(int16_t typ, const QString& vlozka, const QString& dot, const QString& druh_dot, const QString& ku,
            const QString& lv_pk, const QString& nov, const QString& druh_nov, const QString& diel = QString()) {
    PsRiadok r;
    r.ps_typ = typ;
    r.ps_vlozka_lv = vlozka;
    r.ps_parcela_dot = dot;
    r.ps_vymera_dot = dot.isEmpty() ? QString() : QStringLiteral("0300");
    r.ps_druh_dot = druh_dot;
    r.ps_povodne_ku = ku;
    r.ps_lv_pk = lv_pk;
    r.ps_parcela_nov = nov;
    r.ps_vymera_nov = nov.isEmpty() ? QString() : QStringLiteral("150");
    r.ps_druh_nov = druh_nov;
    r.ps_diel = diel;
    return r;
}

// A statement in a test context, the window's fields, KDP.zqv and the
// found-building answers by script.
class CadastralXml : public ::testing::Test {
protected:
    // Each test starts from an empty statement with zero KN rows and a KDP.zqv that knows two land
    // types. With Text36 "NR" and Text29 "5" the default name is NR0005, so the references name
    // NR0005.txt.
    CadastralXml() {
        v.vymaz_vykaz();
        v.kn.nastav_pocet(0);
        QDir().mkpath(t.priecinok->cesta());
        kdp({QStringLiteral("lúka|7"), QStringLiteral("orná pôda|2")});
        polia.Text36 = QStringLiteral("NR");
        polia.Text29 = QStringLiteral("5");
    }

    // Each line is "land type|code". A legal row whose land type is lúka gets drp="7" from the
    // default file.
    void kdp(const QStringList& riadky) { subory::zapis_riadky(t.priecinok->subor(QStringLiteral("KDP.zqv")), riadky); }
    void poznamky(const QStringList& p) {
        v.pozn_zoznam.vymaz();
        for (const QString& s : p) v.pozn_zoznam.pridaj(s);
        // The last note index bounds the search for new parcel notes; a test lowers it afterwards.
        v.pozn_posledna = v.pozn_zoznam.pocet();
    }
    XmlDokument vytvor() {
        // Each question is recorded. With no answer queued, the reply is "0", "0", the asked
        // building code and an empty description, which is why the expected buildings read
        // ds_cpa="0" pec="0".
        return vytvor_xml(v, polia, *t.priecinok, t.spravy, [this](const OtazkaStavby& o) {
            otazky.push_back(o);
            if (odpovede.empty()) return OdpovedStavby{QStringLiteral("0"), QStringLiteral("0"), o.stavba_kod_stavby, {}};
            OdpovedStavby a = odpovede.front();
            odpovede.pop_front();
            return a;
        });
    }
    // The value of attribute `meno` on the first line that begins (after its
    // indentation) with `prvok`.
    static QString atribut(const XmlDokument& d, const QString& prvok, const char* meno) {
        for (const QString& r : d.xml_riadky()) {
            // Only the first matching line is examined; later lines with the same element are
            // never read.
            if (!r.trimmed().startsWith(prvok)) continue;
            const QString kluc = QStringLiteral(" %1=\"").arg(QLatin1String(meno));
            const qsizetype z = r.indexOf(kluc);
            // The two markers "(none)" and "(no line)" let a failure tell a missing attribute from
            // a missing element.
            if (z < 0) return QStringLiteral("(none)");
            // Values are written with &quot; for quotes, so the next raw quote ends the value.
            const qsizetype k = r.indexOf(u'"', z + kluc.size());
            return r.mid(z + kluc.size(), k - z - kluc.size());
        }
        return QStringLiteral("(no line)");
    }

    // Declared before v, because v binds to the statement inside t during construction.
    TestContext t;
    Statement& v = t.ctx().vykaz;
    PoliaXml polia;
    std::vector<OtazkaStavby> otazky;
    // Answers are consumed front to back, in the order the questions are asked.
    std::deque<OdpovedStavby> odpovede;
};

// True when `hladane` stand one after another somewhere in `riadky`.
bool za_sebou(const QStringList& riadky, const QStringList& hladane) {
    // The window slides over every start position; an empty hladane matches at position 0.
    for (qsizetype i = 0; i + hladane.size() <= riadky.size(); ++i)
        if (riadky.mid(i, hladane.size()) == hladane) return true;
    return false;
}

// A small statement with every kind of element: KN rows (a continuation
// row, a building, a use field with "+" and no building), legal rows of kinds
// 1, 2, 3 and 41, parts, a cancelled building, notes of every kind (one too
// long for its attribute) and values that need entity references.
TEST_F(CadastralXml, SmallStatementGivesTheExpectedBytes) {
    // Reset first, so only the fields set here reach the file and the golden bytes.
    polia = PoliaXml{};
    polia.Text1 = QStringLiteral("Geodet & syn, s.r.o.");
    polia.Text3 = QStringLiteral(" 12345678 ");
    polia.Text4 = QStringLiteral("02/123 456");
    polia.Text5 = QStringLiteral("Hlavná");
    polia.Text6 = QStringLiteral("12");
    polia.Text7 = QStringLiteral("Bratislava");
    polia.Text8 = QStringLiteral("81101");
    polia.Text9 = QStringLiteral("01.12.2026");
    polia.Text10 = QStringLiteral("Ing. Ján Novák");
    polia.Text11 = QStringLiteral("05.12.2026");
    polia.Text13 = QStringLiteral("Peter");
    polia.Text14 = QStringLiteral("Kováč");
    polia.Text15 = QStringLiteral("Ing.");
    polia.Text17 = QStringLiteral("123/2020");
    polia.Text19 = QStringLiteral("804100");
    polia.Text20 = QStringLiteral("102");
    polia.Text21 = QStringLiteral("Ružinov");
    polia.Text22 = QStringLiteral("Bratislava II");
    polia.Text23 = QStringLiteral("Bratislava 7-3/12");
    polia.Text24 = QStringLiteral("45/2026");
    polia.Text25 = QStringLiteral("Rozdelenie pozemku");
    polia.Text27 = QStringLiteral("  Stav podľa registra C KN.  ");
    polia.Text29 = QStringLiteral("5");
    polia.Text30 = QStringLiteral("geodet@example.org");
    polia.Text36 = QStringLiteral("NR");
    kdp({QStringLiteral("lúka|7"), QStringLiteral("pasienok|7"), QStringLiteral("orná pôda|2")});

    // The use "13100+10" asks the one building question, with use code 13100 and building code 10.
    // Row 218 with "+30" asks none.
    v.kn.pridaj(kn("123", "57", "orná pôda", "", "57/1", "zastav. plocha", "13100+10"));
    v.kn.pridaj(kn("", "57", "orná pôda", "2", "57/2", "záhrada", "5"));
    v.kn.pridaj(kn("124", "60/3", "trv.tráv.porast", "", "", "", ""));
    v.kn.pridaj(kn("", "", "", "", "61", "ostatná plocha", "11+30"));
    v.ps.pridaj(ps(1, "45", "120", "lúka", "Ružinov+05", "12;15", "", ""));
    v.ps.pridaj(ps(2, " 77 ", "130", "pasienok", "Vrakuňa+06", "", "130/1", "lúka"));
    v.ps.pridaj(ps(3, "88", "57", "orná pôda", "", "", "57/1", "orná pôda"));
    // The new land type "role" is absent from KDP.zqv, so it ends up in Label40.
    v.ps.pridaj(ps(41, "9", "140", "orná pôda", "X+07", "007", "140", "role", "2"));
    v.diely.pridaj(DielRiadok{"1", "57", "57/1", "120", 3, 2});
    v.diely.pridaj(DielRiadok{"2", " 130 ", "57/2", "35.5", 2, 1});
    v.diely.pridaj(DielRiadok{"3", "140", "57/2", "12", 41, 1});
    v.stavba_rusene.pridaj(QStringLiteral("60/3|145|10|garáž|||||"));
    // Notes are "text|kind|parcel". The 500-character note plus its blank makes 501 and moves to
    // the attachment, while "bez oddeľovača" has no kind at all.
    poznamky({QStringLiteral("Hranica podľa súdneho rozhodnutia|1|57"),
              QStringLiteral("Nová stavba \"Dom\" <A>|2|57/1"), QStringLiteral("Celý výkaz|5|"),
              QStringLiteral("bez oddeľovača"), QStringLiteral("Pôvodná parcela PK|3|120"),
              QString(500, u'x') + QStringLiteral("|4|130/1"), QStringLiteral("  |1|57")});
    odpovede.push_back({QStringLiteral("57"), QStringLiteral("145"), QStringLiteral("10"), QStringLiteral("rodinný dom")});

    const XmlDokument d = vytvor();
    ASSERT_TRUE(d.vytvoreny);
    // The golden file is compared with the bytes rendered for the document's own attachment name.
    EXPECT_TRUE(zhoda_bajtov_s_predlohou(bajty_xml(d, d.subor_prilohy()), QStringLiteral("cadastral_xml.xml")));
    EXPECT_EQ(d.xml_priloha(), QStringList{QString(500, u'x') + u' '});
    EXPECT_EQ(d.Label40, QStringLiteral("role"));
    EXPECT_EQ(t.spravy.texty(), QStringList{});
    ASSERT_EQ(otazky.size(), 1u);
    EXPECT_EQ(otazky[0].stavba_parcela_ns, QStringLiteral("57/1"));
    EXPECT_EQ(otazky[0].stavba_kod_vyuzitia, QStringLiteral("13100"));
    EXPECT_EQ(otazky[0].stavba_kod_stavby, QStringLiteral("10"));

    // The window's four boxes: lines 3 to 8, and the three blocks, each line with CR LF.
    const QStringList r = d.xml_riadky();
    // Copies from the line equal to od through the line equal to po, inclusive, each line with CR
    // LF.
    const auto blok = [&r](const QString& od, const QString& po) {
        QString s;
        for (qsizetype i = r.indexOf(od); i <= r.indexOf(po); ++i) s += r[i] + QStringLiteral("\r\n");
        return s;
    };
    // Text28 holds the six lines with indices 2 to 7, each ended by CR LF, the last one too.
    EXPECT_EQ(d.Text28, r.mid(2, 6).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    EXPECT_EQ(d.Text32, blok(QStringLiteral("    <DS>"), QStringLiteral("    </DS>")));
    EXPECT_EQ(d.Text34, blok(QStringLiteral("    <ZMENY>"), QStringLiteral("    </ZMENY>")));
    EXPECT_EQ(d.Text35, blok(QStringLiteral("    <NS>"), QStringLiteral("    </NS>")));
}

TEST_F(CadastralXml, EmptyAddressNoPartsAndEmptyFormerState) {
    // A single new KN parcel: no parts, no cancelled buildings and no former parcels.
    v.kn.pridaj(kn("", "", "", "", "61", "ostatná plocha", "11"));
    const XmlDokument d = vytvor();
    const QStringList r = d.xml_riadky();
    ASSERT_GE(r.size(), 12);
    // With every address field empty the line keeps its place but holds nothing.
    EXPECT_EQ(r[4], QString());
    EXPECT_TRUE(r[5].startsWith(QStringLiteral("    <VYHOTOVIL ")));
    // DS is opened and closed at once when it has no parcels, and NS follows it directly.
    EXPECT_TRUE(za_sebou(r, {QStringLiteral("    <DS>"), QStringLiteral("    </DS>"), QStringLiteral("    <NS>")}));
    EXPECT_FALSE(r.join(u'\n').contains(QStringLiteral("ZMENY")));
    EXPECT_FALSE(r.join(u'\n').contains(QStringLiteral("RUSENE_STAVBY")));
    EXPECT_EQ(d.Text34, QString());
    // Line 5 of the file is CR LF alone.
    const QByteArray b = bajty_xml(d, d.subor_prilohy());
    // Splitting at LF leaves "\r" as the fifth piece, so the fifth file line is CR LF alone.
    EXPECT_EQ(b.split('\n')[4], QByteArray("\r"));
}

TEST_F(CadastralXml, FileBytesDeclarationCodePageAndLineEnds) {
    polia.Text1 = QStringLiteral("Šťastný Ľudo");
    const XmlDokument d = vytvor();
    const QByteArray b = bajty_xml(d, d.subor_prilohy());
    // The declaration line ends with a blank before its CR LF.
    EXPECT_TRUE(b.startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\" standalone=\"yes\" ?> \r\n<ROOT>\r\n"));
    EXPECT_TRUE(b.endsWith("  </KU>\r\n</ROOT>\r\n"));
    // Equal counts of CR LF and LF mean no bare LF anywhere, and one line end per line, the last
    // line included.
    EXPECT_EQ(b.count("\r\n"), d.xml_pocet_riadkov());
    EXPECT_EQ(b.count('\n'), d.xml_pocet_riadkov());
    // Text1 is written as single code page bytes, not as character references.
    EXPECT_TRUE(b.contains("nazov=\"\x8a\x9d" "astn\xfd \xbc" "udo\""));
}

// Characters XML does not allow become blanks; characters code page 1250
// has no byte for become numeric character references, also in a note that
// moves to the attachment's reference.
TEST_F(CadastralXml, CharactersOutsideXmlAndOutsideTheCodePage) {
    // The control character and CR and LF each become a blank, while the tab is kept, as "A B\tC
    // D" shows.
    polia.Text1 = QStringLiteral("A\x01" "B\tC\r\nD") + QChar(0xFFFF);
    // Ω and the emoji have no code page byte and become the references &#937; and &#128512;. The
    // euro sign has one and stays as it is.
    polia.Text3 = QStringLiteral("Ω") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("€");
    v.kn.pridaj(kn("", "", "", "", "61", "ostatná plocha", "11"));
    poznamky({QStringLiteral("a\x02z|2|61")});
    const XmlDokument d = vytvor();
    EXPECT_EQ(atribut(d, QStringLiteral("<VYHOTOVITEL"), "nazov"), QStringLiteral("A B\tC  D"));
    EXPECT_EQ(atribut(d, QStringLiteral("<VYHOTOVITEL"), "ico"), QStringLiteral("&#937;&#128512;€"));
    // The control character in the note becomes a blank, and the note gets its trailing blank.
    EXPECT_EQ(atribut(d, QStringLiteral("<PARCELA_NS"), "poznamka"), QStringLiteral("a z "));
    EXPECT_TRUE(bajty_xml(d, d.subor_prilohy()).contains("ico=\"&#937;&#128512;\x80\""));
}

// The value rules, one statement each; the lines expected one after another.
struct PripadHodnoty {
    const char* nazov;
    // Fills the cleared statement for one case.
    std::function<void(Statement&)> naplnenie;
    // Lines that must stand one after another in the built document.
    QStringList riadky;
    // Building questions the case must ask; most ask none.
    size_t otazok = 0;
};

TEST_F(CadastralXml, ValueRules) {
    // Every parcel line carries the poznamka attribute, empty when no note reaches it.
    const QString pozn = QStringLiteral(" poznamka=\"\"");
    const std::vector<PripadHodnoty> pripady = {
        {"part 2 on a parcel without sub-number, empty LV",
         [](Statement& s) { s.kn.pridaj(kn("", "57", "orná pôda", "2", "", "", "")); },
         {QStringLiteral("      <PARCELA_DS drn=\"1\" cpa=\"57/0/2\" clv=\"0\" vym=\"500\" drp=\"2\"") + pozn + "/>"}},
        {"part 2 on a parcel with sub-number, LV 007",
         [](Statement& s) { s.kn.pridaj(kn("007", "57/3", "vinica", "2", "", "", "")); },
         {QStringLiteral("      <PARCELA_DS drn=\"1\" cpa=\"57/3/2\" clv=\"7\" vym=\"500\" drp=\"4\"") + pozn + "/>"}},
        {"part digit 1 written, empty part digit not",
         [](Statement& s) {
             // With part "1" on parcel 57 the number reads cpa="57/0/1": "/0" stands in for the
             // missing sub-number. Row 319 has no part, so cpa stays "58".
             s.kn.pridaj(kn("1", "57", "vinica", "1", "", "", ""));
             s.kn.pridaj(kn("1", "58", "vinica", "", "", "", ""));
         },
         {QStringLiteral("      <PARCELA_DS drn=\"1\" cpa=\"57/0/1\" clv=\"1\" vym=\"500\" drp=\"4\"") + pozn + "/>",
          QStringLiteral("      <PARCELA_DS drn=\"1\" cpa=\"58\" clv=\"1\" vym=\"500\" drp=\"4\"") + pozn + "/>"}},
        {"kind 1 with territory 05 and LV list 12;15",
         [](Statement& s) { s.ps.pridaj(ps(1, "0045", "120", "lúka", "Xyz+05", "12;15", "120", "lúka")); },
         {QStringLiteral("      <PARCELA_DS drn=\"5\" cpa=\"05-120\" clv=\"12\" pkv=\"45\" vym=\"300\" drp=\"7\"") + pozn +
          "/>"}},
        {"kind 1 with LV 007, new parcel",
         [](Statement& s) { s.ps.pridaj(ps(1, "", "120", "lúka", "Xyz+05", "007", "120", "lúka")); },
         {QStringLiteral("      <PARCELA_DS drn=\"5\" cpa=\"05-120\" clv=\"7\" pkv=\"0\" vym=\"300\" drp=\"7\"") + pozn + "/>",
          QStringLiteral("    </DS>"), QStringLiteral("    <NS>"),
          QStringLiteral("      <PARCELA_NS drn=\"5\" cpa=\"05-120\" vym=\"150\" drp=\"7\" pkk=\"0\"") + pozn + "/>"}},
        {"kind 2: LV trimmed, no pkv, territory without number",
         [](Statement& s) { s.ps.pridaj(ps(2, " 77 ", "130", "lúka", "Vrakuňa", "", "130", "neznámy")); },
         {QStringLiteral("      <PARCELA_DS drn=\"2\" cpa=\"130\" clv=\"77\" vym=\"300\" drp=\"7\"") + pozn + "/>",
          QStringLiteral("    </DS>"), QStringLiteral("    <NS>"),
          QStringLiteral("      <PARCELA_NS drn=\"2\" cpa=\"130\" vym=\"150\" drp=\"\" pkk=\"0\"") + pozn + "/>"}},
        {"kind 41 with part 2: former trimmed digit, new digit as stored",
         [](Statement& s) { s.ps.pridaj(ps(41, "9", "140/1", "orná pôda", "X+ 7 ", "", "140", "orná pôda", "2 ")); },
         {QStringLiteral("      <PARCELA_DS drn=\"5\" cpa=\"7-140/1/2\" clv=\"0\" pkv=\"9\" vym=\"300\" drp=\"2\"") + pozn +
          "/>",
          QStringLiteral("    </DS>"), QStringLiteral("    <NS>"),
          QStringLiteral("      <PARCELA_NS drn=\"5\" cpa=\"7-140/0/2 \" vym=\"150\" drp=\"2\" pkk=\"0\"") + pozn + "/>"}},
        {"kind 3 gives no element",
         [](Statement& s) { s.ps.pridaj(ps(3, "9", "140", "orná pôda", "", "", "", "")); },
         {QStringLiteral("    <DS>"), QStringLiteral("    </DS>"), QStringLiteral("    <NS>"),
          QStringLiteral("    </NS>")}},
        {"use 13100+10: pkk, opening, building, closing",
         [](Statement& s) { s.kn.pridaj(kn("", "", "", "", "57/1", "zastav. plocha", "13100+10")); },
         {QStringLiteral("      <PARCELA_NS drn=\"1\" cpa=\"57/1\" vym=\"300\" drp=\"13\" pkk=\"13100\"") + pozn + ">",
          QStringLiteral("        <STAVBA ds_cpa=\"0\" pec=\"0\" drs=\"10\" popis=\"\"/>"),
          QStringLiteral("      </PARCELA_NS>")},
         1},
        {"use 11+30: no building, still opening and closing",
         [](Statement& s) { s.kn.pridaj(kn("", "", "", "", "61", "ostatná plocha", "11+30")); },
         {QStringLiteral("      <PARCELA_NS drn=\"1\" cpa=\"61\" vym=\"300\" drp=\"14\" pkk=\"11\"") + pozn + ">",
          QStringLiteral("      </PARCELA_NS>")}},
        {"use 11+3: building code below 25",
         [](Statement& s) { s.kn.pridaj(kn("", "", "", "", "61", "ostatná plocha", "11+3")); },
         {QStringLiteral("      <PARCELA_NS drn=\"1\" cpa=\"61\" vym=\"300\" drp=\"14\" pkk=\"11\"") + pozn + ">",
          QStringLiteral("        <STAVBA ds_cpa=\"0\" pec=\"0\" drs=\"3\" popis=\"\"/>"),
          QStringLiteral("      </PARCELA_NS>")},
         1},
        {"building code of at most three characters",
         [](Statement& s) { s.kn.pridaj(kn("", "", "", "", "61", "ostatná plocha", "11+0240")); },
         {QStringLiteral("      <PARCELA_NS drn=\"1\" cpa=\"61\" vym=\"300\" drp=\"14\" pkk=\"11\"") + pozn + ">",
          QStringLiteral("        <STAVBA ds_cpa=\"0\" pec=\"0\" drs=\"024\" popis=\"\"/>"),
          QStringLiteral("      </PARCELA_NS>")},
         1},
        {"a new KN land type outside the ten gives an empty code, not the previous row's",
         [](Statement& s) {
             // The second row's land type gets drp="" instead of inheriting 14 from the row
             // before.
             s.kn.pridaj(kn("", "", "", "", "61", "ostatná plocha", "11"));
             s.kn.pridaj(kn("", "", "", "", "62", "pasienok", "11"));
         },
         {QStringLiteral("      <PARCELA_NS drn=\"1\" cpa=\"61\" vym=\"300\" drp=\"14\" pkk=\"11\"") + pozn + "/>",
          QStringLiteral("      <PARCELA_NS drn=\"1\" cpa=\"62\" vym=\"300\" drp=\"\" pkk=\"11\"") + pozn + "/>"}},
        {"ceasing kind 1 and kind 43",
         [](Statement& s) {
             // Legal rows without a new parcel cease: vym="zanika" in the new state, for kind 1
             // and kind 43 alike.
             s.ps.pridaj(ps(1, "4", "120", "lúka", "Xyz+05", "", "", ""));
             s.ps.pridaj(ps(43, "4", "121", "lúka", "Xyz+05", "", "", "", "2"));
         },
         {QStringLiteral("      <PARCELA_NS drn=\"5\" cpa=\"120\" vym=\"zanika\" drp=\"0\" pkk=\"0\"") + pozn + "/>",
          QStringLiteral("      <PARCELA_NS drn=\"5\" cpa=\"121\" vym=\"zanika\" drp=\"0\" pkk=\"0\"") + pozn + "/>"}},
        {"ceasing kind 2 takes its own territory, whatever came before",
         [](Statement& s) {
             // The first row's territory 09 does not carry over; the ceasing row writes
             // cpa="05-120" from its own "Xyz+05".
             s.ps.pridaj(ps(2, "4", "119", "lúka", "Abc+09", "", "119", "lúka"));
             s.ps.pridaj(ps(2, "4", "120", "lúka", "Xyz+05", "", "", ""));
         },
         {QStringLiteral("      <PARCELA_NS drn=\"2\" cpa=\"05-120\" vym=\"zanika\" drp=\"7\" pkk=\"0\"") + pozn + "/>"}},
        {"parts: kinds give ds_drn, values trimmed",
         [](Statement& s) {
             // Traced from the expected lines: kind 3 gives ds_drn 1, kind 2 gives 2 and kind 0
             // gives 5, while cdi, the parcels and the area are trimmed.
             s.diely.pridaj(DielRiadok{" 1 ", " 57 ", " 57/1 ", " 12.5 ", 3, 2});
             s.diely.pridaj(DielRiadok{"2", "130", "", "3", 2, 1});
             s.diely.pridaj(DielRiadok{"3", "140", "57/2", "4", 0, 1});
         },
         {QStringLiteral("    <ZMENY>"),
          QStringLiteral("      <DIEL cdi=\"1\" ds_cpa=\"57\" ds_drn=\"1\" ns_cpa=\"57/1\" ns_drn=\"1\" vym=\"12.5\"/>"),
          QStringLiteral("      <DIEL cdi=\"2\" ds_cpa=\"130\" ds_drn=\"2\" ns_cpa=\"\" ns_drn=\"1\" vym=\"3\"/>"),
          QStringLiteral("      <DIEL cdi=\"3\" ds_cpa=\"140\" ds_drn=\"5\" ns_cpa=\"57/2\" ns_drn=\"1\" vym=\"4\"/>"),
          QStringLiteral("    </ZMENY>")}},
        {"cancelled buildings as listed; a short entry gives empty values",
         [](Statement& s) {
             // The description keeps its blanks. The entry "12/4|146|10|" has too few fields, so
             // even its parcel, number and code come out empty.
             s.stavba_rusene.pridaj(QStringLiteral("12/3|145|10| garáž |||||"));
             s.stavba_rusene.pridaj(QStringLiteral("12/4|146|10|"));
         },
         {QStringLiteral("      <RUSENE_STAVBY>"),
          QStringLiteral("        <STAVBA ds_cpa=\"12/3\" pec=\"145\" drs=\"10\" popis=\" garáž \"/>"),
          QStringLiteral("        <STAVBA ds_cpa=\"\" pec=\"\" drs=\"\" popis=\"\"/>"),
          QStringLiteral("      </RUSENE_STAVBY>"), QStringLiteral("    </NS>")}},
        {"reserved characters as entity references",
         [](Statement& s) { s.kn.pridaj(kn("", "A&B<\"C\">", "orná pôda", "", "", "", "")); },
         {QStringLiteral("      <PARCELA_DS drn=\"1\" cpa=\"A&amp;B&lt;&quot;C&quot;>\" clv=\"0\" vym=\"500\" drp=\"2\"") +
          pozn + "/>"}},
    };
    for (const PripadHodnoty& p : pripady) {
        SCOPED_TRACE(p.nazov);
        // Each case starts from a cleared statement and question list, so counts and lines are per
        // case.
        v.vymaz_vykaz();
        otazky.clear();
        p.naplnenie(v);
        const XmlDokument d = vytvor();
        ASSERT_TRUE(d.vytvoreny);
        // On failure all built lines are printed, to show where the sequence broke.
        EXPECT_TRUE(za_sebou(d.xml_riadky(), p.riadky)) << d.xml_riadky().join(u'\n').toStdString();
        EXPECT_EQ(otazky.size(), p.otazok);
    }
}

TEST_F(CadastralXml, DescriptiveElementsTakeTrimmedFields) {
    // Each field carries blanks; the expected lines show them trimmed.
    polia.Text19 = QStringLiteral(" 804100 ");
    polia.Text29 = QStringLiteral(" 5 ");
    polia.Text6 = QStringLiteral(" 12 ");
    polia.Text11 = QStringLiteral("05.12.2026 ");
    const XmlDokument d = vytvor();
    const QStringList r = d.xml_riadky();
    EXPECT_EQ(r[2], QStringLiteral("  <GP_POPIS cku=\"804100\" nku=\"\" cok=\"\" nok=\"\" zpmz=\"5\" clm=\"\" gpc=\"\" ucel=\"\" "
                                   "ozn_hranic=\"\" poznamka=\"\"/>"));
    EXPECT_EQ(r[4], QStringLiteral("    <ADRESA ulica=\"\" cislo=\"12\" mesto=\"\" psc=\"\"/>"));
    EXPECT_EQ(r[7], QStringLiteral("  <AUT_OVER datum=\"05.12.2026\" ico=\"\" meno=\"\" priezvisko=\"\" titul_pred=\"\" "
                                   "titul_za=\"\" cislo_opravnenia=\"\"/>"));
    // The KU element repeats the trimmed Text19 of GP_POPIS.
    EXPECT_EQ(r[8], QStringLiteral("  <KU cku=\"804100\">"));
}

// The five note collections: a collected text of 500 characters (with its
// blank) stays in the attribute, one of 501 moves to the attachment.
TEST_F(CadastralXml, NoteOf500CharactersStaysAnd501Moves) {
    struct Pripad {
        const char* nazov;
        QString prvok;  // the line that carries the note
        int druh;       // note kind; 0 for the GP note Text27
    };
    const std::vector<Pripad> pripady = {
        {"GP note", QStringLiteral("<GP_POPIS"), 0},
        {"former KN parcel", QStringLiteral("<PARCELA_DS drn=\"1\""), 1},
        {"new KN parcel", QStringLiteral("<PARCELA_NS drn=\"1\""), 2},
        {"former legal parcel", QStringLiteral("<PARCELA_DS drn=\"5\""), 3},
        {"new legal parcel", QStringLiteral("<PARCELA_NS drn=\"5\""), 4},
    };
    for (const Pripad& p : pripady) {
        // Parcel notes carry a trailing blank, so a 499-character text is 500 long and stays,
        // while 500 becomes 501 and moves. The GP note has no blank in the attribute, yet its
        // attachment entry does.
        for (const int dlzka : {499, 500}) {
            SCOPED_TRACE(QStringLiteral("%1, %2 characters").arg(QLatin1String(p.nazov)).arg(dlzka).toStdString());
            v.vymaz_vykaz();
            // One KN row and one kind 1 legal row, both on parcel 57, so every element tested
            // exists and any note kind reaches it.
            v.kn.pridaj(kn("1", "57", "orná pôda", "", "57", "orná pôda", "2"));
            v.ps.pridaj(ps(1, "1", "57", "lúka", "", "", "57", "lúka"));
            const QString text(dlzka, u'n');
            polia.Text27 = p.druh == 0 ? text : QString();
            poznamky(p.druh == 0 ? QStringList{} : QStringList{text + QStringLiteral("|%1|57").arg(p.druh)});
            const XmlDokument d = vytvor();
            const QString hodnota = atribut(d, p.prvok, "poznamka");
            // The GP note stands trimmed, the parcel notes end with their blank.
            const QString ostava = p.druh == 0 ? text : text + u' ';
            if (dlzka == 499) {
                EXPECT_EQ(hodnota, ostava);
                EXPECT_EQ(d.xml_priloha_pocet(), 0);
            } else {
                // The first moved note, named with the default attachment NR0005.txt.
                EXPECT_EQ(hodnota, QStringLiteral("Poznámka č.  1 v príložnom súbore NR0005.txt"));
                EXPECT_EQ(d.xml_priloha(), QStringList{text + u' '});
            }
        }
    }
}

TEST_F(CadastralXml, NotesAfterAMoveFollowTheReference) {
    // Former parcel 57 takes two notes: a and b, 301 characters each, which is 602 over 500. New
    // parcel 57/1 takes a, b and c.
    v.kn.pridaj(kn("1", "57", "orná pôda", "", "57/1", "orná pôda", "2"));
    const QString a(300, u'a'), b(300, u'b'), c(100, u'c');
    poznamky({a + QStringLiteral("|2|57/1"), b + QStringLiteral("|2|57/1"), c + QStringLiteral("|2|57/1"),
              a + QStringLiteral("|1|57"), b + QStringLiteral("|1|57")});
    const XmlDokument d = vytvor();
    // Former parcel (walked first): both in one entry, the attribute holds only the reference.
    EXPECT_EQ(atribut(d, QStringLiteral("<PARCELA_DS"), "poznamka"),
              QStringLiteral("Poznámka č.  1 v príložnom súbore NR0005.txt"));
    // New parcel: the first two move after the second; the third follows the reference.
    EXPECT_EQ(atribut(d, QStringLiteral("<PARCELA_NS"), "poznamka"),
              QStringLiteral("Poznámka č.  2 v príložnom súbore NR0005.txt") + c + u' ');
    // Entry 0 comes from the former parcel, entry 1 from the new one; each is a + blank + b +
    // blank, 602 characters.
    ASSERT_EQ(d.xml_priloha_pocet(), 2);
    EXPECT_EQ(d.xml_priloha()[0], a + u' ' + b + u' ');
    EXPECT_EQ(d.xml_priloha()[1].size(), 602);
    EXPECT_EQ(d.xml_priloha()[1], a + u' ' + b + u' ');
}

// A reference counts with its full length (the file name included): with
// a note after it, 500 characters stay and 501 move into a further entry,
// reference included.
TEST_F(CadastralXml, ReferenceMovesAgainWithTheNotesAfterIt) {
    v.kn.pridaj(kn("", "", "", "", "57/1", "orná pôda", "2"));
    // The reference is 44 characters long; the assertion below pins the arithmetic of the cases.
    const QString ref1 = QStringLiteral("Poznámka č.  1 v príložnom súbore NR0005.txt");
    ASSERT_EQ(ref1.size(), 44);
    const QString a(499, u'a'), b(455, u'b'), c(456, u'c');
    for (const QString& druha : {b, c}) {
        SCOPED_TRACE(druha.size());
        // The first note, 499 characters and a blank, fills 500. Adding "a " makes 502, so both
        // move as entry one. The reference, 44 characters, then stands before the third note.
        poznamky({a + QStringLiteral("|2|57/1"), QStringLiteral("a|2|57/1"), druha + QStringLiteral("|2|57/1")});
        const XmlDokument d = vytvor();
        if (druha == b) {  // 44 + 456 = 500 stays
            // With b the reference plus 455 and a blank makes 500, which stays in the attribute.
            EXPECT_EQ(d.xml_priloha(), QStringList{a + QStringLiteral(" a ")});
            EXPECT_EQ(atribut(d, QStringLiteral("<PARCELA_NS"), "poznamka"), ref1 + b + u' ');
        } else {  // 44 + 457 = 501 moves
            // With c it makes 501, so the reference moves too, as the second entry, and the
            // attribute holds only the second reference.
            EXPECT_EQ(d.xml_priloha(), (QStringList{a + QStringLiteral(" a "), ref1 + c + u' '}));
            EXPECT_EQ(atribut(d, QStringLiteral("<PARCELA_NS"), "poznamka"),
                      QStringLiteral("Poznámka č.  2 v príložnom súbore NR0005.txt"));
        }
    }
}

// Rule N writes every number in digits: values the run time would write
// with an exponent come out in full, and a value past the range of numbers
// stops the build with the overflow error, so that nothing can be saved.
TEST_F(CadastralXml, NumbersAreWrittenInDigitsAndAnOverflowIsRefused) {
    struct Pripad {
        QString text, cislo;
    };
    // Pairs of input and expected digits. Past the precision of a double, values come out rounded
    // to 17 significant digits and padded with zeros, e.g. 1234567890123456789 gives
    // 1234567890123456800. "12;15" reads only its first number, and a hex literal gives decimal
    // digits.
    const std::vector<Pripad> pripady = {
        {"007", "7"},
        {"12;15", "12"},
        {"12.5", "12.5"},
        {"999999999999999", "999999999999999"},
        {"1000000000000000", "1000000000000000"},
        {"1e15", "1000000000000000"},
        {"99999999999999999999", "100000000000000000000"},
        {"1234567890123456789", "1234567890123456800"},
        {"-1e16", "-10000000000000000"},
        {"1234567890123456.5", "1234567890123456.5"},
        {"0.000001", "0.000001"},
        {"&HFFFFFFFFFFFFFFFF", "18446744073709552000"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.text.toStdString());
        v.vymaz_vykaz();
        // The same text goes into every column that rule N reads: KN LV, legal pkv, LV list and
        // former area.
        v.kn.pridaj(kn(p.text, "57", "orná pôda", "", "", "", ""));
        PsRiadok r = ps(1, p.text, "120", "lúka", "", p.text, "", "");
        r.ps_vymera_dot = p.text;
        v.ps.pridaj(r);
        const XmlDokument d = vytvor();
        ASSERT_TRUE(d.vytvoreny);
        EXPECT_EQ(atribut(d, QStringLiteral("<PARCELA_DS drn=\"1\""), "clv"), p.cislo);
        const QString pravny = QStringLiteral("<PARCELA_DS drn=\"5\"");
        EXPECT_EQ(atribut(d, pravny, "pkv"), p.cislo);
        EXPECT_EQ(atribut(d, pravny, "vym"), p.cislo);
        if (!p.text.contains(u';')) {
            EXPECT_EQ(atribut(d, pravny, "clv"), p.cislo);
        }
    }

    // Past the range: each column that rule N reads stops the build.
    const std::vector<std::function<void(Statement&)>> pretecenia = {
        [](Statement& s) { s.kn.pridaj(kn("1e999", "57", "orná pôda", "", "", "", "")); },
        [](Statement& s) { s.ps.pridaj(ps(1, "1e400", "120", "lúka", "", "", "", "")); },
        [](Statement& s) { s.ps.pridaj(ps(1, "1", "120", "lúka", "", "-1e309", "", "")); },
        [](Statement& s) {
            PsRiadok r = ps(1, "1", "120", "lúka", "", "", "", "");
            r.ps_vymera_dot = QStringLiteral("1") + QString(400, u'0');
            s.ps.pridaj(r);
        },
    };
    for (size_t i = 0; i < pretecenia.size(); ++i) {
        SCOPED_TRACE(i);
        v.vymaz_vykaz();
        pretecenia[i](v);
        // Cleared after filling, so only the build's own message is compared.
        t.spravy.vymaz();
        const XmlDokument d = vytvor();
        EXPECT_FALSE(d.vytvoreny);
        EXPECT_EQ(d.xml_pocet_riadkov(), 0);
        EXPECT_EQ(t.spravy.texty(), QStringList{QStringLiteral("Vznikla chyba č.:  6 !")});
        t.spravy.vymaz();
        // A failed build is refused before any dialog opens, so nothing is written.
        EXPECT_EQ(uloz_xml(d, polia, t.dir.path(), t.spravy, t.dialogy).vysledok, VysledokXml::Nevytvoreny);
        EXPECT_TRUE(t.dialogy.poziadavky().empty());
    }
}

// The notes move by their length as saved: a reference counts with the name
// of the attachment file the user chose, so no saved attribute holds more
// than 500 characters, and a shorter name keeps what fits.
TEST_F(CadastralXml, NotesMoveByTheirLengthWithTheChosenName) {
    v.kn.pridaj(kn("", "", "", "", "57/1", "orná pôda", "2"));
    struct Pripad {
        const char* subor;  // the XML file chosen
        int druha;          // length of the note after the reference
        int priloh;         // attachment entries written
    };
    // The first note (499 characters and "a") moves; the reference to it,
    // 34 characters and the attachment's name, is followed by the last note.
    const std::vector<Pripad> pripady = {
        {"NR0005.XML", 455, 1},        // 44 + 456 = 500 stays
        {"NR0005.XML", 456, 2},        // 501 moves
        {"NR0005-dlhsi.xml", 455, 2},  // 50 + 456 = 506 moves
        {"a.xml", 460, 1},             // 39 + 461 = 500 stays
        {"a.xml", 461, 2},             // 501 moves
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(QStringLiteral("%1, %2").arg(QLatin1String(p.subor)).arg(p.druha).toStdString());
        const QString a(499, u'a'), b(p.druha, u'b');
        poznamky({a + QStringLiteral("|2|57/1"), QStringLiteral("a|2|57/1"), b + QStringLiteral("|2|57/1")});
        const XmlDokument d = vytvor();
        const QString cesta = t.cesta(QLatin1String(p.subor));
        // The attachment takes the chosen file's base name with ".txt", e.g. "NR0005-dlhsi.xml"
        // gives "NR0005-dlhsi.txt" and a 50-character reference.
        const QString priloha = QFileInfo(cesta).completeBaseName() + QStringLiteral(".txt");
        // Removes the previous case's file, so no overwrite question comes up.
        QFile::remove(cesta);
        t.spravy.vymaz();
        t.dialogy.odpovedz(cesta);
        ASSERT_EQ(uloz_xml(d, polia, t.dir.path(), t.spravy, t.dialogy).vysledok, VysledokXml::Ulozeny);
        const QString xml = cp1250::dekoduj(obsah(cesta));
        const QString ref1 = QStringLiteral("Poznámka č.  1 v príložnom súbore ") + priloha;
        const QString ref2 = QStringLiteral("Poznámka č.  2 v príložnom súbore ") + priloha;
        // One attachment entry means the reference and the last note stay; two mean only the
        // second reference stands.
        const QString hodnota = p.priloh == 1 ? ref1 + b + u' ' : ref2;
        EXPECT_LE(hodnota.size(), 500);
        EXPECT_TRUE(xml.contains(QStringLiteral("poznamka=\"") + hodnota + u'"'));
        const QStringList prilohy = subory::citaj_riadky(t.cesta(priloha));
        EXPECT_EQ(prilohy.size(), p.priloh);
        EXPECT_EQ(prilohy[0], a + QStringLiteral(" a "));
        if (p.priloh == 2) {
            EXPECT_EQ(prilohy[1], ref1 + b + u' ');
        }
        // The message gives the number of entries and the attachment path with native separators.
        EXPECT_EQ(t.spravy.texty(), QStringList{QStringLiteral("Poznámky dlhšie ako 500 znakov (%1) boli uložené do "
                                                               "príložného súboru  %2  .")
                                                    .arg(p.priloh)
                                                    .arg(QDir::toNativeSeparators(t.cesta(priloha)))});
        // Rendering the entries for the chosen name reproduces exactly what was saved.
        EXPECT_EQ(d.xml_priloha(priloha), prilohy);
    }
}

TEST_F(CadastralXml, WhichNotesReachWhichElement) {
    v.kn.pridaj(kn("1", "57", "orná pôda", "", "57/1", "orná pôda", "2"));
    v.ps.pridaj(ps(2, "1", "120", "lúka", "", "", "", ""));
    QStringList p;
    // Twenty-four empty placeholder notes, so the 25th note shows that notes that far down are
    // still read.
    for (int i = 1; i <= 24; ++i) p << QStringLiteral("|0|");
    p[0] = QStringLiteral("celý|5|57");
    p[1] = QStringLiteral("bez druhu||");
    p[2] = QStringLiteral("celý riadok bez oddeľovača");
    p[3] = QStringLiteral("iná parcela|1|58");
    p[4] = QStringLiteral("medzery|1| 57 ");
    p[5] = QStringLiteral("   |1|57");
    p[6] = QStringLiteral(" s medzerami |1|57");
    p << QStringLiteral("na 25. mieste|3|120");
    poznamky(p);
    polia.Text27 = QStringLiteral("  GP  ");
    const XmlDokument d = vytvor();
    // The GP note gathers the trimmed Text27, the kind 5 note, the note with an empty kind and the
    // line with no separator. "iná parcela" names parcel 58 and reaches nothing.
    EXPECT_EQ(atribut(d, QStringLiteral("<GP_POPIS"), "poznamka"),
              QStringLiteral("GP celý bez druhu celý riadok bez oddeľovača"));
    // Parcels compare trimmed from the note; texts stay as written.
    EXPECT_EQ(atribut(d, QStringLiteral("<PARCELA_DS drn=\"1\""), "poznamka"),
              QStringLiteral("medzery  s medzerami  "));
    EXPECT_EQ(atribut(d, QStringLiteral("<PARCELA_DS drn=\"2\""), "poznamka"), QStringLiteral("na 25. mieste "));
    // The kind 3 note goes to the former legal parcel only, so the ceasing new parcel stays empty.
    EXPECT_EQ(atribut(d, QStringLiteral("<PARCELA_NS drn=\"2\""), "poznamka"), QString());
}

// Notes of a new parcel are sought up to the last note with text.
TEST_F(CadastralXml, NewParcelNotesUpToTheLastNoteWithText) {
    v.kn.pridaj(kn("", "", "", "", "57/1", "orná pôda", "2"));
    poznamky({QStringLiteral("prvá|2|57/1"), QStringLiteral("druhá|2|57/1")});
    // Only the first note is searched for new parcels, so the second never reaches 57/1.
    v.pozn_posledna = 1;
    EXPECT_EQ(atribut(vytvor(), QStringLiteral("<PARCELA_NS"), "poznamka"), QStringLiteral("prvá "));
}

TEST_F(CadastralXml, NoteWithOneSeparatorStopsTheBuild) {
    v.kn.pridaj(kn("1", "57", "orná pôda", "", "", "", ""));
    // A note with one separator stops the build, leaving no lines.
    poznamky({QStringLiteral("text|1")});
    const XmlDokument d = vytvor();
    EXPECT_FALSE(d.vytvoreny);
    EXPECT_EQ(d.xml_pocet_riadkov(), 0);
    EXPECT_EQ(t.spravy.texty(), QStringList{QStringLiteral("Vznikla chyba č.:  5 !")});
}

TEST_F(CadastralXml, LegalLandTypesFromTheConversionFile) {
    // KDP.zqv with a clean line, a line with three fields, a repeated lúka and a line with no
    // separator.
    kdp({QStringLiteral("lúka|7"), QStringLiteral("x|y|z"), QStringLiteral("lúka|2"), QStringLiteral("pole")});
    v.ps.pridaj(ps(2, "1", "120", "lúka", "", "", "121", "x"));
    v.ps.pridaj(ps(2, "1", "122", "pole", "", "", "", ""));
    v.ps.pridaj(ps(1, "1", "123", "pole", "", "", "", ""));
    v.kn.pridaj(kn("", "", "", "", "61", "ostatná plocha", "11"));
    const XmlDokument d = vytvor();
    ASSERT_TRUE(d.vytvoreny);
    const QStringList r = d.xml_riadky();
    // The later lúka line wins (drp 2); "x" from the three-field line gets an empty code; "pole"
    // gives "0" for the former kind 2 row. The ceasing rows show "" for kind 2 and "0" for kind 1.
    EXPECT_TRUE(r.join(u'\n').contains(QStringLiteral("cpa=\"120\" clv=\"1\" vym=\"300\" drp=\"2\"")));
    EXPECT_TRUE(r.join(u'\n').contains(QStringLiteral("cpa=\"122\" clv=\"1\" vym=\"300\" drp=\"0\"")));
    EXPECT_TRUE(r.join(u'\n').contains(QStringLiteral("cpa=\"121\" vym=\"150\" drp=\"\" pkk=\"0\"")));
    EXPECT_TRUE(r.join(u'\n').contains(QStringLiteral("cpa=\"122\" vym=\"zanika\" drp=\"\" pkk=\"0\"")));
    EXPECT_TRUE(r.join(u'\n').contains(QStringLiteral("cpa=\"123\" vym=\"zanika\" drp=\"0\" pkk=\"0\"")));
    // The frame shows the last land type KDP.zqv does not know; the rest is built.
    EXPECT_EQ(d.Label40, QStringLiteral("pole"));
    EXPECT_TRUE(r.contains(QStringLiteral("</ROOT>")));
    EXPECT_EQ(t.spravy.texty(), QStringList{});
}

TEST_F(CadastralXml, UnknownKnLandTypeIsReportedAndTheBuildGoesOn) {
    // "pasienok" is not among the KN land types even on both sides of the row, and it gives a
    // single critical message.
    v.kn.pridaj(kn("1", "57", "pasienok", "", "57", "pasienok", "2"));
    const XmlDokument d = vytvor();
    ASSERT_TRUE(d.vytvoreny);
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0].text, QStringLiteral("Neznámy alebo chybný druh pozemku u p.č. 57  !"));
    EXPECT_EQ(t.spravy.spravy()[0].ikona, Ikona::Kriticka);
    EXPECT_EQ(t.spravy.spravy()[0].titulok, QStringLiteral("Správa"));
    EXPECT_EQ(atribut(d, QStringLiteral("<PARCELA_DS"), "drp"), QString());
    EXPECT_EQ(atribut(d, QStringLiteral("<PARCELA_NS"), "drp"), QString());
}

TEST_F(CadastralXml, UnknownKindOfLegalStateGivesItsMessageAndNoLine) {
    // Kind 7 is unknown: the row with a new parcel is reported in the former and new walks, the
    // ceasing row in the former and ceasing walks.
    v.ps.pridaj(ps(7, "1", "120", "lúka", "", "", "121", "lúka"));
    v.ps.pridaj(ps(7, "1", "122", "lúka", "", "", "", ""));
    const XmlDokument d = vytvor();
    ASSERT_TRUE(d.vytvoreny);
    // Two in the former walk, one in the new walk, one in the ceasing walk.
    EXPECT_EQ(t.spravy.texty(), QStringList(4, QStringLiteral("Neznámy typ právneho stavu !")));
    QStringList titulky;
    for (const Sprava& s : t.spravy.spravy()) titulky << s.titulok;
    EXPECT_EQ(titulky, (QStringList{QStringLiteral("XML doterajší právny stav"), QStringLiteral("XML doterajší právny stav"),
                                    QStringLiteral("XML nový právny stav"), QStringLiteral("XML nový právny stav")}));
    EXPECT_FALSE(d.xml_riadky().join(u'\n').contains(QStringLiteral("PARCELA")));
}

TEST_F(CadastralXml, MissingConversionFileStopsTheBuildOnlyWithLegalRows) {
    // Without KDP.zqv, KN rows alone still build with no message.
    QFile::remove(t.priecinok->subor(QStringLiteral("KDP.zqv")));
    v.kn.pridaj(kn("1", "57", "orná pôda", "", "57", "orná pôda", "2"));
    EXPECT_TRUE(vytvor().vytvoreny);
    EXPECT_EQ(t.spravy.texty(), QStringList{});

    // One legal row makes the missing file fatal: no lines, an empty Text35 and one critical
    // message.
    v.ps.pridaj(ps(2, "1", "120", "lúka", "", "", "", ""));
    const XmlDokument d = vytvor();
    EXPECT_FALSE(d.vytvoreny);
    EXPECT_EQ(d.xml_pocet_riadkov(), 0);
    EXPECT_EQ(d.Text35, QString());
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0].text, QStringLiteral("Vznikla chyba č.:  53 !"));
    EXPECT_EQ(t.spravy.spravy()[0].ikona, Ikona::Kriticka);

    // A truncated document is never saved.
    t.spravy.vymaz();
    // uloz_xml checks the build first and shows its own message without opening the dialog.
    EXPECT_EQ(uloz_xml(d, polia, t.dir.path(), t.spravy, t.dialogy).vysledok, VysledokXml::Nevytvoreny);
    EXPECT_EQ(t.spravy.texty(), QStringList{QStringLiteral("Súbor XML ešte nebol vytvorený !")});
    EXPECT_TRUE(t.dialogy.poziadavky().empty());
}

TEST_F(CadastralXml, EveryQualifyingRowAsksAboutItsBuilding) {
    v.kn.pridaj(kn("1", "57", "orná pôda", "", "57", "zastav. plocha", "13100+10"));
    v.kn.pridaj(kn("", "57", "orná pôda", "2", "57", "zastav. plocha", "13100+10"));
    // The first two rows ask in order and take the queued answers; the third, without "+", asks
    // nothing.
    v.kn.pridaj(kn("", "", "", "", "58", "zastav. plocha", "13700"));  // no "+": no building asked
    odpovede.push_back({QStringLiteral("57"), QStringLiteral("12"), QStringLiteral("10"), QStringLiteral("dom")});
    odpovede.push_back({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("garáž \"G\"")});
    const XmlDokument d = vytvor();
    ASSERT_EQ(otazky.size(), 2u);
    EXPECT_EQ(otazky[1].stavba_parcela_ns, QStringLiteral("57"));
    QStringList stavby;
    for (const QString& r : d.xml_riadky())
        if (r.contains(QStringLiteral("<STAVBA"))) stavby << r;
    // The second answer's description has its quotes written as &quot;.
    EXPECT_EQ(stavby, (QStringList{QStringLiteral("        <STAVBA ds_cpa=\"57\" pec=\"12\" drs=\"10\" popis=\"dom\"/>"),
                                   QStringLiteral("        <STAVBA ds_cpa=\"0\" pec=\"0\" drs=\"10\" "
                                                  "popis=\"garáž &quot;G&quot;\"/>")}));
}

// Every statement the program holds exports: more than 7200 lines and more
// than 50 attachment entries.
TEST_F(CadastralXml, NoLimitOfLinesOrAttachmentEntries) {
    napln_vzorovy_vykaz(v, 4, VelkostVykazu{4000, 20, 20, 0});
    kdp({QStringLiteral("orná pôda|2"), QStringLiteral("záhrada|5"), QStringLiteral("trv.tráv.porast|7"),
         QStringLiteral("zastav. plocha|13"), QStringLiteral("ostatná plocha|14")});
    QStringList p;
    // Each of the first 60 new parcels gets a 501-character note, so each moves and gives 60
    // attachment entries.
    for (int i = 1; i <= 60; ++i) p << QString(501, u'p') + QStringLiteral("|2|") + v.kn[i].kn_parcela_nov;
    poznamky(p);
    const XmlDokument d = vytvor();
    ASSERT_TRUE(d.vytvoreny);
    EXPECT_GT(d.xml_pocet_riadkov(), 8000);
    EXPECT_EQ(d.xml_priloha_pocet(), 60);
    EXPECT_EQ(d.xml_riadky().last(), QStringLiteral("</ROOT>"));
    EXPECT_EQ(t.spravy.texty(), QStringList{});
}

TEST_F(CadastralXml, DefaultFileName) {
    struct Pripad {
        QString Text36, Text29, nazov;
    };
    // Traced pairs: the abbreviation is trimmed and a numeric number padded to four digits ("5"
    // gives "0005", " 7 " gives "0007"). "12345" stays whole, "E12" is kept as it is, an empty
    // number gives the abbreviation alone, and "" with "0" gives "0000".
    const std::vector<Pripad> pripady = {
        {"NR", "5", "NR0005"},   {" nr ", "12345", "nr12345"}, {"NR", "", "NR"},
        {"NR", "E12", "NRE12"},  {"NR", " 7 ", "NR0007"},      {"", "0", "0000"},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(predvoleny_nazov_xml(p.Text36, p.Text29), p.nazov) << p.Text36.toStdString() << p.Text29.toStdString();
}

// The save: a statement with two moved notes.
class UlozenieXmlTest : public CadastralXml {
protected:
    // Two 501-character notes, one on the former and one on the new parcel, make two attachment
    // entries. Saves go to a vykazy subfolder offered as the dialog's folder.
    UlozenieXmlTest() {
        v.kn.pridaj(kn("1", "57", "orná pôda", "", "57/1", "orná pôda", "2"));
        poznamky({QString(501, u'a') + QStringLiteral("|1|57"), QString(501, u'b') + QStringLiteral("|2|57/1")});
        d = vytvor();
        QDir(t.dir.path()).mkdir(QStringLiteral("vykazy"));
        adresar = t.dir.path() + QStringLiteral("/vykazy/");
    }
    UlozenieXml uloz() { return uloz_xml(d, polia, adresar, t.spravy, t.dialogy); }
    QString cesta(const QString& meno) const { return adresar + meno; }

    XmlDokument d;
    QString adresar;
};

TEST_F(UlozenieXmlTest, SavesTheFileAndTheAttachmentBesideIt) {
    t.dialogy.odpovedz(cesta(QStringLiteral("NR0005.XML")));
    const UlozenieXml u = uloz();
    EXPECT_EQ(u.vysledok, VysledokXml::Ulozeny);
    // The name returned has no extension.
    EXPECT_EQ(u.xml_nazov_suboru, QStringLiteral("NR0005"));
    ASSERT_EQ(t.dialogy.poziadavky().size(), 1u);
    const SuborovyDialog& dlg = t.dialogy.poziadavky()[0].subor;
    EXPECT_EQ(dlg.filter, QStringLiteral("Súbor XML (*.xml)|*.xml|"));
    EXPECT_EQ(dlg.priecinok, adresar);
    EXPECT_EQ(dlg.meno, QStringLiteral("NR0005"));
    // The dialog is not asked to confirm overwriting; uloz_xml asks itself, as the next-but-one
    // test shows.
    EXPECT_FALSE(dlg.pytaj_prepisanie);

    // The saved XML equals the bytes rendered with the attachment name taken from the chosen file.
    EXPECT_EQ(obsah(cesta(QStringLiteral("NR0005.XML"))), bajty_xml(d, QStringLiteral("NR0005.txt")));
    // Each attachment entry is the moved notes with their blank, then CR LF.
    EXPECT_EQ(obsah(cesta(QStringLiteral("NR0005.txt"))),
              QByteArray(501, 'a') + " \r\n" + QByteArray(501, 'b') + " \r\n");
    EXPECT_EQ(t.spravy.texty(), QStringList{QStringLiteral("Poznámky dlhšie ako 500 znakov (2) boli uložené do "
                                                           "príložného súboru  ") +
                                            cesta(QStringLiteral("NR0005.txt")) + QStringLiteral("  .")});
    EXPECT_EQ(t.spravy.spravy()[0].ikona, Ikona::Informacia);
}

TEST_F(UlozenieXmlTest, AnotherNameNamesItsAttachmentInTheReferences) {
    t.dialogy.odpovedz(cesta(QStringLiteral("other.xml")));
    // The attachment takes the chosen base name and the references name it.
    EXPECT_EQ(uloz().cesta_prilohy, cesta(QStringLiteral("other.txt")));
    const QString xml = cp1250::dekoduj(obsah(cesta(QStringLiteral("other.xml"))));
    EXPECT_TRUE(xml.contains(QStringLiteral("poznamka=\"Poznámka č.  1 v príložnom súbore other.txt\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("poznamka=\"Poznámka č.  2 v príložnom súbore other.txt\"")));
    EXPECT_FALSE(xml.contains(QStringLiteral("NR0005")));
    EXPECT_TRUE(QFile::exists(cesta(QStringLiteral("other.txt"))));
    EXPECT_FALSE(QFile::exists(cesta(QStringLiteral("NR0005.txt"))));
    // The document keeps the build's own name for the next save.
    EXPECT_TRUE(d.xml_riadky().join(u'\n').contains(QStringLiteral("súbore NR0005.txt")));
}

TEST_F(UlozenieXmlTest, NameWithoutExtensionGetsXml) {
    t.dialogy.odpovedz(cesta(QStringLiteral("plan")));
    // A name without an extension gets ".XML" in capitals, while the attachment still gets ".txt".
    EXPECT_EQ(uloz().cesta, cesta(QStringLiteral("plan.XML")));
    EXPECT_TRUE(QFile::exists(cesta(QStringLiteral("plan.XML"))));
    EXPECT_TRUE(QFile::exists(cesta(QStringLiteral("plan.txt"))));
}

TEST_F(UlozenieXmlTest, MissingNumberAndAbbreviation) {
    // Text29 "0" counts as missing and is cleared; the abbreviation is trimmed and written back
    // into the fields.
    polia.Text29 = QStringLiteral("0");
    polia.Text36 = QStringLiteral("  NR ");
    // An empty dialog answer cancels, with its own message.
    t.dialogy.odpovedz(QString());
    EXPECT_EQ(uloz().vysledok, VysledokXml::Zruseny);
    EXPECT_EQ(polia.Text29, QString());
    EXPECT_EQ(polia.Text36, QStringLiteral("NR"));
    EXPECT_EQ(t.spravy.texty(), (QStringList{QStringLiteral("Chýba číslo záznamu podrobného merania zmien !"),
                                             QStringLiteral("Zadajte prosím názov XML súboru ručne !!!"),
                                             QStringLiteral("Uloženie súboru zrušené užívateľom !")}));
    // With the number missing, the proposed name is the abbreviation alone.
    EXPECT_EQ(t.dialogy.poziadavky()[0].subor.meno, QStringLiteral("NR"));

    t.spravy.vymaz();
    polia.Text29 = QStringLiteral("12");
    polia.Text36 = QStringLiteral("   ");
    t.dialogy.odpovedz(QString());
    uloz();
    EXPECT_EQ(polia.Text36, QString());
    EXPECT_EQ(t.spravy.texty(), (QStringList{QStringLiteral("Chýba skratka názvu katastrálneho územia !"),
                                             QStringLiteral("Zadajte prosím názov XML súboru ručne !!!"),
                                             QStringLiteral("Uloženie súboru zrušené užívateľom !")}));
    // With the abbreviation missing, the proposed name is the padded number alone.
    EXPECT_EQ(t.dialogy.poziadavky()[1].subor.meno, QStringLiteral("0012"));
}

TEST_F(UlozenieXmlTest, ExistingFileAndNoWritesNothing) {
    subory::zapis_riadky(cesta(QStringLiteral("NR0005.XML")), {QStringLiteral("starý")});
    subory::zapis_riadky(cesta(QStringLiteral("NR0005.txt")), {QStringLiteral("stará príloha")});
    t.dialogy.odpovedz(cesta(QStringLiteral("NR0005.XML")));
    // Answering No leaves both old files as they were.
    t.spravy.odpovedz(Odpoved::No);
    EXPECT_EQ(uloz().vysledok, VysledokXml::Neprepisany);
    ASSERT_EQ(t.spravy.spravy().size(), 2u);
    EXPECT_EQ(t.spravy.spravy()[0].text, QStringLiteral("Zadaný súbor už existuje. Prepísať ?"));
    EXPECT_EQ(t.spravy.spravy()[0].tlacidla, Tlacidla::YesNo);
    EXPECT_EQ(t.spravy.spravy()[0].ikona, Ikona::Vykricnik);
    EXPECT_EQ(t.spravy.spravy()[1].text, QStringLiteral("Uloženie súboru bolo zrušené !"));
    EXPECT_EQ(subory::citaj_riadky(cesta(QStringLiteral("NR0005.XML"))), QStringList{QStringLiteral("starý")});
    EXPECT_EQ(subory::citaj_riadky(cesta(QStringLiteral("NR0005.txt"))), QStringList{QStringLiteral("stará príloha")});

    // Yes replaces both.
    t.dialogy.odpovedz(cesta(QStringLiteral("NR0005.XML")));
    t.spravy.odpovedz(Odpoved::Yes);
    EXPECT_EQ(uloz().vysledok, VysledokXml::Ulozeny);
    EXPECT_EQ(obsah(cesta(QStringLiteral("NR0005.XML"))), bajty_xml(d, QStringLiteral("NR0005.txt")));
}

TEST_F(UlozenieXmlTest, FailedWriteKeepsBothOldFiles) {
    subory::zapis_riadky(cesta(QStringLiteral("NR0005.XML")), {QStringLiteral("starý")});
    // A folder with the attachment's name blocks writing it.
    QDir(adresar).mkdir(QStringLiteral("NR0005.txt"));  // the attachment cannot be written
    t.dialogy.odpovedz(cesta(QStringLiteral("NR0005.XML")));
    t.spravy.odpovedz(Odpoved::Yes);
    EXPECT_EQ(uloz().vysledok, VysledokXml::Chyba);
    EXPECT_EQ(t.spravy.texty().last(), QStringLiteral("Pri ukladaní súboru vznikla chyba č.:  75  !"));
    // The old XML survives the failed write, and no file is left beside it.
    EXPECT_EQ(subory::citaj_riadky(cesta(QStringLiteral("NR0005.XML"))), QStringList{QStringLiteral("starý")});
    EXPECT_EQ(QDir(adresar).entryList(QDir::Files), QStringList{QStringLiteral("NR0005.XML")});

    t.spravy.vymaz();
    // A chosen path in a folder that does not exist gives the other error message.
    t.dialogy.odpovedz(t.dir.path() + QStringLiteral("/chyba/NR0005.XML"));
    EXPECT_EQ(uloz().vysledok, VysledokXml::Chyba);
    EXPECT_EQ(t.spravy.texty(), QStringList{QStringLiteral("Pri ukladaní súboru vznikla chyba č.:  76  !")});
}

TEST_F(CadastralXml, WithoutAttachmentNoTextFileAndNoMessage) {
    v.kn.pridaj(kn("1", "57", "orná pôda", "", "", "", ""));
    const XmlDokument d = vytvor();
    // An unrelated x.txt beside the chosen file must stay untouched when no note moves.
    subory::zapis_riadky(t.cesta(QStringLiteral("x.txt")), {QStringLiteral("iná")});
    t.dialogy.odpovedz(t.cesta(QStringLiteral("x.xml")));
    EXPECT_EQ(uloz_xml(d, polia, t.dir.path(), t.spravy, t.dialogy).vysledok, VysledokXml::Ulozeny);
    EXPECT_EQ(t.spravy.texty(), QStringList{});
    EXPECT_EQ(subory::citaj_riadky(t.cesta(QStringLiteral("x.txt"))), QStringList{QStringLiteral("iná")});
    EXPECT_EQ(obsah(t.cesta(QStringLiteral("x.xml"))), bajty_xml(d, d.subor_prilohy()));
}

}  // namespace
