/*
 * Checks how one page of the calculation protocol is printed. Each test lays out a sample grid,
 * draws it with tlac_ZQPD, or draws only the blank form with tlac_ZQPD_tlacivo, into a recording
 * Kreslenie. It then finds the drawn texts and lines in the captured NakreslenaStrana by exact
 * position and compares their text, colour, pen, background and count. StranaProtokolu keeps the
 * order the drawing needs: the print font first, then the protocol colour and the page number,
 * then the draw, and only then the capture of the page. Messages gathered in the context show
 * whether drawing failed.
 */
#include "printing/protocol_pages.h"

#include "document/print_support.h"
#include "kreslenie.h"
#include "sample_protocol.h"
#include "platform/grid.h"
#include "printing/preview.h"

#include <gtest/gtest.h>

namespace {

// Draws one page of a protocol grid at a page number and scale, and keeps what was drawn for
// lookups by position.
struct StranaProtokolu {
    StranaProtokolu(const Grid& g, int strana = 1, double mierka = 1.0) : k(mierka) {
        // Text heights and widths come from the print font, so it must be set before anything is
        // drawn; the colour set next is the one the data fields are expected in.
        pismo_tlace(k.ctx());
        k.ctx().nastavenia.nast_vp_farba = static_cast<int32_t>(kModra);
        k.s.aktualna_strana = static_cast<int16_t>(strana);
        tlac_ZQPD(k.ctx(), k.s, g);
        // The page is taken only after tlac_ZQPD returns, so after a failure it holds whatever was
        // drawn before it.
        s = k.strana();
    }
    // The text drawn at a point, or null.
    const NakreslenyText* na(int x, int y) const {
        // Coordinates must match exactly and the first match wins, so a field moved by one unit
        // gives null.
        for (const NakreslenyText& t : s.texty)
            if (t.x == x && t.y == y) return &t;
        return nullptr;
    }
    Kreslenie k;
    NakreslenaStrana s;
};

TEST(ProtocolForm, DottedRowsAndPensFollowTheScale) {
    struct Pripad {
        double mierka;
        int prvy, krok, posledny;
        int hrube, tenke;
    };
    // Each case gives the scale, the first dotted row's y, the step between rows, the last row's
    // y, and the thick and thin pen widths; at 0.41, 273 + 48 * 21 = 1281, and at 2.0, 1334 + 234
    // * 21 = 6248.
    for (const Pripad& c : {Pripad{0.41, 273, 48, 1281, 3, 1}, Pripad{2.0, 1334, 234, 6248, 12, 2}}) {
        Kreslenie k(c.mierka);
        tlac_ZQPD_tlacivo(k.ctx(), k.s);
        const NakreslenaStrana s = k.strana();
        std::vector<int> bodkovane;
        int hrube = 0, tenke = 0;
        for (const NakreslenaCiara& l : s.ciary) {
            // Dotted lines are collected apart; solid lines are counted by width, and a width
            // matching neither pen is not counted, though its colour is still checked.
            if (l.styl == PS_DOT) {
                EXPECT_EQ(l.sirka, c.tenke);
                EXPECT_EQ(l.y1, l.y2);
                bodkovane.push_back(l.y1);
            } else if (l.sirka == c.hrube) {
                ++hrube;
            } else if (l.sirka == c.tenke) {
                ++tenke;
            }
            // The form is drawn in black whatever colour the protocol uses.
            EXPECT_EQ(l.farba, 0u);
        }
        ASSERT_EQ(bodkovane.size(), 22u) << c.mierka;
        for (size_t i = 0; i < bodkovane.size(); ++i) EXPECT_EQ(bodkovane[i], c.prvy + c.krok * int(i)) << c.mierka;
        EXPECT_EQ(bodkovane.back(), c.posledny);
        // The form has five thick and 27 thin solid lines at both scales.
        EXPECT_EQ(hrube, 5) << c.mierka;
        EXPECT_EQ(tenke, 27) << c.mierka;
    }
}

// Draws the form with the form-number setting on and then off, with the blue protocol colour set
// both times.
TEST(ProtocolForm, FormNumberOnlyWithItsSettingAndAlwaysBlack) {
    for (int16_t cislo : {1, 0}) {
        Kreslenie k(1.0);
        k.ctx().nastavenia.nast_tlac_cisla_tlaciva = cislo;
        k.ctx().nastavenia.nast_vp_farba = static_cast<int32_t>(kModra);
        tlac_ZQPD_tlacivo(k.ctx(), k.s);
        const NakreslenaStrana s = k.strana();
        const NakreslenyText* t = s.text(QStringLiteral("ÚGKK SR č. 6.55/1999"));
        // The form number is found exactly when the setting is 1.
        ASSERT_EQ(t != nullptr, cislo == 1);
        if (t) {
            EXPECT_EQ(t->x, 75);
            EXPECT_EQ(t->y, 3260);
        }
        for (const NakreslenyText& n : s.texty) EXPECT_EQ(n.farba, 0u) << n.text.toStdString();
        // Title, 2 band captions, 30 column captions, 12 numbers, 6 raised "2".
        EXPECT_EQ(s.texty.size(), 51u + cislo);
        // The drawing leaves the device's text alignment at left and top.
        EXPECT_EQ(k.dc.GetTextAlign(), TA_LEFT | TA_TOP);
    }
}

TEST(ProtocolPage, HeadingsStandAtTheirPlaces) {
    // Covers a GP line alone and a GP line followed by a ZPMZ line.
    for (bool so_zpmz : {false, true}) {
        Protokol p;
        vzorovy(p, so_zpmz);
        StranaProtokolu sp(p.g);
        const NakreslenyText* gp = sp.s.text(QStringLiteral("Geometrický plán  číslo : 12/2026"));
        ASSERT_NE(gp, nullptr);
        EXPECT_EQ(gp->x, 271);
        // Record 1 starts at y 117: a line alone sits at its middle, 117 + 473 = 590, while a pair
        // of lines takes 117 + 450 = 567 and 117 + 500 = 617.
        EXPECT_EQ(gp->y, so_zpmz ? 567 : 590);
        // Headings are drawn on an opaque background, unlike the data fields, which are
        // transparent.
        EXPECT_EQ(gp->pozadie, OPAQUE);
        if (so_zpmz) {
            const NakreslenyText* zpmz = sp.s.text(QStringLiteral("ZPMZ  číslo : 345"));
            ASSERT_NE(zpmz, nullptr);
            EXPECT_EQ(zpmz->x, 271);
            EXPECT_EQ(zpmz->y, 617);
        }
        // Record n starts at 117 * n; a line alone sits at +473, an upper line at +450 and a lower
        // one at +500, so record 4's upper map sheet, which stands alone, still takes +450.
        const struct {
            const char* text;
            int x, y;
        } ocakavane[] = {
            {"Stav podľa registra C KN", 990, 117 * 2 + 473},
            {"List mapy : Nitra 9-4", 271, 117 * 3 + 450},
            {"List mapy : Nitra 9-5", 271, 117 * 3 + 500},
            {"List mapy : Nitra 9-6", 271, 117 * 4 + 450},
            {"Vypočítal dňa   12.12.2026   Ing. Ján Mrkvička", 271, 117 * 9 + 473},
        };
        for (const auto& o : ocakavane) {
            const NakreslenyText* t = sp.s.text(QString::fromUtf8(o.text));
            ASSERT_NE(t, nullptr) << o.text;
            EXPECT_EQ(t->x, o.x) << o.text;
            EXPECT_EQ(t->y, o.y) << o.text;
        }
        // The page number, on a protocol of one page too.
        ASSERT_NE(sp.na(2135, 114), nullptr);
        EXPECT_EQ(sp.na(2135, 114)->text, QStringLiteral("1"));
        // The page number is drawn in an 8-point height at scale 1.
        EXPECT_EQ(sp.na(2135, 114)->vyska, vyska_fontu(8, 1.0));
        EXPECT_EQ(sp.k.dc.GetTextAlign(), TA_LEFT | TA_TOP);
        // No message means the page was drawn without a failure.
        EXPECT_TRUE(sp.k.t.spravy.spravy().empty());
    }
}

TEST(ProtocolPage, DataFieldsByColumn) {
    Protokol p;
    vzorovy(p, false);
    StranaProtokolu sp(p.g);
    // Row tops of records 5 to 8, each 117 units apart.
    const int y5 = 117 * 5, y6 = 117 * 6, y7 = 117 * 7, y8 = 117 * 8;
    struct Pole {
        int x, y;
        const char* text;
        uint32_t farba;
    };
    const Pole polia[] = {
        {100, y5 + 473, "        1", kModra},
        {281, y5 + 473, "    123/4", kModra},
        {469, y5 + 473, "   1", kModra},
        {558, y5 + 473, " 520", kModra},
        // Map sheet of 12 characters above: two lines, centred in 12; the
        // 12 characters of 15 would end 2 short of the rule at 827, and
        // stand kOdstup clear of it.
        {827 - 6 - 12 * 15, y5 + 450, "Nitra 9-4/12", kModra},
        {645, y5 + 500, " Nitra 9-4", kModra},
        {854, y5 + 450, "    123/5", kModra},
        {854, y5 + 495, "    123/6", kModra},
        {1104, y5 + 473, " Gs", kModra},
        {1240, y5 + 473, "   1", kModra},
        {1331, y5 + 473, " 518", kModra},
        {1479, y5 + 473, " Gs", kModra},
        // Its field of 5 characters of 15 would end on the room's end (1781):
        // it keeps the gap its column's fields start with from the left
        // rule (1706 - 1698) from the right one.
        {1787 - (1706 - 1698) - 5 * 15, y5 + 473, "  522", kModra},
        // The average of two lines: the upper one red.
        {1802, y5 + 448, "   1", kCervena},
        {1802, y5 + 490, "   1", kModra},
        {1892, y5 + 448, "  12", kCervena},
        {1892, y5 + 490, " 520", kModra},
        {1975, y5 + 473, "    +2", kModra},
        // The red final area colours its hectares too.
        {2194, y5 + 473, " 522", kCervena},
        {2106, y5 + 473, "   1", kCervena},
        // The next record is in the protocol's colour; 13 characters above are ignored.
        {645, y6 + 473, " Nitra 9-4", kModra},
        {2194, y6 + 473, "  80", kModra},
        {281, y7 + 473, "   Spolu:", kModra},
        {1071, y8 + 473, "zaniká", kModra},
    };
    // Every listed field must stand at its exact point, with its padded text, its colour and a
    // transparent background.
    for (const Pole& o : polia) {
        const NakreslenyText* t = sp.na(o.x, o.y);
        ASSERT_NE(t, nullptr) << o.x << ", " << o.y;
        EXPECT_EQ(t->text, QString::fromUtf8(o.text)) << o.x << ", " << o.y;
        EXPECT_EQ(t->farba, o.farba) << o.text;
        EXPECT_EQ(t->pozadie, TRANSPARENT) << o.text;
    }
    // Record 6's 13-character map sheet leaves its upper line empty.
    EXPECT_EQ(sp.na(645, y6 + 450), nullptr);
    // "Odp." is no method code: nothing in column 6.
    for (int x : {1104, 1038, 1071}) EXPECT_EQ(sp.na(x, y6 + 473), nullptr) << x;

    // The full separator gives both rules, the short one only the short rule.
    std::vector<NakreslenaCiara> pravidla;
    // Only the separator rules are in the protocol colour; the form's lines are black, so
    // filtering by colour leaves exactly the rules.
    for (const NakreslenaCiara& l : sp.s.ciary)
        if (l.farba == kModra) pravidla.push_back(l);
    // Record 7's full separator gives a long rule from 96 to 2250 and a short one from 1800 to
    // 2260; record 8's partial separator gives only the short one, each with pen width 3 at scale
    // 1.
    const std::vector<NakreslenaCiara> ocakavane = {
        {96, y7 + 450, 2250, y7 + 450, PS_SOLID, 3, kModra},
        {1800, y7 + 450, 2260, y7 + 450, PS_SOLID, 3, kModra},
        {1800, y8 + 450, 2260, y8 + 450, PS_SOLID, 3, kModra},
    };
    // Comparing the vectors also checks the order in which the rules were drawn.
    EXPECT_EQ(pravidla, ocakavane);
}

TEST(ProtocolPage, ATooLongValueIsDrawnAsItIsAndThePageCompletes) {
    Protokol p;
    // A 10-character parcel number in record 5, one character more than the 9-character parcel
    // field.
    vzorovy(p, false, "1234567890");
    StranaProtokolu sp(p.g);
    // It is drawn unpadded and uncut at the field's usual x, and the closing line is still drawn
    // with no message.
    const NakreslenyText* t = sp.na(281, 117 * 5 + 473);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text, QStringLiteral("1234567890"));
    EXPECT_NE(sp.s.text(QStringLiteral("Vypočítal dňa   12.12.2026   Ing. Ján Mrkvička")), nullptr);
    EXPECT_TRUE(sp.k.t.spravy.spravy().empty());
}

TEST(ProtocolPage, AFailureEndsThePageWithAMessage) {
    // A grid short of the final-area column.
    Protokol p;
    vzorovy(p, false);
    // Drops column 16, the last of the 17.
    p.g.setCols(16);
    StranaProtokolu sp(p.g);
    // Exactly one message, critical, giving error 381 under the title "Správa".
    ASSERT_EQ(sp.k.t.spravy.spravy().size(), 1u);
    const Sprava& m = sp.k.t.spravy.spravy()[0];
    EXPECT_EQ(m.text, QStringLiteral("Tlač - Výpočet parciel a dielov - vznikla chyba č. : 381 !!!"));
    EXPECT_EQ(m.ikona, Ikona::Kriticka);
    EXPECT_EQ(m.titulok, QStringLiteral("Správa"));
    // What was drawn before the failing record stays: the form and the page number.
    EXPECT_NE(sp.s.text(QStringLiteral("Výpočet výmer parciel ( dielov )")), nullptr);
    EXPECT_NE(sp.na(2135, 114), nullptr);
    // The GP heading, record 1's own text, is missing too, so no record's text remains on the
    // page.
    EXPECT_EQ(sp.s.text(QStringLiteral("Geometrický plán  číslo : 12/2026")), nullptr);
    // The print font was released: the device's own font is selected again.
    ASSERT_NE(sp.k.dc.font(), nullptr);
    // The font selected after the failure equals a fresh RecordingDc's default font.
    EXPECT_EQ(sp.k.dc.font()->font, RecordingDc().font()->font);
}

TEST(ProtocolPage, PagesHoldTwentyThreeRecords) {
    Protokol p;
    // Fifty records, each giving only its number and a parcel on the lower line.
    for (int i = 1; i <= 50; ++i) {
        const QByteArray c = QByteArray::number(i);
        p.zaznam({}, {{0, c.constData()}, {1, "1"}});
    }
    // With 23 records to a page, 50 records need 3 pages: 23, 23 and 4.
    ASSERT_EQ(pocet_stran_protokolu(p.g), 3);
    struct Pripad {
        int strana, prvy, posledny;
    };
    for (const Pripad& c : {Pripad{1, 1, 23}, Pripad{2, 24, 46}, Pripad{3, 47, 50}}) {
        StranaProtokolu sp(p.g, c.strana);
        std::vector<int> cisla;
        for (const NakreslenyText& t : sp.s.texty)
            if (t.x == 100) cisla.push_back(rt::Trim(t.text).toInt());
        ASSERT_FALSE(cisla.empty());
        EXPECT_EQ(cisla.front(), c.prvy) << c.strana;
        EXPECT_EQ(cisla.back(), c.posledny) << c.strana;
        EXPECT_EQ(static_cast<int>(cisla.size()), c.posledny - c.prvy + 1);
        // A page's k-th record is at 117 * k + 473, so on page 3 record 50 is the 4th, at 117 * 4
        // + 473 = 941.
        EXPECT_EQ(sp.na(100, 117 * (c.posledny - c.prvy + 1) + 473)->text.trimmed(), QString::number(c.posledny));
        EXPECT_NE(sp.na(2135, 114), nullptr);
        EXPECT_EQ(sp.na(2135, 114)->text, QString::number(c.strana));
    }
}

TEST(ProtocolPage, PreviewDrawsTheProtocolAndItsBlankForm) {
    Protokol p;
    vzorovy(p, true);
    TestContext t;
    AppContext& ctx = t.ctx();
    pismo_tlace(ctx);
    ctx.program.nahlad_typ = QStringLiteral("ZQPD");
    // The lambda holds p by reference, so p must outlive the preview.
    ctx.program.zdroje_tlace.protokol = [&p] { return &p.g; };
    RecordingDc dc;
    Nahlad n;
    n.podklady.zober(ctx.program.zdroje_tlace);
    // Activation draws the page into dc, and the recorded calls are read back as a page.
    aktivuj_nahlad(ctx, n, dc);
    const NakreslenaStrana s = precitaj_stranu(dc.zaznam());
    const NakreslenyText* gp = s.text(QStringLiteral("Geometrický plán  číslo : 12/2026"));
    ASSERT_NE(gp, nullptr);
    // The GP heading's page y of 567, converted at the preview scale.
    EXPECT_EQ(gp->y, na_zariadenie(567, kMierkaNahladu));
    EXPECT_TRUE(t.spravy.spravy().empty());
}

}  // namespace

namespace {

// A record of the widest values (8-digit areas as 4 + 4 digits, 9-character
// parcel numbers, 12-character map sheets), in the preview and on printers,
// in the test font and the program's default one: every value keeps
// kOdstup clear of the rules of its column (the headings are drawn over the
// rules on purpose).
TEST(ProtocolPage, ValuesKeepClearOfTheirRules) {
    Protokol p;
    vzorovy(p, true);
    // The widest values in every column, on both lines of one record.
    p.zaznam({{4, "Nitra 9-4/12"}, {5, "12345/678"}, {12, "9999"}, {13, "9999"}},
             {{0, "123456789"}, {1, "12345/678"}, {2, "9999"}, {3, "9999"}, {4, "Banská 12-3"}, {5, "12345/678"},
              {6, "Gs"}, {7, "9999"}, {8, "9999"}, {9, "Gs"}, {10, "9999"}, {11, "99999"}, {12, "9999"},
              {13, "9999"}, {14, "+99999"}, {15, "9999"}, {16, "9999"}});
    // Two more records put longer texts in column 6, which must keep clear of the rules too.
    p.zaznam({}, {{0, "123456789"}, {1, "12345/678"}, {6, "Odpočítaním"}});
    p.zaznam({}, {{0, "123456789"}, {1, "12345/678"}, {6, "z vyrovnania"}});
    // Three scales times two fonts; the second font overrides width, height and weight after
    // pismo_tlace.
    for (double mierka : {1.0, 0.41, 2.0})
        for (bool predvolene : {false, true}) {
            Kreslenie k(mierka);
            pismo_tlace(k.ctx());
            if (predvolene) {
                k.ctx().pismo.tlac_pismo_sirka_c = 66;
                k.ctx().pismo.tlac_pismo_vyska_c = 10;
                k.ctx().pismo.tlac_pismo_hrubka_c = 550;
            }
            k.s.aktualna_strana = 1;
            tlac_ZQPD(k.ctx(), k.s, p.g);
            const NakreslenaStrana s = k.strana();
            // Lists the texts lying nearer a rule than kOdstup in device units less one; an empty
            // list means every value keeps clear.
            const QStringList pri_ciarach = texty_pri_ciarach(s, na_zariadenie(kOdstup, mierka) - 1, true);
            EXPECT_TRUE(pri_ciarach.isEmpty()) << mierka << " " << predvolene << "\n"
                                               << pri_ciarach.join(u'\n').toStdString();
            // Makes sure the widest parcel was drawn at all, so an empty page cannot pass.
            EXPECT_NE(s.text(QStringLiteral("12345/678")), nullptr);
            EXPECT_TRUE(k.t.spravy.spravy().empty());
        }
}

}  // namespace
