// Owner lines beside the compiled statement: the parcel and owner set a click
// chooses, the store, and the bulk fills of the first lines.

#include "compilation/compiled_statement.h"
#include "compilation/owner_lines.h"
#include "document/routines.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

struct Vykaz {
    explicit Vykaz(int16_t typ) {
        v().vymaz_vykaz();
        v().vykaz_typ = typ;
        v().nastav_predvolene_strany();
        v().vykaz_parametre[vykaz_par_oznacenie_kn] = 1;
        v().kn.nastav_pocet(0);
        t.spravy.vymaz();
    }
    AppContext& ctx() { return t.ctx(); }
    Statement& v() { return t.ctx().vykaz; }
    KnRiadok& kn(const QString& dot, const QString& nov, const QString& prvy_vlastnik = {}) {
        KnRiadok k;
        k.kn_lv = QStringLiteral("100");
        k.kn_parcela_dot = dot;
        k.kn_vymera_dot = QStringLiteral("1000");
        k.kn_druh_dot = QStringLiteral("orná pôda");
        k.kn_parcela_nov = nov;
        k.kn_vymera_nov = nov.isEmpty() ? QString() : QStringLiteral("900");
        k.kn_druh_nov = nov.isEmpty() ? QString() : QStringLiteral("zastav. plocha");
        k.vlast_kn[1] = prvy_vlastnik;
        v().kn.pridaj(k);
        return v().kn[v().kn.pocet()];
    }
    PsRiadok& ps(int16_t typ, const QString& dot, const QString& nov, const QString& vymera_nov = QStringLiteral("500"),
                 const QString& diel = QStringLiteral("1")) {
        PsRiadok p;
        p.ps_typ = typ;
        p.ps_vlozka_lv = QStringLiteral("7");
        p.ps_parcela_dot = dot;
        p.ps_vymera_dot = QStringLiteral("800");
        p.ps_druh_dot = QStringLiteral("orná pôda");
        p.ps_parcela_nov = nov;
        p.ps_vymera_nov = vymera_nov;
        p.ps_druh_nov = QStringLiteral("záhrada");
        p.ps_diel = diel;
        v().ps.pridaj(p);
        return v().ps[v().ps.pocet()];
    }
    void zostav(bool tlacivo_e = false) {
        rozbor_poznamok(ctx());
        obnova_tabulky(ctx(), tlacivo_e, z);
    }
    // First row of the compiled grid whose cell in column C c reads `text`.
    int riadok(int c, const QString& text) const {
        for (int r = 0; r < z.grid.Rows(); ++r)
            if (z.grid.TextMatrix(r, z.stlpec(c)) == text) return r;
        ADD_FAILURE() << "no row with " << text.toStdString();
        return -1;
    }
    // A click on the new parcel number of row r.
    VolbaParcely klik(int r) { return vyber_parcelu(ctx(), z, r, z.grid.TextMatrix(r, z.stlpec(11))); }
    QStringList prve_riadky_kn() const {
        QStringList s;
        for (int i = 1; i <= v_c().kn.pocet(); ++i) s << v_c().kn[i].vlast_kn[1];
        return s;
    }
    const Statement& v_c() const { return t.app->vykaz; }

    TestContext t;
    ZostavenyVykaz z;
};

RiadkyVlastnika riadky(std::initializer_list<const char*> r) {
    RiadkyVlastnika v;
    size_t i = 0;
    for (const char* s : r) v[i++] = QString::fromUtf8(s);
    return v;
}

}  // namespace

// Statement types without a legal state take the KN set of the first KN row
// with the clicked new parcel number, on both forms; a ceasing parcel, a row
// without a parcel and everything from the closing line down clear the editor.
TEST(OwnerLines, AClickOnAKnRecordChoosesItsFirstRow) {
    for (bool e : {false, true}) {
        SCOPED_TRACE(e ? "form E" : "form C");
        Vykaz s(vykaz_typ_totozny_nedielovat);
        KnRiadok& a = s.kn(QStringLiteral("10"), QStringLiteral("10/1"));
        a.vlast_kn[1] = QStringLiteral("Novák");
        a.vlast_kn[10] = QStringLiteral("koniec");
        s.kn(QStringLiteral("11"), QStringLiteral("10/1")).vlast_kn[1] = QStringLiteral("Druhý");
        s.kn(QStringLiteral("12"), QString());
        s.kn(QStringLiteral("13"), QStringLiteral("13"));
        s.zostav(e);
        const int prvy = s.riadok(11, QStringLiteral("10/1"));
        ASSERT_GT(prvy, 0);

        VolbaParcely v = s.klik(prvy);
        EXPECT_EQ(v.akcia, VolbaParcely::Akcia::Nacitat);
        EXPECT_EQ(v.parcela, QStringLiteral("10/1"));
        EXPECT_EQ(v.vyber.sada, SadaVlastnikov::Kn);
        EXPECT_EQ(v.vyber.zaznam, 1);
        EXPECT_EQ(v.riadky[0], QStringLiteral("Novák"));
        EXPECT_EQ(v.riadky[9], QStringLiteral("koniec"));
        EXPECT_TRUE(v.povolit);

        // The second row of the same parcel loads the first one's lines.
        int druhy = prvy + 1;
        while (s.z.grid.TextMatrix(druhy, s.z.stlpec(11)) != QStringLiteral("10/1")) ++druhy;
        EXPECT_EQ(s.klik(druhy).vyber.zaznam, 1);

        // The ceasing parcel 12: the message, and the editor cleared.
        const int zanika = s.riadok(14, QStringLiteral("zaniká"));
        EXPECT_EQ(s.klik(zanika).akcia, VolbaParcely::Akcia::Vymazat);
        ASSERT_EQ(s.t.spravy.spravy().size(), 1u);
        EXPECT_EQ(s.t.spravy.spravy()[0],
                  (Sprava{QStringLiteral("K zanikajúcim parcelám nemožno doplniť údaje užívateľa - vlastníka."),
                          QStringLiteral("Tarvix"), Tlacidla::OK, Ikona::Informacia, 0}));
        s.t.spravy.vymaz();

        // No parcel on the row (a use-code row), the closing line, the totals.
        EXPECT_EQ(s.klik(prvy - 1).akcia, VolbaParcely::Akcia::Vymazat);
        const int ciara = s.z.zostava_riadok_ciary - 1;
        EXPECT_EQ(vyber_parcelu(s.ctx(), s.z, ciara, s.z.grid.TextMatrix(ciara, 0)).akcia, VolbaParcely::Akcia::Vymazat);
        EXPECT_EQ(s.klik(s.z.zostava_riadok_ciary).akcia, VolbaParcely::Akcia::Vymazat);
        EXPECT_TRUE(s.t.spravy.spravy().empty());
    }
}

// With the totals row the last record lies two rows above the totals and can
// be edited; without it the closing line is the last row of the block, and
// the record right above it cannot.
TEST(OwnerLines, TheRecordAboveTheClosingLineWithoutTotals) {
    struct Pripad {
        int16_t bez_suctov;
        VolbaParcely::Akcia akcia;
    };
    for (const Pripad& p : {Pripad{0, VolbaParcely::Akcia::Nacitat}, Pripad{1, VolbaParcely::Akcia::Vymazat}}) {
        Vykaz s(vykaz_typ_totozny_nedielovat);
        s.v().vykaz_parametre[vykaz_par_bez_suctov] = p.bez_suctov;
        s.kn(QStringLiteral("1"), QStringLiteral("1"));
        s.kn(QStringLiteral("2"), QStringLiteral("2"));
        s.zostav();
        const int posledny = s.riadok(11, QStringLiteral("2"));
        EXPECT_EQ(s.z.grid.TextMatrix(posledny + 1, 0).left(6), QStringLiteral("------")) << p.bez_suctov;
        EXPECT_EQ(s.klik(posledny).akcia, p.akcia) << p.bez_suctov;
    }
}

// Types with a legal state choose the set by the place of the click: the
// remaining parcel of a legal row "(12/3" its legal set, an LV "C" parcel of
// the legal records the LV "C" set of its KN row (a missing KN row is
// reported and leaves no record), a compiled parcel below the records the
// LV "C" set without a message, and the KN block the KN set.
TEST(OwnerLines, TheLegalStateChoosesTheSetByThePlace) {
    Vykaz s(vykaz_typ_netotozny_dielovat);
    PsRiadok& zvysok = s.ps(ps_typ_pk_vlozka, QStringLiteral("12"), QStringLiteral("12/3"));
    zvysok.vlast_ps[1] = QStringLiteral("Právny");
    s.ps(ps_typ_lv_c, QStringLiteral("40"), QStringLiteral("12/3"));
    s.ps(ps_typ_lv_c, QStringLiteral("41"), QStringLiteral("41/1"));
    KnRiadok& k = s.kn(QStringLiteral("41"), QStringLiteral("41/1"));
    k.vlast_kn[1] = QStringLiteral("KN vlastník");
    k.vlast_lvc[1] = QStringLiteral("LV C vlastník");
    k.kn_v_pravnom_stave = true;
    s.v().diely.pridaj(DielRiadok{QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("41/1"),
                                  QStringLiteral("20"), ps_typ_pk_vlozka, 1});
    s.zostav();
    ASSERT_GT(s.z.vykaz_riadok_ps_koniec, 0);

    const int r_zvysok = s.riadok(11, QStringLiteral("(12/3"));
    VolbaParcely v = s.klik(r_zvysok);
    EXPECT_EQ(v.parcela, QStringLiteral("12/3"));
    EXPECT_EQ(v.vyber.sada, SadaVlastnikov::Ps);
    EXPECT_EQ(v.vyber.zaznam, 1);
    EXPECT_EQ(v.riadky[0], QStringLiteral("Právny"));
    EXPECT_TRUE(s.t.spravy.spravy().empty());

    // "12/3" as an LV "C" parcel has no KN row: reported, nothing to store into.
    const int r_lvc = s.riadok(11, QStringLiteral("12/3"));
    ASSERT_LT(r_lvc, s.z.vykaz_riadok_ps_koniec);
    v = s.klik(r_lvc);
    EXPECT_EQ(v.akcia, VolbaParcely::Akcia::Nacitat);
    EXPECT_EQ(v.vyber.sada, SadaVlastnikov::Lvc);
    EXPECT_EQ(v.vyber.zaznam, 0);
    EXPECT_TRUE(v.povolit);
    ASSERT_EQ(s.t.spravy.texty(),
              QStringList{QStringLiteral("Parcela právneho stavu na LV 'C' sa nenachádza v stave podľa KN !")});
    EXPECT_EQ(s.t.spravy.spravy()[0].ikona, Ikona::Kriticka);
    EXPECT_EQ(s.t.spravy.spravy()[0].titulok, QStringLiteral("Správa"));
    s.t.spravy.vymaz();

    // 41/1 in the legal records, among the compiled parcels and in the KN block.
    std::vector<int> riadky_41;
    for (int r = 0; r < s.z.grid.Rows(); ++r)
        if (s.z.grid.TextMatrix(r, 11) == QStringLiteral("41/1")) riadky_41.push_back(r);
    ASSERT_EQ(riadky_41.size(), 3u);
    ASSERT_LT(riadky_41[0], s.z.vykaz_riadok_ps_koniec);
    ASSERT_GE(riadky_41[1], s.z.vykaz_riadok_ps_koniec);
    ASSERT_LT(riadky_41[1], s.z.vykaz_riadok_ps_ciara);
    ASSERT_GT(riadky_41[2], s.z.vykaz_riadok_ps_ciara);
    const char* const ocakavane[] = {"LV C vlastník", "LV C vlastník", "KN vlastník"};
    for (size_t i = 0; i < 3; ++i) {
        v = s.klik(riadky_41[i]);
        EXPECT_EQ(v.vyber.zaznam, 1) << i;
        EXPECT_EQ(v.riadky[0], QString::fromUtf8(ocakavane[i])) << i;
    }
    EXPECT_TRUE(s.t.spravy.spravy().empty());

    // The legal block's closing line clears the editor like the KN block's.
    const int ciara = s.z.vykaz_riadok_ps_ciara;
    EXPECT_EQ(vyber_parcelu(s.ctx(), s.z, ciara, s.z.grid.TextMatrix(ciara, 3)).akcia, VolbaParcely::Akcia::Vymazat);
}

TEST(OwnerLines, AnUnknownTypeLeavesTheEditorAsItWas) {
    Vykaz s(vykaz_typ_totozny_nedielovat);
    s.kn(QStringLiteral("1"), QStringLiteral("1"));
    s.zostav();
    const int r = s.riadok(11, QStringLiteral("1"));
    s.v().vykaz_typ = 9;
    EXPECT_EQ(s.klik(r).akcia, VolbaParcely::Akcia::Ponechat);
    EXPECT_EQ(s.t.spravy.texty(), QStringList{QStringLiteral("Neznámy typ výkazu výmer")});
    EXPECT_EQ(s.t.spravy.spravy()[0].ikona, Ikona::Vykricnik);
}

// The store trims every line into the chosen set of the record; without a
// record, or with one past its table, nothing is stored, and the statement
// counts as changed all the same.
TEST(OwnerLines, StoreTrimsTheLinesIntoTheChosenSet) {
    Vykaz s(vykaz_typ_netotozny_dielovat);
    s.kn(QStringLiteral("1"), QStringLiteral("1"));
    s.ps(ps_typ_lv_c, QStringLiteral("2"), QStringLiteral("2"));
    const RiadkyVlastnika r = riadky({"  Novák  ", "   ", "Eva", "", "", "", "", "", "", " posledný"});

    EXPECT_TRUE(uloz_vlastnikov(s.ctx(), {SadaVlastnikov::Lvc, 1}, r));
    EXPECT_TRUE(s.v().vykaz_zmeneny);
    const KnRiadok& k = s.v().kn[1];
    EXPECT_EQ(k.vlast_lvc[1], QStringLiteral("Novák"));
    EXPECT_EQ(k.vlast_lvc[2], QString());
    EXPECT_EQ(k.vlast_lvc[3], QStringLiteral("Eva"));
    EXPECT_EQ(k.vlast_lvc[10], QStringLiteral("posledný"));
    EXPECT_EQ(k.vlast_kn[1], QString());
    EXPECT_TRUE(uloz_vlastnikov(s.ctx(), {SadaVlastnikov::Ps, 1}, r));
    EXPECT_EQ(s.v().ps[1].vlast_ps[1], QStringLiteral("Novák"));

    const KnRiadok pred = s.v().kn[1];
    const VyberVlastnika bez_zaznamu[] = {{SadaVlastnikov::Kn, 0}, {SadaVlastnikov::Kn, 2}, {SadaVlastnikov::Ps, 5}};
    for (const VyberVlastnika& b : bez_zaznamu) {
        s.v().vykaz_zmeneny = false;
        EXPECT_FALSE(uloz_vlastnikov(s.ctx(), b, riadky({"x"})));
        EXPECT_TRUE(s.v().vykaz_zmeneny);
    }
    EXPECT_EQ(s.v().kn[1], pred);

    // Types without a legal state always store the KN set.
    s.v().vykaz_typ = vykaz_typ_totozny_dielovat;
    EXPECT_TRUE(uloz_vlastnikov(s.ctx(), {SadaVlastnikov::Lvc, 1}, riadky({"KN"})));
    EXPECT_EQ(s.v().kn[1].vlast_kn[1], QStringLiteral("KN"));
    s.v().vykaz_typ = 0;
    EXPECT_FALSE(uloz_vlastnikov(s.ctx(), {SadaVlastnikov::Kn, 1}, riadky({"nič"})));
    EXPECT_EQ(s.v().kn[1].vlast_kn[1], QStringLiteral("KN"));
}

// "doterajší" on the first row of each run filled by one click, "detto" on
// the rest; filled lines (also blanks only) and rows without a new parcel
// are left alone.
TEST(OwnerLines, KnFillWritesDoterajsiThenDetto) {
    struct Pripad {
        const char* nazov;
        std::vector<std::pair<const char*, const char*>> riadky;  // new parcel, first line before
        QStringList po;
    };
    const Pripad pripady[] = {
        {"four empty rows", {{"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}}, {"doterajší", "detto", "detto", "detto"}},
        {"row 3 filled before", {{"1", ""}, {"2", ""}, {"3", "Kováč"}, {"4", ""}},
         {"doterajší", "detto", "Kováč", "doterajší"}},
        {"a ceasing row and a blank line", {{"1", ""}, {"", ""}, {"3", " "}, {"4", ""}, {"5", ""}},
         {"doterajší", "", " ", "doterajší", "detto"}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazov);
        for (int16_t typ : {vykaz_typ_totozny_nedielovat, vykaz_typ_totozny_dielovat, vykaz_typ_vyrovnanie_hranice}) {
            Vykaz s(typ);
            for (const auto& [nov, prvy] : p.riadky)
                s.kn(QStringLiteral("9"), QString::fromUtf8(nov), QString::fromUtf8(prvy));
            dopln_doterajsi(s.ctx());
            EXPECT_EQ(s.prve_riadky_kn(), p.po) << typ;
            EXPECT_TRUE(s.v().vykaz_zmeneny);
            // A second click finds nothing left to fill.
            s.v().vykaz_zmeneny = false;
            dopln_doterajsi(s.ctx());
            EXPECT_EQ(s.prve_riadky_kn(), p.po) << typ;
            EXPECT_FALSE(s.v().vykaz_zmeneny);
        }
    }
}

TEST(OwnerLines, FillsReachEveryRowOfALongTable) {
    Vykaz s(vykaz_typ_totozny_nedielovat);
    for (int i = 1; i <= 2000; ++i) s.kn(QString::number(i), QString::number(i));
    dopln_doterajsi(s.ctx());
    EXPECT_EQ(s.v().kn[1].vlast_kn[1], kDoterajsi);
    for (int i = 2; i <= 2000; ++i) ASSERT_EQ(s.v().kn[i].vlast_kn[1], kDetto) << i;

    Vykaz p(vykaz_typ_netotozny_dielovat);
    for (int i = 1; i <= 2000; ++i) p.kn(QString::number(i), QString::number(i));
    dopln_ako_v_pravnom_stave(p.ctx());
    EXPECT_EQ(p.v().kn[1].vlast_kn[1], kDoterajsi);
    for (int i = 2; i <= 2000; ++i) ASSERT_EQ(p.v().kn[i].vlast_kn[1], kDetto) << i;
}

// Types with a legal state: "doterajší" to the first legal rows with a
// remaining area and to the LV "C" set of each LV "C" parcel's KN row,
// "detto" to the LV "C" set of the KN rows taken into the legal state; an LV
// "C" parcel missing from the KN state is reported and the rest filled.
TEST(OwnerLines, LegalFillWritesDoterajsiAndDetto) {
    Vykaz s(vykaz_typ_netotozny_dielovat);
    s.ps(ps_typ_pk_vlozka, QStringLiteral("1"), QStringLiteral("1/1"));                                     // 1 filled
    s.ps(ps_typ_pk_vlozka, QStringLiteral("1"), QStringLiteral("1/1"), QStringLiteral("500"), QStringLiteral("2"));  // continuation
    s.ps(ps_typ_lv_e, QStringLiteral("2"), QStringLiteral("2/1"), QStringLiteral("0"));                     // nothing remains
    s.ps(ps_typ_lv_thm, QStringLiteral("3"), QStringLiteral("3/1")).vlast_ps[1] = QStringLiteral("Už");
    s.ps(ps_typ_lv_c, QStringLiteral("12"), QStringLiteral("12/3"));  // missing from the KN state
    s.ps(ps_typ_lv_c, QStringLiteral("20"), QStringLiteral("20/1"));
    s.kn(QStringLiteral("20"), QStringLiteral("20/1")).kn_v_pravnom_stave = true;
    s.kn(QStringLiteral("21"), QStringLiteral("21/1")).kn_v_pravnom_stave = true;
    s.kn(QStringLiteral("22"), QStringLiteral("22/1"));  // the target of a part
    s.kn(QStringLiteral("23"), QStringLiteral("23/1"));
    s.v().diely.pridaj(DielRiadok{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("22/1"),
                                  QStringLiteral("10"), ps_typ_pk_vlozka, 1});

    dopln_doterajsi(s.ctx());
    QStringList ps;
    for (int i = 1; i <= s.v().ps.pocet(); ++i) ps << s.v().ps[i].vlast_ps[1];
    EXPECT_EQ(ps, (QStringList{"doterajší", "", "", "Už", "", ""}));
    QStringList lvc;
    for (int i = 1; i <= s.v().kn.pocet(); ++i) lvc << s.v().kn[i].vlast_lvc[1];
    EXPECT_EQ(lvc, (QStringList{"doterajší", "detto", "detto", ""}));
    EXPECT_EQ(s.prve_riadky_kn(), (QStringList{"", "", "", ""}));
    ASSERT_EQ(s.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(s.t.spravy.spravy()[0],
              (Sprava{QStringLiteral("Parcela právneho stavu p.č. 12/3 na LV C sa nenachádza v KN stave !"),
                      QStringLiteral("Tarvix"), Tlacidla::OK, Ikona::Informacia, 0}));

    // Marked rows of a statement without parts count as taken by nothing.
    Vykaz t7(vykaz_typ_zjednodusene_diely);
    t7.kn(QStringLiteral("1"), QStringLiteral("1")).kn_v_pravnom_stave = true;
    dopln_doterajsi(t7.ctx());
    EXPECT_EQ(t7.v().kn[1].vlast_lvc[1], QString());
}

TEST(OwnerLines, FillOfAnUnknownTypeFillsNothing) {
    Vykaz s(0);
    s.kn(QStringLiteral("1"), QStringLiteral("1"));
    dopln_doterajsi(s.ctx());
    EXPECT_EQ(s.v().kn[1].vlast_kn[1], QString());
    EXPECT_EQ(s.t.spravy.texty(), QStringList{QStringLiteral("Neznámy typ výkazu výmer.")});
    EXPECT_EQ(s.t.spravy.spravy()[0].ikona, Ikona::Vykricnik);
    EXPECT_EQ(s.t.spravy.spravy()[0].titulok, QStringLiteral("Správa"));
}

// The KN fill of the legal types: the rows taken into the legal state get
// "ako v právnom stave" (then "detto"), the others "doterajší" (then "detto").
TEST(OwnerLines, KnFillAsInTheLegalState) {
    struct Pripad {
        const char* nazov;
        int16_t typ;
        bool diely;         // the statement has a part (to nothing listed here)
        QString riadok4;    // first line of row 4 before the click
        QStringList po;     // rows 1 to 8 after it
    };
    const Pripad pripady[] = {
        {"rows 5 to 7 taken", vykaz_typ_netotozny_dielovat, true, {},
         {"doterajší", "detto", "detto", "detto", "ako v právnom stave", "detto", "detto", "doterajší"}},
        {"row 4 read detto before", vykaz_typ_netotozny_dielovat, true, QStringLiteral("detto"),
         {"doterajší", "detto", "detto", "detto", "detto", "detto", "detto", "doterajší"}},
        {"marks without parts", vykaz_typ_zjednodusene_diely, false, {},
         {"doterajší", "detto", "detto", "detto", "detto", "detto", "detto", "detto"}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazov);
        Vykaz s(p.typ);
        for (int i = 1; i <= 8; ++i) {
            KnRiadok& k = s.kn(QString::number(i), QString::number(i));
            k.kn_v_pravnom_stave = i >= 5 && i <= 7;
        }
        s.v().kn[4].vlast_kn[1] = p.riadok4;
        if (p.diely)
            s.v().diely.pridaj(DielRiadok{QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("99"),
                                          QStringLiteral("10"), ps_typ_pk_vlozka, 1});
        dopln_ako_v_pravnom_stave(s.ctx());
        EXPECT_EQ(s.prve_riadky_kn(), p.po);
        const QStringList po = s.prve_riadky_kn();
        dopln_ako_v_pravnom_stave(s.ctx());
        EXPECT_EQ(s.prve_riadky_kn(), po);
    }
}

TEST(OwnerLines, ClipboardTooltipShowsTheFirstThreeLines) {
    EXPECT_EQ(popis_schranky_vlastnikov(riadky({"A", "B", "C", "D"})), QStringLiteral(" A B C...... "));
    EXPECT_EQ(popis_schranky_vlastnikov(RiadkyVlastnika{}), QStringLiteral("   ...... "));
}

// A legal-records cell of "(" alone names no parcel: no record is taken,
// not even a legal row whose remaining parcel is empty.
TEST(OwnerLines, AnOpeningBracketAloneNamesNoParcel) {
    Vykaz s(vykaz_typ_netotozny_dielovat);
    s.ps(ps_typ_pk_vlozka, QStringLiteral("1"), QString()).vlast_ps[1] = QStringLiteral("cudzí");
    s.ps(ps_typ_pk_vlozka, QStringLiteral("2"), QStringLiteral("2/1"));
    s.zostav();
    const int r = s.riadok(11, QStringLiteral("(2/1"));
    s.z.grid.setTextMatrix(r, 11, QStringLiteral("("));
    const VolbaParcely v = s.klik(r);
    EXPECT_EQ(v.akcia, VolbaParcely::Akcia::Nacitat);
    EXPECT_FALSE(v.povolit);
    EXPECT_EQ(v.vyber.zaznam, 0);
    EXPECT_EQ(v.riadky[0], QString());
}
