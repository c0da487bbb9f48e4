// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/QuestionPicture.h"

#include "content/Positions.h"
#include "content/SetText.h"
#include "forms/Controls.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

// Turns a picture's description into pixels that line up with the label it stands on. An entry's
// characters are located in the label's caption, measured in the label's own style, and drawn by a
// painter shifted from screen to picture coordinates. Written text gets its start from one shared
// calculation, so the rectangle reported for it and the letters drawn agree. Entries with neither
// word nor text go to PictureSource.
int LabelNumber(const PictureEntry &entry)
{
    if (entry.label == QLatin1String("TheQuestion"))
        return 0;
    // The eighth character of the name is the response's index: 2 gives label 3, and a character
    // that is no digit reads as 0 and gives label 1.
    return 1 + std::clamp(entry.label.mid(7, 1).toInt(), 0, 2);
}

// On the stem's second line both line breaks count: with a first line of 40 characters, at 5
// becomes 2 + 40 + 5 = 47.
int DisplayOffset(const PictureEntry &entry)
{
    if (entry.label != QLatin1String("TheQuestion"))
        return entry.at;
    // The stem's label shows an empty line, then its two lines (QuestionFrm::StemCaption).
    return entry.line == 1 ? 1 + entry.at : 2 + static_cast<int>(QuestionTexts[entry.question][1].size()) + entry.at;
}

namespace {

struct Written {
    QFont font;
    QPointF baselineStart; // in the label's own pixels
};

Written WriteIn(Forms::Label *label, const PictureEntry &e)
{
    const QFont &font = label->Style().font;
    const QRectF blanks = LabelLayout::RangeRect(
        label->TextRect(), LabelLayout::DisplayText(label->Caption()), label->Style(), DisplayOffset(e), e.length);
    const QFontMetricsF metrics(font);
    // Blanks from 100 to 160 start a text 40 wide at 110; one 80 wide would centre at 90 and is
    // held at 100.
    const qreal left = std::max(blanks.left(), blanks.center().x() - metrics.horizontalAdvance(e.text) / 2);
    return {font, QPointF(std::round(left), blanks.top() + metrics.ascent())};
}

} // namespace

QRectF WrittenTextRect(Forms::Label *label, const PictureEntry &e)
{
    const Written written = WriteIn(label, e);
    const QFontMetricsF metrics(written.font);
    const QRectF ink = metrics.tightBoundingRect(e.text);
    // Tops are negative above the baseline, so the smaller one is the higher.
    const qreal top = std::min(ink.top(), -metrics.capHeight());
    return QRectF(QPointF(ink.left(), top), QPointF(ink.right(), ink.bottom()))
        .translated(written.baselineStart + label->geometry().topLeft());
}

QImage DrawQuestionPicture(Forms::Label *label, const PictureEntry &e, qreal ratio, QString &error)
{
    const Integer *box = ImagePositions[e.question][e.picture];
    // The box's pixels exactly as the picture box will take them.
    const int x = Geometry::TwipsToPixels(box[1]), y = Geometry::TwipsToPixels(box[2]);
    // Subtracting converted edges, not converting the width alone, keeps rounding in step with the
    // box's edges.
    const QSize size(Geometry::TwipsToPixels(box[1] + box[3]) - x, Geometry::TwipsToPixels(box[2] + box[4]) - y);
    const QColor background = !e.background.isEmpty() ? QColor(e.background)
        : e.picture <= 2                              ? QColor(Qt::white)
                                                      : Forms::ScreenColor;
    error.clear();
    if (e.word.isEmpty() && e.text.isEmpty())
        return PictureSource::DrawDrawing(e, size, background, ratio, error);
    QImage image(std::ceil(size.width() * ratio), std::ceil(size.height() * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    QPainter painter(&image);
    painter.translate(label->geometry().topLeft() - QPoint(x, y));
    if (!e.text.isEmpty()) {
        const Written written = WriteIn(label, e);
        painter.setFont(written.font);
        painter.setPen(Forms::Navy);
        painter.drawText(written.baselineStart, e.text);
        return image;
    }
    LabelLayout::PaintRange(painter, label->TextRect(), LabelLayout::DisplayText(label->Caption()), label->Style(),
        DisplayOffset(e), e.length, Forms::Red);
    return image;
}
