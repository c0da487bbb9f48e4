// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/FolderName.h"

#include <QDir>

// Cleans both paths to forward slashes, then puts homeName in place of a leading home path.
QString FolderAsKnown(const QString &folder, const QString &home, const QString &homeName)
{
    const QString path = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    const QString homePath = QDir::cleanPath(QDir::fromNativeSeparators(home));
    if (homePath.isEmpty() || homePath == QLatin1String("/") || homePath == QLatin1String("."))
        return QDir::toNativeSeparators(path);
    if (path == homePath)
        return homeName;
    // The added slash keeps home /home/a from claiming /home/ab, while /home/a/x becomes homeName
    // plus /x.
    if (path.startsWith(homePath + QLatin1Char('/')))
        return QDir::toNativeSeparators(homeName + path.mid(homePath.size()));
    return QDir::toNativeSeparators(path);
}
