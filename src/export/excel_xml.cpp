/*
 * Writes the statement as a four-sheet Excel XML workbook: two statement sheets built from
 * templates in the program folder and the compiled grid, then the fixed sheets Geoplán and ZPMZ
 * filled from the statement's items. export_excel drives it, feeding into one Zosit, in this
 * order, the styles and sheet C templates, the rows of sheet C, the E template, the rows of sheet
 * E and the two fixed sheets. Only the sheet that matches the statement's form gets the grid's
 * rows; the other gets a fixed number of blank rows. A section counter tracks the current step for
 * the error message.
 */
#include "export/excel_xml.h"

#include "compilation/compiled_statement.h"
#include "document/statement.h"
#include "export/xml_text.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/program_folder.h"
#include "platform/runtime.h"
#include "program/app_context.h"

#include <QDir>
#include <QFileInfo>
#include <array>
#include <optional>
#include <vector>

namespace {

// Title of the missing-template message; the other messages use kTitulokSprava.
const QString kTitulokChyby = QStringLiteral("Chybová správa");

// ---------------------------------------------------------------------------
// The workbook as it is written: the lines before the file is opened (the
// templates and blank rows of the first sections) wait; from then on every
// line goes straight to the file, whatever the length of the statement.

class Zosit {
public:
    // Whether subor_ is set is the only switch between waiting and writing; order is kept across
    // the switch because otvor writes caka_ before any later line.
    void pridaj(const QString& riadok) {
        if (subor_)
            subor_->zapis_riadok(riadok);
        else
            caka_.append(riadok);
    }
    void pridaj(const QStringList& riadky) {
        for (const QString& r : riadky) pridaj(r);
    }
    // Opens the workbook (its temporary file) and writes the waiting lines.
    void otvor(const QString& cesta) {
        // Lines added before this call reach the file first, in the order added; after the clear,
        // caka_ stays empty for the rest of the build.
        subor_ = std::make_unique<subory::ZapisSuboru>(cesta);
        subor_->zapis(caka_);
        caka_.clear();
    }
    // Puts the complete workbook in place of the chosen file.
    void dokonci() { subor_->dokonci(); }

private:
    QStringList caka_;
    // Null until otvor; dokonci dereferences it, so export_excel calls dokonci only after otvor
    // has run.
    std::unique_ptr<subory::ZapisSuboru> subor_;
};

// ---------------------------------------------------------------------------
// Cells of the statement sheets.

QString prazdna(const char* styl) {
    // A cell that carries only a style and no data.
    return QStringLiteral("    <Cell ss:StyleID=\"") + QLatin1String(styl) + QStringLiteral("\"/>");
}

// The text is made fit for XML by xml_text_prvku before it goes between the Data tags.
QString textova(const char* styl, const QString& text) {
    return QStringLiteral("    <Cell ss:StyleID=\"") + QLatin1String(styl) +
           QStringLiteral("\"><Data ss:Type=\"String\">") + xml_text_prvku(text) + QStringLiteral("</Data></Cell>");
}

// A cell merged over `dalsie` further columns, empty when `text` is not given.
QString zlucena(int dalsie, const char* styl, const std::optional<QString>& text) {
    // Example: dalsie 2 covers this column and the two after it, three in all; without text the
    // element closes at once.
    QString r = QStringLiteral("    <Cell ss:MergeAcross=\"") + QString::number(dalsie) + QStringLiteral("\" ss:StyleID=\"") +
                QLatin1String(styl) + u'"';
    if (!text) return r + QStringLiteral("/>");
    return r + QStringLiteral("><Data ss:Type=\"String\">") + xml_text_prvku(*text) + QStringLiteral("</Data></Cell>");
}

// What a column of a statement sheet holds back (rule 1 of an ordinary row).
enum class Zadrzane { Nic, Povodne, LvAjPovodne };

// A statement-sheet column: the style of its ordinary cells, the style used when its text is a
// dashed line, and which headings it holds back.
struct StlpecHarku {
    const char* obycajny;
    const char* ciarovy;
    Zadrzane zadrzane;
};

// Both headings are seven characters long, which is why obycajny_riadok compares the first seven
// characters of a cell.
const QString kLvPred = QStringLiteral("LV pred");
const QString kPovodne = QStringLiteral("Pôvodné");

// One of the two statement sheets: its row opening, columns, styles of the
// caption, note and legend cells, fixed rows, blank rows and end.
struct HarokVykazu {
    QString otvorenie_riadku;
    std::vector<StlpecHarku> stlpce;
    const char* styl_nadpisu;  // held-back text in column 0
    const char* styl_poznamky;
    const char* styl_legendy;  // label and code cells
    const char* styl_textu_legendy;
    // Columns the legend text cell spans beyond its first: 10 on sheet C and 12 on E, so that 3 +
    // 2 + 11 = 16 and 3 + 2 + 13 = 18 fill the row.
    int zlucenie_textu_legendy;
    QStringList riadok_a, riadok_b, riadok_c;  // the fixed rows' cells
    // Blank rows written when the statement's form belongs to the other sheet: 53 for C, 38 for E.
    int prazdne_riadky;
    QStringList koniec;
};

// One blank cell per style, in the order given; pads the fixed rows to the sheet's width.
QStringList prazdne(std::initializer_list<const char*> styly) {
    QStringList r;
    for (const char* s : styly) r.append(prazdna(s));
    return r;
}

// A fixed caption merged across dalsie further columns, read from UTF-8 source text.
QString nadpis(int dalsie, const char* styl, const char* text) {
    return zlucena(dalsie, styl, QString::fromUtf8(text));
}

// e picks the sheet E variant of each line that differs (landscape layout, other margins, scale
// 80, other selected row); the other lines are the same for both sheets.
QStringList koniec_harku(bool e) {
    auto dve = [e](const char* c, const char* ee) { return QString::fromUtf8(e ? ee : c); };
    return {
        QStringLiteral("    </Table>"),
        QStringLiteral("  <WorksheetOptions xmlns=\"urn:schemas-microsoft-com:office:excel\">"),
        QStringLiteral("   <PageSetup>"),
        dve("    <Layout x:CenterHorizontal=\"1\"/>", "    <Layout x:Orientation=\"Landscape\" x:CenterHorizontal=\"1\"/>"),
        dve("    <Header x:Margin=\"0\"/>", "    <Header x:Margin=\"0.51181102362204722\"/>"),
        dve("    <Footer x:Margin=\"0\"/>", "    <Footer x:Margin=\"0.51181102362204722\"/>"),
        dve("    <PageMargins x:Bottom=\"0.59055118110236227\" x:Left=\"0.19685039370078741\"",
            "     <PageMargins x:Bottom=\"0.39370078740157483\" x:Left=\"0.39370078740157483\""),
        dve("     x:Right=\"0.19685039370078741\" x:Top=\"0.39370078740157483\"/>",
            "     x:Right=\"0.39370078740157483\" x:Top=\"0.39370078740157483\"/>"),
        QStringLiteral("   </PageSetup>"),
        QStringLiteral("   <Print>"),
        QStringLiteral("    <ValidPrinterInfo/>"),
        QStringLiteral("    <PaperSizeIndex>9</PaperSizeIndex>"),
        dve("    <Scale>63</Scale>", "    <Scale>80</Scale>"),
        QStringLiteral("    <HorizontalResolution>600</HorizontalResolution>"),
        QStringLiteral("    <VerticalResolution>600</VerticalResolution>"),
        QStringLiteral("   </Print>"),
        QStringLiteral("   <Selected/>"),
        dve("   <TopRowVisible>3</TopRowVisible>", "   <TopRowVisible>2</TopRowVisible>"),
        QStringLiteral("   <Panes>"),
        QStringLiteral("    <Pane>"),
        QStringLiteral("     <Number>3</Number>"),
        dve("     <ActiveRow>16</ActiveRow>", "     <ActiveRow>19</ActiveRow>"),
        dve("     <RangeSelection>R17C1:R17C16</RangeSelection>", "     <RangeSelection>R20C1:R20C18</RangeSelection>"),
        QStringLiteral("    </Pane>"),
        QStringLiteral("   </Panes>"),
        QStringLiteral("   <ProtectObjects>False</ProtectObjects>"),
        QStringLiteral("   <ProtectScenarios>False</ProtectScenarios>"),
        QStringLiteral("  </WorksheetOptions>"),
        QStringLiteral(" </Worksheet>"),
    };
}

// Built once on the first call and kept after it. Sheet C has 16 columns and each fixed row adds
// up to them, e.g. riadok_a is 6 blank cells, one caption merged over 5 and 5 blank.
const HarokVykazu& harok_c() {
    static const HarokVykazu h = [] {
        HarokVykazu h;
        h.otvorenie_riadku = QStringLiteral("   <Row ss:AutoFitHeight=\"0\" ss:Height=\"20.0625\" ss:StyleID=\"s95\">");
        using Z = Zadrzane;
        // Columns 0 to 2 hold back both "LV pred" and "Pôvodné", columns 3 to 5 only "Pôvodné",
        // the rest nothing.
        h.stlpce = {{"s96", "s123", Z::LvAjPovodne}, {"s104", "s124", Z::LvAjPovodne}, {"s105", "s125", Z::LvAjPovodne},
                    {"s101", "s126", Z::Povodne},     {"s105", "s125", Z::Povodne},     {"s100", "s127", Z::Povodne},
                    {"s96", "s123", Z::Nic},          {"s106", "s125", Z::Nic},         {"s101", "s126", Z::Nic},
                    {"s106", "s125", Z::Nic},         {"s102", "s128", Z::Nic},         {"s96", "s123", Z::Nic},
                    {"s105", "s125", Z::Nic},         {"s101", "s126", Z::Nic},         {"s107", "s129", Z::Nic},
                    {"s100", "s127", Z::Nic}};
        h.styl_nadpisu = "s118";
        h.styl_poznamky = "s133";
        h.styl_legendy = "s503";
        h.styl_textu_legendy = "s502";
        h.zlucenie_textu_legendy = 10;
        h.riadok_a = prazdne({"s96", "s104", "s105", "s101", "s105", "s119"});
        h.riadok_a.append(nadpis(4, "m22628242", "Stav podľa registra C KN"));
        h.riadok_a += prazdne({"s96", "s105", "s101", "s107", "s100"});
        h.riadok_b = prazdne({"s96", "s104", "s105", "s101", "s105"});
        h.riadok_b.append(nadpis(6, "m22628252", "      Stav právny je totožný s registrom C KN"));
        h.riadok_b += prazdne({"s105", "s101", "s107", "s100"});
        h.riadok_c = prazdne({"s96", "s104", "s105", "s101", "s105", "s100", "s108"});
        h.riadok_c.append(nadpis(2, "m22628232", "Stav právny"));
        h.riadok_c += prazdne({"s114", "s96", "s105", "s101", "s107", "s100"});
        h.prazdne_riadky = 53;
        h.koniec = koniec_harku(false);
        return h;
    }();
    return h;
}

// Sheet E has 18 columns; riadok_a is 8 + 1 blank cells, a caption merged over 3 and 6 blank, 18
// in all.
const HarokVykazu& harok_e() {
    static const HarokVykazu h = [] {
        HarokVykazu h;
        h.otvorenie_riadku = QStringLiteral("   <Row ss:AutoFitHeight=\"0\" ss:Height=\"15.75\">");
        using Z = Zadrzane;
        // Columns 0 to 2 hold back both headings, columns 3 to 6 only "Pôvodné".
        h.stlpce = {{"s210", "s239", Z::LvAjPovodne}, {"s214", "s240", Z::LvAjPovodne}, {"s212", "s241", Z::LvAjPovodne},
                    {"s213", "s242", Z::Povodne},     {"s214", "s240", Z::Povodne},     {"s212", "s241", Z::Povodne},
                    {"s214", "s240", Z::Povodne},     {"s215", "s243", Z::Nic},         {"s210", "s239", Z::Nic},
                    {"s214", "s240", Z::Nic},         {"s212", "s241", Z::Nic},         {"s214", "s240", Z::Nic},
                    {"s216", "s244", Z::Nic},         {"s217", "s245", Z::Nic},         {"s218", "s246", Z::Nic},
                    {"s219", "s247", Z::Nic},         {"s220", "s248", Z::Nic},         {"s215", "s243", Z::Nic}};
        h.styl_nadpisu = "s225";
        h.styl_poznamky = "s250";
        h.styl_legendy = "s501";
        h.styl_textu_legendy = "s500";
        h.zlucenie_textu_legendy = 12;
        // The eight leading blank cells shared by the three fixed rows.
        const auto zaciatok = {"s210", "s214", "s212", "s213", "s214", "s212", "s214", "s215"};
        h.riadok_a = prazdne(zaciatok);
        h.riadok_a += prazdne({"s231"});
        h.riadok_a.append(nadpis(2, "m22633458", "Stav podľa registra C KN"));
        h.riadok_a += prazdne({"s232", "s217", "s218", "s219", "s220", "s215"});
        h.riadok_b = prazdne(zaciatok);
        h.riadok_b.append(nadpis(4, "m22633468", "Stav právny je totožný s registrom C KN"));
        h.riadok_b += prazdne({"s217", "s218", "s219", "s220", "s215"});
        h.riadok_c = prazdne(zaciatok);
        h.riadok_c += prazdne({"s210"});
        h.riadok_c.append(nadpis(2, "m22633448", "Stav právny"));
        h.riadok_c += prazdne({"s216", "s217", "s218", "s219", "s220", "s215"});
        h.prazdne_riadky = 38;
        h.koniec = koniec_harku(true);
        return h;
    }();
    return h;
}

// A legend line cut into its code cell and its text cell. The code is the
// word just before the line's first "-" (after the list's caption on the
// first line of a list), one to five characters long, and its cell holds it
// with " -"; the text cell holds what follows the dash. A line without a
// dash, or whose dash follows no code (a long text continued on its next
// row), has an empty code cell and the whole line in its text cell.
struct RiadokLegendy {
    // Empty when the line has no code, which leaves the code cell without data.
    std::optional<QString> kod;
    QString text;
};

// InStr gives a 1-based position, 0 when there is no dash. Example: "18 - text" has its dash at 4;
// the part before trims to "18", which has no blank, so the code cell is "18 -" and the text cell
// "text".
RiadokLegendy rozdel_riadok_legendy(const QString& t, bool s_nadpisom) {
    const int p = rt::InStr(t, QStringLiteral("-"));
    if (p == 0) return {std::nullopt, t};
    const QString pred = rt::Trim(rt::Left(t, p - 1));
    const qsizetype medzera = pred.lastIndexOf(u' ');
    const QString kod = pred.mid(medzera + 1);
    // A word after a blank counts as a code only on a list's first line, where the caption
    // precedes it: "abc def - x" gives the code "def" there but the whole line elsewhere; a word
    // over five characters never counts.
    if (kod.isEmpty() || kod.size() > 5 || (medzera >= 0 && !s_nadpisom)) return {std::nullopt, t};
    // Mid keeps at most 500 characters after the dash.
    return {kod + QStringLiteral(" -"), rt::Trim(rt::Mid(t, p + 1, 500))};
}

// Every legend row writes three merged cells, label, code and text, of 3, 2 and 11 or 13 columns,
// so it spans the sheet's full width.
void riadok_legendy(Zosit& b, const HarokVykazu& h, const QString& t) {
    std::optional<QString> popis;
    // Only a list's first line starts with one of these captions; on its other lines the label
    // cell stays empty.
    if (t.startsWith(QStringLiteral("Kód s")))
        popis = QStringLiteral("Kód spôsobu využívania");
    else if (t.startsWith(QStringLiteral("Kód d")))
        popis = QStringLiteral("Kód druhu stavby");
    b.pridaj(zlucena(2, h.styl_legendy, popis));
    const RiadokLegendy r = rozdel_riadok_legendy(t, popis.has_value());
    b.pridaj(zlucena(1, h.styl_legendy, r.kod));
    b.pridaj(zlucena(h.zlucenie_textu_legendy, h.styl_textu_legendy, r.text));
}

// Each sheet column writes exactly one cell, so an ordinary row has the sheet's width whatever its
// text.
void obycajny_riadok(Zosit& b, const HarokVykazu& h, const Grid& g, int r) {
    for (int c = 0; c < static_cast<int>(h.stlpce.size()); ++c) {
        const StlpecHarku& s = h.stlpce[static_cast<size_t>(c)];
        const QString t = rt::Trim(g.TextMatrix(r, c));
        const QString zac = rt::Left(t, 7);
        // A held-back heading keeps its text only in column 0, in the caption style; the other
        // holding columns whose cell starts with it write a blank ordinary cell.
        const bool zadrzany = (s.zadrzane == Zadrzane::LvAjPovodne && (zac == kLvPred || zac == kPovodne)) ||
                              (s.zadrzane == Zadrzane::Povodne && zac == kPovodne);
        if (zadrzany)
            b.pridaj(c == 0 ? textova(h.styl_nadpisu, t) : prazdna(s.obycajny));
        else if (t.startsWith(QStringLiteral("------")))
            b.pridaj(prazdna(s.ciarovy));
        else if (t.isEmpty())
            b.pridaj(prazdna(s.obycajny));
        else
            b.pridaj(textova(s.obycajny, t));
    }
}

// The rows of the statement from grid row 4 on.
void riadky_zo_mriezky(Zosit& b, const HarokVykazu& h, const ZostavenyVykaz& z) {
    const Grid& g = z.grid;
    const int pocet = g.Rows();
    const int legenda = z.zostava_legenda_riadok;
    const int posledny = static_cast<int>(h.stlpce.size()) - 1;
    // Rows before kRiadkyHlavicky are the grid's header and are not written; every written row is
    // opened and closed here, whatever its kind.
    for (int r = kRiadkyHlavicky; r < pocet; ++r) {
        b.pridaj(h.otvorenie_riadku);
        const QString t = rt::Trim(g.TextMatrix(r, 0));
        // Tests run in this order: legend lines after the legend row, when there is one, then
        // notes more than one row past the line row, then the three fixed captions, then ordinary
        // rows. The legend row itself is not a legend line and falls to the later tests.
        if (legenda > 0 && r > legenda)
            riadok_legendy(b, h, t);
        else if (r > z.zostava_riadok_ciary + 1)
            b.pridaj(zlucena(posledny, h.styl_poznamky, g.TextMatrix(r, 0)));
        else if (t == QStringLiteral("Stav podľa registra C KN"))
            b.pridaj(h.riadok_a);
        else if (t == QStringLiteral("Stav právny je totožný s registrom C KN"))
            b.pridaj(h.riadok_b);
        else if (t == QStringLiteral("Stav právny"))
            b.pridaj(h.riadok_c);
        else
            obycajny_riadok(b, h, g, r);
        b.pridaj(QStringLiteral("   </Row>"));
    }
}

// Each blank row has one blank ordinary cell per sheet column, keeping every column's style.
void prazdne_riadky(Zosit& b, const HarokVykazu& h) {
    for (int i = 0; i < h.prazdne_riadky; ++i) {
        b.pridaj(h.otvorenie_riadku);
        for (const StlpecHarku& s : h.stlpce) b.pridaj(prazdna(s.obycajny));
        b.pridaj(QStringLiteral("   </Row>"));
    }
}

// ---------------------------------------------------------------------------
// The sheets "Geoplán" and "ZPMZ": fixed layouts in which only the cells of
// the items and the text lines vary.

// A cell of columns od to po (1-based), merged `dole` rows down, with its
// style and, when it has one, its text (already in XML); `dva` splits the
// line after "<Data".
struct B {
    // od and po are inclusive 1-based columns: {6, 8} covers three columns and writes MergeAcross
    // 2.
    int od;
    int po;
    const char* styl;
    std::optional<QString> text = std::nullopt;
    // Rows merged below the cell; the following rows leave those columns out, as the rad calls
    // below do.
    int dole = 0;
    bool dva = false;
};

// A fixed caption as a cell's text.
std::optional<QString> n(const char* text) { return QString::fromUtf8(text); }

// Collects a fixed sheet's lines in memory; rad and rad_s add rows, koniec_pevneho_harku the
// closing lines, and riadky moves the list out at the end.
class PevnyHarok {
public:
    // One line with `odsadenie` leading blanks.
    void riadok(int odsadenie, const QString& text) { riadky_.append(QString(odsadenie, u' ') + text); }
    // A row of the height `vyska` with its cells.
    void rad(const char* vyska, std::initializer_list<B> bunky) {
        rad_s(QStringLiteral("<Row ss:AutoFitHeight=\"0\" ss:Height=\"") + QLatin1String(vyska) + QStringLiteral("\">"),
              bunky);
    }
    // A row whose opening line is given whole.
    void rad_s(const QString& otvorenie, std::initializer_list<B> bunky) {
        riadok(3, otvorenie);
        // dalsi is the column a cell takes by default. Example: in a row of cells 1 to 5 and 9,
        // dalsi is 6 after the fifth, so the next is written with Index 9, skipping columns merged
        // down from above.
        int dalsi = 1;
        for (const B& b : bunky) {
            QString s = QStringLiteral("<Cell");
            if (b.od != dalsi) s += QStringLiteral(" ss:Index=\"%1\"").arg(b.od);
            if (b.po > b.od) s += QStringLiteral(" ss:MergeAcross=\"%1\"").arg(b.po - b.od);
            if (b.dole > 0) s += QStringLiteral(" ss:MergeDown=\"%1\"").arg(b.dole);
            s += QStringLiteral(" ss:StyleID=\"") + QLatin1String(b.styl) + u'"';
            // dalsi moves past a merge: after {6, 8} it is 9.
            dalsi = b.po + 1;
            if (!b.text) {
                riadok(4, s + QStringLiteral("/>"));
            } else if (b.dva) {
                // The two-line form puts ss:Type on its own line, indented by six.
                riadok(4, s + QStringLiteral("><Data"));
                riadok(6, QStringLiteral("ss:Type=\"String\">") + *b.text + QStringLiteral("</Data></Cell>"));
            } else {
                riadok(4, s + QStringLiteral("><Data ss:Type=\"String\">") + *b.text + QStringLiteral("</Data></Cell>"));
            }
        }
        riadok(3, QStringLiteral("</Row>"));
    }
    int pocet() const { return static_cast<int>(riadky_.size()); }
    // Rvalue-qualified, so it moves the lines out and is called once as std::move(h).riadky() at
    // the end.
    QStringList riadky() && { return std::move(riadky_); }

private:
    QStringList riadky_;
};

// The closing lines of the two sheets.
void koniec_pevneho_harku(PevnyHarok& h, bool zpmz) {
    h.riadok(2, QStringLiteral("</Table>"));
    h.riadok(2, QStringLiteral("<WorksheetOptions xmlns=\"urn:schemas-microsoft-com:office:excel\">"));
    h.riadok(3, QStringLiteral("<PageSetup>"));
    if (zpmz) h.riadok(4, QStringLiteral("<Layout x:CenterHorizontal=\"1\"/>"));
    h.riadok(4, QStringLiteral("<Header x:Margin=\"0.51181102362204722\"/>"));
    h.riadok(4, QStringLiteral("<Footer x:Margin=\"0.51181102362204722\"/>"));
    h.riadok(4, QStringLiteral("<PageMargins x:Bottom=\"0.59055118110236227\" x:Left=\"0.19685039370078741\""));
    h.riadok(5, QStringLiteral("x:Right=\"0.19685039370078741\" x:Top=\"0.59055118110236227\"/>"));
    h.riadok(3, QStringLiteral("</PageSetup>"));
    h.riadok(3, QStringLiteral("<Print>"));
    h.riadok(4, QStringLiteral("<ValidPrinterInfo/>"));
    h.riadok(4, QStringLiteral("<PaperSizeIndex>9</PaperSizeIndex>"));
    h.riadok(4, zpmz ? QStringLiteral("<Scale>70</Scale>") : QStringLiteral("<Scale>67</Scale>"));
    h.riadok(4, QStringLiteral("<HorizontalResolution>600</HorizontalResolution>"));
    h.riadok(4, QStringLiteral("<VerticalResolution>600</VerticalResolution>"));
    h.riadok(3, QStringLiteral("</Print>"));
    // Only Geoplán is marked selected and scrolled to row 48.
    if (!zpmz) {
        h.riadok(3, QStringLiteral("<Selected/>"));
        h.riadok(3, QStringLiteral("<TopRowVisible>48</TopRowVisible>"));
    }
    h.riadok(3, QStringLiteral("<Panes>"));
    h.riadok(4, QStringLiteral("<Pane>"));
    h.riadok(5, QStringLiteral("<Number>3</Number>"));
    h.riadok(5, zpmz ? QStringLiteral("<ActiveRow>23</ActiveRow>") : QStringLiteral("<ActiveRow>76</ActiveRow>"));
    if (zpmz)
        h.riadok(5, QStringLiteral("<RangeSelection>R24C1:R24C15</RangeSelection>"));
    else
        h.riadok(5, QStringLiteral("<ActiveCol>7</ActiveCol>"));
    h.riadok(4, QStringLiteral("</Pane>"));
    h.riadok(3, QStringLiteral("</Panes>"));
    h.riadok(3, QStringLiteral("<ProtectObjects>False</ProtectObjects>"));
    h.riadok(3, QStringLiteral("<ProtectScenarios>False</ProtectScenarios>"));
    h.riadok(2, QStringLiteral("</WorksheetOptions>"));
    h.riadok(1, QStringLiteral("</Worksheet>"));
    // ZPMZ is the last sheet export_excel adds, so its closing also ends the workbook; Geoplán's
    // does not.
    if (zpmz) h.riadok(0, QStringLiteral("</Workbook>"));
}

// A column line: `<Column` with the attributes in order and `/>`.
QString stlpec(int index, const char* sirka, int rozpatie = 0) {
    QString s = QStringLiteral("<Column");
    if (index > 0) s += QStringLiteral(" ss:Index=\"%1\"").arg(index);
    s += QStringLiteral(" ss:AutoFitWidth=\"0\" ss:Width=\"") + QLatin1String(sirka) + u'"';
    if (rozpatie > 0) s += QStringLiteral(" ss:Span=\"%1\"").arg(rozpatie);
    return s + QStringLiteral("/>");
}

}  // namespace

// Builds the Geoplán sheet: 14 columns and 80 rows, the first 58 a blank area merged into one
// cell, the rest fixed captions with the plan's items. Items are not trimmed here, unlike in
// XML_ZPMZ.
QStringList XML_tabulkaGP(const Statement& v) {
    // Items as they are, only made fit for XML.
    auto p = [&v](int i) { return xml_text_prvku(v.gp_tabulka[static_cast<size_t>(i)]); };
    // Parts are joined with single blanks, so empty parts still leave their blanks.
    const QString mapove_listy = p(gp_mapovy_list1) + u' ' + p(gp_mapovy_list2);
    const QString ucel = p(gp_ucel1) + u' ' + p(gp_ucel2) + u' ' + p(gp_ucel3) + u' ' + p(gp_ucel4);

    PevnyHarok h;
    h.riadok(2, QStringLiteral("<Worksheet ss:Name=\"Geoplán\">"));
    h.riadok(3, QStringLiteral("<Table ss:ExpandedColumnCount=\"14\" ss:ExpandedRowCount=\"80\" x:FullColumns=\"1\""));
    h.riadok(4, QStringLiteral("x:FullRows=\"1\">"));
    h.riadok(4, stlpec(2, "63"));
    h.riadok(4, stlpec(5, "34.5"));
    h.riadok(4, stlpec(0, "18"));
    h.riadok(4, stlpec(8, "69.75"));
    h.riadok(4, stlpec(0, "32.25"));
    h.riadok(4, stlpec(0, "102.75"));
    h.riadok(4, stlpec(0, "49.5"));
    h.riadok(4, stlpec(0, "40.5"));
    h.riadok(4, stlpec(0, "31.5"));
    h.riadok(4, stlpec(0, "141.75"));

    // One cell covers all 14 columns and merges 57 rows down, rows 1 to 58; the next two lines
    // declare rows 2 to 57 (Span 55) and row 58 without cells.
    h.rad("12.9375", {{1, 14, "s775", {}, 57}});
    h.riadok(3, QStringLiteral("<Row ss:AutoFitHeight=\"0\" ss:Height=\"12.9375\" ss:Span=\"55\"/>"));
    h.riadok(3, QStringLiteral("<Row ss:Index=\"58\" ss:AutoFitHeight=\"0\"/>"));
    // From here each rad is one row, 59 to 80, which matches ExpandedRowCount 80.
    h.rad("18", {{1, 14, "s410",
                  n("Geometrický plán je podkladom na právne úkony,  keď údaje doterajšieho stavu výkazu výmer sú "
                    "zhodné s údajmi platných výpisov z katastra nehnuteľností.")}});
    // The item cells merge one row down, so the next row writes only columns 1 to 5, 9 and 12.
    h.rad("17.25", {{1, 1, "s257", n("Vyhotoviteľ")},
                    {2, 2, "s258"},
                    {3, 3, "s258"},
                    {4, 4, "s259"},
                    {5, 5, "s258", n("Kraj")},
                    {6, 8, "m22634724", p(gp_kraj), 1, true},
                    {9, 9, "s258", n("Okres")},
                    {10, 11, "m22634734", p(gp_okres), 1, true},
                    {12, 12, "s258", n("Obec")},
                    {13, 14, "m22634744", p(gp_obec), 1, true}});
    h.rad("16.5", {{1, 1, "s278"}, {2, 2, "s279"}, {3, 3, "s279"}, {4, 4, "s280"}, {5, 5, "s281"}, {9, 9, "s282"},
                   {12, 12, "s282"}});
    h.rad("16.5", {{1, 1, "s278"},
                   {2, 2, "s279"},
                   {3, 3, "s279"},
                   {4, 4, "s280"},
                   {5, 5, "s279", n("Kat.")},
                   {6, 8, "m22637888", p(gp_nazov_ku), 1, true},
                   {9, 9, "s279", n("Číslo")},
                   {10, 11, "m22637898", p(gp_cislo_planu), 1, true},
                   {12, 12, "s279", n("Mapový")},
                   {13, 14, "m22637908", mapove_listy, 1, true}});
    h.rad("17.25", {{1, 1, "s278"},
                    {2, 2, "s279"},
                    {3, 3, "s279"},
                    {4, 4, "s280"},
                    {5, 5, "s279", n("územie")},
                    {9, 9, "s279", n("plánu")},
                    {12, 12, "s279", n("list")}});
    // Both cells merge three rows down, rows 64 to 67, so the three rows after it write only
    // columns 1 to 4.
    h.rad("15", {{1, 1, "s278"},
                 {2, 2, "s279"},
                 {3, 3, "s279"},
                 {4, 4, "s280"},
                 {5, 10, "m22637918", n("GEOMETRICKÝ PLÁN"), 3, true},
                 {11, 14, "m22637928", ucel, 3, true}});
    h.rad("15", {{1, 1, "s278"}, {2, 2, "s279"}, {3, 3, "s279"}, {4, 4, "s280"}});
    h.rad("15", {{1, 1, "s278"}, {2, 2, "s279"}, {3, 3, "s279"}, {4, 4, "s280"}});
    h.rad("15", {{1, 1, "s307"}, {2, 2, "s308"}, {3, 3, "s308"}, {4, 4, "s309"}});
    // Both captions merge one row down over columns 1 to 10, so the next row starts at column 11.
    h.rad("15.75", {{1, 6, "m22646012", n("Vyhotovil"), 1, true},
                    {7, 10, "m22646022", n("Autorizačne overil"), 1, true},
                    {11, 11, "s279", n("Úradne overil")},
                    {12, 12, "s279"},
                    {13, 13, "s279"},
                    {14, 14, "s280"}});
    h.rad("15.75", {{11, 12, "s330", n("Meno :")}, {13, 13, "s334"}, {14, 14, "s335"}});
    h.rad("14.25", {{1, 2, "m22646042", n("Dňa:")},
                    {3, 6, "m22646052", n("Meno:")},
                    {7, 8, "m22646062", n("Dňa:")},
                    {9, 10, "m22646072", n("Meno:")},
                    {11, 11, "s279", n("Dňa:")},
                    {12, 12, "s344"},
                    {13, 13, "s345"},
                    {14, 14, "s280", n("Číslo :")}});
    h.rad("19.5", {{1, 2, "m22646164", p(gp_vyhotovil_datum)},
                   {3, 6, "m22646174", p(gp_vyhotovil)},
                   {7, 8, "m22646184", p(gp_aut_overil_datum)},
                   {9, 10, "m22646194", p(gp_aut_overil)},
                   {11, 11, "s363"},
                   {12, 12, "s364"},
                   {13, 13, "s365"},
                   {14, 14, "s366"}});
    h.rad("16.5", {{1, 1, "s278", n("Nové hranice boli v prírode označené")},
                   {2, 2, "s279"},
                   {3, 3, "s279"},
                   {4, 4, "s279"},
                   {5, 5, "s344"},
                   {6, 6, "s367"},
                   {7, 10, "m22646316", n("Náležitosťami a presnosťou zodpovedá predpisom")},
                   {11, 11, "s373", n("Úradne overené podľa §9 zákona NR SR č. 215/1995")},
                   {12, 12, "s374"},
                   {13, 13, "s374"},
                   {14, 14, "s375"}});
    // The marking item covers columns 1 to 6 of this row and the next, which therefore starts at
    // column 7.
    h.rad("15", {{1, 6, "m22646326", p(gp_oznacenie_hranic), 1, true},
                 {7, 7, "s279"},
                 {8, 8, "s279"},
                 {9, 9, "s279"},
                 {10, 10, "s367"},
                 {11, 14, "m22646336", n("Z.z. o geodézii a kartografii")}});
    h.rad("21.75", {{7, 7, "s279"},
                    {8, 8, "s279"},
                    {9, 9, "s279"},
                    {10, 10, "s367"},
                    {11, 11, "s384"},
                    {12, 12, "s384"},
                    {13, 13, "s384"},
                    {14, 14, "s385"}});
    h.rad("15.75", {{1, 1, "s278", n("Záznam podrobného merania (meračský náčrt) č.")},
                    {2, 2, "s279"},
                    {3, 3, "s279"},
                    {4, 4, "s279"},
                    {5, 5, "s279"},
                    {6, 6, "s367"},
                    {7, 7, "s279"},
                    {8, 8, "s279"},
                    {9, 9, "s279"},
                    {10, 10, "s367"},
                    {11, 11, "s279"},
                    {12, 12, "s279"},
                    {13, 13, "s279"},
                    {14, 14, "s280"}});
    h.rad("21", {{1, 6, "m22646346", p(gp_cislo_zpmz)},
                 {7, 7, "s279"},
                 {8, 8, "s279"},
                 {9, 9, "s279"},
                 {10, 10, "s367"},
                 {11, 11, "s279"},
                 {12, 12, "s279"},
                 {13, 13, "s279"},
                 {14, 14, "s280"}});
    // Row of default height; the text merges two rows down, so the next two rows start at column
    // 7.
    h.rad_s(QStringLiteral("<Row ss:AutoFitHeight=\"0\">"),
            {{1, 6, "m22646468",
              n("Súradnice bodov označených číslami a ostatné meračské údaje sú uložené vo všeobecnej dokumentácii"), 2,
              true},
             {7, 7, "s279"},
             {8, 8, "s279"},
             {9, 9, "s279"},
             {10, 10, "s367"},
             {11, 11, "s279"},
             {12, 12, "s279"},
             {13, 13, "s279"},
             {14, 14, "s280"}});
    h.rad("13.5", {{7, 7, "s279"},
                   {8, 8, "s279"},
                   {9, 9, "s279"},
                   {10, 10, "s367"},
                   {11, 11, "s279"},
                   {12, 12, "s279"},
                   {13, 13, "s279"},
                   {14, 14, "s280"}});
    h.rad("18", {{7, 10, "m22646478", n("Pečiatka a podpis"), 0, true}, {11, 14, "m22646488", n("Pečiatka a podpis")}});
    // The last row, 80, with the form's mark.
    h.rad_s(QStringLiteral("<Row ss:Height=\"15\">"), {{1, 14, "s744", n("t.č. 6.50-1997")}});
    koniec_pevneho_harku(h, false);
    return std::move(h).riadky();
}

QStringList XML_ZPMZ(const Statement& v) {
    const int pocet = v.zpmz_pocet_riadkov();

    // Items trimmed, made fit for XML.
    auto p = [&v](int i) { return xml_text_prvku(rt::Trim(v.gp_tabulka[static_cast<size_t>(i)])); };
    // An index at or past the record's count gives an empty cell, so a short record leaves the
    // block's last rows blank.
    auto text = [&v, pocet](int i) { return i < pocet ? xml_text_prvku(v.zpmz_riadky[i]) : QString(); };
    const QString autor = p(gp_zpmz_vyhotovitel1) + u' ' + p(gp_zpmz_vyhotovitel2);
    const QString mapove_listy = p(gp_zpmz_mapovy_list1) + u' ' + p(gp_zpmz_mapovy_list2);

    PevnyHarok h;
    h.riadok(1, QStringLiteral("<Worksheet ss:Name=\"ZPMZ\">"));
    // The declared row count grows with a text too long for it, so that the
    // file stays readable.
    const int radov = 63 + std::max(0, pocet - 40);
    // Example: pocet 45 gives 63 + 5 = 68 rows; the declared count never falls below 650.
    h.riadok(2, QStringLiteral("<Table ss:ExpandedColumnCount=\"17\" ss:ExpandedRowCount=\"%1\" x:FullColumns=\"1\"")
                    .arg(std::max(650, radov)));
    h.riadok(3, QStringLiteral("x:FullRows=\"1\">"));
    h.riadok(3, stlpec(0, "40.5"));
    h.riadok(3, stlpec(0, "22.5"));
    h.riadok(3, stlpec(0, "47.25"));
    h.riadok(3, stlpec(0, "48.75"));
    h.riadok(3, stlpec(0, "28.5"));
    h.riadok(3, stlpec(0, "24.75"));
    h.riadok(3, stlpec(0, "30", 1));
    h.riadok(3, stlpec(9, "81.75"));
    h.riadok(3, stlpec(0, "27"));
    h.riadok(3, stlpec(0, "129"));
    h.riadok(3, stlpec(0, "27"));
    h.riadok(3, stlpec(0, "34.5"));
    h.riadok(3, stlpec(0, "45.75"));
    h.riadok(3, stlpec(0, "140.25"));

    // Each rad below is one row; with the two loops they come to 63, the base radov assumes.
    h.rad("29.25", {{1, 11, "s641", n("  ZÁZNAM  PODROBNÉHO  MERANIA  ZMIEN")},
                    {12, 12, "s26"},
                    {13, 13, "s150", n("Číslo")},
                    {14, 15, "m22638248", p(gp_zpmz_cislo)}});
    h.rad("17.25", {{1, 1, "s189", n("Kraj")},
                    {2, 4, "m22639444", p(gp_zpmz_kraj), 1, true},
                    {5, 5, "s178", n("Okres")},
                    {6, 9, "m22639484", p(gp_zpmz_okres), 1, true},
                    {10, 10, "s178", n("Obec")},
                    {11, 12, "m22639514", p(gp_zpmz_obec), 1, true},
                    {13, 13, "s178", n("Kat.")},
                    {14, 15, "m22639758", p(gp_zpmz_nazov_ku), 1, true}});
    // Columns 2 to 4, 6 to 9, 11 to 12 and 14 to 15 are covered by the merges of the row above.
    h.rad("16.5", {{1, 1, "s27"}, {5, 5, "s28"}, {10, 10, "s28"}, {13, 13, "s195", n("územie")}});
    h.rad("16.5", {{1, 1, "s190", n("Vyhotovil")},
                   {2, 4, "m22639636", autor, 1, true},
                   {5, 5, "s192", n("Meral")},
                   {6, 9, "m22639606", p(gp_zpmz_meral)},
                   {10, 12, "m22639524", n("Nové hranice sú označené")},
                   {13, 13, "s192", n("Merané pre geometrický plán číslo")},
                   {14, 14, "s196"},
                   {15, 15, "s29"}});
    h.rad("17.25", {{1, 1, "s30"},
                    {5, 5, "s193", n("Dňa")},
                    {6, 9, "m22639616", p(gp_zpmz_meral_datum)},
                    {10, 12, "m22639494", p(gp_zpmz_oznacenie_hranic), 1, true},
                    {13, 15, "m22639748", p(gp_zpmz_cislo_gp), 1, true}});
    h.rad("17.25", {{1, 1, "s191", n("IČO")},
                    {2, 4, "m22639646", p(gp_zpmz_ico)},
                    {5, 6, "s696", n("Mer.prístroj")},
                    {7, 9, "m22638268", p(gp_zpmz_pristroj)}});
    h.rad("24", {{1, 1, "s197", n("Číslo zmeny")},
                 {2, 2, "s179"},
                 {3, 3, "s179"},
                 {4, 5, "s690", n("Pol.výp.prot.")},
                 {6, 7, "m22639534", p(gp_zpmz_polozka_vp)},
                 {8, 11, "m22638258", n("Autorizačne overil")},
                 {12, 15, "m22639768", n("Úradne overil")}});
    // The date and name items at columns 9 and 11 merge one row down, so the next row leaves those
    // columns out.
    h.rad("17.25", {{1, 1, "s198", n("List mapy")},
                    {2, 2, "s37"},
                    {3, 3, "s33"},
                    {4, 7, "m22638298", n("Počet nových bodov")},
                    {8, 8, "s192", n("Dňa")},
                    {9, 9, "m22639900", p(gp_zpmz_aut_overil_datum), 1},
                    {10, 10, "s192", n("Meno")},
                    {11, 11, "m22639504", p(gp_zpmz_aut_overil), 1},
                    {12, 12, "s192", n("Dňa")},
                    {13, 14, "m22639910"},
                    {15, 15, "s226", n("Meno")}});
    h.rad("17.25", {{1, 3, "m22638318", mapove_listy},
                    {4, 4, "s195", n("PBPP")},
                    {5, 5, "s262", p(gp_zpmz_pocet_pbpp)},
                    {6, 6, "s199", n("Podr.")},
                    {7, 7, "s263", p(gp_zpmz_pocet_podr)},
                    {8, 8, "s185"},
                    {10, 10, "s185"},
                    {12, 12, "s195", n("Číslo")},
                    {13, 14, "m22639920"},
                    {15, 15, "s34"}});
    // The cells at column 17 here and in the next row are the only ones past column 15, within the
    // declared 17.
    h.rad("15", {{1, 7, "m22638308", n("Pridelenie údajov katastrálneho operátu")},
                 {8, 8, "s192", n("Náležitosťami a presnosťou zodpovedá predpisom")},
                 {9, 9, "s37"},
                 {10, 10, "s35"},
                 {11, 11, "s35"},
                 {12, 15, "m22638288", n("Úradne overené podľa § 9 zákona NR SR č.215/1995")},
                 {17, 17, "s21"}});
    h.rad("15", {{1, 1, "s227", n("Čísla parciel")},
                 {2, 2, "s180"},
                 {3, 7, "m22639950", p(gp_zpmz_cisla_parciel)},
                 {8, 8, "s31"},
                 {9, 9, "s36"},
                 {10, 10, "s36"},
                 {11, 11, "s36"},
                 {12, 15, "m22638278", n("Z.z. o geodézii a kartografii")},
                 {17, 17, "s21"}});
    // Rows 12 and 13 share this layout and differ only in caption, item style and item.
    auto pridelenie = [&h](const char* popis, const char* styl, const QString& polozka) {
        h.rad("15", {{1, 1, "s227", n(popis)},
                     {2, 2, "s180"},
                     {3, 7, styl, polozka},
                     {8, 8, "s31"},
                     {9, 9, "s36"},
                     {10, 10, "s36"},
                     {11, 11, "s36"},
                     {12, 12, "s31"},
                     {13, 13, "s36"},
                     {14, 14, "s36"},
                     {15, 15, "s32"}});
    };
    pridelenie("Čísla PBPP", "m22639960", p(gp_zpmz_cisla_pbpp));
    pridelenie("Pridelené dňa", "m22639970", p(gp_zpmz_datum_pridelenia));
    // Five empty bordered rows, 14 to 18; i only counts them.
    for (int i = 14; i <= 18; ++i)
        h.rad("15", {{1, 1, "s30"},
                     {2, 2, "s36"},
                     {3, 3, "s36"},
                     {4, 4, "s36"},
                     {5, 5, "s36"},
                     {6, 6, "s36"},
                     {7, 7, "s36"},
                     {8, 8, "s31"},
                     {9, 9, "s36"},
                     {10, 10, "s36"},
                     {11, 11, "s36"},
                     {12, 12, "s31"},
                     {13, 13, "s36"},
                     {14, 14, "s36"},
                     {15, 15, "s32"}});
    h.rad("16.5", {{1, 7, "m22639940", n("Odtlačok riadkovej pečiatky a podpis")},
                   {8, 11, "m22638238", n("Odtlačok pečiatky a podpis")},
                   {12, 15, "m22639778", n("Odtlačok pečiatky a podpis")}});

    for (int j = 0; j <= 40; ++j)
        h.rad("17.4375", {{1, 15, j == 0 ? "s673" : (j == 40 ? "s667" : "s664"), text(j)}});
    // No date is tied to the date cell; an empty DateTime value would make
    // the file invalid, so the cell stays without data.
    h.rad("18", {{1, 1, "s182", n("Nadobúdateľ (objednávateľ) bol oboznámený s priebehom")},
                 {2, 2, "s183"},
                 {3, 3, "s183"},
                 {4, 4, "s183"},
                 {5, 5, "s184"},
                 {6, 6, "s183"},
                 {7, 7, "s183"},
                 {8, 8, "s194", n("Dátum")},
                 {9, 9, "m22638410", {}, 1},
                 {10, 10, "s194", n("Podpis")},
                 {11, 11, "s183"},
                 {12, 12, "s183"},
                 {13, 13, "s183"},
                 {14, 14, "s183"},
                 {15, 15, "s184"}});
    // Column 9 is left out, covered by the date cell merged down from the row above.
    h.rad("18", {{1, 1, "s186", n("a označením hraníc novooddeľovaných pozemkov")},
                 {2, 2, "s187"},
                 {3, 3, "s187"},
                 {4, 4, "s187"},
                 {5, 5, "s188"},
                 {6, 6, "s187"},
                 {7, 7, "s187"},
                 {8, 8, "s186"},
                 {10, 10, "s186"},
                 {11, 11, "s187"},
                 {12, 12, "s187"},
                 {13, 13, "s187"},
                 {14, 14, "s187"},
                 {15, 15, "s188"}});
    h.rad("18", {{1, 15, "s669", n("ÚGKK SR č. 6.54a/1999")}});
    // The lines past the text block, and one empty row after them.
    for (int k = 41; k <= pocet; ++k) h.rad("17.4375", {{1, 15, "s664", text(k)}});
    koniec_pevneho_harku(h, true);
    return std::move(h).riadky();
}

// Asks for the workbook's file and writes it; xml_excel_subor gets the chosen path as soon as it
// is known, even when the overwrite question is then answered No. The result's sekcia holds the
// last section reached.
ExportExcel export_excel(AppContext& ctx, const ZostavenyVykaz& z, QString& xml_excel_subor,
                         const std::function<void(bool)>& cakanie) {
    MessageService& spravy = ctx.spravy();
    ExportExcel vysledok;
    int& sekcia = vysledok.sekcia;
    // Every failure report is two messages, the text and then the section number, e.g. 5 when a
    // runtime error comes while the file is opened.
    auto chyba = [&](const QString& text) {
        spravy.msgbox(text, Ikona::Kriticka, kTitulokSprava);
        spravy.msgbox(QStringLiteral("Bližšia špecifikácia sekcie chyby č.: ") + QString::number(sekcia) +
                          QStringLiteral(" !!"),
                      Ikona::Kriticka, kTitulokSprava);
    };

    // Section 1: the file.
    sekcia = 1;
    SuborovyDialog d;
    d.filter = QStringLiteral("Súbor XML pre EXCEL (*.xml)|*.xml|");
    d.priecinok = ctx.vykaz.vykaz_adresar;
    d.meno = QStringLiteral("Tarvix XML");
    // The question about overwriting comes below, once the extension is added, so the dialog does
    // not ask it.
    d.pytaj_prepisanie = false;
    QString cesta = ctx.dialogy().uloz_subor(d);
    if (cesta.isEmpty()) {
        // A cancel is reported through chyba, so it also shows section 1.
        chyba(QStringLiteral("Uloženie súboru zrušené užívateľom !"));
        vysledok.vysledok = VysledokExcel::Zruseny;
        return vysledok;
    }
    cesta = QDir::toNativeSeparators(cesta);
    if (QFileInfo(cesta).suffix().isEmpty()) cesta += QStringLiteral(".XML");
    xml_excel_subor = cesta;
    if (QFileInfo::exists(cesta) &&
        spravy.msgbox(QStringLiteral("Zadaný súbor už existuje. Prepísať ?"), Tlacidla::YesNo, Ikona::Otaznik,
                      kTitulokSprava) == Odpoved::No) {
        // No message is shown on No; the caller reads Neprepisany.
        vysledok.vysledok = VysledokExcel::Neprepisany;
        return vysledok;
    }

    // cakanie is told true before the build and false after it, whether the build ends saved,
    // without a template or with a runtime error.
    if (cakanie) cakanie(true);
    const bool form_e = z.tlacivo_e;
    const ProgramFolder& priecinok = ctx.priecinok();
    Zosit b;
    // A template's lines, or false when it is missing (reported).
    auto sablona = [&](const QString& meno) {
        if (!priecinok.existuje(meno)) {
            spravy.msgbox(QStringLiteral(" Nebol nájdený súbor --") + meno + QStringLiteral("--  !! "), Ikona::Kriticka,
                          kTitulokChyby);
            return false;
        }
        // The styles and C templates wait in memory; the E template comes after otvor and goes
        // straight to the file.
        b.pridaj(subory::citaj_riadky(priecinok.subor(meno)));
        return true;
    };
    try {
        sekcia = 2;
        // sekcia is set before each step, so a failure reports the step it came in; the C
        // template's 3 is set inside the condition so it is in place while that template is read.
        if (!sablona(kSablonaStyly)) {
            vysledok.vysledok = VysledokExcel::BezSablony;
        } else if (sekcia = 3; !sablona(kSablonaC)) {
            vysledok.vysledok = VysledokExcel::BezSablony;
        } else {
            sekcia = 4;
            // For form E sheet C gets its 53 blank rows, still waiting in memory at this point.
            if (form_e) prazdne_riadky(b, harok_c());
            sekcia = 5;
            // Opening writes the styles, the C template and, for form E, the blank rows;
            // everything after goes straight to the file.
            b.otvor(cesta);
            sekcia = 6;
            // For form C the grid's rows fill sheet C; for either form the sheet is closed with
            // its end lines.
            if (!form_e) riadky_zo_mriezky(b, harok_c(), z);
            b.pridaj(harok_c().koniec);
            sekcia = 7;
            if (!sablona(kSablonaE)) {
                vysledok.vysledok = VysledokExcel::BezSablony;
            } else {
                sekcia = 8;
                // The sheet that does not match the form gets blank rows, so the workbook holds
                // both statement sheets whatever the form.
                if (!form_e) prazdne_riadky(b, harok_e());
                if (form_e) {
                    sekcia = 10;
                    riadky_zo_mriezky(b, harok_e(), z);
                }
                sekcia = 11;
                b.pridaj(harok_e().koniec);
                sekcia = 13;
                b.pridaj(XML_tabulkaGP(ctx.vykaz));
                sekcia = 14;
                // ZPMZ's closing ends the workbook, so it is the last sheet added before dokonci
                // puts the file in place.
                b.pridaj(XML_ZPMZ(ctx.vykaz));
                b.dokonci();
                vysledok.vysledok = VysledokExcel::Ulozeny;
            }
        }
    } catch (const rt::RuntimeError& e) {
        // Access and path errors share one message; any other runtime error shows its number.
        if (e.cislo() == rt::kChybaPristup || e.cislo() == rt::kChybaCestaSubor)
            chyba(QStringLiteral("Prístup k súboru bol zamietnutý !!!"));
        else
            chyba(QStringLiteral("Vznikla chyba č.:") + QString::number(e.cislo()) + QStringLiteral(" !!"));
    }
    if (cakanie) cakanie(false);
    return vysledok;
}
