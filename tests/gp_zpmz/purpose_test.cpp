/*
 * Checks the GP purpose-text helpers: wrapping a text into at most four lines by printed width,
 * the centred preview positions of the filled lines, putting parcel numbers in place of the
 * placeholder, and the load, save and reorder paths of the templates file. The wrapper and the
 * preview take the width measure as a function, so sto_na_znak makes every break computable by
 * hand. Messages are recorded by the TestContext rather than shown.
 */
#include "gp_zpmz/purpose.h"

#include "platform/files.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Every character 100 units wide, so a line takes 33 characters (3300) and a
// 34th (3400) moves on.
double sto_na_znak(const QString& t, double) { return 100.0 * static_cast<double>(t.size()); }

}  // namespace

TEST(Purpose, WrappingByPrintedWidth) {
    const QString w10 = QString(10, u'a');
    struct Pripad {
        QString text;
        std::array<QString, 4> riadky;
        bool prilis_dlhy;
    };
    const QString tri = w10 + u' ' + w10 + u' ' + w10;  // 32 characters: fits
    // An empty text gives no lines, and a double blank collapses to one; tri plus " b" would be 34
    // characters, 3400 units, so b starts the second line.
    const Pripad pripady[] = {
        {QString(), {}, false},
        {QStringLiteral("Oddelenie  pozemku"), {QStringLiteral("Oddelenie pozemku")}, false},
        {tri + QStringLiteral(" b"), {tri, QStringLiteral("b")}, false},
        // An over-wide word stands on its own line and leaves none empty.
        {QString(40, u'x') + QStringLiteral(" b"), {QString(40, u'x'), QStringLiteral("b")}, false},
        // Five lines' worth: the first four stay, the rest is dropped.
        {tri + u' ' + tri + u' ' + tri + u' ' + tri + QStringLiteral(" koniec"), {tri, tri, tri, tri}, true},
        // Trailing blanks after four full lines are no further words.
        {tri + u' ' + tri + u' ' + tri + u' ' + tri + QStringLiteral("   "), {tri, tri, tri, tri}, false},
    };
    for (const Pripad& p : pripady) {
        const auto z = gp::vypln_text(p.text, sto_na_znak);
        EXPECT_EQ(z.riadky, p.riadky) << p.text.toStdString();
        EXPECT_EQ(z.prilis_dlhy, p.prilis_dlhy) << p.text.toStdString();
    }
}

TEST(Purpose, PreviewCentresTheFilledLines) {
    // abc is 300 units wide and abcdefg 700; x 1600 and 1400 are both 1750 minus half the width,
    // so the lines share one centre. Two lines sit at y 360 and 600, yet the fourth of four is at
    // 770, so the vertical start depends on the line count.
    const auto n = gp::nahlad_ucelu({QStringLiteral("abc"), QStringLiteral("abcdefg")}, sto_na_znak);
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0].x, 1600);
    EXPECT_EQ(n[0].y, 360);
    EXPECT_EQ(n[1].x, 1400);
    EXPECT_EQ(n[1].y, 600);
    EXPECT_TRUE(gp::nahlad_ucelu({}, sto_na_znak).empty());
    const auto styri = gp::nahlad_ucelu({"a", "b", "c", "d"}, sto_na_znak);
    ASSERT_EQ(styri.size(), 4u);
    EXPECT_EQ(styri[3].y, 770);
}

TEST(Purpose, ParcelNumbersInPlaceOfThePlaceholder) {
    struct Pripad {
        QString text, parcely, vysledok;
        gp::VysledokVlozenia v;
    };
    const QString dlhy = QString(600, u'z');
    // Only the first upper-case XXX is replaced, and the numbers are trimmed; blank numbers and a
    // text with only lower-case xxx stay unchanged. In the long case the replacement would give
    // 602 characters, but only "7 " plus 499 letters, 501 in all, remain.
    const Pripad pripady[] = {
        {QStringLiteral("Oddelenie parc. XXX a XXX"), QStringLiteral(" 12/1, 12/2 "),
         QStringLiteral("Oddelenie parc. 12/1, 12/2 a XXX"), gp::VysledokVlozenia::Vlozene},
        {QStringLiteral("Oddelenie parc. XXX"), QStringLiteral("   "), QStringLiteral("Oddelenie parc. XXX"),
         gp::VysledokVlozenia::PrazdneCisla},
        {QStringLiteral("Bez miesta xxx"), QStringLiteral("5"), QStringLiteral("Bez miesta xxx"),
         gp::VysledokVlozenia::ChybaZnacka},
        {QStringLiteral("XXX ") + dlhy, QStringLiteral("7"), QStringLiteral("7 ") + dlhy.left(499),
         gp::VysledokVlozenia::Vlozene},
    };
    for (const Pripad& p : pripady) {
        QString t = p.text;
        EXPECT_EQ(gp::vloz_parcely(t, p.parcely), p.v) << p.text.left(30).toStdString();
        EXPECT_EQ(t, p.vysledok) << p.text.left(30).toStdString();
    }
}

TEST(Purpose, TemplatesFileMissingUnreadableAndUnwritable) {
    TestContext t;
    const QString cesta = t.ctx().priecinok().subor(gp::kSuborSablonUcelu);
    QFile::remove(cesta);
    gp::SablonyUcelu s;
    s.nacitaj(t.ctx());
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0].text, QStringLiteral("Súbor obsahujúci zoznam predvolených textov nebol nájdený !"));
    s.texty() << QStringLiteral("Zameranie stavby XXX") << QString();
    ASSERT_TRUE(s.uloz(t.ctx()));
    EXPECT_EQ(subory::citaj_riadky(cesta), QStringList({"Zameranie stavby XXX", ""}));

    // Moving entry 1 up returns its new index 0; entry 0 cannot move up, so presun returns -1 and
    // adds a message.
    EXPECT_EQ(s.presun(t.ctx(), 1, true), 0);
    EXPECT_EQ(s.presun(t.ctx(), 0, true), -1);
    EXPECT_EQ(t.spravy.spravy().back().text, QStringLiteral("Nemožno presunúť prvý záznam."));

    ASSERT_TRUE(QFile::remove(cesta));
    // A folder at the file's path makes the save fail with one message, while the list in memory
    // keeps what the earlier save wrote.
    ASSERT_TRUE(QDir().mkpath(cesta));
    t.spravy.vymaz();
    EXPECT_FALSE(s.uloz(t.ctx()));
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_EQ(t.spravy.spravy()[0].text, QStringLiteral("Vznikla chyba č.:  75 "));
    EXPECT_EQ(s.texty(), QStringList({"Zameranie stavby XXX", ""}));  // the file's content

    // Unreadable: the error box, and the folder in its place is never written.
    gp::SablonyUcelu u;
    t.spravy.vymaz();
    // Loading from the folder raises the error box, and after that failed load uloz returns false
    // and leaves the folder in place.
    u.nacitaj(t.ctx());
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    EXPECT_TRUE(t.spravy.spravy()[0].text.startsWith(QStringLiteral("Pri načítaní zoznamu predvolených textov")));
    u.texty() << QStringLiteral("A");
    EXPECT_FALSE(u.uloz(t.ctx()));
    EXPECT_TRUE(QFileInfo(cesta).isDir());
}
