// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/QuestionDraw.h"

namespace QuestionDraw {

Integer NumberFrom(double random)
{
    const float scaled = static_cast<float>(random) * 60.0f + 1.0f;
    const int number = static_cast<int>(scaled);
    if (number < 1)
        return 1;
    if (number > 60)
        return 60;
    return static_cast<Integer>(number);
}

void Draw(Integer (&order)[61], const Integer (&previous)[61], ProgramModes programMode,
    const std::function<double()> &nextRandom)
{
    if (programMode != ProgramModes::Assessment) {
        order[0] = 60;
        for (Integer i = 1; i <= 60; ++i)
            order[i] = i;
        return;
    }

    order[0] = 20;
    // Positions not drawn yet hold 0 and a drawn number is never 0, so comparing with all twenty
    // positions compares with the picks so far.
    const int previousCount = previous[0] < 0 ? 0 : (previous[0] > 60 ? 60 : previous[0]);
    Integer position = 1;
    while (position <= order[0]) {
        const Integer number = NumberFrom(nextRandom());
        bool found = false;
        for (int i = 1; i <= previousCount; ++i)
            if (number == previous[i])
                found = true;
        for (int i = 1; i <= order[0]; ++i)
            if (number == order[i])
                found = true;
        if (!found)
            order[position++] = number;
    }
}

} // namespace QuestionDraw
