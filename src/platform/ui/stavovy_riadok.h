#pragma once
// A status bar of panels in the manner of the program's windows: date, time,
// the CAPS and NUM panels and text panels, each with its tooltip. Date and
// time come from the context's date source and are refreshed every second.
// Panels stand in the order they are added; each `pridaj_*` returns its label
// so a window can keep it (e.g. to write a count into it later) or size it.

#include "platform/sources.h"

#include <QStatusBar>

class QLabel;
class QTimer;

class StavovyRiadok : public QStatusBar {
    Q_OBJECT
public:
    // How the panels are drawn: in sunken frames or as plain labels.
    enum class Ramy { Vnorene, Ziadne };

    explicit StavovyRiadok(DateSource& datum, QWidget* rodic = nullptr, Ramy ramy = Ramy::Vnorene);

    QLabel* pridaj_datum(const QString& tip = {});
    QLabel* pridaj_cas(const QString& tip = {});
    QLabel* pridaj_caps(const QString& tip = {});
    QLabel* pridaj_num(const QString& tip = {});
    // A text panel; a stretching one takes up the width the others leave.
    QLabel* pridaj_text(const QString& text = {}, const QString& tip = {}, bool roztiahni = false);
    // Refreshes the date and time panels.
    void obnov();

private:
    QLabel* panel(const QString& text, const QString& tip, bool roztiahni);
    void spusti_hodiny();

    DateSource& zdroj_datumu_;
    Ramy ramy_;
    QLabel* datum_ = nullptr;
    QLabel* cas_ = nullptr;
    QTimer* hodiny_ = nullptr;
};
