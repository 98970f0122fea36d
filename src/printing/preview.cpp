/*
 * Builds the print preview on a picture device for each kind in nahlad_typ. aktivuj_nahlad points
 * ctx.tlac.tlac_hdc and tlac_mierka at the picture, sets the page count, scroll values and enabled
 * buttons, and draws page 1 through kresli_stranu. listuj and prekresli_stranu set the picture as
 * the device again before each redraw, because every drawing function draws on whatever tlac_hdc
 * names. StavStrany carries the current page, the page count and the row range between these
 * calls.
 */
#include "printing/preview.h"

#include "printing/form_c.h"
#include "printing/form_c_page.h"
#include "printing/form_e.h"
#include "printing/form_e_page.h"
#include "printing/gp_sheet.h"
#include "printing/notebook.h"
#include "printing/print_jobs.h"
#include "printing/protocol_pages.h"
#include "printing/zpmz_sheet.h"
#include "program/app_context.h"

#include <algorithm>

namespace {

bool je(const QString& typ, const char* kod) { return typ == QLatin1String(kod); }

void povol(OvladaceNahladu& o, std::initializer_list<int> tlacidla, bool povol) {
    for (int c : tlacidla) o.povolene[c] = povol;
}

QString strana_z(int strana, int pocet) { return QString::number(strana) + u'/' + QString::number(pocet); }

// Every page is drawn on the picture at the preview's scale.
void priprav_obrazok(AppContext& ctx, Dc& obrazok, int pozadie) {
    ctx.tlac.tlac_mierka = kMierkaNahladu;
    ctx.tlac.tlac_hdc = &obrazok;
    // TRANSPARENT for every kind except the statement pages ZQ1 and ZQ2, which pass OPAQUE.
    obrazok.SetBkMode(pozadie);
}

// The GP table drawn as the blank of a GP ("True") or of a setting-out
// sketch ("False"); item 18 is put back as it was, the statement unchanged.
void prazdna_tabulka_gp(AppContext& ctx, Nahlad& n, const char* typ) {
    QString& polozka = ctx.vykaz.gp_tabulka[gp_typ_tabulky];
    const QString predosla = polozka;
    polozka = QLatin1String(typ);
    tlac_tabulkyGP(ctx, n.stav, n.podklady);
    // Restored right after drawing, so the statement keeps its own value of item 18.
    polozka = predosla;
}

// Blank form C, alone or above the GP table.
void prazdne_tlacivo_c(AppContext& ctx, Nahlad& n) {
    hlavicka_tabulky_C(ctx, n.stav, n.podklady);
    def_zvisle_ciary_C(ctx, n.stav, n.podklady);
}

// A blank form on the device (form E from the posun_x its caller set);
// false for a number that names no form.
bool kresli_tlacivo(AppContext& ctx, Nahlad& n) {
    // 1 and 2 are the GP blanks, 3 the ZQPD form, 4 the ZPMZ sheet, 5 form E, 6 form C, 7 the
    // notebook and 8 form C with the GP table.
    switch (ctx.program.tlacivo_typ) {
    case 1:
    case 2: prazdna_tabulka_gp(ctx, n, ctx.program.tlacivo_typ == 1 ? "True" : "False"); return true;
    case 3: tlac_ZQPD_tlacivo(ctx, n.stav); return true;
    case 4:
        n.stav.aktualna_strana = 1;
        tlac_ZPMZ(ctx, n.stav);
        return true;
    case 5:
        hlavicka_tabulky_E(ctx, n.stav);
        def_zvisle_ciary_E(ctx, n.stav);
        return true;
    case 6: prazdne_tlacivo_c(ctx, n); return true;
    case 7: tlac_zapisnik_tlacivo(ctx, n.stav); return true;
    case 8:
        // Form C above the GP table.
        prazdne_tlacivo_c(ctx, n);
        prazdna_tabulka_gp(ctx, n, "True");
        return true;
    default: return false;
    }
}

// The page shown on the picture, placed as a job places it.
bool kresli_na_obrazok(AppContext& ctx, Nahlad& n, Dc& obrazok) {
    umiestni_v_nahlade(ctx, n, obrazok);
    return kresli_stranu(ctx, n);
}

void aktivuj_tlacivo(AppContext& ctx, Nahlad& n, Dc& obrazok) {
    OvladaceNahladu& o = n.ovladace;
    const int16_t t = ctx.program.tlacivo_typ;
    // Form E on its landscape picture, from the picture's left edge.
    if (t == 5) n.stav.posun_x = kPosunXNahladu;
    umiestni_v_nahlade(ctx, n, obrazok);
    // An unknown number is reported and leaves the scroll values as they were.
    if (!kresli_tlacivo(ctx, n)) {
        ctx.spravy().msgbox(QStringLiteral("Neznámy typ tlačiva."), Ikona::Kriticka, kTitulokProgramu);
        return;
    }
    // The GP table stands at the foot of the sheet, so 1 and 2 open scrolled to the bottom and 8
    // halfway; every other form opens at the top.
    o.vscroll = t == 1 || t == 2 ? kVScrollMax : t == 8 ? kVScrollMax / 2 : 0;
    if (t == 5) {
        o.hscroll_povoleny = true;
        o.hscroll = 0;
    }
}

}  // namespace

bool je_na_sirku(const AppContext& ctx) {
    const QString& typ = ctx.program.nahlad_typ;
    // ZQ2 and blank form 5 are landscape; rozmer_obrazka swaps width and height for them.
    return je(typ, "ZQ2") || (je(typ, "tlacivo") && ctx.program.tlacivo_typ == 5);
}

QSize rozmer_obrazka(const AppContext& ctx) {
    return je_na_sirku(ctx) ? QSize(kVyskaObrazkaTw, kSirkaObrazkaTw) : QSize(kSirkaObrazkaTw, kVyskaObrazkaTw);
}

int16_t pocet_stran_protokolu(const Grid& protokol) {
    const int n = protokol.Rows() - kHlavickaProtokolu;
    if (n <= 0) return 0;
    // Ceiling division of the rows below the header: one row past the header already gives one
    // page; zero or fewer gives 0 pages.
    return static_cast<int16_t>((n + kRiadkovProtokoluNaStranu - 1) / kRiadkovProtokoluNaStranu);
}

int16_t vypocet_stran_zpmz(int riadkov) {
    // Up to 40 rows is one page; beyond that each further 60 rows adds a page, at most 10. 41 rows
    // gives 1 + 60 / 60 = 2, 101 rows gives 1 + 120 / 60 = 3.
    if (riadkov <= 40) return 1;
    return static_cast<int16_t>(std::min(10, 1 + (riadkov - 40 + 59) / 60));
}

void riadky_strany(const AppContext& ctx, StavStrany& s, const ZostavaNaTlac& z, int p) {
    const bool e = je(ctx.program.nahlad_typ, "ZQ2");
    if (p < 1) {
        s.riadok_od = 0;
        // A page below 1 gets the empty range 0..-1.
        s.riadok_do = -1;
        return;
    }
    s.riadok_od = zaciatok_strany(ctx.vykaz, e, p);
    s.riadok_do = zaciatok_strany(ctx.vykaz, e, p + 1) - 1;
    // Only the first and the last page are cut at the last row of the listing; a middle page keeps
    // the full range given by zaciatok_strany.
    if ((p == 1 || p == s.pocet_stran) && s.riadok_do > z.zostava_posledny_riadok)
        s.riadok_do = z.zostava_posledny_riadok;
}

bool kresli_stranu(AppContext& ctx, Nahlad& n) {
    const QString& typ = ctx.program.nahlad_typ;
    StavStrany& s = n.stav;
    if (je(typ, "ZPMZ")) {
        if (s.aktualna_strana <= 1)
            tlac_ZPMZ(ctx, s);
        else
            tlac_ZPMZ_2(ctx, s);
        return true;
    }
    if (je(typ, "ZQPD")) {
        tlac_ZQPD(ctx, s, n.podklady.mriezka_protokolu());
        return true;
    }
    if (je(typ, "ZQ1") || je(typ, "ZQ2")) {
        // The row range is computed again on every redraw, so it always follows aktualna_strana.
        riadky_strany(ctx, s, n.podklady.zostava, s.aktualna_strana);
        return je(typ, "ZQ1") ? tlac_C_LV_tlacivo(ctx, s, n.podklady) : tlac_E_LV_tlacivo(ctx, s, n.podklady);
    }
    if (je(typ, "GP")) {
        tlac_tabulkyGP(ctx, s, n.podklady);
        return true;
    }
    // Any other kind, such as the "Parc" kinds, draws nothing and returns false.
    if (je(typ, "tlacivo")) return kresli_tlacivo(ctx, n);
    return false;
}

void aktivuj_nahlad(AppContext& ctx, Nahlad& n, Dc& obrazok) {
    const QString& typ = ctx.program.nahlad_typ;
    StavStrany& s = n.stav;
    OvladaceNahladu& o = n.ovladace;
    const ZostavaNaTlac& z = n.podklady.zostava;

    if (je(typ, "ZPMZ")) {
        priprav_obrazok(ctx, obrazok, TRANSPARENT);
        o.vscroll = 0;
        s.aktualna_strana = 1;
        // Page 1 is drawn before the page count is set; the count only changes the buttons and the
        // caption.
        kresli_na_obrazok(ctx, n, obrazok);
        o.hscroll_povoleny = false;
        const int riadkov = ctx.vykaz.zpmz_pocet_riadkov();
        if (riadkov < 41) {
            // The sheet alone is one page, also for the print jobs.
            s.pocet_stran = 1;
            povol(o, {2, 3, 4, 11, 12}, false);
            o.text1 = QStringLiteral("1/1");
        } else {
            povol(o, {2, 4, 12}, true);
            povol(o, {3, 11}, false);
            s.pocet_stran = vypocet_stran_zpmz(riadkov);
            o.text1 = strana_z(1, s.pocet_stran);
        }
    } else if (je(typ, "GP")) {
        priprav_obrazok(ctx, obrazok, TRANSPARENT);
        o.vscroll = kVScrollMax;
        s.aktualna_strana = 1;
        kresli_na_obrazok(ctx, n, obrazok);
        povol(o, {2, 3, 4, 11, 12}, false);
        o.hscroll_povoleny = false;
        o.text1 = QStringLiteral("1/1");
    } else if (je(typ, "ZQPD")) {
        priprav_obrazok(ctx, obrazok, TRANSPARENT);
        o.vscroll = 0;
        s.aktualna_strana = 1;
        s.pocet_stran = pocet_stran_protokolu(n.podklady.mriezka_protokolu());
        kresli_na_obrazok(ctx, n, obrazok);
        povol(o, {2, 3, 4, 11}, false);
        o.povolene[12] = s.pocet_stran >= 2;
        // Buttons 2 and 4 are enabled by the grid height (more than 52 rows), not by the page
        // count.
        if (n.podklady.mriezka_protokolu().Rows() > 52) povol(o, {2, 4}, true);
        o.hscroll_povoleny = false;
        o.text1 = strana_z(s.aktualna_strana, s.pocet_stran);
    } else if (je(typ, "ZQ1") || je(typ, "ZQ2")) {
        const bool e = je(typ, "ZQ2");
        priprav_obrazok(ctx, obrazok, OPAQUE);
        s.pocet_stran = static_cast<int16_t>(z.strana_pocet_tlac);
        // Page 1's row range must be set before drawing, since the page draws only those rows.
        riadky_strany(ctx, s, z, 1);
        o.vscroll = 0;
        s.aktualna_strana = 1;
        povol(o, {3, 11}, false);
        povol(o, {4, 2, 12}, z.strana_pocet_tlac >= 2);
        if (e) {
            // For landscape form E the printer margin is measured and posun_x is reset before the
            // page is drawn.
            s.okraj_tlaciarne = static_cast<int16_t>(zisti_okraj_tlaciarne(ctx, 3));
            s.posun_x = kPosunXNahladu;
        }
        kresli_na_obrazok(ctx, n, obrazok);
        o.text1 = strana_z(s.aktualna_strana, s.pocet_stran);
        o.hscroll_povoleny = true;
        if (e) o.hscroll = 0;
    } else if (je(typ, "tlacivo")) {
        priprav_obrazok(ctx, obrazok, TRANSPARENT);
        o.hscroll_povoleny = false;
        s.aktualna_strana = 1;
        aktivuj_tlacivo(ctx, n, obrazok);
        povol(o, {2, 3, 4, 11, 12}, false);
        o.text1 = QStringLiteral("1/1");
    } else if (typ.left(4) == QLatin1String("Parc")) {
        o.vscroll = 0;
        s.aktualna_strana = 1;
        povol(o, {2, 3, 11, 12, 4}, false);
        o.hscroll_povoleny = false;
        o.text1 = QStringLiteral("1/1");
    } else {
        ctx.spravy().msgbox(QStringLiteral("Neznámy typ náhľadu !!!"), Ikona::Informacia, kTitulokProgramu);
    }
    // Set last for every kind, also after an unknown kind is reported.
    o.fokus = 6;
}

void listuj(AppContext& ctx, Nahlad& n, Dc& obrazok, int tlacidlo) {
    const QString& typ = ctx.program.nahlad_typ;
    StavStrany& s = n.stav;
    OvladaceNahladu& o = n.ovladace;

    int p = s.aktualna_strana;
    switch (tlacidlo) {
    // Buttons 3 and 4 are not clamped: the range is kept by disabling them at the first and the
    // last page below. 11 and 12 move five pages, stopping at 1 and at the page count.
    case 3: p -= 1; break;
    case 4: p += 1; break;
    case 11: p = std::max(1, p - 5); break;
    case 12: p = std::min<int>(s.pocet_stran, p + 5); break;
    default: return;
    }
    s.aktualna_strana = static_cast<int16_t>(p);
    o.fokus = 0;
    // Buttons are enabled before drawing and disabled after it; on a single page both blocks below
    // run, and focus ends on 3.
    if (p < s.pocet_stran) povol(o, {4, 12}, true);
    if (p > 1) povol(o, {3, 11}, true);

    ctx.tlac.tlac_hdc = &obrazok;
    ctx.tlac.tlac_mierka = kMierkaNahladu;
    if (je(typ, "ZPMZ") || je(typ, "ZQPD")) {
        kresli_na_obrazok(ctx, n, obrazok);
        // A continuation page is shown from its top.
        if (je(typ, "ZPMZ") && p > 1) o.vscroll = 0;
    } else if (je(typ, "ZQ1") || je(typ, "ZQ2")) {
        if (je(typ, "ZQ2")) s.posun_x = kPosunXNahladu;
        // The page reports its own failure; the preview has no job to give up.
        kresli_na_obrazok(ctx, n, obrazok);
    } else if (tlacidlo == 4 || tlacidlo == 12) {
        ctx.spravy().msgbox(QStringLiteral("Neznámy typ náhľadu !"), Ikona::Informacia, kTitulokSprava);
    }

    if (p <= 1) {
        povol(o, {3, 11}, false);
        o.fokus = 4;
    }
    if (p >= s.pocet_stran) {
        povol(o, {4, 12}, false);
        o.fokus = 3;
    }
    o.text1 = strana_z(p, s.pocet_stran);
    // A five-page jump overrides the focus chosen at either end.
    if (tlacidlo == 11 || tlacidlo == 12) o.fokus = 6;
}

void prekresli_stranu(AppContext& ctx, Nahlad& n, Dc& obrazok) {
    const QString& typ = ctx.program.nahlad_typ;
    n.tlaciaren.reset();
    // Clearing the pick makes the next press on the picture pick an element instead of dropping
    // one.
    n.stav.presun_aktivny = 0;
    if (!je(typ, "ZPMZ") && !je(typ, "GP") && !je(typ, "ZQPD") && !je(typ, "ZQ1") && !je(typ, "ZQ2") &&
        !je(typ, "tlacivo"))
        return;
    ctx.tlac.tlac_hdc = &obrazok;
    ctx.tlac.tlac_mierka = kMierkaNahladu;
    // Landscape pages are drawn from posun_x, so it is reset before every redraw.
    if (je_na_sirku(ctx)) n.stav.posun_x = kPosunXNahladu;
    kresli_na_obrazok(ctx, n, obrazok);
}

int vrch_obrazka(int vyska_obrazka, int vyska_ramu, int hodnota) {
    // Integer division truncating toward zero: with the picture 580 taller than the frame and a
    // value of 29, 580 × -29 / 58 = -290, plus 100 gives -190; the value 0 gives 100.
    return (vyska_obrazka - vyska_ramu) * -hodnota / 58 + 100;
}

int lavy_okraj_obrazka(bool na_sirku, int sirka_ramu, int sirka_obrazka, int hodnota) {
    const int rozdiel = sirka_ramu - sirka_obrazka;
    // The value 1 centres the picture; a frame 1000 wide and a picture 1200 wide give -100.
    if (hodnota == 1) return rozdiel / 2;
    const bool koniec = hodnota == kHScrollMax;
    // Landscape keeps 80 at the start and the difference minus 80 at the end; portrait does the
    // opposite, with 120 in place of 80 at the start.
    if (na_sirku) return koniec ? rozdiel - 80 : 80;
    return koniec ? 80 : rozdiel - 120;
}
