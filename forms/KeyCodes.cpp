// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/KeyCodes.h"

#include <Qt>

namespace KeyCodes {

int KeyCodeFor(int qtKey, unsigned xkbKeycode)
{
    // Tested before the letters, so this key counts as the comma even on a layout where it types a
    // letter.
    if (xkbKeycode == XkbComma)
        return KeyComma;
    if (xkbKeycode == XkbFullStop)
        return KeyFullStop;
    // Qt numbers these keys by their capital character codes, so the value passes through:
    // Qt::Key_A is 65, as KeyA is.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    switch (qtKey) {
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return xkbKeycode ? KeyNone : KeyComma; // another key that types the character: no nudge
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return xkbKeycode ? KeyNone : KeyFullStop;
    case Qt::Key_PageUp:
        return KeyPageUp;
    case Qt::Key_PageDown:
        return KeyPageDown;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyReturn;
    case Qt::Key_Escape:
        return KeyEscape;
    case Qt::Key_Space:
        return KeySpace;
    default:
        return KeyNone;
    }
}

bool IsEnter(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // The keypad bit is masked out before the comparison; whatever modifier remains makes this
    // false.
    return (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) && (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace KeyCodes
