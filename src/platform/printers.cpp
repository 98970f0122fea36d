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
