#pragma once

// "Save positions": writes the layout tables as Positions1.bas and Positions2.bas in the current
// directory, each replaced whole or not at all. A failure is reported in a message box naming the
// file and the reason.
namespace PositionFiles {

void SavePositions();

} // namespace PositionFiles
