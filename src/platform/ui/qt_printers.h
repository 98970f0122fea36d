#pragma once
// The printers of the print system (CUPS through QPrinter) and the list of
// the machine's printers with the "PDF" printer always in it.

#include "platform/printers.h"

#include <QPrinterInfo>

class QtTlaciaren : public Tlaciaren {
public:
    explicit QtTlaciaren(const QPrinterInfo& info) : info_(info) {}
    QString nazov() const override { return info_.printerName(); }
    QString ovladac() const override { return info_.makeAndModel(); }
    QStringList fonty() const override;
    std::unique_ptr<Dc> vytvor_dc(const NastavenieTlace& n) override;

private:
    QPrinterInfo info_;
};

// The print system's printers and the PDF printer (a print-system printer of
// the same name gives way to it). The default printer is the system's
// default, or the PDF printer when the system names none.
class QtZoznamTlaciarni : public ZoznamTlaciarni {
public:
    explicit QtZoznamTlaciarni(std::shared_ptr<PdfTlaciaren> pdf) : pdf_(std::move(pdf)) {}
    std::vector<std::shared_ptr<Tlaciaren>> tlaciarne() override;
    std::shared_ptr<Tlaciaren> predvolena() override;

private:
    std::shared_ptr<PdfTlaciaren> pdf_;
};
