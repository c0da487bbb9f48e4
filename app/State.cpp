// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/State.h"

Integer CurrentQuestion;
Integer QuestionOrder[61];
Integer PreviousOrder[61];
ProgramModes ProgramMode = ProgramModes::Assessment;
Integer YourAnswers[61];
Integer YourScores[5];
Integer AuditoryPercent, VisualPercent, LeftPercent, RightPercent;
QString StartDir;
QString DesktopPath;
Integer EvalNumber;
QuestionModes QuestionMode = QuestionModes::NotBegun;
QString YourName;

int QuestionOnScreen()
{
    // The array starts out zeroed, so before a draw the count is 0 and every position gives 0.
    // With 20 drawn, position 21 gives 0 too.
    if (CurrentQuestion < 1 || CurrentQuestion > 60 || CurrentQuestion > QuestionOrder[0])
        return 0;
    const int q = QuestionOrder[CurrentQuestion];
    // An entry outside 1..60 also gives 0.
    return q >= 1 && q <= 60 ? q : 0;
}
