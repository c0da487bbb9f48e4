// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/SaveDialog.h"

#include "forms/DesktopPath.h"

#include <QDir>
#include <QFileDialog>
#include <QSettings>

namespace SaveDialog {

QString AskWhere(QWidget *parent, const QString &title, const QString &fileName, const QString &filter)
{
    const QString home = UserHomePath();
    const QString suggested = home.isEmpty() ? fileName : QDir(home).filePath(fileName);
    if (Intercept)
        return Intercept(suggested);
    // Qt's own dialog keeps its history and last folder in a settings file of its own under the
    // configuration folder (at the root of the file system when HOME is unset). The program keeps
    // nothing between runs, so those settings go to a folder of its read-only resources, where
    // nothing is read and nothing can be written.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral(":/cortexia/no-settings"));
    return QFileDialog::getSaveFileName(parent, title, suggested, filter);
}

} // namespace SaveDialog
