// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A folder as a person knows it from the file manager: the home folder shown by its name there
// (homeName, e.g. "Home"), the rest of the path below it, in the platform's separators and without
// a separator at the end. A folder outside the home folder is shown in full.
QString FolderAsKnown(const QString &folder, const QString &home, const QString &homeName);
