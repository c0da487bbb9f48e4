// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Integer.h"

#include <cmath>
#include <limits>

namespace Geometry {

namespace {

// The nearest whole number, ties to even (the default rounding mode), clamped to T's range.
template <typename T> T RoundedInto(double value)
{
    // NaN compares false with both bounds, so without this it would reach the cast, whose result
    // is then undefined.
    if (std::isnan(value))
        return 0;
    const double rounded = std::nearbyint(value);
    // Clamped before the cast, since converting an out-of-range double is undefined: 40000 becomes
    // 32767 for Integer.
    if (rounded >= std::numeric_limits<T>::max())
        return std::numeric_limits<T>::max();
    if (rounded <= std::numeric_limits<T>::min())
        return std::numeric_limits<T>::min();
    return static_cast<T>(rounded);
}

} // namespace

Integer ToInteger(double value)
{
    return RoundedInto<Integer>(value);
}

Twips ToTwips(double value)
{
    return RoundedInto<Twips>(value);
}

int TwipsToPixels(double twips)
{
    // Infinities give 0 here too, where ToTwips clamps them.
    if (!std::isfinite(twips))
        return 0;
    const double pixels = std::nearbyint(twips / TwipsPerPixel);
    // Held to half of int's range, so adding two results cannot overflow.
    if (pixels >= std::numeric_limits<int>::max() / 2)
        return std::numeric_limits<int>::max() / 2;
    if (pixels <= std::numeric_limits<int>::min() / 2)
        return std::numeric_limits<int>::min() / 2;
    return static_cast<int>(pixels);
}

int PointsToPixels(double points)
{
    // 10 points give 13.33, so 13 pixels.
    return static_cast<int>(std::nearbyint(points * 96.0 / 72.0));
}

} // namespace Geometry
