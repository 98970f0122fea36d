// The ZPMZ sheet and a text page, a protocol page, the blank protocol form
// and the measurement notebook as the preview draws them, against their
// control images.
#include "printing/preview.h"

#include "../sample_protocol.h"
#include "../sample_zpmz.h"
#include "support/control_image.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

// Each Obraz owns its own TestContext and Nahlad, so two of them in one test share no settings.
// The constructor fixes the kind and the blank-form number; 0 is passed for kinds that are not
// blank forms.
struct Obraz {
    Obraz(const QString& typ, int16_t tlacivo = 0) {
        ctx().program.nahlad_typ = typ;
        ctx().program.tlacivo_typ = tlacivo;
    }
    AppContext& ctx() { return t.ctx(); }
    // Activates the preview, then pages forward `dalej` times.
    QImage kresli(int dalej = 0) {
        // The size is measured here and not in the constructor, after the test has filled the
        // context the picture is sized from.
        const QSize tw = rozmer_obrazka(ctx());
        ImageDc dc(QSize(tw.width() / kTwipsNaBod, tw.height() / kTwipsNaBod), 1440 / kTwipsNaBod);
        n.podklady.zober(ctx().program.zdroje_tlace);
        aktivuj_nahlad(ctx(), n, dc);
        for (int i = 0; i < dalej; ++i) {
            // The picture is cleared before each step, so the returned image holds only the last
            // page; button 4 pages forward by one.
            dc.vymaz();
            listuj(ctx(), n, dc, 4);
        }
        EXPECT_TRUE(t.spravy.spravy().empty());
        return dc.obrazok();
    }
    TestContext t;
    Nahlad n;
};

TEST(ZpmzImage, SheetAndTextPageMatchTheirControlImages) {
    Obraz o(QStringLiteral("ZPMZ"));
    vyplnene_polozky_zpmz(o.ctx());
    text_zpmz(o.ctx(), 45);
    EXPECT_TRUE(zhoda_s_kontrolnym(o.kresli(), QStringLiteral("zpmz_harok")));
    Obraz d(QStringLiteral("ZPMZ"));
    // This context has only the text and not the filled items, and kresli(1) draws its second
    // page, the one compared with zpmz_strana_2.
    text_zpmz(d.ctx(), 100);
    EXPECT_TRUE(zhoda_s_kontrolnym(d.kresli(1), QStringLiteral("zpmz_strana_2")));
}

TEST(ProtocolImage, PageAndBlankFormMatchTheirControlImages) {
    Obraz o(QStringLiteral("ZQPD"));
    pismo_tlace(o.ctx());
    o.ctx().nastavenia.nast_vp_farba = static_cast<int32_t>(kModra);
    Protokol p;
    vzorovy(p, true);
    // The protocol window's grid is read from p, which lives to the end of the test and so
    // outlives every drawing of o.
    o.ctx().program.zdroje_tlace.protokol = [&p] { return &p.g; };
    EXPECT_TRUE(zhoda_s_kontrolnym(o.kresli(), QStringLiteral("protokol_strana")));
    // Form 3 is compared with the blank protocol control image; form 7 below is compared with the
    // blank notebook.
    Obraz b(QStringLiteral("tlacivo"), 3);
    EXPECT_TRUE(zhoda_s_kontrolnym(b.kresli(), QStringLiteral("tlacivo_protokol")));
}

TEST(NotebookImage, BlankNotebookMatchesItsControlImage) {
    Obraz o(QStringLiteral("tlacivo"), 7);
    EXPECT_TRUE(zhoda_s_kontrolnym(o.kresli(), QStringLiteral("tlacivo_zapisnik")));
}

}  // namespace
