/*
 * Holds the shared print state and the helpers around it. The helpers pick the current printer,
 * check it at start-up and measure the default printer's unprintable margins. The font makers fill
 * the one shared font description before each font is created. Every font maker converts points to
 * a device height through vyska_fontu with tlac_mierka, so the scale must be set for the device
 * before fonts are made; only the Symbol and Arial makers replace a zero scale. navrh_pdf builds
 * the proposed PDF name from the statement's file variables.
 */
#include "document/print_support.h"

#include "program/app_context.h"
#include "platform/runtime.h"

#include <QFileInfo>
#include <cmath>

// The default list holds only the PDF printer, so a current printer exists until the list is
// replaced.
TlacStav::TlacStav()
    : tlaciarne(std::make_shared<PevnyZoznamTlaciarni>(
          std::vector<std::shared_ptr<Tlaciaren>>{std::make_shared<PdfTlaciaren>()})) {}

std::shared_ptr<Tlaciaren> TlacStav::aktualna_tlaciaren() const { return zvolena ? zvolena : predvolena_tlaciaren(); }

// A null list gives null, which kontrola_tlaciarne treats as no installed printer.
std::shared_ptr<Tlaciaren> TlacStav::predvolena_tlaciaren() const { return tlaciarne ? tlaciarne->predvolena() : nullptr; }

// Example: 10 points at mierka 1 give -200 / 4.8 = -41.67, so -42; the negative height asks GDI
// for the character height rather than the cell height. A mierka of 0 makes the divisor infinite
// and the height 0.
int32_t vyska_fontu(double velkost, double mierka) { return rt::CLng((velkost * -20.0) / (4.8 / mierka)); }

bool kontrola_tlaciarne(AppContext& ctx) {
    const std::shared_ptr<Tlaciaren> t = ctx.tlac.aktualna_tlaciaren();
    if (!t) {
        ctx.spravy().msgbox(QStringLiteral("V systéme Windows nie je nainštalovaná tlačiareň ! Pre správnu\r\n"
                                           "funkciu programu je potrebné nainštalovať ovladače ľubovoľnej\r\n"
                                           "tlačiarne. Tlačiareň nemusí byť fyzicky pripojená k počítaču."),
                            Ikona::Informacia, kTitulokProgramu);
        return false;
    }
    // A failure while reading the font list is reported with its number but does not stop
    // start-up; a missing font likewise only warns, and the result stays true.
    try {
        if (!t->fonty().contains(QStringLiteral("Arial CE"), Qt::CaseSensitive))
            ctx.spravy().msgbox(QStringLiteral("Tarvix nenašiel potrebný font ' Arial CE ' !"), Ikona::Kriticka,
                                kTitulokProgramu);
    } catch (const rt::RuntimeError& e) {
        ctx.spravy().msgbox(QStringLiteral("V systéme Windows nastala chyba č.: %1 !").arg(e.cislo()),
                            Ikona::Informacia, kTitulokProgramu);
    }
    return true;
}

std::unique_ptr<Dc> zisti_dc_tlaciarne(AppContext& ctx, QString* nazov) {
    const std::shared_ptr<Tlaciaren> t = ctx.tlac.predvolena_tlaciaren();
    // The name is written only when a printer exists and the caller passed a target; otherwise
    // `nazov` is left as it was.
    if (t && nazov) *nazov = t->nazov();
    return t ? t->vytvor_dc(NastavenieTlace{}) : nullptr;
}

int32_t zisti_okraj_tlaciarne(AppContext& ctx, int16_t strana) {
    if (strana < 1 || strana > 4) return -1;
    const std::unique_ptr<Dc> dc = zisti_dc_tlaciarne(ctx);
    // A cancelled device context counts as no printer, so the margin is 0.
    if (!dc || dc->zrusene()) return 0;
    const int posun_x = dc->GetDeviceCaps(Schopnost::PHYSICALOFFSETX);
    const int posun_y = dc->GetDeviceCaps(Schopnost::PHYSICALOFFSETY);
    if (strana == 1) return posun_y;
    if (strana == 3) return posun_x;

    // Bottom and right: the current printer's paper less its printable area,
    // in units of 1/1440 inch, back to device pixels, less the offset.
    const std::shared_ptr<Tlaciaren> aktualna = ctx.tlac.aktualna_tlaciaren();
    const std::unique_ptr<Dc> a = aktualna ? aktualna->vytvor_dc(ctx.tlac.nastavenie) : nullptr;
    if (!a || a->zrusene()) return 0;
    const Geometria& g = a->geometria();
    if (strana == 2) {
        // Example at 600 dpi (2.4 twips per pixel): paper of 7016 px is 16838 twips after rounding
        // and a printable height of 6816 px is 16358.4. The difference of 479.6 twips is 199.83
        // px, so with a top offset of 100 the bottom margin is 100.
        const double twips_na_pixel = 1440.0 / g.dpi_y;
        const double strana_tw = std::round(g.papier.height() * twips_na_pixel);
        const double tlacitelne_tw = g.tlacitelne.height() * twips_na_pixel;
        return rt::CLng((strana_tw - tlacitelne_tw) / twips_na_pixel - posun_y);
    }
    const double twips_na_pixel = 1440.0 / g.dpi_x;
    const double strana_tw = std::round(g.papier.width() * twips_na_pixel);
    const double tlacitelne_tw = g.tlacitelne.width() * twips_na_pixel;
    return rt::CLng((strana_tw - tlacitelne_tw) / twips_na_pixel - posun_x);
}

namespace {

void nahlas_zamietnuty(AppContext& ctx, const QString& text) {
    ctx.spravy().msgbox(text, Ikona::Kriticka, kTitulokProgramu);
}

// A font of the face in points at the current scale, width 0.
void vytvor_font_v_mierke(AppContext& ctx, const QString& tvar, double velkost, int16_t hrubka) {
    TlacStav& t = ctx.tlac;
    t.tlac_logfont.lfFaceName = tvar;
    t.tlac_logfont.lfEscapement = 0;
    t.tlac_logfont.lfOrientation = 0;
    t.tlac_logfont.lfCharSet = kEastEuropeCharset;
    t.tlac_logfont.lfHeight = vyska_fontu(velkost, t.tlac_mierka);
    t.tlac_logfont.lfWeight = hrubka;
    t.tlac_logfont.lfWidth = 0;
    t.tlac_font = CreateFontIndirect(t.tlac_logfont);
    if (!t.tlac_font) nahlas_zamietnuty(ctx, QStringLiteral("Prístup k fontu %1 bol OS zamietnutý.").arg(tvar));
}

// The code module's makers first give a scale of 0 the value 1.0, for good.
void vytvor_font(AppContext& ctx, const QString& tvar, double velkost, int16_t hrubka) {
    // The replaced scale stays in ctx.tlac, so later drawing also runs at 1.0.
    if (ctx.tlac.tlac_mierka == 0) ctx.tlac.tlac_mierka = 1.0;
    vytvor_font_v_mierke(ctx, tvar, velkost, hrubka);
}

}  // namespace

void vytvor_font_symbol(AppContext& ctx, double velkost, int16_t hrubka) {
    vytvor_font(ctx, QStringLiteral("Symbol"), velkost, hrubka);
}

void vytvor_font_arial(AppContext& ctx, double velkost, int16_t hrubka) {
    vytvor_font(ctx, QStringLiteral("Arial"), velkost, hrubka);
}

void FontT(AppContext& ctx, double velkost, int16_t hrubka) {
    vytvor_font_v_mierke(ctx, QStringLiteral("Times New Roman"), velkost, hrubka);
}

void FontO(AppContext& ctx) {
    TlacStav& t = ctx.tlac;
    const TlacPismo& p = ctx.pismo;
    const bool e = ctx.program.vykaz_tlacivo_e != 0;
    // Twips per device pixel; dividing the form's width in 1/1440 inch by it gives pixels, e.g.
    // 120 twips at mierka 2 (2.4) give 50.
    const double jednotky = 4.8 / t.tlac_mierka;
    t.tlac_logfont.lfFaceName = p.tlac_pismo_nazov;
    t.tlac_logfont.lfCharSet = static_cast<uint8_t>(p.tlac_pismo_kod);
    t.tlac_logfont.lfHeight = vyska_fontu(e ? p.tlac_pismo_vyska_e : p.tlac_pismo_vyska_c, t.tlac_mierka);
    t.tlac_logfont.lfWidth = rt::CLng((e ? p.tlac_pismo_sirka_e : p.tlac_pismo_sirka_c) / jednotky);
    t.tlac_logfont.lfEscapement = 0;
    t.tlac_logfont.lfOrientation = 0;
    t.tlac_logfont.lfWeight = e ? p.tlac_pismo_hrubka_e : p.tlac_pismo_hrubka_c;
    t.tlac_font = CreateFontIndirect(t.tlac_logfont);
    if (!t.tlac_font)
        nahlas_zamietnuty(ctx, QStringLiteral("Prístup k fontu  %1  bol OS zamietnutý.").arg(p.tlac_pismo_nazov));
}

NavrhPdf navrh_pdf(const AppContext& ctx, const QString& dokument) {
    const Statement& v = ctx.vykaz;
    // completeBaseName drops only the last extension: "Plan 7.v2.ZQ" gives "Plan 7.v2".
    const QString vykaz = QFileInfo(v.vykaz_subor).completeBaseName().trimmed();
    NavrhPdf n;
    n.priecinok = v.vykaz_adresar;
    if (vykaz.isEmpty()) n.meno = dokument;
    else if (dokument.isEmpty() || dokument == QStringLiteral("Tarvix")) n.meno = vykaz;
    else n.meno = vykaz + QStringLiteral(" - ") + dokument;
    n.meno += QStringLiteral(".pdf");
    return n;
}
