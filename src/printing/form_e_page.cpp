/*
 * Draws one page of the compiled statement on form E by filling in StranaVykazu's hooks for the
 * header, page number, rulings, each grid row and the end of the rows. druh_riadku sorts each row.
 * The row is then drawn at y(), which follows s.tlac_riadok. Grid cells are padded to their field
 * width by do_pola and kept between their column's rules from kStlpceE. bremeno, set by every
 * heading, carries on to the rows that follow until the next heading and keeps columns 9 and 10
 * empty.
 */
#include "printing/form_e_page.h"

#include "document/print_support.h"
#include "platform/grid.h"
#include "platform/runtime.h"
#include "printing/form_e.h"
#include "printing/statement_page.h"
#include "program/app_context.h"

namespace {

// A value of a grid column: its x and how it is widened to its field.
struct StlpecE {
    // Sheet x where the cell's text starts.
    int x;
    // Width of the field in characters, passed to do_pola.
    int sirka;
    Zarovnanie zarovnanie = Zarovnanie::Vpravo;
};
// Entry c belongs to grid column c, whose rules are kStlpceE[c] and kStlpceE[c + 1]. The 18
// columns lie between the 19 rules.
constexpr StlpecE kStlpce[18] = {
    {10, 6},   {130, 6},   {250, 9},    {420, 12},   {645, 9},   {815, 4},   {900, 4},
    {985, 15, Zarovnanie::Druh},      {1256, 4},   {1340, 9},  {1510, 8},  {1665, 12},
    {1890, 8}, {2040, 13}, {2278, 4},   {2358, 4},   {2438, 16, Zarovnanie::Druh},
    {2723, 26, Zarovnanie::NaStred},
};

// Where a heading stands when the headings are centred over "Zmeny", by
// Nadpis (an unknown heading stays at the left).
constexpr int kNadpisNaStred[] = {1360, 950, 1195, 1195, 1500, 1500, 10};
constexpr int kNadpisVlavo = 10;
constexpr int kZaciatokTextu = 10;
// LV lines start 3 units left of the other texts.
constexpr int kZaciatokLv = 7;

class StranaE : public StranaVykazu {
public:
    using StranaVykazu::StranaVykazu;

protected:
    // Top of the current line: for example, tlac_riadok 3 gives 450 + 49 × 3 = 597.
    double y() const { return kPrvyRiadokE + kKrokRiadkovE * s.tlac_riadok; }
    Dc& dc() { return *ctx.tlac.tlac_hdc; }
    void napis(double x, double y, const QString& t) { text_e(ctx, s, x, y, t); }

    void hlavicka() override { hlavicka_tabulky_E(ctx, s); }

    // Nothing is drawn when cislo_strany gives an empty text.
    void cislo() override {
        const QString c = cislo_strany(ctx, s.tlac_strana, s.pocet_stran);
        if (c.isEmpty()) return;
        vytvor_font_arial(ctx, 9, 500);
        zacni_font(ctx);
        napis(3050, 54, c);
        skonci_font(ctx);
    }

    // A page that is not the last is ruled to 2304, or to 2353 when it has more than 36 rows. The
    // last page ends at 2304 when the setting asks for it. Otherwise its end comes from
    // koniec_ciar_poslednej, using the rows and the note rows.
    void ciary(int riadkov) override {
        if (s.aktualna_strana != s.pocet_stran)
            s.tlac_ciary_dole = riadkov <= 36 ? 2304 : 2353;
        else if (ctx.nastavenia.nast_tlac_ukoncenie == 1)
            s.tlac_ciary_dole = 2304;
        else
            s.tlac_ciary_dole = rt::CInt(static_cast<double>(
                koniec_ciar_poslednej(ctx, z, riadkov, ctx.vykaz.pozn_riadky_e, {540, kKrokRiadkovE, 55})));
        // With nast_tlac_ukoncenie 1, this call then resets the end to the form's 2310.
        def_zvisle_ciary_E(ctx, s);
    }

    // Draws grid columns od to po of grid row i on the current line. Right-aligned fields go
    // through vpravo_v_stlpci; the others are centred between the rules.
    void stlpce(int i, int od, int po) {
        for (int c = od; c <= po; ++c) {
            // The part columns stay empty under an easement heading.
            if (bremeno && (c == 9 || c == 10)) continue;
            // Kept clear of the rules of its column (the preview's whole-pixel
            // character widths are wider than the field's).
            const StlpecE& k = kStlpce[c];
            const double lava = kStlpceE[static_cast<size_t>(c)];
            const double prava = kStlpceE[static_cast<size_t>(c) + 1];
            text_e(ctx, s, k.x, y(), do_pola(g.TextMatrix(i, c), k.sirka, k.zarovnanie),
                   k.zarovnanie == Zarovnanie::Vpravo ? vpravo_v_stlpci(k.x, lava, prava) : medzi(lava, prava));
        }
    }

    // The opaque background blanks the rulings behind the text. Transparent mode is restored for
    // the texts that follow.
    void nepriehladne(const QString& t, double x) {
        dc().SetBkMode(OPAQUE);
        napis(x, y(), t);
        dc().SetBkMode(TRANSPARENT);
    }

    // A heading starts at x 10 when nast_tlac_napisy is set, or else at the place kNadpisNaStred
    // gives for its kind. An easement heading with nast_vecne_bremeno 1 also gets a small caption
    // on the next line at x 1350.
    void nadpis(const QString& t) {
        const NadpisBloku n = nadpis_bloku(t);
        bremeno = n.vecne_bremeno;
        dc().SetBkMode(OPAQUE);
        vymen_za_arial(10, 700);
        napis(ctx.nastavenia.nast_tlac_napisy ? kNadpisVlavo : kNadpisNaStred[static_cast<int>(n.druh)], y(), n.text);
        if (bremeno && ctx.nastavenia.nast_vecne_bremeno == 1) {
            vymen_za_arial(7, 700);
            napis(1350, y() + kKrokRiadkovE, QStringLiteral("Vyčíslenie rozsahu vecného bremena"));
        }
        dc().SetBkMode(TRANSPARENT);
        dc().SetTextColor(0);
    }

    // A line starting "Legenda:" is written as it stands. The code lines get their full caption at
    // x 10, with their value at x 410 taken from the 23rd ("Kód s") or 17th ("Kód d") character.
    // Any other line continues at x 410.
    void legenda(const QString& t) {
        dc().SetBkMode(OPAQUE);
        if (t.startsWith(QLatin1String("Legenda:"))) {
            napis(kZaciatokTextu, y(), t);
        } else if (t.startsWith(QStringLiteral("Kód s"))) {
            napis(kZaciatokTextu, y(), QStringLiteral("Kód spôsobu využívania"));
            napis(410, y(), rt::Trim(rt::Mid(t, 23, 500)));
        } else if (t.startsWith(QStringLiteral("Kód d"))) {
            napis(kZaciatokTextu, y(), QStringLiteral("Kód druhu stavby"));
            napis(410, y(), rt::Trim(rt::Mid(t, 17, 500)));
        } else {
            napis(410, y(), rt::RTrim(t));
        }
        dc().SetBkMode(TRANSPARENT);
    }

    void poznamka(const QString& t) {
        // A continuation line of an indented note.
        if (t.startsWith(QString(10, u' '))) nepriehladne(rt::Mid(t, 11, 200), 180);
        else nepriehladne(t, kZaciatokTextu);
    }

    // Each kind of row is drawn from its own start and with its own range of grid columns.
    void riadok(int i, const QString& t) override {
        switch (druh_riadku(t, i, z)) {
        case DruhRiadku::Nadpis: nadpis(t); break;
        // Sum rows write their text from x 10 in place of columns 0 and 1, then fill columns 2 to
        // 17.
        case DruhRiadku::Spolu:
            napis(kZaciatokTextu, y(), t);
            stlpce(i, 2, 17);
            break;
        case DruhRiadku::Legenda: legenda(t); break;
        case DruhRiadku::Poznamka: poznamka(t); break;
        // LV lines take columns 0 to 4 with their text and fill columns 5 to 17.
        case DruhRiadku::Lv:
            nepriehladne(t, kZaciatokLv);
            stlpce(i, 5, 17);
            break;
        case DruhRiadku::LenDom:
            napis(kZaciatokLv, y(), t);
            stlpce(i, 5, 17);
            break;
        case DruhRiadku::Povod: nepriehladne(t, kZaciatokTextu); break;
        case DruhRiadku::Oddelovac:
            // A dotted separator across the table, halfway down the 49-unit line.
            zacni_bodkovane_pero(ctx, s);
            ciara_e(ctx, s, 6, y() + 25, 3170, y() + 25);
            skonci_pero(ctx, s);
            break;
        case DruhRiadku::Zaznam:
            // The entry and ownership-sheet numbers are left out when the
            // first is longer than its column.
            if (t.size() <= 6) {
                stlpce(i, 1, 1);
                stlpce(i, 0, 0);
            }
            stlpce(i, 2, 17);
            break;
        }
    }

    // Only a type-7 statement carries the vertical parcel list.
    void po_riadkoch() override {
        if (ctx.vykaz.vykaz_typ == 7) zvisly_text_tlac_E(ctx, s, z);
    }

    QString text_chyby() const override { return QStringLiteral("Stav KN (LV E) - Chyba č. :"); }
};

}  // namespace

// The page object lives only for this call; the result is that of kresli.
bool tlac_E_LV_tlacivo(AppContext& ctx, StavStrany& s, const PodkladyTlace& p) {
    StranaE strana(ctx, s, p);
    return strana.kresli();
}

void zvisly_text_tlac_E(AppContext& ctx, StavStrany& s, const ZostavaNaTlac& z) {
    // Start y 660 on page 1 and 560 on later pages, one column at x 1430, or two split columns at
    // x 1460 and 1400, with the form's left edge s.posun_x.
    zvisly_zoznam(ctx, s, z, {true, 35, 660, 560, 1430, 1460, 1400, s.posun_x});
}
