/*
 * Draws the ZPMZ record sheet on the print device context ctx.tlac.tlac_hdc, with positions in
 * sheet units scaled by ctx.tlac.tlac_mierka. tlac_ZPMZ draws the first page: four groups of
 * rules, the captions of kPopisy and, unless a blank form is shown, the values of
 * ctx.vykaz.gp_tabulka, the first text lines, the north arrow and the scale caption. tlac_ZPMZ_2
 * draws only the text lines of each later page. Every font and pen is begun and ended in a pair
 * around its output, and the centred steps put text alignment back to left/top.
 */
#include "printing/zpmz_sheet.h"

#include "document/print_support.h"
#include "platform/runtime.h"
#include "printing/drawing.h"
#include "printing/gp_sheet.h"
#include "program/app_context.h"

#include <cmath>

namespace {

// A caption at its place and the x of the rule right of it.
struct Napis {
    // UTF-8 bytes, turned into a QString only when drawn.
    const char* text;
    // Top-left of the caption in sheet units.
    int x, y;
    // Passed to od_po with x as the caption's span, so the caption stops at this rule.
    int prava;
};

// Outer frame 50..2317 by 100..1042, the row rules at 175 and 417, and the rule at 1750 that
// closes the title off from "Číslo".
constexpr Usecka kHrube[] = {
    {50, 100, 50, 1042},  {50, 100, 2317, 100},   {50, 175, 2317, 175},   {50, 417, 2317, 417},
    {50, 1042, 2317, 1042}, {2317, 100, 2317, 1042}, {1750, 100, 1750, 175},
};

// Thin row and column rules inside the frame; none of them reaches the foot box.
constexpr Usecka kTenke[] = {
    {50, 271, 2317, 271},   {50, 490, 2317, 490},   {50, 604, 2317, 604},   {617, 175, 617, 417},
    {1183, 175, 1183, 417}, {1750, 175, 1750, 417}, {806, 417, 806, 1042},  {1560, 417, 1560, 1042},
    {428, 417, 428, 604},   {1183, 490, 1183, 604}, {1941, 490, 1941, 604},
};

// The acknowledgement box at the foot of the sheet.
constexpr Usecka kStredne[] = {
    {50, 3156, 2317, 3156}, {50, 3156, 50, 3260}, {50, 3260, 2317, 3260}, {2317, 3156, 2317, 3260},
};
// Dividers of the foot box at 896 and 1375, the right bounds of the acknowledgement and "Dátum"
// captions.
constexpr Usecka kTenkeDole[] = {{896, 3156, 896, 3260}, {1375, 3156, 1375, 3260}};

// The rooms of values shared by several lines.
constexpr Medze kObec{1273, 1750 - kOdstup};
// Starts right of the "Kat. územie" caption and stops kOdstup short of the frame.
constexpr Medze kUzemie{1871, 2317 - kOdstup};
// Spans the whole box between rules 1183 and 1750, since its lines sit below the caption.
constexpr Medze kHranice = medzi(1183, 1750);

// prava is the rule that closes each caption's box.
constexpr Napis kPopisy[] = {
    {"Kraj", 62, 179, 617},
    {"Okres", 629, 179, 1183},
    {"Obec", 1192, 179, 1750},
    {"Kat.", 1762, 179, 2317},
    {"územie", 1762, 223, 2317},
    {"Číslo", 1762, 125, 2317},
    {"Vyhotovil", 62, 275, 617},
    {"IČO", 62, 365, 617},
    {"Meral", 629, 276, 1183},
    {"Dňa", 629, 321, 1183},
    {"Mer.prístroj", 629, 365, 1183},
    {"Nové hranice sú označené", 1192, 275, 1750},
    {"Merané pre geometrický plán číslo", 1762, 275, 2317},
    {"Číslo zmeny", 62, 431, 428},
    {"Pol.výp.prot.", 437, 431, 806},
    {"Autorizačne overil", 1062, 431, 1560},
    {"Úradne overil", 1844, 431, 2317},
    {"List mapy", 62, 492, 428},
    {"Počet nových bodov", 437, 492, 806},
    {"PBPP", 437, 560, 806},
    {"Podr.", 617, 560, 806},
    {"Dňa", 819, 494, 1183},
    {"Meno", 1196, 494, 1560},
    {"Dňa", 1573, 494, 1941},
    {"Číslo", 1573, 552, 1941},
    {"Meno", 1952, 494, 2317},
    {"Pridelenie údajov katastrálneho operátu", 62, 608, 806},
    {"Čísla parciel", 62, 656, 806},
    {"Čísla PBPP", 62, 708, 806},
    {"Pridelené dňa", 62, 760, 806},
    {"Odtlačok riadkovej pečiatky a podpis", 183, 990, 806},
    {"Náležitosťami a presnosťou zodpovedá predpisom", 819, 608, 1560},
    {"Odtlačok pečiatky a podpis", 1000, 990, 1560},
    {"Úradne overené podľa § 9 zákona NR SR č.215/", 1573, 608, 2317},
    {"1995 Z.z. o geodézii a kartografii", 1573, 646, 2317},
    {"Odtlačok pečiatky a podpis", 1750, 990, 2317},
    {"Nadobúdateľ (objednávateľ) bol oboznámený s priebehom", 62, 3170, 896},
    {"a označením hraníc novooddeľovaných pozemkov", 62, 3208, 896},
    {"Dátum", 908, 3171, 1375},
    {"Podpis", 1387, 3171, 2317},
};

// The Times New Roman font of the values: a new size or weight releases the
// font before it.
class PismoHodnot {
public:
    // Holds no font until the first nastav.
    PismoHodnot(AppContext& ctx) : ctx_(ctx) {}
    // Ends the last value font when hodnoty returns.
    ~PismoHodnot() { uvolni(); }
    void nastav(double velkost, int16_t hrubka) {
        // A repeated size and weight keeps the font already begun: nastav(9, 800) twice creates
        // one font.
        if (aktivne_ && velkost == velkost_ && hrubka == hrubka_) return;
        // Ends the previous font first, so at most one value font is begun at a time.
        uvolni();
        FontT(ctx_, velkost, hrubka);
        zacni_font(ctx_);
        aktivne_ = true;
        velkost_ = velkost;
        hrubka_ = hrubka;
    }
    // A second call does nothing, since aktivne_ is already false.
    void uvolni() {
        if (aktivne_) skonci_font(ctx_);
        aktivne_ = false;
    }

private:
    AppContext& ctx_;
    bool aktivne_ = false;
    double velkost_ = 0;
    int16_t hrubka_ = 0;
};

int sirka_textu(AppContext& ctx, StavStrany& s, const QString& t) {
    // Measured in device units with the font currently selected; the extent is also left in
    // s.rozmer_textu.
    s.rozmer_textu = ctx.tlac.tlac_hdc->GetTextExtentPoint32(t);
    return s.rozmer_textu.width();
}

// Wider than a box of w sheet units at the device's scale.
bool sirsi(AppContext& ctx, StavStrany& s, const QString& t, double w) {
    // w is in sheet units: with w 471 and tlac_mierka 2 the text must exceed 942 device units.
    return sirka_textu(ctx, s, t) > w * ctx.tlac.tlac_mierka;
}

QString polozka(const AppContext& ctx, int i) { return rt::Trim(ctx.vykaz.gp_tabulka[i]); }

// Items 33 and 34: two lines split at the first blank from `podiel` of the
// length on (in the middle when there is none); the blank itself is dropped.
void rozdel_a(AppContext& ctx, StavStrany& s, const QString& t, double podiel, int najviac, double l, double w,
              Medze m) {
    // InStr is 1-based. For "Banská Bystrica" (15 characters) and podiel 0.35, 5.25 gives 5, the
    // blank is found at 7, and the lines become "Banská" and "Bystrica".
    const int zaciatok = std::max(1, static_cast<int>(rt::CLng(rt::Len(t) * podiel)));
    const int p = rt::InStr(zaciatok, t, QStringLiteral(" "));
    const DveRiadky r = p == 0 ? rozdel_v_strede(t) : DveRiadky{rt::Left(t, p - 1), rt::Mid(t, p + 1, najviac)};
    // Both lines share the value row, at y 181 and 221.
    do_stredu(ctx, s, l, w, 181, r.prvy, m);
    do_stredu(ctx, s, l, w, 221, r.druhy, m);
}

// Item 35 in the smaller font: the first line ends at the first blank of its
// first 45 characters from 40 % of the length on, empty when there is none.
void rozdel_b(AppContext& ctx, StavStrany& s, PismoHodnot& pismo, const QString& ulozena) {
    // Expects the caller's 9/800 font and puts it back at the end.
    pismo.nastav(7.8, 800);
    const QString u = rt::Trim(rt::Left(ulozena, 45));
    const int zaciatok = std::max(1, static_cast<int>(rt::CLng(rt::Len(rt::Trim(ulozena)) * 0.4)));
    // The start comes from the whole trimmed length, but the blank is sought only in the first 45
    // characters.
    const int p = rt::InStr(zaciatok, u, QStringLiteral(" "));
    // With p 0, Left gives an empty first line, and the second line takes the first 50 characters.
    do_stredu(ctx, s, 1190, 554, 320, rt::Trim(rt::Left(ulozena, p)), kHranice);
    do_stredu(ctx, s, 1190, 554, 365, rt::Trim(rt::Mid(ulozena, p + 1, 50)), kHranice);
    pismo.nastav(9, 800);
}

// Items 41 and 54: the first line in the narrow box, the second in the
// narrow box when it fits there, else in the whole one.
void rozdel_c(AppContext& ctx, StavStrany& s, const QString& ulozena, double l0, double l1, const Medze& m,
              const Medze& vedla_mena) {
    const QString u = rt::Trim(rt::Left(ulozena, 45));
    // Splits from 30 % of the length on; the second line keeps at most 40 characters.
    const int zaciatok = std::max(1, static_cast<int>(rt::CLng(rt::Len(rt::Trim(ulozena)) * 0.3)));
    const int p = rt::InStr(zaciatok, u, QStringLiteral(" "));
    const DveRiadky r = p == 0 ? rozdel_v_strede(u) : DveRiadky{rt::Left(u, p - 1), rt::Mid(u, p + 1, 40)};
    // The first line stays right of the "Meno" caption, inside vedla_mena.
    do_stredu(ctx, s, l1, 277, 496, r.prvy, vedla_mena);
    const QString& druhy = r.druhy;
    // A second line narrower than 277 sheet units lines up under the first; a wider one spreads
    // over the whole 362-unit box.
    if (sirka_textu(ctx, s, druhy) < 277 * ctx.tlac.tlac_mierka) do_stredu(ctx, s, l1, 277, 544, druhy, m);
    else do_stredu(ctx, s, l0, 362, 544, druhy, m);
}

void overil(AppContext& ctx, StavStrany& s, int i, double l0, double l1, const Medze& m, const Medze& vedla_mena) {
    const QString t = polozka(ctx, i);
    // The trimmed text decides the split, but the raw entry is passed, since rozdel_c trims its
    // own copy.
    if (sirsi(ctx, s, t, 358)) rozdel_c(ctx, s, ctx.vykaz.gp_tabulka[i], l0, l1, m, vedla_mena);
    else do_stredu(ctx, s, l0, 362, 542, t, m);
}

// Each value keeps within its room: between the rules of its box, and right
// of the caption that shares its line.
void hodnoty(AppContext& ctx, StavStrany& s) {
    const auto& g = ctx.vykaz.gp_tabulka;
    PismoHodnot pismo(ctx);
    pismo.nastav(9, 800);
    // The sheet number is drawn untrimmed.
    do_stredu(ctx, s, 1844, 458, 115, g[gp_zpmz_cislo], {1843, 2317 - kOdstup});
    do_stredu(ctx, s, 133, 479, 208, polozka(ctx, gp_zpmz_kraj), {131, 617 - kOdstup});
    do_stredu(ctx, s, 629, 604, 208, polozka(ctx, gp_zpmz_okres), {720, 1183 - kOdstup});
    const QString obec = polozka(ctx, gp_zpmz_obec);
    // The limit equals the box width; a wider name is split from 35 % of its length, with at most
    // 35 characters in the second line.
    if (sirsi(ctx, s, obec, 471)) rozdel_a(ctx, s, obec, 0.35, 35, 1271, 471, kObec);
    else do_stredu(ctx, s, 1271, 471, 208, obec, kObec);
    const QString ku = polozka(ctx, gp_zpmz_nazov_ku);
    if (sirsi(ctx, s, ku, 437)) rozdel_a(ctx, s, ku, 0.4, 30, 1867, 437, kUzemie);
    else do_stredu(ctx, s, 1867, 437, 208, ku, kUzemie);
    do_stredu(ctx, s, 237, 375, 275, polozka(ctx, gp_zpmz_vyhotovitel1), {208, 617 - kOdstup});
    const QString vyhotovitel2 = polozka(ctx, gp_zpmz_vyhotovitel2);
    // A short second author line is centred under the first; a longer one uses the whole cell from
    // rule 50 to 617.
    if (sirka_textu(ctx, s, vyhotovitel2) < 354 * ctx.tlac.tlac_mierka) do_stredu(ctx, s, 237, 375, 320, vyhotovitel2, medzi(50, 617));
    else do_stredu(ctx, s, 58, 562, 320, vyhotovitel2, medzi(50, 617));
    do_stredu(ctx, s, 237, 375, 365, polozka(ctx, gp_zpmz_ico), {129, 617 - kOdstup});
    do_stredu(ctx, s, 717, 458, 275, polozka(ctx, gp_zpmz_meral), {720, 1183 - kOdstup});
    do_stredu(ctx, s, 717, 458, 320, polozka(ctx, gp_zpmz_meral_datum), {694, 1183 - kOdstup});
    do_stredu(ctx, s, 796, 379, 365, polozka(ctx, gp_zpmz_pristroj), {804, 1183 - kOdstup});
    const QString hranice = polozka(ctx, gp_zpmz_oznacenie_hranic);
    // Passes the raw entry; rozdel_b drops to 7.8 points and comes back to 9.
    if (sirsi(ctx, s, hranice, 554)) rozdel_b(ctx, s, pismo, g[gp_zpmz_oznacenie_hranic]);
    else do_stredu(ctx, s, 1190, 554, 342, hranice, kHranice);
    do_stredu(ctx, s, 1758, 550, 337, polozka(ctx, gp_zpmz_cislo_gp), medzi(1750, 2317));
    do_stredu(ctx, s, 619, 187, 431, polozka(ctx, gp_zpmz_polozka_vp), {628, 806 - kOdstup});
    // Map sheet names are drawn at 8 points.
    pismo.nastav(8, 800);
    const QString list2 = polozka(ctx, gp_zpmz_mapovy_list2);
    // A single sheet name is placed at 535, between the two line places 529 and 565.
    do_stredu(ctx, s, 54, 369, list2.isEmpty() ? 535 : 529, polozka(ctx, gp_zpmz_mapovy_list1), medzi(50, 428));
    if (!list2.isEmpty()) do_stredu(ctx, s, 54, 369, 565, list2, medzi(50, 428));
    pismo.nastav(9, 800);
    do_stredu(ctx, s, 521, 92, 556, polozka(ctx, gp_zpmz_pocet_pbpp), {526, 617 - kOdstup});
    do_stredu(ctx, s, 694, 104, 556, polozka(ctx, gp_zpmz_pocet_podr), {697, 806 - kOdstup});
    do_stredu(ctx, s, 812, 362, 542, polozka(ctx, gp_zpmz_aut_overil_datum), medzi(806, 1183));
    // Date and name pairs of the authorised and the official check; overil splits names wider than
    // 358.
    overil(ctx, s, gp_zpmz_aut_overil, 1192, 1277, medzi(1183, 1560), {1285, 1560 - kOdstup});
    overil(ctx, s, gp_zpmz_urad_overil, 1946, 2033, medzi(1941, 2317), {2041, 2317 - kOdstup});
    pismo.nastav(8, 800);
    // Left-aligned from x 245 rather than centred, each bounded by the rule at 806.
    text(ctx, s, 245, 658, polozka(ctx, gp_zpmz_cisla_parciel), {247, 806 - kOdstup});
    text(ctx, s, 245, 710, polozka(ctx, gp_zpmz_cisla_pbpp), {233, 806 - kOdstup});
    text(ctx, s, 270, 762, polozka(ctx, gp_zpmz_datum_pridelenia), {262, 806 - kOdstup});

    // The clause of the authorised surveyor.
    if (g[gp_tlac_dolozky] == QLatin1String("1"))
        do_stredu(ctx, s, 820, 730, 670, QStringLiteral("Číslo oprávnenia : ") + polozka(ctx, gp_cislo_opravnenia),
                  medzi(806, 1560));

    // The foot box values are drawn at weight 700.
    pismo.nastav(9, 700);
    // Val makes any text that reads as 1 switch the date on, not only "1".
    if (rt::Val(g[gp_zpmz_tlac_datumu]) == 1)
        do_stredu(ctx, s, 950, 360, 3190, polozka(ctx, gp_zpmz_datum), {1011, 1375 - kOdstup});
    if (rt::Val(g[gp_zpmz_tlac_podpisu]) == 1) do_stredu(ctx, s, 1500, 800, 3190, polozka(ctx, gp_zpmz_podpis), {1490, 2317 - kOdstup});
}

// Draws up to pocet of the zpmz_riadky lines from index prvy, line k at y hore + 52·k: with hore
// 1062 they fall at 1062, 1114, 1166 and so on.
void riadky_textu(AppContext& ctx, StavStrany& s, int prvy, int pocet, double hore) {
    const double m = ctx.tlac.tlac_mierka;
    const QStringList& riadky = ctx.vykaz.zpmz_riadky;
    const int n = ctx.vykaz.zpmz_pocet_riadkov();
    vytvor_font_arial(ctx, 9, 400);
    zacni_font(ctx);
    // Stops early at the last stored line, so a short last page draws fewer.
    for (int k = 0; k < pocet && prvy + k < n; ++k) {
        s.text_x = rt::CInt(56 * m);
        // The whole product is rounded once, so rounding errors do not pile up from line to line.
        s.text_y = rt::CInt(52 * m * k + hore * m);
        // tlac_text is left holding the last line drawn.
        ctx.tlac.tlac_text = riadky[prvy + k];
        ctx.tlac.tlac_hdc->TextOut(s.text_x, s.text_y, ctx.tlac.tlac_text);
    }
    skonci_font(ctx);
}

}  // namespace

// First page: each pen is begun before its table of rules and ended after it.
void tlac_ZPMZ(AppContext& ctx, StavStrany& s) {
    Dc& dc = *ctx.tlac.tlac_hdc;
    const double m = ctx.tlac.tlac_mierka;

    zacni_pero(ctx, s, PS_SOLID, hrube_pero(m));
    ciary(ctx, s, kHrube);
    skonci_pero(ctx, s);
    zacni_pero(ctx, s, PS_SOLID, tenke_pero(m));
    ciary(ctx, s, kTenke);
    skonci_pero(ctx, s);
    // The foot box gets its own pen, set by sirka_pera(3, m, 2).
    zacni_pero(ctx, s, PS_SOLID, sirka_pera(3, m, 2));
    ciary(ctx, s, kStredne);
    skonci_pero(ctx, s);
    zacni_pero(ctx, s, PS_SOLID, tenke_pero(m));
    ciary(ctx, s, kTenkeDole);
    skonci_pero(ctx, s);

    // Captions are placed by their top-left corner in colour 0.
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.SetTextColor(0);

    // The form number is printed only when this setting is exactly 1.
    if (ctx.nastavenia.nast_tlac_cisla_tlaciva == 1) {
        vytvor_font_arial(ctx, 7, 400);
        zacni_font(ctx);
        text(ctx, s, 52, 3270, QStringLiteral("ÚGKK SR č. 6.54a/1999"));
        skonci_font(ctx);
    }

    FontT(ctx, 14, 700);
    zacni_font(ctx);
    // The title is bounded by the rule at 1750 that ends the title row.
    text(ctx, s, 65, 106, QStringLiteral("ZÁZNAM PODROBNÉHO MERANIA ZMIEN"), od_po(65, 1750));
    skonci_font(ctx);

    FontT(ctx, 8.5, 400);
    zacni_font(ctx);
    for (const Napis& n : kPopisy) text(ctx, s, n.x, n.y, QString::fromUtf8(n.text), od_po(n.x, n.prava));
    skonci_font(ctx);

    // A blank form ends here, with rules and captions only.
    if (ctx.program.nahlad_typ == QLatin1String("tlacivo")) return;

    hodnoty(ctx, s);
    // The first page's text lines start at 1062, just under the frame's foot at 1042.
    riadky_textu(ctx, s, 0, kZpmzRiadkovPrvaStrana, 1062);
    // The arrow is drawn with colour 255 and the scale caption with colour 0.
    severka_ZPMZ(ctx, s, 255);
    mierka_ZPMZ(ctx, s, 0);
}

void severka_ZPMZ(AppContext& ctx, StavStrany& s, uint32_t farba) {
    const Severka& sev = ctx.vykaz.gp_severka_zpmz;
    // Draws nothing unless sev.tlac is 1.
    if (sev.tlac != 1) return;
    Dc& dc = *ctx.tlac.tlac_hdc;
    const double m = ctx.tlac.tlac_mierka;
    // The angle is in gon: 200 gon make π radians.
    constexpr double kGonNaRad = 3.14159265358979 / 200;

    // Each step on its own: a failing one leaves the rest to run.
    const auto krok = [](auto&& f) {
        // A thrown std::exception is swallowed; other throws still leave the function.
        try {
            f();
        } catch (const std::exception&) {
        }
    };
    double a = 0;
    // Rounded to whole gon; if the conversion throws, a stays 0.
    krok([&] { a = rt::CLng(sev.uhol); });
    // A point r sheet units from (sev.x, sev.y) along the angle: with a 0, r 80 and 11 gon, the
    // barb lies about 13.8 units aside and 78.8 along.
    const auto bod = [&](double r, double uhol) {
        const double rad = uhol * kGonNaRad;
        return QPoint(static_cast<int>(std::floor(sev.x * m + r * m * std::sin(rad))),
                      static_cast<int>(std::floor(sev.y * m + r * m * std::cos(rad))));
    };
    // The shaft runs 120 units each way from the arrow's point, the barbs sit 80 units out at ±11
    // gon, and the letter 160 units out.
    const QPoint chvost = bod(-120, a);
    const QPoint hrot = bod(120, a);
    const QPoint lavy = bod(80, a - 11);
    const QPoint pravy = bod(80, a + 11);
    const QPoint pismeno = bod(160, a);

    krok([&] {
        zacni_pero(ctx, s, PS_SOLID, 2, farba);
        s.bod_povodny = dc.MoveToEx(chvost.x(), chvost.y());
        dc.LineTo(hrot.x(), hrot.y());
        dc.LineTo(lavy.x(), lavy.y());
        // Moves back to the tip, so the right barb is not joined to the left one.
        s.bod_povodny = dc.MoveToEx(hrot.x(), hrot.y());
        dc.LineTo(pravy.x(), pravy.y());
        skonci_pero(ctx, s);
    });
    krok([&] {
        dc.SetTextAlign(TA_CENTER | TA_TOP);
        dc.SetTextColor(farba);
        dc.SetBkMode(TRANSPARENT);
        vytvor_font_arial(ctx, 10, 400);
        zacni_font(ctx);
        // Raised 10 device units above the letter's point.
        dc.TextOut(pismeno.x(), pismeno.y() - 10, QStringLiteral("S"));
        skonci_font(ctx);
    });
    // Puts back opaque background and left/top alignment, even after an earlier step failed.
    krok([&] {
        dc.SetBkMode(OPAQUE);
        dc.SetTextAlign(TA_LEFT | TA_TOP);
    });
}

// Sets centred alignment and the colour even when the caption is off; the colour is left set
// afterwards.
void mierka_ZPMZ(AppContext& ctx, StavStrany& s, uint32_t farba) {
    const MierkaZpmz& mi = ctx.vykaz.gp_mierka_zpmz;
    Dc& dc = *ctx.tlac.tlac_hdc;
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    dc.SetTextColor(farba);
    if (mi.tlac == 1) {
        vytvor_font_arial(ctx, 10, 700);
        zacni_font(ctx);
        text(ctx, s, mi.x, mi.y, QStringLiteral("Mierka  1 : ") + mi.mierka);
        skonci_font(ctx);
    }
    // Alignment goes back to left/top in either case.
    dc.SetTextAlign(TA_LEFT | TA_TOP);
}

void tlac_ZPMZ_2(AppContext& ctx, StavStrany& s) {
    ctx.tlac.tlac_hdc->SetTextAlign(TA_LEFT | TA_TOP);
    // Page 2 starts at kZpmzRiadkovPrvaStrana, page 3 kZpmzRiadkovNaStranu lines later, and so on.
    const int prvy = kZpmzRiadkovNaStranu * (s.aktualna_strana - 2) + kZpmzRiadkovPrvaStrana;
    // Later pages have no frame, so their lines start at 100.
    riadky_textu(ctx, s, prvy, kZpmzRiadkovNaStranu, 100);
}
