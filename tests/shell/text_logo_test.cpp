/*
 * Loads the surveyor's text-logo profiles from their file into the context's logo rows. Each test
 * writes a file built from the default content into the program folder, calls nacitaj_vyhotovitela
 * and checks the loaded rows and any message. A full row ends in ";" and fills a row, while any
 * other row falls back to the default. A bad selection number or an over-long file gives exactly
 * one message and leaves the table empty.
 */
#include "program/app_context.h"
#include "platform/files.h"
#include "shell/text_logo.h"
#include "support/test_context.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// A file of nine profiles whose selected number is `vybrany`; row 1 of
// profile 2 is a full row.
QStringList subor(const QString& vybrany) {
    QStringList r = predvoleny_subor_vyhotovitela();
    // The fields are font, size, four flags, a colour number and the text, closed by ";".
    r[8] = QStringLiteral("Times New Roman CE;12;False;True;False;False;255;Geodézia s.r.o.;");
    r[9] = QStringLiteral("Arial;10;True;False;False;False;0;bez bodkočiarky na konci");
    r[64] = vybrany;
    return r;
}

void zapis(TestContext& t, const QStringList& riadky) {
    QDir().mkpath(t.priecinok->cesta());
    subory::zapis_riadky(t.priecinok->subor(kSuborVyhotovitela), riadky);
}

}  // namespace

TEST(TextLogo, SelectedProfileLoadsItsFullRowsAndDefaultsTheRest) {
    TestContext t;
    zapis(t, subor(QStringLiteral("2")));
    nacitaj_vyhotovitela(t.ctx());
    const LogoRiadky& l = t.ctx().program.logo_riadky;
    // Element 0 stays empty; the eight fields follow from index 1.
    EXPECT_EQ(l[1], (std::array<QString, 9>{"", "Times New Roman CE", "12", "False", "True", "False", "False", "255",
                                            "Geodézia s.r.o."}));
    // Without its last ";" the row is not full: every attribute at its default.
    EXPECT_EQ(l[2], predvoleny_riadok_loga());
    EXPECT_EQ(l[6], predvoleny_riadok_loga());
    EXPECT_TRUE(t.spravy.spravy().empty());
}

TEST(TextLogo, BadSelectedNumberOrLongFileIsReportedAndLeavesTheTable) {
    struct Pripad {
        QStringList riadky;
        QString sprava;
    };
    QStringList dlhy = subor(QStringLiteral("2"));
    while (dlhy.size() < 91) dlhy << QString();
    QStringList bez_cisla = subor(QString());
    // The selection line is left empty and the last line is dropped as well.
    bez_cisla.removeLast();
    const Pripad pripady[] = {
        {subor(QStringLiteral("0")), QStringLiteral("Chyba v textových údajoch vyhotovitela GP !!!")},
        {subor(QStringLiteral("10")), QStringLiteral("Chyba v textových údajoch vyhotovitela GP !!!")},
        {bez_cisla, QStringLiteral("Chyba v textových údajoch vyhotovitela GP !!!")},
        {dlhy, QStringLiteral("Načítanie údajov vyhotoviteľa GP pri štarte programu - vznikla chyba č.: 9 !!!!")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.sprava.toStdString());
        TestContext t;
        zapis(t, p.riadky);
        nacitaj_vyhotovitela(t.ctx());
        ASSERT_EQ(t.spravy.spravy().size(), 1u);
        EXPECT_EQ(t.spravy.spravy()[0].text, p.sprava);
        EXPECT_EQ(t.spravy.spravy()[0].titulok, QStringLiteral("Správa"));
        // An empty font name shows the table was not filled, not even with defaults.
        EXPECT_EQ(t.ctx().program.logo_riadky[1][1], QString());
    }
}

// 90 lines are the limit and are accepted, while 91 lines in the previous test give error 9.
TEST(TextLogo, ExactlyNinetyLinesAreRead) {
    TestContext t;
    QStringList r = subor(QStringLiteral("2"));
    while (r.size() < 90) r << QString();
    zapis(t, r);
    nacitaj_vyhotovitela(t.ctx());
    EXPECT_TRUE(t.spravy.spravy().empty());
    EXPECT_EQ(t.ctx().program.logo_riadky[1][2], QStringLiteral("12"));
}
