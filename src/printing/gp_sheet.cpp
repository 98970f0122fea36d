/*
 * Draws the GP table, either a geometric plan or a setting-out sketch, on the lower part of a
 * portrait sheet, and prints it as a job of its own. tlac_tabulkyGP draws the rulings, decides
 * between plan and sketch from item gp_typ_tabulky and writes the fixed captions. Except on the
 * blank-form preview, it then adds the values, the logo and the north arrow. A failure is
 * reported, the open font is ended and the document is aborted. tlac_GP makes a portrait device on
 * the current printer, puts it and its scale into ctx.tlac for the job, and restores the earlier
 * ones afterwards. Harok gathers the context, page state, scale and device for the drawing
 * helpers. The rozdel_ functions split a value that is too wide for its cell into two lines.
 */
#include "printing/gp_sheet.h"

#include "document/print_errors.h"
#include "document/print_support.h"
#include "printing/drawing.h"
#include "program/app_context.h"
#include "program/print_inputs.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Fonts of the sheet, all "Times New Roman": size in points and weight.
struct Pismo {
    // Size in points; it may be fractional.
    double velkost;
    // GDI weight: 400 is normal and 700 is bold.
    int16_t hrubka;
};
constexpr Pismo F1{8.5, 400};
constexpr Pismo F2{20, 800};
constexpr Pismo F3{7.6, 400};
constexpr Pismo F4{8.2, 400};
constexpr Pismo F5{9, 800};
constexpr Pismo F6{8.5, 800};
constexpr Pismo F7{7.8, 800};
constexpr Pismo F8{8, 600};

// Thick rulings are 7 units, at least 3 pixels.
int hrube_pero_gp(double mierka) { return sirka_pera(7, mierka, 3); }

struct Ciara {
    int x1, y1, x2, y2;
};
// The outer frame (x 50–2317, y 2344–3260) and the borders of the heading block.
constexpr Ciara kHrube[] = {
    {50, 2344, 50, 3260},   {2317, 2344, 2317, 3260}, {683, 2531, 2317, 2531}, {683, 2344, 683, 2708},
    {50, 2344, 2317, 2344}, {50, 2708, 2317, 2708},   {50, 3260, 2317, 3260},
};
constexpr Ciara kTenke[] = {
    {50, 2812, 2317, 2812},   {50, 2917, 2317, 2917},   {50, 3035, 807, 3035},    {50, 3146, 807, 3146},
    {683, 2437, 2317, 2437},  {807, 2708, 807, 3260},   {1567, 2708, 1567, 3260}, {1229, 2344, 1229, 2531},
    {1750, 2344, 1750, 2531}, {417, 2812, 417, 2917},   {1173, 2812, 1173, 2917}, {1931, 2812, 1931, 2917},
};
// The rooms of the values: between the rules of their cells, and right of
// the captions they share a line with.
constexpr Medze kKraj{760, 1229 - kOdstup};
constexpr Medze kOkres{1323, 1750 - kOdstup};
constexpr Medze kObec{1837, 2317 - kOdstup};
constexpr Medze kUzemie{798, 1229 - kOdstup};
constexpr Medze kCisloPlanu{1356, 1750 - kOdstup};
constexpr Medze kMapoveListy{1887, 2317 - kOdstup};
constexpr Medze kUcel{1615, 2317 - kOdstup};
// The maker's cell between its rules at 417 and 807.
constexpr Medze kVyhotovil = medzi(417, 807);
// The room right of the "Meno:" caption, used for the first line of a split name.
constexpr Medze kVyhotovilVedlaMena{528, 807 - kOdstup};
constexpr Medze kOveril = medzi(1173, 1567);
constexpr Medze kOverilVedlaMena{1284, 1567 - kOdstup};
constexpr Medze kUradneOveril{1678, 2317 - kOdstup};
constexpr Medze kLavyStlpec = medzi(50, 807);

// The diagonal that strikes out the official verification.
constexpr Ciara kPreskrtnutie{1567, 3260, 2317, 2708};

// Compares the trimmed text without regard to case; for example, " true " matches "True".
bool je_text(const QString& t, const char* slovo) {
    return rt::Trim(t).compare(QLatin1String(slovo), Qt::CaseInsensitive) == 0;
}

class Harok {
public:
    // Takes the scale and device that ctx.tlac holds when it is made, so it must be built after
    // tlac_GP has put the job's device in place.
    Harok(AppContext& ctx, StavStrany& s) : ctx_(ctx), s_(s), m_(ctx.tlac.tlac_mierka), dc_(*ctx.tlac.tlac_hdc) {}

    void ciary(const Ciara* od, const Ciara* po) {
        for (const Ciara* c = od; c != po; ++c) ciara(ctx_, s_, c->x1, c->y1, c->x2, c->y2);
    }

    void pismo(const Pismo& f) {
        FontT(ctx_, f.velkost, f.hrubka);
        zacni_font(ctx_);
    }
    void koniec_pisma() { skonci_font(ctx_); }

    // A fixed text at its place, kept left of the rule at sheet x `prava`.
    void text_na(int x, int y, const QString& t, int prava) { text(ctx_, s_, x, y, t, od_po(x, prava)); }

    // Measures with the font that is open now, so pismo must come first. The size is also left in
    // s_.rozmer_textu.
    int sirka(const QString& t) {
        s_.rozmer_textu = dc_.GetTextExtentPoint32(t);
        return s_.rozmer_textu.width();
    }
    // A value fits the limit when the limit at the scale is at least its width.
    bool zmesti(const QString& t, int limit) { return limit * m_ >= sirka(t); }

    // Centred in the cell from x0, W wide, within its room.
    void na_stred(int x0, int w, int y, const QString& t, Medze m) { do_stredu(ctx_, s_, x0, w, y, t, m); }

    Dc& dc() { return dc_; }
    double mierka() const { return m_; }

private:
    AppContext& ctx_;
    StavStrany& s_;
    double m_;
    Dc& dc_;
};

// The fixed captions and legal texts, then the form number.
void pevne_texty(AppContext& ctx, Harok& h, const PodkladyTlace& p, bool gp) {
    // The official verification always stands on a plan; on a sketch it stands unless
    // nast_bez_uradneho_overenia is set.
    const bool uradne = gp || !ctx.nastavenia.nast_bez_uradneho_overenia;

    h.pismo(F1);
    if (gp)
        h.text_na(70, 2290,
                  QStringLiteral("Geometrický plán je podkladom na právne úkony, keď údaje doterajšieho stavu "
                                 "výkazu výmer sú zhodné s údajmi platných výpisov z katastra nehnuteľností."), 2317);
    h.text_na(60, 2350, QStringLiteral("Vyhotoviteľ"), 683);
    h.text_na(694, 2350, QStringLiteral("Kraj"), 1229);
    h.text_na(1240, 2350, QStringLiteral("Okres"), 1750);
    h.text_na(1760, 2350, QStringLiteral("Obec"), 2317);
    h.text_na(694, 2444, QStringLiteral("Kat."), 1229);
    h.text_na(1242, 2444, QStringLiteral("Číslo"), 1750);
    h.text_na(1760, 2444, QStringLiteral("Mapový"), 2317);
    h.text_na(694, 2481, QStringLiteral("územie"), 1229);
    h.text_na(1242, 2481, gp ? QStringLiteral("plánu") : QStringLiteral("objedn."), 1750);
    h.text_na(1760, 2481, QStringLiteral("list č."), 2317);
    h.koniec_pisma();

    h.pismo(F2);
    // The title at the captions' distance from its rule, kept left of the
    // purpose lines (from 1615).
    h.text_na(694, 2573, gp ? QStringLiteral("GEOMETRICKÝ PLÁN") : QStringLiteral("VYTYČOVACÍ NÁČRT"), 1615);
    h.koniec_pisma();

    h.pismo(F1);
    h.text_na(367, 2733, QStringLiteral("Vyhotovil"), 807);
    h.text_na(1052, 2733, QStringLiteral("Autorizačne overil"), 1567);
    if (uradne) {
        h.text_na(1577, 2717, QStringLiteral("Úradne overil"), 2317);
        h.text_na(1577, 2758, QStringLiteral("Meno:"), 2317);
    } else {
        h.text_na(1700, 2733, QStringLiteral("Prevzaté do štátnej dokumentácie"), 2317);
    }
    h.text_na(60, 2821, QStringLiteral("Dňa:"), 417);
    h.text_na(427, 2821, QStringLiteral("Meno:"), 807);
    h.text_na(817, 2821, QStringLiteral("Dňa:"), 1173);
    h.text_na(1183, 2821, QStringLiteral("Meno:"), 1567);
    h.text_na(1577, 2821, QStringLiteral("Dňa:"), 1931);
    h.text_na(1942, 2821, QStringLiteral("Číslo:"), 2317);
    h.text_na(60, 2920, QStringLiteral("Nové hranice boli v prírode označené"), 807);
    h.text_na(60, 3040, gp ? QStringLiteral("Záznam podrobného merania (meračský náčrt) č.")
                           : QStringLiteral("Vytyčovací náčrt č."), 807);
    h.koniec_pisma();

    h.pismo(F3);
    h.text_na(60, 3154, QStringLiteral("Súradnice bodov označených číslami a ostatné meračské"), 807);
    h.text_na(60, 3198, QStringLiteral("údaje sú uložené vo všeobecnej dokumentácií"), 807);
    h.koniec_pisma();

    h.pismo(F4);
    h.text_na(820, 2925, QStringLiteral("Náležitosťami a presnosťou zodpovedá predpisom"), 1567);
    if (uradne) {
        h.text_na(1577, 2925, QStringLiteral("Úradne overené podľa §9 zákona NR SR č.215/1995"), 2317);
        h.text_na(1577, 2967, QStringLiteral("Z.z. o geodézii a kartografii"), 2317);
    } else {
        h.text_na(1577, 2925, QStringLiteral("Podľa §9 zákona NR SR č.215/1995 Z.z. o geodézii"), 2317);
        h.text_na(1577, 2967, QStringLiteral("a kartografii v znení neskorších predpisov sa úradné"), 2317);
        h.text_na(1577, 3009, QStringLiteral("overenie nevykonáva"), 2317);
    }
    h.text_na(1065, 3208, QStringLiteral("Pečiatka a podpis"), 1567);
    h.text_na(1800, 3208, QStringLiteral("Pečiatka a podpis"), 2317);
    if (ctx.nastavenia.nast_tlac_cisla_tlaciva == 1) {
        // The table under a statement on form C has a form number of its own.
        const bool s_vykazom = p.tabulka_gp_s_vykazom == 1 ||
                               (ctx.program.nahlad_typ == QLatin1String("tlacivo") && ctx.program.tlacivo_typ == 8);
        // The number goes with the statement form, then with a plan, then with a sketch, in that
        // order of preference.
        QString cislo = s_vykazom ? QStringLiteral("t.č. 6.49-1997")
                        : gp      ? QStringLiteral("t.č. 6.50-1997")
                                  : QStringLiteral("t.č. 6.87-1997");
        h.text_na(52, 3270, cislo, 2317);
    }
    // Ends F4, which stays open through the form number.
    h.koniec_pisma();
}

// The values of the GP items and the expert clause.
void hodnoty(AppContext& ctx, Harok& h) {
    const auto& g = ctx.vykaz.gp_tabulka;

    h.pismo(F5);
    h.na_stred(760, 472, 2371, g[gp_kraj], kKraj);
    h.na_stred(1323, 421, 2371, g[gp_okres], kOkres);

    // A municipality that fits is written on one line at 2371. Otherwise rozdel_a splits it at a
    // blank, and the two lines go at 2348 and 2390 around that line.
    if (h.zmesti(g[gp_obec], 427)) {
        h.na_stred(1837, 475, 2371, g[gp_obec], kObec);
    } else {
        const DveRiadky r = rozdel_a(g[gp_obec], true);
        h.na_stred(1837, 475, 2348, r.prvy, kObec);
        h.na_stred(1837, 475, 2390, r.druhy, kObec);
    }
    if (h.zmesti(g[gp_nazov_ku], 400)) {
        h.na_stred(798, 427, 2467, g[gp_nazov_ku], kUzemie);
    } else {
        const DveRiadky r = rozdel_a(g[gp_nazov_ku], false);
        h.na_stred(798, 427, 2440, r.prvy, kUzemie);
        h.na_stred(798, 427, 2481, r.druhy, kUzemie);
    }
    h.na_stred(1312, 421, 2467, g[gp_cislo_planu], kCisloPlanu);
    const bool dva_listy = !g[gp_mapovy_list2].isEmpty();
    // With a second map sheet, the two sheets share the cell at 2440 and 2481; otherwise one sheet
    // is centred at 2467.
    h.na_stred(1875, 417, dva_listy ? 2440 : 2467, g[gp_mapovy_list1], kMapoveListy);
    if (dva_listy) h.na_stred(1875, 417, 2481, g[gp_mapovy_list2], kMapoveListy);

    // Purpose lines: as many of items 7 to 10 as hold text, from item 7 on.
    static constexpr int kUcelY[4][4] = {
        {2604}, {2577, 2625}, {2552, 2596, 2640}, {2536, 2578, 2620, 2661}};
    // For example, with two items filled, row 1 of kUcelY places them at y 2577 and 2625.
    int n = 0;
    for (int i = gp_ucel1; i <= gp_ucel4; ++i)
        if (!g[i].isEmpty()) ++n;
    for (int i = 0; i < n; ++i) h.na_stred(1615, 698, kUcelY[n - 1][i], rt::Trim(g[gp_ucel1 + i]), kUcel);

    h.na_stred(62, 358, 2858, g[gp_vyhotovil_datum], medzi(50, 417));
    // The maker's cell always shows item 12 (no surname stands in for it).
    const QString& meno = g[gp_vyhotovil];
    // A name that is too wide is split by rozdel_c. Its first part goes beside "Meno:". The second
    // goes below, centred in that narrow room when it fits 295, or else across the whole cell.
    if (h.zmesti(meno, 383)) {
        h.na_stred(421, 383, 2862, meno, kVyhotovil);
    } else {
        const DveRiadky r = rozdel_c(g[gp_vyhotovil], true, rt::Len(meno));
        h.na_stred(510, 292, 2819, r.prvy, kVyhotovilVedlaMena);
        if (h.zmesti(r.druhy, 295))
            h.na_stred(510, 292, 2867, r.druhy, kVyhotovil);
        else
            h.na_stred(421, 383, 2867, r.druhy, kVyhotovil);
    }
    h.na_stred(810, 354, 2858, g[gp_aut_overil_datum], medzi(807, 1173));
    if (h.zmesti(g[gp_aut_overil], 383)) {
        h.na_stred(1177, 383, 2862, g[gp_aut_overil], kOveril);
    } else {
        // The verifier's name has no fallback blank search; without a blank near its end, it is
        // split in the middle.
        const DveRiadky r = rozdel_c(g[gp_aut_overil], false, 0);
        h.na_stred(1271, 292, 2819, r.prvy, kOverilVedlaMena);
        h.na_stred(1271, 292, 2867, r.druhy, kOveril);
    }
    h.na_stred(1760, 562, 2748, g[gp_urad_overil], kUradneOveril);
    h.koniec_pisma();

    h.pismo(F6);
    // Boundary marking that fits 725 is written in F6. Otherwise it is split by rozdel_b and
    // written in the smaller F7 at 2957 and 2992.
    if (h.zmesti(g[gp_oznacenie_hranic], 725)) {
        h.na_stred(56, 750, 2969, g[gp_oznacenie_hranic], kLavyStlpec);
        h.koniec_pisma();
    } else {
        h.koniec_pisma();
        h.pismo(F7);
        const DveRiadky r = rozdel_b(g[gp_oznacenie_hranic]);
        h.na_stred(56, 750, 2957, r.prvy, kLavyStlpec);
        h.na_stred(56, 750, 2992, r.druhy, kLavyStlpec);
        h.koniec_pisma();
    }

    h.pismo(F5);
    h.na_stred(56, 750, 3087, g[gp_cislo_zpmz], kLavyStlpec);
    h.koniec_pisma();

    // The expert clause is printed only when the item is exactly "1".
    if (g[gp_tlac_dolozky] == QLatin1String("1")) {
        h.pismo(F8);
        h.na_stred(820, 734, 2980, QStringLiteral("Číslo oprávnenia : ") + rt::Trim(g[gp_cislo_opravnenia]),
                   medzi(807, 1567));
        h.koniec_pisma();
    }
}

// The logo, read once into the page state; a file that is no picture fails
// with 481.
void logo(AppContext& ctx, StavStrany& s, Harok& h) {
    if (s.logo_gp.isNull()) {
        const QString cesta = rt::Trim(ctx.nastavenia.nast_logo);
        // A path that is empty or names no file draws no logo and raises no error. Because
        // s.logo_gp stays null, the file is looked up again on every call.
        if (cesta.isEmpty() || !QFileInfo::exists(cesta)) return;
        QImage obrazok(cesta);
        if (obrazok.isNull()) throw rt::RuntimeError(481);
        s.logo_gp = obrazok;
    }
    const double m = h.mierka();
    h.dc().StretchBlt(na_zariadenie(kLogoX, m), na_zariadenie(kLogoY, m), na_zariadenie(kLogoSirka, m),
                      na_zariadenie(kLogoVyska, m), s.logo_gp);
}

// Sine and cosine of a direction in gons; the quarter turns are exact, so an
// arrow at 400 lands on the same pixels as one at 0.
std::pair<double, double> sin_cos(double gony) {
    double d = std::fmod(gony, 400.0);
    if (d < 0) d += 400.0;
    if (d == 0) return {0.0, 1.0};
    if (d == 100) return {1.0, 0.0};
    if (d == 200) return {0.0, -1.0};
    if (d == 300) return {-1.0, 0.0};
    // A full turn is 400 gons, so radians = gons × π / 200; for example, 50 gons gives π/4.
    const double r = d * M_PI / 200.0;
    return {std::sin(r), std::cos(r)};
}

// A value outside the 16-bit range, or NaN (where both comparisons fail), raises the overflow
// error rather than being cut.
int16_t na_16(double v) {
    if (!(v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max()))
        throw rt::RuntimeError(rt::kChybaPretecenie);
    return static_cast<int16_t>(v);
}

}  // namespace

// Splits around the middle character. For example, "ABCDEFG" (length 7) gives half 3, then "ABC"
// and "EFG"; the 4th character is dropped.
DveRiadky rozdel_v_strede(const QString& hodnota) {
    const QString t = rt::Trim(hodnota);
    const int polovica = rt::Len(t) / 2;
    return {rt::Left(t, polovica), rt::Mid(t, polovica + 1)};
}

// Looks for a blank from 1-based position 0.4 × length, and never before 1; for length 20 the
// search starts at 8. The first part ends before the blank. The second follows it, at most 30
// characters. With no blank, the value is split in the middle.
DveRiadky rozdel_a(const QString& hodnota, bool orezat_prvy) {
    const int l = rt::Len(hodnota);
    const int p = rt::InStr(std::max(1, static_cast<int>(rt::CInt(0.4 * l))), hodnota, QStringLiteral(" "));
    if (p == 0) return rozdel_v_strede(hodnota);
    return {rt::Left(orezat_prvy ? rt::Trim(hodnota) : hodnota, p - 1), rt::Mid(hodnota, p + 1, 30)};
}

// Same blank search as rozdel_a, with no fallback. With no blank, p is 0, the first line is empty
// and the second holds the first 50 characters. The second line may hold up to 50 characters.
DveRiadky rozdel_b(const QString& hodnota) {
    const int l = rt::Len(hodnota);
    const int p = rt::InStr(std::max(1, static_cast<int>(rt::CInt(0.4 * l))), hodnota, QStringLiteral(" "));
    return {rt::Trim(rt::Left(hodnota, p)), rt::Trim(rt::Mid(hodnota, p + 1, 50))};
}

// Takes the last blank with at least 5 characters after it. For example, "Ing. Jan Novak" (length
// 14) has its last blank at 1-based 9, giving "Ing. Jan" and "Novak". With nahradny set, a failed
// search tries forward from 0.3 × dlzka_mena. The second part is at most 40 characters.
DveRiadky rozdel_c(const QString& hodnota, bool nahradny, int dlzka_mena) {
    const int l = rt::Len(hodnota);
    int p = l - 5 >= 1 ? static_cast<int>(hodnota.lastIndexOf(u' ', l - 6)) + 1 : 0;
    if (p == 0 && nahradny)
        p = rt::InStr(std::max(1, static_cast<int>(rt::CInt(0.3 * dlzka_mena))), hodnota, QStringLiteral(" "));
    if (p == 0) return rozdel_v_strede(hodnota);
    return {rt::Left(hodnota, p - 1), rt::Mid(hodnota, p + 1, 40)};
}

// Each point lies polomer units from (x, y) in direction smer, and is scaled and floored to device
// pixels. The tail is 100 behind; the tip is 110 ahead; the crossbar ends are 100 out at ±100
// gons; and the inner points are 15 out at ±100 gons. Unlike the points, the centre is rounded
// with CLng.
BodySeverkyGp body_severky_gp(int x, int y, double uhol, double mierka) {
    BodySeverkyGp b;
    auto bod = [&](double smer, double polomer) {
        const auto [sn, cs] = sin_cos(smer);
        return QPoint(na_16(std::floor((x + polomer * sn) * mierka)), na_16(std::floor((y + polomer * cs) * mierka)));
    };
    b.body[0] = bod(uhol, -100);
    b.body[1] = bod(uhol, 110);
    b.body[2] = bod(uhol - 100, 100);
    b.body[3] = bod(uhol + 100, 100);
    b.body[5] = bod(uhol - 100, 15);
    b.body[6] = bod(uhol + 100, 15);
    b.stred = QPoint(na_16(rt::CLng(x * mierka)), na_16(rt::CLng(y * mierka)));
    return b;
}

void severka_GP(AppContext& ctx, uint32_t farba) {
    const Severka& sev = ctx.vykaz.gp_severka;
    // The north arrow is drawn only when its print flag is exactly 1; the angle is rounded to
    // whole gons.
    if (sev.tlac != 1) return;
    Dc& dc = *ctx.tlac.tlac_hdc;
    const double m = ctx.tlac.tlac_mierka;
    HGdi pero;
    HGdi pero_povodne;
    try {
        const BodySeverkyGp b = body_severky_gp(sev.x, sev.y, rt::Round(sev.uhol), m);
        // Two sheet units wide at the current scale.
        pero = CreatePen(PS_SOLID, rt::CLng(2 * m), farba);
        pero_povodne = dc.SelectObject(pero);

        // The circle shows as its outline only, whatever fill the device holds.
        HGdi bez_vyplne = GetStockObject(NULL_BRUSH);
        HGdi stetec_povodny = dc.SelectObject(bez_vyplne);
        dc.Ellipse(rt::CLng((sev.x - 90) * m), rt::CLng((sev.y - 90) * m), rt::CLng((sev.x + 90) * m),
                   rt::CLng((sev.y + 90) * m));
        dc.SelectObject(stetec_povodny);

        HGdi stetec = CreateSolidBrush(farba);
        stetec_povodny = dc.SelectObject(stetec);
        // Fills the half of the arrowhead between the tip, the centre and the inner point on one
        // side.
        dc.Polygon({b.body[1], b.stred, b.body[5]});
        dc.SelectObject(stetec_povodny);
        DeleteObject(stetec);

        // The shaft from tail to tip, then the crossbar, then the outline of the unfilled half
        // from the tip.
        dc.MoveToEx(b.body[0].x(), b.body[0].y());
        dc.LineTo(b.body[1].x(), b.body[1].y());
        dc.MoveToEx(b.body[2].x(), b.body[2].y());
        dc.LineTo(b.body[3].x(), b.body[3].y());
        dc.MoveToEx(b.body[1].x(), b.body[1].y());
        dc.LineTo(b.body[6].x(), b.body[6].y());

        dc.SelectObject(pero_povodne);
        DeleteObject(pero);
    } catch (const rt::RuntimeError& e) {
        // The earlier pen is put back only when the new pen was made.
        if (pero) dc.SelectObject(pero_povodne);
        ctx.spravy().msgbox(QStringLiteral("Severka GP - vznikla chyba č.: ") + QString::number(e.cislo()) +
                                QStringLiteral(" . "),
                            Ikona::Kriticka, kTitulokSprava);
    }
}

void tlac_tabulkyGP(AppContext& ctx, StavStrany& s, const PodkladyTlace& p) {
    Dc& dc = *ctx.tlac.tlac_hdc;
    auto& g = ctx.vykaz.gp_tabulka;
    try {
        Harok h(ctx, s);
        // Thick rulings are 7 units wide, and at least 3 pixels.
        zacni_pero(ctx, s, PS_SOLID, hrube_pero_gp(ctx.tlac.tlac_mierka));
        h.ciary(std::begin(kHrube), std::end(kHrube));
        skonci_pero(ctx, s);
        zacni_tenke_pero(ctx, s);
        h.ciary(std::begin(kTenke), std::end(kTenke));
        // Only a setting-out sketch can have its official verification struck
        // out: the GP window offers the box for it alone, but keeps its value.
        if (p.preskrtnut_overenie == 1 && je_text(g[gp_typ_tabulky], "False"))
            h.ciary(&kPreskrtnutie, &kPreskrtnutie + 1);
        skonci_pero(ctx, s);

        dc.SetTextAlign(TA_LEFT | TA_TOP);
        dc.SetTextColor(0);
        // An older statement has no table type: it is a GP. Filling it in is
        // no change of the statement.
        if (g[gp_typ_tabulky].isEmpty()) g[gp_typ_tabulky] = QStringLiteral("True");
        bool gp = true;
        // Any value other than True or False raises kChybaTyp.
        if (je_text(g[gp_typ_tabulky], "False"))
            gp = false;
        else if (!je_text(g[gp_typ_tabulky], "True"))
            throw rt::RuntimeError(rt::kChybaTyp);

        pevne_texty(ctx, h, p, gp);
        // The blank-form preview stops after the fixed captions.
        if (ctx.program.nahlad_typ == QLatin1String("tlacivo")) return;

        dc.SetTextAlign(TA_LEFT | TA_TOP);
        dc.SetTextColor(0);
        hodnoty(ctx, h);
        logo(ctx, s, h);
        // The north arrow is drawn in black.
        severka_GP(ctx, 0);
    } catch (const rt::RuntimeError& e) {
        // The font opened by a failed step is ended and the document is aborted, so tlac_GP finds
        // it out of the document and ends no page.
        ohlas_chybu_tlace(ctx, e.cislo());
        skonci_font(ctx);
        dc.AbortDoc();
    }
}

void tlac_GP(AppContext& ctx, StavStrany& s, const PodkladyTlace& p) {
    // On any other paper, the user is asked first; any answer but Yes prints nothing.
    if (ctx.tlac.nastavenie.papier != 9 &&
        ctx.spravy().msgbox(QStringLiteral("Tlačiareň má nastavený nesprávny formát papiera. Chceš pokračovať v tlači ?"),
                            Tlacidla::YesNo, Ikona::Informacia, kTitulokSprava) != Odpoved::Yes)
        return;
    // The earlier device and scale are restored after the job, whether it succeeds or fails.
    Dc* predosly = ctx.tlac.tlac_hdc;
    const double predosla_mierka = ctx.tlac.tlac_mierka;
    QString nazov;
    try {
        const std::shared_ptr<Tlaciaren> tlaciaren = ctx.tlac.aktualna_tlaciaren();
        if (tlaciaren) nazov = tlaciaren->nazov();
        // The sheet is portrait whatever the set-up's orientation.
        NastavenieTlace nastavenie = ctx.tlac.nastavenie;
        nastavenie.orientacia = 1;
        std::unique_ptr<Dc> dc = tlaciaren ? tlaciaren->vytvor_dc(nastavenie) : nullptr;
        // With no printer, or no device made, the job fails with 484.
        if (!dc) throw rt::RuntimeError(484);
        ctx.tlac.tlac_hdc = dc.get();
        // Sheet units are 1/300 inch: at 600 dpi the scale is 2.
        ctx.tlac.tlac_mierka = dc->GetDeviceCaps(Schopnost::LOGPIXELSX) / 300.0;
        if (dc->StartDoc(QStringLiteral("Tarvix")) <= 0) throw rt::RuntimeError(chyba_dokumentu(*dc));
        if (dc->StartPage() <= 0) throw rt::RuntimeError(kChybaTlacTlaciaren);
        kresli_na_papier(ctx, [&] {
            tlac_tabulkyGP(ctx, s, p);
            return true;
        });
        // The sheet reports its own failures and may have abandoned the
        // document; what it drew is sent, and a printer that does not take
        // it is reported.
        if (dc->v_dokumente()) {
            dc->EndPage();
            if (dc->EndDoc() <= 0) throw rt::RuntimeError(chyba_dokumentu(*dc));
        }
    } catch (const rt::RuntimeError& e) {
        // An error numbered 0 is not reported.
        if (e.cislo() != 0) ohlas_chybu_tlace(ctx, e.cislo(), nazov);
    }
    // The printer's device lives only for the job.
    ctx.tlac.tlac_hdc = predosly;
    ctx.tlac.tlac_mierka = predosla_mierka;
}
