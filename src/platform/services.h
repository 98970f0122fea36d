#pragma once
// The platform services a piece of logic may use. The owner (the program's
// main, a test, a benchmark) makes them and keeps them alive; logic receives
// them through the AppContext.

#include "platform/dialogs.h"
#include "platform/messages.h"
#include "platform/pause.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "platform/sources.h"

struct Services {
    MessageService* spravy = nullptr;
    DialogService* dialogy = nullptr;
    SettingsStore* store = nullptr;
    ProgramFolder* priecinok = nullptr;
    DateSource* datum = nullptr;
    RandomSource* nahoda = nullptr;
    PauseService* pauza = nullptr;
};

// Services for a program that links tarvix_core alone (tools, benchmarks):
// messages to the error output, dialogs cancelled, settings in `store_file`,
// the program folder at `folder`.
class HeadlessServices {
public:
    HeadlessServices(const QString& folder, const QString& store_file);
    Services& sluzby() { return s_; }

private:
    LoggingMessageService spravy_;
    NullDialogService dialogy_;
    SettingsStore store_;
    ProgramFolder priecinok_;
    DateSource datum_;
    RandomSource nahoda_;
    NoPauseService pauza_;
    Services s_;
};
