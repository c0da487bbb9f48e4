// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QWidget;

// The platform's dialog for saving a file somewhere the user chooses. Tests set Intercept to answer in
// its place.
namespace SaveDialog {

// Given the name the dialog starts with; returns the chosen path, or "" for Cancel.
inline std::function<QString(const QString &suggested)> Intercept;

// The chosen path, or "" when the user cancelled. The dialog starts in the home folder (where HOME
// names one) with fileName filled in, shows the files filter lets through (e.g. "Text files
// (*.txt)"), and asks itself before it lets an existing file be replaced. It keeps no state of its
// own between runs.
QString AskWhere(QWidget *parent, const QString &title, const QString &fileName, const QString &filter);

} // namespace SaveDialog
