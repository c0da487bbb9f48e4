// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/EarlierReport.h"

#include "content/Drawing.h"
#include "content/PictureSource.h"
#include "content/TextTables.h"
#include "forms/Controls.h"
#include "forms/Fonts.h"
#include "results/KeptResults.h"
#include "results/Profile.h"

#include <QFontMetricsF>
#include <QJsonObject>
#include <QPainter>

#include <memory>

namespace EarlierReport {

namespace {

using Fonts::Face;
using ResultRecord::Result;

constexpr double PixelTwips = 15; // pictures are described in pixels of 1/96 inch
constexpr double CellPadding = 70, RowGap = 60;
const QColor Ink(0, 0, 0);
const QColor Faint(96, 96, 96);
const QColor Rule(176, 176, 176);
const QColor Grey(128, 128, 128);

// A design face at a size in points, set in twips: the report's painter draws in twips.
QFont Font(Face face, double points, bool bold)
{
    QFont font = Fonts::Design(face, points, bold);
    font.setPixelSize(qRound(points * 20));
    return font;
}

// The height text takes wrapped to a width.
double HeightOf(const QString &text, const QFont &font, double width)
{
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
}

struct Text {
    QString text;
    QFont font;
    QColor color;
};

// Draws texts one under another from the top of a box; returns the height they took.
double Stack(QPainter &painter, const QList<Text> &texts, QRectF box)
{
    const double top = box.top();
    for (const Text &text : texts) {
        if (text.text.isEmpty())
            continue;
        const double height = HeightOf(text.text, text.font, box.width());
        painter.setFont(text.font);
        painter.setPen(text.color);
        painter.drawText(QRectF(box.left(), box.top(), box.width(), height), Qt::TextWordWrap, text.text);
        box.setTop(box.top() + height);
    }
    return box.top() - top;
}

double StackHeight(const QList<Text> &texts, double width)
{
    double height = 0;
    for (const Text &text : texts)
        if (!text.text.isEmpty())
            height += HeightOf(text.text, text.font, width);
    return height;
}

QString Percent(int percent)
{
    return Profile::PercentCaption(static_cast<Integer>(percent)).trimmed();
}

// A pair of percentages and below it the counts they rest on: "57 % / 43 %" over "13 / 10"; "none"
// where no answer leaned either way.
QList<Text> Pair(bool any, int first, int second, int firstCount, int secondCount)
{
    const QString pair = ProgramTexts[ProgramReportPair];
    const QFont cell = Font(Face::Sans, 9, false), small = Font(Face::Sans, 8, false);
    if (!any)
        return {{ProgramTexts[ProgramNoneOnThisScale], cell, Ink}};
    return {
        {pair.arg(Percent(first), Percent(second)), cell, Ink}, {pair.arg(firstCount).arg(secondCount), small, Faint}};
}

// A row of the table: number, date, answers, Left/Right, Visual/Auditory, evaluation.
using Row = QList<QList<Text>>;

Row RowOf(const Result &result, const QString &number, bool current)
{
    const QFont cell = Font(Face::Sans, 9, false);
    const QString date = KeptResults::DateShown(result);
    return {{{number, cell, Ink}}, {{current ? ProgramTexts[ProgramReportThisResult].arg(date) : date, cell, Ink}},
        {{QString::number(ResultRecord::Answered(result)), cell, Ink}},
        Pair(KeptResults::HasSides(result), result.leftPercent, result.rightPercent, result.left, result.right),
        Pair(KeptResults::HasSenses(result), result.visualPercent, result.auditoryPercent, result.visual,
            result.auditory),
        {{KeptResults::EvaluationTitle(result), cell, Ink}}};
}

Row Header()
{
    const QFont bold = Font(Face::Sans, 9, true);
    const QString pair = ProgramTexts[ProgramReportPair];
    return {{{QString(), bold, Ink}}, {{ProgramTexts[ProgramReportColumnDate], bold, Ink}},
        {{ProgramTexts[ProgramReportColumnAnswers], bold, Ink}},
        {{pair.arg(LabelTexts[LabelLeft], LabelTexts[LabelRight]), bold, Ink}},
        {{pair.arg(LabelTexts[LabelVisual], LabelTexts[LabelAuditory]), bold, Ink}},
        {{ProgramTexts[ProgramReportColumnEvaluation], bold, Ink}}};
}

// The columns' shares of the page's width.
constexpr double Shares[6] = {0.05, 0.2, 0.1, 0.17, 0.19, 0.29};

double RowHeight(const Row &row, double width)
{
    double height = 0;
    for (qsizetype c = 0; c < row.size(); ++c)
        height = std::max(height, StackHeight(row[c], Shares[c] * width - 2 * CellPadding));
    return height + 2 * CellPadding;
}

void DrawRow(QPainter &painter, const Row &row, double left, double top, double width, bool rule)
{
    double x = left;
    for (qsizetype c = 0; c < row.size(); ++c) {
        const double w = Shares[c] * width;
        Stack(painter, row[c], QRectF(x + CellPadding, top + CellPadding, w - 2 * CellPadding, 1e6));
        x += w;
    }
    if (rule) {
        painter.setPen(QPen(Rule, 10));
        const double y = top + RowHeight(row, width);
        painter.drawLine(QPointF(left, y), QPointF(left + width, y));
    }
}

// The red dot's description with its colours made grey.
QJsonArray GreyShapes(const QJsonArray &shapes)
{
    QJsonArray grey;
    for (const QJsonValue &value : shapes) {
        QJsonObject shape = value.toObject();
        for (const char *key : {"fill", "stroke"})
            if (shape.contains(QLatin1String(key)))
                shape.insert(QLatin1String(key), Grey.name());
        grey.append(shape);
    }
    return grey;
}

// The brain with the trail: grey dots numbered 1, 2 ... in turn, a line joining them to today's
// red dot. Returns the height it takes.
double Trail(QPainter &painter, const Result &current, const QList<Result> &earlier, QPointF topCentre)
{
    const QJsonObject brain = PictureSource::ScreenPicture(QStringLiteral("brain"));
    const QJsonObject dot = PictureSource::ScreenPicture(QStringLiteral("reddot"));
    const QJsonArray size = brain.value(QLatin1String("size")).toArray();
    const QJsonArray dotSize = dot.value(QLatin1String("size")).toArray();
    const double width = size.at(0).toDouble() * PixelTwips, height = size.at(1).toDouble() * PixelTwips;
    const QPointF half(dotSize.at(0).toDouble() * PixelTwips / 2, dotSize.at(1).toDouble() * PixelTwips / 2);
    const QPointF brainAt(topCentre.x() - width / 2, topCentre.y());
    // Where a result's dot stands, as on the results screen over the same picture.
    const auto dotAt = [&](const Result &result) {
        return brainAt
            + QPointF(Profile::DotLeft(static_cast<Integer>(result.rightPercent)) - Profile::BrainLeft,
                Profile::DotTop(static_cast<Integer>(result.visualPercent)) - Profile::BrainTop);
    };
    const auto shapes = [&](const QJsonArray &draw, QPointF at) {
        painter.save();
        painter.translate(at);
        painter.scale(PixelTwips, PixelTwips);
        Draw(painter, draw);
        painter.restore();
    };
    shapes(brain.value(QLatin1String("draw")).toArray(), brainAt);
    QPolygonF line;
    for (const Result &result : earlier)
        line << dotAt(result) + half;
    line << dotAt(current) + half;
    painter.setPen(QPen(Grey, 22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
    const QJsonArray grey = GreyShapes(dot.value(QLatin1String("draw")).toArray());
    // Each number beside its dot, up and to the right of it, where the line from it rarely runs.
    painter.setFont(Font(Face::Sans, 8, true));
    for (qsizetype i = 0; i < earlier.size(); ++i) {
        const QPointF at = dotAt(earlier[i]);
        shapes(grey, at);
        painter.setPen(Ink);
        painter.drawText(at + QPointF(2 * half.x() + 20, 10), QString::number(i + 1));
    }
    shapes(dot.value(QLatin1String("draw")).toArray(), dotAt(current));
    return height;
}

} // namespace

QList<Page> Pages(QSizeF paper, double margin, const Result &current, const QList<Result> &earlier)
{
    if (earlier.isEmpty())
        return {};
    const double left = margin, width = paper.width() - 2 * margin, bottom = paper.height() - margin;
    const QList<Text> heading {{ProgramTexts[ProgramReportEarlier], Font(Face::Serif, 18, true), Forms::Navy}};
    const QList<Text> intro {
        {ProgramTexts[ProgramReportEarlierIntro].arg(current.name), Font(Face::Sans, 9.5, false), Faint}};
    const QList<Text> note {{ProgramTexts[ProgramReportEarlierNote], Font(Face::Sans, 9, false), Faint}};
    QList<Row> rows;
    for (qsizetype i = 0; i < earlier.size(); ++i)
        rows << RowOf(earlier[i], QString::number(i + 1), false);
    rows << RowOf(current, QString(), true);
    const Row header = Header();

    // Page by page: the first holds the heading, the introduction and the trail above the table;
    // each its share of the rows under the table's header; the note follows the last row, on a page
    // of its own where the last has no room for it.
    struct Sheet {
        qsizetype from = 0, to = 0;
        double tableTop = 0, end = 0;
    };
    const double introTop = margin + StackHeight(heading, width) + 240;
    const double trailTop = introTop + StackHeight(intro, width) + 240;
    const double trailHeight
        = PictureSource::ScreenPicture(QStringLiteral("brain")).value(QLatin1String("size")).toArray().at(1).toDouble()
        * PixelTwips;
    QList<Sheet> sheets;
    for (qsizetype next = 0; next < rows.size();) {
        Sheet sheet;
        sheet.from = next;
        sheet.tableTop = sheets.isEmpty() ? trailTop + trailHeight + 300 : margin;
        double y = sheet.tableTop + RowHeight(header, width);
        // At least one row on every page, however tall.
        while (next < rows.size() && (next == sheet.from || y + RowHeight(rows[next], width) <= bottom))
            y += RowHeight(rows[next++], width);
        sheet.to = next;
        sheet.end = y;
        sheets << sheet;
    }
    const bool noteApart = sheets.last().end + 2 * RowGap + StackHeight(note, width) > bottom;

    QList<Page> pages;
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        const Sheet sheet = sheets[i];
        const bool first = i == 0, withNote = i == sheets.size() - 1 && !noteApart;
        auto shown = std::make_shared<QList<Row>>(rows.mid(sheet.from, sheet.to - sheet.from));
        pages << [=](QPainter &painter) {
            if (first) {
                Stack(painter, heading, QRectF(left, margin, width, 1e6));
                Stack(painter, intro, QRectF(left, introTop, width, 1e6));
                Trail(painter, current, earlier, QPointF(paper.width() / 2, trailTop));
            }
            double top = sheet.tableTop;
            DrawRow(painter, header, left, top, width, true);
            top += RowHeight(header, width);
            for (const Row &row : *shown) {
                DrawRow(painter, row, left, top, width, true);
                top += RowHeight(row, width);
            }
            if (withNote)
                Stack(painter, note, QRectF(left, top + 2 * RowGap, width, 1e6));
        };
    }
    if (noteApart)
        pages << [=](QPainter &painter) { Stack(painter, note, QRectF(left, margin, width, 1e6)); };
    return pages;
}

} // namespace EarlierReport
