// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/Controls.h"
#include "forms/LabelLayout.h"

#include <QCheckBox>

namespace Forms {

// A check box placed in twips whose caption wraps within its box, as a label's does. A click
// anywhere on it, the Space key or Enter while it has the focus ticks or clears it; Click follows
// each change the person makes, never one the program makes.
class CheckBox : public QCheckBox, public Placement {
    Q_OBJECT
public:
    CheckBox(QWidget *screen, const QString &name);
    QString Caption() const { return text(); }
    void SetCaption(const QString &caption);
    void SetStyle(const QFont &font, const QColor &fore);
    const LabelLayout::Style &Style() const { return style_; }
    // Where the caption is drawn, beside the box to tick.
    QRectF TextRect() const;

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }

private:
    QRect IndicatorRect() const;
    LabelLayout::Style style_;
    QColor fore_ = Navy;
};

} // namespace Forms
