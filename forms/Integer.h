// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The 16-bit signed whole number that counters, indices, tallies and percentages are kept in, and
// the position tables with them.
using Integer = std::int16_t;

// Positions and sizes handed between screens, in whole twips: wide enough for a window anywhere on
// a desktop of several monitors, where 16 bits end at 2184 pixels.
using Twips = std::int32_t;

namespace Geometry {

constexpr int TwipsPerPixel = 15;

// Nearest whole number, ties to even, held inside the 16-bit range: values beyond it are clamped
// instead of wrapping, and a value that is not a number gives 0.
Integer ToInteger(double value);

// Nearest whole number of twips, ties to even; clamped to the 32-bit range, and 0 for a value that
// is not a number.
Twips ToTwips(double value);

// Twips to logical pixels, rounded the same way; not limited to 16 bits.
int TwipsToPixels(double twips);

// Font sizes are points at 96 dots per inch, turned into pixel sizes.
int PointsToPixels(double points);

} // namespace Geometry
