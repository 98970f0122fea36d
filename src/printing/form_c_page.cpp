/*
 * Prints the pages of a statement on form C. StranaC plugs into StranaVykazu's page loop by
 * overriding its hooks: header, page number, rulings, each row, and what follows the rows. Rows
 * are classified by druh_riadku and drawn at a y derived from their line index. Grid values are
 * padded by do_pola to their width in characters and kept inside the rules of their column. A
 * heading row sets the easement flag that leaves the part columns empty for the records after it.
 * After the rows come the vertical parcel list on statement type 7 and, when it fits, the GP
 * table.
 */
#include "printing/form_c_page.h"

#include "document/print_support.h"
#include "platform/grid.h"
#include "platform/runtime.h"
#include "printing/form_c.h"
#include "printing/gp_sheet.h"
#include "printing/statement_page.h"
#include "program/app_context.h"


namespace {

// A value of a grid column: its x, its width in characters and how it is
// widened to its field.
struct StlpecC {
    int x;
    int sirka;
    Zarovnanie zarovnanie = Zarovnanie::Vpravo;
};
// Entry c lies between rules kStlpceC[c] and kStlpceC[c + 1]: 16 columns between 17 rules.
constexpr StlpecC kStlpce[16] = {
    {57, 6},    {156, 9},   {295, 9},   {432, 4},   {504, 4},   {572, 15, Zarovnanie::Druh},
    {800, 4},   {866, 9},   {1005, 8},  {1130, 9},  {1268, 8},  {1399, 10},
    {1554, 4},  {1620, 4},  {1688, 16, Zarovnanie::Druh},  {1930, 26, Zarovnanie::NaStred},
};

// Where a heading stands when the headings are centred over "Zmeny", by
// Nadpis (an unknown heading stays at the left).
constexpr int kNadpisNaStred[] = {870, 590, 750, 750, 985, 985, 75};
constexpr int kNadpisVlavo = 75;
constexpr int kZaciatokTextu = 67;

class StranaC : public StranaVykazu {
public:
    using StranaVykazu::StranaVykazu;

protected:
    // The row's sheet y is kPrvyRiadokC plus kKrokRiadkovC per table line.
    double y() const { return kPrvyRiadokC + kKrokRiadkovC * s.tlac_riadok; }
    Dc& dc() { return *ctx.tlac.tlac_hdc; }
    void napis(double x, double y, const QString& t) { text(ctx, s, x, y, t); }

    void hlavicka() override { hlavicka_tabulky_C(ctx, s, p); }

    void cislo() override {
        const QString c = cislo_strany(ctx, s.tlac_strana, s.pocet_stran);
        // An empty page number prints nothing and makes no font.
        if (c.isEmpty()) return;
        vytvor_font_arial(ctx, 9, 400);
        zacni_font(ctx);
        napis(2200, 48, c);
        skonci_font(ctx);
    }

    void ciary(int riadkov) override {
        // On the last page the rulings stop under its last row; every earlier page is ruled down
        // to 3250. def_zvisle_ciary_C may still override this value.
        if (s.aktualna_strana == s.pocet_stran)
            s.tlac_ciary_dole = rt::CInt(static_cast<double>(
                koniec_ciar_poslednej(ctx, z, riadkov, ctx.vykaz.pozn_riadky_c, {542, kKrokRiadkovC, 50})));
        else
            s.tlac_ciary_dole = 3250;
        def_zvisle_ciary_C(ctx, s, p);
    }

    void stlpce(int i, int od, int po) {
        for (int c = od; c <= po; ++c) {
            // The part columns stay empty under an easement heading.
            if (bremeno && (c == 7 || c == 8)) continue;
            const StlpecC& k = kStlpce[c];
            const QString t = g.TextMatrix(i, c);
            // Kept clear of the rules of its column (the preview's whole-pixel
            // character widths are wider than the field's).
            const double lava = kStlpceC[static_cast<size_t>(c)];
            const double prava = kStlpceC[static_cast<size_t>(c) + 1];
            // Right-aligned values use vpravo_v_stlpci. Example: column 0 at x 57 between rules 50
            // and 150 has a gap of 7, so its room is 56 to 144 and its right end is kept at most
            // at 143.
            text(ctx, s, k.x, y(), do_pola(t, k.sirka, k.zarovnanie),
                 k.zarovnanie == Zarovnanie::Vpravo ? vpravo_v_stlpci(k.x, lava, prava) : medzi(lava, prava));
        }
    }

    void nepriehladne(const QString& t, double x) {
        // The opaque background blanks whatever lies under the text, such as rulings; transparency
        // is restored right after.
        dc().SetBkMode(OPAQUE);
        napis(x, y(), t);
        dc().SetBkMode(TRANSPARENT);
    }

    void nadpis(const QString& t) {
        const NadpisBloku n = nadpis_bloku(t);
        bremeno = n.vecne_bremeno;
        dc().SetBkMode(OPAQUE);
        vymen_za_arial(9, 700);
        // Headings stand at 75 when left headings are set; otherwise each kind of heading has its
        // own x.
        napis(ctx.nastavenia.nast_tlac_napisy ? kNadpisVlavo : kNadpisNaStred[static_cast<int>(n.druh)], y(), n.text);
        if (bremeno) {
            vymen_za_arial(7, 700);
            // The easement sub-heading is drawn 45 units below the heading, in a smaller bold
            // font.
            napis(826, y() + 45, QStringLiteral("Vyčíslenie rozsahu vecného bremena"));
        }
        dc().SetBkMode(TRANSPARENT);
        dc().SetTextColor(0);
    }

    void legenda(const QString& t) {
        dc().SetBkMode(OPAQUE);
        if (t.startsWith(QLatin1String("Legenda:"))) {
            napis(kZaciatokTextu, y(), t);
        } else if (t.startsWith(QStringLiteral("Kód s"))) {
            napis(kZaciatokTextu, y(), QStringLiteral("Kód spôsobu využívania"));
            // Everything after the label's first 23 characters is trimmed and printed at x 417.
            napis(417, y(), rt::Trim(rt::Mid(t, 23, 500)));
        } else if (t.startsWith(QStringLiteral("Kód d"))) {
            napis(kZaciatokTextu, y(), QStringLiteral("Kód druhu stavby"));
            napis(417, y(), rt::Trim(rt::Mid(t, 17, 500)));
        } else {
            napis(417, y(), t);
        }
        dc().SetBkMode(TRANSPARENT);
    }

    void poznamka(const QString& t) {
        // A continuation line of an indented note.
        if (t.startsWith(QString(10, u' '))) nepriehladne(rt::Mid(t, 11, 200), 212);
        else nepriehladne(t, kZaciatokTextu);
    }

    void riadok(int i, const QString& t) override {
        switch (druh_riadku(t, i, z)) {
        case DruhRiadku::Nadpis: nadpis(t); break;
        case DruhRiadku::Spolu:
            napis(kZaciatokTextu, y(), t);
            stlpce(i, 1, 15);
            break;
        case DruhRiadku::Legenda: legenda(t); break;
        case DruhRiadku::Poznamka: poznamka(t); break;
        case DruhRiadku::Lv:
            nepriehladne(t, kZaciatokTextu);
            stlpce(i, 3, 15);
            break;
        case DruhRiadku::LenDom:
            napis(kZaciatokTextu, y(), t);
            stlpce(i, 3, 15);
            break;
        case DruhRiadku::Povod: nepriehladne(t, kZaciatokTextu); break;
        case DruhRiadku::Oddelovac:
            zacni_bodkovane_pero(ctx, s);
            ciara(ctx, s, kZaciatokTextu, y() + 26, 2304, y() + 26);
            skonci_pero(ctx, s);
            break;
        case DruhRiadku::Zaznam:
            // An ownership-sheet number longer than its column is left out.
            if (t.size() <= 6) stlpce(i, 0, 0);
            stlpce(i, 1, 15);
            break;
        }
    }

    void po_riadkoch() override {
        if (ctx.vykaz.vykaz_typ == 7) zvisly_text_tlac_C(ctx, s, z);
        if (strana_s_tabulkou_gp(s, p)) tlac_tabulkyGP(ctx, s, p);
    }

    QString text_chyby() const override { return QStringLiteral("KN stav (LV C ) - Chyba č. :"); }
};

}  // namespace

bool strana_s_tabulkou_gp(const StavStrany& s, const PodkladyTlace& p) {
    // The GP table shares the sheet only for a one-page statement whose rulings end above
    // kTabulkaGpPodC, and only when tabulka_gp_s_vykazom is 1.
    return p.zostava.strana_pocet == 1 && s.tlac_ciary_dole < kTabulkaGpPodC && p.tabulka_gp_s_vykazom == 1;
}

bool tlac_C_LV_tlacivo(AppContext& ctx, StavStrany& s, const PodkladyTlace& p) {
    StranaC strana(ctx, s, p);
    return strana.kresli();
}

void zvisly_text_tlac_C(AppContext& ctx, StavStrany& s, const ZostavaNaTlac& z) {
    zvisly_zoznam(ctx, s, z, {false, 50, 700, 500, 955, 985, 925});
}
