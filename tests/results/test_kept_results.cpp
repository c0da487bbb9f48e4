// SPDX-License-Identifier: GPL-3.0-or-later
// Results kept on this computer as rules: a kept file read strictly, whose results a name finds, a
// folder of kept files read (good, damaged, of a later version, empty), two results kept at the
// same moment, and the words the screens and the report give an earlier result.

#include "content/TextTables.h"
#include "results/KeptResults.h"
#include "results/ResultsFolder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include <functional>
#include <unistd.h>

using KeptResults::Reading;
using ResultRecord::Result;

// Exercises results kept as JSON files: strict parsing, matching by person's name, reading and
// clearing the folder that holds them, and the sentences made from them. Ann() supplies one
// consistent result, and the rows derive their files from it, mostly with a single thing wrong, so
// that a refusal points to one rule. Each slot ending in _data fills a table, and the slot of the
// same name runs once per row. initTestCase has to come first, since it loads the texts and sets
// the data location in a temporary directory; the folder tests then empty the results folder
// before they write to it.
Q_DECLARE_METATYPE(KeptResults::Reading)

namespace {

// Ann's twelve answers of thirteen questions on 3 December 2026: tallies Visual 5, Auditory 7, Left
// 7, Right 6 (one balanced): 7 of 13 is 54 % left, 7 of 12 is 58 % auditory; Right 46 % is band 3,
// Auditory 58 % band 4, so evaluation 3 + 5 x 3 = 18.
Result Ann(const QString &name = QStringLiteral("Ann"), QDateTime written = {})
{
    Result result;
    result.name = name;
    // An invalid date, which is also the default argument, falls back to 18:05:07 at one hour east
    // of UTC.
    result.written = written.isValid() ? written : QDateTime(QDate(2026, 12, 3), QTime(18, 5, 7), QTimeZone(3600));
    // The responses cycle 2, 3, 1 from question 1 on, so question 3 has 1 + 3 % 3 = 1, which
    // parse() looks for.
    for (int q = 1; q <= 12; ++q)
        result.answers.append({q, 1 + q % 3});
    // Response 0 stands for a question shown but not answered: thirteen entries, twelve answers.
    result.answers.append({13, 0});
    result.visual = 5;
    result.auditory = 7;
    result.left = 7;
    result.right = 6;
    // 5 of 12 is 41.7, so 42; each pair of percentages has to add up to 100, here 42 + 58 and 54 +
    // 46.
    result.visualPercent = 42;
    result.auditoryPercent = 58;
    result.leftPercent = 54;
    result.rightPercent = 46;
    result.evaluation = 18;
    return result;
}

// Starts from a fresh copy of Ann's file on each call, hands its root object to the given function
// and writes out what is left, so one row's change can't leak into another.
QByteArray Changed(const std::function<void(QJsonObject &)> &change)
{
    QJsonObject root = QJsonDocument::fromJson(ResultRecord::Json(Ann(), QStringLiteral("1.0.0"))).object();
    change(root);
    return QJsonDocument(root).toJson();
}

// Replaces what the file held. The bytes are on disk once this returns, because the QFile closes
// as it goes out of scope, so a caller may then take the permissions away.
void Put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// The marker tells a file that can't be opened from an empty one, so a comparison with the
// expected bytes fails visibly.
QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

} // namespace

// One object runs all the slots, so the temporary directory lasts for the whole run and is deleted
// along with the object.
class TestKeptResults : public QObject {
    Q_OBJECT

    QTemporaryDir top;

private slots:
    void initTestCase()
    {
        QVERIFY(top.isValid());
        QFile file(QStringLiteral(CORTEXIA_CONTENT_DIR "/texts.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        TextTablesFile::Texts texts;
        // ReadJson answers with an empty string when it succeeds, otherwise with text that
        // QCOMPARE then prints.
        QCOMPARE(TextTablesFile::ReadJson(file.readAll(), texts), QString());
        TextTablesFile::Assign(texts);
        // In test mode QStandardPaths uses a location of its own and ignores XDG_DATA_HOME, so the
        // mode must be off for the next line to count.
        QStandardPaths::setTestModeEnabled(false);
        qputenv("XDG_DATA_HOME", QFile::encodeName(top.path()));
        // QStandardPaths puts the application's name into its application data paths, so it is set
        // before a test asks for the folder.
        QCoreApplication::setApplicationName(QStringLiteral("Cortexia"));
    }

    // A kept file is the file the report carries; anything else is set aside, whole.
    void parse_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<Reading>("reading");
        // Sets one key at the top level, replacing its value or adding the key if it is new, as
        // the "comment" row does.
        const auto set = [](const char *key, const QJsonValue &value) {
            return Changed([=](QJsonObject &root) { root.insert(QLatin1String(key), value); });
        };
        // Changes one key of one entry, counted from 0. Qt's JSON values are copies, so the entry
        // goes back into the array and the array back into the root; without both steps the change
        // would be lost.
        const auto question = [](int index, const char *key, const QJsonValue &value) {
            return Changed([=](QJsonObject &root) {
                QJsonArray questions = root.value(QLatin1String("questions")).toArray();
                QJsonObject entry = questions[index].toObject();
                entry.insert(QLatin1String(key), value);
                questions[index] = entry;
                root.insert(QLatin1String("questions"), questions);
            });
        };
        // Does the same for a number inside a nested object, "tallies" or "percentages".
        const auto four = [](const char *object, const char *key, int value) {
            return Changed([=](QJsonObject &root) {
                QJsonObject numbers = root.value(QLatin1String(object)).toObject();
                numbers.insert(QLatin1String(key), value);
                root.insert(QLatin1String(object), numbers);
            });
        };
        QTest::newRow("as written") << ResultRecord::Json(Ann(), QStringLiteral("1.0.0")) << Reading::Good;
        QTest::newRow("a key it does not know") << set("comment", QStringLiteral("from a teacher")) << Reading::Good;
        QTest::newRow("a later version") << set("version", 2) << Reading::Newer;
        // Only the format and a higher version are there, and the answer is still Newer: a later
        // version must be recognised before the keys of this one are demanded.
        QTest::newRow("a later version with other keys")
            << QByteArray(R"({"format": "cortexia-result", "version": 3, "people": []})") << Reading::Newer;
        // A version below 1, or none at all, counts as damage and not as an older kind of file.
        QTest::newRow("version 0") << set("version", 0) << Reading::Damaged;
        QTest::newRow("no version") << Changed([](QJsonObject &root) { root.remove(QLatin1String("version")); })
                                    << Reading::Damaged;
        QTest::newRow("cut short") << ResultRecord::Json(Ann(), QStringLiteral("1.0.0")).left(200) << Reading::Damaged;
        QTest::newRow("empty") << QByteArray() << Reading::Damaged;
        QTest::newRow("another format") << set("format", QStringLiteral("cortexia-recent-questions"))
                                        << Reading::Damaged;
        QTest::newRow("no name") << Changed([](QJsonObject &root) { root.remove(QLatin1String("name")); })
                                 << Reading::Damaged;
        // The text has the shape of a date, but there is no month 13 and no day 45.
        QTest::newRow("a date that is none")
            << set("written", QStringLiteral("2026-13-45T10:00:00Z")) << Reading::Damaged;
        QTest::newRow("response D") << question(0, "response", QStringLiteral("D")) << Reading::Damaged;
        QTest::newRow("question 61") << question(0, "question", 61) << Reading::Damaged;
        // The second entry, question 2, becomes question 1, which the first entry already holds.
        QTest::newRow("a question twice") << question(1, "question", 1) << Reading::Damaged;
        QTest::newRow("positions out of turn") << question(1, "position", 5) << Reading::Damaged;
        // Thirteen questions are listed but the last has response 0, so the count of answered ones
        // has to be 12.
        QTest::newRow("answered wrong") << set("answered", 13) << Reading::Damaged;
        // 55 left with 46 right makes 101.
        QTest::newRow("percentages not adding up") << four("percentages", "left", 55) << Reading::Damaged;
        QTest::newRow("a percentage over 100") << four("percentages", "visual", 142) << Reading::Damaged;
        // A tally of 13 can't come from 12 answers.
        QTest::newRow("a tally over the answers") << four("tallies", "visual", 13) << Reading::Damaged;
        // Five bands by five bands give evaluations 1 to 25, so 26 is the first number past the
        // end.
        QTest::newRow("evaluation 26") << set("evaluation", 26) << Reading::Damaged;
        // 1e300 is a valid JSON number that fits no integer type; its range has to be checked
        // while it is still a double, since converting it first is undefined in C++.
        QTest::newRow("a number beyond any") << set("evaluation", 1e300) << Reading::Damaged;
    }

    void parse()
    {
        QFETCH(QByteArray, json);
        QFETCH(Reading, reading);
        // The result starts out filled, so that a refused file is seen to clear it and not merely
        // to leave it alone.
        Result result = Ann(QStringLiteral("before"));
        QCOMPARE(KeptResults::Parse(json, result), reading);
        if (reading != Reading::Good) {
            QCOMPARE(result.name, QString());
            return;
        }
        const Result ann = Ann();
        QCOMPARE(result.name, ann.name);
        QCOMPARE(result.written, ann.written);
        // Comparing two QDateTime values compares the moment only, so the calendar date is checked
        // as well: the same moment read at UTC+8 would be 01:05 on 4 December.
        QCOMPARE(result.written.date(), QDate(2026, 12, 3));
        QCOMPARE(result.answers.size(), 13);
        QCOMPARE(result.answers[2].question, 3);
        QCOMPARE(result.answers[2].response, 1);
        QCOMPARE(result.answers[12].response, 0);
        QCOMPARE((QList<int> {result.visual, result.auditory, result.left, result.right}), (QList<int> {5, 7, 7, 6}));
        QCOMPARE((QList<int> {result.visualPercent, result.auditoryPercent, result.leftPercent, result.rightPercent}),
            (QList<int> {42, 58, 54, 46}));
        QCOMPARE(result.evaluation, 18);
    }

    // One person's names: trimmed, composed and without case, and otherwise exactly.
    void sameName_data()
    {
        QTest::addColumn<QString>("one");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("same");
        QTest::newRow("as typed") << "Ann"
                                  << "Ann" << true;
        QTest::newRow("case") << "ann"
                              << "ANN" << true;
        QTest::newRow("blanks around") << "  Ann "
                                       << "Ann" << true;
        QTest::newRow("composed and decomposed") << QStringLiteral("Zo\u00EB") << QStringLiteral("Zoe\u0308") << true;
        // Needs both steps at once: the letter and its combining mark must be composed and the
        // case dropped before the two are equal.
        QTest::newRow("decomposed, other case") << QStringLiteral("ZOE\u0308") << QStringLiteral("zo\u00EB") << true;
        QTest::newRow("Greek case") << QStringLiteral("\u0395\u039B\u0395\u039D\u0397")
                                    << QStringLiteral("\u03B5\u03BB\u03B5\u03BD\u03B7") << true;
        QTest::newRow("a blank between") << "Ann Marie"
                                         << "AnnMarie" << false;
        // Blanks inside a name are kept as typed, neither removed nor reduced to one.
        QTest::newRow("two blanks between") << "Ann  Marie"
                                            << "Ann Marie" << false;
        QTest::newRow("another letter") << "Ann"
                                        << "Anne" << false;
        QTest::newRow("an accent") << QStringLiteral("Zo\u00EB") << "Zoe" << false;
    }

    void sameName()
    {
        QFETCH(QString, one);
        QFETCH(QString, other);
        QFETCH(bool, same);
        QCOMPARE(KeptResults::SameName(one, other), same);
        // The answer must not depend on which name comes first.
        QCOMPARE(KeptResults::SameName(other, one), same);
    }

    // A folder of kept files read for Ann: hers in date order, others' passed over, every file that
    // cannot be read counted and left byte for byte.
    void readingAFolder_data()
    {
        QTest::addColumn<QStringList>("files"); // kind:file name
        QTest::addColumn<QStringList>("dates"); // Ann's results found, in order
        QTest::addColumn<int>("setAside");
        QTest::newRow("empty folder") << QStringList {} << QStringList {} << 0;
        QTest::newRow("one good") << QStringList {"ann-2026-12-03:a.json"} << QStringList {"2026-12-03"} << 0;
        // By file name the dates run December, September, November, so the expected order can only
        // come from the dates inside. The third also shows that "ANN" is found for "ann".
        QTest::newRow("in date order, whatever their names")
            << QStringList {"ann-2026-12-03:a.json", "ann-2026-09-14:b.json", "ANN-2026-11-01:c.json"}
            << QStringList {"2026-09-14", "2026-11-01", "2026-12-03"} << 0;
        QTest::newRow("another name passed over")
            << QStringList {"bea-2026-12-03:a.json", "ann-2026-12-04:b.json"} << QStringList {"2026-12-04"} << 0;
        QTest::newRow("damaged") << QStringList {"damaged:a.json", "ann-2026-12-04:b.json"}
                                 << QStringList {"2026-12-04"} << 1;
        QTest::newRow("a later version") << QStringList {"newer:a.json"} << QStringList {} << 1;
        // The content is a good result followed by 300 KB of blanks, which JSON allows, so its
        // size alone sets it aside.
        QTest::newRow("too large to be one") << QStringList {"large:a.json"} << QStringList {} << 1;
        QTest::newRow("unreadable") << QStringList {"unreadable:a.json"} << QStringList {} << 1;
        // Neither a .txt file nor a hidden one counts as a kept file: they are not read, and not
        // counted as set aside either.
        QTest::newRow("not a kept file's name")
            << QStringList {"ann-2026-12-03:notes.txt", "ann-2026-12-04:.hidden.json"} << QStringList {} << 0;
    }

    void readingAFolder()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, dates);
        QFETCH(int, setAside);
        const QString folder = ResultsFolder::Folder().Path();
        // The rows share one folder, so files from the row before have to go or they would be
        // found again.
        QVERIFY(QDir(folder).removeRecursively() || !QFileInfo::exists(folder));
        QVERIFY(QDir().mkpath(folder));
        QMap<QString, QByteArray> written;
        for (const QString &entry : files) {
            const QString kind = entry.section(QLatin1Char(':'), 0, 0), name = entry.section(QLatin1Char(':'), 1);
            QByteArray bytes;
            // The last branch splits "ann-2026-12-03" at its first hyphen into the name "ann" and
            // the date 2026-12-03. "unreadable" has no date part, so Ann() uses its default date.
            if (kind == QLatin1String("damaged"))
                bytes = "{\"format\": \"cortexia-result\", \"version\": 1";
            else if (kind == QLatin1String("newer"))
                bytes = Changed([](QJsonObject &root) { root.insert(QLatin1String("version"), 2); });
            else if (kind == QLatin1String("large"))
                bytes = ResultRecord::Json(Ann(), QStringLiteral("1.0.0")) + QByteArray(300 * 1024, ' ');
            else
                bytes = ResultRecord::Json(
                    Ann(kind.section(QLatin1Char('-'), 0, 0),
                        QDateTime(QDate::fromString(kind.section(QLatin1Char('-'), 1), Qt::ISODate), QTime(10, 0),
                            QTimeZone::utc())),
                    QStringLiteral("1.0.0"));
            Put(folder + QLatin1Char('/') + name, bytes);
            // Only after the bytes are written, since no one but root could open the file for
            // writing afterwards.
            if (kind == QLatin1String("unreadable"))
                QFile::setPermissions(folder + QLatin1Char('/') + name, {});
            written.insert(name, bytes);
        }
        // Permissions don't stop root, so for root this row would find a readable file and prove
        // nothing.
        const bool root = ::geteuid() == 0;
        if (root && files.contains(QStringLiteral("unreadable:a.json")))
            QSKIP("root reads a file no one may read");

        const ResultsFolder::Found found = ResultsFolder::ReadFor(QStringLiteral("ann"));
        QStringList read;
        for (const ResultsFolder::Kept &kept : found.kept)
            read << kept.result.written.date().toString(Qt::ISODate);
        QCOMPARE(read, dates);
        QCOMPARE(found.setAside, setAside);
        // Files set aside are no failure of the reading as a whole: they are counted, and the good
        // ones still come back.
        QVERIFY(!found.refused.Failed());
        for (auto it = written.cbegin(); it != written.cend(); ++it) {
            // Access is given back first, or the unreadable file could not be compared with what
            // was written.
            QFile::setPermissions(folder + QLatin1Char('/') + it.key(), QFile::ReadOwner | QFile::WriteOwner);
            QCOMPARE(Bytes(folder + QLatin1Char('/') + it.key()), it.value());
        }
    }

    // Two programs keeping a result at the same moment keep two files, and each reads back.
    void twoAtTheSameMoment()
    {
        QVERIFY(QDir(ResultsFolder::Folder().Path()).removeRecursively() || true);
        QString first, second;
        QVERIFY(!ResultsFolder::Keep(Ann(), QStringLiteral("1.0.0"), first).Failed());
        QVERIFY(!ResultsFolder::Keep(Ann(), QStringLiteral("1.0.0"), second).Failed());
        QVERIFY(first != second);
        // The first 23 characters hold the result's own clock time, 18:05:07 and not 17:05:07 UTC;
        // what follows them must keep the two names apart.
        QCOMPARE(QFileInfo(first).fileName().left(23), QStringLiteral("result-20261203-180507-"));
        QCOMPARE(ResultsFolder::ReadFor(QStringLiteral("Ann")).kept.size(), 2);
        // The leading blank and the capitals show that forgetting goes by the same loose match of
        // names as reading.
        const ResultsFolder::Forgotten forgotten = ResultsFolder::Forget(QStringLiteral(" ANN"));
        QCOMPARE(forgotten.removed, 2);
        QCOMPARE(forgotten.failed.size(), 0);
        // Hidden entries are listed too, so a temporary file left behind by keeping or forgetting
        // would show up here.
        QCOMPARE(QDir(ResultsFolder::Folder().Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
    }

    // What a result rests on, from its tallies, and the words that name it.
    void words_data()
    {
        QTest::addColumn<int>("visual");
        QTest::addColumn<int>("auditory");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("answered");
        QTest::addColumn<int>("evaluation");
        QTest::addColumn<QString>("lastTime");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("spoken");
        // A no-break space goes before the sign, so that a line can't break between number and per
        // cent.
        const QString nb = QStringLiteral("\u00A0%");
        // Left 7 of 13: 54 %; auditory 7 of 12: 58 %.
        QTest::newRow("both scales") << 5 << 7 << 7 << 6 << 12 << 18
                                     << "Last time (3 December 2026): 54" + nb + " left, 58" + nb + " auditory."
                                     << "no clear lean towards either side, slightly towards how things sound"
                                     << "Grey dot where your answers fell on 3 December 2026: 54 per cent left, 42 "
                                        "per cent visual";
        // With both tallies at 0 the words say "none", although the result still carries Ann's 58
        // % auditory: the tallies decide whether a scale has anything to say.
        QTest::newRow("left and right alone")
            << 0 << 0 << 7 << 6 << 12 << 13 << "Last time (3 December 2026): 54" + nb + " left, none auditory."
            << "no clear lean towards either side, no clear lean towards how "
               "things look or how they sound"
            << "Grey dot where your answers fell on 3 December 2026: 54 per cent "
               "left; none leaned towards seeing or hearing";
        // Evaluation 25 is set, yet nine answers give no title. The percentages are still Ann's 54
        // and 58, not worked out again from 6 and 3.
        QTest::newRow("too few for an evaluation")
            << 5 << 4 << 6 << 3 << 9 << 25 << "Last time (3 December 2026): 54" + nb + " left, 58" + nb + " auditory."
            << "none (fewer than 10 answers)"
            << "Grey dot where your answers fell on 3 December 2026: 54 per cent left, 42 per cent visual";
    }

    void words()
    {
        QFETCH(int, visual);
        QFETCH(int, auditory);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, answered);
        QFETCH(int, evaluation);
        // Only answers, tallies and evaluation are replaced below; the four percentages and the
        // date stay Ann's in every row.
        Result result = Ann();
        result.answers.clear();
        for (int q = 1; q <= answered; ++q)
            result.answers.append({q, 1});
        result.visual = visual;
        result.auditory = auditory;
        result.left = left;
        result.right = right;
        result.evaluation = evaluation;
        // QTEST compares with the named column of the current row, so these three need no QFETCH.
        QTEST(KeptResults::LastTime(result), "lastTime");
        QTEST(KeptResults::EvaluationTitle(result), "title");
        QTEST(KeptResults::SpokenDot(result), "spoken");
        const AnswerCounts::Counts counts = KeptResults::CountsOf(result);
        QCOMPARE(counts.answers, answered);
        // An answer that leans both ways is in the left and the right tally, so the surplus over
        // the answers counts them: 7 + 6 - 12 = 1 in the first row.
        QCOMPARE(counts.bothWays, left + right - answered);
        QCOMPARE(counts.visual + counts.auditory, visual + auditory);
    }
};

QTEST_GUILESS_MAIN(TestKeptResults)
#include "test_kept_results.moc"
