// Form E as the preview draws it, against its control images: the blank
// form, old and new, and a statement page with every kind of row on the new
// form with the headings at the left and the parcel list of a type-7
// statement.
#include "printing/preview.h"

#include "support/control_image.h"
#include "support/statement_grid.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

QImage nahlad(AppContext& ctx) {
    Nahlad n;
    n.podklady.zober(ctx.program.zdroje_tlace);
    const QSize tw = rozmer_obrazka(ctx);
    ImageDc dc(QSize(tw.width() / kTwipsNaBod, tw.height() / kTwipsNaBod), 1440 / kTwipsNaBod);
    aktivuj_nahlad(ctx, n, dc);
    return dc.obrazok();
}

QImage prazdne_tlacivo_e(bool povodne) {
    TestContext t;
    AppContext& ctx = t.ctx();
    ctx.nastavenia.nast_povodne_tlacivo = povodne;
    ctx.program.nahlad_typ = QStringLiteral("tlacivo");
    ctx.program.tlacivo_typ = 5;
    const QImage obr = nahlad(ctx);
    EXPECT_TRUE(t.spravy.spravy().empty());
    return obr;
}

QImage strana_e() {
    TestContext t;
    AppContext& ctx = t.ctx();
    ctx.nastavenia.nast_tlac_napisy = true;
    ctx.nastavenia.nast_vecne_bremeno = 1;
    ctx.pismo.tlac_pismo_nazov = QStringLiteral("Courier New");
    ctx.pismo.tlac_pismo_kod = 238;
    ctx.pismo.tlac_pismo_sirka_e = 60;
    ctx.pismo.tlac_pismo_vyska_e = 9;
    ctx.pismo.tlac_pismo_hrubka_e = 500;
    ctx.vykaz.vykaz_typ = 7;
    for (const char* p : {"301/1", "302/2", "45/1", "45/2", "45/3", "46"}) {
        KnRiadok r;
        r.kn_parcela_nov = QString::fromUtf8(p);
        r.kn_v_pravnom_stave = true;
        ctx.vykaz.kn.pridaj(r);
    }
    ctx.vykaz.pozn_riadky_e = 3;
    RucnaZostava z(true);
    vzorova_zostava(z);
    z.zaregistruj(ctx);
    ctx.program.nahlad_typ = QStringLiteral("ZQ2");
    const QImage obr = nahlad(ctx);
    EXPECT_TRUE(t.spravy.spravy().empty()) << t.spravy.texty().join(u'\n').toStdString();
    return obr;
}

TEST(FormEImage, BlankFormsMatchTheirControlImages) {
    EXPECT_TRUE(zhoda_s_kontrolnym(prazdne_tlacivo_e(false), QStringLiteral("tlacivo_e_nove")));
    EXPECT_TRUE(zhoda_s_kontrolnym(prazdne_tlacivo_e(true), QStringLiteral("tlacivo_e_povodne")));
}

TEST(FormEImage, APageWithEveryKindOfRowMatchesItsControlImage) {
    EXPECT_TRUE(zhoda_s_kontrolnym(strana_e(), QStringLiteral("vykaz_e_nove")));
}

}  // namespace
