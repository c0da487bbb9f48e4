// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// Saves the evaluation on screen to a text file in the user's desktop folder, re-wrapped near eighty
// columns. A failure is reported in a message box naming the file and the reason, and an earlier
// file of that name is left as it was; where the desktop folder does not exist the message offers to
// save the same file elsewhere.
void SaveEvaluation(QWidget *screen, const QString &evaluation);
