// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/LabelLayout.h"

#include <QPainter>
#include <QTextLayout>
#include <functional>
#include <memory>
#include <vector>

namespace LabelLayout {

namespace {

// One newline-separated part of the display text. QTextLayout cannot be copied or moved, so the
// vector holds it by pointer.
struct Paragraph {
    std::unique_ptr<QTextLayout> layout;
    int offset; // of its first character in the display text
};

// Lays out every line of the text inside rect; lines of a paragraph wrap at word boundaries.
std::vector<Paragraph> Layout(const QRectF &rect, const QString &text, const Style &style)
{
    std::vector<Paragraph> paragraphs;
    // Only the horizontal alignment is kept; the text starts at the top of rect whatever the
    // vertical alignment.
    QTextOption option(style.alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(style.wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    qreal y = rect.top();
    int offset = 0;
    // Empty parts are kept, and an empty part still gets one line, so a blank line takes up its
    // height and each paragraph has a last line for TextHeight to read.
    for (const QString &part : text.split(QLatin1Char('\n'))) {
        auto layout = std::make_unique<QTextLayout>(part, style.font);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            // The width decides how much text the line takes, so it must be set before the height
            // is read or the next line is created.
            line.setLineWidth(rect.width());
            line.setPosition(QPointF(rect.left(), y));
            y += line.height();
        }
        layout->endLayout();
        paragraphs.push_back({std::move(layout), offset});
        // The 1 stands for the newline that split removed: "ab\ncd" gives offsets 0 and 3.
        offset += static_cast<int>(part.size()) + 1;
    }
    return paragraphs;
}

} // namespace

// Copies the caption in one pass. Positions given to PaintRange and RangeRect count characters of
// this result, not of the caption: "&File" becomes "File", so F is at 0.
QString DisplayText(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == QLatin1Char('&')) {
            // A pair is consumed whole, so "&&&x" shows "&x"; a lone mark, even at the very end,
            // is dropped.
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) {
                shown.append(c);
                ++i;
            }
            continue;
        }
        if (c == QLatin1Char('\r')) {
            shown.append(QLatin1Char('\n'));
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('\n'))
                ++i;
            continue;
        }
        shown.append(c);
    }
    return shown;
}

void Paint(QPainter &painter, const QRectF &rect, const QString &displayText, const Style &style, const QColor &color)
{
    painter.save();
    painter.setPen(color);
    // Lines that run past rect are cut off here; PaintRange sets no clip of its own.
    painter.setClipRect(rect);
    for (const Paragraph &paragraph : Layout(rect, displayText, style))
        paragraph.layout->draw(&painter, QPointF(0, 0));
    painter.restore();
}

void PaintRange(QPainter &painter, const QRectF &rect, const QString &displayText, const Style &style, int from,
    int length, const QColor &color)
{
    painter.save();
    // The whole paragraph is drawn, but only the range gets a visible color, so its characters
    // keep the places they have in the full text.
    painter.setPen(Qt::transparent);
    for (const Paragraph &paragraph : Layout(rect, displayText, style)) {
        // The part of the range inside this paragraph, in its own positions. For "ab\ncd" with
        // from 1 and length 3, the first paragraph gives 1 to 2 (b) and the second 0 to 1 (c).
        const int start = std::max(0, from - paragraph.offset);
        const int end = std::min<int>(paragraph.layout->text().size(), from + length - paragraph.offset);
        if (end <= start)
            continue;
        QTextLayout::FormatRange range;
        range.start = start;
        range.length = end - start;
        range.format.setForeground(color);
        paragraph.layout->draw(&painter, QPointF(0, 0), {range});
    }
    painter.restore();
}

// Paragraphs are stacked downwards, so the last one's bottom line decides. Empty text still
// measures one line high.
qreal TextHeight(const QRectF &rect, const QString &displayText, const Style &style)
{
    qreal bottom = rect.top();
    for (const Paragraph &paragraph : Layout(rect, displayText, style)) {
        const QTextLine last = paragraph.layout->lineAt(paragraph.layout->lineCount() - 1);
        bottom = last.y() + last.height();
    }
    return bottom - rect.top();
}

QRectF RangeRect(const QRectF &rect, const QString &displayText, const Style &style, int from, int length)
{
    for (const Paragraph &paragraph : Layout(rect, displayText, style)) {
        const int local = from - paragraph.offset;
        // A range that crosses a newline fits in no paragraph, so the loop ends and the empty
        // rectangle is returned.
        if (local < 0 || local + length > paragraph.layout->text().size())
            continue;
        const QTextLine line = paragraph.layout->lineForTextPosition(local);
        // The range starts on this line but wraps onto the next, so no single box can hold it.
        if (!line.isValid() || local + length > line.textStart() + line.textLength())
            return {};
        const qreal left = line.cursorToX(local);
        const qreal right = line.cursorToX(local + length);
        return QRectF(QPointF(left, line.y()), QPointF(right, line.y() + line.height()));
    }
    return {};
}

QList<QRectF> InkRects(const QRectF &rect, const QString &displayText, const Style &style)
{
    QList<QRectF> rects;
    for (const Paragraph &paragraph : Layout(rect, displayText, style)) {
        const QString &text = paragraph.layout->text();
        for (int i = 0; i < text.size(); ++i) {
            if (text.at(i).isSpace())
                continue;
            const QTextLine line = paragraph.layout->lineForTextPosition(i);
            if (!line.isValid())
                continue;
            rects.append(
                QRectF(QPointF(line.cursorToX(i), line.y()), QPointF(line.cursorToX(i + 1), line.y() + line.height())));
        }
    }
    return rects;
}

} // namespace LabelLayout
