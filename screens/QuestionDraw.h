// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ProgramModes.h"
#include "forms/Integer.h"

#include <QList>
#include <functional>

// Which questions an assessment asks, and in which order.
namespace QuestionDraw {

// A question number 1..60 from a random real in [0, 1), taken in single precision as the draw has
// always been: a real so close to 1 that it rounds up to 1.0 still gives 60, never 61.
Integer NumberFrom(double random);

// Fills order[0..60] for a new assessment. In assessment mode (2): twenty different numbers at
// random, none of them in previous[1..previous[0]]; entries above 20 are left as they are. In every
// other mode: all sixty in order. nextRandom gives reals in [0, 1).
//
// recent holds the questions earlier assessments showed, the last assessment's first. The draw
// prefers the questions asked least recently: first those in none of them, then those last asked
// in the oldest, and so on; never one of the last assessment's. So three assessments in a row ask
// all sixty questions once, and the fourth the first one's again. Where more than one kind took
// part, the twenty are shuffled, so the questions asked longest ago are not all at the start.
// Without recent assessments the draw is the one of old, call for call.
void Draw(Integer (&order)[61], const Integer (&previous)[61], ProgramModes programMode,
    const std::function<double()> &nextRandom, const QList<QList<int>> &recent = {});

} // namespace QuestionDraw
