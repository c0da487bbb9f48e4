// SPDX-License-Identifier: GPL-3.0-or-later
// What a profile rests on: the answers counted by the way they leaned, and the sentence that tells
// them, every number in it worked out by hand from the answers' codes.

#include "content/TextTables.h"
#include "results/AnswerCounts.h"

#include <QFile>
#include <QTest>

namespace {

// Codes given as "n x code" runs: {{7, "1010"}, {2, "0110"}} is seven Visual, Left answers, then two
// Auditory, Left ones.
QStringList Answers(std::initializer_list<std::pair<int, const char *>> runs)
{
    QStringList codes;
    for (const auto &[times, code] : runs)
        for (int i = 0; i < times; ++i)
            codes << QLatin1String(code);
    return codes;
}

} // namespace

class TestAnswerCounts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QFile file(QStringLiteral(CORTEXIA_CONTENT_DIR "/texts.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        TextTablesFile::Texts texts;
        QCOMPARE(TextTablesFile::ReadJson(file.readAll(), texts), QString());
        TextTablesFile::Assign(texts);
    }

    // Each answer counts once on each scale it leans on: a balanced one both left and right, one to
    // a question about left and right alone towards neither seeing nor hearing.
    void countsAndSentence_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QList<int>>("counts"); // answers, left, right, both ways, visual, auditory
        QTest::addColumn<QString>("sentence");

        QTest::newRow("no answers") << QStringList() << QList<int> {0, 0, 0, 0, 0, 0}
                                    << "You gave no answers, so there is no result to show: the percentages, the dot "
                                       "and a personal evaluation all rest on your answers.";
        QTest::newRow("one answer") << Answers({{1, "1001"}}) << QList<int> {1, 0, 1, 0, 1, 0}
                                    << "From your one answer: 0 leaned left and 1 right; 1 leaned towards seeing and 0 "
                                       "towards hearing.";
        QTest::newRow("one balanced answer")
            << Answers({{1, "0011"}}) << QList<int> {1, 1, 1, 1, 0, 0}
            << "From your one answer: 1 leaned left and 1 right (1 counted both ways); none leaned towards seeing "
               "or hearing.";
        QTest::newRow("left and right alone")
            << Answers({{1, "0010"}, {1, "0001"}, {1, "0011"}}) << QList<int> {3, 2, 2, 1, 0, 0}
            << "From your 3 answers: 2 leaned left and 2 right (1 counted both ways); "
               "none leaned towards seeing or hearing.";
        QTest::newRow("every kind once") << Answers({{1, "1010"}, {1, "1001"}, {1, "0110"}, {1, "0101"}, {1, "0010"},
            {1, "0001"}, {1, "0011"}}) << QList<int> {7, 4, 4, 1, 2, 2}
                                         << "From your 7 answers: 4 leaned left and 4 right (1 counted both ways); 2 "
                                            "leaned towards seeing, 2 towards hearing, and 3 were about left and "
                                            "right only.";
        // One answer about left and right alone "was", never "were".
        QTest::newRow("one about left and right alone")
            << Answers({{1, "1010"}, {1, "0110"}, {1, "0010"}}) << QList<int> {3, 3, 0, 0, 1, 1}
            << "From your 3 answers: 3 leaned left and 0 right; 1 leaned towards seeing, 1 towards hearing, and 1 "
               "was about left and right only.";
        // 13 against 7 is 35 % Right; 5 of 14 is 36 % Auditory.
        QTest::newRow("13 left against 7 right")
            << Answers({{7, "1010"}, {2, "0110"}, {4, "0010"}, {2, "1001"}, {3, "0101"}, {2, "0001"}})
            << QList<int> {20, 13, 7, 0, 9, 5}
            << "From your 20 answers: 13 leaned left and 7 right; 9 leaned towards seeing, 5 towards hearing, and 6 "
               "were about left and right only.";
        QTest::newRow("both scales from every answer")
            << Answers({{6, "1010"}, {6, "0110"}, {5, "1001"}, {3, "0101"}}) << QList<int> {20, 12, 8, 0, 11, 9}
            << "From your 20 answers: 12 leaned left and 8 right; 11 leaned towards seeing and 9 towards hearing.";
        QTest::newRow("balanced answers among twenty")
            << Answers({{4, "0011"}, {2, "0010"}, {5, "1010"}, {4, "1001"}, {3, "0110"}, {2, "0101"}})
            << QList<int> {20, 14, 10, 4, 9, 5}
            << "From your 20 answers: 14 leaned left and 10 right (4 counted both ways); 9 leaned towards seeing, 5 "
               "towards hearing, and 6 were about left and right only.";
    }

    void countsAndSentence()
    {
        QFETCH(QStringList, codes);
        QFETCH(QList<int>, counts);
        QFETCH(QString, sentence);
        const AnswerCounts::Counts c = AnswerCounts::Count(codes);
        QCOMPARE((QList<int> {c.answers, c.left, c.right, c.bothWays, c.visual, c.auditory}), counts);
        QCOMPARE(AnswerCounts::Sentence(c), sentence);
    }

    // The codes of the responses recorded, and only those: question 60 included, response C of a
    // question its third code.
    void recordedCodesFollowTheAnswers()
    {
        QString codes[61][4];
        for (int q = 1; q <= 60; ++q)
            for (int r = 1; r <= 3; ++r)
                codes[q][r] = QStringLiteral("%1%2").arg(q).arg(QChar('A' + r - 1));
        Integer answers[61] = {};
        answers[2] = 3;
        answers[5] = 1;
        answers[60] = 2;
        QCOMPARE(AnswerCounts::RecordedCodes(answers, codes), (QStringList {"2C", "5A", "60B"}));
    }
};

QTEST_APPLESS_MAIN(TestAnswerCounts)
#include "test_answer_counts.moc"
