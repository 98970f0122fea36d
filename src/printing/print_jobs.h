#pragma once
// Printing from the preview: what its Info frame tells of the current
// printer, the printer set-up, and the print jobs (the page shown, all
// pages, the odd or even pages, a range). A job draws each page with the
// preview's own page dispatch (kresli_stranu) on a device context of the
// current printer with its job settings, at the printer's dots per inch / 300.

#include "document/print_errors.h"
#include "platform/printers.h"
#include "printing/preview.h"

#include <QString>
#include <optional>
#include <vector>

struct AppContext;

// The Info frame: "Tlač na :  " and the current printer's name.
QString nadpis_info(const AppContext& ctx);

// The copies caption and text for a number of copies ("Tlačiť sa budú :",
// "3 kópie"); nothing for 0 or less, which leaves the labels as they are.
struct TextKopii {
    QString nadpis;
    QString pocet;
};
std::optional<TextKopii> text_kopii(int kopie);

// Printer set-up through the dialog service: the printers listed (the "PDF"
// printer always among them) and the current settings as the start. Only a
// confirmed dialog changes anything: the printer chosen (its name compared
// in capitals, the last such printer of the list wins), orientation, paper,
// bin and copies. A failure is reported with the step it failed in. True
// when the dialog was confirmed and its choice applied.
bool nastav_tlaciaren(AppContext& ctx);

// The orientation a job takes (1 portrait, 2 landscape): that of the
// document of the print kind in force (form E and its blank form landscape,
// every other document portrait), whatever the printer set-up says; the
// set-up's choice only for a kind drawn either way. The preview's Info frame
// shows the same.
int orientacia_ulohy(const AppContext& ctx);
// The printer set-up's settings with the job's orientation.
NastavenieTlace nastavenie_ulohy(const AppContext& ctx);

// A page range typed as "od-do": the number before the first "-" and the
// number in the (at most) three characters after it, each read as a decimal
// number and rounded; od below 1 becomes 1 and do past the last page the
// last page. Nothing when the text holds no "-". A range whose do is below
// its od holds no page.
struct RozsahStran {
    int od = 0;
    int po = 0;
};
std::optional<RozsahStran> citaj_rozsah(const QString& text, int pocet_stran);
// The message of a range that holds no page ("5-2", or one past the last
// page): the range as typed and the number of pages.
QString sprava_prazdneho_rozsahu(const QString& text, int pocet_stran);

// The device x of the blank form E's left edge that centres the form's 3175
// sheet units on the paper: (rnd(paper width in 1/1440 inch / 4.8 x mierka
// - 3175 x mierka)) \ 2 from the paper's edge, less `okraj`, the printable
// area's left offset, where the drawing starts (not below 0); 4 when the
// paper is narrower than the form.
int posun_prazdneho_e(double sirka_papiera_tw, double mierka, int okraj);

// Readies the drawing of a job's pages on the printer's device `dc`:
// tlac_hdc, tlac_mierka (its dots per inch / 300) and the left edge of form
// E on it (posun_x: the printer's margin and the user's shift for a
// statement, the blank form centred on the paper). 484 when the device
// tells no resolution.
void priprav_ulohu(AppContext& ctx, Nahlad& n, Dc& dc);

// Places the page the preview draws next on its picture `obrazok` as a job
// on the current printer places it: the page shown is measured as the job
// measures it (priprav_ulohu and umiestni_na_papier on n.tlaciaren, asked
// for here when not yet), and the picture takes the job's scale and shift,
// the shift brought to the picture's scale (form E from the picture's own
// left edge posun_x). So a page the printer's printable area moves or scales
// down shows moved or scaled, and one that fits shows as drawn. Without a
// printer device (none, or a wait on it given up) the page shows as drawn.
// The picture is tlac_hdc at the preview's scale afterwards.
void umiestni_v_nahlade(AppContext& ctx, Nahlad& n, Dc& obrazok);

// The document name of a job of the print kind in force: the page shown or
// a job of more pages.
QString nazov_ulohy(const AppContext& ctx, bool aktualna);

// The page shown (the preview's "Tlač aktuál. stranu").
void tlac_aktualnu_stranu(AppContext& ctx, Nahlad& n);
// All pages.
void tlac_vsetky_strany(AppContext& ctx, Nahlad& n);
// The pages of a selection: odd, even, or from-to.
void tlac_neparne_strany(AppContext& ctx, Nahlad& n);
void tlac_parne_strany(AppContext& ctx, Nahlad& n);
void tlac_od_do(AppContext& ctx, Nahlad& n, int prva_strana, int posledna_strana);

// The selection frame: the even or odd pages, or the range in `text`
// (already trimmed), in the print font the settings choose. False when the
// range was refused with its message (no "-", or no page in it; the frame
// stays open).
enum class VyberStran { Parne, Neparne, OdDo };
bool tlac_vyber(AppContext& ctx, Nahlad& n, VyberStran vyber, const QString& text);
