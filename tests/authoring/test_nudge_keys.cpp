// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/NudgeKeys.h"
#include "forms/KeyCodes.h"

#include <QtTest>

using NudgeKeys::Coordinate;

class TestNudgeKeys : public QObject {
    Q_OBJECT

private slots:
    void nudgeFor_data();
    void nudgeFor();
    void keyCodeFor_data();
    void keyCodeFor();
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

    QTest::newRow("A chooses a response, no nudge") << 65 << false << 0 << 0;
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
    QCOMPARE(nudge.has_value(), nudges);
    if (nudges) {
        QCOMPARE(int(nudge->coordinate), coordinate);
        QCOMPARE(nudge->delta, delta);
    }
}

// Rows name the platform's XKB key code of the key (0 where the platform gives none, as offscreen)
// and the Qt key, which follows the character the layout and Shift make of it.
void TestNudgeKeys::keyCodeFor_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<unsigned>("xkb");
    QTest::addColumn<int>("keyCode");

    QTest::newRow("A") << int(Qt::Key_A) << 38u << 65;
    QTest::newRow("C") << int(Qt::Key_C) << 54u << 67;
    QTest::newRow("D") << int(Qt::Key_D) << 40u << 68;
    QTest::newRow("L") << int(Qt::Key_L) << 46u << 76;
    QTest::newRow("R") << int(Qt::Key_R) << 27u << 82;
    QTest::newRow("U") << int(Qt::Key_U) << 30u << 85;
    QTest::newRow("Z") << int(Qt::Key_Z) << 52u << 90;
    QTest::newRow("A without a key code") << int(Qt::Key_A) << 0u << 65;
    QTest::newRow("digit 0") << int(Qt::Key_0) << 19u << 48;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 112u << 33;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 117u << 34;

    QTest::newRow("US comma") << int(Qt::Key_Comma) << 59u << 188;
    QTest::newRow("US comma key with Shift") << int(Qt::Key_Less) << 59u << 188;
    QTest::newRow("US full stop") << int(Qt::Key_Period) << 60u << 190;
    QTest::newRow("US full stop key with Shift") << int(Qt::Key_Greater) << 60u << 190;
    QTest::newRow("German comma key with Shift (;)") << int(Qt::Key_Semicolon) << 59u << 188;
    QTest::newRow("German full stop key with Shift (:)") << int(Qt::Key_Colon) << 60u << 190;
    QTest::newRow("German < key") << int(Qt::Key_Less) << 94u << 0;
    QTest::newRow("German < key with Shift (>)") << int(Qt::Key_Greater) << 94u << 0;
    QTest::newRow("French ; key is the comma key") << int(Qt::Key_Semicolon) << 59u << 188;
    QTest::newRow("French comma on the M key") << int(Qt::Key_Comma) << 58u << 0;
    QTest::newRow("semicolon key of a US keyboard") << int(Qt::Key_Semicolon) << 47u << 0;

    QTest::newRow("comma without a key code") << int(Qt::Key_Comma) << 0u << 188;
    QTest::newRow("< without a key code, as US Shift+comma") << int(Qt::Key_Less) << 0u << 188;
    QTest::newRow("full stop without a key code") << int(Qt::Key_Period) << 0u << 190;
    QTest::newRow("> without a key code") << int(Qt::Key_Greater) << 0u << 190;
    QTest::newRow("semicolon without a key code") << int(Qt::Key_Semicolon) << 0u << 0;

    // Qt's codes for these characters are the virtual key codes of Page Up and Page Down.
    QTest::newRow("exclamation mark is not Page Up") << int(Qt::Key_Exclam) << 10u << 0;
    QTest::newRow("double quote is not Page Down") << int(Qt::Key_QuoteDbl) << 48u << 0;
    QTest::newRow("Home") << int(Qt::Key_Home) << 110u << 0;
    QTest::newRow("F1") << int(Qt::Key_F1) << 67u << 0;
}

void TestNudgeKeys::keyCodeFor()
{
    QFETCH(int, qtKey);
    QFETCH(unsigned, xkb);
    QFETCH(int, keyCode);
    QCOMPARE(KeyCodes::KeyCodeFor(qtKey, xkb), keyCode);
}

void TestNudgeKeys::stepAllowed_data()
{
    QTest::addColumn<int>("coordinate");
    QTest::addColumn<double>("current");
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("allowed");

    const int left = PositionTables::PosLeft, top = PositionTables::PosTop;
    const int width = PositionTables::PosWidth, height = PositionTables::PosHeight;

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
    QTest::newRow("Left below 0") << left << 10.0 << -25 << true;
    QTest::newRow("Top below 0") << top << 0.0 << -25 << true;
    QTest::newRow("Left down to -32768") << left << -32743.0 << -25 << true;
    QTest::newRow("Left beyond -32768") << left << -32744.0 << -25 << false;
    QTest::newRow("Top up to 32767") << top << 32742.0 << 25 << true;
    QTest::newRow("Top beyond 32767") << top << 32743.0 << 25 << false;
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
