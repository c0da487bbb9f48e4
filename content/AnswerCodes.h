// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fills AnswerCodes: the four flags (Visual, Auditory, Left, Right) of each of the 180 responses.
void SetAnswerCodes();
