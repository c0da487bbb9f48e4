// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/MainProgram.h"

#include "app/HandOff.h"
#include "content/AnswerCodes.h"
#include "content/Positions.h"
#include "content/SetText.h"
#include "forms/DesktopPath.h"
#include "forms/Fonts.h"
#include "forms/Random.h"
#include "forms/Screen.h"
#include "results/EvaluationFrm.h"
#include "results/YourBrainFrm.h"
#include "screens/IntroductionFrm.h"
#include "screens/QuestionFrm.h"
#include "screens/WelcomeFrm.h"

#include <QDir>
#include <QIcon>

// Builds the program's shared state and screens in one fixed order, then leaves the rest to the
// event loop. Main does what the first frame needs. It hands CompleteStartUp to the host uncalled,
// to finish the work after that frame is painted.
WelcomeFrm *welcomeFrm;
IntroductionFrm *introductionFrm;
QuestionFrm *questionFrm;
YourBrainFrm *yourBrainFrm;
EvaluationFrm *evaluationFrm;

namespace {

template <class S> S *LoadScreen(ScreenId id)
{
    S *screen = new S;
    // Loaded before it is registered, so no screen is reachable by its id without its texts.
    screen->Load();
    RegisterScreen(id, screen);
    return screen;
}

} // namespace

void Main(ProgramModes programMode)
{
    ProgramMode = programMode;
    StartDir = QDir::toNativeSeparators(QDir::currentPath());
    DesktopPath = UserDesktopPath();

    // The tables come before the screens because Load copies captions out of them.
    SetTexts();
    SetPositions1();
    SetPositions2();
    SetAnswerCodes();

    // Screen constructors already ask for their fonts, so registration cannot wait until the
    // screens exist.
    Fonts::Register();
    welcomeFrm = LoadScreen<WelcomeFrm>(ScreenId::Welcome);
    introductionFrm = LoadScreen<IntroductionFrm>(ScreenId::Introduction);
    questionFrm = LoadScreen<QuestionFrm>(ScreenId::Question);
    yourBrainFrm = LoadScreen<YourBrainFrm>(ScreenId::YourBrain);
    evaluationFrm = LoadScreen<EvaluationFrm>(ScreenId::Evaluation);

    Random::Seed();
    SyncFormPositions(0, 0, 0);
    welcomeFrm->Show();
    Host()->AfterFirstPaint(CompleteStartUp);
}

void CompleteStartUp()
{
    Fonts::AddSystemFonts();
    Host()->setWindowIcon(QIcon(Forms::LoadPicture(QStringLiteral(":/content/cortexia.png"), "PNG")));
    Host()->update(); // the first frame again, its text drawn with the system's rendering settings
}
