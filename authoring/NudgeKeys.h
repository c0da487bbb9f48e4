// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/PositionTables.h"

#include <optional>

// The layout nudge keys of authoring mode: which coordinate a key changes, and by how much.
namespace NudgeKeys {

constexpr int Step = 25; // twips

using PositionTables::Coordinate;

struct Nudge {
    Coordinate coordinate;
    int delta;
};

// U/D: Height -/+; L/R: Width -/+; comma/full stop: Left -/+; Page Up/Page Down: Top -/+.
// The key codes are the platform-neutral ones of forms/KeyCodes.h; any other key gives nothing.
std::optional<Nudge> NudgeFor(int keyCode);

// Whether a coordinate may hold a value: within the 16-bit range, and a Width or Height of at least
// 1 twip, since an item without width or height vanishes from the screen.
bool ValueAllowed(Coordinate coordinate, double value);

// Whether a step may be taken: its result must be a value allowed.
bool StepAllowed(Coordinate coordinate, double current, int delta);

} // namespace NudgeKeys
