// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/Tally.h"

namespace Tally {

// Adds a response code's digits to the running tallies; "01" raises scores[2] alone, by one.
void AddCode(Integer (&scores)[5], const QString &code)
{
    for (int k = 1; k <= 4 && k <= code.size(); ++k)
        scores[k] = static_cast<Integer>(scores[k] + code.at(k - 1).unicode() - '0');
}

} // namespace Tally
