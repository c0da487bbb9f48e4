// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/TextTables.h"

// AnswerCodes itself, and the classification each code stands for, are in content/TextTables.h.

// Fills AnswerCodes from the built-in content/texts.json, where each code stands beside the response
// it scores.
void SetAnswerCodes();
