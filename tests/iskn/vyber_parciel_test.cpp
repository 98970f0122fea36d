/*
 * Checks how parcels are picked from register pages into an IsknVyber. zaznam_vyberu builds an
 * entry from a page row, and Vyber_parcelu adds it, enforcing a 100-entry limit and a duplicate
 * check. prepni_oznacenie, sucet_oznacenych and prevezmi_oznacene mark rows by background colour,
 * sum their areas and copy them into the selection. klik_parcely decides what a click in a cell
 * does, and code texts come from fixed lists or the Kody_ISKN_4.zqv file. Strana provides a
 * prepared IsknPohlad whose page 1 is filled row by row.
 */
#include "iskn/vyber_parciel.h"

#include "document/code_lists.h"
#include "iskn/iskn_pohlad.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/program_folder.h"
#include "support/iskn_zaznamy.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

using namespace iskn_test;

namespace {

// The marking colour handed to every marking call; unmarked cells show farby::kBiela.
constexpr int64_t kZnacka = 65535;

// A register page with parcels written straight into its rows.
struct Strana {
    TestContext t;
    IsknData data;
    IsknPohlad p{t.ctx(), data};
    Strana() { p.nastav(); }
    Grid& g() { return p.stranka(1); }
    // Stem, sub-number, part, area, LV, legal relation into page row r.
    void riadok(int r, const QString& kmen, const QString& podl = {}, const QString& diel = {},
                const QString& vymera = "100", const QString& lv = "25", const QString& prv = {}) {
        // Sixteen cells in page order: stem, sub-number, part and area in columns 0 to 3, the LV
        // in column 8, the legal relation in column 12, and text in columns 13 and 14.
        const QStringList bunky = {kmen, podl, diel, vymera, "2", "5", "", "3", lv, "Extravilán", "", "", prv,
                                   "orná pôda", "Záhrada", ""};
        for (int c = 0; c < bunky.size(); ++c) g().setTextMatrix(r, c, bunky[c]);
    }
};

IsknVyberRiadok zaznam(const QString& rezim, const QString& kmen, const QString& podl = {}, const QString& diel = {}) {
    IsknVyberRiadok z;
    z[vyber_register] = rezim;
    z[vyber_kmen] = kmen;
    z[vyber_podlomenie] = podl;
    z[vyber_diel] = diel;
    return z;
}

}  // namespace

TEST(VyberParciel, FieldsOfAnEntryComeFromThePageRow) {
    Strana s;
    s.riadok(3, "123", "4", "1", "560", "25", "7");
    for (bool vymaz : {false, true}) {
        const IsknVyberRiadok z = zaznam_vyberu(s.g(), 3, "S", vymaz);
        // Entry index 0 is not compared; the rest are the view, stem, sub-number, part, area, LV,
        // column 13 and column 5, and with vymaz set the LV here becomes "0".
        EXPECT_EQ(QStringList(z.begin() + 1, z.end()),
                  QStringList({"S", "123", "4", "1", "560", vymaz ? "0" : "25", "orná pôda", "5"}))
            << vymaz;
    }
    s.riadok(4, "124", {}, {}, "90", "25", "3");
    // For this row, in view C with relation 3, the LV is kept even with vymaz set.
    EXPECT_EQ(zaznam_vyberu(s.g(), 4, "C", true)[vyber_lv], "25");
}

TEST(VyberParciel, BufferLimitAndDuplicates) {
    TestContext t;
    IsknVyber v{kKapacitaIsknVyber};
    MessageService& m = t.spravy;
    // Capacity is 100 entries: every addition past it returns Plna, raises the same warning and
    // leaves the count at 100.
    for (int i = 1; i <= 100; ++i) ASSERT_EQ(Vyber_parcelu(v, zaznam("C", QString::number(i)), m), Pridanie::Pridana);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Vyber_parcelu(v, zaznam("C", "500"), m), Pridanie::Plna);
    EXPECT_EQ(v.pocet(), 100);
    ASSERT_EQ(t.spravy.spravy().size(), 3u);
    EXPECT_EQ(t.spravy.spravy()[0],
              (Sprava{"Maximálny počet vybraných parciel je 100.", kTitulokSprava, Tlacidla::OK, Ikona::Vykricnik, 0}));

    // One parcel of each shape twice; the same parcel from another view and
    // its other parts are entries of their own.
    t.spravy.vymaz();
    v.nastav_pocet(0);
    const struct {
        IsknVyberRiadok z;
        const char* sprava;
    } pripady[] = {
        {zaznam("C", "123", "4", "1"), "Parcela č. 123/4 diel č.1 sa už nachádza medzi vybranými parcelami."},
        {zaznam("C", "123", "4"), "Parcela č. 123/4 sa už nachádza medzi vybranými parcelami."},
        {zaznam("C", "123", {}, "2"), "Parcela č. 123 diel č.2 sa už nachádza medzi vybranými parcelami."},
        {zaznam("C", "123"), "Parcela č. 123 sa už nachádza medzi vybranými parcelami."},
    };
    for (const auto& p : pripady) ASSERT_EQ(Vyber_parcelu(v, p.z, m), Pridanie::Pridana);
    // Duplicates are matched on view, stem, sub-number and part together, so the S and E entries
    // and part 1 of stem 123 are all added, making 4 + 2 + 1 = 7 entries.
    for (const char* rezim : {"S", "E"}) ASSERT_EQ(Vyber_parcelu(v, zaznam(rezim, "123", "4", "1"), m), Pridanie::Pridana);
    ASSERT_EQ(Vyber_parcelu(v, zaznam("C", "123", {}, "1"), m), Pridanie::Pridana);
    EXPECT_TRUE(t.spravy.texty().isEmpty());
    for (const auto& p : pripady) {
        t.spravy.vymaz();
        EXPECT_EQ(Vyber_parcelu(v, p.z, m), Pridanie::Duplicita);
        // The message names only the parts the entry has, so with no sub-number and no part it
        // reads "Parcela č. 123".
        EXPECT_EQ(t.spravy.spravy().at(0), (Sprava{QString::fromUtf8(p.sprava), "Duplicita vybranej parcely",
                                                   Tlacidla::OK, Ikona::Vykricnik, 0}));
    }
    EXPECT_EQ(v.pocet(), 7);
    // Entries are numbered from 1, so v[7] is the last one added.
    EXPECT_EQ(v[7][vyber_diel], "1");
}

TEST(VyberParciel, MarkingAndTakingOverThePage) {
    Strana s;
    for (int r = 1; r <= 22; ++r) s.riadok(r, QString::number(100 + r), {}, {}, QString::number(r * 10));
    // A click in any column toggles the mark on all 16 columns of that row.
    prepni_oznacenie(s.g(), 2, 7, kZnacka);
    prepni_oznacenie(s.g(), 5, 0, kZnacka);
    prepni_oznacenie(s.g(), 22, 15, kZnacka);
    for (int c = 0; c < 16; ++c) ASSERT_EQ(s.g().CellBackColor(5, c), kZnacka) << c;
    // Rows 2, 5 and 22 have areas 20, 50 and 220, which sum to "290"; unmarking row 22 leaves
    // "70".
    EXPECT_EQ(sucet_oznacenych(s.g(), kZnacka), "290");
    prepni_oznacenie(s.g(), 22, 3, kZnacka);
    EXPECT_EQ(s.g().CellBackColor(22, 9), farby::kBiela);
    EXPECT_EQ(sucet_oznacenych(s.g(), kZnacka), "70");

    IsknVyber v{kKapacitaIsknVyber};
    // Marked rows are taken over from top to bottom and the number added is returned; the marks
    // stay, because toggling rows 2 and 5 below unmarks them.
    EXPECT_EQ(prevezmi_oznacene(s.g(), kZnacka, "C", false, v, s.t.spravy), 2);
    ASSERT_EQ(v.pocet(), 2);
    EXPECT_EQ(v[1][vyber_kmen], "102");
    EXPECT_EQ(v[2][vyber_kmen], "105");
    EXPECT_TRUE(s.t.spravy.texty().isEmpty());

    prepni_oznacenie(s.g(), 2, 0, kZnacka);
    prepni_oznacenie(s.g(), 5, 0, kZnacka);
    EXPECT_EQ(prevezmi_oznacene(s.g(), kZnacka, "C", false, v, s.t.spravy), 0);
    EXPECT_EQ(s.t.spravy.spravy().at(0),
              (Sprava{"Nebola označená parcela.", kTitulokSprava, Tlacidla::OK, Ikona::Informacia, 0}));
    EXPECT_EQ(v.pocet(), 2);
}

TEST(VyberParciel, ClicksExplainOpenOrMark) {
    struct Pripad {
        const char* nazov;
        int index, stlpec;
        QString hodnota, rezim;
        KlikParcely akcia;
        Sprava sprava;  // empty text: no message
    };
    const Sprava ziadna{};
    const Pripad pripady[] = {
        {"relation 0", 1, 12, "", "C", KlikParcely::Oznac, ziadna},
        {"relation 7", 1, 12, "7", "C", KlikParcely::Oznac,
         {"   7 - Neusporiadaný vlastnícky vzťah  ", "Typ právneho vzťahu", Tlacidla::OK, Ikona::Informacia, 0}},
        {"relation 12", 1, 12, "12", "C", KlikParcely::Oznac,
         {" Neznámy kód právneho vzťahu ! ", kTitulokSprava, Tlacidla::OK, Ikona::Kriticka, 0}},
        {"relation on a sheet's list", 3, 12, "1", "C", KlikParcely::Nic,
         {"          1 - Držba             ", "Typ právneho vzťahu", Tlacidla::OK, Ikona::Informacia, 0}},
        {"land type", 1, 4, "10", "C", KlikParcely::Nic,
         {"10  -  Lesný pozemok\r\n", "Druh pozemku", Tlacidla::OK, Ikona::Informacia, 0}},
        {"land type by its use code", 1, 5, "", "E", KlikParcely::Nic,
         {"10  -  Lesný pozemok\r\n", "Druh pozemku", Tlacidla::OK, Ikona::Informacia, 0}},
        {"EL in view C", 1, 7, "45", "C", KlikParcely::EvidencnyList, ziadna},
        {"EL in view S", 2, 7, "45", "S", KlikParcely::EvidencnyList, ziadna},
        {"EL in view E", 1, 7, "45", "E", KlikParcely::Oznac, ziadna},
        {"EL before any view", 1, 7, "45", "", KlikParcely::Oznac, ziadna},
        {"LV in view E", 1, 8, "88", "E", KlikParcely::ListVlastnictva, ziadna},
        {"area", 1, 3, "", "C", KlikParcely::Oznac, ziadna},
        {"area on a sheet's list", 7, 3, "", "C", KlikParcely::Nic, ziadna},
    };
    for (const Pripad& p : pripady) {
        Strana s;
        Grid& g = s.p.stranka(p.index);
        // Grows the page to at least three rows so that row 2 exists for every page index.
        g.setRows(std::max(g.Rows(), 3));
        // Only column 4 (code 10) and the clicked cell hold values.
        for (int c = 0; c < 16; ++c) g.setTextMatrix(2, c, QString());
        g.setTextMatrix(2, 4, "10");
        g.setTextMatrix(2, p.stlpec, p.hodnota);
        // Column 12 explains a nonzero legal relation, and column 4 (or column 5 in view E)
        // explains the land type. Column 7 opens the EL in views C and S, and column 8 opens the
        // LV in view E; on pages 3 and 7 no click tested marks the row.
        EXPECT_EQ(klik_parcely(s.t.ctx(), s.p, p.index, 2, p.stlpec, p.rezim), p.akcia) << p.nazov;
        if (p.sprava.text.isEmpty()) EXPECT_TRUE(s.t.spravy.spravy().empty()) << p.nazov;
        else EXPECT_EQ(s.t.spravy.spravy(), std::vector<Sprava>{p.sprava}) << p.nazov;
        if (p.akcia == KlikParcely::EvidencnyList) { EXPECT_EQ(s.p.vybrany_el, 45); }
        if (p.akcia == KlikParcely::ListVlastnictva) { EXPECT_EQ(s.p.vybrany_lv, 88); }
    }
}

TEST(VyberParciel, TextsOfCodes) {
    EXPECT_EQ(text_druhu_pozemku(7), "7  -  Trvalý trávnatý porast");
    EXPECT_EQ(text_druhu_pozemku(13), "13  -  Zastavaná plocha");
    // Codes outside the known lists give an empty text.
    for (int kod : {0, 1, 8, 9, 12, 15}) EXPECT_EQ(text_druhu_pozemku(kod), "") << kod;
    EXPECT_EQ(text_pravneho_vztahu(9), "   9 - Správa iného majetku ako štátneho ");
    for (int kod : {0, 10, -1}) EXPECT_EQ(text_pravneho_vztahu(kod), "") << kod;
}

TEST(VyberParciel, BuildingKindFromItsList) {
    TestContext t;
    const QString cesta = t.ctx().priecinok().subor(kSuborKodyIskn4);
    // Code 0 looks nothing up and raises no message, even though the list is missing.
    vyhladaj_kod_stavby(t.ctx(), 0);
    EXPECT_TRUE(t.spravy.spravy().empty());
    vyhladaj_kod_stavby(t.ctx(), 10);
    EXPECT_EQ(t.spravy.spravy().at(0), (Sprava{" Súbor  ''" + cesta + "''  nebol nájdený !", kTitulokSprava,
                                               Tlacidla::OK, Ikona::Kriticka, 0}));
    // A list longer than fifty lines is read to its end.
    QStringList zoznam;
    // Codes are right-aligned in three characters, as in "  5 Stavba druhu 5".
    for (int k = 1; k <= 60; ++k) zoznam << QStringLiteral("%1 Stavba druhu %2").arg(k, 3).arg(k);
    zapis_zoznam(t.ctx(), kSuborKodyIskn4, zoznam);
    t.spravy.vymaz();
    vyhladaj_kod_stavby(t.ctx(), 55);
    vyhladaj_kod_stavby(t.ctx(), 61);
    // Code 55 lies past line fifty and is still found; 61 is not in the list, so the message asks
    // for it to be added.
    EXPECT_EQ(t.spravy.spravy(),
              (std::vector<Sprava>{
                  {"55 - Stavba druhu 55", "Kód druhu stavby", Tlacidla::OK, Ikona::Informacia, 0},
                  {"Kód stavby nebol nájdený, doplňte prosím chýbajúci kód do textového súboru ''Kody_ISKN_4.zqv''. ",
                   kTitulokSprava, Tlacidla::OK, Ikona::Informacia, 0}}));
}
