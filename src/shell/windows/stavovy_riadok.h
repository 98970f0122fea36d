#pragma once
// A status bar of panels in the manner of the program's windows: date, time,
// the CAPS and NUM panels and text panels, each with its tooltip. Date and
// time come from the context's date source and are refreshed every second.

#include "document/app_context.h"

#include <QStatusBar>

class QLabel;
class QTimer;

class StavovyRiadok : public QStatusBar {
    Q_OBJECT
public:
    StavovyRiadok(AppContext& ctx, QWidget* rodic);

    QLabel* pridaj_datum(const QString& tip);
    QLabel* pridaj_cas(const QString& tip);
    QLabel* pridaj_text(const QString& text, const QString& tip, bool roztiahni = false);
    // Refreshes the date and time panels.
    void obnov();

private:
    AppContext& ctx_;
    QLabel* datum_ = nullptr;
    QLabel* cas_ = nullptr;
    QTimer* hodiny_ = nullptr;
};
