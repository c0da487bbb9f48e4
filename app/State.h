// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shared assessment state: plain module-level variables that every screen reads and writes by
// name, alive from start-up to the end of the process. Arrays keep the bounds they are indexed
// with: index 0 of a one-based table is unused, and QuestionOrder and PreviousOrder keep their
// count in entry 0.

#include "app/Integer.h"
#include "authoring/PositionModule.h"

#include <QString>

// Text tables.
extern QString ButtonCaptions[11];      // 1..10
extern QString LabelTexts[21];          // 1..20
extern QString FormCaptions[11];        // 1..10
extern QString QuestionTexts[61][3];    // (question 1..60, line 1..2)
extern QString AnswerTexts[61][4];      // (question, response 1..3)
extern QString ExplanationTexts[61][4]; // (question, response 1..3)
extern QString SummaryTexts[61][4];     // (question, response 1..3)
extern QString EvaluationTexts[26][8];  // (evaluation 1..25, paragraph 1..7)

// Layout tables, in twips.
extern PositionModule::ImageTable ImagePositions;
extern PositionModule::AnswerTable AnswerPositions;
extern PositionModule::ExplainTable ExplainPositions;
extern Integer PosLeft, PosTop, PosWidth, PosHeight;

// The assessment.
extern Integer CurrentQuestion;    // position in QuestionOrder of the question on screen
extern Integer QuestionOrder[61];  // [0] count, [1..count] question numbers in asking order
extern Integer PreviousOrder[61];  // QuestionOrder as it stood at the last Start New Assessment
extern Integer ProgramMode;        // 2 assessment, 0 layout authoring, other values walk-through
extern QString AnswerCodes[61][4]; // (question, response 1..3): flags Visual, Auditory, Left, Right
extern Integer YourAnswers[61];    // response recorded per question: 0 none, 1..3 A..C
extern Integer YourScores[5];      // tallies: 1 Visual, 2 Auditory, 3 Left, 4 Right
extern Integer AuditoryPercent, VisualPercent, LeftPercent, RightPercent;
extern QString StartDir;     // the current directory at start
extern QString DesktopPath;  // the user's desktop folder, ending in a separator
extern Integer EvalNumber;   // the evaluation on screen, 1..25
extern QString QuestionMode; // "Asking" or "Reviewing"; only "Asking" is compared with
