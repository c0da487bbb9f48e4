// SPDX-License-Identifier: GPL-3.0-or-later
// The questions the last assessments showed, remembered between runs in the state folder: the file
// as it is read and written, which questions an assessment showed, and what happens to a file that
// is damaged, of a later version, or added to by another run.

#include "app/RecentQuestions.h"
#include "forms/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using RecentQuestions::Assessment;
using RecentQuestions::Reading;

Q_DECLARE_METATYPE(RecentQuestions::Reading)

namespace {

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

void Put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

int ModeOf(const QString &path)
{
    struct stat found { };
    return ::stat(QFile::encodeName(path).constData(), &found) == 0 ? int(found.st_mode & 0777) : -1;
}

// A new run of the program: nothing remembered in memory yet.
void NewRun()
{
    RecentAssessments.clear();
    RecentAssessmentsRead = false;
}

QList<int> Range(int from, int to)
{
    QList<int> numbers;
    for (int n = from; n <= to; ++n)
        numbers << n;
    return numbers;
}

QList<QList<int>> Questions(const QList<Assessment> &assessments)
{
    QList<QList<int>> questions;
    for (const Assessment &assessment : assessments)
        questions << assessment.questions;
    return questions;
}

} // namespace

class TestRecentQuestions : public QObject {
    Q_OBJECT

    QTemporaryDir top;
    QString file;

private slots:
    void initTestCase()
    {
        QVERIFY(top.isValid());
        QStandardPaths::setTestModeEnabled(false);
        qputenv("HOME", QFile::encodeName(top.filePath(QStringLiteral("home"))));
        qputenv("XDG_STATE_HOME", QFile::encodeName(top.filePath(QStringLiteral("state"))));
        QVERIFY(QDir().mkpath(top.filePath(QStringLiteral("state"))));
        file = top.filePath(QStringLiteral("state/cortexia/recent-questions.json"));
        QCOMPARE(RecentQuestions::FilePath(), file);
    }

    void init()
    {
        QFile::remove(file);
        NewRun();
    }

    // What a file holds, read strictly: a file the program did not write as it writes is not
    // trusted at all.
    void parse_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<Reading>("reading");
        QTest::addColumn<QList<QList<int>>>("questions");
        const QByteArray head = R"({"format": "cortexia-recent-questions", "version": 1, "assessments": )";
        QTest::newRow("two assessments") << head
                + R"([{"date": "2026-12-03", "questions": [5, 7, 9]}, {"date": "2026-11-01", "questions": [1]}]})"
                                         << Reading::Good << QList<QList<int>> {{5, 7, 9}, {1}};
        QTest::newRow("none yet") << head + "[]}" << Reading::Good << QList<QList<int>> {};
        QTest::newRow("four: the newest three count")
            << head + R"([{"date": "2026-12-04", "questions": [4]}, {"date": "2026-12-03", "questions": [3]},
                      {"date": "2026-12-02", "questions": [2]}, {"date": "2026-12-01", "questions": [1]}]})"
            << Reading::Good << QList<QList<int>> {{4}, {3}, {2}};
        QTest::newRow("a key it does not know")
            << QByteArray(R"({"format": "cortexia-recent-questions", "version": 1, "more": true,
                  "assessments": [{"date": "2026-12-03", "questions": [60], "note": "x"}]})")
            << Reading::Good << QList<QList<int>> {{60}};
        QTest::newRow("a later version") << QByteArray(R"({"format": "cortexia-recent-questions", "version": 2})")
                                         << Reading::Newer << QList<QList<int>> {};
        QTest::newRow("not JSON") << QByteArray("{\"format\": ") << Reading::Damaged << QList<QList<int>> {};
        QTest::newRow("empty") << QByteArray() << Reading::Damaged << QList<QList<int>> {};
        QTest::newRow("another format") << QByteArray(
            R"({"format": "cortexia-result", "version": 1, "assessments": []})")
                                        << Reading::Damaged << QList<QList<int>> {};
        QTest::newRow("version 0") << QByteArray(
            R"({"format": "cortexia-recent-questions", "version": 0, "assessments": []})")
                                   << Reading::Damaged << QList<QList<int>> {};
        QTest::newRow("no assessments") << QByteArray(R"({"format": "cortexia-recent-questions", "version": 1})")
                                        << Reading::Damaged << QList<QList<int>> {};
        QTest::newRow("question 61") << head + R"([{"date": "2026-12-03", "questions": [5, 61]}]})" << Reading::Damaged
                                     << QList<QList<int>> {};
        QTest::newRow("question 0") << head + R"([{"date": "2026-12-03", "questions": [0]}]})" << Reading::Damaged
                                    << QList<QList<int>> {};
        QTest::newRow("a question twice")
            << head + R"([{"date": "2026-12-03", "questions": [5, 5]}]})" << Reading::Damaged << QList<QList<int>> {};
        QTest::newRow("a number beyond any question")
            << head + R"([{"date": "2026-12-03", "questions": [1e300]}]})" << Reading::Damaged << QList<QList<int>> {};
        QTest::newRow("a fraction") << head + R"([{"date": "2026-12-03", "questions": [5.5]}]})" << Reading::Damaged
                                    << QList<QList<int>> {};
        QTest::newRow("no date") << head + R"([{"questions": [5]}]})" << Reading::Damaged << QList<QList<int>> {};
        QTest::newRow("a date that is none")
            << head + R"([{"date": "2026-13-40", "questions": [5]}]})" << Reading::Damaged << QList<QList<int>> {};
    }

    void parse()
    {
        QFETCH(QByteArray, json);
        QFETCH(Reading, reading);
        QFETCH(QList<QList<int>>, questions);
        QList<Assessment> assessments {{QDate(2000, 1, 1), {1}}};
        QCOMPARE(RecentQuestions::Parse(json, assessments), reading);
        QCOMPARE(Questions(assessments), questions);
    }

    void writtenReadsBack()
    {
        const QList<Assessment> written {{QDate(2026, 12, 3), {12, 40, 7}}, {QDate(2026, 11, 30), Range(41, 60)}};
        const QByteArray json = RecentQuestions::Json(written);
        QVERIFY(!json.contains("name") && !json.contains("answer"));
        QList<Assessment> read;
        QCOMPARE(RecentQuestions::Parse(json, read), Reading::Good);
        QCOMPARE(Questions(read), Questions(written));
        QCOMPARE(read[0].date, QDate(2026, 12, 3));
        QCOMPARE(read[1].date, QDate(2026, 11, 30));
    }

    // The questions an assessment showed: as far as the position it reached, the one on screen when
    // the person went to the results early included.
    void shown_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("reached");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("all twenty answered") << 20 << 21 << Range(41, 60);
        QTest::newRow("results at the fifth") << 20 << 5 << Range(41, 45);
        QTest::newRow("results at the first") << 20 << 1 << QList<int> {41};
        QTest::newRow("no order") << 0 << 1 << QList<int> {};
    }

    void shown()
    {
        QFETCH(int, count);
        QFETCH(int, reached);
        QFETCH(QList<int>, shown);
        Integer order[61] = {};
        order[0] = static_cast<Integer>(count);
        for (int i = 1; i <= count; ++i)
            order[i] = static_cast<Integer>(40 + i);
        QCOMPARE(RecentQuestions::Shown(order, reached), shown);
    }

    // Four assessments, each in a run of its own: the file keeps the last three, newest first, in a
    // folder and a file of the person's alone; each new run reads them back.
    void rememberedAcrossRuns()
    {
        for (int run = 1; run <= 4; ++run) {
            NewRun();
            QCOMPARE(int(RecentQuestions::AskedLately().size()), std::min(run - 1, 3));
            RecentQuestions::Remember(Range(run * 10, run * 10 + 4), QDate(2026, 12, run));
        }
        NewRun();
        QCOMPARE(RecentQuestions::AskedLately(), (QList<QList<int>> {Range(40, 44), Range(30, 34), Range(20, 24)}));
        QCOMPARE(RecentAssessments[0].date, QDate(2026, 12, 4));
        QCOMPARE(ModeOf(file), 0600);
        QCOMPARE(ModeOf(QFileInfo(file).path()), 0700);
    }

    // A damaged file is left as it is when read, the draw going on without it; the next assessment
    // that reaches the results replaces it, since it held nothing the person made.
    void damagedFile()
    {
        Put(file, "not what the program writes");
        QCOMPARE(RecentQuestions::AskedLately(), QList<QList<int>> {});
        QCOMPARE(FileBytes(file), QByteArray("not what the program writes"));
        RecentQuestions::Remember({1, 2, 3}, QDate(2026, 12, 5));
        NewRun();
        QCOMPARE(RecentQuestions::AskedLately(), (QList<QList<int>> {{1, 2, 3}}));
    }

    // A later version's file belongs to that version: it is neither trusted nor replaced, and this
    // run remembers on its own.
    void laterVersionLeftAsItIs()
    {
        const QByteArray later = R"({"format": "cortexia-recent-questions", "version": 7, "assessments": "elsewhere"})";
        Put(file, later);
        QCOMPARE(RecentQuestions::AskedLately(), QList<QList<int>> {});
        RecentQuestions::Remember({1, 2, 3}, QDate(2026, 12, 5));
        RecentQuestions::Remember({4, 5, 6}, QDate(2026, 12, 5));
        QCOMPARE(FileBytes(file), later);
        QCOMPARE(RecentQuestions::AskedLately(), (QList<QList<int>> {{4, 5, 6}, {1, 2, 3}}));
    }

    // Another run of the program finished an assessment in the meantime: both are remembered.
    void anotherRunAddedMeanwhile()
    {
        RecentQuestions::Remember({1, 2}, QDate(2026, 12, 5));
        Put(file, RecentQuestions::Json({{QDate(2026, 12, 6), {3, 4}}, {QDate(2026, 12, 5), {1, 2}}}));
        RecentQuestions::Remember({5, 6}, QDate(2026, 12, 6));
        NewRun();
        QCOMPARE(RecentQuestions::AskedLately(), (QList<QList<int>> {{5, 6}, {3, 4}, {1, 2}}));
    }

    // Where the state folder cannot be written (a file stands in its place), nothing is said and
    // nothing there changes; this run still remembers.
    void stateFolderTaken()
    {
        const QString folder = QFileInfo(file).path();
        QVERIFY(QDir(folder).removeRecursively());
        Put(folder, "a file of the person's");
        RecentQuestions::Remember({7, 8}, QDate(2026, 12, 7));
        QCOMPARE(FileBytes(folder), QByteArray("a file of the person's"));
        QCOMPARE(RecentQuestions::AskedLately(), (QList<QList<int>> {{7, 8}}));
        QVERIFY(QFile::remove(folder));
    }
};

QTEST_GUILESS_MAIN(TestRecentQuestions)
#include "test_recent_questions.moc"
