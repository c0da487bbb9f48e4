// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/EarlierKept.h"

#include "results/KeptResults.h"

// Holds the earlier results that the screens and the report share, and derives the last-time line
// and the plain list from them.
QList<ResultsFolder::Kept> EarlierKept;
int EarlierSetAside = 0;
QString KeptResultPath;

namespace EarlierKeptResults {

QString LastTimeLine()
{
    // The check comes first because last() needs a list that is not empty.
    return EarlierKept.isEmpty() ? QString() : KeptResults::LastTime(EarlierKept.last().result);
}

QList<ResultRecord::Result> Earlier()
{
    QList<ResultRecord::Result> earlier;
    for (const ResultsFolder::Kept &kept : EarlierKept)
        earlier << kept.result;
    return earlier;
}

} // namespace EarlierKeptResults
