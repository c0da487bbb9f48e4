// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/Profile.h"

namespace Profile {

Integer SharePercent(Integer part, Integer other)
{
    const int sum = part + other;
    if (sum <= 0)
        return 50;
    // Ties to even keep the two shares of a pair at 100 together, as KeptResults::Parse demands:
    // 12.5 and 87.5 give 12 and 88.
    return Geometry::ToInteger(part * 100 / static_cast<double>(sum));
}

Integer Band(Integer percent)
{
    if (percent <= 36)
        return 1;
    if (percent <= 45)
        return 2;
    if (percent <= 54)
        return 3;
    if (percent <= 63)
        return 4;
    return 5;
}

Integer EvaluationNumber(Integer rightPercent, Integer auditoryPercent)
{
    // Right 57 is band 4 and Auditory 50 is band 3, so the number is 4 + 5 * 2 = 14.
    // KeptResults::EvaluationTitle takes this apart again, so both must change together.
    return static_cast<Integer>(Band(rightPercent) + 5 * (Band(auditoryPercent) - 1));
}

Integer DotTop(Integer visualPercent)
{
    return static_cast<Integer>(visualPercent * 25 + 1500);
}

Integer DotLeft(Integer rightPercent)
{
    return static_cast<Integer>(rightPercent * 22 + 4600);
}

double MarkerLeft(Integer percent)
{
    return static_cast<int>(percent * 312) / 10.0 + 5160;
}

QString PercentCaption(Integer percent)
{
    return (percent < 0 ? QString() : QStringLiteral(" ")) + QString::number(percent) + QStringLiteral(" %");
}

} // namespace Profile
