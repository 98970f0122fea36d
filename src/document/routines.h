#pragma once
// Shared routines of several windows: printed lines of the statement's notes,
// running totals of areas, directions in gons for the north-arrow editors,
// removal of diacritics.
// (The territory name by record number is vrat_nazov_ku in ku_register.h; the
// pause after each record of a statement file is pauza_priebehu in progress.h.)

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

struct AppContext;
class Statement;

// Line widths of the notes in characters: forms C and E, notes printed from
// the left edge of the form or indented.
inline constexpr int kSirkaPoznamkyC = 152;
inline constexpr int kSirkaPoznamkyE = 177;
inline constexpr int kSirkaPoznamkyOdsadenaC = 142;
inline constexpr int kSirkaPoznamkyOdsadenaE = 167;

// Sets pozn_posledna (last note with text) and pozn_riadky_c / pozn_riadky_e
// (printed lines of notes 1 to pozn_posledna) of ctx.vykaz, by the lines of
// zalom_poznamku.
void rozbor_poznamok(AppContext& ctx);
// Printed lines of one note text on a line of `sirka` characters: 1 when it
// fits, else the lines of zalom_poznamku.
int riadky_poznamky(const QString& text, int sirka);
// The lines of a note text longer than `sirka` characters, as the compiled
// statement prints them (untrimmed). The text is split at every blank (two
// blanks in a row give an empty word); a line takes words while it stays
// within the width, so a line may fill the width exactly. A word longer than
// a line is cut at the width, and the words after it go on its last piece.
// The notes analysis counts these lines, so the grid's notes and the counts
// always agree.
QStringList zalom_poznamku(const QString& text, int sirka);

// Running total of areas: `sucet` plus `hodnota`, brought to a whole number
// with halves to the even neighbour (10.5 + 10.5 gives 20). Whole numbers of
// 64 bits, so no total of the statement's areas overflows; a total past them
// (or a value that is no finite number) raises the overflow error 6.
int64_t pripocitaj_vymeru(int64_t sucet, double hodnota);
// The same with the numeric value of an area text.
int64_t pripocitaj_vymeru(int64_t sucet, const QString& vymera);

// Remaining area of the legal parcel in the legal-state fields: the former
// area `text4` (rounded) or, when the part digit `text3` has a value, the
// former areas of every row of kind 3 or more with the parcel `text2`; less
// the areas of the legal parts leaving `text2` under the kind `typ`. Rounded
// half to even after every step; 64 bits, past them the overflow error 6.
int64_t odpocitaj_vymeru(const Statement& v, const QString& text2, const QString& text3, const QString& text4,
                         int16_t typ);

// A former area field left by the user: the whole part (toward zero) of its
// numeric value as decimal text; "0" becomes empty, a negative value stays.
QString pravidlo_vymery_dot(const QString& text);

// Direction in whole gons (0 to 399) of the vector (a - c, b - d), measured
// from the first component towards the second, as a geodetic bearing.
int16_t vypocitaj_smernik(float a, float b, float c, float d);

// Outline of the ZPMZ north arrow in the 144 x 144 picture: points 0 tail of
// the shaft, 1 tip, 2 and 3 ends of the head, 4 place of the north letter.
struct SeverkaObrys {
    std::array<int16_t, 7> x{};
    std::array<int16_t, 7> y{};
};
// From a mouse position in the picture: stores the angle (whole gons, 0
// towards the bottom of the picture, 200 towards the top) in
// ctx.vykaz.gp_severka_zpmz.uhol and returns the outline.
SeverkaObrys vypocitaj_severku_zpmz(AppContext& ctx, float x, float y);
// The outline of the ZPMZ arrow of an angle in gons (not rounded here).
SeverkaObrys obrys_severky_zpmz(double uhol);

// Replaces every Slovak accented letter of `text` by its plain letter (the
// capital Ô stays) and returns the changed text.
QString odstran_diakritiku(QString& text);
