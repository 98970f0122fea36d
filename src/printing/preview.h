#pragma once
// Logic of the print preview that needs no widget: which document the print
// kind names, its page count, the grid rows of a statement page, the page
// drawn on activation and by the paging buttons, the state of the paging
// buttons, the page box and the scroll bars. The window (Form32) shows what
// this decides and hands in its page picture.
//
// Print kinds (ctx.program.nahlad_typ, compared exactly): "ZQ1" statement on
// form C, "ZQ2" on form E, "ZQPD" calculation protocol, "GP" GP descriptive
// table, "ZPMZ" ZPMZ sheet and text pages, "tlacivo" a blank form
// (ctx.program.tlacivo_typ 1 to 8), a code beginning "Parc" an empty page.

#include "printing/drawing.h"
#include "program/print_inputs.h"

#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

struct AppContext;
class Dc;

// Scale of the page picture: device pixels per sheet unit.
inline constexpr double kMierkaNahladu = 0.41;
// The page picture in 1/1440 inch (portrait; landscape swaps the sides) and
// the screen's 1/1440-inch units per pixel.
inline constexpr int kSirkaObrazkaTw = 14650;
inline constexpr int kVyskaObrazkaTw = 20500;
inline constexpr int kTwipsNaBod = 15;
// Range of the vertical scroll bar; the horizontal one runs 0 to 2.
inline constexpr int kVScrollMax = 60;
inline constexpr int kHScrollMax = 2;
// Left edge of form E on the picture, in its pixels.
inline constexpr int kPosunXNahladu = 40;
// Rows of the protocol's layout grid: its heading rows and rows a page.
inline constexpr int kHlavickaProtokolu = 5;
inline constexpr int kRiadkovProtokoluNaStranu = 46;

// What the logic sets of the window's controls.
struct OvladaceNahladu {
    OvladaceNahladu() { povolene.fill(true); }
    // CommandN enabled (index N, 1 to 12).
    std::array<bool, 13> povolene;
    bool hscroll_povoleny = true;
    int vscroll = 0;
    int hscroll = 0;
    // Page box: page "/" count.
    QString text1 = QStringLiteral("1/1");
    // The CommandN that gets the focus (0: it stays where it is).
    int fokus = 6;
};

// One showing of the preview: the page state, the inputs gathered from the
// open windows, and the controls.
struct Nahlad {
    StavStrany stav;
    PodkladyTlace podklady;
    OvladaceNahladu ovladace;
    // A device of the current printer for the job settings, asked for once
    // a showing (and again after the printer set-up): where a job would
    // place each page is measured on it (umiestni_v_nahlade). Null until
    // asked for or when there is no printer.
    std::shared_ptr<Dc> tlaciaren;
};

// Form E ("ZQ2", or the blank form 5) is drawn on a landscape picture.
bool je_na_sirku(const AppContext& ctx);
// Size of the page picture in 1/1440 inch for the print kind.
QSize rozmer_obrazka(const AppContext& ctx);

// Pages of the calculation protocol: rows of its layout grid less the
// heading rows, 46 to a page (none for an empty grid).
int16_t pocet_stran_protokolu(const Grid& protokol);
// Pages of the ZPMZ: one for up to 40 text lines, then 60 lines a page, ten
// pages at most.
int16_t vypocet_stran_zpmz(int riadkov);

// Rows of statement page p into s.riadok_od and s.riadok_do from the page
// starts of the form: from the start of page p to the row before the next
// page's start, on the first and the last page no further than the
// statement's last row.
void riadky_strany(const AppContext& ctx, StavStrany& s, const ZostavaNaTlac& z, int p);

// Page s.aktualna_strana of the document of the print kind on
// ctx.tlac.tlac_hdc at ctx.tlac.tlac_mierka, whatever the device: the
// preview's picture, a printer or a picture file. A statement page takes its
// rows here; form E starts at the posun_x its caller set. False when a page
// reported a failure, or the kind or blank form has no page to draw.
bool kresli_stranu(AppContext& ctx, Nahlad& n);

// The dispatch of the window's activation: sets up the page state and the
// controls for the print kind and draws page 1 on `obrazok` (already
// cleared). An unknown print kind or blank form is reported.
void aktivuj_nahlad(AppContext& ctx, Nahlad& n, Dc& obrazok);

// A paging button (CommandN: 3 previous, 4 next, 11 five back, 12 five
// forward): the new page, the buttons, the page drawn on `obrazok` (already
// cleared) and the page box.
void listuj(AppContext& ctx, Nahlad& n, Dc& obrazok, int tlacidlo);

// The page shown drawn anew on `obrazok` (already cleared) after the
// printer set-up: the printer's device is asked for again, so the page is
// placed as a job on the printer now chosen places it. An element picked
// for moving is put back unpicked.
void prekresli_stranu(AppContext& ctx, Nahlad& n, Dc& obrazok);

// Placement of the page picture in its viewport (1/1440 inch) by the scroll
// bars: its top for the vertical bar's value, its left edge for the
// horizontal bar's value (landscape pages show their right end at the
// maximum, portrait ones their left end).
int vrch_obrazka(int vyska_obrazka, int vyska_ramu, int hodnota);
int lavy_okraj_obrazka(bool na_sirku, int sirka_ramu, int sirka_obrazka, int hodnota);
