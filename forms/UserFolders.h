// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The user's own folders for what a program keeps between runs, by the XDG base-directory rule:
// state (history a program may lose without harm) under $XDG_STATE_HOME, else ~/.local/state, and
// data the person keeps under $XDG_DATA_HOME, else ~/.local/share. Only settings that name a folder
// by an absolute path count, as for the desktop folder: a relative or empty one is passed over for
// the home folder, never looked up in the folder the program was started in. In Qt's test mode the
// folders lie under ~/.qttest, as QStandardPaths puts them there.
namespace UserFolders {

// A folder named in two parts: one that must exist already (the folder a setting names, or the
// home folder) and the folders below it, which a program may make where they are missing.
struct Folder {
    QString base;  // absolute, without a separator at its end; "" when no setting names a folder
    QString below; // relative, its folders separated by '/'
    QString Path() const
    {
        return base.isEmpty() ? QString() : base.endsWith(u'/') ? base + below : base + QLatin1Char('/') + below;
    }
};

// The program's folder of state: <state folder>/name.
Folder State(const QString &name);

// The program's folder of data: <data folder>/name. With the program's application name, this is
// the folder QStandardPaths::AppDataLocation names, but for relative settings, which Qt 6.4 takes.
Folder Data(const QString &name);

} // namespace UserFolders
