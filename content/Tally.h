// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Integer.h"

#include <QString>

namespace Tally {

// Adds the four flags of a response code ("0110": Visual, Auditory, Left, Right) into
// scores[1..4]. Each character adds its value over "0"; the tallies only ever grow.
void AddCode(Integer (&scores)[5], const QString &code);

} // namespace Tally
