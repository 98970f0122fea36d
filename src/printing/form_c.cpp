/*
 * Draws the fixed parts of statement form C: the thick and thin rulings of the header band, its
 * title, and its group and column captions in Arial of falling sizes. It also draws the vertical
 * rulings of the table body. Captions are tables of text, position and the rules of their cell,
 * and each is printed within the room medzi gives, so a caption wider than its cell stays between
 * its rules. The body rulings end at s.tlac_ciary_dole, which def_zvisle_ciary_C settles from the
 * settings, the page numbers and the preview's form type before it draws.
 */
#include "printing/form_c.h"

#include "printing/drawing.h"
#include "program/app_context.h"

namespace {

// A caption at its place and the rules of its cell on either side.
struct Napis {
    // The cell's rules are lava and prava; the room is lava + 6 to prava - 6.
    const char* text;
    int x, y;
    int lava, prava;
};

// Thick rulings of the header: frame, line under the title, group borders,
// line under the header.
constexpr Usecka kHrubeHlavicky[] = {
    {50, 100, 50, 475},     {50, 100, 2317, 100},   {50, 175, 2317, 175},  {794, 175, 794, 475},
    {1390, 175, 1390, 475}, {2317, 100, 2317, 475}, {50, 475, 2317, 475},
};

// Thin rulings of the header after the line under "Výmera" of the new state.
constexpr Usecka kTenkeStlpce[] = {
    {150, 325, 150, 475},   {288, 400, 288, 475},   {426, 250, 426, 475},   {495, 400, 495, 475},
    {565, 250, 565, 475},   {860, 250, 860, 475},   {998, 250, 998, 475},   {1124, 250, 1124, 475},
    {1261, 250, 1261, 475}, {1546, 250, 1546, 475}, {1614, 400, 1614, 475}, {1681, 250, 1681, 475},
    {1922, 250, 1922, 475},
};

constexpr Napis kSkupiny[] = {{"Doterajší stav", 292, 190, 50, 794}, {"Zmeny", 1022, 190, 794, 1390}, {"Nový stav", 1750, 190, 1390, 2317}};

constexpr Napis kStlpce[] = {
    {"Číslo", 200, 266, 50, 426},    {"Pk.vl.", 56, 344, 50, 150},      {"LV", 79, 417, 50, 150},         {"Parcely", 225, 344, 150, 426},
    {"PK", 195, 416, 150, 288},       {"KN", 330, 417, 288, 426},         {"Výmera", 434, 308, 426, 565},    {"ha", 440, 416, 426, 495},
    {"m2", 503, 416, 495, 565},       {"Druh", 635, 325, 565, 794},       {"pozemku", 602, 375, 565, 794},   {"D", 817, 267, 794, 860},
    {"i", 824, 317, 794, 860},        {"e", 817, 367, 794, 860},          {"l", 824, 417, 794, 860},         {"k", 915, 275, 860, 998},
    {"parcele", 870, 340, 860, 998},  {"číslo", 891, 400, 860, 998},      {"m2", 1035, 340, 998, 1124},       {"od", 1170, 276, 1124, 1261},
    {"parcely", 1137, 339, 1124, 1261}, {"číslo", 1155, 400, 1124, 1261},     {"m2", 1295, 337, 1261, 1390},       {"Číslo", 1425, 325, 1390, 1546},
    {"parcely", 1406, 375, 1390, 1546}, {"Výmera", 1551, 308, 1546, 1681},    {"ha", 1562, 417, 1546, 1614},       {"m2", 1621, 417, 1614, 1681},
    {"Vlastník", 2050, 300, 1922, 2317}, {"(iná opráv.osoba)", 1975, 350, 1922, 2317}, {"adresa, ( sídlo )", 1990, 400, 1922, 2317},
};

constexpr Napis kDruhPovodny[] = {{"Druh", 1760, 325, 1681, 1922}, {"pozemku", 1725, 375, 1681, 1922}};
constexpr Napis kDruhNovy[] = {{"Druh", 1760, 280, 1681, 1922}, {"pozemku", 1725, 325, 1681, 1922}, {"Kód", 1765, 417, 1681, 1922}};

// True only when the preview shows a blank form and that form's number is typ.
bool je_tlacivo(const AppContext& ctx, int typ) {
    return ctx.program.nahlad_typ == QLatin1String("tlacivo") && ctx.program.tlacivo_typ == typ;
}

template <size_t N>
void napisy(AppContext& ctx, StavStrany& s, const Napis (&n)[N]) {
    // Example: "Zmeny" at 1022 between rules 794 and 1390 is kept within 800 to 1384.
    for (const Napis& t : n) text(ctx, s, t.x, t.y, QString::fromUtf8(t.text), medzi(t.lava, t.prava));
}

}  // namespace

void hlavicka_tabulky_C(AppContext& ctx, StavStrany& s, const PodkladyTlace& p) {
    const bool povodne = ctx.nastavenia.nast_povodne_tlacivo;
    Dc& dc = *ctx.tlac.tlac_hdc;
    // Left/top alignment makes every given point the top left corner of its text.
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.SetTextColor(0);

    zacni_hrube_pero(ctx, s);
    ciary(ctx, s, kHrubeHlavicky);
    skonci_pero(ctx, s);

    zacni_tenke_pero(ctx, s);
    ciara(ctx, s, 50, 250, 2317, 250);
    ciara(ctx, s, 50, 325, 426, 325);
    ciara(ctx, s, 50, 400, 565, 400);
    // On the old form this thin line stops at 1681; on the new form it runs on across the
    // land-type column, under which "Kód" stands at y 417.
    ciara(ctx, s, 1546, 400, povodne ? 1681 : 1922, 400);
    ciary(ctx, s, kTenkeStlpce);
    skonci_pero(ctx, s);

    // Each caption group gets its own font: made, selected, drawn with, and deleted by skonci_font
    // before the next one is made.
    vytvor_font_arial(ctx, 12, 700);
    zacni_font(ctx);
    text(ctx, s, 1030, 108, QStringLiteral("Tarvix"));
    skonci_font(ctx);

    vytvor_font_arial(ctx, 10, 400);
    zacni_font(ctx);
    napisy(ctx, s, kSkupiny);
    skonci_font(ctx);

    vytvor_font_arial(ctx, 9, 400);
    zacni_font(ctx);
    napisy(ctx, s, kStlpce);
    if (povodne) napisy(ctx, s, kDruhPovodny);
    else napisy(ctx, s, kDruhNovy);
    skonci_font(ctx);

    // The GP table below the form carries the sheet's number when it shares
    // the sheet.
    vytvor_font_arial(ctx, 8, 400);
    zacni_font(ctx);
    // The form number is printed only when the setting is 1, the preview is not blank form 8, and
    // no GP table shares the sheet.
    if (ctx.nastavenia.nast_tlac_cisla_tlaciva == 1 && !je_tlacivo(ctx, 8) && p.tabulka_gp_s_vykazom != 1)
        text(ctx, s, 52, 3270, QStringLiteral("t.č. 6.76-1997"));
    skonci_font(ctx);
}

void def_zvisle_ciary_C(AppContext& ctx, StavStrany& s, const PodkladyTlace&) {
    // Later assignments override earlier ones, so blank form 8 ends at 2200 even on a page before
    // the last. When no condition holds, the value the caller set stays.
    if (ctx.nastavenia.nast_tlac_ukoncenie == 1) s.tlac_ciary_dole = 3250;
    if (s.aktualna_strana < s.pocet_stran) s.tlac_ciary_dole = 3250;
    if (je_tlacivo(ctx, 6)) s.tlac_ciary_dole = 3250;
    if (je_tlacivo(ctx, 8)) s.tlac_ciary_dole = 2200;

    const auto zvisle = [&](bool hrube) {
        // Each of the 17 x values is drawn once over the two passes: the thick ones with the thick
        // pen, the rest with the thin pen.
        for (int x : kStlpceC) {
            const bool hruba = x == 50 || x == 794 || x == 1390 || x == 2317;
            if (hruba == hrube) ciara(ctx, s, x, kZaciatokTelaC, x, s.tlac_ciary_dole);
        }
    };
    zacni_hrube_pero(ctx, s);
    zvisle(true);
    skonci_pero(ctx, s);
    zacni_tenke_pero(ctx, s);
    zvisle(false);
    skonci_pero(ctx, s);
}
