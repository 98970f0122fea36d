#include "platform/ui/qt_printers.h"

#include "platform/print_fonts.h"

#include <QPageLayout>
#include <QPrinter>

namespace {

void nastav_tlaciaren(QPrinter& p, const NastavenieTlace& n) {
    p.setPageSize(QPageSize(rozmer_papiera(n.papier), QPageSize::Millimeter));
    p.setPageOrientation(n.orientacia == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    p.setCopyCount(std::max(1, n.kopie));
    p.setFullPage(false);
}

}  // namespace

QStringList QtTlaciaren::fonty() const { return pisma_tlaciarne(nainstalovane_pisma()); }

std::unique_ptr<Dc> QtTlaciaren::vytvor_dc(const NastavenieTlace& n) {
    if (info_.isNull()) return nullptr;
    QPrinter vzor(info_, QPrinter::HighResolution);
    if (!vzor.isValid()) return nullptr;
    nastav_tlaciaren(vzor, n);
    const QPageLayout rozlozenie = vzor.pageLayout();
    const int dpi = vzor.resolution();
    const QRect cela = rozlozenie.fullRectPixels(dpi);
    const QRect tlacitelna = rozlozenie.paintRectPixels(dpi);
    Geometria g;
    g.dpi_x = g.dpi_y = dpi;
    g.papier = cela.size();
    g.posun = tlacitelna.topLeft() - cela.topLeft();
    g.tlacitelne = tlacitelna.size();
    const QPrinterInfo info = info_;
    return std::make_unique<StrankovyDc>(g, [info, n](const QString& nazov) -> std::unique_ptr<QPagedPaintDevice> {
        auto p = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        nastav_tlaciaren(*p, n);
        p->setDocName(nazov);
        return p;
    });
}

std::vector<std::shared_ptr<Tlaciaren>> QtZoznamTlaciarni::tlaciarne() {
    std::vector<std::shared_ptr<Tlaciaren>> t;
    for (const QPrinterInfo& i : QPrinterInfo::availablePrinters())
        if (i.printerName() != pdf_->nazov()) t.push_back(std::make_shared<QtTlaciaren>(i));
    t.push_back(pdf_);
    return t;
}

std::shared_ptr<Tlaciaren> QtZoznamTlaciarni::predvolena() {
    const QPrinterInfo i = QPrinterInfo::defaultPrinter();
    if (i.isNull() || i.printerName() == pdf_->nazov()) return pdf_;
    return std::make_shared<QtTlaciaren>(i);
}
