// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/Report.h"

#include "content/Drawing.h"
#include "content/Images.h"
#include "content/PictureSource.h"
#include "content/TextTables.h"
#include "forms/Controls.h"
#include "forms/Fonts.h"
#include "results/AnswerCounts.h"
#include "results/EarlierReport.h"
#include "results/KeptResults.h"
#include "results/Profile.h"
#include "results/ReportText.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <functional>
#include <memory>
#include <vector>

#ifndef CORTEXIA_VERSION
#define CORTEXIA_VERSION "unknown"
#endif

namespace Report {

namespace {

using Fonts::Face;
using ResultRecord::Result;

// The page, in twips (1/1440 inch) from the paper's top left corner. The profile figure stands at
// a fixed place on page 1, centred across the paper, so it is found in the same place on every
// report; only a heading too long for the space above it pushes it down.
constexpr double Margin = 1080;          // on every side: three quarters of an inch
constexpr double FooterBaseline = 560;   // the page number's baseline, above the paper's bottom edge
constexpr double FigureTop = 2900;       // the top of the Auditory percentage above the brain
constexpr double BrainBelowFigure = 640; // from the figure's top to the brain picture's
constexpr double PixelTwips = 15;        // pictures are described in pixels of 1/96 inch
constexpr double ParagraphGap = 120;

const QColor Ink(0, 0, 0);
const QColor Faint(96, 96, 96);
const QColor Rule(176, 176, 176);

// A design face at a size in points, with its size set in twips: the painter draws in twips.
QFont Font(Face face, double points, bool bold)
{
    QFont font = Fonts::Design(face, points, bold);
    font.setPixelSize(qRound(points * 20));
    return font;
}

// One run of text in its own face and colour.
struct Span {
    QString text;
    QFont font;
    QColor color;
};

using Laid = std::shared_ptr<QTextLayout>;

// Lays text out in lines of the given width, each line's top at 0 (it is placed when drawn).
Laid Lay(const QList<Span> &spans, double width, Qt::Alignment alignment)
{
    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (const Span &span : spans) {
        QTextCharFormat format;
        format.setFont(span.font);
        format.setForeground(span.color);
        formats.append({static_cast<int>(text.size()), static_cast<int>(span.text.size()), format});
        text += span.text;
    }
    auto layout = std::make_shared<QTextLayout>(text, spans.value(0).font);
    layout->setFormats(formats);
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF());
    }
    layout->endLayout();
    return layout;
}

Laid Lay(const QString &text, const QFont &font, const QColor &color, double width, Qt::Alignment alignment)
{
    return Lay(QList<Span> {{text, font, color}}, width, alignment);
}

// The height of laid lines: of them all, or of the first lines of them when fewer are asked for.
double Height(const Laid &laid, int lines = -1)
{
    const int count = lines < 0 ? laid->lineCount() : std::min(lines, laid->lineCount());
    double height = 0;
    for (int i = 0; i < count; ++i)
        height += laid->lineAt(i).height();
    return height;
}

using Item = std::function<void(QPainter &)>;

// The pages as lists of what is drawn on them, filled from the top down; a page is drawn only once
// all are known, so each can say how many there are.
struct Pages {
    QSizeF paper;
    std::vector<std::vector<Item>> items;
    double y = Margin;

    explicit Pages(QSizeF size) : paper(size) { NewPage(); }

    double Left() const { return Margin; }
    double Width() const { return paper.width() - 2 * Margin; }
    double Bottom() const { return paper.height() - Margin; }

    void NewPage()
    {
        items.emplace_back();
        y = Margin;
    }
    void Add(Item item) { items.back().push_back(std::move(item)); }
    // Starts a new page unless the height still fits on this one (or nothing is on it yet).
    void Keep(double height)
    {
        if (y + height > Bottom() && !items.back().empty())
            NewPage();
    }

    // Draws laid lines from (left, top) down, in place: no page break.
    void Place(const Laid &laid, QPointF at)
    {
        for (int i = 0; i < laid->lineCount(); ++i) {
            const double lineHeight = laid->lineAt(i).height();
            Add([laid, i, at](QPainter &painter) { laid->lineAt(i).draw(&painter, at); });
            at.ry() += lineHeight;
        }
    }

    // Lines in the flow, from the current height down, breaking to a new page between lines; never
    // after a paragraph's first line or before its last, so neither stands alone.
    void Flow(const Laid &laid, double left)
    {
        const int count = laid->lineCount();
        for (int i = 0; i < count; ++i) {
            const double lineHeight = laid->lineAt(i).height();
            const bool pair = (i == 0 || i == count - 2) && i + 1 < count;
            Keep(lineHeight + (pair ? laid->lineAt(i + 1).height() : 0));
            const QPointF at(left, y);
            Add([laid, i, at](QPainter &painter) { laid->lineAt(i).draw(&painter, at); });
            y += lineHeight;
        }
    }
    void Flow(const Laid &laid) { Flow(laid, Left()); }
};

// A picture described in pixels, drawn as shapes with its top left corner at the given place.
void DrawShapes(QPainter &painter, const QJsonArray &shapes, QPointF at)
{
    painter.save();
    painter.translate(at);
    painter.scale(PixelTwips, PixelTwips);
    Draw(painter, shapes);
    painter.restore();
}

QSizeF SizeOf(const PictureEntry &entry)
{
    return QSizeF(entry.size) * PixelTwips;
}

// A question's drawing with its own background, if it has one, framed by a thin rule.
void DrawPicture(QPainter &painter, const PictureEntry &entry, QPointF at)
{
    const QRectF box(at, SizeOf(entry));
    if (!entry.background.isEmpty())
        painter.fillRect(box, QColor(entry.background));
    DrawShapes(painter, entry.draw, at);
    painter.setPen(QPen(Rule, 10));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(-30, -30, 30, 30));
}

// The title: as large as fits on one line, down to 11 points; a name longer than that wraps.
Laid LayTitle(const QString &title, double width)
{
    for (const double points : {22.0, 18.0, 15.0, 13.0}) {
        const Laid laid = Lay(title, Font(Face::Serif, points, true), Forms::Navy, width, Qt::AlignLeft);
        if (laid->lineCount() <= 1)
            return laid;
    }
    return Lay(title, Font(Face::Serif, 11, true), Forms::Navy, width, Qt::AlignLeft);
}

// A percentage with its name above the count it rests on: "Left  65 %", "13 of 20". Where no answer
// leaned either way on the scale, "none", as on the results screen, rather than a 50 nothing measured.
Laid Share(const QString &name, int percent, int count, int of, double width, Qt::Alignment alignment)
{
    const QFont label = Font(Face::Serif, 14, true);
    if (of == 0)
        return Lay({{name + QStringLiteral("  "), label, Forms::Navy},
                       {ProgramTexts[ProgramNoneOnThisScale], label, Forms::Red}},
            width, alignment);
    return Lay({{name + QStringLiteral("  "), label, Forms::Navy},
                   {Profile::PercentCaption(static_cast<Integer>(percent)).trimmed(), label, Forms::Red},
                   {QStringLiteral("\u2028") + ProgramTexts[ProgramReportShare].arg(count).arg(of),
                       Font(Face::Sans, 9, false), Ink}},
        width, alignment);
}

// The brain with the red dot, the four percentages around it. It stands at the same place on every
// report but where the heading above it is taller; where it no longer fits below the heading (a
// name hundreds of letters long), it starts page 2, whole.
void FlowBrainWithShares(Pages &pages, const Result &result)
{
    const QJsonObject brain = PictureSource::ScreenPicture(QStringLiteral("brain"));
    const QJsonObject dot = PictureSource::ScreenPicture(QStringLiteral("reddot"));
    const QJsonArray size = brain.value(QLatin1String("size")).toArray();
    const double width = size.at(0).toDouble() * PixelTwips, height = size.at(1).toDouble() * PixelTwips;
    const double side = (pages.paper.width() - width) / 2 - pages.Left() - 200;
    const Laid auditory = Share(LabelTexts[LabelAuditory], result.auditoryPercent, result.auditory,
        result.visual + result.auditory, pages.Width(), Qt::AlignHCenter);
    const Laid visual = Share(LabelTexts[LabelVisual], result.visualPercent, result.visual,
        result.visual + result.auditory, pages.Width(), Qt::AlignHCenter);
    const Laid left = Share(
        LabelTexts[LabelLeft], result.leftPercent, result.left, result.left + result.right, side, Qt::AlignRight);
    const Laid right = Share(
        LabelTexts[LabelRight], result.rightPercent, result.right, result.left + result.right, side, Qt::AlignLeft);

    double top = std::max(FigureTop, pages.y + 200);
    if (top + BrainBelowFigure + height + 110 + Height(visual) > pages.Bottom()) {
        pages.NewPage();
        top = pages.y;
    }
    const QPointF brainAt((pages.paper.width() - width) / 2, top + BrainBelowFigure);
    // The dot stands where the results screen puts it over the same picture.
    const QPointF dotAt = brainAt
        + QPointF(Profile::DotLeft(static_cast<Integer>(result.rightPercent)) - Profile::BrainLeft,
            Profile::DotTop(static_cast<Integer>(result.visualPercent)) - Profile::BrainTop);
    const QJsonArray brainShapes = brain.value(QLatin1String("draw")).toArray();
    const QJsonArray dotShapes = dot.value(QLatin1String("draw")).toArray();
    pages.Add([=](QPainter &painter) {
        DrawShapes(painter, brainShapes, brainAt);
        DrawShapes(painter, dotShapes, dotAt);
    });
    pages.Place(auditory, QPointF(pages.Left(), top));
    const double middle = brainAt.y() + height / 2 - Height(left) / 2;
    pages.Place(left, QPointF(pages.Left(), middle));
    pages.Place(right, QPointF(brainAt.x() + width + 200, middle));
    pages.Place(visual, QPointF(pages.Left(), brainAt.y() + height + 110));
    pages.y = brainAt.y() + height + 110 + Height(visual) + 160;
}

// Under the figure: what the drawing stands for, what the figures rest on and how little moves
// them.
void FlowFigureNotes(Pages &pages, const Result &result)
{
    // The drawing is the popular idea's map, not a picture of the person's brain: the page says so
    // as the results screen does.
    const bool senses = result.visual + result.auditory > 0;
    pages.Flow(Lay(ProgramTexts[senses ? ProgramMapNote : ProgramMapNoteNoSenses], Font(Face::Sans, 9, false), Faint,
        pages.Width(), Qt::AlignHCenter));
    pages.y += 80;

    // What the figures rest on, in the words of the results screen, and how little moves them.
    QStringList codes;
    for (const ResultRecord::Answer &answer : result.answers)
        if (answer.question >= 1 && answer.question <= 60 && ResultRecord::Chosen(answer))
            codes << AnswerCodes[answer.question][answer.response];
    const Laid counts = Lay(
        AnswerCounts::Sentence(AnswerCounts::Count(codes)) + QStringLiteral("  ") + ProgramTexts[ProgramFiguresMove],
        Font(Face::Sans, 10, false), Ink, pages.Width(), Qt::AlignHCenter);
    pages.Flow(counts);
    pages.y += 80;

    const Laid note
        = Lay(ProgramTexts[ProgramReportAnswered].arg(ResultRecord::Answered(result)).arg(result.answers.size())
                + QStringLiteral("  ") + ProgramTexts[ProgramReportShareNote],
            Font(Face::Sans, 9, false), Faint, pages.Width(), Qt::AlignHCenter);
    pages.Flow(note);
}

void FirstPage(Pages &pages, const Result &result, const QList<Result> &earlier)
{
    pages.Flow(LayTitle(Title(result.name), pages.Width()));
    pages.y += 60;
    pages.Flow(Lay(QLocale().toString(result.written.date(), QLocale::LongFormat), Font(Face::Sans, 11, false), Ink,
        pages.Width(), Qt::AlignLeft));
    pages.y += 140;
    pages.Flow(
        Lay(ProgramTexts[ProgramReportFraming], Font(Face::Sans, 9.5, false), Faint, pages.Width(), Qt::AlignLeft));
    FlowBrainWithShares(pages, result);
    FlowFigureNotes(pages, result);
    if (!earlier.isEmpty()) {
        pages.y += 80;
        pages.Flow(Lay(
            KeptResults::LastTime(earlier.last()), Font(Face::Sans, 10, false), Ink, pages.Width(), Qt::AlignHCenter));
    }

    pages.y += 240;
    const Laid heading
        = Lay(LabelTexts[LabelEvaluation], Font(Face::Serif, 14, true), Forms::Navy, pages.Width(), Qt::AlignLeft);
    pages.Keep(Height(heading) * 3);
    pages.Flow(heading);
    pages.y += ParagraphGap;
    const QString(&paragraphs)[8] = EvaluationTexts[std::clamp(result.evaluation, 1, 25)];
    const QFont body = Font(Face::Sans, 10, false);
    for (int p = 1; p <= 7; ++p) {
        if (paragraphs[p].isEmpty())
            continue;
        pages.Flow(Lay(p == 1 ? result.name + paragraphs[1] : paragraphs[p], body, Ink, pages.Width(), Qt::AlignLeft));
        pages.y += ParagraphGap;
    }
}

// The pictures of question q that stand on a label: 0 the stem, 1..3 responses A..C.
QList<const PictureEntry *> PicturesOn(int q, int label)
{
    QList<const PictureEntry *> on;
    for (int p = 1; p <= 8; ++p) {
        const PictureEntry *entry = PictureSource::Of(Images::SlotOf(q, p));
        if (!entry)
            continue;
        const bool stem = entry->label == QLatin1String("TheQuestion");
        if (label == 0 ? stem : !stem && entry->label.mid(7, 1).toInt() == label - 1)
            on << entry;
    }
    return on;
}

// A line of a stem or a response as words: a picture's gap reads as the words it shows or as the
// short name of what it is a picture of.
QString AsWords(const QString &line, const QList<const PictureEntry *> &pictures)
{
    QList<ReportText::Cover> covers;
    for (const PictureEntry *entry : pictures)
        covers.append({entry->at, entry->length, ReportText::InSentence(*entry)});
    return ReportText::AsWords(line, covers);
}

QString StemWords(int q)
{
    const QList<const PictureEntry *> pictures = PicturesOn(q, 0);
    QStringList lines;
    for (int line = 1; line <= 2; ++line) {
        QList<const PictureEntry *> onLine;
        for (const PictureEntry *entry : pictures)
            if (entry->line == line)
                onLine << entry;
        const QString words = AsWords(QuestionTexts[q][line], onLine);
        if (!words.isEmpty())
            lines << words;
    }
    // A first line that ends a sentence is followed by two blanks, as inside any text.
    if (lines.size() == 2 && lines[0].endsWith(QLatin1Char('.')))
        return lines[0] + QStringLiteral("  ") + lines[1];
    return lines.join(QLatin1Char(' '));
}

// The drawings among a label's pictures (not its words), side by side in rows no wider than width.
struct Row {
    QList<const PictureEntry *> pictures;
    double height = 0;
};
constexpr double PictureGap = 300, RowSpace = 100; // between pictures; above and below a row

QList<Row> DrawingRows(const QList<const PictureEntry *> &pictures, double width)
{
    QList<Row> rows;
    double x = 0;
    for (const PictureEntry *entry : pictures) {
        if (!entry->word.isEmpty() || !entry->text.isEmpty())
            continue;
        const QSizeF size = SizeOf(*entry);
        if (rows.isEmpty() || (!rows.last().pictures.isEmpty() && x + size.width() > width)) {
            rows.append(Row());
            x = 0;
        }
        rows.last().pictures << entry;
        rows.last().height = std::max(rows.last().height, size.height());
        x += size.width() + PictureGap;
    }
    return rows;
}

double Height(const QList<Row> &rows)
{
    double height = 0;
    for (const Row &row : rows)
        height += row.height + 2 * RowSpace;
    return height;
}

void FlowDrawings(Pages &pages, const QList<Row> &rows, double left)
{
    for (const Row &row : rows) {
        pages.y += RowSpace;
        pages.Keep(row.height + RowSpace);
        double x = left;
        for (const PictureEntry *entry : row.pictures) {
            const QPointF corner(x, pages.y);
            pages.Add([entry, corner](QPainter &painter) { DrawPicture(painter, *entry, corner); });
            x += SizeOf(*entry).width() + PictureGap;
        }
        pages.y += row.height + RowSpace;
    }
}

// One part of a question as the page shows it: lines of text or rows of drawings, from a left
// edge, after a space above it.
struct Part {
    double above = 0;
    Laid lines;
    QList<Row> drawings;
    double left = 0;
};

// The height parts take from the top of the first, the space above it not counted; the last one
// counted to its first lines only, when lastLines says how many.
double Height(const std::vector<Part> &parts, int lastLines = -1)
{
    double height = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part &part = parts[i];
        height += (i > 0 ? part.above : 0)
            + (part.lines ? Height(part.lines, i + 1 == parts.size() ? lastLines : -1) : Height(part.drawings));
    }
    return height;
}

// Flows parts from the top of the first: the space above the first is the caller's to give.
void FlowParts(Pages &pages, const std::vector<Part> &parts)
{
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            pages.y += parts[i].above;
        if (parts[i].lines)
            pages.Flow(parts[i].lines, parts[i].left);
        else
            FlowDrawings(pages, parts[i].drawings, parts[i].left);
    }
}

// A question as asked, with the response chosen, what it is classed as and what it reveals.
void FlowQuestion(Pages &pages, const Result &result, int position)
{
    const ResultRecord::Answer &answer = result.answers[position - 1];
    const int q = std::clamp(answer.question, 1, 60), r = answer.response;
    const bool chosen = ResultRecord::Chosen(answer);
    const QFont body = Font(Face::Sans, 10, false), bold = Font(Face::Sans, 10, true);
    const double indent = 360, left = pages.Left() + indent, width = pages.Width() - indent;

    // The question as asked: its heading, its stem, the stem's drawings.
    const std::vector<Part> asked = {
        {0,
            Lay(LabelTexts[LabelQuestionNumber].left(9) + QString::number(position) + LabelTexts[LabelNumberOf]
                    + QString::number(result.answers.size()),
                Font(Face::Serif, 12, true), Forms::Navy, pages.Width(), Qt::AlignLeft),
            {}, pages.Left()},
        {40, Lay(StemWords(q), Font(Face::Sans, 10.5, false), Ink, width, Qt::AlignLeft), {}, left},
        {0, {}, DrawingRows(PicturesOn(q, 0), width), left},
    };
    // The answer: the response chosen and its drawings, its classification and its explanation; or
    // that none was chosen.
    const QString response
        = chosen ? AsWords(AnswerTexts[q][r], PicturesOn(q, r)) : ProgramTexts[ProgramReportNotAnswered];
    std::vector<Part> answered
        = {{80, Lay({{LabelTexts[LabelYourAnswer] + QLatin1Char(' '), bold, Ink}, {response, body, Ink}}, width,
                     Qt::AlignLeft),
            {}, left}};
    if (chosen) {
        answered.push_back({0, {}, DrawingRows(PicturesOn(q, r), width), left});
        answered.push_back({40, Lay(SummaryTexts[q][r], body, Forms::Red, width, Qt::AlignLeft), {}, left});
        answered.push_back({40, Lay(ExplanationTexts[q][r], body, Ink, width, Qt::AlignLeft), {}, left});
    }

    // A question is read as one piece: the whole of it starts on a new page unless it fits on this
    // one. Only a question taller than a page is broken, and then as before: the heading with the
    // stem, the response with its classification and the start of its explanation.
    const double separator = position > 1 ? 160 : 0;
    const double askedHeight = separator + Height(asked) + answered.front().above;
    const double whole = askedHeight + Height(answered);
    pages.Keep(whole <= pages.Bottom() - Margin ? whole : askedHeight);
    if (separator > 0 && pages.y > Margin) {
        const double y = pages.y, from = pages.Left(), right = pages.Left() + pages.Width();
        pages.Add([=](QPainter &painter) {
            painter.setPen(QPen(Rule, 10));
            painter.drawLine(QPointF(from, y), QPointF(right, y));
        });
        pages.y += separator;
    }
    FlowParts(pages, asked);
    pages.y += answered.front().above;
    if (chosen)
        pages.Keep(Height(answered, 2));
    FlowParts(pages, answered);
    pages.y += 260;
}

void Compose(Pages &pages, const Result &result, const QList<Result> &earlier)
{
    FirstPage(pages, result, earlier);
    for (const EarlierReport::Page &page : EarlierReport::Pages(pages.paper, Margin, result, earlier)) {
        pages.NewPage();
        pages.Add(page);
    }
    if (result.answers.isEmpty())
        return;
    pages.NewPage();
    pages.Flow(Lay(
        ProgramTexts[ProgramReportAnswers], Font(Face::Serif, 18, true), Forms::Navy, pages.Width(), Qt::AlignLeft));
    pages.y += 240;
    for (int position = 1; position <= result.answers.size(); ++position)
        FlowQuestion(pages, result, position);
}

} // namespace

QPageSize PaperFor(const QLocale &locale)
{
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

QString Title(const QString &name)
{
    return LabelTexts[LabelProgramName] + LabelTexts[LabelFileNameFor] + name;
}

QString Maker()
{
    return LabelTexts[LabelProgramName] + QStringLiteral(" " CORTEXIA_VERSION);
}

void Paint(QPagedPaintDevice &device, const Result &result, const QList<Result> &earlier)
{
    Fonts::AddDrawingFaces();
    const QPageLayout layout = device.pageLayout();
    const QRectF paper = layout.fullRectPoints();
    const QRectF printable = layout.paintRectPoints();
    Pages pages(paper.size() * 20);
    Compose(pages, result, earlier);

    const int count = static_cast<int>(pages.items.size());
    const QFont footer = Font(Face::Sans, 8.5, false);
    QPainter painter(&device);
    for (int page = 0; page < count; ++page) {
        if (page > 0)
            device.newPage();
        painter.save();
        // Twips from the paper's corner, wherever the device's own origin lies.
        painter.scale(device.logicalDpiX() / 1440.0, device.logicalDpiY() / 1440.0);
        painter.translate(-printable.topLeft() * 20);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const Item &item : pages.items[page])
            item(painter);
        const Laid number = Lay(
            ProgramTexts[ProgramReportPage].arg(page + 1).arg(count), footer, Faint, pages.Width(), Qt::AlignHCenter);
        number->lineAt(0).draw(
            &painter, QPointF(Margin, paper.height() * 20 - FooterBaseline - number->lineAt(0).ascent()));
        painter.restore();
    }
}

QByteArray Pdf(const Result &result, const QList<Result> &earlier, const QPageSize &paper)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(), QPageLayout::Point));
        const QString title = Title(result.name);
        writer.setTitle(title);
        writer.setCreator(Maker());
        // Qt writes no author or subject into the document's information dictionary; PDF readers
        // take both from this description too.
        writer.setDocumentXmpMetadata(ResultRecord::Xmp(
            title, LabelTexts[LabelProgramName], ProgramTexts[ProgramReportSubject], Maker(), result.written));
        writer.addFileAttachment(QString::fromLatin1(AttachmentName),
            ResultRecord::Json(result, QStringLiteral(CORTEXIA_VERSION)), QStringLiteral("application/json"));
        Paint(writer, result, earlier);
    }
    return buffer.data();
}

} // namespace Report
