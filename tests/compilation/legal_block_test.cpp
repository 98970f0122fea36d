// The legal-state block of the compiled statement: its records with the
// document columns, the remaining parcels, parts and owner lines, the
// compiled parcels, the closing line and totals, and where the KN block
// goes on; expected dumps of types 3, 4, 6 and 7 on both forms.

#include "compilation/compiled_statement.h"
#include "compilation/document_columns.h"
#include "compilation/kn_block.h"
#include "compilation/legal_block.h"
#include "compilation/page_starts.h"
#include "document/routines.h"
#include "support/test_context.h"
#include "zostava_vypis.h"

#include <gtest/gtest.h>

namespace {

struct Zostava {
    explicit Zostava(int16_t typ = vykaz_typ_netotozny_aj_kn) {
        v().vykaz_typ = typ;
        v().nastav_predvolene_strany();
        v().vykaz_parametre[vykaz_par_oznacenie_kn] = 1;
        v().kn.nastav_pocet(0);
        ctx().nastavenia.nast_bez_vymery_text = QStringLiteral("b.v.");
    }
    AppContext& ctx() { return t.ctx(); }
    Statement& v() { return t.ctx().vykaz; }
    void zostav(bool tlacivo_e) {
        rozbor_poznamok(ctx());
        obnova_tabulky(ctx(), tlacivo_e, z);
    }
    QString vypis() { return vypis_zostavy(z, ctx().nastavenia.nast_farba_podklad); }
    // Cell of column C c on the built form.
    QString bunka(int r, int c) { return z.grid.TextMatrix(r, z.stlpec(c)); }
    bool tucne(int r, int c) { return z.grid.CellFontBold(r, z.stlpec(c)); }
    PsRiadok& pridaj_ps(int16_t typ, const QString& dot, const QString& vymera, const QString& nov = {},
                        const QString& diel = {}) {
        PsRiadok p;
        p.ps_typ = typ;
        p.ps_parcela_dot = dot;
        p.ps_vymera_dot = vymera;
        p.ps_druh_dot = QStringLiteral("orná pôda");
        p.ps_parcela_nov = nov;
        p.ps_vymera_nov = nov.isEmpty() ? QString() : vymera;
        p.ps_druh_nov = nov.isEmpty() ? QString() : QStringLiteral("záhrada");
        p.ps_diel = diel;
        v().ps.pridaj(p);
        return v().ps[v().ps.pocet()];
    }
    KnRiadok& pridaj_kn(const QString& dot, const QString& nov, const QString& vymera_nov) {
        KnRiadok k;
        k.kn_lv = QStringLiteral("100");
        k.kn_parcela_dot = dot;
        k.kn_vymera_dot = QStringLiteral("1000");
        k.kn_druh_dot = QStringLiteral("orná pôda");
        k.kn_parcela_nov = nov;
        k.kn_vymera_nov = vymera_nov;
        k.kn_druh_nov = QStringLiteral("zastav. plocha");
        v().kn.pridaj(k);
        return v().kn[v().kn.pocet()];
    }
    void pridaj_diel(const QString& cislo, const QString& od, const QString& k, const QString& vymera, int16_t typ_ps,
                     int16_t stav = 1) {
        v().diely.pridaj(DielRiadok{cislo, od, k, vymera, typ_ps, stav});
    }
    // Rows whose cell in column C c holds `text`.
    std::vector<int> riadky_s(int c, const QString& text) {
        std::vector<int> r;
        for (int i = 0; i < z.grid.Rows(); ++i)
            if (bunka(i, c) == text) r.push_back(i);
        return r;
    }

    TestContext t;
    ZostavenyVykaz z;
};

// A small statement with every kind of legal row: a railway entry hiding
// its parcel, a PK entry with a list of entries and the LV numbers of its
// parcel, a PK entry whose parcel ceases, an LV "E" row with land-book data,
// LV "C" rows (one with KN owner lines, one a part target), LV rows before
// each mapping, an LV-NZL row with a further row, a territory of origin,
// use codes, legal parts and KN rows receiving them.
void napln_vzorku(Zostava& s, int16_t typ) {
    s.v().vykaz_typ = typ;
    const bool t7 = typ == vykaz_typ_zjednodusene_diely;
    auto ciel = [&](const char* parcela) { return t7 ? QString() : QString::fromUtf8(parcela); };

    PsRiadok& a = s.pridaj_ps(ps_typ_zeleznicna_vlozka, QStringLiteral("301"), QStringLiteral("12345"),
                              QStringLiteral("301/1"));
    a.ps_vlozka_lv = QStringLiteral("*5");
    a.ps_povodne_ku = QStringLiteral("Dúbravka+804100");
    a.ps_vyuzitie_dot = QStringLiteral("15+8");
    a.vlast_ps[1] = QStringLiteral("Novák Ján");
    a.vlast_ps[3] = QStringLiteral("Nováková Eva");

    PsRiadok& b = s.pridaj_ps(ps_typ_pk_vlozka, QStringLiteral("302"), QStringLiteral("9999"), QStringLiteral("302/2"));
    b.ps_vlozka_lv = QStringLiteral("12;;34");
    b.ps_lv_pk = QStringLiteral("17;18;19");
    b.ps_vyuzitie_nov = QStringLiteral("15+");
    PsRiadok& c = s.pridaj_ps(ps_typ_pk_vlozka, QStringLiteral("303"), QStringLiteral("500"));
    c.ps_vlozka_lv = QStringLiteral("+1234567");

    PsRiadok& d = s.pridaj_ps(ps_typ_lv_e, QStringLiteral("45"), QStringLiteral("800"), QStringLiteral("45/1"));
    d.ps_vlozka_lv = QStringLiteral("1;2");
    d.ps_lv_pk = QStringLiteral("1520-345");

    PsRiadok& e = s.pridaj_ps(ps_typ_lv_c, QStringLiteral("50"), QStringLiteral("700"), QStringLiteral("50/1"));
    e.ps_vlozka_lv = QStringLiteral("77");
    e.ps_lv_pk = QStringLiteral("-345");
    PsRiadok& f = s.pridaj_ps(ps_typ_lv_c, QStringLiteral("51"), QStringLiteral("600"));
    f.ps_vlozka_lv = QStringLiteral("78");
    f.ps_vymera_nov = QStringLiteral("0");

    PsRiadok& g = s.pridaj_ps(ps_typ_lv_thm, QStringLiteral("60"), QStringLiteral("400"), QStringLiteral("60/1"));
    g.ps_vlozka_lv = QStringLiteral("7;8");
    PsRiadok& h = s.pridaj_ps(ps_typ_lv_zmvm, QStringLiteral("61"), QStringLiteral("300"));
    h.ps_vlozka_lv = QStringLiteral("9");
    h.ps_vymera_nov = QStringLiteral("0");
    PsRiadok& i = s.pridaj_ps(ps_typ_lv_oko, QStringLiteral("62"), QStringLiteral("200"), QStringLiteral("62/1"));
    i.ps_vlozka_lv = QStringLiteral("10");
    PsRiadok& j = s.pridaj_ps(ps_typ_lv_nzl, QStringLiteral("63"), QStringLiteral("100"), QStringLiteral("63/1"));
    j.ps_vlozka_lv = QStringLiteral("11");
    PsRiadok& k = s.pridaj_ps(ps_typ_lv_nzl, QStringLiteral("63"), QStringLiteral("50"), {}, QStringLiteral("2"));
    k.ps_druh_nov = QStringLiteral("záhrada");

    // Legal parts: two leave 301 (one for a KN parcel, one for 51, the LV
    // "C" parcel that is thus a part target), one leaves the LV "C" parcel.
    s.pridaj_diel(QStringLiteral("1"), QStringLiteral("301"), ciel("700/1"), QStringLiteral("120"), ps_typ_zeleznicna_vlozka);
    s.pridaj_diel(QStringLiteral("2"), QStringLiteral("301"), ciel("51"), QStringLiteral("30"), ps_typ_zeleznicna_vlozka);
    s.pridaj_diel(QStringLiteral("3"), QStringLiteral("50"), ciel("700/1"), QStringLiteral("50"), ps_typ_lv_c);
    s.pridaj_diel(QStringLiteral("4"), QStringLiteral("700"), QStringLiteral("700/2"), QStringLiteral("10"), 3, 2);

    KnRiadok& kn1 = s.pridaj_kn(QStringLiteral("700"), QStringLiteral("700/1"), QStringLiteral("20000"));
    kn1.vlast_lvc[1] = QStringLiteral("Horváth Peter");
    kn1.vlast_lvc[3] = QStringLiteral("Horváthová Anna");
    kn1.kn_vyuzitie_nov = QStringLiteral("16+10");
    kn1.kn_v_pravnom_stave = true;
    KnRiadok& kn2 = s.pridaj_kn(QStringLiteral("700"), QStringLiteral("50/1"), QStringLiteral("650"));
    kn2.vlast_lvc[1] = QStringLiteral("Kováč Juraj");
    kn2.kn_diel = QStringLiteral("2");
    s.pridaj_kn(QStringLiteral("701"), QStringLiteral("701"), QStringLiteral("300"));
}

}  // namespace

// The block and the KN block after it, types 3, 4, 6 and 7 on both forms;
// the KN caption 4 rows below the closing line.
TEST(LegalBlock, ExpectedDumps) {
    for (const int16_t typ : {3, 4, 6, 7}) {
        for (const bool e : {false, true}) {
            const QString predloha = QStringLiteral("compilation/pravny_%1_%2.txt").arg(typ).arg(e ? QStringLiteral("e") : QStringLiteral("c"));
            SCOPED_TRACE(predloha.toStdString());
            Zostava s;
            napln_vzorku(s, typ);
            s.zostav(e);
            EXPECT_TRUE(zhoda_s_predlohou(s.vypis(), predloha));
            EXPECT_TRUE(s.z.dokoncene);
            EXPECT_TRUE(s.t.spravy.spravy().empty());
            const int ciara = s.z.vykaz_riadok_ps_ciara;
            EXPECT_EQ(s.bunka(ciara, 0), QString(e ? kCiaraE : kCiaraC, u'-'));
            EXPECT_EQ(s.z.grid.TextMatrix(ciara + 1, 0), kSpolu);
            EXPECT_EQ(s.bunka(ciara + 4, 0), QStringLiteral("Stav podľa registra C KN"));
            EXPECT_EQ(s.z.ps_blok_zaciatok, 4);
            EXPECT_EQ(s.z.ps_blok_sucet, ciara - 3);
            EXPECT_EQ(s.z.ps_blok_koniec, s.z.vykaz_riadok_ps_koniec - 3);
        }
    }
}

// With the KN state on a new page, its caption goes on the row after the
// next page start below the closing line.
TEST(LegalBlock, KnStateOnANewPage) {
    for (const bool e : {false, true}) {
        Zostava s;
        napln_vzorku(s, vykaz_typ_netotozny_aj_kn);
        s.ctx().nastavenia.nast_kn_stav_tlac = 1;
        s.zostav(e);
        int p = 1;
        while (zaciatok_strany(s.v(), e, p) <= s.z.vykaz_riadok_ps_ciara) ++p;
        const int start = zaciatok_strany(s.v(), e, p);
        EXPECT_NE(start + 1, s.z.vykaz_riadok_ps_ciara + 4) << e;  // not where it goes without the setting
        EXPECT_EQ(s.bunka(start + 1, 0), QStringLiteral("Stav podľa registra C KN")) << e;
    }
}

// Without legal rows: the caption, the closing line on row 7 (one row lower
// with an empty row after the records, unless option 4 is 4), the totals on
// the row below, the KN caption 4 rows under the closing line.
TEST(LegalBlock, WithoutLegalRows) {
    struct Pripad {
        int16_t oddelenie, oznacenie;
        int ciara;
    };
    for (const Pripad p : {Pripad{0, 1, 7}, Pripad{1, 1, 8}, Pripad{1, 4, 7}}) {
        SCOPED_TRACE(testing::Message() << p.oddelenie << " " << p.oznacenie);
        Zostava s;
        s.ctx().nastavenia.nast_oddelenie = p.oddelenie;
        s.v().vykaz_parametre[vykaz_par_oznacenie_kn] = p.oznacenie;
        s.zostav(false);
        EXPECT_EQ(s.z.vykaz_riadok_ps_koniec, 7);
        EXPECT_EQ(s.z.vykaz_riadok_ps_ciara, p.ciara);
        EXPECT_FALSE(s.z.ps_bez_vymery);
        EXPECT_EQ(s.bunka(5, 0), kStavPravny);
        EXPECT_EQ(s.bunka(p.ciara + 1, 0), kSpolu);
        EXPECT_EQ(s.bunka(p.ciara + 1, 4), QString());
        EXPECT_FALSE(s.bunka(p.ciara + 4, 0).isEmpty());
        EXPECT_TRUE(s.z.dokoncene);
    }
}

// The caption by option 4 and the type, bold, in columns 0 to 3 of row 5.
TEST(LegalBlock, Caption) {
    struct Pripad {
        int16_t typ, oznacenie;
        const QString& nadpis;
    };
    const Pripad pripady[] = {{3, 4, kStavPravnyVb}, {6, 4, kStavPravnyVb}, {7, 4, kStavPravnyVb},
                              {4, 4, kStavPravny},   {3, 1, kStavPravny},   {7, 3, kStavPravny}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.typ << " " << p.oznacenie);
        Zostava s(p.typ);
        s.v().vykaz_parametre[vykaz_par_oznacenie_kn] = p.oznacenie;
        s.zostav(true);
        EXPECT_TRUE(s.z.grid.MergeRow(5));
        for (int c = 0; c < 18; ++c) {
            EXPECT_EQ(s.z.grid.TextMatrix(5, c), c <= 3 ? p.nadpis : QString()) << c;
            EXPECT_EQ(s.z.grid.CellFontBold(5, c), c <= 3) << c;
        }
    }
}

// The remaining parcel in the new-parcel column and the land-type column,
// by kind: "(" and the parcel, bold, with the land type and ")"; "zaniká)"
// (not bold) when nothing remains; an LV "C" parcel without parentheses,
// an empty cell when a part goes to it, "zaniká" when its area is below 1.
TEST(LegalBlock, RemainingParcel) {
    struct Pripad {
        const char* nazov;
        int16_t vykaz_typ, typ;
        const char* nov;
        const char* vymera_nov;
        const char* druh_nov;
        int ciel;  // 0 none, 1 a part reaches parcel 12, 2 a marked KN row has it
        const char* bunka;
        bool tucne;
        const char* druh;
    };
    const Pripad pripady[] = {
        {"PK ceases", 4, 1, "", "", "", 0, "(12", false, "zaniká)"},
        {"PK remains", 4, 1, "12/2", "80", "záhrada", 0, "(12/2", true, "záhrada)"},
        {"railway remains", 4, 0, "12/2", "80", "záhrada", 0, "(12/2", true, "záhrada)"},
        {"LV E remains", 4, 2, "12/2", "80", "záhrada", 0, "(12/2", true, "záhrada)"},
        {"LV C target", 4, 3, "", "", "", 1, "", true, ""},
        {"LV C ceases", 4, 3, "", "0", "", 0, "12", false, "zaniká"},
        {"LV C remains", 4, 3, "", "80", "záhrada", 0, "12", true, "záhrada"},
        {"LV C own parcel", 4, 3, "12/3", "80", "záhrada", 1, "12/3", true, "záhrada"},
        {"type 7 marked KN row", 7, 3, "", "0", "", 2, "", true, ""},
        {"type 6 marked KN row", 6, 3, "", "0", "", 2, "12", false, "zaniká"},
        {"THM ceases", 4, 40, "", "0", "záhrada", 0, "(12", false, "zaniká)"},
        {"NZL remains", 4, 43, "12/4", "80", "záhrada", 0, "(12/4", true, "záhrada)"},
    };
    for (const bool e : {false, true}) {
        for (const Pripad& p : pripady) {
            SCOPED_TRACE(testing::Message() << p.nazov << (e ? " E" : " C"));
            Zostava s(p.vykaz_typ);
            PsRiadok& ps = s.pridaj_ps(p.typ, QStringLiteral("12"), QStringLiteral("100"), QString::fromUtf8(p.nov));
            ps.ps_vymera_nov = QString::fromUtf8(p.vymera_nov);
            ps.ps_druh_nov = QString::fromUtf8(p.druh_nov);
            if (p.ciel == 1) s.pridaj_diel(QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("12"), QStringLiteral("5"), 1);
            if (p.ciel == 2) s.pridaj_kn(QStringLiteral("8"), QStringLiteral("12"), QStringLiteral("100")).kn_v_pravnom_stave = true;
            s.zostav(e);
            const int r = s.riadky_s(4, QStringLiteral("100")).at(0);
            EXPECT_EQ(s.bunka(r, 11), QString::fromUtf8(p.bunka));
            EXPECT_EQ(s.tucne(r, 11), p.tucne);
            EXPECT_EQ(s.bunka(r, 14), QString::fromUtf8(p.druh));
        }
    }
}

// Further rows of a parcel: a first row with ten owner lines and a further
// row beside them, which starts under the former land type and its code
// rows; the next first row below the owner lines; a further row of an LV
// before a mapping without its own parcel shows no land type. With an
// empty row before every legal row the further row moves down by one too.
TEST(LegalBlock, FurtherRowsAndOwnerLines) {
    for (const int16_t oddelenie : {0, 1}) {
        SCOPED_TRACE(oddelenie);
        Zostava s;
        s.ctx().nastavenia.nast_oddelenie_ps = oddelenie;
        PsRiadok& a = s.pridaj_ps(ps_typ_lv_thm, QStringLiteral("20"), QStringLiteral("100"), QStringLiteral("20/1"));
        a.ps_vyuzitie_dot = QStringLiteral("15+8");
        for (int j = 1; j <= 10; ++j) a.vlast_ps[static_cast<size_t>(j)] = QStringLiteral("Vlastník %1").arg(j);
        PsRiadok& b = s.pridaj_ps(ps_typ_lv_thm, QStringLiteral("20"), QStringLiteral("200"), {}, QStringLiteral("2"));
        b.ps_druh_nov = QStringLiteral("záhrada");
        PsRiadok& c = s.pridaj_ps(ps_typ_pk_vlozka, QStringLiteral("21"), QStringLiteral("300"), QStringLiteral("21"));
        c.vlast_ps[1] = QStringLiteral("Prvý");
        c.vlast_ps[3] = QStringLiteral("Tretí");
        s.zostav(false);

        const int r = 7 + oddelenie;
        for (int j = 1; j <= 10; ++j) EXPECT_EQ(s.bunka(r + j - 1, 15), QStringLiteral("Vlastník %1").arg(j));
        EXPECT_EQ(s.bunka(r + 1, 5), QStringLiteral("15"));
        EXPECT_EQ(s.bunka(r + 2, 5), QStringLiteral("8"));
        const int dalsi = r + 3 + oddelenie;
        EXPECT_EQ(s.bunka(dalsi, 4), QStringLiteral("200"));
        EXPECT_EQ(s.bunka(dalsi, 14), QString());
        EXPECT_EQ(s.bunka(dalsi, 11), QString());
        const int treti = s.riadky_s(4, QStringLiteral("300")).at(0);
        EXPECT_GE(treti, r + 10);
        // Owner lines 1 and 3: rows r and r + 2, the row between stays empty.
        EXPECT_EQ(s.bunka(treti, 15), QStringLiteral("Prvý"));
        EXPECT_EQ(s.bunka(treti + 1, 15), QString());
        EXPECT_EQ(s.bunka(treti + 2, 15), QStringLiteral("Tretí"));
        if (oddelenie) {
            EXPECT_EQ(s.bunka(treti - 1, 15), QString());
            EXPECT_EQ(s.bunka(treti - 1, 5), QString());
        }
    }
}

// Compiled parcels: a KN parcel that a legal part reaches (or a marked one,
// when the statement has parts) with its LV "C" owner lines packed (lines 1
// and 3 on rows r and r + 1), its legal parts in the "od parcely" pair, and
// with the empty-row setting an empty row between parcels; a KN row that a
// KN part reaches is no compiled parcel. An LV "C" row takes the owner lines
// of the KN row of its new parcel.
TEST(LegalBlock, CompiledParcels) {
    for (const int16_t oddelenie : {0, 1}) {
        SCOPED_TRACE(oddelenie);
        Zostava s;
        s.ctx().nastavenia.nast_oddelenie = oddelenie;
        PsRiadok& p = s.pridaj_ps(ps_typ_lv_c, QStringLiteral("30"), QStringLiteral("100"), QStringLiteral("40/1"));
        p.vlast_ps[1] = QStringLiteral("Nie tento");
        s.pridaj_diel(QStringLiteral("1"), QStringLiteral("30"), QStringLiteral("40/1"), QStringLiteral("25"), ps_typ_lv_c);
        s.pridaj_diel(QStringLiteral("2"), QStringLiteral("41"), QStringLiteral("40/2"), QStringLiteral("5"), 3, 2);
        KnRiadok& a = s.pridaj_kn(QStringLiteral("40"), QStringLiteral("40/1"), QStringLiteral("500"));
        a.vlast_lvc[1] = QStringLiteral("Prvý");
        a.vlast_lvc[3] = QStringLiteral("Tretí");
        s.pridaj_kn(QStringLiteral("41"), QStringLiteral("40/2"), QStringLiteral("600"));
        s.pridaj_kn(QStringLiteral("42"), QStringLiteral("42"), QStringLiteral("700")).kn_v_pravnom_stave = true;
        s.zostav(false);

        // The legal row: its own parcel's owner lines are those of KN row 40/1.
        EXPECT_EQ(s.bunka(7, 15), QStringLiteral("Prvý"));
        EXPECT_EQ(s.bunka(9, 15), QStringLiteral("Tretí"));
        EXPECT_EQ(s.z.vykaz_riadok_ps_koniec, 10);
        const int r = 10 + oddelenie;
        EXPECT_EQ(s.bunka(r, 11), QStringLiteral("40/1"));
        EXPECT_TRUE(s.tucne(r, 11));
        EXPECT_EQ(s.bunka(r, 15), QStringLiteral("Prvý"));
        EXPECT_EQ(s.bunka(r + 1, 15), QStringLiteral("Tretí"));
        EXPECT_EQ(s.bunka(r, 6), QStringLiteral("1"));
        EXPECT_EQ(s.bunka(r, 9), QStringLiteral("30"));
        EXPECT_EQ(s.bunka(r, 10), QStringLiteral("25"));
        EXPECT_EQ(s.bunka(r + 2 + oddelenie, 11), QStringLiteral("42"));
        EXPECT_EQ(s.z.vykaz_riadok_ps_ciara, r + 3 + oddelenie);
        EXPECT_EQ(s.riadky_s(11, QStringLiteral("40/2")).size(), 1U);  // in the KN block only
        // New total: the remaining area and the two compiled parcels.
        EXPECT_EQ(s.bunka(s.z.vykaz_riadok_ps_ciara + 1, 13), QStringLiteral("1300"));
    }
}

// Areas and totals: the area pair, the missing-area text (and then no
// former or new totals), totals in their two cells, the legal parts total
// by options 1 and 4, no totals with option 2.
TEST(LegalBlock, AreasAndTotals) {
    struct Pripad {
        const char* nazov;
        std::vector<const char*> vymery;
        int16_t bez_vymery, vb, oznacenie, bez_suctov;
        std::vector<const char*> bunky;  // first record C 3, 4; totals C 3, 4, 12, 13, 8, 10
    };
    const Pripad pripady[] = {
        {"12345", {"12345"}, 0, 0, 1, 0, {"1", "2345", "1", "2345", "1", "2345", "50", "50"}},
        {"9999", {"9999"}, 0, 0, 1, 0, {"", "9999", "", "9999", "", "9999", "50", "50"}},
        {"totals", {"100000", "23456"}, 0, 0, 1, 0, {"10", "0000", "12", "3456", "12", "3456", "50", "50"}},
        {"no area", {"0", "100"}, 1, 0, 1, 0, {"", "b.v.", "", "", "", "", "50", "50"}},
        {"no area, setting off", {"0", "100"}, 0, 0, 1, 0, {"", "0", "", "", "", "", "50", "50"}},
        {"option 1", {"100"}, 0, 1, 1, 0, {"", "100", "", "", "", "", "50", ""}},
        {"options 1 and 4", {"100"}, 0, 1, 4, 0, {"", "100", "", "", "", "", "", ""}},
        {"option 4", {"100"}, 0, 0, 4, 0, {"", "100", "", "100", "", "100", "", "50"}},
        {"option 2", {"100"}, 0, 0, 1, 1, {"", "100", "", "", "", "", "", ""}},
    };
    for (const bool e : {false, true}) {
        for (const Pripad& p : pripady) {
            SCOPED_TRACE(testing::Message() << p.nazov << (e ? " E" : " C"));
            Zostava s;
            s.ctx().nastavenia.nast_bez_vymery = p.bez_vymery;
            s.v().vykaz_parametre[vykaz_par_vb_pod_domom] = p.vb;
            s.v().vykaz_parametre[vykaz_par_oznacenie_kn] = p.oznacenie;
            s.v().vykaz_parametre[vykaz_par_bez_suctov] = p.bez_suctov;
            int n = 0;
            for (const char* vymera : p.vymery) {
                const QString parcela = QString::number(10 + n++);
                s.pridaj_ps(ps_typ_pk_vlozka, parcela, QString::fromUtf8(vymera), parcela);
            }
            s.pridaj_diel(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("99"), QStringLiteral("20"), 1);
            s.pridaj_diel(QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("99"), QStringLiteral("30"), 1);
            s.zostav(e);
            const int t = s.z.vykaz_riadok_ps_ciara + 1;
            EXPECT_EQ(s.z.grid.TextMatrix(t, 0), p.bez_suctov ? QString() : kSpolu);
            const std::pair<int, int> miesta[] = {{7, 3}, {7, 4}, {t, 3}, {t, 4}, {t, 12}, {t, 13}, {t, 8}, {t, 10}};
            for (size_t i = 0; i < std::size(miesta); ++i)
                EXPECT_EQ(s.bunka(miesta[i].first, miesta[i].second), QString::fromUtf8(p.bunky[i]))
                    << miesta[i].first << " " << miesta[i].second;
            EXPECT_EQ(s.z.ps_bez_vymery, QString::fromUtf8(p.vymery[0]) == QStringLiteral("0"));
            EXPECT_EQ(s.z.zostava_riadok_ciary >= t, true);
        }
    }
}

// Use codes under the land type: "15+8" on r + 1 and r + 2; "15+" still
// takes row r + 2, so the next record begins on r + 3.
TEST(LegalBlock, UseCodeRows) {
    for (const char* kod : {"15+8", "15+"}) {
        Zostava s;
        s.pridaj_ps(ps_typ_pk_vlozka, QStringLiteral("10"), QStringLiteral("100")).ps_vyuzitie_dot = QString::fromUtf8(kod);
        s.pridaj_ps(ps_typ_pk_vlozka, QStringLiteral("11"), QStringLiteral("200"));
        s.zostav(false);
        EXPECT_EQ(s.bunka(8, 5), QStringLiteral("15")) << kod;
        EXPECT_EQ(s.bunka(9, 5), QString::fromUtf8(kod).mid(3)) << kod;
        EXPECT_EQ(s.bunka(10, 4), QStringLiteral("200")) << kod;
    }
}

// The parcel shown in the new-parcel column starts empty with every build:
// a further row without a parcel of its own shows nothing of a statement
// built before.
TEST(LegalBlock, ABuildDependsOnItsStatementAlone) {
    auto dalsi_riadok = [](Zostava& s) {
        s.pridaj_ps(ps_typ_pk_vlozka, QStringLiteral("5"), QStringLiteral("100"), {}, QStringLiteral("2"));
    };
    Zostava cerstva;
    dalsi_riadok(cerstva);
    cerstva.zostav(false);

    Zostava s;
    s.pridaj_ps(ps_typ_pk_vlozka, QStringLiteral("99"), QStringLiteral("100"), QStringLiteral("99/1"));
    s.zostav(false);
    s.v().ps.vymaz();
    dalsi_riadok(s);
    s.zostav(false);
    EXPECT_EQ(s.vypis(), cerstva.vypis());
    EXPECT_EQ(s.bunka(7, 11), QStringLiteral("("));
}

// A failure ends the block with its message; the KN block goes on from the
// cursor and the build is not complete.
TEST(LegalBlock, AFailureEndsTheBlockAndTheKnBlockGoesOn) {
    Zostava s;
    s.pridaj_ps(ps_typ_pk_vlozka, QStringLiteral("10"), QStringLiteral("1e19"));
    s.pridaj_kn(QStringLiteral("20"), QStringLiteral("20"), QStringLiteral("100"));
    s.zostav(false);
    const std::vector<Sprava> ocakavane{
        {QStringLiteral("Vznikla chyba č. :  6"), QStringLiteral("Error - Právny stav"), Tlacidla::OK, Ikona::Kriticka}};
    EXPECT_EQ(s.t.spravy.spravy(), ocakavane);
    EXPECT_FALSE(s.z.dokoncene);
    EXPECT_EQ(s.bunka(s.z.vykaz_riadok_ps_ciara + 4, 0), QStringLiteral("Stav podľa registra C KN"));
    EXPECT_EQ(s.bunka(s.z.zostava_riadok_ciary, 0), kSpolu);
    EXPECT_GT(s.z.zostava_riadok_ciary, s.z.vykaz_riadok_ps_ciara + 4);
}

// The document columns of one record from row 7: every cell of the columns
// before the area, for each kind and form, and where the record and the
// document column end.
TEST(DocumentColumns, ByKindAndForm) {
    struct Bunka {
        int dr, c;
        const char* text;
    };
    struct Pripad {
        const char* nazov;
        bool e;
        int16_t typ;
        const char* vlozka;
        const char* lv_pk;
        const char* diel;
        std::vector<Bunka> bunky;
        int zaznam, koniec_lv;  // rows below 7
    };
    const Pripad pripady[] = {
        {"list with an empty item", false, 1, "12;;34", "", "", {{0, 0, "12"}, {1, 0, "34"}, {0, 1, "P"}}, 0, 2},
        {"seven characters", false, 1, "1234567", "", "", {{0, 0, "123456"}, {0, 1, "P"}}, 0, 1},
        {"LV before THM", false, 40, "7", "", "", {{0, 0, "7"}, {0, 1, "P"}, {1, 0, "LV pred THM"}, {1, 1, "LV pred THM"}}, 0, 2},
        {"LV before ZMVM, list", true, 41, "7;8", "", "",
         {{0, 1, "7"}, {1, 1, "8"}, {3, 0, "LV pred ZMVM"}, {3, 1, "LV pred ZMVM"}, {0, 2, "P"}}, 0, 4},
        {"LV before OKO", true, 42, "7", "", "", {{0, 1, "7"}, {1, 0, "LV pred OKO"}, {1, 1, "LV pred OKO"}, {0, 2, "P"}}, 0, 2},
        {"railway entry with *", false, 0, "*5", "", "", {{0, 0, "Žk"}, {1, 0, "*5"}}, 1, 2},
        {"railway entry", true, 0, "5", "", "", {{0, 0, "Žk"}, {1, 0, "5"}, {1, 2, "P"}}, 1, 2},
        {"railway entry, no number", false, 0, "", "", "", {{0, 1, "P"}}, 0, 1},
        {"LV-NZL", false, 43, "11", "", "", {{0, 0, "LV-NZL"}, {1, 0, "11"}, {1, 1, "P"}}, 1, 3},
        {"LV-NZL further row", true, 43, "11", "", "2", {{0, 1, "LV-NZL"}}, 1, 2},
        {"PK with +", true, 1, "+123", "", "", {{0, 1, "123"}, {0, 2, "P"}}, 0, 1},
        {"PK with + and LV 77", true, 1, "+123", "77", "", {{0, 1, "77"}, {0, 2, "P"}}, 0, 1},
        {"PK with LV list", true, 1, "12", "17;18;19", "", {{0, 0, "12"}, {0, 1, "17"}, {1, 1, "18"}, {2, 1, "19"}, {0, 2, "P"}}, 0, 3},
        {"PK further row with LV", true, 1, "12", "17", "2", {{0, 1, "17"}}, 0, 1},
        {"LV E list", true, 2, "1;2", "", "", {{0, 1, "1"}, {1, 1, "2"}, {0, 3, "P"}}, 0, 2},
        {"LV E land-book data", true, 2, "1", "1520-345", "", {{0, 1, "1"}, {0, 3, "P"}, {0, 2, "1520"}, {0, 0, "345"}}, 0, 1},
        {"LV E data without parcel", true, 2, "1", "-345", "", {{0, 1, "1"}, {0, 3, "P"}, {0, 0, "345"}}, 0, 1},
        {"LV C land-book data", true, 3, "77", "1520-3456789", "", {{0, 1, "77"}, {0, 4, "P"}, {0, 2, "1520"}, {0, 0, "345678"}}, 0, 1},
        {"LV C data without parcel", true, 3, "77", "-345", "", {{0, 1, "77"}, {0, 4, "P"}}, 0, 1},
        {"LV C on form C", false, 3, "77", "", "", {{0, 0, "77"}, {0, 2, "P"}}, 0, 1},
        // Form E rows compiled on form C write nothing that form C lacks.
        {"LV E on form C", false, 2, "1;2", "1520-345", "", {}, 0, 1},
        {"PK with + on form C", false, 1, "+123", "17;18", "", {{0, 0, "+123"}, {0, 1, "P"}}, 0, 1},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazov);
        Zostava s;
        if (p.e) definicia_tabulky_E(s.z);
        else definicia_tabulky_C(s.z);
        PsRiadok ps;
        ps.ps_typ = p.typ;
        ps.ps_vlozka_lv = QString::fromUtf8(p.vlozka);
        ps.ps_lv_pk = QString::fromUtf8(p.lv_pk);
        ps.ps_parcela_dot = QStringLiteral("P");
        ps.ps_diel = QString::fromUtf8(p.diel);
        const int r = 7;
        s.z.zostava_riadok = r;
        stlpce_dokladu(s.ctx(), s.z, ps, rt::Val(ps.ps_diel) < 2);
        EXPECT_EQ(s.z.zostava_riadok, r + p.zaznam);
        EXPECT_EQ(s.z.zostava_koniec_lv, r + p.koniec_lv);
        for (int dr = 0; dr < 5; ++dr) {
            for (int c = 0; c < (p.e ? 5 : 3); ++c) {
                QString ocakavany;
                for (const Bunka& b : p.bunky)
                    if (b.dr == dr && b.c == c) ocakavany = QString::fromUtf8(b.text);
                EXPECT_EQ(s.z.grid.TextMatrix(r + dr, c), ocakavany) << "row r + " << dr << ", column " << c;
            }
        }
        EXPECT_TRUE(s.t.spravy.spravy().empty());
    }
}

// The document numbers are right-aligned; the LV-pred line is a merge row.
TEST(DocumentColumns, Formats) {
    Zostava s;
    definicia_tabulky_E(s.z);
    PsRiadok ps;
    ps.ps_typ = ps_typ_lv_thm;
    ps.ps_vlozka_lv = QStringLiteral("7;8");
    s.z.zostava_riadok = 7;
    stlpce_dokladu(s.ctx(), s.z, ps, true);
    EXPECT_EQ(s.z.grid.CellAlignment(7, 1), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(s.z.grid.CellAlignment(8, 1), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_TRUE(s.z.grid.MergeRow(10));
    EXPECT_FALSE(s.z.grid.MergeRow(7));
}

// The splitters report their own failures, end the list and leave the end
// row of the document columns as it was.
TEST(DocumentColumns, SplitterFailures) {
    struct Pripad {
        int (*rozdel)(AppContext&, ZostavenyVykaz&, int, int, const QString&);
        const char* sprava;
    };
    const Pripad pripady[] = {
        {Rozdel_Vlozky, "Pri rozdelení vložiek vznikla chyba č.:  381 . "},
        {Rozdel_LV, "Pri rozdelení hluchých LV  vznikla chyba č.:  381 . "},
    };
    for (const Pripad& p : pripady) {
        Zostava s;
        definicia_tabulky_C(s.z);
        s.z.zostava_koniec_lv = 3;
        EXPECT_EQ(p.rozdel(s.ctx(), s.z, 7, kStlpceC, QStringLiteral("1;2")), 7);
        const std::vector<Sprava> ocakavane{{QString::fromUtf8(p.sprava), kTitulokSprava, Tlacidla::OK, Ikona::Kriticka}};
        EXPECT_EQ(s.t.spravy.spravy(), ocakavane);
        EXPECT_EQ(s.z.zostava_koniec_lv, 3);
    }
    // Without a failure the LV list raises the end row only.
    Zostava s;
    definicia_tabulky_C(s.z);
    s.z.zostava_koniec_lv = 20;
    EXPECT_EQ(Rozdel_LV(s.ctx(), s.z, 7, 0, QStringLiteral("1;2")), 9);
    EXPECT_EQ(s.z.zostava_koniec_lv, 20);
    EXPECT_EQ(Rozdel_Vlozky(s.ctx(), s.z, 7, 0, QStringLiteral("1;2")), 9);
    EXPECT_EQ(s.z.zostava_koniec_lv, 9);
}

// An LV "C" row takes its owner lines from the first KN row of its new
// parcel among rows 1 to kn_pocet, never its own legal lines; without such
// a row (a row past the count does not count) it has none.
TEST(LegalBlock, OwnerLinesOfAnLvCParcel) {
    Zostava s;
    PsRiadok& a = s.pridaj_ps(ps_typ_lv_c, QStringLiteral("30"), QStringLiteral("100"), QStringLiteral("88"));
    a.vlast_ps[1] = QStringLiteral("Z právneho stavu");
    PsRiadok& b = s.pridaj_ps(ps_typ_lv_c, QStringLiteral("31"), QStringLiteral("200"), QStringLiteral("89"));
    b.vlast_ps[1] = QStringLiteral("Z právneho stavu");
    s.pridaj_kn(QStringLiteral("40"), QStringLiteral("89"), QStringLiteral("100")).vlast_lvc[2] = QStringLiteral("Prvý z KN");
    s.pridaj_kn(QStringLiteral("41"), QStringLiteral("89"), QStringLiteral("100")).vlast_lvc[1] = QStringLiteral("Druhý z KN");
    s.v().kn[3].kn_parcela_nov = QStringLiteral("88");  // above the count
    s.v().kn[3].vlast_lvc[1] = QStringLiteral("Za počtom");
    s.zostav(false);
    EXPECT_EQ(s.bunka(7, 15), QString());
    EXPECT_EQ(s.riadky_s(15, QStringLiteral("Z právneho stavu")).size(), 0U);
    EXPECT_EQ(s.riadky_s(15, QStringLiteral("Za počtom")).size(), 0U);
    EXPECT_EQ(s.bunka(8, 4), QStringLiteral("200"));
    EXPECT_EQ(s.bunka(8, 15), QString());
    EXPECT_EQ(s.bunka(9, 15), QStringLiteral("Prvý z KN"));
}

// Compiled parcels take rows beyond what the block sets aside for the legal
// records and parts: the grid grows to every row written, past the 16-bit
// rows, without a message.
TEST(LegalBlock, CompiledParcelsPastSixteenBitRows) {
    Zostava s(vykaz_typ_zjednodusene_diely);
    s.pridaj_ps(ps_typ_lv_c, QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("1"));
    s.pridaj_diel(QStringLiteral("1"), QStringLiteral("1"), {}, QStringLiteral("5"), ps_typ_lv_c);
    const int pocet = 3300;
    for (int k = 1; k <= pocet; ++k) {
        KnRiadok& kn = s.pridaj_kn(QString::number(k), QString::number(k), QStringLiteral("100"));
        kn.kn_v_pravnom_stave = true;
        for (int j = 1; j <= 10; ++j) kn.vlast_lvc[static_cast<size_t>(j)] = QStringLiteral("V%1").arg(j);
    }
    s.zostav(false);
    EXPECT_TRUE(s.t.spravy.spravy().empty());
    EXPECT_TRUE(s.z.dokoncene);
    const int ciara = s.z.vykaz_riadok_ps_ciara;
    EXPECT_EQ(ciara, 7 + 10 + 10 * pocet);
    EXPECT_GT(ciara, 32767);
    EXPECT_EQ(s.bunka(ciara - 10, 11), QString::number(pocet));
    EXPECT_EQ(s.bunka(ciara - 1, 15), QStringLiteral("V10"));
    EXPECT_EQ(s.bunka(ciara + 1, 13), QStringLiteral("0100"));  // 330100 with the remaining area
}
