#pragma once
// The platform services of a running program with windows: message boxes
// through QMessageBox and the common dialogs through Qt's dialogs.

#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/messages.h"

// The property of a shown message box that holds from when on it takes
// keys: the deadline of its quiet time after keys typed on (qint64,
// QDeadlineTimer::deadline()).
extern const char* const kKlavesyOd;

class QtMessageService : public MessageService {
public:
    Odpoved ukaz(const Sprava& sprava) override;
};

class QtDialogService : public DialogService {
public:
    QString otvor_subor(const SuborovyDialog& d) override;
    QString uloz_subor(const SuborovyDialog& d) override;
    QString vyber_priecinok(const QString& titulok, const QString& start) override;
    std::optional<uint32_t> vyber_farbu(uint32_t farba) override;
    std::optional<FontVolba> vyber_font(const FontVolba& font) override;
    QString vyber_tlaciaren(const QStringList& tlaciarne, const QString& aktualna) override;
    std::optional<VolbaTlaciarne> nastav_tlaciaren(const QStringList& tlaciarne, const VolbaTlaciarne& start) override;
    QString vstup(const QString& vyzva, const QString& titulok, const QString& predvolene) override;
    bool cakaj(const QString& text, const std::function<bool()>& hotovo) override;
};

// The system clipboard.
class QtSchranka : public Schranka {
public:
    void nastav_text(const QString& text) override;
    QString text() const override;
};

// Makes Qt's own dialogs (open and save, folders, colours) and the texts of
// its controls speak Slovak, as the rest of the program does, when Qt's
// Slovak translation is installed. Returns whether it was found.
bool pouzi_slovensky_preklad_qt();
