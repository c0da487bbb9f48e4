// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The user's own desktop folder, where the evaluation file goes, ending in a separator: the folder
// XDG_DESKTOP_DIR names in user-dirs.dirs (in $XDG_CONFIG_HOME, else in $HOME/.config), which may
// carry a translated name such as ~/Schreibtisch, otherwise $HOME/Desktop. Only absolute settings
// count: a relative or empty XDG_DESKTOP_DIR, or a relative HOME or XDG_CONFIG_HOME, is passed over
// for the next rule and never taken from the folder the program was started in. "" when no setting
// names a folder (HOME unset or relative, and nothing else); saving then says there is no desktop
// folder. The folder need not exist: saving then says so.
QString UserDesktopPath();

// The home folder when HOME names one by an absolute path, without a separator at its end; "" when
// it names none.
QString UserHomePath();
