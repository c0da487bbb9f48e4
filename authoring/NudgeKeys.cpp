// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/NudgeKeys.h"

#include "forms/KeyCodes.h"

#include <cmath>

namespace NudgeKeys {

using namespace PositionTables;

// Turns an authoring key into a coordinate and a signed step of 25 twips, and judges whether the
// stepped value may be held; both StepAllowed and direct callers rest on the limits in
// ValueAllowed.
std::optional<Nudge> NudgeFor(int keyCode)
{
    switch (keyCode) {
    case KeyCodes::KeyU:
        return Nudge {PosHeight, -Step};
    case KeyCodes::KeyD:
        return Nudge {PosHeight, +Step};
    case KeyCodes::KeyL:
        return Nudge {PosWidth, -Step};
    case KeyCodes::KeyR:
        return Nudge {PosWidth, +Step};
    case KeyCodes::KeyComma:
        return Nudge {PosLeft, -Step};
    case KeyCodes::KeyFullStop:
        return Nudge {PosLeft, +Step};
    case KeyCodes::KeyPageUp:
        return Nudge {PosTop, -Step};
    case KeyCodes::KeyPageDown:
        return Nudge {PosTop, +Step};
    default:
        return std::nullopt;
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
    // The sum is rounded before the test: a Width of 25.6 less 25 is 0.6, which becomes 1 and
    // passes.
    return ValueAllowed(coordinate, std::nearbyint(current + delta));
}

} // namespace NudgeKeys
