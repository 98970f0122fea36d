/*
 * Waits the given milliseconds: without an application object it sleeps the thread; otherwise it
 * handles pending window events, but no user input, until the time passes.
 */
#include "platform/pause.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

void PauseService::pauza(int milisekundy) {
    if (milisekundy <= 0) return;
    if (!QCoreApplication::instance()) {
        QThread::msleep(static_cast<unsigned long>(milisekundy));
        return;
    }
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < milisekundy) {
        // Each round handles events for at most 10 ms, then sleeps 1 ms so the loop does not spin.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        QThread::msleep(1);
    }
}
