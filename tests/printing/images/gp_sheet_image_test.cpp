// The GP descriptive table as the preview draws it, against its control
// images: a filled GP with its logo and north arrow, a setting-out sketch,
// and the blank form C with the GP table under it.
#include "printing/gp_sheet.h"
#include "printing/preview.h"

#include "support/control_image.h"
#include "support/test_context.h"

#include <QFile>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Fills the GP table with sample values long enough to fill their cells, and puts `typ` into
// gp_typ_tabulky: the tests pass "True" for the GP sheet and "False" for the sheet compared with
// tabulka_vn. The north arrow is set too, standing at sheet point (2150, 2150).
void vypln(AppContext& ctx, const QString& typ) {
    auto& g = ctx.vykaz.gp_tabulka;
    g[gp_kraj] = QStringLiteral("Nitriansky");
    g[gp_okres] = QStringLiteral("Nitra");
    g[gp_obec] = QStringLiteral("Nová Ves nad Žitavou pri Nitre");
    g[gp_nazov_ku] = QStringLiteral("Nová Ves");
    g[gp_mapovy_list1] = QStringLiteral("Nitra 5-2/12");
    g[gp_mapovy_list2] = QStringLiteral("Nitra 5-2/13");
    g[gp_ucel1] = QStringLiteral("Oddelenie pozemku parc. č. 1234/5");
    g[gp_ucel2] = QStringLiteral("a zameranie stavby rodinného domu");
    g[gp_vyhotovil_datum] = QStringLiteral("1.12.2026");
    g[gp_vyhotovil] = QStringLiteral("Ing. Ján Mrkvičkovský");
    g[gp_aut_overil_datum] = QStringLiteral("2.12.2026");
    g[gp_aut_overil] = QStringLiteral("Ing. Eva Veľká");
    g[gp_oznacenie_hranic] = QStringLiteral("kamennými hraničnými znakmi a kolíkmi na lomových bodoch");
    g[gp_cislo_planu] = QStringLiteral("12/2026");
    g[gp_cislo_zpmz] = QStringLiteral("345");
    g[gp_urad_overil] = QStringLiteral("Ing. Peter Úradný");
    g[gp_cislo_opravnenia] = QStringLiteral("123/98");
    g[gp_tlac_dolozky] = QStringLiteral("1");
    g[gp_typ_tabulky] = typ;
    ctx.vykaz.gp_severka = Severka{1, 180, 2150, 2150};
}

// A logo: a framed box with a diagonal, written as a BMP file.
QString logo(const TestContext& t) {
    // The picture is a 10-pixel coloured frame round a white field holding a filled 60 x 60
    // square. It is drawn into the compared sheets, so any change to a colour or a size here
    // changes every image that carries the logo.
    QImage obr(200, 100, QImage::Format_RGB32);
    obr.fill(Qt::white);
    QPainter p(&obr);
    p.fillRect(0, 0, 200, 100, QColor(40, 90, 160));
    p.fillRect(10, 10, 180, 80, Qt::white);
    p.fillRect(20, 20, 60, 60, QColor(200, 40, 40));
    p.end();
    // Written into the test's own directory as BMP, so the path handed to nast_logo exists for as
    // long as the context does.
    const QString cesta = t.cesta(QStringLiteral("logo.bmp"));
    obr.save(cesta, "BMP");
    return cesta;
}

// Each call builds a fresh TestContext, so no setting from one compared sheet reaches the next. An
// empty `obec` keeps the municipality set by vypln.
QImage strana(const QString& nahlad, int16_t tlacivo, const QString& typ, bool bez_overenia = true,
             const QString& obec = QString()) {
    TestContext t;
    AppContext& ctx = t.ctx();
    ctx.program.nahlad_typ = nahlad;
    ctx.program.tlacivo_typ = tlacivo;
    vypln(ctx, typ);
    if (!obec.isEmpty()) ctx.vykaz.gp_tabulka[gp_obec] = obec;
    ctx.nastavenia.nast_logo = logo(t);
    ctx.nastavenia.nast_bez_uradneho_overenia = bez_overenia;
    // No print inputs are taken from zdroje_tlace here: the sheet's values are the ones vypln put
    // into ctx.vykaz.gp_tabulka.
    Nahlad n;
    const QSize tw = rozmer_obrazka(ctx);
    // rozmer_obrazka gives the picture in twips, and dividing by kTwipsNaBod turns that into
    // device pixels. Since 1440 twips make an inch, 1440 / kTwipsNaBod is the matching dots per
    // inch.
    ImageDc dc(QSize(tw.width() / kTwipsNaBod, tw.height() / kTwipsNaBod), 1440 / kTwipsNaBod);
    aktivuj_nahlad(ctx, n, dc);
    // Any message raised while drawing, such as a question or an error, fails the comparison's
    // test.
    EXPECT_TRUE(t.spravy.spravy().empty());
    return dc.obrazok();
}

TEST(GpSheetImage, SheetsMatchTheirControlImages) {
    EXPECT_TRUE(zhoda_s_kontrolnym(strana(QStringLiteral("GP"), 0, QStringLiteral("True")), QStringLiteral("tabulka_gp")));
    EXPECT_TRUE(zhoda_s_kontrolnym(strana(QStringLiteral("GP"), 0, QStringLiteral("False")), QStringLiteral("tabulka_vn")));
    // Form 8 is the blank form C with the GP table under it, so the GP table's values are drawn on
    // it as well.
    EXPECT_TRUE(zhoda_s_kontrolnym(strana(QStringLiteral("tlacivo"), 8, QStringLiteral("False")),
                                   QStringLiteral("tlacivo_c_s_tabulkou_gp")));
}

// A municipality typed without blanks is split in the middle over the two
// lines of its cell, every character printed.
TEST(GpSheetImage, AValueWithoutBlanksIsSplitWhole) {
    // The only blank-free value is the municipality; the other cells keep vypln's values, so only
    // that cell differs from tabulka_gp.
    EXPECT_TRUE(zhoda_s_kontrolnym(strana(QStringLiteral("GP"), 0, QStringLiteral("True"), true,
                                          QStringLiteral("Oravskýpodzámoknadoravouxyzabc")),
                                   QStringLiteral("tabulka_gp_bez_medzier")));
}

}  // namespace

namespace {

// tlac_GP on the PDF printer: the paper question and the one-page document.
TEST(GpSheetPrint, WrongPaperAsksAndYesPrintsOnePage) {
    // The paper question is answered No, then Yes. Each answer gets a fresh context, so the file
    // left by one run cannot be seen by the other.
    for (Odpoved odpoved : {Odpoved::No, Odpoved::Yes}) {
        TestContext t;
        AppContext& ctx = t.ctx();
        ctx.program.nahlad_typ = QStringLiteral("GP");
        vypln(ctx, QStringLiteral("True"));
        QString dokument;
        const QString subor = t.cesta(QStringLiteral("gp.pdf"));
        // The PDF printer calls this with the document name and writes to the returned path. The
        // name is kept so the test can check what the job passed.
        auto pdf = std::make_shared<PdfTlaciaren>([&](const QString& d) {
            dokument = d;
            return subor;
        });
        ctx.tlac.tlaciarne = std::make_shared<PevnyZoznamTlaciarni>(std::vector<std::shared_ptr<Tlaciaren>>{pdf});
        // A paper the GP sheet does not take, so tlac_GP has to ask before printing.
        ctx.tlac.nastavenie.papier = 1;  // Letter
        t.spravy.odpovedz(odpoved);
        StavStrany s;
        PodkladyTlace p;
        Dc* nahlad = nullptr;
        // The scale is set before the job and checked after it, so the job must leave it as it
        // found it.
        ctx.tlac.tlac_mierka = 0.41;
        tlac_GP(ctx, s, p);

        // With either answer the question is the only message; a Yes must not raise a second one
        // while printing.
        ASSERT_EQ(t.spravy.spravy().size(), 1u);
        const Sprava& otazka = t.spravy.spravy()[0];
        EXPECT_EQ(otazka.text, QStringLiteral("Tlačiareň má nastavený nesprávny formát papiera. Chceš pokračovať v tlači ?"));
        EXPECT_EQ(otazka.titulok, QStringLiteral("Správa"));
        EXPECT_EQ(otazka.tlacidla, Tlacidla::YesNo);
        EXPECT_EQ(otazka.ikona, Ikona::Informacia);
        // The device of the job does not outlive it.
        EXPECT_EQ(ctx.tlac.tlac_hdc, nahlad);
        EXPECT_EQ(ctx.tlac.tlac_mierka, 0.41);
        QFile f(subor);
        // Declining stops the job before the PDF file is created.
        if (odpoved == Odpoved::No) {
            EXPECT_FALSE(f.exists());
            continue;
        }
        EXPECT_EQ(dokument, QStringLiteral("Tarvix"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray obsah = f.readAll();
        // Counting "/Type /Page" only when followed by a newline or a blank leaves out "/Type
        // /Pages", so the sum is the number of page objects, which must be one.
        EXPECT_EQ(obsah.count("/Type /Page\n") + obsah.count("/Type /Page "), 1);
    }
}

}  // namespace
