// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The user's own desktop folder, where the evaluation file goes, ending in a separator: the
// platform's desktop location whatever folder the program was started from. On Linux that is the
// folder XDG_DESKTOP_DIR names in the user's user-dirs.dirs (which may carry a translated name such
// as ~/Schreibtisch), otherwise $HOME/Desktop; on Windows the Desktop known folder. The folder need
// not exist: saving then says so.
QString UserDesktopPath();
