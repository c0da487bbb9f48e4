// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/YourBrainFrm.h"

#include "app/HandOff.h"
#include "app/RecentQuestions.h"
#include "app/State.h"
#include "content/PictureSource.h"
#include "content/SetText.h"
#include "content/Tally.h"
#include "forms/Fonts.h"
#include "results/AnswerCounts.h"
#include "results/Profile.h"

using namespace Forms;
using Fonts::Face;

namespace {

Label *MakeLabel(QWidget *screen, const QString &name, double l, double t, double w, double h, const QColor &color,
    Qt::Alignment alignment)
{
    auto *label = new Label(screen, name);
    label->Place(l, t, w, h);
    label->SetStyle(Fonts::Design(Face::Serif, 15.75, true), alignment, true);
    label->SetForeColor(color);
    return label;
}

} // namespace

YourBrainFrm::YourBrainFrm() : Screen(QStringLiteral("YourBrainFrm"))
{
    Label5 = MakeLabel(this, QStringLiteral("Label5"), 840, 360, 2175, 1335, Navy, Qt::AlignLeft);
    Label2 = MakeLabel(this, QStringLiteral("Label2"), 4800, 360, 2175, 495, Navy, Qt::AlignHCenter);
    APercent = MakeLabel(this, QStringLiteral("APercent"), 5400, 840, 1095, 375, Red, Qt::AlignHCenter);
    Label1 = MakeLabel(this, QStringLiteral("Label1"), 2160, 2400, 2175, 495, Navy, Qt::AlignHCenter);
    LBPercent = MakeLabel(this, QStringLiteral("LBPercent"), 2760, 2880, 1095, 375, Red, Qt::AlignHCenter);
    Label4 = MakeLabel(this, QStringLiteral("Label4"), 7320, 2400, 2175, 495, Navy, Qt::AlignHCenter);
    RBPercent = MakeLabel(this, QStringLiteral("RBPercent"), 7800, 2880, 1095, 375, Red, Qt::AlignHCenter);
    Label3 = MakeLabel(this, QStringLiteral("Label3"), 4800, 4800, 2055, 495, Navy, Qt::AlignHCenter);
    VPercent = MakeLabel(this, QStringLiteral("VPercent"), 5280, 5280, 1095, 375, Red, Qt::AlignHCenter);
    for (Label *percent : {APercent, LBPercent, RBPercent, VPercent})
        percent->SetCaption(QStringLiteral("50%"));
    // Under Left, what the profile rests on and how little it takes to move it; under Right, what
    // the picture stands for.
    CountsLine = MakeLabel(this, QStringLiteral("CountsLine"), 240, 3480, 3960, 1560, Navy, Qt::AlignLeft);
    FiguresMove = MakeLabel(this, QStringLiteral("FiguresMove"), 240, 5100, 3960, 600, Navy, Qt::AlignLeft);
    MapNote = MakeLabel(this, QStringLiteral("MapNote"), 7440, 3480, 2325, 3120, Navy, Qt::AlignLeft);
    for (Label *note : {CountsLine, FiguresMove, MapNote})
        note->SetStyle(Fonts::Design(Face::Sans, 12, false), Qt::AlignLeft, true);
    // Between Visual and the button it speaks for.
    FewAnswers = MakeLabel(this, QStringLiteral("FewAnswers"), 4080, 5700, 3300, 960, Navy, Qt::AlignLeft);
    FewAnswers->SetStyle(Fonts::Design(Face::Sans, 9.75, false), Qt::AlignLeft, true);

    Picture1 = new PictureBox(this, QStringLiteral("Picture1"));
    Picture1->Place(Profile::BrainLeft, Profile::BrainTop, 3060, 3280);
    Picture1->SetBackColor(ScreenColor);
    Picture1->SetPicture(QStringLiteral(":/content/brain.bmp"), "BMP",
        [](qreal ratio) { return PictureSource::DrawScreenPicture(QStringLiteral("brain"), ratio); });
    connect(Picture1, &PictureBox::Click, this, [this] {
        if (Evaluation->isVisible() && Evaluation->isEnabled())
            Evaluation->setFocus(Qt::MouseFocusReason);
    });

    RedDot = new PictureBox(this, QStringLiteral("RedDot"));
    RedDot->Place(6800, 4000, 172, 172);
    RedDot->SetBackColor(Qt::white);
    RedDot->SetPicture(QStringLiteral(":/content/reddot.bmp"), "BMP",
        [](qreal ratio) { return PictureSource::DrawScreenPicture(QStringLiteral("reddot"), ratio); });
    RedDot->raise();

    const QFont buttonFont = Fonts::Design(Face::Sans, 12, false);
    const auto button = [&](const QString &name, double l, double t) {
        auto *b = new Button(this, name);
        b->Place(l, t, name == QLatin1String("ExitBut") ? 1815 : 3375, 735);
        b->setFont(buttonFont);
        return b;
    };
    Review = button(QStringLiteral("Review"), 120, 5760);
    StartAgain = button(QStringLiteral("StartAgain"), 120, 6720);
    Evaluation = button(QStringLiteral("Evaluation"), 4080, 6720);
    ExitBut = button(QStringLiteral("ExitBut"), 7920, 6720);

    connect(ExitBut, &Button::Click, this, [] { End(); });
    // The button is closed with too few answers; the hand-off checks again, whatever pressed it.
    connect(Evaluation, &Button::Click, this, [] {
        if (AnswerCounts::EnoughForEvaluation(
                AnswerCounts::Count(AnswerCounts::RecordedCodes(YourAnswers, AnswerCodes))))
            HandOffTo(ScreenId::Evaluation);
    });
    connect(Review, &Button::Click, this, [] {
        QuestionMode = QuestionModes::Reviewing;
        HandOffTo(ScreenId::Question);
    });
    connect(StartAgain, &Button::Click, this, [this] { StartNewAssessment(); });

    SetTabOrder({Review, StartAgain, Evaluation, ExitBut});
}

void YourBrainFrm::Load()
{
    SetCaption(FormCaptions[CaptionResults]);
    Label1->SetCaption(LabelTexts[LabelLeft]);
    Label2->SetCaption(LabelTexts[LabelAuditory]);
    Label3->SetCaption(LabelTexts[LabelVisual]);
    Label4->SetCaption(LabelTexts[LabelRight]);
    Label5->SetCaption(LabelTexts[LabelProfile]);
    Evaluation->setText(ButtonCaptions[ButtonPersonalEvaluation]);
    Review->setText(ButtonCaptions[ButtonReviewAnswers]);
    StartAgain->setText(ButtonCaptions[ButtonStartNewAssessment]);
    ExitBut->setText(ButtonCaptions[ButtonExit]);
    FiguresMove->SetCaption(ProgramTexts[ProgramFiguresMove]);
    FewAnswers->SetCaption(ProgramTexts[ProgramFewAnswers].arg(AnswerCounts::EvaluationMinimum));
}

void YourBrainFrm::Activate()
{
    HideScreens({ScreenId::Question, ScreenId::Evaluation});
    AuditoryPercent = Profile::SharePercent(YourScores[Tally::Auditory], YourScores[Tally::Visual]);
    VisualPercent = static_cast<Integer>(100 - AuditoryPercent);
    LeftPercent = Profile::SharePercent(YourScores[Tally::Left], YourScores[Tally::Right]);
    RightPercent = static_cast<Integer>(100 - LeftPercent);
    RedDot->SetTop(Profile::DotTop(VisualPercent));
    RedDot->SetLeft(Profile::DotLeft(RightPercent));

    // Every answer leans left or right, so without answers nothing is measured: no figures, no dot
    // and no evaluation. Answers to questions about left and right alone leave the other scale
    // empty: its 50 would say nothing about them.
    const AnswerCounts::Counts counts = AnswerCounts::Count(AnswerCounts::RecordedCodes(YourAnswers, AnswerCodes));
    const bool answered = counts.answers > 0, senses = counts.visual + counts.auditory > 0;
    for (QWidget *measured :
        std::initializer_list<QWidget *> {APercent, VPercent, LBPercent, RBPercent, RedDot, Evaluation, FiguresMove})
        measured->setVisible(answered);
    // A disabled button is left out of Tab's round, so the focus never rests on it.
    const bool enough = AnswerCounts::EnoughForEvaluation(counts);
    Evaluation->setEnabled(enough);
    const bool few = answered && !enough;
    FewAnswers->setVisible(few);
    Evaluation->setAccessibleDescription(few ? FewAnswers->Caption() : QString());
    const QString none = ProgramTexts[ProgramNoneOnThisScale];
    APercent->SetCaption(senses ? Profile::PercentCaption(AuditoryPercent) : none);
    VPercent->SetCaption(senses ? Profile::PercentCaption(VisualPercent) : none);
    LBPercent->SetCaption(Profile::PercentCaption(LeftPercent));
    RBPercent->SetCaption(Profile::PercentCaption(RightPercent));
    CountsLine->SetCaption(AnswerCounts::Sentence(counts));
    MapNote->SetCaption(ProgramTexts[!answered ? ProgramMapNoteNoAnswers
            : senses                           ? ProgramMapNote
                                               : ProgramMapNoteNoSenses]);

    // Read aloud, the numbers alone would not say which side they belong to.
    APercent->setAccessibleName(
        senses ? SpokenTexts[SpokenAuditoryPercent].arg(AuditoryPercent) : SpokenTexts[SpokenAuditoryNone]);
    VPercent->setAccessibleName(
        senses ? SpokenTexts[SpokenVisualPercent].arg(VisualPercent) : SpokenTexts[SpokenVisualNone]);
    LBPercent->setAccessibleName(SpokenTexts[SpokenLeftPercent].arg(LeftPercent));
    RBPercent->setAccessibleName(SpokenTexts[SpokenRightPercent].arg(RightPercent));
    const QString placement = senses ? SpokenTexts[SpokenPlacement].arg(LeftPercent).arg(VisualPercent)
                                     : SpokenTexts[SpokenPlacementNoSenses].arg(LeftPercent);
    Picture1->setAccessibleName(
        answered ? SpokenTexts[SpokenBrainPicture].arg(placement) : SpokenTexts[SpokenBrainPictureNoAnswers]);
    RedDot->setAccessibleName(SpokenTexts[SpokenRedDot].arg(placement));

    // The controls of kept results are made the first time the results are shown, not at start-up.
    // Tab goes round the screen as it reads: the box and the button at the top right come after
    // Exit, so Review Answers keeps the focus the screen opens with.
    if (!Earlier.KeepResults) {
        EarlierResults::Build(Earlier, this, RedDot);
        SetTabOrder({Review, StartAgain, Evaluation, ExitBut, Earlier.KeepResults, Earlier.ForgetEarlier});
    }
    // The first time an assessment's results are shown, its questions are remembered for the next
    // draws, and its name's kept results are read.
    const bool firstVisit = ProgramMode == ProgramModes::Assessment && !ShownQuestionsRemembered;
    if (firstVisit) {
        ShownQuestionsRemembered = true;
        RecentQuestions::Remember(RecentQuestions::Shown(QuestionOrder, CurrentQuestion), QDate::currentDate());
    }
    EarlierResults::Show(Earlier, firstVisit, answered);
}

void YourBrainFrm::StartNewAssessment()
{
    for (int i = 0; i <= 60; ++i) {
        PreviousOrder[i] = QuestionOrder[i];
        QuestionOrder[i] = 0;
    }
    HandOffTo(ScreenId::Welcome);
}
