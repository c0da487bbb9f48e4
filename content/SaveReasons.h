// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/SaveFile.h"

#include <QString>

// Why a save failed, in the content's words (ProgramTexts); a reason the content does not name is
// told in the system's own words. Empty on success.
QString SaveFailureText(const SaveFile::Outcome &outcome);
