// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/IntroductionFrm.h"

#include "app/HandOff.h"
#include "app/RecentQuestions.h"
#include "app/State.h"
#include "content/SetText.h"
#include "forms/Fonts.h"
#include "forms/Random.h"
#include "screens/QuestionDraw.h"

using namespace Forms;
using Fonts::Face;

// Builds the introduction screen, fills in its texts and draws the question order for what
// follows. The constructor places the controls and wires the clicks, while Load supplies the
// wording from the content tables. Activate fills the shared QuestionOrder first and only then
// asks for the question screen to be prepared, because that preparation lays out the first
// question of the new order. BeginQuestions sets the shared QuestionMode and hands over to the
// question screen.
IntroductionFrm::IntroductionFrm() : Screen(QStringLiteral("IntroductionFrm"))
{
    ExitBut = new Button(this, QStringLiteral("ExitBut"));
    ExitBut->Place(7920, 6720, 1815, 735);
    ExitBut->setFont(Fonts::Design(Face::Sans, 12, false));
    connect(ExitBut, &Button::Click, this, [] { End(); });

    AskQuestions = new Button(this, QStringLiteral("AskQuestions"));
    AskQuestions->Place(3240, 6720, 3375, 735);
    AskQuestions->setFont(Fonts::Design(Face::Sans, 12, false));
    connect(AskQuestions, &Button::Click, this, [this] { BeginQuestions(); });

    // Each row is left, top, width and height, the order Place takes them in. The first paragraph
    // ends at 240 + 3015 = 3255, so the second can start at 3360 without touching it.
    const double places[3][4] = {{240, 240, 9375, 3015}, {1560, 3360, 6855, 1695}, {1560, 5160, 6855, 1575}};
    for (int i = 0; i < 3; ++i) {
        IntroText[i] = new Label(this, QStringLiteral("IntroText_%1").arg(i));
        IntroText[i]->Place(places[i][0], places[i][1], places[i][2], places[i][3]);
        IntroText[i]->SetStyle(Fonts::Design(Face::Serif, 14.25, true), Qt::AlignHCenter, true);
        IntroText[i]->SetForeColor(Navy);
    }

    SetTabOrder({AskQuestions, ExitBut, IntroText[0], IntroText[1], IntroText[2]});
}

void IntroductionFrm::Load()
{
    SetCaption(FormCaptions[CaptionIntroduction]);
    ExitBut->setText(ButtonCaptions[ButtonExit]);
    AskQuestions->setText(ButtonCaptions[ButtonBeginQuestions]);
    IntroText[0]->SetCaption(LabelTexts[LabelIntroduction1]);
    IntroText[1]->SetCaption(LabelTexts[LabelIntroduction2]);
    IntroText[2]->SetCaption(LabelTexts[LabelIntroduction3]);
    // Screen readers announce the introduction with the button that has the focus.
    AskQuestions->setAccessibleDescription(LabelTexts[LabelIntroduction1] + QLatin1Char(' ')
        + LabelTexts[LabelIntroduction2] + QLatin1Char(' ') + LabelTexts[LabelIntroduction3]);
}

void IntroductionFrm::Activate()
{
    // An assessment prefers the questions asked least recently, in this run or in earlier ones.
    const bool assessing = ProgramMode == ProgramModes::Assessment;
    // QuestionOrder is filled in place, its count in element 0: 20 for an assessment, 60 in the
    // other modes. An assessment draw treats numbers already standing in positions 1 to 20 as
    // taken, so those positions must hold 0 beforehand.
    QuestionDraw::Draw(QuestionOrder, PreviousOrder, ProgramMode, Random::Next,
        assessing ? RecentQuestions::AskedLately() : QList<QList<int>>());
    ShownQuestionsRemembered = false;
    HideScreens({ScreenId::Welcome});
    // The first question is drawn now: the question screen gets it ready while this one is read.
    PrepareNext(ScreenId::Question);
}

void IntroductionFrm::BeginQuestions()
{
    // Set before the hand-off, because the question screen reads the mode to hide its explanation
    // controls and to record the responses given.
    QuestionMode = QuestionModes::Asking;
    HandOffTo(ScreenId::Question);
}
