// The KN block of the compiled statement: caption, records with their
// continuation rows, parts and owner lines, the closing line and totals, the
// notes and the legend, with expected dumps of both forms.

#include "compilation/compiled_statement.h"
#include "compilation/kn_block.h"
#include "compilation/wrapped_texts.h"
#include "document/routines.h"
#include "support/test_context.h"
#include "zostava_vypis.h"

#include <gtest/gtest.h>

namespace {

struct Zostava {
    explicit Zostava(int16_t typ = vykaz_typ_totozny_nedielovat) {
        v().vykaz_typ = typ;
        v().nastav_predvolene_strany();
        v().vykaz_parametre[vykaz_par_oznacenie_kn] = 1;
        v().kn.nastav_pocet(0);
    }
    AppContext& ctx() { return t.ctx(); }
    Statement& v() { return t.ctx().vykaz; }
    void zostav(bool tlacivo_e) {
        rozbor_poznamok(ctx());
        obnova_tabulky(ctx(), tlacivo_e, z);
    }
    QString vypis() { return vypis_zostavy(z, ctx().nastavenia.nast_farba_podklad); }
    QString bunka(int r, int c) { return z.grid.TextMatrix(r, z.stlpec(c)); }
    KnRiadok& pridaj_kn(const QString& lv, const QString& dot, const QString& vymera, const QString& nov,
                        const QString& diel = {}) {
        KnRiadok k;
        k.kn_lv = lv;
        k.kn_parcela_dot = dot;
        k.kn_vymera_dot = vymera;
        k.kn_druh_dot = QStringLiteral("orná pôda");
        k.kn_parcela_nov = nov;
        k.kn_vymera_nov = nov.isEmpty() ? QString() : vymera;
        k.kn_druh_nov = nov.isEmpty() ? QString() : QStringLiteral("záhrada");
        k.kn_diel = diel;
        v().kn.pridaj(k);
        return v().kn[v().kn.pocet()];
    }
    void pridaj_diel(const QString& cislo, const QString& od, const QString& k, const QString& vymera,
                     int16_t stav = 2) {
        v().diely.pridaj(DielRiadok{cislo, od, k, vymera, 3, stav});
    }
    // Rows of the grid whose cell in column C c holds `text`.
    std::vector<int> riadky_s(int c, const QString& text) {
        std::vector<int> r;
        for (int i = 0; i < z.grid.Rows(); ++i)
            if (bunka(i, c) == text) r.push_back(i);
        return r;
    }

    TestContext t;
    ZostavenyVykaz z;
};

// A statement of type 2 with every kind of record: a first row with ten
// owner lines, parts and two continuation rows, a parcel whose owner lines 1
// is empty, one that ceases, one whose number lives on as another record's
// new parcel; a legal row's remaining area, notes and legend lines.
void napln_vzorku(Zostava& s) {
    s.v().vykaz_typ = vykaz_typ_totozny_dielovat;
    KnRiadok& a = s.pridaj_kn(QStringLiteral("12"), QStringLiteral("10"), QStringLiteral("12345"), QStringLiteral("10/1"),
                              QStringLiteral("1"));
    a.kn_vyuzitie_dot = QStringLiteral("15+8");
    a.kn_vymera_nov = QStringLiteral("10000");
    a.kn_vyuzitie_nov = QStringLiteral("5");
    for (int j = 1; j <= 10; ++j) a.vlast_kn[static_cast<size_t>(j)] = QStringLiteral("Vlastník Ľ. %1").arg(j);
    KnRiadok& b = s.pridaj_kn({}, QStringLiteral("10"), QStringLiteral("500"), QStringLiteral("10/2"), QStringLiteral("2"));
    b.kn_vyuzitie_dot = QStringLiteral("18");
    b.kn_vymera_nov = QStringLiteral("9999");
    b.kn_vyuzitie_nov = QStringLiteral("18+10");
    KnRiadok& c = s.pridaj_kn({}, QStringLiteral("10"), QStringLiteral("50"), {}, QStringLiteral("3"));
    c.kn_druh_dot = QStringLiteral("ostatná plocha");
    KnRiadok& d = s.pridaj_kn(QStringLiteral("13"), QStringLiteral("11"), QStringLiteral("800"), QStringLiteral("11"));
    d.vlast_kn[2] = QStringLiteral("Druhý vlastník");
    d.vlast_kn[5] = QStringLiteral("Piaty vlastník");
    s.pridaj_kn(QStringLiteral("14"), QStringLiteral("12"), QStringLiteral("300"), {});
    s.pridaj_kn(QStringLiteral("14"), QStringLiteral("13"), QStringLiteral("200"), {});
    s.pridaj_kn(QStringLiteral("15"), QStringLiteral("14"), QStringLiteral("120"), QStringLiteral("13"));

    s.pridaj_diel(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("10/1"), QStringLiteral("120"));
    s.pridaj_diel(QStringLiteral("2"), QStringLiteral("11"), QStringLiteral("10/1"), QStringLiteral("80"));
    s.pridaj_diel(QStringLiteral("3"), QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("40"));
    s.pridaj_diel(QStringLiteral("4"), QStringLiteral("10"), QStringLiteral("10/1"), QStringLiteral("999"), 1);
    s.pridaj_diel(QStringLiteral("5"), QStringLiteral("14"), QStringLiteral("13"), QStringLiteral("30"));

    PsRiadok p;
    p.ps_vymera_nov = QStringLiteral("100");
    s.v().ps.pridaj(p);
    s.v().ps_pocet_nacitanych = 1;

    s.v().pozn_zoznam.pridaj(QStringLiteral("Hranica podľa stavu v teréne.|5|"));
    s.v().pozn_zoznam.pridaj(QStringLiteral("  Diel 4 je časť právneho stavu.  |1|10"));
    s.v().kod_legenda_dp.pridaj(QStringLiteral("5     - záhrada"));
    s.v().kod_legenda_dp.pridaj(QStringLiteral("15    - orná pôda"));
    s.v().kod_legenda_stavby.pridaj(QStringLiteral("8  - rodinný dom"));
}

}  // namespace

// A statement without KN records (count 0, or -1 before any statement):
// caption in columns 0 to 5 of row 5, the closing line on row 7 and the
// totals with "0" on row 8, which ends the grid and the KN block.
TEST(KnBlock, WithoutRecords) {
    for (const bool e : {false, true}) {
        SCOPED_TRACE(e ? "form E" : "form C");
        for (const int pocet : {0, -1}) {
            Zostava s;
            s.v().kn.nastav_pocet(pocet);
            s.zostav(e);
            EXPECT_TRUE(zhoda_s_predlohou(s.vypis(), e ? QStringLiteral("compilation/kn_prazdny_e.txt")
                                                       : QStringLiteral("compilation/kn_prazdny_c.txt")))
                << pocet;
            EXPECT_EQ(s.z.grid.Rows(), 9);
            EXPECT_EQ(s.z.zostava_riadok_ciary, 8);
            EXPECT_TRUE(s.t.spravy.spravy().empty());
        }
    }
}

// The whole block on both forms, and with an empty row before every record.
TEST(KnBlock, RecordsPartsOwnersTotalsNotesAndLegend) {
    struct Pripad {
        bool e;
        int16_t oddelenie;
        const char* predloha;
    };
    const Pripad pripady[] = {{false, 0, "compilation/kn_vykaz_c.txt"},
                              {true, 0, "compilation/kn_vykaz_e.txt"},
                              {false, 1, "compilation/kn_oddelenie_c.txt"}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.predloha);
        Zostava s;
        napln_vzorku(s);
        s.ctx().nastavenia.nast_oddelenie_kn = p.oddelenie;
        s.zostav(p.e);
        EXPECT_TRUE(zhoda_s_predlohou(s.vypis(), QString::fromUtf8(p.predloha)));
        EXPECT_TRUE(s.z.dokoncene);
        EXPECT_TRUE(s.t.spravy.spravy().empty());
    }
}

// What the dumps above hold, cell by cell, on both forms.
TEST(KnBlock, CellsOfTheRecords) {
    for (const bool e : {false, true}) {
        SCOPED_TRACE(e ? "form E" : "form C");
        Zostava s;
        napln_vzorku(s);
        s.zostav(e);
        const int r = 7;  // the first record
        // "15+8": the use code under the land type, the building code below it.
        EXPECT_EQ(s.bunka(r + 1, 5), QStringLiteral("15"));
        EXPECT_EQ(s.bunka(r + 2, 5), QStringLiteral("8"));
        EXPECT_EQ(s.bunka(r, 3), QStringLiteral("1"));
        EXPECT_EQ(s.bunka(r, 4), QStringLiteral("2345"));
        // The part going from 10 to the row's own 10/1 fills the five part
        // columns of one row; the one going to 11 three; the one reaching
        // 10/1 from 11 comes after them with its number, source and area; the
        // legal part 4 is not listed.
        const QString diel1[] = {"1", "10/1", "120", "10", "120"};
        for (int c = 6; c <= 10; ++c) EXPECT_EQ(s.bunka(r, c), diel1[c - 6]) << c;
        const QString diel3[] = {"3", "11", "40", "", ""};
        for (int c = 6; c <= 10; ++c) EXPECT_EQ(s.bunka(r + 1, c), diel3[c - 6]) << c;
        const QString diel2[] = {"2", "", "", "11", "80"};
        for (int c = 6; c <= 10; ++c) EXPECT_EQ(s.bunka(r + 2, c), diel2[c - 6]) << c;
        EXPECT_TRUE(s.riadky_s(6, QStringLiteral("4")).empty());
        // Ten owner lines from row r; the continuation rows beside them go
        // under the former land type and its two use-code rows.
        for (int j = 1; j <= 10; ++j) EXPECT_EQ(s.bunka(r + j - 1, 15), QStringLiteral("Vlastník Ľ. %1").arg(j));
        EXPECT_EQ(s.bunka(r + 3, 4), QStringLiteral("500"));
        EXPECT_EQ(s.bunka(r + 3, 11), QString());  // a continuation row shows no new parcel
        EXPECT_EQ(s.riadky_s(4, QStringLiteral("50")), std::vector<int>{r + 5});
        // The next first row starts below the ten owner lines.
        const int d = r + 10;
        EXPECT_EQ(s.bunka(d, 2), QStringLiteral("11"));
        // Owner line 1 empty, 2 and 5 filled: rows d + 1 and d + 2.
        EXPECT_EQ(s.bunka(d, 15), QString());
        EXPECT_EQ(s.bunka(d + 1, 15), QStringLiteral("Druhý vlastník"));
        EXPECT_EQ(s.bunka(d + 2, 15), QStringLiteral("Piaty vlastník"));
        // Parcel 12 ceases: its number again, not bold, and "zaniká"; 13 is
        // the new parcel of another record and shows neither.
        const int r12 = s.riadky_s(2, QStringLiteral("12")).at(0);
        EXPECT_EQ(s.bunka(r12, 11), QStringLiteral("12"));
        EXPECT_FALSE(s.z.grid.CellFontBold(r12, s.z.stlpec(11)));
        EXPECT_EQ(s.bunka(r12, 14), kZanika);
        const int r13 = s.riadky_s(2, QStringLiteral("13")).at(0);
        EXPECT_EQ(s.bunka(r13, 11), QString());
        EXPECT_EQ(s.bunka(r13, 14), QString());
        EXPECT_TRUE(s.z.grid.CellFontBold(r, s.z.stlpec(11)));
        // Totals: the former areas, the new ones with the legal row's
        // remaining area, the KN parts in both part columns.
        const int spolu = s.z.zostava_riadok_ciary;
        EXPECT_EQ(s.z.grid.TextMatrix(spolu, 0), kSpolu);
        EXPECT_EQ(s.bunka(spolu - 1, 0), QString(e ? kCiaraE : kCiaraC, u'-'));
        EXPECT_EQ(s.bunka(spolu, 3), QStringLiteral("1"));
        EXPECT_EQ(s.bunka(spolu, 4), QStringLiteral("4315"));
        EXPECT_EQ(s.bunka(spolu, 12), QStringLiteral("2"));
        EXPECT_EQ(s.bunka(spolu, 13), QStringLiteral("1019"));
        EXPECT_EQ(s.bunka(spolu, 8), QStringLiteral("270"));
        EXPECT_EQ(s.bunka(spolu, 10), QStringLiteral("270"));
    }
}

// Options 1 and 2 each suppress the totals, and the KN block then ends on
// its closing line; parts sums only in types 2, 4 and 5, each addition
// rounded half to even, empty when 0; the legal rows' remaining areas only
// in type 2 and only of the rows read with the statement.
TEST(KnBlock, Totals) {
    for (const int16_t moznost : {vykaz_par_vb_pod_domom, vykaz_par_bez_suctov}) {
        Zostava s;
        s.pridaj_kn(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("10"));
        s.v().vykaz_parametre[moznost] = 1;
        s.zostav(false);
        EXPECT_EQ(s.z.zostava_riadok_ciary, s.z.grid.Rows() - 1) << moznost;
        EXPECT_TRUE(s.bunka(s.z.zostava_riadok_ciary, 0).startsWith(QStringLiteral("-----"))) << moznost;
        EXPECT_TRUE(s.riadky_s(0, kSpolu).empty()) << moznost;
    }

    struct Pripad {
        int16_t typ;
        std::vector<const char*> diely;
        const char* sucet;
        const char* nove_m2;
    };
    const Pripad pripady[] = {
        {vykaz_typ_totozny_dielovat, {"10.5", "10.5"}, "20", "300"},
        {vykaz_typ_vyrovnanie_hranice, {"10.5", "11.5"}, "22", "200"},
        {vykaz_typ_netotozny_aj_kn, {"10.5", "10.5"}, "20", "200"},
        {vykaz_typ_totozny_dielovat, {"0"}, "", "300"},
        {vykaz_typ_totozny_nedielovat, {"10.5", "10.5"}, "", "200"},
        {vykaz_typ_netotozny_dielovat, {"10.5", "10.5"}, "", "200"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.typ);
        Zostava s(p.typ);
        s.pridaj_kn(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("200"), QStringLiteral("10"));
        for (const char* vymera : p.diely) s.pridaj_diel(QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("8"), QString::fromUtf8(vymera));
        s.pridaj_diel(QStringLiteral("9"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("1000"), 1);
        PsRiadok ps;
        ps.ps_vymera_nov = QStringLiteral("100");
        s.v().ps.pridaj(ps);
        s.v().ps.pridaj(ps);
        s.v().ps_pocet_nacitanych = 1;
        s.zostav(false);
        // The KN totals; types 3 and 4 have the legal-state block's above them.
        const int spolu = s.z.zostava_riadok_ciary;
        ASSERT_EQ(s.bunka(spolu, 0), kSpolu);
        EXPECT_EQ(s.bunka(spolu, 8), QString::fromUtf8(p.sucet));
        EXPECT_EQ(s.bunka(spolu, 10), QString::fromUtf8(p.sucet));
        EXPECT_EQ(s.bunka(spolu, 13), QString::fromUtf8(p.nove_m2));
        EXPECT_EQ(s.bunka(spolu, 4), QStringLiteral("200"));
    }
}

// "len dom" under the LV only with options 1 and 5 both on, an LV above 0
// and a part of any kind going to the record's former parcel.
TEST(KnBlock, LenDom) {
    struct Pripad {
        int16_t vb, len_dom;
        const char* lv;
        const char* ciel;
        int16_t stav;
        bool ocakavany;
    };
    const Pripad pripady[] = {
        {1, 1, "12", "10", 2, true},  {1, 1, "12", "10", 1, true},   {0, 1, "12", "10", 2, false},
        {1, 0, "12", "10", 2, false}, {1, 1, "0", "10", 2, false},   {1, 1, "", "10", 2, false},
        {1, 1, "12", "11", 2, false}, {1, 1, "12", "10/1", 2, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.vb << p.len_dom << " lv " << p.lv << " to " << p.ciel << " kind " << p.stav);
        Zostava s(vykaz_typ_totozny_dielovat);
        s.v().vykaz_parametre[vykaz_par_vb_pod_domom] = p.vb;
        s.v().vykaz_parametre[vykaz_par_len_dom] = p.len_dom;
        s.pridaj_kn(QString::fromUtf8(p.lv), QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("10/1"));
        s.pridaj_kn(QStringLiteral("7"), QStringLiteral("9"), QStringLiteral("100"), QStringLiteral("9"));
        s.pridaj_diel(QStringLiteral("1"), QStringLiteral("9"), QString::fromUtf8(p.ciel), QStringLiteral("5"), p.stav);
        s.zostav(false);
        if (p.ocakavany) {
            EXPECT_EQ(s.bunka(8, 0), kLenDom);
        }
        EXPECT_EQ(s.riadky_s(0, kLenDom).size(), p.ocakavany ? 1U : 0U);
        // The LV column's end row pushes the next record down.
        EXPECT_EQ(s.bunka(p.ocakavany ? 9 : 8, 0), QStringLiteral("7"));
    }
}

// The caption by option 4 (and the type for option 4 itself), bold, left, in
// columns 0 to 5 of both forms; any other value leaves the cells empty.
TEST(KnBlock, Caption) {
    struct Pripad {
        int16_t oznacenie, typ;
        const char* nadpis;
    };
    const Pripad pripady[] = {
        {1, 1, "Stav podľa registra C KN"},
        {2, 2, "Stav právny je totožný s registrom C KN"},
        {3, 5, "Stav podľa schváleného rozdeľovacieho plánu PPÚ a registra C KN"},
        {4, 3, "Stav podľa registra C KN"},
        {4, 4, "Stav právny je totožný s registrom C KN - VB"},
        {4, 1, "Stav právny je totožný s registrom C KN - VB"},
        {0, 1, ""},
        {5, 2, ""},
    };
    for (const Pripad& p : pripady) {
        for (const bool e : {false, true}) {
            SCOPED_TRACE(testing::Message() << p.oznacenie << " type " << p.typ << (e ? " E" : " C"));
            Zostava s(p.typ);
            s.v().vykaz_parametre[vykaz_par_oznacenie_kn] = p.oznacenie;
            if (e) definicia_tabulky_E(s.z);
            else definicia_tabulky_C(s.z);
            s.z.zostava_riadok = 1;  // where a legal-state block would leave it
            ASSERT_TRUE(Stav_KN(s.ctx(), s.z));
            const int r = 5;
            EXPECT_TRUE(s.z.grid.MergeRow(r));
            for (int c = 0; c < s.z.grid.Cols(); ++c) {
                EXPECT_EQ(s.z.grid.TextMatrix(r, c), c <= 5 ? QString::fromUtf8(p.nadpis) : QString()) << c;
                EXPECT_EQ(s.z.grid.CellFontBold(r, c), c <= 5) << c;
            }
        }
    }
}

// After the legal-state block the caption stands 4 rows below its closing
// line, or, when the KN state begins a new page, on the row after the next
// page start, past the table's starts the next automatic one.
TEST(KnBlock, CaptionAfterTheLegalBlock) {
    struct Pripad {
        bool e;
        int16_t nova_strana;
        int kurzor, nadpis;
    };
    const Pripad pripady[] = {
        {false, 0, 20, 24}, {false, 1, 20, 55}, {true, 1, 20, 40}, {false, 1, 54, 105}, {false, 1, 30000, 30005},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.e << " " << p.nova_strana << " " << p.kurzor);
        Zostava s(vykaz_typ_netotozny_aj_kn);
        s.ctx().nastavenia.nast_kn_stav_tlac = p.nova_strana;
        if (p.e) definicia_tabulky_E(s.z);
        else definicia_tabulky_C(s.z);
        s.z.zostava_riadok = p.kurzor;
        ASSERT_TRUE(Stav_KN(s.ctx(), s.z));
        EXPECT_EQ(s.z.grid.TextMatrix(p.nadpis, 0), QStringLiteral("Stav podľa registra C KN"));
        EXPECT_EQ(s.z.zostava_riadok_ciary, p.nadpis + 3);
    }
}

// A failure stops the block before the page count: the message names the
// error number after a blank, and the build is not complete.
TEST(KnBlock, AFailureIsReportedAndStopsTheBlock) {
    Zostava s;
    s.pridaj_kn(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("1e19"), QStringLiteral("10"));
    s.zostav(false);
    const std::vector<Sprava> ocakavane{{QStringLiteral("Vznikla chyba č. :  6"), QStringLiteral("Chyba zostavenia - KN stav"),
                                         Tlacidla::OK, Ikona::Kriticka}};
    EXPECT_EQ(s.t.spravy.spravy(), ocakavane);
    EXPECT_FALSE(s.z.dokoncene);
    EXPECT_EQ(s.z.strana_pocet, 0);
    EXPECT_EQ(s.z.zostava_posledny_riadok, 0);
    EXPECT_EQ(s.z.grid.TopRow(), 4);
}

// Ceasing parcels neither give nor receive parts through their empty new
// parcel number: a part without a target is listed once, under the parcel
// it leaves, and never with a source and area as if it arrived there.
TEST(KnBlock, AnEmptyNewParcelReceivesNoPart) {
    Zostava s(vykaz_typ_zjednodusene_diely);
    s.pridaj_kn(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("100"), {});
    s.pridaj_kn(QStringLiteral("2"), QStringLiteral("11"), QStringLiteral("100"), {});
    s.pridaj_diel(QStringLiteral("1"), QStringLiteral("10"), {}, QStringLiteral("30"));
    s.pridaj_diel(QStringLiteral("2"), QStringLiteral("11"), {}, QStringLiteral("40"));
    s.zostav(false);
    EXPECT_EQ(s.riadky_s(6, QStringLiteral("1")).size(), 1U);
    EXPECT_EQ(s.riadky_s(6, QStringLiteral("2")).size(), 1U);
    const int ciara = s.riadky_s(0, QString(kCiaraC, u'-')).at(0);
    for (int r = kRiadkyHlavicky; r < ciara; ++r) {
        EXPECT_EQ(s.bunka(r, 9), QString()) << r;
        EXPECT_EQ(s.bunka(r, 10), QString()) << r;
    }
}

// Notes: the caption by the last note with text; empty entries before it
// take a row each; notes from the left edge under their own caption row,
// indented notes beside it, later ones after ten blanks.
TEST(KnBlock, Notes) {
    struct Pripad {
        QStringList poznamky;
        bool od_okraja;
        std::vector<const char*> riadky;  // from the row after the empty one below the totals
        int riadkov_mriezky;              // rows after the totals row
    };
    const Pripad pripady[] = {
        {{"Prvá.|5|"}, true, {"Poznámka:", "Prvá."}, 4},
        {{"|5|", "  Druhá. |5|", "|5|"}, true, {"Poznámky:", "", "Druhá."}, 5},
        {{"Prvá.|5|"}, false, {"Poznámka: Prvá."}, 2},
        {{"|5|", " Druhá.|5|"}, false, {"Poznámky: ", "          Druhá."}, 3},
        {{"|5|", "|2|"}, true, {}, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.poznamky.join(u';').toStdString() + (p.od_okraja ? " edge" : " indented"));
        Zostava s;
        s.ctx().nastavenia.nast_tlac_poznamky = p.od_okraja;
        for (const QString& z : p.poznamky) s.v().pozn_zoznam.pridaj(z);
        s.zostav(false);
        const int n = 10;  // totals on row 8, an empty row
        EXPECT_EQ(s.z.grid.Rows(), 9 + p.riadkov_mriezky);
        for (size_t i = 0; i < p.riadky.size(); ++i) {
            const int r = n + static_cast<int>(i);
            EXPECT_TRUE(s.z.grid.MergeRow(r)) << r;
            for (int c = 0; c < 16; ++c) {
                EXPECT_EQ(s.z.grid.TextMatrix(r, c), QString::fromUtf8(p.riadky[i])) << r << " " << c;
                EXPECT_EQ(s.z.grid.CellFontSize(r, c), 9) << r << " " << c;
            }
        }
        if (!p.riadky.empty()) {
            EXPECT_EQ(s.z.pozn_nadpis, QString::fromUtf8(p.riadky[0]).left(9));
        }
    }
}

// Long notes wrap as the notes analysis counts them: for every kind of text,
// form and setting, the note lines are exactly the counted rows, each within
// its width, and no words are lost.
TEST(KnBlock, WrappedNotesFillTheCountedRows) {
    const QString slovo150(150, u'x');
    const QStringList texty = {
        QString(75, u'a') + u' ' + QString(76, u'b') + u' ' + QString(75, u'c'),   // a line exactly full on C
        QStringLiteral("začiatok ") + QString(400, u'w') + QStringLiteral(" koniec"),  // a word longer than a line
        QStringLiteral("dve  medzery ") + QString(200, u'y').replace(u'y', QStringLiteral("ab  cd ")),  // double blanks
        (QStringLiteral("slovo ").repeated(60)),
    };
    for (const bool od_okraja : {true, false}) {
        for (const bool e : {false, true}) {
            SCOPED_TRACE(testing::Message() << (od_okraja ? "edge" : "indented") << (e ? " E" : " C"));
            Zostava s;
            s.ctx().nastavenia.nast_tlac_poznamky = od_okraja;
            for (const QString& t : texty) s.v().pozn_zoznam.pridaj(t + QStringLiteral("|5|"));
            s.zostav(e);
            const int sirka = od_okraja ? (e ? 177 : 152) : (e ? 167 : 142);
            const int pocet = e ? s.v().pozn_riadky_e : s.v().pozn_riadky_c;
            const int prvy = od_okraja ? 11 : 10;
            int vyplnene = 0;
            QString spolu;
            for (int r = prvy; r < s.z.grid.Rows(); ++r) {
                QString t = s.z.grid.TextMatrix(r, 0);
                if (t.isEmpty()) continue;
                ++vyplnene;
                if (r == prvy && !od_okraja) {
                    EXPECT_TRUE(t.startsWith(QStringLiteral("Poznámky: "))) << t.toStdString();
                    t = t.mid(10);
                } else if (!od_okraja) {
                    EXPECT_TRUE(t.startsWith(kOdsadeniePoznamky)) << r;
                    t = t.mid(10);
                }
                EXPECT_LE(t.size(), sirka) << r;
                spolu += t;
            }
            EXPECT_EQ(vyplnene, pocet);
            EXPECT_EQ(s.z.grid.Rows(), prvy + pocet + (od_okraja ? 1 : 0));
            QString vsetko;
            for (const QString& t : texty) vsetko += t;
            vsetko.remove(u' ');
            spolu.remove(u' ');
            EXPECT_EQ(spolu, vsetko);
        }
    }
}

// Legend rows: the caption row, the land-use lines, an empty row, the
// building lines; a line too long for its width goes over two or three
// rows, indented 8 (land use) or 6 (buildings), and one without a blank is
// cut; building lines alone have no caption and count no legend rows.
TEST(KnBlock, Legend) {
    Zostava s;
    const QString dlhy = QStringLiteral("16    - ") + QStringLiteral("slovo ").repeated(20) + QStringLiteral("koniec");  // 134
    const QString dlhsi = QStringLiteral("17    - ") + QStringLiteral("slovo ").repeated(45);
    const QString bez_medzery = QStringLiteral("18") + QString(140, u'z');
    s.v().kod_legenda_dp.pridaj(QStringLiteral("  15    - orná pôda  "));
    s.v().kod_legenda_dp.pridaj(dlhy);
    s.v().kod_legenda_dp.pridaj(dlhsi);
    s.v().kod_legenda_dp.pridaj(bez_medzery);
    s.v().kod_legenda_stavby.pridaj(QStringLiteral("8  - ") + QStringLiteral("dom ").repeated(32));  // 133
    s.zostav(false);
    EXPECT_TRUE(s.t.spravy.spravy().empty());
    auto riadok = [&](int r) { return s.z.grid.TextMatrix(r, 0); };
    EXPECT_EQ(riadok(10), kLegenda);
    EXPECT_EQ(riadok(11), kKodSposobuVyuzivania + QStringLiteral("15    - orná pôda"));
    EXPECT_EQ(riadok(12), QStringLiteral("16    - ") + QStringLiteral("slovo ").repeated(19));
    EXPECT_EQ(riadok(13), QStringLiteral("        slovo koniec"));
    EXPECT_EQ(riadok(14), QStringLiteral("17    - ") + QStringLiteral("slovo ").repeated(19));
    EXPECT_EQ(riadok(15), QString(8, u' ') + QStringLiteral("slovo ").repeated(20));
    EXPECT_EQ(riadok(16), QString(8, u' ') + QStringLiteral("slovo ").repeated(6).trimmed());
    EXPECT_EQ(riadok(17), QStringLiteral("18") + QString(121, u'z'));
    EXPECT_EQ(riadok(18), QString(8, u' ') + QString(19, u'z'));
    EXPECT_EQ(riadok(19), QString());
    EXPECT_EQ(riadok(20), kKodDruhuStavby + QStringLiteral("8  - ") + QStringLiteral("dom ").repeated(31));
    EXPECT_EQ(riadok(21), QString(6, u' ') + QStringLiteral("dom"));
    EXPECT_EQ(s.z.grid.Rows(), 22);
    EXPECT_EQ(s.z.vykaz_legenda_riadok, 10);
    EXPECT_EQ(s.z.zostava_legenda_riadok, 10);
    EXPECT_EQ(s.z.vykaz_legenda_pocet, 12);
    for (int r = 10; r < 22; ++r) {
        EXPECT_TRUE(s.z.grid.MergeRow(r)) << r;
        if (!riadok(r).isEmpty()) {
            for (int c = 0; c < 16; ++c) EXPECT_EQ(s.z.grid.TextMatrix(r, c), riadok(r)) << r << " " << c;
        }
    }

    Zostava stavby;
    stavby.v().kod_legenda_stavby.pridaj(QStringLiteral("10 - garáž"));
    stavby.zostav(true);
    EXPECT_EQ(stavby.z.grid.TextMatrix(10, 0), kKodDruhuStavby + QStringLiteral("10 - garáž"));
    EXPECT_EQ(stavby.z.grid.Rows(), 11);
    EXPECT_EQ(stavby.z.vykaz_legenda_pocet, 0);
    EXPECT_EQ(stavby.z.vykaz_legenda_riadok, 0);
    EXPECT_TRUE(stavby.riadky_s(0, kLegenda).empty());
}

// The largest statement: more than 32767 rows on both forms, without a
// message, each page counted.
TEST(KnBlock, PastSixteenBitRows) {
    Zostava s(vykaz_typ_totozny_dielovat);
    s.ctx().nastavenia.nast_oddelenie_kn = 1;
    for (int i = 1; i <= 11000; ++i) {
        KnRiadok& k = s.pridaj_kn(QString::number(i), QString::number(i), QStringLiteral("1000"), QString::number(i));
        k.kn_vyuzitie_dot = QStringLiteral("15+8");
    }
    for (const bool e : {false, true}) {
        s.zostav(e);
        EXPECT_TRUE(s.z.dokoncene);
        EXPECT_GT(s.z.grid.Rows(), 32767);
        EXPECT_EQ(s.bunka(s.z.zostava_riadok_ciary, 4), QStringLiteral("0000"));
        EXPECT_EQ(s.bunka(s.z.zostava_riadok_ciary, 3), QStringLiteral("1100"));
        // The last row lies past the tables: the pages go on, none longer
        // than the default page.
        const int n = s.z.strana_pocet;
        EXPECT_EQ(n, e ? 1258 : 881);
        EXPECT_LE(zaciatok_strany(s.v(), e, n), s.z.zostava_posledny_riadok);
        EXPECT_GT(zaciatok_strany(s.v(), e, n + 1), s.z.zostava_posledny_riadok);
        EXPECT_TRUE(s.t.spravy.spravy().empty());
    }
}
