#pragma once
// Shared print state: the logical-font record, the fonts, the device context
// being drawn on and its scale, and the printers (the current one with its
// job settings). The routines below check the printer at start-up, give the
// default printer's margins and device context and make the fonts of the
// drawing routines sized in points.
//
// Units: a sheet unit is 1/300 inch (4.8 units of 1/1440 inch); printed
// forms are laid out in sheet units and `tlac_mierka` is the number of
// device pixels per sheet unit of the device being drawn on.

#include "platform/print_device.h"
#include "platform/printers.h"

#include <QString>
#include <cstdint>
#include <memory>

struct AppContext;

struct TlacStav {
    TlacStav();

    // The one font description every font maker fills; a maker changes only
    // the fields it sets.
    LogFont tlac_logfont;
    // The font made last (null when its creation was refused) and the font
    // the caller selected it over.
    HGdi tlac_font;
    HGdi tlac_font_povodny;
    // The device all drawing goes to (not owned): the preview picture or the
    // printer's device context.
    Dc* tlac_hdc = nullptr;
    // Device pixels per sheet unit.
    double tlac_mierka = 0;
    // Scratch text of the drawing routines.
    QString tlac_text;

    // The machine's printers; by default the PDF printer alone.
    std::shared_ptr<ZoznamTlaciarni> tlaciarne;
    // The printer jobs go to; null while it follows the default printer.
    std::shared_ptr<Tlaciaren> zvolena;
    // Job settings of the current printer.
    NastavenieTlace nastavenie;

    // The current printer: the chosen one, else the default (null when there
    // is no printer at all).
    std::shared_ptr<Tlaciaren> aktualna_tlaciaren() const;
    std::shared_ptr<Tlaciaren> predvolena_tlaciaren() const;
};

// lfHeight of a font of `velkost` points on a device of `mierka` pixels per
// sheet unit: (velkost x -20) / (4.8 / mierka), rounded half to even.
int32_t vyska_fontu(double velkost, double mierka);

// Start-up check that the current printer offers the font "Arial CE" (exact
// name). Reports a missing font or a failure to read the font list and goes
// on; gives false when there is no printer at all: the program must end at
// once, without its closing steps.
bool kontrola_tlaciarne(AppContext& ctx);

// Unprintable margin of the default printer in its device pixels: side 1
// top, 2 bottom, 3 left, 4 right; -1 for any other side. 0 when no printer
// can be reached.
int32_t zisti_okraj_tlaciarne(AppContext& ctx, int16_t strana);

// A device context of the default printer with its default settings, owned
// by the caller; null when there is no printer. `nazov` takes the printer's
// name.
std::unique_ptr<Dc> zisti_dc_tlaciarne(AppContext& ctx, QString* nazov = nullptr);

// Font makers: fill `tlac_logfont` with the face ("Symbol", "Arial"),
// character set 238, height from points and `tlac_mierka` (0 becomes 1.0 for
// good), width 0, no escapement, the weight; make the font into `tlac_font`.
// They never select or delete anything. A refused font is reported and
// `tlac_font` is null.
void vytvor_font_symbol(AppContext& ctx, double velkost, int16_t hrubka);
void vytvor_font_arial(AppContext& ctx, double velkost, int16_t hrubka);
// The same with the face "Times New Roman"; expects a scale set.
void FontT(AppContext& ctx, double velkost, int16_t hrubka);
// The data font of the statement from the print-font variables: the face
// `tlac_pismo_nazov` with its character set, the height in points and the
// average width in 1/1440 inch of form E when the statement is compiled on
// form E (any non-zero `vykaz_tlacivo_e`), else of form C, and that form's
// weight. Expects a scale set. A refused font is reported with its name.
void FontO(AppContext& ctx);

// Where the PDF printer proposes to save a document printed under the job
// name `dokument`: the statement's folder, and the statement's file name
// without its extension ("Plan 7.ZQ" gives "Plan 7.pdf"), followed by the
// job name for any document other than the statement itself (job "Tarvix"),
// as "Plan 7 - ZPMZ.pdf"; without a statement file the job name alone.
struct NavrhPdf {
    QString priecinok;
    QString meno;
};
NavrhPdf navrh_pdf(const AppContext& ctx, const QString& dokument);
