// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/KeyCodes.h"

#include <QtTest>

// Checks the mapping from a Qt key and the keyboard's own key code to the number the program knows
// a key by, and the test for a plain Enter. The tables show two rules for KeyCodeFor(): letters,
// digits and the Page keys go by the Qt key, while comma and full stop go by the physical key, 59
// or 60, whatever character it types. Only when the key code is 0, meaning none is known, does the
// character decide. A result of 0 means the key has no number here.
class TestKeyCodes : public QObject {
    Q_OBJECT

private slots:
    void keyCodeFor_data();
    void keyCodeFor();
    void isEnter_data();
    void isEnter();
};

void TestKeyCodes::keyCodeFor_data()
{
    QTest::addColumn<int>("qtKey");
    // The column is unsigned, so its values need the u suffix to match the type.
    QTest::addColumn<unsigned>("xkb");
    QTest::addColumn<int>("keyCode");

    QTest::newRow("A") << int(Qt::Key_A) << 38u << 65;
    QTest::newRow("C") << int(Qt::Key_C) << 54u << 67;
    QTest::newRow("D") << int(Qt::Key_D) << 40u << 68;
    QTest::newRow("L") << int(Qt::Key_L) << 46u << 76;
    QTest::newRow("R") << int(Qt::Key_R) << 27u << 82;
    QTest::newRow("U") << int(Qt::Key_U) << 30u << 85;
    QTest::newRow("Z") << int(Qt::Key_Z) << 52u << 90;
    // Letters do not depend on the key code: Qt::Key_A is itself 65.
    QTest::newRow("A without a key code") << int(Qt::Key_A) << 0u << 65;
    QTest::newRow("digit 0") << int(Qt::Key_0) << 19u << 48;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 112u << 33;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 117u << 34;

    QTest::newRow("US comma") << int(Qt::Key_Comma) << 59u << 188;
    QTest::newRow("US comma key with Shift") << int(Qt::Key_Less) << 59u << 188;
    QTest::newRow("US full stop") << int(Qt::Key_Period) << 60u << 190;
    QTest::newRow("US full stop key with Shift") << int(Qt::Key_Greater) << 60u << 190;
    // The character is a semicolon, but key 59 is the comma key, so the answer is 188 as on a US
    // keyboard.
    QTest::newRow("German comma key with Shift (;)") << int(Qt::Key_Semicolon) << 59u << 188;
    QTest::newRow("German full stop key with Shift (:)") << int(Qt::Key_Colon) << 60u << 190;
    // The same character as Shift+comma on a US keyboard, but typed on key 94, so it must not
    // count as the comma key. Compare the row further down, where "<" without a key code gives
    // 188.
    QTest::newRow("German < key") << int(Qt::Key_Less) << 94u << 0;
    QTest::newRow("German < key with Shift (>)") << int(Qt::Key_Greater) << 94u << 0;
    QTest::newRow("French ; key is the comma key") << int(Qt::Key_Semicolon) << 59u << 188;
    // Here even a real comma gives 0, because key 58 is not the comma key.
    QTest::newRow("French comma on the M key") << int(Qt::Key_Comma) << 58u << 0;
    QTest::newRow("semicolon key of a US keyboard") << int(Qt::Key_Semicolon) << 47u << 0;

    QTest::newRow("comma without a key code") << int(Qt::Key_Comma) << 0u << 188;
    QTest::newRow("< without a key code, as US Shift+comma") << int(Qt::Key_Less) << 0u << 188;
    QTest::newRow("full stop without a key code") << int(Qt::Key_Period) << 0u << 190;
    QTest::newRow("> without a key code") << int(Qt::Key_Greater) << 0u << 190;
    // Without a key code only the characters of the US comma and full stop keys are matched, so a
    // semicolon stays without a number.
    QTest::newRow("semicolon without a key code") << int(Qt::Key_Semicolon) << 0u << 0;

    // Qt's codes for these characters are the virtual key codes of Page Up and Page Down.
    QTest::newRow("exclamation mark is not Page Up") << int(Qt::Key_Exclam) << 10u << 0;
    // Qt::Key_QuoteDbl is 34, the number expected for Page Down above; passing Qt's value straight
    // through would confuse the two.
    QTest::newRow("double quote is not Page Down") << int(Qt::Key_QuoteDbl) << 48u << 0;
    QTest::newRow("Home") << int(Qt::Key_Home) << 110u << 0;
    QTest::newRow("F1") << int(Qt::Key_F1) << 67u << 0;
}

void TestKeyCodes::keyCodeFor()
{
    QFETCH(int, qtKey);
    QFETCH(unsigned, xkb);
    QFETCH(int, keyCode);
    QCOMPARE(KeyCodes::KeyCodeFor(qtKey, xkb), keyCode);
}

// Either Enter key, as the platforms report them: the keypad's with the keypad modifier.
void TestKeyCodes::isEnter_data()
{
    QTest::addColumn<int>("qtKey");
    // Modifiers travel through the table as a plain int, and isEnter() turns them back into Qt's
    // flags.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("enter");

    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("Enter without the keypad modifier") << int(Qt::Key_Enter) << int(Qt::NoModifier) << true;
    QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false;
    // The keypad modifier is allowed but does not excuse the others: Ctrl beside it still makes
    // this something other than a plain Enter.
    QTest::newRow("Ctrl+keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier | Qt::ControlModifier) << false;
    QTest::newRow("Alt+Return") << int(Qt::Key_Return) << int(Qt::AltModifier) << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << false;
    // The keypad modifier alone is not enough; the key itself must be Return or Enter.
    QTest::newRow("keypad 5") << int(Qt::Key_5) << int(Qt::KeypadModifier) << false;
}

void TestKeyCodes::isEnter()
{
    QFETCH(int, qtKey);
    QFETCH(int, modifiers);
    QFETCH(bool, enter);
    QCOMPARE(KeyCodes::IsEnter(qtKey, Qt::KeyboardModifiers(modifiers)), enter);
}

QTEST_GUILESS_MAIN(TestKeyCodes)
#include "test_key_codes.moc"
