/*
 * Two stacked arrow buttons whose clicks are re-emitted as UpClick and DownClick; every resize
 * splits the widget's height between them.
 */
#include "platform/ui/up_down.h"

#include <QToolButton>

UpDown::UpDown(QWidget* parent) : QWidget(parent), hore_(new QToolButton(this)), dole_(new QToolButton(this)) {
    hore_->setArrowType(Qt::UpArrow);
    dole_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {hore_, dole_}) b->setFocusPolicy(Qt::NoFocus);
    connect(hore_, &QToolButton::clicked, this, &UpDown::UpClick);
    connect(dole_, &QToolButton::clicked, this, &UpDown::DownClick);
}

void UpDown::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // An odd height gives the lower button the extra pixel: a height of 21 splits into 10 and 11.
    const int h = height() / 2;
    hore_->setGeometry(0, 0, width(), h);
    dole_->setGeometry(0, h, width(), height() - h);
}
