// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/AnswerCodes.h"

#include "content/SetText.h"

// Fills the answer codes by unpacking their part of the built-in texts.
void SetAnswerCodes()
{
    UnpackBuiltInTexts(TextTablesFile::Part::AnswerCodes);
}
