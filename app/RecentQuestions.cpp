// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecentQuestions.h"

#include "forms/PrivateFolder.h"
#include "forms/SaveFile.h"
#include "forms/UserFolders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

QList<RecentQuestions::Assessment> RecentAssessments;
bool RecentAssessmentsRead = false;
bool ShownQuestionsRemembered = false;

namespace RecentQuestions {

namespace {

const QLatin1String Format("cortexia-recent-questions");
const QString FileName = QStringLiteral("recent-questions.json");

UserFolders::Folder Folder()
{
    return UserFolders::State(QStringLiteral("cortexia"));
}

// A whole number of 0 to 1000000 in the JSON, or -1; the range is checked before the number is made
// an int.
int Whole(const QJsonValue &value)
{
    // 7 gives 7, while 7.5, the string "7" and a missing value give -1.
    const double d = value.toDouble(-1);
    return value.isDouble() && d >= 0 && d <= 1000000 && d == std::floor(d) ? static_cast<int>(d) : -1;
}

// What the file holds now: Good with its assessments, or why it gives none; no file is Good and
// empty.
Reading ReadFile(QList<Assessment> &assessments, bool &found)
{
    assessments.clear();
    found = false;
    const QString path = FilePath();
    PrivateFolder::Outcome why;
    // Without a usable folder there is nothing to read: the result is Good, but found stays false,
    // which tells Remember to build on this run's own list.
    if (path.isEmpty() || PrivateFolder::Look(Folder(), 1, why) != PrivateFolder::Found::Folder)
        return Reading::Good;
    QByteArray bytes;
    if (!PrivateFolder::Read(path, 64 * 1024, bytes, why))
        return why.reason == SaveFile::Reason::FolderMissing ? Reading::Good : Reading::Damaged;
    found = true;
    // More than 65536 bytes is Damaged without being parsed.
    return bytes.size() > 64 * 1024 ? Reading::Damaged : Parse(bytes, assessments);
}

} // namespace

Reading Parse(const QByteArray &json, QList<Assessment> &assessments)
{
    assessments.clear();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    const QJsonObject root = document.object();
    if (error.error != QJsonParseError::NoError || !document.isObject()
        || root.value(QLatin1String("format")) != Format)
        return Reading::Damaged;
    // Judged before the rest of the layout, so a later version that arranges its assessments
    // differently is reported as Newer, which keeps Remember from overwriting it. A missing
    // version gives -1 and ends as Damaged below.
    const int version = Whole(root.value(QLatin1String("version")));
    if (version > FormatVersion)
        return Reading::Newer;
    const QJsonValue list = root.value(QLatin1String("assessments"));
    if (version < 1 || !list.isArray())
        return Reading::Damaged;
    // Collected apart from the caller's list, so a fault in the last entry leaves that list empty
    // rather than half filled.
    QList<Assessment> read;
    for (const QJsonValue &entry : list.toArray()) {
        Assessment assessment;
        assessment.date = QDate::fromString(entry.toObject().value(QLatin1String("date")).toString(), Qt::ISODate);
        const QJsonValue questions = entry.toObject().value(QLatin1String("questions"));
        if (!entry.isObject() || !assessment.date.isValid() || !questions.isArray())
            return Reading::Damaged;
        for (const QJsonValue &number : questions.toArray()) {
            const int q = Whole(number);
            if (q < 1 || q > 60 || assessment.questions.contains(q))
                return Reading::Damaged;
            assessment.questions << q;
        }
        // Entries past the third are still checked before they are dropped: a malformed fourth one
        // makes the whole file Damaged.
        if (read.size() < Remembered)
            read << assessment;
    }
    assessments = read;
    return Reading::Good;
}

// Writes the list in the order given, without checking it. Each date must be valid and each
// question unique and within 1..60, or Parse will refuse the whole file when it is read back.
QByteArray Json(const QList<Assessment> &assessments)
{
    QJsonArray list;
    for (const Assessment &assessment : assessments) {
        QJsonArray questions;
        for (int q : assessment.questions)
            questions.append(q);
        list.append(QJsonObject {
            {QStringLiteral("date"), assessment.date.toString(Qt::ISODate)}, {QStringLiteral("questions"), questions}});
    }
    const QJsonObject root {{QStringLiteral("format"), Format}, {QStringLiteral("version"), FormatVersion},
        {QStringLiteral("assessments"), list}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QList<int> Shown(const Integer (&order)[61], int reached)
{
    QList<int> shown;
    // The clamp keeps the loop inside the array whatever entry 0 holds. With a count of 20,
    // reached 7 takes positions 1 to 7 and reached 25 takes all 20; reached 0 gives an empty list.
    const int count = std::clamp<int>(order[0], 0, 60);
    for (int position = 1; position <= std::min(reached, count); ++position)
        if (order[position] >= 1 && order[position] <= 60 && !shown.contains(order[position]))
            shown << order[position];
    return shown;
}

QString FilePath()
{
    const QString folder = Folder().Path();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + FileName;
}

void ReadOnce()
{
    if (RecentAssessmentsRead)
        return;
    // Set before the outcome is known, so a file that gives nothing is not tried again at every
    // draw.
    RecentAssessmentsRead = true;
    QList<Assessment> read;
    bool found = false;
    if (ReadFile(read, found) == Reading::Good)
        RecentAssessments = read;
}

QList<QList<int>> AskedLately()
{
    ReadOnce();
    QList<QList<int>> asked;
    for (const Assessment &assessment : RecentAssessments)
        asked << assessment.questions;
    return asked;
}

void Remember(const QList<int> &questions, const QDate &date)
{
    QList<Assessment> onFile;
    bool found = false;
    const Reading reading = ReadFile(onFile, found);
    // The file's list is the base only if a file was found and parsed; otherwise the new
    // assessment joins what this run already holds.
    QList<Assessment> remembered = reading == Reading::Good && found ? onFile : RecentAssessments;
    remembered.prepend({date, questions});
    // The newest stands first, so the oldest goes: three on file and the new one make four, and
    // the last is removed.
    while (remembered.size() > Remembered)
        remembered.removeLast();
    // Memory is updated before any return or write below, so later draws see this assessment even
    // if nothing reaches the disk. The flag keeps a later ReadOnce from replacing the list with
    // the file's.
    RecentAssessments = remembered;
    RecentAssessmentsRead = true;
    if (reading == Reading::Newer || FilePath().isEmpty())
        return;
    // The write is tried only once the folder is there, and its result is not looked at.
    if (!PrivateFolder::Make(Folder(), 1).Failed())
        SaveFile::Write(FilePath(), Json(remembered));
}

} // namespace RecentQuestions
