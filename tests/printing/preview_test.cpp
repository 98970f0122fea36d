/*
 * Checks, for each print kind, how the preview counts and pages through pages, which rows a
 * statement page shows, which paging buttons are enabled and how the picture is placed by its
 * scroll bars. Each test builds a Nahladnik, which owns a TestContext, a recording device and a
 * Nahlad. The test sets the kind and form number, registers its inputs (a statement grid, a
 * protocol grid, a printer) in the context, then calls aktivuj and pages with klikni. Results are
 * read from the Nahlad's state and controls, from the device's record of drawing calls and from
 * the messages the context collects.
 */
#include "printing/preview.h"

#include "support/fake_printer.h"
#include "support/recorded_page.h"
#include "support/statement_grid.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

// A preview of a print kind with its inputs, drawing on a listing device.
struct Nahladnik {
    // The form number only matters for the "tlacivo" kind. Recording is turned on before anything
    // is drawn, so the first recorded call is the first one the preview makes.
    explicit Nahladnik(const QString& typ, int16_t tlacivo = 0) {
        ctx().program.nahlad_typ = typ;
        ctx().program.tlacivo_typ = tlacivo;
        dc.zapni_zaznam();
    }
    AppContext& ctx() { return t.ctx(); }
    // The print inputs are taken at activation, so everything a test registers in zdroje_tlace has
    // to be set before this call.
    void aktivuj() {
        n.podklady.zober(ctx().program.zdroje_tlace);
        aktivuj_nahlad(ctx(), n, dc);
    }
    // As the paging tests trace it, 3 goes back one page and 4 forward one, 11 back five and 12
    // forward five; each stops at the first or the last page.
    void klikni(std::initializer_list<int> tlacidla) {
        for (int c : tlacidla) listuj(ctx(), n, dc, c);
    }
    // A compiled statement of `stran` pages of 40 empty rows from row 4,
    // printed in the default print font.
    void vykaz(int16_t stran) {
        // Four rows come before the first page, then 40 per page; with `stran` 3 that is 124 rows,
        // the last at 123 = 3 + 40 x 3.
        mriezka.setCols(16);
        mriezka.setRows(4 + 40 * stran);
        ctx().pismo.tlac_pismo_nazov = QStringLiteral("Courier New");
        ctx().pismo.tlac_pismo_vyska_c = 10;
        ctx().pismo.tlac_pismo_sirka_c = 66;
        ctx().pismo.tlac_pismo_hrubka_c = 550;
        // The loop runs to stran + 1 so the page after the last one also has a start, which closes
        // the last page's rows. Form C pages start every 40 rows and form E pages every 30; page 2
        // on form E starts at 34.
        for (int p = 1; p <= stran + 1; ++p) {
            ctx().vykaz.strana_zac_c[p] = static_cast<int16_t>(4 + 40 * (p - 1));
            ctx().vykaz.strana_zac_e[p] = static_cast<int16_t>(4 + 30 * (p - 1));
        }
        ZostavaNaTlac z;
        z.mriezka = &mriezka;
        z.strana_pocet = stran;
        z.strana_pocet_tlac = stran;
        z.zostava_posledny_riadok = static_cast<int16_t>(3 + 40 * stran);
        // The lambda copies z, and z points at mriezka, so the Nahladnik must outlive the preview
        // that reads it.
        ctx().program.zdroje_tlace.zostava = [z] { return z; };
    }
    // Which of Command2, 3, 4, 11, 12 are enabled, as "2 3 4 11 12" with "-"
    // for a disabled one.
    std::string tlacidla() const {
        // On a middle page all five are enabled, giving "2 3 4 11 12"; on the last page the
        // forward ones are off, giving "2 3 - 11 -".
        std::string s;
        for (int c : {2, 3, 4, 11, 12}) {
            if (!s.empty()) s += ' ';
            s += n.ovladace.povolene[c] ? std::to_string(c) : "-";
        }
        return s;
    }
    QString text1() const { return n.ovladace.text1; }

    TestContext t;
    RecordingDc dc;
    Nahlad n;
    Grid mriezka;
};

// A single page gives 1/1 with every paging button off and rows 4..43. The preview draws at scale
// 0.41 on the recording device itself.
TEST(Preview, StatementOfOnePage) {
    Nahladnik h(QStringLiteral("ZQ1"));
    h.vykaz(1);
    h.aktivuj();
    EXPECT_EQ(h.text1(), QStringLiteral("1/1"));
    EXPECT_EQ(h.tlacidla(), "- - - - -");
    EXPECT_TRUE(h.n.ovladace.hscroll_povoleny);
    EXPECT_EQ(h.n.ovladace.vscroll, 0);
    EXPECT_EQ(h.n.stav.riadok_od, 4);
    EXPECT_EQ(h.n.stav.riadok_do, 43);
    EXPECT_EQ(h.n.ovladace.fokus, 6);
    EXPECT_EQ(h.ctx().tlac.tlac_mierka, 0.41);
    EXPECT_EQ(h.ctx().tlac.tlac_hdc, &h.dc);
    // Statement pages have opaque text.
    ASSERT_FALSE(h.dc.zaznam().empty());
    EXPECT_EQ(h.dc.zaznam().front().popis(), QStringLiteral("SetBkMode 2"));
}

TEST(Preview, PagingThroughTwelvePages) {
    struct Pripad {
        std::initializer_list<int> kliky;
        int strana;
        const char* tlacidla;
        int fokus;  // 0: the focus stays where it is
    };
    // A trace of {4, 4, 12}: page 1, then 2, then 3, then five more to 8. A trace of {12, 4, 4, 4,
    // 4, 12}: 6, then 10, then 12, capped at the last page.
    const Pripad pripady[] = {
        {{}, 1, "2 - 4 - 12", 6},
        {{4}, 2, "2 3 4 11 12", 0},
        {{4, 4, 11}, 1, "2 - 4 - 12", 6},
        {{4, 4, 12}, 8, "2 3 4 11 12", 6},
        {{12, 4, 4, 4, 4, 12}, 12, "2 3 - 11 -", 6},
        {{12, 4, 4, 4, 4, 4}, 11, "2 3 4 11 12", 0},
        {{12, 4, 4, 4, 4, 4, 4}, 12, "2 3 - 11 -", 3},
        {{4, 3}, 1, "2 - 4 - 12", 4},
        {{12, 12, 11}, 6, "2 3 4 11 12", 6},
    };
    for (const Pripad& c : pripady) {
        Nahladnik h(QStringLiteral("ZQ1"));
        h.vykaz(12);
        h.aktivuj();
        h.klikni(c.kliky);
        EXPECT_EQ(h.n.stav.aktualna_strana, c.strana);
        EXPECT_EQ(h.text1(), QString::number(c.strana) + QStringLiteral("/12"));
        EXPECT_EQ(h.tlacidla(), c.tlacidla) << "page " << c.strana;
        EXPECT_EQ(h.n.ovladace.fokus, c.fokus) << "page " << c.strana;
        // The rows of the page shown.
        EXPECT_EQ(h.n.stav.riadok_od, 4 + 40 * (c.strana - 1));
        EXPECT_EQ(h.n.stav.riadok_do, 3 + 40 * c.strana);
        EXPECT_TRUE(h.t.spravy.spravy().empty());
    }
}

TEST(Preview, StatementPagesShowTheRowsOfThePage) {
    // Three pages of 50 rows: records from row 7 (row 4 empty, 5 the
    // heading, 6 empty), each with its row in column 2.
    Nahladnik h(QStringLiteral("ZQ1"));
    h.ctx().pismo.tlac_pismo_nazov = QStringLiteral("Courier New");
    h.ctx().pismo.tlac_pismo_vyska_c = 10;
    h.ctx().pismo.tlac_pismo_sirka_c = 66;
    RucnaZostava z;
    z.nadpis(QStringLiteral("Stav podľa registra C KN"));
    while (z.posledny() < 140) z.zaznam({QString(), QString(), QString::number(z.posledny() + 1)});
    z.koniec_zaznamov({});
    z.zaregistruj(h.ctx());
    // The first record drawn on the page must carry the number r, so it shows which row the page
    // starts at.
    const auto prvy_zaznam = [&](int r) {
        // Column 2 (between the rules at 288 and 426) of the first line
        // (y 469 + 50) at the preview's scale.
        for (const NakreslenyText& t : precitaj_stranu(h.dc.zaznam()).texty)
            if (t.y == 213 && t.x + t.sirka > na_zariadenie(288, kMierkaNahladu) &&
                t.x + t.sirka < na_zariadenie(426, kMierkaNahladu))
                return t.text.trimmed().toInt() == r;
        return false;
    };
    h.aktivuj();
    EXPECT_EQ(h.text1(), QStringLiteral("1/3"));
    EXPECT_NE(precitaj_stranu(h.dc.zaznam()).text(QStringLiteral("Stav podľa registra C KN")), nullptr);
    h.dc.vymaz_zaznam();
    h.klikni({12});
    EXPECT_EQ(h.text1(), QStringLiteral("3/3"));
    // Page 3 starts at row 104, and paging back one page below shows page 2, which starts at 54.
    EXPECT_TRUE(prvy_zaznam(104));
    h.dc.vymaz_zaznam();
    h.klikni({3});
    EXPECT_TRUE(prvy_zaznam(54));
    EXPECT_TRUE(h.t.spravy.spravy().empty()) << h.t.spravy.texty().join(u'\n').toStdString();
}

// A page runs from its start in strana_zac_c to one row before the next page's start, but never
// past zostava_posledny_riadok. Page 3 here gives 84 to min(499, 100), which is 100.
TEST(Preview, RowsOfAStatementPageStopAtTheLastRow) {
    Nahladnik h(QStringLiteral("ZQ1"));
    h.vykaz(3);
    StavStrany& s = h.n.stav;
    s.pocet_stran = 3;
    ZostavaNaTlac z;
    z.zostava_posledny_riadok = 100;
    // The page after the last starts past the grid.
    h.ctx().vykaz.strana_zac_c[4] = 500;
    struct Pripad {
        int strana, od, po;
    };
    for (const Pripad& c : {Pripad{1, 4, 43}, Pripad{2, 44, 83}, Pripad{3, 84, 100}}) {
        riadky_strany(h.ctx(), s, z, c.strana);
        EXPECT_EQ(s.riadok_od, c.od);
        EXPECT_EQ(s.riadok_do, c.po);
    }
    // A statement of one page whose second start lies past the grid.
    z.zostava_posledny_riadok = 30;
    s.pocet_stran = 1;
    // The next page would start at row 44, but the statement ends at 30, so the page stops there.
    riadky_strany(h.ctx(), s, z, 1);
    EXPECT_EQ(s.riadok_do, 30);
    // The last page of the default page-start table, and the pages past it,
    // which go on at 50 rows.
    h.ctx().vykaz.nastav_predvolene_strany();
    z.zostava_posledny_riadok = 30110;
    s.pocet_stran = kPocetStranC + 3;
    for (const Pripad& c : {Pripad{kPocetStranC, 29954, 30003}, Pripad{kPocetStranC + 1, 30004, 30053},
                            Pripad{kPocetStranC + 3, 30104, 30110}}) {
        riadky_strany(h.ctx(), s, z, c.strana);
        EXPECT_EQ(s.riadok_od, c.od) << c.strana;
        EXPECT_EQ(s.riadok_do, c.po) << c.strana;
    }
}

// Form E is drawn in landscape: the picture is 20500 x 14650 twips and the form stands 40 pixels
// into it. Pages run 30 rows each from strana_zac_e, so page 1 holds 4..33 and page 2 holds
// 34..63.
TEST(Preview, StatementOnFormETakesItsPageStartsAndThePrintersMargin) {
    Nahladnik h(QStringLiteral("ZQ2"));
    pouzi_tlaciaren(h.ctx(), std::make_shared<FakeTlaciaren>(QStringLiteral("HP"), QStringList{},
                                                             geometria_papiera({210, 297}, 600, 50, false)));
    h.vykaz(3);
    h.aktivuj();
    EXPECT_TRUE(je_na_sirku(h.ctx()));
    EXPECT_EQ(rozmer_obrazka(h.ctx()), QSize(20500, 14650));
    EXPECT_EQ(h.n.stav.okraj_tlaciarne, 50);
    EXPECT_EQ(h.n.stav.posun_x, 40);
    EXPECT_EQ(h.n.stav.riadok_od, 4);
    EXPECT_EQ(h.n.stav.riadok_do, 33);
    EXPECT_EQ(h.text1(), QStringLiteral("1/3"));
    EXPECT_TRUE(h.n.ovladace.hscroll_povoleny);
    h.klikni({4});
    EXPECT_EQ(h.n.stav.riadok_od, 34);
    EXPECT_EQ(h.n.stav.riadok_do, 63);
}

TEST(Preview, ProtocolPagesFromItsGrid) {
    struct Pripad {
        int riadkov;  // rows of the protocol's layout grid, -1 for no protocol window
        const char* text1;
        const char* tlacidla;
    };
    // The page count comes from the grid's rows. 5 rows, or no protocol window at all, give no
    // page and "1/0"; 6 and 51 rows give one page, 53 and 97 give two, and 99 give three.
    const Pripad pripady[] = {
        {-1, "1/0", "- - - - -"},        {5, "1/0", "- - - - -"},  {6, "1/1", "- - - - -"},
        {51, "1/1", "- - - - -"},        {53, "1/2", "2 - 4 - 12"}, {97, "1/2", "2 - 4 - 12"},
        {99, "1/3", "2 - 4 - 12"},
    };
    for (const Pripad& c : pripady) {
        Nahladnik h(QStringLiteral("ZQPD"));
        Grid protokol;
        if (c.riadkov >= 0) {
            protokol.setRows(c.riadkov);
            h.ctx().program.zdroje_tlace.protokol = [&protokol] { return &protokol; };
        }
        h.aktivuj();
        EXPECT_EQ(h.text1(), QString::fromLatin1(c.text1)) << c.riadkov;
        EXPECT_EQ(h.tlacidla(), c.tlacidla) << c.riadkov;
        EXPECT_FALSE(h.n.ovladace.hscroll_povoleny);
    }
    // An empty grid counts no pages.
    EXPECT_EQ(pocet_stran_protokolu(Grid()), 0);
}

TEST(Preview, ZpmzHasMorePagesOnlyPastFortyLines) {
    struct Pripad {
        int riadkov;
        const char* text1;
        const char* tlacidla;
    };
    // Forty lines fit on one page. 41 lines give two pages, 161 give four and 900 give ten.
    for (const Pripad& c : {Pripad{40, "1/1", "- - - - -"}, Pripad{41, "1/2", "2 - 4 - 12"},
                            Pripad{161, "1/4", "2 - 4 - 12"}, Pripad{900, "1/10", "2 - 4 - 12"}}) {
        Nahladnik h(QStringLiteral("ZPMZ"));
        for (int i = 0; i < c.riadkov; ++i) h.ctx().vykaz.zpmz_riadky.append(QStringLiteral("riadok"));
        h.aktivuj();
        EXPECT_EQ(h.text1(), QString::fromLatin1(c.text1)) << c.riadkov;
        EXPECT_EQ(h.tlacidla(), c.tlacidla) << c.riadkov;
    }
}

TEST(Preview, UnknownKindsAndForms) {
    {
        // The kind is matched case for case: the lowercase "zq1" is unknown.
        Nahladnik h(QStringLiteral("zq1"));
        h.aktivuj();
        ASSERT_EQ(h.t.spravy.spravy().size(), 1u);
        EXPECT_EQ(h.t.spravy.spravy()[0], (Sprava{QStringLiteral("Neznámy typ náhľadu !!!"), kTitulokProgramu,
                                                  Tlacidla::OK, Ikona::Informacia}));
        // The buttons stay as designed; paging forward reports, back is silent.
        EXPECT_EQ(h.tlacidla(), "2 3 4 11 12");
        EXPECT_TRUE(h.dc.zaznam().empty());
        h.t.spravy.vymaz();
        // Both forward clicks report the unknown kind, while the two backward clicks add nothing,
        // so exactly two messages remain.
        h.klikni({4, 12});
        h.klikni({3, 11});
        ASSERT_EQ(h.t.spravy.spravy().size(), 2u);
        EXPECT_EQ(h.t.spravy.spravy()[1], (Sprava{QStringLiteral("Neznámy typ náhľadu !"), kTitulokSprava,
                                                  Tlacidla::OK, Ikona::Informacia}));
    }
    // Form numbers outside 1..8 raise a critical message; the page still reads 1/1 with paging
    // off.
    for (int16_t typ : {0, 9, -1}) {
        Nahladnik h(QStringLiteral("tlacivo"), typ);
        h.aktivuj();
        ASSERT_EQ(h.t.spravy.spravy().size(), 1u);
        EXPECT_EQ(h.t.spravy.spravy()[0],
                  (Sprava{QStringLiteral("Neznámy typ tlačiva."), kTitulokProgramu, Tlacidla::OK, Ikona::Kriticka}));
        EXPECT_EQ(h.text1(), QStringLiteral("1/1"));
        EXPECT_EQ(h.tlacidla(), "- - - - -");
    }
}

// These kinds show one empty portrait page and draw nothing.
TEST(Preview, IsknPagesAreEmpty) {
    for (const char* typ : {"Parc_C", "Parc_E", "Parcely"}) {
        Nahladnik h(QString::fromLatin1(typ));
        h.aktivuj();
        EXPECT_EQ(h.text1(), QStringLiteral("1/1"));
        EXPECT_EQ(h.tlacidla(), "- - - - -");
        EXPECT_FALSE(h.n.ovladace.hscroll_povoleny);
        EXPECT_TRUE(h.dc.zaznam().empty()) << typ;
        EXPECT_TRUE(h.t.spravy.spravy().empty());
        EXPECT_FALSE(je_na_sirku(h.ctx()));
    }
}

TEST(Preview, BlankFormsSetTheirPictureAndScrollBars) {
    struct Pripad {
        int16_t typ;
        int vscroll;
        bool hscroll;
        bool na_sirku;
        bool kreslene;
    };
    const Pripad pripady[] = {
        {1, 60, false, false, true}, {2, 60, false, false, true}, {3, 0, false, false, true},
        {4, 0, false, false, true},  {5, 0, true, true, true},    {6, 0, false, false, true},
        {7, 0, false, false, true},  {8, 30, false, false, true},
    };
    for (const Pripad& c : pripady) {
        Nahladnik h(QStringLiteral("tlacivo"), c.typ);
        // vscroll starts at 17, so each form's value is seen being set by activation and not left
        // over. Forms 1 and 2 set 60, form 8 sets 30 and the rest set 0; only form 5 is landscape
        // with a horizontal scroll bar.
        h.n.ovladace.vscroll = 17;
        h.aktivuj();
        EXPECT_EQ(h.n.ovladace.vscroll, c.vscroll) << c.typ;
        EXPECT_EQ(h.n.ovladace.hscroll_povoleny, c.hscroll) << c.typ;
        EXPECT_EQ(je_na_sirku(h.ctx()), c.na_sirku) << c.typ;
        EXPECT_EQ(h.text1(), QStringLiteral("1/1"));
        EXPECT_EQ(h.tlacidla(), "- - - - -");
        const NakreslenaStrana s = precitaj_stranu(h.dc.zaznam());
        EXPECT_EQ(!s.ciary.empty(), c.kreslene) << c.typ;
        EXPECT_TRUE(h.t.spravy.spravy().empty());
    }
}

TEST(Preview, BlankFormCRulingsReachTheirDepth) {
    struct Pripad {
        int16_t typ;
        int dole;  // device y where the body rulings end
    };
    for (const Pripad& c : {Pripad{6, 1332}, Pripad{8, 902}}) {
        Nahladnik h(QStringLiteral("tlacivo"), c.typ);
        h.aktivuj();
        const NakreslenaStrana s = precitaj_stranu(h.dc.zaznam());
        // The last body ruling of form C (the GP table follows on form 8).
        const auto posledna = std::find_if(s.ciary.rbegin(), s.ciary.rend(),
                                           [](const NakreslenaCiara& l) { return l.x1 == 788 && l.y1 == 195; });
        ASSERT_NE(posledna, s.ciary.rend());
        EXPECT_EQ(*posledna, (NakreslenaCiara{788, 195, 788, c.dole, PS_SOLID, 1})) << c.typ;
        EXPECT_EQ(s.text(QStringLiteral("t.č. 6.76-1997")) != nullptr, c.typ == 6);
    }
}

TEST(Preview, BlankFormEIsRuledToItsEndFromThePicturesLeftEdge) {
    // Every setting of nast_tlac_ukoncenie must give the same 45 rulings.
    for (int16_t ukoncenie : {int16_t(1), int16_t(2), int16_t(3)}) {
        Nahladnik h(QStringLiteral("tlacivo"), 5);
        h.ctx().nastavenia.nast_tlac_ukoncenie = ukoncenie;
        h.aktivuj();
        const NakreslenaStrana s = precitaj_stranu(h.dc.zaznam());
        // The header's 26 rulings, then the body's 19 from y 475 to 2310,
        // the form's left edge 40 pixels into the picture.
        ASSERT_EQ(s.ciary.size(), 26u + 19u);
        EXPECT_EQ(s.ciary[26], (NakreslenaCiara{40, 195, 40, 947, PS_SOLID, 3}));
        EXPECT_EQ(s.ciary.back(), (NakreslenaCiara{na_zariadenie_e(2715, kMierkaNahladu, 40), 195,
                                                   na_zariadenie_e(2715, kMierkaNahladu, 40), 947, PS_SOLID, 1}));
        EXPECT_EQ(h.n.stav.posun_x, 40);
        EXPECT_EQ(h.n.ovladace.hscroll, 0);
        EXPECT_NE(s.text(QStringLiteral("t.č. 6.77-1997")), nullptr);
        EXPECT_TRUE(h.t.spravy.spravy().empty());
    }
}

TEST(Preview, StatementPagesOnFormEShowTheRowsOfThePage) {
    // Three pages of 35 rows: records from row 7, each with its row in
    // column 4 (KN-C parcel).
    Nahladnik h(QStringLiteral("ZQ2"));
    h.ctx().nastavenia.nast_tlac_napisy = false;
    h.ctx().pismo.tlac_pismo_nazov = QStringLiteral("Courier New");
    h.ctx().pismo.tlac_pismo_vyska_e = 9;
    h.ctx().pismo.tlac_pismo_sirka_e = 60;
    RucnaZostava z(true);
    z.nadpis(QStringLiteral("Stav podľa registra C KN"));
    while (z.posledny() < 100) z.zaznam({QString(), QString(), QString::number(z.posledny() + 1)});
    z.koniec_zaznamov({});
    z.zaregistruj(h.ctx());
    // The column's x is the form unit 645 at preview scale, moved by the form's 40-pixel shift
    // into the picture.
    const auto prvy_zaznam = [&](int r) {
        // Column 4 of the first line (y 450 + 49) at the preview's scale.
        const int x = na_zariadenie_e(645, kMierkaNahladu, 40);
        for (const NakreslenyText& t : precitaj_stranu(h.dc.zaznam()).texty)
            if (t.x == x && t.y == 205) return t.text.trimmed().toInt() == r;
        return false;
    };
    h.aktivuj();
    EXPECT_EQ(h.text1(), QStringLiteral("1/3"));
    const NakreslenaStrana prva = precitaj_stranu(h.dc.zaznam());
    const NakreslenyText* nadpis = prva.text(QStringLiteral("Stav podľa registra C KN"));
    ASSERT_NE(nadpis, nullptr);
    EXPECT_EQ(nadpis->x, na_zariadenie_e(1360, kMierkaNahladu, 40));
    h.dc.vymaz_zaznam();
    h.klikni({12});
    EXPECT_EQ(h.text1(), QStringLiteral("3/3"));
    // With 35-row pages from row 4, page 3 starts at 4 + 35 x 2 = 74, and one page back starts at
    // 39.
    EXPECT_TRUE(prvy_zaznam(74));
    h.dc.vymaz_zaznam();
    h.klikni({3});
    EXPECT_TRUE(prvy_zaznam(39));
    EXPECT_TRUE(h.t.spravy.spravy().empty()) << h.t.spravy.texty().join(u'\n').toStdString();
}

TEST(Preview, InputsComeFromTheOpenWindows) {
    TestContext t;
    ZdrojeTlace z;
    PodkladyTlace p;
    // With no window open, zober yields empty grids and zeros.
    p.zober(z);
    EXPECT_EQ(p.mriezka_zostavy().Rows(), 0);
    EXPECT_EQ(p.mriezka_protokolu().Rows(), 0);
    EXPECT_EQ(p.tabulka_gp_s_vykazom, 0);
    EXPECT_EQ(p.preskrtnut_overenie, 0);

    Grid zostava, protokol;
    zostava.setRows(80);
    protokol.setRows(25);
    z.zostava = [&] {
        ZostavaNaTlac v;
        v.mriezka = &zostava;
        v.strana_pocet_tlac = 2;
        v.zostava_posledny_riadok = 79;
        return v;
    };
    z.protokol = [&] { return &protokol; };
    z.tabulka_gp_s_vykazom = [] { return int16_t(1); };
    z.preskrtnut_overenie = [] { return int16_t(1); };
    p.zober(z);
    // The grids are the windows' own objects, the same addresses, while the callbacks' other
    // values are stored in PodkladyTlace.
    EXPECT_EQ(&p.mriezka_zostavy(), &zostava);
    EXPECT_EQ(&p.mriezka_protokolu(), &protokol);
    EXPECT_EQ(p.zostava.strana_pocet_tlac, 2);
    EXPECT_EQ(p.zostava.zostava_posledny_riadok, 79);
    EXPECT_EQ(p.tabulka_gp_s_vykazom, 1);
    EXPECT_EQ(p.preskrtnut_overenie, 1);
}

TEST(Preview, ScrollBarsPlaceThePicture) {
    // The viewport of a 1024 x 768 screen: 15360 - 580 wide, 768 x 15 - 650 - 2500 high.
    const int ram_v = 11520 - 650 - 2500;
    // With a scroll value of 0 the top is 100. Otherwise it is (picture - frame) x -value / 58 +
    // 100; for value 5 that is 12130 x -5 = -60650, divided by 58 to -1045, plus 100 = -945.
    EXPECT_EQ(vrch_obrazka(20500, ram_v, 0), 100);
    EXPECT_EQ(vrch_obrazka(20500, ram_v, 60), (20500 - ram_v) * -60 / 58 + 100);
    EXPECT_EQ(vrch_obrazka(20500, ram_v, 5), -945);  // -12130 x 5 / 58 drops its fraction towards zero
    struct Pripad {
        bool na_sirku;
        int hodnota, lavy;
    };
    const int ram_s = 15360 - 580;
    // Landscape: value 0 puts the picture 80 from the left, 1 centres it and 2 puts it 80 from the
    // right. Portrait runs the other way: 0 places it 120 from the right, 1 centres it and 2 puts
    // it 80 from the left.
    for (const Pripad& c : {Pripad{true, 0, 80}, Pripad{true, 1, (ram_s - 20500) / 2}, Pripad{true, 2, ram_s - 20500 - 80},
                            Pripad{false, 0, ram_s - 14650 - 120}, Pripad{false, 1, (ram_s - 14650) / 2},
                            Pripad{false, 2, 80}}) {
        EXPECT_EQ(lavy_okraj_obrazka(c.na_sirku, ram_s, c.na_sirku ? 20500 : 14650, c.hodnota), c.lavy)
            << c.na_sirku << " " << c.hodnota;
    }
}

}  // namespace
