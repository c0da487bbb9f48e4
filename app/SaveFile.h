#pragma once

#include <QByteArray>
#include <QString>

// Writes a whole file or nothing: the bytes go to a temporary file beside the target, which replaces
// the target only once everything is written. Returns "" on success, otherwise the reason, and the
// target (and any earlier file of that name) is left as it was.
QString WriteWholeFile(const QString &path, const QByteArray &bytes);
