/*
 * Tests the status bar panels. Each panel added shows its first text and tip, and the time and
 * date drop leading zeros. The panels stand left to right in the order they were added, and the
 * stretching panel is the widest. The date and time panels update on their own when the date
 * source moves.
 */
#include "platform/ui/stavovy_riadok.h"
#include "support/test_context.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Panels as the user sees them, left to right.
std::vector<QLabel*> zlava_doprava(StavovyRiadok& s, std::vector<QLabel*> panely) {
    // A fixed width of 900 lets the stretching panel's share be checked, and showing the bar and
    // processing events lays it out so that x() is real.
    s.resize(900, s.sizeHint().height());
    s.show();
    QApplication::processEvents();
    // Sorting by x turns the shuffled list passed in into the order on screen, so the order comes
    // from the layout and not from the argument.
    std::sort(panely.begin(), panely.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    return panely;
}

}  // namespace

TEST(StavovyRiadok, PanelsStandInTheirOrderWithTextsTipsAndFormats) {
    TestContext t;
    t.datum.nastav(QDateTime(QDate(2026, 3, 5), QTime(9, 7, 30)));
    StavovyRiadok s(t.ctx().datum());
    QLabel* info = s.pridaj_text(QStringLiteral("Informácia"), QStringLiteral(" Informačný text "), true);
    QLabel* cas = s.pridaj_cas(QStringLiteral(" Čas "));
    QLabel* datum = s.pridaj_datum(QStringLiteral(" Dátum "));
    QLabel* caps = s.pridaj_caps(QStringLiteral(" Caps "));
    QLabel* num = s.pridaj_num(QStringLiteral(" Num "));
    QLabel* volne = s.pridaj_text();

    struct Pripad {
        QLabel* panel;
        const char* text;
        const char* tip;
    };
    const Pripad pripady[] = {
        {info, "Informácia", " Informačný text "},
        {cas, "9:07", " Čas "},  // hours without a leading zero, no seconds
        {datum, "5.3.2026", " Dátum "},  // day and month without leading zeros
        {caps, "CAPS", " Caps "},
        {num, "NUM", " Num "},
        {volne, "", ""},
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(p.panel->text(), QString::fromUtf8(p.text));
        EXPECT_EQ(p.panel->toolTip(), QString::fromUtf8(p.tip));
    }
    EXPECT_EQ(zlava_doprava(s, {num, volne, datum, info, caps, cas}),
              (std::vector<QLabel*>{info, cas, datum, caps, num, volne}));
    // The stretching panel takes what the others leave.
    EXPECT_GT(info->width(), 900 / 2);
}

TEST(StavovyRiadok, DateAndTimeFollowTheDateSourceEverySecond) {
    TestContext t;
    // The date source keeps its starting moment from TestContext, which gives the expected
    // 12.12.2026 and 10:00.
    StavovyRiadok s(t.ctx().datum(), nullptr, StavovyRiadok::Ramy::Ziadne);
    QLabel* datum = s.pridaj_datum();
    QLabel* cas = s.pridaj_cas();
    EXPECT_EQ(datum->text(), QStringLiteral("12.12.2026"));
    EXPECT_EQ(cas->text(), QStringLiteral("10:00"));

    // The panels must follow the moved source by themselves: the loop below waits for this for up
    // to 15 seconds, so a panel that never updates fails instead of hanging.
    t.datum.nastav(QDateTime(QDate(2027, 1, 1), QTime(0, 1)));
    QElapsedTimer hodinky;
    hodinky.start();
    while (cas->text() != QStringLiteral("0:01") && hodinky.elapsed() < 15000) QApplication::processEvents();
    EXPECT_EQ(datum->text(), QStringLiteral("1.1.2027"));
    EXPECT_EQ(cas->text(), QStringLiteral("0:01"));
}
