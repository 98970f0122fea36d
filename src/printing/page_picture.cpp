#include "printing/page_picture.h"

#include "document/gp_items.h"
#include "printing/gp_sheet.h"
#include "printing/print_jobs.h"
#include "printing/zpmz_sheet.h"
#include "program/app_context.h"

#include <QImageWriter>

namespace {

int na_obrazok(double v) { return static_cast<int>(rt::zaokruhli_parne(v * kMierkaNahladu)); }

PoleVyberu pole(int x, int y, int vlavo, int vpravo, int hore, int dole) {
    return {na_obrazok(x + vlavo), na_obrazok(y + hore), na_obrazok(x + vpravo), na_obrazok(y + dole)};
}

// The stored position of a press: rnd(pixel / 0.41).
int16_t na_harok(int px) { return static_cast<int16_t>(rt::zaokruhli_parne(px / kMierkaNahladu)); }

void do_obrazka(AppContext& ctx, Dc& obrazok) {
    ctx.tlac.tlac_hdc = &obrazok;
    ctx.tlac.tlac_mierka = kMierkaNahladu;
}

void oznac(StavStrany& s, const PoleVyberu& p, const char* prvok) {
    s.presun_aktivny = -1;
    s.presun_x1 = p.x1;
    s.presun_y1 = p.y1;
    s.presun_x2 = p.x2;
    s.presun_y2 = p.y2;
    s.presun_prvok = QLatin1String(prvok);
}

bool zdvihni(AppContext& ctx, Nahlad& n, Dc& obrazok, QPoint bod) {
    const QString& typ = ctx.program.nahlad_typ;
    StavStrany& s = n.stav;
    if (typ == QLatin1String("GP") || typ == QLatin1String("ZQ1")) {
        // The arrow can be picked on every statement page of form C.
        const PoleVyberu p = pole_severky_gp(ctx.vykaz.gp_severka);
        if (!p.obsahuje(bod)) return false;
        oznac(s, p, "GP");
        do_obrazka(ctx, obrazok);
        severka_GP(ctx, kFarbaPresunu);
        return true;
    }
    if (typ == QLatin1String("ZPMZ")) {
        // Also on a text page: the elements belong to the sheet.
        bool zdvihnute = false;
        const PoleVyberu m = pole_mierky_zpmz(ctx.vykaz.gp_mierka_zpmz);
        if (m.obsahuje(bod)) {
            oznac(s, m, "M");
            do_obrazka(ctx, obrazok);
            mierka_ZPMZ(ctx, s, kFarbaPresunu);
            zdvihnute = true;
        }
        // When both hold the press the arrow is the one that moves.
        const PoleVyberu a = pole_severky_zpmz(ctx.vykaz.gp_severka_zpmz);
        if (a.obsahuje(bod)) {
            oznac(s, a, "S");
            do_obrazka(ctx, obrazok);
            severka_ZPMZ(ctx, s, kFarbaPresunu);
            zdvihnute = true;
        }
        return zdvihnute;
    }
    return false;
}

bool poloz(AppContext& ctx, Nahlad& n, Dc& obrazok, const std::function<void()>& vymaz, QPoint bod) {
    StavStrany& s = n.stav;
    const int16_t x = na_harok(bod.x());
    const int16_t y = na_harok(bod.y());
    if (s.presun_prvok == QLatin1String("GP")) {
        Severka v = ctx.vykaz.gp_severka;
        v.x = x;
        v.y = y;
        uloz_severku_gp(ctx.vykaz, v);
    } else if (s.presun_prvok == QLatin1String("S")) {
        Severka v = ctx.vykaz.gp_severka_zpmz;
        v.x = x;
        v.y = y;
        uloz_severku_zpmz(ctx.vykaz, v);
    } else if (s.presun_prvok == QLatin1String("M")) {
        MierkaZpmz v = ctx.vykaz.gp_mierka_zpmz;
        v.x = x;
        v.y = y;
        uloz_mierku_zpmz(ctx.vykaz, v);
    } else {
        return false;
    }
    s.presun_aktivny = 0;
    // Every move counts as a change, also one back to the same place.
    ctx.vykaz.zmena();
    if (vymaz) vymaz();
    // The element moved may move the page on the printer.
    umiestni_v_nahlade(ctx, n, obrazok);
    const QString& typ = ctx.program.nahlad_typ;
    if (typ == QLatin1String("ZPMZ")) {
        // The sheet the elements stand on, also when a text page is shown.
        tlac_ZPMZ(ctx, s);
    } else {
        // A statement page shows the GP table with the arrow under its rows.
        if (typ == QLatin1String("ZQ1")) tlac_tabulkyGP(ctx, s, n.podklady);
        kresli_stranu(ctx, n);
    }
    return true;
}

}  // namespace

QString meno_obrazka(const AppContext& ctx, int strana, const QString& pripona) {
    return QStringLiteral("ZQ_") + ctx.vykaz.vykaz_subor + u'_' +
           ctx.datum().teraz().date().toString(QStringLiteral("d.M.yyyy")) + u'_' +
           QString::number(strana).rightJustified(3, u'0') + u'.' + pripona;
}

bool jpeg_dostupny() { return QImageWriter::supportedImageFormats().contains("jpeg"); }

bool uloz_obrazok_strany(AppContext& ctx, const Nahlad& n, const QImage& obrazok, const QString& pripona) {
    SuborovyDialog d;
    d.filter = QStringLiteral("Súbor typu ") + pripona + QStringLiteral(" (*.") + pripona + QStringLiteral(")|*.") +
               pripona + u'|';
    d.priecinok = ctx.vykaz.vykaz_adresar;
    d.meno = meno_obrazka(ctx, n.stav.aktualna_strana, pripona);
    d.pytaj_prepisanie = true;
    QString cesta = ctx.dialogy().uloz_subor(d);
    if (cesta.isEmpty()) return false;
    // The default extension when the name has none.
    if (!cesta.contains(u'.')) cesta += u'.' + pripona;
    const bool jpeg = pripona == QLatin1String("JPG");
    QImageWriter w(cesta, jpeg ? "jpeg" : "bmp");
    if (jpeg) w.setQuality(100);
    if (obrazok.isNull() || !w.write(obrazok)) {
        ctx.spravy().msgbox(QStringLiteral("Vznikla chyba č.: ") + QString::number(rt::kChybaCestaSubor) +
                                QStringLiteral("  !!!!"),
                            Ikona::Kriticka, kTitulokSprava);
        return false;
    }
    return true;
}

bool uloz_obrazok_jpeg(AppContext& ctx, const Nahlad& n, const QImage& obrazok) {
    if (!jpeg_dostupny()) {
        ctx.spravy().msgbox(
            QStringLiteral("Knižnica ''BMP2JPEG.DLL'' nebola nájdená ! Kontaktujte prosím autora programu."),
            Ikona::Kriticka, kTitulokSprava);
        return false;
    }
    return uloz_obrazok_strany(ctx, n, obrazok, QStringLiteral("JPG"));
}

PoleVyberu pole_severky_gp(const Severka& s) { return pole(s.x, s.y, -200, 200, -200, 200); }
PoleVyberu pole_mierky_zpmz(const MierkaZpmz& m) { return pole(m.x, m.y, -210, 160, -60, 30); }
PoleVyberu pole_severky_zpmz(const Severka& s) { return pole(s.x, s.y, -210, 160, -160, 130); }

bool stlacenie_na_obrazku(AppContext& ctx, Nahlad& n, Dc& obrazok, const std::function<void()>& vymaz, QPoint stlacene) {
    // The point of the drawing under the press, where the page is shown
    // moved or scaled as the printer places it.
    const QPoint bod = obrazok.umiestnenie().transformacia().inverted().map(QPointF(stlacene)).toPoint();
    n.stav.mys_x = bod.x();
    n.stav.mys_y = bod.y();
    try {
        if (n.stav.presun_aktivny == 0) return zdvihni(ctx, n, obrazok, bod);
        return poloz(ctx, n, obrazok, vymaz, bod);
    } catch (const rt::RuntimeError&) {
        ctx.spravy().msgbox(QStringLiteral(" Pri vykreslení mierky vznikla chyba ! "), Ikona::Kriticka, kTitulokSprava);
    } catch (const std::bad_alloc&) {
        ctx.spravy().msgbox(QStringLiteral(" Pri vykreslení mierky vznikla chyba ! "), Ikona::Kriticka, kTitulokSprava);
    }
    return true;
}
