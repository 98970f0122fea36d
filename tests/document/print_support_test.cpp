/*
 * Tests the printing helpers: the font makers that fill the LogFont record in the print state and
 * create a font from it, the check that a printer offers the needed face, the margin query, the
 * print system's job watch and the proposed PDF name. Each test builds a TestContext, sets the
 * print state or plugs in a fake or PDF printer, and calls one helper. It then compares the
 * record, the created font, the printer's answers and the messages the recording sink collected.
 * The font makers read the scale from the print state and may store it back.
 */
#include "document/print_support.h"

#include "platform/print_fonts.h"
#include "support/fake_printer.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

struct VyskaPripad {
    double mierka;
    double body;
    int32_t vyska;
};

TEST(FontMakers, HeightFollowsPointsAndScale) {
    // The table fits −round(points × scale × 300 / 72). For example, 10 × 0.41 × 300 / 72 ≈ 17.08
    // gives −17, and 14 × 2.0 × 300 / 72 ≈ 116.7 gives −117.
    const VyskaPripad pripady[] = {
        {0.41, 10, -17}, {0.41, 8, -14}, {0.41, 11, -19}, {0.41, 9, -15},
        {2.0, 10, -83},  {2.0, 14, -117}, {2.0, 9, -75},
    };
    for (const auto& p : pripady) {
        TestContext t;
        t.ctx().tlac.tlac_mierka = p.mierka;
        vytvor_font_arial(t.ctx(), p.body, 400);
        EXPECT_EQ(t.ctx().tlac.tlac_logfont.lfHeight, p.vyska) << p.mierka << " " << p.body;
        ASSERT_TRUE(t.ctx().tlac.tlac_font);
        EXPECT_EQ(t.ctx().tlac.tlac_font->font.lfHeight, p.vyska);
        // A nonzero scale is left as the maker found it.
        EXPECT_EQ(t.ctx().tlac.tlac_mierka, p.mierka);
    }
}

TEST(FontMakers, ZeroScaleBecomesOneForGood) {
    TestContext t;
    // A fresh context starts with scale 0. The height then follows scale 1, 12 × 300 / 72 = 50,
    // and that 1 is stored back for later calls.
    vytvor_font_symbol(t.ctx(), 12, 400);
    EXPECT_EQ(t.ctx().tlac.tlac_logfont.lfHeight, -50);
    EXPECT_EQ(t.ctx().tlac.tlac_mierka, 1.0);
}

TEST(FontMakers, SetTheirFieldsAndKeepTheRest) {
    TestContext t;
    TlacStav& s = t.ctx().tlac;
    s.tlac_mierka = 2.0;
    // Left by an earlier maker.
    s.tlac_logfont.lfWidth = 40;
    s.tlac_logfont.lfEscapement = 900;
    s.tlac_logfont.lfOrientation = 900;
    s.tlac_logfont.lfCharSet = 2;
    s.tlac_logfont.lfUnderline = 1;
    s.tlac_logfont.lfQuality = 3;

    // The maker must set width, escapement and orientation to 0 and the charset to 238, while
    // keeping the underline and quality that earlier code left.
    vytvor_font_symbol(t.ctx(), 7, 700);
    const LogFont& lf = s.tlac_logfont;
    EXPECT_EQ(lf.lfFaceName, QStringLiteral("Symbol"));
    EXPECT_EQ(lf.lfCharSet, 238);
    EXPECT_EQ(lf.lfWidth, 0);
    EXPECT_EQ(lf.lfEscapement, 0);
    EXPECT_EQ(lf.lfOrientation, 0);
    EXPECT_EQ(lf.lfWeight, 700);
    EXPECT_EQ(lf.lfUnderline, 1);
    EXPECT_EQ(lf.lfQuality, 3);
    ASSERT_TRUE(s.tlac_font);
    // The created font holds exactly this record, so the record shows what was made.
    EXPECT_EQ(s.tlac_font->font, lf);

    vytvor_font_arial(t.ctx(), 7, 400);
    EXPECT_EQ(s.tlac_logfont.lfFaceName, QStringLiteral("Arial"));
    // Switching the face produces no message.
    EXPECT_TRUE(t.spravy.spravy().empty());
}

TEST(FontMakers, RefusedFontIsReportedAndLeavesNoFont) {
    TestContext t;
    t.ctx().tlac.tlac_mierka = 1.0;
    vytvor_font_arial(t.ctx(), 10, 400);
    ASSERT_TRUE(t.ctx().tlac.tlac_font);
    // Weights 1200 and −5 are refused. Each refusal clears the font an earlier successful call
    // made and adds one critical message naming the face.
    vytvor_font_arial(t.ctx(), 10, 1200);
    EXPECT_FALSE(t.ctx().tlac.tlac_font);
    vytvor_font_symbol(t.ctx(), 10, -5);
    EXPECT_FALSE(t.ctx().tlac.tlac_font);
    ASSERT_EQ(t.spravy.spravy().size(), 2u);
    EXPECT_EQ(t.spravy.spravy()[0], (Sprava{QStringLiteral("Prístup k fontu Arial bol OS zamietnutý."),
                                            QStringLiteral("Tarvix"), Tlacidla::OK, Ikona::Kriticka}));
    EXPECT_EQ(t.spravy.spravy()[1].text, QStringLiteral("Prístup k fontu Symbol bol OS zamietnutý."));
}

TEST(FontMakers, ProtocolOfTheCallersOnARecordingDevice) {
    TestContext t;
    RecordingDc dc;
    t.ctx().tlac.tlac_hdc = &dc;
    t.ctx().tlac.tlac_mierka = 0.41;
    const HGdi povodny = dc.font();
    vytvor_font_arial(t.ctx(), 10, 700);
    // This follows the callers' order: make the font, select it while keeping the previous object,
    // draw, select the previous object back, then delete the font. Only the two selects and the
    // text are recorded, and the device ends with its original font.
    t.ctx().tlac.tlac_font_povodny = dc.SelectObject(t.ctx().tlac.tlac_font);
    dc.TextOut(195, 100, QStringLiteral("Výkaz"));
    dc.SelectObject(t.ctx().tlac.tlac_font_povodny);
    DeleteObject(t.ctx().tlac.tlac_font);
    EXPECT_EQ(dc.font(), povodny);
    ASSERT_EQ(dc.zaznam().size(), 3u);
    // The description carries height −17 (10 points at scale 0.41), width 0 and weight 700.
    EXPECT_EQ(dc.zaznam()[0].popis(), QStringLiteral("SelectObject font -17 0 700 0 \"Arial\""));
    EXPECT_EQ(dc.zaznam()[1].meno, QStringLiteral("TextOut"));
    EXPECT_EQ(dc.zaznam()[1].text, QStringLiteral("Výkaz"));
}

struct KontrolaPripad {
    QStringList fonty;
    bool chyba_sprava;
};

TEST(PrinterCheck, ArialCeMustBeOfferedUnderItsExactName) {
    // The face must match exactly. Different letter case, a trailing space or an empty list all
    // count as missing.
    const KontrolaPripad pripady[] = {
        {{QStringLiteral("Arial"), QStringLiteral("Arial CE"), QStringLiteral("Symbol")}, false},
        {{QStringLiteral("Arial"), QStringLiteral("Times New Roman CE")}, true},
        {{QStringLiteral("arial ce")}, true},
        {{QStringLiteral("Arial CE ")}, true},
        {{}, true},
    };
    for (const auto& p : pripady) {
        TestContext t;
        pouzi_tlaciaren(t.ctx(), std::make_shared<FakeTlaciaren>(QStringLiteral("Laser"), p.fonty));
        // The check returns true whether or not the face is found; a missing face only adds one
        // critical message.
        EXPECT_TRUE(kontrola_tlaciarne(t.ctx()));
        if (p.chyba_sprava) {
            ASSERT_EQ(t.spravy.spravy().size(), 1u) << p.fonty.join(u',').toStdString();
            EXPECT_EQ(t.spravy.spravy()[0], (Sprava{QStringLiteral("Tarvix nenašiel potrebný font ' Arial CE ' !"),
                                                    QStringLiteral("Tarvix"), Tlacidla::OK, Ikona::Kriticka}));
        } else {
            EXPECT_TRUE(t.spravy.spravy().empty());
        }
    }
}

TEST(PrinterCheck, CurrentPrinterIsAsked) {
    TestContext t;
    pouzi_tlaciaren(t.ctx(), std::make_shared<FakeTlaciaren>(QStringLiteral("Default"), QStringList{}));
    // The chosen printer is asked instead of the default: the default lacks the face, yet no
    // message appears.
    t.ctx().tlac.zvolena = std::make_shared<FakeTlaciaren>(QStringLiteral("Chosen"), QStringList{"Arial CE"});
    EXPECT_TRUE(kontrola_tlaciarne(t.ctx()));
    EXPECT_TRUE(t.spravy.spravy().empty());
}

TEST(PrinterCheck, PdfPrinterOffersTheProgramsNamesOfInstalledFamilies) {
    TestContext t;
    auto pdf = std::make_shared<PdfTlaciaren>(PdfTlaciaren::Vystup{},
                                              pisma_tlaciarne({QStringLiteral("DejaVu Sans"),
                                                               QStringLiteral("Liberation Sans")}));
    t.ctx().tlac.tlaciarne = std::make_shared<PevnyZoznamTlaciarni>(std::vector<std::shared_ptr<Tlaciaren>>{pdf});
    EXPECT_TRUE(kontrola_tlaciarne(t.ctx()));
    EXPECT_TRUE(t.spravy.spravy().empty());
    // The PDF printer lists the program's own face names first, then the installed families in the
    // order given.
    EXPECT_EQ(pdf->fonty(), (QStringList{"Arial", "Arial CE", "Tahoma", "Symbol", "DejaVu Sans", "Liberation Sans"}));
}

TEST(PrinterCheck, UnreadableFontListIsReportedAndStartGoesOn) {
    TestContext t;
    auto p = pouzi_tlaciaren(t.ctx(), std::make_shared<FakeTlaciaren>(QStringLiteral("Laser"), QStringList{}));
    // A failing font list reports the given code, 482, with an information icon, and the check
    // still returns true.
    p->zlyhaj(482);
    EXPECT_TRUE(kontrola_tlaciarne(t.ctx()));
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0], (Sprava{QStringLiteral("V systéme Windows nastala chyba č.: 482 !"),
                                            QStringLiteral("Tarvix"), Tlacidla::OK, Ikona::Informacia}));
}

TEST(PrinterCheck, NoPrinterAtAllEndsTheProgram) {
    TestContext t;
    t.ctx().tlac.tlaciarne = std::make_shared<PevnyZoznamTlaciarni>(std::vector<std::shared_ptr<Tlaciaren>>{});
    // Only an empty printer list makes the check return false.
    EXPECT_FALSE(kontrola_tlaciarne(t.ctx()));
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0].text,
              QStringLiteral("V systéme Windows nie je nainštalovaná tlačiareň ! Pre správnu\r\n"
                             "funkciu programu je potrebné nainštalovať ovladače ľubovoľnej\r\n"
                             "tlačiarne. Tlačiareň nemusí byť fyzicky pripojená k počítaču."));
    EXPECT_EQ(t.spravy.spravy()[0].ikona, Ikona::Informacia);
    EXPECT_EQ(t.spravy.spravy()[0].titulok, QStringLiteral("Tarvix"));
}

TEST(PrinterCheck, ThePdfPrinterIsThereByDefault) {
    // (The test context of the logic tests puts a listing printer of its
    // name in its place.)
    const TlacStav tlac;
    ASSERT_NE(tlac.aktualna_tlaciaren(), nullptr);
    EXPECT_EQ(tlac.aktualna_tlaciaren()->nazov(), QStringLiteral("PDF"));
    EXPECT_NE(std::dynamic_pointer_cast<PdfTlaciaren>(tlac.aktualna_tlaciaren()), nullptr);
}

TEST(PrinterMargins, SidesOfThePdfPrinter) {
    TestContext t;
    t.ctx().tlac.tlaciarne = std::make_shared<PevnyZoznamTlaciarni>(
        std::vector<std::shared_ptr<Tlaciaren>>{std::make_shared<PdfTlaciaren>()});
    // Sides 1 to 4 give the PDF printer's margin of 100; 0, 5 and −1 are not sides and give −1.
    const int32_t ocakavane[] = {-1, 100, 100, 100, 100, -1, -1};
    const int16_t strany[] = {0, 1, 2, 3, 4, 5, -1};
    for (size_t i = 0; i < std::size(strany); ++i)
        EXPECT_EQ(zisti_okraj_tlaciarne(t.ctx(), strany[i]), ocakavane[i]) << strany[i];
}

TEST(PrinterMargins, BottomAndRightUseTheirOwnResolution) {
    // 600 dpi across, 300 dpi down; offsets 50/30, strips 70 right, 40 below.
    Geometria g;
    g.dpi_x = 600;
    g.dpi_y = 300;
    g.papier = QSize(4961, 3508);
    g.posun = QPoint(50, 30);
    g.tlacitelne = QSize(4961 - 50 - 70, 3508 - 30 - 40);
    TestContext t;
    pouzi_tlaciaren(t.ctx(), std::make_shared<FakeTlaciaren>(QStringLiteral("Laser"), QStringList{}, g));
    // Side 1 is the top offset, 30. Side 2 is paper height minus offset minus printable height:
    // 3508 − 30 − 3438 = 40. Side 3 is the left offset, 50, and side 4 is 4961 − 50 − 4841 = 70.
    // Each result stays in its own axis's device units.
    EXPECT_EQ(zisti_okraj_tlaciarne(t.ctx(), 1), 30);
    EXPECT_EQ(zisti_okraj_tlaciarne(t.ctx(), 2), 40);
    EXPECT_EQ(zisti_okraj_tlaciarne(t.ctx(), 3), 50);
    EXPECT_EQ(zisti_okraj_tlaciarne(t.ctx(), 4), 70);
}

TEST(PrinterMargins, NoPrinterGivesZero) {
    TestContext t;
    t.ctx().tlac.tlaciarne = std::make_shared<PevnyZoznamTlaciarni>(std::vector<std::shared_ptr<Tlaciaren>>{});
    EXPECT_EQ(zisti_dc_tlaciarne(t.ctx()), nullptr);
    // With no printer there is no device context, and every margin is 0.
    EXPECT_EQ(zisti_okraj_tlaciarne(t.ctx(), 2), 0);
}

}  // namespace

// A printer list that, like the system's, makes a new printer object each time
// the default is asked for: nothing may keep using it after the call.
class NovaPredvolena : public ZoznamTlaciarni {
public:
    std::vector<std::shared_ptr<Tlaciaren>> tlaciarne() override { return {predvolena()}; }
    std::shared_ptr<Tlaciaren> predvolena() override {
        return std::make_shared<FakeTlaciaren>(QStringLiteral("CUPS"), QStringList{QStringLiteral("Arial CE")});
    }
};

TEST(PrinterCheck, ADefaultPrinterMadeAnewForEachAskLivesWhileItIsUsed) {
    TestContext t;
    t.ctx().tlac.tlaciarne = std::make_shared<NovaPredvolena>();
    // Every query here gets its own new default object, yet the check passes and the margins and
    // device context are still valid.
    EXPECT_TRUE(kontrola_tlaciarne(t.ctx()));
    EXPECT_TRUE(t.spravy.spravy().empty());
    EXPECT_GT(zisti_okraj_tlaciarne(t.ctx(), 1), 0);
    EXPECT_GT(zisti_okraj_tlaciarne(t.ctx(), 2), 0);
    EXPECT_NE(zisti_dc_tlaciarne(t.ctx()), nullptr);
}

namespace {

// The print-font row of "Arial CE": 9 points and 90/1440 inch wide on form C,
// 8 points and 80 wide in bold on form E.
void pismo_arial_ce(AppContext& ctx) {
    TlacPismo& p = ctx.pismo;
    p.tlac_pismo_nazov = QStringLiteral("Arial CE");
    p.tlac_pismo_kod = 238;
    p.tlac_pismo_vyska_c = 9;
    p.tlac_pismo_sirka_c = 90;
    p.tlac_pismo_hrubka_c = 400;
    p.tlac_pismo_vyska_e = 8;
    p.tlac_pismo_sirka_e = 80;
    p.tlac_pismo_hrubka_e = 700;
    // The printer's list lacks the face: the index is the list's length.
    p.tlac_pismo_index = 40;
}

TEST(DataFont, TakesTheValuesOfTheStatementsForm) {
    struct Pripad {
        int16_t tlacivo_e;
        double mierka;
        int32_t vyska, sirka, hrubka;
    };
    const Pripad pripady[] = {
        {0, 0.41, -15, 8, 400},  {0, 2.0, -75, 38, 400},
        {-1, 0.41, -14, 7, 700}, {-1, 2.0, -67, 33, 700}, {1, 0.41, -14, 7, 700},
    };
    for (const Pripad& c : pripady) {
        TestContext t;
        pismo_arial_ce(t.ctx());
        t.ctx().program.vykaz_tlacivo_e = c.tlacivo_e;
        t.ctx().tlac.tlac_mierka = c.mierka;
        FontO(t.ctx());
        const LogFont& lf = t.ctx().tlac.tlac_logfont;
        EXPECT_EQ(lf.lfHeight, c.vyska) << c.tlacivo_e << " " << c.mierka;
        EXPECT_EQ(lf.lfWidth, c.sirka) << c.tlacivo_e << " " << c.mierka;
        EXPECT_EQ(lf.lfWeight, c.hrubka);
        // The face is the chosen font's name, whether or not the printer lists it.
        EXPECT_EQ(lf.lfFaceName, QStringLiteral("Arial CE"));
        EXPECT_EQ(lf.lfCharSet, 238);
        EXPECT_EQ(lf.lfEscapement, 0);
        ASSERT_TRUE(t.ctx().tlac.tlac_font);
        EXPECT_TRUE(t.spravy.spravy().empty());
    }
}

TEST(DataFont, RefusedFontsAreReportedOncePerCall) {
    TestContext t;
    pismo_arial_ce(t.ctx());
    t.ctx().tlac.tlac_mierka = 0.41;
    // Weight 1200 makes FontO's font refused.
    t.ctx().pismo.tlac_pismo_hrubka_c = 1200;
    FontO(t.ctx());
    EXPECT_FALSE(t.ctx().tlac.tlac_font);
    // FontT with weight −1 is refused too. Each call adds exactly one message, and FontO's message
    // names the face with two spaces on each side.
    FontT(t.ctx(), 10, -1);
    EXPECT_FALSE(t.ctx().tlac.tlac_font);
    ASSERT_EQ(t.spravy.spravy().size(), 2u);
    EXPECT_EQ(t.spravy.spravy()[0], (Sprava{QStringLiteral("Prístup k fontu  Arial CE  bol OS zamietnutý."),
                                            kTitulokProgramu, Tlacidla::OK, Ikona::Kriticka}));
    EXPECT_EQ(t.spravy.spravy()[1].text, QStringLiteral("Prístup k fontu Times New Roman bol OS zamietnutý."));
}

TEST(DataFont, TimesKeepsTheScaleItIsGiven) {
    TestContext t;
    t.ctx().tlac.tlac_mierka = 2.0;
    // 9 points at scale 2.0 gives 9 × 2 × 300 / 72 = 75. FontT sets no width and keeps the nonzero
    // scale.
    FontT(t.ctx(), 9, 700);
    EXPECT_EQ(t.ctx().tlac.tlac_logfont.lfFaceName, QStringLiteral("Times New Roman"));
    EXPECT_EQ(t.ctx().tlac.tlac_logfont.lfHeight, -75);
    EXPECT_EQ(t.ctx().tlac.tlac_logfont.lfWidth, 0);
    EXPECT_EQ(t.ctx().tlac.tlac_mierka, 2.0);
}

}  // namespace

TEST(PrintSystem, AJobTheSystemStopsIsReportedOnceAsAFailedOne) {
    // The print system's job states: pending, held and processing go on;
    // stopped and aborted have failed; cancelled is withdrawn; completed.
    const std::pair<int, StavUlohy> stavy[] = {
        {3, StavUlohy::Bezi},    {4, StavUlohy::Bezi},    {5, StavUlohy::Bezi},    {6, StavUlohy::Chyba},
        {7, StavUlohy::Zrusena}, {8, StavUlohy::Chyba},   {9, StavUlohy::Hotova},
    };
    // Codes 3 to 9 map onto the watch's states, and both 6 and 8 count as failed.
    for (const auto& [stav, ocakavany] : stavy) EXPECT_EQ(stav_ulohy_systemu(stav), ocakavany) << stav;

    // A stopped job, a cancelled one and a completed one: only the stopped
    // one is reported, once, with the message of a failed job.
    auto system = std::make_shared<SkriptovanySystem>();
    SledovanieUloh sledovanie(system);
    for (int uloha : {1, 2, 3}) sledovanie.pridaj(QStringLiteral("Laser"), uloha);
    system->nastav_stav(1, stav_ulohy_systemu(6));
    system->nastav_stav(2, stav_ulohy_systemu(7));
    system->nastav_stav(3, stav_ulohy_systemu(9));
    int zlyhane = 0;
    // dockaj retries the condition until it holds. zlyhane() is added up on every pass because a
    // count that has been taken is not returned again.
    EXPECT_TRUE(dockaj([&] {
        zlyhane += sledovanie.zlyhane();
        return zlyhane > 0;
    }));
    // The watch looks on until it has nothing left to look at; what it
    // counted meanwhile is taken by the last call.
    EXPECT_TRUE(dockaj([&] {
        zlyhane += sledovanie.zlyhane();
        return !sledovanie.sleduje();
    }));
    zlyhane += sledovanie.zlyhane();
    // Only job 1, the stopped one, counts; the cancelled and completed jobs add nothing.
    EXPECT_EQ(zlyhane, 1);
}

TEST(PrintSupport, PdfPrinterProposesTheStatementsNameAndFolder) {
    TestContext t;
    Statement& v = t.ctx().vykaz;
    const struct {
        const char* cesta;  // the statement's file, empty: none
        const char* dokument;
        const char* priecinok;
        const char* meno;
    } pripady[] = {
        {"/data/gp/Plan 7.ZQ", "Tarvix", "/data/gp/", "Plan 7.pdf"},
        {"/data/gp/Plan 7.ZQ", "Môj ZPMZ", "/data/gp/", "Plan 7 - Môj ZPMZ.pdf"},
        {"/data/gp/plan.v2.zq", "Tarvix", "/data/gp/", "plan.v2.pdf"},
        {"", "Tarvix", "", "Tarvix.pdf"},
        {"", "Zoznam nesúladov", "", "Zoznam nesúladov.pdf"},
    };
    for (const auto& c : pripady) {
        // The statement is cleared before each case so that no path carries over.
        v.vymaz_vykaz();
        if (*c.cesta) v.nastav_subor(QString::fromUtf8(c.cesta));
        else v.nastav_subor(QString());
        // The folder is the statement's folder, and the name is its file name with only the last
        // extension replaced by ".pdf". Any document name other than the first case's is added
        // after " - ". With no file, the folder is empty and the name is the document name plus
        // ".pdf".
        const NavrhPdf n = navrh_pdf(t.ctx(), QString::fromUtf8(c.dokument));
        EXPECT_EQ(n.priecinok, QString::fromUtf8(c.priecinok)) << c.cesta;
        EXPECT_EQ(n.meno, QString::fromUtf8(c.meno)) << c.cesta << " " << c.dokument;
    }
}
