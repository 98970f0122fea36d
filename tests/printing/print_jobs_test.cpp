#include "printing/print_jobs.h"

#include "document/gp_items.h"
#include "platform/printers.h"
#include "printing/form_e_page.h"
#include "sample_protocol.h"
#include "sample_zpmz.h"
#include "support/fake_printer.h"
#include "support/recorded_page.h"
#include "support/statement_grid.h"
#include "support/test_context.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// A preview of a print kind, shown on a listing device, and a printer that
// lists what each job drew.
struct Tlac {
    explicit Tlac(const QString& typ, int16_t tlacivo = 0) {
        ctx().program.nahlad_typ = typ;
        ctx().program.tlacivo_typ = tlacivo;
        tlaciaren = pouzi_tlaciaren(ctx(), std::make_shared<FakeTlaciaren>(QStringLiteral("Laser"), QStringList{}));
    }
    AppContext& ctx() { return t.ctx(); }
    void aktivuj() {
        n.podklady.zober(ctx().program.zdroje_tlace);
        aktivuj_nahlad(ctx(), n, obrazok);
    }
    // A compiled statement of `stran` pages of empty rows with the page
    // number "p / n" on each page.
    void vykaz(int16_t stran, bool e = false) {
        mriezka.setCols(e ? 18 : 16);
        mriezka.setRows(4 + 40 * stran);
        ctx().pismo.tlac_pismo_nazov = QStringLiteral("Courier New");
        ctx().pismo.tlac_pismo_vyska_c = ctx().pismo.tlac_pismo_vyska_e = 10;
        ctx().pismo.tlac_pismo_sirka_c = ctx().pismo.tlac_pismo_sirka_e = 66;
        ctx().pismo.tlac_pismo_hrubka_c = ctx().pismo.tlac_pismo_hrubka_e = 550;
        ctx().nastavenia.nast_tlac_cisla_strany = 1;
        ctx().nastavenia.nast_tlac_cisla_format = 2;
        for (int p = 1; p <= stran + 1; ++p) {
            ctx().vykaz.strana_zac_c[p] = static_cast<int16_t>(4 + 40 * (p - 1));
            ctx().vykaz.strana_zac_e[p] = static_cast<int16_t>(4 + 40 * (p - 1));
        }
        ZostavaNaTlac z;
        z.mriezka = &mriezka;
        z.strana_pocet = stran;
        z.strana_pocet_tlac = stran;
        z.zostava_posledny_riadok = static_cast<int16_t>(3 + 40 * stran);
        ctx().program.zdroje_tlace.zostava = [z] { return z; };
    }
    // The devices that printed a document (the preview also makes one to
    // read the printer's margin).
    std::vector<std::vector<Volanie>> ulohy() const {
        std::vector<std::vector<Volanie>> v;
        for (const auto& z : tlaciaren->ulohy())
            if (std::any_of(z.begin(), z.end(), [](const Volanie& c) { return c.meno == QLatin1String("StartDoc"); }))
                v.push_back(z);
        return v;
    }

    TestContext t;
    RecordingDc obrazok;
    Nahlad n;
    Grid mriezka;
    std::shared_ptr<FakeTlaciaren> tlaciaren;
};

// A job's call list: its document name, the calls of each page, and how
// it ended ("EndDoc", "AbortDoc" or nothing).
struct Uloha {
    QString nazov;
    std::vector<std::vector<Volanie>> strany;
    QString koniec;
};

Uloha rozober(const std::vector<Volanie>& z) {
    Uloha u;
    bool v_strane = false;
    for (const Volanie& v : z) {
        if (v.meno == QLatin1String("StartDoc")) {
            u.nazov = v.text;
        } else if (v.meno == QLatin1String("StartPage")) {
            u.strany.emplace_back();
            v_strane = true;
        } else if (v.meno == QLatin1String("EndPage")) {
            v_strane = false;
        } else if (v.meno == QLatin1String("EndDoc") || v.meno == QLatin1String("AbortDoc")) {
            u.koniec = v.meno;
        } else if (v_strane) {
            u.strany.back().push_back(v);
        }
    }
    return u;
}

// The page numbers "p / n" of a statement job's pages, as "2 3 4".
std::string cisla_stran(const Uloha& u) {
    static const QRegularExpression cislo(QStringLiteral("^(\\d+) / \\d+$"));
    std::string s;
    for (const auto& strana : u.strany) {
        QString najdene = QStringLiteral("?");
        for (const NakreslenyText& t : precitaj_stranu(strana).texty)
            if (const auto m = cislo.match(t.text); m.hasMatch()) najdene = m.captured(1);
        if (!s.empty()) s += ' ';
        s += najdene.toStdString();
    }
    return s;
}

// The pages of a ZPMZ job: "S" the sheet (ruled), else the first text line's
// number of a continuation page.
std::string strany_zpmz(const Uloha& u) {
    std::string s;
    for (const auto& strana : u.strany) {
        const NakreslenaStrana p = precitaj_stranu(strana);
        QString oznacenie = QStringLiteral("S");
        if (p.ciary.empty())
            for (const NakreslenyText& t : p.texty)
                if (t.text.startsWith(QStringLiteral("Riadok "))) {
                    oznacenie = t.text.mid(7);
                    break;
                }
        if (!s.empty()) s += ' ';
        s += oznacenie.toStdString();
    }
    return s;
}

TEST(PrinterInfo, PaperNamesAndCopies) {
    const std::pair<int, const char*> papiere[] = {
        {1, "Letter, 8 1/2 x 11 in."}, {9, "A4, 210 x 297 mm"}, {41, "German Legal Fanfold, 8 1/2 x 13 in."},
        {0, "Definovaný užívateľom"},  {42, "Definovaný užívateľom"}, {256, "Definovaný užívateľom"},
    };
    for (const auto& [kod, nazov] : papiere) EXPECT_EQ(nazov_papiera(kod), QString::fromUtf8(nazov)) << kod;

    struct Pripad {
        int kopie;
        const char* nadpis;
        const char* pocet;
    };
    const Pripad kopie[] = {
        {1, "Tlačiť sa bude :", "1 kópia"},  {2, "Tlačiť sa budú :", "2 kópie"},
        {4, "Tlačiť sa budú :", "4 kópie"},  {5, "Tlačiť sa bude :", "5 kópií"},
        {12, "Tlačiť sa bude :", "12 kópií"},
    };
    for (const Pripad& c : kopie) {
        const auto t = text_kopii(c.kopie);
        ASSERT_TRUE(t) << c.kopie;
        EXPECT_EQ(t->nadpis, QString::fromUtf8(c.nadpis));
        EXPECT_EQ(t->pocet, QString::fromUtf8(c.pocet));
    }
    // No copies leave the labels as they are.
    EXPECT_FALSE(text_kopii(0));
    EXPECT_FALSE(text_kopii(-3));

    TestContext t;
    EXPECT_EQ(nadpis_info(t.ctx()), QStringLiteral("Tlač na :  PDF"));
}

TEST(PrinterSetUp, CancelChangesNothing) {
    Tlac h(QStringLiteral("ZQ1"));
    auto druha = std::make_shared<FakeTlaciaren>(QStringLiteral("Atrament"), QStringList{});
    h.ctx().tlac.tlaciarne =
        std::make_shared<PevnyZoznamTlaciarni>(std::vector<std::shared_ptr<Tlaciaren>>{h.tlaciaren, druha});
    h.ctx().tlac.nastavenie = {1, 2, 3, 2};
    h.t.dialogy.odpovedz_tlaciaren(std::nullopt);
    EXPECT_FALSE(nastav_tlaciaren(h.ctx()));
    EXPECT_EQ(h.ctx().tlac.nastavenie.papier, 1);
    EXPECT_EQ(h.ctx().tlac.nastavenie.orientacia, 2);
    EXPECT_EQ(h.ctx().tlac.nastavenie.kopie, 3);
    EXPECT_EQ(h.ctx().tlac.nastavenie.zasobnik, 2);
    EXPECT_EQ(h.ctx().tlac.zvolena, nullptr);
    EXPECT_TRUE(h.t.spravy.spravy().empty());
    // The dialog started from the current printer and its settings, with
    // the PDF printer listed too.
    ASSERT_EQ(h.t.dialogy.poziadavky().size(), 1u);
    const auto& p = h.t.dialogy.poziadavky().front();
    EXPECT_EQ(p.druh, QStringLiteral("nastavenie"));
    EXPECT_EQ(p.tlaciarne, (QStringList{"Laser", "Atrament", "PDF"}));
    EXPECT_EQ(p.tlaciaren, (VolbaTlaciarne{QStringLiteral("Laser"), 1, 2, 2, 3}));
}

TEST(PrinterSetUp, ConfirmedChoiceIsApplied) {
    Tlac h(QStringLiteral("ZQ1"));
    auto druha = std::make_shared<FakeTlaciaren>(QStringLiteral("Atrament"), QStringList{});
    h.ctx().tlac.tlaciarne =
        std::make_shared<PevnyZoznamTlaciarni>(std::vector<std::shared_ptr<Tlaciaren>>{h.tlaciaren, druha});
    // The name is matched without regard to letter case.
    h.t.dialogy.odpovedz_tlaciaren(VolbaTlaciarne{QStringLiteral("ATRAMENT"), 1, 4, 2, 4});
    EXPECT_TRUE(nastav_tlaciaren(h.ctx()));
    EXPECT_EQ(h.ctx().tlac.aktualna_tlaciaren(), druha);
    EXPECT_EQ(nazov_papiera(h.ctx().tlac.nastavenie.papier), QStringLiteral("Letter, 8 1/2 x 11 in."));
    EXPECT_EQ(h.ctx().tlac.nastavenie.zasobnik, 4);
    EXPECT_EQ(h.ctx().tlac.nastavenie.orientacia, 2);
    EXPECT_EQ(h.ctx().tlac.nastavenie.kopie, 4);
    EXPECT_EQ(nadpis_info(h.ctx()), QStringLiteral("Tlač na :  Atrament"));
    // A job goes to the chosen printer with the chosen settings.
    h.vykaz(1);
    h.aktivuj();
    // The preview has a device of it too, to place its pages as a job does.
    const int nahlad = druha->vytvorene;
    tlac_aktualnu_stranu(h.ctx(), h.n);
    EXPECT_EQ(druha->vytvorene, nahlad + 1);
    EXPECT_EQ(druha->posledne_nastavenie.kopie, 4);
    EXPECT_EQ(h.tlaciaren->vytvorene, 0);

    // The PDF printer is there even when the list lacks it.
    h.t.dialogy.odpovedz_tlaciaren(VolbaTlaciarne{QStringLiteral("PDF"), 9, 0, 1, 1});
    EXPECT_TRUE(nastav_tlaciaren(h.ctx()));
    EXPECT_EQ(nadpis_info(h.ctx()), QStringLiteral("Tlač na :  PDF"));
}

class ZlyZoznam : public ZoznamTlaciarni {
public:
    std::vector<std::shared_ptr<Tlaciaren>> tlaciarne() override { throw rt::RuntimeError(484); }
    std::shared_ptr<Tlaciaren> predvolena() override { return nullptr; }
};

TEST(PrinterSetUp, AFailureNamesItsStep) {
    TestContext t;
    t.ctx().tlac.tlaciarne = std::make_shared<ZlyZoznam>();
    t.ctx().tlac.nastavenie.papier = 5;
    EXPECT_FALSE(nastav_tlaciaren(t.ctx()));
    ASSERT_EQ(t.spravy.spravy().size(), 2u);
    EXPECT_EQ(t.spravy.spravy()[0].text,
              QStringLiteral("Systém Windows nenašiel tlačiareň, alebo nemôže načítať parametre tlačiarne !    Chybový kód : 484"));
    EXPECT_EQ(t.spravy.spravy()[0].titulok, QStringLiteral("Chyba"));
    EXPECT_EQ(t.spravy.spravy()[1].text, QStringLiteral("Podrobný kód chyby : 4   ."));
    EXPECT_EQ(t.spravy.spravy()[1].titulok, QStringLiteral("Správa"));
    EXPECT_EQ(t.ctx().tlac.nastavenie.papier, 5);
}

TEST(PrintJobs, RangeText) {
    struct Pripad {
        const char* text;
        int od, po;  // -1: refused
    };
    const Pripad pripady[] = {
        {"2-10", 2, 6}, {"0-3", 1, 3}, {"5-2", 5, 2}, {"2 - 3", 2, 3}, {"3-1000", 3, 6},
        {"3-4x", 3, 4}, {"2.5-3.5", 2, 4}, {"-4", 1, 4}, {"4-", 4, 0}, {"12", -1, -1}, {"", -1, -1},
    };
    for (const Pripad& c : pripady) {
        const auto r = citaj_rozsah(QString::fromUtf8(c.text), 6);
        if (c.od < 0) {
            EXPECT_FALSE(r) << c.text;
            continue;
        }
        ASSERT_TRUE(r) << c.text;
        EXPECT_EQ(r->od, c.od) << c.text;
        EXPECT_EQ(r->po, c.po) << c.text;
    }
    // Only three characters after the dash are read: 1000 is read as 100.
    EXPECT_EQ(citaj_rozsah(QStringLiteral("3-1000"), 500)->po, 100);
}

TEST(PrintJobs, SelectionsOfAStatementOfSixPages) {
    struct Pripad {
        VyberStran vyber;
        const char* text;
        const char* strany;  // nullptr: no job
    };
    const Pripad pripady[] = {
        {VyberStran::OdDo, "2-10", "2 3 4 5 6"},
        {VyberStran::OdDo, "0-3", "1 2 3"},
        {VyberStran::OdDo, "2 - 3", "2 3"},
        {VyberStran::OdDo, "3-1000", "3 4 5 6"},
        {VyberStran::Neparne, "", "1 3 5"},
        {VyberStran::Parne, "", "2 4 6"},
    };
    for (const Pripad& c : pripady) {
        Tlac h(QStringLiteral("ZQ1"));
        h.vykaz(6);
        h.aktivuj();
        const int nahlad = h.tlaciaren->vytvorene;
        EXPECT_TRUE(tlac_vyber(h.ctx(), h.n, c.vyber, QString::fromUtf8(c.text))) << c.text;
        EXPECT_TRUE(h.t.spravy.spravy().empty()) << c.text;
        if (!c.strany) {
            EXPECT_EQ(h.tlaciaren->vytvorene, nahlad) << c.text;
            continue;
        }
        ASSERT_EQ(h.ulohy().size(), 1u) << c.text;
        const Uloha u = rozober(h.ulohy().front());
        EXPECT_EQ(u.nazov, QStringLiteral("Tarvix"));
        EXPECT_EQ(u.koniec, QStringLiteral("EndDoc"));
        EXPECT_EQ(cisla_stran(u), c.strany) << c.text;
        // The preview still shows page 1 with its rows.
        EXPECT_EQ(h.n.stav.aktualna_strana, 1);
        EXPECT_EQ(h.n.stav.riadok_od, 4);
        EXPECT_EQ(h.n.stav.riadok_do, 43);
    }
}

TEST(PrintJobs, ARangeWithoutDashIsRefusedAndAnEmptySelectionStartsNoJob) {
    Tlac h(QStringLiteral("ZQ1"));
    h.vykaz(1);
    h.aktivuj();
    // The devices the preview has made of the printer (to place its pages).
    const int nahlad = h.tlaciaren->vytvorene;
    EXPECT_FALSE(tlac_vyber(h.ctx(), h.n, VyberStran::OdDo, QStringLiteral("12")));
    ASSERT_EQ(h.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(h.t.spravy.spravy()[0].text, QStringLiteral("Nebol zadaný rozsah tlačených strán ! (napr. 1-5) "));
    EXPECT_EQ(h.t.spravy.spravy()[0].titulok, QStringLiteral("Správa"));
    EXPECT_EQ(h.t.spravy.spravy()[0].ikona, Ikona::Kriticka);
    // A range that holds no page says so and keeps the frame for another try.
    const struct {
        const char* text;
        const char* sprava;
    } prazdne[] = {
        {"5-2", "Rozsah strán ''5-2'' neobsahuje žiadnu stranu (dokument má 1 stranu) !"},
        {"3-9", "Rozsah strán ''3-9'' neobsahuje žiadnu stranu (dokument má 1 stranu) !"},
    };
    for (const auto& c : prazdne) {
        h.t.spravy.vymaz();
        EXPECT_FALSE(tlac_vyber(h.ctx(), h.n, VyberStran::OdDo, QString::fromUtf8(c.text)));
        EXPECT_EQ(h.t.spravy.texty(), QStringList{QString::fromUtf8(c.sprava)});
        EXPECT_EQ(h.t.spravy.spravy()[0].ikona, Ikona::Vykricnik);
        EXPECT_EQ(h.tlaciaren->vytvorene, nahlad);
    }
    EXPECT_EQ(sprava_prazdneho_rozsahu(QStringLiteral("9-8"), 3),
              QString::fromUtf8("Rozsah strán ''9-8'' neobsahuje žiadnu stranu (dokument má 3 strany) !"));
    EXPECT_EQ(sprava_prazdneho_rozsahu(QStringLiteral("9-8"), 6),
              QString::fromUtf8("Rozsah strán ''9-8'' neobsahuje žiadnu stranu (dokument má 6 strán) !"));
    // Even pages of a one-page statement: no page, no job.
    EXPECT_TRUE(tlac_vyber(h.ctx(), h.n, VyberStran::Parne, QString()));
    EXPECT_EQ(h.tlaciaren->vytvorene, nahlad);
}

TEST(PrintJobs, ZpmzPagesPrintTheSheetOrTheirTextPage) {
    struct Pripad {
        VyberStran vyber;
        const char* text;
        const char* strany;
    };
    const Pripad pripady[] = {
        {VyberStran::Neparne, "", "S 101 221"},
        {VyberStran::OdDo, "2-3", "41 101"},
        {VyberStran::Parne, "", "41 161"},
    };
    for (const Pripad& c : pripady) {
        Tlac h(QStringLiteral("ZPMZ"));
        vyplnene_polozky_zpmz(h.ctx());
        text_zpmz(h.ctx(), 250);
        h.aktivuj();
        ASSERT_EQ(h.n.stav.pocet_stran, 5);
        tlac_vyber(h.ctx(), h.n, c.vyber, QString::fromUtf8(c.text));
        ASSERT_EQ(h.ulohy().size(), 1u);
        const Uloha u = rozober(h.ulohy().front());
        EXPECT_EQ(u.nazov, QStringLiteral("Môj ZPMZ"));
        EXPECT_EQ(strany_zpmz(u), c.strany) << c.text;
    }
}

TEST(PrintJobs, JobNamesOfEachKind) {
    struct Pripad {
        const char* typ;
        int16_t tlacivo;
        bool vsetky;
        const char* nazov;
    };
    const Pripad pripady[] = {
        {"ZPMZ", 0, false, "ZPMZ"},
        {"ZPMZ", 0, true, "Môj ZPMZ"},
        {"ZQPD", 0, false, "Vypocet_vymer_parciel_a_dielov"},
        {"ZQPD", 0, true, "Vypocet vymer parciel a dielov"},
        {"ZQ1", 0, false, "Tarvix"},
        {"ZQ1", 0, true, "Tarvix"},
        {"ZQ2", 0, true, "Tarvix"},
        {"tlacivo", 3, false, "Vypocet_vymer_parciel_a_dielov"},
        {"tlacivo", 4, false, "ZPMZ"},
        {"tlacivo", 5, false, "Tarvix"},
        {"tlacivo", 6, false, "Tarvix"},
        {"tlacivo", 7, false, "Tlacivo_zapisnik_merania"},
        {"tlacivo", 8, false, "Tarvix"},
    };
    for (const Pripad& c : pripady) {
        Tlac h(QString::fromLatin1(c.typ), c.tlacivo);
        h.vykaz(2, QLatin1String(c.typ) == QLatin1String("ZQ2"));
        Protokol protokol;
        vzorovy(protokol, true);
        h.ctx().program.zdroje_tlace.protokol = [&protokol] { return &protokol.g; };
        h.aktivuj();
        if (c.vsetky)
            tlac_vsetky_strany(h.ctx(), h.n);
        else
            tlac_aktualnu_stranu(h.ctx(), h.n);
        ASSERT_EQ(h.ulohy().size(), 1u) << c.typ << c.tlacivo;
        const Uloha u = rozober(h.ulohy().front());
        EXPECT_EQ(u.nazov, QString::fromUtf8(c.nazov)) << c.typ << c.tlacivo;
        EXPECT_EQ(u.koniec, QStringLiteral("EndDoc")) << c.typ << c.tlacivo;
        EXPECT_FALSE(u.strany.empty());
        EXPECT_EQ(h.t.spravy.texty(), QStringList{}) << c.typ << c.tlacivo;
        // The preview's device is the one drawn on again.
        EXPECT_EQ(h.ctx().tlac.tlac_hdc, &h.obrazok);
        EXPECT_EQ(h.ctx().tlac.tlac_mierka, kMierkaNahladu);
    }
}

TEST(PrintJobs, KindsWithoutPagesPrintNothing) {
    struct Pripad {
        const char* typ;
        int16_t tlacivo;
        bool vsetky;
        const char* sprava;
        const char* titulok;
    };
    const Pripad pripady[] = {
        {"Parc_C", 0, false, "Neznámy typ náhľadu !!!", "Tarvix"},
        {"Parc_C", 0, true, "Neznámy typ náhľadu !!!", "Tarvix"},
        {"XY", 0, false, "Neznámy typ náhľadu !!!", "Tarvix"},
        {"GP", 0, true, "Neznámy typ náhľadu !!!", "Tarvix"},
        {"tlacivo", 9, false, "Neznámy typ tlačiva.", "Správa"},
    };
    for (const Pripad& c : pripady) {
        Tlac h(QString::fromLatin1(c.typ), c.tlacivo);
        h.n.stav.aktualna_strana = 1;
        if (c.vsetky)
            tlac_vsetky_strany(h.ctx(), h.n);
        else
            tlac_aktualnu_stranu(h.ctx(), h.n);
        EXPECT_EQ(h.tlaciaren->vytvorene, 0) << c.typ;
        ASSERT_EQ(h.t.spravy.spravy().size(), 1u) << c.typ;
        EXPECT_EQ(h.t.spravy.spravy()[0].text, QString::fromUtf8(c.sprava));
        EXPECT_EQ(h.t.spravy.spravy()[0].titulok, QString::fromUtf8(c.titulok));
    }
}

TEST(PrintJobs, ARefusedDocumentEndsTheJobAndKeepsThePageShown) {
    Tlac h(QStringLiteral("ZQ1"));
    h.vykaz(6);
    h.aktivuj();
    listuj(h.ctx(), h.n, h.obrazok, 4);
    listuj(h.ctx(), h.n, h.obrazok, 4);
    h.tlaciaren->odmietni_dokument = true;
    tlac_vsetky_strany(h.ctx(), h.n);
    ASSERT_EQ(h.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(h.t.spravy.spravy()[0].text,
              QStringLiteral("Operačný systém hlási chybu zvolenej tlačiarne !  Chybový kód : 482"));
    EXPECT_EQ(h.t.spravy.spravy()[0].titulok, QStringLiteral("Chyba"));
    EXPECT_EQ(h.t.spravy.spravy()[0].ikona, Ikona::Kriticka);
    ASSERT_EQ(h.ulohy().size(), 1u);
    EXPECT_TRUE(rozober(h.ulohy().front()).strany.empty());
    EXPECT_EQ(h.n.stav.aktualna_strana, 3);
    EXPECT_EQ(h.n.stav.riadok_od, 84);
    EXPECT_EQ(h.n.ovladace.text1, QStringLiteral("3/6"));
}

TEST(PrintJobs, AFailedPageAbandonsTheDocument) {
    // Page 2's rows lie past the grid's end: the page fails.
    Tlac h(QStringLiteral("ZQ1"));
    h.vykaz(3);
    h.mriezka.setRows(50);
    h.aktivuj();
    tlac_vsetky_strany(h.ctx(), h.n);
    ASSERT_EQ(h.ulohy().size(), 1u);
    const Uloha u = rozober(h.ulohy().front());
    EXPECT_EQ(u.koniec, QStringLiteral("AbortDoc"));
    EXPECT_EQ(u.strany.size(), 2u);
    // Only the page's own message.
    EXPECT_EQ(h.t.spravy.texty(), QStringList{QStringLiteral("KN stav (LV C ) - Chyba č. :381")});
    EXPECT_EQ(h.n.stav.aktualna_strana, 1);
    EXPECT_EQ(h.n.stav.riadok_do, 43);
}

TEST(PrintJobs, FormEIsShiftedByThePrintersMarginAndTheUsersShift) {
    const auto xy = [](int posun, int okraj) {
        Tlac h(QStringLiteral("ZQ2"));
        h.vykaz(2, true);
        h.aktivuj();
        h.ctx().nastavenia.nast_posun_e = static_cast<int16_t>(posun);
        h.n.stav.okraj_tlaciarne = static_cast<int16_t>(okraj);
        tlac_vsetky_strany(h.ctx(), h.n);
        EXPECT_EQ(h.n.stav.posun_x, kPosunXNahladu);
        std::vector<std::pair<int, int>> body;
        const auto ulohy = h.ulohy();
        for (const Volanie& v : ulohy.at(0))
            if (v.meno == QLatin1String("MoveToEx") || v.meno == QLatin1String("LineTo") ||
                v.meno == QLatin1String("TextOut"))
                body.emplace_back(v.cisla.at(0), v.cisla.at(1));
        return body;
    };
    const auto bez = xy(0, 0);
    const auto s_posunom = xy(12, 50);
    ASSERT_EQ(bez.size(), s_posunom.size());
    ASSERT_GT(bez.size(), 100u);
    for (size_t i = 0; i < bez.size(); ++i) {
        EXPECT_EQ(s_posunom[i].first, bez[i].first + 62) << i;
        EXPECT_EQ(s_posunom[i].second, bez[i].second) << i;
    }
}

TEST(PrintJobs, BlankFormEIsCentredOnThePaper) {
    // The form's 3175 sheet units centred on the paper, from the printable
    // area's corner: at 600 dpi on paper 3500 units wide (7000 - 6350) \ 2.
    EXPECT_EQ(posun_prazdneho_e(3500 * 4.8, 2, 0), 325);
    EXPECT_EQ(posun_prazdneho_e(3500 * 4.8, 2, 100), 225);
    // Paper narrower than the form; an offset past the centred edge.
    EXPECT_EQ(posun_prazdneho_e(2000 * 4.8, 2, 100), 4);
    EXPECT_EQ(posun_prazdneho_e(3500 * 4.8, 2, 400), 0);
    // The job on A4 and A3 landscape at 600 dpi with a strip of 100 pixels:
    // the form's left and right rulings lie as far from the paper's edges.
    for (const auto& [papier, mm] : {std::pair{9, QSizeF(210, 297)}, std::pair{8, QSizeF(297, 420)}}) {
        Tlac h(QStringLiteral("tlacivo"), 5);
        h.ctx().tlac.nastavenie.papier = papier;
        h.ctx().tlac.nastavenie.orientacia = 2;
        pouzi_tlaciaren(h.ctx(), h.tlaciaren = std::make_shared<FakeTlaciaren>(QStringLiteral("Laser"), QStringList{},
                                                                               geometria_papiera(mm, 600, 100, false)));
        h.aktivuj();
        tlac_aktualnu_stranu(h.ctx(), h.n);
        const NakreslenaStrana s = precitaj_stranu(rozober(h.ulohy().at(0)).strany.at(0));
        int vlavo = 1 << 30;
        int vpravo = -(1 << 30);
        for (const NakreslenaCiara& c : s.ciary) {
            vlavo = std::min({vlavo, c.x1, c.x2});
            vpravo = std::max({vpravo, c.x1, c.x2});
        }
        const int sirka = static_cast<int>(std::lround(mm.height() / 25.4 * 600));
        EXPECT_EQ(vpravo - vlavo, 6350) << papier;
        EXPECT_LE(std::abs((vlavo + 100) - (sirka - (vpravo + 100))), 1) << papier;
        // The form fits: it is printed at its size where it was placed.
        ASSERT_FALSE(h.tlaciaren->umiestnenia().empty());
        EXPECT_EQ(h.tlaciaren->umiestnenia().back(), Umiestnenie{}) << papier;
    }
}

// Every point a page drew (line ends, text boxes by their measured extent),
// as the placement puts it on the device.
std::vector<QPointF> body_na_papieri(const std::vector<Volanie>& strana, const Umiestnenie& u) {
    std::vector<QPointF> body;
    const auto pridaj = [&](double x, double y) { body.emplace_back(x * u.mierka + u.posun.x(), y * u.mierka + u.posun.y()); };
    for (const Volanie& v : strana) {
        if (v.meno == QLatin1String("MoveToEx") || v.meno == QLatin1String("LineTo")) pridaj(v.cisla.at(0), v.cisla.at(1));
        if (v.meno == QLatin1String("TextOut")) {
            pridaj(v.cisla.at(0), v.cisla.at(1));
            pridaj(v.cisla.at(0) + v.cisla.at(2), v.cisla.at(1) + v.cisla.at(3));
        }
    }
    return body;
}

// An A4 sheet at `dpi` with unprintable strips of the given millimetres.
Geometria a4_s_okrajmi(int dpi, double vlavo, double hore, double vpravo, double dole) {
    const auto px = [dpi](double mm) { return static_cast<int>(std::lround(mm / 25.4 * dpi)); };
    Geometria g = geometria_papiera({210, 297}, dpi, 0, false);
    g.posun = QPoint(px(vlavo), px(hore));
    g.tlacitelne = g.papier - QSize(px(vlavo) + px(vpravo), px(hore) + px(dole));
    return g;
}

// A4 at 600 dpi with 12.7 mm at two opposite edges and 6.35 mm at the
// other two: at top and bottom of a portrait sheet (and so at the sides of a
// landscape one), or the other way round.
Geometria okraje(bool hore_dole) {
    return hore_dole ? a4_s_okrajmi(600, 6.35, 12.7, 6.35, 12.7) : a4_s_okrajmi(600, 12.7, 6.35, 12.7, 6.35);
}

TEST(PrintJobs, EveryPageLiesWithinThePrintableArea) {
    struct Pripad {
        const char* typ;
        int16_t tlacivo;
        bool hore_dole;
        bool zmensena;  // larger than that printable area
    };
    const Pripad pripady[] = {
        // Form E (landscape) fits with the wide margins at its sides; with
        // them at its top and bottom its 2255 units of height do not.
        {"tlacivo", 5, true, false}, {"tlacivo", 5, false, true}, {"ZQ2", 0, true, true}, {"ZQ2", 0, false, true},
        // Form C and the other portrait forms.
        {"ZQ1", 0, true, true}, {"ZQ1", 0, false, true}, {"tlacivo", 6, true, false}, {"tlacivo", 6, false, true},
        {"tlacivo", 3, true, false}, {"tlacivo", 4, true, false}, {"tlacivo", 7, true, false},
    };
    for (const Pripad& c : pripady) {
        const QString typ = QString::fromLatin1(c.typ);
        Tlac h(typ, c.tlacivo);
        pouzi_tlaciaren(h.ctx(), h.tlaciaren = std::make_shared<FakeTlaciaren>(QStringLiteral("Laser"), QStringList{},
                                                                               okraje(c.hore_dole)));
        if (typ.startsWith(QLatin1String("ZQ"))) h.vykaz(2, typ == QLatin1String("ZQ2"));
        h.aktivuj();
        tlac_aktualnu_stranu(h.ctx(), h.n);
        ASSERT_EQ(h.ulohy().size(), 1u) << c.typ << c.tlacivo;
        const Uloha u = rozober(h.ulohy().at(0));
        ASSERT_EQ(u.strany.size(), 1u);
        const Umiestnenie m = h.tlaciaren->umiestnenia().back();
        const bool na_sirku = typ == QLatin1String("ZQ2") || c.tlacivo == 5;
        const QSize plocha = na_sirku ? okraje(c.hore_dole).tlacitelne.transposed() : okraje(c.hore_dole).tlacitelne;
        EXPECT_EQ(m.mierka < 1, c.zmensena) << c.typ << c.tlacivo << " " << c.hore_dole << " " << m.mierka;
        const std::vector<QPointF> body = body_na_papieri(u.strany.at(0), m);
        ASSERT_GT(body.size(), 20u);
        double sirka = 0;
        double vyska = 0;
        for (const QPointF& b : body) {
            EXPECT_GE(b.x(), -1) << c.typ << c.tlacivo;
            EXPECT_GE(b.y(), -1) << c.typ << c.tlacivo;
            EXPECT_LE(b.x(), plocha.width() + 1) << c.typ << c.tlacivo;
            EXPECT_LE(b.y(), plocha.height() + 1) << c.typ << c.tlacivo;
            sirka = std::max(sirka, b.x());
            vyska = std::max(vyska, b.y());
        }
        // Scaled only as far as needed: it reaches the area's edge.
        if (m.mierka < 1) {
            EXPECT_GE(std::max(sirka / plocha.width(), vyska / plocha.height()), 0.99) << c.typ;
        }
    }
}

// The ends of the lines a page drew, as its placement puts them.
std::vector<QPointF> konce_ciar(const std::vector<Volanie>& strana, const Umiestnenie& u) {
    std::vector<QPointF> body;
    for (const Volanie& v : strana)
        if (v.meno == QLatin1String("MoveToEx") || v.meno == QLatin1String("LineTo"))
            body.push_back(u.transformacia().map(QPointF(v.cisla.at(0), v.cisla.at(1))));
    return body;
}

TEST(PrintJobs, PagesOnUnequalStripsStandAtTheirPlacesOnThePaper) {
    // A4 at 600 dpi, 6.35 mm strips at the sheet's sides and 12.7 mm at its
    // top and bottom, or the other way round; a landscape page takes them
    // turned. Where the rulings of each page stand on the paper (pixels from
    // its left and top edge, and from its right edge), and its scale.
    struct Pripad {
        const char* typ;
        int16_t tlacivo;
        bool hore_dole;
        double mierka;
        int vlavo, hore, vpravo;
    };
    const Pripad pripady[] = {
        // Blank form E: whole, at its size and centred where the turned area
        // holds it (12.7 mm at the page's sides); scaled down to the area's
        // height where it does not (12.7 mm at its top and bottom).
        {"tlacivo", 5, true, 1, 333, 304, 333},
        {"tlacivo", 5, false, 0.966221, 327, 306, 554},
        // A statement on form E from the printer's margin (the listing
        // device's texts, half their height a character, run past the form).
        {"ZQ2", 0, true, 0.971854, 457, 240, 387},
        {"ZQ2", 0, false, 0.909443, 434, 384, 807},
        // Form C, blank and a statement, the GP sheet and the ZPMZ sheet.
        {"tlacivo", 6, true, 1, 250, 309, 177},
        {"tlacivo", 6, false, 0.959061, 306, 342, 307},
        {"ZQ1", 0, true, 0.985319, 249, 403, 245},
        {"ZQ1", 0, false, 0.959061, 306, 342, 307},
        {"GP", 0, true, 1, 250, 4796, 177},
        {"GP", 0, false, 0.958639, 307, 4644, 308},
        {"ZPMZ", 0, true, 1, 250, 318, 177},
        {"ZPMZ", 0, false, 0.959061, 306, 342, 307},
    };
    for (const Pripad& c : pripady) {
        const QString typ = QString::fromLatin1(c.typ);
        const std::string meno = std::string(c.typ) + " " + std::to_string(c.tlacivo) + (c.hore_dole ? " top and bottom" : " sides");
        Tlac h(typ, c.tlacivo);
        pouzi_tlaciaren(h.ctx(), h.tlaciaren = std::make_shared<FakeTlaciaren>(QStringLiteral("Laser"), QStringList{},
                                                                               okraje(c.hore_dole)));
        if (typ.startsWith(QLatin1String("ZQ"))) h.vykaz(2, typ == QLatin1String("ZQ2"));
        h.aktivuj();
        tlac_aktualnu_stranu(h.ctx(), h.n);
        const bool na_sirku = typ == QLatin1String("ZQ2") || c.tlacivo == 5;
        const Geometria g = na_sirku ? otocena_na_sirku(okraje(c.hore_dole)) : okraje(c.hore_dole);
        ASSERT_FALSE(h.tlaciaren->umiestnenia().empty()) << meno;
        const Umiestnenie u = h.tlaciaren->umiestnenia().back();
        ASSERT_EQ(h.ulohy().size(), 1u) << meno;
        const std::vector<Volanie> strana = rozober(h.ulohy().at(0)).strany.at(0);
        double vlavo = 1e9, hore = 1e9, vpravo = -1e9;
        for (const QPointF& b : konce_ciar(strana, u)) {
            vlavo = std::min(vlavo, b.x() + g.posun.x());
            hore = std::min(hore, b.y() + g.posun.y());
            vpravo = std::max(vpravo, b.x() + g.posun.x());
        }
        EXPECT_NEAR(u.mierka, c.mierka, 1e-5) << meno;
        EXPECT_EQ(std::lround(vlavo), c.vlavo) << meno;
        EXPECT_EQ(std::lround(hore), c.hore) << meno;
        EXPECT_EQ(std::lround(g.papier.width() - vpravo), c.vpravo) << meno;
    }
}

TEST(PrintJobs, ThePreviewShowsEachPagePlacedAsTheJobPlacesIt) {
    // The page shown, and the same page printed on a printer with 12.7 mm
    // margins or on A5, which move or scale it, or on a printer whose page
    // holds it (A3: a listing device's estimate of a text is wider than the
    // print fonts), which leaves it as drawn.
    const Geometria a3 = geometria_papiera({297, 420}, 600, 100, false);
    const Geometria a5 = geometria_papiera({148, 210}, 600, 100, false);
    struct Pripad {
        const char* typ;
        int16_t tlacivo;
        Geometria g;
        const char* papier;
        bool umiestnena;  // moved or scaled
    };
    const Pripad pripady[] = {
        {"ZQ1", 0, okraje(true), "top and bottom", true}, {"ZQ1", 0, okraje(false), "sides", true},
        {"ZQ1", 0, a3, "A3", false}, {"ZQ2", 0, okraje(true), "top and bottom", true}, {"ZQ2", 0, a3, "A3", false},
        {"tlacivo", 5, okraje(false), "sides", true}, {"tlacivo", 5, okraje(true), "top and bottom", true},
        {"tlacivo", 6, okraje(false), "sides", true}, {"tlacivo", 6, a3, "A3", false},
        {"GP", 0, okraje(true), "top and bottom", true}, {"ZPMZ", 0, okraje(false), "sides", true},
        // Form E on A5: scaled to two thirds.
        {"ZQ2", 0, a5, "A5", true}, {"tlacivo", 5, a5, "A5", true},
    };
    for (const Pripad& c : pripady) {
        const QString typ = QString::fromLatin1(c.typ);
        const std::string meno = std::string(c.typ) + " " + std::to_string(c.tlacivo) + " " + c.papier;
        Tlac h(typ, c.tlacivo);
        pouzi_tlaciaren(h.ctx(), h.tlaciaren = std::make_shared<FakeTlaciaren>(QStringLiteral("Laser"), QStringList{}, c.g));
        if (typ.startsWith(QLatin1String("ZQ"))) h.vykaz(2, typ == QLatin1String("ZQ2"));
        h.aktivuj();
        const std::vector<Volanie> nahlad = h.obrazok.zaznam();
        const Umiestnenie v = h.obrazok.umiestnenie();
        tlac_aktualnu_stranu(h.ctx(), h.n);
        ASSERT_EQ(h.ulohy().size(), 1u) << meno;
        const Umiestnenie u = h.tlaciaren->umiestnenia().back();
        if (!c.umiestnena) {
            EXPECT_EQ(u, Umiestnenie{}) << meno;
            EXPECT_EQ(v, Umiestnenie{}) << meno;
            continue;
        }
        EXPECT_NE(u, Umiestnenie{}) << meno;
        // The picture takes the job's scale, and its shift at the picture's
        // scale: 0.41 picture pixels a sheet unit, 2 printer pixels.
        const double k = kMierkaNahladu / 2;
        EXPECT_DOUBLE_EQ(v.mierka, u.mierka) << meno;
        EXPECT_EQ(v.posun.y(), static_cast<int>(std::lround(k * u.posun.y()))) << meno;
        // Every line of the page ends on the picture where it ends on the
        // paper, at the picture's scale, less a pixel of rounding. Form E
        // stands on the picture from its own left edge (40 pixels), on
        // paper from the printer's margin: the drawings differ by that
        // shift, and so do their placed pages.
        const std::vector<Volanie> papier = rozober(h.ulohy().at(0)).strany.at(0);
        const std::vector<QPointF> na_obrazku = konce_ciar(nahlad, v);
        const std::vector<QPointF> na_papieri = konce_ciar(papier, u);
        ASSERT_EQ(na_obrazku.size(), na_papieri.size()) << meno;
        ASSERT_GT(na_obrazku.size(), 20u) << meno;
        const double posun_e = konce_ciar(nahlad, {}).front().x() - k * konce_ciar(papier, {}).front().x();
        if (typ != QLatin1String("ZQ2") && c.tlacivo != 5) {
            EXPECT_NEAR(posun_e, 0, 1) << meno;
        }
        for (size_t i = 0; i < na_obrazku.size(); ++i) {
            EXPECT_NEAR(na_obrazku[i].x(), k * na_papieri[i].x() + posun_e, 1.5) << meno << " " << i;
            EXPECT_NEAR(na_obrazku[i].y(), k * na_papieri[i].y(), 1.5) << meno << " " << i;
        }
    }
}

TEST(PrintJobs, PlacementOfADrawingInThePrintableArea) {
    Geometria g = geometria_papiera({210, 297}, 600, 0, false);
    g.posun = QPoint(150, 300);
    g.tlacitelne = QSize(4660, 6416);
    struct Pripad {
        QRect kresba;
        Umiestnenie u;
    };
    const Pripad pripady[] = {
        // Within: untouched.
        {QRect(0, 0, 4660, 6416), {}},
        {QRect(100, 200, 300, 400), {}},
        // Out at one side: moved in as far as it stands out, no further.
        {QRect(-50, 10, 1000, 1000), {1, QPoint(50, 0)}},
        {QRect(4000, 6000, 1000, 1000), {1, QPoint(-340, -584)}},
        // Larger: scaled down to fit, then moved in.
        {QRect(0, 0, 4660, 6416 * 2), {0.5, QPoint(0, 0)}},
        {QRect(-100, 0, 9320, 100), {0.5, QPoint(50, 0)}},
        // Nothing drawn.
        {QRect(), {}},
    };
    for (const Pripad& c : pripady) {
        const Umiestnenie u = umiestnenie_kresby(c.kresba, g);
        EXPECT_DOUBLE_EQ(u.mierka, c.u.mierka);
        EXPECT_EQ(u.posun, c.u.posun) << c.kresba.x() << " " << c.kresba.y();
    }
}

TEST(PrintJobs, PagesScaledToFitStayWithinFourUnequalStrips) {
    // Four unequal strips (a landscape page takes them turned); the second
    // sheet leaves 190 mm across, less than the GP sheet's width. What a
    // page drew, as its placement puts it, lies within the printable area
    // to a hundredth of a millimetre; a scaled page reaches its edge within
    // a pixel, and a page that fits keeps its size.
    const Geometria a = a4_s_okrajmi(600, 5, 15, 10, 20);
    const Geometria b = a4_s_okrajmi(300, 12, 15, 8, 20);
    struct Pripad {
        const char* typ;
        int16_t tlacivo;
        const Geometria& g;
        bool zmensena;
    };
    const Pripad pripady[] = {
        // Portrait forms, a landscape form and a landscape statement.
        {"tlacivo", 6, a, true}, {"tlacivo", 3, b, true}, {"tlacivo", 5, a, true}, {"ZQ2", 0, b, true},
        // A statement larger than the area, the ZPMZ sheet.
        {"ZQ1", 0, a, true}, {"ZPMZ", 0, b, true},
        // The GP sheet: scaled to the narrow area, at its size on the other.
        {"GP", 0, b, true}, {"GP", 0, a, false},
    };
    for (const Pripad& c : pripady) {
        const QString typ = QString::fromLatin1(c.typ);
        const std::string meno = std::string(c.typ) + " " + std::to_string(c.tlacivo) + " at " + std::to_string(c.g.dpi_x);
        Tlac h(typ, c.tlacivo);
        pouzi_tlaciaren(h.ctx(), h.tlaciaren = std::make_shared<FakeTlaciaren>(QStringLiteral("Laser"), QStringList{}, c.g));
        if (typ.startsWith(QLatin1String("ZQ"))) h.vykaz(2, typ == QLatin1String("ZQ2"));
        h.aktivuj();
        tlac_aktualnu_stranu(h.ctx(), h.n);
        ASSERT_EQ(h.ulohy().size(), 1u) << meno;
        ASSERT_EQ(h.tlaciaren->kresby().size(), 1u) << meno;
        const bool na_sirku = typ == QLatin1String("ZQ2") || c.tlacivo == 5;
        const QSize plocha = na_sirku ? c.g.tlacitelne.transposed() : c.g.tlacitelne;
        const Umiestnenie u = h.tlaciaren->umiestnenia().back();
        const QRectF k = h.tlaciaren->kresby().back();
        const QRectF na_papieri = u.transformacia().mapRect(k);
        const double mm = 25.4 / c.g.dpi_x;
        EXPECT_GE(na_papieri.left() * mm, -0.005) << meno;
        EXPECT_GE(na_papieri.top() * mm, -0.005) << meno;
        EXPECT_LE((na_papieri.right() - plocha.width()) * mm, 0.005) << meno;
        EXPECT_LE((na_papieri.bottom() - plocha.height()) * mm, 0.005) << meno;
        EXPECT_EQ(u.mierka < 1, c.zmensena) << meno << " " << u.mierka;
        if (u.mierka < 1) {
            EXPECT_TRUE(na_papieri.width() > plocha.width() - 1 || na_papieri.height() > plocha.height() - 1)
                << meno << " " << na_papieri.width() << "x" << na_papieri.height();
        }
    }
}

// The PPD of a printer of A4 sheets at 1200 dpi with the given
// *ImageableArea (points from the sheet's lower left corner); null: without
// that line.
QByteArray ppd_a4(const char* plocha) {
    QByteArray ppd("*PPD-Adobe: \"4.3\"\n*DefaultResolution: 1200dpi\n*DefaultPageSize: A4\n"
                   "*PageSize A4/A4: \"<</PageSize[595.28 841.89]>>setpagedevice\"\n");
    if (plocha) ppd += QByteArray("*ImageableArea A4/A4: \"") + plocha + "\"\n";
    return ppd + "*PaperDimension A4/A4: \"595.28 841.89\"\n";
}

TEST(PrintJobs, EveryFormLiesWithinTheAreaOfThePrintersDescription) {
    // Two printers whose descriptions give strips that are no whole points:
    // 5 mm at the left, 15 at the right, 10 at the top and 20 at the bottom,
    // and 12, 15, 8 and 20 mm. Their page: A4 as the print system gives it
    // at 1200 dpi, 595 by 842 whole points. What each form's page drew, as
    // its placement puts it, lies within the described area to the
    // millionth of a pixel, on the PDF page measured from its lower left
    // corner (a landscape page turned onto the sheet with its left edge
    // along the sheet's bottom one); a page that fits the area keeps its
    // size.
    struct Popis {
        const char* meno;
        QByteArray ppd;
    };
    const Popis tlaciarne[] = {{"5/15/10/20", ppd_a4("14.17 56.69 552.76 813.54")},
                                   {"12/15/8/20", ppd_a4("34.02 56.69 552.76 819.21")}};
    const std::pair<const char*, int16_t> formy[] = {
        {"ZQ1", 0},     {"ZQ2", 0},     {"GP", 0},      {"ZPMZ", 0},    {"ZQPD", 0},    {"tlacivo", 1}, {"tlacivo", 2},
        {"tlacivo", 3}, {"tlacivo", 4}, {"tlacivo", 5}, {"tlacivo", 6}, {"tlacivo", 7}, {"tlacivo", 8},
    };
    constexpr int kDpi = 1200;
    const double k = kDpi / 72.0;
    for (const Popis& t : tlaciarne) {
        const std::optional<PlochaPopisu> p = plocha_z_ppd(t.ppd, QStringLiteral("A4"), {210, 297});
        ASSERT_TRUE(p) << t.meno;
        const Geometria g = geometria_z_plochy({9917, 14033}, kDpi, *p);
        for (const auto& [typ_c, tlacivo] : formy) {
            const QString typ = QString::fromLatin1(typ_c);
            const std::string meno = std::string(t.meno) + " " + typ_c + " " + std::to_string(tlacivo);
            Tlac h(typ, tlacivo);
            pouzi_tlaciaren(h.ctx(), h.tlaciaren = std::make_shared<FakeTlaciaren>(QStringLiteral("Laser"), QStringList{}, g));
            if (typ.startsWith(QLatin1String("ZQ"))) h.vykaz(2, typ == QLatin1String("ZQ2"));
            Protokol protokol;
            vzorovy(protokol, true);
            h.ctx().program.zdroje_tlace.protokol = [&protokol] { return &protokol.g; };
            h.aktivuj();
            tlac_aktualnu_stranu(h.ctx(), h.n);
            ASSERT_EQ(h.ulohy().size(), 1u) << meno;
            ASSERT_EQ(h.tlaciaren->kresby().size(), 1u) << meno;
            const bool na_sirku = typ == QLatin1String("ZQ2") || tlacivo == 5;
            const Geometria strana = na_sirku ? otocena_na_sirku(g) : g;
            // The described area on the page, in pixels from its top left
            // corner: the page's left edge on the sheet's bottom one, its
            // top on the sheet's left one for a landscape page.
            const QRectF plocha = na_sirku ? QRectF(QPointF(p->dole * k, p->vlavo * k), QPointF(p->hore * k, p->vpravo * k))
                                           : QRectF(QPointF(p->vlavo * k, (842 - p->hore) * k),
                                                    QPointF(p->vpravo * k, (842 - p->dole) * k));
            const QRect kresba = h.tlaciaren->kresby().back();
            const Umiestnenie u = h.tlaciaren->umiestnenia().back();
            const QRectF na_papieri = u.transformacia().mapRect(QRectF(kresba)).translated(strana.posun);
            constexpr double kChyba = 1e-6;
            EXPECT_GE(na_papieri.left(), plocha.left() - kChyba) << meno;
            EXPECT_GE(na_papieri.top(), plocha.top() - kChyba) << meno;
            EXPECT_LE(na_papieri.right(), plocha.right() + kChyba) << meno;
            EXPECT_LE(na_papieri.bottom(), plocha.bottom() + kChyba) << meno;
            const bool vojde = kresba.width() <= strana.tlacitelne.width() && kresba.height() <= strana.tlacitelne.height();
            EXPECT_EQ(u.mierka == 1, vojde) << meno << " " << u.mierka;
        }
    }
}

TEST(PrintJobs, APrinterWithoutAUsableAreaForItsPaperPrintsTheFormsWholeOnTheSheet) {
    // What the print system tells of an A4 queue at 1200 dpi (a sheet of
    // 9917 by 14033 pixels) by its three sources, as CUPS 2.4 and Qt 6.4
    // tell them from the queue's PPD: its *ImageableArea for A4, the media
    // margins CUPS makes of it (hundredths of a millimetre), and Qt's
    // printable rectangle of its margins. A PPD without a usable area gives
    // media margins that leave none and a Qt rectangle of no size a whole
    // sheet down, or of a negative size: each source is passed over, down
    // to the whole sheet. Every page of form C, of the GP blank and of the
    // landscape form E lies whole on the sheet.
    struct Okraje {
        int vlavo, dole, vpravo, hore;
    };
    enum class Zdroj { Ppd, Okraje, Qt, Harok };
    struct Pripad {
        const char* meno;
        std::optional<QByteArray> ppd;
        std::optional<Okraje> okraje;
        std::optional<QRect> qt;
        Zdroj zdroj;  // whose area the sheet takes
    };
    const Pripad pripady[] = {
        {"strips of no whole points", ppd_a4("14.17 56.69 552.76 813.54"), Okraje{500, 2000, 1500, 1000},
         QRect(233, 467, 8967, 12616), Zdroj::Ppd},
        {"no area for A4", ppd_a4(nullptr), Okraje{0, 0, 21000, 29700}, QRect(0, 14033, 0, 0), Zdroj::Harok},
        {"not four numbers", ppd_a4("14.17 56.69 fifteen"), Okraje{500, 2000, 21000, 29700},
         QRect(233, 14033, -233, -950), Zdroj::Harok},
        {"corners swapped", ppd_a4("552.76 813.54 14.17 56.69"), Okraje{19500, 28700, 20500, 27700},
         QRect(9217, 13083, -8983, -12617), Zdroj::Harok},
        // The sources in their order.
        {"media margins after a bad PPD", ppd_a4("552.76 813.54 14.17 56.69"), Okraje{500, 2000, 1500, 1000},
         QRect(9217, 13083, -8983, -12617), Zdroj::Okraje},
        {"Qt's margins alone", std::nullopt, std::nullopt, QRect(233, 467, 8967, 12616), Zdroj::Qt},
        // Qt's margins with an area of no size, off the sheet or reaching
        // past its edge.
        {"Qt's area of no size", std::nullopt, std::nullopt, QRect(233, 467, 0, 12616), Zdroj::Harok},
        {"Qt's area below the sheet", std::nullopt, std::nullopt, QRect(233, 14100, 8967, 12616), Zdroj::Harok},
        {"Qt's area past the right edge", std::nullopt, std::nullopt, QRect(233, 467, 9917, 12616), Zdroj::Harok},
        {"nothing told", std::nullopt, std::nullopt, std::nullopt, Zdroj::Harok},
    };
    const std::pair<const char*, int16_t> formy[] = {{"ZQ1", 0}, {"tlacivo", 1}, {"tlacivo", 5}};
    constexpr int kDpi = 1200;
    const QSize a4(9917, 14033);
    for (const Pripad& c : pripady) {
        ZdrojePlochy z;
        if (c.ppd) z.ppd = plocha_z_ppd(*c.ppd, QStringLiteral("A4"), {210, 297});
        if (c.okraje) z.okraje = plocha_z_okrajov(21000, 29700, c.okraje->vlavo, c.okraje->dole, c.okraje->vpravo, c.okraje->hore);
        z.tlacitelna = c.qt;
        const Geometria g = geometria_harku(a4, kDpi, z);
        Geometria ocakavana{kDpi, kDpi, a4, QPoint(0, 0), a4};
        switch (c.zdroj) {
        case Zdroj::Ppd: ocakavana = geometria_z_plochy(a4, kDpi, z.ppd.value()); break;
        case Zdroj::Okraje: ocakavana = geometria_z_plochy(a4, kDpi, z.okraje.value()); break;
        case Zdroj::Qt: ocakavana = Geometria{kDpi, kDpi, a4, c.qt->topLeft(), c.qt->size()}; break;
        case Zdroj::Harok: break;
        }
        EXPECT_EQ(g, ocakavana) << c.meno << ": " << g.posun.x() << "," << g.posun.y() << " " << g.tlacitelne.width()
                                << "x" << g.tlacitelne.height();
        for (const auto& [typ_c, tlacivo] : formy) {
            const QString typ = QString::fromLatin1(typ_c);
            const std::string meno = std::string(c.meno) + " " + typ_c + " " + std::to_string(tlacivo);
            Tlac h(typ, tlacivo);
            pouzi_tlaciaren(h.ctx(), h.tlaciaren = std::make_shared<FakeTlaciaren>(QStringLiteral("Laser"), QStringList{}, g));
            if (typ == QLatin1String("ZQ1")) h.vykaz(2);
            h.aktivuj();
            tlac_aktualnu_stranu(h.ctx(), h.n);
            ASSERT_EQ(h.ulohy().size(), 1u) << meno;
            ASSERT_EQ(h.tlaciaren->kresby().size(), 1u) << meno;
            // The page's drawing, placed, from the sheet's corner.
            const Geometria strana = tlacivo == 5 ? otocena_na_sirku(g) : g;
            const QRect kresba = h.tlaciaren->kresby().back();
            ASSERT_GT(kresba.width(), 1000) << meno;
            const QRectF na_harku = h.tlaciaren->umiestnenia().back().transformacia().mapRect(QRectF(kresba)).translated(
                strana.posun);
            EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(strana.papier)).contains(na_harku))
                << meno << ": " << na_harku.x() << "," << na_harku.y() << " " << na_harku.width() << "x"
                << na_harku.height();
        }
    }
}

TEST(PrintJobs, ADrawingScaledToFitLiesWithinTheAreaWhereverItStands) {
    // Drawings larger than the area, before its corner, beyond it, and
    // both at once, on an area of odd sizes: each scaled and moved within
    // it, reaching its edge within a pixel.
    const Geometria g = a4_s_okrajmi(600, 5, 15, 10, 20);
    const QRect kresby[] = {
        QRect(94, 194, 4547, 6413), QRect(-6, 194, 6363, 4513), QRect(-137, -211, 4999, 7001),
        QRect(313, 29, 9001, 177),  QRect(-4000, 77, 8703, 6191), QRect(17, -3001, 4607, 9379),
        QRect(1, 1, 4608, 6190),
    };
    for (const QRect& k : kresby) {
        const Umiestnenie u = umiestnenie_kresby(k, g);
        const QRectF r = u.transformacia().mapRect(QRectF(k));
        const std::string meno = QStringLiteral("%1 %2 %3x%4").arg(k.x()).arg(k.y()).arg(k.width()).arg(k.height()).toStdString();
        // A millionth of a pixel is the scale's rounding error.
        constexpr double kChyba = 1e-6;
        EXPECT_LT(u.mierka, 1) << meno;
        EXPECT_GE(r.left(), -kChyba) << meno;
        EXPECT_GE(r.top(), -kChyba) << meno;
        EXPECT_LE(r.right(), g.tlacitelne.width() + kChyba) << meno;
        EXPECT_LE(r.bottom(), g.tlacitelne.height() + kChyba) << meno;
        EXPECT_TRUE(r.width() > g.tlacitelne.width() - 1 || r.height() > g.tlacitelne.height() - 1) << meno;
    }
}

TEST(PrintJobs, TheGpNorthArrowPrintsAtTheAngleOfItsItem) {
    // Angle 150 gons, stored with the statement: the tip points up and to
    // the right (135 degrees from down the sheet), on the GP sheet's own
    // route and under a one-page statement on form C alike.
    for (const char* typ : {"GP", "ZQ1"}) {
        Tlac h(QString::fromLatin1(typ));
        if (std::string(typ) == "ZQ1") {
            // A page of a few rows leaves the GP table its room.
            h.vykaz(1);
            h.mriezka.setRows(10);
            ZostavaNaTlac z = h.ctx().program.zdroje_tlace.zostava();
            z.zostava_posledny_riadok = 9;
            h.ctx().program.zdroje_tlace.zostava = [z] { return z; };
            h.ctx().program.zdroje_tlace.tabulka_gp_s_vykazom = [] { return int16_t{1}; };
        }
        h.ctx().vykaz.gp_tabulka[gp_severka_text] = QStringLiteral("1;150;1000;2000;;");
        rozbal_zaznamy(h.ctx().vykaz);
        h.aktivuj();
        tlac_aktualnu_stranu(h.ctx(), h.n);
        ASSERT_EQ(h.ulohy().size(), 1u) << typ;
        const std::vector<Volanie> z = h.ulohy().at(0);
        // The circle's centre; after the head, the axis from tail to tip.
        const auto kruh = std::find_if(z.begin(), z.end(), [](const Volanie& v) { return v.meno == QLatin1String("Ellipse"); });
        const auto hlava = std::find_if(kruh, z.end(), [](const Volanie& v) { return v.meno == QLatin1String("Polygon"); });
        ASSERT_NE(hlava, z.end()) << typ;
        const auto hrot = std::find_if(hlava, z.end(), [](const Volanie& v) { return v.meno == QLatin1String("LineTo"); });
        ASSERT_NE(hrot, z.end());
        const double stred_x = (kruh->cisla[0] + kruh->cisla[2]) / 2.0;
        const double stred_y = (kruh->cisla[1] + kruh->cisla[3]) / 2.0;
        const double dx = hrot->cisla[0] - stred_x;
        const double dy = hrot->cisla[1] - stred_y;
        EXPECT_GT(dx, 100) << typ;
        EXPECT_LT(dy, -100) << typ;
        EXPECT_NEAR(dx, -dy, 3) << typ;
    }
}

}  // namespace
