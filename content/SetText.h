// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/TextTables.h"

#include <QByteArray>
#include <QString>

// The text tables themselves are declared in content/TextTables.h.

// The entries of FormCaptions: one caption per screen.
enum FormCaption : int { CaptionWelcome = 1, CaptionIntroduction, CaptionQuestions, CaptionResults, CaptionEvaluation };

// The entries of ButtonCaptions: one caption per button role.
enum ButtonCaption : int {
    ButtonExit = 1,
    ButtonBeginQuestions,
    ButtonGoToResults,
    ButtonNext,
    ButtonPersonalEvaluation,
    ButtonReviewAnswers,
    ButtonStartNewAssessment,
    ButtonSaveToDesktop,
    ButtonReturn,
};

// The entries of LabelTexts: label captions and fixed phrases.
enum LabelText : int {
    LabelTitleLine = 1,  // the Welcome screen's line under the title
    LabelTypeName,       // the Welcome screen's request for the name
    LabelProgramName,    // the title, and the first word of a saved evaluation's name
    LabelQuestionNumber, // "Question 1 of 20": its first 9 characters start the running number
    LabelChooseResponse,
    LabelYourAnswer,
    LabelLeft,
    LabelAuditory,
    LabelVisual,
    LabelRight,
    LabelProfile,
    LabelEvaluation,
    LabelLeftRightScale,
    LabelVisualAuditoryScale,
    LabelIntroduction1,
    LabelIntroduction2,
    LabelIntroduction3,
    LabelNumberOf,         // between the running number and the count
    LabelFileNameFor = 20, // between the program's name and the person's in a saved evaluation's name
};

// Fills the text tables (all but AnswerCodes) from the built-in content/texts.json, compiled into the program in its
// packed form (content/TextTables.h); a fault there stops start-up with a message saying what is
// wrong. The file's own faults stop the build.
void SetTexts();

// Fills the text tables from JSON text; returns "" on success, or what is wrong and where, leaving
// the tables as they were.
QString ReadTexts(const QByteArray &json);

// Points the program's tables at the built-in texts' packed form: AnswerCodes alone, or every other table.
void UnpackBuiltInTexts(bool codes);

// A file compiled into the program, read in place when it is stored uncompressed; stops start-up
// when it is missing.
QByteArray BuiltInFile(const QString &name);

// Stops start-up over a fault in built-in content: says which file and what is wrong.
[[noreturn]] void ContentFault(const QString &file, const QString &what);
