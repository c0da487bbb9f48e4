// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/NameFilter.h"

namespace NameFilter {

int FilterKey(int code)
{
    const bool refused = (code >= '!' && code <= '@') // punctuation, digits, symbols, "@"
        || (code >= '[' && code <= 96)                // [ \ ] ^ _ and the grave accent
        || (code >= '{' && code <= 127);              // braces, bar, tilde and DEL
    return refused ? 0 : code;
}

QString FilterText(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        const int code = c.unicode();
        if (code < ' ' || (code >= 128 && code < 160) || FilterKey(code) == 0)
            continue;
        kept.append(c);
    }
    return kept;
}

QString TrimBlanks(const QString &text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && text.at(from) == QLatin1Char(' '))
        ++from;
    while (to > from && text.at(to - 1) == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from);
}

} // namespace NameFilter
