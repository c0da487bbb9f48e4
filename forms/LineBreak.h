// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The line break inside captions and texts: the controls start a new line at it, and the texts are
// built and saved with it.
inline const QString CrLf = QStringLiteral("\r\n");
