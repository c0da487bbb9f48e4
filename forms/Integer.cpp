// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Integer.h"

#include <cmath>
#include <limits>

namespace Geometry {

Integer ToInteger(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::nearbyint(value); // default rounding mode: ties to even
    if (rounded >= std::numeric_limits<Integer>::max())
        return std::numeric_limits<Integer>::max();
    if (rounded <= std::numeric_limits<Integer>::min())
        return std::numeric_limits<Integer>::min();
    return static_cast<Integer>(rounded);
}

Twips ToTwips(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::nearbyint(value);
    if (rounded >= std::numeric_limits<Twips>::max())
        return std::numeric_limits<Twips>::max();
    if (rounded <= std::numeric_limits<Twips>::min())
        return std::numeric_limits<Twips>::min();
    return static_cast<Twips>(rounded);
}

int TwipsToPixels(double twips)
{
    if (!std::isfinite(twips))
        return 0;
    const double pixels = std::nearbyint(twips / TwipsPerPixel);
    if (pixels >= std::numeric_limits<int>::max() / 2)
        return std::numeric_limits<int>::max() / 2;
    if (pixels <= std::numeric_limits<int>::min() / 2)
        return std::numeric_limits<int>::min() / 2;
    return static_cast<int>(pixels);
}

int PointsToPixels(double points)
{
    return static_cast<int>(std::nearbyint(points * 96.0 / 72.0));
}

} // namespace Geometry
