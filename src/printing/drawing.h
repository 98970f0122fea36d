#pragma once
// The drawing model of the printed pages. Forms are laid out in sheet units
// (1/300 inch) from the top left corner of the device's drawing surface; a
// sheet value v becomes the device value rnd(v x tlac_mierka), halves to the
// even neighbour (form E adds its left edge posun_x before rounding). Every
// renderer draws on ctx.tlac.tlac_hdc only, so the preview picture, the PDF
// printer and a print-system printer get the same calls.
//
// A renderer takes the context, the page state of the preview below and the
// read-only inputs of the showing (program/print_inputs.h). Drawing objects
// follow one order: make, select (keeping the previous one), draw, select the
// previous one back, delete. A refused object is a null handle, and selecting
// or deleting it changes nothing, so the texts then come out in the font
// selected before.

#include "platform/print_device.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <span>

struct AppContext;

// The page state of one showing of the preview (all 0 when it starts).
struct StavStrany {
    // The page shown or printed (from 1) and the number of pages.
    int16_t aktualna_strana = 0;
    int16_t pocet_stran = 0;
    // First and last row (inclusive) of the compiled statement on the page.
    int riadok_od = 0;
    int riadok_do = 0;
    // Device x of the left edge of form E.
    int16_t posun_x = 0;
    // The default printer's left unprintable margin in its pixels, read when a
    // statement on form E is shown.
    int16_t okraj_tlaciarne = 0;
    // The statement page being drawn, its table line (from 1), and the sheet
    // y where the vertical rulings of the table end on it.
    int16_t tlac_strana = 0;
    int16_t tlac_riadok = 0;
    int16_t tlac_ciary_dole = 0;
    // The pen of a group of lines and the pen selected before it.
    HGdi pero;
    HGdi pero_povodne;
    // The previous current position given back by each move; never read.
    QPoint bod_povodny;
    // Device position of the next text and the extent of a measured text.
    int16_t text_x = 0;
    int16_t text_y = 0;
    QSize rozmer_textu;
    // The list of the parcels of the legal arrangement as the statement page
    // last built it.
    QString zvisly_retazec;
    // The GP table's logo, read from its file once while the preview lives.
    QImage logo_gp;
    // An element of the page picked up with the mouse for moving: -1 while
    // one is picked; the pick box last tested (screen pixels); which element
    // ("GP", "S" the ZPMZ north arrow, "M" the ZPMZ scale caption); the press.
    int16_t presun_aktivny = 0;
    int presun_x1 = 0;
    int presun_y1 = 0;
    int presun_x2 = 0;
    int presun_y2 = 0;
    QString presun_prvok;
    int mys_x = 0;
    int mys_y = 0;
};

// Device value of a sheet value: rnd(v x mierka), halves to even.
int na_zariadenie(double v, double mierka);
// Device x on form E: rnd(v x mierka + posun_x).
int na_zariadenie_e(double v, double mierka, int posun_x);

// Pen widths in device pixels: a ruling of `jednotky` sheet units at the
// scale, but at least `najmenej` pixels. The thick rulings of the forms are 6
// units and at least 3 pixels, the thin and dotted ones 1 unit and at least 1.
int sirka_pera(double jednotky, double mierka, int najmenej);
int hrube_pero(double mierka);
int tenke_pero(double mierka);

// Makes the pen into s.pero and selects it into tlac_hdc, the previous pen
// into s.pero_povodne.
void zacni_pero(AppContext& ctx, StavStrany& s, int styl, int sirka, uint32_t farba = 0);
void zacni_hrube_pero(AppContext& ctx, StavStrany& s);
void zacni_tenke_pero(AppContext& ctx, StavStrany& s);
void zacni_bodkovane_pero(AppContext& ctx, StavStrany& s);
// Selects the previous pen back and deletes s.pero.
void skonci_pero(AppContext& ctx, StavStrany& s);

// A line between two sheet points: a move to the first (the end point itself
// is not painted), then a line to the second.
void ciara(AppContext& ctx, StavStrany& s, double x1, double y1, double x2, double y2);

// A ruling of a printed form between two sheet points.
struct Usecka {
    int x1, y1, x2, y2;
};
// The rulings of a form, each drawn by ciara with the current pen.
void ciary(AppContext& ctx, StavStrany& s, std::span<const Usecka> usecky);

// The same on form E, whose x are measured from its left edge s.posun_x
// (device x = rnd(x x mierka + posun_x)); y is not shifted.
void ciara_e(AppContext& ctx, StavStrany& s, double x1, double y1, double x2, double y2);
void ciary_e(AppContext& ctx, StavStrany& s, std::span<const Usecka> usecky);

// Selects the font a maker just made (tlac_font), keeping the previous one
// in tlac_font_povodny; skonci_font selects that back and deletes tlac_font.
void zacni_font(AppContext& ctx);
void skonci_font(AppContext& ctx);

// A text at a sheet point, placed by the current alignment.
void text(AppContext& ctx, StavStrany& s, double x, double y, const QString& t);
// A text on form E, its x from the form's left edge s.posun_x.
void text_e(AppContext& ctx, StavStrany& s, double x, double y, const QString& t);

// The room a text of a form keeps within: sheet x from `vlavo` to `vpravo`,
// the rules (or captions) on either side less kOdstup. The forms' positions
// were drawn for narrower fonts than the ones the program prints with; a
// text that its form would place on or across a rule keeps within its room.
inline constexpr double kOdstup = 6;
inline constexpr double kBezMedze = 1e9;
struct Medze {
    double vlavo = -kBezMedze;
    double vpravo = kBezMedze;
    // A value standing at the right end of its field is moved in until its
    // right end lies at most here (nearer the rule's side it is not moved;
    // it is not narrowed for it, and never moved past `vlavo`).
    double vpravo_zarovnanej = kBezMedze;
};
// The room between a rule (or a caption's end) at sheet x `lava` and a
// rule at `prava`.
constexpr Medze medzi(double lava, double prava) { return {lava + kOdstup, prava - kOdstup}; }
// The room of a text placed at sheet x `x`, left of a rule at `prava`.
constexpr Medze od_po(double x, double prava) { return {x, prava - kOdstup}; }
// The room of a value at the right end of its field in a column between
// rules at `lava` and `prava` whose values start at sheet x `x`: its right
// end keeps as far from the right rule as the values' start keeps from the
// left one (x - lava), at least kOdstup and at most kOdstupHodnoty, the
// widest such gap of the forms' columns (a field narrower than a wide
// column keeps its place).
inline constexpr double kOdstupHodnoty = 10;
constexpr Medze vpravo_v_stlpci(double x, double lava, double prava) {
    const double odstup = x - lava < kOdstup ? kOdstup : x - lava > kOdstupHodnoty ? kOdstupHodnoty : x - lava;
    Medze m = medzi(lava, prava);
    m.vpravo_zarovnanej = prava - odstup;
    return m;
}

// A text at sheet y within its room: `x_pre_sirku` gives the device x of its
// left end for its measured width (the form's own rule of placing it). A text
// wider than the room is drawn in the selected font narrowed to the room (the
// same record with a smaller average character width: made, selected, drawn
// with, the former font selected back, deleted); a text the rule places past
// an end of the room is moved in just far enough. The position goes into
// s.text_x, s.text_y (16 bits, run-time error 6 beyond) unless `s` is null.
// On form E the room's x are measured from the form's left edge `posun_x`.
void text_v_medziach(AppContext& ctx, StavStrany* s, double y, const QString& t, Medze m,
                     const std::function<int(int sirka)>& x_pre_sirku, int posun_x = 0);
// Its left end at sheet x; on form E from the form's left edge s.posun_x.
void text(AppContext& ctx, StavStrany& s, double x, double y, const QString& t, Medze m);
void text_e(AppContext& ctx, StavStrany& s, double x, double y, const QString& t, Medze m);
// Centred in the cell from sheet x0, w wide: half the room left (device
// pixels, the fraction dropped) added to the cell's left edge; a text wider
// than the cell reaches out of it on both sides, as far as its room lets it.
void do_stredu(AppContext& ctx, StavStrany& s, double x0, double w, double y, const QString& t, Medze m = {});

// Fields of a fixed number of characters in the fixed-pitch print font: a
// value shorter than its field gets blanks in front, to stand at the field's
// right end or, by (sirka - length) \ 2 blanks, in its middle. A value as
// long as its field or longer is given back whole, never cut.
QString vpravo(const QString& t, int sirka);
QString na_stred(const QString& t, int sirka);
// How a column of a statement page widens its values: at the right end, in
// the middle, or as a land type: in the middle, but a text one character
// short of its field, which the middle would leave at the field's left end
// against the rule, gets one blank in front.
enum class Zarovnanie { Vpravo, NaStred, Druh };
QString do_pola(const QString& t, int sirka, Zarovnanie z);

// Draws the page that `kresli` draws on the printer's open page
// (ctx.tlac.tlac_hdc) once, placed within its printable area: what it
// paints is kept until it is drawn, then painted with the placement that
// brings the drawing within the printable area (`umiestnenie_kresby`, as
// umiestni_na_papier). Gives what `kresli` gave.
bool kresli_na_papier(AppContext& ctx, const std::function<bool()>& kresli);

// Places the page that `kresli` draws on the printer's device
// (ctx.tlac.tlac_hdc) within its printable area, to draw it elsewhere (the
// preview): the page is drawn on a device that only measures (the printer's
// geometry and fonts, no output, its messages unseen, the page state `s`,
// the font record, the fonts and the scratch text put back), and the
// printer's device takes the placement that brings that drawing within its
// printable area (`umiestnenie_kresby`). A failure of that drawing is left
// to the later drawing, which meets it again and reports it.
void umiestni_na_papier(AppContext& ctx, StavStrany& s, const std::function<bool()>& kresli);
