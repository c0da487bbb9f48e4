// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

// How a label lays out and draws its caption. The question screen's pictures are placed over the
// words and blanks of labels, so the picture tool lays text out with exactly these rules.
namespace LabelLayout {

// A caption as shown: "&&" shows one "&", a single "&" only marks an access key, and a line break
// (CR LF, CR or LF) starts a new line.
QString DisplayText(const QString &caption);

struct Style {
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wordWrap = false;
};

// Draws display text in rect, from its top.
void Paint(QPainter &painter, const QRectF &rect, const QString &displayText, const Style &style, const QColor &color);

// Draws only characters [from, from + length) of the display text, where they stand when the whole
// text is drawn: the picture of a word laid exactly over that word.
void PaintRange(QPainter &painter, const QRectF &rect, const QString &displayText, const Style &style, int from,
    int length, const QColor &color);

// The height display text takes when laid out in rect.
qreal TextHeight(const QRectF &rect, const QString &displayText, const Style &style);

// The box that characters [from, from + length) of the display text take up when drawn in rect:
// from the left of the first to the right of the last, the full height of their line. Empty when
// the range is not on one line.
QRectF RangeRect(const QRectF &rect, const QString &displayText, const Style &style, int from, int length);

// The boxes of every character that is not a blank, for checking what a picture covers.
QList<QRectF> InkRects(const QRectF &rect, const QString &displayText, const Style &style);

} // namespace LabelLayout
