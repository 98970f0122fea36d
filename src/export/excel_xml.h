#pragma once
// The spreadsheet workbook (XML Spreadsheet 2003) of the compiled statement:
// the statement on form C and on form E, the GP descriptive table
// ("Geoplán") and the ZPMZ ("ZPMZ"). The opening of the workbook with its
// style table and the opening of each statement sheet come from the
// templates "Styl_1.XML", "ZQ_C.XML" and "ZQ_E.XML" of the program folder,
// copied line by line; everything else is written here. The sheet of the
// form the statement is compiled on holds the grid's rows from row 4 on, the
// other sheet blank ruled rows.
//
// The file is code page 1250, CR LF after every line. It is written through a
// temporary file that replaces the chosen file only when the workbook is
// complete: a cancel, a missing template or any failure leaves an existing
// file as it was. The rows go to the file as they are made: a statement of
// any length is written with the same memory, and no line count limits it.

#include <QString>
#include <QStringList>
#include <functional>

struct AppContext;
class Statement;
class ZostavenyVykaz;

// Templates in the program folder.
inline const QString kSablonaStyly = QStringLiteral("Styl_1.XML");
inline const QString kSablonaC = QStringLiteral("ZQ_C.XML");
inline const QString kSablonaE = QStringLiteral("ZQ_E.XML");

// The sheet "Geoplán" (249 lines) from items 1 to 17 of the GP table.
QStringList XML_tabulkaGP(const Statement& vykaz);
// The sheet "ZPMZ" from items 31 to 53 and the ZPMZ text lines, then
// "</Workbook>": 426 lines, 3 more for every text line past 40, whatever the
// length of the text.
QStringList XML_ZPMZ(const Statement& vykaz);

enum class VysledokExcel {
    Ulozeny,      // the workbook written
    Zruseny,      // the save dialog was cancelled (reported as a failure of section 1)
    Neprepisany,  // No to the overwrite question; nothing shown, nothing written
    BezSablony,   // a template is missing; reported, nothing written
    Chyba,        // a failure of sections 2 to 14 (the file cannot be written), reported with its section
};
struct ExportExcel {
    VysledokExcel vysledok = VysledokExcel::Chyba;
    int sekcia = 0;  // the section of the work at which it ended (14 when written)
};

// The export of the statement window: asks for the file in the save dialog
// (starting in the statement's folder, proposing "Tarvix XML"; a name
// without extension gets ".XML") into `xml_excel_subor`, asks before
// replacing an existing file and writes the workbook from the compiled
// statement `z`, the GP/ZPMZ items and the ZPMZ text of the open statement
// and the templates. Failures are reported as message boxes, with the number
// of the section of the work that failed. `cakanie` (when given) is called
// with true when the work begins after the dialogs and with false at every
// end after that: the window shows the hourglass between them.
ExportExcel export_excel(AppContext& ctx, const ZostavenyVykaz& z, QString& xml_excel_subor,
                         const std::function<void(bool)>& cakanie = {});
