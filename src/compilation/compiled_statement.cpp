#include "compilation/compiled_statement.h"

#include "compilation/kn_block.h"
#include "compilation/legal_block.h"
#include "compilation/page_starts.h"
#include "platform/messages.h"
#include "platform/runtime.h"
#include "program/app_context.h"

#include <array>

namespace {

// One column of a form: width in twips and its captions in header rows 2 and 3.
struct StlpecFormy {
    int sirka;
    const char* riadok2;
    const char* riadok3;
};

const std::array<StlpecFormy, kStlpceC> kFormaC{{
    {650, "Pk.vl.", "LV"},
    {900, "Číslo parcely", "PK"},
    {900, "Číslo parcely", "KN"},
    {450, "Výmera", "ha"},
    {450, "Výmera", "m2"},
    {1200, "Druh", "pozemku"},
    {400, "", "Diel"},
    {900, "k parcele", "číslo"},
    {800, "", "m2"},
    {900, "od parcely", "číslo"},
    {800, "", "m2"},
    {1100, "Číslo", "parcely"},
    {450, "Výmera", "ha"},
    {450, "Výmera", "m2"},
    {1200, "Druh", "pozemku"},
    {2300, "Vlastník", "(iná opráv. osoba)"},
}};

const std::array<StlpecFormy, kStlpceE> kFormaE{{
    {650, "Číslo", "Pk"},
    {650, "Číslo", "LV"},
    {900, "Číslo parcely", "PK"},
    {900, "Číslo parcely", "KN-E"},
    {900, "Číslo parcely", "KN-C"},
    {450, "Výmera", "ha"},
    {450, "Výmera", "m2"},
    {1180, "Druh", "pozemku"},
    {400, "", "Diel"},
    {900, "k parcele", "číslo"},
    {800, "", "m2"},
    {900, "od parcely", "číslo"},
    {800, "", "m2"},
    {1100, "Číslo", "parcely"},
    {450, "Výmera", "ha"},
    {450, "Výmera", "m2"},
    {1180, "Druh", "pozemku"},
    {2300, "Vlastník", "( iná opráv. osoba)"},
}};

// Row 0 carries the program's name, row 1 the three groups of columns: the
// former state, the changes (the part columns) and the new state. The group
// captions are written into every column of their group, so that free merging
// shows each as one cell.
template <size_t N>
void definicia(ZostavenyVykaz& z, const std::array<StlpecFormy, N>& forma, int prve_zmeny, int prvy_novy) {
    Grid& g = z.grid;
    g.setRows(kRiadkyDefinicie);
    g.setCols(static_cast<int>(N));
    g.Clear();
    g.zrus_zlucenia();
    for (int c = 0; c < static_cast<int>(N); ++c) g.setColWidth(c, forma[static_cast<size_t>(c)].sirka);
    g.setVolneZlucovanie(true);

    for (int r = 0; r <= 2; ++r) g.setMergeRow(r, true);
    for (int c = 0; c < static_cast<int>(N); ++c) {
        const StlpecFormy& s = forma[static_cast<size_t>(c)];
        z.napis(0, c, QStringLiteral("Tarvix"), kStredTucne);
        const char* skupina = c < prve_zmeny ? "Doterajší stav" : c < prvy_novy ? "Zmeny" : "Nový stav";
        z.napis(1, c, QString::fromUtf8(skupina), kStred);
        // Every header cell is centred, also the empty captions of row 2.
        z.napis(2, c, QString::fromUtf8(s.riadok2), kStred);
        z.napis(3, c, QString::fromUtf8(s.riadok3), kStred);
    }
}

// Redraw is held off while the grid is built and comes back however the
// build ends.
class BezPrekreslenia {
public:
    explicit BezPrekreslenia(Grid& g) : g_(g), predtym_(g.Redraw()) { g_.setRedraw(false); }
    ~BezPrekreslenia() { g_.setRedraw(predtym_); }
    BezPrekreslenia(const BezPrekreslenia&) = delete;
    BezPrekreslenia& operator=(const BezPrekreslenia&) = delete;

private:
    Grid& g_;
    bool predtym_;
};

// A build runs: the index is checked once, and no more after the build,
// however it ends.
class Zostavovanie {
public:
    explicit Zostavovanie(ZostavenyVykaz& z) : z_(z) {
        z_.v_zostave = true;
        z_.index_overeny = false;
    }
    ~Zostavovanie() { z_.v_zostave = z_.index_overeny = false; }
    Zostavovanie(const Zostavovanie&) = delete;
    Zostavovanie& operator=(const Zostavovanie&) = delete;

private:
    ZostavenyVykaz& z_;
};

}  // namespace

ZostavenyVykaz::ZostavenyVykaz() {
    grid.setFixedCols(0);
    grid.setFixedRows(kRiadkyHlavicky);
    grid.setRows(kRiadkyDefinicie);
    grid.setCols(kStlpceC);
}

void ZostavenyVykaz::zabezpec_riadok(int r) {
    if (r >= grid.Rows()) grid.setRows(r + 1);
}

void ZostavenyVykaz::napis(int r, int c, const QString& text, const FormatBunky& format) {
    zabezpec_riadok(r);
    grid.setTextMatrix(r, c, text);
    grid.setCellAlignment(r, c, format.zarovnanie);
    if (format.tucne) grid.setCellFontBold(r, c, true);
    if (format.velkost > 0) grid.setCellFontSize(r, c, format.velkost);
}

void ZostavenyVykaz::napis_text(int r, int c, const QString& text) {
    zabezpec_riadok(r);
    grid.setTextMatrix(r, c, text);
}

void ZostavenyVykaz::napis_cez_riadok(int r, const QString& text, const FormatBunky& format) {
    for (int c = 0; c <= posledny_stlpec(); ++c) napis(r, c, text, format);
}

int ZostavenyVykaz::napis_kody(int r, int c, const QString& vyuzitie, int koniec) {
    if (vyuzitie.isEmpty()) return koniec;
    const qsizetype plus = vyuzitie.indexOf(u'+');
    if (plus < 0) {
        napis(r + 1, c, vyuzitie, kStred);
        return r + 2;
    }
    napis(r + 1, c, vyuzitie.left(plus), kStred);
    napis(r + 2, c, vyuzitie.mid(plus + 1), kStred);
    return r + 3;
}

void ZostavenyVykaz::napis_ciaru(int r) {
    zabezpec_riadok(r);
    grid.setMergeRow(r, true);
    napis_cez_riadok(r, QString(tlacivo_e ? kCiaraE : kCiaraC, u'-'), FormatBunky{true, Qt::AlignCenter, 11});
}

void ZostavenyVykaz::vynuluj_znacky() {
    dokoncene = false;
    zostava_riadok_ciary = 0;
    zostava_posledny_riadok = 0;
    vykaz_legenda_riadok = 0;
    vykaz_legenda_pocet = 0;
    zostava_legenda_riadok = 0;
    ps_blok_zaciatok = 0;
    ps_blok_koniec = 0;
    ps_blok_sucet = 0;
    vykaz_riadok_ps_koniec = 0;
    vykaz_riadok_ps_ciara = 0;
    ps_bez_vymery = false;
    strana_pocet = 0;
    strana_pocet_tlac = 0;
    strana_aktualna = 0;
    zostava_riadok = 0;
    zostava_koniec_lv = 0;
    zostava_koniec_dot = 0;
    zostava_koniec_diely = 0;
    zostava_koniec_nov = 0;
    zostava_koniec_vlast = 0;
    pozn_nadpis.clear();
    pozn_riadky_navyse = 0;
}

void definicia_tabulky_C(ZostavenyVykaz& z) {
    z.tlacivo_e = false;
    definicia(z, kFormaC, 6, 11);
}

void definicia_tabulky_E(ZostavenyVykaz& z) {
    z.tlacivo_e = true;
    definicia(z, kFormaE, 8, 13);
}

void obnova_tabulky(AppContext& ctx, bool tlacivo_e, ZostavenyVykaz& z) {
    BezPrekreslenia bez(z.grid);
    z.vynuluj_znacky();
    if (tlacivo_e) definicia_tabulky_E(z);
    else definicia_tabulky_C(z);

    // One look whether the parcel index fits the statement serves both blocks.
    const Zostavovanie zostavovanie(z);

    bool dokoncene = true;
    switch (ctx.vykaz.vykaz_typ) {
        case vykaz_typ_totozny_nedielovat:
        case vykaz_typ_totozny_dielovat:
        case vykaz_typ_vyrovnanie_hranice:
            // The KN block follows the header; it ends by counting the pages
            // and marking their starts.
            dokoncene = Stav_KN(ctx, z);
            break;
        case vykaz_typ_netotozny_dielovat:
        case vykaz_typ_netotozny_aj_kn:
        case vykaz_typ_zjednoduseny:
        case vykaz_typ_zjednodusene_diely:
            // The legal-state block follows the header and leaves the cursor
            // on its closing line, where the KN block goes on, also after a
            // failure of the legal-state block.
            dokoncene = Stav_Pravny(ctx, z);
            dokoncene = Stav_KN(ctx, z) && dokoncene;
            break;
        default:
            ctx.spravy().msgbox(QStringLiteral("Neznámy typ výkazu výmer."), Tlacidla::OK, Ikona::Vykricnik,
                                kTitulokSprava);
            dokoncene = false;
            break;
    }

    // The user goes on looking at the same part of the statement; a row in
    // the header or past the grid shows the grid from its first row below it.
    if (z.zostava_horny_riadok < kRiadkyHlavicky || z.zostava_horny_riadok >= z.grid.Rows())
        z.zostava_horny_riadok = kRiadkyHlavicky;
    z.grid.setTopRow(z.zostava_horny_riadok);
    z.dokoncene = dokoncene;
}

ParVymery par_vymery(const QString& vymera) {
    ParVymery p;
    const double hodnota = rt::Val(vymera);
    if (hodnota > 9999) {
        const double ha = rt::Int(hodnota / 10000);
        p.ha = ha < 9.2e18 ? QString::number(static_cast<int64_t>(ha)) : rt::CStr(ha);
    }
    p.m2 = rt::Right(vymera, 4);
    return p;
}

ParVymery par_vymery(int64_t sucet) {
    const QString text = QString::number(sucet);
    return ParVymery{sucet > 9999 ? QString::number(sucet / 10000) : QString(), rt::Right(text, 4)};
}

ZostavaNaTlac zostava_na_tlac(const ZostavenyVykaz& z) {
    ZostavaNaTlac t;
    t.mriezka = &z.grid;
    t.strana_pocet = z.strana_pocet;
    t.strana_pocet_tlac = z.strana_pocet_tlac;
    t.zostava_posledny_riadok = z.zostava_posledny_riadok;
    t.zostava_riadok_ciary = z.zostava_riadok_ciary;
    t.vykaz_legenda_riadok = z.vykaz_legenda_riadok;
    t.vykaz_legenda_pocet = z.vykaz_legenda_pocet;
    t.ps_blok_zaciatok = z.ps_blok_zaciatok;
    t.ps_blok_koniec = z.ps_blok_koniec;
    t.ps_blok_sucet = z.ps_blok_sucet;
    return t;
}
