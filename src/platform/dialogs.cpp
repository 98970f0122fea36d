/*
 * Provides the default wait of DialogService, the conversion of the program's filter form into
 * Qt's, and the scripted test service. Each scripted method first appends a Poziadavka and only
 * then takes its answer, so a dialog answered as cancelled is still recorded. Fonts, printer
 * set-ups and waits use their own queues. All other dialogs share one answer queue, consumed in
 * call order.
 */
#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <chrono>
#include <thread>

namespace {

// Runs the events (or, without an application, sleeps) in short steps until
// `hotovo` or, when `zrus_po` is given, until that many milliseconds passed.
// True when `hotovo` ended it.
bool cakaj_v_krokoch(const std::function<bool()>& hotovo, std::optional<int> zrus_po,
                     QEventLoop::ProcessEventsFlags udalosti) {
    // hotovo is checked before the timeout, so a condition already true returns true even with
    // zrus_po 0. Each pass runs events for up to 10 ms when an application exists, then sleeps 2
    // ms.
    QElapsedTimer cas;
    cas.start();
    while (!hotovo()) {
        if (zrus_po && cas.elapsed() >= *zrus_po) return false;
        if (QCoreApplication::instance()) QCoreApplication::processEvents(udalosti, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace

bool DialogService::cakaj(const QString&, const std::function<bool()>& hotovo) {
    // No timeout is given, so this wait can only end through hotovo and never returns false.
    return cakaj_v_krokoch(hotovo, std::nullopt, QEventLoop::ExcludeUserInputEvents);
}

QString qt_filter(const QString& filter) {
    // Text without '|' is taken as already in Qt's form.
    if (!filter.contains(u'|')) return filter;
    const QStringList casti = filter.split(u'|');
    QStringList vysledok;
    // A trailing description without patterns is dropped: "A|*.a|B" gives "A (*.a)".
    for (int i = 0; i + 1 < casti.size(); i += 2) {
        QString vzory = casti[i + 1];
        // Several patterns become space-separated: "Text|*.txt;*.log" gives "Text (*.txt *.log)".
        vzory.replace(u';', u' ');
        // A description that already ends with its patterns in brackets
        // ("Text (*.txt)") is shown as it stands, not with them twice.
        if (casti[i].trimmed().endsWith(QLatin1Char('(') + vzory + QLatin1Char(')'), Qt::CaseInsensitive))
            vysledok << casti[i];
        else
            vysledok << QStringLiteral("%1 (%2)").arg(casti[i], vzory);
    }
    return vysledok.join(QStringLiteral(";;"));
}

QVariant ScriptedDialogService::dalsia() {
    // An empty queue gives an invalid QVariant, whose toString is empty, which callers read as
    // cancel.
    if (odpovede_.empty()) return {};
    QVariant v = odpovede_.front();
    odpovede_.pop_front();
    return v;
}

QString ScriptedDialogService::otvor_subor(const SuborovyDialog& d) {
    poziadavky_.push_back({.druh = QStringLiteral("otvor"), .titulok = d.titulok, .subor = d});
    return dalsia().toString();
}

QString ScriptedDialogService::uloz_subor(const SuborovyDialog& d) {
    poziadavky_.push_back({.druh = QStringLiteral("uloz"), .titulok = d.titulok, .subor = d});
    return dalsia().toString();
}

QString ScriptedDialogService::vyber_priecinok(const QString& titulok, const QString& start) {
    SuborovyDialog d;
    d.titulok = titulok;
    d.priecinok = start;
    poziadavky_.push_back({.druh = QStringLiteral("priecinok"), .titulok = titulok, .subor = d});
    return dalsia().toString();
}

std::optional<uint32_t> ScriptedDialogService::vyber_farbu(uint32_t) {
    poziadavky_.push_back({.druh = QStringLiteral("farba")});
    const QVariant v = dalsia();
    // An invalid answer is a cancel; any other value is read as an unsigned colour number.
    if (!v.isValid()) return std::nullopt;
    return v.toUInt();
}

std::optional<FontVolba> ScriptedDialogService::vyber_font(const FontVolba&) {
    poziadavky_.push_back({.druh = QStringLiteral("font")});
    if (fonty_.empty()) return std::nullopt;
    FontVolba f = fonty_.front();
    fonty_.pop_front();
    return f;
}

QString ScriptedDialogService::vyber_tlaciaren(const QStringList&, const QString&) {
    poziadavky_.push_back({.druh = QStringLiteral("tlaciaren")});
    return dalsia().toString();
}

// The printers offered and the start values are recorded, and the queued function receives the
// start values to build its choice from.
std::optional<VolbaTlaciarne> ScriptedDialogService::nastav_tlaciaren(const QStringList& tlaciarne,
                                                                    const VolbaTlaciarne& start) {
    Poziadavka p{.druh = QStringLiteral("nastavenie")};
    p.tlaciarne = tlaciarne;
    p.tlaciaren = start;
    poziadavky_.push_back(p);
    if (tlaciarne_.empty()) return std::nullopt;
    auto f = std::move(tlaciarne_.front());
    tlaciarne_.pop_front();
    return f(start);
}

QString ScriptedDialogService::vstup(const QString& vyzva, const QString& titulok, const QString&) {
    SuborovyDialog d;
    d.titulok = titulok;
    d.meno = vyzva;
    poziadavky_.push_back({.druh = QStringLiteral("vstup"), .titulok = titulok, .subor = d});
    return dalsia().toString();
}

bool ScriptedDialogService::cakaj(const QString& text, const std::function<bool()>& hotovo) {
    poziadavky_.push_back({.druh = QStringLiteral("cakanie"), .titulok = text});
    // A queued timeout limits only this one wait. Unlike the default, all events run here, user
    // input included.
    std::optional<int> zrus_po;
    if (!cakania_.empty()) {
        zrus_po = cakania_.front();
        cakania_.pop_front();
    }
    return cakaj_v_krokoch(hotovo, zrus_po, QEventLoop::AllEvents);
}
