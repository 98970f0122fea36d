#include "printing/print_jobs.h"

#include "support/statement_grid.h"
#include "support/test_context.h"

#include <QFile>
#include <QPdfDocument>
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

}  // namespace
