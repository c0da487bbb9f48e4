// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainProgram.h"

#include "app/DesktopPath.h"
#include "app/Fonts.h"
#include "app/Forms.h"
#include "app/FormsHost.h"
#include "app/Random.h"
#include "app/State.h"
#include "content/AnswerCodes.h"
#include "content/Positions.h"
#include "content/SetText.h"
#include "results/EvaluationFrm.h"
#include "results/YourBrainFrm.h"
#include "screens/IntroductionFrm.h"
#include "screens/QuestionFrm.h"
#include "screens/WelcomeFrm.h"

#include <QDir>
#include <QIcon>

WelcomeFrm *welcomeFrm;
IntroductionFrm *introductionFrm;
QuestionFrm *questionFrm;
YourBrainFrm *yourBrainFrm;
EvaluationFrm *evaluationFrm;

namespace {

template <class S> S *LoadScreen()
{
    S *screen = new S;
    screen->Load();
    return screen;
}

} // namespace

void Main(Integer programMode)
{
    ProgramMode = programMode;
    PosLeft = 1;
    PosTop = 2;
    PosWidth = 3;
    PosHeight = 4;
    // On Windows this turns forward slashes into backslashes; elsewhere the path stays as it is.
    StartDir = QDir::toNativeSeparators(QDir::currentPath());
    DesktopPath = UserDesktopPath();

    SetTexts();
    SetPositions1();
    SetPositions2();
    SetAnswerCodes();

    Fonts::Register();
    welcomeFrm = LoadScreen<WelcomeFrm>();
    introductionFrm = LoadScreen<IntroductionFrm>();
    questionFrm = LoadScreen<QuestionFrm>();
    yourBrainFrm = LoadScreen<YourBrainFrm>();
    evaluationFrm = LoadScreen<EvaluationFrm>();

    Random::Seed();
    // The last 0 is the normal window state; any other value would make the call do nothing. All
    // five pointers must be set by now, since the loop calls through each of them.
    SyncFormPositions(0, 0, 0);
    welcomeFrm->Show();
    // Only stores the work: it runs later from the event loop, at the first paint or through the
    // 500 ms timer.
    Host()->AfterFirstPaint(CompleteStartUp);
}

void CompleteStartUp()
{
    Fonts::AddSystemFonts();
    Host()->setWindowIcon(QIcon(Forms::LoadPicture(QStringLiteral(":/content/cortexia.png"), "PNG")));
    Host()->update(); // the first frame again, its text drawn with the system's rendering settings
}

void SyncFormSizes(Twips height, Twips width, Integer windowState)
{
    if (windowState != 0)
        return;
    for (Forms::Screen *screen : std::initializer_list<Forms::Screen *> {
             evaluationFrm, introductionFrm, questionFrm, welcomeFrm, yourBrainFrm}) {
        // A screen's Resize handler leads back into this function, so a setter here can start a
        // nested pass before the loop goes on.
        screen->SetHeight(height);
        screen->SetWidth(width);
    }
    // Comes after the loop so that the evaluation screen already has its new height and width when
    // its bottom controls are placed.
    evaluationFrm->LayOutBottom(height, width);
}

void SyncFormPositions(Twips left, Twips top, Integer windowState)
{
    if (windowState != 0)
        return;
    for (Forms::Screen *screen : std::initializer_list<Forms::Screen *> {
             introductionFrm, evaluationFrm, questionFrm, welcomeFrm, yourBrainFrm}) {
        screen->SetLeft(left);
        screen->SetTop(top);
    }
}

void ResizeHandler(Forms::Screen &screen)
{
    // The screen's window state goes along, so the size of a minimised or maximised screen is not
    // spread to the others.
    SyncFormSizes(Geometry::ToTwips(screen.Height()), Geometry::ToTwips(screen.Width()),
        static_cast<Integer>(screen.WindowState()));
}

void HandOffFrom(Forms::Screen &screen)
{
    // Passes on the position only; sizes are kept equal separately, through ResizeHandler.
    SyncFormPositions(
        Geometry::ToTwips(screen.Left()), Geometry::ToTwips(screen.Top()), static_cast<Integer>(screen.WindowState()));
}
