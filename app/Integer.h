#pragma once

#include <cstdint>

// The 16-bit signed whole number that counters, indices, tallies, percentages and all geometry
// handed between screens are kept in.
using Integer = std::int16_t;

namespace Geometry {

constexpr int TwipsPerPixel = 15;

// Nearest whole number, ties to even, held inside the 16-bit range: values beyond it are clamped
// instead of wrapping, and a value that is not a number gives 0.
Integer ToInteger(double value);

// Twips to logical pixels, rounded the same way; not limited to 16 bits.
int TwipsToPixels(double twips);

// Font sizes are points at 96 dots per inch, turned into pixel sizes.
int PointsToPixels(double points);

} // namespace Geometry
