#pragma once
// The text-logo editor's copy of "Vyhotovitel_GP.zqv" (the file and its
// defaults are the start-up's, shell/text_logo.h): up to 100 lines; a file of
// fewer than 40 lines gets the blocks of profiles 6 to 9, "## Koniec" and the
// selected number. A profile is loaded by its marker "##n" and saved by
// position (lines 7n - 5 to 7n), with the selected number in line 65.
// Also the layout of the editor's preview: the author box of the GP table at
// twice its size, in units of 1/1440 inch.

#include "program/program_state.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace logo {

constexpr int kRiadkovKopie = 100;
// The preview box and the author box drawn in it at twice its size.
constexpr int kSirkaNahladu = 8000;
constexpr int kVyskaNahladu = 4125;
constexpr int kVyskaPolozky = 4000;
constexpr int kStredNahladu = 4010;
// The widest line of the author box at its nominal size.
constexpr int kNajsirsiRiadok = 3900;
// Twips a pixel of the saved picture.
constexpr int kTwipovNaBod = 15;

struct KopiaLoga {
    QStringList riadky;  // element i is line i + 1, kRiadkovKopie of them
    int vybrany = 1;     // the number after "## Koniec", 1 when none fits
};

// Reads the file into a copy; a 101st line raises error 9, other failures
// the run time's errors.
KopiaLoga citaj_kopiu(const QString& cesta);
// The copy of the file's lines (what citaj_kopiu does after reading).
KopiaLoga kopia_z_riadkov(const QStringList& riadky);

// One row of a row line "font;size;bold;italic;underline;strike;colour;text;":
// nine parts or more give attributes 1 to 8, anything else the defaults.
std::array<QString, 9> rozloz_riadok(const QString& riadok);
// The row line of attributes 1 to 8, each followed by ";".
QString zloz_riadok(const std::array<QString, 9>& riadok);

// Loads profile n into rows 1 to 6 from the six lines after its marker; false
// (nothing changed) when the copy has no line beginning with "##n".
bool nacitaj_profil(const KopiaLoga& k, int n, LogoRiadky& riadky);
// Puts rows 1 to 6 into the lines of profile n and `vybrany` into line 65.
void uloz_profil(KopiaLoga& k, int n, const LogoRiadky& riadky, int vybrany);
// Writes lines 1 to 65 of the copy.
void zapis_kopiu(const QString& cesta, const KopiaLoga& k);

// The font of a row at `nasobok` times its size, sized so that one pixel is
// one unit of 1/1440 inch (independent of the screen), with the family of
// the printed pages' font mapping.
QFont font_riadku(const std::array<QString, 9>& riadok, double nasobok);
QColor farba_riadku(const std::array<QString, 9>& riadok);

// Measures a text in a font: width and height in units of 1/1440 inch.
struct Rozmer {
    double sirka = 0;
    double vyska = 0;
};
using Merac = std::function<Rozmer(const QString& text, const QFont& font)>;
// The real measurer (needs a QGuiApplication).
Rozmer zmeraj(const QString& text, const QFont& font);

// A line's width at its nominal size, the nearest whole unit (16-bit).
int16_t sirka_riadku(const QString& text, const std::array<QString, 9>& riadok, const Merac& merac);
// The status text of a width: width / 30 with the remainder dropped, " %".
QString percenta(int16_t sirka);

struct RiadokNahladu {
    int riadok = 0;  // 1 to 6
    QString text;    // as typed
    QFont font;
    QColor farba;
    int x = 0;
    int y = 0;  // top of the line
};
struct Nahlad {
    std::vector<RiadokNahladu> riadky;
    int vyska = 0;  // the lines' heights added up
    bool privysoke() const { return vyska > kVyskaPolozky; }
};
// Lays out the non-empty lines in order, each centred about kStredNahladu by
// its width without leading and trailing blanks, with equal gaps above,
// between and below them in a box kVyskaPolozky high.
Nahlad rozloz_nahlad(const std::array<QString, 6>& texty, const LogoRiadky& riadky, const Merac& merac);
// Draws a layout on white, kSirkaNahladu x kVyskaNahladu units at
// kTwipovNaBod units a pixel (needs a QGuiApplication).
QImage nakresli_nahlad(const Nahlad& n);

}  // namespace logo
