// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// Saves the evaluation on screen to a text file in the user's desktop folder, re-wrapped near eighty
// columns, as SaveOnDesktop saves a file (results/DesktopSave.h). Returns where the file went, or ""
// when it was not saved.
QString SaveEvaluation(QWidget *screen, const QString &evaluation);
