// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/NudgeKeys.h"

#include <Qt>
#include <cmath>

namespace NudgeKeys {

std::optional<Nudge> NudgeFor(int keyCode)
{
    switch (keyCode) {
    case 85:
        return Nudge {PosHeight, -Step}; // U
    case 68:
        return Nudge {PosHeight, +Step}; // D
    case 76:
        return Nudge {PosWidth, -Step}; // L
    case 82:
        return Nudge {PosWidth, +Step}; // R
    case 188:
        return Nudge {PosLeft, -Step}; // comma
    case 190:
        return Nudge {PosLeft, +Step}; // full stop
    case 33:
        return Nudge {PosTop, -Step}; // Page Up
    case 34:
        return Nudge {PosTop, +Step}; // Page Down
    default:
        return std::nullopt;
    }
}

int KeyCodeFor(int qtKey, unsigned xkbKeycode)
{
    if (xkbKeycode == XkbComma)
        return 188;
    if (xkbKeycode == XkbFullStop)
        return 190;
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    switch (qtKey) {
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return xkbKeycode ? 0 : 188; // another key that types the character: no nudge
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return xkbKeycode ? 0 : 190;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    default:
        return 0;
    }
}

bool ValueAllowed(Coordinate coordinate, double value)
{
    if (value < -32768 || value > 32767)
        return false;
    return (coordinate != PosWidth && coordinate != PosHeight) || value >= 1;
}

bool StepAllowed(Coordinate coordinate, double current, int delta)
{
    return ValueAllowed(coordinate, std::nearbyint(current + delta));
}

} // namespace NudgeKeys
