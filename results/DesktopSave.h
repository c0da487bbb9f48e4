// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// Saves a file the person asked for: whole or not at all, at path (in the desktop folder). A
// failure is reported in a message box naming the file and the reason, and an earlier file of that
// name is left as it was; where the desktop folder does not exist the message offers to save the
// same file elsewhere, in the save dialog showing the files filter lets through. Returns where the
// file went, or "" when it was not saved.
QString SaveOnDesktop(QWidget *screen, const QString &path, const QByteArray &bytes, const QString &filter);
