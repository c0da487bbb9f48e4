// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shared assessment state: plain module-level variables that every screen reads and writes by
// name, alive from start-up to the end of the process. Arrays keep the bounds they are indexed
// with: index 0 of a one-based table is unused, and QuestionOrder and PreviousOrder keep their
// count in entry 0. The content tables the screens read are content's own (content/).

#include "app/ProgramModes.h"
#include "forms/Integer.h"

#include <QString>

// The state of the question screen.
enum class QuestionModes {
    NotBegun,  // before the first assessment begins
    Asking,    // the person answers
    Reviewing, // the person reads what each response reveals
};

extern Integer CurrentQuestion;   // position in QuestionOrder of the question on screen
extern Integer QuestionOrder[61]; // [0] count, [1..count] question numbers in asking order
extern Integer PreviousOrder[61]; // QuestionOrder as it stood at the last Start New Assessment
extern ProgramModes ProgramMode;
extern Integer YourAnswers[61]; // response recorded per question: 0 none, 1..3 A..C
extern Integer YourScores[5];   // tallies, indexed by Tally::Index
extern Integer AuditoryPercent, VisualPercent, LeftPercent, RightPercent;
extern QString StartDir;    // the current directory at start
extern QString DesktopPath; // the user's desktop folder, ending in a separator
extern Integer EvalNumber;  // the evaluation on screen, 1..25
extern QuestionModes QuestionMode;
extern QString YourName; // the name as the name box holds it: after Enter, a blank and the trimmed name

// The number (1..60) of the question at CurrentQuestion, or 0 when no question of a drawn order
// stands there.
int QuestionOnScreen();
