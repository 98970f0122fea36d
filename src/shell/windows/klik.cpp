/*
 * Gives any widget a left-click callback through an event filter parented to that widget, so the
 * widget deletes it.
 */
#include "shell/windows/klik.h"

#include <QMouseEvent>

namespace {
class KlikFilter : public QObject {
public:
    KlikFilter(QWidget* w, std::function<void()> f) : QObject(w), f_(std::move(f)) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) f_();
        // Returning false lets the release still reach the widget.
        return false;
    }

private:
    std::function<void()> f_;
};
}  // namespace

void pri_kliknuti(QWidget* w, std::function<void()> f) { new KlikFilter(w, std::move(f)); }
