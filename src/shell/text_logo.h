#pragma once
// The GP author's text logo: nine profiles of six rows in Vyhotovitel_GP.zqv
// of the program folder, the selected one loaded at start.

#include "program/program_state.h"

#include <QStringList>

struct AppContext;

inline const QString kSuborVyhotovitela = QStringLiteral("Vyhotovitel_GP.zqv");

// The file written when it is missing: nine empty profiles ("##1" to "##9",
// each followed by six empty lines), "## Koniec" and the selected number 1.
QStringList predvoleny_subor_vyhotovitela();
// A row of the logo with every attribute at its default (Arial, 8, bold,
// dark blue, no text).
std::array<QString, 9> predvoleny_riadok_loga();

// Loads the selected profile into ctx.program.logo_riadky, creating the file
// first when it is missing. Reports its failures itself and never stops the
// caller.
void nacitaj_vyhotovitela(AppContext& ctx);
