/*
 * Draws a page of the calculation protocol on ctx.tlac.tlac_hdc: first the blank form (its thick
 * and thin rules, dotted bands for the records, the headings and column numbers), then the records
 * of the page read from the layout grid. Every position is a sheet unit taken to device pixels by
 * na_zariadenie with tlac_mierka. A record is two grid rows, the upper one r - 1 and the lower one
 * r; a page holds up to 23 records, rows 6 to 50 on page 1. A RuntimeError in the drawing is shown
 * as a message instead of leaving the function.
 */
#include "printing/protocol_pages.h"

#include "document/print_support.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/runtime.h"
#include "printing/drawing.h"
#include "program/app_context.h"

namespace {

// A text at a point of the sheet, in sheet units.
struct Napis {
    const char* text;
    int x, y;
};

// Colour value used for marked text; it is also compared with a grid cell's fore colour.
constexpr uint32_t kCervena = 255;

// The outer frame from (75, 175) to (2271, 3241) and the thick rule at 550 under the column
// numbers.
constexpr Usecka kHrube[] = {
    {75, 175, 2271, 175}, {75, 550, 2271, 550}, {75, 175, 75, 3241}, {2271, 175, 2271, 3241}, {75, 3241, 2271, 3241},
};

// The ha / m² dividers leave the band of column numbers (475 to 550) open.
constexpr Usecka kTenke[] = {
    {254, 250, 2271, 250},  {630, 325, 1787, 325},  {451, 400, 630, 400},   {1227, 400, 1406, 400},
    {1608, 400, 2271, 400}, {75, 475, 2271, 475},   {254, 175, 254, 3241},  {451, 250, 451, 3241},
    {541, 400, 541, 475},   {541, 550, 541, 3241},  {630, 175, 630, 3241},  {827, 325, 827, 3241},
    {1025, 250, 1025, 3241}, {1227, 325, 1227, 3241}, {1317, 400, 1317, 475}, {1317, 550, 1317, 3241},
    {1406, 250, 1406, 3241}, {1608, 325, 1608, 3241}, {1698, 400, 1698, 475}, {1698, 550, 1698, 3241},
    {1787, 250, 1787, 3241}, {1877, 400, 1877, 475}, {1877, 550, 1877, 3241}, {1967, 250, 1967, 3241},
    {2092, 250, 2092, 3241}, {2181, 400, 2181, 475}, {2181, 550, 2181, 3241},
};

constexpr Napis kSkupiny[] = {{"Doterajší stav", 296, 187}, {"Nový stav", 1344, 187}};

// Column headings, each word at its own sheet point in the 8-point font.
constexpr Napis kStlpce[] = {
    {"Číslo", 120, 250},      {"položky", 106, 375},    {"Číslo", 309, 300},      {"parcelné", 285, 400},
    {"Výmera", 487, 300},     {"ha", 477, 420},         {"m", 565, 420},          {"Číslo", 782, 267},
    {"listu", 696, 358},      {"mapy", 692, 417},       {"parcelné", 858, 391},   {"1. výpočet", 1129, 267},
    {"Súčinitele", 1050, 387}, {"Výmera", 1262, 344},   {"ha", 1254, 420},        {"m", 1343, 420},
    {"2. výpočet", 1510, 267}, {"Súčinitele", 1429, 387}, {"Výmera", 1644, 344},  {"ha", 1635, 420},
    {"m", 1725, 420},         {"Priemer", 1816, 300},   {"ha", 1815, 420},        {"m", 1904, 420},
    {"Oprava", 1976, 300},    {"±m", 2000, 420},        {"Konečná", 2120, 275},   {"výmera", 2133, 329},
    {"ha", 2117, 420},        {"m", 2208, 420},
};

// Centres of the numbers 1 to 12, written at y 492 in the band between the rules at 475 and 550.
constexpr int kCislaStlpcov[] = {156, 344, 531, 720, 917, 1117, 1308, 1498, 1690, 1859, 2011, 2162};
// The raised "2" after each "m".
constexpr int kMocniny[] = {592, 1370, 1752, 1931, 2047, 2235};

// A text at a sheet point in 32-bit device positions.
void napis(AppContext& ctx, double x, double y, const QString& t) {
    // The text goes through ctx.tlac.tlac_text, where it stays after the call.
    const double m = ctx.tlac.tlac_mierka;
    ctx.tlac.tlac_text = t;
    ctx.tlac.tlac_hdc->TextOut(na_zariadenie(x, m), na_zariadenie(y, m), ctx.tlac.tlac_text);
}

// A value of a record at a sheet point in 32-bit device positions, kept
// clear of the rules of its column (from sheet x `lava` to `prava`).
void napis(AppContext& ctx, double x, double y, const QString& t, double lava, double prava) {
    const int xd = na_zariadenie(x, ctx.tlac.tlac_mierka);
    text_v_medziach(ctx, nullptr, y, t, medzi(lava, prava), [xd](int) { return xd; });
}

// A value at the right end of its field of `sirka` characters from sheet x,
// its right end as far from the right rule as the field's start from the
// left one.
void napis_vpravo(AppContext& ctx, double x, double y, const QString& t, int sirka, double lava, double prava) {
    const int xd = na_zariadenie(x, ctx.tlac.tlac_mierka);
    text_v_medziach(ctx, nullptr, y, vpravo(t, sirka), vpravo_v_stlpci(x, lava, prava), [xd](int) { return xd; });
}

// A map-sheet text centred in a field of 12 characters.
QString na_stred12(const QString& t) { return na_stred(t, 12); }

// The print font of the records, released however the page ends.
class PismoStrany {
public:
    // FontO sets up the records' font before zacni_font selects it; the destructor runs on
    // unwinding too, so an exception caught in tlac_ZQPD still releases the font.
    explicit PismoStrany(AppContext& ctx) : ctx_(ctx) {
        FontO(ctx_);
        zacni_font(ctx_);
    }
    ~PismoStrany() { skonci_font(ctx_); }

private:
    AppContext& ctx_;
};

// One record of the page, drawn in band i from two rows of the grid.
struct Zaznam {
    AppContext& ctx;
    StavStrany& s;
    const Grid& g;
    int r;  // the lower row; the upper one is r - 1
    int i;  // 1 to 23 on the page

    QString dole(int c) const { return g.TextMatrix(r, c); }
    QString hore(int c) const { return g.TextMatrix(r - 1, c); }
    // y(k) is offset k inside band i: with band height H, record 3 puts y(473) at 3H + 473.
    double y(int k) const { return kVyskaZaznamuProtokolu * i + k; }
    uint32_t farba() const { return static_cast<uint32_t>(ctx.nastavenia.nast_vp_farba); }

    void nadpis(double x, int k, const QString& t) const { napis(ctx, x, y(k), t); }

    // A solid line at y(450) across x1 to x2, in the record colour and a width of 3 at the
    // device's scale.
    void oddelovac(double x1, double x2) const {
        zacni_pero(ctx, s, PS_SOLID, sirka_pera(3, ctx.tlac.tlac_mierka, 1), farba());
        ciara(ctx, s, x1, y(450), x2, y(450));
        skonci_pero(ctx, s);
    }

    // Headings end the record: true when one was drawn.
    bool nadpisy() const {
        Dc& dc = *ctx.tlac.tlac_hdc;
        const QString t = dole(1);
        struct Nadpis {
            const char* zaciatok;
            int x;
        };
        static constexpr Nadpis kNadpisy[] = {
            {"Vypočítal", 271}, {"Geometric", 271}, {"Stav podľa", 990}, {"Stav právny je", 890}, {"Výpočet", 965},
        };
        // An opaque background fills behind the heading text over the column rules it crosses;
        // transparent mode is restored before returning.
        dc.SetBkMode(OPAQUE);
        bool nakreslene = false;
        for (const Nadpis& n : kNadpisy) {
            if (t.startsWith(QString::fromUtf8(n.zaciatok))) {
                nadpis(n.x, 473, t);
                nakreslene = true;
                break;
            }
        }
        if (!nakreslene && t.startsWith(QLatin1String("ZPMZ"))) {
            nadpis(271, 500, t);
            nadpis(271, 450, hore(1));
            nakreslene = true;
        }
        if (!nakreslene) {
            const QString list = QStringLiteral("List mapy");
            if (hore(1).startsWith(list)) nadpis(271, 450, hore(1));
            if (t.startsWith(list)) {
                nadpis(271, 500, t);
                nakreslene = true;
            }
        }
        dc.SetBkMode(TRANSPARENT);
        return nakreslene;
    }

    void udaje() const {
        Dc& dc = *ctx.tlac.tlac_hdc;
        napis_vpravo(ctx, 281, y(473), dole(1), 9, 254, 451);
        napis_vpravo(ctx, 469, y(473), dole(2), 4, 451, 541);
        napis_vpravo(ctx, 558, y(473), dole(3), 4, 541, 630);

        // An upper map-sheet text of 1 to 12 characters splits the cell over two lines at 450 and
        // 500; otherwise the lower text alone sits at 473. The parcel below does the same for 1 to
        // 9 characters.
        const QString list = hore(4);
        if (list.size() >= 1 && list.size() <= 12) {
            napis(ctx, 645, y(450), na_stred12(list), 630, 827);
            napis(ctx, 645, y(500), na_stred12(dole(4)), 630, 827);
        } else {
            napis(ctx, 645, y(473), na_stred12(dole(4)), 630, 827);
        }

        const QString parcela = hore(5);
        if (parcela.size() >= 1 && parcela.size() <= 9) {
            napis_vpravo(ctx, 854, y(450), parcela, 9, 827, 1025);
            napis_vpravo(ctx, 854, y(495), dole(5), 9, 827, 1025);
        } else {
            napis_vpravo(ctx, 854, y(473), dole(5), 9, 827, 1025);
        }

        // Coefficients under 4 characters are right-aligned; the three words have fixed x; any
        // other longer text is not drawn.
        const QString sucinitele = dole(6);
        if (sucinitele.size() < 4) napis_vpravo(ctx, 1104, y(473), sucinitele, 3, 1025, 1227);
        else if (sucinitele == QStringLiteral("Odpočítaním") || sucinitele == QLatin1String("z vyrovnania"))
            napis(ctx, 1038, y(473), sucinitele, 1025, 1227);
        else if (sucinitele == QStringLiteral("zaniká")) napis(ctx, 1071, y(473), sucinitele, 1025, 1227);

        napis_vpravo(ctx, 1240, y(473), dole(7), 4, 1227, 1317);
        napis_vpravo(ctx, 1331, y(473), dole(8), 4, 1317, 1406);
        napis_vpravo(ctx, 1479, y(473), dole(9), 3, 1406, 1608);
        napis_vpravo(ctx, 1625, y(473), dole(10), 4, 1608, 1698);
        napis_vpravo(ctx, 1706, y(473), dole(11), 5, 1698, 1787);

        // The trimmed length of the upper row's column 13 decides the layout of columns 12 and 13
        // alike: 1 to 4 characters put the upper value, in colour 255, above the lower one.
        const int priemer = rt::Len(rt::Trim(hore(13)));
        struct Priemer {
            int c;
            int x, lava, prava;
        };
        for (const Priemer& p : {Priemer{12, 1802, 1787, 1877}, Priemer{13, 1892, 1877, 1967}}) {
            if (priemer >= 1 && priemer <= 4) {
                dc.SetTextColor(kCervena);
                napis_vpravo(ctx, p.x, y(448), hore(p.c), 4, p.lava, p.prava);
                dc.SetTextColor(farba());
                napis_vpravo(ctx, p.x, y(490), dole(p.c), 4, p.lava, p.prava);
            } else {
                napis_vpravo(ctx, p.x, y(473), dole(p.c), 4, p.lava, p.prava);
            }
        }

        napis_vpravo(ctx, 1975, y(473), dole(14), 6, 1967, 2092);
        // The colour set here stays until columns 16 and 15 are both written, then the record
        // colour returns.
        if (g.CellForeColor(r, 16) == kCervena) dc.SetTextColor(kCervena);
        napis_vpravo(ctx, 2194, y(473), dole(16), 4, 2181, 2271);
        napis_vpravo(ctx, 2106, y(473), dole(15), 4, 2092, 2181);
        dc.SetTextColor(farba());
    }

    void kresli() const {
        const QString pomlcky = QStringLiteral("--------");
        // A dashed upper cell in column 0 draws a separator across the table; in column 16, one
        // over the last columns only.
        if (hore(0).startsWith(pomlcky)) oddelovac(96, 2250);
        if (hore(16).startsWith(pomlcky)) oddelovac(1800, 2260);
        napis_vpravo(ctx, 100, y(473), dole(0), 9, 75, 254);
        // A heading takes the place of the record's values.
        if (!nadpisy()) udaje();
    }
};

}  // namespace

void tlac_ZQPD_tlacivo(AppContext& ctx, StavStrany& s) {
    Dc& dc = *ctx.tlac.tlac_hdc;
    const double m = ctx.tlac.tlac_mierka;

    zacni_hrube_pero(ctx, s);
    ciary(ctx, s, kHrube);
    skonci_pero(ctx, s);
    zacni_tenke_pero(ctx, s);
    ciary(ctx, s, kTenke);
    skonci_pero(ctx, s);

    // The dotted lines that close the record bands, stepped in device rows.
    zacni_bodkovane_pero(ctx, s);
    // The band height is converted once, so every dotted line steps by the same whole number of
    // device rows, from 667 to no further than 3124.
    const int krok = na_zariadenie(kVyskaZaznamuProtokolu, m);
    const int posledny = na_zariadenie(3124, m);
    for (int riadok = na_zariadenie(667, m); riadok <= posledny; riadok += krok) {
        s.bod_povodny = dc.MoveToEx(na_zariadenie(75, m), riadok);
        dc.LineTo(na_zariadenie(2271, m), riadok);
    }
    skonci_pero(ctx, s);

    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.SetBkMode(TRANSPARENT);
    // The form's texts are written in colour 0; the records switch to the colour of the settings.
    dc.SetTextColor(0);

    vytvor_font_arial(ctx, 14, 700);
    zacni_font(ctx);
    napis(ctx, 737, 100, QStringLiteral("Výpočet výmer parciel ( dielov )"));
    skonci_font(ctx);

    vytvor_font_arial(ctx, 10, 700);
    zacni_font(ctx);
    for (const Napis& n : kSkupiny) napis(ctx, n.x, n.y, QString::fromUtf8(n.text));
    skonci_font(ctx);

    vytvor_font_arial(ctx, 8, 400);
    zacni_font(ctx);
    for (const Napis& n : kStlpce) napis(ctx, n.x, n.y, QString::fromUtf8(n.text));
    for (int c = 0; c < 12; ++c) napis(ctx, kCislaStlpcov[c], 492, QString::number(c + 1));
    skonci_font(ctx);

    vytvor_font_arial(ctx, 6, 400);
    zacni_font(ctx);
    for (int x : kMocniny) napis(ctx, x, 408, QStringLiteral("2"));
    skonci_font(ctx);

    vytvor_font_arial(ctx, 7, 400);
    zacni_font(ctx);
    // The form number is printed only when the setting is 1; its position is kept in the page
    // state.
    if (ctx.nastavenia.nast_tlac_cisla_tlaciva == 1) {
        // The form number's position is held in 16 bits.
        s.text_x = rt::CInt(75 * m);
        s.text_y = rt::CInt(3260 * m);
        ctx.tlac.tlac_text = QStringLiteral("ÚGKK SR č. 6.55/1999");
        dc.TextOut(s.text_x, s.text_y, ctx.tlac.tlac_text);
    }
    skonci_font(ctx);
}

void tlac_ZQPD(AppContext& ctx, StavStrany& s, const Grid& protokol) {
    try {
        tlac_ZQPD_tlacivo(ctx, s);
        Dc& dc = *ctx.tlac.tlac_hdc;
        const uint32_t farba = static_cast<uint32_t>(ctx.nastavenia.nast_vp_farba);
        dc.SetTextAlign(TA_LEFT | TA_TOP);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(farba);

        const int p = s.aktualna_strana;
        FontO(ctx);
        zacni_font(ctx);
        napis(ctx, 2135, 114, QString::number(p));
        skonci_font(ctx);

        PismoStrany pismo(ctx);
        // Page p covers rows 46(p - 1) + 6 to 46p + 4, cut at the grid's last row: page 2 is rows
        // 52 to 96, and a grid of 30 rows gives page 1 the records ending on rows 6 to 28, twelve
        // in all.
        const int prvy = 46 * (p - 1) + 6;
        const int posledny = std::min(46 * p + 4, protokol.Rows() - 1);
        int i = 1;
        for (int r = prvy; r <= posledny; r += 2, ++i) Zaznam{ctx, s, protokol, r, i}.kresli();
    } catch (const rt::RuntimeError& e) {
        // The error is reported and the function returns normally, so the caller goes on with the
        // page as drawn so far.
        ctx.spravy().msgbox(QStringLiteral("Tlač - Výpočet parciel a dielov - vznikla chyba č. : ") +
                                QString::number(e.cislo()) + QStringLiteral(" !!!"),
                            Ikona::Kriticka, kTitulokSprava);
    }
}
