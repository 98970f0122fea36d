#pragma once
// Message boxes. Windows show them through QMessageBox (QtMessageService in
// tarvix_ui); logic reports only through this service, so it runs the same
// under tests (ScriptedMessageService records every message exactly and
// answers from a queue) and in programs without a QApplication
// (LoggingMessageService writes to the error output).

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

enum class Tlacidla { OK = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5 };
enum class Ikona { Ziadna = 0, Kriticka = 16, Otaznik = 32, Vykricnik = 48, Informacia = 64 };
enum class Odpoved { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// The program's own title, used when a message names no title of its own.
inline const QString kTitulokProgramu = QStringLiteral("Tarvix");
// The title of most warnings and errors.
inline const QString kTitulokSprava = QStringLiteral("Správa");

struct Sprava {
    QString text;
    QString titulok = kTitulokProgramu;
    Tlacidla tlacidla = Tlacidla::OK;
    Ikona ikona = Ikona::Ziadna;
    int predvolene = 0;  // 0 first button, 1 second, 2 third
    bool operator==(const Sprava&) const = default;
};

// The buttons of a set, in order (first is the default unless told otherwise).
std::vector<Odpoved> odpovede_tlacidiel(Tlacidla t);

// What Esc and the box's close box answer: OK where OK stands alone, Cancel
// where the set has it; nothing for Yes/No and Abort/Retry/Ignore, which
// only a button answers (the box stays open).
std::optional<Odpoved> odpoved_zatvorenia(Tlacidla t);

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual Odpoved ukaz(const Sprava& sprava) = 0;
    // MsgBox(text, buttons + icon, title).
    Odpoved msgbox(const QString& text, Tlacidla tlacidla = Tlacidla::OK, Ikona ikona = Ikona::Ziadna,
                   const QString& titulok = kTitulokProgramu, int predvolene = 0) {
        return ukaz(Sprava{text, titulok, tlacidla, ikona, predvolene});
    }
    Odpoved msgbox(const QString& text, Ikona ikona, const QString& titulok = kTitulokProgramu) {
        return ukaz(Sprava{text, titulok, Tlacidla::OK, ikona, 0});
    }
};

// Writes each message to the error output and answers its default button.
class LoggingMessageService : public MessageService {
public:
    Odpoved ukaz(const Sprava& sprava) override;
};

// For tests: records every message and answers from a queue; with an empty
// queue it answers the default button.
class ScriptedMessageService : public MessageService {
public:
    Odpoved ukaz(const Sprava& sprava) override;
    void odpovedz(Odpoved o) { odpovede_.push_back(o); }
    // Called with each message before it is answered (what happens while a
    // question is open).
    std::function<void(const Sprava&)> pri_sprave;
    const std::vector<Sprava>& spravy() const { return spravy_; }
    QStringList texty() const;
    void vymaz() { spravy_.clear(); odpovede_.clear(); }
    size_t nezodpovedane() const { return odpovede_.size(); }

private:
    std::vector<Sprava> spravy_;
    std::deque<Odpoved> odpovede_;
};
