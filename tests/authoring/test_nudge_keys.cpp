// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/NudgeKeys.h"

#include <QtTest>

using NudgeKeys::Coordinate;

// Checks two functions row by row: NudgeFor, which turns a key code into a coordinate and a signed
// step or into nothing, and StepAllowed, which says whether a coordinate may take such a step from
// its present value. Qt Test runs the slot whose name ends in _data first and then calls its
// partner once for each row, so column names and types must agree between the two.
class TestNudgeKeys : public QObject {
    Q_OBJECT

private slots:
    void nudgeFor_data();
    void nudgeFor();
    void stepAllowed_data();
    void stepAllowed();
};

void TestNudgeKeys::nudgeFor_data()
{
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<bool>("nudges");
    QTest::addColumn<int>("coordinate");
    QTest::addColumn<int>("delta");

    QTest::newRow("U: Height less") << 85 << true << int(PositionTables::PosHeight) << -25;
    QTest::newRow("D: Height more") << 68 << true << int(PositionTables::PosHeight) << 25;
    QTest::newRow("L: Width less") << 76 << true << int(PositionTables::PosWidth) << -25;
    QTest::newRow("R: Width more") << 82 << true << int(PositionTables::PosWidth) << 25;
    QTest::newRow("comma: Left less") << 188 << true << int(PositionTables::PosLeft) << -25;
    QTest::newRow("full stop: Left more") << 190 << true << int(PositionTables::PosLeft) << 25;
    QTest::newRow("Page Up: Top less") << 33 << true << int(PositionTables::PosTop) << -25;
    QTest::newRow("Page Down: Top more") << 34 << true << int(PositionTables::PosTop) << 25;

    // Where no nudge is expected, the last two columns are fillers that nudgeFor() does not
    // compare.
    QTest::newRow("A chooses a response, no nudge") << 65 << false << 0 << 0;
    // Keys are told by key code, not by character code: the U key is 85, while 117, the code of
    // the character u, must give nothing.
    QTest::newRow("small u") << 117 << false << 0 << 0;
    QTest::newRow("character code of the comma") << 44 << false << 0 << 0;
    QTest::newRow("character code of the full stop") << 46 << false << 0 << 0;
    QTest::newRow("189 minus key") << 189 << false << 0 << 0;
    QTest::newRow("35 End") << 35 << false << 0 << 0;
    QTest::newRow("0 no key") << 0 << false << 0 << 0;
}

void TestNudgeKeys::nudgeFor()
{
    QFETCH(int, keyCode);
    QFETCH(bool, nudges);
    QFETCH(int, coordinate);
    QFETCH(int, delta);

    const std::optional<NudgeKeys::Nudge> nudge = NudgeKeys::NudgeFor(keyCode);
    // A failing QCOMPARE returns from the slot, so the optional is read below only when it does
    // hold a value.
    QCOMPARE(nudge.has_value(), nudges);
    if (nudges) {
        QCOMPARE(int(nudge->coordinate), coordinate);
        QCOMPARE(nudge->delta, delta);
    }
}

// Rows name the platform's XKB key code of the key (0 where the platform gives none, as offscreen)
// and the Qt key, which follows the character the layout and Shift make of it.
void TestNudgeKeys::stepAllowed_data()
{
    QTest::addColumn<int>("coordinate");
    QTest::addColumn<double>("current");
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("allowed");

    const int left = PositionTables::PosLeft, top = PositionTables::PosTop;
    const int width = PositionTables::PosWidth, height = PositionTables::PosHeight;

    // A size must still be at least 1 after the step: 26 - 25 = 1 is allowed, 25 - 25 = 0 is not.
    QTest::newRow("Width down to 1") << width << 26.0 << -25 << true;
    QTest::newRow("Width down to 0") << width << 25.0 << -25 << false;
    QTest::newRow("Width below 0") << width << 24.0 << -25 << false;
    QTest::newRow("Height down to 0") << height << 25.0 << -25 << false;
    QTest::newRow("Height below 0") << height << 10.0 << -25 << false;
    QTest::newRow("Height from 0") << height << 0.0 << -25 << false;
    QTest::newRow("Width grows") << width << 4215.0 << 25 << true;
    QTest::newRow("Width up to 32767") << width << 32742.0 << 25 << true;
    QTest::newRow("Width beyond 32767") << width << 32743.0 << 25 << false;
    QTest::newRow("Height beyond 32767") << height << 32767.0 << 25 << false;
    // Left and Top may go negative, here 10 - 25 = -15. Their limits are the ends of the 16-bit
    // range: -32743 - 25 = -32768 is just allowed.
    QTest::newRow("Left below 0") << left << 10.0 << -25 << true;
    QTest::newRow("Top below 0") << top << 0.0 << -25 << true;
    QTest::newRow("Left down to -32768") << left << -32743.0 << -25 << true;
    QTest::newRow("Left beyond -32768") << left << -32744.0 << -25 << false;
    QTest::newRow("Top up to 32767") << top << 32742.0 << 25 << true;
    QTest::newRow("Top beyond 32767") << top << 32743.0 << 25 << false;
    // The limit holds for the rounded result: 25.6 - 25 = 0.6 rounds to 1 and is allowed, 25.4 -
    // 25 = 0.4 rounds to 0 and is not.
    QTest::newRow("fractional Width rounding to 1") << width << 25.6 << -25 << true;
    QTest::newRow("fractional Width rounding to 0") << width << 25.4 << -25 << false;
    QTest::newRow("fractional Width rounding below 0") << width << 24.4 << -25 << false;
}

void TestNudgeKeys::stepAllowed()
{
    QFETCH(int, coordinate);
    QFETCH(double, current);
    QFETCH(int, delta);
    QFETCH(bool, allowed);
    QCOMPARE(NudgeKeys::StepAllowed(static_cast<Coordinate>(coordinate), current, delta), allowed);
}

QTEST_GUILESS_MAIN(TestNudgeKeys)
#include "test_nudge_keys.moc"
