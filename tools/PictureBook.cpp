// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/PictureBook.h"

#include "app/State.h"
#include "content/Positions.h"
#include "content/SetText.h"
#include "screens/QuestionFrm.h"

#include <QFile>
#include <QFontMetricsF>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// Puts a question's texts on the screen's labels, measures where their letters and pictures fall,
// and reports what collides or does not fit. The text tables must be loaded first, and the
// measuring functions take the labels as they stand, so ShowQuestionLabels has to run for the
// question before CoveredRect or RoomAroundWord; LayoutFaults calls it itself. Positions come from
// the tables in twips and are compared in pixels of the question screen, with each label's own
// corner added to what is measured inside it. The functions that read files do not return an
// error: they print it and end the process here.
void ToolFail(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    // Ends the whole process, so objects still alive in the calling functions are not destroyed.
    std::exit(1);
}

QMap<int, PictureEntry> ReadPictureBook(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        ToolFail(path + QStringLiteral(": ") + file.errorString());
    QMap<int, PictureEntry> book;
    const QString error = PictureEntries::Read(file.readAll(), book);
    if (!error.isEmpty())
        ToolFail(path + QStringLiteral(": ") + error);
    return book;
}

Forms::Label *LabelOf(QuestionFrm &screen, const PictureEntry &entry)
{
    // Number 0 is the question itself and 1 to 3 are the responses, held from index 0: number 2
    // gives Answer[1], response B.
    const int label = LabelNumber(entry);
    return label == 0 ? screen.TheQuestion : screen.Answer[label - 1];
}

void ReadTextTables(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        ToolFail(path + QStringLiteral(": ") + file.errorString());
    const QString error = ReadTexts(file.readAll());
    if (!error.isEmpty())
        ToolFail(path + QStringLiteral(": ") + error);
}

QRectF CoveredRect(QuestionFrm &screen, const PictureEntry &entry)
{
    Forms::Label *label = LabelOf(screen, entry);
    // The range is counted in the text as displayed, not in the caption, so DisplayText and
    // DisplayOffset have to be used together.
    const QString shown = LabelLayout::DisplayText(label->Caption());
    const QRectF rect
        = LabelLayout::RangeRect(label->TextRect(), shown, label->Style(), DisplayOffset(entry), entry.length);
    // The rectangle so far is relative to the label; this moves it to the screen's coordinates,
    // where pictures and buttons are measured.
    return rect.translated(label->geometry().topLeft());
}

void ShowQuestionLabels(QuestionFrm &screen, int q)
{
    // The question's label gets only its caption and stays where the screen has it; the responses
    // below are also moved to their places in the table.
    screen.TheQuestion->SetCaption(QuestionFrm::StemCaption(q));
    for (int r = 1; r <= 3; ++r) {
        screen.Answer[r - 1]->SetCaption(AnswerTexts[q][r]);
        screen.Answer[r - 1]->SetBorderStyle(0);
        screen.Answer[r - 1]->Place(
            AnswerPositions[q][r][1], AnswerPositions[q][r][2], AnswerPositions[q][r][3], AnswerPositions[q][r][4]);
    }
}

namespace {

// Takes a table row of left, top, width and height in twips, at indexes 1 to 4. The far edges are
// converted as sums and the near ones subtracted, so two boxes that share an edge in twips share
// it in pixels; converting the width by itself could round differently.
QRect PixelBox(const Integer *row)
{
    const int x = Geometry::TwipsToPixels(row[1]), y = Geometry::TwipsToPixels(row[2]);
    return QRect(x, y, Geometry::TwipsToPixels(row[1] + row[3]) - x, Geometry::TwipsToPixels(row[2] + row[4]) - y);
}

// Where the ink of each letter of a label stands, in screen pixels, with the characters
// [skipFrom, skipTo) left out.
QList<QRectF> Ink(Forms::Label *label, int skipFrom = -1, int skipTo = -1)
{
    QList<QRectF> ink;
    const QString shown = LabelLayout::DisplayText(label->Caption());
    const QList<QRectF> cells = LabelLayout::InkRects(label->TextRect(), shown, label->Style());
    const QFontMetricsF metrics(label->Style().font);
    // Counts the cells, which are taken to stand one for each character that is not a space. In "a
    // bc" the characters 0, 2 and 3 use cells 0, 1 and 2. A character left out still uses up its
    // cell, or all later letters would be measured in the wrong place.
    int k = 0;
    for (int i = 0; i < shown.size() && k < cells.size(); ++i) {
        if (shown.at(i).isSpace())
            continue;
        // With the defaults of -1 the second condition holds for every index, so nothing is left
        // out.
        if (i < skipFrom || i >= skipTo) {
            // The glyph's rectangle is relative to the baseline, with negative y above it; adding
            // the ascent to the top of the cell brings it to the right height.
            const QRectF glyph = metrics.tightBoundingRect(QString(shown.at(i)));
            ink.append(glyph.translated(cells[k].left(), cells[k].top() + metrics.ascent())
                           .translated(label->geometry().topLeft()));
        }
        ++k;
    }
    return ink;
}

// The pixels a letter's ink fills by at least half; its faint anti-aliased edge may touch a picture.
QRect Pixels(const QRectF &ink)
{
    // A QRect made from two points includes both, hence the - 1. Ink from 10.4 to 13.6 gives
    // pixels 10 to 13, while ink from 10.6 to 11.2 fills no pixel by half and gives an empty
    // rectangle.
    return QRect(
        QPoint(qRound(ink.left()), qRound(ink.top())), QPoint(qRound(ink.right()) - 1, qRound(ink.bottom()) - 1));
}

QRectF Union(const QList<QRectF> &rects)
{
    // Starts as a null rectangle, which united ignores, so the origin is not drawn into the
    // result. An empty list gives a null rectangle.
    QRectF all;
    for (const QRectF &r : rects)
        all = all.united(r);
    return all;
}

} // namespace

std::pair<double, double> RoomAroundWord(QuestionFrm &screen, const PictureEntry &entry)
{
    Forms::Label *label = LabelOf(screen, entry);
    const int from = DisplayOffset(entry);
    const QRectF covered = CoveredRect(screen, entry);
    // These stay as they are when the line has no letter on that side, which callers see as room
    // without bound.
    double before = -1e9, after = 1e9;
    for (const QRectF &letter : Ink(label, from, from + entry.length)) {
        if (letter.bottom() <= covered.top() || letter.top() >= covered.bottom())
            continue; // another line
        // A letter's ink counts where it fills a pixel by at least half (Pixels).
        if (letter.center().x() < covered.center().x())
            before = std::max(before, double(qRound(letter.right())));
        else
            after = std::min(after, double(qRound(letter.left())));
    }
    return {before, after};
}

// The buttons the reviewing pass adds in layout authoring mode, above the usual row of buttons.
std::array<Forms::Button *, 2> AuthoringButtons(QuestionFrm &screen)
{
    return {screen.SavePositions, screen.Back};
}

// Collects every fault it finds instead of stopping at the first; an empty list means none. It
// leaves the screen changed: the labels show question q, and the explanation box holds the last
// text tried.
QStringList LayoutFaults(QuestionFrm &screen, const QMap<int, PictureEntry> &book, int q)
{
    QStringList faults;
    ShowQuestionLabels(screen, q);
    const QRect client(0, 0, 659, 506);
    const QRect explanation = PixelBox(ExplainPositions[q]);
    const int buttonsTop = Geometry::TwipsToPixels(6720);
    for (int p = 1; p <= 8; ++p) {
        // Slots run through all 60 questions for picture 1, then for picture 2, and so on:
        // question 1 picture 1 is slot 0, question 3 picture 2 is 62, and question 60 picture 8 is
        // 479.
        const int slot = (p - 1) * 60 + q - 1;
        if (!book.contains(slot))
            continue;
        const PictureEntry &e = book[slot];
        const QRect box = PixelBox(ImagePositions[q][p]);
        const QString what = QStringLiteral("question %1 picture %2").arg(q).arg(p);
        // bottom() is the last row inside the box, so a box may end on the row just above the
        // buttons but not on their first row.
        if (!client.contains(box) || box.bottom() >= buttonsTop)
            faults << what + QStringLiteral(" is off the screen or over the buttons");
        if (box.intersects(explanation))
            faults << what + QStringLiteral(" is under the explanation box");
        // What is drawn of the picture: the box shows it from its top left corner, unscaled.
        const QRect drawn(box.topLeft(), e.size.isValid() ? box.size().boundedTo(e.size) : box.size());
        for (Forms::Button *button : AuthoringButtons(screen))
            if (drawn.intersects(button->geometry()))
                faults << what + QStringLiteral(" is under the %1 button").arg(button->text());
        Forms::Label *own = LabelOf(screen, e);
        const int from = DisplayOffset(e);
        for (Forms::Label *label : {screen.TheQuestion, screen.Answer[0], screen.Answer[1], screen.Answer[2]}) {
            // A word picture is meant to hide its own word, so those letters are left out on its
            // own label only. Any other picture must keep clear of every letter.
            const bool skipOwnWord = label == own && !e.word.isEmpty();
            for (const QRectF &letter : Ink(label, skipOwnWord ? from : -1, skipOwnWord ? from + e.length : -1))
                if (box.intersects(Pixels(letter))) {
                    faults << what + QStringLiteral(" covers letters of %1").arg(label->objectName());
                    // One covered letter is enough; each label is reported at most once for a
                    // picture.
                    break;
                }
        }
        if (!e.text.isEmpty() && !QRectF(box).contains(WrittenTextRect(own, e)))
            faults << what + QStringLiteral(" does not hold its text %1").arg(e.text);
        if (!e.word.isEmpty()) {
            // Ink can leave a word out but not return it alone, so the word's letters are those in
            // the full list and not in the shortened one. Both lists are measured in the same way,
            // so equal letters have equal rectangles.
            const QList<QRectF> all = Ink(own), others = Ink(own, from, from + e.length);
            QList<QRectF> word;
            for (const QRectF &r : all)
                if (!others.contains(r))
                    word.append(r);
            const QRectF glyphs = Union(word);
            // Like a letter, the word counts where its ink fills a pixel by at least half.
            if (!box.contains(Pixels(glyphs)))
                faults << what
                        + QStringLiteral(" does not cover its word %1 (box %2,%3 %4x%5, word %6,%7 %8x%9)")
                              .arg(e.word)
                              .arg(box.x())
                              .arg(box.y())
                              .arg(box.width())
                              .arg(box.height())
                              .arg(glyphs.x())
                              .arg(glyphs.y())
                              .arg(glyphs.width())
                              .arg(glyphs.height());
        }
    }
    for (int r = 1; r <= 3; ++r) {
        Forms::Label *label = screen.Answer[r - 1];
        const QString shown = LabelLayout::DisplayText(label->Caption()).trimmed();
        // Measures the response as a single line and keeps 2 pixels in hand: in a text area 200
        // wide, 198 fits and 199 is reported.
        if (QFontMetricsF(label->Style().font).horizontalAdvance(shown) > label->TextRect().width() - 2)
            faults << QStringLiteral("question %1: response %2 does not fit its label").arg(q).arg(QChar('A' + r - 1));
        for (Forms::Button *button : AuthoringButtons(screen))
            if (label->geometry().intersects(button->geometry()))
                faults << QStringLiteral("question %1: response %2 is under the %3 button")
                              .arg(q)
                              .arg(QChar('A' + r - 1))
                              .arg(button->text());
        // The ink is compared as measured, without Pixels, so here even the faint edge of a letter
        // under the box counts.
        for (const QRectF &letter : Ink(label))
            if (QRectF(explanation).intersects(letter)) {
                faults << QStringLiteral("question %1: the explanation box covers response %2")
                              .arg(q)
                              .arg(QChar('A' + r - 1));
                break;
            }
    }
    // The longest explanation must fit above the summary line.
    screen.Explanation->Place(
        ExplainPositions[q][1], ExplainPositions[q][2], ExplainPositions[q][3], ExplainPositions[q][4]);
    // Keeps a strip of 400 twips at the bottom for the summary line, about 26.7 pixels at 15 twips
    // each. A text area 200 high leaves 173.3, and with the one pixel allowed below a text of up
    // to 174.3 passes.
    const double room = screen.Explanation->TextRect().bottom() - screen.Explanation->TextRect().top() - 400.0 / 15;
    for (int r = 1; r <= 3; ++r) {
        // The height depends on the text now in the box, so each response's explanation has to be
        // set before it is measured.
        screen.Explanation->SetText(ExplanationTexts[q][r]);
        if (screen.Explanation->TextHeight() > room + 1)
            faults << QStringLiteral("question %1: explanation %2 does not fit its box").arg(q).arg(QChar('A' + r - 1));
    }
    return faults;
}
