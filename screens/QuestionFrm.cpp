// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/QuestionFrm.h"

#include "app/HandOff.h"
#include "app/State.h"
#include "authoring/NudgeKeys.h"
#include "authoring/PositionFiles.h"
#include "content/AnswerCodes.h"
#include "content/Images.h"
#include "content/Positions.h"
#include "content/SetText.h"
#include "content/Tally.h"
#include "forms/Fonts.h"
#include "forms/KeyCodes.h"
#include "forms/LineBreak.h"
#include "screens/QuestionPicture.h"

#include <QPointer>
#include <QTimer>

using namespace Forms;
using Fonts::Face;
using namespace PositionTables;

namespace {

// Shows the questions of QuestionOrder one at a time and takes the responses to them.
// DisplayQuestion settles the position, lays the question out from tables indexed by question
// number, then adds the recorded response and the spoken names. Clicks on answers or their
// pictures and the keys A to C meet in ChooseResponse, which while asking stores the answer, adds
// to the scores and moves on; in other modes it stays and shows the explanation. Clicks also leave
// a selection in Sizing and WhichOne, which ResizeIt uses in layout authoring to move an item and
// its table entry together.
const QString Letters[4] = {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};

// Gives a label the screen's common look: serif font, left alignment, Navy. Callers that want it
// centred call SetStyle again with the label's own Style().font, so the size chosen here is kept.
Label *MakeLabel(QWidget *screen, const QString &name, double l, double t, double w, double h, double points)
{
    auto *label = new Label(screen, name);
    label->Place(l, t, w, h);
    label->SetStyle(Fonts::Design(Face::Serif, points, true), Qt::AlignLeft, true);
    label->SetForeColor(Navy);
    return label;
}

Button *MakeButton(QWidget *screen, const QString &name, double l, double t, double w, double h, const QFont &font)
{
    auto *button = new Button(screen, name);
    button->Place(l, t, w, h);
    button->setFont(font);
    return button;
}

// Places an item where its row of a position table says.
void PlaceFrom(Placement *item, const Integer *row)
{
    item->Place(row[PosLeft], row[PosTop], row[PosWidth], row[PosHeight]);
}

// Reads a coordinate chosen at run time, so ResizeIt can treat position and size alike. The final
// 0.0 is reached only by a value outside the four cases.
double CoordinateOf(const Placement &item, Coordinate c)
{
    switch (c) {
    case PosLeft:
        return item.Left();
    case PosTop:
        return item.Top();
    case PosWidth:
        return item.Width();
    case PosHeight:
        return item.Height();
    }
    return 0.0;
}

// Counterpart of CoordinateOf for writing. A value outside the four cases leaves the item as it
// is.
void SetCoordinate(Placement &item, Coordinate c, double value)
{
    switch (c) {
    case PosLeft:
        return item.SetLeft(value);
    case PosTop:
        return item.SetTop(value);
    case PosWidth:
        return item.SetWidth(value);
    case PosHeight:
        return item.SetHeight(value);
    }
}

} // namespace

// Creates the controls once and reuses them for each question; the places given here to answers,
// pictures and explanation are starting values that LayOutQuestion replaces. Stacking and tab
// order are set once the controls they name exist.
QuestionFrm::QuestionFrm() : Screen(QStringLiteral("QuestionFrm"))
{
    KeyPreview = true;

    QuestionNumber = MakeLabel(this, QStringLiteral("QuestionNumber"), 480, 120, 3255, 375, 14.25);
    QuestionNumber->SetCaption(QStringLiteral("Question 1 of 20"));

    ChooseResp = MakeLabel(this, QStringLiteral("ChooseResp"), 3120, 120, 6735, 375, 14.25);
    ChooseResp->SetStyle(ChooseResp->Style().font, Qt::AlignHCenter, true);
    ChooseResp->SetForeColor(Red);

    TheQuestion = MakeLabel(this, QStringLiteral("TheQuestion"), 480, 600, 8895, 1650, 18);
    TheQuestion->SetStyle(TheQuestion->Style().font, Qt::AlignHCenter, true);
    TheQuestion->SetBackColor(Qt::white);
    TheQuestion->SetBorderStyle(1);

    for (int i = 0; i < 3; ++i) {
        Answer[i] = MakeLabel(this, QStringLiteral("Answer_%1").arg(i), 600, 2640 + 960 * i, 4095, 495, 15.75);
        Answer[i]->SetBorderStyle(1);
        // Letters is indexed by response number, its entry 0 standing empty for no answer, hence
        // the shift by one: i = 0 gives "A. Answer(0)".
        Answer[i]->SetCaption(QStringLiteral("%1. Answer(%2)").arg(Letters[i + 1]).arg(i));
        connect(Answer[i], &Label::Click, this, [this, i] { ChooseResponse(i); });
    }

    YourAnswer = MakeLabel(this, QStringLiteral("YourAnswer"), 6550, 2300, 2295, 375, 14.25);
    AnswerLetter = MakeLabel(this, QStringLiteral("AnswerLetter"), 8880, 2280, 255, 375, 15.75);
    AnswerLetter->SetForeColor(Red);

    Explanation = new TextPanel(this, QStringLiteral("Explanation"));
    Explanation->Place(5160, 2760, 4215, 1815);
    Explanation->SetStyle(Fonts::Design(Face::Serif, 14.25, true), Qt::AlignHCenter);
    Explanation->SetText(QStringLiteral("Explanation") + CrLf);
    Explanation->setAccessibleName(ProgramTexts[ProgramExplanation]);
    connect(Explanation, &TextPanel::Click, this, [this] { ExplanationClick(); });

    // The summary lies over the lower edge of the explanation box and is created after it, so it
    // stacks above it. Its click does the same as the box's, so the two act as one item.
    Summary = new TextPanel(this, QStringLiteral("Summary"));
    Summary->Place(6480, 4080, 1575, 350);
    Summary->SetBorder(false);
    Summary->SetShowsOneLine(true);
    Summary->SetStyle(Fonts::Design(Face::Serif, 14.25, true), Qt::AlignHCenter);
    Summary->SetForeColor(Red);
    Summary->SetText(QStringLiteral("Summary"));
    Summary->setAccessibleName(ProgramTexts[ProgramClassification]);
    connect(Summary, &TextPanel::Click, this, [this] { ExplanationClick(); });

    const double imgLefts[8] = {120, 1200, 2280, 3480, 4680, 5880, 7080, 8280};
    for (int i = 0; i < 8; ++i) {
        Img[i] = new PictureBox(this, QStringLiteral("Img_%1").arg(i));
        Img[i]->Place(imgLefts[i], 5160, 975, 1095);
        // The first two pictures belong to the stem, whose background is white; the other six
        // belong to the responses and take the screen's colour.
        Img[i]->SetBackColor(i < 2 ? QColor(Qt::white) : ScreenColor);
        connect(Img[i], &PictureBox::Click, this, [this, i] { ImgClick(i); });
    }

    // A response picture may reach up to the stem's bottom edge; the stem's frame stays on top of
    // it, and the stem's own pictures on top of the stem.
    TheQuestion->raise();
    Img[0]->raise();
    Img[1]->raise();

    const QFont buttonFont = Fonts::Design(Face::Sans, 12, false);
    const QFont smallFont = Fonts::Design(Face::Sans, 8.25, false);
    GoToResults = MakeButton(this, QStringLiteral("GoToResults"), 240, 6720, 3375, 735, buttonFont);
    NextQuestion = MakeButton(this, QStringLiteral("NextQuestion"), 4080, 6720, 3375, 735, buttonFont);
    ExitBut = MakeButton(this, QStringLiteral("ExitBut"), 7920, 6720, 1815, 735, buttonFont);
    SavePositions = MakeButton(this, QStringLiteral("SavePositions"), 240, 6120, 1215, 495, smallFont);
    SavePositions->setText(ProgramTexts[ProgramSavePositions]);
    Back = MakeButton(this, QStringLiteral("Back"), 1680, 6120, 1215, 495, smallFont);
    Back->setText(ProgramTexts[ProgramBack]);
    connect(GoToResults, &Button::Click, this, [this] { ShowResults(); });
    connect(NextQuestion, &Button::Click, this, [this] { NextPosition(); });
    connect(ExitBut, &Button::Click, this, [] { End(); });
    connect(SavePositions, &Button::Click, this, [this] { PositionFiles::SavePositions(this); });
    connect(Back, &Button::Click, this, [this] { PreviousPosition(); });

    SetTabOrder({QuestionNumber, TheQuestion, GoToResults, ExitBut, Answer[0], Answer[1], Answer[2], NextQuestion,
        ChooseResp, YourAnswer, AnswerLetter, SavePositions, Back, Img[0], Img[1], Img[2], Img[3], Img[4], Img[5],
        Img[6], Img[7], Explanation, Summary});
}

// Supplies the captions that do not depend on a question. The number caption is only a starting
// value, which ShowQuestionNumber rewrites for each question.
void QuestionFrm::Load()
{
    SetCaption(FormCaptions[CaptionQuestions]);
    ExitBut->setText(ButtonCaptions[ButtonExit]);
    GoToResults->setText(ButtonCaptions[ButtonGoToResults]);
    NextQuestion->setText(ButtonCaptions[ButtonNext]);
    QuestionNumber->SetCaption(LabelTexts[LabelQuestionNumber]);
    ChooseResp->SetCaption(LabelTexts[LabelChooseResponse]);
    YourAnswer->SetCaption(LabelTexts[LabelYourAnswer]);
}

// Starts at position 1 of QuestionOrder, which need not be question number 1, wherever the screen
// stood before.
void QuestionFrm::TakeOver()
{
    DisplayQuestion(1);
}

// quest is a position in QuestionOrder, not a question number, and it wraps at both ends: with 60
// positions, 0 shows position 60 and 61 shows position 1. PreviousPosition and NextPosition rely
// on this and pass their values unchecked.
void QuestionFrm::DisplayQuestion(Integer quest)
{
    const Integer count = QuestionOrder[0];
    if (count < 1 || count > 60)
        return; // no assessment has been drawn: nothing to show
    if (quest < 1)
        quest = count;
    if (quest > count)
        quest = 1;
    CurrentQuestion = quest;
    ++ShownContent; // a click or key begun on the question before does not act on this one
    ShowQuestionNumber(quest, count);

    // From here on the question number counts, not the position. 0 means there is no question, and
    // returning keeps it from being used as a table index.
    const int q = QuestionOnScreen();
    if (q == 0)
        return;
    LayOutQuestion(q);
    ShowRecordedResponse(q);
    // Has to come after the layout: it appends to the accessible names the new captions have just
    // set. Run twice on the same captions, it would add the picture descriptions twice.
    SetSpokenNames(q);

    HandOffFrom(*this);
    Show();
}

// Does the part that depends on the question alone, not on the response recorded for it, so
// Prepare can run it ahead of time on the hidden screen.
void QuestionFrm::LayOutQuestion(int q)
{
    SetQuestionCaptions(q);
    PlaceExplanation(q);
    for (int r = 1; r <= 3; ++r)
        PlaceFrom(Answer[r - 1], AnswerPositions[q][r]);
    for (int i = 0; i <= 7; ++i)
        ShowPicture(q, i);
}

void QuestionFrm::Prepare()
{
    // Begin Questions shows question 1. Where the screen's pixels are denser than the bitmaps', its
    // pictures are drawn afresh and its text at that density for the first time: that is done now,
    // on the hidden screen, each control drawn off screen once, so the pictures are kept drawn and
    // the glyphs at hand when it is shown.
    const qreal ratio = devicePixelRatioF();
    if (IsActive() || ratio == 1 || QuestionOrder[0] < 1)
        return;
    // Read straight from the order, since CurrentQuestion is not set until DisplayQuestion runs.
    // That call lays the question out again, so nothing shown depends on this preparation having
    // happened.
    const int q = QuestionOrder[1];
    if (q < 1 || q > 60)
        return;
    LayOutQuestion(q);
    // Guarded pointers, because the list lives on across turns of the event loop: a control
    // deleted meanwhile reads as null and is passed over.
    QList<QPointer<QWidget>> controls;
    // isVisibleTo asks whether a control would show if this screen did. isVisible would be false
    // for each of them while the screen is hidden. Boxes without a picture are left out.
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (control->isVisibleTo(this))
            controls << control;
    DrawOffScreen(controls, ratio);
}

// Draws the first control of the list and schedules itself with the rest, until the list is empty
// or the screen is active.
void QuestionFrm::DrawOffScreen(QList<QPointer<QWidget>> controls, qreal ratio)
{
    // One control at a time, each in a turn of the event loop of its own, so a key or a click is
    // never kept waiting for more than one; once the screen is shown, what is left is drawn there.
    if (controls.isEmpty() || IsActive())
        return;
    if (const QPointer<QWidget> control = controls.takeFirst()) {
        // The image is sized in device pixels: a control of 100 by 50 at a ratio of 1.5 gets 150
        // by 75. Giving the image the same ratio lets the control draw in its own coordinates. The
        // image itself is then discarded.
        QImage offScreen((QSizeF(control->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        offScreen.setDevicePixelRatio(ratio);
        offScreen.fill(Qt::transparent);
        control->render(&offScreen);
    }
    // A zero delay queues the next control behind events already waiting. With this as the context
    // object, the call is dropped if the screen is destroyed first.
    QTimer::singleShot(0, this, [this, controls, ratio] { DrawOffScreen(controls, ratio); });
}

void QuestionFrm::ShowQuestionNumber(int quest, int count)
{
    // "Question " from the caption the screen starts with, then the running number.
    QuestionNumber->SetCaption(LabelTexts[LabelQuestionNumber].left(9) + QString::number(quest)
        + LabelTexts[LabelNumberOf] + QString::number(count));
}

void QuestionFrm::SetQuestionCaptions(int q)
{
    TheQuestion->SetCaption(StemCaption(q));
    for (int r = 1; r <= 3; ++r)
        Answer[r - 1]->SetCaption(AnswerTexts[q][r]);
}

void QuestionFrm::PlaceExplanation(int q)
{
    // The box is placed in one step before its text is set, so the text is laid out once, at the
    // box's own width.
    PlaceFrom(Explanation, ExplainPositions[q]);
    // Must follow the placement above, as the summary's place is worked out from the box's.
    SetExplanationSummaryPosition();
}

// YourAnswers is indexed by question number and holds 1 to 3 for a response. Any other value
// empties both texts, so those of the question shown before do not linger.
void QuestionFrm::ShowRecordedResponse(int q)
{
    const int recorded = YourAnswers[q];
    if (recorded >= 1 && recorded <= 3) {
        Explanation->SetText(ExplanationTexts[q][recorded]);
        Summary->SetText(CrLf + SummaryTexts[q][recorded]);
    } else {
        Explanation->SetText(QString());
        Summary->SetText(QString());
    }
    // 0 is let through as well, since it clears the letter left by the question before. Values
    // outside 0 to 3 would index past Letters.
    if (recorded >= 0 && recorded <= 3)
        ShowAnswerLetter(recorded);
}

// i counts the picture boxes from 0, while the tables count pictures from 1, hence i + 1
// throughout. A box without a picture is hidden, because the boxes are reused and would otherwise
// keep the last question's picture.
void QuestionFrm::ShowPicture(int q, int i)
{
    const int slot = Images::SlotOf(q, i + 1);
    if (!Images::Holds(slot)) {
        Img[i]->setVisible(false);
        return;
    }
    Img[i]->setVisible(true);
    // The box gets the bitmap and a function that draws the picture for a given pixel ratio. The
    // slot is captured by value, so the function keeps to this picture. Label number 0 means the
    // picture is drawn for the stem, 1 to 3 for that answer; without an entry the result is a null
    // image.
    Img[i]->SetPicture(Images::Picture(slot), [this, slot](qreal ratio) {
        const PictureEntry *entry = PictureSource::Of(slot);
        QString error;
        if (!entry)
            return QImage();
        const int label = LabelNumber(*entry);
        return DrawQuestionPicture(label == 0 ? TheQuestion : Answer[label - 1], *entry, ratio, error);
    });
    Img[i]->setAccessibleName(PictureDescriptions[q][i + 1]);
    PlaceFrom(Img[i], ImagePositions[q][i + 1]);
}

void QuestionFrm::SetSpokenNames(int q)
{
    // Each response reads out as shown (the name its caption gave it) with the pictures that carry
    // it.
    for (int r = 1; r <= 3; ++r) {
        QString spoken = Answer[r - 1]->accessibleName();
        // Response r carries pictures 2r + 1 and 2r + 2: 3 and 4 for A, 5 and 6 for B, 7 and 8 for
        // C. Pictures 1 and 2 are the stem's and are added to its name below.
        for (int p = 2 * r + 1; p <= 2 * r + 2; ++p)
            if (!PictureDescriptions[q][p].isEmpty())
                spoken += QLatin1Char(' ') + PictureDescriptions[q][p];
        Answer[r - 1]->setAccessibleName(spoken);
    }
    QString stem = TheQuestion->accessibleName();
    for (int p = 1; p <= 2; ++p)
        if (!PictureDescriptions[q][p].isEmpty())
            stem += ProgramTexts[ProgramPictureDescription].arg(PictureDescriptions[q][p]);
    TheQuestion->setAccessibleName(stem);
}

// The leading line break leaves an empty line above the two parts of the question.
QString QuestionFrm::StemCaption(int q)
{
    return CrLf + QuestionTexts[q][1] + CrLf + QuestionTexts[q][2];
}

// response must lie in 0 to 3, as it indexes Letters directly; 0 shows no letter. Callers check
// the range.
void QuestionFrm::ShowAnswerLetter(int response)
{
    AnswerLetter->SetCaption(Letters[response]);
    // A lone letter, or none, means little when read aloud.
    AnswerLetter->setAccessibleName(
        response == 0 ? SpokenTexts[SpokenNoAnswer] : SpokenTexts[SpokenAnswerLetter].arg(Letters[response]));
}

// Lays the summary along the bottom of the explanation box, slightly inset. For a box at left
// 5160, top 2760, 4215 wide and 1815 high, it goes to top 4175, left 5210 and width 4115. Its
// height is not touched, so this has to run after each change to the box.
void QuestionFrm::SetExplanationSummaryPosition()
{
    Summary->SetTop(Explanation->Top() + Explanation->Height() - 400);
    Summary->SetLeft(Explanation->Left() + 50);
    Summary->SetWidth(Explanation->Width() - 100);
}

// Decides by mode which controls show. While asking, explanation, answer letter and navigation are
// hidden, so a response is the way forward; otherwise they appear. Back is shown outside
// assessments, and SavePositions in layout authoring.
void QuestionFrm::Activate()
{
    HideScreens({ScreenId::Introduction, ScreenId::YourBrain});
    if (QuestionMode == QuestionModes::Asking) {
        for (QWidget *control : std::initializer_list<QWidget *> {
                 ChooseResp, Explanation, Summary, YourAnswer, AnswerLetter, NextQuestion, SavePositions, Back})
            control->setVisible(false);
        SetAnswerBorders(0);
        return;
    }
    for (QWidget *control :
        std::initializer_list<QWidget *> {ChooseResp, Explanation, Summary, YourAnswer, AnswerLetter, NextQuestion})
        control->setVisible(true);
    if (ProgramMode != ProgramModes::Assessment)
        Back->setVisible(true);
    if (ProgramMode == ProgramModes::LayoutAuthoring) {
        SavePositions->setVisible(true);
        // The frames make the extent of each answer box visible while its place and size are being
        // adjusted.
        SetAnswerBorders(1);
    }
}

void QuestionFrm::SetAnswerBorders(int style)
{
    for (Label *answer : Answer)
        answer->SetBorderStyle(style);
}

// The distance from KeyA is the answer's index: A gives 0, B 1 and C 2. Other keys do something
// here only in layout authoring, where they go to ResizeIt.
void QuestionFrm::KeyDown(int &keyCode, int shift, bool repeat)
{
    Q_UNUSED(shift)
    if (keyCode >= KeyCodes::KeyA && keyCode <= KeyCodes::KeyC) {
        // A letter held down chooses once; its repeats choose nothing. A held nudge key goes on
        // nudging.
        if (!repeat)
            ChooseResponse(keyCode - KeyCodes::KeyA);
    } else if (ProgramMode == ProgramModes::LayoutAuthoring)
        ResizeIt(keyCode);
}

// index is 0 to 2, as in the Answer array; the text tables and YourAnswers use index + 1. The
// callers, answer clicks, picture clicks and keys, keep to that range.
void QuestionFrm::ChooseResponse(int index)
{
    const int q = QuestionOnScreen();
    if (q == 0)
        return;
    const int r = index + 1;
    Explanation->SetText(ExplanationTexts[q][r]);
    Summary->SetText(CrLf + SummaryTexts[q][r]);
    // Moving on comes last: SetYourScores looks up the question on screen again, and after
    // NextPosition the response would be scored against the following question.
    if (QuestionMode == QuestionModes::Asking) {
        YourAnswers[q] = static_cast<Integer>(r);
        ShowAnswerLetter(r);
        SetYourScores(r);
        NextPosition();
    }
    // Makes the chosen answer the item that ResizeIt moves.
    Sizing = SizingItems::Answer;
    WhichOne = static_cast<Integer>(index);
}

// Adds the code of one response to the running tallies. ChooseResponse calls it only while asking,
// so looking through explanations afterwards leaves the scores alone. The range check protects the
// lookup in AnswerCodes.
void QuestionFrm::SetYourScores(int ans)
{
    const int q = QuestionOnScreen();
    if (ans < 1 || ans > 3 || q == 0)
        return;
    Tally::AddCode(YourScores, AnswerCodes[q][ans]);
}

void QuestionFrm::ImgClick(int index)
{
    // Two boxes belong to each response: 2 and 3 give 0, 4 and 5 give 1, 6 and 7 give 2. Boxes 0
    // and 1 show the stem's pictures and choose nothing.
    if (index > 1)
        ChooseResponse((index - 2) / 2);
    // Set after ChooseResponse, which selects the answer; the picture that was clicked is to be
    // the selected item instead.
    Sizing = SizingItems::Image;
    WhichOne = static_cast<Integer>(index);
}

// In an assessment, stepping past the last position opens the results: with 20 questions, position
// 21 does. In other modes the position past the end goes to DisplayQuestion, which wraps it to 1.
void QuestionFrm::NextPosition()
{
    CurrentQuestion = static_cast<Integer>(CurrentQuestion + 1);
    if (CurrentQuestion > QuestionOrder[0] && ProgramMode == ProgramModes::Assessment) {
        ShowResults();
        return;
    }
    DisplayQuestion(CurrentQuestion);
}

void QuestionFrm::PreviousPosition()
{
    // From position 1 this passes 0, which DisplayQuestion turns into the last position.
    DisplayQuestion(static_cast<Integer>(CurrentQuestion - 1));
}

void QuestionFrm::ShowResults()
{
    HandOffTo(ScreenId::YourBrain);
}

// Selects the explanation box for ResizeIt. WhichOne has no bearing on this kind of item, as there
// is only one box. The focus then goes to NextQuestion.
void QuestionFrm::ExplanationClick()
{
    Sizing = SizingItems::Explanation;
    WhichOne = 0;
    NextQuestion->setFocus(Qt::MouseFocusReason);
}

// Pairs the selected item with its table row, so ResizeIt can change both. An unset WhichOne
// becomes -1 and fails the range checks, giving an empty result. Items count from 0 and table rows
// from 1, hence which + 1.
QuestionFrm::Selected QuestionFrm::SelectedItem(int q)
{
    const int which = WhichOne.value_or(-1);
    if (Sizing == SizingItems::Explanation)
        return {Explanation, ExplainPositions[q]};
    if (Sizing == SizingItems::Answer && which >= 0 && which <= 2)
        return {Answer[which], AnswerPositions[q][which + 1]};
    if (Sizing == SizingItems::Image && which >= 0 && which <= 7)
        return {Img[which], ImagePositions[q][which + 1]};
    return {};
}

// Applies one nudge to the selected item. Without a question, a selection or a nudge for the key,
// nothing moves.
void QuestionFrm::ResizeIt(int keyCode)
{
    const int q = QuestionOnScreen();
    if (q == 0)
        return;
    const Selected selected = SelectedItem(q);
    if (!selected.item)
        return;
    if (const auto nudge = NudgeKeys::NudgeFor(keyCode)) {
        const double current = CoordinateOf(*selected.item, nudge->coordinate);
        if (NudgeKeys::StepAllowed(nudge->coordinate, current, nudge->delta)) {
            SetCoordinate(*selected.item, nudge->coordinate, current + nudge->delta);
            // The table takes the value read back from the item, not the sum asked for, so it
            // agrees with what the screen shows. LayOutQuestion then uses the new place when the
            // question is shown again.
            selected.entry[nudge->coordinate] = Geometry::ToInteger(CoordinateOf(*selected.item, nudge->coordinate));
        }
    }
    // The summary is placed relative to the explanation box and has to follow when that moves or
    // changes size.
    if (Sizing == SizingItems::Explanation)
        SetExplanationSummaryPosition();
}
