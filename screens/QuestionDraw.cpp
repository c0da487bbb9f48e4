// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/QuestionDraw.h"

#include <algorithm>
#include <climits>
#include <utility>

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
    const std::function<double()> &nextRandom, const QList<QList<int>> &recent)
{
    if (programMode != ProgramModes::Assessment) {
        order[0] = 60;
        for (Integer i = 1; i <= 60; ++i)
            order[i] = i;
        return;
    }

    order[0] = 20;
    // How long ago each question was last asked: the index of the last recent assessment that
    // showed it (0 the last one), or Never. The last one's are never asked again, nor are the
    // previous order's.
    constexpr int Never = INT_MAX, Barred = -1;
    int age[61];
    std::fill(std::begin(age), std::end(age), Never);
    for (qsizetype k = recent.size() - 1; k >= 0; --k)
        for (int q : recent[k])
            if (q >= 1 && q <= 60)
                age[q] = k == 0 ? Barred : int(k);
    const int previousCount = previous[0] < 0 ? 0 : (previous[0] > 60 ? 60 : previous[0]);
    for (int i = 1; i <= previousCount; ++i)
        if (previous[i] >= 1 && previous[i] <= 60)
            age[previous[i]] = Barred;

    bool drawn[61] = {};
    // Positions not drawn yet hold 0 and a drawn number is never 0, so comparing with all twenty
    // positions compares with the picks so far.
    for (int i = 1; i <= order[0]; ++i)
        if (order[i] >= 1 && order[i] <= 60)
            drawn[order[i]] = true;
    int kinds = 0, lastKind = Barred - 1;
    Integer position = 1;
    while (position <= order[0]) {
        // The longest ago of the questions left; should none be left that may be asked, any not
        // drawn yet (a previous order of sixty, which no assessment leaves).
        int best = Barred - 1;
        for (int q = 1; q <= 60; ++q)
            if (!drawn[q])
                best = std::max(best, age[q]);
        const Integer number = NumberFrom(nextRandom());
        if (drawn[number] || age[number] != best)
            continue;
        drawn[number] = true;
        order[position++] = number;
        if (best != lastKind) {
            ++kinds;
            lastKind = best;
        }
    }
    if (kinds < 2)
        return;
    for (int i = order[0]; i > 1; --i) {
        const int j = std::clamp(static_cast<int>(nextRandom() * i) + 1, 1, i);
        std::swap(order[i], order[j]);
    }
}

} // namespace QuestionDraw
