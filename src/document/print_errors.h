#pragma once
// Failures of a print job and their messages, with the program's error
// numbers of printing: 481 a damaged picture, 482 the printer refused, 483 a
// setting the driver does not support, 484 no printer found, 486 the printer
// tells no usable printable area (its message names the printer); any other
// number is named in the message.

#include <QString>

struct AppContext;
class Dc;

inline constexpr int kChybaTlacObrazok = 481;
inline constexpr int kChybaTlacTlaciaren = 482;
inline constexpr int kChybaTlacNastavenie = 483;
inline constexpr int kChybaTlacNenajdena = 484;
inline constexpr int kChybaTlacPlocha = 486;

// The message of a failure; `tlaciaren` is the printer's name, which the
// message of 486 gives.
QString sprava_chyby_tlace(int cislo, const QString& tlaciaren = QString());
// Shows the failure of a print job on the printer `tlaciaren` (error icon,
// title "Chyba").
void ohlas_chybu_tlace(AppContext& ctx, int cislo, const QString& tlaciaren = QString());

// The failure of a document the device did not take (its start or its end
// refused): 0 when the user cancelled it, which is reported by nothing, 486
// when the printer tells no usable printable area, else 482.
int chyba_dokumentu(const Dc& dc);

// Reports, each with the 482 message, the jobs that the print system took
// but that have ended in error or were stopped since the last call; and each
// job the user cancelled that the system did not withdraw, with
// sprava_nezrusenej_ulohy (exclamation icon, title "Chyba").
void ohlas_zlyhane_ulohy(AppContext& ctx);
QString sprava_nezrusenej_ulohy();
