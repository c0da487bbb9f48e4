// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/Tally.h"

#include <QtTest>

// Checks how Tally::AddCode adds a four-digit code to the running tallies. Qt Test calls addCode
// once per row of addCode_data, while assessmentTotals feeds twenty codes into one array and so
// shows that repeated calls accumulate.
class TestTally : public QObject {
    Q_OBJECT

private slots:
    void addCode_data();
    void addCode();
    void assessmentTotals();
};

void TestTally::addCode_data()
{
    // before and after hold Visual, Auditory, Left, Right.
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<int>>("after");

    // Starting from zeros, the result equals the digits themselves: "0110" gives 0, 1, 1, 0, so a
    // digit credited to the wrong tally shows at once.
    const QList<int> zero {0, 0, 0, 0};
    QTest::newRow("0011 Left/Right balanced") << zero << "0011" << QList<int> {0, 0, 1, 1};
    QTest::newRow("0010 Left") << zero << "0010" << QList<int> {0, 0, 1, 0};
    QTest::newRow("0001 Right") << zero << "0001" << QList<int> {0, 0, 0, 1};
    QTest::newRow("0110 Auditory, Left") << zero << "0110" << QList<int> {0, 1, 1, 0};
    QTest::newRow("1010 Visual, Left") << zero << "1010" << QList<int> {1, 0, 1, 0};
    QTest::newRow("1001 Visual, Right") << zero << "1001" << QList<int> {1, 0, 0, 1};
    QTest::newRow("0101 Auditory, Right") << zero << "0101" << QList<int> {0, 1, 0, 1};
    QTest::newRow("adds to what is there") << QList<int> {7, 3, 12, 9} << "1001" << QList<int> {8, 3, 12, 10};
    QTest::newRow("0000 adds nothing") << QList<int> {7, 3, 12, 9} << "0000" << QList<int> {7, 3, 12, 9};
    QTest::newRow("empty code adds nothing") << QList<int> {7, 3, 12, 9} << QString() << QList<int> {7, 3, 12, 9};
}

void TestTally::addCode()
{
    QFETCH(QList<int>, before);
    QFETCH(QString, code);
    QFETCH(QList<int>, after);

    // The initializer sets entry 0 to -1 and the rest to 0; the loop then shifts by one, so
    // before[0] lands in scores[1] and before[3] in scores[4].
    Integer scores[5] = {-1}; // entry 0 is not a tally and stays as it is
    for (int k = 1; k <= 4; ++k)
        scores[k] = static_cast<Integer>(before[k - 1]);

    Tally::AddCode(scores, code);

    QCOMPARE(int(scores[0]), -1);
    QCOMPARE((QList<int> {scores[1], scores[2], scores[3], scores[4]}), after);
}

void TestTally::assessmentTotals()
{
    // Twenty responses: Left + Right grows by 20 plus the number of "0011" responses, and
    // Visual + Auditory by the number of two-axis responses.
    const QStringList responses {"0011", "0010", "0001", "0110", "1010", "1001", "0101", "0011", "0110", "0110", "1010",
        "0101", "0001", "0010", "1001", "1001", "0011", "0101", "1010", "0110"};
    Integer scores[5] = {};
    for (const QString &code : responses)
        Tally::AddCode(scores, code);

    // Counted by hand: 1010 and 1001 come three times each, so Visual is 3 + 3 = 6, and Left is 3
    // + 2 + 4 + 3 = 12 from 0011, 0010, 0110 and 1010.
    QCOMPARE((QList<int> {scores[1], scores[2], scores[3], scores[4]}), (QList<int> {6, 7, 12, 11}));
    QCOMPARE(scores[3] + scores[4], 20 + int(responses.count("0011")));
}

QTEST_GUILESS_MAIN(TestTally)
#include "test_tally.moc"
