#pragma once
// The preview's page picture as a file (BMP, or JPEG at the highest
// quality) and the moving of the north arrows and the ZPMZ scale caption
// with two presses on the picture: the first picks the element under the
// press and shows it in blue, the second drops it there, stores its new
// position in its GP/ZPMZ item and redraws the page shown.

#include "document/statement.h"
#include "printing/preview.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <functional>

struct AppContext;
class Dc;

// "ZQ_" + statement file name + "_" + date (d.M.yyyy) + "_" + the page in at
// least three digits + "." + the extension: ZQ_parcela.ZQ_10.12.2026_012.BMP.
QString meno_obrazka(const AppContext& ctx, int strana, const QString& pripona);

// Whether pictures can be written as JPEG here.
bool jpeg_dostupny();

// Asks for a file name (in the statement's folder, the name above proposed)
// and writes the page picture as BMP ("BMP") or JPEG ("JPG"). A cancelled
// dialog ends silently; a file that cannot be written is reported. True when
// a file was written.
bool uloz_obrazok_strany(AppContext& ctx, const Nahlad& n, const QImage& obrazok, const QString& pripona);

// The JPEG button: says so when JPEG cannot be written, else as above.
bool uloz_obrazok_jpeg(AppContext& ctx, const Nahlad& n, const QImage& obrazok);

// Colour of a picked element (&HBBGGRR).
inline constexpr uint32_t kFarbaPresunu = 0xFF0000;

// Pick box of an element around its stored position (sheet units) in
// picture pixels at the preview's scale: rnd(value x 0.41).
struct PoleVyberu {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Strictly inside: a press on the edge picks nothing.
    bool obsahuje(QPoint bod) const { return bod.x() > x1 && bod.x() < x2 && bod.y() > y1 && bod.y() < y2; }
};
PoleVyberu pole_severky_gp(const Severka& s);
PoleVyberu pole_mierky_zpmz(const MierkaZpmz& m);
PoleVyberu pole_severky_zpmz(const Severka& s);

// A press on the page picture at `bod` (picture pixels, taken back through
// the picture's placement to the drawing's own), drawn on `obrazok`;
// `vymaz` clears it. Without an element picked, picks the one
// under the press: the GP arrow in "GP" and on every "ZQ1" page, the ZPMZ
// arrow and caption on every ZPMZ page (when both boxes hold the press the
// arrow is taken). With an element picked, moves it to the press, stores it
// and redraws: the ZPMZ sheet for a ZPMZ element, the GP table and then the
// statement page shown on "ZQ1", the page shown otherwise; the statement
// counts as changed. True when the picture changed.
bool stlacenie_na_obrazku(AppContext& ctx, Nahlad& n, Dc& obrazok, const std::function<void()>& vymaz, QPoint bod);
