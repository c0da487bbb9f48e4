// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/Profile.h"

#include <QtTest>

// Checks the sums that turn tallies into percentages, percentages into bands and an evaluation
// number, and percentages into places and captions on the screen. Each table slot lists inputs
// with results worked out beforehand, and the slot of the same name runs once per row and makes
// the call. Tables hold plain int, cast to Integer for the call and mostly back to int for the
// comparison; marker places stay double because they are not rounded. No state passes between
// rows, so they can run in any order.
class TestProfile : public QObject {
    Q_OBJECT

private slots:
    void sharePercent_data();
    void sharePercent();
    void band_data();
    void band();
    void evaluationNumber_data();
    void evaluationNumber();
    void dot_data();
    void dot();
    void markerLeft_data();
    void markerLeft();
    void percentCaption_data();
    void percentCaption();
};

void TestProfile::sharePercent_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("other");
    QTest::addColumn<int>("expected");

    // Rows read "part/other": Auditory against Visual, or Left against Right.
    QTest::newRow("0/0 is 50") << 0 << 0 << 50;
    // A tie goes to the even neighbour: 100 x 1 / 8 = 12.5 gives 12, where rounding half up would
    // give 13.
    QTest::newRow("1/7 is 12.5, to even 12") << 1 << 7 << 12;
    QTest::newRow("3/5 is 37.5, to even 38") << 3 << 5 << 38;
    // With the row above, 3/5 and 5/3 give 38 and 62. Ties to even keep the two shares of a pair
    // at 100; rounding both up would make 101.
    QTest::newRow("5/3 is 62.5, to even 62") << 5 << 3 << 62;
    QTest::newRow("7/1 is 87.5, to even 88") << 7 << 1 << 88;
    QTest::newRow("1/39 is 2.5, to even 2") << 1 << 39 << 2;
    QTest::newRow("3/37 is 7.5, to even 8") << 3 << 37 << 8;
    // From here on no row is a tie, so the nearest whole number is expected.
    QTest::newRow("1/15 is 6.25") << 1 << 15 << 6;
    QTest::newRow("1/2 is 33.3") << 1 << 2 << 33;
    QTest::newRow("2/1 is 66.7") << 2 << 1 << 67;
    QTest::newRow("13/7 is 65") << 13 << 7 << 65;
    QTest::newRow("7/13 is 35") << 7 << 13 << 35;
    QTest::newRow("10/10 is 50") << 10 << 10 << 50;
    QTest::newRow("20/0 is 100") << 20 << 0 << 100;
    QTest::newRow("0/20 is 0") << 0 << 20 << 0;
    QTest::newRow("29/40 is 42.03") << 29 << 40 << 42;
}

void TestProfile::sharePercent()
{
    QFETCH(int, part);
    QFETCH(int, other);
    QFETCH(int, expected);
    QCOMPARE(int(Profile::SharePercent(static_cast<Integer>(part), static_cast<Integer>(other))), expected);
}

void TestProfile::band_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("expected");

    // The rows stand on both sides of each edge: 36|37, 45|46, 54|55 and 63|64. The bands mirror
    // around 50, so a share in band 1 puts its counterpart in band 5.
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("36") << 36 << 1;
    QTest::newRow("37") << 37 << 2;
    QTest::newRow("45") << 45 << 2;
    QTest::newRow("46") << 46 << 3;
    QTest::newRow("50") << 50 << 3;
    QTest::newRow("54") << 54 << 3;
    QTest::newRow("55") << 55 << 4;
    QTest::newRow("63") << 63 << 4;
    QTest::newRow("64") << 64 << 5;
    QTest::newRow("100") << 100 << 5;
}

void TestProfile::band()
{
    QFETCH(int, percent);
    QFETCH(int, expected);
    QCOMPARE(int(Profile::Band(static_cast<Integer>(percent))), expected);
}

void TestProfile::evaluationNumber_data()
{
    QTest::addColumn<int>("rightPercent");
    QTest::addColumn<int>("auditoryPercent");
    QTest::addColumn<int>("expected");

    // The number is the right band + 5 x (auditory band - 1): 50 and 50 are both band 3, so 3 + 5
    // x 2 = 13.
    QTest::newRow("balanced centre") << 50 << 50 << 13;
    QTest::newRow("all left, all visual") << 0 << 0 << 1;
    QTest::newRow("all right, all visual") << 100 << 0 << 5;
    QTest::newRow("all left, all auditory") << 0 << 100 << 21;
    QTest::newRow("all right, all auditory") << 100 << 100 << 25;
    QTest::newRow("inner edges of the corners") << 36 << 64 << 21;
    QTest::newRow("right 64, auditory 36") << 64 << 36 << 5;
    // Bands 2 and 3 give 2 + 5 x 2 = 12; with the arguments swapped it would be 3 + 5 x 1 = 8, so
    // this row also guards their order.
    QTest::newRow("right 37, auditory 46") << 37 << 46 << 12;
    QTest::newRow("right 55, auditory 45") << 55 << 45 << 9;
    QTest::newRow("right 54, auditory 55") << 54 << 55 << 18;
}

void TestProfile::evaluationNumber()
{
    QFETCH(int, rightPercent);
    QFETCH(int, auditoryPercent);
    QFETCH(int, expected);
    QCOMPARE(int(Profile::EvaluationNumber(static_cast<Integer>(rightPercent), static_cast<Integer>(auditoryPercent))),
        expected);
}

void TestProfile::dot_data()
{
    QTest::addColumn<int>("visualPercent");
    QTest::addColumn<int>("rightPercent");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");

    // Top is 1500 + 25 x visual and left is 4600 + 22 x right, so more visual moves the dot down
    // and more right moves it right.
    QTest::newRow("50/50 in the middle") << 50 << 50 << 2750 << 5700;
    QTest::newRow("all auditory, all left") << 0 << 0 << 1500 << 4600;
    QTest::newRow("all visual, all right") << 100 << 100 << 4000 << 6800;
    // 1500 + 25 x 88 = 3700 and 4600 + 22 x 35 = 5370; unequal shares show that neither is used
    // for the other.
    QTest::newRow("visual 88, right 35") << 88 << 35 << 3700 << 5370;
}

void TestProfile::dot()
{
    QFETCH(int, visualPercent);
    QFETCH(int, rightPercent);
    QFETCH(int, top);
    QFETCH(int, left);
    QCOMPARE(int(Profile::DotTop(static_cast<Integer>(visualPercent))), top);
    QCOMPARE(int(Profile::DotLeft(static_cast<Integer>(rightPercent))), left);
}

void TestProfile::markerLeft_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<double>("expected");

    QTest::newRow("0") << 0 << 5160.0;
    // 31.2 for each per cent from 5160 on; rounding to whole units would lose the .2 here and the
    // .6 at 33.
    QTest::newRow("1, not rounded") << 1 << 5191.2;
    QTest::newRow("33, not rounded") << 33 << 6189.6;
    QTest::newRow("50") << 50 << 6720.0;
    QTest::newRow("100") << 100 << 8280.0;
}

void TestProfile::markerLeft()
{
    QFETCH(int, percent);
    QFETCH(double, expected);
    // 31.2 has no exact binary form, so a tiny difference is allowed; on failure the message gives
    // the value to six places.
    QVERIFY2(qAbs(Profile::MarkerLeft(static_cast<Integer>(percent)) - expected) < 1e-9,
        qPrintable(QString::number(Profile::MarkerLeft(static_cast<Integer>(percent)), 'f', 6)));
}

void TestProfile::percentCaption_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("expected");

    // One blank leads the caption and one precedes the sign, whatever the number of digits: it is
    // not padded to a width.
    QTest::newRow("0") << 0 << " 0 %";
    QTest::newRow("5") << 5 << " 5 %";
    QTest::newRow("50") << 50 << " 50 %";
    QTest::newRow("63") << 63 << " 63 %";
    QTest::newRow("100") << 100 << " 100 %";
}

void TestProfile::percentCaption()
{
    QFETCH(int, percent);
    QFETCH(QString, expected);
    QCOMPARE(Profile::PercentCaption(static_cast<Integer>(percent)), expected);
}

QTEST_GUILESS_MAIN(TestProfile)
#include "test_profile.moc"
