// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fill the layout tables from the built-in position modules content/Positions1.bas (pictures) and
// content/Positions2.bas (responses and explanation boxes): the very text that "Save Positions"
// writes, so a saved layout replaces them file for file. The build checks the modules and compiles
// them into the program in packed form (content/PackedPositions.h), which these read.
#include "content/PositionTables.h"

// The layout tables, in twips; changed after start-up only by the nudge keys of authoring mode.
extern PositionTables::ImageTable ImagePositions;
extern PositionTables::AnswerTable AnswerPositions;
extern PositionTables::ExplainTable ExplainPositions;

void SetPositions1();
void SetPositions2();
