#pragma once
// The GP descriptive table at the foot of an A4 portrait sheet (forms
// "t.č. 6.50-1997", the setting-out sketch "t.č. 6.87-1997", and
// "t.č. 6.49-1997" under statement form C): rulings, fixed captions and
// legal texts, the form number, the values of the GP items, the author's
// logo and the north arrow. Item 18 "False" draws the setting-out sketch;
// the print kind "tlacivo" draws the blank form only.

#include <QImage>
#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>

struct AppContext;
struct StavStrany;
class PodkladyTlace;

// Outer frame of the table (sheet units) and the logo's box in the author's
// block.
inline constexpr int kGpVrch = 2344;
inline constexpr int kGpSpodok = 3260;
inline constexpr int kLogoX = 58;
inline constexpr int kLogoY = 2390;
inline constexpr int kLogoSirka = 616;
inline constexpr int kLogoVyska = 308;

// The table on ctx.tlac.tlac_hdc at ctx.tlac.tlac_mierka. The logo is read
// from nast_logo into s.logo_gp the first time it is needed and kept there.
// A failure is reported (title "Chyba") and ends the drawing; what was drawn
// stays.
void tlac_tabulkyGP(AppContext& ctx, StavStrany& s, const PodkladyTlace& p);

// The outline of the GP north arrow in device pixels: 0 tail end, 1 tip,
// 2 and 3 the cross bar's ends, 5 and 6 the base points of the head (4 is
// unused), and the centre.
struct BodySeverkyGp {
    std::array<QPoint, 7> body{};
    QPoint stred;
};
// The points for the centre (x, y) in sheet units, the angle in whole gons
// (0 down the sheet, 200 up) and the scale; a coordinate that does not fit
// 16 bits raises run-time error 6.
BodySeverkyGp body_severky_gp(int x, int y, double uhol, double mierka);

// The GP north arrow of ctx.vykaz.gp_severka in the colour (&HBBGGRR):
// nothing unless its print flag is 1. A failure is reported ("Správa").
void severka_GP(AppContext& ctx, uint32_t farba);

// Prints the sheet on the current printer with its job settings: asks first
// when the paper is not A4, draws one page at the printer's dots per inch /
// 300 in a document "Tarvix", and leaves tlac_hdc as it found it.
void tlac_GP(AppContext& ctx, StavStrany& s, const PodkladyTlace& p);

// Split of a value that does not fit its cell, as (line 1, line 2).
struct DveRiadky {
    QString prvy;
    QString druhy;
};
// A value (trimmed) with no blank where it is to be split: in the middle,
// every character on one of the two lines.
DveRiadky rozdel_v_strede(const QString& hodnota);
// Municipality and territory: at the first blank from 40 % of the length on.
DveRiadky rozdel_a(const QString& hodnota, bool orezat_prvy);
// Marking of the boundaries: the same blank; without one all goes to line 2.
DveRiadky rozdel_b(const QString& hodnota);
// Names: at the last blank that leaves five characters; the maker's cell
// falls back to the first blank from 30 % of `dlzka_mena` on.
DveRiadky rozdel_c(const QString& hodnota, bool nahradny, int dlzka_mena);
