/*
 * Draws the fixed parts of statement form E: the header band with its thick and thin rulings and
 * captions, and the vertical rulings of the table body. hlavicka_tabulky_E first draws the thick
 * rulings and then the thin ones, each set between starting and ending its pen. It then writes the
 * captions in four Arial fonts, largest first, each font opened and closed around its own texts.
 * The setting nast_povodne_tlacivo chooses one of two land-type captions and where the thin line
 * under "Výmera" of the new state ends. def_zvisle_ciary_E rules the body down to
 * s.tlac_ciary_dole, which its caller sets beforehand.
 */
#include "printing/form_e.h"

#include "printing/drawing.h"
#include "program/app_context.h"

namespace {

// A caption at its place and the rules of its cell on either side.
struct Napis {
    // Top-left corner of the caption in sheet units.
    const char* text;
    int x, y;
    // Sheet x of the rules that bound the caption's cell; medzi turns them into the room that
    // keeps the caption inside the cell.
    int lava, prava;
};

// Thick rulings of the header: frame, line under the title, line under the
// header, group borders.
constexpr Usecka kHrubeHlavicky[] = {
    {0, 100, 0, 475},       {0, 100, 3175, 100},    {0, 175, 3175, 175},    {0, 475, 3175, 475},
    {1250, 175, 1250, 475}, {2035, 175, 2035, 475}, {3175, 100, 3175, 475},
};

// Thin rulings of the header after the line under "Výmera" of the new state.
constexpr Usecka kTenkeStlpce[] = {
    {120, 325, 120, 475},   {240, 325, 240, 475},   {410, 400, 410, 475},   {635, 400, 635, 475},
    {805, 250, 805, 475},   {890, 400, 890, 475},   {975, 250, 975, 475},   {1330, 250, 1330, 475},
    {1500, 250, 1500, 475}, {1655, 250, 1655, 475}, {1880, 250, 1880, 475}, {2270, 250, 2270, 475},
    {2350, 400, 2350, 475}, {2430, 250, 2430, 475}, {2715, 250, 2715, 475},
};

// Each group caption's cell runs between the thick group borders of kHrubeHlavicky: 0–1250,
// 1250–2035 and 2035–3175.
constexpr Napis kSkupiny[] = {{"Doterajší stav", 500, 187, 0, 1250}, {"Zmeny", 1585, 187, 1250, 2035}, {"Nový stav", 2520, 187, 2035, 3175}};

constexpr Napis kStlpce[] = {
    {"Číslo", 365, 271, 0, 805},     {"Pkn.", 25, 347, 0, 120},       {"vložky", 10, 416, 0, 120},     {"Listu", 140, 347, 120, 240},
    {"vlastn.", 127, 416, 120, 240},   {"Parcely", 455, 342, 240, 805},   {"PK", 300, 417, 240, 410},        {"KN - E", 465, 417, 410, 635},
    {"KN - C", 665, 417, 635, 805},    {"Výmera", 825, 309, 805, 975},    {"ha", 827, 417, 805, 890},        {"m2", 908, 417, 890, 975},
    {"Druh", 1065, 310, 975, 1250},     {"pozemku", 1035, 379, 975, 1250},  {"D", 1280, 267, 1250, 1330},        {"i", 1289, 317, 1250, 1330},
    {"e", 1282, 367, 1250, 1330},        {"l", 1289, 417, 1250, 1330},        {"k", 1405, 300, 1330, 1500},        {"parcele", 1355, 350, 1330, 1500},
    {"číslo", 1380, 400, 1330, 1500},    {"m2", 1550, 350, 1500, 1655},       {"od", 1745, 300, 1655, 1880},       {"parcely", 1710, 350, 1655, 1880},
    {"číslo", 1730, 400, 1655, 1880},    {"m2", 1930, 350, 1880, 2035},       {"Číslo", 2105, 310, 2035, 2270},    {"parcely", 2090, 379, 2035, 2270},
    {"Výmera", 2285, 308, 2270, 2430},   {"ha", 2290, 417, 2270, 2350},       {"m2", 2365, 417, 2350, 2430},
};
// Old form: two caption lines centred in the land-type cell at y 310 and 379.
constexpr Napis kDruhPovodny[] = {{"Druh", 2530, 310, 2430, 2715}, {"pozemku", 2500, 379, 2430, 2715}};
// New form: the two lines move up (to 290 and 340) to make room for "Kód" at 417, below the thin
// line at y 400 that only this form carries across the cell.
constexpr Napis kDruhNovy[] = {{"Druh", 2530, 290, 2430, 2715}, {"pozemku", 2500, 340, 2430, 2715}, {"Kód", 2540, 417, 2430, 2715}};
constexpr Napis kVlastnik[] = {
    {"Vlastník", 2870, 300, 2715, 3175}, {"( iná opráv. osoba )", 2780, 350, 2715, 3175}, {"adresa, (sídlo)", 2820, 400, 2715, 3175}};

// Writes every caption of one table in the font that is currently open, each kept inside its own
// cell.
template <size_t N>
void napisy(AppContext& ctx, StavStrany& s, const Napis (&n)[N]) {
    for (const Napis& t : n) text_e(ctx, s, t.x, t.y, QString::fromUtf8(t.text), medzi(t.lava, t.prava));
}

// True only while previewing the blank form of type 5; the body of that form is then ruled down to
// the end of the form.
bool je_prazdne_e(const AppContext& ctx) {
    return ctx.program.nahlad_typ == QLatin1String("tlacivo") && ctx.program.tlacivo_typ == 5;
}

}  // namespace

void hlavicka_tabulky_E(AppContext& ctx, StavStrany& s) {
    const bool povodne = ctx.nastavenia.nast_povodne_tlacivo;
    Dc& dc = *ctx.tlac.tlac_hdc;

    zacni_hrube_pero(ctx, s);
    ciary_e(ctx, s, kHrubeHlavicky);
    skonci_pero(ctx, s);

    zacni_tenke_pero(ctx, s);
    ciara_e(ctx, s, 0, 250, 3175, 250);
    ciara_e(ctx, s, 0, 325, 805, 325);
    ciara_e(ctx, s, 240, 400, 975, 400);
    // On the old form this line stops at 2430. On the new form it runs on to 2715, closing off the
    // code box under the land type.
    ciara_e(ctx, s, 2270, 400, povodne ? 2430 : 2715, 400);
    ciary_e(ctx, s, kTenkeStlpce);
    skonci_pero(ctx, s);

    // Captions are placed by their top-left corner and drawn in black (colour 0).
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.SetTextColor(0);

    vytvor_font_arial(ctx, 12, 700);
    zacni_font(ctx);
    text_e(ctx, s, 1440, 108, QStringLiteral("Tarvix"));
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
    napisy(ctx, s, kVlastnik);
    skonci_font(ctx);

    vytvor_font_arial(ctx, 8, 400);
    zacni_font(ctx);
    // The form number sits at y 2320, just below the form's end at 2310, and is drawn only when
    // the setting is exactly 1.
    if (ctx.nastavenia.nast_tlac_cisla_tlaciva == 1) text_e(ctx, s, 25, 2320, QStringLiteral("t.č. 6.77-1997"));
    skonci_font(ctx);
}

void def_zvisle_ciary_E(AppContext& ctx, StavStrany& s) {
    // In any other case the caller's value stands, so the rulings end where the caller set them.
    if (ctx.nastavenia.nast_tlac_ukoncenie == 1 || je_prazdne_e(ctx)) s.tlac_ciary_dole = kKoniecTlacivaE;

    // Draws only the lines of one kind. The lambda is called twice, so each pen draws just its own
    // lines, thick lines first.
    const auto zvisle = [&](bool hrube) {
        for (int x : kStlpceE) {
            // The same four x at which kHrubeHlavicky has its frame and group borders.
            const bool hruba = x == 0 || x == 1250 || x == 2035 || x == 3175;
            if (hruba == hrube) ciara_e(ctx, s, x, kZaciatokTelaE, x, s.tlac_ciary_dole);
        }
    };
    zacni_hrube_pero(ctx, s);
    zvisle(true);
    skonci_pero(ctx, s);
    zacni_tenke_pero(ctx, s);
    zvisle(false);
    skonci_pero(ctx, s);
}
