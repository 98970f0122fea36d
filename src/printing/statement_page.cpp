/*
 * Prints the parts that the statement's page forms C and E have in common. Grid rows are sorted
 * into kinds by their first-column text and position. Block headings are matched against a fixed
 * table. The parcel list is built from the KN rows and drawn with a font turned down the page.
 * StranaVykazu::kresli drives a page through the form's virtual steps in a fixed order: header,
 * page number, then, for each row, a fresh font, the rulings once before the first row, and the
 * row itself, and last po_riadkoch. The page number and line counter live in StavStrany, so the
 * virtual steps read them as kresli moves them.
 */
#include "printing/statement_page.h"

#include "document/print_support.h"
#include "document/statement.h"
#include "platform/grid.h"
#include "platform/messages.h"
#include "platform/runtime.h"
#include "program/app_context.h"

#include <algorithm>
#include <vector>

namespace {

// Case-sensitive and on the whole prefix; the literal is read as UTF-8, so "Pôvod" matches the
// grid's text.
bool zacina(const QString& t, const char* zaciatok) { return t.startsWith(QString::fromUtf8(zaciatok)); }

// The number a parcel text begins with (after blanks); 0 without digits.
// The pairs of the list are 16-bit.
int16_t cislo_parcely(const QString& t) {
    // Only spaces are skipped; any other leading character gives 0.
    int i = 0;
    while (i < t.size() && t[i] == u' ') ++i;
    int cislo = 0;
    // Stops at the first non-digit, so "12a" gives 12.
    for (; i < t.size() && t[i] >= u'0' && t[i] <= u'9'; ++i) {
        cislo = cislo * 10 + (t[i].unicode() - u'0');
        // Checked after every digit, so the int never grows past one step over 32767; "32768"
        // raises the overflow error after its fifth digit.
        if (cislo > 32767) throw rt::RuntimeError(rt::kChybaPretecenie);
    }
    return static_cast<int16_t>(cislo);
}

// One parcel of the list; pod is 0 when the text has no "/".
struct Parcela {
    int16_t kmen = 0;
    int16_t pod = 0;
};

}  // namespace

// The order decides. Headings and totals are told by text even among the notes. With
// zostava_riadok_ciary 40 and vykaz_legenda_riadok 45, row 46 "LV 3" is Legenda, row 42 is
// Poznamka and row 30 "LV 3" is Lv. A legend row not past the closing line gives no Legenda at
// all.
DruhRiadku druh_riadku(const QString& t, int riadok, const ZostavaNaTlac& z) {
    if (zacina(t, "Stav ")) return DruhRiadku::Nadpis;
    if (zacina(t, "Spolu")) return DruhRiadku::Spolu;
    if (riadok >= z.vykaz_legenda_riadok && z.vykaz_legenda_riadok > z.zostava_riadok_ciary)
        return DruhRiadku::Legenda;
    if (riadok > z.zostava_riadok_ciary) return DruhRiadku::Poznamka;
    if (zacina(t, "LV")) return DruhRiadku::Lv;
    if (zacina(t, "len dom")) return DruhRiadku::LenDom;
    if (zacina(t, "Pôvod")) return DruhRiadku::Povod;
    if (zacina(t, "--------")) return DruhRiadku::Oddelovac;
    return DruhRiadku::Zaznam;
}

NadpisBloku nadpis_bloku(const QString& t) {
    struct Znamy {
        const char* text;
        Nadpis druh;
        const char* tlac;
        bool bremeno;
    };
    static constexpr Znamy kZname[] = {
        {"Stav podľa registra C KN", Nadpis::RegistraC, nullptr, false},
        {"Stav podľa schváleného rozdeľovacieho plánu PPÚ a registra C KN", Nadpis::PlanPpu, nullptr, false},
        {"Stav právny je totožný s registrom C KN", Nadpis::Totozny, nullptr, false},
        {"Stav právny je totožný s registrom C KN - VB", Nadpis::TotoznyVb, "Stav právny je totožný s registrom C KN",
         true},
        {"Stav právny", Nadpis::Pravny, nullptr, false},
        {"Stav právny VB", Nadpis::PravnyVb, "Stav právny", true},
    };
    // Whole-text comparison, so "Stav právny" does not take the longer headings; a known heading
    // without a print text is printed as it stands.
    for (const Znamy& n : kZname)
        if (t == QString::fromUtf8(n.text)) return {n.druh, n.tlac ? QString::fromUtf8(n.tlac) : t, n.bremeno};
    return {Nadpis::Iny, t, false};
}

int koniec_ciar_poslednej(const AppContext& ctx, const ZostavaNaTlac& z, int riadkov, int pozn_riadky,
                          const KoniecCiar& k) {
    // zaklad 500, krok 50 and 20 rows give 1500.
    int y = k.zaklad + k.krok * riadkov;
    if (ctx.nastavenia.nast_tlac_ukoncenie != 2) return y;
    // The notes keep one line more when they start at the form's left edge,
    // and an empty line stands above them.
    if (pozn_riadky > 0) y -= k.krok * (ctx.nastavenia.nast_tlac_poznamky ? pozn_riadky + 1 : pozn_riadky) + k.krok;
    // A 2-line legend with legenda_navyse 30 takes 1250 to 1120.
    if (z.vykaz_legenda_pocet > 0) y -= k.krok * z.vykaz_legenda_pocet + k.legenda_navyse;
    // Only a y below 475 is raised to 490; 475 to 489 stay.
    return y < 475 ? 490 : y;
}

QString cislo_strany(const AppContext& ctx, int strana, int pocet) {
    // 1 numbers every page, 2 only a document of more than one page, any other value none.
    const int16_t kedy = ctx.nastavenia.nast_tlac_cisla_strany;
    if (!(kedy == 1 || (kedy == 2 && pocet > 1))) return {};
    if (ctx.nastavenia.nast_tlac_cisla_format == 1) return QString::number(strana);
    return QString::number(strana) + QStringLiteral(" / ") + QString::number(pocet);
}

QString zvisly_text(const Statement& v) {
    std::vector<Parcela> p;
    for (const KnRiadok& r : v.kn) {
        if (!r.kn_v_pravnom_stave) continue;
        // Checked before the push, so the 501st marked row raises the index error.
        if (static_cast<int>(p.size()) == kNajviacParciel) throw rt::RuntimeError(rt::kChybaIndex);
        const QString& t = r.kn_parcela_nov;
        // "105/12" gives {105, 12}, "105" gives {105, 0}; at most 3 characters after the slash are
        // read.
        const qsizetype lomka = t.indexOf(u'/');
        if (lomka >= 0) p.push_back({cislo_parcely(t.left(lomka)), cislo_parcely(t.mid(lomka + 1, 3))});
        else p.push_back({cislo_parcely(t), 0});
    }
    // Duplicates are kept and stay side by side.
    std::sort(p.begin(), p.end(),
              [](const Parcela& a, const Parcela& b) { return a.kmen != b.kmen ? a.kmen < b.kmen : a.pod < b.pod; });

    // A sub-number of 0 prints the trunk alone.
    const auto cela = [](const Parcela& a) {
        return a.pod > 0 ? QString::number(a.kmen) + u'/' + QString::number(a.pod) : QString::number(a.kmen);
    };
    if (p.empty()) return QStringLiteral("0");
    QString zoznam = cela(p[0]);
    const size_t n = p.size();
    // A run starts where three sub-numbers follow one another; the third is
    // compared by its sub-number alone (past the last parcel it counts as 0).
    const auto pod_za = [&](size_t k) { return k < n ? p[k].pod : int16_t(0); };
    const auto pokracuje = [&](size_t k) { return p[k].kmen == p[k - 1].kmen && p[k].pod == p[k - 1].pod + 1; };
    size_t k = 1;
    while (k < n) {
        // 100/1 to 100/4, then 107/2, 107/5, 107/6: at k=1 the run runs j to 4 and adds "-4".
        // 107/2 adds ", 107/2" and 107/5 adds ",5". At 107/6 pod_za is 0 past the end, so it adds
        // ",6". The result is "100/1-4, 107/2,5,6".
        if (pokracuje(k) && pod_za(k + 1) == p[k].pod + 1) {
            size_t j = k + 1;
            while (j < n && pokracuje(j)) ++j;
            zoznam += u'-' + QString::number(p[j - 1].pod);
            k = j;
        } else if (p[k].kmen == p[k - 1].kmen) {
            zoznam += u',' + QString::number(p[k].pod);
            ++k;
        } else {
            zoznam += QStringLiteral(", ") + cela(p[k]);
            ++k;
        }
    }
    return zoznam;
}

void zvisly_font(AppContext& ctx, bool tlacivo_e) {
    TlacStav& t = ctx.tlac;
    const TlacPismo& p = ctx.pismo;
    t.tlac_logfont.lfFaceName = p.tlac_pismo_nazov;
    t.tlac_logfont.lfCharSet = static_cast<uint8_t>(p.tlac_pismo_kod);
    t.tlac_logfont.lfEscapement = 2700;
    t.tlac_logfont.lfOrientation = 2700;
    t.tlac_logfont.lfHeight = vyska_fontu(tlacivo_e ? p.tlac_pismo_vyska_e : p.tlac_pismo_vyska_c, t.tlac_mierka);
    t.tlac_logfont.lfWidth = rt::CLng((tlacivo_e ? p.tlac_pismo_sirka_e : p.tlac_pismo_sirka_c) / (4.8 / t.tlac_mierka));
    t.tlac_logfont.lfWeight = tlacivo_e ? p.tlac_pismo_hrubka_e : p.tlac_pismo_hrubka_c;
    t.tlac_font = CreateFontIndirect(t.tlac_logfont);
    if (!t.tlac_font)
        ctx.spravy().msgbox(QStringLiteral("Prístup k zvolenému fontu bol OS zamietnutý."), Ikona::Kriticka,
                            kTitulokProgramu);
}

void zvisly_zoznam(AppContext& ctx, StavStrany& s, const ZostavaNaTlac& z, const ZvislyZoznam& r) {
    // Built first, so its errors come before any font is made.
    s.zvisly_retazec = zvisly_text(ctx.vykaz);
    Dc& dc = *ctx.tlac.tlac_hdc;
    const double m = ctx.tlac.tlac_mierka;
    zvisly_font(ctx, r.tlacivo_e);
    zacni_font(ctx);
    const QString& t = s.zvisly_retazec;
    // Measured with the turned font, so the width is the list's length down the page, in device
    // units.
    s.rozmer_textu = dc.GetTextExtentPoint32(t);
    const int dlzka = s.rozmer_textu.width();

    // Rows of the legal-state block on this page: all of them on page 1, on
    // a later page what is left after 50 rows a page.
    const int strana = s.tlac_strana;
    const int blok = z.ps_blok_koniec - z.ps_blok_zaciatok;
    // A 120-row block gives 120 rows on page 1 and 120 − 100 = 20 on page 3.
    const int riadkov = strana == 1 ? blok : blok - (strana - 1) * 50;
    // With riadkov_bloku 50, a block of 60 rows counts 49.
    const int pocet = riadkov > r.riadkov_bloku ? r.riadkov_bloku - 1 : riadkov;
    const int hore = strana == 1 ? r.hore_prva : r.hore_dalsie;
    if (strana == 1 || pocet >= 1) {
        // The list's middle stands at the block's middle, but never above its top.
        const int y = std::max(rt::CLng((pocet / 2) * 50 * m + hore * m - dlzka / 2), na_zariadenie(hore, m));
        // The room is the block's height from its first row, less one row and 2500 units (50 rows)
        // for each earlier page, capped at 3000 units. 30 rows on page 1 give 1450·m.
        const int miesto = std::min(rt::CLng(((z.ps_blok_sucet - z.ps_blok_zaciatok) * 50 - 50 - (strana - 1) * 2500) * m),
                                    na_zariadenie(3000, m));
        const auto napis = [&](int x, const QString& cast) {
            ctx.tlac.tlac_text = cast;
            dc.TextOut(na_zariadenie_e(x, m, r.posun_x), y, ctx.tlac.tlac_text);
        };
        dc.SetTextAlign(TA_LEFT | TA_TOP);
        dc.SetTextColor(0);
        if (dlzka < miesto) {
            napis(r.x, t);
        } else {
            // Two columns side by side, split at the first blank from 40 % of
            // the list on (a list of one character is looked at whole).
            const int medzera = rt::InStr(std::max<int>(1, rt::CInt(0.4 * t.size())), t, QStringLiteral(" "));
            // No blank after the start: the whole list goes in the second-half column.
            if (medzera == 0) {
                napis(r.x_druha_polovica, t);
            } else {
                napis(r.x_prva_polovica, t.left(medzera));
                napis(r.x_druha_polovica, t.mid(medzera));
            }
        }
    }
    // Released on every path, also when nothing was drawn.
    skonci_font(ctx);
}

// z and g refer into p, which must outlive the page.
StranaVykazu::StranaVykazu(AppContext& ctx, StavStrany& s, const PodkladyTlace& p)
    : ctx(ctx), s(s), p(p), z(p.zostava), g(p.mriezka_zostavy()) {}

void StranaVykazu::vymen_za_arial(double velkost, int16_t hrubka) {
    skonci_font(ctx);
    vytvor_font_arial(ctx, velkost, hrubka);
    zacni_font(ctx);
}

bool StranaVykazu::kresli() {
    Dc& dc = *ctx.tlac.tlac_hdc;
    // Reset so an easement heading on the previous page does not carry over.
    bremeno = false;
    try {
        // Set before hlavicka, so every virtual step sees this page's number.
        s.tlac_strana = s.aktualna_strana;
        s.tlac_riadok = 0;
        hlavicka();
        dc.SetTextAlign(TA_LEFT | TA_TOP);
        dc.SetTextColor(0);
        cislo();
        dc.SetBkMode(TRANSPARENT);

        const int od = s.riadok_od;
        const int po = s.riadok_do;
        for (int i = od; i <= po; ++i) {
            // A new font for each row, released after it, so a row may swap in Arial without
            // touching the next.
            FontO(ctx);
            zacni_font(ctx);
            s.tlac_riadok = rt::CInt(s.tlac_riadok + 1.0);
            // Drawn once, with the page's row count; a page whose riadok_od is past riadok_do
            // draws no rulings.
            if (s.tlac_riadok == 1) ciary(po - od + 1);
            const QString t = g.TextMatrix(i, 0);
            // Reset for each row, since a row may leave another alignment.
            dc.SetTextAlign(TA_LEFT | TA_TOP);
            riadok(i, t);
            skonci_font(ctx);
        }
        po_riadkoch();
        // Left at 0 for the next page.
        s.tlac_riadok = 0;
        return true;
    } catch (const rt::RuntimeError& e) {
        const QString sprava = e.cislo() == 482 ? QStringLiteral("Tlačiareň nereaguje !")
                                                : text_chyby() + QString::number(e.cislo());
        ctx.spravy().msgbox(sprava, Ikona::Kriticka, kTitulokSprava);
        // Releases the font of the row that failed.
        skonci_font(ctx);
        return false;
    }
}
