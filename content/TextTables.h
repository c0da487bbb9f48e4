// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// The program's text tables, filled once at start-up and then only read. Entry 0 of each is unused.
// Each is read from content/texts.json through the one list of tables in TextTables.cpp, but what
// the pictures show, which is read from content/pictures.json.
extern QString FormCaptions[11];        // 1..10, by FormCaption
extern QString ButtonCaptions[11];      // 1..10, by ButtonCaption
extern QString LabelTexts[21];          // 1..20, by LabelText
extern QString QuestionTexts[61][3];    // (question 1..60, line 1..2)
extern QString AnswerTexts[61][4];      // (question, response 1..3)
extern QString ExplanationTexts[61][4]; // (question, response 1..3)
extern QString SummaryTexts[61][4];     // (question, response 1..3)
// What each question picture shows, in words, for screen readers: (question, picture 1..8); empty
// where there is none. Filled from content/pictures.json, where each picture is described once.
extern QString PictureDescriptions[61][9];
extern QString EvaluationTexts[26][8]; // (evaluation 1..25, paragraph 1..7)

// The four flags (Visual, Auditory, Left, Right) of each response: (question 1..60, response 1..3).
extern QString AnswerCodes[61][4];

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

// Each code a response may carry and the wording its summary gives it: "<letter>:  <wording>". The
// build holds every code in content/texts.json to its summary by this table.
struct CodeClassification {
    const char *code;
    const char *wording;
};
inline constexpr CodeClassification Classifications[7]
    = {{"1010", "Visual, Left"}, {"1001", "Visual, Right"}, {"0110", "Auditory, Left"}, {"0101", "Auditory, Right"},
        {"0010", "Left"}, {"0001", "Right"}, {"0011", "Left/Right balanced"}};

// What screen readers are told where a screen shows only numbers, single letters or marks, by number
// here and by name in content/texts.json's "spokenTexts"; %1 and %2 stand for the numbers, and in
// brainPicture and redDot %1 for the placement ("placement" or "placementNoSenses").
enum SpokenText : int {
    SpokenLeftPercent = 1,
    SpokenRightPercent,
    SpokenVisualPercent,
    SpokenAuditoryPercent,
    SpokenBrainPicture,
    SpokenRedDot,
    SpokenLeftRightScale,
    SpokenVisualAuditoryScale,
    SpokenLeftRightMarker,
    SpokenVisualAuditoryMarker,
    SpokenAnswerLetter,
    SpokenNoAnswer,
    SpokenPlacement,         // where the answers fall: %1 the Left, %2 the Visual percentage
    SpokenPlacementNoSenses, // where the answers fall when none leaned towards seeing or hearing
    SpokenBrainPictureNoAnswers,
    SpokenVisualNone,
    SpokenAuditoryNone,
    SpokenVisualAuditoryScaleNone,
    SpokenEarlierDot, // a grey dot of an earlier result: %1 its date, %2 the placement
    SpokenTextCount = SpokenEarlierDot
};

// The names of the spoken texts in content/texts.json, by number.
inline constexpr const char *SpokenTextNames[SpokenTextCount + 1] = {"", "leftPercent", "rightPercent", "visualPercent",
    "auditoryPercent", "brainPicture", "redDot", "leftRightScale", "visualAuditoryScale", "leftRightMarker",
    "visualAuditoryMarker", "answerLetter", "noAnswer", "placement", "placementNoSenses", "brainPictureNoAnswers",
    "visualNone", "auditoryNone", "visualAuditoryScaleNone", "earlierDot"};

extern QString SpokenTexts[SpokenTextCount + 1];

// The program's own words outside the screens' tables: why a file could not be saved, what the
// save messages say, the captions and names the screens set once, and the printed report's words.
// By number here and by name in content/texts.json's "programTexts". Messages are stored line by
// line: no text holds a line break.
enum ProgramText : int {
    ProgramNoSpace = 1,
    ProgramQuotaUsedUp,
    ProgramNotAllowed,
    ProgramReadOnlyDisk,
    ProgramNameTooLong,
    ProgramDiskError,
    ProgramNameCharacters,
    ProgramFolderMissing,
    ProgramTakenByLink,
    ProgramTakenByFolder,
    ProgramTakenByOther,
    ProgramTextFiles,
    ProgramEvaluationNotSaved,
    ProgramDesktopFolder,
    ProgramDoesNotExist,
    ProgramSaveElsewhere,
    ProgramSavePositions,
    ProgramLayoutNotSaved,
    ProgramPositionsKept,
    ProgramPositionsSplit,
    ProgramBack,
    ProgramExplanation,
    ProgramClassification,
    ProgramPictureDescription, // " (picture: %1)": added to a stem for screen readers, %1 the description
    // What the profile rests on (results/AnswerCounts.h): the sentence's frames and parts.
    ProgramCountsAnswers,          // %1 the answers, %2 the sides' part, %3 the senses' part
    ProgramCountsOneAnswer,        // %1 the sides' part, %2 the senses' part
    ProgramCountsLeftRight,        // %1 left, %2 right
    ProgramCountsLeftRightBoth,    // %1 left, %2 right, %3 both ways
    ProgramCountsSenses,           // %1 visual, %2 auditory
    ProgramCountsSensesAndRest,    // %1 visual, %2 auditory, %3 neither
    ProgramCountsSensesAndOneRest, // %1 visual, %2 auditory, and one answer towards neither
    ProgramCountsNoSenses,
    ProgramNoAnswers,
    // What the brain picture stands for on the results screen, with answers on both scales, on
    // Left/Right alone, and with none.
    ProgramMapNote,
    ProgramMapNoteNoSenses,
    ProgramMapNoteNoAnswers,
    ProgramNoneOnThisScale, // in place of a percentage no answer leaned towards
    // Under the evaluation's text: whether more of it follows below.
    ProgramEvaluationGoesOn,
    ProgramEvaluationEnds,
    ProgramSaveAsPdf,
    ProgramPrint,
    ProgramPdfFiles,
    ProgramSavedAs,    // "%1" the file's name, "%2" its folder
    ProgramHomeFolder, // the home folder's name at the start of a folder shown to the person
    ProgramReportSubject,
    ProgramReportFraming,
    ProgramReportAnswered, // %1 questions answered of %2 asked
    ProgramReportShare,    // under a percentage: %1 answers that lean that way of %2 that lean either way
    ProgramReportShareNote,
    ProgramReportAnswers,
    ProgramReportNotAnswered,
    ProgramReportPage, // %1 the page, %2 the number of pages
    ProgramReadOnlyFile,
    ProgramNotAFolder,
    ProgramFolderUnreadable,
    ProgramNotFlushed,
    ProgramIsNotAFolder,      // after the desktop folder's name
    ProgramHasUnreadableName, // after the desktop folder's name
    ProgramNoDesktopFolder,
    // On the results screen and the report's first page: why there is no personal evaluation with
    // few answers, and how far the figures can be trusted.
    ProgramFewAnswers, // %1 the fewest answers an evaluation rests on
    ProgramFiguresMove,
    ProgramReportNotSaved, // before the PDF's name in the message of a failed save
    ProgramFileTooLarge,
    ProgramFolderPathTooLong,
    ProgramHasTooLongPath, // after the desktop folder's name
    // Results kept on this computer (results/EarlierResults.h): the results screen's controls and
    // lines, the report's page of them, and the words of each band that name an evaluation.
    ProgramKeepResults,
    ProgramForgetEarlier,
    ProgramLastTime,   // %1 the date, %2 the left percentage, %3 the auditory one (or "none")
    ProgramDateFormat, // how a date is written, as QLocale writes it from this pattern
    ProgramNotKept,
    ProgramNotRemoved,
    ProgramSetAsideOne,
    ProgramSetAsideMany, // %1 files
    ProgramForgetAskOne,
    ProgramForgetAskMany, // %1 results
    ProgramForget,
    ProgramForgottenOne,
    ProgramForgottenMany, // %1 results
    ProgramForgetFailed,
    ProgramReportEarlier,
    ProgramReportEarlierIntro, // %1 the name
    ProgramReportEarlierNote,
    ProgramReportColumnDate,
    ProgramReportColumnAnswers,
    ProgramReportColumnEvaluation,
    ProgramReportPair,       // %1 and %2 side by side: "57 % / 43 %"
    ProgramReportThisResult, // %1 the date of the result the report is of
    ProgramEvaluationTitle,  // %1 the side's band words, %2 the sense's
    ProgramNoEvaluation,     // %1 the fewest answers an evaluation rests on
    ProgramLeanSide1,        // the band words of the title sentences, band 1 to 5 of each scale
    ProgramLeanSide2,
    ProgramLeanSide3,
    ProgramLeanSide4,
    ProgramLeanSide5,
    ProgramLeanSense1,
    ProgramLeanSense2,
    ProgramLeanSense3,
    ProgramLeanSense4,
    ProgramLeanSense5,
    ProgramNotRead,
    ProgramFolderIsLink,
    ProgramTextCount = ProgramFolderIsLink
};

// The names of the program texts in content/texts.json, by number.
inline constexpr const char *ProgramTextNames[ProgramTextCount + 1] = {"", "noSpace", "quotaUsedUp", "notAllowed",
    "readOnlyDisk", "nameTooLong", "diskError", "nameCharacters", "folderMissing", "takenByLink", "takenByFolder",
    "takenByOther", "textFiles", "evaluationNotSaved", "desktopFolder", "doesNotExist", "saveElsewhere",
    "savePositions", "layoutNotSaved", "positionsKept", "positionsSplit", "back", "explanation", "classification",
    "pictureDescription", "countsAnswers", "countsOneAnswer", "countsLeftRight", "countsLeftRightBoth", "countsSenses",
    "countsSensesAndRest", "countsSensesAndOneRest", "countsNoSenses", "noAnswers", "mapNote", "mapNoteNoSenses",
    "mapNoteNoAnswers", "noneOnThisScale", "evaluationGoesOn", "evaluationEnds", "saveAsPdf", "print", "pdfFiles",
    "savedAs", "homeFolder", "reportSubject", "reportFraming", "reportAnswered", "reportShare", "reportShareNote",
    "reportAnswers", "reportNotAnswered", "reportPage", "readOnlyFile", "notAFolder", "folderUnreadable", "notFlushed",
    "isNotAFolder", "hasUnreadableName", "noDesktopFolder", "fewAnswers", "figuresMove",
    "reportNotSaved", "fileTooLarge", "folderPathTooLong", "hasTooLongPath",
    "keepResults", "forgetEarlier",
    "lastTime", "dateFormat", "notKept", "notRemoved", "setAsideOne", "setAsideMany", "forgetAskOne", "forgetAskMany",
    "forget", "forgottenOne", "forgottenMany", "forgetFailed", "reportEarlier", "reportEarlierIntro",
    "reportEarlierNote", "reportColumnDate", "reportColumnAnswers", "reportColumnEvaluation", "reportPair",
    "reportThisResult", "evaluationTitle", "noEvaluation", "leanSide1", "leanSide2", "leanSide3", "leanSide4",
    "leanSide5", "leanSense1", "leanSense2", "leanSense3", "leanSense4", "leanSense5", "notRead", "folderIsLink"};

extern QString ProgramTexts[ProgramTextCount + 1];

namespace TextTablesFile {

// Every text of every table in one flat list, entry 0 of each table included, in the order of the
// list of tables: the packed form's order. A private copy of the tables, for the strict reader's
// scratch work and for tests.
using Texts = std::vector<QString>;

// How many texts the tables hold in all.
extern const quint32 TextCount;

// Where a program table's entry stands in Texts, e.g. texts[IndexOf(LabelTexts[20])].
qsizetype IndexOf(const QString &entry);

// Reads the JSON text of content/texts.json into texts; returns "" on success, or what is wrong and
// where, leaving texts as they were.
QString ReadJson(const QByteArray &json, Texts &texts);

// Reads what each question picture shows from the JSON text of content/pictures.json into the
// descriptions of texts (PictureDescriptions), which the pictures' own file holds instead of
// texts.json; returns "" on success, or what is wrong and where, leaving texts as they were.
QString ReadPictureDescriptions(const QByteArray &json, Texts &texts);

// Copies texts into the program's tables.
void Assign(const Texts &texts);

// The packed form compiled into the program: every text in the program's own string encoding
// (UTF-16, this machine's byte order), so that start-up takes the texts straight from the program
// file instead of parsing and converting 100 KB of JSON each time.
QByteArray Pack(const Texts &texts);

// Whether packed is a whole packed form: "" when it is, otherwise what is wrong.
QString Check(const QByteArray &packed);

// Reads the packed form into texts without copying a text: the texts refer to packed's bytes, which
// must stay unchanged while they are in use and start on an even address (the program's resources
// do both). Returns "" on success, or what is wrong, leaving texts as they were.
QString Unpack(const QByteArray &packed, Texts &texts);

// The two parts start-up fills apart: the answer codes, and every other table.
enum class Part { Texts, AnswerCodes };

// Reads a packed form that passed Check into the program's tables of one part, without copying a
// text, as Unpack does.
void UnpackProgram(const QByteArray &packed, Part part);

} // namespace TextTablesFile
