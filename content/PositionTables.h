// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/Integer.h"

// The shapes of the layout tables: per question, a Left, Top, Width and Height in twips for each
// picture, each response and the explanation box. Index 0 of each dimension is unused.
namespace PositionTables {

// The coordinates of a position, as indexed in every position table.
enum Coordinate { PosLeft = 1, PosTop = 2, PosWidth = 3, PosHeight = 4 };

// The question screen's client area: every item stands within it.
constexpr int ScreenWidth = 9885;
constexpr int ScreenHeight = 7590;

using ImageTable = Integer[61][9][5];  // (question 1..60, picture 1..8, coordinate)
using AnswerTable = Integer[61][4][5]; // (question 1..60, response 1..3, coordinate)
using ExplainTable = Integer[61][5];   // (question 1..60, coordinate)

} // namespace PositionTables
