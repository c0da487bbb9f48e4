// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/AnswerCounts.h"

#include "content/TextTables.h"

namespace AnswerCounts {

// Turns the recorded answers into the sentence that says which way they leaned. RecordedCodes
// looks up the code of each answer, Count adds up the flags in those codes, and both Sentence and
// EnoughForEvaluation work from the totals alone. Nothing is kept between calls.
QStringList RecordedCodes(const Integer (&answers)[61], const QString (&codes)[61][4])
{
    QStringList recorded;
    for (int q = 1; q <= 60; ++q)
        if (answers[q] >= 1 && answers[q] <= 3)
            recorded << codes[q][answers[q]];
    return recorded;
}

Counts Count(const QStringList &codes)
{
    Counts counts;
    for (const QString &code : codes) {
        // A code too short to hold a flag reads as not set, so an empty code still counts as an
        // answer. "0111" adds one to auditory, left, right and bothWays.
        const auto flag = [&](int k) { return code.size() > k && code.at(k) == QLatin1Char('1'); };
        ++counts.answers;
        counts.visual += flag(0);
        counts.auditory += flag(1);
        counts.left += flag(2);
        counts.right += flag(3);
        counts.bothWays += flag(2) && flag(3);
    }
    return counts;
}

bool EnoughForEvaluation(const Counts &counts)
{
    return counts.answers >= EvaluationMinimum;
}

QString Sentence(const Counts &counts)
{
    if (counts.answers == 0)
        return ProgramTexts[ProgramNoAnswers];
    const auto n = [](int number) { return QString::number(number); };
    const QString sides = counts.bothWays == 0
        ? ProgramTexts[ProgramCountsLeftRight].arg(n(counts.left), n(counts.right))
        : ProgramTexts[ProgramCountsLeftRightBoth].arg(n(counts.left), n(counts.right), n(counts.bothWays));
    // Holds only while no code sets both of its first two flags, which would subtract that answer
    // twice. With 10 answers, 4 visual and 3 auditory, 3 remain and the last wording is used.
    const int neither = counts.answers - counts.visual - counts.auditory;
    QString senses;
    if (counts.visual + counts.auditory == 0)
        senses = ProgramTexts[ProgramCountsNoSenses];
    else if (neither == 0)
        senses = ProgramTexts[ProgramCountsSenses].arg(n(counts.visual), n(counts.auditory));
    else if (neither == 1)
        senses = ProgramTexts[ProgramCountsSensesAndOneRest].arg(n(counts.visual), n(counts.auditory));
    else
        senses = ProgramTexts[ProgramCountsSensesAndRest].arg(n(counts.visual), n(counts.auditory), n(neither));
    return counts.answers == 1 ? ProgramTexts[ProgramCountsOneAnswer].arg(sides, senses)
                               : ProgramTexts[ProgramCountsAnswers].arg(n(counts.answers), sides, senses);
}

} // namespace AnswerCounts
