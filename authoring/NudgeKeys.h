// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Integer.h"

#include <optional>

// The layout nudge keys of authoring mode: which coordinate a key changes, and by how much.
namespace NudgeKeys {

constexpr int Step = 25; // twips

// Coordinates of a position, as indexed in the position tables.
enum Coordinate { PosLeft = 1, PosTop = 2, PosWidth = 3, PosHeight = 4 };

struct Nudge {
    Coordinate coordinate;
    int delta;
};

// U/D: Height -/+; L/R: Width -/+; comma/full stop: Left -/+; Page Up/Page Down: Top -/+.
// The key codes are the platform-neutral virtual key codes (see KeyCodeFor); any other key gives
// nothing.
std::optional<Nudge> NudgeFor(int keyCode);

// The XKB key codes of the comma and full stop keys, which X and Wayland give as native scan codes.
constexpr unsigned XkbComma = 59;
constexpr unsigned XkbFullStop = 60;

// The platform-neutral key code of a key: letters and digits are their capital character codes,
// comma 188, full stop 190, Page Up 33, Page Down 34; 0 for keys without one. The comma and full
// stop keys are known by the key itself (its XKB key code, 0 where the platform gives none), so
// they count with or without Shift and on every layout; only without a key code does the Qt key
// decide, as on a US keyboard.
int KeyCodeFor(int qtKey, unsigned xkbKeycode);

// Whether a coordinate may hold a value: within the 16-bit range, and a Width or Height of at least
// 1 twip, since an item without width or height vanishes from the screen.
bool ValueAllowed(Coordinate coordinate, double value);

// Whether a step may be taken: its result must be a value allowed.
bool StepAllowed(Coordinate coordinate, double current, int delta);

} // namespace NudgeKeys
