/*
 * Checks that vyber_adresar returns the folder answered through the dialog recorder and starts the
 * browser in HOME/Desktop, or in HOME itself when that folder is missing. HOME and XDG_CONFIG_HOME
 * are pointed at a temporary folder for the test and restored afterwards.
 */
#include "shell/folder_choice.h"

#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The folder browser starts on the desktop, or in the home folder when the
// user has no desktop folder.
TEST(VyberAdresara, StartsOnTheDesktopOrInTheHomeFolder) {
    QTemporaryDir domov;
    const QByteArray home = qgetenv("HOME");
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(domov.path()));
    // The configuration folder is also moved under the temporary home, so the desktop location is
    // looked up there only.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(domov.filePath(QStringLiteral(".config"))));
    TestContext t;
    for (bool plocha : {false, true}) {
        if (plocha) {
            // The second pass creates the Desktop folder, so the same call must then start inside
            // it.
            ASSERT_TRUE(QDir(domov.path()).mkdir(QStringLiteral("Desktop")));
        }
        // The answer is queued before the call that opens the dialog.
        t.dialogy.odpovedz(QVariant(QStringLiteral("/data")));
        EXPECT_EQ(vyber_adresar(t.ctx(), QStringLiteral("Výber")), QStringLiteral("/data"));
        const QString start = t.dialogy.poziadavky().back().subor.priecinok;
        EXPECT_EQ(QDir(start), QDir(plocha ? domov.filePath(QStringLiteral("Desktop")) : domov.path())) << plocha;
    }
    qputenv("HOME", home);
    // isNull tells a variable that was unset from one set to an empty value, so the original state
    // is restored exactly.
    if (xdg.isNull()) qunsetenv("XDG_CONFIG_HOME"); else qputenv("XDG_CONFIG_HOME", xdg);
}
