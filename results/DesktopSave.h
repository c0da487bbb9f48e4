// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// The words a save shows a person: the caption of its messages, the start of the one that says the
// file was not saved ("The evaluation could not be saved as"), and the save dialog's filter.
struct SaveTexts {
    QString caption;
    QString notSaved;
    QString filter;
};

// Saves a file the person asked for: whole or not at all, at path (in the desktop folder). A
// failure is reported in a message box naming the file and the reason, and an earlier file of that
// name is left as it was; where the fault lies with the desktop folder itself the message offers to
// save the same file elsewhere, in the save dialog showing the files the filter lets through.
// Returns where the file went, or "" when it was not saved.
QString SaveOnDesktop(QWidget *screen, const QString &path, const QByteArray &bytes, const SaveTexts &texts);

// Saves a file where the person chose (in the save dialog or the print dialog): whole or not at
// all, a failure reported as SaveOnDesktop reports it. Returns where the file went, or "".
QString SaveChosen(QWidget *screen, const QString &path, const QByteArray &bytes, const SaveTexts &texts);
