/*
 * Paints the program's emblem and name into transparent pixmaps with QPainter, and builds an icon
 * from the emblem painted at several sizes. The emblem is drawn on a 100 by 100 grid scaled to the
 * requested size, so every coordinate below is in hundredths of the width or height.
 */
#include "shell/windows/logo.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

QPixmap logo_programu(QSize velkost) {
    QPixmap p(velkost);
    // A new QPixmap's contents are undefined, so it is cleared before painting.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const qreal w = velkost.width(), h = velkost.height();
    // Sizes that are not square stretch the drawing: a 200x100 pixmap scales x by 2 and y by 1.
    g.scale(w / 100.0, h / 100.0);

    g.setPen(QPen(QColor(0x1f, 0x4e, 0x79), 3));
    g.setBrush(QColor(0xf4, 0xf1, 0xe4));
    g.drawRoundedRect(QRectF(4, 4, 92, 92), 12, 12);

    // Three parcels of different land types.
    g.setPen(QPen(QColor(0x33, 0x33, 0x33), 1.5));
    g.setBrush(QColor(0xc8, 0xe6, 0xa0));
    g.drawPolygon(QPolygonF({{12, 14}, {58, 12}, {50, 50}, {14, 56}}));
    g.setBrush(QColor(0xf3, 0xd9, 0x8b));
    g.drawPolygon(QPolygonF({{58, 12}, {88, 16}, {86, 60}, {50, 50}}));
    g.setBrush(QColor(0xa8, 0xcf, 0xe8));
    g.drawPolygon(QPolygonF({{14, 56}, {50, 50}, {86, 60}, {84, 88}, {16, 86}}));

    // The dividing line of a geometric plan, dashed red.
    QPen ciara(QColor(0xc0, 0x10, 0x10), 2.5, Qt::DashLine);
    g.setPen(ciara);
    g.drawLine(QPointF(30, 88), QPointF(70, 10));
    g.setPen(QPen(QColor(0xc0, 0x10, 0x10), 1.5));
    g.setBrush(Qt::white);
    // The white end markers sit on the dashed line's two endpoints.
    g.drawEllipse(QPointF(30, 88), 3, 3);
    g.drawEllipse(QPointF(70, 10), 3, 3);
    return p;
}

QPixmap nazov_programu_obrazok(QSize velkost) {
    QPixmap p(velkost);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // The font is 70 percent of the height in integer pixels: a 40-pixel-high picture gets a
    // 28-pixel font.
    f.setPixelSize(velkost.height() * 7 / 10);
    g.setFont(f);
    g.setPen(QColor(0x1f, 0x4e, 0x79));
    g.drawText(QRect(QPoint(0, 0), velkost), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tarvix"));
    return p;
}

QIcon ikona_programu() {
    QIcon ikona;
    // Each size is painted anew; QIcon picks the closest added pixmap for a requested size.
    for (int s : {16, 24, 32, 48, 64}) ikona.addPixmap(logo_programu(QSize(s, s)));
    return ikona;
}
