// The compiled statement: the header of forms C and E, the rebuild driver,
// what a build starts from and where it leaves the view, the area cells.

#include "compilation/compiled_statement.h"
#include "compilation/page_starts.h"
#include "document/routines.h"
#include "support/sample_statement.h"
#include "support/test_context.h"
#include "zostava_vypis.h"

#include <functional>
#include <string_view>
#include <gtest/gtest.h>

namespace {

struct Zostava {
    Zostava(int16_t typ = vykaz_typ_totozny_nedielovat) {
        ctx().vykaz.vykaz_typ = typ;
        ctx().vykaz.nastav_predvolene_strany();
    }
    AppContext& ctx() { return t.ctx(); }
    void zostav(bool tlacivo_e) { obnova_tabulky(ctx(), tlacivo_e, z); }
    QString vypis() { return vypis_zostavy(z, ctx().nastavenia.nast_farba_podklad); }

    TestContext t;
    ZostavenyVykaz z;
};

}  // namespace

// The header of both forms: columns, widths, the captions of its four rows,
// the merge rows 0 to 2; the layout holds 25 rows.
TEST(CompiledStatement, HeaderOfFormsCAndE) {
    for (const bool e : {false, true}) {
        SCOPED_TRACE(e ? "form E" : "form C");
        Zostava s;
        if (e) definicia_tabulky_E(s.z);
        else definicia_tabulky_C(s.z);
        EXPECT_TRUE(zhoda_s_predlohou(s.vypis(), e ? QStringLiteral("compilation/hlavicka_e.txt")
                                                   : QStringLiteral("compilation/hlavicka_c.txt")));
        EXPECT_TRUE(s.t.spravy.spravy().empty());
        // Every header cell is centred, the empty row-2 captions over the
        // part number and the part areas too.
        for (int r = 0; r < kRiadkyHlavicky; ++r)
            for (int c = 0; c < s.z.grid.Cols(); ++c)
                EXPECT_EQ(s.z.grid.CellAlignment(r, c), Qt::AlignCenter) << r << ", " << c;
    }
}

// Every known type builds without a message; any other type gets the
// warning, the header alone, no page count, and the build is not complete.
TEST(CompiledStatement, UnknownTypeGivesTheHeaderAlone) {
    Zostava hlavicka;
    definicia_tabulky_C(hlavicka.z);
    for (const int16_t typ : {1, 2, 3, 4, 5, 6, 7}) {
        Zostava s(typ);
        s.zostav(false);
        EXPECT_TRUE(s.z.dokoncene) << typ;
        EXPECT_TRUE(s.t.spravy.spravy().empty()) << typ;
    }
    for (const int16_t typ : {0, 8, -1}) {
        SCOPED_TRACE(typ);
        Zostava s(typ);
        s.zostav(false);
        const std::vector<Sprava> ocakavane{
            {QStringLiteral("Neznámy typ výkazu výmer."), kTitulokSprava, Tlacidla::OK, Ikona::Vykricnik}};
        EXPECT_EQ(s.t.spravy.spravy(), ocakavane);
        EXPECT_FALSE(s.z.dokoncene);
        EXPECT_EQ(vypis_mriezky(s.z.grid, -2), vypis_mriezky(hlavicka.z.grid, -2));
        EXPECT_EQ(s.z.strana_pocet, 0);
        EXPECT_EQ(s.z.zostava_posledny_riadok, 0);
        EXPECT_EQ(s.z.grid.TopRow(), 4);
    }
}

// A build starts from nothing: whatever an earlier build of the other form
// left (longer grid, merge rows, colours, sizes, markers, pages) is gone, and
// the dump equals that of a first build. A failed build shows no earlier
// build's markers or pages.
TEST(CompiledStatement, ABuildKeepsNothingOfTheOneBefore) {
    for (const bool e : {false, true}) {
        SCOPED_TRACE(e ? "form E" : "form C");
        Zostava prvy;
        prvy.zostav(e);

        Zostava s;
        s.zostav(!e);
        s.z.napis(40000, 3, QStringLiteral("x"), FormatBunky{true, Qt::AlignCenter, 9});
        s.z.grid.setMergeRow(7, true);
        s.z.napis(7, 0, QStringLiteral("-----"));
        s.z.napis(7, 1, QStringLiteral("-----"));
        s.z.grid.setCellBackColor(10, 0, s.ctx().nastavenia.nast_farba_podklad);
        s.z.grid.setCellFontSize(3, 2, 11);
        s.z.zostava_riadok_ciary = 8;
        s.z.vykaz_legenda_pocet = 3;
        s.z.ps_bez_vymery = true;
        s.z.zostava_riadok = 120;
        s.z.pozn_nadpis = QStringLiteral("Poznámky:");
        s.zostav(e);
        EXPECT_EQ(s.vypis(), prvy.vypis());
        EXPECT_EQ(s.z.zostava_riadok, 8);  // the totals row, not the 120 of before
        EXPECT_TRUE(s.z.pozn_nadpis.isEmpty());

        s.z.zostava_riadok_ciary = 8;
        s.ctx().vykaz.vykaz_typ = 9;
        s.zostav(e);
        EXPECT_EQ(s.z.zostava_riadok_ciary, 0);
        EXPECT_EQ(s.z.strana_pocet, 0);
        EXPECT_EQ(s.z.strana_pocet_tlac, 0);
        EXPECT_EQ(s.z.strana_aktualna, 0);
    }
}

// The remembered top row survives a build; one in the header or past the
// grid (a statement without KN records ends on row 8) shows the grid from
// row 4, never an error.
TEST(CompiledStatement, RemembersTheTopRow) {
    struct Pripad {
        int pamatany, horny;
    };
    const Pripad pripady[] = {{-5, 4}, {0, 4}, {3, 4}, {4, 4}, {7, 7}, {8, 8}, {9, 4}, {40000, 4}};
    for (const Pripad& p : pripady) {
        Zostava s;
        s.z.zostava_horny_riadok = p.pamatany;
        s.zostav(false);
        EXPECT_EQ(s.z.zostava_horny_riadok, p.horny) << p.pamatany;
        EXPECT_EQ(s.z.grid.TopRow(), p.horny) << p.pamatany;
        EXPECT_TRUE(s.z.grid.Redraw());
    }
}

// The builders write as far as a statement needs: the grid grows to the row
// written, past the 16-bit rows, and the columns C n stand on form E where
// its two own columns put them.
TEST(CompiledStatement, GrowsAsWrittenAndMapsColumnsOfFormE) {
    Zostava s;
    s.zostav(true);
    s.z.napis(70000, s.z.stlpec(11), QStringLiteral("10/1"), kStredTucne);
    EXPECT_EQ(s.z.grid.Rows(), 70001);
    EXPECT_EQ(s.z.grid.TextMatrix(70000, 13), QStringLiteral("10/1"));
    EXPECT_TRUE(s.z.grid.CellFontBold(70000, 13));
    s.z.napis(5, 0, QStringLiteral("Stav"));
    EXPECT_EQ(s.z.grid.Rows(), 70001);

    const std::pair<int, int> stlpce[] = {{0, 1}, {1, 2}, {2, 4}, {3, 5}, {11, 13}, {14, 16}, {15, 17}};
    for (const auto& [c, e] : stlpce) {
        EXPECT_EQ(s.z.stlpec(c), e) << c;
        s.zostav(false);
        EXPECT_EQ(s.z.stlpec(c), c) << c;
        s.zostav(true);
    }
    EXPECT_EQ(s.z.posledny_stlpec(), 17);
}

// The hectare cell only above 9999, the square-metre cell the last four
// characters as written; totals are written in decimal digits, whole.
TEST(CompiledStatement, AreaPairs) {
    struct Pripad {
        const char* vymera;
        const char* ha;
        const char* m2;
    };
    const Pripad texty[] = {
        {"12345", "1", "2345"}, {"10000", "1", "0000"}, {"9999", "", "9999"}, {"50", "", "50"},
        {"", "", ""},           {"123456", "12", "3456"}, {"12345.7", "1", "45.7"}, {"celá", "", "celá"},
    };
    for (const Pripad& p : texty)
        EXPECT_EQ(par_vymery(QString::fromUtf8(p.vymera)), (ParVymery{QString::fromUtf8(p.ha), QString::fromUtf8(p.m2)}))
            << p.vymera;

    struct Sucet {
        int64_t sucet;
        const char* ha;
        const char* m2;
    };
    const Sucet sucty[] = {{0, "", "0"}, {9999, "", "9999"}, {10005, "1", "0005"}, {1099999989000, "109999998", "9000"}};
    for (const Sucet& p : sucty)
        EXPECT_EQ(par_vymery(p.sucet), (ParVymery{QString::fromUtf8(p.ha), QString::fromUtf8(p.m2)})) << p.sucet;
}

// A build after a change gives the grid that a fresh build of the changed
// statement gives: the lookups by parcel number that builds keep are made
// again after every change of the parcel numbers, marks and part states,
// also of one changed in place, and nothing else of an earlier build shows.
TEST(CompiledStatement, ABuildAfterAChangeEqualsAFreshBuild) {
    using Zmena = std::function<void(AppContext&)>;
    const std::pair<const char*, Zmena> zmeny[] = {
        {"new parcel of a KN row", [](AppContext& c) { c.vykaz.kn[4].kn_parcela_nov = c.vykaz.kn[13].kn_parcela_nov; }},
        {"new parcel emptied", [](AppContext& c) { c.vykaz.kn[7].kn_parcela_nov.clear(); }},
        {"former parcel of a KN row", [](AppContext& c) { c.vykaz.kn[10].kn_parcela_dot = c.vykaz.diely[2].diel_od_parcely; }},
        {"former parcel changed in place", [](AppContext& c) { c.vykaz.kn[16].kn_parcela_dot[0] = u'9'; }},
        {"new parcel grown in place", [](AppContext& c) { c.vykaz.kn[19].kn_parcela_nov.append(u'1'); }},
        {"mark of the legal arrangement", [](AppContext& c) { c.vykaz.kn[5].kn_v_pravnom_stave = !c.vykaz.kn[5].kn_v_pravnom_stave; }},
        {"target of a part", [](AppContext& c) { c.vykaz.diely[3].diel_k_parcele = c.vykaz.kn[40].kn_parcela_nov; }},
        {"source of a part", [](AppContext& c) { c.vykaz.diely[7].diel_od_parcely = c.vykaz.kn[31].kn_parcela_dot; }},
        {"state of a part", [](AppContext& c) { c.vykaz.diely[8].diel_stav = static_cast<int16_t>(3 - c.vykaz.diely[8].diel_stav); }},
        {"parts taken away", [](AppContext& c) { c.vykaz.diely.nastav_pocet(c.vykaz.diely.pocet() - 5); }},
        {"parcels of a legal row", [](AppContext& c) {
             c.vykaz.ps[3].ps_parcela_dot = c.vykaz.diely[1].diel_od_parcely;
             c.vykaz.ps[4].ps_parcela_nov = c.vykaz.kn[2].kn_parcela_nov;
         }},
        {"KN rows taken away", [](AppContext& c) { c.vykaz.kn.nastav_pocet(c.vykaz.kn.pocet() - 7); }},
        {"KN row added", [](AppContext& c) {
             c.vykaz.kn.nastav_pocet(c.vykaz.kn.pocet() + 1);
             c.vykaz.kn[c.vykaz.kn.pocet()] = c.vykaz.kn[1];
         }},
        {"areas", [](AppContext& c) {
             c.vykaz.kn[1].kn_vymera_dot = QStringLiteral("123456");
             c.vykaz.ps[1].ps_vymera_nov = QStringLiteral("12,5");
             c.vykaz.diely[2].diel_vymera = QStringLiteral("0.5");
         }},
        {"empty rows and missing areas", [](AppContext& c) {
             c.nastavenia.nast_oddelenie_kn = 1;
             c.nastavenia.nast_oddelenie = 1;
             c.nastavenia.nast_bez_vymery = 1;
             c.nastavenia.nast_bez_vymery_text = QStringLiteral("?");
             c.vykaz.ps[2].ps_vymera_dot.clear();
         }},
        {"legend lists", [](AppContext& c) {
             c.vykaz.kod_legenda_dp.pridaj(QStringLiteral("99 - kód pridaný"));
             c.vykaz.kod_legenda_stavby.vymaz();
         }},
        {"options: easement under a house, \"len dom\"",
         [](AppContext& c) { c.vykaz.vykaz_parametre = {0, 1, 0, 0, 3, 1, 0}; }},
        {"a new statement", [](AppContext& c) { napln_vzorovy_vykaz(c.vykaz, c.vykaz.vykaz_typ, VelkostVykazu{40, 15, 30, 4}); }},
    };
    for (const int16_t typ : {vykaz_typ_totozny_dielovat, vykaz_typ_netotozny_dielovat, vykaz_typ_netotozny_aj_kn,
                              vykaz_typ_zjednodusene_diely}) {
        for (const bool e : {false, true}) {
            SCOPED_TRACE(testing::Message() << "type " << typ << (e ? ", form E" : ", form C"));
            Zostava s(typ);
            AppContext& ctx = s.ctx();
            napln_vzorovy_vykaz(ctx.vykaz, typ, VelkostVykazu{60, 20, 40, 5});
            ctx.vykaz.vykaz_parametre = {0, 0, 0, 0, 3, 0, 0};
            ctx.vykaz.nastav_predvolene_strany();
            rozbor_poznamok(ctx);
            const int64_t farba = ctx.nastavenia.nast_farba_podklad;
            s.zostav(e);
            for (const auto& [co, zmena] : zmeny) {
                SCOPED_TRACE(co);
                const QString predtym = vypis_zostavy(s.z, farba);
                zmena(ctx);
                rozbor_poznamok(ctx);
                s.zostav(e);
                ZostavenyVykaz cerstvy;
                obnova_tabulky(ctx, e, cerstvy);
                EXPECT_EQ(vypis_zostavy(s.z, farba), vypis_zostavy(cerstvy, farba));
                // Marks and legal rows show only beside a legal state.
                const std::string_view nazov(co);
                const bool len_pravny = nazov.starts_with("mark") || nazov.find("legal row") != std::string_view::npos;
                if (typ != vykaz_typ_totozny_dielovat || !len_pravny) {
                    EXPECT_NE(vypis_zostavy(s.z, farba), predtym);
                }
                EXPECT_TRUE(s.z.dokoncene);
            }
            EXPECT_TRUE(s.t.spravy.spravy().empty());
        }
    }
}
