// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The four flags (Visual, Auditory, Left, Right) of each response: (question 1..60, response 1..3).
extern QString AnswerCodes[61][4];

// Fills AnswerCodes: the four flags (Visual, Auditory, Left, Right) of each of the 180 responses.
void SetAnswerCodes();
