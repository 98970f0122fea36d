/*
 * Turns mouse points into north-arrow angles and angles into outline points around the picture
 * centre, then draws the arrows on a device context with GDI pens, brushes and fonts. Each drawing
 * routine selects its own objects, draws, puts the previous ones back and only then deletes its
 * own.
 */
#include "gp_zpmz/north_arrow.h"

#include "document/print_support.h"
#include "platform/runtime.h"

#include <cmath>

namespace gp {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr uint32_t kCervena = 0x0000FF;  // &HBBGGRR

QPoint bod(const SeverkaObrys& o, size_t i) { return QPoint(o.x[i], o.y[i]); }

}  // namespace

// Takes the acute angle between the centre-to-point line and the y axis, floored to whole gons,
// and places it by quadrant: for (60, 40), dx = 10 and dy = −10, so t = 50 and the dx > 0, dy < 0
// case gives 200 − 50 = 150.
double uhol_severky_gp(float x, float y) {
    double dx = static_cast<double>(x) - kStredSeverkyGp;
    double dy = static_cast<double>(y) - kStredSeverkyGp;
    // A zero offset becomes a tiny negative one, so the division below never divides by zero and a
    // point on an axis falls into a definite quadrant.
    if (dx == 0) dx = -0.0001;
    if (dy == 0) dy = -0.0001;
    const double t = std::floor(std::atan(std::fabs(dx) / std::fabs(dy)) / (kPi / 200));
    if (dx > 0 && dy > 0) return t;
    if (dx > 0) return 200 - t;
    if (dy < 0) return 200 + t;
    return 400 - t;
}

// Each point lies at radius r in direction d. A negative radius puts the tail opposite the tip.
// For 200 the tip is (50, 5), the tail (50, 95), point 2 (95, 50) and point 3 (5, 50).
SeverkaObrys obrys_severky_gp(double uhol) {
    struct Bod {
        size_t i;
        double r;
        double d;
    };
    const Bod body[] = {{0, -45, uhol}, {1, 45, uhol},      {2, 45, uhol - 100},
                        {3, 45, uhol + 100}, {5, 6, uhol - 100}, {6, 6, uhol + 100}};
    SeverkaObrys o;
    for (const Bod& b : body) {
        const double u = b.d * kPi / 200;
        o.x[b.i] = static_cast<int16_t>(rt::zaokruhli_parne(kStredSeverkyGp + b.r * std::sin(u)));
        o.y[b.i] = static_cast<int16_t>(rt::zaokruhli_parne(kStredSeverkyGp + b.r * std::cos(u)));
    }
    return o;
}

int16_t zobrazeny_uhol_gp(float x, float y) {
    return vypocitaj_smernik(kStredSeverkyGp, kStredSeverkyGp, y, kRozmerSeverkyGp - x);
}

int16_t zobrazeny_uhol_zpmz(float x, float y) {
    return vypocitaj_smernik(kStredSeverkyZpmz, kStredSeverkyZpmz, y, kRozmerSeverkyZpmz - x);
}

void kresli_severku_gp(Dc& dc, double uhol) {
    const SeverkaObrys o = obrys_severky_gp(uhol);
    HGdi pero = CreatePen(PS_SOLID, 1, 0);
    HGdi stare_pero = dc.SelectObject(pero);
    dc.Ellipse(10, 10, 90, 90);
    HGdi stetec = CreateSolidBrush(0);
    HGdi stary_stetec = dc.SelectObject(stetec);
    dc.Polygon({bod(o, 1), QPoint(kStredSeverkyGp, kStredSeverkyGp), bod(o, 5)});
    dc.MoveToEx(o.x[0], o.y[0]);
    dc.LineTo(o.x[1], o.y[1]);
    dc.MoveToEx(o.x[2], o.y[2]);
    dc.LineTo(o.x[3], o.y[3]);
    dc.MoveToEx(o.x[1], o.y[1]);
    dc.LineTo(o.x[6], o.y[6]);
    // The old brush and pen go back before the new ones are deleted, so no deleted object stays
    // selected in the context.
    dc.SelectObject(stary_stetec);
    dc.SelectObject(stare_pero);
    DeleteObject(stetec);
    DeleteObject(pero);
}

SeverkaObrys obrys_ulozenej_severky_zpmz(double uhol) { return obrys_severky_zpmz(rt::zaokruhli_parne(uhol)); }

void kresli_severku_zpmz(Dc& dc, const SeverkaObrys& o, bool za_mysou) {
    HGdi pero = CreatePen(PS_SOLID, 2, kCervena);
    HGdi stare_pero = dc.SelectObject(pero);
    dc.MoveToEx(o.x[0], o.y[0]);
    dc.LineTo(o.x[1], o.y[1]);
    dc.LineTo(o.x[2], o.y[2]);
    dc.MoveToEx(o.x[1], o.y[1]);
    dc.LineTo(o.x[3], o.y[3]);
    dc.SelectObject(stare_pero);
    DeleteObject(pero);

    // The letter at the editor's own scale; the print state stays as it is.
    LogFont lf;
    lf.lfFaceName = QStringLiteral("Arial");
    lf.lfCharSet = kEastEuropeCharset;
    lf.lfHeight = vyska_fontu(za_mysou ? 11 : 12, za_mysou ? 0.41 : 0.4);
    lf.lfWeight = 700;
    HGdi font = CreateFontIndirect(lf);
    dc.SetTextAlign(TA_CENTER);
    dc.SetTextColor(kCervena);
    dc.SetBkMode(TRANSPARENT);
    HGdi stary_font = dc.SelectObject(font);
    dc.TextOut(o.x[4], o.y[4] - (za_mysou ? 12 : 10), QStringLiteral("S"));
    dc.SelectObject(stary_font);
    DeleteObject(font);
    // The text alignment is reset to the left, so later text on the same context is not centred.
    dc.SetTextAlign(TA_LEFT);
}

}  // namespace gp
