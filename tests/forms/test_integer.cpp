// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Integer.h"

#include <QtTest>

#include <cmath>
#include <limits>

// Pins down the rounding and the limits of the Geometry conversions, one table for each function.
// They share round-half-to-even and give 0 for what is not a number, where that is tested, but
// differ in range: ToInteger holds to 16 bits, ToTwips to 32 bits, and TwipsToPixels to half the
// range of int. Each _data method fills the rows for the test of the same name.
class TestInteger : public QObject {
    Q_OBJECT

private slots:
    void toInteger_data();
    void toInteger();
    void toTwips_data();
    void toTwips();
    void twipsToPixels_data();
    void twipsToPixels();
    void pointsToPixels_data();
    void pointsToPixels();
};

void TestInteger::toInteger_data()
{
    // Qt Test needs each value to have exactly the column's type, so write 0.0 and not 0 in a
    // double column.
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");

    const double inf = std::numeric_limits<double>::infinity();

    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("below half") << 2.4999 << 2;
    QTest::newRow("above half") << 2.5001 << 3;
    QTest::newRow("tie 0.5 to even 0") << 0.5 << 0;
    QTest::newRow("tie 1.5 to even 2") << 1.5 << 2;
    // This is the row that tells the rule apart: rounding halves up or away from zero would give
    // 3. The 1.5 row gives 2 either way.
    QTest::newRow("tie 2.5 to even 2") << 2.5 << 2;
    QTest::newRow("tie 6189.5 to even 6190") << 6189.5 << 6190;
    QTest::newRow("tie -0.5 to even 0") << -0.5 << 0;
    QTest::newRow("tie -1.5 to even -2") << -1.5 << -2;
    QTest::newRow("tie -2.5 to even -2") << -2.5 << -2;
    QTest::newRow("negative fraction") << -24.6 << -25;
    QTest::newRow("largest") << 32767.0 << 32767;
    QTest::newRow("rounds down to largest") << 32767.4 << 32767;
    // The even neighbour of 32767.5 is 32768, one more than 16 bits hold, so the limit has to
    // apply after rounding too.
    QTest::newRow("tie above largest is clamped") << 32767.5 << 32767;
    QTest::newRow("far above is clamped") << 40000.0 << 32767;
    QTest::newRow("smallest") << -32768.0 << -32768;
    // The even neighbour is -32768 itself, so this tie lands in range without being clamped.
    QTest::newRow("tie at smallest") << -32768.5 << -32768;
    QTest::newRow("far below is clamped") << -100000.0 << -32768;
    QTest::newRow("plus infinity") << inf << 32767;
    QTest::newRow("minus infinity") << -inf << -32768;
    QTest::newRow("not a number") << std::nan("") << 0;
}

void TestInteger::toInteger()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    // QCOMPARE wants the same type on both sides, hence the cast to the column's int.
    QCOMPARE(int(Geometry::ToInteger(value)), expected);
}

void TestInteger::toTwips_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("expected");

    // A window on a wide desktop of several monitors sits beyond what 16 bits hold.
    QTest::newRow("beyond 16 bits is kept") << 3000.0 * 15 << qint64(45000);
    QTest::newRow("tie to even") << 45000.5 << qint64(45000);
    QTest::newRow("negative beyond 16 bits") << -40000.4 << qint64(-40000);
    // 1e12 is beyond the 32-bit maximum of 2147483647, so that maximum is the answer.
    QTest::newRow("far above is clamped") << 1e12 << qint64(std::numeric_limits<qint32>::max());
    QTest::newRow("far below is clamped") << -1e12 << qint64(std::numeric_limits<qint32>::min());
    QTest::newRow("not a number") << std::nan("") << qint64(0);
}

void TestInteger::toTwips()
{
    QFETCH(double, value);
    QFETCH(qint64, expected);
    QCOMPARE(qint64(Geometry::ToTwips(value)), expected);
}

void TestInteger::twipsToPixels_data()
{
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("expected");

    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("one pixel") << 15.0 << 1;
    // A pixel is 15 twips: 10125 / 15 = 675, and 8175 / 15 = 545 below.
    QTest::newRow("outer width of a screen") << 10125.0 << 675;
    QTest::newRow("outer height of a screen") << 8175.0 << 545;
    // 7.5 / 15 is 0.5, a tie that goes to the even 0; 22.5 gives 1.5 and 37.5 gives 2.5, which
    // both go to 2.
    QTest::newRow("half pixel to even 0") << 7.5 << 0;
    QTest::newRow("1.5 pixels to even 2") << 22.5 << 2;
    QTest::newRow("2.5 pixels to even 2") << 37.5 << 2;
    QTest::newRow("negative") << -30.0 << -2;
    QTest::newRow("beyond 16 bits is kept") << 600000.0 << 40000;
    // Held to half of int's range, 1073741823, so the sum of two such results still fits in an
    // int.
    QTest::newRow("huge is held in range") << 1e300 << std::numeric_limits<int>::max() / 2;
    QTest::newRow("huge negative is held in range") << -1e300 << std::numeric_limits<int>::min() / 2;
    // Unlike ToInteger, which takes infinity to the end of its range, this gives 0; only finite
    // values are held at the limit.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 0;
    QTest::newRow("not a number") << std::nan("") << 0;
}

void TestInteger::twipsToPixels()
{
    QFETCH(double, twips);
    QFETCH(int, expected);
    QCOMPARE(Geometry::TwipsToPixels(twips), expected);
}

void TestInteger::pointsToPixels_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("expected");

    // The sizes the screens use.
    QTest::newRow("12") << 12.0 << 16;
    // A point is 4/3 of a pixel: 13.5 * 4 / 3 = 18, and 14.25 gives 19.
    QTest::newRow("13.5") << 13.5 << 18;
    QTest::newRow("14.25") << 14.25 << 19;
    QTest::newRow("15.75") << 15.75 << 21;
    QTest::newRow("24") << 24.0 << 32;
    // 0.375 pt is 0.5 px and 1.125 pt is 1.5 px.
    QTest::newRow("half pixel to even 0") << 0.375 << 0;
    QTest::newRow("1.5 pixels to even 2") << 1.125 << 2;
}

void TestInteger::pointsToPixels()
{
    QFETCH(double, points);
    QFETCH(int, expected);
    QCOMPARE(Geometry::PointsToPixels(points), expected);
}

QTEST_GUILESS_MAIN(TestInteger)
#include "test_integer.moc"
