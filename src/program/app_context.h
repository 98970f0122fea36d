#pragma once
// Program-wide state: the platform services, the settings, the one open
// statement, the ISKN selection, the registers and code lists, the print
// state. The program's main (or a test) owns one and hands it to every
// window and procedure; nothing else is global.

#include "document/code_lists.h"
#include "document/ku_register.h"
#include "document/print_support.h"
#include "document/statement.h"
#include "platform/services.h"
#include "program/iskn_selection.h"
#include "program/print_font.h"
#include "program/program_state.h"
#include "program/settings.h"

struct AppContext {
    explicit AppContext(const Services& s) : sluzby(s) {}

    Services sluzby;
    Settings nastavenia;
    Statement vykaz;
    IsknVyber iskn_vyber{kKapacitaIsknVyber};
    KuRegister ku;
    KodoveZoznamy kody;
    TlacStav tlac;
    TlacPismo pismo;
    StavProgramu program;

    MessageService& spravy() const { return *sluzby.spravy; }
    DialogService& dialogy() const { return *sluzby.dialogy; }
    SettingsStore& store() const { return *sluzby.store; }
    ProgramFolder& priecinok() const { return *sluzby.priecinok; }
    DateSource& datum() const { return *sluzby.datum; }
    RandomSource& nahoda() const { return *sluzby.nahoda; }
    void pauza(int ms) const { sluzby.pauza->pauza(ms); }
};
