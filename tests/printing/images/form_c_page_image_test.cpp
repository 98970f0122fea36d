// Statement pages on form C as the preview draws them, against their control
// images: a page with every kind of row on the new form with the headings at
// the left and the parcel list of a type-7 statement, and the same page on
// the old form with the headings over "Zmeny".
#include "printing/preview.h"

#include "support/control_image.h"
#include "support/statement_grid.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

QImage strana_c(bool povodne, bool napisy_vlavo, int16_t typ) {
    TestContext t;
    AppContext& ctx = t.ctx();
    ctx.nastavenia.nast_povodne_tlacivo = povodne;
    ctx.nastavenia.nast_tlac_napisy = napisy_vlavo;
    ctx.pismo.tlac_pismo_nazov = QStringLiteral("Courier New");
    ctx.pismo.tlac_pismo_kod = 238;
    ctx.pismo.tlac_pismo_sirka_c = 66;
    ctx.pismo.tlac_pismo_vyska_c = 10;
    ctx.pismo.tlac_pismo_hrubka_c = 550;
    ctx.vykaz.vykaz_typ = typ;
    for (const char* p : {"301/1", "302/2", "45/1", "45/2", "45/3", "46"}) {
        KnRiadok r;
        r.kn_parcela_nov = QString::fromUtf8(p);
        r.kn_v_pravnom_stave = true;
        ctx.vykaz.kn.pridaj(r);
    }
    ctx.vykaz.pozn_riadky_c = 3;
    RucnaZostava z;
    vzorova_zostava(z);
    z.zaregistruj(ctx);
    ctx.program.nahlad_typ = QStringLiteral("ZQ1");
    Nahlad n;
    n.podklady.zober(ctx.program.zdroje_tlace);
    const QSize tw = rozmer_obrazka(ctx);
    ImageDc dc(QSize(tw.width() / kTwipsNaBod, tw.height() / kTwipsNaBod), 1440 / kTwipsNaBod);
    aktivuj_nahlad(ctx, n, dc);
    EXPECT_TRUE(t.spravy.spravy().empty()) << t.spravy.texty().join(u'\n').toStdString();
    return dc.obrazok();
}

TEST(FormCPageImage, PagesMatchTheirControlImages) {
    EXPECT_TRUE(zhoda_s_kontrolnym(strana_c(false, true, 7), QStringLiteral("vykaz_c_nove")));
    EXPECT_TRUE(zhoda_s_kontrolnym(strana_c(true, false, 4), QStringLiteral("vykaz_c_povodne")));
}

}  // namespace
