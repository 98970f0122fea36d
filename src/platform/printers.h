#pragma once
// Printers: the list of the machine's printers with a "PDF" printer that is
// always in it, so the program always has a printer. A printer gives its
// name, its font list and device contexts for a chosen paper, orientation and
// number of copies. The printers of the print system (CUPS) are
// `SystemovaTlaciaren` over a `TlacovySystem`, whose CUPS form comes from
// tarvix_ui (platform/ui/qt_printers.h); tests script their own.

#include "platform/dialogs.h"
#include "platform/print_device.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <mutex>
#include <thread>
#include <optional>
#include <memory>
#include <vector>

// The settings of a job on a printer, with the platform's codes.
struct NastavenieTlace {
    int papier = 9;       // paper size code, 9 is A4
    int orientacia = 1;   // 1 portrait, 2 landscape
    int kopie = 1;
    int zasobnik = 0;     // paper bin, the platform's code (0 the printer's choice)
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
    // How many jobs the print system took that have ended in error since
    // the last call; never waits on the print system.
    virtual int zlyhane_ulohy() { return 0; }
    // How many jobs cancelled by the user the print system did not withdraw
    // since the last call.
    virtual int nezrusene_ulohy() { return 0; }
    // Whether those two may still count something: jobs the system took are
    // not all ended yet, or work on them is under way.
    virtual bool sleduje_ulohy() { return false; }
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

// ---- the print system ----

// How a job the print system took stands: still going, printed, failed
// (ended in error or stopped by the system), or withdrawn (cancelled).
enum class StavUlohy { Bezi, Hotova, Chyba, Zrusena };

// The standing of a job by the print system's job state (3 pending, 4
// held, 5 processing, 6 stopped, 7 cancelled, 8 aborted, 9 completed).
StavUlohy stav_ulohy_systemu(int stav);

// The area a PPD's text gives the sheet of `papier_mm`: the *ImageableArea
// of the page size named `nazov` (as the job asks for its paper, letters of
// either case), or else of the first page size whose *PaperDimension is that
// sheet within half a millimetre. Nothing when no such page has four numbers
// that make an area within its sheet.
std::optional<PlochaPopisu> plocha_z_ppd(const QByteArray& ppd, const QString& nazov, QSizeF papier_mm);

// The area the print system's media margins leave (hundredths of a
// millimetre, the sheet's width and length and its strips as IPP's media-col
// tells them); nothing when the strips leave no area.
std::optional<PlochaPopisu> plocha_z_okrajov(int sirka, int dlzka, int vlavo, int dole, int vpravo, int hore);

// The printable area of a job's sheet as each of the print system's sources
// tells it, in the order they are trusted: the printer's PPD
// (`plocha_z_ppd`), the media margins (`plocha_z_okrajov`), and the
// toolkit's printable rectangle (pixels from the sheet's top left corner).
// Nothing where a source tells none.
struct ZdrojePlochy {
    std::optional<PlochaPopisu> ppd;
    std::optional<PlochaPopisu> okraje;
    std::optional<QRect> tlacitelna;
};

// The geometry of a sheet of `papier` pixels at `dpi` with the printable
// area of the first source whose area lies within the sheet and is not
// empty (`plocha_na_harku`); the whole sheet when none does.
Geometria geometria_harku(const QSize& papier, int dpi, const ZdrojePlochy& z);

// A printer's page for a job's settings and the paper bins it offers.
struct VlastnostiTlaciarne {
    Geometria geometria;
    std::vector<int> zasobniky;  // the platform's bin codes
};

// The print system's calls. Any of them may wait on a print server that
// does not answer, so the program makes them away from its own thread.
class TlacovySystem {
public:
    virtual ~TlacovySystem() = default;
    virtual QStringList tlaciarne() = 0;
    // The default printer's name; empty when the system names none.
    virtual QString predvolena() = 0;
    // The printer's page with the sheet upright, its unprintable strips as
    // the printer has them (the system tells them so whatever the job's
    // orientation; `SystemovaTlaciaren` turns them for a landscape page).
    // Nothing when the printer cannot be reached.
    virtual std::optional<VlastnostiTlaciarne> vlastnosti(const QString& tlaciaren, const NastavenieTlace& n) = 0;
    // Hands the PDF file `subor` over as a job named `nazov`: the job's
    // number, or 0 when the system did not take it.
    virtual int odovzdaj(const QString& tlaciaren, const QString& subor, const QString& nazov,
                         const NastavenieTlace& n) = 0;
    virtual StavUlohy stav_ulohy(const QString& tlaciaren, int uloha) = 0;
    // Asks the system to withdraw the job; whether it did, its state tells.
    virtual void zrus_ulohu(const QString& tlaciaren, int uloha) = 0;
};

// The jobs a print system took, watched until they end. `zlyhane` never
// waits: it takes the outcome of the last look and starts the next one.
// A job that failed or was stopped counts once.
class SledovanieUloh {
public:
    explicit SledovanieUloh(std::shared_ptr<TlacovySystem> system);
    void pridaj(const QString& tlaciaren, int uloha);
    int zlyhane();
    // A job the user cancelled that the system did not withdraw; how many
    // such since the last call.
    void nezrusena();
    int nezrusene();
    // Work on a job away from the watch (a hand-over that goes on after the
    // user cancelled it, and the job's withdrawal): under way while the
    // returned token lives.
    std::shared_ptr<void> praca();
    // Whether `zlyhane` or `nezrusene` may still count something: a job is
    // watched, a look at the jobs or work on one is under way.
    bool sleduje();

private:
    struct Stav;
    std::shared_ptr<TlacovySystem> system_;
    std::shared_ptr<Stav> stav_;
};

class SystemovyZoznamTlaciarni;

// A printer of the print system. Its page comes from the system (kept for
// each paper and orientation once known; a landscape page is the upright
// sheet turned, `otocena_na_sirku`); a document is drawn into a
// temporary PDF file and handed over at EndDoc, which fails when the system
// does not take it. A printer that cannot be reached gives a device that
// refuses its documents. While the system does not answer, the busy state shows
// and the user may cancel: the device is then cancelled (`Dc::zrusene`),
// and a job the system takes after all is withdrawn (one the system then
// does not tell cancelled counts in `SledovanieUloh::nezrusene`).
class SystemovaTlaciaren : public Tlaciaren {
public:
    SystemovaTlaciaren(QString nazov, std::shared_ptr<TlacovySystem> system, DialogService& dialogy,
                       std::shared_ptr<SledovanieUloh> sledovanie);
    QString nazov() const override { return nazov_; }
    QStringList fonty() const override;
    std::unique_ptr<Dc> vytvor_dc(const NastavenieTlace& n) override;

private:
    QString nazov_;
    std::shared_ptr<TlacovySystem> system_;
    DialogService& dialogy_;
    std::shared_ptr<SledovanieUloh> sledovanie_;
    std::vector<std::pair<std::pair<int, int>, VlastnostiTlaciarne>> znama_;
};

// The print system's printers and the PDF printer (a system printer of the
// same name gives way to it). The system is asked for its printers in the
// background from the start; the default printer waits for that answer a
// short while only (`kCakanieNaPredvolenu`) and is the PDF printer until it
// has come. The full list (the printer set-up) asks again and waits with
// the busy state; cancelled, it keeps the printers known.
class SystemovyZoznamTlaciarni : public ZoznamTlaciarni {
public:
    static constexpr int kCakanieNaPredvolenu = 250;  // milliseconds
    SystemovyZoznamTlaciarni(std::shared_ptr<TlacovySystem> system, std::shared_ptr<PdfTlaciaren> pdf,
                             DialogService& dialogy);
    std::vector<std::shared_ptr<Tlaciaren>> tlaciarne() override;
    std::shared_ptr<Tlaciaren> predvolena() override;
    int zlyhane_ulohy() override;
    int nezrusene_ulohy() override;
    bool sleduje_ulohy() override;

private:
    struct Zoznam {
        QStringList mena;
        QString predvolena;
    };
    struct Hladanie;
    // The system's printers and its default, asked for on a thread away
    // from the user interface.
    static Zoznam citaj_zoznam(TlacovySystem& system);
    void prevezmi(const Zoznam& z);
    std::shared_ptr<Tlaciaren> tlaciaren(const QString& meno);

    std::shared_ptr<TlacovySystem> system_;
    std::shared_ptr<PdfTlaciaren> pdf_;
    DialogService& dialogy_;
    std::shared_ptr<SledovanieUloh> sledovanie_;
    std::shared_ptr<Hladanie> hladanie_;
    bool cakal_ = false;
    std::optional<Zoznam> zoznam_;
    std::vector<std::shared_ptr<Tlaciaren>> tlaciarne_;
};

// The text of that busy state for the print system.
QString text_cakania_na_tlac();

// Runs `praca` on a thread of its own and waits for it through
// `dialogy.cakaj` with `text` as the busy state: its result (T{} when it
// failed with an exception), or nothing when the user cancelled; the work
// then goes on to its end and `po_zruseni` gets its result.
template <class T>
std::optional<T> na_pozadi(DialogService& dialogy, const QString& text, std::function<T()> praca,
                           std::function<void(const T&)> po_zruseni = {}) {
    struct Stav {
        std::mutex m;
        T vysledok{};
        bool hotovo = false;
        bool zrusene = false;
    };
    auto s = std::make_shared<Stav>();
    std::thread([s, praca = std::move(praca), po_zruseni] {
        T r{};
        try {
            r = praca();
        } catch (...) {
            r = T{};
        }
        std::unique_lock z(s->m);
        s->hotovo = true;
        if (s->zrusene) {
            z.unlock();
            if (po_zruseni) po_zruseni(r);
            return;
        }
        s->vysledok = std::move(r);
    }).detach();
    const bool dockane = dialogy.cakaj(text, [s] {
        std::lock_guard z(s->m);
        return s->hotovo;
    });
    std::unique_lock z(s->m);
    if (dockane) return std::move(s->vysledok);
    if (!s->hotovo) {
        s->zrusene = true;
        return std::nullopt;
    }
    T r = std::move(s->vysledok);
    z.unlock();
    if (po_zruseni) po_zruseni(r);
    return std::nullopt;
}
