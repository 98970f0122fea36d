/*
 * Checks the KN code-list helpers: choosing the land-use list for a land type, resolving a typed
 * code to its full list line, building the clipboard and house-number texts, the per-profile
 * messages for a '+' sign, and loading the code files with their row limits. Lists are
 * `QStringList`s of "code  * text" lines. Most cases pass the lists directly. The load test writes
 * files into a `TestContext` folder and reads its recorded messages.
 */
#include "entry_kn/kn_codes.h"

#include "document/code_lists.h"
#include "platform/files.h"
#include "program/app_context.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }

// Writes the lines into the context's folder under `meno`, the folder that `nacitaj_kody` reads
// from.
void zapis(TestContext& t, const QString& meno, const QStringList& riadky) {
    subory::zapis_riadky(t.priecinok->cesta() + u'/' + meno, riadky);
}

// Entries 0 and 4 both begin with the code digits 04. The cases pick lists out of these five
// lines.
const QStringList kVyuzitie = {s("04   * Vinica"), s("05   * Záhrada"), s("16   * Nádvorie"), s("18   * Dvor"),
                               s("04x  * Iná vinica")};
}  // namespace

TEST(KnKody, UseListFollowsTheLandTypeAndTheSetting) {
    struct Pripad {
        const char* druh;
        bool vsetky, dot;
        QStringList polozky;
        bool stavba;
    } pripady[] = {
        {"vinica", false, true, {kVyuzitie[0], kVyuzitie[4]}, false},
        {"vinica", true, true, kVyuzitie, false},
        {"zastav. plocha", false, true, {s("s.č.")}, true},
        {"zastav. plocha", false, false, {}, true},
        {"zastav. plocha", true, true, kVyuzitie + QStringList{s("s.č.")}, true},
        {"zastav. plocha", true, false, kVyuzitie, true},
        {"záhrada", false, false, {kVyuzitie[1]}, false},
    };
    // When `vsetky` is set the whole list comes back. Only "zastav. plocha" permits a building.
    // The "s.č." entry is added only for the former state (`dot`), so the new state alone gives an
    // empty list.
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.druh) + (p.vsetky ? " all" : "") + (p.dot ? " former" : " new"));
        const auto z = zoznam_vyuzitia(kVyuzitie, s(p.druh), p.vsetky, p.dot);
        ASSERT_TRUE(z.has_value());
        EXPECT_EQ(z->polozky, p.polozky);
        EXPECT_EQ(z->stavba_povolena, p.stavba);
    }
    // Only the names of the lists are land types.
    EXPECT_FALSE(zoznam_vyuzitia(kVyuzitie, QString(), true, true).has_value());
    EXPECT_FALSE(zoznam_vyuzitia(kVyuzitie, s("Vinica"), true, true).has_value());
    // `kod_druhu` maps a land-type name to its two-digit code.
    EXPECT_EQ(kod_druhu(s("ostatná plocha")), s("14"));
    EXPECT_EQ(kod_druhu(s("orná pôda")), s("02"));
}

// Codes are compared by numeric value. "7" and "07" both find "07", and "003" finds "3". "120" is
// not found, because the code of "1 20 árov sadu" is only its leading "1". An empty code or "0"
// counts as not entered, and so does "(s.č." for a land-use code.
TEST(KnKody, FullTextMatchesTheNumericValueOfTheCodeColumns) {
    const QStringList stavby = {s("1   Priemyselná budova"), s("07  1 byt v dome"), s("71  Iná stavba")};
    // As the windows keep them: trimmed, so a short code no longer fills its
    // columns and a text may begin with a number.
    const QStringList vyuzitie = {s("16    Nádvorie"), s("3     Chmeľnica"), s("1 20 árov sadu"),
                                  s("13100 Pozemky")};
    const QString nenajdeny =
        s("Zadaný kód nebol nájdený ! Opravte kód, alebo doplňte definíciu do zoznamu kódov ( Druhy pozemkov ).");
    struct Pripad {
        bool stavba;
        const char* kod;
        QString text;
    } pripady[] = {
        {true, "7", stavby[1]},  // its text's "1" is not part of the code
        {true, "71", stavby[2]},
        {true, "07", stavby[1]},
        {true, "2", nenajdeny},
        {true, "", s("Kód druhu stavby nebol zadaný !")},
        {true, "0", s("Kód druhu stavby nebol zadaný !")},
        {false, "16   ", vyuzitie[0]},
        {false, "003", vyuzitie[1]},
        {false, "", s("Kód druhu pozemku nebol zadaný !")},
        {false, "(s.č.", s("Kód druhu pozemku nebol zadaný !")},
        {false, "99", nenajdeny},
        {false, "1", vyuzitie[2]},  // not the 120 of "1 20 á"
        {false, "120", nenajdeny},
        {false, "13100", vyuzitie[3]},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.kod);
        // Each case goes to the building lookup or the land-use lookup according to `stavba`.
        EXPECT_EQ(p.stavba ? plny_text_stavby(stavby, s(p.kod)) : plny_text_vyuzitia(vyuzitie, s(p.kod)), p.text);
    }
    EXPECT_EQ(plny_text_stavby({}, s("7")), nenajdeny);
}

// `popis_schranky` joins its parts with "  -  ". An empty middle value is kept as a blank slot
// when a third follows, but trailing empty values are dropped. `text_schranky` puts the heading
// and the text on two lines joined by CRLF. `supisne_cislo` trims the number and wraps it even
// when empty. The '+' message differs by profile and by field.
TEST(KnKody, ClipboardHouseNumberAndPlus) {
    EXPECT_EQ(popis_schranky(s("zastav. plocha"), s("16"), s("10")), s("zastav. plocha  -  16  -  10"));
    EXPECT_EQ(popis_schranky(s("zastav. plocha"), QString(), s("10")), s("zastav. plocha  -    -  10"));
    EXPECT_EQ(popis_schranky(s("záhrada"), s("5"), QString()), s("záhrada  -  5"));
    EXPECT_EQ(popis_schranky(s("záhrada"), QString(), QString()), s("záhrada"));
    EXPECT_EQ(text_schranky(s("Uložený druh pozemku :"), s("záhrada")), s("Uložený druh pozemku :\r\nzáhrada"));

    EXPECT_EQ(supisne_cislo(s(" 12 ")), s("(s.č.12)"));
    EXPECT_EQ(supisne_cislo(QString()), s("(s.č.)"));

    const KnProfil& f04 = profil_form04();
    const KnProfil& f22 = profil_form22();
    EXPECT_EQ(sprava_plus(f04, PoleKodu::VyuzitieNov), s("Nepovolený znak ''+'' !"));
    EXPECT_EQ(sprava_plus(f22, PoleKodu::VyuzitieNov), s("Znak  ''+'' nie je povolený !"));
    EXPECT_EQ(sprava_plus(f22, PoleKodu::VyuzitieDot), s("Nepovolený znak ''+'' !"));
    EXPECT_EQ(sprava_plus(f22, PoleKodu::Stavba), s("Nepovolený znak '' + ''. "));
    EXPECT_EQ(sprava_plus(f04, PoleKodu::SupisneCislo), s("Nepovolený znak ''+'' !"));
}

// With `nast_kodydp_kody` off, the ISKN files are used. The 91-line file is cut to 90 rows for
// Form22, with a message, and to 80 rows for Form04. Lines from the building full-text file are
// trimmed. The missing file leaves its list empty and adds a second message naming it.
TEST(KnKody, LoadReadsEveryListInOrderWithTheTwinsLimits) {
    TestContext t;
    QStringList dlhy;
    // Codes 01 to 91 are padded to two digits, so all 91 lines are distinct.
    for (int i = 1; i <= 91; ++i) dlhy << QStringLiteral("%1    * kód").arg(i, 2, 10, QLatin1Char('0'));
    zapis(t, s("KODY_ISKN_9.zqv"), dlhy);
    zapis(t, kSuborKodyIskn8, {s(" 10 * Garáž ")});
    zapis(t, kSuborKodyIskn4, {s("  7   Garáž  ")});
    // Kody_ISKN_1.zqv is missing.
    t.ctx().nastavenia.nast_kodydp_kody = false;

    const KnKody k22 = nacitaj_kody(t.ctx(), profil_form22());
    EXPECT_EQ(k22.stavby, QStringList{s(" 10 * Garáž ")});
    EXPECT_EQ(k22.kod_zoznam_dp.size(), 90);
    EXPECT_TRUE(k22.kod_plne_dp.isEmpty());
    EXPECT_EQ(k22.kod_plne_stavby, QStringList{s("7   Garáž")});
    const QStringList texty = t.spravy.texty();
    ASSERT_EQ(texty.size(), 2);
    EXPECT_TRUE(texty[0].contains(s("má viac ako 90 riadkov, načítaných bolo prvých 90."))) << texty[0].toStdString();
    EXPECT_TRUE(texty[1].endsWith(s("Kody_ISKN_1.zqv ''  nebol nájdený !!!"))) << texty[1].toStdString();

    // Messages are cleared so this second load's messages do not mix with the first; only the row
    // limit is checked here.
    t.spravy.vymaz();
    EXPECT_EQ(nacitaj_kody(t.ctx(), profil_form04()).kod_zoznam_dp.size(), 80);

    // The other pair of short lists.
    t.ctx().nastavenia.nast_kodydp_kody = true;
    // With the setting on, the two short lists come from these files instead, and their lines are
    // trimmed too.
    zapis(t, kSuborKodyDp, {s(" 16   * Nádvorie ")});
    zapis(t, kSuborKodyStavby, {s("10 * Budova")});
    const KnKody k = nacitaj_kody(t.ctx(), profil_form04());
    EXPECT_EQ(k.kod_zoznam_dp, QStringList{s("16   * Nádvorie")});
    EXPECT_EQ(k.stavby, QStringList{s("10 * Budova")});
}
