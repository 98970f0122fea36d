#pragma once
// Tells an activation that only follows a closed message box or dialog from
// one that follows another window of the program. A window becomes active
// again whenever a message box over it closes; the steps of its activation
// (refills, focus moves, messages of their own) belong to the second case
// only, else a message shown by an activation would come back for ever and
// a handler's focus move after a message would be undone.

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QWidget>

class NavratZDialogu : public QObject {
public:
    explicit NavratZDialogu(QWidget* okno) : QObject(okno), okno_(okno) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* teraz) {
            // The dialog is gone by the time the window is active again: keep
            // only what kind of window it was.
            if (teraz && teraz->window() != okno_) po_dialogu_ = qobject_cast<QDialog*>(teraz->window()) != nullptr;
        });
    }
    // True when the focus last left for a dialog (a message box among them);
    // the answer is given once, the next activation counts again.
    bool po_dialogu() {
        const bool ano = po_dialogu_;
        po_dialogu_ = false;
        return ano;
    }

private:
    QWidget* okno_;
    bool po_dialogu_ = false;
};
