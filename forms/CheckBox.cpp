// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/CheckBox.h"

#include "forms/KeyCodes.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace Forms {

namespace {

constexpr int FocusInset = 1, IndicatorGap = 6;

} // namespace

CheckBox::CheckBox(QWidget *screen, const QString &name) : QCheckBox(screen), Placement(this)
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    style_.wordWrap = true;
    // Qt emits clicked for the mouse, Space and click(), but not for setChecked, so a change made
    // by the program raises no Click.
    connect(this, &QCheckBox::clicked, this, &CheckBox::Click);
}

void CheckBox::SetCaption(const QString &caption)
{
    setText(caption);
    update();
}

void CheckBox::SetStyle(const QFont &font, const QColor &fore)
{
    style_ = {font, Qt::AlignLeft, true};
    fore_ = fore;
    setFont(font);
    update();
}

// The box to tick, level with the caption's first line.
QRect CheckBox::IndicatorRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const int w = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this);
    const int h = style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, this);
    const int line = QFontMetrics(style_.font).height();
    return QRect(FocusInset + 2, FocusInset + 1 + std::max(0, (line - h) / 2), w, h);
}

QRectF CheckBox::TextRect() const
{
    const QRect box = IndicatorRect();
    // QRect::right() is the last pixel inside, hence the + 1: a box 13 wide spans 3 to 15, so the
    // caption starts at 22.
    return QRectF(rect()).adjusted(box.right() + 1 + IndicatorGap, FocusInset + 1, -FocusInset - 1, -FocusInset - 1);
}

void CheckBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // initStyleOption sets the whole widget as the rectangle; the primitive must fill only the
    // box.
    option.rect = IndicatorRect();
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, this);
    LabelLayout::Paint(painter, TextRect(), LabelLayout::DisplayText(text()), style_, isEnabled() ? fore_ : Qt::gray);
    // PaintFocusRing opens its own painter, and a widget takes only one at a time.
    painter.end();
    if (hasFocus())
        PaintFocusRing(*this, 0);
}

void CheckBox::keyPressEvent(QKeyEvent *event)
{
    // Enter ticks or clears it, as it presses a button; a key held down does so once.
    if (KeyCodes::IsEnter(event->key(), event->modifiers())) {
        // Accepted even when nothing is ticked, so a repeated Enter does not pass to the parent.
        event->accept();
        if (isEnabled() && isVisible() && !event->isAutoRepeat())
            click();
        return;
    }
    QCheckBox::keyPressEvent(event);
}

} // namespace Forms
