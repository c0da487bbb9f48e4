// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// One assessment's result as data: what the printed report shows and the file it carries, for
// anyone to read back with a JSON tool (docs/result-format.md).
namespace ResultRecord {

// A question as it was asked: its number in the bank (1..60) and the response chosen, 1..3 for
// A..C, 0 when none was.
struct Answer {
    int question = 0;
    int response = 0;
};

struct Result {
    QString name; // as the person typed it, trimmed
    QDateTime written;
    QList<Answer> answers;                             // in the order asked
    int visual = 0, auditory = 0, left = 0, right = 0; // the four tallies
    int visualPercent = 50, auditoryPercent = 50, leftPercent = 50, rightPercent = 50;
    int evaluation = 13; // 1..25
};

// The version of the attached file's layout; a reader that meets a larger one should not trust
// fields it does not know.
constexpr int FormatVersion = 1;

// Whether a response was chosen: A, B or C.
inline bool Chosen(const Answer &answer)
{
    return answer.response >= 1 && answer.response <= 3;
}

// How many of the questions asked have a response.
int Answered(const Result &result);

// The attached file, cortexia-result.json: UTF-8 JSON, as docs/result-format.md describes it.
QByteArray Json(const Result &result, const QString &programVersion);

// A point in time as the file writes it: ISO 8601 to the second, with the offset from UTC; in UTC
// ("Z") where the offset is not a whole number of minutes.
QString IsoTime(const QDateTime &time);

// The document's description for PDF readers (an XMP packet): its title, its author, its subject,
// the program that made it and when.
QByteArray Xmp(const QString &title, const QString &author, const QString &subject, const QString &creatorTool,
    const QDateTime &created);

} // namespace ResultRecord
