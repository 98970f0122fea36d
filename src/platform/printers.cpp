#include "platform/printers.h"

#include "platform/print_fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QSizeF rozmer_papiera(int kod) {
    switch (kod) {
    case 1: case 2: case 18: return {215.9, 279.4};   // Letter, Letter Small, Note
    case 3: return {279.4, 431.8};                     // Tabloid
    case 4: return {431.8, 279.4};                     // Ledger
    case 5: return {215.9, 355.6};                     // Legal
    case 6: return {139.7, 215.9};                     // Statement
    case 7: return {184.15, 266.7};                    // Executive
    case 8: return {297, 420};                         // A3
    case 11: return {148, 210};                        // A5
    case 12: return {250, 354};                        // B4
    case 13: return {182, 257};                        // B5
    case 14: return {215.9, 330.2};                    // Folio
    case 15: return {215, 275};                        // Quarto
    case 27: return {110, 220};                        // Envelope DL
    case 28: return {162, 229};                        // Envelope C5
    default: return {210, 297};                        // A4 and the rest
    }
}

QString nazov_papiera(int kod) {
    static const char* const nazvy[kPocetPapierov] = {
        "Letter, 8 1/2 x 11 in.",
        "Letter Small, 8 1/2 x 11 in.",
        "Tabloid, 11 x 17 in.",
        "Ledger, 17 x 11 in.",
        "Legal, 8 1/2 x 14 in.",
        "Statement, 5 1/2 x 8 1/2 in.",
        "Executive, 7 1/2 x 10 1/2 in.",
        "A3, 297 x 420 mm",
        "A4, 210 x 297 mm",
        "A4 Small, 210 x 297 mm",
        "A5, 148 x 210 mm",
        "B4, 250 x 354 mm",
        "B5, 182 x 257 mm",
        "Folio, 8 1/2 x 13 in.",
        "Quarto, 215 x 275 mm",
        "10 x 14 in.",
        "11 x 17 in.",
        "Note, 8 1/2 x 11 in.",
        "Envelope #9, 3 7/8 x 8 7/8 in.",
        "Envelope #10, 4 1/8 x 9 1/2 in.",
        "Envelope #11, 4 1/2 x 10 3/8 in.",
        "Envelope #12, 4 1/2 x 11 in.",
        "Envelope #14, 5 x 11 1/2 in.",
        "C size sheet",
        "D size sheet",
        "E size sheet",
        "Envelope DL, 110 x 220 mm",
        "Envelope C5, 162 x 229 mm",
        "Envelope C3, 324 x 458 mm",
        "Envelope C4, 229 x 324 mm",
        "Envelope C6, 114 x 162 mm",
        "Envelope C65, 114 x 229 mm",
        "Envelope B4, 250 x 353 mm",
        "Envelope B5, 176 x 250 mm",
        "Envelope B6, 176 x 125 mm",
        "Envelope, 110 x 230 mm",
        "Envelope Monarch, 3 7/8 x 7 1/2 in.",
        "Envelope, 3 5/8 x 6 1/2 in.",
        "U.S. Standard Fanfold, 14 7/8 x 11 in.",
        "German Standard Fanfold, 8 1/2 x 12 in.",
        "German Legal Fanfold, 8 1/2 x 13 in.",
    };
    if (kod < 1 || kod > kPocetPapierov) return QStringLiteral("Definovaný užívateľom");
    return QString::fromLatin1(nazvy[kod - 1]);
}

PdfTlaciaren::PdfTlaciaren(Vystup vystup, std::optional<QStringList> fonty)
    : vystup_(std::move(vystup)), fonty_(std::move(fonty)) {}

QStringList PdfTlaciaren::fonty() const { return fonty_ ? *fonty_ : pisma_tlaciarne(nainstalovane_pisma()); }

QString volny_pdf_subor(const QString& priecinok, const QString& dokument) {
    QString meno = dokument.trimmed();
    for (QChar& z : meno)
        if (QStringLiteral("/\\:*?\"<>|").contains(z)) z = u'_';
    if (meno.isEmpty()) meno = QStringLiteral("Tarvix");
    const QDir d(priecinok);
    QString cesta = d.filePath(meno + QStringLiteral(".pdf"));
    for (int i = 2; QFileInfo::exists(cesta); ++i)
        cesta = d.filePath(QStringLiteral("%1 (%2).pdf").arg(meno).arg(i));
    return cesta;
}

std::unique_ptr<Dc> PdfTlaciaren::vytvor_dc(const NastavenieTlace& n) {
    const Geometria g = geometria_papiera(rozmer_papiera(n.papier), kDpi, kOkraj, n.orientacia == 2);
    Vystup vystup = vystup_;
    if (!vystup)
        vystup = [](const QString& dokument) {
            return volny_pdf_subor(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), dokument);
        };
    return std::make_unique<PdfDc>(g, std::move(vystup));
}
