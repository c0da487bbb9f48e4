// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/Integer.h"

// What the program is run for, fixed at start-up.
enum class ProgramModes : Integer {
    LayoutAuthoring = 0, // all sixty questions in order, laid out with the nudge keys and saved
    WalkThrough = 1,     // all sixty questions in order
    Assessment = 2,      // twenty questions drawn at random: the program as people use it
};

// The mode a number stands for: 0 and 2 as named, any other number the walk-through.
constexpr ProgramModes ProgramModeOf(int value)
{
    return value == 0 ? ProgramModes::LayoutAuthoring
        : value == 2  ? ProgramModes::Assessment
                      : ProgramModes::WalkThrough;
}
