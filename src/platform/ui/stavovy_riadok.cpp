/*
 * Builds a status bar whose panels are labels appended as permanent widgets in call order,
 * sunken-framed unless built with Ramy::Ziadne. The date and time panels share one one-second
 * timer. Adding either panel refreshes both at once and starts the timer. Each tick reads the
 * injected date source and rewrites whichever of the two panels exists.
 */
#include "platform/ui/stavovy_riadok.h"

#include "platform/ui/form.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>

StavovyRiadok::StavovyRiadok(DateSource& datum, QWidget* rodic, Ramy ramy)
    : QStatusBar(rodic), zdroj_datumu_(datum), ramy_(ramy) {
    setSizeGripEnabled(false);
    hodiny_ = new QTimer(this);
    hodiny_->setInterval(1000);
    connect(hodiny_, &QTimer::timeout, this, udalosti::chranene(this, [this] { obnov(); }));
}

QLabel* StavovyRiadok::panel(const QString& text, const QString& tip, bool roztiahni) {
    auto* l = new QLabel(text, this);
    l->setToolTip(tip);
    if (ramy_ == Ramy::Vnorene) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Stretch factor 1 lets a stretching panel take the width left over; 0 keeps a panel at its
    // size hint.
    addPermanentWidget(l, roztiahni ? 1 : 0);
    return l;
}

void StavovyRiadok::spusti_hodiny() {
    obnov();
    hodiny_->start();
}

QLabel* StavovyRiadok::pridaj_datum(const QString& tip) {
    datum_ = panel({}, tip, false);
    spusti_hodiny();
    return datum_;
}

QLabel* StavovyRiadok::pridaj_cas(const QString& tip) {
    cas_ = panel({}, tip, false);
    spusti_hodiny();
    return cas_;
}

QLabel* StavovyRiadok::pridaj_caps(const QString& tip) {
    return panel(QStringLiteral("CAPS"), tip, false);
}

QLabel* StavovyRiadok::pridaj_num(const QString& tip) {
    return panel(QStringLiteral("NUM"), tip, false);
}

QLabel* StavovyRiadok::pridaj_text(const QString& text, const QString& tip, bool roztiahni) {
    return panel(text, tip, roztiahni);
}

void StavovyRiadok::obnov() {
    const QDateTime t = zdroj_datumu_.teraz();
    // Day and month have no leading zeros and the year has four digits; the hour is unpadded, so
    // five past nine shows as "9:05".
    if (datum_) datum_->setText(t.date().toString(QStringLiteral("d.M.yyyy")));
    if (cas_) cas_->setText(t.time().toString(QStringLiteral("H:mm")));
}
