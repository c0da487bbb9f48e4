#include "app/DesktopPath.h"

namespace {

// 1-based position of the first separator at or after position from; 0 when there is none or the
// start lies beyond the end of the text.
qsizetype FindFrom(const QString &text, QChar separator, qsizetype from)
{
    if (from < 1 || from > text.size())
        return 0;
    return text.indexOf(separator, from - 1) + 1;
}

} // namespace

QString DesktopPathFor(const QString &startDir, QChar separator)
{
    // Counting separators rather than folders keeps the rule simple; with exactly two the third
    // search finds nothing and the result is the bare relative folder, with exactly one the third
    // search starts again at the beginning and finds the first separator.
    const qsizetype p1 = FindFrom(startDir, separator, 1);
    const qsizetype p2 = FindFrom(startDir, separator, p1 + 1);
    const qsizetype p3 = FindFrom(startDir, separator, p2 + 1);
    return startDir.left(p3) + QStringLiteral("Desktop") + separator;
}
