// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/SaveDialog.h"

#include <QDir>
#include <QFileDialog>

namespace SaveDialog {

QString AskWhere(QWidget *parent, const QString &title, const QString &fileName, const QString &filter)
{
    const QString suggested = QDir::home().filePath(fileName);
    if (Intercept)
        return Intercept(suggested);
    return QFileDialog::getSaveFileName(parent, title, suggested, filter);
}

} // namespace SaveDialog
