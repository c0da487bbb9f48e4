// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/Integer.h"

#include <QString>

// The arithmetic of the brain usage profile and of the evaluation's choice.
namespace Profile {

// part's share of part + other in percent, rounded to the nearest whole number with ties to even
// (12.5 gives 12, 37.5 gives 38); 50 when both are 0.
Integer SharePercent(Integer part, Integer other);

// Band 1..5 of a percentage: 0-36, 37-45, 46-54, 55-63, 64-100.
Integer Band(Integer percent);

// Evaluation 1..25 for a Right and an Auditory percentage: rows of five from strongly visual to
// strongly auditory, each from left-brain to right-brain.
Integer EvaluationNumber(Integer rightPercent, Integer auditoryPercent);

// Where the red dot stands on the brain picture, in twips of the results screen, whose brain
// picture stands at BrainLeft, BrainTop: the dot stands DotLeft - BrainLeft right of the picture's
// left edge and DotTop - BrainTop below its top, wherever the picture is drawn.
Integer DotTop(Integer visualPercent);
Integer DotLeft(Integer rightPercent);
constexpr Integer BrainLeft = 4320, BrainTop = 1320;

// Where a lozenge marker stands on its bracket scale, in (fractional) twips: 5160 at 0 %, 8280 at 100 %.
double MarkerLeft(Integer percent);

// A percentage as shown: the number's sign position (a blank), its digits, " %".
QString PercentCaption(Integer percent);

} // namespace Profile
