/*
 * Checks how tlac_tabulkyGP draws the table sheet of a GP or a setting-out sketch, and how
 * severka_GP draws the north arrow. Each test fills gp_tabulka through vypln_gp, runs the drawing
 * on a Kreslenie fixture and compares the recorded page or device calls with positions in sheet
 * units. The helpers texty_na, y_textov and volania filter those records, so a test can name one
 * place, one text or one call kind. Further cases cover the split rules rozdel_a, rozdel_b and
 * rozdel_c on their own, and blank forms activated through aktivuj_nahlad, which must leave the
 * table type as it was.
 */
#include "printing/gp_sheet.h"

#include "document/gp_items.h"
#include "kreslenie.h"
#include "printing/preview.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// At scale 1 device pixels are sheet units; F5 (9 points) is 38 pixels high
// and the listing device makes each character 19 wide.
constexpr int kZnakF5 = 19;

// Writes the items of gp_tabulka that the sheet prints, with gp_typ_tabulky taken from typ. The
// tests read "True" as a GP and "False" as a setting-out sketch. Call it before any per-case
// change, since it overwrites those items.
void vypln_gp(AppContext& ctx, const QString& typ = QStringLiteral("True")) {
    // A reference, so the writes go into the context's own statement that tlac_tabulkyGP reads.
    auto& g = ctx.vykaz.gp_tabulka;
    g[gp_kraj] = QStringLiteral("Nitriansky");
    g[gp_okres] = QStringLiteral("Nitra");
    g[gp_obec] = QStringLiteral("Lehota");
    g[gp_nazov_ku] = QStringLiteral("Lehota");
    g[gp_mapovy_list1] = QStringLiteral("5-12");
    g[gp_ucel1] = QStringLiteral("Oddelenie pozemku");
    g[gp_vyhotovil_datum] = QStringLiteral("1.12.2026");
    g[gp_vyhotovil] = QStringLiteral("Ján Malý");
    g[gp_aut_overil_datum] = QStringLiteral("2.12.2026");
    g[gp_aut_overil] = QStringLiteral("Eva Veľká");
    g[gp_oznacenie_hranic] = QStringLiteral("kolíkmi");
    g[gp_cislo_planu] = QStringLiteral("12/2026");
    g[gp_cislo_zpmz] = QStringLiteral("345");
    // An empty or unreadable type is tried separately in TableTypeAndStrikeLine.
    g[gp_typ_tabulky] = typ;
}

// Texts at a position, in drawing order.
QStringList texty_na(const NakreslenaStrana& s, int x, int y) {
    // Both coordinates must match exactly, so expected places must use the same integer division
    // as the drawing. Texts come back in drawing order, and a text drawn twice at one place fails
    // a one-element comparison.
    QStringList t;
    for (const NakreslenyText& n : s.texty)
        if (n.x == x && n.y == y) t << n.text;
    return t;
}

// Every y of this exact text. Compare the whole vector, so that a missing or extra copy fails.
std::vector<int> y_textov(const NakreslenaStrana& s, const QString& text) {
    std::vector<int> y;
    for (const NakreslenyText& n : s.texty)
        if (n.text == text) y.push_back(n.y);
    return y;
}

// Keeps the device calls of one name, such as "StretchBlt" or "Ellipse", in their order and with
// their numeric arguments.
std::vector<Volanie> volania(const Dc& dc, const QString& meno) {
    std::vector<Volanie> v;
    for (const Volanie& c : dc.zaznam())
        if (c.meno == meno) v.push_back(c);
    return v;
}

// The form number is expected at (52, 3270) and depends on the preview kind, tlacivo_typ, the
// statement check, the table type and nast_tlac_cisla_tlaciva together.
TEST(GpSheet, FormNumberByTableKindAndSettings) {
    struct Pripad {
        const char* nahlad;
        int16_t tlacivo;
        int16_t s_vykazom;  // Check4 of the statement window
        const char* typ;    // item 18
        int16_t cisla;      // nast_tlac_cisla_tlaciva
        const char* cislo;  // expected, "" for none
    };
    // In the GP preview with no statement, "True" gives 6.50 and "False" gives 6.87, and with the
    // statement both give 6.49. tlacivo_typ 8 gives 6.49 only in the "tlacivo" preview, not in
    // "GP". With cisla 0 no number is drawn at all.
    const Pripad pripady[] = {
        {"GP", 0, 0, "True", 1, "t.č. 6.50-1997"},   {"GP", 0, 0, "False", 1, "t.č. 6.87-1997"},
        {"GP", 0, 1, "True", 1, "t.č. 6.49-1997"},   {"GP", 0, 1, "False", 1, "t.č. 6.49-1997"},
        {"GP", 8, 0, "True", 1, "t.č. 6.50-1997"},   {"tlacivo", 8, 0, "True", 1, "t.č. 6.49-1997"},
        {"tlacivo", 1, 0, "True", 1, "t.č. 6.50-1997"}, {"tlacivo", 2, 0, "False", 1, "t.č. 6.87-1997"},
        {"GP", 0, 1, "True", 0, ""},                 {"tlacivo", 8, 0, "True", 0, ""},
    };
    for (const Pripad& c : pripady) {
        // A fresh fixture for each case, so no setting or message carries over from the previous
        // row.
        Kreslenie k;
        vypln_gp(k.ctx(), QString::fromUtf8(c.typ));
        k.ctx().program.nahlad_typ = QString::fromUtf8(c.nahlad);
        k.ctx().program.tlacivo_typ = c.tlacivo;
        k.ctx().nastavenia.nast_tlac_cisla_tlaciva = c.cisla;
        // Set on the third argument passed to tlac_tabulkyGP, not on the context.
        k.p.tabulka_gp_s_vykazom = c.s_vykazom;
        tlac_tabulkyGP(k.ctx(), k.s, k.p);
        const QStringList t = texty_na(k.strana(), 52, 3270);
        const QString ocakavane = QString::fromUtf8(c.cislo);
        // An empty expected string means no text at all at that place, not an empty text.
        EXPECT_EQ(t, ocakavane.isEmpty() ? QStringList{} : QStringList{ocakavane})
            << c.nahlad << " " << c.tlacivo << " " << c.typ << " " << c.s_vykazom;
        // No valid combination may raise a message.
        EXPECT_TRUE(k.t.spravy.spravy().empty());
    }
}

// A device whose texts are all 301 pixels wide.
class SirokyDc : public RecordingDc {
protected:
    // Every text measures 301 by 20 whatever its content, so the centring offset is known in
    // advance.
    QSize rozmer_textu(const QString&) override { return {301, 20}; }
};

TEST(GpSheet, ValuesAreCentredInTheirCellsAtTheScale) {
    // Scale 2, with the texts going to dc instead of the fixture's own device.
    Kreslenie k(2.0);
    SirokyDc dc;
    // The drawing writes to tlac_hdc, so the page is rebuilt from dc's record with
    // precitaj_stranu, not taken from k.strana().
    k.ctx().tlac.tlac_hdc = &dc;
    vypln_gp(k.ctx());
    k.ctx().program.nahlad_typ = QStringLiteral("GP");
    tlac_tabulkyGP(k.ctx(), k.s, k.p);
    // Cell start 1520, width 944: (944 - 301) = 643, halved with truncation to 321, so x is 1841.
    // The odd difference shows that the half is rounded down.
    const NakreslenaStrana s = precitaj_stranu(dc.zaznam());
    // 1520 + (944 - 301) \ 2
    EXPECT_EQ(texty_na(s, 1841, 4742), QStringList{QStringLiteral("Nitriansky")});
    EXPECT_TRUE(k.t.spravy.spravy().empty());
}

// The y of each purpose line depends on how many of the four items are filled. One line stands at
// 2604. Two lines stand 48 apart, three 44 apart, and four about 41 to 42 apart, each block moving
// up as it grows.
TEST(GpSheet, PurposeLinesAndMapSheetsStandByTheirCount) {
    struct Pripad {
        QStringList ucel;  // items 7 to 10
        std::vector<int> y;
    };
    // Padded with blanks so that finding "Účel" also proves the value is trimmed before drawing.
    const QString a = QStringLiteral(" Účel ");
    const Pripad pripady[] = {
        {{"", "", "", ""}, {}},
        {{a, "", "", ""}, {2604}},
        {{a, a, "", ""}, {2577, 2625}},
        {{a, a, a, ""}, {2552, 2596, 2640}},
        {{a, a, a, a}, {2536, 2578, 2620, 2661}},
        // A line of blanks counts; it is drawn trimmed, as nothing.
        {{a, "  ", "", ""}, {2577}},
    };
    for (const Pripad& c : pripady) {
        Kreslenie k;
        vypln_gp(k.ctx());
        k.ctx().program.nahlad_typ = QStringLiteral("GP");
        // The four purpose items are consecutive indices from gp_ucel1.
        for (int i = 0; i < 4; ++i) k.ctx().vykaz.gp_tabulka[gp_ucel1 + i] = c.ucel[i];
        tlac_tabulkyGP(k.ctx(), k.s, k.p);
        // In the last row, "  " still counts as a second line, so the layout is the two-line one
        // (2577). That blank line is drawn trimmed to nothing and never matches "Účel".
        EXPECT_EQ(y_textov(k.strana(), QStringLiteral("Účel")), c.y) << c.ucel.join(u'|').toStdString();
    }

    // One map sheet stands at 2467. When gp_mapovy_list2 holds a value, the first moves up to 2440
    // and the second stands at 2481. An empty QString means no second sheet.
    for (bool dva : {false, true}) {
        Kreslenie k;
        vypln_gp(k.ctx());
        k.ctx().program.nahlad_typ = QStringLiteral("GP");
        k.ctx().vykaz.gp_tabulka[gp_mapovy_list2] = dva ? QStringLiteral("5-13") : QString();
        tlac_tabulkyGP(k.ctx(), k.s, k.p);
        const NakreslenaStrana s = k.strana();
        EXPECT_EQ(y_textov(s, QStringLiteral("5-12")), std::vector<int>{dva ? 2440 : 2467});
        EXPECT_EQ(y_textov(s, QStringLiteral("5-13")), dva ? std::vector<int>{2481} : std::vector<int>{});
    }
}

TEST(GpSheet, SettingOutSketchWithAndWithoutOfficialVerification) {
    const QString prevzate = QStringLiteral("Prevzaté do štátnej dokumentácie");
    const QString pravne = QStringLiteral(
        "Geometrický plán je podkladom na právne úkony, keď údaje doterajšieho stavu výkazu výmer sú zhodné s "
        "údajmi platných výpisov z katastra nehnuteľností.");
    struct Pripad {
        const char* typ;
        bool bez_overenia;
    };
    // Three cases: a GP with the no-verification setting, and a sketch with and without it.
    for (const Pripad& c : {Pripad{"True", true}, Pripad{"False", true}, Pripad{"False", false}}) {
        Kreslenie k;
        vypln_gp(k.ctx(), QString::fromUtf8(c.typ));
        k.ctx().program.nahlad_typ = QStringLiteral("GP");
        k.ctx().nastavenia.nast_bez_uradneho_overenia = c.bez_overenia;
        tlac_tabulkyGP(k.ctx(), k.s, k.p);
        const NakreslenaStrana s = k.strana();
        const bool gp = QLatin1String(c.typ) == QLatin1String("True");
        // A GP ignores nast_bez_uradneho_overenia: the "True" case with the setting on still
        // expects the verified captions.
        const bool bez = !gp && c.bez_overenia;
        const std::string pripad = std::string(c.typ) + (c.bez_overenia ? " bez" : " s");

        // The legal sentence at (70, 2290) appears on a GP only.
        EXPECT_EQ(texty_na(s, 70, 2290), gp ? QStringList{pravne} : QStringList{}) << pripad;
        // The title at its own place: it fits left of the purpose lines.
        const NakreslenyText* titul = s.text(gp ? QStringLiteral("GEOMETRICKÝ PLÁN") : QStringLiteral("VYTYČOVACÍ NÁČRT"));
        ASSERT_NE(titul, nullptr);
        EXPECT_EQ(titul->y, 2573);
        EXPECT_EQ(titul->x, 694) << pripad;
        // The title must end at least kOdstup left of the rule at 1615, whichever of the two
        // titles is drawn.
        EXPECT_LE(titul->x + titul->sirka, 1615 - kOdstup) << pripad;
        // The word at (1242, 2481) and the sketch caption at (60, 3040) switch with the table
        // kind.
        EXPECT_EQ(texty_na(s, 1242, 2481), QStringList{gp ? QStringLiteral("plánu") : QStringLiteral("objedn.")});
        EXPECT_EQ(texty_na(s, 60, 3040), QStringList{gp ? QStringLiteral("Záznam podrobného merania (meračský náčrt) č.")
                                                        : QStringLiteral("Vytyčovací náčrt č.")});
        // Without verification, "Prevzaté..." takes the place of "Úradne overil", and the legal
        // line at 2925 changes wording. The extra line at 3009 appears only in that case.
        EXPECT_EQ(texty_na(s, 1700, 2733), bez ? QStringList{prevzate} : QStringList{}) << pripad;
        EXPECT_EQ(texty_na(s, 1577, 2717), bez ? QStringList{} : QStringList{QStringLiteral("Úradne overil")}) << pripad;
        EXPECT_EQ(texty_na(s, 1577, 2925),
                  QStringList{bez ? QStringLiteral("Podľa §9 zákona NR SR č.215/1995 Z.z. o geodézii")
                                  : QStringLiteral("Úradne overené podľa §9 zákona NR SR č.215/1995")})
            << pripad;
        EXPECT_EQ(texty_na(s, 1577, 3009), bez ? QStringList{QStringLiteral("overenie nevykonáva")} : QStringList{});
        // The caption font F1 and the legal text's F4.
        EXPECT_EQ(s.text(QStringLiteral("Vyhotovil"))->vyska, vyska_fontu(8.5, 1.0));
        EXPECT_EQ(s.text(QStringLiteral("Pečiatka a podpis"))->vyska, vyska_fontu(8.2, 1.0));
        EXPECT_EQ(s.text(QStringLiteral("Pečiatka a podpis"))->pismo, QStringLiteral("Times New Roman"));
    }
}

// rozdel_a splits at the first blank at or after 40 % of the length. For the first 30-character
// value that is position 12, the blank after "nad".
TEST(GpSheet, SplitRules) {
    const QString a24 = QStringLiteral("Abcdefghijklmnopqrstuvwx");
    struct PripadA {
        QString hodnota;
        bool orezat;
        QString prvy, druhy;
    };
    const PripadA pripady_a[] = {
        // The first blank from position 12 (40 % of 30) on.
        {QStringLiteral("Nová Ves nad Žitavou pri Nitre"), false, QStringLiteral("Nová Ves nad"),
         QStringLiteral("Žitavou pri Nitre")},
        // Line 2 is cut to 30 characters.
        {QString(24, u'a') + u' ' + QString(35, u'b'), false, QString(24, u'a'), QString(30, u'b')},
        // No blank: split in the middle, every character kept (also when the
        // first line is trimmed, and past the 30 characters of line 2).
        {a24, false, a24.left(12), a24.mid(12)},
        {QStringLiteral("Oravskýpodzámoknadoravouxyzabc"), true, QStringLiteral("Oravskýpodzámok"),
         QStringLiteral("nadoravouxyzabc")},
        {QString(70, u'z'), false, QString(35, u'z'), QString(35, u'z')},
    };
    for (const PripadA& c : pripady_a) {
        // The result is a DveRiadky pair read through prvy and druhy.
        const DveRiadky r = rozdel_a(c.hodnota, c.orezat);
        EXPECT_EQ(r.prvy, c.prvy) << c.hodnota.toStdString();
        EXPECT_EQ(r.druhy, c.druhy) << c.hodnota.toStdString();
    }

    const DveRiadky b = rozdel_b(QStringLiteral("kamennými hraničnými znakmi a kolíkmi na lomových bodoch"));
    EXPECT_EQ(b.prvy, QStringLiteral("kamennými hraničnými znakmi"));
    EXPECT_EQ(b.druhy, QStringLiteral("a kolíkmi na lomových bodoch"));
    const DveRiadky bez = rozdel_b(QString(60, u'x'));
    EXPECT_EQ(bez.prvy, QString());
    EXPECT_EQ(bez.druhy, QString(50, u'x'));

    struct PripadC {
        QString hodnota;
        bool nahradny;
        QString prvy, druhy;
    };
    const PripadC pripady_c[] = {
        // The last blank that leaves five characters.
        {QStringLiteral("Ing. Ján Novák Mrkvička"), false, QStringLiteral("Ing. Ján Novák"), QStringLiteral("Mrkvička")},
        {QStringLiteral("Ing. Ján Mrkvičkovský"), true, QStringLiteral("Ing. Ján"), QStringLiteral("Mrkvičkovský")},
        // None: the maker's cell takes the first blank from 30 % on; the
        // verifier's cell, like a name without blanks, is split in the middle
        // with every character kept.
        {QStringLiteral("Jánošíkovámrkvička Bo"), true, QStringLiteral("Jánošíkovámrkvička"), QStringLiteral("Bo")},
        {QStringLiteral("Jánošíkovámrkvička Bo"), false, QStringLiteral("Jánošíková"), QStringLiteral("mrkvička Bo")},
        {QStringLiteral("Mrkvičkovskýnovák"), true, QStringLiteral("Mrkvičko"), QStringLiteral("vskýnovák")},
    };
    for (const PripadC& c : pripady_c) {
        // The third argument is passed as the value's own length in every case.
        const DveRiadky r = rozdel_c(c.hodnota, c.nahradny, c.hodnota.size());
        EXPECT_EQ(r.prvy, c.prvy) << c.hodnota.toStdString() << c.nahradny;
        EXPECT_EQ(r.druhy, c.druhy) << c.hodnota.toStdString() << c.nahradny;
    }
}

// Positions use kZnakF5 = 19 per character. The municipality cell is at 1837 and 475 wide, so 12
// characters take 228 and start at 1837 + (475 - 228) / 2 = 1960. Its two lines stand at 2348 and
// 2390.
TEST(GpSheet, WideValuesAreSplitIntoTheirCells) {
    Kreslenie k;
    vypln_gp(k.ctx());
    k.ctx().program.nahlad_typ = QStringLiteral("GP");
    auto& g = k.ctx().vykaz.gp_tabulka;
    g[gp_obec] = QStringLiteral("Nová Ves nad Žitavou pri Nitre");
    // Line 2 fits 295 and stays in the narrow cell; in the verifier's cell
    // both lines stand in the narrow cell.
    g[gp_vyhotovil] = QStringLiteral("Ing. Ján Mrkvičkovský");
    // Splits into "Ján" and "Mrkvičkovskýnovák" (17 characters, 323 wide), which is wider than the
    // verifier's narrow cell of 292.
    g[gp_aut_overil] = QStringLiteral("Ján Mrkvičkovskýnovák");
    tlac_tabulkyGP(k.ctx(), k.s, k.p);
    NakreslenaStrana s = k.strana();
    EXPECT_EQ(texty_na(s, 1837 + (475 - 12 * kZnakF5) / 2, 2348), QStringList{QStringLiteral("Nová Ves nad")});
    EXPECT_EQ(texty_na(s, 1837 + (475 - 17 * kZnakF5) / 2, 2390), QStringList{QStringLiteral("Žitavou pri Nitre")});
    EXPECT_EQ(texty_na(s, 510 + (292 - 8 * kZnakF5) / 2, 2819), QStringList{QStringLiteral("Ing. Ján")});
    EXPECT_EQ(texty_na(s, 510 + (292 - 12 * kZnakF5) / 2, 2867), QStringList{QStringLiteral("Mrkvičkovský")});
    EXPECT_EQ(texty_na(s, 1271 + (292 - 3 * kZnakF5) / 2, 2819), QStringList{QStringLiteral("Ján")});
    // Centred in its narrow cell it would cross the rule at 1567: it stands
    // kOdstup left of it.
    EXPECT_EQ(texty_na(s, 1567 - 6 - 17 * kZnakF5, 2867), QStringList{QStringLiteral("Mrkvičkovskýnovák")});

    // Line 2 of the maker wider than 295 moves into the wide cell.
    Kreslenie k2;
    vypln_gp(k2.ctx());
    k2.ctx().program.nahlad_typ = QStringLiteral("GP");
    k2.ctx().vykaz.gp_tabulka[gp_vyhotovil] = QStringLiteral("Ján Mrkvičkovskýnovák");
    // A municipality of 24 characters without a blank.
    k2.ctx().vykaz.gp_tabulka[gp_obec] = QStringLiteral("Abcdefghijklmnopqrstuvwx");
    tlac_tabulkyGP(k2.ctx(), k2.s, k2.p);
    s = k2.strana();
    EXPECT_EQ(texty_na(s, 421 + (383 - 17 * kZnakF5) / 2, 2867), QStringList{QStringLiteral("Mrkvičkovskýnovák")});
    // 24 characters with no blank split in the middle, 12 and 12, on the two municipality lines.
    EXPECT_EQ(y_textov(s, QStringLiteral("Abcdefghijkl")), std::vector<int>{2348});
    EXPECT_EQ(y_textov(s, QStringLiteral("mnopqrstuvwx")), std::vector<int>{2390});
    EXPECT_TRUE(k2.t.spravy.spravy().empty());
}

TEST(GpSheet, BoundaryMarkingTakesTheSmallerFontWhenSplit) {
    // A short marking stays one line at 2969 in the 8.5-point font. The long one is split by
    // rozdel_b into lines at 2957 and 2992, in 7.8 points with weight 800.
    for (bool dlhy : {false, true}) {
        Kreslenie k;
        vypln_gp(k.ctx());
        k.ctx().program.nahlad_typ = QStringLiteral("GP");
        const QString t = dlhy ? QStringLiteral("kamennými hraničnými znakmi a kolíkmi na lomových bodoch")
                               : QStringLiteral("kolíkmi");
        k.ctx().vykaz.gp_tabulka[gp_oznacenie_hranic] = t;
        tlac_tabulkyGP(k.ctx(), k.s, k.p);
        const NakreslenaStrana s = k.strana();
        if (!dlhy) {
            ASSERT_NE(s.text(t), nullptr);
            EXPECT_EQ(s.text(t)->y, 2969);
            EXPECT_EQ(s.text(t)->vyska, vyska_fontu(8.5, 1.0));
        } else {
            const NakreslenyText* r1 = s.text(QStringLiteral("kamennými hraničnými znakmi"));
            const NakreslenyText* r2 = s.text(QStringLiteral("a kolíkmi na lomových bodoch"));
            ASSERT_TRUE(r1 && r2);
            EXPECT_EQ(r1->y, 2957);
            EXPECT_EQ(r2->y, 2992);
            EXPECT_EQ(r1->vyska, vyska_fontu(7.8, 1.0));
            EXPECT_EQ(r1->hrubka, 800);
        }
    }
}

TEST(GpSheet, ExpertClauseOnlyForOne) {
    // Only the exact string "1" prints the clause: "True", empty and "0" leave it out.
    for (const char* dolozka : {"1", "True", "", "0"}) {
        Kreslenie k;
        vypln_gp(k.ctx());
        k.ctx().program.nahlad_typ = QStringLiteral("GP");
        k.ctx().vykaz.gp_tabulka[gp_tlac_dolozky] = QString::fromUtf8(dolozka);
        // The number is trimmed before it is joined into the caption.
        k.ctx().vykaz.gp_tabulka[gp_cislo_opravnenia] = QStringLiteral("  123/98 ");
        tlac_tabulkyGP(k.ctx(), k.s, k.p);
        const QString text = QStringLiteral("Číslo oprávnenia : 123/98");
        const NakreslenaStrana s = k.strana();
        const NakreslenyText* t = s.text(text);
        ASSERT_EQ(t != nullptr, QLatin1String(dolozka) == QLatin1String("1")) << dolozka;
        if (t) {
            // The caption has 25 characters at 16 each, so 400 wide: 820 + (734 - 400) / 2 = 987.
            EXPECT_EQ(t->x, 820 + (734 - 25 * 16) / 2);
            EXPECT_EQ(t->y, 2980);
            EXPECT_EQ(t->hrubka, 600);
        }
    }
}

TEST(GpSheet, TableTypeAndStrikeLine) {
    // A solid line from (1567, 3260) to (2317, 2708) with pen width 1. The fields run x1, y1, x2,
    // y2, as the vertical rule at x 50 later shows.
    const NakreslenaCiara preskrtnutie{1567, 3260, 2317, 2708, PS_SOLID, 1};
    auto preskrtnuta = [&](const NakreslenaStrana& s) {
        // Exactly one copy, so a doubled strike line also fails.
        return std::count(s.ciary.begin(), s.ciary.end(), preskrtnutie) == 1;
    };
    struct Pripad {
        const char* nahlad;
        int16_t tlacivo;
        const char* typ;
        bool ciara;
    };
    // The strike line belongs to a setting-out sketch only, blank or filled.
    for (const Pripad& c : {Pripad{"GP", 0, "False", true}, Pripad{"GP", 0, "True", false},
                            Pripad{"tlacivo", 2, "False", true}, Pripad{"tlacivo", 1, "True", false}}) {
        Kreslenie k;
        vypln_gp(k.ctx(), QString::fromUtf8(c.typ));
        k.ctx().program.nahlad_typ = QString::fromUtf8(c.nahlad);
        k.ctx().program.tlacivo_typ = c.tlacivo;
        // Set on the third argument of tlac_tabulkyGP; with it set, only a sketch, filled or
        // blank, gets the line.
        k.p.preskrtnut_overenie = 1;
        tlac_tabulkyGP(k.ctx(), k.s, k.p);
        EXPECT_EQ(preskrtnuta(k.strana()), c.ciara) << c.nahlad << " " << c.typ;
    }

    // An empty type draws a GP and becomes "True" without a change of the
    // statement; an unreadable one fails after the rulings.
    Kreslenie k;
    // An empty type is drawn as a GP. "True" is written back into the statement, but vykaz_zmeneny
    // stays false.
    vypln_gp(k.ctx(), QString());
    k.ctx().program.nahlad_typ = QStringLiteral("GP");
    tlac_tabulkyGP(k.ctx(), k.s, k.p);
    EXPECT_EQ(k.ctx().vykaz.gp_tabulka[gp_typ_tabulky], QStringLiteral("True"));
    EXPECT_FALSE(k.ctx().vykaz.vykaz_zmeneny);
    EXPECT_NE(k.strana().text(QStringLiteral("GEOMETRICKÝ PLÁN")), nullptr);

    Kreslenie zly;
    // A value that is neither "True" nor "False".
    vypln_gp(zly.ctx(), QStringLiteral("Áno"));
    zly.ctx().program.nahlad_typ = QStringLiteral("GP");
    tlac_tabulkyGP(zly.ctx(), zly.s, zly.p);
    const NakreslenaStrana s = zly.strana();
    // The 19 rulings are drawn before the failure, no text follows, and one critical message with
    // the title "Chyba" is shown.
    EXPECT_EQ(s.ciary.size(), 19u);
    EXPECT_TRUE(s.texty.empty());
    ASSERT_EQ(zly.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(zly.t.spravy.spravy()[0].text, QStringLiteral("Pri tlači dokumentu nastala chyba č.: 13. "));
    EXPECT_EQ(zly.t.spravy.spravy()[0].titulok, QStringLiteral("Chyba"));
    EXPECT_EQ(zly.t.spravy.spravy()[0].ikona, Ikona::Kriticka);
}

// Pen widths follow the scale: the thick pen is 3 at 0.41, 7 at 1 and 14 at 2. Seven of the 19
// rulings use it.
TEST(GpSheet, RulingsPensAndBlankMode) {
    struct Pripad {
        double mierka;
        int hruba, tenka;
    };
    for (const Pripad& c : {Pripad{0.41, 3, 1}, Pripad{1.0, 7, 1}, Pripad{2.0, 14, 2}}) {
        Kreslenie k(c.mierka);
        vypln_gp(k.ctx());
        // The arrow is switched on in gp_severka, so the empty "Ellipse" list shows that blank
        // mode suppresses it.
        k.ctx().vykaz.gp_severka = Severka{1, 200, 160, 2150};
        k.blank(1);
        tlac_tabulkyGP(k.ctx(), k.s, k.p);
        const NakreslenaStrana s = k.strana();
        EXPECT_EQ(s.ciary_sirky(c.hruba).size(), 7u) << c.mierka;
        EXPECT_EQ(s.ciary.size(), 19u) << c.mierka;
        // No values, logo or arrow on a blank form.
        EXPECT_EQ(s.text(QStringLiteral("Nitriansky")), nullptr);
        EXPECT_TRUE(volania(k.dc, QStringLiteral("Ellipse")).empty());
    }
    Kreslenie k;
    k.blank(1);
    tlac_tabulkyGP(k.ctx(), k.s, k.p);
    const NakreslenaStrana s = k.strana();
    // The first ruling is the vertical at x 50 from 2344 to 3260, and the last is a thin one at x
    // 1931.
    EXPECT_EQ(s.ciary.front(), (NakreslenaCiara{50, 2344, 50, 3260, PS_SOLID, 7}));
    EXPECT_EQ(s.ciary.back(), (NakreslenaCiara{1931, 2812, 1931, 2917, PS_SOLID, 1}));
    // Nothing of the sheet stays selected.
    EXPECT_EQ(k.dc.font()->font.lfFaceName, QStringLiteral("Arial"));
    EXPECT_EQ(k.dc.pero()->sirka, 0);
}

TEST(GpSheet, Logo) {
    Kreslenie vzor;
    // The picture files live in the fixture's own directory, from t.cesta.
    const QString obrazok = vzor.t.cesta(QStringLiteral("logo.bmp"));
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(obrazok, "BMP"));
    // A file with a picture extension but no picture data, to make loading fail.
    const QString nie_obrazok = vzor.t.cesta(QStringLiteral("logo.jpg"));
    {
        QFile f(nie_obrazok);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no picture here");
    }
    struct Pripad {
        QString cesta;
        bool logo;
        bool chyba;
    };
    // Cases: an empty path draws nothing. A missing file draws nothing and stays silent. A path
    // padded with blanks is trimmed and drawn. A non-picture raises one message.
    for (const Pripad& c : {Pripad{QString(), false, false}, Pripad{vzor.t.cesta(QStringLiteral("chyba.bmp")), false, false},
                            Pripad{u' ' + obrazok + u' ', true, false}, Pripad{nie_obrazok, false, true}}) {
        Kreslenie k;
        vypln_gp(k.ctx());
        k.ctx().program.nahlad_typ = QStringLiteral("GP");
        k.ctx().vykaz.gp_severka = Severka{1, 200, 160, 2150};
        k.ctx().nastavenia.nast_logo = c.cesta;
        tlac_tabulkyGP(k.ctx(), k.s, k.p);
        const std::vector<Volanie> kopie = volania(k.dc, QStringLiteral("StretchBlt"));
        ASSERT_EQ(kopie.size(), c.logo ? 1u : 0u) << c.cesta.toStdString();
        // Copied once by StretchBlt to (58, 2390) at 616 by 308, from the 40 by 20 source.
        if (c.logo) { EXPECT_EQ(kopie[0].cisla, (std::vector<int>{58, 2390, 616, 308, 40, 20})); }
        // A bad picture leaves out the arrow too.
        EXPECT_EQ(volania(k.dc, QStringLiteral("Ellipse")).size(), c.chyba ? 0u : 1u);
        if (c.chyba) {
            ASSERT_EQ(k.t.spravy.spravy().size(), 1u);
            EXPECT_EQ(k.t.spravy.spravy()[0].text, QStringLiteral("Chybný obrázok (LOGO). Chybový kód : 481 "));
            EXPECT_EQ(k.t.spravy.spravy()[0].titulok, QStringLiteral("Chyba"));
            // After the failure the device must not be left with the sheet's Times New Roman.
            EXPECT_FALSE(k.dc.font()->font.lfFaceName == QStringLiteral("Times New Roman"));
        } else {
            EXPECT_TRUE(k.t.spravy.spravy().empty());
        }
    }

    // The picture is read once while the preview lives.
    Kreslenie k(0.41);
    vypln_gp(k.ctx());
    k.ctx().program.nahlad_typ = QStringLiteral("GP");
    k.ctx().nastavenia.nast_logo = obrazok;
    tlac_tabulkyGP(k.ctx(), k.s, k.p);
    // The file is deleted before the second drawing, so a copy can only come from the picture
    // already loaded in this fixture.
    ASSERT_TRUE(QFile::remove(obrazok));
    // Clears the record so that only the second drawing's calls are counted.
    k.dc.vymaz_zaznam();
    tlac_tabulkyGP(k.ctx(), k.s, k.p);
    const std::vector<Volanie> kopie = volania(k.dc, QStringLiteral("StretchBlt"));
    ASSERT_EQ(kopie.size(), 1u);
    EXPECT_EQ(kopie[0].cisla, (std::vector<int>{24, 980, 253, 126, 40, 20}));
}

// The arrow's calls alone.
std::vector<Volanie> severka(double uhol, double mierka, int16_t tlac = 1) {
    Kreslenie k(mierka);
    k.ctx().vykaz.gp_severka = Severka{tlac, uhol, 1000, 2000};
    severka_GP(k.ctx(), 0);
    EXPECT_TRUE(k.t.spravy.spravy().empty());
    return k.dc.zaznam();
}

// Angles are in gons, rounded half to even: 150.5 goes to 150 and 151.5 to 152. 399.6 rounds to
// 400, which draws like 0. A print flag of 0 or below draws nothing.
TEST(GpNorthArrow, AngleIsRoundedToWholeGonsHalfToEven) {
    EXPECT_EQ(severka(150.5, 0.41), severka(150, 0.41));
    EXPECT_EQ(severka(151.5, 0.41), severka(152, 0.41));
    EXPECT_NE(severka(150.5, 0.41), severka(151, 0.41));
    EXPECT_EQ(severka(399.6, 0.41), severka(0, 0.41));
    EXPECT_EQ(severka(400, 1.0), severka(0, 1.0));
    EXPECT_TRUE(severka(200, 1.0, 0).empty());
    EXPECT_TRUE(severka(200, 1.0, -1).empty());
}

TEST(GpNorthArrow, ShapeAtAngle200) {
    // The first call selects the pen. Its width (the second number) is 1 at scale 0.41 and 4 at
    // scale 2.
    for (const auto& [mierka, pero] : {std::pair{0.41, 1}, std::pair{2.0, 4}}) {
        const std::vector<Volanie> v = severka(200, mierka);
        ASSERT_FALSE(v.empty());
        EXPECT_EQ(v.front().meno, QStringLiteral("SelectObject pen"));
        EXPECT_EQ(v.front().cisla[1], pero) << mierka;
    }
    const std::vector<Volanie> v = severka(200, 1.0);
    std::vector<QString> mena;
    for (const Volanie& c : v) mena.push_back(c.meno);
    // The circle with no fill, then the filled half of the head.
    const auto kruh = std::find_if(v.begin(), v.end(), [](const Volanie& c) { return c.meno == "Ellipse"; });
    ASSERT_NE(kruh, v.end());
    // Bounding box of radius 90 around the centre (1000, 2000).
    EXPECT_EQ(kruh->cisla, (std::vector<int>{910, 1910, 1090, 2090}));
    EXPECT_EQ((kruh - 1)->meno, QStringLiteral("SelectObject brush"));
    const auto hlava = std::find_if(v.begin(), v.end(), [](const Volanie& c) { return c.meno == "Polygon"; });
    ASSERT_NE(hlava, v.end());
    // Tip above the centre, the base point on the right.
    EXPECT_EQ(hlava->cisla, (std::vector<int>{1000, 1890, 1000, 2000, 1015, 2000}));
    // Axis from the tail (below) to the tip, the bar across, the open edge.
    std::vector<std::vector<int>> ciary;
    // Each LineTo takes its start from the call just before it, so this relies on a MoveTo or
    // LineTo preceding every LineTo.
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it->meno == "LineTo") ciary.push_back({(it - 1)->cisla[0], (it - 1)->cisla[1], it->cisla[0], it->cisla[1]});
    const std::vector<std::vector<int>> ocakavane = {
        {1000, 2100, 1000, 1890}, {1100, 2000, 900, 2000}, {1000, 1890, 985, 2000}};
    EXPECT_EQ(ciary, ocakavane);
    // Pen and brush put back.
    EXPECT_EQ(v.back().meno, QStringLiteral("SelectObject pen"));
}

TEST(GpNorthArrow, CoordinatesOutOfRangeAreReported) {
    // At scale 20 an x of 30000 lies out of range. A message titled "Správa" is shown instead of a
    // failure.
    Kreslenie k(20.0);
    k.ctx().vykaz.gp_severka = Severka{1, 200, 30000, 2000};
    severka_GP(k.ctx(), 0);
    ASSERT_EQ(k.t.spravy.spravy().size(), 1u);
    EXPECT_EQ(k.t.spravy.spravy()[0].text, QStringLiteral("Severka GP - vznikla chyba č.: 6 . "));
    EXPECT_EQ(k.t.spravy.spravy()[0].titulok, QStringLiteral("Správa"));
}

TEST(GpSheet, BlankFormsPutTheTableTypeBack) {
    // Blank forms 1, 2 and 8, each with a prior type of "False", empty or "True".
    for (int16_t typ : {1, 2, 8}) {
        for (const char* predtym : {"False", "", "True"}) {
            TestContext t;
            AppContext& ctx = t.ctx();
            ctx.program.nahlad_typ = QStringLiteral("tlacivo");
            ctx.program.tlacivo_typ = typ;
            ctx.vykaz.gp_tabulka[gp_typ_tabulky] = QString::fromUtf8(predtym);
            Nahlad n;
            RecordingDc dc;
            aktivuj_nahlad(ctx, n, dc);
            // Activating a blank form leaves the stored type exactly as it was and does not mark
            // the statement changed.
            EXPECT_EQ(ctx.vykaz.gp_tabulka[gp_typ_tabulky], QString::fromUtf8(predtym)) << typ;
            EXPECT_FALSE(ctx.vykaz.vykaz_zmeneny);
            const NakreslenaStrana s = precitaj_stranu(dc.zaznam());
            const bool vn = typ == 2;
            // Only form 2 shows the sketch title; 1 and 8 show the GP title.
            EXPECT_NE(s.text(vn ? QStringLiteral("VYTYČOVACÍ NÁČRT") : QStringLiteral("GEOMETRICKÝ PLÁN")), nullptr)
                << typ << predtym;
            // The vertical scroll range is 30 for form 8 and 60 for the others.
            EXPECT_EQ(n.ovladace.vscroll, typ == 8 ? 30 : 60);
            EXPECT_TRUE(t.spravy.spravy().empty());
        }
    }
}

}  // namespace

namespace {

// Long values at the limits of the GP window, on a GP and a setting-out
// sketch, in the preview and on a printer: no text comes within kOdstup of a
// rule beside it (too wide for their room, texts are drawn narrowed).
TEST(GpSheet, TextsKeepClearOfTheirRules) {
    // Twelve runs covering three scales, both table kinds and both settings of the verification
    // option, each with values at their longest.
    for (double mierka : {1.0, 0.41, 2.0})
        for (const char* typ : {"True", "False"})
            for (bool bez : {false, true}) {
                Kreslenie k(mierka);
                vypln_gp(k.ctx(), QString::fromLatin1(typ));
                k.ctx().program.nahlad_typ = QStringLiteral("GP");
                k.ctx().nastavenia.nast_bez_uradneho_overenia = bez;
                auto& g = k.ctx().vykaz.gp_tabulka;
                g[gp_kraj] = QStringLiteral("Banskobystrický kraj");
                g[gp_okres] = QStringLiteral("Nové Mesto nad Váhom");
                g[gp_obec] = QStringLiteral("Nová Ves nad Žitavou pri Nitre");
                g[gp_nazov_ku] = QStringLiteral("Veľké Kostoľany nad Váhom");
                g[gp_cislo_planu] = QStringLiteral("12345678901234567890");
                g[gp_mapovy_list1] = QStringLiteral("Banská Bystrica 9-4/12");
                g[gp_mapovy_list2] = QStringLiteral("Banská Bystrica 9-4/13");
                g[gp_ucel1] = QStringLiteral("na oddelenie pozemkov parc. č. 1234/5, 1234/6");
                g[gp_ucel2] = QStringLiteral("a zameranie stavby rodinného domu súp. č. 1234");
                g[gp_vyhotovil] = QStringLiteral("Ing. Maximilián Mrkvičkovský-Veľkomoravský");
                g[gp_aut_overil] = QStringLiteral("Ing. Maximilián Veľkomoravský");
                g[gp_urad_overil] = QStringLiteral("Ing. Maximilián Veľkomoravský, PhD.");
                g[gp_oznacenie_hranic] = QStringLiteral("kamennými hraničnými znakmi a kolíkmi na všetkých lomových bodoch");
                g[gp_cislo_zpmz] = QStringLiteral("12345678901234567890");
                g[gp_tlac_dolozky] = QStringLiteral("1");
                g[gp_cislo_opravnenia] = QStringLiteral("1234567890123456");
                tlac_tabulkyGP(k.ctx(), k.s, k.p);
                const NakreslenaStrana s = k.strana();
                // Lists every text closer to a neighbouring rule than kOdstup at that scale, so
                // any such text is printed in the failure message.
                const QStringList pri_ciarach = texty_pri_ciarach(s, na_zariadenie(kOdstup, mierka) - 1);
                EXPECT_TRUE(pri_ciarach.isEmpty())
                    << mierka << " " << typ << " " << bez << "\n" << pri_ciarach.join(u'\n').toStdString();
                // The sentence above the table ends within the frame.
                if (QLatin1String(typ) == QLatin1String("True")) {
                    // Relies on the legal sentence being the first text a GP draws. It must start
                    // at x 70 at the scale and end kOdstup left of 2317.
                    const NakreslenyText* veta = s.texty.data();
                    EXPECT_EQ(veta->x, na_zariadenie(70, mierka));
                    EXPECT_LE(veta->x + veta->sirka, na_zariadenie(2317 - kOdstup, mierka));
                }
                EXPECT_TRUE(k.t.spravy.spravy().empty());
            }
}

}  // namespace
