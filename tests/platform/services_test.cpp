/*
 * Tests the scripted message and dialog services, which answer from a queue and record each
 * request. It also tests the filter conversion qt_filter, and SettingsStore reading back text that
 * another instance wrote.
 */
#include "platform/dialogs.h"
#include "platform/messages.h"
#include "platform/settings_store.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Messages, ScriptedServiceRecordsExactlyAndAnswersFromItsQueue) {
    ScriptedMessageService s;
    // Only one answer is queued, so only the first call takes it.
    s.odpovedz(Odpoved::Cancel);
    MessageService& m = s;
    EXPECT_EQ(m.msgbox(QStringLiteral("Uložiť zmeny ?"), Tlacidla::YesNoCancel, Ikona::Vykricnik, QStringLiteral("Správa")),
              Odpoved::Cancel);
    // An empty queue answers the default button.
    EXPECT_EQ(m.msgbox(QStringLiteral("Ďalej ?"), Tlacidla::YesNo, Ikona::Otaznik, kTitulokProgramu, 1), Odpoved::No);
    EXPECT_EQ(m.msgbox(QStringLiteral("Hotovo")), Odpoved::OK);
    ASSERT_EQ(s.spravy().size(), 3u);
    // The last field is 0 because the call passed no fifth argument.
    EXPECT_EQ(s.spravy()[0], (Sprava{QStringLiteral("Uložiť zmeny ?"), QStringLiteral("Správa"), Tlacidla::YesNoCancel, Ikona::Vykricnik, 0}));
    // A call with no title is recorded under the program's title.
    EXPECT_EQ(s.spravy()[2].titulok, QStringLiteral("Tarvix"));
}

TEST(Dialogs, ScriptedAnswersAndCancel) {
    ScriptedDialogService d;
    d.odpovedz(QStringLiteral("/tmp/a.ZQ"));
    SuborovyDialog o;
    o.titulok = QStringLiteral("Otvoriť");
    EXPECT_EQ(d.otvor_subor(o), QStringLiteral("/tmp/a.ZQ"));
    // The queue is empty after the first answer, so this call returns an empty string, as a cancel
    // would.
    EXPECT_EQ(d.uloz_subor(o), QString());
    EXPECT_FALSE(d.vyber_farbu(0).has_value());
    // Every call is recorded in order, the cancelled ones included.
    ASSERT_EQ(d.poziadavky().size(), 3u);
    EXPECT_EQ(d.poziadavky()[1].druh, QStringLiteral("uloz"));
    // A description that names its patterns already shows them once.
    EXPECT_EQ(qt_filter(QStringLiteral("Výkaz výmer (*.ZQ)|*.ZQ|Všetky|*.*")), QStringLiteral("Výkaz výmer (*.ZQ);;Všetky (*.*)"));
    // A trailing '|' adds no empty filter.
    EXPECT_EQ(qt_filter(QStringLiteral("Súbor Výkazu výmer (*.ZQ)|*.ZQ|")), QStringLiteral("Súbor Výkazu výmer (*.ZQ)"));
    // When the description's parentheses list fewer patterns than the filter has, all of them are
    // appended, with the ';' separators turned into spaces.
    EXPECT_EQ(qt_filter(QStringLiteral("Obrázok (*.bmp)|*.bmp;*.jpg")), QStringLiteral("Obrázok (*.bmp) (*.bmp *.jpg)"));
}

TEST(SettingsStore, KeepsTextUnderExactSectionNames) {
    QTemporaryDir d;
    const QString p = d.filePath(QStringLiteral("s.ini"));
    {
        // This store goes out of scope before the second one opens the same file, so the values
        // must already be in the file.
        SettingsStore s(p);
        s.zapis(QStringLiteral("Tlač"), QStringLiteral("Písmo"), QStringLiteral("3"));
        s.zapis(QStringLiteral("Ukladanie udajov"), QStringLiteral("Povolenie"), QStringLiteral("1"));
        s.zapis(QStringLiteral("Pracadresar"), QStringLiteral("1"), QStringLiteral("/home/a b/"));
    }
    SettingsStore s(p);
    EXPECT_EQ(s.citaj(QStringLiteral("Tlač"), QStringLiteral("Písmo")), QStringLiteral("3"));
    // Section names match exactly: without the háček here, or with an accent added below, the
    // lookup misses and returns the fallback.
    EXPECT_EQ(s.citaj(QStringLiteral("Tlac"), QStringLiteral("Písmo"), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(s.citaj(QStringLiteral("Ukladanie údajov"), QStringLiteral("Povolenie"), QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_EQ(s.citaj(QStringLiteral("Pracadresar"), QStringLiteral("1")), QStringLiteral("/home/a b/"));
}
