/*
 * Implements the north-arrow picture and two small icons. The label owns an ImageDc of rozmer by
 * rozmer at 96 dpi. kresli clears it, runs the caller's drawing and copies the image into the
 * pixmap, so a drawing shows only through kresli. A left click toggles the lock and redraws the
 * padlock label. Mouse moves reach pri_pohybe only while unlocked and only once a handler is set.
 */
#include "gp_zpmz/windows/north_arrow_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace gp {

ObrazokSeverky::ObrazokSeverky(int rozmer, QLabel* zamok, QWidget* parent)
    : QLabel(parent), zamok_(zamok), dc_(QSize(rozmer, rozmer), 96) {
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Two pixels more than the picture make room for the 1 px box frame on each side; rozmer 200
    // gives 202.
    setFixedSize(rozmer + 2, rozmer + 2);
    // Tracking lets moves be reported without a button held.
    setMouseTracking(true);
    setPixmap(QPixmap::fromImage(dc_.obrazok()));
    // zamok_ may be null. The padlock starts closed to match zamknuty_.
    if (zamok_) zamok_->setPixmap(obrazok_zamku(true));
}

void ObrazokSeverky::prepni_zamok() {
    zamknuty_ = !zamknuty_;
    if (zamok_) zamok_->setPixmap(obrazok_zamku(zamknuty_));
}

void ObrazokSeverky::kresli(const std::function<void(Dc&)>& kresba) {
    dc_.vymaz();
    kresba(dc_);
    setPixmap(QPixmap::fromImage(dc_.obrazok()));
}

void ObrazokSeverky::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) prepni_zamok();
}

void ObrazokSeverky::mouseMoveEvent(QMouseEvent* e) {
    if (zamknuty_ || !pri_pohybe) return;
    // Coordinates are made relative to the contents rectangle, so the frame pixel is removed: a
    // mouse at (1, 1) of the widget gives (0, 0).
    const QPointF p = e->position() - QPointF(contentsRect().topLeft());
    pri_pohybe(static_cast<float>(p.x()), static_cast<float>(p.y()));
}

QPixmap obrazok_zamku(bool zatvoreny) {
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(QPen(QColor(64, 64, 64), 3));
    m.setBrush(Qt::NoBrush);
    // The shackle: closed it enters the body on both sides, open it stands
    // raised and to the right.
    const QRectF luk = zatvoreny ? QRectF(9, 3, 14, 16) : QRectF(17, 1, 14, 16);
    // Qt measures arc angles in sixteenths of a degree, so 0 to 180 * 16 draws the upper half of
    // the shackle's bounding ellipse.
    m.drawArc(luk, 0, 180 * 16);
    // The right leg reaches y 15, inside the body that starts at y 14, when closed, and stops at y
    // 11, above the body, when open.
    m.drawLine(QPointF(luk.right(), luk.center().y()), QPointF(luk.right(), zatvoreny ? 15 : 11));
    if (zatvoreny) m.drawLine(QPointF(luk.left(), luk.center().y()), QPointF(luk.left(), 15));
    m.setPen(QPen(QColor(128, 96, 0), 1));
    m.setBrush(QColor(224, 176, 48));
    // The open padlock's body sits 2 px further left, leaving room for the shackle raised to the
    // right.
    const qreal x = zatvoreny ? 5 : 3;
    m.drawRoundedRect(QRectF(x, 14, 22, 16), 2, 2);
    m.setPen(Qt::NoPen);
    m.setBrush(Qt::black);
    // The keyhole is a dot with a 2 px slot below it, centred 11 px into the 22 px body.
    m.drawEllipse(QPointF(x + 11, 20.5), 2.5, 2.5);
    m.drawRect(QRectF(x + 10, 21, 2, 6));
    return p;
}

QPixmap obrazok_trojuholnika(bool hore) {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(Qt::NoPen);
    m.setBrush(Qt::black);
    QPainterPath t;
    if (hore) {
        t.moveTo(8, 3);
        t.lineTo(14, 12);
        t.lineTo(2, 12);
    } else {
        t.moveTo(2, 4);
        t.lineTo(14, 4);
        t.lineTo(8, 13);
    }
    t.closeSubpath();
    m.drawPath(t);
    return p;
}

}  // namespace gp
