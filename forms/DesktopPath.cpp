// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/DesktopPath.h"

#include <QDir>
#include <QStandardPaths>

QString UserDesktopPath()
{
    return QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation))
        + QDir::separator();
}
