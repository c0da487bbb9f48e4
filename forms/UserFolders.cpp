// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/UserFolders.h"

#include "forms/DesktopPath.h"

#include <QFile>
#include <QStandardPaths>

namespace UserFolders {

namespace {

// The folder an XDG variable names by an absolute path, without separators at its end; otherwise
// the home folder with the default below it.
Folder Named(const char *variable, const QString &underHome, const QString &testUnderHome, const QString &name)
{
    if (!QStandardPaths::isTestModeEnabled()) {
        QString set = QFile::decodeName(qgetenv(variable));
        if (set.startsWith(QLatin1Char('/'))) {
            while (set.size() > 1 && set.endsWith(QLatin1Char('/')))
                set.chop(1);
            return {set, name};
        }
    }
    const QString home = UserHomePath();
    if (home.isEmpty())
        return {};
    const QString below = QStandardPaths::isTestModeEnabled() ? testUnderHome : underHome;
    return {home, below + QLatin1Char('/') + name};
}

} // namespace

Folder State(const QString &name)
{
    return Named("XDG_STATE_HOME", QStringLiteral(".local/state"), QStringLiteral(".qttest/state"), name);
}

Folder Data(const QString &name)
{
    return Named("XDG_DATA_HOME", QStringLiteral(".local/share"), QStringLiteral(".qttest/share"), name);
}

} // namespace UserFolders
