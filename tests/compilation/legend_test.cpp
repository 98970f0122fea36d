// The legend of codes: the codes the KN table uses, their lines from the
// full-text code lists, the messages of missing lists and codes, and what a
// failure leaves.

#include "compilation/compiled_statement.h"
#include "compilation/kn_block.h"
#include "compilation/legend.h"
#include "document/code_lists.h"
#include "document/statement_file.h"
#include "support/test_context.h"

#include <QDir>
#include <gtest/gtest.h>
#include <set>
#include "tarvix_data_dir.h"

namespace {

struct Legenda {
    Legenda() {
        QDir().mkpath(ctx().priecinok().cesta());
        v().vykaz_typ = vykaz_typ_totozny_nedielovat;
        v().nastav_predvolene_strany();
        v().kn.nastav_pocet(0);
    }
    AppContext& ctx() { return t.ctx(); }
    Statement& v() { return t.ctx().vykaz; }
    void kn(const QString& dot, const QString& nov) {
        KnRiadok k;
        k.kn_parcela_dot = QString::number(v().kn.pocet() + 1);
        k.kn_vyuzitie_dot = dot;
        k.kn_vyuzitie_nov = nov;
        v().kn.pridaj(k);
    }
    void zoznam(const QString& meno, const QStringList& riadky) { zapis_zoznam(ctx(), meno, riadky); }
    QStringList riadky(const Tabulka<QString>& t) const {
        QStringList l;
        for (const QString& r : t) l << r;
        return l;
    }
    QString cesta(const QString& meno) { return ctx().priecinok().subor(meno); }

    TestContext t;
    ZostavenyVykaz z;
};

Sprava chyba_kodu_stavby(const QString& kod, const QString& cesta) {
    return {QStringLiteral("Kód stavby č.: ") + kod +
                QStringLiteral("  nebol v zozname kódov stavieb nájdený !\r\nOpravte zadaný kód alebo doplňte nový kód do "
                               "zoznamu kódov stavieb.\r\n( ") +
                cesta + QStringLiteral(" )"),
            QStringLiteral("Legenda druhov stavieb - chýbajúci kód"), Tlacidla::OK, Ikona::Vykricnik};
}

Sprava chyba_kodu_dp(const QString& kod, const QString& cesta) {
    return {QStringLiteral("Kód druhu pozemku č.: ") + kod +
                QStringLiteral("  nebol v zozname kódov druhov pozemkov nájdený.\r\nOpravte zadaný kód alebo doplňte "
                               "nový kód do zoznamu kódov druhov pozemkov.\r\n( ") +
                cesta + QStringLiteral(" )"),
            QStringLiteral("Legenda druhov pozemkov - chýbajúci kód"), Tlacidla::OK, Ikona::Vykricnik};
}

}  // namespace

// Codes of the former parcel before those of the new one, each kind once,
// in ascending numeric order with equal values as found; values whose
// leading number is not above 0 are no codes; a building code is at most
// five characters after the "+".
TEST(Legend, UsedCodes) {
    struct Pripad {
        std::vector<std::pair<const char*, const char*>> riadky;  // former, new
        std::vector<PouzityKod> kody;
    };
    const Pripad pripady[] = {
        {{{"18", "18+10"}, {"16+10", "č.d. 12"}}, {{"10", true}, {"16", false}, {"18", false}}},
        {{{"13", "20+13"}}, {{"13", false}, {"13", true}, {"20", false}}},
        {{{"20+13", "13"}}, {{"13", true}, {"13", false}, {"20", false}}},
        {{{"0", ""}, {"0+5", "-3"}}, {}},
        {{{"15+ 123456", ""}}, {{"15", false}, {"1234", true}}},
        {{{" 15 + 8 ", "15+8"}}, {{"8", true}, {"15", false}}},
    };
    for (const Pripad& p : pripady) {
        Legenda l;
        for (const auto& [dot, nov] : p.riadky) l.kn(QString::fromUtf8(dot), QString::fromUtf8(nov));
        const std::vector<PouzityKod> kody = pouzite_kody(l.v());
        ASSERT_EQ(kody.size(), p.kody.size()) << p.riadky.front().first;
        for (size_t i = 0; i < kody.size(); ++i) {
            EXPECT_EQ(kody[i].kod, p.kody[i].kod) << p.riadky.front().first << " " << i;
            EXPECT_EQ(kody[i].stavba, p.kody[i].stavba) << p.riadky.front().first << " " << i;
        }
    }
}

// Both lists replaced by the lines of the used codes, the statement built
// again with them, no message, the changed flag as it was. A code stands
// before its dash whatever its columns in the list: right- or left-aligned,
// one to five characters; one of one character takes a blank after it.
TEST(Legend, LinesFromTheCodeLists) {
    Legenda l;
    l.kn(QStringLiteral("18"), QStringLiteral("18+10"));
    l.kn(QStringLiteral("16+5"), QStringLiteral("16"));
    l.kn(QStringLiteral("5"), QStringLiteral("13100"));
    l.zoznam(kSuborKodyIskn4, {QStringLiteral("2   iný"), QStringLiteral("5   T"), QStringLiteral("10  garáž  "),
                               QStringLiteral("10  druhá garáž")});
    l.zoznam(kSuborKodyIskn1, {QStringLiteral("16    záhrada"), QStringLiteral("18    zastavaná plocha"),
                               QStringLiteral("    5 sad"), QStringLiteral("13100 Pozemky")});
    l.v().kod_legenda_dp.pridaj(QStringLiteral("staré"));
    l.v().kod_legenda_stavby.pridaj(QStringLiteral("staré"));
    l.v().vykaz_zmeneny = false;

    EXPECT_TRUE(Legenda_Kodov(l.ctx(), true, l.z));
    EXPECT_TRUE(l.t.spravy.spravy().empty());
    EXPECT_EQ(l.riadky(l.v().kod_legenda_stavby), (QStringList{"5  - T", "10 - garáž"}));
    EXPECT_EQ(l.riadky(l.v().kod_legenda_dp),
              (QStringList{"5  - sad", "16 - záhrada", "18 - zastavaná plocha", "13100 - Pozemky"}));
    EXPECT_FALSE(l.v().vykaz_zmeneny);
    EXPECT_TRUE(l.z.tlacivo_e);
    EXPECT_EQ(l.z.grid.TextMatrix(l.z.vykaz_legenda_riadok, 0), kLegenda);
    EXPECT_EQ(l.z.grid.TextMatrix(l.z.vykaz_legenda_riadok + 1, 0), kKodSposobuVyuzivania + "5  - sad");
}

// A missing list: its message once, then each used code of its kind is
// reported as missing; the other list is built as usual. A code missing
// from a list that exists is reported the same way.
TEST(Legend, MissingListsAndCodes) {
    for (const bool bez_stavieb : {true, false}) {
        SCOPED_TRACE(bez_stavieb ? "no building list" : "no land-use list");
        Legenda l;
        l.kn(QStringLiteral("18+10"), QStringLiteral("16+7"));
        l.kn(QStringLiteral("19"), {});
        if (bez_stavieb) l.zoznam(kSuborKodyIskn1, {QStringLiteral("16    záhrada"), QStringLiteral("18    dvor")});
        else l.zoznam(kSuborKodyIskn4, {QStringLiteral("7   sklad"), QStringLiteral("10  garáž")});

        EXPECT_TRUE(Legenda_Kodov(l.ctx(), false, l.z));
        std::vector<Sprava> ocakavane;
        if (bez_stavieb) {
            ocakavane.push_back({QStringLiteral(" Súbor  ''") + l.cesta(kSuborKodyIskn4) +
                                     QStringLiteral("''  nebol nájdený ! Nebude možné automaticky vytvoriť zoznam "
                                                    "použitých kódov stavieb."),
                                 QStringLiteral("Načítanie zoznamu kódov stavieb"), Tlacidla::OK, Ikona::Kriticka});
            ocakavane.push_back(chyba_kodu_stavby(QStringLiteral("7"), l.cesta(kSuborKodyIskn4)));
            ocakavane.push_back(chyba_kodu_stavby(QStringLiteral("10"), l.cesta(kSuborKodyIskn4)));
            ocakavane.push_back(chyba_kodu_dp(QStringLiteral("19"), l.cesta(kSuborKodyIskn1)));
            EXPECT_TRUE(l.riadky(l.v().kod_legenda_stavby).isEmpty());
            EXPECT_EQ(l.riadky(l.v().kod_legenda_dp), (QStringList{"16 - záhrada", "18 - dvor"}));
        } else {
            ocakavane.push_back({QStringLiteral(" Súbor  ''") + l.cesta(kSuborKodyIskn1) +
                                     QStringLiteral("''  nebol nájdený !  Nebude možné automaticky vytvoriť zoznam "
                                                    "použitých kódov DP."),
                                 QStringLiteral("Načítanie zoznamu kódov DP"), Tlacidla::OK, Ikona::Kriticka});
            for (const char* kod : {"16", "18", "19"})
                ocakavane.push_back(chyba_kodu_dp(QString::fromUtf8(kod), l.cesta(kSuborKodyIskn1)));
            EXPECT_EQ(l.riadky(l.v().kod_legenda_stavby), (QStringList{"7  - sklad", "10 - garáž"}));
            EXPECT_TRUE(l.riadky(l.v().kod_legenda_dp).isEmpty());
        }
        EXPECT_EQ(l.t.spravy.spravy(), ocakavane);
    }
}

// A list that cannot be read: the error message with its number, both
// lists as they were, and no build of the statement.
TEST(Legend, AFailureKeepsBothLists) {
    Legenda l;
    l.kn(QStringLiteral("18+10"), {});
    l.zoznam(kSuborKodyIskn1, {QStringLiteral("18    dvor")});
    QDir().mkpath(l.ctx().priecinok().cesta() + QStringLiteral("/Kody_ISKN_4.zqv"));
    l.v().kod_legenda_dp.pridaj(QStringLiteral("staré dp"));
    l.v().kod_legenda_stavby.pridaj(QStringLiteral("staré stavby"));

    EXPECT_FALSE(Legenda_Kodov(l.ctx(), false, l.z));
    const std::vector<Sprava> ocakavane{
        {QStringLiteral("Automatické vytváranie legendy kódov DP a stavieb, vznikla chyba č.:  75  !!!"), kTitulokSprava,
         Tlacidla::OK, Ikona::Kriticka}};
    EXPECT_EQ(l.t.spravy.spravy(), ocakavane);
    EXPECT_EQ(l.riadky(l.v().kod_legenda_dp), QStringList{"staré dp"});
    EXPECT_EQ(l.riadky(l.v().kod_legenda_stavby), QStringList{"staré stavby"});
    EXPECT_EQ(l.z.grid.TextMatrix(0, 0), QString());  // nothing was built
}

// Long code lists and many used codes make whole legends.
TEST(Legend, TwoHundredCodesAndLines) {
    Legenda l;
    QStringList dp, stavby;
    for (int i = 1; i <= 200; ++i) {
        l.kn(QString::number(i), QStringLiteral("%1+%2").arg(i).arg(i + 200));
        dp << QStringLiteral("%1 kód využitia %1").arg(i, -5);
        stavby << QStringLiteral("%1 stavba %1").arg(i + 200, -3);
    }
    l.zoznam(kSuborKodyIskn1, dp);
    l.zoznam(kSuborKodyIskn4, stavby);
    EXPECT_TRUE(Legenda_Kodov(l.ctx(), false, l.z));
    EXPECT_TRUE(l.t.spravy.spravy().empty());
    ASSERT_EQ(l.v().kod_legenda_dp.pocet(), 200);
    ASSERT_EQ(l.v().kod_legenda_stavby.pocet(), 200);
    EXPECT_EQ(l.v().kod_legenda_dp[200], QStringLiteral("200 - kód využitia 200"));
    EXPECT_EQ(l.v().kod_legenda_stavby[1], QStringLiteral("201 - stavba 201"));
    EXPECT_EQ(l.z.vykaz_legenda_pocet, 402);  // caption, 200 lines, an empty row, 200 lines
    EXPECT_TRUE(l.z.dokoncene);
}

// Every sample statement compiles on forms C and E from the shipped code
// lists with no message and a legend line for each code it uses, land-use
// and building codes alike.
TEST(Legend, SampleStatementsHaveAFullLegend) {
    const QDir vzory(QStringLiteral(TARVIX_DATA_DIR "/vzory"));
    const QStringList subory = vzory.entryList({QStringLiteral("*.zq")}, QDir::Files, QDir::Name);
    ASSERT_EQ(subory.size(), 25);
    std::set<QString> stavby;
    for (const QString& s : subory) {
        for (const bool e : {false, true}) {
            SCOPED_TRACE(s.toStdString() + (e ? " E" : " C"));
            TestContext t;
            t.dopln_data();
            ASSERT_TRUE(nacitaj_vykaz_zo_suboru(vzory.filePath(s), t.ctx()));
            const Statement& v = t.ctx().vykaz;
            ZostavenyVykaz z;
            EXPECT_TRUE(Legenda_Kodov(t.ctx(), e, z));
            EXPECT_TRUE(t.spravy.spravy().empty()) << t.spravy.spravy()[0].text.toStdString();
            QStringList dp, st;
            for (const PouzityKod& k : pouzite_kody(v)) {
                if (k.stavba) stavby.insert(k.kod);
                (k.stavba ? st : dp) << k.kod + (k.kod.size() == 1 ? QStringLiteral("  - ") : QStringLiteral(" - "));
            }
            ASSERT_FALSE(dp.isEmpty());
            ASSERT_EQ(v.kod_legenda_dp.pocet(), dp.size());
            ASSERT_EQ(v.kod_legenda_stavby.pocet(), st.size());
            for (int i = 1; i <= v.kod_legenda_dp.pocet(); ++i) {
                EXPECT_TRUE(v.kod_legenda_dp[i].startsWith(dp[i - 1])) << v.kod_legenda_dp[i].toStdString();
                EXPECT_GT(v.kod_legenda_dp[i].size(), dp[i - 1].size());  // a text follows the code
            }
            for (int i = 1; i <= v.kod_legenda_stavby.pocet(); ++i)
                EXPECT_TRUE(v.kod_legenda_stavby[i].startsWith(st[i - 1])) << v.kod_legenda_stavby[i].toStdString();
            EXPECT_EQ(z.tlacivo_e, e);
            EXPECT_GT(z.vykaz_legenda_pocet, dp.size());
            EXPECT_EQ(z.grid.TextMatrix(z.vykaz_legenda_riadok, 0), kLegenda);
        }
    }
    // The samples together show many building codes.
    EXPECT_GE(stavby.size(), 10u);
}
