// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/Integer.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// Which questions the last assessments showed, remembered between runs so that a person who comes
// back is asked the questions they have had least recently. For the last three assessments that
// reached the results, newest first: the date and the numbers of the questions shown, nothing else
// (no name, no answers). The file lies in the state folder ($XDG_STATE_HOME/cortexia/, else
// ~/.local/state/cortexia/), is read the first time a draw needs it, never at start-up, and written
// when an assessment reaches the results. The authoring modes neither read nor write it.
namespace RecentQuestions {

struct Assessment {
    QDate date;
    QList<int> questions; // 1..60, each once, in the order shown
};

// How many assessments are remembered: three in a row ask all sixty questions.
inline constexpr int Remembered = 3;

// The version of the file's layout (docs/result-format.md).
inline constexpr int FormatVersion = 1;

enum class Reading { Good, Damaged, Newer };

// The file's assessments, newest first and at most Remembered of them. A damaged file, or one of a
// later version, gives none.
Reading Parse(const QByteArray &json, QList<Assessment> &assessments);
QByteArray Json(const QList<Assessment> &assessments);

// The questions an assessment showed: those of order up to the position reached, the one on screen
// when the person went to the results early included.
QList<int> Shown(const Integer (&order)[61], int reached);

// Where the file lies; "" where no state folder is named.
QString FilePath();

// Reads the file into RecentAssessments, the first time only. A file that cannot be read is left as
// it is, and the draw goes on with what this run remembers.
void ReadOnce();

// The questions of the remembered assessments, the last one's first, for the draw; read first.
QList<QList<int>> AskedLately();

// Puts an assessment's questions first in RecentAssessments and in the file, with what the file
// holds by then (another run of the program may have added to it). A damaged file is replaced; one
// of a later version is left as it is. Nothing is said when the file cannot be written: the draws
// of this run still remember.
void Remember(const QList<int> &questions, const QDate &date);

} // namespace RecentQuestions

extern QList<RecentQuestions::Assessment> RecentAssessments; // newest first
extern bool RecentAssessmentsRead;
// Whether the assessment on its way has been remembered: the draw clears it, reaching the results
// sets it, so an assessment is remembered once however often its results are shown.
extern bool ShownQuestionsRemembered;
