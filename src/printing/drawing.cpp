/*
 * Converts sheet coordinates to device pixels and issues the pen, line, font and text calls of the
 * printed forms on ctx.tlac.tlac_hdc; the _e variants shift x by the form E edge s.posun_x. Pens
 * and fonts go through paired start and end calls: the start keeps the previously selected object
 * in the page state or context, and the end restores it before deleting. text_v_medziach places a
 * text by a caller's rule, narrows the font when the text overflows its room, and clamps the
 * position into the room. kresli_na_papier and umiestni_na_papier wrap a whole page drawing so it
 * lands within the printer's printable area.
 */
#include "printing/drawing.h"

#include "platform/runtime.h"
#include "program/app_context.h"

#include <algorithm>

// Example: 2317 sheet units at mierka 0.2 give 463.4, which rounds to 463.
int na_zariadenie(double v, double mierka) { return rt::CLng(v * mierka); }

// The shift is added before rounding, so a fractional product is rounded only once: v 10, mierka
// 0.25 and posun_x 100 give rnd(102.5) = 102.
int na_zariadenie_e(double v, double mierka, int posun_x) { return rt::CLng(v * mierka + posun_x); }

// At mierka 0.2 a thick pen of 6 units gives rnd(1.2) = 1, which is raised to the minimum of 3; at
// mierka 1 it stays 6.
int sirka_pera(double jednotky, double mierka, int najmenej) {
    return std::max(najmenej, na_zariadenie(jednotky, mierka));
}

int hrube_pero(double mierka) { return sirka_pera(6, mierka, 3); }

int tenke_pero(double mierka) { return sirka_pera(1, mierka, 1); }

// s.pero and s.pero_povodne hold one pair only, so each zacni_pero has to be closed by skonci_pero
// before the next one starts.
void zacni_pero(AppContext& ctx, StavStrany& s, int styl, int sirka, uint32_t farba) {
    s.pero = CreatePen(styl, sirka, farba);
    s.pero_povodne = ctx.tlac.tlac_hdc->SelectObject(s.pero);
}

void zacni_hrube_pero(AppContext& ctx, StavStrany& s) {
    zacni_pero(ctx, s, PS_SOLID, hrube_pero(ctx.tlac.tlac_mierka));
}

void zacni_tenke_pero(AppContext& ctx, StavStrany& s) {
    zacni_pero(ctx, s, PS_SOLID, tenke_pero(ctx.tlac.tlac_mierka));
}

void zacni_bodkovane_pero(AppContext& ctx, StavStrany& s) {
    zacni_pero(ctx, s, PS_DOT, tenke_pero(ctx.tlac.tlac_mierka));
}

void skonci_pero(AppContext& ctx, StavStrany& s) {
    // The previous pen is selected back first, so the pen being deleted is no longer selected in
    // the device.
    ctx.tlac.tlac_hdc->SelectObject(s.pero_povodne);
    DeleteObject(s.pero);
}

void ciara(AppContext& ctx, StavStrany& s, double x1, double y1, double x2, double y2) {
    const double m = ctx.tlac.tlac_mierka;
    Dc& dc = *ctx.tlac.tlac_hdc;
    s.bod_povodny = dc.MoveToEx(na_zariadenie(x1, m), na_zariadenie(y1, m));
    dc.LineTo(na_zariadenie(x2, m), na_zariadenie(y2, m));
}

void ciary(AppContext& ctx, StavStrany& s, std::span<const Usecka> usecky) {
    for (const Usecka& c : usecky) ciara(ctx, s, c.x1, c.y1, c.x2, c.y2);
}

void ciara_e(AppContext& ctx, StavStrany& s, double x1, double y1, double x2, double y2) {
    const double m = ctx.tlac.tlac_mierka;
    Dc& dc = *ctx.tlac.tlac_hdc;
    s.bod_povodny = dc.MoveToEx(na_zariadenie_e(x1, m, s.posun_x), na_zariadenie(y1, m));
    dc.LineTo(na_zariadenie_e(x2, m, s.posun_x), na_zariadenie(y2, m));
}

void ciary_e(AppContext& ctx, StavStrany& s, std::span<const Usecka> usecky) {
    for (const Usecka& c : usecky) ciara_e(ctx, s, c.x1, c.y1, c.x2, c.y2);
}

// The caller makes tlac_font (e.g. with vytvor_font_arial) before each zacni_font/skonci_font
// pair, because skonci_font deletes it.
void zacni_font(AppContext& ctx) { ctx.tlac.tlac_font_povodny = ctx.tlac.tlac_hdc->SelectObject(ctx.tlac.tlac_font); }

void skonci_font(AppContext& ctx) {
    ctx.tlac.tlac_hdc->SelectObject(ctx.tlac.tlac_font_povodny);
    DeleteObject(ctx.tlac.tlac_font);
}

void text(AppContext& ctx, StavStrany& s, double x, double y, const QString& t) {
    const double m = ctx.tlac.tlac_mierka;
    s.text_x = static_cast<int16_t>(na_zariadenie(x, m));
    s.text_y = static_cast<int16_t>(na_zariadenie(y, m));
    ctx.tlac.tlac_text = t;
    ctx.tlac.tlac_hdc->TextOut(s.text_x, s.text_y, ctx.tlac.tlac_text);
}

void text_e(AppContext& ctx, StavStrany& s, double x, double y, const QString& t) {
    const double m = ctx.tlac.tlac_mierka;
    s.text_x = static_cast<int16_t>(na_zariadenie_e(x, m, s.posun_x));
    s.text_y = static_cast<int16_t>(na_zariadenie(y, m));
    ctx.tlac.tlac_text = t;
    ctx.tlac.tlac_hdc->TextOut(s.text_x, s.text_y, ctx.tlac.tlac_text);
}

namespace {

// Width in device pixels, measured in the font currently selected.
int sirka_textu(Dc& dc, const QString& t) { return dc.GetTextExtentPoint32(t).width(); }

// The selected font narrowed until `t` is at most `miesto` device pixels
// wide, or null when no narrower font can be made. Widths follow the average
// character width in proportion: measured at one width, the next is computed
// from it, then lessened a pixel at a time while the text is still too wide.
HGdi zuzene_pismo(Dc& dc, const QString& t, int miesto) {
    const HGdi povodne = dc.font();
    if (!povodne || povodne->druh != GdiObjekt::Druh::Font || miesto <= 0) return {};
    LogFont lf = povodne->font;
    // The search starts at half the font height, e.g. an lfHeight of -40 gives a width of 20.
    lf.lfWidth = std::max(1, std::abs(lf.lfHeight) / 2);
    // At most 32 widths are tried; if none fits and width 1 is never reached, null comes back and
    // the caller keeps its font.
    for (int pokus = 0; pokus < 32; ++pokus) {
        HGdi f = CreateFontIndirect(lf);
        if (!f) return {};
        dc.SelectObject(f);
        const int w = sirka_textu(dc, t);
        // The former font is selected back right after measuring, so no trial font stays selected
        // in the device.
        dc.SelectObject(povodne);
        // Width 1 is the narrowest font that can be made, so that font is kept even if the text
        // still overflows.
        if (w <= miesto || lf.lfWidth == 1) return f;
        DeleteObject(f);
        // Proportional estimate in 64 bits: width 20, room 300 and text 400 give 15. The min with
        // lfWidth - 1 makes every try narrower even when the estimate would not shrink.
        const int podla_pomeru = static_cast<int>(static_cast<int64_t>(lf.lfWidth) * miesto / w);
        lf.lfWidth = std::max(1, std::min(lf.lfWidth - 1, podla_pomeru));
    }
    return {};
}

}  // namespace

void text_v_medziach(AppContext& ctx, StavStrany* s, double y, const QString& t, Medze m,
                     const std::function<int(int sirka)>& x_pre_sirku, int posun_x) {
    const double mierka = ctx.tlac.tlac_mierka;
    Dc& dc = *ctx.tlac.tlac_hdc;
    // A side left at ±kBezMedze is open: nothing is clamped on that side, and narrowing needs both
    // sides set.
    const bool vlavo = m.vlavo > -kBezMedze;
    const bool vpravo = m.vpravo < kBezMedze;
    const int od = vlavo ? na_zariadenie_e(m.vlavo, mierka, posun_x) : 0;
    const int po = vpravo ? na_zariadenie_e(m.vpravo, mierka, posun_x) : 0;
    // The right end of a value at its field's right end.
    const bool zarovnana = m.vpravo_zarovnanej < kBezMedze;
    const int po_zarovnanej = zarovnana ? na_zariadenie_e(m.vpravo_zarovnanej, mierka, posun_x) : 0;
    // The blanks a field is widened with may reach beyond the room; the
    // printed part of the text keeps within it.
    qsizetype predne = 0;
    while (predne < t.size() && t[predne] == u' ') ++predne;
    qsizetype zadne = 0;
    while (zadne < t.size() - predne && t[t.size() - 1 - zadne] == u' ') ++zadne;
    // Only the glyphs between the padding blanks must fit the room. For "   12", only "12" is
    // measured against it, while the blanks still shift where "12" stands.
    const QString tlacene = t.mid(predne, t.size() - predne - zadne);
    // The whole string, blanks included, is measured because x_pre_sirku and TextOut both work on
    // the whole string.
    QSize rozmer = dc.GetTextExtentPoint32(t);
    HGdi uzsie;
    HGdi povodne;
    // A text without blanks at its ends is measured once.
    const auto sirka_tlacenej = [&] {
        return tlacene.size() == t.size() ? rozmer.width() : sirka_textu(dc, tlacene);
    };
    // A text made only of blanks is never narrowed.
    if (vlavo && vpravo && !tlacene.isEmpty() && sirka_tlacenej() > po - od) {
        uzsie = zuzene_pismo(dc, tlacene, po - od);
        if (uzsie) {
            povodne = dc.SelectObject(uzsie);
            // The text is measured again in the narrow font, so the placement uses the width
            // actually drawn.
            rozmer = dc.GetTextExtentPoint32(t);
        }
    }
    const int w = rozmer.width();
    int x = x_pre_sirku(w);
    if (!tlacene.isEmpty()) {
        const int pred = predne > 0 ? sirka_textu(dc, t.left(predne)) : 0;
        const int za = zadne > 0 ? sirka_textu(dc, t.right(zadne)) : 0;
        // The clamps run right end, aligned right end, then left end, so the left end wins in a
        // room too narrow; the end blanks are left out. Example: po 500, w 120 with 20 pixels of
        // trailing blanks and x 420 gives 520 > 500, so x becomes 400.
        if (vpravo && x + w - za > po) x = po - (w - za);
        if (zarovnana && x + w - za > po_zarovnanej) x = po_zarovnanej - (w - za);
        if (vlavo && x + pred < od) x = od - pred;
    }
    const int yd = na_zariadenie(y, mierka);
    if (s) {
        s->rozmer_textu = rozmer;
        s->text_x = rt::CInt(static_cast<double>(x));
        s->text_y = rt::CInt(static_cast<double>(yd));
    }
    ctx.tlac.tlac_text = t;
    dc.TextOut(x, yd, ctx.tlac.tlac_text);
    // The narrowed font is deselected and deleted only after TextOut has used it.
    if (uzsie) {
        dc.SelectObject(povodne);
        DeleteObject(uzsie);
    }
}

void text(AppContext& ctx, StavStrany& s, double x, double y, const QString& t, Medze m) {
    const int xd = na_zariadenie(x, ctx.tlac.tlac_mierka);
    // The rule ignores the measured width: the left end stays at the given x.
    text_v_medziach(ctx, &s, y, t, m, [xd](int) { return xd; });
}

void text_e(AppContext& ctx, StavStrany& s, double x, double y, const QString& t, Medze m) {
    const int xd = na_zariadenie_e(x, ctx.tlac.tlac_mierka, s.posun_x);
    text_v_medziach(ctx, &s, y, t, m, [xd](int) { return xd; }, s.posun_x);
}

void do_stredu(AppContext& ctx, StavStrany& s, double x0, double w, double y, const QString& t, Medze m) {
    const double mierka = ctx.tlac.tlac_mierka;
    // Example: a cell 400 units wide at mierka 0.25 is 100 pixels; a text of 60 pixels leaves 40,
    // so x = x0 × 0.25 + 20. A wider text gives a negative remainder and starts left of the cell.
    text_v_medziach(ctx, &s, y, t, m, [&](int sirka) {
        const int zvysok = rt::CLng(w * mierka - sirka);
        return rt::CLng(x0 * mierka + zvysok / 2);
    });
}

// "12" in a field of 6 becomes four blanks followed by "12".
QString vpravo(const QString& t, int sirka) { return t.size() < sirka ? QString(sirka - t.size(), u' ') + t : t; }

QString na_stred(const QString& t, int sirka) {
    // "12" in a field of 9 gets (9 - 2) / 2 = 3 blanks, so it stands just left of the middle.
    return t.size() < sirka ? QString((sirka - t.size()) / 2, u' ') + t : t;
}

QString do_pola(const QString& t, int sirka, Zarovnanie z) {
    switch (z) {
    case Zarovnanie::Vpravo: return vpravo(t, sirka);
    case Zarovnanie::NaStred: return na_stred(t, sirka);
    // Length 14 in a field of 15 would get (15 - 14) / 2 = 0 blanks from na_stred, so it gets one
    // blank here.
    case Zarovnanie::Druh: return t.size() == sirka - 1 ? u' ' + t : na_stred(t, sirka);
    }
    return t;
}

bool kresli_na_papier(AppContext& ctx, const std::function<bool()>& kresli) {
    Dc& tlaciaren = *ctx.tlac.tlac_hdc;
    // The drawing is recorded instead of painted, so its extent is known before the placement is
    // set and the recording is replayed.
    tlaciaren.nahravaj();
    const bool ok = kresli();
    // The page may have given up the document (and its drawing with it).
    if (tlaciaren.nahrava()) {
        tlaciaren.nastav_umiestnenie(umiestnenie_kresby(tlaciaren.hranice(), tlaciaren.geometria()));
        tlaciaren.prehraj();
    }
    return ok;
}

void umiestni_na_papier(AppContext& ctx, StavStrany& s, const std::function<bool()>& kresli) {
    Dc* const tlaciaren = ctx.tlac.tlac_hdc;
    // The measuring device is owned here and released when the function returns, after the
    // placement has been read from it.
    const std::unique_ptr<Dc> merac = tlaciaren->merac();
    Dc& meranie = *merac;
    meranie.sleduj_hranice();
    ScriptedMessageService bez_sprav;
    MessageService* const spravy = ctx.sluzby.spravy;
    // The page state is copied so that every change the measuring pass makes to s is thrown away
    // below.
    const StavStrany povodny = s;
    // The fonts the drawing makes and selects are its own: the job's font
    // record and fonts stay as they were.
    const LogFont logfont = ctx.tlac.tlac_logfont;
    const HGdi font = ctx.tlac.tlac_font;
    const HGdi font_povodny = ctx.tlac.tlac_font_povodny;
    const QString text = ctx.tlac.tlac_text;
    // Messages raised while measuring go to a local scripted service and are never shown.
    ctx.sluzby.spravy = &bez_sprav;
    ctx.tlac.tlac_hdc = &meranie;
    // Every exception is swallowed, so the restoring steps below always run.
    try {
        if (meranie.StartDoc(QString()) > 0 && meranie.StartPage() > 0) kresli();
    } catch (...) {
        // The printer's drawing meets the failure again and reports it.
    }
    ctx.tlac.tlac_hdc = tlaciaren;
    ctx.sluzby.spravy = spravy;
    ctx.tlac.tlac_logfont = logfont;
    ctx.tlac.tlac_font = font;
    ctx.tlac.tlac_font_povodny = font_povodny;
    ctx.tlac.tlac_text = text;
    // The page picture read on the way is kept.
    const QImage logo = s.logo_gp;
    s = povodny;
    // A logo loaded during the measuring pass survives the restore, so it is not read again.
    if (s.logo_gp.isNull()) s.logo_gp = logo;
    tlaciaren->nastav_umiestnenie(umiestnenie_kresby(meranie.hranice(), tlaciaren->geometria()));
}
