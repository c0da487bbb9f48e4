// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/SaveFile.h"

#include <QString>

// Why a save failed, in the content's words (ProgramTexts); a reason the content does not name is
// told in the system's own words. Empty on success.
QString SaveFailureText(const SaveFile::Outcome &outcome);

// Why the desktop folder, as shown, could not take a file that was to be saved there, in the
// content's words: that it does not exist, is not a folder, has a name the program cannot read or a
// path too long for the system, or
// (shown empty) that no desktop folder could be found. Lines end in line breaks but the last.
QString DesktopFolderText(const QString &shown, const SaveFile::Outcome &outcome);
