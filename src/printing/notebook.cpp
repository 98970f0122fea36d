/*
 * Draws the blank notebook sheet: the thick frame and dividers, then the thin column and row rules
 * of the left half drawn twice (once shifted by kPosunCiar), then every caption in both halves,
 * and last the form number under the frame. Each group opens its pen or font before drawing and
 * closes it afterwards, so that order of calls must be kept.
 */
#include "printing/notebook.h"

#include "document/print_support.h"
#include "printing/drawing.h"
#include "program/app_context.h"

namespace {

// The right half repeats the left one this far to the right: its lines, and
// its texts.
constexpr int kPosunCiar = 1098;
// Texts move two units further than lines, but their clip ranges in the right half still end at
// the left half's rules moved by kPosunCiar.
constexpr int kPosunTextov = 1100;

struct Napis {
    const char* text;
    int x, y;
    int velkost;
    bool symbol;
    int vpravo;  // the rule right of it, in the left half
};

// Frame, the halves' divider at 1173, the header rule at 295 and two thick verticals from 235;
// 2271 and 1426 are 1173 and 328 moved by 1098.
constexpr Usecka kHrube[] = {
    {75, 175, 2271, 175},   {75, 175, 75, 3255},   {2271, 175, 2271, 3255},  {75, 3255, 2271, 3255},
    {1173, 175, 1173, 3255}, {75, 295, 2271, 295},  {328, 235, 328, 3255},    {1426, 235, 1426, 3255},
};

// Vertical thin lines of the left half (x, top); all reach the frame bottom.
constexpr std::pair<int, int> kZvisle[] = {
    {290, 295}, {252, 295}, {214, 295}, {176, 175}, {366, 295},
    {404, 295}, {442, 295}, {480, 175}, {740, 175}, {1000, 175},
};

constexpr Napis kNapisy[] = {
    {"Číslo bodu", 235, 190, 10, false, 480},   {"Typ", 90, 200, 7, false, 176},
    {"úlohy", 90, 240, 7, false, 176},          {"evid. j.", 185, 235, 7, false, 328},
    {"náčrtu", 185, 261, 7, false, 328},        {"bodu", 340, 235, 7, false, 480},
    {"y-suradnica", 495, 180, 7, false, 740},   {"s-staničenie", 495, 215, 7, false, 740},
    {"s-dĺžka rajónu", 495, 250, 7, false, 740}, {"x-suradnica", 755, 180, 7, false, 1000},
    {"k-kolmica", 755, 215, 7, false, 1000},     {"  -smerník", 755, 250, 7, false, 1000},
    {"Pozn.", 1015, 180, 7, false, 1173},        {"(výšk.uhol)", 1015, 215, 7, false, 1173},
    // The Symbol font's small alpha fills the blanks in front of "-smerník".
    {"a", 755, 247, 7, true, 1000},
};

void riadky_polovice(AppContext& ctx, StavStrany& s, int posun) {
    // From 369 to 3181 in steps of 74 gives 39 rules; with the header rule at 295 and the frame
    // bottom at 3255 they make 40 rows of 74 units (2960 / 74).
    for (int y = 369; y <= 3181; y += 74) ciara(ctx, s, 176 + posun, y, 1173 + posun, y);
    ciara(ctx, s, 176 + posun, 235, 480 + posun, 235);
}

}  // namespace

void tlac_zapisnik_tlacivo(AppContext& ctx, StavStrany& s) {
    Dc& dc = *ctx.tlac.tlac_hdc;

    zacni_hrube_pero(ctx, s);
    ciary(ctx, s, kHrube);
    skonci_pero(ctx, s);

    zacni_tenke_pero(ctx, s);
    for (const auto& [x, hore] : kZvisle) ciara(ctx, s, x, hore, x, 3255);
    for (const auto& [x, hore] : kZvisle) ciara(ctx, s, x + kPosunCiar, hore, x + kPosunCiar, 3255);
    riadky_polovice(ctx, s, 0);
    riadky_polovice(ctx, s, kPosunCiar);
    skonci_pero(ctx, s);

    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(0);
    for (const Napis& n : kNapisy) {
        if (n.symbol) vytvor_font_symbol(ctx, n.velkost, 400);
        else vytvor_font_arial(ctx, n.velkost, 400);
        zacni_font(ctx);
        const QString t = QString::fromUtf8(n.text);
        text(ctx, s, n.x, n.y, t, od_po(n.x, n.vpravo));
        text(ctx, s, n.x + kPosunTextov, n.y, t, od_po(n.x + kPosunTextov, n.vpravo + kPosunCiar));
        skonci_font(ctx);
    }

    vytvor_font_arial(ctx, 8, 400);
    zacni_font(ctx);
    // Only when the setting is exactly 1, 15 units under the frame bottom.
    if (ctx.nastavenia.nast_tlac_cisla_tlaciva == 1) text(ctx, s, 75, 3270, QStringLiteral("ÚGKK č. 6.54b/1999"));
    skonci_font(ctx);
}
