// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Save Positions": writes the layout tables as Positions1.bas and Positions2.bas in the current
// directory, as a pair: both are written in full before either replaces its earlier file. A failure
// is reported in a message box naming the file and the reason, and leaves the earlier pair.
class QWidget;

namespace PositionFiles {

void SavePositions(QWidget *screen);

} // namespace PositionFiles
