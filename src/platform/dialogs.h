#pragma once
// Common dialogs (open, save, folder, colour, font, printer, input box).
// Windows answer through Qt's dialogs (QtDialogService in tarvix_ui); tests
// script the answers (ScriptedDialogService). A cancel is an empty answer.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

struct SuborovyDialog {
    QString titulok;
    QString filter;        // "Výkaz výmer (*.ZQ)|*.ZQ" style pairs, or Qt's "Name (*.x)" form
    int filter_index = 1;  // 1-based, as the program's dialogs number them
    QString priecinok;     // start folder
    QString meno;          // proposed file name
    bool pytaj_prepisanie = false;
};

struct FontVolba {
    QString meno;
    double velkost = 8;
    bool tucne = false;
    bool kurziva = false;
    bool podciarknute = false;
    bool preciarknute = false;
    uint32_t farba = 0;  // &HBBGGRR
};

// The printer set-up: the printer by its name, the paper code, the paper bin,
// the orientation (1 portrait, 2 landscape) and the number of copies.
struct VolbaTlaciarne {
    QString tlaciaren;
    int papier = 9;
    int zasobnik = 0;
    int orientacia = 1;
    int kopie = 1;
    bool operator==(const VolbaTlaciarne&) const = default;
};

class DialogService {
public:
    virtual ~DialogService() = default;
    virtual QString otvor_subor(const SuborovyDialog& d) = 0;
    virtual QString uloz_subor(const SuborovyDialog& d) = 0;
    virtual QString vyber_priecinok(const QString& titulok, const QString& start) = 0;
    virtual std::optional<uint32_t> vyber_farbu(uint32_t farba) = 0;
    virtual std::optional<FontVolba> vyber_font(const FontVolba& font) = 0;
    virtual QString vyber_tlaciaren(const QStringList& tlaciarne, const QString& aktualna) = 0;
    // Printer set-up starting from `start` over the printers listed; nothing
    // for Cancel.
    virtual std::optional<VolbaTlaciarne> nastav_tlaciaren(const QStringList& tlaciarne, const VolbaTlaciarne& start) = 0;
    // InputBox: the typed text, or an empty text for Cancel.
    virtual QString vstup(const QString& vyzva, const QString& titulok, const QString& predvolene) = 0;
    // Waits until `hotovo` gives true, the events going on meanwhile (the
    // windows repaint, timers run); a wait that lasts shows `text` as the
    // busy state with a way to cancel it. False when the user cancelled.
    // This one cancels nothing and takes no user input.
    virtual bool cakaj(const QString& text, const std::function<bool()>& hotovo);
};

// Turns the program's filter form "Text|*.ZQ|Text2|*.TXT" into Qt's
// "Text (*.ZQ);;Text2 (*.TXT)"; a filter already in Qt's form stays.
QString qt_filter(const QString& filter);

// Answers every dialog as cancelled.
class NullDialogService : public DialogService {
public:
    QString otvor_subor(const SuborovyDialog&) override { return {}; }
    QString uloz_subor(const SuborovyDialog&) override { return {}; }
    QString vyber_priecinok(const QString&, const QString&) override { return {}; }
    std::optional<uint32_t> vyber_farbu(uint32_t) override { return std::nullopt; }
    std::optional<FontVolba> vyber_font(const FontVolba&) override { return std::nullopt; }
    QString vyber_tlaciaren(const QStringList&, const QString&) override { return {}; }
    std::optional<VolbaTlaciarne> nastav_tlaciaren(const QStringList&, const VolbaTlaciarne&) override {
        return std::nullopt;
    }
    QString vstup(const QString&, const QString&, const QString&) override { return {}; }
};

// For tests: every request is recorded (kind and title); answers come from a
// queue (an invalid QVariant or an empty text means cancel). With an empty
// queue every dialog is cancelled.
class ScriptedDialogService : public DialogService {
public:
    struct Poziadavka {
        QString druh;  // "otvor", "uloz", "priecinok", "farba", "font", "tlaciaren", "nastavenie", "vstup", "cakanie"
        QString titulok{};
        SuborovyDialog subor{};
        // The printer set-up: the printers offered and the start values.
        QStringList tlaciarne{};
        VolbaTlaciarne tlaciaren{};
    };
    void odpovedz(const QVariant& odpoved) { odpovede_.push_back(odpoved); }
    void odpovedz_font(const FontVolba& f) { fonty_.push_back(f); }
    // The answers of the printer set-up, in their own queue: a choice, or
    // nothing for Cancel (also when the queue is empty). A function gets the
    // start values and gives the choice.
    void odpovedz_tlaciaren(std::optional<VolbaTlaciarne> v) { tlaciarne_.push_back([v](const VolbaTlaciarne&) { return v; }); }
    void odpovedz_tlaciaren(std::function<std::optional<VolbaTlaciarne>(const VolbaTlaciarne&)> f) {
        tlaciarne_.push_back(std::move(f));
    }
    // The user's answer to the next wait, in its own queue: cancel once it has
    // lasted `milisekundy` (nothing: wait to the end, also when the queue is
    // empty). A wait is recorded as kind "cakanie" with its text as title.
    void odpovedz_cakanie(std::optional<int> zrus_po_milisekundach) { cakania_.push_back(zrus_po_milisekundach); }
    const std::vector<Poziadavka>& poziadavky() const { return poziadavky_; }

    QString otvor_subor(const SuborovyDialog& d) override;
    QString uloz_subor(const SuborovyDialog& d) override;
    QString vyber_priecinok(const QString& titulok, const QString& start) override;
    std::optional<uint32_t> vyber_farbu(uint32_t farba) override;
    std::optional<FontVolba> vyber_font(const FontVolba& font) override;
    QString vyber_tlaciaren(const QStringList& tlaciarne, const QString& aktualna) override;
    std::optional<VolbaTlaciarne> nastav_tlaciaren(const QStringList& tlaciarne, const VolbaTlaciarne& start) override;
    QString vstup(const QString& vyzva, const QString& titulok, const QString& predvolene) override;
    bool cakaj(const QString& text, const std::function<bool()>& hotovo) override;

private:
    QVariant dalsia();
    std::deque<std::optional<int>> cakania_;
    std::vector<Poziadavka> poziadavky_;
    std::deque<QVariant> odpovede_;
    std::deque<FontVolba> fonty_;
    std::deque<std::function<std::optional<VolbaTlaciarne>(const VolbaTlaciarne&)>> tlaciarne_;
};
