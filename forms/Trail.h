// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/Controls.h"

#include <QList>
#include <QPointF>

namespace Forms {

// A line through points on a screen, drawn over the controls beneath it and letting every click
// through to them: the path a series of marks took. Its points are in the screen's twips; it draws
// only within its own box.
class Trail : public QWidget, public Placement {
    Q_OBJECT
public:
    Trail(QWidget *screen, const QString &name);
    QList<QPointF> Points() const { return points_; }
    void SetPoints(const QList<QPointF> &points);
    void SetColor(const QColor &color, double widthInPixels);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QPointF> points_;
    QColor color_ = Qt::gray;
    double width_ = 1.5;
};

} // namespace Forms
