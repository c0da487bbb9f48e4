// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/ResultRecord.h"

#include <QString>

class QWidget;

// The printed report of the result on screen: saved as a PDF beside the evaluation's text file,
// or printed.

// The result as the shared state holds it now, written at this moment.
ResultRecord::Result CurrentResult();

// Saves the report as a PDF in the desktop folder, under the text file's name with ".pdf", as
// SaveOnDesktop saves a file (results/DesktopSave.h). Returns where the file went, or "" when it
// was not saved.
QString SaveReport(QWidget *screen);

// Shows the report in the print preview, from which the person prints it.
void PrintReport(QWidget *screen);
