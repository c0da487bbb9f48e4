// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

// The platform-neutral key codes a screen's KeyDown handler sees, and the character codes a text
// box's KeyPress handler sees: letters and digits are their capital character codes.
namespace KeyCodes {

enum KeyCode : int {
    KeyNone = 0,
    KeyReturn = 13,
    KeyEscape = 27,
    KeySpace = 32,
    KeyPageUp = 33,
    KeyPageDown = 34,
    KeyA = 65,
    KeyB = 66,
    KeyC = 67,
    KeyD = 68,
    KeyL = 76,
    KeyR = 82,
    KeyU = 85,
    KeyComma = 188,
    KeyFullStop = 190,
};

// Character codes of the keys a text box's KeyPress handler tells apart.
enum CharCode : int { CharSwallowed = 0, CharReturn = 13, CharEscape = 27, CharBlank = 32 };

// The XKB key codes of the comma and full stop keys, which X and Wayland give as native scan codes.
constexpr unsigned XkbComma = 59;
constexpr unsigned XkbFullStop = 60;

// The key code of a key. The comma and full stop keys are known by the key itself (its XKB key
// code, 0 where the platform gives none), so they count with or without Shift and on every layout;
// only without a key code does the Qt key decide, as on a US keyboard. KeyNone for keys without one.
int KeyCodeFor(int qtKey, unsigned xkbKeycode);

// Whether a key press is Enter as a person means it: the Return key or the keypad's Enter (which
// comes with the keypad modifier), with no Shift, Ctrl, Alt or Meta held.
bool IsEnter(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace KeyCodes
