// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fill the layout tables from the built-in position modules content/Positions1.bas (pictures) and
// content/Positions2.bas (responses and explanation boxes): the very text that "Save positions"
// writes, so a saved layout replaces them file for file. The build checks the modules and compiles
// them into the program in packed form (content/PackedPositions.h), which these read.
void SetPositions1();
void SetPositions2();
