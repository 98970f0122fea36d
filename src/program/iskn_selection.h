#pragma once
// The ISKN selection buffer: the parcels the user picked in the ISKN viewer,
// waiting to be taken over into the statement; up to 100 parcels of 8 text
// columns (1 to 8).

#include "document/table.h"

#include <QString>
#include <array>

inline constexpr int kKapacitaIsknVyber = 100;

using IsknVyberRiadok = std::array<QString, 9>;
using IsknVyber = Tabulka<IsknVyberRiadok>;
