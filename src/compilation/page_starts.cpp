#include "compilation/page_starts.h"

#include "compilation/compiled_statement.h"
#include "platform/messages.h"
#include "program/app_context.h"

#include <algorithm>
#include <limits>

namespace {

const int16_t* tabulka(const Statement& v, bool tlacivo_e) {
    return tlacivo_e ? v.strana_zac_e.data() : v.strana_zac_c.data();
}

int16_t* tabulka(Statement& v, bool tlacivo_e) { return tlacivo_e ? v.strana_zac_e.data() : v.strana_zac_c.data(); }

QString riadkov(int n) { return QString::number(n) + QStringLiteral(" riadkov"); }

// Rows of page p, as start p + 1 less start p.
int riadky_strany(const Statement& v, bool tlacivo_e, int p) {
    return zaciatok_strany(v, tlacivo_e, p + 1) - zaciatok_strany(v, tlacivo_e, p);
}

bool je_zaciatok_strany(const AppContext& ctx, const Grid& g) {
    const int r = g.Row();
    const int c = g.Col();
    if (r < 0 || r >= g.Rows() || c < 0 || c >= g.Cols()) return false;
    return g.CellBackColor(r, c) == ctx.nastavenia.nast_farba_podklad;
}

}  // namespace

int Najdi_zaciatok_strany(const AppContext& ctx, const ZostavenyVykaz& z, int od_riadku) {
    const int16_t* t = tabulka(ctx.vykaz, z.tlacivo_e);
    const int n = pocet_zaciatkov(z.tlacivo_e);
    for (int p = 1; p <= n; ++p)
        if (t[p] > od_riadku) return t[p] + 1;
    // Every start of the table is at or above the row: the next page is one of
    // the automatic ones.
    return zaciatok_strany(ctx.vykaz, z.tlacivo_e, strana_riadku(ctx.vykaz, z.tlacivo_e, od_riadku) + 1) + 1;
}

void oddel_strany(const AppContext& ctx, ZostavenyVykaz& z) {
    Grid& g = z.grid;
    const int16_t* t = tabulka(ctx.vykaz, z.tlacivo_e);
    const int n = pocet_zaciatkov(z.tlacivo_e);
    const int posledny = std::min(z.zostava_posledny_riadok, g.Rows() - 1);
    const int stlpce = std::min(z.posledny_stlpec(), g.Cols() - 1);
    // Starts past the last row are skipped, not the end of the walk: a damaged
    // table may hold a lower start after them.
    auto oddel = [&](int r) {
        if (r < kPrvyRiadokStrany || r > posledny) return;
        for (int c = 0; c <= stlpce; ++c) g.setCellBackColor(r, c, ctx.nastavenia.nast_farba_podklad);
    };
    for (int p = 1; p <= n; ++p) oddel(t[p]);
    // The automatic starts past the table's run.
    int p = zaciatkov_v_tabulke(ctx.vykaz, z.tlacivo_e) + 1;
    for (int r = zaciatok_strany(ctx.vykaz, z.tlacivo_e, p); r <= posledny; r = zaciatok_strany(ctx.vykaz, z.tlacivo_e, ++p))
        oddel(r);
}

QString text_panela_stran(const ZostavenyVykaz& z) {
    return QString::number(z.strana_aktualna) + QStringLiteral(" / ") + QString::number(z.strana_pocet);
}

bool tabulka_gp_povolena(const ZostavenyVykaz& z) { return !z.tlacivo_e && z.zostava_posledny_riadok <= 38; }

PocetStran urci_pocet_stran(AppContext& ctx, ZostavenyVykaz& z) {
    const Statement& v = ctx.vykaz;
    if (z.zostava_kliknuty_riadok < kPrvyRiadokStrany) z.zostava_kliknuty_riadok = kPrvyRiadokStrany;
    z.strana_aktualna = strana_riadku(v, z.tlacivo_e, z.zostava_kliknuty_riadok);
    const int n = strana_riadku(v, z.tlacivo_e, z.zostava_posledny_riadok);
    z.strana_pocet = n;
    z.strana_pocet_tlac = n;

    PocetStran vysledok;
    vysledok.panel = text_panela_stran(z);
    // The user released the mouse on a page-start row: the frame shows the
    // start's two pages.
    if (je_zaciatok_strany(ctx, z.grid)) {
        const int p = z.strana_aktualna;
        if (p > 1) {
            vysledok.ramik.text12 = QString::number(p - 1);
            vysledok.ramik.text13 = QString::number(p);
            vysledok.ramik.label4 = riadkov(riadky_strany(v, z.tlacivo_e, p - 1));
            vysledok.ramik.label5 = riadkov(riadky_strany(v, z.tlacivo_e, p));
        } else {
            vysledok.ramik.label4 = QString();
            vysledok.ramik.label5 = riadkov(riadky_strany(v, z.tlacivo_e, 1));
            ctx.spravy().msgbox(QStringLiteral(" Nemožno meniť začiatok prvej strany ! "), Tlacidla::OK,
                                Ikona::Informacia, kTitulokSprava);
        }
    }
    vysledok.tabulka_gp_povolena = tabulka_gp_povolena(z);
    return vysledok;
}

void koniec_zostavy(AppContext& ctx, ZostavenyVykaz& z) {
    z.zostava_posledny_riadok = z.grid.Rows() - 1;
    urci_pocet_stran(ctx, z);
    oddel_strany(ctx, z);
}

RamikStran posun_zaciatku_strany(AppContext& ctx, ZostavenyVykaz& z, bool hore) {
    Statement& v = ctx.vykaz;
    const bool e = z.tlacivo_e;
    const int p = z.strana_aktualna;
    RamikStran ramik;
    auto sprava = [&](const QString& text) {
        ctx.spravy().msgbox(text, Tlacidla::OK, Ikona::Informacia, kTitulokSprava);
    };

    if (p <= 1) {
        ramik.text12 = QString();
        ramik.text13 = QStringLiteral("1");
        ramik.label4 = QString();
        ramik.label5 = riadkov(riadky_strany(v, e, 1));
        sprava(hore ? QStringLiteral(" Nemožno meniť počiatok prvej strany ! ")
                    : QStringLiteral(" Nemožno meniť začiatok prvej strany ! "));
        return ramik;
    }

    const QString forma = e ? QStringLiteral("E") : QStringLiteral("C");
    const int najmenej = e ? 25 : 40;
    const int najviac = e ? 37 : 52;
    const int nad = riadky_strany(v, e, p - 1);
    if (hore && nad <= najmenej) {
        sprava(QStringLiteral("Minimálny povolený počet riadkov na jednej strane tlačiva '' %1 '' je %2. ")
                   .arg(forma)
                   .arg(najmenej));
        return ramik;
    }
    if (!hore && nad >= najviac) {
        sprava(QStringLiteral("Maximálny povolený počet riadkov na jednej strane tlačiva '' %1 '' je %2. ")
                   .arg(forma)
                   .arg(najviac));
        return ramik;
    }

    // An automatic start follows the table's last one; it has no entry to move.
    if (!zaciatok_v_tabulke(v, e, p)) return ramik;

    const int krok = hore ? -1 : 1;
    z.zostava_kliknuty_riadok += krok;
    ramik.text12 = QString::number(p - 1);
    ramik.text13 = QString::number(p);
    // Every later start moves with it, so the pages after the page above keep
    // their sizes. The table holds 16-bit rows: a start stays at its limit.
    int16_t* t = tabulka(v, e);
    for (int i = p; i <= pocet_zaciatkov(e); ++i)
        t[i] = static_cast<int16_t>(std::clamp(t[i] + krok, static_cast<int>(std::numeric_limits<int16_t>::min()),
                                               static_cast<int>(std::numeric_limits<int16_t>::max())));
    // The starts are saved with the statement.
    v.zmena();
    ramik.label4 = riadkov(riadky_strany(v, e, p - 1));
    ramik.label5 = riadkov(riadky_strany(v, e, p));
    obnova_tabulky(ctx, e, z);
    return ramik;
}
