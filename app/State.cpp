// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/State.h"

QString ButtonCaptions[11];
QString LabelTexts[21];
QString FormCaptions[11];
QString QuestionTexts[61][3];
QString AnswerTexts[61][4];
QString ExplanationTexts[61][4];
QString SummaryTexts[61][4];
QString EvaluationTexts[26][8];

PositionModule::ImageTable ImagePositions;
PositionModule::AnswerTable AnswerPositions;
PositionModule::ExplainTable ExplainPositions;
Integer PosLeft, PosTop, PosWidth, PosHeight;

Integer CurrentQuestion;
Integer QuestionOrder[61];
Integer PreviousOrder[61];
Integer ProgramMode;
QString AnswerCodes[61][4];
Integer YourAnswers[61];
Integer YourScores[5];
Integer AuditoryPercent, VisualPercent, LeftPercent, RightPercent;
QString StartDir;
QString DesktopPath;
Integer EvalNumber;
QString QuestionMode;
