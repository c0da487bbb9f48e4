// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/Integer.h"

#include <QString>

namespace Tally {

// The four tallies, as indexed in a scores table; index 0 is unused.
enum Index { Visual = 1, Auditory = 2, Left = 3, Right = 4 };

// Adds the four flags of a response code ("0110": Visual, Auditory, Left, Right) into
// scores[1..4]. Each character adds its value over "0"; the tallies only ever grow.
void AddCode(Integer (&scores)[5], const QString &code);

} // namespace Tally
