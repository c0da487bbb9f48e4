// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/Integer.h"

#include <QString>
#include <QStringList>

// What a profile rests on: how many answers were given and which way each of them leaned, told in
// one sentence whose every number a person can check against their answers.
namespace AnswerCounts {

struct Counts {
    int answers = 0;
    // Answers that leaned left, and right. A balanced answer leaned both ways and counts in each, as
    // it does in the tallies, so left + right = answers + bothWays.
    int left = 0, right = 0, bothWays = 0;
    // Answers that leaned towards seeing, and towards hearing. An answer to a question about left
    // and right alone counts in neither.
    int visual = 0, auditory = 0;
};

// The codes ("0110": Visual, Auditory, Left, Right) of the responses recorded in answers[1..60]
// (0 none, 1..3 A..C), in question order.
QStringList RecordedCodes(const Integer (&answers)[61], const QString (&codes)[61][4]);

Counts Count(const QStringList &codes);

// A personal evaluation rests on at least this many answers: below half the twenty questions, a
// single answer either way moves the result across bands.
inline constexpr int EvaluationMinimum = 10;

bool EnoughForEvaluation(const Counts &counts);

// The sentence the results and the evaluation show, worded from the program texts; with no answers,
// that there is nothing to show.
QString Sentence(const Counts &counts);

} // namespace AnswerCounts
