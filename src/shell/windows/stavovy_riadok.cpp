/*
 * Builds a status bar of sunken label panels. It keeps the date and time labels so a one-second
 * timer can rewrite them from the context's clock.
 */
#include "shell/windows/stavovy_riadok.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>

namespace {
QLabel* panel(QStatusBar* sb, const QString& text, const QString& tip, bool roztiahni) {
    auto* l = new QLabel(text, sb);
    l->setToolTip(tip);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setContentsMargins(4, 0, 4, 0);
    // Stretch 1 lets a panel take the spare width; permanent widgets stay at the right and are not
    // covered by temporary messages.
    sb->addPermanentWidget(l, roztiahni ? 1 : 0);
    return l;
}
}  // namespace

StavovyRiadok::StavovyRiadok(AppContext& ctx, QWidget* rodic) : QStatusBar(rodic), ctx_(ctx) {
    setSizeGripEnabled(false);
    hodiny_ = new QTimer(this);
    hodiny_->setInterval(1000);
    connect(hodiny_, &QTimer::timeout, this, &StavovyRiadok::obnov);
}

QLabel* StavovyRiadok::pridaj_datum(const QString& tip) {
    datum_ = panel(this, {}, tip, false);
    obnov();
    // The timer runs only once a date or time panel exists; a second start just restarts the
    // interval.
    hodiny_->start();
    return datum_;
}

QLabel* StavovyRiadok::pridaj_cas(const QString& tip) {
    cas_ = panel(this, {}, tip, false);
    obnov();
    hodiny_->start();
    return cas_;
}

QLabel* StavovyRiadok::pridaj_text(const QString& text, const QString& tip, bool roztiahni) {
    return panel(this, text, tip, roztiahni);
}

void StavovyRiadok::obnov() {
    const QDateTime t = ctx_.datum().teraz();
    // Either panel may be absent; only those added are refreshed.
    if (datum_) datum_->setText(t.date().toString(QStringLiteral("d.M.yyyy")));
    if (cas_) cas_->setText(t.time().toString(QStringLiteral("H:mm")));
}
