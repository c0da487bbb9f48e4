// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ReportText.h"

#include <algorithm>

namespace ReportText {

QString AsWords(const QString &line, QList<Cover> covers)
{
    std::sort(covers.begin(), covers.end(), [](const Cover &a, const Cover &b) { return a.at < b.at; });
    QString joined;
    qsizetype from = 0;
    for (const Cover &cover : covers) {
        if (cover.at < from || cover.length < 0 || cover.at + cover.length > line.size())
            continue;
        joined += line.mid(from, cover.at - from) + QLatin1Char(' ') + cover.words + QLatin1Char(' ');
        from = cover.at + cover.length;
    }
    joined += line.mid(from);

    QString words;
    for (const QChar c : joined) {
        const bool blank = c == QLatin1Char(' ');
        if (blank && (words.isEmpty() || words.endsWith(QLatin1Char(' '))))
            continue;
        if (QStringView(u",;:?!").contains(c) && words.endsWith(QLatin1Char(' ')))
            words.chop(1);
        words += c;
    }
    if (words.endsWith(QLatin1Char(' ')))
        words.chop(1);
    return words;
}

} // namespace ReportText
