/*
 * Builds statement grids by hand for print tests: each helper appends rows through riadok, which
 * also records the last row in znacky, and some helpers set further row markers there. zaznam,
 * riadok_lv and koniec_zaznamov take form C column positions and map them onto form E's columns
 * with stlpec. Once the rows are in place, zapis_strany writes page starts into the context, and
 * na_tlac or zaregistruj hands the grid and its markers to the printing code. zaregistruj copies
 * the markers when it is called, so it comes after the last row, and the grid must outlive that
 * source because only its address is passed on.
 */
#include "support/statement_grid.h"

#include "program/app_context.h"

#include <algorithm>

// Both forms start with four fixed header rows and default to 35 rows a page on form E and 50 on
// form C.
RucnaZostava::RucnaZostava(bool tlacivo_e) : tlacivo_e_(tlacivo_e) {
    grid.setCols(tlacivo_e ? 18 : 16);
    grid.setRows(4);
    grid.setFixedRows(4);
    na_stranu = tlacivo_e ? 35 : 50;
    // Page 1 begins at row 4, which the compilation leaves empty.
    riadok();
}

// The new row's index is the old row count. Cells beyond the column count are dropped, so a short
// list leaves the remaining columns empty.
int RucnaZostava::riadok(const QStringList& bunky) {
    const int r = grid.Rows();
    grid.setRows(r + 1);
    for (int c = 0; c < bunky.size() && c < grid.Cols(); ++c) grid.setTextMatrix(r, c, bunky[c]);
    znacky.zostava_posledny_riadok = r;
    return r;
}

// Only the first 16 cells are used. On form E, C column 2 goes to E column 4 and C 15 to E 17,
// which leaves E columns 0 and 3 free for vlozka and parcela_e. On form C those two arguments are
// ignored.
int RucnaZostava::zaznam(const QStringList& bunky_c, const QString& vlozka, const QString& parcela_e) {
    const int r = riadok();
    for (int c = 0; c < bunky_c.size() && c < 16; ++c) grid.setTextMatrix(r, stlpec(c), bunky_c[c]);
    if (tlacivo_e_) {
        grid.setTextMatrix(r, 0, vlozka);
        grid.setTextMatrix(r, 3, parcela_e);
    }
    return r;
}

int RucnaZostava::nadpis(const QString& text) {
    const int r = riadok({text});
    riadok();
    return r;
}

// Value i lands in C column 3 + i, which is E column 5 + i.
int RucnaZostava::riadok_lv(const QString& text, const QStringList& hodnoty_od_3) {
    const int r = riadok({text});
    for (int i = 0; i < hodnoty_od_3.size(); ++i) grid.setTextMatrix(r, stlpec(3 + i), hodnoty_od_3[i]);
    return r;
}

// zostava_riadok_ciary is set to the totals row, which is one row below the dashed line.
void RucnaZostava::koniec_zaznamov(const QStringList& sucty_od_3) {
    // On every form, each column of the closing line gets the same run of dashes.
    riadok(QStringList(grid.Cols(), QString(tlacivo_e_ ? 172 : 149, u'-')));
    const int r = riadok({QStringLiteral("Spolu  :")});
    for (int i = 0; i < sucty_od_3.size(); ++i) grid.setTextMatrix(r, stlpec(3 + i), sucty_od_3[i]);
    znacky.zostava_riadok_ciary = r;
}

int RucnaZostava::poznamka(const QString& text) { return riadok(QStringList(grid.Cols(), text)); }

// Worked example: three lines under "Legenda: " give a count of 4, because the header row is
// counted too.
void RucnaZostava::legenda(const QStringList& riadky) {
    znacky.vykaz_legenda_riadok = poznamka(QStringLiteral("Legenda: "));
    for (const QString& t : riadky) poznamka(t);
    znacky.vykaz_legenda_pocet = posledny() - znacky.vykaz_legenda_riadok + 1;
}

void RucnaZostava::strany_po(int riadkov_na_stranu) { na_stranu = riadkov_na_stranu; }

// Page p starts at grid row 4 + na_stranu × (p − 1). With 50 rows a page, pages 1, 2 and 3 start
// at rows 4, 54 and 104. Entry 0 stays 0, and each start is capped at 32767 so that it fits
// int16_t.
void RucnaZostava::zapis_strany(AppContext& ctx) const {
    const auto nastav = [this](auto& zac) {
        zac[0] = 0;
        for (size_t p = 1; p < zac.size(); ++p)
            zac[p] = static_cast<int16_t>(std::min<int>(4 + na_stranu * static_cast<int>(p - 1), 32767));
    };
    if (tlacivo_e_) nastav(ctx.vykaz.strana_zac_e);
    else nastav(ctx.vykaz.strana_zac_c);
}

ZostavaNaTlac RucnaZostava::na_tlac() const {
    ZostavaNaTlac z = znacky;
    z.mriezka = &grid;
    // Rows 4 to 53 make one page at 50 rows a page. A last row of 54 gives (54 − 4) / 50 + 1 = 2.
    z.strana_pocet = (posledny() - 4) / na_stranu + 1;
    z.strana_pocet_tlac = z.strana_pocet;
    return z;
}

void RucnaZostava::zaregistruj(AppContext& ctx) const {
    zapis_strany(ctx);
    // Form E is flagged as −1 and form C as 0.
    ctx.program.vykaz_tlacivo_e = tlacivo_e_ ? -1 : 0;
    const ZostavaNaTlac z = na_tlac();
    // The lambda returns the copy made at this point, so rows added afterwards do not change the
    // page count it reports.
    ctx.program.zdroje_tlace.zostava = [z] { return z; };
}

void vzorova_zostava(RucnaZostava& z) {
    const QString e1 = QStringLiteral("1");
    z.znacky.ps_blok_zaciatok = 4;
    z.nadpis(QStringLiteral("Stav právny"));
    z.riadok({QStringLiteral("Pôvodné kat.úz. : Dúbravka")});
    z.riadok_lv(QStringLiteral("LV pred THM"), {});
    z.zaznam({QStringLiteral("*5"), QStringLiteral("301"), QString(), QStringLiteral("1"), QStringLiteral("2345"),
              QStringLiteral("orná pôda"), QStringLiteral("1"), QString(), QStringLiteral("120"), QStringLiteral("301"),
              QStringLiteral("120"), QStringLiteral("(301/1"), QStringLiteral("1"), QStringLiteral("2345"),
              QStringLiteral("záhrada)"), QStringLiteral("Novák Ján")},
             e1, QStringLiteral("301"));
    z.zaznam({QStringLiteral("1234567"), QStringLiteral("302"), QString(), QString(), QStringLiteral("9999"),
              QStringLiteral("orná pôda"), QString(), QString(), QString(), QString(), QString(),
              QStringLiteral("(302/2"), QString(), QStringLiteral("9999"), QStringLiteral("zastavané plochy")},
             QStringLiteral("1234567"));
    // Worked example: row 4 is empty, the heading takes rows 5–6, the territory line is row 7, the
    // LV row is row 8 and the records are rows 9–10. That gives ps_blok_koniec = 10 + 1 − 3 = 8.
    z.znacky.ps_blok_koniec = z.posledny() + 1 - 3;
    // This block is closed by hand instead of with koniec_zaznamov, so zostava_riadok_ciary is
    // left for the closing line at the end of the records.
    z.riadok(QStringList(z.grid.Cols(), QString(z.tlacivo_e() ? 172 : 149, u'-')));
    z.riadok({QStringLiteral("Spolu  :"), QString(), QString(), QStringLiteral("1"), QStringLiteral("2344")});
    // The totals row is row 12 here, so ps_blok_sucet is 9.
    z.znacky.ps_blok_sucet = z.posledny() - 3;
    z.riadok();
    z.nadpis(QStringLiteral("Stav právny VB"));
    z.zaznam({QStringLiteral("44"), QString(), QStringLiteral("45"), QString(), QStringLiteral("300"),
              QStringLiteral("orná pôda"), QStringLiteral("2"), QStringLiteral("45/2"), QStringLiteral("30"),
              QString(), QString(), QStringLiteral("45/1"), QString(), QStringLiteral("270"),
              QStringLiteral("orná pôda"), QStringLiteral("Kováč Juraj")});
    z.nadpis(QStringLiteral("Stav právny je totožný s registrom C KN - VB"));
    z.nadpis(QStringLiteral("Stav právny je totožný s registrom C KN"));
    z.nadpis(QStringLiteral("Stav podľa schváleného rozdeľovacieho plánu PPÚ a registra C KN"));
    z.nadpis(QStringLiteral("Stav podľa registra C KN"));
    z.zaznam({QStringLiteral("123456"), QString(), QStringLiteral("700"), QStringLiteral("12"),
              QStringLiteral("1000"), QStringLiteral("orná pôda"), QStringLiteral("4"), QStringLiteral("700/2"),
              QStringLiteral("10"), QStringLiteral("700/9"), QStringLiteral("15"), QStringLiteral("700/1"),
              QStringLiteral("12"), QStringLiteral("0005"), QStringLiteral("zastavané plochy"),
              QStringLiteral("Horváth Peter")},
             QStringLiteral("55"), QStringLiteral("700"));
    z.zaznam({QString(), QString(), QString(), QString(), QString(), QStringLiteral("15"), QString(), QString(),
              QString(), QString(), QString(), QString(), QString(), QString(), QStringLiteral("16"),
              QStringLiteral("Horváthová Anna")});
    z.riadok_lv(QStringLiteral("len dom"), {QString(), QString(), QString(), QString(), QString(), QString(),
                                            QString(), QString(), QStringLiteral("701"), QString(),
                                            QStringLiteral("18"), QStringLiteral("rodinný dom")});
    z.riadok({QStringLiteral("--------")});
    z.zaznam({QStringLiteral("12"), QString(), QStringLiteral("702"), QString(), QStringLiteral("80"),
              QStringLiteral("záhrada"), QString(), QString(), QString(), QString(), QString(),
              QStringLiteral("702"), QString(), QStringLiteral("80"), QStringLiteral("zaniká")});
    z.koniec_zaznamov({QStringLiteral("13"), QStringLiteral("3424"), QString(), QString(), QStringLiteral("30"),
                       QString(), QStringLiteral("15"), QString(), QStringLiteral("14"), QStringLiteral("3619")});
    z.riadok();
    z.poznamka(QStringLiteral("Poznámky:"));
    z.poznamka(QStringLiteral("1) Hranica podľa stavu v teréne, overená pri miestnom šetrení za účasti vlastníkov."));
    z.poznamka(QString(10, u' ') + QStringLiteral("pokračovanie odsadenej poznámky"));
    z.riadok();
    z.legenda({QStringLiteral("Kód spôsobu využívania  5     - záhrada"), QStringLiteral("15    - orná pôda"),
               QStringLiteral("Kód druhu stavby  8  - rodinný dom")});
}

// With the default 11000 records, the last row is 11224. That gives (11224 − 4) / 50 + 1 = 225
// pages on form C and 321 pages on form E.
void velka_zostava(RucnaZostava& z, int zaznamov) {
    z.nadpis(QStringLiteral("Stav podľa registra C KN"));
    for (int i = 1; i <= zaznamov; ++i) {
        const QString n = QString::number(i);
        z.zaznam({QString::number(1000 + i % 900), QString(), n, QString(), QString::number(100 + i % 9000),
                  QStringLiteral("orná pôda"), QString(), QString(), QString(), QString(), QString(),
                  n + QStringLiteral("/1"), QString(), QString::number(100 + i % 9000), QStringLiteral("záhrada"),
                  QStringLiteral("Vlastník ") + n},
                 QString::number(i % 700), n);
    }
    z.koniec_zaznamov({QStringLiteral("110"), QStringLiteral("2345")});
    z.riadok();
    z.poznamka(QStringLiteral("Poznámky:"));
    for (int i = 1; i <= 200; ++i)
        z.poznamka(QStringLiteral("%1) Poznámka k parcele %2 o hranici podľa stavu v teréne.").arg(i).arg(i * 7));
    z.riadok();
    QStringList legenda{QStringLiteral("Kód spôsobu využívania  5     - záhrada")};
    // Ten use-code lines sit between the two captions, making 12 legend lines. vykaz_legenda_pocet
    // is 13 once the "Legenda: " row is counted.
    for (int i = 0; i < 10; ++i) legenda << QStringLiteral("%1    - kód využívania %1").arg(10 + i);
    legenda << QStringLiteral("Kód druhu stavby  8  - rodinný dom");
    z.legenda(legenda);
}
