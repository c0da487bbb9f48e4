// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/SaveFile.h"

#include <QByteArray>
#include <QString>

// Why a save failed, in the content's words (ProgramTexts); a reason the content does not name is
// told in the system's own words. Empty on success.
QString SaveFailureText(const SaveFile::Outcome &outcome);

// SaveFile::Write for callers that need only the reason: "" on success.
QString WriteWholeFile(const QString &path, const QByteArray &bytes);
