#include "printing/print_jobs.h"

#include "compilation/compiled_statement.h"
#include "document/routines.h"
#include "document/print_support.h"
#include "support/fake_printer.h"
#include "support/sample_statement.h"
#include "support/statement_grid.h"
#include "support/test_context.h"

#include <QFile>
#include <QPdfDocument>
#include <QTimer>
#include <gtest/gtest.h>

// Jobs on the PDF printer, which needs the fonts of a running application.

namespace {

// A compiled statement of two pages whose page 2 lies past the grid's end.
void dve_strany(AppContext& ctx, Grid& mriezka) {
    mriezka.setCols(16);
    mriezka.setRows(50);
    ctx.pismo.tlac_pismo_nazov = QStringLiteral("Courier New");
    ctx.pismo.tlac_pismo_vyska_c = 10;
    ctx.pismo.tlac_pismo_sirka_c = 66;
    ctx.pismo.tlac_pismo_hrubka_c = 550;
    for (int p = 1; p <= 3; ++p) ctx.vykaz.strana_zac_c[p] = static_cast<int16_t>(4 + 40 * (p - 1));
    ZostavaNaTlac z;
    z.mriezka = &mriezka;
    z.strana_pocet = 2;
    z.strana_pocet_tlac = 2;
    z.zostava_posledny_riadok = 83;
    ctx.program.zdroje_tlace.zostava = [z] { return z; };
}

TEST(PrintJobs, AllPagesOfTheLargestStatementToPdf) {
    TestContext t;
    RucnaZostava z;
    velka_zostava(z);
    z.zapis_strany(t.ctx());
    z.zaregistruj(t.ctx());
    t.ctx().vykaz.pozn_riadky_c = 200;
    t.ctx().pismo.tlac_pismo_nazov = QStringLiteral("Courier New");
    t.ctx().pismo.tlac_pismo_vyska_c = 10;
    t.ctx().pismo.tlac_pismo_sirka_c = 66;
    t.ctx().pismo.tlac_pismo_hrubka_c = 550;
    t.ctx().program.nahlad_typ = QStringLiteral("ZQ1");
    QString subor;
    t.ctx().tlac.tlaciarne = std::make_shared<PevnyZoznamTlaciarni>(std::vector<std::shared_ptr<Tlaciaren>>{
        std::make_shared<PdfTlaciaren>([&](const QString& dokument) {
            subor = t.cesta(dokument + QStringLiteral(".pdf"));
            return subor;
        })});
    RecordingDc obrazok;
    Nahlad n;
    n.podklady.zober(t.ctx().program.zdroje_tlace);
    aktivuj_nahlad(t.ctx(), n, obrazok);
    ASSERT_GT(n.stav.pocet_stran, 200);
    tlac_vsetky_strany(t.ctx(), n);
    EXPECT_EQ(t.spravy.texty(), QStringList{});
    QPdfDocument doc;
    ASSERT_EQ(doc.load(subor), QPdfDocument::Error::None);
    EXPECT_EQ(doc.pageCount(), n.stav.pocet_stran);
}

// The statement's data font of both forms.
void pismo_vykazu(AppContext& ctx) {
    ctx.pismo.tlac_pismo_nazov = QStringLiteral("Courier New");
    ctx.pismo.tlac_pismo_vyska_c = 10;
    ctx.pismo.tlac_pismo_sirka_c = 66;
    ctx.pismo.tlac_pismo_hrubka_c = 550;
    ctx.pismo.tlac_pismo_vyska_e = 9;
    ctx.pismo.tlac_pismo_sirka_e = 60;
    ctx.pismo.tlac_pismo_hrubka_e = 500;
}

// Prints the document of the print kind in force on the PDF printer, the
// only printer (all pages, or the page shown of a blank form), and gives its
// page count in the preview and the file (empty when none was written).
struct PdfUloha {
    int pocet_stran = 0;
    QString subor;
};
PdfUloha tlac_do_pdf(TestContext& t) {
    AppContext& ctx = t.ctx();
    PdfUloha u;
    ctx.tlac.tlaciarne = std::make_shared<PevnyZoznamTlaciarni>(std::vector<std::shared_ptr<Tlaciaren>>{
        std::make_shared<PdfTlaciaren>([&t, &u](const QString& dokument) {
            u.subor = t.cesta(dokument + QStringLiteral(".pdf"));
            return u.subor;
        })});
    RecordingDc obrazok;
    Nahlad n;
    n.podklady.zober(ctx.program.zdroje_tlace);
    aktivuj_nahlad(ctx, n, obrazok);
    u.pocet_stran = n.stav.pocet_stran;
    if (ctx.program.nahlad_typ == QLatin1String("tlacivo")) tlac_aktualnu_stranu(ctx, n);
    else tlac_vsetky_strany(ctx, n);
    return u;
}

// A compiled statement of type 4 with more pages than the page-start tables
// hold (600 on form C, 800 on E): the tables' pages are short (3 rows on C,
// 2 on E, as a user may not set them but a file may hold them) so that the
// job stays quick, and the pages past the tables take the default length.
// Every page prints into the PDF, none overflows, nothing is said. (The
// largest statement, 11000 KN rows, 1500 legal rows, 3000 parts and 200
// notes, prints the same way; bench/statement_pages times it.)
TEST(PrintJobs, AStatementPastThePageStartTablesPrintsWhole) {
    for (const bool e : {false, true}) {
        SCOPED_TRACE(e ? "form E" : "form C");
        TestContext t;
        AppContext& ctx = t.ctx();
        napln_vzorovy_vykaz(ctx.vykaz, vykaz_typ_netotozny_aj_kn, VelkostVykazu{700, 100, 200, 20});
        const int krok = e ? 2 : 3;
        int16_t* tabulka = e ? ctx.vykaz.strana_zac_e.data() : ctx.vykaz.strana_zac_c.data();
        for (int p = 1; p <= pocet_zaciatkov(e); ++p) tabulka[p] = static_cast<int16_t>(4 + krok * (p - 1));
        rozbor_poznamok(ctx);
        ZostavenyVykaz z;
        obnova_tabulky(ctx, e, z);
        ASSERT_TRUE(z.dokoncene);
        ASSERT_GT(z.strana_pocet_tlac, pocet_zaciatkov(e) + 2);
        ctx.program.zdroje_tlace.zostava = [&z] { return zostava_na_tlac(z); };
        pismo_vykazu(ctx);
        ctx.program.vykaz_tlacivo_e = e ? -1 : 0;
        ctx.program.nahlad_typ = e ? QStringLiteral("ZQ2") : QStringLiteral("ZQ1");
        const PdfUloha u = tlac_do_pdf(t);
        EXPECT_EQ(u.pocet_stran, z.strana_pocet_tlac);
        EXPECT_EQ(t.spravy.texty(), QStringList{});
        QPdfDocument doc;
        ASSERT_EQ(doc.load(u.subor), QPdfDocument::Error::None);
        EXPECT_EQ(doc.pageCount(), z.strana_pocet_tlac);
    }
}

// A job takes the orientation of what it prints, whatever the printer
// set-up's default: form E and its blank form on landscape paper, form C and
// its blank form on portrait paper.
TEST(PrintJobs, AJobTakesTheOrientationOfItsDocument) {
    struct Pripad {
        const char* typ;
        int16_t tlacivo;
        int orientacia;  // the printer set-up's
        bool na_sirku;
    };
    const Pripad pripady[] = {
        {"ZQ2", 0, 1, true},      {"tlacivo", 5, 1, true},  {"ZQ1", 0, 1, false},
        {"tlacivo", 6, 1, false}, {"ZQ1", 0, 2, false},     {"ZQ2", 0, 2, true},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(testing::Message() << c.typ << " " << c.tlacivo << " set-up " << c.orientacia);
        TestContext t;
        AppContext& ctx = t.ctx();
        const bool e = QLatin1String(c.typ) == QLatin1String("ZQ2");
        RucnaZostava z(e);
        vzorova_zostava(z);
        z.zapis_strany(ctx);
        z.zaregistruj(ctx);
        pismo_vykazu(ctx);
        ctx.program.vykaz_tlacivo_e = e ? -1 : 0;
        ctx.program.nahlad_typ = QLatin1String(c.typ);
        ctx.program.tlacivo_typ = c.tlacivo;
        ctx.tlac.nastavenie.orientacia = c.orientacia;
        EXPECT_EQ(orientacia_ulohy(ctx), c.na_sirku ? 2 : 1);
        const PdfUloha u = tlac_do_pdf(t);
        EXPECT_EQ(t.spravy.texty(), QStringList{});
        QPdfDocument doc;
        ASSERT_EQ(doc.load(u.subor), QPdfDocument::Error::None);
        ASSERT_GE(doc.pageCount(), 1);
        const QSizeF strana = doc.pagePointSize(0);
        EXPECT_EQ(strana.width() > strana.height(), c.na_sirku) << strana.width() << " x " << strana.height();
        // The set-up keeps the user's choice.
        EXPECT_EQ(ctx.tlac.nastavenie.orientacia, c.orientacia);
    }
}

TEST(PrintJobs, AnAbandonedPdfLeavesNoFile) {
    TestContext t;
    Grid mriezka;
    dve_strany(t.ctx(), mriezka);
    t.ctx().program.nahlad_typ = QStringLiteral("ZQ1");
    const QString subor = t.cesta(QStringLiteral("vykaz.pdf"));
    // The file is made, then page 2 fails: the document is abandoned.
    t.ctx().tlac.tlaciarne = std::make_shared<PevnyZoznamTlaciarni>(std::vector<std::shared_ptr<Tlaciaren>>{
        std::make_shared<PdfTlaciaren>([&](const QString&) { return subor; })});
    RecordingDc obrazok;
    Nahlad n;
    n.podklady.zober(t.ctx().program.zdroje_tlace);
    aktivuj_nahlad(t.ctx(), n, obrazok);
    tlac_vsetky_strany(t.ctx(), n);
    EXPECT_EQ(t.spravy.texty(), QStringList{QStringLiteral("KN stav (LV C ) - Chyba č. :381")});
    EXPECT_FALSE(QFile::exists(subor));
}

TEST(PrintJobs, ClosingThePdfFileDialogCancelsTheJobQuietly) {
    // The GP table prints by its own route, the blank protocol form and a
    // statement page by the jobs of the preview.
    const std::pair<const char*, int16_t> pripady[] = {{"ZQ1", 0}, {"tlacivo", 1}, {"tlacivo", 3}};
    for (const auto& [typ, tlacivo] : pripady) {
        TestContext t;
        Grid mriezka;
        dve_strany(t.ctx(), mriezka);
        t.ctx().program.nahlad_typ = QString::fromLatin1(typ);
        t.ctx().program.tlacivo_typ = tlacivo;
        int opytane = 0;
        t.ctx().tlac.tlaciarne = std::make_shared<PevnyZoznamTlaciarni>(
            std::vector<std::shared_ptr<Tlaciaren>>{std::make_shared<PdfTlaciaren>([&](const QString&) {
                ++opytane;
                return QString();
            })});
        RecordingDc obrazok;
        Nahlad n;
        n.podklady.zober(t.ctx().program.zdroje_tlace);
        aktivuj_nahlad(t.ctx(), n, obrazok);
        tlac_aktualnu_stranu(t.ctx(), n);
        EXPECT_EQ(opytane, 1) << typ << tlacivo;
        EXPECT_EQ(t.spravy.texty(), QStringList{}) << typ << tlacivo;
    }
}

// Page 1 of a statement (or the print kind `typ`, blank form `tlacivo`) on
// the default printer of a scripted print system, set up by `nastav` before
// the preview shows (which asks for the printer's page once).
struct NaSysteme {
    explicit NaSysteme(const std::function<void(SkriptovanySystem&)>& nastav = {}, const char* typ = "ZQ1",
                       int16_t tlacivo = 0) {
        if (nastav) nastav(*system);
        dve_strany(t.ctx(), mriezka);
        t.ctx().program.nahlad_typ = QString::fromLatin1(typ);
        t.ctx().program.tlacivo_typ = tlacivo;
        t.ctx().tlac.tlaciarne =
            std::make_shared<SystemovyZoznamTlaciarni>(system, std::make_shared<PdfTlaciaren>(), t.dialogy);
        n.podklady.zober(t.ctx().program.zdroje_tlace);
        aktivuj_nahlad(t.ctx(), n, obrazok);
    }
    void tlac() { tlac_aktualnu_stranu(t.ctx(), n); }
    // The main window's watch reports the jobs until it has reported one;
    // true when it has.
    bool ohlas_prvu() {
        return dockaj([&] {
            ohlas_zlyhane_ulohy(t.ctx());
            return !t.spravy.texty().isEmpty();
        });
    }
    // The watch goes on reporting until it has nothing left to look at and
    // no work on a job is under way (what ended is told once); false when
    // it never gets there.
    bool ohlasuj_do_konca() {
        const bool dosledovane = dockaj([&] {
            ohlas_zlyhane_ulohy(t.ctx());
            return !t.ctx().tlac.tlaciarne->sleduje_ulohy();
        });
        ohlas_zlyhane_ulohy(t.ctx());
        return dosledovane;
    }
    std::shared_ptr<SkriptovanySystem> system = std::make_shared<SkriptovanySystem>();
    TestContext t;
    Grid mriezka;
    RecordingDc obrazok;
    Nahlad n;
};

const QString kChyba482 = QStringLiteral("Operačný systém hlási chybu zvolenej tlačiarne !  Chybový kód : 482");

TEST(PrintSystem, OnlyAJobTheSystemTakesPassesAsPrinted) {
    struct Pripad {
        bool odmietaj;
        bool nedostupna;
        int zasobnik;
        int zasobnik_ulohy;  // -1: no job
    };
    // The printer offers bins 1 and 2; bin 5 is left to the printer. The
    // system refuses the job, or the printer cannot be reached.
    const Pripad pripady[] = {{false, false, 2, 2}, {false, false, 5, 0}, {true, false, 2, -1}, {false, true, 2, -1}};
    for (const Pripad& c : pripady) {
        NaSysteme h([&](SkriptovanySystem& s) {
            s.odmietaj = c.odmietaj;
            s.nedostupna = c.nedostupna;
            s.zasobniky = {1, 2};
        });
        h.t.ctx().tlac.nastavenie.zasobnik = c.zasobnik;
        h.t.ctx().tlac.nastavenie.kopie = 2;
        h.tlac();
        const auto odovzdane = h.system->odovzdane();
        if (c.zasobnik_ulohy < 0) {
            EXPECT_EQ(h.t.spravy.texty(), QStringList{kChyba482});
            EXPECT_TRUE(odovzdane.empty());
        } else {
            EXPECT_EQ(h.t.spravy.texty(), QStringList{});
            ASSERT_EQ(odovzdane.size(), 1u);
            EXPECT_EQ(odovzdane[0].tlaciaren, QStringLiteral("Laser"));
            EXPECT_EQ(odovzdane[0].nazov, QStringLiteral("Tarvix"));
            EXPECT_EQ(odovzdane[0].nastavenie.zasobnik, c.zasobnik_ulohy);
            EXPECT_EQ(odovzdane[0].nastavenie.kopie, 2);
            EXPECT_TRUE(odovzdane[0].subor_bol);
        }
        // The preview stays on its page.
        EXPECT_EQ(h.n.stav.aktualna_strana, 1);
    }
}

TEST(PrintSystem, APrinterWithoutAnAreaOnItsSheetHandsNothingOver) {
    // The system tells an A4 sheet at 1200 dpi whose printable area has no
    // size, a negative one (Qt's of a PPD with its corners swapped), lies a
    // whole sheet down, or reaches past the sheet's edge: the pages would
    // come out blank or cut. A statement on form C and the GP blank (by its
    // own route) are refused with the message naming the printer, and
    // nothing goes to the print system.
    struct Pripad {
        const char* meno;
        QPoint posun;
        QSize tlacitelne;
    };
    const Pripad pripady[] = {
        {"no size", {233, 467}, {0, 12616}},
        {"a negative size", {9217, 13083}, {-8983, -12617}},
        {"a sheet down", {0, 14033}, {9917, 14033}},
        {"past the right edge", {233, 467}, {9917, 12616}},
    };
    const std::pair<const char*, int16_t> formy[] = {{"ZQ1", 0}, {"tlacivo", 1}};
    const QString sprava =
        QStringLiteral("Tlačiareň Laser neudáva použiteľnú tlačiteľnú plochu papiera, dokument nebol vytlačený !");
    for (const Pripad& c : pripady) {
        for (const auto& [typ, tlacivo] : formy) {
            SCOPED_TRACE(testing::Message() << c.meno << " " << typ << " " << tlacivo);
            NaSysteme h(
                [&](SkriptovanySystem& s) {
                    s.geometria = geometria_papiera({210, 297}, 1200, 0, false);
                    s.geometria.posun = c.posun;
                    s.geometria.tlacitelne = c.tlacitelne;
                },
                typ, tlacivo);
            h.tlac();
            EXPECT_EQ(h.t.spravy.texty(), QStringList{sprava});
            ASSERT_FALSE(h.t.spravy.spravy().empty());
            EXPECT_EQ(h.t.spravy.spravy().back().titulok, QStringLiteral("Chyba"));
            EXPECT_EQ(h.t.spravy.spravy().back().ikona, Ikona::Kriticka);
            EXPECT_TRUE(h.system->odovzdane().empty());
        }
    }
}

TEST(PrintSystem, AJobEndingInErrorIsReportedOnceWhenLearnt) {
    NaSysteme h;
    h.tlac();
    h.tlac();
    ASSERT_EQ(h.system->odovzdane().size(), 2u);
    ohlas_zlyhane_ulohy(h.t.ctx());
    h.system->nastav_stav(1, StavUlohy::Hotova);
    h.system->nastav_stav(2, StavUlohy::Chyba);
    EXPECT_TRUE(h.ohlas_prvu());
    // Both jobs have ended: nothing more to report.
    EXPECT_TRUE(h.ohlasuj_do_konca());
    EXPECT_EQ(h.t.spravy.texty(), QStringList{kChyba482});
}

TEST(PrintSystem, AStalledSystemKeepsTheEventsGoingAndTheUserMayCancel) {
    // The job the system takes after all is withdrawn; when the system keeps
    // it, the user is told.
    for (const bool neodvolava : {false, true}) {
        NaSysteme h;
        h.system->neodvolava = neodvolava;
        h.tlac();
        ASSERT_EQ(h.system->odovzdane().size(), 1u);
        h.system->zdrz();
        h.t.dialogy.odpovedz_cakanie(150);
        int tiknutia = 0;
        QTimer hodiny;
        QObject::connect(&hodiny, &QTimer::timeout, [&] { ++tiknutia; });
        hodiny.start(10);
        h.tlac();
        hodiny.stop();
        // The wait ran the events, showed itself and ended quietly.
        EXPECT_GE(tiknutia, 5);
        EXPECT_EQ(h.t.dialogy.poziadavky().back().druh, QStringLiteral("cakanie"));
        EXPECT_EQ(h.t.dialogy.poziadavky().back().titulok, text_cakania_na_tlac());
        EXPECT_EQ(h.t.spravy.texty(), QStringList{});
        EXPECT_EQ(h.n.stav.aktualna_strana, 1);
        h.system->pust();
        EXPECT_TRUE(dockaj([&] { return h.system->zrusene() == std::vector<int>{2}; }));
        if (neodvolava) {
            EXPECT_TRUE(h.ohlas_prvu());
        }
        // The job taken before has printed meanwhile.
        h.system->nastav_stav(1, StavUlohy::Hotova);
        EXPECT_TRUE(h.ohlasuj_do_konca());
        EXPECT_EQ(h.t.spravy.texty(), neodvolava ? QStringList{sprava_nezrusenej_ulohy()} : QStringList{}) << neodvolava;
        if (neodvolava) {
            EXPECT_EQ(h.t.spravy.spravy().back().ikona, Ikona::Vykricnik);
        }
    }
}

TEST(PrintSystem, ALandscapePageTakesTheSheetsStripsTurned) {
    // The system tells the sheet upright: 6.35 mm strips at its sides and
    // 12.7 mm at its top and bottom, or the other way round. The blank form
    // E's page takes them turned: whole and at its size, centred on the
    // paper, where they lie at the page's sides; scaled down to the area's
    // height where they lie at its top and bottom.
    for (const bool hore_dole : {true, false}) {
        TestContext t;
        auto system = std::make_shared<SkriptovanySystem>();
        Geometria g = geometria_papiera({210, 297}, 600, 0, false);
        g.posun = hore_dole ? QPoint(150, 300) : QPoint(300, 150);
        g.tlacitelne = g.papier - QSize(2 * g.posun.x(), 2 * g.posun.y());
        system->geometria = g;
        t.ctx().tlac.tlaciarne =
            std::make_shared<SystemovyZoznamTlaciarni>(system, std::make_shared<PdfTlaciaren>(), t.dialogy);
        const std::shared_ptr<Tlaciaren> laser = t.ctx().tlac.aktualna_tlaciaren();
        ASSERT_EQ(laser->nazov(), QStringLiteral("Laser"));
        NastavenieTlace n;
        EXPECT_EQ(laser->vytvor_dc(n)->geometria(), g);
        n.orientacia = 2;
        const Geometria l = laser->vytvor_dc(n)->geometria();
        EXPECT_EQ(l.posun, hore_dole ? QPoint(300, 150) : QPoint(150, 300));
        EXPECT_EQ(l.tlacitelne, g.tlacitelne.transposed());
        EXPECT_EQ(system->opytane_orientacie(), (std::vector<int>{1, 1}));

        t.ctx().program.nahlad_typ = QStringLiteral("tlacivo");
        t.ctx().program.tlacivo_typ = 5;
        RecordingDc obrazok;
        Nahlad nahlad;
        nahlad.podklady.zober(t.ctx().program.zdroje_tlace);
        aktivuj_nahlad(t.ctx(), nahlad, obrazok);
        ASSERT_NE(nahlad.tlaciaren, nullptr);
        EXPECT_EQ(nahlad.tlaciaren->geometria(), l);
        const Umiestnenie u = nahlad.tlaciaren->umiestnenie();
        if (hore_dole) {
            // At its size and where it was centred across; moved up no more
            // than it stands out below.
            EXPECT_EQ(u.mierka, 1);
            EXPECT_EQ(u.posun.x(), 0);
            EXPECT_LE(u.posun.y(), 0);
            EXPECT_GT(u.posun.y(), -100);
        } else {
            EXPECT_LT(u.mierka, 1);
            EXPECT_GT(u.mierka, 0.95);
        }
        EXPECT_EQ(obrazok.umiestnenie().mierka, u.mierka);
    }
}

TEST(PrintSystem, TheStartUpDoesNotWaitForAStalledSystem) {
    auto system = std::make_shared<SkriptovanySystem>();
    system->zdrz();
    TestContext t;
    t.ctx().tlac.tlaciarne = std::make_shared<SystemovyZoznamTlaciarni>(system, std::make_shared<PdfTlaciaren>(), t.dialogy);
    QElapsedTimer cas;
    cas.start();
    EXPECT_TRUE(kontrola_tlaciarne(t.ctx()));
    EXPECT_LT(cas.elapsed(), 1000);
    // Until the system answers, the PDF printer stands for the default.
    EXPECT_EQ(t.ctx().tlac.aktualna_tlaciaren()->nazov(), QStringLiteral("PDF"));
    system->pust();
    EXPECT_TRUE(dockaj([&] { return t.ctx().tlac.aktualna_tlaciaren()->nazov() == QLatin1String("Laser"); }));
    EXPECT_EQ(t.spravy.texty(), QStringList{});
}

}  // namespace
