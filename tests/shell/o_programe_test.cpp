/*
 * Checks the version text, the feedback mail link, the documentation window layout and the
 * documentation topic table against the Markdown sources. Each check is a free function called
 * directly with fixed inputs, and no window or program context is involved.
 */
#include "shell/dokumentacia.h"
#include "shell/o_programe.h"

#include <QDir>
#include <QFileInfo>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include "tarvix_data_dir.h"

TEST(OPrograme, VersionTextHasMajorMinorZeroAndRevision) {
    struct Pripad {
        VerziaProgramu v;
        const char* text;
    };
    const Pripad pripady[] = {
        {{6, 4, 12}, "6.4.0.12"},
        {{3, 1, 45}, "3.1.0.45"},
        {{10, 0, 0}, "10.0.0.0"},
    };
    for (const auto& p : pripady) EXPECT_EQ(verzia_text(p.v), QString::fromUtf8(p.text));
    // The build's own version comes from the project.
    EXPECT_EQ(verzia_text(), QStringLiteral("%1.%2.0.%3")
                                 .arg(TARVIX_VERSION_MAJOR)
                                 .arg(TARVIX_VERSION_MINOR)
                                 .arg(TARVIX_VERSION_REVISION));
}

TEST(OPrograme, MailLinkIsPercentEncodedAndDecodesToTheMessage) {
    // The Slovak letters in the body are sent as percent-encoded UTF-8 bytes, and spaces are sent
    // as %20. Decoding the query gives back the exact message text.
    const QUrl url = mailovy_odkaz(QStringLiteral("tarvix@example.org"));
    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(url.toEncoded(),
              QByteArray("mailto:tarvix@example.org?subject=Tarvix&body=Za%20zaslanie%20Va%C5%A1ich%20pripomienok%20vopred%20"
                         "%C4%8Fakujeme."));
    const QUrlQuery q(url);
    EXPECT_EQ(url.path(), QStringLiteral("tarvix@example.org"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Tarvix"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              QStringLiteral("Za zaslanie Vašich pripomienok vopred ďakujeme."));
}

// The expected sizes equal the screen times the units less 20 in width and less 500 in height. For
// example, 1024 × 15 − 20 = 15340 and 768 × 15 − 500 = 11020.
TEST(Dokumentacia, WindowCoversTheScreenLessItsMargins) {
    struct Pripad {
        int sirka, vyska, jednotky;
        int okno_sirka, okno_vyska;
    };
    const Pripad pripady[] = {
        {1024, 768, 15, 15340, 11020},
        {1280, 1024, 15, 19180, 14860},
        {1920, 1080, 12, 23020, 12460},  // 120 dpi
    };
    for (const auto& p : pripady) {
        const RozlozenieDokumentacie r = rozloz_dokumentaciu(p.sirka, p.vyska, p.jednotky);
        EXPECT_EQ(r.x, 20);
        EXPECT_EQ(r.y, 20);
        EXPECT_EQ(r.sirka, p.okno_sirka) << p.sirka;
        EXPECT_EQ(r.vyska, p.okno_vyska) << p.vyska;
    }
}

TEST(Dokumentacia, EveryTopicWithAFileHasItsPageInTheSources) {
    // The build turns docs/dokumentacia/<name>.md into Dokumentacia/<name>.pdf.
    const QDir zdroje(QStringLiteral(TARVIX_DATA_DIR "/../docs/dokumentacia"));
    // This stops the test if the topic list changes, so the count of 11 topics with files below
    // still refers to the same table.
    ASSERT_EQ(temy_dokumentacie().size(), 20u);
    int so_suborom = 0;
    for (const TemaDokumentacie& t : temy_dokumentacie()) {
        if (t.subor.isEmpty()) continue;
        ++so_suborom;
        // The source name is the file name without its last suffix, so "uvod.pdf" is looked for as
        // "uvod.md".
        const QString md = QFileInfo(t.subor).completeBaseName() + QStringLiteral(".md");
        EXPECT_TRUE(zdroje.exists(md)) << md.toStdString();
    }
    EXPECT_EQ(so_suborom, 11);
}
