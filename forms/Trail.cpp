// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Trail.h"

#include <QPainter>

namespace Forms {

Trail::Trail(QWidget *screen, const QString &name) : QWidget(screen), Placement(this)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Trail::SetPoints(const QList<QPointF> &points)
{
    points_ = points;
    update();
}

void Trail::SetColor(const QColor &color, double widthInPixels)
{
    color_ = color;
    width_ = widthInPixels;
    update();
}

void Trail::paintEvent(QPaintEvent *)
{
    if (points_.size() < 2)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color_, width_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Twips of the screen to this box's own pixels, from where the box stands in whole pixels.
    QPolygonF line;
    for (const QPointF &point : points_)
        line << point / Geometry::TwipsPerPixel - QPointF(pos());
    painter.drawPolyline(line);
}

} // namespace Forms
