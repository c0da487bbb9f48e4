// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/KeptResults.h"

#include "content/TextTables.h"
#include "results/Profile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>
#include <climits>
#include <cmath>

namespace KeptResults {

namespace {

// A whole number in the JSON within [least, most], or least - 1. The range is checked before the
// number is made an int, which a number beyond int's range could not become.
int Whole(const QJsonValue &value, int least, int most)
{
    // Missing or non-numeric values, fractions such as 2.5 and numbers out of range all end as
    // least - 1, so a caller has one value to test for.
    const double d = value.toDouble(least - 1.0);
    return value.isDouble() && d >= least && d <= most && d == std::floor(d) ? static_cast<int>(d) : least - 1;
}

// The four numbers of an object of visual, auditory, left and right, each in [0, most]; false when
// one is missing or out of range.
bool Four(const QJsonValue &value, int most, int &visual, int &auditory, int &left, int &right)
{
    const QJsonObject object = value.toObject();
    int *const numbers[4] = {&visual, &auditory, &left, &right};
    const char *const names[4] = {"visual", "auditory", "left", "right"};
    for (int i = 0; i < 4; ++i) {
        *numbers[i] = Whole(object.value(QLatin1String(names[i])), 0, most);
        // Stops at the first bad number with the earlier ones already written, so the four
        // variables mean something only after true. A value that is no object reads as an empty
        // one and fails here.
        if (*numbers[i] < 0)
            return false;
    }
    return value.isObject();
}

QString NameKey(const QString &name)
{
    // Folding case can leave composed text no longer composed, so it is composed a second time
    // before the keys are compared.
    return name.trimmed()
        .normalized(QString::NormalizationForm_C)
        .toCaseFolded()
        .normalized(QString::NormalizationForm_C);
}

// A percentage in a sentence: never broken from its sign at the end of a line.
QString Shown(int percent)
{
    return QString::number(percent) + QStringLiteral("\u00A0%");
}

} // namespace

Reading Parse(const QByteArray &json, ResultRecord::Result &result)
{
    // Cleared here and filled only at the very end from a local copy, so a reading other than Good
    // leaves an empty result, not a half-read one.
    result = {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    const QJsonObject root = document.object();
    if (error.error != QJsonParseError::NoError || !document.isObject()
        || root.value(QLatin1String("format")).toString() != QLatin1String("cortexia-result"))
        return Reading::Damaged;
    const int version = Whole(root.value(QLatin1String("version")), 1, INT_MAX - 1);
    // Decided before the other fields are read, so a later layout is reported as Newer even where
    // those fields would not fit this one. A missing or malformed version has become 0 and counts
    // as damage.
    if (version > ResultRecord::FormatVersion)
        return Reading::Newer;
    if (version < 1)
        return Reading::Damaged;

    ResultRecord::Result read;
    const QJsonValue name = root.value(QLatin1String("name"));
    read.name = name.toString();
    read.written = QDateTime::fromString(root.value(QLatin1String("written")).toString(), Qt::ISODate);
    const QJsonValue questions = root.value(QLatin1String("questions"));
    if (!name.isString() || !read.written.isValid() || !questions.isArray() || questions.toArray().size() > 60)
        return Reading::Damaged;
    int answered = 0;
    for (const QJsonValue &entry : questions.toArray()) {
        const QJsonObject question = entry.toObject();
        const int q = Whole(question.value(QLatin1String("question")), 1, 60);
        const QJsonValue response = question.value(QLatin1String("response"));
        const QString letter = response.toString();
        // A null response is a question left unanswered, 0; "A" to "C" become 1 to 3. A missing
        // key is undefined rather than null, so it gives -1 and the file is refused.
        const int r = response.isNull() ? 0
            : response.isString() && letter.size() == 1 && letter[0] >= u'A' && letter[0] <= u'C'
            ? letter[0].unicode() - u'A' + 1
            : -1;
        const int position = Whole(question.value(QLatin1String("position")), 1, 60);
        // Positions must run 1, 2, 3 in the order of the array, because an answer's place in the
        // list is all that is kept of its position. A question may appear only once.
        if (q < 1 || r < 0 || position != read.answers.size() + 1
            || std::any_of(read.answers.begin(), read.answers.end(),
                [q](const ResultRecord::Answer &answer) { return answer.question == q; }))
            return Reading::Damaged;
        read.answers.append({q, r});
        answered += r > 0;
    }
    // The stated count must match the responses just read. One answer adds at most one to the
    // senses but may add to both sides: with 20 answers, 13 left and 12 right pass, as 25 is
    // within 40. The percentages are checked by range and sum, not worked out again from the
    // tallies.
    if (Whole(root.value(QLatin1String("answered")), 0, 60) != answered
        || !Four(root.value(QLatin1String("tallies")), answered, read.visual, read.auditory, read.left, read.right)
        || !Four(root.value(QLatin1String("percentages")), 100, read.visualPercent, read.auditoryPercent,
            read.leftPercent, read.rightPercent)
        || read.visualPercent + read.auditoryPercent != 100 || read.leftPercent + read.rightPercent != 100
        || read.visual + read.auditory > answered || read.left + read.right > 2 * answered)
        return Reading::Damaged;
    read.evaluation = Whole(root.value(QLatin1String("evaluation")), 1, 25);
    if (read.evaluation < 1)
        return Reading::Damaged;
    result = read;
    return Reading::Good;
}

bool SameName(const QString &one, const QString &other)
{
    return NameKey(one) == NameKey(other);
}

QString FileName(const QDateTime &kept, quint32 random)
{
    // The time comes first, largest unit first, so names sort by when they were kept. The random
    // number is padded to eight hexadecimal digits: 42 gives 0000002a.
    return QStringLiteral("result-%1-%2.json")
        .arg(kept.toString(QStringLiteral("yyyyMMdd-HHmmss")))
        .arg(random, 8, 16, QLatin1Char('0'));
}

AnswerCounts::Counts CountsOf(const ResultRecord::Result &result)
{
    AnswerCounts::Counts counts;
    counts.answers = ResultRecord::Answered(result);
    counts.left = result.left;
    counts.right = result.right;
    // An answer leaning both ways is in both tallies, so the surplus over the answers counts them:
    // 13 left and 12 right from 20 answers make 5. Parse also lets through tallies below the
    // number of answers, which would go negative without the floor of 0.
    counts.bothWays = std::max(0, result.left + result.right - counts.answers);
    counts.visual = result.visual;
    counts.auditory = result.auditory;
    return counts;
}

bool HasSenses(const ResultRecord::Result &result)
{
    // The tallies are asked, not the percentages: a scale without answers has a share of 50, just
    // like a balanced one.
    return result.visual + result.auditory > 0;
}

bool HasSides(const ResultRecord::Result &result)
{
    return result.left + result.right > 0;
}

QString DateShown(const ResultRecord::Result &result)
{
    return QLocale().toString(result.written.date(), ProgramTexts[ProgramDateFormat]);
}

QString LastTime(const ResultRecord::Result &result)
{
    const QString none = ProgramTexts[ProgramNoneOnThisScale];
    return ProgramTexts[ProgramLastTime].arg(DateShown(result), HasSides(result) ? Shown(result.leftPercent) : none,
        HasSenses(result) ? Shown(result.auditoryPercent) : none);
}

QString SpokenDot(const ResultRecord::Result &result)
{
    // Without answers on the senses, the visual percentage would be a 50 that nothing measured, so
    // a sentence without it is used.
    const QString placement = HasSenses(result)
        ? SpokenTexts[SpokenPlacement].arg(result.leftPercent).arg(result.visualPercent)
        : SpokenTexts[SpokenPlacementNoSenses].arg(result.leftPercent);
    return SpokenTexts[SpokenEarlierDot].arg(DateShown(result), placement);
}

QString EvaluationTitle(const ResultRecord::Result &result)
{
    if (!AnswerCounts::EnoughForEvaluation(CountsOf(result)))
        return ProgramTexts[ProgramNoEvaluation].arg(AnswerCounts::EvaluationMinimum);
    // Undoes Profile::EvaluationNumber: 14 gives side 3 and sense 2, the fourth and third bands
    // counted from 0. Both stay within 0..4 for evaluations 1..25, and the five words of each
    // scale must stand in band order in the table.
    const int side = (result.evaluation - 1) % 5, sense = (result.evaluation - 1) / 5;
    return ProgramTexts[ProgramEvaluationTitle].arg(
        ProgramTexts[ProgramLeanSide1 + side], ProgramTexts[ProgramLeanSense1 + sense]);
}

} // namespace KeptResults
