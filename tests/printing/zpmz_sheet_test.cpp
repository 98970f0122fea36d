/*
 * Checks what tlac_ZPMZ draws on the ZPMZ sheet, and what tlac_ZPMZ_2, severka_ZPMZ and
 * mierka_ZPMZ draw: rulings, captions, values with their line splits, the north arrow, the scale
 * caption and the text lines spread over further pages. Harok puts a MeraciDc in as the print
 * device at scale 1. Its strana() clears the device's record, draws the sheet from the current
 * context and reads the record back as a NakreslenaStrana, so each test sets its items before it
 * calls strana(). Kreslenie does the same at a chosen scale for the tests of pens, the arrow and
 * the text pages.
 */
#include "printing/zpmz_sheet.h"

#include "document/print_support.h"
#include "kreslenie.h"
#include "printing/preview.h"
#include "sample_zpmz.h"

#include <gtest/gtest.h>

namespace {

// A listing device whose every character is `sirka` pixels wide, so a value
// can be made exactly as wide as a box.
class MeraciDc : public RecordingDc {
public:
    // sirka is the width in pixels that every character gets, whatever the character.
    explicit MeraciDc(int sirka) : sirka_(sirka) {}

protected:
    // The width is sirka times the character count and the height is always 30. For example, "Nová
    // Ves" at 30 gives 240, which is the width the item 33 case centres on.
    QSize rozmer_textu(const QString& t) override { return QSize(sirka_ * static_cast<int>(t.size()), 30); }

private:
    int sirka_;
};

// The sheet drawn at scale 1 (device pixels are sheet units).
struct Harok {
    // The print kind starts as ZPMZ, so a test that wants the blank form sets nahlad_typ again
    // after construction.
    explicit Harok(int sirka_znaku = 10) : dc(sirka_znaku) {
        ctx().tlac.tlac_hdc = &dc;
        ctx().tlac.tlac_mierka = 1.0;
        ctx().program.nahlad_typ = QStringLiteral("ZPMZ");
    }
    AppContext& ctx() { return t.ctx(); }
    // Gives a reference into gp_tabulka, so a test writes an item in place by its gp_zpmz_* index
    // before drawing.
    QString& polozka(int i) { return ctx().vykaz.gp_tabulka[i]; }
    // The record is cleared first so that the result holds only this drawing. Calling it twice
    // draws the sheet twice from whatever the context holds at that moment.
    NakreslenaStrana strana() {
        dc.vymaz_zaznam();
        tlac_ZPMZ(ctx(), s);
        return precitaj_stranu(dc.zaznam());
    }
    TestContext t;
    MeraciDc dc;
    StavStrany s;
};

// Collects every drawn text equal to t, in drawing order, or none. The pointers point into s and
// live only as long as s does.
std::vector<const NakreslenyText*> texty(const NakreslenaStrana& s, const QString& t) {
    std::vector<const NakreslenyText*> v;
    for (const NakreslenyText& n : s.texty)
        if (n.text == t) v.push_back(&n);
    return v;
}

// Runs with the form number printed (1) and not printed (0), so the expected text count differs by
// exactly that flag.
TEST(ZpmzSheet, BlankFormHasRulingsTitleAndCaptionsOnly) {
    for (int16_t cislo : {1, 0}) {
        Harok h;
        h.ctx().program.nahlad_typ = QStringLiteral("tlacivo");
        h.ctx().program.tlacivo_typ = 4;
        h.ctx().nastavenia.nast_tlac_cisla_tlaciva = cislo;
        h.polozka(gp_zpmz_kraj) = QStringLiteral("Bratislavský");
        h.ctx().vykaz.zpmz_riadky = {QStringLiteral("riadok textu")};
        h.ctx().vykaz.gp_severka_zpmz = {1, 200, 2150, 1250};
        h.ctx().vykaz.gp_mierka_zpmz = {1, 2150, 1470, QStringLiteral("500")};
        const NakreslenaStrana s = h.strana();
        // The items, text line, arrow and scale set above add no rulings and no texts here: a
        // blank form draws only its 24 rulings, its title and its captions.
        EXPECT_EQ(s.ciary.size(), 7u + 11u + 4u + 2u);
        // Title and 40 captions, and the form number when it is printed.
        EXPECT_EQ(s.texty.size(), 41u + cislo) << cislo;
        // The form number is checked at a fixed place in Arial, and only when
        // nast_tlac_cisla_tlaciva is 1.
        const NakreslenyText* c = s.text(QStringLiteral("ÚGKK SR č. 6.54a/1999"));
        ASSERT_EQ(c != nullptr, cislo == 1);
        if (c) {
            EXPECT_EQ(c->x, 52);
            EXPECT_EQ(c->y, 3270);
            EXPECT_EQ(c->pismo, QStringLiteral("Arial"));
        }
        const NakreslenyText* titul = s.text(QStringLiteral("ZÁZNAM PODROBNÉHO MERANIA ZMIEN"));
        ASSERT_NE(titul, nullptr);
        EXPECT_EQ(titul->pismo, QStringLiteral("Times New Roman"));
        EXPECT_EQ(titul->hrubka, 700);
    }
}

TEST(ZpmzSheet, PensFollowTheScale) {
    struct Pripad {
        double mierka;
        int hrube, tenke, stredne;
    };
    // Pen widths grow with the scale: thick 3, thin 1 and medium 2 at 0.41, but 12, 2 and 6 at
    // 2.0. The line counts per pen stay 7, 13 and 4 at every scale.
    for (const Pripad& c : {Pripad{0.41, 3, 1, 2}, Pripad{2.0, 12, 2, 6}}) {
        Kreslenie k(c.mierka);
        k.blank(4);
        tlac_ZPMZ(k.ctx(), k.s);
        const NakreslenaStrana s = k.strana();
        EXPECT_EQ(s.ciary_sirky(c.hrube).size(), 7u) << c.mierka;
        EXPECT_EQ(s.ciary_sirky(c.tenke).size(), 13u) << c.mierka;
        EXPECT_EQ(s.ciary_sirky(c.stredne).size(), 4u) << c.mierka;
    }
}

// Values are centred in their box: x = rnd(L + trunc((W - width) / 2)).
TEST(ZpmzSheet, LongValuesAreSplitByTheirRules) {
    struct Riadok {
        QString text;
        int x, y;
    };
    struct Pripad {
        const char* nazov;
        int polozka;
        QString hodnota;
        int sirka_znaku;
        std::vector<Riadok> riadky;
        double velkost;  // points of the lines
    };
    // x24 has no blank. At 20 pixels a character it is 480 wide, and each half is 240 wide, which
    // is the width centred in the box below.
    const QString x24 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX");
    const QString x20 = QStringLiteral("Ab Defghijklmnopqrst");
    const QString dlhy35 = QString(50, u'x') + QStringLiteral(" yyyyyyyyy");
    // Each expected x is the box's left rule plus half of what is left. For example, item 34's box
    // starts at 1867 and is 437 wide, and a 240-wide half lands at 1867 + 98 = 1965.
    const Pripad pripady[] = {
        // 24 characters without a blank: split in the middle, none lost.
        {"item 34", gp_zpmz_nazov_ku, x24, 20,
         {{x24.left(12), 1867 + (437 - 240) / 2, 181}, {x24.mid(12), 1867 + (437 - 240) / 2, 221}}, 9},
        // Exactly 358 units wide: one line in the whole box.
        {"item 41 at 358", gp_zpmz_aut_overil, QString(179, u'm'), 2, {{QString(179, u'm'), 1194, 542}}, 9},
        {"item 54 at 358", gp_zpmz_urad_overil, QString(179, u'm'), 2, {{QString(179, u'm'), 1948, 542}}, 9},
        // Wider, the only blank before 30 %: split at the middle, none lost.
        {"item 41 wider", gp_zpmz_aut_overil, x20, 20,
         {{x20.left(10), 1277 + (277 - 200) / 2, 496}, {x20.mid(10), 1277 + (277 - 200) / 2, 544}}, 9},
        // Line 2 too wide for the narrow box goes into the whole one.
        {"item 54 wide second line", gp_zpmz_urad_overil, QStringLiteral("Ing. Peter Novákovič"), 20,
         {{QStringLiteral("Ing. Peter"), 2033 + (277 - 200) / 2, 496},
          {QStringLiteral("Novákovič"), 2033 + (277 - 180) / 2, 544}}, 9},
        // No blank in the first 45 characters: first line empty, 50 on the
        // second, which, wider than the room between the rules at 1183 and
        // 1750, is narrowed into it.
        {"item 35", gp_zpmz_oznacenie_hranic, dlhy35, 20,
         {{QString(), 1190 + 554 / 2, 320}, {QString(50, u'x'), 1183 + 6, 365}}, 7.8},
        {"item 33", gp_zpmz_obec, QStringLiteral("Nová Ves nad Žitavou"), 30,
         {{QStringLiteral("Nová Ves"), 1271 + (471 - 240) / 2, 181},
          {QStringLiteral("nad Žitavou"), 1271 + (471 - 330) / 2, 221}}, 9},
    };
    // Harok's character width sets how wide each value measures, and so which split rule the value
    // meets.
    for (const Pripad& c : pripady) {
        Harok h(c.sirka_znaku);
        h.polozka(c.polozka) = c.hodnota;
        const NakreslenaStrana s = h.strana();
        for (const Riadok& r : c.riadky) {
            bool najdeny = false;
            for (const NakreslenyText* t : texty(s, r.text)) {
                // A line counts only at both its text and its position, because the same text may
                // also appear elsewhere on the sheet.
                if (t->y != r.y || t->x != r.x) continue;
                najdeny = true;
                // Every line of a value is bold 800, and its height comes from the case's point
                // size at scale 1, so a narrowed line can show up as a smaller size, as 7.8 does
                // for item 35.
                EXPECT_EQ(t->vyska, vyska_fontu(c.velkost, 1.0)) << c.nazov;
                EXPECT_EQ(t->hrubka, 800) << c.nazov;
            }
            EXPECT_TRUE(najdeny) << c.nazov << " " << r.text.toStdString() << " at " << r.x << ", " << r.y;
        }
        // No other line of the value.
        if (c.riadky.size() == 1) { EXPECT_EQ(texty(s, c.hodnota).size(), 1u) << c.nazov; }
    }
}

TEST(ZpmzSheet, MapSheetsStandHigherWhenThereAreTwo) {
    struct Pripad {
        const char* druhy;
        int y1;
        bool y2;
    };
    // A second map sheet that is empty or only blanks counts as none, and the first sheet stays at
    // 535. A real second one lifts the first to 529 and stands itself at 565.
    for (const Pripad& c : {Pripad{"", 535, false}, Pripad{"   ", 535, false}, Pripad{"M-34-II", 529, true}}) {
        Harok h;
        h.polozka(gp_zpmz_mapovy_list1) = QStringLiteral("Nitra 9-4");
        h.polozka(gp_zpmz_mapovy_list2) = QString::fromUtf8(c.druhy);
        const NakreslenaStrana s = h.strana();
        const NakreslenyText* prvy = s.text(QStringLiteral("Nitra 9-4"));
        ASSERT_NE(prvy, nullptr);
        EXPECT_EQ(prvy->y, c.y1) << c.druhy;
        EXPECT_EQ(prvy->vyska, vyska_fontu(8, 1.0));
        const NakreslenyText* druhy = s.text(QStringLiteral("M-34-II"));
        EXPECT_EQ(druhy != nullptr, c.y2);
        if (druhy) { EXPECT_EQ(druhy->y, 565); }
    }
}

// The cases show which flag values turn a part on. Item 26 must be exactly "1", so "01" and " 1"
// print no clause, while item 55 set to " 1" still prints the date. Item 57 is printed as it
// stands, even when it is not a date.
TEST(ZpmzSheet, ExpertClauseDateAndSignature) {
    // The date in its short numeric form, which fits its box of 360 units.
    const QString datum = QStringLiteral("10.12.2026");
    struct Pripad {
        const char* dolozka;      // item 26
        const char* tlac_datumu;  // item 55
        const char* datum;        // item 57
        const char* tlac_podpisu; // item 56
        QString klauzula;         // expected clause, empty for none
        QString datum_textu;      // expected date text, empty for none
        bool podpis;
    };
    const Pripad pripady[] = {
        {"1", "1", "10.12.2026", "1", QStringLiteral("Číslo oprávnenia : "), datum, true},
        {"01", "0", "10.12.2026", "0", QString(), QString(), false},
        {" 1", "", "10.12.2026", "", QString(), QString(), false},
        {"1", " 1", "koncom roka", "1", QStringLiteral("Číslo oprávnenia : "), QStringLiteral("koncom roka"), true},
    };
    for (const Pripad& c : pripady) {
        Harok h;
        h.polozka(gp_tlac_dolozky) = QString::fromUtf8(c.dolozka);
        h.polozka(gp_zpmz_tlac_datumu) = QString::fromUtf8(c.tlac_datumu);
        h.polozka(gp_zpmz_datum) = QString::fromUtf8(c.datum);
        h.polozka(gp_zpmz_tlac_podpisu) = QString::fromUtf8(c.tlac_podpisu);
        h.polozka(gp_zpmz_podpis) = QStringLiteral("  Ján Mrkvička ");
        const NakreslenaStrana s = h.strana();
        bool klauzula = false, podpis = false;
        QString datum_textu;
        for (const NakreslenyText& t : s.texty) {
            if (t.text.startsWith(QStringLiteral("Číslo oprávnenia"))) {
                klauzula = true;
                EXPECT_EQ(t.text, c.klauzula);
                // The clause is centred in the box from 820 that is 730 wide, at 10 pixels a
                // character.
                EXPECT_EQ(t.x, 820 + (730 - 10 * int(t.text.size())) / 2);
                EXPECT_EQ(t.y, 670);
            }
            // The date is picked out by its place, y 3190 and left of 1300, rather than by its
            // text, since its text varies between the cases.
            if (t.y == 3190 && t.x < 1300) {
                datum_textu = t.text;
                EXPECT_EQ(t.x, 950 + (360 - 10 * int(t.text.size())) / 2) << c.datum;
                EXPECT_EQ(t.hrubka, 700);
            }
            // The signature is stored with blanks around it but is found without them, so it is
            // drawn trimmed.
            if (t.text == QStringLiteral("Ján Mrkvička")) podpis = true;
        }
        EXPECT_EQ(klauzula, !c.klauzula.isEmpty()) << c.dolozka;
        EXPECT_EQ(datum_textu, c.datum_textu) << c.tlac_datumu;
        EXPECT_EQ(podpis, c.podpis) << c.tlac_podpisu;
    }
}

TEST(ZpmzSheet, NorthArrowAndScaleCaption) {
    struct Pripad {
        double uhol;
        int hrot_y, chvost_y;
    };
    // At angle 200 the head is at 1130, above the tail at 1370. At angle 0 the two swap, so the
    // arrow points down the sheet.
    for (const Pripad& c : {Pripad{200, 1130, 1370}, Pripad{0, 1370, 1130}}) {
        Kreslenie k(1.0);
        k.ctx().vykaz.gp_severka_zpmz = {1, c.uhol, 2150, 1250};
        severka_ZPMZ(k.ctx(), k.s, 255);
        const NakreslenaStrana s = k.strana();
        ASSERT_EQ(s.ciary.size(), 3u) << c.uhol;
        // The first line is the shaft: y1 is its tail end and y2 its head end.
        EXPECT_EQ(s.ciary[0].y1, c.chvost_y) << c.uhol;
        EXPECT_EQ(s.ciary[0].y2, c.hrot_y) << c.uhol;
        for (const NakreslenaCiara& l : s.ciary) {
            EXPECT_EQ(l.sirka, 2);
            EXPECT_EQ(l.farba, 255u);
        }
        const NakreslenyText* sever = s.text(QStringLiteral("S"));
        ASSERT_NE(sever, nullptr);
        // The letter point lies 160 units out, the letter 10 pixels above it.
        EXPECT_EQ(sever->y, (c.uhol == 200 ? 1090 : 1410) - 10);
        EXPECT_EQ(sever->zarovnanie, TA_CENTER | TA_TOP);
        EXPECT_EQ(sever->pozadie, TRANSPARENT);
        EXPECT_EQ(sever->farba, 255u);
        // After drawing, the device is back at left and top alignment, so the arrow's centred "S"
        // leaves no alignment behind for later texts.
        EXPECT_EQ(k.dc.GetTextAlign(), TA_LEFT | TA_TOP);
    }
    // The arrow's pen stays 2 pixels at any scale.
    Kreslenie k2(2.0);
    k2.ctx().vykaz.gp_severka_zpmz = {1, 200, 2150, 1250};
    severka_ZPMZ(k2.ctx(), k2.s, 0);
    // The arrow's three lines stay 2 pixels wide at scale 2 as well, unlike the sheet's rulings.
    EXPECT_EQ(k2.strana().ciary_sirky(2).size(), 3u);

    Kreslenie m(0.41);
    m.ctx().vykaz.gp_mierka_zpmz = {1, 2150, 1470, QStringLiteral("500")};
    mierka_ZPMZ(m.ctx(), m.s, 16711680);
    const NakreslenaStrana ms = m.strana();
    const NakreslenyText* t = ms.text(QStringLiteral("Mierka  1 : 500"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x, 882);  // rnd(2150 x 0.41) = rnd(881.5)
    // rnd(1470 x 0.41) = rnd(602.7) = 603.
    EXPECT_EQ(t->y, 603);
    EXPECT_EQ(t->hrubka, 700);
    EXPECT_EQ(t->farba, 16711680u);
    EXPECT_EQ(t->zarovnanie, TA_CENTER | TA_TOP);
    EXPECT_EQ(m.dc.GetTextAlign(), TA_LEFT | TA_TOP);

    // Flags off: nothing of either.
    Kreslenie nic(1.0);
    nic.ctx().vykaz.gp_severka_zpmz = {0, 200, 2150, 1250};
    nic.ctx().vykaz.gp_mierka_zpmz = {0, 2150, 1470, QStringLiteral("500")};
    severka_ZPMZ(nic.ctx(), nic.s, 255);
    mierka_ZPMZ(nic.ctx(), nic.s, 0);
    // With both flags 0, neither the arrow nor the caption draws anything at all, not even their
    // pens' lines.
    EXPECT_TRUE(nic.strana().ciary.empty());
    EXPECT_TRUE(nic.strana().texty.empty());
}

TEST(ZpmzSheet, AnArrowAngleThatCannotBeRoundedSkipsOnlyThatStep) {
    Kreslenie k(1.0);
    // 1e300 cannot be rounded. The arrow is still drawn, with its head at 1370, the same as at
    // angle 0.
    k.ctx().vykaz.gp_severka_zpmz = {1, 1e300, 2150, 1250};
    severka_ZPMZ(k.ctx(), k.s, 255);
    // The angle stays 0: the arrow points down the sheet.
    const NakreslenaStrana s = k.strana();
    ASSERT_EQ(s.ciary.size(), 3u);
    EXPECT_EQ(s.ciary[0].y2, 1370);
    EXPECT_EQ(k.dc.GetTextAlign(), TA_LEFT | TA_TOP);
}

// The text part: "1" .. "n" drawn over the pages, each line once, the first
// 40 on the sheet and 60 on every further page, ten pages at most.
TEST(ZpmzSheet, TextLinesFillTheSheetAndTheirPages) {
    struct Pripad {
        int n;
        int stran;
        int posledny_kresleny;
    };
    // 40 lines fit the sheet and 60 fit each further page: 100 = 40 + 60 fills two pages, and 520
    // = 40 + 8 x 60 fills nine. At 600 lines the ten-page limit keeps 40 + 9 x 60 = 580 lines.
    const Pripad pripady[] = {{39, 1, 39},   {40, 1, 40},   {41, 2, 41},   {45, 2, 45},   {100, 2, 100},
                              {101, 3, 101}, {520, 9, 520}, {521, 10, 521}, {600, 10, 580}};
    for (const Pripad& c : pripady) {
        ASSERT_EQ(vypocet_stran_zpmz(c.n), c.stran) << c.n;
        Kreslenie k(1.0);
        for (int i = 1; i <= c.n; ++i) k.ctx().vykaz.zpmz_riadky.append(QString::number(i));
        k.ctx().program.nahlad_typ = QStringLiteral("ZPMZ");
        std::map<int, std::pair<int, int>> kde;  // line -> (page, y)
        for (int p = 1; p <= c.stran; ++p) {
            k.dc.vymaz_zaznam();
            k.s.aktualna_strana = static_cast<int16_t>(p);
            // Page 1 is the sheet itself. Every further page is drawn by tlac_ZPMZ_2 for the page
            // set in aktualna_strana.
            if (p == 1) tlac_ZPMZ(k.ctx(), k.s);
            else tlac_ZPMZ_2(k.ctx(), k.s);
            for (const NakreslenyText& t : k.strana().texty) {
                bool cislo = false;
                const int i = t.text.toInt(&cislo);
                // Only numeric texts at x 56 are text lines, so captions and other numbers on the
                // sheet are skipped.
                if (!cislo || t.x != 56) continue;
                EXPECT_EQ(kde.count(i), 0u) << c.n << ": line " << i << " twice";
                kde[i] = {p, t.y};
                EXPECT_EQ(t.vyska, vyska_fontu(9, 1.0));
            }
        }
        ASSERT_EQ(static_cast<int>(kde.size()), c.posledny_kresleny) << c.n;
        EXPECT_EQ(kde.rbegin()->first, c.posledny_kresleny) << c.n;
        EXPECT_EQ(kde[1], std::make_pair(1, 1062)) << c.n;
        EXPECT_EQ(kde[std::min(c.n, 40)], std::make_pair(1, 1062 + 52 * (std::min(c.n, 40) - 1))) << c.n;
        if (c.n > 40) {
            EXPECT_EQ(kde[41], std::make_pair(2, 100)) << c.n;
            EXPECT_EQ(kde[c.posledny_kresleny].first, c.stran) << c.n;
        }
        if (c.n >= 100) { EXPECT_EQ(kde[100], std::make_pair(2, 3168)) << c.n; }
        if (c.n == 101) { EXPECT_EQ(kde[101], std::make_pair(3, 100)); }
    }
}

TEST(ZpmzSheet, TextPagesAtThePreviewsScale) {
    Kreslenie k(kMierkaNahladu);
    for (int i = 1; i <= 100; ++i) k.ctx().vykaz.zpmz_riadky.append(QStringLiteral("r") + QString::number(i));
    k.s.aktualna_strana = 2;
    tlac_ZPMZ_2(k.ctx(), k.s);
    const NakreslenaStrana s = k.strana();
    ASSERT_EQ(s.texty.size(), 60u);
    // rnd(52 x 59 x 0.41 + 100 x 0.41) = rnd(1298.88)
    EXPECT_EQ(s.texty.back().y, 1299);
    // rnd(56 x 0.41) = rnd(22.96) = 23.
    EXPECT_EQ(s.texty.back().x, 23);
    EXPECT_TRUE(s.ciary.empty());

    // A page past the text stays empty.
    k.dc.vymaz_zaznam();
    // With 100 lines, page 3 has nothing left to show.
    k.s.aktualna_strana = 3;
    tlac_ZPMZ_2(k.ctx(), k.s);
    EXPECT_TRUE(k.strana().texty.empty());
}

TEST(ZpmzSheet, PreviewDrawsTheSheetThenTheTextPages) {
    TestContext t;
    AppContext& ctx = t.ctx();
    ctx.program.nahlad_typ = QStringLiteral("ZPMZ");
    for (int i = 1; i <= 45; ++i) ctx.vykaz.zpmz_riadky.append(QStringLiteral("riadok ") + QString::number(i));
    RecordingDc dc;
    Nahlad n;
    aktivuj_nahlad(ctx, n, dc);
    NakreslenaStrana s = precitaj_stranu(dc.zaznam());
    EXPECT_NE(s.text(QStringLiteral("ZÁZNAM PODROBNÉHO MERANIA ZMIEN")), nullptr);
    EXPECT_NE(s.text(QStringLiteral("riadok 40")), nullptr);
    EXPECT_EQ(s.text(QStringLiteral("riadok 41")), nullptr);
    dc.vymaz_zaznam();
    n.ovladace.vscroll = 30;
    listuj(ctx, n, dc, 4);
    s = precitaj_stranu(dc.zaznam());
    EXPECT_EQ(s.texty.size(), 5u);
    EXPECT_NE(s.text(QStringLiteral("riadok 41")), nullptr);
    EXPECT_EQ(n.ovladace.vscroll, 0);
    EXPECT_TRUE(t.spravy.spravy().empty());
}

}  // namespace

namespace {

// Long values in every box, in the preview and on printers: no caption or
// value comes within kOdstup of a rule beside it.
TEST(ZpmzSheet, TextsKeepClearOfTheirRules) {
    // The sheet is checked at scale 1, at the preview's 0.41 and at 2.
    for (double mierka : {1.0, 0.41, 2.0}) {
        Kreslenie k(mierka);
        k.ctx().program.nahlad_typ = QStringLiteral("ZPMZ");
        vyplnene_polozky_zpmz(k.ctx());
        auto& g = k.ctx().vykaz.gp_tabulka;
        g[gp_zpmz_cislo] = QStringLiteral("12345678");
        g[gp_zpmz_kraj] = QStringLiteral("Banskobystrický kraj");
        g[gp_zpmz_okres] = QStringLiteral("Nové Mesto nad Váhom");
        g[gp_zpmz_obec] = QStringLiteral("Nová Ves nad Žitavou pri Nitre");
        g[gp_zpmz_nazov_ku] = QStringLiteral("Veľké Kostoľany nad Váhom");
        g[gp_zpmz_vyhotovitel1] = QStringLiteral("GEODÉZIA Banská Bystrica s.r.o.");
        g[gp_zpmz_vyhotovitel2] = QStringLiteral("Námestie SNP 12345, Banská Bystrica");
        g[gp_zpmz_meral] = QStringLiteral("Ing. Maximilián Veľkomoravský");
        g[gp_zpmz_pristroj] = QStringLiteral("Leica TS16 R500 1234");
        g[gp_zpmz_oznacenie_hranic] = QStringLiteral("kamennými hraničnými znakmi a kolíkmi na lomových bodoch");
        g[gp_zpmz_cislo_gp] = QStringLiteral("12345678901234567890");
        g[gp_zpmz_polozka_vp] = QStringLiteral("1-1234");
        g[gp_zpmz_mapovy_list1] = QStringLiteral("Banská Bystrica 9-4/12");
        g[gp_zpmz_pocet_pbpp] = QStringLiteral("1234");
        g[gp_zpmz_pocet_podr] = QStringLiteral("12345");
        g[gp_zpmz_aut_overil] = QStringLiteral("Ing. Maximilián Veľkomoravský");
        g[gp_zpmz_urad_overil] = QStringLiteral("Ing. Maximilián Veľkomoravský");
        g[gp_zpmz_cisla_parciel] = QStringLiteral("1234/5, 1234/6, 1234/7, 1235/1");
        g[gp_zpmz_podpis] = QStringLiteral("Ing. Maximilián Veľkomoravský");
        tlac_ZPMZ(k.ctx(), k.s);
        const NakreslenaStrana s = k.strana();
        // kOdstup is turned into device pixels at this scale, less 1. Any text that comes within
        // that distance of a ruling beside it is listed, and the list must stay empty.
        const QStringList pri_ciarach = texty_pri_ciarach(s, na_zariadenie(kOdstup, mierka) - 1);
        EXPECT_TRUE(pri_ciarach.isEmpty()) << mierka << "\n" << pri_ciarach.join(u'\n').toStdString();
        // The acquirer's sentence keeps its place and stays left of the rule
        // before "Dátum".
        const NakreslenyText* veta = s.text(QStringLiteral("Nadobúdateľ (objednávateľ) bol oboznámený s priebehom"));
        ASSERT_NE(veta, nullptr);
        // The sentence starts at 62 scaled, and its right end stays at or before 896 - kOdstup
        // scaled.
        EXPECT_EQ(veta->x, na_zariadenie(62, mierka));
        EXPECT_LE(veta->x + veta->sirka, na_zariadenie(896 - kOdstup, mierka));
    }
}

}  // namespace
