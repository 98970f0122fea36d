#pragma once
// Printers: the list of the machine's printers with a "PDF" printer that is
// always in it, so the program always has a printer. A printer gives its
// name, its font list and device contexts for a chosen paper, orientation and
// number of copies. The printers of the print system (CUPS) come from
// tarvix_ui (platform/ui/qt_printers.h); tests use their own.

#include "platform/print_device.h"

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <memory>
#include <vector>

// The settings of a job on a printer, with the platform's codes.
struct NastavenieTlace {
    int papier = 9;       // paper size code, 9 is A4
    int orientacia = 1;   // 1 portrait, 2 landscape
    int kopie = 1;
    int zasobnik = 0;     // paper bin
};

// Paper size of a paper code in millimetres (A4 for a code without a size).
QSizeF rozmer_papiera(int kod);

// The named paper codes run from 1 to 41.
inline constexpr int kPocetPapierov = 41;
// Name of a paper code as the printer's info shows it ("A4, 210 x 297 mm");
// a code outside 1 to 41 is "Definovaný užívateľom".
QString nazov_papiera(int kod);

class Tlaciaren {
public:
    virtual ~Tlaciaren() = default;
    virtual QString nazov() const = 0;
    virtual QString ovladac() const { return QString(); }
    virtual QString port() const { return QString(); }
    // The font names the printer offers, in their fixed order. A failure to
    // read them raises rt::RuntimeError.
    virtual QStringList fonty() const = 0;
    // A device context for these settings; its capabilities can be read at
    // once, a document is printed between StartDoc and EndDoc. Null when the
    // printer cannot be reached.
    virtual std::unique_ptr<Dc> vytvor_dc(const NastavenieTlace& n) = 0;
};

// The "PDF" printer: A4 or any paper of the codes, 600 dots per inch, an
// unprintable strip of 100 pixels (1/6 inch) on every side. Each document
// goes to the file that `vystup` names for the document's name; an empty
// name refuses the document.
class PdfTlaciaren : public Tlaciaren {
public:
    using Vystup = std::function<QString(const QString& dokument)>;
    static constexpr int kDpi = 600;
    static constexpr int kOkraj = 100;

    // Without `vystup` documents go to the documents folder as "<name>.pdf"
    // (a number added when such a file exists). Without `fonty` the font
    // list is that of the installed families.
    explicit PdfTlaciaren(Vystup vystup = {}, std::optional<QStringList> fonty = std::nullopt);
    QString nazov() const override { return QStringLiteral("PDF"); }
    QString ovladac() const override { return QStringLiteral("PDF"); }
    QStringList fonty() const override;
    std::unique_ptr<Dc> vytvor_dc(const NastavenieTlace& n) override;

private:
    Vystup vystup_;
    std::optional<QStringList> fonty_;
};

// The first free name "<priecinok>/<dokument>.pdf", "<dokument> (2).pdf", ...
QString volny_pdf_subor(const QString& priecinok, const QString& dokument);

class ZoznamTlaciarni {
public:
    virtual ~ZoznamTlaciarni() = default;
    // Every printer; empty only when not even the PDF printer can be made.
    virtual std::vector<std::shared_ptr<Tlaciaren>> tlaciarne() = 0;
    // The system's default printer (null when there is no printer).
    virtual std::shared_ptr<Tlaciaren> predvolena() = 0;
};

// A fixed list; the first printer is the default.
class PevnyZoznamTlaciarni : public ZoznamTlaciarni {
public:
    explicit PevnyZoznamTlaciarni(std::vector<std::shared_ptr<Tlaciaren>> t) : t_(std::move(t)) {}
    std::vector<std::shared_ptr<Tlaciaren>> tlaciarne() override { return t_; }
    std::shared_ptr<Tlaciaren> predvolena() override { return t_.empty() ? nullptr : t_.front(); }

private:
    std::vector<std::shared_ptr<Tlaciaren>> t_;
};
