// SPDX-License-Identifier: GPL-3.0-or-later
// cortexia-layout: proposes the built-in layout of every question from its texts and pictures and
// writes it as content/Positions1.bas and content/Positions2.bas. Responses are fitted to their
// text, each picture is centred on the blanks (or laid over the word) it stands on, and the
// explanation box is sized to its longest text. The layouts the program has always had for
// questions 1, 4, 6 and 8 are kept as they are. Authors then refine the result in cortexia-author.
//
// Usage: cortexia-layout [content folder]

#include "app/State.h"
#include "authoring/PositionModule.h"
#include "content/Positions.h"
#include "content/SetText.h"
#include "forms/Fonts.h"
#include "forms/SaveFile.h"
#include "screens/QuestionFrm.h"
#include "tools/PictureBook.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QSet>
#include <cmath>
#include <cstdio>

namespace {

const QSet<int> SideBySide = {6, 11, 18, 27, 32, 40, 47, 51, 54};
const QSet<int> SpreadApart = {8, 43, 46, 48, 49, 50, 53, 56, 57, 58, 59};
const int DesignImage[8][4]
    = {{120, 5160, 975, 1095}, {1200, 5160, 975, 1095}, {2280, 5160, 975, 1095}, {3480, 5160, 975, 1095},
        {4680, 5160, 975, 1095}, {5880, 5160, 975, 1095}, {7080, 5160, 975, 1095}, {8280, 5160, 975, 1095}};

// The Save Positions and Back buttons of layout authoring.
const int AuthoringButtonsTop = 6120;

// Stem figures end just below their line, above the capitals of the line after it.
const int StemFigureHeight = 780;

int Down(double twips, int step = 5)
{
    return static_cast<int>(std::floor(twips / step)) * step;
}
int Up(double twips, int step = 5)
{
    return static_cast<int>(std::ceil(twips / step)) * step;
}
int Near(double twips)
{
    return static_cast<int>(std::lround(twips / 5)) * 5;
}
int Within(int v)
{
    return std::clamp(v, 120, 8850);
}

void Set(Integer *row, int left, int top, int width, int height)
{
    row[1] = static_cast<Integer>(Within(left));
    row[2] = static_cast<Integer>(Within(top));
    row[3] = static_cast<Integer>(Within(width));
    row[4] = static_cast<Integer>(Within(height));
}

// The height in twips the explanation box needs for its longest explanation and the summary line.
int ExplanationNeeds(QuestionFrm &screen, int q, int width)
{
    int needed = 0;
    screen.Explanation->Place(0, 0, width, 3000);
    const double frame = screen.Explanation->height() - screen.Explanation->TextRect().height();
    for (int r = 1; r <= 3; ++r) {
        screen.Explanation->SetText(ExplanationTexts[q][r]);
        needed = std::max(needed, Up((screen.Explanation->TextHeight() + frame + 400.0 / 15 + 2) * 15, 25));
    }
    return needed;
}

int SlotOf(int q, int p)
{
    return (p - 1) * 60 + q - 1;
}

// The responses of one question as they are laid out: where each starts, how far its text and
// pictures reach (with room after them), and how far the rightmost of them all reaches.
struct Rows {
    bool side = false; // the three side by side instead of one under another
    int tops[3] = {2640, 3600, 4560};
    int lefts[3] = {};
    int rights[3] = {};
    int contentRight = 0;

    // A picture or written text of response r (0..2) ends at right.
    void Reach(int r, int right)
    {
        rights[r] = std::max(rights[r], right + 60);
        contentRight = std::max(contentRight, right);
    }
};

void PlaceDesignImages(int q)
{
    for (int p = 1; p <= 8; ++p)
        Set(ImagePositions[q][p], DesignImage[p - 1][0], DesignImage[p - 1][1], DesignImage[p - 1][2],
            DesignImage[p - 1][3]);
}

int ResponsePictureHeight(const QMap<int, PictureEntry> &book, int q)
{
    int height = 0;
    for (int p = 3; p <= 8; ++p)
        if (book.contains(SlotOf(q, p)))
            height = std::max(height, book[SlotOf(q, p)].size.height() * 15);
    return height;
}

Rows StartRows(const QMap<int, PictureEntry> &book, int q)
{
    Rows rows;
    rows.side = SideBySide.contains(q);
    if (rows.side) {
        rows.tops[0] = 2840;
        rows.tops[1] = 2850;
        rows.tops[2] = 2860;
        rows.lefts[0] = 1080;
        rows.lefts[1] = 4030;
        rows.lefts[2] = 7080;
        return rows;
    }
    if (SpreadApart.contains(q)) {
        // Response C and its pictures end above the buttons, those of layout authoring included.
        const int responsePictureHeight = ResponsePictureHeight(book, q);
        int step = std::max(960, Up(responsePictureHeight + 300.0));
        const int above = AuthoringButtonsTop - 30;
        step = std::min(step, Down((above - 2640 - 228 - responsePictureHeight / 2.0) / 2));
        step = std::min(step, Down((above - 2640 - 455) / 2.0));
        for (int i = 0; i < 3; ++i)
            rows.tops[i] = 2640 + i * step;
    }
    const int stackedLeft = (q <= 5 || (q >= 7 && q <= 10)) ? 880 : 930;
    rows.lefts[0] = rows.lefts[1] = rows.lefts[2] = stackedLeft;
    return rows;
}

int ResponseHeight(int q, int r)
{
    return q == 51 && r == 3 ? 465 : 455;
}

// Shows each response on the screen's labels and measures how far its text reaches.
void FitResponseTexts(QuestionFrm &screen, int q, Rows &rows)
{
    for (int r = 1; r <= 3; ++r) {
        Forms::Label *label = screen.Answer[r - 1];
        label->SetBorderStyle(0);
        label->SetCaption(AnswerTexts[q][r]);
        label->Place(rows.lefts[r - 1], rows.tops[r - 1], 6545, ResponseHeight(q, r));
        const QFontMetricsF metrics(label->Style().font);
        rows.rights[r - 1] = rows.lefts[r - 1]
            + Up(metrics.horizontalAdvance(LabelLayout::DisplayText(AnswerTexts[q][r]).trimmed()) * 15 + 60);
        rows.contentRight = std::max(rows.contentRight, rows.rights[r - 1]);
    }
}

// A picture laid over a word of the stem: from the top of the capitals to just below the line, and
// no further to either side than the next letter, so a comma can follow the word with no blank.
void PlaceOverWord(QuestionFrm &screen, const PictureEntry &e, const QRectF &covered, const QFontMetricsF &stemMetrics)
{
    const int q = e.question, p = e.picture;
    const double capTop = covered.top() + stemMetrics.ascent() - stemMetrics.capHeight();
    const auto [before, after] = RoomAroundWord(screen, e);
    const int left = std::max(Down((covered.left() - 4) * 15), Up(before * 15)),
              right = std::min(Up((covered.right() + 4) * 15), Down(after * 15));
    const int top = Down((capTop - 3) * 15), bottom = Up((covered.top() + stemMetrics.ascent() + 3) * 15);
    Set(ImagePositions[q][p], left, top, right - left, bottom - top);
}

// Written in the blanks: the box just holds the letters.
void PlaceOverWritten(QuestionFrm &screen, int q, int p, const PictureEntry &e, Rows &rows)
{
    const QRectF text = WrittenTextRect(LabelOf(screen, e), e);
    const int left = Down((text.left() - 3) * 15), right = Up((text.right() + 3) * 15);
    const int top = Down((text.top() - 3) * 15), bottom = Up((text.bottom() + 3) * 15);
    Set(ImagePositions[q][p], left, top, right - left, bottom - top);
    rows.Reach((p - 3) / 2, right);
}

// A figure centred on the blanks it stands on.
void PlaceFigure(int q, int p, const PictureEntry &e, const QRectF &covered, Rows &rows)
{
    int width = e.size.width() * 15, height = e.size.height() * 15;
    if (p <= 2 && height > StemFigureHeight) {
        // A stem figure stands on its line and may not reach the line below: the picture tool
        // draws a taller one smaller.
        width = Up(width * double(StemFigureHeight) / height);
        height = StemFigureHeight;
    }
    const int left = Near(covered.center().x() * 15 - width / 2.0);
    int top;
    if (p <= 2)
        top = std::max(660, Near((covered.bottom() + 3) * 15 - height));
    else if (rows.side)
        top = rows.tops[(p - 3) / 2] - 180;
    else
        top = std::max(2210, Near(rows.tops[(p - 3) / 2] + 228 - height / 2.0));
    Set(ImagePositions[q][p], left, top, width, height);
    if (p >= 3)
        rows.Reach((p - 3) / 2, left + width);
}

void PlacePictures(QuestionFrm &screen, const QMap<int, PictureEntry> &book, int q, Rows &rows)
{
    screen.TheQuestion->SetCaption(QuestionFrm::StemCaption(q));
    const QFontMetricsF stemMetrics(screen.TheQuestion->Style().font);
    for (int p = 1; p <= 8; ++p) {
        if (!book.contains(SlotOf(q, p)))
            continue;
        const PictureEntry &e = book[SlotOf(q, p)];
        const QRectF covered = CoveredRect(screen, e);
        if (covered.isEmpty())
            std::fprintf(stderr, "question %d picture %d: its characters are not on one line\n", q, p);
        else if (!e.word.isEmpty())
            PlaceOverWord(screen, e, covered, stemMetrics);
        else if (!e.text.isEmpty())
            PlaceOverWritten(screen, q, p, e, rows);
        else
            PlaceFigure(q, p, e, covered, rows);
    }
}

void SetResponsePositions(int q, const Rows &rows)
{
    for (int r = 1; r <= 3; ++r) {
        int width = rows.rights[r - 1] - rows.lefts[r - 1] + 150;
        width = rows.side ? std::clamp(Up(width), 1295, 2595) : std::clamp(Up(width), 2145, 6545);
        Set(AnswerPositions[q][r], rows.lefts[r - 1], rows.tops[r - 1], width, ResponseHeight(q, r));
    }
}

// Side by side, the explanation box goes below the responses and their pictures, widened when its
// longest text needs more height than there is.
void PlaceExplanationBelow(QuestionFrm &screen, const QMap<int, PictureEntry> &book, int q, const Rows &rows)
{
    int bottom = 0;
    for (int r = 1; r <= 3; ++r)
        bottom = std::max(bottom, rows.tops[r - 1] + 455);
    for (int p = 3; p <= 8; ++p)
        if (book.contains(SlotOf(q, p)))
            bottom = std::max(bottom, ImagePositions[q][p][2] + ImagePositions[q][p][4]);
    const int top = std::clamp(Up(bottom + 150.0, 50), 3750, 4550);
    int left = 1100, width = 7700;
    int needs = ExplanationNeeds(screen, q, width);
    if (needs > 1800) {
        left = 525; // the widest box, ending under the stem's right edge
        width = 8850;
        needs = ExplanationNeeds(screen, q, width);
    }
    if (needs > 1800)
        std::fprintf(stderr, "question %d: the explanation needs %d twips, more than 1800\n", q, needs);
    Set(ExplainPositions[q], left, top, width, std::clamp(needs, 1450, 1800));
}

// Stacked, the explanation box goes right of the responses, its left edge moved left while its
// longest text needs more height than there is and the responses leave room.
void PlaceExplanationBeside(QuestionFrm &screen, int q, const Rows &rows)
{
    const int contentRight = rows.contentRight;
    int left = std::clamp(std::max(5350, Up(contentRight + 150.0, 50)), 3450, 5850);
    int needs = ExplanationNeeds(screen, q, 9300 - left);
    while (needs > 3425 && left > std::max(3450, Up(contentRight + 150.0, 50))) {
        left -= 50;
        needs = ExplanationNeeds(screen, q, 9300 - left);
    }
    if (needs > 3425)
        std::fprintf(
            stderr, "question %d: the explanation needs %d twips at Left %d, more than 3425\n", q, needs, left);
    if (contentRight > left)
        std::fprintf(
            stderr, "question %d: the responses reach %d, under the explanation box at %d\n", q, contentRight, left);
    Set(ExplainPositions[q], left, 2650, 9300 - left, std::clamp(needs, 2350, 3425));
}

void LayOut(QuestionFrm &screen, const QMap<int, PictureEntry> &book, int q)
{
    PlaceDesignImages(q);
    Rows rows = StartRows(book, q);
    FitResponseTexts(screen, q, rows);
    PlacePictures(screen, book, q, rows);
    SetResponsePositions(q, rows);
    if (rows.side)
        PlaceExplanationBelow(screen, book, q, rows);
    else
        PlaceExplanationBeside(screen, q, rows);
}

// The layouts questions 1, 4, 6 and 8 have always had.
void KeepTraditionalRows()
{
    const int q1[3] = {4945, 5445, 6095};
    for (int r = 1; r <= 3; ++r) {
        Set(AnswerPositions[1][r], 880, 2640 + 960 * (r - 1), q1[r - 1], 455);
        Set(AnswerPositions[4][r], 880, 2640 + 960 * (r - 1), 3695, 455);
        Set(AnswerPositions[6][r], (const int[]) {1080, 4030, 7080}[r - 1], 2840 + 10 * (r - 1), 1695, 455);
    }
    Set(ExplainPositions[1], 5850, 2650, 3450, 2450);
    Set(ImagePositions[1][1], 5770, 1060, 1275, 345);
    Set(ImagePositions[1][2], 7750, 1060, 1025, 345);
    Set(ExplainPositions[4], 5450, 2650, 3850, 2750);
    Set(ExplainPositions[6], 1100, 4150, 7700, 1450);
    for (int p : {3, 5, 7})
        Set(ImagePositions[6][p], (const int[]) {1780, 4730, 7780}[(p - 3) / 2], 2660, 975, 895);

    const int q8Widths[3] = {3845, 3795, 3745};
    for (int r = 1; r <= 3; ++r)
        Set(AnswerPositions[8][r], 880, 2640 + 1460 * (r - 1), q8Widths[r - 1], 455);
    Set(ExplainPositions[8], 5350, 2650, 3950, 2450);
    Set(ImagePositions[8][1], 1220, 810, 1075, 745);
    Set(ImagePositions[8][2], 3950, 810, 1075, 1045);
    Set(ImagePositions[8][3], 1180, 2210, 1275, 1195);
    Set(ImagePositions[8][4], 3880, 2260, 1125, 1095);
    Set(ImagePositions[8][5], 1280, 3810, 1075, 1095);
    Set(ImagePositions[8][6], 3880, 3660, 1075, 1595);
    Set(ImagePositions[8][7], 1280, 5260, 1125, 1095);
    Set(ImagePositions[8][8], 3880, 5360, 1075, 745);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("content");
    Fonts::Register();
    ReadTextTables(folder + QStringLiteral("/texts.json"));
    const QMap<int, PictureEntry> book = ReadPictureBook(folder + QStringLiteral("/pictures.json"));

    QuestionFrm screen;
    for (int q = 1; q <= 60; ++q)
        LayOut(screen, book, q);
    KeepTraditionalRows();
    int faults = 0;
    for (int q = 1; q <= 60; ++q)
        for (const QString &fault : LayoutFaults(screen, book, q)) {
            std::fprintf(stderr, "%s\n", qPrintable(fault));
            ++faults;
        }
    std::fprintf(stderr, "%d layout faults\n", faults);

    for (const auto &[name, text] :
        {std::pair {QStringLiteral("Positions1.bas"), PositionModule::WritePositions1(ImagePositions)},
            std::pair {QStringLiteral("Positions2.bas"),
                PositionModule::WritePositions2(AnswerPositions, ExplainPositions)}}) {
        const QString error = SaveFile::WriteWholeFile(folder + QLatin1Char('/') + name, text);
        if (!error.isEmpty())
            ToolFail(folder + QLatin1Char('/') + name + QStringLiteral(": ") + error);
    }
    return 0;
}
