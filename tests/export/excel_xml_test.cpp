/*
 * Tests the workbook export in Excel's XML spreadsheet format. The ExcelXml fixture fills a
 * compiled statement grid `z` for form C or E and runs export_excel, with TestContext's dialog and
 * message stubs giving the answers. It then reads the written file back as lines. The small
 * builders below produce the exact cell lines the writer is expected to emit, and Zosit cuts a
 * sheet's lines into rows. rozloz replays the GP and ZPMZ sheets the way a spreadsheet places rows
 * and cells. Each test must fill `z` (zostav, obnova_tabulky or Legenda_Kodov) before exportuj,
 * because the export reads that grid.
 */
#include "export/excel_xml.h"

#include "compilation/compiled_statement.h"
#include "compilation/legend.h"
#include "document/statement_file.h"
#include "platform/runtime.h"
#include "document/routines.h"
#include "document/statement.h"
#include "platform/cp1250.h"
#include "platform/files.h"
#include "support/golden.h"
#include "support/sample_statement.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <set>
#include <ostream>
#include "tarvix_data_dir.h"

// Readable texts in the failure messages (defined with the cadastral XML's tests).
void PrintTo(const QString& s, std::ostream* os);

namespace {

// Returns the file's whole content, or an empty array when it can't be opened, so a missing file
// compares as empty content instead of failing here.
QByteArray obsah(const QString& cesta) {
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// The closing line of each row; rady drops it so that a row holds only its cell lines.
const QString kKoniecRiadku = QStringLiteral("   </Row>");
// The exact opening line of every sheet C row. rady starts a new row only on this text, so a row
// opened with other attributes would be read as cells of the row before.
const QString kRiadokC = QStringLiteral("   <Row ss:AutoFitHeight=\"0\" ss:Height=\"20.0625\" ss:StyleID=\"s95\">");
// The exact opening line of every sheet E row, used the same way as kRiadokC.
const QString kRiadokE = QStringLiteral("   <Row ss:AutoFitHeight=\"0\" ss:Height=\"15.75\">");

// An empty styled cell line, indented four spaces as the writer indents it. The style name is
// inserted verbatim.
QString e(const char* styl) { return QStringLiteral("    <Cell ss:StyleID=\"%1\"/>").arg(QLatin1String(styl)); }
// A string cell. The text is inserted as given, so callers pass it already escaped, e.g.
// "A&amp;B&lt;C>" for the text A&B<C>.
QString tx(const char* styl, const QString& text) {
    return QStringLiteral("    <Cell ss:StyleID=\"%1\"><Data ss:Type=\"String\">%2</Data></Cell>")
        .arg(QLatin1String(styl), text);
}
// A string cell merged across `dalsie` further columns, so m(4, ...) covers five columns. The
// first arg fills %1 because chained arg calls replace the lowest remaining placeholder; the
// second fills %2 and %3.
QString m(int dalsie, const char* styl, const QString& text) {
    return QStringLiteral("    <Cell ss:MergeAcross=\"%1\" ss:StyleID=\"%2\"><Data ss:Type=\"String\">%3</Data></Cell>")
        .arg(dalsie)
        .arg(QLatin1String(styl), text);
}
// An empty cell merged across `dalsie` further columns, as legend rows use under a label or code
// that isn't repeated.
QString me(int dalsie, const char* styl) {
    return QStringLiteral("    <Cell ss:MergeAcross=\"%1\" ss:StyleID=\"%2\"/>").arg(dalsie).arg(QLatin1String(styl));
}
// One empty cell line per style, in the given order, so a list of N styles stands for N columns.
QStringList prazdne(std::initializer_list<const char*> styly) {
    QStringList r;
    for (const char* s : styly) r.append(e(s));
    return r;
}

// Styles of an ordinary empty form C row, one per column: 16 entries, matching the MergeAcross of
// 15 that the note rows use.
const std::initializer_list<const char*> kObycajneC = {"s96",  "s104", "s105", "s101", "s105", "s100",
                                                      "s96",  "s106", "s101", "s106", "s102", "s96",
                                                      "s105", "s101", "s107", "s100"};
// Styles of an ordinary empty form E row: 18 entries, matching the note rows' MergeAcross of 17.
const std::initializer_list<const char*> kObycajneE = {"s210", "s214", "s212", "s213", "s214", "s212",
                                                      "s214", "s215", "s210", "s214", "s212", "s214",
                                                      "s216", "s217", "s218", "s219", "s220", "s215"};

// The texts of the compiled grid, laid out as the compilation leaves them:
// captions in every cell of their range, the dashed line in every column.
struct RiadokMriezky {
    int od, po;  // columns (of form C; form E moves them as the compilation does)
    const char* text;
};

// A workbook as written: its lines, and each worksheet's row lines after a
// given line split into rows of cell lines.
struct Zosit {
    // Every line of the written file, in order, without line ends.
    QStringList riadky;

    // Index of the first line equal to `riadok` at or after `od`, or -1 when there is none.
    int najdi(const QString& riadok, int od = 0) const { return static_cast<int>(riadky.indexOf(riadok, od)); }
    // The rows from line `od` up to the line "    </Table>", each its cell lines.
    std::vector<QStringList> rady(int od, const QString& otvorenie) const {
        // Reading stops at the first "    </Table>" line or at the end. An opening line starts a
        // row, closing lines are dropped, and any other line is a cell of the current row.
        std::vector<QStringList> r;
        for (int i = od; i < riadky.size() && riadky[i] != QStringLiteral("    </Table>"); ++i) {
            if (riadky[i] == otvorenie) {
                r.emplace_back();
            } else if (riadky[i] != kKoniecRiadku) {
                // A cell line before any opening means `od` points at the wrong place. The empty
                // result then makes the callers' size assertions fail instead of giving misplaced
                // cells.
                if (r.empty()) return {};
                r.back().append(riadky[i]);
            }
        }
        return r;
    }
};

class ExcelXml : public ::testing::Test {
public:
    // Each test starts from filled test data and an empty statement. The statements folder is the
    // temporary folder with a trailing slash, which the dialog test compares as is, and the
    // default target is vykaz.XML there.
    ExcelXml() {
        t.dopln_data();
        ctx().vykaz.vymaz_vykaz();
        ctx().vykaz.vykaz_adresar = t.dir.path() + u'/';
        cesta = t.cesta(QStringLiteral("vykaz.XML"));
    }
    AppContext& ctx() { return t.ctx(); }

    // The statement of every row kind, on form C or E.
    void zostav(bool form_e) {
        // The table definition lays out the form's heading rows and columns; it has to run before
        // any napis into the grid.
        if (form_e)
            definicia_tabulky_E(z);
        else
            definicia_tabulky_C(z);
        // The column count of the form in use; the dashed line and the legend heading span all of
        // these columns.
        const int sirka = form_e ? kStlpceE : kStlpceC;
        // Captions, totals, notes and legend stand in the grid's own columns
        // on both forms; a record's cells move with the form.
        auto napis = [&](int r, int od, int po, const QString& text) {
            for (int c = od; c <= po; ++c) z.napis(r, c, text);
        };
        // Maps a form C column through z.stlpec, so a record lands in the matching column on form
        // E. Form C column 7 is checked at cell index 9 of the sheet E row.
        auto zaznam = [&](int r, int c, const QString& text) { z.napis(r, z.stlpec(c), text); };
        // Grid row 5 is the second written row (c[1]), since writing starts after the heading rows
        // and grid row 4 is c[0].
        napis(5, 0, 5, QStringLiteral("Stav podľa registra C KN"));
        zaznam(7, 0, QStringLiteral("12"));
        zaznam(7, 2, QStringLiteral("345/2"));
        // The surrounding spaces should be gone in the written cell ("1234").
        zaznam(7, 4, QStringLiteral(" 1234 "));
        zaznam(7, 5, QStringLiteral("orná pôda"));
        zaznam(7, 15, QStringLiteral("Novák Ján"));
        napis(8, 0, 5, QStringLiteral("Pôvodné kat.úz. : Xyz"));
        // Markup characters, checked for escaping in the written cell.
        zaznam(8, 7, QStringLiteral("A&B<C>"));
        napis(9, 0, 1, QStringLiteral("LV pred THM"));
        napis(10, 0, 5, QStringLiteral("Stav právny je totožný s registrom C KN"));
        napis(11, 0, 3, QStringLiteral("Stav právny"));
        // The closing dashed line over every column: 149 dashes on form C, 172 on form E. It is
        // written as a row of empty bordered cells.
        napis(12, 0, sirka - 1, QString(form_e ? 172 : 149, u'-'));
        // With zostava_riadok_ciary set to 13 below, this totals row stays ordinary, row 14 stays
        // an empty ordinary row, and rows from 15 on are written as notes.
        napis(13, 0, 0, QStringLiteral("Spolu  :"));
        napis(15, 0, 0, QStringLiteral("Poznámky:"));
        // The leading spaces of a note are kept in its written cell.
        napis(16, 0, 0, QStringLiteral("          odsadená poznámka"));
        napis(17, 0, sirka - 1, QStringLiteral("Legenda: "));
        // Rows 18 to 25 are legend lines covering every case of code parsing: a label before the
        // code, a leading code, no dash, a one-digit code, a five-digit code, a dash inside text,
        // and a second label.
        napis(18, 0, 0, QStringLiteral("Kód spôsobu využívania  13100 - Pozemky"));
        napis(19, 0, 0, QStringLiteral("  13200 - Nádvorie "));
        napis(20, 0, 0, QStringLiteral(" riadok bez pomlčky "));
        napis(21, 0, 0, QStringLiteral("1-2 a"));
        napis(22, 0, 0, QStringLiteral("12345-x"));
        napis(23, 0, 0, QStringLiteral("        pokračovanie textu - a ďalej"));
        napis(24, 0, 0, QStringLiteral("Kód druhu stavby  5  - Budova letísk"));
        napis(25, 0, 0, QStringLiteral("15 - Administratívna budova"));
        // 26 grid rows, 0 to 25, so rows 4 to 25 give 22 written rows.
        z.grid.setRows(26);
        z.zostava_riadok_ciary = 13;
        // Legend heading at row 17; every row after it is written as a three-cell legend row.
        z.vykaz_legenda_riadok = z.zostava_legenda_riadok = 17;
    }

    // Queues `cesta` as the save dialog's answer, then exports the grid. The chosen path goes into
    // `subor`, and every bool the export passes to its callback is appended to `kurzor`.
    ExportExcel exportuj() {
        t.dialogy.odpovedz(cesta);
        return export_excel(ctx(), z, subor, [this](bool b) { kurzor.push_back(b); });
    }
    // The target file's lines as they are on disk after the export.
    Zosit zosit() const { return Zosit{subory::citaj_riadky(cesta)}; }
    // The line count of a template file in the test context's folder.
    int riadkov_sablony(const QString& meno) const {
        return static_cast<int>(subory::citaj_riadky(t.priecinok->subor(meno)).size());
    }
    // The line after the heading rows of sheet C and of sheet E.
    int zaciatok_c() const { return riadkov_sablony(kSablonaStyly) + riadkov_sablony(kSablonaC); }

    // The test context: temporary folder, template folder, and dialog and message stubs.
    TestContext t;
    // The compiled grid that every export writes out.
    ZostavenyVykaz z;
    // The default target path, answered to the save dialog by exportuj.
    QString cesta;
    // Receives the path the export chose.
    QString subor;
    // Each value the export passed to its callback, in call order.
    std::vector<bool> kurzor;
};

// Rows of form C from the grid, each kind with its cells.
TEST_F(ExcelXml, FormCGivesEveryRowKindItsCells) {
    zostav(false);
    const ExportExcel v = exportuj();
    // On failure, every message shown is joined into the assertion text for diagnosis.
    ASSERT_EQ(v.vysledok, VysledokExcel::Ulozeny) << t.spravy.texty().join(u'|').toStdString();
    EXPECT_TRUE(t.spravy.spravy().empty());
    EXPECT_EQ(subor, cesta);
    // The callback was called with true before writing and with false after.
    EXPECT_EQ(kurzor, (std::vector<bool>{true, false}));

    const Zosit w = zosit();
    // The templates come first, unchanged.
    QStringList sablony = subory::citaj_riadky(t.priecinok->subor(kSablonaStyly));
    sablony += subory::citaj_riadky(t.priecinok->subor(kSablonaC));
    // Both templates are copied unchanged at the start of the workbook.
    EXPECT_EQ(w.riadky.mid(0, sablony.size()), sablony);

    const std::vector<QStringList> c = w.rady(zaciatok_c(), kRiadokC);
    // 26 grid rows minus the 4 heading rows.
    ASSERT_EQ(c.size(), 22u);  // grid rows 4 to 25
    EXPECT_EQ(c[0], prazdne(kObycajneC));
    // The caption row is 6 empty cells, one cell merged over 5 columns, and 5 more empty cells: 16
    // columns in all.
    QStringList a = prazdne({"s96", "s104", "s105", "s101", "s105", "s119"});
    a << m(4, "m22628242", QStringLiteral("Stav podľa registra C KN"))
      << prazdne({"s96", "s105", "s101", "s107", "s100"});
    EXPECT_EQ(c[1], a);
    QStringList zaznam = prazdne(kObycajneC);
    zaznam[0] = tx("s96", QStringLiteral("12"));
    zaznam[2] = tx("s105", QStringLiteral("345/2"));
    // The padded " 1234 " comes out trimmed.
    zaznam[4] = tx("s105", QStringLiteral("1234"));
    zaznam[5] = tx("s100", QStringLiteral("orná pôda"));
    zaznam[15] = tx("s100", QStringLiteral("Novák Ján"));
    EXPECT_EQ(c[3], zaznam);
    QStringList povodne = prazdne(kObycajneC);
    // The first cell of this row takes a different style from a record row's first cell.
    povodne[0] = tx("s118", QStringLiteral("Pôvodné kat.úz. : Xyz"));
    // & and < are escaped; > is left as it is.
    povodne[7] = tx("s106", QStringLiteral("A&amp;B&lt;C>"));
    EXPECT_EQ(c[4], povodne);
    QStringList lv = prazdne(kObycajneC);
    lv[0] = tx("s118", QStringLiteral("LV pred THM"));
    EXPECT_EQ(c[5], lv);
    // 5 empty cells, one cell merged over 7 columns and 4 more make 16. The caption gains six
    // leading spaces.
    QStringList b = prazdne({"s96", "s104", "s105", "s101", "s105"});
    b << m(6, "m22628252", QStringLiteral("      Stav právny je totožný s registrom C KN"))
      << prazdne({"s105", "s101", "s107", "s100"});
    EXPECT_EQ(c[6], b);
    // 7 empty cells, a 3-column merge and 6 more cells make 16.
    QStringList pravny = prazdne({"s96", "s104", "s105", "s101", "s105", "s100", "s108"});
    pravny << m(2, "m22628232", QStringLiteral("Stav právny")) << prazdne({"s114", "s96", "s105", "s101", "s107", "s100"});
    EXPECT_EQ(c[7], pravny);
    // The dashed line becomes 16 empty cells with their own border styles; no dash text is
    // written.
    EXPECT_EQ(c[8], prazdne({"s123", "s124", "s125", "s126", "s125", "s127", "s123", "s125", "s126", "s125", "s128",
                             "s123", "s125", "s126", "s129", "s127"}));
    QStringList spolu = prazdne(kObycajneC);
    spolu[0] = tx("s96", QStringLiteral("Spolu  :"));
    EXPECT_EQ(c[9], spolu);
    // The row after the totals is still an ordinary row; the notes follow,
    // up to and including "Legenda: ", as the grid holds them.
    EXPECT_EQ(c[10], prazdne(kObycajneC));
    // Each note row is a single cell merged across all 16 columns.
    EXPECT_EQ(c[11], QStringList{m(15, "s133", QStringLiteral("Poznámky:"))});
    EXPECT_EQ(c[12], QStringList{m(15, "s133", QStringLiteral("          odsadená poznámka"))});
    EXPECT_EQ(c[13], QStringList{m(15, "s133", QStringLiteral("Legenda: "))});
    // Legend lines: label, code and text. The code cell holds the code
    // before the first dash, of any length, and " -"; a row whose dash
    // follows no code continues a text and has no code.
    const std::vector<QStringList> legenda = {
        {m(2, "s503", QStringLiteral("Kód spôsobu využívania")), m(1, "s503", QStringLiteral("13100 -")),
         m(10, "s502", QStringLiteral("Pozemky"))},
        {me(2, "s503"), m(1, "s503", QStringLiteral("13200 -")), m(10, "s502", QStringLiteral("Nádvorie"))},
        {me(2, "s503"), me(1, "s503"), m(10, "s502", QStringLiteral("riadok bez pomlčky"))},
        {me(2, "s503"), m(1, "s503", QStringLiteral("1 -")), m(10, "s502", QStringLiteral("2 a"))},
        {me(2, "s503"), m(1, "s503", QStringLiteral("12345 -")), m(10, "s502", QStringLiteral("x"))},
        {me(2, "s503"), me(1, "s503"), m(10, "s502", QStringLiteral("pokračovanie textu - a ďalej"))},
        {m(2, "s503", QStringLiteral("Kód druhu stavby")), m(1, "s503", QStringLiteral("5 -")),
         m(10, "s502", QStringLiteral("Budova letísk"))},
        {me(2, "s503"), m(1, "s503", QStringLiteral("15 -")), m(10, "s502", QStringLiteral("Administratívna budova"))},
    };
    // The legend begins at grid row 18, which is c[14]. Each line has 3 cells covering 3, 2 and 11
    // columns, again 16.
    for (size_t i = 0; i < legenda.size(); ++i) EXPECT_EQ(c[14 + i], legenda[i]) << "legend line " << i;

    // Sheet E: its template, 38 blank rows and its end.
    const int e0 = w.najdi(QStringLiteral("    </Table>")) + 29 + riadkov_sablony(kSablonaE);
    const std::vector<QStringList> re = w.rady(e0, kRiadokE);
    // With the statement on form C, sheet E gets 38 blank rows.
    ASSERT_EQ(re.size(), 38u);
    for (const QStringList& r : re) EXPECT_EQ(r, prazdne(kObycajneE));
    // The file ends with the closing workbook element.
    EXPECT_EQ(w.riadky.back(), QStringLiteral("</Workbook>"));
}

// Form E: the grid goes to sheet E, sheet C gets 53 blank rows.
TEST_F(ExcelXml, FormEFillsSheetEAndBlanksSheetC) {
    // The same grid on form E, so the captions stay in the grid's columns and the records move.
    zostav(true);
    ASSERT_EQ(exportuj().vysledok, VysledokExcel::Ulozeny);
    const Zosit w = zosit();
    const std::vector<QStringList> c = w.rady(zaciatok_c(), kRiadokC);
    // Sheet C keeps 53 blank ordinary rows when the statement is on form E.
    ASSERT_EQ(c.size(), 53u);
    for (const QStringList& r : c) EXPECT_EQ(r, prazdne(kObycajneC));

    const int e0 = w.najdi(QStringLiteral("    </Table>")) + 29 + riadkov_sablony(kSablonaE);
    const std::vector<QStringList> re = w.rady(e0, kRiadokE);
    ASSERT_EQ(re.size(), 22u);
    const std::initializer_list<const char*> zaciatok = {"s210", "s214", "s212", "s213", "s214", "s212", "s214", "s215"};
    QStringList a = prazdne(zaciatok);
    // On form E, 8 cells, one empty cell, a 3-column merge and 6 more cells make 18.
    a << e("s231") << m(2, "m22633458", QStringLiteral("Stav podľa registra C KN"))
      << prazdne({"s232", "s217", "s218", "s219", "s220", "s215"});
    EXPECT_EQ(re[1], a);
    QStringList povodne = prazdne(kObycajneE);
    povodne[0] = tx("s225", QStringLiteral("Pôvodné kat.úz. : Xyz"));
    // A record written at form C column 7 appears at cell index 9 of the form E row.
    povodne[9] = tx("s214", QStringLiteral("A&amp;B&lt;C>"));
    EXPECT_EQ(re[4], povodne);
    QStringList b = prazdne(zaciatok);
    // 8 cells, a 5-column merge and 5 more cells make 18.
    b << m(4, "m22633468", QStringLiteral("Stav právny je totožný s registrom C KN"))
      << prazdne({"s217", "s218", "s219", "s220", "s215"});
    EXPECT_EQ(re[6], b);
    QStringList pravny = prazdne(zaciatok);
    pravny << e("s210") << m(2, "m22633448", QStringLiteral("Stav právny"))
           << prazdne({"s216", "s217", "s218", "s219", "s220", "s215"});
    EXPECT_EQ(re[7], pravny);
    // The dashed line as 18 empty bordered cells.
    EXPECT_EQ(re[8], prazdne({"s239", "s240", "s241", "s242", "s240", "s241", "s240", "s243", "s239", "s240", "s241",
                              "s240", "s244", "s245", "s246", "s247", "s248", "s243"}));
    // A note row merges across all 18 columns of form E.
    EXPECT_EQ(re[12], QStringList{m(17, "s250", QStringLiteral("          odsadená poznámka"))});
    // On form E the legend's text cell covers 13 columns: 3 + 2 + 13 = 18.
    EXPECT_EQ(re[14], (QStringList{m(2, "s501", QStringLiteral("Kód spôsobu využívania")),
                                   m(1, "s501", QStringLiteral("13100 -")), m(12, "s500", QStringLiteral("Pozemky"))}));
}

// A grid of the heading rows alone: the template's rows, then the sheet's end.
TEST_F(ExcelXml, GridWithoutRowsGivesTheTemplateAndTheEnd) {
    for (bool form_e : {false, true}) {
        SCOPED_TRACE(form_e ? "form E" : "form C");
        if (form_e)
            definicia_tabulky_E(z);
        else
            definicia_tabulky_C(z);
        // Only the heading rows remain, so no statement row is written.
        z.grid.setRows(kRiadkyHlavicky);
        ASSERT_EQ(exportuj().vysledok, VysledokExcel::Ulozeny);
        const Zosit w = zosit();
        const int c0 = zaciatok_c();
        if (form_e) {
            // On form E, sheet C still gets its 53 blank rows, and sheet E closes right after its
            // template.
            EXPECT_EQ(w.rady(c0, kRiadokC).size(), 53u);
            const int e0 = w.najdi(QStringLiteral("    </Table>")) + 29 + riadkov_sablony(kSablonaE);
            EXPECT_EQ(w.riadky[e0], QStringLiteral("    </Table>"));
        } else {
            // On form C the table closes on the first line after the templates.
            EXPECT_EQ(w.riadky[c0], QStringLiteral("    </Table>"));
        }
    }
}

// A statement as the compilation lays it out: one row on the sheet of its
// form for every grid row from row 4 on, the closing dashed line as dash
// cells, the totals as an ordinary row, the notes and the legend as theirs.
TEST_F(ExcelXml, CompiledStatementExportsRowForRow) {
    Statement& v = ctx().vykaz;
    // A sample statement of type 1; VelkostVykazu gives its section sizes.
    napln_vzorovy_vykaz(v, 1, VelkostVykazu{12, 0, 0, 2});
    v.vykaz_parametre[1] = v.vykaz_parametre[2] = 0;  // with the totals row
    for (bool form_e : {false, true}) {
        SCOPED_TRACE(form_e ? "form E" : "form C");
        // Compiles the statement into `z` for the form; z.dokoncene reports that the compilation
        // finished.
        obnova_tabulky(ctx(), form_e, z);
        ASSERT_TRUE(z.dokoncene);
        ASSERT_EQ(exportuj().vysledok, VysledokExcel::Ulozeny);
        const Zosit w = zosit();
        const int c0 = zaciatok_c();
        const std::vector<QStringList> rady =
            form_e ? w.rady(w.najdi(QStringLiteral("    </Table>")) + 29 + riadkov_sablony(kSablonaE), kRiadokE)
                   : w.rady(c0, kRiadokC);
        // One written row for every grid row past the headings.
        ASSERT_EQ(static_cast<int>(rady.size()), z.grid.Rows() - kRiadkyHlavicky);
        const int stlpcov = form_e ? kStlpceE : kStlpceC;
        int ciary = 0, spolu = 0, poznamky = 0, legenda = 0;
        for (int r = kRiadkyHlavicky; r < z.grid.Rows(); ++r) {
            const QStringList& cells = rady[static_cast<size_t>(r - kRiadkyHlavicky)];
            const QString t0 = z.grid.TextMatrix(r, 0);
            // The order of the tests matters. Legend rows come after the legend row, and rows more
            // than one past zostava_riadok_ciary are notes. Only then are the dash line and totals
            // told apart by their text.
            if (z.zostava_legenda_riadok > 0 && r > z.zostava_legenda_riadok) {
                EXPECT_EQ(cells.size(), 3) << r;
                ++legenda;
            } else if (r > z.zostava_riadok_ciary + 1) {
                // A note is one cell spanning every column, holding the text of the grid's column
                // 0.
                EXPECT_EQ(cells, QStringList{m(stlpcov - 1, form_e ? "s250" : "s133", t0)}) << r;
                ++poznamky;
            } else if (t0.startsWith(QStringLiteral("------"))) {
                EXPECT_EQ(cells.size(), stlpcov);
                // Every cell of the dash row is self-closing, i.e. empty.
                EXPECT_EQ(cells.filter(QStringLiteral("/>")).size(), stlpcov) << r;
                ++ciary;
            } else if (t0 == QStringLiteral("Spolu  :")) {
                EXPECT_EQ(cells[0], tx(form_e ? "s210" : "s96", QStringLiteral("Spolu  :")));
                ++spolu;
            } else {
                // Ordinary rows have one cell line per column. Only "Stav " captions have fewer,
                // because their merged cell covers several columns.
                EXPECT_TRUE(cells.size() == stlpcov || t0.startsWith(QStringLiteral("Stav "))) << r;
            }
        }
        EXPECT_EQ(ciary, 1);
        EXPECT_EQ(spolu, 1);
        EXPECT_GT(poznamky, 0);
        EXPECT_GT(legenda, 0);
    }
}

// The shipped samples with the legend built from the shipped code lists:
// on both forms every legend line of the workbook that names a code holds
// exactly that code and " -" in its code cell, and its text in the text cell.
TEST_F(ExcelXml, SampleLegendsGiveEachCodeItsOwnCell) {
    // The shipped samples in the data folder; the count of 25 guards against the set changing
    // unnoticed.
    const QDir vzory(QStringLiteral(TARVIX_DATA_DIR "/vzory"));
    const QStringList subory = vzory.entryList({QStringLiteral("*.zq")}, QDir::Files, QDir::Name);
    ASSERT_EQ(subory.size(), 25);
    // An optional label of words followed by two spaces, then a code of 1 to 5 digits, spaces, "-
    // " and the text. For example, "Kód druhu stavby  5  - Budova letísk" gives code "5" and text
    // "Budova letísk".
    const QRegularExpression kod(QStringLiteral("^(?:Kód \\S+(?: \\S+)*  )?(\\d{1,5}) +- (.+)$"));
    int bunky = 0;
    for (const QString& s : subory) {
        for (const bool form_e : {false, true}) {
            SCOPED_TRACE(s.toStdString() + (form_e ? " E" : " C"));
            // Each sample replaces the statement, and Legenda_Kodov compiles it with the legend
            // built from the code lists.
            ASSERT_TRUE(nacitaj_vykaz_zo_suboru(vzory.filePath(s), ctx()));
            ASSERT_TRUE(Legenda_Kodov(ctx(), form_e, z));
            ASSERT_EQ(exportuj().vysledok, VysledokExcel::Ulozeny);
            const Zosit w = zosit();
            const std::vector<QStringList> rady =
                form_e ? w.rady(w.najdi(QStringLiteral("    </Table>")) + 29 + riadkov_sablony(kSablonaE), kRiadokE)
                       : w.rady(zaciatok_c(), kRiadokC);
            const char* styl = form_e ? "s501" : "s503";
            for (int r = z.zostava_legenda_riadok + 1; r < z.grid.Rows(); ++r) {
                // Compared trimmed, since the regex anchors at both ends.
                const QString t = rt::Trim(z.grid.TextMatrix(r, 0));
                const QStringList& cells = rady[static_cast<size_t>(r - kRiadkyHlavicky)];
                ASSERT_EQ(cells.size(), 3) << r;
                const QRegularExpressionMatch m1 = kod.match(t);
                if (!m1.hasMatch()) {
                    // A line that names no code must leave the code cell empty.
                    EXPECT_EQ(cells[1], me(1, styl)) << t.toStdString();
                    continue;
                }
                EXPECT_EQ(cells[1], m(1, styl, m1.captured(1) + QStringLiteral(" -"))) << t.toStdString();
                // Only the first 20 characters of the text are looked for in the text cell.
                EXPECT_TRUE(cells[2].contains(rt::Left(m1.captured(2), 20))) << t.toStdString();
                ++bunky;
            }
        }
    }
    // More than 400 code cells over all samples and both forms, so the loop can't pass by meeting
    // no codes.
    EXPECT_GT(bunky, 400);
}

// The workbook is XML that reads back: every element closes, every style it
// names is defined in the style template, and the texts come back as the
// statement holds them.
TEST_F(ExcelXml, WorkbookIsWellFormedAndDefinesEveryStyleItUses) {
    QSet<QString> definovane;
    {
        // The style template alone, closed, for its style table.
        QString text = cp1250::dekoduj(obsah(t.priecinok->subor(kSablonaStyly)));
        text.replace(QStringLiteral("encoding=\"windows-1250\""), QStringLiteral("encoding=\"UTF-8\""));
        QXmlStreamReader r(text + QStringLiteral("</Workbook>"));
        while (!r.atEnd())
            if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QStringLiteral("Style"))
                definovane.insert(r.attributes().value(QStringLiteral("ss:ID")).toString());
        // A parse error here would leave the style set incomplete, so the test stops.
        ASSERT_FALSE(r.hasError()) << r.errorString().toStdString();
    }
    // The styles the statement sheets name.
    for (const char* s : {"s95", "s96", "s100", "s101", "s102", "s104", "s105", "s106", "s107", "s108", "s114", "s118",
                          "s119", "s123", "s124", "s125", "s126", "s127", "s128", "s129", "s133", "s502", "s503",
                          "m22628232", "m22628242", "m22628252", "s210", "s212", "s213", "s214", "s215", "s216",
                          "s217", "s218", "s219", "s220", "s225", "s231", "s232", "s239", "s240", "s241", "s242",
                          "s243", "s244", "s245", "s246", "s247", "s248", "s250", "s500", "s501", "m22633448",
                          "m22633458", "m22633468"})
        EXPECT_TRUE(definovane.contains(QLatin1String(s))) << s;

    Statement& v = ctx().vykaz;
    // Items 1 to 53 of the GP table carry markup characters and the CDATA end sequence.
    for (int i = 1; i <= 53; ++i) v.gp_tabulka[static_cast<size_t>(i)] = QStringLiteral("p%1 A&B<C>]]>").arg(i);
    // A character with no windows-1250 byte and a control character; both must still give
    // well-formed XML.
    v.gp_tabulka[gp_obec] = QStringLiteral("Šaľa \u2192 \x01koniec");
    v.zpmz_riadky = {QStringLiteral("prvý <riadok>"), QStringLiteral("  & druhý")};
    for (bool form_e : {false, true}) {
        SCOPED_TRACE(form_e ? "form E" : "form C");
        zostav(form_e);
        // A record cell with quotes, the CDATA end sequence and the same non-windows-1250
        // character.
        z.napis(7, z.stlpec(15), QStringLiteral("vlastník \"Ján\" ]]> \u2192"));
        ASSERT_EQ(exportuj().vysledok, VysledokExcel::Ulozeny);
        const QByteArray bajty = obsah(cesta);
        // The arrow has no windows-1250 byte, so it has to appear as a numeric character
        // reference.
        EXPECT_TRUE(bajty.contains("&#8594;"));
        QString text = cp1250::dekoduj(bajty);
        text.replace(QStringLiteral("encoding=\"windows-1250\""), QStringLiteral("encoding=\"UTF-8\""));
        QXmlStreamReader r(text);
        QSet<QString> pouzite;
        QStringList texty;
        QStringList harky;
        // Collects every style named, every worksheet name and every Data text, in document order.
        while (!r.atEnd()) {
            const auto tok = r.readNext();
            if (tok == QXmlStreamReader::StartElement) {
                const QString styl = r.attributes().value(QStringLiteral("ss:StyleID")).toString();
                if (!styl.isEmpty()) pouzite.insert(styl);
                if (r.name() == QStringLiteral("Worksheet"))
                    harky.append(r.attributes().value(QStringLiteral("ss:Name")).toString());
                if (r.name() == QStringLiteral("Data")) texty.append(r.readElementText());
            }
        }
        ASSERT_FALSE(r.hasError()) << r.errorString().toStdString() << " at line " << r.lineNumber();
        // Four worksheets, the last two being the GP and ZPMZ sheets.
        EXPECT_EQ(harky.size(), 4);
        EXPECT_EQ(harky.mid(2), (QStringList{QStringLiteral("Geoplán"), QStringLiteral("ZPMZ")}));
        // No style is used without a definition in the style template.
        for (const QString& s : pouzite) EXPECT_TRUE(definovane.contains(s)) << s.toStdString();
        EXPECT_TRUE(texty.contains(QStringLiteral("vlastník \"Ján\" ]]> \u2192")));
        EXPECT_TRUE(texty.contains(QStringLiteral("A&B<C>")));
        // The control character comes back as a space, hence two spaces before "koniec".
        EXPECT_TRUE(texty.contains(QStringLiteral("Šaľa \u2192  koniec")));
        EXPECT_TRUE(texty.contains(QStringLiteral("p31 A&B<C>]]>")));
        EXPECT_TRUE(texty.contains(QStringLiteral("  & druhý")));
    }
}

// ---------------------------------------------------------------------------
// The GP and ZPMZ sheets, read as a spreadsheet reads them: rows by
// ss:Index and ss:Span, cells by ss:Index, merged areas covering cells.

struct Bunka {
    QString styl;
    QString text;
    bool data = false;
};
struct Rozlozenie {
    // The number of the last row, counting spanned rows.
    int riadkov = 0;                          // the last row
    int deklarovane_riadky = 0;               // ss:ExpandedRowCount
    std::map<std::pair<int, int>, Bunka> b;  // (row, column) of each cell written
    QString chyba;                            // a cell written where another lies
    // A place with no written cell gives an empty Bunka with data false.
    Bunka at(int riadok, int stlpec) const {
        const auto i = b.find({riadok, stlpec});
        return i == b.end() ? Bunka{} : i->second;
    }
};

// Places the rows and cells of sheet lines. The lines are wrapped in a Workbook element with the
// spreadsheet namespaces so the ss: prefixes resolve, and a closing element is added only when the
// lines lack one.
Rozlozenie rozloz(const QStringList& riadky) {
    Rozlozenie r;
    // The cell lines joined again, so that split cells read as one.
    QString xml = riadky.join(u'\n');
    xml = QStringLiteral("<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                         "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                         "xmlns:x=\"urn:schemas-microsoft-com:office:excel\">") +
          xml + (xml.endsWith(QStringLiteral("</Workbook>")) ? QString() : QStringLiteral("</Workbook>"));
    QXmlStreamReader x(xml);
    std::set<std::pair<int, int>> pokryte;
    int riadok = 0;
    int stlpec = 0;
    std::pair<int, int> posledna;
    // An attribute as an integer, 0 when it is missing or not a number. That is why a missing
    // ss:Index, ss:Span or merge reads as none.
    auto cislo = [&x](const char* meno) { return x.attributes().value(QLatin1String(meno)).toInt(); };
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement) continue;
        if (x.name() == QStringLiteral("Table")) {
            r.deklarovane_riadky = cislo("ss:ExpandedRowCount");
        } else if (x.name() == QStringLiteral("Row")) {
            // A row with a span stands for several rows and holds no cells.
            const int index = cislo("ss:Index");
            // A Span of 2 on a row without index following row 3 gives 4 + 2 = 6. The row covers
            // rows 4 to 6, and the next row without index is row 7.
            riadok = (index > 0 ? index : riadok + 1) + cislo("ss:Span");
            r.riadkov = riadok;
            stlpec = 0;
        } else if (x.name() == QStringLiteral("Cell")) {
            // A cell without an index sits right after the previous one, also
            // where a merged area of a row above covers that place.
            const int index = cislo("ss:Index");
            // Cell numbering restarts at 0 for each row, so the first cell without index is column
            // 1.
            stlpec = index > 0 ? index : stlpec + 1;
            // Only the first overlap is kept, so the message points at where the layout first goes
            // wrong.
            if (pokryte.count({riadok, stlpec}) && r.chyba.isEmpty())
                r.chyba = QStringLiteral("cell %1,%2 lies in a merged area").arg(riadok).arg(stlpec);
            const int napriec = cislo("ss:MergeAcross");
            const int dole = cislo("ss:MergeDown");
            // Marks every place a merge covers. MergeAcross 2 and MergeDown 1 at row 60, column 6
            // cover rows 60 and 61, columns 6 to 8.
            for (int i = 0; i <= dole; ++i)
                for (int j = 0; j <= napriec; ++j) pokryte.insert({riadok + i, stlpec + j});
            posledna = {riadok, stlpec};
            r.b[posledna].styl = x.attributes().value(QStringLiteral("ss:StyleID")).toString();
            // Moves past the merged columns. From column 6 with MergeAcross 2 this gives 8, so the
            // next cell without index lands at 9.
            stlpec += napriec;
        } else if (x.name() == QStringLiteral("Data")) {
            // Data belongs to the last cell opened.
            r.b[posledna].data = true;
            r.b[posledna].text = x.readElementText();
        }
    }
    // A parse error replaces any overlap message.
    if (x.hasError()) r.chyba = x.errorString();
    return r;
}

TEST_F(ExcelXml, GeoplanSheetHasItsFixedLayoutAndItemsAsTheyAre) {
    Statement& v = ctx().vykaz;
    // The GP sheet from a statement with default items.
    QStringList riadky = XML_tabulkaGP(v);
    EXPECT_EQ(riadky.size(), 249);
    Rozlozenie r = rozloz(riadky);
    EXPECT_TRUE(r.chyba.isEmpty()) << r.chyba.toStdString();
    EXPECT_EQ(r.riadkov, 80);
    EXPECT_EQ(r.deklarovane_riadky, 80);
    // Empty purpose items still give their blanks; empty map sheets one.
    EXPECT_EQ(r.at(64, 11).text, QStringLiteral("   "));
    EXPECT_EQ(r.at(62, 13).text, QStringLiteral(" "));
    EXPECT_TRUE(r.at(71, 1).data);
    EXPECT_EQ(r.at(61, 9).styl, QStringLiteral("s282"));
    EXPECT_EQ(r.at(80, 1).text, QStringLiteral("t.č. 6.50-1997"));

    // Set values must come back as they are, padding included.
    v.gp_tabulka[gp_kraj] = QStringLiteral(" Nitriansky ");
    v.gp_tabulka[gp_ucel2] = QStringLiteral("oddelenie");
    v.gp_tabulka[gp_mapovy_list1] = QStringLiteral("DM 1");
    v.gp_tabulka[gp_cislo_zpmz] = QStringLiteral("E12");
    riadky = XML_tabulkaGP(v);
    EXPECT_EQ(riadky.size(), 249);
    r = rozloz(riadky);
    EXPECT_EQ(r.at(60, 6).text, QStringLiteral(" Nitriansky "));
    // The purpose item is padded: " oddelenie  ".
    EXPECT_EQ(r.at(64, 11).text, QStringLiteral(" oddelenie  "));
    EXPECT_EQ(r.at(62, 13).text, QStringLiteral("DM 1 "));
    EXPECT_EQ(r.at(76, 1).text, QStringLiteral("E12"));
    // A split cell: its first line ends after "<Data".
    const int i = static_cast<int>(riadky.indexOf(
        QStringLiteral("    <Cell ss:MergeAcross=\"2\" ss:MergeDown=\"1\" ss:StyleID=\"m22634724\"><Data")));
    ASSERT_GT(i, 0);
    EXPECT_EQ(riadky[i + 1], QStringLiteral("      ss:Type=\"String\"> Nitriansky </Data></Cell>"));
}

TEST_F(ExcelXml, ZpmzSheetTrimsItemsAndGrowsWithTheText) {
    Statement& v = ctx().vykaz;
    // Two items with spaces on both sides, to check trimming.
    v.gp_tabulka[gp_zpmz_kraj] = QStringLiteral(" Nitriansky ");
    v.gp_tabulka[gp_zpmz_vyhotovitel2] = QStringLiteral(" Geo s.r.o. ");
    struct Pripad {
        int n;
        int riadkov;   // lines
        int radov;     // rows
        int deklar;    // declared row count
    };
    // Up to 40 text lines keep 63 rows and 426 lines. Each line past 40 adds a row and 3 lines: 45
    // lines give 426 + 3 × 5 = 441 lines and 68 rows. The declared row count stays 650 until the
    // rows exceed it.
    for (const Pripad& p : {Pripad{0, 426, 63, 650}, Pripad{40, 426, 63, 650}, Pripad{41, 429, 64, 650},
                            Pripad{45, 441, 68, 650}, Pripad{700, 2406, 723, 723},
                            Pripad{1565, 5001, 1588, 1588}}) {
        SCOPED_TRACE(p.n);
        v.zpmz_riadky.clear();
        for (int i = 0; i < p.n; ++i) v.zpmz_riadky.append(QStringLiteral("  riadok %1").arg(i));
        const QStringList riadky = XML_ZPMZ(v);
        EXPECT_EQ(riadky.size(), p.riadkov);
        EXPECT_EQ(riadky.back(), QStringLiteral("</Workbook>"));
        Rozlozenie r = rozloz(riadky);
        EXPECT_TRUE(r.chyba.isEmpty()) << r.chyba.toStdString();
        EXPECT_EQ(r.riadkov, p.radov);
        EXPECT_EQ(r.deklarovane_riadky, p.deklar);
        // The region item is trimmed on both sides, while the second maker item loses only its
        // trailing space.
        EXPECT_EQ(r.at(2, 2).text, QStringLiteral("Nitriansky"));
        EXPECT_EQ(r.at(4, 2).text, QStringLiteral(" Geo s.r.o."));
        EXPECT_EQ(r.at(9, 1).text, QStringLiteral(" "));
        // The text block: rows 20 to 60 hold lines 0 to 40; rows from 64 on
        // the lines from 41, then one empty row.
        for (int j = 0; j <= 40; ++j) {
            const Bunka b = r.at(20 + j, 1);
            EXPECT_TRUE(b.data);
            EXPECT_EQ(b.text, j < p.n ? QStringLiteral("  riadok %1").arg(j) : QString()) << "row " << 20 + j;
            EXPECT_EQ(b.styl, j == 0 ? QStringLiteral("s673") : j == 40 ? QStringLiteral("s667") : QStringLiteral("s664"));
        }
        for (int k = 41; k <= p.n; ++k)
            EXPECT_EQ(r.at(23 + k, 1).text, k < p.n ? QStringLiteral("  riadok %1").arg(k) : QString()) << k;
        // The date cell stays without data.
        EXPECT_EQ(r.at(61, 9).styl, QStringLiteral("m22638410"));
        EXPECT_FALSE(r.at(61, 9).data);
        EXPECT_EQ(r.at(62, 10).styl, QStringLiteral("s186"));
        EXPECT_EQ(r.at(63, 1).text, QStringLiteral("ÚGKK SR č. 6.54a/1999"));
    }
}

// ---------------------------------------------------------------------------
// The dialogs and every failure.

TEST_F(ExcelXml, AsksForTheFileInTheStatementsFolder) {
    zostav(false);
    // A path without an extension, to check that one is added.
    t.dialogy.odpovedz(t.cesta(QStringLiteral("zosit")));
    ASSERT_EQ(export_excel(ctx(), z, subor).vysledok, VysledokExcel::Ulozeny);
    // Exactly one dialog was shown: a save dialog starting in the statements folder.
    ASSERT_EQ(t.dialogy.poziadavky().size(), 1u);
    const SuborovyDialog& d = t.dialogy.poziadavky()[0].subor;
    EXPECT_EQ(t.dialogy.poziadavky()[0].druh, QStringLiteral("uloz"));
    EXPECT_EQ(d.filter, QStringLiteral("Súbor XML pre EXCEL (*.xml)|*.xml|"));
    EXPECT_EQ(d.priecinok, ctx().vykaz.vykaz_adresar);
    EXPECT_EQ(d.meno, QStringLiteral("Tarvix XML"));
    // The dialog itself doesn't ask about overwriting; the export asks with its own message, as
    // the next test shows.
    EXPECT_FALSE(d.pytaj_prepisanie);
    // A name without extension gets ".XML".
    EXPECT_EQ(subor, QDir::toNativeSeparators(t.cesta(QStringLiteral("zosit.XML"))));
    EXPECT_TRUE(QFile::exists(subor));
}

TEST_F(ExcelXml, ExistingFileIsReplacedOnlyOnYes) {
    zostav(false);
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("stary");
    f.close();
    // On No, the export ends without writing. The old content stays, the callback is never called,
    // and `subor` still names the file.
    t.spravy.odpovedz(Odpoved::No);
    EXPECT_EQ(exportuj().vysledok, VysledokExcel::Neprepisany);
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0],
              (Sprava{QStringLiteral("Zadaný súbor už existuje. Prepísať ?"), kTitulokSprava, Tlacidla::YesNo,
                      Ikona::Otaznik}));
    EXPECT_EQ(obsah(cesta), QByteArray("stary"));
    EXPECT_TRUE(kurzor.empty());
    EXPECT_EQ(subor, cesta);

    t.spravy.vymaz();
    t.spravy.odpovedz(Odpoved::Yes);
    EXPECT_EQ(exportuj().vysledok, VysledokExcel::Ulozeny);
    // The overwrite question is asked again and answered Yes this time.
    EXPECT_EQ(t.spravy.spravy().size(), 1u);
    // The workbook ends with CRLF after its closing element.
    EXPECT_TRUE(obsah(cesta).endsWith("</Workbook>\r\n"));
}

// Each failure: its messages, the section, and the old file as it was.
TEST_F(ExcelXml, FailuresAreReportedWithTheirSectionAndLeaveTheOldFile) {
    // The message naming the section of a failure.
    auto sekcia = [](int s) {
        return Sprava{QStringLiteral("Bližšia špecifikácia sekcie chyby č.: %1 !!").arg(s), kTitulokSprava,
                      Tlacidla::OK, Ikona::Kriticka};
    };
    auto chyba = [](const QString& text) { return Sprava{text, kTitulokSprava, Tlacidla::OK, Ikona::Kriticka}; };
    // The missing-template message, which has its own title.
    auto chybajuca = [](const char* meno) {
        return Sprava{QStringLiteral(" Nebol nájdený súbor --%1--  !! ").arg(QLatin1String(meno)),
                      QStringLiteral("Chybová správa"), Tlacidla::OK, Ikona::Kriticka};
    };
    struct Pripad {
        const char* nazov;
        std::function<void(ExcelXml&)> priprav;
        VysledokExcel vysledok;
        int sekcia;
        std::vector<Sprava> spravy;
    };
    // Each case names its result, section and messages. A missing template stops with one message;
    // a read-only target gives the access message and then its section.
    const std::vector<Pripad> pripady = {
        {"missing style template", [](ExcelXml& x) { QFile::remove(x.t.priecinok->subor(kSablonaStyly)); },
         VysledokExcel::BezSablony, 2, {chybajuca("Styl_1.XML")}},
        {"missing form C template", [](ExcelXml& x) { QFile::remove(x.t.priecinok->subor(kSablonaC)); },
         VysledokExcel::BezSablony, 3, {chybajuca("ZQ_C.XML")}},
        {"missing form E template", [](ExcelXml& x) { QFile::remove(x.t.priecinok->subor(kSablonaE)); },
         VysledokExcel::BezSablony, 7, {chybajuca("ZQ_E.XML")}},
        {"read-only file",
         [](ExcelXml& x) { QFile::setPermissions(x.cesta, QFileDevice::ReadOwner | QFileDevice::ReadUser); },
         VysledokExcel::Chyba, 5, {chyba(QStringLiteral("Prístup k súboru bol zamietnutý !!!")), sekcia(5)}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazov);
        ExcelXml& x = *this;
        // Each case starts from cleared messages, a cleared callback record, the fixture's data
        // and no ZPMZ lines.
        t.spravy.vymaz();
        kurzor.clear();
        t.dopln_data();
        ctx().vykaz.zpmz_riadky.clear();
        // Gives back write permission taken by a read-only case, so the old content can be
        // written.
        QFile::setPermissions(cesta, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        zostav(false);
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stary");
        f.close();
        p.priprav(x);
        // Yes to the overwrite question, so the export goes on to the failure itself.
        t.spravy.odpovedz(Odpoved::Yes);
        const ExportExcel v = exportuj();
        EXPECT_EQ(v.vysledok, p.vysledok);
        EXPECT_EQ(v.sekcia, p.sekcia);
        std::vector<Sprava> spravy = t.spravy.spravy();
        ASSERT_FALSE(spravy.empty());
        // The first message is always the overwrite question.
        spravy.erase(spravy.begin());  // the overwrite question
        EXPECT_EQ(spravy, p.spravy);
        // A failure leaves the old file's content unchanged.
        EXPECT_EQ(obsah(cesta), QByteArray("stary"));
        // The callback still got true and then false on failure.
        EXPECT_EQ(kurzor, (std::vector<bool>{true, false}));
        // No other file with "vykaz" in its name is left in the folder.
        EXPECT_EQ(QDir(t.dir.path()).entryList(QDir::Files).filter(QStringLiteral("vykaz")),
                  QStringList{QStringLiteral("vykaz.XML")});
    }
}

TEST_F(ExcelXml, CancelIsAFailureOfSectionOne) {
    zostav(false);
    // No answer is queued, so the save dialog is cancelled.
    const ExportExcel v = export_excel(ctx(), z, subor);
    EXPECT_EQ(v.vysledok, VysledokExcel::Zruseny);
    EXPECT_EQ(t.spravy.texty(), (QStringList{QStringLiteral("Uloženie súboru zrušené užívateľom !"),
                                             QStringLiteral("Bližšia špecifikácia sekcie chyby č.: 1 !!")}));
    EXPECT_EQ(t.spravy.spravy()[0].ikona, Ikona::Kriticka);
    // Cancelling leaves `subor` empty and writes no file.
    EXPECT_TRUE(subor.isEmpty());
    EXPECT_FALSE(QFile::exists(cesta));
}

// The largest statement of type 4 (11000 KN rows, 1500 legal rows, 3000
// parts, 200 notes), far past the 400000 lines that once stopped the
// export, on form C and on form E: every grid row becomes a row of the
// statement's sheet, the other sheet gets its blank rows, and the workbook
// ends complete.
TEST_F(ExcelXml, LargestStatementIsWrittenOnBothForms) {
    Statement& v = ctx().vykaz;
    // The largest sample statement of this type; default sides and the notes analysis are set up
    // before compiling.
    napln_vzorovy_vykaz(v, vykaz_typ_netotozny_aj_kn);
    v.nastav_predvolene_strany();
    rozbor_poznamok(ctx());
    for (bool form_e : {false, true}) {
        SCOPED_TRACE(form_e ? "form E" : "form C");
        obnova_tabulky(ctx(), form_e, z);
        ASSERT_TRUE(z.dokoncene);
        // Removed so that no overwrite question stops the export.
        QFile::remove(cesta);
        t.spravy.vymaz();
        ASSERT_EQ(exportuj().vysledok, VysledokExcel::Ulozeny);
        EXPECT_EQ(t.spravy.texty(), QStringList{});
        // Row openings of the two statement sheets (the templates' heading
        // rows among them), counted line by line as the file is read.
        const QStringList sablona_c = subory::citaj_riadky(t.priecinok->subor(kSablonaC));
        const QStringList sablona_e = subory::citaj_riadky(t.priecinok->subor(kSablonaE));
        // The template heading rows use the same opening line, so they are counted to be
        // subtracted later.
        const int hlavicka_c = static_cast<int>(sablona_c.count(kRiadokC));
        const int hlavicka_e = static_cast<int>(sablona_e.count(kRiadokE));
        const QByteArray riadok_c = kRiadokC.toLatin1(), riadok_e = kRiadokE.toLatin1();
        const QByteArray koniec_tabulky("    </Table>");
        int riadkov = 0, rady_c = 0, rady_e = 0, tabuliek = 0;
        QByteArray posledny;
        // The file is read line by line through a reader that hands out a pointer and a length,
        // not loaded as one list.
        subory::CitacRiadkov citac(cesta);
        const char* zaciatok = nullptr;
        qsizetype dlzka = 0;
        while (citac.dalsi(zaciatok, dlzka)) {
            // Wraps the reader's bytes without copying, only for the comparisons of this
            // iteration.
            const QByteArray r = QByteArray::fromRawData(zaciatok, dlzka);
            ++riadkov;
            // Table ends split the file: before the first, lines belong to sheet C; between the
            // first and the second, to sheet E.
            if (r == koniec_tabulky) ++tabuliek;
            if (tabuliek == 0 && r == riadok_c) ++rady_c;
            if (tabuliek == 1 && r == riadok_e) ++rady_e;
            // Copied, unlike `r`, so the last line keeps its bytes after the reader moves on.
            posledny = QByteArray(zaciatok, dlzka);
        }
        // More than 400001 lines.
        EXPECT_GT(riadkov, 400001);
        const int rady = z.grid.Rows() - kRiadkyHlavicky;
        // The form in use gets one row per grid row past the headings; the other sheet gets its
        // fixed blank rows, 53 for C and 38 for E.
        EXPECT_EQ(rady_c - hlavicka_c, form_e ? 53 : rady);
        EXPECT_EQ(rady_e - hlavicka_e, form_e ? rady : 38);
        EXPECT_EQ(posledny, QByteArray("</Workbook>"));
    }
}

// Where LibreOffice is installed, it opens the workbook: the first sheet
// (form C) as CSV holds the totals row.
TEST_F(ExcelXml, LibreOfficeReadsTheWorkbook) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    // The test is skipped where no soffice executable is on the path.
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
    zostav(false);
    ASSERT_EQ(exportuj().vysledok, VysledokExcel::Ulozeny);
    // A separate profile folder keeps the headless conversion away from any user profile; the
    // output goes to its own folder.
    QTemporaryDir vystup, profil;
    QProcess p;
    p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + profil.path(), QStringLiteral("--headless"),
                      QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                      QStringLiteral("--outdir"), vystup.path(), cesta});
    // Waits up to 120 seconds for the conversion.
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // The CSV takes the workbook's base name; only the first sheet is converted, which is sheet C
    // here.
    const QString csv = QString::fromUtf8(obsah(QDir(vystup.path()).filePath(QStringLiteral("vykaz.csv"))));
    EXPECT_TRUE(csv.contains(QStringLiteral("Spolu  :"))) << csv.toStdString();
    EXPECT_TRUE(csv.contains(QStringLiteral("Stav podľa registra C KN")));
}

}  // namespace
