#pragma once
// Failures of a print job and their messages, with the program's error
// numbers of printing: 481 a damaged picture, 482 the printer refused, 483 a
// setting the driver does not support, 484 no printer found; any other number
// is named in the message.

#include <QString>

struct AppContext;
class Dc;

inline constexpr int kChybaTlacObrazok = 481;
inline constexpr int kChybaTlacTlaciaren = 482;
inline constexpr int kChybaTlacNastavenie = 483;
inline constexpr int kChybaTlacNenajdena = 484;

QString sprava_chyby_tlace(int cislo);
// Shows the failure of a print job (error icon, title "Chyba").
void ohlas_chybu_tlace(AppContext& ctx, int cislo);

// The failure of a document the device did not take (its start or its end
// refused): 0 when the user cancelled it, which is reported by nothing, else
// 482.
int chyba_dokumentu(const Dc& dc);

// Reports, each with the 482 message, the jobs that the print system took
// but that have ended in error or were stopped since the last call; and each
// job the user cancelled that the system did not withdraw, with
// sprava_nezrusenej_ulohy (exclamation icon, title "Chyba").
void ohlas_zlyhane_ulohy(AppContext& ctx);
QString sprava_nezrusenej_ulohy();
