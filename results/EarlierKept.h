// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/ResultsFolder.h"

#include <QList>
#include <QString>

// The results kept on this computer for the name of the assessment on its way, as the results
// screen read them the first time it showed this assessment (results/EarlierResults.h), for every
// screen and the report that show them beside the new one.
extern QList<ResultsFolder::Kept> EarlierKept; // the name's kept results but this one, earliest first
extern int EarlierSetAside;                    // files of the folder that could not be read
extern QString KeptResultPath;                 // this result's file; "" when it is not kept

namespace EarlierKeptResults {

// "Last time (3 December 2026): 57 % left, 58 % auditory." for the newest earlier result; "" when
// none is kept.
QString LastTimeLine();

// The earlier results, the earliest first.
QList<ResultRecord::Result> Earlier();

} // namespace EarlierKeptResults
