// SPDX-License-Identifier: GPL-3.0-or-later
// The result as data: the file attached to the printed report, its description for PDF readers,
// and the stems and responses as words for the page.

#include "results/ReportText.h"
#include "results/ResultRecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <QXmlStreamReader>
#include <QtTest>

using ResultRecord::Result;

namespace {

// Ann's run: five questions asked, the last two left when she went to the results early.
Result Ann()
{
    Result result;
    result.name = QStringLiteral("Ann");
    // The zone is a fixed offset of 3600 seconds, not the machine's own, so the expected "+01:00"
    // holds wherever the test runs.
    result.written = QDateTime(QDate(2026, 12, 15), QTime(9, 5, 7), QTimeZone(3600));
    // Each pair is a question's number and the response given to it: 1, 2 and 3 are written as A,
    // B and C, and 0 means no response.
    result.answers = {{12, 2}, {40, 3}, {7, 1}, {55, 0}, {3, 0}};
    result.visual = 1;
    result.auditory = 1;
    result.left = 2;
    result.right = 1;
    // The percentages are set by hand to agree with the tallies, not computed here: 2 of 3 leaning
    // left is 66.7, so 67, and 1 of 3 is 33.
    result.visualPercent = 50;
    result.auditoryPercent = 50;
    result.leftPercent = 67;
    result.rightPercent = 33;
    result.evaluation = 12;
    return result;
}

// Text that does not parse gives a warning with the parser's reason and an empty object, so the
// caller's comparisons fail on missing values.
QJsonObject Parsed(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        qWarning("%s", qPrintable(error.errorString()));
    return document.object();
}

} // namespace

// Qt Test runs each slot by itself, and a slot with a twin ending in _data once for each row of
// that twin. Every test builds its own Result, so none depends on the order of the others.
class TestResultRecord : public QObject {
    Q_OBJECT

private slots:
    // Every field a teacher's script reads, with the values of the run written out by hand.
    void jsonHoldsTheWholeResult()
    {
        // The JSON is read back through a parser, so the order of its keys and its spacing are
        // free to change; only names, types and values are held.
        const QJsonObject json = Parsed(ResultRecord::Json(Ann(), QStringLiteral("1.0.0")));
        QCOMPARE(json[QLatin1String("format")].toString(), QStringLiteral("cortexia-result"));
        QCOMPARE(json[QLatin1String("version")].toInt(), 1);
        QCOMPARE(json[QLatin1String("program")].toString(), QStringLiteral("Cortexia"));
        QCOMPARE(json[QLatin1String("programVersion")].toString(), QStringLiteral("1.0.0"));
        QCOMPARE(json[QLatin1String("written")].toString(), QStringLiteral("2026-12-15T09:05:07+01:00"));
        QCOMPARE(json[QLatin1String("name")].toString(), QStringLiteral("Ann"));
        QCOMPARE(json[QLatin1String("answered")].toInt(), 3);
        QCOMPARE(json[QLatin1String("evaluation")].toInt(), 12);

        const QJsonArray questions = json[QLatin1String("questions")].toArray();
        // The questions stay in the order they were asked, not sorted by number, while "position"
        // counts from 1.
        const int numbers[5] = {12, 40, 7, 55, 3};
        // A nullptr stands for a question without a response. Its "response" key must be there and
        // hold null: a missing key reads as undefined, for which isNull() is false.
        const char *letters[5] = {"B", "C", "A", nullptr, nullptr};
        QCOMPARE(questions.size(), 5);
        for (int i = 0; i < 5; ++i) {
            const QJsonObject question = questions[i].toObject();
            QCOMPARE(question[QLatin1String("position")].toInt(), i + 1);
            QCOMPARE(question[QLatin1String("question")].toInt(), numbers[i]);
            if (letters[i])
                QCOMPARE(question[QLatin1String("response")].toString(), QLatin1String(letters[i]));
            else
                QVERIFY(question[QLatin1String("response")].isNull());
        }

        // The default of -1 tells a missing figure from a true 0. It also comes back for a number
        // that is not whole, so a percentage written as 66.7 would fail too.
        const auto four = [&](const char *key) {
            const QJsonObject o = json[QLatin1String(key)].toObject();
            return QList<int> {o[QLatin1String("visual")].toInt(-1), o[QLatin1String("auditory")].toInt(-1),
                o[QLatin1String("left")].toInt(-1), o[QLatin1String("right")].toInt(-1)};
        };
        // The parentheses around the list keep the macro from taking the commas inside the braces
        // as its own.
        QCOMPARE(four("tallies"), (QList<int> {1, 1, 2, 1}));
        QCOMPARE(four("percentages"), (QList<int> {50, 50, 67, 33}));
    }

    // A name is text like any other in JSON: quotes, backslashes and other scripts come back as typed.
    void jsonKeepsTheNameAsTyped()
    {
        Result result = Ann();
        // The last character lies outside the 16-bit range and takes two QChars, so the pair must
        // survive the trip through UTF-8 together.
        result.name = QStringLiteral("Zo\u00eb \"\\\" \u7f8e\u73b2 \U0001F642");
        QCOMPARE(
            Parsed(ResultRecord::Json(result, QStringLiteral("1.0.0")))[QLatin1String("name")].toString(), result.name);
    }

    void isoTime_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("expected");
        const QDate day(2026, 12, 15);
        QTest::newRow("an hour east of UTC")
            << QDateTime(day, QTime(9, 5, 7), QTimeZone(3600)) << "2026-12-15T09:05:07+01:00";
        // The offset is -12600 seconds, or -03:30; the time stays the local 23:59:59 and only the
        // suffix tells the zone.
        QTest::newRow("west of UTC, half hours")
            << QDateTime(day, QTime(23, 59, 59), QTimeZone(-(3 * 3600 + 1800))) << "2026-12-15T23:59:59-03:30";
        QTest::newRow("UTC") << QDateTime(day, QTime(0, 0), Qt::UTC) << "2026-12-15T00:00:00Z";
        // 14:18:40 at UTC + 5:30:30 is 08:48:10 UTC; "+05:30" would make it 08:48:40.
        QTest::newRow("an offset with seconds, in UTC")
            << QDateTime(day, QTime(14, 18, 40), QTimeZone(5 * 3600 + 30 * 60 + 30)) << "2026-12-15T08:48:10Z";
        // At 45 seconds west, UTC is 45 seconds ahead: 23:59:30 becomes 00:00:15, and the date
        // must move to the 16th with it.
        QTest::newRow("an offset with seconds, west, across midnight")
            << QDateTime(day, QTime(23, 59, 30), QTimeZone(-(45))) << "2026-12-16T00:00:15Z";
    }

    void isoTime()
    {
        QFETCH(QDateTime, time);
        QFETCH(QString, expected);
        QCOMPARE(ResultRecord::IsoTime(time), expected);
    }

    // The description PDF readers show: well-formed XML whatever the name holds, with the title,
    // the author and the subject where the XMP schemas put them.
    void xmpDescribesTheDocument()
    {
        // The angle brackets and the ampersand would break the XML if written as they are; the
        // reader turns their escapes back, so the title found must equal this one exactly.
        const QString title = QStringLiteral("Cortexia for <Ann> & \"Bo\"");
        const QByteArray xmp = ResultRecord::Xmp(title, QStringLiteral("Cortexia"), QStringLiteral("A profile"),
            QStringLiteral("Cortexia 1.0.0"), Ann().written);
        QVERIFY(xmp.startsWith("<?xpacket begin="));
        QVERIFY(xmp.trimmed().endsWith("<?xpacket end=\"w\"?>"));
        const QString dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
        const QString xmpSchema = QStringLiteral("http://ns.adobe.com/xap/1.0/");
        QMap<QString, QString> found; // element under Description -> its text
        QXmlStreamReader reader(xmp);
        // The last element met from either schema. Elements of other namespaces, such as RDF's
        // list wrappers, leave it alone, so text nested in them is still filed under the property
        // around them.
        QString within;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement() && (reader.namespaceUri() == dc || reader.namespaceUri() == xmpSchema))
                within = reader.name().toString();
            else if (reader.isCharacters() && !reader.isWhitespace() && !within.isEmpty())
                found[within] += reader.text();
        }
        // The loop also ends at the first XML error, so this comes before the values and reports
        // the cause rather than a missing element.
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QCOMPARE(found.value(QStringLiteral("title")), title);
        QCOMPARE(found.value(QStringLiteral("creator")), QStringLiteral("Cortexia"));
        QCOMPARE(found.value(QStringLiteral("description")), QStringLiteral("A profile"));
        QCOMPARE(found.value(QStringLiteral("CreatorTool")), QStringLiteral("Cortexia 1.0.0"));
        QCOMPARE(found.value(QStringLiteral("CreateDate")), QStringLiteral("2026-12-15T09:05:07+01:00"));
    }

    void answered_data()
    {
        QTest::addColumn<QList<int>>("responses");
        QTest::addColumn<int>("expected");
        QTest::newRow("none asked") << QList<int> {} << 0;
        QTest::newRow("all answered") << QList<int> {1, 2, 3, 1} << 4;
        QTest::newRow("stopped early") << QList<int> {3, 0, 0} << 1;
        QTest::newRow("nothing answered") << QList<int> {0, 0} << 0;
    }

    void answered()
    {
        QFETCH(QList<int>, responses);
        QFETCH(int, expected);
        Result result;
        // Every pair has the same question number, so the count can rest on the responses alone:
        // {3, 0, 0} gives 1.
        for (int r : responses)
            result.answers.append({1, r});
        QCOMPARE(ResultRecord::Answered(result), expected);
    }

    // Lines of the question bank's shapes: pictures over blanks, over a word, words in blanks.
    void asWords_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<int>>("covers"); // at, length, ... of each cover in turn
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no pictures: blanks after the letter made one")
            << "A.  the low moan of a foghorn" << QList<int> {} << QStringList {} << "A. the low moan of a foghorn";
        // The words take the place of the 16 characters from 29 on. One blank stays before them
        // and none before the comma.
        QTest::newRow("a drawing in a gap before a comma")
            << "When I look at the wavy line                  ," << QList<int> {29, 16}
            << QStringList {"(picture: a wavy line)"} << "When I look at the wavy line (picture: a wavy line),";
        // WORK lies at 30 to 33 and PLAY at 39 to 42. The covered text is replaced, not added to,
        // or each word would be read twice.
        QTest::newRow("red words laid over their own words")
            << "When I am given the two words WORK and PLAY  ," << QList<int> {30, 4, 39, 4}
            << QStringList {"WORK", "PLAY"} << "When I am given the two words WORK and PLAY,";
        // The ring at 19 is listed before the snake at 4, so the covers have to be taken by
        // position, not in list order.
        QTest::newRow("two drawings around a word, given in any order")
            << "B.             and           " << QList<int> {19, 10, 4, 10} << QStringList {"(a ring)", "(a snake)"}
            << "B. (a snake) and (a ring)";
        QTest::newRow("words written in a response's blanks")
            << "A.                   " << QList<int> {4, 17} << QStringList {"DING DONG"} << "A. DING DONG";
        QTest::newRow("a letter alone with its picture")
            << "C.                    " << QList<int> {4, 18} << QStringList {"(six dots)"} << "C. (six dots)";
        // Only blanks lie between the covers, 4 to 13 and 18 to 27, so a comma is put between
        // their words.
        QTest::newRow("two drawings side by side read as a list")
            << "A.                             " << QList<int> {4, 10, 18, 10} << QStringList {"a candle", "a bonfire"}
            << "A. a candle, a bonfire";
        // An empty word removes its cover, and the blanks around it shrink to one, or to none
        // before the comma.
        QTest::newRow("drawings the line already names leave no gap")
            << "To remember a phone number        or a door code       ," << QList<int> {27, 6, 49, 5}
            << QStringList {"", ""} << "To remember a phone number or a door code,";
        // The cover starts inside the line's 10 characters but would run to 46; it is dropped
        // whole, not cut short.
        QTest::newRow("a cover past the line's end is left out")
            << "Short line" << QList<int> {6, 40} << QStringList {"(x)"} << "Short line";
        // The second cover, 5 to 9, shares characters with the first, 4 to 6. It is dropped whole,
        // so "three" keeps its first letters.
        QTest::newRow("overlapping covers: the first one counts")
            << "one two three" << QList<int> {4, 3, 5, 5} << QStringList {"TWO", "XX"} << "one TWO three";
        // Unlike the blank before a comma, the one before the dots is kept.
        QTest::newRow("the stem's closing dots keep their blank")
            << "I tend to think of ..." << QList<int> {} << QStringList {} << "I tend to think of ...";
    }

    void asWords()
    {
        QFETCH(QString, line);
        QFETCH(QList<int>, covers);
        QFETCH(QStringList, words);
        QFETCH(QString, expected);
        QList<ReportText::Cover> list;
        // Cover i takes its start and length from places 2i and 2i + 1, so a row needs two numbers
        // for each word.
        for (int i = 0; i < words.size(); ++i)
            list.append({covers[2 * i], covers[2 * i + 1], words[i]});
        QCOMPARE(ReportText::AsWords(line, list), expected);
    }
};

// No test here needs a window, so this main makes a QCoreApplication and runs without a display.
QTEST_GUILESS_MAIN(TestResultRecord)
#include "test_result_record.moc"
