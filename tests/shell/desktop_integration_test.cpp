/*
 * Tests the desktop integration writers against the data and desktop folders named in a
 * CiestyPlochy, with both placed under TestContext's temporary folder. exec_argument quotes the
 * program path for an Exec line. registruj_priponu writes a MIME package for *.ZQ and *.zq and an
 * application entry. vytvor_zastupcu writes a desktop launcher only when the desktop folder
 * exists. Each call reports its outcome through the message recorder, and tests compare those
 * messages as well as the written files.
 */
#include "program/app_context.h"
#include "shell/desktop_integration.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString citaj(const QString& cesta) {
    QFile f(cesta);
    // An unreadable or missing file gives an empty string, so the content checks fail instead of
    // the test stopping.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

}  // namespace

TEST(DesktopIntegration, ProgramPathIsOneQuotedArgument) {
    // In the third case the expected text shows two backslashes before each of ", $ and backtick,
    // four for a backslash, and % doubled to %%, all inside one pair of quotes.
    const std::pair<const char*, const char*> pripady[] = {
        {"/opt/Tarvix/tarvix", R"("/opt/Tarvix/tarvix")"},
        {"/home/jana/Moje programy/tarvix", R"("/home/jana/Moje programy/tarvix")"},
        {R"(/a"b/$x`y/100%/t\v)", R"("/a\\"b/\\$x\\`y/100%%/t\\\\v")"},
    };
    for (const auto& [cesta, exec] : pripady) EXPECT_EQ(exec_argument(QString::fromUtf8(cesta)), QString::fromUtf8(exec));
}

TEST(DesktopIntegration, RegistrationWritesTheMimeTypeAndAnEntryForOneFile) {
    TestContext t;
    const CiestyPlochy c{t.cesta(QStringLiteral("data")), t.cesta(QStringLiteral("plocha"))};
    const QString program = QStringLiteral("/opt/Moje programy/tarvix");
    // Registering twice must succeed both times, so the second call overwrites the files the first
    // one wrote.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(registruj_priponu(t.ctx(), program, c));

    const QString balik = citaj(c.data + QStringLiteral("/mime/packages/tarvix-zq.xml"));
    EXPECT_TRUE(balik.contains(QStringLiteral("<mime-type type=\"application/x-tarvix-zq\">")));
    EXPECT_TRUE(balik.contains(QStringLiteral("<glob pattern=\"*.ZQ\"/>")));
    EXPECT_TRUE(balik.contains(QStringLiteral("<glob pattern=\"*.zq\"/>")));
    const QStringList zaznam = citaj(c.data + QStringLiteral("/applications/tarvix.desktop")).split(u'\n');
    EXPECT_EQ(zaznam.front(), QStringLiteral("[Desktop Entry]"));
    // The program path is quoted even with its blank, and %f passes the chosen file to it.
    EXPECT_TRUE(zaznam.contains(QStringLiteral("Exec=\"/opt/Moje programy/tarvix\" %f")));
    EXPECT_TRUE(zaznam.contains(QStringLiteral("MimeType=application/x-tarvix-zq;")));

    // Each registration shows the same informational message once, so two registrations give two
    // messages.
    ASSERT_EQ(t.spravy.spravy().size(), 2u);
    for (const Sprava& s : t.spravy.spravy()) {
        EXPECT_EQ(s.text, QStringLiteral("Prípona dátového súboru programu Tarvix bola zaregistrovaná do systému Windows."));
        EXPECT_EQ(s.ikona, Ikona::Informacia);
        EXPECT_EQ(s.titulok, QStringLiteral("Tarvix"));
    }
}

TEST(DesktopIntegration, RegistrationThatCannotWriteReportsFailure) {
    TestContext t;
    // A file where the data folder should be.
    const QString data = t.cesta(QStringLiteral("data"));
    // An empty file placed at the data path keeps the registration from creating its subfolders
    // beneath it.
    QFile f(data);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The desktop path is empty because registration does not use it.
    EXPECT_FALSE(registruj_priponu(t.ctx(), QStringLiteral("/opt/tarvix"), {data, QString()}));
    ASSERT_EQ(t.spravy.spravy().size(), 1u);
    const Sprava& s = t.spravy.spravy()[0];
    EXPECT_TRUE(s.text.startsWith(QStringLiteral("Príponu dátového súboru programu Tarvix sa nepodarilo zaregistrovať")));
    // The failure message names the package file that could not be written.
    EXPECT_TRUE(s.text.contains(QStringLiteral("tarvix-zq.xml")));
    EXPECT_EQ(s.ikona, Ikona::Kriticka);
}

TEST(DesktopIntegration, ShortcutIsWrittenOrReplacedOnTheDesktopOnly) {
    TestContext t;
    const CiestyPlochy c{t.cesta(QStringLiteral("data")), t.cesta(QStringLiteral("plocha"))};
    // A missing desktop folder makes the call fail without creating the folder, which gives the
    // first of the three messages below.
    EXPECT_FALSE(vytvor_zastupcu(t.ctx(), QStringLiteral("/opt/tarvix"), c));  // no desktop folder: not made
    EXPECT_FALSE(QDir(c.plocha).exists());
    ASSERT_TRUE(QDir().mkpath(c.plocha));
    EXPECT_TRUE(vytvor_zastupcu(t.ctx(), QStringLiteral("/opt/tarvix"), c));
    // A second call over an existing launcher also succeeds, replacing it.
    EXPECT_TRUE(vytvor_zastupcu(t.ctx(), QStringLiteral("/opt/tarvix"), c));
    const QString cesta = c.plocha + QStringLiteral("/Tarvix.desktop");
    const QStringList z = citaj(cesta).split(u'\n');
    // Unlike the registered entry, the launcher's Exec line has no %f, and Path= points at the
    // program folder.
    EXPECT_TRUE(z.contains(QStringLiteral("Exec=\"/opt/tarvix\"")));
    EXPECT_TRUE(z.contains(QStringLiteral("Path=") + t.priecinok->cesta()));
    EXPECT_TRUE(QFile::permissions(cesta) & QFile::ExeOwner);
    EXPECT_EQ(t.spravy.texty(),
              (QStringList{"Pri vytváraní zástupcu na pracovnej ploche OS Windows vznikla chyba č.: 76 !!",
                           " Na Vašej ploche bol vytvorený zástupca programu Tarvix. ",
                           " Na Vašej ploche bol vytvorený zástupca programu Tarvix. "}));
}
